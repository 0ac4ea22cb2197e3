/*
 * Runs the window for a node's signalling boards: a tree of slots on the left, status line and
 * tabs for the chosen board on the right. The dialog owns one item per slot, and current_ points
 * to the item on show. Opening, clicks and refreshes meet in clickedSignalBoardProc, which
 * re-targets the pages, strips the tabs down to the first and adds those of the board's type.
 * Records are copied from the node context into the items before the tabs are rebuilt, because
 * pages and status line read them there.
 */
#include "ruvsignalbrdcfgdlg.h"

#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>


#include "boards/ruv4000resourcebrdgatewaytabpage.h"
#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruvboardreader.h"
#include "boards/ruvboardstatustable.h"
#include "boards/ruvpingtabpage.h"
#include "boards/ruvsignalboardtreewidget.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "boards/ruvstatinfotabpage.h"
#include "boards/ruvsubboardgeneralinfotabpage.h"
#include "nodes/ruvnodedialogcontext.h"
#include "oammainwindow.h"
#include "ruvresetboardcontext.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "signalling/ruvsignalbrdprispantree.h"
#include "signalling/ruvsipbrdsipstacktabpage.h"
#include "signalling/ruvsiptrunkstatinfotabpage.h"
#include "ss7/ruvss7brdsignalstackaboutalarmtabpage.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "widgets/ruvpane.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvplacedroom.h"

namespace {

// Board type of an empty slot: clickedSignalBoardProc then shows the general tab alone.
constexpr unsigned char kNoSignalBoard = 255;
// The highest work state a signal board reports; others read "Unknown".
constexpr int kLastStatus = 6;
constexpr int kUninstalled = 0;
// The width lies above the least width of 970; the height is added to the caller's minimum, so 700
// opens at 760.
constexpr int kDefaultWidth = 1160, kDefaultExtraHeight = 60;

struct LegendRow {
    int status;
    const char *picture;  // file under images/
};

// Top to bottom; each row named as the status line names its state.
const LegendRow kLegend[RuvSignalBrdCfgDlg::kLegendRows] = {
    {0, "nonexist.bmp"}, {4, "workingok.bmp"}, {1, "linkFail.bmp"},  {2, "userStop.bmp"},
    {3, "stop.bmp"},     {5, "tffsError.bmp"}, {6, "loadAppErr.bmp"},
};

// The legend row of a work state; -1 for 0 and unknown states.
int legendRowOf(int status)
{
    // Starts at 1 so that state 0 gives -1 and each caller picks its own picture for it. State 3,
    // for example, gives row 4.
    for (int k = 1; k < RuvSignalBrdCfgDlg::kLegendRows; ++k)
        if (kLegend[k].status == status)
            return k;
    return -1;
}

QPixmap nullPicture() { return RuvPixmap::whiteMasked(QStringLiteral(":/images/Null.bmp")); }

// The tree's icon of a work state after a refresh.
QIcon treeIcon(int status)
{
    const int k = legendRowOf(status);
    return k < 0 ? QIcon(nullPicture()) : QIcon(QStringLiteral(":/images/") + QLatin1String(kLegend[k].picture));
}

const RuvBoardSlotCfgDlg::Slots kRslots{RuvSignalBrdCfgDlg::kSlots, &RuvNodeDialogContext::rSlotBoards,
                                        resetRslotBoardInfoList,
                                        // Status changes come from the status monitor: handle them on the
                                        // GUI thread, after the emitter is done.
                                        Qt::QueuedConnection};

}  // namespace

RuvSignalBrdCfgDlg::RuvSignalBrdCfgDlg(QWidget *parent, int minimumHeight) : RuvBoardSlotCfgDlg(parent, kRslots)
{
    // Comes first: the connections below need the buttons, tree and pages made here.
    build(minimumHeight);
    connect(spanButton_, &QPushButton::clicked, this, &RuvSignalBrdCfgDlg::executeSpanBrdCfgDlg);
    connect(refreshButton_, &QPushButton::clicked, this, &RuvSignalBrdCfgDlg::brdWorkStateRefreshBntProc);
    createSignalBoardItems();
    // clickedSignalBoardProc has two forms, so the one-argument form is named; it is the plain
    // click, which leaves the board already on show alone.
    connect(tree_, &RuvSignalBoardTreeWidget::clickedSignalBoard, this,
            QOverload<const RuvSignalBoardTreeWidgetItem *>::of(&RuvSignalBrdCfgDlg::clickedSignalBoardProc));
    connect(this, &RuvSignalBrdCfgDlg::updateSS7SignalStackStatus, this,
            &RuvSignalBrdCfgDlg::updateSS7SiganlStackStatusProc);
    connect(this, &RuvSignalBrdCfgDlg::updatePriBoardInfo, priPage_,
            &RuvSignalBrdPriDChannelCfgTabPage::updatePriBoardInfoProc);
    // A change made on the D-channel page runs the same full refresh as the button.
    connect(priPage_, &RuvSignalBrdPriDChannelCfgTabPage::showAllSpanStateChangedSignals, this,
            &RuvSignalBrdCfgDlg::brdWorkStateRefreshBntProc);
    priSpans_ = std::make_unique<RuvSignalBrdPriSpanTree>(priPage_);
    // Last, because it writes into the legend, tabs, items and span tree made above; the tabs have
    // empty titles until then.
    retranslateUi();
}

void RuvSignalBrdCfgDlg::build(int minimumHeight)
{
    makeTopLevel(970, minimumHeight, Qt::WindowMaximizeButtonHint);
    // Opens larger than its least size: the D-channel tab's panes need 750 x 485 of
    // their own and every text of the tab its whole height.
    resize(kDefaultWidth, minimumHeight + kDefaultExtraHeight);

    // Holds only the bar; the stretch keeps it at the top and leaves the rest to the splitter.
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(makeBar(300, 50));
    outer->addStretch();

    // Not in the layout: resizeEvent sizes it.
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setMinimumSize(800, 600);
    // 12 from the left and 63 from the top. With 12 left free at the right and bottom this makes
    // the 24 and 75 used below and in resizeEvent, so the numbers must change together.
    splitter_->move(12, 63);

    tree_ = new RuvSignalBoardTreeWidget;
    watchTree(tree_);
    QList<QPixmap> pictures;
    for (int k = 0; k < kLegendRows; ++k) {
        // Kept as members because statusChangePicture hands out references to them later.
        legendPictures_[k] = QPixmap(QStringLiteral(":images/") + QLatin1String(kLegend[k].picture));
        pictures << legendPictures_[k];
    }
    QGraphicsView *legend = makeTreePane(splitter_, tree_, pictures, legendTexts_.data(), legendIcons_.data());
    legend->setMaximumHeight(220);
    // Room for the legend's longest text.
    legend->parentWidget()->setMinimumWidth(250);
    // Stands in for state 0 and unknown states when a status change arrives.
    uninstallPicture_ = RuvPixmap::blackMasked(QStringLiteral(":images/") + QLatin1String(kLegend[0].picture));

    // As wide as its pages need: the splitter never squeezes their texts,
    // and the window widens for them.
    auto *right = new RuvPane(splitter_);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->addWidget(makeStatusBox(right));
    tabs_ = new QTabWidget(right);
    rightLayout->addWidget(tabs_);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 5);
    new RuvPlacedRoom(this, splitter_, QSize(24, 75));

    buildPages(right);
}

void RuvSignalBrdCfgDlg::buildPages(QWidget *pane)
{
    makePages(pane);
    sipPage_ = new RuvSIPBrdSIPstackTabPage(pane);
    priPage_ = new RuvSignalBrdPriDChannelCfgTabPage(pane);
    ss7Page_ = new RuvSS7BrdSignalStackCfgTabPage(pane);
    ss7AlarmPage_ = new RuvSS7BrdSignalStackAboutAlarmTabPage(pane);
    sipTrunkPage_ = new RuvSipTrunkStatinfoTabpage(pane);
    // The dialog owns every page.
    parkPages({sipPage_, sipTrunkPage_, priPage_, ss7Page_, ss7AlarmPage_});
    // Added untitled; retranslateUi names them at the end of the constructor. The parked pages
    // join only when a board of their type is shown.
    for (QWidget *page : std::initializer_list<QWidget *>{generalPage_, routePage_, gatewayPage_, statPage_, pingPage_})
        tabs_->addTab(page, QString());
}

RuvSignalBrdCfgDlg::~RuvSignalBrdCfgDlg()
{
    // Works on priPage_, so it goes while that page still exists.
    priSpans_.reset();
    // The pages that keep a board item go before the items.
    delete ss7Page_;
    delete sipPage_;
    // Taking an item out returns its ownership from the tree, so qDeleteAll is the only one to
    // delete it. Items that never entered a tree have none to leave.
    for (RuvSignalBoardTreeWidgetItem *item : std::as_const(boardItems_))
        if (QTreeWidget *tree = item->treeWidget())
            tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
    qDeleteAll(boardItems_);
}

// ---- texts -------------------------------------------------------------------------------

QString RuvSignalBrdCfgDlg::tabText(QWidget *page) const
{
    // Built at each call, since one title depends on a flag. The texts are only marked here and
    // translated at the return, so the current language applies.
    struct Title {
        QWidget *page;
        const char *text;
    };
    const Title titles[] = {
        {statPage_, QT_TR_NOOP("Statistical Info")},
        {pingPage_, QT_TR_NOOP("Ping")},
        {generalPage_, generalTitledGeneral_ ? QT_TR_NOOP("General") : QT_TR_NOOP("Gneneral")},
        {routePage_, QT_TR_NOOP("IP route info")},
        {gatewayPage_, QT_TR_NOOP("Gateway")},
        {sipPage_, QT_TR_NOOP("SIP stack")},
        {sipTrunkPage_, QT_TR_NOOP("SIP Trunk Statistical Info")},
        {priPage_, QT_TR_NOOP("D-Channel config")},
        {ss7Page_, QT_TR_NOOP("Stack")},
        {ss7AlarmPage_, QT_TR_NOOP("About Alarm...")},
    };
    for (const Title &t : titles)
        if (t.page == page)
            return tr(t.text);
    return QString();
}

void RuvSignalBrdCfgDlg::retranslateUi()
{
    RuvBoardSlotCfgDlg::retranslateUi();
    spanButton_->setText(tr("[E1/T1/J1]Configure"));
    for (int k = 0; k < kLegendRows; ++k)
        legendTexts_[k]->setText(RuvBoardStatusTable::legendText(kLegend[k].status));
    // The trees and the status line speak the new language at once, not at the next refresh.
    if (priSpans_)
        priSpans_->retranslate();
    for (int n = 0; n < boardItems_.size(); ++n)
        boardItems_[n]->setText(0, boardText(n, boardItems_[n]->brdInfo.brdType));
    // Without a chosen board the line falls back to its bare caption.
    statusLabel_->setText(current_ ? RuvBoardStatusTable::statusText(current_->brdInfo.brdStatus, kLastStatus)
                                   : tr("Status>"));
    generalTitledGeneral_ = false;
    // Titles are found by page, not by index, because the tabs differ with the board type. Pages
    // outside the tab bar get their title in insertTab.
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabText(i, tabText(tabs_->widget(i)));
    setWindowTitle(tr("Signal board property(PRI/SS7/SIP)"));
}

void RuvSignalBrdCfgDlg::resizeEvent(QResizeEvent *event)
{
    // A window of 1160 x 760 gives a splitter of 1136 x 685; its minimum of 800 x 600 still holds
    // in a smaller window.
    splitter_->resize(event->size().width() - 24, event->size().height() - 75);
    QDialog::resizeEvent(event);
}

// ---- the signal board tree -------------------------------------------------------------

void RuvSignalBrdCfgDlg::createSignalBoardItems()
{
    // Built once only: current_ and some pages keep pointers to these items.
    if (!boardItems_.isEmpty())
        return;
    for (int n = 0; n < kSlots; ++n) {
        // No parent: an item enters the tree only when a refresh or status change first brings its
        // record.
        auto *item = new RuvSignalBoardTreeWidgetItem(nullptr, {boardText(n, kNoSignalBoard)}, 0);
        item->setIcon(0, QIcon(nullPicture()));
        item->brdInfo.nodeNo = static_cast<unsigned char>(context_ ? context_->nodeNo() : 0);
        item->brdInfo.brdNo = static_cast<unsigned char>(n);
        // Marks the slot as empty until a record arrives.
        item->brdInfo.brdType = kNoSignalBoard;
        item->brdInfo.virtualFlag = 0;
        boardItems_.append(item);
    }
}

QString RuvSignalBrdCfgDlg::boardText(int n, int brdType) const
{
    // Slots count from 0, so a PRI board in slot 3 reads "[3]PRI Board"; other types, 255 among
    // them, read as uninstalled.
    switch (brdType) {
    case BRD_TYPE_PRI:
        return tr("[%1]PRI Board").arg(n);
    case BRD_TYPE_SIP:
        return tr("[%1]SIP Board").arg(n);
    case BRD_TYPE_SS7:
        return tr("[%1]SS7 Board").arg(n);
    default:
        return tr("[%1]Uninstall").arg(n);
    }
}

void RuvSignalBrdCfgDlg::updateSignalBoardTreeWidget()
{
    // Does nothing until the poll counter reaches 3, or without a node or chosen board; the items
    // then keep what they had.
    if (getStatusPollCounter() <= 2 || !context_ || !current_)
        return;
    nodeEdit_->setText(QString::number(context_->nodeNo()));
    const QList<RUVBOARD *> records = slotRecords();
    for (int n = 0; n < records.size() && n < kSlots; ++n) {
        RUVBOARD &rec = *records[n];
        RuvSignalBoardTreeWidgetItem *item = boardItems_[n];
        // Needs the item's old record, so it must run before brdInfo is overwritten below.
        carryVirtualMark(rec, item->brdInfo);
        item->setIcon(0, treeIcon(rec.brdStatus));
        item->setText(0, boardText(n, rec.brdType));
        item->brdInfo = rec;
        if (!item->treeWidget())
            tree_->addTopLevelItem(item);
    }
    // After the loop, so that current_ already carries its fresh record.
    priSpans_->fill(context_->nodeNo(), context_->tSlotBoards(), current_->brdInfo, guard_);
}

const QPixmap &RuvSignalBrdCfgDlg::statusChangePicture(int status) const
{
    const int k = legendRowOf(status);
    // An unknown state gets the uninstall picture here, while treeIcon shows the null picture.
    // Both results are members, so the reference lasts as long as the dialog.
    return k < 0 ? uninstallPicture_ : legendPictures_[k];
}

// Updates one slot at once, without waiting for a refresh. The slot is used as an index unchecked,
// so callers must pass one that has an item.
void RuvSignalBrdCfgDlg::showStatusChange(int slot, const RUVBOARD &rec)
{
    QString type;
    switch (rec.brdType) {
    case BRD_TYPE_PRI:
        type = tr("PRI Board");
        break;
    case BRD_TYPE_SS7:
        type = tr("SS7 Board");
        break;
    case BRD_TYPE_SIP:
        type = tr("SIP Board");
        break;
    default:
        type = tr("Unknown Board");
        break;
    }
    RuvSignalBoardTreeWidgetItem *item = boardItems_[slot];
    item->brdInfo = rec;
    item->setIcon(0, QIcon(statusChangePicture(rec.brdStatus)));
    // Not taken from boardText: a type outside the three reads "Unknown Board" here, not
    // "Uninstall".
    item->setText(0, QStringLiteral("[%1]").arg(slot) + type);
    if (!item->treeWidget())
        tree_->addTopLevelItem(item);
}

// ---- selection -----------------------------------------------------------------------------

void RuvSignalBrdCfgDlg::selectBoard(int brdNo)
{
    if (!context_ || brdNo < 0 || brdNo >= kSlots)
        return;
    // Takes the tabs off the bar without deleting the pages, which the dialog goes on using.
    tabs_->clear();
    generalTitledGeneral_ = false;
    tabs_->addTab(generalPage_, tabText(generalPage_));
    tabs_->addTab(routePage_, tabText(routePage_));
    if (boardItems_.isEmpty())
        return;
    // Set before the update, which returns at once while no board is chosen.
    current_ = boardItems_[brdNo];
    updateSignalBoardTreeWidget();
    const QList<RUVBOARD *> records = slotRecords();
    if (records.size() > brdNo && current_) {
        const RUVBOARD board = *records[brdNo];
        // Copied here too, because the update above may have returned early on the poll counter
        // and left the item's record old.
        current_->brdInfo = board;
        switch (board.brdType) {
        case BRD_TYPE_SIP:
            sipPage_->updateSipStackStatusProc(current_, true);
            break;
        case BRD_TYPE_SS7:
            insertTab(tabs_->count(), ss7Page_);
            insertTab(tabs_->count(), ss7AlarmPage_);
            tabs_->setCurrentWidget(ss7Page_);
            setSecondPortEnabled(false);
            emit updateSS7SignalStackStatus(current_);
            break;
        case BRD_TYPE_PRI:
            insertTab(tabs_->count(), priPage_);
            setSecondPortEnabled(false);
            emit updatePriBoardInfo(&board);
            break;
        default:
            break;
        }
    }
    // The item is already current_, so without the refresh flag the call would return at once and
    // build no tabs.
    clickedSignalBoardProc(current_, true);
}

void RuvSignalBrdCfgDlg::clickedSignalBoardProc(const RuvSignalBoardTreeWidgetItem *item)
{
    clickedSignalBoardProc(item, false);
}

void RuvSignalBrdCfgDlg::clickedSignalBoardProc(const RuvSignalBoardTreeWidgetItem *item, bool isRefresh)
{
    // A click on the board already on show changes nothing; a refresh goes through all the steps
    // again.
    if (!item || (item == current_ && !isRefresh))
        return;
    // Only the dialog's own items pass. The index also gives the non-const pointer that current_
    // needs.
    const int index = boardItems_.indexOf(const_cast<RuvSignalBoardTreeWidgetItem *>(item));
    if (index < 0)
        return;
    sipPage_->updateSipStackStatusProc(item, true);
    // Runs before the tab index is remembered: if the SS7 tab is on the bar it becomes current,
    // and its position is the one restored below.
    updateSS7SiganlStackStatusProc(item);

    current_ = boardItems_[index];
    if (current_->treeWidget())
        tree_->setCurrentItem(current_);
    // A copy, so that the whole pass works on one record even if the item's is replaced meanwhile.
    const RUVBOARD b = current_->brdInfo;
    GENERAL_PAGE_INFO &general = *generalPage_->generalPageInfo;
    general.nodeNo = b.nodeNo;
    general.brdNo = b.brdNo;
    general.brdType = b.brdType;
    pingPage_->updateBrdInfo(b.nodeNo, b.brdNo, b.brdType);

    const int remembered = tabs_->currentIndex();
    // From the back, so the indexes still to come stay valid; the general tab at 0 remains.
    for (int i = tabs_->count() - 1; i >= 1; --i)
        tabs_->removeTab(i);
    clearVersions();

    if (b.brdType == kNoSignalBoard)
        showEmptySlot();
    else
        showBoardTabs(b);
    // Restores the position, not the page: from the statistics of a PRI board, tab 3, a click on a
    // SIP board leads to its gateway tab. If the new board has too few tabs, the choice stays as
    // the rebuild left it.
    if (remembered < tabs_->count())
        tabs_->setCurrentIndex(remembered);
}

void RuvSignalBrdCfgDlg::showEmptySlot()
{
    tabs_->clear();
    // Must be set before tabText is asked, which picks the general tab's title by it.
    generalTitledGeneral_ = true;
    tabs_->addTab(generalPage_, tabText(generalPage_));
    clearForEmptySlot();
    priPage_->forgetBoard();
    // Stays disabled until showBoardTabs runs for a slot that holds a board.
    generalPage_->setEnabled(false);
    setConnectInfo(QString(), 0);
    // The status line names what the slot holds, never the board shown before.
    statusLabel_->setText(RuvBoardStatusTable::statusText(kUninstalled, kLastStatus));
}

void RuvSignalBrdCfgDlg::showBoardTabs(const RUVBOARD &b)
{
    // Nothing until this board's answer comes: an unanswered read never
    // leaves the previous board's address on show.
    connectIpEdit()->clear();
    portEdit()->clear();
    requestNet1Config(b);
    readGeneralSettings(b);

    generalPage_->setEnabled(true);
    insertTab(tabs_->count(), routePage_);
    // The refresh timer starts anew only when the tab is really added.
    if (tabs_->indexOf(statPage_) < 0) {
        insertTab(tabs_->count(), statPage_);
        statPage_->restartRefreshTimer();
    }
    // On for every board at first; the PRI and SS7 cases below turn it off again.
    setSecondPortEnabled(true);
    // A PRI board's D-channels stay with it: nothing of them acts on another board.
    if (b.brdType != BRD_TYPE_PRI)
        priPage_->forgetBoard();
    // The type's own pages go before the statistics.
    switch (b.brdType) {
    case BRD_TYPE_PRI:
        // At this point statistics is the last tab, so count - 1 lands just before it: general,
        // route, D-channel, statistics, then ping.
        insertTab(tabs_->count() - 1, priPage_);
        setSecondPortEnabled(false);
        statPage_->updateBrdInfo(b.nodeNo, b.brdNo, kPriStatType, -1);
        emit updatePriBoardInfo(&b);
        priSpans_->updateSpans(b, guard_);
        break;
    case BRD_TYPE_SIP:
        // Each insert at count - 1 pushes statistics one further, so the SIP stack comes at 2, the
        // gateway at 3 and statistics at 4; the trunk statistics follow at 5.
        insertTab(tabs_->count() - 1, sipPage_);
        insertTab(tabs_->count() - 1, gatewayPage_);
        insertTab(tabs_->count(), sipTrunkPage_);
        statPage_->updateBrdInfo(b.nodeNo, b.brdNo, kSipStatType, -1);
        sipTrunkPage_->updateBrdInfo(b.nodeNo, b.brdNo, BRD_TYPE_SIP);
        break;
    case BRD_TYPE_SS7:
        if (tabs_->indexOf(ss7Page_) < 0) {
            insertTab(tabs_->count() - 1, ss7Page_);
            insertTab(tabs_->count() - 1, ss7AlarmPage_);
        }
        setSecondPortEnabled(false);
        statPage_->updateBrdInfo(b.nodeNo, b.brdNo, kSs7StatType, -1);
        break;
    default:
        break;
    }
    // After the switch, so that ping is the last tab for each type.
    insertTab(tabs_->count(), pingPage_);
    updateCurrentSignalBoardStatusInfo();
}

void RuvSignalBrdCfgDlg::insertTab(int index, QWidget *page)
{
    // A page already on the bar keeps its place, so callers need not check first. The title is
    // made at insertion, in the current language.
    if (tabs_->indexOf(page) < 0)
        tabs_->insertTab(index, page, tabText(page));
}

void RuvSignalBrdCfgDlg::setSecondPortEnabled(bool on) { generalPage_->secondPortBox()->setEnabled(on); }

void RuvSignalBrdCfgDlg::updateSS7SiganlStackStatusProc(const RuvSignalBoardTreeWidgetItem *item)
{
    // Index -1 means the tab is absent, and 0 belongs to the general tab. The page below gets the
    // item in either case.
    if (tabs_->indexOf(ss7Page_) > 0)
        tabs_->setCurrentWidget(ss7Page_);
    ss7Page_->updateSS7SiganlStackStatusProc(item);
}

// ---- the current board's status line, versions and routes ---------------------------------

void RuvSignalBrdCfgDlg::updateCurrentSignalBoardStatusInfo()
{
    if (!current_)
        return;
    const RUVBOARD b = current_->brdInfo;
    // Shown even while the board resets; only the reads from the board are left out then.
    statusLabel_->setText(RuvBoardStatusTable::statusText(b.brdStatus, kLastStatus));

    // A resetting board answers nothing sensible.
    if (!boardResetting(b.nodeNo, b.brdNo)) {
        COM_BOARD_INFO info{};
        showVersions(b, &info);
        RuvBoardReader::showRoutes(guard_, b.nodeNo, b.brdNo, b.brdType, *routePage_,
                                   RuvBoardReader::OnCountFailure::KeepTable);
    }
    // Outside the condition, so route and gateway pages follow the chosen board during a reset as
    // well.
    pointRouteAndGatewayAt(b);
}

// ---- buttons, opening and closing -----------------------------------------------------------

const RUVBOARD *RuvSignalBrdCfgDlg::currentBoard() const { return current_ ? &current_->brdInfo : nullptr; }

void RuvSignalBrdCfgDlg::brdWorkStateRefreshBntProc(bool)
{
    if (!current_)
        return;
    // The order matters: fresh records first, then tabs rebuilt from them, then statistics
    // requested once that page points at the right board.
    updateSignalBoardTreeWidget();
    clickedSignalBoardProc(current_, true);
    statPage_->requestStatinfo();
    // The SS7 call also brings the stack tab to the front again after the rebuild.
    if (current_->brdInfo.brdType == BRD_TYPE_SS7)
        updateSS7SiganlStackStatusProc(current_);
    else if (current_->brdInfo.brdType == BRD_TYPE_SIP)
        sipPage_->updateSipStackStatusProc();
}

// This window stays open beside the span board dialog.
void RuvSignalBrdCfgDlg::executeSpanBrdCfgDlg(bool) { openSpanDialog(false); }

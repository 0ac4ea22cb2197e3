/*
 * Shows the resource boards of a node as a tree beside a row of tabs that changes with the
 * selected board's type. Records come from the node dialog's C-slot list and are copied into the
 * tree items; the selected item's copy then drives the pages. storeSelectedBoard() requests the
 * settings and lays out the tabs, then manipulateCurrentBoard() shows status and versions and runs
 * the layout a second time. updateBrdState() renews the copies while the dialog polls. The pages
 * are built once and only moved in and out of the tab widget.
 */
#include "ruv1000commonbrdcfgdialog.h"

#include <QCloseEvent>
#include <QFont>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "boards/ruv4000resourcebrdgatewaytabpage.h"
#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruv_xoip_brdmixturecfgtabpage.h"
#include "boards/ruvboardreader.h"
#include "boards/ruvboardstatustable.h"
#include "boards/ruvpingtabpage.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "boards/ruvstatinfotabpage.h"
#include "boards/ruvsubboardgeneralinfotabpage.h"
#include "boards/ruvsubboardroutepathtablewidget.h"
#include "boards/ruvsubresourceboardtreewidget.h"
#include "boards/ruvtreewidgetitem.h"
#include "nodes/ruv1000nodepropertydlg.h"
#include "nodes/ruvnodedialogcontext.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "signalling/ruvsignalbrdprispantree.h"
#include "signalling/ruvsipbrdsipstacktabpage.h"
#include "signalling/ruvsiptrunkstatinfotabpage.h"
#include "ss7/ruvss7brdsignalstackaboutalarmtabpage.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"

namespace {

constexpr unsigned char kNoCommonBoard = 255;
// Routes are kept by the boards below 4 only.
constexpr int kFirstBoardWithoutRoutes = 4;
// Positions numbered in the tree: the four (RUV300: five) resource slots;
// the fixed PRI and SS7 slots after them are not.
constexpr int kNumbered = 4;
constexpr int kNumberedRuv300 = 5;

// Pairs a board type with the statistics type that retargetPages() hands to the statistics page.
struct Statistics {
    int type;
    int statType;
};
// Statistics of the board types (DSP: its sub-type follows the serial).
constexpr Statistics kStatistics[] = {
    {BRD_TYPE_DSP, 21}, {BRD_TYPE_XOIP, 22}, {BRD_TYPE_M3G, 23},
    {BRD_TYPE_PRI, 41}, {BRD_TYPE_SS7, 42}, {BRD_TYPE_SIP, 43},
};

bool mixes(int type) { return type == BRD_TYPE_XOIP || type == BRD_TYPE_M3G; }

const RuvBoardSlotCfgDlg::Slots kResourceSlots{Ruv1000CommonBrdCfgDialog::kBoards, &RuvNodeDialogContext::cSlotBoards,
                                               resetCslotBoardInfoList, Qt::AutoConnection};

}  // namespace

// A parent that is not a Ruv1000NodePropertyDlg leaves nodeDialog_ null; the methods that read
// records test for that and then do nothing or see an empty list.
Ruv1000CommonBrdCfgDialog::Ruv1000CommonBrdCfgDialog(QWidget *parent)
    : RuvBoardSlotCfgDlg(parent, kResourceSlots), nodeDialog_(qobject_cast<Ruv1000NodePropertyDlg *>(parent)),
      viewHold_(nodeDialog_)
{
    build();
    connect(spanButton_, &QPushButton::clicked, this, &Ruv1000CommonBrdCfgDialog::executeSpanCfgDlg);
    connect(refreshButton_, &QPushButton::clicked, this, &Ruv1000CommonBrdCfgDialog::refreshWorkState);
    connect(tree_, &RuvSubResourceBoardTreeWidget::clickedBoard, this,
            qOverload<const RuvTreeWidgetItem *>(&Ruv1000CommonBrdCfgDialog::storeSelectedBoard));
    // Must come before createBoardItems(), which copies the text of the first legend row into
    // every item.
    retranslateUi();
    createBoardItems();
}

void Ruv1000CommonBrdCfgDialog::build()
{
    makeTopLevel(1010, 700, Qt::WindowMaximizeButtonHint);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(makeBar(350, 60));

    // As large as its panes need: the dialog's own least size keeps it wide,
    // and a page that needs more height (the SIP stack) grows the dialog.
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    outer->addWidget(splitter);

    tree_ = new RuvSubResourceBoardTreeWidget;
    watchTree(tree_);
    QWidget *right = nullptr;
    makeResourcePanes(splitter, tree_, legendTexts_.data(), tabs_, right)->setMaximumHeight(220);
    // Wide enough for the board names.
    splitter->setSizes({240, 760});

    makePages(right);
    mixPage_ = new Ruv_XOIP_BrdMixtureCfgTabPage(right);
    sipPage_ = new RuvSIPBrdSIPstackTabPage(right);
    dChannelPage_ = new RuvSignalBrdPriDChannelCfgTabPage(right);
    stackPage_ = new RuvSS7BrdSignalStackCfgTabPage(right);
    alarmPage_ = new RuvSS7BrdSignalStackAboutAlarmTabPage(right);
    sipTrunkPage_ = new RuvSipTrunkStatinfoTabpage(right);
    parkPages({mixPage_, sipPage_, dChannelPage_, stackPage_, alarmPage_, sipTrunkPage_});
    signalBoardItem_ = std::make_unique<RuvSignalBoardTreeWidgetItem>(nullptr, QStringList{QString()});
    trunkSpans_ = std::make_unique<RuvSignalBrdPriSpanTree>(dChannelPage_);
    // Only these three pages start in the row; applyTabLayout() inserts the others. The general
    // page stays at index 0 for good, and the loops that remove tabs rely on it by stopping at 1.
    for (QWidget *page : std::initializer_list<QWidget *>{generalPage_, statPage_, pingPage_})
        tabs_->addTab(page, QString());
}

Ruv1000CommonBrdCfgDialog::~Ruv1000CommonBrdCfgDialog()
{
    // Destroyed with the node dialog and its views: nothing to give back.
    viewHold_.drop();
    trunkSpans_.reset();
    // The pages that keep the signal board item go before it.
    delete stackPage_;
    delete sipPage_;
    signalBoardItem_.reset();
    // Both pointers may lead to an item deleted just below, so they are cleared first.
    tree_->pressedItem = nullptr;
    current_ = nullptr;
    // Items that were never shown belong to no tree, so the list deletes them all; an item that is
    // in the tree takes itself out when deleted.
    qDeleteAll(boardItems_);
    boardItems_.clear();
}

// ---- texts ---------------------------------------------------------------------------------

QString Ruv1000CommonBrdCfgDialog::tabTitle(QWidget *page, bool retranslating) const
{
    struct Title {
        QWidget *page;
        const char *text;
    };
    // The mix page is titled "Capacity" when placeTab() inserts it and "Mix" once retranslateUi()
    // has gone over the row. A page missing from this table gets an empty title.
    const Title titles[] = {
        {generalPage_, QT_TR_NOOP("General")},
        {routePage_, QT_TR_NOOP("IP Route Info")},
        {gatewayPage_, QT_TR_NOOP("Gateway")},
        {mixPage_, retranslating ? QT_TR_NOOP("Mix") : QT_TR_NOOP("Capacity")},
        {sipPage_, QT_TR_NOOP("SIP Stack")},
        {sipTrunkPage_, QT_TR_NOOP("SIP Trunk Statistical Info")},
        {pingPage_, QT_TR_NOOP("Ping")},
        {dChannelPage_, QT_TR_NOOP("D-Channle Config")},
        {stackPage_, QT_TR_NOOP("Stack")},
        {alarmPage_, QT_TR_NOOP("About Alarm...")},
        {statPage_, QT_TR_NOOP("Statistical Info")},
    };
    for (const Title &t : titles)
        if (t.page == page)
            return tr(t.text);
    return QString();
}

void Ruv1000CommonBrdCfgDialog::retranslateUi()
{
    RuvBoardSlotCfgDlg::retranslateUi();
    spanButton_->setText(tr("[E1/T1/J1]Config"));
    if (trunkSpans_)
        trunkSpans_->retranslate();
    const QVector<int> order = RuvBoardStatusTable::legendOrder();
    for (int i = 0; i < kLegendRows; ++i)
        legendTexts_[i]->setText(RuvBoardStatusTable::legendText(order.at(i)));
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabText(i, tabTitle(tabs_->widget(i), true));
    showStatusLine(tr("Status> "));
    setWindowTitle(tr("DSP/XOIP/PRI/SS7-Configure"));
}

// ---- the board tree ---------------------------------------------------------------------------

void Ruv1000CommonBrdCfgDialog::createBoardItems()
{
    const QPixmap uninstall = RuvBoardStatusTable::treeIcon(0);
    for (int i = 0; i < kBoards; ++i) {
        // Items are made without a tree; showOnItem() adds each one when its first record is
        // shown.
        auto *item = new RuvTreeWidgetItem(nullptr, {QStringLiteral("[%1] NODE").arg(i)}, 0);
        item->setIcon(0, QIcon(uninstall));
        item->setText(0, QStringLiteral("[%1]").arg(i) + legendTexts_[0]->text());
        item->brdInfo->virtualFlag = 0;
        boardItems_.append(item);
    }
}

QList<RUVBOARD *> Ruv1000CommonBrdCfgDialog::resourceRecords() const
{
    if (!nodeDialog_)
        return {};
    // Cut to as many records as the main-board view has resource icons; mid() returns what there
    // is when the list is shorter. The list holds pointers, not copies of the records.
    return nodeDialog_->cSlotBoards().mid(0, nodeDialog_->mainBoardResourceIcons().size());
}

QString Ruv1000CommonBrdCfgDialog::itemText(int index, const RUVBOARD &rec) const
{
    const int numbered =
        nodeDialog_ && nodeDialog_->nodeType() == Ruv1000NodePropertyDlg::kRuv300 ? kNumberedRuv300 : kNumbered;
    // Index 4 reads "[4]" before the board name on a RUV300, but on other nodes it is past the
    // numbered slots and the name stands alone. The default case below shows the number at any
    // index.
    const QString prefix = index < numbered ? QStringLiteral("[%1]").arg(index) : QString();
    switch (rec.brdType) {
    case BRD_TYPE_DSP:
        return prefix + tr("DSP Board");
    case BRD_TYPE_XOIP:
        return prefix + tr("XOIP Board");
    case BRD_TYPE_PRI:
        return prefix + tr("[Virtual] *PRI Board");
    case BRD_TYPE_SS7:
        return prefix + tr("[Virtual] *SS7 Board");
    case BRD_TYPE_SIP:
        return prefix + tr("SIP Board");
    case BRD_TYPE_M3G:
        return prefix + m3gBoardSubTypeName(rec.nodeNo, rec.brdNo);
    default:
        return tr("[%1] Uninstall").arg(index);
    }
}

void Ruv1000CommonBrdCfgDialog::showOnItem(int index, const RUVBOARD &rec)
{
    RuvTreeWidgetItem *item = boardItems_[index];
    *item->brdInfo = rec;
    item->setIcon(0, QIcon(RuvBoardStatusTable::treeIcon(rec.brdStatus)));
    item->setText(0, itemText(index, rec));
    if (!item->treeWidget())
        tree_->addTopLevelItem(item);
}

void Ruv1000CommonBrdCfgDialog::updateBrdState()
{
    // While the poll counter is 0, 1 or 2 nothing is copied and a pending request stays pending.
    if (getStatusPollCounter() < 3 || !nodeDialog_)
        return;
    const QList<RUVBOARD *> records = resourceRecords();
    nodeEdit_->setText(QString::number(nodeDialog_->nodeNo()));
    for (int i = 0; i < records.size() && i < kBoards; ++i) {
        RUVBOARD &rec = *records[i];
        // A board the operator marked virtual keeps its type while the node
        // reports the slot empty.
        carryVirtualMark(rec, *boardItems_[i]->brdInfo);
        // Has to follow carryVirtualMark(), because it overwrites the item's old copy, which that
        // call is given.
        showOnItem(i, rec);
    }
    // opened() sets the flag. It is cleared before the request, so one opening leads to one
    // request here, and it waits for a later poll while no board is selected.
    if (current_ && net1RequestPending_) {
        net1RequestPending_ = false;
        requestNet1Config(*current_->brdInfo);
    }
}

void Ruv1000CommonBrdCfgDialog::showStatusChange(int slot, const RUVBOARD &rec)
{
    if (slot < resourceRecords().size())
        showOnItem(slot, rec);
}

// ---- selection ---------------------------------------------------------------------------------

void Ruv1000CommonBrdCfgDialog::selectBoard(int index)
{
    const QList<RUVBOARD *> records = resourceRecords();
    // The index must fit both the records present and the fixed set of items.
    if (index < 0 || index >= records.size() || index >= kBoards)
        return;
    RuvTreeWidgetItem *item = boardItems_[index];
    *item->brdInfo = *records[index];
    nodeEdit_->setText(QString::number(item->brdInfo->nodeNo));
    // Passing true makes the settings load again even if this board is already the current one.
    storeSelectedBoard(item, true);
    if (item->treeWidget())
        tree_->setCurrentItem(item);
}

void Ruv1000CommonBrdCfgDialog::storeSelectedBoard(const RuvTreeWidgetItem *item)
{
    storeSelectedBoard(item, false);
}

void Ruv1000CommonBrdCfgDialog::storeSelectedBoard(const RuvTreeWidgetItem *item, bool isRefresh)
{
    // A click on the board already shown changes nothing; refreshWorkState() and selectBoard() get
    // past this with isRefresh.
    if (item == current_ && !isRefresh)
        return;
    // The lookup both rejects items this dialog does not own, leaving the selection as it was, and
    // yields the non-const pointer kept in current_.
    const int index = boardItems_.indexOf(const_cast<RuvTreeWidgetItem *>(item));
    if (index < 0)
        return;
    current_ = boardItems_[index];
    const RUVBOARD rec = *current_->brdInfo;
    // An empty slot has no settings to request: the connection info is blanked and
    // manipulateCurrentBoard() ends in showEmptySlot().
    if (rec.brdType == kNoCommonBoard) {
        setConnectInfo(QString(), 0);
        manipulateCurrentBoard();
        return;
    }
    requestNet1Config(rec);
    readGeneralSettings(rec);
    // The second layout pass reads routes only for board numbers below 4 that are not M3G, so
    // without this the previous board's routes could stay on view.
    routePage_->showNoRoutes();
    if (mixes(rec.brdType)) {
        mixPage_->board = rec;
        mixPage_->requestMixtureCfg();
    }
    // This first pass runs even for a board being reset; the second, in manipulateCurrentBoard(),
    // is skipped for one.
    applyTabLayout(rec, false);
    manipulateCurrentBoard();
}

// Null before the first selection. The pointer leads to the item's own record, so its contents
// change when showOnItem() copies a newer one.
const RUVBOARD *Ruv1000CommonBrdCfgDialog::currentBoard() const { return current_ ? current_->brdInfo : nullptr; }

bool Ruv1000CommonBrdCfgDialog::resetting(const RUVBOARD &rec) const
{
    // Every board of these nodes sits in a C-slot, the signalling ones too.
    return motherBoardResetting(rec.nodeNo) || cslotBoardResetting(rec.nodeNo, rec.brdNo);
}

void Ruv1000CommonBrdCfgDialog::manipulateCurrentBoard()
{
    if (!current_)
        return;
    // setCurrentItem() is only meant for items in the tree, and a selected item may not have been
    // shown yet.
    if (current_->treeWidget())
        tree_->setCurrentItem(current_);
    const RUVBOARD rec = *current_->brdInfo;
    statusLabel_->setText(RuvBoardStatusTable::statusText(rec.brdStatus));
    clearVersions();
    if (rec.brdType == kNoCommonBoard) {
        showEmptySlot();
        return;
    }
    // A board being reset answers nothing sensible: only its status shows.
    if (!resetting(rec)) {
        showVersions(rec, &boardInfo_);
        applyTabLayout(rec, true);
        refreshTrunkSpanTree();
    }
    // Reached for a board being reset too, so the general page's target follows the selection even
    // when no versions are read.
    GENERAL_PAGE_INFO &general = *generalPage_->generalPageInfo;
    general.nodeNo = rec.nodeNo;
    general.brdNo = rec.brdNo;
    general.brdType = rec.brdType;
    pointRouteAndGatewayAt(rec);
}

void Ruv1000CommonBrdCfgDialog::showEmptySlot()
{
    clearForEmptySlot();
    // With the controls disabled, the next applyTabLayout() lays the row out from scratch.
    generalPage_->disableControls();
    // Runs from the end, since removing a tab shifts those after it. removeTab() does not delete
    // the page, so it can be inserted again.
    for (int i = tabs_->count() - 1; i >= 1; --i)
        tabs_->removeTab(i);
}

// ---- tabs ----------------------------------------------------------------------------------------

QList<QWidget *> Ruv1000CommonBrdCfgDialog::ownPages(int type) const
{
    // The order here is the order of the tabs from index 1 on. An empty list makes the in-place
    // layout leave the present pages alone.
    switch (type) {
    case BRD_TYPE_DSP:
        return {routePage_};
    case BRD_TYPE_XOIP:
    case BRD_TYPE_M3G:
        return {routePage_, gatewayPage_, mixPage_};
    case BRD_TYPE_PRI:
        return {dChannelPage_};
    case BRD_TYPE_SS7:
        return {stackPage_, alarmPage_};
    case BRD_TYPE_SIP:
        return {routePage_, sipPage_};
    default:
        return {};
    }
}

bool Ruv1000CommonBrdCfgDialog::isStatOrPing(QWidget *page) const { return page == statPage_ || page == pingPage_; }

bool Ruv1000CommonBrdCfgDialog::placeTab(int index, QWidget *page)
{
    // Tells whether the page is new to the row, not whether it moved. With three tabs, placeTab(3,
    // page) for a page already there removes it, clamps the index to 2, puts it last and returns
    // false.
    const int at = tabs_->indexOf(page);
    if (at >= 0)
        tabs_->removeTab(at);
    tabs_->insertTab(std::min(index, tabs_->count()), page, tabTitle(page, false));
    return at < 0;
}

// From scratch (after construction or an empty slot) the tabs are laid out
// afresh; otherwise the previous board's row is changed in place, keeping
// "Statistical Info" and "Ping" (and what they run) where they can stay.
void Ruv1000CommonBrdCfgDialog::applyTabLayout(const RUVBOARD &rec, bool second)
{
    const int type = rec.brdType;
    const QList<QWidget *> own = ownPages(type);
    QList<QWidget *> inserted;
    if (generalPage_->controlsEnabled == 0) {
        generalPage_->enableControls();
        // Emptying the row first makes every page of these types count as inserted, which the SS7
        // case below needs before it reads the stack.
        if (type == BRD_TYPE_PRI || type == BRD_TYPE_SS7)
            for (int i = tabs_->count() - 1; i >= 1; --i)
                tabs_->removeTab(i);
        QList<QWidget *> pages = own;
        pages << statPage_ << pingPage_;
        if (type == BRD_TYPE_SIP)
            pages << sipTrunkPage_;
        // Sending each page to the end in turn sorts the row. For a DSP board General, Statistical
        // Info, Ping becomes General, IP Route Info, Statistical Info, Ping, and only the route
        // page counts as inserted.
        for (QWidget *page : std::as_const(pages))
            if (placeTab(tabs_->count(), page))
                inserted << page;
    } else {
        if (!own.isEmpty()) {
            // The first index past General and the type's own pages. Going from XOIP to DSP, k is
            // 2, so Gateway and Mix are removed while Statistical Info and Ping stay.
            const int k = 1 + own.size();
            for (int i = tabs_->count() - 1; i >= k; --i)
                if (!isStatOrPing(tabs_->widget(i)))
                    tabs_->removeTab(i);
            for (int i = 1; i <= own.size(); ++i) {
                QWidget *page = own.at(i - 1);
                if (tabs_->widget(i) == page)
                    continue;
                // A page of the previous type gives up its place, but Statistical Info or Ping is
                // only pushed right by the insertion. From PRI to DSP, the D-channel tab at 1 is
                // replaced by the route tab.
                if (i < tabs_->count() && !isStatOrPing(tabs_->widget(i)))
                    tabs_->removeTab(i);
                if (placeTab(i, page))
                    inserted << page;
            }
        }
        QList<QWidget *> tail{statPage_, pingPage_};
        if (type == BRD_TYPE_SIP)
            tail << sipTrunkPage_;
        // Pages already in the row are not touched, so a SIP board only gains its trunk statistics
        // at the end.
        for (QWidget *page : std::as_const(tail))
            if (tabs_->indexOf(page) < 0 && placeTab(tabs_->count(), page))
                inserted << page;
    }

    switch (type) {
    case BRD_TYPE_SIP:
        // A SIP board after another SIP board keeps the row, but the page
        // must read the new board's stack.
        if (inserted.contains(sipPage_) || signalBoardItem_->brdInfo.nodeNo != rec.nodeNo ||
            signalBoardItem_->brdInfo.brdNo != rec.brdNo || signalBoardItem_->brdInfo.brdType != rec.brdType) {
            // Keeping the record lets the second pass find the same board and no inserted page, so
            // one selection reads the stack once.
            signalBoardItem_->brdInfo = rec;
            sipPage_->updateSipStackStatusProc(signalBoardItem_.get(), true);
        }
        break;
    case BRD_TYPE_SS7:
        if (inserted.contains(alarmPage_)) {
            signalBoardItem_->brdInfo = rec;
            updateSS7SiganlStackStatusProc(signalBoardItem_.get());
        }
        break;
    case BRD_TYPE_PRI:
        dChannelPage_->updatePriBoardInfoProc(&rec);
        break;
    default:
        // DSP boards land here as well, hence the test. A board marked virtual gets its mix
        // controls disabled.
        if (second && mixes(type))
            mixPage_->setControlsEnabled(rec.virtualFlag == 0);
        break;
    }
    retargetPages(rec);
    // Limited to the second pass, so a selection reads the routes once and a board being reset is
    // not asked.
    if (second && rec.brdNo < kFirstBoardWithoutRoutes && type != BRD_TYPE_M3G)
        RuvBoardReader::showRoutes(guard_, rec.nodeNo, rec.brdNo, rec.brdType, *routePage_);
}

void Ruv1000CommonBrdCfgDialog::retargetPages(const RUVBOARD &rec)
{
    pingPage_->updateBrdInfo(rec.nodeNo, rec.brdNo, rec.brdType);
    // A type missing from the table leaves the statistics page on its former target.
    for (const Statistics &s : kStatistics) {
        if (s.type != rec.brdType)
            continue;
        int subType = -1;
        // Goes by the text in the serial field at this moment: one starting with "DSP" gives 0,
        // anything else, an empty field included, gives 1. Other board types pass -1.
        if (rec.brdType == BRD_TYPE_DSP)
            subType = generalPage_->generalPageInfo->serialNoEdit->text().startsWith(QLatin1String("DSP")) ? 0 : 1;
        statPage_->updateBrdInfo(rec.nodeNo, rec.brdNo, s.statType, subType);
    }
    if (rec.brdType == BRD_TYPE_SIP)
        sipTrunkPage_->updateBrdInfo(rec.nodeNo, rec.brdNo, BRD_TYPE_SIP);
}

void Ruv1000CommonBrdCfgDialog::updateSS7SiganlStackStatusProc(const RuvSignalBoardTreeWidgetItem *item)
{
    // General holds index 0, so a stack page in the row is at 1 or later and an absent one gives
    // -1. When present it is also brought to the front.
    if (tabs_->indexOf(stackPage_) > 0)
        tabs_->setCurrentWidget(stackPage_);
    stackPage_->updateSS7SiganlStackStatusProc(item);
}

// The trunk boards of the main-board view and their spans, for dragging a
// span onto the D-channel table.
void Ruv1000CommonBrdCfgDialog::refreshTrunkSpanTree()
{
    if (!nodeDialog_ || !current_)
        return;
    const QList<RUVBOARD *> trunks =
        nodeDialog_->tSlotBoards().mid(0, nodeDialog_->mainBoardSpanIcons().size());
    trunkSpans_->fillTrunkBoards(trunks);
    const RUVBOARD &rec = *current_->brdInfo;
    // The trunk list above is filled whatever the board type, but a board that is not PRI is
    // replaced here by a default record.
    trunkSpans_->updateSpans(rec.brdType == BRD_TYPE_PRI ? rec : RUVBOARD{}, guard_);
}

// ---- buttons, opening and closing ---------------------------------------------------------------

void Ruv1000CommonBrdCfgDialog::refreshWorkState(bool)
{
    if (!current_)
        return;
    statPage_->requestStatinfo();
    // Passing true is needed because the item is the current one and would otherwise be skipped.
    storeSelectedBoard(current_, true);
    // A refresh normally leaves the row as it is, so applyTabLayout() sees no inserted page and
    // does not read the stack again; these calls do.
    if (current_->brdInfo->brdType == BRD_TYPE_SS7)
        updateSS7SiganlStackStatusProc(signalBoardItem_.get());
    else if (current_->brdInfo->brdType == BRD_TYPE_SIP)
        sipPage_->updateSipStackStatusProc();
}

void Ruv1000CommonBrdCfgDialog::executeSpanCfgDlg(bool)
{
    if (!context_)
        return;
    if (RuvBoardDialog *spans = context_->spanSubBoardDialog()) {
        // Closed first, so that execute() starts from a closed dialog even if the span dialog was
        // already open.
        spans->close();
        spans->execute();
    }
}

void Ruv1000CommonBrdCfgDialog::opened()
{
    if (nodeDialog_)
        nodeDialog_->refreshMainBoardView();
    // Paired with giveBack() in closeEvent().
    viewHold_.take();
    statPage_->restartRefreshTimer();
    // The request is left to updateBrdState(), which sends it once polling has got far enough and
    // a board is selected.
    net1RequestPending_ = true;
}

void Ruv1000CommonBrdCfgDialog::closeEvent(QCloseEvent *event)
{
    viewHold_.giveBack();
    RuvBoardSlotCfgDlg::closeEvent(event);
}

/*
 * Shows a node's eight trunk slots and their spans in a tree, beside tabs that configure and watch
 * the clicked item. Board records come from the node context and span data from the MC:
 * fillBoardItems stores the boards, then updateSpanChannelStatus creates, refreshes or deletes
 * their span items. A click goes through storeSelectedBoard, which passes the item to the pages
 * and picks the tabs for a board, a span or an empty slot. Since a refresh can delete span items,
 * forgetItems clears the pointers that the tree, the pages and current_ hold.
 */
#include "ruvspansubboardpropertiescfgdlg.h"

#include <QCloseEvent>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

#include "boards/ruvstatinfotabpage.h"
#include "nodes/ruvnodedialogcontext.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "ruvspanbrdchannelselflinkringtabpage.h"
#include "ruvspanbrdconfiguretabpage.h"
#include "ruvspanbrdmixturevoicecfgtabpage.h"
#include "ruvspanbrdrelayselflinkringtabpage.h"
#include "ruvspanbrdwarningmsgtabpage.h"
#include "ruvspanchanneltreewidgetitem.h"
#include "ruvspanstate.h"
#include "ruvspansubboardtreewidget.h"
#include "telvord.h"
#include "widgets/ruvformreads.h"
#include "widgets/ruvpane.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvrefreshpassguard.h"
#include "widgets/ruvtreeitems.h"

namespace {

// The brdType of an empty slot: such a board has no span items and gets disabled tabs.
constexpr unsigned char kNoBoard = 255;

struct LegendRow {
    const char *icon;
    const char *text;
};

// Row i supplies legend icon i and the text of legendTexts_[i], and kUnknownRow names the row
// whose picture is masked, so a change of order must keep these in step.
const LegendRow kLegend[] = {
    {":images/workingok.bmp", QT_TRANSLATE_NOOP("RuvSpanSubBoardPropertiesCfgDlg", "Active")},
    {":images/active_fail.bmp", QT_TRANSLATE_NOOP("RuvSpanSubBoardPropertiesCfgDlg", "Active with error")},
    {":images/stop.bmp", QT_TRANSLATE_NOOP("RuvSpanSubBoardPropertiesCfgDlg", "Deactive")},
    {":images/active_warning.bmp", QT_TRANSLATE_NOOP("RuvSpanSubBoardPropertiesCfgDlg", "Active with Alarm")},
    {":images/stop_warning.bmp", QT_TRANSLATE_NOOP("RuvSpanSubBoardPropertiesCfgDlg", "Deactive with Alarm")},
    {":images/nonexist.bmp", QT_TRANSLATE_NOOP("RuvSpanSubBoardPropertiesCfgDlg", "Uninstall、Unknown")},
};
constexpr int kUnknownRow = 5;

// Board icons by BRD_TYPE; other types have none of their own.
const char *boardIcon(unsigned char type)
{
    // fillBoardItems shows a slot as uninstalled when this returns null, so a further trunk board
    // type needs its own case here.
    switch (type) {
    case BRD_TYPE_TRUNK:
        return ":/images/trunk_brd_normal.bmp";
    case BRD_TYPE_TRUNK_LAW:
        return ":/images/trunk_brd_au.bmp";
    case BRD_TYPE_TRUNK_MIX:
        return ":/images/trunk_brd_mix.bmp";
    case BRD_TYPE_TRUNK_LAW_MIX:
        return ":/images/trunk_brd_au_mix.bmp";
    case BRD_TYPE_TRUNK_HIIMP_MIX:
        return ":/images/trunk_brd_hrmix.bmp";
    default:
        return nullptr;
    }
}

QIcon stateIcon(uint8_t active, uint16_t alarm) { return QIcon(RuvSpanState::icon(RuvSpanState::fromFlags(active, alarm))); }

void writeStatus(SPAN_ITEM_INFO &info, int span, uint16_t alarm, uint8_t active, int32_t sslip, int32_t rslip)
{
    info.spanNo = static_cast<uint8_t>(span);
    info.alarm = alarm;
    info.active = active;
    info.sslip = static_cast<uint32_t>(sslip);
    info.rslip = static_cast<uint32_t>(rslip);
}

}  // namespace

RuvSpanSubBoardPropertiesCfgDlg::RuvSpanSubBoardPropertiesCfgDlg(QWidget *parent)
    : RuvSpanSubBoardPropertiesCfgDlg(parent, Variant{false, true, true, false, false})
{
}

// The parent doubles as the node context if it implements RuvNodeDialogContext. With any other
// parent context_ is null, and the methods that need it return early.
RuvSpanSubBoardPropertiesCfgDlg::RuvSpanSubBoardPropertiesCfgDlg(QWidget *parent, const Variant &variant)
    : RuvBoardDialog(parent), variant_(variant), context_(dynamic_cast<RuvNodeDialogContext *>(parent)),
      hold_(context_)
{
    build();
    if (OamMainWindow *main = mainWindow()) {
        connect(main, &OamMainWindow::closeAllWindows, this, &QWidget::close);
        if (variant_.followsSpanChanges)
            connect(main, &OamMainWindow::spanStatusChang, this,
                    &RuvSpanSubBoardPropertiesCfgDlg::spanStatusChangSlot);
    }
    connect(resourceButton_, &QPushButton::clicked, this, &RuvSpanSubBoardPropertiesCfgDlg::executeResourceBrdCfgDlg);
    connect(signalButton_, &QPushButton::clicked, this, &RuvSpanSubBoardPropertiesCfgDlg::executeSignalBrdCfgDlg);
    if (refreshButton_)
        connect(refreshButton_, &QPushButton::clicked, this, &RuvSpanSubBoardPropertiesCfgDlg::refreshBntProc);
    // A tree click reaches the pages through the dialog only, after the
    // dialog took it (and, on RUV6000 nodes, after the rebuild that may
    // delete the clicked span): no page gets an item that is gone.
    connect(tree_, &RuvSpanSubBoardTreeWidget::clickedBoard, this,
            &RuvSpanSubBoardPropertiesCfgDlg::storeSelectedBoard);
    connect(this, &RuvSpanSubBoardPropertiesCfgDlg::clickedBoard, configPage_,
            &RuvSpanBrdConfigureTabPage::spanBoardConfigureInfo);
    // The tree shows a span's new state and alias right after its own change.
    connect(tree_, &RuvSpanSubBoardTreeWidget::spansChanged, this,
            &RuvSpanSubBoardPropertiesCfgDlg::updateSpanSubBoardTreeInfo);
    connect(tree_, &RuvSpanSubBoardTreeWidget::spansSelected, this,
            &RuvSpanSubBoardPropertiesCfgDlg::readSelectedSpans);
    connect(tree_, &RuvSpanSubBoardTreeWidget::selectedBorads, configPage_,
            &RuvSpanBrdConfigureTabPage::storeSelectedItemList);
    connect(this, &RuvSpanSubBoardPropertiesCfgDlg::clickedBoard, loopPage_,
            &RuvSpanBrdRelaySelfLinkRingTabPage::storeClickedBoard);
    connect(this, &RuvSpanSubBoardPropertiesCfgDlg::clickedBoard, channelLoopPage_,
            &RuvSpanBrdChannelSelfLinkRingTabPage::storeClickedBoard);
    connect(this, &RuvSpanSubBoardPropertiesCfgDlg::clickedBoard, mixPage_,
            &RuvSpanBrdMixtureVoiceCfgTabPage::storeClickedBoard);
    // The texts must be set before the board items are made, because those copy the legend's
    // unknown text into their labels.
    retranslateUi();
    createBoardItems();
}

void RuvSpanSubBoardPropertiesCfgDlg::build()
{
    makeTopLevel(752, 470);
    auto *outer = new QVBoxLayout(this);

    auto *bar = new QWidget(this);
    bar->setMaximumSize(500, 40);
    QHBoxLayout *barLayout = makeNodeBar(bar, nodeLabel_, nodeEdit_, 70);
    signalButton_ = new QPushButton(bar);
    resourceButton_ = new QPushButton(bar);
    barLayout->addWidget(signalButton_);
    barLayout->addWidget(resourceButton_);
    if (variant_.refreshButton) {
        refreshButton_ = new QPushButton(bar);
        barLayout->addWidget(refreshButton_);
    }
    outer->addWidget(bar);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    // As wide as its panes need (the dialog's own least size keeps it wide).
    splitter->setMinimumHeight(400);
    outer->addWidget(splitter);

    tree_ = new RuvSpanSubBoardTreeWidget;
    QList<QPixmap> icons;
    for (int i = 0; i < 6; ++i) {
        const QString path = QString::fromLatin1(kLegend[i].icon);
        // nonexist.bmp is drawn on black, which its users hide.
        icons << (i == kUnknownRow ? RuvPixmap::blackMasked(path) : QPixmap(path));
    }
    QGraphicsView *legend = makeTreePane(splitter, tree_, icons, legendTexts_.data());
    legend->setMaximumHeight(150);
    // The right pane holds its texts' room; the tree keeps the width its
    // labels need instead of giving it away.
    legend->parentWidget()->setMinimumWidth(240);

    // Its tabs' pages keep the room their texts need: the dialog grows to it.
    auto *right = new RuvPane(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    auto *statusBox = new QGroupBox(right);
    auto *statusLayout = new QHBoxLayout(statusBox);
    statusLabel_ = new QLabel(statusBox);
    statusLayout->addWidget(statusLabel_);
    rightLayout->addWidget(statusBox);
    tabs_ = new QTabWidget(right);
    rightLayout->addWidget(tabs_);
    splitter->setStretchFactor(0, 2);
    splitter->setStretchFactor(1, 4);

    configPage_ = new RuvSpanBrdConfigureTabPage(right);
    loopPage_ = new RuvSpanBrdRelaySelfLinkRingTabPage(right);
    channelLoopPage_ = new RuvSpanBrdChannelSelfLinkRingTabPage(right);
    mixPage_ = new RuvSpanBrdMixtureVoiceCfgTabPage(right);
    alarmPage_ = new RuvSpanBrdWarningMsgTabPage(right);
    statPage_ = new RuvStatinfoTabPage(right);
    // The pages are children of the pane before any tab holds them. Hiding them and moving them
    // off keeps them from showing over the pane until showTabs or showEmptySlotTabs adds them.
    for (QWidget *page : {static_cast<QWidget *>(configPage_), static_cast<QWidget *>(loopPage_),
                          static_cast<QWidget *>(channelLoopPage_), static_cast<QWidget *>(mixPage_),
                          static_cast<QWidget *>(alarmPage_), static_cast<QWidget *>(statPage_)}) {
        page->move(-100, -100);
        page->hide();
    }
}

// The tree and the pages are still alive in this destructor body, so they can be told to let go of
// the items before those are freed. Later, as child widgets, they would be destroyed by the base
// class.
RuvSpanSubBoardPropertiesCfgDlg::~RuvSpanSubBoardPropertiesCfgDlg()
{
    statPage_->stopRefreshTimer();
    hold_.drop();
    // Nobody may keep an item past this point.
    QList<QTreeWidgetItem *> all;
    for (RuvSpanChannelTreeWidgetItem *board : boardItems_) {
        all << board;
        for (int j = 0; j < board->childCount(); ++j)
            all << board->child(j);
    }
    forgetItems(all);
    // Deleting a board deletes its child spans and takes it out of the tree, so the tree does not
    // free it again. Boards that were never added to the tree are freed here too.
    qDeleteAll(boardItems_);
}

// Gives the text both when a tab is added and when the language changes. A page that matches none
// of the tests is taken to be the statistics page.
QString RuvSpanSubBoardPropertiesCfgDlg::tabText(QWidget *page) const
{
    if (page == configPage_)
        return tr("Span config");
    if (page == loopPage_)
        return tr("Span loop back");
    if (page == channelLoopPage_)
        return tr("Span channel loop back");
    if (page == mixPage_)
        return tr("Mix");
    if (page == alarmPage_)
        return tr("About the alarm information...");
    return tr("Statistical Info");
}

void RuvSpanSubBoardPropertiesCfgDlg::retranslateUi()
{
    // In such a variant a language change puts back the two disabled tabs until an item is chosen
    // again. The constructor's call also gives the tab widget its first contents this way.
    if (variant_.languageResetsTabs)
        showEmptySlotTabs();
    nodeLabel_->setText(tr("RUV Node#:"));
    signalButton_->setText(tr("[PRI/SS7]Config"));
    resourceButton_->setText(tr("[DSP/XOIP]Config"));
    if (refreshButton_)
        refreshButton_->setText(tr("Refresh"));
    for (int i = 0; i < 6; ++i)
        legendTexts_[i]->setText(tr(kLegend[i].text));
    statusLabel_->setText(tr("Status>"));
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabText(i, tabText(tabs_->widget(i)));
    setWindowTitle(tr("Trunk Interface Daughter Board Property(E1/T1/J1)"));
}

void RuvSpanSubBoardPropertiesCfgDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvSpanSubBoardPropertiesCfgDlg::createBoardItems()
{
    // boardItems_ is indexed by slot number and its items are reused until the dialog is
    // destroyed, so a second call must not append another eight.
    if (!boardItems_.isEmpty())
        return;
    const QPixmap unknown = RuvPixmap::blackMasked(QString::fromLatin1(kLegend[kUnknownRow].icon));
    for (int i = 0; i < kBoards; ++i) {
        // Made without a parent, the item stays out of the tree until fillBoardItems has a record
        // for its slot.
        auto *item = new RuvSpanChannelTreeWidgetItem(nullptr, {QStringLiteral("[%1]").arg(i)});
        item->setIcon(0, QIcon(unknown));
        item->setText(0, QStringLiteral("[%1]").arg(i) + legendTexts_[kUnknownRow]->text());
        item->info->board.brdType = kNoBoard;
        boardItems_.append(item);
    }
}

QList<RUVBOARD> RuvSpanSubBoardPropertiesCfgDlg::spanBoardRecords() const
{
    QList<RUVBOARD> records;
    // The records are copied, so tags_ doesn't depend on how long the context's pointers last. The
    // caller must have checked that context_ is not null.
    for (const RUVBOARD *b : context_->tSlotBoards())
        records.append(*b);
    return records;
}

void RuvSpanSubBoardPropertiesCfgDlg::updateSpanSubBoardTreeInfo()
{
    // Without rebuildOnClick nothing is redrawn until the poll counter reaches 3: at 2 this
    // returns, at 3 it goes on.
    if (!variant_.rebuildOnClick && getStatusPollCounter() < 3)
        return;
    if (!context_) {
        errorMsgBoxText(tr("Error:context is null !"));
        return;
    }
    // Boards come first: the status pass works from the type, node and board numbers stored here.
    fillBoardItems();
    updateSpanChannelStatus();
}

void RuvSpanSubBoardPropertiesCfgDlg::fillTree()
{
    // A tree not redrawn reads nothing: what its menu acts on stays as read.
    std::optional<RuvFormReads::Filling> filling;
    // This repeats the early returns of updateSpanSubBoardTreeInfo, and the two must stay in step,
    // or a fill would be opened for a refresh that reads nothing. The filling lasts until this
    // function returns, so it spans all the reads.
    if (context_ && (variant_.rebuildOnClick || getStatusPollCounter() >= 3))
        filling.emplace(tree_->reads());
    updateSpanSubBoardTreeInfo();
}

void RuvSpanSubBoardPropertiesCfgDlg::fillBoardItems()
{
    if (!context_)
        return;
    tags_ = spanBoardRecords();
    nodeEdit_->setText(QString::number(context_->nodeNo()));
    // Slots without a record keep what they showed, and records past kBoards are ignored.
    for (int i = 0; i < tags_.size() && i < kBoards; ++i) {
        const RUVBOARD &b = tags_[i];
        RuvSpanChannelTreeWidgetItem *item = boardItems_[i];
        const char *icon = boardIcon(b.brdType);
        if (icon) {
            item->setIcon(0, QIcon(QString::fromLatin1(icon)));
            item->setText(0, tr("[%1] Trunk interface board").arg(i));
        } else {
            const QString null = QStringLiteral(":/images/Null.bmp");
            item->setIcon(0, QIcon(variant_.nullMasked ? RuvPixmap::whiteMasked(null) : QPixmap(null)));
            item->setText(0, tr("[%1] Uninstall").arg(i));
        }
        item->setSizeHint(0, QSize(100, 18));
        item->info->board = b;
        // Only the first fill inserts the item; later ones update it in place, which keeps its
        // position and expansion.
        if (!item->treeWidget())
            tree_->addTopLevelItem(item);
    }
}

void RuvSpanSubBoardPropertiesCfgDlg::updateSpanChannelStatus()
{
    // One guard serves the whole pass, so a silent MC does not cost a time-out for each span of
    // each board.
    RuvRefreshPassGuard guard;
    for (RuvSpanChannelTreeWidgetItem *board : boardItems_) {
        // A board that left its slot loses its span items here. If the selected span is among
        // them, forgetItems sets current_ to null, which callers must check after a refresh.
        if (board->info->board.brdType == kNoBoard) {
            removeSpanItems(board);
            continue;
        }
        refreshBoardSpans(board, guard);
        const int n = board->info->board.nodeNo;
        const int b = board->info->board.brdNo;
        for (int j = 0; j < board->childCount(); ++j) {
            SPAN_CFG cfg{};
            // A span whose configuration can't be read keeps its old text and spanCfg, and the
            // loop moves on to the next one.
            if (guard.call([&] { return OAM_mb_getspancfg(n, b, j, &cfg, static_cast<unsigned char>(log2FileFlag)); }) !=
                0)
                continue;
            QTreeWidgetItem *span = board->child(j);
            QString text = span->text(0);
            // Keeps only the number, so type and alias are not appended twice: "[3]E1:north" is
            // cut to "[3]" and built up anew. Without a bracket indexOf gives -1 and the text
            // becomes empty.
            text.truncate(text.indexOf(QLatin1Char(']')) + 1);
            static const char *const kTypes[] = {"E1", "T1", "J1"};
            text += cfg.spantype <= 2 ? QString::fromLatin1(kTypes[cfg.spantype]) : tr(" Unknown");
            char alias[OAM_MB_ALIAS_ROOM] = {};
            // The result is not tested: the buffer starts zeroed, so a call that leaves it
            // untouched simply adds no alias.
            guard.call([&] { return OAM_mb_getspanalias(n, b, j, alias, static_cast<unsigned char>(log2FileFlag)); });
            if (alias[0] != 0)
                text += QLatin1Char(':') + fromConsole(alias);
            span->setText(0, text);
            if (auto *item = dynamic_cast<RuvSpanChannelTreeWidgetItem *>(span))
                item->info->spanCfg = cfg;
        }
    }
    configPage_->updateButtons();
}

void RuvSpanSubBoardPropertiesCfgDlg::refreshBoardSpans(RuvSpanChannelTreeWidgetItem *board,
                                                        RuvRefreshPassGuard &guard)
{
    // The eight spans are made once and reused by later passes, so selections and the pages'
    // pointers stay valid while the board remains in its slot.
    if (board->childCount() == 0) {
        for (int j = 0; j < kSpans; ++j) {
            auto *span = new RuvSpanChannelTreeWidgetItem(nullptr, {QStringLiteral("[%1]Unknown").arg(j)});
            span->isSpan = 1;
            span->info->board = board->info->board;
            board->addChild(span);
        }
    }
    const unsigned char n = board->info->board.nodeNo;
    const unsigned char b = board->info->board.brdNo;
    bool mbReset = false;
    // A mother board reset applies to all spans of the node, so it is worked out once before the
    // loop.
    for (const RESET_MB_INFO *r : resetMotherBoardInfoList())
        mbReset = mbReset || r->node == n;
    const QList<RESET_SPAN_INFO *> spanResets = resetSpanInfoList();
    for (int j = 0; j < kSpans && j < board->childCount(); ++j) {
        // The cast relies on a board's children being made as this class above; a child of another
        // type must not be added.
        auto *span = static_cast<RuvSpanChannelTreeWidgetItem *>(board->child(j));
        uint16_t alarm = 0;
        uint8_t active = 0;
        int32_t sslip = 0;
        int32_t rslip = 0;
        bool resetting = mbReset;
        for (const RESET_SPAN_INFO *r : spanResets)
            resetting = resetting || (r->node == n && r->board == b && r->span == j);
        // A span under reset is not asked for its status: it gets the Null picture, and the zeros
        // set above are stored.
        if (resetting) {
            span->setIcon(0, QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/Null.bmp"))));
        } else if (guard.call([&] {
                       return OAM_mb_getspanstatus(n, b, j, &alarm, &active, &sslip, &rslip,
                                                   static_cast<unsigned char>(log2FileFlag));
                   }) == 0) {
            span->setIcon(0, stateIcon(active, alarm));
        } else {
            // Zero is a real active flag (deactive), so a failed read is marked with kStateUnread
            // instead. The icon stays as it was.
            alarm = 0;
            active = SPAN_ITEM_INFO::kStateUnread;
            sslip = rslip = 0;
        }
        writeStatus(*span->info, j, alarm, active, sslip, rslip);
    }
    tree_->enableActions();
}

void RuvSpanSubBoardPropertiesCfgDlg::removeSpanItems(RuvSpanChannelTreeWidgetItem *board)
{
    RuvTreeItems::deleteChildren(board, [this](const QList<QTreeWidgetItem *> &gone) { forgetItems(gone); });
}

// Must run while the items still exist. A further page that keeps an item pointer has to join this
// list, or it would go on pointing at a deleted item; statPage_ is given only numbers and needs no
// notice.
void RuvSpanSubBoardPropertiesCfgDlg::forgetItems(const QList<QTreeWidgetItem *> &gone)
{
    tree_->forgetItems(gone);
    for (RuvSpanItemHolder *page : std::initializer_list<RuvSpanItemHolder *>{configPage_, loopPage_, channelLoopPage_,
                                                                              mixPage_, alarmPage_})
        page->forgetItems(gone);
    if (gone.contains(current_))
        current_ = nullptr;
}

void RuvSpanSubBoardPropertiesCfgDlg::spanStatusChangSlot(unsigned char nodeno, unsigned char brdno,
                                                          unsigned char spanno)
{
    // The main window's signal can name another node, and a closed dialog takes no updates. The
    // range checks come before the numbers are used as indexes.
    if (!shown_ || !context_ || nodeno != context_->nodeNo() || brdno >= kBoards || spanno >= kSpans)
        return;
    RuvSpanChannelTreeWidgetItem *span = boardItems_[brdno]->spanItem(spanno);
    if (!span)
        return;
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the MC is silent: the span keeps what it shows
    readSpanState(span);
    tree_->enableActions();
    configPage_->updateButtons();
}

// Reads one span's status without a refresh guard; both callers open a RuvMcPass first. Unlike
// refreshBoardSpans, a failure also clears the icon. Type and alias are not read again.
void RuvSpanSubBoardPropertiesCfgDlg::readSpanState(RuvSpanChannelTreeWidgetItem *span)
{
    const RUVBOARD &board = span->info->board;
    const uint8_t spanno = span->info->spanNo;
    uint16_t alarm = 0;
    uint8_t active = 0;
    int32_t sslip = 0;
    int32_t rslip = 0;
    if (OAM_mb_getspanstatus(board.nodeNo, board.brdNo, spanno, &alarm, &active, &sslip, &rslip,
                             static_cast<unsigned char>(log2FileFlag)) == 0) {
        span->setIcon(0, stateIcon(active, alarm));
    } else {
        span->setIcon(0, QIcon());
        alarm = 0;
        active = SPAN_ITEM_INFO::kStateUnread;
        sslip = rslip = 0;
    }
    writeStatus(*span->info, spanno, alarm, active, sslip, rslip);
}

// Active and Deactive act on what was read once the span was selected:
// a read that fails (or a silent MC) leaves them shut.
void RuvSpanSubBoardPropertiesCfgDlg::readSelectedSpans(const QList<RuvSpanChannelTreeWidgetItem *> &spans)
{
    RuvMcPass pass(RuvMcGate::Kind::Operator);
    for (RuvSpanChannelTreeWidgetItem *span : spans)
        readSpanState(span);
    // Save writes only spans whose state was read: it follows these reads.
    configPage_->updateButtons();
}

// An empty slot's tabs disabled their pages (setTabEnabled does): an
// installed board's tabs enable them again.
void RuvSpanSubBoardPropertiesCfgDlg::showTabs(const QList<QWidget *> &pages)
{
    // Clearing a QTabWidget removes the tabs but doesn't delete the pages, so the same pages can
    // be added again.
    tabs_->clear();
    for (QWidget *page : pages) {
        page->setEnabled(true);
        tabs_->addTab(page, tabText(page));
    }
}

void RuvSpanSubBoardPropertiesCfgDlg::showEmptySlotTabs()
{
    tabs_->clear();
    tabs_->addTab(configPage_, tabText(configPage_));
    tabs_->addTab(mixPage_, tabText(mixPage_));
    tabs_->setTabEnabled(0, false);
    tabs_->setTabEnabled(1, false);
    configPage_->setEnabled(false);
}

// Returns true when the slot is empty and its tabs are already set, so the caller adds none.
// Otherwise it points the statistics page at the board and leaves the tabs to the caller.
bool RuvSpanSubBoardPropertiesCfgDlg::showEmptySlot(const RUVBOARD &b)
{
    if (b.brdType == kNoBoard) {
        showEmptySlotTabs();
        statPage_->stopRefreshTimer();
        statPage_->updateBrdInfo(-1, -1, -1, -1);
        return true;
    }
    statPage_->updateBrdInfo(b.nodeNo, b.brdNo, kTrunkStatType, -1);
    return false;
}

void RuvSpanSubBoardPropertiesCfgDlg::selectBoard(int brdNo)
{
    if (brdNo < 0 || brdNo >= kBoards)
        return;
    // Collapses the board shown before. This comes ahead of the refresh, which may change
    // current_; a span item is left alone.
    if (current_ && !current_->isSpan && current_->treeWidget())
        current_->setExpanded(false);
    // The refresh may insert this slot's item into the tree, and the treeWidget test below depends
    // on that.
    fillTree();
    current_ = boardItems_[brdNo];
    if (current_->treeWidget()) {
        current_->setExpanded(true);
        tree_->setCurrentItem(current_);
    }
    configPage_->spanBoardConfigureInfo(current_);
    const RUVBOARD &b = current_->info->board;
    if (!showEmptySlot(b)) {
        showTabs({configPage_, loopPage_, channelLoopPage_, mixPage_, statPage_});
        statPage_->restartRefreshTimer();
    }
    // The window's own node: a board record the MC has not filled yet names none.
    nodeEdit_->setText(QString::number(context_ ? context_->nodeNo() : b.nodeNo));
    emit clickedBoard(current_);
}

void RuvSpanSubBoardPropertiesCfgDlg::storeSelectedBoard(const RuvSpanChannelTreeWidgetItem *board)
{
    // These facts are taken now because current_ is replaced below and a rebuild may delete the
    // previous item.
    const bool hadPrevious = current_ != nullptr;
    const bool previousInstalled = hadPrevious && current_->info->board.brdType != kNoBoard;
    const bool previousIsSpan = hadPrevious && current_->isSpan;
    current_ = const_cast<RuvSpanChannelTreeWidgetItem *>(board);
    if (!current_)
        return;
    emit clickedBoard(current_);
    if (variant_.rebuildOnClick) {
        // A click is this twin's Refresh.
        fillTree();
        if (!current_)
            return;  // the rebuild took the clicked span away
    }
    // After the rebuild: the alarm page shows the span's values just read.
    alarmPage_->storeClickedBoard(current_);
    if (!showEmptySlot(current_->info->board)) {
        const bool bothSpans = previousIsSpan && current_->isSpan;
        // The loop page is looked for because a language change may have put back the empty-slot
        // tabs, which lack it; the board's tabs are then built again.
        const bool bothBoards = !previousIsSpan && !current_->isSpan && tabs_->indexOf(loopPage_) >= 0;
        // Going from installed board 2 to board 3 keeps the tabs and the open one. Going from a
        // board to a span builds them again, with the alarm page in place of the mix and
        // statistics pages.
        if (previousInstalled && (bothSpans || bothBoards))
            return;
        QList<QWidget *> pages{configPage_, loopPage_, channelLoopPage_};
        if (current_->isSpan)
            pages << alarmPage_;
        else
            pages << mixPage_ << statPage_;
        showTabs(pages);
        if (!current_->isSpan)
            statPage_->restartRefreshTimer();
    }
    // Reached only after the tabs were replaced, so a click between like items does not pull the
    // operator back to the first tab.
    tabs_->setCurrentWidget(configPage_);
}

void RuvSpanSubBoardPropertiesCfgDlg::execute()
{
    // Hiding the window and clearing its state first brings an open, minimised or maximised dialog
    // back at normal size in the fixed place.
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 125);
    show();
    shown_ = true;
    hold_.take(1000);
}

// Ends what execute began: the hold is given back and span changes are ignored again. The tree
// items stay for the next opening.
void RuvSpanSubBoardPropertiesCfgDlg::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    statPage_->stopRefreshTimer();
    hold_.giveBack();
    shown_ = false;
}

void RuvSpanSubBoardPropertiesCfgDlg::refreshBntProc(bool) { fillTree(); }

// Member pointers let both buttons share this function: other names the sibling dialog to close,
// wanted the one to open. Either getter may return null.
void RuvSpanSubBoardPropertiesCfgDlg::openBoardDialog(RuvBoardDialog *(RuvNodeDialogContext::*other)(),
                                                      RuvBoardDialog *(RuvNodeDialogContext::*wanted)())
{
    if (!context_)
        return;
    RuvBoardDialog *target = (context_->*wanted)();
    // One dialog may serve both (RUV1000 and RUV300 nodes): it stays open.
    if (RuvBoardDialog *dialog = (context_->*other)(); dialog && dialog != target)
        dialog->close();
    if (RuvBoardDialog *dialog = target) {
        dialog->selectBoard(0);
        dialog->execute();
    }
}

void RuvSpanSubBoardPropertiesCfgDlg::executeSignalBrdCfgDlg(bool)
{
    openBoardDialog(&RuvNodeDialogContext::subResourceBoardDialog, &RuvNodeDialogContext::signalBoardDialog);
}

void RuvSpanSubBoardPropertiesCfgDlg::executeResourceBrdCfgDlg(bool)
{
    openBoardDialog(&RuvNodeDialogContext::signalBoardDialog, &RuvNodeDialogContext::subResourceBoardDialog);
}

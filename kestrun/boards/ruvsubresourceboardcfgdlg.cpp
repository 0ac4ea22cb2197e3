/*
 * Shows the boards of the node's C slots in a tree and the pages of the selected one in tabs.
 * updateBrdState copies the context's records into the tree items, and the rest of the dialog
 * works from those copies. A selection goes through storeSelectedBoard, which points the pages at
 * the board and sends the requests, and then through showCurrentBoard, which repaints; a Net1
 * answer repaints again without a new selection. A slot number is the index into boardItems_, and
 * generalPage_->controlsEnabled doubles as the mark that the tabs are laid out for a board.
 */
#include "ruvsubresourceboardcfgdlg.h"

#include <QFont>
#include <QGraphicsView>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "nodes/ruvnodedialogcontext.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruv4000resourcebrdgatewaytabpage.h"
#include "ruv4000resourcebrdroutetabletabpage.h"
#include "ruv_xoip_brdmixturecfgtabpage.h"
#include "ruvboardreader.h"
#include "ruvboardstatustable.h"
#include "ruvpingtabpage.h"
#include "ruvresetboardcontext.h"
#include "ruvstatinfotabpage.h"
#include "ruvsubboardgeneralinfotabpage.h"
#include "ruvsubboardroutepathtablewidget.h"
#include "ruvsubresourceboardtreewidget.h"
#include "ruvtreewidgetitem.h"
#include "widgets/ruvmcpass.h"

namespace {

// A record of this type is treated as an empty slot: no requests are sent for it and the General
// tab alone remains, disabled.
constexpr unsigned char kNoResourceBoard = 255;

bool mixes(int type) { return type == BRD_TYPE_XOIP || type == BRD_TYPE_M3G; }

const RuvBoardSlotCfgDlg::Slots kCslots{RuvSubResourceBoardCfgDlg::kBoards, &RuvNodeDialogContext::cSlotBoards,
                                        resetCslotBoardInfoList, Qt::AutoConnection};

}  // namespace

RuvSubResourceBoardCfgDlg::RuvSubResourceBoardCfgDlg(QWidget *parent, const char *title)
    : RuvBoardSlotCfgDlg(parent, kCslots), title_(title)
{
    build();
    connect(spanButton_, &QPushButton::clicked, this, &RuvSubResourceBoardCfgDlg::executeSpanCfgDlg);
    connect(refreshButton_, &QPushButton::clicked, this, &RuvSubResourceBoardCfgDlg::refreshWorkState);
    // The one-argument overload is connected, so clicking the board already selected asks for
    // nothing again.
    connect(tree_, &RuvSubResourceBoardTreeWidget::clickedBoard, this,
            qOverload<const RuvTreeWidgetItem *>(&RuvSubResourceBoardCfgDlg::storeSelectedBoard));
    generalInfo_ = generalPage_->generalPageInfo;
    routeInfo_ = routePage_->routePageInfo;
    retranslateUi();
    initBoardItems();
}

void RuvSubResourceBoardCfgDlg::build()
{
    makeTopLevel(900, 620);
    auto *outer = new QVBoxLayout(this);

    outer->addWidget(makeBar(350, 60));

    auto *body = new QWidget(this);
    body->setMinimumHeight(500);
    auto *bodyLayout = new QHBoxLayout(body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto *splitter = new QSplitter(Qt::Horizontal, body);
    // As wide as its panes need (the dialog's own least size keeps it wide).
    splitter->setMinimumHeight(550);
    bodyLayout->addWidget(splitter);
    outer->addWidget(body);

    tree_ = new RuvSubResourceBoardTreeWidget;
    watchTree(tree_);
    QWidget *right = nullptr;
    // Sets tabs_ and right, which the lines below need, so it has to come before makePages.
    makeResourcePanes(splitter, tree_, legendTexts_.data(), tabs_, right)->setMinimumHeight(210);
    // Wide enough for the board names.
    splitter->setSizes({260, 640});

    makePages(right);
    mixPage_ = new Ruv_XOIP_BrdMixtureCfgTabPage(right);
    // The capacity page starts outside the tabs; arrangeTabs inserts it once an XOIP or M3G board
    // is shown.
    parkPages({mixPage_});
    for (QWidget *page : {static_cast<QWidget *>(generalPage_), static_cast<QWidget *>(statPage_),
                          static_cast<QWidget *>(pingPage_)})
        tabs_->addTab(page, QString());
}

RuvSubResourceBoardCfgDlg::~RuvSubResourceBoardCfgDlg()
{
    // The tree's pressed item is cleared first, since it may be one of the items deleted below.
    // Deleting a tree item also takes it out of its tree, so the tree does not delete it again.
    tree_->pressedItem = nullptr;
    selectedItem_ = nullptr;
    qDeleteAll(boardItems_);
    boardItems_.clear();
}

QString RuvSubResourceBoardCfgDlg::tabTitle(QWidget *page, bool retranslating) const
{
    if (page == generalPage_)
        return tr("General");
    if (page == routePage_)
        return tr("IP Route Info");
    if (page == gatewayPage_)
        return tr("Gateway");
    // The same page is called "Capacity" when inserted and "Mix" once the dialog has been
    // retranslated.
    if (page == mixPage_)
        return retranslating ? tr("Mix") : tr("Capacity");
    if (page == statPage_)
        return tr("Statistical Info");
    // The fallback for a page not matched above, so a newly added page needs its own case.
    return tr("Ping");
}

void RuvSubResourceBoardCfgDlg::retranslateUi()
{
    RuvBoardSlotCfgDlg::retranslateUi();
    spanButton_->setText(tr("[E1/T1/J1]Config"));
    const QVector<int> order = RuvBoardStatusTable::legendOrder();
    for (int i = 0; i < kLegendRows; ++i)
        legendTexts_[i]->setText(RuvBoardStatusTable::legendText(order.at(i)));
    // Pages not in the tabs at this moment are skipped; they get their title when insertPage puts
    // them in.
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabText(i, tabTitle(tabs_->widget(i), true));
    showStatusLine(tr("Status> "));
    setWindowTitle(tr(title_));
}

void RuvSubResourceBoardCfgDlg::initBoardItems()
{
    const QPixmap uninstall = RuvBoardStatusTable::treeIcon(0);
    const QString text = RuvBoardStatusTable::legendText(0);
    // Taken before the loop, because the first append would already make boardItems_ non-empty and
    // leave the other slots without an item. On later calls the texts alone are reset.
    const bool fresh = boardItems_.isEmpty();
    for (int n = 0; n < kBoards; ++n) {
        if (fresh) {
            auto *item = new RuvTreeWidgetItem(nullptr, {QStringLiteral("[%1] NODE").arg(n)}, 0);
            item->setIcon(0, QIcon(uninstall));
            boardItems_.append(item);
            tree_->addTopLevelItem(item);
        }
        boardItems_[n]->setText(0, QStringLiteral("[%1]").arg(n) + text);
    }
}

QString RuvSubResourceBoardCfgDlg::boardName(const RUVBOARD &rec, bool fromStatusChange) const
{
    switch (rec.brdType) {
    case BRD_TYPE_DSP:
        return tr("DSP Board");
    case BRD_TYPE_XOIP:
        return tr("XOIP Board");
    case BRD_TYPE_M3G:
        return m3gBoardSubTypeName(rec.nodeNo, rec.brdNo);
    default:
        // An unlisted type reads "Unknown Board" when a status change brought it, but gets the
        // text of status 0 when it came from the slot list.
        return fromStatusChange ? tr("Unknown Board") : RuvBoardStatusTable::legendText(0);
    }
}

void RuvSubResourceBoardCfgDlg::showBoardOnItem(int slot, const RUVBOARD &rec, bool fromStatusChange)
{
    RuvTreeWidgetItem *item = boardItems_[slot];
    *item->brdInfo = rec;
    item->setIcon(0, QIcon(RuvBoardStatusTable::treeIcon(rec.brdStatus)));
    item->setText(0, QStringLiteral("[%1]").arg(slot) + boardName(rec, fromStatusChange));
}

void RuvSubResourceBoardCfgDlg::updateBrdState()
{
    // The tree stays as it is until the status poll counter has reached 3.
    if (getStatusPollCounter() < 3 || !context_)
        return;
    resourceBoards_ = context_->cSlotBoards();
    nodeEdit_->setText(QString::number(context_->nodeNo()));
    // Slots beyond the end of a shorter list keep what they showed.
    const int count = std::min<int>(resourceBoards_.size(), kBoards);
    for (int w = 0; w < count; ++w) {
        RUVBOARD *rec = resourceBoards_[w];
        // Has to precede showBoardOnItem, which overwrites the item's old record that is passed
        // here.
        carryVirtualMark(*rec, *boardItems_[w]->brdInfo);
        if (rec->brdType == BRD_TYPE_M3G)
            rec->iconRefresh = 1;
        showBoardOnItem(w, *rec, false);
    }
}

void RuvSubResourceBoardCfgDlg::showStatusChange(int slot, const RUVBOARD &rec) { showBoardOnItem(slot, rec, true); }

void RuvSubResourceBoardCfgDlg::selectBoard(int brdNo)
{
    if (!context_)
        return;
    resourceBoards_ = context_->cSlotBoards();
    updateBrdState();
    if (brdNo < 0 || brdNo >= kBoards || brdNo >= resourceBoards_.size())
        return;
    // updateBrdState may have returned early, so the chosen slot's record is copied here in its
    // own right.
    RuvTreeWidgetItem *item = boardItems_[brdNo];
    *item->brdInfo = *resourceBoards_[brdNo];
    nodeEdit_->setText(QString::number(item->brdInfo->nodeNo));
    // Passed as a refresh, so choosing the board already selected reads it again.
    storeSelectedBoard(item, true);
    tree_->setCurrentItem(item);
}

void RuvSubResourceBoardCfgDlg::storeSelectedBoard(const RuvTreeWidgetItem *item)
{
    storeSelectedBoard(item, false);
}

void RuvSubResourceBoardCfgDlg::storeSelectedBoard(const RuvTreeWidgetItem *item, bool isRefresh)
{
    if (item == selectedItem_ && !isRefresh)
        return;
    // The pointer is compared, not dereferenced; one that is not among the dialog's items gives -1
    // and drops the selection.
    const int index = boardItems_.indexOf(const_cast<RuvTreeWidgetItem *>(item));
    if (index < 0) {
        selectedItem_ = nullptr;
        return;
    }
    selectedItem_ = boardItems_[index];
    const RUVBOARD rec = *selectedItem_->brdInfo;
    if (rec.brdType == kNoResourceBoard) {
        // Clears the address and, through manipulateCurrentBoard, brings up the empty-slot view.
        showConnectAddress(QString(), 0);
        return;
    }
    requestNet1Config(rec);
    readGeneralSettings(rec);
    // Emptied before the new read, because showCurrentBoard reads no routes for a resetting board
    // and the previous board's would otherwise stay.
    routePage_->showNoRoutes();
    // Every page acts on the board it shows from here on, a resetting one
    // too; the gateway list is asked once per selection, not per Net1 answer.
    generalInfo_->nodeNo = rec.nodeNo;
    generalInfo_->brdNo = rec.brdNo;
    generalInfo_->brdType = rec.brdType;
    pointRouteAndGatewayAt(rec);
    if (mixes(rec.brdType)) {
        mixPage_->board = rec;
        mixPage_->requestMixtureCfg();
    }
    // Shown at once: a Net1 read that never answers must not leave the
    // previous board on show.
    manipulateCurrentBoard();
}

const RUVBOARD *RuvSubResourceBoardCfgDlg::currentBoard() const
{
    // Points into the tree item, so its contents change with later status updates.
    return selectedItem_ ? selectedItem_->brdInfo : nullptr;
}

void RuvSubResourceBoardCfgDlg::showNet1Answer(const QString &ip, qulonglong port)
{
    setConnectInfo(ip, port);
    // The address is already shown by now; a skipped pass leaves out the repaint alone.
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the MC is silent: the board's pages keep what they show
    // An answer, maybe to another window's request: no fill of the routes.
    showCurrentBoard(RuvBoardReader::Reading::Again);
}

void RuvSubResourceBoardCfgDlg::showConnectAddress(const QString &ip, qulonglong port)
{
    setConnectInfo(ip, port);
    manipulateCurrentBoard();
}

void RuvSubResourceBoardCfgDlg::manipulateCurrentBoard() { showCurrentBoard(RuvBoardReader::Reading::Fill); }

void RuvSubResourceBoardCfgDlg::showCurrentBoard(RuvBoardReader::Reading routes)
{
    if (!selectedItem_)
        return;
    tree_->setCurrentItem(selectedItem_);
    const RUVBOARD rec = *selectedItem_->brdInfo;
    pingPage_->updateBrdInfo(rec.nodeNo, rec.brdNo, rec.brdType);
    statusLabel_->setText(RuvBoardStatusTable::statusText(rec.brdStatus));
    // Cleared ahead of the returns below, so an empty slot or a resetting board does not show the
    // previous board's versions.
    clearVersions();
    if (rec.brdType == kNoResourceBoard) {
        showEmptySlot();
        return;
    }
    if (boardResetting(rec.nodeNo, rec.brdNo))
        return;
    // Fills boardInfo_, whose serial number retargetStatistics reads, so the two must stay in this
    // order.
    showVersions(rec, &boardInfo_);
    arrangeTabs(rec);
    if (rec.brdType != BRD_TYPE_M3G)
        RuvBoardReader::showRoutes(guard_, rec.nodeNo, rec.brdNo, rec.brdType, *routePage_,
                                   RuvBoardReader::OnCountFailure::ReadRoutes, routes);
    retargetStatistics(rec);
}

void RuvSubResourceBoardCfgDlg::showEmptySlot()
{
    clearForEmptySlot();
    // Sets controlsEnabled to 0, which makes arrangeTabs lay the tabs out afresh for the next
    // board.
    generalPage_->disableControls();
    // Removes from the end until "General" at index 0 is left; removeTab does not delete the
    // pages.
    while (tabs_->count() > 1)
        tabs_->removeTab(tabs_->count() - 1);
}

bool RuvSubResourceBoardCfgDlg::isTab(QWidget *page) const { return tabs_->indexOf(page) >= 0; }

void RuvSubResourceBoardCfgDlg::insertPage(int index, QWidget *page)
{
    // Taken out first so that a page is not listed twice. When that shortens the bar, an index
    // equal to the old count lies past the end, and Qt then appends the tab.
    removePage(page);
    tabs_->insertTab(index, page, tabTitle(page, false));
}

void RuvSubResourceBoardCfgDlg::removePage(QWidget *page)
{
    const int index = tabs_->indexOf(page);
    if (index >= 0)
        tabs_->removeTab(index);
}

// Tabs in the order "General", "IP Route Info", "Capacity" (XOIP and M3G),
// "Gateway" (all but DSP), "Statistical Info", "Ping". After construction
// or an empty slot they are laid out afresh; otherwise the previous
// board's set is changed in place, which puts "Capacity" after "Gateway"
// when only "Capacity" was missing.
void RuvSubResourceBoardCfgDlg::arrangeTabs(const RUVBOARD &rec)
{
    const int type = rec.brdType;
    if (generalPage_->controlsEnabled == 0) {
        generalPage_->enableControls();
        QList<QWidget *> pages{routePage_};
        if (mixes(type))
            pages << mixPage_;
        if (type != BRD_TYPE_DSP)
            pages << gatewayPage_;
        pages << statPage_ << pingPage_;
        // "Statistical Info" and "Ping" may already be tabs from build(). As each page moves to
        // the end in turn, General, Statistics, Ping becomes, for an XOIP board, General, Route,
        // Capacity, Gateway, Statistics, Ping.
        for (QWidget *page : pages)
            insertPage(tabs_->count(), page);
        if (mixes(type))
            mixPage_->setControlsEnabled(rec.virtualFlag == 0);
        statPage_->restartRefreshTimer();
        return;
    }
    // The place just before "Statistical Info", or the end of the bar when that tab is absent.
    const int s = isTab(statPage_) ? tabs_->indexOf(statPage_) : tabs_->count();
    if (type == BRD_TYPE_DSP) {
        const int route = tabs_->indexOf(routePage_);
        // Drops what lies between the route and statistics tabs, from the right so that lower
        // indexes stay valid: with the route at 1 and statistics at 4, tabs 3 and 2 go.
        for (int i = s - 1; route >= 0 && i > route; --i)
            tabs_->removeTab(i);
        removePage(mixPage_);
        return;
    }
    if (!isTab(gatewayPage_))
        insertPage(s, gatewayPage_);
    if (mixes(type)) {
        // Uses the same index as "Gateway": if both were missing and s is 2, "Gateway" goes in at
        // 2 and is pushed to 3 by "Capacity", giving the usual order.
        if (!isTab(mixPage_))
            insertPage(s, mixPage_);
        // A board with a nonzero virtualFlag shows its capacity page with the controls off.
        mixPage_->setControlsEnabled(rec.virtualFlag == 0);
    } else {
        removePage(mixPage_);
    }
}

void RuvSubResourceBoardCfgDlg::retargetStatistics(const RUVBOARD &rec)
{
    const int n = rec.nodeNo, b = rec.brdNo;
    switch (rec.brdType) {
    case BRD_TYPE_DSP: {
        const QString serial = RuvBoardReader::fieldText(boardInfo_.SerialNo, sizeof boardInfo_.SerialNo);
        // The serial number tells the two kinds apart: one starting with "DSP" gives kind 0, any
        // other, an empty one included, gives 1, the capture view.
        statPage_->updateBrdInfo(n, b, kDspStatType, serial.startsWith(QLatin1String("DSP")) ? 0 : 1);
        break;
    }
    case BRD_TYPE_XOIP:
        statPage_->updateBrdInfo(n, b, kXoipStatType, -1);
        break;
    case BRD_TYPE_M3G:
        statPage_->updateBrdInfo(n, b, kM3gStatType, -1);
        break;
    default:
        // A type without statistics here detaches the page from the previous board.
        statPage_->updateBrdInfo(-1, -1, -1, -1);
        break;
    }
}

void RuvSubResourceBoardCfgDlg::refreshWorkState(bool)
{
    updateBrdState();
    if (auto *item = dynamic_cast<RuvTreeWidgetItem *>(tree_->currentItem())) {
        // Goes by the tree's current item and forces a new read even if it is the selected one.
        // This re-targets the statistics page without requesting counters, so the request follows
        // it.
        storeSelectedBoard(item, true);
        statPage_->requestStatinfo();
    }
}

void RuvSubResourceBoardCfgDlg::executeSpanCfgDlg(bool) { openSpanDialog(true); }

void RuvSubResourceBoardCfgDlg::opened() { statPage_->restartRefreshTimer(); }

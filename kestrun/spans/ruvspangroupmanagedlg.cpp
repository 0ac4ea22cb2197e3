/*
 * Builds a tree of nodes, boards and spans from the device model and keeps asking the nodes for
 * their span call counts. updateAllSpanTree creates the items in three arrays indexed by node,
 * slot and span, and attachItems then hands them to the tree, which owns them from there on.
 * getAllSpanStatinfoInfo, run by show, the timer and the Get button, only sends requests. The
 * answers come back through OamEventProcessor to updateSpanCallStatinfo, which finds the span
 * items through the same arrays and passes their records to the table. The arrays must therefore
 * be emptied whenever the tree is cleared.
 */
#include "ruvspangroupmanagedlg.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include "oameventprocessor.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "spans/ruvspangroupmanagetablewidget.h"
#include "spans/ruvspangroupmanagetreewidgetitem.h"
#include "spans/ruvspangroupmanagetrunktreewidget.h"
#include "spans/ruvspanstatelegend.h"
#include "spans/ruvspanstatusreader.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvrefreshpassguard.h"

namespace {

using R = RuvSpanStatusReader;

// The position in kNodeLooks is the key: updateAllSpanTree indexes it by the type in MODULE_INFO,
// so the entries cannot be reordered.
struct NodeLook {
    const char *icon;
    int32_t kind;
};
// By the node type of the device model (0 RUV1000, 1 RUV4000, 2 RUV6000, 3 RUV300).
constexpr NodeLook kNodeLooks[] = {
    {":/images/ruv1000_active.bmp", MY_RUVBOARD::KindRuv1000},
    {":/images/ruv4000_active.bmp", MY_RUVBOARD::KindRuv4000},
    {":/images/ruv6000_active.bmp", MY_RUVBOARD::KindRuv6000},
    {":/images/ruv300_active.bmp", MY_RUVBOARD::KindRuv300},
};

// The two rSlotType values that make getAllSpanStatinfoInfo query a slot.
constexpr uint8_t kPriBoard = 3;
constexpr uint8_t kSs7Board = 4;

// The item is made without a parent, so nothing owns it until attachItems either puts it into the
// tree or deletes it.
RuvSpanGroupManageTreeWidgetItem *makeItem(const MY_RUVBOARD &record, const QIcon &icon, const QString &text)
{
    auto *item = new RuvSpanGroupManageTreeWidgetItem;
    item->record = record;
    item->setIcon(0, icon);
    item->setText(0, text);
    return item;
}

// Returns the frame for the splitter and, through the second argument, the layout that the caller
// fills.
QWidget *pane(QWidget *parent, QVBoxLayout **layout)
{
    auto *frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setBackgroundRole(QPalette::Window);
    *layout = new QVBoxLayout(frame);
    return frame;
}

}  // namespace

RuvSpanGroupManageDlg::RuvSpanGroupManageDlg(QWidget *parent) : RuvDialog(parent)
{
    RuvConsoleWindow::adopt(this, parent);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    QVBoxLayout *left = nullptr;
    QVBoxLayout *right = nullptr;
    splitter->addWidget(pane(splitter, &left));
    splitter->addWidget(pane(splitter, &right));
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);

    // These widgets are made without a parent; the layout each one is added to reparents it to its
    // pane.
    tree_ = new RuvSpanGroupManageTrunkTreeWidget;
    refreshBtn_ = new QPushButton;
    legend_ = new RuvSpanStateLegend;
    left->addWidget(tree_);
    auto *refreshRow = new QHBoxLayout;
    refreshRow->addStretch();
    refreshRow->addWidget(refreshBtn_);
    left->addLayout(refreshRow);
    left->addWidget(legend_);

    table_ = new RuvSpanGroupManageTableWidget;
    intervalLabel_ = new QLabel;
    intervalEdit_ = new QLineEdit(tr("0"));
    intervalEdit_->setFixedWidth(80);
    secLabel_ = new QLabel;
    setBtn_ = new QPushButton;
    getBtn_ = new QPushButton;
    right->addWidget(table_);
    auto *intervalRow = new QHBoxLayout;
    intervalRow->addStretch();
    intervalRow->addWidget(intervalLabel_);
    intervalRow->addWidget(intervalEdit_);
    intervalRow->addWidget(secLabel_);
    intervalRow->addWidget(setBtn_);
    intervalRow->addWidget(getBtn_);
    right->addLayout(intervalRow);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter);

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &RuvSpanGroupManageDlg::getAllSpanStatinfoInfo);
    // The sending thread waits until the slot returns, so the record behind the pointer can be
    // read without a copy. The signal must come from another thread than the dialog's, because a
    // blocking queued connection within one thread deadlocks.
    connect(OamEventProcessor::instance(), &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_SPANCALL, this,
            &RuvSpanGroupManageDlg::updateSpanCallStatinfo, Qt::BlockingQueuedConnection);
    connect(tree_, &RuvSpanGroupManageTrunkTreeWidget::dragedUpdateTreeWidgetItems, table_,
            &RuvSpanGroupManageTableWidget::addTableListInfo);
    connect(setBtn_, &QPushButton::clicked, this, &RuvSpanGroupManageDlg::setBntProc);
    RuvNumberEdit::limit(intervalEdit_, 0, kMaxIntervalSeconds);
    RuvNumberEdit::requireComplete(new RuvSetGate(setBtn_, {}, this), {intervalEdit_});
    connect(getBtn_, &QPushButton::clicked, this, &RuvSpanGroupManageDlg::getBntProc);
    connect(refreshBtn_, &QPushButton::clicked, this, &RuvSpanGroupManageDlg::refreshTreeBntProc);
    setMinimumSize(880, 680);
    // Comes after all the widgets exist, since it sets the texts of the labels and buttons made
    // above without one.
    retranslateUi();
}

RuvSpanGroupManageDlg::~RuvSpanGroupManageDlg() = default;

CRuvDevManager *RuvSpanGroupManageDlg::devManager() const { return RuvConsoleWindow::devManager(devManager_); }

RuvSpanGroupManageTreeWidgetItem *RuvSpanGroupManageDlg::nodeItem(int node) const
{
    return node >= 0 && node < kNodes ? nodeItems_[node] : nullptr;
}

RuvSpanGroupManageTreeWidgetItem *RuvSpanGroupManageDlg::boardItem(int node, int slot) const
{
    // The null test on nodeItem also keeps a node outside 0 to 7 from indexing boardItems_;
    // spanItem relies on boardItem in the same way for node and slot.
    return nodeItem(node) && slot >= 0 && slot < kBoardSlots ? boardItems_[node][slot] : nullptr;
}

RuvSpanGroupManageTreeWidgetItem *RuvSpanGroupManageDlg::spanItem(int node, int slot, int span) const
{
    return boardItem(node, slot) && span >= 0 && span < kSpans ? spanItems_[node][slot][span] : nullptr;
}

// Hides the non-virtual QWidget::show, so the tree is built and polling resumes only when the call
// is made through this class. closeEvent stops the timer but leaves interval_ alone, which is why
// a dialog shown again goes on with the interval set before.
int RuvSpanGroupManageDlg::show()
{
    hide();
    setWindowState(Qt::WindowNoState);
    move(100, 100);
    QDialog::show();
    updateAllSpanTree();
    getAllSpanStatinfoInfo();
    if (interval_ > 0)
        timer_->start(interval_ * 1000);
    return 0;
}

// Fills the slots from 0 to kTrunkBoards - 1 of one node. Each of them gets a board item, but an
// uninstalled board has no spans. Items are only stored here; parents and children are joined
// later in attachItems.
void RuvSpanGroupManageDlg::buildTrunkSlots(int node, RuvSpanStatusReader &reader)
{
    const NODE_BOARD_INFO boards = devManager()->nodeInfo->boardSnapshot(static_cast<unsigned char>(node));
    MY_RUVBOARD rec;
    rec.nodeNo = static_cast<uint8_t>(node);
    for (int j = 0; j < R::kTrunkBoards; ++j) {
        rec.brdNo = static_cast<uint8_t>(j);
        rec.spanNo = 0;
        // The record is reused from slot to slot, so each branch sets kind and state before
        // makeItem copies it.
        if (boards.tSlotType[j] == 255) {
            rec.kind = MY_RUVBOARD::KindBoard;
            rec.state = RuvSpanState::Unknown;
            boardItems_[node][j] =
                makeItem(rec, R::stateIcon(RuvSpanState::Unknown), R::uninstalledBoardText(j));
            continue;
        }
        // A span whose type cannot be read gets no item and leaves a null at its index. The array
        // index therefore stays the span number, while the position among the board's children may
        // be lower.
        for (int k = 0; k < kSpans; ++k) {
            uint8_t type = 0;
            if (!reader.readSpanType(j, k, &type))
                continue;
            const RuvSpanState::State state = reader.readTrunkSpan(j, k).state;
            rec.kind = MY_RUVBOARD::KindSpan;
            rec.spanNo = static_cast<uint8_t>(k);
            rec.state = static_cast<uint8_t>(state);
            spanItems_[node][j][k] = makeItem(rec, R::stateIcon(state), R::spanText(type, k));
        }
        // The span loop has left the last span's kind, number and state in the record, so all
        // three are set back for the board.
        rec.kind = MY_RUVBOARD::KindBoard;
        rec.spanNo = 0;
        rec.state = 0;
        boardItems_[node][j] = makeItem(rec, R::icon(":/images/trunk_brd_normal.bmp"), R::trunkBoardText(j));
    }
}

// Places the virtual boards of fibre f in slots 8 * f to 8 * f + 7: fibre 1 takes slots 8 to 15
// and fibre 2 takes 16 to 23.
void RuvSpanGroupManageDlg::buildVirtualSlots(int node, RuvSpanStatusReader &reader)
{
    const int fibers = reader.fiberCount();
    MY_RUVBOARD rec;
    rec.nodeNo = static_cast<uint8_t>(node);
    for (int f = 1; f <= fibers; ++f) {
        int path = 0;
        for (int b = 8 * f; b < 8 * f + 8; ++b) {
            const int number = R::virtualBoardNumber(b);
            // The record carries the board number, not the slot index b. updateSpanCallStatinfo
            // has to compare record.brdNo for this reason and cannot use the reported number as an
            // index.
            rec.brdNo = static_cast<uint8_t>(number);
            // The path runs on across the eight boards of a fibre and advances for a skipped span
            // too, so it equals (b - 8 * f) * 8 + m. Span 2 of slot 9 on fibre 1 is path 10.
            for (int m = 0; m < kSpans; ++m, ++path) {
                if (!R::hasLowPath(b, m))
                    continue;  // the fibre's last board has seven spans
                // The reader counts fibres from 0, the loop from 1.
                const RuvSpanState::State state = reader.readVirtualSpan(f - 1, path).state;
                rec.kind = MY_RUVBOARD::KindSpan;
                rec.spanNo = static_cast<uint8_t>(m);
                rec.state = static_cast<uint8_t>(state);
                spanItems_[node][b][m] = makeItem(rec, R::stateIcon(state), R::virtualSpanText(m));
            }
            rec.kind = MY_RUVBOARD::KindBoard;
            rec.spanNo = 0;
            rec.state = 0;
            boardItems_[node][b] =
                makeItem(rec, R::icon(":/images/RIO_BRD-4000.bmp"), R::virtualBoardText(number));
        }
    }
}

// Must run once after all nodes are built: until then no item has an owner, and those left out of
// the tree would leak.
void RuvSpanGroupManageDlg::attachItems()
{
    for (int n = 0; n < kNodes; ++n) {
        RuvSpanGroupManageTreeWidgetItem *node = nodeItems_[n];
        if (!node)
            continue;
        if (node->record.state == 255) {
            // Not shown: the tree never takes the node's items.
            for (int b = 0; b < kBoardSlots; ++b) {
                // None of these items has a parent or children yet, so each is deleted singly and
                // none twice. The nulls make nodeItem, boardItem and spanItem report them as
                // absent.
                for (auto *&span : spanItems_[n][b]) {
                    delete span;
                    span = nullptr;
                }
                delete boardItems_[n][b];
                boardItems_[n][b] = nullptr;
            }
            delete node;
            nodeItems_[n] = nullptr;
            continue;
        }
        // From here the tree owns the node and, through addChild, its boards and spans; the arrays
        // keep plain pointers that tree_->clear() invalidates.
        tree_->addTopLevelItem(node);
        for (int b = 0; b < kBoardSlots; ++b) {
            RuvSpanGroupManageTreeWidgetItem *board = boardItems_[n][b];
            if (!board)
                continue;
            node->addChild(board);
            for (RuvSpanGroupManageTreeWidgetItem *span : spanItems_[n][b])
                if (span)
                    board->addChild(span);
        }
    }
}

void RuvSpanGroupManageDlg::updateAllSpanTree()
{
    // Clearing deletes the items, so the arrays are nulled at once, ahead of the early return.
    // Without a device model the dialog is left with an empty tree and no dangling pointers.
    tree_->clear();
    std::fill_n(nodeItems_, kNodes, nullptr);
    std::fill_n(&boardItems_[0][0], kNodes * kBoardSlots, nullptr);
    std::fill_n(&spanItems_[0][0][0], kNodes * kBoardSlots * kSpans, nullptr);
    CRuvDevManager *manager = devManager();
    if (!manager || !manager->nodeInfo)
        return;
    // Declared ahead of the readers so that it outlives each one it is passed to.
    RuvRefreshPassGuard guard;
    for (int n = 0; n < kNodes; ++n) {
        const MODULE_INFO info = manager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(n));
        if (!info.exist)
            continue;
        MY_RUVBOARD rec;
        rec.nodeNo = static_cast<uint8_t>(n);
        // A state of 255 makes attachItems drop the node with everything built for it.
        rec.state = info.st;
        QIcon icon;
        // A type beyond the table keeps the default kind of MY_RUVBOARD and an empty icon, but the
        // node is still listed.
        if (info.type < std::size(kNodeLooks)) {
            rec.kind = kNodeLooks[info.type].kind;
            icon = R::icon(kNodeLooks[info.type].icon);
        }
        nodeItems_[n] = makeItem(rec, icon, tr("[%1]Node").arg(n));
        nodeItems_[n]->setSizeHint(0, QSize(100, 18));
        RuvSpanStatusReader reader(static_cast<unsigned char>(n), &guard);
        buildTrunkSlots(n, reader);
        buildVirtualSlots(n, reader);
    }
    attachItems();
}

void RuvSpanGroupManageDlg::refreshTreeBntProc() { updateAllSpanTree(); }

// Walks the device model and not the tree, so it does not depend on which nodes the tree shows. A
// skipped pass sends nothing, and that holds for the Get button as well as for the timer.
void RuvSpanGroupManageDlg::getAllSpanStatinfoInfo()
{
    CRuvDevManager *manager = devManager();
    if (!manager || !manager->nodeInfo)
        return;
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the MC is silent: the counts wait for it
    RUVDEV_STATINFO unused;  // an asynchronous request neither reads nor fills it
    std::memset(&unused, 0, sizeof unused);
    for (int n = 0; n < kNodes; ++n) {
        const auto node = static_cast<unsigned char>(n);
        if (!manager->nodeInfo->nodeSnapshot(node).exist)
            continue;
        const NODE_BOARD_INFO boards = manager->nodeInfo->boardSnapshot(node);
        // The board types are looked up in the first four rSlotType entries, and each matching
        // slot gets a request of its own.
        for (int j = 0; j < 4; ++j)
            if (boards.rSlotType[j] == kPriBoard || boards.rSlotType[j] == kSs7Board)
                OAM_com_getdevstatinfo(n, j, DEV_TYPE_SPANCALL, &unused, 0x8000, 0, log2FileFlag);
    }
}

void RuvSpanGroupManageDlg::getBntProc() { getAllSpanStatinfoInfo(); }

void RuvSpanGroupManageDlg::setBntProc()
{
    bool ok = false;
    const int typed = intervalEdit_->text().toInt(&ok);
    // Text that is not a number, or is too large for an int, gives 0 and so turns polling off; 5
    // gives a request every 5000 ms. The upper limit keeps interval_ * 1000 within an int, at most
    // 2147483000.
    interval_ = ok ? std::min(typed, kMaxIntervalSeconds) : 0;
    restartTimer();
}

void RuvSpanGroupManageDlg::restartTimer()
{
    // Stopping first matters for an interval of 0, where nothing below would end a timer already
    // running.
    timer_->stop();
    if (interval_ > 0)
        timer_->start(interval_ * 1000);
}

// Spreads one answer over the tree items and the table. Spans are matched by the numbers in their
// records, and an entry that matches no item is dropped.
void RuvSpanGroupManageDlg::updateSpanCallStatinfo(const RUVDEV_STATINFO *statinfo)
{
    if (!statinfo || statinfo->dt != DEV_TYPE_SPANCALL)
        return;
    const SPANCALL_PRIVATE_STATISTICS &calls = statinfo->Statistics.Private.SpanCall;
    // The record holds OAM_STAT_SPANCALL_MAX items whatever the count claims.
    const int count = std::min<int>(calls.nNum, OAM_STAT_SPANCALL_MAX);
    for (int i = 0; i < count; ++i) {
        const SPAN_CALL_STATISTICS &c = calls.Item[i];
        for (int n = 0; n < kNodes; ++n) {
            if (!nodeItems_[n] || nodeItems_[n]->record.nodeNo != c.nNodeNo)
                continue;
            // The search does not stop at a match, so every slot of the node with this board
            // number is looked at.
            for (int b = 0; b < kBoardSlots; ++b) {
                if (!boardItems_[n][b] || boardItems_[n][b]->record.brdNo != c.nBrdNo)
                    continue;
                for (RuvSpanGroupManageTreeWidgetItem *span : spanItems_[n][b]) {
                    if (!span || span->record.spanNo != c.nSpanNo)
                        continue;
                    // The counts stay in the tree item's record even when the table has no row for
                    // the span.
                    span->record.avail = c.nAvail;
                    span->record.callIn = c.nCallIn;
                    span->record.callOut = c.nCallOut;
                    table_->updateTableItem(span->record);
                }
            }
        }
    }
}

void RuvSpanGroupManageDlg::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    timer_->stop();
    // Emitted last, so no member is touched after a receiver has been given the dialog.
    emit destroyMyself(this);
}

void RuvSpanGroupManageDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvSpanGroupManageDlg::retranslateUi()
{
    setWindowTitle(tr("Watch All Span Occupied Rate..."));
    refreshBtn_->setText(tr("Refresh"));
    intervalLabel_->setText(tr("Refresh Interval: "));
    secLabel_->setText(tr("sec"));
    setBtn_->setText(tr("Set"));
    getBtn_->setText(tr("Get"));
}

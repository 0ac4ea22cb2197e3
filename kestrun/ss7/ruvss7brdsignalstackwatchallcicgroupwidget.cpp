/*
 * Joins two sides that share one table, info_: the window decides which boards are in it, and the
 * poll thread supplies their circuit states. Once a second updateCICGroupStatus() rebuilds the
 * board list, hands info_ to the thread with setRequest() and repaints. Passes come back through a
 * queued connection to takePass(), which merges counts and spans into info_ and repaints through
 * the same redraw(). The widgets and info_ are touched here on the window's thread alone, so
 * neither needs a lock in this code. The node must be set before show(), which starts the thread.
 */
#include "ruvss7brdsignalstackwatchallcicgroupwidget.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "configfile.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "spans/ruvspanstatusreader.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgrouptablewidget.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgrouptreewidget.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvrefreshpassguard.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvviewwidth.h"

namespace {

using TreeItem = RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem;

// Entries 0-7 of info_.boards are trunk boards, and there the entry index is the board number too.
// Virtual boards begin at entry 8 and get their numbers from boardNumberOf().
constexpr int kTrunkEntries = 8;
// The time-slot range: first slot 0-31, 1-32 slots.
constexpr int kFirstSlotLow = 0, kFirstSlotHigh = 31;
constexpr int kSlotCountLow = 1, kSlotCountHigh = 32;
// Virtual entries each fiber adds to the list: with one fiber entries 8-15 are listed, with two
// 8-23.
constexpr int kEntriesPerFiber = 8;

// Indexed like info_.counts, so a new count needs its text at the same position. The macro merely
// marks the text for translation; tr() looks it up in retranslateUi(), which lets a language
// change take effect.
const char *const kCountTexts[CIC_WATCH_INFO::kCounts] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Usable/Idle"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Local Block"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Remote Block"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "In Busy"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Out Busy"),
};

struct LegendEntry {
    const char *picture;
    const char *text;
};
// The pictures are loaded once in the constructor, while the texts are looked up again on each
// language change. The size 6 is repeated in the loops over the legend and in legendTexts_.
const LegendEntry kGroupLegend[6] = {
    {":/images/s_activeok_b1.bmp", QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Usable/Idle")},
    {":/images/hblock.bmp", QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Hardware Block")},
    {":/images/b_mblock.bmp", QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Maintenance Block")},
    {":/images/b_inbusy.bmp", QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "In Busy")},
    {":/images/b_outbusy.bmp", QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Out Busy")},
    {":/images/b_Null.bmp", QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Not Setup")},
};

// The order is shared with values[] in showPressedTableWidgetItemInfo(); both must change
// together, or numbers land beside the wrong label.
const char *const kCellTexts[4] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "RUV Node#"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Board#"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Span#"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Time Slot"),
};

// Row 0 heads the table. Rows 1-7 must keep the order of kBitRows, whose entry i is shown in row i
// + 1.
const char *const kStatusHeadings[RuvSS7BrdSignalStackWatchAllCICGroupWidget::kStatusRows] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "※"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "RHB"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "LHB"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "RMB"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "LMB"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "CALL"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "TRAN"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "LU"),
};

// A state bit of rows 1-4, 6 and 7 of the status table with its two texts.
struct BitRow {
    // Tested against the state byte in describeState(); unused in the call row, which is a two-bit
    // field and not a single flag.
    unsigned char bit;
    // Null marks the call row, whose text is then taken from kCallTexts.
    const char *set;
    const char *clear;
};
// One entry for each status row from 1 to 7, in row order: entry 0 fills row 1 (RHB), the null
// entry 4 fills row 5 (CALL), entry 6 fills row 7 (LU).
const BitRow kBitRows[] = {
    {kCicRhb, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Remote Hardware Blocked"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Remote Hardware Unblocked")},
    {kCicLhb, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Local Hardware Blocked"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Local Hardware Unblocked")},
    {kCicRmb, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Remote Maintenance Blocked"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Remote Maintenance Unblocked")},
    {kCicLmb, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Local Maintenance Blocked"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Local Maintenance Unblocked")},
    {0, nullptr, nullptr},  // the call row
    {kCicTransient, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Transient Existed"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Transient Not Existed")},
    {kCicNotSetUp,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Locally UnequippedCIC Not Configged"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Circuit Locally UnequippedCIC Configged")},
};

// Call bits 0, 4, 8; 12 has no meaning and no text.
const char *const kCallTexts[4] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Call Processing Idle"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Call Processing Incoming Busy"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackWatchAllCICGroupWidget", "Call Processing Outgoing Busy"),
    "",
};

QLineEdit *readOnlyEdit(QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setReadOnly(true);
    return edit;
}

}  // namespace

// The thread is made without a parent, so Qt does not delete it along with the window's children;
// the destructor sees to that. It is not started here but on the first show().
RuvSS7BrdSignalStackWatchAllCICGroupWidget::RuvSS7BrdSignalStackWatchAllCICGroupWidget(QWidget *parent)
    : RuvDialog(parent), timer_(new QTimer(this)), thread_(new RuvCicGroupPollThread)
{
    RuvConsoleWindow::adopt(this, parent);
    setMinimumSize(920, 550);

    showAll_ = new QCheckBox(this);
    showAll_->setMinimumWidth(190);
    tree_ = new RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget(this);
    tree_->setMinimumSize(190, 400);
    auto *left = new QVBoxLayout;
    left->addWidget(showAll_);
    left->addWidget(tree_);

    auto *right = new QWidget(this);
    auto *rightLayout = new QVBoxLayout(right);
    // At least 620 wide, and wider when its tables need it: a least width
    // set on the pane itself would squeeze them.
    rightLayout->addStrut(620);

    stateBox_ = new QGroupBox(right);
    auto *counts = new QHBoxLayout(stateBox_);
    for (int c = 0; c < CIC_WATCH_INFO::kCounts; ++c) {
        countLabels_[c] = new QLabel(stateBox_);
        // Counts the poll made: shown, never typed.
        countEdits_[c] = readOnlyEdit(stateBox_);
        counts->addWidget(countLabels_[c]);
        counts->addWidget(countEdits_[c]);
    }
    rightLayout->addWidget(stateBox_);

    grid_ = new RuvSS7BrdSignalStackWatchAllCICGroupTableWidget(right);
    grid_->setMinimumHeight(200);
    rightLayout->addWidget(grid_);

    auto *legend = new QGroupBox(right);
    auto *legendLayout = new QHBoxLayout(legend);
    for (int i = 0; i < 6; ++i) {
        if (i > 0)
            legendLayout->addStretch();
        auto *picture = new QLabel(legend);
        picture->setPixmap(RuvPixmap::whiteMasked(QString::fromLatin1(kGroupLegend[i].picture)));
        legendTexts_[i] = new QLabel(legend);
        legendLayout->addWidget(picture);
        legendLayout->addWidget(legendTexts_[i]);
    }
    rightLayout->addWidget(legend);

    auto *cellBox = new QGroupBox(right);
    cellBox->setMaximumWidth(300);
    auto *cellLayout = new QVBoxLayout(cellBox);
    auto *cellGrid = new QGridLayout;
    for (int f = 0; f < 4; ++f) {
        cellLabels_[f] = new QLabel(cellBox);
        cellLabels_[f]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        cellEdits_[f] = readOnlyEdit(cellBox);
        // Two fields to a row, each a label and an edit: field 3 (Time Slot) goes to row 1, label
        // in column 2, edit in column 3.
        cellGrid->addWidget(cellLabels_[f], f / 2, (f % 2) * 2);
        cellGrid->addWidget(cellEdits_[f], f / 2, (f % 2) * 2 + 1);
    }
    cellLayout->addLayout(cellGrid);
    auto *range = new QHBoxLayout;
    timeSlotLabel_ = new QLabel(cellBox);
    timeSlotEdit_ = new QLineEdit(cellBox);
    tsNumLabel_ = new QLabel(cellBox);
    tsNumEdit_ = new QLineEdit(cellBox);
    setButton_ = new QPushButton(cellBox);
    range->addWidget(timeSlotLabel_);
    range->addWidget(timeSlotEdit_);
    range->addWidget(tsNumLabel_);
    range->addWidget(tsNumEdit_);
    range->addWidget(setButton_);
    cellLayout->addLayout(range);

    statusTable_ = new QTableWidget(kStatusRows, 2, right);
    // What a circuit's state bits mean: read, never typed.
    statusTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    statusTable_->horizontalHeader()->hide();
    statusTable_->verticalHeader()->hide();
    statusTable_->setColumnWidth(0, 60);
    statusTable_->setColumnWidth(1, 330);
    // Rows 1-7 get an item in column 1 because showState() and the clearing loop use item(r, 1)
    // without a null check. Row 0 holds the heading panel there instead of an item.
    for (int r = 0; r < kStatusRows; ++r) {
        statusTable_->setRowHeight(r, 20);
        // Most headings are bit names either language keeps; "CALL" translates.
        statusHeadings_[r] = new RuvSquarePanelForDisplayText(statusTable_);
        statusHeadings_[r]->setMinimumWidth(60);
        statusTable_->setCellWidget(r, 0, statusHeadings_[r]);
        if (r > 0)
            statusTable_->setItem(r, 1, new QTableWidgetItem);
    }
    statusHeading_ = new RuvSquarePanelForDisplayText(statusTable_);
    statusHeading_->setMinimumWidth(330);
    statusTable_->setCellWidget(0, 1, statusHeading_);
    RuvViewWidth::holdColumns(statusTable_);
    auto *below = new QHBoxLayout;
    below->addWidget(cellBox);
    below->addWidget(statusTable_);
    rightLayout->addLayout(below);

    auto *mainLayout = new QHBoxLayout(this);
    mainLayout->addLayout(left);
    mainLayout->addWidget(right);

    // The range the poll asks for; the file keeps what "Set" stored.
    int timeSlot = 1, tsNum = 31;
    // The variables hold the default range, 1 and 31, before the file is read.
    readCicConfig(&timeSlot, &tsNum);
    // One bad value discards both: a stored 5 and 40 gives 1 and 31, not 5 and 31, so a half-valid
    // pair never reaches the poll.
    if (timeSlot < kFirstSlotLow || timeSlot > kFirstSlotHigh || tsNum < kSlotCountLow || tsNum > kSlotCountHigh) {
        timeSlot = 1;
        tsNum = 31;
    }
    // Stored before any request is made, since the range travels to the thread inside info_.
    info_.timeSlot = timeSlot;
    info_.tsNum = tsNum;
    // The range the poll asks for: whole numbers of it only, Set waits.
    RuvNumberEdit::limit(timeSlotEdit_, kFirstSlotLow, kFirstSlotHigh);
    RuvNumberEdit::limit(tsNumEdit_, kSlotCountLow, kSlotCountHigh);
    RuvNumberEdit::requireComplete(new RuvSetGate(setButton_, {}, this), {timeSlotEdit_, tsNumEdit_});
    timeSlotEdit_->setText(QString::number(timeSlot));
    tsNumEdit_->setText(QString::number(tsNum));

    connect(timer_, &QTimer::timeout, this, &RuvSS7BrdSignalStackWatchAllCICGroupWidget::updateCICGroupStatus);
    connect(tree_, &RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget::currentPressedTreeWidgetItem, this,
            &RuvSS7BrdSignalStackWatchAllCICGroupWidget::currentPressedTreeWidgetItemProc);
    connect(grid_, &RuvSS7BrdSignalStackWatchAllCICGroupTableWidget::currentPressedTableWidget, this,
            &RuvSS7BrdSignalStackWatchAllCICGroupWidget::showPressedTableWidgetItemInfo);
    connect(setButton_, &QPushButton::clicked, this, &RuvSS7BrdSignalStackWatchAllCICGroupWidget::setBtnProc);
    // Passes arrive from the thread: queued, so the table is only ever
    // written here; the connection ends with this window.
    connect(thread_, &RuvCicGroupPollThread::polled, this, &RuvSS7BrdSignalStackWatchAllCICGroupWidget::takePass, Qt::QueuedConnection);
    // Must come last: it writes to labels, panels and the button, all of which have to exist by
    // then.
    retranslateUi();
}

RuvSS7BrdSignalStackWatchAllCICGroupWidget::~RuvSS7BrdSignalStackWatchAllCICGroupWidget()
{
    // Timer and connection go first, so that neither a refresh nor a new pass is aimed at the
    // window while it waits for the thread to stop.
    timer_->stop();
    disconnect(thread_, nullptr, this, nullptr);
    // A thread still inside a call after the bound deletes itself later.
    if (thread_->stopAndRelease())
        delete thread_;
}

// Runs at the end of the constructor and on each language change, so it may set texts but must not
// create widgets. The board items are not handled here; the tree has a changeEvent() of its own.
void RuvSS7BrdSignalStackWatchAllCICGroupWidget::retranslateUi()
{
    setWindowTitle(tr("Watch All CIC Group"));
    showAll_->setText(tr("Show All Span"));
    stateBox_->setTitle(tr("State Information"));
    for (int c = 0; c < CIC_WATCH_INFO::kCounts; ++c)
        countLabels_[c]->setText(tr(kCountTexts[c]));
    for (int i = 0; i < 6; ++i)
        legendTexts_[i]->setText(tr(kGroupLegend[i].text));
    for (int f = 0; f < 4; ++f)
        cellLabels_[f]->setText(tr(kCellTexts[f]));
    timeSlotLabel_->setText(tr("Time Slot:"));
    tsNumLabel_->setText(tr("Ts Num:"));
    setButton_->setText(tr("Set"));
    statusHeading_->setText(tr("Status Description"));
    for (int r = 0; r < kStatusRows; ++r)
        statusHeadings_[r]->setText(tr(kStatusHeadings[r]));
    // The circuit shown keeps its description, now in the new language.
    if (shownState_)
        showState(*shownState_);
}

void RuvSS7BrdSignalStackWatchAllCICGroupWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

CRuvDevManager *RuvSS7BrdSignalStackWatchAllCICGroupWidget::devManager() const { return RuvConsoleWindow::devManager(devManager_); }

// Row 0 gives an empty string, as its second column holds a panel and no item.
QString RuvSS7BrdSignalStackWatchAllCICGroupWidget::statusText(int row) const
{
    const QTableWidgetItem *item = statusTable_->item(row, 1);
    return item ? item->text() : QString();
}

// Items of another type would be passed over by the cast, not returned as null.
QVector<TreeItem *> RuvSS7BrdSignalStackWatchAllCICGroupWidget::listedBoards() const
{
    QVector<TreeItem *> out;
    for (int i = 0; i < tree_->topLevelItemCount(); ++i)
        if (auto *item = dynamic_cast<TreeItem *>(tree_->topLevelItem(i)))
            out.append(item);
    return out;
}

// ---- Showing, hiding --------------------------------------------------------------

void RuvSS7BrdSignalStackWatchAllCICGroupWidget::show()
{
    // This is where the node enters the request, so updateCurrentRuvNodeNo() has to be called
    // before show().
    info_.node = node_;
    updateCICGroupStatus();
    // Needed although updateCICGroupStatus() also sends a request: when its pass is skipped it
    // returns before doing so, and the thread would start without this node and range.
    thread_->setRequest(info_);
    timer_->start(kRefreshMs);
    // If the window was already visible, this runs hideEvent(), which pauses the thread and stops
    // the timer just started. The showEvent() that follows from QDialog::show() undoes both.
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 120);
    // Qualified on purpose: a plain show() would call this method again without end.
    QDialog::show();
    // The thread outlives hiding, where it is paused and not ended, so a later show() finds it
    // running. On the first one the request is in place before the thread starts.
    if (!thread_->isRunning())
        thread_->startMyself();
}

// Also reached when a minimised window is restored, which does not go through show(); that is why
// the thread and the timer are resumed here. A timer that show() has just started is left to run
// on.
void RuvSS7BrdSignalStackWatchAllCICGroupWidget::showEvent(QShowEvent *event)
{
    RuvDialog::showEvent(event);
    thread_->setPaused(false);
    if (!timer_->isActive())
        timer_->start(kRefreshMs);
}

void RuvSS7BrdSignalStackWatchAllCICGroupWidget::hideEvent(QHideEvent *event)
{
    // Hidden (closed, minimised): no pass and no redraw asks the MC.
    thread_->setPaused(true);
    timer_->stop();
    RuvDialog::hideEvent(event);
}

// QDialog's handler hides a visible dialog, so hideEvent() has as a rule paused the thread by the
// time the timer is stopped here. Stopping a stopped timer does nothing.
void RuvSS7BrdSignalStackWatchAllCICGroupWidget::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    timer_->stop();
}

// ---- Boards -----------------------------------------------------------------------

TreeItem *RuvSS7BrdSignalStackWatchAllCICGroupWidget::findOrCreateTreeItem(int entry, bool isVirtual)
{
    // A reference into info_, so the item made below stays in the entry and is found again at the
    // next refresh. A copy would lead to a new item every second.
    CIC_WATCH_BOARD &board = info_.boards[entry];
    if (!board.treeItem) {
        board.treeItem = new TreeItem;
        board.treeItem->brdNo = static_cast<unsigned char>(CIC_WATCH_INFO::boardNumberOf(entry));
        board.treeItem->isVirtual = isVirtual;
    }
    // Set on each call, not just at creation: items are reused when the window is shown for
    // another node, while their board number and kind stay as they were made.
    board.treeItem->node = node_;
    tree_->list(board.treeItem);
    return board.treeItem;
}

// Marks which entries are to be polled, makes sure each has its tree item, and sends the result to
// the thread. It never removes an item, so a pointer such as currentBoard_ is not left dangling by
// a board that disappears.
void RuvSS7BrdSignalStackWatchAllCICGroupWidget::updateTrunBrdStatus()
{
    NODE_BOARD_INFO table{};
    CRuvDevManager *manager = devManager();
    // No device model, no node data or a node that does not exist all count as unknown, and then
    // the eight trunk entries are freed.
    const bool known = manager && manager->nodeInfo && manager->nodeInfo->nodeSnapshot(node_).exist;
    if (known)
        table = manager->nodeInfo->boardSnapshot(node_);
    for (int i = 0; i < kTrunkEntries; ++i) {
        // The test on known comes first, but table is zeroed as well, so it is never read
        // uninitialised.
        if (!known || table.tSlotType[i] == 255) {
            // Its item stays listed; its entry is no longer polled.
            info_.boards[i].brdNo = CIC_WATCH_BOARD::kFree;
            continue;
        }
        info_.boards[i].brdNo = static_cast<unsigned char>(i);
        findOrCreateTreeItem(i, false);
    }
    // With the box ticked every listed entry up to kListedEntries is taken, whatever fibers the
    // node has.
    int limit = CIC_WATCH_INFO::kListedEntries;
    if (!showAll_->isChecked()) {
        RuvRefreshPassGuard guard;
        const int fibers = RuvSpanStatusReader(node_, &guard).fiberCount();  // two at most
        // One fiber gives 8 + 8 = 16, two give 24. Without a fiber, or with a negative count, the
        // limit is 0 and the loop below, which starts at 8, does not run.
        limit = fibers > 0 ? kTrunkEntries + kEntriesPerFiber * fibers : 0;
    }
    // Virtual boards once listed stay listed and polled.
    for (int k = kTrunkEntries; k < limit; ++k) {
        info_.boards[k].brdNo = static_cast<unsigned char>(CIC_WATCH_INFO::boardNumberOf(k));
        findOrCreateTreeItem(k, true);
    }
    // Sent on every refresh, so boards that were added or freed reach the thread without any
    // separate notice.
    thread_->setRequest(info_);
}

// The timer's slot, also called by show(). A skipped pass changes nothing on the screen; the next
// tick tries again, and takePass() can still redraw in between.
void RuvSS7BrdSignalStackWatchAllCICGroupWidget::updateCICGroupStatus()
{
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;
    updateTrunBrdStatus();
    redraw();
}

void RuvSS7BrdSignalStackWatchAllCICGroupWidget::redraw()
{
    // With no board chosen yet, the first entry that has an item is taken, so a trunk board comes
    // before a virtual one. With no item at all, grid and counts are left as they are.
    if (!currentBoard_) {
        for (const CIC_WATCH_BOARD &board : info_.boards)
            if (board.treeItem) {
                currentBoard_ = board.treeItem;
                break;
            }
        if (!currentBoard_)
            return;
    }
    // Goes through the slot for a press on the tree, so that a refresh and a change of board fill
    // the grid in the same way.
    currentPressedTreeWidgetItemProc(currentBoard_);
    showCounts();
}

void RuvSS7BrdSignalStackWatchAllCICGroupWidget::showCounts()
{
    for (int c = 0; c < CIC_WATCH_INFO::kCounts; ++c)
        countEdits_[c]->setText(QString::number(info_.counts[c]));
}

// Order matters: the errors are compared with those still in info_ from the pass before, and only
// then are the new spans copied over them. Copying first would make both sides equal and no
// failure would be told.
void RuvSS7BrdSignalStackWatchAllCICGroupWidget::takePass(const CIC_WATCH_INFO &result)
{
    // A span whose states could not be read is told once, when it begins
    // to fail (or fails for another reason); the passes go on asking it.
    QStringList failures;
    for (int k = 0; k < CIC_WATCH_INFO::kEntries; ++k) {
        const CIC_WATCH_BOARD &board = result.boards[k];
        for (int s = 0; s < RuvSS7BrdSignalStackWatchAllCICGroupTableWidget::kSpans; ++s) {
            const int error = board.spans[s].readError;
            // For example, errors 0, 5, 5, 7, 0, 5 in successive passes are told at the first 5,
            // at the 7 and at the last 5. A freed board is left out, as its number is no longer
            // valid for the message.
            if (error != 0 && error != info_.boards[k].spans[s].readError && board.brdNo != CIC_WATCH_BOARD::kFree)
                failures << tr("Error: the circuit states of span(%1.%2.%3) could not be read [%4]!")
                                .arg(QString::number(result.node), QString::number(board.brdNo), QString::number(s),
                                     errorText(error));
        }
    }
    // Counts and spans are merged one by one instead of assigning the whole result. Board numbers,
    // tree items and the range belong to the window and may have changed since the pass was
    // requested.
    std::copy(std::begin(result.counts), std::end(result.counts), std::begin(info_.counts));
    for (int k = 0; k < CIC_WATCH_INFO::kEntries; ++k)
        std::copy(std::begin(result.boards[k].spans), std::end(result.boards[k].spans),
                  std::begin(info_.boards[k].spans));
    redraw();
    // All failures of a pass go out as one text, one line each.
    if (!failures.isEmpty())
        logFailureText(failures.join(QLatin1Char('\n')));
}

// Serves a press on the tree and every redraw. It remembers the board, then rewrites all cells of
// the grid from info_, so nothing of the board shown before remains.
void RuvSS7BrdSignalStackWatchAllCICGroupWidget::currentPressedTreeWidgetItemProc(TreeItem *item)
{
    if (!item)
        return;
    currentBoard_ = item;
    // A negative entry means that the board number has no place in the table; span is then null
    // and each cell is drawn as unread.
    const int entry = CIC_WATCH_INFO::entryOf(item->brdNo);
    for (int s = 0; s < RuvSS7BrdSignalStackWatchAllCICGroupTableWidget::kSpans; ++s) {
        grid_->rowHeading(s)->setText(QStringLiteral("%1-%2").arg(int(item->brdNo)).arg(s));
        const CIC_WATCH_SPAN *span = entry >= 0 ? &info_.boards[entry].spans[s] : nullptr;
        for (int t = 0; t < RuvSS7BrdSignalStackWatchAllCICGroupTableWidget::kSlots; ++t) {
            RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem *cell = grid_->cell(s, t);
            // Node and board are stored in the cell because a click on the grid reads them from
            // there and does not ask the tree. Span and time slot are not touched here.
            cell->info.node = item->node;
            cell->info.brdNo = item->brdNo;
            // A span not read shows no state at all, not even "not set up".
            cell->info.read = span && span->read();
            // State and picture are both reset, since the cell may still hold those of another
            // board or an earlier pass.
            if (!cell->info.read) {
                cell->info.state = 0;
                grid_->setPicture(cell, QString());
                continue;
            }
            // The two bytes are the local and the remote view of the same circuit. State and
            // picture are derived from the same inputs, remoteFailed included, so that the click
            // text and the picture agree.
            const unsigned char l = span->local[t];
            const unsigned char r = span->remote[t];
            const bool remoteFailed = span->remoteFailed;
            cell->info.state = cicCellState(l, r, remoteFailed);
            grid_->setPicture(cell, cicCellPicture(l, r, remoteFailed));
        }
    }
}

// ---- A clicked circuit -----------------------------------------------------------------

QStringList RuvSS7BrdSignalStackWatchAllCICGroupWidget::describeState(unsigned char state)
{
    // Each table entry appends exactly one text, even an empty one. The list therefore has seven
    // entries and showState() can place them by position.
    QStringList rows;
    for (const BitRow &row : kBitRows) {
        // The call bits shifted right by two give the index: 4 becomes 1 (incoming busy), 8
        // becomes 2 (outgoing busy), 12 becomes 3, whose empty text bypasses tr().
        if (!row.set)
            rows << (kCallTexts[(state & kCicCallMask) >> 2][0] ? tr(kCallTexts[(state & kCicCallMask) >> 2])
                                                                 : QString());
        else
            rows << tr((state & row.bit) ? row.set : row.clear);
    }
    return rows;
}

// Shows the circuit as it was when clicked: redraw() updates the grid and the counts, but not
// these fields or the status table.
void RuvSS7BrdSignalStackWatchAllCICGroupWidget::showPressedTableWidgetItemInfo(RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem *item)
{
    if (!item)
        return;
    const CIC_CELL_INFO &c = item->info;
    const int values[4] = {c.node, c.brdNo, c.span, c.timeSlot};
    for (int f = 0; f < 4; ++f)
        cellEdits_[f]->setText(QString::number(values[f]));
    if (c.read) {
        showState(c.state);
        return;
    }
    // Nothing read of the circuit: no state is spelled out.
    shownState_.reset();
    // Starts at 1 because row 0 has no item in this column. With shownState_ reset as well, a
    // language change does not bring the old texts back.
    for (int r = 1; r < kStatusRows; ++r)
        statusTable_->item(r, 1)->setText(QString());
}

void RuvSS7BrdSignalStackWatchAllCICGroupWidget::showState(unsigned char state)
{
    // Kept as the raw byte and not as text, so that retranslateUi() can spell it out again in
    // another language.
    shownState_ = state;
    const QStringList rows = describeState(state);
    for (int r = 0; r < rows.size(); ++r)
        statusTable_->item(r + 1, 1)->setText(rows.at(r));
}

// ---- The range ----------------------------------------------------------------------------

void RuvSS7BrdSignalStackWatchAllCICGroupWidget::setBtnProc()
{
    // Set is shut unless both are whole numbers of their ranges.
    const std::optional<qint64> timeSlot = RuvNumberEdit::value(timeSlotEdit_);
    const std::optional<qint64> tsNum = RuvNumberEdit::value(tsNumEdit_);
    // Guards a direct call of this public slot, which does not pass through the button and its
    // gate.
    if (!timeSlot || !tsNum)
        return;
    info_.timeSlot = static_cast<int32_t>(*timeSlot);
    info_.tsNum = static_cast<int32_t>(*tsNum);
    // The new range is handed over before relearn() is called, so the thread does not have to
    // start over with the old one.
    thread_->setRequest(info_);
    thread_->relearn();
    // The range is already in force by now; a failed save is reported but does not take it back.
    if (writeCicConfig(info_.timeSlot, info_.tsNum) != 0)
        logFailureText(tr("Error: failed to save the time slot range into %1!").arg(configFilePath));
}

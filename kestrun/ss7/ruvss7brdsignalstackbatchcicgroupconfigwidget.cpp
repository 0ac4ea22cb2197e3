/*
 * Builds the dialog that lists trunk spans with the CIC group configured on each, and writes
 * changes to the current SS7 stack. A refresh collects the boards in trunks_, lays the page's
 * groups and then those of other SS7 boards on their spans, and turns the result into rows_ and
 * table rows in step. The table widget edits the cells and marks the rows; the save walks rows_
 * and decides from configured, marked and the cell texts what to delete or set. The page arrives
 * first and clears the stack id, so a save does nothing until currentStackIdProc has named a stack
 * of that page.
 */
#include "ruvss7brdsignalstackbatchcicgroupconfigwidget.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHash>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include <telvord.h>

#include "ruv.h"
#include "ruvdevmanager.h"
#include "signallingboards.h"
#include "ss7/ruvcicwatchinfo.h"
#include "ss7/ruvss7brdsignalstackbatchcicgroupconfigtablewidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvlineeditdelegate.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvviewwidth.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

using Table = RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget;
using Row = BATCH_CIC_ROW_INFO;

// Node numbers run from 0 to kNodes - 1 in both the refresh and the search of the other boards.
constexpr int kNodes = 8;
constexpr int kTrunkSlots = 8;
// Board entries are counted through: 0-7 are the trunk slots, 8-23 the fibre boards. This must
// stay kMaxFibers times 8, because the Show All loop uses this count and the loop over fitted
// fibres uses the other.
constexpr int kVirtualEntries = 16;  // two fibres of 8 boards
constexpr int kMaxFibers = 2;
constexpr unsigned char kSs7BoardType = 4;
constexpr unsigned char kFiberTrunkType = 7;
constexpr int kMaxStackModules = OAM_SS7_MODULE_MAX;
// Bounds both time-slot fields and, in the save, their sum.
constexpr int kBatchTimeSlots = 32;

// The context string has to equal the class name, or tr() in retranslateUi finds no translation
// for these lines. The text itself is the lookup key, so changing a line here also detaches its
// existing translations.
const char *const kLegend[] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "CID: CIC Group ID"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "SID: Stack ID"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "N:   RUV Node#"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "B:   TrunkBoard#"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "S:   Span#"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "BC:  Base CIC"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "DPC: DPC"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "UP:  User Part Type"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "TC:  Circuit Control Type"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "CR:  Continiuity Check"),
};

// The first line quotes the start values the constructor puts in the two time-slot fields; change
// them together.
const char *const kNote[] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "Default: 1 and 31"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackBatchCICGroupConfigWidget", "Some sites need 0 and 32"),
};

QString number(int v) { return QString::number(v); }

// The last span of each fibre (its 64th path) does not exist.
bool hasSpan(unsigned char board, int span)
{
    // Spans 0-6 exist on every board; span 7 is missing only on boards 15 and 26. So board 14 gets
    // eight rows and board 15 gets seven.
    return span < 7 || (board != 15 && board != 26);
}

}  // namespace

RuvSS7BrdSignalStackBatchCICGroupConfigWidget::RuvSS7BrdSignalStackBatchCICGroupConfigWidget(QWidget *parent)
    : RuvDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      progressTimer_(new QTimer(this)),
      refreshTimer_(new QTimer(this))
{
    setSizeGripEnabled(true);
    // Equal minimum and maximum sizes fix the window at 755 by 500.
    setMinimumSize(755, 500);
    setMaximumSize(755, 500);

    table_ = new Table(this);
    // Every column whole; only the rows scroll.
    RuvViewWidth::holdColumns(table_);
    // Cells edited in place take only what their field can carry.
    const struct {
        // The upper bounds also protect the narrowing casts of the save: 65535 fits the uint16_t
        // of the group id and base CIC, and the small ones fit a uint8_t.
        int column;
        qint64 high;
    } ranges[] = {{Row::kCid, 65535}, {Row::kSid, 255},      {Row::kBaseCic, 65535},
                  {Row::kUserPart, 1}, {Row::kTypeControl, 4}, {Row::kContCheck, 1}};
    for (const auto &r : ranges) {
        // The bound is captured by value because the delegate calls this when a cell opens, long
        // after the loop variable is gone.
        const auto number = [high = r.high](QLineEdit *e) { RuvNumberEdit::limit(e, 0, high); };
        table_->setItemDelegateForColumn(r.column, new RuvLineEditDelegate(number, table_));
    }
    // A point code's fields follow the format of the stack shown when the cell opens.
    for (int f = 0; f < 3; ++f) {
        // Runs at each opening of a cell, so it asks for the current stack then instead of keeping
        // one from construction time. With no stack chosen the length passed is -1.
        const auto field = [this, f](QLineEdit *e) {
            const SS7_STACK_INFO *stack = currentStack();
            RuvNumberEdit::limit(e, 0, RuvNumberEdit::pointCodeFieldHigh(stack ? stack->dpcLen : -1, f));
        };
        table_->setItemDelegateForColumn(Row::kDpc1 + f, new RuvLineEditDelegate(field, table_));
    }
    auto *box = new QGroupBox(this);
    auto *boxLayout = new QVBoxLayout(box);
    legend_ = new QLabel(box);
    boxLayout->addWidget(legend_);
    boxLayout->addStretch();
    showAll_ = new QCheckBox(box);
    boxLayout->addWidget(showAll_);
    // A span's time slots: the first 0-31, 1-32 of them.
    const auto rangeRow = [&](QLabel *&label, QLineEdit *&edit, const char *value, int low, int high) {
        // The label and edit parameters are references to the member pointers, so one call both
        // creates the widgets and fills the members used later by retranslateUi and the save.
        auto *row = new QHBoxLayout;
        label = new QLabel(box);
        edit = new QLineEdit(QString::fromLatin1(value), box);
        edit->setMaximumWidth(40);
        RuvNumberEdit::limit(edit, low, high);
        row->addWidget(label);
        row->addWidget(edit);
        row->addStretch();
        boxLayout->addLayout(row);
    };
    // Each field is limited on its own here: 0-31 for the start and 1-32 for the number. A pair
    // such as 1 and 32 still passes both limits, which is why the save checks the sum.
    rangeRow(startLabel_, startEdit_, "1", 0, kBatchTimeSlots - 1);
    rangeRow(numberLabel_, numberEdit_, "31", 1, kBatchTimeSlots);
    note_ = new QLabel(box);
    auto *noteRow = new QHBoxLayout;
    noteRow->addWidget(note_);
    boxLayout->addLayout(noteRow);
    boxLayout->addStretch();

    auto *top = new QHBoxLayout;
    top->addWidget(table_);
    top->addWidget(box);
    save_ = new QPushButton(this);
    progress_ = new QProgressBar(this);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(save_);
    bottom->addWidget(progress_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(bottom);

    progressTimer_->setInterval(1000);
    // Single shot, so one opening of the page leads to one refresh; starting it again while it
    // runs only restarts the wait.
    refreshTimer_->setSingleShot(true);
    // The save sends the two time-slot values with every new group: it waits for whole ones.
    saveGate_ = new RuvSetGate(save_, {}, this);
    RuvNumberEdit::requireComplete(saveGate_, {startEdit_, numberEdit_});
    // A cell opened in place is saved as it shows: the save waits for a whole number in it.
    saveGate_->addTable(table_);
    connect(this, &RuvSS7BrdSignalStackBatchCICGroupConfigWidget::propagateStackConfigWidget, table_, &Table::stackConfigureWidgetProc);
    connect(save_, &QPushButton::clicked, this, &RuvSS7BrdSignalStackBatchCICGroupConfigWidget::saveSettingBntProc);
    connect(showAll_, &QCheckBox::stateChanged, this, &RuvSS7BrdSignalStackBatchCICGroupConfigWidget::showAllSpanStateChangedSlots);
    connect(progressTimer_, &QTimer::timeout, this, &RuvSS7BrdSignalStackBatchCICGroupConfigWidget::progressBarProc);
    connect(refreshTimer_, &QTimer::timeout, this, &RuvSS7BrdSignalStackBatchCICGroupConfigWidget::myTimerOutProc);
    // Has to come after all labels and buttons are created, since it writes to each of them
    // without a null check.
    retranslateUi();
}

RuvSS7BrdSignalStackBatchCICGroupConfigWidget::~RuvSS7BrdSignalStackBatchCICGroupConfigWidget() { progressTimer_->stop(); }

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::retranslateUi()
{
    setWindowTitle(tr("Batch Circuit Group Config"));
    QString legend;
    for (const char *line : kLegend)
        legend += tr(line) + QLatin1Char('\n');
    legend_->setText(legend);
    showAll_->setText(tr("Show All Span"));
    save_->setText(tr("Save Setting"));
    startLabel_->setText(tr("Start Timeslot:"));
    numberLabel_->setText(tr("Timeslot Number:"));
    note_->setText(tr(kNote[0]) + QLatin1Char('\n') + tr(kNote[1]));
}

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::changeEvent(QEvent *event)
{
    // Texts are set only in retranslateUi, so a language switch at run time needs nothing but this
    // call.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

CRuvDevManager *RuvSS7BrdSignalStackBatchCICGroupConfigWidget::devManager() const { return RuvConsoleWindow::devManager(devManager_); }

SS7_STACK_INFO *RuvSS7BrdSignalStackBatchCICGroupConfigWidget::currentStack() const
{
    // The stack is looked up by id on every call instead of being kept as a pointer, so a caller
    // gets null when the page no longer holds that id. The id is set only while page_ is set, so
    // page_ is not null here.
    return currentStackId_ ? Table::findStack(page_, *currentStackId_) : nullptr;
}

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::currentStackIdProc(int id)
{
    // An id the page does not hold leaves the stack as it was.
    if (page_ && Table::findStack(page_, id))
        currentStackId_ = id;
}

// Takes over a newly opened page. The table widget is told at once, while the slow board reads
// wait for refreshTimer_, so this returns quickly. A null page changes nothing.
void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::updateBatchCICGroupConfigTableWidget(const RuvSS7BrdSignalStackCfgTabPage *context)
{
    if (!context)
        return;
    page_ = context;
    // A new opening: the stack is the one the tree names next, never one of
    // an earlier load of the page.
    currentStackId_.reset();
    emit propagateStackConfigWidget(context);
    refreshTimer_->start(50);
}

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::myTimerOutProc()
{
    refreshTimer_->stop();
    updateBatchCICGroupConfigTableWidget();
}

// Switching the box runs a full refresh, which rebuilds the rows from the boards and the page:
// entries and marks not yet saved are dropped.
void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::showAllSpanStateChangedSlots(int) { updateBatchCICGroupConfigTableWidget(); }

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::progressBarProc()
{
    // One tick a second adds 20, so the bar is full after five ticks; the value counts on past 100
    // until the save stops the timer. The save resets the counter before it starts the timer.
    progressValue_ += 20;
    progress_->setValue(progressValue_);  // the bar ignores values past its end
}

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::setProgress(int value) { progress_->setValue(value); }

// ---- Refresh ------------------------------------------------------------------------------

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::addTrunkBoards(int n)
{
    // Appends one board with its eight spans numbered and no group yet; placeGroup fills the
    // groups in afterwards. The manager and its nodeInfo are used below without a check because
    // the refresh tests both before it calls this.
    const auto add = [this, n](int board) {
        BATCH_CIC_TRUNK_INFO t;
        t.node = static_cast<unsigned char>(n);
        t.board = static_cast<unsigned char>(board);
        for (int s = 0; s < 8; ++s)
            t.spans[s].span = static_cast<unsigned char>(s);
        trunks_.push_back(t);
    };
    // With the box checked the node is not asked what is fitted: it gets all 24 board entries, 192
    // spans before rebuildRows leaves out those that do not exist.
    if (showAll_->isChecked()) {
        for (int b = 0; b < kTrunkSlots + kVirtualEntries; ++b)
            add(CIC_WATCH_INFO::boardNumberOf(b));
        return;
    }
    CRuvDevManager *manager = devManager();
    const NODE_BOARD_INFO table = manager->nodeInfo->boardSnapshot(static_cast<unsigned char>(n));
    if (!table.exist)
        return;
    for (int i = 0; i < kTrunkSlots; ++i)
        if (table.tSlotType[i] != 255)
            add(i);
    const auto log = static_cast<unsigned char>(log2FileFlag);
    uint8_t fiber = 255;
    // A failed fibre query ends the function, but the slot boards added above stay in the list.
    if (OAM_com_chkbrdexistEx(n, &fiber, log) != 0)
        return;
    FIBER_BRD_INFO info;
    std::memset(&info, 0, sizeof info);
    if (OAM_opt_getfiberbrdinfo(static_cast<unsigned char>(n), &info, log) != 0 || fiber != kFiberTrunkType)
        return;
    // Two fibres at most: there are no board numbers for a third.
    const int fibers = std::min<int>(info.FiberNum, kMaxFibers);
    // Entries of the fibre boards start after the slots: one fibre gives k from 8 to 15, two give
    // 8 to 23, and a reported count of 3 is cut to 2. boardNumberOf turns the entry into the board
    // number the groups use.
    for (int k = kTrunkSlots; k < kTrunkSlots + 8 * fibers; ++k)
        add(CIC_WATCH_INFO::boardNumberOf(k));
}

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::placeGroup(const SS7_CICGRP_STATUS &g)
{
    const auto trunk = std::find_if(trunks_.begin(), trunks_.end(), [&](const BATCH_CIC_TRUNK_INFO &t) {
        return t.node == g.trunkNodeNo && t.board == g.trunkBrdNo;
    });
    // Groups on a board that is not listed are dropped, so trunks_ must be filled before any group
    // is placed. The span test keeps the index inside the eight entries of spans.
    if (trunk == trunks_.end() || g.spanNo > 7)
        return;
    // A later group on the same span replaces an earlier one.
    BATCH_CIC_SPAN_INFO &s = trunk->spans[g.spanNo];
    s.cicGrpId = g.cicGrpId;
    s.stackId = g.stackId;
    s.baseCic = g.baseCic;
    s.dpc = g.dpc;
    s.dpcLen = g.dpcLen;
    s.userPart = g.userPart;
    s.typeControl = g.typeControl;
    s.contCheckReq = g.contCheckReq;
    s.ss7Brd = g.ss7Brd;
    s.used = 1;
}

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::readOtherBoards(const SS7_BRD &own)
{
    CRuvDevManager *manager = devManager();
    const auto log = static_cast<uint8_t>(log2FileFlag);
    int p = 0;
    std::vector<SS7_CICGRP_STATUS> found;
    // Collects the groups of the SS7 boards other than the page's own. They are placed only after
    // all reads are done, and after the page's groups, so on a shared span the group found here is
    // the one shown.
    for (int n = 0; n < kNodes; ++n) {
        const auto node = static_cast<unsigned char>(n);
        const MODULE_INFO record = manager->nodeInfo->nodeSnapshot(node);
        if (!record.exist)
            continue;
        const NODE_BOARD_INFO table = manager->nodeInfo->boardSnapshot(node);
        for (int b : signallingBoards(record, table, kSs7BoardType)) {
            const SS7_BRD brd{node, static_cast<unsigned char>(b)};
            // The page's own board is read from its model.
            if (brd == own)
                continue;
            int32_t count = 0;
            uint16_t stacks[OAM_SS7_ENTITYID_MAX] = {};
            if (OAM_ss7_getentityids(brd.value(), SS7_ENTITY_STACK, Ss7Entity(0), &count, stacks, log) != 0)
                continue;
            // The count comes from the call, the array has a fixed size: without the clamp a
            // larger count would make the loop read past its end.
            count = std::clamp<int32_t>(count, 0, OAM_SS7_ENTITYID_MAX);
            for (int32_t i = 0; i < count; ++i) {
                const auto stackId = static_cast<unsigned char>(stacks[i]);
                setProgress(p);
                // The number of stacks and groups is not known beforehand, so the bar cycles
                // instead of showing a share: a stack adds 10, a group adds 1, and past the end it
                // starts again at 0.
                p = p > 99 ? 0 : p + 10;
                int32_t opc = 0, modules = 0;
                uint8_t dpcLen = 0, ssf = 0;
                ModType moduleTypes[kMaxStackModules] = {};
                // Read before the groups because the point code length belongs to the stack and
                // each group needs it to show its DPC. If this fails, the groups of that stack are
                // left out and the next stack is tried.
                if (OAM_ss7_getstack(brd.value(), stackId, &opc, &dpcLen, &ssf, &modules, moduleTypes, log) != 0)
                    continue;
                int32_t groups = 0;
                uint16_t ids[OAM_SS7_ENTITYID_MAX] = {};
                if (OAM_ss7_getentityids(brd.value(), SS7_ENTITY_CICGRP, Ss7Entity(stackId), &groups, ids, log) != 0)
                    continue;
                groups = std::clamp<int32_t>(groups, 0, OAM_SS7_ENTITYID_MAX);
                for (int32_t j = 0; j < groups; ++j) {
                    SS7_CICGRP_STATUS g;
                    g.ss7Brd = brd;
                    g.stackId = stackId;
                    g.cicGrpId = ids[j];
                    g.dpcLen = dpcLen;
                    setProgress(p);
                    p = p + 1 > 99 ? 0 : p + 1;
                    // Board, stack and group id are the key of the query and were filled in above;
                    // the call supplies the rest. A group that cannot be read is skipped alone.
                    if (OAM_ss7_getcicgrp(brd.value(), stackId, g.cicGrpId, &g.dpc, &g.baseCic, &g.trunkNodeNo,
                                          &g.trunkBrdNo, &g.spanNo, &g.timeSlot, &g.tsNum, &g.userPart,
                                          &g.typeControl, &g.contCheckReq, g.cicStates, log) == 0)
                        found.push_back(g);
                }
            }
        }
    }
    for (const SS7_CICGRP_STATUS &g : found)
        placeGroup(g);
}

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::rebuildRows()
{
    // The rows hold plain pointers to the table's items, which the next line deletes, so the list
    // is cleared first. Row 0, the header, stays.
    rows_.clear();
    table_->setRowCount(1);  // takes the data rows' items along
    for (const BATCH_CIC_TRUNK_INFO &t : trunks_) {
        for (int s = 0; s < 8; ++s) {
            if (!hasSpan(t.board, s))
                continue;
            // Table row and rows_ entry are added in the same pass, and a span left out is left
            // out of both. This keeps table row r equal to element r - 1, which the table widget
            // relies on.
            const int at = table_->rowCount();
            table_->insertRow(at);
            table_->setRowHeight(at, 20);
            Row row;
            row.node = t.node;
            row.board = t.board;
            row.span = static_cast<unsigned char>(s);
            for (int c = 0; c < Row::kColumns; ++c) {
                row.cells[c] = new QTableWidgetItem;
                // setItem hands the item to the table, which owns and deletes it; row.cells only
                // points to it.
                table_->setItem(at, c, row.cells[c]);
            }
            row.cells[Row::kNode]->setText(number(t.node));
            row.cells[Row::kBoard]->setText(number(t.board));
            row.cells[Row::kSpan]->setText(number(s));
            const BATCH_CIC_SPAN_INFO &g = t.spans[s];
            if (g.used) {
                row.configured = 1;
                // The owner records which group the board really holds. The cells can be edited
                // afterwards, so a deletion goes by this and not by the texts.
                row.owner = {g.stackId, g.cicGrpId, g.ss7Brd};
                QString dpc[3];
                pointCodeToText(g.dpc, g.dpcLen, dpc);
                row.cells[Row::kMark]->setText(QStringLiteral("√"));
                row.cells[Row::kCid]->setText(number(g.cicGrpId));
                row.cells[Row::kSid]->setText(number(g.stackId));
                row.cells[Row::kBaseCic]->setText(number(g.baseCic));
                for (int f = 0; f < 3; ++f)
                    row.cells[Row::kDpc1 + f]->setText(dpc[f]);
                row.cells[Row::kUserPart]->setText(number(g.userPart));
                row.cells[Row::kTypeControl]->setText(number(g.typeControl));
                row.cells[Row::kContCheck]->setText(number(g.contCheckReq));
                row.cells[Row::kSs7]->setText(
                    QStringLiteral("@(%1.%2)").arg(number(g.ss7Brd.nodeNo), number(g.ss7Brd.brdNo)));
            }
            rows_.push_back(row);
        }
    }
}

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::updateBatchCICGroupConfigTableWidget()
{
    if (!page_) {
        progress_->setValue(0);
        progress_->setTextVisible(true);
        return;
    }
    const auto &stacks = page_->stackList();
    CRuvDevManager *manager = devManager();
    // Without stacks or a manager the table is left as it was. The functions called below rely on
    // this test.
    if (stacks.empty() || !manager || !manager->nodeInfo)
        return;
    // The rows' fill: its reads stamp the nodes they read; the trunk nodes
    // and the own board's node are taken as they stand now.
    RuvFormReads::Filling filling(reads_);
    trunks_.clear();
    // The first stack's board stands for the whole page: readOtherBoards skips it because its
    // groups come from the page's model.
    const SS7_BRD own = stacks.front()->ss7Brd;
    reads_.markRead({RuvUnit::Node, own.nodeNo});
    for (int n = 0; n < kNodes; ++n)
        if (manager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(n)).exist) {
            reads_.markRead({RuvUnit::Node, n});
            addTrunkBoards(n);
        }
    for (const auto &stack : stacks)
        for (const auto &set : stack->cicGroupSets)
            for (const auto &group : set->cicGroups)
                placeGroup(*group);
    progress_->setTextVisible(false);
    readOtherBoards(own);
    rebuildRows();
    progress_->setValue(0);
    progress_->setTextVisible(true);
}

// ---- Save -----------------------------------------------------------------------------------

std::optional<QSet<int>> RuvSS7BrdSignalStackBatchCICGroupConfigWidget::stackGroupIds(const SS7_STACK_INFO &stack,
                                                                                     int *error)
{
    // An empty result means the stack has no groups, nullopt that the list could not be read. The
    // save needs the difference: it adds no group when it cannot tell which ids are taken.
    int32_t count = 0;
    uint16_t ids[OAM_SS7_ENTITYID_MAX] = {};
    if (OAM_ss7_getentityids(stack.ss7Brd.value(), SS7_ENTITY_CICGRP, Ss7Entity(stack.stackId), &count, ids,
                             static_cast<uint8_t>(log2FileFlag)) != 0) {
        if (error)
            *error = OAM_sr_lasterr();
        return std::nullopt;
    }
    QSet<int> out;
    for (int32_t i = 0; i < std::clamp<int32_t>(count, 0, OAM_SS7_ENTITYID_MAX); ++i)
        out.insert(ids[i]);
    return out;
}

void RuvSS7BrdSignalStackBatchCICGroupConfigWidget::saveSettingBntProc(bool)
{
    if (!currentStack())
        return;
    // A cell still open in its editor is not yet in the table's items, which the save reads, so it
    // is committed first.
    if (!RuvLineEditDelegate::commitEditing(table_)) {
        errorMsgBoxText(tr("Error: a cell typed holds no whole number of its field: nothing was saved!"));
        return;
    }
    if (!saveGate_->open())
        return;
    const std::optional<qint64> startSlot = RuvNumberEdit::value(startEdit_);
    const std::optional<qint64> slotCount = RuvNumberEdit::value(numberEdit_);
    if (!startSlot || !slotCount)
        return;
    // Never a range nobody typed: one past the span is refused, not replaced.
    if (*startSlot + *slotCount > kBatchTimeSlots) {
        errorMsgBoxText(tr("Error: Start Timeslot %1 + Timeslot Number %2 > %3: nothing was saved!")
                            .arg(*startSlot)
                            .arg(*slotCount)
                            .arg(kBatchTimeSlots));
        return;
    }
    progress_->setValue(0);
    // Held to the table's fill: the group list read below renews nothing.
    const RuvWriteHold hold(reads_);
    if (warningMsgBoxText(tr("Warning: confirm to do this ?")) != QMessageBox::Ok)
        return;
    // Looked up again: the box let the event loop run.
    const SS7_STACK_INFO *stack = currentStack();
    if (!stack)
        return;
    progressValue_ = 0;
    progressTimer_->start();
    // Each changed row is tried, whatever the rows before did.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    report.setBoxItems(kBoxItems);

    const auto timeSlot = static_cast<int>(*startSlot);
    const auto tsNum = static_cast<int>(*slotCount);
    const BRD_VALUE brd = stack->ss7Brd.value();
    // Every group the stack holds, shown or not: a new group never replaces one.
    int listError = 0;
    // A failed read does not end the save: deletions still go ahead, and each new group is then
    // reported with this error.
    std::optional<QSet<int>> held = stackGroupIds(*stack, &listError);
    const unsigned char stackId = stack->stackId;
    // How many rows show each id: a new group whose id another row shows
    // would replace that row's group.
    QHash<QString, int> shown;
    for (const Row &row : rows_)
        if (!row.cells[Row::kCid]->text().isEmpty())
            ++shown[row.cells[Row::kCid]->text()];
    for (Row &row : rows_) {
        bool complete = true;
        // A span without a group has only its node, board and span texts, so it drops out here
        // without a message.
        for (int c = Row::kCid; c <= Row::kContCheck; ++c)
            complete = complete && !row.cells[c]->text().isEmpty();
        if (!complete)
            continue;
        const auto cell = [&row](int c) { return row.cells[c]->text().toInt(); };
        const auto cicGrpId = static_cast<uint16_t>(cell(Row::kCid));
        // The row's group is already on a board and not marked for deletion, so nothing is sent
        // and only the mark is set back.
        if (row.configured && !row.marked) {
            row.cells[Row::kMark]->setText(QStringLiteral("√"));
            continue;
        }
        if (row.configured) {
            const QString item = tr("delete CIC group [%1.%2]").arg(number(row.owner.stackId), number(row.owner.cicGrpId));
            // Only a group of this stack is deleted here.
            if (row.owner.stackId != stackId || row.owner.ss7Brd != stack->ss7Brd) {
                report.failed(item, tr("it belongs to another stack or SS7 board"));
                continue;
            }
            // After a failure the row keeps its configured and marked state, so the next save
            // tries the deletion again.
            if (!report.attempt(item, [&] { return OAM_ss7_delcicgrp(brd, stackId, row.owner.cicGrpId); }))
                continue;
            if (held)
                held->remove(row.owner.cicGrpId);
            // Turns the row back into a free span. The two loops leave out node, board and span,
            // which describe the trunk and not the group.
            row.configured = 0;
            row.marked = 0;
            for (int c : {int(Row::kMark), int(Row::kCid), int(Row::kSid)})
                row.cells[c]->setText(QString());
            for (int c = Row::kBaseCic; c <= Row::kSs7; ++c)
                row.cells[c]->setText(QString());
            continue;
        }
        // The row names the stack it is for: a group for another stack is
        // not written into this one.
        if (cell(Row::kSid) != stackId) {
            report.failed(tr("set CIC group [%1.%2]").arg(row.cells[Row::kSid]->text(), number(cicGrpId)),
                          tr("it names another stack"));
            continue;
        }
        const QString item = tr("set CIC group [%1.%2]").arg(number(stackId), number(cicGrpId));
        if (shown.value(row.cells[Row::kCid]->text()) > 1) {
            report.failed(item, tr("another row holds its id"));
            continue;
        }
        // Comes before the lookup below, which would otherwise read an optional that holds
        // nothing.
        if (!held) {
            report.failed(item, tr("the stack's CIC groups could not be read [%1]").arg(errorText(listError)));
            continue;
        }
        // Compares with what the stack itself reports, so it also catches groups on spans that
        // have no row, for example on a board that is not fitted.
        if (held->contains(cicGrpId)) {
            report.failed(item, tr("the stack already has a CIC group with this id"));
            continue;
        }
        QString dpcText[3];
        for (int f = 0; f < 3; ++f)
            dpcText[f] = row.cells[Row::kDpc1 + f]->text();
        // The three fields are joined by the format of the stack being written, so the same texts
        // can be valid for one stack and not for another. A negative result means no valid code,
        // and the row is refused.
        const int dpc = pointCodeFromText(dpcText, stack->dpcLen, nullptr);
        if (dpc < 0) {
            report.failed(item, tr("its DPC is no point code of the stack"));
            continue;
        }
        const auto set = [&] {
            // Group values come from the row's cells, the trunk position from the row itself, and
            // the time slots are the same for each new group of this save.
            return OAM_ss7_setcicgrp(brd, stackId, cicGrpId, dpc, static_cast<uint16_t>(cell(Row::kBaseCic)), row.node,
                                     row.board, row.span, static_cast<uint8_t>(timeSlot), static_cast<uint8_t>(tsNum),
                                     static_cast<uint8_t>(cell(Row::kUserPart)),
                                     static_cast<uint8_t>(cell(Row::kTypeControl)),
                                     static_cast<uint8_t>(cell(Row::kContCheck)));
        };
        if (!report.attempt(item, set))
            continue;
        row.cells[Row::kMark]->setText(QStringLiteral("√"));
        row.configured = 1;
        row.marked = 0;
        // With the owner recorded, the row can be marked and deleted in a later save without a
        // refresh in between.
        row.owner = {stackId, cicGrpId, stack->ss7Brd};
        held->insert(cicGrpId);
        RuvCicGroupPollThread::groupsChanged();  // a span the CIC watches took for uncovered may be now
    }
    progress_->setValue(100);
    // Stopped before the result is shown: a tick while a message box is open would set the bar to
    // the timer's own count and pull it back from 100.
    progressTimer_->stop();
    report.tell(tr("Info: successful !"), tr("Error: some CIC group changes were not saved!"));
}

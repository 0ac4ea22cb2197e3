/*
 * Shows the state of the spans of one node in a table and a tree, with a count for each counted
 * state. updateTreeWidget makes a full pass: it clears the counters, reads the trunk rows and then
 * the virtual rows through one reader, and writes the totals. Each span read also leaves its
 * alarms in its tree item, and a click in the tree or the table paints a panel from those without
 * a new read. Between passes followBoards compares the device model's board types with those last
 * shown and starts a pass when they differ. The window owns the tree items, also while they are in
 * the tree.
 */
#include "ruv4000watchallspanstatusdialog.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ruvdevmanager.h"
#include "spans/ruv4000watchallspanstatustablewidget.h"
#include "spans/ruv4000watchallspanstatustreewidget.h"
#include "spans/ruv4000watchallspanstatustreewidgetitem.h"
#include "spans/ruvalltrunkbrdspanstatuswidget.h"
#include "spans/ruvallvirtualtrunkbrdspanstatuswidget.h"
#include "spans/ruvspanstatelegend.h"
#include "spans/ruvspanstatusreader.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvrefreshpassguard.h"
#include "widgets/ruvshowntimer.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvviewwidth.h"

namespace {

using R = RuvSpanStatusReader;

const char *const kNullIcon = ":/images/Null.bmp";
const char *const kTrunkBoardIcon = ":/images/trunk_brd_normal.bmp";
const char *const kVirtualBoardIcon = ":/images/RIO_BRD-4000.bmp";
// Marks a trunk slot without a board, both in the model's types and in shownSlots_.
constexpr uint8_t kNoBoard = 255;
// How often the window looks at the device model's boards (no MC call).
constexpr int kBoardWatchMs = 1000;

// Where each counter sits in the top grid (row, column of its label).
struct CounterPlace {
    RuvSpanState::State state;
    int row;
    int column;
};
// Each count sits one column right of its label: DeactiveWithAlarm has its label at row 1, column
// 2 and its field at column 3. Row 1, column 4 is left for the Refresh button.
constexpr CounterPlace kCounterPlaces[] = {
    {RuvSpanState::Active, 0, 0},   {RuvSpanState::ActiveWithError, 0, 2},   {RuvSpanState::ActiveWithAlarm, 0, 4},
    {RuvSpanState::Deactive, 1, 0}, {RuvSpanState::DeactiveWithAlarm, 1, 2},
};

// Numbers trunk rows by row and virtual rows by board number, as the callers pass it.
QString rowHeaderText(int number) { return QStringLiteral("T%1").arg(number); }

}  // namespace

Ruv4000WatchAllSpanStatusDialog::Ruv4000WatchAllSpanStatusDialog(QWidget *parent) : RuvDialog(parent)
{
    RuvConsoleWindow::adopt(this, parent);

    nodeLabel_ = new QLabel(this);
    nodeEdit_ = new QLineEdit(this);
    nodeEdit_->setReadOnly(true);
    nodeEdit_->setMaximumWidth(80);
    showAll_ = new QCheckBox(this);
    auto *grid = new QGridLayout;
    // Sized before the loop because the entries are placed by state, not in the order of the table
    // of places.
    counterLabels_.resize(RuvSpanState::kCountedStates);
    counterEdits_.resize(RuvSpanState::kCountedStates);
    for (const CounterPlace &p : kCounterPlaces) {
        auto *label = new QLabel(this);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        auto *edit = new QLineEdit(this);
        edit->setReadOnly(true);
        grid->addWidget(label, p.row, p.column);
        grid->addWidget(edit, p.row, p.column + 1);
        counterLabels_[p.state] = label;
        counterEdits_[p.state] = edit;
    }
    refresh_ = new QPushButton(this);
    grid->addWidget(refresh_, 1, 4);
    grid->setColumnStretch(6, 2);
    auto *top = new QHBoxLayout;
    top->addWidget(nodeLabel_);
    top->addWidget(nodeEdit_);
    top->addLayout(grid);
    top->addWidget(showAll_);

    tree_ = new Ruv4000WatchAllSpanStatusTreeWidget(this);
    legend_ = new RuvSpanStateLegend(this);
    auto *left = new QVBoxLayout;
    left->addWidget(tree_);
    left->addWidget(legend_);

    table_ = new Ruv4000WatchAllSpanStatusTableWidget(this);
    trunkPanel_ = new RuvAllTrunkBrdSpanStatusWidget(this);
    trunkPanel_->setMinimumHeight(210);
    virtualPanel_ = new RuvAllVirtualTrunkBrdSpanStatusWidget(this);
    // Only one of the two alarm panels is open at a time; itemClickedProc swaps them by the kind
    // of span clicked.
    virtualPanel_->close();
    auto *right = new QVBoxLayout;
    right->addWidget(table_);
    right->addWidget(trunkPanel_);
    right->addWidget(virtualPanel_);
    right->addStretch();

    auto *below = new QHBoxLayout;
    below->addLayout(left);
    below->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(below);

    // The refresh functions index into the items made here, so this comes before the signals and
    // the timer that can start a refresh.
    buildItems();
    RuvViewWidth::holdItems(tree_);
    connect(tree_, &QTreeWidget::itemClicked, this, &Ruv4000WatchAllSpanStatusDialog::itemClickedProc);
    connect(table_, &QTableWidget::cellClicked, this, &Ruv4000WatchAllSpanStatusDialog::cellClickedProc);
    connect(refresh_, &QPushButton::clicked, this, &Ruv4000WatchAllSpanStatusDialog::refreshBtnProc);
    connect(showAll_, &QCheckBox::stateChanged, this, &Ruv4000WatchAllSpanStatusDialog::showAllSpanStateChangedSlots);
    // Starts as if no slot had a board, so a first look that finds one counts as a change.
    shownSlots_.fill(kNoBoard);
    boardWatch_ = new RuvShownTimer(this);
    connect(boardWatch_, &QTimer::timeout, this, &Ruv4000WatchAllSpanStatusDialog::followBoards);
    boardWatch_->start(kBoardWatchMs);
    retranslateUi();
}

// The window deletes the items itself because many may be outside the tree: virtual boards not
// shown and spans detached from their board. A QTreeWidgetItem takes itself out of its parent or
// tree when deleted, so the tree, destroyed later as a child widget, finds none of them left to
// delete again.
Ruv4000WatchAllSpanStatusDialog::~Ruv4000WatchAllSpanStatusDialog()
{
    // Spans first: deleting a board item would take its children along.
    qDeleteAll(spanItems_);
    qDeleteAll(boardItems_);
}

// Makes all items once; later passes only attach, detach and relabel them. Spans are appended row
// by row, so span s of a row is at row * kSpans + s, as spanItem computes it, and boards are at
// their row. Trunk boards enter the tree now and stay there as its first kTrunkRows entries, which
// refreshVirtualRows counts on; virtual boards wait until a pass shows them.
void Ruv4000WatchAllSpanStatusDialog::buildItems()
{
    for (int row = 0; row < kRows; ++row) {
        const bool isVirtual = row >= kTrunkRows;
        for (int s = 0; s < kSpans; ++s)
            spanItems_.append(new Ruv4000WatchAllSpanStatusTreeWidgetItem(true, isVirtual));
        auto *board = new Ruv4000WatchAllSpanStatusTreeWidgetItem(false, isVirtual);
        board->setIcon(0, R::icon(kNullIcon));
        board->setText(0, R::uninstalledBoardText(boardNumber(row)));
        board->setSizeHint(0, QSize(100, 18));
        boardItems_.append(board);
        if (!isVirtual)
            tree_->addTopLevelItem(board);
    }
}

// A trunk row is its own board number; virtual rows are numbered by the reader's rule.
int Ruv4000WatchAllSpanStatusDialog::boardNumber(int row)
{
    return row < kTrunkRows ? row : R::virtualBoardNumber(row);
}

// Gives null outside the table. The refresh functions use the result unchecked, so they must stay
// within kRows and kSpans.
Ruv4000WatchAllSpanStatusTreeWidgetItem *Ruv4000WatchAllSpanStatusDialog::spanItem(int row, int span) const
{
    return row >= 0 && row < kRows && span >= 0 && span < kSpans ? spanItems_.at(row * kSpans + span) : nullptr;
}

CRuvDevManager *Ruv4000WatchAllSpanStatusDialog::devManager() const { return RuvConsoleWindow::devManager(devManager_); }

// Hiding first makes a window that is already open or minimized appear anew, in normal state and
// at its fixed place. Each show ends with a full read, so no old states stay on view.
void Ruv4000WatchAllSpanStatusDialog::show()
{
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 120);
    QDialog::show();
    updateTreeWidget();
}

// Puts one state into both views and counts it. States from kCountedStates up get an icon but no
// count, which also keeps the index inside counters_. Call it once per span and pass, or the
// totals come out too high.
void Ruv4000WatchAllSpanStatusDialog::showSpanState(int row, int span, RuvSpanState::State state)
{
    const QIcon &icon = R::stateIcon(state);
    table_->spanCell(row, span)->setIcon(icon);
    spanItem(row, span)->setIcon(0, icon);
    if (state < RuvSpanState::kCountedStates)
        ++counters_[state];
}

// The fibre's last board has seven spans: the eighth place has no path, no
// state and no tree item, and says so.
void Ruv4000WatchAllSpanStatusDialog::showNoPath(int row, int span)
{
    QTableWidgetItem *cell = table_->spanCell(row, span);
    cell->setIcon(QIcon());
    cell->setTextAlignment(Qt::AlignCenter);
    cell->setText(R::noPathText());
    // The text can be wider than the icon it replaces, so the columns are fitted again.
    table_->fitSpanColumns();
    Ruv4000WatchAllSpanStatusTreeWidgetItem *item = spanItem(row, span);
    // The item has no parent before it is first attached, and then there is nothing to detach.
    // removeChild does not delete, so spanItems_ still holds a valid pointer.
    if (QTreeWidgetItem *board = item->parent())
        board->removeChild(item);
}

// Reads the board types from the device model, without a call to the MC. Without a manager, node
// data or the node itself, each slot reads as empty. The array has eight places, so kTrunkRows
// must not exceed 8.
std::array<uint8_t, 8> Ruv4000WatchAllSpanStatusDialog::modelTrunkSlots() const
{
    std::array<uint8_t, 8> types;
    types.fill(kNoBoard);
    CRuvDevManager *manager = devManager();
    if (!manager || !manager->nodeInfo || !manager->nodeInfo->nodeSnapshot(node_).exist)
        return types;
    const NODE_BOARD_INFO boards = manager->nodeInfo->boardSnapshot(node_);
    for (int row = 0; row < kTrunkRows; ++row)
        types[row] = boards.tSlotType[row];
    return types;
}

// Runs at each tick of the board watch. A pass stores the types it showed in shownSlots_, which
// ends the difference; a skipped one leaves them as they were, so the next tick finds the same
// difference and tries again.
void Ruv4000WatchAllSpanStatusDialog::followBoards()
{
    if (modelTrunkSlots() == shownSlots_)
        return;
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the MC is silent: read once it answers again
    updateTreeWidget();
}

void Ruv4000WatchAllSpanStatusDialog::refreshTrunkRows(RuvSpanStatusReader &reader)
{
    // A node the model no longer holds has no board to show.
    shownSlots_ = modelTrunkSlots();
    for (int row = 0; row < kTrunkRows; ++row) {
        Ruv4000WatchAllSpanStatusTreeWidgetItem *board = boardItems_.at(row);
        // An empty slot is not read: its spans leave the tree, and its cells and board get the
        // null icon without adding to the counters.
        if (shownSlots_[row] == kNoBoard) {
            board->takeChildren();  // the span items stay ours
            for (int s = 0; s < kSpans; ++s)
                table_->spanCell(row, s)->setIcon(R::icon(kNullIcon));
            board->setIcon(0, R::icon(kNullIcon));
            board->setText(0, R::uninstalledBoardText(row));
        } else {
            for (int s = 0; s < kSpans; ++s) {
                uint8_t type = 0;
                Ruv4000WatchAllSpanStatusTreeWidgetItem *item = spanItem(row, s);
                if (!reader.readSpanType(row, s, &type)) {
                    // Not read: nothing of a read before shows or counts.
                    table_->spanCell(row, s)->setIcon(QIcon());
                    // Only detaches the item; a later pass that can read the span puts it back.
                    board->removeChild(item);
                    continue;
                }
                item->setText(0, R::spanText(type, s));
                RuvTrunkSpanStatus status;
                // While a span is being reset its status is not read; it is shown with the default
                // values of RuvTrunkSpanStatus.
                if (!reader.spanResetting(row, s))
                    status = reader.readTrunkSpan(row, s);
                showSpanState(row, s, status.state);
                // Kept for itemClickedProc, which paints the panel from these values until the
                // next pass replaces them.
                item->info.alarm = status.alarm;
                item->info.txSlip = status.txSlip;
                item->info.rxSlip = status.rxSlip;
                // Brings back a span that an empty slot or a failed read had taken out; one still
                // in place is left where it is.
                if (item->parent() != board)
                    board->addChild(item);
            }
            board->setIcon(0, R::icon(kTrunkBoardIcon));
            board->setText(0, R::trunkBoardText(row));
        }
        table_->rowHeader(row)->setText(rowHeaderText(row));
    }
}

// Fills the virtual rows: all of them with "Show All Span" checked, otherwise only those of the
// fibres the reader reports. With two fibres that is the first 2 * kVirtualBoardsPerFiber rows
// after the trunk rows.
void Ruv4000WatchAllSpanStatusDialog::refreshVirtualRows(RuvSpanStatusReader &reader)
{
    int lastRow = kRows - 1;
    if (!showAll_->isChecked()) {
        const int fibers = reader.fiberCount();
        if (fibers == 0) {
            // Goes from the back because each removal shifts the indexes behind it, and stops at
            // kTrunkRows to spare the trunk boards. takeTopLevelItem gives the item up without
            // deleting it, so boardItems_ can add it again later.
            for (int i = tree_->topLevelItemCount() - 1; i >= kTrunkRows; --i)
                tree_->takeTopLevelItem(i);
            return;
        }
        lastRow = kTrunkRows - 1 + R::kVirtualBoardsPerFiber * fibers;
    }
    for (int row = kTrunkRows; row <= lastRow; ++row) {
        Ruv4000WatchAllSpanStatusTreeWidgetItem *board = boardItems_.at(row);
        for (int s = 0; s < kSpans; ++s) {
            // A place without a path is neither read nor counted, only marked.
            if (!R::hasLowPath(row, s)) {
                showNoPath(row, s);
                continue;
            }
            const RuvVirtualSpanStatus status = reader.readVirtualSpan(R::fiberOf(row), R::lowPath(row, s));
            showSpanState(row, s, status.state);
            Ruv4000WatchAllSpanStatusTreeWidgetItem *item = spanItem(row, s);
            item->info.alarm = status.alarm;
            item->setText(0, R::virtualSpanText(s));
            if (item->parent() != board)
                board->addChild(item);
        }
        board->setIcon(0, R::icon(kVirtualBoardIcon));
        board->setText(0, R::virtualBoardText(boardNumber(row)));
        table_->rowHeader(row)->setText(rowHeaderText(boardNumber(row)));
        // Rows are walked upwards and the boards leave the tree all together, so appending the
        // absent ones keeps them in row order.
        if (tree_->indexOfTopLevelItem(board) < 0)
            tree_->addTopLevelItem(board);
    }
}

// One full pass over the node. The counters are cleared first because showSpanState only adds to
// them, and written out last, when both kinds of row have been counted.
void Ruv4000WatchAllSpanStatusDialog::updateTreeWidget()
{
    for (int &c : counters_)
        c = 0;
    // Declared before the reader, which holds its address, so that it is destroyed after it.
    RuvRefreshPassGuard guard;
    RuvSpanStatusReader reader(node_, &guard);
    refreshTrunkRows(reader);
    refreshVirtualRows(reader);
    // The tree widens to its entries as refilled, in the language shown.
    RuvViewWidth::holdItems(tree_);
    nodeEdit_->setText(QStringLiteral("%1").arg(node_));
    for (int s = 0; s < RuvSpanState::kCountedStates; ++s)
        counterEdits_[s]->setText(QStringLiteral("%1").arg(counters_[s]));
}

void Ruv4000WatchAllSpanStatusDialog::clickedTreeWidgetItemProc(const Ruv4000WatchAllSpanStatusTreeWidgetItem *) {}

// Shows the alarms of the clicked span as saved by the last pass.
void Ruv4000WatchAllSpanStatusDialog::itemClickedProc(QTreeWidgetItem *item, int)
{
    // The tree reports clicks on boards too. The cast pointer is only compared with the list, so a
    // board or null gives -1 and is ignored.
    const int index = spanItems_.indexOf(static_cast<Ruv4000WatchAllSpanStatusTreeWidgetItem *>(item));
    if (!item || index < 0)
        return;
    const Ruv4000WatchAllSpanStatusTreeWidgetItem *span = spanItems_.at(index);
    if (span->info.virtualFlag == 0) {
        trunkPanel_->show();
        virtualPanel_->close();
        trunkPanel_->paintSpan(span->info.alarm, span->info.txSlip, span->info.rxSlip, e1AlarmNames_);
    } else {
        trunkPanel_->close();
        virtualPanel_->show();
        virtualPanel_->paintAlarm(span->info.alarm, lowOrderAlarmNames_);
    }
}

// Turns a table click into a click on the matching tree item. Column 0 is the row header, so
// column 3 means span 2.
void Ruv4000WatchAllSpanStatusDialog::cellClickedProc(int row, int column)
{
    if (row < 0 || row >= kRows || column < 1 || column > kSpans)
        return;
    // A place without a path still has an item in spanItems_, but no pass writes a status to it,
    // so there is nothing to paint.
    if (row >= kTrunkRows && !R::hasLowPath(row, column - 1))
        return;
    itemClickedProc(spanItem(row, column - 1), 0);
}

void Ruv4000WatchAllSpanStatusDialog::refreshBtnProc(bool) { updateTreeWidget(); }

// The new state is not taken from the argument: refreshVirtualRows asks the check box itself. The
// trunk rows are read again as well, since the counters cover both kinds.
void Ruv4000WatchAllSpanStatusDialog::showAllSpanStateChangedSlots(int) { updateTreeWidget(); }

void Ruv4000WatchAllSpanStatusDialog::closeEvent(QCloseEvent *event) { QDialog::closeEvent(event); }

void Ruv4000WatchAllSpanStatusDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Ruv4000WatchAllSpanStatusDialog::retranslateUi()
{
    setWindowTitle(tr("Watch All Span Status"));
    showAll_->setText(tr("Show All Span"));
    nodeLabel_->setText(tr("RUV Node#"));
    for (const CounterPlace &p : kCounterPlaces)
        counterLabels_[p.state]->setText(RuvSpanState::legendText(p.state));
    refresh_->setText(tr("Refresh"));
    // Only cells that already carry the no-path text are translated; those no pass has reached yet
    // stay blank.
    for (int row = kTrunkRows; row < kRows; ++row)
        for (int s = 0; s < kSpans; ++s)
            if (!R::hasLowPath(row, s) && !table_->spanCell(row, s)->text().isEmpty())
                table_->spanCell(row, s)->setText(R::noPathText());
    table_->fitSpanColumns();
    // The names are kept here and handed to the panels at each click, so the next click paints
    // them in the new language.
    e1AlarmNames_ = RuvAllTrunkBrdSpanStatusWidget::alarmNames();
    lowOrderAlarmNames_ = RuvAllVirtualTrunkBrdSpanStatusWidget::alarmNames();
}

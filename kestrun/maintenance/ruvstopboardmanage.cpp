/*
 * Lists stoppable boards in a table and sends the selected ones a stop or a reset. The dialog
 * takes a list of nodes and boards from the device model together with a change number, and hands
 * both to the table, which keeps one record per row. A timer in the table renews each record's
 * status code while the table is visible, and the stop action chooses its boards by that code.
 * Both actions open a write hold on the reads noted at the last fill, ask, send board by board,
 * and then renew the states. Table rows and records must stay in the same order, because a
 * selection is turned into records by row index.
 */
#include "ruvstopboardmanage.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include <telvord.h>

#include "base/ruvnetworkchanges.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// Below zero on purpose: showBoards and showChosen both take a negative node as "every node".
constexpr int kAllNodes = -1;
// Also the state a row falls back to when getBoardStatus gives none, so such a board is not
// offered for a stop.
constexpr unsigned char kUninstall = 0;
constexpr unsigned char kResetting = 1;
constexpr unsigned char kStopped = 3;

// C-slot board types the manager lists.
const QVector<int> kStopCslotTypes = {BRD_TYPE_MB,  BRD_TYPE_DSP, BRD_TYPE_XOIP, BRD_TYPE_PRI,
                                  BRD_TYPE_SS7, BRD_TYPE_SIP, BRD_TYPE_M3G};

// Asks about the same node and component pair that resetActionProc passes on when it resets the
// board.
bool resetting(const TABLE_STOP_BRD_INFO &row)
{
    return componentResetting(row.nodeNo, nodeBoardResetComponent(row.nodeNo, row.brdType, row.brdNo));
}

}  // namespace

// ---- the table -----------------------------------------------------------------

RuvStopBoardManageTableWidget::RuvStopBoardManageTableWidget(QWidget *parent) : QTableWidget(parent)
{
    setColumnCount(4);
    // The header items have to exist before retranslateUi runs, since it writes its texts straight
    // into them.
    for (int c = 0; c < 4; ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem);
        setColumnWidth(c, 120);
    }
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);

    // The actions start without a text; retranslateUi at the end of the constructor names them,
    // and names them again after a language change.
    contextMenu_ = new QMenu(this);
    stopAction_ = contextMenu_->addAction(QString());
    resetAction_ = contextMenu_->addAction(QString());
    connect(stopAction_, &QAction::triggered, this, &RuvStopBoardManageTableWidget::stopActionProc);
    connect(resetAction_, &QAction::triggered, this, &RuvStopBoardManageTableWidget::resetActionProc);

    // Reads only the device model and the registry; runs while shown.
    statusTimer_ = new QTimer(this);
    // Only the interval is set here. showEvent starts the timer and hideEvent stops it, so a
    // hidden table polls nothing.
    statusTimer_->setInterval(1000);
    connect(statusTimer_, &QTimer::timeout, this, &RuvStopBoardManageTableWidget::updateBoardStatus);
    RuvKeyboardMenu::attach(this, [this](const QPoint &at) { contextMenu_->popup(viewport()->mapToGlobal(at)); });
    retranslateUi();
}

// The records are plain heap objects owned by rows_. Their labels are cell widgets, which go with
// the table, so only the records are freed here.
RuvStopBoardManageTableWidget::~RuvStopBoardManageTableWidget() { qDeleteAll(rows_); }

void RuvStopBoardManageTableWidget::retranslateUi()
{
    // QT_TR_NOOP only marks the literals for the translation tool; the lookup happens in tr()
    // below, in the language current at that moment.
    const char *const headers[] = {QT_TR_NOOP("Node No"), QT_TR_NOOP("Board No"), QT_TR_NOOP("Board Type"),
                                   QT_TR_NOOP("Board Status")};
    for (int c = 0; c < 4; ++c)
        horizontalHeaderItem(c)->setText(tr(headers[c]));
    stopAction_->setText(tr("&Stop"));
    resetAction_->setText(tr("&Reset"));
    // Filled rows need their type and status texts again. The status comes from the stored code,
    // so no board is queried; the two number cells hold digits and stay as they are.
    for (TABLE_STOP_BRD_INFO *row : std::as_const(rows_)) {
        const QString name = ruvboardlist::typeName(row->nodeNo, row->brdNo, row->brdType);
        row->typeLabel->setText(name.isEmpty() ? tr("NULL") : name);
        row->statusLabel->setText(statusText(row->brdStatus));
    }
}

void RuvStopBoardManageTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

void RuvStopBoardManageTableWidget::showEvent(QShowEvent *event)
{
    QTableWidget::showEvent(event);
    // The timer first fires a full second after its start, so without this call the table would
    // show old states until then.
    updateBoardStatus();
    statusTimer_->start();
}

void RuvStopBoardManageTableWidget::hideEvent(QHideEvent *event)
{
    statusTimer_->stop();
    QTableWidget::hideEvent(event);
}

// Codes 0 to 6 get their shared name; 7 and above show as "Unknown".
QString RuvStopBoardManageTableWidget::statusText(unsigned char status)
{
    // The states a stoppable board reports, named as everywhere else.
    constexpr unsigned char kLastStatus = 6;
    return status <= kLastStatus ? boardStatusText(status) : tr("Unknown");
}

void RuvStopBoardManageTableWidget::clearRows()
{
    // Going from the last row up keeps the indexes still to be visited unchanged by each removal.
    for (int r = rowCount() - 1; r >= 0; --r)
        removeRow(r);  // takes the row's labels along
    for (TABLE_STOP_BRD_INFO *row : std::as_const(rows_)) {
        // The labels went with their rows, so these pointers no longer point to anything and are
        // cleared before the record goes.
        row->nodeLabel = row->brdLabel = row->typeLabel = row->statusLabel = nullptr;
        delete row;
    }
    rows_.clear();
}

// Replaces all rows and records, so record pointers taken from rows() or selectedRecords() earlier
// are invalid afterwards.
void RuvStopBoardManageTableWidget::showBoards(const QList<RuvListedNode> &nodes, int node, quint64 listedAt)
{
    clearRows();
    // Only the nodes shown count: their records as the model gave them.
    reads_.forget();
    for (const auto &[nodeNo, board] : ruvboardlist::pick(nodes, node < 0, node)) {
        // Marked with the number taken before the listing, not with the present one, so a change
        // made since then still counts as newer than the row. A node with several boards is marked
        // once for each, with the same number.
        reads_.markRead({RuvUnit::Node, nodeNo}, listedAt);
        auto *row = new TABLE_STOP_BRD_INFO;
        row->nodeNo = nodeNo;
        row->brdNo = board.brdNo;
        row->brdType = board.brdType;
        const QString name = ruvboardlist::typeName(nodeNo, board.brdNo, board.brdType);
        row->nodeLabel = ruvboardlist::cellLabel(QString::number(nodeNo));
        row->brdLabel = ruvboardlist::cellLabel(QString::number(board.brdNo));
        row->typeLabel = ruvboardlist::cellLabel(name.isEmpty() ? tr("NULL") : name);
        // Left empty here; updateBoardStatus after the loop fills the status cells of all rows in
        // one pass.
        row->statusLabel = ruvboardlist::cellLabel(QString());
        const int r = rowCount();
        insertRow(r);
        setCellWidget(r, 0, row->nodeLabel);
        setCellWidget(r, 1, row->brdLabel);
        setCellWidget(r, 2, row->typeLabel);
        setCellWidget(r, 3, row->statusLabel);
        setRowHeight(r, ruvboardlist::kRowHeight);
        // Appended in step with insertRow at the end, so table row r always belongs to
        // rows_.at(r). Sorting the widget or inserting elsewhere would make the actions hit the
        // wrong boards.
        rows_.append(row);
    }
    updateBoardStatus();
}

// A running reset takes precedence over the state the model gives. Besides the cell text this sets
// brdStatus, which stoppable() relies on.
void RuvStopBoardManageTableWidget::updateBoardStatus()
{
    for (TABLE_STOP_BRD_INFO *row : std::as_const(rows_)) {
        row->brdStatus = kUninstall;
        if (resetting(*row)) {
            row->brdStatus = kResetting;
        } else {
            // A local variable takes the answer, so a call that returns non-zero leaves the row at
            // kUninstall whatever it wrote.
            unsigned char status = kUninstall;
            if (getBoardStatus(row->nodeNo, row->brdNo, row->brdType, &status) == 0)
                row->brdStatus = status;
        }
        row->statusLabel->setText(statusText(row->brdStatus));
    }
}

QList<TABLE_STOP_BRD_INFO *> RuvStopBoardManageTableWidget::selectedRecords() const
{
    QList<int> picked;
    for (const QModelIndex &index : selectionModel()->selectedRows())
        picked.append(index.row());
    // The selection model promises no row order, so the indexes are sorted to have boards named
    // and handled from top to bottom.
    std::sort(picked.begin(), picked.end());
    QList<TABLE_STOP_BRD_INFO *> out;
    for (int r : std::as_const(picked))
        if (r >= 0 && r < rows_.size())
            out.append(rows_.at(r));
    return out;
}

// A row of type X on node 2, board 5 gives "[X:N=2:B=5]". The type is read from the cell, so the
// name follows the language shown.
QString RuvStopBoardManageTableWidget::rowName(const TABLE_STOP_BRD_INFO &row)
{
    return QStringLiteral("[%1:N=%2:B=%3]").arg(row.typeLabel->text()).arg(row.nodeNo).arg(row.brdNo);
}

// Goes by the codes of the last updateBoardStatus. A board that is resetting (code 1) passes the
// test and can be stopped.
QList<TABLE_STOP_BRD_INFO *> RuvStopBoardManageTableWidget::stoppable() const
{
    QList<TABLE_STOP_BRD_INFO *> out;
    for (TABLE_STOP_BRD_INFO *row : selectedRecords())
        if (row->brdStatus != kUninstall && row->brdStatus != kStopped)
            out.append(row);
    return out;
}

// The status code plays no part here, so a stopped board can be reset, which is how it is enabled
// again. A negative component means the board has none to reset.
QList<TABLE_STOP_BRD_INFO *> RuvStopBoardManageTableWidget::resettable() const
{
    QList<TABLE_STOP_BRD_INFO *> out;
    for (TABLE_STOP_BRD_INFO *row : selectedRecords())
        if (nodeBoardResetComponent(row->nodeNo, row->brdType, row->brdNo) >= 0)
            out.append(row);
    return out;
}

// With three rows, no successful write gives "none of these 3 boards", while one or two give "not
// every board". A single row is named instead of counted.
QString RuvStopBoardManageTableWidget::failureText(const QList<TABLE_STOP_BRD_INFO *> &rows,
                                                  const RuvWriteReport &report, bool stop)
{
    if (rows.size() == 1)
        return stop ? tr("Error: the board %1 was not stopped!").arg(rowName(*rows.front()))
                    : tr("Error: the board %1 was not reset!").arg(rowName(*rows.front()));
    if (report.written().isEmpty())
        return stop ? tr("Error: none of these %1 boards was stopped!").arg(rows.size())
                    : tr("Error: none of these %1 boards was reset!").arg(rows.size());
    return stop ? tr("Error: not every board was stopped!") : tr("Error: not every board was reset!");
}

void RuvStopBoardManageTableWidget::stopActionProc(bool)
{
    // The boards as the rows took them, whatever happens while the question is open.
    const RuvWriteHold hold(reads_);
    // Uninstalled and stopped boards are left out: the question names
    // what a stop is sent to, and with nothing to send asks nothing.
    const QList<TABLE_STOP_BRD_INFO *> asked = stoppable();
    if (!asked.isEmpty()) {
        const QString question =
            asked.size() == 1
                ? tr("Warning: Stop the board %1, all functions with it will be disabled. You must reset it to enable "
                     "it. Do you continue ?")
                      .arg(rowName(*asked.front()))
                : tr("Warning: Stop these %1 boards, all functions with them will be disabled. You must reset them "
                     "to enable them. Do you continue ?")
                      .arg(asked.size());
        if (warningMsgBoxText(question) != QMessageBox::Ok)
            return;
    }
    // Each board on its own: a refusal stops none of the others. A state
    // that changed while the question was open counts.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    report.setDoneText(tr("Stopped: %1"));
    // Picked afresh after the answer, because the status timer may have renewed the codes
    // meanwhile: a board that has stopped by itself drops out. It also avoids using record
    // pointers from before the question.
    const QList<TABLE_STOP_BRD_INFO *> rows = stoppable();
    for (const TABLE_STOP_BRD_INFO *row : rows)
        report.attempt(rowName(*row), [row] { return OAM_com_stopbrd(row->nodeNo, row->brdNo, row->brdType); });
    // Shows the new states at once instead of at the next timer tick.
    updateBoardStatus();
    // The states column shows a stop done; a failure is told.
    if (!report.succeeded())
        report.tell(QString(), failureText(rows, report, true));
}

void RuvStopBoardManageTableWidget::resetActionProc(bool)
{
    const RuvWriteHold hold(reads_);
    // One list serves both the question and the resets; unlike a stop, the choice does not depend
    // on the status codes that the timer renews.
    const QList<TABLE_STOP_BRD_INFO *> rows = resettable();
    if (!rows.isEmpty()) {
        const QString question =
            rows.size() == 1
                ? tr("Warning: Reset the board %1, all operation with it will be reset. Do you continue ?")
                      .arg(rowName(*rows.front()))
                : tr("Warning: Reset these %1 boards, all operation with them will be reset. Do you continue ?")
                      .arg(rows.size());
        if (warningMsgBoxText(question) != QMessageBox::Ok)
            return;
    }
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    report.setDoneText(tr("Reset: %1"));
    for (const TABLE_STOP_BRD_INFO *row : rows) {
        // Zero or above for these rows, as resettable() let no others through.
        const int component = nodeBoardResetComponent(row->nodeNo, row->brdType, row->brdNo);
        report.attempt(rowName(*row), [row, component] { return resetAndRegisterComponent(row->nodeNo, component); });
    }
    updateBoardStatus();
    if (!report.succeeded())
        report.tell(QString(), failureText(rows, report, false));
}

void RuvStopBoardManageTableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // popup() returns at once, unlike a menu's exec(), so the base class still gets the release
    // event while the menu is open.
    if (event->button() == Qt::RightButton)
        contextMenu_->popup(event->globalPos());
    QTableWidget::mouseReleaseEvent(event);
}

// ---- the dialog ----------------------------------------------------------------

RuvStopBoardManage::RuvStopBoardManage(QWidget *parent) : RuvDialog(parent)
{
    RuvConsoleWindow::adopt(this, nullptr, false);
    setMinimumSize(600, 480);
    nodeNoLabel_ = new QLabel(this);
    nodeCombo_ = new RuvCodeCombo(this);
    nodeCombo_->setMinimumWidth(80);
    refreshButton_ = new QPushButton(this);
    boardTable_ = new RuvStopBoardManageTableWidget(this);
    auto *top = new QHBoxLayout;
    top->addWidget(nodeNoLabel_);
    top->addWidget(nodeCombo_);
    top->addWidget(refreshButton_);
    top->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(boardTable_);
    // activated fires only for a choice made by the user. Filling the combo or selecting a code
    // from the program does not trigger it, which is why load and refreshButtonSlot call
    // showChosen themselves.
    connect(nodeCombo_, QOverload<int>::of(&QComboBox::activated), this,
            &RuvStopBoardManage::ruvNodeNumberComboCurrentIndexChanged);
    connect(refreshButton_, &QPushButton::clicked, this, &RuvStopBoardManage::refreshButtonSlot);
    retranslateUi();
}

void RuvStopBoardManage::retranslateUi()
{
    setWindowTitle(tr("Stop The Board..."));
    nodeNoLabel_->setText(tr("Ruv Node No "));
    refreshButton_->setText(tr("Refresh"));
}

void RuvStopBoardManage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

// Renews the list and the combo but not the table: the caller has to select a node and call
// showChosen afterwards. Only boards of the types in kStopCslotTypes are collected.
int RuvStopBoardManage::loadNodeBoards()
{
    // Taken before the model's records: a change the model shows
    // meanwhile still counts.
    listedAt_ = RuvNetworkChanges::now();
    nodeBoards_ = ruvboardlist::collect(RuvConsoleWindow::devManager(nullptr), kStopCslotTypes);
    ruvboardlist::fillNodeCombo(nodeCombo_, nodeBoards_, kAllNodes);
    return 0;
}

void RuvStopBoardManage::load(unsigned char nodeNo)
{
    currentNode_ = nodeNo;
    loadNodeBoards();
    // Has to follow loadNodeBoards, which fills the combo with the items to select from.
    nodeCombo_->selectCode(nodeNo);
    showChosen();
}

// The table is filled before the modal loop starts; the call then blocks until the dialog is
// closed and returns its result code.
int RuvStopBoardManage::exec(unsigned char nodeNo)
{
    load(nodeNo);
    return QDialog::exec();
}

void RuvStopBoardManage::showChosen()
{
    // No item chosen (the node went away): the table keeps its rows.
    const std::optional<int> chosen = nodeCombo_->code();
    if (!chosen)
        return;
    // Reached only with an item chosen, so currentNode_ keeps the last node otherwise, and a later
    // Refresh can select it again once it is back.
    currentNode_ = *chosen;
    // A negative code stands for all nodes and needs no match; any other node must still be in the
    // list taken last, or the table is left as it is.
    const bool listed = currentNode_ < 0 || std::any_of(nodeBoards_.begin(), nodeBoards_.end(), [this](const auto &n) {
                            return n.nodeNo == currentNode_;
                        });
    if (listed)
        boardTable_->showBoards(nodeBoards_, currentNode_, listedAt_);
}

void RuvStopBoardManage::ruvNodeNumberComboCurrentIndexChanged() { showChosen(); }

void RuvStopBoardManage::refreshButtonSlot()
{
    loadNodeBoards();
    // Refilling the combo may lose its choice, so the node remembered in currentNode_ is selected
    // again before the table is refilled.
    nodeCombo_->selectCode(currentNode_);
    showChosen();
}

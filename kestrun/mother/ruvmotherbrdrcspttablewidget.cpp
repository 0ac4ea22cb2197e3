/*
 * Shows the node's clock source list and sends each addition or deletion back as a whole list.
 * updateRCSTableWidget() turns the codes in rcsptInfo into rows, which updateTable() and the
 * delete actions read back to build the list they send. rows and the table run in parallel: record
 * i belongs to table row i, and records past rowCount() are empty spares. listRead_ gates every
 * send, the set-current action included. Additions show after the next read, while deletions leave
 * the table as soon as they are accepted.
 */
#include "ruvmotherbrdrcspttablewidget.h"

#include <QAction>
#include <QCursor>
#include <QDragEnterEvent>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStringList>

#include <algorithm>
#include <cstring>

#include "mother/ruvmotherbrdrcspttreewidgetitem.h"
#include "ruv.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

TABLE_RCSPT_INFO::TABLE_RCSPT_INFO()
    : statePanel(new RuvSquarePanelForDisplayText), nameItem(new QTableWidgetItem), codeItem(new QTableWidgetItem)
{
}

TABLE_RCSPT_INFO::~TABLE_RCSPT_INFO()
{
    delete statePanel;
    delete nameItem;
    delete codeItem;
}

RuvMotherBrdRCSPTTableWidget::RuvMotherBrdRCSPTTableWidget(QWidget *parent) : QTableWidget(parent)
{
    rcsptInfo = new NODE_RCSPT_INFO;
    // Until a read, the node is 255 and no entry counts as a source, since 255 lies above 191.
    std::memset(rcsptInfo, 255, sizeof *rcsptInfo);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // The list as read: changed through the tree, the arrow and the menu only.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setColumnCount(3);
    setColumnWidth(0, 30);
    setColumnWidth(1, 262);
    setColumnWidth(2, 50);
    setAcceptDrops(true);
    contextMenu = new QMenu(this);
    setCurrentAction = new QAction(this);
    deleteAction = new QAction(this);
    deleteAllAction = new QAction(this);
    contextMenu->addAction(setCurrentAction);
    contextMenu->addSeparator();
    contextMenu->addAction(deleteAction);
    contextMenu->addAction(deleteAllAction);
    connect(setCurrentAction, &QAction::triggered, this,
            &RuvMotherBrdRCSPTTableWidget::setCurrentReferenceClockSourceActionProc);
    connect(deleteAction, &QAction::triggered, this, &RuvMotherBrdRCSPTTableWidget::deleteActionProc);
    connect(deleteAllAction, &QAction::triggered, this, &RuvMotherBrdRCSPTTableWidget::deleteAllActionProc);
    applyMenuStates();
    // Keys can move the selection without a mouse release, so the rows are taken again before the
    // menu opens.
    RuvKeyboardMenu::attach(this, [this](const QPoint &at) {
        takeSelectedRows();
        openMenuAt(viewport()->mapToGlobal(at));
    });
    retranslateUi();
}

RuvMotherBrdRCSPTTableWidget::~RuvMotherBrdRCSPTTableWidget()
{
    // Done while the table still exists, so that each item can take itself out of it.
    qDeleteAll(rows);
    rows.clear();
    delete rcsptInfo;
}

bool RuvMotherBrdRCSPTTableWidget::isSource(int code) { return code == 1 || code == 2 || (code >= 128 && code <= 191); }

QString RuvMotherBrdRCSPTTableWidget::sourceName(int code)
{
    if (code == 1)
        return tr("BITS Ref Clock");
    if (code == 2)
        return tr("Fiber Optic Trunk Interface Recovered Clock");
    // Eight spans to a board: code 139 is 11 past 128, so board 1, span 3; the last, 191, is board
    // 7, span 7.
    if (code >= 128 && code <= 191)
        return tr("Trunk Interface Board[%1] Span[%2]").arg((code - 128) / 8).arg((code - 128) % 8);
    return QString();
}

void RuvMotherBrdRCSPTTableWidget::retranslateUi()
{
    setCurrentAction->setText(tr("&Set Current Reference Clock Source"));
    deleteAction->setText(tr("&Delete"));
    deleteAllAction->setText(tr("Delete &All"));
    // Spare records keep rcs 0, which is no source, and get no name.
    for (TABLE_RCSPT_INFO *record : rows)
        if (isSource(record->rcs))
            record->nameItem->setText(sourceName(record->rcs));
}

void RuvMotherBrdRCSPTTableWidget::markRows(int rcs, const QString &mark)
{
    for (TABLE_RCSPT_INFO *record : rows)
        record->statePanel->setText(record->rcs == rcs ? mark : QStringLiteral(">"));
}

void RuvMotherBrdRCSPTTableWidget::setListRead(bool read)
{
    // Set first, as the menu states depend on it and the signal's receivers may ask for it.
    listRead_ = read;
    applyMenuStates();
    emit listReadChanged(read);
}

void RuvMotherBrdRCSPTTableWidget::showUnread()
{
    // From the last row up, so that a removal shifts no row still to come.
    for (int row = rowCount() - 1; row >= 0; --row)
        removeRowRecord(row);
    selectedRows.clear();
    setListRead(false);
}

void RuvMotherBrdRCSPTTableWidget::updateRCSTableWidget()
{
    // With one record per possible entry, rows.at(n++) below stays in range even for a full list.
    while (rows.size() < kEntries)
        rows.append(new TABLE_RCSPT_INFO);
    int n = 0;
    for (int i = 0; i < kEntries; ++i) {
        const int code = rcsptInfo->rcspt[i];
        // Gaps close up: codes 1, 0, 130 fill rows 0 and 1, and n ends at 2.
        if (!isSource(code))
            continue;
        TABLE_RCSPT_INFO *record = rows.at(n++);
        record->nameItem->setText(sourceName(code));
        record->codeItem->setText(QStringLiteral("0x%1").arg(code, 0, 16));
        record->rcs = code;
    }
    const int node = rcsptInfo->nodeno;
    const auto logFlag = static_cast<unsigned char>(log2FileFlag);
    uint8_t configured = 0;
    if (OAM_mb_getrcs(node, 1, &configured, logFlag) == 0)
        markRows(configured, QStringLiteral("X"));
    uint8_t inUse = 0;
    if (OAM_mb_getrcs(node, 0, &inUse, logFlag) == 0) {
        emit currentClockSource(inUse);
        // markRows() rewrites every mark, so the C pass replaces the X marks; with 0 in use the X
        // marks stay.
        if (inUse != 0)
            markRows(inUse, QStringLiteral("C"));
    }
    // Rows already there were updated in place through their records, so only the missing ones are
    // inserted.
    while (rowCount() < n) {
        const int row = rowCount();
        TABLE_RCSPT_INFO *record = rows.at(row);
        insertRow(row);
        setRowHeight(row, 20);
        setCellWidget(row, 0, record->statePanel);
        setItem(row, 1, record->nameItem);
        setItem(row, 2, record->codeItem);
    }
    for (int row = rowCount() - 1; row >= n; --row)
        removeRowRecord(row);
    setListRead(true);
}

// Deleting the record first takes its panel and items out of the table, so removeRow() finds empty
// cells and deletes nothing twice. Both containers shrink together, which keeps the row numbers
// matched.
void RuvMotherBrdRCSPTTableWidget::removeRowRecord(int row)
{
    delete rows.takeAt(row);
    removeRow(row);
}

bool RuvMotherBrdRCSPTTableWidget::sendList(const unsigned char (&list)[kEntries], const QString &failure,
                                            const QString &success)
{
    // updateTable() does not check this itself and relies on it here.
    if (!listRead_)
        return false;
    return RuvWriteReport::tellOne(OAM_mb_setrcspt(rcsptInfo->nodeno, list), failure, success);
}

// Keeps the rows shown and appends the tree's choice: rows 1, 130 with 2 and 130 chosen send 1,
// 130, 2 and zeros. The table itself is not changed here.
void RuvMotherBrdRCSPTTableWidget::updateTable()
{
    if (treeSelection.isEmpty())
        return;
    const RuvWriteHold hold(reads_);
    unsigned char list[kEntries] = {};
    const int shown = std::min(rowCount(), kEntries);
    for (int r = 0; r < shown; ++r) {
        const auto code = static_cast<unsigned char>(rows.at(r)->rcs);
        // A repeated code leaves 0 in its slot, so 1, 1, 2 goes out as 1, 0, 2; the read skips the
        // zero.
        if (std::find(list, list + r, code) == list + r)
            list[r] = code;
    }
    int next = shown;
    for (QTreeWidgetItem *treeItem : treeSelection) {
        // The cast is unchecked, so treeSelection must hold only this item class.
        const auto *item = static_cast<const RuvMotherBrdRCSPTTreeWidgetItem *>(treeItem);
        if (item->isBoard || std::find(list, list + next, item->rcs) != list + next)
            continue;
        // The list ends at its 67th entry.
        if (next >= kEntries)
            break;
        list[next++] = item->rcs;
    }
    sendList(list, tr("Error: set selected reference clock sources failure [%1]!"),
             tr("Info: set selected reference clock sources success !"));
}

bool RuvMotherBrdRCSPTTableWidget::deletedReport(const unsigned char (&list)[kEntries])
{
    return sendList(list, tr("Error: delete selected reference clock sources failure [%1]!"),
                    tr("Info: delete selected reference clock sources success !"));
}

void RuvMotherBrdRCSPTTableWidget::setCurrentReferenceClockSourceActionProc(bool)
{
    // Acts on the current row, not on selectedRows, so a selection of several rows still sets one
    // source.
    const int row = currentRow();
    if (!listRead_ || row < 0 || row >= rows.size())
        return;
    const RuvWriteHold hold(reads_);
    // Shown at the next refresh; a refusal says so with the MC's reason.
    RuvWriteReport::tellOne(OAM_mb_setrcs(rcsptInfo->nodeno, static_cast<uint8_t>(rows.at(row)->rcs)),
                            tr("Error: set current reference clock source failure [%1]!"), QString());
}

void RuvMotherBrdRCSPTTableWidget::deleteActionProc(bool)
{
    if (!listRead_)
        return;
    // The rows as read, whatever the question's loop reads.
    const RuvWriteHold hold(reads_);
    // selectedRows may date from before a refresh that shortened the list, so numbers out of range
    // are dropped.
    QList<int> chosen;
    for (int row : selectedRows)
        if (row >= 0 && row < rowCount() && !chosen.contains(row))
            chosen.append(row);
    if (chosen.isEmpty())
        return;
    // Sorted so that the question lists the names in table order and the removal below can run
    // from the end.
    std::sort(chosen.begin(), chosen.end());
    QStringList names;
    for (int row : chosen)
        names << sourceName(rows.at(row)->rcs);
    if (warningMsgBoxText(tr("Warning: delete these reference clock sources from node[%1]'s list?\n%2")
                              .arg(int(rcsptInfo->nodeno))
                              .arg(names.join(QLatin1Char('\n')))) != QMessageBox::Ok)
        return;
    unsigned char list[kEntries] = {};
    int n = 0;
    // With codes 1, 2, 130, 131 and rows 1 and 2 chosen, 1 and 131 move together and the rest
    // stays 0.
    for (int row = 0; row < rowCount() && n < kEntries; ++row)
        if (!chosen.contains(row))
            list[n++] = static_cast<unsigned char>(rows.at(row)->rcs);
    // The rows leave only once the MC took the shorter list.
    if (!deletedReport(list))
        return;
    for (auto row = chosen.crbegin(); row != chosen.crend(); ++row)
        removeRowRecord(*row);
    selectedRows.clear();
}

void RuvMotherBrdRCSPTTableWidget::deleteAllActionProc(bool)
{
    if (!listRead_ || rowCount() == 0)
        return;
    const RuvWriteHold hold(reads_);
    if (warningMsgBoxText(tr("Warning: delete all %1 reference clock sources from node[%2]'s list? The list is "
                             "left empty.")
                              .arg(rowCount())
                              .arg(int(rcsptInfo->nodeno))) != QMessageBox::Ok)
        return;
    // 0 is no source code, so a list of zeros is an empty one.
    const unsigned char list[kEntries] = {};
    if (!deletedReport(list))
        return;
    for (int row = rowCount() - 1; row >= 0; --row)
        removeRowRecord(row);
    selectedRows.clear();
}

void RuvMotherBrdRCSPTTableWidget::applyMenuStates()
{
    const bool any = listRead_ && rowCount() > 0;
    const bool chosen = any && !selectedRows.isEmpty();
    setCurrentAction->setEnabled(chosen);
    deleteAction->setEnabled(chosen);
    deleteAllAction->setEnabled(any);
}

void RuvMotherBrdRCSPTTableWidget::takeSelectedRows()
{
    selectedRows.clear();
    // A selected row gives an index for each of its three cells; the row is kept once.
    for (const QModelIndex &index : selectedIndexes())
        if (!selectedRows.contains(index.row()))
            selectedRows.append(index.row());
}

void RuvMotherBrdRCSPTTableWidget::openMenuAt(const QPoint &globalPos)
{
    applyMenuStates();
    popupContextMenu(globalPos);
}

void RuvMotherBrdRCSPTTableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    // Must come before the menu, whose actions are enabled by selectedRows.
    takeSelectedRows();
    if (event->button() == Qt::RightButton)
        openMenuAt(QCursor::pos());
    QTableWidget::mouseReleaseEvent(event);
}

void RuvMotherBrdRCSPTTableWidget::popupContextMenu(const QPoint &globalPos) { contextMenu->popup(globalPos); }

// Takes the drag whatever it carries, since updateTable() works from treeSelection and not from
// the dragged data.
void RuvMotherBrdRCSPTTableWidget::dragEnterEvent(QDragEnterEvent *event) { event->accept(); }

void RuvMotherBrdRCSPTTableWidget::dragMoveEvent(QDragMoveEvent *event) { event->accept(); }

void RuvMotherBrdRCSPTTableWidget::dropEvent(QDropEvent *event)
{
    QTableWidget::dropEvent(event);
    // What is added is the tree's last reported selection.
    updateTable();
}

void RuvMotherBrdRCSPTTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

/*
 * Keeps a sorted list of span records and shows each as a table row of labels. A drag first leaves
 * its records in pending_ through addTableListInfo, and the drop turns the span records among them
 * into rows. Entry i of rows_ is table row i, and the totals row follows at index rows_.size(), so
 * insertions and removals must change both sides at the same index. Count updates and deletions
 * end in recomputeTotals, which sums the records and not the label texts.
 */
#include "ruvspangroupmanagetablewidget.h"
#include "widgets/ruvkeyboardmenu.h"

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include <set>
#include <tuple>

namespace {

// In column order; the texts are only marked here and are translated in retranslateUi.
const char *const kTitles[] = {
    QT_TRANSLATE_NOOP("RuvSpanGroupManageTableWidget", "NodeNo"),
    QT_TRANSLATE_NOOP("RuvSpanGroupManageTableWidget", "BoardNo"),
    QT_TRANSLATE_NOOP("RuvSpanGroupManageTableWidget", "SpanNo"),
    QT_TRANSLATE_NOOP("RuvSpanGroupManageTableWidget", "Avail"),
    QT_TRANSLATE_NOOP("RuvSpanGroupManageTableWidget", "CallIn"),
    QT_TRANSLATE_NOOP("RuvSpanGroupManageTableWidget", "CallOut"),
};

// Compares node first, then board, then span, so node 1 board 9 sorts ahead of node 2 board 0.
auto orderKey(const MY_RUVBOARD &r) { return std::make_tuple(r.nodeNo, r.brdNo, r.spanNo); }

}  // namespace

// The table starts with a single row, which is the totals row.
RuvSpanGroupManageTableWidget::RuvSpanGroupManageTableWidget(QWidget *parent)
    : QTableWidget(1, TABLE_SPANGROUP_INFO::kColumns, parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    verticalHeader()->hide();
    setSelectionBehavior(QAbstractItemView::SelectRows);
    // What the spans report, shown: nothing here is typed.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The header items are created empty because retranslateUi sets their text without a null
    // check.
    for (int c = 0; c < TABLE_SPANGROUP_INFO::kColumns; ++c) {
        setColumnWidth(c, 80);
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    }
    setRowHeight(0, 20);
    for (int i = 0; i < 3; ++i) {
        totals_[i] = new QLabel(QStringLiteral("0"));
        setCellWidget(0, 3 + i, totals_[i]);
    }
    menu_ = new QMenu(this);
    deleteAct_ = menu_->addAction(QString());
    deleteAllAct_ = menu_->addAction(QString());
    connect(this, &QAbstractItemView::pressed, this, &RuvSpanGroupManageTableWidget::pressedSlot);
    // The keyboard takes the current row as a press does.
    RuvKeyboardMenu::attach(this, [this](const QPoint &at) {
        // With no current cell the row is -1, so pressedRow_ becomes -1 and no menu opens.
        pressedSlot(currentIndex());
        if (pressedRow_ != -1)
            menu_->popup(viewport()->mapToGlobal(at));
    });
    connect(deleteAct_, &QAction::triggered, this, &RuvSpanGroupManageTableWidget::deletedCurrentInfoSlot);
    connect(deleteAllAct_, &QAction::triggered, this, &RuvSpanGroupManageTableWidget::deletedAllInfoSlot);
    retranslateUi();
}

// The labels go with the table as its cell widgets; only the records are ours.
RuvSpanGroupManageTableWidget::~RuvSpanGroupManageTableWidget() { qDeleteAll(rows_); }

void RuvSpanGroupManageTableWidget::retranslateUi()
{
    for (int c = 0; c < TABLE_SPANGROUP_INFO::kColumns; ++c)
        horizontalHeaderItem(c)->setText(tr(kTitles[c]));
    deleteAct_->setText(tr("&Deleted"));
    deleteAllAct_->setText(tr("Delete &ALL"));
}

// Replaces the records of an earlier drag that was never dropped.
void RuvSpanGroupManageTableWidget::addTableListInfo(const QList<MY_RUVBOARD> spanInfoList) { pending_ = spanInfoList; }

int RuvSpanGroupManageTableWidget::addTableItem(TABLE_SPANGROUP_INFO *info)
{
    // Finds the first row with a greater key. With spans 1 and 3 of one board listed, span 2 goes
    // in at index 1. If none is greater, the index is that of the totals row, which insertRow
    // pushes down.
    int at = 0;
    for (; at < rows_.size(); ++at) {
        const MY_RUVBOARD &here = rows_.at(at)->span;
        if (orderKey(here) == orderKey(info->span))
            return -1;
        if (orderKey(here) > orderKey(info->span))
            break;
    }
    insertRow(at);
    setRowHeight(at, 20);
    const MY_RUVBOARD &s = info->span;
    const int values[TABLE_SPANGROUP_INFO::kColumns] = {s.nodeNo, s.brdNo, s.spanNo, s.avail, s.callIn, s.callOut};
    for (int c = 0; c < TABLE_SPANGROUP_INFO::kColumns; ++c) {
        info->labels[c]->setText(QString::number(values[c]));
        // The table takes ownership of the label; info->labels still points to it so that
        // setCounts can change the text.
        setCellWidget(at, c, info->labels[c]);
    }
    rows_.insert(at, info);
    recomputeTotals();
    return 0;
}

void RuvSpanGroupManageTableWidget::setCounts(TABLE_SPANGROUP_INFO *row, const MY_RUVBOARD &from)
{
    row->span.avail = from.avail;
    row->span.callIn = from.callIn;
    row->span.callOut = from.callOut;
    row->labels[3]->setText(QString::number(from.avail));
    row->labels[4]->setText(QString::number(from.callIn));
    row->labels[5]->setText(QString::number(from.callOut));
}

void RuvSpanGroupManageTableWidget::updateTableItem(const MY_RUVBOARD &span)
{
    for (TABLE_SPANGROUP_INFO *row : qAsConst(rows_))
        if (row->span.sameSpan(span))
            setCounts(row, span);
    recomputeTotals();
}

void RuvSpanGroupManageTableWidget::recomputeTotals()
{
    int sums[3] = {0, 0, 0};
    for (const TABLE_SPANGROUP_INFO *row : qAsConst(rows_)) {
        sums[0] += row->span.avail;
        sums[1] += row->span.callIn;
        sums[2] += row->span.callOut;
    }
    for (int i = 0; i < 3; ++i)
        totals_[i]->setText(QString::number(sums[i]));
}

void RuvSpanGroupManageTableWidget::removeSpanRow(int row)
{
    // The record goes together with its row because its label pointers are dead once the row is
    // removed. Callers refresh the totals themselves.
    delete rows_.takeAt(row);
    removeRow(row);  // deletes the row's labels
}

void RuvSpanGroupManageTableWidget::deletedCurrentInfoSlot()
{
    // A selected row yields an index per column, so the set reduces them to one entry per row. The
    // totals row may be selected too, and the size check below spares it.
    std::set<int> selected;
    for (const QModelIndex &index : selectedIndexes())
        selected.insert(index.row());
    // Highest first, so no deletion moves a row still to go.
    for (auto it = selected.rbegin(); it != selected.rend(); ++it)
        if (*it < rows_.size())
            removeSpanRow(*it);
    recomputeTotals();
}

void RuvSpanGroupManageTableWidget::deletedAllInfoSlot()
{
    for (int row = rows_.size() - 1; row >= 0; --row)
        removeSpanRow(row);
    recomputeTotals();
}

void RuvSpanGroupManageTableWidget::pressedSlot(QModelIndex index)
{
    // The totals row and an invalid index both give -1, which keeps the menu closed.
    pressedRow_ = index.row() >= 0 && index.row() < rows_.size() ? index.row() : -1;
}

void RuvSpanGroupManageTableWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class emits pressed, which sets pressedRow_ through pressedSlot, so it has to run
    // before the test below.
    QTableWidget::mousePressEvent(event);
    if (event->button() == Qt::RightButton && pressedRow_ != -1)
        menu_->popup(event->globalPos());
}

void RuvSpanGroupManageTableWidget::dragEnterEvent(QDragEnterEvent *event) { event->accept(); }

// Bypasses the base handler, which refuses a drag whose MIME data the model does not take.
void RuvSpanGroupManageTableWidget::dragMoveEvent(QDragMoveEvent *) {}

// The event is not read: the records come from pending_, and the sort order, not the mouse
// position, decides the row.
void RuvSpanGroupManageTableWidget::dropEvent(QDropEvent *)
{
    for (const MY_RUVBOARD &record : qAsConst(pending_)) {
        if (record.kind != MY_RUVBOARD::KindSpan)
            continue;
        auto *info = new TABLE_SPANGROUP_INFO;
        info->span = record;
        for (QLabel *&label : info->labels)
            label = new QLabel;
        if (addTableItem(info) == -1) {
            // The span already has a row and the table took nothing, so the labels and the record
            // are still ours to delete.
            qDeleteAll(info->labels, info->labels + TABLE_SPANGROUP_INFO::kColumns);
            delete info;
        }
    }
    // Emptied so that a further drop without new records adds nothing.
    pending_.clear();
}

void RuvSpanGroupManageTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

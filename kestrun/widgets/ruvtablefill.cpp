/*
 * Reuses a table's items from one read to the next. The constructor sets the row count, set() and
 * keep() record cells in set_, and the destructor empties the cells not recorded. The table must
 * therefore outlive the fill.
 */
#include "ruvtablefill.h"

#include <QTableWidget>

namespace {

// Row in the high 32 bits, column in the low: row 2, column 3 gives 0x200000003.
quint64 cellKey(int row, int column) { return (quint64(quint32(row)) << 32) | quint32(column); }

}  // namespace

RuvTableFill::RuvTableFill(QTableWidget *table, int rows) : table_(table)
{
    if (table_)
        table_->setRowCount(std::max(0, rows));
}

QTableWidgetItem *RuvTableFill::set(int row, int column, const QString &text)
{
    // A cell outside the table gives null, so callers check before using the item.
    if (!table_ || row < 0 || row >= table_->rowCount() || column < 0 || column >= table_->columnCount())
        return nullptr;
    QTableWidgetItem *item = table_->item(row, column);
    if (!item) {
        item = new QTableWidgetItem;
        table_->setItem(row, column, item);
    }
    item->setText(text);
    set_.insert(cellKey(row, column));
    return item;
}

void RuvTableFill::keep(int row, int column) { set_.insert(cellKey(row, column)); }

RuvTableFill::~RuvTableFill()
{
    if (!table_)
        return;
    for (int r = 0; r < table_->rowCount(); ++r)
        for (int c = 0; c < table_->columnCount(); ++c) {
            if (set_.contains(cellKey(r, c)))
                continue;
            if (QTableWidgetItem *item = table_->item(r, c)) {
                // The item itself stays, and with it its flags and other roles.
                item->setText(QString());
                item->setData(Qt::UserRole, QVariant());
                // Only a cell that shows a tick loses it: a cell of text gets
                // no box (every item may be ticked, few show one).
                if (item->data(Qt::CheckStateRole).isValid())
                    item->setCheckState(Qt::Unchecked);
            }
            if (table_->cellWidget(r, c))
                table_->removeCellWidget(r, c);
        }
}

#include "widgets/ruvviewwidth.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

namespace RuvViewWidth {

namespace {

int barWidth(const QAbstractScrollArea *view)
{
    return view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : view->verticalScrollBar()->sizeHint().width();
}

}  // namespace

void holdColumns(QTableView *table)
{
    int width = 2 * table->frameWidth() + barWidth(table);
    if (table->verticalHeader()->isVisibleTo(table))
        width += table->verticalHeader()->width();
    for (int c = 0; c < table->horizontalHeader()->count(); ++c)
        if (!table->isColumnHidden(c))
            width += table->columnWidth(c);
    table->setMinimumWidth(width);
}

void holdItems(QTreeView *tree)
{
    // The entry's own margins, as the style draws it (focus frame on both sides).
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    // QTreeView's own measure (indentation and icons counted), public as the view's.
    const int widest = static_cast<const QAbstractItemView *>(tree)->sizeHintForColumn(0);
    tree->setMinimumWidth(2 * tree->frameWidth() + barWidth(tree) + widest + margin);
}

}  // namespace RuvViewWidth

#include "widgets/ruvviewwidth.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QTreeView>

#include <algorithm>
#include <utility>
#include <vector>

namespace RuvViewWidth {

namespace {

int barWidth(const QAbstractScrollArea *view)
{
    return view->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff ? 0 : view->verticalScrollBar()->sizeHint().width();
}

// Measures the page again each time its layout asks for room. A child of
// the page: it goes with it, and hears nothing of the area's teardown.
class PageWidth : public QObject {
public:
    PageWidth(QScrollArea *area, QWidget *page) : QObject(page), area_(area), page_(page) { fit(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if ((event->type() == QEvent::LayoutRequest || event->type() == QEvent::Show) && watched == page_)
            fit();
        return QObject::eventFilter(watched, event);
    }

private:
    void fit() { area_->setMinimumWidth(2 * area_->frameWidth() + barWidth(area_) + page_->minimumSizeHint().width()); }

    QScrollArea *area_;
    QWidget *page_;
};

}  // namespace

void holdPage(QScrollArea *area)
{
    area->widget()->installEventFilter(new PageWidth(area, area->widget()));
}

int columnsWidth(const QTableView *table)
{
    int width = 2 * table->frameWidth() + barWidth(table);
    if (table->verticalHeader()->isVisibleTo(table))
        width += table->verticalHeader()->width();
    for (int c = 0; c < table->horizontalHeader()->count(); ++c)
        if (!table->isColumnHidden(c))
            width += table->columnWidth(c);
    return width;
}

void holdColumns(QTableView *table) { table->setMinimumWidth(columnsWidth(table)); }

void holdItems(QTreeView *tree)
{
    // The entry's own margins, as the style draws it (focus frame on both sides).
    const int margin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    // QTreeView's own measure (indentation and icons counted), public as the view's.
    int widest = static_cast<const QAbstractItemView *>(tree)->sizeHintForColumn(0);
    // An entry whose size hint sets its row's height fixes its width too,
    // whatever its text: its text, icon and indentation are measured as well.
    if (const QAbstractItemModel *model = tree->model()) {
        const int iconSide = tree->iconSize().isValid() ? tree->iconSize().width()
                                                        : tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
        std::vector<std::pair<QModelIndex, int>> parents{{tree->rootIndex(), tree->rootIsDecorated() ? 1 : 0}};
        while (!parents.empty()) {
            const auto [parent, depth] = parents.back();
            parents.pop_back();
            for (int r = 0; r < model->rowCount(parent); ++r) {
                if (tree->isRowHidden(r, parent))
                    continue;
                const QModelIndex entry = model->index(r, 0, parent);
                const QVariant font = entry.data(Qt::FontRole);
                const QFontMetrics metrics(font.isValid() ? qvariant_cast<QFont>(font) : tree->font());
                const int icon = entry.data(Qt::DecorationRole).isNull() ? 0 : iconSide + 4;
                widest = std::max(widest, depth * tree->indentation() + icon +
                                              metrics.horizontalAdvance(entry.data().toString()));
                if (tree->isExpanded(entry))
                    parents.emplace_back(entry, depth + 1);
            }
        }
    }
    tree->setMinimumWidth(2 * tree->frameWidth() + barWidth(tree) + widest + margin);
}

}  // namespace RuvViewWidth

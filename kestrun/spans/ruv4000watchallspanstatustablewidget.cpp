/*
 * The constructor creates every header, row panel and cell of a fixed grid, and nothing here adds
 * or removes one later, so the pointer lists it fills stay in step with the table. Nothing here
 * reacts to a changed cell text either: whoever writes texts calls fitSpanColumns afterwards to
 * have the columns follow. A language change rewrites the column headers and leaves the cells
 * alone.
 */
#include "ruv4000watchallspanstatustablewidget.h"

#include <QEvent>
#include <QAbstractItemDelegate>
#include <QHeaderView>

#include <algorithm>
#include <utility>

#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvtableheaderview.h"

Ruv4000WatchAllSpanStatusTableWidget::Ruv4000WatchAllSpanStatusTableWidget(QWidget *parent)
    : QTableWidget(kRows, kSpans + 1, parent)
{
    setHorizontalHeader(new RuvTableHeaderView(Qt::Horizontal, this));
    verticalHeader()->hide();
    // The spans' states as read: nothing here is typed.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setMinimumSize(400, 300);
    for (int c = 0; c <= kSpans; ++c) {
        setColumnWidth(c, c == 0 ? kHeaderWidth : kSpanWidth);
        // The header items must exist before retranslateUi runs, as it writes through them without
        // a check.
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    }
    for (int r = 0; r < kRows; ++r) {
        setRowHeight(r, 20);
        auto *head = new RuvSquarePanelForDisplayText;
        head->setMinimumWidth(kHeaderWidth);
        setCellWidget(r, 0, head);
        rowHeaders_.append(head);
        for (int s = 0; s < kSpans; ++s) {
            auto *cell = new QTableWidgetItem;
            setItem(r, s + 1, cell);
            // Appending row by row gives the index row * 8 + span: row 2, span 3 is entry 19 and
            // sits in table column 4.
            cells_.append(cell);
        }
    }
    retranslateUi();
}

void Ruv4000WatchAllSpanStatusTableWidget::retranslateUi()
{
    horizontalHeaderItem(0)->setText(tr("T/S"));
    for (int s = 0; s < kSpans; ++s)
        horizontalHeaderItem(s + 1)->setText(tr("%1").arg(s));
}

void Ruv4000WatchAllSpanStatusTableWidget::fitSpanColumns()
{
    // Starting from the first width, not the present one, lets the columns narrow again once long
    // texts are gone.
    int width = kSpanWidth;
    const QStyleOptionViewItem options = viewOptions();
    // A cell shows its column's width less the grid line.
    const int grid = showGrid() ? 1 : 0;
    for (QTableWidgetItem *cell : std::as_const(cells_)) {
        if (cell->text().isEmpty())
            continue;
        const QModelIndex at = indexFromItem(cell);
        width = std::max(width, itemDelegate(at)->sizeHint(options, at).width() + grid);
    }
    for (int s = 1; s <= kSpans; ++s)
        setColumnWidth(s, width);
}

void Ruv4000WatchAllSpanStatusTableWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTableWidget::changeEvent(event);
}

/*
 * Shows a board's routes and carries the operator's selection over a refill. rows_ runs parallel
 * to the table, so a row number is also an index into rows_. A mouse release records the clicked
 * and selected rows; updateRouteTable turns them into route keys, rebuilds the rows and finds the
 * keys again; selectedRouteIndexes turns the rows into the board's own route indexes.
 */
#include "ruvsubboardroutepathtablewidget.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstring>
#include <optional>

#include "ruv.h"
#include "widgets/ruvsquarepanel.h"

namespace {

QString routeText(const char (&field)[OAM_BRD_TEXT_SIZE])
{
    // The length is bounded by the array, so a text that fills the field without a terminating
    // zero is still read correctly.
    return fromConsole(QByteArray(field, static_cast<int>(strnlen(field, sizeof field))));
}

}  // namespace

RuvSubBoardRoutePathTableWidget::RuvSubBoardRoutePathTableWidget(QWidget *parent) : QTableWidget(parent) {}

RuvSubBoardRoutePathTableWidget::~RuvSubBoardRoutePathTableWidget() { removeRouteRows(); }

void RuvSubBoardRoutePathTableWidget::clearRouteTable()
{
    removeRouteRows();
    // The rows selected were routes of what the table showed before: what
    // acts on them is told that no row is chosen.
    clearSelection();
    selectedRows_.clear();
    clickedRow_ = -1;
    emit clickedRouteTabelRow(-1);
}

void RuvSubBoardRoutePathTableWidget::removeRouteRows()
{
    // Goes from the last row up, so the numbers of the rows still to be removed stay valid.
    // takeItem hands the cells back from the table before they are deleted, which avoids a double
    // delete. The selection members are left to the callers.
    for (int row = static_cast<int>(rows_.size()) - 1; row >= 0; --row) {
        const ROUTE_ROW &r = rows_[row];
        delete r.panel;  // the view drops a cell widget that is destroyed
        takeItem(row, 1);
        takeItem(row, 2);
        delete r.destination;
        delete r.gateway;
        removeRow(row);
    }
    rows_.clear();
    setRowCount(0);
}

void RuvSubBoardRoutePathTableWidget::updateRouteTable(const ROUTE_ITEM *routes)
{
    // A refill keeps the operator's choice: the same routes stay selected
    // (found by what they are, not by their row), the clicked one too.
    QList<RouteKey> chosen;
    // The keys must be copied before removeRouteRows, which deletes the cells they are read from.
    for (int row : selectedRows_)
        if (row >= 0 && row < rows_.size())
            chosen.append(keyOf(rows_.at(row)));
    std::optional<RouteKey> clicked;
    if (clickedRow_ >= 0 && clickedRow_ < rows_.size())
        clicked = keyOf(rows_.at(clickedRow_));

    removeRouteRows();
    clearSelection();
    selectedRows_.clear();
    int clickedNow = -1;
    if (routes) {
        for (int k = 0; k < kRouteRecords; ++k) {
            const ROUTE_ITEM &route = routes[k];
            if (route.i == 255)
                continue;
            const int row = rowCount();
            insertRow(row);
            ROUTE_ROW r;
            // The panel shows the record's place in the array, not the table row: with record 1
            // unused, records 0 and 2 become rows 0 and 1 labelled 0 and 2.
            r.panel = new RuvSquarePanelForDisplayText(QString::number(k));
            r.panel->setMinimumSize(columnWidth(0), rowHeight(row));
            r.panel->label()->move(10, 8);
            r.index = route.i;
            r.destination = new QTableWidgetItem(routeText(route.to));
            r.gateway = new QTableWidgetItem(routeText(route.gw));
            // The board's, shown only: nothing writes a typed cell, and a
            // refill finds the chosen routes by what their cells show.
            for (QTableWidgetItem *item : {r.destination, r.gateway})
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            setCellWidget(row, 0, r.panel);
            setItem(row, 1, r.destination);
            setItem(row, 2, r.gateway);
            rows_.append(r);
            const RouteKey key = keyOf(r);
            if (chosen.contains(key)) {
                selectionModel()->select(model()->index(row, 1),
                                         QItemSelectionModel::Select | QItemSelectionModel::Rows);
                selectedRows_.append(row);
            }
            if (clicked && *clicked == key)
                clickedNow = row;
        }
    }
    // With the clicked route gone, the topmost route still selected is reported instead; -1 goes
    // out when neither is left.
    if (clickedNow < 0 && !selectedRows_.isEmpty())
        clickedNow = selectedRows_.first();
    clickedRow_ = clickedNow;
    emit clickedRouteTabelRow(clickedRow_);
}

RuvSubBoardRoutePathTableWidget::RouteKey RuvSubBoardRoutePathTableWidget::keyOf(const ROUTE_ROW &row)
{
    return {row.destination->text(), row.gateway->text()};
}

QList<int> RuvSubBoardRoutePathTableWidget::selectedRouteIndexes() const
{
    QList<int> indexes;
    for (int row : selectedRows_)
        if (row >= 0 && row < rows_.size())
            indexes.append(rows_.at(row).index);
    // Rows ascend but their route indexes need not, and unique drops only neighbours: 5, 2, 5
    // becomes 2, 5.
    std::sort(indexes.begin(), indexes.end());
    indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
    return indexes;
}

void RuvSubBoardRoutePathTableWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        return;
    // The base class runs first so that selectedIndexes below already reflects this click.
    QTableWidget::mouseReleaseEvent(event);
    clickedRow_ = rowAt(event->pos().y());
    selectedRows_.clear();
    for (const QModelIndex &cell : selectedIndexes()) {
        // A selected row yields several cells; sorted insertion keeps one entry per row, so cells
        // of rows 4, 1, 4 give 1, 4.
        const auto at = std::lower_bound(selectedRows_.begin(), selectedRows_.end(), cell.row());
        if (at == selectedRows_.end() || *at != cell.row())
            selectedRows_.insert(at, cell.row());
    }
    emit clickedRouteTabelRow(clickedRow_);
}

void RuvSubBoardRoutePathTableWidget::changeEvent(QEvent *event) { QTableWidget::changeEvent(event); }

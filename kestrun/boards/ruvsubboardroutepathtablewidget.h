// The table of a board's IP routes: one row per route (row number panel,
// destination, gateway); reports the clicked row and keeps the selected
// rows in ascending order. A refill keeps the selected routes selected,
// each found by the route itself, wherever its row went.
#ifndef KESTRUN_RUVSUBBOARDROUTEPATHTABLEWIDGET_H
#define KESTRUN_RUVSUBBOARDROUTEPATHTABLEWIDGET_H

#include <QList>
#include <QTableWidget>

#include "telvord.h"

class RuvSquarePanelForDisplayText;

// One route as OAM_com_getroute fills it (i 255: no route).
using ROUTE_ITEM = ROUTE_ENTRY;

struct ROUTE_ROW {
    RuvSquarePanelForDisplayText *panel;
    int index;
    QTableWidgetItem *destination;
    QTableWidgetItem *gateway;
};

class RuvSubBoardRoutePathTableWidget : public QTableWidget {
    Q_OBJECT
public:
    // The records updateRouteTable reads.
    static constexpr int kRouteRecords = OAM_ROUTE_MAX;

    explicit RuvSubBoardRoutePathTableWidget(QWidget *parent = nullptr);
    ~RuvSubBoardRoutePathTableWidget() override;

    // Empties the table and its selection, and reports row -1.
    void clearRouteTable();
    // One row per record of the 15 whose i is not 255, in array order; the
    // routes selected before stay selected and the clicked row is reported
    // again (-1 when its route went).
    void updateRouteTable(const ROUTE_ITEM *routes);
    // The MC's indexes of the selected routes, ascending.
    QList<int> selectedRouteIndexes() const;

    const QList<ROUTE_ROW> &routeRows() const { return rows_; }
    // Row numbers, ascending, without repeats, as of the last mouse release.
    const QList<int> &selectedRows() const { return selectedRows_; }

signals:
    // rowIndex -1: no row (a click outside the rows, or the table refilled).
    void clickedRouteTabelRow(int rowIndex);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // A route by what it is, whatever its index or row: destination and gateway.
    struct RouteKey {
        QString destination;
        QString gateway;
        bool operator==(const RouteKey &o) const { return destination == o.destination && gateway == o.gateway; }
    };
    static RouteKey keyOf(const ROUTE_ROW &row);
    void removeRouteRows();

    QList<ROUTE_ROW> rows_;
    QList<int> selectedRows_;
    int clickedRow_ = -1;
};

#endif

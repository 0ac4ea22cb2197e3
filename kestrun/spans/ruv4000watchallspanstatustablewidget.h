// The span grid of the node-wide span status window: a row per board
// (header cell "T<n>" in column 0), a column per span holding its state icon.
#ifndef KESTRUN_RUV4000WATCHALLSPANSTATUSTABLEWIDGET_H
#define KESTRUN_RUV4000WATCHALLSPANSTATUSTABLEWIDGET_H

#include <QTableWidget>
#include <QVector>

class QEvent;
class RuvSquarePanelForDisplayText;

class Ruv4000WatchAllSpanStatusTableWidget : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 24;
    static constexpr int kSpans = 8;

    explicit Ruv4000WatchAllSpanStatusTableWidget(QWidget *parent = nullptr);

    // Cell of span `span` (0-7) of row `row`.
    QTableWidgetItem *spanCell(int row, int span) const { return cells_.value(row * kSpans + span); }
    RuvSquarePanelForDisplayText *rowHeader(int row) const { return rowHeaders_.value(row); }
    // Widens the span columns, all alike and never below their first width,
    // until each holds what its cells say ("No path") whole.
    void fitSpanColumns();

protected:
    void changeEvent(QEvent *event) override;

private:
    static constexpr int kHeaderWidth = 60;
    static constexpr int kSpanWidth = 50;

    void retranslateUi();

    QVector<QTableWidgetItem *> cells_;
    QVector<RuvSquarePanelForDisplayText *> rowHeaders_;
};

#endif

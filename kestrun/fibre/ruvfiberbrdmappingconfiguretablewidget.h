// The table of the fibre mapping editor: 192 rows, one candidate map item
// each. Columns: row number, fibre, the fibre path as virtual board and span
// (board 8 + path / 8, span path mod 8), direction, virtual trunk board and
// span. Numbers are typed, each cell taking only its field's range; a
// direction is picked in a combo that a click on its cell opens, and the
// cell keeps the direction's code, shown in the current language, so a
// language change never alters what Set sends.
#ifndef KESTRUN_RUVFIBERBRDMAPPINGCONFIGURETABLEWIDGET_H
#define KESTRUN_RUVFIBERBRDMAPPINGCONFIGURETABLEWIDGET_H

#include <QPointer>
#include <QTableWidget>
#include <QVector>

#include <optional>

#include "widgets/ruvcodecombo.h"

class QEvent;
class QMouseEvent;
class RuvSquarePanelForDisplayText;
struct FIBER_MAP_CONFIG;

class RuvFiberBrdMappingConfigureTableWidget : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 192;
    enum Column { ColNumber, ColFiber, ColFiberBoard, ColFiberSpan, ColDirection, ColBoard, ColSpan, kColumns };
    // StreamDir codes.
    enum Direction { FiberToVirtual = 0, VirtualToFiber = 1, BothWays = 2 };

    // One row in map terms: a fibre path (LoPathNo) joined to a virtual span.
    struct MapRow {
        int fiber;
        int loPath;
        int direction;
        int board;
        int span;
    };

    explicit RuvFiberBrdMappingConfigureTableWidget(QWidget *parent = nullptr);
    ~RuvFiberBrdMappingConfigureTableWidget() override;

    // The shown text of a StreamDir code; empty for a code without one.
    static QString directionText(int code);
    // The numbers a typed column takes (0 to 0 for another column).
    struct Range {
        int low;
        int high;
    };
    static Range columnRange(int column);

    // Empties columns 1 to 6 of every row.
    void clearRows();
    void setRow(int row, const MapRow &values);
    // Rows 0 to ItemNum - 1 from the items, after emptying the table.
    void showMap(const FIBER_MAP_CONFIG &map);
    // Every complete row (all six cells filled, each number whole and in
    // its field's range), in row order, as the next item; a row holding
    // anything else is left out, never cut to fit.
    FIBER_MAP_CONFIG mapConfig() const;

    QString cellText(int row, int column) const;
    std::optional<int> direction(int row) const;
    RuvCodeCombo *directionCombo() const { return directionCombo_; }
    int editRow() const { return editRow_; }
    int editColumn() const { return editColumn_; }

public slots:
    void currentIndexChangedProc();
    void cellClickedProc(int row, int column);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // Takes the direction combo away (its choice is already in the cell).
    void closeDirectionEditor();
    void retranslateUi();
    void setDirection(int row, std::optional<int> code);
    QTableWidgetItem *cell(int row, int column) const { return rowItems_.at(row * (kColumns - 1) + column - 1); }

    QVector<QTableWidgetItem *> headerItems_;
    QVector<QTableWidgetItem *> rowItems_;  // columns 1 to 6, row by row
    QVector<RuvSquarePanelForDisplayText *> panels_;
    QPointer<RuvCodeCombo> directionCombo_;
    int editRow_ = -1;
    int editColumn_ = -1;
};

#endif

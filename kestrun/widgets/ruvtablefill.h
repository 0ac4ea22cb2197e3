// Fills a table from one answer: the table gets exactly the rows the answer
// has, and each cell the answer covers is set through the fill. When the
// fill ends, every cell it did not set is emptied (its text, its tick, a
// widget shown in it) and nothing of an earlier read stays to be written.
#ifndef KESTRUN_RUVTABLEFILL_H
#define KESTRUN_RUVTABLEFILL_H

#include <QSet>
#include <QString>

class QTableWidget;
class QTableWidgetItem;

class RuvTableFill {
public:
    RuvTableFill(QTableWidget *table, int rows);
    ~RuvTableFill();
    RuvTableFill(const RuvTableFill &) = delete;
    RuvTableFill &operator=(const RuvTableFill &) = delete;

    // The cell's item (made when the cell has none), its text set.
    QTableWidgetItem *set(int row, int column, const QString &text);
    // A cell the window fills itself (a widget of its own): left as it is.
    void keep(int row, int column);

private:
    QTableWidget *table_;
    QSet<quint64> set_;
};

#endif

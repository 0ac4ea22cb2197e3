// The circuit grid of the CIC group watch: 8 spans by 32 time slots of the
// board shown, one picture per circuit, with time-slot headings on top and
// "board-span" headings on the left. A click on a circuit tells which.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKWATCHALLCICGROUPTABLEWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKWATCHALLCICGROUPTABLEWIDGET_H

#include <QTableWidget>
#include <QTableWidgetItem>

class RuvSquarePanelForDisplayText;

// What a grid cell knows of its circuit.
struct CIC_CELL_INFO {
    unsigned char node = 0;
    unsigned char brdNo = 0;
    unsigned char span = 0;
    unsigned char timeSlot = 0;
    unsigned char state = 0;
    bool read = false;  // the state was read: without it there is none to tell
};

class RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem : public QTableWidgetItem {
public:
    RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem() : QTableWidgetItem(0) {}

    CIC_CELL_INFO info;
    QString picture;  // the path last shown
};

class RuvSS7BrdSignalStackWatchAllCICGroupTableWidget : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int kSpans = 8;
    static constexpr int kSlots = 32;

    explicit RuvSS7BrdSignalStackWatchAllCICGroupTableWidget(QWidget *parent = nullptr);

    RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem *cell(int span, int slot) const
    {
        return cells_[span * kSlots + slot];
    }
    RuvSquarePanelForDisplayText *rowHeading(int span) const { return rowHeadings_[span]; }
    // Shows the picture (loaded once per path) in the cell.
    void setPicture(RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem *item, const QString &path);

signals:
    void currentPressedTableWidget(RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem *item);

public slots:
    void itemClickedProc(QTableWidgetItem *item);

protected:
    void changeEvent(QEvent *event) override;

private:
    void fitFirstColumn();

    RuvSS7BrdSignalStackWatchAllCICGroupTableWidgetItem *cells_[kSpans * kSlots] = {};
    RuvSquarePanelForDisplayText *rowHeadings_[kSpans] = {};
    RuvSquarePanelForDisplayText *corner_ = nullptr;
};

#endif

// The board list of the CIC group watch: one top-level item per listed
// trunk or virtual span board, in the order the boards were first found. A
// press on an item makes its board the one the grid shows.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKWATCHALLCICGROUPTREEWIDGET_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKWATCHALLCICGROUPTREEWIDGET_H

#include <QTreeWidget>
#include <QTreeWidgetItem>

class RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem : public QTreeWidgetItem {
public:
    RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem() : QTreeWidgetItem(0) {}

    unsigned char listed = 0;  // given its text and picture and put into the tree
    unsigned char node = 0;
    unsigned char brdNo = 0;
    bool isVirtual = false;
};

class RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit RuvSS7BrdSignalStackWatchAllCICGroupTreeWidget(QWidget *parent = nullptr);

    RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *pressedItem() const { return pressed_; }
    // Gives the item its text and picture (again after a language change).
    void describe(RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *item) const;
    // Lists the item once: described and added at the end.
    void list(RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *item);

signals:
    void currentPressedTreeWidgetItem(RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *item);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    RuvSS7BrdSignalStackWatchAllCICGroupTreeWidgetItem *pressed_ = nullptr;
};

#endif

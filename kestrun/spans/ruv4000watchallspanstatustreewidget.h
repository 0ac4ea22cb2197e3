// The board and span tree of the node-wide span status window.
#ifndef KESTRUN_RUV4000WATCHALLSPANSTATUSTREEWIDGET_H
#define KESTRUN_RUV4000WATCHALLSPANSTATUSTREEWIDGET_H

#include <QTreeWidget>

class Ruv4000WatchAllSpanStatusTreeWidgetItem;

class Ruv4000WatchAllSpanStatusTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit Ruv4000WatchAllSpanStatusTreeWidget(QWidget *parent = nullptr);

signals:
    void clickedTreeWidgetItem(const Ruv4000WatchAllSpanStatusTreeWidgetItem *item);
};

#endif

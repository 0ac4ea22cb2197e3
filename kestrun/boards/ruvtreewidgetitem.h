// Item of the resource-board trees: a plain tree item owning one RUVBOARD,
// zeroed at construction. Users read and write the record through brdInfo;
// the pointer never changes during the item's life.
#ifndef KESTRUN_RUVTREEWIDGETITEM_H
#define KESTRUN_RUVTREEWIDGETITEM_H

#include <QStringList>
#include <QTreeWidgetItem>

#include "ruvboard.h"

class RuvTreeWidgetItem : public QTreeWidgetItem {
public:
    // Callers pass a null parent (the owning dialog adds the item itself),
    // one text and type 0.
    RuvTreeWidgetItem(QTreeWidget *parent, const QStringList &strings, int type = Type);
    ~RuvTreeWidgetItem() override;
    RuvTreeWidgetItem(const RuvTreeWidgetItem &) = delete;
    RuvTreeWidgetItem &operator=(const RuvTreeWidgetItem &) = delete;

    RUVBOARD *const brdInfo;
};

#endif

// Deleting a tree item's children while others may keep pointers to them:
// everyone who may keep one is told first.
#ifndef KESTRUN_RUVTREEITEMS_H
#define KESTRUN_RUVTREEITEMS_H

#include <QList>
#include <QTreeWidgetItem>

class RuvTreeItems {
public:
    // Hands forget the children of item (when it has any), then deletes them.
    template <class Forget>
    static void deleteChildren(QTreeWidgetItem *item, Forget &&forget)
    {
        if (item->childCount() == 0)
            return;
        QList<QTreeWidgetItem *> gone;
        for (int i = 0; i < item->childCount(); ++i)
            gone << item->child(i);
        forget(gone);
        qDeleteAll(item->takeChildren());
    }
};

#endif

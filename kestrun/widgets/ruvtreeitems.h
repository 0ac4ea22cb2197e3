// Deleting a tree item's children while others may keep pointers to them:
// everyone who may keep one is told first. Selecting a group item with all
// its children, by mouse or keyboard.
#ifndef KESTRUN_RUVTREEITEMS_H
#define KESTRUN_RUVTREEITEMS_H

#include <QAbstractItemView>
#include <QItemSelection>
#include <QList>
#include <QMetaObject>
#include <QPersistentModelIndex>
#include <QMouseEvent>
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

    // A left press without Ctrl or Shift. After such a press on an item that
    // was selected the view narrows the selection only at the release, which
    // a drag swallows: a drag that dropped nothing narrows it itself.
    static bool isPlainClick(const QMouseEvent *event)
    {
        return event->button() == Qt::LeftButton &&
               !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    }

    // Adds to the selection the children of every index in newly that
    // isGroup accepts; call from selectionChanged. The children follow once
    // the event under way is done: a key press still narrows the selection
    // to the current row after its selectionChanged (which then reports once
    // more, with the children).
    template <class IsGroup>
    static void selectChildrenOfGroups(QAbstractItemView *view, const QItemSelection &newly, IsGroup &&isGroup)
    {
        QList<QPersistentModelIndex> groups;
        for (const QModelIndex &index : newly.indexes())
            if (index.column() == 0 && view->model()->rowCount(index) > 0 && isGroup(index))
                groups << QPersistentModelIndex(index);
        if (groups.isEmpty())
            return;
        QMetaObject::invokeMethod(
            view,
            [view, groups] {
                QItemSelection children;
                for (const QPersistentModelIndex &group : groups) {
                    const int count = group.isValid() ? view->model()->rowCount(group) : 0;
                    // Only a group still selected brings its children.
                    if (count > 0 && view->selectionModel()->isSelected(group))
                        children.select(view->model()->index(0, 0, group), view->model()->index(count - 1, 0, group));
                }
                if (!children.isEmpty())
                    view->selectionModel()->select(children, QItemSelectionModel::Select | QItemSelectionModel::Rows);
            },
            Qt::QueuedConnection);
    }
};

#endif

/*
 * Clears a page's clicked item when it is about to be deleted.
 */
#include "ruvspanitemholder.h"

#include "ruvspanchanneltreewidgetitem.h"

void RuvSpanItemHolder::forgetItems(const QList<QTreeWidgetItem *> &gone)
{
    for (QTreeWidgetItem *item : gone)
        if (item == clicked_)
            clicked_ = nullptr;
}

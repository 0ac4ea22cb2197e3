/*
 * Allocates each item's record value-initialised and deletes it with the item.
 */
#include "ruvtreewidgetitem.h"

RuvTreeWidgetItem::RuvTreeWidgetItem(QTreeWidget *parent, const QStringList &strings, int type)
    : QTreeWidgetItem(parent, strings, type), brdInfo(new RUVBOARD())
{
}

RuvTreeWidgetItem::~RuvTreeWidgetItem() { delete brdInfo; }

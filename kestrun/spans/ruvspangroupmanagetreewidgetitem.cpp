/*
 * Creates a tree item with empty first-column text and a default record.
 */
#include "ruvspangroupmanagetreewidgetitem.h"

RuvSpanGroupManageTreeWidgetItem::RuvSpanGroupManageTreeWidgetItem() : QTreeWidgetItem(0)
{
    setText(0, QString());
}

RuvSpanGroupManageTreeWidgetItem::~RuvSpanGroupManageTreeWidgetItem() = default;

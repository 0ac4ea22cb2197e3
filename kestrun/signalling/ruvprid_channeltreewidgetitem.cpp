/*
 * Gives each tree item its own record at construction, so info() is never null while it lives.
 */
#include "ruvprid_channeltreewidgetitem.h"

RuvPriD_ChannelTreeWidgetItem::RuvPriD_ChannelTreeWidgetItem(QTreeWidget *parent, const QStringList &strings)
    : QTreeWidgetItem(parent, strings, 0), info_(std::make_unique<PRI_SPAN_TREE_ITEM_INFO>())
{
}

RuvPriD_ChannelTreeWidgetItem::~RuvPriD_ChannelTreeWidgetItem() = default;

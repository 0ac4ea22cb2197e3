#include "ruvspanchanneltreewidgetitem.h"

RuvSpanChannelTreeWidgetItem::RuvSpanChannelTreeWidgetItem(QTreeWidget *parent, const QStringList &strings)
    : QTreeWidgetItem(parent, strings, Type), info(new SPAN_ITEM_INFO{})
{
}

RuvSpanChannelTreeWidgetItem::~RuvSpanChannelTreeWidgetItem() { delete info; }

RuvSpanChannelTreeWidgetItem *RuvSpanChannelTreeWidgetItem::spanItem(int j) const
{
    return j >= 0 && j < childCount() ? dynamic_cast<RuvSpanChannelTreeWidgetItem *>(child(j)) : nullptr;
}

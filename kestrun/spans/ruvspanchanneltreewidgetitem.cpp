/*
 * Gives each tree item a SPAN_ITEM_INFO of its own for as long as it lives, and lets a board item
 * answer for its spans through its children.
 */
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

bool RuvSpanChannelTreeWidgetItem::statesRead(int spansPerBoard) const
{
    if (isSpan)
        return info->stateRead();
    // A missing child counts as unread, so a board with fewer than spansPerBoard span items yields
    // false.
    for (int j = 0; j < spansPerBoard; ++j) {
        const RuvSpanChannelTreeWidgetItem *span = spanItem(j);
        if (!span || !span->info->stateRead())
            return false;
    }
    return true;
}

// The span tree item a span tab page last got, and how it lets go of it:
// the span board dialog deletes the span items of a board that left its
// slot, and tells every page first (forgetItems), so no page keeps one.
// The page's read of the item's values is its fill: its Save is held to it.
#ifndef KESTRUN_RUVSPANITEMHOLDER_H
#define KESTRUN_RUVSPANITEMHOLDER_H

#include <QList>

#include "widgets/ruvformreads.h"

class QTreeWidgetItem;
class RuvSpanChannelTreeWidgetItem;

class RuvSpanItemHolder {
public:
    // owner: the page.
    explicit RuvSpanItemHolder(QWidget *owner) : reads_(owner) {}
    virtual ~RuvSpanItemHolder() = default;

    const RuvSpanChannelTreeWidgetItem *clickedItem() const { return clicked_; }

    // Drops every reference to the items about to be deleted.
    virtual void forgetItems(const QList<QTreeWidgetItem *> &gone);

protected:
    const RuvSpanChannelTreeWidgetItem *clicked_ = nullptr;
    // The read of the clicked item's values (RuvFormReads::fill).
    RuvFormReads reads_;
};

#endif

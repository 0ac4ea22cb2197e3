/*
 * Notes each column written and blanks the others in the destructor, so the item must outlive the
 * fill.
 */
#include "ruvitemfill.h"

#include <QTreeWidgetItem>

RuvItemFill::RuvItemFill(QTreeWidgetItem *item) : item_(item) {}

void RuvItemFill::setText(int column, const QString &text)
{
    if (item_)
        item_->setText(column, text);
    set_.insert(column);
}

RuvItemFill::~RuvItemFill()
{
    if (!item_)
        return;
    for (int c = 0; c < item_->columnCount(); ++c)
        if (!set_.contains(c))
            item_->setText(c, QString());
}

/*
 * Creates tree items with a fixed font; create makes one without a view, with an empty label and
 * the given record type, which the caller has to fill in and attach.
 */
#include "ruvss7brdsignalstacktreewidgetitem.h"

#include <QFont>

RuvSS7BrdSignalStackTreeWidgetItem::RuvSS7BrdSignalStackTreeWidgetItem(QTreeWidget *view, const QStringList &strings,
                                                                       int type)
    : QTreeWidgetItem(view, strings, type)
{
    setFont(0, QFont(QStringLiteral("Times"), 10, QFont::Normal, false));
}

RuvSS7BrdSignalStackTreeWidgetItem::~RuvSS7BrdSignalStackTreeWidgetItem() = default;

RuvSS7BrdSignalStackTreeWidgetItem *RuvSS7BrdSignalStackTreeWidgetItem::create(int itemType)
{
    auto *item = new RuvSS7BrdSignalStackTreeWidgetItem(nullptr, QStringList(QString()), 0);
    item->itemType = itemType;
    return item;
}

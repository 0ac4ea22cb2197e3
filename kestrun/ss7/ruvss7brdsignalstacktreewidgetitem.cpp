#include "ruvss7brdsignalstacktreewidgetitem.h"

#include <QFont>

RuvSS7BrdSignalStackTreeWidgetItem::RuvSS7BrdSignalStackTreeWidgetItem(QTreeWidget *view, const QStringList &strings,
                                                                       int type)
    : QTreeWidgetItem(view, strings, type)
{
    setFont(0, QFont(QStringLiteral("Times"), 10, QFont::Normal, false));
}

RuvSS7BrdSignalStackTreeWidgetItem::~RuvSS7BrdSignalStackTreeWidgetItem() = default;

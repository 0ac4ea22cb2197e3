/*
 * Passes parent, texts and type on to QTreeWidgetItem unchanged.
 */
#include "ruvsignalboardtreewidgetitem.h"

RuvSignalBoardTreeWidgetItem::RuvSignalBoardTreeWidgetItem(QTreeWidget *parent, const QStringList &strings, int type)
    : QTreeWidgetItem(parent, strings, type)
{
}

// Item of the signal-board trees (PRI, SS7, SIP). It carries its board's
// RUVBOARD by value; the SS7 and SIP pages keep a const pointer to the item
// and read brdInfo (node, board, type) at every load, so the owning dialog
// keeps its items for its own lifetime. The record starts all zero.
#ifndef KESTRUN_RUVSIGNALBOARDTREEWIDGETITEM_H
#define KESTRUN_RUVSIGNALBOARDTREEWIDGETITEM_H

#include <QStringList>
#include <QTreeWidgetItem>

#include "ruvboard.h"

class RuvSignalBoardTreeWidgetItem : public QTreeWidgetItem {
public:
    // Callers pass no parent and type 0.
    RuvSignalBoardTreeWidgetItem(QTreeWidget *parent, const QStringList &strings, int type = Type);

    RUVBOARD brdInfo;
};

#endif

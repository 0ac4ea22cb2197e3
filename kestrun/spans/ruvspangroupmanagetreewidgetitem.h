// A node, board or span of the span-group tree, with its record.
#ifndef KESTRUN_RUVSPANGROUPMANAGETREEWIDGETITEM_H
#define KESTRUN_RUVSPANGROUPMANAGETREEWIDGETITEM_H

#include <QTreeWidgetItem>

#include "spans/ruvspangrouprecords.h"

class RuvSpanGroupManageTreeWidgetItem : public QTreeWidgetItem {
public:
    RuvSpanGroupManageTreeWidgetItem();
    ~RuvSpanGroupManageTreeWidgetItem() override;

    bool isBoardItem() const { return record.kind == MY_RUVBOARD::KindBoard; }

    MY_RUVBOARD record;
};

#endif

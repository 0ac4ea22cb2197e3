// A clock source of the RCSPT tab's tree: BITS, the fibre clock, a trunk
// board (no source itself) or one of its spans.
#ifndef KESTRUN_RUVMOTHERBRDRCSPTTREEWIDGETITEM_H
#define KESTRUN_RUVMOTHERBRDRCSPTTREEWIDGETITEM_H

#include <QTreeWidgetItem>

class RuvMotherBrdRCSPTTreeWidgetItem : public QTreeWidgetItem {
public:
    RuvMotherBrdRCSPTTreeWidgetItem() : QTreeWidgetItem(0) {}

    unsigned char isBoard = 0;
    unsigned char rcs = 255;
};

#endif

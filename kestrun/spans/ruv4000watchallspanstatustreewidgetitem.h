// A board or span item of the node-wide span status window, with what the
// last refresh read for it.
#ifndef KESTRUN_RUV4000WATCHALLSPANSTATUSTREEWIDGETITEM_H
#define KESTRUN_RUV4000WATCHALLSPANSTATUSTREEWIDGETITEM_H

#include <QTreeWidgetItem>

#include <cstdint>

struct WATCH_SPAN_ITEM_INFO {
    int32_t txSlip = 0;
    int32_t rxSlip = 0;
    uint8_t spanFlag = 0;     // 1 span item, 0 board item
    uint8_t virtualFlag = 0;  // 1 for an item of a virtual trunk board
    uint16_t alarm = 0;       // trunk span: alarm word; virtual span: VC-12 alarm byte in the low byte
};

class Ruv4000WatchAllSpanStatusTreeWidgetItem : public QTreeWidgetItem {
public:
    Ruv4000WatchAllSpanStatusTreeWidgetItem(bool span, bool isVirtual) : QTreeWidgetItem(0)
    {
        info.spanFlag = span ? 1 : 0;
        info.virtualFlag = isVirtual ? 1 : 0;
    }
    ~Ruv4000WatchAllSpanStatusTreeWidgetItem() override;

    WATCH_SPAN_ITEM_INFO info;
};

#endif

// Item of the span trees: one span board slot (isSpan 0, its span items as
// children, span j at index j) or one span (isSpan 1). It owns one
// SPAN_ITEM_INFO that every span tab page reads.
#ifndef KESTRUN_RUVSPANCHANNELTREEWIDGETITEM_H
#define KESTRUN_RUVSPANCHANNELTREEWIDGETITEM_H

#include <QStringList>
#include <QTreeWidgetItem>

#include <cstdint>

#include "boards/ruvboard.h"
#include "telvord.h"

struct SPAN_ITEM_INFO {
    static constexpr uint8_t kStateUnread = 255;  // active when the status read failed

    RUVBOARD board;        // the board (slot) record; brdType 255: no board
    uint8_t spanNo = 0;    // span 0..7 (span items)
    uint16_t alarm = 0;    // alarm bits as the span status last read them
    uint8_t active = 0;    // 0 deactive, 1 active with error, 2 active; else unknown
    uint32_t sslip = 0;    // transmit slips
    uint32_t rslip = 0;    // receive slips
    SPAN_CFG spanCfg{};    // line configuration, for the pages that keep one here

    // The names the node dialogs' span pages use.
    uint8_t activeState() const { return active; }
    bool stateRead() const { return active <= 2; }
    int32_t txSlips() const { return static_cast<int32_t>(sslip); }
    int32_t rxSlips() const { return static_cast<int32_t>(rslip); }
};

class RuvSpanChannelTreeWidgetItem : public QTreeWidgetItem {
public:
    RuvSpanChannelTreeWidgetItem(QTreeWidget *parent, const QStringList &strings);
    ~RuvSpanChannelTreeWidgetItem() override;
    RuvSpanChannelTreeWidgetItem(const RuvSpanChannelTreeWidgetItem &) = delete;
    RuvSpanChannelTreeWidgetItem &operator=(const RuvSpanChannelTreeWidgetItem &) = delete;

    unsigned char isSpan = 0;
    SPAN_ITEM_INFO *const info;
    SPAN_ITEM_INFO *spanInfo() const { return info; }

    // Span item j of a board item (null beyond its children).
    RuvSpanChannelTreeWidgetItem *spanItem(int j) const;
    // The state of the span, or of every span of the board, was read.
    bool statesRead(int spansPerBoard) const;
};

#endif

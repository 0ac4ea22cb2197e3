// An item of the PRI span tree: a trunk board (its children are its spans)
// or one span, with the record that names the PRI board being configured,
// the trunk board and the span.
#ifndef KESTRUN_RUVPRID_CHANNELTREEWIDGETITEM_H
#define KESTRUN_RUVPRID_CHANNELTREEWIDGETITEM_H

#include <QStringList>
#include <QTreeWidgetItem>

#include <cstdint>
#include <memory>

#include "boards/ruvboard.h"

struct PRI_SPAN_TREE_ITEM_INFO {
    unsigned char span = 0;     // 0..7 on the trunk board
    unsigned char active = 0;   // the span's active value
    uint16_t alarm = 0;         // the span's alarm word
    int32_t sslip = 0;          // send slips
    int32_t rslip = 0;          // receive slips
    RUVBOARD priBrd;            // the PRI board whose D-channels are configured
    RUVBOARD spanBrd;           // the trunk board carrying the span; type 255: none
    unsigned char spanCfg[8] = {0, 0, 0, 0, 0, 0, 0, 0};  // byte 0: 0 E1, 1 T1, 2 J1
};

class RuvPriD_ChannelTreeWidgetItem : public QTreeWidgetItem {
public:
    enum Kind : unsigned char { BoardItem = 0, SpanItem = 1 };

    RuvPriD_ChannelTreeWidgetItem(QTreeWidget *parent, const QStringList &strings);
    ~RuvPriD_ChannelTreeWidgetItem() override;
    RuvPriD_ChannelTreeWidgetItem(const RuvPriD_ChannelTreeWidgetItem &) = delete;
    RuvPriD_ChannelTreeWidgetItem &operator=(const RuvPriD_ChannelTreeWidgetItem &) = delete;

    PRI_SPAN_TREE_ITEM_INFO *info() const { return info_.get(); }
    unsigned char kind() const { return kind_; }
    void setKind(unsigned char kind) { kind_ = kind; }
    // Set while the D-channel table adds this span, so it is added once.
    unsigned char addedMark() const { return addedMark_; }
    void setAddedMark(unsigned char mark) { addedMark_ = mark; }

private:
    std::unique_ptr<PRI_SPAN_TREE_ITEM_INFO> info_;
    unsigned char kind_ = BoardItem;
    unsigned char addedMark_ = 0;
};

#endif

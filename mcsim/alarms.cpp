/*
 * Turns alarm values into ready message bodies and pushes them to the connected peers. The list
 * encoders share one splitting template and differ in their fixed fields, item layout and item
 * limit; the detector encoder builds a single body. A change of the dynamics runs through the same
 * encoders and then the same sending loop, so nothing is kept here between calls.
 */
#include "alarms.h"

#include <algorithm>
#include <functional>

#include "families.h"
#include "server.h"

namespace mcsim {

namespace {

// Fixed fields, then the item count and as many items as one message takes,
// as often as needed; always at least one message.
template <class Item>
std::vector<Indication> Split(uint16_t mt, std::span<const Item> items, std::size_t perMessage,
                              const std::function<void(Writer &)> &fixed, void (*item)(Writer &, const Item &))
{
    std::vector<Indication> out;
    std::size_t pos = 0;
    do {
        // With 500 items and a limit of 255 the passes take 255 and 245; exactly 255 items end
        // after one pass, with no empty message behind it.
        const std::size_t n = std::min(perMessage, items.size() - pos);
        Writer w;
        // Written anew for each message, so every part of a split list can be read without the
        // others.
        fixed(w);
        // The count is one byte, so perMessage must not exceed 255 or the cast would wrap.
        w.u8(static_cast<uint8_t>(n));
        for (const Item &it : items.subspan(pos, n))
            item(w, it);
        out.push_back({mt, w.take()});
        pos += n;
    } while (pos < items.size());
    return out;
}

void WriteSpan(Writer &w, const SpanAlarm &a) { w.u8(a.board).u8(a.span).u16(a.alarm); }

void WriteDch(Writer &w, const DchAlarm &a)
{
    // Each item names its node and board itself, in addition to the fixed fields before the count.
    w.u8(a.node).u8(a.board).u8(a.span).u8(a.timeSlot).u8(a.dchId).u8(a.alarm);
}

void WriteS7Link(Writer &w, const S7LinkAlarm &a) { w.u8(a.link).u8(a.alarm); }

}  // namespace

std::vector<Indication> EncodeSpanAlarms(uint8_t node, std::span<const SpanAlarm> items)
{
    return Split<SpanAlarm>(kMtSpanAlarmInd, items, kSpanAlarmItemsMax, [node](Writer &w) { w.u8(node); },
                            WriteSpan);
}

std::vector<Indication> EncodeSpanAlarms(const Node &node)
{
    std::vector<SpanAlarm> items;
    for (const auto &[addr, alarm] : node.spanAlarms)
        items.push_back({addr.board, addr.span, alarm});
    return EncodeSpanAlarms(node.number, items);
}

std::vector<Indication> EncodeDchAlarms(uint8_t node, uint8_t board, std::span<const DchAlarm> items)
{
    return Split<DchAlarm>(kMtDChStatusInd, items, kDchItemsMax, [=](Writer &w) { w.u8(node).u8(board); },
                           WriteDch);
}

std::vector<Indication> EncodeS7LinkAlarms(uint8_t node, uint8_t board, uint8_t stack, uint8_t linkSet,
                                           std::span<const S7LinkAlarm> items)
{
    return Split<S7LinkAlarm>(kMtS7AlarmInd, items, kS7LinkItemsMax,
                              [=](Writer &w) { w.u8(node).u8(board).u8(stack).u8(linkSet); }, WriteS7Link);
}

Indication EncodeDetectorAlarm(uint8_t node, bool fan, const Detector &d)
{
    Writer w;
    w.u8(node).u8(d.no).u8(d.alarm).i32(d.value);
    // Both detector kinds share one body layout; only the message type tells them apart.
    return {fan ? kMtFanAlarmInd : kMtTempAlarmInd, w.take()};
}

std::size_t SendToAll(Server &server, std::span<const Indication> indications)
{
    std::size_t sent = 0;
    for (ConnId conn : server.connections())
        for (const Indication &ind : indications)
            if (server.injectIndication(conn, ind.mt, ind.body))
                ++sent;
    return sent;
}

std::size_t AnnounceChange(Server &server, const DynamicsChange &c)
{
    if (c.kind == DynamicsChange::Kind::SpanAlarm) {
        const SpanAlarm item{c.span.board, c.span.span, c.alarm};
        // The span borrows the local item, which is enough because encoding copies its values into
        // the body.
        return SendToAll(server, EncodeSpanAlarms(c.node, {&item, 1}));
    }
    if (c.kind == DynamicsChange::Kind::DetectorValue && c.alarmChanged) {
        Detector d;
        d.no = c.detector;
        d.alarm = c.detectorAlarm;
        d.value = c.value;
        const Indication ind = EncodeDetectorAlarm(c.node, c.fan, d);
        return SendToAll(server, {&ind, 1});
    }
    return 0;
}

}  // namespace mcsim

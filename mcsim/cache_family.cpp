// The board polls of the library's board-status cache, answered from the
// simulated network: board types per slot, sub-types and fibre, analogue
// boards, the mobile board and its modules. (The node list itself is the
// node family's.)
#include "families.h"
#include "server.h"

#include <algorithm>

namespace mcsim {

namespace {

constexpr std::size_t kKindRoom = 32;  // kinds[] of the analogue and module answers

// Wire kind of a board type: its index in types, or 255 for another type.
template <std::size_t N>
uint8_t KindOf(const uint8_t (&types)[N], uint8_t type)
{
    const auto *at = std::find(std::begin(types), std::end(types), type);
    return at == std::end(types) ? 255 : static_cast<uint8_t>(at - std::begin(types));
}

constexpr uint8_t kAgTypes[] = {kBrdAgFxo, kBrdAgFxs, kBrdAgAhr};
constexpr uint8_t kModuleTypes[] = {kBrdMobileGsm, 18, 19, 20};  // GSM, CDMA, WCDMA, 4G LTE

// uint16 count, then kinds[32] (unused ones 255).
template <std::size_t N>
void PutKinds(Writer &w, const std::vector<uint8_t> &types, const uint8_t (&table)[N])
{
    const std::size_t n = std::min(types.size(), kKindRoom);
    w.u16(static_cast<uint16_t>(n));
    for (std::size_t i = 0; i < n; ++i)
        w.u8(KindOf(table, types[i]));
    w.fill(kKindRoom - n, 255);
}

// The sub-type per slot, 255 where a slot is empty.
uint8_t SubType(const Node &node, SlotGroup group, uint8_t index)
{
    const auto it = node.boards.find(SlotAddr{group, index});
    return it == node.boards.end() ? 255 : it->second.subtype;
}

// Every poll's body is one byte, the node number; an unknown node is refused.
using Answer = void (*)(Network &net, const Node &node, Writer &body);

void AnswerFor(Call &call, Answer answer)
{
    Reader r(call.request.body());
    const uint8_t number = r.u8();
    const std::optional<Node> node = r.ok() ? call.network.node(number) : std::nullopt;
    if (!node) {
        call.reply.ret = kRetRefused;
        return;
    }
    answer(call.network, *node, call.reply.body);
}

void Slots(Network &net, const Node &node, Writer &w)
{
    SlotTable t{};
    t.c.fill(kBrdNone);
    t.r.fill(kBrdNone);
    t.t.fill(kBrdNone);
    if (std::optional<SlotTable> now = net.slotTable(node.number))
        t = *now;
    w.bytes(t.c).bytes(t.r).bytes(t.t).u8(t.slot2);
}

// char[32] whose byte 0 is the fibre type; char[64]: sub-types of C 0-15,
// R 16-19, T 20-27, slot 2 at 28.
void SubTypes(Network &, const Node &node, Writer &w)
{
    w.u8(node.fiber).fill(31, 0);
    for (uint8_t i = 0; i < kCSlots; ++i)
        w.u8(SubType(node, SlotGroup::C, i));
    for (uint8_t i = 0; i < kRSlots; ++i)
        w.u8(SubType(node, SlotGroup::R, i));
    for (uint8_t i = 0; i < kTSlots; ++i)
        w.u8(SubType(node, SlotGroup::T, i));
    w.u8(SubType(node, SlotGroup::Slot2, 0)).fill(64 - 29, 0);
}

void Analog(Network &, const Node &node, Writer &w) { PutKinds(w, node.analog, kAgTypes); }
void Mobile(Network &, const Node &node, Writer &w) { w.u8(node.mobileBoard); }
void Modules(Network &, const Node &node, Writer &w) { PutKinds(w, node.mobileModules, kModuleTypes); }

struct Row {
    uint16_t mt;
    Answer answer;
};

constexpr Row kRows[] = {
    {kMtChkBrdExist, &Slots},      {kMtChkBrdExistEx, &SubTypes}, {kMtChkBrdExistAg, &Analog},
    {kMtMobBrdQuery, &Mobile},     {kMtMobGetModules, &Modules},
};

}  // namespace

void InstallCacheFamily(Server &server)
{
    for (const Row &row : kRows)
        server.on(row.mt, [answer = row.answer](Call &call) { AnswerFor(call, answer); });
}

}  // namespace mcsim

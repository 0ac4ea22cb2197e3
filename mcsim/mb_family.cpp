// The mother-board requests: fan state, reference clock source and its
// priority table, span configuration, loopbacks, channel loopbacks, status,
// activation, alias, and component resets, kept per node in the model so
// that a setting is read back by the next read. A reset component shows
// link failure for the node's reset time, then works again.
#include "families.h"
#include "server.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iterator>
#include <optional>

namespace mcsim {

namespace {

// One request read after its address (node, or node, board, span).
struct MbCtx {
    Reader &r;
    Node &node;
    MbSpan *span;  // span-addressed requests only
    SpanAddr at;
    Writer &out;   // the answer's body
};

using MbFn = void (*)(MbCtx &);

// Copies n bytes from the request into dst when they are all there.
template <std::size_t N>
void Take(Reader &r, std::array<uint8_t, N> &dst)
{
    const auto b = r.bytes(N);
    if (r.ok())
        std::copy(b.begin(), b.end(), dst.begin());
}

void GetFan(MbCtx &c) { c.out.u8(c.node.mb.fan); }
void SetRcspt(MbCtx &c) { Take(c.r, c.node.mb.rcspt); }
void GetRcspt(MbCtx &c) { c.out.bytes(c.node.mb.rcspt); }
void SetRcs(MbCtx &c)
{
    const uint8_t v = c.r.u8();
    if (c.r.ok())
        c.node.mb.rcsConfigured = v;
}
// Flag 1 asks for the configured source, any other for the one in use.
void GetRcs(MbCtx &c)
{
    const uint8_t flag = c.r.u8();
    c.out.u8(flag == 1 ? c.node.mb.rcsConfigured : c.node.mb.rcs);
}
void GetCfg(MbCtx &c) { c.out.bytes(c.span->cfg); }
void SetLoop(MbCtx &c) { Take(c.r, c.span->loopback); }
void GetLoop(MbCtx &c) { c.out.bytes(c.span->loopback); }
void SetChLoop(MbCtx &c) { Take(c.r, c.span->chLoop); }
void GetChLoop(MbCtx &c) { c.out.bytes(c.span->chLoop); }
void GetStatus(MbCtx &c)
{
    const auto alarm = c.node.spanAlarms.find(c.at);
    c.out.u16(alarm == c.node.spanAlarms.end() ? 0 : alarm->second)
        .u8(c.span->active)
        .i32(c.span->sslip)
        .i32(c.span->rslip);
}
void Activate(MbCtx &c)
{
    // The span comes up working (2) or goes down (0); 1, active with error,
    // is only ever set through the control channel.
    const uint8_t on = c.r.u8();
    if (c.r.ok())
        c.span->active = on ? kSpanActive : kSpanDeactive;
}
void SetAlias(MbCtx &c)
{
    // The text runs to its NUL, which ends the message.
    c.span->alias = c.r.text(c.r.remaining());
}
void GetAlias(MbCtx &c) { c.out.text(c.span->alias, c.span->alias.size() + 1); }

struct Row {
    uint16_t mt;
    bool spanAddressed;
    MbFn fn;
};

constexpr Row kRows[] = {
    {kMtMbGetFanStatus, false, &GetFan},  {kMtMbSetRcsp, false, &SetRcspt},     {kMtMbGetRcsp, false, &GetRcspt},
    {kMtMbSetRcs, false, &SetRcs},        {kMtMbGetRcs, false, &GetRcs},        {kMtMbGetSpanCfg, true, &GetCfg},
    {kMtMbSetSpanLoop, true, &SetLoop},   {kMtMbGetSpanLoop, true, &GetLoop},   {kMtMbSetChLoop, true, &SetChLoop},
    {kMtMbGetChLoop, true, &GetChLoop},   {kMtMbGetSpanStatus, true, &GetStatus},
    {kMtMbActiveSpan, true, &Activate},   {kMtMbSetSpanAlias, true, &SetAlias}, {kMtMbGetSpanAlias, true, &GetAlias},
};

// Reads the address, runs fn on the node's state; an unknown node or a
// short request is refused with -1.
void Answer(Call &call, const Row &row)
{
    Reader r(call.request.body());
    const uint8_t number = r.u8();
    SpanAddr at{};
    if (row.spanAddressed) {
        at.board = r.u8();
        at.span = r.u8();
    }
    Writer &out = call.reply.body;
    const bool known = r.ok() && call.network.updateNode(number, [&](Node &node) {
        MbCtx c{r, node, row.spanAddressed ? &node.mb.spans[at] : nullptr, at, out};
        row.fn(c);
    });
    if (!known || !r.ok()) {
        out.clear();
        call.reply.ret = kRetRefused;
    }
}

// SET_SPAN_CFG: a count, then count items of node, board, span and the
// eight configuration bytes in wire order.
void SetSpanCfg(Call &call)
{
    Reader r(call.request.body());
    const uint8_t count = r.u8();
    for (uint8_t i = 0; i < count && r.ok(); ++i) {
        const uint8_t number = r.u8();
        const SpanAddr at{r.u8(), r.u8()};
        std::array<uint8_t, 8> cfg{};
        Take(r, cfg);
        if (!r.ok() || !call.network.updateNode(number, [&](Node &node) { node.mb.spans[at].cfg = cfg; })) {
            call.reply.ret = kRetRefused;
            return;
        }
    }
    if (!r.ok())
        call.reply.ret = kRetRefused;
}

// ---- Component resets ----------------------------------------------------------

// The board slot a component stands for: 16-19 the R-slots, 32-47 the
// C-slots, 48-55 the T-slots; none for the whole node (0) and for
// components without a status of their own (spans).
std::optional<SlotAddr> ComponentSlot(uint8_t component)
{
    const struct {
        uint8_t first;
        SlotGroup group;
        std::size_t count;
    } kGroups[] = {{16, SlotGroup::R, kRSlots}, {32, SlotGroup::C, kCSlots}, {48, SlotGroup::T, kTSlots}};
    for (const auto &g : kGroups)
        if (component >= g.first && component < g.first + g.count)
            return SlotAddr{g.group, static_cast<uint8_t>(component - g.first)};
    return std::nullopt;
}

std::optional<uint8_t> ComponentOf(SlotAddr slot)
{
    for (uint8_t c : {uint8_t{16}, uint8_t{32}, uint8_t{48}}) {
        const auto first = ComponentSlot(c);
        if (first && first->group == slot.group)
            return static_cast<uint8_t>(c + slot.index);
    }
    return std::nullopt;
}

// Down: the component shows link failure. Up again: it works, except where
// a reset still running keeps it down (the node's for a board, a board's
// own for the node's boards).
void SetComponentStatus(Node &node, uint8_t component, uint8_t status)
{
    const bool up = status == kBrdWorking;
    if (component == 0) {
        node.boardCtl.mbStatus = status;
        for (auto &[slot, board] : node.boards) {
            const auto own = ComponentOf(slot);
            if (!(up && own && node.mb.restarting.count(*own)))
                board.status = status;
        }
        return;
    }
    const auto slot = ComponentSlot(component);
    const auto it = slot ? node.boards.find(*slot) : node.boards.end();
    if (it != node.boards.end() && !(up && node.mb.restarting.count(0)))
        it->second.status = status;
}

uint64_t NextResetToken()
{
    static std::atomic<uint64_t> last{0};
    return ++last;
}

void ResetComponent(Call &call)
{
    Reader r(call.request.body());
    const uint8_t number = r.u8();
    const uint8_t component = r.u8();
    uint64_t token = 0;
    uint32_t downMs = 0;
    const bool known = r.ok() && call.network.updateNode(number, [&](Node &node) {
        node.mb.resets.push_back(component);
        if (component != 0 && !ComponentSlot(component))
            return;
        token = NextResetToken();
        node.mb.restarting[component] = token;
        downMs = node.mb.resetDownMs;
        SetComponentStatus(node, component, kBrdLinkFailure);
    });
    if (!known) {
        call.reply.ret = kRetRefused;
        return;
    }
    if (token == 0)
        return;
    Network &network = call.network;
    call.server.timeline().after(std::chrono::milliseconds(downMs), [&network, number, component, token] {
        network.updateNode(number, [&](Node &node) {
            const auto it = node.mb.restarting.find(component);
            if (it == node.mb.restarting.end() || it->second != token)
                return;
            node.mb.restarting.erase(it);
            SetComponentStatus(node, component, kBrdWorking);
        });
    });
}

}  // namespace

void InstallMbFamily(Server &server)
{
    for (const Row &row : kRows)
        server.on(row.mt, [&row](Call &call) { Answer(call, row); });
    server.on(kMtMbSetSpanCfg, &SetSpanCfg);
    server.on(kMtMbResetHd, &ResetComponent);
}

}  // namespace mcsim

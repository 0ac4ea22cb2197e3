// The mother-board requests: fan state, reference clock source and its
// priority table, span configuration, loopbacks, channel loopbacks, status,
// activation, alias, and component resets, kept per node in the model so
// that a setting is read back by the next read.
#include "families.h"
#include "server.h"

#include <algorithm>
#include <iterator>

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
void Reset(MbCtx &c)
{
    const uint8_t index = c.r.u8();
    if (c.r.ok())
        c.node.mb.resets.push_back(index);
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
    {kMtMbGetChLoop, true, &GetChLoop},   {kMtMbGetSpanStatus, true, &GetStatus}, {kMtMbResetHd, false, &Reset},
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
        call.reply.ret = -1;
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
            call.reply.ret = -1;
            return;
        }
    }
    if (!r.ok())
        call.reply.ret = -1;
}

}  // namespace

void InstallMbFamily(Server &server)
{
    for (const Row &row : kRows)
        server.on(row.mt, [&row](Call &call) { Answer(call, row); });
    server.on(kMtMbSetSpanCfg, &SetSpanCfg);
}

}  // namespace mcsim

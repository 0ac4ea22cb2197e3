// The optical board requests: fibre type and clock source, line and
// high-order configuration, alarms and loop-backs, the low-order paths,
// the low-order path mode, the transport configuration, the fibre map and
// the board information, kept per node in the model so that a setting is
// read back by the next read. A node without a fibre board, a fibre or a
// path out of range, or a request of the wrong length is refused.
#include "families.h"
#include "server.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace mcsim {

namespace {

// One request read after its node, the node's board, the answer's body.
struct OptCtx {
    Reader &r;
    uint8_t node;
    OptBoard &b;
    Writer &out;
};

// Returns the MC's result.
using OptFn = int16_t (*)(OptCtx &);

// The request was read whole and nothing follows.
bool Done(const Reader &r) { return r.ok() && r.remaining() == 0; }

template <std::size_t N>
std::array<uint8_t, N> Take(Reader &r)
{
    std::array<uint8_t, N> v{};
    const auto b = r.bytes(N);
    if (r.ok())
        std::copy(b.begin(), b.end(), v.begin());
    return v;
}

OptFiber *Fiber(OptBoard &b, uint8_t fiber) { return fiber < b.fibers.size() ? &b.fibers[fiber] : nullptr; }

OptLoPath *Path(OptBoard &b, uint8_t fiber, uint16_t path)
{
    OptFiber *f = Fiber(b, fiber);
    return f && path < kOptLoPaths ? &f->lo[path] : nullptr;
}

// ---- Board-wide settings

int16_t SetFiberType(OptCtx &c)
{
    const uint8_t type = c.r.u8();
    const uint8_t clk = c.r.u8();
    if (!Done(c.r))
        return kRetOptBadArg;
    c.b.fiberType = type;
    c.b.clkSrcType = clk;
    return 0;
}

int16_t GetFiberType(OptCtx &c)
{
    if (!Done(c.r))
        return kRetOptBadArg;
    c.out.u8(c.b.fiberType).u8(c.b.clkSrcType);
    return 0;
}

int16_t GetBrdInfo(OptCtx &c)
{
    if (!Done(c.r))
        return kRetOptBadArg;
    c.out.u8(c.b.brdType).u8(static_cast<uint8_t>(c.b.fibers.size())).text(c.b.fpgaVer, kOptFpgaVerSize);
    return 0;
}

int16_t SetLoMode(OptCtx &c)
{
    const uint8_t mode = c.r.u8();
    if (!Done(c.r))
        return kRetOptBadArg;
    c.b.loMode = mode;
    return 0;
}

int16_t GetLoMode(OptCtx &c)
{
    if (!Done(c.r))
        return kRetOptBadArg;
    c.out.u8(c.b.loMode);
    return 0;
}

int16_t SetTransport(OptCtx &c)
{
    const auto v = Take<3>(c.r);
    if (!Done(c.r))
        return kRetOptBadArg;
    c.b.transport = v;
    return 0;
}

int16_t GetTransport(OptCtx &c)
{
    if (!Done(c.r))
        return kRetOptBadArg;
    c.out.bytes(c.b.transport);
    return 0;
}

// ---- One fibre: the fibre number ends the request

int16_t SetHoConfig(OptCtx &c)
{
    const auto cfg = Take<kOptHoConfigSize>(c.r);
    OptFiber *f = Fiber(c.b, c.r.u8());
    if (!Done(c.r) || !f)
        return kRetOptBadArg;
    f->hoCfg = cfg;
    f->hoCfgFlag = 1;
    return 0;
}

int16_t SetHoLoop(OptCtx &c)
{
    const uint8_t loop = c.r.u8();
    OptFiber *f = Fiber(c.b, c.r.u8());
    if (!Done(c.r) || !f)
        return kRetOptBadArg;
    f->hoLoop = loop;
    return 0;
}

// The fibre reads: fibre number alone, then what the fibre holds.
template <void (*Put)(const OptFiber &, Writer &)>
int16_t FiberRead(OptCtx &c)
{
    OptFiber *f = Fiber(c.b, c.r.u8());
    if (!Done(c.r) || !f)
        return kRetOptBadArg;
    Put(*f, c.out);
    return 0;
}

void PutHoConfig(const OptFiber &f, Writer &w) { w.bytes(f.hoCfg); }
void PutHoAlarm(const OptFiber &f, Writer &w) { w.bytes(f.hoAlarm); }
void PutHoLoop(const OptFiber &f, Writer &w) { w.u8(f.hoLoop); }
void PutHoConfigFlag(const OptFiber &f, Writer &w) { w.u8(f.hoCfgFlag); }

// ---- One low-order path: u16 path first, fibre number last

int16_t SetLoConfig(OptCtx &c)
{
    const uint16_t path = c.r.u16();
    const uint16_t one = c.r.u16();
    const auto cfg = Take<kOptLoConfigSize>(c.r);
    OptLoPath *p = Path(c.b, c.r.u8(), path);
    if (!Done(c.r) || !p || one != 1)
        return kRetOptBadArg;
    p->cfg = cfg;
    return 0;
}

int16_t GetLoConfig(OptCtx &c)
{
    const uint16_t path = c.r.u16();
    OptLoPath *p = Path(c.b, c.r.u8(), path);
    if (!Done(c.r) || !p)
        return kRetOptBadArg;
    c.out.u8(c.node).u16(path).bytes(p->cfg);
    return 0;
}

int16_t GetLoAlarm(OptCtx &c)
{
    const uint16_t path = c.r.u16();
    const uint16_t one = c.r.u16();
    OptLoPath *p = Path(c.b, c.r.u8(), path);
    if (!Done(c.r) || !p || one != 1)
        return kRetOptBadArg;
    c.out.u8(c.node).u16(path).u16(one).bytes(p->alarm);
    return 0;
}

int16_t SetLoLoop(OptCtx &c)
{
    const uint16_t path = c.r.u16();
    const uint8_t loop = c.r.u8();
    OptLoPath *p = Path(c.b, c.r.u8(), path);
    if (!Done(c.r) || !p)
        return kRetOptBadArg;
    p->loop = loop;
    return 0;
}

int16_t GetLoLoop(OptCtx &c)
{
    const uint16_t path = c.r.u16();
    OptLoPath *p = Path(c.b, c.r.u8(), path);
    if (!Done(c.r) || !p)
        return kRetOptBadArg;
    c.out.u8(c.node).u16(path).u8(p->loop);
    return 0;
}

int16_t GetLoActive(OptCtx &c)
{
    const uint16_t path = c.r.u16();
    OptLoPath *p = Path(c.b, c.r.u8(), path);
    if (!Done(c.r) || !p)
        return kRetOptBadArg;
    c.out.u8(p->active);
    return 0;
}

// A path already in the asked state is refused, as the MC does.
template <uint8_t State>
int16_t Activate(OptCtx &c)
{
    const uint16_t path = c.r.u16();
    OptLoPath *p = Path(c.b, c.r.u8(), path);
    if (!Done(c.r) || !p)
        return kRetOptBadArg;
    if (p->active == State)
        return kRetOptSameState;
    p->active = State;
    return 0;
}

// ---- The fibre map: ItemNum, then 192 items of 6 bytes (LoPathNo big-endian)

int16_t SetMap(OptCtx &c)
{
    const uint8_t count = c.r.u8();
    std::vector<OptMapItem> items;
    for (std::size_t i = 0; i < kOptMapItems; ++i) {
        OptMapItem it;
        it.streamDir = c.r.u8();
        it.vTrunkBrdNo = c.r.u8();
        it.spanNo = c.r.u8();
        it.fiberNo = c.r.u8();
        it.loPathNo = c.r.u16();
        if (i < count)
            items.push_back(it);
    }
    if (!Done(c.r))
        return kRetOptBadArg;
    c.b.map = std::move(items);
    return 0;
}

int16_t GetMap(OptCtx &c)
{
    const uint8_t dir = c.r.u8();
    if (!Done(c.r))
        return kRetOptBadArg;
    // Direction 2 (both ways) asks for the whole map, whatever each item's direction.
    std::vector<OptMapItem> items;
    std::copy_if(c.b.map.begin(), c.b.map.end(), std::back_inserter(items),
                 [dir](const OptMapItem &it) { return dir == kOptMapBothWays || it.streamDir == dir; });
    c.out.u8(static_cast<uint8_t>(items.size()));
    for (const OptMapItem &it : items)
        c.out.u8(it.streamDir).u8(it.vTrunkBrdNo).u8(it.spanNo).u8(it.fiberNo).u16(it.loPathNo);
    c.out.fill((kOptMapItems - items.size()) * 6, 0);
    return 0;
}

struct Row {
    uint16_t mt;
    OptFn fn;
};

constexpr Row kRows[] = {
    {kMtOptSetFiberType, &SetFiberType},
    {kMtOptGetFiberType, &GetFiberType},
    {kMtOptSetHoConfig, &SetHoConfig},
    {kMtOptGetHoConfig, &FiberRead<&PutHoConfig>},
    {kMtOptSetLoConfig, &SetLoConfig},
    {kMtOptGetLoConfig, &GetLoConfig},
    {kMtOptGetHoAlarm, &FiberRead<&PutHoAlarm>},
    {kMtOptGetLoAlarm, &GetLoAlarm},
    {kMtOptSetHoLoop, &SetHoLoop},
    {kMtOptGetHoLoop, &FiberRead<&PutHoLoop>},
    {kMtOptSetLoLoop, &SetLoLoop},
    {kMtOptGetLoLoop, &GetLoLoop},
    {kMtOptActiveLo, &Activate<kOptPathActive>},
    {kMtOptDeactiveLo, &Activate<kOptPathInactive>},
    {kMtOptGetLoActive, &GetLoActive},
    {kMtOptGetHoConfigFlag, &FiberRead<&PutHoConfigFlag>},
    {kMtOptGetBrdInfo, &GetBrdInfo},
    {kMtOptSetLoMode, &SetLoMode},
    {kMtOptGetLoMode, &GetLoMode},
    {kMtOptSetTransport, &SetTransport},
    {kMtOptGetTransport, &GetTransport},
    {kMtOptSetMap, &SetMap},
    {kMtOptGetMap, &GetMap},
};

// Reads the node, runs fn on its fibre board; a refusal carries no body.
void Answer(Call &call, const Row &row)
{
    Reader r(call.request.body());
    const uint8_t number = r.u8();
    Writer &out = call.reply.body;
    int16_t ret = kRetOptBadArg;
    const bool known = r.ok() && call.network.updateNode(number, [&](Node &node) {
        if (node.fiber == kBrdNone) {
            ret = kRetOptNoBoard;
            return;
        }
        OptCtx c{r, number, node.opt, out};
        ret = row.fn(c);
    });
    if (!known)
        ret = r.ok() ? kRetOptNoBoard : kRetOptBadArg;
    if (ret != 0) {
        out.clear();
        call.reply.ret = ret;
    }
}

}  // namespace

void InstallOptFamily(Server &server)
{
    for (const Row &row : kRows)
        server.on(row.mt, [&row](Call &call) { Answer(call, row); });
}

}  // namespace mcsim

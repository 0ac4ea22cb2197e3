// The SS7 requests: stacks, link sets, links, route sets, routes and CIC
// groups with CLLI codes (set, delete by marker, read one or all), entity
// ids, activation (a link's activation or deactivation sends the link alarm
// indication), circuit group reset, blocking and unblocking, circuit
// states (a span no group covers is refused; its slots outside every group
// read unequipped), blocked spans, alarm switches and text. Kept per node in the
// model, so a setting is read back by the next read.
#include "alarms.h"
#include "families.h"
#include "server.h"

#include <algorithm>
#include <optional>

namespace mcsim {

namespace {

constexpr uint8_t kAll = 255;
constexpr int32_t kDeleteMark = -1;
constexpr std::size_t kModulesPerAnswer = 16;
constexpr std::size_t kLinkSetRoom = 27;
constexpr std::size_t kLinkRoom = 64;
constexpr std::size_t kRouteSetRoom = 4;
constexpr std::size_t kRouteRoom = 16;
constexpr std::size_t kIdRoom = 128;
constexpr std::size_t kAlarmTextSize = 242;
constexpr std::size_t kBlockSpanBytes = 480;
constexpr std::size_t kSlots = 32;

// Entity types.
enum : uint8_t { kStack, kLinkSet, kLink, kRouteSet, kRoute, kCicGrp };

// A request addressed to one SS7 board: fn runs on the board under the
// model's lock and says whether the request was good; an unknown node, a
// short request or a refusal answers -1 without a body.
template <class Fn>
void OnBoard(Call &call, Fn &&fn)
{
    Reader r(call.request.body());
    const uint8_t node = r.u8();
    const uint8_t board = r.u8();
    bool good = false;
    const bool known = r.ok() && call.network.updateNode(node, [&](Node &n) {
        good = fn(r, n.ss7.boards[board], n) && r.ok();
    });
    if (!known || !good) {
        call.reply.body.clear();
        call.reply.ret = kRetRefused;
    }
}

template <class Map, class Key>
auto *Find(Map &m, Key k)
{
    auto it = m.find(k);
    return it == m.end() ? nullptr : &it->second;
}

// ---- Stacks ----------------------------------------------------------------------

void SetStack(Call &call)
{
    OnBoard(call, [](Reader &r, Ss7Board &b, Node &) {
        const uint8_t id = r.u8();
        const int32_t opc = r.i32();
        const uint8_t dpclen = r.u8();
        const uint8_t ssf = r.u8();
        const uint8_t count = r.u8();
        std::vector<std::array<uint8_t, 2>> mods(count);
        for (auto &m : mods) {
            m[0] = r.u8();
            m[1] = r.u8();
        }
        if (!r.ok())
            return false;
        if (opc == kDeleteMark) {
            b.stacks.erase(id);
            return true;
        }
        Ss7Stack &s = b.stacks[id];
        // A stack of more than 16 modules comes in several requests in a row.
        const bool continues = s.moreModules && s.opc == opc && s.dpclen == dpclen && s.ssf == ssf;
        if (!continues)
            s.modules.clear();
        s.opc = opc;
        s.dpclen = dpclen;
        s.ssf = ssf;
        s.modules.insert(s.modules.end(), mods.begin(), mods.end());
        s.moreModules = count == kModulesPerAnswer;
        return true;
    });
}

void GetStack(Call &call)
{
    OnBoard(call, [&](Reader &r, Ss7Board &b, Node &) {
        const uint8_t id = r.u8();
        const Ss7Stack *s = Find(b.stacks, id);
        if (!s)
            return false;
        const std::size_t n = std::min(s->modules.size(), kModulesPerAnswer);
        Writer &w = call.reply.body;
        w.u8(id).i32(s->opc).u8(s->dpclen).u8(s->ssf).u8(static_cast<uint8_t>(n));
        for (std::size_t i = 0; i < kModulesPerAnswer; ++i)
            w.u8(i < n ? s->modules[i][0] : 0).u8(i < n ? s->modules[i][1] : 0);
        return true;
    });
}

// ---- Members of a stack: a member map, the id asked (255 all), a room, and the item writer.

// false (nothing written) for a single member that does not exist.
template <class Map, class Item>
bool WriteMembers(Writer &w, const Map &m, uint8_t id, std::size_t room, Item &&item)
{
    if (id != kAll && m.find(id) == m.end())
        return false;
    std::vector<typename Map::const_iterator> picked;
    for (auto it = m.begin(); it != m.end() && picked.size() < room; ++it)
        if (id == kAll || it->first == id)
            picked.push_back(it);
    w.u8(static_cast<uint8_t>(picked.size()));
    for (auto it : picked)
        item(it->first, it->second);
    return true;
}

void SetLinkSet(Call &call)
{
    OnBoard(call, [](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint8_t id = r.u8();
        const int32_t apc = r.i32();
        Ss7Stack *s = Find(b.stacks, stack);
        if (!r.ok() || !s)
            return false;
        if (apc == kDeleteMark)
            return s->linkSets.erase(id) == 1;
        s->linkSets[id].apc = apc;
        return true;
    });
}

void GetLinkSet(Call &call)
{
    OnBoard(call, [&](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint8_t id = r.u8();
        const Ss7Stack *s = Find(b.stacks, stack);
        if (!r.ok() || !s)
            return false;
        Writer &w = call.reply.body;
        w.u8(stack);
        return WriteMembers(w, s->linkSets, id, kLinkSetRoom,
                     [&](uint8_t k, const Ss7LinkSet &v) { w.u8(k).u8(v.st).i32(v.apc); });
    });
}

void SetLink(Call &call)
{
    OnBoard(call, [](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint8_t set = r.u8();
        std::array<uint8_t, 16> rec{};
        const auto bytes = r.bytes(rec.size());
        Ss7Stack *s = Find(b.stacks, stack);
        if (!r.ok() || !s)
            return false;
        std::copy(bytes.begin(), bytes.end(), rec.begin());
        if (set == kAll) {
            // The delete marker: the link goes from whichever link set holds it.
            std::size_t gone = 0;
            for (auto &[k, ls] : s->linkSets)
                gone += ls.links.erase(rec[0]);
            return gone > 0;
        }
        Ss7LinkSet *ls = Find(s->linkSets, set);
        if (!ls)
            return false;
        ls->links[rec[0]].rec = rec;
        return true;
    });
}

void GetLink(Call &call)
{
    OnBoard(call, [&](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint8_t set = r.u8();
        const uint8_t id = r.u8();
        const Ss7Stack *s = Find(b.stacks, stack);
        const Ss7LinkSet *ls = s ? Find(s->linkSets, set) : nullptr;
        if (!r.ok() || !ls)
            return false;
        Writer &w = call.reply.body;
        w.u8(stack).u8(set);
        return WriteMembers(w, ls->links, id, kLinkRoom,
                     [&](uint8_t, const Ss7Link &v) { w.bytes(v.rec).u8(v.st).i32(v.cnt); });
    });
}

void SetRouteSet(Call &call)
{
    OnBoard(call, [](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint8_t id = r.u8();
        const int32_t dpc = r.i32();
        const uint8_t rta = r.u8();
        Ss7Stack *s = Find(b.stacks, stack);
        if (!r.ok() || !s)
            return false;
        if (dpc == kDeleteMark)
            return s->routeSets.erase(id) == 1;
        Ss7RouteSet &rs = s->routeSets[id];
        rs.dpc = dpc;
        rs.rta = rta;
        return true;
    });
}

void GetRouteSet(Call &call)
{
    OnBoard(call, [&](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint8_t id = r.u8();
        const Ss7Stack *s = Find(b.stacks, stack);
        if (!r.ok() || !s)
            return false;
        Writer &w = call.reply.body;
        w.u8(stack);
        return WriteMembers(w, s->routeSets, id, kRouteSetRoom,
                     [&](uint8_t k, const Ss7RouteSet &v) { w.u8(k).i32(v.dpc).u8(v.rta).u8(v.dpcst); });
    });
}

void SetRoute(Call &call)
{
    OnBoard(call, [](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint8_t set = r.u8();
        const uint8_t id = r.u8();
        const uint8_t sid = r.u8();
        const uint8_t priority = r.u8();
        Ss7Stack *s = Find(b.stacks, stack);
        Ss7RouteSet *rs = s ? Find(s->routeSets, set) : nullptr;
        if (!r.ok() || !rs)
            return false;
        if (sid == kAll)
            return rs->routes.erase(id) == 1;
        Ss7Route &rt = rs->routes[id];
        rt.sid = sid;
        rt.priority = priority;
        return true;
    });
}

void GetRoute(Call &call)
{
    OnBoard(call, [&](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint8_t set = r.u8();
        const uint8_t id = r.u8();
        const Ss7Stack *s = Find(b.stacks, stack);
        const Ss7RouteSet *rs = s ? Find(s->routeSets, set) : nullptr;
        if (!r.ok() || !rs)
            return false;
        Writer &w = call.reply.body;
        w.u8(stack).u8(set);
        return WriteMembers(w, rs->routes, id, kRouteRoom,
                     [&](uint8_t k, const Ss7Route &v) { w.u8(k).u8(v.sid).u8(v.priority).u8(v.st); });
    });
}

// ---- CIC groups --------------------------------------------------------------------

void SetCic(Call &call)
{
    OnBoard(call, [](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint16_t id = r.u16();
        const int32_t dpc = r.i32();
        const uint16_t basecic = r.u16();
        const auto v = r.bytes(8);
        Ss7Stack *s = Find(b.stacks, stack);
        if (!r.ok() || !s)
            return false;
        if (dpc == kDeleteMark)
            return s->cicGrps.erase(id) == 1;
        Ss7CicGrp &g = s->cicGrps[id];
        g.dpc = dpc;
        g.basecic = basecic;
        std::copy(v.begin(), v.end(), g.v.begin());
        return true;
    });
}

// Time slots of trunk span (node, board, span) that a configured CIC group
// covers, one bit per slot; 0 when no group does. Groups of every node's SS7
// boards count: a board may carry circuits of another node's trunk.
uint32_t CoveredSlots(Network &net, uint8_t node, uint8_t board, uint8_t span)
{
    uint32_t covered = 0;
    for (uint8_t owner = 0; owner < kMaxNodes; ++owner)
        net.updateNode(owner, [&](const Node &n) {
            for (const auto &[number, b] : n.ss7.boards)
                for (const auto &[id, s] : b.stacks)
                    for (const auto &[cic, g] : s.cicGrps) {
                        if (g.v[0] != node || g.v[1] != board || g.v[2] != span)
                            continue;
                        for (std::size_t t = g.v[3]; t < kSlots && t < std::size_t{g.v[3]} + g.v[4]; ++t)
                            covered |= 1u << t;
                    }
        });
    return covered;
}

// The state of time slots first .. first + count - 1 of a trunk span; a
// slot outside every configured group reads "locally unequipped".
std::array<uint8_t, kSlots> SlotStates(Network &net, uint8_t node, uint8_t board, uint8_t span, uint8_t first,
                                       uint8_t count, bool remote)
{
    std::array<uint8_t, kSlots> out{};
    const uint32_t covered = CoveredSlots(net, node, board, span);
    const auto n = net.node(node);
    const Ss7SpanStates *st = nullptr;
    if (n) {
        const auto it = n->ss7.spans.find({board, span});
        st = it == n->ss7.spans.end() ? nullptr : &it->second;
    }
    for (std::size_t j = 0; j < kSlots && j < count && first + j < kSlots; ++j) {
        const std::size_t slot = first + j;
        if ((covered & (1u << slot)) == 0)
            out[j] = kCicUnequipped;
        else if (st)
            out[j] = (remote ? st->remote : st->local)[slot];
    }
    return out;
}

void GetCic(Call &call)
{
    std::optional<Ss7CicGrp> found;
    uint8_t stack = 0;
    uint16_t id = 0;
    OnBoard(call, [&](Reader &r, Ss7Board &b, Node &) {
        stack = r.u8();
        id = r.u16();
        const Ss7Stack *s = Find(b.stacks, stack);
        const Ss7CicGrp *g = s ? Find(s->cicGrps, id) : nullptr;
        if (g)
            found = *g;
        return g != nullptr;
    });
    if (!found)
        return;
    // The states are those of the group's trunk span, read outside the node's lock.
    const Ss7CicGrp &g = *found;
    const auto states = SlotStates(call.network, g.v[0], g.v[1], g.v[2], g.v[3], g.v[4], false);
    call.reply.body.u8(stack).u16(id).i32(g.dpc).u16(g.basecic).bytes(g.v).bytes(states);
}

void SetClli(Call &call)
{
    OnBoard(call, [](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint16_t id = r.u16();
        const auto texts = r.bytes(40);
        Ss7Stack *s = Find(b.stacks, stack);
        Ss7CicGrp *g = s ? Find(s->cicGrps, id) : nullptr;
        if (!r.ok() || !g)
            return false;
        std::copy(texts.begin(), texts.end(), g->clli.begin());
        return true;
    });
}

void GetClli(Call &call)
{
    OnBoard(call, [&](Reader &r, Ss7Board &b, Node &) {
        const uint8_t stack = r.u8();
        const uint16_t id = r.u16();
        const Ss7Stack *s = Find(b.stacks, stack);
        const Ss7CicGrp *g = s ? Find(s->cicGrps, id) : nullptr;
        if (!r.ok() || !g)
            return false;
        call.reply.body.u8(stack).u16(id).bytes(g->clli);
        return true;
    });
}

// ---- Entities ----------------------------------------------------------------------

// The activation state of an entity and the status that follows it (none
// for stacks and CIC groups); state null when the entity does not exist.
// The entity bytes after the stack: a set id and a member id, or a CIC
// group id (big-endian).
struct EntityRef {
    uint8_t *active = nullptr;
    uint8_t *status = nullptr;
};

EntityRef FindEntity(Ss7Board &b, uint8_t type, uint8_t stack, uint8_t b1, uint8_t b2)
{
    Ss7Stack *s = Find(b.stacks, stack);
    if (!s)
        return {};
    switch (type) {
    case kStack:
        return {&s->active, nullptr};
    case kLinkSet:
        if (auto *ls = Find(s->linkSets, b1))
            return {&ls->active, &ls->st};
        return {};
    case kLink:
        if (auto *ls = Find(s->linkSets, b1))
            if (auto *l = Find(ls->links, b2))
                return {&l->active, &l->st};
        return {};
    case kRouteSet:
        if (auto *rs = Find(s->routeSets, b1))
            return {&rs->active, &rs->dpcst};
        return {};
    case kRoute:
        if (auto *rs = Find(s->routeSets, b1))
            if (auto *rt = Find(rs->routes, b2))
                return {&rt->active, &rt->st};
        return {};
    case kCicGrp:
        if (auto *g = Find(s->cicGrps, static_cast<uint16_t>(b1 << 8 | b2)))
            return {&g->active, nullptr};
        return {};
    default:
        return {};
    }
}

void Activate(Call &call, bool on)
{
    Reader head(call.request.body());
    const uint8_t node = head.u8();
    const uint8_t board = head.u8();
    std::optional<Indication> alarm;
    OnBoard(call, [&](Reader &r, Ss7Board &b, Node &) {
        const uint8_t type = r.u8();
        const uint8_t stack = r.u8();
        const uint8_t b1 = r.u8();
        const uint8_t b2 = r.u8();
        const EntityRef e = r.ok() ? FindEntity(b, type, stack, b1, b2) : EntityRef{};
        if (!e.active)
            return false;
        const uint8_t state = on ? kSs7Active : kSs7Deactive;
        const bool changed = *e.active != state;
        *e.active = state;
        if (e.status)
            *e.status = on ? 1 : 0;  // available, or cleared
        if (type == kLink && changed) {
            if (on)
                ++b.stacks[stack].linkSets[b1].links[b2].cnt;
            const S7LinkAlarm item{b2, static_cast<uint8_t>(on ? 1 : 0)};
            alarm = EncodeS7LinkAlarms(node, board, stack, b1, std::span(&item, 1)).front();
        }
        return true;
    });
    // Sent once the model is released; it reaches the library ahead of the answer.
    if (alarm)
        SendToAll(call.server, std::span(&*alarm, 1));
}

void GetActiveStatus(Call &call)
{
    OnBoard(call, [&](Reader &r, Ss7Board &b, Node &) {
        const uint8_t type = r.u8();
        const uint8_t stack = r.u8();
        const uint8_t b1 = r.u8();
        const uint8_t b2 = r.u8();
        const EntityRef e = r.ok() ? FindEntity(b, type, stack, b1, b2) : EntityRef{};
        if (!e.active)
            return false;
        call.reply.body.u8(*e.active);
        return true;
    });
}

// The ids under an owner, in ascending order.
template <class Map>
void PutIds(std::vector<uint16_t> &ids, const Map &m)
{
    for (const auto &kv : m)
        ids.push_back(kv.first);
}

void GetEntityIds(Call &call)
{
    OnBoard(call, [&](Reader &r, Ss7Board &b, Node &) {
        const uint8_t type = r.u8();
        const uint8_t stack = r.u8();
        const uint8_t set = r.u8();
        r.u8();
        if (!r.ok())
            return false;
        std::vector<uint16_t> ids;
        const Ss7Stack *s = Find(b.stacks, stack);
        switch (type) {
        case kStack:
            PutIds(ids, b.stacks);
            break;
        case kLinkSet:
        case kRouteSet:
        case kCicGrp:
            if (!s)
                return false;
            type == kLinkSet ? PutIds(ids, s->linkSets) : type == kRouteSet ? PutIds(ids, s->routeSets)
                                                                            : PutIds(ids, s->cicGrps);
            break;
        case kLink:
        case kRoute: {
            const Ss7LinkSet *ls = s && type == kLink ? Find(s->linkSets, set) : nullptr;
            const Ss7RouteSet *rs = s && type == kRoute ? Find(s->routeSets, set) : nullptr;
            if (!ls && !rs)
                return false;
            ls ? PutIds(ids, ls->links) : PutIds(ids, rs->routes);
            break;
        }
        default:
            return false;
        }
        ids.resize(std::min(ids.size(), kIdRoom));
        Writer &w = call.reply.body;
        w.u16(static_cast<uint16_t>(ids.size()));
        for (uint16_t id : ids)
            w.u16(id);
        return true;
    });
}

// ---- Circuit groups ------------------------------------------------------------------

// What a circuit-group request does to each circuit: bits it sets and
// clears in the local and in the remote view.
struct CircuitChange {
    uint8_t setLocal = 0, clearLocal = 0, setRemote = 0, clearRemote = 0;
};
// Blocking marks the circuit maintenance-blocked here (LMB) and at the far
// end (RMB); a reset clears every blocking and the call state.
constexpr CircuitChange kBlock{kCicLmb, 0, kCicRmb, 0};
constexpr CircuitChange kUnblock{0, kCicLmb, 0, kCicRmb};
constexpr CircuitChange kReset{0, kCicBlockMask | kCicCallMask, 0, kCicBlockMask | kCicCallMask};

// Applies a list of circuit groups (entry bytes each; the first five name
// node, board, span, first and last channel) to the trunk spans' states.
void CircuitList(Call &call, std::size_t entrySize, const CircuitChange &change)
{
    Reader r(call.request.body());
    r.u8();
    r.u8();
    const uint8_t count = r.u8();
    for (uint8_t i = 0; i < count && r.ok(); ++i) {
        const uint8_t node = r.u8();
        const uint8_t board = r.u8();
        const uint8_t span = r.u8();
        const uint8_t first = r.u8();
        const uint8_t last = r.u8();
        r.skip(entrySize - 5);
        if (!r.ok())
            break;
        call.network.updateNode(node, [&](Node &n) {
            Ss7SpanStates &st = n.ss7.spans[{board, span}];
            for (std::size_t ch = first; ch <= last && ch < kSlots; ++ch) {
                st.local[ch] = static_cast<uint8_t>((st.local[ch] & ~change.clearLocal) | change.setLocal);
                st.remote[ch] = static_cast<uint8_t>((st.remote[ch] & ~change.clearRemote) | change.setRemote);
            }
        });
    }
    if (!r.ok())
        call.reply.ret = kRetRefused;
}

void CicStates(Call &call, bool remote)
{
    Reader r(call.request.body());
    const uint8_t n = r.u8();
    const uint8_t b = r.u8();
    const uint8_t s = r.u8();
    const uint8_t ts = r.u8();
    const uint8_t num = r.u8();
    // A span no CIC group covers is not set up.
    if (!r.ok() || CoveredSlots(call.network, n, b, s) == 0) {
        call.reply.ret = kRetRefused;
        return;
    }
    call.reply.body.u8(n).u8(b).u8(s).u8(ts).u8(num).bytes(SlotStates(call.network, n, b, s, ts, num, remote));
}

void BlockedSpans(Call &call)
{
    Reader r(call.request.body());
    const auto node = call.network.node(r.u8());
    if (!r.ok() || !node) {
        call.reply.ret = kRetRefused;
        return;
    }
    // A count, then board and span of each span with a locally blocked circuit.
    Writer list;
    uint16_t count = 0;
    for (const auto &[at, st] : node->ss7.spans)
        if (std::any_of(st.local.begin(), st.local.end(), [](uint8_t c) { return (c & kCicLmb) != 0; }) &&
            list.size() + 2 <= kBlockSpanBytes) {
            list.u8(at.first).u8(at.second);
            ++count;
        }
    call.reply.body.u16(count).bytes(list.data()).fill(kBlockSpanBytes - list.size(), 0);
}

// ---- Alarms ----------------------------------------------------------------------------

void EnbAlarm(Call &call)
{
    OnBoard(call, [](Reader &r, Ss7Board &b, Node &) {
        const auto v = r.bytes(3);
        if (!r.ok())
            return false;
        std::copy(v.begin(), v.end(), b.alarmSwitches.begin());
        return true;
    });
}

void GetAlarm(Call &call)
{
    OnBoard(call, [&](Reader &, Ss7Board &b, Node &) {
        call.reply.body.text(b.alarmText, kAlarmTextSize);
        return true;
    });
}

struct Row {
    uint16_t mt;
    void (*fn)(Call &);
};

constexpr Row kRows[] = {
    {kMtSs7SetStack, &SetStack},
    {kMtSs7GetStack, &GetStack},
    {kMtSs7SetLinkSet, &SetLinkSet},
    {kMtSs7GetLinkSet, &GetLinkSet},
    {kMtSs7SetLink, &SetLink},
    {kMtSs7GetLink, &GetLink},
    {kMtSs7SetRouteSet, &SetRouteSet},
    {kMtSs7GetRouteSet, &GetRouteSet},
    {kMtSs7SetRoute, &SetRoute},
    {kMtSs7GetRoute, &GetRoute},
    {kMtSs7SetCic, &SetCic},
    {kMtSs7GetCic, &GetCic},
    {kMtSs7SetClli, &SetClli},
    {kMtSs7GetClli, &GetClli},
    {kMtSs7Active, [](Call &c) { Activate(c, true); }},
    {kMtSs7Deactive, [](Call &c) { Activate(c, false); }},
    {kMtSs7GetActiveStatus, &GetActiveStatus},
    {kMtSs7GetModuleId, &GetEntityIds},
    {kMtSs7Grs, [](Call &c) { CircuitList(c, 5, kReset); }},
    {kMtSs7Cgb, [](Call &c) { CircuitList(c, 6, kBlock); }},
    {kMtSs7Cgu, [](Call &c) { CircuitList(c, 6, kUnblock); }},
    {kMtSs7EnbAlarm, &EnbAlarm},
    {kMtSs7GetAlarm, &GetAlarm},
    {kMtSs7GetRemoteCic, [](Call &c) { CicStates(c, true); }},
    {kMtSs7GetLocalCic, [](Call &c) { CicStates(c, false); }},
    {kMtSs7GetBlockSpan, &BlockedSpans},
};

}  // namespace

void InstallSs7Family(Server &server)
{
    for (const Row &row : kRows)
        server.on(row.mt, row.fn);
}

}  // namespace mcsim

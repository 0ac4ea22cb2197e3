// PRI D-channels: added, modified, deleted, activated and read per PRI
// board in the model, with a D-channel state indication (0x1456) on every
// activation and deactivation.
#include "alarms.h"
#include "families.h"
#include "voip_board.h"

#include <algorithm>
#include <vector>

namespace mcsim {

namespace {

DchAt ReadAt(Reader &r)
{
    DchAt at;
    at.board = r.u8();
    at.span = r.u8();
    return at;
}

void WriteItem(Writer &w, uint8_t node, DchAt at, const DChannel &d)
{
    w.u8(node).u8(at.board).u8(at.span).u8(d.ts).u8(d.l2).u8(d.nf).u8(d.swt).u8(d.id);
}

// What getdefault asks for: the board's default settings for that channel.
DChannel Defaults(const DChannel &d)
{
    DChannel def;
    def.ts = 16;
    def.id = d.id;
    return def;
}

// The lowest identifier no D-channel of the board has.
uint8_t FreeId(const std::map<DchAt, DChannel> &dchs)
{
    for (unsigned id = 0; id < 255; ++id)
        if (std::none_of(dchs.begin(), dchs.end(), [&](const auto &e) { return e.second.id == id; }))
            return static_cast<uint8_t>(id);
    return 255;
}

template <class Fn>
void OnPri(Call &call, Fn &&fn)
{
    Reader r(call.request.body());
    OnVoipBoard(call, r, SlotGroup::R, {kBrdPri},
                [&](Node &n, uint8_t b) -> int16_t { return fn(r, n, n.voip.pri[b].dchs, b); });
}

// ADD_D_CH and MODIFY_D_CH: board, span, ts, l2, nf, swt. An add of a
// channel that exists, or a modify of one that does not, is refused.
void Configure(Call &call, bool add)
{
    OnPri(call, [&](Reader &r, Node &, std::map<DchAt, DChannel> &dchs, uint8_t) -> int16_t {
        const DchAt at = ReadAt(r);
        DChannel d;
        d.ts = r.u8();
        d.l2 = r.u8();
        d.nf = r.u8();
        d.swt = r.u8();
        const auto it = dchs.find(at);
        if (!r.ok() || r.remaining() != 0 || add == (it != dchs.end()))
            return kRetVoipRefused;
        if (add) {
            d.id = FreeId(dchs);
            dchs[at] = d;
            return 0;
        }
        DChannel &old = it->second;
        old.ts = d.ts;
        old.l2 = d.l2;
        old.nf = d.nf;
        old.swt = d.swt;
        return 0;
    });
}

void Delete(Call &call)
{
    OnPri(call, [&](Reader &r, Node &, std::map<DchAt, DChannel> &dchs, uint8_t) -> int16_t {
        const DchAt at = ReadAt(r);
        return r.ok() && dchs.erase(at) == 1 ? 0 : kRetVoipRefused;
    });
}

// GET_D_CH: all, board, span, getdefault -> count, 8-byte items.
void Get(Call &call)
{
    Writer &w = call.reply.body;
    OnPri(call, [&](Reader &r, Node &n, std::map<DchAt, DChannel> &dchs, uint8_t) -> int16_t {
        const uint8_t all = r.u8();
        const DchAt at = ReadAt(r);
        const uint8_t getdefault = r.u8();
        if (!r.ok())
            return kRetVoipRefused;
        if (all) {
            const std::size_t count = std::min<std::size_t>(dchs.size(), kDchItemsMax);
            w.u8(static_cast<uint8_t>(count));
            std::size_t i = 0;
            for (auto it = dchs.begin(); i < count; ++it, ++i)
                WriteItem(w, n.number, it->first, getdefault ? Defaults(it->second) : it->second);
            return 0;
        }
        const auto it = dchs.find(at);
        if (it == dchs.end() && !getdefault)
            return kRetVoipRefused;
        const DChannel d = it == dchs.end() ? DChannel{} : it->second;
        w.u8(1);
        WriteItem(w, n.number, at, getdefault ? Defaults(d) : d);
        return 0;
    });
}

// ACTIVE_D_CH: board, span, bEnable. The channel's state indication follows.
void Activate(Call &call)
{
    std::vector<DchAlarm> changed;
    uint8_t node = 0;
    uint8_t pri = 0;
    OnPri(call, [&](Reader &r, Node &n, std::map<DchAt, DChannel> &dchs, uint8_t b) -> int16_t {
        const DchAt at = ReadAt(r);
        const uint8_t enable = r.u8();
        const auto it = dchs.find(at);
        if (!r.ok() || it == dchs.end())
            return kRetVoipRefused;
        DChannel &d = it->second;
        d.state = enable ? kDchLinkUp : kDchDeactivated;
        if (enable)
            ++d.linkUps;
        node = n.number;
        pri = b;
        changed.push_back(DchAlarm{n.number, at.board, at.span, d.ts, d.id, static_cast<uint8_t>(enable ? 1 : 0)});
        return 0;
    });
    if (!changed.empty())
        SendToAll(call.server, EncodeDchAlarms(node, pri, changed));
}

// GET_D_CH_STATUS: board, span -> state, 32-bit link-up counter.
void Status(Call &call)
{
    Writer &w = call.reply.body;
    OnPri(call, [&](Reader &r, Node &, std::map<DchAt, DChannel> &dchs, uint8_t) -> int16_t {
        const auto it = dchs.find(ReadAt(r));
        if (!r.ok() || it == dchs.end())
            return kRetVoipRefused;
        w.u8(it->second.state).u32(it->second.linkUps);
        return 0;
    });
}

}  // namespace

void InstallPriFamily(Server &server)
{
    server.on(kMtAddDch, [](Call &c) { Configure(c, true); });
    server.on(kMtModifyDch, [](Call &c) { Configure(c, false); });
    server.on(kMtDelDch, Delete);
    server.on(kMtGetDch, Get);
    server.on(kMtActiveDch, Activate);
    server.on(kMtGetDchStatus, Status);
}

}  // namespace mcsim

// SIP stacks of SIP boards (switch, configuration, extended configuration,
// IP allow list and filter) and the gateway addresses of XOIP and 3G
// boards, kept per board in the model. Switching a stack on or off sends the
// status indication (0x1418) that reports it.
#include "alarms.h"
#include "families.h"
#include "voip_board.h"

#include <optional>
#include <span>

namespace mcsim {

namespace {

constexpr uint8_t kResKindSipStack = 10;  // item kind of a SIP stack in the status indication

template <class Fn>
void OnSip(Call &call, Fn &&fn)
{
    Reader r(call.request.body());
    OnVoipBoard(call, r, SlotGroup::R, {kBrdSip},
                [&](Node &n, uint8_t b) -> int16_t { return fn(r, n, n.voip.sip[b], b); });
}

// A switch of the board: which flag, and its value.
void Switch(Call &call, uint8_t SipBoardState::*flag, uint8_t value)
{
    std::optional<Indication> ind;
    OnSip(call, [&](Reader &, Node &n, SipBoardState &s, uint8_t b) -> int16_t {
        s.*flag = value;
        if (flag == &SipBoardState::stack) {
            Writer w;
            w.u8(n.number).u8(1).u8(kResKindSipStack).u8(b).u8(0).u16(0).u8(value);
            ind = Indication{kMtResStatusInd, w.take()};
        }
        return 0;
    });
    if (ind)
        SendToAll(call.server, std::span(&*ind, 1));
}

void GetFlag(Call &call, uint8_t SipBoardState::*flag)
{
    Writer &w = call.reply.body;
    OnSip(call, [&](Reader &, Node &, SipBoardState &s, uint8_t) -> int16_t {
        w.u8(s.*flag);
        return 0;
    });
}

// A configuration record: size bytes after the board, kept as they came.
void SetRecord(Call &call, Bytes SipBoardState::*rec, std::size_t size)
{
    OnSip(call, [&](Reader &r, Node &, SipBoardState &s, uint8_t) -> int16_t {
        if (r.remaining() != size)
            return kRetVoipRefused;
        const auto b = r.bytes(size);
        s.*rec = Bytes(b.begin(), b.end());
        return 0;
    });
}

void GetRecord(Call &call, Bytes SipBoardState::*rec, Bytes (*defaults)())
{
    Writer &w = call.reply.body;
    OnSip(call, [&](Reader &, Node &, SipBoardState &s, uint8_t) -> int16_t {
        w.bytes((s.*rec).empty() ? defaults() : s.*rec);
        return 0;
    });
}

// SET_SIP_ALLOWIPLIST: count, then exactly count items of ip and netmask.
void SetAllowList(Call &call)
{
    OnSip(call, [&](Reader &r, Node &, SipBoardState &s, uint8_t) -> int16_t {
        const uint8_t count = r.u8();
        if (!r.ok() || count > kSipAllowMax || r.remaining() != count * 2 * kSipTextSize)
            return kRetVoipRefused;
        s.allow.clear();
        for (uint8_t i = 0; i < count; ++i) {
            SipAllowItem item;
            item.ip = r.text(kSipTextSize);
            item.netmask = r.text(kSipTextSize);
            s.allow.push_back(item);
        }
        return 0;
    });
}

// -> count, then all 15 item places (unused ones zero).
void GetAllowList(Call &call)
{
    Writer &w = call.reply.body;
    OnSip(call, [&](Reader &, Node &, SipBoardState &s, uint8_t) -> int16_t {
        w.u8(static_cast<uint8_t>(s.allow.size()));
        for (std::size_t i = 0; i < kSipAllowMax; ++i) {
            const SipAllowItem item = i < s.allow.size() ? s.allow[i] : SipAllowItem{};
            w.text(item.ip, kSipTextSize).text(item.netmask, kSipTextSize);
        }
        return 0;
    });
}

// The gateway requests carry the board's type in the head's reserved word:
// an XOIP or 3G board of that type must be in the C-slot.
template <class Fn>
void OnGateway(Call &call, Fn &&fn)
{
    const uint32_t type = call.request.rvr;
    const uint8_t want = type == kBrdXoip || type == kBrdM3g ? static_cast<uint8_t>(type) : uint8_t{kBrdNone};
    Reader r(call.request.body());
    OnVoipBoard(call, r, SlotGroup::C, {want},
                [&](Node &n, uint8_t b) -> int16_t { return fn(r, n.voip.gateways[b]); });
}

}  // namespace

Bytes DefaultSipConfig()
{
    Writer w;
    w.u16(5060).text("0.0.0.0", kSipTextSize);                                        // udp
    w.u8(0).u8(0).u16(5060).text("", kSipTextSize).text("", kSipTextSize);           // proxy
    w.u8(0).u8(1).u16(5060).text("0.0.0.0", kSipTextSize).i32(30);                    // tcp
    for (int i = 0; i < 4; ++i)
        w.u16(0).text("", kSipTextSize);
    w.u8(0).u16(5061).text("0.0.0.0", kSipTextSize);                                  // tls
    for (int32_t t : {500, 4000, 5000, 32000, 32000, 32000, 32000, 32000, 32000, 3600, 1800})  // timer
        w.i32(t);
    w.u8(0).u8(0);                                                                    // ack
    w.text("", kSipTextSize).text("", kSipTextSize);                                  // dns
    for (int i = 0; i < 3; ++i)
        w.text("", kSipTextSize).u16(0).u16(53);
    return w.take();
}

Bytes DefaultSipConfigEx()
{
    Writer w;
    w.u8(0).u16(8080).text("", kSipTextSize);
    w.u8(0).u16(8443).text("", kSipTextSize);
    w.u8(0).u8(0);
    return w.take();
}

void InstallSipFamily(Server &server)
{
    server.on(kMtSipDeactiveStack, [](Call &c) { Switch(c, &SipBoardState::stack, kSipStackOff); });
    server.on(kMtSipActiveStack, [](Call &c) { Switch(c, &SipBoardState::stack, kSipStackUp); });
    server.on(kMtSipActiveFilter, [](Call &c) { Switch(c, &SipBoardState::filter, 1); });
    server.on(kMtSipDeactiveFilter, [](Call &c) { Switch(c, &SipBoardState::filter, 0); });
    server.on(kMtSipGetStackStatus, [](Call &c) { GetFlag(c, &SipBoardState::stack); });
    server.on(kMtSipGetFilterStatus, [](Call &c) { GetFlag(c, &SipBoardState::filter); });
    server.on(kMtSipSetConfig, [](Call &c) { SetRecord(c, &SipBoardState::config, kSipConfigSize); });
    server.on(kMtSipGetConfig, [](Call &c) { GetRecord(c, &SipBoardState::config, DefaultSipConfig); });
    server.on(kMtSipSetConfigEx, [](Call &c) { SetRecord(c, &SipBoardState::configEx, kSipConfigExSize); });
    server.on(kMtSipGetConfigEx, [](Call &c) { GetRecord(c, &SipBoardState::configEx, DefaultSipConfigEx); });
    server.on(kMtSipSetAllowList, SetAllowList);
    server.on(kMtSipGetAllowList, GetAllowList);

    server.on(kMtXoipSetGw, [](Call &c) {
        OnGateway(c, [](Reader &r, std::string &gw) -> int16_t {
            const std::string text = r.text(kGatewaySize);
            if (!r.ok() || r.remaining() != 0)
                return kRetVoipRefused;
            gw = text;
            return 0;
        });
    });
    server.on(kMtXoipGetGw, [](Call &c) {
        Writer &w = c.reply.body;
        OnGateway(c, [&](Reader &, std::string &gw) -> int16_t {
            w.text(gw, kGatewaySize);
            return 0;
        });
    });
}

}  // namespace mcsim

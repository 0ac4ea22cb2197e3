// The network side of the boards: SIP trunk groups, the first network port,
// gateway states, a CPU figure that moves with time, and pings whose replies
// and end come as indications right after the answer. Also the gateway and
// mobile-signal indications a test or the program can send on request.
#include "families.h"
#include "net_model.h"
#include "server.h"

#include "runtime/framing.h"

#include <algorithm>
#include <chrono>

namespace mcsim {

NetBoard &NetBoardOf(NetNode &net, uint8_t node, uint8_t board)
{
    auto [it, made] = net.boards.try_emplace(board);
    if (made) {
        // Documentation addresses: nothing here is ever contacted.
        NetBoard &b = it->second;
        b.ip = "192.0.2." + std::to_string(10 + board);
        b.netmask = "255.255.255.0";
        b.rvr = "eth0-n" + std::to_string(node);
        b.gateways = {{"198.51.100.1", 1}, {"198.51.100.2", 0}};
        b.cores = static_cast<uint8_t>(2 + board % 3);
    }
    return it->second;
}

int32_t NetCpuNow(uint8_t node, uint8_t board)
{
    const auto s = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::steady_clock::now().time_since_epoch())
                       .count();
    const int32_t phase = static_cast<int32_t>((s + node * 7 + board * 3) % 60);
    return 5 + 3 * (phase < 30 ? phase : 60 - phase);
}

namespace {

// The board a request or indication names.
struct At {
    uint8_t node = 0;
    uint8_t board = 0;
    uint8_t type = 0;
};

At ReadAt(Reader &r)
{
    At at;
    at.node = r.u8();
    at.board = r.u8();
    at.type = r.u8();
    return at;
}

// Runs fn on the board's state; "no such node" for an unknown node, -1 for a request
// that ends too early (fn reads first, then changes).
template <class Fn>
void OnBoard(Call &call, Reader &r, const At &at, Fn &&fn)
{
    bool ok = true;
    const bool known = r.ok() && call.network.updateNode(at.node, [&](Node &n) {
        ok = fn(NetBoardOf(n.net, at.node, at.board));
    });
    if (!r.ok() || !ok) {
        call.reply.body.clear();
        call.reply.ret = kRetRefused;
    } else if (!known) {
        call.reply.body.clear();
        call.reply.ret = kNetRetNoNode;
    }
}

void SetTrunkGrp(Call &call)
{
    Reader r(call.request.body());
    const At at = ReadAt(r);
    const std::size_t n = std::min<std::size_t>(r.u8(), kTrunkItemsMax);
    std::vector<TrunkItem> items(n);
    for (TrunkItem &it : items) {
        it.ip = r.text(kNetTextSize);
        it.mask = r.text(kNetTextSize);
        it.totalChans = r.u32();
    }
    OnBoard(call, r, at, [&](NetBoard &b) {
        b.trunks = items;
        return true;
    });
}

void GetTrunkGrp(Call &call)
{
    Reader r(call.request.body());
    const At at = ReadAt(r);
    OnBoard(call, r, at, [&](NetBoard &b) {
        // Whatever the model holds (a test may put more than a set could).
        const std::size_t n = std::min<std::size_t>(b.trunks.size(), 255);
        Writer &w = call.reply.body;
        w.u8(static_cast<uint8_t>(n));
        for (std::size_t i = 0; i < n; ++i)
            w.text(b.trunks[i].ip, kNetTextSize).text(b.trunks[i].mask, kNetTextSize).u32(b.trunks[i].totalChans);
        return true;
    });
}

void GetNet1Cfg(Call &call)
{
    Reader r(call.request.body());
    const At at = ReadAt(r);
    OnBoard(call, r, at, [&](NetBoard &b) {
        call.reply.body.text(b.ip, kNetTextSize).text(b.netmask, kNetTextSize).text(b.rvr, kNetTextSize);
        return true;
    });
}

void GetGwStatus(Call &call)
{
    Reader r(call.request.body());
    const At at = ReadAt(r);
    r.u8();  // reserved
    OnBoard(call, r, at, [&](NetBoard &b) {
        Writer &w = call.reply.body;
        if (b.gwBody) {
            w.bytes(*b.gwBody);
            return true;
        }
        const std::size_t n = std::min<std::size_t>(b.gateways.size(), 255);
        w.u8(static_cast<uint8_t>(n));
        for (std::size_t i = 0; i < n; ++i)
            w.text(b.gateways[i].ip, kNetTextSize).u8(b.gateways[i].state);
        return true;
    });
}

void GetCpuUsage(Call &call)
{
    Reader r(call.request.body());
    const At at = ReadAt(r);
    OnBoard(call, r, at, [&](NetBoard &b) {
        const int32_t now = NetCpuNow(at.node, at.board);
        b.cpuMin = b.cpuMin < 0 ? now : std::min(b.cpuMin, now);
        b.cpuMax = std::max(b.cpuMax, now);
        call.reply.body.u8(b.cores).fill(3, 0).i32(now).i32(b.cpuMin).i32(b.cpuMax);
        return true;
    });
}

// A ping answers at once; its replies (at most kPingRepliesMax) and its end
// follow as indications on the same connection.
void PingStart(Call &call)
{
    Reader r(call.request.body());
    const At at = ReadAt(r);
    PingAsked p;
    p.network = r.u8();
    p.ttl = r.u8();
    p.dest = r.text(kNetTextSize);
    p.count = r.u32();
    p.size = r.u32();
    p.interval = r.u32();
    p.timeout = r.u32();
    OnBoard(call, r, at, [&](NetBoard &b) {
        b.pings.push_back(p);
        return true;
    });
    if (call.reply.ret != 0)
        return;
    // The answer first, then what the ping brings.
    call.reply.silent = true;
    call.answerNow(EncodeResponse(MsgRespType(kMtPingStart), call.request.sn, 0, {}));
    const uint32_t replies = std::min<uint32_t>(p.count, kPingRepliesMax);
    int32_t minTrip = 0, maxTrip = 0, sum = 0;
    for (uint32_t i = 0; i < replies; ++i) {
        const int32_t trip = static_cast<int32_t>(1 + (i * 7 + at.board) % 5);
        minTrip = i == 0 ? trip : std::min(minTrip, trip);
        maxTrip = std::max(maxTrip, trip);
        sum += trip;
        Writer w;
        w.u8(at.node).u8(at.board).u8(at.type).text(p.dest, kNetTextSize).u32(p.size).i32(trip).u8(p.ttl);
        call.server.injectIndication(call.conn, kMtPingResultInd, w.data());
    }
    Writer end;
    end.u8(at.node).u8(at.board).u8(at.type).text(p.dest, kNetTextSize);
    end.i32(static_cast<int32_t>(replies)).i32(static_cast<int32_t>(replies)).i32(0);
    end.i32(minTrip).i32(maxTrip).i32(replies ? sum / static_cast<int32_t>(replies) : 0);
    call.server.injectIndication(call.conn, kMtPingStatInd, end.data());
}

void PingStop(Call &call)
{
    Reader r(call.request.body());
    const At at = ReadAt(r);
    r.u8();  // reserved
    OnBoard(call, r, at, [&](NetBoard &b) {
        ++b.pingStops;
        return true;
    });
}

// Sends one indication on every connection; their sequence numbers.
std::vector<uint32_t> Broadcast(Server &server, uint16_t mt, const Writer &w)
{
    std::vector<uint32_t> sns;
    for (ConnId c : server.connections())
        if (auto sn = server.injectIndication(c, mt, w.data()))
            sns.push_back(*sn);
    return sns;
}

}  // namespace

std::vector<uint32_t> SendMobileSignal(Server &server, uint8_t node, uint16_t module, uint8_t channel, int8_t rssi,
                                       uint8_t ber)
{
    Writer w;
    w.u8(node).u16(module).u8(channel).u8(static_cast<uint8_t>(rssi)).u8(ber);
    return Broadcast(server, kMtMobileSqInd, w);
}

bool SetGatewayState(Server &server, uint8_t node, uint8_t board, uint8_t brdType, std::size_t index,
                     const std::string &ip, uint8_t state)
{
    const bool known = server.network().updateNode(node, [&](Node &n) {
        NetBoard &b = NetBoardOf(n.net, node, board);
        if (b.gateways.size() <= index)
            b.gateways.resize(index + 1);
        b.gateways[index] = Gateway{ip, state};
    });
    if (!known)
        return false;
    Writer w;
    w.u8(node).u8(board).u8(brdType).text(ip, kNetTextSize).u8(state);
    Broadcast(server, kMtGwStatusInd, w);
    return true;
}

void InstallNetFamily(Server &server)
{
    server.on(kMtSetTrunkGrp, SetTrunkGrp);
    server.on(kMtGetTrunkGrp, GetTrunkGrp);
    server.on(kMtGetNet1Cfg, GetNet1Cfg);
    server.on(kMtPingStart, PingStart);
    server.on(kMtPingStop, PingStop);
    server.on(kMtGetGwStatus, GetGwStatus);
    server.on(kMtGetCpuUsage, GetCpuUsage);
}

}  // namespace mcsim

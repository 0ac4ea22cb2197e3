// Signalling, capabilities, mixing and device statistics: transparent
// sub-messages (the HDLC counters among them), a board's capability bytes,
// its mixing parameters, and the statistics of a device, answered in several
// parts for the device types that collect items. State per node in
// StatsNode (stats_model.h).
#include "families.h"
#include "server.h"

#include <algorithm>
#include <string>

namespace mcsim {

namespace {

constexpr uint16_t kRespBit = 0x8000;
constexpr std::size_t kHdlcCounters = 17;
constexpr std::size_t kCapSize = 32;

// Device types with an answer of their own shape.
enum : uint16_t {
    kDevM3gc = 2,
    kDevDsp = 21,
    kDevSpanCall = 38,
    kDevPri = 41,
    kDevSs7 = 42,
    kDevSip = 43,
    kDevSipTrunk = 44,
    kDevFxo = 61,
    kDevFxs = 62,
};

// Fails the call (bare answer, Ret -1) unless the node exists; else runs f on it.
template <class F>
void OnNode(Call &call, uint8_t number, F &&f)
{
    if (!call.network.updateNode(number, [&](Node &node) { f(node); })) {
        call.reply.body.clear();
        call.reply.ret = kRetRefused;
    }
}

// ---- Transparent sub-messages ---------------------------------------------------------

// node, board, type, u16 sub-type, u16 length, data -> u16 length, data. The
// HDLC counters of a channel grow with every read; other sub-messages are echoed.
void TransX(Call &call)
{
    Reader r(call.request.body());
    const uint8_t node = r.u8();
    const uint8_t board = r.u8();
    r.u8();
    const uint16_t subMt = r.u16();
    const uint16_t len = r.u16();
    const auto data = r.bytes(len);
    if (!r.ok()) {
        call.reply.ret = kRetRefused;
        return;
    }
    if (subMt != kTransXHdlcSubMt || len < 2) {
        call.reply.body.u16(len).bytes(data);
        return;
    }
    const uint16_t ch = static_cast<uint16_t>(data[0] << 8 | data[1]);
    OnNode(call, node, [&](Node &n) {
        const uint32_t reads = ++n.stats.hdlcReads[{board, ch}];
        call.reply.body.u16(kHdlcCounters * 4);
        for (std::size_t k = 0; k < kHdlcCounters; ++k)
            call.reply.body.i32(static_cast<int32_t>(reads * (k + 1) + ch));
    });
}

// ---- Capabilities and mixing ------------------------------------------------------------

std::array<uint8_t, kCapSize> DefaultCaps(uint8_t type)
{
    std::array<uint8_t, kCapSize> caps{};
    caps[0] = 1;                                             // MixCap
    caps[1] = type == kBrdDsp || type == kBrdM3g ? 1 : 0;   // TwoTrackCap
    return caps;
}

void SpecCap(Call &call)
{
    Reader r(call.request.body());
    const uint8_t node = r.u8();
    const uint8_t board = r.u8();
    const uint8_t type = r.u8();
    OnNode(call, node, [&](Node &n) {
        const auto it = n.stats.caps.find(board);
        call.reply.body.bytes(it != n.stats.caps.end() ? it->second : DefaultCaps(type));
    });
}

void SetMix(Call &call)
{
    Reader r(call.request.body());
    const uint8_t node = r.u8();
    const uint8_t board = r.u8();
    r.u8();
    const auto mix = r.bytes(9);
    if (!r.ok()) {
        call.reply.ret = kRetRefused;
        return;
    }
    OnNode(call, node, [&](Node &n) { std::copy(mix.begin(), mix.end(), n.stats.mix[board].begin()); });
}

void GetMix(Call &call)
{
    Reader r(call.request.body());
    const uint8_t node = r.u8();
    const uint8_t board = r.u8();
    OnNode(call, node, [&](Node &n) {
        std::array<uint8_t, 9> mix{};
        mix.fill(0xFF);
        mix[0] = 0;  // no mix
        if (const auto it = n.stats.mix.find(board); it != n.stats.mix.end())
            mix = it->second;
        call.reply.body.u16(0).bytes(mix);
    });
}

// ---- Device statistics ---------------------------------------------------------------------

// What one read of a device answers, before it is cut into parts.
struct DevStats {
    std::array<int32_t, 5> general{};
    Writer head;              // private data before the items (not counting a collected count)
    std::vector<Bytes> items; // collected items, or empty
    uint8_t countSize = 0;    // the count in front of each part's items: 0 none, 1, 2 or 4
    Writer plain;             // the private data of a type answered in one part
};

std::array<int32_t, 5> General(uint32_t k)
{
    constexpr int32_t kTotal = 64;
    const int32_t occupied = static_cast<int32_t>(std::min<uint32_t>(k * 3, kTotal));
    return {kTotal, kTotal - occupied, occupied, occupied * 100 / kTotal, static_cast<int32_t>(k)};
}

// n values that grow with the reads k.
void Values(Writer &w, std::size_t n, uint32_t k)
{
    for (std::size_t j = 0; j < n; ++j)
        w.i32(static_cast<int32_t>(k * (j + 1)));
}

// Signal values, a count and 16-byte link items: the PRI and SS7 shape, one part.
void Links(Writer &w, uint32_t k, int32_t links)
{
    Values(w, 7, k);
    w.i32(links);
    for (int32_t i = 0; i < links; ++i)
        w.i32(i).i32(static_cast<int32_t>(k * 10) + i).i32(static_cast<int32_t>(k * 9) + i).i32(0);
}

DevStats Build(const Node &node, uint8_t board, uint16_t devType, uint32_t k, bool capture)
{
    DevStats d;
    d.general = General(k);
    switch (devType) {
    case kDevM3gc: Values(d.plain, 7, k); break;
    case kDevSip: Values(d.plain, 17, k); break;
    case kDevFxo:
    case kDevFxs: Values(d.plain, 3, k); break;
    case kDevPri: Links(d.plain, k, 2); break;
    case kDevSs7: Links(d.plain, k, 4); break;
    case kDevDsp:
        if (!capture) {
            d.plain.i32(0);
            Values(d.plain, 5, k);
            break;
        }
        d.head.i32(1);  // BoardType: capture board
        d.countSize = 4;
        for (int32_t i = 0; i < 128; ++i) {
            Writer w;
            w.i32(i).i32(static_cast<int32_t>(k) * (i + 1)).i32(static_cast<int32_t>(k)).i32(0).i32(i % 3)
                .i32(static_cast<int32_t>(k) + i);
            d.items.push_back(w.take());
        }
        break;
    case kDevSpanCall: {
        d.countSize = 2;
        // Eight spans of every trunk board of the node.
        for (const auto &[slot, b] : node.boards) {
            if (b.type != kBrdTrunk || slot.group != SlotGroup::T)
                continue;
            for (uint8_t s = 0; s < 8; ++s) {
                Writer w;
                w.u8(node.number).u8(slot.index).u8(s).u8(1).u8(static_cast<uint8_t>(k + s)).u8(static_cast<uint8_t>(k));
                d.items.push_back(w.take());
            }
        }
        break;
    }
    case kDevSipTrunk:
        d.countSize = 1;
        for (int i = 0; i < 2; ++i) {
            Writer w;
            w.text("10.9." + std::to_string(board) + "." + std::to_string(i + 1), 32);
            for (int32_t v : General(k + static_cast<uint32_t>(i)))
                w.i32(v);
            d.items.push_back(w.take());
        }
        break;
    default: Values(d.plain, 1, k); break;
    }
    return d;
}

Bytes Part(uint8_t end, uint8_t board, uint16_t devType, const std::array<int32_t, 5> &general,
           std::span<const uint8_t> priv)
{
    Writer w;
    w.u8(end).u8(board).u16(devType);
    for (int32_t v : general)
        w.i32(v);
    w.bytes(priv);
    return w.take();
}

// The first part is the answer; the others follow it on the same SN.
void DevStatInfo(Call &call)
{
    Reader r(call.request.body());
    const uint8_t node = r.u8();
    const uint8_t board = r.u8();
    const uint16_t devType = r.u16();
    if (!r.ok()) {
        call.reply.ret = kRetRefused;
        return;
    }
    std::vector<Bytes> parts;
    OnNode(call, node, [&](Node &n) {
        const uint32_t k = ++n.stats.reads[{board, devType}];
        const DevStats d = Build(n, board, devType, k, n.stats.captureBoards.count(board) != 0);
        if (d.countSize == 0) {
            parts.push_back(Part(1, board, devType, d.general, d.plain.data()));
            return;
        }
        const std::size_t per = std::max<std::size_t>(1, n.stats.itemsPerPart);
        std::size_t i = 0;
        do {
            const std::size_t count = std::min(per, d.items.size() - i);
            Writer priv;
            priv.bytes(d.head.data());
            switch (d.countSize) {
            case 1: priv.u8(static_cast<uint8_t>(count)); break;
            case 2: priv.u16(static_cast<uint16_t>(count)); break;
            default: priv.u32(static_cast<uint32_t>(count)); break;
            }
            for (std::size_t j = 0; j < count; ++j)
                priv.bytes(d.items[i + j]);
            i += count;
            parts.push_back(Part(i >= d.items.size() ? 1 : 0, board, devType, d.general, priv.data()));
        } while (i < d.items.size());
    });
    if (parts.empty())
        return;
    call.reply.body.bytes(parts.front());
    const uint16_t mt = static_cast<uint16_t>(call.request.mt | kRespBit);
    for (std::size_t p = 1; p < parts.size(); ++p)
        call.reply.sendLater(EncodeResponse(mt, call.request.sn, 0, parts[p]));
}

void ResetDevStatInfo(Call &call)
{
    Reader r(call.request.body());
    const uint8_t node = r.u8();
    const uint8_t board = r.u8();
    const uint16_t devType = r.u16();
    if (!r.ok()) {
        call.reply.ret = kRetRefused;
        return;
    }
    OnNode(call, node, [&](Node &n) { n.stats.reads.erase({board, devType}); });
}

}  // namespace

void InstallStatsFamily(Server &server)
{
    server.on(kMtTransX, &TransX);
    server.on(kMtSpecCap, &SpecCap);
    server.on(kMtSetMix, &SetMix);
    server.on(kMtSetMixHigh, &SetMix);
    server.on(kMtGetMix, &GetMix);
    server.on(kMtGetMixHigh, &GetMix);
    server.on(kMtDevStatInfo, &DevStatInfo);
    server.on(kMtResetDevStatInfo, &ResetDevStatInfo);
}

}  // namespace mcsim

// Temperature and fan detectors of a node: thresholds written and read,
// current values read, and an alarm indication whenever a detector's alarm
// flag changes (a new threshold or a new value).
#include "alarms.h"
#include "families.h"
#include "server.h"

#include <algorithm>

namespace mcsim {

namespace {

constexpr std::size_t kCfgItem = 9;

struct Kind {
    std::vector<Detector> Node::*dets;
    bool fan;  // fans alarm below their threshold, temperatures above
};

constexpr Kind kTemp{&Node::tempDets, false};
constexpr Kind kFan{&Node::fanDets, true};

// Sends the indications of the detectors whose flag changed.
void SendAlarms(Server &server, const Kind &k, uint8_t node, const std::vector<Detector> &changed,
                std::optional<ConnId> only = std::nullopt)
{
    for (const Detector &d : changed) {
        const Indication ind = EncodeDetectorAlarm(node, k.fan, d);
        if (only) {
            server.injectIndication(*only, ind.mt, ind.body);
            continue;
        }
        SendToAll(server, {&ind, 1});
    }
}

// Re-evaluates one detector; true when its flag changed.
bool Update(const Kind &k, Detector &d)
{
    const uint8_t now = DetectorAlarmFlag(d, k.fan);
    const bool changed = now != d.alarm;
    d.alarm = now;
    return changed;
}

void SetCfg(Call &call, const Kind &k)
{
    Reader r(call.request.body());
    const uint8_t node = r.u8();
    const uint8_t count = r.u8();
    struct Item {
        uint8_t no;
        int32_t alarmAt, normalAt;
    };
    std::vector<Item> items;
    for (uint8_t i = 0; i < count && r.ok(); ++i) {
        Item it{};
        it.no = r.u8();
        it.alarmAt = r.i32();
        it.normalAt = r.i32();
        items.push_back(it);
    }
    if (!r.ok() || r.remaining() != 0) {
        call.reply.ret = kRetRefused;
        return;
    }
    std::vector<Detector> changed;
    const bool known = call.network.updateNode(node, [&](Node &n) {
        for (const Item &it : items) {
            Detector &d = FindOrAddDetector(n.*k.dets, it.no);
            d.alarmAt = it.alarmAt;
            d.normalAt = it.normalAt;
            if (Update(k, d))
                changed.push_back(d);
        }
    });
    call.reply.ret = known ? 0 : kRetRefused;
    if (known)
        SendAlarms(call.server, k, node, changed, call.conn);
}

void GetCfg(Call &call, const Kind &k)
{
    Reader r(call.request.body());
    const uint8_t node = r.u8();
    const std::optional<Node> n = r.ok() ? call.network.node(node) : std::nullopt;
    if (!n) {
        call.reply.ret = kRetRefused;
        return;
    }
    const std::vector<Detector> &dets = (*n).*k.dets;
    const std::size_t count = std::min<std::size_t>(dets.size(), 255);
    call.reply.body.u8(static_cast<uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        call.reply.body.u8(dets[i].no).i32(dets[i].alarmAt).i32(dets[i].normalAt);
    static_assert(kCfgItem == 1 + 4 + 4);
}

// Every detector of the node: which ones to report is the MC's choice, and
// this one reports them all whatever number was asked for.
void GetValue(Call &call, const Kind &k)
{
    Reader r(call.request.body());
    const uint8_t node = r.u8();
    (void)r.u8();
    const std::optional<Node> n = r.ok() ? call.network.node(node) : std::nullopt;
    if (!n) {
        call.reply.ret = kRetRefused;
        return;
    }
    const std::vector<Detector> &dets = (*n).*k.dets;
    const std::size_t count = std::min<std::size_t>(dets.size(), 255);
    call.reply.body.u8(static_cast<uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        call.reply.body.u8(dets[i].no).u8(dets[i].alarm).i32(dets[i].value);
}

}  // namespace

bool SetDetectorValue(Server &server, uint8_t node, bool fan, uint8_t no, int32_t value)
{
    bool changed = false;
    const std::optional<Detector> d = server.network().setDetectorValue(node, fan, no, value, &changed);
    if (d && changed)
        SendAlarms(server, fan ? kFan : kTemp, node, {*d});
    return d.has_value();
}

void InstallDetectorsFamily(Server &server)
{
    server.on(kMtSetTempCfg, [](Call &c) { SetCfg(c, kTemp); });
    server.on(kMtSetFanCfg, [](Call &c) { SetCfg(c, kFan); });
    server.on(kMtGetTempCfg, [](Call &c) { GetCfg(c, kTemp); });
    server.on(kMtGetFanCfg, [](Call &c) { GetCfg(c, kFan); });
    server.on(kMtGetTempValue, [](Call &c) { GetValue(c, kTemp); });
    server.on(kMtGetFanValue, [](Call &c) { GetValue(c, kFan); });
}

}  // namespace mcsim

// Trunk groups, the first network port, ping, gateways and CPU usage against
// the stand-in MC: request bytes written from the message tables, set-then-
// get round trips, a ping with its replies and its end, answers clamped to
// what they carry, indications for a bad node or without a big buffer, and
// the asynchronous forms with their tag.
#include "runtime/bigbufpool.h"
#include "runtime/evtmgr.h"
#include "runtime/lifecycle.h"
#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/requestpath.h"
#include "runtime/tls.h"

#include "families.h"
#include "lib_rig.h"
#include "net_model.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

using Bytes = std::vector<uint8_t>;
using rig::Msg;

// Most calls below go to this one board. Its node, number and type open the request body as {0, 1,
// 6}.
constexpr int kNetNode = 0;
constexpr int kNetSip = 1;  // R-slot 1
constexpr int kSipType = BRD_TYPE_SIP;

using rig::Text;

using rig::Be32;

using rig::Cat;

std::string ItemIp(size_t i) { return "192.0.2." + std::to_string(i + 1); }
// The index sits in the low byte under three fixed, different bytes: item 28 has 0x0102031C. A
// wrong byte order and a mixed-up item are therefore both visible.
uint32_t ItemChans(size_t i) { return 0x01020300u + static_cast<uint32_t>(i); }

// A trunk-group table with n items in use (at most the record's room filled).
SIP_TRUNK_GRP Grp(uint8_t n)
{
    SIP_TRUNK_GRP g{};
    // The count is stored as given even when it exceeds the table. Grp(40) has nNum 40 but 29
    // filled items, which is the input needed to test how the library limits it.
    g.nNum = n;
    for (size_t i = 0; i < std::min<size_t>(n, OAM_SIP_TRUNK_ITEM_MAX); ++i) {
        const std::string ip = ItemIp(i), mask = "255.255.255." + std::to_string(i);
        // The copy includes the NUL, and the rest of the field stays zero from the initialisation.
        // The whole-record comparisons in the round trips rely on those zeros.
        std::memcpy(g.items[i].IP, ip.c_str(), ip.size() + 1);
        std::memcpy(g.items[i].Mask, mask.c_str(), mask.size() + 1);
        g.items[i].TotalChans = ItemChans(i);
    }
    return g;
}

// The same items as the wire carries them.
Bytes GrpWire(size_t n)
{
    Bytes b;
    // An item takes 32 + 32 + 4 = 68 bytes on the wire. Nothing limits n here, so callers pass the
    // number of items that should really be sent, 29 at most.
    for (size_t i = 0; i < n; ++i)
        b = Cat({b, Text(ItemIp(i), 32), Text("255.255.255." + std::to_string(i), 32), Be32(ItemChans(i))});
    return b;
}

// One event as taken: type, head, tag and a copy of its payload.
struct Evt {
    int type = 0;
    // The head keeps its payload pointer as a value for comparisons, while the bytes it led to are
    // copied into payload below. For a ping event the field is no pointer at all but tells a start
    // from a stop.
    OAM_EVT_DATA head{};
    int32_t tag = 0;
    Bytes payload;
};

// Bytes of an event's payload, by type.
size_t PayloadSize(int type, const uint8_t *p)
{
    // Sizes depend on the event type because the head carries no length. Types that fall to the
    // default return 0 without p being read, which is essential for ping events, whose field must
    // not be dereferenced.
    switch (type) {
    case EVT_COM_GETTRUNKGRP_CFG: return sizeof(SIP_TRUNK_GRP);
    case EVT_COM_GETNET1_CFG: return sizeof(NET1_CONFIG);
    case EVT_COM_PING_RESULT: return sizeof(NET_PING_RESULT);
    case EVT_COM_PING_STATINFO: return sizeof(NET_PING_STATINFO);
    // The first byte is the number of entries, so a payload with p[0] = 2 is that byte plus two
    // records. This case reads through p, so p must not be null.
    case EVT_COM_GETGATEWAYSTATUS: return 1 + sizeof(GATEWAY_STATUS) * p[0];
    case EVT_COM_GATEWAYSTATUS: return sizeof(GATEWAY_STATUS);
    case EVT_COM_GETCPUUSAGE: return sizeof(BRD_CPU_INFO);
    case EVT_MOB_SQ_IND: return sizeof(MOBILE_MOD_RSSI_BER);
    default: return 0;  // the pointer field is not a payload
    }
}

// Takes events until one of type last: all of them, in order (empty when it never came).
std::vector<Evt> TakeUntil(int last, std::chrono::milliseconds timeout = 5s)
{
    std::vector<Evt> got;
    // One deadline covers the whole wait. A stream of other events cannot extend it, since the
    // time left is worked out anew before each wait.
    const auto end = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now()).count();
        // On a time-out the events gathered so far are dropped, so an empty result means that the
        // awaited type never came.
        if (left <= 0 || OAM_sr_waitevt(static_cast<int>(left)) != 0)
            return {};
        Evt e;
        e.type = OAM_sr_getevttype();
        if (const auto *head = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap())) {
            e.head = *head;
            // The null test comes first because PayloadSize may read the first byte. The event of
            // a refused call has a null payload and ends up with an empty copy.
            if (const auto *p = static_cast<const uint8_t *>(head->payload); p && PayloadSize(e.type, p))
                e.payload.assign(p, p + PayloadSize(e.type, p));
        }
        // The tag is not part of the event head, so it is fetched from the thread's current event.
        // This has to happen before the next wait replaces that event.
        if (const auto *cur = static_cast<const THREAD_EVT *>(OApi_CurEvtGet()))
            e.tag = cur->item.tag;
        got.push_back(std::move(e));
        if (got.back().type == last)
            return got;
    }
}

// Events of other types that arrive first are consumed and lost. Use TakeUntil where the order or
// the number of events matters.
std::optional<Evt> Take(int type)
{
    std::vector<Evt> all = TakeUntil(type);
    if (all.empty())
        return std::nullopt;
    return all.back();
}

// A payload as its packed record. Its multi-byte fields are read as values
// (unary plus) below: a reference to one could be misaligned.
template <class Rec>
Rec As(const Bytes &b)
{
    // A payload shorter than the record leaves the remaining fields zero, and a longer one is cut.
    // Copying also gives the record proper storage of its own instead of a cast into the byte
    // vector.
    Rec r{};
    std::memcpy(&r, b.data(), std::min(sizeof r, b.size()));
    return r;
}

class NetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("net", 1000));
        // The current filter has to be saved before LogEveryModule changes it. TearDown puts these
        // bytes back.
        for (unsigned i = 0; i < OAM_LOG_FILTER_SIZE; ++i)
            saved_.sw[i] = OLog_FilterByte(i);
        rig::LogEveryModule();
        // Just nodes 0 and 1 are set up, each with a working SIP board in R-slot 1. The
        // asynchronous test uses node 6 as one the MC does not know.
        for (uint8_t n : {0, 1}) {
            mcsim::Node node;
            node.number = n;
            node.ip = "10.3.0." + std::to_string(n + 1);
            node.boards[{mcsim::SlotGroup::R, kNetSip}] = {mcsim::kBrdSip, mcsim::kBrdWorking, 0};
            ASSERT_TRUE(lib_.mc.network().putNode(node));
        }
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
        const auto conns = lib_.mc.connections();
        // The tests inject indications through conn_, so exactly one connection is required; with
        // several it would be unclear which one the library's answers use.
        ASSERT_EQ(conns.size(), 1u);
        conn_ = conns[0];
    }
    void TearDown() override
    {
        // Turns off the asynchronous switch that one test sets for OAM_com_getnet1cfg. If it
        // stayed on, later tests that expect this call to fill their record would get an event
        // instead.
        OAM_sr_SetFuncAsyncExt(ASYNC_FUNC_GETNET1CFG, nullptr, 0, 0);
        lib_.Finish();
        OAM_sr_SetLogFilter(&saved_);
    }

    // The last request of type mt, its SN zeroed.
    Bytes LastRequest(uint16_t mt) const
    {
        const auto found = lib_.mc.recorder().find(rig::Received(mt));
        if (found.empty())
            return {};
        Bytes b = found.back().bytes;
        if (b.size() >= 8)
            std::fill(b.begin() + 4, b.begin() + 8, 0);
        return b;
    }

    // Changes a board inside the model directly, past the library, which lets a test create states
    // that a request could not, such as 40 trunk items. The assertion returns from this helper
    // alone; the test goes on after a failure.
    template <class Fn>
    void EditBoard(uint8_t node, uint8_t board, Fn fn)
    {
        ASSERT_TRUE(lib_.mc.network().updateNode(
            node, [&](mcsim::Node &n) { fn(mcsim::NetBoardOf(n.net, node, board)); }));
    }

    // Returns a copy made inside the callback, so the test compares against a fixed state of the
    // board.
    mcsim::NetBoard Board(uint8_t node, uint8_t board) const
    {
        mcsim::NetBoard b;
        lib_.mc.network().updateNode(node, [&](mcsim::Node &n) { b = mcsim::NetBoardOf(n.net, node, board); });
        return b;
    }

    std::string LogNow() { return lib_.LogNow(); }

    mutable rig::LibRig lib_;
    mcsim::ConnId conn_ = 0;
    LOG_FILTER saved_{};
};

TEST_F(NetTest, RequestBytesFollowTheMessageTables)
{
    SIP_TRUNK_GRP two = Grp(2), none = Grp(0), forty = Grp(40), got{};
    NET1_CONFIG cfg{};
    GW_STATUS_INFO gw{};
    BRD_CPU_INFO cpu{};
    const NET_PING_PARM opts{64, 2, 100, 10, 500};
    char dest40[41];
    // The destination is a writable array rather than a literal, so that the check after the loop
    // can tell whether the call shortened the caller's own text.
    std::memset(dest40, 'h', 40);
    dest40[40] = '\0';
    const std::string dest32(32, 'd');

    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        int result;
        Bytes expected;
    };
    // Without options the network number 5 is replaced by 0 and the request carries TTL 128, 4
    // pings, size 32, interval 1000 and time-out 3000. Destinations are cut, not refused: 40
    // characters become 30, while 32 become 31. A stop sends no address and a 0 in place of
    // network 7.
    const Case cases[] = {
        {"set trunk group, 2 items", 0x141C, [&] { return OAM_com_settrunkgrp(kNetNode, kNetSip, kSipType, &two, 0, 0); }, 0,
         Msg(0x141C, {{0, 1, 6}, {2}, GrpWire(2)})},
        {"set trunk group, 0 items: 16 bytes", 0x141C,
         [&] { return OAM_com_settrunkgrp(kNetNode, kNetSip, kSipType, &none, 0, 0); }, 0, Msg(0x141C, {{0, 1, 6}, {0}})},
        {"set trunk group, 40 items: 29 sent", 0x141C,
         [&] { return OAM_com_settrunkgrp(kNetNode, kNetSip, kSipType, &forty, 0, 0); }, 0,
         Msg(0x141C, {{0, 1, 6}, {29}, GrpWire(29)})},
        {"get trunk group", 0x141D, [&] { return OAM_com_gettrunkgrp(kNetNode, kNetSip, kSipType, &got, 0, 0, 1); }, 0,
         Msg(0x141D, {{0, 1, 6}})},
        {"first network port", 0x1422, [&] { return OAM_com_getnet1cfg(1, 2, 0, &cfg, 1); }, 0,
         Msg(0x1422, {{1, 2, 0}})},
        {"ping start with options", 0x1423,
         [&] { return OAM_com_ping(kNetNode, kNetSip, kSipType, 3, "192.0.2.99", &opts, 0, 0); }, 0,
         Msg(0x1423, {{0, 1, 6}, {3, 64}, Text("192.0.2.99", 32), Be32(2), Be32(100), Be32(10), Be32(500)})},
        {"ping start without options: network 0 and the defaults", 0x1423,
         [&] { return OAM_com_ping(kNetNode, kNetSip, kSipType, 5, "192.0.2.98", nullptr, 0, 0); }, 0,
         Msg(0x1423, {{0, 1, 6}, {0, 128}, Text("192.0.2.98", 32), Be32(4), Be32(32), Be32(1000), Be32(3000)})},
        {"ping start, 40-character destination cut to 30", 0x1423,
         [&] { return OAM_com_ping(kNetNode, kNetSip, kSipType, 1, dest40, &opts, 0, 0); }, 0,
         Msg(0x1423, {{0, 1, 6}, {1, 64}, Text(std::string(30, 'h'), 32), Be32(2), Be32(100), Be32(10), Be32(500)})},
        {"ping start, 32-character destination: 31 and the NUL", 0x1423,
         [&] { return OAM_com_ping(kNetNode, kNetSip, kSipType, 1, dest32.c_str(), &opts, 0, 0); }, 0,
         Msg(0x1423, {{0, 1, 6}, {1, 64}, Text(std::string(31, 'd'), 32), Be32(2), Be32(100), Be32(10), Be32(500)})},
        {"ping stop", 0x1424, [&] { return OAM_com_ping(kNetNode, kNetSip, kSipType, 7, "x", nullptr, 1, 0); }, 0,
         Msg(0x1424, {{0, 1, 6}, {0}})},
        {"gateway states", 0x1427, [&] { return OAM_com_getgatewaystatus(kNetNode, kNetSip, kSipType, &gw, 0, 0, 1); }, 0,
         Msg(0x1427, {{0, 1, 6}, {0}})},
        {"CPU usage", 0x1429, [&] { return OAM_com_GetCpuUsagePercent(1, 4, &cpu, 0, 0, 1); }, 0,
         Msg(0x1429, {{1, 4, 0}})},
        {"CPU usage of node 9 goes out unchanged; the MC refuses it", 0x1429,
         [&] { return OAM_com_GetCpuUsagePercent(9, 4, &cpu, 0, 0, 1); }, -1, Msg(0x1429, {{9, 4, 0}})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), k.result) << OAM_sr_lasterr();
        EXPECT_EQ(mcsim::HexText(LastRequest(k.mt)), mcsim::HexText(k.expected));
    }
    // The size adds up from 12 header bytes, 3 for the board, 1 for the count and 29 items of 68
    // bytes: 16 + 1972 = 1988.
    EXPECT_EQ(Msg(0x141C, {{0, 1, 6}, {29}, GrpWire(29)}).size(), 1988u);
    // The caller's record says what was sent; the caller's text is never written.
    EXPECT_EQ(forty.nNum, OAM_SIP_TRUNK_ITEM_MAX);
    EXPECT_EQ(std::string(dest40), std::string(40, 'h'));
    EXPECT_NE(LogNow().find("destip<" + std::string(30, 'h') + "> parm<TTL=64 Count=2 Size=100 Interval=10 "
                            "Timeout=500> mode=0x0, oi=0x0  \r\n"),
              std::string::npos);
}

TEST_F(NetTest, RefusalsSendNothing)
{
    SIP_TRUNK_GRP grp{};
    struct Case {
        const char *what;
        std::function<int()> call;
        int err;
    };
    // Some rows also show the order of the checks: with board type 7 and a null record the board
    // type is reported. Others show a rule: a stop needs a destination although it is not sent,
    // and a null record is refused in mode 0 while the mode 1 row gets as far as the node check.
    const Case cases[] = {
        {"set trunk group, node 8", [&] { return OAM_com_settrunkgrp(8, kNetSip, kSipType, &grp, 0, 0); },
         OAM_ERR_NODENO},
        {"set trunk group, null record", [] { return OAM_com_settrunkgrp(kNetNode, kNetSip, kSipType, nullptr, 0, 0); },
         OAM_ERR_PARAM},
        {"get trunk group, null record", [] { return OAM_com_gettrunkgrp(kNetNode, kNetSip, kSipType, nullptr, 0, 0, 1); },
         OAM_ERR_PARAM},
        {"get trunk group, DSP board 16", [&] { return OAM_com_gettrunkgrp(kNetNode, 16, 1, &grp, 0, 0, 1); },
         OAM_ERR_BRDNO},
        {"first port, null record", [] { return OAM_com_getnet1cfg(kNetNode, kNetSip, kSipType, nullptr, 1); },
         OAM_ERR_PARAM},
        {"first port, board type 7", [] { return OAM_com_getnet1cfg(kNetNode, 0, 7, nullptr, 1); }, OAM_ERR_BRDTYPE},
        {"ping, null destination", [] { return OAM_com_ping(kNetNode, kNetSip, kSipType, 0, nullptr, nullptr, 0, 0); },
         OAM_ERR_PARAM},
        {"ping stop, null destination", [] { return OAM_com_ping(kNetNode, kNetSip, kSipType, 0, nullptr, nullptr, 1, 0); },
         OAM_ERR_PARAM},
        {"ping, node 8", [] { return OAM_com_ping(8, kNetSip, kSipType, 0, "x", nullptr, 0, 0); }, OAM_ERR_NODENO},
        {"gateways, mode 0 and null record",
         [] { return OAM_com_getgatewaystatus(kNetNode, kNetSip, kSipType, nullptr, 0, 0, 1); }, OAM_ERR_PARAM},
        {"gateways, node 8", [] { return OAM_com_getgatewaystatus(8, kNetSip, kSipType, nullptr, 1, 0, 1); },
         OAM_ERR_NODENO},
        {"CPU, mode 0 and null record", [] { return OAM_com_GetCpuUsagePercent(kNetNode, kNetSip, nullptr, 0, 0, 1); },
         OAM_ERR_PARAM},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), k.err);
    }
    // The counts can be compared with 0 because this test makes no call that succeeds.
    for (uint16_t mt : {0x141C, 0x141D, 0x1422, 0x1423, 0x1424, 0x1427, 0x1429})
        EXPECT_EQ(lib_.mc.recorder().count(rig::Received(mt)), 0u) << std::hex << mt;
    const std::string log = LogNow();
    EXPECT_NE(log.find("com_ping >>> invalid destip param. params: n=0, b=1, bt=6, <stop> network_no=0 mode=0x1, "
                       "oi=0x0  \r\n"),
              std::string::npos);
    EXPECT_NE(log.find("com_settrunkgrp >>> invalid param. pTrunkGrp == NULL \r\n"), std::string::npos);
}

TEST_F(NetTest, SetThenGetRoundTrips)
{
    SIP_TRUNK_GRP three = Grp(3);
    ASSERT_EQ(OAM_com_settrunkgrp(kNetNode, kNetSip, kSipType, &three, 0, 0), 0) << OAM_sr_lasterr();
    SIP_TRUNK_GRP got;
    // The fill must be gone completely, since the comparison covers the entire record. Items 3 to
    // 28 were not sent by the MC, so the read has to clear them itself.
    std::memset(&got, 0xA5, sizeof got);
    ASSERT_EQ(OAM_com_gettrunkgrp(kNetNode, kNetSip, kSipType, &got, 0, 0, 1), 0) << OAM_sr_lasterr();
    EXPECT_EQ(std::memcmp(&got, &three, sizeof got), 0) << "items, counts and the zeroed rest";

    // A table of 40 items in the MC: a read keeps 29.
    EditBoard(kNetNode, kNetSip, [](mcsim::NetBoard &b) {
        // The table is enlarged in the model because a set request carries 29 items at most. The
        // read must then stop at index 28, the last one that fits.
        b.trunks.resize(40);
        for (size_t i = 0; i < 40; ++i)
            b.trunks[i] = {ItemIp(i), "255.255.255.0", ItemChans(i)};
    });
    ASSERT_EQ(OAM_com_gettrunkgrp(kNetNode, kNetSip, kSipType, &got, 0, 0, 1), 0);
    EXPECT_EQ(got.nNum, OAM_SIP_TRUNK_ITEM_MAX);
    EXPECT_STREQ(got.items[28].IP, ItemIp(28).c_str());
    EXPECT_EQ(+got.items[28].TotalChans, ItemChans(28));

    // The first network port as the MC holds it; the read's line shows it.
    EditBoard(1, 3, [](mcsim::NetBoard &b) {
        b.ip = "192.0.2.200";
        b.netmask = "255.255.254.0";
        b.rvr = std::string(40, 'r');  // longer than its field: cut to 31 and the NUL
    });
    NET1_CONFIG cfg;
    std::memset(&cfg, 0xA5, sizeof cfg);
    ASSERT_EQ(OAM_com_getnet1cfg(1, 3, 0, &cfg, 1), 0) << OAM_sr_lasterr();
    EXPECT_STREQ(cfg.ip, "192.0.2.200");
    EXPECT_STREQ(cfg.netmask, "255.255.254.0");
    // Building the string needs a NUL within the field, so this checks the terminator at position
    // 31 along with the cut from 40 characters.
    EXPECT_EQ(std::string(cfg.rvr), std::string(31, 'r'));
    EXPECT_NE(LogNow().find("com_getnet1cfg >>> Ok. n=1, b=3, bt=0, Ret[ip='192.0.2.200', netmask='255.255.254.0', "
                            "rvr='" + std::string(31, 'r') + "'] \r\n"),
              std::string::npos);
}

TEST_F(NetTest, PingBringsItsRepliesThenItsEnd)
{
    const NET_PING_PARM opts{64, 3, 56, 10, 500};
    // The tag has its top bit set and so comes back as a negative int32_t, which is why the check
    // below casts the constant. It proves that all 32 bits survive.
    ASSERT_EQ(OAM_com_ping(kNetNode, kNetSip, kSipType, 2, "192.0.2.7", &opts, OAM_MODE_ASYNC, 0xC0FFEE01), 0);
    const std::vector<Evt> evts = TakeUntil(EVT_COM_PING_STATINFO);
    // Five events in a fixed order: the answer to the start, one reply for each of the 3 pings,
    // and the statistics.
    ASSERT_EQ(evts.size(), 5u);
    EXPECT_EQ(evts[0].type, EVT_COM_PING);
    EXPECT_EQ(evts[0].tag, static_cast<int32_t>(0xC0FFEE01));
    EXPECT_EQ(evts[0].head.result, 0);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(evts[0].head.payload), 0u) << "a start";

    // Trip times vary, so the smallest and largest are collected from the replies and compared
    // with Min and Max of the final statistics.
    int32_t minTrip = INT32_MAX, maxTrip = 0;
    for (size_t i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(evts[i].type, EVT_COM_PING_RESULT);
        // The tag belongs to the answer of the call. Replies arrive as indications from the MC and
        // carry 0, so a program has to match them by board and destination.
        EXPECT_EQ(evts[i].tag, 0);
        EXPECT_EQ(evts[i].head.nodeNo, kNetNode);
        EXPECT_EQ(evts[i].head.brdNo, kNetSip);
        EXPECT_EQ(evts[i].head.brdType, kSipType);
        ASSERT_EQ(evts[i].payload.size(), sizeof(NET_PING_RESULT));
        const auto res = As<NET_PING_RESULT>(evts[i].payload);
        EXPECT_STREQ(res.DestIP, "192.0.2.7");
        EXPECT_EQ(+res.Size, 56);
        EXPECT_EQ(res.TTL, 64);
        minTrip = std::min(minTrip, +res.TripTime);
        maxTrip = std::max(maxTrip, +res.TripTime);
    }
    ASSERT_EQ(evts[4].payload.size(), sizeof(NET_PING_STATINFO));
    const auto st = As<NET_PING_STATINFO>(evts[4].payload);
    EXPECT_STREQ(st.DestIP, "192.0.2.7");
    EXPECT_EQ(+st.Sent, 3);
    EXPECT_EQ(+st.Received, 3);
    EXPECT_EQ(+st.Lost, 0);
    EXPECT_EQ(+st.Min, minTrip);
    EXPECT_EQ(+st.Max, maxTrip);
    // Every indication was answered with verdict 0.
    EXPECT_TRUE(rig::WaitUntil(
        [&] {
            // The library's answer to an indication has the same type with the top bit set: 0x1425
            // becomes 0x9425. The answers may reach the recorder after the events were taken,
            // hence the wait.
            return lib_.mc.recorder().count(rig::Received(0x9425)) == 3 &&
                   lib_.mc.recorder().count(rig::Received(0x9426)) == 1;
        },
        2s));
    for (const auto &r : lib_.mc.recorder().find(rig::Received(0x9425)))
        EXPECT_EQ(mcsim::Frame::decode(r.bytes).ret(), 0);

    // A synchronous stop, answered by its own answer type.
    ASSERT_EQ(OAM_com_ping(kNetNode, kNetSip, kSipType, 0, "192.0.2.7", nullptr, OAM_PING_STOP, 0), 0);
    EXPECT_EQ(Board(kNetNode, kNetSip).pingStops, 1u);
    ASSERT_EQ(OAM_com_ping(kNetNode, kNetSip, kSipType, 0, "x", nullptr, OAM_MODE_ASYNC | OAM_PING_STOP, 77), 0);
    const auto stop = Take(EVT_COM_PING);
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->tag, 77);
    uint8_t first = 0;
    // For a ping event the payload field holds a flag instead of an address. Its first byte is
    // read with memcpy, without treating the field as a pointer.
    std::memcpy(&first, &stop->head.payload, 1);
    EXPECT_EQ(first, 1) << "a stop";
    EXPECT_NE(LogNow().find("[COM][Resp] com_ping >>> n=0, b=1, bt=6, <stop> oi=0x4d, async=1 \r\n"),
              std::string::npos);
}

TEST_F(NetTest, GatewayAnswerIsClampedToTheEntriesItCarries)
{
    // Num as the answer states it, and the entries it really carries.
    const auto body = [](uint8_t num, size_t carried) {
        // The stated number and the entries really present are separate arguments, so an answer
        // can claim 200 entries and carry 3.
        Bytes b{num};
        for (size_t i = 0; i < carried; ++i)
            b = Cat({b, Text("198.51.100." + std::to_string(i), 32), {static_cast<uint8_t>(i % 3)}});
        return b;
    };
    struct Case {
        const char *what;
        Bytes body;
        uint8_t expected;
    };
    // The result follows the entries carried when the answer states more: 200 stated with 3
    // present gives 3, and 255 with 181 gives 181.
    const Case cases[] = {
        {"as many as stated", body(2, 2), 2},
        {"fewer than stated", body(200, 3), 3},
        {"a full message", body(255, 181), 181},
        {"none", body(0, 0), 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EditBoard(kNetNode, kNetSip, [&](mcsim::NetBoard &b) { b.gwBody = k.body; });
        auto info = std::make_unique<GW_STATUS_INFO>();
        std::memset(info.get(), 0xA5, sizeof *info);
        ASSERT_EQ(OAM_com_getgatewaystatus(kNetNode, kNetSip, kSipType, info.get(), 0, 0, 1), 0) << OAM_sr_lasterr();
        EXPECT_EQ(info->Num, k.expected);
        // With 0 entries the index k.expected - 1 would be -1, so the check of the last entry is
        // skipped.
        if (k.expected > 0) {
            EXPECT_EQ(std::string(info->StatusInfos[k.expected - 1].Ip), "198.51.100." + std::to_string(k.expected - 1));
        }
        const auto *rest = reinterpret_cast<const uint8_t *>(&info->StatusInfos[k.expected]);
        // What remains is the record less the count byte and the entries used. Every byte of it
        // must still be 0xA5, so unlike the trunk-group read this call does not clear the unused
        // part.
        const size_t restLen = sizeof(GW_STATUS_INFO) - 1 - sizeof(GATEWAY_STATUS) * k.expected;
        EXPECT_EQ(std::count(rest, rest + restLen, 0xA5), static_cast<long>(restLen)) << "written past Num";

        // The same answer is read again as an event, without a record from the caller. The
        // payload's first byte must be the clamped number, not the one the MC stated, because
        // readers compute the payload's length from it.
        ASSERT_EQ(OAM_com_getgatewaystatus(kNetNode, kNetSip, kSipType, nullptr, OAM_MODE_ASYNC, 9, 1), 0);
        const auto evt = Take(EVT_COM_GETGATEWAYSTATUS);
        ASSERT_TRUE(evt.has_value());
        ASSERT_FALSE(evt->payload.empty());
        EXPECT_EQ(evt->payload[0], k.expected);
        EXPECT_EQ(evt->tag, 9);
    }

    // Mode 1 with no record: the call waits for the answer and copies nothing.
    ASSERT_EQ(OAM_com_getgatewaystatus(kNetNode, kNetSip, kSipType, nullptr, 1, 0, 1), 0);
    EXPECT_NE(LogNow().find("com_getgatewaystatus >>> params: n=0, b=1, bt=6, pGwStatusInfo=(nil), mode=0x1, oi=0x0  "
                            "pGwStatusInfo<pGwStatusInfo<NULL> > \r\n"),
              std::string::npos);
}

TEST_F(NetTest, AsynchronousCallsAnswerByEventWithTheirTag)
{
    SIP_TRUNK_GRP two = Grp(2), got{};
    ASSERT_EQ(OAM_com_settrunkgrp(kNetNode, kNetSip, kSipType, &two, 0, 0), 0);
    // OAM_com_getnet1cfg has no mode or tag argument. This switch makes it asynchronous and
    // supplies the tag 0x5103 that its events must carry.
    ASSERT_EQ(OAM_sr_SetFuncAsyncExt(ASYNC_FUNC_GETNET1CFG, nullptr, OAM_MODE_ASYNC, 0x5103), 0);
    struct Case {
        const char *what;
        std::function<int()> call;
        int evt;
        uint32_t oi;
        OAM_EVT_DATA head;
        size_t payload;
        uint16_t refusedMt = 0;  // the MC refuses this request once with -298
    };
    // A refusal's event carries the MC's own result, not the API code it maps to (-557).
    constexpr int16_t kRefused = -298;
    const NET_PING_PARM opts{64, 1, 56, 10, 500};
    // The call itself returns 0 even in the refused rows, since the refusal arrives later, in the
    // event. An expected head lists board type, node, board, index and result. The last row needs
    // no script: node 6 does not exist in the model, so the MC refuses it by itself.
    const Case cases[] = {
        {"set trunk group refused", [&] { return OAM_com_settrunkgrp(kNetNode, kNetSip, kSipType, &two, OAM_MODE_ASYNC, 1); },
         EVT_COM_SETTRUNKGRP_CFG, 1, {6, 0, 1, 255, kRefused, nullptr}, 0, 0x141C},
        {"get trunk group refused", [&] { return OAM_com_gettrunkgrp(kNetNode, kNetSip, kSipType, &got, OAM_MODE_ASYNC, 2, 0); },
         EVT_COM_GETTRUNKGRP_CFG, 2, {6, 0, 1, 255, kRefused, nullptr}, 0, 0x141D},
        {"first port refused", [] { return OAM_com_getnet1cfg(1, 5, 0, nullptr, 1); }, EVT_COM_GETNET1_CFG, 0x5103,
         {0, 1, 5, 255, kRefused, nullptr}, 0, 0x1422},
        {"ping refused", [&] { return OAM_com_ping(kNetNode, kNetSip, kSipType, 2, "192.0.2.7", &opts, OAM_MODE_ASYNC, 4); },
         EVT_COM_PING, 4, {6, 0, 1, 255, kRefused, nullptr}, 0, 0x1423},
        {"gateways refused", [] { return OAM_com_getgatewaystatus(kNetNode, kNetSip, kSipType, nullptr, OAM_MODE_ASYNC, 5, 1); },
         EVT_COM_GETGATEWAYSTATUS, 5, {6, 0, 1, 255, kRefused, nullptr}, 0, 0x1427},
        {"CPU usage refused", [] { return OAM_com_GetCpuUsagePercent(1, 2, nullptr, OAM_MODE_ASYNC, 6, 1); },
         EVT_COM_GETCPUUSAGE, 6, {0, 1, 2, 255, kRefused, nullptr}, 0, 0x1429},
        {"set trunk group", [&] { return OAM_com_settrunkgrp(kNetNode, kNetSip, kSipType, &two, OAM_MODE_ASYNC, 0x4099); },
         EVT_COM_SETTRUNKGRP_CFG, 0x4099, {6, 0, 1, 255, 0, nullptr}, 0},
        {"get trunk group", [&] { return OAM_com_gettrunkgrp(kNetNode, kNetSip, kSipType, &got, OAM_MODE_ASYNC, 0x4100, 0); },
         EVT_COM_GETTRUNKGRP_CFG, 0x4100, {6, 0, 1, 255, 0, nullptr}, sizeof(SIP_TRUNK_GRP)},
        {"first port by its switch", [] { return OAM_com_getnet1cfg(1, 5, 0, nullptr, 1); }, EVT_COM_GETNET1_CFG,
         0x5103, {0, 1, 5, 255, 0, nullptr}, sizeof(NET1_CONFIG)},
        {"CPU usage", [] { return OAM_com_GetCpuUsagePercent(1, 2, nullptr, OAM_MODE_ASYNC, 0x4110, 1); },
         EVT_COM_GETCPUUSAGE, 0x4110, {0, 1, 2, 255, 0, nullptr}, sizeof(BRD_CPU_INFO)},
        {"CPU usage refused by the MC", [] { return OAM_com_GetCpuUsagePercent(6, 2, nullptr, OAM_MODE_ASYNC, 7, 1); },
         EVT_COM_GETCPUUSAGE, 7, {0, 6, 2, 255, mcsim::kNetRetNoNode, nullptr}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The script is queued just before the call and holds for one answer. The later row with
        // the same message type therefore gets the MC's normal answer.
        if (k.refusedMt) {
            mcsim::Script s;
            s.mt = k.refusedMt;
            s.ret = kRefused;
            s.times = 1;
            lib_.mc.script(s);
        }
        ASSERT_EQ(k.call(), 0) << OAM_sr_lasterr();
        const auto evt = Take(k.evt);
        ASSERT_TRUE(evt.has_value());
        EXPECT_EQ(evt->tag, static_cast<int32_t>(k.oi));
        EXPECT_EQ(evt->head.brdType, k.head.brdType);
        EXPECT_EQ(evt->head.nodeNo, k.head.nodeNo);
        EXPECT_EQ(evt->head.brdNo, k.head.brdNo);
        EXPECT_EQ(evt->head.index, 255);
        EXPECT_EQ(evt->head.result, k.head.result);
        EXPECT_EQ(evt->payload.size(), k.payload);
    }

    // What the payloads hold.
    ASSERT_EQ(OAM_com_gettrunkgrp(kNetNode, kNetSip, kSipType, &got, OAM_MODE_ASYNC, 1, 0), 0);
    const auto grp = Take(EVT_COM_GETTRUNKGRP_CFG);
    ASSERT_TRUE(grp.has_value());
    const auto g = As<SIP_TRUNK_GRP>(grp->payload);
    EXPECT_EQ(std::memcmp(&g, &two, sizeof g), 0);
    EXPECT_EQ(got.nNum, 0) << "the caller's record is zeroed and left alone";

    ASSERT_EQ(OAM_com_GetCpuUsagePercent(1, 2, nullptr, OAM_MODE_ASYNC, 1, 1), 0);
    const auto cpuEvt = Take(EVT_COM_GETCPUUSAGE);
    ASSERT_TRUE(cpuEvt.has_value());
    const auto cpu = As<BRD_CPU_INFO>(cpuEvt->payload);
    // The figures are compared with the model's own values. The current usage is checked against
    // the reported bounds instead, which holds whatever value the MC gives at that moment.
    const mcsim::NetBoard b = Board(1, 2);
    EXPECT_EQ(cpu.CoreNum, b.cores);
    EXPECT_EQ(+cpu.MinUsagePercent, b.cpuMin);
    EXPECT_EQ(+cpu.MaxUsagePercent, b.cpuMax);
    EXPECT_GE(+cpu.CurrUsagePercent, +cpu.MinUsagePercent);
    EXPECT_LE(+cpu.CurrUsagePercent, +cpu.MaxUsagePercent);

    // The synchronous form reads the same figures in host order.
    BRD_CPU_INFO sync{};
    ASSERT_EQ(OAM_com_GetCpuUsagePercent(1, 2, &sync, 0, 0, 1), 0);
    EXPECT_EQ(sync.CoreNum, b.cores);
    // A figure left in network byte order would have its low byte moved to the top and fall far
    // outside 5 to 95.
    EXPECT_GE(+sync.CurrUsagePercent, 5);
    EXPECT_LE(+sync.CurrUsagePercent, 95);
}

TEST_F(NetTest, IndicationsBecomeEvents)
{
    // Builds a ping reply whose node is free to choose: board 1, type 6, the destination, size 64,
    // trip time 3 and TTL 128. The log line checked at the end of the test shows these numbers
    // again.
    const auto result = [](uint8_t node) {
        return Cat({{node, 1, 6}, Text("192.0.2.9", 32), Be32(64), Be32(3), {128}});
    };
    struct Case {
        const char *what;
        uint16_t mt;
        Bytes body;
        int16_t verdict;
        int evt;
        int32_t evtResult;
        size_t payload;
    };
    // A reply for node 9 is refused towards the MC and still makes an event. That event names node
    // 9, has the same error as its result and carries no payload.
    const Case cases[] = {
        {"ping reply", 0x1425, result(2), 0, EVT_COM_PING_RESULT, 0, sizeof(NET_PING_RESULT)},
        {"ping reply, node 9", 0x1425, result(9), OAM_ERR_NODENO, EVT_COM_PING_RESULT, OAM_ERR_NODENO, 0},
        {"gateway state", 0x1428, Cat({{1, 1, 6}, Text("198.51.100.4", 32), {2}}), 0, EVT_COM_GATEWAYSTATUS, 0,
         sizeof(GATEWAY_STATUS)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const auto sn = lib_.mc.injectIndication(conn_, k.mt, k.body);
        ASSERT_TRUE(sn.has_value());
        // The verdict is looked up by the SN of the injected message, so an answer to another
        // indication of the same type is not mistaken for it.
        EXPECT_EQ(lib_.mc.waitGeneralResp(conn_, k.mt, *sn, 3s), k.verdict);
        const auto evt = Take(k.evt);
        ASSERT_TRUE(evt.has_value());
        EXPECT_EQ(evt->head.nodeNo, k.body[0]);
        EXPECT_EQ(evt->head.result, k.evtResult);
        EXPECT_EQ(evt->payload.size(), k.payload);
        if (k.payload == 0) {
            EXPECT_EQ(evt->head.payload, nullptr);
        }
    }

    // Mobile signal quality, sent by the MC on request.
    ASSERT_EQ(mcsim::SendMobileSignal(lib_.mc, 3, 0x0102, 4, -71, 2).size(), 1u);
    const auto sq = Take(EVT_MOB_SQ_IND);
    ASSERT_TRUE(sq.has_value());
    // The signal belongs to a mobile module and not to a board, so board type and number are both
    // 255 and the module number has to be read from the payload.
    EXPECT_EQ(sq->head.brdType, 255);
    EXPECT_EQ(sq->head.nodeNo, 3);
    EXPECT_EQ(sq->head.brdNo, 255);
    const auto m = As<MOBILE_MOD_RSSI_BER>(sq->payload);
    EXPECT_EQ(+m.MobileModNo, 0x0102);
    EXPECT_EQ(m.MobileChanNo, 4);
    EXPECT_EQ(m.RSSI, -71);
    EXPECT_EQ(m.BER, 2);

    // Every big buffer in use: the gateway state comes without payload, result 0xFFF9.
    BigBufPool &pool = OApi_BigBufPool();
    std::vector<int> taken;
    // Takes buffers until the pool returns a negative number, keeping each number so that it can
    // be given back.
    for (int no; (no = pool.GetIdleBuf()) >= 0;)
        taken.push_back(no);
    ASSERT_TRUE(mcsim::SetGatewayState(lib_.mc, 1, 1, 6, 0, "198.51.100.9", 1));
    const auto gw = Take(EVT_COM_GATEWAYSTATUS);
    // The buffers go back before the assertion on gw, because a failed ASSERT leaves the test at
    // once and would keep the pool empty for whatever runs next.
    for (int no : taken)
        pool.FreeBuf(no);
    ASSERT_TRUE(gw.has_value());
    // The result is the unsigned value 0xFFF9 = 65529, not sign-extended to -7. Code that tests
    // for a negative result would miss it.
    EXPECT_EQ(gw->head.result, 65529);
    EXPECT_EQ(gw->head.payload, nullptr);

    // A short indication is refused and makes no event: the next one is the whole one.
    const auto shortSn = lib_.mc.injectIndication(conn_, 0x1428, Cat({{1, 1, 6}, Text("x", 20)}));
    ASSERT_TRUE(shortSn.has_value());
    // The body has 3 + 20 = 23 bytes where a gateway state needs 3 + 32 + 1 = 36.
    EXPECT_EQ(lib_.mc.waitGeneralResp(conn_, 0x1428, *shortSn, 3s), -1);
    ASSERT_TRUE(mcsim::SetGatewayState(lib_.mc, 1, 1, 6, 1, "198.51.100.10", 0));
    const auto next = Take(EVT_COM_GATEWAYSTATUS);
    ASSERT_TRUE(next.has_value());
    EXPECT_STREQ(As<GATEWAY_STATUS>(next->payload).Ip, "198.51.100.10");
    EXPECT_NE(LogNow().find("[Recv] NetPingResultInd >>> PingResult< Board<n=9 b=1 t=6> Result<DestIP=192.0.2.9 "
                            "Size=64 TripTime=3 TTL=128> >, ERROR: pNetPingResult->ucNodeNo(9)>8! \r\n"),
              std::string::npos);
}

}  // namespace

// Temperature and fan detectors against the stand-in MC: request bytes,
// thresholds set and read back, answers larger than the caller's array,
// alarms that become events, and refusals.
#include "runtime/requestpath.h"

#include "families.h"
#include "lib_rig.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

using Bytes = std::vector<uint8_t>;

using rig::Be32;

using rig::Msg;

class DetectorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper returns from that helper alone, so the wrapper is needed
        // to end SetUp as well.
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("detectors", 1000));
        for (uint8_t n : {0, 2}) {
            mcsim::Node node;
            node.number = n;
            node.ip = "10.2.0." + std::to_string(n + 1);
            ASSERT_TRUE(lib_.mc.network().putNode(node));
        }
        // The nodes are entered before the MC starts and the library is initialised last, so the
        // model is complete when the link comes up.
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }
    // GoogleTest also runs this after a fatal failure in SetUp, so Finish may meet a rig that was
    // only partly brought up.
    void TearDown() override { lib_.Finish(); }

    size_t Requests(uint16_t mt) const { return lib_.mc.recorder().count(rig::Received(mt)); }

    // Returns the newest recorded request of the type, or an empty vector if there is none, which
    // then fails a comparison instead of reading past the end.
    Bytes LastRequest(uint16_t mt) const
    {
        const auto found = lib_.mc.recorder().find(rig::Received(mt));
        if (found.empty())
            return {};
        Bytes b = found.back().bytes;
        // Bytes 4 to 7 hold the sequence number, which differs from call to call; zeroing them
        // makes the message comparable with a fixed expectation. The size check guards messages
        // too short to have that field.
        if (b.size() >= 8)
            std::fill(b.begin() + 4, b.begin() + 8, 0);
        return b;
    }

    // Detectors 0..count-1 of node with current values 40 + i.
    void PutValues(uint8_t node, bool fan, int count)
    {
        // Asserting in a void helper leaves just the helper, hence the ASSERT_NO_FATAL_FAILURE
        // around its calls in the tests.
        ASSERT_TRUE(lib_.mc.network().updateNode(node, [&](mcsim::Node &n) {
            auto &dets = fan ? n.fanDets : n.tempDets;
            dets.clear();
            // The first threshold is put out of reach: 1000 for temperatures, which alarm when
            // high, and -1000 for fans, which alarm when low. Values such as 40 or 45 therefore
            // raise nothing.
            for (int i = 0; i < count; ++i)
                dets.push_back(mcsim::Detector{static_cast<uint8_t>(i), fan ? -1000 : 1000, 0, 0, 40 + i});
        }));
    }

    rig::LibRig lib_;
};

TEST_F(DetectorsTest, RequestBytesFollowTheMessageTables)
{
    // The values exercise the encoding: -5 must go out as FF FF FF FB, and 0x01020304 reveals a
    // wrong byte order.
    const TEMPDET_ALARM_CFG temp[2] = {{1, 85, 60}, {2, -5, 0x01020304}};
    const FUNDET_ALARM_CFG fan[1] = {{3, 1200, 2000}};
    TEMPDET_ALARM_CFG tcfg[4];
    TEMPDET_VALUE tval[4];
    FUNDET_VALUE fval[4];
    uint8_t num = 0;
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        Bytes expected;
    };
    const Case cases[] = {
        {"set temp", 0x1540, [&] { return OAM_mb_settempalarmcfg(2, 2, temp); },
         Msg(0x1540, {{2, 2}, {1}, Be32(85), Be32(60), {2}, Be32(-5), Be32(0x01020304)})},
        {"set fan", 0x1544, [&] { return OAM_mb_setfunalarmcfg(0, 1, fan); },
         Msg(0x1544, {{0, 1}, {3}, Be32(1200), Be32(2000)})},
        {"set fan, none", 0x1544, [&] { return OAM_mb_setfunalarmcfg(2, 0, fan); }, Msg(0x1544, {{2, 0}})},
        {"get temp cfg", 0x1541, [&] { return OAM_mb_gettempalarmcfg(2, 4, tcfg, &num, 1); }, Msg(0x1541, {{2}})},
        {"get temp value", 0x1542, [&] { return OAM_mb_getcurrtempdetvalue(2, 255, 4, tval, &num, 1); },
         Msg(0x1542, {{2, 255}})},
        {"get fan value", 0x1546, [&] { return OAM_mb_getcurrfundetvalue(0, 7, 4, fval, &num, 1); },
         Msg(0x1546, {{0, 7}})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), 0) << OAM_sr_lasterr();
        EXPECT_EQ(mcsim::HexText(LastRequest(k.mt)), mcsim::HexText(k.expected));
    }
    // The latest 0x1544 request is the one with no records: a 12-byte head, the node and a zero
    // count make 14 bytes.
    EXPECT_EQ(LastRequest(0x1544).size(), 14u);
}

TEST_F(DetectorsTest, SetThenGetRoundTrips)
{
    // Detector numbers with a gap, 0, 1 and 5, show that records come back as they were set,
    // without the missing numbers filled in.
    const TEMPDET_ALARM_CFG temp[3] = {{0, 70, 50}, {1, 90, 65}, {5, -20, -30}};
    ASSERT_EQ(OAM_mb_settempalarmcfg(2, 3, temp), 0);
    TEMPDET_ALARM_CFG tback[8]{};
    uint8_t num = 0;
    ASSERT_EQ(OAM_mb_gettempalarmcfg(2, 8, tback, &num, 1), 0);
    ASSERT_EQ(num, 3);
    // Compares the three records that were set; the remaining five places of tback are outside the
    // comparison.
    EXPECT_EQ(std::memcmp(tback, temp, sizeof temp), 0);

    const FUNDET_ALARM_CFG fan[2] = {{0, 900, 1500}, {1, 1000, 1800}};
    ASSERT_EQ(OAM_mb_setfunalarmcfg(2, 2, fan), 0);
    FUNDET_ALARM_CFG fback[8]{};
    ASSERT_EQ(OAM_mb_getfunalarmcfg(2, 8, fback, &num, 1), 0);
    ASSERT_EQ(num, 2);
    EXPECT_EQ(std::memcmp(fback, fan, sizeof fan), 0);

    // Temperature and fan thresholds are kept apart.
    ASSERT_EQ(OAM_mb_gettempalarmcfg(2, 8, tback, &num, 1), 0);
    // Still 3 after two fan records were stored for the same node, so the fan call did not replace
    // the temperature list.
    EXPECT_EQ(num, 3);
}

TEST_F(DetectorsTest, AnswersLargerThanTheArrayAreCutToItsRoom)
{
    ASSERT_NO_FATAL_FAILURE(PutValues(0, false, 6));
    ASSERT_NO_FATAL_FAILURE(PutValues(0, true, 2));
    // expectNum is the count reported to the caller and expectWritten the records placed. With six
    // detectors and room for four they part: 6 reported, 4 written.
    struct Case {
        bool fan;
        uint8_t expectNum;
        size_t expectWritten;
    };
    for (const Case k : {Case{false, 6, 4}, Case{true, 2, 2}}) {
        SCOPED_TRACE(k.fan ? "fan" : "temp");
        // Room for six 6-byte records although the calls are told four, so an overrun lands inside
        // the buffer where it can be seen. For temperatures bytes 24 to 35 must stay 0xEE, for
        // fans bytes 12 to 35.
        uint8_t buf[6 * 6];
        std::memset(buf, 0xEE, sizeof buf);
        uint8_t num = 0;
        const int r = k.fan ? OAM_mb_getcurrfundetvalue(0, 0, 4, reinterpret_cast<FUNDET_VALUE *>(buf), &num, 1)
                            : OAM_mb_getcurrtempdetvalue(0, 0, 4, reinterpret_cast<TEMPDET_VALUE *>(buf), &num, 1);
        ASSERT_EQ(r, 0);
        EXPECT_EQ(num, k.expectNum);
        for (size_t i = 0; i < k.expectWritten; ++i) {
            TEMPDET_VALUE v;
            std::memcpy(&v, buf + 6 * i, sizeof v);
            EXPECT_EQ(v.TempDetNo, i);
            // The braces make a copy of the field. In a 6-byte record the 32-bit value is not
            // aligned, and EXPECT_EQ would otherwise bind a reference to it.
            EXPECT_EQ(int32_t{v.CurrTemp}, static_cast<int32_t>(40 + i));
        }
        for (size_t i = 6 * k.expectWritten; i < sizeof buf; ++i)
            ASSERT_EQ(buf[i], 0xEE) << "byte " << i << " beyond the records placed";
    }

    // An answer that claims more records than it carries places only those there.
    mcsim::Script s;
    s.mt = mcsim::kMtGetTempCfg;
    s.times = 1;
    // Nine bytes follow the count: detector 9, then 1 and 2 as big-endian 32-bit values. Here the
    // reported number falls to the one record present, unlike the cut case above, where it stays
    // at the full count.
    s.body = Bytes{5, 9, 0, 0, 0, 1, 0, 0, 0, 2};  // count 5, one record
    lib_.mc.script(s);
    TEMPDET_ALARM_CFG cfg[5];
    std::memset(cfg, 0xEE, sizeof cfg);
    uint8_t num = 0;
    ASSERT_EQ(OAM_mb_gettempalarmcfg(0, 5, cfg, &num, 1), 0);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(cfg[0].TempDetNo, 9);
    EXPECT_EQ(int32_t{cfg[0].OverHeat}, 1);
    EXPECT_EQ(int32_t{cfg[0].NormalTemp}, 2);
    // The second place still holds the fill pattern, so nothing was made up for the four records
    // that never came.
    EXPECT_EQ(cfg[1].TempDetNo, 0xEE);
}

TEST_F(DetectorsTest, AlarmsBecomeEvents)
{
    // Detectors in their normal range, and thresholds that keep them there.
    ASSERT_NO_FATAL_FAILURE(PutValues(2, false, 4));
    ASSERT_NO_FATAL_FAILURE(PutValues(2, true, 2));
    // Detector 3 stands at 43, below 80, and fan 1 at 41, between 10 and 1500, so setting the
    // thresholds raises no alarm by itself.
    const TEMPDET_ALARM_CFG temp[1] = {{3, 80, 60}};
    ASSERT_EQ(OAM_mb_settempalarmcfg(2, 1, temp), 0);
    const FUNDET_ALARM_CFG fan[1] = {{1, 10, 1500}};
    ASSERT_EQ(OAM_mb_setfunalarmcfg(2, 1, fan), 0);
    // Empties the queue of events left from starting up, so that those waited for below come from
    // this test.
    while (OAM_sr_waitevt(0) == 0) {
    }
    struct Case {
        bool fan;
        uint8_t no;
        int32_t value;
        int evt;
    };
    for (const Case k : {Case{false, 3, 95, EVT_TEMPDET_ALARM}, Case{true, 1, 5, EVT_FUNDET_ALARM}}) {
        SCOPED_TRACE(k.evt);
        // Crosses the threshold in the direction that matters: 95 is above 80 for the temperature,
        // 5 is below 10 for the fan.
        ASSERT_TRUE(mcsim::SetDetectorValue(lib_.mc, 2, k.fan, k.no, k.value));
        ASSERT_EQ(rig::WaitEvent(k.evt), 1);
        const auto *head = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->brdType, 0);
        EXPECT_EQ(head->nodeNo, 2);
        EXPECT_EQ(head->brdNo, 255);
        EXPECT_EQ(head->index, 255);
        EXPECT_EQ(head->result, 0);
        // Checked before the copy below reads through it.
        ASSERT_NE(head->payload, nullptr);
        TEMPDET_VALUE v;  // the fan value has the same layout
        std::memcpy(&v, head->payload, sizeof v);
        EXPECT_EQ(v.TempDetNo, k.no);
        EXPECT_EQ(v.OverHeatAlarm, 1);
        EXPECT_EQ(int32_t{v.CurrTemp}, k.value);
    }
}

TEST_F(DetectorsTest, AlarmForAnUnknownNodeIsRefused)
{
    const auto conns = lib_.mc.connections();
    // The indications are sent on conns[0], so there must be exactly one connection to choose
    // from.
    ASSERT_EQ(conns.size(), 1u);
    while (OAM_sr_waitevt(0) == 0) {
    }
    struct Case {
        uint16_t mt;
        Bytes body;
        int16_t verdict;
    };
    // Nodes 8 and 9 are out of range, and the third body has five bytes instead of seven. The last
    // is complete: node 0, detector 4, alarm 1 and the value 00 00 01 00, which is 256.
    const Case cases[] = {
        {mcsim::kMtTempAlarmInd, {8, 1, 1, 0, 0, 0, 90}, -1},
        {mcsim::kMtFanAlarmInd, {9, 1, 1, 0, 0, 0, 90}, -1},
        {mcsim::kMtTempAlarmInd, {1, 1, 1, 0, 0}, -1},  // short
        {mcsim::kMtFanAlarmInd, {0, 4, 1, 0, 0, 1, 0}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.body.size());
        const auto sn = lib_.mc.injectIndication(conns[0], k.mt, k.body);
        ASSERT_TRUE(sn);
        // Waits for the general response bearing this indication's own number, so a verdict cannot
        // be taken from another case.
        EXPECT_EQ(lib_.mc.waitGeneralResp(conns[0], k.mt, *sn, 3s), k.verdict);
    }
    // Only the last one made an event.
    ASSERT_EQ(rig::WaitEvent(EVT_FUNDET_ALARM), 1);
    EXPECT_EQ(static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap())->nodeNo, 0);
    // Gives a second event 50 ms to appear; one arriving would mean a refused indication had been
    // queued too.
    EXPECT_NE(OAM_sr_waitevt(50), 0);
}

TEST_F(DetectorsTest, RefusalsSendNothing)
{
    // Holds 64 records, so the call with 64 is refused for its count while the array behind it is
    // really that long.
    TEMPDET_ALARM_CFG cfg[64]{};
    TEMPDET_VALUE val[4];
    uint8_t num = 0;
    struct Case {
        const char *what;
        std::function<int()> call;
    };
    const Case cases[] = {
        {"set node 8", [&] { return OAM_mb_settempalarmcfg(8, 1, cfg); }},
        {"set arraysize 64", [&] { return OAM_mb_settempalarmcfg(0, 64, cfg); }},
        {"set null array", [&] { return OAM_mb_setfunalarmcfg(0, 1, nullptr); }},
        {"get cfg node 8", [&] { return OAM_mb_gettempalarmcfg(8, 4, cfg, &num, 1); }},
        {"get cfg null array", [&] { return OAM_mb_getfunalarmcfg(0, 4, nullptr, &num, 1); }},
        {"get cfg null count", [&] { return OAM_mb_gettempalarmcfg(0, 4, cfg, nullptr, 1); }},
        {"get value null array", [&] { return OAM_mb_getcurrtempdetvalue(0, 0, 4, nullptr, &num, 1); }},
        {"get value null count", [&] { return OAM_mb_getcurrtempdetvalue(0, 0, 4, val, nullptr, 1); }},
        {"get value node -1", [&] { return OAM_mb_getcurrfundetvalue(-1, 0, 4, nullptr, &num, 1); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
    }
    // Checked after the whole table: the refusals must come from the parameter checks, before
    // anything reaches the MC.
    for (uint16_t mt : {0x1540, 0x1541, 0x1542, 0x1544, 0x1545, 0x1546})
        EXPECT_EQ(Requests(mt), 0u) << std::hex << mt;

    // The boundary: 63 records go out.
    EXPECT_EQ(OAM_mb_settempalarmcfg(0, 63, cfg), 0);
    // The 14 bytes of head, node and count plus 63 records of 9 bytes make 581.
    EXPECT_EQ(LastRequest(0x1540).size(), 14u + 9u * 63u);
    // The MC's refusal comes back mapped.
    EXPECT_EQ(OAM_mb_gettempalarmcfg(5, 4, cfg, &num, 1), -1);
    // Node 5 passes the range check, so the request is sent and the MC, which has no such node,
    // refuses it. The error is therefore its mapped -1 and not the parameter error seen above.
    EXPECT_EQ(OAM_sr_lasterr(), OApi_MapMcRet(-1));
}

}  // namespace

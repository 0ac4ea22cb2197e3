// MC and PRD configuration, the MC log, NET1 settings and operator
// authentication against the stand-in MC: request bytes, round trips,
// refusals, the log text read in pieces and bounded by its range, the
// busy reservation and its time-out, and passwords kept out of the log.
#include "runtime/evtmgr.h"
#include "runtime/log.h"
#include "runtime/oamlog.h"

#include "lib_rig.h"
#include "mc_model.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using rig::Msg;

using rig::Text;

using rig::Be32;

// Digests worked out apart from the library (MD5 of "admin" and "s3cret-pw").
constexpr char kAdminMd5[] = "21232f297a57a5a743894a0e4a801fc3";
// This digest is both the stored credential of "oper" and of the 31-character user, and one of the
// strings that must not show up in the log. The clear password alone would not prove the log clean
// of a usable credential.
constexpr char kOperMd5[] = "b4cd6aace270f1aef7c0f0eeee54b5c4";

// 2024 is 0x07E8, which is why the expected request bytes spell the year as 0x07, 0xE8. A change
// of year has to be carried into those literals.
constexpr int16_t kYear = 2024;
constexpr uint8_t kMonth = 5, kDay = 17;
// The size is tied to the 950-byte pieces of the log read: a read of all 2500 bytes takes pieces
// of 950, 950 and 600, and a read from 2000 finds 500 bytes left. The ranges expected in
// LogTextComesInPiecesWithinTheRange depend on it.
constexpr size_t kLogSize = 2500;

// A log whose every byte tells its position.
std::string DayLog()
{
    std::string s(kLogSize, ' ');
    // i % 90 yields characters from '!' (33) to 'z' (122). Since 950 % 90 is 50 and 1900 % 90 is
    // 10, a piece placed at the wrong multiple of 950 does not match the text expected there.
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = static_cast<char>('!' + i % 90);
    return s;
}

class McConfigTest : public ::testing::Test {
protected:
    // Operators and log text are put into the model before the MC starts, so they are in place
    // when the link comes up. A fatal assertion inside a helper leaves just that helper;
    // ASSERT_NO_FATAL_FAILURE is what ends SetUp, after which GoogleTest skips the test body.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("mcconfig", 1000));
        rig::LogEveryModule();
        mcsim::McModel &mc = lib_.mc.network().mc();
        mc.setOperator("admin", kAdminMd5);
        mc.setOperator("oper", kOperMd5);
        mc.setLogText(kYear, kMonth, kDay, DayLog());
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }
    // GoogleTest runs this even when the body stopped at a failed ASSERT. That matters for the
    // shortened time-out set in OneLogReadPerLinkAndItsEvents, which would otherwise carry over
    // into later tests.
    void TearDown() override
    {
        OApi_EvtMgr().SetOpTimeouts(-1, 0);
        lib_.Finish();
        // The filter widened by LogEveryModule is not saved beforehand but rebuilt here from fixed
        // values: zero everywhere except the four switches named.
        LOG_FILTER defaults{};
        defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
        OAM_sr_SetLogFilter(&defaults);
    }

    size_t Requests(uint16_t mt) const { return lib_.mc.recorder().count(rig::Received(mt)); }

    // The last request of type mt, its SN zeroed.
    Bytes LastRequest(uint16_t mt) const
    {
        // The SN in bytes 4 to 7 changes from request to request, so it is cleared before a
        // comparison with a prepared message. With no such request the result is empty, which
        // shows up as a mismatch in the caller rather than as a crash.
        const auto found = lib_.mc.recorder().find(rig::Received(mt));
        if (found.empty())
            return {};
        Bytes b = found.back().bytes;
        if (b.size() >= 8)
            std::fill(b.begin() + 4, b.begin() + 8, 0);
        return b;
    }

    // The (start, end) of every GET_LOG_TEXT from history index from on.
    std::vector<std::pair<uint32_t, uint32_t>> LogRanges(size_t from) const
    {
        mcsim::Match m = rig::Received(mcsim::kMtGetLogText);
        // Searching from a given history index leaves out reads made earlier in the same test. The
        // caller takes the recorder's size just before its call and passes it in.
        m.from = from;
        std::vector<std::pair<uint32_t, uint32_t>> out;
        for (const mcsim::Record &r : lib_.mc.recorder().find(m)) {
            mcsim::Reader in(r.bytes);
            // The fields wanted lie behind the 12-byte header and 4 bytes of date: two for the
            // year, one each for month and day.
            in.skip(12 + 4);
            const uint32_t start = in.u32();
            // The start is read in a statement of its own because C++ does not fix the order in
            // which function arguments are evaluated. Two reads inside emplace_back could swap
            // start and end.
            out.emplace_back(start, in.u32());
        }
        return out;
    }

    std::string LogNow() { return lib_.LogNow(); }

    // Declared mutable so that the const helpers, such as Requests and LastRequest, get non-const
    // access to the rig.
    mutable rig::LibRig lib_;
};

// Every row makes one call, expects it to succeed and compares the last request of its type with
// bytes written out by hand. Neighbouring fields hold different values, and 16-bit ones such as
// 0x0102 must appear as 1, 2, so swapped fields and a wrong byte order both show.
TEST_F(McConfigTest, RequestBytesFollowTheMessageTables)
{
    MC_IMMEDIATE_CFG mi{};
    MC_IMMEDIATE_CFG_MORE mim{};
    MC_DEFERRED_CFG md{};
    PRD_IMMEDIATE_CFG pi{};
    PRD_DEFERRED_CFG pd{};
    int32_t v = 0;
    char ip[32];
    int32_t loglen = 0;
    char text[100];
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        Bytes expected;
    };
    // Rows that share a message type expect different bytes, for example {1} and {0} for 0x1479. A
    // call that sent nothing therefore cannot pass on the request left by the row before it. The
    // date row with 31 February shows that the day is not checked against the month.
    const Case cases[] = {
        {"set MC immediate", 0x1478, [] { return OAM_mc_setimmediatecfg({1, 2, 3, 0x0102, 0x0304, 0x0506}); },
         Msg(0x1478, {{1, 2, 3, 1, 2, 3, 4, 5, 6}})},
        {"get MC immediate", 0x1479, [&] { return OAM_mc_getimmediatecfg(1, &mi, 1); }, Msg(0x1479, {{1}})},
        {"get MC immediate, more", 0x1479, [&] { return OAM_mc_getimmediatecfg_more(0, &mim, 1); },
         Msg(0x1479, {{0}})},
        {"set MC deferred", 0x147A,
         [] { return OAM_mc_setdeferredcfg({0x01020304, 5, 6, 0x0708, 9, 10, 11, 12, 13, 0x0E0F1011}); },
         Msg(0x147A, {Be32(0x01020304), Be32(5), Be32(6), {7, 8, 0, 9, 0, 10}, Be32(11), Be32(12), Be32(13),
                      Be32(0x0E0F1011)})},
        {"get MC deferred", 0x147B, [&] { return OAM_mc_getdeferredcfg(0, &md, 1); }, Msg(0x147B, {{0}})},
        {"set PRD immediate", 0x1490, [] { return OAM_prd_setimmediatecfg(3, {1, 2, 0x0102, 3, 4}); },
         Msg(0x1490, {{3, 1, 2, 1, 2, 0, 3, 0, 4}})},
        {"get PRD immediate", 0x1491, [&] { return OAM_prd_getimmediatecfg(3, 1, &pi, 1); }, Msg(0x1491, {{3, 1}})},
        {"set PRD deferred", 0x1492,
         [] { return OAM_prd_setdeferredcfg(200, {1, 2, 3, 0x0405, 6, 7, 8, 9, 10, 0x0B0C0D0E}); },
         Msg(0x1492, {{200}, Be32(1), Be32(2), Be32(3), {4, 5, 0, 6}, Be32(7), Be32(8), Be32(9), Be32(10),
                      Be32(0x0B0C0D0E)})},
        {"get PRD deferred", 0x1493, [&] { return OAM_prd_getdeferredcfg(200, 0, &pd, 1); }, Msg(0x1493, {{200, 0}})},
        {"log size, day 31 of February passed on", 0x147C,
         [&] { return OAM_mc_getlogfilesize(kYear, 2, 31, &v, 1); }, Msg(0x147C, {{0x07, 0xE8, 2, 31}})},
        {"set log lifetime", 0x147E, [] { return OAM_mc_setloglifetime(0x01020304); }, Msg(0x147E, {Be32(0x01020304)})},
        {"get log lifetime", 0x147F, [&] { return OAM_mc_getloglifetime(1, &v, 1); }, Msg(0x147F, {{1}})},
        {"log text", 0x147D, [&] { return OAM_mc_getlogtext(kYear, kMonth, kDay, 7, 107, &loglen, text, 0, 1); },
         Msg(0x147D, {{0x07, 0xE8, kMonth, kDay}, Be32(7), Be32(107)})},
        {"set NET1", 0x1419, [] { return OAM_mc_setnet1conncfg(1, 2, 1, "10.0.0.9", 0x01020304); },
         Msg(0x1419, {{1, 2, 1}, Text("10.0.0.9", 32), Be32(0x01020304)})},
        {"get NET1", 0x1415, [&] { return OAM_mc_getnet1conncfg(1, 2, 1, ip, &v, 1); }, Msg(0x1415, {{1, 2, 1}})},
        {"user authentication", 0x0122, [] { return OAM_mc_UserAuth("admin", "admin"); },
         Msg(0x0122, {Text("admin", 32), Text(kAdminMd5, 48)})},
        {"user authentication, 31-character name", 0x0122,
         [] { return OAM_mc_UserAuth(std::string(31, 'u').c_str(), "s3cret-pw"); },
         Msg(0x0122, {Text(std::string(31, 'u'), 32), Text(kOperMd5, 48)})},
    };
    // The 31-character name fills its 32-byte field up to the NUL. It has to be known to the MC
    // before the loop runs, because an unknown user is refused and the row expects 0.
    lib_.mc.network().mc().setOperator(std::string(31, 'u'), kOperMd5);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), 0) << OAM_sr_lasterr();
        EXPECT_EQ(mcsim::HexText(LastRequest(k.mt)), mcsim::HexText(k.expected));
    }
}

TEST_F(McConfigTest, SetThenGetRoundTrips)
{
    mcsim::McModel &mc = lib_.mc.network().mc();

    const MC_IMMEDIATE_CFG mi{1, 0, 1, 600, 70, 8};
    ASSERT_EQ(OAM_mc_setimmediatecfg(mi), 0);
    MC_IMMEDIATE_CFG_MORE more;
    // The 0x5A fill gives untouched bytes a known value other than zero, so a stray write and a
    // stray clearing of Version can both be seen.
    std::memset(&more, 0x5A, sizeof more);
    // The plain read leaves what lies behind its six fields alone.
    ASSERT_EQ(OAM_mc_getimmediatecfg(0, reinterpret_cast<MC_IMMEDIATE_CFG *>(&more), 1), 0);
    EXPECT_EQ(std::memcmp(&more, &mi, sizeof mi), 0);
    EXPECT_TRUE(std::all_of(more.Version, more.Version + sizeof more.Version, [](char c) { return c == 0x5A; }));
    struct Version {
        uint32_t rvr;
        const char *text;
    };
    for (const Version &ver : {Version{0x02001A07, "2.0.26.7"}, Version{0x0A000001, "10.0.0.1"},
                               Version{mcsim::kNoVersion, ""}}) {
        SCOPED_TRACE(ver.text);
        mc.setVersion(false, ver.rvr);
        std::memset(&more, 0x5A, sizeof more);
        ASSERT_EQ(OAM_mc_getimmediatecfg_more(0, &more, 1), 0);
        EXPECT_EQ(std::memcmp(&more, &mi, sizeof mi), 0);
        // The whole field is compared rather than the string alone. Any 0x5A left behind the NUL
        // would fail, so the read has to fill the field to its end.
        const Bytes version(more.Version, more.Version + sizeof more.Version);
        EXPECT_EQ(version, Text(ver.text, sizeof more.Version));
    }
    // With the first argument 1 the call asks for the defaults. They must differ from the values
    // just set, or the flag would have had no effect.
    MC_IMMEDIATE_CFG defaults{};
    ASSERT_EQ(OAM_mc_getimmediatecfg(1, &defaults, 1), 0);
    EXPECT_NE(std::memcmp(&defaults, &mi, sizeof mi), 0);

    // 0x80000001, 100000 and 300000 need more than 16 bits, so a field narrowed on its way out or
    // back would return changed.
    const MC_DEFERRED_CFG md{0x80000001, 9902, 9901, 7, 6, 5, 100000, 2000, 300000, 4000};
    ASSERT_EQ(OAM_mc_setdeferredcfg(md), 0);
    MC_DEFERRED_CFG mdBack{};
    ASSERT_EQ(OAM_mc_getdeferredcfg(0, &mdBack, 1), 0);
    EXPECT_EQ(std::memcmp(&mdBack, &md, sizeof md), 0);

    // PRD records are kept per unit.
    const PRD_IMMEDIATE_CFG pi{0, 1, 11, 4, 33};
    ASSERT_EQ(OAM_prd_setimmediatecfg(3, pi), 0);
    PRD_IMMEDIATE_CFG_MORE pim{};
    ASSERT_EQ(OAM_prd_getimmediatecfg_more(3, 0, &pim, 1), 0);
    EXPECT_EQ(std::memcmp(&pim, &pi, sizeof pi), 0);
    EXPECT_STREQ(pim.Version, "1.2.0.5");
    // Unit 4 was never set in this test. Reading it after unit 3 was written shows that the unit
    // number selects the record.
    PRD_IMMEDIATE_CFG other{};
    ASSERT_EQ(OAM_prd_getimmediatecfg(4, 0, &other, 1), 0);
    EXPECT_NE(std::memcmp(&other, &pi, sizeof pi), 0);

    const PRD_DEFERRED_CFG pd{1, 2, 3, 4, 5, 6, 7, 8, 9, 0xFFFFFFFF};
    ASSERT_EQ(OAM_prd_setdeferredcfg(3, pd), 0);
    PRD_DEFERRED_CFG pdBack{};
    ASSERT_EQ(OAM_prd_getdeferredcfg(3, 0, &pdBack, 1), 0);
    EXPECT_EQ(std::memcmp(&pdBack, &pd, sizeof pd), 0);

    ASSERT_EQ(OAM_mc_setloglifetime(90), 0);
    int32_t days = 0;
    ASSERT_EQ(OAM_mc_getloglifetime(0, &days, 1), 0);
    EXPECT_EQ(days, 90);
    int32_t size = 0;
    ASSERT_EQ(OAM_mc_getlogfilesize(kYear, kMonth, kDay, &size, 1), 0);
    EXPECT_EQ(size, static_cast<int32_t>(kLogSize));

    // The three addresses are an ordinary one, an empty one and one of 31 characters, the longest
    // that leaves room for the NUL in 32 bytes. Filling ip with 'x' first means that the
    // terminator has to come from the call.
    for (const char *addr : {"10.0.0.9", "", "0123456789012345678901234567890"}) {
        SCOPED_TRACE(addr);
        ASSERT_EQ(OAM_mc_setnet1conncfg(0, 3, BRD_TYPE_DSP, addr, 5060), 0);
        char ip[32];
        std::memset(ip, 'x', sizeof ip);
        int32_t port = 0;
        ASSERT_EQ(OAM_mc_getnet1conncfg(0, 3, BRD_TYPE_DSP, ip, &port, 1), 0);
        EXPECT_STREQ(ip, addr);
        EXPECT_EQ(port, 5060);
    }
}

TEST_F(McConfigTest, BadArgumentsAreRefusedBeforeSending)
{
    int32_t v = 0;
    char text[16];
    char ip[32];
    // One character more than the 32-byte fields can hold together with a NUL, so it must be
    // refused and not cut.
    const std::string long32(32, 'a');
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        int32_t code;
    };
    // Each row spoils one argument and leaves the others acceptable, so the expected code belongs
    // to the check of that argument. The message type names the request that must not go out.
    const Case cases[] = {
        {"log size, month 13", 0x147C, [&] { return OAM_mc_getlogfilesize(kYear, 13, 1, &v, 1); }, OAM_ERR_PARAM},
        {"log size, month 0", 0x147C, [&] { return OAM_mc_getlogfilesize(kYear, 0, 1, &v, 1); }, OAM_ERR_PARAM},
        {"log size, day 32", 0x147C, [&] { return OAM_mc_getlogfilesize(kYear, 1, 32, &v, 1); }, OAM_ERR_PARAM},
        {"log size, day 0", 0x147C, [&] { return OAM_mc_getlogfilesize(kYear, 1, 0, &v, 1); }, OAM_ERR_PARAM},
        {"log size, null size", 0x147C, [] { return OAM_mc_getlogfilesize(kYear, 1, 1, nullptr, 1); }, OAM_ERR_PARAM},
        {"log text, month 13", 0x147D, [&] { return OAM_mc_getlogtext(kYear, 13, 1, 0, 9, &v, text, 0, 1); },
         OAM_ERR_PARAM},
        {"log text, end below start", 0x147D, [&] { return OAM_mc_getlogtext(kYear, 1, 1, 9, 8, &v, text, 0, 1); },
         OAM_ERR_PARAM},
        {"log text, null text", 0x147D, [&] { return OAM_mc_getlogtext(kYear, 1, 1, 0, 9, &v, nullptr, 0, 1); },
         OAM_ERR_PARAM},
        {"log text, null length", 0x147D, [&] { return OAM_mc_getlogtext(kYear, 1, 1, 0, 9, nullptr, text, 0, 1); },
         OAM_ERR_PARAM},
        {"MC immediate, null", 0x1479, [] { return OAM_mc_getimmediatecfg(0, nullptr, 1); }, OAM_ERR_PARAM},
        {"MC immediate more, null", 0x1479, [] { return OAM_mc_getimmediatecfg_more(0, nullptr, 1); }, OAM_ERR_PARAM},
        {"MC deferred, null", 0x147B, [] { return OAM_mc_getdeferredcfg(0, nullptr, 1); }, OAM_ERR_PARAM},
        {"PRD immediate, null", 0x1491, [] { return OAM_prd_getimmediatecfg(0, 0, nullptr, 1); }, OAM_ERR_PARAM},
        {"PRD immediate more, null", 0x1491, [] { return OAM_prd_getimmediatecfg_more(0, 0, nullptr, 1); },
         OAM_ERR_PARAM},
        {"PRD deferred, null", 0x1493, [] { return OAM_prd_getdeferredcfg(0, 0, nullptr, 1); }, OAM_ERR_PARAM},
        {"log lifetime, null", 0x147F, [] { return OAM_mc_getloglifetime(0, nullptr, 1); }, OAM_ERR_PARAM},
        {"set NET1, null address", 0x1419, [] { return OAM_mc_setnet1conncfg(0, 0, 0, nullptr, 1); }, OAM_ERR_PARAM},
        {"set NET1, 32-character address", 0x1419, [&] { return OAM_mc_setnet1conncfg(0, 0, 0, long32.c_str(), 1); },
         OAM_ERR_PARAM},
        {"set NET1, node 8", 0x1419, [] { return OAM_mc_setnet1conncfg(8, 0, 0, "1.2.3.4", 1); }, OAM_ERR_NODENO},
        {"set NET1, board type 7", 0x1419, [] { return OAM_mc_setnet1conncfg(0, 0, 7, "1.2.3.4", 1); },
         OAM_ERR_BRDTYPE},
        {"get NET1, DSP board 16", 0x1415, [&] { return OAM_mc_getnet1conncfg(0, 16, 1, ip, &v, 1); }, OAM_ERR_BRDNO},
        {"get NET1, null address", 0x1415, [&] { return OAM_mc_getnet1conncfg(0, 0, 0, nullptr, &v, 1); },
         OAM_ERR_PARAM},
        {"get NET1, null port", 0x1415, [&] { return OAM_mc_getnet1conncfg(0, 0, 0, ip, nullptr, 1); }, OAM_ERR_PARAM},
        {"auth, null user", 0x0122, [] { return OAM_mc_UserAuth(nullptr, "x"); }, OAM_ERR_PARAM},
        {"auth, null password", 0x0122, [] { return OAM_mc_UserAuth("admin", nullptr); }, OAM_ERR_PARAM},
        {"auth, 32-character user", 0x0122, [&] { return OAM_mc_UserAuth(long32.c_str(), "admin"); }, OAM_ERR_PARAM},
        {"auth, 32-character password", 0x0122, [&] { return OAM_mc_UserAuth("admin", long32.c_str()); },
         OAM_ERR_PARAM},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The count is taken per row and compared with itself after the call, so a row does not
        // depend on what was sent before it.
        const size_t before = Requests(k.mt);
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), k.code);
        EXPECT_EQ(Requests(k.mt), before);
    }
}

TEST_F(McConfigTest, LogTextComesInPiecesWithinTheRange)
{
    const std::string log = DayLog();
    using Ranges = std::vector<std::pair<uint32_t, uint32_t>>;
    struct Case {
        uint32_t start, end;
        Ranges asked;
        size_t got;
    };
    // The end is exclusive. For 0..951 the first request covers 0 to 950 and the second just the
    // byte at 950. For 2000..3000 the MC returns 500 of the 950 bytes asked for, so 2950..3000 is
    // never requested. An empty range such as 40..40 still sends one request and succeeds with
    // length 0.
    const Case cases[] = {
        {0, 950, {{0, 950}}, 950},
        {0, 951, {{0, 950}, {950, 951}}, 951},
        {0, 2500, {{0, 950}, {950, 1900}, {1900, 2500}}, 2500},
        // The log ends after 500 bytes: the short piece ends the read.
        {2000, 3000, {{2000, 2950}}, 500},
        {40, 40, {{40, 40}}, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::to_string(k.start) + ".." + std::to_string(k.end));
        const size_t from = lib_.mc.recorder().size();
        // Sixteen bytes more than the range asks for serve as a guard, filled with a known
        // character so that an overrun can be seen.
        std::vector<char> buf(k.end - k.start + 16, '#');
        int32_t len = -1;
        ASSERT_EQ(OAM_mc_getlogtext(kYear, kMonth, kDay, k.start, k.end, &len, buf.data(), 0, 1), 0)
            << OAM_sr_lasterr();
        EXPECT_EQ(LogRanges(from), k.asked);
        ASSERT_EQ(len, static_cast<int32_t>(k.got));
        EXPECT_EQ(std::string(buf.data(), k.got), log.substr(k.start, k.got));
        // Everything behind the received text must still be '#', which also means that no NUL is
        // appended: callers have to go by the returned length.
        EXPECT_TRUE(std::all_of(buf.begin() + static_cast<long>(k.got), buf.end(), [](char c) { return c == '#'; }));
    }
}

TEST_F(McConfigTest, AnswersThatEndTheLogRead)
{
    struct Case {
        const char *what;
        std::optional<int16_t> ret;
        Bytes body;
        int rc;
        int32_t code;
        int32_t len;
    };
    // The first row answers a request for 100 bytes with 300, and the length must come back as
    // 100. In the second the MC's -523 has to reach the caller unchanged as the last error.
    const Case cases[] = {
        // More text than asked for: the caller's buffer holds only the range.
        {"a piece longer than the range", std::nullopt, Bytes(300, 'L'), 0, 0, 100},
        {"a failed piece", int16_t{-523}, {}, -1, -523, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        mcsim::Script s;
        s.mt = mcsim::kMtGetLogText;
        // The script applies to a single answer, so it is used up by this row's read and does not
        // touch the next.
        s.times = 1;
        s.ret = k.ret;
        s.body = k.body;
        lib_.mc.script(s);
        std::vector<char> buf(100 + 16, '#');
        int32_t len = -1;
        EXPECT_EQ(OAM_mc_getlogtext(kYear, kMonth, kDay, 0, 100, &len, buf.data(), 0, 1), k.rc);
        if (k.rc != 0) {
            EXPECT_EQ(OAM_sr_lasterr(), k.code);
        }
        // The length starts at -1, so the 0 expected after a failed piece shows that the call
        // resets it instead of leaving it alone.
        EXPECT_EQ(len, k.len);
        EXPECT_TRUE(std::all_of(buf.begin() + 100, buf.end(), [](char c) { return c == '#'; }));
    }
}

TEST_F(McConfigTest, OneLogReadPerLinkAndItsEvents)
{
    // Asynchronous: the event tells the end, the outputs are complete by then.
    std::vector<char> text(951);
    // The asynchronous read writes to len and text after the call has returned, so both must stay
    // alive until its event is taken. Asking for 951 bytes makes the read need two pieces before
    // that event.
    int32_t len = -1;
    ASSERT_EQ(OAM_mc_getlogtext(kYear, kMonth, kDay, 0, 951, &len, text.data(), 1, 1), 0);
    ASSERT_EQ(rig::WaitEvent(EVT_GETLOG_COM), 1);
    const auto *head = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->result, 0);
    EXPECT_EQ(len, 951);

    // A read whose piece never comes holds the link's reservation until it gives up.
    OApi_EvtMgr().SetOpTimeouts(300, 0);
    mcsim::Script s;
    s.mt = mcsim::kMtGetLogText;
    s.times = 1;
    s.silent = true;
    lib_.mc.script(s);
    // This call returns 0 as soon as the read is under way. The synchronous read after it must
    // fail with busy at once, while the first is still waiting; the time-out is reported later, in
    // the event of the first read.
    ASSERT_EQ(OAM_mc_getlogtext(kYear, kMonth, kDay, 0, 10, &len, text.data(), 1, 1), 0);
    EXPECT_EQ(OAM_mc_getlogtext(kYear, kMonth, kDay, 0, 10, &len, text.data(), 0, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_BUSY);
    ASSERT_EQ(rig::WaitEvent(EVT_GETLOG_COM), 1);
    head = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->result, OAM_ERR_TIMEOUT);

    // Free again; a synchronous read that gets no piece gives up the same way.
    lib_.mc.script(s);
    // The same script is queued again because its single use was consumed by the asynchronous
    // read.
    EXPECT_EQ(OAM_mc_getlogtext(kYear, kMonth, kDay, 0, 10, &len, text.data(), 0, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_TIMEOUT);
    // No script is left, so this read is answered normally. It shows that a synchronous time-out
    // releases the reservation too.
    ASSERT_EQ(OAM_mc_getlogtext(kYear, kMonth, kDay, 0, 10, &len, text.data(), 0, 1), 0);
    EXPECT_EQ(len, 10);
}

TEST_F(McConfigTest, AuthenticationAndUnmappedResults)
{
    struct Case {
        const char *user;
        const char *password;
        int rc;
        int32_t code;
    };
    // A wrong password and an unknown user give the same code. The empty password is not an
    // argument error: it goes to the MC and is refused there.
    const Case cases[] = {
        {"oper", "s3cret-pw", 0, 0},
        {"oper", "S3cret-pw", -1, mcsim::kRetAuthRefused},
        {"nobody", "s3cret-pw", -1, mcsim::kRetAuthRefused},
        {"oper", "", -1, mcsim::kRetAuthRefused},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(std::string(k.user) + "/" + k.password);
        EXPECT_EQ(OAM_mc_UserAuth(k.user, k.password), k.rc);
        EXPECT_EQ(OAM_sr_lasterr(), k.code);
    }

    // The NET1 setting passes the MC's result on as it came: 0xFE00 is -512.
    mcsim::Script s;
    s.mt = mcsim::kMtSetNet1Conn;
    s.times = 1;
    s.ret = static_cast<int16_t>(0xFE00);
    lib_.mc.script(s);
    EXPECT_EQ(OAM_mc_setnet1conncfg(0, 0, 0, "10.0.0.1", 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), -512);

    const std::string log = LogNow();
    // The mask has eight stars although the password has nine characters, so the log does not
    // reveal its length.
    EXPECT_NE(log.find("mc_UserAuth >>> params: pszUser='oper', pszPassword='********' \r\n"), std::string::npos);
    // The refused password is looked for as well as the right one, and so is the digest that
    // travels in the request.
    for (const char *secret : {"s3cret-pw", "S3cret-pw", kOperMd5})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

TEST_F(McConfigTest, LinesShowTheRecords)
{
    ASSERT_EQ(OAM_mc_setimmediatecfg({1, 0, 1, 600, 70, 8}), 0);
    MC_IMMEDIATE_CFG_MORE more{};
    ASSERT_EQ(OAM_mc_getimmediatecfg_more(0, &more, 1), 0);
    ASSERT_EQ(OAM_prd_setdeferredcfg(2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), 0);
    PRD_DEFERRED_CFG pd{};
    ASSERT_EQ(OAM_prd_getdeferredcfg(2, 0, &pd, 1), 0);
    char ip[32];
    int32_t port = 0;
    ASSERT_EQ(OAM_mc_getnet1conncfg(0, 1, BRD_TYPE_DSP, ip, &port, 1), 0);
    const std::string log = LogNow();
    // The lines are searched for as substrings, so whatever the log puts in front of them does not
    // matter, but the text up to the line end must match exactly. The NET1 record of board 1 was
    // not set in this test, hence the empty address and port 0.
    for (const char *line : {
             "mc_setimmediatecfg >>> params: ucPrint2Local=1, ucPrintToneEvent=0, ucPrntErrMsg=1, usKeepAliveCyc=600, "
             "usKeepAliveTimeoutCyc=70, usWaitRespTimeoutCyc=8 \r\n",
             "mc_getimmediatecfg_more >>> Ok. getdefault=0, Ret[immcfg<Version='2.0.26.7', ucPrint2Local=1, "
             "ucPrintToneEvent=0, ucPrntErrMsg=1, usKeepAliveCyc=600, usKeepAliveTimeoutCyc=70, "
             "usWaitRespTimeoutCyc=8] \r\n",
             "prd_setdeferredcfg >>> params: n=2, defcfg<ulSendViewMaxSize=1, ulDbgPort=2, ulAPPPort=3, usAPPNum=4, "
             "usKESTRUNNum=5, ulDSPPort=6, ulRecQueueDataSize=7, ulRecQueueMsgNum=8, ulSendQueueDataSize=9, "
             "ulSendQueueMsgNum=10> \r\n",
             "prd_getdeferredcfg >>> Ok. n=2, getdefault=0, Ret[defcfg<ulSendViewMaxSize=1, ulDbgPort=2, "
             "ulAPPPort=3, usAPPNum=4, usKESTRUNNum=5, ulDSPPort=6, ulRecQueueDataSize=7, ulRecQueueMsgNum=8, "
             "ulSendQueueDataSize=9, ulSendQueueMsgNum=10>] \r\n",
             "mc_getnet1conncfg >>> Ok. n=0, b=1, bt=1, Ret[ip=, portp=0] \r\n",
         })
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

}  // namespace

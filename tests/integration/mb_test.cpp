// The mother-board exports against the stand-in MC: the request bytes of
// each, set-then-get round trips through mcsim's model, the argument
// refusals at their boundaries, the span-configuration byte order, the
// span status alarm byte, and answers that are refused or malformed.
#include "runtime/netcom.h"
#include "runtime/requestpath.h"
#include "runtime/sysparam.h"
#include "runtime/log.h"

#include "families.h"
#include "server.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

using rig::WaitUntil;

// Building the record from raw bytes lets a test set bytes 4 to 7 without choosing between the e1
// and t1 views that share them. Bytes 0 to 3 are span type, law, coding method and signalling
// mode. SPAN_CFG must not be larger than 8 bytes, or the copy would read past the array.
SPAN_CFG Cfg(std::array<uint8_t, 8> v)
{
    SPAN_CFG c;
    std::memcpy(&c, v.data(), sizeof c);
    return c;
}

// The inverse of Cfg, so that records can be compared as arrays. It relies on SPAN_CFG filling all
// 8 bytes, because v is not initialised.
std::array<uint8_t, 8> Raw(const SPAN_CFG &c)
{
    std::array<uint8_t, 8> v;
    std::memcpy(v.data(), &c, sizeof c);
    return v;
}

// Gives n bytes counting up from first, wrapping at 256. Neighbouring bytes differ, so a table
// sent one position off or cut short does not compare equal.
Bytes Seq(uint8_t first, size_t n)
{
    Bytes b(n);
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<uint8_t>(first + i);
    return b;
}

using rig::Cat;

// Each test runs the real library against its own MC with nodes 0, 1 and 7, and logs into a
// directory of its own. Since library settings are process-wide, SetUp starts from the defaults
// and TearDown puts them back.
class MbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OSys_ResetDefaults();
        // mkdtemp replaces the six X characters in place, so dir has to be a writable array and
        // not a pointer to a literal.
        char dir[] = "/tmp/telvord_mb_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        logDir_ = dir;
        ASSERT_EQ(OAM_sr_SetLogDir(logDir_.c_str()), 0);
        const int32_t on = 1;
        OAM_sr_SetSysParam(OAM_PARMID_IMMEDIA_PRINT_LOG, &on);
        LOG_FILTER all{};
        // All switches are on except LOG_FLT_ERR_ONLY, because the tests look for the ordinary
        // parameter and result lines as well as the refusals.
        for (unsigned i = 0; i < 16; ++i)
            all.sw[i] = i == LOG_FLT_ERR_ONLY ? 0 : 1;
        OAM_sr_SetLogFilter(&all);
        ASSERT_EQ(OAM_sr_settimeout(2000), 0);
        // Nodes 0 and 7 are the ends of the accepted range, as the calls refuse a node number of 8
        // or more.
        for (uint8_t n : {0, 1, 7}) {
            mcsim::Node node;
            node.number = n;
            node.ip = "10.0.0." + std::to_string(n + 1);
            ASSERT_TRUE(mc_.network().putNode(node));
        }
        mc_.start();
        ASSERT_EQ(OAM_Api_Init(mc_.host().c_str(), mc_.port(), 1), 0);
        // The link may come up after OAM_Api_Init has returned. Waiting for it here keeps a test's
        // first request from failing for want of a connection.
        ASSERT_TRUE(WaitUntil([] { return OMcCom_IsLinkOk(1) == 1; }));
    }

    void TearDown() override
    {
        // The library is shut down before the MC stops, so it does not see its link break and
        // start reacting to that during the clean-up.
        EXPECT_EQ(OAM_Api_Uninit(), 0);
        mc_.stop();
        // The timeout and the log filter outlive this fixture, so later tests in the same process
        // would otherwise run with the 2000 set above and with nearly every log switch on.
        OAM_sr_settimeout(SEND_DEFAULT_TIMEOUT_MS);
        LOG_FILTER defaults{};
        defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
        OAM_sr_SetLogFilter(&defaults);
        OSys_ResetDefaults();
        std::error_code ec;
        // The overload with an error code does not throw, so a directory that cannot be removed
        // does not fail the test.
        std::filesystem::remove_all(logDir_, ec);
    }

    size_t Mark() const { return mc_.recorder().size(); }

    // Counts what is recorded at this moment without waiting, which suits checks that nothing was
    // sent. Request below is the one that waits.
    size_t Requests(uint16_t mt, size_t from) const
    {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.mt = mt;
        m.from = from;
        return mc_.recorder().count(m);
    }

    // The last request of type mt received since from.
    Bytes Request(uint16_t mt, size_t from)
    {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.mt = mt;
        m.from = from;
        // Waits up to 2 s for the record. On a timeout this reports a failure and the function
        // returns an empty vector, which callers catch by checking the size before they index into
        // it.
        EXPECT_TRUE(mc_.recorder().waitForRecord(m, 2s).has_value());
        const auto found = mc_.recorder().find(m);
        return found.empty() ? Bytes{} : found.back().bytes;
    }

    // Changes a node inside the MC's model, for values the library can read but not set. The
    // ASSERT leaves only Edit, so after a failure the calling test goes on.
    template <class F>
    void Edit(uint8_t node, F f)
    {
        ASSERT_TRUE(mc_.network().updateNode(node, [&](mcsim::Node &n) { f(n); }));
    }

    // The whole log text once every line queued before now is written.
    std::string Log()
    {
        // The running number makes each marker unique, so a second call cannot be satisfied by the
        // marker of the first. The blank and line end after it keep number 1 from matching inside
        // number 10.
        const std::string marker = "mb-test-mark " + std::to_string(++marks_) + " \r\n";
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE, "%s", marker.c_str());
        std::string text;
        EXPECT_TRUE(WaitUntil([&] {
            // Each poll reads the files again from the start, so the text collected by the
            // previous attempt has to go first.
            text.clear();
            // Directory order is unspecified. If the log is spread over several files their texts
            // may be joined out of order, so tests should search for single lines and not rely on
            // the order between them.
            for (const auto &e : std::filesystem::directory_iterator(logDir_)) {
                // Binary mode keeps the \r\n line ends as written, and the expected lines include
                // them.
                std::ifstream in(e.path(), std::ios::binary);
                std::ostringstream s;
                s << in.rdbuf();
                text += s.str();
            }
            return text.find(marker) != std::string::npos;
        }));
        return text;
    }

    mcsim::Server mc_;
    std::string logDir_;
    int marks_ = 0;
};

// ---- Request bytes ---------------------------------------------------------------------

struct WireCase {
    const char *what;
    uint16_t mt;
    std::function<int()> call;
    Bytes body;  // after the 12-byte head, as the tables of the requests give it
};

TEST_F(MbTest, RequestBytesFollowTheMessageTables)
{
    // The outputs are static so that the lambdas can use them without a capture. Their contents
    // are not looked at, since this test is about what goes out.
    static uint8_t byte = 0;
    static uint16_t word = 0;
    static int32_t slip = 0;
    static SPAN_CFG cfg{};
    static SPAN_LOOPBACK lb{};
    static uint8_t bytes32[32];
    static char alias[OAM_MB_ALIAS_ROOM];
    static uint8_t table[OAM_MB_RCSPT_SIZE];
    const Bytes rcspt = Seq(10, 67);
    const Bytes channels = Seq(100, 32);
    // 1023 characters is the longest alias accepted. With three address bytes and the closing NUL
    // its body is 1027 bytes.
    const std::string alias1023(1023, 'q');

    // The first row passes node 0x107 and expects 7 on the wire: only the low byte of the number
    // is used, so 263 counts as node 7. The three setspancfg bodies start with a byte 1 before
    // node, board and span, which the getspancfg body does not have.
    const std::vector<WireCase> cases = {
        {"getfanstatus", 0x1430, [] { return OAM_mb_getfanstatus(0x107, &byte, 1); }, {7}},
        {"setrcspt", 0x1431, [&] { return OAM_mb_setrcspt(1, rcspt.data()); }, Cat({{1}, rcspt})},
        {"getrcspt", 0x1432, [] { return OAM_mb_getrcspt(1, table, 1); }, {1}},
        {"setrcs", 0x1433, [] { return OAM_mb_setrcs(7, 9); }, {7, 9}},
        {"getrcs", 0x1434, [] { return OAM_mb_getrcs(1, 0xA5, &byte, 1); }, {1, 0xA5}},
        // E1: errchecking, linetype, cv, then byte 7 of the record in wire byte 6, signalling last.
        {"setspancfg E1", 0x1435,
         [] { return OAM_mb_setspancfg(1, 2, 3, Cfg({0, 1, 1, 0x55, 3, 1, 7, 0x99})); },
         {1, 1, 2, 3, 0, 1, 1, 3, 1, 7, 0x99, 0x55}},
        // T1/J1: cv, cn, frametype, ll, signalling.
        {"setspancfg T1", 0x1435,
         [] { return OAM_mb_setspancfg(7, 29, 7, Cfg({1, 0, 1, 0x44, 1, 5, 6, 8})); },
         {1, 7, 29, 7, 1, 0, 1, 8, 5, 1, 6, 0x44}},
        {"setspancfg J1", 0x1435,
         [] { return OAM_mb_setspancfg(0, 0, 0, Cfg({2, 1, 0, 0x11, 0, 0xC0, 0xC1, 0xC2})); },
         {1, 0, 0, 0, 2, 1, 0, 0xC2, 0xC0, 0, 0xC1, 0x11}},
        // Board and span of getspancfg go out unchecked.
        {"getspancfg", 0x1436, [] { return OAM_mb_getspancfg(1, 40, 9, &cfg, 1); }, {1, 40, 9}},
        {"setspanlb", 0x1437, [] { return OAM_mb_setspanlb(1, 2, 3, SPAN_LOOPBACK{1, 2, 3, 4}); }, {1, 2, 3, 1, 2, 3, 4}},
        {"getspanlb", 0x1438, [] { return OAM_mb_getspanlb(1, 2, 3, &lb, 1); }, {1, 2, 3}},
        {"setspanchlb", 0x1439, [&] { return OAM_mb_setspanchlb(1, 2, 3, channels.data()); }, Cat({{1, 2, 3}, channels})},
        {"getspanchlb", 0x143A, [] { return OAM_mb_getspanchlb(1, 2, 3, bytes32, 1); }, {1, 2, 3}},
        {"getspanstatus", 0x143B, [] { return OAM_mb_getspanstatus(1, 2, 3, &word, &byte, &slip, &slip, 1); }, {1, 2, 3}},
        {"resetcomponent 0", 0x143C, [] { return OAM_mb_resetcomponent(1, 0); }, {1, 0}},
        {"resetcomponent 191", 0x143C, [] { return OAM_mb_resetcomponent(1, 191); }, {1, 0xBF}},
        {"resetcomponent 255", 0x143C, [] { return OAM_mb_resetcomponent(1, 255); }, {1, 0xFF}},
        {"activespan", 0x143D, [] { return OAM_mb_activespan(1, 29, 7); }, {1, 29, 7, 1}},
        {"deactivespan", 0x143D, [] { return OAM_mb_deactivespan(1, 29, 7); }, {1, 29, 7, 0}},
        {"setspanalias", 0x1444, [] { return OAM_mb_setspanalias(1, 2, 3, "abc"); }, {1, 2, 3, 'a', 'b', 'c', 0}},
        {"setspanalias 1023", 0x1444, [&] { return OAM_mb_setspanalias(1, 2, 3, alias1023.c_str()); },
         Cat({{1, 2, 3}, Bytes(alias1023.begin(), alias1023.end()), {0}})},
        {"getspanalias", 0x1445, [] { return OAM_mb_getspanalias(1, 2, 3, alias, 1); }, {1, 2, 3}},
    };
    for (const WireCase &k : cases) {
        SCOPED_TRACE(k.what);
        const size_t from = Mark();
        EXPECT_EQ(k.call(), 0) << OAM_sr_lasterr();
        const Bytes got = Request(k.mt, from);
        // The head is 12 bytes. The ASSERT on the size also makes the iterator ranges below valid
        // when no request was found.
        ASSERT_EQ(got.size(), 12 + k.body.size());
        // The length word does not count its own two bytes. For getfanstatus the message is 13
        // bytes, so it holds 11 and the message starts 00 0B 14 30. For the 1023-character alias
        // it holds 1037, or 04 0D, which uses both length bytes.
        const size_t len = got.size() - 2;
        EXPECT_EQ(Bytes(got.begin(), got.begin() + 4),
                  (Bytes{static_cast<uint8_t>(len >> 8), static_cast<uint8_t>(len), static_cast<uint8_t>(k.mt >> 8),
                         static_cast<uint8_t>(k.mt)}));
        // Bytes 4 to 11, the sequence number and the reserved word, are left out of the
        // comparison. Only the first four bytes and the body are fixed by the row.
        EXPECT_EQ(Bytes(got.begin() + 12, got.end()), k.body);
    }
}

// ---- Round trips ------------------------------------------------------------------------

TEST_F(MbTest, NodeSettingsReadBackWhatWasSet)
{
    const Bytes rcspt = Seq(3, 67);
    ASSERT_EQ(OAM_mb_setrcspt(1, rcspt.data()), 0);
    uint8_t table[OAM_MB_RCSPT_SIZE] = {};
    ASSERT_EQ(OAM_mb_getrcspt(1, table, 1), 0);
    EXPECT_EQ(Bytes(table, table + sizeof table), rcspt);

    // The configured source (flag 1) is set; the one in use stays.
    Edit(1, [](mcsim::Node &n) { n.mb.rcs = 7; });
    ASSERT_EQ(OAM_mb_setrcs(1, 42), 0);
    uint8_t rcs = 0;
    ASSERT_EQ(OAM_mb_getrcs(1, 1, &rcs, 1), 0);
    EXPECT_EQ(rcs, 42);
    // Flag 0 reads the source in use. It is still the 7 put into the model above, so the set call
    // must have changed the configured value alone.
    ASSERT_EQ(OAM_mb_getrcs(1, 0, &rcs, 1), 0);
    EXPECT_EQ(rcs, 7);

    Edit(1, [](mcsim::Node &n) { n.mb.fan = 3; });
    uint8_t fan = 0;
    // The last argument 0 turns off the call's log lines and does not affect the result.
    ASSERT_EQ(OAM_mb_getfanstatus(1, &fan, 0), 0);
    EXPECT_EQ(fan, 3);

    // The index works out as 128 + 16 + 5 = 149, inside the accepted range 0 to 191. 255 is the
    // one value accepted above that range.
    ASSERT_EQ(OAM_mb_resetcomponent(1, 128 + 8 * 2 + 5), 0);
    ASSERT_EQ(OAM_mb_resetcomponent(1, 255), 0);
    const auto node = mc_.network().node(1);
    ASSERT_TRUE(node.has_value());
    // The model notes each reset in the order received, so this checks both the values and that
    // neither was sent twice.
    EXPECT_EQ(node->mb.resets, (std::vector<uint8_t>{149, 255}));
}

TEST_F(MbTest, SpanSettingsReadBackWhatWasSet)
{
    ASSERT_EQ(OAM_mb_setspanlb(0, 4, 6, SPAN_LOOPBACK{1, 0, 1, 1}), 0);
    // Prefilling with 9 shows that the answer writes all four flags. With a zeroed record, the
    // expected 0 in the second one would prove nothing.
    SPAN_LOOPBACK lb{9, 9, 9, 9};
    ASSERT_EQ(OAM_mb_getspanlb(0, 4, 6, &lb, 1), 0);
    // memcmp is needed because the expected bytes contain a zero, at which a string comparison
    // would stop.
    EXPECT_EQ(std::memcmp(&lb, "\x01\x00\x01\x01", 4), 0);

    const Bytes channels = Seq(0, 32);
    ASSERT_EQ(OAM_mb_setspanchlb(0, 4, 6, channels.data()), 0);
    uint8_t got[OAM_MB_CHLB_SIZE] = {};
    ASSERT_EQ(OAM_mb_getspanchlb(0, 4, 6, got, 1), 0);
    EXPECT_EQ(Bytes(got, got + sizeof got), channels);

    // An ordinary text, the longest accepted one and the empty one. The empty alias still has to
    // come back with its NUL, and the 'x' filling would reveal a missing one.
    for (const std::string &alias : {std::string("trunk to the east"), std::string(1023, 'z'), std::string()}) {
        SCOPED_TRACE(alias.size());
        ASSERT_EQ(OAM_mb_setspanalias(0, 4, 6, alias.c_str()), 0);
        char text[OAM_MB_ALIAS_ROOM];
        std::memset(text, 'x', sizeof text);
        ASSERT_EQ(OAM_mb_getspanalias(0, 4, 6, text, 1), 0);
        EXPECT_EQ(std::string(text), alias);
    }

    // Activation shows in the span status: 2 active, 0 deactive.
    for (int on : {1, 0, 1}) {
        ASSERT_EQ(on ? OAM_mb_activespan(0, 4, 6) : OAM_mb_deactivespan(0, 4, 6), 0);
        // The starting values 1 and 9 are ones the answer should not give, so the call must write
        // both outputs to pass.
        uint16_t alarm = 1;
        uint8_t active = 9;
        ASSERT_EQ(OAM_mb_getspanstatus(0, 4, 6, &alarm, &active, nullptr, nullptr, 1), 0);
        EXPECT_EQ(active, on ? 2 : 0);
        EXPECT_EQ(alarm, 0);
    }
}

// getspancfg gives the caller's order back; an E1 answer leaves byte 7 alone.
TEST_F(MbTest, SpanConfigurationReadsBackInTheCallersOrder)
{
    // setspancfg reorders the record for the wire and getspancfg has to undo that. In the T1 row
    // byte 7, 0x33, travels as the fourth configuration byte and returns as byte 7. In the E1 row
    // 0x77 is sent too but does not come back, so the prefilled 0xEE stays.
    const struct {
        const char *what;
        std::array<uint8_t, 8> set;
        std::array<uint8_t, 8> expect;  // read into a record prefilled with 0xEE
    } rows[] = {
        {"E1", {0, 1, 1, 0x21, 2, 1, 0x30, 0x77}, {0, 1, 1, 0x21, 2, 1, 0x30, 0xEE}},
        {"T1", {1, 0, 0, 0x22, 1, 0x31, 0x32, 0x33}, {1, 0, 0, 0x22, 1, 0x31, 0x32, 0x33}},
        {"J1", {2, 1, 1, 0x23, 0, 0x41, 0x42, 0x43}, {2, 1, 1, 0x23, 0, 0x41, 0x42, 0x43}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(OAM_mb_setspancfg(1, 5, 2, Cfg(row.set)), 0);
        SPAN_CFG got = Cfg({0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE});
        ASSERT_EQ(OAM_mb_getspancfg(1, 5, 2, &got, 1), 0);
        EXPECT_EQ(Raw(got), row.expect);
    }
}

// The alarm word is the low byte of the 16-bit field; null slip outputs are skipped.
TEST_F(MbTest, SpanStatusTakesTheAlarmsLowByte)
{
    // The value 0x1234 has two different halves, so the result shows which one was taken: 0x34,
    // printed in the log as 52.
    ASSERT_TRUE(mc_.network().setSpanAlarm(1, mcsim::SpanAddr{3, 1}, 0x1234));
    Edit(1, [](mcsim::Node &n) {
        auto &s = n.mb.spans[mcsim::SpanAddr{3, 1}];
        s.active = 1;
        // One negative and one larger count check that the slip values arrive as signed 32-bit
        // numbers with their bytes in the right order.
        s.sslip = -7;
        s.rslip = 123456;
    });
    uint16_t alarm = 0;
    uint8_t active = 0;
    int32_t sslip = 0, rslip = 0;
    ASSERT_EQ(OAM_mb_getspanstatus(1, 3, 1, &alarm, &active, &sslip, &rslip, 1), 0);
    EXPECT_EQ(alarm, 0x0034);
    EXPECT_EQ(active, 1);
    EXPECT_EQ(sslip, -7);
    EXPECT_EQ(rslip, 123456);

    // Cleared so that the second call must write the alarm itself. Without slip pointers the call
    // still succeeds, and its log line leaves the two slip values out.
    alarm = 0;
    ASSERT_EQ(OAM_mb_getspanstatus(1, 3, 1, &alarm, &active, nullptr, nullptr, 1), 0);
    EXPECT_EQ(alarm, 0x0034);
    const std::string log = Log();
    EXPECT_NE(log.find("mb_getspanstatus >>> Ok. n=1, b=3, s=1, Ret[ alarm=52  active=1  sslip=-7  rsli=123456 ] \r\n"),
              std::string::npos);
    EXPECT_NE(log.find("mb_getspanstatus >>> Ok. n=1, b=3, s=1, Ret[ alarm=52  active=1 ] \r\n"), std::string::npos);
}

// ---- Refusals -------------------------------------------------------------------------------

TEST_F(MbTest, ArgumentRefusalsSendNothing)
{
    uint8_t byte = 0;
    uint16_t word = 0;
    SPAN_CFG cfg{};
    SPAN_LOOPBACK lb{};
    uint8_t buf[OAM_MB_ALIAS_ROOM] = {};
    char text[OAM_MB_ALIAS_ROOM] = {};
    const std::string tooLong(1024, 'a');
    // Two records that pass the checks, all zero apart from the span type. The rows below change
    // one byte of them at a time, so the refusal belongs to that byte.
    const SPAN_CFG e1 = Cfg({0, 0, 0, 0, 0, 0, 0, 0});
    const SPAN_CFG t1 = Cfg({1, 0, 0, 0, 0, 0, 0, 0});
    // Takes the record by value and returns a changed copy, so e1 and t1 stay valid for the
    // following rows. byteNo is a position in the raw record, from 0 to 7.
    auto with = [](SPAN_CFG c, int byteNo, uint8_t v) {
        auto raw = Raw(c);
        raw[byteNo] = v;
        return Cfg(raw);
    };

    // The numbers used are the first ones refused: node 8, board 30, span 8. resetcomponent is
    // tried on both sides of its gap, at 192 and 254, and below zero. A null line means that the
    // row checks only the return value and the error code.
    const struct {
        const char *what;
        std::function<int()> call;
        const char *line;  // the refusal's text after "invalid param. "
    } rows[] = {
        {"fan n=8", [&] { return OAM_mb_getfanstatus(8, &byte, 1); }, "nodeno >= 8 || statusp == NULL \r\n"},
        {"fan null", [&] { return OAM_mb_getfanstatus(0, nullptr, 1); }, "nodeno >= 8 || statusp == NULL \r\n"},
        {"setrcspt null", [&] { return OAM_mb_setrcspt(0, nullptr); }, "nodeno >= 8 || rcsptp == NULL \r\n"},
        {"getrcspt n=8", [&] { return OAM_mb_getrcspt(8, buf, 1); }, "nodeno >= 8 || rcsptp == NULL \r\n"},
        {"setrcs n=8", [&] { return OAM_mb_setrcs(8, 1); }, "nodeno >= 8 \r\n"},
        {"getrcs null", [&] { return OAM_mb_getrcs(0, 0, nullptr, 1); }, "nodeno >= 8 || rcsp == NULL \r\n"},
        {"setspancfg b=30", [&] { return OAM_mb_setspancfg(0, 30, 0, e1); }, nullptr},
        {"setspancfg s=8", [&] { return OAM_mb_setspancfg(0, 0, 8, e1); }, nullptr},
        {"setspancfg spantype 3", [&] { return OAM_mb_setspancfg(0, 0, 0, with(e1, 0, 3)); }, nullptr},
        {"setspancfg law 2", [&] { return OAM_mb_setspancfg(0, 0, 0, with(e1, 1, 2)); }, nullptr},
        {"setspancfg coding 2", [&] { return OAM_mb_setspancfg(0, 0, 0, with(e1, 2, 2)); }, nullptr},
        {"setspancfg E1 errchecking 4", [&] { return OAM_mb_setspancfg(0, 0, 0, with(e1, 4, 4)); },
         "ST_E1: cfg.e1.errchecking>3 || cfg.e1.linetype != (0 / 1) \r\n"},
        {"setspancfg E1 linetype 2", [&] { return OAM_mb_setspancfg(0, 0, 0, with(e1, 5, 2)); },
         "ST_E1: cfg.e1.errchecking>3 || cfg.e1.linetype != (0 / 1) \r\n"},
        {"setspancfg T1 frametype 2", [&] { return OAM_mb_setspancfg(0, 0, 0, with(t1, 4, 2)); },
         "ST_T1: cfg.t1.frametype != (0 / 1) \r\n"},
        {"getspancfg n=8", [&] { return OAM_mb_getspancfg(8, 0, 0, &cfg, 1); }, "nodeno >= 8 || cfgp == NULL \r\n"},
        {"getspancfg null", [&] { return OAM_mb_getspancfg(0, 0, 0, nullptr, 1); }, "nodeno >= 8 || cfgp == NULL \r\n"},
        {"setspanlb b=30", [&] { return OAM_mb_setspanlb(0, 30, 0, lb); },
         "nodeno >= 8 || brdno >= 30 || spanno >= 8 \r\n"},
        {"getspanlb null", [&] { return OAM_mb_getspanlb(0, 0, 0, nullptr, 1); },
         "nodeno >= 8 || brdno >= 30 || spanno >= 8 || loopbackp == NULL \r\n"},
        {"setspanchlb null", [&] { return OAM_mb_setspanchlb(0, 0, 0, nullptr); },
         "nodeno >= 8 || brdno >= 30 || spanno >= 8) || enablep == NULL \r\n"},
        {"getspanchlb s=8", [&] { return OAM_mb_getspanchlb(0, 0, 8, buf, 1); },
         "nodeno >= 8 || brdno >= 30 || spanno >= 8) || enablep == NULL \r\n"},
        {"getspanstatus null alarm", [&] { return OAM_mb_getspanstatus(0, 0, 0, nullptr, &byte, nullptr, nullptr, 1); },
         "nodeno >= 8 || brdno >= 30 || spanno >= 8 || alarmp == NULL || activep == NULL \r\n"},
        {"getspanstatus null active", [&] { return OAM_mb_getspanstatus(0, 0, 0, &word, nullptr, nullptr, nullptr, 1); },
         "nodeno >= 8 || brdno >= 30 || spanno >= 8 || alarmp == NULL || activep == NULL \r\n"},
        {"resetcomponent -1", [&] { return OAM_mb_resetcomponent(0, -1); },
         "nodeno >= 8 || index < 0 || index > 0xbf || index != 0xff \r\n"},
        {"resetcomponent 192", [&] { return OAM_mb_resetcomponent(0, 192); }, nullptr},
        {"resetcomponent 254", [&] { return OAM_mb_resetcomponent(0, 254); }, nullptr},
        {"resetcomponent n=8", [&] { return OAM_mb_resetcomponent(8, 0); }, nullptr},
        {"activespan s=8", [&] { return OAM_mb_activespan(0, 0, 8); }, "nodeno >= 8 || brdno >= 30 || spanno >= 8 \r\n"},
        {"deactivespan b=30", [&] { return OAM_mb_deactivespan(0, 30, 0); }, nullptr},
        {"setspanalias null", [&] { return OAM_mb_setspanalias(0, 0, 0, nullptr); },
         "nodeno >= 8 || brdno >= 30 || spanno >= 8) || aliasp == NULL || strlen overflow \r\n"},
        {"setspanalias 1024", [&] { return OAM_mb_setspanalias(0, 0, 0, tooLong.c_str()); }, nullptr},
        {"getspanalias null", [&] { return OAM_mb_getspanalias(0, 0, 0, nullptr, 1); },
         "nodeno >= 8 || brdno >= 30 || spanno >= 8) || aliasp == NULL \r\n"},
        {"getspanalias n=8", [&] { return OAM_mb_getspanalias(8, 0, 0, text, 1); }, nullptr},
    };
    const size_t from = Mark();
    std::vector<std::string> lines;
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
        // The expected lines are gathered and looked up after the loop, so the log has to be
        // flushed and read only once.
        if (row.line)
            lines.push_back(std::string(" >>> invalid param. ") + row.line);
    }
    // Nothing went to the MC: only the link's own messages since the mark,
    // and the board-existence poll the library makes on its own once any
    // test of the process switched its node poll on.
    for (uint16_t mt = 0x1430; mt <= 0x1445; ++mt)
        if (!rig::IsLibrarysOwnPoll(mt)) {
            // The loop covers the whole range of message types used by the calls in this file, so
            // a refused call that sent some other request of the family is noticed too.
            EXPECT_EQ(Requests(mt, from), 0u) << std::hex << mt;
        }
    const std::string log = Log();
    for (const std::string &l : lines)
        EXPECT_NE(log.find(l), std::string::npos) << l;
    // The general setspancfg refusal is the same for its first five rows, so those have a null
    // line and the text is looked for once here.
    EXPECT_NE(log.find("mb_setspancfg >>> invalid param. nodeno >= 8 || brdno >= 30 || spanno >= 8 || cfg.spantype "
                       "!= (ST_E1 / ST_T1 / ST_J1) || cfg.law != (A_LAW / U_LAW) || cfg.codingmethod != (0 / 1) \r\n"),
              std::string::npos);
}

// ---- Lines ---------------------------------------------------------------------------------

TEST_F(MbTest, LinesCarryTheRecordsAndFollowTheLogFlag)
{
    // The log prints bytes 4 to 7 through both views, whatever the span type. With 2, 1, 7, 9 this
    // gives ec=2, lt=1, cv=7 for e1 and ft=2, cn=1, ll=7, cv=9 for t1.
    ASSERT_EQ(OAM_mb_setspancfg(1, 2, 3, Cfg({0, 1, 1, 4, 2, 1, 7, 9})), 0);
    ASSERT_EQ(OAM_mb_setspanlb(1, 2, 3, SPAN_LOOPBACK{1, 0, 1, 0}), 0);
    // deactivespan shares the lines of activespan: it is expected under the name mb_activespan
    // with bEnable=0.
    ASSERT_EQ(OAM_mb_deactivespan(1, 2, 3), 0);
    SPAN_LOOPBACK lb{};
    ASSERT_EQ(OAM_mb_getspanlb(1, 2, 3, &lb, 1), 0);
    uint8_t fan = 0;
    ASSERT_EQ(OAM_mb_getfanstatus(7, &fan, 0), 0);  // muted
    ASSERT_EQ(OAM_mb_getfanstatus(8, &fan, 0), -1);  // muted, error line too
    const std::string log = Log();
    for (const char *line : {
             "mb_setspancfg >>> params: n=1, b=2, s=3, cfg<spantype=0, signallingmode=4, codingmethod=1, law=1, "
             "e1<lt=1,ec=2,cv=7>, t1<ft=2,ll=7,cn=1,cv=9>> \r\n",
             "mb_setspancfg >>> Ok. \r\n",
             "mb_setspanlb >>> params: n=1, b=2, s=3, loopback<FLB=1, PLB=0, RLB=1, LLB=0> \r\n",
             "mb_activespan >>> params: n=1, b=2, s=3, bEnable=0 \r\n",
             "mb_activespan >>> Ok. \r\n",
             "mb_getspanlb >>> Ok. n=1, b=2, s=3, Ret[loopback<FLB=1, PLB=0, RLB=1, LLB=0>] \r\n",
         })
        EXPECT_NE(log.find(line), std::string::npos) << line;
    // The function's name must not appear anywhere in the log, which covers the successful call
    // and the refused one together. A call to getfanstatus with the log flag on must therefore not
    // be added to this test.
    EXPECT_EQ(log.find("mb_getfanstatus"), std::string::npos);
}

// ---- Answers that are refused or malformed ---------------------------------------------------

TEST_F(MbTest, RefusedAnswerLeavesTheOutputsAlone)
{
    // The script replaces the MC's normal answer to 0x1436 with result -301, so the refusal comes
    // from the MC and not from an argument check.
    mc_.script({.mt = 0x1436, .ret = -301});
    SPAN_CFG cfg = Cfg({5, 5, 5, 5, 5, 5, 5, 5});
    EXPECT_EQ(OAM_mb_getspancfg(1, 0, 0, &cfg, 1), -1);
    // The caller does not see the MC's number itself: the last error is that number after
    // OApi_MapMcRet.
    EXPECT_EQ(OAM_sr_lasterr(), OApi_MapMcRet(-301));
    EXPECT_EQ(Raw(cfg), (std::array<uint8_t, 8>{5, 5, 5, 5, 5, 5, 5, 5}));
}

TEST_F(MbTest, ShortAnswerFailsWithoutWriting)
{
    // Cut within the slip counters.
    mc_.script({.mt = 0x143B, .truncateTo = 20});
    uint16_t alarm = 0xAAAA;
    uint8_t active = 0xAA;
    // The caller passes no slip pointers, yet an answer cut inside those counters still fails the
    // call. Alarm and active must keep their starting patterns, so the length has to be checked
    // before the first output is written.
    EXPECT_EQ(OAM_mb_getspanstatus(1, 0, 0, &alarm, &active, nullptr, nullptr, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OApi_MapMcRet(OAM_ERR_MSGTYPE));
    EXPECT_EQ(alarm, 0xAAAA);
    EXPECT_EQ(active, 0xAA);
}

// An alias answer without a NUL fills the caller's room with 1023
// characters and a NUL, and never more.
TEST_F(MbTest, AliasAnswerWithoutNulStaysInTheRoom)
{
    // The body holds 1500 characters, more than the caller's room and without an end mark, so both
    // the cut and the closing NUL must come from the library.
    mc_.script({.mt = 0x1445, .body = Bytes(1500, 'w')});
    // The 64 extra characters behind the room act as a guard zone: a write past the end changes a
    // '#' and is seen by the loop below, while the memory still belongs to the vector.
    std::vector<char> room(OAM_MB_ALIAS_ROOM + 64, '#');
    ASSERT_EQ(OAM_mb_getspanalias(1, 0, 0, room.data(), 0), 0);
    // The string is built up to the first NUL. If that were missing at position 1023, the text
    // would run on into the '#' characters and the comparison would fail.
    EXPECT_EQ(std::string(room.data()), std::string(1023, 'w'));
    for (size_t i = OAM_MB_ALIAS_ROOM; i < room.size(); ++i)
        ASSERT_EQ(room[i], '#') << i;
}

}  // namespace

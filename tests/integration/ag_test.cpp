// The analogue gateway calls against the stand-in MC: the request bytes of
// each call, settings written and read back, the argument refusals, state
// lists that claim more items than the caller's room or than they carry,
// the MC's refusal, the link down, and the log lines.
#include "runtime/framing.h"
#include "runtime/netcom.h"
#include "runtime/requestpath.h"
#include "runtime/sysparam.h"
#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/wtresptab.h"

#include "families.h"
#include "server.h"
#include "wait_rig.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <stdlib.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Bytes = std::vector<uint8_t>;

constexpr int kAgTimeoutMs = 2000;  // answered calls never come near it, even under load
constexpr int kWaitOutMs = 300;    // calls that must wait it out
constexpr uint16_t kMtBare = 0x15F0;  // answered bare by mcsim: a round trip behind a call
constexpr uint8_t kAgNode = 2;          // the node with analogue boards

using rig::WaitUntil;

// from is a recorder size taken before the call under test, so records of earlier calls with the
// same type stay out of the match.
mcsim::Match Received(uint16_t mt, size_t from)
{
    mcsim::Match m;
    m.kind = mcsim::RecordKind::Received;
    m.mt = mt;
    m.from = from;
    return m;
}

// A request as the tables give it: Len, MT, a zero reserved word, the body
// (the SN is the library's choice and is left out of the comparison).
Bytes Request(uint16_t mt, const Bytes &body)
{
    // Len counts what follows its own two bytes: the 12 header bytes and the body, less 2. A body
    // of 6 bytes makes an 18-byte message with Len 16, sent as 00 10.
    const size_t len = 12 + body.size() - 2;
    Bytes b = {uint8_t(len >> 8), uint8_t(len), uint8_t(mt >> 8), uint8_t(mt), 0, 0, 0, 0, 0, 0, 0, 0};
    b.insert(b.end(), body.begin(), body.end());
    return b;
}

// Zeroes bytes 4 to 7, which Request also leaves zero, so that two messages can be compared whole.
// A message shorter than 8 bytes comes back as it is and fails the comparison instead of being
// written past its end.
Bytes WithoutSn(Bytes b)
{
    if (b.size() >= 8)
        std::fill(b.begin() + 4, b.begin() + 8, 0);
    return b;
}

// Runs the library in this process against an mcsim server of its own for each test. The library's
// settings are global, so SetUp and TearDown both put them back; a test that changes one, such as
// the time-out, leaves that to TearDown.
class AgTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OSys_ResetDefaults();
        // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not
        // a pointer to a literal.
        char dir[] = "/tmp/telvord_ag_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        logDir_ = dir;
        ASSERT_EQ(OAM_sr_SetLogDir(logDir_.c_str()), 0);
        const int32_t on = 1;
        OAM_sr_SetSysParam(OAM_PARMID_IMMEDIA_PRINT_LOG, &on);
        // Switches on all 16 filters but LOG_FLT_ERR_ONLY, as the tests compare ordinary lines as
        // well as error lines.
        LOG_FILTER all{};
        for (unsigned i = 0; i < 16; ++i)
            all.sw[i] = i == LOG_FLT_ERR_ONLY ? 0 : 1;
        OAM_sr_SetLogFilter(&all);
        ASSERT_EQ(OAM_sr_settimeout(kAgTimeoutMs), 0);

        // The node is in place before the server starts and the library connects. Tests count on
        // its values: the three boards come back as entries 0, 1 and 2 of a loop state list, and
        // agQuery is what the board query returns.
        mcsim::Node n;
        n.number = kAgNode;
        n.ip = "10.0.0.12";
        n.analog = {mcsim::kBrdAgFxo, mcsim::kBrdAgFxs, mcsim::kBrdAgAhr};
        n.agQuery = {3, 250};
        ASSERT_TRUE(mc_.network().putNode(n));
        mc_.start();
        ASSERT_EQ(OAM_Api_Init(mc_.host().c_str(), mc_.port(), 1), 0);
        // A zero from OAM_Api_Init does not yet mean a working link. Without this wait the first
        // call of a test could run into its time-out, as LinkDownEndsAsTimeOut shows.
        ASSERT_TRUE(WaitUntil([] { return OMcCom_IsLinkOk(1) == 1; }, 5s));
    }

    void TearDown() override
    {
        // The library goes down before the server, so it doesn't see a lost link on the way out,
        // and the log directory goes last, once nothing writes to it.
        EXPECT_EQ(OAM_Api_Uninit(), 0);
        mc_.stop();
        OAM_sr_settimeout(SEND_DEFAULT_TIMEOUT_MS);
        // Filters 0, 2, 3 and 14 are on by default and the others off; the zeroed struct supplies
        // the others.
        LOG_FILTER defaults{};
        defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
        OAM_sr_SetLogFilter(&defaults);
        OSys_ResetDefaults();
        // The overload with an error code doesn't throw, so a directory that can't be removed does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(logDir_, ec);
    }

    // A synchronous bare request: once answered, everything sent before it has reached mcsim.
    void Flush()
    {
        // The message is a bare header, so its length is sizeof h. The byte order is turned last,
        // after Init has filled the fields in host order.
        MSG_HEAD h;
        h.Init(kMtBare, sizeof h);
        h.ConvByteOrder(MSG_HOST_TO_NET);
        WAIT_SLOT ctx{};
        ASSERT_EQ(OApi_SendAndWait(1, kMtBare, nullptr, &h, sizeof h, &ctx, SEND_RAW, 2), 0);
    }

    // The requests of type mt mcsim received since from.
    std::vector<Bytes> Sent(uint16_t mt, size_t from)
    {
        // Without the flush a request could still be on its way, and a test that expects nothing
        // sent would pass too early. The flush uses its own type, kMtBare, so it does not show up
        // in the result for the types the tests ask about.
        Flush();
        std::vector<Bytes> out;
        for (const mcsim::Record &r : mc_.recorder().find(Received(mt, from)))
            out.push_back(r.bytes);
        return out;
    }

    // Joins the contents of the files in the log directory. TakeLines keeps an offset into this
    // text, so what was read before has to stay in its place from one call to the next.
    std::string LogText() const
    {
        std::string all;
        for (const auto &e : std::filesystem::directory_iterator(logDir_)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            all += s.str();
        }
        return all;
    }

    // The family's lines written since the last call, from their name on,
    // "E " before an error line and "  " before the others.
    std::vector<std::string> TakeLines()
    {
        // The number makes each marker unique, and the space behind it keeps marker 1 from
        // matching marker 11. LOG_FORCE is set so that the marker does not hang on the filter
        // settings.
        const std::string marker = "ag-test-mark " + std::to_string(++marks_) + " \r\n";
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE, "%s", marker.c_str());
        std::string text;
        // Reads the files again until the marker shows up. Lines logged before it are then in text
        // as well, so the result is complete and not a matter of timing.
        EXPECT_TRUE(WaitUntil([&] {
            text = LogText();
            return text.find(marker) != std::string::npos;
        }));
        std::vector<std::string> out;
        // end lies inside the marker's own line, behind that line's prefix. The newline of that
        // line is therefore beyond end, which stops the loop below before the marker line is
        // taken.
        const size_t end = text.find(marker);
        for (size_t pos = consumed_; pos < end;) {
            const size_t eol = text.find('\n', pos);
            if (eol == std::string::npos || eol > end)
                break;
            const std::string line = text.substr(pos, eol + 1 - pos);
            pos = eol + 1;
            // The tag is tried first because an answer line such as "[AG][Resp] ag_getloopback"
            // also contains " ag_"; the other order would cut the tag off.
            size_t at = line.find("[AG]");
            if (at == std::string::npos)
                at = line.find(" ag_");
            // Lines with neither text come from other parts of the library or from the flush and
            // are left out.
            if (at == std::string::npos)
                continue;
            // A match on " ag_" starts at the space, so step over it; a match on "[AG]" already
            // starts at the right character.
            at = line[at] == ' ' ? at + 1 : at;
            // Columns 4 to 7 of the prefix hold "$E  " on an error line. The rest of the prefix is
            // dropped, so the expected texts need not know it.
            out.push_back((line.compare(4, 4, "$E  ") == 0 ? "E " : "  ") + line.substr(at));
        }
        // Go on behind the newline of the marker line, so the next call starts at the beginning of
        // a line and sees none of these lines again.
        consumed_ = text.find('\n', end) + 1;
        return out;
    }

    void LinkDown()
    {
        // New connections are refused before the present ones are closed; the other way round the
        // library could connect again in between and the link would come back.
        mc_.refuseConnections(true);
        for (mcsim::ConnId c : mc_.connections())
            mc_.closeNow(c);
        ASSERT_TRUE(WaitUntil([] { return OMcCom_IsLinkOk(1) == 0; }));
    }

    mcsim::Server mc_;
    std::string logDir_;
    // Offset into LogText up to which TakeLines has read.
    size_t consumed_ = 0;
    int marks_ = 0;
};

// Outputs a call may write.
struct Outs {
    // No call under test gives -7 as a count, so finding it afterwards proves that the call left
    // the output alone.
    int32_t num = -7;
    // Both arrays have one element more than the library may fill. A write past the room lands in
    // that spare element, where a test can see it.
    std::array<AG_LOOP_STATUS, OAM_AG_LOOP_STATUS_MAX + 1> loops{};
    std::array<AG_LINK_STATUS, OAM_AG_LINK_STATUS_MAX + 1> links{};
    uint8_t b1 = 0xEE, b2 = 0xEE;
};

using Call = std::function<int(Outs &)>;

// ---- Request bytes ----------------------------------------------------------------

TEST_F(AgTest, RequestBytesFollowTheTables)
{
    // Parameter type 0 is one 32-bit value in host order, which must leave as A1 B2 C3 D4. On a
    // little-endian host asHost holds D4 C3 B2 A1, so bytes merely copied would fail the row.
    const uint32_t hostValue = 0xA1B2C3D4;
    uint8_t asHost[4];
    std::memcpy(asHost, &hostValue, 4);
    static const uint8_t raw3[] = {0xA1, 0xB2, 0xC3};
    const std::vector<uint8_t> full(OAM_AG_TEST_PARAM_MAX, 0x5A);
    // The body is node, type, four bytes of time, four bytes of length and the parameter bytes.
    // The length 512 is 00 00 02 00, and the 522 body bytes give a Len of 532.
    Bytes fullBody = {kAgNode, 1, 0, 0, 0, 0, 0x00, 0x00, 0x02, 0x00};
    fullBody.insert(fullBody.end(), full.begin(), full.end());

    // body is what follows the 12-byte header, with numbers in network order: board 18 is 00 12
    // and board 29 is 00 1D. The row without parameter bytes asks for length 2 with a null pointer
    // and expects two zero bytes in their place.
    struct Row {
        const char *what;
        uint16_t mt;
        Call call;
        Bytes body;
        int result;
    } const rows[] = {
        {"set link control", 0x14F2, [](Outs &) { return OAM_ag_setlinkctrl(kAgNode, 18, 29, 7); },
         {kAgNode, 0x00, 0x12, 0x00, 0x1D, 7}, 0},
        {"set loop control, every board", 0x14F3, [](Outs &) { return OAM_ag_setloopback(kAgNode, 0xFFFF, 1); },
         {kAgNode, 0xFF, 0xFF, 1}, 0},
        {"set loop control, board 29", 0x14F3, [](Outs &) { return OAM_ag_setloopback(kAgNode, 29, 0x80); },
         {kAgNode, 0x00, 0x1D, 0x80}, 0},
        {"loop states", 0x14F4, [](Outs &o) { return OAM_ag_getloopback(kAgNode, &o.num, o.loops.data(), 1); },
         {kAgNode}, 0},
        {"link states", 0x14F5, [](Outs &o) { return OAM_ag_getlinkctrl(kAgNode, &o.num, o.links.data(), 1); },
         {kAgNode}, 0},
        {"test message type 0: one 32-bit value", 0x14F6,
         [&](Outs &) { return OAM_ag_testmsg(kAgNode, 0, 0x01020304, 4, asHost); },
         {kAgNode, 0, 0x01, 0x02, 0x03, 0x04, 0, 0, 0, 4, 0xA1, 0xB2, 0xC3, 0xD4}, 0},
        {"test message type 1: bytes as given", 0x14F6, [](Outs &) { return OAM_ag_testmsg(kAgNode, 1, 5, 3, raw3); },
         {kAgNode, 1, 0, 0, 0, 5, 0, 0, 0, 3, 0xA1, 0xB2, 0xC3}, 0},
        {"test message without parameter bytes", 0x14F6,
         [](Outs &) { return OAM_ag_testmsg(kAgNode, 1, 0, 2, nullptr); }, {kAgNode, 1, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}, 0},
        {"test message of 512 parameter bytes", 0x14F6,
         [&](Outs &) { return OAM_ag_testmsg(kAgNode, 1, 0, OAM_AG_TEST_PARAM_MAX, full.data()); }, fullBody, 0},
        // Node numbers of these two go out unchecked; mcsim knows no node 9.
        {"test message to node 9", 0x14F6, [](Outs &) { return OAM_ag_testmsg(9, 2, 0, 0, nullptr); },
         {9, 2, 0, 0, 0, 0, 0, 0, 0, 0}, -1},
        {"board query", 0x14F7, [](Outs &o) { return OAM_ag_brdquery(kAgNode, &o.b1, &o.b2, 1); }, {kAgNode}, 0},
        {"board query of node 9", 0x14F7, [](Outs &o) { return OAM_ag_brdquery(9, &o.b1, &o.b2, 1); }, {9}, -1},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        const size_t from = mc_.recorder().size();
        Outs o;
        EXPECT_EQ(r.call(o), r.result);
        const std::vector<Bytes> sent = Sent(r.mt, from);
        // Exactly one request is expected even where the call fails, so a refused call must not be
        // sent a second time.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(WithoutSn(sent[0]), Request(r.mt, r.body));
    }
}

// ---- Settings read back -------------------------------------------------------------

TEST_F(AgTest, LoopControlReadsBack)
{
    // Board 29 is not among the node's three boards, yet its setting is kept and listed.
    ASSERT_EQ(OAM_ag_setloopback(kAgNode, 29, 5), 0);
    Outs o;
    ASSERT_EQ(OAM_ag_getloopback(kAgNode, &o.num, o.loops.data(), 1), 0);
    ASSERT_EQ(o.num, 1);
    // The unary plus turns the small field into an int, so a failure prints a number instead of a
    // character and no reference to the member is taken.
    EXPECT_EQ(+o.loops[0].brdno, 29);
    EXPECT_EQ(+o.loops[0].state, 5);

    // Every board: the node's three analogue boards, board 29 and the
    // 0xFFFF entry itself.
    ASSERT_EQ(OAM_ag_setloopback(kAgNode, OAM_AG_BRDNO_ALL, 2), 0);
    ASSERT_EQ(OAM_ag_getloopback(kAgNode, &o.num, o.loops.data(), 1), 0);
    ASSERT_EQ(o.num, 5);
    // The board number is a signed 16-bit field, so the 0xFFFF entry reads back as -1.
    const int16_t boards[] = {0, 1, 2, 29, -1};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(+o.loops[i].brdno, boards[i]);
        EXPECT_EQ(+o.loops[i].state, 2);
    }
}

// A board pair is the key of a setting. The third call names the pair 0 and 29 again, so its state
// goes from 1 to 4 in the first place of the list, and two entries remain instead of three.
TEST_F(AgTest, LinkControlReadsBack)
{
    ASSERT_EQ(OAM_ag_setlinkctrl(kAgNode, 0, 29, 1), 0);
    ASSERT_EQ(OAM_ag_setlinkctrl(kAgNode, 2, 1, 3), 0);
    ASSERT_EQ(OAM_ag_setlinkctrl(kAgNode, 0, 29, 4), 0);  // replaces the first
    Outs o;
    ASSERT_EQ(OAM_ag_getlinkctrl(kAgNode, &o.num, o.links.data(), 1), 0);
    ASSERT_EQ(o.num, 2);
    EXPECT_EQ(+o.links[0].brdno1, 0);
    EXPECT_EQ(+o.links[0].brdno2, 29);
    EXPECT_EQ(+o.links[0].state, 4);
    EXPECT_EQ(+o.links[1].brdno1, 2);
    EXPECT_EQ(+o.links[1].brdno2, 1);
    EXPECT_EQ(+o.links[1].state, 3);
}

// The two values come from agQuery in SetUp. They differ, so swapped outputs would show.
TEST_F(AgTest, BoardQueryGivesBothBytes)
{
    Outs o;
    ASSERT_EQ(OAM_ag_brdquery(kAgNode, &o.b1, &o.b2, 1), 0);
    EXPECT_EQ(o.b1, 3);
    EXPECT_EQ(o.b2, 250);
}

// ---- Refusals ------------------------------------------------------------------------

TEST_F(AgTest, ArgumentBoundaries)
{
    // One byte more than allowed, so the 513-byte row hands over real memory and can be refused
    // for its length alone.
    static const uint8_t param[OAM_AG_TEST_PARAM_MAX + 1] = {};
    // The rows stand on both sides of each limit: node 7 passes and 8 does not, board 29 passes
    // and 30 does not. 0xFFFF means every board for the loop control only; as a board of a link it
    // is refused.
    struct Row {
        const char *what;
        uint16_t mt;
        Call call;
        bool refused;  // -1 with -556 and nothing sent; else the request goes out
    } const rows[] = {
        {"link: node 7", 0x14F2, [](Outs &) { return OAM_ag_setlinkctrl(7, 29, 29, 0); }, false},
        {"link: node 8", 0x14F2, [](Outs &) { return OAM_ag_setlinkctrl(8, 0, 0, 0); }, true},
        {"link: first board 30", 0x14F2, [](Outs &) { return OAM_ag_setlinkctrl(0, 30, 0, 0); }, true},
        {"link: second board 30", 0x14F2, [](Outs &) { return OAM_ag_setlinkctrl(0, 0, 30, 0); }, true},
        {"link: second board 0xFFFF", 0x14F2, [](Outs &) { return OAM_ag_setlinkctrl(0, 0, 0xFFFF, 0); }, true},
        {"loop: board 29", 0x14F3, [](Outs &) { return OAM_ag_setloopback(kAgNode, 29, 0); }, false},
        {"loop: every board", 0x14F3, [](Outs &) { return OAM_ag_setloopback(kAgNode, 0xFFFF, 0); }, false},
        {"loop: board 30", 0x14F3, [](Outs &) { return OAM_ag_setloopback(kAgNode, 30, 0); }, true},
        {"loop: board 0xFFFE", 0x14F3, [](Outs &) { return OAM_ag_setloopback(kAgNode, 0xFFFE, 0); }, true},
        {"loop: node 8", 0x14F3, [](Outs &) { return OAM_ag_setloopback(8, 0, 0); }, true},
        {"loop states: node 8", 0x14F4, [](Outs &o) { return OAM_ag_getloopback(8, &o.num, o.loops.data(), 1); },
         true},
        {"loop states: no count", 0x14F4, [](Outs &o) { return OAM_ag_getloopback(0, nullptr, o.loops.data(), 1); },
         true},
        {"loop states: no array", 0x14F4, [](Outs &o) { return OAM_ag_getloopback(0, &o.num, nullptr, 1); }, true},
        {"link states: node 8", 0x14F5, [](Outs &o) { return OAM_ag_getlinkctrl(8, &o.num, o.links.data(), 1); },
         true},
        {"link states: no count", 0x14F5, [](Outs &o) { return OAM_ag_getlinkctrl(0, nullptr, o.links.data(), 1); },
         true},
        {"link states: no array", 0x14F5, [](Outs &o) { return OAM_ag_getlinkctrl(0, &o.num, nullptr, 1); }, true},
        {"test: negative length", 0x14F6, [](Outs &) { return OAM_ag_testmsg(kAgNode, 1, 0, -1, param); }, true},
        {"test: 513 bytes", 0x14F6,
         [](Outs &) { return OAM_ag_testmsg(kAgNode, 1, 0, OAM_AG_TEST_PARAM_MAX + 1, param); }, true},
        {"test: 512 bytes", 0x14F6, [](Outs &) { return OAM_ag_testmsg(kAgNode, 1, 0, OAM_AG_TEST_PARAM_MAX, param); },
         false},
        {"query: no first output", 0x14F7, [](Outs &o) { return OAM_ag_brdquery(kAgNode, nullptr, &o.b2, 1); }, true},
        {"query: no second output", 0x14F7, [](Outs &o) { return OAM_ag_brdquery(kAgNode, &o.b1, nullptr, 1); },
         true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        const size_t from = mc_.recorder().size();
        Outs o;
        const int res = r.call(o);
        // This flushes, so the last error read below has survived a successful OApi_SendAndWait.
        const size_t sent = Sent(r.mt, from).size();
        if (r.refused) {
            EXPECT_EQ(res, -1);
            EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
            EXPECT_EQ(sent, 0u);
            EXPECT_EQ(o.num, -7);
        } else {
            // Only the error code is checked and not the result, because node 7 is not set up in
            // mcsim. Some of these rows follow a refused one, so the parameter error left by that
            // row must be gone too.
            EXPECT_NE(OAM_sr_lasterr(), OAM_ERR_PARAM);
            EXPECT_EQ(sent, 1u);
        }
    }
}

// ---- State lists as the MC sends them -------------------------------------------------

// A state-list answer: the count it claims, then items filled with their index.
Bytes ListBody(uint16_t claimed, size_t items, size_t itemSize)
{
    // ListBody(5, 2, 3) gives 00 05, then 00 00 40 and 00 01 41: five items claimed, two present.
    // With an item size of 5 the second item is 00 01 01 01 41.
    Bytes b = {uint8_t(claimed >> 8), uint8_t(claimed)};
    for (size_t i = 0; i < items; ++i) {
        b.push_back(0);
        b.push_back(uint8_t(i));  // first board
        if (itemSize == 5) {
            b.push_back(0x01);    // second board 0x0100 + i
            b.push_back(uint8_t(i));
        }
        b.push_back(uint8_t(0x40 + i));  // state
    }
    return b;
}

TEST_F(AgTest, StateListsStayWithinTheRoomAndTheItemsPresent)
{
    // expect is the smallest of three numbers: the items claimed, the items present and the
    // caller's room. Five claimed with two sent gives 2, and 40 of both gives the room.
    struct Row {
        const char *what;
        bool loops;
        uint16_t claimed;
        size_t items;
        int32_t expect;
    } const rows[] = {
        {"loop: none", true, 0, 0, 0},
        {"loop: 40 claimed and sent", true, 40, 40, OAM_AG_LOOP_STATUS_MAX},
        {"loop: 31 exactly", true, 31, 31, 31},
        {"loop: 5 claimed, 2 sent", true, 5, 2, 2},
        {"link: none", false, 0, 0, 0},
        {"link: 35 claimed and sent", false, 35, 35, OAM_AG_LINK_STATUS_MAX},
        {"link: 9 claimed, 3 sent", false, 9, 3, 3},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        const uint16_t mt = r.loops ? 0x14F4 : 0x14F5;
        // The scripted answer takes the place of mcsim's own for this type until it is removed by
        // its id.
        const uint32_t id = mc_.script({.mt = mt, .body = ListBody(r.claimed, r.items, r.loops ? 3 : 5)});
        Outs o;
        // The states in the list run from 0x40 to at most 0x67 and the boards are not negative, so
        // -9 and 0x99 can't be mistaken for something the call wrote.
        o.loops.fill(AG_LOOP_STATUS{-9, 0x99});
        o.links.fill(AG_LINK_STATUS{-9, -9, 0x99});
        const int res = r.loops ? OAM_ag_getloopback(kAgNode, &o.num, o.loops.data(), 1)
                                : OAM_ag_getlinkctrl(kAgNode, &o.num, o.links.data(), 1);
        // Removed ahead of the checks, so the next row of the same type meets only its own script.
        mc_.removeScript(id);
        ASSERT_EQ(res, 0);
        EXPECT_EQ(o.num, r.expect);
        // Goes through the whole array with its spare last element, and through the other kind's
        // array as well, which must be untouched throughout.
        for (size_t i = 0; i < o.loops.size(); ++i) {
            const bool written = r.loops && int32_t(i) < r.expect;
            EXPECT_EQ(+o.loops[i].brdno, written ? int(i) : -9) << i;
            EXPECT_EQ(+o.loops[i].state, written ? int(0x40 + i) : 0x99) << i;
        }
        for (size_t i = 0; i < o.links.size(); ++i) {
            const bool written = !r.loops && int32_t(i) < r.expect;
            EXPECT_EQ(+o.links[i].brdno1, written ? int(i) : -9) << i;
            EXPECT_EQ(+o.links[i].brdno2, written ? int(0x100 + i) : -9) << i;
            EXPECT_EQ(+o.links[i].state, written ? int(0x40 + i) : 0x99) << i;
        }
    }
}

// A refusal of the MC leaves the outputs alone; an answer cut short is no success.
TEST_F(AgTest, RefusedOrShortAnswersLeaveTheOutputs)
{
    struct Row {
        const char *what;
        uint16_t mt;
        Call call;
        mcsim::Script script;
        int lastErr;
    };
    mcsim::Script refuse;
    refuse.ret = -298;
    // One byte is too short for the two-byte count of a list and for the two bytes of a board
    // query.
    mcsim::Script shortBody;
    shortBody.body = Bytes{0};
    // The expected codes come from the library's own mapping, so the test holds the calls to that
    // mapping without fixing its numbers.
    int mapped = 0, malformed = 0;
    OApi_MapMcRet(-298, &mapped);
    OApi_MapMcRet(WAIT_RET_MALFORMED, &malformed);
    const std::vector<Row> rows = {
        {"loop states refused", 0x14F4, [](Outs &o) { return OAM_ag_getloopback(kAgNode, &o.num, o.loops.data(), 1); },
         refuse, mapped},
        {"link states refused", 0x14F5, [](Outs &o) { return OAM_ag_getlinkctrl(kAgNode, &o.num, o.links.data(), 1); },
         refuse, mapped},
        {"query refused", 0x14F7, [](Outs &o) { return OAM_ag_brdquery(kAgNode, &o.b1, &o.b2, 1); }, refuse, mapped},
        {"set refused", 0x14F3, [](Outs &) { return OAM_ag_setloopback(kAgNode, 1, 1); }, refuse, mapped},
        {"test refused", 0x14F6, [](Outs &) { return OAM_ag_testmsg(kAgNode, 1, 0, 0, nullptr); }, refuse, mapped},
        {"loop states cut short", 0x14F4,
         [](Outs &o) { return OAM_ag_getloopback(kAgNode, &o.num, o.loops.data(), 1); }, shortBody, malformed},
        {"query cut short", 0x14F7, [](Outs &o) { return OAM_ag_brdquery(kAgNode, &o.b1, &o.b2, 1); }, shortBody,
         malformed},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        // The rows share two scripts, so each works on a copy that gets its own message type.
        mcsim::Script s = r.script;
        s.mt = r.mt;
        const uint32_t id = mc_.script(s);
        Outs o;
        // Marking the first element is enough, since a list is written from the front.
        o.loops[0] = AG_LOOP_STATUS{-9, 0x99};
        o.links[0] = AG_LINK_STATUS{-9, -9, 0x99};
        EXPECT_EQ(r.call(o), -1);
        EXPECT_EQ(OAM_sr_lasterr(), r.lastErr);
        mc_.removeScript(id);
        EXPECT_EQ(o.num, -7);
        EXPECT_EQ(+o.loops[0].brdno, -9);
        EXPECT_EQ(+o.links[0].brdno1, -9);
        EXPECT_EQ(o.b1, 0xEE);
        EXPECT_EQ(o.b2, 0xEE);
    }
}

// No link test in this family: with the link down every call waits out the
// time-out and ends as one, never as a lost link.
TEST_F(AgTest, LinkDownEndsAsTimeOut)
{
    // Six calls wait this out one after another: about 1.8 seconds, where the fixture's 2000 ms
    // would make it 12.
    ASSERT_EQ(OAM_sr_settimeout(kWaitOutMs), 0);
    // An ASSERT inside LinkDown only leaves that function; the wrapper ends the test too, which
    // would otherwise run with the link still up.
    ASSERT_NO_FATAL_FAILURE(LinkDown());
    const Call calls[] = {
        [](Outs &) { return OAM_ag_setlinkctrl(kAgNode, 0, 1, 1); },
        [](Outs &) { return OAM_ag_setloopback(kAgNode, 0, 1); },
        [](Outs &o) { return OAM_ag_getloopback(kAgNode, &o.num, o.loops.data(), 1); },
        [](Outs &o) { return OAM_ag_getlinkctrl(kAgNode, &o.num, o.links.data(), 1); },
        [](Outs &) { return OAM_ag_testmsg(kAgNode, 1, 0, 0, nullptr); },
        [](Outs &o) { return OAM_ag_brdquery(kAgNode, &o.b1, &o.b2, 1); },
    };
    int k = 0;
    for (const Call &call : calls) {
        SCOPED_TRACE(k++);
        Outs o;
        EXPECT_EQ(call(o), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_TIMEOUT);
        EXPECT_EQ(o.num, -7);
    }
    const std::vector<std::string> lines = TakeLines();
    const std::vector<std::string> names = {"ag_setlinkctrl", "ag_setloopback", "ag_getloopback",
                                            "ag_getlinkctrl", "ag_testmsg",     "ag_brdquery"};
    ASSERT_EQ(lines.size(), 2 * names.size());
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(lines[2 * i + 1], "E " + names[i] + " >>> time out. \r\n");
}

// ---- Log lines ----------------------------------------------------------------------------

unsigned P(const void *p) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)); }

// The attribute sits on a declaration of its own because GCC does not take it in this place on a
// definition. It lets the compiler check the arguments against the format.
std::string Fmt(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
std::string Fmt(const char *fmt, ...)
{
    // vsnprintf cuts a longer text to fit, so an expected line must stay below 512 characters.
    char buf[512];
    va_list ap;
    va_start(ap, fmt);
    std::vsnprintf(buf, sizeof buf, fmt, ap);
    va_end(ap);
    return buf;
}

TEST_F(AgTest, LinesOfTheCalls)
{
    // Throws away what was logged so far, so that the next call returns these two calls' lines
    // only.
    TakeLines();
    ASSERT_EQ(OAM_ag_setloopback(kAgNode, 0xFFFF, 1), 0);
    ASSERT_EQ(OAM_ag_setlinkctrl(kAgNode, 1, 2, 3), 0);
    EXPECT_EQ(TakeLines(), (std::vector<std::string>{
                               "  ag_setloopback >>> params: n=2, brdno=-1, loopctrl=1 \r\n",
                               "  ag_setloopback >>> Ok. \r\n",
                               "  ag_setlinkctrl >>> params: n=2, srcbrdno=1, dstbrdno=2, linkctrl=3 \r\n",
                               "  ag_setlinkctrl >>> Ok. \r\n",
                           }));

    // These read back what was set above: the list of four is boards 0, 1 and 2 and the -1 entry,
    // each in state 1. The log prints pointers with 0x%x, so P cuts the expected addresses to 32
    // bits in the same way.
    Outs o;
    ASSERT_EQ(OAM_ag_getloopback(kAgNode, &o.num, o.loops.data(), 1), 0);
    ASSERT_EQ(OAM_ag_getlinkctrl(kAgNode, &o.num, o.links.data(), 1), 0);
    ASSERT_EQ(OAM_ag_brdquery(kAgNode, &o.b1, &o.b2, 1), 0);
    EXPECT_EQ(TakeLines(),
              (std::vector<std::string>{
                  Fmt("  ag_getloopback >>> params: n=2, lpstnump=0x%x, loopstatusp=0x%x \r\n", P(&o.num),
                      P(o.loops.data())),
                  "  [AG][Resp] ag_getloopback >>> n=2, ret=0 \r\n",
                  "  ag_getloopback >>> Ok. n=2, Ret[num=4, loopstatus<0(b=0,st=1) 1(b=1,st=1) 2(b=2,st=1) 3(b=-1,st=1) >] \r\n",
                  Fmt("  ag_getlinkctrl >>> params: n=2, lkstnump=0x%x, linkstatusp=0x%x \r\n", P(&o.num),
                      P(o.links.data())),
                  "  ag_getlinkctrl >>> Ok. n=2, num=1, linkstatus<0(b1=1,b2=2,st=3) >\r\n",
                  Fmt("  ag_brdquery >>> params: n=2, ucAngBoard1=0x%x, ucAngBoard2=0x%x \r\n", P(&o.b1), P(&o.b2)),
                  "  ag_brdquery >>> Ok. n=2, Ret[ucAngBoard1=3, ucAngBoard2=250] \r\n",
              }));

    // Two bytes are enough even for the call with length 600, which is refused before the
    // parameter bytes are needed. The parameter line comes ahead of the refusal, so a refused call
    // logs two lines.
    static const uint8_t param[2] = {1, 2};
    ASSERT_EQ(OAM_ag_testmsg(kAgNode, 4, 0xABC, 2, param), 0);
    EXPECT_EQ(OAM_ag_setloopback(kAgNode, 30, 1), -1);
    EXPECT_EQ(OAM_ag_testmsg(kAgNode, 4, 0, 600, param), -1);
    EXPECT_EQ(TakeLines(),
              (std::vector<std::string>{
                  Fmt("  ag_testmsg >>> params: n=2, TypeNo=4, uiTime=0xabc, ParamLen=2, Param=0x%x \r\n", P(param)),
                  "  ag_testmsg >>> Ok. \r\n",
                  "  ag_setloopback >>> params: n=2, brdno=30, loopctrl=1 \r\n",
                  "E ag_setloopback >>> invalid param. nodeno>=8 || brdno>=30 || brdno!=0xFFFF \r\n",
                  Fmt("  ag_testmsg >>> params: n=2, TypeNo=4, uiTime=0x0, ParamLen=600, Param=0x%x \r\n", P(param)),
                  "E ag_testmsg >>> invalid param. ParamLen<0 || ParamLen>512 \r\n",
              }));

    // Log flag 0 mutes every line of the reading calls, their answer's and their failures' too.
    ASSERT_EQ(OAM_ag_getloopback(kAgNode, &o.num, o.loops.data(), 0), 0);
    EXPECT_EQ(OAM_ag_getlinkctrl(8, &o.num, o.links.data(), 0), -1);
    mcsim::Script refuse;
    refuse.mt = 0x14F7;
    refuse.ret = -298;
    // The script stays in place for both queries below, so the same refusal is seen once with log
    // flag 0 and once with 1.
    mc_.script(refuse);
    EXPECT_EQ(OAM_ag_brdquery(kAgNode, &o.b1, &o.b2, 0), -1);
    EXPECT_TRUE(TakeLines().empty());
    EXPECT_EQ(OAM_ag_brdquery(kAgNode, &o.b1, &o.b2, 1), -1);
    const std::vector<std::string> lines = TakeLines();
    ASSERT_EQ(lines.size(), 2u);
    // The MC's -298 is printed as an unsigned 16-bit number: 65536 - 298 = 65238, which is 0xfed6.
    EXPECT_EQ(lines[1], "E ag_brdquery >>> fail. ret from mc is: 0xfed6 \r\n");
}

}  // namespace

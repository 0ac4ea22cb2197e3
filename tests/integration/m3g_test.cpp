// The M3GC unit and 3G board calls against the stand-in MC: request bytes,
// settings written and read back, the connection-state and video answers
// at their edges, the argument refusals, and the two indications that turn
// into events 10 and 11 (or are refused without one).
#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/sysparam.h"

#include "lib_rig.h"
#include "m3g_model.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using rig::Msg;

// SetUp creates this one node in the MC's network with kBrd and kOther in it, so it is the node
// byte in the expected request bytes and the "1" in the log text [1:05:0].
constexpr uint8_t kM3gNode = 1;
constexpr uint8_t kBrd = 5;    // a 3G board in C-slot 5 of node 1
constexpr uint8_t kOther = 6;  // another one
// SetUp registers this unit and no other. Indications are not tied to it: the tests below inject
// units 7, 9 and 31, which the network does not hold, and still get their events.
constexpr uint8_t kUnit = 3;

// Bytes 4 to 7 of a message hold the sequence number, which changes from request to request.
// Zeroing them lets a recorded request be compared whole with one built by Msg. A message under 8
// bytes comes back as it is.
Bytes WithoutSn(Bytes b)
{
    if (b.size() >= 8)
        std::fill(b.begin() + 4, b.begin() + 8, 0);
    return b;
}

// Copies the record's memory as it stands, so a comparison covers reserved bytes and byte order as
// well as the named fields. Rec must be trivially copyable for the memcpy to be valid.
template <class Rec>
Bytes ToBytes(const Rec &r)
{
    Bytes b(sizeof r);
    std::memcpy(b.data(), &r, sizeof r);
    return b;
}

using rig::Be32;

// A message whose head's reserved word carries v (big-endian).
Bytes WithRvr(Bytes m, uint32_t v)
{
    // Overwrites bytes 8 to 11 in place. There is no length check, so m must already hold a full
    // 12-byte head, as the messages built by Msg here do.
    const Bytes r = Be32(v);
    std::copy(r.begin(), r.end(), m.begin() + 8);
    return m;
}

// Fills the record with seed, seed+1, seed+2 and so on, wrapping at 256. H324(40) starts 40, 41,
// 42, so a byte that is lost, swapped or shifted on the way shows in the comparison.
H324mCfg H324(uint8_t seed)
{
    H324mCfg c;
    auto *p = reinterpret_cast<uint8_t *>(&c);
    for (size_t i = 0; i < sizeof c; ++i)
        p[i] = static_cast<uint8_t>(seed + i);
    return c;
}

// Each test gets a fresh rig: an MC that knows node 1 with two 3G boards and unit 3, and a library
// whose link to it is up. Tests act through the OAM calls or inject indications, then look at the
// recorder, the model, the events or the log.
class M3gTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An ASSERT inside a helper only leaves that helper. ASSERT_NO_FATAL_FAILURE carries the
        // failure up, so SetUp stops here instead of going on with a rig that is not ready.
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("m3g", 1000));
        mcsim::Node node;
        node.number = kM3gNode;
        node.ip = "10.0.0.2";
        for (uint8_t b : {kBrd, kOther})
            node.boards[mcsim::SlotAddr{mcsim::SlotGroup::C, b}] = mcsim::Board{mcsim::kBrdM3g};
        // The network is filled before the MC starts and the library connects, so the first
        // request can already find the node, its boards and the unit.
        ASSERT_TRUE(lib_.mc.network().putNode(node));
        ASSERT_TRUE(lib_.mc.network().putUnit(mcsim::UnitKind::M3gc, mcsim::Unit{kUnit, 1, "10.0.0.40", 5100}));
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }

    // GoogleTest runs TearDown even after a fatal failure in SetUp, so Finish can meet a rig that
    // was only partly brought up.
    void TearDown() override { lib_.Finish(); }

    // The number of records so far is also the index of the next one. Passed on as from, it limits
    // a search to what arrives after this point.
    size_t Mark() const { return lib_.mc.recorder().size(); }

    // Returns the requests of type mt recorded at index from or later, with their sequence numbers
    // zeroed, ready to compare with Msg. It does not wait, so the call under test must have
    // returned first.
    std::vector<Bytes> Requests(uint16_t mt, size_t from) const
    {
        std::vector<Bytes> out;
        mcsim::Match m = rig::Received(mt);
        m.from = from;
        for (const mcsim::Record &r : lib_.mc.recorder().find(m))
            out.push_back(WithoutSn(r.bytes));
        return out;
    }

    // Sends an indication on the library's link; its general response's verdict.
    std::optional<int16_t> Indicate(uint16_t mt, const Bytes &body)
    {
        const auto conns = lib_.mc.connections();
        // An empty optional equals neither 0 nor -1, so a missing connection, a failed injection
        // or a response that never comes fails the caller's comparison and cannot pass for a
        // refusal.
        if (conns.empty())
            return std::nullopt;
        const auto sn = lib_.mc.injectIndication(conns.front(), mt, body);
        if (!sn)
            return std::nullopt;
        // The response is matched by both type and sequence number, so an answer to an earlier
        // indication of the same type is not taken for this one.
        return lib_.mc.waitGeneralResp(conns.front(), mt, *sn, 5s);
    }

    // The data of the next event of type 10 or 11 (other events skipped).
    Bytes NextM3gEvent(int type)
    {
        // The 5 s limit covers the whole search, however many other events are skipped on the way.
        // The short wait inside the loop lets the deadline be looked at again between events.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            if (OAM_sr_waitevt(100) != 0)
                continue;
            const int t = OAM_sr_getevttype();
            if (t != EVT_M3G_BRD_CONN_STATUS && t != EVT_M3G_BRD_STATINFO)
                continue;
            // An event of the other M3G type is not skipped: it is consumed, reported as a failure
            // and its data returned. Tests must therefore ask for the two types in the order in
            // which they arrive.
            EXPECT_EQ(t, type);
            const auto *p = static_cast<const uint8_t *>(OAM_sr_getevtdatap());
            // The data is copied into a vector, so the caller can go on waiting for further events
            // without holding the library's pointer. An event without data gives an empty vector.
            return p ? Bytes(p, p + OAM_sr_getevtlen()) : Bytes{};
        }
        ADD_FAILURE() << "no event " << type;
        return {};
    }

    rig::LibRig lib_;
};

// Each row makes one call and compares the complete message the MC received, head included, with
// one built from literal values.
TEST_F(M3gTest, RequestBytesFollowTheMessageTables)
{
    M3GC_CFG cfg{};
    cfg.ConsoleOut = 1;
    cfg.LogLevel = 5;
    // The two version strings are filled in only to show that they stay behind: the expected
    // 0x1500 body is just unit 3, console flag 1 and log level 5.
    std::strcpy(cfg.SoftwareVer, "not sent");
    std::strcpy(cfg.LibVer, "nor this");
    M3GC_CFG cfgOut{};
    H324mCfg h324Out{};
    ConnStates states{};
    VideoCfg video{};
    char gw[OAM_XOIP_GW_SIZE] = {};
    const H324mCfg h = H324(1);
    const M3GBRD brd{kM3gNode, kBrd, 2};  // the third byte never leaves the library
    const Bytes gwText = [] {
        Bytes b(32, 0);
        std::memcpy(b.data(), "10.1.1.9", 8);
        return b;
    }();

    // The rows share one MC and run in order: the board is added, its state is read, then it is
    // deleted. Keep that order when adding rows, since a later row sees what earlier ones left in
    // the model.
    const struct {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        Bytes message;
    } rows[] = {
        {"setcfg sends the two settings only", 0x1500, [&] { return OAM_m3gc_setcfg(kUnit, cfg); },
         Msg(0x1500, {{kUnit, 1, 5}})},
        {"getcfg", 0x1501, [&] { return OAM_m3gc_getcfg(kUnit, &cfgOut, 1); }, Msg(0x1501, {{kUnit}})},
        {"seth324mcfg", 0x150A, [&] { return OAM_m3gc_seth324mcfg(kUnit, h); }, Msg(0x150A, {{kUnit}, ToBytes(h)})},
        {"geth324mcfg", 0x150B, [&] { return OAM_m3gc_geth324mcfg(kUnit, &h324Out, 1); }, Msg(0x150B, {{kUnit}})},
        {"addbrd", 0x1502, [&] { return OAM_m3gc_addbrd(kUnit, brd); }, Msg(0x1502, {{kUnit, kM3gNode, kBrd, 0}})},
        {"getbrdconnstatus", 0x1507, [&] { return OAM_m3gc_getbrdconnstatus(kUnit, brd, &states, 1); },
         Msg(0x1507, {{kUnit, kM3gNode, kBrd, 0}})},
        {"delbrd", 0x1503, [&] { return OAM_m3gc_delbrd(kUnit, brd); }, Msg(0x1503, {{kUnit, kM3gNode, kBrd, 0}})},
        {"m3g_setgw", 0x14C0, [&] { return OAM_m3g_setgw(BRD_VALUE{kM3gNode, kBrd, {}}, "10.1.1.9"); },
         WithRvr(Msg(0x14C0, {{kM3gNode, kBrd}, gwText}), BRD_TYPE_M3G)},
        {"m3g_getgw", 0x14C1, [&] { return OAM_m3g_getgw(BRD_VALUE{kM3gNode, kBrd, {}}, gw, 1); },
         WithRvr(Msg(0x14C1, {{kM3gNode, kBrd}}), BRD_TYPE_M3G)},
        {"getvideocfg", 0x14C2, [&] { return OAM_m3g_getvideocfg(brd, &video, 1); },
         Msg(0x14C2, {{kM3gNode, kBrd, 0}})},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // A new mark for each row keeps requests of earlier rows out of the count.
        const size_t from = Mark();
        EXPECT_EQ(row.call(), 0) << OAM_sr_lasterr();
        const auto got = Requests(row.mt, from);
        // Exactly one request is expected, so a call that sent its request twice would fail too.
        // The ASSERT also guards got[0] below.
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0], row.message);
    }
}

TEST_F(M3gTest, SettingsAreReadBack)
{
    M3GC_CFG cfg{};
    cfg.ConsoleOut = 1;
    cfg.LogLevel = 7;
    ASSERT_EQ(OAM_m3gc_setcfg(kUnit, cfg), 0);
    M3GC_CFG got{};
    ASSERT_EQ(OAM_m3gc_getcfg(kUnit, &got, 1), 0);
    EXPECT_EQ(got.ConsoleOut, 1);
    EXPECT_EQ(got.LogLevel, 7);
    // setcfg does not send the version strings, so what getcfg returns for them has to be the MC's
    // own values. They are compared with the model, not with cfg, where both are empty.
    const auto unit = lib_.mc.network().m3g().unit(kUnit);
    ASSERT_TRUE(unit);
    EXPECT_EQ(std::string(got.SoftwareVer), unit->softwareVer);
    EXPECT_EQ(std::string(got.LibVer), unit->libVer);

    const H324mCfg h = H324(40);
    ASSERT_EQ(OAM_m3gc_seth324mcfg(kUnit, h), 0);
    H324mCfg hGot{};
    ASSERT_EQ(OAM_m3gc_geth324mcfg(kUnit, &hGot, 1), 0);
    EXPECT_EQ(ToBytes(hGot), ToBytes(h));

    ASSERT_EQ(OAM_m3g_setgw(BRD_VALUE{kM3gNode, kBrd, {}}, "172.16.0.1"), 0);
    char gw[OAM_XOIP_GW_SIZE] = {};
    ASSERT_EQ(OAM_m3g_getgw(BRD_VALUE{kM3gNode, kBrd, {}}, gw, 1), 0);
    EXPECT_STREQ(gw, "172.16.0.1");

    // The video settings are put straight into the model, and the call reads them back. The values
    // test the conversion: -2 needs the sign kept, and 0x01020304 would come out as 0x04030201 on
    // a little-endian host if its bytes were not swapped.
    lib_.mc.network().m3g().setVideo({kM3gNode, kBrd}, {1, -2, 3, 4, 5, 600000, 7, 8, 9, 0x01020304});
    VideoCfg v{};
    ASSERT_EQ(OAM_m3g_getvideocfg(M3GBRD{kM3gNode, kBrd, 0}, &v, 1), 0);
    // The unary plus makes a temporary copy of the field. EXPECT_EQ takes its arguments by
    // reference, and a reference cannot be bound to a field of a packed record.
    EXPECT_EQ(+v.RxCif, -2);
    EXPECT_EQ(+v.BufferQcif, 600000);
    EXPECT_EQ(+v.Buffer1080p, 0x01020304);
}

TEST_F(M3gTest, BoardAssignmentShowsInTheConnectionStates)
{
    // The third byte is 9 here, yet the state read back below carries 0 in that place.
    ASSERT_EQ(OAM_m3gc_addbrd(kUnit, M3GBRD{kM3gNode, kBrd, 9}), 0);
    ASSERT_EQ(OAM_m3gc_addbrd(kUnit, M3GBRD{kM3gNode, kOther, 0}), 0);
    EXPECT_EQ(OAM_m3gc_addbrd(kUnit, M3GBRD{kM3gNode, kOther, 0}), -1);  // already there: the MC refuses
    // Only kOther gets a connection state. Its item is then expected with state 1 and STCnt 1,
    // while kBrd, never touched, still shows state 2 and STCnt 0.
    ASSERT_TRUE(lib_.mc.network().m3g().setConn(kUnit, {kM3gNode, kOther}, 1));

    ConnStates s{};
    // Node 255 and board 255 select no single board: the answer lists all boards assigned to the
    // unit, two here and one after the delete.
    ASSERT_EQ(OAM_m3gc_getbrdconnstatus(kUnit, M3GBRD{255, 255, 0}, &s, 1), 0);
    ASSERT_EQ(s.StatusNum, 2);
    EXPECT_EQ(ToBytes(s.Items[0]), ToBytes(BrdState{kM3gNode, kBrd, 0, 2, 0}));
    EXPECT_EQ(ToBytes(s.Items[1]), ToBytes(BrdState{kM3gNode, kOther, 0, 1, 1}));

    ASSERT_EQ(OAM_m3gc_delbrd(kUnit, M3GBRD{kM3gNode, kBrd, 0}), 0);
    // A second, zeroed record is used so that items left from the first read cannot satisfy the
    // checks after the delete.
    ConnStates after{};
    ASSERT_EQ(OAM_m3gc_getbrdconnstatus(kUnit, M3GBRD{255, 255, 0}, &after, 1), 0);
    ASSERT_EQ(after.StatusNum, 1);
    EXPECT_EQ(after.Items[0].brdno, kOther);
}

// StatusNum reaches the caller as the MC sent it; the items written are those
// present, at most the record's room, each STCnt in host order.
TEST_F(M3gTest, ConnectionStateAnswerEdges)
{
    // Builds one 8-byte item as it travels: node, board, a zero byte, state 2 and a big-endian
    // STCnt ending in i. Item 17 has board 1 and STCnt 0x01020311, so items stay distinct although
    // the board numbers repeat.
    const auto item = [](unsigned i) {
        return Bytes{kM3gNode, static_cast<uint8_t>(i % 16), 0, 2, 0x01, 0x02, 0x03, static_cast<uint8_t>(i)};
    };
    // The columns are the count announced, the items really in the body, and the items the caller
    // should get. The last is the smallest of the first two and the record's room of 128: 130 and
    // 130 give 128, 5 and 2 give 2.
    const struct {
        const char *what;
        uint8_t statusNum;
        unsigned present;
        unsigned written;
    } rows[] = {
        {"none", 0, 0, 0},
        {"two", 2, 2, 2},
        {"130 announced, 130 sent", 130, 130, 128},
        {"200 announced, 128 sent", 200, 128, 128},
        {"five announced, two sent", 5, 2, 2},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        Bytes body{row.statusNum};
        for (unsigned i = 0; i < row.present; ++i) {
            const Bytes it = item(i);
            body.insert(body.end(), it.begin(), it.end());
        }
        mcsim::Script s;
        s.mt = 0x1507;
        // The script answers one request and is then used up, so each row has to install its own
        // before making the call.
        s.times = 1;
        s.ret = 0;
        s.body = body;
        lib_.mc.script(s);
        ConnStates got;
        // The 0xEE filling tells items the library wrote from those it left alone. A zeroed record
        // could not show the difference, as zero is a valid byte in an item.
        std::memset(&got, 0xEE, sizeof got);
        ASSERT_EQ(OAM_m3gc_getbrdconnstatus(kUnit, M3GBRD{kM3gNode, kBrd, 0}, &got, 1), 0);
        // The count is passed on unclipped: with 200 announced, StatusNum is 200 although Items
        // has 128 entries. A caller must not use it as a loop bound without limiting it first.
        EXPECT_EQ(got.StatusNum, row.statusNum);
        for (unsigned i = 0; i < OAM_M3GC_CONN_ITEMS; ++i) {
            if (i < row.written) {
                EXPECT_EQ(got.Items[i].brdno, i % 16);
                EXPECT_EQ(+got.Items[i].STCnt, 0x01020300u + i);
            } else {
                EXPECT_EQ(got.Items[i].nodeno, 0xEE) << i;
            }
        }
    }
}

// A failed read leaves the caller's record alone, except the video
// configuration, which takes what the MC sent whatever its result.
TEST_F(M3gTest, FailedReadsAndTheVideoException)
{
    Bytes video;
    // Ten big-endian values, 1000 to 10000 in steps of 1000, make up the video record. Checking
    // the first and last field then shows that the whole record was taken over.
    for (uint32_t i = 1; i <= 10; ++i) {
        const Bytes b = Be32(i * 1000);
        video.insert(video.end(), b.begin(), b.end());
    }
    mcsim::Script s;
    s.mt = 0x14C2;
    s.times = 1;
    // A non-zero result makes the call return -1, yet the fields checked below hold the values of
    // the scripted body.
    s.ret = 5;
    s.body = video;
    lib_.mc.script(s);
    VideoCfg v{};
    EXPECT_EQ(OAM_m3g_getvideocfg(M3GBRD{kM3gNode, kBrd, 0}, &v, 1), -1);
    EXPECT_EQ(+v.RxQcif, 1000);
    EXPECT_EQ(+v.Buffer1080p, 10000);

    mcsim::Script h;
    h.mt = 0x150B;
    h.times = 1;
    h.ret = 5;
    // The failing answer carries a body as well. Had it been copied, cfg would hold 0x77 bytes
    // instead of the sequence starting at 9.
    h.body = Bytes(21, 0x77);
    lib_.mc.script(h);
    H324mCfg cfg = H324(9);
    EXPECT_EQ(OAM_m3gc_geth324mcfg(kUnit, &cfg, 1), -1);
    EXPECT_EQ(ToBytes(cfg), ToBytes(H324(9)));

    // A unit the MC does not know.
    M3GC_CFG c{};
    EXPECT_EQ(OAM_m3gc_getcfg(30, &c, 1), -1);
    EXPECT_EQ(c.ConsoleOut, 0);
}

TEST_F(M3gTest, RefusedArgumentsSendNothing)
{
    // Each row spoils one argument and keeps the rest acceptable, so the refusal can only come
    // from that one. Node 8 and board 16 are the first values past their ranges.
    const struct {
        const char *what;
        std::function<int()> call;
    } rows[] = {
        {"getcfg NULL", [] { return OAM_m3gc_getcfg(kUnit, nullptr, 1); }},
        {"geth324mcfg NULL", [] { return OAM_m3gc_geth324mcfg(kUnit, nullptr, 1); }},
        {"getbrdconnstatus NULL", [] { return OAM_m3gc_getbrdconnstatus(kUnit, M3GBRD{1, 5, 0}, nullptr, 1); }},
        {"getvideocfg NULL", [] { return OAM_m3g_getvideocfg(M3GBRD{1, 5, 0}, nullptr, 1); }},
        {"setgw NULL", [] { return OAM_m3g_setgw(BRD_VALUE{1, 5, {}}, nullptr); }},
        {"setgw node 8", [] { return OAM_m3g_setgw(BRD_VALUE{8, 5, {}}, "1.2.3.4"); }},
        {"getgw board 16", [] {
             char gw[OAM_XOIP_GW_SIZE];
             return OAM_m3g_getgw(BRD_VALUE{1, 16, {}}, gw, 1);
         }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        const size_t from = Mark();
        EXPECT_EQ(row.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), -556);
        // No message type is set, so the search returns everything received since the mark. The
        // loop then picks out types 0x14xx and 0x15xx, the families of the calls above, and lets
        // the library's own poll through.
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.from = from;
        for (const mcsim::Record &r : lib_.mc.recorder().find(m))
            EXPECT_FALSE(r.bytes.size() >= 4 && (r.bytes[2] == 0x14 || r.bytes[2] == 0x15) &&
                         !rig::IsLibrarysOwnPoll(uint16_t(r.bytes[2] << 8 | r.bytes[3])))
                << "a request was sent";
    }
    // Board 15 is the last one accepted.
    char gw[OAM_XOIP_GW_SIZE];
    const size_t from = Mark();
    // The return value is ignored on purpose. Node 1 has boards 5 and 6 only, and what matters
    // here is that the request for board 15 left the library.
    OAM_m3g_getgw(BRD_VALUE{1, 15, {}}, gw, 1);
    EXPECT_EQ(Requests(0x14C1, from).size(), 1u);
}

// ---- Indications ---------------------------------------------------------------------

TEST_F(M3gTest, IndicationsBecomeEventsWithTheirRecords)
{
    // Connection state: the record as it came, STCnt in host order.
    ASSERT_EQ(Indicate(0x1508, {7, 2, 3, 1, 2, 0x00, 0x01, 0x02, 0x03}), 0);
    M3GED_BRD_CONN_STATUS conn{7, 2, 3, 1, 2, 0x00010203};
    EXPECT_EQ(NextM3gEvent(EVT_M3G_BRD_CONN_STATUS), ToBytes(conn));

    // Statistics: the address's third byte becomes 0.
    Bytes body{9, 2, 3, 1};
    // Four address bytes and ten 32-bit values make 44 bytes, the shortest statistics body
    // accepted. The values -1 and 0x7FFFFFFF check that the sign and the full range survive.
    for (int32_t v : {55, 1000, 2000, 7, 100, 200, -1, 300, 400, 0x7FFFFFFF}) {
        const Bytes b = Be32(static_cast<uint32_t>(v));
        body.insert(body.end(), b.begin(), b.end());
    }
    ASSERT_EQ(Indicate(0x1509, body), 0);
    const M3GED_BRD_STATINFO stat{9, {2, 3, 0}, 55, 1000, 2000, 7, 100, 200, -1, 300, 400, 0x7FFFFFFF};
    EXPECT_EQ(NextM3gEvent(EVT_M3G_BRD_STATINFO), ToBytes(stat));
}

// Each refused indication is answered with -1 and makes no event: the next
// event seen is the one of the good indication sent after them.
TEST_F(M3gTest, RefusedIndicationsMakeNoEvent)
{
    // The short bodies are one byte under their records, 8 instead of 9 and 43 instead of 44. The
    // other rows put a unit, node or board number past its limit.
    const struct {
        const char *what;
        uint16_t mt;
        Bytes body;
    } rows[] = {
        {"state: node 9 and unit 40", 0x1508, {40, 9, 3, 0, 2, 0, 0, 0, 1}},
        {"state: board 16", 0x1508, {1, 2, 16, 0, 2, 0, 0, 0, 1}},
        {"state: unit 32", 0x1508, {32, 2, 3, 0, 2, 0, 0, 0, 1}},
        {"state shorter than its record", 0x1508, {1, 2, 3, 0, 2, 0, 0, 0}},
        {"statistics shorter than its record", 0x1509, Bytes(43, 0)},
        {"statistics: node 8", 0x1509, [] {
             Bytes b(44, 0);
             b[1] = 8;
             return b;
         }()},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Indicate(row.mt, row.body), -1);
    }
    // Unit 31, node 7 and board 15 are the largest values accepted, one below the 32, 8 and 16 at
    // which refusal starts. So the closing indication tests the upper limits too.
    ASSERT_EQ(Indicate(0x1508, {31, 7, 15, 0, 2, 0, 0, 0, 9}), 0);
    EXPECT_EQ(NextM3gEvent(EVT_M3G_BRD_CONN_STATUS), ToBytes(M3GED_BRD_CONN_STATUS{31, 7, 15, 0, 2, 9}));
}

// The stand-in MC reports the assigned boards: at once when asked, and by itself every period.
TEST_F(M3gTest, ReporterSendsStatesAndStatistics)
{
    ASSERT_EQ(OAM_m3gc_addbrd(kUnit, M3GBRD{kM3gNode, kBrd, 0}), 0);
    // A period of one hour keeps the timed reports out of the first part, so the events read there
    // come from sendNow. As a local, the reporter is also destroyed before TearDown finishes the
    // MC it uses.
    mcsim::M3gReporter reporter(lib_.mc, std::chrono::hours(1));
    // One assigned board gives two indications, its connection state and its statistics.
    EXPECT_EQ(reporter.sendNow(), 2u);
    EXPECT_EQ(NextM3gEvent(EVT_M3G_BRD_CONN_STATUS), ToBytes(M3GED_BRD_CONN_STATUS{kUnit, kM3gNode, kBrd, 0, 2, 0}));
    const Bytes first = NextM3gEvent(EVT_M3G_BRD_STATINFO);
    // The size must be right before the memcpy below, which would otherwise read past the end of a
    // short or empty vector.
    ASSERT_EQ(first.size(), sizeof(M3GED_BRD_STATINFO));
    M3GED_BRD_STATINFO a;
    std::memcpy(&a, first.data(), sizeof a);
    EXPECT_EQ(a.m3gcno, kUnit);
    EXPECT_EQ(ToBytes(a.brd), ToBytes(M3GBRD{kM3gNode, kBrd, 0}));

    reporter.setPeriod(10ms);
    // The state event has to be taken first, because NextM3gEvent counts an M3G event of the other
    // type as a failure.
    ASSERT_EQ(NextM3gEvent(EVT_M3G_BRD_CONN_STATUS).size(), sizeof(M3GED_BRD_CONN_STATUS));
    const Bytes next = NextM3gEvent(EVT_M3G_BRD_STATINFO);
    ASSERT_EQ(next.size(), sizeof(M3GED_BRD_STATINFO));
    M3GED_BRD_STATINFO b;
    std::memcpy(&b, next.data(), sizeof b);
    EXPECT_GT(+b.RxIpFrames, +a.RxIpFrames);  // counters rise from one report to the next
}

// The lines of the calls and of a refused indication, as written.
TEST_F(M3gTest, LogLinesShowTheBoardWithItsThirdByteCleared)
{
    // The filter is process-wide, so a destructor puts it back. It runs even when an ASSERT leaves
    // the test early, and before TearDown.
    struct LogAll {
        LogAll()
        {
            rig::LogEveryModule();
        }
        ~LogAll()
        {
            LOG_FILTER defaults{};
            defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
            OAM_sr_SetLogFilter(&defaults);
            OSys_ResetDefaults();
        }
    } logAll;
    // The boards are passed with third bytes 2 and 4, and the expected lines show both as
    // [1:05:0].
    ASSERT_EQ(OAM_m3gc_addbrd(kUnit, M3GBRD{kM3gNode, kBrd, 2}), 0);
    VideoCfg v{};
    ASSERT_EQ(OAM_m3g_getvideocfg(M3GBRD{kM3gNode, kBrd, 4}, &v, 1), 0);
    EXPECT_EQ(OAM_m3gc_getcfg(kUnit, nullptr, 1), -1);
    // Unit 40 and node 9 are both out of range, but the line looked for names only the unit.
    EXPECT_EQ(Indicate(0x1508, {40, 9, 3, 0, 2, 0, 0, 0, 1}), -1);
    // The video line that prints a pointer is cut after "0x", since the address differs from run
    // to run. RxQcif=32 and RxCif=16 are the values the model starts with, as this test sets none.
    for (const char *line : {
             "m3g_addbrd4m3gc >>> params: m3gcno=3, m3gbrd[1:05:0]  ",
             "M3GBRD[1:05:0]  m3g_getvideocfg >>> params: M3GBRD[1:05:0]  pVideoCfg=0x",
             "M3GBRD[1:05:0]  m3g_getvideocfg >>> Ok. Ret[VideoCfg<RxQcif=32, RxCif=16, ",
             "m3g_getm3gccfg >>> invalid param. pm3gccfg == NULL \r\n",
             "M3gBrdStatusInd>>> [MT=0x1508] M3G->m3gcno >= 32! \r\n",
         }) {
        SCOPED_TRACE(line);
        // A line may reach the log after the call that caused it has returned, so each one is
        // polled for, up to 5 s.
        EXPECT_TRUE(rig::WaitUntil([&] { return lib_.LogText().find(line) != std::string::npos; }, 5s));
    }
}

}  // namespace

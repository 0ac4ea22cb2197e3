// The board-status cache against the stand-in MC: the polls fill it from
// mcsim's network, the readers answer from it, link failure clears it, and
// answers that lie about their counts or come cut short stay in bounds.
#include "runtime/brdcache.h"
#include "runtime/framing.h"
#include "runtime/netcom.h"
#include "runtime/requestpath.h"
#include "runtime/sysparam.h"
#include "runtime/wtresptab.h"

#include "families.h"
#include "lib_rig.h"
#include "server.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

constexpr auto kDeadline = 5s;        // a few node-poll periods with the fast timer below
constexpr uint32_t kFastPoll = 2;     // timer visits between node polls (default 50)

using rig::WaitUntil;

using rig::WaitEvent;

// A synchronous bare request on link: once it returns, everything the MC
// sent on that link before its answer has been dispatched.
int RoundTrip(uint8_t link)
{
    MSG_HEAD h;
    h.Init(rig::kMtBare, sizeof h);
    h.ConvByteOrder(MSG_HOST_TO_NET);
    WAIT_SLOT ctx{};
    return OApi_SendAndWait(link, rig::kMtBare, nullptr, &h, sizeof h, &ctx, SEND_RAW, 2);
}

mcsim::Match Msg(mcsim::RecordKind kind, uint16_t mt, size_t from = 0)
{
    mcsim::Match m;
    m.kind = kind;
    m.mt = mt;
    m.from = from;
    return m;
}

mcsim::Board B(uint8_t type, uint8_t subtype) { return mcsim::Board{type, mcsim::kBrdWorking, subtype}; }

// Three nodes: boards with sub-types and fibre, analogue boards, a mobile board.
void LoadNetwork(mcsim::Network &net, const std::string &ipPrefix)
{
    using mcsim::SlotGroup;
    mcsim::Node n0;
    n0.number = 0;
    n0.type = mcsim::kRuv6000;
    n0.ip = ipPrefix + ".10";
    n0.ext = {1, 2, 3, 4};
    n0.fiber = mcsim::kBrdFiberTrunk;
    n0.boards = {{{SlotGroup::C, 0}, B(mcsim::kBrdDsp, 3)},   {{SlotGroup::C, 5}, B(mcsim::kBrdXoip, 1)},
                 {{SlotGroup::R, 1}, B(mcsim::kBrdPri, 2)},   {{SlotGroup::T, 2}, B(mcsim::kBrdTrunk, 5)},
                 {{SlotGroup::Slot2, 0}, B(mcsim::kBrdDsp, 9)}};
    mcsim::Node n2;
    n2.number = 2;
    n2.type = mcsim::kRuv1000;
    n2.ip = ipPrefix + ".12";
    n2.analog = {mcsim::kBrdAgFxo, mcsim::kBrdAgFxs, mcsim::kBrdAgAhr, mcsim::kBrdAgFxo};
    mcsim::Node n3;
    n3.number = 3;
    n3.type = mcsim::kRuv300;
    n3.ip = ipPrefix + ".13";
    n3.mobileBoard = 1;
    n3.mobileModules = {17, 20, 18};
    net.clear();
    ASSERT_TRUE(net.putNode(n0));
    ASSERT_TRUE(net.putNode(n2));
    ASSERT_TRUE(net.putNode(n3));
}

struct Slots {
    std::array<uint8_t, 16> c{};
    std::array<uint8_t, 4> r{};
    std::array<uint8_t, 8> t{};
    uint8_t slot2 = 0;
};

int ReadSlots(int node, Slots &s, unsigned char logflag = 1)
{
    return OAM_com_chkbrdexist(node, s.c.data(), s.r.data(), s.t.data(), &s.slot2, logflag);
}

class BrdCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("brdcache"));
        LoadNetwork(lib_.mc.network(), "10.0.0");
        lib_.mc.start();
        WtRespTab().SetPollEvery(kFastPoll);
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }

    void TearDown() override
    {
        lib_.Finish();
        WtRespTab().SetPollEvery(50);
    }

    // Waits until the node list reader gives want nodes.
    bool WaitNodes(int32_t want, std::vector<I_NODE_INFO_EX> *out = nullptr)
    {
        return WaitUntil([&] {
            I_NODE_INFO_EX nodes[OAM_MAX_NODES] = {};
            int32_t num = -1;
            if (OAM_mc_getallnode(&num, nodes, 0) != 0 || num != want)
                return false;
            if (out)
                out->assign(nodes, nodes + num);
            return true;
        });
    }

    rig::LibRig lib_;
};

// ---- Switching on and filling -------------------------------------------------------

TEST_F(BrdCacheTest, NoNodePollUntilANodeReaderThenTheListArrivesWithinItsWait)
{
    if (BrdPoll_NodePollIsOn())
        GTEST_SKIP() << "the node poll is switched on for the whole process: run this test on its own";
    // The timer and the registration answer call the hook; while off it sends nothing.
    NodePollFn poll = WtResp_GetNodePoll();
    ASSERT_EQ(poll, &BrdPoll_NodeList);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(poll(1, 255, 1, 1), 0);
    ASSERT_EQ(RoundTrip(1), 0);
    EXPECT_EQ(lib_.mc.recorder().count(Msg(mcsim::RecordKind::Received, mcsim::kMtGetNode)), 0u);

    // Nothing cached yet: the non-waiting reader fails at once with last
    // error 0. (The timer is held back meanwhile: the reader switches the poll on.)
    WtRespTab().SetPollEvery(1000000);
    I_NODE_INFO_EX one{};
    EXPECT_EQ(OAM_mc_getnode(0, &one, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), 0);
    WtRespTab().SetPollEvery(kFastPoll);

    // The first waiting read is answered within its one-second wait.
    I_NODE_INFO_EX nodes[OAM_MAX_NODES] = {};
    int32_t num = -1;
    ASSERT_EQ(OAM_mc_getallnode(&num, nodes, 1), 0);
    const std::vector<mcsim::Node> want = lib_.mc.network().nodes();
    ASSERT_EQ(num, static_cast<int32_t>(want.size()));
    for (size_t k = 0; k < want.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(nodes[k].n, want[k].number);
        EXPECT_EQ(nodes[k].st, want[k].state);
        EXPECT_STREQ(nodes[k].ip, want[k].ip.c_str());
        EXPECT_EQ(nodes[k].nt, want[k].type);
        EXPECT_EQ(0, std::memcmp(nodes[k].extp, want[k].ext.data(), 4));
    }
}

TEST_F(BrdCacheTest, ReadersGiveWhatTheMcHolds)
{
    ASSERT_TRUE(WaitNodes(3));
    for (const mcsim::Node &n : lib_.mc.network().nodes()) {
        SCOPED_TRACE(int{n.number});
        I_NODE_INFO_EX info{};
        ASSERT_EQ(OAM_mc_getnode(n.number, &info, 1), 0);
        EXPECT_EQ(info.nt, n.type);
        EXPECT_STREQ(info.ip, n.ip.c_str());

        Slots s;
        ASSERT_EQ(ReadSlots(n.number, s), 0);
        const mcsim::SlotTable want = *lib_.mc.network().slotTable(n.number);
        EXPECT_EQ(s.c, want.c);
        EXPECT_EQ(s.r, want.r);
        EXPECT_EQ(s.t, want.t);
        EXPECT_EQ(s.slot2, want.slot2);

        uint8_t fiber = 0;
        ASSERT_EQ(OAM_com_chkbrdexistEx(n.number, &fiber, 1), 0);
        EXPECT_EQ(fiber, n.fiber);
    }
    // A node that is not in the list.
    I_NODE_INFO_EX info{};
    EXPECT_EQ(OAM_mc_getnode(5, &info, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), 0);

    // Analogue boards as board types.
    int32_t brdnum = -1;
    uint8_t analog[OAM_AG_BRD_MAX];
    ASSERT_EQ(OAM_com_chkbrdexist_ag(2, &brdnum, analog, 1), 0);
    ASSERT_EQ(brdnum, 4);
    EXPECT_EQ(std::vector<uint8_t>(analog, analog + 4), lib_.mc.network().node(2)->analog);
}

// A poll answered with no boards (or no modules) is an answer: the reader
// gives it at once, without an error line; only a node whose poll was never
// answered is waited for and fails.
TEST_F(BrdCacheTest, AnAnswerWithNoneIsGivenAtOnceWithoutAnError)
{
    mcsim::Node n4;
    n4.number = 4;
    n4.type = mcsim::kRuv300;
    n4.ip = "10.0.0.14";
    n4.mobileBoard = 1;  // a mobile board with no modules in it
    ASSERT_TRUE(lib_.mc.network().putNode(n4));
    ASSERT_TRUE(WaitNodes(4));
    uint8_t mob = 0;
    ASSERT_TRUE(WaitUntil([&] { return OAM_mob_brdquery(4, &mob, nullptr, 1) == 0 && mob == 1; }));
    // Every answer this test reads has been handled once a request sent after
    // node 4's modules poll, the last of the chain, is answered.
    ASSERT_TRUE(lib_.mc.recorder().waitFor(
        [](const mcsim::Recorder::State &st) {
            for (const mcsim::Record &r : st.records)
                if (r.kind == mcsim::RecordKind::Received && r.mt == mcsim::kMtMobGetModules && r.bytes.size() > 12 &&
                    r.bytes[12] == 4)
                    return true;
            return false;
        },
        kDeadline));
    ASSERT_EQ(RoundTrip(1), 0);

    struct Row {
        const char *what;
        std::function<int(int32_t *, uint8_t *)> read;
        const char *name;
        int rc;
        bool waits;  // the reader's wait runs out
    };
    const Row rows[] = {
        {"analogue boards of a node without any",
         [](int32_t *num, uint8_t *out) { return OAM_com_chkbrdexist_ag(0, num, out, 1); }, "com_chkbrdexist_ag", 0,
         false},
        {"modules of a mobile board without any",
         [](int32_t *num, uint8_t *out) { return OAM_mob_chksubbrdexist(4, num, out, 1); }, "mob_chksubbrdexist", 0,
         false},
        {"analogue boards of a node the MC does not list",
         [](int32_t *num, uint8_t *out) { return OAM_com_chkbrdexist_ag(6, num, out, 1); }, "com_chkbrdexist_ag", -1,
         true},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        const std::string before = lib_.LogNow();
        int32_t num = -1;
        uint8_t out[OAM_AG_BRD_MAX];
        std::memset(out, 0, sizeof out);
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(r.read(&num, out), r.rc);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(OAM_sr_lasterr(), 0);
        EXPECT_EQ(num, 0);
        EXPECT_EQ(out[0], 255);
        EXPECT_EQ(out[OAM_AG_BRD_MAX - 1], 255);
        // The wait is a fixed second when it runs out.
        EXPECT_EQ(took >= std::chrono::milliseconds(BRD_READ_WAIT_MS), r.waits)
            << std::chrono::duration_cast<std::chrono::milliseconds>(took).count() << " ms";
        const std::string lines = lib_.LogNow().substr(before.size());
        const bool failLine = lines.find(std::string(r.name) + " >>> fail. invalid status") != std::string::npos;
        EXPECT_EQ(failLine, r.rc != 0) << lines;
    }
}

TEST_F(BrdCacheTest, SubTypeByBoardType)
{
    ASSERT_TRUE(WaitNodes(3));
    uint8_t fiber = 0;
    ASSERT_EQ(OAM_com_chkbrdexistEx(0, &fiber, 1), 0);  // the sub-type record is there
    struct Row {
        int n, b, bt;
        int rc;
        int lasterr;
        uint8_t subtype;
    } const rows[] = {
        {0, 0, BRD_TYPE_DSP, 0, 0, 3},     {0, 5, BRD_TYPE_XOIP, 0, 0, 1},   {0, 1, BRD_TYPE_PRI, 0, 0, 2},
        {0, 2, BRD_TYPE_TRUNK, 0, 0, 5},   {0, 200, BRD_TYPE_SLOT2, 0, 0, 9}, {0, 3, BRD_TYPE_MB, 0, 0, 255},
        {0, 7, BRD_TYPE_DSP, 0, 0, 255},   {0, 16, BRD_TYPE_DSP, -1, OAM_ERR_PARAM, 255},
        {0, 4, BRD_TYPE_SS7, -1, OAM_ERR_PARAM, 255}, {0, 8, BRD_TYPE_TRUNK, -1, OAM_ERR_PARAM, 255},
        {8, 0, BRD_TYPE_DSP, -1, OAM_ERR_PARAM, 0},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(testing::Message() << "n=" << r.n << " b=" << r.b << " bt=" << r.bt);
        uint8_t sub = 0;
        EXPECT_EQ(OAM_com_getbrdsubtype(r.n, r.b, r.bt, &sub, 1), r.rc);
        EXPECT_EQ(OAM_sr_lasterr(), r.lasterr);
        EXPECT_EQ(sub, r.subtype);
    }
    EXPECT_EQ(OAM_com_getbrdsubtype(0, 0, 1, nullptr, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
}

TEST_F(BrdCacheTest, NullOutputsAndBadNodesAreRefused)
{
    uint8_t b[32];
    int32_t num = 0;
    I_NODE_INFO_EX nodes[OAM_MAX_NODES];
    struct Row {
        const char *what;
        std::function<int()> call;
    } const rows[] = {
        {"getnode node 8", [&] { return OAM_mc_getnode(8, nodes, 1); }},
        {"getnode null", [&] { return OAM_mc_getnode(0, nullptr, 1); }},
        {"getallnode null count", [&] { return OAM_mc_getallnode(nullptr, nodes, 1); }},
        {"getallnode null records", [&] { return OAM_mc_getallnode(&num, nullptr, 1); }},
        {"chkbrdexist node 8", [&] { return OAM_com_chkbrdexist(8, b, b, b, b, 1); }},
        {"chkbrdexist null slot2", [&] { return OAM_com_chkbrdexist(0, b, b, b, nullptr, 1); }},
        {"chkbrdexistEx null", [&] { return OAM_com_chkbrdexistEx(0, nullptr, 1); }},
        {"ag null", [&] { return OAM_com_chkbrdexist_ag(0, &num, nullptr, 1); }},
        {"mob node 8", [&] { return OAM_mob_brdquery(8, b, nullptr, 1); }},
        {"modules null", [&] { return OAM_mob_chksubbrdexist(0, nullptr, b, 1); }},
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(r.what);
        EXPECT_EQ(r.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
    }
    // Every failure of the mobile query leaves 255.
    b[0] = 7;
    EXPECT_EQ(OAM_mob_brdquery(9, b, nullptr, 1), -1);
    EXPECT_EQ(b[0], 255);
}

// ---- Mobile boards -------------------------------------------------------------------

TEST_F(BrdCacheTest, MobilePollsStartWithTheFirstQuery)
{
    uint8_t mob = 0;
    ASSERT_TRUE(WaitUntil([&] { return OAM_mob_brdquery(3, &mob, nullptr, 1) == 0; }));
    EXPECT_EQ(mob, 1);
    int32_t num = -1;
    uint8_t types[OAM_MOB_MODULE_MAX];
    ASSERT_TRUE(WaitUntil([&] { return OAM_mob_chksubbrdexist(3, &num, types, 1) == 0; }));
    ASSERT_EQ(num, 3);
    EXPECT_EQ(std::vector<uint8_t>(types, types + 3), lib_.mc.network().node(3)->mobileModules);

    // Value 0 starts no module poll: that node's modules never arrive.
    ASSERT_EQ(OAM_mob_brdquery(0, &mob, nullptr, 1), 0);
    EXPECT_EQ(mob, 0);
    EXPECT_EQ(OAM_mob_chksubbrdexist(0, &num, types, 1), -1);
    EXPECT_EQ(num, 0);
    EXPECT_EQ(OAM_sr_lasterr(), 0);
}

// ---- Changes and link failure -----------------------------------------------------------

TEST_F(BrdCacheTest, AChangeInTheNetworkReachesTheReaders)
{
    ASSERT_TRUE(WaitNodes(3));
    Slots s;
    ASSERT_EQ(ReadSlots(0, s), 0);
    ASSERT_EQ(s.c[7], 255);

    mcsim::Node n5;
    n5.number = 5;
    n5.ip = "10.0.0.15";
    ASSERT_TRUE(lib_.mc.network().putNode(n5));
    ASSERT_TRUE(lib_.mc.network().putBoard(0, {mcsim::SlotGroup::C, 7}, B(mcsim::kBrdM3g, 0)));
    ASSERT_TRUE(lib_.mc.network().removeBoard(0, {mcsim::SlotGroup::C, 0}));

    EXPECT_TRUE(WaitNodes(4));
    EXPECT_TRUE(WaitUntil([&] { return ReadSlots(0, s, 0) == 0 && s.c[7] == mcsim::kBrdM3g && s.c[0] == 255; }));
}

TEST_F(BrdCacheTest, LinkFailClearsThatLinkOnlyAndKeepsMobileBoards)
{
    mcsim::Server other;
    LoadNetwork(other.network(), "10.0.1");
    other.start();
    ASSERT_EQ(OAM_sr_ConnectMC(other.host().c_str(), other.port()), 0);
    ASSERT_EQ(WaitEvent(EVT_MC_LINKOK), 2);
    uint8_t mob = 0;
    ASSERT_EQ(OAM_sr_lock_mcno(1), 0);
    const bool mobOk = WaitUntil([&] { return OAM_mob_brdquery(3, &mob, nullptr, 0) == 0; });
    OAM_sr_unlock_mcno();
    ASSERT_TRUE(mobOk);

    // Both links' records filled.
    BRD_NODE_TAB tab;
    BRD_SLOT_REC slot;
    BRD_EX_REC ex;
    BRD_AG_REC ag;
    BRD_MOB_REC m;
    for (uint8_t link : {1, 2}) {
        SCOPED_TRACE(int{link});
        ASSERT_TRUE(BrdStatusTab_ReadNodeTab(link, tab, 5000));
        ASSERT_TRUE(BrdStatusTab_ReadSlot(link, 0, slot, 5000));
        ASSERT_TRUE(BrdStatusTab_ReadEx(link, 0, ex, 5000));
        ASSERT_TRUE(BrdStatusTab_ReadAg(link, 2, ag, 5000));
        ASSERT_TRUE(BrdStatusTab_ReadMob(link, 3, MobMark::Board, m, 5000));
    }

    lib_.mc.refuseConnections(true);
    for (mcsim::ConnId conn : lib_.mc.connections())
        lib_.mc.closeNow(conn);
    ASSERT_EQ(WaitEvent(EVT_MC_LINKFAIL), 1);

    EXPECT_FALSE(BrdStatusTab_ReadNodeTab(1, tab, 0));
    for (uint8_t node = 0; node < OAM_MAX_NODES; ++node) {
        SCOPED_TRACE(int{node});
        EXPECT_FALSE(BrdStatusTab_ReadSlot(1, node, slot, 0));
        EXPECT_FALSE(BrdStatusTab_ReadEx(1, node, ex, 0));
        EXPECT_FALSE(BrdStatusTab_ReadAg(1, node, ag, 0));
    }
    // Back to the load-time bytes, which the readers hand out as "nothing".
    const BRD_SLOT_REC *raw = BrdStatusTab_GetSlotRec(1, 0);
    EXPECT_EQ(raw->slot2, 255);
    EXPECT_EQ(raw->cslotbrd[0], 255);
    EXPECT_EQ(BrdStatusTab_GetAgRec(1, 2)->analog[0], 255);
    ASSERT_TRUE(BrdStatusTab_ReadMob(1, 3, MobMark::Board, m, 0));
    EXPECT_EQ(m.mobbrd, 1);

    // The other link keeps everything.
    EXPECT_TRUE(BrdStatusTab_ReadNodeTab(2, tab, 0));
    EXPECT_TRUE(BrdStatusTab_ReadSlot(2, 0, slot, 0));
    EXPECT_TRUE(BrdStatusTab_ReadAg(2, 2, ag, 0));

    // A reader on the failed link says so.
    ASSERT_EQ(OAM_sr_lock_mcno(1), 0);
    Slots s;
    EXPECT_EQ(ReadSlots(0, s), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_LINKLOST);
    OAM_sr_unlock_mcno();
}

// ---- Answers that do not add up -----------------------------------------------------------

struct NodeAnswerRow {
    const char *name;
    uint8_t count;    // what the answer claims
    uint8_t records;  // what it carries
    bool legacy;      // 34-byte records
    int32_t want;     // nodes the reader then gives
};

void PrintTo(const NodeAnswerRow &r, std::ostream *os) { *os << r.name; }

class NodeAnswerBounds : public BrdCacheTest, public ::testing::WithParamInterface<NodeAnswerRow> {};

TEST_P(NodeAnswerBounds, StaysWithinTheTableAndTheMessage)
{
    const NodeAnswerRow &row = GetParam();
    ASSERT_TRUE(WaitNodes(3));
    Slots before;
    ASSERT_EQ(ReadSlots(0, before), 0);

    mcsim::Writer body;
    body.u8(row.count);
    for (uint8_t k = 0; k < row.records; ++k) {
        body.u8(k).u8(2).text("10.9.9." + std::to_string(k), 32);
        if (!row.legacy)
            body.u8(2).u8(k).u8(k).u8(k).u8(k);
    }
    mcsim::Script script;
    script.mt = mcsim::kMtGetNode;
    script.body = body.take();
    lib_.mc.script(script);

    std::vector<I_NODE_INFO_EX> nodes;
    ASSERT_TRUE(WaitUntil([&] { return WaitNodes(row.want, &nodes) && std::string(nodes[0].ip) == "10.9.9.0"; }));
    for (int32_t k = 0; k < row.want; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(nodes[k].n, k);
        EXPECT_EQ(nodes[k].ip, "10.9.9." + std::to_string(k));
        EXPECT_EQ(nodes[k].nt, row.legacy ? 1 : 2);
        const uint8_t ext = row.legacy ? 0 : static_cast<uint8_t>(k);
        EXPECT_EQ(nodes[k].extp[0], ext);
        EXPECT_EQ(nodes[k].extp[3], ext);
    }
    // The records past the table touched nothing behind it.
    Slots after;
    ASSERT_EQ(ReadSlots(0, after), 0);
    EXPECT_EQ(after.c, before.c);
    EXPECT_EQ(after.slot2, before.slot2);
}

INSTANTIATE_TEST_SUITE_P(Answers, NodeAnswerBounds,
                         ::testing::Values(NodeAnswerRow{"twelve_records", 12, 12, false, 8},
                                           NodeAnswerRow{"count_above_records", 6, 2, false, 2},
                                           NodeAnswerRow{"legacy_records", 3, 3, true, 3}));

TEST_F(BrdCacheTest, ACutBoardAnswerChangesNothing)
{
    ASSERT_TRUE(WaitNodes(3));
    Slots before;
    ASSERT_EQ(ReadSlots(0, before), 0);
    mcsim::Script cut;
    cut.mt = mcsim::kMtChkBrdExist;
    cut.truncateTo = 14 + 20;  // the head and 20 of the 29 body bytes
    const uint32_t id = lib_.mc.script(cut);
    const size_t atScript = lib_.mc.recorder().size();
    // Cut answers sent from index from on.
    const auto cutAnswers = [&](size_t from, size_t want) {
        return lib_.mc.recorder().waitFor(
            [&](const mcsim::Recorder::State &st) {
                size_t n = 0;
                for (const mcsim::Record &r : st.records)
                    n += r.index >= from && r.kind == mcsim::RecordKind::Sent && r.mt == 0x9443;
                return n >= want;
            },
            kDeadline);
    };
    // Once one cut answer is out, no whole one can follow: then change the board.
    ASSERT_TRUE(cutAnswers(atScript, 1));
    ASSERT_TRUE(lib_.mc.network().putBoard(0, {mcsim::SlotGroup::C, 9}, B(mcsim::kBrdDsp, 0)));
    ASSERT_TRUE(cutAnswers(lib_.mc.recorder().size(), 2));
    ASSERT_EQ(RoundTrip(1), 0);
    BRD_SLOT_REC rec;
    ASSERT_TRUE(BrdStatusTab_ReadSlot(1, 0, rec, 0));
    EXPECT_EQ(0, std::memcmp(rec.cslotbrd, before.c.data(), 16));
    EXPECT_EQ(rec.slot2, before.slot2);

    // Whole answers again: the change arrives.
    lib_.mc.removeScript(id);
    Slots s;
    EXPECT_TRUE(WaitUntil([&] { return ReadSlots(0, s, 0) == 0 && s.c[9] == mcsim::kBrdDsp; }));
}

TEST_F(BrdCacheTest, CountsAreClampedToRoomAndToItemsPresent)
{
    ASSERT_TRUE(WaitNodes(3));  // switches the polls on
    // Analogue: a count of 200 over the 32 kinds gives 30 boards.
    mcsim::Writer ag;
    ag.u16(200);
    for (uint8_t i = 0; i < 32; ++i)
        ag.u8(i % 3);
    mcsim::Script agScript;
    agScript.mt = mcsim::kMtChkBrdExistAg;
    agScript.body = ag.take();
    lib_.mc.script(agScript);

    // Modules: 40 claimed, 5 present.
    mcsim::Writer mods;
    mods.u16(40).u8(0).u8(1).u8(2).u8(3).u8(9);
    mcsim::Script modScript;
    modScript.mt = mcsim::kMtMobGetModules;
    modScript.body = mods.take();
    lib_.mc.script(modScript);

    int32_t num = -1;
    uint8_t buf[OAM_AG_BRD_MAX + 2];
    std::memset(buf, 0xAB, sizeof buf);
    // A poll answered before the scripts came may be cached first: wait for the scripted one.
    ASSERT_TRUE(WaitUntil([&] { return OAM_com_chkbrdexist_ag(0, &num, buf, 0) == 0 && num == OAM_AG_BRD_MAX; }));
    const uint8_t agTypes[] = {10, 11, 16};
    for (int i = 0; i < OAM_AG_BRD_MAX; ++i)
        EXPECT_EQ(buf[i], agTypes[i % 3]) << i;
    EXPECT_EQ(buf[OAM_AG_BRD_MAX], 0xAB);  // nothing past the caller's room

    uint8_t mob = 0;
    ASSERT_TRUE(WaitUntil([&] { return OAM_mob_brdquery(3, &mob, nullptr, 0) == 0; }));
    std::memset(buf, 0xAB, sizeof buf);
    ASSERT_TRUE(WaitUntil([&] { return OAM_mob_chksubbrdexist(3, &num, buf, 0) == 0 && num == 5; }));
    const uint8_t modTypes[] = {17, 18, 19, 20, 255};
    EXPECT_EQ(0, std::memcmp(buf, modTypes, 5));
    EXPECT_EQ(buf[OAM_MOB_MODULE_MAX], 0xAB);

    // Modules: 100 claimed over 32 kinds: 32 cached, 30 handed out.
    lib_.mc.clearScripts();
    mcsim::Writer many;
    many.u16(100).fill(32, 1);
    modScript.body = many.take();
    lib_.mc.script(modScript);
    ASSERT_TRUE(WaitUntil([&] { return OAM_mob_chksubbrdexist(3, &num, buf, 0) == 0 && num == OAM_MOB_MODULE_MAX; }));
    BRD_MOB_REC rec;
    ASSERT_TRUE(BrdStatusTab_ReadMob(1, 3, MobMark::Modules, rec, 0));
    EXPECT_EQ(rec.mods.modnum, OAM_MOB_MODULES_ROOM);
    EXPECT_EQ(buf[0], 18);
    EXPECT_EQ(buf[OAM_MOB_MODULE_MAX], 0xAB);
}

TEST(BrdCachePrinter, ModulesPrinterStaysInsideItsBuffer)
{
    MOBILE_MODULES m{};
    m.modnum = 3;
    m.type[0] = 17;
    m.type[1] = 20;
    m.type[2] = 255;
    char text[64] = "";
    ASSERT_EQ(OApi_PrintMobileModules(m, text, sizeof text, nullptr), 0);
    EXPECT_STREQ(text, "MOBILE_MODULES<modnum=3 [17 20 255 ]>");
    char small[20] = "";
    EXPECT_EQ(OApi_PrintMobileModules(m, small, sizeof small, "Modules"), -1);
    EXPECT_LT(std::strlen(small), sizeof small);
}

}  // namespace

// Nodes and PRD/M3GC units against the stand-in MC: request bytes, the cut
// ADD_NODE_EX of node type 1, refusals, a node's life seen through the
// node-list cache, unit round trips, and unit lists bounded by the caller's room.
#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/wtresptab.h"

#include "lib_rig.h"
#include "mc_model.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using rig::Msg;

using rig::Text;

// One unit as the MC sends it in a list.
Bytes UnitWire(uint8_t n, uint8_t st, const std::string &ip, uint32_t port)
{
    // Record layout: one byte for n, one for st, the address as a text field of width 32, then the
    // port in four bytes.
    Bytes b{n, st};
    const Bytes t = Text(ip, 32);
    b.insert(b.end(), t.begin(), t.end());
    // The port goes out most significant byte first: 7000 is 0x1B58 and becomes 00 00 1B 58.
    for (int shift : {24, 16, 8, 0})
        b.push_back(static_cast<uint8_t>(port >> shift));
    return b;
}

constexpr uint32_t kFastPoll = 2;  // timer visits between node polls

// Each test gets a started MC that already holds nodes 0 and 1 and a library whose link is up. The
// log filter and the poll interval are changed for the test and set again in TearDown, so a new
// global setting made here needs its counterpart there.
class NodesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion inside a helper returns only from that helper. The wrapper makes SetUp
        // stop as well, so nothing below runs on a half-prepared rig.
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("nodes", 1000));
        rig::LogEveryModule();
        mcsim::Network &net = lib_.mc.network();
        for (uint8_t n : {0, 1}) {
            mcsim::Node node;
            node.number = n;
            node.ip = "10.1.0." + std::to_string(n + 1);
            ASSERT_TRUE(net.putNode(node));
        }
        // Set before the link comes up, so node changes reach the list well within the 5 s that
        // WaitNodes allows.
        WtRespTab().SetPollEvery(kFastPoll);
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }
    void TearDown() override
    {
        lib_.Finish();
        // Value initialisation clears every switch, so after the next line only 0, 2, 3 and 14 are
        // on.
        LOG_FILTER defaults{};
        defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
        OAM_sr_SetLogFilter(&defaults);
        WtRespTab().SetPollEvery(50);
    }

    // A running total for the type, so a test has to compare it before and after a call rather
    // than expect a fixed number.
    size_t Requests(uint16_t mt) const { return lib_.mc.recorder().count(rig::Received(mt)); }

    // The last request of type mt, its SN zeroed.
    Bytes LastRequest(uint16_t mt) const
    {
        const auto found = lib_.mc.recorder().find(rig::Received(mt));
        if (found.empty())
            return {};
        // Bytes 4 to 7 hold the SN, which differs between requests. Zeroing it in a copy lets the
        // rest be compared with a fixed message. The size check keeps the fill inside a message
        // shorter than 8 bytes.
        Bytes b = found.back().bytes;
        if (b.size() >= 8)
            std::fill(b.begin() + 4, b.begin() + 8, 0);
        return b;
    }

    // Waits until the node-list reader shows want nodes; their records go to out.
    bool WaitNodes(int32_t want, std::vector<I_NODE_INFO_EX> *out = nullptr)
    {
        // A failed read or a different count means "not yet" and leads to another try; only the
        // timeout makes this return false.
        return rig::WaitUntil(
            [&] {
                I_NODE_INFO_EX nodes[OAM_MAX_NODES] = {};
                // Starts at -1 so that a read which leaves the count alone cannot match a wanted
                // number.
                int32_t num = -1;
                if (OAM_mc_getallnode(&num, nodes, 0) != 0 || num != want)
                    return false;
                // out is written only on success. After a timeout it keeps its old content, so
                // callers must assert the result before indexing into it.
                if (out)
                    out->assign(nodes, nodes + num);
                return true;
            },
            5s);
    }

    std::string LogNow() { return lib_.LogNow(); }

    // Mutable because the const helpers above go through lib_ to reach the recorder.
    mutable rig::LibRig lib_;
};

TEST_F(NodesTest, RequestBytesFollowTheMessageTables)
{
    // Four different values, so a swapped or shifted byte shows up in the comparison.
    const uint8_t ext[4] = {9, 8, 7, 6};
    // The lambdas below capture these records by reference, so they must live as long as the
    // table.
    I_PRD_INFO one{};
    I_PRD_INFO all[OAM_MAX_UNITS]{};
    int32_t num = 0;
    const Bytes ip7 = Text("10.7.0.1", 32);
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        Bytes expected;
    };
    // In this order every request is one the MC accepts.
    const Case cases[] = {
        {"add node 7, type 1: cut after the address", 0x1470, [&] { return OAM_mc_addnode(7, "10.7.0.1", 1, ext); },
         Msg(0x1470, {{7}, ip7})},
        {"add node 7, type 2", 0x1470, [&] { return OAM_mc_addnode(7, "10.7.0.1", 2, ext); },
         Msg(0x1470, {{7}, ip7, {2}, {9, 8, 7, 6}})},
        {"add node, null extp", 0x1470, [] { return OAM_mc_addnode(7, "10.7.0.1", 0, nullptr); },
         Msg(0x1470, {{7}, ip7, {0}, {0, 0, 0, 0}})},
        {"add node, type 9 passed on", 0x1470, [&] { return OAM_mc_addnode(7, "10.7.0.1", 9, ext); },
         Msg(0x1470, {{7}, ip7, {9}, {9, 8, 7, 6}})},
        {"add node, 31-character address", 0x1470,
         [&] { return OAM_mc_addnode(7, std::string(31, '1').c_str(), 3, ext); },
         Msg(0x1470, {{7}, Text(std::string(31, '1'), 32), {3}, {9, 8, 7, 6}})},
        {"modify node address", 0x1480, [] { return OAM_mc_modifynodeip(7, "10.7.0.9", "255.255.0.0"); },
         Msg(0x1480, {{7}, Text("10.7.0.9", 32), Text("255.255.0.0", 32)})},
        {"activate node", 0x1472, [] { return OAM_mc_activenode(7); }, Msg(0x1472, {{7, 1}})},
        {"deactivate node", 0x1472, [] { return OAM_mc_deactivenode(7); }, Msg(0x1472, {{7, 0}})},
        {"delete node", 0x1471, [] { return OAM_mc_delnode(7); }, Msg(0x1471, {{7}})},
        {"add PRD 31", 0x1474, [] { return OAM_mc_addprd(31, "10.9.0.31", 0x01020304); },
         Msg(0x1474, {{31}, Text("10.9.0.31", 32), {1, 2, 3, 4}})},
        {"activate PRD", 0x1476, [] { return OAM_mc_activeprd(31); }, Msg(0x1476, {{31, 1}})},
        {"deactivate PRD", 0x1476, [] { return OAM_mc_deactiveprd(31); }, Msg(0x1476, {{31, 0}})},
        {"get PRD 31", 0x1477, [&] { return OAM_mc_getprd(31, &one, 1); }, Msg(0x1477, {{31}})},
        {"get all PRD", 0x1477, [&] { return OAM_mc_getallprd(&num, all, 1); }, Msg(0x1477, {{255}})},
        {"delete PRD", 0x1475, [] { return OAM_mc_delprd(31); }, Msg(0x1475, {{31}})},
        {"add M3GC 5", 0x1481, [] { return OAM_mc_addm3gc(5, "10.9.1.5", -2); },
         Msg(0x1481, {{5}, Text("10.9.1.5", 32), {0xFF, 0xFF, 0xFF, 0xFE}})},
        {"deactivate M3GC", 0x1483, [] { return OAM_mc_deactivem3gc(5); }, Msg(0x1483, {{5, 0}})},
        {"activate M3GC", 0x1483, [] { return OAM_mc_activem3gc(5); }, Msg(0x1483, {{5, 1}})},
        {"get M3GC 5", 0x1484, [&] { return OAM_mc_getm3gc(5, &one, 1); }, Msg(0x1484, {{5}})},
        {"get all M3GC", 0x1484, [&] { return OAM_mc_getallm3gc(&num, all, 1); }, Msg(0x1484, {{255}})},
        {"delete M3GC", 0x1482, [] { return OAM_mc_delm3gc(5); }, Msg(0x1482, {{5}})},
    };
    // Several cases share a message type. The comparison therefore has to follow each call at
    // once, while its request is still the last of that type.
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), 0) << OAM_sr_lasterr();
        // Compared as hex text so that a mismatch prints as readable bytes.
        EXPECT_EQ(mcsim::HexText(LastRequest(k.mt)), mcsim::HexText(k.expected));
    }
    // The cut request really is 45 bytes with Len 43.
    EXPECT_EQ(cases[0].expected.size(), 45u);
    // Len does not count the first two bytes of the message: 45 - 2 = 43.
    EXPECT_EQ(cases[0].expected[1], 43);
    // The full form adds one byte of node type and four of extp: 45 + 5 = 50. For type 1 even the
    // type byte is left out.
    EXPECT_EQ(cases[1].expected.size(), 50u);
}

// Every case has exactly one bad argument and is otherwise valid, so the refusal can be put down
// to that argument. The numbers sit just past the range: nodes end at 7 and units at 31, both of
// which the byte test sends with success.
TEST_F(NodesTest, BadArgumentsAreRefusedBeforeSending)
{
    I_PRD_INFO one{};
    I_PRD_INFO all[OAM_MAX_UNITS]{};
    int32_t num = 0;
    // One character more than the longest address the byte test gets accepted, which has 31.
    const std::string ip32(32, '1');
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
    };
    const Case cases[] = {
        {"add node 8", 0x1470, [] { return OAM_mc_addnode(8, "10.0.0.1", 0, nullptr); }},
        {"add node, 32-character address", 0x1470, [&] { return OAM_mc_addnode(0, ip32.c_str(), 0, nullptr); }},
        {"add node, empty address", 0x1470, [] { return OAM_mc_addnode(0, "", 0, nullptr); }},
        {"add node, null address", 0x1470, [] { return OAM_mc_addnode(0, nullptr, 0, nullptr); }},
        {"modify, null mask", 0x1480, [] { return OAM_mc_modifynodeip(0, "10.0.0.1", nullptr); }},
        {"modify, empty address", 0x1480, [] { return OAM_mc_modifynodeip(0, "", "255.0.0.0"); }},
        {"modify, 32-character mask", 0x1480, [&] { return OAM_mc_modifynodeip(0, "10.0.0.1", ip32.c_str()); }},
        {"modify node 8", 0x1480, [] { return OAM_mc_modifynodeip(8, "10.0.0.1", "255.0.0.0"); }},
        {"delete node 8", 0x1471, [] { return OAM_mc_delnode(8); }},
        {"activate node 8", 0x1472, [] { return OAM_mc_activenode(8); }},
        {"deactivate node 8", 0x1472, [] { return OAM_mc_deactivenode(8); }},
        {"add PRD 32", 0x1474, [] { return OAM_mc_addprd(32, "10.0.0.1", 1); }},
        {"add PRD, null address", 0x1474, [] { return OAM_mc_addprd(0, nullptr, 1); }},
        {"add PRD, empty address", 0x1474, [] { return OAM_mc_addprd(0, "", 1); }},
        {"delete PRD 32", 0x1475, [] { return OAM_mc_delprd(32); }},
        {"activate PRD 32", 0x1476, [] { return OAM_mc_activeprd(32); }},
        {"get PRD 32", 0x1477, [&] { return OAM_mc_getprd(32, &one, 1); }},
        {"get PRD, null record", 0x1477, [] { return OAM_mc_getprd(0, nullptr, 1); }},
        {"get all PRD, null count", 0x1477, [&] { return OAM_mc_getallprd(nullptr, all, 1); }},
        {"get all PRD, null records", 0x1477, [&] { return OAM_mc_getallprd(&num, nullptr, 1); }},
        {"add M3GC, 32-character address", 0x1481, [&] { return OAM_mc_addm3gc(0, ip32.c_str(), 1); }},
        {"delete M3GC 32", 0x1482, [] { return OAM_mc_delm3gc(32); }},
        {"deactivate M3GC 32", 0x1483, [] { return OAM_mc_deactivem3gc(32); }},
        {"get M3GC 32", 0x1484, [&] { return OAM_mc_getm3gc(32, &one, 1); }},
        {"get all M3GC, null count", 0x1484, [&] { return OAM_mc_getallm3gc(nullptr, all, 1); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Taken anew for each case, since earlier traffic may already include requests of this
        // type.
        const size_t before = Requests(k.mt);
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
        // An unchanged count shows that the error came from the library's own check and not from
        // an answer of the MC.
        EXPECT_EQ(Requests(k.mt), before);
    }
}

// A change call returns when the MC has accepted it, but the list follows only with a later poll.
// That is why the list is waited for after each step instead of being checked directly.
TEST_F(NodesTest, NodeChangesShowInTheNodeListAfterThePoll)
{
    ASSERT_TRUE(WaitNodes(2));
    const uint8_t ext[4] = {1, 2, 3, 4};
    // Type 3 rather than 1, because a type 1 request carries neither the type nor extp and the
    // checks below need both.
    ASSERT_EQ(OAM_mc_addnode(5, "10.5.0.1", 3, ext), 0);
    std::vector<I_NODE_INFO_EX> nodes;
    ASSERT_TRUE(WaitNodes(3, &nodes));
    // The list is in order of node number, so 5 comes after 0 and 1 at index 2. This reference
    // points into nodes and must not be used after the later WaitNodes call, which refills the
    // vector.
    const I_NODE_INFO_EX &added = nodes[2];
    EXPECT_EQ(added.n, 5);
    EXPECT_STREQ(added.ip, "10.5.0.1");
    EXPECT_EQ(added.nt, 3);
    EXPECT_EQ(Bytes(added.extp, added.extp + 4), Bytes({1, 2, 3, 4}));

    ASSERT_EQ(OAM_mc_modifynodeip(5, "10.5.0.2", "255.255.255.0"), 0);
    ASSERT_EQ(OAM_mc_deactivenode(5), 0);
    // A poll may fall between the two changes, so the state and the address must both be new in
    // the same read.
    EXPECT_TRUE(rig::WaitUntil(
        [] {
            I_NODE_INFO_EX n{};
            return OAM_mc_getnode(5, &n, 0) == 0 && n.st == mcsim::kNodeDeactivated &&
                   std::string(n.ip) == "10.5.0.2";
        },
        5s));

    ASSERT_EQ(OAM_mc_delnode(5), 0);
    ASSERT_TRUE(WaitNodes(2, &nodes));
    // The count alone would not show which node went; the two from SetUp must be the ones left.
    EXPECT_EQ(nodes[0].n, 0);
    EXPECT_EQ(nodes[1].n, 1);
}

TEST_F(NodesTest, UnitsRoundTripForBothKinds)
{
    // Both kinds of unit share the record type and the signatures, so one set of steps can run
    // through function pointers.
    struct Kind {
        const char *what;
        int (*add)(unsigned char, const char *, int32_t);
        int (*del)(unsigned char);
        int (*deactivate)(unsigned char);
        int (*get)(unsigned char, I_PRD_INFO *, unsigned char);
        int (*getall)(int32_t *, I_PRD_INFO *, unsigned char);
    };
    const Kind kinds[] = {
        {"PRD", OAM_mc_addprd, OAM_mc_delprd, OAM_mc_deactiveprd, OAM_mc_getprd, OAM_mc_getallprd},
        {"M3GC", OAM_mc_addm3gc, OAM_mc_delm3gc, OAM_mc_deactivem3gc, OAM_mc_getm3gc, OAM_mc_getallm3gc},
    };
    // The PRD pass leaves units 0 and 3 behind, yet the M3GC pass still expects exactly three of
    // its own. This also checks that the two lists are kept apart.
    for (const Kind &k : kinds) {
        SCOPED_TRACE(k.what);
        for (uint8_t n : {0, 3, 31})
            ASSERT_EQ(k.add(n, ("10.8.0." + std::to_string(n)).c_str(), 9000 + n), 0);
        ASSERT_EQ(k.deactivate(3), 0);

        int32_t num = -1;
        I_PRD_INFO all[OAM_MAX_UNITS]{};
        ASSERT_EQ(k.getall(&num, all, 1), 0) << OAM_sr_lasterr();
        ASSERT_EQ(num, 3);
        // Records come in order of unit number with no gaps, so indexes 0, 1 and 2 hold units 0, 3
        // and 31.
        const uint8_t numbers[] = {0, 3, 31};
        for (int i = 0; i < num; ++i) {
            EXPECT_EQ(all[i].n, numbers[i]);
            EXPECT_EQ(all[i].st, numbers[i] == 3 ? mcsim::kNodeDeactivated : mcsim::kNodeActive);
            EXPECT_EQ(std::string(all[i].ip), "10.8.0." + std::to_string(numbers[i]));
            EXPECT_EQ(int32_t{all[i].port}, 9000 + numbers[i]);  // a copy: the field is packed
        }

        // A one-unit read fills one record and nothing behind it.
        I_PRD_INFO one[2];
        // The pattern fills both records, so any byte the library writes into the second one can
        // be seen.
        std::memset(one, 0x5A, sizeof one);
        ASSERT_EQ(k.get(31, one, 1), 0);
        EXPECT_EQ(one[0].n, 31);
        EXPECT_STREQ(one[0].ip, "10.8.0.31");
        const auto *behind = reinterpret_cast<const uint8_t *>(&one[1]);
        EXPECT_TRUE(std::all_of(behind, behind + sizeof one[1], [](uint8_t b) { return b == 0x5A; }));

        // A refused read leaves the record as it was.
        ASSERT_EQ(k.del(31), 0);
        // The successful read above has overwritten the first record, so the pattern is needed
        // again.
        std::memset(one, 0x5A, sizeof one);
        EXPECT_EQ(k.get(31, one, 1), -1);
        // The number is within range, so the request does go out and the error is the MC's own
        // return code, not OAM_ERR_PARAM.
        EXPECT_EQ(OAM_sr_lasterr(), mcsim::kRetNoSuchUnit);
        EXPECT_EQ(one[0].n, 0x5A);
        ASSERT_EQ(k.getall(&num, all, 1), 0);
        EXPECT_EQ(num, 2);
    }
}

TEST_F(NodesTest, UnitListsStayWithinTheCallersRoom)
{
    // A list answer of count units of which present are there.
    auto answer = [](uint8_t count, int present) {
        // The count byte is independent of the records that follow, which lets an answer announce
        // more than it holds. The braces matter: with parentheses this would be count zero bytes.
        Bytes b{count};
        for (int i = 0; i < present; ++i) {
            // Number, address and port all follow from the index, so record i can be checked
            // without a second table.
            const Bytes u = UnitWire(static_cast<uint8_t>(i), 2, "10.2.0." + std::to_string(i), 7000 + i);
            b.insert(b.end(), u.begin(), u.end());
        }
        return b;
    };
    struct Case {
        const char *what;
        uint8_t count;
        int present;
        bool all;
        int32_t wantNum;      // -1: the count is not written
        int wantRecords;
    };
    // A list longer than the array is cut to OAM_MAX_UNITS, a list shorter than its count yields
    // the records really there, and a one-unit read takes the first record whatever follows it.
    const Case cases[] = {
        {"40 units", 40, 40, true, OAM_MAX_UNITS, OAM_MAX_UNITS},
        {"count 5, 2 units there", 5, 2, true, 2, 2},
        {"3 units to a one-unit read", 3, 3, false, -1, 1},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        mcsim::Script s;
        s.mt = mcsim::kMtGetPrd;
        // Each case makes one request, so its script is used up before the next case sets its own.
        s.times = 1;
        s.ret = 0;
        s.body = answer(k.count, k.present);
        lib_.mc.script(s);
        // One record more than the caller's room, so that even a full list has patterned bytes
        // behind it to check.
        I_PRD_INFO recs[OAM_MAX_UNITS + 1];
        std::memset(recs, 0xA5, sizeof recs);
        int32_t num = -1;
        // The one-unit read is not given num, which is why that case expects it to stay at -1.
        ASSERT_EQ(k.all ? OAM_mc_getallprd(&num, recs, 1) : OAM_mc_getprd(0, recs, 1), 0) << OAM_sr_lasterr();
        EXPECT_EQ(num, k.wantNum);
        for (int i = 0; i < k.wantRecords; ++i) {
            EXPECT_EQ(recs[i].n, i);
            EXPECT_EQ(int32_t{recs[i].port}, 7000 + i);
        }
        // The check runs from the first record that should be untouched to the end of the spare
        // one. With two records wanted it starts at recs[2].
        const auto *rest = reinterpret_cast<const uint8_t *>(&recs[k.wantRecords]);
        const auto *end = reinterpret_cast<const uint8_t *>(&recs[OAM_MAX_UNITS + 1]);
        EXPECT_TRUE(std::all_of(rest, end, [](uint8_t b) { return b == 0xA5; })) << "written beyond the records";
    }
}

// The log is read once after all four calls, and each expected piece is searched for on its own,
// so their order is not checked.
TEST_F(NodesTest, LinesNameTheCallAndItsUnits)
{
    ASSERT_EQ(OAM_mc_addm3gc(5, "10.9.1.5", 5060), 0);
    // Deactivation is logged under mc_activem3gc with bActive=0, and the list line then shows the
    // unit with st=0.
    ASSERT_EQ(OAM_mc_deactivem3gc(5), 0);
    int32_t num = 0;
    I_PRD_INFO all[OAM_MAX_UNITS]{};
    ASSERT_EQ(OAM_mc_getallm3gc(&num, all, 1), 0);
    I_PRD_INFO one{};
    ASSERT_EQ(OAM_mc_getm3gc(5, &one, 1), 0);
    const std::string log = LogNow();
    // The params line of mc_getm3gc stops at 0x because the pointer value after it changes from
    // run to run. The others include \r\n and so check the line up to its end.
    for (const char *line : {
             "mc_activem3gc >>> params: n=5, bActive=0 \r\n",
             "mc_getallm3gc >>> Ok. Ret[num=1 prdinfo<0(n=5,st=0,ip=10.9.1.5,port=5060) >] \r\n",
             "mc_getm3gc >>> params: n=5, m3gcinfop=0x",
             "mc_getm3gc >>> Ok. Ret[num=0 prdinfo<>] \r\n",
         })
        EXPECT_NE(log.find(line), std::string::npos) << line;
}

}  // namespace

// The SS7 exports against the stand-in MC: request bytes (with the long
// module and circuit-group lists split over several requests), configure /
// list / delete round trips through mcsim's model, link activation and its
// alarm event, answers that count more than their room, split calls with a
// failing part, and the argument refusals.
#include "families.h"
#include "lib_rig.h"
#include "ss7_entity.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using rig::Msg;

// Node 0, board 1. These are the two bytes 0, 1 that open the body of most expected requests
// below; the circuit state and blocked span queries carry their own node number instead.
constexpr BRD_VALUE kBrd = {0, 1, {0, 0}};

Bytes Be16(uint16_t v) { return {uint8_t(v >> 8), uint8_t(v)}; }
using rig::Be32;
using rig::Text;

using ss7rig::CicEntity;
using ss7rig::Entity;

// The entity's bytes as they lie in memory.
Bytes RawEntity(const SS7_ENTITY_ID &e)
{
    // For comparing with the entity id request, which carries the structure as it lies in memory.
    // The status and activation requests convert a CIC group number to big-endian instead, so
    // their cases write the bytes out with Be16.
    const auto *p = reinterpret_cast<const uint8_t *>(&e);
    return Bytes(p, p + sizeof e);
}

// Lays 16 wire-ordered bytes over the structure. The vector must have at least sizeof(SS7_LINK)
// bytes, as the copy does not check its length. Numbers wider than a byte would land in wire
// order, so callers leave sdT and sdN2 zero in the bytes and assign them afterwards.
SS7_LINK LinkFromBytes(const Bytes &b)
{
    SS7_LINK l;
    std::memcpy(&l, b.data(), sizeof l);
    return l;
}

// Gives each module its own pair, {1, 0x80}, {2, 0x81} and so on up to {17, 0x90} for the
// seventeenth, so a module that is lost, repeated or put into the wrong request changes the bytes.
std::vector<ModType> Modules(size_t n)
{
    std::vector<ModType> m(n);
    for (size_t i = 0; i < n; ++i)
        m[i] = ModType{uint8_t(i + 1), uint8_t(0x80 + i)};
    return m;
}

// The wire form of modules first to first + n - 1, two bytes each. The range must lie inside the
// vector; nothing checks it here.
Bytes ModuleBytes(const std::vector<ModType> &m, size_t first, size_t n)
{
    Bytes b;
    for (size_t i = first; i < first + n; ++i) {
        b.push_back(m[i].Type);
        b.push_back(m[i].Vari);
    }
    return b;
}

// The remainders keep node, board and span below the limits 8, 30 and 8 that the library checks,
// however long the list is. Entry 48, for example, becomes {0, 18, 0, 1, 31}. Without them a long
// list would be refused before anything was sent.
std::vector<CIC_GROUP> Groups(size_t n)
{
    std::vector<CIC_GROUP> g(n);
    for (size_t i = 0; i < n; ++i)
        g[i] = CIC_GROUP{uint8_t(i % 8), uint8_t(i % 30), uint8_t(i % 8), 1, 31};
    return g;
}

class Ss7Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("ss7", 1000));
        // Node 0 carries the SS7 board that the tests address through kBrd. Node 2 serves as the
        // trunk node whose circuits are blocked and reset. Both must be in the model before the MC
        // starts and the library links up.
        for (uint8_t n : {0, 2}) {
            mcsim::Node node;
            node.number = n;
            node.ip = "10.7.0." + std::to_string(n + 1);
            ASSERT_TRUE(lib_.mc.network().putNode(node));
        }
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }
    void TearDown() override { lib_.Finish(); }

    // A position in the recorder. Taken before a call and handed to Requests, it hides what
    // earlier rows of a table and the start-up have sent.
    size_t Mark() const { return lib_.mc.recorder().size(); }

    // Requests of type mt since from, SN zeroed so they compare with written bytes.
    std::vector<Bytes> Requests(uint16_t mt, size_t from) const
    {
        mcsim::Match m = rig::Received(mt);
        m.from = from;
        std::vector<Bytes> out;
        for (const auto &r : lib_.mc.recorder().find(m)) {
            Bytes b = r.bytes;
            // Bytes 4 to 7 hold the serial number, which changes from request to request, while
            // the expected messages have zeros there. The copy is edited, not the record, and a
            // message too short to have the field is passed on as it is.
            if (b.size() >= 8)
                std::fill(b.begin() + 4, b.begin() + 8, 0);
            out.push_back(b);
        }
        return out;
    }

    rig::LibRig lib_;
};

// ---- Request bytes -------------------------------------------------------------------

TEST_F(Ss7Test, RequestBytesFollowTheMessageTables)
{
    // These variables just give the calls somewhere to write. One byte may serve as several
    // results of the same call, because this test looks at the requests and not at what comes
    // back.
    int32_t num = 0, opc = 0;
    uint8_t byte = 0;
    uint16_t ids[OAM_SS7_ENTITYID_MAX], word = 0;
    SS7_LINKSET_ITEM linksets[OAM_SS7_LINKSET_MAX];
    SS7_LINK_ITEM links[OAM_SS7_LINK_MAX];
    SS7_ROUTESET_ITEM routesets[OAM_SS7_ROUTESET_MAX];
    SS7_ROUTE_ITEM routes[OAM_SS7_ROUTE_MAX];
    ModType mods[OAM_SS7_MODULE_MAX];
    char t8[8], t16a[16], t16b[16], alarm[OAM_SS7_ALARMTXT_SIZE];
    SpanChCicStatus states;
    BlockSpanGrp spans;
    const SpanChRange range = {9, 2, 3, 4, 5};
    const Bytes normalLink = {5, 2, 1, 4, 0, 1, 2, 3, 0, 0, 0, 0, 0, 2, 1, 16};
    SS7_LINK normal = LinkFromBytes(normalLink);
    // The two 16-bit fields are assigned as host numbers, and the expected message has them as 12
    // 34 and 56 78 at bytes 8 to 11. This is the difference from the host link below, whose same
    // four bytes must not be converted.
    normal.sdT = 0x1234;
    normal.sdN2 = 0x5678;
    // A host link's bytes 8-11 are not numbers: they go out as they lie in memory.
    const Bytes hostLink = {6, 3, 1, 2, 9, 4, 1, 0, 0xA1, 0xA2, 0xA3, 0xA4, 0, 0, 0, 0};
    const CIC_GROUP grp = {1, 2, 3, 4, 5};
    const CIC_GROUP_SUP sup = {{1, 2, 3, 4, 5}, 9};

    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        Bytes expected;
    };
    // The table also fixes how the special requests are formed. A delete is the matching set
    // request with a marker in it: 0xFFFFFFFF as point code for stacks, link sets, route sets and
    // CIC groups, and 255 as link set for links and routes. Reading a whole list is the single
    // read with 255 as the id.
    const Case cases[] = {
        {"entity ids: owner bytes unchanged", 0x14B1,
         [&] { return OAM_ss7_getentityids(kBrd, 5, CicEntity(7, 0x1234), &num, ids, 1); },
         Msg(0x14B1, {{0, 1, 5}, RawEntity(CicEntity(7, 0x1234))})},
        {"status: CIC id big-endian", 0x14B0,
         [&] { return OAM_ss7_getactivestatus(kBrd, 5, CicEntity(7, 0x1234), &byte, 1); },
         Msg(0x14B0, {{0, 1, 5, 7}, Be16(0x1234)})},
        {"status: link", 0x14B0, [&] { return OAM_ss7_getactivestatus(kBrd, 2, Entity(7, 3, 4), &byte, 1); },
         Msg(0x14B0, {{0, 1, 2, 7, 3, 4}})},
        {"activate", 0x14AC, [&] { return OAM_ss7_activeentity(kBrd, 2, Entity(7, 3, 4)); },
         Msg(0x14AC, {{0, 1, 2, 7, 3, 4}})},
        {"deactivate CIC group", 0x14AD, [&] { return OAM_ss7_deactiveentity(kBrd, 5, CicEntity(7, 0x0102)); },
         Msg(0x14AD, {{0, 1, 5, 7, 1, 2}})},
        {"setstack, no module", 0x14A0, [&] { return OAM_ss7_setstack(kBrd, 7, 0x010203, 2, 3, 0, mods); },
         Msg(0x14A0, {{0, 1, 7}, Be32(0x010203), {2, 3, 0}})},
        {"delstack", 0x14A0, [&] { return OAM_ss7_delstack(kBrd, 7); },
         Msg(0x14A0, {{0, 1, 7}, Be32(0xFFFFFFFF), {0, 0, 0}})},
        {"getstack", 0x14A1, [&] { return OAM_ss7_getstack(kBrd, 7, &opc, &byte, &byte, &num, mods, 1); },
         Msg(0x14A1, {{0, 1, 7}})},
        {"setlinkset", 0x14A2, [&] { return OAM_ss7_setlinkset(kBrd, 7, 2, 100); },
         Msg(0x14A2, {{0, 1, 7, 2}, Be32(100)})},
        {"dellinkset", 0x14A2, [&] { return OAM_ss7_dellinkset(kBrd, 7, 2); },
         Msg(0x14A2, {{0, 1, 7, 2}, Be32(0xFFFFFFFF)})},
        {"getlinkset", 0x14A3, [&] { return OAM_ss7_getlinkset(kBrd, 7, 2, linksets, 1); }, Msg(0x14A3, {{0, 1, 7, 2}})},
        {"getalllinkset", 0x14A3, [&] { return OAM_ss7_getalllinkset(kBrd, 7, &num, linksets, 1); },
         Msg(0x14A3, {{0, 1, 7, 255}})},
        {"setlink", 0x14A4, [&] { return OAM_ss7_setlink(kBrd, 7, 2, normal); },
         Msg(0x14A4, {{0, 1, 7, 2, 5, 2, 1, 4, 0, 1, 2, 3}, Be16(0x1234), Be16(0x5678), {0, 2, 1, 16}})},
        {"setlink, host link", 0x14A4, [&] { return OAM_ss7_setlink(kBrd, 7, 2, LinkFromBytes(hostLink)); },
         Msg(0x14A4, {{0, 1, 7, 2}, hostLink})},
        {"dellink", 0x14A4, [&] { return OAM_ss7_dellink(kBrd, 0, 5); }, Msg(0x14A4, {{0, 1, 0, 255, 5}, Bytes(15, 0)})},
        {"getlink", 0x14A5, [&] { return OAM_ss7_getlink(kBrd, 7, 2, 5, links, 1); }, Msg(0x14A5, {{0, 1, 7, 2, 5}})},
        {"getalllink", 0x14A5, [&] { return OAM_ss7_getalllink(kBrd, 7, 2, &num, links, 1); },
         Msg(0x14A5, {{0, 1, 7, 2, 255}})},
        {"setrouteset", 0x14B2, [&] { return OAM_ss7_setrouteset(kBrd, 7, SS7_ROUTESET_CFG{3, 0x0A0B0C, 1}); },
         Msg(0x14B2, {{0, 1, 7, 3}, Be32(0x0A0B0C), {1}})},
        {"delrouteset", 0x14B2, [&] { return OAM_ss7_delrouteset(kBrd, 7, 3); },
         Msg(0x14B2, {{0, 1, 7, 3}, Be32(0xFFFFFFFF), {0}})},
        {"getrouteset", 0x14B3, [&] { return OAM_ss7_getrouteset(kBrd, 7, 3, routesets, 1); },
         Msg(0x14B3, {{0, 1, 7, 3}})},
        {"getallrouteset", 0x14B3, [&] { return OAM_ss7_getallrouteset(kBrd, 7, &num, routesets, 1); },
         Msg(0x14B3, {{0, 1, 7, 255}})},
        {"setroute", 0x14B4, [&] { return OAM_ss7_setroute(kBrd, 7, 3, SS7_ROUTE_CFG{4, 2, 9}); },
         Msg(0x14B4, {{0, 1, 7, 3, 4, 2, 9}})},
        {"delroute", 0x14B4, [&] { return OAM_ss7_delroute(kBrd, 7, 3, 4); }, Msg(0x14B4, {{0, 1, 7, 3, 4, 255, 0}})},
        {"getroute", 0x14B5, [&] { return OAM_ss7_getroute(kBrd, 7, 3, 4, routes, 1); }, Msg(0x14B5, {{0, 1, 7, 3, 4}})},
        {"getallroute", 0x14B5, [&] { return OAM_ss7_getallroute(kBrd, 7, 3, &num, routes, 1); },
         Msg(0x14B5, {{0, 1, 7, 3, 255}})},
        {"setcicgrp", 0x14A8,
         [&] { return OAM_ss7_setcicgrp(kBrd, 7, 0x0102, 0x0A0B0C0D, 0x0304, 7, 29, 7, 1, 30, 5, 6, 7); },
         Msg(0x14A8, {{0, 1, 7}, Be16(0x0102), Be32(0x0A0B0C0D), Be16(0x0304), {7, 29, 7, 1, 30, 5, 6, 7}})},
        {"delcicgrp", 0x14A8, [&] { return OAM_ss7_delcicgrp(kBrd, 7, 0x0102); },
         Msg(0x14A8, {{0, 1, 7}, Be16(0x0102), Be32(0xFFFFFFFF), Bytes(10, 0)})},
        {"getcicgrp", 0x14A9,
         [&] {
             return OAM_ss7_getcicgrp(kBrd, 7, 0x0102, &num, &word, &byte, &byte, &byte, &byte, &byte, &byte, &byte,
                                      &byte, nullptr, 1);
         },
         Msg(0x14A9, {{0, 1, 7}, Be16(0x0102)})},
        {"setclli", 0x14AA, [&] { return OAM_ss7_setclli(kBrd, 7, 0x0102, "T1234567", "LOCAL", "REMOTE"); },
         Msg(0x14AA, {{0, 1, 7}, Be16(0x0102), Text("T1234567", 8), Text("LOCAL", 16), Text("REMOTE", 16)})},
        {"getclli", 0x14AB, [&] { return OAM_ss7_getclli(kBrd, 7, 0x0102, t8, t16a, t16b, 1); },
         Msg(0x14AB, {{0, 1, 7}, Be16(0x0102)})},
        {"grs", 0x14AF, [&] { return OAM_ss7_grs(kBrd, 1, &grp); }, Msg(0x14AF, {{0, 1, 1, 1, 2, 3, 4, 5}})},
        {"cgb", 0x14AE, [&] { return OAM_ss7_cgb(kBrd, 1, &sup); }, Msg(0x14AE, {{0, 1, 1, 1, 2, 3, 4, 5, 9}})},
        {"cgu", 0x14A6, [&] { return OAM_ss7_cgu(kBrd, 1, &sup); }, Msg(0x14A6, {{0, 1, 1, 1, 2, 3, 4, 5, 9}})},
        {"enbalarm", 0x14B6, [&] { return OAM_ss7_enbalarm(kBrd, 1, 0, 1); }, Msg(0x14B6, {{0, 1, 1, 0, 1}})},
        {"getalarmtxt", 0x14B7, [&] { return OAM_ss7_getalarmtxt(kBrd, alarm, 1); }, Msg(0x14B7, {{0, 1}})},
        {"remote states, node 9 unchanged", 0x14B9, [&] { return OAM_ss7_get_remote_cicgrp(&range, &states, 1); },
         Msg(0x14B9, {{9, 2, 3, 4, 5}})},
        {"local states", 0x14BA, [&] { return OAM_ss7_get_local_cicgrp(&range, &states, 1); },
         Msg(0x14BA, {{9, 2, 3, 4, 5}})},
        {"blocked spans", 0x14BB, [&] { return OAM_ss7_get_local_blockspangrp(9, &spans, 0xDEAD, 1); },
         Msg(0x14BB, {{9}})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // The mark is renewed for each row, since types repeat in the table: 0x14A0 serves
        // setstack and delstack, for example. Exactly one request since the mark is demanded, so a
        // call that sends twice fails as well.
        const size_t from = Mark();
        k.call();  // the model may refuse entities it lacks: only the request matters here
        const auto got = Requests(k.mt, from);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(mcsim::HexText(got[0]), mcsim::HexText(k.expected));
    }
}

// A stack's modules go 16 per request; circuit-group lists 48 per request.
TEST_F(Ss7Test, LongListsAreSplitIntoRequests)
{
    // One more than fits into a request in both cases, 16 + 1 modules and 48 + 1 groups, so the
    // second part has to carry a single entry.
    const auto mods = Modules(17);
    const auto groups = Groups(49);
    std::vector<CIC_GROUP_SUP> sups(48);
    for (size_t i = 0; i < sups.size(); ++i)
        sups[i] = CIC_GROUP_SUP{groups[i], uint8_t(i)};
    // Each part is a complete request: it repeats the stack id, the point code and the two
    // settings, and its count byte tells the modules in this part, not the total. For 17 modules
    // the counts are 16 and then 1.
    auto stackMsg = [&](size_t first, size_t n) {
        return Msg(0x14A0, {{0, 1, 4}, Be32(77), {1, 2, uint8_t(n)}, ModuleBytes(mods, first, n)});
    };
    // As with the modules, the count byte belongs to the part. A group goes out as five single
    // bytes in the order they have in memory, so no byte order is involved.
    auto grsMsg = [&](size_t first, size_t n) {
        Bytes body = {0, 1, uint8_t(n)};
        for (size_t i = first; i < first + n; ++i) {
            const auto *p = reinterpret_cast<const uint8_t *>(&groups[i]);
            body.insert(body.end(), p, p + 5);
        }
        return Msg(0x14AF, {body});
    };
    // Blocking entries are one byte longer than plain groups, five for the group and one of their
    // own, and 48 of them still have to fit into a single request.
    Bytes cgbBody = {0, 1, 48};
    for (const auto &s : sups) {
        const auto *p = reinterpret_cast<const uint8_t *>(&s);
        cgbBody.insert(cgbBody.end(), p, p + 6);
    }
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        std::vector<Bytes> expected;
    };
    const Case cases[] = {
        {"16 modules", 0x14A0, [&] { return OAM_ss7_setstack(kBrd, 4, 77, 1, 2, 16, mods.data()); },
         {stackMsg(0, 16)}},
        {"17 modules", 0x14A0, [&] { return OAM_ss7_setstack(kBrd, 4, 77, 1, 2, 17, mods.data()); },
         {stackMsg(0, 16), stackMsg(16, 1)}},
        {"48 groups", 0x14AF, [&] { return OAM_ss7_grs(kBrd, 48, groups.data()); }, {grsMsg(0, 48)}},
        {"49 groups", 0x14AF, [&] { return OAM_ss7_grs(kBrd, 49, groups.data()); }, {grsMsg(0, 48), grsMsg(48, 1)}},
        {"48 blocking entries", 0x14AE, [&] { return OAM_ss7_cgb(kBrd, 48, sups.data()); }, {Msg(0x14AE, {cgbBody})}},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const size_t from = Mark();
        EXPECT_EQ(k.call(), 0) << OAM_sr_lasterr();
        const auto got = Requests(k.mt, from);
        // The count is checked with ASSERT because the loop below indexes the expected list by it;
        // a surplus request would otherwise read past its end.
        ASSERT_EQ(got.size(), k.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(mcsim::HexText(got[i]), mcsim::HexText(k.expected[i])) << "request " << i;
    }
    // 54 = 12 bytes of head + 2 for the board + 1 stack id + 4 for the point code + 2 settings + 1
    // count + 16 x 2.
    EXPECT_EQ(stackMsg(0, 16).size(), 54u);
    // 255 = 12 + 3 + 48 x 5.
    EXPECT_EQ(grsMsg(0, 48).size(), 255u);
    // 303 = 12 + 3 + 48 x 6; the 12 is added here because cgbBody holds the body without the head.
    EXPECT_EQ(cgbBody.size() + 12, 303u);
}

// ---- Round trips --------------------------------------------------------------------

TEST_F(Ss7Test, StackLinkSetsAndLinksConfigureListAndDelete)
{
    const auto mods = Modules(17);
    // Seventeen modules make the library send two requests for one stack. The read further down
    // brings back the first sixteen of them, in the order in which they were given.
    ASSERT_EQ(OAM_ss7_setstack(kBrd, 1, 0x00ABCDEF, 2, 8, 17, mods.data()), 0);
    int32_t opc = 0, modnum = -1;
    uint8_t dpclen = 0, ssf = 0;
    ModType back[OAM_SS7_MODULE_MAX] = {};
    ASSERT_EQ(OAM_ss7_getstack(kBrd, 1, &opc, &dpclen, &ssf, &modnum, back, 1), 0);
    EXPECT_EQ(opc, 0x00ABCDEF);
    EXPECT_EQ(dpclen, 2);
    EXPECT_EQ(ssf, 8);
    ASSERT_EQ(modnum, 16);  // one answer holds 16 modules
    EXPECT_EQ(std::memcmp(back, mods.data(), sizeof back), 0);

    ASSERT_EQ(OAM_ss7_setlinkset(kBrd, 1, 2, 0x1234), 0);
    // A negative point code must survive as an ordinary value. As 32 bits -2 is 0xFFFFFFFE, the
    // neighbour of the 0xFFFFFFFF that would delete the link set instead of setting it.
    ASSERT_EQ(OAM_ss7_setlinkset(kBrd, 1, 5, -2), 0);
    SS7_LINKSET_ITEM sets[OAM_SS7_LINKSET_MAX] = {};
    int32_t num = 0;
    ASSERT_EQ(OAM_ss7_getalllinkset(kBrd, 1, &num, sets, 1), 0);
    ASSERT_EQ(num, 2);
    EXPECT_EQ(sets[0].ID, 2);
    // The unary plus hands over a copy of the value, so EXPECT_EQ does not bind a reference to the
    // member itself. The same is done with the other wide members of the item structures.
    EXPECT_EQ(+sets[0].apc, 0x1234);
    EXPECT_EQ(sets[1].ID, 5);
    EXPECT_EQ(+sets[1].apc, -2);

    SS7_LINK link = LinkFromBytes({9, 2, 1, 4, 0, 1, 2, 3, 0, 0, 0, 0, 0, 2, 1, 16});
    link.sdT = 0xBEEF;
    link.sdN2 = 300;
    SS7_LINK host = LinkFromBytes({10, 3, 1, 2, 9, 4, 1, 0, 0xA1, 0xA2, 0xA3, 0xA4, 0, 0, 0, 0});
    ASSERT_EQ(OAM_ss7_setlink(kBrd, 1, 2, link), 0);
    ASSERT_EQ(OAM_ss7_setlink(kBrd, 1, 2, host), 0);
    SS7_LINK_ITEM links[OAM_SS7_LINK_MAX] = {};
    ASSERT_EQ(OAM_ss7_getalllink(kBrd, 1, 2, &num, links, 1), 0);
    ASSERT_EQ(num, 2);
    // The whole link is compared, so sdT and sdN2 must have been turned to wire order on the way
    // out and back again on the way in. A conversion missing on one side would swap the bytes of
    // 0xBEEF.
    EXPECT_EQ(std::memcmp(&links[0].link, &link, sizeof link), 0);
    EXPECT_EQ(std::memcmp(&links[1].link, &host, sizeof host), 0);  // bytes 8-11 exactly as sent

    int32_t idnum = 0;
    uint16_t ids[OAM_SS7_ENTITYID_MAX] = {};
    // For a list of links the entity names their parent, here stack 1 and link set 2; the last id
    // is left at 0. The two ids that come back are those of the links set above.
    ASSERT_EQ(OAM_ss7_getentityids(kBrd, SS7_ENTITY_LINK, Entity(1, 2, 0), &idnum, ids, 1), 0);
    ASSERT_EQ(idnum, 2);
    EXPECT_EQ(ids[0], 9);
    EXPECT_EQ(ids[1], 10);

    // The delete names the stack and the link but no link set; the request carries 255 there, and
    // the link is found in link set 2 all the same.
    ASSERT_EQ(OAM_ss7_dellink(kBrd, 1, 9), 0);
    // Reading the deleted link by its id is a failure, whereas the list read still succeeds and
    // just counts one link less. The same holds for the stack at the end: its own read fails,
    // while the list of stacks comes back empty with success.
    SS7_LINK_ITEM one{};
    EXPECT_EQ(OAM_ss7_getlink(kBrd, 1, 2, 9, &one, 1), -1);
    ASSERT_EQ(OAM_ss7_getalllink(kBrd, 1, 2, &num, links, 1), 0);
    EXPECT_EQ(num, 1);
    ASSERT_EQ(OAM_ss7_dellinkset(kBrd, 1, 5), 0);
    ASSERT_EQ(OAM_ss7_getalllinkset(kBrd, 1, &num, sets, 1), 0);
    EXPECT_EQ(num, 1);
    ASSERT_EQ(OAM_ss7_delstack(kBrd, 1), 0);
    EXPECT_EQ(OAM_ss7_getstack(kBrd, 1, &opc, &dpclen, &ssf, &modnum, back, 1), -1);
    ASSERT_EQ(OAM_ss7_getentityids(kBrd, SS7_ENTITY_STACK, Entity(0, 0, 0), &idnum, ids, 1), 0);
    EXPECT_EQ(idnum, 0);
}

TEST_F(Ss7Test, RouteSetsAndRoutesConfigureListAndDelete)
{
    ASSERT_EQ(OAM_ss7_setstack(kBrd, 3, 1, 0, 0, 0, nullptr), -1);  // modules required unless deleting
    const auto mods = Modules(1);
    // Route sets and routes hang below a stack, so the stack comes first, then the route set, then
    // its routes. One module is enough to get past the check that the line above runs into.
    ASSERT_EQ(OAM_ss7_setstack(kBrd, 3, 1, 0, 0, 1, mods.data()), 0);
    ASSERT_EQ(OAM_ss7_setrouteset(kBrd, 3, SS7_ROUTESET_CFG{4, 0x00112233, 7}), 0);
    ASSERT_EQ(OAM_ss7_setroute(kBrd, 3, 4, SS7_ROUTE_CFG{1, 2, 3}), 0);
    ASSERT_EQ(OAM_ss7_setroute(kBrd, 3, 4, SS7_ROUTE_CFG{2, 5, 6}), 0);

    SS7_ROUTESET_ITEM rs{};
    ASSERT_EQ(OAM_ss7_getrouteset(kBrd, 3, 4, &rs, 1), 0);
    EXPECT_EQ(rs.ID, 4);
    EXPECT_EQ(+rs.dpc, 0x00112233);
    EXPECT_EQ(rs.rta, 7);
    EXPECT_EQ(rs.dpcst, 0);

    // Route 2 alone is activated, so the list below has to show status 0 for route 1 and 1 for
    // route 2. The active state read afterwards uses another scale, where active is 2.
    ASSERT_EQ(OAM_ss7_activeentity(kBrd, SS7_ENTITY_ROUTE, Entity(3, 4, 2)), 0);
    SS7_ROUTE_ITEM routes[OAM_SS7_ROUTE_MAX] = {};
    int32_t num = 0;
    ASSERT_EQ(OAM_ss7_getallroute(kBrd, 3, 4, &num, routes, 1), 0);
    ASSERT_EQ(num, 2);
    const SS7_ROUTE_ITEM expect[2] = {{1, 2, 3, 0}, {2, 5, 6, 1}};
    EXPECT_EQ(std::memcmp(routes, expect, sizeof expect), 0);
    uint8_t st = 9;
    ASSERT_EQ(OAM_ss7_getactivestatus(kBrd, SS7_ENTITY_ROUTE, Entity(3, 4, 2), &st, 1), 0);
    EXPECT_EQ(st, 2);  // active

    ASSERT_EQ(OAM_ss7_delroute(kBrd, 3, 4, 1), 0);
    ASSERT_EQ(OAM_ss7_getallroute(kBrd, 3, 4, &num, routes, 1), 0);
    EXPECT_EQ(num, 1);
    // Route set 4 still contains route 2 at this point; it can be deleted without being emptied
    // first.
    ASSERT_EQ(OAM_ss7_delrouteset(kBrd, 3, 4), 0);
    SS7_ROUTESET_ITEM all[OAM_SS7_ROUTESET_MAX];
    ASSERT_EQ(OAM_ss7_getallrouteset(kBrd, 3, &num, all, 1), 0);
    EXPECT_EQ(num, 0);
}

TEST_F(Ss7Test, CicGroupsClliAndCircuitStates)
{
    const auto mods = Modules(2);
    ASSERT_EQ(OAM_ss7_setstack(kBrd, 1, 5, 0, 0, 2, mods.data()), 0);
    // Trunk node 2, board 29, span 7, time slots 1..30.
    ASSERT_EQ(OAM_ss7_setcicgrp(kBrd, 1, 0x0203, 0x00445566, 1000, 2, 29, 7, 1, 30, 5, 6, 1), 0);
    int32_t dpc = 0;
    uint16_t basecic = 0;
    // Receives the eight single-byte settings in the order in which setcicgrp takes them: trunk
    // node, board, span, first and last time slot, then the three that follow. The read thus
    // compares with one literal.
    uint8_t v[8] = {};
    ASSERT_EQ(OAM_ss7_getcicgrp(kBrd, 1, 0x0203, &dpc, &basecic, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                                &v[7], nullptr, 1),
              0);
    EXPECT_EQ(dpc, 0x00445566);
    EXPECT_EQ(basecic, 1000);
    EXPECT_EQ(Bytes(v, v + 8), (Bytes{2, 29, 7, 1, 30, 5, 6, 1}));

    // Block time slots 3..4 of that span: the group's states and the span queries show it.
    const CIC_GROUP_SUP block = {{2, 29, 7, 3, 4}, 0};
    // The last byte of the entry goes along with the request but has no part in the states checked
    // below. Blocking shows on two sides: 0x10 in the local states and 0x20 in the remote ones,
    // for the same two slots.
    ASSERT_EQ(OAM_ss7_cgb(kBrd, 1, &block), 0);
    // One byte longer than the library may fill. All of it is set to 0xEE, and the extra byte must
    // still have that value after the call. The earlier read passed a null pointer here, which is
    // allowed for a caller that does not want the states.
    uint8_t states[OAM_SS7_CIC_STATES + 1];
    std::memset(states, 0xEE, sizeof states);
    ASSERT_EQ(OAM_ss7_getcicgrp(kBrd, 1, 0x0203, &dpc, &basecic, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                                &v[7], states, 1),
              0);
    Bytes expect(OAM_SS7_CIC_STATES, 0);
    expect[2] = expect[3] = 0x10;  // LMB on slots 3 and 4, counted from slot 1
    expect[30] = expect[31] = 0;
    EXPECT_EQ(Bytes(states, states + OAM_SS7_CIC_STATES), expect);
    EXPECT_EQ(states[OAM_SS7_CIC_STATES], 0xEE);

    // The states returned for a range count from its first slot. With slots 2 to 4 asked for,
    // index 0 is slot 2, and the blocked slots 3 and 4 stand at 1 and 2. Index 3 lies behind the
    // range and keeps the zero it was initialised with.
    const SpanChRange range = {2, 29, 7, 2, 4};
    SpanChCicStatus local{};
    ASSERT_EQ(OAM_ss7_get_local_cicgrp(&range, &local, 1), 0);
    EXPECT_EQ(std::memcmp(&local.spanch, &range, sizeof range), 0);
    EXPECT_EQ(Bytes(local.cic_status, local.cic_status + 4), (Bytes{0, 0x10, 0x10, 0}));
    SpanChCicStatus remote{};
    ASSERT_EQ(OAM_ss7_get_remote_cicgrp(&range, &remote, 1), 0);
    EXPECT_EQ(Bytes(remote.cic_status, remote.cic_status + 4), (Bytes{0, 0x20, 0x20, 0}));
    BlockSpanGrp spans{};
    // The query names a trunk node, not a board, and so covers all spans of node 2. The blocked
    // one comes back as the pair board 29, span 7.
    ASSERT_EQ(OAM_ss7_get_local_blockspangrp(2, &spans, 0, 1), 0);
    EXPECT_EQ(+spans.first, 1);
    EXPECT_EQ(spans.data[0], 29);
    EXPECT_EQ(spans.data[1], 7);

    // Unblocking with the same entry must clear both sides again, otherwise the reset below would
    // start from left-over bits.
    ASSERT_EQ(OAM_ss7_cgu(kBrd, 1, &block), 0);
    ASSERT_EQ(OAM_ss7_get_local_cicgrp(&range, &local, 1), 0);
    EXPECT_EQ(Bytes(local.cic_status, local.cic_status + 4), (Bytes{0, 0, 0, 0}));
    ASSERT_EQ(OAM_ss7_get_remote_cicgrp(&range, &remote, 1), 0);
    EXPECT_EQ(Bytes(remote.cic_status, remote.cic_status + 4), (Bytes{0, 0, 0, 0}));

    // A reset clears blocking and call state but keeps the transient and unequipped bits.
    ASSERT_TRUE(lib_.mc.network().updateNode(2, [](mcsim::Node &n) {
        // The model's arrays are indexed by the time slot itself, unlike the answers, which count
        // from the start of the range: local[2] here is read back as index 0. The key of the map
        // is the pair of board and span.
        auto &st = n.ss7.spans[{29, 7}];
        st.local[2] = 0xFF;
        st.local[3] = 0x08;
        st.remote[4] = 0xA4;
    }));
    const CIC_GROUP reset = {2, 29, 7, 2, 4};
    ASSERT_EQ(OAM_ss7_grs(kBrd, 1, &reset), 0);
    ASSERT_EQ(OAM_ss7_get_local_cicgrp(&range, &local, 1), 0);
    // Of the 0xFF put into slot 2 the reset leaves 0x03. The 0x08 in slot 3 and the remote 0xA4 in
    // slot 4 contain neither of those two bits, so they end as 0.
    EXPECT_EQ(Bytes(local.cic_status, local.cic_status + 4), (Bytes{0x03, 0, 0, 0}));
    ASSERT_EQ(OAM_ss7_get_remote_cicgrp(&range, &remote, 1), 0);
    EXPECT_EQ(Bytes(remote.cic_status, remote.cic_status + 4), (Bytes{0, 0, 0, 0}));

    // An 8-character trunk number fills its field with no terminator.
    ASSERT_EQ(OAM_ss7_setclli(kBrd, 1, 0x0203, "T1234567", "LOCALCLLI", "REMOTE-CLLI-1234"), 0);
    // The guard lies directly behind the trunk number, as both are made of plain characters. A
    // terminator written after the eighth character would overwrite the G.
    struct {
        char trunk[OAM_SS7_TRUNKNO_SIZE];
        char guard;
    } t;
    t.guard = 'G';
    char local16[OAM_SS7_CLLI_SIZE], remote16[OAM_SS7_CLLI_SIZE];
    // Filled with x so that the zero padding has to come from the call: LOCALCLLI has 9 characters
    // and must be followed by 7 zero bytes.
    std::memset(local16, 'x', sizeof local16);
    ASSERT_EQ(OAM_ss7_getclli(kBrd, 1, 0x0203, t.trunk, local16, remote16, 1), 0);
    EXPECT_EQ(std::string(t.trunk, sizeof t.trunk), "T1234567");
    EXPECT_EQ(t.guard, 'G');
    EXPECT_EQ(std::string(local16, sizeof local16), std::string("LOCALCLLI") + std::string(7, '\0'));
    // This text has exactly 16 characters and fills its field without a terminator, so the string
    // is built with an explicit length; reading up to a zero byte would run beyond the array.
    EXPECT_EQ(std::string(remote16, sizeof remote16), "REMOTE-CLLI-1234");

    ASSERT_EQ(OAM_ss7_delcicgrp(kBrd, 1, 0x0203), 0);
    int32_t idnum = -1;
    uint16_t ids[OAM_SS7_ENTITYID_MAX];
    ASSERT_EQ(OAM_ss7_getentityids(kBrd, SS7_ENTITY_CICGRP, Entity(1, 0, 0), &idnum, ids, 1), 0);
    EXPECT_EQ(idnum, 0);
}

TEST_F(Ss7Test, AlarmSwitchesAndText)
{
    ASSERT_EQ(OAM_ss7_enbalarm(kBrd, 1, 0, 1), 0);
    // The switches have no read call in this test, so their effect is looked up in the model. The
    // board entry is fetched with at(), which throws when the request did not create it instead of
    // quietly adding an empty one.
    const auto node = lib_.mc.network().node(0);
    ASSERT_TRUE(node.has_value());
    EXPECT_EQ(node->ss7.boards.at(1).alarmSwitches, (std::array<uint8_t, 3>{1, 0, 1}));

    ASSERT_TRUE(lib_.mc.network().updateNode(0, [](mcsim::Node &n) { n.ss7.boards[1].alarmText = "MTP2 link 3 down"; }));
    char text[OAM_SS7_ALARMTXT_SIZE];
    // Without the filling a missing terminator could go unnoticed, because a zero byte might
    // happen to follow the text.
    std::memset(text, 'x', sizeof text);
    ASSERT_EQ(OAM_ss7_getalarmtxt(kBrd, text, 1), 0);
    EXPECT_STREQ(text, "MTP2 link 3 down");
}

// Activating or deactivating a link makes the MC send the link alarm indication.
TEST_F(Ss7Test, LinkActivationBringsTheLinkAlarmEvent)
{
    const auto mods = Modules(1);
    ASSERT_EQ(OAM_ss7_setstack(kBrd, 2, 1, 0, 0, 1, mods.data()), 0);
    // The link needs its stack and link set first. The three ids differ, 2, 6 and 4, so that two
    // of them swapped in the event would be noticed.
    ASSERT_EQ(OAM_ss7_setlinkset(kBrd, 2, 6, 10), 0);
    ASSERT_EQ(OAM_ss7_setlink(kBrd, 2, 6, LinkFromBytes({4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})), 0);

    // Activation comes first, and the loop value doubles as the alarm value expected in the event:
    // 1 after activating, 0 after deactivating. Each event is awaited before the next switch, so
    // the two cannot be confused.
    for (uint8_t on : {1, 0}) {
        SCOPED_TRACE(int(on));
        ASSERT_EQ(on ? OAM_ss7_activeentity(kBrd, SS7_ENTITY_LINK, Entity(2, 6, 4))
                     : OAM_ss7_deactiveentity(kBrd, SS7_ENTITY_LINK, Entity(2, 6, 4)),
                  0);
        ASSERT_EQ(rig::WaitEvent(EVT_S7LINK_ALARM), 1);
        const auto *head = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->nodeNo, 0);
        EXPECT_EQ(head->brdNo, 1);
        S7LINK_ALARM_ITEM item;
        // The item is copied out of the payload bytes rather than read through a cast pointer, so
        // nothing depends on how the payload is aligned.
        std::memcpy(&item, head->payload, sizeof item);
        EXPECT_EQ(item.ucStackId, 2);
        EXPECT_EQ(item.ucLinkSetId, 6);
        EXPECT_EQ(item.ucLinkId, 4);
        EXPECT_EQ(item.ucAlarm, on);
    }
    SS7_LINK_ITEM link{};
    ASSERT_EQ(OAM_ss7_getlink(kBrd, 2, 6, 4, &link, 1), 0);
    EXPECT_EQ(link.st, 0);
    // The status is back at 0 after the loop, but the counter stays at 1: the deactivation neither
    // raised it nor reset it.
    EXPECT_EQ(+link.cnt, 1);
}

// Activation reports state 2 (active) and makes each entity's status
// available; deactivation clears both. A state the model holds is reported
// as it is, also 1 (activation failure).
TEST_F(Ss7Test, ActivationReportsActiveAndKeepsTheStatusesApart)
{
    // One entity of every kind is built, containers before their contents. The ids chosen here,
    // link set 1, link 2, route set 3, route 5 and CIC group 300, come back in the status lambda
    // and in the entity table, so all three places must agree.
    const auto mods = Modules(1);
    ASSERT_EQ(OAM_ss7_setstack(kBrd, 4, 1, 0, 0, 1, mods.data()), 0);
    ASSERT_EQ(OAM_ss7_setlinkset(kBrd, 4, 1, 10), 0);
    ASSERT_EQ(OAM_ss7_setlink(kBrd, 4, 1, LinkFromBytes({2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16})), 0);
    ASSERT_EQ(OAM_ss7_setrouteset(kBrd, 4, SS7_ROUTESET_CFG{3, 20, 0}), 0);
    ASSERT_EQ(OAM_ss7_setroute(kBrd, 4, 3, SS7_ROUTE_CFG{5, 1, 0}), 0);
    ASSERT_EQ(OAM_ss7_setcicgrp(kBrd, 4, 300, 20, 1, 0, 0, 0, 1, 15, 0, 2, 0), 0);

    // The status each entity's own read carries (none for stacks and CIC groups).
    auto status = [&](uint8_t type) -> int {
        SS7_LINKSET_ITEM ls{};
        SS7_LINK_ITEM l{};
        SS7_ROUTESET_ITEM rs{};
        SS7_ROUTE_ITEM r{};
        switch (type) {
        case SS7_ENTITY_LINKSET: return OAM_ss7_getlinkset(kBrd, 4, 1, &ls, 1) == 0 ? ls.st : -1;
        case SS7_ENTITY_LINK: return OAM_ss7_getlink(kBrd, 4, 1, 2, &l, 1) == 0 ? l.st : -1;
        case SS7_ENTITY_ROUTESET: return OAM_ss7_getrouteset(kBrd, 4, 3, &rs, 1) == 0 ? rs.dpcst : -1;
        case SS7_ENTITY_ROUTE: return OAM_ss7_getroute(kBrd, 4, 3, 5, &r, 1) == 0 ? r.st : -1;
        default: return 0;
        }
    };
    const std::pair<uint8_t, SS7_ENTITY_ID> entities[] = {
        {SS7_ENTITY_STACK, Entity(4, 0, 0)},    {SS7_ENTITY_LINKSET, Entity(4, 1, 0)},
        {SS7_ENTITY_LINK, Entity(4, 1, 2)},     {SS7_ENTITY_ROUTESET, Entity(4, 3, 0)},
        {SS7_ENTITY_ROUTE, Entity(4, 3, 5)},    {SS7_ENTITY_CICGRP, CicEntity(4, 300)},
    };
    // Runs parallel to the entities above, one flag per entry in the same order; an entity added
    // there needs its flag here.
    const bool hasStatus[] = {false, true, true, true, true, false};
    // Each entity is switched on and off again before the next one, so none can profit from a
    // parent that is still active. While it is on, the two reads differ: the active state is 2,
    // the status 1. After switching off both are 0.
    for (std::size_t i = 0; i < std::size(entities); ++i) {
        const auto &[type, id] = entities[i];
        SCOPED_TRACE("entity type " + std::to_string(type));
        uint8_t st = 9;
        ASSERT_EQ(OAM_ss7_activeentity(kBrd, type, id), 0);
        ASSERT_EQ(OAM_ss7_getactivestatus(kBrd, type, id, &st, 1), 0);
        EXPECT_EQ(st, 2);
        EXPECT_EQ(status(type), hasStatus[i] ? 1 : 0);
        ASSERT_EQ(OAM_ss7_deactiveentity(kBrd, type, id), 0);
        ASSERT_EQ(OAM_ss7_getactivestatus(kBrd, type, id, &st, 1), 0);
        EXPECT_EQ(st, 0);
        EXPECT_EQ(status(type), 0);
    }

    // A state and a status put into the model are read back apart.
    ASSERT_TRUE(lib_.mc.network().updateNode(0, [](mcsim::Node &n) {
        // Both values are put in directly, since no call of this test leads to an activation
        // failure. The two numbers differ, 1 and 3, so a read that took the wrong one of the two
        // fields would be seen.
        auto &ls = n.ss7.boards[1].stacks[4].linkSets[1];
        ls.active = mcsim::kSs7ActivationFailure;
        ls.st = 3;
    }));
    uint8_t st = 9;
    ASSERT_EQ(OAM_ss7_getactivestatus(kBrd, SS7_ENTITY_LINKSET, Entity(4, 1, 0), &st, 1), 0);
    EXPECT_EQ(st, 1);
    EXPECT_EQ(status(SS7_ENTITY_LINKSET), 3);
}

// ---- Answers the MC gets wrong ----------------------------------------------------------

// A count above the answer's room is cut to the room: nothing is written past the caller's array.
TEST_F(Ss7Test, CountsAboveTheRoomAreClamped)
{
    mcsim::Writer sets;
    // The second byte is the count. Forty items are really present in the body, so the limit must
    // come from the size of the caller's array and not from running out of data.
    sets.u8(0).u8(40);
    for (int i = 0; i < 40; ++i)
        sets.u8(uint8_t(i)).u8(1).i32(i * 100);
    lib_.mc.script({.mt = 0x14A3, .ret = 0, .body = sets.take()});
    // The guard follows the array directly and has the six bytes of one item on the wire: two
    // single bytes and a 32-bit number. An item stored beyond the end would therefore overwrite
    // it.
    struct {
        SS7_LINKSET_ITEM items[OAM_SS7_LINKSET_MAX];
        uint8_t guard[6];
    } out;
    std::memset(&out, 0xEE, sizeof out);
    int32_t num = 0;
    ASSERT_EQ(OAM_ss7_getalllinkset(kBrd, 1, &num, out.items, 1), 0);
    EXPECT_EQ(num, OAM_SS7_LINKSET_MAX);
    // Item 26 was written with 26 x 100, so this also shows that items far into the list are taken
    // from their proper place.
    EXPECT_EQ(+out.items[26].apc, 2600);
    EXPECT_EQ(Bytes(out.guard, out.guard + 6), Bytes(6, 0xEE));

    // Also a count that claims more than the answer carries: only the ids present.
    mcsim::Writer ids;
    // The answer claims 300 ids and carries two, 7 and 8. The count reported must follow the bytes
    // present, and the extra element at the end of the array must keep its mark.
    ids.u16(300).u16(7).u16(8);
    lib_.mc.script({.mt = 0x14B1, .ret = 0, .body = ids.take()});
    uint16_t got[OAM_SS7_ENTITYID_MAX + 1];
    got[OAM_SS7_ENTITYID_MAX] = 0xABCD;
    ASSERT_EQ(OAM_ss7_getentityids(kBrd, 0, Entity(0, 0, 0), &num, got, 1), 0);
    EXPECT_EQ(num, 2);
    EXPECT_EQ(got[1], 8);
    EXPECT_EQ(got[OAM_SS7_ENTITYID_MAX], 0xABCD);

    // An alarm text without a NUL in its 242 bytes: 241 characters and the terminator.
    lib_.mc.script({.mt = 0x14B7, .ret = 0, .body = Bytes(OAM_SS7_ALARMTXT_SIZE, 'A')});
    // The body has no zero byte, so the library has to give up the last character for its
    // terminator. The comparison through std::string relies on that terminator being there.
    char text[OAM_SS7_ALARMTXT_SIZE];
    ASSERT_EQ(OAM_ss7_getalarmtxt(kBrd, text, 1), 0);
    EXPECT_EQ(std::string(text), std::string(OAM_SS7_ALARMTXT_SIZE - 1, 'A'));

    // A refused blocked-span answer leaves the caller's record alone.
    lib_.mc.script({.mt = 0x14BB, .ret = 1, .body = Bytes(sizeof(BlockSpanGrp), 0x55)});
    BlockSpanGrp spans;
    std::memset(&spans, 0xEE, sizeof spans);
    EXPECT_EQ(OAM_ss7_get_local_blockspangrp(0, &spans, 0, 1), -1);
    // Here a refused answer is not copied even though its body has the full size. The SIP
    // configuration read behaves differently and stores a complete body despite the refusal.
    EXPECT_EQ(spans.data[0], 0xEE);
}

// A call split into several requests fails when any of them failed.
TEST_F(Ss7Test, SplitCallWithAFailingPartFails)
{
    const auto mods = Modules(17);
    const auto groups = Groups(49);
    // An err of 0 does not mean success: it marks a row where some error must be set but its
    // number is not fixed. The last column counts the requests that must reach the MC, 2 when the
    // first part stays unanswered and 1 when it is refused.
    const struct {
        const char *what;
        mcsim::Script script;
        std::function<int()> call;
        uint16_t mt;
        int32_t err;
        size_t requests;
    } rows[] = {
        // The first part is not answered: the second still goes, the call fails with the time-out.
        {"stack, first part unanswered", {.mt = 0x14A0, .times = 1, .silent = true},
         [&] { return OAM_ss7_setstack(kBrd, 1, 5, 0, 0, 17, mods.data()); }, 0x14A0, OAM_ERR_TIMEOUT, 2},
        {"grs, first part unanswered", {.mt = 0x14AF, .times = 1, .silent = true},
         [&] { return OAM_ss7_grs(kBrd, 49, groups.data()); }, 0x14AF, OAM_ERR_TIMEOUT, 2},
        // A refusal ends the call at once.
        {"grs, first part refused", {.mt = 0x14AF, .times = 1, .ret = -5},
         [&] { return OAM_ss7_grs(kBrd, 49, groups.data()); }, 0x14AF, 0, 1},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Scripts left from the row before are dropped first, so that each row meets the behaviour
        // it sets up and nothing else.
        lib_.mc.clearScripts();
        lib_.mc.script(row.script);
        const size_t from = Mark();
        EXPECT_EQ(row.call(), -1);
        if (row.err != 0) {
            EXPECT_EQ(OAM_sr_lasterr(), row.err);
        } else {
            EXPECT_NE(OAM_sr_lasterr(), 0);
        }
        // The return value is -1 in all rows, so this count is what tells the two behaviours
        // apart: going on after a silent part, or stopping at a refusal.
        EXPECT_EQ(Requests(row.mt, from).size(), row.requests);
    }
}

// ---- Refusals ---------------------------------------------------------------------------

TEST_F(Ss7Test, ArgumentRefusalsSendNothing)
{
    const BRD_VALUE node8 = {8, 1, {0, 0}};
    int32_t num = 0, i32 = 0;
    uint8_t byte = 0;
    uint16_t ids[OAM_SS7_ENTITYID_MAX], word = 0;
    ModType mods[OAM_SS7_MODULE_MAX] = {};
    SS7_LINK_ITEM links[OAM_SS7_LINK_MAX];
    SS7_LINKSET_ITEM sets[OAM_SS7_LINKSET_MAX];
    SS7_ROUTESET_ITEM rsets[OAM_SS7_ROUTESET_MAX];
    SS7_ROUTE_ITEM routes[OAM_SS7_ROUTE_MAX];
    char t8[8], a[16], b[16];
    SpanChCicStatus st;
    const SpanChRange range{};
    // Entry 0 is valid in both lists and entry 1 is not: board 30 here, span 8 in the next line.
    // The check therefore has to walk the list, and the log line must name index 1. The second
    // entry's node 7 is the highest one allowed.
    CIC_GROUP grp[2] = {{0, 0, 0, 1, 2}, {7, 30, 0, 1, 2}};
    CIC_GROUP_SUP sup[2] = {{{0, 0, 0, 1, 2}, 0}, {{0, 0, 8, 1, 2}, 0}};
    // Varies the trunk node, board and span, and keeps the other arguments fixed, so a refusal can
    // come from these three alone.
    auto cic = [&](uint8_t tn, uint8_t tb, uint8_t sp) {
        return OAM_ss7_setcicgrp(kBrd, 1, 1, 5, 1, tn, tb, sp, 1, 2, 0, 0, 0);
    };
    // The third column is a piece of text looked for in the log at the end. Where it closes with a
    // line break it fixes the end of the message; where it stops earlier just the beginning is
    // checked. Asking for the single link 255 is refused because that id stands for the whole
    // list, and the message is the one about the missing count.
    const struct {
        const char *what;
        std::function<int()> call;
        const char *line;
    } rows[] = {
        {"entity ids, type 6", [&] { return OAM_ss7_getentityids(kBrd, 6, Entity(0, 0, 0), &num, ids, 1); },
         "ss7_getentityids >>> invalid param. entitytype < 0 || entitytype > 5 \r\n"},
        {"entity ids, null count", [&] { return OAM_ss7_getentityids(kBrd, 0, Entity(0, 0, 0), nullptr, ids, 1); },
         "ss7_getentityids >>> invalid param. ss7brd.nodeno >= 8 || entityidsp == NULL || entityidnump == NULL \r\n"},
        {"status, node 8", [&] { return OAM_ss7_getactivestatus(node8, 0, Entity(0, 0, 0), &byte, 1); },
         "ss7_getactivestatus >>> invalid param. ss7brd.nodeno >= 8 || statusp==NULL \r\n"},
        {"activate, node 8", [&] { return OAM_ss7_activeentity(node8, 0, Entity(0, 0, 0)); },
         "ss7_activeentity >>> invalid param. ss7brd.nodeno >= 8 \r\n"},
        {"setstack, null modules", [&] { return OAM_ss7_setstack(kBrd, 1, 5, 0, 0, 1, nullptr); },
         "ss7_setstack >>> invalid param. ss7brd.nodeno >= 8 || (opc != 0xFFffFFff && moduletypep == NULL) \r\n"},
        {"delstack, node 8", [&] { return OAM_ss7_delstack(node8, 1); },
         "ss7_delstack >>> invalid param. ss7brd.nodeno >= 8 ||"},
        {"getstack, null ssf", [&] { return OAM_ss7_getstack(kBrd, 1, &i32, &byte, nullptr, &num, mods, 1); },
         "ss7_getstack >>> invalid param. ss7brd.nodeno >= 8 || opcp == NULL"},
        {"setlink, node 8", [&] { return OAM_ss7_setlink(node8, 1, 1, SS7_LINK{}); },
         "ss7_setlink >>> invalid param. ss7brd.nodeno >= 8 \r\n"},
        {"getalllinkset, null count", [&] { return OAM_ss7_getalllinkset(kBrd, 1, nullptr, sets, 1); },
         "ss7_getalllinkset >>> invalid param. linksetid == 0xff && linksetnump == NULL \r\n"},
        {"getalllink, null count", [&] { return OAM_ss7_getalllink(kBrd, 1, 1, nullptr, links, 1); },
         "ss7_getalllink >>> invalid param. linkid == 0xff && linknump == NULL \r\n"},
        {"getlink id 255", [&] { return OAM_ss7_getlink(kBrd, 1, 1, 255, links, 1); },
         "ss7_getlink >>> invalid param. linkid == 0xff && linknump == NULL \r\n"},
        {"getlink, null records", [&] { return OAM_ss7_getlink(kBrd, 1, 1, 1, nullptr, 1); },
         "ss7_getlink >>> invalid param. ss7brd.nodeno >= 8 || linkinfop == NULL \r\n"},
        {"getallrouteset, null count", [&] { return OAM_ss7_getallrouteset(kBrd, 1, nullptr, rsets, 1); },
         "ss7_getallrouteset >>> invalid param. ss7brd.nodeno >= 8 || routesetinfop == NULL || (routesetid == 0xff "
         "&& routesetnump == NULL) \r\n"},
        {"getroute, node 8", [&] { return OAM_ss7_getroute(node8, 1, 1, 1, routes, 1); },
         "ss7_getroute >>> invalid param. ss7brd.nodeno >= 8 || routeinfop == NULL"},
        {"setcicgrp, trunk board 30", [&] { return cic(0, 30, 0); },
         "ss7_setcicgrp >>> invalid param. ss7brd.nodeno >= 8 || trunknodeno >= 8 || trunkbrdno >= 30 || spanno >= "
         "8 \r\n"},
        {"setcicgrp, trunk node 8", [&] { return cic(8, 0, 0); }, "ss7_setcicgrp >>> invalid param."},
        {"setcicgrp, span 8", [&] { return cic(0, 0, 8); }, "ss7_setcicgrp >>> invalid param."},
        {"getcicgrp, null type control",
         [&] {
             return OAM_ss7_getcicgrp(kBrd, 1, 1, &i32, &word, &byte, &byte, &byte, &byte, &byte, &byte, nullptr,
                                      &byte, nullptr, 1);
         },
         "ss7_getcicgrp >>> invalid param. ss7brd.nodeno >= 8 || dpcp == NULL"},
        {"setclli, null remote", [&] { return OAM_ss7_setclli(kBrd, 1, 1, "a", "b", nullptr); },
         "ss7_setclli >>> invalid param. ss7brd.nodeno >= 8 || trunknumberp == NULL || localcllip == NULL || "
         "remotecllip == NULL \r\n"},
        {"getclli, node 8", [&] { return OAM_ss7_getclli(node8, 1, 1, t8, a, b, 1); }, "ss7_getclli >>> invalid param."},
        {"grs, null list", [&] { return OAM_ss7_grs(kBrd, 1, nullptr); },
         "ss7_grs >>> invalid param. ss7brd.nodeno >= 8 || cicgrpp == NULL \r\n"},
        {"grs, empty list", [&] { return OAM_ss7_grs(kBrd, 0, grp); }, "ss7_grs >>> invalid param. cicgrpnum == 0 \r\n"},
        {"grs, entry 1 board 30", [&] { return OAM_ss7_grs(kBrd, 2, grp); },
         "ss7_grs >>> invalid param. cicgrpp[1].ucNodeNo >= 8 || cicgrpp[1].ucTrunkBrdNo >= 30 || cicgrpp[1].ucSpan "
         ">= 8 \r\n"},
        {"cgu, entry 1 span 8", [&] { return OAM_ss7_cgu(kBrd, 2, sup); },
         "ss7_cgu >>> invalid param. cicgrpp[1].grp.ucNodeNo >= 8 || cicgrpp[1].grp.ucTrunkBrdNo >= 30 || "
         "cicgrpp[1].grp.ucSpan >= 8 \r\n"},
        {"enbalarm, node 8", [&] { return OAM_ss7_enbalarm(node8, 1, 1, 1); },
         "ss7_enbalarm >>> invalid param. ss7brd.nodeno >= 8 \r\n"},
        {"getalarmtxt, null text", [&] { return OAM_ss7_getalarmtxt(kBrd, nullptr, 1); },
         "ss7_getalarmtxt >>> invalid param. ss7brd.nodeno >= 8 || alarmtxtp == NULL \r\n"},
        {"remote states, null range", [&] { return OAM_ss7_get_remote_cicgrp(nullptr, &st, 1); },
         "ss7_get_remote_cicgrp >>> invalid param. spanchp == NULL || cicstatep == NULL \r\n"},
        {"local states, null result", [&] { return OAM_ss7_get_local_cicgrp(&range, nullptr, 1); },
         "ss7_get_local_cicgrp >>> invalid param. spanchp == NULL || cicstatep == NULL \r\n"},
        {"blocked spans, null result", [&] { return OAM_ss7_get_local_blockspangrp(0, nullptr, 0, 1); },
         "ss7_get_local_blockspangrp >>> invalid param. blockspanp == NULL \r\n"},
    };
    // Taken once before all rows, so the sum below covers the whole table, and so does the count
    // after the boundary call.
    const size_t from = Mark();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
    }
    // With the log flag 0 a refusal writes no line at all.
    EXPECT_EQ(OAM_ss7_getrouteset(kBrd, 1, 1, nullptr, 0), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
    size_t ss7Requests = 0;
    // The range covers the SS7 message types that the request table above uses, 0x14A0 to 0x14BB.
    // A request sent by the wrong function would be counted too.
    for (uint16_t mt = 0x14A0; mt <= 0x14BB; ++mt)
        ss7Requests += Requests(mt, from).size();
    EXPECT_EQ(ss7Requests, 0u);

    // The boundary just inside passes the checks.
    EXPECT_EQ(cic(7, 29, 7), -1);  // refused by the model (no stack 1), but sent
    // Node 7, board 29 and span 7 are the highest values allowed. The call fails just like a
    // refused one, so the single recorded request is the proof that it passed the checks.
    EXPECT_EQ(Requests(0x14A8, from).size(), 1u);

    // The library is shut down before the log is read, so the text is complete and no further
    // lines can join it.
    ASSERT_EQ(OAM_Api_Uninit(), 0);
    const std::string log = lib_.LogText();
    for (const auto &row : rows)
        EXPECT_NE(log.find(row.line), std::string::npos) << row.line;
    // This function is called once in the test, with the log flag 0, so any line with its name
    // would come from that refusal. The row for ss7_getallrouteset does not disturb the search, as
    // its name does not contain this text.
    EXPECT_EQ(log.find("ss7_getrouteset >>>"), std::string::npos);
}

}  // namespace

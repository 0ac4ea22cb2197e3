// The records that travel by value in one integer argument, called as a
// binding from another language calls them: through function pointers whose
// by-value parameters are plain integers of the records' size. Each call
// must send the same request and give the same result and outputs as the
// typed call.
#include "voip_rig.h"
#include "ss7_entity.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace voip;

// The record's bytes as the integer a foreign caller passes (byte 0 the
// least significant, the bytes above the record's size zero).
template <class Int, class Rec>
Int AsInt(const Rec &rec)
{
    // Stops the build when a record has outgrown the integer chosen for it, since the copy below
    // would then write past v.
    static_assert(sizeof(Rec) <= sizeof(Int));
    // Starting from zero matters for records narrower than the integer: the copy leaves the upper
    // bytes alone, and they must read as zero.
    Int v = 0;
    // Copies the object's bytes as they lie in memory, so no field is shifted or swapped. On a
    // little-endian host byte 0 becomes the lowest byte of the integer.
    std::memcpy(&v, &rec, sizeof rec);
    return v;
}

// The export as a foreign binding declares it.
template <class Declared, class Export>
Declared Declare(Export *fn)
{
    // Nothing is converted here: the same address is called under another signature. That works as
    // long as the platform's calling convention passes such a small record exactly like an integer
    // of its size, which is what the tests below check. The step through void (*)() keeps
    // compilers quiet about casts between unlike function types.
    return reinterpret_cast<Declared>(reinterpret_cast<void (*)()>(fn));
}

using Ss7StatusFn = int (*)(uint32_t, uint8_t, uint32_t, uint8_t *, uint8_t);
using Ss7IdsFn = int (*)(uint32_t, uint8_t, uint32_t, int32_t *, uint16_t *, uint8_t);
using Ss7EntityFn = int (*)(uint32_t, uint8_t, uint32_t);
using SpanCfgFn = int (*)(int, int, int, uint64_t);
using SpanLbFn = int (*)(int, int, int, uint32_t);
using DchCfgFn = int (*)(uint32_t, uint64_t);
using DchFn = int (*)(uint32_t, uint32_t);
using DchGetFn = int (*)(uint32_t, uint32_t, uint8_t, DCH_CFG_ITEM *, unsigned char);

constexpr uint8_t kStack = 3;
// Two different bytes, so a swapped or shifted group id would show up in the request.
constexpr uint16_t kCicGrp = 0x0203;
const BRD_VALUE kSs7Brd = Brd(kNode, 20);
const BRD_VALUE kPriBrd = Brd(kNode, kPri);

using ss7rig::CicEntity;
using ss7rig::Entity;

// Names the channel by the same node, 29 and 7 that DchCfg uses, so the calls taking a DCH_VALUE
// reach the channel added from a DCH_CFG_ITEM.
DCH_VALUE Dch() { return DCH_VALUE{kNode, 29, 7, 0}; }
// Just ts varies: 16 when the channel is added, 17 when it is modified, so the modify request
// carries a real change.
DCH_CFG_ITEM DchCfg(uint8_t ts) { return DCH_CFG_ITEM{{kNode, 29, 7}, ts, 1, 0, 3, 0}; }

// Adds nothing to VoipTest and merely gives these tests a suite name of their own.
class ByValueTest : public VoipTest {};

TEST_F(ByValueTest, CicGroupIdSitsInBytesOneAndTwoInHostOrder)
{
    const SS7_ENTITY_ID e = CicEntity(7, 0x1234);
    const uint16_t host = 0x1234;
    uint8_t expected[3] = {7, 0, 0};
    // Copying the host integer, instead of spelling out two bytes, makes the expected record
    // follow the machine's own byte order: 07 34 12 on a little-endian one.
    std::memcpy(expected + 1, &host, sizeof host);
    EXPECT_EQ(std::memcmp(&e, expected, sizeof expected), 0);
    EXPECT_EQ(SS7_ENTITY_CicGrpId(e), 0x1234);
    // Worked through: 7 | 0x1234 << 8 is 0x123407, and the top byte stays zero because the record
    // fills three bytes.
    EXPECT_EQ(AsInt<uint32_t>(e), 7u | uint32_t{host} << 8);
}

// Runs a table of calls, each made once typed and once through the integer signature, and compares
// the two runs. The cases share one model and depend on their order: the added D-channel is what
// the later ones modify, read and activate.
TEST_F(ByValueTest, IntegerDeclaredCallsMatchTheTypedCalls)
{
    // The stack has to exist before the CIC group that is placed on it, and the SS7 cases below
    // query or activate these two. A failure here ends the test, as those cases would have nothing
    // to work on.
    const auto mods = std::vector<ModType>{{1, 0x80}};
    ASSERT_EQ(OAM_ss7_setstack(kSs7Brd, kStack, 1, 0, 0, 1, mods.data()), 0) << OAM_sr_lasterr();
    ASSERT_EQ(OAM_ss7_setcicgrp(kSs7Brd, kStack, kCicGrp, 0x00445566, 1000, kNode, 29, 7, 1, 30, 5, 6, 1), 0)
        << OAM_sr_lasterr();

    // Outputs of the last call, as bytes.
    std::vector<uint8_t> out;
    // Replaces whatever the previous call left. Cases without outputs clear the vector instead, so
    // stale bytes never enter the comparison.
    auto keep = [&](const void *p, size_t n) {
        const auto *b = static_cast<const uint8_t *>(p);
        out.assign(b, b + n);
    };

    // One export to compare: mt is the message type whose requests are counted, and the flag given
    // to call picks the integer form when true.
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<void()> before;  // puts the model where both calls find it
        std::function<int(bool ints)> call;
    };
    const Case cases[] = {
        {"ss7 status of a CIC group", 0x14B0, nullptr,
         [&](bool ints) {
             // The marker 0xEE makes a status byte that one form writes and the other misses show
             // up as a difference.
             uint8_t st = 0xEE;
             const int r = ints ? Declare<Ss7StatusFn>(&OAM_ss7_getactivestatus)(
                                      AsInt<uint32_t>(kSs7Brd), SS7_ENTITY_CICGRP,
                                      AsInt<uint32_t>(CicEntity(kStack, kCicGrp)), &st, 1)
                                : OAM_ss7_getactivestatus(kSs7Brd, SS7_ENTITY_CICGRP, CicEntity(kStack, kCicGrp),
                                                          &st, 1);
             keep(&st, 1);
             return r;
         }},
        {"ss7 status of a stack", 0x14B0, nullptr,
         [&](bool ints) {
             uint8_t st = 0xEE;
             const int r = ints ? Declare<Ss7StatusFn>(&OAM_ss7_getactivestatus)(
                                      AsInt<uint32_t>(kSs7Brd), SS7_ENTITY_STACK,
                                      AsInt<uint32_t>(Entity(kStack, 0, 0)), &st, 1)
                                : OAM_ss7_getactivestatus(kSs7Brd, SS7_ENTITY_STACK, Entity(kStack, 0, 0), &st, 1);
             keep(&st, 1);
             return r;
         }},
        {"ss7 CIC group ids", 0x14B1, nullptr,
         [&](bool ints) {
             int32_t num = -1;
             // Zeroed because the whole array is compared, including the entries past the returned
             // count.
             uint16_t ids[OAM_SS7_ENTITYID_MAX] = {};
             const int r = ints ? Declare<Ss7IdsFn>(&OAM_ss7_getentityids)(AsInt<uint32_t>(kSs7Brd),
                                                                            SS7_ENTITY_CICGRP,
                                                                            AsInt<uint32_t>(Entity(kStack, 0, 0)),
                                                                            &num, ids, 1)
                                : OAM_ss7_getentityids(kSs7Brd, SS7_ENTITY_CICGRP, Entity(kStack, 0, 0), &num, ids, 1);
             keep(ids, sizeof ids);
             // Has to come after keep, which overwrites the vector. The count is appended as one
             // byte behind the ids.
             out.push_back(static_cast<uint8_t>(num));
             return r;
         }},
        {"ss7 activate a CIC group", 0x14AC, nullptr,
         [&](bool ints) {
             out.clear();
             return ints ? Declare<Ss7EntityFn>(&OAM_ss7_activeentity)(AsInt<uint32_t>(kSs7Brd), SS7_ENTITY_CICGRP,
                                                                       AsInt<uint32_t>(CicEntity(kStack, kCicGrp)))
                         : OAM_ss7_activeentity(kSs7Brd, SS7_ENTITY_CICGRP, CicEntity(kStack, kCicGrp));
         }},
        {"span configuration", 0x1435, nullptr,
         [&](bool ints) {
             out.clear();
             const SPAN_CFG cfg = {0, 1, 1, 0x55, {{3, 1, 7, 0x99}}};
             return ints ? Declare<SpanCfgFn>(&OAM_mb_setspancfg)(kNode, 2, 3, AsInt<uint64_t>(cfg))
                         : OAM_mb_setspancfg(kNode, 2, 3, cfg);
         }},
        {"span loopback", 0x1437, nullptr,
         [&](bool ints) {
             out.clear();
             const SPAN_LOOPBACK lb = {1, 0, 1, 1};
             return ints ? Declare<SpanLbFn>(&OAM_mb_setspanlb)(kNode, 2, 3, AsInt<uint32_t>(lb))
                         : OAM_mb_setspanlb(kNode, 2, 3, lb);
         }},
        {"add a D-channel", 0x1450, [] { OAM_pri_deldch(kPriBrd, Dch()); },
         [&](bool ints) {
             out.clear();
             return ints ? Declare<DchCfgFn>(&OAM_pri_adddch)(AsInt<uint32_t>(kPriBrd), AsInt<uint64_t>(DchCfg(16)))
                         : OAM_pri_adddch(kPriBrd, DchCfg(16));
         }},
        {"modify a D-channel", 0x1451, nullptr,
         [&](bool ints) {
             out.clear();
             return ints ? Declare<DchCfgFn>(&OAM_pri_modifydch)(AsInt<uint32_t>(kPriBrd),
                                                                 AsInt<uint64_t>(DchCfg(17)))
                         : OAM_pri_modifydch(kPriBrd, DchCfg(17));
         }},
        {"one D-channel's configuration", 0x1453, nullptr,
         [&](bool ints) {
             // Zeroed so that bytes the call leaves unwritten are equal in both runs.
             DCH_CFG_ITEM cfg{};
             const int r = ints ? Declare<DchGetFn>(&OAM_pri_getdchcfg)(AsInt<uint32_t>(kPriBrd),
                                                                         AsInt<uint32_t>(Dch()), 0, &cfg, 1)
                                : OAM_pri_getdchcfg(kPriBrd, Dch(), 0, &cfg, 1);
             keep(&cfg, sizeof cfg);
             return r;
         }},
        {"activate a D-channel", 0x1454, nullptr,
         [&](bool ints) {
             out.clear();
             return ints ? Declare<DchFn>(&OAM_pri_activedch)(AsInt<uint32_t>(kPriBrd), AsInt<uint32_t>(Dch()))
                         : OAM_pri_activedch(kPriBrd, Dch());
         }},
        {"delete a D-channel", 0x1452, [] { OAM_pri_adddch(kPriBrd, DchCfg(16)); },
         [&](bool ints) {
             out.clear();
             return ints ? Declare<DchFn>(&OAM_pri_deldch)(AsInt<uint32_t>(kPriBrd), AsInt<uint32_t>(Dch()))
                         : OAM_pri_deldch(kPriBrd, Dch());
         }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Index 0 holds the typed run and index 1 the integer run, matching the bool used as
        // subscript.
        struct Run {
            int ret;
            int32_t err;
            Bytes request;
            std::vector<uint8_t> out;
        } runs[2];
        // The typed call goes first and serves as the reference. Preparation is repeated ahead of
        // both runs, because a first add or delete would otherwise change what the second one
        // meets; its own results are ignored.
        for (bool ints : {false, true}) {
            if (k.before)
                k.before();
            // Counted after the preparation, so requests sent by that step are left out.
            const size_t before = Requests(k.mt);
            Run &r = runs[ints];
            r.ret = k.call(ints);
            r.err = OAM_sr_lasterr();
            // Exactly one new request must have arrived. Without this check LastRequest could
            // return an older message, and two equal but stale requests would pass.
            ASSERT_EQ(Requests(k.mt), before + 1);
            r.request = LastRequest(k.mt);
            // Copied now, because the next call overwrites the shared vector.
            r.out = out;
        }
        // The reference itself must succeed; two calls failing alike would otherwise count as a
        // match.
        EXPECT_EQ(runs[0].ret, 0) << runs[0].err;
        EXPECT_EQ(runs[1].ret, runs[0].ret);
        EXPECT_EQ(runs[1].err, runs[0].err);
        EXPECT_EQ(mcsim::HexText(runs[1].request), mcsim::HexText(runs[0].request));
        EXPECT_EQ(runs[1].out, runs[0].out);
    }

    // The call that used to write its answer through a pointer made of the
    // entity's bytes: the status byte arrives where it was asked to go.
    uint8_t st = 0xEE;
    ASSERT_EQ(Declare<Ss7StatusFn>(&OAM_ss7_getactivestatus)(AsInt<uint32_t>(kSs7Brd), SS7_ENTITY_CICGRP,
                                                              AsInt<uint32_t>(CicEntity(kStack, kCicGrp)), &st, 1),
              0);
    // An answer written elsewhere would leave 0xEE here. The value 2 depends on the activation
    // case having run in the table.
    EXPECT_EQ(st, 2);  // activated above
}

}  // namespace

// PRI D-channels against the stand-in MC: the request bytes of every call,
// D-channels added, changed, read and deleted through mcsim's model,
// answers with more items than asked for, the refusals at their
// boundaries, the state indication that an activation brings, and the
// failure lines.
#include "voip_rig.h"

#include <array>
#include <cstring>
#include <functional>

namespace {

using namespace voip;
using rig::Msg;

constexpr uint16_t kMtAdd = 0x1450;
constexpr uint16_t kMtModify = 0x1451;
constexpr uint16_t kMtDel = 0x1452;
constexpr uint16_t kMtGet = 0x1453;
constexpr uint16_t kMtActive = 0x1454;
constexpr uint16_t kMtStatus = 0x1455;

const BRD_VALUE kPriBrd = Brd(kNode, kPri);

DCH_VALUE Dch(uint8_t node, uint8_t brd, uint8_t span) { return DCH_VALUE{node, brd, span, 0xEE}; }

DCH_CFG_ITEM Cfg(uint8_t node, uint8_t brd, uint8_t span, uint8_t ts, uint8_t l2, uint8_t nf, uint8_t swt,
                 uint8_t id = 0)
{
    return DCH_CFG_ITEM{{node, brd, span}, ts, l2, nf, swt, id};
}

std::array<uint8_t, 8> Raw(const DCH_CFG_ITEM &d)
{
    std::array<uint8_t, 8> v;
    std::memcpy(v.data(), &d, sizeof d);
    return v;
}

class PriTest : public VoipTest {};

TEST_F(PriTest, RequestBytesFollowTheMessageTables)
{
    DCH_CFG_ITEM one{};
    std::array<DCH_CFG_ITEM, OAM_DCH_LIST_MAX> list{};
    int32_t num = 0;
    uint8_t state = 0;
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        Bytes expected;
    };
    // In this order every call finds the D-channel it needs in mcsim's model.
    const Case cases[] = {
        {"add: the Id is not sent", kMtAdd, [] { return OAM_pri_adddch(kPriBrd, Cfg(kNode, 29, 7, 16, 1, 0, 3, 9)); },
         Msg(kMtAdd, {{kNode, kPri, 29, 7, 16, 1, 0, 3}})},
        {"modify", kMtModify, [] { return OAM_pri_modifydch(kPriBrd, Cfg(kNode, 29, 7, 17, 0, 1, 2, 9)); },
         Msg(kMtModify, {{kNode, kPri, 29, 7, 17, 0, 1, 2}})},
        {"one configuration", kMtGet, [&] { return OAM_pri_getdchcfg(kPriBrd, Dch(kNode, 29, 7), 1, &one, 1); },
         Msg(kMtGet, {{kNode, kPri, 0, 29, 7, 1}})},
        {"every configuration", kMtGet, [&] { return OAM_pri_getalldchcfg(kPriBrd, 0, &num, list.data(), 1); },
         Msg(kMtGet, {{kNode, kPri, 1, 0, 0, 0}})},
        {"activate", kMtActive, [] { return OAM_pri_activedch(kPriBrd, Dch(kNode, 29, 7)); },
         Msg(kMtActive, {{kNode, kPri, 29, 7, 1}})},
        {"deactivate", kMtActive, [] { return OAM_pri_deactivedch(kPriBrd, Dch(kNode, 29, 7)); },
         Msg(kMtActive, {{kNode, kPri, 29, 7, 0}})},
        {"state", kMtStatus, [&] { return OAM_pri_getdchstatus(kPriBrd, Dch(kNode, 29, 7), &state, nullptr, 1); },
         Msg(kMtStatus, {{kNode, kPri, 29, 7}})},
        {"delete", kMtDel, [] { return OAM_pri_deldch(kPriBrd, Dch(kNode, 29, 7)); },
         Msg(kMtDel, {{kNode, kPri, 29, 7}})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), 0) << OAM_sr_lasterr();
        EXPECT_EQ(mcsim::HexText(LastRequest(k.mt)), mcsim::HexText(k.expected));
    }
    EXPECT_EQ(LastRequest(kMtAdd).size(), 20u);
    EXPECT_EQ(LastRequest(kMtGet).size(), 18u);
    EXPECT_EQ(LastRequest(kMtActive).size(), 17u);
    EXPECT_EQ(LastRequest(kMtDel).size(), 16u);
}

TEST_F(PriTest, DChannelsWrittenAreReadBack)
{
    const DCH_CFG_ITEM added[] = {Cfg(kNode, 0, 0, 16, 1, 0, 2), Cfg(kNode, 3, 1, 15, 0, 1, 5),
                                  Cfg(kNode, 29, 7, 1, 2, 1, 7)};
    for (const DCH_CFG_ITEM &d : added)
        ASSERT_EQ(OAM_pri_adddch(kPriBrd, d), 0) << OAM_sr_lasterr();
    // A second add of the same channel is the MC's refusal, mapped.
    EXPECT_EQ(OAM_pri_adddch(kPriBrd, added[0]), -1);
    EXPECT_NE(OAM_sr_lasterr(), 0);

    std::array<DCH_CFG_ITEM, OAM_DCH_LIST_MAX> list;
    std::memset(list.data(), 0xEE, sizeof list);
    int32_t num = -1;
    ASSERT_EQ(OAM_pri_getalldchcfg(kPriBrd, 0, &num, list.data(), 1), 0);
    ASSERT_EQ(num, 3);
    std::array<uint8_t, 3> ids{};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        DCH_CFG_ITEM want = added[i];
        want.Id = list[i].Id;  // the MC gives the Id
        EXPECT_EQ(Raw(list[i]), Raw(want));
        ids[i] = list[i].Id;
    }
    EXPECT_TRUE(ids[0] != ids[1] && ids[1] != ids[2] && ids[0] != ids[2]);
    EXPECT_EQ(list[3].ts, 0xEE) << "a record beyond the count was written";

    ASSERT_EQ(OAM_pri_modifydch(kPriBrd, Cfg(kNode, 3, 1, 20, 1, 1, 1)), 0);
    DCH_CFG_ITEM one{};
    ASSERT_EQ(OAM_pri_getdchcfg(kPriBrd, Dch(kNode, 3, 1), 0, &one, 1), 0);
    EXPECT_EQ(Raw(one), Raw(Cfg(kNode, 3, 1, 20, 1, 1, 1, ids[1])));

    ASSERT_EQ(OAM_pri_deldch(kPriBrd, Dch(kNode, 0, 0)), 0);
    ASSERT_EQ(OAM_pri_getalldchcfg(kPriBrd, 0, &num, list.data(), 1), 0);
    EXPECT_EQ(num, 2);
    EXPECT_EQ(list[0].ch.brdno, 3);
    // The deleted channel is gone: reading it is the MC's refusal, the record stays as it was.
    DCH_CFG_ITEM gone;
    std::memset(&gone, 0x5A, sizeof gone);
    EXPECT_EQ(OAM_pri_getdchcfg(kPriBrd, Dch(kNode, 0, 0), 0, &gone, 1), -1);
    EXPECT_EQ(gone.ts, 0x5A);
}

TEST_F(PriTest, ListAnswersAreCutToTheItemsTheyCarry)
{
    const Bytes items = {kNode, 1, 2, 3, 4, 5, 6, 7, kNode, 8, 9, 10, 11, 12, 13, 14, kNode, 15, 16, 17, 18, 19, 20, 21};
    struct Case {
        const char *what;
        Bytes body;
        bool all;
        int32_t num;      // stored count (list read)
        int written;      // records written
    };
    Bytes claimsFour = {4};
    claimsFour.insert(claimsFour.end(), items.begin(), items.end());
    Bytes three = {3};
    three.insert(three.end(), items.begin(), items.end());
    const Case cases[] = {
        {"list read, three items", three, true, 3, 3},
        {"list read, a count of 4 with three items", claimsFour, true, 3, 3},
        {"single read answered with three items", three, false, 0, 1},
        {"single read answered with none", {0}, false, 0, 0},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        mcsim::Script s;
        s.mt = kMtGet;
        s.times = 1;
        s.ret = 0;
        s.body = k.body;
        lib_.mc.script(s);
        std::array<DCH_CFG_ITEM, 5> out;
        std::memset(out.data(), 0xEE, sizeof out);
        int32_t num = -1;
        const int r = k.all ? OAM_pri_getalldchcfg(kPriBrd, 0, &num, out.data(), 1)
                            : OAM_pri_getdchcfg(kPriBrd, Dch(kNode, 1, 2), 0, out.data(), 1);
        ASSERT_EQ(r, 0) << OAM_sr_lasterr();
        if (k.all) {
            EXPECT_EQ(num, k.num);
        }
        for (int i = 0; i < 5; ++i) {
            const auto raw = Raw(out[i]);
            if (i < k.written) {
                EXPECT_TRUE(std::equal(raw.begin(), raw.end(), items.begin() + 8 * i)) << "record " << i;
            } else {
                EXPECT_EQ(raw, (std::array<uint8_t, 8>{0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE, 0xEE}))
                    << "record " << i;
            }
        }
    }
    // The list read lists the items in its "Ok." line; the single read shows none.
    const auto lines = Lines("pri_getalldchcfg");
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find("Ok. pribrd<n=1, b=1>, getdefault=0, Ret[num=3 dchcfg<0(dch<1:1:2>, ts=3, l2=4, "
                                "nf=5, swt=6, Id=7) 1(dch<1:8:9>, ts=10, l2=11, nf=12, swt=13, Id=14) "
                                "2(dch<1:15:16>, ts=17, l2=18, nf=19, swt=20, Id=21) ]"),
              std::string::npos)
        << lines.back();
}

TEST_F(PriTest, RefusalsSendNothing)
{
    DCH_CFG_ITEM one{};
    std::array<DCH_CFG_ITEM, OAM_DCH_LIST_MAX> list{};
    int32_t num = 0;
    uint8_t state = 0;
    const BRD_VALUE node8 = Brd(8, kPri);
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        int err;
    };
    const Case cases[] = {
        {"add, D-channel of another node", kMtAdd, [] { return OAM_pri_adddch(kPriBrd, Cfg(2, 1, 0, 16, 0, 0, 0)); },
         OAM_ERR_NOTSUPPORT},
        {"add, trunk board 30", kMtAdd, [] { return OAM_pri_adddch(kPriBrd, Cfg(kNode, 30, 0, 16, 0, 0, 0)); },
         OAM_ERR_PARAM},
        {"add, span 8", kMtAdd, [] { return OAM_pri_adddch(kPriBrd, Cfg(kNode, 29, 8, 16, 0, 0, 0)); }, OAM_ERR_PARAM},
        {"add, node 8", kMtAdd, [&] { return OAM_pri_adddch(node8, Cfg(8, 0, 0, 16, 0, 0, 0)); }, OAM_ERR_PARAM},
        {"modify, node mismatch first", kMtModify,
         [] { return OAM_pri_modifydch(kPriBrd, Cfg(0, 30, 8, 16, 0, 0, 0)); }, OAM_ERR_NOTSUPPORT},
        {"delete, node mismatch", kMtDel, [] { return OAM_pri_deldch(kPriBrd, Dch(0, 1, 1)); }, OAM_ERR_NOTSUPPORT},
        {"delete, span 8", kMtDel, [] { return OAM_pri_deldch(kPriBrd, Dch(kNode, 1, 8)); }, OAM_ERR_PARAM},
        {"one configuration, null record", kMtGet,
         [] { return OAM_pri_getdchcfg(kPriBrd, Dch(kNode, 1, 1), 0, nullptr, 1); }, OAM_ERR_PARAM},
        {"one configuration, node mismatch", kMtGet,
         [&] { return OAM_pri_getdchcfg(kPriBrd, Dch(3, 1, 1), 0, &one, 1); }, OAM_ERR_NOTSUPPORT},
        {"one configuration, trunk board 30", kMtGet,
         [&] { return OAM_pri_getdchcfg(kPriBrd, Dch(kNode, 30, 1), 0, &one, 1); }, OAM_ERR_PARAM},
        {"every configuration, null count", kMtGet,
         [&] { return OAM_pri_getalldchcfg(kPriBrd, 0, nullptr, list.data(), 1); }, OAM_ERR_PARAM},
        {"every configuration, null records", kMtGet,
         [&] { return OAM_pri_getalldchcfg(kPriBrd, 0, &num, nullptr, 1); }, OAM_ERR_PARAM},
        {"every configuration, node 8", kMtGet, [&] { return OAM_pri_getalldchcfg(node8, 0, &num, list.data(), 1); },
         OAM_ERR_PARAM},
        {"activate, node mismatch", kMtActive, [] { return OAM_pri_activedch(kPriBrd, Dch(2, 1, 1)); },
         OAM_ERR_NOTSUPPORT},
        {"deactivate, node 8", kMtActive, [&] { return OAM_pri_deactivedch(node8, Dch(8, 1, 1)); }, OAM_ERR_PARAM},
        {"state, node mismatch", kMtStatus,
         [&] { return OAM_pri_getdchstatus(kPriBrd, Dch(0, 1, 1), &state, nullptr, 1); }, OAM_ERR_NOTSUPPORT},
        {"state, null state", kMtStatus,
         [] { return OAM_pri_getdchstatus(kPriBrd, Dch(kNode, 1, 1), nullptr, nullptr, 1); }, OAM_ERR_PARAM},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const size_t before = Requests(k.mt);
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), k.err);
        EXPECT_EQ(Requests(k.mt), before);
    }
    // The node mismatch is -4092 under an "invalid param." line.
    const auto lines = Lines("pri_adddch");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], " PRI E L pri_adddch >>> invalid param. pribrd.nodeno != dchcfg.ch.nodeno ");
    EXPECT_EQ(lines[3], " PRI E L pri_adddch >>> invalid param. pribrd.nodeno >= 8 || dchcfg.ch.nodeno >= 8 || "
                        "dchcfg.ch.brdno >= 30 || dchcfg.ch.spanno >= 8 ");
}

TEST_F(PriTest, ActivationReportsTheStateAndCountsLinkUps)
{
    ASSERT_EQ(OAM_pri_adddch(kPriBrd, Cfg(kNode, 4, 2, 16, 0, 0, 0)), 0);
    DCH_CFG_ITEM cfg{};
    ASSERT_EQ(OAM_pri_getdchcfg(kPriBrd, Dch(kNode, 4, 2), 0, &cfg, 1), 0);

    struct Step {
        bool on;
        uint8_t state;
        int32_t linkUps;
    };
    for (const Step k : {Step{true, 3, 1}, Step{false, 0, 1}, Step{true, 3, 2}}) {
        SCOPED_TRACE(k.on);
        ASSERT_EQ(k.on ? OAM_pri_activedch(kPriBrd, Dch(kNode, 4, 2)) : OAM_pri_deactivedch(kPriBrd, Dch(kNode, 4, 2)),
                  0);
        // The MC's D-channel indication becomes an event.
        ASSERT_EQ(rig::WaitEvent(EVT_DCH_ALARM), 1);
        const auto *head = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
        ASSERT_NE(head, nullptr);
        EXPECT_EQ(head->brdType, BRD_TYPE_PRI);
        EXPECT_EQ(head->nodeNo, kNode);
        EXPECT_EQ(head->brdNo, kPri);
        EXPECT_EQ(head->index, 255);
        ASSERT_NE(head->payload, nullptr);
        DCH_ALARM_ITEM item;
        std::memcpy(&item, head->payload, sizeof item);
        EXPECT_EQ(item.ucBrdNo, 4);
        EXPECT_EQ(item.ucSpanNo, 2);
        EXPECT_EQ(item.ucTimeSlot, 16);
        EXPECT_EQ(item.ucDChId, cfg.Id);
        EXPECT_EQ(item.ucAlarm, k.on ? 1 : 0);

        uint8_t state = 0xEE;
        int32_t ups = -1;
        ASSERT_EQ(OAM_pri_getdchstatus(kPriBrd, Dch(kNode, 4, 2), &state, &ups, 1), 0);
        EXPECT_EQ(state, k.state);
        EXPECT_EQ(ups, k.linkUps);
    }
    // Both calls log as pri_activedch; a null counter prints 0.
    uint8_t state = 0;
    ASSERT_EQ(OAM_pri_getdchstatus(kPriBrd, Dch(kNode, 4, 2), &state, nullptr, 1), 0);
    const auto all = Lines("pri_");
    const auto active = Only(all, "pri_activedch");
    ASSERT_EQ(active.size(), 6u);
    EXPECT_EQ(active[2], " PRI   L pri_activedch >>> params: pribrd<n=1, b=1>, dch<1:4:2>, bEnable=0 ");
    EXPECT_EQ(active[3], " PRI   L pri_activedch >>> Ok. ");
    const auto status = Only(all, "pri_getdchstatus");
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), " PRI   L pri_getdchstatus >>> Ok. pribrd<n=1, b=1>, dch<1:4:2>, Ret[status=3, "
                             "DLinkOKCntr=0] ");
}

TEST_F(PriTest, FailedExchangesAndMcRefusals)
{
    ASSERT_EQ(OAM_pri_adddch(kPriBrd, Cfg(kNode, 5, 5, 16, 0, 0, 0)), 0);
    Lines("pri_");
    ASSERT_EQ(OAM_sr_settimeout(200), 0);  // only the unanswered calls wait it out

    // No answer: -4096; the activation writes no line about it, the others do.
    for (uint16_t mt : {kMtActive, kMtDel}) {
        mcsim::Script s;
        s.mt = mt;
        s.times = 1;
        s.silent = true;
        lib_.mc.script(s);
    }
    EXPECT_EQ(OAM_pri_activedch(kPriBrd, Dch(kNode, 5, 5)), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_TIMEOUT);
    EXPECT_EQ(OAM_pri_deldch(kPriBrd, Dch(kNode, 5, 5)), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_TIMEOUT);
    const auto lines = Lines("pri_");
    EXPECT_EQ(Only(lines, "pri_activedch"),
              (std::vector<std::string>{" PRI   L pri_activedch >>> params: pribrd<n=1, b=1>, dch<1:5:5>, bEnable=1 "}));
    const auto del = Only(lines, "pri_deldch");
    ASSERT_FALSE(del.empty());
    EXPECT_EQ(del.back(), " PRI E L pri_deldch >>> time out. ");

    ASSERT_EQ(OAM_sr_settimeout(2000), 0);

    // The MC's refusal of a read leaves the caller's records alone.
    mcsim::Script s;
    s.mt = kMtStatus;
    s.times = 1;
    s.ret = -145;
    s.body = Bytes{3, 0, 0, 0, 9};
    lib_.mc.script(s);
    uint8_t state = 0x77;
    int32_t ups = 0x77;
    EXPECT_EQ(OAM_pri_getdchstatus(kPriBrd, Dch(kNode, 5, 5), &state, &ups, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);  // -145 maps to -556
    EXPECT_EQ(state, 0x77);
    EXPECT_EQ(ups, 0x77);
    const auto status = Lines("pri_getdchstatus");
    ASSERT_FALSE(status.empty());
    EXPECT_EQ(status.back(), " PRI E L pri_getdchstatus >>> fail. ret from mc is: 0xff6f ");
}

}  // namespace

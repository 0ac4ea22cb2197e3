// Parameter lists of the MC, the nodes and the PRD units against the
// stand-in MC: request bytes, set-then-get round trips, the refusals, the
// user-auth digests and their masking, and hostile list answers that must
// not reach beyond the caller's array.
#include "runtime/log.h"
#include "runtime/oamlog.h"

#include "lib_rig.h"
#include "params_model.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using rig::Msg;

// MD5 digests worked out apart from the library: of "admin" and of "".
constexpr char kAdminMd5[] = "21232f297a57a5a743894a0e4a801fc3";
constexpr char kEmptyMd5[] = "d41d8cd98f00b204e9800998ecf8427e";
// Buffers are filled with this byte before a read, so a byte the library did not write can still
// be recognised afterwards.
constexpr uint8_t kGuard = 0xEE;

// Lays a text out as a fixed-width field: the text, its NUL, then the fill byte up to the width.
// The width must be at least one more than the text's length, because the copy and the NUL are
// written without a check. A 32-character digest therefore needs 33 bytes.
Bytes Field(const std::string &text, size_t width, uint8_t fill)
{
    Bytes b(width, fill);
    std::memcpy(b.data(), text.data(), text.size());
    b[text.size()] = 0;
    return b;
}

// A user-auth record: guest enabled with "admin" and 'x' behind its NUL,
// admin disabled with an empty password.
MC_IMMEDIATE_PARAM AuthRecord()
{
    // Zeroing the whole record is what leaves admin disabled with an empty password.
    MC_IMMEDIATE_PARAM p{};
    // ParmId tells which member of the union u is in use; 6 goes with UserInfo.
    p.ParmId = 6;
    p.u.UserInfo.guest.Enable = 1;
    std::memset(p.u.UserInfo.guest.Password, 'x', sizeof p.u.UserInfo.guest.Password);
    // Six bytes are "admin" and its NUL. The copy has to follow the memset, which would otherwise
    // overwrite it, and the 'x' bytes left behind the NUL let a test see what happens to the rest
    // of the field.
    std::memcpy(p.u.UserInfo.guest.Password, "admin", 6);
    return p;
}

class ParamsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure inside a helper only leaves that helper, so the wrapper is needed to end
        // SetUp here as well.
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("params", 1000));
        rig::LogEveryModule();
        // The MC has to be running before the library is initialised, since the next step waits
        // for the link.
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }
    void TearDown() override
    {
        lib_.Finish();
        // The log switches are set by a library call and not through lib_, so they are put back
        // here: 0, 2, 3 and 14 on, the others zero.
        LOG_FILTER defaults{};
        defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
        OAM_sr_SetLogFilter(&defaults);
    }

    // Counts the parameter requests the MC has received so far: the six types 0x1485 to 0x148A for
    // the MC and node lists, and 0x1494 and 0x1495 for the PRD lists. A caller compares the count
    // before and after a call to see whether anything was sent.
    size_t Requests() const
    {
        size_t n = 0;
        for (uint16_t mt = 0x1485; mt <= 0x148A; ++mt)
            n += lib_.mc.recorder().count(rig::Received(mt));
        return n + lib_.mc.recorder().count(rig::Received(0x1494)) +
               lib_.mc.recorder().count(rig::Received(0x1495));
    }

    // The last request of type mt, its SN zeroed.
    Bytes LastRequest(uint16_t mt) const
    {
        // An empty result means no such request arrived. A comparison with expected bytes then
        // fails instead of reading back() of an empty list.
        const auto found = lib_.mc.recorder().find(rig::Received(mt));
        if (found.empty())
            return {};
        Bytes b = found.back().bytes;
        // The SN sits in bytes 4 to 7 of the header. It is cleared so that the bytes can be
        // compared with a message that has no particular SN.
        std::fill(b.begin() + 4, b.begin() + 8, 0);
        return b;
    }

    std::string LogNow() { return lib_.LogNow(); }

    // Mutable, so that the const helpers above can use the recorder through it.
    mutable rig::LibRig lib_;
};

// Makes each set and get call once and compares the whole request with bytes written out by hand.
// An item is a two-byte Len, a two-byte Type and the value, high byte first, and Len counts the
// Type and the value. The Type is not the ParmId: AutoCgb has ParmId 0 and Type 3, the alarm pair
// ParmId 5 and Type 0x0D.
TEST_F(ParamsTest, RequestBytesFollowTheListFormat)
{
    // The value is built in wire order: guest Enable 1, guest field, admin Enable 0, admin field.
    // Len 100 is 2 bytes of Type and 98 of value, which leaves 48 for each password field.
    Bytes authValue{1};
    // The digest replaces the password inside the field, and the caller's 'x' bytes behind the
    // digest's NUL are expected on the wire unchanged.
    const Bytes guestPwd = Field(kAdminMd5, OAM_AUTH_PWD_SIZE, 'x');
    // An empty password is hashed like any other, so the field carries the digest of "" and not 48
    // zero bytes.
    const Bytes adminPwd = Field(kEmptyMd5, OAM_AUTH_PWD_SIZE, 0);
    authValue.insert(authValue.end(), guestPwd.begin(), guestPwd.end());
    authValue.push_back(0);
    authValue.insert(authValue.end(), adminPwd.begin(), adminPwd.end());

    struct Case {
        const char *name;
        std::function<int()> call;
        uint16_t mt;
        Bytes expected;
    };
    const Case cases[] = {
        {"mc immediate: AutoCgb and the alarm pair",
         [] {
             // The alarm pair is two four-byte numbers, so its Len is 2 + 8 = 10, or 0x0A, and 10
             // and 20 end up in the last byte of each.
             MC_IMMEDIATE_PARAM p[2]{};
             p[0].ParmId = 0;
             p[0].u.AutoCgb = 1;
             p[1].ParmId = 5;
             p[1].u.Alarm.RestTime = 10;
             p[1].u.Alarm.AlarmDuration = 20;
             return OAM_mc_setimmediateparms(2, p, nullptr);
         },
         0x1487, Msg(0x1487, {{0, 2}, {0, 3, 0, 3, 1}, {0, 0x0A, 0, 0x0D, 0, 0, 0, 0x0A, 0, 0, 0, 0x14}})},
        {"mc immediate: user auth sends digests",
         [] {
             const MC_IMMEDIATE_PARAM p = AuthRecord();
             return OAM_mc_setimmediateparms(1, &p, nullptr);
         },
         0x1487, Msg(0x1487, {{0, 1}, {0, 100, 0, 14}, authValue})},
        {"mc deferred: MaxNodeNum",
         [] {
             MC_DEFERRED_PARAM p{};
             p.Values.MaxNodeNum = 6;
             return OAM_mc_setdeferredparms(1, &p, nullptr);
         },
         0x1489, Msg(0x1489, {{0, 1}, {0, 3, 0, 6, 6}})},
        {"node 3: BrdsDbgFlag",
         [] {
             // Node requests put the node number in one byte ahead of the item count.
             RUVNODE_PARAM p{};
             p.Values.BrdsDbgFlag = 1;
             return OAM_mc_setnodeparms(3, 1, &p, nullptr);
         },
         0x1485, Msg(0x1485, {{3}, {0, 1}, {0, 3, 0, 7, 1}})},
        {"prd 4: FDMaxSize and RecBufSize",
         [] {
             // The items go out in the caller's order, here ParmId 3 before 2. FDMaxSize is a
             // two-byte value: 1000 is 0x03E8, sent as 3, 0xE8 with Len 4, while RecBufSize takes
             // one byte and Len 3.
             PRD_DEFERRED_PARAM p[2]{};
             p[0].ParmId = 3;
             p[0].Values.FDMaxSize = 1000;
             p[1].ParmId = 2;
             p[1].Values.RecBufSize = 7;
             return OAM_prd_setdeferredparms(4, 2, p, nullptr);
         },
         0x1494, Msg(0x1494, {{4}, {0, 2}, {0, 4, 0, 0x0A, 3, 0xE8}, {0, 3, 0, 9, 7}})},
        {"get mc immediate defaults",
         [] {
             uint16_t n = 0;
             static MC_IMMEDIATE_PARAM p[OAM_MAX_PARAMS];
             return OAM_mc_getimmediateparms(1, &n, p, 1);
         },
         0x1488, Msg(0x1488, {{1}})},
        {"get mc deferred",
         [] {
             uint16_t n = 0;
             static MC_DEFERRED_PARAM p[OAM_MAX_PARAMS];
             return OAM_mc_getdeferredparms(0, &n, p, 1);
         },
         0x148A, Msg(0x148A, {{0}})},
        {"get node 3",
         [] {
             uint16_t n = 0;
             static RUVNODE_PARAM p[OAM_MAX_PARAMS];
             return OAM_mc_getnodeparms(3, &n, p, 1);
         },
         0x1486, Msg(0x1486, {{3}})},
        {"get prd 4 defaults",
         [] {
             // A PRD read sends two bytes, the unit number first and the getdefault flag second.
             uint16_t n = 0;
             static PRD_DEFERRED_PARAM p[OAM_MAX_PARAMS];
             return OAM_prd_getdeferredparms(4, 1, &n, p, 1);
         },
         0x1495, Msg(0x1495, {{4, 1}})},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.call(), 0);
        // Hex text is compared so that a failure shows both messages in readable form.
        EXPECT_EQ(mcsim::HexText(LastRequest(c.mt)), mcsim::HexText(c.expected));
    }
    // The worked example: 12 + 2 + 5 + 12 bytes, Len 29.
    EXPECT_EQ(cases[0].expected.size(), 31u);
    // Len leaves out its own two bytes, 31 - 2 = 29. This checks the expected message that Msg
    // built, not the library.
    EXPECT_EQ(cases[0].expected[1], 29);
}

// The library sends digests in place of passwords, so it must work on a copy: the caller's record
// has to come back byte for byte the same. The read afterwards shows that the MC stored the
// digest, and the log must not show the plain text from any of these calls.
TEST_F(ParamsTest, UserAuthKeepsCallersRecordAndMasksTheLog)
{
    MC_IMMEDIATE_PARAM p = AuthRecord();
    // Ten bytes are the nine characters and the NUL. This password is unlike any other text, so
    // finding part of it in the log can only mean a leak.
    std::memcpy(p.u.UserInfo.admin.Password, "s3cret-pw", 10);
    const MC_IMMEDIATE_PARAM before = p;
    ASSERT_EQ(OAM_mc_setimmediateparms(1, &p, nullptr), 0);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
    // The MC keeps the digests, and the read gives them back.
    uint16_t n = 0;
    std::vector<MC_IMMEDIATE_PARAM> got(OAM_MAX_PARAMS);
    ASSERT_EQ(OAM_mc_getimmediateparms(0, &n, got.data(), 1), 0);
    // The answer is the full immediate list, ParmId 0 to 6, although only one item was set; record
    // 6 is therefore the user-auth one.
    ASSERT_EQ(n, 7);
    EXPECT_EQ(got[6].ParmId, 6);
    EXPECT_STREQ(got[6].u.UserInfo.guest.Password, kAdminMd5);
    EXPECT_EQ(got[6].u.UserInfo.admin.Enable, 0);
    const std::string log = LogNow();
    EXPECT_EQ(log.find("s3cret"), std::string::npos);
    // The mask has eight asterisks whatever the length: the passwords here have five and nine
    // characters.
    EXPECT_NE(log.find("UserInfo<guest<Enable=1, Password='********'> admin<Enable=0, Password='********'> >"),
              std::string::npos);
}

// Pins the exact log text of a set call. The caller passes no result array, shown as 0x0, yet the
// response line still lists both results from the MC's answer.
TEST_F(ParamsTest, SetLinesShowTheListAndTheResults)
{
    MC_IMMEDIATE_PARAM p[2]{};
    p[0].u.AutoCgb = 1;
    p[1].ParmId = 5;
    p[1].u.Alarm.RestTime = 10;
    p[1].u.Alarm.AlarmDuration = 20;
    ASSERT_EQ(OAM_mc_setimmediateparms(2, p, nullptr), 0);
    const std::string log = LogNow();
    EXPECT_NE(log.find("mc_setimmediateparms >>> params: param_num=2, result_array=0x0, param_array<param_num=2, "
                       "params< 0<ParmId=0 u<AutoCgb=1>> 1<ParmId=5 u<RestTime=10 AlarmDuration=20>> >> \r\n"),
              std::string::npos);
    EXPECT_NE(log.find("mc_setimmediateparms>>>[RESP] Ret=0x0, SetParmResp<result_array<num=2 array<index<retval> "
                       "0<0x0> 1<0x0> >>>\r\n"),
              std::string::npos);
}

// Sets values different from the defaults, reads them back (values in
// force), then the defaults, which must not show them.
template <class Rec, class Set, class Get>
void RoundTrip(std::vector<Rec> sent, size_t listSize, Set set, Get get, size_t valOffset,
               std::function<size_t(uint16_t)> valueLen)
{
    // Starting from 0xFFFF, the zeros expected below can only have come from the MC's answer.
    std::vector<uint16_t> results(sent.size(), 0xFFFF);
    ASSERT_EQ(set(static_cast<uint16_t>(sent.size()), sent.data(), results.data()), 0);
    EXPECT_EQ(results, std::vector<uint16_t>(sent.size(), 0));
    // Flag 0 reads the values in force and must show what was sent; flag 1 reads the defaults and
    // must not. Sent values equal to a default would therefore fail the second pass.
    for (uint8_t getdefault : {0, 1}) {
        SCOPED_TRACE(getdefault);
        // One array of full size serves each list; listSize has to stay below OAM_MAX_PARAMS for
        // the guard check behind the last record.
        std::vector<Rec> got(OAM_MAX_PARAMS);
        std::memset(static_cast<void *>(got.data()), kGuard, got.size() * sizeof(Rec));
        uint16_t n = 0;
        ASSERT_EQ(get(getdefault, &n, got.data()), 0);
        ASSERT_EQ(n, listSize);
        for (const Rec &s : sent) {
            const Rec &g = got[s.ParmId];  // the lists come in ParmId order
            EXPECT_EQ(g.ParmId, s.ParmId);
            // Only the bytes of the value in use are compared. The rest of the union may differ,
            // because got was filled with guard bytes and sent with zeros.
            const bool same = std::memcmp(reinterpret_cast<const uint8_t *>(&g) + valOffset,
                                          reinterpret_cast<const uint8_t *>(&s) + valOffset, valueLen(s.ParmId)) == 0;
            EXPECT_EQ(same, getdefault == 0) << "ParmId " << s.ParmId;
        }
        // The first byte behind the list is still the guard, so the read stopped after listSize
        // records.
        EXPECT_EQ(reinterpret_cast<const uint8_t *>(&got[listSize])[0], kGuard);
    }
}

TEST_F(ParamsTest, SetThenGetRoundTripsPerList)
{
    {
        SCOPED_TRACE("mc immediate");
        // The ids are sent as 1, 5, 4, out of order, so the check depends on the Type of each item
        // and not on its place in the request.
        std::vector<MC_IMMEDIATE_PARAM> sent(3);
        sent[0].ParmId = 1;
        sent[0].u.StackConfigClean = 0x41;
        sent[1].ParmId = 5;
        // A negative number shows that the sign survives the trip through the four-byte field.
        sent[1].u.Alarm = {-7, 123456};
        sent[2].ParmId = 4;
        sent[2].u.LogStatisticPeriod = 0x42;
        RoundTrip(
            sent, 7, OAM_mc_setimmediateparms,
            [](uint8_t d, uint16_t *n, MC_IMMEDIATE_PARAM *a) { return OAM_mc_getimmediateparms(d, n, a, 1); },
            offsetof(MC_IMMEDIATE_PARAM, u), [](uint16_t id) { return id == 5 ? size_t{8} : size_t{1}; });
    }
    {
        SCOPED_TRACE("mc deferred");
        std::vector<MC_DEFERRED_PARAM> sent(1);
        sent[0].Values.MaxNodeNum = 0x43;
        RoundTrip(
            sent, 1, OAM_mc_setdeferredparms,
            [](uint8_t d, uint16_t *n, MC_DEFERRED_PARAM *a) { return OAM_mc_getdeferredparms(d, n, a, 1); },
            offsetof(MC_DEFERRED_PARAM, Values), [](uint16_t) { return size_t{1}; });
    }
    {
        SCOPED_TRACE("node 5, not node 2");
        // The lambdas below fix the node number: both write and first read use node 5, and the
        // second read goes to node 2.
        std::vector<RUVNODE_PARAM> sent(1);
        sent[0].Values.BrdsDbgFlag = 0x44;
        // getdefault 1 stands for "another node": node 2 keeps its default.
        RoundTrip(
            sent, 1, [](uint16_t num, const RUVNODE_PARAM *a, uint16_t *r) { return OAM_mc_setnodeparms(5, num, a, r); },
            [](uint8_t d, uint16_t *n, RUVNODE_PARAM *a) { return OAM_mc_getnodeparms(d ? 2 : 5, n, a, 1); },
            offsetof(RUVNODE_PARAM, Values), [](uint16_t) { return size_t{1}; });
    }
    {
        SCOPED_TRACE("prd 9");
        std::vector<PRD_DEFERRED_PARAM> sent(2);
        sent[0].ParmId = 3;
        // Two different bytes, so a swapped byte order would show. This is the one PRD value here
        // compared over two bytes.
        sent[0].Values.FDMaxSize = 0xBEEF;
        sent[1].ParmId = 1;
        sent[1].Values.PlayBufSize = 0x45;
        RoundTrip(
            sent, 4,
            [](uint16_t num, const PRD_DEFERRED_PARAM *a, uint16_t *r) {
                return OAM_prd_setdeferredparms(9, num, a, r);
            },
            [](uint8_t d, uint16_t *n, PRD_DEFERRED_PARAM *a) { return OAM_prd_getdeferredparms(9, d, n, a, 1); },
            offsetof(PRD_DEFERRED_PARAM, Values), [](uint16_t id) { return id == 3 ? size_t{2} : size_t{1}; });
    }
}

// Each call must fail with -1 and its own error code before anything reaches the MC. The bounds on
// the other side are covered by LargestListsAreAccepted.
TEST_F(ParamsTest, RefusalsSendNothing)
{
    // Longer than the 512 items one case claims, so that a missing check would not read past the
    // vector. It is static because the lambdas use it without a capture.
    static std::vector<MC_DEFERRED_PARAM> def(600);
    // An auth item takes 102 bytes, so 59 of them need 12 + 2 + 59 * 102 = 6032 bytes. The largest
    // accepted list, 58 items, takes 5930.
    static std::vector<MC_IMMEDIATE_PARAM> auth(59, AuthRecord());
    static RUVNODE_PARAM node[1];
    static PRD_DEFERRED_PARAM prd[1];
    uint16_t n = 0;
    struct Case {
        const char *name;
        std::function<int()> call;
        int32_t err;
    };
    const Case cases[] = {
        {"param_num 0", [] { return OAM_mc_setdeferredparms(0, def.data(), nullptr); }, OAM_ERR_PARAM},
        {"param_num 512", [] { return OAM_mc_setdeferredparms(512, def.data(), nullptr); }, OAM_ERR_PARAM},
        {"null array", [] { return OAM_prd_setdeferredparms(1, 1, nullptr, nullptr); }, OAM_ERR_PARAM},
        {"unknown mc deferred id",
         [] {
             // The first item is valid and the second is not: one unknown id refuses the whole
             // list.
             MC_DEFERRED_PARAM p[2]{};
             p[1].ParmId = 1;
             return OAM_mc_setdeferredparms(2, p, nullptr);
         },
         OAM_ERR_PARAM},
        {"unknown prd id",
         [] {
             // The PRD list has ParmId 0 to 3, so 4 is the first unknown one.
             PRD_DEFERRED_PARAM p{};
             p.ParmId = 4;
             return OAM_prd_setdeferredparms(0, 1, &p, nullptr);
         },
         OAM_ERR_PARAM},
        {"59 user-auth items overflow a message",
         [] { return OAM_mc_setimmediateparms(59, auth.data(), nullptr); }, OAM_ERR_PARAM},
        {"set node 8", [] { return OAM_mc_setnodeparms(8, 1, node, nullptr); }, OAM_ERR_NODENO},
        {"get node 8", [&n] { return OAM_mc_getnodeparms(8, &n, node, 1); }, OAM_ERR_NODENO},
        {"get null count", [] { return OAM_prd_getdeferredparms(0, 0, nullptr, prd, 1); }, OAM_ERR_PARAM},
        {"get null array", [&n] { return OAM_mc_getdeferredparms(0, &n, nullptr, 1); }, OAM_ERR_PARAM},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, as the recorder keeps the requests of earlier calls.
        const size_t before = Requests();
        EXPECT_EQ(c.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), c.err);
        EXPECT_EQ(Requests(), before);
    }
}

// The accepted side of both limits: 511 items by count, and 58 auth items by message size. All 511
// items have ParmId 0, so repeated ids are no reason to refuse a list.
TEST_F(ParamsTest, LargestListsAreAccepted)
{
    std::vector<MC_DEFERRED_PARAM> def(511);
    // One slot more than the items sent; it must keep its 0xFFFF.
    std::vector<uint16_t> results(512, 0xFFFF);
    ASSERT_EQ(OAM_mc_setdeferredparms(511, def.data(), results.data()), 0);
    EXPECT_EQ(std::count(results.begin(), results.begin() + 511, 0), 511);
    EXPECT_EQ(results[511], 0xFFFF);
    EXPECT_EQ(LastRequest(0x1489).size(), 12u + 2 + 511 * 5);

    const std::vector<MC_IMMEDIATE_PARAM> auth(58, AuthRecord());
    ASSERT_EQ(OAM_mc_setimmediateparms(58, auth.data(), nullptr), 0);
    EXPECT_EQ(LastRequest(0x1487).size(), 12u + 2 + 58 * 102);
}

// Each answer is malformed in one way, and the read must fail with OAM_ERR_MSGTYPE while the count
// and the array stay as they were.
TEST_F(ParamsTest, HostileListAnswersWriteNothing)
{
    Bytes wrongLen{0, 1, 0, 100, 0, 3};  // a byte Type claiming 98 bytes of value
    // The claimed bytes are really there, so this item is complete and can be refused only because
    // 98 bytes do not fit a one-byte Type.
    wrongLen.resize(wrongLen.size() + 98, 1);
    struct Case {
        const char *name;
        Bytes body;
    };
    // A Len below 2 cannot even cover the Type. In the last body two good items stand under a
    // count of 3, so the list has to be checked to its end before the first record is written.
    const Case cases[] = {
        {"item runs past the message", {0, 1, 0, 50, 0, 3, 1}},
        {"Len below its Type", {0, 1, 0, 1, 0}},
        {"Len 0", {0, 1, 0, 0}},
        {"user auth of 3 bytes", {0, 1, 0, 3, 0, 14, 1}},
        {"byte Type of 100 bytes", wrongLen},
        {"count above the items", {0, 3, 0, 3, 0, 3, 1, 0, 3, 0, 4, 1}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mcsim::Script s;
        s.mt = mcsim::kMtGetMcImmParms;
        // The script serves a single answer; each case sets its own.
        s.times = 1;
        s.body = c.body;
        lib_.mc.script(s);
        // One record more than the longest list, so a write just behind it would be seen too.
        std::vector<MC_IMMEDIATE_PARAM> got(OAM_MAX_PARAMS + 1);
        std::memset(static_cast<void *>(got.data()), kGuard, got.size() * sizeof got[0]);
        uint16_t n = 0xBEEF;
        EXPECT_EQ(OAM_mc_getimmediateparms(0, &n, got.data(), 1), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_MSGTYPE);
        EXPECT_EQ(n, 0xBEEF);
        const auto *bytes = reinterpret_cast<const uint8_t *>(got.data());
        EXPECT_EQ(std::count(bytes, bytes + got.size() * sizeof got[0], kGuard),
                  static_cast<std::ptrdiff_t>(got.size() * sizeof got[0]));
    }
}

// A list answer of n items of one byte Type; item i holds the value i & 0xFF.
Bytes ListOf(uint16_t n, uint8_t type)
{
    // The count goes high byte first: for 512 items it is 2, 0, and the body is 2 + 512 * 5 = 2562
    // bytes long.
    Bytes b{uint8_t(n >> 8), uint8_t(n)};
    for (uint16_t i = 0; i < n; ++i)
        b.insert(b.end(), {0, 3, 0, type, uint8_t(i)});
    return b;
}

// A whole answer whose count is 512 or more: the list is not read, nothing
// reaches the caller, and the call returns the MC's result 0. Each list's
// items are of its own Type, so a copy that skipped the count check would
// fill the records.
TEST_F(ParamsTest, OversizedCountsCopyNothingAndKeepTheMcsResult)
{
    // Builds the answer to a set: a count and that many two-byte results, all 0. The resize keeps
    // the two count bytes, so 512 results make 1026 bytes.
    const auto results = [](uint16_t n) {
        Bytes b{uint8_t(n >> 8), uint8_t(n)};
        b.resize(2 + 2u * n, 0);
        return b;
    };
    // Room for every record a wrong copy could write; MC_IMMEDIATE_PARAM is the widest.
    std::vector<uint8_t> area(600 * sizeof(MC_IMMEDIATE_PARAM));
    // As long as the largest result count used below, 600, so a wrong copy stays inside the vector
    // and is seen.
    std::vector<uint16_t> res(600);
    uint16_t n = 0;
    const MC_IMMEDIATE_PARAM imm[1]{};
    const MC_DEFERRED_PARAM def[1]{};
    const RUVNODE_PARAM node[1]{};
    const PRD_DEFERRED_PARAM prd[1]{};
    struct Case {
        const char *name;
        uint16_t mt;
        Bytes body;
        std::function<int()> call;
    };
    // One byte area serves the four record types; each lambda casts it to its own.
    void *out = area.data();
    const Case cases[] = {
        {"MC immediate list of 512 AutoCgb", mcsim::kMtGetMcImmParms, ListOf(512, 3),
         [&] { return OAM_mc_getimmediateparms(0, &n, static_cast<MC_IMMEDIATE_PARAM *>(out), 1); }},
        {"MC deferred list of 600 MaxNodeNum", mcsim::kMtGetMcDefParms, ListOf(600, 6),
         [&] { return OAM_mc_getdeferredparms(1, &n, static_cast<MC_DEFERRED_PARAM *>(out), 1); }},
        {"node list of 512 BrdsDbgFlag", mcsim::kMtGetNodeParms, ListOf(512, 7),
         [&] { return OAM_mc_getnodeparms(0, &n, static_cast<RUVNODE_PARAM *>(out), 1); }},
        {"PRD deferred list of 512 PlayBufSize", mcsim::kMtGetPrdDefParms, ListOf(512, 8),
         [&] { return OAM_prd_getdeferredparms(0, 0, &n, static_cast<PRD_DEFERRED_PARAM *>(out), 1); }},
        {"MC immediate results of 512", mcsim::kMtSetMcImmParms, results(512),
         [&] { return OAM_mc_setimmediateparms(1, imm, res.data()); }},
        {"MC deferred results of 600", mcsim::kMtSetMcDefParms, results(600),
         [&] { return OAM_mc_setdeferredparms(1, def, res.data()); }},
        {"node results of 512", mcsim::kMtSetNodeParms, results(512),
         [&] { return OAM_mc_setnodeparms(0, 1, node, res.data()); }},
        {"PRD deferred results of 512", mcsim::kMtSetPrdDefParms, results(512),
         [&] { return OAM_prd_setdeferredparms(0, 1, prd, res.data()); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        lib_.mc.script({.mt = c.mt, .times = 1, .body = c.body});
        // The count, area and results are shared by all cases, so they are reset before each call.
        n = 0xBEEF;
        std::fill(area.begin(), area.end(), kGuard);
        std::fill(res.begin(), res.end(), 0xFFFF);
        EXPECT_EQ(c.call(), 0);
        // Unlike a malformed list, an oversized one is no error: the call succeeds and only the
        // untouched buffers show that nothing was copied.
        EXPECT_EQ(OAM_sr_lasterr(), 0);
        EXPECT_EQ(n, 0xBEEF);
        EXPECT_EQ(std::count(area.begin(), area.end(), kGuard), static_cast<std::ptrdiff_t>(area.size()));
        EXPECT_EQ(std::count(res.begin(), res.end(), 0xFFFF), static_cast<std::ptrdiff_t>(res.size()));
    }
}

// The longest list a read takes, 511 items of each list's own Type: every
// record filled, its ParmId from the Type, and the record behind the last
// one untouched.
TEST_F(ParamsTest, ReadsOfTheLongestListFillEveryRecord)
{
    // Room for 511 of the widest records and one behind them; narrower records leave a longer
    // stretch to check.
    std::vector<uint8_t> area(512 * sizeof(MC_IMMEDIATE_PARAM));
    uint16_t n = 0;
    void *out = area.data();
    struct Case {
        const char *name;
        uint16_t mt;
        uint8_t type;
        uint16_t parmId;
        // The stride from one record to the next and the place of the value in it, which let one
        // loop check every record type.
        size_t recSize, valOffset;
        std::function<int()> call;
    };
    const Case cases[] = {
        {"MC immediate AutoCgb", mcsim::kMtGetMcImmParms, 3, 0, sizeof(MC_IMMEDIATE_PARAM),
         offsetof(MC_IMMEDIATE_PARAM, u),
         [&] { return OAM_mc_getimmediateparms(0, &n, static_cast<MC_IMMEDIATE_PARAM *>(out), 1); }},
        {"MC immediate LogStatisticPeriod", mcsim::kMtGetMcImmParms, 12, 4, sizeof(MC_IMMEDIATE_PARAM),
         offsetof(MC_IMMEDIATE_PARAM, u),
         [&] { return OAM_mc_getimmediateparms(1, &n, static_cast<MC_IMMEDIATE_PARAM *>(out), 1); }},
        {"MC deferred MaxNodeNum", mcsim::kMtGetMcDefParms, 6, 0, sizeof(MC_DEFERRED_PARAM),
         offsetof(MC_DEFERRED_PARAM, Values),
         [&] { return OAM_mc_getdeferredparms(0, &n, static_cast<MC_DEFERRED_PARAM *>(out), 1); }},
        {"node BrdsDbgFlag", mcsim::kMtGetNodeParms, 7, 0, sizeof(RUVNODE_PARAM), offsetof(RUVNODE_PARAM, Values),
         [&] { return OAM_mc_getnodeparms(0, &n, static_cast<RUVNODE_PARAM *>(out), 1); }},
        {"PRD deferred RecBufSize", mcsim::kMtGetPrdDefParms, 9, 2, sizeof(PRD_DEFERRED_PARAM),
         offsetof(PRD_DEFERRED_PARAM, Values),
         [&] { return OAM_prd_getdeferredparms(0, 0, &n, static_cast<PRD_DEFERRED_PARAM *>(out), 1); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Item i carries i & 0xFF, so record 300 must hold 44.
        lib_.mc.script({.mt = c.mt, .times = 1, .body = ListOf(OAM_MAX_PARAMS, c.type)});
        n = 0xBEEF;
        std::fill(area.begin(), area.end(), kGuard);
        ASSERT_EQ(c.call(), 0);
        EXPECT_EQ(n, OAM_MAX_PARAMS);
        for (size_t i = 0; i < OAM_MAX_PARAMS; ++i) {
            const uint8_t *rec = area.data() + i * c.recSize;
            uint16_t id;
            // The records are read as raw bytes, with ParmId taken from the first two.
            std::memcpy(&id, rec, sizeof id);
            if (id != c.parmId || rec[c.valOffset] != uint8_t(i)) {
                ADD_FAILURE() << "record " << i << ": ParmId " << id << ", value " << int(rec[c.valOffset]);
                // One report is enough; a shifted copy would otherwise fail for hundreds of
                // records.
                break;
            }
        }
        const uint8_t *behind = area.data() + OAM_MAX_PARAMS * c.recSize;
        const uint8_t *end = area.data() + area.size();
        EXPECT_EQ(std::count(behind, end, kGuard), end - behind);
    }
}

// An item whose Type does not belong to the list is skipped but keeps its place, so later records
// are not moved up, and the call still succeeds.
TEST_F(ParamsTest, ForeignItemsLeaveTheirRecords)
{
    // MaxNodeNum (another list's Type) and an unknown Type around AutoCgb.
    mcsim::Script s;
    s.mt = mcsim::kMtGetMcImmParms;
    s.times = 1;
    // Count 3, then Type 6 with value 4, Type 0x55 with two bytes, and Type 3 with value 9.
    s.body = Bytes{0, 3, 0, 3, 0, 6, 4, 0, 4, 0, 0x55, 1, 2, 0, 3, 0, 3, 9};
    lib_.mc.script(s);
    std::vector<MC_IMMEDIATE_PARAM> got(OAM_MAX_PARAMS);
    std::memset(static_cast<void *>(got.data()), kGuard, got.size() * sizeof got[0]);
    uint16_t n = 0;
    ASSERT_EQ(OAM_mc_getimmediateparms(0, &n, got.data(), 1), 0);
    // The count includes the two skipped items, so a caller cannot take every record below it as
    // filled.
    EXPECT_EQ(n, 3);
    const auto *first = reinterpret_cast<const uint8_t *>(got.data());
    // Records 0 and 1 keep whatever the caller had in them.
    EXPECT_EQ(std::count(first, first + 2 * sizeof got[0], kGuard), static_cast<std::ptrdiff_t>(2 * sizeof got[0]));
    EXPECT_EQ(got[2].ParmId, 0);
    EXPECT_EQ(got[2].u.AutoCgb, 9);
    EXPECT_NE(LogNow().find("num=3 array<0<Len=3 Type=6 Val<MaxNodeNum=4>> 1<Unknown TLVType: 0x55> "
                            "2<Len=3 Type=3 Val<AutoCgb=9>> >>>"),
              std::string::npos);
}

TEST_F(ParamsTest, ResultCountMismatchLeavesResults)
{
    mcsim::Script s;
    s.mt = mcsim::kMtSetPrdDefParms;
    s.times = 1;
    // Two results of 0 for a request of three items.
    s.body = Bytes{0, 2, 0, 0, 0, 0};
    lib_.mc.script(s);
    PRD_DEFERRED_PARAM p[3]{};
    p[1].ParmId = 1;
    p[2].ParmId = 2;
    uint16_t results[3] = {0xFFFF, 0xFFFF, 0xFFFF};
    // The mismatch does not fail the call: it returns the MC's 0, and only the log line tells that
    // the results were not copied.
    EXPECT_EQ(OAM_prd_setdeferredparms(2, 3, p, results), 0);
    for (uint16_t r : results)
        EXPECT_EQ(r, 0xFFFF);
    EXPECT_NE(LogNow().find("prd_setdeferredparms>>>[RESP] TLVNum error, 2 != 3(param_num).\r\n"), std::string::npos);
}

TEST_F(ParamsTest, McRefusalIsReported)
{
    // mcsim refuses a node list it has no node for; the results stay as they were.
    mcsim::Script s;
    s.mt = mcsim::kMtSetNodeParms;
    s.times = 1;
    // The scripted refusal code; the caller gets -1 from the call itself and a nonzero last error.
    s.ret = -301;
    lib_.mc.script(s);
    RUVNODE_PARAM p{};
    uint16_t result = 0xFFFF;
    EXPECT_EQ(OAM_mc_setnodeparms(1, 1, &p, &result), -1);
    EXPECT_NE(OAM_sr_lasterr(), 0);
    EXPECT_EQ(result, 0xFFFF);
}

}  // namespace

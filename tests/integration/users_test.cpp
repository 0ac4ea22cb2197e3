// Device users against the stand-in MC: request bytes, lists that come in
// several messages, the 20-record cap, the asynchronous end event, the busy
// record, refusals, short answers, and passwords kept out of the log.
#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/requestpath.h"
#include "runtime/scramble.h"

#include "families.h"
#include "lib_rig.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

using Bytes = std::vector<uint8_t>;

// The scramble as the wire wants it, written out here on its own: byte i is
// clear byte L-1-i minus table[i] * L.
Bytes ScrambledField(const std::string &pwd)
{
    // Unused places stay 0, so an empty password gives eight zero bytes. pwd may have at most 8
    // characters, because the loop writes one byte for each without a bound of its own.
    Bytes f(8, 0);
    const size_t len = pwd.size();
    // For "pw1" the length is 3, so byte 0 is '1' - kTable[0] * 3, byte 1 is 'w' - kTable[1] * 3
    // and byte 2 is 'p' - kTable[2] * 3, each cut to 8 bits so that a negative difference wraps.
    for (size_t i = 0; i < len; ++i)
        f[i] = static_cast<uint8_t>(static_cast<uint8_t>(pwd[len - 1 - i]) - pwdscramble::kTable[i] * len);
    return f;
}

using rig::Text;

using rig::Msg;

// Fixture with a linked library and an MC that holds nodes 0, 1 and 7, none with a user yet. Each
// test fills the node it needs, so the order of the tests does not matter.
class UsersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("users", 1000));
        const int32_t on = 1;
        OAM_sr_SetSysParam(OAM_PARMID_IMMEDIA_PRINT_LOG, &on);
        for (uint8_t n : {0, 1, 7}) {
            mcsim::Node node;
            node.number = n;
            node.ip = "10.1.0." + std::to_string(n + 1);
            ASSERT_TRUE(lib_.mc.network().putNode(node));
        }
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }
    void TearDown() override { lib_.Finish(); }

    size_t Requests(uint16_t mt) const { return lib_.mc.recorder().count(rig::Received(mt)); }

    // The last request of type mt, its SN zeroed.
    Bytes LastRequest(uint16_t mt) const
    {
        const auto found = lib_.mc.recorder().find(rig::Received(mt));
        if (found.empty())
            return {};
        Bytes b = found.back().bytes;
        // The SN in bytes 4 to 7 changes with every request and would spoil a comparison with
        // fixed bytes.
        if (b.size() >= 8)
            std::fill(b.begin() + 4, b.begin() + 8, 0);
        return b;
    }

    // Adds users u0.. with passwords p<i> and priority i.
    void AddUsers(int node, int count)
    {
        // Users are added one by one in rising order, and the list tests rely on getting them back
        // in that order. The assertion returns only from this function, so callers wrap the call
        // to stop the test too.
        for (int i = 0; i < count; ++i) {
            const std::string name = "u" + std::to_string(i);
            const std::string pwd = "p" + std::to_string(i);
            ASSERT_EQ(OAM_mb_adduser(node, name.c_str(), pwd.c_str(), static_cast<uint8_t>(i)), 0) << name;
        }
    }

    std::string LogNow() { return lib_.LogNow(); }

    mutable rig::LibRig lib_;
};

TEST_F(UsersTest, RequestBytesFollowTheMessageTables)
{
    USER_TEXT one{};
    int32_t num = 0;
    USER_TEXT all[OAM_USERLIST_MAX]{};
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        Bytes expected;
    };
    // The rows run in order and build on each other: alice has to be added before her password can
    // be changed, her record read and the user deleted. Names fill 10 bytes and passwords 8,
    // padded with zeros, so a 9-character name keeps one zero at its end. Reading all users is the
    // same message as reading one, with ten zero bytes for the name.
    const Case cases[] = {
        {"add", 0x143E, [] { return OAM_mb_adduser(1, "alice", "pw1", 5); },
         Msg(0x143E, {{1}, Text("alice", 10), ScrambledField("pw1"), {5}})},
        {"add, 9-char name, empty password", 0x143E, [] { return OAM_mb_adduser(1, "ninechars", "", 0); },
         Msg(0x143E, {{1}, Text("ninechars", 10), Bytes(8, 0), {0}})},
        {"add, 7-char password", 0x143E, [] { return OAM_mb_adduser(7, "bob", "seven77", 255); },
         Msg(0x143E, {{7}, Text("bob", 10), ScrambledField("seven77"), {255}})},
        {"change password", 0x1440, [] { return OAM_mb_changeuserpwd(1, "alice", "new"); },
         Msg(0x1440, {{1}, Text("alice", 10), ScrambledField("new")})},
        {"get one", 0x1441, [&] { return OAM_mb_getuserinfo(1, "alice", &one, 0, 1); },
         Msg(0x1441, {{1}, Text("alice", 10)})},
        {"get all", 0x1441, [&] { return OAM_mb_getalluserinfo(1, &num, all, 0, 1); },
         Msg(0x1441, {{1}, Bytes(10, 0)})},
        {"delete", 0x143F, [] { return OAM_mb_deluser(1, "alice"); }, Msg(0x143F, {{1}, Text("alice", 10)})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), 0) << OAM_sr_lasterr();
        EXPECT_EQ(mcsim::HexText(LastRequest(k.mt)), mcsim::HexText(k.expected));
    }
    EXPECT_EQ(ScrambledField("pw1").size(), 8u);
}

TEST_F(UsersTest, SetThenGetRoundTrips)
{
    ASSERT_NO_FATAL_FAILURE(AddUsers(1, 7));  // three messages of at most 3 users
    ASSERT_EQ(OAM_mb_changeuserpwd(1, "u2", "chg"), 0);
    ASSERT_EQ(OAM_mb_deluser(1, "u4"), 0);

    int32_t num = -1;
    USER_TEXT all[OAM_USERLIST_MAX + 1]{};
    std::memset(&all[OAM_USERLIST_MAX], 0xA5, sizeof(USER_TEXT));
    ASSERT_EQ(OAM_mb_getalluserinfo(1, &num, all, 0, 1), 0) << OAM_sr_lasterr();
    ASSERT_EQ(num, 6);
    // Six users are left, and at three to a message they take two: the reply itself and one
    // further kMtUserInfo.
    EXPECT_EQ(lib_.mc.recorder().count(rig::Sent(mcsim::kMtUserInfo)), 1u);
    const char *names[] = {"u0", "u1", "u2", "u3", "u5", "u6"};
    const char *pwds[] = {"p0", "p1", "chg", "p3", "p5", "p6"};
    const uint8_t prio[] = {0, 1, 2, 3, 5, 6};
    for (int i = 0; i < num; ++i) {
        EXPECT_STREQ(all[i].name, names[i]);
        // The length is bounded by the 8 bytes of the field, so the read stays inside it even if
        // no zero byte is there.
        EXPECT_EQ(std::string(all[i].password, strnlen(all[i].password, 8)), pwds[i]);
        EXPECT_EQ(all[i].priority, prio[i]);
    }

    USER_TEXT one[2]{};
    // The second record is a guard: a read of one user must not touch it, although the same
    // message can also bring a whole list.
    std::memset(&one[1], 0x5A, sizeof one[1]);
    ASSERT_EQ(OAM_mb_getuserinfo(1, "u2", one, 0, 1), 0);
    EXPECT_STREQ(one[0].name, "u2");
    EXPECT_STREQ(std::string(one[0].password, 8).c_str(), "chg");
    for (size_t i = 0; i < sizeof one[1]; ++i)
        ASSERT_EQ(reinterpret_cast<const uint8_t *>(&one[1])[i], 0x5A) << "a one-user read wrote a second record";
}

TEST_F(UsersTest, ListStopsAtTwentyRecords)
{
    ASSERT_NO_FATAL_FAILURE(AddUsers(0, 25));
    int32_t num = 0;
    USER_TEXT all[OAM_USERLIST_MAX + 1]{};
    // The record behind the twentieth is filled with a pattern, because five more users arrive
    // than the caller has room for.
    std::memset(&all[OAM_USERLIST_MAX], 0xA5, sizeof(USER_TEXT));
    ASSERT_EQ(OAM_mb_getalluserinfo(0, &num, all, 0, 1), 0);
    EXPECT_EQ(num, OAM_USERLIST_MAX);
    // The first twenty are kept and the later ones dropped, so the last record is u19 while u20 to
    // u24 are missing.
    EXPECT_STREQ(all[19].name, "u19");
    const auto *guard = reinterpret_cast<const uint8_t *>(&all[OAM_USERLIST_MAX]);
    for (size_t i = 0; i < sizeof(USER_TEXT); ++i)
        ASSERT_EQ(guard[i], 0xA5);
}

TEST_F(UsersTest, AsynchronousReadEndsWithAnEvent)
{
    ASSERT_NO_FATAL_FAILURE(AddUsers(7, 5));
    int32_t num = -1;
    USER_TEXT all[OAM_USERLIST_MAX]{};
    // The fourth argument, 1, makes the read asynchronous. num and all are filled after the call
    // has returned, so they must stay alive, and are not to be read, until the event has come.
    ASSERT_EQ(OAM_mb_getalluserinfo(7, &num, all, 1, 1), 0);
    ASSERT_EQ(rig::WaitEvent(EVT_GETUSER_COM), 1);
    const auto *head = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->nodeNo, 7);
    EXPECT_EQ(head->result, 0);
    EXPECT_EQ(num, 5);
    EXPECT_STREQ(all[4].name, "u4");
}

TEST_F(UsersTest, SecondReadWhileOneRunsIsRefused)
{
    // An MC that never answers the list read (the family's handler queues
    // its own answers, so the handler itself is replaced).
    lib_.mc.on(mcsim::kMtGetUser, [](mcsim::Call &call) { call.reply.silent = true; });
    int32_t num = 0;
    USER_TEXT all[OAM_USERLIST_MAX]{};
    ASSERT_EQ(OAM_mb_getalluserinfo(1, &num, all, 1, 1), 0);
    // The MC must hold the first request before the handler is changed; otherwise the restored
    // handler could answer it and the node would no longer be busy.
    ASSERT_TRUE(rig::WaitUntil([&] { return Requests(mcsim::kMtGetUser) == 1; }, 3s));

    // From here on the MC answers again, so a second read that slipped through would succeed and
    // be noticed.
    mcsim::InstallUsersFamily(lib_.mc);
    int32_t num2 = 0;
    USER_TEXT other[OAM_USERLIST_MAX]{};
    EXPECT_EQ(OAM_mb_getalluserinfo(1, &num2, other, 0, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_BUSY);
    USER_TEXT one{};
    EXPECT_EQ(OAM_mb_getuserinfo(1, "u0", &one, 0, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_BUSY);
    // Still one request, so both refused reads stopped before sending. This has to be counted
    // before node 0 is read, which adds a request of the same type.
    EXPECT_EQ(Requests(mcsim::kMtGetUser), 1u);

    // Another node has a record of its own.
    EXPECT_EQ(OAM_mb_getalluserinfo(0, &num2, other, 0, 1), 0);

    // The unanswered read gives up after the time-out and frees the record.
    ASSERT_EQ(rig::WaitEvent(EVT_GETUSER_COM, 5s), 1);
    EXPECT_EQ(static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap())->result, OAM_ERR_TIMEOUT);
    // num and all belonged to the first read until its event came, and can be used again from
    // here.
    EXPECT_EQ(OAM_mb_getalluserinfo(1, &num, all, 0, 1), 0);
}

TEST_F(UsersTest, RefusalsSendNothing)
{
    USER_TEXT one{};
    int32_t num = 0;
    struct Case {
        const char *what;
        std::function<int()> call;
    };
    // The limits follow from the rows: a name has 1 to 9 characters and a password 0 to 7. An
    // empty password is allowed, a null one is not. 10 and 8 characters are the first lengths
    // refused, as they would leave no room for a closing zero in the fields.
    const Case cases[] = {
        {"add node 8", [] { return OAM_mb_adduser(8, "a", "b", 0); }},
        {"add node -1", [] { return OAM_mb_adduser(-1, "a", "b", 0); }},
        {"add null name", [] { return OAM_mb_adduser(0, nullptr, "b", 0); }},
        {"add empty name", [] { return OAM_mb_adduser(0, "", "b", 0); }},
        {"add 10-char name", [] { return OAM_mb_adduser(0, "tencharsxx", "b", 0); }},
        {"add null password", [] { return OAM_mb_adduser(0, "a", nullptr, 0); }},
        {"add 8-char password", [] { return OAM_mb_adduser(0, "a", "eight888", 0); }},
        {"delete empty name", [] { return OAM_mb_deluser(0, ""); }},
        {"delete node 8", [] { return OAM_mb_deluser(8, "a"); }},
        {"change null password", [] { return OAM_mb_changeuserpwd(0, "a", nullptr); }},
        {"change 10-char name", [] { return OAM_mb_changeuserpwd(0, "tencharsxx", "b"); }},
        {"get one null record", [] { return OAM_mb_getuserinfo(0, "a", nullptr, 0, 1); }},
        {"get one empty name", [&] { return OAM_mb_getuserinfo(0, "", &one, 0, 1); }},
        {"get one node 8", [&] { return OAM_mb_getuserinfo(8, "a", &one, 0, 1); }},
        {"get all null count", [&] { return OAM_mb_getalluserinfo(0, nullptr, &one, 0, 1); }},
        {"get all null records", [&] { return OAM_mb_getalluserinfo(0, &num, nullptr, 0, 1); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
    }
    for (uint16_t mt : {mcsim::kMtAddUser, mcsim::kMtDelUser, mcsim::kMtChangeUserPwd, mcsim::kMtGetUser})
        EXPECT_EQ(Requests(mt), 0u) << std::hex << mt;
}

TEST_F(UsersTest, McRefusalsAndShortAnswers)
{
    ASSERT_NO_FATAL_FAILURE(AddUsers(1, 1));
    struct Case {
        const char *what;
        std::function<int()> call;
        int32_t err;
    };
    USER_TEXT one{};
    // u0 exists from the line above, which makes the first row a duplicate. The MC's own codes are
    // expected in the form OApi_MapMcRet gives them, since that is what a caller finds in the last
    // error.
    const Case cases[] = {
        {"add twice", [] { return OAM_mb_adduser(1, "u0", "x", 0); }, OApi_MapMcRet(mcsim::kRetUserExists)},
        {"delete unknown", [] { return OAM_mb_deluser(1, "nobody"); }, OApi_MapMcRet(mcsim::kRetNoSuchUser)},
        {"change unknown", [] { return OAM_mb_changeuserpwd(1, "nobody", "x"); },
         OApi_MapMcRet(mcsim::kRetNoSuchUser)},
        {"read unknown", [&] { return OAM_mb_getuserinfo(1, "nobody", &one, 0, 1); },
         OApi_MapMcRet(mcsim::kRetNoSuchUser)},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), k.err);
    }

    // A reply without even its end flag ends the read as malformed.
    lib_.mc.on(mcsim::kMtGetUser, [](mcsim::Call &) {});
    EXPECT_EQ(OAM_mb_getuserinfo(1, "u0", &one, 0, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OApi_MapMcRet(OAM_ERR_MSGTYPE));
    // ... and the record is free again.
    mcsim::InstallUsersFamily(lib_.mc);
    EXPECT_EQ(OAM_mb_getuserinfo(1, "u0", &one, 0, 1), 0);
    // The password is still p0, so the refused second add with "x" changed nothing.
    EXPECT_STREQ(one.password, "p0");
}

TEST_F(UsersTest, PasswordsNeverReachTheLog)
{
    // Every line of every module.
    LOG_FILTER all{};
    for (unsigned i = 0; i < 16; ++i)
        all.sw[i] = i == LOG_FLT_ERR_ONLY ? 0 : 1;
    OAM_sr_SetLogFilter(&all);
    // The destructor puts the default switches back on every way out of the test, including an
    // assertion that returns early, and it runs before TearDown.
    struct Restore {
        ~Restore()
        {
            LOG_FILTER defaults{};
            defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
            OAM_sr_SetLogFilter(&defaults);
        }
    } restore;
    ASSERT_EQ(OAM_mb_adduser(1, "carol", "Zq9xK2w", 1), 0);
    ASSERT_EQ(OAM_mb_changeuserpwd(1, "carol", "Rt5mN8v"), 0);
    USER_TEXT one{};
    ASSERT_EQ(OAM_mb_getuserinfo(1, "carol", &one, 0, 1), 0);
    ASSERT_STREQ(one.password, "Rt5mN8v");
    // Eight characters is one too many, but the line with the parameters is written for a refused
    // call too, so this password has to be masked as well.
    EXPECT_EQ(OAM_mb_adduser(1, "dave", "Lp3Wq7eX", 1), -1);  // refused: too long, still masked
    const std::string log = LogNow();
    // The mask is eight asterisks although the password has seven characters, so it does not give
    // the length away.
    EXPECT_NE(log.find("mb_adduser >>> params: n=1, usernamep=carol, passwordp=********, priority=1 \r\n"),
              std::string::npos);
    EXPECT_NE(log.find("mb_changeuserpwd >>> params: n=1, usernamep=carol, passwordp=******** \r\n"),
              std::string::npos);
    EXPECT_NE(log.find("mb_getuserinfo >>> Ok. \r\n"), std::string::npos);
    // The clear text is searched for in the whole log, so a line from a module other than the user
    // calls would be found as well.
    for (const char *secret : {"Zq9xK2w", "Rt5mN8v", "Lp3Wq7eX"})
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
}

}  // namespace

// mcsim driven over real sockets by a raw client: what it answers, how its
// scripts bend the answers, what it checks and what it records.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "control.h"
#include "families.h"
#include "raw_client.h"
#include "server.h"

namespace {

using namespace mcsim_test;
using mcsim::ConnId;
using mcsim::RecordKind;

constexpr auto kServerWait = 3s;            // only reached when something is wrong
// Answers to a request carry its type with the top bit set, so a request of this type is answered
// as 0x95FE.
constexpr uint16_t kTestMt = 0x15FE;  // a request type the tests answer themselves
// Has to stay below MSG_SN_COUNT, or each marker would itself be recorded as a violation. It must
// also differ from the SN of a keep-alive a test sends itself, since untilMarker() stops at the
// first keep-alive answer bearing it.
constexpr uint32_t kServerMarkerSn = 300000;

// GoogleTest builds a new fixture for each test, so handlers, scripts, policies and records left
// in mc by one test cannot reach the next. Clients are locals of the test body and are gone before
// mc is destroyed.
class McsimTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A handler of the test's own, so the answers do not depend on the families.
        mc.on(kTestMt, [](mcsim::Call &call) { call.reply.body.u8(0xAB); });
        mc.start();
    }

    // Ties the two ends of one connection together: the socket the test talks through, and the id
    // under which mc scripts, closes and records that same connection.
    struct Client {
        std::unique_ptr<RawClient> raw;
        ConnId id = 0;
        RawClient *operator->() { return raw.get(); }
    };

    // Connects and then waits until the server has taken the connection, because the client side
    // can be connected before the server has given it an id. Open clients through here one at a
    // time, so that socket and id belong together.
    Client open()
    {
        Client c{std::make_unique<RawClient>(mc.port()), 0};
        EXPECT_TRUE(c->connected()) << std::strerror(c->connectError());
        // Passing the last id makes the wait look past connections already handed out; otherwise a
        // second open() could get the id of the first.
        auto id = mc.waitForConnection(kServerWait, lastConn_);
        EXPECT_TRUE(id.has_value());
        c.id = id.value_or(0);
        lastConn_ = c.id;
        return c;
    }

    // Failure here is not fatal: on a timeout or a closed stream the expectation is reported and
    // whatever r.frame holds is returned, so callers go on to compare that.
    static Bytes next(Client &c)
    {
        auto r = c->read(kServerWait);
        EXPECT_EQ(r.end, RawClient::End::Frame);
        return r.frame;
    }

    // Sends a keep-alive as a marker and returns every message that came
    // before its answer: the connection answers in order, so whatever a
    // request before the marker would have brought has come by then.
    static std::vector<Bytes> untilMarker(Client &c)
    {
        EXPECT_TRUE(c->send(Msg(MT_API_KEEP_ALIVE, kServerMarkerSn)));
        std::vector<Bytes> before;
        for (;;) {
            auto r = c->read(kServerWait);
            if (r.end != RawClient::End::Frame) {
                ADD_FAILURE() << "no answer to the marker";
                return before;
            }
            // Both type and SN are compared, so answers to a test's own keep-alives are collected
            // like other messages instead of ending the wait.
            if (MtOf(r.frame) == MT_KEEP_ALIVE_RESP && SnOf(r.frame) == kServerMarkerSn)
                return before;
            before.push_back(r.frame);
        }
    }

    // Counts what is recorded at this moment and does not wait. For a settled number, first read
    // an answer or call untilMarker(), which shows that the earlier requests have been handled.
    // Without mt, messages of all types count.
    std::size_t received(ConnId conn, std::optional<uint16_t> mt = std::nullopt)
    {
        mcsim::Match m;
        m.kind = RecordKind::Received;
        m.conn = conn;
        m.mt = mt;
        return mc.recorder().count(m);
    }

    // Empty when no violation of this connection is recorded within kServerWait, so check the
    // result before reading its note.
    std::optional<mcsim::Record> waitViolation(ConnId conn)
    {
        mcsim::Match m;
        m.kind = RecordKind::Violation;
        m.conn = conn;
        return mc.recorder().waitForRecord(m, kServerWait);
    }

    mcsim::Server mc;
    ConnId lastConn_ = 0;
};

// A bare response as the test expects it: head, Ret, body.
Bytes Resp(uint16_t mt, uint32_t sn, int16_t ret, std::initializer_list<uint8_t> body = {})
{
    // Ret goes out high byte first in two's complement: -5 is 0xFFFB and becomes FF FB.
    Bytes b = Msg(mt, sn, {uint8_t(uint16_t(ret) >> 8), uint8_t(ret)});
    b.insert(b.end(), body.begin(), body.end());
    // Len counts the bytes after itself, so it is set once the body is in: 12 of head, 2 of Ret
    // and 1 of body make 15 bytes and Len 13. Only the low byte is written, which holds for
    // messages up to 257 bytes.
    b[1] = static_cast<uint8_t>(b.size() - 2);
    return b;
}

// ---------------------------------------------------------------------------
// Default answers

struct LinkCase {
    const char *name;
    // May be null; the loop then runs the case on the defaults it has just put back.
    std::function<void(mcsim::Server &)> setup;
    Bytes request;
    Bytes answer;
    bool closes;
};

TEST_F(McsimTest, AnswersLinkMessagesAndUnknownRequests)
{
    // The seven body bytes are the client kind (15), a zero, the process id in four bytes high
    // byte first (0x3039), and the keep-alive factor. With the 12-byte head that is 19 bytes, so
    // Len is 17.
    const Bytes reg = Msg(MT_API_REGISTER, 5, {15, 0, 0x00, 0x00, 0x30, 0x39, 1});
    const Bytes auth = [] {
        Bytes b = Msg(MT_USER_AUTH, 9);
        b.resize(92, 0);
        // resize() does not touch the Len that Msg() wrote, so it is set by hand: 92 bytes less
        // the two of Len itself.
        b[1] = 90;
        return b;
    }();
    // Expected answers are mostly spelled out as bytes, so a mistake shared by Msg() and the
    // server would still show. The refused results read as two's complement: -4092 is F0 04 and
    // -32000 is 83 00. A register answer has three bytes after Ret: node type, node number and the
    // new-connection flag.
    const std::vector<LinkCase> cases = {
        {"register accepted", nullptr, reg,
         {0x00, 0x0F, 0x81, 0x20, 0, 0, 0, 5, 0, 0, 0, 0, 0x00, 0x00, 1, 0, 1}, false},
        {"register refused",
         [](mcsim::Server &s) { s.setRegisterAnswer({.ret = -5, .nodeType = 2, .nodeNo = 3, .newConnection = 0}); },
         reg, {0x00, 0x0F, 0x81, 0x20, 0, 0, 0, 5, 0, 0, 0, 0, 0xFF, 0xFB, 2, 3, 0}, false},
        {"keep-alive", nullptr, Msg(MT_API_KEEP_ALIVE, 77), Resp(0x8101, 77, 0), false},
        {"user auth without handler",
         [](mcsim::Server &s) {
             s.off(MT_USER_AUTH);
             s.setDefaultRet(-4092);
         },
         auth, {0x00, 0x0C, 0x81, 0x22, 0, 0, 0, 9, 0, 0, 0, 0, 0xF0, 0x04}, false},
        {"request without handler",
         [](mcsim::Server &s) {
             s.off(0x14FF);
             s.setDefaultRet(-32000);
         },
         Msg(0x14FF, 0x00010203, {1, 2, 3}), {0x00, 0x0C, 0x94, 0xFF, 0, 1, 2, 3, 0, 0, 0, 0, 0x83, 0x00}, false},
        {"unregister, then close", nullptr, Msg(MT_API_UNREG, 78), Resp(0x8121, 78, 0), true},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        // Undoes what an earlier case set. Handlers removed with off() are not put back, so a case
        // added later must not count on the built-in answer for those types.
        mc.setRegisterAnswer({});
        mc.setDefaultRet(0);
        if (tc.setup)
            tc.setup(mc);
        // A connection of its own for each case, since the unregister case ends with the server
        // closing it.
        Client c = open();
        ASSERT_TRUE(c->send(tc.request));
        EXPECT_EQ(mcsim::HexText(next(c)), mcsim::HexText(tc.answer));
        if (tc.closes)
            EXPECT_EQ(c->waitEnd(kServerWait), RawClient::End::Closed);
        else
            EXPECT_TRUE(untilMarker(c).empty());
    }
    // Covers all the cases together: a request that merely lacks a handler gets the default result
    // and is not recorded as a violation.
    EXPECT_TRUE(mc.recorder().violations().empty()) << ::testing::PrintToString(mc.recorder().violations());
}

struct NodeCase {
    const char *name;
    bool populated;
    // The byte sent as the request body: a node number, or 255 for all of them.
    uint8_t which;
    std::vector<uint8_t> expectNodes;
};

// Lays out one 39-byte node entry: number at 0, state at 1, address text in 2 to 33 padded with
// zeros, type at 34 and four extra bytes from 35. The text must fit in 32 characters, or it would
// run into the type byte.
Bytes NodeRecord(uint8_t n, uint8_t st, const char *ip, uint8_t nt, std::array<uint8_t, 4> ext)
{
    Bytes r(39, 0);
    r[0] = n;
    r[1] = st;
    std::memcpy(&r[2], ip, std::strlen(ip));
    r[34] = nt;
    std::copy(ext.begin(), ext.end(), r.begin() + 35);
    return r;
}

TEST_F(McsimTest, NodeListComesFromTheNetwork)
{
    const std::map<uint8_t, Bytes> records = {
        {1, NodeRecord(1, 2, "10.0.0.1", 1, {1, 2, 3, 4})},
        {5, NodeRecord(5, 0, "10.0.0.55", 3, {0, 0, 0, 9})},
    };
    const std::vector<NodeCase> cases = {
        {"all nodes", true, 255, {1, 5}},
        {"one node", true, 5, {5}},
        {"absent node", true, 7, {}},
        {"empty network", false, 255, {}},
    };
    Client c = open();
    uint32_t sn = 100;
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        // The network outlives the iteration, so without this the empty case would still see the
        // nodes of the case before.
        mc.network().clear();
        if (tc.populated) {
            ASSERT_TRUE(mc.network().putNode({.number = 1, .state = 2, .ip = "10.0.0.1", .type = 1, .ext = {1, 2, 3, 4}}));
            ASSERT_TRUE(mc.network().putNode({.number = 5, .state = 0, .ip = "10.0.0.55", .type = 3, .ext = {0, 0, 0, 9}}));
        }
        ASSERT_TRUE(c->send(Msg(mcsim::kMtGetNode, ++sn, {tc.which})));
        // One count byte follows Ret, then the entries. An absent node is no error: the result
        // stays 0 and the count is 0.
        Bytes want = Resp(0x9473, sn, 0, {static_cast<uint8_t>(tc.expectNodes.size())});
        for (uint8_t n : tc.expectNodes)
            want.insert(want.end(), records.at(n).begin(), records.at(n).end());
        // Resp() set Len before the entries were appended, so both bytes are written anew. Two
        // nodes give 15 + 2 * 39 = 93 bytes and Len 91.
        const uint16_t len = static_cast<uint16_t>(want.size() - 2);
        want[0] = static_cast<uint8_t>(len >> 8);
        want[1] = static_cast<uint8_t>(len);
        EXPECT_EQ(mcsim::HexText(next(c)), mcsim::HexText(want));
    }
}

// ---------------------------------------------------------------------------
// Checks on what comes in

struct ViolationCase {
    const char *name;
    Bytes bytes;
    // Only a part of the recorded note; the search below accepts it anywhere in the text.
    const char *fault;
    bool drops;
};

TEST_F(McsimTest, FlagsMessagesThatBreakTheRules)
{
    // The fourth argument of Msg() sets the reserved word and the fifth replaces the true Len. A
    // wrong but possible message leaves the stream in step, so the connection stays. A Len outside
    // the limits, such as 9 when the rest of the head alone takes 10, leaves no way to find the
    // next message, so the connection is dropped.
    const std::vector<ViolationCase> cases = {
        {"unknown type", Msg(0x2000, 1), "unknown message type", false},
        {"SN out of range", Msg(MT_API_KEEP_ALIVE, MSG_SN_COUNT), "SN out of range", false},
        {"keep-alive with a body", Msg(MT_API_KEEP_ALIVE, 1, {0, 0}), "Len should be 10", false},
        {"short register", Msg(MT_API_REGISTER, 1, {15, 0, 0, 0, 0, 1}), "Len should be 17", false},
        {"reserved word set", Msg(MT_API_KEEP_ALIVE, 1, {}, 7), "Rvr is not 0", false},
        {"general response to nothing", Msg(0x9446, 16, {0, 0}), "general response to no indication", false},
        {"long general response", Msg(0x9446, 16, {0, 0, 0}), "general response Len is not 12", false},
        {"Len 0", Msg(MT_API_KEEP_ALIVE, 1, {}, 0, 0), "bad Len 0", true},
        {"Len 9", Msg(MT_API_KEEP_ALIVE, 1, {}, 0, 9), "bad Len 9", true},
        {"Len 5999", Msg(MT_API_KEEP_ALIVE, 1, {}, 0, 5999), "bad Len 5999", true},
        {"Len 65535", Msg(MT_API_KEEP_ALIVE, 1, {}, 0, 65535), "bad Len 65535", true},
    };
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        Client c = open();
        ASSERT_TRUE(c->send(tc.bytes));
        mcsim::Match m;
        m.kind = RecordKind::Violation;
        m.conn = c.id;
        // Looks through all records for the expected text rather than taking the first violation,
        // so another violation on the same connection would not hide it.
        ASSERT_TRUE(mc.recorder().waitFor(
            [&](const mcsim::Recorder::State &st) {
                return std::any_of(st.records.begin(), st.records.end(), [&](const mcsim::Record &r) {
                    return m(r) && r.note.find(tc.fault) != std::string::npos;
                });
            },
            kServerWait))
            << ::testing::PrintToString(mc.recorder().violations());
        if (tc.drops) {
            EXPECT_EQ(c->waitEnd(kServerWait), RawClient::End::Closed);
        } else {
            untilMarker(c);  // the connection goes on
        }
    }
}

TEST_F(McsimTest, WellFormedTrafficBreaksNoRule)
{
    Client c = open();
    // One write holds four messages, so the server must also cut them apart. SN 307199 counts as
    // in range here, near the top of what is allowed.
    ASSERT_TRUE(c->send(Concat({Msg(MT_API_REGISTER, 1, {15, 0, 0, 0, 0, 1, 1}), Msg(MT_API_KEEP_ALIVE, 2),
                                Msg(0x1407, 307199, {0, 1, 1}), Msg(0x1550, 3, {0})})));
    const auto sn = mc.injectIndication(c.id, 0x1446, Bytes{1});
    ASSERT_TRUE(sn);
    EXPECT_EQ(untilMarker(c).size(), 5u);  // four answers and the indication
    // A general response takes the indication's type with the top bit set and repeats its SN; that
    // pair is what matches it to the indication sent before.
    ASSERT_TRUE(c->send(Msg(0x9446, *sn, {0, 0})));
    EXPECT_EQ(mc.waitGeneralResp(c.id, 0x1446, *sn, kServerWait), int16_t{0});
    ASSERT_TRUE(c->send(Msg(MT_API_UNREG, 4)));
    EXPECT_EQ(c->waitEnd(kServerWait), RawClient::End::Closed);
    EXPECT_TRUE(mc.recorder().violations().empty()) << ::testing::PrintToString(mc.recorder().violations());
}

// ---------------------------------------------------------------------------
// Scripts that bend the answers

struct ServerScriptCase {
    const char *name;
    std::optional<mcsim::Script> script;  // mt filled in by the test
    std::vector<Bytes> expect;
};

TEST_F(McsimTest, ScriptsBendTheAnswer)
{
    // Being a const with a constant value, it can stand in the byte list of the truncated case
    // without a narrowing error.
    const uint32_t sn = 21;
    const Bytes plain = Resp(0x95FE, sn, 0, {0xAB});
    // Truncating to 13 bytes leaves the head and the first byte of Ret, and Len is adjusted to 11,
    // so the client still cuts a whole frame and stays in step. That is why the marker can be
    // found after this case too.
    const std::vector<ServerScriptCase> cases = {
        {"untouched", std::nullopt, {plain}},
        {"result and body", mcsim::Script{.ret = -301, .body = Bytes{1, 2, 3}}, {Resp(0x95FE, sn, -301, {1, 2, 3})}},
        {"silent", mcsim::Script{.silent = true}, {}},
        {"wrong type", mcsim::Script{.replyMt = 0x9408}, {Resp(0x9408, sn, 0, {0xAB})}},
        {"unknown SN", mcsim::Script{.replySn = 400000}, {Resp(0x95FE, 400000, 0, {0xAB})}},
        {"twice", mcsim::Script{.copies = 2}, {plain, plain}},
        {"truncated", mcsim::Script{.truncateTo = 13}, {{0x00, 0x0B, 0x95, 0xFE, 0, 0, 0, sn, 0, 0, 0, 0, 0x00}}},
    };
    Client c = open();
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        // Scripts without a count keep acting, so one left over from the case before would bend
        // this answer as well.
        mc.clearScripts();
        if (tc.script) {
            mcsim::Script s = *tc.script;
            s.mt = kTestMt;
            mc.script(s);
        }
        ASSERT_TRUE(c->send(Msg(kTestMt, sn, {0})));
        const auto got = untilMarker(c);
        // Fatal on purpose of the loop below, which indexes both lists by the same i.
        ASSERT_EQ(got.size(), tc.expect.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(mcsim::HexText(got[i]), mcsim::HexText(tc.expect[i]));
    }
}

TEST_F(McsimTest, ScriptSkipsThenActsAFixedNumberOfTimes)
{
    Client c = open();
    // The first two requests pass untouched, the third is swallowed, and the script is then used
    // up, so the fourth is answered normally.
    mc.script({.mt = kTestMt, .skip = 2, .times = 1, .silent = true});
    ASSERT_TRUE(c->send(Concat({Msg(kTestMt, 1), Msg(kTestMt, 2), Msg(kTestMt, 3), Msg(kTestMt, 4)})));
    std::vector<uint32_t> answered;
    for (const Bytes &m : untilMarker(c))
        answered.push_back(SnOf(m));
    EXPECT_EQ(answered, (std::vector<uint32_t>{1, 2, 4}));
}

TEST_F(McsimTest, ScriptForOneConnectionWinsOverNewerScriptForAll)
{
    Client a = open();
    Client b = open();
    // Three scripts match a's request and two match b's. For a the one naming its connection wins
    // although it is not the newest; for b the newest general one wins, so the result is 2 and not
    // 1.
    mc.script({.mt = kTestMt, .ret = 1});
    mc.script({.mt = kTestMt, .conn = a.id, .ret = 9});
    mc.script({.mt = kTestMt, .ret = 2});
    for (auto [client, ret] : {std::pair{&a, int16_t{9}}, std::pair{&b, int16_t{2}}}) {
        ASSERT_TRUE((*client)->send(Msg(kTestMt, 7)));
        EXPECT_EQ(RetOf(next(*client)), ret);
    }
}

TEST_F(McsimTest, DelayedAnswerIsOvertakenAndComesLate)
{
    Client c = open();
    constexpr auto delay = 150ms;
    mc.script({.mt = kTestMt, .delay = delay});
    // Taken before the send, so the measured time includes the whole delay and the lower bound
    // below cannot fail through slow scheduling.
    const auto sent = std::chrono::steady_clock::now();
    ASSERT_TRUE(c->send(Msg(kTestMt, 31)));
    EXPECT_TRUE(untilMarker(c).empty());  // the marker's answer overtakes it
    const Bytes late = next(c);
    EXPECT_GE(std::chrono::steady_clock::now() - sent, delay);
    EXPECT_EQ(SnOf(late), 31u);
}

TEST_F(McsimTest, HeldAnswersGoWhenReleasedInTheirOrder)
{
    Client c = open();
    // Far longer than the test runs, so the answers can only come through releaseDelayed().
    mc.script({.mt = kTestMt, .delay = std::chrono::hours(1)});
    ASSERT_TRUE(c->send(Msg(kTestMt, 41)));
    ASSERT_TRUE(c->send(Msg(kTestMt, 42)));
    // Besides showing that nothing was answered, the marker proves both requests have been
    // handled; released earlier, the count could be less than 2.
    EXPECT_TRUE(untilMarker(c).empty());
    EXPECT_EQ(mc.releaseDelayed(), 2u);
    EXPECT_EQ(SnOf(next(c)), 41u);
    EXPECT_EQ(SnOf(next(c)), 42u);
    EXPECT_EQ(mc.releaseDelayed(), 0u);
}

// ---------------------------------------------------------------------------
// Connection knobs

TEST_F(McsimTest, ClosesNowOrWithReset)
{
    struct CloseCase {
        const char *name;
        // Pointer to the member function that ends the connection, so both ways of closing run
        // through the same checks.
        bool (mcsim::Server::*close)(ConnId);
        RawClient::End end;
        const char *note;
    };
    for (const CloseCase &tc : {CloseCase{"close", &mcsim::Server::closeNow, RawClient::End::Closed, "closed by mcsim"},
                                CloseCase{"reset", &mcsim::Server::reset, RawClient::End::Reset, "(reset)"}}) {
        SCOPED_TRACE(tc.name);
        Client c = open();
        ASSERT_TRUE((mc.*tc.close)(c.id));
        EXPECT_EQ(c->waitEnd(kServerWait), tc.end);
        mcsim::Match m;
        m.kind = RecordKind::Disconnect;
        m.conn = c.id;
        // The client may see the end before the server has written its record, hence a wait and
        // not a plain lookup.
        auto r = mc.recorder().waitForRecord(m, kServerWait);
        ASSERT_TRUE(r);
        EXPECT_NE(r->note.find(tc.note), std::string::npos) << r->note;
        EXPECT_FALSE(mc.closeNow(c.id));  // gone
    }
}

TEST_F(McsimTest, ClosesAfterSoManyMessages)
{
    Client c = open();
    // The limit counts messages received: the third arrives in the same write but is neither
    // answered nor recorded.
    ASSERT_TRUE(mc.closeAfter(c.id, 2));
    ASSERT_TRUE(c->send(Concat({Msg(MT_API_KEEP_ALIVE, 1), Msg(MT_API_KEEP_ALIVE, 2), Msg(MT_API_KEEP_ALIVE, 3)})));
    EXPECT_EQ(SnOf(next(c)), 1u);
    EXPECT_EQ(SnOf(next(c)), 2u);
    EXPECT_EQ(c->waitEnd(kServerWait), RawClient::End::Closed);
    EXPECT_EQ(received(c.id), 2u);

    // The same as a policy for new connections.
    mc.setNewConnectionPolicy({.closeAfter = 1});
    Client d = open();
    ASSERT_TRUE(d->send(Msg(MT_API_KEEP_ALIVE, 9)));
    EXPECT_EQ(SnOf(next(d)), 9u);
    EXPECT_EQ(d->waitEnd(kServerWait), RawClient::End::Closed);
}

TEST_F(McsimTest, PausedReadingLetsTheBuffersFillThenResumes)
{
    Client c = open();
    // Without answers to the flood, the server has nothing to send back while the client is only
    // writing, and untilMarker() can expect an empty list.
    mc.script({.mt = kTestMt, .silent = true});
    // Must come before the flood; otherwise the server would drain the socket and messages would
    // be recorded.
    ASSERT_TRUE(mc.pauseReading(c.id, true));
    const Bytes req = Msg(kTestMt, 1, Bytes(4000, 0x5A));  // big, so the buffers fill in few messages
    const std::size_t whole = c->flood(req);
    ASSERT_GT(whole, 0u);
    EXPECT_EQ(received(c.id), 0u);
    // A message cut off when the buffers filled is completed later and then counts too: 30 whole
    // ones and a part make 31.
    const std::size_t all = whole + (c->partialBytes() != 0 ? 1 : 0);
    // Reading has to resume before finishFlood(), which needs room in the full buffers to send the
    // rest.
    ASSERT_TRUE(mc.pauseReading(c.id, false));
    ASSERT_TRUE(c->finishFlood(req));
    EXPECT_TRUE(untilMarker(c).empty());  // everything before the marker has been read by then
    EXPECT_EQ(received(c.id, kTestMt), all);
}

TEST_F(McsimTest, AcceptsButNeverReads)
{
    // The policy applies to connections made after it is set, so it precedes open().
    mc.setNewConnectionPolicy({.neverRead = true});
    Client c = open();
    EXPECT_GT(c->flood(Msg(kTestMt, 1, Bytes(4000, 0x5A))), 0u);
    EXPECT_EQ(received(c.id), 0u);
    ASSERT_TRUE(mc.closeNow(c.id));
    const auto end = c->waitEnd(kServerWait);
    // Closing a TCP socket that still holds unread data can send a reset instead of an orderly
    // end, so either is accepted.
    EXPECT_TRUE(end == RawClient::End::Closed || end == RawClient::End::Reset);
}

TEST_F(McsimTest, RefusesConnectionsAndTakesThemAgainOnTheSamePort)
{
    // Kept to show that listening again returns to this port and does not pick a new one.
    const uint16_t port = mc.port();
    ASSERT_TRUE(mc.refuseConnections(true));
    RawClient refused(port);
    EXPECT_FALSE(refused.connected());
    EXPECT_EQ(refused.connectError(), ECONNREFUSED);
    ASSERT_TRUE(mc.refuseConnections(false));
    EXPECT_EQ(mc.port(), port);
    Client c = open();
    EXPECT_TRUE(untilMarker(c).empty());
}

// ---------------------------------------------------------------------------
// Raw bytes and indications

TEST_F(McsimTest, RawBytesGoOutInTheChunksAsked)
{
    Client c = open();
    const Bytes one = Msg(0x1446, 16, {1, 2, 3});
    const Bytes two = Msg(0x1456, 17, {4});
    // Position in the record list from which the search below starts, leaving out what was
    // recorded before the raw sends.
    const std::size_t mark = mc.recorder().size();

    ASSERT_TRUE(mc.sendRaw(c.id, one, {.size = 1}));
    EXPECT_EQ(next(c), one);
    ASSERT_TRUE(mc.sendRaw(c.id, Concat({one, two})));
    EXPECT_EQ(next(c), one);
    EXPECT_EQ(next(c), two);

    mcsim::Match sent;
    sent.kind = RecordKind::Sent;
    sent.conn = c.id;
    sent.from = mark;
    const auto writes = mc.recorder().find(sent);
    // One record per write: 15 single bytes for the first message, then one for the pair sent
    // without a chunk size.
    ASSERT_EQ(writes.size(), one.size() + 1);
    for (std::size_t i = 0; i < one.size(); ++i)
        EXPECT_EQ(writes[i].bytes, Bytes{one[i]});
    EXPECT_EQ(writes.back().bytes, Concat({one, two}));
}

TEST_F(McsimTest, RawFramesWithABadLenBreakTheClientsStream)
{
    // A new connection for each value, because the client cannot find the next message once a Len
    // is bad.
    for (uint16_t len : {0, 9, 5999, 65535}) {
        SCOPED_TRACE(len);
        Client c = open();
        ASSERT_TRUE(mc.sendRaw(c.id, Msg(0x1446, 1, {1, 2}, 0, len)));
        EXPECT_EQ(c->read(kServerWait).end, RawClient::End::BadLen);
        EXPECT_EQ(c->cutter().BadLen(), len);
    }
}

TEST_F(McsimTest, RawFrameMayPromiseMoreThanFollows)
{
    Client c = open();
    const Bytes partial = Msg(0x1446, 1, {1, 2, 3, 4, 5}, 0, 20);  // 17 of 22 bytes
    ASSERT_TRUE(mc.sendRaw(c.id, partial));
    // Read as plain bytes, since read() would wait for a whole frame that never comes.
    auto got = c->readBytes(partial.size(), kServerWait);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, partial);
    FrameCutter cutter;
    EXPECT_EQ(cutter.Feed(*got), partial.size());
    EXPECT_FALSE(cutter.Ready());
    // Len 20 promises 22 bytes in all and 17 were fed, so 5 are missing.
    EXPECT_EQ(cutter.Wanted(), 5u);
    EXPECT_EQ(mc.connections(), std::vector<ConnId>{c.id});  // stalled, not closed
}

TEST_F(McsimTest, InjectedIndicationArrivesExactAndItsVerdictIsRecorded)
{
    Client c = open();
    // The last argument fixes the SN, so the bytes can be compared exactly; 12 + 3 bytes give Len
    // 0D.
    const auto sn = mc.injectIndication(c.id, 0x1446, Bytes{0x01, 0x02, 0x03}, 16);
    ASSERT_EQ(sn, 16u);
    EXPECT_EQ(mcsim::HexText(next(c)), "00 0D 14 46 00 00 00 10 00 00 00 00 01 02 03");
    // The client's verdict is the Ret of its general response: FF FF is -1.
    ASSERT_TRUE(c->send(Bytes{0x00, 0x0C, 0x94, 0x46, 0, 0, 0, 0x10, 0, 0, 0, 0, 0xFF, 0xFF}));
    EXPECT_EQ(mc.waitGeneralResp(c.id, 0x1446, 16, kServerWait), int16_t{-1});

    // Fresh numbers when none is given.
    const auto a = mc.injectIndication(c.id, 0x1456, Bytes{});
    const auto b = mc.injectIndication(c.id, 0x1456, Bytes{});
    ASSERT_TRUE(a && b);
    EXPECT_NE(*a, *b);
    EXPECT_EQ(SnOf(next(c)), *a);
    EXPECT_EQ(SnOf(next(c)), *b);
    EXPECT_TRUE(mc.recorder().violations().empty()) << ::testing::PrintToString(mc.recorder().violations());
}

// Indications written on the injecting thread must never cut into answers
// or each other: two threads inject while the connection's thread answers.
TEST_F(McsimTest, IndicationsFromSeveralThreadsArriveWholeAndInOrderBesideAnswers)
{
    Client c = open();
    constexpr uint32_t kEach = 400;
    constexpr uint32_t kRequests = 200;
    // The base marks the thread in two places: the upper half of the SN and, shifted down, all 40
    // filler bytes (1 or 2). A frame mixed from two writers would therefore show. kEach must stay
    // below 0x10000, or the SNs would run into the other base.
    auto inject = [&](uint32_t base) {
        // A failed ASSERT returns from this lambda only; the test body goes on and the joins still
        // happen.
        for (uint32_t i = 0; i < kEach; ++i)
            ASSERT_TRUE(mc.injectIndication(c.id, 0x1446, Bytes(40, uint8_t(base >> 16)), base + i));
    };
    std::thread first(inject, 0x10000);
    std::thread second(inject, 0x20000);
    for (uint32_t i = 0; i < kRequests; ++i)
        ASSERT_TRUE(c->send(Msg(kTestMt, 1 + i, {0, 1, 1})));
    // Both joins come before the marker is sent, so the indications are already written when its
    // answer goes out. Nothing is read until then: 800 indications of 52 bytes and 200 answers of
    // 15, some 44,600 bytes, wait in buffers, which matters when raising the counts.
    first.join();
    second.join();

    std::map<uint32_t, uint32_t> nextOf = {{0x10000, 0x10000}, {0x20000, 0x20000}};
    uint32_t answers = 0;
    for (const Bytes &m : untilMarker(c)) {
        if (MtOf(m) == (kTestMt | 0x8000)) {
            // Requests were numbered from 1, so the running count is also the SN expected next.
            EXPECT_EQ(SnOf(m), ++answers);
            continue;
        }
        ASSERT_EQ(MtOf(m), 0x1446);
        ASSERT_EQ(m.size(), 12u + 40u);
        // The upper half names the injecting thread: 0x20005 belongs to 0x20000. Order is checked
        // within each thread only, as the two may interleave freely.
        const uint32_t base = SnOf(m) & 0xFFFF0000u;
        ASSERT_TRUE(nextOf.count(base)) << SnOf(m);
        EXPECT_EQ(SnOf(m), nextOf[base]++);
        EXPECT_TRUE(std::all_of(m.begin() + 12, m.end(), [&](uint8_t b) { return b == uint8_t(base >> 16); }));
    }
    EXPECT_EQ(answers, kRequests);
    EXPECT_EQ(nextOf[0x10000], 0x10000 + kEach);
    EXPECT_EQ(nextOf[0x20000], 0x20000 + kEach);
}

TEST_F(McsimTest, ConnectionsKeepTheirOwnIndications)
{
    Client a = open();
    Client b = open();
    const auto sn = mc.injectIndication(a.id, 0x1446, Bytes{});
    ASSERT_TRUE(sn);
    EXPECT_EQ(SnOf(next(a)), *sn);
    // Answered on the wrong connection: b was sent no such indication.
    ASSERT_TRUE(b->send(Msg(0x9446, *sn, {0, 0})));
    auto v = waitViolation(b.id);
    ASSERT_TRUE(v);
    EXPECT_NE(v->note.find("no indication"), std::string::npos);
    // On its own connection it is expected, once.
    ASSERT_TRUE(a->send(Msg(0x9446, *sn, {0, 0})));
    EXPECT_EQ(mc.waitGeneralResp(a.id, 0x1446, *sn, kServerWait), int16_t{0});
    // Waits until a's connection has handled everything sent so far, so that the zero count below
    // is final.
    untilMarker(a);
    mcsim::Match onA;
    onA.kind = RecordKind::Violation;
    onA.conn = a.id;
    EXPECT_EQ(mc.recorder().count(onA), 0u);
}

// ---------------------------------------------------------------------------
// Recording

TEST_F(McsimTest, RecordsEveryMessageWithItsConnectionAndTime)
{
    const Bytes reg = Msg(MT_API_REGISTER, 11, {15, 0, 0x12, 0x34, 0x56, 0x78, 3});
    {
        Client c = open();
        ASSERT_TRUE(c->send(reg));
        next(c);
        ASSERT_TRUE(c->send(Concat({Msg(MT_API_KEEP_ALIVE, 12), Msg(MT_API_KEEP_ALIVE, 13)})));
        next(c);
        next(c);
        ASSERT_TRUE(c->send(Msg(MT_API_UNREG, 14)));
        next(c);
        EXPECT_EQ(c->waitEnd(kServerWait), RawClient::End::Closed);
    }
    Client other = open();
    // Waits for the server's own record of the close, which may come after the client has seen it,
    // before the counters are read.
    ASSERT_TRUE(mc.recorder().waitFor([](const auto &st) { return st.counters.disconnects >= 1; }, kServerWait));

    const mcsim::Counters n = mc.recorder().counters();
    EXPECT_EQ(n.connections, 2u);
    EXPECT_EQ(n.registers, 1u);
    EXPECT_EQ(n.keepAlives, 2u);
    EXPECT_EQ(n.unregs, 1u);
    // Register, two keep-alives and unregister, each with one answer; the second connection sends
    // nothing.
    EXPECT_EQ(n.received, 4u);
    EXPECT_EQ(n.sent, 4u);

    const auto records = mc.recorder().records();
    for (std::size_t i = 1; i < records.size(); ++i) {
        // An index is the record's position in the list, counted from 0 since the server was
        // built.
        EXPECT_EQ(records[i].index, i);
        EXPECT_GE(records[i].at, records[i - 1].at);
    }
    mcsim::Match regIn;
    regIn.kind = RecordKind::Received;
    regIn.mt = MT_API_REGISTER;
    const auto in = mc.recorder().find(regIn);
    ASSERT_EQ(in.size(), 1u);
    // Connection ids start at 1, which leaves 0 free for the "none" used by open() and lastConn_.
    EXPECT_EQ(in[0].conn, 1u);
    EXPECT_EQ(in[0].sn, 11u);
    EXPECT_EQ(in[0].len, 17u);
    EXPECT_EQ(in[0].bytes, reg);
    const auto decoded = mcsim::DecodeRegister(in[0].bytes);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->clientKind, 15);
    EXPECT_EQ(decoded->processId, 0x12345678u);
    EXPECT_EQ(decoded->keepAliveFactor, 3);
    // A register too short for its fields is not decoded and gives an empty result.
    EXPECT_FALSE(mcsim::DecodeRegister(Msg(MT_API_REGISTER, 1, {15, 0})));

    mcsim::Match connect;
    connect.kind = RecordKind::Connect;
    connect.conn = other.id;
    const auto c2 = mc.recorder().find(connect);
    ASSERT_EQ(c2.size(), 1u);
    // rfind() with position 0 tests for a prefix only; the port that follows differs from run to
    // run.
    EXPECT_EQ(c2[0].note.rfind("127.0.0.1:", 0), 0u) << c2[0].note;
}

TEST_F(McsimTest, WaitForGivesUpAtItsDeadline)
{
    // No client has connected in this test, so the conditions cannot come true and the waits must
    // return by their time limit.
    EXPECT_FALSE(mc.recorder().waitFor([](const auto &st) { return st.counters.registers > 0; }, 20ms));
    mcsim::Match m;
    m.kind = RecordKind::Received;
    EXPECT_FALSE(mc.recorder().waitForRecord(m, 20ms));
    EXPECT_FALSE(mc.waitForConnection(20ms));
}

TEST_F(McsimTest, StopsWithConnectionsOpenAndStartsAgain)
{
    Client a = open();
    Client b = open();
    mc.setNewConnectionPolicy({.neverRead = true});
    // Opened under the new policy, so stop() also has to end a connection whose input is never
    // read.
    Client c = open();
    mc.stop();
    EXPECT_FALSE(mc.running());
    for (Client *cl : {&a, &b, &c}) {
        const auto end = (*cl)->waitEnd(kServerWait);
        EXPECT_TRUE(end == RawClient::End::Closed || end == RawClient::End::Reset);
    }
    // Put back before d is opened; under neverRead its marker would get no answer.
    mc.setNewConnectionPolicy({});
    mc.start();
    Client d = open();
    EXPECT_TRUE(untilMarker(d).empty());
}

// ---------------------------------------------------------------------------
// Board information

// The serial a board reports tells the console which statistics view a DSP
// board has: "DSP..." for a DSP board, "CAP..." while it answers as a
// capture board; a serial set for the board wins.
TEST_F(McsimTest, DspBoardSerialFollowsItsCaptureMark)
{
    mc.network().loadDemo();
    mcsim::Control control(mc);
    Client c = open();
    ASSERT_TRUE(c->send(Msg(MT_API_REGISTER, 1, {15, 0, 0, 0, 0, 1, 1})));
    // Takes the register answer off the stream, so each board request below finds exactly one
    // message.
    untilMarker(c);
    // The cases share one network and run in order: switching capture off relies on the case that
    // switched it on, and the serial set last would win over the derived one in any case placed
    // after it.
    const struct {
        const char *name;
        std::function<void()> setup;
        std::array<uint8_t, 3> board;  // node, board, type
        std::string serial;
    } cases[] = {
        {"DSP board", {}, {1, 0, 1}, "DSP1-0-0001"},
        {"capture switched on", [&] { EXPECT_EQ(control.execute("board capture 1 C0 on").rfind("ok", 0), 0u); },
         {1, 0, 1}, "CAP1-0-0001"},
        {"and off again", [&] { EXPECT_EQ(control.execute("board capture 1 C0 off").rfind("ok", 0), 0u); },
         {1, 0, 1}, "DSP1-0-0001"},
        {"other board types", {}, {1, 1, 2}, "TV1-2-1-0001"},
        {"serial of its own",
         [&] {
             mc.network().updateNode(1, [](mcsim::Node &n) { mcsim::BoardSettingsOf(n.boardCtl, 1, 1, 0).serial = "dsp-7"; });
         },
         {1, 0, 1}, "dsp-7"},
    };
    uint32_t sn = 100;
    for (const auto &tc : cases) {
        SCOPED_TRACE(tc.name);
        // An empty function object means no change before the request; calling it would throw.
        if (tc.setup)
            tc.setup();
        ASSERT_TRUE(c->send(Msg(0x1407, ++sn, {tc.board[0], tc.board[1], tc.board[2]})));
        const std::vector<Bytes> got = untilMarker(c);
        ASSERT_EQ(got.size(), 1u);
        ASSERT_EQ(RetOf(got[0]), 0);
        // The serial is a 32-byte field behind 12 bytes of head, 2 of Ret and 36 of other data, so
        // at least 82 bytes must be there before the pointer below is used.
        ASSERT_GE(got[0].size(), 14u + 36u + 32u);
        const char *serial = reinterpret_cast<const char *>(got[0].data() + 14 + 36);
        // The length is bounded because a serial that fills all 32 bytes would have no terminating
        // zero.
        EXPECT_EQ(std::string(serial, strnlen(serial, 32)), tc.serial);
    }
}

}  // namespace

// The dispatcher and the request path against mcsim over a real link.
#include "wait_rig.h"

#include "runtime/tls.h"

#include "families.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace {

using namespace std::chrono_literals;
using rig::Rig;
using rig::RigTest;

constexpr uint32_t kDispatchCanary = 0xC0FFEE00;

TEST_F(RigTest, RoundTripReturnsTheMcResult)
{
    rig.Start();
    struct Case {
        int16_t ret;
    };
    for (const Case c : {Case{0}, Case{-301}, Case{5}, Case{-32768}}) {
        SCOPED_TRACE(c.ret);
        rig.mc.script({.mt = rig::kMtBare, .times = 1, .ret = c.ret});
        WAIT_SLOT ctx;
        ASSERT_EQ(Rig::SendBare(rig::kMtBare, &ctx), 0);
        EXPECT_EQ(ctx.Ret, c.ret);
        // The request went out under the number the slot carries.
        EXPECT_EQ(rig.mc.recorder().count(rig::Received(rig::kMtBare, ctx.ctx.SN)),
                  1u);
    }
    // Through a handler: the answer's body reaches the caller's variable.
    uint32_t out = kDispatchCanary;
    WAIT_SLOT ctx;
    ASSERT_EQ(Rig::SendEcho(0x12345678, 0, &out, &ctx), 0);
    EXPECT_EQ(out, 0x12345678u);
    EXPECT_EQ(ctx.Ret, 0);
    EXPECT_EQ(ctx.ctx.pOut, &out);
    EXPECT_EQ(rig.snq.FreeCount(), rig.snq.Count());
    EXPECT_EQ(WtRespTab().FreeSemCount(), WAIT_SEM_COUNT);
    EXPECT_TRUE(rig.mc.recorder().violations().empty());
}

TEST_F(RigTest, AsyncRequestIsReleasedByItsAnswer)
{
    rig.Start();
    WAIT_SLOT ctx;
    ASSERT_EQ(Rig::SendBare(rig::kMtBare, &ctx, SEND_ASYNC), 0);
    // The number stays taken until the answer is dispatched, then comes back.
    EXPECT_TRUE(rig::WaitUntil([&] { return rig.snq.FreeCount() == rig.snq.Count(); }, 2s));
    EXPECT_EQ(WtRespTab().FreeSemCount(), WAIT_SEM_COUNT);
}

// One semaphore only, so the second call must reuse the one the first gave up
// while the first call's answer is still on its way.
TEST_F(RigTest, LateAnswerIsDroppedAndDoesNotWakeTheNextCaller)
{
    rig.Start({.semCount = 1, .timeoutMs = 200});
    uint32_t first = kDispatchCanary;
    WAIT_SLOT ctx1;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(Rig::SendEcho(1, 500, &first, &ctx1), SEND_TIMEUP);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 200ms);
    EXPECT_EQ(first, kDispatchCanary);
    EXPECT_EQ(rig.snq.FreeCount(), rig.snq.Count());  // given back at once

    // Answered after the late one has arrived (about 300 ms from now).
    uint32_t second = kDispatchCanary;
    WAIT_SLOT ctx2;
    ASSERT_EQ(OAM_sr_settimeout(2000), 0);
    const auto t1 = std::chrono::steady_clock::now();
    ASSERT_EQ(Rig::SendEcho(2, 600, &second, &ctx2), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - t1, 550ms);
    EXPECT_EQ(second, 2u);
    EXPECT_NE(ctx1.ctx.SN, ctx2.ctx.SN);
    // The late answer went out before the second one and was dispatched before it.
    const auto late = rig.mc.recorder().find(rig::Sent(MsgRespType(rig::kMtEcho)));
    ASSERT_EQ(late.size(), 2u);
    EXPECT_EQ(first, kDispatchCanary);
    EXPECT_EQ(WtRespTab().FreeSemCount(), 1u);
    EXPECT_EQ(rig.snq.FreeCount(), rig.snq.Count());
}

TEST_F(RigTest, MismatchedAnswerIsLoggedAndTimesOut)
{
    rig.Start({.timeoutMs = 200});
    rig.mc.script({.mt = rig::kMtAskOther, .replyMt = rig::kMtOtherResp});
    rig::TakeLogLines();
    testing::internal::CaptureStdout();
    WAIT_SLOT ctx;
    EXPECT_EQ(Rig::SendBare(rig::kMtAskOther, &ctx), SEND_TIMEUP);
    const std::string out = testing::internal::GetCapturedStdout();
    const auto req = rig.mc.recorder().find(rig::Received(rig::kMtAskOther));
    ASSERT_EQ(req.size(), 1u);
    char line[128];
    std::snprintf(line, sizeof line, "ERROR >>> [SN=0x%x] MT=0x%x RespMT=0x%x, but RespMT=0x%x ", req[0].sn,
                  rig::kMtAskOther, MsgRespType(rig::kMtAskOther), rig::kMtOtherResp);
    EXPECT_NE(out.find(std::string(line) + "\n"), std::string::npos) << out;
    const auto logged = rig::TakeLogLines();
    EXPECT_TRUE(rig::HasLine(logged, std::string(line) + "\r\n")) << testing::PrintToString(logged);
    EXPECT_EQ(rig.snq.FreeCount(), rig.snq.Count());
}

// Indications: a test handler answers with the verdict in its first body byte.
int VerdictHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    r.SkipMsgHead();
    const int8_t verdict = r.I8();
    WtRespTab().SendGeneralResp(link, verdict, r.MT(), r.SN());
    return 0;
}

struct IndicationTest : RigTest {
    static constexpr uint16_t kMtAlarm = 0x15ED;  // an indication type no family handles
    static constexpr uint16_t kMtUnknown = 0x15EE;
    const MSG_HANDLER_ENTRY row{kMtAlarm, 13, &VerdictHandler};
    const MSG_HANDLER_ENTRY *previous = nullptr;

    void SetUp() override
    {
        previous = WtResp_SetHandler(kMtAlarm, &row);
        ASSERT_EQ(WtResp_GetHandler(kMtUnknown), nullptr);
    }
    void TearDown() override
    {
        RigTest::TearDown();
        WtResp_SetHandler(kMtAlarm, previous);
    }
};

TEST_F(IndicationTest, GeneralResponseBytes)
{
    rig.Start();
    const uint8_t reject[] = {0xFF};  // a byte verdict of 255 goes out as -1
    auto sn = rig.mc.injectIndication(rig.Conn(), kMtAlarm, reject, 16);
    ASSERT_TRUE(sn.has_value());
    auto resp = rig.mc.recorder().waitForRecord(
        rig::Received(MsgRespType(kMtAlarm), 16), 2s);
    ASSERT_TRUE(resp.has_value());
    const mcsim::Bytes want = {0x00, 0x0C, 0x95, 0xED, 0x00, 0x00, 0x00, 0x10, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF};
    EXPECT_EQ(resp->bytes, want) << mcsim::HexText(resp->bytes);

    const uint8_t accept[] = {0x00};
    sn = rig.mc.injectIndication(rig.Conn(), kMtAlarm, accept, 0x01020304);
    EXPECT_EQ(rig.mc.waitGeneralResp(rig.Conn(), kMtAlarm, 0x01020304, 2s), std::optional<int16_t>(0));
    EXPECT_TRUE(rig.mc.recorder().violations().empty());
}

TEST_F(IndicationTest, UnknownTypeGetsNoGeneralResponseAndShortOneIsRejected)
{
    rig.Start();
    const uint8_t body[] = {0x00, 0x01};
    ASSERT_TRUE(rig.mc.injectIndication(rig.Conn(), kMtUnknown, body, 100).has_value());
    // Too short for its handler (no verdict byte): rejected without calling it.
    ASSERT_TRUE(rig.mc.injectIndication(rig.Conn(), kMtAlarm, {}, 101).has_value());
    // Messages of one link are dispatched in order: once this one is answered
    // the two before it have been dispatched as well.
    ASSERT_TRUE(rig.mc.injectIndication(rig.Conn(), kMtAlarm, body, 102).has_value());
    EXPECT_EQ(rig.mc.waitGeneralResp(rig.Conn(), kMtAlarm, 102, 2s), std::optional<int16_t>(0));
    EXPECT_EQ(rig.mc.waitGeneralResp(rig.Conn(), kMtAlarm, 101, 0ms), std::optional<int16_t>(-1));
    EXPECT_EQ(rig.mc.recorder().count(rig::Received(MsgRespType(kMtUnknown))), 0u);
}

TEST_F(RigTest, ShortAnswerCompletesTheCallWithMalformed)
{
    rig.Start();
    rig.mc.off(rig::kMtEcho);  // scripted answers in place of the echo
    struct Case {
        const char *what;
        std::size_t cut;
        int16_t ret;
        int16_t want;
    };
    for (const Case &c : {Case{"body cut, Ret 0", 16, 0, WAIT_RET_MALFORMED},
                          Case{"body cut, Ret kept", 14, -301, -301},
                          Case{"no Ret at all", 12, 0, WAIT_RET_MALFORMED},
                          Case{"whole", 18, 0, 0}}) {
        SCOPED_TRACE(c.what);
        rig.mc.script({.mt = rig::kMtEcho, .times = 1, .ret = c.ret, .body = mcsim::Bytes{0, 0, 0, 9}, .truncateTo = c.cut});
        uint32_t out = kDispatchCanary;
        WAIT_SLOT ctx;
        ASSERT_EQ(Rig::SendEcho(9, 0, &out, &ctx), 0);
        EXPECT_EQ(ctx.Ret, c.want);
        EXPECT_EQ(out, c.want == 0 ? 9u : kDispatchCanary);  // the handler never ran on a short answer
    }
    EXPECT_EQ(rig.snq.FreeCount(), rig.snq.Count());
}

// Register and keep-alive answers act only for the number they belong to.
TEST_F(RigTest, StrayLinkAnswersChangeNothing)
{
    rig.Start();
    mcsim::Writer refuse;
    refuse.u8(2).u8(0).u8(1);  // NodeType 2 would refuse the link for good
    testing::internal::CaptureStdout();
    for (uint32_t sn : {uint32_t{12345}, uint32_t{307200}, uint32_t{0xFFFFFFFF}})
        rig.mc.send(rig.Conn(), mcsim::EncodeResponse(MT_API_REG_RESP, sn, 0, refuse.data()));
    rig.mc.send(rig.Conn(), mcsim::EncodeResponse(MT_KEEP_ALIVE_RESP, 777, 0, {}));
    WAIT_SLOT ctx;
    ASSERT_EQ(Rig::SendBare(rig::kMtBare, &ctx), 0);  // answered after the strays: they are dispatched
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("ERROR >>> [MT=0x8120] [SN=4b000]\n"), std::string::npos) << out;
    EXPECT_EQ(OMcCom_IsLinkOk(Rig::kLink), 1);
    EXPECT_EQ(rig.mc.recorder().counters().connections, 1u);
}

// Reaching the library thread rule through the dispatcher: a handler that
// sends while the link is down must not hold up the dispatcher.
TEST_F(RigTest, LibraryThreadNeverWaitsForTheLink)
{
    rig.Start();
    static std::atomic<int> result{1};
    static std::atomic<int> lastErr{0};
    static std::atomic<bool> called{false};
    struct Sender {
        static int Fn(uint8_t, const uint8_t *, uint32_t)
        {
            MSG_HEAD h;
            h.Init(rig::kMtBare, sizeof h);
            h.ConvByteOrder(MSG_HOST_TO_NET);
            // Link 2 was never set up: a caller thread would wait its time-out here.
            result = OApi_SendAndWait(2, rig::kMtBare, nullptr, &h, sizeof h, nullptr, SEND_ASYNC | SEND_RAW, 30);
            lastErr = OApi_GetLastErr();
            called = true;
            return 0;
        }
    };
    const MSG_HANDLER_ENTRY row{0x15ED, 12, &Sender::Fn};
    const MSG_HANDLER_ENTRY *prev = WtResp_SetHandler(0x15ED, &row);
    rig.mc.injectIndication(rig.Conn(), 0x15ED, {});
    const bool done = rig::WaitUntil([] { return called.load(); }, 2s);
    WtResp_SetHandler(0x15ED, prev);
    ASSERT_TRUE(done);
    EXPECT_EQ(result.load(), -1);
    EXPECT_EQ(lastErr.load(), OAM_ERR_LINKLOST);
    EXPECT_EQ(rig.snq.FreeCount(), rig.snq.Count());
}

TEST_F(RigTest, RefusedRegistrationLeavesTheLinkUnusable)
{
    rig.mc.setRegisterAnswer({.nodeType = 2});
    rig.Start({.waitUsable = false});  // returns once the answer's number is back: it was dispatched
    EXPECT_EQ(OMcCom_IsLinkOk(Rig::kLink), 0);
    WAIT_SLOT ctx;
    ASSERT_EQ(OAM_sr_settimeout(0), 0);
    EXPECT_EQ(Rig::SendBare(rig::kMtBare, &ctx), SEND_TIMEUP);
    EXPECT_EQ(rig.mc.recorder().count(rig::Received(rig::kMtBare)), 0u);
}

// The registration answer polls the node list once at once; the timer thread
// keeps polling every so many visits of a usable link.
std::atomic<int> g_polls{0};
std::atomic<int> g_pollArgs{0};

int CountPoll(uint8_t link, uint8_t node, uint8_t all, uint8_t logFlag)
{
    g_pollArgs = link << 24 | node << 16 | all << 8 | logFlag;
    ++g_polls;
    return 0;
}

// Puts the node poll and the timer's rhythm back as the library left them,
// for the tests that follow in the same process.
struct PollRestore {
    NodePollFn previous = WtResp_GetNodePoll();
    ~PollRestore()
    {
        WtResp_SetNodePoll(previous);
        WtRespTab().SetPollEvery(50);
    }
};

TEST_F(RigTest, RegistrationAndTimerPollTheNodeList)
{
    const PollRestore restore;
    g_polls = 0;
    WtRespTab().SetPollEvery(1000000);  // the timer stays quiet until told otherwise
    WtResp_SetNodePoll(&CountPoll);
    rig.Start();
    // The registration's number is back: its answer has been dispatched, poll included.
    EXPECT_EQ(g_polls.load(), 1);
    EXPECT_EQ(g_pollArgs.load(), Rig::kLink << 24 | 255 << 16 | 1 << 8 | OLog_FilterByte(LOG_FLT_BRDPOLL));
    WtRespTab().SetPollEvery(2);
    EXPECT_TRUE(rig::WaitUntil([] { return g_polls.load() >= 4; }, 2s));
    WtResp_SetNodePoll(nullptr);
}

// The timer sleeps through the turns that only count: with one usable link
// and N visits between polls, a poll still comes every N + 1 turns of 10 ms.
std::mutex g_pollMu;
std::vector<std::chrono::steady_clock::time_point> g_pollTimes;

int TimePoll(uint8_t, uint8_t, uint8_t, uint8_t)
{
    std::lock_guard<std::mutex> g(g_pollMu);
    g_pollTimes.push_back(std::chrono::steady_clock::now());
    return 0;
}

TEST_F(RigTest, TimerPollsEveryFewTurnsOnItsRhythm)
{
    constexpr uint32_t kVisits = 14;  // a poll every 15 turns: 150 ms
    constexpr auto kPeriod = 150ms;
    constexpr size_t kPolls = 8;
    const PollRestore restore;
    WtRespTab().SetPollEvery(kVisits);
    rig.Start();
    {
        std::lock_guard<std::mutex> g(g_pollMu);
        g_pollTimes.clear();
    }
    WtResp_SetNodePoll(&TimePoll);
    const bool enough = rig::WaitUntil(
        [] {
            std::lock_guard<std::mutex> g(g_pollMu);
            return g_pollTimes.size() >= kPolls;
        },
        5s);
    WtResp_SetNodePoll(nullptr);
    ASSERT_TRUE(enough);
    std::vector<std::chrono::steady_clock::duration> gaps;
    {
        std::lock_guard<std::mutex> g(g_pollMu);
        for (size_t i = 2; i < g_pollTimes.size(); ++i)  // the first gap may start mid-rhythm
            gaps.push_back(g_pollTimes[i] - g_pollTimes[i - 1]);
    }
    // The median, so that one late wake-up on a busy machine does not count.
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    const auto median = gaps[gaps.size() / 2];
    EXPECT_GE(median, kPeriod - 10ms);
    EXPECT_LT(median, kPeriod * 3 / 2);
}

// Shutting down: callers still waiting are woken and leave with -4095, new
// ones are refused, and everything they held comes back.
TEST_F(RigTest, ClosedGateReleasesWaitingCallers)
{
    rig.Start({.timeoutMs = 20000});
    rig.mc.script({.mt = rig::kMtBare, .silent = true});
    std::atomic<int> result{1};
    std::atomic<int> lastErr{0};
    std::thread caller([&] {
        WAIT_SLOT ctx;
        result = Rig::SendBare(rig::kMtBare, &ctx);
        lastErr = OApi_GetLastErr();
    });
    ASSERT_TRUE(rig.mc.recorder().waitForRecord(rig::Received(rig::kMtBare), 2s));
    EXPECT_EQ(OApi_RequestsInFlight(), 1);
    const auto t0 = std::chrono::steady_clock::now();
    OApi_RequestGateClose();
    EXPECT_EQ(OApi_RequestGateWaitIdle(2000), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, 1s);
    caller.join();
    EXPECT_EQ(result.load(), -1);
    EXPECT_EQ(lastErr.load(), OAM_ERR_LINKLOST);
    WAIT_SLOT ctx;
    EXPECT_EQ(Rig::SendBare(rig::kMtBare, &ctx), -1);
    OApi_RequestGateOpen();
    EXPECT_EQ(rig.snq.FreeCount(), rig.snq.Count());
    EXPECT_EQ(WtRespTab().FreeSemCount(), WAIT_SEM_COUNT);
    rig.mc.clearScripts();
    EXPECT_EQ(Rig::SendBare(rig::kMtBare, &ctx), 0);
}

}  // namespace

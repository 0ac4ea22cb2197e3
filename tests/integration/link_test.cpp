// MC links against the stand-in MC: registration, keep-alive, loss and
// reconnection, built by hand from the link functions, the sequence-number
// pool, the wait table with its dispatcher, and the event queue.
#include "runtime/evtmgr.h"
#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/netcom.h"
#include "runtime/oamlog.h"
#include "runtime/osemaphore.h"
#include "runtime/snqueue.h"
#include "runtime/sysparam.h"
#include "runtime/wtresptab.h"

#include "families.h"
#include "server.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <vector>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using mcsim::ConnId;
using mcsim::Match;
using mcsim::RecordKind;

constexpr uint8_t kLink = 1;
constexpr uint32_t kSlots = 4096;
constexpr auto kEventWait = 3s;  // generous: a reconnect alone takes about a second

// Record filters (designated initialisers would leave fields unnamed).
Match Rec(RecordKind kind, ConnId conn = mcsim::kAnyConn, std::optional<uint16_t> mt = std::nullopt)
{
    Match m;
    m.kind = kind;
    m.conn = conn;
    m.mt = mt;
    return m;
}

// A script for request type mt that answers nothing, after skip untouched requests.
mcsim::Script Silent(uint16_t mt, uint32_t skip = 0)
{
    mcsim::Script s;
    s.mt = mt;
    s.skip = skip;
    s.silent = true;
    return s;
}

SnQueue &Pool()
{
    static SnQueue *const q = [] {
        auto *p = new SnQueue;
        p->Create(kSlots);
        return p;
    }();
    return *q;
}

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OSys_ResetDefaults();
        ASSERT_EQ(H2N_LoadBuiltinLayouts(), 0);
        ASSERT_EQ(g_OamLog.Init(1024, 1024 * 8292), 0);  // lines stay queued: the writer never starts
        Logged("");
        COWtRespTab &wt = WtRespTab();
        wt.SetSnQueue(&Pool());
        ASSERT_EQ(wt.Create(kSlots, 64), 0);
        ASSERT_EQ(OApi_RecvSem().Create(OSemaphore::kMaxCount), 0);
        ASSERT_EQ(OApi_EvtMgr().Init(nullptr), 0);
        ASSERT_EQ(wt.StartThreads(), 0);
        mc_.start();
    }

    void TearDown() override
    {
        for (unsigned n = 1; n <= 8; ++n) {
            const uint8_t link = static_cast<uint8_t>(n);
            if (!OMcCom_IsLinkUsed(link))
                continue;
            OMcCom_Stop(link);
            EXPECT_EQ(OMcCom_WaitThreadsExit(link), 0) << "link " << n;
            OMcCom_Reset(link);
        }
        WtRespTab().Join();
        OApi_EvtMgr().Uninit();
        mc_.stop();
    }

    // Sets a link up as the library's connect does and starts it.
    static void StartLink(uint8_t n, const mcsim::Server &mc, std::optional<uint32_t> periodMs = std::nullopt)
    {
        ASSERT_EQ(OMcCom_SetLinkNo(n), 0);
        ASSERT_EQ(OMcCom_SetSnQueue(n, &Pool()), 0);
        ASSERT_EQ(OMcCom_SetWtRespTab(n, &WtRespTab()), 0);
        ASSERT_EQ(OMcCom_CreateRecvQ(n, NETCOM_RECVQ_MSGS, NETCOM_RECVQ_BYTES), 0);
        ASSERT_EQ(OMcCom_CreateSendQ(n, NETCOM_SENDQ_MSGS, NETCOM_SENDQ_BYTES), 0);
        ASSERT_EQ(OMcCom_SetServerAdd(n, mc.host().c_str(), mc.port()), 0);
        if (periodMs) {
            ASSERT_EQ(OMcCom_SetKeepAlivePeriod(n, *periodMs), 0);
        }
        ASSERT_EQ(OMcCom_Start(n), 0);
    }
    void StartLink(std::optional<uint32_t> periodMs = std::nullopt) { StartLink(kLink, mc_, periodMs); }

    void StopLink(uint8_t n = kLink)
    {
        OMcCom_Stop(n);
        ASSERT_EQ(OMcCom_WaitThreadsExit(n), 0);
        ASSERT_EQ(OMcCom_Reset(n), 0);
    }

    // The next event, waiting for it at most timeout.
    static std::optional<EVTQ_ITEM> NextEvent(std::chrono::milliseconds timeout)
    {
        THREAD_EVT cur;
        if (OApi_EvtMgr().Wait(cur, static_cast<int>(timeout.count())) != 0)
            return std::nullopt;
        EVTQ_ITEM item = cur.item;
        OApi_EvtMgr().ReleaseItem(cur.item);
        return item;
    }

    // Asserts that the next event is type on link n, and returns when it came.
    static Clock::time_point ExpectEvent(uint16_t type, uint8_t n = kLink)
    {
        const auto evt = NextEvent(kEventWait);
        const auto at = Clock::now();
        EXPECT_TRUE(evt.has_value()) << "no event " << type;
        if (evt) {
            EXPECT_EQ(evt->evtType, type);
            EXPECT_EQ(evt->mcNo, n);
        }
        return at;
    }

    ConnId WaitConn(ConnId after = 0)
    {
        const auto c = mc_.waitForConnection(kEventWait, after);
        EXPECT_TRUE(c.has_value()) << "no connection after " << after;
        return c.value_or(0);
    }

    // The first message of type mt that conn received.
    std::optional<mcsim::Record> WaitReceived(ConnId conn, uint16_t mt)
    {
        return mc_.recorder().waitForRecord(Rec(RecordKind::Received, conn, mt), kEventWait);
    }

    // Polls a condition of the library's own state until it holds or the time is up.
    template <class Pred>
    static bool WaitUntil(Pred pred, std::chrono::milliseconds timeout = kEventWait)
    {
        const auto end = Clock::now() + timeout;
        while (!pred()) {
            if (Clock::now() >= end)
                return false;
            std::this_thread::sleep_for(5ms);
        }
        return true;
    }

    // Whether a log line holding piece was written since the test began.
    bool Logged(const std::string &piece)
    {
        std::string line;
        while (g_OamLog.TakeLine(&line) >= 0)
            log_.push_back(line);
        for (const std::string &l : log_)
            if (l.find(piece) != std::string::npos)
                return true;
        return false;
    }

    uint32_t Connections() const { return mc_.recorder().counters().connections; }

    mcsim::Server mc_;
    std::vector<std::string> log_;
};

// ---- Registration ----------------------------------------------------------------

TEST_F(LinkTest, RegistersOnceWithClientKindPidAndFactor)
{
    struct Case {
        std::optional<uint32_t> periodMs;
        uint8_t factor;
    } const cases[] = {{std::nullopt, 1}, {10000, 1}, {25000, 2}, {300, 0}};
    ConnId last = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.periodMs.value_or(0));
        StartLink(c.periodMs);
        const ConnId conn = WaitConn(last);
        last = conn;
        const auto reg = WaitReceived(conn, MT_API_REGISTER);
        ASSERT_TRUE(reg.has_value());
        ASSERT_EQ(reg->bytes.size(), 19u);
        EXPECT_EQ(reg->len, 17);
        EXPECT_LT(reg->sn, kSlots);
        const auto body = mcsim::DecodeRegister(reg->bytes);
        ASSERT_TRUE(body.has_value());
        EXPECT_EQ(body->clientKind, 15);
        EXPECT_EQ(body->reserved, 0);
        EXPECT_EQ(body->processId, static_cast<uint32_t>(getpid()));
        EXPECT_EQ(body->keepAliveFactor, c.factor);
        EXPECT_EQ(mcsim::Frame::decode(reg->bytes).rvr, 0u);

        ExpectEvent(EVT_MC_LINKOK);
        EXPECT_EQ(OMcCom_IsLinkOk(kLink), 1);
        // The first keep-alive follows the accepted registration.
        const auto ka = WaitReceived(conn, MT_API_KEEP_ALIVE);
        ASSERT_TRUE(ka.has_value());
        EXPECT_EQ(ka->bytes.size(), 12u);
        EXPECT_GT(ka->index, reg->index);
        EXPECT_NE(ka->sn, reg->sn);
        EXPECT_EQ(mc_.recorder().count(Rec(RecordKind::Received, conn, MT_API_REGISTER)), 1u);
        EXPECT_TRUE(Logged("ONetCom[01]"));
        EXPECT_TRUE(Logged("Send API_REGISTER... msgsize=19 sendbytes=19"));
        StopLink();
        EXPECT_EQ(OMcCom_IsLinkOk(kLink), 0);
    }
    EXPECT_TRUE(mc_.recorder().violations().empty());
}

TEST_F(LinkTest, UsableOnlyAfterTheMcAccepts)
{
    mc_.script(Silent(MT_API_REGISTER));
    StartLink();
    const ConnId conn = WaitConn();
    const auto reg = WaitReceived(conn, MT_API_REGISTER);
    ASSERT_TRUE(reg.has_value());
    EXPECT_EQ(OMcCom_GetState(kLink), LINK_UP);
    EXPECT_EQ(OMcCom_IsLinkOk(kLink), 0);

    // An answer to a number the link never used changes nothing...
    const uint8_t accept[] = {1, 0, 1};
    ASSERT_TRUE(mc_.send(conn, mcsim::EncodeResponse(MT_API_REG_RESP, reg->sn + 1, 0, accept)));
    // ...the one to its registration makes the link usable, before the event says so.
    ASSERT_TRUE(mc_.send(conn, mcsim::EncodeResponse(MT_API_REG_RESP, reg->sn, 0, accept)));
    const auto evt = NextEvent(kEventWait);
    ASSERT_TRUE(evt.has_value());
    EXPECT_EQ(evt->evtType, EVT_MC_LINKOK);
    EXPECT_EQ(OMcCom_IsLinkOk(kLink), 1);
}

TEST_F(LinkTest, UnansweredRegistrationIsLostAtTheFirstCheck)
{
    constexpr auto kPeriod = 250ms;
    mc_.script(Silent(MT_API_REGISTER));
    const auto started = Clock::now();
    StartLink(static_cast<uint32_t>(kPeriod.count()));
    const ConnId conn = WaitConn();
    ASSERT_TRUE(WaitReceived(conn, MT_API_REGISTER).has_value());

    const auto lost = ExpectEvent(EVT_MC_LINKFAIL);
    EXPECT_GT(lost - started, 2 * kPeriod);  // the first check comes two periods after the connect
    // Not registered: no keep-alive went out.
    EXPECT_EQ(mc_.recorder().count(Rec(RecordKind::Received, conn, MT_API_KEEP_ALIVE)), 0u);
    EXPECT_TRUE(Logged("KeepAlive timeout. KeepAliveCntr=0"));
}

TEST_F(LinkTest, RefusedRegistrationNeverReconnects)
{
    mcsim::RegisterAnswer refuse;
    refuse.nodeType = 2;
    mc_.setRegisterAnswer(refuse);
    StartLink(10000);
    const ConnId conn = WaitConn();
    ASSERT_TRUE(WaitReceived(conn, MT_API_REGISTER).has_value());

    // No link-OK: the first event is the loss, found at once through no-reconnect.
    ExpectEvent(EVT_MC_LINKFAIL);
    EXPECT_EQ(OMcCom_IsLinkOk(kLink), 0);
    EXPECT_TRUE(mc_.recorder().waitForRecord(Rec(RecordKind::Disconnect, conn), kEventWait));

    // A reconnect would come about a second after the loss; give it half again.
    EXPECT_FALSE(mc_.recorder().waitFor([](const auto &st) { return st.counters.connections > 1; }, 1500ms));
    EXPECT_EQ(Connections(), 1u);
    EXPECT_FALSE(NextEvent(0ms).has_value());
    // Found as a keep-alive time-out, reported as a loss.
    EXPECT_TRUE(Logged("KeepAlive timeout. KeepAliveCntr=0"));
    EXPECT_TRUE(Logged("[127.0.0.1:" + std::to_string(mc_.port()) + "] Link is lost."));
}

// The link-fail event tells a refusal (with what the MC said) from an
// unanswered registration and from a working link that was lost.
TEST_F(LinkTest, LinkFailSaysWhatBecameOfTheRegistration)
{
    constexpr uint32_t kPeriodMs = 250;
    const auto accepted = [] { return mcsim::RegisterAnswer{}; };
    const auto refused = [](uint8_t nodeType, int16_t ret) {
        mcsim::RegisterAnswer a;
        a.nodeType = nodeType;
        a.ret = ret;
        return a;
    };
    const struct Case {
        const char *name;
        mcsim::RegisterAnswer answer;
        bool silent;      // the registration gets no answer
        bool dropWorking; // the MC closes an accepted link
        OAM_LINKFAIL_INFO want;
    } cases[] = {
        {"lost after accepted", accepted(), false, true, {OAM_LINK_REG_ACCEPTED, 0, {0, 0}, 0}},
        {"refused with a result", refused(2, -7), false, false, {OAM_LINK_REG_REFUSED, 2, {0, 0}, -7}},
        {"refused bare", refused(5, 0), false, false, {OAM_LINK_REG_REFUSED, 5, {0, 0}, 0}},
        {"unanswered", accepted(), true, false, {OAM_LINK_REG_UNANSWERED, 0, {0, 0}, 0}},
    };
    ConnId last = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mc_.setRegisterAnswer(c.answer);
        mc_.clearScripts();
        if (c.silent)
            mc_.script(Silent(MT_API_REGISTER));
        StartLink(kPeriodMs);
        const ConnId conn = WaitConn(last);
        last = conn;
        if (c.dropWorking) {
            ExpectEvent(EVT_MC_LINKOK);
            ASSERT_TRUE(mc_.closeNow(conn));
        }
        const auto evt = NextEvent(kEventWait);
        ASSERT_TRUE(evt.has_value());
        EXPECT_EQ(evt->evtType, EVT_MC_LINKFAIL);
        ASSERT_EQ(evt->dataLen, int32_t{sizeof(OAM_LINKFAIL_INFO)});
        OAM_LINKFAIL_INFO got;
        std::memcpy(&got, evt->data, sizeof got);
        EXPECT_EQ(got.regState, c.want.regState);
        EXPECT_EQ(got.nodeType, c.want.nodeType);
        EXPECT_EQ(got.mcResult, c.want.mcResult);
        StopLink();
        // A reconnect the stop came after may have left its event.
        while (NextEvent(0ms)) {
        }
    }
}

// ---- Loss and reconnection ----------------------------------------------------------

TEST_F(LinkTest, SilenceLosesTheLinkWithinTwoToFourPeriods)
{
    constexpr auto kPeriod = 250ms;
    // Two keep-alives are answered, then none.
    mc_.script(Silent(MT_API_KEEP_ALIVE, 2));
    StartLink(static_cast<uint32_t>(kPeriod.count()));
    const ConnId conn = WaitConn();
    ExpectEvent(EVT_MC_LINKOK);

    const auto lost = ExpectEvent(EVT_MC_LINKFAIL);
    const auto answers = mc_.recorder().find(Rec(RecordKind::Sent, conn, MT_KEEP_ALIVE_RESP));
    ASSERT_EQ(answers.size(), 2u);
    const auto sinceLastAnswer = lost - answers.back().at;
    EXPECT_GT(sinceLastAnswer, 2 * kPeriod);
    EXPECT_LT(sinceLastAnswer, 4 * kPeriod + 500ms);  // slack for a loaded machine
    EXPECT_GE(mc_.recorder().count(Rec(RecordKind::Received, conn, MT_API_KEEP_ALIVE)), 3u);

    // The lost connection is closed and a new one registers.
    EXPECT_TRUE(mc_.recorder().waitForRecord(Rec(RecordKind::Disconnect, conn), kEventWait));
    mc_.clearScripts();
    const ConnId again = WaitConn(conn);
    ASSERT_TRUE(WaitReceived(again, MT_API_REGISTER).has_value());
    ExpectEvent(EVT_MC_LINKOK);
    EXPECT_NE(OMcCom_GetSocket(kLink), 0u);
}

TEST_F(LinkTest, ClosedConnectionIsLostAtOnceAndReconnects)
{
    StartLink(10000);
    const ConnId conn = WaitConn();
    const auto reg = WaitReceived(conn, MT_API_REGISTER);
    ExpectEvent(EVT_MC_LINKOK);
    const uint32_t firstId = OMcCom_GetSocket(kLink);

    const auto closed = Clock::now();
    ASSERT_TRUE(mc_.closeNow(conn));
    const auto lost = ExpectEvent(EVT_MC_LINKFAIL);
    // Far below the 20 s keep-alive window: the closed socket itself gave it away.
    EXPECT_LT(lost - closed, 2s);
    EXPECT_EQ(OMcCom_IsLinkOk(kLink), 0);
    // Three counted failures leave the link up, the fourth loses it.
    EXPECT_TRUE(Logged("recv fail, m_cTryRecvCounter=3."));
    // The fourth failure's line follows the loss it causes, which may be reported first.
    EXPECT_TRUE(WaitUntil([&] { return Logged("recv fail. rv="); }, 2s));
    EXPECT_FALSE(Logged("m_cTryRecvCounter=4"));

    const ConnId again = WaitConn(conn);
    const auto reg2 = WaitReceived(again, MT_API_REGISTER);
    ASSERT_TRUE(reg.has_value() && reg2.has_value());
    EXPECT_NE(reg2->sn, reg->sn);  // a fresh number for the new registration
    ExpectEvent(EVT_MC_LINKOK);
    EXPECT_EQ(OMcCom_IsLinkOk(kLink), 1);
    EXPECT_NE(OMcCom_GetSocket(kLink), firstId);  // connections are told apart
}

TEST_F(LinkTest, RegisterGoesOutAheadOfTheBacklog)
{
    // Room for a backlog of more bytes than the send thread writes at once.
    ASSERT_EQ(OMcCom_CreateSendQ(kLink, NETCOM_SENDQ_MSGS, 1 << 20), 0);
    StartLink(10000);
    const ConnId conn = WaitConn();
    ExpectEvent(EVT_MC_LINKOK);

    ASSERT_TRUE(mc_.refuseConnections(true));
    ASSERT_TRUE(mc_.closeNow(conn));
    ExpectEvent(EVT_MC_LINKFAIL);

    // Requests queued while the link is down wait for the next connection:
    // headers alone, middling and largest messages, about twice what one write takes.
    constexpr uint16_t kMtTest = 0x15F0;  // a request no call of the library uses; mcsim answers it bare
    const size_t sizes[] = {sizeof(MSG_HEAD), 700, NETCOM_MSG_MAX};
    std::vector<mcsim::Bytes> backlog;
    size_t bytes = 0;
    for (size_t i = 0; bytes < 2 * 65536; ++i) {
        mcsim::Bytes body(sizes[i % 3] - sizeof(MSG_HEAD), static_cast<uint8_t>(i));
        backlog.push_back(mcsim::EncodeFrame(kMtTest, static_cast<uint32_t>(100 + i), 0, body));
        bytes += backlog.back().size();
        ASSERT_EQ(OMcCom_PutSendMsg(kLink, backlog.back().data(), static_cast<uint32_t>(backlog.back().size())), 0);
        ASSERT_EQ(OMcCom_SignalSend(kLink), 0);
    }
    ASSERT_TRUE(mc_.refuseConnections(false));
    const ConnId again = WaitConn(conn);
    ASSERT_TRUE(mc_.recorder().waitFor(
        [again, want = backlog.size() + 1](const auto &st) {
            size_t n = 0;
            for (const auto &r : st.records)
                n += r.kind == RecordKind::Received && r.conn == again;
            return n >= want;
        },
        kEventWait));
    const auto got = mc_.recorder().find(Rec(RecordKind::Received, again));
    ASSERT_GE(got.size(), backlog.size() + 1);
    EXPECT_EQ(got[0].mt, MT_API_REGISTER);
    // Whole and in order.
    for (size_t i = 0; i < backlog.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i + 1].sn, 100 + i);
        EXPECT_EQ(got[i + 1].bytes, backlog[i]);
    }
}

TEST_F(LinkTest, KeepAlivesGoOutOncePerPeriod)
{
    constexpr auto kPeriod = 200ms;
    constexpr size_t kCount = 7;
    StartLink(static_cast<uint32_t>(kPeriod.count()));
    const ConnId conn = WaitConn();
    ExpectEvent(EVT_MC_LINKOK);
    const Match ka = Rec(RecordKind::Received, conn, MT_API_KEEP_ALIVE);
    ASSERT_TRUE(mc_.recorder().waitFor(
        [conn](const auto &st) {
            size_t n = 0;
            for (const auto &r : st.records)
                n += r.kind == RecordKind::Received && r.conn == conn && r.mt == MT_API_KEEP_ALIVE;
            return n >= kCount;
        },
        5s));
    const auto got = mc_.recorder().find(ka);
    std::vector<Clock::duration> gaps;
    for (size_t i = 1; i < got.size(); ++i)
        gaps.push_back(got[i].at - got[i - 1].at);
    // The median, so that one late wake-up on a busy machine does not count:
    // a keep-alive goes out once a period has passed, not only at the next
    // check two periods on.
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>(gaps.size() / 2), gaps.end());
    const auto median = gaps[gaps.size() / 2];
    EXPECT_GE(median, kPeriod - 20ms);
    EXPECT_LT(median, kPeriod * 3 / 2);
}

class BadLenTest : public LinkTest, public ::testing::WithParamInterface<uint16_t> {};

TEST_P(BadLenTest, DropsTheLinkAtOnce)
{
    StartLink(10000);
    const ConnId conn = WaitConn();
    ExpectEvent(EVT_MC_LINKOK);

    // A Len the library cannot hold (or that cannot hold a header), with a
    // body that would overrun a 6000-byte buffer if it were believed.
    mcsim::Bytes body(300, 0xAB);
    ASSERT_TRUE(mc_.sendRaw(conn, mcsim::EncodeFrameWithLen(GetParam(), 0x9401, 1, 0, body)));
    ExpectEvent(EVT_MC_LINKFAIL);
    EXPECT_TRUE(Logged("recv bad Len=" + std::to_string(GetParam())));
    EXPECT_FALSE(Logged("recv fail"));  // dropped at once, not after counted failures
    // The library closed the connection itself.
    EXPECT_TRUE(mc_.recorder().waitForRecord(Rec(RecordKind::Disconnect, conn), kEventWait));

    const ConnId again = WaitConn(conn);
    ASSERT_TRUE(WaitReceived(again, MT_API_REGISTER).has_value());
    ExpectEvent(EVT_MC_LINKOK);
}

INSTANTIATE_TEST_SUITE_P(Lens, BadLenTest, ::testing::Values(0, 9, 5999, 65535));

TEST_F(LinkTest, UnreachableMcIsRetriedWithoutEvents)
{
    ASSERT_TRUE(mc_.refuseConnections(true));
    StartLink(10000);
    // The first attempt comes at once and the next about a second later;
    // none of the failures is an event.
    EXPECT_FALSE(NextEvent(1200ms).has_value());
    EXPECT_EQ(OMcCom_IsLinkOk(kLink), 0);
    EXPECT_EQ(Connections(), 0u);

    ASSERT_TRUE(mc_.refuseConnections(false));
    const ConnId conn = WaitConn();
    ASSERT_TRUE(WaitReceived(conn, MT_API_REGISTER).has_value());
    ExpectEvent(EVT_MC_LINKOK);
}

// ---- Stopping ------------------------------------------------------------------------

TEST_F(LinkTest, StopEndsThreadsOnASilentMc)
{
    // The MC takes the connection and never says a word.
    mcsim::ConnPolicy silent;
    silent.neverRead = true;
    mc_.setNewConnectionPolicy(silent);
    StartLink(10000);
    const ConnId conn = WaitConn();
    (void)conn;
    ASSERT_TRUE(WaitUntil([] { return OMcCom_GetState(kLink) == LINK_UP; }));

    ASSERT_EQ(OMcCom_Stop(kLink), 0);
    EXPECT_EQ(OMcCom_WaitThreadsExit(kLink), 0);
    ASSERT_EQ(OMcCom_Reset(kLink), 0);
    EXPECT_EQ(OMcCom_IsLinkUsed(kLink), 0);
    EXPECT_EQ(OMcCom_GetState(kLink), LINK_DOWN);
    EXPECT_FALSE(NextEvent(0ms).has_value());

    // The freed link number serves a new set-up, which starts from scratch.
    char text[NETCOM_TEXT_SIZE];
    EXPECT_EQ(OMcCom_GetIdleLinkNo("127.0.0.1", mc_.port(), text, sizeof text), kLink);
    mc_.setNewConnectionPolicy({});
    StartLink(10000);
    ExpectEvent(EVT_MC_LINKOK);
}

TEST_F(LinkTest, TwoLinksToTwoMcsAreIndependent)
{
    mcsim::Options second;
    second.host = "127.0.0.2";
    mcsim::Server other(second);
    other.start();
    StartLink(1, mc_, 10000);
    StartLink(2, other, 10000);
    unsigned seen = 0;  // one link-OK per link, in either order
    for (int i = 0; i < 2; ++i) {
        const auto evt = NextEvent(kEventWait);
        ASSERT_TRUE(evt.has_value());
        EXPECT_EQ(evt->evtType, EVT_MC_LINKOK);
        seen |= 1u << evt->mcNo;
    }
    EXPECT_EQ(seen, 0b110u);
    EXPECT_EQ(OMcCom_IsLinkOk(1), 1);
    EXPECT_EQ(OMcCom_IsLinkOk(2), 1);

    // Losing one leaves the other up.
    const auto conns = other.connections();
    ASSERT_EQ(conns.size(), 1u);
    ASSERT_TRUE(other.closeNow(conns[0]));
    const auto evt = NextEvent(kEventWait);
    ASSERT_TRUE(evt.has_value());
    EXPECT_EQ(evt->evtType, EVT_MC_LINKFAIL);
    EXPECT_EQ(evt->mcNo, 2);
    EXPECT_EQ(OMcCom_IsLinkOk(1), 1);
    StopLink(2);
    other.stop();
}

}  // namespace

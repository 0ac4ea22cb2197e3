// The library's start and stop against the stand-in MC: OAM_Api_Init and its
// failing steps, the link exports, and OAM_Api_Uninit with calls in flight.
#include "runtime/bigbufpool.h"
#include "runtime/evtmgr.h"
#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/lifecycle.h"
#include "runtime/netcom.h"
#include "runtime/osemaphore.h"
#include "runtime/requestpath.h"
#include "runtime/snqueue.h"
#include "runtime/sysparam.h"
#include "runtime/tls.h"
#include "runtime/wtresptab.h"

#include "families.h"
#include "server.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <stdlib.h>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr uint16_t kMtTest = 0x15F0;  // a request no call of the library uses; mcsim answers it bare
constexpr int kTimeoutMs = 2000;
constexpr auto kEventWait = 5s;

bool WaitUntil(const std::function<bool()> &pred, std::chrono::milliseconds timeout)
{
    const auto end = Clock::now() + timeout;
    while (!pred()) {
        if (Clock::now() >= end)
            return pred();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Takes events until one of type arrives: its link number, or nothing.
std::optional<int> WaitEvent(int type, std::chrono::milliseconds timeout = kEventWait)
{
    const auto end = Clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0)
            return std::nullopt;
        if (OAM_sr_waitevt(static_cast<int>(left)) == 0 && OAM_sr_getevttype() == type)
            return OAM_sr_getevtmcno();
    }
}

size_t ThreadCount()
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                             std::filesystem::directory_iterator{}));
}

// A header-only request of kMtTest on link 1, the way an export makes it.
int BareRequest(WAIT_SLOT *ctx, int32_t timeoutSec = 0)
{
    const OApiCallGuard guard;
    if (!guard) {
        OApi_SetLastErr(OAM_ERR_LINKLOST);
        return -1;
    }
    MSG_HEAD h;
    h.Init(kMtTest, sizeof h);
    h.ConvByteOrder(MSG_HOST_TO_NET);
    *ctx = WAIT_SLOT{};
    return OApi_SendAndWait(1, kMtTest, nullptr, &h, sizeof h, ctx, SEND_RAW, timeoutSec);
}

mcsim::Match Received(uint16_t mt)
{
    mcsim::Match m;
    m.kind = mcsim::RecordKind::Received;
    m.mt = mt;
    return m;
}

bool GateClosed()
{
    const OApiCallGuard probe;
    return !probe;
}

// Nothing of an initialisation is left.
void ExpectEngineGone()
{
    EXPECT_FALSE(OApi_Initialised());
    EXPECT_TRUE(GateClosed());
    EXPECT_FALSE(OApi_SnQueue().Created());
    EXPECT_FALSE(WtRespTab().Created());
    EXPECT_FALSE(WtRespTab().ThreadsRunning());
    EXPECT_EQ(H2N_FindLayout("API_UNREG"), nullptr);
    EXPECT_FALSE(OApi_RecvSem().Created());
    EXPECT_FALSE(OApi_EvtMgr().Running());
    EXPECT_EQ(OApi_BigBufPool().Count(), 0u);
    EXPECT_FALSE(OApi_CurEvtReady());
    for (unsigned n = 1; n < NETCOM_LINK_COUNT; ++n)
        EXPECT_EQ(OMcCom_IsLinkUsed(static_cast<uint8_t>(n)), 0) << "link " << n;
}

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        OSys_ResetDefaults();
        char dir[] = "/tmp/telvord_lifecycle_XXXXXX";
        ASSERT_NE(mkdtemp(dir), nullptr);
        logDir_ = dir;
        ASSERT_EQ(OAM_sr_SetLogDir(logDir_.c_str()), 0);
        ASSERT_EQ(OAM_sr_settimeout(kTimeoutMs), 0);
        mc_.start();
        baseThreads_ = ThreadCount();
    }

    void TearDown() override
    {
        OApi_LcFailStepForTest(LcStep::None);
        OApi_LcSetDrainMsForTest(-1);
        EXPECT_EQ(OAM_Api_Uninit(), 0);
        mc_.stop();
        OAM_sr_settimeout(SEND_DEFAULT_TIMEOUT_MS);
        std::error_code ec;
        std::filesystem::remove_all(logDir_, ec);
    }

    int Init(uint8_t keepAlive = 1) { return OAM_Api_Init(mc_.host().c_str(), mc_.port(), keepAlive); }

    void InitUntilLinkOk(uint8_t keepAlive = 1)
    {
        ASSERT_EQ(Init(keepAlive), 0);
        ASSERT_EQ(WaitEvent(EVT_MC_LINKOK), 1);
    }

    // Everything the log writer wrote (complete once the library is shut down).
    std::string LogText() const
    {
        std::string all;
        for (const auto &e : std::filesystem::directory_iterator(logDir_)) {
            std::ifstream in(e.path(), std::ios::binary);
            std::ostringstream s;
            s << in.rdbuf();
            all += s.str();
        }
        return all;
    }

    bool ThreadsBackToBaseline() const
    {
        return WaitUntil([this] { return ThreadCount() == baseThreads_; }, 3s);
    }

    mcsim::Server mc_;
    std::string logDir_;
    size_t baseThreads_ = 0;
};

// ---- Before and around initialisation ------------------------------------------

TEST_F(LifecycleTest, RefusalsBeforeInitChangeNothingAndInitThenWorks)
{
    struct Row {
        const char *ip;
        uint16_t port;
    } const rows[] = {{nullptr, mc_.port()}, {"127.0.0.1", 0}};
    for (const Row &r : rows) {
        EXPECT_EQ(OAM_Api_Init(r.ip, r.port, 1), -1) << (r.ip ? r.ip : "null") << ":" << r.port;
        ExpectEngineGone();
    }
    EXPECT_EQ(OAM_sr_ConnectMC(mc_.host().c_str(), mc_.port()), -1);
    EXPECT_EQ(OAM_sr_DisconnectMC(1), -1);
    EXPECT_EQ(OAM_Api_Uninit(), 0);
    EXPECT_EQ(OAM_sr_waitevt(0), -1);
    WAIT_SLOT ctx;
    EXPECT_EQ(BareRequest(&ctx), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_LINKLOST);
    ExpectEngineGone();
    EXPECT_EQ(mc_.recorder().counters().connections, 0u);

    InitUntilLinkOk();
    EXPECT_TRUE(OApi_Initialised());
    EXPECT_EQ(OApi_CurrentMc(), 1);
}

// ---- OAM_Api_Init's failing steps ------------------------------------------------

struct InitFailRow {
    LcStep step;
    int code;
    const char *name;
};

void PrintTo(const InitFailRow &row, std::ostream *os) { *os << row.name; }

class InitStepFailure : public LifecycleTest, public ::testing::WithParamInterface<InitFailRow> {};

TEST_P(InitStepFailure, ReturnsItsCodeRollsBackAndTheNextInitWorks)
{
    OApi_LcFailStepForTest(GetParam().step);
    EXPECT_EQ(Init(), GetParam().code);
    ExpectEngineGone();
    EXPECT_TRUE(ThreadsBackToBaseline()) << ThreadCount() << " threads, " << baseThreads_ << " before";
    EXPECT_EQ(mc_.recorder().counters().connections, 0u);

    InitUntilLinkOk();
    WAIT_SLOT ctx;
    EXPECT_EQ(BareRequest(&ctx), 0);
}

INSTANTIATE_TEST_SUITE_P(Steps, InitStepFailure,
                         ::testing::Values(InitFailRow{LcStep::SnQueue, -2, "SnQueue"},
                                           InitFailRow{LcStep::WtRespTab, -4, "WtRespTab"},
                                           InitFailRow{LcStep::Layouts, -10, "Layouts"},
                                           InitFailRow{LcStep::RecvSem, -11, "RecvSem"},
                                           InitFailRow{LcStep::EvtMgr, -12, "EvtMgr"},
                                           InitFailRow{LcStep::Threads, -14, "Threads"}),
                         [](const auto &info) { return std::string(info.param.name); });

// ---- OAM_sr_ConnectMC's failing steps, reached through OAM_Api_Init ------------------

class ConnectStepFailure : public LifecycleTest, public ::testing::WithParamInterface<InitFailRow> {};

TEST_P(ConnectStepFailure, LeavesTheLibraryInitialisedAndTheLinkNumberTaken)
{
    const bool numberTaken = GetParam().step != LcStep::SetLinkNo;
    OApi_LcFailStepForTest(GetParam().step);
    EXPECT_EQ(Init(), GetParam().code);
    EXPECT_TRUE(OApi_Initialised());
    EXPECT_EQ(OMcCom_IsLinkUsed(1), numberTaken ? 1 : 0);
    EXPECT_EQ(OApi_CurrentMc(), 1);

    // Freed only by a disconnect; then the address can be connected again.
    EXPECT_EQ(OAM_sr_DisconnectMC(1), numberTaken ? 0 : -1);
    EXPECT_EQ(OMcCom_IsLinkUsed(1), 0);
    EXPECT_EQ(OAM_sr_ConnectMC(mc_.host().c_str(), mc_.port()), 0);
    EXPECT_EQ(WaitEvent(EVT_MC_LINKOK), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, ConnectStepFailure,
                         ::testing::Values(InitFailRow{LcStep::SetLinkNo, -1, "SetLinkNo"},
                                           InitFailRow{LcStep::SetAprPool, -2, "SetAprPool"},
                                           InitFailRow{LcStep::SetSnQueue, -3, "SetSnQueue"},
                                           InitFailRow{LcStep::SetWtRespTab, -4, "SetWtRespTab"},
                                           InitFailRow{LcStep::CreateRecvQ, -5, "CreateRecvQ"},
                                           InitFailRow{LcStep::CreateSendQ, -6, "CreateSendQ"},
                                           InitFailRow{LcStep::SetServerAdd, -7, "SetServerAdd"},
                                           InitFailRow{LcStep::SetKeepAlivePeriod, -8, "SetKeepAlivePeriod"},
                                           InitFailRow{LcStep::Start, -9, "Start"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(LifecycleTest, KeepAliveZeroFailsTheKeepAliveStepAndLogsIt)
{
    EXPECT_EQ(Init(0), -8);
    EXPECT_TRUE(OApi_Initialised());
    EXPECT_EQ(OAM_Api_Uninit(), 0);
    const std::string expected = "OAM_sr_ConnectMC(szMCIp=127.0.0.1, usMCPort=" + std::to_string(mc_.port()) +
                                 ") fail, OMcCom_SetKeepAlivePeriod error. \r\n";
    EXPECT_NE(LogText().find(expected), std::string::npos) << LogText();
}

// ---- Links ------------------------------------------------------------------------------

TEST_F(LifecycleTest, KeepAliveFactorAndProcessReachTheRegistration)
{
    InitUntilLinkOk(3);
    const auto reg = mc_.recorder().waitForRecord(Received(MT_API_REGISTER), 1s);
    ASSERT_TRUE(reg.has_value());
    const auto body = mcsim::DecodeRegister(reg->bytes);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->keepAliveFactor, 3);
    EXPECT_EQ(body->processId, static_cast<uint32_t>(getpid()));
    EXPECT_EQ(OApi_KeepAliveFactor(), 3);
}

TEST_F(LifecycleTest, SecondInitOpensNoLinkAndConnectMcAddsTheNextOne)
{
    InitUntilLinkOk();
    mcsim::Server other;
    other.start();

    EXPECT_EQ(OAM_Api_Init(other.host().c_str(), other.port(), 1), 0);
    EXPECT_EQ(OMcCom_IsLinkUsed(2), 0);
    EXPECT_EQ(other.recorder().counters().connections, 0u);

    ASSERT_EQ(OAM_sr_ConnectMC(other.host().c_str(), other.port()), 0);
    EXPECT_EQ(OApi_CurrentMc(), 2);
    EXPECT_EQ(WaitEvent(EVT_MC_LINKOK), 2);

    // Disconnecting unregisters at that MC only and keeps the current MC.
    EXPECT_EQ(OAM_sr_DisconnectMC(2), 0);
    EXPECT_EQ(other.recorder().counters().unregs, 1u);
    EXPECT_EQ(mc_.recorder().counters().unregs, 0u);
    EXPECT_EQ(OMcCom_IsLinkUsed(2), 0);
    EXPECT_EQ(OApi_CurrentMc(), 2);
    EXPECT_EQ(OAM_sr_DisconnectMC(2), -1);
    EXPECT_EQ(OMcCom_IsLinkOk(1), 1);
}

TEST_F(LifecycleTest, DuplicateAddressNinthLinkAndUnusedNumbersAreRefusedWithTheirReason)
{
    InitUntilLinkOk();
    const std::string port = std::to_string(mc_.port());
    EXPECT_EQ(OAM_sr_ConnectMC("127.0.0.1", mc_.port()), -1);
    // Links 2..8 on addresses where nothing listens: they only keep trying.
    for (int k = 2; k <= kSysMaxMcNumDefault; ++k) {
        const std::string ip = "127.0.0." + std::to_string(k);
        EXPECT_EQ(OAM_sr_ConnectMC(ip.c_str(), mc_.port()), 0) << ip;
        EXPECT_EQ(OApi_CurrentMc(), k);
    }
    EXPECT_EQ(OAM_sr_ConnectMC("127.0.0.9", mc_.port()), -1);
    EXPECT_EQ(OAM_sr_DisconnectMC(0), -1);
    EXPECT_EQ(OAM_sr_DisconnectMC(9), -1);
    EXPECT_EQ(OAM_sr_DisconnectMC(5), 0);
    EXPECT_EQ(OAM_sr_DisconnectMC(5), -1);

    EXPECT_EQ(OAM_Api_Uninit(), 0);
    EXPECT_EQ(mc_.recorder().counters().unregs, 1u);
    const std::string log = LogText();
    for (const std::string &line : {
             "OAM_Api_Init >>> params: szMCIp=127.0.0.1, usMCPort=" + port + ", ucKeepAlive=1 \r\n",
             "OAM_sr_ConnectMC(szMCIp=127.0.0.1, usMCPort=" + port + ") fail, Connect to a exist MC<127.0.0.1:" +
                 port + ">. \r\n",
             "OAM_sr_ConnectMC(szMCIp=127.0.0.9, usMCPort=" + port +
                 ") fail, Not idle MC link no for [127.0.0.9:" + port + "]. \r\n",
             "OAM_sr_ConnectMC >>> params: szMCIp=127.0.0.8, usMCPort=" + port + " success.\r\n",
             std::string("OAM_sr_DisconnectMC >>> ucMcNo(0) invalid.\r\n"),
             std::string("OAM_sr_DisconnectMC >>> ucMcNo(9) invalid.\r\n"),
             std::string("OAM_sr_DisconnectMC >>> params: ucMcNo=5 \r\n"),
             std::string("OAM_Api_Uninit >>> Exit. \r\n"),
         })
        EXPECT_NE(log.find(line), std::string::npos) << "missing: " << line;
}

TEST_F(LifecycleTest, RequestAfterInitGetsTheMcResult)
{
    InitUntilLinkOk();
    mc_.setDefaultRet(-7);
    WAIT_SLOT ctx;
    EXPECT_EQ(BareRequest(&ctx), 0);
    EXPECT_EQ(ctx.Ret, -7);
}

// ---- OAM_Api_Uninit -------------------------------------------------------------------------

TEST_F(LifecycleTest, UninitUnregistersFreesEverythingAndReinitStartsFromLinkOne)
{
    InitUntilLinkOk();
    EXPECT_EQ(OAM_Api_Uninit(), 0);
    EXPECT_EQ(mc_.recorder().counters().unregs, 1u);
    ExpectEngineGone();
    EXPECT_TRUE(ThreadsBackToBaseline()) << ThreadCount() << " threads, " << baseThreads_ << " before";
    EXPECT_EQ(OAM_Api_Uninit(), 0);

    ASSERT_EQ(Init(), 0);
    EXPECT_EQ(OMcCom_IsLinkUsed(1), 1);
    EXPECT_EQ(OMcCom_IsLinkUsed(2), 0);
    EXPECT_EQ(WaitEvent(EVT_MC_LINKOK), 1);
    EXPECT_EQ(mc_.recorder().counters().connections, 2u);
}

TEST_F(LifecycleTest, UninitReleasesAnEventWaiterAndACallerWaitingForAnAnswer)
{
    InitUntilLinkOk();
    mcsim::Script silent;
    silent.mt = kMtTest;
    silent.silent = true;
    mc_.script(silent);

    auto waiter = std::async(std::launch::async, [] { return OAM_sr_waitevt(-1); });
    struct Outcome {
        int rc;
        int lastErr;
    };
    auto caller = std::async(std::launch::async, [] {
        WAIT_SLOT ctx;
        const int rc = BareRequest(&ctx, 60);
        return Outcome{rc, OAM_sr_lasterr()};
    });
    ASSERT_TRUE(mc_.recorder().waitForRecord(Received(kMtTest), 2s).has_value());
    ASSERT_TRUE(WaitUntil([] { return OApi_EvtMgr().HasWaiter(); }, 2s));

    const auto t0 = Clock::now();
    EXPECT_EQ(OAM_Api_Uninit(), 0);
    EXPECT_LT(Clock::now() - t0, 5s);
    ASSERT_EQ(waiter.wait_for(2s), std::future_status::ready);
    EXPECT_EQ(waiter.get(), -1);
    ASSERT_EQ(caller.wait_for(2s), std::future_status::ready);
    const Outcome out = caller.get();
    EXPECT_EQ(out.rc, -1);
    EXPECT_EQ(out.lastErr, OAM_ERR_LINKLOST);
    EXPECT_EQ(mc_.recorder().counters().unregs, 1u);
    ExpectEngineGone();
}

TEST_F(LifecycleTest, UninitFreesNothingWhileACallIsInFlight)
{
    InitUntilLinkOk();
    std::promise<void> release;
    std::promise<void> inside;
    auto call = std::async(std::launch::async, [&] {
        const OApiCallGuard guard;
        inside.set_value();
        release.get_future().wait();
        return static_cast<bool>(guard);
    });
    inside.get_future().wait();

    auto uninit = std::async(std::launch::async, [] { return OAM_Api_Uninit(); });
    ASSERT_TRUE(WaitUntil(GateClosed, 2s));
    // Closed, but waiting for the call: nothing has gone on, the engine is all there.
    EXPECT_FALSE(mc_.recorder().waitForRecord(Received(MT_API_UNREG), 300ms).has_value());
    EXPECT_EQ(uninit.wait_for(0s), std::future_status::timeout);
    EXPECT_TRUE(WtRespTab().Created());
    EXPECT_TRUE(OApi_SnQueue().Created());
    EXPECT_NE(H2N_FindLayout("API_UNREG"), nullptr);
    EXPECT_EQ(OApi_CallsInFlight(), 1);

    const auto released = Clock::now();
    release.set_value();
    EXPECT_TRUE(call.get());
    ASSERT_EQ(uninit.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(uninit.get(), 0);
    const auto unreg = mc_.recorder().waitForRecord(Received(MT_API_UNREG), 0ms);
    ASSERT_TRUE(unreg.has_value());
    EXPECT_GE(unreg->at, released);
    ExpectEngineGone();
}

TEST_F(LifecycleTest, UninitGivesUpOnACallThatNeverLeavesKeepsTheMemoryAndInitReusesIt)
{
    InitUntilLinkOk();
    OApi_LcSetDrainMsForTest(100);
    std::promise<void> release;
    std::promise<void> inside;
    auto call = std::async(std::launch::async, [&] {
        const OApiCallGuard guard;
        inside.set_value();
        release.get_future().wait();
    });
    inside.get_future().wait();

    const auto t0 = Clock::now();
    EXPECT_EQ(OAM_Api_Uninit(), 0);
    EXPECT_LT(Clock::now() - t0, 3s);
    EXPECT_FALSE(OApi_Initialised());
    EXPECT_FALSE(WtRespTab().ThreadsRunning());
    EXPECT_EQ(OMcCom_IsLinkUsed(1), 0);
    EXPECT_TRUE(WtRespTab().Created());  // kept: the call might still touch it
    EXPECT_TRUE(OApi_SnQueue().Created());

    release.set_value();
    call.get();
    InitUntilLinkOk();
    WAIT_SLOT ctx;
    EXPECT_EQ(BareRequest(&ctx), 0);
}

TEST_F(LifecycleTest, UninitReturnsWhenTheMcNeverAnswersTheUnregistration)
{
    constexpr int kShortMs = 300;
    InitUntilLinkOk();
    ASSERT_EQ(OAM_sr_settimeout(kShortMs), 0);
    mcsim::Script silent;
    silent.mt = MT_API_UNREG;
    silent.silent = true;
    mc_.script(silent);

    const auto t0 = Clock::now();
    EXPECT_EQ(OAM_Api_Uninit(), 0);
    const auto took = Clock::now() - t0;
    EXPECT_GE(took, std::chrono::milliseconds(kShortMs));
    EXPECT_LT(took, std::chrono::milliseconds(kShortMs) + 3s);
    EXPECT_EQ(mc_.recorder().counters().unregs, 1u);
    ExpectEngineGone();
}

}  // namespace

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
#include "lib_rig.h"
#include "server.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Handed to Prepare as the send time-out of every test here; the test with the unanswered
// unregistration lowers it to 300 ms once its link is up.
constexpr int kLifecycleTimeoutMs = 2000;

using rig::Received;
using rig::WaitEvent;
using rig::WaitUntil;

// Linux lists one directory per thread of the process under /proc/self/task, so the number of
// entries is the thread count at that moment. Compare it by polling, since a thread that is just
// ending may still be listed.
size_t ThreadCount()
{
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                             std::filesystem::directory_iterator{}));
}

// A header-only request of rig::kMtBare on link 1, the way an export makes it.
int BareRequest(WAIT_SLOT *ctx, int32_t timeoutSec = 0)
{
    // Must live until the return: while it exists the call counts as in flight, and OAM_Api_Uninit
    // waits for it before it frees what the call uses.
    const OApiCallGuard guard;
    // Refused before an initialisation and once OAM_Api_Uninit has closed the gate. This path
    // returns before ctx is written, so a caller must not read the slot after -1.
    if (!guard) {
        OApi_SetLastErr(OAM_ERR_LINKLOST);
        return -1;
    }
    MSG_HEAD h;
    h.Init(rig::kMtBare, sizeof h);
    // SEND_RAW goes with a message already in network order, so the head is converted here, after
    // Init has filled it in.
    h.ConvByteOrder(MSG_HOST_TO_NET);
    *ctx = WAIT_SLOT{};
    // The return value only tells whether an answer came; the MC's own verdict lands in ctx->Ret.
    // With a default result of -7 at the MC this returns 0 and ctx->Ret is -7.
    return OApi_SendAndWait(1, rig::kMtBare, nullptr, &h, sizeof h, ctx, SEND_RAW, timeoutSec);
}

// Tries to enter as a call would and leaves again at once. With the gate open the probe is itself
// a call in flight for that moment, so keep it short-lived.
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
    // One known layout stands for the whole table: it is found while the library is initialised
    // and gone after the roll-back.
    EXPECT_EQ(H2N_FindLayout("API_UNREG"), nullptr);
    EXPECT_FALSE(OApi_RecvSem().Created());
    EXPECT_FALSE(OApi_EvtMgr().Running());
    EXPECT_EQ(OApi_BigBufPool().Count(), 0u);
    EXPECT_FALSE(OApi_CurEvtReady());
    // Link numbers start at 1, so index 0 is left out.
    for (unsigned n = 1; n < NETCOM_LINK_COUNT; ++n)
        EXPECT_EQ(OMcCom_IsLinkUsed(static_cast<uint8_t>(n)), 0) << "link " << n;
}

// Starts the MC but leaves the library uninitialised, so that each test chooses its own first
// call. TearDown copes with a test that has already shut the library down, because a repeated
// OAM_Api_Uninit returns 0.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("lifecycle", kLifecycleTimeoutMs));
        lib_.mc.start();
        // Taken after the MC has started and before any OAM_Api_Init: what the simulator started
        // belongs to the baseline, and what the library starts later shows as a difference.
        baseThreads_ = ThreadCount();
    }

    void TearDown() override
    {
        // Both settings belong to the library, not to the fixture, and would carry over into the
        // next test. They are reset before Finish because Finish runs OAM_Api_Uninit itself.
        OApi_LcFailStepForTest(LcStep::None);
        OApi_LcSetDrainMsForTest(-1);
        lib_.Finish();
    }

    // Polls for up to 3 s, as threads that are ending can stay listed for a moment. The count must
    // match exactly; fewer threads than before fail as well.
    bool ThreadsBackToBaseline() const
    {
        return WaitUntil([this] { return ThreadCount() == baseThreads_; }, 3s);
    }

    rig::LibRig lib_;
    size_t baseThreads_ = 0;
};

// ---- Before and around initialisation ------------------------------------------

TEST_F(LifecycleTest, RefusalsBeforeInitChangeNothingAndInitThenWorks)
{
    struct Row {
        const char *ip;
        uint16_t port;
    } const rows[] = {{nullptr, lib_.mc.port()}, {"127.0.0.1", 0}};
    for (const Row &r : rows) {
        EXPECT_EQ(OAM_Api_Init(r.ip, r.port, 1), -1) << (r.ip ? r.ip : "null") << ":" << r.port;
        ExpectEngineGone();
    }
    // Without an initialisation the link exports refuse with -1, while OAM_Api_Uninit reports
    // success because there is nothing to undo.
    EXPECT_EQ(OAM_sr_ConnectMC(lib_.mc.host().c_str(), lib_.mc.port()), -1);
    EXPECT_EQ(OAM_sr_DisconnectMC(1), -1);
    EXPECT_EQ(OAM_Api_Uninit(), 0);
    EXPECT_EQ(OAM_sr_waitevt(0), -1);
    WAIT_SLOT ctx;
    EXPECT_EQ(BareRequest(&ctx), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_LINKLOST);
    ExpectEngineGone();
    // The MC was already listening during all these calls, so zero connections shows that none of
    // them got as far as the network.
    EXPECT_EQ(lib_.mc.recorder().counters().connections, 0u);

    lib_.InitUntilLinkOk();
    EXPECT_TRUE(OApi_Initialised());
    EXPECT_EQ(OApi_CurrentMc(), 1);
}

// ---- OAM_Api_Init's failing steps ------------------------------------------------

struct InitFailRow {
    // One failing step, the code OAM_Api_Init must return for it, and the name that becomes the
    // test's suffix. Both suites of failing steps use it.
    LcStep step;
    int code;
    const char *name;
};

// GoogleTest finds this by its name and argument type, and prints the step's name in messages
// instead of the bytes of the struct.
void PrintTo(const InitFailRow &row, std::ostream *os) { *os << row.name; }

class InitStepFailure : public LifecycleTest, public ::testing::WithParamInterface<InitFailRow> {};

TEST_P(InitStepFailure, ReturnsItsCodeRollsBackAndTheNextInitWorks)
{
    // Set once and not cleared before the second initialisation below, which must succeed: the
    // test relies on the forced failure hitting one pass only.
    OApi_LcFailStepForTest(GetParam().step);
    EXPECT_EQ(lib_.Init(), GetParam().code);
    ExpectEngineGone();
    EXPECT_TRUE(ThreadsBackToBaseline()) << ThreadCount() << " threads, " << baseThreads_ << " before";
    // These steps all come before the link is opened, so the MC must not have seen a connection.
    EXPECT_EQ(lib_.mc.recorder().counters().connections, 0u);

    lib_.InitUntilLinkOk();
    WAIT_SLOT ctx;
    EXPECT_EQ(BareRequest(&ctx), 0);
}

// The codes -2 and -4 occur in the connect steps below too, so the code alone does not name the
// step. What differs is the state left behind: here everything is rolled back, there the library
// stays initialised.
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

// A connect failure is not rolled back by OAM_Api_Init: the engine stays up and the caller has to
// free the link number before using the address again.
TEST_P(ConnectStepFailure, LeavesTheLibraryInitialisedAndTheLinkNumberTaken)
{
    // SetLinkNo is the step that takes the number. If it fails, link 1 is unused and disconnecting
    // it gives -1; if a later one such as CreateRecvQ fails, link 1 is used and disconnecting it
    // gives 0.
    const bool numberTaken = GetParam().step != LcStep::SetLinkNo;
    OApi_LcFailStepForTest(GetParam().step);
    EXPECT_EQ(lib_.Init(), GetParam().code);
    EXPECT_TRUE(OApi_Initialised());
    EXPECT_EQ(OMcCom_IsLinkUsed(1), numberTaken ? 1 : 0);
    // The current MC is 1 in every row, even where the link number was not taken.
    EXPECT_EQ(OApi_CurrentMc(), 1);

    // Freed only by a disconnect; then the address can be connected again.
    EXPECT_EQ(OAM_sr_DisconnectMC(1), numberTaken ? 0 : -1);
    EXPECT_EQ(OMcCom_IsLinkUsed(1), 0);
    EXPECT_EQ(OAM_sr_ConnectMC(lib_.mc.host().c_str(), lib_.mc.port()), 0);
    // The event carries link 1 again, so the number freed above was given out anew.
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
    // No forced failure here: a keep-alive factor of 0 is refused by the step itself, with the
    // same -8 as in the table above.
    EXPECT_EQ(lib_.Init(0), -8);
    EXPECT_TRUE(OApi_Initialised());
    // Shut down before reading the log, as the writer's files are complete only then. The second
    // OAM_Api_Uninit in Finish does no harm.
    EXPECT_EQ(OAM_Api_Uninit(), 0);
    const std::string expected = "OAM_sr_ConnectMC(szMCIp=127.0.0.1, usMCPort=" + std::to_string(lib_.mc.port()) +
                                 ") fail, OMcCom_SetKeepAlivePeriod error. \r\n";
    EXPECT_NE(lib_.LogText().find(expected), std::string::npos) << lib_.LogText();
}

// ---- Links ------------------------------------------------------------------------------

TEST_F(LifecycleTest, KeepAliveFactorAndProcessReachTheRegistration)
{
    lib_.InitUntilLinkOk(3);
    const auto reg = lib_.mc.recorder().waitForRecord(Received(MT_API_REGISTER), 1s);
    ASSERT_TRUE(reg.has_value());
    const auto body = mcsim::DecodeRegister(reg->bytes);
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(body->keepAliveFactor, 3);
    // The simulator runs inside the test process, but the id comes from the library's registration
    // message, so this checks what went over the wire.
    EXPECT_EQ(body->processId, static_cast<uint32_t>(getpid()));
    EXPECT_EQ(OApi_KeepAliveFactor(), 3);
}

TEST_F(LifecycleTest, SecondInitOpensNoLinkAndConnectMcAddsTheNextOne)
{
    lib_.InitUntilLinkOk();
    mcsim::Server other;
    other.start();

    // Succeeds although it does nothing: an initialised library ignores the new address, which the
    // unused link 2 and the other server's zero connections confirm.
    EXPECT_EQ(OAM_Api_Init(other.host().c_str(), other.port(), 1), 0);
    EXPECT_EQ(OMcCom_IsLinkUsed(2), 0);
    EXPECT_EQ(other.recorder().counters().connections, 0u);

    ASSERT_EQ(OAM_sr_ConnectMC(other.host().c_str(), other.port()), 0);
    EXPECT_EQ(OApi_CurrentMc(), 2);
    EXPECT_EQ(WaitEvent(EVT_MC_LINKOK), 2);

    // Disconnecting unregisters at that MC only and keeps the current MC.
    EXPECT_EQ(OAM_sr_DisconnectMC(2), 0);
    EXPECT_EQ(other.recorder().counters().unregs, 1u);
    EXPECT_EQ(lib_.mc.recorder().counters().unregs, 0u);
    EXPECT_EQ(OMcCom_IsLinkUsed(2), 0);
    // The current MC still names link 2 although that link is now free; disconnecting does not
    // fall back to link 1.
    EXPECT_EQ(OApi_CurrentMc(), 2);
    EXPECT_EQ(OAM_sr_DisconnectMC(2), -1);
    EXPECT_EQ(OMcCom_IsLinkOk(1), 1);
}

TEST_F(LifecycleTest, DuplicateAddressNinthLinkAndUnusedNumbersAreRefusedWithTheirReason)
{
    lib_.InitUntilLinkOk();
    const std::string port = std::to_string(lib_.mc.port());
    EXPECT_EQ(OAM_sr_ConnectMC("127.0.0.1", lib_.mc.port()), -1);
    // Links 2..8 on addresses where nothing listens: they only keep trying.
    for (int k = 2; k <= kSysMaxMcNumDefault; ++k) {
        const std::string ip = "127.0.0." + std::to_string(k);
        // Returns 0 with no listener at the address, because the connection is made in the
        // background. Success here means only that a link number was taken.
        EXPECT_EQ(OAM_sr_ConnectMC(ip.c_str(), lib_.mc.port()), 0) << ip;
        EXPECT_EQ(OApi_CurrentMc(), k);
    }
    // Link 1 and the seven from the loop hold all eight numbers, so a new address finds none idle.
    EXPECT_EQ(OAM_sr_ConnectMC("127.0.0.9", lib_.mc.port()), -1);
    EXPECT_EQ(OAM_sr_DisconnectMC(0), -1);
    EXPECT_EQ(OAM_sr_DisconnectMC(9), -1);
    // 0 and 9 above are out of range. 5 is in range and used, so the first call frees it and the
    // second is refused for an unused number.
    EXPECT_EQ(OAM_sr_DisconnectMC(5), 0);
    EXPECT_EQ(OAM_sr_DisconnectMC(5), -1);

    EXPECT_EQ(OAM_Api_Uninit(), 0);
    // Only link 1 ever reached an MC, so only it has anything to unregister; the links that kept
    // trying send nothing.
    EXPECT_EQ(lib_.mc.recorder().counters().unregs, 1u);
    const std::string log = lib_.LogText();
    // The list's type is deduced, so every element must be a std::string; lines without a port are
    // therefore wrapped explicitly.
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
    lib_.InitUntilLinkOk();
    lib_.mc.setDefaultRet(-7);
    WAIT_SLOT ctx;
    EXPECT_EQ(BareRequest(&ctx), 0);
    EXPECT_EQ(ctx.Ret, -7);
}

// ---- OAM_Api_Uninit -------------------------------------------------------------------------

TEST_F(LifecycleTest, UninitUnregistersFreesEverythingAndReinitStartsFromLinkOne)
{
    lib_.InitUntilLinkOk();
    EXPECT_EQ(OAM_Api_Uninit(), 0);
    EXPECT_EQ(lib_.mc.recorder().counters().unregs, 1u);
    ExpectEngineGone();
    EXPECT_TRUE(ThreadsBackToBaseline()) << ThreadCount() << " threads, " << baseThreads_ << " before";
    EXPECT_EQ(OAM_Api_Uninit(), 0);

    // Plain Init rather than InitUntilLinkOk, so that the link numbers can be checked before the
    // event is taken from the queue.
    ASSERT_EQ(lib_.Init(), 0);
    EXPECT_EQ(OMcCom_IsLinkUsed(1), 1);
    EXPECT_EQ(OMcCom_IsLinkUsed(2), 0);
    EXPECT_EQ(WaitEvent(EVT_MC_LINKOK), 1);
    // The simulator ran on through both initialisations, so its counter holds one connection from
    // each.
    EXPECT_EQ(lib_.mc.recorder().counters().connections, 2u);
}

TEST_F(LifecycleTest, UninitReleasesAnEventWaiterAndACallerWaitingForAnAnswer)
{
    lib_.InitUntilLinkOk();
    mcsim::Script silent;
    silent.mt = rig::kMtBare;
    // The MC still records the request but does not answer it, which keeps the caller blocked
    // until OAM_Api_Uninit releases it.
    silent.silent = true;
    lib_.mc.script(silent);

    // The MC closes the link after API_UNREG, so a link-fail event may still
    // reach the waiter before the queue shuts; anything else must not.
    auto waiter = std::async(std::launch::async, [] {
        const int rc = OAM_sr_waitevt(-1);
        // A link-fail event is counted as a release. Any other event leaves rc at 0 and fails the
        // check for -1 below.
        return rc == 0 && OAM_sr_getevttype() == EVT_MC_LINKFAIL ? -1 : rc;
    });
    struct Outcome {
        int rc;
        int lastErr;
    };
    auto caller = std::async(std::launch::async, [] {
        WAIT_SLOT ctx;
        // 60 s is far beyond the test's limits, so a return within seconds can only come from the
        // shutdown and not from the time-out.
        const int rc = BareRequest(&ctx, 60);
        return Outcome{rc, OAM_sr_lasterr()};
    });
    // Both threads must really be waiting before the shutdown starts. A caller arriving later
    // would be refused at the gate with the same -1 and OAM_ERR_LINKLOST, and the test would pass
    // without having released anyone.
    ASSERT_TRUE(lib_.mc.recorder().waitForRecord(Received(rig::kMtBare), 2s).has_value());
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
    EXPECT_EQ(lib_.mc.recorder().counters().unregs, 1u);
    ExpectEngineGone();
}

TEST_F(LifecycleTest, UninitFreesNothingWhileACallIsInFlight)
{
    lib_.InitUntilLinkOk();
    std::promise<void> release;
    std::promise<void> inside;
    auto call = std::async(std::launch::async, [&] {
        const OApiCallGuard guard;
        // Signalled only after the guard is taken, so OAM_Api_Uninit cannot start before the call
        // counts as in flight.
        inside.set_value();
        release.get_future().wait();
        return static_cast<bool>(guard);
    });
    inside.get_future().wait();

    auto uninit = std::async(std::launch::async, [] { return OAM_Api_Uninit(); });
    ASSERT_TRUE(WaitUntil(GateClosed, 2s));
    // Closed, but waiting for the call: nothing has gone on, the engine is all there.
    EXPECT_FALSE(lib_.mc.recorder().waitForRecord(Received(MT_API_UNREG), 300ms).has_value());
    // A zero wait only asks for the state: OAM_Api_Uninit must still be running after the 300 ms
    // in which no API_UNREG arrived.
    EXPECT_EQ(uninit.wait_for(0s), std::future_status::timeout);
    EXPECT_TRUE(WtRespTab().Created());
    EXPECT_TRUE(OApi_SnQueue().Created());
    EXPECT_NE(H2N_FindLayout("API_UNREG"), nullptr);
    EXPECT_EQ(OApi_CallsInFlight(), 1);

    // Read before the release, so an API_UNREG sent the instant the call leaves still has a later
    // time than this.
    const auto released = Clock::now();
    release.set_value();
    EXPECT_TRUE(call.get());
    ASSERT_EQ(uninit.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(uninit.get(), 0);
    // No waiting needed: OAM_Api_Uninit has returned, so its API_UNREG is already on record.
    const auto unreg = lib_.mc.recorder().waitForRecord(Received(MT_API_UNREG), 0ms);
    ASSERT_TRUE(unreg.has_value());
    EXPECT_GE(unreg->at, released);
    ExpectEngineGone();
}

TEST_F(LifecycleTest, UninitGivesUpOnACallThatNeverLeavesKeepsTheMemoryAndInitReusesIt)
{
    lib_.InitUntilLinkOk();
    // Shortens the wait for calls in flight to 100 ms, so the shutdown gives up quickly on the
    // call held below.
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
    // The call is still held at this point, so returning at all shows that the drain time ran out.
    EXPECT_LT(Clock::now() - t0, 3s);
    EXPECT_FALSE(OApi_Initialised());
    EXPECT_FALSE(WtRespTab().ThreadsRunning());
    EXPECT_EQ(OMcCom_IsLinkUsed(1), 0);
    EXPECT_TRUE(WtRespTab().Created());  // kept: the call might still touch it
    EXPECT_TRUE(OApi_SnQueue().Created());

    // The call has to leave before the next initialisation, which takes over the kept tables; the
    // request at the end shows that they still work.
    release.set_value();
    call.get();
    lib_.InitUntilLinkOk();
    WAIT_SLOT ctx;
    EXPECT_EQ(BareRequest(&ctx), 0);
}

TEST_F(LifecycleTest, UninitReturnsWhenTheMcNeverAnswersTheUnregistration)
{
    constexpr int kShortMs = 300;
    lib_.InitUntilLinkOk();
    // Lowered only after the link is up, so that registration still has the normal time-out and
    // just the wait for the API_UNREG answer is cut short.
    ASSERT_EQ(OAM_sr_settimeout(kShortMs), 0);
    mcsim::Script silent;
    silent.mt = MT_API_UNREG;
    silent.silent = true;
    lib_.mc.script(silent);

    const auto t0 = Clock::now();
    EXPECT_EQ(OAM_Api_Uninit(), 0);
    const auto took = Clock::now() - t0;
    // The lower bound shows that the answer was waited for, the upper that the wait ended with the
    // time-out: between 300 and 3300 ms.
    EXPECT_GE(took, std::chrono::milliseconds(kShortMs));
    EXPECT_LT(took, std::chrono::milliseconds(kShortMs) + 3s);
    // The unanswered API_UNREG was sent once and not repeated.
    EXPECT_EQ(lib_.mc.recorder().counters().unregs, 1u);
    ExpectEngineGone();
}

}  // namespace

// Library start and stop, the MC link exports and the call gate.
#include "runtime/lifecycle.h"

#include "runtime/bigbufpool.h"
#include "runtime/brdcache.h"
#include "runtime/evtmgr.h"
#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/netcom.h"
#include "runtime/oamlog.h"
#include "runtime/osemaphore.h"
#include "runtime/requestpath.h"
#include "runtime/snqueue.h"
#include "runtime/wtresptab.h"

#include <telvord.h>

#include <apr_general.h>
#include <apr_pools.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int32_t kDrainMs = 3000;        // calls in flight get this long to leave
constexpr int32_t kThreadBoundMs = 2000;  // the engine's threads get this long to end
constexpr uint32_t kKeepAliveUnitMs = 10000;

// ---- Process-wide state ------------------------------------------------------
//
// Everything here is either trivially destructible or made with new and never
// destroyed: library threads may still run while the process's statics go away.

constinit std::atomic<bool> g_initialised{false};
constinit std::atomic<uint8_t> g_keepAlive{1};
constinit std::atomic<LcStep> g_failStep{LcStep::None};
constinit std::atomic<int32_t> g_drainMs{kDrainMs};
// A link's threads outlived their bound: from then on the engine's memory is
// never freed (a later Init reuses it).
constinit std::atomic<bool> g_linkStraggler{false};

// Init, Uninit, ConnectMC and DisconnectMC run one at a time (Init calls ConnectMC).
std::recursive_mutex &LifeLock()
{
    static auto *const m = new std::recursive_mutex;
    return *m;
}

// The root pool of this initialisation and that of the one before it.
apr_pool_t *g_rootPool = nullptr;
apr_pool_t *g_prevPool = nullptr;

// ---- Call gate ---------------------------------------------------------------------

constinit std::atomic<bool> g_gateOpen{false};
constinit std::atomic<int> g_calls{0};

std::mutex &DrainMu()
{
    static auto *const m = new std::mutex;
    return *m;
}

std::condition_variable &DrainCv()
{
    static auto *const cv = new std::condition_variable;
    return *cv;
}

void LeaveGate()
{
    // The last one out wakes a closing Uninit.
    if (g_calls.fetch_sub(1) == 1 && !g_gateOpen.load()) {
        std::lock_guard<std::mutex> g(DrainMu());
        DrainCv().notify_all();
    }
}

// Refuses new calls, wakes those waiting for answers or long operations
// (they leave with -4095) and waits for every call to leave; false when the
// bound ran out first.
bool CloseGateAndDrain()
{
    g_gateOpen.store(false);
    OApi_RequestGateClose();
    for (unsigned n = 1; n < NETCOM_LINK_COUNT; ++n)
        OApi_EvtMgr().EndLinkOps(static_cast<uint8_t>(n), OAM_ERR_LINKLOST);
    std::unique_lock<std::mutex> lk(DrainMu());
    return DrainCv().wait_for(lk, std::chrono::milliseconds(g_drainMs.load()), [] { return g_calls.load() == 0; });
}

// Whether anything may still touch the engine's memory, which is then kept.
bool EngineBusy()
{
    return WtRespTab().ThreadsRunning() || g_linkStraggler.load() || g_calls.load() != 0;
}

bool Injected(LcStep step)
{
    LcStep expected = step;
    return step != LcStep::None && g_failStep.compare_exchange_strong(expected, LcStep::None);
}

// ---- Pieces of the engine ------------------------------------------------------------
//
// Each make has an undo that is safe to call whether or not the make ran or
// succeeded. Init's rollback and the shutdown share them.

int MakePools()
{
    static std::once_flag apr;
    std::call_once(apr, [] { (void)apr_initialize(); });
    if (g_prevPool && !EngineBusy())
        apr_pool_destroy(g_prevPool);
    g_prevPool = g_rootPool;
    g_rootPool = nullptr;
    return apr_pool_create(&g_rootPool, nullptr) == APR_SUCCESS ? 0 : -1;
}

// Rollback only: the shutdown keeps the pool until the initialisation after next.
void DropRootPool()
{
    if (g_rootPool)
        apr_pool_destroy(g_rootPool);
    g_rootPool = g_prevPool;
    g_prevPool = nullptr;
}

int StartLog()
{
    const int rc = g_OamLog.Init(COamLog::kLines, COamLog::kTextBytes);
    return rc == 0 ? g_OamLog.Start() : rc;
}

void StopLog()
{
    g_OamLog.Stop();
    if (g_OamLog.Join(kThreadBoundMs) == 0)
        g_OamLog.Free();  // writes what is still queued
}

int MakeBigBufs() { return OApi_BigBufPool().Create(BigBufPool::kDefaultCount, BigBufPool::kDefaultSize); }

void FreeBigBufs()
{
    if (!EngineBusy())
        OApi_BigBufPool().Destroy();
}

int MakeSnQueue()
{
    WtRespTab().SetSnQueue(&OApi_SnQueue());
    return OApi_SnQueue().Create(SnQueue::kDefaultCount);
}

void FreeSnQueue()
{
    if (!EngineBusy())
        OApi_SnQueue().Destroy();
}

int MakeWaitTable() { return WtRespTab().Create(WAIT_SLOT_COUNT, WAIT_SEM_COUNT); }

void FreeWaitTable()
{
    if (!EngineBusy())
        WtRespTab().Destroy();
}

int MakeLayouts() { return H2N_LoadBuiltinLayouts(); }

void FreeLayouts()
{
    if (!EngineBusy())
        H2N_Free();
}

int MakeRecvSem() { return OApi_RecvSem().Create(OSemaphore::kMaxCount); }

void CloseRecvSem() { OApi_RecvSem().Close(); }

int StartEvents() { return OApi_EvtStart(&OApi_BigBufPool()); }

// Wakes a thread in OAM_sr_waitevt and waits for it to leave; ends long operations.
void StopEvents() { OApi_EvtStop(); }

int StartThreads() { return WtRespTab().StartThreads(); }

// Asks the dispatcher and the timer to end and waits for them, bounded; joins
// them when they have ended. false when one still runs.
bool StopThreads()
{
    COWtRespTab &tab = WtRespTab();
    tab.Stop();  // itself waits up to 500 ms
    const auto deadline = Clock::now() + std::chrono::milliseconds(kThreadBoundMs);
    while (tab.ThreadsRunning() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (tab.ThreadsRunning()) {
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR, "OApi_Shutdown >>> dispatcher threads still running. \r\n");
        return false;
    }
    tab.Join();  // they have ended: returns at once
    return true;
}

void UndoThreads() { (void)StopThreads(); }

struct InitStep {
    LcStep id;
    int code;  // OAM_Api_Init's result when the step fails; 0: its result is ignored
    int (*make)();
    void (*undo)();
};

// OAM_Api_Init's order. Undone from the failing step backwards.
constexpr InitStep kInitSteps[] = {
    {LcStep::None, 0, MakePools, DropRootPool},
    {LcStep::None, 0, StartLog, StopLog},
    {LcStep::None, 0, MakeBigBufs, FreeBigBufs},
    {LcStep::SnQueue, -2, MakeSnQueue, FreeSnQueue},
    {LcStep::WtRespTab, -4, MakeWaitTable, FreeWaitTable},
    {LcStep::Layouts, -10, MakeLayouts, FreeLayouts},
    {LcStep::RecvSem, -11, MakeRecvSem, CloseRecvSem},
    {LcStep::EvtMgr, -12, StartEvents, StopEvents},
    {LcStep::Threads, -14, StartThreads, UndoThreads},
};

void RollBack(size_t failed)
{
    for (size_t i = failed + 1; i-- > 0;)
        kInitSteps[i].undo();
}

// Takes the engine down; the links are closed already.
void Shutdown()
{
    if (!g_initialised.exchange(false))
        return;
    g_gateOpen.store(false);
    OApi_RequestGateClose();

    // The threads are told to stop and waited for, bounded; no fixed pause.
    COWtRespTab &tab = WtRespTab();
    tab.Stop();
    g_OamLog.Stop();
    (void)StopThreads();
    (void)g_OamLog.Join(kThreadBoundMs);
    if (EngineBusy())
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR, "OAM_Api_Uninit >>> engine still in use, its memory kept. \r\n");

    FreeWaitTable();
    StopEvents();
    CloseRecvSem();
    FreeBigBufs();
    FreeSnQueue();
    StopLog();
    FreeLayouts();
    BrdStatusTab_ZeroAll();
}

// At exit without OAM_Api_Uninit (the console never calls it) the dispatcher
// is stopped before the process's statics go; nothing is freed. The links and
// the log writer stop themselves at exit.
void StopAtExit()
{
    if (!g_initialised.load())
        return;
    g_gateOpen.store(false);
    OApi_RequestGateClose();
    WtRespTab().Stop();
}

// ---- Link set-up ------------------------------------------------------------------------

struct ConnectStep {
    LcStep id;
    const char *name;
    int (*run)(uint8_t n, const char *ip, uint16_t port);
};

// OAM_sr_ConnectMC's set-up of link n; step i fails with -(i + 1).
constexpr ConnectStep kConnectSteps[] = {
    {LcStep::SetLinkNo, "OMcCom_SetLinkNo", [](uint8_t n, const char *, uint16_t) { return OMcCom_SetLinkNo(n); }},
    {LcStep::SetAprPool, "OMcCom_SetAprPool",
     [](uint8_t n, const char *, uint16_t) { return OMcCom_SetAprPool(n, g_rootPool); }},
    {LcStep::SetSnQueue, "OMcCom_SetSnQueue",
     [](uint8_t n, const char *, uint16_t) { return OMcCom_SetSnQueue(n, &OApi_SnQueue()); }},
    {LcStep::SetWtRespTab, "OMcCom_SetWtRespTab",
     [](uint8_t n, const char *, uint16_t) { return OMcCom_SetWtRespTab(n, &WtRespTab()); }},
    {LcStep::CreateRecvQ, "OMcCom_CreateRecvQ",
     [](uint8_t n, const char *, uint16_t) { return OMcCom_CreateRecvQ(n, NETCOM_RECVQ_MSGS, NETCOM_RECVQ_BYTES); }},
    {LcStep::CreateSendQ, "OMcCom_CreateSendQ",
     [](uint8_t n, const char *, uint16_t) { return OMcCom_CreateSendQ(n, NETCOM_SENDQ_MSGS, NETCOM_SENDQ_BYTES); }},
    {LcStep::SetServerAdd, "OMcCom_SetServerAdd",
     [](uint8_t n, const char *ip, uint16_t port) { return OMcCom_SetServerAdd(n, ip, port); }},
    {LcStep::SetKeepAlivePeriod, "OMcCom_SetKeepAlivePeriod",
     [](uint8_t n, const char *, uint16_t) {
         return OMcCom_SetKeepAlivePeriod(n, uint32_t{g_keepAlive.load()} * kKeepAliveUnitMs);
     }},
    {LcStep::Start, "OMcCom_Start", [](uint8_t n, const char *, uint16_t) { return OMcCom_Start(n); }},
};

void ConnectFailLine(const char *ip, uint16_t port, const char *reason)
{
    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE, "OAM_sr_ConnectMC(szMCIp=%s, usMCPort=%d) fail, %s \r\n", ip, port,
                reason);
}

}  // namespace

// ---- Call gate ------------------------------------------------------------------------------

OApiCallGuard::OApiCallGuard()
{
    // Counted before the gate is read: a closing Uninit either sees this call
    // or this call sees the gate closed.
    g_calls.fetch_add(1);
    entered_ = g_gateOpen.load();
    if (!entered_)
        LeaveGate();
}

OApiCallGuard::~OApiCallGuard()
{
    if (entered_)
        LeaveGate();
}

int OApi_CallsInFlight() { return g_calls.load(); }

// ---- Engine state ------------------------------------------------------------------------

bool OApi_Initialised() { return g_initialised.load(); }

uint8_t OApi_KeepAliveFactor() { return g_keepAlive.load(); }

SnQueue &OApi_SnQueue()
{
    static auto *const q = new SnQueue;
    return *q;
}

BigBufPool &OApi_BigBufPool()
{
    static auto *const p = new BigBufPool;
    return *p;
}

int OApi_SendUnreg(uint8_t n)
{
    if (!OMcCom_IsLinkOk(n))
        return -1;
    API_UNREG msg = MsgMakeLinkHead<API_UNREG>(0);
    WAIT_SLOT ctx{};
    (void)OApi_SendAndWait(n, MT_API_UNREG, "API_UNREG", &msg, sizeof msg, &ctx, 0, 0);
    return 0;
}

int OApi_DisconnectLink(uint8_t n)
{
    if (OMcCom_IsLinkOk(n)) {
        OApi_SendUnreg(n);
        OMcCom_NoReconnect(n);
    }
    OMcCom_Stop(n);
    const bool ended = OMcCom_WaitThreadsExit(n) == 0;
    OMcCom_Reset(n);
    if (!ended)
        g_linkStraggler.store(true);
    return ended ? 0 : -1;
}

void OApi_LcFailStepForTest(LcStep step) { g_failStep.store(step); }

void OApi_LcSetDrainMsForTest(int32_t ms) { g_drainMs.store(ms < 0 ? kDrainMs : ms); }

// ---- Exports ------------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_Api_Init(const char *szMCIp, unsigned short usMCPort, unsigned char ucKeepAlive)
{
    if (!szMCIp || usMCPort == 0)
        return -1;
    std::lock_guard<std::recursive_mutex> life(LifeLock());
    if (g_initialised.load())
        return 0;
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit(StopAtExit); });

    BrdStatusTab_ZeroAll();
    g_keepAlive.store(ucKeepAlive);
    for (size_t i = 0; i < std::size(kInitSteps); ++i) {
        const InitStep &step = kInitSteps[i];
        const int rc = Injected(step.id) ? -1 : step.make();
        if (rc != 0 && step.code != 0) {
            // Nothing of a failed attempt stays: the next one starts clean.
            RollBack(i);
            return step.code;
        }
    }
    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE,
                "OAM_Api_Init >>> params: szMCIp=%s, usMCPort=%d, ucKeepAlive=%d \r\n", szMCIp, usMCPort,
                ucKeepAlive);
    g_initialised.store(true);
    OApi_RequestGateOpen();
    g_gateOpen.store(true);
    return OAM_sr_ConnectMC(szMCIp, usMCPort);
}

OAM_EXPORT int OAM_sr_ConnectMC(const char *szMCIp, unsigned short usMCPort)
{
    std::lock_guard<std::recursive_mutex> life(LifeLock());
    const char *ip = szMCIp ? szMCIp : "(null)";
    const OApiCallGuard guard;
    if (!guard) {
        ConnectFailLine(ip, usMCPort, "Library not initialised.");
        return -1;
    }
    char reason[NETCOM_TEXT_SIZE] = {};
    const uint8_t n = OMcCom_GetIdleLinkNo(szMCIp, usMCPort, reason, sizeof reason);
    if (n == 0) {
        ConnectFailLine(ip, usMCPort, reason);
        return -1;
    }
    OAM_sr_lock_mcno(n);
    OAM_sr_unlock_mcno();

    for (size_t i = 0; i < std::size(kConnectSteps); ++i) {
        const ConnectStep &step = kConnectSteps[i];
        if (Injected(step.id) || step.run(n, szMCIp, usMCPort) != 0) {
            // What is done stays: the link number is in use until OAM_sr_DisconnectMC.
            char text[64];
            std::snprintf(text, sizeof text, "%s error.", step.name);
            ConnectFailLine(ip, usMCPort, text);
            return -static_cast<int>(i + 1);
        }
    }
    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE | LOG_LINK(n),
                "OAM_sr_ConnectMC >>> params: szMCIp=%s, usMCPort=%d success.\r\n", ip, usMCPort);
    return 0;
}

OAM_EXPORT int OAM_sr_DisconnectMC(unsigned char ucMcNo)
{
    std::lock_guard<std::recursive_mutex> life(LifeLock());
    const OApiCallGuard guard;
    if (!guard || !OMcCom_IsLinkUsed(ucMcNo)) {
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE, "OAM_sr_DisconnectMC >>> ucMcNo(%d) invalid.\r\n", ucMcNo);
        return -1;
    }
    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE | LOG_LINK(ucMcNo),
                "OAM_sr_DisconnectMC >>> params: ucMcNo=%d \r\n", ucMcNo);
    // The current MC stays, even when it is this link.
    OApi_DisconnectLink(ucMcNo);
    OApi_EndLinkCalls(ucMcNo);  // no answer can come on it any more
    return 0;
}

OAM_EXPORT int OAM_Api_Uninit(void)
{
    std::lock_guard<std::recursive_mutex> life(LifeLock());
    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE, "OAM_Api_Uninit >>> Exit. \r\n");
    if (!g_initialised.load())
        return 0;

    // Calls in flight end first (-4095); nothing is freed under them.
    const bool drained = CloseGateAndDrain();
    if (!drained)
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR, "OAM_Api_Uninit >>> %d calls still in flight. \r\n",
                    g_calls.load());

    // The unregistrations go through the request path, which no export can
    // enter now. Every link in use goes, also one above a lowered maximum.
    OApi_RequestGateOpen();
    for (unsigned n = 1; n < NETCOM_LINK_COUNT; ++n)
        if (OMcCom_IsLinkUsed(static_cast<uint8_t>(n)))
            OApi_DisconnectLink(static_cast<uint8_t>(n));
    Shutdown();
    return 0;
}

}  // extern "C"

#include "runtime/requestpath.h"

#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/netcom.h"
#include "runtime/snqueue.h"
#include "runtime/tls.h"
#include "runtime/wtresptab.h"

#include <telvord.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

constinit std::atomic<int32_t> g_defaultTimeoutMs{SEND_DEFAULT_TIMEOUT_MS};
constinit std::atomic<bool> g_gateClosed{false};
constinit std::atomic<int> g_inFlight{0};
// Failures of each link so far: a waiting caller whose link failed meanwhile gives up.
std::atomic<uint32_t> g_linkLosses[NETCOM_LINK_COUNT] = {};  // indexed by any uint8_t link
static_assert(NETCOM_LINK_COUNT > UINT8_MAX);

std::mutex g_asyncLock;
ASYNC_FUNC_ENTRY g_asyncTab[ASYNC_FUNC_COUNT + 1] = {};  // index 0 unused

constexpr int kShutdown = -2;  // internal: the gate closed, or the link failed, while waiting

struct InFlight {
    InFlight() { g_inFlight.fetch_add(1, std::memory_order_acq_rel); }
    ~InFlight() { g_inFlight.fetch_sub(1, std::memory_order_acq_rel); }
};

int Fail(int32_t code)
{
    OApi_SetLastErr(code);
    return -1;
}

uint16_t RecordLen(const void *record, bool network)
{
    uint16_t len;
    std::memcpy(&len, record, sizeof len);
    return network ? NetSwap16(len) : len;
}

uint32_t LinkLosses(uint8_t link) { return g_linkLosses[link].load(std::memory_order_acquire); }

// Waits until the slot is done, the time runs out, the gate closes or the
// link fails (its count of losses is no longer losses): 0, SEND_TIMEUP,
// kShutdown, or -1 when the semaphore wait failed.
int WaitAnswer(COWtRespTab &tab, WAIT_SLOT *slot, uint16_t sem, int64_t timeoutMs, uint8_t link, uint32_t losses)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (g_gateClosed.load(std::memory_order_acquire) || LinkLosses(link) != losses)
            return kShutdown;
        if (COWtRespTab::SlotState(slot) == SLOT_DONE)
            return 0;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return SEND_TIMEUP;
        if (sem == WAIT_NO_SEM) {
            std::this_thread::sleep_for(std::chrono::milliseconds(std::min<int64_t>(left, 10)));
            continue;
        }
        // A release that is not the answer's only costs another turn.
        const int rc = tab.WaitSem(sem, static_cast<int32_t>(std::min<int64_t>(left, INT32_MAX)));
        // A woken caller wakes two more of those answered meanwhile: the
        // wake-ups fan out instead of queueing behind one thread.
        tab.WakeCallers(2);
        if (rc == -1)
            return -1;
    }
}

}  // namespace

int32_t OApi_GetDefaultTimeout() { return g_defaultTimeoutMs.load(std::memory_order_relaxed); }

int OApi_SendAndWait(uint8_t link, uint16_t mt, const char *layoutName, void *record, uint32_t length,
                     WAIT_SLOT *ctx, uint8_t flags, int32_t timeoutSec)
{
    InFlight inFlight;
    COWtRespTab &tab = WtRespTab();
    SnQueue *snq = tab.GetSnQueue();
    if (g_gateClosed.load(std::memory_order_acquire) || !tab.Created() || !snq || !snq->Created() || link == 0)
        return Fail(OAM_ERR_LINKLOST);

    const bool raw = (flags & SEND_RAW) != 0 || layoutName == nullptr;
    const bool async = (flags & SEND_ASYNC) != 0;
    // The length must be what the record's own Len says, or the stream to the MC falls out of step.
    if (!record || length < SEND_MIN_LEN || length > SEND_MAX_LEN ||
        RecordLen(record, raw) != length - MSG_LEN_FIELD_SIZE) {
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(link),
                    "SendAndWait >>> (MT=0x%x) invalid request record: length=%u. \r\n", mt, length);
        return Fail(OAM_ERR_PARAM);
    }
    if (!raw) {
        const H2N_LAYOUT *row = H2N_FindLayout(layoutName);
        if (!row || static_cast<uint32_t>(row->size) != length) {
            OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(link),
                        "SendAndWait >>> (MT=0x%x) no layout row <%s> of %u bytes. \r\n", mt, layoutName, length);
            return Fail(OAM_ERR_PARAM);
        }
    }
    const int64_t timeoutMs =
        timeoutSec > 0 ? int64_t{timeoutSec} * 1000 : int64_t{g_defaultTimeoutMs.load(std::memory_order_relaxed)};

    // 1, 2: the number, into the record.
    uint32_t sn = 0;
    if (snq->Get(&sn, mt) != 0)
        return Fail(OAM_ERR_NOSN);
    WAIT_SLOT *slot = tab.GetSlot(sn);
    if (!slot) {
        snq->Free(sn);
        return Fail(OAM_ERR_LINKLOST);
    }
    uint8_t buf[SEND_MAX_LEN];
    const uint32_t snOff = offsetof(MSG_HEAD, SN);
    if (raw) {
        const uint32_t netSn = NetSwap32(sn);
        std::memcpy(static_cast<uint8_t *>(record) + snOff, &netSn, sizeof netSn);
        std::memcpy(buf, record, length);
    } else {
        std::memcpy(static_cast<uint8_t *>(record) + snOff, &sn, sizeof sn);
        H2N_ConvertByName(layoutName, record, buf, MSG_HOST_TO_NET);
    }

    // 4: the link. Library threads never wait for it: they would hold up every link's answers.
    // Its losses are counted before it is seen up, so that a loss after the look is not missed.
    uint32_t losses = LinkLosses(link);
    if ((flags & SEND_NOWAIT) || COWtRespTab::OnLibraryThread()) {
        if (!OMcCom_IsLinkOk(link)) {
            snq->Free(sn);
            return Fail(OAM_ERR_LINKLOST);
        }
    } else {
        const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (!OMcCom_IsLinkOk(link)) {
            if (g_gateClosed.load(std::memory_order_acquire)) {
                snq->Free(sn);
                return Fail(OAM_ERR_LINKLOST);
            }
            if (Clock::now() >= deadline) {
                snq->Free(sn);
                return SEND_TIMEUP;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            losses = LinkLosses(link);
        }
    }

    // 5: the slot. Prepared under the number's lock, so the dispatcher sees all of it.
    uint16_t sem = WAIT_NO_SEM;
    if (!async && tab.AllocSem(&sem) == 0)
        tab.WaitSem(sem, 0);  // takes away a release left over from its previous user
    {
        SnLockGuard lock(tab);
        slot->ctx = ctx ? ctx->ctx : WAIT_CTX{};
        slot->ctx.async = async ? 1 : 0;
        slot->ctx.SN = sn;
        slot->ctx.link = link;
        COWtRespTab::SetSlotRet(slot, 0);
        COWtRespTab::SetSlotSem(slot, sem);
        if (!async)
            snq->SetWaiting(sn, true);  // the reclaim must leave a waiting caller's number alone
        COWtRespTab::SetSlotState(slot, (flags & SEND_NOCOMPLETE) ? SLOT_HELD : async ? SLOT_ASYNC : SLOT_SYNC);
    }

    // 6, 7: send it, or queue it behind what waits ahead of it.
    if (OMcCom_SendMsg(link, buf, length) != 0) {
        {
            SnLockGuard lock(tab);
            COWtRespTab::SetSlotSem(slot, WAIT_NO_SEM);
            COWtRespTab::SetSlotState(slot, SLOT_RELEASED);
            snq->Free(sn);
        }
        if (sem != WAIT_NO_SEM)
            tab.FreeSem(sem);
        return Fail(OAM_ERR_SENDQFULL);
    }
    if (async)
        return 0;

    // 9: the answer.
    int r = WaitAnswer(tab, slot, sem, timeoutMs, link, losses);

    // 10, 11: give everything back. Under the lock, so that a completion either
    // happened before (and counts) or finds the number free; the semaphore goes
    // back last, when nothing can release it for this call any more.
    {
        SnLockGuard lock(tab);
        if (COWtRespTab::SlotState(slot) == SLOT_DONE)
            r = 0;
        COWtRespTab::SetSlotSem(slot, WAIT_NO_SEM);
        COWtRespTab::SetSlotState(slot, SLOT_RELEASED);
        if (r == 0) {
            if (ctx)
                std::memcpy(ctx, slot, sizeof *ctx);
        } else {
            slot->ctx = WAIT_CTX{};
        }
        snq->Free(sn);
    }
    if (sem != WAIT_NO_SEM)
        tab.FreeSem(sem);

    switch (r) {
    case 0:
    case SEND_TIMEUP:
        return r;
    case kShutdown:
        return Fail(OAM_ERR_LINKLOST);
    default:
        return Fail(OAM_ERR_TIMEOUT);
    }
}

// ---- Board addresses and MC results ------------------------------------------------

int OApi_CheckBrdAddr(uint8_t node, uint8_t brd, uint8_t brdType)
{
    if (node >= 8)
        return Fail(OAM_ERR_NODENO);
    switch (brdType) {
    case 0:  // MB
    case 3:  // PRI
    case 4:  // SS7
    case 6:  // SIP
        return 0;
    case 1:   // DSP
    case 2:   // XOIP
    case 14:  // M3G
        return brd < 16 ? 0 : Fail(OAM_ERR_BRDNO);
    case 5:  // TRUNK
        return brd < 30 ? 0 : Fail(OAM_ERR_BRDNO);
    default:  // 7..13 and above 14
        return Fail(OAM_ERR_BRDTYPE);
    }
}

namespace {

struct McRetRow {
    int32_t mc;
    int32_t api;
};

constexpr McRetRow kMcRetMap[] = {
    {-32508, -557}, {-304, -556}, {-303, -556}, {-302, -556}, {-301, -3584}, {-300, -553}, {-299, -535},
    {-298, -557},   {-297, -552}, {-296, -550}, {-295, -549}, {-294, -551},  {-293, -536}, {-292, -537},
    {-291, -544},   {-290, -548}, {-289, -547}, {-240, -556}, {-239, -530},  {-237, -3583}, {-236, -537},
    {-147, -530},   {-146, -537}, {-145, -556}, {-144, -556}, {-127, -527},  {-126, -530},
};

}  // namespace

int32_t OApi_MapMcRet(int32_t mcRet)
{
    for (const McRetRow &row : kMcRetMap)
        if (row.mc == mcRet)
            return row.api;
    return mcRet;
}

void OApi_MapMcRet(int32_t mcRet, int32_t *apiCode)
{
    if (apiCode)
        *apiCode = OApi_MapMcRet(mcRet);
}

// ---- Asynchronous switches -----------------------------------------------------------

uint8_t OApi_GetAsyncFunc(int id, ASYNC_FUNC_ENTRY *entry)
{
    std::lock_guard<std::mutex> g(g_asyncLock);
    const bool known = id >= 1 && id <= ASYNC_FUNC_COUNT;
    if (entry)
        *entry = known ? g_asyncTab[id] : ASYNC_FUNC_ENTRY{};
    return known ? g_asyncTab[id].on : 0;
}

extern "C" OAM_EXPORT int OAM_sr_SetFuncAsyncExt(int id, void *pfuncparm, int mode, uint32_t oi)
{
    const unsigned mode16 = static_cast<uint16_t>(mode);
    const int first = id == 0 ? 1 : id;
    const int last = id == 0 ? ASYNC_FUNC_COUNT : id;
    char parms[160] = {};
    for (int cur = first; cur <= last; ++cur) {
        char name[32];
        if (cur == ASYNC_FUNC_GETBRDSTATUS)
            std::snprintf(name, sizeof name, "com_getbrdstatus");
        else if (cur == ASYNC_FUNC_GETNET1CFG)
            std::snprintf(name, sizeof name, "com_getnet1cfg");
        else
            std::snprintf(name, sizeof name, "UNKNOWN(%d)", cur);
        std::snprintf(parms, sizeof parms, "parms: func_name=%s, pfuncparm=%p, mode=0x%x oi=0x%x", name, pfuncparm,
                      mode16, oi);

        char reason[48] = {};
        if (cur <= 0)
            std::snprintf(reason, sizeof reason, "add_func fail, func_id<=0");
        else if (cur > ASYNC_FUNC_COUNT)
            std::snprintf(reason, sizeof reason, "add_func fail, func_id>=%d", ASYNC_FUNC_COUNT + 1);
        if (reason[0]) {
            OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR, "sr_SetFuncAsyncExt >>> fail: %s, %s. \r\n", reason,
                        parms);
            return -1;
        }
        std::lock_guard<std::mutex> g(g_asyncLock);
        ASYNC_FUNC_ENTRY &e = g_asyncTab[cur];
        e.pfuncparm = pfuncparm;
        e.on = (mode16 & 0x8000) ? 1 : 0;
        e.oi = e.on ? oi : 0;
    }
    OLog_Printf(&g_OamLog, LOG_MOD_SYS, "sr_SetFuncAsyncExt >>> success. %s. \r\n", parms);
    return 0;
}

extern "C" OAM_EXPORT int OAM_sr_settimeout(int ms)
{
    if (ms < 0)
        return -1;
    g_defaultTimeoutMs.store(ms, std::memory_order_relaxed);
    return 0;
}

// ---- Shutdown gate -------------------------------------------------------------------

void OApi_RequestGateClose()
{
    g_gateClosed.store(true, std::memory_order_release);
    COWtRespTab &tab = WtRespTab();
    // Waiters look at the gate when they wake; a release on a free semaphore
    // is taken away by its next user before it waits.
    for (uint16_t n = 0; n < tab.SemCount(); ++n)
        tab.SignalSem(n);
}

int OApi_RequestGateWaitIdle(int32_t ms)
{
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max<int32_t>(ms, 0));
    while (g_inFlight.load(std::memory_order_acquire) != 0) {
        if (Clock::now() >= deadline)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return 0;
}

void OApi_EndLinkCalls(uint8_t link)
{
    if (link == 0)
        return;
    g_linkLosses[link].fetch_add(1, std::memory_order_acq_rel);
    COWtRespTab &tab = WtRespTab();
    // As at the gate: the woken callers of other links wait on.
    for (uint16_t n = 0; n < tab.SemCount(); ++n)
        tab.SignalSem(n);
    tab.EndLinkSlots(link, OAM_ERR_LINKLOST);
}

void OApi_RequestGateOpen() { g_gateClosed.store(false, std::memory_order_release); }

int OApi_RequestsInFlight() { return g_inFlight.load(std::memory_order_acquire); }

#include "runtime/wtresptab.h"

#include "runtime/alarms.h"
#include "runtime/brdcache.h"
#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/longop.h"
#include "runtime/netcom.h"
#include "runtime/osemaphore.h"
#include "runtime/queues.h"
#include "runtime/snqueue.h"
#include "runtime/sysparam.h"

#include <telvord.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <system_error>

// ---- Handler rows --------------------------------------------------------------

// Mother-board answers (operations/mb.cpp).
extern const MSG_HANDLER_TABLE g_MbHandlers;

// Device users and temperature/fan detectors (operations/mb_users.cpp, mb_detectors.cpp).
extern const MSG_HANDLER_TABLE g_MbUserHandlers;
extern const MSG_HANDLER_TABLE g_MbDetectorHandlers;

// Analogue gateway answers (operations/ag.cpp).
extern const MSG_HANDLER_TABLE g_AgHandlers;

// Board control answers (operations/com_board.cpp).
extern const MSG_HANDLER_TABLE g_ComBoardHandlers;

// Trunk-group, network-port, ping, gateway, CPU and mobile-signal messages (operations/com_net.cpp).
extern const MSG_HANDLER_TABLE g_ComNetHandlers;

// Optical board answers (operations/opt.cpp).
extern const MSG_HANDLER_TABLE g_OptHandlers;

// PRI D-channel, SIP stack and gateway-address answers (operations/pri.cpp, sip.cpp, xoip.cpp).
extern const MSG_HANDLER_TABLE g_PriHandlers;
extern const MSG_HANDLER_TABLE g_SipHandlers;
extern const MSG_HANDLER_TABLE g_XoipHandlers;

// SS7 entity and circuit answers (operations/ss7_entities.cpp, ss7_circuits.cpp).
extern const MSG_HANDLER_TABLE g_Ss7EntityHandlers;
extern const MSG_HANDLER_TABLE g_Ss7CircuitHandlers;

// Node/unit reads and MC/PRD configuration answers (operations/mc_nodes.cpp, mc_config.cpp).
extern const MSG_HANDLER_TABLE g_McNodeHandlers;
extern const MSG_HANDLER_TABLE g_McCfgHandlers;
extern const MSG_HANDLER_TABLE g_McParamHandlers;  // parameter lists (operations/mc_params.cpp)

// Signalling, capability, mixing and statistics answers (operations/com_signal.cpp, com_stats.cpp).
extern const MSG_HANDLER_TABLE g_ComSignalHandlers;
extern const MSG_HANDLER_TABLE g_ComStatsHandlers;

// M3GC unit and 3G board answers and indications (operations/m3g.cpp).
extern const MSG_HANDLER_TABLE g_M3gHandlers;

namespace {

// Every family's rows; a family adds its table here.
const MSG_HANDLER_TABLE *const kFamilies[] = {
    &g_ComSignalHandlers,
    &g_ComStatsHandlers,
    &g_Ss7EntityHandlers,
    &g_Ss7CircuitHandlers,
    &g_OptHandlers,
    &g_LinkHandlers,
    &g_EvtHandlers,
    &g_BrdCacheHandlers,
    &g_AlarmHandlers,
    &g_MbHandlers,
    &g_MbUserHandlers,
    &g_MbDetectorHandlers,
    &g_AgHandlers,
    &g_PriHandlers,
    &g_SipHandlers,
    &g_XoipHandlers,
    &g_ComBoardHandlers,
    &g_ComNetHandlers,
    &g_McNodeHandlers,
    &g_McCfgHandlers,
    &g_McParamHandlers,
    &g_M3gHandlers,
};

constinit std::atomic<const MSG_HANDLER_ENTRY *> g_rows[0x10000] = {};
constinit std::atomic<NodePollFn> g_nodePoll{nullptr};

}  // namespace

void WtResp_InstallHandlers()
{
    for (const MSG_HANDLER_TABLE *fam : kFamilies)
        for (size_t i = 0; i < fam->count; ++i)
            g_rows[fam->rows[i].MT].store(&fam->rows[i], std::memory_order_release);
}

const MSG_HANDLER_ENTRY *WtResp_SetHandler(uint16_t mt, const MSG_HANDLER_ENTRY *entry)
{
    return g_rows[mt].exchange(entry, std::memory_order_acq_rel);
}

const MSG_HANDLER_ENTRY *WtResp_GetHandler(uint16_t mt)
{
    return g_rows[mt].load(std::memory_order_acquire);
}

void WtResp_SetNodePoll(NodePollFn fn) { g_nodePoll.store(fn, std::memory_order_release); }
NodePollFn WtResp_GetNodePoll() { return g_nodePoll.load(std::memory_order_acquire); }

// ---- MsgReader -------------------------------------------------------------------

uint16_t MsgReader::Peek16(uint32_t off) const
{
    if (off + 2 > len_)
        return 0;
    return static_cast<uint16_t>(p_[off] << 8 | p_[off + 1]);
}

uint32_t MsgReader::Peek32(uint32_t off) const
{
    if (off + 4 > len_)
        return 0;
    return uint32_t{p_[off]} << 24 | uint32_t{p_[off + 1]} << 16 | uint32_t{p_[off + 2]} << 8 | p_[off + 3];
}

bool MsgReader::Seek(uint32_t off)
{
    if (off > len_) {
        ok_ = false;
        pos_ = len_;
        return false;
    }
    pos_ = off;
    return true;
}

bool MsgReader::Skip(uint32_t n) { return Raw(n) != nullptr || n == 0; }

const uint8_t *MsgReader::Raw(uint32_t n)
{
    if (!Has(n)) {
        ok_ = false;
        pos_ = len_;
        return nullptr;
    }
    const uint8_t *at = p_ + pos_;
    pos_ += n;
    return at;
}

uint8_t MsgReader::U8()
{
    const uint8_t *b = Raw(1);
    return b ? b[0] : 0;
}

uint16_t MsgReader::U16()
{
    const uint8_t *b = Raw(2);
    return b ? static_cast<uint16_t>(b[0] << 8 | b[1]) : 0;
}

uint32_t MsgReader::U32()
{
    const uint8_t *b = Raw(4);
    return b ? uint32_t{b[0]} << 24 | uint32_t{b[1]} << 16 | uint32_t{b[2]} << 8 | b[3] : 0;
}

bool MsgReader::Bytes(void *dst, uint32_t n)
{
    const uint8_t *b = Raw(n);
    if (!dst)
        return b != nullptr;
    if (b)
        std::memcpy(dst, b, n);
    else
        std::memset(dst, 0, n);
    return b != nullptr;
}

bool MsgReader::Text(char *dst, size_t cap, uint32_t fieldLen)
{
    const uint8_t *b = Raw(fieldLen);
    if (!dst || cap == 0)
        return b != nullptr;
    size_t n = 0;
    if (b)
        while (n < fieldLen && n + 1 < cap && b[n] != 0)
            ++n;
    if (n)
        std::memcpy(dst, b, n);
    dst[n] = '\0';
    return b != nullptr;
}

uint32_t MsgReader::Clamp(uint32_t count, uint32_t itemSize, uint32_t capacity) const
{
    uint32_t n = count < capacity ? count : capacity;
    if (itemSize != 0 && n > Remaining() / itemSize)
        n = Remaining() / itemSize;
    return n;
}

// ---- The table -------------------------------------------------------------------

namespace {

thread_local bool t_libraryThread = false;

unsigned ThreadId() { return static_cast<unsigned>(::syscall(SYS_gettid)); }

constexpr auto kTurn = std::chrono::milliseconds(10);  // the timer's rhythm
constexpr int kIdleWaitMs = 1000;  // bound of a sleep that a release or a notification ends earlier
constexpr int kStopWaitMs = 500;
constexpr int64_t kReclaimEveryUs = 1000000;  // a reclaim walk costs tens of ms: at most once a second
constexpr int64_t kFreeLookEveryUs = 10000;   // the free count takes the number lock that every caller takes

}  // namespace

COWtRespTab &WtRespTab()
{
    // Never destroyed: the library's threads may outlive static destruction.
    static COWtRespTab *const tab = new COWtRespTab;
    return *tab;
}

COWtRespTab::COWtRespTab() = default;

COWtRespTab::~COWtRespTab()
{
    Join();
    Destroy();
}

bool COWtRespTab::OnLibraryThread() { return t_libraryThread; }
void COWtRespTab::MarkLibraryThread(bool on) { t_libraryThread = on; }

int COWtRespTab::Create(uint32_t count, uint16_t semCount)
{
    if (Created())
        return 0;
    if (count == 0 || semCount == 0 || semCount >= WAIT_NO_SEM)
        return -1;
    std::unique_ptr<WAIT_SLOT[]> slots(new (std::nothrow) WAIT_SLOT[count]());
    std::unique_ptr<OSemaphore[]> sems(new (std::nothrow) OSemaphore[semCount]);
    std::unique_ptr<uint16_t[]> storage(new (std::nothrow) uint16_t[size_t{semCount} + 1]);
    std::unique_ptr<FLMsgQueue> freeSems(new (std::nothrow) FLMsgQueue);
    std::unique_ptr<uint16_t[]> wakes(new (std::nothrow) uint16_t[size_t{semCount} + 1]);
    if (!slots || !sems || !storage || !freeSems || !wakes)
        return -1;
    for (uint32_t i = 0; i < count; ++i)
        slots[i].state = SLOT_RELEASED;
    if (freeSems->Create(storage.get(), uint32_t{semCount} + 1, sizeof(uint16_t)) != 0)
        return -1;
    for (uint16_t n = 0; n < semCount; ++n) {
        if (sems[n].Create(1) != 0 || freeSems->PutMsg(&n) != 0) {
            for (uint16_t k = 0; k <= n; ++k)
                sems[k].Close();
            return -1;
        }
    }
    slots_ = std::move(slots);
    sems_ = std::move(sems);
    semStorage_ = std::move(storage);
    freeSems_ = std::move(freeSems);
    {
        std::lock_guard<std::mutex> g(wakeMu_);
        wakes_ = std::move(wakes);
        wakeRd_ = wakeWr_ = 0;
        wakesQueued_.store(0, std::memory_order_relaxed);
    }
    count_ = count;
    semCount_ = semCount;
    WtResp_InstallHandlers();
    created_.store(true, std::memory_order_release);
    return 0;
}

void COWtRespTab::Destroy()
{
    Join();
    if (!Created())
        return;
    created_.store(false, std::memory_order_release);
    for (uint16_t n = 0; n < semCount_; ++n)
        sems_[n].Close();
    if (freeSems_)
        freeSems_->Destroy();
    {
        std::lock_guard<std::mutex> g(wakeMu_);
        wakes_.reset();
        wakeRd_ = wakeWr_ = 0;
        wakesQueued_.store(0, std::memory_order_relaxed);
    }
    freeSems_.reset();
    semStorage_.reset();
    sems_.reset();
    slots_.reset();
    count_ = 0;
    semCount_ = 0;
}

WAIT_SLOT *COWtRespTab::GetSlot(uint32_t sn)
{
    if (!Created() || sn >= count_)
        return nullptr;
    return &slots_[sn];
}

uint8_t COWtRespTab::SlotState(const WAIT_SLOT *s)
{
    return std::atomic_ref<uint8_t>(const_cast<WAIT_SLOT *>(s)->state).load(std::memory_order_acquire);
}

void COWtRespTab::SetSlotState(WAIT_SLOT *s, uint8_t state)
{
    std::atomic_ref<uint8_t>(s->state).store(state, std::memory_order_release);
}

uint16_t COWtRespTab::SlotSem(const WAIT_SLOT *s)
{
    return std::atomic_ref<uint16_t>(const_cast<WAIT_SLOT *>(s)->sem).load(std::memory_order_acquire);
}

void COWtRespTab::SetSlotSem(WAIT_SLOT *s, uint16_t sem)
{
    std::atomic_ref<uint16_t>(s->sem).store(sem, std::memory_order_release);
}

int16_t COWtRespTab::SlotRet(const WAIT_SLOT *s)
{
    return std::atomic_ref<int16_t>(const_cast<WAIT_SLOT *>(s)->Ret).load(std::memory_order_acquire);
}

void COWtRespTab::SetSlotRet(WAIT_SLOT *s, int16_t ret)
{
    std::atomic_ref<int16_t>(s->Ret).store(ret, std::memory_order_release);
}

int COWtRespTab::MarkSlot(uint32_t sn, uint8_t state)
{
    WAIT_SLOT *slot = GetSlot(sn);
    if (!slot)
        return -1;
    SnLockGuard lock(*this);
    slot->ctx.link = 0;
    SetSlotState(slot, state);
    return 0;
}

int COWtRespTab::AllocSem(uint16_t *out)
{
    if (!Created() || !out)
        return -1;
    uint16_t n = WAIT_NO_SEM;
    if (freeSems_->GetMsg(&n) != 0)
        return -1;
    *out = n;
    return 0;
}

int COWtRespTab::FreeSem(uint16_t n)
{
    if (!Created() || n >= semCount_)
        return -1;
    return freeSems_->PutMsg(&n);
}

uint32_t COWtRespTab::FreeSemCount() { return Created() ? freeSems_->Count() : 0; }

int COWtRespTab::WaitSem(uint16_t n, int32_t ms)
{
    if (!Created() || n >= semCount_)
        return -1;
    return sems_[n].Wait(ms);
}

int COWtRespTab::SignalSem(uint16_t n)
{
    if (!Created() || n >= semCount_)
        return -1;
    return sems_[n].Release(1);
}

int COWtRespTab::CheckResp(uint8_t link, uint16_t mt, uint32_t sn)
{
    SnQueue *snq = GetSnQueue();
    if (!Created() || !snq || sn >= count_ || sn >= snq->Count()) {
        std::printf("ERROR >>> [MT=0x%x] [SN=%x]\n", mt, sn);
        return -1;
    }
    if (!snq->InUse(sn))
        return -1;  // late, or never asked for
    const uint16_t reqType = snq->ReqType(sn);
    const uint16_t expected = static_cast<uint16_t>(reqType + MT_RESP_BIT);
    if (mt == expected)
        return 0;
    std::printf("ERROR >>> [SN=0x%x] MT=0x%x RespMT=0x%x, but RespMT=0x%x \n", sn, reqType, expected, mt);
    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(link),
                "ERROR >>> [SN=0x%x] MT=0x%x RespMT=0x%x, but RespMT=0x%x \r\n", sn, reqType, expected, mt);
    return -1;
}

int COWtRespTab::CheckResp(uint8_t link, const RESP_MSG_HEAD &head)
{
    return CheckResp(link, head.Head.MT, head.Head.SN);
}

uint16_t COWtRespTab::Complete(WAIT_SLOT *slot, uint32_t sn, int16_t ret)
{
    switch (SlotState(slot)) {
    case SLOT_ASYNC:
        SetSlotState(slot, SLOT_RELEASED);
        GetSnQueue()->Free(sn);
        return WAIT_NO_SEM;
    case SLOT_SYNC: {
        SetSlotRet(slot, ret);
        const uint16_t sem = SlotSem(slot);
        SetSlotState(slot, SLOT_DONE);
        return sem;
    }
    default:
        return WAIT_NO_SEM;  // held for its handler, or already completed
    }
}

int COWtRespTab::CompleteSlot(uint32_t sn, uint8_t async, int16_t result)
{
    SnLockGuard lock(*this);
    SnQueue *snq = GetSnQueue();
    WAIT_SLOT *slot = GetSlot(sn);
    if (!slot || !snq || !snq->InUse(sn))
        return 0;  // the caller has gone; nothing of its may be touched
    SetSlotRet(slot, result);
    if (async) {
        SetSlotState(slot, SLOT_RELEASED);
        snq->Free(sn);
        return 0;
    }
    const uint16_t sem = SlotSem(slot);
    SetSlotState(slot, SLOT_DONE);
    if (sem != WAIT_NO_SEM)
        SignalSem(sem);
    return 0;
}

int COWtRespTab::EndSlot(uint8_t link, uint32_t sn, int16_t result)
{
    uint16_t wake = WAIT_NO_SEM;
    {
        SnLockGuard lock(*this);
        SnQueue *snq = GetSnQueue();
        WAIT_SLOT *slot = GetSlot(sn);
        if (!slot || !snq || !snq->InUse(sn))
            return -1;
        const uint8_t state = SlotState(slot);
        if (state != SLOT_ASYNC && !(state == SLOT_HELD && slot->ctx.async))
            return -1;
        // The answer the MC can no longer give: a bare head with result.
        const uint16_t mt = static_cast<uint16_t>(snq->ReqType(sn) + MT_RESP_BIT);
        const uint8_t msg[sizeof(RESP_MSG_HEAD)] = {
            0, sizeof msg - MSG_LEN_FIELD_SIZE, uint8_t(mt >> 8), uint8_t(mt),
            uint8_t(sn >> 24), uint8_t(sn >> 16), uint8_t(sn >> 8), uint8_t(sn),
            0, 0, 0, 0, uint8_t(uint16_t(result) >> 8), uint8_t(result)};
        // Past the handler's length check: the handlers read through the
        // bounded reader and end the call on a result that is not 0.
        if (const MSG_HANDLER_ENTRY *row = WtResp_GetHandler(mt))
            row->fn(link, msg, sizeof msg);
        if (snq->InUse(sn))
            wake = Complete(slot, sn, result);
        if (snq->InUse(sn) && SlotState(slot) == SLOT_HELD) {
            // A handler that did not end it: nothing will.
            SetSlotState(slot, SLOT_RELEASED);
            snq->Free(sn);
        }
    }
    if (wake != WAIT_NO_SEM)
        SignalSem(wake);
    return 0;
}

uint32_t COWtRespTab::EndLinkSlots(uint8_t link, int16_t result)
{
    SnQueue *snq = GetSnQueue();
    if (!Created() || !snq || link == 0)
        return 0;
    uint32_t ended = 0;
    for (uint32_t sn = 0; sn < count_ && sn < snq->Count(); ++sn) {
        if (!snq->InUse(sn))
            continue;
        WAIT_SLOT *slot = &slots_[sn];
        bool mine;
        {
            SnLockGuard lock(*this);
            mine = snq->InUse(sn) && slot->ctx.link == link;
        }
        if (mine && EndSlot(link, sn, result) == 0)
            ++ended;
    }
    return ended;
}

uint32_t COWtRespTab::ReclaimNumbers()
{
    SnQueue *snq = GetSnQueue();
    if (!snq)
        return 0;
    return snq->Reclaim([this](uint32_t sn) {
        WAIT_SLOT *slot = GetSlot(sn);
        if (slot && SlotState(slot) == SLOT_HELD && slot->ctx.async)
            EndSlot(slot->ctx.link, sn, OAM_ERR_TIMEOUT);
    });
}

int COWtRespTab::Dispatch()
{
    static uint8_t buf[WAIT_MSG_MAX];  // under dispatchMu_
    std::lock_guard<std::mutex> g(dispatchMu_);
    const int32_t maxLinks = OSys_MaxMcNum();
    for (int32_t n = 1; n <= maxLinks && n < int32_t{NETCOM_LINK_COUNT}; ++n) {
        const uint8_t link = static_cast<uint8_t>(n);
        if (!OMcCom_IsLinkUsed(link))
            continue;
        const int len = OMcCom_GetRecvMsg(link, buf);
        if (len >= 0)
            return DispatchMsg(link, buf, static_cast<uint32_t>(len));
    }
    return -1;
}

bool COWtRespTab::DispatchWaiting(uint8_t link, const uint8_t *msg, uint32_t len)
{
    if (!msg || len < sizeof(MSG_HEAD) || len > WAIT_MSG_MAX)
        return false;
    const MsgReader head(msg, len);
    if (!MsgIsResponse(head.MT()))
        return false;
    const WAIT_SLOT *slot = GetSlot(head.SN());
    if (!slot || SlotState(slot) != SLOT_SYNC)
        return false;  // events and held answers keep the dispatcher's thread
    std::unique_lock<std::mutex> g(dispatchMu_, std::try_to_lock);
    if (!g.owns_lock())
        return false;
    DispatchOne(link, msg, len, false);
    return true;
}

int COWtRespTab::DispatchMsg(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return DispatchOne(link, msg, len, true);
}

void COWtRespTab::QueueWake(uint16_t sem)
{
    {
        std::lock_guard<std::mutex> g(wakeMu_);
        const uint32_t places = uint32_t{semCount_} + 1;
        // Each semaphore has at most one caller, and that caller one answer:
        // the ring never holds more than semCount_. Should it be full, the
        // release is made at once rather than lost.
        if (wakes_ && (wakeWr_ + 1) % places != wakeRd_) {
            wakes_[wakeWr_] = sem;
            wakeWr_ = (wakeWr_ + 1) % places;
            wakesQueued_.fetch_add(1, std::memory_order_release);
            return;
        }
    }
    SignalSem(sem);
}

void COWtRespTab::WakeCallers(unsigned sleepers)
{
    while (sleepers > 0 && wakesQueued_.load(std::memory_order_acquire) != 0) {
        uint16_t sem;
        {
            std::lock_guard<std::mutex> g(wakeMu_);
            if (!wakes_ || wakeRd_ == wakeWr_)
                return;
            sem = wakes_[wakeRd_];
            wakeRd_ = (wakeRd_ + 1) % (uint32_t{semCount_} + 1);
            wakesQueued_.fetch_sub(1, std::memory_order_relaxed);
        }
        // A caller not asleep yet finds the release when it waits, or sees
        // its slot done first; either way only sleepers count.
        bool woke = false;
        if (Created() && sem < semCount_ && sems_[sem].Release(&woke) == 0 && woke)
            --sleepers;
    }
}

int COWtRespTab::DispatchOne(uint8_t link, const uint8_t *msg, uint32_t len, bool wakeNow)
{
    if (!msg || len < sizeof(MSG_HEAD) || len > WAIT_MSG_MAX)
        return -1;
    const MsgReader head(msg, len);
    const uint16_t mt = head.MT();
    const uint32_t sn = head.SN();
    const MSG_HANDLER_ENTRY *row = WtResp_GetHandler(mt);
    const bool isShort = row && len < row->minLen;

    if (!MsgIsResponse(mt)) {
        if (!row)
            return 0;  // no handler: no general response either
        if (isShort) {
            OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(link),
                        "Dispatch >>> (MT=0x%x, SN=%u) indication too short: %u bytes, at least %u. \r\n", mt, sn,
                        len, row->minLen);
            SendGeneralResp(link, GENERAL_RESP_REJECT, mt, sn);
            return 0;
        }
        {
            const OMcCom_SendLater later;  // the events first, then the send thread's wake-up
            row->fn(link, msg, len);
        }
        return 0;
    }

    // A response: the handler's copy and the completion are one step for a
    // caller that gives up, which frees its number under the same lock.
    uint16_t wake = WAIT_NO_SEM;
    {
        SnLockGuard lock(*this);
        int handled = 0;
        if (row && !isShort)
            handled = row->fn(link, msg, len);
        if (CheckResp(0, mt, sn) != 0)
            return -1;
        int16_t ret = head.HasRet() ? head.Ret() : WAIT_RET_MALFORMED;
        // A refusal carries no body: it is the MC's answer, which the
        // call logs as its failure, not a short frame.
        const bool refused = head.HasRet() && ret != 0;
        if (ret == 0 && isShort)
            ret = WAIT_RET_MALFORMED;
        if (ret == 0 && handled != 0)
            ret = static_cast<int16_t>(handled < INT16_MIN ? INT16_MIN : handled > INT16_MAX ? INT16_MAX : handled);
        if (isShort && !refused)
            OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(link),
                        "Dispatch >>> (MT=0x%x, SN=%u) response too short: %u bytes, at least %u. \r\n", mt, sn,
                        len, row->minLen);
        wake = Complete(GetSlot(sn), sn, ret);
    }
    // The caller is woken once the lock is let go, so that it does not wake
    // only to wait for the lock. Its wait looks at the slot, not at the
    // release: one that comes after the caller has given up only costs the
    // semaphore's next user another turn of its wait.
    if (wake != WAIT_NO_SEM) {
        QueueWake(wake);
        if (wakeNow)
            WakeCallers(1);
    }
    return 0;
}

int COWtRespTab::SendGeneralResp(uint8_t link, int16_t ret, uint16_t mt, uint32_t sn)
{
    GENERAL_RESP resp = MsgMakeGeneralResp(mt, sn, ret);
    uint8_t net[sizeof(GENERAL_RESP)] = {};
    if (H2N_ConvertByName("GENERAL_RESP", &resp, net, MSG_HOST_TO_NET) != 1)
        return -1;
    return OMcCom_SendMsg(link, net, sizeof net) == 0 ? 0 : -1;
}

// ---- Threads ---------------------------------------------------------------------

bool COWtRespTab::ThreadsRunning() const
{
    return mainRunning_.load(std::memory_order_acquire) || timerRunning_.load(std::memory_order_acquire);
}

int COWtRespTab::StartThreads()
{
    std::lock_guard<std::mutex> g(threadLock_);
    stop_.store(false, std::memory_order_release);
    try {
        if (!mainRunning_.load(std::memory_order_acquire)) {
            if (mainThread_.joinable())
                mainThread_.join();
            mainRunning_.store(true, std::memory_order_release);
            mainThread_ = std::thread([this] { MainProcThread(); });
        }
        if (!timerRunning_.load(std::memory_order_acquire)) {
            if (timerThread_.joinable())
                timerThread_.join();
            timerRunning_.store(true, std::memory_order_release);
            timerThread_ = std::thread([this] { OamTimerThread(); });
        }
    } catch (const std::system_error &) {
        if (!mainThread_.joinable())
            mainRunning_.store(false, std::memory_order_release);
        if (!timerThread_.joinable())
            timerRunning_.store(false, std::memory_order_release);
        return -1;
    }
    return 0;
}

void COWtRespTab::WakeTimer()
{
    {
        std::lock_guard<std::mutex> g(timerMu_);
        ++timerWakes_;
    }
    timerCv_.notify_all();
}

// Sets the stop flag and wakes both threads: the dispatcher with one release
// of the receive semaphore (a spare one only costs an empty turn later).
void COWtRespTab::AskThreadsToStop()
{
    stop_.store(true, std::memory_order_release);
    WakeTimer();
    if (mainRunning_.load(std::memory_order_acquire))
        OApi_RecvSem().Release(1);
}

void COWtRespTab::Stop()
{
    AskThreadsToStop();
    for (int waited = 0; ThreadsRunning() && waited < kStopWaitMs; waited += 10)
        std::this_thread::sleep_for(kTurn);
}

void COWtRespTab::Join()
{
    std::lock_guard<std::mutex> g(threadLock_);
    AskThreadsToStop();
    if (mainThread_.joinable())
        mainThread_.join();
    if (timerThread_.joinable())
        timerThread_.join();
}

void COWtRespTab::MainProcThread()
{
    // Every message the link threads receive comes through here: at a lower
    // priority than theirs, each hand-off would wait behind the caller's
    // other work.
    OApi_RaiseThreadPriority();
    MarkLibraryThread(true);
    const unsigned tid = ThreadId();
    OLog_Printf(&g_OamLog, LOG_MOD_SYS, "<THREAD> %s start success! thread id=0x%x(%d) \r\n",
                "COWtRespTab::MainProcThreadEntry", tid, static_cast<int>(tid));
    std::printf("COWtRespTab::MainProcThread start.\n");
    int64_t lastReclaim = INT64_MIN / 2;
    int64_t lastLook = INT64_MIN / 2;
    while (!stop_.load(std::memory_order_acquire)) {
        SnQueue *snq = GetSnQueue();
        const int64_t now = SnQueue::SteadyNowUs();
        if (snq && snq->Created() && now - lastLook >= kFreeLookEveryUs) {
            lastLook = now;
            if (snq->FreeCount() < SnQueue::kReclaimBelowFree && now - lastReclaim >= kReclaimEveryUs) {
                lastReclaim = now;
                ReclaimNumbers();
            }
        }
        // Every queued message releases the semaphore once; the bound only
        // keeps the reclaim above going while nothing arrives.
        if (OApi_RecvSem().Wait(kIdleWaitMs) == -1)
            std::this_thread::sleep_for(kTurn);  // no receive semaphore yet
        Dispatch();
    }
    std::printf("COWtRespTab::MainProcThread end.\n");
    OLog_Printf(&g_OamLog, LOG_MOD_SYS, "<THREAD> %s exit! thread id=0x%x(%d) \r\n",
                "COWtRespTab::MainProcThreadEntry", tid, static_cast<int>(tid));
    mainRunning_.store(false, std::memory_order_release);
}

void COWtRespTab::OamTimerThread()
{
    MarkLibraryThread(true);
    const unsigned tid = ThreadId();
    OLog_Printf(&g_OamLog, LOG_MOD_SYS, "<THREAD> %s start success! thread id=0x%x(%d) \r\n",
                "COWtRespTab::OamTimerThreadEntry", tid, static_cast<int>(tid));
    std::printf("COWtRespTab::OamTimerThread start.\n");
    uint32_t visits = 0;  // one counter for all links
    while (!stop_.load(std::memory_order_acquire)) {
        uint64_t seen;
        {
            std::lock_guard<std::mutex> g(timerMu_);
            seen = timerWakes_;
        }
        // One turn: every usable link is visited once.
        const uint32_t every = pollEvery_.load(std::memory_order_relaxed);
        uint32_t usable = 0;
        const int32_t maxLinks = OSys_MaxMcNum();
        for (int32_t n = 1; n <= maxLinks && n < int32_t{NETCOM_LINK_COUNT}; ++n) {
            const uint8_t link = static_cast<uint8_t>(n);
            if (!OMcCom_IsLinkOk(link))
                continue;
            ++usable;
            if (visits < every) {
                ++visits;
                continue;
            }
            if (NodePollFn poll = WtResp_GetNodePoll())
                poll(link, 255, 1, OLog_FilterByte(LOG_FLT_BRDPOLL));
            visits = 0;
        }
        // The turns in which every visit only counts pass asleep: the thread
        // wakes for the turn with the next poll (or when told that a link
        // became usable, the knob changed, or to stop), and counts the turns
        // it slept through. With no usable link it waits to be told.
        const uint64_t quiet = usable && visits < every ? (every - visits) / usable : 0;
        const auto from = std::chrono::steady_clock::now();
        const uint64_t turns = usable ? quiet + 1 : UINT64_MAX;
        const auto due = from + kTurn * static_cast<int64_t>(std::min<uint64_t>(turns, kIdleWaitMs / kTurn.count()));
        {
            std::unique_lock<std::mutex> lk(timerMu_);
            timerCv_.wait_until(lk, due, [&] { return timerWakes_ != seen || stop_.load(std::memory_order_acquire); });
        }
        const uint64_t slept = static_cast<uint64_t>((std::chrono::steady_clock::now() - from) / kTurn);
        visits += static_cast<uint32_t>(std::min(slept, quiet) * usable);
    }
    std::printf("COWtRespTab::OamTimerThread end.\n");
    OLog_Printf(&g_OamLog, LOG_MOD_SYS, "<THREAD> %s exit! thread id=0x%x(%d) \r\n",
                "COWtRespTab::OamTimerThreadEntry", tid, static_cast<int>(tid));
    timerRunning_.store(false, std::memory_order_release);
}

// ---- Sequence-number lock ----------------------------------------------------------

SnLockGuard::SnLockGuard(COWtRespTab &tab) : snq_(tab.GetSnQueue())
{
    if (snq_)
        snq_->Lock();
}

SnLockGuard::~SnLockGuard()
{
    if (snq_)
        snq_->Unlock();
}

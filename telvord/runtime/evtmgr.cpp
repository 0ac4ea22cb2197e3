/*
 * Passes events from library producers to application threads through a fixed ring. Put copies an
 * event into the ring, Wait or the non-blocking Get moves it into the taker's record, and the
 * exported getters read the calling thread's own record. Larger data sits in a heap block or pool
 * buffer that travels with the event and is released once that thread gets its next turn in Wait.
 * ringMu_ guards the ring and the waiters, poolMu_ the pool and its life number, lifeMu_ start and
 * stop; where they nest, the order is lifeMu_, ringMu_, poolMu_.
 */
#include "runtime/evtmgr.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "runtime/bigbufpool.h"
#include "runtime/errors.h"
#include "runtime/log.h"
#include "runtime/netcom.h"
#include "runtime/producers.h"
#include "runtime/tls.h"

namespace {

struct EvtNameRow {
    uint32_t type;
    const char *name;
};

// Sorted by type. 4110 has a constant but no name, as the callers expect.
constexpr EvtNameRow kEvtNames[] = {
    {EVT_FT_COM, "EVT_FT_COM"},
    {EVT_UPDATEFM_COM, "EVT_UPDATEFM_COM"},
    {EVT_GETUSER_COM, "EVT_GETUSER_COM"},
    {EVT_GETLOG_COM, "EVT_GETLOG_COM"},
    {EVT_MC_LINKOK, "EVT_MC_LINKOK"},
    {EVT_MC_LINKFAIL, "EVT_MC_LINKFAIL"},
    {EVT_FMTFLASH_COM, "EVT_FMTFLASH_COM"},
    {EVT_SPAN_ALARM, "EVT_SPAN_ALARM"},
    {EVT_DCH_ALARM, "EVT_DCH_ALARM"},
    {EVT_S7LINK_ALARM, "EVT_S7LINK_ALARM"},
    {EVT_M3G_BRD_CONN_STATUS, "EVT_M3G_BRD_CONN_STATUS"},
    {EVT_M3G_BRD_STATINFO, "EVT_M3G_BRD_STATINFO"},
    {EVT_GETRUVDEV_STATINFO, "EVT_GETRUVDEV_STATINFO"},
    {EVT_SPANCH_BLOCKED, "EVT_SPANCH_BLOCKED"},
    {EVT_SPANCH_UNBLOCKED, "EVT_SPANCH_UNBLOCKED"},
    {EVT_TEMPDET_ALARM, "EVT_TEMPDET_ALARM"},
    {EVT_FUNDET_ALARM, "EVT_FUNDET_ALARM"},
    {EVT_SIPSTACK_STATUS, "EVT_SIPSTACK_STATUS"},
    {EVT_MOB_SQ_IND, "EVT_MOB_SQ_IND"},
    {EVT_MOB_SETSMSC, "EVT_MOB_SETSMSC"},
    {EVT_MOB_GETSMSC, "EVT_MOB_GETSMSC"},
    {EVT_COM_SETMIXPARM, "EVT_COM_SETMIXPARM"},
    {EVT_COM_GETMIXPARM, "EVT_COM_GETMIXPARM"},
    {EVT_COM_SETTRUNKGRP_CFG, "EVT_COM_SETTRUNKGRP_CFG"},
    {EVT_COM_GETTRUNKGRP_CFG, "EVT_COM_GETTRUNKGRP_CFG"},
    {EVT_COM_GETBRDSTATUS, "EVT_COM_GETBRDSTATUS"},
    {EVT_COM_GETNET1_CFG, "EVT_COM_GETNET1_CFG"},
    {EVT_COM_PING, "EVT_COM_PING"},
    {EVT_COM_PING_RESULT, "EVT_COM_PING_RESULT"},
    {EVT_COM_PING_STATINFO, "EVT_COM_PING_STATINFO"},
    {EVT_COM_GETGATEWAYSTATUS, "EVT_COM_GETGATEWAYSTATUS"},
    {EVT_COM_GATEWAYSTATUS, "EVT_COM_GATEWAYSTATUS"},
    {EVT_COM_GETMOBILEMODS, "EVT_COM_GETMOBILEMODS"},
    {EVT_DATA_ERROR, "EVT_DATA_ERROR"},
};

// The order must be strictly ascending because OApi_EvtName searches the table by halves; the >=
// rejects two rows of one type as well. It is evaluated by the static_assert, so a misplaced row
// stops the build.
constexpr bool NamesSorted()
{
    for (size_t i = 1; i < std::size(kEvtNames); ++i)
        if (kEvtNames[i - 1].type >= kEvtNames[i].type)
            return false;
    return true;
}
static_assert(NamesSorted());

// Alarm-like events log under ALAM, the rest under SYS.
uint32_t EvtLogLevel(const EVTQ_ITEM &it)
{
    uint32_t mod = LOG_MOD_SYS;
    switch (it.evtType) {
    case EVT_SPAN_ALARM:
    case EVT_DCH_ALARM:
    case EVT_S7LINK_ALARM:
    case EVT_SPANCH_BLOCKED:
    case EVT_SPANCH_UNBLOCKED:
    case EVT_TEMPDET_ALARM:
    case EVT_FUNDET_ALARM:
    case EVT_SIPSTACK_STATUS:
        mod = LOG_MOD_ALAM;
        break;
    default:
        break;
    }
    return mod | LOG_LINK(it.mcNo);
}

// The store byte holds the storage kind in the mask bits and the EVT_PAYLOAD_FOLLOWS flag beside
// them. Comparing it.store itself with a kind would miss events that carry the flag.
uint8_t StoreOf(const EVTQ_ITEM &it)
{
    return it.store & EVT_STORE_MASK;
}

// Meaningful only for EVT_STORE_HEAP, where OAM_sr_putevt left the block's address in the first
// bytes of data. It is copied out because a byte array need not be aligned for a pointer.
void *HeapPtr(const EVTQ_ITEM &it)
{
    void *p = nullptr;
    std::memcpy(&p, it.data, sizeof p);
    return p;
}

OAM_EVT_DATA HeadOf(const EVTQ_ITEM &it)
{
    OAM_EVT_DATA h;
    std::memcpy(&h, it.data, sizeof h);
    return h;
}

// The first byte of the head's payload field, for events that keep a value there.
uint8_t PayloadFieldByte(const EVTQ_ITEM &it)
{
    // FixDelivered leaves this field alone for inline events without a following payload, so a
    // value kept here also reaches the reader unchanged.
    return it.data[offsetof(OAM_EVT_DATA, payload)];
}

// Object and detail texts of the success line; empty for types without
// them or when the record does not carry what they print.
void EvtTexts(const EVTQ_ITEM &it, char *obj, size_t objSize, char *det, size_t detSize)
{
    obj[0] = det[0] = '\0';
    const uint8_t st = StoreOf(it);
    // The cast keeps the comparison signed: a negative dataLen ends here instead of turning into a
    // huge avail below. Kinds whose data array does not start with a head end here too.
    if ((st != EVT_STORE_INLINE && st != EVT_STORE_HEAD_BIGBUF) || it.dataLen < int32_t{sizeof(OAM_EVT_DATA)})
        return;
    const OAM_EVT_DATA h = HeadOf(it);
    const uint8_t *p = it.data + sizeof(OAM_EVT_DATA);
    const size_t avail = static_cast<size_t>(it.dataLen) - sizeof(OAM_EVT_DATA);
    const bool follows = (it.store & EVT_PAYLOAD_FOLLOWS) != 0;
    // Without the flag, bytes behind the head do not count as payload, whatever dataLen says. With
    // it, an event that needs 5 bytes and has 4 leaves both texts empty.
    auto has = [&](size_t n) { return follows && avail >= n; };
    // Copies the payload into v when it is all there.
    auto take = [&](auto &v) {
        if (!has(sizeof v))
            return false;
        std::memcpy(&v, p, sizeof v);
        return true;
    };

    switch (it.evtType) {
    case EVT_SPAN_ALARM:
        if (SPAN_ALARM_BITS bits; take(bits)) {
            snprintf(obj, objSize, "SPAN[%d:%02d:%d]", h.nodeNo, h.brdNo, h.index);
            snprintf(det, detSize, "Alarm = 0x%x", bits);
        }
        break;
    case EVT_DCH_ALARM:
        if (has(sizeof(DCH_ALARM_ITEM))) {
            snprintf(obj, objSize, "PRI[%d:%d]", h.nodeNo, h.brdNo);
            snprintf(det, detSize, "DCH[%d:%02d:%d:%02d] ID=%d, Alarm=%d", p[0], p[1], p[2], p[3], p[4], p[5]);
        }
        break;
    case EVT_S7LINK_ALARM:
        if (has(sizeof(S7LINK_ALARM_ITEM))) {
            snprintf(obj, objSize, "SS7[%d:%d]", h.nodeNo, h.brdNo);
            snprintf(det, detSize, "LINK[%d:%d] ID=%d, Alarm=%d", p[0], p[1], p[2], p[3]);
        }
        break;
    case EVT_SPANCH_BLOCKED:
    case EVT_SPANCH_UNBLOCKED:
        if (SPANCH_STATE s; take(s)) {
            snprintf(obj, objSize, "SPANCH[%d:%02d:%d:%02d]", h.nodeNo, h.brdNo, h.index, s.channel);
            snprintf(det, detSize, "CicState = %d", s.state);
        }
        break;
    case EVT_TEMPDET_ALARM:
        if (TEMPDET_VALUE v; take(v)) {
            snprintf(obj, objSize, "[%d]", h.nodeNo);
            snprintf(det, detSize, "TempDetNo=%d, OverHeatAlarm=%d, CurrTemp=%d", v.TempDetNo, v.OverHeatAlarm,
                     static_cast<int>(v.CurrTemp));
        }
        break;
    case EVT_FUNDET_ALARM:
        if (FUNDET_VALUE v; take(v)) {
            snprintf(obj, objSize, "[%d]", h.nodeNo);
            snprintf(det, detSize, "FunDetNo=%d, UnderSpeedAlarm=%d, CurrSpeed=%d", v.FunDetNo, v.UnderSpeedAlarm,
                     static_cast<int>(v.CurrSpeed));
        }
        break;
    case EVT_SIPSTACK_STATUS:
        // Needs the head alone, since the status sits in the payload field itself; hence no check
        // for following bytes.
        snprintf(obj, objSize, "SIPSTACK[%d:%d]", h.nodeNo, h.brdNo);
        snprintf(det, detSize, "status = %d", PayloadFieldByte(it));
        break;
    case EVT_DATA_ERROR:
        if (EVT_DATA_ERROR_INFO e; take(e)) {
            snprintf(obj, objSize, "[%d:%02d:%d]", h.nodeNo, h.brdNo, h.index);
            snprintf(det, detSize, "DevType=%d, EvtType=%d, error=0x%x", e.devType, e.evtType,
                     static_cast<unsigned>(h.result));
        }
        break;
    case EVT_COM_PING:
        snprintf(obj, objSize, "%s[%d:%d]", OApi_BrdTypeName(h.brdType), h.nodeNo, h.brdNo);
        snprintf(det, detSize, "%s", PayloadFieldByte(it) ? "<stop>" : "<start>");
        break;
    case EVT_MOB_SQ_IND:
        // Five bytes are read: two for the module number, then one each for channel, RSSI and BER.
        // RSSI is signed, so a byte of 0xAB prints as -85, not 171.
        if (has(5)) {
            uint16_t mod;
            std::memcpy(&mod, p, sizeof mod);
            snprintf(obj, objSize, "[%d]", h.nodeNo);
            snprintf(det, detSize, "ModNo=%d, ChanNo=%d, RSSI=%d BER=%d", mod, p[2], static_cast<int8_t>(p[3]), p[4]);
        }
        break;
    case EVT_COM_GETCPUUSAGE:
        // 16 bytes are the core number at offset 0 plus three 32-bit values from offset 4 (4 + 3 *
        // 4). They are copied out because p need not be aligned for them.
        if (has(16)) {
            int32_t v[3];
            std::memcpy(v, p + 4, sizeof v);
            snprintf(obj, objSize, "[%d:%d]", h.nodeNo, h.brdNo);
            snprintf(det, detSize, "CoreNum=%d Cpu<Curr=%d, Min=%d, Max=%d>", p[0], static_cast<int>(v[0]),
                     static_cast<int>(v[1]), static_cast<int>(v[2]));
        }
        break;
    default:
        break;
    }
}

void LogGet(const EVTQ_ITEM &it)
{
    OLog_Printf(&g_OamLog, EvtLogLevel(it), "Get from    EvtQ: %s, <DataLen=%d> \r\n", OApi_EvtName(it.evtType),
                static_cast<int>(it.dataLen));
}

} // namespace

const char *OApi_EvtName(uint32_t type)
{
    const auto *end = std::end(kEvtNames);
    // The search gives the first row not below the wanted type. That may be the end or a row of a
    // higher type, so both are checked before its name is used.
    const auto *row = std::lower_bound(std::begin(kEvtNames), end, type,
                                       [](const EvtNameRow &r, uint32_t t) { return r.type < t; });
    return row != end && row->type == type ? row->name : "EVT_UNKNOWN";
}

int64_t OApi_EvtNowUs()
{
    // The steady clock does not jump when the system time is set. Only differences between two
    // results mean something; a single value is no date.
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// ---- Manager ------------------------------------------------------------------

COEvtMgr::COEvtMgr(uint32_t slots) : slots_(std::clamp<uint32_t>(slots, 2, kRingSlots)) {}

COEvtMgr::~COEvtMgr()
{
    Uninit();
}

// Returns 0 without touching anything when already running, so a second call's pool is ignored. On
// failure the manager stays stopped and Init can be called again.
int COEvtMgr::Init(BigBufPool *pool)
{
    std::lock_guard<std::mutex> lg(lifeMu_);
    if (Running())
        return 0;
    // The ring outlives Uninit and is used again by the next start.
    if (!ring_) {
        ring_.reset(new (std::nothrow) EVTQ_ITEM[slots_]);
        if (!ring_)
            return -1;
    }
    {
        std::lock_guard<std::mutex> g(opMu_);
        dogStop_ = false;
    }
    // The thread is started before the state below changes, so a failure here leaves nothing to
    // undo except the ring, which is kept.
    try {
        dog_ = std::thread([this] { Watchdog(); });
    } catch (...) {
        return -1;
    }
    {
        // Both locks are held so that users of the ring and users of the pool see the new state as
        // a whole. The new life number marks big buffers taken from now on as belonging to this
        // pool.
        std::lock_guard<std::mutex> g(ringMu_);
        std::lock_guard<std::mutex> pg(poolMu_);
        rd_ = wr_ = 0;
        waiterBusy_ = false;
        pool_.store(pool, std::memory_order_release);
        life_.fetch_add(1, std::memory_order_acq_rel);
        running_.store(true, std::memory_order_release);
    }
    return 0;
}

// Stops in a fixed order: waiters leave, running operations end, the watchdog is joined, and only
// then are queued events dropped and the pool let go. A call on a stopped manager does nothing.
void COEvtMgr::Uninit()
{
    std::lock_guard<std::mutex> lg(lifeMu_);
    if (!Running())
        return;
    {
        // From here puts fail and new waits return at once; the one inside
        // is woken and leaves before anything is dropped.
        std::unique_lock<std::mutex> lk(ringMu_);
        running_.store(false, std::memory_order_release);
        ringCv_.notify_all();
        ringCv_.wait(lk, [this] { return inside_ == 0; });
    }
    {
        // Begins fail now that the manager is stopped; whatever still runs
        // ends here, which wakes its waiters.
        std::lock_guard<std::mutex> g(opMu_);
        for (unsigned link = 0; link < LONGOP_LINKS; ++link)
            if (links_[link])
                EndLinkOpsLocked(static_cast<uint8_t>(link), *links_[link], OAM_ERR_LINKLOST, INT64_MAX);
        dogStop_ = true;
    }
    dogCv_.notify_all();
    if (dog_.joinable())
        dog_.join();

    // The queue is emptied while pool_ and life_ still belong to this run. ReleaseItem locks
    // poolMu_ itself, so the loop must be over before that lock is taken below, or the thread
    // would block on itself.
    std::unique_lock<std::mutex> lk(ringMu_);
    EVTQ_ITEM it;
    while (TakeLocked(&it))
        ReleaseItem(it);
    rd_ = wr_ = 0;
    // Buffers still held by threads' current events belong to this life:
    // they are not given back to whatever pool the next life uses.
    std::lock_guard<std::mutex> pg(poolMu_);
    life_.fetch_add(1, std::memory_order_acq_rel);
    pool_.store(nullptr, std::memory_order_release);
}

uint32_t COEvtMgr::Count()
{
    std::lock_guard<std::mutex> g(ringMu_);
    // Adding slots_ keeps the unsigned difference from going below zero once wr_ has wrapped: with
    // 8 slots, rd_ 6 and wr_ 1 it gives (1 + 8 - 6) % 8 = 3.
    return (wr_ + slots_ - rd_) % slots_;
}

bool COEvtMgr::HasWaiter()
{
    std::lock_guard<std::mutex> g(ringMu_);
    // True while one thread holds the turn in Wait; threads still queueing for the turn do not
    // show here.
    return waiterBusy_;
}

// The caller holds ringMu_. Equal indexes mean an empty ring; the slot keeps its old bytes, but
// the event and its data now belong to out.
bool COEvtMgr::TakeLocked(EVTQ_ITEM *out)
{
    if (!ring_ || rd_ == wr_)
        return false;
    *out = ring_[rd_];
    rd_ = (rd_ + 1) % slots_;
    return true;
}

// Takes over the event's heap block or big buffer in either outcome: a reader gets it with the
// event, or it is released here when the queue is full or stopped. The caller must not release it
// after the call.
int COEvtMgr::Put(const EVTQ_ITEM &in, bool payloadFollows)
{
    EVTQ_ITEM it = in;
    if (payloadFollows)
        it.store |= EVT_PAYLOAD_FOLLOWS;
    bool queued = false;
    {
        std::lock_guard<std::mutex> g(ringMu_);
        // One slot stays free, because a completely filled ring would have rd_ equal to wr_ and
        // look empty. A ring of 8 slots therefore holds 7 events.
        if (Running() && ring_ && (wr_ + 1) % slots_ != rd_) {
            ring_[wr_] = it;
            wr_ = (wr_ + 1) % slots_;
            queued = true;
        }
    }
    const uint32_t level = EvtLogLevel(it);
    if (!queued) {
        OLog_Printf(&g_OamLog, level | LOG_ERR, "Put to EvtQ Fail: %s, <DataLen=%d> \r\n", OApi_EvtName(it.evtType),
                    static_cast<int>(it.dataLen));
        ReleaseItem(it);
        return -1;
    }
    // All are woken because threads waiting for an event, for their turn and for the stop share
    // this condition; a single wake-up could reach one that has no use for the event.
    ringCv_.notify_all();
    char obj[64];
    char det[128];
    // The texts come from the local copy, as a reader may already have taken the event out of the
    // ring.
    EvtTexts(it, obj, sizeof obj, det, sizeof det);
    OLog_Printf(&g_OamLog, level, "Put to EvtQ SUCC: %s, %s<DataLen=%d> %s\r\n", OApi_EvtName(it.evtType), obj,
                static_cast<int>(it.dataLen), det);
    return 0;
}

// Never blocks and does not take a turn, so it can take an event ahead of a thread in Wait. The
// record is handed over as stored, without FixDelivered, and its data now belongs to the caller.
int COEvtMgr::Get(EVTQ_ITEM *out)
{
    if (!out)
        return -1;
    bool taken;
    {
        std::lock_guard<std::mutex> g(ringMu_);
        taken = TakeLocked(out);
    }
    if (!taken)
        return -1;
    LogGet(*out);
    return 0;
}

// Returns 0 with an event in cur, or -1 on timeout or stop; cur.state tells these two apart once
// the turn was reached. A negative ms waits without limit, 0 only takes what is already queued. A
// thread that runs out of time before its turn keeps its previous event.
int COEvtMgr::Wait(THREAD_EVT &cur, int ms)
{
    using Clock = std::chrono::steady_clock;
    const bool limited = ms >= 0;
    // Fixed once, so waiting for the turn and waiting for an event share the same ms, and an early
    // wake-up does not extend it.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(limited ? ms : 0);
    auto sleep = [&](std::unique_lock<std::mutex> &lk) {
        if (!limited) {
            ringCv_.wait(lk);
            return true;
        }
        return ringCv_.wait_until(lk, deadline) == std::cv_status::no_timeout;
    };

    std::unique_lock<std::mutex> lk(ringMu_);
    if (!Running())
        return -1;
    // Counts this thread for Uninit, which does not drop the ring's contents until the count is
    // back to 0. Every return from here on must go through leave.
    ++inside_;
    auto leave = [&](int rc) {
        --inside_;
        lk.unlock();
        ringCv_.notify_all();
        return rc;
    };

    // One waiter at a time.
    while (Running() && waiterBusy_)
        if (!sleep(lk) && waiterBusy_)
            return leave(-1);
    if (!Running())
        return leave(-1);
    waiterBusy_ = true;

    // The previous event's data goes now, also when this wait runs out.
    lk.unlock();
    // Runs without ringMu_, so producers are not held up by the release; waiterBusy_ keeps the
    // turn meanwhile.
    ReleaseItem(cur.item, cur.life);
    cur.state = THREAD_EVT_NONE;
    lk.lock();

    int rc = -1;
    for (;;) {
        if (!Running())
            break;
        if (TakeLocked(&cur.item)) {
            rc = 0;
            break;
        }
        // The ring is looked at again after a timeout: an event that arrived at the last moment is
        // taken in the next round instead of being reported as a timeout.
        if (!sleep(lk) && rd_ == wr_ && Running()) {
            cur.state = THREAD_EVT_TIMEOUT;
            break;
        }
    }
    // The life is noted while this thread still counts as inside, so a stop cannot change it
    // between taking the event and this line.
    if (rc == 0) {
        cur.state = THREAD_EVT_HELD;
        cur.life = Life();
    }
    // Cleared before leave, whose wake-up lets the next thread in line take the turn.
    waiterBusy_ = false;
    rc = leave(rc);
    if (rc == 0) {
        FixDelivered(cur.item);
        LogGet(cur.item);
    }
    return rc;
}

// The payload pointer handed out designates the taker's own copy (or the
// event's big buffer), never the ring slot.
void COEvtMgr::FixDelivered(EVTQ_ITEM &it)
{
    if (it.dataLen < int32_t{sizeof(OAM_EVT_DATA)})
        return;
    // Stays null when the big buffer cannot be found, for example because the pool is already
    // gone, so the reader gets no stale address. In the inline case the pointer aims into this
    // very record, which must not be copied elsewhere afterwards.
    void *payload = nullptr;
    if (it.store & EVT_PAYLOAD_FOLLOWS) {
        if (StoreOf(it) != EVT_STORE_INLINE)
            return;
        payload = it.data + sizeof(OAM_EVT_DATA);
    } else if (StoreOf(it) == EVT_STORE_HEAD_BIGBUF) {
        std::lock_guard<std::mutex> g(poolMu_);
        uint8_t *buf = nullptr;
        BigBufPool *pool = Pool();
        if (pool && pool->GetBuf(it.bigBufNo, &buf, nullptr) == 0)
            payload = buf;
    } else {
        return;
    }
    std::memcpy(it.data + offsetof(OAM_EVT_DATA, payload), &payload, sizeof payload);
}

// Frees the heap block in any case, but gives a big buffer back only if life is still the current
// one. Otherwise the number could name a buffer that someone else holds in a later pool.
void COEvtMgr::ReleaseItem(EVTQ_ITEM &it, uint64_t life)
{
    if (StoreOf(it) == EVT_STORE_HEAP)
        std::free(HeapPtr(it));
    if (it.bigBufNo >= 0) {
        // Start and stop change pool and life under this lock, so neither can change between the
        // comparison and FreeBuf.
        std::lock_guard<std::mutex> g(poolMu_);
        BigBufPool *pool = Pool();
        if (pool && life == Life())
            pool->FreeBuf(it.bigBufNo);
    }
    it = EVTQ_ITEM{};
}

// The pointer belongs to the event and holds only until the thread's next turn in Wait releases
// it. Null without a held event or when its length is 0.
void *COEvtMgr::DataOf(THREAD_EVT &cur)
{
    const EVTQ_ITEM &it = cur.item;
    if (cur.state != THREAD_EVT_HELD || it.dataLen <= 0)
        return nullptr;
    switch (StoreOf(it)) {
    case EVT_STORE_INLINE:
    case EVT_STORE_HEAD_BIGBUF:
        return cur.item.data;
    case EVT_STORE_HEAP:
        return HeapPtr(it);
    case EVT_STORE_BIGBUF: {
        std::lock_guard<std::mutex> g(poolMu_);
        uint8_t *buf = nullptr;
        BigBufPool *pool = Pool();
        if (pool && cur.life == Life() && pool->GetBuf(it.bigBufNo, &buf, nullptr) == 0)
            return buf;
        return nullptr;
    }
    default:
        return nullptr;
    }
}

// ---- The process's manager and the thread records --------------------------

COEvtMgr &OApi_EvtMgr()
{
    // Never destroyed: library threads may still put events while the
    // process's statics go away.
    static COEvtMgr *mgr = new COEvtMgr();
    return *mgr;
}

namespace {

void *MakeThreadEvt()
{
    return new (std::nothrow) THREAD_EVT();
}

// The event's data has to go first, as the record holds the only reference to it. After a stop the
// life no longer matches, so a heap block is still freed but a big buffer is left alone.
void ReleaseThreadEvt(void *p)
{
    auto *cur = static_cast<THREAD_EVT *>(p);
    OApi_EvtMgr().ReleaseItem(cur->item, cur->life);
    delete cur;
}

THREAD_EVT *CurEvt()
{
    return static_cast<THREAD_EVT *>(OApi_CurEvtGet());
}

} // namespace

int OApi_EvtStart(BigBufPool *pool)
{
    // The thread records come first because Wait needs one to deliver into; they are shut down
    // again if the manager does not start.
    if (OApi_CurEvtInit(MakeThreadEvt, ReleaseThreadEvt) != 0)
        return -1;
    if (OApi_EvtMgr().Init(pool) != 0) {
        OApi_CurEvtShutdown();
        return -1;
    }
    return 0;
}

void OApi_EvtStop()
{
    // The manager stops first: a thread blocked in Wait works on its thread record, and Uninit
    // wakes it and waits until it has left the queue.
    OApi_EvtMgr().Uninit();
    OApi_CurEvtShutdown();
}

// ---- Exports ------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_sr_waitevt(int ms)
{
    if (!OApi_EvtMgr().Running())
        return -1;
    THREAD_EVT *cur = CurEvt();
    if (!cur)
        return -1;
    return OApi_EvtMgr().Wait(*cur, ms);
}

OAM_EXPORT int OAM_sr_getevttype(void)
{
    OApi_SetLastErr(0);
    const THREAD_EVT *cur = CurEvt();
    if (!cur || cur->state == THREAD_EVT_NONE)
        return -1;
    // 0 after a wait that timed out, against -1 when the thread has no wait result at all.
    return cur->state == THREAD_EVT_HELD ? cur->item.evtType : 0;
}

OAM_EXPORT int OAM_sr_getevtlen(void)
{
    OApi_SetLastErr(0);
    const THREAD_EVT *cur = CurEvt();
    return cur && cur->state == THREAD_EVT_HELD ? cur->item.dataLen : 0;
}

OAM_EXPORT void *OAM_sr_getevtdatap(void)
{
    OApi_SetLastErr(0);
    THREAD_EVT *cur = CurEvt();
    return cur ? OApi_EvtMgr().DataOf(*cur) : nullptr;
}

OAM_EXPORT int OAM_sr_getevtmcno(void)
{
    OApi_SetLastErr(0);
    const THREAD_EVT *cur = CurEvt();
    if (!cur || cur->state == THREAD_EVT_NONE)
        return -1;
    return cur->state == THREAD_EVT_HELD ? cur->item.mcNo : 0;
}

OAM_EXPORT const char *OAM_sr_getevtname(int type)
{
    // A negative type becomes a large unsigned number, -1 for instance 4294967295, and is looked
    // up like the rest; without a row the answer is EVT_UNKNOWN.
    return OApi_EvtName(static_cast<uint32_t>(type));
}

// Copies the caller's data, so the buffer may be reused after the return. A negative len is
// refused only together with data.
OAM_EXPORT int OAM_sr_putevt(int type, int len, const void *data)
{
    OApi_SetLastErr(0);
    if (len < 0 && data) {
        OApi_SetLastErr(OAM_ERR_PARAM);
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR,
                    "sr_putevt >>> invalid param. lEvtLen < 0 && pEvtData != NULL \r\n");
        return -1;
    }
    // Null data makes an event without data, whatever len says, even a negative one.
    if (!data)
        len = 0;
    EVTQ_ITEM it;
    it.mcNo = OApi_CurrentMc();
    // Only the low 16 bits are kept: 70000 is queued as 4464.
    it.evtType = static_cast<uint16_t>(type);
    it.dataLen = len;
    if (len <= OAM_EVT_INLINE_SIZE) {
        if (len > 0)
            std::memcpy(it.data, data, static_cast<size_t>(len));
    } else {
        // Data above the inline size goes into a block of its own, and the record carries just its
        // address. Put takes over the block, also when the queue is full, so it is not freed here.
        void *copy = std::malloc(static_cast<size_t>(len));
        if (!copy)
            return -1;
        std::memcpy(copy, data, static_cast<size_t>(len));
        std::memcpy(it.data, &copy, sizeof copy);
        it.store = EVT_STORE_HEAP;
    }
    // A full queue drops the event (and logs it); the caller still gets 0.
    OApi_EvtMgr().Put(it);
    return 0;
}

} // extern "C"

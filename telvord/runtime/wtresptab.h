// The wait-for-response table: one wait slot per sequence number, the wait
// semaphores of synchronous callers, the dispatcher that hands every received
// message to its handler and completes the waiting caller, and the timer that
// polls the node list of every usable link.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>

class SnQueue;
class OSemaphore;
class FLMsgQueue;
struct RESP_MSG_HEAD;

// Slot states.
enum : uint8_t {
    SLOT_HELD = 0,        // the answer's handler completes the slot itself
    SLOT_ASYNC = 1,       // nobody waits: the answer is handled and the number freed
    SLOT_SYNC = 2,        // a caller waits on the slot's semaphore (or polls)
    SLOT_DONE = 128,      // answered; the caller may go on
    SLOT_RELEASED = 255,  // given up
};

constexpr uint32_t WAIT_SLOT_COUNT = 307200;  // one slot per sequence number
constexpr uint16_t WAIT_SEM_COUNT = 2048;     // wait semaphores of synchronous callers
constexpr uint16_t WAIT_NO_SEM = 0xFFFF;      // slot without a semaphore (the caller polls)
constexpr uint32_t WAIT_MSG_MAX = 6000;       // largest message on a link
constexpr int16_t WAIT_RET_MALFORMED = -32000;  // Ret of a call whose answer could not be read

// The request context: what a request's export leaves for its answer's
// handler, and what the handler may write back for a synchronous caller.
// Written by the export before the call (pOut .. oi, spare), SN and async by
// the request path.
struct WAIT_CTX {
    void *pOut;        // output pointer, or pointer to the caller's block of output pointers
    uint8_t node;      // node, board and board type of the request
    uint8_t brd;
    uint8_t brdType;
    uint8_t logMute;   // 0 or LOG_MUTE: the handler's lines in the caller's name
    uint32_t oi;       // the caller's tag, echoed in the event of an asynchronous answer
    uint32_t SN;       // the request's sequence number
    uint8_t async;     // 1 for a request sent with SEND_ASYNC
    uint8_t link;      // the link the request went out on (0: not a caller's request)
    uint8_t rsv[2];
    // Free for the request's export and handler: counts, capacities, answer
    // values left for the caller. Use GetSpare / PutSpare for typed access.
    alignas(8) uint8_t spare[40];

    template <class T>
    T GetSpare(size_t offset = 0) const
    {
        static_assert(std::is_trivially_copyable_v<T>);
        static_assert(sizeof(T) <= sizeof(spare));
        T v{};
        if (offset + sizeof(T) <= sizeof(spare))
            std::memcpy(&v, spare + offset, sizeof(T));
        return v;
    }
    template <class T>
    void PutSpare(const T &v, size_t offset = 0)
    {
        static_assert(std::is_trivially_copyable_v<T>);
        static_assert(sizeof(T) <= sizeof(spare));
        if (offset + sizeof(T) <= sizeof(spare))
            std::memcpy(spare + offset, &v, sizeof(T));
    }
};
static_assert(sizeof(WAIT_CTX) == 64);

// One wait slot; the same record is the caller's wait context, which the
// request path copies the context from and, when a synchronous call ends
// well, copies the whole slot back into (Ret then holds the MC's result).
// Inside the table, state, sem and Ret are shared between the dispatcher and
// the waiting thread: use the COWtRespTab accessors there, never the fields.
struct WAIT_SLOT {
    uint8_t state;   // SLOT_*
    uint8_t rsv0;
    uint16_t sem;    // semaphore number, WAIT_NO_SEM for none
    int16_t Ret;     // the MC's result
    uint8_t rsv1[2];
    WAIT_CTX ctx;
};
static_assert(sizeof(WAIT_SLOT) == 72);
static_assert(std::is_trivially_copyable_v<WAIT_SLOT>);

// ---- Handlers ------------------------------------------------------------

// A handler runs on the dispatcher thread with the link the message came on,
// the message as received (network byte order, len bytes, len >= 12) and its
// length. Read the body only through MsgReader.
//
// A response handler takes the sequence-number lock (the dispatcher already
// holds it; taking it again is cheap and keeps the handler correct on its
// own), runs CheckResp and does nothing more when it fails. It returns 0, or
// a result such as WAIT_RET_MALFORMED (the body could not be read) that the
// dispatcher then completes the caller with in place of an MC result of 0.
// An indication handler answers with SendGeneralResp before it makes events;
// its result is not used.
using MsgHandler = int (*)(uint8_t link, const uint8_t *msg, uint32_t len);

// One dispatcher row. minLen is the whole message's length below which the
// handler is not called: a short response with Ret 0 completes its caller
// with WAIT_RET_MALFORMED, a short indication is answered with verdict -1.
struct MSG_HANDLER_ENTRY {
    uint16_t MT;
    uint16_t minLen;
    MsgHandler fn;
};

// A family's rows, a static array defined beside its handlers.
struct MSG_HANDLER_TABLE {
    const MSG_HANDLER_ENTRY *rows;
    size_t count;
};

// The link family: 0x8101 keep-alive answer, 0x8120 register answer.
extern const MSG_HANDLER_TABLE g_LinkHandlers;

// Installs every family's rows (done by COWtRespTab::Create; idempotent).
void WtResp_InstallHandlers();
// Sets the row of entry->MT (entry must outlive its use; null clears mt's row).
// Returns the row it replaced. For tests and for rows added at run time.
const MSG_HANDLER_ENTRY *WtResp_SetHandler(uint16_t mt, const MSG_HANDLER_ENTRY *entry);
const MSG_HANDLER_ENTRY *WtResp_GetHandler(uint16_t mt);

// The node-list poll that the registration answer and the timer thread call
// (node 255 = all nodes, all = 1, logFlag = byte 15 of the log filter). Set by
// the board-status cache; nothing is polled while it is null.
using NodePollFn = int (*)(uint8_t link, uint8_t node, uint8_t all, uint8_t logFlag);
void WtResp_SetNodePoll(NodePollFn fn);
NodePollFn WtResp_GetNodePoll();

// ---- Bounded message reader ------------------------------------------------

// Reads a received message (network order) field by field, never beyond its
// received length. Reading past the end yields zeros and clears Ok() for
// good, so a handler may read all its fields and test Ok() once.
class MsgReader {
public:
    MsgReader(const uint8_t *msg, uint32_t len) : p_(msg), len_(msg ? len : 0) {}

    // The head, read from offsets 0..13 without moving the position.
    uint16_t Len() const { return Peek16(0); }
    uint16_t MT() const { return Peek16(2); }
    uint32_t SN() const { return Peek32(4); }
    uint32_t Rvr() const { return Peek32(8); }
    int16_t Ret() const { return static_cast<int16_t>(Peek16(12)); }
    bool HasRet() const { return len_ >= 14; }

    uint32_t Size() const { return len_; }
    uint32_t Pos() const { return pos_; }
    uint32_t Remaining() const { return pos_ < len_ ? len_ - pos_ : 0; }
    bool Ok() const { return ok_; }
    // True when n more bytes are there; otherwise false (Ok() unchanged).
    bool Has(uint32_t n) const { return n <= Remaining(); }
    // Moves to an absolute offset; past the end fails.
    bool Seek(uint32_t off);
    bool Skip(uint32_t n);
    // Positions behind the 12-byte request head or the 14-byte response head.
    bool SkipMsgHead() { return Seek(12); }
    bool SkipRespHead() { return Seek(14); }

    uint8_t U8();
    uint16_t U16();
    uint32_t U32();
    int8_t I8() { return static_cast<int8_t>(U8()); }
    int16_t I16() { return static_cast<int16_t>(U16()); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    // Copies n bytes as they are; on failure dst is zeroed.
    bool Bytes(void *dst, uint32_t n);
    // A text field of fieldLen bytes: copies at most cap - 1 of them up to
    // the first NUL and terminates dst (cap > 0). The field is consumed whole.
    bool Text(char *dst, size_t cap, uint32_t fieldLen);
    // Where the next n bytes are, or null (Ok() cleared) when they are not there.
    const uint8_t *Raw(uint32_t n);
    // A count from the message clamped to the items present and to capacity.
    uint32_t Clamp(uint32_t count, uint32_t itemSize, uint32_t capacity) const;

private:
    uint16_t Peek16(uint32_t off) const;
    uint32_t Peek32(uint32_t off) const;

    const uint8_t *p_;
    uint32_t len_;
    uint32_t pos_ = 0;
    bool ok_ = true;
};

// ---- The table ---------------------------------------------------------------

class COWtRespTab {
public:
    COWtRespTab();
    COWtRespTab(const COWtRespTab &) = delete;
    COWtRespTab &operator=(const COWtRespTab &) = delete;
    ~COWtRespTab();

    // The sequence-number pool the slots belong to (set before Create).
    void SetSnQueue(SnQueue *snq) { snq_.store(snq, std::memory_order_release); }
    SnQueue *GetSnQueue() const { return snq_.load(std::memory_order_acquire); }

    // count slots and semCount semaphores (maximum count 1), all semaphore
    // numbers free in ascending order. -1 for count 0, semCount 0 or above
    // 0xFFFE, or when memory or a semaphore cannot be had (nothing is kept);
    // 0 when the slots exist already.
    int Create(uint32_t count = WAIT_SLOT_COUNT, uint16_t semCount = WAIT_SEM_COUNT);
    bool Created() const { return created_.load(std::memory_order_acquire); }
    uint32_t SlotCount() const { return count_; }
    uint16_t SemCount() const { return semCount_; }

    // The slot of sn, or null when sn is out of range or there are no slots.
    WAIT_SLOT *GetSlot(uint32_t sn);

    // Shared slot fields: the state is stored with release after Ret and read
    // with acquire, so a caller that sees SLOT_DONE sees Ret.
    static uint8_t SlotState(const WAIT_SLOT *s);
    static void SetSlotState(WAIT_SLOT *s, uint8_t state);
    static uint16_t SlotSem(const WAIT_SLOT *s);
    static void SetSlotSem(WAIT_SLOT *s, uint16_t sem);
    static int16_t SlotRet(const WAIT_SLOT *s);
    static void SetSlotRet(WAIT_SLOT *s, int16_t ret);
    // Sets the state of sn's slot (the link's keep-alive and register
    // messages, which belong to no caller); -1 when sn has no slot.
    int MarkSlot(uint32_t sn, uint8_t state);

    // A free semaphore number, or -1 when all are taken.
    int AllocSem(uint16_t *out);
    int FreeSem(uint16_t n);
    uint32_t FreeSemCount();
    // 0, OSemaphore::kTimeUp (70007) when ms ran out, -1 otherwise.
    int WaitSem(uint16_t n, int32_t ms);
    int SignalSem(uint16_t n);

    // The response check: 0 when sn is taken for the request whose answer mt
    // is; -1 (with the Part's lines) otherwise.
    int CheckResp(uint8_t link, uint16_t mt, uint32_t sn);
    int CheckResp(uint8_t link, const RESP_MSG_HEAD &head);

    // One dispatching turn: -1 when no message was taken or the response
    // check failed, else 0.
    int Dispatch();

    // Completed callers still to be woken. Waking a sleeping thread costs
    // the waker far more than the rest of a completion, so the thread that
    // completes many answers wakes one caller and leaves the others here;
    // every caller that comes back from its wait wakes a few more.
    // WakeCallers releases queued semaphores until `sleepers` of the
    // releases woke a sleeping thread, or none are left.
    void WakeCallers(unsigned sleepers);
    // Dispatches one message as if it had come from link (tests and fuzzing).
    int DispatchMsg(uint8_t link, const uint8_t *msg, uint32_t len);
    // For a link's receiving thread, with nothing of its link queued ahead of
    // msg: dispatches msg at once when it is the answer a synchronous caller
    // waits for (SLOT_SYNC) and no dispatching turn is under way; true then.
    // Otherwise false, and msg goes to the receive queue as usual. Handlers
    // still run one at a time, in the order their messages arrived.
    // The caller is queued to be woken, not woken: the receiving thread wakes
    // one with WakeCallers(1) once it has handled everything it read.
    bool DispatchWaiting(uint8_t link, const uint8_t *msg, uint32_t len);

    // The general response to an indication (mt, sn) with verdict ret: 0 when
    // queued on link, -1 when the send queue refused it. A verdict kept in a
    // byte (255 for rejected) is passed sign-extended: (int8_t)255 goes out as -1.
    int SendGeneralResp(uint8_t link, int16_t ret, uint16_t mt, uint32_t sn);

    // Completes sn's slot from a handler (requests sent with SEND_NOCOMPLETE):
    // asynchronous: SLOT_RELEASED and the number freed; otherwise result as
    // Ret, SLOT_DONE and the caller woken. Runs under the sequence-number lock.
    int CompleteSlot(uint32_t sn, uint8_t async, int16_t result);

    // Ends the call waiting for no caller on sn (asynchronous, or held by its
    // handler) as if the MC had answered result with nothing more: its
    // handler makes the caller's event and gives back what it held. For a
    // link that failed and for a number reclaimed. -1 when sn is free or its
    // slot is a synchronous caller's (that caller ends itself).
    int EndSlot(uint8_t link, uint32_t sn, int16_t result);
    // Ends every asynchronous or held call of link with result; how many.
    uint32_t EndLinkSlots(uint8_t link, int16_t result);
    // The dispatcher's reclaim of numbers whose answer never came: a held
    // call among them ends with -4096 first. How many numbers were freed.
    uint32_t ReclaimNumbers();

    // Starts the dispatcher and the timer thread (each unless it runs); -1
    // when one cannot be started.
    int StartThreads();
    // Asks both threads to end and waits at most 500 ms for them.
    void Stop();
    // Asks both threads to end and joins them.
    void Join();
    bool ThreadsRunning() const;
    // Frees the slots and the semaphores (threads must be joined first).
    void Destroy();

    // Thread ids of the library's own threads, for the request path's
    // "never wait for a link" rule.
    static bool OnLibraryThread();
    static void MarkLibraryThread(bool on);

    // Wakes the timer thread to look at the links again (a link became usable).
    void WakeTimer();

    // Test knobs: the timer thread's visits between two node polls (50).
    void SetPollEvery(uint32_t visits)
    {
        pollEvery_.store(visits, std::memory_order_relaxed);
        WakeTimer();
    }

private:
    // Completes the slot; the semaphore to release once the number lock is let go (or WAIT_NO_SEM).
    uint16_t Complete(WAIT_SLOT *slot, uint32_t sn, int16_t ret);
    // DispatchMsg, queueing the caller to wake (wakeNow false) or waking one caller.
    int DispatchOne(uint8_t link, const uint8_t *msg, uint32_t len, bool wakeNow);
    void QueueWake(uint16_t sem);
    void AskThreadsToStop();
    void MainProcThread();
    void OamTimerThread();

    std::atomic<SnQueue *> snq_{nullptr};
    std::atomic<bool> created_{false};
    uint32_t count_ = 0;
    uint16_t semCount_ = 0;
    std::unique_ptr<WAIT_SLOT[]> slots_;
    std::unique_ptr<OSemaphore[]> sems_;
    std::unique_ptr<uint16_t[]> semStorage_;
    std::unique_ptr<FLMsgQueue> freeSems_;

    // Held across each dispatching turn (take and handle), so that no message
    // is handled beside or ahead of one taken before it.
    std::mutex dispatchMu_;
    std::mutex wakeMu_;
    std::unique_ptr<uint16_t[]> wakes_;  // under wakeMu_: a ring of semCount_ + 1 places
    uint32_t wakeRd_ = 0;
    uint32_t wakeWr_ = 0;
    std::atomic<uint32_t> wakesQueued_{0};
    std::mutex threadLock_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> mainRunning_{false};
    std::atomic<bool> timerRunning_{false};
    std::thread mainThread_;
    std::thread timerThread_;
    std::atomic<uint32_t> pollEvery_{50};
    // The timer sleeps until its next poll is due; Stop and WakeTimer wake it.
    std::mutex timerMu_;
    std::condition_variable timerCv_;
    uint64_t timerWakes_ = 0;  // under timerMu_
};

// The one wait table of the process (made at first use, never destroyed).
COWtRespTab &WtRespTab();

// Locks a mutex (when not null) for its lifetime.
template <class M>
class MutexGuard {
public:
    explicit MutexGuard(M *m) : m_(m)
    {
        if (m_)
            m_->lock();
    }
    ~MutexGuard()
    {
        if (m_)
            m_->unlock();
    }
    MutexGuard(const MutexGuard &) = delete;
    MutexGuard &operator=(const MutexGuard &) = delete;

private:
    M *m_;
};

// Holds the sequence-number lock of the wait table's pool for its lifetime
// (no-op without a pool): what every response handler takes around its check
// and its copy.
class SnLockGuard {
public:
    explicit SnLockGuard(COWtRespTab &tab = WtRespTab());
    ~SnLockGuard();
    SnLockGuard(const SnLockGuard &) = delete;
    SnLockGuard &operator=(const SnLockGuard &) = delete;

private:
    SnQueue *snq_;
};

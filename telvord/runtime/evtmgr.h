// The event manager: the process's event queue (a ring of EVTQ_ITEM records
// filled by producers and emptied by OAM_sr_waitevt), each thread's current
// event, and the long-operation records whose ends become events.
#pragma once

#include <telvord.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "runtime/longop.h"

class BigBufPool;

// Where an event's data is kept; recorded by whoever makes the record and
// never guessed from the event type.
enum : uint8_t {
    EVT_STORE_INLINE = 0,      // in data (dataLen <= 32)
    EVT_STORE_HEAP = 1,        // data holds a malloc'd copy's pointer, dataLen bytes
    EVT_STORE_BIGBUF = 2,      // in big buffer bigBufNo, dataLen bytes
    EVT_STORE_HEAD_BIGBUF = 3, // OAM_EVT_DATA in data, its payload in big buffer bigBufNo
    EVT_STORE_MASK = 0x0F,
    // data starts with an OAM_EVT_DATA whose payload lies right behind it
    EVT_PAYLOAD_FOLLOWS = 0x80,
};

// One event. A record owns what its store names (heap copy, big buffer):
// Put hands that to the queue, Get hands it to the taker.
struct EVTQ_ITEM {
    uint8_t mcNo = 0;
    uint8_t store = EVT_STORE_INLINE;  // EVT_STORE_* | EVT_PAYLOAD_FOLLOWS
    uint16_t evtType = 0;
    int32_t dataLen = 0;
    int32_t tag = 0;       // the caller's oi of an asynchronous call
    int32_t bigBufNo = -1; // big buffer owned by the event, -1 for none
    alignas(8) uint8_t data[OAM_EVT_INLINE_SIZE] = {};
};
static_assert(sizeof(EVTQ_ITEM) == 48);
static_assert(sizeof(OAM_EVT_DATA) <= OAM_EVT_INLINE_SIZE);

// A thread's current event.
enum : uint8_t {
    THREAD_EVT_NONE = 0,
    THREAD_EVT_HELD = 1,
    THREAD_EVT_TIMEOUT = 2,
};
struct THREAD_EVT {
    uint8_t state = THREAD_EVT_NONE;
    uint64_t life = 0;  // manager life the item's big buffer belongs to
    EVTQ_ITEM item;
};

// Name of an event type ("EVT_UNKNOWN" when it has none).
const char *OApi_EvtName(uint32_t type);

class COEvtMgr {
public:
    static constexpr uint32_t kRingSlots = 65535;  // holds at most kRingSlots - 1 events

    explicit COEvtMgr(uint32_t slots = kRingSlots);
    ~COEvtMgr();
    COEvtMgr(const COEvtMgr &) = delete;
    COEvtMgr &operator=(const COEvtMgr &) = delete;

    // Starts the manager: the ring (allocated once, emptied), the long-
    // operation watchdog. pool holds the big buffers events may own; it must
    // outlive Uninit. 0 (also when started already), -1 when memory or the
    // thread cannot be had.
    int Init(BigBufPool *pool);
    // Stops the manager: ends every long operation with -4095, wakes every
    // waiter and waits for it to leave, then drops the queued events with
    // what they own. Puts fail from then on.
    void Uninit();
    bool Running() const { return running_.load(std::memory_order_acquire); }
    uint32_t Capacity() const { return slots_ - 1; }
    uint32_t Count();
    // A thread is waiting for an event (holds the waiter's place).
    bool HasWaiter();
    BigBufPool *Pool() const { return pool_.load(std::memory_order_acquire); }

    // ---- Queue -------------------------------------------------------------

    // Queues item (0), or drops it when the ring is full or the manager is
    // stopped (-1): the drop frees what the item owns. payloadFollows marks
    // data as an OAM_EVT_DATA with its payload behind it.
    int Put(const EVTQ_ITEM &item, bool payloadFollows = false);
    // Takes the oldest record into out (0), -1 when there is none. out then
    // owns what the record owns.
    int Get(EVTQ_ITEM *out);

    // The wait of OAM_sr_waitevt for the calling thread's record cur: one
    // waiter at a time; ms < 0 waits without limit. 0 with cur holding the
    // next event, -1 when the time ran out (state TIMEOUT) or the manager
    // stopped. The previous event's data is released first.
    int Wait(THREAD_EVT &cur, int ms);
    // The data of cur by its store, or null.
    void *DataOf(THREAD_EVT &cur);
    // Frees what item owns (heap copy, big buffer of this life) and resets it.
    void ReleaseItem(EVTQ_ITEM &item, uint64_t life);
    void ReleaseItem(EVTQ_ITEM &item) { ReleaseItem(item, life_.load()); }
    uint64_t Life() const { return life_.load(std::memory_order_acquire); }

    // ---- Long operations (longop.cpp) --------------------------------------
    //
    // Begins return 0, or -1 with the last error: -537 busy, -560 node,
    // -559 board number outside the records, -542 board type without
    // records, -556 bad argument, -4095 manager stopped. byEvent is taken
    // from the low 16 bits of mode. Waits return 0 when the result is 0, else
    // -1 with the mapped result as last error. Ends return 0 when they ended
    // a running operation, -1 otherwise. Aborts release a record without
    // result or event (the export's own send failed).

    int BeginBrdOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind, uint32_t mode);
    int WaitFtOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType);
    int WaitFwOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType);
    int WaitFmtOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType);
    int EndFtOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, int32_t mcResult);
    int EndFwOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, int32_t mcResult);
    int EndFmtOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, int32_t mcResult);
    int WaitBrdOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind);
    int EndBrdOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind, int32_t mcResult);
    int AbortBrdOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind);
    bool BrdOpBusy(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind);

    // MC log text [start, end) of a day into textOut, which must hold
    // end - start bytes; *lenOut counts the bytes received. Both must stay
    // valid until the read ends (event 3 when asynchronous).
    int BeginLogOp(uint8_t link, int16_t year, uint8_t month, uint8_t day, uint32_t start, uint32_t end,
                   int32_t *lenOut, char *textOut, uint32_t mode, uint8_t logMute = 0);
    int WaitLogOp(uint8_t link);
    // One answer's piece: appends it (bounded), ends the read or asks for
    // the next piece. -1 when no read runs on link or the next request could
    // not be sent (the read is then ended with that code).
    int NextLogPiece(uint8_t link, int32_t mcResult, int32_t pieceLen, const void *piece);
    int AbortLogOp(uint8_t link);
    // The range the first request asks for.
    static uint32_t LogPieceEnd(uint32_t from, uint32_t end);

    // User list of a node into array (room for 20 USER_TEXT, or one when
    // countOut is null).
    int BeginUserOp(uint8_t link, uint8_t node, int32_t *countOut, void *array, uint32_t mode);
    int WaitUserOp(uint8_t link, uint8_t node);
    // One answer's items (count records of 19 bytes, passwords already in
    // clear); lastPart set in the last one. 0, or -1 when no read runs.
    int AddUsers(uint8_t link, uint8_t node, int32_t mcResult, uint8_t lastPart, uint32_t count,
                 const uint8_t *items);
    int AbortUserOp(uint8_t link, uint8_t node);

    // Ends every running operation of link with result (an event where the
    // call was asynchronous). Called at link loss with -4095.
    void EndLinkOps(uint8_t link, int32_t result);
    // The same for the board operations of one node (the node left the
    // MC's node list, so no end will come for them).
    void EndNodeBrdOps(uint8_t link, uint8_t node, int32_t result);

    // Test knobs: time without a piece after which a list or log read gives
    // up (< 0: the default time-out), and the cap of board operations.
    void SetOpTimeouts(int32_t pieceMs, int64_t brdCapMs);
    void SetLogTextSender(LogTextSendFn fn) { logSend_ = fn; }

private:
    // ---- ring
    bool TakeLocked(EVTQ_ITEM *out);
    void FixDelivered(EVTQ_ITEM &item);

    const uint32_t slots_;
    std::unique_ptr<EVTQ_ITEM[]> ring_;
    uint32_t rd_ = 0, wr_ = 0;
    std::mutex ringMu_;                 // ring, indices, waiter state
    std::condition_variable ringCv_;    // an event was queued, a waiter left, or stop
    bool waiterBusy_ = false;
    uint32_t inside_ = 0;               // threads inside Wait
    std::atomic<bool> running_{false};
    std::atomic<uint64_t> life_{0};
    std::atomic<BigBufPool *> pool_{nullptr};  // changed under poolMu_
    std::mutex poolMu_;                 // pool_ and life changes; taken after ringMu_, never before
    std::mutex lifeMu_;                 // Init / Uninit

    // ---- long operations
    LongOpRec *BrdRec(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind, bool make,
                      LinkLongOps **lo, int32_t *err);
    LinkLongOps *Link(uint8_t link, bool make);
    LinkLongOps *OpenLink(uint8_t link);  // for a new operation: null with the last error set
    int BeginRec(LinkLongOps &lo, LongOpRec &rec, uint32_t mode, int64_t timeoutMs);
    int WaitRec(const LongOpRec *rec);
    void FinishRec(uint8_t link, LinkLongOps &lo, LongOpRec &rec, uint16_t evtType, OAM_EVT_DATA head,
                   int32_t result);
    void FinishLog(uint8_t link, LinkLongOps &lo, int32_t result);
    void FinishUser(uint8_t link, LinkLongOps &lo, uint8_t node, int32_t result);
    void ReleaseRec(LinkLongOps &lo, LongOpRec &rec);
    int64_t EndLinkOpsLocked(uint8_t link, LinkLongOps &lo, int32_t result, int64_t onlyBeforeUs);
    void EndNodeBrdOpsLocked(uint8_t link, LinkLongOps &lo, uint8_t node, int32_t result, int64_t onlyBeforeUs,
                             int64_t &next);
    int64_t PieceTimeoutMs() const;
    void Watchdog();

    std::unique_ptr<LinkLongOps> links_[LONGOP_LINKS];
    std::mutex opMu_;                   // long-operation records
    std::condition_variable opCv_;      // a record was freed
    std::condition_variable dogCv_;     // watchdog: new deadline or stop
    bool dogStop_ = false;
    std::thread dog_;
    std::atomic<int32_t> pieceMs_{-1};
    std::atomic<int64_t> brdCapMs_{LONGOP_BRD_CAP_MS};
    LogTextSendFn logSend_ = OApi_SendLogTextReq;
};

// The process's event manager (made at first use, never destroyed).
COEvtMgr &OApi_EvtMgr();

// Library start and stop of the event side: the manager and the thread-
// local current-event slot. OApi_EvtStart: 0, or -1 (OAM_Api_Init then
// fails with -12). OApi_EvtStop wakes a waiting OAM_sr_waitevt, waits for it
// to leave, and releases the calling thread's current event; other threads'
// are released at their next event call or exit.
int OApi_EvtStart(BigBufPool *pool);
void OApi_EvtStop();

// Monotonic microseconds (the long-operation deadlines).
int64_t OApi_EvtNowUs();

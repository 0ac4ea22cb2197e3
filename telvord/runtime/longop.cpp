/*
 * Keeps the state of operations that outlast one request: board operations, fetching log text in
 * pieces, and collecting user lists. A Begin call claims a record and sets its deadline; arriving
 * answers copy data into the caller's buffers or finish the record, which stores the result,
 * queues an end event if one was asked for, and wakes waiters. A watchdog finishes records whose
 * deadline has passed, and link or node loss ends them through the same path. Record changes
 * happen under opMu_; opCv_ wakes waiters and dogCv_ the watchdog. A status indication handler at
 * the end answers its message and passes the channel states on, without using these records.
 */
#include "runtime/longop.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstring>
#include <iterator>
#include <new>

#include "runtime/errors.h"
#include "runtime/evtmgr.h"
#include "runtime/framing.h"
#include "runtime/log.h"
#include "runtime/producers.h"
#include "runtime/requestpath.h"
#include "runtime/tls.h"
#include "runtime/wtresptab.h"

namespace {

// Board records of a node, by board type: the mother board has one record
// whatever its number, the others one per board number below count.
struct BrdRange {
    uint8_t brdType;
    // First slot of this type in a node's record array; the board number is added to it, so SIP
    // board 3 uses slot 65 + 3 = 68.
    uint8_t base;
    uint8_t count;
};
constexpr BrdRange kBrdRanges[] = {
    {0, 0, 1},    // MB
    {1, 1, 16},   // DSP
    {2, 17, 16},  // XOIP
    {3, 33, 16},  // PRI
    {4, 49, 16},  // SS7
    {6, 65, 16},  // SIP
    {14, 81, 16}, // M3G
};
// Checks only that the last range ends where the array does (81 + 16). Gaps or overlaps between
// earlier ranges are not caught, so a new row needs its base worked out by hand.
static_assert(kBrdRanges[std::size(kBrdRanges) - 1].base + kBrdRanges[std::size(kBrdRanges) - 1].count ==
              LONGOP_BOARDS);

const BrdRange *RangeOf(uint8_t brdType)
{
    for (const BrdRange &r : kBrdRanges)
        if (r.brdType == brdType)
            return &r;
    return nullptr;
}

// End event of each board-operation kind.
constexpr uint16_t kBrdEndEvt[BRDOP_KINDS] = {EVT_FT_COM, EVT_UPDATEFM_COM, EVT_FMTFLASH_COM};

OAM_EVT_DATA Head(uint8_t brdType, uint8_t node, uint8_t board)
{
    OAM_EVT_DATA h{};
    h.brdType = brdType;
    h.nodeNo = node;
    h.brdNo = board;
    return h;
}

// Copies a text field up to its NUL and zero-fills the rest.
void CopyField(uint8_t *dst, const uint8_t *src, size_t size)
{
    // A text that fills the whole field is copied without a NUL. Zero-filling the rest keeps old
    // bytes of the caller's buffer from showing behind a shorter text.
    const size_t n = strnlen(reinterpret_cast<const char *>(src), size);
    std::memcpy(dst, src, n);
    std::memset(dst + n, 0, size - n);
}

#pragma pack(push, 1)
// Sent as raw bytes, hence the packing. The fields after the head take 2 + 1 + 1 + 4 + 4 = 12
// bytes, so the size check also pins MSG_HEAD to 12.
struct GET_LOG_TEXT_REQ {
    MSG_HEAD Head;
    int16_t year;
    uint8_t month;
    uint8_t day;
    uint32_t start;
    uint32_t end;
};
#pragma pack(pop)
static_assert(sizeof(GET_LOG_TEXT_REQ) == 24);
constexpr uint16_t MT_GET_LOG_TEXT = 0x147D;

} // namespace

// ---- Records ----------------------------------------------------------------

LinkLongOps *COEvtMgr::Link(uint8_t link, bool make)
{
    // Made on first use and not freed by any method here, which is what lets the Wait methods keep
    // a record pointer after dropping opMu_. With make false, null means nothing was ever started
    // on the link; with make true, it means memory ran out.
    std::unique_ptr<LinkLongOps> &lo = links_[link];
    if (!lo && make)
        lo.reset(new (std::nothrow) LinkLongOps());
    return lo.get();
}

// Null has two meanings, told apart by err: a code means bad arguments, 0 means the link has no
// records or they could not be allocated. Arguments are checked before Link is called, so a bad
// request creates nothing. Call with opMu_ held.
LongOpRec *COEvtMgr::BrdRec(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind, bool make,
                            LinkLongOps **lo, int32_t *err)
{
    *lo = nullptr;
    *err = 0;
    const BrdRange *r = RangeOf(brdType);
    if (kind >= BRDOP_KINDS)
        *err = OAM_ERR_PARAM;
    else if (node >= LONGOP_NODES)
        *err = OAM_ERR_NODENO;
    else if (!r)
        *err = OAM_ERR_BRDTYPE;
    else if (r->count > 1 && board >= r->count)
        *err = OAM_ERR_BRDNO;
    if (*err)
        return nullptr;
    *lo = Link(link, make);
    if (!*lo)
        return nullptr;
    // The mother board uses its single slot whatever board number is passed, so board numbers 0
    // and 5 share one record there.
    const unsigned slot = r->base + (r->count > 1 ? board : 0);
    return &(*lo)->brd[node][slot][kind];
}

int64_t COEvtMgr::PieceTimeoutMs() const
{
    // A negative setting means "follow the library's default time-out", read afresh each time;
    // SEND_DEFAULT_TIMEOUT_MS steps in when that default is not positive.
    const int32_t ms = pieceMs_.load(std::memory_order_relaxed);
    if (ms >= 0)
        return ms;
    const int32_t def = OApi_GetDefaultTimeout();
    return def > 0 ? def : SEND_DEFAULT_TIMEOUT_MS;
}

void COEvtMgr::SetOpTimeouts(int32_t pieceMs, int64_t brdCapMs)
{
    // Deadlines already set are not recalculated: the new values count from the next Begin or, for
    // log text and user lists, from the next piece. A board cap of 0 or less restores
    // LONGOP_BRD_CAP_MS.
    pieceMs_.store(pieceMs, std::memory_order_relaxed);
    brdCapMs_.store(brdCapMs > 0 ? brdCapMs : LONGOP_BRD_CAP_MS, std::memory_order_relaxed);
    std::lock_guard<std::mutex> g(opMu_);
    dogCv_.notify_all();
}

// opMu_ held.
int COEvtMgr::BeginRec(LinkLongOps &lo, LongOpRec &rec, uint32_t mode, int64_t timeoutMs)
{
    // One run per record at a time; a second Begin fails and leaves the running operation and its
    // caller's buffers untouched.
    if (rec.busy.load(std::memory_order_relaxed)) {
        OApi_SetLastErr(OAM_ERR_BUSY);
        return -1;
    }
    // Only the low 16 bits of mode ask for an end event; a mode of 0x10000 would not.
    rec.byEvent = (mode & 0xFFFFu) != 0 ? 1 : 0;
    rec.result = 0;
    // Numbers the runs of this record, so that NextLogPiece can tell after relocking whether it
    // still faces the same one.
    ++rec.serial;
    // Deadlines are in microseconds: a time-out of 5000 ms adds 5000000.
    rec.deadlineUs = OApi_EvtNowUs() + timeoutMs * 1000;
    rec.busy.store(1, std::memory_order_release);
    ++lo.active;
    // The watchdog may be asleep without a limit or until a later deadline, so it has to look
    // again.
    dogCv_.notify_all();
    return 0;
}

// opMu_ held. The result is stored before busy is cleared, so a waiter that
// sees the record free reads the final result.
void COEvtMgr::ReleaseRec(LinkLongOps &lo, LongOpRec &rec)
{
    // Releasing a free record does nothing; otherwise active would be counted down twice, and the
    // scans that skip links with active 0 would go wrong.
    if (!rec.busy.load(std::memory_order_relaxed))
        return;
    rec.byEvent = 0;
    rec.busy.store(0, std::memory_order_release);
    --lo.active;
    opCv_.notify_all();
}

// opMu_ held.
void COEvtMgr::FinishRec(uint8_t link, LinkLongOps &lo, LongOpRec &rec, uint16_t evtType, OAM_EVT_DATA head,
                         int32_t result)
{
    // The record holds 16 bits, so 40000 is kept as 32767. Clamping, unlike plain truncation,
    // can't turn a failure such as 65536 into 0, which means success.
    rec.result = static_cast<int16_t>(std::clamp<int32_t>(result, INT16_MIN, INT16_MAX));
    // The event is queued before the record is freed, with opMu_ held throughout, so a later run
    // of the same record can't get its own end event in first.
    if (rec.byEvent && Running()) {
        head.result = OApi_MapMcRet(result);
        EVTQ_ITEM it;
        it.mcNo = link;
        it.evtType = evtType;
        std::memcpy(it.data, &head, sizeof head);
        it.dataLen = sizeof head;
        Put(it);
    }
    ReleaseRec(lo, rec);
}

// opMu_ held.
LinkLongOps *COEvtMgr::OpenLink(uint8_t link)
{
    // Refusing to start once the manager no longer runs avoids operations that nobody would
    // finish.
    if (!Running()) {
        OApi_SetLastErr(OAM_ERR_LINKLOST);
        return nullptr;
    }
    LinkLongOps *lo = Link(link, true);
    if (!lo)
        OApi_SetLastErr(OAM_ERR_UNKNOWN);
    return lo;
}

int COEvtMgr::WaitRec(const LongOpRec *rec)
{
    std::unique_lock<std::mutex> lk(opMu_);
    // There is no time limit here: the wait relies on an answer, an abort, link loss or the
    // watchdog to clear busy. A record that is already free returns the result of its last run at
    // once.
    opCv_.wait(lk, [rec] { return rec->busy.load(std::memory_order_acquire) == 0; });
    const int32_t result = rec->result;
    lk.unlock();
    if (result == 0)
        return 0;
    OApi_SetLastErr(OApi_MapMcRet(result));
    return -1;
}

// ---- Board operations ------------------------------------------------------

int COEvtMgr::BeginBrdOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind, uint32_t mode)
{
    std::lock_guard<std::mutex> g(opMu_);
    if (!Running()) {
        OApi_SetLastErr(OAM_ERR_LINKLOST);
        return -1;
    }
    LinkLongOps *lo;
    int32_t err;
    LongOpRec *rec = BrdRec(link, node, board, brdType, kind, true, &lo, &err);
    if (!rec) {
        OApi_SetLastErr(err ? err : OAM_ERR_UNKNOWN);
        return -1;
    }
    // The cap covers the whole operation; unlike log text and user lists, a board operation gets
    // no new deadline while it runs.
    return BeginRec(*lo, *rec, mode, brdCapMs_.load(std::memory_order_relaxed));
}

int COEvtMgr::WaitBrdOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind)
{
    LinkLongOps *lo;
    int32_t err;
    LongOpRec *rec;
    {
        std::lock_guard<std::mutex> g(opMu_);
        rec = BrdRec(link, node, board, brdType, kind, false, &lo, &err);
    }
    // Bad arguments return -1 without setting the last error. A link without records has nothing
    // to wait for and counts as success.
    if (err)
        return -1;
    return rec ? WaitRec(rec) : 0;
}

int COEvtMgr::EndBrdOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind, int32_t mcResult)
{
    std::lock_guard<std::mutex> g(opMu_);
    LinkLongOps *lo;
    int32_t err;
    LongOpRec *rec = BrdRec(link, node, board, brdType, kind, false, &lo, &err);
    // A late or repeated end finds the record free and gets -1, so an operation the watchdog has
    // already ended sends no second event.
    if (!rec || !rec->busy.load(std::memory_order_relaxed))
        return -1;
    FinishRec(link, *lo, *rec, kBrdEndEvt[kind], Head(brdType, node, board), mcResult);
    return 0;
}

int COEvtMgr::AbortBrdOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind)
{
    std::lock_guard<std::mutex> g(opMu_);
    LinkLongOps *lo;
    int32_t err;
    LongOpRec *rec = BrdRec(link, node, board, brdType, kind, false, &lo, &err);
    if (!rec || !rec->busy.load(std::memory_order_relaxed))
        return -1;
    // Ends the run without an event and leaves result at the 0 set by BeginRec, so a thread
    // waiting on an aborted operation returns 0.
    ReleaseRec(*lo, *rec);
    return 0;
}

bool COEvtMgr::BrdOpBusy(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, uint8_t kind)
{
    std::lock_guard<std::mutex> g(opMu_);
    LinkLongOps *lo;
    int32_t err;
    const LongOpRec *rec = BrdRec(link, node, board, brdType, kind, false, &lo, &err);
    return rec && rec->busy.load(std::memory_order_relaxed);
}

// This wrapper and the five below only fix the operation kind; the kind also selects the end event
// through kBrdEndEvt.
int COEvtMgr::WaitFtOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType)
{
    return WaitBrdOp(link, node, board, brdType, BRDOP_FT);
}
int COEvtMgr::WaitFwOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType)
{
    return WaitBrdOp(link, node, board, brdType, BRDOP_FW);
}
int COEvtMgr::WaitFmtOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType)
{
    return WaitBrdOp(link, node, board, brdType, BRDOP_FMT);
}
int COEvtMgr::EndFtOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, int32_t mcResult)
{
    return EndBrdOp(link, node, board, brdType, BRDOP_FT, mcResult);
}
int COEvtMgr::EndFwOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, int32_t mcResult)
{
    return EndBrdOp(link, node, board, brdType, BRDOP_FW, mcResult);
}
int COEvtMgr::EndFmtOp(uint8_t link, uint8_t node, uint8_t board, uint8_t brdType, int32_t mcResult)
{
    return EndBrdOp(link, node, board, brdType, BRDOP_FMT, mcResult);
}

// ---- MC log text ------------------------------------------------------------

uint32_t COEvtMgr::LogPieceEnd(uint32_t from, uint32_t end)
{
    // Needs from <= end. Comparing the distance rather than from + LOGTEXT_PIECE avoids
    // wrap-around near the top of the 32-bit range. If a piece were 1000 bytes, the range 0 to
    // 2500 would be cut at 1000, 2000 and 2500.
    return end - from <= LOGTEXT_PIECE ? end : from + LOGTEXT_PIECE;
}

int COEvtMgr::BeginLogOp(uint8_t link, int16_t year, uint8_t month, uint8_t day, uint32_t start, uint32_t end,
                         int32_t *lenOut, char *textOut, uint32_t mode, uint8_t logMute)
{
    if (!lenOut || !textOut || end < start) {
        OApi_SetLastErr(OAM_ERR_PARAM);
        return -1;
    }
    std::lock_guard<std::mutex> g(opMu_);
    LinkLongOps *lo = OpenLink(link);
    if (!lo)
        return -1;
    LogTextOp &op = lo->log;
    // The fields below are filled only after the claim succeeds, since a busy record still belongs
    // to another caller. opMu_ stays held, so no answer can meet a half-filled record.
    if (BeginRec(*lo, op, mode, PieceTimeoutMs()) != 0)
        return -1;
    op.year = year;
    op.month = month;
    op.day = day;
    op.logMute = logMute;
    op.start = start;
    op.end = end;
    // cur is where the piece now awaited begins. A range that fits into one piece starts with cur
    // at end, so its first answer finishes the operation.
    op.cur = end - start > LOGTEXT_PIECE ? start : end;
    op.got = 0;
    // Both pointers stay the caller's memory and must remain valid until the operation ends;
    // textOut needs room for end - start bytes. No NUL is added, so the length has to be taken
    // from lenOut.
    op.lenOut = lenOut;
    op.textOut = textOut;
    *lenOut = 0;
    return 0;
}

// opMu_ held.
void COEvtMgr::FinishLog(uint8_t link, LinkLongOps &lo, int32_t result)
{
    // Dropped before busy is cleared: once a waiter returns, its buffers may be gone.
    lo.log.lenOut = nullptr;
    lo.log.textOut = nullptr;
    FinishRec(link, lo, lo.log, EVT_GETLOG_COM, Head(0, 0, 0), result);
}

int COEvtMgr::NextLogPiece(uint8_t link, int32_t mcResult, int32_t pieceLen, const void *piece)
{
    // A unique_lock, because the lock is given up while the next request is sent.
    std::unique_lock<std::mutex> lk(opMu_);
    LinkLongOps *lo = Link(link, false);
    if (!lo || !lo->log.busy.load(std::memory_order_relaxed))
        return -1;
    LogTextOp &op = lo->log;
    if (mcResult == 0) {
        // Never more than one piece, nor beyond the range asked for.
        uint32_t n = pieceLen > 0 && piece ? static_cast<uint32_t>(pieceLen) : 0;
        // The length comes from the answer, so it is bounded by the piece size and by what remains
        // of the buffer: with a range of 2500 and 2000 received, at most 500 bytes are copied.
        n = std::min({n, LOGTEXT_PIECE, (op.end - op.start) - op.got});
        if (n > 0)
            std::memcpy(op.textOut + op.got, piece, n);
        op.got += n;
        *op.lenOut = static_cast<int32_t>(op.got);
        // Compares with the distance left, so cur can't pass end or wrap. With 1000-byte pieces
        // over 0 to 2500, cur goes 1000, 2000, then end.
        op.cur = n < op.end - op.cur ? op.cur + n : op.end;
    }
    // An error, a piece shorter than LOGTEXT_PIECE or the end of the range finishes the fetch.
    // After an error, the text and length received so far stay with the caller.
    if (mcResult != 0 || pieceLen < int32_t{LOGTEXT_PIECE} || op.cur == op.end) {
        FinishLog(link, *lo, mcResult);
        return 0;
    }

    // Ask for the next piece; the link code is not called under the lock.
    op.deadlineUs = OApi_EvtNowUs() + PieceTimeoutMs() * 1000;
    // Everything the send needs is copied first: once the lock is released, the watchdog may
    // finish this run and another Begin may refill the record.
    const uint32_t serial = op.serial;
    const int16_t year = op.year;
    const uint8_t month = op.month, day = op.day, mute = op.logMute;
    const uint32_t from = op.cur, to = LogPieceEnd(op.cur, op.end);
    const LogTextSendFn send = logSend_;
    lk.unlock();
    // Cleared so that a code read after a failed send comes from that send and not from an earlier
    // call.
    OApi_SetLastErr(0);
    if (send(link, year, month, day, from, to, mute) == 0)
        return 0;
    int32_t code = OApi_GetLastErr();
    if (code == 0)
        code = OAM_ERR_UNKNOWN;
    lk.lock();
    // If the run was ended meanwhile, perhaps with a new one started, the failed send must not
    // finish the wrong operation: with serial 7 saved and 8 found, the record is left alone.
    if (op.busy.load(std::memory_order_relaxed) && op.serial == serial)
        FinishLog(link, *lo, code);
    return -1;
}

int COEvtMgr::WaitLogOp(uint8_t link)
{
    LinkLongOps *lo;
    {
        std::lock_guard<std::mutex> g(opMu_);
        lo = Link(link, false);
    }
    return lo ? WaitRec(&lo->log) : 0;
}

int COEvtMgr::AbortLogOp(uint8_t link)
{
    std::lock_guard<std::mutex> g(opMu_);
    LinkLongOps *lo = Link(link, false);
    if (!lo || !lo->log.busy.load(std::memory_order_relaxed))
        return -1;
    // Detaches the caller's buffers before waking waiters; a piece that arrives later finds the
    // record free and is refused.
    lo->log.lenOut = nullptr;
    lo->log.textOut = nullptr;
    ReleaseRec(*lo, lo->log);
    return 0;
}

int OApi_SendLogTextReq(uint8_t link, int16_t year, uint8_t month, uint8_t day, uint32_t from, uint32_t to,
                        uint8_t logMute)
{
    GET_LOG_TEXT_REQ req{};
    req.Head.Init(MT_GET_LOG_TEXT, sizeof req);
    req.year = year;
    req.month = month;
    req.day = day;
    req.start = from;
    req.end = to;
    WAIT_SLOT slot{};
    slot.ctx.logMute = logMute;
    // Sent asynchronously: 0 does not mean the text has arrived. The mute flag travels in the wait
    // slot's context.
    const int rc = OApi_SendAndWait(link, MT_GET_LOG_TEXT, "GET_LOG_TEXT", &req, sizeof req, &slot, SEND_ASYNC, 0);
    if (rc == 0)
        return 0;
    // Only a time-out is given its code here; for other failures the last error is left as it
    // stands.
    if (rc == SEND_TIMEUP)
        OApi_SetLastErr(OAM_ERR_TIMEOUT);
    return -1;
}

// ---- User lists ---------------------------------------------------------------

int COEvtMgr::BeginUserOp(uint8_t link, uint8_t node, int32_t *countOut, void *array, uint32_t mode)
{
    if (node >= LONGOP_NODES) {
        OApi_SetLastErr(OAM_ERR_NODENO);
        return -1;
    }
    if (!array) {
        OApi_SetLastErr(OAM_ERR_PARAM);
        return -1;
    }
    std::lock_guard<std::mutex> g(opMu_);
    LinkLongOps *lo = OpenLink(link);
    if (!lo)
        return -1;
    UserListOp &op = lo->user[node];
    if (BeginRec(*lo, op, mode, PieceTimeoutMs()) != 0)
        return -1;
    // A null countOut is allowed and asks for a single entry; AddUsers then treats array as having
    // room for one user only.
    op.countOut = countOut;
    op.array = static_cast<uint8_t *>(array);
    op.k = 0;
    if (countOut)
        *countOut = 0;
    return 0;
}

// opMu_ held.
void COEvtMgr::FinishUser(uint8_t link, LinkLongOps &lo, uint8_t node, int32_t result)
{
    UserListOp &op = lo.user[node];
    op.countOut = nullptr;
    op.array = nullptr;
    FinishRec(link, lo, op, EVT_GETUSER_COM, Head(0, node, 0), result);
}

int COEvtMgr::AddUsers(uint8_t link, uint8_t node, int32_t mcResult, uint8_t lastPart, uint32_t count,
                       const uint8_t *items)
{
    if (node >= LONGOP_NODES)
        return -1;
    std::lock_guard<std::mutex> g(opMu_);
    LinkLongOps *lo = Link(link, false);
    if (!lo || !lo->user[node].busy.load(std::memory_order_relaxed))
        return -1;
    UserListOp &op = lo->user[node];
    // The room depends on how the operation was begun: USERLIST_MAX entries with a count pointer,
    // one without. Entries beyond it are dropped, and k carries on across parts, so each part is
    // appended behind the last.
    const uint32_t room = op.countOut ? USERLIST_MAX : 1;
    for (uint32_t i = 0; items && i < count && op.k < room; ++i) {
        const uint8_t *src = items + size_t{i} * USER_TEXT_SIZE;
        uint8_t *dst = op.array + size_t{op.k} * USER_TEXT_SIZE;
        CopyField(dst, src, USER_NAME_SIZE);
        CopyField(dst + USER_NAME_SIZE, src + USER_NAME_SIZE, USER_PWD_SIZE);
        // The byte behind name and password is not text and is copied as it is.
        dst[USER_NAME_SIZE + USER_PWD_SIZE] = src[USER_NAME_SIZE + USER_PWD_SIZE];
        ++op.k;
    }
    if (op.countOut)
        *op.countOut = static_cast<int32_t>(op.k);
    // The list stays open only if a count was asked for, this is not the last part and no error
    // came. Each such part renews the deadline, so the time-out limits the gap between parts, not
    // the whole list. A single-entry request ends with its first answer.
    if (op.countOut && !lastPart && mcResult == 0) {
        op.deadlineUs = OApi_EvtNowUs() + PieceTimeoutMs() * 1000;
        return 0;
    }
    FinishUser(link, *lo, node, mcResult);
    return 0;
}

int COEvtMgr::WaitUserOp(uint8_t link, uint8_t node)
{
    if (node >= LONGOP_NODES)
        return -1;
    LinkLongOps *lo;
    {
        std::lock_guard<std::mutex> g(opMu_);
        lo = Link(link, false);
    }
    return lo ? WaitRec(&lo->user[node]) : 0;
}

int COEvtMgr::AbortUserOp(uint8_t link, uint8_t node)
{
    if (node >= LONGOP_NODES)
        return -1;
    std::lock_guard<std::mutex> g(opMu_);
    LinkLongOps *lo = Link(link, false);
    if (!lo || !lo->user[node].busy.load(std::memory_order_relaxed))
        return -1;
    // Cleared under the lock, so a part still on its way can't write into the caller's array after
    // the abort.
    lo->user[node].countOut = nullptr;
    lo->user[node].array = nullptr;
    ReleaseRec(*lo, lo->user[node]);
    return 0;
}

// ---- Link loss and time-outs -------------------------------------------------------

void COEvtMgr::EndLinkOps(uint8_t link, int32_t result)
{
    // INT64_MAX as the limit makes each running record count as due, so one routine serves both
    // link loss and time-outs.
    std::lock_guard<std::mutex> g(opMu_);
    if (LinkLongOps *lo = Link(link, false))
        EndLinkOpsLocked(link, *lo, result, INT64_MAX);
}

void COEvtMgr::EndNodeBrdOps(uint8_t link, uint8_t node, int32_t result)
{
    if (node >= LONGOP_NODES)
        return;
    std::lock_guard<std::mutex> g(opMu_);
    LinkLongOps *lo = Link(link, false);
    if (!lo || lo->active == 0)
        return;
    // Required by the shared routine but not used here. Only the node's board operations end; its
    // user list and the link's log fetch run on.
    int64_t next = INT64_MAX;
    EndNodeBrdOpsLocked(link, *lo, node, result, INT64_MAX, next);
}

namespace {

// A running record whose deadline lies before onlyBeforeUs; next takes the
// deadline of one left running.
bool Due(const LongOpRec &rec, int64_t onlyBeforeUs, int64_t &next)
{
    if (!rec.busy.load(std::memory_order_relaxed))
        return false;
    // Strictly before: a deadline equal to the limit is not yet due.
    if (rec.deadlineUs < onlyBeforeUs)
        return true;
    next = std::min(next, rec.deadlineUs);
    return false;
}

}  // namespace

// opMu_ held.
void COEvtMgr::EndNodeBrdOpsLocked(uint8_t link, LinkLongOps &lo, uint8_t node, int32_t result, int64_t onlyBeforeUs,
                                   int64_t &next)
{
    for (const BrdRange &r : kBrdRanges)
        for (uint8_t i = 0; i < r.count; ++i)
            for (uint8_t kind = 0; kind < BRDOP_KINDS; ++kind) {
                // The mother board's range has count 1, so its event carries board 0 here,
                // whatever number the operation was started with.
                LongOpRec &rec = lo.brd[node][r.base + i][kind];
                if (Due(rec, onlyBeforeUs, next))
                    FinishRec(link, lo, rec, kBrdEndEvt[kind], Head(r.brdType, node, i), result);
            }
}

// opMu_ held. Ends the link's running operations whose deadline lies before
// onlyBeforeUs; returns the earliest deadline of those left running.
int64_t COEvtMgr::EndLinkOpsLocked(uint8_t link, LinkLongOps &lo, int32_t result, int64_t onlyBeforeUs)
{
    int64_t next = INT64_MAX;
    // Skips the walk over all nodes, slots and kinds when nothing runs on the link.
    if (lo.active == 0)
        return next;
    for (uint8_t node = 0; node < LONGOP_NODES; ++node) {
        EndNodeBrdOpsLocked(link, lo, node, result, onlyBeforeUs, next);
        if (Due(lo.user[node], onlyBeforeUs, next))
            FinishUser(link, lo, node, result);
    }
    if (Due(lo.log, onlyBeforeUs, next))
        FinishLog(link, lo, result);
    return next;
}

void COEvtMgr::Watchdog()
{
    std::unique_lock<std::mutex> lk(opMu_);
    while (!dogStop_) {
        const int64_t now = OApi_EvtNowUs();
        int64_t next = INT64_MAX;
        // Ends what is overdue on each link and collects the earliest deadline left. The limit is
        // now + 1 because Due compares strictly: at now = 500 a deadline of 500 is ended, and one
        // of 501 is waited for.
        for (unsigned link = 0; link < LONGOP_LINKS; ++link)
            if (links_[link] && links_[link]->active)
                next = std::min(next, EndLinkOpsLocked(static_cast<uint8_t>(link), *links_[link],
                                                       OAM_ERR_TIMEOUT, now + 1));
        // With nothing running it sleeps until notified. Both waits release opMu_, so operations
        // can start and end meanwhile, and any wake-up, even a spurious one, just leads to a new
        // scan. The time is read again because the scan took some, and a deadline passed by then
        // gives a wait of 0.
        if (next == INT64_MAX)
            dogCv_.wait(lk);
        else
            dogCv_.wait_for(lk, std::chrono::microseconds(std::max<int64_t>(next - OApi_EvtNowUs(), 0)));
    }
}

// ---- Status indication 0x1418 ------------------------------------------------------

int OApi_ResStatusIndHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    // Three single bytes, a 16-bit channel and a state byte: 3 + 2 + 1 = 6, matching the reads in
    // the loop below.
    constexpr uint32_t kItemSize = 6;
    constexpr uint32_t kMaxItems = 255;
    MsgReader r(msg, len);
    const uint16_t mt = r.MT();
    const uint32_t sn = r.SN();
    r.SkipMsgHead();
    const uint8_t node = r.U8();
    const uint8_t count = r.U8();
    // The reader's state is checked once, after both bytes are read, so a message too short for
    // node or count is rejected like a bad node number.
    const int16_t verdict = !r.Ok() || node >= LONGOP_NODES ? GENERAL_RESP_REJECT : GENERAL_RESP_OK;
    // The sender gets its answer in both cases, with the request's own type and sequence number; a
    // rejected message then goes no further.
    WtRespTab().SendGeneralResp(link, verdict, mt, sn);
    if (verdict != GENERAL_RESP_OK)
        return -1;

    // Only the items that are really there.
    const uint32_t n = r.Clamp(count, kItemSize, kMaxItems);
    // Not initialised: only the first n entries are filled and passed on. A one-byte count can't
    // exceed the 255 entries.
    SpanChItem items[kMaxItems];
    for (uint32_t i = 0; i < n; ++i) {
        items[i].kind = r.U8();
        items[i].board = r.U8();
        items[i].span = r.U8();
        items[i].channel = r.U16();
        items[i].state = r.U8();
    }
    OApi_PutSpanChState(link, node, items, n);
    return 0;
}

namespace {
constexpr MSG_HANDLER_ENTRY kEvtRows[] = {
    {MT_RES_STATUS_IND, 14, OApi_ResStatusIndHandler},
};
} // namespace

// The length is taken from the rows, so a further handler needs only a new row.
const MSG_HANDLER_TABLE g_EvtHandlers = {kEvtRows, std::size(kEvtRows)};

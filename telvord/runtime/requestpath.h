// The request path: every request to the MC goes through OApi_SendAndWait,
// which numbers it, converts it, queues it on its link and, for a
// synchronous request, sleeps until the dispatcher has handled the answer.
#pragma once

#include <cstdint>

struct WAIT_SLOT;

// Send flags.
enum : uint8_t {
    SEND_ASYNC = 0x01,       // return once queued; the answer's handler makes an event
    SEND_RAW = 0x02,         // record already in network order: only SN is written (big-endian)
    SEND_NOCOMPLETE = 0x04,  // the answer's handler completes the slot itself (SLOT_HELD)
    SEND_NOWAIT = 0x08,      // test the link once and fail at once (library threads always do)
};

constexpr int32_t SEND_DEFAULT_TIMEOUT_MS = 22000;  // default time-out at load
constexpr uint32_t SEND_MAX_LEN = 6000;
constexpr uint32_t SEND_MIN_LEN = 12;
constexpr int SEND_TIMEUP = 70007;  // the time ran out (APR's status)

// Sends record (host order, MSG_HEAD first; its SN is written) of length
// bytes to link, converted by the layout row layoutName (or only its SN for
// SEND_RAW or a null name). ctx is the caller's wait record: its context
// (ctx->ctx) goes to the answer's handler; after a synchronous call that
// returns 0 it holds the whole slot, Ret the MC's result. ctx may be null.
// timeoutSec > 0 is the time-out in seconds, else the default time-out.
//
// The library's own threads (dispatcher, timer) send with SEND_ASYNC only:
// nobody else could dispatch the answer they would wait for.
//
// Returns 0 (answered, or queued for SEND_ASYNC); 70007 when the link did
// not become usable or no answer came within the time-out; -1 with the last
// error set: -556 bad length, null record or unknown layout name (nothing
// sent), -4094 no sequence number, -4093 send queue full, -4095 not
// initialised, link 0, the link down for a library thread or SEND_NOWAIT,
// the link failed while the caller waited, or the library shutting down,
// -4096 the wait failed.
int OApi_SendAndWait(uint8_t link, uint16_t mt, const char *layoutName, void *record, uint32_t length,
                     WAIT_SLOT *ctx, uint8_t flags, int32_t timeoutSec);

// 0 when node / board / board type may be used, else -1 with the last error
// set (-560 node, -559 board, -542 board type).
int OApi_CheckBrdAddr(uint8_t node, uint8_t brd, uint8_t brdType);

// The API code of an MC result.
void OApi_MapMcRet(int32_t mcRet, int32_t *apiCode);
int32_t OApi_MapMcRet(int32_t mcRet);

// The default time-out in ms (OAM_sr_settimeout).
int32_t OApi_GetDefaultTimeout();

// Asynchronous switches of OAM_sr_SetFuncAsyncExt, ids 1..3.
enum : int {
    ASYNC_FUNC_ID1 = 1,
    ASYNC_FUNC_GETBRDSTATUS = 2,  // OAM_com_getbrdstatus
    ASYNC_FUNC_GETNET1CFG = 3,    // OAM_com_getnet1cfg
    ASYNC_FUNC_COUNT = 3,
};
struct ASYNC_FUNC_ENTRY {
    void *pfuncparm;  // stored, never read by the library
    uint8_t on;       // 1: the call answers asynchronously
    uint32_t oi;      // the caller's tag for the answer's event
};
// Entry id: its on byte (0 for an unknown id); entry, when given, gets a copy
// (zeroed for an unknown id).
uint8_t OApi_GetAsyncFunc(int id, ASYNC_FUNC_ENTRY *entry = nullptr);

// Shutdown gate. Close refuses new requests (-1, -4095) and wakes every
// waiting caller, which then returns -1 with -4095; WaitIdle waits at most
// ms for the calls in flight to leave (0 when they have, -1 otherwise);
// Open lets requests in again (library start).
void OApi_RequestGateClose();
int OApi_RequestGateWaitIdle(int32_t ms);
void OApi_RequestGateOpen();

// The link failed: every synchronous caller waiting for its answer returns
// -1 with -4095 at once, every asynchronous or held call of it ends with
// -4095 through its answer's handler (its event).
void OApi_EndLinkCalls(uint8_t link);
int OApi_RequestsInFlight();

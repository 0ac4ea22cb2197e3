// Board control: stop a board, read its status, versions and routes, set
// its SNTP server, routes and second network port, and the three long
// operations (file transfer, firmware update, flash format) that hold the
// board's long-operation record until the MC reports their end. Also the
// handlers of the answers.
#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"
#include "operations/op_print.h"

#include "runtime/errors.h"
#include "runtime/evtmgr.h"
#include "runtime/layouts.h"
#include "runtime/longop.h"
#include "runtime/netcom.h"
#include "runtime/producers.h"
#include "runtime/scramble.h"
#include "runtime/tls.h"

#include <telvord.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// Width of a text field in the SNTP, route and second-port messages. The size checks below fix it
// at 32: SetSntpReq is 15 bytes of head and address, the text, and a 4-byte interval, 51 in all.
constexpr size_t kText = OAM_BRD_TEXT_SIZE;
// One route on the wire is the destination text followed directly by the gateway text, 2 * 32 = 64
// bytes. OnRoutes steps through the answer in units of this size.
constexpr uint32_t kRouteItem = 2 * kText;
// Length of an answer's head without a body. It is the minimum length given for the rows in kRows.
constexpr uint16_t kRespHead = 14;

// Request types. MsgRespType turns one of these into the type of its answer, which is how kRows
// ties handlers to requests.
enum : uint16_t {
    kMtStopHd = 0x1401,
    kMtGetHdStatus = 0x1402,
    kMtSetSntp = 0x1403,
    kMtGetSntp = 0x1404,
    kMtExecTft = 0x1405,
    kMtUpdateFw = 0x1406,
    kMtGetBrdInfo = 0x1407,
    kMtGetRouteSize = 0x1408,
    kMtGetRoute = 0x1409,
    kMtAddRoute = 0x140A,
    kMtDelRoute = 0x140B,
    kMtCancelTft = 0x140C,
    kMtFormatFlash = 0x140D,
    kMtSetNet2 = 0x1420,
    kMtGetNet2 = 0x1421,
};

constexpr char kStatusName[] = "com_getbrdstatus";

#pragma pack(push, 1)
// Request with nothing but the message head and the board address. The structs in this packed
// group are sent as they lie in memory, so field order and widths are the message format and must
// not be changed on their own.
struct BrdReq {
    MSG_HEAD h;
    BOARD at;
};
struct SetSntpReq {
    MSG_HEAD h;
    BOARD at;
    char server[kText];
    uint32_t interval;
};
// The text fields have one byte more than the longest accepted text, so a text that passes the
// length checks in OAM_com_filetransfer keeps a closing NUL.
struct ExecTftReq {
    MSG_HEAD h;
    BOARD at;
    char server[OAM_FT_SERVER_MAX + 1];
    uint32_t port;
    uint8_t ftmode;
    char remote[OAM_FT_REMOTE_MAX + 1];
    char local[OAM_FT_LOCAL_MAX + 1];
    char user[OAM_FT_USER_MAX + 1];
    // Bytes rather than characters, because the content is scrambled before sending and is then no
    // longer text. Its size must equal pwdscramble::kFieldSize, which is asserted below.
    uint8_t pwd[OAM_FT_PWD_MAX + 1];
    uint8_t protocol;
};
struct UpdateFwReq {
    MSG_HEAD h;
    BOARD at;
    char local[OAM_FT_LOCAL_MAX + 1];
};
// GET_ROUTE and DEL_ROUTE.
struct RangeReq {
    MSG_HEAD h;
    BOARD at;
    uint8_t start;
    uint8_t end;
};
// ADD_ROUTE and SET_NET2_CFG.
struct TextPairReq {
    MSG_HEAD h;
    BOARD at;
    char first[kText];
    char second[kText];
};
#pragma pack(pop)

// Ties each struct to the row of the same message in the H2N table. A field changed on one side
// alone stops the build instead of sending a message that the two sides lay out differently.
static_assert(sizeof(BrdReq) == 15 && sizeof(BrdReq) == H2N_RowSize("STOP_HD") &&
              sizeof(BrdReq) == H2N_RowSize("GET_HD_STATUS") && sizeof(BrdReq) == H2N_RowSize("GET_SNTP") &&
              sizeof(BrdReq) == H2N_RowSize("GET_BOARD_INFO") && sizeof(BrdReq) == H2N_RowSize("GET_ROUTE_SIZE") &&
              sizeof(BrdReq) == H2N_RowSize("CANCEL_TFT") && sizeof(BrdReq) == H2N_RowSize("FORMAT_FLASH") &&
              sizeof(BrdReq) == H2N_RowSize("GET_NET2_CFG"));
static_assert(sizeof(SetSntpReq) == 51 && sizeof(SetSntpReq) == H2N_RowSize("SET_SNTP"));
static_assert(sizeof(ExecTftReq) == 221 && sizeof(ExecTftReq) == H2N_RowSize("EXEC_TFT"));
static_assert(sizeof(UpdateFwReq) == 65 && sizeof(UpdateFwReq) == H2N_RowSize("UPDATE_FIRMWARE"));
static_assert(sizeof(RangeReq) == 17 && sizeof(RangeReq) == H2N_RowSize("GET_ROUTE") &&
              sizeof(RangeReq) == H2N_RowSize("DEL_ROUTE"));
static_assert(sizeof(TextPairReq) == 79 && sizeof(TextPairReq) == H2N_RowSize("ADD_ROUTE") &&
              sizeof(TextPairReq) == H2N_RowSize("SET_NET2_CFG"));
// OnBrdInfo copies the body straight into a COM_BOARD_INFO, so that public struct must match the
// body byte for byte.
static_assert(sizeof(COM_BOARD_INFO) + kRespHead == H2N_RowSize("GET_BOARD_INFO_RESP"));
static_assert(kRouteItem == H2N_RowSize("ROUTE_TEXT"));
static_assert(pwdscramble::kFieldSize == sizeof(ExecTftReq::pwd));

// Output blocks, shared by each export and its answer's handler.
using SntpOut = OpOutputs<char, int32_t>;
using BrdInfoOut = OpOutputs<COM_BOARD_INFO>;
using SizeOut = OpOutputs<int32_t>;
using RouteOut = OpOutputs<ROUTE_ENTRY>;
using Net2Out = OpOutputs<char, char>;

// ---- Long operations -----------------------------------------------------------------

struct BrdOpDesc {
    uint8_t kind;
    uint16_t mt;
    const char *name;
};
// Indexed by kind, both in the exports and in OnBrdOpEnd, so the entries must stay in the order of
// the BRDOP_ values.
constexpr BrdOpDesc kBrdOps[BRDOP_KINDS] = {
    {BRDOP_FT, kMtExecTft, "com_filetransfer"},
    {BRDOP_FW, kMtUpdateFw, "com_updatefirmware"},
    {BRDOP_FMT, kMtFormatFlash, "com_formatflash"},
};

// ---- Small helpers -------------------------------------------------------------------------

// A text of at most maxChars characters (null allowed).
bool Fits(const char *s, size_t maxChars) { return !s || strnlen(s, maxChars + 1) <= maxChars; }
// A text given and of at most maxChars characters.
bool Given(const char *s, size_t maxChars) { return s && Fits(s, maxChars); }

// Copies at most N characters of s into the zeroed field (no NUL when s fills it).
template <size_t N, class Ch>
void PutText(Ch (&field)[N], const char *s)
{
    if (s)
        std::memcpy(field, s, strnlen(s, N));
}

// A text field from the MC into the caller's room of n bytes: up to its
// NUL, the rest zeroed, so it ends in a NUL unless it fills the room.
void TakeText(char *dst, const uint8_t *src, size_t n)
{
    const size_t len = strnlen(reinterpret_cast<const char *>(src), n);
    std::memcpy(dst, src, len);
    std::memset(dst + len, 0, n - len);
}

// A request for the board the address check has put into the context.
template <class Req>
Req Request(OpCall &c, uint16_t mt)
{
    Req req;
    OpInitReq(req, mt);
    req.at = OpCtx_Board(c.ctx());
    return req;
}

// Board types for which the two second-port exports go on; others are answered with
// OAM_ERR_NOTSUPPORT before anything is sent.
bool Net2Type(int bt)
{
    switch (OpByte(bt)) {
    case BRD_TYPE_MB:
    case BRD_TYPE_DSP:
    case BRD_TYPE_XOIP:
    case BRD_TYPE_SIP:
    case BRD_TYPE_M3G:
        return true;
    default:
        return false;
    }
}

// Keeps the password out of the log while still showing whether one was passed.
const char *PwdShown(const char *s) { return s ? "********" : "NULL"; }

// After the link test: reserves the board's record of the kind, sends the
// request asynchronously and, for mode 0, waits for the completion. A
// request that could not be sent frees the record again: nothing would end it.
template <class Req>
int RunBrdOp(OpCall &c, const BrdOpDesc &op, const char *row, Req &req, int mode)
{
    if (!c.linkOk())
        return -1;
    const uint8_t link = OApi_CurrentMc();
    const WAIT_CTX &x = c.ctx();
    COEvtMgr &em = OApi_EvtMgr();
    // The record is made before the request goes out, so an answer that comes back at once already
    // finds something to end. Failure here means that nothing was sent and there is nothing to
    // abort.
    if (em.BeginBrdOp(link, x.node, x.brd, x.brdType, op.kind, static_cast<uint32_t>(mode)) != 0) {
        const int32_t err = OApi_GetLastErr();
        // The error code is handed on unchanged in all three cases; they differ in the log text.
        // Errors other than busy and link lost are reported as a bad board address.
        if (err == OAM_ERR_BUSY)
            return c.fail(err, "invalid status. \r\n");
        if (err == OAM_ERR_LINKLOST)
            return c.fail(err, "LinkLost. \r\n");
        return c.fail(err, "invalid param. see (nodeno, brdno, brdtype). \r\n");
    }
    // A nonzero mode means that the caller learns the end by event, and zero means that this call
    // waits for it.
    const bool byEvent = OpMode16(mode) != 0;
    // SEND_ASYNC is used in both modes, as the answer comes when the operation is over and not
    // when it starts. Waiting for the end is left to WaitBrdOp, which works on the record.
    const int r = OApi_SendAndWait(link, op.mt, row, &req, sizeof req, &c.slot(), SEND_ASYNC, 0);
    if (r != 0) {
        // Picked up before AbortBrdOp runs, so that the code reported is the one from the send. A
        // time-up is given its own code instead of the stored last error.
        const int32_t err = r == SEND_TIMEUP ? int32_t{OAM_ERR_TIMEOUT} : OApi_GetLastErr();
        em.AbortBrdOp(link, x.node, x.brd, x.brdType, op.kind);
        // An event-mode caller gets the send's error code with the "time out" text for any send
        // failure. A waiting caller gets OAM_ERR_UNKNOWN unless the send timed up.
        if (r == SEND_TIMEUP || byEvent)
            return c.fail(err, "time out. \r\n");
        return c.fail(OAM_ERR_UNKNOWN, "Unknown error. \r\n");
    }
    // Success in this mode means that the request was sent, not that the operation worked; the
    // record stays open until OnBrdOpEnd runs.
    if (byEvent)
        return 0;
    // The completion's handler writes the outcome line.
    return em.WaitBrdOp(link, x.node, x.brd, x.brdType, op.kind);
}

// ---- Answers ---------------------------------------------------------------------------

// The event carries the MC's own result, not the API code it maps to.
OAM_EVT_DATA EvtHead(const WAIT_CTX &x, int16_t ret)
{
    OAM_EVT_DATA h{};
    h.brdType = x.brdType;
    h.nodeNo = x.node;
    h.brdNo = x.brd;
    h.index = 255;
    h.result = ret;
    return h;
}

// 0x9402: synchronous, the status byte stays in the context for the
// export; asynchronous, it travels in the event's payload field.
int OnBrdStatus(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    // Held to the end of the handler, because slot and x point into the shared table and are used
    // down to the last line.
    SnLockGuard lock(tab);
    // An answer that the table does not accept for this link, type and serial number is dropped
    // here, before the output or the context is touched.
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return 0;
    WAIT_SLOT *slot = tab.GetSlot(r.SN());
    if (!slot)
        return 0;
    WAIT_CTX &x = slot->ctx;
    int16_t ret = r.Ret();
    r.SkipRespHead();
    const uint8_t status = r.U8();
    // A success whose status byte is absent becomes a malformed answer. A refusal may be a bare
    // head, so the failed read of the byte does not matter there and the MC's own code is kept.
    if (ret == 0 && !r.Ok())
        ret = WAIT_RET_MALFORMED;
    OpAnswerLog log(kOpCom, kStatusName, link, x);
    if (ret == 0)
        log.ok("n=%d, b=%d, bt=%d, oi=0x%x, async=%d, Ret[status=%d] \r\n", x.node, x.brd, x.brdType, x.oi, x.async,
               status);
    else
        log.error("fail. n=%d, b=%d, bt=%d, oi=0x%x, async=%d, ret from mc is: 0x%x \r\n", x.node, x.brd, x.brdType,
                  x.oi, x.async, static_cast<unsigned>(static_cast<uint16_t>(ret)));
    // No export is waiting in this mode, so the event is the only way to deliver the result, and
    // it is raised for refusals too. The payload is filled on success alone.
    if (x.async) {
        OAM_EVT_DATA h = EvtHead(x, ret);
        if (ret == 0)
            std::memcpy(static_cast<void *>(&h.payload), &status, 1);
        OApi_PutAnswerEvt(link, EVT_COM_GETBRDSTATUS, h, nullptr, 0, kStatusName, static_cast<int32_t>(x.oi));
        return 0;
    }
    if (ret == 0)
        OpCtx_SetAnswer(x, 1, status);
    // A refusal returns 0, because the answer itself was sound; the export finds the MC's code
    // through c.mcRet(). Only a malformed answer is returned as a handler error.
    return ret == WAIT_RET_MALFORMED ? WAIT_RET_MALFORMED : 0;
}

// 0x9405, 0x9406, 0x940D: the long operation of the kind is over.
template <uint8_t Kind>
int OnBrdOpEnd(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return 0;
    const WAIT_SLOT *slot = tab.GetSlot(r.SN());
    if (!slot)
        return 0;
    const WAIT_CTX &x = slot->ctx;
    const int16_t ret = r.Ret();
    OpAnswerLog log(kOpCom, kBrdOps[Kind].name, link, x);
    if (ret == 0)
        log.ok();
    else
        log.fail(ret);
    // Called for success and failure alike, with the same link, address and kind that RunBrdOp
    // gave to BeginBrdOp. Without it the record would stay open after the MC had finished.
    OApi_EvtMgr().EndBrdOp(link, x.node, x.brd, x.brdType, Kind, ret);
    return 0;
}

// Answers succeed only with the MC's success and a body read whole.
template <class Block, class Copy>
int OnAnswer(uint8_t link, const uint8_t *msg, uint32_t len, Copy &&copy)
{
    return OpOnAnswer<Block>(link, msg, len, {}, std::forward<Copy>(copy));
}

int OnSntp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<SntpOut>(link, msg, len, [](MsgReader &r, SntpOut &o, WAIT_CTX &) {
        // Both fields are read before r.Ok() is tested, and the test comes before any use of the
        // pointer. A body cut off in the middle therefore changes neither output.
        const uint8_t *server = r.Raw(kText);
        const int32_t interval = r.I32();
        if (!r.Ok())
            return;
        if (o.get<0>())
            TakeText(o.get<0>(), server, kText);
        if (o.get<1>())
            *o.get<1>() = interval;
    });
}

int OnBrdInfo(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<BrdInfoOut>(link, msg, len, [](MsgReader &r, BrdInfoOut &o, WAIT_CTX &) {
        COM_BOARD_INFO info;
        // Goes through a local copy, so a short body cannot leave the caller's struct half filled.
        if (r.Bytes(&info, sizeof info) && o.get<0>())
            std::memcpy(o.get<0>(), &info, sizeof info);
    });
}

int OnRouteSize(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<SizeOut>(link, msg, len, [](MsgReader &r, SizeOut &o, WAIT_CTX &) {
        // The size travels as one byte, so the int32_t handed to the caller lies between 0 and
        // 255.
        const uint8_t count = r.U8();
        if (r.Ok() && o.get<0>())
            *o.get<0>() = count;
    });
}

// Never more entries than the export pre-filled (the room in the context)
// nor than the answer really holds; the count the MC claimed goes back to
// the export for its warning.
int OnRoutes(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<RouteOut>(link, msg, len, [](MsgReader &r, RouteOut &o, WAIT_CTX &x) {
        const uint8_t count = r.U8();
        if (!r.Ok() || !o.get<0>())
            return;
        // Takes the smallest of three limits. If the MC claims 40 routes, the export made room for
        // 10 and the body holds 5 whole items of 64 bytes, k is 5. The items read in the loop are
        // then inside the message and the entries inside the caller's array.
        const uint32_t k = r.Clamp(count, kRouteItem, OpCtx_Get<OpCtxRoom>(x).room);
        for (uint32_t i = 0; i < k; ++i) {
            const uint8_t *item = r.Raw(kRouteItem);
            ROUTE_ENTRY &e = o.get<0>()[i];
            // Numbers the entries from 0 within this answer, not from the startindex of the
            // request. Entries beyond k keep the 255 that the export put there.
            e.i = static_cast<uint8_t>(i);
            TakeText(e.to, item, kText);
            TakeText(e.gw, item + kText, kText);
        }
        // Stores the unclamped count, so that the export can tell when the MC claimed more than
        // there was room for.
        OpCtx_SetAnswer(x, count, 0);
    });
}

int OnNet2(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<Net2Out>(link, msg, len, [](MsgReader &r, Net2Out &o, WAIT_CTX &) {
        // The address comes first and the mask second, the order in which SET_NET2_CFG sends them.
        // Both are read before the check, so the caller gets the pair or nothing.
        const uint8_t *ip = r.Raw(kText);
        const uint8_t *mask = r.Raw(kText);
        if (!r.Ok())
            return;
        if (o.get<0>())
            TakeText(o.get<0>(), ip, kText);
        if (o.get<1>())
            TakeText(o.get<1>(), mask, kText);
    });
}

// Every row takes the bare head too: an MC refusal must still reach the
// handler (events, long-operation ends), and a short success is judged there.
constexpr MSG_HANDLER_ENTRY kRows[] = {
    {MsgRespType(kMtGetHdStatus), kRespHead, &OnBrdStatus},
    {MsgRespType(kMtGetSntp), kRespHead, &OnSntp},
    {MsgRespType(kMtExecTft), kRespHead, &OnBrdOpEnd<BRDOP_FT>},
    {MsgRespType(kMtUpdateFw), kRespHead, &OnBrdOpEnd<BRDOP_FW>},
    {MsgRespType(kMtGetBrdInfo), kRespHead, &OnBrdInfo},
    {MsgRespType(kMtGetRouteSize), kRespHead, &OnRouteSize},
    {MsgRespType(kMtGetRoute), kRespHead, &OnRoutes},
    {MsgRespType(kMtFormatFlash), kRespHead, &OnBrdOpEnd<BRDOP_FMT>},
    {MsgRespType(kMtGetNet2), kRespHead, &OnNet2},
};

}  // namespace

// A const object at namespace scope is local to its source file in C++. This earlier extern
// declaration gives the table external linkage, so that other sources can refer to it.
extern const MSG_HANDLER_TABLE g_ComBoardHandlers;
const MSG_HANDLER_TABLE g_ComBoardHandlers = {kRows, std::size(kRows)};

// ---- Exports ------------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_com_stopbrd(int n, int b, int bt)
{
    OpCall c(kOpCom, "com_stopbrd");
    c.params("n=%d, b=%d, bt=%d \r\n", OpByte(n), OpByte(b), OpByte(bt));
    // The address check comes first, as it also puts the board into the context that Request
    // reads. A bad address is reported even when the link is down.
    if (!c.addrOk(n, b, bt) || !c.linkOk())
        return -1;
    auto req = Request<BrdReq>(c, kMtStopHd);
    return OpSimpleSet(c, H2N_ROW("STOP_HD"), req);
}

OAM_EXPORT int OAM_com_getbrdstatus(int n, int b, int bt, uint8_t *statusp, unsigned char logflag)
{
    ASYNC_FUNC_ENTRY sw{};
    // The asynchronous switch is kept outside the argument list, so it is looked up by function id
    // before the call context is set up. sw starts zeroed, so oi is 0 if the lookup leaves it
    // alone.
    const bool async = OApi_GetAsyncFunc(ASYNC_FUNC_GETBRDSTATUS, &sw) != 0;
    OpCall c(kOpCom, kStatusName, OpLogFlag(logflag));
    c.async(async, sw.oi);
    c.params("n=%d, b=%d, bt=%d, statusp=0x%x, mode=0x%x, oi=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt),
             P32(statusp), async ? unsigned{OAM_MODE_ASYNC} : 0u, sw.oi);
    if (!c.addrOk(n, b, bt))
        return -1;
    // A null statusp is accepted in asynchronous mode, where the status arrives in the event and
    // this pointer is never written.
    if (!async && !statusp)
        return c.invalid("statusp==NULL \r\n");
    if (!c.linkOk())
        return -1;
    auto req = Request<BrdReq>(c, kMtGetHdStatus);
    if (c.send(kMtGetHdStatus, H2N_ROW("GET_HD_STATUS"), &req, sizeof req) != 0)
        return -1;
    // The request is on its way and OnBrdStatus will raise the event. There is no answer in the
    // context yet, so the code below must not run.
    if (async)
        return 0;
    // The handler has written the outcome line.
    if (c.mcRet() != 0) {
        OApi_SetLastErr(OApi_MapMcRet(c.mcRet()));
        return -1;
    }
    *statusp = static_cast<uint8_t>(OpCtx_Get<OpCtxRoom>(c.ctx()).value);
    return 0;
}

OAM_EXPORT int OAM_com_setsntpparm(int n, int b, int bt, const char *serveripp, uint32_t interval)
{
    OpCall c(kOpCom, "com_setsntpparm");
    c.params("n=%d, b=%d, bt=%d, serveripp=%s, interval=%u \r\n", OpByte(n), OpByte(b), OpByte(bt), OpStr(serveripp),
             interval);
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!serveripp)
        return c.invalid("serveripp==NULL \r\n");
    if (!c.linkOk())
        return -1;
    auto req = Request<SetSntpReq>(c, kMtSetSntp);
    PutText(req.server, serveripp);
    // Passed on as given; this export sets no range for it.
    req.interval = interval;
    return OpSimpleSet(c, H2N_ROW("SET_SNTP"), req);
}

OAM_EXPORT int OAM_com_getsntpparm(int n, int b, int bt, char *serveripp, int32_t *intervalp, unsigned char logflag)
{
    OpCall c(kOpCom, "com_getsntpparm", OpLogFlag(logflag));
    c.params("n=%d, b=%d, bt=%d, serveripp=0x%x, intervalp=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt),
             P32(serveripp), P32(intervalp));
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!serveripp || !intervalp)
        return c.invalid("serveripp==NULL || intervalp==NULL \r\n");
    if (!c.linkOk())
        return -1;
    auto req = Request<BrdReq>(c, kMtGetSntp);
    // The block carries the caller's pointers to OnSntp, which writes through them. serveripp must
    // have room for the full 32 bytes, because TakeText zeroes the part behind the text.
    SntpOut out(serveripp, intervalp);
    // The lambda writes the outcome line from the caller's own buffers, so it relies on OnSntp
    // having filled them.
    return OpSimpleGet(c, H2N_ROW("GET_SNTP"), req, out, [&] {
        return c.ok("n=%d, b=%d, bt=%d, Ret[serverip=%.32s, interval=%d] \r\n", OpByte(n), OpByte(b), OpByte(bt),
                    serveripp, *intervalp);
    });
}

OAM_EXPORT int OAM_com_filetransfer(int n, int b, int bt, const char *serveripp, int32_t serverport, uint8_t ftmode,
                                    const char *remotefilep, const char *localfilep, const char *usernamep,
                                    const char *passwordp, uint8_t protocol, int mode)
{
    const BrdOpDesc &op = kBrdOps[BRDOP_FT];
    OpCall c(kOpCom, op.name);
    c.params("n=%d, b=%d, bt=%d, serveripp=%s, serverport=%d, ftmode=%d, remotefilep=%s, localfilep=%s, "
             "usernamep=%s, passwordp=%s, protocol=%d, mode=0x%x\r\n",
             OpByte(n), OpByte(b), OpByte(bt), OpStr(serveripp), serverport, ftmode, OpStr(remotefilep),
             OpStr(localfilep), OpStr(usernamep), PwdShown(passwordp), protocol, OpMode16(mode));
    if (!c.addrOk(n, b, bt))
        return -1;
    // A null user name or password is sent empty.
    if (!Given(serveripp, OAM_FT_SERVER_MAX) || !Given(remotefilep, OAM_FT_REMOTE_MAX) ||
        !Given(localfilep, OAM_FT_LOCAL_MAX) || !Fits(usernamep, OAM_FT_USER_MAX) || !Fits(passwordp, OAM_FT_PWD_MAX))
        return c.invalid("serveripp == NULL || remotefilep == NULL || localfilep == NULL || strlen overflow. \r\n");
    auto req = Request<ExecTftReq>(c, op.mt);
    PutText(req.server, serveripp);
    req.port = static_cast<uint32_t>(serverport);
    req.ftmode = ftmode;
    PutText(req.remote, remotefilep);
    PutText(req.local, localfilep);
    PutText(req.user, usernamep);
    PutText(req.pwd, passwordp);
    // Has to follow PutText, since it works on the field in place. The field is handed over at its
    // full size, zero padding included.
    pwdscramble::Scramble(req.pwd);
    req.protocol = protocol;
    const int r = RunBrdOp(c, op, H2N_ROW("EXEC_TFT"), req, mode);
    std::memset(req.pwd, 0, sizeof req.pwd);
    return r;
}

OAM_EXPORT int OAM_com_cancelfiletransfer(int n, int b, int bt)
{
    OpCall c(kOpCom, "com_cancelfiletransfer");
    c.params("n=%d, b=%d, bt=%d \r\n", OpByte(n), OpByte(b), OpByte(bt));
    if (!c.addrOk(n, b, bt) || !c.linkOk())
        return -1;
    auto req = Request<BrdReq>(c, kMtCancelTft);
    // Asks the MC to cancel and leaves the file transfer's record alone. The record is ended when
    // the answer to EXEC_TFT reaches OnBrdOpEnd, so a caller waiting in OAM_com_filetransfer is
    // released by that answer and not by this call.
    return OpSimpleSet(c, H2N_ROW("CANCEL_TFT"), req);
}

OAM_EXPORT int OAM_com_updatefirmware(int n, int b, int bt, const char *localfilep, int mode)
{
    const BrdOpDesc &op = kBrdOps[BRDOP_FW];
    OpCall c(kOpCom, op.name);
    c.params("n=%d, b=%d, bt=%d, localfilep=%s, mode=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt), OpStr(localfilep),
             OpMode16(mode));
    if (!c.addrOk(n, b, bt))
        return -1;
    // The text limit is the only check made on the file name; a missing file would have to be
    // reported by the MC in its answer.
    if (!Given(localfilep, OAM_FT_LOCAL_MAX))
        return c.invalid("localfilep==NULL || strlen overflow. \r\n");
    auto req = Request<UpdateFwReq>(c, op.mt);
    PutText(req.local, localfilep);
    // With mode 0 this blocks until the update has ended. Otherwise it returns after sending, and
    // the record stays reserved meanwhile.
    return RunBrdOp(c, op, H2N_ROW("UPDATE_FIRMWARE"), req, mode);
}

OAM_EXPORT int OAM_com_formatflash(int n, int b, int bt, int mode)
{
    const BrdOpDesc &op = kBrdOps[BRDOP_FMT];
    OpCall c(kOpCom, op.name);
    c.params("n=%d, b=%d, bt=%d, mode=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt), OpMode16(mode));
    if (!c.addrOk(n, b, bt))
        return -1;
    // Built before the link test, which RunBrdOp makes. That is harmless, as filling in the
    // request needs the checked address and not the link.
    auto req = Request<BrdReq>(c, op.mt);
    return RunBrdOp(c, op, H2N_ROW("FORMAT_FLASH"), req, mode);
}

OAM_EXPORT int OAM_com_getbrdinfo(int n, int b, int bt, COM_BOARD_INFO *brdinfop, unsigned char logflag)
{
    OpCall c(kOpCom, "com_getbrdinfo", OpLogFlag(logflag));
    c.params("n=%d, b=%d, bt=%d, brdinfop=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt), P32(brdinfop));
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!brdinfop)
        return c.invalid("brdinfop==NULL \r\n");
    if (!c.linkOk())
        return -1;
    auto req = Request<BrdReq>(c, kMtGetBrdInfo);
    BrdInfoOut out(brdinfop);
    return OpSimpleGet(c, H2N_ROW("GET_BOARD_INFO"), req, out, [&] {
        const COM_BOARD_INFO &i = *brdinfop;
        // The precisions bound how far each version text is read, so a field filled to its end
        // without a NUL is still printed within its width.
        return c.ok("n=%d, b=%d, bt=%d, Ret[brdinfo<HDVer=%.12s, BRVer=%.12s, FWVer=%.12s, SerialNo=%.32s>] \r\n",
                    OpByte(n), OpByte(b), OpByte(bt), i.HDVer, i.BRVer, i.FWVer, i.SerialNo);
    });
}

OAM_EXPORT int OAM_com_getroutetabsize(int n, int b, int bt, int32_t *sizep, unsigned char logflag)
{
    OpCall c(kOpCom, "com_getroutetabsize", OpLogFlag(logflag));
    c.params("n=%d, b=%d, bt=%d, sizep=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt), P32(sizep));
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!sizep)
        return c.invalid("sizep == NULL \r\n");
    if (!c.linkOk())
        return -1;
    auto req = Request<BrdReq>(c, kMtGetRouteSize);
    SizeOut out(sizep);
    // Counts the routes so that a caller can choose the index range for OAM_com_getroute.
    return OpSimpleGet(c, H2N_ROW("GET_ROUTE_SIZE"), req, out, [&] {
        return c.ok("n=%d, b=%d, bt=%d, Ret[size=%d] \r\n", OpByte(n), OpByte(b), OpByte(bt), *sizep);
    });
}

OAM_EXPORT int OAM_com_getroute(int n, int b, int bt, uint8_t startindex, uint8_t endindex, ROUTE_ENTRY *routep,
                                unsigned char logflag)
{
    OpCall c(kOpCom, "com_getroute", OpLogFlag(logflag));
    c.params("n=%d, b=%d, bt=%d, startindex=%d, endindex=%d, routep=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt),
             startindex, endindex, P32(routep));
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!routep || endindex < startindex)
        return c.invalid("routep == NULL || endindex < startindex \r\n");
    if (!c.linkOk())
        return -1;
    // Both indexes are included, so 3 to 7 gives 5 entries. The sum is done in 32 bits, where 0 to
    // 255 gives 256 and not 0, and is then limited to OAM_ROUTE_MAX. The caller's array must hold
    // num entries.
    const uint32_t num = std::min<uint32_t>(uint32_t{endindex} - startindex + 1, OAM_ROUTE_MAX);
    for (uint32_t k = 0; k < num; ++k) {
        // Marks the entries as empty before the request is sent. If the answer holds fewer routes
        // than asked for, the rest can be told by i = 255 and empty texts.
        routep[k].i = 255;
        routep[k].to[0] = '\0';
        routep[k].gw[0] = '\0';
    }
    auto req = Request<RangeReq>(c, kMtGetRoute);
    req.start = startindex;
    req.end = endindex;
    RouteOut out(routep);
    // Must come before the send, because OnRoutes takes its limit from here. The request itself
    // still carries the range as the caller gave it.
    OpCtx_SetRoom(c.ctx(), num);
    return OpSimpleGet(c, H2N_ROW("GET_ROUTE"), req, out, [&] {
        const uint32_t count = OpCtx_Get<OpCtxRoom>(c.ctx()).count;
        // A larger claim than the room is logged but is not an error; the routes that fitted are
        // returned as a success.
        if (count > num)
            OLog_Printf(&g_OamLog, c.level(true), "%s >>> answer holds %u routes, %u kept. \r\n", c.name(), count,
                        num);
        if (!c.wanted())
            return 0;
        TextBuf t;
        // num is the number of entries prepared, not the number received, so the dump can show
        // untouched entries with i=255 at its end.
        t.item("num=%u, route<", num);
        for (uint32_t k = 0; k < num; ++k)
            if (t.item("%u(i=%d,to=%.32s,gw=%.32s) ", k, routep[k].i, routep[k].to, routep[k].gw) != 0)
                break;
        return c.ok("n=%d, b=%d, bt=%d, Ret[%s] > \r\n", OpByte(n), OpByte(b), OpByte(bt), t.c_str());
    });
}

OAM_EXPORT int OAM_com_appendroute(int n, int b, int bt, const char *destp, const char *gatewayp)
{
    OpCall c(kOpCom, "com_appendroute");
    c.params("n=%d, b=%d, bt=%d, destp=%s, gatewayp=%s \r\n", OpByte(n), OpByte(b), OpByte(bt), OpStr(destp),
             OpStr(gatewayp));
    if (!c.addrOk(n, b, bt))
        return -1;
    // The limit is 31 for a 32-byte field, so both texts keep a closing NUL in the message.
    if (!Given(destp, kText - 1) || !Given(gatewayp, kText - 1))
        return c.invalid("destp == NULL || gatewayp == NULL || strlen overflow \r\n");
    if (!c.linkOk())
        return -1;
    auto req = Request<TextPairReq>(c, kMtAddRoute);
    PutText(req.first, destp);
    PutText(req.second, gatewayp);
    return OpSimpleSet(c, H2N_ROW("ADD_ROUTE"), req);
}

OAM_EXPORT int OAM_com_delroute(int n, int b, int bt, uint8_t startindex, uint8_t endindex)
{
    OpCall c(kOpCom, "com_delroute");
    c.params("n=%d, b=%d, bt=%d, startindex=%d, endindex=%d \r\n", OpByte(n), OpByte(b), OpByte(bt), startindex,
             endindex);
    if (!c.addrOk(n, b, bt))
        return -1;
    // Equal indexes are allowed and name a single route, as the range includes both ends.
    if (startindex > endindex)
        return c.invalid("startindex > endindex \r\n");
    if (!c.linkOk())
        return -1;
    auto req = Request<RangeReq>(c, kMtDelRoute);
    req.start = startindex;
    req.end = endindex;
    return OpSimpleSet(c, H2N_ROW("DEL_ROUTE"), req);
}

OAM_EXPORT int OAM_com_setnet2cfg(int n, int b, int bt, const char *ipp, const char *netmaskp)
{
    OpCall c(kOpCom, "com_setnet2cfg");
    c.params("n=%d, b=%d, bt=%d, ipp=%s, netmaskp=%s \r\n", OpByte(n), OpByte(b), OpByte(bt), OpStr(ipp),
             OpStr(netmaskp));
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!Given(ipp, kText - 1) || !Given(netmaskp, kText - 1))
        return c.invalid("ipp == NULL || netmaskp == NULL || strlen overflow \r\n");
    // The board type is tested before the link, so an unsupported board gives the same answer
    // whether or not the link is up.
    if (!Net2Type(bt))
        return c.fail(OAM_ERR_NOTSUPPORT, "not support. \r\n");
    if (!c.linkOk())
        return -1;
    auto req = Request<TextPairReq>(c, kMtSetNet2);
    // TextPairReq is shared with ADD_ROUTE; in this message first is the address and second the
    // netmask.
    PutText(req.first, ipp);
    PutText(req.second, netmaskp);
    return OpSimpleSet(c, H2N_ROW("SET_NET2_CFG"), req);
}

OAM_EXPORT int OAM_com_getnet2cfg(int n, int b, int bt, char *ipp, char *netmaskp, unsigned char logflag)
{
    OpCall c(kOpCom, "com_getnet2cfg", OpLogFlag(logflag));
    c.params("n=%d, b=%d, bt=%d, ipp=0x%x, netmaskp=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt), P32(ipp),
             P32(netmaskp));
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!ipp || !netmaskp)
        return c.invalid("ipp == NULL || netmaskp == NULL \r\n");
    if (!Net2Type(bt))
        return c.fail(OAM_ERR_NOTSUPPORT, "not support. \r\n");
    if (!c.linkOk())
        return -1;
    auto req = Request<BrdReq>(c, kMtGetNet2);
    // OnNet2 fills both buffers in the order given here, address and then mask. Each must have
    // room for 32 bytes, whatever the length of the text.
    Net2Out out(ipp, netmaskp);
    return OpSimpleGet(c, H2N_ROW("GET_NET2_CFG"), req, out, [&] {
        return c.ok("n=%d, b=%d, bt=%d, Ret[ip=%.32s, netmask=%.32s] \r\n", OpByte(n), OpByte(b), OpByte(bt), ipp,
                    netmaskp);
    });
}

}  // extern "C"

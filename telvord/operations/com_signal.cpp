// Board work that is not board control: a transparent sub-message and its
// answer (and the HDLC counters read through it), a board's special
// capabilities, and its mixing parameters; with the handlers of their
// answers.
#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_print.h"

#include "runtime/layouts.h"
#include "runtime/producers.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr uint16_t kMtTransX = 0x1411;
constexpr uint16_t kMtSpecCap = 0x1412;
constexpr uint16_t kMtSetMix = 0x1413;
constexpr uint16_t kMtGetMix = 0x1414;
constexpr uint16_t kMtSetMixHigh = 0x14F9;  // trunk boards numbered 8 and above
constexpr uint16_t kMtGetMixHigh = 0x14FA;

constexpr uint32_t kInMax = OAM_TRANSX_IN_MAX;
constexpr uint32_t kOutMax = OAM_TRANSX_OUT_MAX;
constexpr uint8_t kTrunk = BRD_TYPE_TRUNK;
constexpr uint8_t kNoIndex = 255;

#pragma pack(push, 1)
// Sent as built, in network order: only usInDataLen data bytes go out.
struct TransXReq {
    MSG_HEAD h;
    BOARD at;
    uint16_t subMt;
    uint16_t dataLen;
    uint8_t data[kInMax];
};
struct BoardReq {
    MSG_HEAD h;
    BOARD at;
};
struct SetMixReq {
    MSG_HEAD h;
    BOARD at;
    MIX_PARAM mix;
};
#pragma pack(pop)
static_assert(sizeof(TransXReq) == H2N_RowSize("TRANSPARENTX_MSG"));
constexpr uint32_t kTransXFixed = sizeof(TransXReq) - kInMax;  // 19
static_assert(sizeof(BoardReq) == H2N_RowSize("CHK_SPEC_CAP") && sizeof(BoardReq) == 15);
static_assert(sizeof(SetMixReq) == H2N_RowSize("SET_MIX_CFG") && sizeof(SetMixReq) == 24);
static_assert(H2N_RowSize("HM_HDLC_STAT") == sizeof(HM_HDLC_STAT));

// The transparent answer's outputs: its data length and its data.
using TransXOut = OpOutputs<uint32_t, uint8_t>;

// Board types that the capabilities call asks as trunk boards.
uint8_t SpecCapType(uint8_t bt) { return bt == 12 || bt == 13 ? kTrunk : bt; }
// ... and those the mixing calls handle as trunk boards.
uint8_t MixType(uint8_t bt) { return bt == 9 || bt == 12 || bt == 13 || bt == 15 ? kTrunk : bt; }
// The mixing request type by board: trunk boards from 8 on have their own.
uint16_t MixMt(uint16_t low, uint16_t high, uint8_t bt, uint8_t b) { return bt == kTrunk && b >= 8 ? high : low; }

BoardReq BoardRequest(uint16_t mt, uint8_t n, uint8_t b, uint8_t bt)
{
    BoardReq req;
    OpInitReq(req, mt);
    req.at = BOARD{n, b, bt};
    return req;
}

// "MixType=%d, UnmixTS(...)": the setting call's parameters and the trunk answer's text.
struct MixText {
    char s[96];
    explicit MixText(const MIX_PARAM &m)
    {
        const uint8_t *u = m.UnmixTS;
        std::snprintf(s, sizeof s, "MixType=%d, UnmixTS(%d,%d,%d,%d,%d,%d,%d,%d)", m.MixType, u[0], u[1], u[2], u[3],
                      u[4], u[5], u[6], u[7]);
    }
};

constexpr OpFieldDesc kHdlcFields[] = {
    OP_FIELD(HM_HDLC_STAT, event_rxbuf, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, event_rxmsg, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, event_txbuf, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, event_txmsg, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, err_rxov, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, err_txun, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, err_internalov, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, err_internalun, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, err_rxcrc, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, err_rxnoct, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, err_rxabs, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, err_rxflong, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, err_rxfshort, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, event_suerm_octcnt_inc, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, event_suerm_octcnt_dec, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, event_fisu_filtered, OpField::I32),
    OP_FIELD(HM_HDLC_STAT, err_suerm_error, OpField::I32),
};
static_assert(std::size(kHdlcFields) * sizeof(int32_t) == sizeof(HM_HDLC_STAT));

// The counters' text: label (default "Hdlc") and the fields, then ",".
void PrintHdlcStat(TextBuf &t, const HM_HDLC_STAT *st, const char *label)
{
    if (!st) {
        t.add("%s<NULL>,", label ? label : "Hdlc");
        return;
    }
    if (OpPrintRecord(t, label, "Hdlc", st, kHdlcFields, ",") == 0)
        t.append(",");
}

// ---- The transparent worker ------------------------------------------------------------

// One sub-message and its answer, in the frame of the call c (whose short
// name and log byte every line carries).
int TransX(OpCall &c, int n, int b, int bt, uint16_t subMt, uint16_t inLen, const void *in, uint32_t *outLen,
           void *out)
{
    if (!c.addrOk(n, b, bt))
        return -1;
    // The request holds kInMax data bytes, and data announced must be there.
    if (inLen > kInMax || (inLen > 0 && !in))
        return c.invalid("usInDataLen > %u || pInData == NULL \r\n", kInMax);
    if (!c.linkOk())
        return -1;

    const uint32_t length = kTransXFixed + inLen;
    TransXReq req;
    OpInitReq(req, kMtTransX);
    req.h.Len = NetSwap16(static_cast<uint16_t>(length - MSG_LEN_FIELD_SIZE));
    req.h.MT = NetSwap16(kMtTransX);
    req.at = BOARD{OpByte(n), OpByte(b), OpByte(bt)};
    req.subMt = NetSwap16(subMt);
    req.dataLen = NetSwap16(inLen);
    if (inLen > 0)
        std::memcpy(req.data, in, inLen);

    TransXOut outputs(outLen, static_cast<uint8_t *>(out));
    c.outputs(&outputs);
    return c.exchange(kMtTransX, nullptr, &req, length);
}

// ---- Answers ---------------------------------------------------------------------------

// The waited slot of the answer in r, or null. Runs under the sequence-number lock.
WAIT_SLOT *Waited(uint8_t link, const MsgReader &r)
{
    COWtRespTab &tab = WtRespTab();
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return nullptr;
    return tab.GetSlot(r.SN());
}

int OnTransX(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    SnLockGuard lock;
    const WAIT_SLOT *slot = Waited(link, r);
    if (!slot || r.Ret() != 0)
        return 0;
    const TransXOut *o = OpCtx_Out<TransXOut>(slot->ctx);
    r.SkipRespHead();
    const uint16_t field = r.U16();
    if (!r.Ok())
        return WAIT_RET_MALFORMED;
    // At most the room the caller was told to give, and never beyond what came.
    uint32_t n = field < kOutMax ? field : kOutMax;
    if (n > r.Remaining())
        n = r.Remaining();
    if (!o)
        return 0;
    if (uint32_t *lenp = o->get<0>())
        *lenp = n;
    if (uint8_t *data = o->get<1>())
        r.Bytes(data, n);
    return 0;
}

int OnSpecCap(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    SnLockGuard lock;
    const WAIT_SLOT *slot = Waited(link, r);
    if (!slot || r.Ret() != 0 || slot->ctx.node >= OAM_MAX_NODES)
        return 0;
    r.SkipRespHead();
    const uint32_t n = r.Remaining() < OAM_SPEC_CAP_SIZE ? r.Remaining() : OAM_SPEC_CAP_SIZE;
    if (auto *cap = static_cast<SPEC_CAP *>(slot->ctx.pOut); cap && n > 0)
        r.Bytes(cap, n);
    return 0;
}

OAM_EVT_DATA EvtHead(const WAIT_CTX &ctx, int32_t result)
{
    OAM_EVT_DATA h{};
    h.brdType = ctx.brdType;
    h.nodeNo = ctx.node;
    h.brdNo = ctx.brd;
    h.index = kNoIndex;
    h.result = result;
    return h;
}

int OnSetMix(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    SnLockGuard lock;
    const WAIT_SLOT *slot = Waited(link, r);
    if (!slot)
        return 0;
    const WAIT_CTX &ctx = slot->ctx;
    const int16_t ret = r.Ret();
    OpAnswerLog log(kOpCom, "[COM][Resp] com_setmixparm", link, ctx);
    const char *fmt = "n=%d, b=%d, bt=%d, oi=0x%x, sRet=0x%x \r\n";
    const unsigned shown = static_cast<uint16_t>(ret);
    if (ret != 0)
        log.error(fmt, ctx.node, ctx.brd, ctx.brdType, ctx.oi, shown);
    else
        log.line(fmt, ctx.node, ctx.brd, ctx.brdType, ctx.oi, shown);
    if (ctx.async)
        OApi_PutAnswerEvt(link, EVT_COM_SETMIXPARM, EvtHead(ctx, ret), nullptr, 0, "com_setmixparm",
                          static_cast<int32_t>(ctx.oi));
    return 0;
}

int OnGetMix(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    SnLockGuard lock;
    const WAIT_SLOT *slot = Waited(link, r);
    if (!slot)
        return 0;
    const WAIT_CTX &ctx = slot->ctx;
    int16_t ret = r.Ret();
    MIX_PARAM mix{};
    r.SkipRespHead();
    r.Skip(2);  // not read
    r.Bytes(&mix, sizeof mix);
    // A success without its record is no success.
    const bool whole = r.Ok();
    if (ret == 0 && !whole)
        ret = WAIT_RET_MALFORMED;

    OpAnswerLog log(kOpCom, "[COM][Resp] com_getmixparm", link, ctx);
    if (OLog_Wanted(log.level(ret != 0))) {
        char text[128];
        if (ctx.brdType == kTrunk)
            std::snprintf(text, sizeof text, "Span<%s>", MixText(mix).s);
        else
            std::snprintf(text, sizeof text, "%s<MixType=%d>", OApi_BrdTypeName(ctx.brdType), mix.MixType);
        const char *fmt = "n=%d, b=%d, bt=%d, oi=0x%x, sRet=0x%x, Ret[%s] \r\n";
        const unsigned shown = static_cast<uint16_t>(ret);
        if (ret != 0)
            log.error(fmt, ctx.node, ctx.brd, ctx.brdType, ctx.oi, shown, text);
        else
            log.line(fmt, ctx.node, ctx.brd, ctx.brdType, ctx.oi, shown, text);
    }
    if (ctx.async) {
        // The record goes with the event whatever the result.
        OApi_PutAnswerEvt(link, EVT_COM_GETMIXPARM, EvtHead(ctx, ret), &mix, sizeof mix, "com_getmixparm",
                          static_cast<int32_t>(ctx.oi));
        return 0;
    }
    if (!whole)
        return WAIT_RET_MALFORMED;  // counts only after an MC result of 0
    if (ctx.node >= OAM_MAX_NODES || ret != 0)
        return 0;
    if (auto *out = static_cast<MIX_PARAM *>(ctx.pOut))
        *out = mix;
    return 0;
}

constexpr uint16_t kRespHead = sizeof(RESP_MSG_HEAD);

constexpr MSG_HANDLER_ENTRY kRows[] = {
    // The data length field at least.
    {MsgRespType(kMtTransX), kRespHead + 2, &OnTransX},
    // Raw capability bytes, as many as came.
    {MsgRespType(kMtSpecCap), kRespHead, &OnSpecCap},
    {MsgRespType(kMtSetMix), kRespHead, &OnSetMix},
    {MsgRespType(kMtSetMixHigh), kRespHead, &OnSetMix},
    // A refusal may come without the record: an asynchronous caller still gets its event.
    {MsgRespType(kMtGetMix), kRespHead, &OnGetMix},
    {MsgRespType(kMtGetMixHigh), kRespHead, &OnGetMix},
};
static_assert(H2N_RowSize("GET_MIX_CFG_RESP") == kRespHead + 2 + sizeof(MIX_PARAM));

}  // namespace

// Registered in the wait table's family list.
extern const MSG_HANDLER_TABLE g_ComSignalHandlers;
const MSG_HANDLER_TABLE g_ComSignalHandlers = {kRows, std::size(kRows)};

// ---- Exports ---------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_com_transXmsg(int n, int b, int bt, uint16_t usSubMT, uint16_t usInDataLen, const void *pInData,
                                 uint32_t *pOutDataLen, void *pOutData, uint8_t logbyte)
{
    OpCall c(kOpCom, "com_transXmsg", OpLogByte(logbyte));
    c.params("n=%d, b=%d, bt=%d, usSubMT=%d, usInDataLen=%u, pInData=0x%x, pOutDataLen=0x%x, pOutData=0x%x \r\n",
             OpByte(n), OpByte(b), OpByte(bt), usSubMT, usInDataLen, P32(pInData), P32(pOutDataLen), P32(pOutData));
    if (TransX(c, n, b, bt, usSubMT, usInDataLen, pInData, pOutDataLen, pOutData) != 0)
        return -1;
    return c.ok();
}

OAM_EXPORT int OAM_com_hdlcstat(int n, int b, int bt, uint16_t ch, HM_HDLC_STAT *pHdlcStat, uint8_t logbyte)
{
    OpCall c(kOpCom, "com_hdlcstat", OpLogByte(logbyte));
    c.params("n=%d, b=%d, bt=%d, ch=%d, pHdlcStat=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt), ch, P32(pHdlcStat));
    // The address is checked first, as in every call.
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!pHdlcStat)
        return c.invalid("pHdlcStat == NULL \r\n");
    const uint8_t chan[2] = {static_cast<uint8_t>(ch >> 8), static_cast<uint8_t>(ch)};
    // Counters the answer lacks read 0; a failed read leaves the caller's record alone.
    uint8_t answer[kOutMax] = {};
    if (TransX(c, n, b, bt, OAM_HDLC_SUBMT, sizeof chan, chan, nullptr, answer) != 0)
        return -1;
    HM_HDLC_STAT st;
    H2N_ConvertByName(H2N_ROW("HM_HDLC_STAT"), &st, answer, MSG_NET_TO_HOST);
    *pHdlcStat = st;
    TextBuf t;
    if (c.wanted())
        PrintHdlcStat(t, &st, "HdlcStat");
    return c.ok("n=%d, b=%d, bt=%d, ch=%d, Ret[%s] \r\n", OpByte(n), OpByte(b), OpByte(bt), ch, t.c_str());
}

OAM_EXPORT int OAM_com_getspeccap(int n, int b, int bt, SPEC_CAP *pSpecCap, unsigned char logflag, int32_t timeout)
{
    OpCall c(kOpCom, "com_getspeccap", OpLogFlag(logflag));
    c.params("n=%d, b=%d, bt=%d, pSpecCap=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt), P32(pSpecCap));
    const uint8_t type = SpecCapType(OpByte(bt));
    if (!c.addrOk(n, b, type))
        return -1;
    if (!pSpecCap)
        return c.invalid("pSpecCap == NULL \r\n");
    if (!c.linkOk())
        return -1;
    BoardReq req = BoardRequest(kMtSpecCap, OpByte(n), OpByte(b), type);
    std::memset(pSpecCap, 0, sizeof *pSpecCap);
    c.outputs(pSpecCap);
    if (c.exchange(H2N_ROW("CHK_SPEC_CAP"), req, 0, timeout > 0 ? timeout : 0) != 0)
        return -1;
    char text[64] = "";
    const SPEC_CAP &cap = *pSpecCap;
    switch (type) {
    case kTrunk: std::snprintf(text, sizeof text, "Span<MixCap=%d>", cap.MixCap); break;
    case BRD_TYPE_XOIP: std::snprintf(text, sizeof text, "Xoip<MixCap=%d>", cap.MixCap); break;
    case BRD_TYPE_M3G: std::snprintf(text, sizeof text, "M3g<MixCap=%d TwoTrackCap=%d>", cap.MixCap, cap.TwoTrackCap); break;
    case BRD_TYPE_DSP: std::snprintf(text, sizeof text, "Dsp<MixCap=%d TwoTrackCap=%d>", cap.MixCap, cap.TwoTrackCap); break;
    default: break;
    }
    return c.ok("n=%d, b=%d, bt=%d, Ret[%s] \r\n", OpByte(n), OpByte(b), type, text);
}

OAM_EXPORT int OAM_com_setmixparm(int n, int b, int bt, const MIX_PARAM *pMixParam, int mode, uint32_t oi)
{
    OpCall c(kOpCom, "com_setmixparm");
    c.params("n=%d, b=%d, bt=%d, mode=0x%x, oi=0x%x, pMixParam=0x%x<%s> \r\n", OpByte(n), OpByte(b), OpByte(bt),
             OpMode16(mode), oi, P32(pMixParam), pMixParam ? MixText(*pMixParam).s : "");
    const uint8_t type = MixType(OpByte(bt));
    if (!c.addrOk(n, b, type) || !c.linkOk())
        return -1;
    const uint16_t mt = MixMt(kMtSetMix, kMtSetMixHigh, type, OpByte(b));
    SetMixReq req;
    OpInitReq(req, mt);
    req.at = BOARD{OpByte(n), OpByte(b), type};
    if (pMixParam) {
        req.mix = *pMixParam;
    } else {
        req.mix.MixType = type == kTrunk ? 1 : 3;
        std::memset(req.mix.UnmixTS, 0xFF, sizeof req.mix.UnmixTS);
    }
    c.mode(mode, oi);
    // No "Ok." line: the answer's handler logs the outcome.
    return c.exchange(H2N_ROW("SET_MIX_CFG"), req);
}

OAM_EXPORT int OAM_com_getmixparm(int n, int b, int bt, MIX_PARAM *pMixParam, unsigned char logflag, int mode,
                                  uint32_t oi)
{
    OpCall c(kOpCom, "com_getmixparm", OpLogFlag(logflag));
    c.params("n=%d, b=%d, bt=%d, mode=0x%x, oi=0x%x, pMixParam=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt),
             OpMode16(mode), oi, P32(pMixParam));
    const uint8_t type = MixType(OpByte(bt));
    if (!c.addrOk(n, b, type))
        return -1;
    if (!pMixParam)
        return c.invalid("pMixParam==NULL \r\n");
    if (!c.linkOk())
        return -1;
    BoardReq req = BoardRequest(MixMt(kMtGetMix, kMtGetMixHigh, type, OpByte(b)), OpByte(n), OpByte(b), type);
    std::memset(pMixParam, 0, sizeof *pMixParam);
    // The handler of an asynchronous answer makes the event and writes nothing here.
    c.outputs(c.mode(mode, oi) ? nullptr : pMixParam);
    return c.exchange(H2N_ROW("CHK_SPEC_CAP"), req);
}

}  // extern "C"

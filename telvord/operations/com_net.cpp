// The network side of a board through the MC: its SIP trunk-group table,
// its first network port, a ping from the board, its gateway states and its
// CPU usage; with the handlers of their answers and of the ping, gateway and
// mobile-signal indications.
//
// Most of these requests have no layout row: they are built in network
// order here and sent as they are.
#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"
#include "operations/op_print.h"

#include "runtime/bigbufpool.h"
#include "runtime/evtmgr.h"
#include "runtime/layouts.h"
#include "runtime/lifecycle.h"
#include "runtime/netcom.h"
#include "runtime/producers.h"
#include "runtime/tls.h"

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

// The answers and indications below, registered with the dispatcher.
extern const MSG_HANDLER_TABLE g_ComNetHandlers;

namespace {

enum : uint16_t {
    kMtSetTrunkGrp = 0x141C,
    kMtGetTrunkGrp = 0x141D,
    kMtGetNet1Cfg = 0x1422,
    kMtPingStart = 0x1423,
    kMtPingStop = 0x1424,
    kMtPingResultInd = 0x1425,
    kMtPingStatInd = 0x1426,
    kMtGetGwStatus = 0x1427,
    kMtGwStatusInd = 0x1428,
    kMtGetCpuUsage = 0x1429,
    kMtMobileSqInd = 0x1554,
};

constexpr uint32_t kItems = OAM_SIP_TRUNK_ITEM_MAX;
constexpr uint32_t kText = OAM_NET_TEXT_SIZE;
constexpr int kTextPrec = static_cast<int>(kText);  // "%.*s" of a text field that may lack its NUL
constexpr uint32_t kGwMax = OAM_GW_STATUS_MAX;
constexpr int32_t kNoBigBuf = 0xFFF9;  // event result when no big buffer was idle
constexpr uint8_t kNoIndex = 255;
constexpr uint16_t kRespHead = sizeof(RESP_MSG_HEAD);

// A destination longer than its field is cut to this many characters.
constexpr size_t kPingDestCut = 30;
// Ping defaults when the caller gives no options.
constexpr uint8_t kPingTtl = 128;
constexpr uint32_t kPingCount = 4;
constexpr uint32_t kPingSize = 32;
constexpr uint32_t kPingInterval = 1000;
constexpr uint32_t kPingTimeout = 3000;

// Texts of the calls whose every line ends in their parameter text.
constexpr size_t kParamText = 7680;
constexpr size_t kAnswerText = 7168;

#pragma pack(push, 1)
struct BoardReq {
    MSG_HEAD h;
    BOARD at;
};
struct BoardByteReq {
    MSG_HEAD h;
    BOARD at;
    uint8_t rsv;
};
struct TrunkGrpReq {
    MSG_HEAD h;
    BOARD at;
    SIP_TRUNK_GRP grp;  // sent up to its last item in use
};
struct PingReq {
    MSG_HEAD h;
    BOARD at;
    uint8_t network;
    uint8_t ttl;
    char dest[kText];
    uint32_t count;
    uint32_t size;
    uint32_t interval;
    uint32_t timeout;
};
struct CpuReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t brd;
    uint8_t zero;
};
#pragma pack(pop)

constexpr size_t kTrunkGrpHead = sizeof(MSG_HEAD) + sizeof(BOARD) + 1;  // up to the first item
static_assert(kTrunkGrpHead == 16 && sizeof(TrunkGrpReq) == 16 + 68 * kItems);
static_assert(sizeof(BoardReq) == 15 && sizeof(BoardReq) == H2N_RowSize("GET_NET2_CFG"));
static_assert(sizeof(BoardByteReq) == 16 && sizeof(PingReq) == 65 && sizeof(CpuReq) == 15);

// Output blocks, shared by each export and its answer's handler.
using TrunkOut = OpOutputs<SIP_TRUNK_GRP>;
using Net1Out = OpOutputs<NET1_CONFIG>;
using GwOut = OpOutputs<GW_STATUS_INFO>;
using CpuOut = OpOutputs<BRD_CPU_INFO>;

// ---- Requests --------------------------------------------------------------------

BOARD At(int n, int b, int bt) { return BOARD{OpByte(n), OpByte(b), OpByte(bt)}; }

// Zeroes a request built in network order and sets its head for total bytes.
template <class Req>
void RawInit(Req &req, uint16_t mt, size_t total = sizeof(Req))
{
    std::memset(static_cast<void *>(&req), 0, sizeof req);
    req.h.Init(mt, total);
    req.h.ConvByteOrder(MSG_HOST_TO_NET);
}

// The link test of the calls with their own line texts (no line written here).
bool LinkUp()
{
    OApiCallGuard gate;
    return gate && OMcCom_IsLinkOk(OApi_CurrentMc()) != 0;
}

// Send-and-wait for the calls whose lines end in their parameter text: the
// "time out." and "fail." lines with that text; an asynchronous call logs
// the text alone and returns 0 once queued. okLine ends a synchronous call
// that the MC accepted.
template <class OkLine>
int ExchangeWithText(OpCall &c, uint16_t mt, void *record, uint32_t length, const char *text, OkLine &&okLine)
{
    int r;
    {
        OApiCallGuard gate;
        if (gate) {
            const uint8_t flags = SEND_RAW | (c.isAsync() ? SEND_ASYNC : 0);
            r = OApi_SendAndWait(OApi_CurrentMc(), mt, nullptr, record, length, &c.slot(), flags, 0);
        } else {
            OApi_SetLastErr(OAM_ERR_LINKLOST);
            r = -1;
        }
    }
    if (r != 0) {
        if (r == SEND_TIMEUP)
            OApi_SetLastErr(OAM_ERR_TIMEOUT);
        return c.fail(OApi_GetLastErr(), "time out. %s \r\n", text);
    }
    if (c.isAsync()) {
        c.line("%s \r\n", text);
        return 0;
    }
    const int16_t ret = c.mcRet();
    if (ret != 0)
        return c.fail(OApi_MapMcRet(ret), "fail. ret from mc is: 0x%x. %s \r\n",
                      static_cast<unsigned>(static_cast<uint16_t>(ret)), text);
    return okLine();
}

// ---- Texts ---------------------------------------------------------------------------

// A fixed text filled with the bounded append: a piece that does not fit
// ends it with "..." where that fits.
template <size_t N>
class BoundedText {
public:
    BoundedText() { text_[0] = '\0'; }
    int add(const char *fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        if (full_)
            return -1;
        char piece[N];
        va_list ap;
        va_start(ap, fmt);
        const int n = std::vsnprintf(piece, sizeof piece, fmt, ap);
        va_end(ap);
        if (n < 0 || static_cast<size_t>(n) >= sizeof piece || OLog_AppendTextN(text_, N, piece) != 0) {
            full_ = true;
            return -1;
        }
        return 0;
    }
    const char *c_str() const { return text_; }

private:
    char text_[N];
    bool full_ = false;
};

int PrintTrunkItem(TextBuf &t, const SIP_TRUNK_ITEM &item, const char *label)
{
    return t.add("%s<IP='%.*s',Mask='%.*s',TotalChans=%d>", label ? label : "SIP_TRUNK_ITEM", kTextPrec, item.IP,
                 kTextPrec, item.Mask, static_cast<int>(item.TotalChans));
}

int PrintTrunkGrp(TextBuf &t, const SIP_TRUNK_GRP &grp, const char *label)
{
    if (t.add("%s<nNum=%d ", label ? label : "SIP_TRUNK_GRP", grp.nNum) != 0)
        return -1;
    const uint32_t n = std::min<uint32_t>(grp.nNum, kItems);
    for (uint32_t i = 0; i < n; ++i) {
        char index[12];
        std::snprintf(index, sizeof index, "%u", i);
        if (PrintTrunkItem(t, grp.items[i], index) != 0)
            return -1;
    }
    return t.add(">>");
}

// The gateway list: the call's own line opens its list with "StatusInfos<",
// the answer's line with "StatusInfos< ".
template <class Text>
int PrintGwStatus(Text &t, const char *label, const GW_STATUS_INFO &info, bool blankAfterOpen)
{
    if (t.add("%s<Num=%d StatusInfos<%s", label, info.Num, blankAfterOpen ? " " : "") != 0)
        return -1;
    const uint32_t n = std::min<uint32_t>(info.Num, kGwMax);
    for (uint32_t i = 0; i < n; ++i)
        if (t.add("%u<Ip=%.*s State=%d> ", i, kTextPrec, info.StatusInfos[i].Ip, info.StatusInfos[i].State) != 0)
            return -1;
    return t.add(">> ");
}

template <class Text>
int PrintCpu(Text &t, const char *label, const BRD_CPU_INFO &cpu)
{
    return t.add("%s<CoreNum=%d Cpu<CurrUsagePercent=%d, MinUsagePercent=%d, MaxUsagePercent=%d>>", label, cpu.CoreNum,
                 static_cast<int>(cpu.CurrUsagePercent), static_cast<int>(cpu.MinUsagePercent),
                 static_cast<int>(cpu.MaxUsagePercent));
}

// ---- The gateway and CPU reads -------------------------------------------------------

// What differs between the two reads that share one course.
template <class Rec>
struct TextRead {
    uint16_t mt;
    const char *pointerName;  // "pGwStatusInfo", "pBrdCpuInfo"
    void (*print)(BoundedText<kAnswerText> &t, const Rec *rec);
};

void PrintGwAnswer(BoundedText<kAnswerText> &t, const GW_STATUS_INFO *info)
{
    if (!info)
        t.add("pGwStatusInfo<NULL> ");
    else
        PrintGwStatus(t, "GwStatusInfo", *info, false);
}

void PrintCpuAnswer(BoundedText<kAnswerText> &t, const BRD_CPU_INFO *cpu)
{
    if (!cpu)
        t.add("pBrdCpuInfo<NULL> ");
    else
        PrintCpu(t, "pBrdCpuInfo", *cpu);
}

constexpr TextRead<GW_STATUS_INFO> kGwRead{kMtGetGwStatus, "pGwStatusInfo", &PrintGwAnswer};
constexpr TextRead<BRD_CPU_INFO> kCpuRead{kMtGetCpuUsage, "pBrdCpuInfo", &PrintCpuAnswer};

// After the address: the output check (mode 0 needs a record), the link,
// the request, and the success line with the printed answer.
template <class Rec, class Req>
int ReadWithText(OpCall &c, const TextRead<Rec> &how, Req &req, Rec *out, int mode, uint32_t oi, const char *text)
{
    if (OpMode16(mode) == 0 && !out)
        return c.fail(OAM_ERR_PARAM, "invalid %s param. %s \r\n", how.pointerName, text);
    if (!LinkUp())
        return c.fail(OAM_ERR_LINKLOST, "LinkLost. %s\r\n", text);
    // An asynchronous answer goes to its event: nothing may point into this call.
    const bool async = c.mode(mode, oi);
    OpOutputs<Rec> block(async ? nullptr : out);
    c.outputs(&block);
    return ExchangeWithText(c, how.mt, &req, sizeof req, text, [&] {
        if (!c.wanted())
            return 0;
        BoundedText<kAnswerText> answer;
        how.print(answer, out);
        c.line("%s pGwStatusInfo<%s> \r\n", text, answer.c_str());
        return 0;
    });
}

// ---- Answers ---------------------------------------------------------------------------

// A response with its waited request: the sequence-number lock is held for
// the handler's whole run; ctx is null when the response check failed.
class Answered {
public:
    Answered(uint8_t link, const uint8_t *msg, uint32_t len) : r(msg, len)
    {
        COWtRespTab &tab = WtRespTab();
        if (tab.CheckResp(link, r.MT(), r.SN()) == 0)
            if (WAIT_SLOT *slot = tab.GetSlot(r.SN()))
                ctx = &slot->ctx;
        r.SkipRespHead();
    }

    bool async() const { return ctx->async == 1; }
    // Event head for the request's board with the MC's own result (unmapped).
    OAM_EVT_DATA Head(int16_t ret) const
    {
        return OAM_EVT_DATA{ctx->brdType, ctx->node, ctx->brd, kNoIndex, ret, nullptr};
    }
    int32_t Tag() const { return static_cast<int32_t>(ctx->oi); }

private:
    SnLockGuard lock_;

public:
    MsgReader r;
    const WAIT_CTX *ctx = nullptr;
};

// The MC's result, or the short-answer code when a result of 0 came without its body.
int16_t Result(const MsgReader &r) { return r.Ret() == 0 && !r.Ok() ? WAIT_RET_MALFORMED : r.Ret(); }
// The dispatcher's completion code for a handler that read with r.
int Completion(const MsgReader &r) { return r.Ret() == 0 && !r.Ok() ? WAIT_RET_MALFORMED : 0; }

// Copies n bytes into an idle big buffer (the rest of it zeroed): its
// number, or -1 when none is idle or the bytes do not fit.
int ToBigBuf(const void *data, size_t n)
{
    BigBufPool *pool = OApi_EvtMgr().Pool();
    const int no = pool ? pool->GetIdleBuf() : -1;
    if (no < 0)
        return -1;
    uint8_t *buf = nullptr;
    if (pool->GetBuf(no, &buf, nullptr) != 0 || !buf || n > pool->Size()) {
        pool->FreeBuf(no);
        return -1;
    }
    std::memcpy(buf, data, n);
    std::memset(buf + n, 0, pool->Size() - n);
    pool->SetLen(no, static_cast<uint32_t>(n));
    return no;
}

// An event whose payload (when data is given) travels in a big buffer; with
// none idle the event carries 0xFFF9 and no payload.
void PutBig(uint8_t link, uint16_t type, OAM_EVT_DATA head, const void *data, size_t n, int32_t tag)
{
    int no = -1;
    if (data) {
        no = ToBigBuf(data, n);
        if (no < 0)
            head.result = kNoBigBuf;
    }
    OApi_PutAnswerBig(link, type, head, no, tag);
}

// "n=%d, b=%d, bt=%d, " (or without bt), and what follows it on the line.
struct AddrText {
    char s[64];
    AddrText(const WAIT_CTX &ctx, bool withType, const char *more = "")
    {
        if (withType)
            std::snprintf(s, sizeof s, "n=%d, b=%d, bt=%d, %s", ctx.node, ctx.brd, ctx.brdType, more);
        else
            std::snprintf(s, sizeof s, "n=%d, b=%d, %s", ctx.node, ctx.brd, more);
    }
};

unsigned U16(int16_t v) { return static_cast<unsigned>(static_cast<uint16_t>(v)); }

// The answer line of the first port, ping, gateway and CPU answers; retText
// (when given) goes between "Ret[" and "]".
void AnswerLine(OpAnswerLog &log, const AddrText &addr, const WAIT_CTX &ctx, int16_t ret, const char *retText)
{
    if (ret != 0)
        log.error("fail. %soi=0x%x, async=%d, ret from mc is: 0x%x \r\n", addr.s, ctx.oi, ctx.async, U16(ret));
    else
        log.line("%soi=0x%x, async=%d%s%s%s \r\n", addr.s, ctx.oi, ctx.async, retText ? ", Ret[" : "",
               retText ? retText : "", retText ? "]" : "");
}

// The answer line of the trunk-group answers.
void TrunkLine(OpAnswerLog &log, const WAIT_CTX &ctx, int16_t ret, const char *retText)
{
    const AddrText addr(ctx, true);
    const char *open = retText ? ", Ret[" : "";
    const char *close = retText ? "]" : "";
    if (!retText)
        retText = "";
    if (ret != 0)
        log.error("%soi=0x%x, sRet=0x%x%s%s%s \r\n", addr.s, ctx.oi, U16(ret), open, retText, close);
    else
        log.line("%soi=0x%x, sRet=0x%x%s%s%s \r\n", addr.s, ctx.oi, U16(ret), open, retText, close);
}

int OnSetTrunkGrp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    Answered a(link, msg, len);
    if (!a.ctx)
        return 0;
    const int16_t ret = a.r.Ret();
    OpAnswerLog log(kOpCom, "[COM][Resp] com_settrunkgrp", link, *a.ctx);
    TrunkLine(log, *a.ctx, ret, nullptr);
    if (a.async())
        OApi_PutAnswerEvt(link, EVT_COM_SETTRUNKGRP_CFG, a.Head(ret), nullptr, 0, "com_settrunkgrp", a.Tag());
    return 0;
}

int OnGetTrunkGrp(uint8_t link, const uint8_t *msg, uint32_t len)
{
    Answered a(link, msg, len);
    if (!a.ctx)
        return 0;
    SIP_TRUNK_GRP grp{};
    if (a.r.Ret() == 0) {
        const uint8_t n = a.r.U8();
        const uint32_t count = a.r.Clamp(n, sizeof(SIP_TRUNK_ITEM), kItems);
        grp.nNum = static_cast<uint8_t>(count);
        for (uint32_t i = 0; i < count; ++i) {
            SIP_TRUNK_ITEM &item = grp.items[i];
            a.r.Text(item.IP, sizeof item.IP, kText);
            a.r.Text(item.Mask, sizeof item.Mask, kText);
            item.TotalChans = a.r.U32();
        }
    }
    const int16_t ret = Result(a.r);
    if (ret != 0)
        grp = SIP_TRUNK_GRP{};

    OpAnswerLog log(kOpCom, "[COM][Resp] com_gettrunkgrp", link, *a.ctx);
    TextBuf t;
    if (ret == 0 && log.wanted())
        PrintTrunkGrp(t, grp, "TrunkgrpCfg");
    TrunkLine(log, *a.ctx, ret, t.c_str());

    if (a.async()) {
        PutBig(link, EVT_COM_GETTRUNKGRP_CFG, a.Head(ret), ret == 0 ? &grp : nullptr, sizeof grp, a.Tag());
    } else if (const TrunkOut *out = OpCtx_Out<TrunkOut>(*a.ctx); out && out->get<0>()) {
        SIP_TRUNK_GRP *dst = out->get<0>();
        dst->nNum = 0;
        if (ret == 0) {
            dst->nNum = grp.nNum;
            std::memcpy(dst->items, grp.items, sizeof(SIP_TRUNK_ITEM) * grp.nNum);
        }
    }
    return Completion(a.r);
}

int OnNet1Cfg(uint8_t link, const uint8_t *msg, uint32_t len)
{
    Answered a(link, msg, len);
    if (!a.ctx)
        return 0;
    NET1_CONFIG cfg{};
    if (a.r.Ret() == 0) {
        a.r.Text(cfg.ip, sizeof cfg.ip, kText);
        a.r.Text(cfg.netmask, sizeof cfg.netmask, kText);
        a.r.Text(cfg.rvr, sizeof cfg.rvr, kText);
    }
    const int16_t ret = Result(a.r);

    OpAnswerLog log(kOpCom, "[COM][Resp] com_getnet1cfg", link, *a.ctx);
    char text[3 * kText + 48];
    std::snprintf(text, sizeof text, "ip='%s', netmask='%s', rvr='%s'", cfg.ip, cfg.netmask, cfg.rvr);
    AnswerLine(log, AddrText(*a.ctx, true), *a.ctx, ret, text);

    if (a.async()) {
        PutBig(link, EVT_COM_GETNET1_CFG, a.Head(ret), ret == 0 ? &cfg : nullptr, sizeof cfg, a.Tag());
    } else if (const Net1Out *out = OpCtx_Out<Net1Out>(*a.ctx); out && out->get<0>() && ret == 0) {
        *out->get<0>() = cfg;
    }
    return Completion(a.r);
}

// The ping's start (0x9423) and stop (0x9424) answers.
template <bool kStop>
int OnPing(uint8_t link, const uint8_t *msg, uint32_t len)
{
    Answered a(link, msg, len);
    if (!a.ctx)
        return 0;
    const int16_t ret = a.r.Ret();
    OpAnswerLog log(kOpCom, "[COM][Resp] com_ping", link, *a.ctx);
    AnswerLine(log, AddrText(*a.ctx, true, kStop ? "<stop> " : ""), *a.ctx, ret, nullptr);
    if (a.async()) {
        // The pointer field tells a start (0) from a stop (1).
        OAM_EVT_DATA head = a.Head(ret);
        const uint8_t stop = kStop ? 1 : 0;
        std::memcpy(static_cast<void *>(&head.payload), &stop, sizeof stop);
        OApi_PutAnswerEvt(link, EVT_COM_PING, head, nullptr, 0, "com_ping", a.Tag());
    }
    return 0;
}

int OnGwStatus(uint8_t link, const uint8_t *msg, uint32_t len)
{
    Answered a(link, msg, len);
    if (!a.ctx)
        return 0;
    GW_STATUS_INFO info{};
    if (a.r.Ret() == 0) {
        const uint8_t n = a.r.U8();
        const uint32_t count = a.r.Clamp(n, sizeof(GATEWAY_STATUS), kGwMax);
        info.Num = static_cast<uint8_t>(count);
        for (uint32_t i = 0; i < count; ++i) {
            a.r.Text(info.StatusInfos[i].Ip, sizeof info.StatusInfos[i].Ip, kText);
            info.StatusInfos[i].State = a.r.U8();
        }
    }
    const int16_t ret = Result(a.r);
    if (ret != 0)
        info.Num = 0;
    const size_t used = 1 + sizeof(GATEWAY_STATUS) * info.Num;

    OpAnswerLog log(kOpCom, "[COM][Resp] com_getgatewaystatus", link, *a.ctx);
    TextBuf t;
    if (ret == 0 && log.wanted())
        PrintGwStatus(t, "GwStatusInfo", info, true);
    AnswerLine(log, AddrText(*a.ctx, true), *a.ctx, ret, t.c_str());

    if (a.async()) {
        PutBig(link, EVT_COM_GETGATEWAYSTATUS, a.Head(ret), ret == 0 ? &info : nullptr, used, a.Tag());
    } else if (const GwOut *out = OpCtx_Out<GwOut>(*a.ctx); out && out->get<0>() && ret == 0) {
        std::memcpy(static_cast<void *>(out->get<0>()), &info, used);
    }
    return Completion(a.r);
}

int OnCpuUsage(uint8_t link, const uint8_t *msg, uint32_t len)
{
    Answered a(link, msg, len);
    if (!a.ctx)
        return 0;
    BRD_CPU_INFO cpu{};
    if (a.r.Ret() == 0) {
        cpu.CoreNum = a.r.U8();
        a.r.Bytes(cpu.rsv, sizeof cpu.rsv);
        // Big-endian like every other field of the protocol.
        cpu.CurrUsagePercent = a.r.I32();
        cpu.MinUsagePercent = a.r.I32();
        cpu.MaxUsagePercent = a.r.I32();
    }
    const int16_t ret = Result(a.r);

    OpAnswerLog log(kOpCom, "[COM][Resp] com_GetCpuUsagePercent", link, *a.ctx);
    TextBuf t;
    if (ret == 0)
        PrintCpu(t, "BrdCpuInfo", cpu);
    AnswerLine(log, AddrText(*a.ctx, false), *a.ctx, ret, t.c_str());

    if (a.async()) {
        OApi_PutAnswerEvt(link, EVT_COM_GETCPUUSAGE, a.Head(ret), ret == 0 ? &cpu : nullptr, ret == 0 ? sizeof cpu : 0,
                          "com_GetCpuUsagePercent", a.Tag());
    } else if (const CpuOut *out = OpCtx_Out<CpuOut>(*a.ctx); out && out->get<0>() && ret == 0) {
        *out->get<0>() = cpu;
    }
    return Completion(a.r);
}

// ---- Indications ---------------------------------------------------------------------------

struct IndKind {
    const char *name;      // "NetPingResultInd" ...
    const char *pointer;   // of the node error text
    uint16_t evt;
};

constexpr IndKind kPingResultInd{"NetPingResultInd", "pNetPingResult", EVT_COM_PING_RESULT};
constexpr IndKind kPingStatInd{"NetPingStatInfoInd", "pNetPingResult", EVT_COM_PING_STATINFO};
constexpr IndKind kGwStatusInd{"GatewayStatusInd", "pGatewayStatus", EVT_COM_GATEWAYSTATUS};

// The board an indication is about (its first three bytes).
struct IndBoard {
    uint8_t node;
    uint8_t brd;
    uint8_t brdType;
};

IndBoard ReadIndBoard(MsgReader &r)
{
    r.SkipMsgHead();
    IndBoard at{};
    at.node = r.U8();
    at.brd = r.U8();
    at.brdType = r.U8();
    return at;
}

// The verdict on the node, the general response, the line, the event (its
// payload only for a node in range).
void Report(uint8_t link, const MsgReader &r, const IndKind &k, const IndBoard &at, const char *recordText,
            const void *payload, size_t size)
{
    const int32_t verdict = at.node >= OAM_MAX_NODES ? OAM_ERR_NODENO : 0;
    char err[80] = "";
    if (verdict != 0)
        std::snprintf(err, sizeof err, "ERROR: %s->ucNodeNo(%d)>%d!", k.pointer, at.node, OAM_MAX_NODES);
    WtRespTab().SendGeneralResp(link, static_cast<int16_t>(verdict), r.MT(), r.SN());
    OLog_Printf(&g_OamLog, LOG_MOD_COM | LOG_LINK(link) | (verdict != 0 ? uint32_t{LOG_ERR} : 0u),
                "[Recv] %s >>> %s, %s \r\n", k.name, recordText, err);
    const OAM_EVT_DATA head{at.brdType, at.node, at.brd, kNoIndex, verdict, nullptr};
    PutBig(link, k.evt, head, verdict == 0 ? payload : nullptr, size, 0);
}

int OnPingResultInd(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    const IndBoard at = ReadIndBoard(r);
    NET_PING_RESULT res{};
    r.Text(res.DestIP, sizeof res.DestIP, kText);
    res.Size = r.I32();
    res.TripTime = r.I32();
    res.TTL = r.U8();
    char text[192];
    std::snprintf(text, sizeof text, "%s< Board<n=%d b=%d t=%d> Result<DestIP=%s Size=%d TripTime=%d TTL=%d> >",
                  "PingResult", at.node, at.brd, at.brdType, res.DestIP, static_cast<int>(res.Size),
                  static_cast<int>(res.TripTime), res.TTL);
    Report(link, r, kPingResultInd, at, text, &res, sizeof res);
    return 0;
}

int OnPingStatInd(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    const IndBoard at = ReadIndBoard(r);
    NET_PING_STATINFO st{};
    r.Text(st.DestIP, sizeof st.DestIP, kText);
    st.Sent = r.I32();
    st.Received = r.I32();
    st.Lost = r.I32();
    st.Min = r.I32();
    st.Max = r.I32();
    st.Avage = r.I32();
    char text[256];
    std::snprintf(text, sizeof text,
                  "%s< Board<n=%d b=%d t=%d> StatInfo<DestIP=%s Sent=%d Received=%d Lost=%d RoundTripTime<Min=%d "
                  "Max=%d Avage=%d> > >",
                  "PingStatInfo", at.node, at.brd, at.brdType, st.DestIP, static_cast<int>(st.Sent),
                  static_cast<int>(st.Received), static_cast<int>(st.Lost), static_cast<int>(st.Min),
                  static_cast<int>(st.Max), static_cast<int>(st.Avage));
    Report(link, r, kPingStatInd, at, text, &st, sizeof st);
    return 0;
}

int OnGwStatusInd(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    const IndBoard at = ReadIndBoard(r);
    GATEWAY_STATUS gw{};
    r.Text(gw.Ip, sizeof gw.Ip, kText);
    gw.State = r.U8();
    char text[160];
    std::snprintf(text, sizeof text, "%s< Board<n=%d b=%d t=%d> GwStatus<Ip=%s State=%d> >", "GatewayStatus",
                  at.node, at.brd, at.brdType, gw.Ip, gw.State);
    Report(link, r, kGwStatusInd, at, text, &gw, sizeof gw);
    return 0;
}

int OnMobileSqInd(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    r.SkipMsgHead();
    const uint8_t node = r.U8();
    MOBILE_MOD_RSSI_BER sq{};
    sq.MobileModNo = r.U16();
    sq.MobileChanNo = r.U8();
    sq.RSSI = r.I8();
    sq.BER = r.U8();
    char text[128];
    std::snprintf(text, sizeof text, "%s<n=%d MobileModNo=%d, MobileChanNo=%d RSSI=%d BER=%d>", "SQInd", node,
                  sq.MobileModNo, sq.MobileChanNo, sq.RSSI, sq.BER);
    OLog_Printf(&g_OamLog, LOG_MOD_MOBL | LOG_LINK(link), "[MOB][Recv] %s \r\n", text);
    WtRespTab().SendGeneralResp(link, GENERAL_RESP_OK, r.MT(), r.SN());
    const OAM_EVT_DATA head{BRD_TYPE_NULL, node, kNoIndex, kNoIndex, 0, nullptr};
    OApi_PutAnswerEvt(link, EVT_MOB_SQ_IND, head, &sq, sizeof sq, "SQInd", 0);
    return 0;
}

// Answers with an error result and no body still reach their handler: an
// asynchronous call gets its event either way.
constexpr MSG_HANDLER_ENTRY kRows[] = {
    {MsgRespType(kMtSetTrunkGrp), kRespHead, &OnSetTrunkGrp},
    {MsgRespType(kMtGetTrunkGrp), kRespHead, &OnGetTrunkGrp},
    {MsgRespType(kMtGetNet1Cfg), kRespHead, &OnNet1Cfg},
    {MsgRespType(kMtPingStart), kRespHead, &OnPing<false>},
    {MsgRespType(kMtPingStop), kRespHead, &OnPing<true>},
    {MsgRespType(kMtGetGwStatus), kRespHead, &OnGwStatus},
    {MsgRespType(kMtGetCpuUsage), kRespHead, &OnCpuUsage},
    // Indications: head, board (node, board, type), then the record on the wire.
    {kMtPingResultInd, sizeof(MSG_HEAD) + 3 + kText + 4 + 4 + 1, &OnPingResultInd},
    {kMtPingStatInd, sizeof(MSG_HEAD) + 3 + kText + 6 * 4, &OnPingStatInd},
    {kMtGwStatusInd, sizeof(MSG_HEAD) + 3 + kText + 1, &OnGwStatusInd},
    {kMtMobileSqInd, sizeof(MSG_HEAD) + 1 + 2 + 1 + 1 + 1, &OnMobileSqInd},
};

}  // namespace

const MSG_HANDLER_TABLE g_ComNetHandlers = {kRows, std::size(kRows)};

// ---- Exports ---------------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_com_settrunkgrp(int n, int b, int bt, SIP_TRUNK_GRP *pTrunkGrp, int mode, uint32_t oi)
{
    OpCall c(kOpCom, "com_settrunkgrp");
    if (c.wanted()) {
        TextBuf t;
        if (pTrunkGrp)
            PrintTrunkGrp(t, *pTrunkGrp, "TrunkGrp");
        c.params("n=%d, b=%d, bt=%d, mode=0x%x, oi=0x%x, pTrunkGrp=0x%x<%s> \r\n", OpByte(n), OpByte(b), OpByte(bt),
                 OpMode16(mode), oi, P32(pTrunkGrp), t.c_str());
    }
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!pTrunkGrp)
        return c.invalid("pTrunkGrp == NULL \r\n");
    if (!c.linkOk())
        return -1;
    c.mode(mode, oi);
    // The caller's record says what was sent.
    if (pTrunkGrp->nNum > kItems)
        pTrunkGrp->nNum = kItems;
    const uint32_t count = pTrunkGrp->nNum;
    const uint32_t total = static_cast<uint32_t>(kTrunkGrpHead + sizeof(SIP_TRUNK_ITEM) * count);
    TrunkGrpReq req;
    RawInit(req, kMtSetTrunkGrp, total);
    req.at = At(n, b, bt);
    req.grp.nNum = static_cast<uint8_t>(count);
    for (uint32_t i = 0; i < count; ++i) {
        req.grp.items[i] = pTrunkGrp->items[i];
        req.grp.items[i].TotalChans = NetSwap32(pTrunkGrp->items[i].TotalChans);
    }
    // No "Ok." line: an answer is logged by its handler.
    return c.exchange(kMtSetTrunkGrp, nullptr, &req, total);
}

OAM_EXPORT int OAM_com_gettrunkgrp(int n, int b, int bt, SIP_TRUNK_GRP *pTrunkGrp, int mode, uint32_t oi,
                                   unsigned char logflag)
{
    OpCall c(kOpCom, "com_gettrunkgrp", OpLogFlag(logflag));
    c.params("n=%d, b=%d, bt=%d, pTrunkGrp=0x%x, mode=0x%x, oi=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt),
             P32(pTrunkGrp), OpMode16(mode), oi);
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!pTrunkGrp)
        return c.invalid("pTrunkGrp == NULL \r\n");
    if (!c.linkOk())
        return -1;
    std::memset(static_cast<void *>(pTrunkGrp), 0, sizeof *pTrunkGrp);
    c.mode(mode, oi);
    BoardReq req;
    RawInit(req, kMtGetTrunkGrp);
    req.at = At(n, b, bt);
    TrunkOut out(pTrunkGrp);
    // The handler has filled the record and logged it.
    return OpAsyncGet(c, nullptr, req, out, [] { return 0; });
}

OAM_EXPORT int OAM_com_getnet1cfg(int n, int b, int bt, NET1_CONFIG *pConfig, unsigned char logflag)
{
    OpCall c(kOpCom, "com_getnet1cfg", OpLogFlag(logflag));
    // Switch 3 of OAM_sr_SetFuncAsyncExt decides, and gives the tag.
    ASYNC_FUNC_ENTRY sw{};
    const bool on = OApi_GetAsyncFunc(ASYNC_FUNC_GETNET1CFG, &sw) != 0;
    const bool async = c.async(on, sw.oi);
    c.params("n=%d, b=%d, bt=%d, pConfig=%p, mode=0x%x, oi=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt),
             static_cast<void *>(pConfig), async ? unsigned{OAM_MODE_ASYNC} : 0u, sw.oi);
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!pConfig && !async)
        return c.invalid("pConfig == NULL \r\n");
    if (!c.linkOk())
        return -1;
    BoardReq req;
    OpInitReq(req, kMtGetNet1Cfg);
    req.at = At(n, b, bt);
    Net1Out out(pConfig);
    return OpAsyncGet(c, H2N_ROW("GET_NET2_CFG"), req, out, [&] {
        return c.ok("n=%d, b=%d, bt=%d, Ret[ip='%.*s', netmask='%.*s', rvr='%.*s'] \r\n", OpByte(n), OpByte(b),
                    OpByte(bt), kTextPrec, pConfig->ip, kTextPrec, pConfig->netmask, kTextPrec, pConfig->rvr);
    });
}

OAM_EXPORT int OAM_com_ping(int n, int b, int bt, uint8_t network_no, const char *destination,
                            const NET_PING_PARM *options, int mode, uint32_t oi)
{
    OpCall c(kOpCom, "com_ping");
    // The caller's text is never written: an over-long one is cut in a copy.
    char dest[kText + 1] = {};
    if (destination) {
        size_t len = strnlen(destination, kText + 1);
        if (len > kText)
            len = kPingDestCut;
        std::memcpy(dest, destination, len);
    }
    const bool stop = (OpMode16(mode) & OAM_PING_STOP) != 0;
    char piece[3 * kText + 160];
    if (stop)
        std::snprintf(piece, sizeof piece, "<stop> network_no=%d ", network_no);
    else if (options)
        std::snprintf(piece, sizeof piece,
                      "network_no<%d> destip<%s> parm<TTL=%d Count=%d Size=%d Interval=%d Timeout=%d> ", network_no,
                      destination ? dest : "NULL", static_cast<int>(options->TTL), static_cast<int>(options->Count),
                      static_cast<int>(options->Size), static_cast<int>(options->Interval),
                      static_cast<int>(options->Timeout));
    else
        std::snprintf(piece, sizeof piece, "network_no<%d> destip<%s> parm<NULL> ", network_no,
                      destination ? dest : "NULL");
    char text[kParamText];
    std::snprintf(text, sizeof text, "params: n=%d, b=%d, bt=%d, %smode=0x%x, oi=0x%x ", OpByte(n), OpByte(b),
                  OpByte(bt), piece, OpMode16(mode), oi);

    c.board(n, b, bt);
    if (OApi_CheckBrdAddr(OpByte(n), OpByte(b), OpByte(bt)) != 0)
        return c.fail(OApi_GetLastErr(), "invalid (nodeno, brdno, brdtype) param. %s \r\n", text);
    if (!destination)
        return c.fail(OAM_ERR_PARAM, "invalid destip param. %s \r\n", text);
    if (!LinkUp())
        return c.fail(OAM_ERR_LINKLOST, "LinkLost. %s\r\n", text);
    c.mode(mode, oi);
    const auto okLine = [&] {
        c.line("%s \r\n", text);
        return 0;
    };
    if (stop) {
        BoardByteReq req;
        RawInit(req, kMtPingStop);
        req.at = At(n, b, bt);
        return ExchangeWithText(c, kMtPingStop, &req, sizeof req, text, okLine);
    }
    PingReq req;
    RawInit(req, kMtPingStart);
    req.at = At(n, b, bt);
    std::memcpy(req.dest, dest, strnlen(dest, kText - 1));  // at most 31 characters and the NUL
    if (options) {
        req.network = network_no;
        req.ttl = static_cast<uint8_t>(options->TTL);
        req.count = NetSwap32(static_cast<uint32_t>(options->Count));
        req.size = NetSwap32(static_cast<uint32_t>(options->Size));
        req.interval = NetSwap32(static_cast<uint32_t>(options->Interval));
        req.timeout = NetSwap32(static_cast<uint32_t>(options->Timeout));
    } else {
        req.network = 0;
        req.ttl = kPingTtl;
        req.count = NetSwap32(kPingCount);
        req.size = NetSwap32(kPingSize);
        req.interval = NetSwap32(kPingInterval);
        req.timeout = NetSwap32(kPingTimeout);
    }
    return ExchangeWithText(c, kMtPingStart, &req, sizeof req, text, okLine);
}

OAM_EXPORT int OAM_com_getgatewaystatus(int n, int b, int bt, GW_STATUS_INFO *pGwStatusInfo, int mode, uint32_t oi,
                                        unsigned char logflag)
{
    OpCall c(kOpCom, "com_getgatewaystatus", OpLogFlag(logflag));
    char text[192];
    std::snprintf(text, sizeof text, "params: n=%d, b=%d, bt=%d, pGwStatusInfo=%p, mode=0x%x, oi=0x%x ", OpByte(n),
                  OpByte(b), OpByte(bt), static_cast<void *>(pGwStatusInfo), OpMode16(mode), oi);
    c.board(n, b, bt);
    if (OApi_CheckBrdAddr(OpByte(n), OpByte(b), OpByte(bt)) != 0)
        return c.fail(OApi_GetLastErr(), "invalid (nodeno, brdno, brdtype) param. %s \r\n", text);
    BoardByteReq req;
    RawInit(req, kMtGetGwStatus);
    req.at = At(n, b, bt);
    return ReadWithText(c, kGwRead, req, pGwStatusInfo, mode, oi, text);
}

OAM_EXPORT int OAM_com_GetCpuUsagePercent(int n, int b, BRD_CPU_INFO *pBrdCpuInfo, int mode, uint32_t oi,
                                          unsigned char logflag)
{
    OpCall c(kOpCom, "com_GetCpuUsagePercent", OpLogFlag(logflag));
    char text[160];
    std::snprintf(text, sizeof text, "params: n=%d, b=%d, pBrdCpuInfo=%p, mode=0x%x, oi=0x%x ", OpByte(n), OpByte(b),
                  static_cast<void *>(pBrdCpuInfo), OpMode16(mode), oi);
    // Neither node nor board is tested here: the MC decides.
    c.board(n, b, 0);
    CpuReq req;
    RawInit(req, kMtGetCpuUsage);
    req.node = OpByte(n);
    req.brd = OpByte(b);
    return ReadWithText(c, kCpuRead, req, pBrdCpuInfo, mode, oi, text);
}

}  // extern "C"

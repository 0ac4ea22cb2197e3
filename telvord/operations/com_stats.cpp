// Device statistics: the request for one device's statistics and for their
// reset, and the assembly of the answer, which may come in several parts,
// into one RUVDEV_STATINFO: in the caller's record for a synchronous call,
// in a big buffer handed to event 12 for an asynchronous one.
#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_print.h"

#include "runtime/bigbufpool.h"
#include "runtime/tls.h"
#include "runtime/evtmgr.h"
#include "runtime/producers.h"

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

constexpr const char *kName = "com_getdevstatinfo";
constexpr uint16_t kMtStat = 0x1416;
constexpr uint16_t kMtStatReset = 0x1417;
constexpr int16_t kErrNoBuf = -543;
constexpr uint8_t kNoIndex = 255;

constexpr uint32_t kRecSize = sizeof(RUVDEV_STATINFO);
constexpr uint32_t kPrivSize = OAM_STAT_PRIVATE_SIZE;
constexpr uint32_t kPrivAt = offsetof(RUVDEV_STATINFO, Statistics.Private);
static_assert(kPrivAt + kPrivSize == kRecSize);

// A part on the wire: response head, EndIndicator, brdno, devtype, the
// general values, then the part's private data (Len - 36 bytes).
constexpr uint32_t kPartFixed = sizeof(RESP_MSG_HEAD) + 4 + sizeof(GENERAL_STATISTICS);  // 38
constexpr uint16_t kLenMin = kPartFixed - MSG_LEN_FIELD_SIZE;                            // 36
constexpr uint16_t kLenMax = 5986;

#pragma pack(push, 1)
// Sent as built, in network order.
struct StatReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t brd;
    uint16_t devType;
};
#pragma pack(pop)
static_assert(sizeof(StatReq) == 16);

// The assembly of one answer, kept in the call's wait slot between parts.
struct StatCtx {
    RUVDEV_STATINFO *rec;  // the synchronous caller's record; null for an event
    uint16_t devType;      // as asked
    uint16_t collected;    // private bytes placed so far (types without a count)
    int32_t bufNo;         // the event's big buffer; -1 while there is none
    int32_t count;         // items placed so far (types with a count)
};

StatReq StatRequest(uint16_t mt, int n, int b, uint16_t dt)
{
    StatReq req;
    OpInitReq(req, mt);
    req.h.Len = NetSwap16(sizeof req - MSG_LEN_FIELD_SIZE);
    req.h.MT = NetSwap16(mt);
    req.node = OpByte(n);
    req.brd = OpByte(b);
    req.devType = NetSwap16(dt);
    return req;
}

// ---- Byte order of the private data ---------------------------------------------------

int32_t Get32(const uint8_t *p)
{
    int32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Put32(uint8_t *p, int32_t v) { std::memcpy(p, &v, sizeof v); }

// Converts words 32-bit values at off of the len bytes at p (those that are there).
void Swap32(uint8_t *p, uint32_t len, uint32_t off, uint32_t words)
{
    for (uint32_t i = 0; i < words && off + 4 * i + 4 <= len; ++i) {
        uint8_t *w = p + off + 4 * i;
        Put32(w, static_cast<int32_t>(NetSwap32(static_cast<uint32_t>(Get32(w)))));
    }
}

int32_t Clamp(int32_t v, int32_t hi) { return v < 0 ? 0 : v > hi ? hi : v; }

// The private data of one part of a type collected without a count,
// converted in place (len bytes at p, as the part brought them).
void ConvertPlain(uint8_t *p, uint32_t len, uint16_t devType)
{
    switch (devType) {
    case DEV_TYPE_M3GC: Swap32(p, len, 0, 7); break;
    case DEV_TYPE_RUV4000:
    case DEV_TYPE_RUV1000:
    case DEV_TYPE_RUV6000:
    case DEV_TYPE_VOIP:
    case DEV_TYPE_M3G:
    case DEV_TYPE_TRUNK: Swap32(p, len, 0, 1); break;
    case DEV_TYPE_SIP: Swap32(p, len, 0, 17); break;
    case DEV_TYPE_FXO:
    case DEV_TYPE_FXS: Swap32(p, len, 0, 3); break;
    case DEV_TYPE_DSP: {
        Swap32(p, len, 0, 1);
        if (len >= 4 && Get32(p) != 0) {  // a capture board: ChanNum and its channels
            Swap32(p, len, 4, 1);
            const int32_t chans = len >= 8 ? Clamp(Get32(p + 4), OAM_STAT_CAP_CHAN_MAX) : 0;
            Swap32(p, len, 8, static_cast<uint32_t>(chans) * 6);
        } else {
            Swap32(p, len, 4, 5);
        }
        break;
    }
    case DEV_TYPE_PRI:
    case DEV_TYPE_SS7: {
        Swap32(p, len, 0, 8);
        const int32_t cap = devType == DEV_TYPE_PRI ? OAM_STAT_PRI_DCH_MAX : OAM_STAT_SS7_LINK_MAX;
        if (len >= 32 && Get32(p + 28) > cap)
            Put32(p + 28, cap);
        const int32_t items = len >= 32 ? Clamp(Get32(p + 28), cap) : 0;
        Swap32(p, len, 32, static_cast<uint32_t>(items) * 4);
        break;
    }
    case DEV_TYPE_SPANCALL:
        if (len >= 2) {
            uint16_t v;
            std::memcpy(&v, p, sizeof v);
            v = NetSwap16(v);
            std::memcpy(p, &v, sizeof v);
        }
        break;
    default: break;  // the general values only
    }
}

// Types whose parts each bring a count and a run of items; the counts are
// added and the items placed one run after the other.
struct Collected {
    uint32_t head;        // bytes before the items in each part: leading values, then the count
    uint32_t countAt;     // the count's offset in the part's private data
    uint8_t countSize;    // 1, 2 or 4 bytes
    uint32_t headWords;   // 32-bit values before the count converted (the last part's go to the record)
    uint32_t itemSize;
    uint32_t itemWordsAt; // the 32-bit values of an item: their offset and number
    uint32_t itemWords;
    uint32_t capacity;    // items the record holds
};

// Capture board (21 with BoardType 1).
constexpr Collected kCapture{8, 4, 4, 1, sizeof(CAP_CHAN_STATISTICS), 0, 6, OAM_STAT_CAP_CHAN_MAX};
// 5 and 6: the shape of the PRI and SS7 records, converted in their general values only.
constexpr Collected kLinks{32, 28, 4, 0, sizeof(SS7_LINK_STATISTICS), 0, 0, OAM_STAT_PRI_DCH_MAX};
constexpr Collected kSpanCall{2, 0, 2, 0, sizeof(SPAN_CALL_STATISTICS), 0, 0, OAM_STAT_SPANCALL_MAX};
constexpr Collected kSipTrunk{1, 0, 1, 0, sizeof(SIP_TRUNK_STATISTIC), offsetof(SIP_TRUNK_STATISTIC, General), 5,
                              OAM_STAT_SIPTRUNK_MAX};
static_assert(offsetof(CAP_BRD_STATISTICS, Chan) + sizeof(int32_t) == kCapture.head);
static_assert(offsetof(PRI_PRIVATE_STATISTICS, Dch) == kLinks.head && offsetof(SS7_PRIVATE_STATISTICS, Link) == kLinks.head);
static_assert(offsetof(SPANCALL_PRIVATE_STATISTICS, Item) == kSpanCall.head);
static_assert(offsetof(SIPTRUNK_PRIVATE_STATISTICS, Trunk) == kSipTrunk.head);
static_assert(kLinks.head + kLinks.capacity * kLinks.itemSize <= kPrivSize);

// How the parts of an answer's device type are put together (null: one after the other).
const Collected *CollectedOf(uint16_t devType, const uint8_t *priv, uint32_t len)
{
    switch (devType) {
    case 5:
    case 6: return &kLinks;
    case DEV_TYPE_SPANCALL: return &kSpanCall;
    case DEV_TYPE_SIPTRUNK: return &kSipTrunk;
    case DEV_TYPE_DSP:
        return len >= 4 && static_cast<int32_t>(NetSwap32(static_cast<uint32_t>(Get32(priv)))) == 1 ? &kCapture
                                                                                                       : nullptr;
    default: return nullptr;
    }
}

uint32_t ReadCount(const uint8_t *p, uint8_t size)
{
    switch (size) {
    case 1: return p[0];
    case 2: return uint32_t{p[0]} << 8 | p[1];
    default: return static_cast<uint32_t>(Clamp(static_cast<int32_t>(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 |
                                                                      uint32_t{p[2]} << 8 | p[3]),
                                                 INT32_MAX));
    }
}

void WriteCount(uint8_t *p, uint8_t size, uint32_t v)
{
    switch (size) {
    case 1: p[0] = static_cast<uint8_t>(v); break;
    case 2: {
        const auto w = static_cast<uint16_t>(v);
        std::memcpy(p, &w, sizeof w);
        break;
    }
    default: Put32(p, static_cast<int32_t>(v)); break;
    }
}

// ---- Record text -------------------------------------------------------------------------

constexpr OpFieldDesc kGeneralFields[] = {
    OP_FIELD(GENERAL_STATISTICS, TotalNum, OpField::I32),     OP_FIELD(GENERAL_STATISTICS, AvailableNum, OpField::I32),
    OP_FIELD(GENERAL_STATISTICS, OccupiedNum, OpField::I32),  OP_FIELD(GENERAL_STATISTICS, OccupiedRate, OpField::I32),
    OP_FIELD(GENERAL_STATISTICS, StartRate, OpField::I32),
};
constexpr OpFieldDesc kM3gcFields[] = {
    OP_FIELD(M3GC_PRIVATE_STATISTICS, VoiceNum, OpField::I32),
    OP_FIELD(M3GC_PRIVATE_STATISTICS, VideoNum, OpField::I32),
    OP_FIELD(M3GC_PRIVATE_STATISTICS, VoiceConferenceNum, OpField::I32),
    OP_FIELD(M3GC_PRIVATE_STATISTICS, VideoMixerNum, OpField::I32),
    OP_FIELD(M3GC_PRIVATE_STATISTICS, H324MNum, OpField::I32),
    OP_FIELD(M3GC_PRIVATE_STATISTICS, PlayingNum, OpField::I32),
    OP_FIELD(M3GC_PRIVATE_STATISTICS, RecordingNum, OpField::I32),
};
constexpr OpFieldDesc kNodeFields[] = {OP_FIELD(RUV6000_PRIVATE_STATISTICS, SyncClkSwitchCount, OpField::I32)};
constexpr OpFieldDesc kVoipFields[] = {OP_FIELD(VOIP_PRIVATE_STATISTICS, ChipResetCount, OpField::I32)};
constexpr OpFieldDesc kSpanFields[] = {OP_FIELD(SPAN_PRIVATE_STATISTICS, AlarmedNum, OpField::I32)};
constexpr OpFieldDesc kFxFields[] = {
    OP_FIELD(FXO_PRIVATE_STATISTICS, RingNum, OpField::I32),
    OP_FIELD(FXO_PRIVATE_STATISTICS, PickUpNum, OpField::I32),
    OP_FIELD(FXO_PRIVATE_STATISTICS, PickDownNum, OpField::I32),
};
constexpr OpFieldDesc kDspFields[] = {
    OP_FIELD(DSP_BRD_STATISTICS, ConferenceNum, OpField::I32), OP_FIELD(DSP_BRD_STATISTICS, PlayingNum, OpField::I32),
    OP_FIELD(DSP_BRD_STATISTICS, RecordingNum, OpField::I32),  OP_FIELD(DSP_BRD_STATISTICS, ToneDetNum, OpField::I32),
    OP_FIELD(DSP_BRD_STATISTICS, FskNum, OpField::I32),
};
constexpr OpFieldDesc kPriFields[] = {
    OP_FIELD(PRI_SIGNAL_STATISTICS, Setup_Out, OpField::I32),    OP_FIELD(PRI_SIGNAL_STATISTICS, Setup_In, OpField::I32),
    OP_FIELD(PRI_SIGNAL_STATISTICS, Alerting_out, OpField::I32), OP_FIELD(PRI_SIGNAL_STATISTICS, Alerting_In, OpField::I32),
    OP_FIELD(PRI_SIGNAL_STATISTICS, Connect_Out, OpField::I32),  OP_FIELD(PRI_SIGNAL_STATISTICS, Connect_In, OpField::I32),
    OP_FIELD(PRI_SIGNAL_STATISTICS, DropCall, OpField::I32),
};
constexpr OpFieldDesc kSs7Fields[] = {
    OP_FIELD(SS7_SIGNAL_STATISTICS, IAM_Out, OpField::I32), OP_FIELD(SS7_SIGNAL_STATISTICS, IAM_In, OpField::I32),
    OP_FIELD(SS7_SIGNAL_STATISTICS, ACM_Out, OpField::I32), OP_FIELD(SS7_SIGNAL_STATISTICS, ACM_In, OpField::I32),
    OP_FIELD(SS7_SIGNAL_STATISTICS, ANM_Out, OpField::I32), OP_FIELD(SS7_SIGNAL_STATISTICS, ANM_In, OpField::I32),
    OP_FIELD(SS7_SIGNAL_STATISTICS, DropCall, OpField::I32),
};
constexpr OpFieldDesc kSipFields[] = {
    OP_FIELD(SIP_SIGNAL_STATISTICS, Invite_Out, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, Invite_In, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, Informational_Out, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, Informational_In, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, Answer_Out, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, Answer_In, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, nDropCall_Normal, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, Redirection_Out, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, Redirection_In, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, ReqFail_Out, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, ReqFail_In, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, ServerFail_Out, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, ServerFail_In, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, GlobalFail_Out, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, GlobalFail_In, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, Register_Out, OpField::I32),
    OP_FIELD(SIP_SIGNAL_STATISTICS, Register_In, OpField::I32),
};

const char *DevTypeLabel(uint16_t dt)
{
    struct Row {
        uint16_t dt;
        const char *label;
    };
    static constexpr Row kLabels[] = {
        {DEV_TYPE_M3GC, "M3GC"},   {DEV_TYPE_RUV4000, "RUV4000"}, {DEV_TYPE_RUV1000, "RUV1000"},
        {DEV_TYPE_RUV6000, "RUV6000"}, {DEV_TYPE_DSP, "DSP"},     {DEV_TYPE_VOIP, "VOIP"},
        {DEV_TYPE_M3G, "M3G"},     {DEV_TYPE_TRUNK, "TRUNK"},     {DEV_TYPE_SPANCALL, "SPANCALL"},
        {DEV_TYPE_PRI, "PRI"},     {DEV_TYPE_SS7, "SS7"},         {DEV_TYPE_SIP, "SIP"},
        {DEV_TYPE_SIPTRUNK, "SIPTRUNK"}, {DEV_TYPE_FXO, "FXO"},   {DEV_TYPE_FXS, "FXS"},
    };
    for (const Row &r : kLabels)
        if (r.dt == dt)
            return r.label;
    return nullptr;
}

// "label<a=%d,b=%d> ".
template <size_t N>
void Values(TextBuf &t, const char *label, const void *rec, const OpFieldDesc (&fields)[N])
{
    if (OpPrintRecord(t, label, nullptr, rec, fields, ",") == 0)
        t.append(" ");
}

// The "item<ChId,FrameSent,FrameRecv,Error>" runs of the PRI and SS7 records.
void Links(TextBuf &t, const SS7_LINK_STATISTICS *items, int32_t num, int32_t cap)
{
    for (int32_t i = 0; i < Clamp(num, cap); ++i) {
        const SS7_LINK_STATISTICS l = items[i];
        if (t.add("%d<%d,%d,%d,%d> ", i, l.ChId, l.FrameSent, l.FrameRecv, l.Error) != 0)
            return;
    }
}

void PrintPrivate(TextBuf &t, uint16_t dt, const RUVDEV_STATISTICS &st)
{
    const char *label = DevTypeLabel(dt);
    if (!label)
        return;
    const auto &p = st.Private;
    switch (dt) {
    case DEV_TYPE_M3GC: Values(t, label, &p.M3gc, kM3gcFields); break;
    case DEV_TYPE_RUV4000:
    case DEV_TYPE_RUV1000:
    case DEV_TYPE_RUV6000: Values(t, label, &p.Node, kNodeFields); break;
    case DEV_TYPE_VOIP:
    case DEV_TYPE_M3G: Values(t, label, &p.Voip, kVoipFields); break;
    case DEV_TYPE_TRUNK: Values(t, label, &p.Span, kSpanFields); break;
    case DEV_TYPE_FXO:
    case DEV_TYPE_FXS: Values(t, label, &p.Fx, kFxFields); break;
    case DEV_TYPE_DSP:
        t.add("%s<BoardType=%d, ", label, p.Dsp.BoardType);
        if (p.Dsp.BoardType != 0) {
            const CAP_BRD_STATISTICS &cap = p.Dsp.Brd.Cap;
            t.add("%s<ChanNum=%d, NO.<ChanNo,Decode,Hdlc,FrameError,Filtered,SendToPrd> ", "CapBrd", cap.ChanNum);
            for (int32_t i = 0; i < Clamp(cap.ChanNum, OAM_STAT_CAP_CHAN_MAX); ++i) {
                const CAP_CHAN_STATISTICS c = cap.Chan[i];
                if (t.add("%d<%d,%d,%d,%d,%d,%d> ", i, c.ChanNo, c.Decode, c.Hdlc, c.FrameError, c.Filtered,
                          c.SendToPrd) != 0)
                    return;
            }
            t.append(">");
        } else {
            Values(t, "DspBrd", &p.Dsp.Brd.Dsp, kDspFields);
        }
        t.append(">");
        break;
    case DEV_TYPE_SPANCALL:
        t.add("%s<nNum=%d ", label, p.SpanCall.nNum);
        for (int32_t i = 0; i < Clamp(p.SpanCall.nNum, OAM_STAT_SPANCALL_MAX); ++i) {
            const SPAN_CALL_STATISTICS s = p.SpanCall.Item[i];
            if (t.add("%d<nNodeNo=%d,nBrdNo=%d,nSpanNo=%d,nAvail=%d,nCallIn=%d,nCallOut=%d> ", i, s.nNodeNo, s.nBrdNo,
                      s.nSpanNo, s.nAvail, s.nCallIn, s.nCallOut) != 0)
                return;
        }
        t.append(">>");
        break;
    case DEV_TYPE_PRI:
        t.add("%s<", label);
        Values(t, "Signal", &p.Pri.Signal, kPriFields);
        t.add("DCH<DchNum=%d, NO.<ChId,FrameSent,FrameRecv,Error> ", p.Pri.DchNum);
        Links(t, p.Pri.Dch, p.Pri.DchNum, OAM_STAT_PRI_DCH_MAX);
        t.append(">>");
        break;
    case DEV_TYPE_SS7:
        t.add("%s<", label);
        Values(t, "Signal", &p.Ss7.Signal, kSs7Fields);
        t.add("LINK<LinkNum=%d, NO.<ChId,FrameSent,FrameRecv,Error> ", p.Ss7.LinkNum);
        Links(t, p.Ss7.Link, p.Ss7.LinkNum, OAM_STAT_SS7_LINK_MAX);
        t.append(">>");
        break;
    case DEV_TYPE_SIP:
        t.add("%s<", label);
        Values(t, "Signal", &p.Sip.Signal, kSipFields);
        t.append(">");
        break;
    case DEV_TYPE_SIPTRUNK:
        t.add("%s<nNum=%d ", label, p.SipTrunk.nNum);
        for (int32_t i = 0; i < Clamp(p.SipTrunk.nNum, OAM_STAT_SIPTRUNK_MAX); ++i) {
            const SIP_TRUNK_STATISTIC &tr = p.SipTrunk.Trunk[i];
            t.add("%d<IP='%.*s',", i, static_cast<int>(strnlen(tr.IP, sizeof tr.IP)), tr.IP);
            Values(t, "General", &tr.General, kGeneralFields);
            if (t.append(">") != 0)
                return;
        }
        t.append(">>");
        break;
    default: break;
    }
}

void PrintStatInfo(TextBuf &t, const RUVDEV_STATINFO &rec, const char *label)
{
    t.add("%s<n=%d,b=%d,dt=%d, ", label ? label : "StatInfo", rec.n, rec.b, rec.dt);
    t.add("%s<", "Statistics");
    Values(t, "General", &rec.Statistics.General, kGeneralFields);
    PrintPrivate(t, rec.dt, rec.Statistics);
    t.append(">");
    t.append(">");
}

// ---- Answers -----------------------------------------------------------------------------

// The lines of the handlers: COM lines of the answer's link with the call's mute.
void AnswerLineV(uint8_t link, const WAIT_CTX &ctx, bool err, const char *fmt, va_list ap)
    __attribute__((format(printf, 4, 0)));
void AnswerLineV(uint8_t link, const WAIT_CTX &ctx, bool err, const char *fmt, va_list ap)
{
    const uint32_t level = LOG_MOD_COM | LOG_LINK(link) | (ctx.logMute & LOG_MUTE) | (err ? uint32_t{LOG_ERR} : 0u);
    if (!OLog_Wanted(level))
        return;
    char text[kLogStampedMax];
    if (std::vsnprintf(text, sizeof text, fmt, ap) < 0)
        text[0] = '\0';
    OLog_Printf(&g_OamLog, level, "%s", text);
}

void AnswerLine(uint8_t link, const WAIT_CTX &ctx, bool err, const char *fmt, ...) __attribute__((format(printf, 4, 5)));
void AnswerLine(uint8_t link, const WAIT_CTX &ctx, bool err, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    AnswerLineV(link, ctx, err, fmt, ap);
    va_end(ap);
}

// One part of a statistics answer, taken apart and placed into the record.
class StatPart {
public:
    StatPart(uint8_t link, const uint8_t *msg, uint32_t len, WAIT_SLOT &slot)
        : link_(link), msg_(msg), len_(len), slot_(slot), ctx_(slot.ctx), sc_(OpCtx_Get<StatCtx>(slot.ctx))
    {
    }

    void Run()
    {
        const MsgReader r(msg_, len_);
        const int16_t ret = r.Ret();
        if (r.HasRet() && ret != 0) {
            Error("[RESP]com_getdevstatinfo>>> ERROR: ret from mc is: 0x%x. \r\n", static_cast<uint16_t>(ret));
            return Fail(ret);
        }
        // The part must bring its general values; the private data follows them.
        const uint16_t msgLen = r.Len();
        if (msgLen < kLenMin || msgLen > kLenMax || msgLen + MSG_LEN_FIELD_SIZE > len_) {
            Error("[RESP]com_getdevstatinfo>>> ERROR: message head len(%d) error. \r\n", msgLen);
            return Fail(WAIT_RET_MALFORMED);
        }
        const uint8_t end = msg_[14];
        const uint8_t brdno = msg_[15];
        const uint16_t devType = static_cast<uint16_t>(msg_[16] << 8 | msg_[17]);
        if (devType != sc_.devType && brdno != ctx_.brd) {
            Error("[RESP]com_getdevstatinfo>>> ERROR: devtype or brdno mismatch. resp<devtype=%d, brdno=%d>\r\n",
                  devType, brdno);
            return Fail(OAM_ERR_PARAM);
        }
        const uint8_t *priv = msg_ + kPartFixed;
        const uint32_t privLen = msgLen - kLenMin;
        // An empty last part of a capture board still ends a collected answer.
        const Collected *coll = privLen == 0 && devType == DEV_TYPE_DSP && sc_.count > 0
                                    ? &kCapture
                                    : CollectedOf(devType, priv, privLen);
        if (coll && privLen > 0 && privLen < coll->head) {
            Error("[RESP]com_getdevstatinfo>>> ERROR: message head len(%d) error. \r\n", msgLen);
            return Fail(WAIT_RET_MALFORMED);
        }
        Line("[RESP]com_getdevstatinfo>>> Ret=0x%x, MsgLen=%d, SN=%lu, devtype=%d, brdno=%d, EndIndicator=%d ...\r\n",
             static_cast<uint16_t>(ret), msgLen, static_cast<unsigned long>(ctx_.SN), devType, brdno, end);

        const bool first = sc_.collected == 0 && sc_.count == 0 && sc_.bufNo < 0;
        RUVDEV_STATINFO *rec = Record(first, privLen);
        if (!rec)
            return;
        uint8_t *recPriv = reinterpret_cast<uint8_t *>(rec) + kPrivAt;
        if (!(coll ? PlaceItems(*coll, priv, privLen, recPriv) : PlacePlain(devType, priv, privLen, recPriv, first)))
            return;
        if (end == 0) {
            OpCtx_Put(slot_.ctx, sc_);  // wait for the next part
            return;
        }
        Finish(*rec, coll, priv, privLen);
    }

private:
    void Line(const char *fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list ap;
        va_start(ap, fmt);
        AnswerLineV(link_, ctx_, false, fmt, ap);
        va_end(ap);
    }
    void Error(const char *fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        va_list ap;
        va_start(ap, fmt);
        AnswerLineV(link_, ctx_, true, fmt, ap);
        va_end(ap);
    }

    // Ends the call with code: an asynchronous caller gets EVT_DATA_ERROR
    // (which gives back the big buffer), a synchronous one the code.
    void Fail(int16_t code)
    {
        if (ctx_.async)
            OApi_PutDataError(link_, ctx_.node, ctx_.brd, kNoIndex, sc_.devType, EVT_GETRUVDEV_STATINFO, code,
                              &sc_.bufNo);
        OpCtx_Put(slot_.ctx, sc_);
        WtRespTab().CompleteSlot(ctx_.SN, ctx_.async, code);
    }

    // Where the record is assembled: the caller's, or the event's big buffer
    // (taken with the first part). Null after the call was ended.
    RUVDEV_STATINFO *Record(bool first, uint32_t privLen)
    {
        if (!ctx_.async) {
            std::fputs("Sync Process ...\n", stdout);
            if (!sc_.rec)
                Fail(OAM_ERR_PARAM);
            return sc_.rec;
        }
        BigBufPool *pool = OApi_EvtMgr().Pool();
        if (first) {
            sc_.bufNo = pool ? pool->GetIdleBuf() : -1;
            if (sc_.bufNo < 0 || privLen < 1 || pool->Size() < kRecSize) {
                Error("[RESP]com_getdevstatinfo >>> GetIdleBuf, iBufNo=%d nStatInfoLen=%d\r\n", sc_.bufNo,
                      static_cast<int>(privLen));
                Fail(kErrNoBuf);
                return nullptr;
            }
        }
        uint8_t *data = nullptr;
        if (!pool || pool->GetBuf(sc_.bufNo, &data, nullptr) != 0 || !data) {
            Fail(kErrNoBuf);
            return nullptr;
        }
        // The buffer held other data before: what no part writes reads 0.
        if (first)
            std::memset(data, 0, kRecSize);
        return reinterpret_cast<RUVDEV_STATINFO *>(data);
    }

    void Overflow(bool first)
    {
        if (!ctx_.async)
            Error("[RESP]com_getdevstatinfo>>> ERROR3: stat_info len overflow. \r\n");
        else if (first)
            Error("[RESP]com_getdevstatinfo>>> ERROR1: stat_info len overflow. \r\n");
        else
            Error("[RESP]com_getdevstatinfo>>> ERROR2: stat_info len overflow. \r\n");
        Fail(OAM_ERR_PARAM);
    }

    // A type without a count: the part's data after the data placed before.
    bool PlacePlain(uint16_t devType, const uint8_t *priv, uint32_t len, uint8_t *recPriv, bool first)
    {
        if (sc_.collected + len > kPrivSize) {
            Overflow(first);
            return false;
        }
        uint8_t *dst = recPriv + sc_.collected;
        std::memcpy(dst, priv, len);
        ConvertPlain(dst, len, devType);
        sc_.collected = static_cast<uint16_t>(sc_.collected + len);
        return true;
    }

    // A type with a count: the part's items after the items placed before.
    // The count is taken as far as the items are there; the record's room
    // is never passed.
    bool PlaceItems(const Collected &k, const uint8_t *priv, uint32_t len, uint8_t *recPriv)
    {
        if (len == 0)
            return true;
        const uint32_t present = (len - k.head) / k.itemSize;
        uint32_t n = ReadCount(priv + k.countAt, k.countSize);
        if (n > present)
            n = present;
        const bool first = sc_.count == 0 && sc_.collected == 0;
        if (static_cast<uint32_t>(sc_.count) + n > k.capacity) {
            Overflow(first);
            return false;
        }
        uint8_t *dst = recPriv + k.head + static_cast<uint32_t>(sc_.count) * k.itemSize;
        std::memcpy(dst, priv + k.head, n * k.itemSize);
        for (uint32_t i = 0; i < n && k.itemWords > 0; ++i)
            Swap32(dst + i * k.itemSize, k.itemSize, k.itemWordsAt, k.itemWords);
        sc_.count += static_cast<int32_t>(n);
        sc_.collected = static_cast<uint16_t>(sc_.collected + n * k.itemSize);
        return true;
    }

    // The last part: the request's address, this part's general values and
    // the count fields; then the record goes to its reader.
    void Finish(RUVDEV_STATINFO &rec, const Collected *coll, const uint8_t *priv, uint32_t privLen)
    {
        rec.n = ctx_.node;
        rec.b = ctx_.brd;
        rec.dt = sc_.devType;
        uint8_t general[sizeof(GENERAL_STATISTICS)];
        std::memcpy(general, msg_ + kPartFixed - sizeof general, sizeof general);
        Swap32(general, sizeof general, 0, sizeof general / 4);
        std::memcpy(&rec.Statistics.General, general, sizeof general);
        if (coll) {
            uint8_t *recPriv = reinterpret_cast<uint8_t *>(&rec) + kPrivAt;
            if (privLen >= coll->head) {
                std::memcpy(recPriv, priv, coll->countAt);
                Swap32(recPriv, coll->countAt, 0, coll->headWords);
            }
            if (coll == &kCapture)
                Put32(recPriv, 1);  // BoardType
            WriteCount(recPriv + coll->countAt, coll->countSize, static_cast<uint32_t>(sc_.count));
        }
        TextBuf t;
        if (OLog_Wanted(LOG_MOD_COM | LOG_LINK(link_) | (ctx_.logMute & LOG_MUTE)))
            PrintStatInfo(t, rec, "StatInfo");
        Line("[RESP]com_getdevstatinfo>>> n=%d, b=%d, dt=%d, Ret[%s] \r\n", rec.n, rec.b, rec.dt, t.c_str());
        if (ctx_.async) {
            if (BigBufPool *pool = OApi_EvtMgr().Pool())
                pool->SetLen(sc_.bufNo, kRecSize);
            OApi_PutDevStatInfo(link_, sc_.bufNo);  // the buffer is the event's now
            sc_.bufNo = -1;
        }
        OpCtx_Put(slot_.ctx, sc_);
        WtRespTab().CompleteSlot(ctx_.SN, ctx_.async, 0);
    }

    const uint8_t link_;
    const uint8_t *const msg_;
    const uint32_t len_;
    WAIT_SLOT &slot_;
    const WAIT_CTX ctx_;
    StatCtx sc_;
};

WAIT_SLOT *Waited(uint8_t link, const uint8_t *msg, uint32_t len)
{
    const MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return nullptr;
    return tab.GetSlot(r.SN());
}

// The request was sent for completion here: every path ends the call or
// keeps it waiting for its next part.
int OnStatPart(uint8_t link, const uint8_t *msg, uint32_t len)
{
    SnLockGuard lock;
    WAIT_SLOT *slot = Waited(link, msg, len);
    // Once ended (a failure, or a last part) the call takes no more parts,
    // also while its caller has not yet given its number back.
    if (!slot || COWtRespTab::SlotState(slot) != SLOT_HELD)
        return -1;
    StatPart(link, msg, len, *slot).Run();
    return 0;
}

int OnStatReset(uint8_t link, const uint8_t *msg, uint32_t len)
{
    SnLockGuard lock;
    const WAIT_SLOT *slot = Waited(link, msg, len);
    if (!slot)
        return 0;
    const WAIT_CTX &ctx = slot->ctx;
    // Never an error line, whatever the result: the caller's own line tells.
    AnswerLine(link, ctx, false, "[RESP]com_resetdevstatinfo>>> Ret=0x%x, ruvno=%d, brdno=%d, devtype=%d\r\n",
               static_cast<uint16_t>(MsgReader(msg, len).Ret()), ctx.node, ctx.brd, OpCtx_Get<StatCtx>(ctx).devType);
    return 0;
}

constexpr MSG_HANDLER_ENTRY kRows[] = {
    // Every part reaches the handler, which alone can end the call.
    {MsgRespType(kMtStat), 0, &OnStatPart},
    {MsgRespType(kMtStatReset), sizeof(RESP_MSG_HEAD), &OnStatReset},
};

// A node number the statistics calls refuse.
bool BadNode(OpCall &c, int n)
{
    if (OpByte(n) < OAM_MAX_NODES)
        return false;
    c.fail(OAM_ERR_NODENO, "invalid param. see nodeno. \r\n");
    return true;
}

// What the answer's handler reads: address, device type, the record.
void PrepareSlot(OpCall &c, int n, int b, uint16_t dt, RUVDEV_STATINFO *rec)
{
    c.board(n, b, 0);
    OpCtx_Put(c.ctx(), StatCtx{rec, dt, 0, -1, 0});
}

}  // namespace

// Registered in the wait table's family list.
extern const MSG_HANDLER_TABLE g_ComStatsHandlers;
const MSG_HANDLER_TABLE g_ComStatsHandlers = {kRows, std::size(kRows)};

// ---- Exports -----------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_com_getdevstatinfo(int n, int b, DEV_TYPE dt, RUVDEV_STATINFO *pStatInfo, int mode, uint32_t oi,
                                      unsigned char logflag)
{
    OpCall c(kOpCom, kName, OpLogFlag(logflag));
    c.params("n=%d, b=%d, dt=%d, pStatInfo=0x%x \r\n", OpByte(n), OpByte(b), dt, P32(pStatInfo));
    if (BadNode(c, n))
        return -1;
    // A plain synchronous call (low 16 bits of mode 0) must bring its record;
    // like the node check, the refusal leaves the last error 0. The answer's
    // handler never writes through a null record.
    const bool async = c.mode(mode, oi);
    if (OpMode16(mode) == 0) {
        if (!pStatInfo)
            return c.fail(0, "invalid param. see pStatInfo==NULL. \r\n");
        std::memset(pStatInfo, 0, sizeof *pStatInfo);
    }
    if (!c.linkOk())
        return -1;
    StatReq req = StatRequest(kMtStat, n, b, dt);
    PrepareSlot(c, n, b, dt, async ? nullptr : pStatInfo);
    if (c.send(kMtStat, nullptr, &req, sizeof req, SEND_NOCOMPLETE) != 0)
        return -1;
    if (async)
        return 0;
    // The handler logged the record; a refusal has its own line there.
    if (const int16_t ret = c.mcRet(); ret != 0) {
        OApi_SetLastErr(OApi_MapMcRet(ret));
        return -1;
    }
    return 0;
}

OAM_EXPORT int OAM_com_resetdevstatinfo(int n, int b, DEV_TYPE dt, int32_t unused, unsigned char logflag)
{
    (void)unused;
    OpCall c(kOpCom, "com_resetdevstatinfo", OpLogFlag(logflag));
    c.params("n=%d, b=%d, dt=%d \r\n", OpByte(n), OpByte(b), dt);
    if (BadNode(c, n) || !c.linkOk())
        return -1;
    StatReq req = StatRequest(kMtStatReset, n, b, dt);
    PrepareSlot(c, n, b, dt, nullptr);
    // No "Ok." line.
    return c.exchange(kMtStatReset, nullptr, &req, sizeof req);
}

}  // extern "C"

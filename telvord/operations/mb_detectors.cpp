// Temperature and fan detectors of a node: thresholds set and read, current
// values read, and the alarms the MC raises when a threshold is crossed.
// None of these messages has a layout row: requests are built in network
// order here and answers are read field by field.
#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_print.h"

#include "runtime/framing.h"
#include "runtime/log.h"
#include "runtime/producers.h"
#include "runtime/wtresptab.h"

#include <telvord.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Sends detector thresholds to the MC, reads thresholds and current values back, and turns its
// alarm indications into events. Temperature and fan calls share one worker for setting, one for
// reading and one handler for each kind of incoming message; a small specification or flag selects
// the type, record shape and texts. A read leaves a DetOut with the caller's pointers in its
// OpCall before the exchange, and DetReply writes the answer through it. Alarms arrive unasked, so
// their handler uses no waiting call: it replies to the MC and then passes the value on.
constexpr int kNodes = OAM_MAX_NODES;
// One more than the largest allowed count, so an array of exactly OAM_DETCFG_SET_MAX records is
// still accepted.
constexpr int kSetLimit = OAM_DETCFG_SET_MAX + 1;  // arraysize must stay below this
constexpr uint32_t kCfgSize = 9;                   // TEMPDET_ALARM_CFG, FUNDET_ALARM_CFG
constexpr uint32_t kValueSize = 6;                 // TEMPDET_VALUE, FUNDET_VALUE
// 12 bytes of head, 1 for the node and 6 for the value record make 19.
constexpr uint16_t kAlarmIndLen = 19;              // head, node, one value

static_assert(sizeof(TEMPDET_ALARM_CFG) == kCfgSize && sizeof(FUNDET_ALARM_CFG) == kCfgSize);
static_assert(sizeof(TEMPDET_VALUE) == kValueSize && sizeof(FUNDET_VALUE) == kValueSize);

// The two record shapes; the temperature and fan records of one shape have
// the same layout, only their field names differ.
struct CfgRec {
    // Packing keeps the record at 1 + 4 + 4 = 9 bytes; with normal alignment it would grow and no
    // longer match the public structures that are copied to and from it.
    uint8_t no;
    int32_t a;
    int32_t b;
} __attribute__((packed));
struct ValueRec {
    uint8_t no;
    uint8_t alarm;
    int32_t value;
} __attribute__((packed));
static_assert(sizeof(CfgRec) == kCfgSize && sizeof(ValueRec) == kValueSize);

enum class Items : uint8_t { TempCfg, FanCfg, Value };

// Tests the whole integer, so a negative or too large node is refused before it is cut down to a
// byte for the message.
bool NodeOk(int n) { return n >= 0 && n < kNodes; }

// Appends each record with its index; the listing ends at "..." once full.
void ListItems(TextBuf &t, Items kind, const void *array, uint32_t count)
{
    const auto *bytes = static_cast<const uint8_t *>(array);
    for (uint32_t i = 0; i < count; ++i) {
        int r;
        if (kind == Items::Value) {
            // The record is copied out first because array elements of 6 or 9 bytes do not start
            // at addresses suited to a 32-bit field.
            ValueRec v;
            std::memcpy(&v, bytes + size_t{i} * kValueSize, sizeof v);
            r = t.add("%d<TempDetNo=%d OverHeatAlarm=%d CurrTemp=%d>", i, v.no, v.alarm, v.value);
        } else {
            CfgRec c;
            std::memcpy(&c, bytes + size_t{i} * kCfgSize, sizeof c);
            r = kind == Items::TempCfg ? t.add("%d<TempDetNo=%d OverHeat=%d NormalTemp=%d>", i, c.no, c.a, c.b)
                                       : t.add("%d<TempDetNo=%d UnderSpeed=%d NormalSpeed=%d>", i, c.no, c.a, c.b);
        }
        // A nonzero result means the buffer took no more, so going on would be useless work.
        if (r != 0)
            break;
    }
}

// ---- Set calls ------------------------------------------------------------------

#pragma pack(push, 1)
struct SetCfgReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t count;
    // Room for the largest set. Only the records in use are sent, so sizeof this struct is not the
    // message length.
    CfgRec recs[OAM_DETCFG_SET_MAX];
};
#pragma pack(pop)

// Arguments are checked before the parameter line is made, since that line walks through arraysize
// records of cfgs. An arraysize of 0 passes and sends a message without records.
int SetCfgs(const char *name, uint16_t mt, Items kind, int n, uint8_t arraysize, const void *cfgs)
{
    OpCall c(kOpMb, name);
    if (!NodeOk(n))
        return c.invalid("nodeno >= %d \r\n", kNodes);
    if (arraysize >= kSetLimit)
        return c.invalid("arraysize >= %d \r\n", kSetLimit);
    if (!cfgs)
        return c.invalid("arrayofalarmcfgs == NULL \r\n");
    if (c.wanted()) {
        TextBuf t;
        ListItems(t, kind, cfgs, arraysize);
        c.params("n=%d, arraysize=%d, arrayofalarmcfgs<%s> \r\n", n, arraysize, t.c_str());
    }
    if (!c.linkOk())
        return -1;
    SetCfgReq req;
    std::memset(static_cast<void *>(&req), 0, sizeof req);
    // The records start at offset 14, so two of them give 14 + 2 * 9 = 32 bytes.
    const uint32_t length = static_cast<uint32_t>(offsetof(SetCfgReq, recs)) + kCfgSize * arraysize;
    req.h.Init(mt, length);
    req.h.ConvByteOrder(MSG_HOST_TO_NET);
    req.node = static_cast<uint8_t>(n);
    req.count = arraysize;
    std::memcpy(req.recs, cfgs, kCfgSize * arraysize);
    // There is no layout row to convert the records, so both 32-bit fields are swapped here; the
    // detector number is one byte and needs nothing. The work is done on the request's copy, and
    // the caller's array stays in host order.
    for (uint32_t i = 0; i < arraysize; ++i) {
        req.recs[i].a = static_cast<int32_t>(NetSwap32(static_cast<uint32_t>(req.recs[i].a)));
        req.recs[i].b = static_cast<int32_t>(NetSwap32(static_cast<uint32_t>(req.recs[i].b)));
    }
    if (c.exchange(mt, nullptr, &req, length) != 0)
        return -1;
    return c.ok();
}

// ---- Reading calls ------------------------------------------------------------------

// What a read leaves for its answer's handler: the caller's array, count
// byte and the array's room in records.
struct DetOut {
    // The pointers are the caller's own; this block merely lends them to the handler for the
    // length of one exchange.
    void *array;
    uint8_t *countp;
    uint8_t room;
};

#pragma pack(push, 1)
struct GetDetReq {
    MSG_HEAD h;
    uint8_t node;
    // Last on purpose of length: a threshold read ends before this byte and is 13 bytes long,
    // while a value read includes it and has 14.
    uint8_t detNo;  // value reads only
};
#pragma pack(pop)

struct ReadSpec {
    const char *name;
    uint16_t mt;
    Items kind;
    bool tightEnd;  // the fan value read's "Ok." line has no blank before its end
};

// The handler table takes its answer types from these specifications, so a request type changed
// here changes its answer row as well.
constexpr ReadSpec kTempCfgRead{"mb_gettempalarmcfg", 0x1541, Items::TempCfg, false};
constexpr ReadSpec kFanCfgRead{"mb_getfunalarmcfg", 0x1545, Items::FanCfg, false};
constexpr ReadSpec kTempValueRead{"mb_getcurrtempdetvalue", 0x1542, Items::Value, false};
constexpr ReadSpec kFanValueRead{"mb_getcurrfundetvalue", 0x1546, Items::Value, true};

// After its params line: the checks, one exchange and the "Ok." line.
int ReadDet(OpCall &c, const ReadSpec &rs, int n, uint8_t detNo, uint8_t arraysize, void *array, uint8_t *countp)
{
    // Decides the message length, the wording of the refusals and the form of the success line;
    // the record size follows from the kind.
    const bool values = rs.kind == Items::Value;
    if (!NodeOk(n))
        return c.invalid("nodeno >= %d \r\n", kNodes);
    if (!array)
        return values ? c.invalid("arrayofvalues == NULL \r\n") : c.invalid("arrayofalarmcfgs == NULL \r\n");
    if (!countp)
        return values ? c.invalid("nump == NULL \r\n") : c.invalid("cfgnump == NULL \r\n");
    if (!c.linkOk())
        return -1;
    GetDetReq req;
    const uint32_t length = values ? sizeof req : static_cast<uint32_t>(offsetof(GetDetReq, detNo));
    req.h.Init(rs.mt, length);
    req.h.ConvByteOrder(MSG_HOST_TO_NET);
    req.node = static_cast<uint8_t>(n);
    req.detNo = detNo;
    DetOut out{array, countp, arraysize};
    // Must come before the exchange, because the answer's handler finds the caller's array through
    // this block. The block is a local and has to remain valid until the exchange returns.
    c.outputs(&out);
    if (c.exchange(rs.mt, nullptr, &req, length) != 0)
        return -1;
    if (!c.wanted())
        return 0;
    const uint8_t held = *countp;
    // The count may exceed the array. With room for 4 and 6 records received, 4 are written and
    // listed, the count says 6 and the line carries a warning. The call still returns success, so
    // callers must compare the count with their arraysize before using it as a loop limit.
    const bool over = arraysize < held;
    TextBuf t;
    ListItems(t, rs.kind, array, over ? arraysize : held);
    if (!values)
        return c.ok("n=%d,%s Ret[cfgnum<%d> arrayofalarmcfgs<%s>] \r\n", n, over ? "Warning! arraysize<cfgnump." : "",
                    held, t.c_str());
    const char *warn = over ? "Warning! arraysize<nump." : "";
    if (rs.tightEnd)
        return c.ok("n=%d,%s Ret[num<%d> arrayofvalues<%s>]\r\n", n, warn, held, t.c_str());
    return c.ok("n=%d,%s Ret[num<%d> arrayofvalues<%s>] \r\n", n, warn, held, t.c_str());
}

// Passes 0 as detector number; it is stored in the request but lies beyond the length that is
// sent.
int ReadCfgs(const ReadSpec &rs, int n, uint8_t arraysize, void *array, uint8_t *cfgnump, unsigned char logflag)
{
    OpCall c(kOpMb, rs.name, OpLogFlag(logflag));
    c.params("n=%d arraysize=%d arrayofalarmcfgs=0x%p cfgnump=0x%p\r\n", n, arraysize, array,
             static_cast<void *>(cfgnump));
    return ReadDet(c, rs, n, 0, arraysize, array, cfgnump);
}

// The detector number is passed to the MC without a range check.
int ReadValues(const ReadSpec &rs, int n, uint8_t detNo, uint8_t arraysize, void *array, uint8_t *nump,
               unsigned char logflag)
{
    OpCall c(kOpMb, rs.name, OpLogFlag(logflag));
    c.params("n=%d tempdetno=%d, arraysize=%d arrayofvalues=0x%p nump=0x%p\r\n", n, detNo, arraysize, array,
             static_cast<void *>(nump));
    return ReadDet(c, rs, n, detNo, arraysize, array, nump);
}

// ---- Answers and alarms ---------------------------------------------------------------

// A read's answer: count, then count records. The count byte gets the
// number the answer really holds (the MC's count unless it claims more
// records than came); at most the room is written into the array.
int DetReply(uint8_t link, const uint8_t *msg, uint32_t len, bool values)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    // Held until the function returns, so the check, the slot lookup and the writes happen under
    // one lock. Keep it that way: the slot's context leads to a local variable of the waiting
    // call.
    SnLockGuard lock(tab);
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return 0;
    WAIT_SLOT *slot = tab.GetSlot(r.SN());
    // When the MC reports failure, the caller's array and count are left as they were.
    if (!slot || r.Ret() != 0)
        return 0;
    r.SkipRespHead();
    const uint8_t count = r.U8();
    // An answer too short for its count byte is reported as malformed before any output is
    // touched.
    if (!r.Ok())
        return WAIT_RET_MALFORMED;
    const DetOut *out = OpCtx_Out<DetOut>(slot->ctx);
    if (!out || !out->array || !out->countp)
        return 0;
    const uint32_t itemSize = values ? kValueSize : kCfgSize;
    // If the MC claims 5 threshold records but only 18 bytes follow, 18 / 9 = 2 is stored. The
    // loop below thus never reads a record that did not arrive.
    const uint32_t held = r.Clamp(count, itemSize, 255);
    *out->countp = static_cast<uint8_t>(held);
    // A second limit, for the caller's memory: a room of 0 writes no record but still delivers the
    // count.
    const uint32_t k = std::min<uint32_t>(held, out->room);
    auto *dst = static_cast<uint8_t *>(out->array);
    for (uint32_t i = 0; i < k; ++i, dst += itemSize) {
        // The fields are read one at a time so that the 32-bit ones arrive in host order, then the
        // record is copied whole into the caller's array.
        if (values) {
            ValueRec v;
            v.no = r.U8();
            v.alarm = r.U8();
            v.value = r.I32();
            std::memcpy(dst, &v, sizeof v);
        } else {
            CfgRec c;
            c.no = r.U8();
            c.a = r.I32();
            c.b = r.I32();
            std::memcpy(dst, &c, sizeof c);
        }
    }
    return 0;
}

int CfgReplyHandler(uint8_t link, const uint8_t *msg, uint32_t len) { return DetReply(link, msg, len, false); }
int ValueReplyHandler(uint8_t link, const uint8_t *msg, uint32_t len) { return DetReply(link, msg, len, true); }

// An alarm indication: answered, logged, and an event for a known node.
int DetAlarmInd(uint8_t link, const uint8_t *msg, uint32_t len, bool fan)
{
    MsgReader r(msg, len);
    r.SkipMsgHead();
    const uint8_t node = r.U8();
    // The values are read without testing each one; a short message is noticed by the r.Ok() test
    // further down, before an event is made.
    ValueRec v;
    v.no = r.U8();
    v.alarm = r.U8();
    v.value = r.I32();
    char text[kLogDumpBufMin];
    char piece[128];
    std::snprintf(text, sizeof text, "%s<NodeNo=%d ", "Info", node);
    if (fan)
        std::snprintf(piece, sizeof piece, "%s<FunDetNo=%d UnderSpeedAlarm=%d CurrSpeed=%d>", "FunDet", v.no, v.alarm,
                      v.value);
    else
        std::snprintf(piece, sizeof piece, "%s<TempDetNo=%d OverHeatAlarm=%d CurrTemp=%d>", "TempDet", v.no, v.alarm,
                      v.value);
    OLog_AppendTextN(text, sizeof text, piece);
    OLog_AppendTextN(text, sizeof text, " >");
    // An empty text means accepted. Whatever is put in it makes the reply a rejection, marks the
    // log line as an error and suppresses the event, so a new check only has to fill this buffer.
    char error[64] = "";
    if (node >= kNodes)
        std::snprintf(error, sizeof error, fan ? "ERROR: pFunDetAlarm->ucNodeNo(%d)>%d!" : "ERROR: pTempDetAlarm->ucNodeNo(%d)>%d!",
                      node, kNodes);
    else if (!r.Ok())  // the dispatcher refuses short ones before; this is the reader's own guard
        std::snprintf(error, sizeof error, "ERROR: message len error!");
    const bool refused = error[0] != '\0';
    // The MC gets its reply in both cases, with the type and number of its own message, and before
    // the event is queued.
    WtRespTab().SendGeneralResp(link, refused ? GENERAL_RESP_REJECT : GENERAL_RESP_OK, r.MT(), r.SN());
    OLog_Printf(&g_OamLog, LOG_MOD_MB | LOG_LINK(link) | (refused ? LOG_ERR : 0u),
                fan ? "[Recv] FunDetAlarmInfoInd >>> %s, %s \r\n" : "[Recv] TempDetAlarmInfoInd >>> %s, %s \r\n", text,
                error);
    // Stops here so that an event never carries a node number at or above kNodes or a value from
    // an incomplete message.
    if (refused)
        return 0;
    if (fan)
        OApi_PutFanAlarm(link, node, FUNDET_VALUE{v.no, v.alarm, v.value});
    else
        OApi_PutTempAlarm(link, node, TEMPDET_VALUE{v.no, v.alarm, v.value});
    return 0;
}

int TempAlarmIndHandler(uint8_t link, const uint8_t *msg, uint32_t len) { return DetAlarmInd(link, msg, len, false); }
int FanAlarmIndHandler(uint8_t link, const uint8_t *msg, uint32_t len) { return DetAlarmInd(link, msg, len, true); }

// 14 + 1 bytes: an answer with a count of 0 and no records is long enough to be handled.
constexpr uint16_t kCountedReplyMin = 15;  // response head and count

// The four read answers are listed under the response type made from their request. The two alarms
// are messages the MC starts itself, so they stand under their own type.
constexpr MSG_HANDLER_ENTRY kDetectorRows[] = {
    {MsgRespType(kTempCfgRead.mt), kCountedReplyMin, CfgReplyHandler},
    {MsgRespType(kFanCfgRead.mt), kCountedReplyMin, CfgReplyHandler},
    {MsgRespType(kTempValueRead.mt), kCountedReplyMin, ValueReplyHandler},
    {MsgRespType(kFanValueRead.mt), kCountedReplyMin, ValueReplyHandler},
    {0x1543, kAlarmIndLen, TempAlarmIndHandler},
    {0x1547, kAlarmIndLen, FanAlarmIndHandler},
};

}  // namespace

// A const object at namespace scope is private to its source file in C++; this earlier extern
// declaration is what lets the table be used from elsewhere.
extern const MSG_HANDLER_TABLE g_MbDetectorHandlers;
const MSG_HANDLER_TABLE g_MbDetectorHandlers = {kDetectorRows, std::size(kDetectorRows)};

extern "C" {

// The structures of the caller are taken as CfgRec bytes from here on; the size checks at the top
// guard that equality for both detector kinds.
OAM_EXPORT int OAM_mb_settempalarmcfg(int n, uint8_t arraysize, const TEMPDET_ALARM_CFG *arrayofalarmcfgs)
{
    return SetCfgs("mb_settempalarmcfg", 0x1540, Items::TempCfg, n, arraysize, arrayofalarmcfgs);
}

OAM_EXPORT int OAM_mb_setfunalarmcfg(int n, uint8_t arraysize, const FUNDET_ALARM_CFG *arrayofalarmcfgs)
{
    return SetCfgs("mb_setfunalarmcfg", 0x1544, Items::FanCfg, n, arraysize, arrayofalarmcfgs);
}

// The array needs room for arraysize records, and cfgnump may come back larger than arraysize.
OAM_EXPORT int OAM_mb_gettempalarmcfg(int n, uint8_t arraysize, TEMPDET_ALARM_CFG *arrayofalarmcfgs, uint8_t *cfgnump,
                                      unsigned char logflag)
{
    return ReadCfgs(kTempCfgRead, n, arraysize, arrayofalarmcfgs, cfgnump, logflag);
}

OAM_EXPORT int OAM_mb_getfunalarmcfg(int n, uint8_t arraysize, FUNDET_ALARM_CFG *arrayofalarmcfgs, uint8_t *cfgnump,
                                     unsigned char logflag)
{
    return ReadCfgs(kFanCfgRead, n, arraysize, arrayofalarmcfgs, cfgnump, logflag);
}

OAM_EXPORT int OAM_mb_getcurrtempdetvalue(int n, uint8_t tempdetno, uint8_t arraysize, TEMPDET_VALUE *arrayofvalues,
                                          uint8_t *nump, unsigned char logflag)
{
    return ReadValues(kTempValueRead, n, tempdetno, arraysize, arrayofvalues, nump, logflag);
}

// Differs from the temperature read in its specification alone, which supplies the other message
// type and the slightly different end of the success line.
OAM_EXPORT int OAM_mb_getcurrfundetvalue(int n, uint8_t tempdetno, uint8_t arraysize, FUNDET_VALUE *arrayofvalues,
                                         uint8_t *nump, unsigned char logflag)
{
    return ReadValues(kFanValueRead, n, tempdetno, arraysize, arrayofvalues, nump, logflag);
}

}  // extern "C"

// Optical (SDH fibre) board operations: fibre type and clock, line and
// high-order path configuration, alarms and loop-backs, the low-order paths
// of a fibre, the low-order path mode, the transport configuration, the
// fibre-to-span map and the board's identity; and the handlers of their
// answers.
//
// Requests are built three ways: most through a layout row; the two
// configuration writes in network order by hand (their records are all
// bytes); the rest as records that convert themselves before they go out.
#include "operations/opt.h"

#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"

#include "runtime/layouts.h"

#include <cstring>
#include <iterator>
#include <utility>

namespace {

constexpr int kNodes = OAM_MAX_NODES;
constexpr int kLoPaths = OAM_OPT_LOPATH_NUM;

// Request types; each answer is the type plus 0x8000.
enum : uint16_t {
    kMtSetFiberType = 0x14E1,
    kMtGetFiberType = 0x14E2,
    kMtSetHoConfig = 0x14E3,
    kMtGetHoConfig = 0x14E4,
    kMtSetLoConfig = 0x14E5,
    kMtGetLoConfig = 0x14E6,
    kMtGetHoAlarm = 0x14E7,
    kMtGetLoAlarm = 0x14E8,
    kMtSetHoLoop = 0x14E9,
    kMtGetHoLoop = 0x14EA,
    kMtSetLoLoop = 0x14EB,
    kMtGetLoLoop = 0x14EC,
    kMtActiveLo = 0x14ED,
    kMtDeactiveLo = 0x14EE,
    kMtGetLoActive = 0x14EF,
    kMtGetHoConfigFlag = 0x14F0,
    kMtGetBrdInfo = 0x14F8,
    kMtSetLoMode = 0x14FB,
    kMtGetLoMode = 0x14FC,
    kMtSetTransport = 0x14FD,
    kMtGetTransport = 0x14FE,
    kMtSetMap = 0x14FF,
    // Out of the run of the others; its answer is 0x1530 + 0x8000 = 0x9530, the type of the last
    // row of kRows.
    kMtGetMap = 0x1530,
};

// The value the low-order configuration write and alarm read carry after LoPath.
constexpr uint16_t kLoOne = 1;

#pragma pack(push, 1)
// The request records are packed so that their bytes are the message itself. The head takes 12
// bytes and n one, hence the 13 asserted below; padding after n would move the fields that follow
// it.
struct NodeReq {
    MSG_HEAD h;
    uint8_t n;
};
struct NodeByteReq {  // n and one byte: FiberNo, mode or StreamDir
    MSG_HEAD h;
    uint8_t n;
    uint8_t v;
};
struct NodeTwoReq {  // n and two bytes
    MSG_HEAD h;
    uint8_t n;
    // Position gives the meaning: fibertype then clksrctype for the fibre type, loopbacktype then
    // FiberNo for the high-order loop-back.
    uint8_t v[2];
};
// LoPath sits at the odd offset 13, right behind n, and FiberNo comes last. One shape serves the
// low-order configuration, loop-back and active-flag reads and both activation calls, which differ
// in MT alone.
struct LoReq {
    MSG_HEAD h;
    uint8_t n;
    uint16_t LoPath;
    uint8_t FiberNo;
};
struct LoAlarmReq {
    MSG_HEAD h;
    uint8_t n;
    uint16_t LoPath;
    // Takes the two bytes between LoPath and FiberNo; without it FiberNo would land at the wrong
    // offset.
    uint16_t one;
    uint8_t FiberNo;
};
struct LoLoopReq {
    MSG_HEAD h;
    uint8_t n;
    uint16_t LoPath;
    uint8_t loopbacktype;
    uint8_t FiberNo;
};
// The 159 bytes asserted below are 12 of head, one of n, 145 of cfg and one of FiberNo, so a
// change in the size of OPT_HO_CONFIG stops the build.
struct SetHoConfigReq {
    MSG_HEAD h;
    uint8_t n;
    OPT_HO_CONFIG cfg;
    uint8_t FiberNo;
};
struct SetLoConfigReq {
    MSG_HEAD h;
    uint8_t n;
    uint16_t LoPath;
    uint16_t one;
    OPT_LO_PATH_CONFIG cfg;
    uint8_t FiberNo;
};
struct TransportReq {
    MSG_HEAD h;
    uint8_t n;
    FIBER_TRANSPORT_CONFIG cfg;
};
struct MapReq {
    MSG_HEAD h;
    uint8_t n;
    FIBER_MAP_CONFIG map;
};
#pragma pack(pop)

// These tie each record sent with a row to that row's size. They compare lengths only, so two
// fields of one width exchanged in a struct would still build.
static_assert(sizeof(NodeReq) == H2N_RowSize("GEN_OPT_CMD") && sizeof(NodeReq) == 13);
static_assert(sizeof(NodeByteReq) == H2N_RowSize("GET_OPT_HIGH_ORDER_CONFIG") && sizeof(NodeByteReq) == 14);
static_assert(sizeof(NodeTwoReq) == H2N_RowSize("SET_OPT_FIBERTYPE") &&
              sizeof(NodeTwoReq) == H2N_RowSize("SET_OPT_LINE_LOOPBACK"));
static_assert(sizeof(LoReq) == H2N_RowSize("GET_OPT_LOW_ORDER_CONFIG"));
static_assert(sizeof(LoAlarmReq) == H2N_RowSize("GET_OPT_SDH_LOW_ORDER_ALARM"));
static_assert(sizeof(LoLoopReq) == H2N_RowSize("SET_OPT_LO_LOOPBACK"));
static_assert(sizeof(SetHoConfigReq) == 159 && sizeof(SetLoConfigReq) == 55);
static_assert(sizeof(TransportReq) == 16 && sizeof(MapReq) == 1166);

// Output blocks, shared by each export and its answer's handler: the first
// pointer takes the answer's record or byte.
using BytesOut = OpOutputs<uint8_t>;
using FiberTypeOut = OpOutputs<uint8_t, uint8_t>;

// Seeing a record as bytes lets OnBytes serve several record types with a plain memcpy into the
// caller's memory. The record's type is lost here, so N in the answer's row of kRows must be the
// size of the very type the export passes.
template <class Rec>
BytesOut Out(Rec *p)
{
    return BytesOut(reinterpret_cast<uint8_t *>(p));
}

// ---- Requests -------------------------------------------------------------------------

// A zeroed request of type mt for node n, in host order.
template <class Req>
Req Request(uint16_t mt, uint8_t n)
{
    // OpInitReq zeroes the record before it sets Len and MT, so a field the caller leaves alone
    // goes out as 0.
    Req req;
    OpInitReq(req, mt);
    req.n = n;
    return req;
}

NodeByteReq NodeByte(uint16_t mt, uint8_t n, uint8_t v)
{
    auto req = Request<NodeByteReq>(mt, n);
    req.v = v;
    return req;
}

NodeTwoReq NodeTwo(uint16_t mt, uint8_t n, uint8_t a, uint8_t b)
{
    auto req = Request<NodeTwoReq>(mt, n);
    req.v[0] = a;
    req.v[1] = b;
    return req;
}

// FiberNo comes before LoPath in the arguments but after it in the record. Both are integers, so
// the compiler accepts them exchanged. LoPath stays in host order for the row to convert.
LoReq Lo(uint16_t mt, uint8_t n, uint8_t FiberNo, uint16_t LoPath)
{
    auto req = Request<LoReq>(mt, n);
    req.LoPath = LoPath;
    req.FiberNo = FiberNo;
    return req;
}

// The records that convert themselves: the head, and the map when there is one.
void ToWire(MSG_HEAD &h) { h.ConvByteOrder(MSG_HOST_TO_NET); }
void ToWire(MapReq &req)
{
    ToWire(req.h);
    // The head conversion leaves the body alone, so the map needs its own step. OnFiberMap makes
    // the same call for the way back.
    OptFiberMapConv(req.map);
}
template <class Req>
void ToWire(Req &req)
{
    // Enough for NodeReq, NodeByteReq and TransportReq, whose bodies are sent as they stand; a
    // record with 16-bit fields and a null row needs an overload of its own, as MapReq has.
    ToWire(req.h);
}

bool LoPathOk(uint8_t n, uint16_t LoPath) { return n < kNodes && LoPath < kLoPaths; }

// The link test, then a request answered by the MC's result alone. A null
// row sends a self-converting record after converting it.
template <class Req>
int Write(OpCall &c, const char *row, Req &req)
{
    // The test comes first: on a lost link linkOk has set the last error and written the line, and
    // nothing is converted or sent.
    if (!c.linkOk())
        return -1;
    // Converting once, just before the exchange, is what a null row relies on: exchange then reads
    // MT from the head as network order. A second conversion would turn the head back to host
    // order.
    if (!row)
        ToWire(req);
    return OpSimpleSet(c, row, req);
}

// The link test, then a read whose handler writes through out.
template <class Req, class Block, class OkLine>
int Read(OpCall &c, const char *row, Req &req, Block &out, OkLine &&ok)
{
    if (!c.linkOk())
        return -1;
    if (!row)
        ToWire(req);
    // The answer's handler writes through out while this call waits, so out has to live until the
    // exchange returns.
    return OpSimpleGet(c, row, req, out, std::forward<OkLine>(ok));
}

// A read whose "Ok." line shows a record's text, built only when the line is wanted.
template <class Rec, class Line>
int TextOk(OpCall &c, const Rec &rec, int (*print)(TextBuf &, const Rec &, const char *), const char *label,
           Line &&line)
{
    // A muted call returns the same 0 that c.ok would, without filling a text of some 8000
    // characters.
    if (!c.wanted())
        return 0;
    TextBuf t;
    print(t, rec, label);
    // The text lives in this frame, so line has to use it before it returns.
    return line(t.c_str());
}

// ---- Shared workers -------------------------------------------------------------------

// activelowpath and deactivelowpath differ in name, type and one blank of the refusal.
int LowPathActivation(const char *name, uint16_t mt, const char *refusal, uint8_t n, uint8_t FiberNo,
                      uint16_t LoPath)
{
    OpCall c(kOpOpt, name);
    c.params("n=%d, LoPath=%d \r\n", n, LoPath);
    // refusal is a format string with two %d, filled with the node limit first and the path limit
    // second.
    if (!LoPathOk(n, LoPath))
        return c.invalid(refusal, kNodes, kLoPaths);
    LoReq req = Lo(mt, n, FiberNo, LoPath);
    // The row of the configuration read fits because the fields are the same; the message type
    // comes from the head of req, set by mt, not from the row.
    return Write(c, H2N_ROW("GET_OPT_LOW_ORDER_CONFIG"), req);
}

// ---- Answers --------------------------------------------------------------------------

// Answers succeed only with the MC's success and a body read whole.
template <class Block, class Copy>
int OnAnswer(uint8_t link, const uint8_t *msg, uint32_t len, Copy &&copy)
{
    // The empty braces take the default OpAnswerRules: copy runs only when the MC reports 0, and a
    // short body gives WAIT_RET_MALFORMED.
    return OpOnAnswer<Block>(link, msg, len, {}, std::forward<Copy>(copy));
}

// N bytes after Skip unread ones, carried unchanged into the first output.
template <uint32_t Skip, uint32_t N>
int OnBytes(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<BytesOut>(link, msg, len, [](MsgReader &r, BytesOut &o) {
        // Going through v means a short body leaves the caller's output as it was. With a null
        // output the body is still read, so its length is judged the same either way.
        uint8_t v[N];
        if (r.Skip(Skip) && r.Bytes(v, N) && o.get<0>())
            std::memcpy(o.get<0>(), v, N);
    });
}

int OnFiberType(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<FiberTypeOut>(link, msg, len, [](MsgReader &r, FiberTypeOut &o) {
        const uint8_t fibertype = r.U8();
        const uint8_t clksrctype = r.U8();
        // Both bytes are read before either is written, so an answer of one byte changes neither
        // output and ends as malformed.
        if (!r.Ok())
            return;
        if (o.get<0>())
            *o.get<0>() = fibertype;
        if (o.get<1>())
            *o.get<1>() = clksrctype;
    });
}

// The caller never sees an ItemNum above the map's room.
int OnFiberMap(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<BytesOut>(link, msg, len, [](MsgReader &r, BytesOut &o) {
        FIBER_MAP_CONFIG map;
        // Read and converted in a local copy, so the caller's record receives the map in one
        // memcpy, in host order, or stays untouched when the body is short.
        if (!r.Bytes(&map, sizeof map) || !o.get<0>())
            return;
        OptFiberMapConv(map);
        std::memcpy(o.get<0>(), &map, sizeof map);
    });
}

// Two bytes more than the 12-byte head of a request; the body begins here, where SkipRespHead
// leaves the reader.
constexpr uint16_t kRespHead = 14;

template <uint32_t Skip, uint32_t N>
constexpr MSG_HANDLER_ENTRY BytesRow(uint16_t mt)
{
    // The length of a row is the head, the skipped and the copied bytes: for 0x94E6 that is 14 + 3
    // + 37 = 54. Taking it from the same Skip and N as the handler keeps the two in step.
    return {mt, static_cast<uint16_t>(kRespHead + Skip + N), &OnBytes<Skip, N>};
}

// One row per answer that carries data; a write's answer has only a result and no row here. The
// skip follows the answer's layout, not the request's: 3 covers as many bytes as n and LoPath, 5
// as many as n, LoPath and one, yet 0x94EF has its byte right behind the head although its request
// names a path.
constexpr MSG_HANDLER_ENTRY kRows[] = {
    {0x94E2, static_cast<uint16_t>(H2N_RowSize("GET_OPT_FIBERTYPE_RESP")), &OnFiberType},
    BytesRow<0, sizeof(OPT_HO_CONFIG)>(0x94E4),
    BytesRow<3, sizeof(OPT_LO_PATH_CONFIG)>(0x94E6),
    BytesRow<0, sizeof(OPT_HO_ALARM)>(0x94E7),
    BytesRow<5, sizeof(OPT_LO_PATH_ALARM)>(0x94E8),
    BytesRow<0, 1>(0x94EA),
    BytesRow<3, 1>(0x94EC),
    BytesRow<0, 1>(0x94EF),
    BytesRow<0, 1>(0x94F0),
    BytesRow<0, sizeof(FIBER_BRD_INFO)>(0x94F8),
    BytesRow<0, 1>(0x94FC),
    BytesRow<0, sizeof(FIBER_TRANSPORT_CONFIG)>(0x94FE),
    {0x9530, static_cast<uint16_t>(kRespHead + sizeof(FIBER_MAP_CONFIG)), &OnFiberMap},
};
static_assert(H2N_RowSize("GET_OPT_FIBERTYPE_RESP") == kRespHead + 2);
// The one-byte rows are built from Skip and N, so these checks tie them to the layouts: the
// low-order loop-back answer is 14 + 3 + 1 = 18, which is kRespHead + 4.
static_assert(H2N_RowSize("GET_OPT_LINE_LOOPBACK_RESP") == kRespHead + 1 &&
              H2N_RowSize("GET_OPT_LO_LOOPBACK_RESP") == kRespHead + 4 &&
              H2N_RowSize("GET_OPT_ACTIVE_FLAG_RESP") == kRespHead + 1 &&
              H2N_RowSize("GET_OPT_HO_CONFIG_FLAG_RESP") == kRespHead + 1);

}  // namespace

const MSG_HANDLER_TABLE g_OptHandlers = {kRows, std::size(kRows)};

// ---- Exports ------------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_opt_setfibertype(unsigned char n, uint8_t fibertype, uint8_t clksrctype)
{
    // The frame object is built before the checks: it clears the last error, so a refusal below
    // leaves its own code and no older one.
    OpCall c(kOpOpt, "opt_setfibertype");
    c.params("n=%d, fibertype=%d, clksrctype=%d \r\n", n, fibertype, clksrctype);
    // Clock source 3 (the second fibre) is valid although the line names 0..2.
    if (n >= kNodes || fibertype > 1 || clksrctype > 3)
        return c.invalid("nodeno >= %d || fibertype !=(0 / 1) || clksrctype!=(0/1/2) \r\n", kNodes);
    NodeTwoReq req = NodeTwo(kMtSetFiberType, n, fibertype, clksrctype);
    return Write(c, H2N_ROW("SET_OPT_FIBERTYPE"), req);
}

OAM_EXPORT int OAM_opt_getfibertype(unsigned char n, uint8_t *fibertypep, uint8_t *clksrctypep,
                                    unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_getfibertype", OpLogFlag(logflag));
    c.params("n=%d, fibertypep=0x%x, clksrctypep=0x%x \r\n", n, P32(fibertypep), P32(clksrctypep));
    if (n >= kNodes || !fibertypep || !clksrctypep)
        return c.invalid("nodeno >= %d || fibertypep == NULL || clksrctypep == NULL \r\n", kNodes);
    auto req = Request<NodeReq>(kMtGetFiberType, n);
    // The order has to match OnFiberType, which writes fibertype through the first pointer and
    // clksrctype through the second; both are uint8_t, so a swap would compile.
    FiberTypeOut out(fibertypep, clksrctypep);
    return Read(c, H2N_ROW("GEN_OPT_CMD"), req, out, [&] {
        return c.ok("n=%d, Ret[fibertypep=%d, clksrctypep=%d] \r\n", n, *fibertypep, *clksrctypep);
    });
}

OAM_EXPORT int OAM_opt_sethighorderconfig(unsigned char n, uint8_t FiberNo, OPT_HO_CONFIG highorderconfig)
{
    OpCall c(kOpOpt, "opt_sethighorderconfig");
    // The record is passed by value, so it can be printed before any check; building the text is
    // skipped when the line would be muted.
    if (c.wanted()) {
        TextBuf t;
        OptPrintHoConfig(t, highorderconfig, "highorderconfig");
        c.params("n=%d, %s \r\n", n, t.c_str());
    }
    if (n >= kNodes)
        return c.invalid("nodeno >= %d \r\n", kNodes);
    // All bytes but the head: built in network order and sent as it is.
    auto req = Request<SetHoConfigReq>(kMtSetHoConfig, n);
    ToWire(req.h);
    req.cfg = highorderconfig;
    req.FiberNo = FiberNo;
    if (!c.linkOk())
        return -1;
    // Write would convert the head a second time for a null row, so the link test and the send
    // stand here instead.
    return OpSimpleSet(c, nullptr, req);
}

OAM_EXPORT int OAM_opt_gethighorderconfig(unsigned char n, uint8_t FiberNo, OPT_HO_CONFIG *highorderconfigp,
                                          unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_gethighorderconfig", OpLogFlag(logflag));
    c.params("n=%d, highorderconfigp=0x%x \r\n", n, P32(highorderconfigp));
    if (n >= kNodes || !highorderconfigp)
        return c.invalid("nodeno >= %d || highorderconfigp == NULL \r\n", kNodes);
    // The row used below also serves the high-order alarm, loop-back and configuration-flag reads:
    // n and FiberNo are the whole body, and MT tells them apart.
    NodeByteReq req = NodeByte(kMtGetHoConfig, n, FiberNo);
    BytesOut out = Out(highorderconfigp);
    return Read(c, H2N_ROW("GET_OPT_HIGH_ORDER_CONFIG"), req, out, [&] {
        return TextOk(c, *highorderconfigp, &OptPrintHoConfig, "highorderconfig",
                      [&](const char *text) { return c.ok("n=%d, Ret[%s] \r\n", n, text); });
    });
}

OAM_EXPORT int OAM_opt_setlowpathconfig(unsigned char n, uint8_t FiberNo, uint16_t LoPath,
                                        OPT_LO_PATH_CONFIG lopathconfig)
{
    OpCall c(kOpOpt, "opt_setlowpathconfig");
    if (c.wanted()) {
        TextBuf t;
        OptPrintLoPathConfig(t, lopathconfig, "lopathconfig");
        c.params("n=%d, LoPath=%d, %s \r\n", n, LoPath, t.c_str());
    }
    if (!LoPathOk(n, LoPath))
        return c.invalid("nodeno >= %d || LoPath >= %d \r\n", kNodes, kLoPaths);
    // The 16-bit fields by hand, the record as it is.
    auto req = Request<SetLoConfigReq>(kMtSetLoConfig, n);
    ToWire(req.h);
    // No row converts this record, so the 16-bit fields are swapped here: path 5 leaves as 00 05.
    // cfg is copied unchanged, which matches how the read hands it back.
    req.LoPath = NetSwap16(LoPath);
    req.one = NetSwap16(kLoOne);
    req.cfg = lopathconfig;
    req.FiberNo = FiberNo;
    if (!c.linkOk())
        return -1;
    return OpSimpleSet(c, nullptr, req);
}

OAM_EXPORT int OAM_opt_getlowpathconfig(unsigned char n, uint8_t FiberNo, uint16_t LoPath,
                                        OPT_LO_PATH_CONFIG *lopathconfigp, unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_getlowpathconfig", OpLogFlag(logflag));
    c.params("n=%d, LoPath=%d, lopathconfigp=0x%x \r\n", n, LoPath, P32(lopathconfigp));
    if (!LoPathOk(n, LoPath) || !lopathconfigp)
        return c.invalid("nodeno >= %d || LoPath >= %d || lopathconfigp == NULL \r\n", kNodes, kLoPaths);
    LoReq req = Lo(kMtGetLoConfig, n, FiberNo, LoPath);
    BytesOut out = Out(lopathconfigp);
    return Read(c, H2N_ROW("GET_OPT_LOW_ORDER_CONFIG"), req, out, [&] {
        return TextOk(c, *lopathconfigp, &OptPrintLoPathConfig, "lopathconfig", [&](const char *text) {
            return c.ok("n=%d, LoPath=%d, Ret[%s] \r\n", n, LoPath, text);
        });
    });
}

OAM_EXPORT int OAM_opt_gethighorderalarm(unsigned char n, uint8_t FiberNo, OPT_HO_ALARM *highorderalarmp,
                                         unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_gethighorderalarm", OpLogFlag(logflag));
    c.params("n=%d, highorderalarmp=0x%x \r\n", n, P32(highorderalarmp));
    if (n >= kNodes || !highorderalarmp)
        return c.invalid("nodeno >= %d || highorderalarmp == NULL \r\n", kNodes);
    NodeByteReq req = NodeByte(kMtGetHoAlarm, n, FiberNo);
    BytesOut out = Out(highorderalarmp);
    return Read(c, H2N_ROW("GET_OPT_HIGH_ORDER_CONFIG"), req, out, [&] {
        return TextOk(c, *highorderalarmp, &OptPrintHoAlarm, "highorderalarm",
                      [&](const char *text) { return c.ok("n=%d, Ret[%s] \r\n", n, text); });
    });
}

OAM_EXPORT int OAM_opt_getlowpathalarm(unsigned char n, uint8_t FiberNo, uint16_t LoPath,
                                       OPT_LO_PATH_ALARM *lowpathalarmp, unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_getlowpathalarm", OpLogFlag(logflag));
    c.params("n=%d, LoPath=%d, lowpathalarmp=0x%x \r\n", n, LoPath, P32(lowpathalarmp));
    if (!LoPathOk(n, LoPath) || !lowpathalarmp)
        return c.invalid("nodeno >= %d || LoPath >= %d || lowpathalarmp == NULL \r\n", kNodes, kLoPaths);
    auto req = Request<LoAlarmReq>(kMtGetLoAlarm, n);
    req.LoPath = LoPath;
    // Both 16-bit fields are set in host order here, since this request has a row; swapping them
    // by hand as the configuration write does would send them reversed.
    req.one = kLoOne;
    req.FiberNo = FiberNo;
    BytesOut out = Out(lowpathalarmp);
    return Read(c, H2N_ROW("GET_OPT_SDH_LOW_ORDER_ALARM"), req, out, [&] {
        return TextOk(c, *lowpathalarmp, &OptPrintLoPathAlarm, "lowpathalarm", [&](const char *text) {
            return c.ok("n=%d, LoPath=%d, Ret[%s] \r\n", n, LoPath, text);
        });
    });
}

OAM_EXPORT int OAM_opt_sethighorderloopback(unsigned char n, uint8_t FiberNo, uint8_t loopbacktype)
{
    OpCall c(kOpOpt, "opt_sethighorderloopback");
    c.params("n=%d, loopbacktype=%d \r\n", n, loopbacktype);
    if (n >= kNodes)
        return c.invalid("nodeno >= %d \r\n", kNodes);
    // loopbacktype goes first and FiberNo second. Both are single bytes, so no size check would
    // notice the two exchanged.
    NodeTwoReq req = NodeTwo(kMtSetHoLoop, n, loopbacktype, FiberNo);
    return Write(c, H2N_ROW("SET_OPT_LINE_LOOPBACK"), req);
}

OAM_EXPORT int OAM_opt_gethighorderloopback(unsigned char n, uint8_t FiberNo, uint8_t *loopbacktypep,
                                            unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_gethighorderloopback", OpLogFlag(logflag));
    c.params("n=%d, loopbacktypep=0x%x \r\n", n, P32(loopbacktypep));
    if (n >= kNodes || !loopbacktypep)
        return c.invalid("nodeno >= %d || loopbacktypep == NULL \r\n", kNodes);
    NodeByteReq req = NodeByte(kMtGetHoLoop, n, FiberNo);
    BytesOut out(loopbacktypep);
    return Read(c, H2N_ROW("GET_OPT_HIGH_ORDER_CONFIG"), req, out,
                [&] { return c.ok("n=%d, Ret[loopbacktype=%d] \r\n", n, *loopbacktypep); });
}

OAM_EXPORT int OAM_opt_setlowpathloopback(unsigned char n, uint8_t FiberNo, uint16_t LoPath, uint8_t loopbacktype)
{
    OpCall c(kOpOpt, "opt_setlowpathloopback");
    c.params("n=%d, LoPath=%d, loopbacktype=%d \r\n", n, LoPath, loopbacktype);
    if (!LoPathOk(n, LoPath))
        return c.invalid("nodeno >= %d  || LoPath >= %d \r\n", kNodes, kLoPaths);
    // loopbacktype lies between LoPath and FiberNo, so the LoReq shape does not fit and the record
    // has its own row.
    auto req = Request<LoLoopReq>(kMtSetLoLoop, n);
    req.LoPath = LoPath;
    req.loopbacktype = loopbacktype;
    req.FiberNo = FiberNo;
    return Write(c, H2N_ROW("SET_OPT_LO_LOOPBACK"), req);
}

OAM_EXPORT int OAM_opt_getlowpathloopback(unsigned char n, uint8_t FiberNo, uint16_t LoPath, uint8_t *loopbacktypep,
                                          unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_getlowpathloopback", OpLogFlag(logflag));
    c.params("n=%d, LoPath=%d, loopbacktypep=0x%x \r\n", n, LoPath, P32(loopbacktypep));
    if (!LoPathOk(n, LoPath) || !loopbacktypep)
        return c.invalid("nodeno >= %d  || LoPath >= %d || loopbacktypep == NULL \r\n", kNodes, kLoPaths);
    LoReq req = Lo(kMtGetLoLoop, n, FiberNo, LoPath);
    BytesOut out(loopbacktypep);
    return Read(c, H2N_ROW("GET_OPT_LOW_ORDER_CONFIG"), req, out,
                [&] { return c.ok("n=%d, LoPath=%d, Ret[loopbacktype=%d] \r\n", n, LoPath, *loopbacktypep); });
}

OAM_EXPORT int OAM_opt_activelowpath(unsigned char n, uint8_t FiberNo, uint16_t LoPath)
{
    // The worker builds the frame under the name given here; the message type and the refusal text
    // must belong to the same call.
    return LowPathActivation("opt_activelowpath", kMtActiveLo, "nodeno >= %d  || LoPath >= %d \r\n", n, FiberNo,
                             LoPath);
}

OAM_EXPORT int OAM_opt_deactivelowpath(unsigned char n, uint8_t FiberNo, uint16_t LoPath)
{
    return LowPathActivation("opt_deactivelowpath", kMtDeactiveLo, "nodeno >= %d || LoPath >= %d \r\n", n, FiberNo,
                             LoPath);
}

OAM_EXPORT int OAM_opt_getlowpathactiveflag(unsigned char n, uint8_t FiberNo, uint16_t LoPath, uint8_t *activeflagp,
                                            unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_getlowpathactiveflag", OpLogFlag(logflag));
    c.params("n=%d, LoPath=%d, activeflagp=0x%x \r\n", n, LoPath, P32(activeflagp));
    if (!LoPathOk(n, LoPath) || !activeflagp)
        return c.invalid("nodeno >= %d || LoPath >= %d || activeflagp == NULL \r\n", kNodes, kLoPaths);
    LoReq req = Lo(kMtGetLoActive, n, FiberNo, LoPath);
    BytesOut out(activeflagp);
    return Read(c, H2N_ROW("GET_OPT_LOW_ORDER_CONFIG"), req, out,
                [&] { return c.ok("n=%d, LoPath=%d, Ret[activeflag=%d] \r\n", n, LoPath, *activeflagp); });
}

OAM_EXPORT int OAM_opt_gethighorderconfigflag(unsigned char n, uint8_t FiberNo, uint8_t *configflagp,
                                              unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_gethighorderconfigflag", OpLogFlag(logflag));
    c.params("n=%d, configflagp=0x%x \r\n", n, P32(configflagp));
    if (n >= kNodes || !configflagp)
        return c.invalid("nodeno >= %d || configflagp == NULL \r\n", kNodes);
    NodeByteReq req = NodeByte(kMtGetHoConfigFlag, n, FiberNo);
    BytesOut out(configflagp);
    return Read(c, H2N_ROW("GET_OPT_HIGH_ORDER_CONFIG"), req, out,
                [&] { return c.ok("n=%d, Ret[configflag=%d] \r\n", n, *configflagp); });
}

OAM_EXPORT int OAM_opt_getfiberbrdinfo(unsigned char n, FIBER_BRD_INFO *brdinfop, unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_getfiberbrdinfo", OpLogFlag(logflag));
    c.params("n=%d, brdinfop=0x%x \r\n", n, P32(brdinfop));
    if (n >= kNodes || !brdinfop)
        return c.invalid("nodeno >= %d || brdinfop == NULL\r\n", kNodes);
    // With the null row below, Read converts this request's head itself; n is one byte and needs
    // nothing.
    auto req = Request<NodeReq>(kMtGetBrdInfo, n);
    BytesOut out = Out(brdinfop);
    return Read(c, nullptr, req, out, [&] {
        // The MC's text is shown no further than its field, terminated or not.
        return c.ok("n=%d, Ret[BrdType=%d, FiberNum=%d, FPGA_Ver=%.*s] \r\n", n, brdinfop->BrdType,
                    brdinfop->FiberNum, static_cast<int>(strnlen(brdinfop->FPGA_Ver, sizeof brdinfop->FPGA_Ver)),
                    brdinfop->FPGA_Ver);
    });
}

OAM_EXPORT int OAM_opt_setlowpathmode(unsigned char n, uint8_t mode)
{
    OpCall c(kOpOpt, "opt_setlowpathmode");
    c.params("n=%d, mode=%d \r\n", n, mode);
    if (n >= kNodes)
        return c.invalid("nodeno >= %d \r\n", kNodes);
    auto req = Request<NodeByteReq>(kMtSetLoMode, n);
    req.v = mode;
    return Write(c, nullptr, req);
}

OAM_EXPORT int OAM_opt_getlowpathmode(unsigned char n, uint8_t *modep, unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_getlowpathmode", OpLogFlag(logflag));
    c.params("n=%d, modep=0x%x \r\n", n, P32(modep));
    if (n >= kNodes || !modep)
        return c.invalid("nodeno >= %d || modep == NULL \r\n", kNodes);
    auto req = Request<NodeReq>(kMtGetLoMode, n);
    BytesOut out(modep);
    return Read(c, nullptr, req, out, [&] { return c.ok("n=%d, Ret[mode=%d] \r\n", n, *modep); });
}

OAM_EXPORT int OAM_opt_setfibertransportconfig(unsigned char n, const FIBER_TRANSPORT_CONFIG *pConfig)
{
    OpCall c(kOpOpt, "opt_setfibertransportconfig");
    // The parameter line shows the record: the checks come first.
    if (n >= kNodes || !pConfig)
        return c.invalid("nodeno >= %d || pConfig=NULL\r\n", kNodes);
    c.params("n=%d, pConfig<in=%d,out=%d,loop=%d> \r\n", n, pConfig->in, pConfig->out, pConfig->loop);
    auto req = Request<TransportReq>(kMtSetTransport, n);
    // The copy in req is what goes out; the three bytes of the record need no swap, and the
    // caller's record is only read.
    req.cfg = *pConfig;
    return Write(c, nullptr, req);
}

OAM_EXPORT int OAM_opt_getfibertransportconfig(unsigned char n, FIBER_TRANSPORT_CONFIG *pConfig,
                                               unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_getfibertransportconfig", OpLogFlag(logflag));
    c.params("n=%d, pConfig=0x%x \r\n", n, P32(pConfig));
    if (n >= kNodes || !pConfig)
        return c.invalid("nodeno >= %d || pConfig == NULL \r\n", kNodes);
    auto req = Request<NodeReq>(kMtGetTransport, n);
    BytesOut out = Out(pConfig);
    return Read(c, nullptr, req, out, [&] {
        return c.ok("n=%d, Ret[pConfig<in=%d,out=%d,loop=%d>] \r\n", n, pConfig->in, pConfig->out, pConfig->loop);
    });
}

OAM_EXPORT int OAM_opt_setfibermapconfig(unsigned char n, FIBER_MAP_CONFIG *pConfig)
{
    OpCall c(kOpOpt, "opt_setfibermapconfig");
    // The parameter line shows the record: the checks come first.
    if (n >= kNodes || !pConfig)
        return c.invalid("nodeno >= %d || pConfig=NULL\r\n", kNodes);
    // The caller's record is input only: the cap goes into the copy sent.
    auto req = Request<MapReq>(kMtSetMap, n);
    // The whole map is copied, and the message has its full 1166 bytes whatever ItemNum says.
    req.map = *pConfig;
    // Has to be done before Write, which converts the map; the comparison is good for host order
    // only. A count at the limit passes unchanged.
    if (req.map.ItemNum > OAM_OPT_MAP_ITEMS)
        req.map.ItemNum = OAM_OPT_MAP_ITEMS;
    // Printed from the copy, so the line shows the capped count, and before Write turns req to
    // network order in place.
    if (c.wanted()) {
        TextBuf t;
        OptPrintFiberMap(t, req.map, "pConfig");
        c.params("n=%d, %s \r\n", n, t.c_str());
    }
    return Write(c, nullptr, req);
}

OAM_EXPORT int OAM_opt_getfibermapconfig(unsigned char n, uint8_t StreamDir, FIBER_MAP_CONFIG *pConfig,
                                         unsigned char logflag)
{
    OpCall c(kOpOpt, "opt_getfibermapconfig", OpLogFlag(logflag));
    c.params("n=%d, StreamDir=%d, pConfig=0x%x \r\n", n, StreamDir, P32(pConfig));
    if (n >= kNodes || !pConfig)
        return c.invalid("nodeno >= %d || pConfig == NULL \r\n", kNodes);
    auto req = Request<NodeByteReq>(kMtGetMap, n);
    // The one-byte shape carries the direction where other calls put FiberNo.
    req.v = StreamDir;
    BytesOut out = Out(pConfig);
    return Read(c, nullptr, req, out, [&] {
        return TextOk(c, *pConfig, &OptPrintFiberMap, "pConfig",
                      [&](const char *text) { return c.ok("n=%d, Ret[%s] \r\n", n, text); });
    });
}

}  // extern "C"

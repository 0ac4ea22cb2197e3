// Mother-board operations: fan state, reference clock source and its
// priority table, span configuration, loopbacks, alias, status and
// activation, component reset; and the handlers of their answers.
#include "operations/mb.h"

#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"
#include "operations/op_print.h"

#include "runtime/layouts.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <utility>

namespace {

// An export here opens an OpCall, notes its parameters, checks its arguments and packs a
// byte-exact request for the MC. Setting calls go through Write and end with the MC's result
// alone, except the alias, which is sent at its own length. Reading calls go through Read with an
// output block that holds the caller's pointers; the handler listed in g_MbHandlers for the
// answer's type copies the body through that block, and the success line is then built from the
// caller's own memory. The block type an export fills must therefore be the one its handler names.
constexpr int kNodes = OAM_MAX_NODES;
constexpr int kBrds = OAM_MB_BRD_NUM;
constexpr int kSpans = OAM_MB_SPAN_NUM;
// Comes to 67 bytes: the 80-byte set request less its 12-byte head and the node byte. Callers of
// the table exports must provide that much memory, as no length is passed.
constexpr uint32_t kRcsptSize = OAM_MB_RCSPT_SIZE;
constexpr uint32_t kChlbSize = OAM_MB_CHLB_SIZE;
constexpr uint32_t kAliasRoom = OAM_MB_ALIAS_ROOM;

// Request types.
enum : uint16_t {
    kMtGetFanStatus = 0x1430,
    kMtSetRcsp = 0x1431,
    kMtGetRcsp = 0x1432,
    kMtSetRcs = 0x1433,
    kMtGetRcs = 0x1434,
    kMtSetSpanCfg = 0x1435,
    kMtGetSpanCfg = 0x1436,
    kMtSetSpanLoop = 0x1437,
    kMtGetSpanLoop = 0x1438,
    kMtSetChLoop = 0x1439,
    kMtGetChLoop = 0x143A,
    kMtGetSpanStatus = 0x143B,
    kMtResetHd = 0x143C,
    kMtActiveSpan = 0x143D,
    kMtSetSpanAlias = 0x1444,
    kMtGetSpanAlias = 0x1445,
};

#pragma pack(push, 1)
// The span address as it lies in a message. Packing puts it right behind the 12-byte head, at
// offsets 12 to 14, in each request that has no count byte.
struct SpanAt {
    uint8_t node;
    uint8_t brd;
    uint8_t span;
};
struct NodeReq {
    MSG_HEAD h;
    uint8_t node;
};
struct NodeByteReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t value;
};
struct SetRcspReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t table[kRcsptSize];
};
struct SpanReq {
    MSG_HEAD h;
    SpanAt at;
};
// One shape for the three requests that differ only in their tail: 4 loopback bytes, 32 channel
// bytes or 1 enable byte, which gives messages of 19, 47 and 16 bytes.
template <size_t N>
struct SpanBytesReq {
    MSG_HEAD h;
    SpanAt at;
    uint8_t v[N];
};
// Here a count comes before the address, so the span request shapes above do not fit: 12 + 1 + 3 +
// 8 = 24 bytes.
struct SetSpanCfgReq {
    MSG_HEAD h;
    uint8_t count;
    SpanAt at;
    uint8_t cfg[8];
};
// The largest form of the message. What is sent stops at the text's NUL, so its length must never
// be taken from sizeof.
struct SetSpanAliasReq {
    MSG_HEAD h;
    SpanAt at;
    char alias[kAliasRoom];
};
#pragma pack(pop)

// These checks stop the build when a struct and its layout row differ in size. Change a request
// and its row together, or fields would be converted at the wrong offsets.
static_assert(sizeof(NodeReq) == H2N_RowSize("GET_FAN_STATUS") && sizeof(NodeReq) == H2N_RowSize("GET_RCSP"));
static_assert(sizeof(NodeByteReq) == H2N_RowSize("SET_RCS") && sizeof(NodeByteReq) == H2N_RowSize("GET_RCS") &&
              sizeof(NodeByteReq) == H2N_RowSize("RESET_HD"));
static_assert(sizeof(SetRcspReq) == H2N_RowSize("SET_RCSP") && sizeof(SetRcspReq) == 80);
static_assert(sizeof(SpanReq) == H2N_RowSize("GET_SPAN_CFG"));
static_assert(sizeof(SpanBytesReq<4>) == H2N_RowSize("SET_SPAN_LOOP"));
static_assert(sizeof(SpanBytesReq<kChlbSize>) == H2N_RowSize("SET_CH_LOOP") && sizeof(SpanBytesReq<kChlbSize>) == 47);
static_assert(sizeof(SpanBytesReq<1>) == H2N_RowSize("ACTIVE_SPAN") && sizeof(SpanBytesReq<1>) == 16);
static_assert(sizeof(SetSpanCfgReq) == H2N_RowSize("SET_SPAN_CFG") && sizeof(SetSpanCfgReq) == 24);
static_assert(sizeof(SetSpanAliasReq) == H2N_RowSize("SET_SPAN_ALIAS"));

// Output blocks, shared by each export and its answer's handler.
using BytesOut = OpOutputs<uint8_t>;
using SpanCfgOut = OpOutputs<SPAN_CFG>;
using SpanStatusOut = OpOutputs<uint16_t, uint8_t, int32_t, int32_t>;
using AliasOut = OpOutputs<char>;

// ---- Requests ----------------------------------------------------------------------

SpanAt At(int n, int b, int s) { return SpanAt{OpByte(n), OpByte(b), OpByte(s)}; }

// Tests the same OpByte values that At puts in the message, so the address that was checked is the
// address that is sent.
bool SpanInRange(int n, int b, int s) { return OpByte(n) < kNodes && OpByte(b) < kBrds && OpByte(s) < kSpans; }

NodeReq NodeRequest(uint16_t mt, int n)
{
    NodeReq req;
    OpInitReq(req, mt);
    req.node = OpByte(n);
    return req;
}

// The last byte has no fixed meaning: the set call sends the clock source in it, the get call its
// flag and the reset call its index.
NodeByteReq NodeByteRequest(uint16_t mt, int n, uint8_t value)
{
    NodeByteReq req;
    OpInitReq(req, mt);
    req.node = OpByte(n);
    req.value = value;
    return req;
}

// Enough for the reads that name a span and nothing else; configuration, loopback, channel
// loopback, status and alias reads share it and differ by type alone.
SpanReq SpanRequest(uint16_t mt, int n, int b, int s)
{
    SpanReq req;
    OpInitReq(req, mt);
    req.at = At(n, b, s);
    return req;
}

// N comes from the template argument and v is not tested, so the caller must already have refused
// NULL and must own N readable bytes.
template <size_t N>
SpanBytesReq<N> SpanBytesRequest(uint16_t mt, int n, int b, int s, const uint8_t *v)
{
    SpanBytesReq<N> req;
    OpInitReq(req, mt);
    req.at = At(n, b, s);
    std::memcpy(req.v, v, N);
    return req;
}

// The link test, then a read whose handler writes through out.
template <class Req, class Out, class OkLine>
int Read(OpCall &c, const char *row, Req &req, Out &out, OkLine &&ok)
{
    // A link that is not usable ends the call with -1 before anything is sent, leaving the
    // caller's outputs as they were.
    if (!c.linkOk())
        return -1;
    // The block lives on the export's stack and the answer is written through it, so it has to
    // stay in place for the whole exchange. The ok callback may read the caller's memory because
    // it belongs to the success path.
    return OpSimpleGet(c, row, req, out, std::forward<OkLine>(ok));
}

// The link test, then a request answered by the MC's result alone.
template <class Req>
int Write(OpCall &c, const char *row, Req &req)
{
    // Same early -1 as in Read; there is no output block because nothing but success or failure
    // comes back.
    if (!c.linkOk())
        return -1;
    return OpSimpleSet(c, row, req);
}

// ---- Texts -------------------------------------------------------------------------

struct SpanCfgText {
    char s[200];
    explicit SpanCfgText(const SPAN_CFG &cfg)
    {
        // The E1 and T1 views share bytes 4 to 7, so the text is made from raw bytes and shows
        // both whatever the type is. Byte 4 appears as ec and as ft, byte 5 as lt and cn, byte 6
        // as cv and ll; only the view matching spantype means something.
        uint8_t v[8];
        std::memcpy(v, &cfg, sizeof v);
        std::snprintf(s, sizeof s,
                      "spantype=%d, signallingmode=%d, codingmethod=%d, law=%d, e1<lt=%d,ec=%d,cv=%d>, "
                      "t1<ft=%d,ll=%d,cn=%d,cv=%d>",
                      v[0], v[3], v[2], v[1], v[5], v[4], v[6], v[4], v[6], v[5], v[7]);
    }
};

struct LoopbackText {
    char s[64];
    explicit LoopbackText(const SPAN_LOOPBACK &lb)
    {
        std::snprintf(s, sizeof s, "FLB=%d, PLB=%d, RLB=%d, LLB=%d", lb.FLB, lb.PLB, lb.RLB, lb.LLB);
    }
};

// Each byte as "%d,".
struct BytesText {
    TextBuf t;
    BytesText(const uint8_t *v, size_t n) { OpPrintBytes(t, v, n); }
};

// ---- Answers -----------------------------------------------------------------------

// Answers succeed only with the MC's success and a body read whole.
template <class Block, class Copy>
int OnAnswer(uint8_t link, const uint8_t *msg, uint32_t len, Copy &&copy)
{
    // Block must be the exact type that the export handed to Read for this answer, since the
    // handler gets at the caller's pointers through it.
    return OpOnAnswer<Block>(link, msg, len, {}, std::forward<Copy>(copy));
}

// A fixed number of bytes carried unchanged.
template <uint32_t N>
int OnBytes(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<BytesOut>(link, msg, len, [](MsgReader &r, BytesOut &o) {
        // The body is read into a local first, so an answer with fewer than N bytes leaves the
        // caller's buffer untouched. The caller's memory must hold N bytes, which is 1, 4, 32 or
        // 67 depending on the row.
        uint8_t v[N];
        if (r.Bytes(v, N) && o.get<0>())
            std::memcpy(o.get<0>(), v, N);
    });
}

int OnSpanCfg(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<SpanCfgOut>(link, msg, len, [](MsgReader &r, SpanCfgOut &o) {
        // The bytes are reordered here, before they reach the caller, so the export can print and
        // return the record without knowing the wire order.
        uint8_t wire[8];
        if (r.Bytes(wire, sizeof wire) && o.get<0>())
            MbSpanCfgFromWire(wire, *o.get<0>());
    });
}

int OnSpanStatus(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<SpanStatusOut>(link, msg, len, [](MsgReader &r, SpanStatusOut &o) {
        // The alarm word is the low-order byte of its 16-bit field.
        const uint16_t alarm = r.U16() & 0xFF;
        // These reads follow the order of the fields in the message: 2 alarm bytes, 1 active byte,
        // then two 4-byte counters, 11 in all. Reordering them would shift every value after the
        // change.
        const uint8_t active = r.U8();
        const int32_t sslip = r.I32();
        const int32_t rslip = r.I32();
        // One test covers the four reads above. It stands before the first write so that a short
        // body changes none of the outputs.
        if (!r.Ok())
            return;
        if (o.get<0>())
            *o.get<0>() = alarm;
        if (o.get<1>())
            *o.get<1>() = active;
        // The slip counters are optional: the export accepts NULL for either, and the value is
        // then read and dropped.
        if (o.get<2>())
            *o.get<2>() = sslip;
        if (o.get<3>())
            *o.get<3>() = rslip;
    });
}

int OnSpanAlias(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer<AliasOut>(link, msg, len, [](MsgReader &r, AliasOut &o) {
        // Bounded by the caller's room and by the bytes received, NUL or not.
        const uint32_t field = r.Remaining() < kAliasRoom ? r.Remaining() : kAliasRoom;
        // The text is bounded in this local before the caller sees it. Only the characters and one
        // NUL are copied on, so bytes of the caller's buffer beyond the NUL keep their old
        // content.
        char text[kAliasRoom];
        if (r.Text(text, sizeof text, field) && o.get<0>())
            std::memcpy(o.get<0>(), text, std::strlen(text) + 1);
    });
}

// Length of an answer before its body. It is 2 bytes more than the 12-byte head of a request.
constexpr uint16_t kRespHead = 14;

// An answer's type is its request's type with the top bit set, so 0x1430 is answered by 0x9430. A
// new reading call needs a row here, with a handler for the same output block; the setting calls
// have none because they carry nothing back to copy.
constexpr MSG_HANDLER_ENTRY kRows[] = {
    {0x9430, static_cast<uint16_t>(H2N_RowSize("GET_FAN_STATUS_RESP")), &OnBytes<1>},
    {0x9432, static_cast<uint16_t>(H2N_RowSize("GET_RCSP_RESP")), &OnBytes<kRcsptSize>},
    {0x9434, static_cast<uint16_t>(H2N_RowSize("GET_RCS_RESP")), &OnBytes<1>},
    {0x9436, static_cast<uint16_t>(H2N_RowSize("GET_SPAN_CFG_RESP")), &OnSpanCfg},
    {0x9438, static_cast<uint16_t>(H2N_RowSize("GET_SPAN_LOOP_RESP")), &OnBytes<4>},
    {0x943A, static_cast<uint16_t>(H2N_RowSize("GET_CH_LOOP_RESP")), &OnBytes<kChlbSize>},
    {0x943B, static_cast<uint16_t>(H2N_RowSize("GET_SPAN_STATUS_RESP")), &OnSpanStatus},
    // The alias field is as long as the text: its NUL at least.
    {0x9445, kRespHead + 1, &OnSpanAlias},
};
// Checks the body sizes the handlers rely on: 14 + 2 + 1 + 4 + 4 = 25 for the status and 14 + 32 =
// 46 for the channel bytes.
static_assert(H2N_RowSize("GET_SPAN_STATUS_RESP") == 25 && H2N_RowSize("GET_CH_LOOP_RESP") == 46);

// ---- Shared workers ----------------------------------------------------------------

int ActiveSpan(int n, int b, int s, uint8_t enable)
{
    // Activating and deactivating are noted under this one name; bEnable is what tells them apart.
    OpCall c(kOpMb, "mb_activespan");
    c.params("n=%d, b=%d, s=%d, bEnable=%d \r\n", OpByte(n), OpByte(b), OpByte(s), enable);
    if (!SpanInRange(n, b, s))
        return c.invalid("nodeno >= %d || brdno >= %d || spanno >= %d \r\n", kNodes, kBrds, kSpans);
    // The address of the parameter is enough here, because the byte is copied into the request
    // before the call returns.
    auto req = SpanBytesRequest<1>(kMtActiveSpan, n, b, s, &enable);
    return Write(c, H2N_ROW("ACTIVE_SPAN"), req);
}

}  // namespace

// ---- Span configuration byte order ----------------------------------------------------

namespace {
// Wire byte of each caller byte: E1, then T1/J1.
constexpr uint8_t kSpanCfgWire[2][8] = {
    {0, 1, 2, 7, 3, 4, 5, 6},
    {0, 1, 2, 7, 5, 4, 6, 3},
};
}  // namespace

// Any type other than ST_E1 takes the T1/J1 row, and the mask keeps the index within the row.
// Caller byte 4, for example, travels in wire byte 3 for E1 but in wire byte 5 for T1 and J1.
uint8_t MbSpanCfgWireIndex(uint8_t spantype, unsigned callerByte)
{
    return kSpanCfgWire[spantype == ST_E1 ? 0 : 1][callerByte & 7];
}

// Each row of the table names the positions 0 to 7 exactly once, so the loop fills the whole wire
// array and nothing has to be cleared before. An edit to a row must keep that property.
void MbSpanCfgToWire(const SPAN_CFG &cfg, uint8_t (&wire)[8])
{
    uint8_t v[8];
    std::memcpy(v, &cfg, sizeof v);
    for (unsigned i = 0; i < 8; ++i)
        wire[MbSpanCfgWireIndex(v[0], i)] = v[i];
}

void MbSpanCfgFromWire(const uint8_t (&wire)[8], SPAN_CFG &cfg)
{
    uint8_t v[8];
    // Starting from the caller's present record is what preserves byte 7 for E1, where the loop
    // stops at 7 and never assigns it.
    std::memcpy(v, &cfg, sizeof v);
    const unsigned n = wire[0] == ST_E1 ? 7 : 8;  // byte 7 is not an E1 field
    // Walks the same table in the opposite direction: for E1 caller byte 3 is taken from wire byte
    // 7, for T1 caller byte 7 from wire byte 3. The type can be read from wire[0] before any
    // reordering because byte 0 stays in place in both rows.
    for (unsigned i = 0; i < n; ++i)
        v[i] = wire[MbSpanCfgWireIndex(wire[0], i)];
    std::memcpy(&cfg, v, sizeof v);
}

const MSG_HANDLER_TABLE g_MbHandlers = {kRows, std::size(kRows)};

// ---- Exports ------------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_mb_getfanstatus(int n, uint8_t *statusp, unsigned char logflag)
{
    OpCall c(kOpMb, "mb_getfanstatus", OpLogFlag(logflag));
    c.params("n=%d, statusp=0x%x \r\n", OpByte(n), P32(statusp));
    if (OpByte(n) >= kNodes || !statusp)
        return c.invalid("nodeno >= %d || statusp == NULL \r\n", kNodes);
    NodeReq req = NodeRequest(kMtGetFanStatus, n);
    BytesOut out(statusp);
    // The callback reads through statusp, which is sound only because it was checked for NULL
    // above and the handler has filled it by then.
    return Read(c, H2N_ROW("GET_FAN_STATUS"), req, out,
                [&] { return c.ok("n=%d, Ret[status=%d] \r\n", OpByte(n), *statusp); });
}

// Reads 67 bytes from rcsptp. The table's content is not checked here; it goes to the MC as given.
OAM_EXPORT int OAM_mb_setrcspt(int n, const uint8_t *rcsptp)
{
    OpCall c(kOpMb, "mb_setrcspt");
    c.params("n=%d, rcsptp=0x%x \r\n", OpByte(n), P32(rcsptp));
    if (OpByte(n) >= kNodes || !rcsptp)
        return c.invalid("nodeno >= %d || rcsptp == NULL \r\n", kNodes);
    SetRcspReq req;
    OpInitReq(req, kMtSetRcsp);
    req.node = OpByte(n);
    std::memcpy(req.table, rcsptp, kRcsptSize);
    return Write(c, H2N_ROW("SET_RCSP"), req);
}

OAM_EXPORT int OAM_mb_getrcspt(int n, uint8_t *rcsptp, unsigned char logflag)
{
    OpCall c(kOpMb, "mb_getrcspt", OpLogFlag(logflag));
    c.params("n=%d, rcsptp=0x%x \r\n", OpByte(n), P32(rcsptp));
    if (OpByte(n) >= kNodes || !rcsptp)
        return c.invalid("nodeno >= %d || rcsptp == NULL \r\n", kNodes);
    NodeReq req = NodeRequest(kMtGetRcsp, n);
    BytesOut out(rcsptp);
    return Read(c, H2N_ROW("GET_RCSP"), req, out, [&] {
        // Formatting 67 numbers is pointless when no line will be written; the call has succeeded
        // either way, so it returns 0.
        if (!c.wanted())
            return 0;
        const BytesText t(rcsptp, kRcsptSize);
        return c.ok("n=%d, Ret[rcspt<%s>] \r\n", OpByte(n), t.t.c_str());
    });
}

OAM_EXPORT int OAM_mb_setrcs(int n, uint8_t rcs)
{
    OpCall c(kOpMb, "mb_setrcs");
    c.params("n=%d, rcs=%d \r\n", OpByte(n), rcs);
    // Only the node is checked; the value of rcs is left for the MC to judge.
    if (OpByte(n) >= kNodes)
        return c.invalid("nodeno >= %d \r\n", kNodes);
    NodeByteReq req = NodeByteRequest(kMtSetRcs, n, rcs);
    return Write(c, H2N_ROW("SET_RCS"), req);
}

// The flag goes out unchecked in the request's value byte, and the answer is a single byte written
// to rcsp.
OAM_EXPORT int OAM_mb_getrcs(int n, uint8_t flag, uint8_t *rcsp, unsigned char logflag)
{
    OpCall c(kOpMb, "mb_getrcs", OpLogFlag(logflag));
    c.params("n=%d, flag=%d, rcsp=0x%x \r\n", OpByte(n), flag, P32(rcsp));
    if (OpByte(n) >= kNodes || !rcsp)
        return c.invalid("nodeno >= %d || rcsp == NULL \r\n", kNodes);
    NodeByteReq req = NodeByteRequest(kMtGetRcs, n, flag);
    BytesOut out(rcsp);
    return Read(c, H2N_ROW("GET_RCS"), req, out,
                [&] { return c.ok("n=%d, flag=%d, Ret[rcs=%d] \r\n", OpByte(n), flag, *rcsp); });
}

OAM_EXPORT int OAM_mb_setspancfg(int n, int b, int s, SPAN_CFG cfg)
{
    OpCall c(kOpMb, "mb_setspancfg");
    if (c.wanted()) {
        const SpanCfgText t(cfg);
        c.params("n=%d, b=%d, s=%d, cfg<%s> \r\n", OpByte(n), OpByte(b), OpByte(s), t.s);
    }
    // These tests hold for any span type and come first, because the type decides which of the two
    // views below may be examined.
    if (!SpanInRange(n, b, s) || cfg.spantype > ST_J1 || cfg.law > U_LAW || cfg.codingmethod > 1)
        return c.invalid("nodeno >= %d || brdno >= %d || spanno >= %d || cfg.spantype != (ST_E1 / ST_T1 / ST_J1) || "
                         "cfg.law != (A_LAW / U_LAW) || cfg.codingmethod != (0 / 1) \r\n",
                         kNodes, kBrds, kSpans);
    // The limits differ although both views use the same memory: a value of 2 in byte 4 is a valid
    // errchecking for E1 but is refused as a frametype for T1 and J1.
    if (cfg.spantype == ST_E1 && (cfg.e1.errchecking > 3 || cfg.e1.linetype > 1))
        return c.invalid("ST_E1: cfg.e1.errchecking>3 || cfg.e1.linetype != (0 / 1) \r\n");
    if (cfg.spantype != ST_E1 && cfg.t1.frametype > 1)
        return c.invalid("ST_T1: cfg.t1.frametype != (0 / 1) \r\n");
    SetSpanCfgReq req;
    OpInitReq(req, kMtSetSpanCfg);
    // The message has a count field, and this call always sends exactly one span's configuration.
    req.count = 1;
    req.at = At(n, b, s);
    MbSpanCfgToWire(cfg, req.cfg);
    return Write(c, H2N_ROW("SET_SPAN_CFG"), req);
}

// For an E1 span the last byte of the caller's record is not written, so clear the record
// beforehand if all 8 bytes are going to be compared or stored.
OAM_EXPORT int OAM_mb_getspancfg(int n, int b, int s, SPAN_CFG *cfgp, unsigned char logflag)
{
    OpCall c(kOpMb, "mb_getspancfg", OpLogFlag(logflag));
    c.params("n=%d, b=%d, s=%d, cfgp=0x%x \r\n", OpByte(n), OpByte(b), OpByte(s), P32(cfgp));
    // Board and span go to the MC unchecked.
    if (OpByte(n) >= kNodes || !cfgp)
        return c.invalid("nodeno >= %d || cfgp == NULL \r\n", kNodes);
    SpanReq req = SpanRequest(kMtGetSpanCfg, n, b, s);
    SpanCfgOut out(cfgp);
    return Read(c, H2N_ROW("GET_SPAN_CFG"), req, out, [&] {
        const SpanCfgText t(*cfgp);
        return c.ok("n=%d, b=%d, s=%d, Ret[cfg<%s>]\r\n", OpByte(n), OpByte(b), OpByte(s), t.s);
    });
}

OAM_EXPORT int OAM_mb_setspanlb(int n, int b, int s, SPAN_LOOPBACK loopback)
{
    OpCall c(kOpMb, "mb_setspanlb");
    const LoopbackText t(loopback);
    c.params("n=%d, b=%d, s=%d, loopback<%s> \r\n", OpByte(n), OpByte(b), OpByte(s), t.s);
    if (!SpanInRange(n, b, s))
        return c.invalid("nodeno >= %d || brdno >= %d || spanno >= %d \r\n", kNodes, kBrds, kSpans);
    // The structure is sent as its raw bytes, so its size must stay 4 to match the layout row and
    // the 4 bytes read back by the handler.
    auto req = SpanBytesRequest<sizeof loopback>(kMtSetSpanLoop, n, b, s, reinterpret_cast<const uint8_t *>(&loopback));
    return Write(c, H2N_ROW("SET_SPAN_LOOP"), req);
}

OAM_EXPORT int OAM_mb_getspanlb(int n, int b, int s, SPAN_LOOPBACK *loopbackp, unsigned char logflag)
{
    OpCall c(kOpMb, "mb_getspanlb", OpLogFlag(logflag));
    c.params("n=%d, b=%d, s=%d, loopbackp=0x%x \r\n", OpByte(n), OpByte(b), OpByte(s), P32(loopbackp));
    if (!SpanInRange(n, b, s) || !loopbackp)
        return c.invalid("nodeno >= %d || brdno >= %d || spanno >= %d || loopbackp == NULL \r\n", kNodes, kBrds,
                         kSpans);
    SpanReq req = SpanRequest(kMtGetSpanLoop, n, b, s);
    // The handler copies 4 bytes starting at FLB, which relies on the four flags lying next to
    // each other from there on.
    BytesOut out(&loopbackp->FLB);
    return Read(c, H2N_ROW("GET_SPAN_LOOP"), req, out, [&] {
        const LoopbackText t(*loopbackp);
        return c.ok("n=%d, b=%d, s=%d, Ret[loopback<%s>] \r\n", OpByte(n), OpByte(b), OpByte(s), t.s);
    });
}

OAM_EXPORT int OAM_mb_setspanchlb(int n, int b, int s, const uint8_t *enablep)
{
    OpCall c(kOpMb, "mb_setspanchlb");
    // The listing is made before the arguments are checked, so it has to cope with a NULL pointer
    // itself and then shows the word NULL instead of the 32 values.
    if (c.wanted()) {
        TextBuf t;
        if (enablep)
            OpPrintBytes(t, enablep, kChlbSize);
        c.params("n=%d, b=%d, s=%d, enablep<%s> \r\n", OpByte(n), OpByte(b), OpByte(s),
                 enablep ? t.c_str() : "NULL");
    }
    if (!SpanInRange(n, b, s) || !enablep)
        return c.invalid("nodeno >= %d || brdno >= %d || spanno >= %d) || enablep == NULL \r\n", kNodes, kBrds,
                         kSpans);
    auto req = SpanBytesRequest<kChlbSize>(kMtSetChLoop, n, b, s, enablep);
    return Write(c, H2N_ROW("SET_CH_LOOP"), req);
}

// The caller's array must have room for 32 bytes; the handler writes them all or none.
OAM_EXPORT int OAM_mb_getspanchlb(int n, int b, int s, uint8_t *enablep, unsigned char logflag)
{
    OpCall c(kOpMb, "mb_getspanchlb", OpLogFlag(logflag));
    c.params("n=%d, b=%d, s=%d, enablep=0x%x \r\n", OpByte(n), OpByte(b), OpByte(s), P32(enablep));
    if (!SpanInRange(n, b, s) || !enablep)
        return c.invalid("nodeno >= %d || brdno >= %d || spanno >= %d) || enablep == NULL \r\n", kNodes, kBrds,
                         kSpans);
    SpanReq req = SpanRequest(kMtGetChLoop, n, b, s);
    BytesOut out(enablep);
    return Read(c, H2N_ROW("GET_CH_LOOP"), req, out, [&] {
        if (!c.wanted())
            return 0;
        const BytesText t(enablep, kChlbSize);
        return c.ok("n=%d, b=%d, s=%d, Ret[enable<%s>] \r\n", OpByte(n), OpByte(b), OpByte(s), t.t.c_str());
    });
}

OAM_EXPORT int OAM_mb_getspanstatus(int n, int b, int s, uint16_t *alarmp, uint8_t *activep, int32_t *sslipp,
                                    int32_t *rslipp, unsigned char logflag)
{
    OpCall c(kOpMb, "mb_getspanstatus", OpLogFlag(logflag));
    c.params("n=%d, b=%d, s=%d, alarmp=0x%x, activep=0x%x, sslipp=0x%x, rslip=0x%x \r\n", OpByte(n), OpByte(b),
             OpByte(s), P32(alarmp), P32(activep), P32(sslipp), P32(rslipp));
    // Alarm and active state are required, while either slip pointer may be NULL. The same rule is
    // followed by the handler and by the text below.
    if (!SpanInRange(n, b, s) || !alarmp || !activep)
        return c.invalid("nodeno >= %d || brdno >= %d || spanno >= %d || alarmp == NULL || activep == NULL \r\n",
                         kNodes, kBrds, kSpans);
    SpanReq req = SpanRequest(kMtGetSpanStatus, n, b, s);
    SpanStatusOut out(alarmp, activep, sslipp, rslipp);
    return Read(c, H2N_ROW("GET_SPAN_STATUS"), req, out, [&] {
        // With the longest values the four parts take 13, 12, 19 and 18 characters, 62 in all. The
        // running position thus stays inside the buffer; a further field must keep it so, since
        // the remaining size is a subtraction.
        char text[128];
        int at = std::snprintf(text, sizeof text, " alarm=%d ", *alarmp);
        at += std::snprintf(text + at, sizeof text - at, " active=%d ", *activep);
        if (sslipp)
            at += std::snprintf(text + at, sizeof text - at, " sslip=%d ", *sslipp);
        if (rslipp)
            std::snprintf(text + at, sizeof text - at, " rsli=%d ", *rslipp);
        return c.ok("n=%d, b=%d, s=%d, Ret[%s] \r\n", OpByte(n), OpByte(b), OpByte(s), text);
    });
}

OAM_EXPORT int OAM_mb_resetcomponent(int n, int32_t index)
{
    OpCall c(kOpMb, "mb_resetcomponent");
    c.params("n=%d, index=0x%x \r\n", OpByte(n), static_cast<unsigned>(index));
    // Valid are 0 up to OAM_MB_RESET_SPAN_MAX and, apart from that range, the single value
    // OAM_MB_RESET_NODE. The test is made on the full integer because the request has just one
    // byte for it.
    if (OpByte(n) >= kNodes || index < 0 || (index > OAM_MB_RESET_SPAN_MAX && index != OAM_MB_RESET_NODE))
        return c.invalid("nodeno >= %d || index < 0 || index > 0x%x || index != 0x%x \r\n", kNodes,
                         OAM_MB_RESET_SPAN_MAX, OAM_MB_RESET_NODE);
    NodeByteReq req = NodeByteRequest(kMtResetHd, n, static_cast<uint8_t>(index));
    return Write(c, H2N_ROW("RESET_HD"), req);
}

OAM_EXPORT int OAM_mb_activespan(int n, int b, int s) { return ActiveSpan(n, b, s, 1); }

OAM_EXPORT int OAM_mb_deactivespan(int n, int b, int s) { return ActiveSpan(n, b, s, 0); }

OAM_EXPORT int OAM_mb_setspanalias(int n, int b, int s, const char *aliasp)
{
    OpCall c(kOpMb, "mb_setspanalias");
    c.params("nodeno=%d, brdno=%d, spanno=%d, aliasp=%s \r\n", OpByte(n), OpByte(b), OpByte(s), OpStr(aliasp));
    // NULL is given the full room as its length, so it fails the length test too. Counting stops
    // at the room, so an unterminated text is not read beyond it and is refused: the longest
    // accepted alias has kAliasRoom - 1 characters.
    const size_t len = aliasp ? strnlen(aliasp, kAliasRoom) : kAliasRoom;
    if (!SpanInRange(n, b, s) || !aliasp || len + 1 > kAliasRoom)
        return c.invalid("nodeno >= %d || brdno >= %d || spanno >= %d) || aliasp == NULL || strlen overflow \r\n",
                         kNodes, kBrds, kSpans);
    if (!c.linkOk())
        return -1;
    // The message ends with the text's NUL: built in network order and sent as it is.
    SetSpanAliasReq req{};
    // The alias starts at offset 15, after head and address, so "abc" gives 15 + 3 + 1 = 19 bytes.
    // Write is not used because its row describes the full-size struct, not this shorter message.
    const uint32_t total = static_cast<uint32_t>(offsetof(SetSpanAliasReq, alias) + len + 1);
    req.h.Init(kMtSetSpanAlias, total);
    req.h.ConvByteOrder(0);
    req.at = At(n, b, s);
    // Only the characters are copied; the closing NUL is already there because req was
    // zero-initialised.
    std::memcpy(req.alias, aliasp, len);
    if (c.exchange(kMtSetSpanAlias, nullptr, &req, total) != 0)
        return -1;
    return c.ok();
}

// No buffer size is passed, so aliasp must have room for kAliasRoom bytes, NUL included.
OAM_EXPORT int OAM_mb_getspanalias(int n, int b, int s, char *aliasp, unsigned char logflag)
{
    OpCall c(kOpMb, "mb_getspanalias", OpLogFlag(logflag));
    c.params("n=%d, b=%d, s=%d, aliasp=0x%x \r\n", OpByte(n), OpByte(b), OpByte(s), P32(aliasp));
    if (!SpanInRange(n, b, s) || !aliasp)
        return c.invalid("nodeno >= %d || brdno >= %d || spanno >= %d) || aliasp == NULL \r\n", kNodes, kBrds,
                         kSpans);
    SpanReq req = SpanRequest(kMtGetSpanAlias, n, b, s);
    AliasOut out(aliasp);
    return Read(c, H2N_ROW("GET_SPAN_ALIAS"), req, out,
                [&] { return c.ok("n=%d, b=%d, s=%d, Ret[alias=%s] \r\n", OpByte(n), OpByte(b), OpByte(s), aliasp); });
}

}  // extern "C"

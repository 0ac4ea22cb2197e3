// M3GC units and 3G boards: the unit's own and H.324M settings, which 3G
// boards it controls and their connection states, the gateway address and
// video configuration of a 3G board; the handlers of their answers and of
// the two indications in which the MC reports on a unit's boards.
//
// The requests are records of their own, all bytes behind the head, so only
// the head is converted and the record goes out as built.
#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"
#include "operations/op_print.h"
#include "operations/xoip.h"

#include "runtime/log.h"
#include "runtime/producers.h"

#include <cstdio>
#include <cstring>
#include <iterator>

namespace {

// Type values of the requests and indications. A read's answer is registered in kRows under
// MsgRespType of its request, while the two Ind values are registered as they stand. The set, add
// and delete requests have no row there.
enum : uint16_t {
    kMtSetCfg = 0x1500,
    kMtGetCfg = 0x1501,
    kMtAddBrd = 0x1502,
    kMtDelBrd = 0x1503,
    kMtGetBrdStatus = 0x1507,
    kMtConnStatusInd = 0x1508,
    kMtStatInfoInd = 0x1509,
    kMtSetH324 = 0x150A,
    kMtGetH324 = 0x150B,
    kMtGetVideoCfg = 0x14C2,
};

constexpr int kNodes = OAM_MAX_NODES;
constexpr int kBrds = kXoipGwBrdLimit;
constexpr int kUnits = 32;
// With this limit a head Len of 5997 passes (5999 < 6000) and 5998 is refused.
constexpr uint32_t kIndLenLimit = 6000;  // Len + 2 at or above this is refused

#pragma pack(push, 1)
// The 12-byte head plus one byte makes 13. Packing matters for all these records, because they go
// out exactly as they lie in memory and padding would shift the fields.
struct UnitReq {
    MSG_HEAD h;
    uint8_t m3gcno;
};
struct SetCfgReq {
    MSG_HEAD h;
    uint8_t m3gcno;
    uint8_t ConsoleOut;
    uint8_t LogLevel;
};
// Shared by adding a board, deleting one and reading connection states: 12 + 1 + 3 = 16 bytes.
struct BrdReq {
    MSG_HEAD h;
    uint8_t m3gcno;
    M3GBRD brd;
};
struct H324Req {
    MSG_HEAD h;
    uint8_t m3gcno;
    H324mCfg cfg;
};
// Carries no unit number; the board alone says whose video configuration is read.
struct VideoReq {
    MSG_HEAD h;
    M3GBRD brd;
};
#pragma pack(pop)
static_assert(sizeof(UnitReq) == 13 && sizeof(SetCfgReq) == 15 && sizeof(BrdReq) == 16);
static_assert(sizeof(H324Req) == 34 && sizeof(VideoReq) == 15);

// The caller's one output record, shared by each read and its answer's handler.
using RecOut = OpOutputs<uint8_t>;

template <class Rec>
RecOut Out(Rec *p)
{
    // The cast drops the record's type, so nothing ties a read to its handler. The record passed
    // here must be the type that the handler in kRows copies for the same message.
    return RecOut(reinterpret_cast<uint8_t *>(p));
}

// A zeroed request of type mt, head already in network order.
template <class Req>
Req Request(uint16_t mt)
{
    Req req;
    OpInitReq(req, mt);
    return req;
}

template <class Req>
void ToWire(Req &req)
{
    req.h.ConvByteOrder(MSG_HOST_TO_NET);
}

// ---- Texts ------------------------------------------------------------------------

const char *Label(const char *label, const char *fallback) { return label ? label : fallback; }

void PrintCfg(TextBuf &t, const M3GC_CFG &cfg, const char *label)
{
    // The precision bounds each version to its field. A caller's record passed to OAM_m3gc_setcfg
    // may hold no terminator, and a plain %s would run past the field.
    t.add("%s<ConsoleOut=%d, LogLevel=%d, SoftwareVer=%.*s, LibVer=%.*s> ", Label(label, "M3GC_CFG"), cfg.ConsoleOut,
          cfg.LogLevel, OAM_M3GC_VER_SIZE, cfg.SoftwareVer, OAM_M3GC_VER_SIZE, cfg.LibVer);
}

void PrintH324(TextBuf &t, const H324mCfg &c, const char *label)
{
    t.add("%s<MSDTimeout=%d, TCSTimeout=%d, OLCTimeout=%d, RTDTimeout=%d, RMTimeout=%d, IsMSDManual=%d, "
          "IsTCSManual=%d, IsOLCManual=%d, LocalTermType=%d, LinkType=%d, OLCPolicy=%d, AudioCodes(%d,%d,%d,%d), "
          "VideoCodes(%d,%d,%d,%d), DTMFSignal(%d,%d)> ",
          Label(label, "H324mCfg"), c.MSDTimeout, c.TCSTimeout, c.OLCTimeout, c.RTDTimeout, c.RMTimeout,
          c.IsMSDManual, c.IsTCSManual, c.IsOLCManual, c.LocalTermType, c.LinkType, c.OLCPolicy, c.AudioCodes[0],
          c.AudioCodes[1], c.AudioCodes[2], c.AudioCodes[3], c.VideoCodes[0], c.VideoCodes[1], c.VideoCodes[2],
          c.VideoCodes[3], c.DTMFSignal[0], c.DTMFSignal[1]);
}

void PrintBrd(TextBuf &t, const M3GBRD &b, const char *label)
{
    // The board number is padded to two digits: node 1, board 5, third byte 0 prints as
    // "m3gbrd[1:05:0] " under that label.
    t.add("%s[%d:%02d:%d] ", Label(label, "M3GBRD"), b.nodeno, b.brdno, b.subno);
}

void PrintStates(TextBuf &t, const ConnStates &s, const char *label)
{
    t.add("%s<StatusNum=%d, ", Label(label, "ConnStates"), s.StatusNum);
    // OnStates stores StatusNum uncut, so it may be larger than the Items array; the loop must
    // stop at the array's room.
    const int n = s.StatusNum < OAM_M3GC_CONN_ITEMS ? s.StatusNum : OAM_M3GC_CONN_ITEMS;
    for (int i = 0; i < n; ++i) {
        const BrdState &b = s.Items[i];
        t.add("%d<[%d:%02d:%d]ST=%d, STCnt=%d> ", i, b.nodeno, b.brdno, b.subno, b.ST, static_cast<int>(b.STCnt));
    }
    t.append("> ");
}

void PrintVideo(TextBuf &t, const VideoCfg &v, const char *label)
{
    t.add("%s<", Label(label, "VideoCfg"));
    t.add("RxQcif=%d, RxCif=%d, RxSd=%d, Rx720p=%d, Rx1080p=%d, BufferQcif=%d, BufferCif=%d, BufferSd=%d, "
          "Buffer720p=%d, Buffer1080p=%d> ",
          static_cast<int>(v.RxQcif), static_cast<int>(v.RxCif), static_cast<int>(v.RxSd),
          static_cast<int>(v.Rx720p), static_cast<int>(v.Rx1080p), static_cast<int>(v.BufferQcif),
          static_cast<int>(v.BufferCif), static_cast<int>(v.BufferSd), static_cast<int>(v.Buffer720p),
          static_cast<int>(v.Buffer1080p));
}

// The board leaves the library with its third byte 0, whether or not it is logged.
M3GBRD Outgoing(M3GBRD b)
{
    b.subno = 0;
    return b;
}

// ---- Shared course ------------------------------------------------------------------

// A write of a unit: the params line (the record's text, no line end), the
// link test, the request as built.
template <class Req, class Rec>
int UnitWrite(const char *name, uint8_t m3gcno, void (*print)(TextBuf &, const Rec &, const char *),
              const char *label, const Rec &rec, Req &req)
{
    OpCall c(kOpM3gc, name);
    // The record is turned into text only when the line is wanted, so an unlogged call skips the
    // formatting.
    if (c.wanted()) {
        TextBuf t;
        print(t, rec, label);
        c.params("m3gcno=%d, %s ", m3gcno, t.c_str());
    }
    // Tested after the params line, so a call that ends here has already passed its parameters to
    // the log.
    if (!c.linkOk())
        return -1;
    ToWire(req);
    return OpSimpleSet(c, nullptr, req);
}

// The rest of a read after its params line and pointer check: the link
// test, the request as built, the success line with the record's text.
template <class Req, class Rec, class OkLine>
int ReadRest(OpCall &c, Req &req, Rec *rec, OkLine &&ok)
{
    if (!c.linkOk())
        return -1;
    ToWire(req);
    // The caller's record is reached two ways: the answer's handler writes it as bytes through
    // out, and the ok callback reads it, typed, for the success line.
    RecOut out = Out(rec);
    return OpSimpleGet(c, nullptr, req, out, [&] {
        // Without a wanted line the callback gives 0 and leaves the record unformatted.
        if (!c.wanted())
            return 0;
        return ok();
    });
}

// Success line of the three reads that name a unit; the video read has no unit number and builds
// its own.
template <class Rec>
int UnitOk(OpCall &c, uint8_t m3gcno, void (*print)(TextBuf &, const Rec &, const char *), const char *label,
           const Rec &rec)
{
    TextBuf t;
    print(t, rec, label);
    return c.ok("m3gcno=%d, Ret[%s] \r\n", m3gcno, t.c_str());
}

// Adding and deleting differ in message type and log name alone, so both run through here.
int BrdAssign(const char *name, uint16_t mt, uint8_t m3gcno, M3GBRD brd)
{
    // Done before the board is copied into the request and before it is printed, so the log shows
    // the same board that is sent.
    brd = Outgoing(brd);
    auto req = Request<BrdReq>(mt);
    req.m3gcno = m3gcno;
    req.brd = brd;
    return UnitWrite(name, m3gcno, &PrintBrd, "m3gbrd", brd, req);
}

// ---- Answers ------------------------------------------------------------------------

// Every answer copies into the caller's record; anyRet: whatever the MC's result.
template <class Copy>
int OnAnswer(uint8_t link, const uint8_t *msg, uint32_t len, bool anyRet, Copy &&copy)
{
    return OpOnAnswer<RecOut>(link, msg, len, {.anyRet = anyRet}, [&copy](MsgReader &r, RecOut &o) {
        // The copy functions get a non-null destination from here and so do not test dst
        // themselves.
        if (o.get<0>())
            copy(r, o.get<0>());
    });
}

// Bodies of bytes, copied as they came.
template <class Rec>
int OnRecord(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer(link, msg, len, false, [](MsgReader &r, uint8_t *dst) {
        // Read into a local first: if the body is too short, the caller's record stays as it was.
        // No byte order is converted, so Rec must consist of single-byte fields.
        Rec rec;
        if (r.Bytes(&rec, sizeof rec))
            std::memcpy(dst, &rec, sizeof rec);
    });
}

// The versions reach the caller terminated within their fields.
int OnCfg(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer(link, msg, len, false, [](MsgReader &r, uint8_t *dst) {
        M3GC_CFG cfg;
        if (!r.Bytes(&cfg, sizeof cfg))
            return;
        // A version that fills its whole field loses its last character to the terminator.
        cfg.SoftwareVer[OAM_M3GC_VER_SIZE - 1] = '\0';
        cfg.LibVer[OAM_M3GC_VER_SIZE - 1] = '\0';
        std::memcpy(dst, &cfg, sizeof cfg);
    });
}

// StatusNum as the MC sent it; the items present, at most the record's room.
int OnStates(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnAnswer(link, msg, len, false, [](MsgReader &r, uint8_t *dst) {
        const uint8_t num = r.U8();
        if (!r.Ok())
            return;
        // Three limits apply: the count sent, the array's room and the whole items left in the
        // message. An item is four single bytes and a 32-bit value, 8 bytes, so with 20 bytes left
        // a count of 5 yields two items. This is why the loop needs no Ok test.
        uint32_t n = num < OAM_M3GC_CONN_ITEMS ? num : OAM_M3GC_CONN_ITEMS;
        if (n > r.Remaining() / sizeof(BrdState))
            n = r.Remaining() / sizeof(BrdState);
        auto *states = reinterpret_cast<ConnStates *>(dst);
        // This count can exceed the number of entries written below and the array's room. Whoever
        // walks Items needs a bound of their own, as PrintStates has.
        states->StatusNum = num;
        for (uint32_t i = 0; i < n; ++i) {
            // Taken field by field, unlike OnRecord's bodies, because STCnt is wider than a byte.
            BrdState b;
            b.nodeno = r.U8();
            b.brdno = r.U8();
            b.subno = r.U8();
            b.ST = r.U8();
            b.STCnt = r.U32();
            std::memcpy(&states->Items[i], &b, sizeof b);
        }
    });
}

int OnVideo(uint8_t link, const uint8_t *msg, uint32_t len)
{
    // The one handler that passes anyRet as true: the values are copied even when the MC's result
    // reports a failure.
    return OnAnswer(link, msg, len, true, [](MsgReader &r, uint8_t *dst) {
        // Ten values, 40 bytes, read in the order VideoCfg holds them. The assertion below checks
        // the total size, not the order, so a reordered field would go unnoticed.
        int32_t v[10];
        for (int32_t &x : v)
            x = r.I32();
        // One test after all ten reads makes the copy all or nothing.
        if (!r.Ok())
            return;
        static_assert(sizeof v == sizeof(VideoCfg));
        std::memcpy(dst, v, sizeof v);
    });
}

// ---- Indications ---------------------------------------------------------------------

// Fields both indications check, in the order the error text follows.
struct IndCheck {
    // Callers fill this by position, and all three are bytes, so the compiler would not notice two
    // swapped values.
    uint8_t m3gcno;
    uint8_t nodeno;
    uint8_t brdno;
};

// Checks, answers and logs an indication; true when it may become an event.
bool IndAccepted(uint8_t link, const MsgReader &r, const IndCheck &f)
{
    // The text doubles as the verdict: empty means accepted.
    char error[260] = "";
    // Widened to 32 bits so that adding 2 cannot wrap. When the length is refused, the fields are
    // not looked at.
    if (uint32_t{r.Len()} + 2 >= kIndLenLimit) {
        std::snprintf(error, sizeof error, "message len error!");
    } else {
        // A later failing check replaces the text of an earlier one.
        if (f.nodeno >= kNodes)
            std::snprintf(error, sizeof error, "M3G->nodeno >= %d!", kNodes);
        // If both the board and the unit are out of range, the log names just m3gcno, the last
        // check that failed.
        if (f.brdno >= kBrds)
            std::snprintf(error, sizeof error, "M3G->brdno >= %d!", kBrds);
        if (f.m3gcno >= kUnits)
            std::snprintf(error, sizeof error, "M3G->m3gcno >= %d!", kUnits);
    }
    const bool ok = error[0] == '\0';
    // The MC gets an answer either way, OK or REJECT. If sending it fails, the text is set after
    // all, and even a good indication is logged and does not become an event.
    if (WtRespTab().SendGeneralResp(link, ok ? GENERAL_RESP_OK : GENERAL_RESP_REJECT, r.MT(), r.SN()) != 0)
        std::snprintf(error, sizeof error, "Send Message Resp fail!");
    if (error[0] == '\0')
        return true;
    // Both indications log under this one name; the MT, 0x1508 or 0x1509, tells them apart.
    OLog_Printf(&g_OamLog, LOG_MOD_M3G | LOG_ERR | LOG_LINK(link), "M3gBrdStatusInd>>> [MT=0x%x] %s \r\n", r.MT(),
                error);
    return false;
}

MSG_HEAD HostHead(const MsgReader &r)
{
    MSG_HEAD h;
    h.Len = r.Len();
    h.MT = r.MT();
    h.SN = r.SN();
    h.Rvr = r.Rvr();
    return h;
}

int OnConnStatusInd(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    r.SkipMsgHead();
    M3GED_BRD_CONN_STATUS st;
    st.m3gcno = r.U8();
    st.nodeno = r.U8();
    st.brdno = r.U8();
    st.subno = r.U8();
    st.ST = r.U8();
    st.STCnt = r.U32();
    // The order matters: a message too short to read returns -1 before IndAccepted, so it is
    // neither answered nor logged here.
    if (!r.Ok() || !IndAccepted(link, r, {st.m3gcno, st.nodeno, st.brdno}))
        return -1;
    return OApi_PutM3gConnStatus(link, HostHead(r), st);
}

int OnStatInfoInd(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    r.SkipMsgHead();
    M3GED_BRD_STATINFO st;
    st.m3gcno = r.U8();
    st.brd.nodeno = r.U8();
    st.brd.brdno = r.U8();
    st.brd.subno = r.U8();
    // The order of this list is the order on the wire; moving an entry would assign values to the
    // wrong counters.
    for (int32_t *c : {&st.CPULoad, &st.RxThroughput, &st.TxThroughput, &st.RxBuffersFree, &st.RxIpFrames,
                       &st.TxIpFrames, &st.RxIpErrorFrames, &st.RxUDPFrames, &st.TxUDPFrames, &st.RxUDPErrorFrames})
        *c = r.I32();
    if (!r.Ok() || !IndAccepted(link, r, {st.m3gcno, st.brd.nodeno, st.brd.brdno}))
        return -1;
    return OApi_PutM3gStatInfo(link, HostHead(r), st);
}

constexpr uint16_t kRespHead = 14;
constexpr uint16_t kMsgHead = 12;

// The second column is a message length: 14 + 40 = 54 for the video answer, 12 + 9 = 21 for the
// connection indication. For the states it covers just the count byte, since the number of items
// varies, and OnStates bounds the rest itself.
constexpr MSG_HANDLER_ENTRY kRows[] = {
    {MsgRespType(kMtGetCfg), kRespHead + sizeof(M3GC_CFG), &OnCfg},
    {MsgRespType(kMtGetH324), kRespHead + sizeof(H324mCfg), &OnRecord<H324mCfg>},
    {MsgRespType(kMtGetBrdStatus), kRespHead + 1, &OnStates},
    {MsgRespType(kMtGetVideoCfg), kRespHead + sizeof(VideoCfg), &OnVideo},
    {kMtConnStatusInd, kMsgHead + 9, &OnConnStatusInd},
    {kMtStatInfoInd, kMsgHead + sizeof(M3GED_BRD_STATINFO), &OnStatInfoInd},
};
// The sizes match what the handlers read: five bytes and a 32-bit value make 9, four bytes and ten
// 32-bit values make 44.
static_assert(sizeof(M3GED_BRD_CONN_STATUS) == 9 && sizeof(M3GED_BRD_STATINFO) == 44);

}  // namespace

// A const object at namespace scope has internal linkage in C++; this prior extern declaration
// makes the table visible to other translation units.
extern const MSG_HANDLER_TABLE g_M3gHandlers;
const MSG_HANDLER_TABLE g_M3gHandlers = {kRows, std::size(kRows)};

// ---- Exports ------------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_m3gc_setcfg(unsigned char m3gcno, M3GC_CFG m3gccfg)
{
    // The versions are the unit's own: never sent.
    auto req = Request<SetCfgReq>(kMtSetCfg);
    req.m3gcno = m3gcno;
    req.ConsoleOut = m3gccfg.ConsoleOut;
    req.LogLevel = m3gccfg.LogLevel;
    // The params line prints the caller's whole record, versions included, although the request
    // leaves them out.
    return UnitWrite("m3g_setm3gccfg", m3gcno, &PrintCfg, "m3gccfg", m3gccfg, req);
}

OAM_EXPORT int OAM_m3gc_getcfg(unsigned char m3gcno, M3GC_CFG *pm3gccfg, unsigned char logflag)
{
    OpCall c(kOpM3gc, "m3g_getm3gccfg", OpLogFlag(logflag));
    // Logged before the null check, so a refused call still leaves its parameters behind.
    c.params("m3gcno=%d, pm3gccfg=0x%x \r\n", m3gcno, P32(pm3gccfg));
    if (!pm3gccfg)
        return c.invalid("pm3gccfg == NULL \r\n");
    auto req = Request<UnitReq>(kMtGetCfg);
    req.m3gcno = m3gcno;
    // The callback dereferences the caller's pointer, which the check above has ruled out as null.
    return ReadRest(c, req, pm3gccfg, [&] { return UnitOk(c, m3gcno, &PrintCfg, "m3gccfg", *pm3gccfg); });
}

OAM_EXPORT int OAM_m3gc_seth324mcfg(unsigned char m3gcno, H324mCfg h324mcfg)
{
    auto req = Request<H324Req>(kMtSetH324);
    req.m3gcno = m3gcno;
    req.cfg = h324mcfg;
    return UnitWrite("m3g_seth324mcfg", m3gcno, &PrintH324, "H324mCfg", h324mcfg, req);
}

OAM_EXPORT int OAM_m3gc_geth324mcfg(unsigned char m3gcno, H324mCfg *pH324mCfg, unsigned char logflag)
{
    OpCall c(kOpM3gc, "m3g_geth324mcfg", OpLogFlag(logflag));
    c.params("m3gcno=%d, pH324mCfg=0x%x \r\n", m3gcno, P32(pH324mCfg));
    if (!pH324mCfg)
        return c.invalid("pH324mCfg == NULL \r\n");
    auto req = Request<UnitReq>(kMtGetH324);
    req.m3gcno = m3gcno;
    return ReadRest(c, req, pH324mCfg, [&] { return UnitOk(c, m3gcno, &PrintH324, "H324mCfg", *pH324mCfg); });
}

OAM_EXPORT int OAM_m3gc_addbrd(unsigned char m3gcno, M3GBRD m3gbrd)
{
    return BrdAssign("m3g_addbrd4m3gc", kMtAddBrd, m3gcno, m3gbrd);
}

OAM_EXPORT int OAM_m3gc_delbrd(unsigned char m3gcno, M3GBRD m3gbrd)
{
    return BrdAssign("m3g_delbrd4m3gc", kMtDelBrd, m3gcno, m3gbrd);
}

OAM_EXPORT int OAM_m3gc_getbrdconnstatus(unsigned char m3gcno, M3GBRD m3gbrd, ConnStates *pStatusSet,
                                         unsigned char logflag)
{
    // Cleared at the start, so the log line and the request agree on the board.
    m3gbrd = Outgoing(m3gbrd);
    OpCall c(kOpM3gc, "m3gc_getbrdconnstatus", OpLogFlag(logflag));
    if (c.wanted()) {
        TextBuf t;
        PrintBrd(t, m3gbrd, "m3gbrd");
        c.params("m3gcno=%d, %s pStatusSet=0x%x \r\n", m3gcno, t.c_str(), P32(pStatusSet));
    }
    if (!pStatusSet)
        return c.invalid("pStatusSet == NULL \r\n");
    auto req = Request<BrdReq>(kMtGetBrdStatus);
    req.m3gcno = m3gcno;
    req.brd = m3gbrd;
    return ReadRest(c, req, pStatusSet, [&] { return UnitOk(c, m3gcno, &PrintStates, "StatusSet", *pStatusSet); });
}

OAM_EXPORT int OAM_m3g_setgw(BRD_VALUE m3gbrd, const char *gwip)
{
    // Just the node and board number are handed on; the gateway calls are shared helpers, and
    // their answers have no row in kRows.
    return XoipGw_SetCall("m3g_setgw", "m3gbrd", BRD_TYPE_M3G, m3gbrd.nodeno, m3gbrd.brdno, gwip);
}

OAM_EXPORT int OAM_m3g_getgw(BRD_VALUE m3gbrd, char *gwip, unsigned char logflag)
{
    return XoipGw_GetCall("m3g_getgw", "m3gbrd", BRD_TYPE_M3G, m3gbrd.nodeno, m3gbrd.brdno, gwip, logflag);
}

OAM_EXPORT int OAM_m3g_getvideocfg(M3GBRD m3gbrd, VideoCfg *pVideoCfg, unsigned char logflag)
{
    m3gbrd = Outgoing(m3gbrd);
    // Every line begins with the board's text before the short name.
    TextBuf brdText;
    PrintBrd(brdText, m3gbrd, "M3GBRD");
    // The name keeps at most 63 characters; the parameter line carries the board whole.
    std::string name = std::string(brdText.c_str()) + " m3g_getvideocfg";
    // The min keeps resize from padding a shorter name with null characters. "M3GBRD[1:05:0] " and
    // the short name come to 31 characters, so nothing is cut there.
    name.resize(std::min<std::size_t>(name.size(), 63));
    // Name is declared before c and so outlives it, which keeps the c_str pointer valid for as
    // long as c exists.
    OpCall c(kOpM3gc, name.c_str(), OpLogFlag(logflag));
    c.params("%s pVideoCfg=0x%x \r\n", brdText.c_str(), P32(pVideoCfg));
    if (!pVideoCfg)
        return c.invalid("pVideoCfg == NULL \r\n");
    auto req = Request<VideoReq>(kMtGetVideoCfg);
    req.brd = m3gbrd;
    // The success line repeats neither board nor unit, because the call's name already begins with
    // the board.
    return ReadRest(c, req, pVideoCfg, [&] {
        TextBuf t;
        PrintVideo(t, *pVideoCfg, "VideoCfg");
        return c.ok("Ret[%s] \r\n", t.c_str());
    });
}

}  // extern "C"

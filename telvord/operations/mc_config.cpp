// The MC's and the PRD units' configuration records, the MC's log (size,
// lifetime, and the text read in pieces as a long operation), the NET1
// connection settings the MC keeps per board, and operator authentication.
// One field table per record serves the answer's reading and the log
// lines; the exports name their requests and texts.
#include "operations/mc_config.h"

#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"
#include "operations/op_print.h"

#include "runtime/producers.h"
#include "runtime/errors.h"
#include "runtime/evtmgr.h"
#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/longop.h"
#include "runtime/netcom.h"
#include "runtime/tls.h"
#include "runtime/wtresptab.h"

#include <telvord.h>


#include <cstdio>
#include <cstring>
#include <iterator>
#include <span>
#include <string.h>

namespace {

// Net1SetReq fixes this at 32: 12 bytes of head, 3 address bytes, the text and a 4-byte port make
// the 51 asserted below.
constexpr size_t kTextField = OAM_NODE_IP_SIZE;
constexpr size_t kAuthName = OAM_AUTH_NAME_SIZE;
constexpr size_t kAuthDigest = 48;
constexpr uint32_t kVersionNone = 0xCCCCCCCC;  // Rvr of an MC that reports no version

static_assert(LOGTEXT_PIECE == OAM_LOGTEXT_PIECE);

// ---- Field tables ------------------------------------------------------------------
// The 32-bit fields print as %d, as the lines have always shown them.

constexpr OpFieldDesc kMcImmFields[] = {
    OP_FIELD(MC_IMMEDIATE_CFG, ucPrint2Local, OpField::U8),
    OP_FIELD(MC_IMMEDIATE_CFG, ucPrintToneEvent, OpField::U8),
    OP_FIELD(MC_IMMEDIATE_CFG, ucPrntErrMsg, OpField::U8),
    OP_FIELD(MC_IMMEDIATE_CFG, usKeepAliveCyc, OpField::U16),
    OP_FIELD(MC_IMMEDIATE_CFG, usKeepAliveTimeoutCyc, OpField::U16),
    OP_FIELD(MC_IMMEDIATE_CFG, usWaitRespTimeoutCyc, OpField::U16),
};

// The order of the entries is the order on the wire: ReadFields takes one value after another, so
// two swapped entries would receive each other's values. Seven 32-bit and three 16-bit fields make
// 34 bytes, which with the 12-byte head gives the 46 of SET_MC_CFG2.
constexpr OpFieldDesc kMcDefFields[] = {
    OP_FIELD(MC_DEFERRED_CFG, ulSendViewMaxSize, OpField::I32),
    OP_FIELD(MC_DEFERRED_CFG, ulDbgPort, OpField::I32),
    OP_FIELD(MC_DEFERRED_CFG, ulAPPPort, OpField::I32),
    OP_FIELD(MC_DEFERRED_CFG, usAPPNum, OpField::U16),
    OP_FIELD(MC_DEFERRED_CFG, usPRDAPPNum, OpField::U16),
    OP_FIELD(MC_DEFERRED_CFG, usKESTRUNNum, OpField::U16),
    OP_FIELD(MC_DEFERRED_CFG, ulRecQueueDataSize, OpField::I32),
    OP_FIELD(MC_DEFERRED_CFG, ulRecQueueMsgNum, OpField::I32),
    OP_FIELD(MC_DEFERRED_CFG, ulSendQueueDataSize, OpField::I32),
    OP_FIELD(MC_DEFERRED_CFG, ulSendQueueMsgNum, OpField::I32),
};

// Not the MC's table under another name: it has no ucPrintToneEvent, so the record is 2 + 3 * 2 =
// 8 bytes against the MC's 9. Reading one kind's answer with the other's table would shift the
// fields behind the gap.
constexpr OpFieldDesc kPrdImmFields[] = {
    OP_FIELD(PRD_IMMEDIATE_CFG, ucPrint2Local, OpField::U8),
    OP_FIELD(PRD_IMMEDIATE_CFG, ucPrntErrMsg, OpField::U8),
    OP_FIELD(PRD_IMMEDIATE_CFG, usKeepAliveCyc, OpField::U16),
    OP_FIELD(PRD_IMMEDIATE_CFG, usKeepAliveTimeoutCyc, OpField::U16),
    OP_FIELD(PRD_IMMEDIATE_CFG, usWaitRespTimeoutCyc, OpField::U16),
};

// Eight 32-bit and two 16-bit fields make 36 bytes, the largest of the four records and therefore
// the value of kCfgMax. A field added to the struct needs an entry at the matching place here, or
// it is neither read from the answer nor logged.
constexpr OpFieldDesc kPrdDefFields[] = {
    OP_FIELD(PRD_DEFERRED_CFG, ulSendViewMaxSize, OpField::I32),
    OP_FIELD(PRD_DEFERRED_CFG, ulDbgPort, OpField::I32),
    OP_FIELD(PRD_DEFERRED_CFG, ulAPPPort, OpField::I32),
    OP_FIELD(PRD_DEFERRED_CFG, usAPPNum, OpField::U16),
    OP_FIELD(PRD_DEFERRED_CFG, usKESTRUNNum, OpField::U16),
    OP_FIELD(PRD_DEFERRED_CFG, ulDSPPort, OpField::I32),
    OP_FIELD(PRD_DEFERRED_CFG, ulRecQueueDataSize, OpField::I32),
    OP_FIELD(PRD_DEFERRED_CFG, ulRecQueueMsgNum, OpField::I32),
    OP_FIELD(PRD_DEFERRED_CFG, ulSendQueueDataSize, OpField::I32),
    OP_FIELD(PRD_DEFERRED_CFG, ulSendQueueMsgNum, OpField::I32),
};

// A configuration record: its fields and size; the immediate ones have a
// Version right behind the fields in their _more form.
struct CfgKind {
    std::span<const OpFieldDesc> fields;
    // Bytes copied to the caller's record, and also the offset at which Version starts in the
    // _more form.
    uint16_t size;
};
constexpr CfgKind kMcImm{kMcImmFields, sizeof(MC_IMMEDIATE_CFG)};
constexpr CfgKind kMcDef{kMcDefFields, sizeof(MC_DEFERRED_CFG)};
constexpr CfgKind kPrdImm{kPrdImmFields, sizeof(PRD_IMMEDIATE_CFG)};
constexpr CfgKind kPrdDef{kPrdDefFields, sizeof(PRD_DEFERRED_CFG)};
// CfgAnswerHandler writes the version at rec + size without knowing the _more type. Padding or a
// new field between the two would send the text to the wrong place, so the build stops instead.
static_assert(offsetof(MC_IMMEDIATE_CFG_MORE, Version) == sizeof(MC_IMMEDIATE_CFG));
static_assert(offsetof(PRD_IMMEDIATE_CFG_MORE, Version) == sizeof(PRD_IMMEDIATE_CFG));
// Just the deferred records are compared, 34 and 36 bytes; the immediate ones, 9 and 8 bytes, fit
// in either.
constexpr size_t kCfgMax = sizeof(MC_DEFERRED_CFG) > sizeof(PRD_DEFERRED_CFG) ? sizeof(MC_DEFERRED_CFG)
                                                                               : sizeof(PRD_DEFERRED_CFG);

// What a configuration read leaves for its answer: the record's kind and
// whether the caller's record has a Version to fill.
struct CfgCtx {
    // Points at one of the namespace constants above, so it stays valid however long the answer
    // takes. CfgAnswerHandler gives up on a null kind.
    const CfgKind *kind;
    uint8_t more;
};

// ---- Requests ----------------------------------------------------------------------

#pragma pack(push, 1)
template <class Cfg>
struct McSetReq {
    MSG_HEAD h;
    // Copied in as the caller passed it, in host order. The layout row named in the exchange
    // covers the whole message, which is why its size is checked against this struct below.
    Cfg cfg;
};
template <class Cfg>
struct PrdSetReq {
    MSG_HEAD h;
    // The unit number goes between head and record, so a PRD set is one byte longer than head plus
    // record: 12 + 1 + 8 = 21 for the immediate one.
    uint8_t n;
    Cfg cfg;
};
// GET_MC_CFG1, GET_MC_CFG2 and GET_LOG_LIFE.
struct McGetReq {
    MSG_HEAD h;
    uint8_t getdefault;
};
// GET_PRD_CFG1 and GET_PRD_CFG2.
struct PrdGetReq {
    MSG_HEAD h;
    uint8_t n;
    uint8_t getdefault;
};
struct LogSizeReq {
    MSG_HEAD h;
    int16_t year;
    uint8_t month;
    uint8_t day;
};
struct LogLifeReq {
    MSG_HEAD h;
    int32_t days;
};
// NET1 requests have no layout: built in network order here.
struct Net1SetReq {
    MSG_HEAD h;
    uint8_t n, b, bt;
    char ip[kTextField];
    int32_t port;
};
struct Net1GetReq {
    MSG_HEAD h;
    uint8_t n, b, bt;
};
struct UserAuthReq {
    MSG_HEAD h;
    char user[kAuthName];
    char digest[kAuthDigest];
};
#pragma pack(pop)
// Each struct is tied to its layout row and to a literal size. Changing a field in one place
// alone, or losing the packing, breaks the build rather than the message on the wire.
static_assert(sizeof(McSetReq<MC_IMMEDIATE_CFG>) == H2N_RowSize("SET_MC_CFG1") &&
              sizeof(McSetReq<MC_IMMEDIATE_CFG>) == 21);
static_assert(sizeof(McSetReq<MC_DEFERRED_CFG>) == H2N_RowSize("SET_MC_CFG2") &&
              sizeof(McSetReq<MC_DEFERRED_CFG>) == 46);
static_assert(sizeof(PrdSetReq<PRD_IMMEDIATE_CFG>) == H2N_RowSize("SET_PRD_CFG1") &&
              sizeof(PrdSetReq<PRD_IMMEDIATE_CFG>) == 21);
static_assert(sizeof(PrdSetReq<PRD_DEFERRED_CFG>) == H2N_RowSize("SET_PRD_CFG2") &&
              sizeof(PrdSetReq<PRD_DEFERRED_CFG>) == 49);
static_assert(sizeof(McGetReq) == H2N_RowSize("GET_MC_CFG1") && sizeof(McGetReq) == H2N_RowSize("GET_MC_CFG2") &&
              sizeof(McGetReq) == H2N_RowSize("GET_LOG_LIFE") && sizeof(McGetReq) == 13);
static_assert(sizeof(PrdGetReq) == H2N_RowSize("GET_PRD_CFG1") && sizeof(PrdGetReq) == H2N_RowSize("GET_PRD_CFG2") &&
              sizeof(PrdGetReq) == 14);
static_assert(sizeof(LogSizeReq) == H2N_RowSize("GET_LOG_SIZE") && sizeof(LogSizeReq) == 16);
static_assert(sizeof(LogLifeReq) == H2N_RowSize("SET_LOG_LIFE") && sizeof(LogLifeReq) == 16);
// These three have no layout row to compare with, so the literal sizes are their only check.
// UserAuthReq is 12 + 32 + 48 = 92.
static_assert(sizeof(Net1SetReq) == 51 && sizeof(Net1GetReq) == 15 && sizeof(UserAuthReq) == 92);

// Request types. The answer to a type has the top bit set as well, so 0x1479 is answered by
// 0x9479; MsgRespType makes that step in the handler table.
constexpr uint16_t kMtSetMcImm = 0x1478, kMtGetMcImm = 0x1479, kMtSetMcDef = 0x147A, kMtGetMcDef = 0x147B;
constexpr uint16_t kMtGetLogSize = 0x147C, kMtGetLogText = 0x147D, kMtSetLogLife = 0x147E, kMtGetLogLife = 0x147F;
constexpr uint16_t kMtSetPrdImm = 0x1490, kMtGetPrdImm = 0x1491, kMtSetPrdDef = 0x1492, kMtGetPrdDef = 0x1493;
constexpr uint16_t kMtGetNet1 = 0x1415, kMtSetNet1 = 0x1419;

// Checks plain ranges without looking at the length of the month: 30 February passes here. The
// year is not checked at all.
bool DateOk(unsigned month, unsigned day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

// Zero-filled field of N bytes; the text was checked to fit.
template <size_t N>
void FillText(char (&field)[N], const char *s)
{
    // At most N - 1 bytes are copied over zeros, so the field ends in a NUL. Unlike a length check
    // this does not cover a null s: callers must have refused that before.
    std::memset(field, 0, N);
    std::memcpy(field, s, strnlen(s, N - 1));
}

// "name=value, ..." of a record, built only when the line will be written.
template <class Call>
void Fields(TextBuf &t, const Call &c, const void *rec, const CfgKind &k)
{
    // When no line will be written, t stays empty and the caller's format simply prints nothing
    // for the fields. The decision rests with the call's log state, so c must be set up before
    // this runs.
    if (c.wanted())
        OpPrintFields(t, rec, k.fields);
}

// ---- Answers ------------------------------------------------------------------------

// Reads a record's fields in their order into rec (host order).
bool ReadFields(MsgReader &r, void *rec, std::span<const OpFieldDesc> fields)
{
    // Runs through all the fields even when the message ends early; r.Ok() at the end tells
    // whether every read had its bytes. On false, rec may be partly filled, so callers should hand
    // in a scratch buffer.
    auto *base = static_cast<uint8_t *>(rec);
    for (const OpFieldDesc &f : fields) {
        uint8_t *at = base + f.offset;
        switch (f.kind) {
        case OpField::U8:
        case OpField::I8:
        case OpField::Hex8: *at = r.U8(); break;
        case OpField::U16:
        case OpField::I16:
        case OpField::Hex16: {
            const uint16_t v = r.U16();
            // The records are packed: the MC's immediate one holds three single bytes and three
            // 16-bit values in 9 bytes, so a wider field can sit at an odd offset. memcpy works
            // there, where a store through a uint16_t pointer would not be valid.
            std::memcpy(at, &v, sizeof v);
            break;
        }
        case OpField::U32:
        case OpField::I32:
        case OpField::Hex32: {
            const uint32_t v = r.U32();
            std::memcpy(at, &v, sizeof v);
            break;
        }
        case OpField::Text: r.Bytes(at, f.size); break;
        }
    }
    return r.Ok();
}

// Version text from the answer's Rvr: "a.b.c.d", most significant byte first.
void PutVersion(char *version, uint32_t rvr)
{
    // Clearing first means that an MC without a version leaves an empty string and not the text of
    // an earlier call.
    std::memset(version, 0, OAM_VERSION_SIZE);
    if (rvr == kVersionNone)
        return;
    std::snprintf(version, OAM_VERSION_SIZE, "%u.%u.%u.%u", rvr >> 24, (rvr >> 16) & 0xFFu, (rvr >> 8) & 0xFFu,
                  rvr & 0xFFu);
}

// The slot of a waited-for answer with result 0, or null. Call under the lock.
WAIT_SLOT *AnsweredSlot(COWtRespTab &tab, uint8_t link, const MsgReader &r)
{
    // Null stands for three cases: CheckResp turned the message down, no slot has this number, or
    // the MC reported an error. In each of them the handlers return 0 without touching the
    // caller's outputs.
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return nullptr;
    WAIT_SLOT *slot = tab.GetSlot(r.SN());
    return slot && r.Ret() == 0 ? slot : nullptr;
}

// 0x9479, 0x947B, 0x9491, 0x9493.
int CfgAnswerHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    WAIT_SLOT *slot = AnsweredSlot(tab, link, r);
    if (!slot)
        return 0;
    // ReadCfg stored this and the record pointer before it sent the request. The answer itself
    // does not say which record it holds, so the field table comes from here.
    const CfgCtx x = OpCtx_Get<CfgCtx>(slot->ctx);
    auto *rec = static_cast<char *>(slot->ctx.pOut);
    if (!rec || !x.kind)
        return 0;
    // The answer is decoded into a local buffer first. A malformed one then leaves the caller's
    // record exactly as it was, with no mix of old and new fields.
    uint8_t buf[kCfgMax] = {};
    r.SkipRespHead();
    if (!ReadFields(r, buf, x.kind->fields))
        return WAIT_RET_MALFORMED;
    // The version comes from the answer's head, not from its body. It goes behind the record, and
    // a plain record has no room there, so more must be 0 for those.
    if (x.more)
        PutVersion(rec + x.kind->size, r.Rvr());
    std::memcpy(rec, buf, x.kind->size);
    return 0;
}

// 0x947C and 0x947F: one 32-bit value.
int ValueAnswerHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    WAIT_SLOT *slot = AnsweredSlot(tab, link, r);
    if (!slot)
        return 0;
    r.SkipRespHead();
    const int32_t v = r.I32();
    // Checked before the store, so a short answer does not leave a made-up size or number of days
    // with the caller.
    if (!r.Ok())
        return WAIT_RET_MALFORMED;
    if (auto *out = static_cast<int32_t *>(slot->ctx.pOut))
        *out = v;
    return 0;
}

// The outputs of OAM_mc_getnet1conncfg.
using Net1Out = OpOutputs<char, int32_t>;

// 0x9415: address text and port.
int Net1AnswerHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    WAIT_SLOT *slot = AnsweredSlot(tab, link, r);
    if (!slot)
        return 0;
    // Points to the Net1Out in the stack frame of OAM_mc_getnet1conncfg. It may be used just while
    // that call is waiting, so it is fetched and written through under the table's lock.
    const Net1Out *out = OpCtx_Out<Net1Out>(slot->ctx);
    r.SkipRespHead();
    // ip points into the received message and is not a copy. It must not be read until r.Ok() has
    // confirmed that all 32 bytes were there.
    const uint8_t *ip = r.Raw(kTextField);
    const int32_t port = r.I32();
    if (!r.Ok())
        return WAIT_RET_MALFORMED;
    if (!out)
        return 0;
    if (char *ipp = out->get<0>()) {
        // All 32 bytes may be address: then there is no room for a NUL.
        const size_t n = strnlen(reinterpret_cast<const char *>(ip), kTextField);
        // All kTextField bytes are written whatever the length: 11 characters of text are followed
        // by 21 zeros. The caller's buffer therefore has to hold the full 32 bytes.
        std::memcpy(ipp, ip, n);
        std::memset(ipp + n, 0, kTextField - n);
    }
    if (int32_t *portp = out->get<1>())
        *portp = port;
    return 0;
}

// 0x947D: one piece of log text for the link's log-text read.
int LogTextAnswerHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    // Lives outside the block because it is needed after the lock is gone. The table is released
    // before NextLogPiece, which leads to the request for the next piece and so back to the table.
    int32_t ret;
    {
        COWtRespTab &tab = WtRespTab();
        SnLockGuard lock(tab);
        if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
            return 0;
        const WAIT_SLOT *slot = tab.GetSlot(r.SN());
        if (!slot)
            return 0;
        OpAnswerLog log(kOpMc, "mc_getlogtext", link, slot->ctx);
        ret = r.Ret();
        if (ret != 0)
            log.fail(static_cast<int16_t>(ret));
        else
            log.ok();
    }
    // The piece is what Len says, but never beyond the bytes received.
    r.SkipRespHead();
    // Len counts 12 bytes ahead of the text: 112 means a piece of 100. With 150 bytes left in the
    // message 100 are taken, with 60 left just those 60.
    const int32_t said = static_cast<int32_t>(r.Len()) - 12;
    const uint32_t n = said > 0 && static_cast<uint32_t>(said) < r.Remaining() ? static_cast<uint32_t>(said)
                                                                               : r.Remaining();
    // An empty piece still points somewhere: copying none of it is then well defined.
    const uint8_t *piece = n ? r.Raw(n) : msg;
    // Called for an error result and for an empty piece as well, since this is what moves the read
    // on or ends it. Returning early here would leave the link's record reserved and a caller in
    // WaitLogOp without its outcome.
    OApi_EvtMgr().NextLogPiece(link, ret, static_cast<int32_t>(n), piece);
    return 0;
}

// The middle column is the least length of a message. It is built from the same structs and field
// sizes that the handlers read, so a record that grows raises its minimum along with it.
constexpr MSG_HANDLER_ENTRY kCfgRows[] = {
    {MsgRespType(kMtGetMcImm), sizeof(RESP_MSG_HEAD) + sizeof(MC_IMMEDIATE_CFG), CfgAnswerHandler},
    {MsgRespType(kMtGetMcDef), sizeof(RESP_MSG_HEAD) + sizeof(MC_DEFERRED_CFG), CfgAnswerHandler},
    {MsgRespType(kMtGetPrdImm), sizeof(RESP_MSG_HEAD) + sizeof(PRD_IMMEDIATE_CFG), CfgAnswerHandler},
    {MsgRespType(kMtGetPrdDef), sizeof(RESP_MSG_HEAD) + sizeof(PRD_DEFERRED_CFG), CfgAnswerHandler},
    {MsgRespType(kMtGetLogSize), sizeof(RESP_MSG_HEAD) + 4, ValueAnswerHandler},
    {MsgRespType(kMtGetLogLife), sizeof(RESP_MSG_HEAD) + 4, ValueAnswerHandler},
    {MsgRespType(kMtGetNet1), sizeof(RESP_MSG_HEAD) + kTextField + 4, Net1AnswerHandler},
    // A piece may be empty; it still has to end the read.
    {MsgRespType(kMtGetLogText), sizeof(RESP_MSG_HEAD), LogTextAnswerHandler},
};

// ---- Workers --------------------------------------------------------------------------

// A configuration read after its params line: the record pointer, the link,
// the exchange; the answer's handler fills rec (and Version when more).
template <class Req>
int ReadCfg(OpCall &c, const CfgKind &k, const char *row, Req &req, void *rec, bool more, const char *ptrName)
{
    if (!rec)
        return c.invalid("%s == NULL \r\n", ptrName);
    if (!c.linkOk())
        return -1;
    // The output pointer and the context have to be in place before the exchange, because
    // CfgAnswerHandler reads both while this call is still waiting. On 0 the record is filled and
    // can be logged by the caller.
    c.outputs(rec);
    OpCtx_Put(c.ctx(), CfgCtx{&k, static_cast<uint8_t>(more ? 1 : 0)});
    return c.exchange(row, req);
}

McGetReq McGet(uint16_t mt, uint8_t getdefault)
{
    // Serves GET_MC_CFG1, GET_MC_CFG2 and GET_LOG_LIFE, whose requests differ just in type. The
    // caller must name the layout row that goes with mt; nothing here ties the two together.
    McGetReq req;
    OpInitReq(req, mt);
    req.getdefault = getdefault;
    return req;
}

PrdGetReq PrdGet(uint16_t mt, uint8_t n, uint8_t getdefault)
{
    PrdGetReq req;
    OpInitReq(req, mt);
    req.n = n;
    req.getdefault = getdefault;
    return req;
}

// The MC immediate reads, plain and with Version.
int GetMcImm(const char *name, uint8_t getdefault, void *rec, bool more, unsigned char logflag)
{
    // rec is untyped because it may be either form of the record, and more has to match it: true
    // for a plain MC_IMMEDIATE_CFG would have the handler write a version text past its end.
    OpCall c(kOpMc, name, OpLogFlag(logflag));
    c.params("getdefault=%d, immcfgp=0x%x \r\n", getdefault, P32(rec));
    McGetReq req = McGet(kMtGetMcImm, getdefault);
    if (ReadCfg(c, kMcImm, H2N_ROW("GET_MC_CFG1"), req, rec, more, "immcfgp") != 0)
        return -1;
    // Built after the read has succeeded, because the fields are printed from the caller's record
    // and hold the answer's values just from then on.
    TextBuf t;
    Fields(t, c, rec, kMcImm);
    if (!more)
        return c.ok("getdefault=%d, Ret[immcfg<%s] \r\n", getdefault, t.c_str());
    const char *version = static_cast<const MC_IMMEDIATE_CFG_MORE *>(rec)->Version;
    return c.ok("getdefault=%d, Ret[immcfg<Version='%.32s', %s] \r\n", getdefault, version, t.c_str());
}

// The PRD immediate reads, plain and with Version.
int GetPrdImm(const char *name, uint8_t n, uint8_t getdefault, void *rec, bool more, unsigned char logflag)
{
    OpCall c(kOpPrd, name, OpLogFlag(logflag));
    c.params("n=%d, getdefault=%d, immcfgp=0x%x \r\n", n, getdefault, P32(rec));
    PrdGetReq req = PrdGet(kMtGetPrdImm, n, getdefault);
    if (ReadCfg(c, kPrdImm, H2N_ROW("GET_PRD_CFG1"), req, rec, more, "immcfgp") != 0)
        return -1;
    TextBuf t;
    Fields(t, c, rec, kPrdImm);
    if (!more)
        return c.ok("n=%d, getdefault=%d, Ret[immcfg<%s>] \r\n", n, getdefault, t.c_str());
    // The cast is valid because more promises the longer form. The handler has filled Version by
    // now, with an empty text if the PRD's answer carried kVersionNone.
    const char *version = static_cast<const PRD_IMMEDIATE_CFG_MORE *>(rec)->Version;
    return c.ok("n=%d, getdefault=%d, Ret[immcfg<Version='%.32s', %s>] \r\n", n, getdefault, version, t.c_str());
}

}  // namespace

const MSG_HANDLER_TABLE g_McCfgHandlers = {kCfgRows, std::size(kCfgRows)};

extern "C" {

// ---- MC configuration -------------------------------------------------------------------

OAM_EXPORT int OAM_mc_setimmediatecfg(MC_IMMEDIATE_CFG cfg)
{
    OpCall c(kOpMc, "mc_setimmediatecfg");
    TextBuf t;
    // cfg is this function's own copy, so what is logged here is what goes into the request
    // further down.
    Fields(t, c, &cfg, kMcImm);
    c.params("%s \r\n", t.c_str());
    if (!c.linkOk())
        return -1;
    McSetReq<MC_IMMEDIATE_CFG> req;
    OpInitReq(req, kMtSetMcImm);
    req.cfg = cfg;
    return OpSimpleSet(c, H2N_ROW("SET_MC_CFG1"), req);
}

OAM_EXPORT int OAM_mc_getimmediatecfg(unsigned char getdefault, MC_IMMEDIATE_CFG *immcfgp, unsigned char logflag)
{
    return GetMcImm("mc_getimmediatecfg", getdefault, immcfgp, false, logflag);
}

OAM_EXPORT int OAM_mc_getimmediatecfg_more(unsigned char getdefault, MC_IMMEDIATE_CFG_MORE *immcfgp,
                                           unsigned char logflag)
{
    return GetMcImm("mc_getimmediatecfg_more", getdefault, immcfgp, true, logflag);
}

OAM_EXPORT int OAM_mc_setdeferredcfg(MC_DEFERRED_CFG cfg)
{
    OpCall c(kOpMc, "mc_setdeferredcfg");
    TextBuf t;
    Fields(t, c, &cfg, kMcDef);
    c.params("%s \r\n", t.c_str());
    if (!c.linkOk())
        return -1;
    McSetReq<MC_DEFERRED_CFG> req;
    OpInitReq(req, kMtSetMcDef);
    req.cfg = cfg;
    return OpSimpleSet(c, H2N_ROW("SET_MC_CFG2"), req);
}

OAM_EXPORT int OAM_mc_getdeferredcfg(unsigned char getdefault, MC_DEFERRED_CFG *defcfgp, unsigned char logflag)
{
    OpCall c(kOpMc, "mc_getdeferredcfg", OpLogFlag(logflag));
    c.params("getdefault=%d, defcfgp=0x%x \r\n", getdefault, P32(defcfgp));
    McGetReq req = McGet(kMtGetMcDef, getdefault);
    if (ReadCfg(c, kMcDef, H2N_ROW("GET_MC_CFG2"), req, defcfgp, false, "defcfgp") != 0)
        return -1;
    TextBuf t;
    Fields(t, c, defcfgp, kMcDef);
    return c.ok("getdefault=%d, Ret[%s] \r\n", getdefault, t.c_str());
}

// ---- PRD configuration -------------------------------------------------------------------

OAM_EXPORT int OAM_prd_setimmediatecfg(unsigned char n, PRD_IMMEDIATE_CFG cfg)
{
    OpCall c(kOpPrd, "prd_setimmediatecfg");
    TextBuf t;
    Fields(t, c, &cfg, kPrdImm);
    c.params("n=%d, immcfg<%s> \r\n", n, t.c_str());
    if (!c.linkOk())
        return -1;
    PrdSetReq<PRD_IMMEDIATE_CFG> req;
    OpInitReq(req, kMtSetPrdImm);
    // n goes out as given, without a range check on this side.
    req.n = n;
    req.cfg = cfg;
    return OpSimpleSet(c, H2N_ROW("SET_PRD_CFG1"), req);
}

OAM_EXPORT int OAM_prd_getimmediatecfg(unsigned char n, unsigned char getdefault, PRD_IMMEDIATE_CFG *immcfgp,
                                       unsigned char logflag)
{
    return GetPrdImm("prd_getimmediatecfg", n, getdefault, immcfgp, false, logflag);
}

OAM_EXPORT int OAM_prd_getimmediatecfg_more(unsigned char n, unsigned char getdefault,
                                            PRD_IMMEDIATE_CFG_MORE *immcfgp, unsigned char logflag)
{
    return GetPrdImm("prd_getimmediatecfg_more", n, getdefault, immcfgp, true, logflag);
}

OAM_EXPORT int OAM_prd_setdeferredcfg(unsigned char n, PRD_DEFERRED_CFG cfg)
{
    OpCall c(kOpPrd, "prd_setdeferredcfg");
    TextBuf t;
    Fields(t, c, &cfg, kPrdDef);
    c.params("n=%d, defcfg<%s> \r\n", n, t.c_str());
    if (!c.linkOk())
        return -1;
    PrdSetReq<PRD_DEFERRED_CFG> req;
    OpInitReq(req, kMtSetPrdDef);
    req.n = n;
    req.cfg = cfg;
    return OpSimpleSet(c, H2N_ROW("SET_PRD_CFG2"), req);
}

OAM_EXPORT int OAM_prd_getdeferredcfg(unsigned char n, unsigned char getdefault, PRD_DEFERRED_CFG *defcfgp,
                                      unsigned char logflag)
{
    OpCall c(kOpPrd, "prd_getdeferredcfg", OpLogFlag(logflag));
    c.params("n=%d, getdefault=%d, defcfgp=0x%x \r\n", n, getdefault, P32(defcfgp));
    PrdGetReq req = PrdGet(kMtGetPrdDef, n, getdefault);
    if (ReadCfg(c, kPrdDef, H2N_ROW("GET_PRD_CFG2"), req, defcfgp, false, "defcfgp") != 0)
        return -1;
    TextBuf t;
    Fields(t, c, defcfgp, kPrdDef);
    return c.ok("n=%d, getdefault=%d, Ret[defcfg<%s>] \r\n", n, getdefault, t.c_str());
}

// ---- MC log ---------------------------------------------------------------------------------

OAM_EXPORT int OAM_mc_getlogfilesize(int16_t year, unsigned char month, unsigned char day, int32_t *sizep,
                                     unsigned char logflag)
{
    OpCall c(kOpMc, "mc_getlogfilesize", OpLogFlag(logflag));
    c.params("year=%d, month=%d, day=%d, sizep=0x%x \r\n", year, month, day, P32(sizep));
    if (!DateOk(month, day) || !sizep)
        return c.invalid("month == 0 || day == 0 || month > 12 || day > 31 || sizep == NULL \r\n");
    if (!c.linkOk())
        return -1;
    LogSizeReq req;
    OpInitReq(req, kMtGetLogSize);
    req.year = year;
    req.month = month;
    req.day = day;
    // Gives ValueAnswerHandler the place to store the size. The line at the end reads *sizep back,
    // which is valid because a failed exchange has returned before it.
    c.outputs(sizep);
    if (c.exchange(H2N_ROW("GET_LOG_SIZE"), req) != 0)
        return -1;
    return c.ok("year=%d, month=%d, day=%d, Ret[size=%d] \r\n", year, month, day, *sizep);
}

OAM_EXPORT int OAM_mc_setloglifetime(int32_t days)
{
    OpCall c(kOpMc, "mc_setloglifetime");
    c.params("days=%d \r\n", days);
    if (!c.linkOk())
        return -1;
    LogLifeReq req;
    OpInitReq(req, kMtSetLogLife);
    // Any value is passed on, zero and negative ones included; judging it is left to the MC.
    req.days = days;
    return OpSimpleSet(c, H2N_ROW("SET_LOG_LIFE"), req);
}

OAM_EXPORT int OAM_mc_getloglifetime(unsigned char getdefault, int32_t *daysp, unsigned char logflag)
{
    OpCall c(kOpMc, "mc_getloglifetime", OpLogFlag(logflag));
    c.params("getdefault=%d, daysp=0x%x \r\n", getdefault, P32(daysp));
    if (!daysp)
        return c.invalid("daysp == NULL \r\n");
    if (!c.linkOk())
        return -1;
    // The answer is a single 32-bit value, so ValueAnswerHandler serves this read as well as the
    // log size.
    McGetReq req = McGet(kMtGetLogLife, getdefault);
    c.outputs(daysp);
    if (c.exchange(H2N_ROW("GET_LOG_LIFE"), req) != 0)
        return -1;
    return c.ok("getdefault=%d, Ret[days=%d] \r\n", getdefault, *daysp);
}

OAM_EXPORT int OAM_mc_getlogtext(int16_t year, unsigned char month, unsigned char day, uint32_t start, uint32_t end,
                                 int32_t *loglenp, char *logtextp, int mode, unsigned char logflag)
{
    OpCall c(kOpMc, "mc_getlogtext", OpLogFlag(logflag));
    c.params("year=%d, month=%d, day=%d, start=%u, end=%u, loglenp=0x%x, logtextp=0x%x, mode=0x%x \r\n", year, month,
             day, start, end, P32(loglenp), P32(logtextp), OpMode16(mode));
    // start may equal end; just a reversed range is refused. A null loglenp is tested on its own
    // below and gets its own text.
    if (!DateOk(month, day) || !logtextp || end < start)
        return c.invalid("month == 0 || day == 0 || month > 12 || day > 31 || logtextp == NULL || end < start \r\n");
    if (!loglenp)
        return c.invalid("loglenp == NULL \r\n");
    if (!c.linkOk())
        return -1;
    // Taken once and used for the reservation, the request, the abort and the wait, so that all of
    // them mean the same record even if the current MC is changed in between.
    const uint8_t link = OApi_CurrentMc();
    // Handed to the record as well as to the first request, because the requests for later pieces
    // are made from the handler, where this call's context is no longer at hand.
    const uint8_t mute = c.ctx().logMute;
    const bool byEvent = OpMode16(mode) != 0;
    COEvtMgr &em = OApi_EvtMgr();
    // Reserved before anything is sent, so that the first answer finds the record. From here on
    // every failure to send has to release it again, or the next read on this link is told it is
    // busy.
    if (em.BeginLogOp(link, year, month, day, start, end, loglenp, logtextp, OpMode16(mode), mute) != 0) {
        const int32_t err = OApi_GetLastErr();
        if (err == OAM_ERR_BUSY)
            return c.fail(err, "invalid status. \r\n");
        return c.fail(err, "LinkLost. \r\n");
    }
    // Later pieces are asked for by the answers' handler.
    if (OApi_SendLogTextReq(link, year, month, day, start, COEvtMgr::LogPieceEnd(start, end), mute) != 0) {
        // Fetched before AbortLogOp, which could replace the thread's last error with one of its
        // own.
        const int32_t err = OApi_GetLastErr();
        // Nothing will answer: the link's reservation is free again at once.
        em.AbortLogOp(link);
        if (err == OAM_ERR_TIMEOUT || byEvent)
            return c.fail(err, "time out. \r\n");
        return c.fail(OAM_ERR_UNKNOWN, "Unknown error. \r\n");
    }
    // The text is still to come. loglenp and logtextp now belong to the running read and must stay
    // valid until it has ended.
    if (byEvent)
        return 0;
    if (em.WaitLogOp(link) == 0)
        return 0;
    // An MC result has had its line from the answer's handler already.
    const int32_t err = OApi_GetLastErr();
    if (err == OAM_ERR_TIMEOUT)
        return c.fail(err, "time out. \r\n");
    if (err == OAM_ERR_LINKLOST)
        return c.fail(err, "LinkLost. \r\n");
    // Reached for errors other than timeout and lost link. Logging again here would give the same
    // failure a second line.
    return -1;
}

// ---- NET1 connection settings ------------------------------------------------------------------

OAM_EXPORT int OAM_mc_setnet1conncfg(int n, int b, int bt, const char *ipp, int32_t port)
{
    OpCall c(kOpMc, "mc_setnet1conncfg");
    c.params("n=%d, b=%d, bt=%d, ipp=%s, port=%d \r\n", OpByte(n), OpByte(b), OpByte(bt), OpStr(ipp), port);
    if (!c.addrOk(n, b, bt))
        return -1;
    // An empty address is allowed.
    if (!ipp || strnlen(ipp, kTextField) >= kTextField)
        return c.invalid("ipp == NULL || strlen overflow \r\n");
    if (!c.linkOk())
        return -1;
    Net1SetReq req;
    OpInitReq(req, kMtSetNet1);
    req.n = OpByte(n);
    req.b = OpByte(b);
    req.bt = OpByte(bt);
    FillText(req.ip, ipp);
    // There is no layout row to convert this message, so the port is swapped by hand and the head
    // by ConvByteOrder. The address bytes and the text need no conversion. Swapping either twice
    // would restore host order.
    req.port = static_cast<int32_t>(NetSwap32(static_cast<uint32_t>(port)));
    req.h.ConvByteOrder(MSG_HOST_TO_NET);
    c.keepMcRet();
    return OpSimpleSet(c, nullptr, req);
}

OAM_EXPORT int OAM_mc_getnet1conncfg(int n, int b, int bt, char *ipp, int32_t *portp, unsigned char logflag)
{
    OpCall c(kOpMc, "mc_getnet1conncfg", OpLogFlag(logflag));
    c.params("n=%d, b=%d, bt=%d, ipp=0x%x, portp=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt), P32(ipp), P32(portp));
    if (!c.addrOk(n, b, bt))
        return -1;
    if (!ipp || !portp)
        return c.invalid("ipp == NULL || portp == NULL \r\n");
    if (!c.linkOk())
        return -1;
    Net1GetReq req;
    OpInitReq(req, kMtGetNet1);
    req.n = OpByte(n);
    req.b = OpByte(b);
    req.bt = OpByte(bt);
    req.h.ConvByteOrder(MSG_HOST_TO_NET);
    // The handler writes through this object, so it must outlive the wait; as a local of this
    // function it does. The order of the pointers matters: get<0> is the address text, get<1> the
    // port.
    Net1Out out{ipp, portp};
    return OpSimpleGet(c, nullptr, req, out, [&] {
        // Runs once the outputs are filled. The %.32s limit is needed, since a full 32-byte
        // address has no NUL behind it.
        return c.ok("n=%d, b=%d, bt=%d, Ret[ip=%.32s, portp=%d] \r\n", OpByte(n), OpByte(b), OpByte(bt), ipp, *portp);
    });
}

// ---- Operator authentication -------------------------------------------------------------------

OAM_EXPORT int OAM_mc_UserAuth(const char *pszUser, const char *pszPassword)
{
    OpCall c(kOpMc, "mc_UserAuth");
    if (!pszUser || !pszPassword)
        return c.invalid("pszUser == NULL || pszPassword == NULL \r\n");
    // A name of 31 characters is the longest that fits with its NUL. The password has the same
    // limit, although just its digest is sent, and its refusal line shows a length and not the
    // text.
    if (strnlen(pszUser, kAuthName) >= kAuthName)
        return c.invalid("pszUser length(%d) >= %d \r\n", static_cast<int>(strlen(pszUser)), int{kAuthName});
    if (strnlen(pszPassword, kAuthName) >= kAuthName)
        return c.invalid("pszPassword length(%d) >= %d \r\n", static_cast<int>(strlen(pszPassword)), int{kAuthName});
    // The password never reaches the log.
    OLog_Printf(&g_OamLog, LOG_MOD_SYS, "%s >>> params: pszUser='%s', pszPassword='********' \r\n", c.name(),
                pszUser);
    if (!c.linkOk())
        return -1;
    UserAuthReq req;
    OpInitReq(req, MT_USER_AUTH);
    FillText(req.user, pszUser);
    // An MD5 digest is 16 bytes, so 32 hex digits and a NUL. All 33 bytes go into the 48-byte
    // digest field below.
    char hex[33];
    OApi_Md5Hex(pszPassword, strlen(pszPassword), hex);
    std::memcpy(req.digest, hex, sizeof hex);
    // explicit_bzero is used because the compiler may not drop it, as it may a memset of a buffer
    // that is not read again.
    explicit_bzero(hex, sizeof hex);
    req.h.ConvByteOrder(MSG_HOST_TO_NET);
    c.keepMcRet();
    // The result is kept in rc so that the request, which still holds the digest, can be wiped
    // before returning on success and failure alike.
    const int rc = OpSimpleSet(c, nullptr, req);
    explicit_bzero(&req, sizeof req);
    return rc;
}

}  // extern "C"

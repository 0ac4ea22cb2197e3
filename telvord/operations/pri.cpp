// PRI D-channels: add, modify, delete, activate and deactivate a D-channel
// of a PRI board, read one or every D-channel configuration and a
// D-channel's state; and the handlers of the two reading answers.
#include "operations/xoip.h"

#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"
#include "operations/op_print.h"

#include "runtime/layouts.h"
#include "runtime/netcom.h"
#include "runtime/tls.h"

#include <cstring>
#include <iterator>

namespace {

// These limits are exclusive: the highest number accepted is one below each of them.
constexpr int kNodes = OAM_MAX_NODES;
constexpr int kBrds = OAM_DCH_BRD_LIMIT;
constexpr int kSpans = OAM_DCH_SPAN_LIMIT;
// The most items a list read stores. The caller gives no array size, so the array behind dchcfgp
// must have room for this many.
constexpr uint32_t kListMax = OAM_DCH_LIST_MAX;
constexpr uint32_t kItemSize = sizeof(DCH_CFG_ITEM);

// Request types; the answer to 0x1453 arrives as 0x9453, a value MsgRespType() derives for the
// handler table.
enum : uint16_t {
    kMtAddDch = 0x1450,
    kMtModifyDch = 0x1451,
    kMtDelDch = 0x1452,
    kMtGetDch = 0x1453,
    kMtActiveDch = 0x1454,
    kMtGetDchStatus = 0x1455,
};

#pragma pack(push, 1)
// Neither the D-channel's node (the PRI board's) nor its Id is sent.
struct DchCfgReq {
    // The fields after the head are single bytes, so they need no byte swapping; their order is
    // the order on the wire.
    MSG_HEAD h;
    uint8_t node, brd;
    uint8_t dchBrd, span, ts, l2, nf, swt;
};
struct DchReq {
    MSG_HEAD h;
    uint8_t node, brd;
    uint8_t dchBrd, span;
};
struct GetDchReq {
    MSG_HEAD h;
    uint8_t node, brd;
    // With all set to 1 the board and span below are sent as 0 and the answer may hold several
    // items.
    uint8_t all;
    uint8_t dchBrd, span;
    uint8_t getdefault;
};
struct ActiveDchReq {
    MSG_HEAD h;
    uint8_t node, brd;
    uint8_t dchBrd, span;
    uint8_t bEnable;
};
#pragma pack(pop)
// The packed layout must agree in size with the conversion row named at the call: here a 12-byte
// head and 8 single bytes make 20. A field added to a struct must be added to its row as well.
static_assert(sizeof(DchCfgReq) == 20 && sizeof(DchCfgReq) == H2N_RowSize("ADD_D_CH") &&
              sizeof(DchCfgReq) == H2N_RowSize("MODIFY_D_CH"));
static_assert(sizeof(DchReq) == 16 && sizeof(DchReq) == H2N_RowSize("DEL_D_CH") &&
              sizeof(DchReq) == H2N_RowSize("GET_D_CH_STATUS"));
static_assert(sizeof(GetDchReq) == 18 && sizeof(GetDchReq) == H2N_RowSize("GET_D_CH"));
static_assert(sizeof(ActiveDchReq) == 17 && sizeof(ActiveDchReq) == H2N_RowSize("ACTIVE_D_CH"));
// Items are copied from the answer straight into the caller's array, so the struct and the wire
// item must have the same size.
static_assert(H2N_RowSize("DCH_CFG_ITEM") == kItemSize);

// Output blocks shared by the exports and the handlers: {count, items}
// (count null for the single read) and {state, link-up counter}.
using DchCfgOut = OpOutputs<int32_t, DCH_CFG_ITEM>;
using DchStatusOut = OpOutputs<uint8_t, int32_t>;

DCH_ADDR Addr(DCH_VALUE v) { return DCH_ADDR{v.nodeno, v.brdno, v.spanno}; }

// Only upper limits are tested. Callers compare the two nodes first, so a mismatch gets its own
// error code instead of the range error.
bool ChInRange(BRD_VALUE pribrd, DCH_ADDR ch)
{
    return pribrd.nodeno < kNodes && ch.nodeno < kNodes && ch.brdno < kBrds && ch.spanno < kSpans;
}

// Add, modify and delete: the node test, the ranges, the link, one request
// answered by the MC's result. what names the D-channel in the lines.
template <class Req>
int ChangeDch(OpCall &c, const char *what, BRD_VALUE pribrd, DCH_ADDR ch, const char *row, Req &req)
{
    // The D-channel's node is not part of the request, so a different node would be lost silently:
    // board node 1 with D-channel node 2 is refused here with OAM_ERR_NOTSUPPORT, before any range
    // is looked at.
    if (ch.nodeno != pribrd.nodeno)
        return c.fail(OAM_ERR_NOTSUPPORT, "invalid param. pribrd.nodeno != %s.nodeno \r\n", what);
    if (!ChInRange(pribrd, ch))
        return c.invalid("pribrd.nodeno >= %d || %s.nodeno >= %d || %s.brdno >= %d || %s.spanno >= %d \r\n", kNodes,
                         what, kNodes, what, kBrds, what, kSpans);
    // Comes after the parameter tests, so bad arguments are reported as such even when the link is
    // down.
    if (!c.linkOk())
        return -1;
    return OpSimpleSet(c, row, req);
}

int CfgDch(uint16_t mt, const char *name, const char *row, BRD_VALUE pribrd, const DCH_CFG_ITEM &cfg)
{
    OpCall c(kOpPri, name);
    c.params("pribrd<n=%d, b=%d>, dchcfg<dch<%d:%d:%d>, ts=%d, l2=%d, nf=%d, swt=%d, Id=%d> \r\n", pribrd.nodeno,
             pribrd.brdno, cfg.ch.nodeno, cfg.ch.brdno, cfg.ch.spanno, cfg.ts, cfg.l2, cfg.nf, cfg.swt, cfg.Id);
    // The request is filled before the arguments are tested, which does no harm: ChangeDch() sends
    // it only after its tests have passed.
    DchCfgReq req;
    OpInitReq(req, mt);
    req.node = pribrd.nodeno;
    req.brd = pribrd.brdno;
    req.dchBrd = cfg.ch.brdno;
    req.span = cfg.ch.spanno;
    req.ts = cfg.ts;
    req.l2 = cfg.l2;
    req.nf = cfg.nf;
    req.swt = cfg.swt;
    return ChangeDch(c, "dchcfg.ch", pribrd, cfg.ch, row, req);
}

// Shared by delete and the state read, whose requests differ only in the message type. It tests
// nothing; that is left to the callers.
DchReq DchRequest(uint16_t mt, BRD_VALUE pribrd, DCH_VALUE dch)
{
    DchReq req;
    OpInitReq(req, mt);
    req.node = pribrd.nodeno;
    req.brd = pribrd.brdno;
    req.dchBrd = dch.brdno;
    req.span = dch.spanno;
    return req;
}

// Both reads of D-channel configurations: the list (all) or one D-channel.
int GetDchCfg(bool all, BRD_VALUE pribrd, DCH_VALUE dch, uint8_t getdefault, int32_t *dchnump,
              DCH_CFG_ITEM *dchcfgp, unsigned char logflag)
{
    // The flag picks the name in the log as well, so the two reads can be told apart there
    // although they share this code.
    OpCall c(kOpPri, all ? "pri_getalldchcfg" : "pri_getdchcfg", OpLogFlag(logflag));
    if (all)
        c.params("pribrd<n=%d, b=%d>, getdefault=%d, dchnump=0x%x, dchcfgp=0x%x \r\n", pribrd.nodeno, pribrd.brdno,
                 getdefault, P32(dchnump), P32(dchcfgp));
    else
        c.params("pribrd<n=%d, b=%d>, dch<%d:%d:%d>, getdefault=%d, dchcfgp=0x%x \r\n", pribrd.nodeno, pribrd.brdno,
                 dch.nodeno, dch.brdno, dch.spanno, getdefault, P32(dchcfgp));
    if (pribrd.nodeno >= kNodes || !dchcfgp)
        return c.invalid("pribrdp->nodeno >= %d || dchcfgp == NULL \r\n", kNodes);
    // Only the list read needs a place for the count; the single read passes null by design.
    if (all && !dchnump)
        return c.invalid("dchnump == NULL \r\n");
    // The list read skips these tests, because its dch is just an empty filler.
    if (!all) {
        if (dch.nodeno != pribrd.nodeno)
            return c.fail(OAM_ERR_NOTSUPPORT, "invalid param. pribrd.nodeno != dch.nodeno \r\n");
        if (!ChInRange(pribrd, Addr(dch)))
            return c.invalid("dch.nodeno >= %d || dch.brdno >= %d || dch.spanno >= %d \r\n", kNodes, kBrds, kSpans);
    }
    if (!c.linkOk())
        return -1;
    GetDchReq req;
    OpInitReq(req, kMtGetDch);
    req.node = pribrd.nodeno;
    req.brd = pribrd.brdno;
    req.all = all ? 1 : 0;
    // The list read covers the whole board, so no single D-channel is named in it.
    req.dchBrd = all ? 0 : dch.brdno;
    req.span = all ? 0 : dch.spanno;
    req.getdefault = getdefault;
    // The null count pointer is how OnDchCfg() recognises a single read: it then stores one item
    // at most and writes no count. The block's type must stay the one the handler is instantiated
    // with.
    DchCfgOut out(all ? dchnump : nullptr, dchcfgp);
    // The lambda looks at the caller's own buffers, which the answer handler fills, so it must not
    // run before the answer is in.
    return OpSimpleGet(c, H2N_ROW("GET_D_CH"), req, out, [&] {
        // Skips building the item text when the line would not be logged; the read itself still
        // counts as a success.
        if (!c.wanted())
            return 0;
        // The single read shows a count of 0 and no item.
        const int32_t num = all ? *dchnump : 0;
        TextBuf t;
        t.add("num=%d dchcfg<", num);
        // A long list may not fit, so the loop ends as soon as the text is full; the caller's
        // array is not affected by that.
        for (int32_t i = 0; i < num && !t.full(); ++i) {
            const DCH_CFG_ITEM &d = dchcfgp[i];
            t.item("%d(dch<%d:%d:%d>, ts=%d, l2=%d, nf=%d, swt=%d, Id=%d) ", i, d.ch.nodeno, d.ch.brdno, d.ch.spanno,
                   d.ts, d.l2, d.nf, d.swt, d.Id);
        }
        return c.ok("pribrd<n=%d, b=%d>, getdefault=%d, Ret[%s] \r\n", pribrd.nodeno, pribrd.brdno, getdefault,
                    t.c_str());
    });
}

// Activate and deactivate log alike, under one name.
int ActiveDch(BRD_VALUE pribrd, DCH_VALUE dch, uint8_t enable)
{
    OpCall c(kOpPri, "pri_activedch");
    c.params("pribrd<n=%d, b=%d>, dch<%d:%d:%d>, bEnable=%d \r\n", pribrd.nodeno, pribrd.brdno, dch.nodeno,
             dch.brdno, dch.spanno, enable);
    // Same rule as in ChangeDch(): the D-channel's node is not sent, so it has to equal the
    // board's.
    if (dch.nodeno != pribrd.nodeno)
        return c.fail(OAM_ERR_NOTSUPPORT, "invalid param. pribrdp->nodeno != dchp->nodeno \r\n");
    if (pribrd.nodeno >= kNodes)
        return c.invalid("pribrdp->nodeno >= %d \r\n", kNodes);
    if (!c.linkOk())
        return -1;
    ActiveDchReq req;
    OpInitReq(req, kMtActiveDch);
    req.node = pribrd.nodeno;
    req.brd = pribrd.brdno;
    req.dchBrd = dch.brdno;
    req.span = dch.spanno;
    // The only difference between the two operations on the wire: 1 activates, 0 deactivates.
    req.bEnable = enable;
    // This call reports a failed exchange without a line of its own. The
    // link test above passed, so the library is up and the call gate held.
    if (OApi_SendAndWait(OApi_CurrentMc(), kMtActiveDch, H2N_ROW("ACTIVE_D_CH"), &req, sizeof req, &c.slot(), 0,
                         0) != 0) {
        // Whatever the reason for the failed exchange, the caller sees a timeout as the last
        // error.
        OApi_SetLastErr(OAM_ERR_TIMEOUT);
        return -1;
    }
    // The exchange can succeed while the MC still refuses the operation, so its result is tested
    // separately.
    if (c.mcResult() != 0)
        return -1;
    return c.ok();
}

// ---- Answers -----------------------------------------------------------------------

// 0x9453: count, then 8-byte items. The list read gets the count (items
// present only) and every item; the single read only the first item.
int OnDchCfg(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return VoipAnswer<DchCfgOut>(link, msg, len, true, [](MsgReader &r, DchCfgOut &o) {
        // The count is read before r.Ok() is asked, so an answer too short to hold it leaves the
        // caller's buffers untouched.
        const uint8_t count = r.U8();
        if (!r.Ok() || !o.get<1>())
            return;
        int32_t *nump = o.get<0>();
        // With a count of 5 but bytes for only 3 items, the list read takes 3; the single read
        // takes 1, or 0 if the answer has no item. Without this limit the loop could run past the
        // message or the caller's array.
        const uint32_t n = r.Clamp(count, kItemSize, nump ? kListMax : 1);
        for (uint32_t i = 0; i < n; ++i)
            r.Bytes(o.get<1>() + i, kItemSize);
        // Reports the number of items actually stored, which can be lower than the count in the
        // message.
        if (nump)
            *nump = static_cast<int32_t>(n);
    });
}

// 0x9455: state byte, then the 32-bit link-up counter.
int OnDchStatus(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return VoipAnswer<DchStatusOut>(link, msg, len, true, [](MsgReader &r, DchStatusOut &o) {
        // Both values are read before the test, so a truncated answer changes neither output, not
        // even the state.
        const uint8_t state = r.U8();
        const int32_t count = r.I32();
        if (!r.Ok())
            return;
        // Each output is tested on its own: the counter pointer is optional for callers of
        // OAM_pri_getdchstatus().
        if (o.get<0>())
            *o.get<0>() = state;
        if (o.get<1>())
            *o.get<1>() = count;
    });
}

constexpr uint16_t kRespHead = 14;

// The length for the configuration answer covers only the head and the count byte, 14 + 1 = 15,
// because the number of items varies and may be zero. The state answer has a fixed body, so its
// length comes from its row.
constexpr MSG_HANDLER_ENTRY kRows[] = {
    {MsgRespType(kMtGetDch), kRespHead + 1, &OnDchCfg},
    {MsgRespType(kMtGetDchStatus), static_cast<uint16_t>(H2N_RowSize("GET_D_CH_STATUS_RESP")), &OnDchStatus},
};
// Ties the row to what OnDchStatus() reads: 14 bytes of head, 1 of state and 4 of counter, 19 in
// all.
static_assert(H2N_RowSize("GET_D_CH_STATUS_RESP") == kRespHead + 1 + 4);

}  // namespace

// The rows have internal linkage, so this table is the way to reach the handlers from outside.
const MSG_HANDLER_TABLE g_PriHandlers = {kRows, std::size(kRows)};

// ---- Exports --------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_pri_adddch(BRD_VALUE pribrd, DCH_CFG_ITEM dchcfg)
{
    // Add and modify send the same layout and differ only in message type, log name and conversion
    // row.
    return CfgDch(kMtAddDch, "pri_adddch", H2N_ROW("ADD_D_CH"), pribrd, dchcfg);
}

OAM_EXPORT int OAM_pri_modifydch(BRD_VALUE pribrd, DCH_CFG_ITEM dchcfg)
{
    return CfgDch(kMtModifyDch, "pri_modifydch", H2N_ROW("MODIFY_D_CH"), pribrd, dchcfg);
}

OAM_EXPORT int OAM_pri_deldch(BRD_VALUE pribrd, DCH_VALUE dch)
{
    OpCall c(kOpPri, "pri_deldch");
    c.params("pribrd<n=%d, b=%d>, dch<%d:%d:%d> \r\n", pribrd.nodeno, pribrd.brdno, dch.nodeno, dch.brdno,
             dch.spanno);
    // Built ahead of the tests like in CfgDch(); ChangeDch() decides whether it is sent.
    DchReq req = DchRequest(kMtDelDch, pribrd, dch);
    return ChangeDch(c, "dch", pribrd, Addr(dch), H2N_ROW("DEL_D_CH"), req);
}

OAM_EXPORT int OAM_pri_getdchcfg(BRD_VALUE pribrd, DCH_VALUE dch, uint8_t getdefault, DCH_CFG_ITEM *dchcfgp,
                                 unsigned char logflag)
{
    return GetDchCfg(false, pribrd, dch, getdefault, nullptr, dchcfgp, logflag);
}

OAM_EXPORT int OAM_pri_getalldchcfg(BRD_VALUE pribrd, uint8_t getdefault, int32_t *dchnump, DCH_CFG_ITEM *dchcfgp,
                                    unsigned char logflag)
{
    // The empty DCH_VALUE only fills the parameter; with all set it is neither tested nor sent.
    return GetDchCfg(true, pribrd, DCH_VALUE{}, getdefault, dchnump, dchcfgp, logflag);
}

OAM_EXPORT int OAM_pri_activedch(BRD_VALUE pribrd, DCH_VALUE dch) { return ActiveDch(pribrd, dch, 1); }

OAM_EXPORT int OAM_pri_deactivedch(BRD_VALUE pribrd, DCH_VALUE dch) { return ActiveDch(pribrd, dch, 0); }

OAM_EXPORT int OAM_pri_getdchstatus(BRD_VALUE pribrd, DCH_VALUE dch, uint8_t *statusp, int32_t *DLinkOKCntrp,
                                    unsigned char logflag)
{
    OpCall c(kOpPri, "pri_getdchstatus", OpLogFlag(logflag));
    c.params("pribrd<n=%d, b=%d>, dch<%d:%d:%d>, statusp=0x%x, DLinkOKCntrp=0x%x \r\n", pribrd.nodeno, pribrd.brdno,
             dch.nodeno, dch.brdno, dch.spanno, P32(statusp), P32(DLinkOKCntrp));
    if (dch.nodeno != pribrd.nodeno)
        return c.fail(OAM_ERR_NOTSUPPORT, "invalid param. pribrd.nodeno != dch.nodeno \r\n");
    // statusp is required, since the log line below reads through it; DLinkOKCntrp may be null.
    if (pribrd.nodeno >= kNodes || !statusp)
        return c.invalid("pribrd.nodeno >= %d || statusp == NULL \r\n", kNodes);
    if (!c.linkOk())
        return -1;
    DchReq req = DchRequest(kMtGetDchStatus, pribrd, dch);
    // Type and order of the outputs must match OnDchStatus(), which stores the state through the
    // first and the counter through the second.
    DchStatusOut out(statusp, DLinkOKCntrp);
    return OpSimpleGet(c, H2N_ROW("GET_D_CH_STATUS"), req, out, [&] {
        // A counter the caller did not ask for is shown as 0, so a 0 in this line does not prove
        // that the link never came up.
        return c.ok("pribrd<n=%d, b=%d>, dch<%d:%d:%d>, Ret[status=%d, DLinkOKCntr=%d] \r\n", pribrd.nodeno,
                    pribrd.brdno, dch.nodeno, dch.brdno, dch.spanno, *statusp, DLinkOKCntrp ? *DLinkOKCntrp : 0);
    });
}

}  // extern "C"

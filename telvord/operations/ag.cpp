// Analogue gateway boards: link and loop control, their state lists, a test
// message and the board query. These calls build their requests in network
// order themselves and send them without a layout row; the family has no
// link test, so any failure of the exchange reads as a time-out.
#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"
#include "operations/op_print.h"

#include "runtime/framing.h"
#include "runtime/layouts.h"

#include <cstring>
#include <iterator>

namespace {

constexpr int kNodes = OAM_MAX_NODES;
constexpr uint16_t kBrdLimit = OAM_AG_BRDNO_LIMIT;
constexpr uint16_t kBrdAll = OAM_AG_BRDNO_ALL;
constexpr int32_t kParamMax = OAM_AG_TEST_PARAM_MAX;

constexpr uint16_t kMtSetLinkCtrl = 0x14F2;
constexpr uint16_t kMtSetLoopCtrl = 0x14F3;
constexpr uint16_t kMtGetLoopCtrl = 0x14F4;
constexpr uint16_t kMtGetLinkCtrl = 0x14F5;
constexpr uint16_t kMtTestMsg = 0x14F6;
constexpr uint16_t kMtBrdQuery = 0x14F7;

#pragma pack(push, 1)
struct AgSetLinkReq {
    MSG_HEAD h;
    uint8_t node;
    uint16_t src;
    uint16_t dst;
    uint8_t ctrl;
};
struct AgSetLoopReq {
    MSG_HEAD h;
    uint8_t node;
    uint16_t brd;
    uint8_t ctrl;
};
// The reads and the board query carry the node alone.
struct AgNodeReq {
    MSG_HEAD h;
    uint8_t node;
};
struct AgTestReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t type;
    uint32_t time;
    int32_t paramLen;
    uint8_t param[kParamMax];
};
#pragma pack(pop)
static_assert(sizeof(AgSetLinkReq) == 18 && sizeof(AgSetLinkReq) == H2N_RowSize("AG_SET_LINKCTRL"));
static_assert(sizeof(AgSetLoopReq) == 16 && sizeof(AgSetLoopReq) == H2N_RowSize("AG_SET_LOOPCTRL"));
static_assert(sizeof(AgNodeReq) == 13 && sizeof(AgNodeReq) == H2N_RowSize("AG_BRD_QUERY"));
static_assert(sizeof(AgTestReq) == 534 && sizeof(AgTestReq) == H2N_RowSize("AG_TEST_MSG"));
constexpr uint32_t kTestFixed = sizeof(AgTestReq) - kParamMax;  // 22

// A zeroed request with its head in network order; length is the number of
// bytes sent (the record's size unless the request is shorter).
template <class Req>
void AgInitReq(Req &req, uint16_t mt, uint32_t length = sizeof(Req))
{
    OpInitReq(req, mt);
    req.h.Len = NetSwap16(static_cast<uint16_t>(length - MSG_LEN_FIELD_SIZE));
    req.h.MT = NetSwap16(mt);
}

AgNodeReq NodeReq(uint16_t mt, uint8_t node)
{
    AgNodeReq req;
    AgInitReq(req, mt);
    req.node = node;
    return req;
}

// Shared by the exports and the handlers of the two state lists.
using LoopOut = OpOutputs<int32_t, AG_LOOP_STATUS>;
using LinkOut = OpOutputs<int32_t, AG_LINK_STATUS>;
using QueryOut = OpOutputs<uint8_t, uint8_t>;

// A read of node n whose handler fills out; okLine writes the "Ok." line.
template <class Out, class OkLine>
int AgRead(OpCall &c, uint16_t mt, uint8_t n, Out &out, OkLine &&okLine)
{
    c.ctx().node = n;  // for the handler's own line
    AgNodeReq req = NodeReq(mt, n);
    return OpSimpleGet(c, nullptr, req, out, std::forward<OkLine>(okLine));
}

// ---- Answers ---------------------------------------------------------------------

// The waited slot of a reply with Ret 0 and an output block, or null (the
// caller then copies nothing). Runs under the sequence-number lock.
WAIT_SLOT *TakeReply(uint8_t link, const MsgReader &r)
{
    COWtRespTab &tab = WtRespTab();
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0 || r.Ret() != 0)
        return nullptr;
    WAIT_SLOT *slot = tab.GetSlot(r.SN());
    return slot && slot->ctx.pOut ? slot : nullptr;
}

// A state list: count (16-bit) then items; the count stored is the items
// present, cut to the caller's room. readItem reads one item.
template <class Out, class Item, class ReadItem>
int CopyList(uint8_t link, const uint8_t *msg, uint32_t len, uint32_t room, const char *answerName,
             ReadItem &&readItem)
{
    SnLockGuard lock;
    MsgReader r(msg, len);
    WAIT_SLOT *slot = TakeReply(link, r);
    if (!slot)
        return 0;
    if (answerName)
        OpAnswerLog(kOpAg, answerName, link, slot->ctx).line("n=%d, ret=%d \r\n", slot->ctx.node, 0);
    const Out *out = OpCtx_Out<Out>(slot->ctx);
    int32_t *countp = out->template get<0>();
    Item *items = out->template get<1>();
    *countp = 0;
    r.SkipRespHead();
    const uint32_t count = r.U16();
    if (!r.Ok())
        return WAIT_RET_MALFORMED;
    const uint32_t kept = r.Clamp(count, sizeof(Item), room);
    for (uint32_t i = 0; i < kept; ++i)
        items[i] = readItem(r);
    *countp = static_cast<int32_t>(kept);
    return 0;
}

int OnLoopStates(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return CopyList<LoopOut, AG_LOOP_STATUS>(link, msg, len, OAM_AG_LOOP_STATUS_MAX, "[AG][Resp] ag_getloopback",
                                             [](MsgReader &r) {
                                                 AG_LOOP_STATUS s;
                                                 s.brdno = r.I16();
                                                 s.state = r.U8();
                                                 return s;
                                             });
}

int OnLinkStates(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return CopyList<LinkOut, AG_LINK_STATUS>(link, msg, len, OAM_AG_LINK_STATUS_MAX, nullptr, [](MsgReader &r) {
        AG_LINK_STATUS s;
        s.brdno1 = r.I16();
        s.brdno2 = r.I16();
        s.state = r.U8();
        return s;
    });
}

int OnBrdQuery(uint8_t link, const uint8_t *msg, uint32_t len)
{
    SnLockGuard lock;
    MsgReader r(msg, len);
    WAIT_SLOT *slot = TakeReply(link, r);
    if (!slot)
        return 0;
    r.SkipRespHead();
    const uint8_t b1 = r.U8();
    const uint8_t b2 = r.U8();
    if (!r.Ok())
        return WAIT_RET_MALFORMED;
    const QueryOut *out = OpCtx_Out<QueryOut>(slot->ctx);
    *out->get<0>() = b1;
    *out->get<1>() = b2;
    return 0;
}

constexpr MSG_HANDLER_ENTRY kRows[] = {
    {MsgRespType(kMtGetLoopCtrl), static_cast<uint16_t>(H2N_RowSize("AG_GET_LOOPCTRL_RESP")), &OnLoopStates},
    {MsgRespType(kMtGetLinkCtrl), static_cast<uint16_t>(H2N_RowSize("AG_GET_LINKCTRL_RESP")), &OnLinkStates},
    {MsgRespType(kMtBrdQuery), static_cast<uint16_t>(H2N_RowSize("AG_BRD_QUERY_RESP")), &OnBrdQuery},
};

}  // namespace

// Registered in the wait table's family list.
extern const MSG_HANDLER_TABLE g_AgHandlers;
const MSG_HANDLER_TABLE g_AgHandlers = {kRows, std::size(kRows)};

// ---- Exports ---------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_ag_setlinkctrl(unsigned char n, uint16_t srcbrdno, uint16_t dstbrdno, unsigned char linkctrl)
{
    OpCall c(kOpAg, "ag_setlinkctrl");
    c.params("n=%d, srcbrdno=%d, dstbrdno=%d, linkctrl=%d \r\n", n, srcbrdno, dstbrdno, linkctrl);
    if (n >= kNodes || srcbrdno >= kBrdLimit || dstbrdno >= kBrdLimit)
        return c.invalid("nodeno>=%d || srcbrdno>=%d || dstbrdno>=%d \r\n", kNodes, kBrdLimit, kBrdLimit);
    AgSetLinkReq req;
    AgInitReq(req, kMtSetLinkCtrl);
    req.node = n;
    req.src = NetSwap16(srcbrdno);
    req.dst = NetSwap16(dstbrdno);
    req.ctrl = linkctrl;
    return OpSimpleSet(c, nullptr, req);
}

OAM_EXPORT int OAM_ag_setloopback(unsigned char n, uint16_t brdno, unsigned char loopctrl)
{
    OpCall c(kOpAg, "ag_setloopback");
    // The board shows as its low byte, signed: every board prints as -1.
    c.params("n=%d, brdno=%d, loopctrl=%d \r\n", n, int{static_cast<int8_t>(brdno & 0xFF)}, loopctrl);
    if (n >= kNodes || (brdno >= kBrdLimit && brdno != kBrdAll))
        return c.invalid("nodeno>=%d || brdno>=%d || brdno!=0xFFFF \r\n", kNodes, kBrdLimit);
    AgSetLoopReq req;
    AgInitReq(req, kMtSetLoopCtrl);
    req.node = n;
    req.brd = NetSwap16(brdno);
    req.ctrl = loopctrl;
    return OpSimpleSet(c, nullptr, req);
}

OAM_EXPORT int OAM_ag_getloopback(unsigned char n, int32_t *lpstnump, AG_LOOP_STATUS *loopstatusp,
                                  unsigned char logflag)
{
    OpCall c(kOpAg, "ag_getloopback", OpLogFlag(logflag));
    c.params("n=%d, lpstnump=0x%x, loopstatusp=0x%x \r\n", n, P32(lpstnump), P32(loopstatusp));
    if (n >= kNodes || !lpstnump || !loopstatusp)
        return c.invalid("nodeno>=%d || lpstnump==NULL || loopstatusp==NULL \r\n", kNodes);
    LoopOut out(lpstnump, loopstatusp);
    return AgRead(c, kMtGetLoopCtrl, n, out, [&] {
        TextBuf t;
        if (c.wanted()) {
            t.add("num=%d, loopstatus<", *lpstnump);
            for (int32_t i = 0; i < *lpstnump && !t.full(); ++i)
                t.item("%d(b=%d,st=%d) ", i, loopstatusp[i].brdno, loopstatusp[i].state);
        }
        return c.ok("n=%d, Ret[%s>] \r\n", n, t.c_str());
    });
}

OAM_EXPORT int OAM_ag_getlinkctrl(unsigned char n, int32_t *lkstnump, AG_LINK_STATUS *linkstatusp,
                                  unsigned char logflag)
{
    OpCall c(kOpAg, "ag_getlinkctrl", OpLogFlag(logflag));
    c.params("n=%d, lkstnump=0x%x, linkstatusp=0x%x \r\n", n, P32(lkstnump), P32(linkstatusp));
    if (n >= kNodes || !lkstnump || !linkstatusp)
        return c.invalid("nodeno>=%d || lkstnump==NULL || linkstatusp==NULL \r\n", kNodes);
    LinkOut out(lkstnump, linkstatusp);
    return AgRead(c, kMtGetLinkCtrl, n, out, [&] {
        TextBuf t;
        if (c.wanted()) {
            t.add("num=%d, linkstatus<", *lkstnump);
            for (int32_t i = 0; i < *lkstnump && !t.full(); ++i)
                t.item("%d(b1=%d,b2=%d,st=%d) ", i, linkstatusp[i].brdno1, linkstatusp[i].brdno2,
                       linkstatusp[i].state);
        }
        return c.ok("n=%d, %s>\r\n", n, t.c_str());
    });
}

OAM_EXPORT int OAM_ag_testmsg(unsigned char n, unsigned char TypeNo, uint32_t uiTime, int32_t ParamLen,
                              const uint8_t *Param)
{
    OpCall c(kOpAg, "ag_testmsg");
    c.params("n=%d, TypeNo=%d, uiTime=0x%x, ParamLen=%d, Param=0x%x \r\n", n, TypeNo, uiTime, ParamLen, P32(Param));
    // The message holds at most 512 parameter bytes.
    if (ParamLen < 0 || ParamLen > kParamMax)
        return c.invalid("ParamLen<0 || ParamLen>%d \r\n", kParamMax);
    const uint32_t length = kTestFixed + static_cast<uint32_t>(ParamLen);
    AgTestReq req;
    AgInitReq(req, kMtTestMsg, length);
    req.node = n;
    req.type = TypeNo;
    req.time = NetSwap32(uiTime);
    req.paramLen = static_cast<int32_t>(NetSwap32(static_cast<uint32_t>(ParamLen)));
    if (Param && ParamLen > 0)
        std::memcpy(req.param, Param, static_cast<size_t>(ParamLen));
    if (TypeNo == 0) {
        // Type 0 carries one 32-bit value first.
        uint32_t v;
        std::memcpy(&v, req.param, sizeof v);
        v = NetSwap32(v);
        std::memcpy(req.param, &v, sizeof v);
    }
    if (c.exchange(kMtTestMsg, nullptr, &req, length) != 0)
        return -1;
    return c.ok();
}

OAM_EXPORT int OAM_ag_brdquery(unsigned char n, uint8_t *ucAngBoard1, uint8_t *ucAngBoard2, unsigned char logflag)
{
    OpCall c(kOpAg, "ag_brdquery", OpLogFlag(logflag));
    c.params("n=%d, ucAngBoard1=0x%x, ucAngBoard2=0x%x \r\n", n, P32(ucAngBoard1), P32(ucAngBoard2));
    // The answer is written through both pointers; the node goes out as given.
    if (!ucAngBoard1 || !ucAngBoard2)
        return c.invalid("ucAngBoard1==NULL || ucAngBoard2==NULL \r\n");
    QueryOut out(ucAngBoard1, ucAngBoard2);
    return AgRead(c, kMtBrdQuery, n, out, [&] {
        return c.ok("n=%d, Ret[ucAngBoard1=%d, ucAngBoard2=%d] \r\n", n, *ucAngBoard1, *ucAngBoard2);
    });
}

}  // extern "C"

// SIP stack of a SIP board: switched on and off, its configuration and
// extended configuration written and read, whether it runs, its IP allow
// list and IP filter; and the handlers of the reading answers, which copy
// whatever the answer carries whatever its result.
#include "operations/xoip.h"

#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"
#include "operations/op_print.h"

#include "runtime/layouts.h"

#include <cstddef>
#include <cstring>
#include <iterator>

namespace {

// Sends SIP commands for a board to the MC and brings the answers back to the caller. An export
// picks a message type and a worker; the worker logs the parameters, checks them, builds a packed
// request and has it exchanged. For a read it first puts the caller's pointer into an output
// block, and the handler that the table binds to the answer's type writes through that block. The
// worker then reads the result back from the caller's memory for the Ok line, so block and pointer
// have to stay valid until then.
constexpr int kNodes = OAM_MAX_NODES;
constexpr uint32_t kAllowMax = OAM_SIP_ALLOWIP_MAX;
constexpr uint32_t kAllowItem = sizeof(SIP_ALLOWIP_ITEM);
constexpr int16_t kMcNoState = -530;  // the MC has no state to give: read as OAM_SIP_STATUS_NONE

// The answer to a read carries the type that MsgRespType() makes of the request's, so a new read
// needs a value here and a row in kRows as well.
enum : uint16_t {
    kMtDeactiveStack = 0x14D0,
    kMtActiveStack = 0x14D1,
    kMtSetConfig = 0x14D2,
    kMtGetConfig = 0x14D3,
    kMtGetStackStatus = 0x14D4,
    kMtSetAllowList = 0x14D5,
    kMtGetAllowList = 0x14D6,
    kMtActiveFilter = 0x14D7,
    kMtDeactiveFilter = 0x14D8,
    kMtGetFilterStatus = 0x14D9,
    kMtSetConfigEx = 0x14DA,
    kMtGetConfigEx = 0x14DB,
};

#pragma pack(push, 1)
// Head, node and board are all that the switches and the reads send. Packing keeps the struct at
// 12 + 2 = 14 bytes, the size of the SIP_GENERAL_CMD row.
struct SipReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t brd;
};
template <class Rec>
struct SipRecReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t brd;
    Rec rec;
};
template <class Rec>
struct SipRecResp {
    RESP_MSG_HEAD h;
    Rec rec;
};
// Declared with room for the full list, though OAM_sip_setipallowlist sends just the part up to
// the last item in use.
struct AllowListReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t brd;
    SIP_ALLOWIP_LIST list;
};
#pragma pack(pop)
// The layout rows are kept apart from these structs. A field changed in one place alone would
// shift the fields behind it, so the sizes are tied together at compile time.
static_assert(sizeof(SipReq) == 14 && sizeof(SipReq) == H2N_RowSize("SIP_GENERAL_CMD"));
static_assert(sizeof(SipRecReq<SIP_CONFIG>) == 545 && sizeof(SipRecReq<SIP_CONFIG>) == H2N_RowSize("SET_SIP_CONFIG"));
static_assert(sizeof(SipRecReq<SIP_CONFIG_EX>) == 86 &&
              sizeof(SipRecReq<SIP_CONFIG_EX>) == H2N_RowSize("SET_SIP_CONFIG_EX"));
static_assert(sizeof(SipRecResp<SIP_CONFIG>) == H2N_RowSize("GET_SIP_CONFIG_RESP"));
static_assert(sizeof(SipRecResp<SIP_CONFIG_EX>) == H2N_RowSize("GET_SIP_CONFIG_EX_RESP"));
// 14 bytes before the list, 1 byte of count and 15 items of 64 bytes: 14 + 1 + 960 = 975.
static_assert(sizeof(AllowListReq) == 975 && sizeof(AllowListReq) == H2N_RowSize("SET_SIP_ALLOWIPLIST"));
static_assert(H2N_RowSize("GET_SIP_ALLOWIPLIST_RESP") == 14 + sizeof(SIP_ALLOWIP_LIST));

// ---- Record texts --------------------------------------------------------------
// Each piece ends with ","; texts are printed no further than their fields.

#define SIP_T "%.32s"

// Prints one record as label<...>, with a default label when none is given. A null record gives
// label<NULL>, so a caller may print before it has checked its arguments.
void PrintSipConfig(TextBuf &out, const SIP_CONFIG *c, const char *label)
{
    label = label ? label : "SipCfg";
    if (!c) {
        out.add("%s<NULL>,", label);
        return;
    }
    TextBuf t;
    t.add("%s<ip=" SIP_T ",port=%d>,", "udp", c->udp.ip, c->udp.port);
    t.add("%s<bUse=%d,Trans=%d,Ip=" SIP_T ",Port=%d,HostName=" SIP_T ">,", "proxy", c->proxy.bUse, c->proxy.Trans,
          c->proxy.Ip, c->proxy.Port, c->proxy.HostName);
    const SIP_ADDR *ra = c->tcp.remote_addr;
    t.add("%s<bTcpEnable=%d,Level=%d,Ip=" SIP_T ",Port=%d,Timeout=%d,remote_addr<0(" SIP_T ":%d) 1(" SIP_T
          ":%d) 2(" SIP_T ":%d) 3(" SIP_T ":%d)>>,",
          "tcp", c->tcp.bTcpEnable, c->tcp.Level, c->tcp.Ip, c->tcp.Port, c->tcp.Timeout, ra[0].ip, ra[0].port,
          ra[1].ip, ra[1].port, ra[2].ip, ra[2].port, ra[3].ip, ra[3].port);
    t.add("%s<bTlsEnable=%d,Ip=" SIP_T ",Port=%d>,", "tls", c->tls.bTlsEnable, c->tls.Ip, c->tls.Port);
    const SIP_TIMER_CFG &tm = c->timer;
    t.add("%s<rT1=%d,rT2=%d,rT4=%d,gLT=%d,iLT=%d,pT=%d,cGNRT=%d,cINRT=%d,gRTT=%d,Exp=%d,SE=%d>,", "timer", tm.rT1,
          tm.rT2, tm.rT4, tm.gLT, tm.iLT, tm.pT, tm.cGNRT, tm.cINRT, tm.gRTT, tm.Exp, tm.SE);
    t.add("%s<Ack=%d,Prack=%d>,", "ack", c->ack.Ack, c->ack.Prack);
    const SIP_DNS_CFG &d = c->dns;
    t.add("%s<Domain=" SIP_T ",SiteId=" SIP_T ",DNS1<" SIP_T ":%d,trans=%d>,DNS2<" SIP_T ":%d,trans=%d>,DNS3<" SIP_T
          ":%d,trans=%d>>,",
          "dns", d.Domain, d.SiteId, d.DNS1.ip, d.DNS1.port, d.DNS1.trans, d.DNS2.ip, d.DNS2.port, d.DNS2.trans,
          d.DNS3.ip, d.DNS3.port, d.DNS3.trans);
    out.add("%s<%s>,", label, t.c_str());
}

void PrintSipConfigEx(TextBuf &out, const SIP_CONFIG_EX *c, const char *label)
{
    label = label ? label : "SipCfgEx";
    if (!c) {
        out.add("%s<NULL>,", label);
        return;
    }
    TextBuf t;
    // Both members have the same type, so one loop prints them. std::pair's deduction turns the
    // two names into const char *; as arrays of different lengths they could not share one list.
    for (const auto &[name, ws] : {std::pair{"WSConfig", &c->WSConfig}, std::pair{"WSSConfig", &c->WSSConfig}})
        t.add("%s<Valid=%d,ip=" SIP_T ",port=%d>,", name, ws->Valid, ws->ip, ws->port);
    t.add("%s<traceTLS=%d,traceWSS=%d>,", "TraceConfig", c->TraceConfig.traceTLS, c->TraceConfig.traceWSS);
    out.add("%s<%s>,", label, t.c_str());
}

void PrintAllowList(TextBuf &out, const SIP_ALLOWIP_LIST *l, const char *label)
{
    label = label ? label : "AllowIpList";
    if (!l) {
        out.add("%s<NULL>,", label);
        return;
    }
    TextBuf t;
    t.add("num=%d IpList<", l->ucItemNum);
    // The count above is printed as the caller gave it, while the loop is capped: a list claiming
    // 200 items reads num=200 and shows 15. OAM_sip_setipallowlist prints before it checks the
    // count, so this cap is what keeps the loop inside IpList.
    const uint32_t n = l->ucItemNum < kAllowMax ? l->ucItemNum : kAllowMax;
    for (uint32_t i = 0; i < n && !t.full(); ++i)
        t.item("%u(ip=" SIP_T ",netmask=" SIP_T ") ", i, l->IpList[i].ip, l->IpList[i].netmask);
    out.add("%s<%s>>,", label, t.c_str());
}

#undef SIP_T

// ---- Requests --------------------------------------------------------------------

SipReq GeneralCmd(uint16_t mt, BRD_VALUE b)
{
    SipReq req;
    OpInitReq(req, mt);
    req.node = b.nodeno;
    req.brd = b.brdno;
    return req;
}

// The commands without data: one request, the MC's result.
int Command(uint16_t mt, const char *name, BRD_VALUE sipbrd)
{
    OpCall c(kOpSip, name);
    c.params("sipbrd<n=%d, b=%d> \r\n", sipbrd.nodeno, sipbrd.brdno);
    // Just the node is checked here; the board number goes to the MC as given.
    if (sipbrd.nodeno >= kNodes)
        return c.invalid("sipbrd.nodeno >= %d \r\n", kNodes);
    SipReq req = GeneralCmd(mt, sipbrd);
    return OpSimpleSet(c, H2N_ROW("SIP_GENERAL_CMD"), req);
}

// Writing a configuration record: its text on the parameters line, then the
// board bytes and the whole record.
template <class Rec, class Print>
int SetRecord(uint16_t mt, const char *name, const char *row, BRD_VALUE sipbrd, const Rec &rec, Print print)
{
    OpCall c(kOpSip, name);
    // The record's text is long to build, so it is made only when the log wants it; the request
    // does not depend on it.
    if (c.wanted()) {
        TextBuf t;
        print(t, &rec, nullptr);
        c.params("sipbrd<n=%d, b=%d>, %s \r\n", sipbrd.nodeno, sipbrd.brdno, t.c_str());
    }
    if (sipbrd.nodeno >= kNodes)
        return c.invalid("sipbrd.nodeno >= %d \r\n", kNodes);
    SipRecReq<Rec> req;
    OpInitReq(req, mt);
    req.node = sipbrd.nodeno;
    req.brd = sipbrd.brdno;
    req.rec = rec;
    // row has to name the layout of SipRecReq<Rec>. It arrives as a plain string, so the compiler
    // would not notice the row of another record.
    return OpSimpleSet(c, row, req);
}

// Reading a configuration record into *out (a null one is refused with the node's line).
template <class Rec, class Print>
int GetRecord(uint16_t mt, const char *name, BRD_VALUE sipbrd, Rec *out, unsigned char logflag, Print print)
{
    OpCall c(kOpSip, name, OpLogFlag(logflag));
    c.params("sipbrd<n=%d, b=%d>, pSipConfig=0x%x \r\n", sipbrd.nodeno, sipbrd.brdno, P32(out));
    if (sipbrd.nodeno >= kNodes || !out)
        return c.invalid("sipbrd.nodeno >= %d \r\n", kNodes);
    SipReq req = GeneralCmd(mt, sipbrd);
    // The handler reaches out through this block when the answer arrives, so the block has to
    // outlive the exchange. As a local of the function that waits, it does.
    OpOutputs<Rec> block(out);
    return OpSimpleGet(c, H2N_ROW("SIP_GENERAL_CMD"), req, block, [&] {
        if (!c.wanted())
            return 0;
        TextBuf t;
        print(t, out, nullptr);
        return c.ok("sipbrd<n=%d, b=%d>, Ret[%s] \r\n", sipbrd.nodeno, sipbrd.brdno, t.c_str());
    });
}

// The two state reads: the MC's -530 reads as success with the state 255.
template <class T>
int GetState(uint16_t mt, const char *name, const char *ptrName, const char *valueName, BRD_VALUE sipbrd, T *out,
             unsigned char logflag)
{
    OpCall c(kOpSip, name, OpLogFlag(logflag));
    c.params("sipbrd<n=%d, b=%d>, %s=0x%x \r\n", sipbrd.nodeno, sipbrd.brdno, ptrName, P32(out));
    if (sipbrd.nodeno >= kNodes || !out)
        return c.invalid("sipbrd.nodeno >= %d || %s == NULL \r\n", kNodes, ptrName);
    SipReq req = GeneralCmd(mt, sipbrd);
    OpOutputs<T> block(out);
    c.outputs(&block);
    // send() is used here and not OpSimpleGet because the MC's result has to be looked at first:
    // one particular refusal counts as success.
    if (c.send(mt, H2N_ROW("SIP_GENERAL_CMD"), &req, sizeof req) != 0)
        return -1;
    // Tested before mcResult(), whose non-zero value would end the call with -1. The state is set
    // here over whatever the handler may have copied from the same answer.
    if (c.mcRet() == kMcNoState)
        *out = static_cast<T>(OAM_SIP_STATUS_NONE);
    else if (c.mcResult() != 0)
        return -1;
    return c.ok("sipbrd<n=%d, b=%d>, Ret[%s=%d] \r\n", sipbrd.nodeno, sipbrd.brdno, valueName, static_cast<int>(*out));
}

// ---- Answers -------------------------------------------------------------------------

// A whole record after the head, converted by the answer's row.
template <class Rec>
int OnRecord(const char *row, uint8_t link, const uint8_t *msg, uint32_t len)
{
    return VoipAnswer<OpOutputs<Rec>>(link, msg, len, false, [&](MsgReader &r, OpOutputs<Rec> &o) {
        SipRecResp<Rec> resp;
        // r already stands behind the head, but the row describes head and record together, so a
        // second reader takes the message from its first byte.
        MsgReader whole(msg, len);
        const uint8_t *raw = whole.Raw(sizeof resp);
        r.Skip(sizeof(Rec));  // the record is taken whole from the message
        // With too short an answer, or no place to write to, the caller's record stays as it was.
        if (!raw || !r.Ok() || !o.template get<0>())
            return;
        // Converted into resp first, so that a failed conversion leaves nothing half-written in
        // the caller's record. Only the value 1 counts as success.
        if (H2N_ConvertChecked(row, raw, sizeof resp, &resp, MSG_NET_TO_HOST) == 1)
            *o.template get<0>() = resp.rec;
    });
}

int OnConfig(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnRecord<SIP_CONFIG>(H2N_ROW("GET_SIP_CONFIG_RESP"), link, msg, len);
}

int OnConfigEx(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return OnRecord<SIP_CONFIG_EX>(H2N_ROW("GET_SIP_CONFIG_EX_RESP"), link, msg, len);
}

// A state byte: as it is for the stack, sign-extended to 32 bits for the filter.
template <class T>
int OnState(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return VoipAnswer<OpOutputs<T>>(link, msg, len, false, [](MsgReader &r, OpOutputs<T> &o) {
        const uint8_t state = r.U8();
        // Going through int8_t turns 0xFF into 255 for a uint8_t place but into -1 for an int32_t
        // one, while 0x01 gives 1 in both.
        if (r.Ok() && o.template get<0>())
            *o.template get<0>() = static_cast<T>(static_cast<int8_t>(state));
    });
}

// The allow list: the count (at most 15 and the items present), 64 bytes per item.
int OnAllowList(uint8_t link, const uint8_t *msg, uint32_t len)
{
    using Out = OpOutputs<SIP_ALLOWIP_LIST>;
    return VoipAnswer<Out>(link, msg, len, false, [](MsgReader &r, Out &o) {
        const uint8_t count = r.U8();
        SIP_ALLOWIP_LIST *list = o.get<0>();
        if (!r.Ok() || !list)
            return;
        // The smallest of the announced count, 15 and what the bytes allow: a count of 20 with 130
        // bytes left gives 130 / 64 = 2.
        const uint32_t n = r.Clamp(count, kAllowItem, kAllowMax);
        // The clamped count is stored, so the caller does not walk past the items that were
        // copied. Entries behind them keep what they held before.
        list->ucItemNum = static_cast<uint8_t>(n);
        for (uint32_t i = 0; i < n; ++i)
            r.Bytes(&list->IpList[i], kAllowItem);
    });
}

constexpr uint16_t kRespHead = 14;

// The second column is the size of the head and the fixed body. For the allow list that is the
// head and the count byte alone, since an empty list ends there.
constexpr MSG_HANDLER_ENTRY kRows[] = {
    {MsgRespType(kMtGetConfig), static_cast<uint16_t>(H2N_RowSize("GET_SIP_CONFIG_RESP")), &OnConfig},
    {MsgRespType(kMtGetConfigEx), static_cast<uint16_t>(H2N_RowSize("GET_SIP_CONFIG_EX_RESP")), &OnConfigEx},
    {MsgRespType(kMtGetStackStatus), static_cast<uint16_t>(H2N_RowSize("GET_SIP_STATUS_RESP")), &OnState<uint8_t>},
    {MsgRespType(kMtGetFilterStatus), static_cast<uint16_t>(H2N_RowSize("GET_SIP_IPFILTERST_RESP")),
     &OnState<int32_t>},
    {MsgRespType(kMtGetAllowList), kRespHead + 1, &OnAllowList},
};
static_assert(H2N_RowSize("GET_SIP_STATUS_RESP") == kRespHead + 1 &&
              H2N_RowSize("GET_SIP_IPFILTERST_RESP") == kRespHead + 1);

}  // namespace

const MSG_HANDLER_TABLE g_SipHandlers = {kRows, std::size(kRows)};

// ---- Exports --------------------------------------------------------------------------

extern "C" {

OAM_EXPORT int OAM_sip_activestack(BRD_VALUE sipbrd) { return Command(kMtActiveStack, "sip_activestack", sipbrd); }

OAM_EXPORT int OAM_sip_deactivestack(BRD_VALUE sipbrd)
{
    return Command(kMtDeactiveStack, "sip_deactivestack", sipbrd);
}

OAM_EXPORT int OAM_sip_activeipfilter(BRD_VALUE sipbrd)
{
    return Command(kMtActiveFilter, "sip_activeipfilter", sipbrd);
}

OAM_EXPORT int OAM_sip_deactiveipfilter(BRD_VALUE sipbrd)
{
    return Command(kMtDeactiveFilter, "sip_deactiveipfilter", sipbrd);
}

OAM_EXPORT int OAM_sip_config(BRD_VALUE sipbrd, SIP_CONFIG sipcfg)
{
    return SetRecord(kMtSetConfig, "sip_config", H2N_ROW("SET_SIP_CONFIG"), sipbrd, sipcfg, PrintSipConfig);
}

OAM_EXPORT int OAM_sip_config_ex(BRD_VALUE sipbrd, SIP_CONFIG_EX sipcfg)
{
    return SetRecord(kMtSetConfigEx, "sip_config_ex", H2N_ROW("SET_SIP_CONFIG_EX"), sipbrd, sipcfg,
                     PrintSipConfigEx);
}

OAM_EXPORT int OAM_sip_queryconfig(BRD_VALUE sipbrd, SIP_CONFIG *pSipConfig, unsigned char logflag)
{
    return GetRecord(kMtGetConfig, "sip_queryconfig", sipbrd, pSipConfig, logflag, PrintSipConfig);
}

OAM_EXPORT int OAM_sip_queryconfig_ex(BRD_VALUE sipbrd, SIP_CONFIG_EX *pSipConfig, unsigned char logflag)
{
    return GetRecord(kMtGetConfigEx, "sip_queryconfig_ex", sipbrd, pSipConfig, logflag, PrintSipConfigEx);
}

OAM_EXPORT int OAM_sip_getstackstatus(BRD_VALUE sipbrd, uint8_t *pActiveFlag, unsigned char logflag)
{
    return GetState(kMtGetStackStatus, "sip_getstackstatus", "pActiveFlag", "ActiveFlag", sipbrd, pActiveFlag,
                    logflag);
}

// With an int32_t place an answered byte above 0x7F arrives negative. An answered 0xFF therefore
// reads as -1 and stays distinct from the 255 that GetState stores for no state.
OAM_EXPORT int OAM_sip_getipfilterstatus(BRD_VALUE sipbrd, int32_t *statusp, unsigned char logflag)
{
    return GetState(kMtGetFilterStatus, "sip_getipfilterstatus", "statusp", "status", sipbrd, statusp, logflag);
}

OAM_EXPORT int OAM_sip_setipallowlist(BRD_VALUE sipbrd, const SIP_ALLOWIP_LIST *pAllowIpList)
{
    OpCall c(kOpSip, "sip_setipallowlist");
    if (c.wanted()) {
        TextBuf t;
        PrintAllowList(t, pAllowIpList, nullptr);
        c.params("sipbrd<n=%d, b=%d>, %s \r\n", sipbrd.nodeno, sipbrd.brdno, t.c_str());
    }
    // A count above the maximum is refused, not cut down. A count of 0 passes and sends a request
    // without items.
    if (sipbrd.nodeno >= kNodes || !pAllowIpList || pAllowIpList->ucItemNum > kAllowMax)
        return c.invalid("sipbrd.nodeno >= %d || pAllowIpList == NULL || pAllowIpList->ucItemNum > %d \r\n", kNodes,
                         kAllowMax);
    // Only the items that count go out: built in network order and sent as it is.
    AllowListReq req{};
    // The list begins at offset 14 and its items at 15: two items give 15 + 2 * 64 = 143 bytes,
    // fifteen give the full 975.
    const uint32_t total =
        static_cast<uint32_t>(offsetof(AllowListReq, list.IpList) + kAllowItem * pAllowIpList->ucItemNum);
    // The length has to be in the head before the head is turned to network order; done the other
    // way round, it would travel in host order.
    req.h.Init(kMtSetAllowList, total);
    req.h.ConvByteOrder(MSG_HOST_TO_NET);
    req.node = sipbrd.nodeno;
    req.brd = sipbrd.brdno;
    req.list.ucItemNum = pAllowIpList->ucItemNum;
    std::memcpy(req.list.IpList, pAllowIpList->IpList, kAllowItem * pAllowIpList->ucItemNum);
    // No row is passed, because the request may be shorter than the SET_SIP_ALLOWIPLIST row and is
    // already in network order.
    if (c.exchange(kMtSetAllowList, nullptr, &req, total) != 0)
        return -1;
    return c.ok();
}

OAM_EXPORT int OAM_sip_getipallowlist(BRD_VALUE sipbrd, SIP_ALLOWIP_LIST *pAllowIpList, unsigned char logflag)
{
    OpCall c(kOpSip, "sip_getipallowlist", OpLogFlag(logflag));
    c.params("sipbrd<n=%d, b=%d>, pAllowIpList=0x%x \r\n", sipbrd.nodeno, sipbrd.brdno, P32(pAllowIpList));
    if (sipbrd.nodeno >= kNodes || !pAllowIpList)
        return c.invalid("sipbrd.nodeno >= %d || pAllowIpList == NULL \r\n", kNodes);
    SipReq req = GeneralCmd(kMtGetAllowList, sipbrd);
    // OnAllowList writes up to 15 items through this place, so the pointer has to lead to a whole
    // SIP_ALLOWIP_LIST.
    OpOutputs<SIP_ALLOWIP_LIST> block(pAllowIpList);
    return OpSimpleGet(c, H2N_ROW("SIP_GENERAL_CMD"), req, block, [&] {
        if (!c.wanted())
            return 0;
        TextBuf t;
        PrintAllowList(t, pAllowIpList, nullptr);
        return c.ok("sipbrd<n=%d, b=%d>, Ret[%s] \r\n", sipbrd.nodeno, sipbrd.brdno, t.c_str());
    });
}

}  // extern "C"

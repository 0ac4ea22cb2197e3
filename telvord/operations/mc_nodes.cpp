// Nodes, PRD units and M3GC units the MC manages: add, re-address, delete,
// activate and deactivate them, and read the units back. The node list
// itself comes from the board-status cache (cache_readers.cpp). The M3GC
// calls use the PRD layouts with message types of their own, so one table
// row per kind of unit drives every worker here.
#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"
#include "operations/op_print.h"

#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/wtresptab.h"

#include <telvord.h>

#include <cstring>
#include <iterator>

namespace {

constexpr int kNodes = OAM_MAX_NODES;
constexpr int kUnits = OAM_MAX_UNITS;
constexpr size_t kTextField = OAM_NODE_IP_SIZE;
constexpr uint32_t kUnitWire = sizeof(I_PRD_INFO);  // one unit in a list answer
constexpr uint16_t kMtAddNode = 0x1470;
constexpr uint16_t kMtModifyNodeIp = 0x1480;
// ADD_NODE_EX for node type 1 ends after the address.
constexpr uint32_t kAddNodeCut = 45;
constexpr uint8_t kCutNodeType = 1;

#pragma pack(push, 1)
struct AddNodeReq {
    MSG_HEAD h;
    uint8_t node;
    char ip[kTextField];
    uint8_t type;
    uint8_t ext[4];
};
struct ModifyNodeIpReq {
    MSG_HEAD h;
    uint8_t node;
    char ip[kTextField];
    char mask[kTextField];
};
// DEL_NODE, DEL_PRD and GET_PRD.
struct UnitReq {
    MSG_HEAD h;
    uint8_t n;
};
// ACTIVE_NODE and ACTIVE_PRD.
struct ActiveReq {
    MSG_HEAD h;
    uint8_t n;
    uint8_t active;
};
struct AddUnitReq {
    MSG_HEAD h;
    uint8_t n;
    char ip[kTextField];
    int32_t port;
};
#pragma pack(pop)
static_assert(sizeof(AddNodeReq) == H2N_RowSize("ADD_NODE_EX") && sizeof(AddNodeReq) == 50);
static_assert(offsetof(AddNodeReq, type) == kAddNodeCut);
static_assert(sizeof(ModifyNodeIpReq) == H2N_RowSize("MODIFY_NODE_IP") && sizeof(ModifyNodeIpReq) == 77);
static_assert(sizeof(UnitReq) == H2N_RowSize("DEL_NODE") && sizeof(UnitReq) == H2N_RowSize("DEL_PRD") &&
              sizeof(UnitReq) == H2N_RowSize("GET_PRD") && sizeof(UnitReq) == 13);
static_assert(sizeof(ActiveReq) == H2N_RowSize("ACTIVE_NODE") && sizeof(ActiveReq) == H2N_RowSize("ACTIVE_PRD") &&
              sizeof(ActiveReq) == 14);
static_assert(sizeof(AddUnitReq) == H2N_RowSize("ADD_PRD") && sizeof(AddUnitReq) == 49);
static_assert(kUnitWire == 38 && H2N_RowSize("I_PRD_INFO") == kUnitWire);

// What the delete and activate workers need of a node or unit kind.
struct Target {
    const char *noName;  // "nodeno", "prdno", "m3gcno" in the invalid-param lines
    int limit;
    const char *delName;
    const char *activeName;  // the deactivate call logs under this name too
    uint16_t mtDel;
    uint16_t mtActive;
    const char *delRow;
    const char *activeRow;
};

// PRD and M3GC units: a Target plus the add and read calls.
struct UnitKind {
    Target t;
    const char *addName;
    const char *getName;
    const char *getAllName;
    const char *infoName;  // "prdinfop", "m3gcinfop"
    const char *numName;   // "prdnump", "m3gcnump"
    uint16_t mtAdd;
    uint16_t mtGet;
};

constexpr Target kNode{"nodeno", kNodes, "mc_delnode", "mc_activenode", 0x1471, 0x1472,
                       H2N_ROW("DEL_NODE"), H2N_ROW("ACTIVE_NODE")};
constexpr UnitKind kPrd{{"prdno", kUnits, "mc_delprd", "mc_activeprd", 0x1475, 0x1476, H2N_ROW("DEL_PRD"),
                         H2N_ROW("ACTIVE_PRD")},
                        "mc_addprd", "mc_getprd", "mc_getallprd", "prdinfop", "prdnump", 0x1474, 0x1477};
constexpr UnitKind kM3gc{{"m3gcno", kUnits, "mc_delm3gc", "mc_activem3gc", 0x1482, 0x1483, H2N_ROW("DEL_PRD"),
                          H2N_ROW("ACTIVE_PRD")},
                         "mc_addm3gc", "mc_getm3gc", "mc_getallm3gc", "m3gcinfop", "m3gcnump", 0x1481, 0x1484};

// 1..31 characters.
bool TextOk(const char *s) { return s && s[0] != '\0' && strnlen(s, kTextField) < kTextField; }

// Zero-filled field; callers checked the length.
void FillText(char (&field)[kTextField], const char *s)
{
    std::memset(field, 0, sizeof field);
    std::memcpy(field, s, strnlen(s, kTextField - 1));
}

int DelWorker(const Target &t, unsigned char n)
{
    OpCall c(kOpMc, t.delName);
    c.params("n=%d \r\n", n);
    if (n >= t.limit)
        return c.invalid("%s >= %d \r\n", t.noName, t.limit);
    if (!c.linkOk())
        return -1;
    UnitReq req;
    OpInitReq(req, t.mtDel);
    req.n = n;
    return OpSimpleSet(c, t.delRow, req);
}

int ActiveWorker(const Target &t, unsigned char n, uint8_t active)
{
    OpCall c(kOpMc, t.activeName);
    c.params("n=%d, bActive=%d \r\n", n, active);
    if (n >= t.limit)
        return c.invalid("%s >= %d \r\n", t.noName, t.limit);
    if (!c.linkOk())
        return -1;
    ActiveReq req;
    OpInitReq(req, t.mtActive);
    req.n = n;
    req.active = active;
    return OpSimpleSet(c, t.activeRow, req);
}

int AddUnitWorker(const UnitKind &k, unsigned char n, const char *ipp, int32_t port)
{
    OpCall c(kOpMc, k.addName);
    c.params("n=%d, ipp=%s, port=%d \r\n", n, OpStr(ipp), port);
    if (n >= k.t.limit || !TextOk(ipp))
        return c.invalid("%s >= %d || ipp == NULL || ipp == '' || strlen overflow \r\n", k.t.noName, k.t.limit);
    if (!c.linkOk())
        return -1;
    AddUnitReq req;
    OpInitReq(req, k.mtAdd);
    req.n = n;
    FillText(req.ip, ipp);
    req.port = port;
    return OpSimpleSet(c, H2N_ROW("ADD_PRD"), req);
}

// ---- Unit reads ---------------------------------------------------------------------

// The caller's outputs: the count (null for a one-unit read) and the records.
using UnitOut = OpOutputs<int32_t, I_PRD_INFO>;
// Which kind asked, for the handler's lines.
struct UnitCtx {
    const UnitKind *kind;
};

// 0x9477 and 0x9484: count byte, then 38-byte units. Never more records
// than the caller's room (OAM_MAX_UNITS, or one) nor than the answer holds.
int UnitListHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return 0;
    WAIT_SLOT *slot = tab.GetSlot(r.SN());
    if (!slot || r.Ret() != 0)
        return 0;
    const UnitOut *out = OpCtx_Out<UnitOut>(slot->ctx);
    if (!out || !out->get<1>())
        return 0;
    r.SkipRespHead();
    const uint8_t count = r.U8();
    int32_t *countp = out->get<0>();
    const uint32_t room = countp ? kUnits : 1;
    const uint32_t n = r.Clamp(count, kUnitWire, room);
    I_PRD_INFO *recs = out->get<1>();
    for (uint32_t i = 0; i < n; ++i) {
        I_PRD_INFO u{};
        u.n = r.U8();
        u.st = r.U8();
        // All 32 characters may be address: no room for a NUL then.
        if (const uint8_t *ip = r.Raw(kTextField))
            std::memcpy(u.ip, ip, strnlen(reinterpret_cast<const char *>(ip), kTextField));
        u.port = r.I32();
        recs[i] = u;
    }
    if (countp) {
        *countp = static_cast<int32_t>(n);
        if (n < count) {
            const UnitKind *k = OpCtx_Get<UnitCtx>(slot->ctx).kind;
            OpAnswerLog log(kOpMc, k ? k->getAllName : "mc_getallprd", link, slot->ctx);
            log.error("answer count %d, %u records kept. \r\n", count, n);
        }
    }
    return 0;
}

constexpr MSG_HANDLER_ENTRY kNodeRows[] = {
    {MsgRespType(kPrd.mtGet), sizeof(RESP_MSG_HEAD) + 1, UnitListHandler},
    {MsgRespType(kM3gc.mtGet), sizeof(RESP_MSG_HEAD) + 1, UnitListHandler},
};

// The one-unit read (nump null) and the list read.
int ReadUnits(const UnitKind &k, bool all, unsigned char n, int32_t *nump, I_PRD_INFO *infop, unsigned char logflag)
{
    OpCall c(kOpMc, all ? k.getAllName : k.getName, OpLogFlag(logflag));
    if (all)
        c.params("%s=0x%x, %s=0x%x \r\n", k.numName, P32(nump), k.infoName, P32(infop));
    else
        c.params("n=%d, %s=0x%x \r\n", n, k.infoName, P32(infop));
    if (!infop)
        return c.invalid("%s == NULL \r\n", k.infoName);
    if (!all && n >= k.t.limit)
        return c.invalid("%s >= %d \r\n", k.t.noName, k.t.limit);
    if (all && !nump)
        return c.invalid("%s == NULL \r\n", k.numName);
    if (!c.linkOk())
        return -1;
    UnitReq req;
    OpInitReq(req, k.mtGet);
    req.n = all ? OAM_UNIT_ALL : n;
    UnitOut out{all ? nump : nullptr, infop};
    OpCtx_Put(c.ctx(), UnitCtx{&k});
    return OpSimpleGet(c, H2N_ROW("GET_PRD"), req, out, [&] {
        if (!c.wanted())
            return 0;
        // A one-unit read has no count: its dump shows none.
        const int32_t num = all ? *nump : 0;
        TextBuf t;
        t.item("num=%d prdinfo<", num);
        for (int32_t i = 0; i < num && i < kUnits; ++i) {
            const I_PRD_INFO &u = infop[i];
            if (t.item("%d(n=%d,st=%d,ip=%.32s,port=%d) ", i, u.n, u.st, u.ip, u.port) != 0)
                break;
        }
        return c.ok("Ret[%s>] \r\n", t.c_str());
    });
}

}  // namespace

extern const MSG_HANDLER_TABLE g_McNodeHandlers;
const MSG_HANDLER_TABLE g_McNodeHandlers = {kNodeRows, std::size(kNodeRows)};

extern "C" {

OAM_EXPORT int OAM_mc_addnode(unsigned char n, const char *nodeipp, unsigned char nodetype, const void *extp)
{
    OpCall c(kOpMc, "mc_addnode");
    c.params("n=%d, nodeipp=%s, RuvNodeType=%d, extp=0x%x \r\n", n, OpStr(nodeipp), nodetype, P32(extp));
    // The node type goes to the MC unchecked, although the line names it.
    if (n >= kNodes || !TextOk(nodeipp))
        return c.invalid("nodeno >= %d || RuvNodeType !=(0 / 1) || nodeipp == NULL || strlen overflow \r\n", kNodes);
    if (!c.linkOk())
        return -1;
    AddNodeReq req;
    OpInitReq(req, kMtAddNode);
    req.node = n;
    FillText(req.ip, nodeipp);
    req.type = nodetype;
    if (extp)
        std::memcpy(req.ext, extp, sizeof req.ext);
    if (nodetype != kCutNodeType)
        return OpSimpleSet(c, H2N_ROW("ADD_NODE_EX"), req);
    // Cut after the address: no row has this length, so the head is converted here.
    req.h.Len = static_cast<uint16_t>(kAddNodeCut - MSG_LEN_FIELD_SIZE);
    req.h.ConvByteOrder(MSG_HOST_TO_NET);
    if (c.exchange(kMtAddNode, nullptr, &req, kAddNodeCut) != 0)
        return -1;
    return c.ok();
}

OAM_EXPORT int OAM_mc_modifynodeip(unsigned char n, const char *nodeipp, const char *netmaskp)
{
    OpCall c(kOpMc, "mc_modifynodeip");
    c.params("n=%d, nodeipp=%s, netmaskp=%s \r\n", n, OpStr(nodeipp), OpStr(netmaskp));
    if (n >= kNodes || !TextOk(nodeipp) || !TextOk(netmaskp))
        return c.invalid("nodeno >= %d || nodeipp  == NULL || nodeipp == '' || netmaskp == NULL || netmaskp == '' || "
                         "strlen overflow\r\n",
                         kNodes);
    if (!c.linkOk())
        return -1;
    ModifyNodeIpReq req;
    OpInitReq(req, kMtModifyNodeIp);
    req.node = n;
    FillText(req.ip, nodeipp);
    FillText(req.mask, netmaskp);
    return OpSimpleSet(c, H2N_ROW("MODIFY_NODE_IP"), req);
}

OAM_EXPORT int OAM_mc_delnode(unsigned char n) { return DelWorker(kNode, n); }
OAM_EXPORT int OAM_mc_activenode(unsigned char n) { return ActiveWorker(kNode, n, 1); }
OAM_EXPORT int OAM_mc_deactivenode(unsigned char n) { return ActiveWorker(kNode, n, 0); }

OAM_EXPORT int OAM_mc_addprd(unsigned char n, const char *ipp, int32_t port) { return AddUnitWorker(kPrd, n, ipp, port); }
OAM_EXPORT int OAM_mc_delprd(unsigned char n) { return DelWorker(kPrd.t, n); }
OAM_EXPORT int OAM_mc_activeprd(unsigned char n) { return ActiveWorker(kPrd.t, n, 1); }
OAM_EXPORT int OAM_mc_deactiveprd(unsigned char n) { return ActiveWorker(kPrd.t, n, 0); }
OAM_EXPORT int OAM_mc_getprd(unsigned char n, I_PRD_INFO *prdinfop, unsigned char logflag)
{
    return ReadUnits(kPrd, false, n, nullptr, prdinfop, logflag);
}
OAM_EXPORT int OAM_mc_getallprd(int32_t *prdnump, I_PRD_INFO *prdinfop, unsigned char logflag)
{
    return ReadUnits(kPrd, true, 0, prdnump, prdinfop, logflag);
}

OAM_EXPORT int OAM_mc_addm3gc(unsigned char n, const char *ipp, int32_t port)
{
    return AddUnitWorker(kM3gc, n, ipp, port);
}
OAM_EXPORT int OAM_mc_delm3gc(unsigned char n) { return DelWorker(kM3gc.t, n); }
OAM_EXPORT int OAM_mc_activem3gc(unsigned char n) { return ActiveWorker(kM3gc.t, n, 1); }
OAM_EXPORT int OAM_mc_deactivem3gc(unsigned char n) { return ActiveWorker(kM3gc.t, n, 0); }
OAM_EXPORT int OAM_mc_getm3gc(unsigned char n, I_PRD_INFO *m3gcinfop, unsigned char logflag)
{
    return ReadUnits(kM3gc, false, n, nullptr, m3gcinfop, logflag);
}
OAM_EXPORT int OAM_mc_getallm3gc(int32_t *m3gcnump, I_PRD_INFO *m3gcinfop, unsigned char logflag)
{
    return ReadUnits(kM3gc, true, 0, m3gcnump, m3gcinfop, logflag);
}

}  // extern "C"

// Gateway address of XOIP boards, and the workers that the 3G-board calls
// share: the board type travels in the request head's reserved word and
// picks the module the outcome is logged under.
#include "operations/xoip.h"

#include "operations/op_frame.h"
#include "operations/op_helpers.h"

#include "runtime/tls.h"
#include "runtime/layouts.h"

#include <cstdarg>
#include <cstring>
#include <iterator>

namespace {

constexpr int kNodes = OAM_MAX_NODES;
constexpr uint32_t kGwSize = OAM_XOIP_GW_SIZE;

constexpr uint16_t kMtSetGw = 0x14C0;
constexpr uint16_t kMtGetGw = 0x14C1;

#pragma pack(push, 1)
struct GwReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t brd;
};
struct SetGwReq {
    MSG_HEAD h;
    uint8_t node;
    uint8_t brd;
    char gw[kGwSize];
};
#pragma pack(pop)
static_assert(sizeof(GwReq) == 14 && sizeof(GwReq) == H2N_RowSize("XOIP_GET_GW"));
static_assert(sizeof(SetGwReq) == 46 && sizeof(SetGwReq) == H2N_RowSize("XOIP_SET_GW"));

using GwOut = OpOutputs<char>;

// A request of the pair: board bytes, and the board type in the reserved word.
template <class Req>
Req GwRequest(uint16_t mt, uint8_t node, uint8_t brd, uint8_t brdType)
{
    Req req;
    OpInitReq(req, mt);
    req.h.Rvr = brdType;
    req.node = node;
    req.brd = brd;
    return req;
}

// The family of the worker's lines: the board type's module.
OpFamily GwFamily(uint8_t brdType)
{
    int module = LOG_MOD_SYS;
    OLog_ModuleOfBrdType(brdType, &module);
    return kOpXoip.WithModule(module < 0 ? uint32_t{LOG_MOD_SYS} : static_cast<uint32_t>(module));
}

// The export's own lines: XOIP, without the MC number.
void ExportLine(uint32_t level, const char *name, const char *word, const char *fmt, ...)
    __attribute__((format(printf, 4, 5)));
void ExportLine(uint32_t level, const char *name, const char *word, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    OpLogV(LOG_MOD_XOIP | level, name, word, fmt, ap);
    va_end(ap);
}

// The board check of both calls; false after -556 and its line.
bool GwArgsOk(const char *name, const char *label, uint8_t node, uint8_t brd, uint32_t bits)
{
    if (node < kNodes && brd < kXoipGwBrdLimit)
        return true;
    OApi_SetLastErr(OAM_ERR_PARAM);
    ExportLine(bits | LOG_ERR, name, "invalid param. ", "%s.nodeno >= %d || %s.brdno >= %d \r\n", label, kNodes,
               label, kXoipGwBrdLimit);
    return false;
}

// 0x94C1: the text after the result, at most 32 characters, zero-padded.
// The result is not looked at: a failed call gets whatever text came.
int OnGetGw(uint8_t link, const uint8_t *msg, uint32_t len)
{
    return VoipAnswer<GwOut>(link, msg, len, false, [](MsgReader &r, GwOut &o) {
        char text[kGwSize];
        if (r.Bytes(text, kGwSize) && o.get<0>()) {
            const size_t n = strnlen(text, kGwSize);
            std::memcpy(o.get<0>(), text, n);
            std::memset(o.get<0>() + n, 0, kGwSize - n);
        }
    });
}

constexpr MSG_HANDLER_ENTRY kRows[] = {
    {MsgRespType(kMtGetGw), static_cast<uint16_t>(14 + kGwSize), &OnGetGw},
};

}  // namespace

const MSG_HANDLER_TABLE g_XoipHandlers = {kRows, std::size(kRows)};

int XoipGw_Set(uint8_t node, uint8_t brd, uint8_t brdType, const char *gwip, const char *shortName)
{
    OpCall c(GwFamily(brdType), shortName);
    c.board(node, brd, brdType);
    // Only the text goes out, never the bytes behind a shorter one.
    if (!gwip)
        return c.invalid("gwip == NULL \r\n");
    auto req = GwRequest<SetGwReq>(kMtSetGw, node, brd, brdType);
    std::memcpy(req.gw, gwip, strnlen(gwip, kGwSize));
    return OpSimpleSet(c, H2N_ROW("XOIP_SET_GW"), req);
}

int XoipGw_Get(uint8_t node, uint8_t brd, uint8_t brdType, char *gwip, const char *shortName, uint32_t levelBits)
{
    OpCall c(GwFamily(brdType), shortName, levelBits);
    c.board(node, brd, brdType);
    auto req = GwRequest<GwReq>(kMtGetGw, node, brd, brdType);
    GwOut out(gwip);
    return OpSimpleGet(c, H2N_ROW("XOIP_GET_GW"), req, out, [&] {
        return c.ok("n=%d, b=%d, Ret[< gwip=%.32s >] \r\n", node, brd, OpStr(gwip));
    });
}

int XoipGw_SetCall(const char *shortName, const char *brdLabel, uint8_t brdType, uint8_t node, uint8_t brd,
                   const char *gwip)
{
    OApi_SetLastErr(0);
    ExportLine(0, shortName, "params: ", "%s<n=%d, b=%d>, gwip=%s \r\n", brdLabel, node, brd, OpStr(gwip));
    if (!GwArgsOk(shortName, brdLabel, node, brd, 0))
        return -1;
    return XoipGw_Set(node, brd, brdType, gwip, shortName);
}

int XoipGw_GetCall(const char *shortName, const char *brdLabel, uint8_t brdType, uint8_t node, uint8_t brd,
                   char *gwip, unsigned char logflag)
{
    const uint32_t bits = OpLogFlag(logflag);
    OApi_SetLastErr(0);
    ExportLine(bits, shortName, "params: ", "%s<n=%d, b=%d>, gwip=0x%x \r\n", brdLabel, node, brd, P32(gwip));
    if (!GwArgsOk(shortName, brdLabel, node, brd, bits))
        return -1;
    return XoipGw_Get(node, brd, brdType, gwip, shortName, bits);
}

extern "C" {

OAM_EXPORT int OAM_xoip_setgw(BRD_VALUE xoipbrd, const char *gwip)
{
    return XoipGw_SetCall("xoip_setgw", "xoipbrd", BRD_TYPE_XOIP, xoipbrd.nodeno, xoipbrd.brdno, gwip);
}

OAM_EXPORT int OAM_xoip_getgw(BRD_VALUE xoipbrd, char *gwip, unsigned char logflag)
{
    return XoipGw_GetCall("xoip_getgw", "xoipbrd", BRD_TYPE_XOIP, xoipbrd.nodeno, xoipbrd.brdno, gwip, logflag);
}

}  // extern "C"

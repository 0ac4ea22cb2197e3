// The gateway-address calls shared by XOIP and 3G boards, and what the
// PRI, SIP and gateway answers have in common.
#pragma once

#include "operations/op_ctx.h"
#include "runtime/wtresptab.h"

#include <telvord.h>

#include <cstdint>

// ---- Gateway address -----------------------------------------------------------
//
// One export of either family is its short name, the label of its board
// argument in the lines ("xoipbrd", "m3gbrd") and the board type that goes
// into the request head's reserved word (BRD_TYPE_XOIP, BRD_TYPE_M3G):
//
//     return XoipGw_SetCall("m3g_setgw", "m3gbrd", BRD_TYPE_M3G, m3gbrd.nodeno, m3gbrd.brdno, gwip);
//
// The call's own lines (parameters, invalid parameters) are XOIP lines
// without the MC number; node < 8 and board < 16, else -556. The worker then
// logs under the module of the board type with the MC number.

constexpr int kXoipGwBrdLimit = 16;

// OAM_xoip_setgw and its 3G twin; a null gwip gives -556.
int XoipGw_SetCall(const char *shortName, const char *brdLabel, uint8_t brdType, uint8_t node, uint8_t brd,
                   const char *gwip);
// OAM_xoip_getgw and its 3G twin; gwip has room for OAM_XOIP_GW_SIZE bytes.
int XoipGw_GetCall(const char *shortName, const char *brdLabel, uint8_t brdType, uint8_t node, uint8_t brd,
                   char *gwip, unsigned char logflag);

// The workers behind them (arguments already checked): one request each,
// the board type in the head's reserved word. levelBits: OpLogFlag(logflag).
int XoipGw_Set(uint8_t node, uint8_t brd, uint8_t brdType, const char *gwip, const char *shortName);
int XoipGw_Get(uint8_t node, uint8_t brd, uint8_t brdType, char *gwip, const char *shortName, uint32_t levelBits);

// ---- Answer handlers -------------------------------------------------------------

extern const MSG_HANDLER_TABLE g_PriHandlers;   // 0x9453, 0x9455
extern const MSG_HANDLER_TABLE g_SipHandlers;   // 0x94D3, 0x94D4, 0x94D6, 0x94D9, 0x94DB
extern const MSG_HANDLER_TABLE g_XoipHandlers;  // 0x94C1 (also the 3G gateway read)

// The course these answers share: the sequence-number lock, the response
// check, the caller's output block; then copy(reader behind the response
// head, block). whenOk: only an answer with result 0 is copied (the others
// copy whatever the answer holds, within the bytes received). Returns
// WAIT_RET_MALFORMED when copy read beyond the message, else 0.
template <class Block, class Copy>
int VoipAnswer(uint8_t link, const uint8_t *msg, uint32_t len, bool whenOk, Copy &&copy)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return 0;
    const WAIT_SLOT *slot = tab.GetSlot(r.SN());
    if (!slot || (whenOk && r.Ret() != 0))
        return 0;
    Block *out = OpCtx_Out<Block>(slot->ctx);
    if (!out)
        return 0;
    r.SkipRespHead();
    copy(r, *out);
    return r.Ok() ? 0 : WAIT_RET_MALFORMED;
}

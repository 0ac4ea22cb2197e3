// The shapes most exports share, after their params line and checks:
//
//   set with a bare answer      return OpSimpleSet(c, H2N_ROW("SET_RCS"), req);
//   get into an output block    return OpSimpleGet(c, H2N_ROW("GET_RCS"), req, out, [&] { return c.ok(...); });
//   get that may answer by event (mode bit 15 with oi, or an async switch):
//                               return OpAsyncGet(c, H2N_ROW("..."), req, out, [&] { return c.ok(...); });
//
// Each ends the call: 0 after the "Ok." line, or -1 with the last error and
// the frame's line. A null row sends the record as built (network order).
#pragma once

#include "operations/op_ctx.h"
#include "operations/op_frame.h"

#include <type_traits>
#include <utility>

// A request with only the MC's result as its answer; "Ok. \r\n" on success.
template <class Req>
inline int OpSimpleSet(OpCall &c, const char *row, Req &req)
{
    if (c.exchange(row, req) != 0)
        return -1;
    return c.ok();
}

// A synchronous read whose handler writes through out; okLine writes the
// "Ok." line (and returns 0) once the answer is in.
template <class Req, class Out, class OkLine>
inline int OpSimpleGet(OpCall &c, const char *row, Req &req, Out &out, OkLine &&okLine)
{
    c.outputs(&out);
    if (c.exchange(row, req) != 0)
        return -1;
    return std::forward<OkLine>(okLine)();
}

// A read that answers by event when the call is asynchronous (decided before
// with c.mode(mode, oi) or c.async(on, oi)): then 0 once the request is
// queued, no "Ok." line, and the handler puts the event with the context's
// oi; a request that could not be queued gives -1 with the request path's
// error; the handler finds no output block (pOut null) and makes the event.
// Otherwise as OpSimpleGet.
template <class Req, class Out, class OkLine>
inline int OpAsyncGet(OpCall &c, const char *row, Req &req, Out &out, OkLine &&okLine)
{
    if (c.isAsync()) {
        // The handler runs after this call has returned: no pointer into its stack.
        c.outputs(nullptr);
        return c.exchange(row, req);
    }
    return OpSimpleGet(c, row, req, out, std::forward<OkLine>(okLine));
}

// How an answer handler treats the MC's result and a body it could not read whole.
struct OpAnswerRules {
    bool anyRet = false;       // copy whatever the MC's result (else only on success)
    bool shortFails = true;    // a body read short ends the call with WAIT_RET_MALFORMED
};

// The course the synchronous answers share: the waited request, the MC's
// result, the caller's output block; then copy reads the body (the reader
// stands behind the response head) and writes through the block. copy takes
// (MsgReader &, Block &) or (MsgReader &, Block &, WAIT_CTX &).
template <class Block, class Copy>
int OpOnAnswer(uint8_t link, const uint8_t *msg, uint32_t len, OpAnswerRules rules, Copy &&copy)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return 0;
    WAIT_SLOT *slot = tab.GetSlot(r.SN());
    if (!slot || (!rules.anyRet && r.Ret() != 0))
        return 0;
    Block *out = OpCtx_Out<Block>(slot->ctx);
    if (!out)
        return 0;
    r.SkipRespHead();
    if constexpr (std::is_invocable_v<Copy &, MsgReader &, Block &, WAIT_CTX &>)
        copy(r, *out, slot->ctx);
    else
        copy(r, *out);
    return (r.Ok() || !rules.shortFails) ? 0 : WAIT_RET_MALFORMED;
}

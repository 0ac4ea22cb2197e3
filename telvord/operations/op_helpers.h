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

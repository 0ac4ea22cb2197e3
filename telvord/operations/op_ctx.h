// Request contexts: what an export leaves in its wait record for the
// handler of its answer, and what a handler may leave there for a waiting
// caller. Export and handler of one message type share the types named here
// (or an alias of them in their family's header), never a byte offset.
//
// The fixed part is WAIT_CTX itself: pOut (the caller's block of output
// pointers), node, brd, brdType, logMute, oi; SN and async are the request
// path's. Anything else goes into the 40 spare bytes as one typed record.
#pragma once

#include "runtime/wtresptab.h"

#include <telvord.h>

#include <cstdint>
#include <tuple>
#include <type_traits>

// The caller's output pointers, in the order of its arguments, on its stack.
// The handler writes through them while the caller waits.
//     using GetSntpOut = OpOutputs<char, int32_t>;      // shared by export and handler
//     GetSntpOut out{serveripp, intervalp};  c.outputs(&out);
//     if (auto *o = OpCtx_Out<GetSntpOut>(slot->ctx)) *o->get<1>() = interval;
template <class... T>
struct OpOutputs {
    std::tuple<T *...> p;

    explicit OpOutputs(T *...ptrs) : p(ptrs...) {}
    template <size_t I>
    auto *get() const
    {
        return std::get<I>(p);
    }
};

// The output block an export left, or null.
template <class Block>
inline Block *OpCtx_Out(const WAIT_CTX &ctx)
{
    return static_cast<Block *>(ctx.pOut);
}

// The board the request was about.
inline BOARD OpCtx_Board(const WAIT_CTX &ctx) { return BOARD{ctx.node, ctx.brd, ctx.brdType}; }

// A typed record in the spare bytes. T must be trivially copyable and fit.
template <class T>
inline void OpCtx_Put(WAIT_CTX &ctx, const T &v)
{
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(sizeof(T) <= sizeof(WAIT_CTX::spare), "a request context must fit the spare bytes");
    ctx.PutSpare(v, 0);
}

template <class T>
inline T OpCtx_Get(const WAIT_CTX &ctx)
{
    static_assert(std::is_trivially_copyable_v<T>);
    static_assert(sizeof(T) <= sizeof(WAIT_CTX::spare), "a request context must fit the spare bytes");
    return ctx.GetSpare<T>(0);
}

// The common spare record: the room of the caller's array (the handler
// writes no more items than that), the number of items the answer held, and
// one answer value left for the caller (a status byte and the like).
struct OpCtxRoom {
    uint32_t room;   // items the caller's array holds
    uint32_t count;  // items the answer held (written by the handler)
    int32_t value;   // an answer value for the caller (written by the handler)
};
static_assert(sizeof(OpCtxRoom) <= sizeof(WAIT_CTX::spare));

// The room only (export side).
inline void OpCtx_SetRoom(WAIT_CTX &ctx, uint32_t room) { OpCtx_Put(ctx, OpCtxRoom{room, 0, 0}); }
// Handler side: the number of items to write for an answer of count items.
inline uint32_t OpCtx_Clamp(const WAIT_CTX &ctx, uint32_t count)
{
    const uint32_t room = OpCtx_Get<OpCtxRoom>(ctx).room;
    return count < room ? count : room;
}
// Handler side: records what the answer held and the value for the caller.
inline void OpCtx_SetAnswer(WAIT_CTX &ctx, uint32_t count, int32_t value)
{
    OpCtxRoom r = OpCtx_Get<OpCtxRoom>(ctx);
    r.count = count;
    r.value = value;
    OpCtx_Put(ctx, r);
}

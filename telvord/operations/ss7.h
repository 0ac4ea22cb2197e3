// SS7 operations: what the entity calls and the circuit calls share. Every
// SS7 request is built field by field in network order and sent without a
// layout row (several of them vary in length), and every answer is read
// through MsgReader by the handlers beside the exports.
#pragma once

#include "operations/op_ctx.h"
#include "operations/op_helpers.h"
#include "operations/op_frame.h"
#include "operations/op_print.h"

#include "runtime/framing.h"
#include "runtime/tls.h"
#include "runtime/wtresptab.h"

#include <telvord.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Answers of the entity calls (0x94A1 ... 0x94B5) and of the circuit calls
// (0x94B7, 0x94B9, 0x94BA, 0x94BB).
extern const MSG_HANDLER_TABLE g_Ss7EntityHandlers;
extern const MSG_HANDLER_TABLE g_Ss7CircuitHandlers;

inline constexpr uint8_t kSs7Nodes = OAM_MAX_NODES;

// One request, head first, fields appended big-endian. The largest (a
// blocking list of 48 entries) takes 303 bytes.
class Ss7Req {
public:
    static constexpr size_t kRoom = 320;

    explicit Ss7Req(uint16_t mt) : mt_(mt) {}

    Ss7Req &u8(uint8_t v)
    {
        if (n_ < kRoom)
            buf_[n_++] = v;
        return *this;
    }
    Ss7Req &u16(uint16_t v) { return u8(static_cast<uint8_t>(v >> 8)).u8(static_cast<uint8_t>(v)); }
    Ss7Req &u32(uint32_t v) { return u16(static_cast<uint16_t>(v >> 16)).u16(static_cast<uint16_t>(v)); }
    Ss7Req &bytes(const void *p, size_t n)
    {
        n = std::min(n, kRoom - n_);
        if (n)
            std::memcpy(buf_ + n_, p, n);
        n_ += n;
        return *this;
    }
    // Node and board of the board value.
    Ss7Req &brd(BRD_VALUE b) { return u8(b.nodeno).u8(b.brdno); }
    // A fixed-width text as strncpy copies it: up to its NUL, NUL-padded,
    // not terminated when it fills the width.
    Ss7Req &text(const char *s, size_t width)
    {
        const size_t len = strnlen(s, width);
        bytes(s, len);
        for (size_t i = len; i < width; ++i)
            u8(0);
        return *this;
    }

    size_t size() const { return n_; }
    uint16_t mt() const { return mt_; }

    // The exchange of the operation frame (send, then the MC's result).
    int exchange(OpCall &c) { return c.exchange(mt_, nullptr, finish(), static_cast<uint32_t>(n_)); }
    // The send alone; the MC's result is c.mcResult().
    int send(OpCall &c) { return c.send(mt_, nullptr, finish(), static_cast<uint32_t>(n_)); }

private:
    uint8_t *finish()
    {
        MSG_HEAD h;
        h.Init(mt_, n_);
        h.ConvByteOrder(MSG_HOST_TO_NET);
        std::memcpy(buf_, &h, sizeof h);
        return buf_;
    }

    uint16_t mt_;
    size_t n_ = sizeof(MSG_HEAD);
    uint8_t buf_[kRoom] = {};
};

// Sends count items in requests of at most per items: build(first, n)
// returns the request carrying items first .. first + n - 1 (one request
// with n = 0 when count is 0). A request that is not answered counts as
// failed and the next one goes out; a refusal by the MC ends the call. 0
// when every request succeeded, else -1 with the first failure's error.
template <class Build>
int Ss7SendChunks(OpCall &c, uint32_t count, uint32_t per, Build &&build)
{
    const uint32_t requests = count == 0 ? 1 : (count - 1) / per + 1;
    int32_t firstErr = 0;
    for (uint32_t k = 0; k < requests; ++k) {
        const uint32_t first = k * per;
        Ss7Req req = build(first, std::min(per, count - first));
        if (req.send(c) != 0) {
            if (firstErr == 0)
                firstErr = OApi_GetLastErr();
            continue;
        }
        if (c.mcResult() != 0) {
            if (firstErr == 0)
                firstErr = OApi_GetLastErr();
            break;
        }
    }
    if (firstErr == 0)
        return 0;
    OApi_SetLastErr(firstErr);
    return -1;
}

// SS7 outputs are written whatever the MC's result; copy decides from the
// bytes present what it can write.
template <class Block, class Copy>
int Ss7OnAnswer(uint8_t link, const uint8_t *msg, uint32_t len, Copy &&copy)
{
    return OpOnAnswer<Block>(link, msg, len, {.anyRet = true, .shortFails = false}, std::forward<Copy>(copy));
}

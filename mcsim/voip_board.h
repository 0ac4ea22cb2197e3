// The course the pri and sip families share: a request addressed to one
// board of a node, answered from that board's state in the model.
#pragma once

#include "server.h"

#include <algorithm>
#include <initializer_list>

namespace mcsim {

constexpr int16_t kRetVoipRefused = -556;  // unknown node or board, a bad request, a missing item (a bad parameter)

// Reads node and board (the first two body bytes) from r and runs
// fn(node, board) under the model's lock when that slot of the node holds a
// board of one of types. Group R stands for the node's signalling slots
// (SignallingGroup: C-slots on the RUV1000 and RUV300). fn reads the rest of the request from r, writes the
// answer's body and returns the answer's result. A missing board, a short
// request or a non-zero result gives a refusal without a body.
template <class Fn>
void OnVoipBoard(Call &call, Reader &r, SlotGroup group, std::initializer_list<uint8_t> types, Fn &&fn)
{
    const uint8_t node = r.u8();
    const uint8_t board = r.u8();
    int16_t ret = kRetVoipRefused;
    if (r.ok())
        call.network.updateNode(node, [&](Node &n) {
            const SlotGroup at = group == SlotGroup::R ? SignallingGroup(n.type) : group;
            const auto it = n.boards.find(SlotAddr{at, board});
            if (it != n.boards.end() && std::find(types.begin(), types.end(), it->second.type) != types.end())
                ret = fn(n, board);
        });
    if (ret != 0 || !r.ok()) {
        call.reply.body.clear();
        call.reply.ret = ret != 0 ? ret : kRetVoipRefused;
    }
}

}  // namespace mcsim

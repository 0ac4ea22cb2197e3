// Analogue gateway boards: link and loop control written into the node's
// model and read back as state lists, the test message and the board query.
// A request for an unknown node, or one whose body is cut short, is refused
// with -1.
#include "families.h"
#include "server.h"

#include <algorithm>

namespace mcsim {

namespace {

constexpr uint16_t kAgBrdAll = 0xFFFF;  // loop control of every board

// Reads the body (node first) and answers; false refuses the request.
using Answer = bool (*)(Network &net, uint8_t node, Reader &body, Writer &reply);

bool SetLinkCtrl(Network &net, uint8_t node, Reader &r, Writer &)
{
    const uint16_t src = r.u16();
    const uint16_t dst = r.u16();
    const uint8_t ctrl = r.u8();
    return r.ok() && net.updateNode(node, [&](Node &n) { n.agLink[{src, dst}] = ctrl; });
}

// 0xFFFF sets every board and is kept as an entry of its own: the
// console's memory loop-back reads it back.
bool SetLoopCtrl(Network &net, uint8_t node, Reader &r, Writer &)
{
    const uint16_t brd = r.u16();
    const uint8_t ctrl = r.u8();
    return r.ok() && net.updateNode(node, [&](Node &n) {
        n.agLoop[brd] = ctrl;
        if (brd != kAgBrdAll)
            return;
        for (uint16_t b = 0; b < n.analog.size(); ++b)
            n.agLoop[b] = ctrl;
        for (auto &entry : n.agLoop)
            entry.second = ctrl;
    });
}

// uint16 count, then the items.
bool LoopStates(Network &net, uint8_t node, Reader &, Writer &w)
{
    const std::optional<Node> n = net.node(node);
    if (!n)
        return false;
    w.u16(static_cast<uint16_t>(n->agLoop.size()));
    for (const auto &[brd, state] : n->agLoop)
        w.u16(brd).u8(state);
    return true;
}

bool LinkStates(Network &net, uint8_t node, Reader &, Writer &w)
{
    const std::optional<Node> n = net.node(node);
    if (!n)
        return false;
    w.u16(static_cast<uint16_t>(n->agLink.size()));
    for (const auto &[pair, state] : n->agLink)
        w.u16(pair.first).u16(pair.second).u8(state);
    return true;
}

// TypeNo, uiTime, ParamLen and exactly ParamLen bytes.
bool TestMsg(Network &net, uint8_t node, Reader &r, Writer &)
{
    r.u8();
    r.u32();
    const int32_t paramLen = r.i32();
    return r.ok() && paramLen >= 0 && r.remaining() == static_cast<std::size_t>(paramLen) && net.node(node);
}

bool BrdQuery(Network &net, uint8_t node, Reader &, Writer &w)
{
    const std::optional<Node> n = net.node(node);
    if (!n)
        return false;
    w.u8(n->agQuery[0]).u8(n->agQuery[1]);
    return true;
}

struct Row {
    uint16_t mt;
    Answer answer;
};

constexpr Row kRows[] = {
    {kMtAgSetLinkCtrl, &SetLinkCtrl}, {kMtAgSetLoopCtrl, &SetLoopCtrl}, {kMtAgGetLoopCtrl, &LoopStates},
    {kMtAgGetLinkCtrl, &LinkStates},  {kMtAgTestMsg, &TestMsg},         {kMtAgBrdQuery, &BrdQuery},
};

}  // namespace

void InstallAgFamily(Server &server)
{
    for (const Row &row : kRows)
        server.on(row.mt, [answer = row.answer](Call &call) {
            Reader r(call.request.body());
            const uint8_t node = r.u8();
            if (!r.ok() || !answer(call.network, node, r, call.reply.body)) {
                call.reply.body.clear();
                call.reply.ret = kRetRefused;
            }
        });
}

}  // namespace mcsim

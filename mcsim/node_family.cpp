// The node list, answered from the simulated network.
#include "families.h"
#include "server.h"

namespace mcsim {

namespace {

void PutNodeInfo(Writer &w, const Node &n)
{
    w.u8(n.number).u8(n.state).text(n.ip, kNodeIpSize).u8(n.type).bytes(n.ext);
}

}  // namespace

void InstallNodeFamily(Server &server)
{
    // Body: one byte, a node number or 255 for all. Answer: a count byte and
    // that many 39-byte records; the network holds at most 8 nodes.
    server.on(kMtGetNode, [](Call &call) {
        Reader r(call.request.body());
        const uint8_t which = r.u8();
        if (!r.ok()) {
            call.reply.ret = -1;
            return;
        }
        std::vector<Node> nodes = call.network.nodes();
        std::erase_if(nodes, [which](const Node &n) { return which != kAllNodes && n.number != which; });
        call.reply.body.u8(static_cast<uint8_t>(nodes.size()));
        for (const Node &n : nodes)
            PutNodeInfo(call.reply.body, n);
    });
}

}  // namespace mcsim

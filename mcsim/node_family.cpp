// Nodes and PRD/M3GC units, answered from and written to the simulated
// network: the node list the library's cache polls, and the requests that
// add, re-address, delete, activate and read nodes and units.
#include "families.h"
#include "mc_model.h"
#include "server.h"

namespace mcsim {

namespace {

void PutNodeInfo(Writer &w, const Node &n)
{
    w.u8(n.number).u8(n.state).text(n.ip, kNodeIpSize).u8(n.type).bytes(n.ext);
}

uint8_t StateOf(uint8_t active) { return active ? kNodeActive : kNodeDeactivated; }

// The request types of one kind of unit.
struct UnitMts {
    UnitKind kind;
    uint16_t add, del, active, get;
};
constexpr UnitMts kUnitMts[] = {
    {UnitKind::Prd, kMtAddPrd, kMtDelPrd, kMtActivePrd, kMtGetPrd},
    {UnitKind::M3gc, kMtAddM3gc, kMtDelM3gc, kMtActiveM3gc, kMtGetM3gc},
};

void InstallUnits(Server &server, const UnitMts &m)
{
    const UnitKind kind = m.kind;
    server.on(m.add, [kind](Call &call) {
        Reader r(call.request.body());
        Unit u;
        u.number = r.u8();
        u.ip = r.text(kNodeIpSize);
        u.port = r.u32();
        if (!r.ok() || !call.network.putUnit(kind, u))
            call.reply.ret = kRetNoSuchUnit;
    });
    server.on(m.del, [kind](Call &call) {
        Reader r(call.request.body());
        const uint8_t n = r.u8();
        if (!r.ok() || !call.network.removeUnit(kind, n))
            call.reply.ret = kRetNoSuchUnit;
    });
    server.on(m.active, [kind](Call &call) {
        Reader r(call.request.body());
        const uint8_t n = r.u8();
        const uint8_t active = r.u8();
        if (!r.ok() || !call.network.setUnitState(kind, n, StateOf(active)))
            call.reply.ret = kRetNoSuchUnit;
    });
    // One unit, or all of them for 255; an unknown single unit is refused.
    server.on(m.get, [kind](Call &call) {
        Reader r(call.request.body());
        const uint8_t which = r.u8();
        std::vector<Unit> units = kind == UnitKind::Prd ? call.network.prds() : call.network.m3gcs();
        std::erase_if(units, [which](const Unit &u) { return which != kAllUnits && u.number != which; });
        if (!r.ok() || (which != kAllUnits && units.empty())) {
            call.reply.ret = kRetNoSuchUnit;
            return;
        }
        call.reply.body.u8(static_cast<uint8_t>(units.size()));
        for (const Unit &u : units)
            call.reply.body.u8(u.number).u8(u.state).text(u.ip, kNodeIpSize).u32(u.port);
    });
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
            call.reply.ret = kRetRefused;
            return;
        }
        std::vector<Node> nodes = call.network.nodes();
        std::erase_if(nodes, [which](const Node &n) { return which != kAllNodes && n.number != which; });
        call.reply.body.u8(static_cast<uint8_t>(nodes.size()));
        for (const Node &n : nodes)
            PutNodeInfo(call.reply.body, n);
    });

    // A node already there keeps its boards and gets the new address, type
    // and extension bytes. The request of node type 1 ends after the address.
    server.on(kMtAddNode, [](Call &call) {
        Reader r(call.request.body());
        const uint8_t n = r.u8();
        const std::string ip = r.text(kNodeIpSize);
        if (!r.ok() || n >= kMaxNodes) {
            call.reply.ret = kRetNoSuchUnit;
            return;
        }
        uint8_t type = kRuv4000;
        std::array<uint8_t, 4> ext{};
        if (r.remaining() > 0) {
            type = r.u8();
            const auto e = r.bytes(ext.size());
            std::copy(e.begin(), e.end(), ext.begin());
        }
        const auto change = [&](Node &node) {
            node.ip = ip;
            node.type = type;
            node.ext = ext;
        };
        if (call.network.updateNode(n, change))
            return;
        Node node;
        node.number = n;
        change(node);
        if (!call.network.putNode(std::move(node)))
            call.reply.ret = kRetNoSuchUnit;
    });
    server.on(kMtModifyNodeIp, [](Call &call) {
        Reader r(call.request.body());
        const uint8_t n = r.u8();
        const std::string ip = r.text(kNodeIpSize);
        r.skip(kNodeIpSize);  // the netmask: the model keeps none
        if (!r.ok() || !call.network.updateNode(n, [&](Node &node) { node.ip = ip; }))
            call.reply.ret = kRetNoSuchUnit;
    });
    server.on(kMtDelNode, [](Call &call) {
        Reader r(call.request.body());
        const uint8_t n = r.u8();
        if (!r.ok() || !call.network.removeNode(n))
            call.reply.ret = kRetNoSuchUnit;
    });
    server.on(kMtActiveNode, [](Call &call) {
        Reader r(call.request.body());
        const uint8_t n = r.u8();
        const uint8_t active = r.u8();
        if (!r.ok() || !call.network.setNodeState(n, StateOf(active)))
            call.reply.ret = kRetNoSuchUnit;
    });

    for (const UnitMts &m : kUnitMts)
        InstallUnits(server, m);
}

}  // namespace mcsim

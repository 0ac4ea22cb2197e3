#include "network.h"

namespace mcsim {

bool Network::slotInRange(SlotAddr slot)
{
    switch (slot.group) {
    case SlotGroup::C:
        return slot.index < kCSlots;
    case SlotGroup::R:
        return slot.index < kRSlots;
    case SlotGroup::T:
        return slot.index < kTSlots;
    case SlotGroup::Slot2:
        return slot.index == 0;
    }
    return false;
}

bool Network::putNode(Node node)
{
    if (node.number >= kMaxNodes || node.ip.size() >= kNodeIpSize)
        return false;
    for (const auto &[slot, board] : node.boards)
        if (!slotInRange(slot))
            return false;
    std::lock_guard lock(mu_);
    nodes_[node.number] = std::move(node);
    return true;
}

bool Network::removeNode(uint8_t number)
{
    std::lock_guard lock(mu_);
    return nodes_.erase(number) != 0;
}

bool Network::setNodeState(uint8_t number, uint8_t state)
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(number);
    if (it == nodes_.end())
        return false;
    it->second.state = state;
    return true;
}

bool Network::putBoard(uint8_t node, SlotAddr slot, Board board)
{
    if (!slotInRange(slot))
        return false;
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    if (it == nodes_.end())
        return false;
    it->second.boards[slot] = board;
    return true;
}

bool Network::removeBoard(uint8_t node, SlotAddr slot)
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    return it != nodes_.end() && it->second.boards.erase(slot) != 0;
}

bool Network::setBoardStatus(uint8_t node, SlotAddr slot, uint8_t status)
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    if (it == nodes_.end())
        return false;
    auto b = it->second.boards.find(slot);
    if (b == it->second.boards.end())
        return false;
    b->second.status = status;
    return true;
}

void Network::clear()
{
    std::lock_guard lock(mu_);
    nodes_.clear();
}

std::vector<Node> Network::nodes() const
{
    std::lock_guard lock(mu_);
    std::vector<Node> out;
    out.reserve(nodes_.size());
    for (const auto &[number, node] : nodes_)
        out.push_back(node);
    return out;
}

std::optional<Node> Network::node(uint8_t number) const
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(number);
    if (it == nodes_.end())
        return std::nullopt;
    return it->second;
}

std::optional<Board> Network::board(uint8_t node, SlotAddr slot) const
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    if (it == nodes_.end())
        return std::nullopt;
    auto b = it->second.boards.find(slot);
    if (b == it->second.boards.end())
        return std::nullopt;
    return b->second;
}

std::optional<SlotTable> Network::slotTable(uint8_t node) const
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    if (it == nodes_.end())
        return std::nullopt;
    SlotTable table;
    table.c.fill(kBrdNone);
    table.r.fill(kBrdNone);
    table.t.fill(kBrdNone);
    for (const auto &[slot, board] : it->second.boards) {
        switch (slot.group) {
        case SlotGroup::C:
            table.c[slot.index] = board.type;
            break;
        case SlotGroup::R:
            table.r[slot.index] = board.type;
            break;
        case SlotGroup::T:
            table.t[slot.index] = board.type;
            break;
        case SlotGroup::Slot2:
            table.slot2 = board.type;
            break;
        }
    }
    return table;
}

void Network::loadDemo()
{
    struct DemoBoard {
        SlotGroup group;
        uint8_t index;
        uint8_t type;
    };
    struct DemoNode {
        uint8_t number;
        uint8_t type;
        const char *ip;
        std::vector<DemoBoard> boards;
    };
    const std::vector<DemoNode> demo = {
        {0, kRuv6000, "192.168.10.10",
         {{SlotGroup::C, 0, kBrdDsp},
          {SlotGroup::C, 1, kBrdXoip},
          {SlotGroup::C, 2, kBrdM3g},
          {SlotGroup::R, 0, kBrdPri},
          {SlotGroup::R, 1, kBrdSs7},
          {SlotGroup::R, 2, kBrdSip},
          {SlotGroup::T, 0, kBrdTrunk},
          {SlotGroup::T, 1, kBrdFiberTrunk}}},
        {1, kRuv4000, "192.168.10.11",
         {{SlotGroup::C, 0, kBrdDsp}, {SlotGroup::R, 0, kBrdPri}, {SlotGroup::T, 0, kBrdTrunk}}},
        {2, kRuv1000, "192.168.10.12",
         {{SlotGroup::C, 0, kBrdDsp}, {SlotGroup::T, 0, kBrdAgFxs}, {SlotGroup::T, 1, kBrdAgFxo}}},
        {3, kRuv300, "192.168.10.13", {{SlotGroup::C, 0, kBrdDsp}, {SlotGroup::Slot2, 0, kBrdMobileGsm}}},
    };
    std::lock_guard lock(mu_);
    nodes_.clear();
    for (const auto &d : demo) {
        Node node;
        node.number = d.number;
        node.type = d.type;
        node.ip = d.ip;
        for (const auto &b : d.boards)
            node.boards[{b.group, b.index}] = Board{b.type, kBrdWorking, 0};
        nodes_[node.number] = std::move(node);
    }
}

}  // namespace mcsim

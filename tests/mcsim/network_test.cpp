// The simulated network model.
#include <gtest/gtest.h>

#include <set>

#include "network.h"

namespace {

using namespace mcsim;

// Checks the node and board model directly, with no server or socket. Nodes go in first, boards
// are then placed in numbered slots of a node, and slotTable() flattens them into one type per
// slot. Changes report failure through their result, and a refused one must leave the model as it
// was. The demo network is held to the same limits.
TEST(McsimNetwork, RefusesWhatTheWireCannotCarry)
{
    Network net;
    EXPECT_FALSE(net.putNode({.number = 8}));
    EXPECT_FALSE(net.putNode({.number = 0, .ip = std::string(32, '1')}));
    EXPECT_TRUE(net.putNode({.number = 7, .ip = std::string(31, '1')}));
    Node withBadSlot{.number = 1};
    // R slots run from 0 to 3; one board outside them makes the whole node unacceptable.
    withBadSlot.boards[{SlotGroup::R, 4}] = Board{};
    EXPECT_FALSE(net.putNode(withBadSlot));

    struct {
        SlotAddr slot;
        bool fits;
    } const slots[] = {
        {{SlotGroup::C, 15}, true},    {{SlotGroup::C, 16}, false}, {{SlotGroup::R, 3}, true},
        {{SlotGroup::R, 4}, false},    {{SlotGroup::T, 7}, true},   {{SlotGroup::T, 8}, false},
        {{SlotGroup::Slot2, 0}, true}, {{SlotGroup::Slot2, 1}, false},
    };
    for (const auto &s : slots) {
        // Node 7 was accepted above, so a refusal here can only come from the slot index.
        EXPECT_EQ(net.putBoard(7, s.slot, {kBrdDsp, kBrdWorking, 0}), s.fits);
    }
    EXPECT_FALSE(net.putBoard(3, {SlotGroup::C, 0}, {}));  // no such node
    // Only node 7 remains: none of the refused nodes was partly stored.
    EXPECT_EQ(net.nodes().size(), 1u);
}

TEST(McsimNetwork, SlotTableShowsBoardsAndEmptySlots)
{
    Network net;
    ASSERT_TRUE(net.putNode({.number = 2, .type = kRuv1000}));
    ASSERT_TRUE(net.putBoard(2, {SlotGroup::C, 3}, {kBrdDsp, kBrdWorking, 0}));
    ASSERT_TRUE(net.putBoard(2, {SlotGroup::R, 1}, {kBrdPri, kBrdWorking, 0}));
    ASSERT_TRUE(net.putBoard(2, {SlotGroup::T, 7}, {kBrdTrunk, kBrdWorking, 0}));
    ASSERT_TRUE(net.putBoard(2, {SlotGroup::Slot2, 0}, {kBrdMobileGsm, kBrdWorking, 0}));
    const auto t = net.slotTable(2);
    ASSERT_TRUE(t);
    for (std::size_t i = 0; i < kCSlots; ++i)
        EXPECT_EQ(t->c[i], i == 3 ? kBrdDsp : kBrdNone) << i;
    EXPECT_EQ(t->r, (std::array<uint8_t, kRSlots>{kBrdNone, kBrdPri, kBrdNone, kBrdNone}));
    EXPECT_EQ(t->t[7], kBrdTrunk);
    EXPECT_EQ(t->slot2, kBrdMobileGsm);
    EXPECT_FALSE(net.slotTable(3));

    EXPECT_TRUE(net.setBoardStatus(2, {SlotGroup::C, 3}, kBrdLinkFailure));
    EXPECT_EQ(net.board(2, {SlotGroup::C, 3})->status, kBrdLinkFailure);
    // C 4 is empty, and setting a status does not create a board there.
    EXPECT_FALSE(net.setBoardStatus(2, {SlotGroup::C, 4}, kBrdWorking));
    EXPECT_TRUE(net.removeBoard(2, {SlotGroup::C, 3}));
    EXPECT_EQ(net.slotTable(2)->c[3], kBrdNone);
    EXPECT_TRUE(net.setNodeState(2, kNodeDeactivated));
    EXPECT_EQ(net.node(2)->state, kNodeDeactivated);
    EXPECT_TRUE(net.removeNode(2));
    EXPECT_FALSE(net.node(2));
}

TEST(McsimNetwork, DemoHasEveryNodeTypeWithBoards)
{
    Network net;
    net.loadDemo();
    const auto nodes = net.nodes();
    ASSERT_GE(nodes.size(), 4u);
    ASSERT_LE(nodes.size(), kMaxNodes);
    std::set<uint8_t> types;
    for (const Node &n : nodes) {
        types.insert(n.type);
        EXPECT_FALSE(n.boards.empty()) << int(n.number);
        EXPECT_FALSE(n.ip.empty());
        EXPECT_EQ(n.state, kNodeActive);
    }
    // Comparing whole sets also catches a type that does not belong.
    EXPECT_EQ(types, (std::set<uint8_t>{kRuv1000, kRuv4000, kRuv6000, kRuv300}));
}

}  // namespace

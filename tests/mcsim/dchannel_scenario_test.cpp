// D-channels of PRI boards in scenario files: what reaches the model, the
// shipped demo's D-channel, and the files that are refused.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "families.h"
#include "network.h"
#include "scenario.h"

namespace {

// Wraps the given entries in a one-node scenario with PRI boards in R0 and R3 and an SS7 board in
// R1. The text goes in raw between the brackets, so callers put the commas between entries
// themselves. R1 gives the refusal cases a slot that is occupied but not by a PRI board.
std::string WithDchs(const std::string &dchs)
{
    return R"({ "nodes": [ { "number": 0, "model": "RUV6000", "ip": "10.0.0.2",
               "boards": [ { "slot": "R0", "type": "PRI" }, { "slot": "R1", "type": "SS7" }, { "slot": "R3", "type": "PRI" } ],
               "dChannels": [ )" +
           dchs + " ] } ] }";
}

TEST(DChannelScenario, ReachTheModelWithDefaultsAndFreeIds)
{
    const mcsim::Scenario s = mcsim::ParseScenario(
        WithDchs(R"({ "pri": 0, "board": 1, "span": 2, "id": 0 },
                    { "pri": 0, "board": 19, "span": 7, "ts": 1, "l2": 2, "nf": 1, "swt": 23, "state": 2, "linkUps": 9 },
                    { "pri": 3, "board": 0, "span": 0, "id": 7 })"),
        "test");
    const auto &pri = s.nodes.at(0).voip.pri;
    ASSERT_EQ(pri.size(), 2u);
    const mcsim::DChannel &plain = pri.at(0).dchs.at({1, 2});
    // The first entry sets only its id, so these are the defaults: timeslot 16 and zero for the
    // rest. Comparing whole arrays checks all seven fields at once; both sides must list them in
    // the same order.
    EXPECT_EQ((std::array<int, 7>{plain.ts, plain.l2, plain.nf, plain.swt, plain.id, plain.state, int(plain.linkUps)}),
              (std::array<int, 7>{16, 0, 0, 0, 0, 0, 0}));
    // This entry gives no id. Id 0 is already taken on the same PRI board, so it is expected to
    // get 1.
    const mcsim::DChannel &full = pri.at(0).dchs.at({19, 7});
    EXPECT_EQ((std::array<int, 7>{full.ts, full.l2, full.nf, full.swt, full.id, full.state, int(full.linkUps)}),
              (std::array<int, 7>{1, 2, 1, 23, 1, 2, 9}));
    EXPECT_EQ(pri.at(3).dchs.at({0, 0}).id, 7);
}

TEST(DChannelScenario, TheDemoHasOneOnNode0sPriBoard)
{
    // The search starts from the directory of the running test binary, not the working directory.
    // The /proc link makes this Linux-only.
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    ASSERT_TRUE(demo);
    mcsim::Network net;
    mcsim::LoadScenario(*demo, net);
    const auto n = net.node(0);
    ASSERT_TRUE(n);
    const auto &dchs = n->voip.pri.at(0).dchs;
    // Must stay an ASSERT: the lines below dereference begin(), which needs a non-empty map.
    ASSERT_EQ(dchs.size(), 1u);
    EXPECT_EQ(dchs.begin()->first, (mcsim::DchAt{0, 0}));
    EXPECT_EQ(dchs.begin()->second.ts, 16);
    EXPECT_EQ(dchs.begin()->second.state, mcsim::kDchLinkUp);
}

TEST(DChannelScenario, RefusesBadEntries)
{
    struct Case {
        const char *name;
        std::string dchs;
        // A part of the expected error text, not the whole message.
        std::string says;
    };
    // Each entry should break one rule only, or another check could answer first. The duplicate id
    // case therefore uses spans 1 and 2 of board 2, so it does not also repeat a span.
    const Case cases[] = {
        {"no PRI board in the slot", R"({ "pri": 1, "board": 0, "span": 0 })", "R-slot 1 holds no PRI board"},
        {"trunk board out of range", R"({ "pri": 0, "board": 30, "span": 0 })", "dChannels[0].board"},
        {"span out of range", R"({ "pri": 0, "board": 0, "span": 8 })", "dChannels[0].span"},
        {"state out of range", R"({ "pri": 0, "board": 0, "span": 0, "state": 4 })", "out of range (0 to 3)"},
        {"same span twice", R"({ "pri": 0, "board": 2, "span": 1 }, { "pri": 0, "board": 2, "span": 1 })",
         "D-channel 2.1 of PRI board 0 is given twice"},
        {"same id twice", R"({ "pri": 0, "board": 2, "span": 1, "id": 4 }, { "pri": 0, "board": 2, "span": 2, "id": 4 })",
         "id 4 is given twice"},
        {"id 255", R"({ "pri": 0, "board": 0, "span": 0, "id": 255 })", "out of range (0 to 254)"},
        {"unknown key", R"({ "pri": 0, "board": 0, "span": 0, "timeslot": 3 })", "timeslot"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            mcsim::ParseScenario(WithDchs(c.dchs), "test");
            // Reached only if nothing was thrown. The failure is non-fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "parsed";
        } catch (const mcsim::ScenarioError &e) {
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
}

// On the RUV1000 and RUV300 "pri" and the SS7 "board" name C-slots.
TEST(DChannelScenario, SmallModelsNameCSlots)
{
    const mcsim::Scenario s = mcsim::ParseScenario(R"({ "nodes": [ { "number": 2, "model": "RUV1000", "ip": "10.0.0.3",
        "boards": [ { "slot": "C4", "type": "PRI" }, { "slot": "C5", "type": "SS7" } ],
        "dChannels": [ { "pri": 4, "board": 0, "span": 1 } ],
        "ss7": [ { "board": 5, "stacks": [ { "id": 0, "opc": 7 } ] } ] } ] })",
                                                   "test");
    // at(0) is the position in the node list, not the node's number, which is 2 here. The PRI
    // board is keyed 4, from slot C4.
    EXPECT_EQ(s.nodes.at(0).voip.pri.at(4).dchs.size(), 1u);
    EXPECT_EQ(s.nodes.at(0).ss7.boards.at(5).stacks.size(), 1u);
    // Each string starts with the model's value and carries on with the node's remaining keys,
    // completing the text that ends in "model": below.
    for (const char *node : {R"("RUV1000", "boards": [ { "slot": "R0", "type": "PRI" } ], "dChannels": [ { "pri": 0, "board": 0, "span": 1 } ])",
                             R"("RUV300", "boards": [ { "slot": "R1", "type": "SS7" } ], "ss7": [ { "board": 1 } ])"}) {
        SCOPED_TRACE(node);
        try {
            mcsim::ParseScenario(std::string(R"({ "nodes": [ { "number": 2, "ip": "10.0.0.3", "model": )") + node + " } ] }",
                                 "test");
            ADD_FAILURE() << "parsed";
        } catch (const mcsim::ScenarioError &e) {
            EXPECT_NE(std::string(e.what()).find("C-slot"), std::string::npos) << e.what();
        }
    }
}

}  // namespace

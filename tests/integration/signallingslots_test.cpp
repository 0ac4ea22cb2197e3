// Where the stand-in MC finds a node's PRI, SS7 and SIP boards: in the
// C-slots of RUV1000 and RUV300 nodes, in the R-slots of the others, for
// the board status, a stop and the PRI and SIP requests alike.
#include "families.h"
#include "lib_rig.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using mcsim::SlotGroup;

constexpr uint8_t kRuv1000 = 0, kRuv300 = 1, kRuv4000 = 2;  // node numbers

class SignallingSlotsTest : public ::testing::Test {
protected:
    // The nodes go into the model before the MC starts, and the library links up last, so the
    // test's requests meet boards that are already in place. A fatal failure inside a helper
    // returns from that helper alone; ASSERT_NO_FATAL_FAILURE makes it end the set-up too.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("signallingslots", 1000));
        struct Seed {
            uint8_t number, type;
            std::vector<std::pair<mcsim::SlotAddr, uint8_t>> boards;
        };
        // Two of these boards are decoys: the SIP board in R2 of the RUV1000 node and the DSP
        // board in C4 of the RUV4000 node. A lookup in the wrong slot group would land on them,
        // which the cases for board 2 and board 4 are there to show.
        const Seed seeds[] = {
            // An R-slot board of such a node is not where its boards are.
            {kRuv1000, mcsim::kRuv1000,
             {{{SlotGroup::C, 4}, mcsim::kBrdPri}, {{SlotGroup::C, 5}, mcsim::kBrdSs7},
              {{SlotGroup::C, 1}, mcsim::kBrdSip}, {{SlotGroup::R, 2}, mcsim::kBrdSip}}},
            {kRuv300, mcsim::kRuv300, {{{SlotGroup::C, 5}, mcsim::kBrdPri}, {{SlotGroup::C, 2}, mcsim::kBrdSip}}},
            {kRuv4000, mcsim::kRuv4000,
             {{{SlotGroup::R, 0}, mcsim::kBrdPri}, {{SlotGroup::R, 1}, mcsim::kBrdSip},
              {{SlotGroup::C, 4}, mcsim::kBrdDsp}}},
        };
        for (const Seed &s : seeds) {
            mcsim::Node n;
            n.number = s.number;
            n.type = s.type;
            n.ip = "10.46.0." + std::to_string(s.number + 1);
            for (const auto &[at, type] : s.boards)
                n.boards[at] = mcsim::Board{type, mcsim::kBrdWorking, 0};
            ASSERT_TRUE(lib_.mc.network().putNode(n));
        }
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }
    void TearDown() override { lib_.Finish(); }

    mutable rig::LibRig lib_;
};

TEST_F(SignallingSlotsTest, BoardsAreFoundInTheSlotsOfTheNodesModel)
{
    struct Case {
        const char *name;
        uint8_t node, board, type;
        bool found;
    };
    const Case cases[] = {
        {"RUV1000 PRI in C4", kRuv1000, 4, mcsim::kBrdPri, true},
        {"RUV1000 SS7 in C5", kRuv1000, 5, mcsim::kBrdSs7, true},
        {"RUV1000 SIP in C1", kRuv1000, 1, mcsim::kBrdSip, true},
        {"RUV1000 SIP in R2 is not asked for", kRuv1000, 2, mcsim::kBrdSip, false},
        {"RUV300 PRI in C5", kRuv300, 5, mcsim::kBrdPri, true},
        {"RUV300 SIP in C2", kRuv300, 2, mcsim::kBrdSip, true},
        {"RUV300 SS7 slot empty", kRuv300, 6, mcsim::kBrdSs7, false},
        {"RUV4000 PRI in R0", kRuv4000, 0, mcsim::kBrdPri, true},
        {"RUV4000 SIP in R1", kRuv4000, 1, mcsim::kBrdSip, true},
        {"RUV4000 board 4 is a DSP board's C-slot", kRuv4000, 4, mcsim::kBrdPri, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Set beforehand so that a call which returns 0 without writing the status is noticed.
        uint8_t status = 99;
        ASSERT_EQ(OAM_com_getbrdstatus(c.node, c.board, c.type, &status, 1), 0);
        // An empty slot is no error for the status call: it returns 0 and reports kBrdUninstalled.
        // The SIP and PRI calls below fail instead, so there the return value tells whether the
        // board was found. SS7 cases end with this status check.
        EXPECT_EQ(status, c.found ? mcsim::kBrdWorking : mcsim::kBrdUninstalled);
        const BRD_VALUE brd{c.node, c.board, {0, 0}};
        if (c.type == mcsim::kBrdSip) {
            uint8_t active = 99;
            EXPECT_EQ(OAM_sip_getstackstatus(brd, &active, 1) == 0, c.found);
        } else if (c.type == mcsim::kBrdPri) {
            std::vector<DCH_CFG_ITEM> items(OAM_DCH_LIST_MAX);
            int32_t count = -1;
            EXPECT_EQ(OAM_pri_getalldchcfg(brd, 0, &count, items.data(), 1) == 0, c.found) << OAM_sr_lasterr();
        }
    }
    // A stop reaches the board where it sits.
    ASSERT_EQ(OAM_com_stopbrd(kRuv1000, 4, mcsim::kBrdPri), 0);
    // Looks into the model directly instead of asking through the library, so it is the board in
    // C4 itself that must have changed.
    EXPECT_EQ(lib_.mc.network().board(kRuv1000, {SlotGroup::C, 4})->status, 2);
}

}  // namespace

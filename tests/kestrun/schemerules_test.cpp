// The rules of the scheme dialogs' boxes as plain functions: tick
// sequences against the ticking order and "Board#", "All", the pairing of
// the two loop-back sides and the preselection; the check box that reports
// its place; the failure texts of the chain.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "schemes/ruvcheckbox.h"
#include "schemes/schemechain.h"
#include "schemes/schemerules.h"

namespace {

// ---- The check box ------------------------------------------------------------------------

TEST(SchemeCheckBox, ReportsItselfItsIndexAndEveryChangeButNotEnabling)
{
    RuvCheckBox box;
    EXPECT_EQ(box.index, -1);
    struct Report {
        RuvCheckBox *box;
        int index, state;
    };
    std::vector<Report> reports;
    QObject::connect(&box, &RuvCheckBox::checkStateChanged, [&](RuvCheckBox *b, int index, int state) {
        reports.push_back({b, index, state});
    });
    box.setChecked(true);  // by code, as the dialogs preselect
    box.index = 5;
    box.click();  // by the operator
    box.setEnabled(false);
    box.setEnabled(true);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].box, &box);
    EXPECT_EQ(reports[0].index, -1);
    EXPECT_EQ(reports[0].state, int(Qt::Checked));
    EXPECT_EQ(reports[1].index, 5);
    EXPECT_EQ(reports[1].state, int(Qt::Unchecked));
    EXPECT_FALSE(box.isChecked());
}

// ---- A row with "All" -------------------------------------------------------------------------

// One operation on a group: a box (0-7) or "All" (-1), ticked or not.
struct Op {
    int box;
    bool tick;
};

struct GroupCase {
    const char *name;
    std::set<int> disabled;   // boxes of the row that are disabled
    std::set<int> preTicked;  // boxes ticked before (also disabled ones)
    AllUntick untick;
    std::vector<Op> ops;
    std::vector<int> order;  // the boards in writing order afterwards
    std::set<int> ticked;    // boxes ticked afterwards
    const char *board;       // "Board#" afterwards; null: never set
};

TEST(SchemeGroupRules, TickingOrderBoardFieldAndAll)
{
    const GroupCase cases[] = {
        {"order of ticking", {}, {}, AllUntick::Every, {{3, true}, {1, true}}, {11, 9}, {1, 3}, "9"},
        {"untick the last shows the one before",
         {},
         {},
         AllUntick::Every,
         {{3, true}, {1, true}, {1, false}},
         {11},
         {3},
         "11"},
        {"untick the only one empties", {}, {}, AllUntick::Every, {{3, true}, {3, false}}, {}, {}, ""},
        {"a second tick changes nothing",
         {},
         {},
         AllUntick::Every,
         {{3, true}, {1, true}, {3, true}},
         {11, 9},
         {1, 3},
         "9"},
        {"re-ticking moves a board to the end",
         {},
         {},
         AllUntick::Every,
         {{1, true}, {3, true}, {1, false}, {1, true}},
         {11, 9},
         {1, 3},
         "9"},
        {"All ticks the enabled boxes only",
         {2, 5},
         {},
         AllUntick::Every,
         {{-1, true}},
         {8, 9, 11, 12, 14, 15},
         {0, 1, 3, 4, 6, 7},
         "15"},
        {"All after single ticks keeps their order",
         {},
         {},
         AllUntick::Every,
         {{6, true}, {-1, true}},
         {14, 8, 9, 10, 11, 12, 13, 15},
         {0, 1, 2, 3, 4, 5, 6, 7},
         "15"},
        {"SS7: unticking All unticks all eight",
         {7},
         {7},
         AllUntick::Every,
         {{0, true}, {-1, true}, {-1, false}},
         {},
         {},
         ""},
        {"PRI: unticking All leaves disabled boxes",
         {7},
         {7},
         AllUntick::Enabled,
         {{0, true}, {-1, true}, {-1, false}},
         {15},
         {7},
         "15"},
        {"All with nothing enabled sets no board",
         {0, 1, 2, 3, 4, 5, 6, 7},
         {},
         AllUntick::Every,
         {{-1, true}},
         {},
         {},
         nullptr},
    };
    for (const GroupCase &c : cases) {
        SchemeBoardGroup group;
        group.firstBoard = 8;
        for (int i = 0; i < 8; ++i) {
            group.boxes[std::size_t(i)].enabled = !c.disabled.count(i);
            if (c.preTicked.count(i)) {
                group.boxes[std::size_t(i)].ticked = true;
                group.order.append(8 + i);
            }
        }
        std::optional<QString> board;
        for (const Op &op : c.ops) {
            auto text = op.box < 0 ? groupAll(group, op.tick, c.untick) : groupTick(group, op.box, op.tick);
            if (text)
                board = text;
        }
        EXPECT_EQ(std::vector<int>(group.order.begin(), group.order.end()), c.order) << c.name;
        std::set<int> ticked;
        for (int i = 0; i < 8; ++i)
            if (group.boxes[std::size_t(i)].ticked)
                ticked.insert(i);
        EXPECT_EQ(ticked, c.ticked) << c.name;
        if (c.board) {
            EXPECT_EQ(board, QString::fromLatin1(c.board)) << c.name;
        } else {
            EXPECT_FALSE(board) << c.name;
        }
    }
}

TEST(SchemeGroupRules, ResetAndPreselectTakeTheFirstTrunkBoardElseTheFirstFibreBoard)
{
    struct Case {
        std::set<int> trunk, fiber;    // enabled boxes
        int trunkTicked, fiberTicked;  // -1: none
        const char *board;
    };
    const Case cases[] = {
        {{2, 5}, {0, 1}, 2, -1, "2"},
        {{}, {3, 4}, -1, 3, "11"},
        {{}, {}, -1, -1, ""},
    };
    for (const Case &c : cases) {
        SchemeBoardGroup trunk, fiber;
        fiber.firstBoard = 8;
        // What a first use left: ticked boxes and a board shown.
        groupTick(trunk, 6, true);
        groupTick(fiber, 7, true);
        std::optional<QString> board = groupReset(trunk, AllUntick::Every);
        if (auto t = groupReset(fiber, AllUntick::Every))
            board = t;
        EXPECT_TRUE(trunk.order.isEmpty() && fiber.order.isEmpty());
        EXPECT_FALSE(trunk.all.enabled || trunk.boxes[6].enabled || trunk.boxes[6].ticked);
        for (int i : c.trunk)
            trunk.boxes[std::size_t(i)].enabled = true;
        for (int i : c.fiber)
            fiber.boxes[std::size_t(i)].enabled = true;
        if (auto t = groupsPreselect(trunk, fiber))
            board = t;
        EXPECT_EQ(board, QString::fromLatin1(c.board));
        EXPECT_EQ(trunk.order, c.trunkTicked < 0 ? QVector<int>{} : QVector<int>{c.trunkTicked});
        EXPECT_EQ(fiber.order, c.fiberTicked < 0 ? QVector<int>{} : QVector<int>{8 + c.fiberTicked});
    }
}

// ---- Two sides -----------------------------------------------------------------------------------

// One tick of a loop-back box: side, row, index, ticked.
struct LoopOp {
    int side;
    LoopRow row;
    int index;
    bool tick;
};

// The boxes as text, one character per box: '.' enabled, 'x' ticked, '-'
// disabled, '#' ticked and disabled; trunk boxes, '|', virtual boxes 0-7.
std::string sideText(const LoopBackBoxes &b, int side)
{
    const auto mark = [](const SchemeBox &box) {
        return box.enabled ? (box.ticked ? 'x' : '.') : (box.ticked ? '#' : '-');
    };
    std::string out;
    for (const SchemeBox &box : b.trunk[std::size_t(side)])
        out += mark(box);
    out += '|';
    for (int k = 0; k < 8; ++k)
        out += mark(b.virt[std::size_t(side)][std::size_t(k)]);
    return out;
}

void enableAll(LoopBackBoxes &b, int trunkBoards, int virtualBoxes)
{
    for (int s = 0; s < 2; ++s) {
        for (int k = 0; k < trunkBoards; ++k)
            b.trunk[std::size_t(s)][std::size_t(k)].enabled = true;
        for (int k = 0; k < virtualBoxes; ++k)
            b.virt[std::size_t(s)][std::size_t(k)].enabled = true;
    }
}

TEST(SchemeLoopBackRules, PairingKeepsABoardOnOneSideExceptRuv1000TrunkBoards)
{
    struct Case {
        const char *name;
        LoopBackKind kind;
        std::vector<LoopOp> ops;
        std::string side0, side1;
        const char *board0, *board1;  // the sides' "Borad#" afterwards; null: not set
    };
    using R = LoopRow;
    const Case cases[] = {
        {"a trunk tick disables the other side's box",
         LoopBackKind::Ss7,
         {{0, R::Trunk, 3, true}},
         "...x....|........",
         "...-....|........",
         "3",
         nullptr},
        {"an untick enables it again and empties the field",
         LoopBackKind::Ss7,
         {{0, R::Trunk, 3, true}, {0, R::Trunk, 1, true}, {0, R::Trunk, 3, false}},
         ".x......|........",
         ".-......|........",
         "",
         nullptr},
        {"from side 2, virtual boards show 8 + k",
         LoopBackKind::Ss7,
         {{1, R::Virtual, 2, true}},
         "........|..-.....",
         "........|..x.....",
         nullptr,
         "10"},
        {"PRI: the same pairing, no board field",
         LoopBackKind::Pri,
         {{1, R::Trunk, 0, true}, {0, R::Virtual, 7, true}},
         "-.......|.......x",
         "x.......|.......-",
         nullptr,
         nullptr},
        {"RUV1000 SS7: a trunk board on both sides",
         LoopBackKind::Ss7Ruv1000,
         {{0, R::Trunk, 4, true}, {1, R::Trunk, 4, true}},
         "....x...|........",
         "....x...|........",
         "4",
         "4"},
        {"RUV1000 SS7: virtual boards stay on one side",
         LoopBackKind::Ss7Ruv1000,
         {{0, R::Virtual, 0, true}},
         "........|x.......",
         "........|-.......",
         "8",
         nullptr},
        {"RUV1000 SS7: an untick enables the other side's box",
         LoopBackKind::Ss7Ruv1000,
         {{0, R::Trunk, 4, true}, {1, R::Trunk, 4, true}, {1, R::Trunk, 4, false}},
         "....x...|........",
         "........|........",
         "4",
         ""},
    };
    for (const Case &c : cases) {
        LoopBackBoxes b;
        enableAll(b, 8, 16);
        std::array<std::optional<QString>, 2> board;
        for (const LoopOp &op : c.ops)
            if (auto t = loopBackTick(b, c.kind, op.side, op.row, op.index, op.tick))
                board[std::size_t(op.side)] = t;
        EXPECT_EQ(sideText(b, 0), c.side0) << c.name;
        EXPECT_EQ(sideText(b, 1), c.side1) << c.name;
        for (int s = 0; s < 2; ++s) {
            const char *want = s == 0 ? c.board0 : c.board1;
            if (want) {
                EXPECT_EQ(board[std::size_t(s)], QString::fromLatin1(want)) << c.name << " side " << s;
            } else {
                EXPECT_FALSE(board[std::size_t(s)]) << c.name << " side " << s;
            }
        }
    }
}

TEST(SchemeLoopBackRules, ADisabledBoxChangesNothingElse)
{
    LoopBackBoxes b;
    enableAll(b, 8, 8);
    b.trunk[0][2].enabled = false;
    EXPECT_FALSE(loopBackTick(b, LoopBackKind::Ss7, 0, LoopRow::Trunk, 2, true));
    EXPECT_TRUE(b.trunk[0][2].ticked);
    EXPECT_TRUE(b.trunk[1][2].enabled);
}

TEST(SchemeLoopBackRules, PreselectionPerKindAndNode)
{
    struct Case {
        const char *name;
        LoopBackKind kind;
        std::set<int> trunk;  // trunk boards present
        int virtualBoxes;     // virtual boxes enabled
        std::string side0, side1;
        const char *board0, *board1;
    };
    const Case cases[] = {
        {"SS7: lowest trunk board and the next",
         LoopBackKind::Ss7,
         {0, 1, 2},
         8,
         "x-.-----|........",
         "-x.-----|........",
         "0",
         "1"},
        {"SS7: one trunk board gives way to fibre boards 8 and 9",
         LoopBackKind::Ss7,
         {4},
         8,
         "----.---|x-......",
         "----.---|-x......",
         "8",
         "9"},
        {"SS7: nothing to tick", LoopBackKind::Ss7, {}, 0, "--------|--------", "--------|--------", nullptr, nullptr},
        {"RUV1000 SS7: one board on both sides for good",
         LoopBackKind::Ss7Ruv1000,
         {2},
         8,
         "--#-----|........",
         "--#-----|........",
         "2",
         "2"},
        {"RUV1000 SS7: side 2 also takes the next board",
         LoopBackKind::Ss7Ruv1000,
         {2, 5},
         8,
         "--#--.--|........",
         "--#--x--|........",
         "2",
         "5"},
        {"RUV1000 SS7: no trunk board",
         LoopBackKind::Ss7Ruv1000,
         {},
         8,
         "--------|x-......",
         "--------|-x......",
         "8",
         "9"},
        {"PRI: lowest trunk board and the next",
         LoopBackKind::Pri,
         {0, 1},
         8,
         "x-------|........",
         "-x------|........",
         nullptr,
         nullptr},
        {"PRI: one trunk board and fibre boards 8 and 9",
         LoopBackKind::Pri,
         {3},
         8,
         "---x----|x-......",
         "--------|-x......",
         nullptr,
         nullptr},
        {"RUV1000 PRI: the first trunk board on both sides, nothing else",
         LoopBackKind::PriRuv1000,
         {2, 5},
         16,
         "--#--.--|........",
         "--#--.--|........",
         nullptr,
         nullptr},
        {"RUV1000 PRI: no trunk board",
         LoopBackKind::PriRuv1000,
         {},
         16,
         "--------|x-......",
         "--------|-x......",
         nullptr,
         nullptr},
    };
    for (const Case &c : cases) {
        LoopBackBoxes b;
        for (int s = 0; s < 2; ++s) {
            for (int k : c.trunk)
                b.trunk[std::size_t(s)][std::size_t(k)].enabled = true;
            for (int k = 0; k < c.virtualBoxes; ++k)
                b.virt[std::size_t(s)][std::size_t(k)].enabled = true;
        }
        const auto board = loopBackPreselect(b, c.kind);
        EXPECT_EQ(sideText(b, 0), c.side0) << c.name;
        EXPECT_EQ(sideText(b, 1), c.side1) << c.name;
        for (int s = 0; s < 2; ++s) {
            const char *want = s == 0 ? c.board0 : c.board1;
            if (want) {
                EXPECT_EQ(board[std::size_t(s)], QString::fromLatin1(want)) << c.name << " side " << s;
            }
        }
    }
}

// ---- Boards, paths and spans -----------------------------------------------------------------

TEST(SchemeBoards, TheLastBoardOfAFibreLacksItsEighthE1)
{
    EXPECT_EQ(lowPathsOfBox(0), (QVector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(lowPathsOfBox(7), (QVector<int>{56, 57, 58, 59, 60, 61, 62}));
    const struct {
        int board, span;
        bool exists;
    } spans[] = {{7, 7, true}, {14, 7, true}, {15, 6, true}, {15, 7, false}, {23, 7, false}, {16, 7, true}};
    for (const auto &s : spans)
        EXPECT_EQ(spanExists(s.board, s.span), s.exists) << s.board << "." << s.span;
}

// ---- Failure texts ------------------------------------------------------------------------------

TEST(SchemeChainText, ValuesAndReasonAreFilledOnceAndNeverReadAsPlaceholders)
{
    SchemeStep step;
    step.text = QStringLiteral("Error: set cic group[%1.%2.%3] failure [%4]!");
    step.values = QStringList{QStringLiteral("0"), QStringLiteral("%4"), QStringLiteral("8")};
    EXPECT_EQ(step.failureText(QStringLiteral("Config Error [%1]")),
              QStringLiteral("Error: set cic group[0.%4.8] failure [Config Error [%1]]!"));
}

}  // namespace

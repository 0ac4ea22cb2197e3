/*
 * Checks how long reset-board entries stay registered, on a clock the tests set by hand. The
 * fixture installs that clock before it builds the context; a test adds entries at the current
 * time, then passAt moves the clock and runs one cleanup pass before the lists are counted. Free
 * functions reach the lists, so the fixture frees every entry before the next test.
 */
#include "ruvresetboardcontext.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <array>
#include <memory>

namespace {
// Drives the registry with a clock of its own; no waiting.
class ResetRegistry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setResetClock([this] { return clock; });
        context = std::make_unique<RuvResetBoardContext>();
    }
    void TearDown() override
    {
        context.reset();  // frees every entry
        // The installed lambda captures this fixture, so it must be gone before the fixture is.
        setResetClock({});
    }
    void passAt(uint32_t t)
    {
        clock = t;
        context->removeInfo();
    }

    uint32_t clock = 1'700'000'000;
    std::unique_ptr<RuvResetBoardContext> context;
};

TEST_F(ResetRegistry, TimerRunsEverySecond)
{
    EXPECT_TRUE(context->timer->isActive());
    EXPECT_EQ(context->timer->interval(), 1000);
    EXPECT_FALSE(context->isVisible());
}

TEST_F(ResetRegistry, EveryListKeepsEntriesForTwentySeconds)
{
    const uint32_t t0 = clock;
    addResetMotherBoardInfo(1);
    addResetSpanInfo(2, 3, 4);
    addResetRslotBoardInfo(5, 3);
    addResetCslotBoardInfo(6, 15);
    auto sizes = [] {
        return std::array<int, 4>{int(resetMotherBoardInfoList().size()), int(resetSpanInfoList().size()),
                                  int(resetRslotBoardInfoList().size()), int(resetCslotBoardInfoList().size())};
    };
    const auto span = resetSpanInfoList();
    ASSERT_EQ(span.size(), 1);
    EXPECT_EQ(span[0]->node, 2);
    EXPECT_EQ(span[0]->board, 3);
    EXPECT_EQ(span[0]->span, 4);
    EXPECT_EQ(span[0]->time, t0);
    EXPECT_EQ(resetCslotBoardInfoList()[0]->slot, 15);

    const struct {
        uint32_t at;
        int left;
    } passes[] = {{t0, 1}, {t0 + 10, 1}, {t0 + 20, 1}, {t0 + 21, 0}};
    for (const auto &p : passes) {
        passAt(p.at);
        const std::array<int, 4> expect{p.left, p.left, p.left, p.left};
        EXPECT_EQ(sizes(), expect) << "at +" << p.at - t0;
    }
}

TEST_F(ResetRegistry, ClockSetBackDropsEverything)
{
    addResetCslotBoardInfo(0, 1);
    addResetMotherBoardInfo(0);
    // Entries stamped 3600 s ahead of now go at once, not when the clock catches up.
    passAt(clock - 3600);
    EXPECT_TRUE(resetCslotBoardInfoList().isEmpty());
    EXPECT_TRUE(resetMotherBoardInfoList().isEmpty());
}

TEST_F(ResetRegistry, SameSecondExpiresTogetherAndRepeatsExtend)
{
    const uint32_t t0 = clock;
    addResetCslotBoardInfo(0, 1);
    addResetCslotBoardInfo(0, 2);
    addResetCslotBoardInfo(0, 3);
    clock = t0 + 8;
    addResetCslotBoardInfo(0, 1);  // the same board again
    const struct {
        uint32_t at;
        int entries;
    } passes[] = {{t0 + 20, 4}, {t0 + 21, 1}, {t0 + 28, 1}, {t0 + 29, 0}};
    // Three entries carry t0 and one t0+8: at +21 the three are 21 s old and go, while the fourth,
    // 13 s old, stays until +29.
    for (const auto &p : passes) {
        passAt(p.at);
        EXPECT_EQ(resetCslotBoardInfoList().size(), p.entries) << "at +" << p.at - t0;
    }
}

TEST_F(ResetRegistry, NearTheEndOfTheClockRangeDoesNotWrap)
{
    // The entry is 15 s old at the pass; stamp plus 20 would wrap to 4 in 32 bits and look long
    // past.
    clock = 0xFFFFFFF0u;
    addResetRslotBoardInfo(1, 1);
    passAt(0xFFFFFFFFu);
    EXPECT_EQ(resetRslotBoardInfoList().size(), 1);
}
}  // namespace

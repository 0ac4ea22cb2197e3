// Calls whose answer can no longer come: the wait table ends them through
// their answer's handler (a link that failed, a number reclaimed), so that
// what a handler holds for a call (a big buffer) is given back.
#include "runtime/framing.h"
#include "runtime/snqueue.h"
#include "runtime/wtresptab.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint16_t kMt = 0x7F31;  // a request type of the test's own

struct Seen {
    uint8_t link;
    uint32_t sn;
    int16_t ret;
    uint32_t len;
};
std::vector<Seen> g_seen;
COWtRespTab *g_tab = nullptr;

// Ends a held call the way the statistics handler does.
int OnAnswer(uint8_t link, const uint8_t *msg, uint32_t len)
{
    const MsgReader r(msg, len);
    g_seen.push_back({link, r.SN(), r.Ret(), len});
    WAIT_SLOT *slot = g_tab->GetSlot(r.SN());
    if (slot && COWtRespTab::SlotState(slot) == SLOT_HELD)
        g_tab->CompleteSlot(r.SN(), slot->ctx.async, r.Ret());
    return 0;
}

constexpr MSG_HANDLER_ENTRY kRow{MsgRespType(kMt), 100, &OnAnswer};

class EndSlotTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(snq_.Create(16), 0);
        tab_.SetSnQueue(&snq_);
        ASSERT_EQ(tab_.Create(16, 4), 0);
        g_tab = &tab_;
        g_seen.clear();
        previous_ = WtResp_SetHandler(kRow.MT, &kRow);
    }
    void TearDown() override
    {
        WtResp_SetHandler(kRow.MT, previous_);
        g_tab = nullptr;
        tab_.Destroy();
        snq_.Destroy();
    }

    // A taken number whose slot is in state, sent on link.
    uint32_t Take(uint8_t link, uint8_t state, bool async)
    {
        uint32_t sn = 0;
        EXPECT_EQ(snq_.Get(&sn, kMt), 0);
        WAIT_SLOT *slot = tab_.GetSlot(sn);
        slot->ctx = WAIT_CTX{};
        slot->ctx.SN = sn;
        slot->ctx.link = link;
        slot->ctx.async = async ? 1 : 0;
        COWtRespTab::SetSlotState(slot, state);
        return sn;
    }

    int64_t nowUs_ = 1000;
    SnQueue snq_{[this] { return nowUs_; }};
    COWtRespTab tab_;
    const MSG_HANDLER_ENTRY *previous_ = nullptr;
};

TEST_F(EndSlotTest, LinkFailureEndsTheAsynchronousAndHeldCallsOfThatLinkOnly)
{
    const uint32_t async = Take(3, SLOT_ASYNC, true);
    const uint32_t held = Take(3, SLOT_HELD, true);
    const uint32_t sync = Take(3, SLOT_SYNC, false);
    const uint32_t other = Take(4, SLOT_ASYNC, true);

    EXPECT_EQ(tab_.EndLinkSlots(3, OAM_ERR_LINKLOST), 2u);

    ASSERT_EQ(g_seen.size(), 2u);
    for (const Seen &s : g_seen) {
        EXPECT_EQ(s.link, 3);
        EXPECT_EQ(s.ret, OAM_ERR_LINKLOST);
        EXPECT_EQ(s.len, sizeof(RESP_MSG_HEAD));  // below the row's length, still handled
    }
    EXPECT_FALSE(snq_.InUse(async));
    EXPECT_FALSE(snq_.InUse(held));
    // The synchronous caller ends itself; the other link's call waits on.
    EXPECT_TRUE(snq_.InUse(sync));
    EXPECT_EQ(COWtRespTab::SlotState(tab_.GetSlot(sync)), SLOT_SYNC);
    EXPECT_TRUE(snq_.InUse(other));
}

TEST_F(EndSlotTest, ReclaimEndsAHeldAsynchronousCallThroughItsHandler)
{
    const uint32_t held = Take(5, SLOT_HELD, true);
    const uint32_t async = Take(5, SLOT_ASYNC, true);
    nowUs_ += SnQueue::kReclaimAgeUs;
    const uint32_t fresh = Take(5, SLOT_HELD, true);  // not old enough

    EXPECT_EQ(tab_.ReclaimNumbers(), 2u);

    ASSERT_EQ(g_seen.size(), 1u);
    EXPECT_EQ(g_seen[0].sn, held);
    EXPECT_EQ(g_seen[0].link, 5);
    EXPECT_EQ(g_seen[0].ret, OAM_ERR_TIMEOUT);
    EXPECT_FALSE(snq_.InUse(held));
    EXPECT_FALSE(snq_.InUse(async));  // freed as before, without an answer
    EXPECT_TRUE(snq_.InUse(fresh));
}

}  // namespace

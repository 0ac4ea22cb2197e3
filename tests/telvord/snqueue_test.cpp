/*
 * Checks a pool that hands out numbers from 0 to its count minus one, oldest free first, and takes
 * them back through Free or, once they are sixty seconds old, through Reclaim. The fixture's pool
 * reads its time from a variable, so a test sets an age by assignment instead of sleeping. Create
 * has to come before Get, and a test that expects Get to fail captures stdout, since an exhausted
 * pool prints a warning. The last two tests use the default clock, one for time stamps and one for
 * eight threads sharing a pool.
 */
#include "runtime/snqueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <deque>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

const char kWarning[] = "===================Warning!!!!!!!, Get SN fail.====================\n";

// A pool on a clock the test moves by hand.
struct SnFixture : ::testing::Test {
    int64_t now = 1'000'000'000;
    // The lambda reads now at each call, in microseconds; now is declared first so that it is set
    // before the pool is built.
    SnQueue sn{[this] { return now; }};

    void Make(uint32_t count) { ASSERT_EQ(sn.Create(count), 0); }
    // The start value lies outside any pool used here, so a failed Get cannot pass for a real
    // number.
    uint32_t Take(uint16_t mt = 0x1408)
    {
        uint32_t n = 0xFFFFFFFF;
        EXPECT_EQ(sn.Get(&n, mt), 0);
        return n;
    }
};

TEST_F(SnFixture, CreateArgumentsAndSecondCall)
{
    uint32_t n;
    testing::internal::CaptureStdout();
    EXPECT_EQ(sn.Get(&n, 1), -1);  // no pool yet
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(sn.Create(0), -1);
    EXPECT_FALSE(sn.Created());
    Make(4);
    EXPECT_EQ(Take(), 0u);
    EXPECT_EQ(sn.Create(100), 0);  // changes nothing
    EXPECT_EQ(sn.Count(), 4u);
    EXPECT_TRUE(sn.InUse(0));
    EXPECT_EQ(sn.FreeCount(), 3u);
    sn.Destroy();
    EXPECT_FALSE(sn.Created());
    EXPECT_EQ(sn.Free(0), -1);
    // Number 0 was still out at Destroy, yet the new pool starts with both numbers free.
    Make(2);
    EXPECT_EQ(sn.FreeCount(), 2u);
}

TEST_F(SnFixture, RecordsTypeAndTimeUntilFreed)
{
    Make(8);
    now = 5'000'000;
    const uint32_t a = Take(0x1408);
    EXPECT_TRUE(sn.InUse(a));
    EXPECT_EQ(sn.ReqType(a), 0x1408);
    EXPECT_EQ(sn.TakenAt(a), 5'000'000);
    EXPECT_FALSE(sn.InUse(a + 1));
    EXPECT_EQ(sn.ReqType(a + 1), 0);
    EXPECT_EQ(sn.TakenAt(a + 1), SnQueue::kFreeTime);
    ASSERT_EQ(sn.Free(a), 0);
    EXPECT_FALSE(sn.InUse(a));
    EXPECT_EQ(sn.ReqType(a), 0);
    EXPECT_EQ(sn.TakenAt(a), SnQueue::kFreeTime);
    // Out of range reads as free.
    EXPECT_FALSE(sn.InUse(8));
    EXPECT_EQ(sn.ReqType(8), 0);
}

// Against a model queue of free numbers: oldest free first, a freed number
// goes to the back, double frees refused. Small pools wrap the free queue's
// indexes many times, so FreeCount is checked across wraps.
TEST_F(SnFixture, MatchesFifoModel)
{
    constexpr uint32_t kCount = 7;
    Make(kCount);
    std::deque<uint32_t> model;
    for (uint32_t i = 0; i < kCount; ++i)
        model.push_back(i);
    std::set<uint32_t> inUse;
    std::mt19937 rng(99);
    testing::internal::CaptureStdout();
    for (int step = 0; step < 20000; ++step) {
        if (rng() % 2) {
            uint32_t n = 0xFFFFFFFF;
            if (model.empty()) {
                ASSERT_EQ(sn.Get(&n, 1), -1);
            } else {
                ASSERT_EQ(sn.Get(&n, 1), 0);
                ASSERT_EQ(n, model.front());
                model.pop_front();
                inUse.insert(n);
            }
        } else {
            // Draws 0 to 7; 7 is never in inUse, so Free has to refuse it just like a number that
            // is already free.
            const uint32_t n = rng() % (kCount + 1);  // sometimes out of range
            const bool held = inUse.count(n) != 0;
            ASSERT_EQ(sn.Free(n), held ? 0 : -1) << n;
            if (held) {
                inUse.erase(n);
                model.push_back(n);
            }
        }
        ASSERT_EQ(sn.FreeCount(), model.size());
    }
    testing::internal::GetCapturedStdout();
}

// The full-size pool: numbers come out 0, 1, 2, ... through the last one; a
// number freed early comes again only after all others; then exhaustion.
TEST_F(SnFixture, FullPoolCyclesAndWarnsWhenExhausted)
{
    Make(SnQueue::kDefaultCount);
    ASSERT_EQ(sn.Count(), 307200u);
    EXPECT_EQ(Take(), 0u);
    // Number 0 now queues behind 307199, so the loop gets 1 to 307199 and 0 comes back last.
    ASSERT_EQ(sn.Free(0), 0);
    for (uint32_t i = 1; i < SnQueue::kDefaultCount; ++i) {
        uint32_t n;
        ASSERT_EQ(sn.Get(&n, 1), 0);
        ASSERT_EQ(n, i);
    }
    EXPECT_EQ(Take(), 0u);
    EXPECT_EQ(sn.FreeCount(), 0u);

    testing::internal::CaptureStdout();
    // The start value shows that a failed Get leaves its output untouched.
    uint32_t n = 12345;
    EXPECT_EQ(sn.Get(&n, 1), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), kWarning);
    EXPECT_EQ(n, 12345u);

    // The larger number is freed first, which shows that the order of freeing decides, not the
    // value.
    ASSERT_EQ(sn.Free(200000), 0);
    ASSERT_EQ(sn.Free(7), 0);
    EXPECT_EQ(Take(), 200000u);
    EXPECT_EQ(Take(), 7u);
}

TEST_F(SnFixture, DoubleFreeIsRefusedAndQueuesOnce)
{
    Make(4);
    for (uint32_t i = 0; i < 4; ++i)
        Take();
    ASSERT_EQ(sn.Free(2), 0);
    EXPECT_EQ(sn.Free(2), -1);
    EXPECT_EQ(sn.FreeCount(), 1u);
    // Had the second Free queued 2 again, the Get after this one would succeed and give 2 to two
    // holders.
    EXPECT_EQ(Take(), 2u);
    testing::internal::CaptureStdout();
    uint32_t n;
    EXPECT_EQ(sn.Get(&n, 1), -1);
    testing::internal::GetCapturedStdout();
}

TEST_F(SnFixture, ReclaimFreesOnlyNumbersAtLeastSixtySecondsOld)
{
    struct Case {
        int64_t age;
        bool freed;
    };
    // The limit is inclusive: 59,999,999 microseconds keeps the number and 60,000,000 frees it,
    // taking the free count from 15 back to 16.
    const Case cases[] = {
        {0, false}, {59'900'000, false}, {59'999'999, false}, {60'000'000, true}, {60'000'001, true}, {3'600'000'000, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.age);
        SnQueue pool([&] { return now; });
        ASSERT_EQ(pool.Create(16), 0);
        now = 1'000'000'000;
        uint32_t n;
        ASSERT_EQ(pool.Get(&n, 0x0101), 0);
        now += c.age;
        EXPECT_EQ(pool.Reclaim(), c.freed ? 1u : 0u);
        EXPECT_EQ(pool.InUse(n), !c.freed);
        EXPECT_EQ(pool.FreeCount(), c.freed ? 16u : 15u);
    }
}

TEST_F(SnFixture, ReclaimSkipsNumbersWhoseCallerWaits)
{
    Make(8);
    const uint32_t waiting = Take(), idle = Take(), unmarked = Take();
    sn.SetWaiting(waiting, true);
    EXPECT_TRUE(sn.IsWaiting(waiting));
    now += 30'000'000;
    // Taken 30 s in, so it is only 30 s old at Reclaim, when the first three are 60 s old.
    const uint32_t late = Take();
    (void)late;
    sn.SetWaiting(unmarked, true);
    sn.SetWaiting(unmarked, false);
    now += 30'000'000;
    EXPECT_EQ(sn.Reclaim(), 2u);  // idle and unmarked, 60 s old and not waiting
    EXPECT_TRUE(sn.InUse(waiting));
    EXPECT_FALSE(sn.InUse(idle));
    EXPECT_FALSE(sn.InUse(unmarked));
    EXPECT_TRUE(sn.InUse(late));

    // The caller gives up and frees its number itself; the mark goes with it.
    ASSERT_EQ(sn.Free(waiting), 0);
    EXPECT_FALSE(sn.IsWaiting(waiting));
    // A free number cannot be marked, and a fresh Get starts unmarked.
    sn.SetWaiting(waiting, true);
    EXPECT_FALSE(sn.IsWaiting(waiting));
}

TEST_F(SnFixture, ReclaimWalksLargePoolOnce)
{
    Make(SnQueue::kDefaultCount);
    for (uint32_t i = 0; i < 40000; ++i)
        Take();
    now += SnQueue::kReclaimAgeUs;
    // Taken after the clock moved, these have age 0 and stay out, so 307200 - 10 = 307190 are free
    // at the end.
    for (uint32_t i = 0; i < 10; ++i)
        Take();
    EXPECT_EQ(sn.Reclaim(), 40000u);
    EXPECT_EQ(sn.FreeCount(), SnQueue::kDefaultCount - 10);
}

// Response handlers call into the pool while they hold its lock.
TEST_F(SnFixture, LockIsNested)
{
    Make(4);
    SnQueue::Guard g(sn);
    const uint32_t n = Take();
    // A second hold by the same thread, which would block on itself if the lock did not nest;
    // Unlock below undoes this one and the Guard its own.
    sn.Lock();
    EXPECT_EQ(sn.Free(n), 0);
    now += SnQueue::kReclaimAgeUs;
    EXPECT_EQ(sn.Reclaim(), 0u);
    EXPECT_EQ(sn.FreeCount(), 4u);
    sn.Unlock();
}

TEST(SnQueue, DefaultClockIsMonotonicMicroseconds)
{
    SnQueue sn;
    ASSERT_EQ(sn.Create(4), 0);
    const int64_t before = SnQueue::SteadyNowUs();
    uint32_t n;
    ASSERT_EQ(sn.Get(&n, 1), 0);
    const int64_t after = SnQueue::SteadyNowUs();
    EXPECT_GE(sn.TakenAt(n), before);
    EXPECT_LE(sn.TakenAt(n), after);
    EXPECT_EQ(sn.Reclaim(), 0u);
}

TEST(SnQueue, ConcurrentUsersNeverShareANumber)
{
    // Eight threads holding at most one number each cannot empty a pool of 64.
    constexpr uint32_t kCount = 64;
    SnQueue sn;
    ASSERT_EQ(sn.Create(kCount), 0);
    std::vector<std::atomic<int>> owner(kCount);
    std::atomic<int> clashes{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5000; ++i) {
                uint32_t n;
                if (sn.Get(&n, static_cast<uint16_t>(t + 1)) != 0)
                    continue;
                if (owner[n].exchange(t + 1) != 0)
                    clashes.fetch_add(1);
                if (sn.ReqType(n) != t + 1)
                    clashes.fetch_add(1);
                // Cleared before Free: afterwards another thread may get n at once and would count
                // the old mark as a clash.
                owner[n].store(0);
                if (sn.Free(n) != 0)
                    clashes.fetch_add(1);
            }
        });
    }
    for (auto &th : threads)
        th.join();
    EXPECT_EQ(clashes.load(), 0);
    EXPECT_EQ(sn.FreeCount(), kCount);
}

} // namespace

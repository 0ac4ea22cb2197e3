/*
 * Checks a pool of fixed-size buffers and a counting semaphore, partly with several threads at
 * work. A pool buffer is known by its number, which goes from GetIdleBuf through SetLen and GetBuf
 * back to FreeBuf; the search for an idle one starts after the last one handed out. The semaphore
 * starts at 0, Release raises it up to the maximum given to Create, and Wait returns 0 for a count
 * taken, 70007 on timeout and -1 when it is not created or gets closed. Each test builds its own
 * object, so none depends on another.
 */
#include "runtime/bigbufpool.h"
#include "runtime/osemaphore.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// ---- BigBufPool ------------------------------------------------------------

TEST(BigBufPool, CreateArguments)
{
    BigBufPool p;
    EXPECT_EQ(p.GetIdleBuf(), -1);  // not created
    EXPECT_EQ(p.Create(0, 100), -1);
    EXPECT_EQ(p.Create(10, 0), -1);
    ASSERT_EQ(p.Create(4, 100), 0);
    // Returns 0 without resizing, so the count and size below are still those of the first call.
    EXPECT_EQ(p.Create(8, 200), 0);  // kept as it is
    EXPECT_EQ(p.Count(), 4u);
    EXPECT_EQ(p.Size(), 100u);
    p.Destroy();
    // After Destroy the pool answers as it did before Create.
    EXPECT_EQ(p.GetIdleBuf(), -1);
    EXPECT_EQ(p.FreeBuf(0), -1);
}

// The library's pool: 2048 buffers of 6000 bytes, handed out round-robin.
TEST(BigBufPool, FullSizeRoundRobinAndExhaustion)
{
    BigBufPool p;
    ASSERT_EQ(p.Create(), 0);
    ASSERT_EQ(p.Count(), 2048u);
    ASSERT_EQ(p.Size(), 6000u);
    for (int i = 0; i < 2048; ++i)
        ASSERT_EQ(p.GetIdleBuf(), i);
    EXPECT_EQ(p.GetIdleBuf(), -1);
    EXPECT_EQ(p.IdleCount(), 0u);
    // Every buffer is its own 6000 bytes: fill each completely, then check none was overwritten.
    for (int i = 0; i < 2048; ++i) {
        uint8_t *data = nullptr;
        ASSERT_EQ(p.GetBuf(i, &data, nullptr), 0);
        // The pattern repeats after 256 buffers, but neighbours always differ: 255 holds 0xFF and
        // 256 holds 0. An overlap between neighbours would therefore change a first or last byte,
        // which the next loop checks.
        std::memset(data, i & 0xFF, 6000);
        ASSERT_EQ(p.SetLen(i, static_cast<uint32_t>(i)), 0);
    }
    for (int i = 0; i < 2048; ++i) {
        uint8_t *data = nullptr;
        uint32_t len = 0;
        ASSERT_EQ(p.GetBuf(i, &data, &len), 0);
        ASSERT_EQ(len, static_cast<uint32_t>(i));
        ASSERT_EQ(data[0], i & 0xFF);
        ASSERT_EQ(data[5999], i & 0xFF);
    }
    // After 2047 the search wraps to 0.
    ASSERT_EQ(p.FreeBuf(10), 0);
    // Freed as 10, then 0, but handed out as 0, then 10: the position in the search decides, not
    // the order of freeing.
    ASSERT_EQ(p.FreeBuf(0), 0);
    EXPECT_EQ(p.GetIdleBuf(), 0);
    EXPECT_EQ(p.GetIdleBuf(), 10);
    EXPECT_EQ(p.GetIdleBuf(), -1);
}

TEST(BigBufPool, LooksAfterTheLastOneHandedOutFirst)
{
    BigBufPool p;
    ASSERT_EQ(p.Create(8, 16), 0);
    for (int i = 0; i <= 5; ++i)
        ASSERT_EQ(p.GetIdleBuf(), i);
    // A search for the lowest idle number would return 3 next. This one goes on from 5.
    ASSERT_EQ(p.FreeBuf(3), 0);
    // 6 and 7 are idle and come before 3, which is reached by wrapping.
    EXPECT_EQ(p.GetIdleBuf(), 6);
    EXPECT_EQ(p.GetIdleBuf(), 7);
    EXPECT_EQ(p.GetIdleBuf(), 3);
    EXPECT_EQ(p.GetIdleBuf(), -1);
}

TEST(BigBufPool, BadNumbersAndLengths)
{
    BigBufPool p;
    ASSERT_EQ(p.Create(4, 5), 0);  // an odd size keeps every head aligned
    const int no = p.GetIdleBuf();
    uint8_t *data = nullptr;
    uint32_t len = 99;
    // One below the first buffer, one past the last of the four, and one far outside.
    for (int bad : {-1, 4, 1000}) {
        EXPECT_EQ(p.GetBuf(bad, &data, &len), -1) << bad;
        EXPECT_EQ(p.FreeBuf(bad), -1) << bad;
        EXPECT_EQ(p.SetLen(bad, 1), -1) << bad;
    }
    // The length may equal the buffer size but not exceed it: 5 fits, 6 does not.
    EXPECT_EQ(p.SetLen(no, 6), -1);
    EXPECT_EQ(p.SetLen(no, 5), 0);
    // Both outputs are optional; a null pointer just leaves that value out.
    EXPECT_EQ(p.GetBuf(no, nullptr, &len), 0);
    EXPECT_EQ(len, 5u);
    EXPECT_EQ(p.GetBuf(no, nullptr, nullptr), 0);
    // A buffer handed out again starts with length 0.
    ASSERT_EQ(p.FreeBuf(no), 0);
    // The pool was fresh, so no is 0, and the search now goes 1, 2, 3, 0. It takes all four calls
    // to get the same buffer back.
    for (int i = 0; i < 4; ++i)
        p.GetIdleBuf();
    ASSERT_EQ(p.GetBuf(no, nullptr, &len), 0);
    EXPECT_EQ(len, 0u);
}

TEST(BigBufPool, ConcurrentUsersNeverShareABuffer)
{
    BigBufPool p;
    ASSERT_EQ(p.Create(16, 64), 0);
    std::vector<std::atomic<int>> owner(16);
    std::atomic<int> clashes{0};
    std::vector<std::thread> threads;
    // Thread numbers start at 1 because 0 in owner marks a buffer that nobody holds.
    for (int t = 1; t <= 8; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < 5000; ++i) {
                const int no = p.GetIdleBuf();
                if (no < 0)
                    continue;
                // The exchange marks the buffer and reads the previous owner in one atomic step.
                // Anything but 0 means that two threads hold the same buffer.
                if (owner[no].exchange(t) != 0)
                    clashes.fetch_add(1);
                // The mark has to go before the buffer does. After FreeBuf another thread may get
                // this number at once and would count a false clash.
                owner[no].store(0);
                p.FreeBuf(no);
            }
        });
    }
    for (auto &th : threads)
        th.join();
    EXPECT_EQ(clashes.load(), 0);
    // All 16 are idle again, so no buffer was lost in up to 40000 rounds.
    EXPECT_EQ(p.IdleCount(), 16u);
}

// ---- OSemaphore ------------------------------------------------------------

TEST(OSemaphore, WaitTimesOutWithAprStatus)
{
    OSemaphore s;
    ASSERT_EQ(s.Create(), 0);
    const auto start = Clock::now();
    EXPECT_EQ(s.Wait(10), 70007);
    // Only a lower bound: a wait may last longer than asked, but must not end early.
    EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(10));
    EXPECT_EQ(s.Wait(0), 70007);
}

TEST(OSemaphore, NotCreatedRefuses)
{
    OSemaphore s;
    EXPECT_EQ(s.Wait(0), -1);
    EXPECT_EQ(s.Release(), -1);
    // A maximum of 0 is refused and leaves the semaphore uncreated.
    EXPECT_EQ(s.Create(0), -1);
    EXPECT_FALSE(s.Created());
}

TEST(OSemaphore, CountsReleasesUpToTheMaximum)
{
    struct Case {
        int32_t max;
        int32_t first;
        int32_t second;
        int secondResult;
    };
    // With a maximum of 5 and 3 held, releasing 2 more reaches 5 and is accepted, while 3 more
    // would make 6 and is refused. Zero and negative amounts are refused too.
    const Case cases[] = {
        {1, 1, 1, -1},                      // a wait semaphore holds one release
        {OSemaphore::kMaxCount, OSemaphore::kMaxCount, 1, -1},  // no overflow at the top
        {5, 3, 2, 0},
        {5, 3, 3, -1},
        {5, 3, 0, -1},
        {5, 3, -1, -1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(::testing::Message() << "max " << c.max << ": " << c.first << " then " << c.second);
        OSemaphore s;
        ASSERT_EQ(s.Create(c.max), 0);
        // Starts at a value no count can have, so the 0 expected below must have been written by
        // Release. It reports the count before the release.
        int32_t prev = -5;
        ASSERT_EQ(s.Release(c.first, &prev), 0);
        EXPECT_EQ(prev, 0);
        EXPECT_EQ(s.Release(c.second, &prev), c.secondResult);
        // A refused release adds nothing, not even the part that would fit, so the count stays at
        // first.
        const int64_t held = c.first + (c.secondResult == 0 ? c.second : 0);
        if (c.secondResult == 0) {
            EXPECT_EQ(prev, c.first);
        }
        // Draining one by one is only practical for small counts; this leaves out the kMaxCount
        // row.
        if (held <= 16) {
            for (int64_t i = 0; i < held; ++i)
                ASSERT_EQ(s.Wait(0), 0);
            EXPECT_EQ(s.Wait(0), 70007);
        }
    }
}

TEST(OSemaphore, SecondCreateKeepsTheCount)
{
    OSemaphore s;
    ASSERT_EQ(s.Create(3), 0);
    ASSERT_EQ(s.Release(2), 0);
    // Neither the count of 2 nor the maximum of 3 changes, so two waits succeed and 3 can then be
    // released at once.
    EXPECT_EQ(s.Create(1), 0);
    EXPECT_EQ(s.Wait(0), 0);
    EXPECT_EQ(s.Wait(0), 0);
    EXPECT_EQ(s.Release(3), 0);  // the first maximum still holds
}

TEST(OSemaphore, ReleaseWakesAWaiter)
{
    OSemaphore s;
    ASSERT_EQ(s.Create(), 0);
    std::atomic<int> limited{-99}, unlimited{-99};
    std::thread a([&] { limited = s.Wait(5000); });
    std::thread b([&] { unlimited = s.Wait(-1); });
    // It does not matter whether the threads are waiting yet. A release that comes first stays in
    // the count until they take it.
    ASSERT_EQ(s.Release(2), 0);
    a.join();
    b.join();
    EXPECT_EQ(limited.load(), 0);
    EXPECT_EQ(unlimited.load(), 0);
    EXPECT_EQ(s.Wait(0), 70007);
}

TEST(OSemaphore, CloseEndsWaitsAndAllowsANewLife)
{
    OSemaphore s;
    ASSERT_EQ(s.Create(), 0);
    ASSERT_EQ(s.Release(), 0);
    ASSERT_EQ(s.Wait(0), 0);
    std::atomic<int> r{-99};
    std::thread waiter([&] { r = s.Wait(-1); });
    s.Close();
    // The join must come before the next Create. A waiter that reached Wait only afterwards would
    // wait on the new life without limit.
    waiter.join();
    EXPECT_EQ(r.load(), -1);
    EXPECT_EQ(s.Release(), -1);
    ASSERT_EQ(s.Create(1), 0);
    EXPECT_EQ(s.Wait(0), 70007);  // a new life starts at 0
    EXPECT_EQ(s.Release(), 0);
    EXPECT_EQ(s.Wait(0), 0);
}

} // namespace

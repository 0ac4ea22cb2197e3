/*
 * Checks a per-thread slot that makes a record on a thread's first get and releases it on request,
 * at thread end or when that thread shuts the slot down. Init supplies the make and release hooks,
 * which count their calls so that a test can tell a reused record from a new one. Readiness is
 * shared by all threads, so the fixture shuts the slot down before and after each test. A last
 * test reads the per-thread error value.
 */
#include "runtime/tls.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// Records made and released by the hooks below.
std::atomic<int> g_made{0};
std::atomic<int> g_released{0};

struct Rec {
    int generation;
};
std::atomic<int> g_generation{1};

void *MakeRec()
{
    g_made.fetch_add(1);
    return new Rec{g_generation.load()};
}

void ReleaseRec(void *p)
{
    g_released.fetch_add(1);
    delete static_cast<Rec *>(p);
}

void *MakeNothing()
{
    return nullptr;
}

struct CurEvtSlot : ::testing::Test {
    void SetUp() override
    {
        // Shutdown comes before the counters are zeroed, because it may release a leftover record
        // and so raise g_released.
        OApi_CurEvtShutdown();
        g_made = 0;
        g_released = 0;
    }
    void TearDown() override { OApi_CurEvtShutdown(); }
};

TEST_F(CurEvtSlot, NotReadyGivesNull)
{
    EXPECT_FALSE(OApi_CurEvtReady());
    EXPECT_EQ(OApi_CurEvtGet(), nullptr);
    EXPECT_EQ(OApi_CurEvtInit(nullptr, ReleaseRec), -1);
    EXPECT_EQ(OApi_CurEvtInit(MakeRec, nullptr), -1);
    EXPECT_FALSE(OApi_CurEvtReady());
    OApi_CurEvtFree();  // nothing to free
    EXPECT_EQ(g_made.load(), 0);
}

TEST_F(CurEvtSlot, MadeOnceOnFirstUseAndFreedOnRequest)
{
    ASSERT_EQ(OApi_CurEvtInit(MakeRec, ReleaseRec), 0);
    // Had MakeNothing replaced MakeRec, the first get below would return null.
    EXPECT_EQ(OApi_CurEvtInit(MakeNothing, ReleaseRec), 0);  // already ready: kept
    EXPECT_EQ(g_made.load(), 0);
    void *a = OApi_CurEvtGet();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(OApi_CurEvtGet(), a);
    EXPECT_EQ(g_made.load(), 1);
    OApi_CurEvtFree();
    EXPECT_EQ(g_released.load(), 1);
    EXPECT_NE(OApi_CurEvtGet(), nullptr);
    EXPECT_EQ(g_made.load(), 2);
}

TEST_F(CurEvtSlot, EachThreadHasItsOwnReleasedAtThreadEnd)
{
    ASSERT_EQ(OApi_CurEvtInit(MakeRec, ReleaseRec), 0);
    void *mine = OApi_CurEvtGet();
    void *theirs = nullptr;
    std::thread t([&] { theirs = OApi_CurEvtGet(); });
    t.join();
    EXPECT_NE(theirs, nullptr);
    EXPECT_NE(theirs, mine);
    EXPECT_EQ(g_made.load(), 2);
    EXPECT_EQ(g_released.load(), 1);  // the ended thread's
    EXPECT_EQ(OApi_CurEvtGet(), mine);
}

TEST_F(CurEvtSlot, ShutdownReleasesTheCallersRecordAndRefuses)
{
    ASSERT_EQ(OApi_CurEvtInit(MakeRec, ReleaseRec), 0);
    ASSERT_NE(OApi_CurEvtGet(), nullptr);
    OApi_CurEvtShutdown();
    EXPECT_EQ(g_released.load(), 1);
    EXPECT_FALSE(OApi_CurEvtReady());
    EXPECT_EQ(OApi_CurEvtGet(), nullptr);
}

// A record made before a shutdown on another thread is not handed out after
// the next initialisation; it is released and a fresh one made.
TEST_F(CurEvtSlot, RecordOfAnEarlierInitialisationIsReplaced)
{
    ASSERT_EQ(OApi_CurEvtInit(MakeRec, ReleaseRec), 0);
    std::atomic<int> step{0};
    int firstGen = 0, secondGen = 0;
    std::thread t([&] {
        firstGen = static_cast<Rec *>(OApi_CurEvtGet())->generation;
        step = 1;
        step.notify_one();
        // Keeps this thread and its first record alive while the main thread shuts down and
        // initialises again; the wait ends when step leaves 1.
        step.wait(1);
        secondGen = static_cast<Rec *>(OApi_CurEvtGet())->generation;
    });
    step.wait(0);
    OApi_CurEvtShutdown();
    g_generation = 2;
    ASSERT_EQ(OApi_CurEvtInit(MakeRec, ReleaseRec), 0);
    // Set only after the new generation and Init are in place, so the second get is sure to run
    // under them.
    step = 2;
    step.notify_one();
    t.join();
    g_generation = 1;
    EXPECT_EQ(firstGen, 1);
    EXPECT_EQ(secondGen, 2);
    // Both were made by the second thread, as the main thread never calls get here.
    EXPECT_EQ(g_made.load(), 2);
    EXPECT_EQ(g_released.load(), 2);  // the replaced one and the thread's last at its end
}

TEST_F(CurEvtSlot, FailingMakeGivesNull)
{
    ASSERT_EQ(OApi_CurEvtInit(MakeNothing, ReleaseRec), 0);
    EXPECT_EQ(OApi_CurEvtGet(), nullptr);
    OApi_CurEvtFree();
    // A null result from the make hook is never passed to the release hook.
    EXPECT_EQ(g_released.load(), 0);
}

TEST(LastErrTls, ReadsZeroBeforeAnySet)
{
    // Starts at -1 so that a 0 can only come from the new thread's read.
    int seen = -1;
    std::thread t([&] { seen = OApi_GetLastErr(); });
    t.join();
    EXPECT_EQ(seen, 0);
}

} // namespace

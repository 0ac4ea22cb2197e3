// Event queue: ring edges, storage kinds, waiting and waking, the event
// exports and the producers.
#include <gtest/gtest.h>

#include <telvord.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "runtime/bigbufpool.h"
#include "runtime/evtmgr.h"
#include "runtime/framing.h"
#include "runtime/longop.h"
#include "runtime/producers.h"
#include "runtime/tls.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kEvtqGuard = 5s;  // upper bound of any wait in these tests

EVTQ_ITEM Item(uint16_t type, int32_t tag = 0)
{
    // The fields not set here keep what EVTQ_ITEM starts with; tests that carry data set the store
    // and the length themselves.
    EVTQ_ITEM it;
    it.evtType = type;
    it.tag = tag;
    return it;
}

// Waits (bounded) until a thread holds the manager's waiter place.
bool WaiterInside(COEvtMgr &mgr)
{
    const auto until = std::chrono::steady_clock::now() + kEvtqGuard;
    // Polls instead of sleeping for a fixed time. Tests call this before a put or a stop, so that
    // the other thread is known to be inside Wait and not still starting up.
    while (!mgr.HasWaiter())
        if (std::chrono::steady_clock::now() > until)
            return false;
        else
            std::this_thread::yield();
    return true;
}

OAM_EVT_DATA HeadAt(const void *data)
{
    // The head is copied out because event data is a plain byte address that need not be aligned
    // for the struct. The payload pointer in the copy still points to where the event's own data
    // lies.
    OAM_EVT_DATA h;
    std::memcpy(&h, data, sizeof h);
    return h;
}

// ---- Ring ----------------------------------------------------------------------

struct RingCase {
    uint32_t slots;
};

class RingEdges : public ::testing::TestWithParam<RingCase> {};

// A ring of n slots holds n - 1 events: 2 slots hold one, 5 hold four. The tags count up from 0,
// so the second loop shows both that the order is kept and that nothing was lost.
TEST_P(RingEdges, HoldsSlotsMinusOneInOrderThenRefuses)
{
    COEvtMgr mgr(GetParam().slots);
    ASSERT_EQ(mgr.Init(nullptr), 0);
    const uint32_t cap = GetParam().slots - 1;
    EXPECT_EQ(mgr.Capacity(), cap);

    EVTQ_ITEM out;
    EXPECT_EQ(mgr.Get(&out), -1) << "empty ring";
    for (uint32_t i = 0; i < cap; ++i)
        ASSERT_EQ(mgr.Put(Item(100, static_cast<int32_t>(i))), 0) << i;
    EXPECT_EQ(mgr.Count(), cap);
    // The refused event has tag -1. If it had overwritten a slot, the loop below would meet it in
    // place of the expected tag.
    EXPECT_EQ(mgr.Put(Item(100, -1)), -1) << "full ring";
    EXPECT_EQ(mgr.Count(), cap);

    for (uint32_t i = 0; i < cap; ++i) {
        ASSERT_EQ(mgr.Get(&out), 0);
        ASSERT_EQ(out.tag, static_cast<int32_t>(i));
    }
    EXPECT_EQ(mgr.Get(&out), -1);
    // A slot is free again after a get.
    EXPECT_EQ(mgr.Put(Item(100, 7)), 0);
}

// Two slots is the smallest ring used, where each put fills it and each get empties it; the last
// case is the size the library itself uses.
INSTANTIATE_TEST_SUITE_P(Sizes, RingEdges,
                         ::testing::Values(RingCase{2}, RingCase{5}, RingCase{COEvtMgr::kRingSlots}),
                         [](const auto &info) { return "Slots" + std::to_string(info.param.slots); });

TEST(EvtRing, KeepsOrderAcrossManyWraps)
{
    COEvtMgr mgr(7);
    ASSERT_EQ(mgr.Init(nullptr), 0);
    int32_t next = 0, expect = 0;
    EVTQ_ITEM out;
    // Batches of varying size, leaving one behind every other round, so
    // that the indices pass the end at every offset.
    for (int round = 0; round < 50; ++round) {
        // The batches hold 1 to 5 events. Seven slots hold six, and at most one event is left over
        // from the round before, so 5 + 1 just fits and no put may fail.
        const int n = 1 + round % 5;
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(mgr.Put(Item(1, next++)), 0);
        // Even rounds drain the ring completely, odd rounds stop with one event left in it.
        while (next - expect > round % 2) {
            ASSERT_EQ(mgr.Get(&out), 0);
            ASSERT_EQ(out.tag, expect++);
        }
    }
    // The last round, 49, is odd and leaves one event, which is taken here before the totals are
    // compared.
    while (mgr.Get(&out) == 0)
        ASSERT_EQ(out.tag, expect++);
    EXPECT_EQ(expect, next);
}

TEST(EvtRing, StoppedManagerRefusesPuts)
{
    COEvtMgr mgr(4);
    // Init has to come before the first put, and after Uninit puts are refused again. Both cases
    // return -1, the same value a full ring gives.
    EXPECT_EQ(mgr.Put(Item(1)), -1) << "never started";
    ASSERT_EQ(mgr.Init(nullptr), 0);
    EXPECT_EQ(mgr.Put(Item(1)), 0);
    mgr.Uninit();
    EXPECT_EQ(mgr.Count(), 0u) << "queued events are dropped";
    EXPECT_EQ(mgr.Put(Item(1)), -1);
}

// The full test and the copy are one step: concurrent producers never lose
// or duplicate an event, whatever the ring's size.
TEST(EvtRing, ConcurrentProducersLoseNothing)
{
    // The ring holds 15 events while 8000 are sent, so the producers keep meeting a full ring and
    // try again until their put is accepted.
    COEvtMgr mgr(16);
    ASSERT_EQ(mgr.Init(nullptr), 0);
    constexpr int kProducers = 4, kEach = 2000;
    std::vector<std::thread> producers;
    for (int p = 0; p < kProducers; ++p)
        producers.emplace_back([&mgr, p] {
            for (int i = 0; i < kEach; ++i)
                while (mgr.Put(Item(1, p << 16 | i)) != 0)
                    std::this_thread::yield();
        });
    std::set<int32_t> seen;
    int lastOf[kProducers];
    // Starting at -1 lets the first index of each producer, 0, pass the greater-than test below.
    std::fill(std::begin(lastOf), std::end(lastOf), -1);
    THREAD_EVT cur;
    while (seen.size() < size_t{kProducers} * kEach) {
        ASSERT_EQ(mgr.Wait(cur, 5000), 0);
        // The tag has the producer in its upper half and the index in the lower: producer 3 with
        // index 1999 gives 3 * 65536 + 1999 = 198607. Order is checked only within one producer,
        // since the threads may interleave in any way.
        const int32_t tag = cur.item.tag;
        ASSERT_TRUE(seen.insert(tag).second) << "duplicate " << tag;
        ASSERT_GT(tag & 0xFFFF, lastOf[tag >> 16]) << "order within one producer";
        lastOf[tag >> 16] = tag & 0xFFFF;
    }
    // The loop above ends only when all 8000 tags have arrived, so no producer is still waiting
    // for room and the joins return.
    for (auto &t : producers)
        t.join();
    EVTQ_ITEM extra;
    EXPECT_EQ(mgr.Get(&extra), -1);
}

// ---- Storage kinds and ownership ---------------------------------------------------

class EvtStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The pool has to exist before the manager is given its address, and TearDown goes the
        // other way round: Uninit hands queued buffers back to the pool, so the pool may only be
        // destroyed afterwards.
        ASSERT_EQ(pool_.Create(4, 256), 0);
        ASSERT_EQ(mgr_.Init(&pool_), 0);
    }
    void TearDown() override
    {
        mgr_.Uninit();
        pool_.Destroy();
    }

    // Takes an idle buffer, copies n bytes into it and returns its number, or a negative one when
    // none is idle. n must not exceed the 256 bytes the pool was made with. The caller owns the
    // buffer until it passes the number to Put.
    int TakeBuf(const void *bytes, uint32_t n)
    {
        const int no = pool_.GetIdleBuf();
        uint8_t *buf = nullptr;
        if (no >= 0 && pool_.GetBuf(no, &buf, nullptr) == 0)
            std::memcpy(buf, bytes, n);
        return no;
    }
    uint8_t *BufOf(int no)
    {
        uint8_t *buf = nullptr;
        pool_.GetBuf(no, &buf, nullptr);
        return buf;
    }

    BigBufPool pool_;
    // Four slots, so three events fill the queue.
    COEvtMgr mgr_{4};
};

TEST_F(EvtStore, DataIsFoundByTheRecordedStoreNotByTheType)
{
    const char text[] = "0123456789abcdefghijklmnopqrstuvwxyz-0123456789";
    struct Case {
        const char *what;
        uint16_t type;  // types that once implied a store of their own
        uint8_t store;
        int32_t len;
    };
    // The types are deliberately mixed with the stores. A reader that chose the place by type
    // would look in the wrong one for at least one of these rows.
    const Case cases[] = {
        {"inline, type 11", EVT_M3G_BRD_STATINFO, EVT_STORE_INLINE, 20},
        {"inline, type 7", EVT_SPAN_ALARM, EVT_STORE_INLINE, 12},
        {"heap, type 4100", EVT_COM_GETTRUNKGRP_CFG, EVT_STORE_HEAP, 45},
        {"big buffer, type 100", 100, EVT_STORE_BIGBUF, 40},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        EVTQ_ITEM it = Item(c.type);
        it.store = c.store;
        it.dataLen = c.len;
        if (c.store == EVT_STORE_INLINE) {
            std::memcpy(it.data, text, static_cast<size_t>(c.len));
        } else if (c.store == EVT_STORE_HEAP) {
            void *copy = std::malloc(static_cast<size_t>(c.len));
            std::memcpy(copy, text, static_cast<size_t>(c.len));
            // For a heap event the data area holds the address of the block, not the bytes. The
            // test does not free the block itself; the item carries it from here on.
            std::memcpy(it.data, &copy, sizeof copy);
        } else {
            it.bigBufNo = TakeBuf(text, static_cast<uint32_t>(c.len));
            ASSERT_GE(it.bigBufNo, 0);
        }
        ASSERT_EQ(mgr_.Put(it), 0);
        THREAD_EVT cur;
        ASSERT_EQ(mgr_.Wait(cur, 0), 0);
        const void *data = mgr_.DataOf(cur);
        ASSERT_NE(data, nullptr);
        EXPECT_EQ(std::memcmp(data, text, static_cast<size_t>(c.len)), 0);
        // cur is a new object in each round, so no later Wait on it would give back what it holds.
        // Without this call the big buffer would still be missing from the idle count below.
        mgr_.ReleaseItem(cur.item, cur.life);
    }
    EXPECT_EQ(pool_.IdleCount(), 4u);
}

// The same THREAD_EVT is passed to both waits. The second one first releases the event of the
// first and only then finds the queue empty, so the idle count goes from 3 back to 4 although that
// wait fails.
TEST_F(EvtStore, BigBufferComesBackAtTheTakersNextWaitEvenWhenItRunsOut)
{
    EVTQ_ITEM it = Item(EVT_M3G_BRD_STATINFO);
    it.store = EVT_STORE_BIGBUF;
    it.dataLen = 44;
    it.bigBufNo = TakeBuf("x", 1);
    ASSERT_EQ(mgr_.Put(it), 0);
    THREAD_EVT cur;
    ASSERT_EQ(mgr_.Wait(cur, 0), 0);
    EXPECT_EQ(pool_.IdleCount(), 3u) << "the taker holds the buffer";
    EXPECT_EQ(mgr_.Wait(cur, 0), -1);
    EXPECT_EQ(cur.state, THREAD_EVT_TIMEOUT);
    EXPECT_EQ(pool_.IdleCount(), 4u);
}

TEST_F(EvtStore, FailedPutFreesTheBigBuffer)
{
    // Fills the three places, so that the next put is refused.
    for (uint32_t i = 0; i < mgr_.Capacity(); ++i)
        ASSERT_EQ(mgr_.Put(Item(1)), 0);
    EVTQ_ITEM it = Item(EVT_GETRUVDEV_STATINFO);
    it.store = EVT_STORE_BIGBUF;
    it.dataLen = 100;
    it.bigBufNo = TakeBuf("x", 1);
    ASSERT_GE(it.bigBufNo, 0);
    // Put takes over the buffer even when it fails. A caller that freed it as well after a -1
    // would give the same number back twice.
    EXPECT_EQ(mgr_.Put(it), -1);
    EXPECT_EQ(pool_.IdleCount(), 4u);
}

TEST_F(EvtStore, UninitDropsQueuedBuffers)
{
    // Two of the four buffers travel with queued events that nobody takes. Uninit has to walk the
    // queue and return them, because no taker is left to do it.
    for (int i = 0; i < 2; ++i) {
        EVTQ_ITEM it = Item(EVT_GETRUVDEV_STATINFO);
        it.store = EVT_STORE_BIGBUF;
        it.dataLen = 10;
        it.bigBufNo = TakeBuf("x", 1);
        ASSERT_EQ(mgr_.Put(it), 0);
    }
    EXPECT_EQ(pool_.IdleCount(), 2u);
    mgr_.Uninit();
    EXPECT_EQ(pool_.IdleCount(), 4u);
}

TEST_F(EvtStore, BufferOfAnEarlierLifeIsNotGivenToTheNextOne)
{
    EVTQ_ITEM it = Item(EVT_GETRUVDEV_STATINFO);
    it.store = EVT_STORE_BIGBUF;
    it.dataLen = 10;
    it.bigBufNo = TakeBuf("x", 1);
    ASSERT_EQ(mgr_.Put(it), 0);
    THREAD_EVT cur;
    ASSERT_EQ(mgr_.Wait(cur, 0), 0);
    // cur keeps this number and the life it was taken in across the restart below; the number
    // alone would look valid to the new pool.
    const int held = cur.item.bigBufNo;

    // The pool is made anew for the next life; someone else gets that number.
    mgr_.Uninit();
    pool_.Destroy();
    ASSERT_EQ(pool_.Create(4, 256), 0);
    ASSERT_EQ(mgr_.Init(&pool_), 0);
    // Takes held + 1 buffers, enough to include number held when a new pool gives out its numbers
    // in ascending order from 0. That buffer then belongs to someone else.
    for (int i = 0; i <= held; ++i)
        ASSERT_GE(pool_.GetIdleBuf(), 0);
    const uint32_t idle = pool_.IdleCount();
    EXPECT_EQ(mgr_.DataOf(cur), nullptr) << "old life's buffer is gone";
    // The life stored in cur no longer matches the manager's, so the release must leave the new
    // pool alone. Otherwise the idle count would rise by one and a buffer in use could be handed
    // out again.
    mgr_.ReleaseItem(cur.item, cur.life);
    EXPECT_EQ(pool_.IdleCount(), idle);
}

TEST_F(EvtStore, PayloadPointerDesignatesTheTakersCopy)
{
    OAM_EVT_DATA h{};
    h.brdType = 5;
    EVTQ_ITEM it = Item(EVT_SPAN_ALARM);
    std::memcpy(it.data, &h, sizeof h);
    const uint16_t bits = 0x2A;
    std::memcpy(it.data + sizeof h, &bits, sizeof bits);
    it.dataLen = sizeof h + sizeof bits;
    // The second argument says that a head with its payload behind it lies in the data. The head's
    // payload pointer is still null here; it can be set only when the taker has its own copy,
    // since a pointer into the ring would soon show another event's bytes.
    ASSERT_EQ(mgr_.Put(it, true), 0);
    THREAD_EVT cur;
    ASSERT_EQ(mgr_.Wait(cur, 0), 0);

    // The ring slot is reused many times over; the taker's copy stays put.
    EVTQ_ITEM junk;
    std::memset(junk.data, 0xEE, sizeof junk.data);
    EVTQ_ITEM out;
    // Each pass uses one slot, so a ring of four is overwritten thousands of times. A payload
    // pointer left in the ring would now read 0xEE bytes.
    for (int i = 0; i < 70000; ++i) {
        ASSERT_EQ(mgr_.Put(junk), 0);
        ASSERT_EQ(mgr_.Get(&out), 0);
    }
    const void *data = mgr_.DataOf(cur);
    // Inline data lies inside cur itself, so the pointer is good only as long as cur exists and is
    // not used for another wait.
    ASSERT_EQ(data, cur.item.data);
    const OAM_EVT_DATA got = HeadAt(data);
    EXPECT_EQ(got.payload, cur.item.data + sizeof(OAM_EVT_DATA));
    uint16_t read;
    std::memcpy(&read, got.payload, sizeof read);
    EXPECT_EQ(read, bits);
}

// ---- Waiting ---------------------------------------------------------------------

TEST(EvtWait, ZeroTimeOutOnEmptyQueueReturnsAtOnce)
{
    COEvtMgr mgr(4);
    ASSERT_EQ(mgr.Init(nullptr), 0);
    THREAD_EVT cur;
    // A time-out of 0 only looks, a positive one is in milliseconds, and -1 waits without limit.
    // Running out returns -1 and leaves the state at THREAD_EVT_TIMEOUT.
    EXPECT_EQ(mgr.Wait(cur, 0), -1);
    EXPECT_EQ(cur.state, THREAD_EVT_TIMEOUT);
}

TEST(EvtWait, BoundedWaitRunsOut)
{
    COEvtMgr mgr(4);
    ASSERT_EQ(mgr.Init(nullptr), 0);
    THREAD_EVT cur;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(mgr.Wait(cur, 30), -1);
    // Only the lower bound is checked, because a busy machine may wake the thread later than
    // asked.
    EXPECT_GE(std::chrono::steady_clock::now() - t0, 30ms);
    EXPECT_EQ(cur.state, THREAD_EVT_TIMEOUT);
}

TEST(EvtWait, PutFromAnotherThreadWakesAnUnlimitedWait)
{
    COEvtMgr mgr(4);
    ASSERT_EQ(mgr.Init(nullptr), 0);
    THREAD_EVT cur;
    auto waiter = std::async(std::launch::async, [&] { return mgr.Wait(cur, -1); });
    ASSERT_TRUE(WaiterInside(mgr));
    ASSERT_EQ(mgr.Put(Item(42, 9)), 0);
    ASSERT_EQ(waiter.wait_for(kEvtqGuard), std::future_status::ready);
    EXPECT_EQ(waiter.get(), 0);
    // cur was written by the other thread; reading it is in order only after get() has returned
    // that thread's result.
    EXPECT_EQ(cur.item.evtType, 42);
    EXPECT_EQ(cur.item.tag, 9);
    EXPECT_EQ(cur.state, THREAD_EVT_HELD);
}

TEST(EvtWait, ShutdownWakesAWaiterAndWaitsForItToLeave)
{
    auto mgr = std::make_unique<COEvtMgr>(4);
    ASSERT_EQ(mgr->Init(nullptr), 0);
    THREAD_EVT cur;
    // The waiter uses the plain pointer, because mgr itself is emptied below while that thread may
    // still be finishing.
    COEvtMgr *m = mgr.get();
    auto waiter = std::async(std::launch::async, [m, &cur] { return m->Wait(cur, -1); });
    ASSERT_TRUE(WaiterInside(*m));
    // Uninit has to do two things here: wake a thread whose wait has no limit, and return only
    // when that thread has left the manager.
    mgr->Uninit();
    EXPECT_EQ(mgr->Wait(cur, -1), -1) << "a stopped manager refuses waits at once";
    // The waiter is out once Uninit returns: the manager may go at once
    // (the sanitizer build catches a waiter still inside).
    mgr.reset();
    ASSERT_EQ(waiter.wait_for(kEvtqGuard), std::future_status::ready);
    EXPECT_EQ(waiter.get(), -1);
}

TEST(EvtWait, SecondWaiterQueuesBehindTheFirst)
{
    COEvtMgr mgr(4);
    ASSERT_EQ(mgr.Init(nullptr), 0);
    THREAD_EVT a, b;
    auto first = std::async(std::launch::async, [&] { return mgr.Wait(a, -1); });
    ASSERT_TRUE(WaiterInside(mgr));
    // The first one holds the waiter's place: the second runs out without
    // having released or touched its own event.
    b.state = THREAD_EVT_HELD;
    b.item.evtType = 77;
    // Wait must first get the waiter's place and only then release the caller's previous event.
    // Here the place is not free within 20 ms, so b still has its state and type 77, which were
    // set by hand above.
    EXPECT_EQ(mgr.Wait(b, 20), -1);
    EXPECT_EQ(b.state, THREAD_EVT_HELD);
    EXPECT_EQ(b.item.evtType, 77);
    // The event goes to the first waiter, which also ends its unlimited wait before mgr is
    // destroyed.
    ASSERT_EQ(mgr.Put(Item(5)), 0);
    ASSERT_EQ(first.wait_for(kEvtqGuard), std::future_status::ready);
    EXPECT_EQ(first.get(), 0);
}

// ---- Exports and producers (the process's manager) ----------------------------------

class EvtExports : public ::testing::Test {
protected:
    static constexpr uint32_t kBufs = 3;

    void SetUp() override
    {
        ASSERT_EQ(pool_.Create(kBufs, 6000), 0);
        // The exports work on one manager for the whole process, so each test starts it and stops
        // it again. It is stopped before the pool is destroyed, as the events it still holds may
        // own buffers of that pool.
        ASSERT_EQ(OApi_EvtStart(&pool_), 0);
    }
    void TearDown() override
    {
        OApi_EvtStop();
        pool_.Destroy();
    }

    // Takes the next event; false when there is none.
    static bool Next() { return OAM_sr_waitevt(0) == 0; }
    // Usable only after a Next() that gave an event with a head: the data pointer is read without
    // a null check, and events without data return null.
    static OAM_EVT_DATA CurHead() { return HeadAt(OAM_sr_getevtdatap()); }
    static const uint8_t *CurPayload() { return static_cast<const uint8_t *>(CurHead().payload); }
    // The payload follows the head in the caller's copy.
    static void ExpectPayloadBehindHead()
    {
        // This holds for payloads kept inline. An answer in a big buffer has its payload pointing
        // into that buffer instead.
        EXPECT_EQ(CurHead().payload, static_cast<uint8_t *>(OAM_sr_getevtdatap()) + sizeof(OAM_EVT_DATA));
    }

    BigBufPool pool_;
};

TEST_F(EvtExports, GettersOfAThreadThatNeverWaited)
{
    // The current event belongs to the thread. The test's own thread may have waited in an earlier
    // test, so a new one is needed to see the state before any wait: -1 for type and number, where
    // a wait that ran out gives 0.
    std::thread([] {
        OApi_SetLastErr(-5);
        EXPECT_EQ(OAM_sr_getevttype(), -1);
        EXPECT_EQ(OApi_GetLastErr(), 0) << "getters clear the last error";
        EXPECT_EQ(OAM_sr_getevtmcno(), -1);
        EXPECT_EQ(OAM_sr_getevtlen(), 0);
        EXPECT_EQ(OAM_sr_getevtdatap(), nullptr);
    }).join();
}

TEST_F(EvtExports, GettersBeforeTheLibraryStarted)
{
    // Stops the manager that SetUp started; TearDown then stops it a second time, which has to be
    // harmless.
    OApi_EvtStop();
    std::thread([] {
        EXPECT_EQ(OAM_sr_waitevt(0), -1);
        EXPECT_EQ(OAM_sr_getevttype(), -1);
        EXPECT_EQ(OAM_sr_getevtmcno(), -1);
        EXPECT_EQ(OAM_sr_getevtlen(), 0);
        EXPECT_EQ(OAM_sr_getevtdatap(), nullptr);
    }).join();
}

TEST_F(EvtExports, GettersAfterAWaitThatRanOut)
{
    OApi_SetLastErr(-7);
    EXPECT_EQ(OAM_sr_waitevt(0), -1);
    // Read before the getters below are called, since those clear the last error.
    EXPECT_EQ(OApi_GetLastErr(), -7) << "waitevt leaves the last error alone";
    EXPECT_EQ(OAM_sr_getevttype(), 0);
    EXPECT_EQ(OAM_sr_getevtmcno(), 0);
    EXPECT_EQ(OAM_sr_getevtlen(), 0);
    EXPECT_EQ(OAM_sr_getevtdatap(), nullptr);
}

TEST_F(EvtExports, PutevtOfEveryLength)
{
    uint8_t bytes[64];
    // Multiplying by 7 gives 64 different byte values even after the wrap at 256, so data shifted
    // by a few bytes does not compare equal.
    for (size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    struct Case {
        int type;
        int len;
        bool withData;
    };
    // 11 and 7 once made the data be looked for elsewhere or overwritten.
    const Case cases[] = {{100, 20, true},  {100, 32, true}, {100, 40, true}, {100, 64, true},
                          {EVT_M3G_BRD_STATINFO, 40, true}, {EVT_SPAN_ALARM, 12, true},
                          {EVT_COM_GETNET1_CFG, 33, true},  {100, 0, true},  {100, 5, false}, {100, -1, false}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " len " << c.len);
        // Without a data pointer the length counts as 0 whatever was passed, so both 5 and -1 with
        // null are accepted as events without data.
        const int expectLen = c.withData ? c.len : 0;
        ASSERT_EQ(OAM_sr_putevt(c.type, c.len, c.withData ? bytes : nullptr), 0);
        ASSERT_TRUE(Next());
        EXPECT_EQ(OAM_sr_getevttype(), c.type);
        EXPECT_EQ(OAM_sr_getevtlen(), expectLen);
        const void *data = OAM_sr_getevtdatap();
        if (expectLen == 0) {
            EXPECT_EQ(data, nullptr);
            continue;
        }
        ASSERT_NE(data, nullptr);
        EXPECT_NE(data, bytes) << "the library keeps its own copy";
        EXPECT_EQ(std::memcmp(data, bytes, static_cast<size_t>(expectLen)), 0);
    }
    EXPECT_FALSE(Next());
    // The failed Next() above has already released the last event, so a buffer that is still
    // missing here would be lost.
    EXPECT_EQ(pool_.IdleCount(), kBufs);
}

TEST_F(EvtExports, PutevtRefusesNegativeLengthWithData)
{
    const char data[4] = {1, 2, 3, 4};
    // A negative length is refused only together with data. No event is queued, and the last error
    // says why; the good call below sets it back to 0.
    EXPECT_EQ(OAM_sr_putevt(100, -1, data), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
    EXPECT_FALSE(Next());
    EXPECT_EQ(OAM_sr_putevt(100, 4, data), 0);
    EXPECT_EQ(OAM_sr_lasterr(), 0);
}

TEST_F(EvtExports, PutevtToAFullQueueStillReturnsZero)
{
    for (uint32_t i = 0; i < OApi_EvtMgr().Capacity(); ++i)
        ASSERT_EQ(OApi_EvtMgr().Put(Item(1)), 0);
    char big[100] = {};
    EXPECT_EQ(OAM_sr_putevt(100, sizeof big, big), 0);  // dropped; its copy is freed
    // The return value does not show that the event was dropped; only the unchanged count does.
    EXPECT_EQ(OApi_EvtMgr().Count(), OApi_EvtMgr().Capacity());
}

TEST_F(EvtExports, EventNames)
{
    struct Case {
        int type;
        const char *name;
    };
    // The cases include holes between listed types, and values that must not be cut to 16 bits:
    // 65536 would become 0 and give "EVT_FT_COM", -1 would become 65535 and give "EVT_DATA_ERROR".
    const Case cases[] = {
        {0, "EVT_FT_COM"},
        {5, "EVT_MC_LINKFAIL"},
        {16, "EVT_FUNDET_ALARM"},
        {17, "EVT_UNKNOWN"},
        {18, "EVT_SIPSTACK_STATUS"},
        {1281, "EVT_MOB_SQ_IND"},
        {1283, "EVT_MOB_GETSMSC"},
        {4101, "EVT_UNKNOWN"},
        {4109, "EVT_COM_GETMOBILEMODS"},
        {4110, "EVT_UNKNOWN"},
        {65535, "EVT_DATA_ERROR"},
        {-1, "EVT_UNKNOWN"},
        {65536, "EVT_UNKNOWN"},
    };
    for (const Case &c : cases)
        EXPECT_STREQ(OAM_sr_getevtname(c.type), c.name) << c.type;
}

// Link OK carries nothing; link fail what became of the registration.
TEST_F(EvtExports, LinkEventsCarryTheLinkAndTheRegistrationsEnd)
{
    OAM_LINKFAIL_INFO refused{};
    refused.regState = OAM_LINK_REG_REFUSED;
    refused.nodeType = 2;
    refused.mcResult = 1;
    OApi_PutLinkOk(3);
    OApi_PutLinkFail(4, refused);
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevttype(), EVT_MC_LINKOK);
    EXPECT_EQ(OAM_sr_getevtmcno(), 3);
    EXPECT_EQ(OAM_sr_getevtdatap(), nullptr);
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevttype(), EVT_MC_LINKFAIL);
    EXPECT_EQ(OAM_sr_getevtmcno(), 4);
    // The data is the info struct alone, without an OAM_EVT_DATA head in front, so CurHead() does
    // not apply to this event.
    ASSERT_EQ(OAM_sr_getevtlen(), int{sizeof(OAM_LINKFAIL_INFO)});
    OAM_LINKFAIL_INFO got;
    std::memcpy(&got, OAM_sr_getevtdatap(), sizeof got);
    EXPECT_EQ(got.regState, OAM_LINK_REG_REFUSED);
    EXPECT_EQ(got.nodeType, 2);
    EXPECT_EQ(got.mcResult, 1);
}

TEST_F(EvtExports, AlarmProducersPutHeadAndPayload)
{
    OApi_PutSpanAlarm(1, 2, 3, 4, 0x15);
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevttype(), EVT_SPAN_ALARM);
    EXPECT_EQ(OAM_sr_getevtlen(), int{sizeof(OAM_EVT_DATA) + 2});
    OAM_EVT_DATA h = CurHead();
    // The producer supplies the board type itself, 5 for a span alarm; the caller's 2, 3 and 4
    // become node, board and index. Comparing arrays of int shows all fields at once when one is
    // wrong.
    EXPECT_EQ((std::array<int, 5>{h.brdType, h.nodeNo, h.brdNo, h.index, h.result}),
              (std::array<int, 5>{5, 2, 3, 4, 0}));
    ExpectPayloadBehindHead();
    uint16_t bits;
    std::memcpy(&bits, CurPayload(), 2);
    EXPECT_EQ(bits, 0x15);

    const DCH_ALARM_ITEM dch{1, 2, 3, 4, 5, 6};
    OApi_PutDchAlarm(1, 6, 7, dch);
    ASSERT_TRUE(Next());
    h = CurHead();
    // No index was passed to this producer, and the head carries 255 in its place. The temperature
    // alarm below, given only a node, has 255 for the board as well.
    EXPECT_EQ((std::array<int, 4>{h.brdType, h.nodeNo, h.brdNo, h.index}), (std::array<int, 4>{3, 6, 7, 255}));
    ExpectPayloadBehindHead();
    EXPECT_EQ(std::memcmp(CurPayload(), &dch, sizeof dch), 0);

    const S7LINK_ALARM_ITEM s7{9, 8, 7, 1};
    OApi_PutS7LinkAlarm(1, 0, 5, s7);
    ASSERT_TRUE(Next());
    EXPECT_EQ(CurHead().brdType, 4);
    EXPECT_EQ(std::memcmp(CurPayload(), &s7, sizeof s7), 0);

    const TEMPDET_VALUE temp{2, 1, -12};
    OApi_PutTempAlarm(1, 5, temp);
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevttype(), EVT_TEMPDET_ALARM);
    h = CurHead();
    EXPECT_EQ((std::array<int, 4>{h.brdType, h.nodeNo, h.brdNo, h.index}), (std::array<int, 4>{0, 5, 255, 255}));
    TEMPDET_VALUE got;
    std::memcpy(&got, CurPayload(), sizeof got);
    // The unary plus makes a separate int of the field. gtest binds its arguments by reference,
    // which a packed field does not allow.
    EXPECT_EQ(+got.CurrTemp, -12);

    const FUNDET_VALUE fan{1, 0, 4000};
    OApi_PutFanAlarm(1, 5, fan);
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevttype(), EVT_FUNDET_ALARM);
    EXPECT_EQ(std::memcmp(CurPayload(), &fan, sizeof fan), 0);
}

TEST_F(EvtExports, MixParamAnswerCarriesNineBytesAndTheTag)
{
    const uint8_t mix[9] = {2, 0xFF, 1, 2, 3, 4, 5, 6, 0xFF};
    OAM_EVT_DATA h{};
    h.brdType = 5;
    h.nodeNo = 1;
    h.brdNo = 2;
    h.index = 255;
    ASSERT_EQ(OApi_PutAnswerEvt(1, EVT_COM_GETMIXPARM, h, mix, sizeof mix, "com_getmixparm", 0x55), 0);
    ASSERT_TRUE(Next());
    // An odd payload length is kept exactly, with no rounding up, and the 0xFF bytes in it pass
    // through unchanged.
    EXPECT_EQ(OAM_sr_getevtlen(), int{sizeof(OAM_EVT_DATA) + 9});
    ExpectPayloadBehindHead();
    EXPECT_EQ(std::memcmp(CurPayload(), mix, sizeof mix), 0);
}

TEST_F(EvtExports, CpuUsagePayloadFillsTheInlineRoomExactly)
{
    uint8_t cpu[16] = {4};
    const int32_t vals[3] = {30, 5, 90};
    // One count byte, three zero bytes and three 32-bit values make 4 + 12 = 16 bytes, which
    // together with the head is exactly OAM_EVT_INLINE_SIZE.
    std::memcpy(cpu + 4, vals, sizeof vals);
    ASSERT_EQ(OApi_PutAnswerEvt(1, EVT_COM_GETCPUUSAGE, OAM_EVT_DATA{}, cpu, sizeof cpu, "x", 0), 0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevtlen(), OAM_EVT_INLINE_SIZE);
    EXPECT_EQ(std::memcmp(CurPayload(), cpu, sizeof cpu), 0);
}

TEST_F(EvtExports, AnswersThatDoNotFitGoWithoutData)
{
    uint8_t big[40] = {};
    // One byte too many, 33 bytes and a negative length all end the same way: the event is still
    // queued and 0 returned, but the taker finds length 0 and no data. Someone waiting for the
    // answer is thus woken in any case.
    EXPECT_EQ(OApi_PutAnswerEvt(1, EVT_COM_GETMIXPARM, OAM_EVT_DATA{}, big, OAM_EVT_PAYLOAD_MAX + 1, "x", 0), 0);
    EXPECT_EQ(OApi_PutAnswer(1, EVT_COM_SETMIXPARM, big, 33, false, "x", 0), 0);
    EXPECT_EQ(OApi_PutAnswer(1, EVT_COM_SETMIXPARM, big, -1, false, "x", 0), 0);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(Next());
        EXPECT_EQ(OAM_sr_getevtlen(), 0);
        EXPECT_EQ(OAM_sr_getevtdatap(), nullptr);
    }
}

TEST_F(EvtExports, ValueInThePayloadFieldIsPassedThrough)
{
    OAM_EVT_DATA h{};
    h.brdType = 2;
    const uint8_t stopped = 1;
    // With no payload, the pointer field itself carries a small value in its first byte. The
    // library must not replace it with an address, and a reader must not follow it as one.
    std::memcpy(&h.payload, &stopped, 1);
    ASSERT_EQ(OApi_PutAnswerEvt(1, EVT_COM_PING, h, nullptr, 0, "com_ping", 0), 0);
    ASSERT_TRUE(Next());
    const OAM_EVT_DATA got = CurHead();
    EXPECT_EQ(std::memcmp(&got.payload, &h.payload, sizeof h.payload), 0);
}

TEST_F(EvtExports, BigBufferAnswerPointsAtItsBufferUntilTheNextWait)
{
    const int no = pool_.GetIdleBuf();
    uint8_t *buf = nullptr;
    ASSERT_EQ(pool_.GetBuf(no, &buf, nullptr), 0);
    std::memcpy(buf, "GATEWAY", 8);
    OAM_EVT_DATA h{};
    h.result = 0;
    // The event takes over buffer no, so the test does not free it.
    ASSERT_EQ(OApi_PutAnswerBig(1, EVT_COM_GETGATEWAYSTATUS, h, no, 3), 0);
    // Buffer number -1 stands for an answer that got no buffer; it is still delivered, with a null
    // payload.
    ASSERT_EQ(OApi_PutAnswerBig(1, EVT_COM_GETGATEWAYSTATUS, h, -1, 3), 0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(CurHead().payload, buf);
    EXPECT_EQ(pool_.IdleCount(), kBufs - 1);
    ASSERT_TRUE(Next());
    EXPECT_EQ(CurHead().payload, nullptr) << "no buffer was idle";
    // Taking the second event released the first one's buffer, so buf must not be read any more
    // from here on.
    EXPECT_EQ(pool_.IdleCount(), kBufs);
}

TEST_F(EvtExports, M3gStatisticsInABigBufferOrADataError)
{
    MSG_HEAD head;
    // The message length 56 is the 12-byte head plus the 44 bytes of statistics that the event
    // reports.
    head.Init(0x1509, 56);
    M3GED_BRD_STATINFO st{};
    st.m3gcno = 1;
    st.brd = M3GBRD{2, 3, 1};
    st.RxUDPErrorFrames = 99;
    ASSERT_EQ(OApi_PutM3gStatInfo(1, head, st), 0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevttype(), EVT_M3G_BRD_STATINFO);
    ASSERT_EQ(OAM_sr_getevtlen(), 44);
    M3GED_BRD_STATINFO got;
    std::memcpy(&got, OAM_sr_getevtdatap(), sizeof got);
    EXPECT_EQ(got.brd.nodeno, 2);
    EXPECT_EQ(got.brd.brdno, 3);
    EXPECT_EQ(got.brd.subno, 0) << "third byte leaves the library as 0";
    EXPECT_EQ(+got.RxUDPErrorFrames, 99);

    // Every buffer is taken: a data error stands in.
    std::vector<int> held;
    // The thread still holds the buffer of the event just read, so this loop takes the other two
    // and leaves none idle.
    for (int no; (no = pool_.GetIdleBuf()) >= 0;)
        held.push_back(no);
    ASSERT_EQ(OApi_PutM3gStatInfo(1, head, st), 0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevttype(), EVT_DATA_ERROR);
    const OAM_EVT_DATA h = CurHead();
    // The data error names the same node and board as the statistics it replaces, and its payload
    // tells which event type was lost.
    EXPECT_EQ((std::array<int, 4>{h.nodeNo, h.brdNo, h.index, h.result}), (std::array<int, 4>{2, 3, 255, -543}));
    EVT_DATA_ERROR_INFO info;
    std::memcpy(&info, CurPayload(), sizeof info);
    EXPECT_EQ(+info.evtType, EVT_M3G_BRD_STATINFO);
    EXPECT_EQ(+info.devType, 23);
    // These buffers were taken by the test and not passed to an event, so nobody else returns
    // them.
    for (int no : held)
        pool_.FreeBuf(no);
}

TEST_F(EvtExports, M3gConnectionStatusIsTheEventData)
{
    MSG_HEAD head;
    head.Init(0x1508, 21);
    M3GED_BRD_CONN_STATUS st{3, 1, 2, 0, 2, 12345};
    ASSERT_EQ(OApi_PutM3gConnStatus(1, head, st), 0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevttype(), EVT_M3G_BRD_CONN_STATUS);
    ASSERT_EQ(OAM_sr_getevtlen(), 9);
    // The nine bytes are the whole event data, with no head in front; 21 in the message head is 12
    // + 9.
    EXPECT_EQ(std::memcmp(OAM_sr_getevtdatap(), &st, 9), 0);
}

TEST_F(EvtExports, DeviceStatisticsAndDataErrorOwnTheirBuffer)
{
    int no = pool_.GetIdleBuf();
    ASSERT_EQ(OApi_PutDevStatInfo(1, no), 0);
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevtlen(), 3104);
    uint8_t *buf = nullptr;
    pool_.GetBuf(no, &buf, nullptr);
    // The data pointer is the pool buffer itself, not a copy, and is good until this thread's next
    // wait. The failed Next() below is such a wait and gives the buffer back.
    EXPECT_EQ(OAM_sr_getevtdatap(), buf);
    EXPECT_FALSE(Next());
    EXPECT_EQ(pool_.IdleCount(), kBufs);

    no = pool_.GetIdleBuf();
    // Here the buffer number goes in by address: the producer frees the buffer and sets the number
    // to -1, so that the caller cannot free it again.
    ASSERT_EQ(OApi_PutDataError(1, 1, 2, 3, 21, EVT_GETRUVDEV_STATINFO, -4096, &no), 0);
    EXPECT_EQ(no, -1);
    EXPECT_EQ(pool_.IdleCount(), kBufs);
}

TEST_F(EvtExports, WaitevtWokenByAPutevtOfAnotherThread)
{
    auto waiter = std::async(std::launch::async, [] {
        const int rc = OAM_sr_waitevt(-1);
        // The type is read in the waiter's own thread, because the main thread would see its own
        // current event instead.
        return std::make_pair(rc, OAM_sr_getevttype());
    });
    ASSERT_TRUE(WaiterInside(OApi_EvtMgr()));
    ASSERT_EQ(OAM_sr_putevt(321, 0, nullptr), 0);
    ASSERT_EQ(waiter.wait_for(kEvtqGuard), std::future_status::ready);
    EXPECT_EQ(waiter.get(), std::make_pair(0, 321));
}

// ---- Status indication 0x1418 -------------------------------------------------------

struct Ind1418 {
    std::vector<uint8_t> bytes;

    Ind1418(uint8_t node, uint8_t count, std::initializer_list<SpanChItem> items)
    {
        // The length field does not count itself: 12 of head, 2 for node and count and 6 for each
        // item, less 2. Two items give 24. count is a separate argument, so that a message can
        // claim more items than it has.
        const uint16_t len = static_cast<uint16_t>(12 + 2 + 6 * items.size() - 2);
        bytes = {static_cast<uint8_t>(len >> 8), static_cast<uint8_t>(len), 0x14, 0x18, 0, 0, 0, 9, 0, 0, 0, 0,
                 node, count};
        for (const SpanChItem &i : items)
            bytes.insert(bytes.end(), {i.kind, i.board, i.span, static_cast<uint8_t>(i.channel >> 8),
                                       static_cast<uint8_t>(i.channel), i.state});
    }
};

TEST_F(EvtExports, StatusIndicationBecomesChannelEvents)
{
    const Ind1418 ind(2, 2, {{30, 1, 3, 17, 0}, {30, 1, 3, 18, 1}});
    EXPECT_EQ(OApi_ResStatusIndHandler(1, ind.bytes.data(), static_cast<uint32_t>(ind.bytes.size())), 0);
    // One event comes out per item, in the order sent. State 0 gives the blocked type and state 1
    // the unblocked one, and the payload repeats the state, which here equals the loop index.
    const int expectType[] = {EVT_SPANCH_BLOCKED, EVT_SPANCH_UNBLOCKED};
    const int expectCh[] = {17, 18};
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(Next());
        EXPECT_EQ(OAM_sr_getevttype(), expectType[i]);
        const OAM_EVT_DATA h = CurHead();
        EXPECT_EQ((std::array<int, 5>{h.brdType, h.nodeNo, h.brdNo, h.index, h.result}),
                  (std::array<int, 5>{5, 2, 1, 3, 0}));
        ExpectPayloadBehindHead();
        SPANCH_STATE s;
        std::memcpy(&s, CurPayload(), sizeof s);
        EXPECT_EQ(+s.channel, expectCh[i]);
        EXPECT_EQ(s.state, i);
    }
    EXPECT_FALSE(Next());
}

TEST_F(EvtExports, StatusIndicationEdgeCases)
{
    struct Case {
        const char *what;
        Ind1418 ind;
        int events;
    };
    // A count of 10 with one item sent must give one event: the handler has to stop at the end of
    // the message, not at the count. An unknown kind is still reported, but a bad node drops the
    // whole message.
    const Case cases[] = {
        {"other kinds give board type 255", Ind1418(1, 1, {{7, 1, 2, 3, 0}}), 1},
        {"count larger than the items sent", Ind1418(1, 10, {{30, 1, 2, 3, 0}}), 1},
        {"count 0", Ind1418(1, 0, {}), 0},
        {"node 8 refused", Ind1418(8, 1, {{30, 1, 2, 3, 0}}), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OApi_ResStatusIndHandler(1, c.ind.bytes.data(), static_cast<uint32_t>(c.ind.bytes.size()));
        for (int i = 0; i < c.events; ++i)
            ASSERT_TRUE(Next());
        EXPECT_FALSE(Next());
    }
}

TEST_F(EvtExports, SipStackItemGivesOneStateEvent)
{
    const Ind1418 ind(3, 2, {{10, 2, 0, 0, 5}, {30, 1, 3, 18, 1}});
    OApi_ResStatusIndHandler(1, ind.bytes.data(), static_cast<uint32_t>(ind.bytes.size()));
    ASSERT_TRUE(Next());
    EXPECT_EQ(OAM_sr_getevttype(), EVT_SIPSTACK_STATUS);
    const OAM_EVT_DATA h = CurHead();
    EXPECT_EQ((std::array<int, 4>{h.brdType, h.nodeNo, h.brdNo, h.index}), (std::array<int, 4>{6, 3, 2, 255}));
    uint8_t state;
    // The state lies in the first byte of the payload field itself, not behind a pointer. The
    // item's state 5 comes out as 1.
    std::memcpy(&state, &h.payload, 1);
    EXPECT_EQ(state, 1);
    EXPECT_FALSE(Next()) << "the other items are ignored";
}

} // namespace

/*
 * Exercises two message queues that keep their contents in memory supplied by the caller, one with
 * places of a fixed size and one with messages of varying length. Random runs drive a queue and a
 * deque side by side, and after each step the results and counts must agree. Small hand-worked
 * cases pin down the limits and the wrap-around, and threaded cases look for lost, doubled or torn
 * messages. A queue needs a successful Create before it takes anything, and its buffer must stay
 * alive while it is in use.
 */
#include "runtime/queues.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

// ---- FLMsgQueue ------------------------------------------------------------

TEST(FLMsgQueue, CreateRefusesBadArguments)
{
    // Large enough for the biggest accepted case, 16 places of 4 bytes.
    uint8_t storage[64];
    struct Case {
        void *storage;
        uint32_t places;
        uint32_t elemSize;
        int expect;
    };
    // Each kind of bad argument has its own code: -1 for no storage, -2 for fewer than two places,
    // -3 for a zero element size. Two places is the minimum because one stays free, so a single
    // place could hold nothing.
    const Case cases[] = {
        {nullptr, 4, 4, -1}, {storage, 0, 4, -2}, {storage, 1, 4, -2},
        {storage, 4, 0, -3}, {storage, 2, 4, 0},  {storage, 16, 4, 0},
    };
    for (const Case &c : cases) {
        FLMsgQueue q;
        EXPECT_EQ(q.Create(c.storage, c.places, c.elemSize), c.expect) << c.places << "x" << c.elemSize;
    }
}

TEST(FLMsgQueue, RefusesEverythingWithoutStorage)
{
    FLMsgQueue q;
    uint32_t v = 7;
    EXPECT_EQ(q.PutMsg(&v), -1);
    EXPECT_EQ(q.GetMsg(&v), -1);
    EXPECT_EQ(q.Count(), 0u);

    uint32_t storage[4];
    ASSERT_EQ(q.Create(storage, 4, sizeof(uint32_t)), 0);
    ASSERT_EQ(q.PutMsg(&v), 0);
    // One element is still queued here, so the failing GetMsg below shows that Destroy drops the
    // contents as well as the storage.
    q.Destroy();
    EXPECT_EQ(q.PutMsg(&v), -1);
    EXPECT_EQ(q.GetMsg(&v), -1);
}

// Random puts and gets against a deque, for several shapes; odd element sizes
// catch offset mistakes, small place counts make the indexes wrap often.
TEST(FLMsgQueue, MatchesDequeModel)
{
    struct Shape {
        uint32_t places;
        uint32_t elemSize;
    };
    const Shape shapes[] = {{2, 4}, {3, 1}, {7, 3}, {16, 260}, {2049, 2}};
    // A fixed seed gives the same sequence on every run, so a failing step can be reproduced.
    std::mt19937 rng(12345);
    for (const Shape &s : shapes) {
        SCOPED_TRACE(::testing::Message() << s.places << " places of " << s.elemSize);
        // Sized to the exact byte, so a wrong offset at the last place leaves the allocation
        // instead of landing in slack.
        std::vector<uint8_t> storage(size_t{s.places} * s.elemSize);
        FLMsgQueue q;
        ASSERT_EQ(q.Create(storage.data(), s.places, s.elemSize), 0);
        std::deque<std::vector<uint8_t>> model;
        std::vector<uint8_t> elem(s.elemSize), out(s.elemSize);
        for (int step = 0; step < 20000; ++step) {
            // Lean towards puts for a while, then towards gets, so that both full and empty are reached.
            const bool leanPut = (step / 500) % 2 == 0;
            // A put is chosen in about 7 of 10 steps during one block of 500 steps and in about 3
            // of 10 during the next.
            const bool put = (rng() % 10) < (leanPut ? 7u : 3u);
            if (put) {
                for (auto &b : elem)
                    b = static_cast<uint8_t>(rng());
                // One place stays free, so 7 places are full at 6 elements. This must be worked
                // out before the put, while model and queue still agree.
                const bool full = model.size() == s.places - 1;
                ASSERT_EQ(q.PutMsg(elem.data()), full ? -1 : 0);
                if (!full)
                    model.push_back(elem);
            } else {
                if (model.empty()) {
                    ASSERT_EQ(q.GetMsg(out.data()), -1);
                } else {
                    ASSERT_EQ(q.GetMsg(out.data()), 0);
                    ASSERT_EQ(out, model.front());
                    model.pop_front();
                }
            }
            ASSERT_EQ(q.Count(), model.size());
        }
    }
}

TEST(FLMsgQueue, HoldsOneLessThanItsPlaces)
{
    uint16_t storage[5];
    FLMsgQueue q;
    ASSERT_EQ(q.Create(storage, 5, sizeof(uint16_t)), 0);
    for (uint16_t v = 0; v < 4; ++v)
        ASSERT_EQ(q.PutMsg(&v), 0);
    uint16_t extra = 99;
    EXPECT_EQ(q.PutMsg(&extra), -1);
    EXPECT_EQ(q.Count(), 4u);
    for (uint16_t v = 0; v < 4; ++v) {
        // Preset to a value that was not put, so a GetMsg that reports success without copying is
        // noticed.
        uint16_t got = 0xFFFF;
        ASSERT_EQ(q.GetMsg(&got), 0);
        EXPECT_EQ(got, v);
    }
    EXPECT_EQ(q.Count(), 0u);
}

TEST(FLMsgQueue, ConcurrentProducersAndConsumersLoseNothing)
{
    constexpr uint32_t kProducers = 4, kPerProducer = 20000;
    // 65 places hold 64 values against 80000 sent, so producers run into a full queue and have to
    // retry.
    std::vector<uint32_t> storage(65);
    FLMsgQueue q;
    ASSERT_EQ(q.Create(storage.data(), 65, sizeof(uint32_t)), 0);
    // One counter per value. Atomics cannot be moved, so the vector gets its final size at once.
    std::vector<std::atomic<int>> seen(kProducers * kPerProducer);
    std::atomic<uint32_t> taken{0};
    std::vector<std::thread> threads;
    for (uint32_t p = 0; p < kProducers; ++p) {
        threads.emplace_back([&, p] {
            for (uint32_t i = 0; i < kPerProducer; ++i) {
                // Gives every producer its own range, for example producer 2 at index 5 sends
                // 40005, so the value can serve as an index into seen.
                const uint32_t v = p * kPerProducer + i;
                while (q.PutMsg(&v) != 0)
                    std::this_thread::yield();
            }
        });
    }
    for (int c = 0; c < 2; ++c) {
        threads.emplace_back([&] {
            // Consumers stop on the shared total and not on an empty queue, which may only mean
            // that the producers are behind. A value delivered twice would end the loops early and
            // leave another value's count at 0.
            while (taken.load() < kProducers * kPerProducer) {
                uint32_t v;
                if (q.GetMsg(&v) == 0) {
                    seen[v].fetch_add(1);
                    taken.fetch_add(1);
                } else {
                    std::this_thread::yield();
                }
            }
        });
    }
    for (auto &t : threads)
        t.join();
    for (size_t i = 0; i < seen.size(); ++i)
        ASSERT_EQ(seen[i].load(), 1) << "value " << i;
    EXPECT_EQ(q.Count(), 0u);
}

// ---- VLMsgQueue ------------------------------------------------------------

// A buffer for a queue of `entries` entries and `dataBytes` data bytes.
struct VLBuffer {
    // With the 28-byte head that the Create cases below count on, 4 entries and 64 data bytes give
    // 28 + 32 + 64 = 124 bytes, rounded up to 16 words.
    VLBuffer(uint32_t entries, uint32_t dataBytes)
        : bytes(VLMsgQueue::kHeadBytes + 8 * entries + dataBytes), words((bytes + 7) / 8)
    {
    }
    void *data() { return words.data(); }
    // Looks at the head inside the live buffer, so tests can check offsets as the queue moves
    // them.
    const VLMSGQ_HEAD &head() const { return *reinterpret_cast<const VLMSGQ_HEAD *>(words.data()); }
    // The size to pass to Create, without the rounding. It must stay declared ahead of words,
    // which is sized from it during construction.
    size_t bytes;
    std::vector<uint64_t> words;  // keeps the buffer aligned
};

// Makes bytes that depend on both seed and position: length 3 with seed 1 gives 32, 39, 46. The
// step of 7 is odd, so a byte value recurs only after 256 positions and a shifted copy does not
// match.
std::vector<uint8_t> Pattern(uint32_t len, uint32_t seed)
{
    std::vector<uint8_t> v(len);
    for (uint32_t i = 0; i < len; ++i)
        v[i] = static_cast<uint8_t>(seed * 31 + i * 7 + 1);
    return v;
}

TEST(VLMsgQueue, CreateRefusesBadArguments)
{
    VLBuffer buf(4, 64);
    uint8_t *raw = static_cast<uint8_t *>(buf.data());
    struct Case {
        const char *what;
        void *buffer;
        uint64_t size;
        uint32_t entries;
        int expect;
    };
    // Head and four entries take 60 bytes, so a size of 60 leaves no data area and is refused,
    // while 61 leaves one byte and is enough.
    const Case cases[] = {
        {"null buffer", nullptr, buf.bytes, 4, -1},
        {"one entry", raw, buf.bytes, 1, -1},
        {"no data area", raw, 28 + 8 * 4, 4, -1},
        {"misaligned", raw + 1, buf.bytes - 1, 4, -1},
        {"one data byte", raw, 28 + 8 * 4 + 1, 4, 0},
        {"full size", raw, buf.bytes, 4, 0},
    };
    for (const Case &c : cases) {
        VLMsgQueue q;
        EXPECT_EQ(q.Create(c.buffer, c.size, c.entries), c.expect) << c.what;
    }
    VLMsgQueue q;
    ASSERT_EQ(q.Create(raw, buf.bytes, 4), 0);
    EXPECT_EQ(q.DataSize(), 64u);
    // The head records the entry count as passed in, not the number of messages that fit, which is
    // one less.
    EXPECT_EQ(buf.head().entryCount, 4u);
    EXPECT_EQ(buf.head().dataSize, 64u);
}

TEST(VLMsgQueue, RefusesEverythingWithoutBuffer)
{
    VLMsgQueue q;
    uint8_t msg[4] = {1, 2, 3, 4}, out[16];
    EXPECT_EQ(q.PutMsg(msg, 4), -1);
    EXPECT_EQ(q.GetMsg(out, sizeof out), -1);
    EXPECT_EQ(q.Count(), 0u);
}

// The model: a message is accepted when fewer than N - 1 are queued and
// at least one data byte stays unused after it; everything comes back whole
// and in order.
TEST(VLMsgQueue, MatchesDequeModel)
{
    struct Shape {
        uint32_t entries;
        uint32_t dataBytes;
        uint32_t maxLen;
    };
    // In several shapes the longest message is one byte short of the data area, the largest that
    // can ever fit, so the byte limit is hit as well as the entry limit.
    const Shape shapes[] = {{3, 16, 15}, {5, 37, 20}, {9, 100, 99}, {1025, 30720, 6000}, {64, 6001, 6000}};
    std::mt19937 rng(777);
    uint32_t seed = 0;
    for (const Shape &s : shapes) {
        SCOPED_TRACE(::testing::Message() << s.entries << " entries, " << s.dataBytes << " bytes");
        VLBuffer buf(s.entries, s.dataBytes);
        VLMsgQueue q;
        ASSERT_EQ(q.Create(buf.data(), buf.bytes, s.entries), 0);
        std::deque<std::vector<uint8_t>> model;
        uint64_t used = 0;
        std::vector<uint8_t> out(s.maxLen);
        for (int step = 0; step < 20000; ++step) {
            const bool leanPut = (step / 300) % 2 == 0;
            if ((rng() % 10) < (leanPut ? 7u : 3u)) {
                // Starts at 1 because an empty message is refused, a case tested separately.
                const uint32_t len = 1 + rng() % s.maxLen;
                std::vector<uint8_t> msg = Pattern(len, ++seed);
                // With 16 data bytes and 10 in use, a length of 5 is accepted (15 < 16) and a
                // length of 6 is refused, since it would leave no byte unused.
                const bool accept = model.size() < s.entries - 1 && used + len < s.dataBytes;
                ASSERT_EQ(q.PutMsg(msg.data(), len), accept ? 0 : -1) << "len " << len << " used " << used;
                if (accept) {
                    used += len;
                    model.push_back(std::move(msg));
                }
            } else if (model.empty()) {
                ASSERT_EQ(q.GetMsg(out.data(), s.maxLen), -1);
            } else {
                const int len = q.GetMsg(out.data(), s.maxLen);
                // Must be a fatal check: a negative length would turn into a huge size in the
                // memcmp below.
                ASSERT_EQ(len, static_cast<int>(model.front().size()));
                ASSERT_EQ(0, std::memcmp(out.data(), model.front().data(), len));
                used -= len;
                model.pop_front();
            }
            ASSERT_EQ(q.Count(), model.size());
        }
    }
}

// The messages need 20 of 100 data bytes, so it is the entry limit that refuses the third one.
TEST(VLMsgQueue, ThreeEntriesTakeTwoMessages)
{
    VLBuffer buf(3, 100);
    VLMsgQueue q;
    ASSERT_EQ(q.Create(buf.data(), buf.bytes, 3), 0);
    const auto msg = Pattern(10, 1);
    EXPECT_EQ(q.PutMsg(msg.data(), 10), 0);
    EXPECT_EQ(q.PutMsg(msg.data(), 10), 0);
    EXPECT_EQ(q.PutMsg(msg.data(), 10), -1);
    EXPECT_EQ(q.Count(), 2u);
}

TEST(VLMsgQueue, MessageWrapsAroundTheDataArea)
{
    VLBuffer buf(4, 16);
    VLMsgQueue q;
    ASSERT_EQ(q.Create(buf.data(), buf.bytes, 4), 0);
    uint8_t out[16];
    const auto first = Pattern(10, 1);
    // A put and a get of the same message leave the queue empty with its offsets at 10, which sets
    // up the wrap.
    ASSERT_EQ(q.PutMsg(first.data(), 10), 0);
    ASSERT_EQ(q.GetMsg(out, sizeof out), 10);
    // Starts at 10, runs 6 bytes to the end and 4 more from the start.
    const auto second = Pattern(10, 2);
    ASSERT_EQ(q.PutMsg(second.data(), 10), 0);
    EXPECT_EQ(buf.head().writeOff, 4u);
    std::memset(out, 0, sizeof out);
    ASSERT_EQ(q.GetMsg(out, sizeof out), 10);
    EXPECT_EQ(0, std::memcmp(out, second.data(), 10));
}

TEST(VLMsgQueue, MessageEndingAtTheAreaEnd)
{
    uint8_t out[16];
    const auto a = Pattern(6, 1), b = Pattern(10, 2), c = Pattern(4, 3), d = Pattern(6, 4);
    {
        SCOPED_TRACE("read offset 0: refused");
        VLBuffer buf(4, 16);
        VLMsgQueue q;
        ASSERT_EQ(q.Create(buf.data(), buf.bytes, 4), 0);
        ASSERT_EQ(q.PutMsg(a.data(), 6), 0);
        // 6 + 10 would fill all 16 bytes and bring the write offset round to 0, where the read
        // offset still is.
        EXPECT_EQ(q.PutMsg(b.data(), 10), -1);
    }
    {
        SCOPED_TRACE("read offset above 0: accepted, next write at 0");
        VLBuffer buf(4, 16);
        VLMsgQueue q;
        ASSERT_EQ(q.Create(buf.data(), buf.bytes, 4), 0);
        // Reading this message moves the read offset to 6. The next two then occupy bytes 6 to 9
        // and 10 to 15, and the write offset becomes 0 and not 16.
        ASSERT_EQ(q.PutMsg(a.data(), 6), 0);
        ASSERT_EQ(q.GetMsg(out, sizeof out), 6);
        ASSERT_EQ(q.PutMsg(c.data(), 4), 0);
        ASSERT_EQ(q.PutMsg(d.data(), 6), 0);
        EXPECT_EQ(buf.head().writeOff, 0u);
        ASSERT_EQ(q.GetMsg(out, sizeof out), 4);
        ASSERT_EQ(q.GetMsg(out, sizeof out), 6);
        EXPECT_EQ(0, std::memcmp(out, d.data(), 6));
    }
}

TEST(VLMsgQueue, RefusesEmptyMessageAndKeepsOneTooLongForTheReader)
{
    VLBuffer buf(4, 64);
    VLMsgQueue q;
    ASSERT_EQ(q.Create(buf.data(), buf.bytes, 4), 0);
    const auto msg = Pattern(20, 5);
    EXPECT_EQ(q.PutMsg(msg.data(), 0), -1);
    ASSERT_EQ(q.PutMsg(msg.data(), 20), 0);
    uint8_t out[20];
    // The code -2 differs from the -1 of an empty queue. The message stays queued, so the reader
    // can come back with a larger buffer.
    EXPECT_EQ(q.GetMsg(out, 19), -2);
    EXPECT_EQ(q.Count(), 1u);
    EXPECT_EQ(q.GetMsg(out, 20), 20);
    EXPECT_EQ(0, std::memcmp(out, msg.data(), 20));
}

TEST(VLMsgQueue, Name)
{
    VLMsgQueue q;
    EXPECT_STREQ(q.Name(), "");
    q.SetName("LogQ");
    EXPECT_STREQ(q.Name(), "LogQ");
    // Longer than the limit, so the stored name is cut. The expected text is built from kNameMax
    // and the case tests cutting only while that stays below 300.
    const std::string longName(300, 'x');
    q.SetName(longName.c_str());
    EXPECT_EQ(std::string(q.Name()), longName.substr(0, VLMsgQueue::kNameMax));
}

// The library's queues are made for `messages` messages (N = messages + 1)
// and hold exactly that many small ones.
TEST(VLMsgQueue, LibraryQueueSizesHoldTheirMessageCount)
{
    struct Size {
        const char *what;
        uint32_t messages;
        uint32_t dataBytes;
    };
    // Twelve-byte messages keep the data area from filling first: 1024 of them take 12288 of 30720
    // bytes.
    const Size sizes[] = {{"link receive", 1024, 30720}, {"link send", 2048, 61440}, {"LogQ", 2048, 16982016}};
    const auto msg = Pattern(12, 9);
    for (const Size &s : sizes) {
        SCOPED_TRACE(s.what);
        // BufferSize takes the number of messages, while Create takes entries, one more. The
        // DataSize check below fails if the two disagree about that extra entry.
        const uint64_t bytes = VLMsgQueue::BufferSize(s.messages, s.dataBytes);
        std::vector<uint64_t> storage((bytes + 7) / 8);
        VLMsgQueue q;
        ASSERT_EQ(q.Create(storage.data(), bytes, s.messages + 1), 0);
        EXPECT_EQ(q.DataSize(), s.dataBytes);
        for (uint32_t i = 0; i < s.messages; ++i)
            ASSERT_EQ(q.PutMsg(msg.data(), 12), 0) << i;
        EXPECT_EQ(q.PutMsg(msg.data(), 12), -1);
        EXPECT_EQ(q.Count(), s.messages);
    }
}

TEST(VLMsgQueue, ConcurrentProducersKeepMessagesWhole)
{
    constexpr uint32_t kProducers = 4, kPerProducer = 5000;
    // Holds up to 64 messages, but at about 107 bytes on average some 38 fill the data area, so
    // producers mostly wait for bytes.
    VLBuffer buf(65, 4096);
    VLMsgQueue q;
    ASSERT_EQ(q.Create(buf.data(), buf.bytes, 65), 0);
    // Lets the producers leave when the reader gives up after a mismatch. Without it they would
    // retry on a full queue for ever and join would not return.
    std::atomic<bool> stop{false};
    std::vector<std::thread> producers;
    for (uint32_t p = 0; p < kProducers; ++p) {
        producers.emplace_back([&, p] {
            for (uint32_t i = 0; i < kPerProducer; ++i) {
                // Producer, index and a fill that depends on both, so that a torn or mixed message shows.
                const uint32_t len = 8 + (i * 13 + p) % 200;
                std::vector<uint8_t> msg = Pattern(len, p * kPerProducer + i);
                // Producer and index overwrite the first 8 bytes of the pattern, which is why the
                // reader compares the fill from byte 8 on.
                std::memcpy(msg.data(), &p, 4);
                std::memcpy(msg.data() + 4, &i, 4);
                while (q.PutMsg(msg.data(), len) != 0) {
                    if (stop.load())
                        return;
                    std::this_thread::yield();
                }
            }
        });
    }
    // Next index expected from each producer: messages of different producers may interleave, but
    // those of one producer must arrive in order.
    std::vector<uint32_t> next(kProducers, 0);
    uint8_t out[256];
    bool ok = true;
    for (uint32_t got = 0; ok && got < kProducers * kPerProducer;) {
        const int len = q.GetMsg(out, sizeof out);
        // Can only mean empty here, since the longest message is 207 bytes and the buffer has 256.
        if (len < 0) {
            std::this_thread::yield();
            continue;
        }
        uint32_t p, i;
        std::memcpy(&p, out, 4);
        std::memcpy(&i, out + 4, 4);
        // The order of the tests matters: p is checked before it indexes next, and the length
        // before len - 8 is used as a size.
        ok = p < kProducers && i == next[p] && static_cast<uint32_t>(len) == 8 + (i * 13 + p) % 200 &&
             std::memcmp(out + 8, Pattern(len, p * kPerProducer + i).data() + 8, len - 8) == 0;
        EXPECT_TRUE(ok) << "message " << got << ": producer " << p << " index " << i << " length " << len;
        if (ok)
            ++next[p];
        ++got;
    }
    stop.store(true);
    for (auto &t : producers)
        t.join();
}

} // namespace

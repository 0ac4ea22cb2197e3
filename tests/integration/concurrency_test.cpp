// Many callers at once on one link, answered by mcsim in random order with
// random delays, some past the time-out: every caller gets its own answer or
// a time-out that left its output alone, and every sequence number and
// semaphore comes back.
#include "wait_rig.h"

#include <memory>
#include <random>
#include <set>

namespace {

using namespace std::chrono_literals;
using rig::Rig;

constexpr uint32_t kCanary = 0xDEADBEEF;
// Margins wide enough for a loaded machine: an answer in time has two
// seconds, a late one comes a second after its caller gave up.
constexpr int32_t kConcurrencyTimeoutMs = 2000;
constexpr uint32_t kLateMs = kConcurrencyTimeoutMs + 1000;

struct Load {
    int threads;
    int perThread;
    uint16_t semCount;  // below the thread count, the rest poll their slots
    int latePerThread;
};

class ConcurrencyTest : public ::testing::TestWithParam<Load> {
protected:
    Rig rig;
    void TearDown() override { rig.Stop(); }
};

TEST_P(ConcurrencyTest, EveryCallerGetsItsOwnAnswer)
{
    const Load load = GetParam();
    rig.Start({.snCount = 65536, .semCount = load.semCount, .timeoutMs = kConcurrencyTimeoutMs});
    const uint32_t freeSnBefore = rig.snq.FreeCount();

    const int total = load.threads * load.perThread;
    // Outputs live on the heap until the end, so that a late answer written
    // into a caller that gave up would show.
    std::unique_ptr<uint32_t[]> outputs(new uint32_t[total]);
    std::unique_ptr<int[]> results(new int[total]);
    std::unique_ptr<int16_t[]> rets(new int16_t[total]);
    std::unique_ptr<bool[]> late(new bool[total]);
    std::mt19937 pick(1234);
    for (int i = 0; i < total; ++i) {
        outputs[i] = kCanary;
        late[i] = false;
    }
    for (int t = 0; t < load.threads; ++t)
        for (int k = 0; k < load.latePerThread; ++k)
            late[t * load.perThread + static_cast<int>(pick() % load.perThread)] = true;

    std::vector<std::thread> callers;
    for (int t = 0; t < load.threads; ++t) {
        callers.emplace_back([&, t] {
            std::mt19937 rnd(static_cast<uint32_t>(t) * 7919u + 1);
            for (int k = 0; k < load.perThread; ++k) {
                const int i = t * load.perThread + k;
                // A quarter are held back 1 or 2 ms, so answers overtake each other.
                const uint32_t delay = late[i] ? kLateMs : rnd() % 4 == 0 ? 1 + rnd() % 2 : 0;
                WAIT_SLOT ctx;
                results[i] = Rig::SendEcho(0x10000000u + static_cast<uint32_t>(i), delay, &outputs[i], &ctx);
                rets[i] = ctx.Ret;
            }
        });
    }
    for (auto &c : callers)
        c.join();

    // Every answer is out, then one more round trip: answers of one link are
    // dispatched in order, so the late ones have all been handled by then.
    const mcsim::Match answers = rig::Sent(MsgRespType(rig::kMtEcho));
    ASSERT_TRUE(rig::WaitUntil([&] { return rig.mc.recorder().count(answers) >= static_cast<size_t>(total); }, 10s));
    uint32_t barrier = kCanary;
    WAIT_SLOT ctx;
    ASSERT_EQ(OAM_sr_settimeout(5000), 0);
    ASSERT_EQ(Rig::SendEcho(0xBA77, 0, &barrier, &ctx), 0);
    EXPECT_EQ(barrier, 0xBA77u);

    int answered = 0, timedOut = 0;
    for (int i = 0; i < total; ++i) {
        SCOPED_TRACE(i);
        if (late[i]) {
            EXPECT_EQ(results[i], SEND_TIMEUP);
        } else {
            EXPECT_EQ(results[i], 0);
        }
        if (results[i] == 0) {
            ++answered;
            EXPECT_EQ(outputs[i], 0x10000000u + static_cast<uint32_t>(i));
            EXPECT_EQ(rets[i], 0);
        } else {
            ++timedOut;
            EXPECT_EQ(outputs[i], kCanary);
        }
        if (HasFailure())
            break;
    }
    EXPECT_EQ(answered + timedOut, total);
    EXPECT_EQ(rig.snq.FreeCount(), freeSnBefore);
    EXPECT_EQ(WtRespTab().FreeSemCount(), load.semCount);
    EXPECT_TRUE(rig.mc.recorder().violations().empty());

    // Every request went out once, each under a number of its own while it ran.
    const auto sent = rig.mc.recorder().find(rig::Received(rig::kMtEcho));
    EXPECT_EQ(sent.size(), static_cast<size_t>(total) + 1);
}

INSTANTIATE_TEST_SUITE_P(Loads, ConcurrencyTest,
                         ::testing::Values(Load{32, 500, WAIT_SEM_COUNT, 1},  // everybody sleeps on a semaphore
                                           Load{12, 60, 4, 1}),               // most callers poll their slots
                         [](const ::testing::TestParamInfo<Load> &info) {
                             return info.param.semCount == WAIT_SEM_COUNT ? std::string("Semaphores")
                                                                          : std::string("FewSemaphores");
                         });

}  // namespace

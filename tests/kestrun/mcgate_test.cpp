// The console's MC gate: a silent MC costs one time-out per pass, periodic
// passes ask nothing until the MC answers again, an operator still asks.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QTimer>

#include <thread>
#include <vector>

#include "families.h"
#include "gate_rig.h"
#include "mc_rig.h"
#include "telvord.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmcpass.h"

namespace {

using Kind = RuvMcGate::Kind;

class McGateTest : public krig::GateTest {
protected:
    McGateTest() : krig::GateTest("mcgate") {}

    // One span status read through the gate, as console code makes it.
    static int read()
    {
        uint16_t alarm = 0;
        uint8_t active = 0;
        int32_t sslip = 0, rslip = 0;
        return RuvMcGated<&OAM_mb_getspanstatus>::call(1, 0, 0, &alarm, &active, &sslip, &rslip, 0);
    }
    size_t asked() const { return rig.received(mcsim::kMtMbGetSpanStatus); }
    // The reads the MC got once at least want of them came: a request sent
    // reaches the stand-in's thread after the call gave up on it.
    size_t askedAtLeast(size_t want) const
    {
        krig::waitFor([&] { return asked() >= want; });
        return asked();
    }

    void silence()
    {
        OAM_sr_settimeout(200);
        ASSERT_EQ(rig.control("silence all").rfind("ok", 0), 0u);
    }
    void answerAgain() { ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u); }

};

TEST_F(McGateTest, SilentMcCostsOneTimeOutPerPassAndMutesPeriodicPasses)
{
    silence();
    {
        RuvMcPass operatorPass(Kind::Operator);
        EXPECT_EQ(read(), -1);
        EXPECT_EQ(RuvMcGate::lastError(), -4096);
        EXPECT_EQ(read(), -1);  // the rest of the pass is not asked
        EXPECT_EQ(RuvMcGate::lastError(), -4096);
    }
    EXPECT_EQ(askedAtLeast(1), 1u);
    EXPECT_TRUE(RuvMcGate::mcSilent());

    {
        RuvMcPass tick(Kind::Periodic);
        EXPECT_TRUE(tick.skipped());
        EXPECT_EQ(read(), -1);
        EXPECT_EQ(RuvMcGate::lastError(), -4096);
    }
    EXPECT_EQ(askedAtLeast(1), 1u);

    {
        RuvMcPass operatorPass(Kind::Operator);  // the operator still asks, once
        EXPECT_FALSE(operatorPass.skipped());
        EXPECT_EQ(read(), -1);
        EXPECT_EQ(read(), -1);
    }
    EXPECT_EQ(askedAtLeast(2), 2u);

    // The MC answers again: a call from another thread (a poller) ends the silence.
    answerAgain();
    int polled = -1;
    std::thread poller([&] { polled = read(); });
    poller.join();
    EXPECT_EQ(polled, 0);
    EXPECT_FALSE(RuvMcGate::mcSilent());
    {
        RuvMcPass tick(Kind::Periodic);
        EXPECT_FALSE(tick.skipped());
        EXPECT_EQ(read(), 0);
    }
    EXPECT_EQ(askedAtLeast(4), 4u);
}

TEST_F(McGateTest, RefusalsAreAnswersAndWorkerThreadsAreNeverHeldBack)
{
    silence();
    {
        RuvMcPass operatorPass(Kind::Operator);
        EXPECT_EQ(read(), -1);
    }
    ASSERT_TRUE(RuvMcGate::mcSilent());
    // A worker's call is made even while the MC counts as silent.
    int polled = 0;
    std::thread poller([&] { polled = read(); });
    poller.join();
    EXPECT_EQ(polled, -1);
    EXPECT_EQ(askedAtLeast(2), 2u);
    EXPECT_TRUE(RuvMcGate::mcSilent());

    answerAgain();
    ASSERT_EQ(rig.control("refuse 143B -301").rfind("ok", 0), 0u);
    {
        RuvMcPass operatorPass(Kind::Operator);
        EXPECT_EQ(read(), -1);  // refused: an answer
    }
    EXPECT_FALSE(RuvMcGate::mcSilent());
}

// A request that only went into the queue (an asynchronous call returns
// then) says nothing of the MC: the silence stays until a real answer.
TEST_F(McGateTest, AQueuedRequestIsNoAnswer)
{
    silence();
    {
        RuvMcPass operatorPass(Kind::Operator);
        EXPECT_EQ(read(), -1);
    }
    ASSERT_TRUE(RuvMcGate::mcSilent());
    int queued = -1;
    const size_t asked = rig.received(mcsim::kMtDevStatInfo);
    std::thread worker([&] {
        queued = RuvMcGatedMayQueue<&OAM_com_getdevstatinfo>::call(1, 0, DEV_TYPE_DSP, nullptr, 0x8000, 0, 0);
    });
    worker.join();
    EXPECT_EQ(queued, 0);
    EXPECT_TRUE(RuvMcGate::mcSilent());
    // The queued request reaches the MC while it is silent, not later, where
    // it would take the refusal meant for the next one.
    ASSERT_TRUE(krig::waitFor([&] { return rig.received(mcsim::kMtDevStatInfo) > asked; }));

    // A refusal of such a request is an answer.
    answerAgain();
    ASSERT_EQ(rig.control("refuse 1416 -301").rfind("ok", 0), 0u);
    int refused = 0;
    std::thread sync([&] {
        RUVDEV_STATINFO info{};
        refused = RuvMcGatedMayQueue<&OAM_com_getdevstatinfo>::call(1, 0, DEV_TYPE_DSP, &info, 0, 0, 0);
    });
    sync.join();
    EXPECT_EQ(refused, -1);
    EXPECT_FALSE(RuvMcGate::mcSilent());
}

// Which pass each dispatched event opens, and that an explicit pass inside
// an open one joins it: an operator's Refresh running the periodic refresh asks.
TEST_F(McGateTest, EventsOpenTheirPassesAndExplicitPassesJoin)
{
    struct Case {
        QEvent::Type type;
        bool spontaneous;
        std::optional<Kind> kind;
    };
    const Case cases[] = {
        {QEvent::MouseButtonRelease, true, Kind::Operator},
        {QEvent::KeyPress, true, Kind::Operator},
        {QEvent::Shortcut, false, Kind::Operator},
        {QEvent::Drop, false, Kind::Operator},
        {QEvent::Close, true, Kind::Operator},
        {QEvent::Close, false, std::nullopt},
        {QEvent::Timer, false, Kind::Periodic},
        {QEvent::MetaCall, false, Kind::Periodic},
        {QEvent::Paint, true, std::nullopt},
        {QEvent::Show, false, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(RuvMcGate::passKindOf(c.type, c.spontaneous), c.kind);
    }

    silence();
    {
        RuvMcPass operatorPass(Kind::Operator);
        EXPECT_EQ(read(), -1);
    }
    ASSERT_TRUE(RuvMcGate::mcSilent());
    answerAgain();
    OAM_sr_settimeout(22000);

    // A timer tick while silent: skipped, nothing asked.
    bool tickSkipped = false;
    QTimer::singleShot(0, [&] {
        RuvMcPass pass(Kind::Periodic);
        tickSkipped = pass.skipped();
        if (!tickSkipped)
            read();
    });
    ASSERT_TRUE(krig::waitFor([&] { return tickSkipped; }));
    EXPECT_EQ(askedAtLeast(1), 1u);

    // An operator pass that runs the periodic refresh: it joins and asks.
    {
        RuvMcPass operatorPass(Kind::Operator);
        RuvMcPass refresh(Kind::Periodic);
        EXPECT_FALSE(refresh.skipped());
        EXPECT_EQ(read(), 0);
    }
    EXPECT_FALSE(RuvMcGate::mcSilent());
    EXPECT_EQ(askedAtLeast(2), 2u);
}

// The watch of the GUI thread's calls (what a long run reads its waits
// from): each call, asked or read from the cache, begins and ends with its
// operation and node; a worker's calls are not the GUI thread's.
TEST_F(McGateTest, TheCallWatchSeesEachCallOfTheGuiThreadWithItsNode)
{
    struct Seen {
        bool begins;
        const void *op;
        int node;
        bool operator==(const Seen &) const = default;
    };
    struct Recorder : RuvMcGate::CallWatch {
        void callBegins(const void *op, int node) override { seen.push_back({true, op, node}); }
        void callEnds(const void *op, int node) override { seen.push_back({false, op, node}); }
        std::vector<Seen> seen;
    } recorder;
    RuvMcGate::setCallWatch(&recorder);
    std::thread worker([] { read(); });
    worker.join();
    EXPECT_EQ(read(), 0);
    I_NODE_INFO_EX node{};
    RuvMcCacheRead<&OAM_mc_getnode>::call(3, &node, 0);
    const SpanChRange range{};
    SpanChCicStatus status{};
    RuvMcGated<&OAM_ss7_get_local_cicgrp>::call(&range, &status, 0);
    RuvMcGate::setCallWatch(nullptr);
    read();

    const auto op = [](auto fn) { return reinterpret_cast<const void *>(fn); };
    const std::vector<Seen> expected = {
        {true, op(&OAM_mb_getspanstatus), 1},   {false, op(&OAM_mb_getspanstatus), 1},
        {true, op(&OAM_mc_getnode), 3},         {false, op(&OAM_mc_getnode), 3},
        {true, op(&OAM_ss7_get_local_cicgrp), -1}, {false, op(&OAM_ss7_get_local_cicgrp), -1},
    };
    EXPECT_EQ(recorder.seen, expected);

    // A watch that asks for every thread sees the worker's call too, on the worker.
    struct EveryThread : Recorder {
        bool everyThread() const override { return true; }
    } every;
    RuvMcGate::setCallWatch(&every);
    std::thread another([] { read(); });
    another.join();
    RuvMcGate::setCallWatch(nullptr);
    const std::vector<Seen> workers = {{true, op(&OAM_mb_getspanstatus), 1}, {false, op(&OAM_mb_getspanstatus), 1}};
    EXPECT_EQ(every.seen, workers);
}

}  // namespace

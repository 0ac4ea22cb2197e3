// The tick thread: ticks reach their targets on the GUI thread, one at a
// time per thread, and the thread stops at once.
#include "mythread.h"

#include "mc_rig.h"
#include "oammainwindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaObject>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// Records ticks instead of calling slots by name (the target classes come later).
class RecordingThread : public MyThread {
public:
    struct Tick {
        QObject *target;
        bool onGuiThread;
    };
    std::vector<Tick> ticks;
    mutable std::vector<std::string> trace;  // "find", "found" and "tick <name>" in order
    QObject *window = nullptr;       // what the main-window lookup finds
    std::function<void()> onTick;

    size_t ticksOf(const QObject *target) const
    {
        return size_t(std::count_if(ticks.begin(), ticks.end(), [&](const Tick &t) { return t.target == target; }));
    }

protected:
    QObject *findMainWindow() const override
    {
        trace.push_back(window ? "found" : "find");
        return window;
    }
    void tickTarget(QObject *target) override
    {
        ticks.push_back({target, QThread::currentThread() == qApp->thread()});
        trace.push_back("tick " + target->objectName().toStdString());
        if (onTick)
            onTick();
    }
};

// Runs every posted event that came before this call.
void RunPostedUpToNow()
{
    bool reached = false;
    QMetaObject::invokeMethod(qApp, [&] { reached = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(krig::waitFor([&] { return reached; }));
}

struct Targets {
    QObject a, b, c;
    Targets()
    {
        a.setObjectName("1000");
        b.setObjectName("4000");
        c.setObjectName("6000");
    }
};

TEST(MyThreadTicks, EachSetDialogIsTickedOnTheGuiThreadInOrder)
{
    struct Case {
        const char *what;
        bool d1000, d4000, d6000;
    };
    const Case cases[] = {
        {"only the RUV1000 dialog", true, false, false},
        {"only the RUV4000 dialog", false, true, false},
        {"only the RUV6000 dialog", false, false, true},
        {"all three", true, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Targets t;
        RecordingThread th;
        th.period = 5;
        if (c.d1000)
            th.ruv1000Dlg = &t.a;
        if (c.d4000)
            th.ruv4000Dlg = &t.b;
        if (c.d6000)
            th.ruv6000Dlg = &t.c;
        const size_t perTurn = size_t(c.d1000) + c.d4000 + c.d6000;
        th.startMyself();
        ASSERT_TRUE(krig::waitFor([&] { return th.ticks.size() >= 3 * perTurn; }));
        EXPECT_TRUE(th.stopMyself());
        for (const auto &tick : th.ticks)
            EXPECT_TRUE(tick.onGuiThread);
        // Turn by turn: 1000, 4000, 6000, with the ones not set left out.
        std::vector<QObject *> order;
        for (auto [set, obj] : {std::pair{c.d1000, &t.a}, {c.d4000, &t.b}, {c.d6000, &t.c}})
            if (set)
                order.push_back(obj);
        for (size_t i = 0; i < th.ticks.size(); ++i)
            EXPECT_EQ(th.ticks[i].target, order[i % perTurn]) << "tick " << i;
        EXPECT_TRUE(th.trace.end() == std::find(th.trace.begin(), th.trace.end(), "find"));
    }
}

// The main window is looked up until it exists and is first ticked on the
// turn after the one that found it; dialogs tick from the first turn.
TEST(MyThreadTicks, MainWindowIsTickedFromTheTurnAfterItWasFound)
{
    Targets t;
    QObject window;
    window.setObjectName("window");
    RecordingThread th;
    th.period = 5;
    th.driveMainWindow = true;
    th.ruv4000Dlg = &t.b;
    th.onTick = [&] {
        if (th.ticks.size() == 2)
            th.window = &window;  // the window appears
    };
    th.startMyself();
    ASSERT_TRUE(krig::waitFor([&] { return th.ticksOf(&window) >= 2; }));
    EXPECT_TRUE(th.stopMyself());
    const std::vector<std::string> head(th.trace.begin(), th.trace.begin() + 8);
    EXPECT_EQ(head, (std::vector<std::string>{"find", "tick 4000", "find", "tick 4000", "found", "tick 4000",
                                              "tick window", "tick 4000"}));
}

// A GUI thread busy for several periods finds one tick waiting, not one per period.
TEST(MyThreadTicks, TicksDoNotPileUpWhileTheGuiThreadIsBusy)
{
    QObject target;
    RecordingThread th;
    th.period = 2;
    th.ruv6000Dlg = &target;
    th.startMyself();
    ASSERT_TRUE(krig::waitFor([&] { return !th.ticks.empty(); }));
    RunPostedUpToNow();
    const size_t before = th.ticks.size();
    // Busy: no events turn while the thread goes round five more times.
    const uint64_t turns = th.turnCount();
    QElapsedTimer clock;
    clock.start();
    while (th.turnCount() < turns + 5 && clock.elapsed() < 5000)
        QThread::yieldCurrentThread();
    ASSERT_GE(th.turnCount(), turns + 5);
    RunPostedUpToNow();
    EXPECT_EQ(th.ticks.size(), before + 1);
    EXPECT_TRUE(th.stopMyself());
}

// A target that sits in a nested event loop (a modal box) is not ticked
// again from inside it.
TEST(MyThreadTicks, NoTickFromInsideARunningTick)
{
    QObject target;
    RecordingThread th;
    th.period = 2;
    th.ruv1000Dlg = &target;
    int depth = 0;
    int deepest = 0;
    th.onTick = [&] {
        ++depth;
        deepest = std::max(deepest, depth);
        if (th.ticks.size() == 1) {
            const uint64_t turns = th.turnCount();
            krig::waitFor([&] { return th.turnCount() >= turns + 5; });
        }
        --depth;
    };
    th.startMyself();
    ASSERT_TRUE(krig::waitFor([&] { return th.ticks.size() >= 3; }));
    EXPECT_TRUE(th.stopMyself());
    EXPECT_EQ(deepest, 1);
}

// A sleeping thread stops at once, well inside its period; a tick still
// queued when it stops is dropped; and it can be started again.
TEST(MyThreadStop, StopCutsTheSleepAndStartResumes)
{
    QObject target;
    RecordingThread th;
    th.period = 60000;
    th.ruv4000Dlg = &target;
    th.startMyself();
    // Waits without turning events, so the first tick stays queued.
    QElapsedTimer clock;
    clock.start();
    while (th.turnCount() < 1 && clock.elapsed() < 5000)
        QThread::yieldCurrentThread();
    ASSERT_GE(th.turnCount(), 1u);
    clock.restart();
    EXPECT_TRUE(th.stopMyself());
    EXPECT_LT(clock.elapsed(), MyThread::kJoinBoundMs);
    EXPECT_TRUE(th.isFinished());
    RunPostedUpToNow();
    EXPECT_TRUE(th.ticks.empty());

    th.period = 5;
    th.startMyself();
    EXPECT_TRUE(krig::waitFor([&] { return th.ticks.size() >= 2; }));
    EXPECT_TRUE(th.stopMyself());
}

// Qt aborts on a QThread destroyed while it runs; a dialog deleted while
// its thread runs is no longer ticked.
TEST(MyThreadStop, DeletingARunningThreadOrATargetIsSafe)
{
    Targets t;
    auto *gone = new QObject;
    auto *th = new RecordingThread;
    th->period = 2;
    th->ruv1000Dlg = gone;
    th->ruv6000Dlg = &t.c;
    th->startMyself();
    ASSERT_TRUE(krig::waitFor([&] { return th->ticksOf(gone) >= 1; }));
    delete gone;
    RunPostedUpToNow();
    const size_t goneTicks = th->ticksOf(gone);
    const size_t others = th->ticksOf(&t.c);
    ASSERT_TRUE(krig::waitFor([&] { return th->ticksOf(&t.c) >= others + 2; }));
    EXPECT_EQ(th->ticksOf(gone), goneTicks);
    delete th;
}

// The real targets are called by this name.
TEST(MyThreadTicks, MainWindowHasTheTickSlot)
{
    EXPECT_GE(OamMainWindow::staticMetaObject.indexOfSlot(QByteArray(MyThread::kTickSlot) + "()"), 0);
}

}  // namespace

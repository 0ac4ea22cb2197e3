// The main window's message log, event slots and board-status monitor with
// the real window, against the in-process mcsim where a link is needed.
#include <gtest/gtest.h>

#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "alarms.h"
#include "configfile.h"
#include "mc_rig.h"
#include "mythread.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "topology/ruvresworkview.h"

namespace {


// A main window whose configuration names the rig (connecting at once when
// asked), with message boxes answered OK and the tick thread stopped, so
// every monitor tick in these tests is one the test makes.
class LogWindow : public ::testing::Test {
protected:
    // The rig member already listens by now, since its constructor loads the demo network and
    // starts the server, so host and port are known when the configuration is written. The log
    // directory and the message box hook are set before open() builds a window, so they cover its
    // construction as well.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        krig::McRig::useFreshLogDir("monitor");
        setMsgBoxHook([](MsgBoxKind, const QString &) { return int(QMessageBox::Ok); });
        configFilePath = dir.filePath(QStringLiteral("Kestrun.xml"));
        ASSERT_EQ(writeDefaultConfigFile(configFilePath, QString::fromLatin1(rig.host()), rig.port()), 0);
    }

    // Takes the fixture down in a fixed order: pollers, link, the window's threads, the window,
    // then the globals. A test that built no window only has the globals cleared. The message box
    // hook goes last, so a box raised during the shutdown still gets its answer instead of
    // blocking in a modal loop.
    void TearDown() override
    {
        if (window) {
            // The pollers stop while the MC still answers at once; then the
            // link goes down, since Telvord is never shut down in these tests
            // and a link still up at exit keeps its socket's memory.
            EXPECT_TRUE(window->devManager->stopThreads());
            // McRig's destructor calls stop() on the same server again, so stop() has to accept a
            // second call.
            rig.mc.stop();
            // The window must still be alive here: the condition reads its workView, and the wait
            // pumps the events that report the lost link.
            EXPECT_TRUE(krig::waitFor([&] { return !window->workView->mcConnected(); }, krig::kDeadlineMs));
            window->shutDownThreads();
            window.reset();
        }
        setMainWindow(nullptr);
        setMainWindowParent(nullptr);
        setMsgBoxHook({});
    }

    // The auto-connect setting is written before the window is constructed, because the window
    // takes its configuration from that file. Tests that call the window's slots directly pass
    // false and need no link.
    void open(bool autoConnect)
    {
        ASSERT_EQ(writeAutoConnectConfig(autoConnect ? 1 : 0), 0);
        setMainWindowParent(&hiddenParent);
        window = std::make_unique<OamMainWindow>(nullptr);
        setMainWindow(window.get());
        window->tickThread->stopMyself();
        // The short period lets a status changed at the MC reach the model quickly; setDspStatus()
        // waits for exactly that.
        window->devManager->setPollPeriodMs(50);
    }

    // Connected, with every demo node and the boards the tests use polled.
    void openConnected()
    {
        open(true);
        ASSERT_TRUE(krig::waitFor([&] { return window->workView->mcConnected(); }, krig::kDeadlineMs));
        ASSERT_TRUE(krig::waitFor(
            [&] {
                // Slot 0 of nodes 0 to 3 must report DSP status 4, the value the log prints as
                // "Working". Without this wait a first tick could run on a half-filled model.
                for (unsigned char node = 0; node < 4; ++node)
                    if (modelStatus(node, 0, BRD_TYPE_DSP) != 4)
                        return false;
                return modelStatus(0, 2, BRD_TYPE_SIP) == 4 && modelStatus(0, 0, 0) != 255;
            },
            krig::kDeadlineMs));
    }

    // Gives the model's status for a board, or -1 when the lookup fails. The 255 it starts from
    // comes back if a successful lookup leaves the status unwritten, so openConnected() takes 255
    // as not polled yet.
    int modelStatus(unsigned char node, unsigned char slot, signed char type)
    {
        unsigned char status = 255;
        return window->devManager->lookupBoardStatus(node, slot, type, &status) == 0 ? status : -1;
    }

    // Changes the board at the MC and waits until a poller has brought the new status into the
    // model, so the pollers must be running. The wait makes no monitor tick: the change stays
    // unlogged until the test calls myTimeOutProc().
    void setDspStatus(unsigned char status)
    {
        ASSERT_TRUE(rig.mc.network().setBoardStatus(0, {mcsim::SlotGroup::C, 0}, status));
        ASSERT_TRUE(krig::waitFor([&] { return modelStatus(0, 0, BRD_TYPE_DSP) == status; }, krig::kDeadlineMs));
    }

    // The boardStatusChange signals of a spy as (node, board, type, status).
    static std::vector<std::array<int, 4>> signalsOf(const QSignalSpy &spy)
    {
        std::vector<std::array<int, 4>> out;
        for (const QList<QVariant> &args : spy)
            out.push_back({args[0].toInt(), args[1].toInt(), args[2].toInt(), args[3].toInt()});
        return out;
    }

    // Looks for a part of a line, since each line carries a bracketed prefix that differs from run
    // to run. The list holds HTML, so the part must be written with its entities, such as &lt; for
    // <.
    bool logHas(const QString &part) const
    {
        for (const QString &line : window->moduleStateMsgList)
            if (line.contains(part))
                return true;
        return false;
    }

    // Members are destroyed in reverse order, so the rig and the parent widget outlive the window
    // even if TearDown did not release it.
    QTemporaryDir dir;
    krig::McRig rig;
    QWidget hiddenParent;
    std::unique_ptr<OamMainWindow> window;
};

using Signal = std::array<int, 4>;

TEST_F(LogWindow, FirstTickLogsTheBoardsThenOnlyChanges)
{
    openConnected();
    QSignalSpy spy(window.get(), &OamMainWindow::boardStatusChange);
    window->myTimeOutProc();

    const auto first = signalsOf(spy);
    // The first tick reports every board it finds, so the test looks for single entries here and
    // compares the whole list only after the spy is cleared.
    EXPECT_NE(std::find(first.begin(), first.end(), Signal{0, 0, BRD_TYPE_DSP, 4}), first.end());
    EXPECT_NE(std::find(first.begin(), first.end(), Signal{0, 2, BRD_TYPE_SIP, 4}), first.end());  // R-slot 2
    EXPECT_TRUE(logHas(QStringLiteral("&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp;Mother Board[0]Status:")));
    EXPECT_TRUE(logHas(QStringLiteral("&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp;DSP Board [0:0]Status:Working</font>")));
    EXPECT_TRUE(logHas(QStringLiteral("&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp;SIP Board [0:2]Status:Working</font>")));

    spy.clear();
    setDspStatus(1);
    // Counted after setDspStatus(), whose wait pumps events, so a line that arrives meanwhile is
    // not taken for the tick's.
    const int before = window->moduleStateMsgList.size();
    window->myTimeOutProc();
    EXPECT_EQ(signalsOf(spy), (std::vector<Signal>{{0, 0, BRD_TYPE_DSP, 1}}));
    ASSERT_EQ(window->moduleStateMsgList.size(), before + 1);
    const QString newest = window->moduleStateMsgList.first();
    EXPECT_TRUE(newest.startsWith(QStringLiteral("<font color=red>["))) << newest.toStdString();
    EXPECT_TRUE(newest.endsWith(QStringLiteral("&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp;DSP Board [0:0]Status:Link failure</font>")))
        << newest.toStdString();

    window->myTimeOutProc();  // the status stays: nothing more
    EXPECT_EQ(spy.size(), 1);
    EXPECT_EQ(window->moduleStateMsgList.size(), before + 1);
}

TEST_F(LogWindow, PauseSilencesExactlyThreeTicks)
{
    openConnected();
    // This tick uses up the first report of all boards; what the spy sees later can only be a
    // change.
    window->myTimeOutProc();
    QSignalSpy spy(window.get(), &OamMainWindow::boardStatusChange);
    pauseStatusPolling();
    setDspStatus(1);
    // The counter goes 1, 2, 3 over the silent ticks, and the fourth tick reports. The status
    // changed during the pause is delayed, not lost, because the model still holds it.
    for (int tick = 1; tick <= 3; ++tick) {
        window->myTimeOutProc();
        EXPECT_EQ(spy.size(), 0) << tick;
        EXPECT_EQ(getStatusPollCounter(), tick);
    }
    window->myTimeOutProc();
    EXPECT_EQ(signalsOf(spy), (std::vector<Signal>{{0, 0, BRD_TYPE_DSP, 1}}));
    resumeStatusPolling();
    EXPECT_EQ(getStatusPollCounter(), 10);
}

TEST_F(LogWindow, NothingIsLoggedWhileTheLinkIsDown)
{
    openConnected();
    window->myTimeOutProc();
    // The model keeps a change the monitor has not logged yet; the pollers
    // stop so it stays there.
    setDspStatus(1);
    ASSERT_TRUE(window->devManager->stopThreads());
    // Refusing comes before closing: otherwise the console could reconnect between the two and the
    // link would not stay down.
    rig.mc.refuseConnections(true);
    for (auto conn : rig.mc.connections())
        rig.mc.closeNow(conn);
    ASSERT_TRUE(krig::waitFor([&] { return !window->workView->mcConnected(); }, krig::kDeadlineMs));
    QSignalSpy spy(window.get(), &OamMainWindow::boardStatusChange);
    // Copied once the link is down, so lines logged about the loss itself are part of the
    // baseline.
    const QStringList lines = window->moduleStateMsgList;
    pauseStatusPolling();
    // Five ticks outlast the three-tick pause, so on ticks 4 and 5 only the missing link can hold
    // the pending change back.
    for (int tick = 0; tick < 5; ++tick)
        window->myTimeOutProc();
    EXPECT_EQ(spy.size(), 0);
    EXPECT_EQ(window->moduleStateMsgList, lines);
    EXPECT_EQ(getStatusPollCounter(), 5);  // still climbing past the pause while down
}

TEST_F(LogWindow, AlarmIndicationsReachTheLogThroughTheEventThread)
{
    openConnected();
    QSignalSpy spans(window.get(), &OamMainWindow::spanStatusChang);
    // The two bits set in 0x90 give the two alarm names in the expected line, and board 0, span 3
    // on node 0 become Span[0:0:3].
    const mcsim::SpanAlarm span{0, 3, 0x90};
    mcsim::SendToAll(rig.mc, mcsim::EncodeSpanAlarms(0, std::span(&span, 1)));
    const mcsim::DchAlarm dch{1, 0, 2, 16, 0, 0};
    mcsim::SendToAll(rig.mc, mcsim::EncodeDchAlarms(1, 0, std::span(&dch, 1)));

    // Both lines are awaited in one condition, since they come through the event thread some time
    // after the sends.
    ASSERT_TRUE(krig::waitFor(
        [&] {
            return logHas(QStringLiteral(
                       "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; Span[0:0:3]Status:Out of service(&nbsp;&nbsp;RLOS(Rx Loss Of "
                       "Sync)&nbsp;&nbsp;RYEL(Receive yellow alarm))</font>")) &&
                   logHas(QStringLiteral("&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; PRI Board[1:0] &nbsp;&nbsp;DCH[N=1 B=0 S=2 "
                                         "TS=16 ID=0]Status:Out of service </font>"));
        },
        krig::kDeadlineMs));
    ASSERT_GE(spans.size(), 1);
    EXPECT_EQ(spans.first(), (QList<QVariant>{QVariant::fromValue<unsigned char>(0), QVariant::fromValue<unsigned char>(0),
                                               QVariant::fromValue<unsigned char>(3)}));
}

TEST_F(LogWindow, SpanSignalComesBeforeItsLine)
{
    open(false);
    std::vector<int> linesAtSignal;
    // The lambda runs inside the emit, so it records the list size at that moment. Sizes of before
    // and before + 1 show that each signal precedes its own line.
    QObject::connect(window.get(), &OamMainWindow::spanStatusChang,
                     [&](unsigned char, unsigned char, unsigned char) {
                         linesAtSignal.push_back(window->moduleStateMsgList.size());
                     });
    QSignalSpy spy(window.get(), &OamMainWindow::spanStatusChang);
    unsigned char alarm[2] = {0x00, 0x00};
    // The event points at the alarm array, so writing alarm[0] below changes what the second call
    // reads. The 2, 1 and 5 after the first field come out as node, board and span.
    OAM_EVT_DATA evt{5, 2, 1, 5, 0, alarm};
    const int before = window->moduleStateMsgList.size();
    window->RUV_EVT_SPAN_ALARM_PROC(&evt);  // no bit set: still announced
    alarm[0] = 0x90;
    window->RUV_EVT_SPAN_ALARM_PROC(&evt);

    EXPECT_EQ(linesAtSignal, (std::vector<int>{before, before + 1}));
    ASSERT_EQ(spy.size(), 2);
    EXPECT_EQ(spy.at(1).at(0).value<unsigned char>(), 2);
    EXPECT_EQ(spy.at(1).at(1).value<unsigned char>(), 1);
    EXPECT_EQ(spy.at(1).at(2).value<unsigned char>(), 5);
    ASSERT_EQ(window->moduleStateMsgList.size(), before + 2);
    // The newest line is at index 0, so index 1 is the first call's, with no alarm bit set.
    EXPECT_TRUE(window->moduleStateMsgList.at(1).startsWith(QStringLiteral("<font color=blue>")));
    EXPECT_TRUE(window->moduleStateMsgList.at(1).endsWith(QStringLiteral("Span[2:1:5]Status:Working</font>")));
    EXPECT_TRUE(window->moduleStateMsgList.at(0).startsWith(QStringLiteral("<font color=red>")));
}

TEST_F(LogWindow, RedrawShowsNewestFirstOnceAndOnlyWhenChanged)
{
    open(false);
    // Drops what the window logged while opening, so exactly three lines are drawn.
    window->moduleStateMsgList.clear();
    window->appendMsgToModuleStateBrowser(QStringLiteral("first"));
    window->appendMsgToModuleStateBrowser(QStringLiteral("second &lt;x&gt;"), 1);
    window->appendMsgToModuleStateBrowser(QStringLiteral("third"), 2);
    EXPECT_TRUE(window->moduleStateMsgChanged);
    EXPECT_FALSE(window->moduleStateBrowser->toPlainText().contains(QStringLiteral("third")));  // not drawn yet

    // Appending only fills the list and raises the changed flag; this call draws the list and
    // lowers the flag.
    window->appendMsgToModuleStateBrowserByTime();
    EXPECT_FALSE(window->moduleStateMsgChanged);
    const QStringList shown = window->moduleStateBrowser->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(shown.size(), 3);
    EXPECT_TRUE(shown[0].endsWith(QStringLiteral("]third")));
    EXPECT_TRUE(shown[1].endsWith(QStringLiteral("]second <x>")));
    EXPECT_TRUE(shown[2].endsWith(QStringLiteral("]first")));
    EXPECT_EQ(window->moduleStateBrowser->textCursor().position(), 0);
    EXPECT_TRUE(window->moduleStateBrowser->document()->toHtml().contains(QStringLiteral("#ff0000")));  // red for the third
    // The operator reads and copies the log; nothing typed reaches it.
    EXPECT_TRUE(window->moduleStateBrowser->isReadOnly());
    QTest::keyClicks(window->moduleStateBrowser, QStringLiteral("x"));
    EXPECT_EQ(window->moduleStateBrowser->toPlainText().split(QLatin1Char('\n')), shown);

    // Nothing new: the view is left as it is.
    window->moduleStateBrowser->setPlainText(QStringLiteral("untouched"));
    window->appendMsgToModuleStateBrowserByTime();
    EXPECT_EQ(window->moduleStateBrowser->toPlainText(), QStringLiteral("untouched"));
}

TEST_F(LogWindow, LinesFromAnotherThreadLandOnTheWindowsThread)
{
    open(false);
    window->moduleStateMsgList.clear();
    std::thread other([&] { window->appendMsgToModuleStateBrowser(QStringLiteral("from a worker"), 2); });
    other.join();
    // The line may still be waiting for this thread's event loop after the join, so the list is
    // checked while events are pumped.
    ASSERT_TRUE(krig::waitFor([&] { return !window->moduleStateMsgList.isEmpty(); }, krig::kDeadlineMs));
    EXPECT_TRUE(window->moduleStateMsgList.first().endsWith(QStringLiteral("from a worker</font>")));
    EXPECT_TRUE(window->moduleStateMsgChanged);
}

TEST_F(LogWindow, SignalQualityGoesToTheModelWithoutALine)
{
    open(false);
    ASSERT_TRUE(window->devManager->stopThreads());  // nobody else writes the tables now
    CRuvBoardInfo *boards = window->devManager->nodeInfo->boardInfo;
    window->moduleStateMsgList.clear();
    window->moduleStateMsgChanged = false;

    // 0x0105 has low byte 5 and high byte 1; the high byte is dropped and the value lands in entry
    // (3, 5). The second field, 2, is the index within that entry.
    MOBILE_MOD_RSSI_BER quality{0x0105, 2, -73, 0};  // module: the low byte, 5
    OAM_EVT_DATA evt{0, 3, 0, 255, 0, &quality};
    window->RUV_EVT_MOB_SQ_IND_PROC(&evt);
    ASSERT_NE(boards->signalQuality(3, 5), nullptr);
    EXPECT_EQ(boards->signalQuality(3, 5)[2], -73);

    // Module 40 is out of range. It uses the same index 2 with another value, -50, so a stray
    // write into entry (3, 5) would show as a changed -73.
    MOBILE_MOD_RSSI_BER outOfRange{40, 2, -50, 0};
    evt.payload = &outOfRange;
    window->RUV_EVT_MOB_SQ_IND_PROC(&evt);  // ignored by the model, no crash
    EXPECT_EQ(boards->signalQuality(3, 5)[2], -73);

    EXPECT_TRUE(window->moduleStateMsgList.isEmpty());
    EXPECT_FALSE(window->moduleStateMsgChanged);
}

}  // namespace

// Dropped MC connections with the console's windows reopened after each:
// the node menus hand out the windows they keep, and nothing of a window,
// a node item or a menu piles up from one reconnect to the next.
//
// KESTRUN_RECONNECTS sets how many reconnects the test makes (default 3),
// for running it long under a heap profiler.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <cstdlib>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "alarms.h"
#include "chassis_rig.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "mc_model.h"
#include "params_model.h"
#include "dynamics.h"
#include "m3g_model.h"
#include "nodes/ruv1000nodepropertydlg.h"
#include "nodes/ruvchassisnodedialog.h"
#include "spans/ruv4000watchallspanstatusdialog.h"
#include "scenario.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgroupwidget.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"
#include "units/ruvsetnodeparamterdlg.h"

namespace {

using M = RuvNodeContextMenu;

class ReconnectTest : public krig::ChassisWindowTest {
protected:
    ReconnectTest() : krig::ChassisWindowTest("reconnect") {}

    // The node items are back and reachable: their menus offer the windows.
    bool nodesWorking() const
    {
        for (int node : kNodes)
            if (!nodeItem(node) || !nodeItem(node)->isWorking())
                return false;
        return true;
    }

    // What a reconnect could leave behind: windows and other top-level
    // widgets by class, every widget, the work view's items.
    std::map<std::string, int> census() const
    {
        std::map<std::string, int> count;
        for (QWidget *w : QApplication::topLevelWidgets())
            ++count[w->metaObject()->className()];
        count["(all widgets)"] = int(QApplication::allWidgets().size());
        count["(scene items)"] = int(window->workView->scene()->items().size());
        count["(main window objects)"] = int(window->findChildren<QObject *>().size());
        return count;
    }

    // RUV6000 node 0 and RUV1000 node 2: the property window, the span
    // watch and the CIC group watch of each, through their menus.
    std::vector<QWidget *> openWindows()
    {
        RuvResWorkView *view = window->workView;
        std::vector<QWidget *> opened;
        const std::pair<int, M *> menus[] = {{0, view->ruv6000Menu()}, {2, view->ruv1000Menu()}};
        for (const auto &[node, menu] : menus) {
            for (M::Entry entry : {M::EntryProperty, M::EntryWatchAllSpan, M::EntryWatchAllCic}) {
                view->setCurrentModule(nodeItem(node));
                menu->applyPopupStates();
                EXPECT_TRUE(menu->action(entry)->isEnabled()) << node << "/" << entry;
                menu->action(entry)->trigger();
            }
            if (node == 0)
                opened.push_back(view->ruv6000Menu()->nodePropertyDlg(node));
            else
                opened.push_back(view->ruv1000Menu()->nodePropertyDlg(node));
            opened.push_back(menu->watchAllSpanStatusDialog(node));
            opened.push_back(menu->watchAllCicGroupWidget(node));
        }
        return opened;
    }

    static constexpr int kNodes[] = {0, 2};
};

TEST_F(ReconnectTest, WindowsReopenedAfterReconnectsAreTheKeptOnesAndNothingPilesUp)
{
    const char *asked = std::getenv("KESTRUN_RECONNECTS");
    const int reconnects = asked ? std::max(1, std::atoi(asked)) : 3;
    link();
    std::vector<QPointer<QWidget>> first;
    std::map<std::string, int> settled;
    for (int round = 0; round <= reconnects; ++round) {
        SCOPED_TRACE(round);
        ASSERT_TRUE(krig::waitFor([&] { return nodesWorking(); }));
        const std::vector<QWidget *> opened = openWindows();
        for (QWidget *w : opened) {
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible()) << w->metaObject()->className();
        }
        if (round == 0) {
            first.assign(opened.begin(), opened.end());
        } else {
            // The menus keep their windows across the link's loss.
            for (size_t i = 0; i < opened.size(); ++i)
                EXPECT_EQ(opened[i], first[i].data()) << i;
        }
        // A window or two run a first refresh; the first reconnect settles
        // what is made once (a login's leftovers, late deletions).
        QCoreApplication::processEvents();
        if (round == 1) {
            settled = census();
        } else if (round > 1) {
            EXPECT_EQ(census(), settled);
        }
        if (round == reconnects)
            break;
        // The stand-in MC's record of messages is the rig's, not the console's.
        rig.mc.recorder().clear();
        ASSERT_EQ(rig.control("drop").rfind("ok", 0), 0u);
        // The link's loss closes every window (the view's items go with it;
        // a quick reconnect may have brought new ones already).
        ASSERT_TRUE(krig::waitFor([&] {
            return std::all_of(first.begin(), first.end(), [](const QPointer<QWidget> &w) { return w && !w->isVisible(); });
        }));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// A modal window that read from the MC closes with the others when the
// link drops: the network may change behind the loss (here its node is
// replaced by another under the same number), and nothing read from the
// old node is written to the new one.
TEST_F(ReconnectTest, ModalWindowsThatReadCloseWithTheOthersAtALinkLoss)
{
    rig.mc.network().mc().setNet1({0, 0, 0}, {"10.0.0.1", 5000});
    ASSERT_TRUE(rig.mc.network().params().set(mcsim::ParamList::Node, 2,
                                              {mcsim::ParamsModel::Types(mcsim::ParamList::Node)[0], {1}}));
    link();
    struct Case {
        const char *name;
        int node;
        M::Entry entry;
        uint16_t write;
        const char *newNode;  // what takes the node's number while the link is down
        // The window's OK once its read has come, else null.
        std::function<QPushButton *(QWidget *)> readOk;
    };
    const Case cases[] = {
        {"Set ConnectIP", 0, M::EntrySetConnectIp, mcsim::kMtSetNet1Conn, "node add 0 RUV4000 10.9.9.10",
         [](QWidget *w) -> QPushButton * {
             auto *d = qobject_cast<RuvSetNet1ConfigDlg *>(w);
             return d && !d->ipEdit()->text().isEmpty() ? d->okButton() : nullptr;
         }},
        {"Set Node Parameter", 2, M::EntrySetNodeParameter, mcsim::kMtSetNodeParms, "node add 2 RUV300 10.9.9.12",
         [](QWidget *w) -> QPushButton * {
             auto *d = qobject_cast<RuvSetNodeParamterDlg *>(w);
             return d && d->okButton()->isEnabled() ? d->okButton() : nullptr;
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(krig::waitFor([&] { return nodeItem(c.node) && nodeItem(c.node)->isWorking(); }));
        RuvResWorkView *view = window->workView;
        view->setCurrentModule(nodeItem(c.node));
        M *menu = c.node == 0 ? static_cast<M *>(view->ruv6000Menu()) : static_cast<M *>(view->ruv1000Menu());
        menu->applyPopupStates();
        ASSERT_TRUE(menu->action(c.entry)->isEnabled());
        const size_t writes = received(c.write);
        bool read = false, closedByLoss = false;
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            read = krig::waitFor([&] { return modal && c.readOk(modal); });
            if (!read)
                return;
            EXPECT_EQ(rig.control("link down").rfind("ok", 0), 0u);
            closedByLoss = krig::waitFor([&] { return !modal || !modal->isVisible(); });
            EXPECT_EQ(rig.control("node remove " + std::to_string(c.node)).rfind("ok", 0), 0u);
            EXPECT_EQ(rig.control(c.newNode).rfind("ok", 0), 0u);
            EXPECT_EQ(rig.control("link up").rfind("ok", 0), 0u);
            EXPECT_TRUE(krig::waitFor([&] { return window->devManager->mcConnected.load() != 0; }));
            // An operator at a window still open presses its OK.
            if (modal && modal->isVisible()) {
                if (QPushButton *ok = c.readOk(modal))
                    ok->click();
                if (modal && modal->isVisible())
                    modal->close();
            }
        });
        menu->action(c.entry)->trigger();
        EXPECT_TRUE(read);
        EXPECT_TRUE(closedByLoss);
        EXPECT_EQ(received(c.write), writes);
    }
}

// After each dropped connection the MC's node list may come after its PRD
// and M3GC lists (here the MC refuses the node polls until the units are
// shown): every node and unit stands where it stood before.
TEST_F(ReconnectTest, NodesAndUnitsStandWhereTheyStoodAfterEachReconnect)
{
    mcsim::Network &net = rig.mc.network();
    ASSERT_TRUE(net.putUnit(mcsim::UnitKind::Prd, {0, 2, "10.0.0.3", 7000}));
    ASSERT_TRUE(net.putUnit(mcsim::UnitKind::M3gc, {0, 2, "10.0.0.5", 7100}));
    RuvResWorkView *view = window->workView;
    using Key = std::pair<int, int>;  // 0 for a node, else the unit type; number
    const auto places = [&] {
        std::map<Key, QPointF> out;
        for (const RuvResourceModule *item : view->moduleList())
            if (item != view->mcItem())
                out[{isNodeModuleType(item->moduleType()) ? 0 : item->moduleType(), item->nodeNo()}] = item->position();
        return out;
    };
    const std::size_t shown = net.nodes().size() + 2;
    link();
    ASSERT_TRUE(krig::waitFor([&] { return places().size() == shown; }));
    const std::map<Key, QPointF> before = places();
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        ASSERT_EQ(rig.control("refuse 1473 1 always").rfind("ok", 0), 0u);
        ASSERT_EQ(rig.control("drop").rfind("ok", 0), 0u);
        ASSERT_TRUE(krig::waitFor([&] {
            const std::map<Key, QPointF> now = places();
            return view->mcConnected() && now.size() == 2 && now.count({RUV_MODULE_PRD, 0}) &&
                   now.count({RUV_MODULE_M3GC, 0});
        }));
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
        ASSERT_TRUE(krig::waitFor([&] { return places().size() == shown; }));
        EXPECT_EQ(places(), before);
    }
}

// ---- A long run --------------------------------------------------------------------------

// The console against the stand-in MC serving the shipped demo with its
// dynamics for KESTRUN_SOAK_MINUTES minutes; without it the run is skipped
// (the suite does not make it). The windows above stay open, reopened after
// each loss of the link, while in turns a burst of span alarms, a dropped
// connection, node 2 removed and listed again, a board failure, the link
// down for a while and, every fourth turn, a silent MC come. The GUI thread
// never waits more than half a second outside a silence (and the call
// time-out after it) and the openings of the windows (whose first reads are
// the operator's), and the library's log is not led by a refusal: it prints
// the log's largest line patterns and the waits it saw.
TEST_F(ReconnectTest, ALongRunWaitsOnlyForASilentMcAndLogsWhatHappens)
{
    const char *minutes = std::getenv("KESTRUN_SOAK_MINUTES");
    if (!minutes)
        GTEST_SKIP() << "KESTRUN_SOAK_MINUTES sets the length of the long run";
    const qint64 runMs = std::max(1, std::atoi(minutes)) * 60000LL;
    constexpr qint64 kWaitMs = 500;
    constexpr qint64 kCallTimeoutMs = 22000;

    QTemporaryDir logDir;
    ASSERT_TRUE(logDir.isValid());
    ASSERT_EQ(OAM_sr_SetLogDir(logDir.path().toLocal8Bit().constData()), 0);
    const int logFlag = log2FileFlag;
    log2FileFlag = 1;  // as the shipped Kestrun.xml has it
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    ASSERT_TRUE(demo);
    mcsim::LoadScenario(*demo, rig.mc.network());
    mcsim::Dynamics dynamics(rig.mc.network(), [&](const mcsim::DynamicsChange &c) {
        if (c.kind == mcsim::DynamicsChange::Kind::SpanAlarm) {
            const mcsim::SpanAlarm item{c.span.board, c.span.span, c.alarm};
            mcsim::SendToAll(rig.mc, mcsim::EncodeSpanAlarms(c.node, {&item, 1}));
        }
    });
    dynamics.start();
    mcsim::M3gReporter reports(rig.mc);
    const mcsim::Node node2 = *rig.mc.network().node(2);

    QElapsedTimer clock;
    clock.start();
    // The GUI thread's pauses: a timer's gaps. A silence lasts from its start
    // to one call time-out after its end.
    struct Wait {
        qint64 at, ms;
    };
    std::vector<Wait> waits;
    std::vector<std::pair<qint64, qint64>> silences, openings;
    qint64 last = -1;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0 && now - last > kWaitMs)
            waits.push_back({last, now - last});
        last = now;
    });
    const auto runFor = [&](qint64 ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    const auto reopen = [&] {
        if (!krig::waitFor([&] { return nodesWorking(); }, 60000))
            return;
        const qint64 from = clock.elapsed();
        openWindows();
        QCoreApplication::processEvents();  // the probe's tick after the openings
        openings.push_back({from, clock.elapsed()});
    };

    link();
    probe.start(20);
    reopen();
    int alarms = 0;
    for (int turn = 0; clock.elapsed() < runMs; ++turn) {
        runFor(10000);
        for (int k = 0; k < 200; ++k, ++alarms)
            rig.control("span 0 " + std::to_string(k % 2) + " " + std::to_string(k / 2 % 8) + (k % 4 < 2 ? " 0x0010" : " 0"));
        runFor(20000);
        rig.control("drop");
        runFor(2000);
        reopen();
        runFor(25000);
        rig.control("node remove 2");
        runFor(20000);
        rig.mc.network().putNode(node2);
        runFor(10000);
        rig.control("board set 0 C0 1");
        runFor(15000);
        rig.control("board set 0 C0 4");
        runFor(5000);
        rig.control("link down");
        runFor(10000);
        rig.control("link up");
        reopen();
        if (turn % 4 == 3) {
            const qint64 from = clock.elapsed();
            rig.control("silence all");
            runFor(30000);
            rig.control("unscript");
            silences.push_back({from, clock.elapsed() + kCallTimeoutMs});
            runFor(kCallTimeoutMs);
        }
        std::printf("soak: turn %d done at %lld s\n", turn, clock.elapsed() / 1000);
        std::fflush(stdout);
    }
    probe.stop();
    dynamics.stop();
    log2FileFlag = logFlag;

    // The waits: in a silence, in an opening of the windows, or elsewhere.
    const auto within = [](const std::vector<std::pair<qint64, qint64>> &spans, const Wait &w) {
        return std::any_of(spans.begin(), spans.end(),
                           [&](const auto &s) { return w.at <= s.second && w.at + w.ms >= s.first; });
    };
    int outside = 0;
    for (const Wait &w : waits) {
        const char *where = within(silences, w) ? " (silence)" : within(openings, w) ? " (opening)" : "";
        std::printf("soak: wait of %lld ms at %lld s%s\n", w.ms, w.at / 1000, where);
        outside += *where ? 0 : 1;
    }
    EXPECT_EQ(outside, 0);

    // The log's lines by pattern: time stamp and link left out, numbers as #.
    window->shutDownThreads();
    window->devManager->disconnectFromMc();
    std::map<std::string, long> patterns;
    long lines = 0, bytes = 0;
    for (const auto &e : std::filesystem::directory_iterator(logDir.path().toStdString())) {
        std::ifstream in(e.path(), std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            ++lines;
            bytes += long(line.size()) + 1;
            std::size_t at = line.find("] ");
            at = at == std::string::npos ? 0 : at + 2;
            if (line.compare(at, 8, "ONetCom[") == 0 && line.find("] ", at) != std::string::npos)
                at = line.find("] ", at) + 2;
            std::string pattern;
            for (char ch : line.substr(at, 90))
                if (!(std::isdigit(static_cast<unsigned char>(ch)) && !pattern.empty() && pattern.back() == '#'))
                    pattern += std::isdigit(static_cast<unsigned char>(ch)) ? '#' : ch;
            ++patterns[pattern];
        }
    }
    std::vector<std::pair<long, std::string>> ranked;
    for (const auto &[pattern, n] : patterns)
        ranked.push_back({n, pattern});
    std::sort(ranked.rbegin(), ranked.rend());
    std::printf("soak: %lld min, %d alarms sent, %ld log lines, %ld bytes\n", runMs / 60000, alarms, lines, bytes);
    for (std::size_t i = 0; i < ranked.size() && i < 15; ++i)
        std::printf("soak: %7ld  %s\n", ranked[i].first, ranked[i].second.c_str());
    int errorsShown = 0;
    for (const auto &[n, pattern] : ranked)
        if (pattern.find("$E") != std::string::npos && errorsShown++ < 10)
            std::printf("soak: error %7ld  %s\n", n, pattern.c_str());
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.front().second.find("$E"), std::string::npos) << ranked.front().second;
}

}  // namespace

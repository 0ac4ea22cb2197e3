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
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chassis_rig.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "mc_model.h"
#include "params_model.h"
#include "nodes/ruv1000nodepropertydlg.h"
#include "nodes/ruvchassisnodedialog.h"
#include "spans/ruv4000watchallspanstatusdialog.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgroupwidget.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"
#include "units/ruvsetnodeparamterdlg.h"
#include "widgets/ruvdialog.h"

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

// A window that asks before it closes (it holds input not saved) is open
// when the link drops; Telvord registers again at once. The question is
// answered only after the new link's link-up has reached the console, as
// an operator answers seconds later: the console keeps that link, the
// network drawn, node 0's menu open to it, the status bar saying so. When
// that link is lost too and the MC refuses the console before the answer,
// the later failure's word stands.
TEST_F(ReconnectTest, ALinkUpThatComesWhileAClosingWindowAsksIsKept)
{
    class Unsaved : public RuvDialog {
    protected:
        bool holdsUnsaved() const override { return true; }
    };
    link();
    ASSERT_TRUE(waitForWorkingNodes({0}));
    const krig::LinkWatch links(window.get());
    const auto mcState = [&] { return window->mcStateLabel->text().toStdString(); };
    // Drops the link under an open Unsaved window; inBox() runs while its
    // question is open and says whether what it waited for came.
    const auto dropUnderQuestion = [&](const std::function<bool()> &inBox) {
        Unsaved dialog;
        dialog.setModal(true);
        dialog.show();
        boxes.shown.clear();
        bool cameInBox = false;
        boxes.onBox = [&] { cameInBox = inBox(); };
        EXPECT_EQ(rig.control("drop").rfind("ok", 0), 0u);
        EXPECT_TRUE(krig::waitFor([&] { return !dialog.isVisible(); }));
        boxes.onBox = nullptr;
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Warning: the window holds input that is not saved. Close the "
                                                      "window and discard it?"));
        EXPECT_TRUE(cameInBox);
    };
    RuvResWorkView *view = window->workView;

    dropUnderQuestion([&] { return krig::waitFor([&] { return links.ups() == 1; }); });
    ASSERT_NO_FATAL_FAILURE(expectLinkShown(0, view->ruv6000Menu()));

    dropUnderQuestion([&] {
        if (!krig::waitFor([&] { return links.ups() == 2; }))
            return false;
        EXPECT_EQ(rig.control("register refuse").rfind("ok", 0), 0u);
        EXPECT_EQ(rig.control("drop").rfind("ok", 0), 0u);
        return krig::waitFor([&] { return mcState() == "Not Accepted By MC!"; });
    });
    EXPECT_EQ(mcState(), "Not Accepted By MC!");
    EXPECT_EQ(window->apiStateLabel->text().toStdString(), "OAM  API  UnInitialize!");
    EXPECT_FALSE(view->mcConnected());
    EXPECT_EQ(window->devManager->mcConnected.load(), 0);
    EXPECT_TRUE(view->moduleList().isEmpty());
    EXPECT_EQ(window->moduleStateMsgList.filter(QStringLiteral("did not accept the console")).size(), 1);
}

}  // namespace

// A main window linked to the stand-in MC, its device model polled quickly,
// for the chassis views: node dialogs, cards, board icons.
#ifndef KESTRUN_TESTS_CHASSIS_RIG_H
#define KESTRUN_TESTS_CHASSIS_RIG_H

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <string>

#include "families.h"
#include "oameventprocessor.h"
#include "ruvdevmanager.h"
#include "ruvresetboardcontext.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"
#include "widgets/ruvmcgate.h"
#include "window_rig.h"

namespace krig {

class ChassisWindowTest : public WindowTest {
protected:
    explicit ChassisWindowTest(const char *tag) : WindowTest(tag) {}

    void SetUp() override
    {
        WindowTest::SetUp();
        // The reset registry lives for the process: start every test on a
        // clock of its own, far from the last test's entries.
        clockNow = 1000000 + 100000 * ++clockEpoch;
        setResetClock([this] { return clockNow; });
        window->resetBoardContext->removeInfo();
    }

    void TearDown() override
    {
        clockNow += 100;
        window->resetBoardContext->removeInfo();
        setResetClock({});
        OAM_sr_settimeout(22000);
        // The next test links to a stand-in MC of its own.
        window->shutDownThreads();
        window->devManager->disconnectFromMc();
        WindowTest::TearDown();
    }

    // Links the device model to the stand-in MC and waits until it shows
    // the node's mother board working (node 0: the RUV6000's).
    void link(int node = 0)
    {
        CRuvDevManager *manager = window->devManager;
        manager->setPollPeriodMs(50);
        manager->setMcAddress(rig.host(), rig.port());
        ASSERT_EQ(manager->connectToMc(1), 1);
        ASSERT_TRUE(waitFor([&] { return boards(node).exist && boards(node).mbStatus == mcsim::kBrdWorking; }));
    }

    // Waits until the view shows each node's item as working and the device
    // model has read the node's slots. The node menus' board entries follow
    // the item's state, which the view's one-second tick sets some time after
    // the item has appeared. The node dialogs show the boards of the model's
    // slot table, which an answer slower than Telvord's cache wait leaves
    // unread while the mother board already works.
    bool waitForWorkingNodes(std::initializer_list<int> nodes) const
    {
        return waitFor([&] {
            return std::all_of(nodes.begin(), nodes.end(), [&](int n) {
                const RuvResourceModule *item = nodeItem(n);
                return item && item->isWorking() && boards(n).cNode == n;
            });
        });
    }

    // The view's item of a node (not a unit of the same number), or null.
    RuvResourceModule *nodeItem(int node) const
    {
        for (RuvResourceModule *item : window->workView->moduleList())
            if (item->nodeNo() == node && isNodeModuleType(item->moduleType()))
                return item;
        return nullptr;
    }

    // The console shows a link up, as after a connect: the view, the
    // device model and the status bar say connected, and the node's item
    // is back with its menu open to it (an entry that needs the link).
    void expectLinkShown(int node, RuvNodeContextMenu *menu) const
    {
        RuvResWorkView *view = window->workView;
        EXPECT_TRUE(waitForWorkingNodes({node}));
        EXPECT_TRUE(view->mcConnected());
        EXPECT_EQ(window->devManager->mcConnected.load(), 1);
        EXPECT_EQ(window->mcStateLabel->text().toStdString(), "MC Connected!");
        EXPECT_EQ(window->apiStateLabel->text().left(21).toStdString(), "OAM  API  Initialize[");
        ASSERT_NE(nodeItem(node), nullptr);
        view->setCurrentModule(nodeItem(node));
        menu->applyPopupStates();
        EXPECT_TRUE(menu->action(RuvNodeContextMenu::EntryNet2Gateway)->isEnabled());
    }

    NODE_BOARD_INFO boards(int node) const
    {
        return window->devManager->nodeInfo->boardSnapshot(static_cast<unsigned char>(node));
    }

    size_t received(uint16_t mt) const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mt;
        return rig.mc.recorder().count(match);
    }

    static QColor pixel(const QPixmap &p, QPoint at) { return p.toImage().pixelColor(at); }
    static bool samePicture(const QPixmap &a, const char *path)
    {
        return a.toImage().convertToFormat(QImage::Format_RGB32) ==
               QPixmap(QString::fromLatin1(path)).toImage().convertToFormat(QImage::Format_RGB32);
    }

    uint32_t clockNow = 0;
    static inline int clockEpoch = 0;
};

// The window linked, the MC gate fresh: for what windows do through the
// gate while the MC's network changes under them.
class GatedChassisTest : public ChassisWindowTest {
protected:
    explicit GatedChassisTest(const char *tag) : ChassisWindowTest(tag) {}

    void SetUp() override
    {
        ChassisWindowTest::SetUp();
        RuvMcGate::reset();
        ASSERT_NO_FATAL_FAILURE(link());
        ASSERT_TRUE(waitFor([&] { return window->devManager->mcConnected.load() == 1; }));
    }
    void TearDown() override
    {
        rig.control("unscript");
        RuvMcGate::reset();
        ChassisWindowTest::TearDown();
    }

    // A control line for the stand-in MC that must be taken.
    void control(const std::string &line)
    {
        const std::string reply = rig.control(line);
        ASSERT_EQ(reply.rfind("ok", 0), 0u) << line << ": " << reply;
    }
};

// The event thread's link signals as the main window gets them, watched
// from after its own connections: ups() counts the link-ups its slot has
// had (each queued after the slot's), lossHandedOn() is true once a link
// failure has been handed on to it (set on the event thread). Made after
// the main window; the watch ends with this object.
class LinkWatch {
public:
    explicit LinkWatch(QObject *mainWindow) : state_(std::make_shared<State>())
    {
        OamEventProcessor *events = OamEventProcessor::instance();
        std::shared_ptr<State> state = state_;
        up_ = QObject::connect(events->eventProcessor(), &EventProcessor::SARNIK_MC_LINKOK, mainWindow,
                               [state] { ++state->ups; }, Qt::QueuedConnection);
        down_ = QObject::connect(events->eventProcessor(), &EventProcessor::SARNIK_MC_LINKFAIL,
                                 events->eventProcessor(), [state] { state->lossHandedOn = true; },
                                 Qt::DirectConnection);
        OamEventProcessor::releaseInstance();
    }
    ~LinkWatch()
    {
        QObject::disconnect(up_);
        QObject::disconnect(down_);
    }
    LinkWatch(const LinkWatch &) = delete;
    LinkWatch &operator=(const LinkWatch &) = delete;

    int ups() const { return state_->ups.load(); }
    bool lossHandedOn() const { return state_->lossHandedOn.load(); }

private:
    struct State {
        std::atomic<int> ups{0};
        std::atomic<bool> lossHandedOn{false};
    };
    // Shared with the connections' functors: a call already queued when
    // the watch ends finds it alive.
    std::shared_ptr<State> state_;
    QMetaObject::Connection up_, down_;
};

// A board operation's end as the MC's event brings it (no span).
inline OAM_EVT_DATA boardOpEnd(unsigned char type, unsigned char node, unsigned char board, int32_t result)
{
    OAM_EVT_DATA end{};
    end.brdType = type;
    end.nodeNo = node;
    end.brdNo = board;
    end.index = 255;
    end.result = result;
    return end;
}

}  // namespace krig

#endif

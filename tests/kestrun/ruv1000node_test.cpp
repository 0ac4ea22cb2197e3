// The RUV1000 and RUV300 node property dialog against the stand-in MC: the
// top row, the board lists each tick fills, the front lights of both
// models, the refresh hold it shares with its views, the node menus that
// keep it, and a silent MC.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <cstring>
#include <vector>

#include "boards/ruv1000commonbrdcfgdialog.h"
#include "mother/motherboardrcsptcfgframe.h"
#include "mother/motherrcspttab.h"
#include "mother/ruv1000motherbrdcfgdlg.h"
#include "mother/ruvmotherbrdrcspttreewidget.h"
#include "mythread.h"
#include "nodes/ruv1000extendboarddialog.h"
#include "nodes/ruv1000iconbutton.h"
#include "nodes/ruv1000mainboarddialog.h"
#include "nodes/ruv1000mainboardstateiconbutton.h"
#include "nodes/ruv300mainboarddialog.h"
#include "nodes/ruvnodeholdshare.h"
#include "nodes/ruvnodetoprow.h"
#include "families.h"
#include "ruv1000_rig.h"
#include "text_rig.h"
#include "spans/ruv1000spanbrdcfgdialog.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresworkview.h"
#include "widgets/ruvmcpass.h"
#include "wire_rig.h"

namespace {

class Ruv1000NodeTest : public krig::Ruv1000Test {
protected:
    Ruv1000NodeTest() : krig::Ruv1000Test("ruv1000node") {}

    QPixmap mainStrip(Ruv1000NodePropertyDlg &dlg) { return dlg.mainBoardStateButton()->savedPixmap(); }
    QPixmap extendStrip(Ruv1000NodePropertyDlg &dlg) { return dlg.extendBoardStateButton()->savedPixmap(); }
};

TEST_F(Ruv1000NodeTest, TheDialogShowsItsNodeAndFillsTheBoardLists)
{
    linkSeeded();
    Ruv1000NodePropertyDlg dlg(Ruv1000NodePropertyDlg::kRuv1000);
    dlg.setNodeNo(kNode1000);
    dlg.show();
    EXPECT_EQ(dlg.pos(), QPoint(200, 125));
    // The chassis picture's room, wider where the top row needs it.
    EXPECT_GE(dlg.width(), 672);
    EXPECT_EQ(dlg.height(), 300);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("RUV1000 Node property"));
    // The refresh comes with the tick.
    EXPECT_TRUE(dlg.topRow()->nodeNoEdit->text().isEmpty());
    ASSERT_TRUE(refreshUntil(dlg, [&] { return analogTypes(dlg) == padded(kAnalog); }));
    const RuvNodeTopRow &row = *dlg.topRow();
    EXPECT_EQ(row.nodeNoEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(row.statusEdit->text(), QStringLiteral("Active "));
    EXPECT_EQ(row.ipEdit->text(), QStringLiteral("192.168.10.12"));
    EXPECT_TRUE(row.modifyButton->isEnabled());
    EXPECT_TRUE(krig::waitFor([&] { return row.netmaskEdit->text() == QStringLiteral("255.255.255.0"); }));
    EXPECT_TRUE(row.netmaskEdit->isEnabled());

    struct Entry {
        const std::vector<RUVBOARD> *list;
        size_t index;
        int kind, board, type, status;
    };
    // Statuses as the device model holds them (255 for an empty slot).
    for (const Entry &e : std::vector<Entry>{{&dlg.resourceBoardList, 0, 5, 0, 1, 4},
                                             {&dlg.resourceBoardList, 2, 5, 2, 1, 3},
                                             {&dlg.resourceBoardList, 15, 5, 15, 255, 255},
                                             {&dlg.signalBoardList, 0, 6, 4, 3, 255},  // types are fixed
                                             {&dlg.resourceBoardList, 5, 5, 5, 4, 3},  // the SS7 board
                                             {&dlg.signalBoardList, 1, 6, 5, 4, 255},
                                             {&dlg.signalBoardList, 3, 6, 7, 255, 255},
                                             {&dlg.spanBoardList, 1, 7, 1, 12, 255},
                                             {&dlg.analogBoardList, 3, 8, 3, 16, 255}}) {
        ASSERT_LT(e.index, e.list->size());
        const RUVBOARD &r = e.list->at(e.index);
        EXPECT_EQ(r.iconKind, e.kind) << e.kind << "/" << e.index;
        EXPECT_EQ(r.nodeNo, kNode1000) << e.kind << "/" << e.index;
        EXPECT_EQ(r.brdNo, e.board) << e.kind << "/" << e.index;
        EXPECT_EQ(r.brdType, e.type) << e.kind << "/" << e.index;
        EXPECT_EQ(r.brdStatus, e.status) << e.kind << "/" << e.index;
        EXPECT_EQ(r.virtualFlag, 0);  // never a virtual mark of its own
    }
    // The lists are what the node dialog hands its board dialogs.
    EXPECT_EQ(dlg.cSlotBoards().at(2), &dlg.resourceBoardList[2]);
    EXPECT_EQ(dlg.tSlotBoards().size(), 8);

    // A resetting slot shows as such; the whole mother board too.
    addResetCslotBoardInfo(kNode1000, 0);
    addResetCslotBoardInfo(kNode1000, 5);  // SS7 board 5 sits in C-slot 5
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(dlg.resourceBoardList[0].brdStatus, 1);
    EXPECT_EQ(dlg.resourceBoardList[5].brdStatus, 1);
    EXPECT_EQ(dlg.signalBoardList[1].brdStatus, 1);  // board 5
    EXPECT_EQ(dlg.resourceBoardList[1].brdStatus, 4);
    addResetMotherBoardInfo(kNode1000);
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(dlg.resourceBoardList[1].brdStatus, 1);
    EXPECT_EQ(dlg.signalBoardList[3].brdStatus, 1);

    // Polling paused: nothing changes.
    rig.mc.network().setNodeState(kNode1000, mcsim::kNodeDeactivated);
    ASSERT_TRUE(krig::waitFor([&] { return window->devManager->nodeInfo->nodeSnapshot(kNode1000).st != 2; }));
    pauseStatusPolling();
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(row.statusEdit->text(), QStringLiteral("Active "));
    resumeStatusPolling();

    // An inactive node clears every list, types 255 and status 0, for good
    // for the signal boards' types.
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(row.statusEdit->text(), QStringLiteral("deactive "));
    EXPECT_FALSE(row.modifyButton->isEnabled());
    for (const std::vector<RUVBOARD> *list :
         {&dlg.resourceBoardList, &dlg.signalBoardList, &dlg.spanBoardList, &dlg.analogBoardList})
        for (const RUVBOARD &r : *list) {
            EXPECT_EQ(r.brdType, 255) << r.iconKind << "/" << int(r.brdNo);
            EXPECT_EQ(r.brdStatus, 0) << r.iconKind << "/" << int(r.brdNo);
        }
    rig.mc.network().setNodeState(kNode1000, mcsim::kNodeActive);
    ASSERT_TRUE(refreshUntil(dlg, [&] { return dlg.analogBoardList[0].brdType == 11; }));
    EXPECT_EQ(dlg.signalBoardList[0].brdType, 255);

    // A node gone from the model: the lists stay; the top row keeps the
    // dialog's node, says it is not present and shows no address.
    rig.mc.network().removeNode(kNode1000);
    ASSERT_TRUE(krig::waitFor([&] { return !window->devManager->nodeInfo->nodeSnapshot(kNode1000).exist; }));
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(row.nodeNoEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(row.statusEdit->text(), QStringLiteral("Not present"));
    EXPECT_TRUE(row.ipEdit->text().isEmpty());
    EXPECT_TRUE(row.netmaskEdit->text().isEmpty());
    // Without its record the dialog offers no address to change (as the
    // RUV4000/6000 dialog): the button is shut and its slot opens nothing.
    EXPECT_FALSE(row.modifyButton->isEnabled());
    int opened = 0;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            ++opened;
            modal->close();
        }
    });
    closer.start(5);
    dlg.modifyRuvNodeIpBtnProc();
    dlg.modifyIpActionSlot();
    QCoreApplication::processEvents();
    closer.stop();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(dlg.analogBoardList[0].brdType, 11);
    EXPECT_EQ(light(mainStrip(dlg), 184, 1), krig::kDarkRed);  // no record: paint value 255
    EXPECT_EQ(light(mainStrip(dlg), 184, 10), krig::kDarkGreen);
    EXPECT_TRUE(boxes.shown.empty());
}

// Which sub-boards fill the analogue list: an RUV1000 always reads its
// analogue boards; an RUV300 reads its mobile modules only while its mobile
// board answers 1. Positions past the count are empty; at most 30 are read.
// Another node's NET1 answer is never shown, also before the dialog's first
// read of its own node.
TEST_F(Ruv1000NodeTest, OnlyTheDialogsOwnNodesNet1AnswerIsShown)
{
    linkSeeded();
    Ruv1000NodePropertyDlg dlg(Ruv1000NodePropertyDlg::kRuv1000);
    dlg.setNodeNo(kNode1000);
    NET1_CONFIG cfg;
    std::memset(&cfg, 0, sizeof cfg);
    std::strcpy(cfg.netmask, "255.255.0.0");
    for (const auto &[node, shown] : std::vector<std::pair<int, QString>>{{0, QString()}, {kNode1000, "255.255.0.0"}}) {
        OAM_EVT_DATA data;
        std::memset(&data, 0, sizeof data);
        data.nodeNo = static_cast<uint8_t>(node);
        data.payload = &cfg;
        dlg.ProcNet1CfgEvt(&data);
        EXPECT_EQ(dlg.topRow()->netmaskEdit->text(), shown) << node;
    }
}

TEST_F(Ruv1000NodeTest, TheAnalogueListFollowsTheSubBoardQueryOfTheModel)
{
    linkSeeded();
    struct Case {
        const char *what;
        uint8_t node;
        int nodeType;
        uint8_t mobileBoard;
        std::vector<uint8_t> analog, modules;
        std::vector<uint8_t> listed;
    };
    const std::vector<uint8_t> many(32, 18);
    const std::vector<Case> cases = {
        {"RUV1000", kNode1000, 4, 0, kAnalog, {}, kAnalog},
        {"RUV1000 with a mobile board", kNode1000, 4, 1, {10, 11}, {17}, {10, 11}},
        {"RUV1000, fewer positions than before", kNode1000, 4, 0, {16}, {}, {16}},
        {"RUV300, mobile board 1", kNode300, 5, 1, {10, 11}, {17, 17, 19, 20}, {17, 17, 19, 20}},
        {"RUV300, no mobile board", kNode300, 5, 0, {10, 11, 16}, {17}, {10, 11, 16}},
        {"RUV300, 32 modules", kNode300, 5, 1, {}, many, std::vector<uint8_t>(30, 18)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        rig.mc.network().updateNode(c.node, [&](mcsim::Node &n) {
            n.mobileBoard = c.mobileBoard;
            n.analog = c.analog;
            n.mobileModules = c.modules;
        });
        Ruv1000NodePropertyDlg dlg(c.nodeType);
        dlg.setNodeNo(c.node);
        EXPECT_TRUE(refreshUntil(dlg, [&] { return analogTypes(dlg) == padded(c.listed); }))
            << "listed " << ::testing::PrintToString(analogTypes(dlg));
    }
}

// The lights of both models, painted each tick on the strips.
TEST_F(Ruv1000NodeTest, TheStripsShowTheLightsOfBothModels)
{
    linkSeeded();
    rig.mc.network().updateNode(kNode1000, [](mcsim::Node &n) {
        n.spanAlarms[mcsim::SpanAddr{0, 1}] = 0x0010;
        n.mb.spans[mcsim::SpanAddr{1, 2}].active = 0;
    });
    struct Light {
        int x, y;
        QColor colour;
    };
    struct Case {
        int nodeType;
        uint8_t node;
        std::vector<Light> main, extend;
    };
    const std::vector<Case> cases = {
        {4, kNode1000,
         {{1, 1, krig::kGreen}, {1, 10, krig::kGreen}, {31, 1, krig::kGreen},  // analogue positions 0, 1, 6
          {45, 1, krig::kGreen}, {45, 10, krig::kGreen},                 // span 0 of boards 1 and 0
          {55, 1, krig::kGreen}, {55, 10, krig::kDarkGreen},             // span 1 of board 0 alarmed
          {65, 1, krig::kDarkGreen},                               // span 2 of board 1 down
          {132, 1, krig::kDarkRed}, {132, 10, krig::kGreen},             // C0 working
          {152, 1, krig::kRed}, {152, 10, krig::kDarkGreen},             // C2 stopped
          {162, 1, krig::kDarkRed}, {162, 10, krig::kDarkGreen},         // C3 empty
          {184, 1, krig::kDarkRed}, {184, 10, krig::kGreen}},            // mother board working
         {{1, 1, krig::kGreen}, {11, 10, krig::kGreen}, {21, 1, krig::kDarkGreen}, {101, 10, krig::kDarkGreen}}},
        {5, kNode300,
         {{8, 1, krig::kGreen}, {29, 1, krig::kGreen}, {29, 10, krig::kGreen}, {68, 1, krig::kDarkGreen},
          {136, 1, krig::kDarkRed}, {136, 10, krig::kGreen},  // span 0 clear
          {152, 10, krig::kGreen}, {159, 10, krig::kDarkGreen}, {196, 1, krig::kDarkRed}, {196, 10, krig::kGreen}},
         {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nodeType);
        Ruv1000NodePropertyDlg dlg(c.nodeType);
        dlg.setNodeNo(c.node);
        dlg.show();
        ASSERT_TRUE(refreshUntil(dlg, [&] { return dlg.analogBoardList[0].brdType != 255; }));
        for (const Light &l : c.main)
            EXPECT_EQ(light(mainStrip(dlg), l.x, l.y), l.colour) << "main " << l.x << "," << l.y;
        for (const Light &l : c.extend)
            EXPECT_EQ(light(extendStrip(dlg), l.x, l.y), l.colour) << "extend " << l.x << "," << l.y;
        EXPECT_EQ(dlg.extendBoardStateButton()->isVisible(), c.nodeType == 4);
        EXPECT_EQ(dlg.mainBoardStateButton()->pos(), c.nodeType == 4 ? QPoint(70, 158) : QPoint(216, 165));
    }

    // A resetting span asks neither board; the whole mother board, no span.
    Ruv1000NodePropertyDlg dlg(4);
    dlg.setNodeNo(kNode1000);
    dlg.show();
    ASSERT_TRUE(refreshUntil(dlg, [&] { return dlg.spanBoardList[1].brdType == 12; }));
    size_t before = received(mcsim::kMtMbGetSpanStatus);
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), before + 16);
    addResetSpanInfo(kNode1000, 0, 4);
    before = received(mcsim::kMtMbGetSpanStatus);
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), before + 14);
    EXPECT_EQ(light(mainStrip(dlg), 85, 1), krig::kDarkRed);
    EXPECT_EQ(light(mainStrip(dlg), 85, 10), krig::kDarkGreen);
    EXPECT_EQ(light(mainStrip(dlg), 75, 10), krig::kGreen);
    // A hidden dialog paints nothing and asks the MC nothing.
    dlg.close();
    before = received(mcsim::kMtMbGetSpanStatus);
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), before);
    dlg.show();
    addResetMotherBoardInfo(kNode1000);
    before = received(mcsim::kMtMbGetSpanStatus);
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), before);
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(light(mainStrip(dlg), 45 + 10 * s, 1), krig::kDarkRed) << s;

    // A node whose mother board is not working: lists cleared, the mother
    // board's alarm light red while the node is active.
    rig.mc.network().updateNode(kNode1000, [](mcsim::Node &n) { n.boardCtl.mbStatus = 2; });
    ASSERT_TRUE(krig::waitFor([&] { return boards(kNode1000).mbStatus == 2; }));
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(dlg.resourceBoardList[0].brdType, 255);
    EXPECT_EQ(light(mainStrip(dlg), 184, 1), krig::kRed);
    EXPECT_EQ(light(mainStrip(dlg), 184, 10), krig::kDarkGreen);
    EXPECT_EQ(light(mainStrip(dlg), 132, 10), krig::kDarkGreen);

    EXPECT_TRUE(boxes.shown.empty());
}

// The hold: the dialog, its main-board view (with the board dialogs' holds
// on it) and its extend-board view; the last release emits destroyMyself
// once and deletes nothing.
TEST_F(Ruv1000NodeTest, TheRefreshHoldCountsEachWindowOnce)
{
    linkSeeded();
    Ruv1000NodePropertyDlg dlg(4);
    dlg.setNodeNo(kNode1000);
    int destroyed = 0;
    QObject::connect(&dlg, &Ruv1000NodePropertyDlg::destroyMyself, [&](Ruv1000NodePropertyDlg *self) {
        EXPECT_EQ(self, &dlg);
        ++destroyed;
    });
    Ruv1000FrontView *view = dlg.mainBoardView();
    Ruv1000ExtendBoardDialog *extend = dlg.extendBoardDialog();
    ASSERT_EQ(view, dlg.ruv1000MainBoardDialog());
    const auto escape = [](QWidget *w) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &key);
    };
    struct Step {
        const char *what;
        std::function<void()> act;
        int nodeUsers, viewUsers, destroyed;
        bool extendTimer;
    };
    const std::vector<Step> steps = {
        {"dialog shown", [&] { dlg.show(); }, 1, 0, 0, false},
        {"dialog shown again", [&] { dlg.show(); }, 1, 0, 0, false},
        {"main strip pressed", [&] { mouse(dlg.mainBoardStateButton(), QEvent::MouseButtonPress); }, 2, 1, 0, false},
        {"main view shown again", [&] { view->show(); }, 2, 1, 0, false},
        {"a board dialog holds the view", [&] { view->acquireRefreshTimer(1000); }, 2, 2, 0, false},
        {"extend strip pressed", [&] { mouse(dlg.extendBoardStateButton(), QEvent::MouseButtonPress); }, 3, 1, 0, true},
        {"extend view shown again", [&] { extend->show(); }, 3, 1, 0, true},
        {"arrow back to the main view", [&] { mouse(extend->mainBoardButton(), QEvent::MouseButtonPress); }, 2, 2, 0,
         false},
        {"arrow to the extend view", [&] { mouse(view->extendBoardButton(), QEvent::MouseButtonPress); }, 3, 1, 0,
         true},
        {"dialog closed by Escape", [&] { escape(&dlg); }, 2, 1, 0, true},
        {"dialog closed again", [&] { dlg.close(); }, 2, 1, 0, true},
        {"extend view closed", [&] { extend->close(); }, 1, 1, 0, false},
        {"main view closed while not shown", [&] { view->close(); }, 1, 1, 0, false},
        {"the board dialog lets go", [&] { view->releaseRefreshTimer(); }, 0, 0, 1, false},
        {"a release with nobody holding", [&] { view->releaseRefreshTimer(); dlg.releaseRefreshTimer(); }, 0, 0, 1,
         false},
        {"dialog shown once more", [&] { dlg.show(); }, 1, 0, 1, false},
        {"and closed", [&] { dlg.close(); }, 0, 0, 2, false},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(dlg.refreshUsers(), s.nodeUsers);
        EXPECT_EQ(dlg.refreshTimer()->isActive(), s.nodeUsers > 0);
        EXPECT_EQ(view->refreshUsers(), s.viewUsers);
        EXPECT_EQ(view->refreshTimer()->isActive(), s.viewUsers > 0);
        EXPECT_EQ(destroyed, s.destroyed);
        EXPECT_EQ(extend->refreshTimer()->isActive(), s.extendTimer);
    }
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(extend->isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(Ruv1000NodeTest, BothMenusKeepOneDialogPerNodeAndStopItsTickThread)
{
    seedNodes();
    link();
    RuvResWorkView *view = window->workView;
    ASSERT_TRUE(waitForWorkingNodes({kNode1000, kNode300}));
    struct Family {
        Ruv1000ContextMenu *menu, *other;
        int node;
        const char *title, *mother;
    };
    for (const Family &f : std::vector<Family>{
             {view->ruv1000Menu(), view->ruv300Menu(), kNode1000, "RUV1000 Node property", "Ruv1000 Mother Board Property"},
             {view->ruv300Menu(), view->ruv1000Menu(), kNode300, "RUV300 Node property", "Ruv300 Mother Board Property"}}) {
        SCOPED_TRACE(f.title);
        ASSERT_NE(nodeItem(f.node), nullptr);
        view->setCurrentModule(nodeItem(f.node));
        f.menu->applyPopupStates();
        QAction *property = f.menu->action(RuvNodeContextMenu::EntryProperty);
        ASSERT_TRUE(property->isEnabled());
        EXPECT_TRUE(f.menu->action(RuvNodeContextMenu::EntryMotherBoardConfig)->isEnabled());
        EXPECT_TRUE(f.menu->action(RuvNodeContextMenu::EntryDspXoipConfig)->isEnabled());
        EXPECT_TRUE(f.menu->action(RuvNodeContextMenu::EntryTrunkConfig)->isEnabled());
        property->trigger();
        ASSERT_EQ(f.menu->nodePropertyDlgs().size(), 1);
        Ruv1000NodePropertyDlg *dlg = f.menu->nodePropertyDlg(f.node);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->windowTitle(), QString::fromLatin1(f.title));
        ASSERT_NE(dlg->myThread(), nullptr);
        EXPECT_TRUE(dlg->myThread()->isRunning());
        // The tick refreshes the dialog.
        EXPECT_TRUE(krig::waitFor([&] { return dlg->topRow()->nodeNoEdit->text() == QString::number(f.node); }));
        // The double click reaches both menus; only the one of the icon's type opens.
        emit view->ruv1000PropertyProcess(true);
        EXPECT_EQ(f.menu->nodePropertyDlgs().size(), 1);
        EXPECT_EQ(f.other->nodePropertyDlg(f.node), nullptr);
        EXPECT_EQ(dlg->refreshUsers(), 1);

        dlg->close();
        EXPECT_FALSE(dlg->myThread()->isRunning());
        EXPECT_EQ(f.menu->nodePropertyDlg(f.node), dlg);
        property->trigger();
        EXPECT_EQ(f.menu->nodePropertyDlg(f.node), dlg);
        EXPECT_TRUE(dlg->myThread()->isRunning());
        EXPECT_TRUE(dlg->isVisible());
        dlg->close();

        // The mother-board entry: the node's mother-board dialog with the
        // first three clock sources.
        f.menu->action(RuvNodeContextMenu::EntryMotherBoardConfig)->trigger();
        Ruv1000MotherBrdCfgDlg *mother = dlg->motherBoardDialog();
        ASSERT_NE(mother, nullptr);
        EXPECT_TRUE(mother->isVisible());
        EXPECT_EQ(mother->windowTitle(), QString::fromLatin1(f.mother));
        EXPECT_EQ(mother->nodeNo(), f.node);
        EXPECT_EQ(mother->clockTab()->rcsptFrame->sourceTree->topLevelItemCount(), 3);
        EXPECT_TRUE(dlg->myThread()->isRunning());
        EXPECT_EQ(dlg->refreshUsers(), 1);
        mother->close();
        EXPECT_FALSE(dlg->myThread()->isRunning());
        // The mother-board picture's double click opens the same one.
        mouse(dlg->mainBoardView()->motherBoardButton(), QEvent::MouseButtonDblClick);
        EXPECT_EQ(dlg->motherBoardDialog(), mother);
        EXPECT_TRUE(mother->isVisible());
        mother->close();
        EXPECT_EQ(f.menu->nodePropertyDlgs().size(), 1);

        // The board entries: the node's common and span board dialogs at
        // board 0, kept when they close.
        f.menu->action(RuvNodeContextMenu::EntryDspXoipConfig)->trigger();
        Ruv1000CommonBrdCfgDialog *common = dlg->commonBoardDialog();
        ASSERT_NE(common, nullptr);
        EXPECT_TRUE(common->isVisible());
        EXPECT_EQ(common->currentItem(), common->boardItem(0));
        f.menu->action(RuvNodeContextMenu::EntryTrunkConfig)->trigger();
        Ruv1000SpanBrdCfgDialog *spans = dlg->spanBoardDialog();
        ASSERT_NE(spans, nullptr);
        EXPECT_TRUE(spans->isVisible());
        EXPECT_EQ(spans->currentItem(), spans->boardItem(0));
        EXPECT_TRUE(dlg->myThread()->isRunning());
        common->close();
        spans->close();
        EXPECT_FALSE(dlg->myThread()->isRunning());
        f.menu->action(RuvNodeContextMenu::EntryDspXoipConfig)->trigger();
        EXPECT_EQ(dlg->commonBoardDialog(), common);
        common->close();
    }

    // Activate and Deactivate act on the dialog's own node, whatever the
    // operator clicked since.
    Ruv1000NodePropertyDlg *dlg = view->ruv1000Menu()->nodePropertyDlg(kNode1000);
    // Each opens once the dialog has its node's record, in the state it acts on.
    ASSERT_TRUE(refreshUntil(*dlg, [&] { return dlg->topRow()->deactiveAction->isEnabled(); }));
    view->setCurrentModule(nodeItem(1));
    boxes.shown.clear();
    dlg->topRow()->deactiveAction->trigger();
    EXPECT_EQ(rig.mc.network().node(kNode1000)->state, mcsim::kNodeDeactivated);
    EXPECT_EQ(rig.mc.network().node(1)->state, mcsim::kNodeActive);
    ASSERT_TRUE(refreshUntil(*dlg, [&] { return dlg->topRow()->activeAction->isEnabled(); }));
    dlg->topRow()->activeAction->trigger();
    EXPECT_EQ(rig.mc.network().node(kNode1000)->state, mcsim::kNodeActive);
    ASSERT_EQ(boxes.shown.size(), 1u);  // the deactivation's question
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
}

// The tick against an MC that leaves span reads unanswered: the first
// time-out ends the tick's reads, so a tick asks for one span at most. (A
// later tick may ask again: the other requests are answered, so the MC is
// not silent.)
TEST_F(Ruv1000NodeTest, ASilencedSpanReadCostsOneTimeOutPerTick)
{
    linkSeeded();
    Ruv1000NodePropertyDlg dlg(4);
    dlg.setNodeNo(kNode1000);
    dlg.show();
    ASSERT_TRUE(refreshUntil(dlg, [&] { return dlg.spanBoardList[1].brdType == 12; }));
    OAM_sr_settimeout(200);
    mcsim::Script silent;
    silent.mt = mcsim::kMtMbGetSpanStatus;
    silent.silent = true;
    rig.mc.script(silent);
    const size_t before = received(mcsim::kMtMbGetSpanStatus);
    for (int tick = 1; tick <= 2; ++tick) {
        const size_t start = received(mcsim::kMtMbGetSpanStatus);
        dlg.myTimeOutProc();
        if (tick == 1) {
            EXPECT_TRUE(krig::waitFor([&] { return received(mcsim::kMtMbGetSpanStatus) > before; }));
        }
        EXPECT_LE(received(mcsim::kMtMbGetSpanStatus), start + 1) << "tick " << tick;
    }
    // The span lights show the failed reads.
    EXPECT_EQ(light(mainStrip(dlg), 45, 1), krig::kDarkRed);
}

// A tick thread that counts the ticks it delivers.
class CountingTicks : public MyThread {
public:
    int delivered = 0;

protected:
    void tickTarget(QObject *target) override
    {
        ++delivered;
        MyThread::tickTarget(target);
    }
};

// A node without analogue boards is a valid node: once the library's poll
// has answered "none", that is the answer, given at once. While the dialog
// opens and ticks on such a node the GUI thread keeps answering: a timer of
// the test's own measures the longest pause between its firings, which a
// refresh waiting for boards that never come would push past the library's
// one-second wait.
TEST_F(Ruv1000NodeTest, ANodeWithoutAnalogueBoardsOpensWithoutAWait)
{
    seedNodes();
    rig.mc.network().updateNode(kNode1000, [](mcsim::Node &n) { n.analog.clear(); });
    const std::size_t from = rig.mc.recorder().size();
    link();
    ASSERT_TRUE(krig::waitFor([&] { return boards(kNode1000).cSlotStatus[2] == 3; }));
    // The library's poll of the node's analogue boards was answered: an
    // answer to a request sent after it has come back.
    mcsim::Match poll;
    poll.kind = mcsim::RecordKind::Received;
    poll.mt = mcsim::kMtChkBrdExistAg;
    poll.from = from;
    ASSERT_TRUE(krig::waitFor([&] {
        for (const mcsim::Record &r : rig.mc.recorder().find(poll))
            if (r.bytes.size() > krig::kHeader && r.bytes[krig::kHeader] == kNode1000)
                return true;
        return false;
    }));
    uint16_t alarm = 0;
    uint8_t active = 0;
    int32_t slip = 0;
    ASSERT_EQ(OAM_mb_getspanstatus(kNode1000, 0, 0, &alarm, &active, &slip, &slip, 0), 0);
    constexpr qint64 kLibraryWaitMs = 1000;

    QElapsedTimer clock;
    clock.start();
    qint64 last = -1, longest = 0;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        if (last >= 0)
            longest = std::max(longest, now - last);
        last = now;
    });
    probe.start(5);

    auto *ticks = new CountingTicks;  // the dialog deletes it
    Ruv1000NodePropertyDlg dlg(Ruv1000NodePropertyDlg::kRuv1000);
    dlg.setNodeNo(kNode1000);
    dlg.setMyThread(ticks);
    ticks->period = 20;
    ticks->ruv1000Dlg = &dlg;
    dlg.show();
    ticks->startMyself();
    ASSERT_TRUE(krig::waitFor([&] { return ticks->delivered >= 6; }));
    probe.stop();
    EXPECT_EQ(dlg.topRow()->statusEdit->text(), QStringLiteral("Active "));
    EXPECT_LT(longest, kLibraryWaitMs);
    EXPECT_EQ(analogTypes(dlg), padded({}));

    // Boards put in later show with the ticks.
    rig.mc.network().updateNode(kNode1000, [](mcsim::Node &n) { n.analog = {16, 10}; });
    EXPECT_TRUE(krig::waitFor([&] { return analogTypes(dlg) == padded({16, 10}); }));
}

// The node removed and added back while its dialog is open: "Not present"
// in the language of the moment, then the node as it reports itself again.
TEST_F(Ruv1000NodeTest, ANodeThatIsGoneIsNamedAndSaidNotPresentUntilItComesBack)
{
    linkSeeded();
    Ruv1000NodePropertyDlg dlg(Ruv1000NodePropertyDlg::kRuv1000);
    dlg.setNodeNo(kNode1000);
    dlg.show();
    const RuvNodeTopRow &row = *dlg.topRow();
    ASSERT_TRUE(refreshUntil(dlg, [&] { return row.ipEdit->text() == QStringLiteral("192.168.10.12"); }));
    rig.mc.network().removeNode(kNode1000);
    ASSERT_TRUE(refreshUntil(dlg, [&] { return row.statusEdit->text() == QStringLiteral("Not present"); }));
    EXPECT_EQ(row.nodeNoEdit->text(), QStringLiteral("2"));
    // The top row holds every value whole at the dialog's size.
    EXPECT_EQ(krig::cutTexts(&dlg).join(QLatin1Char('\n')).toStdString(), "");

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QApplication::installTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(row.statusEdit->text(), QStringLiteral("不存在"));
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(row.statusEdit->text(), QStringLiteral("不存在"));
    QApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(row.statusEdit->text(), QStringLiteral("Not present"));

    mcsim::Node back;
    back.number = kNode1000;
    back.type = mcsim::kRuv1000;
    back.ip = "192.168.10.22";
    ASSERT_TRUE(rig.mc.network().putNode(back));
    EXPECT_TRUE(refreshUntil(dlg, [&] { return row.ipEdit->text() == QStringLiteral("192.168.10.22"); }));
    EXPECT_EQ(row.nodeNoEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(row.statusEdit->text(), QStringLiteral("Active "));
    // The state follows the language as "Not present" does.
    QApplication::installTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(row.statusEdit->text(), QStringLiteral("激活 "));
    QApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(row.statusEdit->text(), QStringLiteral("Active "));
}

// While its node is out of the MC's list the dialog asks the MC nothing
// about it (its lights read the spans of the boards it last saw); with the
// node back it reads them again.
TEST_F(Ruv1000NodeTest, ADialogWhoseNodeIsGoneAsksNothingUntilItComesBack)
{
    linkSeeded();
    Ruv1000NodePropertyDlg dlg(Ruv1000NodePropertyDlg::kRuv1000);
    dlg.setNodeNo(kNode1000);
    dlg.show();
    const RuvNodeTopRow &row = *dlg.topRow();
    ASSERT_TRUE(refreshUntil(dlg, [&] { return dlg.spanBoardList[1].brdType == 12; }));
    // Requests about node 2 the MC received from `from` on.
    const auto asked = [&](std::size_t from) {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.from = from;
        std::size_t n = 0;
        for (const mcsim::Record &r : rig.mc.recorder().find(m))
            n += r.mt == krig::kMtGetSpanStatus && r.bytes.size() > krig::kHeader && r.bytes[krig::kHeader] == kNode1000;
        return n;
    };
    const auto refreshes = [&](int n) {
        const std::size_t from = rig.mc.recorder().size();
        for (int i = 0; i < n; ++i)
            dlg.updateRuvNodeStateInformation();
        return asked(from);
    };
    // Two trunk boards of eight spans each.
    EXPECT_EQ(refreshes(1), 16u);

    const mcsim::Node node = *rig.mc.network().node(kNode1000);
    ASSERT_EQ(rig.control("node remove 2").rfind("ok", 0), 0u);
    ASSERT_TRUE(refreshUntil(dlg, [&] { return row.statusEdit->text() == QStringLiteral("Not present"); }));
    EXPECT_EQ(refreshes(5), 0u);

    ASSERT_TRUE(rig.mc.network().putNode(node));
    ASSERT_TRUE(refreshUntil(dlg, [&] {
        return row.statusEdit->text() == QStringLiteral("Active ") && dlg.spanBoardList[1].brdType == 12;
    }));
    EXPECT_EQ(refreshes(1), 16u);
}

// The node's state comes from the MC's node list: without the node's
// record (removed, or never listed) Activate and Deactivate are shut in
// the top row's menu and in the board pictures' menus (the extend-board
// window's too), and triggered anyway they ask for nothing.
TEST_F(Ruv1000NodeTest, WithoutTheNodesRecordActivationIsShut)
{
    linkSeeded();
    struct Case {
        const char *what;
        int type;
        uint8_t node;
        bool removed;
    };
    const Case cases[] = {
        {"RUV1000 removed", Ruv1000NodePropertyDlg::kRuv1000, kNode1000, true},
        {"RUV300 removed", Ruv1000NodePropertyDlg::kRuv300, kNode300, true},
        {"RUV1000 never listed", Ruv1000NodePropertyDlg::kRuv1000, 9, false},
        {"RUV300 never listed", Ruv1000NodePropertyDlg::kRuv300, 9, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        Ruv1000NodePropertyDlg dlg(c.type);
        dlg.setNodeNo(c.node);
        dlg.show();
        const RuvNodeTopRow &row = *dlg.topRow();
        QList<Ruv1000IconButton *> icons;
        for (QWidget *view : std::initializer_list<QWidget *>{dlg.ruv1000MainBoardDialog(),
                                                              dlg.ruv300MainBoardDialog(), dlg.extendBoardDialog()})
            icons << view->findChildren<Ruv1000IconButton *>();
        ASSERT_FALSE(icons.isEmpty());
        if (c.removed) {
            ASSERT_TRUE(refreshUntil(dlg, [&] { return row.deactiveAction->isEnabled(); }));
            rig.mc.network().removeNode(c.node);
            ASSERT_TRUE(refreshUntil(dlg, [&] { return row.statusEdit->text() == QStringLiteral("Not present"); }));
        } else {
            dlg.updateRuvNodeStateInformation();
        }
        std::vector<QAction *> shut = {row.activeAction, row.deactiveAction};
        for (Ruv1000IconButton *icon : icons)
            shut.insert(shut.end(), {icon->activateAction(), icon->deactivateAction()});
        QSignalSpy activate(&dlg, &Ruv1000NodePropertyDlg::activeResourceModuleSignals);
        QSignalSpy deactivate(&dlg, &Ruv1000NodePropertyDlg::deactiveResourceModuleSignals);
        for (QAction *a : shut) {
            SCOPED_TRACE(a->text().toStdString());
            EXPECT_FALSE(a->isEnabled());
            emit a->triggered(false);
        }
        EXPECT_EQ(activate.count(), 0);
        EXPECT_EQ(deactivate.count(), 0);
        EXPECT_TRUE(boxes.shown.empty());
        dlg.close();
    }
    EXPECT_EQ(received(mcsim::kMtActiveNode), 0u);
}

// Both models, both states: the status field speaks the console's
// language, switched under the open dialog or read in it.
TEST_F(Ruv1000NodeTest, ALanguageChangeRetitlesAndTranslatesTheNodesState)
{
    linkSeeded();
    Ruv1000NodePropertyDlg dlg(5);
    dlg.setNodeNo(kNode300);
    dlg.show();
    ASSERT_TRUE(refreshUntil(dlg, [&] { return dlg.topRow()->statusEdit->text() == QStringLiteral("Active "); }));
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QApplication::installTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("RUV300 节点属性"));
    EXPECT_EQ(dlg.ledTestButton()->text(), QStringLiteral("LED测试"));
    EXPECT_EQ(dlg.topRow()->nodeNoLabel->text(), QStringLiteral("RUV 节点号"));
    EXPECT_EQ(dlg.mainBoardView()->windowTitle(), QStringLiteral("RUV300 母板"));
    EXPECT_EQ(dlg.topRow()->statusEdit->text(), QStringLiteral("激活 "));
    dlg.updateRuvNodeStateInformation();
    EXPECT_EQ(dlg.topRow()->statusEdit->text(), QStringLiteral("激活 "));
    QApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("RUV300 Node property"));
    EXPECT_EQ(dlg.topRow()->statusEdit->text(), QStringLiteral("Active "));

    // A deactivated RUV1000 node, read while the console is in Chinese.
    ASSERT_TRUE(rig.mc.network().setNodeState(kNode1000, mcsim::kNodeDeactivated));
    Ruv1000NodePropertyDlg ruv1000(Ruv1000NodePropertyDlg::kRuv1000);
    ruv1000.setNodeNo(kNode1000);
    ruv1000.show();
    QApplication::installTranslator(&chinese);
    QCoreApplication::processEvents();
    const QLineEdit *state = ruv1000.topRow()->statusEdit;
    EXPECT_TRUE(refreshUntil(ruv1000, [&] { return state->text() == QStringLiteral("去激活 "); }))
        << state->text().toStdString();
    EXPECT_EQ(krig::cutTexts(&ruv1000).join(QLatin1Char('\n')).toStdString(), "");
    QApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(state->text(), QStringLiteral("deactive "));
}

}  // namespace

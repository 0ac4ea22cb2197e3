// The common board dialog ("DSP/XOIP/PRI/SS7-Configure") and the span board
// dialog of RUV1000 and RUV300 nodes against the stand-in MC: tree texts and
// icons of both models, virtual marks, the polling pause, tab layouts from
// board to board, statistics and route reads, Net1 answers, the D-channel
// tab's trunk tree, the span tree's texts, pictures and records, boards
// leaving and coming back, the holds, a silent MC and the buttons between
// the two dialogs.
#include <gtest/gtest.h>

#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>

#include <functional>
#include <memory>
#include <vector>

#include "picture_rig.h"
#include "boards/ruv1000commonbrdcfgdialog.h"
#include "boards/ruvboardstatustable.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "boards/ruvstatinfotabpage.h"
#include "boards/ruvsubboardgeneralinfotabpage.h"
#include "boards/ruvsubresourceboardtreewidget.h"
#include "boards/ruvtreewidgetitem.h"
#include "language_rig.h"
#include "maintenance/ruvgetnet1configthread.h"
#include "nodes/ruv1000frontview.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruv1000_rig.h"
#include "signalling/ruvprid_channeltreewidgetitem.h"
#include "signalling/ruvsignalbrdprispantree.h"
#include "signalling/ruvsipbrdsipstacktabpage.h"
#include "spans/ruv1000spanbrdcfgdialog.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "spans/ruvspanbrdconfiguretabpage.h"
#include "spans/ruvspanbrdwarningmsgtabpage.h"
#include "spans/ruvspanchanneltreewidgetitem.h"
#include "spans/ruvspanstate.h"
#include "spans/ruvspansubboardtreewidget.h"
#include "ss7/ruvss7brdsignalstackmodifywidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7_rig.h"
#include "text_rig.h"
#include "widgets/ruvpixmap.h"
#include "wire_rig.h"
#include "probe_rig.h"

namespace {

using mcsim::SlotGroup;

// Lists column 0 of the top-level items only, top to bottom. Spans hang below their board as
// children, so they never appear here. Comparing the result with an expected list checks number,
// order and text of the boards at once.
QStringList treeTexts(const QTreeWidget *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

// Compares pixels, not icon objects: the icon is asked for a pixmap of the expected picture's own
// size, and both sides are turned into images of one format first. A size mismatch therefore
// counts as a different picture.
bool showsPicture(const QTreeWidgetItem *item, const QPixmap &picture)
{
    return krig::argbImage(item->icon(0).pixmap(picture.size())) == krig::argbImage(picture);
}

// Tab titles in display order, in the untranslated texts. They are compared whole with what the
// tab widget shows, so spelling and order must match the dialog to the letter.
const QStringList kRuv1000DspTabs{"General", "IP Route Info", "Statistical Info", "Ping"};
// Expected for XOIP and M3G boards alike; the two differ in their statistics type and in whether a
// selection reads the route table.
const QStringList kRuv1000MixTabs{"General", "IP Route Info", "Gateway", "Capacity", "Statistical Info", "Ping"};
const QStringList kPriTabs{"General", "D-Channle Config", "Statistical Info", "Ping"};
const QStringList kSs7Tabs{"General", "Stack", "About Alarm...", "Statistical Info", "Ping"};
const QStringList kSipTabs{"General", "IP Route Info", "SIP Stack", "Statistical Info", "Ping",
                           "SIP Trunk Statistical Info"};

// Every test first calls seedAndLink(), then takes its node dialog from nodeDialog(). The board
// dialogs are either opened through that dialog, which tick() then refreshes, or built on the
// stack with it as argument and refreshed by direct calls.
class Ruv1000BoardsTest : public krig::Ruv1000Test {
protected:
    // RUV1000 (node 2): 0 DSP, 1 XOIP, 2 M3G, 3 SIP, 4 PRI, 5 SS7 (stopped);
    // trunk boards T0, T1. RUV300 (node 3): 0 DSP, 1 and 2 SIP, 3 and 4
    // empty, 5 no PRI board, 6 an SS7 board reporting status 12; trunk T0.
    static constexpr int kDsp = 0, kXoip = 1, kM3g = 2, kSip = 3, kPri = 4, kSs7 = 5;

    Ruv1000BoardsTest() : krig::Ruv1000Test("ruv1000boards") {}

    // The order matters: first the Net1 thread comes to rest, then the dialogs go, then whatever
    // they left for deferred deletion, and only then does the base class take down the rig they
    // all talked to.
    void TearDown() override
    {
        EXPECT_TRUE(krig::waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }, krig::kDeadlineMs));
        nodes.clear();
        // Objects released with deleteLater() are normally freed only by a running event loop.
        // Delivering these events by hand frees them while the rig still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        krig::Ruv1000Test::TearDown();
    }

    // Seeds in two layers: the base class's boards first, then this suite's on top. On node 2 the
    // stopped DSP board of C-slot 2 is replaced by an M3G board, while the stopped SS7 board in
    // slot 5 stays. Seeding comes before link(), so the boards are in place when the program first
    // reads them.
    void seedAndLink()
    {
        // The base class's linkSeeded() can't be used here: it links at once and waits for status
        // 3 in C-slot 2 of node 2, which the working M3G board put there below would not report.
        seedNodes();
        rig.mc.network().updateNode(kNode1000, [](mcsim::Node &n) {
            n.boards[{SlotGroup::C, 2}] = mcsim::Board{mcsim::kBrdM3g, mcsim::kBrdWorking, 1};
            n.boards[{SlotGroup::C, 3}] = mcsim::Board{mcsim::kBrdSip, mcsim::kBrdWorking, 0};
            n.boards[{SlotGroup::C, 4}] = mcsim::Board{mcsim::kBrdPri, mcsim::kBrdWorking, 0};
        });
        rig.mc.network().updateNode(kNode300, [](mcsim::Node &n) {
            n.boards[{SlotGroup::C, 1}] = mcsim::Board{mcsim::kBrdSip, mcsim::kBrdWorking, 0};
            n.boards[{SlotGroup::C, 2}] = mcsim::Board{mcsim::kBrdSip, mcsim::kBrdWorking, 0};
            n.boards[{SlotGroup::C, 6}] = mcsim::Board{mcsim::kBrdSs7, 12, 0};
        });
        link();
        // Tests may read the device model only once it holds both nodes' boards, so the condition
        // covers both of them. The two 12s are unrelated: on node 2 it is the type of trunk board
        // T1, on node 3 the status of the SS7 board in C-slot 6.
        ASSERT_TRUE(krig::waitFor([&] {
            return boards(kNode1000).cSlotStatus[4] == mcsim::kBrdWorking && boards(kNode1000).cSlotStatus[5] == 3 &&
                   boards(kNode1000).cSlotType[2] == mcsim::kBrdM3g && boards(kNode1000).tSlotType[1] == 12 &&
                   boards(kNode300).cSlotStatus[6] == 12 && boards(kNode300).cSlotType[2] == mcsim::kBrdSip &&
                   boards(kNode300).tSlotType[0] == mcsim::kBrdTrunk;
        }));
    }

    // The node dialog of a model, its lists filled.
    Ruv1000NodePropertyDlg *nodeDialog(int model)
    {
        // Any model other than kRuv300 gets node 2. Model and node must agree, because the
        // expected board lists belong to the seeded node.
        const uint8_t node = model == Ruv1000NodePropertyDlg::kRuv300 ? kNode300 : kNode1000;
        // The fixture owns the dialog and the caller gets a plain pointer. It stays valid when the
        // vector grows, since only the unique_ptr moves, and it ends with nodes.clear() in
        // TearDown().
        nodes.push_back(std::make_unique<Ruv1000NodePropertyDlg>(model));
        Ruv1000NodePropertyDlg *dlg = nodes.back().get();
        dlg->setNodeNo(node);
        // Both nodes have a trunk board in T-slot 0, so its type in the dialog's list shows that a
        // refresh has brought in the device model. This is an EXPECT because a gtest ASSERT can't
        // be used in a function that returns a value.
        EXPECT_TRUE(refreshUntil(*dlg, [&] { return dlg->spanBoardList[0].brdType == mcsim::kBrdTrunk; }));
        return dlg;
    }

    // One tick of the node dialog and of its open board dialogs.
    static void tick(Ruv1000NodePropertyDlg *dlg) { dlg->myTimeOutProc(); }

    void changeNode(uint8_t node, const std::function<void(mcsim::Node &)> &change)
    {
        ASSERT_TRUE(rig.mc.network().updateNode(node, change));
    }

    // Must outlive the board dialogs that tests build on the stack with one of these as argument;
    // those go at the end of their scope, these in TearDown().
    std::vector<std::unique_ptr<Ruv1000NodePropertyDlg>> nodes;
};

// ---- the common board dialog ---------------------------------------------------------------

TEST_F(Ruv1000BoardsTest, TheTreeNamesTheBoardsOfBothModels)
{
    seedAndLink();
    struct Case {
        int model;
        QStringList texts;
        int unknownStatus;  // an item whose status is no work state (-1: none)
    };
    // Built after seedAndLink(), because the M3G text is asked for by node and slot and not
    // written out. The length of each list is also the number of positions the view has: 6 for the
    // RUV1000, 7 for the RUV300.
    const std::vector<Case> cases = {
        {Ruv1000NodePropertyDlg::kRuv1000,
         {"[0]DSP Board", "[1]XOIP Board", "[2]" + m3gBoardSubTypeName(kNode1000, 2), "[3]SIP Board",
          "[Virtual] *PRI Board", "[Virtual] *SS7 Board"},
         -1},
        {Ruv1000NodePropertyDlg::kRuv300,
         {"[0]DSP Board", "[1]SIP Board", "[2]SIP Board", "[3] Uninstall", "[4] Uninstall", "[Virtual] *PRI Board",
          "[Virtual] *SS7 Board"},
         6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model);
        Ruv1000NodePropertyDlg *dlg = nodeDialog(c.model);
        dlg->executeCommonBrdDialog(0);
        Ruv1000CommonBrdCfgDialog *common = dlg->commonBoardDialog();
        ASSERT_NE(common, nullptr);
        EXPECT_EQ(common->windowTitle(), QStringLiteral("DSP/XOIP/PRI/SS7-Configure"));
        // The tree fills at the first tick, with the board already chosen.
        EXPECT_EQ(common->boardTree()->topLevelItemCount(), 0);
        // The items exist before they are put into the tree, so a board can be the current one
        // while the tree is still empty.
        EXPECT_EQ(common->currentItem(), common->boardItem(0));
        tick(dlg);
        EXPECT_EQ(treeTexts(common->boardTree()), c.texts);
        EXPECT_EQ(common->nodeEdit()->text(), QString::number(dlg->nodeNo()));
        for (int i = 0; i < c.texts.size(); ++i) {
            // The expected picture comes from the item's own status, so this loop checks that text
            // position and icon belong together. It covers the stopped SS7 board of the RUV1000 as
            // well as the empty slots of the RUV300.
            const RuvTreeWidgetItem *item = common->boardItem(i);
            EXPECT_TRUE(showsPicture(item, RuvBoardStatusTable::treeIcon(item->brdInfo->brdStatus))) << i;
        }
        // A board without board (PRI slot of the RUV300) and one with a
        // status no legend has both show the masked "Uninstall" picture.
        if (c.unknownStatus >= 0) {
            // The loop above matched this item with the icon for status 12; matching it with the
            // icon for 0 as well shows that the table falls back to that picture for a status it
            // doesn't know.
            const RuvTreeWidgetItem *odd = common->boardItem(c.unknownStatus);
            EXPECT_EQ(odd->brdInfo->brdStatus, 12);
            EXPECT_TRUE(showsPicture(odd, RuvBoardStatusTable::treeIcon(0)));
            EXPECT_TRUE(showsPicture(common->boardItem(5), RuvBoardStatusTable::treeIcon(0)));
            // The status line speaks for the selected board, so the odd one has to be selected
            // before its text can be checked.
            common->selectBoard(c.unknownStatus);
            EXPECT_EQ(common->statusLabel()->text(), QStringLiteral("Status> Unknown"));
        }
        // Indexes beyond the view's positions select nothing.
        RuvTreeWidgetItem *before = common->currentItem();
        // The first index past the end, 6 for the RUV1000 and 7 for the RUV300. The earlier
        // selection must survive it.
        common->selectBoard(c.texts.size());
        EXPECT_EQ(common->currentItem(), before);
        common->close();
    }
}

// Position 3 of the RUV300 is an empty slot. Marking it as a virtual DSP board must outlast the
// ticks that keep finding the slot empty, and a paused poll must leave the whole tree untouched
// until it resumes.
TEST_F(Ruv1000BoardsTest, AVirtualMarkStaysWhileTheSlotIsEmptyAndThePauseFreezesTheTree)
{
    seedAndLink();
    Ruv1000NodePropertyDlg *dlg = nodeDialog(Ruv1000NodePropertyDlg::kRuv300);
    dlg->executeCommonBrdDialog(3);
    Ruv1000CommonBrdCfgDialog *common = dlg->commonBoardDialog();
    tick(dlg);
    EXPECT_EQ(krig::tabTexts(common->tabWidget()), QStringList{"General"});
    EXPECT_TRUE(common->connectIpEdit()->text().isEmpty());
    EXPECT_EQ(common->portEdit()->text(), QStringLiteral("0"));

    // The tree's action works on the item last pressed. No mouse is involved here, so that item is
    // set by hand before the action is triggered.
    common->boardTree()->pressedItem = common->boardItem(3);
    common->boardTree()->virtualDspAction()->trigger();
    // Two ticks, because each one refills the node dialog's list from the device model. A mark
    // that lived only in the tree item would be lost there, so the list's type and virtualFlag are
    // checked too.
    for (int t = 0; t < 2; ++t) {
        tick(dlg);  // the node dialog finds the slot empty each time
        EXPECT_EQ(common->boardItem(3)->text(0), QStringLiteral("[3]DSP Board")) << t;
        EXPECT_EQ(dlg->resourceBoardList[3].brdType, BRD_TYPE_DSP);
        EXPECT_EQ(dlg->resourceBoardList[3].virtualFlag, 1);
    }

    // While polling pauses, a board leaving changes nothing.
    ASSERT_TRUE(rig.mc.network().removeBoard(kNode300, {SlotGroup::C, 1}));
    // 255 is what the device model holds for an empty slot. Waiting for it before the pause makes
    // the check below mean something: the program already knows that the board is gone, so only
    // the pause can keep the old text.
    ASSERT_TRUE(krig::waitFor([&] { return boards(kNode300).cSlotType[1] == 255; }));
    pauseStatusPolling();
    tick(dlg);
    EXPECT_EQ(common->boardItem(1)->text(0), QStringLiteral("[1]SIP Board"));
    resumeStatusPolling();
    // One tick after the pause is enough to catch up, since the device model was already up to
    // date.
    tick(dlg);
    EXPECT_EQ(common->boardItem(1)->text(0), QStringLiteral("[1] Uninstall"));
    common->close();
}

// Walks through selections, often by way of another board, and checks that the dialog ends up
// right for the last one. Pages are added and removed on the way, so a leftover tab or a stale
// board in a page would show here.
TEST_F(Ruv1000BoardsTest, TabsStatisticsAndRoutesFollowTheSelections)
{
    seedAndLink();
    constexpr int k1000 = Ruv1000NodePropertyDlg::kRuv1000, k300 = Ruv1000NodePropertyDlg::kRuv300;
    struct Case {
        const char *name;
        int model;
        std::vector<int> selections;
        QStringList tabs;
        int statType;  // after the last selection; -1: not pointed at any board
        bool routes;   // the last selection read the route table
    };
    // Pairs with the same end check that the way there doesn't matter: "first M3G" and "SIP to
    // M3G" must give the same tabs and type 23. "DSP, empty slot, SIP" passes through a board that
    // leaves only the "General" tab, from which the full SIP set has to be built again.
    const std::vector<Case> cases = {
        {"first DSP", k1000, {kDsp}, kRuv1000DspTabs, 21, true},
        {"first M3G", k1000, {kM3g}, kRuv1000MixTabs, 23, false},
        {"SIP to XOIP", k1000, {kSip, kXoip}, kRuv1000MixTabs, 22, true},
        {"SIP to M3G", k1000, {kSip, kM3g}, kRuv1000MixTabs, 23, false},
        {"DSP to XOIP", k1000, {kDsp, kXoip}, kRuv1000MixTabs, 22, true},
        {"XOIP to SIP", k1000, {kXoip, kSip}, kSipTabs, 43, true},
        {"first PRI", k1000, {kPri}, kPriTabs, 41, false},
        {"DSP to PRI", k1000, {kDsp, kPri}, kPriTabs, 41, false},
        {"first SS7", k1000, {kSs7}, kSs7Tabs, 42, false},
        {"SS7 to DSP", k1000, {kSs7, kDsp}, kRuv1000DspTabs, 21, true},
        {"empty slot", k300, {3}, {"General"}, -1, false},
        {"DSP, empty slot, SIP", k300, {0, 3, 1}, kSipTabs, 43, true},
        {"SIP to another SIP", k300, {1, 2}, kSipTabs, 43, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps the node dialog as long as the model stays the same. The cases are grouped by
        // model, ten for the RUV1000 and then three for the RUV300, so two node dialogs serve all
        // thirteen.
        Ruv1000NodePropertyDlg *dlg = nodes.empty() || nodes.back()->nodeType() != c.model ? nodeDialog(c.model)
                                                                                             : nodes.back().get();
        // A new board dialog for each case, so that the first selection starts from the initial
        // layout. It is never shown, so updateBrdState() is called directly instead of through a
        // tick.
        Ruv1000CommonBrdCfgDialog common(dlg);
        common.updateBrdState();
        EXPECT_EQ(krig::tabTexts(common.tabWidget()), (QStringList{"General", "Statistical Info", "Ping"}));
        size_t routeReads = 0;
        for (int board : c.selections) {
            // Taken anew before each selection, so that only the last one counts. In "DSP to PRI"
            // the DSP board may read routes, yet the case expects none, because the count is taken
            // again before the PRI board is chosen.
            routeReads = received(mcsim::kMtGetRouteSize);
            common.selectBoard(board);
        }
        EXPECT_EQ(krig::tabTexts(common.tabWidget()), c.tabs);
        EXPECT_EQ(common.currentItem(), common.boardItem(c.selections.back()));
        EXPECT_EQ(common.statPage()->statType(), c.statType);
        EXPECT_EQ(received(mcsim::kMtGetRouteSize) > routeReads, c.routes);
        const RUVBOARD &last = *common.boardItem(c.selections.back())->brdInfo;
        if (last.brdType == BRD_TYPE_SIP || last.brdType == BRD_TYPE_SS7) {
            // The stack page was handed this very board.
            EXPECT_EQ(common.signalBoardItem()->brdInfo.brdNo, last.brdNo);
            EXPECT_EQ(common.signalBoardItem()->brdInfo.brdType, last.brdType);
        }
        // Choosing an SS7 board also brings its stack page to the front; for the other boards the
        // current tab is not checked.
        if (last.brdType == BRD_TYPE_SS7) {
            EXPECT_EQ(common.tabWidget()->currentWidget(), static_cast<QWidget *>(common.stackPage()));
        }
    }

    // "Refresh" on an SS7 board inserts nothing and reloads the stack page
    // itself.
    Ruv1000NodePropertyDlg *dlg = nodeDialog(k1000);
    Ruv1000CommonBrdCfgDialog common(dlg);
    common.selectBoard(kSs7);
    // Counted after the selection, so that a load made by the selection itself and already
    // received doesn't pass for the one that the refresh has to cause.
    const size_t loads = received(krig::kMtGetIds);
    common.refreshWorkState();
    EXPECT_EQ(krig::tabTexts(common.tabWidget()), kSs7Tabs);
    // The page loads on its own timer.
    EXPECT_TRUE(krig::waitFor([&] { return received(krig::kMtGetIds) > loads; }, krig::kDeadlineMs));
}

// The SS7 board's stack pane at the dialog's default size, in both
// languages: its lists hold their module names whole.
TEST_F(Ruv1000BoardsTest, TheStackPaneHoldsItsTextsAtTheDefaultSize)
{
    seedAndLink();
    // Gives the SS7 board one stack with four modules, so the lists have texts to measure. It is
    // done before the dialog opens, so the page finds the stack at its first load.
    changeNode(kNode1000, [](mcsim::Node &n) {
        mcsim::Ss7Stack &stack = n.ss7.boards[kSs7].stacks[0] = ks7::Stack(2001);
        stack.modules = {{0, 1}, {1, 4}, {2, 5}, {3, 1}};
    });
    Ruv1000NodePropertyDlg *dlg = nodeDialog(Ruv1000NodePropertyDlg::kRuv1000);
    dlg->executeCommonBrdDialog(kSs7);
    Ruv1000CommonBrdCfgDialog *common = dlg->commonBoardDialog();
    RuvSS7BrdSignalStackCfgTabPage *page = common->stackPage();
    // Both conditions are needed: a stopped timer alone doesn't show that a stack arrived, and a
    // filled list alone doesn't show that no further load is due that would rebuild the items.
    ASSERT_TRUE(krig::waitFor([&] { return !page->loadTimer()->isActive() && !page->stackList().empty(); },
                              krig::kDeadlineMs));
    common->tabWidget()->setCurrentWidget(page);
    // Calls the handler for a click on the first stack item, which brings up the pane measured
    // below.
    page->clickedSS7BrdSignalStackItemProc(krig::firstSs7Item(page, kSs7ItemStack));
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    for (const bool inChinese : {false, true}) {
        SCOPED_TRACE(inChinese ? "in Chinese" : "in English");
        if (inChinese)
            chinese.on();
        // Lets the events posted by the language change run, so the measurements see the new texts
        // laid out and not the old geometry.
        QCoreApplication::processEvents();
        EXPECT_EQ(common->size(), QSize(1010, 700));
        // The helper lists the offending texts, so an empty string means none. Joining them by
        // line and comparing as a standard string makes a failure print exactly which ones are
        // cut.
        EXPECT_EQ(krig::cutTexts(page->stackPane()).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(krig::clippedWidgets(page->stackPane()).join(QLatin1Char('\n')).toStdString(), "");
    }
    chinese.off();
    common->close();
}

// The SIP stack tab of both models' common board dialog at its default
// size, in both languages: Set and Default below the framed sub-tabs,
// nothing across a frame's edge.
TEST_F(Ruv1000BoardsTest, TheSipStackTabHoldsSetAndDefaultBelowItsFrame)
{
    seedAndLink();
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    for (const int model : {Ruv1000NodePropertyDlg::kRuv1000, Ruv1000NodePropertyDlg::kRuv300}) {
        Ruv1000NodePropertyDlg *dlg = nodeDialog(model);
        // The SIP board sits in C-slot 1 on the RUV300, but in slot 3 on the RUV1000.
        const int sipBoard = model == Ruv1000NodePropertyDlg::kRuv300 ? 1 : kSip;
        for (const bool inChinese : {false, true}) {
            SCOPED_TRACE(testing::Message() << "model " << model << (inChinese ? " in Chinese" : ""));
            // Set before the dialog is opened, so each round measures it as it comes up in that
            // language, not only after a switch while it is visible.
            chinese.set(inChinese);
            dlg->executeCommonBrdDialog(sipBoard);
            Ruv1000CommonBrdCfgDialog *common = dlg->commonBoardDialog();
            common->tabWidget()->setCurrentWidget(common->sipStackPage());
            krig::settle();
            EXPECT_EQ(common->width(), 1010);
            // The width is fixed, but the height may exceed the default of 700 if the page needs
            // more room.
            EXPECT_GE(common->height(), 700);
            EXPECT_EQ(krig::acrossFrames(common->sipStackPage()).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(krig::clippedWidgets(common->sipStackPage()).join(QLatin1Char('\n')).toStdString(), "");
            common->close();
        }
    }
    chinese.off();
}

// The kind of statistics depends on how the board's serial number begins, with case taken into
// account: "DSP-7-0001" gives 0, while "Dsp-7-0001" differs in case and "XDSP-0001" has the
// letters further in, so both give 1.
TEST_F(Ruv1000BoardsTest, StatisticsOfADspBoardFollowItsSerialPrefix)
{
    seedAndLink();
    struct Case {
        const char *serial;
        int kind;
    };
    Ruv1000NodePropertyDlg *dlg = nodeDialog(Ruv1000NodePropertyDlg::kRuv1000);
    for (const Case &c : std::vector<Case>{{"DSP-7-0001", 0}, {"Dsp-7-0001", 1}, {"XDSP-0001", 1}}) {
        SCOPED_TRACE(c.serial);
        changeNode(kNode1000, [&](mcsim::Node &n) {
            mcsim::BoardSettingsOf(n.boardCtl, kNode1000, mcsim::kBrdDsp, 0).serial = c.serial;
        });
        Ruv1000CommonBrdCfgDialog common(dlg);
        // Goes to another board first, so that choosing the DSP board is a real change and loads
        // its page again with the serial number just written to the MC.
        common.selectBoard(kXoip);
        common.selectBoard(kDsp);
        // Confirms that the dialog has read the new serial number; without this a wrong kind below
        // could simply come from an old one. The type stays 21 throughout, only the kind varies.
        EXPECT_EQ(common.generalPage()->generalPageInfo->serialNoEdit->text(), QLatin1String(c.serial));
        EXPECT_EQ(common.statPage()->statType(), 21);
        EXPECT_EQ(common.statPage()->boardKind(), c.kind);
    }
}

// Net1 data is read by a thread, so an answer can arrive after the user has moved on to another
// board. The dialog must take it only if node, board number and type all match the current
// selection.
TEST_F(Ruv1000BoardsTest, Net1AnswersForAnotherBoardAreIgnored)
{
    seedAndLink();
    Ruv1000NodePropertyDlg *dlg = nodeDialog(Ruv1000NodePropertyDlg::kRuv1000);
    Ruv1000CommonBrdCfgDialog common(dlg);
    common.selectBoard(kXoip);
    // The real answer has to be in before the values are noted. If it came later, it would change
    // the fields during the loop and look like a wrongly accepted one.
    ASSERT_TRUE(krig::waitFor([&] { return !common.portEdit()->text().isEmpty(); }, krig::kDeadlineMs));
    const QString ip = common.connectIpEdit()->text(), port = common.portEdit()->text();
    // Each row differs from the selected board in just one part: the board number, then the type,
    // then the node. A comparison that left out any of the three would let one row through.
    const struct {
        int node, board, type;
    } others[] = {{kNode1000, kDsp, BRD_TYPE_XOIP}, {kNode1000, kXoip, BRD_TYPE_DSP}, {kNode300, kXoip, BRD_TYPE_XOIP}};
    for (const auto &o : others) {
        common.updateCurrentNet1ConfigData(o.node, o.board, o.type, "192.0.2.99", 7777);
        EXPECT_EQ(common.connectIpEdit()->text(), ip);
        EXPECT_EQ(common.portEdit()->text(), port);
    }
    // The same address and port with all three parts matching. This proves that the rows above
    // were refused for their identity and not for their data.
    common.updateCurrentNet1ConfigData(kNode1000, kXoip, BRD_TYPE_XOIP, "192.0.2.99", 7777);
    EXPECT_EQ(common.connectIpEdit()->text(), QStringLiteral("192.0.2.99"));
    EXPECT_EQ(common.portEdit()->text(), QStringLiteral("7777"));
}

// The tree shows the trunk boards that the view has, two for the RUV1000 and one for the RUV300,
// with eight spans below each. Boards that leave or return must take along or bring back their
// spans.
TEST_F(Ruv1000BoardsTest, TheDChannelTabListsTheViewsTrunkBoardsAndTheirSpans)
{
    seedAndLink();
    changeNode(kNode1000, [](mcsim::Node &n) {
        // The first configuration byte decides the name of a span: 0 shows as E1, 1 as T1 and 2 as
        // J1. An alias follows after a colon, as in "[3]T1:abc"; span 4 has the same type without
        // one and gets no colon.
        n.mb.spans[mcsim::SpanAddr{0, 3}].cfg[0] = 1;
        n.mb.spans[mcsim::SpanAddr{0, 3}].alias = "abc";
        n.mb.spans[mcsim::SpanAddr{0, 4}].cfg[0] = 1;
        n.mb.spans[mcsim::SpanAddr{0, 5}].cfg[0] = 2;
    });
    for (int model : {Ruv1000NodePropertyDlg::kRuv1000, Ruv1000NodePropertyDlg::kRuv300}) {
        SCOPED_TRACE(model);
        Ruv1000NodePropertyDlg *dlg = nodeDialog(model);
        Ruv1000CommonBrdCfgDialog common(dlg);
        // The RUV300 has no PRI board, so its DSP board is chosen instead; the trunk tree is
        // filled all the same, although the D-channel tab doesn't belong to that board.
        common.selectBoard(model == Ruv1000NodePropertyDlg::kRuv300 ? 0 : kPri);
        RuvSignalBrdPriSpanTree *trunks = common.trunkSpanTree();
        QStringList expected{"[0] Trunk interface board"};
        if (model == Ruv1000NodePropertyDlg::kRuv1000)
            expected << "[1] Trunk interface board";
        EXPECT_EQ(treeTexts(trunks->trunkItem(0)->treeWidget()), expected);
        ASSERT_EQ(trunks->trunkItem(0)->childCount(), 8);
        if (model == Ruv1000NodePropertyDlg::kRuv300)
            continue;
        const QStringList spans{"[0]E1", "[1]E1", "[2]E1", "[3]T1:abc", "[4]T1", "[5]J1", "[6]E1", "[7]E1"};
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ(trunks->trunkItem(0)->child(s)->text(0), spans.at(s));
        // The PRI board the dragged spans are to serve.
        const auto *span = static_cast<RuvPriD_ChannelTreeWidgetItem *>(trunks->trunkItem(0)->child(3));
        EXPECT_EQ(span->info()->priBrd.brdNo, kPri);
        EXPECT_EQ(span->info()->spanCfg[0], 1);
        // Items for no board of the view are never read nor shown.
        EXPECT_EQ(trunks->trunkItem(2)->info()->spanBrd.brdType, 255);
        EXPECT_EQ(trunks->trunkItem(2)->treeWidget(), nullptr);

        // A trunk board leaving takes its eight spans; coming back brings eight new.
        ASSERT_TRUE(rig.mc.network().removeBoard(kNode1000, {SlotGroup::T, 1}));
        // Two steps are needed: the node dialog's list has to show the slot as empty first, and
        // only then can refreshWorkState() carry this into the tree.
        ASSERT_TRUE(refreshUntil(*dlg, [&] { return dlg->spanBoardList[1].brdType == 255; }));
        common.refreshWorkState();
        EXPECT_EQ(trunks->trunkItem(1)->childCount(), 0);
        EXPECT_EQ(trunks->trunkItem(1)->text(0), QStringLiteral("[1] Uninstall"));
        ASSERT_TRUE(rig.mc.network().putBoard(kNode1000, {SlotGroup::T, 1},
                                              mcsim::Board{mcsim::kBrdTrunk, mcsim::kBrdWorking, 0}));
        // The board returns as a plain trunk board, while it was seeded with type 12. Waiting for
        // the new type therefore can't be satisfied by what the list held before the removal.
        ASSERT_TRUE(refreshUntil(*dlg, [&] { return dlg->spanBoardList[1].brdType == mcsim::kBrdTrunk; }));
        common.refreshWorkState();
        EXPECT_EQ(trunks->trunkItem(1)->childCount(), 8);
    }
}

// ---- the span board dialog -----------------------------------------------------------------

TEST_F(Ruv1000BoardsTest, SpanTextsPicturesAndRecordsFollowTheMc)
{
    seedAndLink();
    struct Span {
        int span;
        uint8_t active, type;
        uint16_t alarm;
        const char *alias;
        bool resetting;
        QString text;
        QPixmap picture;
        uint8_t recordActive;
    };
    const QPixmap null = RuvPixmap::whiteMasked(QStringLiteral(":/images/Null.bmp"));
    const auto state = [](RuvSpanState::State s) { return RuvSpanState::icon(s); };
    // Each row gives a span's state in the MC, then the text and picture expected. Alarm and
    // active state together choose the picture: active 2 with alarm 0x10 shows ActiveWithAlarm,
    // active 0 with alarm 4 shows DeactiveWithAlarm. Type 7 has no name and gives "Unknown", and
    // active 3 in the same row gives the null picture.
    const std::vector<Span> spans = {
        {0, 2, 0, 0, "", false, "[0]E1", state(RuvSpanState::Active), 2},
        {1, 2, 2, 0x10, "toCity", false, "[1]J1:toCity", state(RuvSpanState::ActiveWithAlarm), 2},
        {2, 3, 7, 0, "", false, "[2] Unknown", null, 3},
        {3, 1, 1, 0, "abc", false, "[3]T1:abc", state(RuvSpanState::ActiveWithError), 1},
        {4, 0, 0, 0, "", false, "[4]E1", state(RuvSpanState::Deactive), 0},
        {5, 0, 0, 4, "", false, "[5]E1", state(RuvSpanState::DeactiveWithAlarm), 0},
        {6, 2, 0, 0, "", true, "[6]E1", null, 0},
    };
    changeNode(kNode1000, [&](mcsim::Node &n) {
        for (const Span &s : spans) {
            mcsim::MbSpan &m = n.mb.spans[mcsim::SpanAddr{0, static_cast<uint8_t>(s.span)}];
            m.active = s.active;
            m.cfg[0] = s.type;
            m.alias = s.alias;
            // An entry is written only for a real alarm, so the rows with 0 also cover a span that
            // has no alarm record at all.
            if (s.alarm)
                n.spanAlarms[mcsim::SpanAddr{0, static_cast<uint8_t>(s.span)}] = s.alarm;
        }
    });
    // Marks span 6 of board 0 as being reset on the program's side; the MC still reports it active
    // with 2. The mark must win: the null picture, and 0 for both active and alarm in the record.
    addResetSpanInfo(kNode1000, 0, 6);
    Ruv1000NodePropertyDlg *dlg = nodeDialog(Ruv1000NodePropertyDlg::kRuv1000);
    dlg->executeSpanBrdDialog(0);
    Ruv1000SpanBrdCfgDialog *dialog = dlg->spanBoardDialog();
    ASSERT_NE(dialog, nullptr);
    tick(dlg);
    RuvSpanChannelTreeWidgetItem *board = dialog->boardItem(0);
    ASSERT_EQ(board->childCount(), 8);
    for (const Span &s : spans) {
        SCOPED_TRACE(s.span);
        auto *item = board->spanItem(s.span);
        EXPECT_EQ(item->text(0), s.text);
        EXPECT_TRUE(showsPicture(item, s.picture));
        EXPECT_EQ(item->info->spanNo, s.span);
        EXPECT_EQ(item->info->active, s.resetting ? 0 : s.active);
        EXPECT_EQ(item->info->alarm, s.resetting ? 0 : s.alarm);
    }
    dialog->close();
}

// Follows the span tree from its first opening through a choice of spans to a board that leaves
// and returns. The main rule is that span items are destroyed with their board, so every place
// that remembers one must let go of it.
TEST_F(Ruv1000BoardsTest, TheSpanTreeShowsTheViewsBoardsAndForgetsSpansThatGo)
{
    seedAndLink();
    // The unknown state's legend text, joined by the ideographic comma.
    const QString unknown = QStringLiteral("Uninstall") + QChar(0x3001) + QStringLiteral("Unknown");
    for (int model : {Ruv1000NodePropertyDlg::kRuv300, Ruv1000NodePropertyDlg::kRuv1000}) {
        SCOPED_TRACE(model);
        Ruv1000NodePropertyDlg *dlg = nodeDialog(model);
        Ruv1000SpanBrdCfgDialog dialog(dlg);
        EXPECT_EQ(dialog.boardItem(0)->text(0), QStringLiteral("[0]") + unknown);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Trunk Interface Daughter Board Property(E1/T1/J1)"));
        EXPECT_EQ(dialog.refreshButton(), nullptr);
        // First opening: the board chosen is already the view's.
        dialog.execute();
        dialog.selectBoard(0);
        EXPECT_EQ(krig::tabTexts(dialog.tabWidget()), (QStringList{"Span config", "Span loop back", "Span channel loop back",
                                                              "Mix", "Statistical Info"}));
        dialog.updateSpanSubBoardTreeInfo();
        // Node 3 has one trunk board and node 2 has two. The dialog has an item for each possible
        // position, but the tree shows only those that belong to the view.
        const int boardsShown = model == Ruv1000NodePropertyDlg::kRuv300 ? 1 : 2;
        EXPECT_EQ(dialog.tree()->topLevelItemCount(), boardsShown);
        EXPECT_EQ(dialog.boardItem(0)->text(0), QStringLiteral("[0] Trunk interface board"));
        if (model == Ruv1000NodePropertyDlg::kRuv300) {
            dialog.close();
            continue;
        }
        // Span to span keeps the tabs; the board after a span rebuilds them.
        RuvSpanChannelTreeWidgetItem *board = dialog.boardItem(1);
        dialog.storeSelectedBoard(board->spanItem(2));
        const QStringList spanTabs{"Span config", "Span loop back", "Span channel loop back",
                                   "About the alarm information..."};
        EXPECT_EQ(krig::tabTexts(dialog.tabWidget()), spanTabs);
        // Brings the alarm page to the front before the next span is chosen, so that both pages
        // are seen to move on to the new span while the tabs stay as they are.
        dialog.tabWidget()->setCurrentIndex(3);
        dialog.storeSelectedBoard(board->spanItem(5));
        EXPECT_EQ(krig::tabTexts(dialog.tabWidget()), spanTabs);
        EXPECT_EQ(dialog.configPage()->clickedItem(), board->spanItem(5));
        EXPECT_EQ(dialog.alarmPage()->clickedItem(), board->spanItem(5));

        // Board 1 leaves: its eight spans go, and nobody keeps one.
        ASSERT_TRUE(rig.mc.network().removeBoard(kNode1000, {SlotGroup::T, 1}));
        ASSERT_TRUE(refreshUntil(*dlg, [&] { return dlg->spanBoardList[1].brdType == 255; }));
        dialog.updateSpanSubBoardTreeInfo();
        EXPECT_EQ(board->childCount(), 0);
        EXPECT_EQ(board->text(0), QStringLiteral("[1] Uninstall"));
        // The dialog, its two pages and the tree each keep a pointer to the chosen span. All four
        // have to be null once the span items are gone, or the next click or refresh would use a
        // dead item.
        EXPECT_EQ(dialog.currentItem(), nullptr);
        EXPECT_EQ(dialog.configPage()->clickedItem(), nullptr);
        EXPECT_EQ(dialog.alarmPage()->clickedItem(), nullptr);
        EXPECT_EQ(dialog.tree()->pressedItem, nullptr);

        ASSERT_TRUE(rig.mc.network().putBoard(kNode1000, {SlotGroup::T, 1},
                                              mcsim::Board{mcsim::kBrdTrunk, mcsim::kBrdWorking, 0}));
        ASSERT_TRUE(refreshUntil(*dlg, [&] { return dlg->spanBoardList[1].brdType == mcsim::kBrdTrunk; }));
        dialog.updateSpanSubBoardTreeInfo();
        // The board's own item stays the same throughout, so the pointer taken before the removal
        // is still good; only the span items below it are new.
        ASSERT_EQ(board->childCount(), 8);
        EXPECT_EQ(board->spanItem(7)->text(0), QStringLiteral("[7]E1"));
        // Nothing is selected after the removal, so the board has to be chosen again. Its own tabs
        // must then replace the four span tabs left from before.
        dialog.storeSelectedBoard(board);
        EXPECT_EQ(krig::tabTexts(dialog.tabWidget()), (QStringList{"Span config", "Span loop back", "Span channel loop back",
                                                              "Mix", "Statistical Info"}));
        EXPECT_EQ(dialog.statPage()->statType(), 31);

        // While polling pauses the tree stays as it is.
        changeNode(kNode1000, [](mcsim::Node &n) { n.mb.spans[mcsim::SpanAddr{1, 0}].cfg[0] = 1; });
        // The change is already in the MC when the pause begins, so only the pause keeps the text
        // at E1. After it ends, a single update shows T1.
        pauseStatusPolling();
        dialog.updateSpanSubBoardTreeInfo();
        EXPECT_EQ(board->spanItem(0)->text(0), QStringLiteral("[0]E1"));
        resumeStatusPolling();
        dialog.updateSpanSubBoardTreeInfo();
        EXPECT_EQ(board->spanItem(0)->text(0), QStringLiteral("[0]T1"));
        dialog.close();
    }
}

// ---- holds, buttons, a silent MC -----------------------------------------------------------

TEST_F(Ruv1000BoardsTest, EachDialogHoldsTheNodeAndTheViewOnceWhileShown)
{
    seedAndLink();
    Ruv1000NodePropertyDlg *dlg = nodeDialog(Ruv1000NodePropertyDlg::kRuv1000);
    Ruv1000FrontView *view = dlg->mainBoardView();
    // Counts how often the node dialog reports that its last user has gone. This must happen once,
    // and not while one of the two board dialogs is still open.
    QSignalSpy ended(dlg, &Ruv1000NodePropertyDlg::destroyMyself);
    ASSERT_EQ(dlg->refreshUsers(), 0);

    // Opening an already open dialog for another board only changes the selection. The second call
    // must not take a second hold, or one close could not bring the counts back to 0.
    dlg->executeCommonBrdDialog(kXoip);
    dlg->executeCommonBrdDialog(kDsp);
    // A QPointer turns null when its object is destroyed, which lets the end of the test tell a
    // dialog that was merely closed from one that was deleted.
    QPointer<Ruv1000CommonBrdCfgDialog> common = dlg->commonBoardDialog();
    EXPECT_TRUE(common->refreshActive());
    EXPECT_EQ(view->refreshUsers(), 1);
    EXPECT_EQ(dlg->refreshUsers(), 2);  // the dialog's and the view's
    dlg->executeSpanBrdDialog(1);
    dlg->executeSpanBrdDialog(0);
    QPointer<Ruv1000SpanBrdCfgDialog> spans = dlg->spanBoardDialog();
    EXPECT_TRUE(spans->refreshActive());
    EXPECT_EQ(view->refreshUsers(), 2);
    // Two board dialogs and the view make three. The view holds the node once however many users
    // it has itself, so the count goes 2, 3, back to 2 after the first close, and to 0 when the
    // second close ends the view's hold as well.
    EXPECT_EQ(dlg->refreshUsers(), 3);

    // Escape closes as the close button does.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(common, &escape);
    EXPECT_FALSE(common->isVisible());
    EXPECT_FALSE(common->refreshActive());
    EXPECT_FALSE(common->holdsMainBoardView());
    EXPECT_EQ(view->refreshUsers(), 1);
    EXPECT_EQ(dlg->refreshUsers(), 2);
    EXPECT_EQ(ended.count(), 0);
    spans->close();
    EXPECT_EQ(view->refreshUsers(), 0);
    EXPECT_EQ(dlg->refreshUsers(), 0);
    EXPECT_EQ(ended.count(), 1);
    // Closed, kept: a closed dialog is not refreshed by the tick.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(common && spans);
    EXPECT_EQ(dlg->commonBoardDialog(), common.data());
    // With both dialogs closed, a tick has nobody to show spans to, so the number of span status
    // requests must not rise.
    const size_t reads = received(mcsim::kMtMbGetSpanStatus);
    tick(dlg);
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), reads);
}

// The two dialogs lead to each other without closing either one. Both buttons of the span dialog
// end at board 0 of the common dialog.
TEST_F(Ruv1000BoardsTest, TheButtonsOpenEachOther)
{
    seedAndLink();
    Ruv1000NodePropertyDlg *dlg = nodeDialog(Ruv1000NodePropertyDlg::kRuv1000);
    dlg->executeCommonBrdDialog(kSip);
    Ruv1000CommonBrdCfgDialog *common = dlg->commonBoardDialog();
    EXPECT_EQ(common->spanButton()->text(), QStringLiteral("[E1/T1/J1]Config"));
    common->spanButton()->click();
    Ruv1000SpanBrdCfgDialog *spans = dlg->spanBoardDialog();
    ASSERT_NE(spans, nullptr);
    EXPECT_TRUE(spans->isVisible());
    EXPECT_TRUE(common->isVisible());
    for (QPushButton *button : {spans->signalButton(), spans->resourceButton()}) {
        SCOPED_TRACE(button->text().toStdString());
        // Moves away from board 0 before each click; otherwise the second button would pass
        // without having done anything.
        common->selectBoard(kSip);
        button->click();
        EXPECT_TRUE(common->isVisible());
        EXPECT_TRUE(spans->isVisible());
        EXPECT_EQ(common->currentItem(), common->boardItem(0));
    }
    // The two dialogs and the view, as if each had been opened once: the clicks on dialogs already
    // open added no hold.
    EXPECT_EQ(dlg->refreshUsers(), 3);
    common->close();
    spans->close();
}

// Both open dialogs want span status from an MC that doesn't answer. The missing answer must be
// waited for once and then remembered, not waited for again by each dialog and at each tick,
// because every wait blocks the tick.
TEST_F(Ruv1000BoardsTest, WithSpanStatusSilencedATickCostsOneTimeOut)
{
    seedAndLink();
    Ruv1000NodePropertyDlg *dlg = nodeDialog(Ruv1000NodePropertyDlg::kRuv1000);
    dlg->executeCommonBrdDialog(kPri);
    dlg->executeSpanBrdDialog(0);
    // One tick with the MC still answering, so that the first fill of both dialogs is done before
    // the requests are counted.
    tick(dlg);
    // Any answer ends the silence, the pollers' too: without them only the
    // ticks talk to the MC.
    ASSERT_TRUE(window->devManager->stopThreads());
    // Sets the time allowed for an answer, so that the wait for the silent message stays short.
    OAM_sr_settimeout(200);
    // Silences just this one message type; the MC goes on answering all others.
    mcsim::Script silent;
    silent.mt = mcsim::kMtMbGetSpanStatus;
    silent.silent = true;
    rig.mc.script(silent);
    const size_t before = received(mcsim::kMtMbGetSpanStatus);
    for (int t = 1; t <= 2; ++t) {
        tick(dlg);
        // The MC counts a request when it receives it, which may be a little after the tick
        // returns, so the test waits for the first one. The exact comparison then rules out a
        // second. If 40 had been received before, the count must be 41 after the first tick and
        // still 41 after the second.
        EXPECT_TRUE(krig::waitFor([&] { return received(mcsim::kMtMbGetSpanStatus) >= before + 1; }));
        EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), before + 1) << "tick " << t;
    }
    dlg->commonBoardDialog()->close();
    dlg->spanBoardDialog()->close();
}

// A switch of language must reach the titles, tabs and status line of open dialogs at once, while
// the board names in the tree follow at the next tick.
TEST_F(Ruv1000BoardsTest, ALanguageChangeRetitlesBothDialogs)
{
    seedAndLink();
    Ruv1000NodePropertyDlg *dlg = nodeDialog(Ruv1000NodePropertyDlg::kRuv1000);
    dlg->executeCommonBrdDialog(kXoip);
    dlg->executeSpanBrdDialog(0);
    Ruv1000CommonBrdCfgDialog *common = dlg->commonBoardDialog();
    Ruv1000SpanBrdCfgDialog *spans = dlg->spanBoardDialog();
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    const auto zh = [](const char *context, const char *source) { return krig::Chinese::text(context, source); };
    // Guards the comparisons below: if the translation were missing, source and translated text
    // would be equal, and a dialog that never changed its title would pass.
    EXPECT_NE(zh("Ruv1000CommonBrdCfgDialog", "DSP/XOIP/PRI/SS7-Configure"),
              QStringLiteral("DSP/XOIP/PRI/SS7-Configure"));
    EXPECT_EQ(common->windowTitle(), zh("Ruv1000CommonBrdCfgDialog", "DSP/XOIP/PRI/SS7-Configure"));
    EXPECT_EQ(common->tabWidget()->tabText(3), zh("Ruv1000CommonBrdCfgDialog", "Mix"));
    // The selected board's status, not the empty line.
    EXPECT_EQ(common->statusLabel()->text(), zh("RuvBoardStatusTable", "Status> %1").arg(zh("QObject", "Working")));
    // The span dialog shows the empty slot's tabs, both disabled.
    EXPECT_EQ(spans->tabWidget()->count(), 2);
    EXPECT_FALSE(spans->tabWidget()->isTabEnabled(0));
    tick(dlg);
    // Checked after the tick because the tree's texts are written when the tree is refreshed.
    EXPECT_EQ(common->boardItem(kPri)->text(0), zh("Ruv1000CommonBrdCfgDialog", "[Virtual] *PRI Board"));
    chinese.off();
    common->close();
    spans->close();
}

// A language switch, either way, keeps the selected board's status on the
// status line, for both models; with no board selected the line is empty.
TEST_F(Ruv1000BoardsTest, ALanguageSwitchKeepsTheStatusOfTheSelectedBoard)
{
    seedAndLink();
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    // The status line of a state as the language now shows it.
    const auto status = [](const char *state) {
        // Translates the frame and the state separately, since they come from different contexts.
        // It is worked out at each call and so follows the language set at that moment.
        return krig::Chinese::text("RuvBoardStatusTable", "Status> %1").arg(krig::Chinese::text("QObject", state));
    };
    const struct {
        int model;
        int board;
        // The untranslated text of the state. It serves both as what the English status line shows
        // and as the key for the translation, so it must be spelled just as the program has it.
        const char *status;
    } cases[] = {
        {Ruv1000NodePropertyDlg::kRuv1000, kXoip, "Working"},
        {Ruv1000NodePropertyDlg::kRuv1000, kSs7, "Stoped"},
        {Ruv1000NodePropertyDlg::kRuv300, kDsp, "Working"},
    };
    for (const auto &c : cases) {
        // Model and board in one number for the trace.
        SCOPED_TRACE(c.model * 10 + c.board);
        Ruv1000NodePropertyDlg *dlg = nodeDialog(c.model);
        dlg->executeCommonBrdDialog(c.board);
        Ruv1000CommonBrdCfgDialog *common = dlg->commonBoardDialog();
        ASSERT_EQ(common->statusLabel()->text(), QStringLiteral("Status> ") + QLatin1String(c.status));
        // Switches to Chinese and back while the dialog stays open, with the same board selected
        // throughout.
        for (const bool toChinese : {true, false}) {
            chinese.set(toChinese);
            EXPECT_EQ(common->statusLabel()->text().toStdString(), status(c.status).toStdString());
        }
        // Compared with the plain English text once more, so that the way back is checked without
        // relying on the translation helper.
        EXPECT_EQ(common->statusLabel()->text(), QStringLiteral("Status> ") + QLatin1String(c.status));
        common->close();
    }
}

}  // namespace

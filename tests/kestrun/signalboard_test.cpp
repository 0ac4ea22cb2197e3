// The signal board dialogs of RUV4000 and RUV6000 nodes against mcsim's demo
// network: node 0 (RUV6000) has PRI, SS7 and SIP boards in R-slots 0-2,
// node 1 (RUV4000) PRI and SIP boards in R-slots 0-1. A stand-in node dialog
// holds the slot records; every box is recorded.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "picture_rig.h"
#include "language_rig.h"
#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruv4000signalbrdcfgdlg.h"
#include "boards/ruv6000signalbrdcfgdlg.h"
#include "boards/ruvpingtabpage.h"
#include "boards/ruvsignalboardtreewidget.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "boards/ruvstatinfotabpage.h"
#include "boards/ruvsubboardgeneralinfotabpage.h"
#include "boards/ruvsubboardroutepathtablewidget.h"
#include "maintenance/ruvgetnet1configthread.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "base/ruvnetworkchanges.h"
#include "chassis_rig.h"
#include "fake_node_context.h"
#include "families.h"
#include "mc_rig.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "signalling/ruvpri_d_channeltablewidget.h"
#include "signalling/ruvprid_channeltreewidget.h"
#include "signalling/ruvprid_channeltreewidgetitem.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "signalling/ruvsignalbrdprispantree.h"
#include "signalling/ruvsipbrdsipstacktabpage.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "widgets/ruvpixmap.h"
#include "wire_rig.h"
#include "probe_rig.h"
#include "text_rig.h"

// The pictures live in the console's static library.
static void initImages() { Q_INIT_RESOURCE(images); }

namespace {

using krig::waitFor;


using krig::argbImage;

// Runs the dialogs against an in-process mcsim through the real console API. GoogleTest builds a
// new fixture for each test, so the simulated network, the slot records and the recorded boxes
// start over, while the API link, its timeout and the reset registry lie outside the fixture and
// are put back in TearDown.
class SignalBoardTest : public ::testing::Test {
protected:
    // The steps build on each other: the network is changed before the console connects, the link
    // must be up before boards are asked for, and the slot records are filled before a test makes
    // a dialog that reads them. A failed ASSERT here makes GoogleTest skip the test body but still
    // run TearDown.
    void SetUp() override
    {
        initImages();
        setMainWindowParent(&hiddenParent);
        krig::McRig::useFreshLogDir("signal");
        // Node 0 has a fibre trunk board with two fibres; node 1 a SIP board in R-slot 1.
        rig.mc.network().updateNode(0, [](mcsim::Node &n) { n.fiber = mcsim::kBrdFiberTrunk; });
        // Boards are keyed by slot group and number, so this puts a working SIP board into R-slot
        // 1 of node 1, matching the record written for node1 further down.
        rig.mc.network().updateNode(1, [](mcsim::Node &n) {
            n.boards[{mcsim::SlotGroup::R, 1}] = mcsim::Board{mcsim::kBrdSip, mcsim::kBrdWorking, 0};
        });
        // A return of 0 does not yet mean that the link stands, which is why the next line waits
        // for the link before anything is asked.
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(krig::waitLinkOk());
        // Telvord's board cache answers the fibre queries once a node list was asked for.
        int32_t count = 0;
        I_NODE_INFO_EX nodes[8];
        // The count and the list are thrown away; the call is made for its effect on the polling.
        OAM_mc_getallnode(&count, nodes, 0);
        // Node 0 must report the fibre trunk board set above, while node 1 merely has to answer.
        // Both calls write the same variable, which works because && compares node 0's value
        // before the second call overwrites it.
        ASSERT_TRUE(waitFor([] {
            uint8_t fiber = 0;
            return OAM_com_chkbrdexistEx(0, &fiber, 0) == 0 && fiber == mcsim::kBrdFiberTrunk &&
                   OAM_com_chkbrdexistEx(1, &fiber, 0) == 0;
        }));
        // The demo's R-slots, all working.
        for (auto [ctx, types] : {std::pair{&node0, std::array<unsigned char, 4>{3, 4, 6, 255}},
                                  std::pair{&node1, std::array<unsigned char, 4>{3, 6, 255, 255}}})
            for (int n = 0; n < 4; ++n) {
                // Types 3, 4 and 6 are PRI, SS7 and SIP, and 255 is an empty slot. Status 4 is
                // working. For node 0 the list {3, 4, 6, 255} thus gives three working boards and
                // slot 3 with type 255 and status 0.
                ctx->rSlots[n].brdType = types[n];
                ctx->rSlots[n].brdStatus = types[n] == 255 ? 0 : 4;
            }
        // Trunk boards in T-slot 0 (the fibre trunk board in node 0's T-slot 1
        // has no span board picture: the node dialog shows it as empty).
        node0.tSlots[0].brdType = BRD_TYPE_TRUNK;
        node1.tSlots[0].brdType = BRD_TYPE_TRUNK;
    }

    // Dialogs go first, while the API link and the main window parent they were made under still
    // exist. GoogleTest calls this after a failed ASSERT too, so the settings a test changed
    // halfway are also put back.
    void TearDown() override
    {
        dialogs.clear();
        // Forget this test's resets.
        delete new RuvResetBoardContext;
        // Several tests shorten this timeout to 300 and may stop at a failed ASSERT before
        // restoring it, so it is set back here for whichever test runs next.
        OAM_sr_settimeout(22000);
        OAM_Api_Uninit();
        setMainWindowParent(nullptr);
    }

    // Builds a dialog without choosing a board or showing it; the fixture owns it, so callers must
    // not delete the pointer. The cast is needed because the two branches of the conditional yield
    // pointers to different classes, and the compiler finds no common type until one of them is
    // the base pointer.
    RuvSignalBrdCfgDlg *make(krig::FakeNodeContext &ctx, bool ruv6000)
    {
        RuvSignalBrdCfgDlg *dlg = ruv6000 ? static_cast<RuvSignalBrdCfgDlg *>(new Ruv6000SignalBrdCfgDlg(&ctx))
                                          : new Ruv4000SignalBrdCfgDlg(&ctx);
        dialogs.emplace_back(dlg);
        return dlg;
    }

    // Chooses the board before the window is shown, so the reads for that board are already sent
    // when this returns. A test that counts messages for the opening has to take its first count
    // before calling it.
    RuvSignalBrdCfgDlg *open(krig::FakeNodeContext &ctx, int slot, bool ruv6000 = true)
    {
        RuvSignalBrdCfgDlg *dlg = make(ctx, ruv6000);
        dlg->selectBoard(slot);
        dlg->execute();
        return dlg;
    }

    // Sends one control line to mcsim and requires a reply that begins with "ok"; rfind with
    // position 0 is a prefix test. An ASSERT in a helper leaves the helper alone, so after a bad
    // reply the test is marked failed but its remaining lines still run.
    void mc(const std::string &line)
    {
        const std::string reply = rig.control(line);
        ASSERT_EQ(reply.rfind("ok", 0), 0u) << line << ": " << reply;
    }

    // Counts the messages of one type that reached mcsim. Opening a dialog already sends some, so
    // tests note the count first and compare the difference.
    size_t received(uint16_t mt) const { return rig.received(mt); }

    // Returned by value: a list taken earlier stays as it was when more resets arrive.
    std::vector<uint8_t> node0Resets() { return rig.mc.network().node(0)->mb.resets; }

    // Item views take their mouse events on the viewport, and visualItemRect gives viewport
    // coordinates, so both events go there and not to the tree itself. The item must be in the
    // tree and visible, or its rectangle is empty and the click lands elsewhere.
    static void click(RuvSignalBoardTreeWidget *tree, QTreeWidgetItem *item, Qt::MouseButton button)
    {
        const QPoint at = tree->visualItemRect(item).center();
        QTest::mousePress(tree->viewport(), button, {}, at);
        QTest::mouseRelease(tree->viewport(), button, {}, at);
    }

    QWidget hiddenParent;
    krig::McRig rig;
    krig::BoxRecorder boxes;
    krig::FakeNodeContext node0{0};
    krig::FakeNodeContext node1{1};
    // Declared after node0 and node1, whose addresses the dialogs are given. Members are destroyed
    // in reverse order, so the dialogs would go before the nodes even if TearDown had not cleared
    // them.
    std::vector<std::unique_ptr<RuvSignalBrdCfgDlg>> dialogs;
};

// ---- the window ------------------------------------------------------------------------

TEST_F(SignalBoardTest, BothModelsBuildTheWindowWithItsLegendAndSplitter)
{
    // The dialogs here are made but never given a board, so what is checked is the state before
    // the first choice.
    for (const bool ruv6000 : {false, true}) {
        RuvSignalBrdCfgDlg *dlg = make(node0, ruv6000);
        EXPECT_EQ(dlg->windowTitle(), "Signal board property(PRI/SS7/SIP)");
        // The smallest width is the same for both models; the height is 700 for the RUV6000 and
        // 730 for the RUV4000.
        EXPECT_EQ(dlg->minimumSize(), QSize(970, ruv6000 ? 700 : 730));
        const QStringList legend{"Uninstall",          "Working", "Link failure", "User stoped", "Stoped",
                                 "Boot Failure[TFFS ERROR]", "Boot Failure[LOAD APP]"};
        // Rows stand 20 pixels apart starting at y = 5, so row 3, "User stoped", is at (25, 65).
        // The list above has to hold a text for each of the kLegendRows rows.
        for (int k = 0; k < RuvSignalBrdCfgDlg::kLegendRows; ++k) {
            EXPECT_EQ(dlg->legendText(k)->text(), legend[k]);
            EXPECT_EQ(dlg->legendText(k)->pos(), QPoint(25, 5 + 20 * k));
        }
        EXPECT_EQ(krig::tabTexts(dlg->tabWidget()),
                  QStringList({"Gneneral", "IP route info", "Gateway", "Statistical Info", "Ping"}));
        // The board items exist from construction, but they are not in the tree until it is first
        // filled, hence the count of 0 on the next line.
        EXPECT_EQ(dlg->boardItem(2)->text(0), "[2]Uninstall");
        EXPECT_EQ(dlg->tree()->topLevelItemCount(), 0);
        // The event is sent by hand, so the dialog's real size does not change and the splitter
        // must be laid out from the size in the event: 1000 x 800 leaves 976 x 725, which is 24
        // less in width and 75 less in height.
        QResizeEvent resize(QSize(1000, 800), dlg->size());
        QApplication::sendEvent(dlg, &resize);
        EXPECT_EQ(dlg->splitter()->size(), QSize(976, 725));
    }
}

// ---- tab sets --------------------------------------------------------------------------------

TEST_F(SignalBoardTest, SelectingABoardShowsTheTabsOfItsType)
{
    // The expected sets differ in length and order, five tabs for PRI, six for SS7 and seven for
    // SIP, so the same index can mean another tab on another board.
    const QStringList pri{"Gneneral", "IP route info", "D-Channel config", "Statistical Info", "Ping"};
    const QStringList ss7{"Gneneral", "IP route info", "Stack", "About Alarm...", "Statistical Info", "Ping"};
    const QStringList sip{"Gneneral",         "IP route info", "SIP stack", "Gateway", "Statistical Info",
                          "SIP Trunk Statistical Info", "Ping"};
    // One board to open and what its window must show: the tabs, the one in front on the first
    // opening, and whether the second port's box can be used.
    struct Case {
        int node;
        int slot;
        QStringList tabs;
        QString current;
        bool secondPort;
    };
    // An SS7 board opens on "Stack", the other boards on their first tab. The second port belongs
    // to the SIP boards. Slot 3 of node 0 is empty and leaves a single tab, spelled "General"
    // here, unlike the first tab of an installed board.
    const Case cases[] = {
        {0, 0, pri, "Gneneral", false},
        {1, 0, pri, "Gneneral", false},
        {0, 1, ss7, "Stack", false},
        {0, 2, sip, "Gneneral", true},
        {1, 1, sip, "Gneneral", true},
        {0, 3, {"General"}, "General", false},
    };
    for (const bool ruv6000 : {false, true})
        for (const Case &c : cases) {
            SCOPED_TRACE(QStringLiteral("RUV%1 node %2 slot %3").arg(ruv6000 ? 6000 : 4000).arg(c.node).arg(c.slot)
                             .toStdString());
            RuvSignalBrdCfgDlg *dlg = open(c.node == 0 ? node0 : node1, c.slot, ruv6000);
            EXPECT_EQ(krig::tabTexts(dlg->tabWidget()), c.tabs);
            EXPECT_EQ(dlg->tabWidget()->tabText(dlg->tabWidget()->currentIndex()), c.current);
            EXPECT_EQ(dlg->currentItem(), dlg->boardItem(c.slot));
            const GENERAL_PAGE_INFO &general = *dlg->generalPage()->generalPageInfo;
            EXPECT_EQ(general.brdNo, c.slot);
            // The ping page is checked as well because it keeps a board record of its own, which
            // must follow the choice.
            EXPECT_EQ(dlg->pingPage()->board().brdNo, c.slot);
            // Of these cases only the empty slot has a single tab, so the length of the list
            // serves as the mark for it.
            const bool empty = c.tabs.size() == 1;
            EXPECT_EQ(dlg->generalPage()->isEnabled(), !empty);
            if (!empty) {
                EXPECT_EQ(dlg->generalPage()->secondPortBox()->isEnabled(), c.secondPort);
            }
            if (empty) {
                // An empty slot shows a blank address with port "0". A board whose address could
                // not be read shows a blank port instead, as
                // AnUnreadConnectAddressShowsNothingOfThePreviousBoard checks.
                EXPECT_EQ(dlg->connectIpEdit()->text(), "");
                EXPECT_EQ(dlg->connectPortEdit()->text(), "0");
            }
            if (c.current == "Stack") {
                EXPECT_EQ(dlg->ss7Page()->boardItem(), dlg->boardItem(c.slot));
            }
        }
}

// The SIP stack tab at the window's default size, both models, both
// languages: Set and Default below the framed sub-tabs, nothing across a
// frame's edge.
TEST_F(SignalBoardTest, TheSipStackTabHoldsSetAndDefaultBelowItsFrame)
{
    // Switching is done per pass below, so each model is laid out in both languages; the texts
    // differ in width, which is what could push a widget over an edge.
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    for (const bool ruv6000 : {false, true})
        for (const bool inChinese : {false, true}) {
            SCOPED_TRACE(testing::Message() << "RUV" << (ruv6000 ? 6000 : 4000) << (inChinese ? " in Chinese" : ""));
            chinese.set(inChinese);
            RuvSignalBrdCfgDlg *dlg = open(node0, 2, ruv6000);
            dlg->tabWidget()->setCurrentWidget(dlg->sipPage());
            // The tab has just come to the front, so pending layout work has to finish before
            // positions are measured.
            krig::settle();
            // Both helpers return a list of offending widgets. Joined into one string and compared
            // with an empty one, a failure prints what is misplaced and not just a count.
            EXPECT_EQ(krig::acrossFrames(dlg->sipPage()).join(QLatin1Char('\n')).toStdString(), "");
            EXPECT_EQ(krig::clippedWidgets(dlg->sipPage()).join(QLatin1Char('\n')).toStdString(), "");
            dlg->close();
        }
    // Puts the language back once the loops are done, since the translator serves the whole
    // application and not just this test.
    chinese.off();
}

// On a change of board the tab index is kept, not the tab's name. Index 4 is "Statistical Info" on
// the SIP board but "Ping" on the PRI board, and index 3 is "Statistical Info" on PRI but "About
// Alarm..." on SS7. Choosing the board already shown sends no read, while Refresh sends one.
TEST_F(SignalBoardTest, AnotherBoardKeepsTheCurrentTabIndexAndTheSameBoardIsOnlyRebuiltByRefresh)
{
    RuvSignalBrdCfgDlg *dlg = open(node0, 2);
    dlg->tabWidget()->setCurrentIndex(4);  // "Statistical Info" of the SIP board
    dlg->clickedSignalBoardProc(dlg->boardItem(0));
    EXPECT_EQ(dlg->tabWidget()->tabText(dlg->tabWidget()->currentIndex()), "Ping");
    dlg->tabWidget()->setCurrentIndex(3);
    dlg->clickedSignalBoardProc(dlg->boardItem(1));
    EXPECT_EQ(dlg->tabWidget()->tabText(dlg->tabWidget()->currentIndex()), "About Alarm...");

    const size_t reads = received(krig::kMtGetBrdInfo);
    dlg->clickedSignalBoardProc(dlg->boardItem(1));
    EXPECT_EQ(received(krig::kMtGetBrdInfo), reads);
    dlg->refreshButton()->click();
    EXPECT_EQ(received(krig::kMtGetBrdInfo), reads + 1);
}

// The status line names the board shown: an empty slot after a working
// board reads "Uninstall", never the working board's status.
TEST_F(SignalBoardTest, AnEmptySlotShowsItsOwnStatusLine)
{
    for (const bool ruv6000 : {false, true}) {
        SCOPED_TRACE(ruv6000 ? "RUV6000" : "RUV4000");
        RuvSignalBrdCfgDlg *dlg = open(node0, 2, ruv6000);
        ASSERT_EQ(dlg->statusLabel()->text(), "Status> Working");
        dlg->clickedSignalBoardProc(dlg->boardItem(3));
        EXPECT_EQ(dlg->statusLabel()->text(), "Status> Uninstall");
        dlg->clickedSignalBoardProc(dlg->boardItem(2));
        EXPECT_EQ(dlg->statusLabel()->text(), "Status> Working");
    }
}

// An empty slot chosen after a board that was read: the route page's Add
// and the statistics' reset, off the tabs now, act on nothing of that board.
TEST_F(SignalBoardTest, AnEmptySlotOffersNothingOfTheBoardBefore)
{
    for (const bool ruv6000 : {false, true}) {
        SCOPED_TRACE(ruv6000 ? "RUV6000" : "RUV4000");
        RuvSignalBrdCfgDlg *dlg = open(node0, 0, ruv6000);
        QPushButton *add = dlg->routePage()->addButton();
        QPushButton *reset = dlg->statPage()->resetButton();
        dlg->refreshButton()->click();  // reads the routes
        // The PRI board's statistics, as their answer brings them.
        RUVDEV_STATINFO stats{};
        // The record is handed straight to the page, so the reset button becomes usable without
        // waiting for an answer from mcsim.
        stats.dt = DEV_TYPE_PRI;
        dlg->statPage()->updatePriStatinfo(&stats);
        ASSERT_TRUE(reset->isEnabled());
        // The Add button is waited for, unlike the reset button, because it is enabled in the
        // course of reading the routes.
        ASSERT_TRUE(waitFor([&] { return add->isEnabled(); }));
        dlg->selectBoard(3);
        EXPECT_FALSE(add->isEnabled());
        EXPECT_FALSE(reset->isEnabled());
        const size_t resets = received(mcsim::kMtResetDevStatInfo);
        // click() does nothing on a disabled button, so the signal is emitted directly. This
        // proves that the handler itself sends no reset for the board before, whatever the
        // button's state.
        emit reset->clicked(false);
        EXPECT_EQ(received(mcsim::kMtResetDevStatInfo), resets);
    }
}

// The settings go into mcsim before the dialog opens, because choosing the board is what reads
// them. The general page is filled when open returns, whereas the connect address arrives later
// and is waited for.
TEST_F(SignalBoardTest, ABoardShowsItsVersionsSettingsAndLiveConnectAddress)
{
    rig.mc.network().updateNode(0, [](mcsim::Node &n) {
        // Settings are found by node, board type and slot; with another type or slot the dialog
        // would not read these values.
        mcsim::BoardSettings &s = mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdSip, 2);
        s.hdVer = "V4.1";
        s.serial = "SIP-0002";
        s.net2Ip = "192.0.2.62";
    });
    RuvSignalBrdCfgDlg *dlg = open(node0, 2);
    const GENERAL_PAGE_INFO &general = *dlg->generalPage()->generalPageInfo;
    EXPECT_EQ(general.hdVerEdit->text(), "V4.1");
    EXPECT_EQ(general.serialNoEdit->text(), "SIP-0002");
    EXPECT_EQ(general.secondIpEdit->text(), "192.0.2.62");
    EXPECT_EQ(dlg->statusLabel()->text(), "Status> Working");
    EXPECT_TRUE(waitFor([&] { return dlg->connectIpEdit()->text() == "192.168.10.10"; }));
    EXPECT_EQ(dlg->connectPortEdit()->text(), "9002");

    // Answers for another board, or with nothing current, are not this board's.
    dlg->updateCurrentNet1ConfigData(0, 1, 4, "10.0.0.1", 1);
    // Each of the three calls differs from the shown board (node 0, slot 2, type 6) in one
    // respect: the first in slot and type, this one in node, the next in type alone. The call with
    // all three right is the one that replaces the address.
    dlg->updateCurrentNet1ConfigData(1, 2, 6, "10.0.0.2", 2);
    dlg->updateCurrentNet1ConfigData(0, 2, 3, "10.0.0.3", 3);
    EXPECT_EQ(dlg->connectIpEdit()->text(), "192.168.10.10");
    dlg->updateCurrentNet1ConfigData(0, 2, 6, "10.0.0.4", 4);
    EXPECT_EQ(dlg->connectIpEdit()->text(), "10.0.0.4");
    EXPECT_EQ(dlg->connectPortEdit()->text(), "4");
    // This dialog never had a board chosen, so even an answer that would fit slot 2 of its node
    // must leave the fields in their initial state.
    RuvSignalBrdCfgDlg *fresh = make(node0, false);
    fresh->updateCurrentNet1ConfigData(0, 2, 6, "10.0.0.5", 5);
    EXPECT_EQ(fresh->connectIpEdit()->text(), "");
    EXPECT_EQ(fresh->connectPortEdit()->text(), "0");
}

// The keyboard moves the highlight: the pane shows the board reached.
TEST_F(SignalBoardTest, KeyboardMovesShowTheBoardReached)
{
    RuvSignalBrdCfgDlg *dlg = open(node0, 0);
    RuvSignalBoardTreeWidget *tree = dlg->tree();
    // Key presses go to the tree as an operator's would. Down from slot 0 must reach slot 1 and
    // run the same choice as a click.
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_NE(dlg->currentItem(), nullptr);
    EXPECT_EQ(dlg->currentItem(), tree->currentItem());
    EXPECT_EQ(dlg->currentItem()->brdInfo.brdNo, 1);
    // pressedItem is what the menu's actions work on, so it has to follow the keyboard too;
    // otherwise an action could hit the board left behind. The cast brings both pointers to the
    // same base type for the comparison.
    EXPECT_EQ(static_cast<QTreeWidgetItem *>(tree->pressedItem), tree->currentItem());
    const GENERAL_PAGE_INFO &general = *dlg->generalPage()->generalPageInfo;
    EXPECT_EQ(general.brdNo, 1);
    EXPECT_EQ(general.brdType, BRD_TYPE_SS7);
}

// A board whose connect address is not read (refused, or no answer in
// time) shows none: never the address of the board shown before.
TEST_F(SignalBoardTest, AnUnreadConnectAddressShowsNothingOfThePreviousBoard)
{
    // Two ways for the read to fail: the MC answers with an error, or it does not answer and the
    // call runs into its timeout. Both scripts stay in force until "unscript".
    const struct {
        const char *name;
        const char *script;
    } cases[] = {{"refused", "refuse 1415 -1 always"}, {"no answer", "silence 1415 always"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RuvSignalBrdCfgDlg *dlg = open(node0, 1);
        // The address of the first board must really be on display before the second is chosen, or
        // the blank fields checked later would prove nothing. The demo's ports follow the slot:
        // 9001 for slot 1, 9000 for slot 0.
        ASSERT_TRUE(waitFor([&] { return dlg->connectPortEdit()->text() == "9001"; }));
        // Shortened so that the silent case ends soon. It is set after the first board's address
        // was read, which still had the normal time.
        OAM_sr_settimeout(300);
        mc(c.script);
        dlg->selectBoard(0);
        // The address is read on a thread of its own. Its end is awaited first, then the events it
        // may have left for the window are processed; checking earlier would see the fields before
        // the failure was handled.
        ASSERT_TRUE(waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }));
        QCoreApplication::processEvents();
        EXPECT_EQ(dlg->connectIpEdit()->text(), "");
        EXPECT_EQ(dlg->connectPortEdit()->text(), "");
        // Once the MC answers again, Refresh shows what it holds.
        mc("unscript");
        OAM_sr_settimeout(22000);
        dlg->refreshButton()->click();
        EXPECT_TRUE(waitFor([&] { return dlg->connectPortEdit()->text() == "9000"; }));
        // The next case opens its own dialog, so this one is destroyed now and cannot react to the
        // reads that follow.
        dialogs.clear();
    }
}

// Opens the SS7 board in slot 1 of node 0 under different registered resets. A reset of that slot
// or of its own mother board holds back the reads; a reset of another slot or of another node does
// not.
TEST_F(SignalBoardTest, AResettingBoardOrMotherBoardIsNotRead)
{
    struct Case {
        const char *what;
        std::function<void()> reset;
        bool read;
    };
    const Case cases[] = {
        {"nothing", [] {}, true},
        {"another slot", [] { addResetRslotBoardInfo(0, 2); }, true},
        {"another node's mother board", [] { addResetMotherBoardInfo(1); }, true},
        {"this slot", [] { addResetRslotBoardInfo(0, 1); }, false},
        {"the mother board", [] { addResetMotherBoardInfo(0); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Creating and deleting a context empties the registry, so a reset registered by the
        // previous case cannot hold back the reads of this one.
        delete new RuvResetBoardContext;
        c.reset();
        // Counted before the dialog opens, because opening it is the step that reads or does not
        // read.
        const size_t infos = received(krig::kMtGetBrdInfo), sizes = received(krig::kMtGetRouteSize);
        RuvSignalBrdCfgDlg *dlg = open(node0, 1);
        EXPECT_EQ(received(krig::kMtGetBrdInfo) - infos, c.read ? 1u : 0u);
        EXPECT_EQ(received(krig::kMtGetRouteSize) - sizes, c.read ? 1u : 0u);
        // The status comes from the slot record and not from the reads that were skipped, so it
        // shows in all five cases.
        EXPECT_EQ(dlg->statusLabel()->text(), "Status> Working");
    }
}

// The route table is read in two steps, first the number of routes and then the routes. When the
// number is refused, the second step must not be taken and the one route already shown has to
// stay, together with its count.
TEST_F(SignalBoardTest, AFailedRouteCountKeepsTheRouteTable)
{
    rig.mc.network().updateNode(0, [](mcsim::Node &n) {
        mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdSs7, 1).routes = {{"203.0.113.0", "192.0.2.1"}};
    });
    RuvSignalBrdCfgDlg *dlg = open(node0, 1);
    const ROUTE_PAGE_INFO &routes = *dlg->routePage()->routePageInfo;
    ASSERT_EQ(routes.routeTable->rowCount(), 1);
    mc("refuse 1408 -1");
    // Taken after the dialog has opened, so the opening's own route read is not part of the
    // comparison.
    const size_t routeReads = received(krig::kMtGetIpRoute);
    dlg->refreshButton()->click();
    EXPECT_EQ(received(krig::kMtGetIpRoute), routeReads);
    EXPECT_EQ(routes.routeTable->rowCount(), 1);
    EXPECT_EQ(routes.routeTableSizeEdit->text(), "1");
}

// One silent answer ends the pass: the SNTP read is sent once and times out, and the board
// information and route size are then not asked for. Otherwise each further read could cost the
// operator another full timeout.
TEST_F(SignalBoardTest, AfterATimeOutARefreshAsksNothingMore)
{
    RuvSignalBrdCfgDlg *dlg = open(node0, 1);
    OAM_sr_settimeout(300);
    mc("silence 1404 always");
    // Counted after the opening, which read all of these with the MC still answering.
    const size_t sntp = received(krig::kMtGetSntp), infos = received(krig::kMtGetBrdInfo), sizes = received(krig::kMtGetRouteSize);
    // Each press of Refresh is the operator's own pass.
    QTest::mouseClick(dlg->refreshButton(), Qt::LeftButton);
    EXPECT_EQ(received(krig::kMtGetSntp) - sntp, 1u);
    EXPECT_EQ(received(krig::kMtGetBrdInfo), infos);
    EXPECT_EQ(received(krig::kMtGetRouteSize), sizes);
    EXPECT_EQ(dlg->generalPage()->generalPageInfo->sntpServerEdit->text(), "");
    // The next pass asks again.
    mc("unscript");
    // The timeout must not leave a lasting mark: with the script gone the new pass gets through to
    // the board information again.
    QTest::mouseClick(dlg->refreshButton(), Qt::LeftButton);
    EXPECT_EQ(received(krig::kMtGetBrdInfo) - infos, 1u);
}

// ---- the tree ----------------------------------------------------------------------------

TEST_F(SignalBoardTest, TreeTextsAndIconsFollowTypeAndStatus)
{
    // Text and icon are looked up separately, the text by type and the icon by status. Type 9 with
    // status 4 therefore reads "[3]Uninstall" with the working picture, and a PRI board with the
    // unknown status 7 keeps its name but gets the empty picture.
    struct Case {
        unsigned char type;
        unsigned char status;
        const char *text;
        const char *picture;  // null: Null.bmp without its white
    };
    const Case cases[] = {
        {3, 4, "[3]PRI Board", ":/images/workingok.bmp"},  {4, 1, "[3]SS7 Board", ":/images/linkFail.bmp"},
        {6, 2, "[3]SIP Board", ":/images/userStop.bmp"},   {6, 3, "[3]SIP Board", ":/images/stop.bmp"},
        {3, 5, "[3]PRI Board", ":/images/tffsError.bmp"},  {4, 6, "[3]SS7 Board", ":/images/loadAppErr.bmp"},
        {255, 0, "[3]Uninstall", nullptr},                 {9, 4, "[3]Uninstall", ":/images/workingok.bmp"},
        {3, 7, "[3]PRI Board", nullptr},
    };
    RuvSignalBrdCfgDlg *dlg = open(node0, 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // The slot record of the node is the source; the tree item takes its values at the next
        // update, not when the record is written.
        node0.rSlots[3].brdType = c.type;
        node0.rSlots[3].brdStatus = c.status;
        dlg->updateSignalBoardTreeWidget();
        RuvSignalBoardTreeWidgetItem *item = dlg->boardItem(3);
        EXPECT_EQ(item->text(0), c.text);
        const QPixmap expected = c.picture ? QPixmap(c.picture)
                                           : RuvPixmap::whiteMasked(QStringLiteral(":/images/Null.bmp"));
        // Pixmaps and icons offer no comparison of their contents, so both sides are turned into
        // images first.
        EXPECT_EQ(argbImage(item->icon(0)), argbImage(expected));
        EXPECT_EQ(item->brdInfo.brdStatus, c.status);
    }
    ASSERT_EQ(dlg->tree()->topLevelItemCount(), 4);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(dlg->tree()->topLevelItem(n), dlg->boardItem(n));
    EXPECT_EQ(dlg->nodeEdit()->text(), "0");

    // The polling pause leaves the tree as it is.
    node0.rSlots[3].brdType = 4;
    // While polling is paused the update returns without taking the new type 4, so the item still
    // shows the PRI board of the last case. Each pause needs its resume, or later updates would be
    // held back as well.
    pauseStatusPolling();
    dlg->updateSignalBoardTreeWidget();
    resumeStatusPolling();
    EXPECT_EQ(dlg->boardItem(3)->text(0), "[3]PRI Board");
}

// A status message names node, slot and type besides the new status, and is applied when it fits a
// slot of this node, has the type on record and brings a different status. It then changes the
// node's slot record and the tree item together.
TEST_F(SignalBoardTest, StatusChangesUpdateOnlyTheirOwnBoardWhileShown)
{
    RuvSignalBrdCfgDlg *dlg = open(node0, 0);
    RuvSignalBoardTreeWidgetItem *ss7 = dlg->boardItem(1);
    const QString before = ss7->text(0);
    struct Ignored {
        const char *why;
        unsigned char node, board, type, status;
    };
    // Each entry fails one condition. The list has slots 0 to 3, so slot 4 is the first beyond it;
    // the last entry repeats status 4, which the board already has.
    const Ignored ignored[] = {
        {"another node", 1, 1, 4, 2}, {"a slot beyond the list", 0, 4, 4, 2}, {"another type", 0, 1, 3, 2},
        {"the same status", 0, 1, 4, 4},
    };
    for (const Ignored &e : ignored) {
        SCOPED_TRACE(e.why);
        dlg->boardStatusChangeSlot(e.node, e.board, e.type, e.status);
        EXPECT_EQ(ss7->brdInfo.brdStatus, 4);
        EXPECT_EQ(node0.rSlots[1].brdStatus, 4);
        EXPECT_EQ(ss7->text(0), before);
    }

    struct Applied {
        unsigned char status;
        QPixmap picture;
        const char *line;
    };
    // Status 7 is unknown to the table. A message with it brings the masked nonexist.bmp, whereas
    // a full tree update shows the masked Null.bmp for the same status.
    const Applied applied[] = {
        {2, QPixmap(":images/userStop.bmp"), "Status> User stoped"},
        {7, RuvPixmap::blackMasked(":images/nonexist.bmp"), "Status> Unknown"},
        {1, QPixmap(":images/linkFail.bmp"), "Status> Link failure"},
    };
    for (const Applied &a : applied) {
        SCOPED_TRACE(a.status);
        dlg->boardStatusChangeSlot(0, 1, 4, a.status);
        EXPECT_EQ(node0.rSlots[1].brdStatus, a.status);
        EXPECT_EQ(ss7->brdInfo.brdStatus, a.status);
        EXPECT_EQ(ss7->text(0), "[1]SS7 Board");
        EXPECT_EQ(argbImage(ss7->icon(0)), argbImage(a.picture));
        // The status line is written when a board is chosen, so the board is clicked after the
        // message to see the new text.
        dlg->clickedSignalBoardProc(ss7);
        EXPECT_EQ(dlg->statusLabel()->text(), a.line);
        // Moves away again, because a click on the board already shown rebuilds nothing and the
        // next round would still read the old line.
        dlg->clickedSignalBoardProc(dlg->boardItem(0));
    }
    // A type the tree has no word for.
    node0.rSlots[3] = {6, 0, 3, 9, 4};
    // The type in the message equals the type just recorded, so the message is applied. The name
    // comes out as "Unknown Board" here, while a full tree update calls type 9 "Uninstall".
    dlg->boardStatusChangeSlot(0, 3, 9, 1);
    EXPECT_EQ(dlg->boardItem(3)->text(0), "[3]Unknown Board");

    dlg->close();
    // After closing, messages are ignored: the record keeps status 1 from the last entry above and
    // does not go to 4.
    dlg->boardStatusChangeSlot(0, 1, 4, 4);
    EXPECT_EQ(node0.rSlots[1].brdStatus, 1);
}

// A virtual mark lets an empty slot be set up as if it held a board. The test follows the mark
// through the item, the node's slot record and the tabs, since each takes it at a different
// moment.
TEST_F(SignalBoardTest, AVirtualMarkSurvivesRefreshesUntilARealBoardComes)
{
    RuvSignalBrdCfgDlg *dlg = open(node0, 3);
    RuvSignalBoardTreeWidget *tree = dlg->tree();
    RuvSignalBoardTreeWidgetItem *item = dlg->boardItem(3);
    // The right press is what stores the item in pressedItem, on which the actions of the menu
    // then work. The menu is closed and its action triggered directly.
    click(tree, item, Qt::RightButton);
    ASSERT_EQ(tree->pressedItem, item);
    tree->menu()->close();
    tree->virtualSs7Action()->trigger();
    EXPECT_EQ(item->brdInfo.brdType, 4);
    EXPECT_EQ(item->brdInfo.virtualFlag, 1);
    // The dialog takes the new type at the next refresh.
    EXPECT_EQ(krig::tabTexts(dlg->tabWidget()), QStringList({"General"}));
    // Until this refresh the mark lives in the tree item alone. Now the node's slot record gets
    // type 4 and the flag, and the tabs become those of an SS7 board.
    dlg->refreshButton()->click();
    EXPECT_EQ(item->text(0), "[3]SS7 Board");
    EXPECT_EQ(node0.rSlots[3].brdType, 4);
    EXPECT_EQ(node0.rSlots[3].virtualFlag, 1);
    EXPECT_TRUE(krig::tabTexts(dlg->tabWidget()).contains("Stack"));

    // The node dialog's own refresh writes the empty slot back; the mark stays.
    node0.rSlots[3].brdType = 255;
    dlg->refreshButton()->click();
    EXPECT_EQ(item->text(0), "[3]SS7 Board");

    // A real type takes the slot over and clears the flag. That is why the 255 written next counts
    // as an empty slot again, though the same value a few lines earlier left the virtual board in
    // place.
    node0.rSlots[3].brdType = 6;
    dlg->updateSignalBoardTreeWidget();
    EXPECT_EQ(item->text(0), "[3]SIP Board");
    EXPECT_EQ(node0.rSlots[3].virtualFlag, 0);
    node0.rSlots[3].brdType = 255;
    dlg->updateSignalBoardTreeWidget();
    EXPECT_EQ(item->text(0), "[3]Uninstall");

    // Set directly in place of a right click. Cancelling on a slot that no longer has a mark must
    // leave it empty with the flag at 0.
    tree->pressedItem = item;
    tree->virtualCancelAction()->trigger();
    EXPECT_EQ(item->brdInfo.brdType, 255);
    EXPECT_EQ(item->brdInfo.virtualFlag, 0);
}

// Goes through type and status pairs on slot 3 and opens the menu by a real right click each time,
// so the entries are checked in the state the operator would find.
TEST_F(SignalBoardTest, TheBoardMenuEnablesItsEntriesByTypeAndStatus)
{
    struct Case {
        unsigned char type;
        unsigned char status;
        bool stop;
        bool net1;
    };
    // Stop can be used at status 4, 5 and 6 but not at 1, 2 and 3. Setting the connect address
    // needs just an installed board, whatever its status. The empty slot allows neither.
    const Case cases[] = {
        {255, 0, false, false}, {3, 4, true, true},  {4, 5, true, true},   {6, 6, true, true},
        {6, 2, false, true},    {3, 1, false, true}, {4, 3, false, true},
    };
    RuvSignalBrdCfgDlg *dlg = open(node0, 0);
    RuvSignalBoardTreeWidget *tree = dlg->tree();
    // Each board's state as read (the resource board test checks the wait for it).
    tree->setStateRead([](const RUVBOARD &) { return true; });
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << "/" << int(c.status));
        node0.rSlots[3].brdType = c.type;
        node0.rSlots[3].brdStatus = c.status;
        dlg->updateSignalBoardTreeWidget();
        click(tree, dlg->boardItem(3), Qt::RightButton);
        ASSERT_TRUE(tree->menu()->isVisible());
        EXPECT_EQ(tree->stopAction()->isEnabled(), c.stop);
        EXPECT_EQ(tree->setNet1ConfigAction()->isEnabled(), c.net1);
        // Updating the firmware follows the same condition as stopping, while reset and the
        // virtual menu stay usable even on an empty slot.
        EXPECT_EQ(tree->updateFirmwareAction()->isEnabled(), c.stop);
        EXPECT_TRUE(tree->resetAction()->isEnabled());
        EXPECT_TRUE(tree->virtualMenu()->menuAction()->isEnabled());
        tree->menu()->close();
    }
    // A left click never opens it; a press on empty space forgets the board.
    click(tree, dlg->boardItem(1), Qt::LeftButton);
    EXPECT_FALSE(tree->menu()->isVisible());
    EXPECT_EQ(dlg->currentItem(), dlg->boardItem(1));
    // Two pixels above the lower edge of the viewport, far below the four board rows, so no item
    // lies under the press.
    const QPoint below(5, tree->viewport()->height() - 2);
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, below);
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, below);
    EXPECT_EQ(tree->pressedItem, nullptr);
    EXPECT_FALSE(tree->menu()->isVisible());
}

// Runs both actions on board 1 through their three outcomes: confirmed, cancelled and refused by
// the MC. A reset is entered in the registry only when it was confirmed and accepted, because an
// entry keeps the board from being read.
TEST_F(SignalBoardTest, ResetAndStopAskFirstAndReportTheOutcome)
{
    struct Case {
        const char *what;
        bool reset;
        bool confirm;
        const char *refuse;  // mcsim command making the call fail, or null
        QString box;         // last box shown
        bool registered;
    };
    const Case cases[] = {
        {"reset", true, true, nullptr, "Info: success reset the board[1]", true},
        {"reset cancelled", true, false, nullptr, "", false},
        {"reset refused", true, true, "refuse 143C -1", "Error: failed to reset the board[1] [", false},
        {"stop", false, true, nullptr, "Info: success stop the board[1]", false},
        {"stop refused", false, true, "refuse 1401 -1", "Error: failed to stop the board[1] [", false},
    };
    RuvSignalBrdCfgDlg *dlg = open(node0, 0);
    RuvSignalBoardTreeWidget *tree = dlg->tree();
    // Board 1 chosen: the dialog reads it, so its entries may open.
    click(tree, dlg->boardItem(1), Qt::LeftButton);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Starts with an empty registry; otherwise the entry left by the first reset would make
        // the later cases look registered.
        delete new RuvResetBoardContext;
        if (c.refuse)
            mc(c.refuse);
        boxes.shown.clear();
        // Set before the action is triggered, since the recorder answers the question box at once
        // and the action runs on with that answer.
        boxes.answer = c.confirm ? QMessageBox::Ok : QMessageBox::Cancel;
        const size_t resets = node0Resets().size();
        tree->pressedItem = dlg->boardItem(1);
        // No menu is opened here, so the entries have to be brought up to date by hand. Triggering
        // a disabled action does nothing, and a successful stop leaves the stop entry disabled.
        tree->enableActions();
        (c.reset ? tree->resetAction() : tree->stopAction())->trigger();
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.front().kind, MsgBoxKind::Warning);
        // The question is one box and the outcome a second one, so a cancelled action shows one
        // box and a confirmed one shows two, whether it succeeded or not.
        EXPECT_EQ(boxes.shown.size(), c.confirm ? 2u : 1u);
        if (c.confirm) {
            // Compared by its beginning, because an error text goes on after the bracket with
            // details that are not fixed here.
            EXPECT_TRUE(boxes.shown.back().text.startsWith(c.box)) << boxes.shown.back().text.toStdString();
        }
        const std::vector<uint8_t> list = node0Resets();
        // A refused reset counts as not sent: mcsim turns the call down before it enters the reset
        // in the node's list.
        const bool sent = c.reset && c.confirm && !c.refuse;
        EXPECT_EQ(list.size(), resets + (sent ? 1 : 0));
        if (sent) {
            EXPECT_EQ(list.back(), 17);
        }
        bool inRegistry = false;
        for (const RESET_BRD_INFO *r : resetRslotBoardInfoList())
            inRegistry = inRegistry || (r->node == 0 && r->slot == 1);
        EXPECT_EQ(inRegistry, c.registered);
        if (!c.reset && !c.refuse) {
            EXPECT_FALSE(tree->stopAction()->isEnabled());
        }
        mc("unscript");
    }
}

// The action opens a modal dialog and returns only after it is closed, so the checks have to run
// from inside that dialog's event loop. A timer does this, started before the trigger.
TEST_F(SignalBoardTest, SetConnectIpOpensTheNet1DialogForThePressedBoard)
{
    RuvSignalBrdCfgDlg *dlg = open(node0, 0);
    RuvSignalBoardTreeWidget *tree = dlg->tree();
    tree->pressedItem = dlg->boardItem(2);
    QStringList seen;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        // Before the dialog is up there is no active modal widget; the cast of a null pointer
        // gives null and the timer simply tries again 10 ms later.
        if (auto *net1 = qobject_cast<RuvSetNet1ConfigDlg *>(QApplication::activeModalWidget())) {
            seen << net1->nodeEdit()->text() << net1->boardEdit()->text();
            // Ends the modal loop; without it the trigger would never return and the test would
            // hang.
            net1->reject();
        }
    });
    poll.start(10);
    tree->setNet1ConfigAction()->trigger();
    // The exact list also shows that the dialog was found once: a second one would have added two
    // more texts.
    EXPECT_EQ(seen, QStringList({"0", "2"}));
}

// Starts on an empty slot with its single tab and switches the language, then moves to the SIP
// board and switches twice more. The tab set must survive each change, and the first tab is named
// from the source text "Gneneral", even where it read "General" before.
TEST_F(SignalBoardTest, ALanguageChangeKeepsTheTabsAndNamesTheFirstAgain)
{
    RuvSignalBrdCfgDlg *dlg = open(node0, 3);
    ASSERT_EQ(krig::tabTexts(dlg->tabWidget()), QStringList({"General"}));
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    // Looks up the expected text in the translation itself, so the test holds no Chinese text of
    // its own.
    const auto zh = [](const char *source) { return krig::Chinese::text("RuvSignalBrdCfgDlg", source); };
    EXPECT_EQ(krig::tabTexts(dlg->tabWidget()), QStringList({zh("Gneneral")}));
    dlg->clickedSignalBoardProc(dlg->boardItem(2));
    chinese.off();
    chinese.on();
    EXPECT_EQ(krig::tabTexts(dlg->tabWidget()).size(), 7);
    // The status line and the tree speak the new language at once.
    EXPECT_EQ(dlg->statusLabel()->text(), krig::Chinese::text("RuvBoardStatusTable", "Status> %1")
                                              .arg(krig::Chinese::text("QObject", "Working")));
    EXPECT_EQ(dlg->boardItem(2)->text(0), zh("[%1]SIP Board").arg(2));
    // These two lines guard the comparisons above: if the translation had no entry, the lookup
    // would give the source text and the checks could pass with nothing translated.
    EXPECT_NE(zh("[%1]SIP Board"), QStringLiteral("[%1]SIP Board"));
    EXPECT_NE(zh("Gneneral"), QStringLiteral("Gneneral"));
}

// ---- the PRI span tree ----------------------------------------------------------------

QStringList topLevelTexts(const QTreeWidget *tree)
{
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    return texts;
}

// Builds the expected row texts from board numbers, for example 8 gives "[8]Virtual Trunk Board".
QStringList virtualBoardTexts(std::initializer_list<int> boards)
{
    QStringList texts;
    for (int b : boards)
        texts << QStringLiteral("[%1]Virtual Trunk Board").arg(b);
    return texts;
}

// The eight T-slots as the fixture fills node 0: a trunk board in slot 0 and nothing in the
// others. These rows come first in the tree, before any virtual board.
const QStringList kTrunkSlots{"[0] Trunk interface board", "[1] Uninstall", "[2] Uninstall", "[3] Uninstall",
                              "[4] Uninstall",             "[5] Uninstall", "[6] Uninstall", "[7] Uninstall"};
const QStringList kFirstFibre = virtualBoardTexts({8, 9, 10, 11, 12, 13, 14, 15});
// The second fibre starts at 19, so numbers 16 to 18 do not occur and a row's position does not
// give its board number directly.
const QStringList kSecondFibre = virtualBoardTexts({19, 20, 21, 22, 23, 24, 25, 26});

// Changes the number of fibres at mcsim and refreshes the same dialog, so boards have to leave and
// return in a tree that is already filled. The later parts rely on the state the last case leaves,
// with both fibres shown.
TEST_F(SignalBoardTest, ThePriSpanTreeShowsTheVirtualTrunkBoardsOfTheFibres)
{
    struct Case {
        int fibres;
        QStringList virtualBoards;
    };
    const Case cases[] = {
        {2, kFirstFibre + kSecondFibre},
        {1, kFirstFibre},  // boards 19-26 leave the tree
        {0, {}},
        {3, kFirstFibre + kSecondFibre},  // no more than two fibres
    };
    RuvSignalBrdCfgDlg *dlg = open(node0, 0);
    QTreeWidget *tree = dlg->priPage()->spanTreeWidget();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fibres);
        // Resizing the list to c.fibres sets how many fibres node 0 reports. The test goes up to
        // three to show that the tree stops at two.
        rig.mc.network().updateNode(0, [&](mcsim::Node &n) { n.opt.fibers.resize(static_cast<size_t>(c.fibres)); });
        dlg->refreshButton()->click();
        ASSERT_EQ(topLevelTexts(tree), kTrunkSlots + c.virtualBoards);
        for (int i = 0; i < c.virtualBoards.size(); ++i) {
            // The first eight rows are the trunk slots, so virtual board i stands in row 8 + i.
            auto *board = static_cast<RuvPriD_ChannelTreeWidgetItem *>(tree->topLevelItem(8 + i));
            // Bridges the gap in the numbers: the row with i = 7 is board 15, the one with i = 8
            // is board 19.
            const int boardNo = RuvSignalBrdPriSpanTree::virtualBoardNo(i);
            EXPECT_EQ(board->info()->spanBrd.brdNo, boardNo);
            // Board 15 carries seven spans.
            ASSERT_EQ(board->childCount(), boardNo == 15 ? 7 : 8) << boardNo;
            for (int s = 0; s < board->childCount(); ++s) {
                auto *span = static_cast<RuvPriD_ChannelTreeWidgetItem *>(board->child(s));
                EXPECT_EQ(span->text(0), QStringLiteral("[%1]Virtual Trunk span").arg(s));
                EXPECT_EQ(span->kind(), RuvPriD_ChannelTreeWidgetItem::SpanItem);
                EXPECT_EQ(span->info()->spanBrd.brdNo, boardNo);
                EXPECT_EQ(span->info()->span, s);
                // Each span record also names the PRI board the tree was opened for, so that a
                // span picked here can be tied to that board.
                EXPECT_EQ(span->info()->priBrd.brdType, BRD_TYPE_PRI);
            }
        }
    }

    // A failed fibre query leaves the virtual boards of the last fill.
    mc("refuse 14F8 -1 always");
    // The node now really has no fibres, so a tree that still shows sixteen virtual boards can
    // only come from the earlier fill and not from a new answer.
    rig.mc.network().updateNode(0, [&](mcsim::Node &n) { n.opt.fibers.resize(0); });
    dlg->refreshButton()->click();
    EXPECT_EQ(topLevelTexts(tree), kTrunkSlots + kFirstFibre + kSecondFibre);
    mc("unscript");

    // "Show All Span": every trunk slot as a trunk board, every virtual board.
    dlg->refreshButton()->click();
    // With the query answered again, the virtual boards are gone. The check makes sure that those
    // seen after ticking the box come from the box and not from the node.
    ASSERT_EQ(tree->topLevelItemCount(), 8);
    dlg->priPage()->showAllSpanCheckBox()->setChecked(true);
    QStringList allSlots;
    for (int t = 0; t < 8; ++t)
        allSlots << QStringLiteral("[%1] Trunk interface board").arg(t);
    EXPECT_EQ(topLevelTexts(tree), allSlots + kFirstFibre + kSecondFibre);
    const QImage normal = argbImage(RuvPixmap::whiteMasked(":/images/trunk_brd_normal.bmp"));
    for (int t = 0; t < 8; ++t) {
        auto *item = static_cast<RuvPriD_ChannelTreeWidgetItem *>(tree->topLevelItem(t));
        EXPECT_EQ(item->info()->spanBrd.brdType, BRD_TYPE_TRUNK);
        EXPECT_EQ(item->info()->spanBrd.brdNo, t);
        EXPECT_EQ(argbImage(item->icon(0)), normal);
        EXPECT_EQ(item->childCount(), 8);  // the spans are read for every slot
    }
}

// Prepares two spans of trunk board 0 with unusual values and checks both the text in the tree and
// the record behind it. Spans not touched keep the default line type, E1.
TEST_F(SignalBoardTest, TrunkSpansShowLineTypeAliasAndStateForThePriBoard)
{
    rig.mc.network().updateNode(0, [](mcsim::Node &n) {
        // A span is addressed by T-slot and span number, so this is span 3 on the board in T-slot
        // 0. Its alarm is kept in a separate map of the node, under the same address.
        mcsim::MbSpan &three = n.mb.spans[mcsim::SpanAddr{0, 3}];
        three.cfg[0] = 1;  // T1
        three.alias = "to PBX";
        three.active = 2;
        three.sslip = 4;
        n.mb.spans[mcsim::SpanAddr{0, 4}].cfg[0] = 2;  // J1, no alias
        n.spanAlarms[mcsim::SpanAddr{0, 3}] = 0x0010;
    });
    // Registered before the dialog opens, since the spans are read on opening: node 0, T-slot 0,
    // span 6.
    addResetSpanInfo(0, 0, 6);
    RuvSignalBrdCfgDlg *dlg = open(node0, 0);
    RuvPriD_ChannelTreeWidgetItem *trunk = dlg->priSpanTree()->trunkItem(0);
    ASSERT_EQ(trunk->childCount(), 8);
    // The alias follows the line type after a colon; span 4 has no alias and shows neither the
    // alias nor the colon.
    EXPECT_EQ(trunk->child(3)->text(0), "[3]T1:to PBX");
    EXPECT_EQ(trunk->child(4)->text(0), "[4]J1");
    EXPECT_EQ(trunk->child(0)->text(0), "[0]E1");
    auto *three = static_cast<RuvPriD_ChannelTreeWidgetItem *>(trunk->child(3));
    const PRI_SPAN_TREE_ITEM_INFO &rec = *three->info();
    EXPECT_EQ(rec.span, 3);
    EXPECT_EQ(rec.active, 2);
    EXPECT_EQ(rec.alarm, 0x0010);
    EXPECT_EQ(rec.sslip, 4);
    EXPECT_EQ(rec.spanCfg[0], 1);
    // The record holds two boards, the trunk board that carries the span and the PRI board that
    // would use it. Both have number 0 here, so the type check further down is what tells the PRI
    // board apart.
    EXPECT_EQ(rec.spanBrd.nodeNo, 0);
    EXPECT_EQ(rec.spanBrd.brdNo, 0);
    EXPECT_EQ(rec.priBrd.brdNo, 0);
    EXPECT_EQ(rec.priBrd.brdType, BRD_TYPE_PRI);
    EXPECT_EQ(argbImage(three->icon(0)), argbImage(RuvPixmap::whiteMasked(":/images/pri_d_channel.bmp")));
    // A resetting span is not read: no icon, zeros.
    auto *six = static_cast<RuvPriD_ChannelTreeWidgetItem *>(trunk->child(6));
    EXPECT_TRUE(six->icon(0).isNull());
    EXPECT_EQ(six->info()->span, 6);
    EXPECT_EQ(six->info()->active, 0);
    // Empty slots have no spans.
    EXPECT_EQ(dlg->priSpanTree()->trunkItem(1)->childCount(), 0);
}

// The table lists span items that belong to the tree. When a slot becomes empty its span items are
// removed, so the table must let go of them in the same refresh or it would keep pointers to
// deleted items.
TEST_F(SignalBoardTest, AnEmptiedTrunkSlotLosesItsSpansAndTheTableForgetsThem)
{
    RuvSignalBrdCfgDlg *dlg = open(node0, 0);
    RuvPriD_ChannelTreeWidgetItem *trunk = dlg->priSpanTree()->trunkItem(0);
    ASSERT_EQ(trunk->childCount(), 8);
    RuvPri_D_ChannelTableWidget *table = dlg->priPage()->dChannelTableWidget();
    // Calls the drop handler directly with two spans, sparing the test a simulated drag.
    table->draged_D_ChannelItemProc({trunk->child(2), trunk->child(5)});
    ASSERT_EQ(table->draggedItemList().size(), 2);

    node0.tSlots[0].brdType = 255;
    dlg->refreshButton()->click();
    EXPECT_EQ(trunk->childCount(), 0);
    EXPECT_TRUE(table->draggedItemList().isEmpty());
    EXPECT_EQ(trunk->text(0), "[0] Uninstall");

    // A mixed trunk board counts as a trunk board: the spans return and the text is the same, but
    // the picture differs.
    node0.tSlots[0].brdType = BRD_TYPE_TRUNK_MIX;
    dlg->refreshButton()->click();
    EXPECT_EQ(trunk->childCount(), 8);
    EXPECT_EQ(trunk->text(0), "[0] Trunk interface board");
    EXPECT_EQ(argbImage(trunk->icon(0)), argbImage(RuvPixmap::whiteMasked(":/images/trunk_brd_mix.bmp")));
}

// The trunk board has eight spans. If each were asked in turn, a silent MC would cost eight
// timeouts per refresh; after the first one the rest of the pass is dropped, including the board
// information.
TEST_F(SignalBoardTest, ASilentSpanReadCostsOneTimeOutPerRefresh)
{
    RuvSignalBrdCfgDlg *dlg = open(node0, 0);
    OAM_sr_settimeout(300);
    mc("silence 143B always");
    const size_t reads = received(krig::kMtGetSpanStatus), infos = received(krig::kMtGetBrdInfo);
    dlg->refreshButton()->click();
    EXPECT_EQ(received(krig::kMtGetSpanStatus) - reads, 1u);
    EXPECT_EQ(received(krig::kMtGetBrdInfo), infos);
}

// ---- opening, closing, the span button ---------------------------------------------------

TEST_F(SignalBoardTest, TheHoldIsTakenOnceAndGivenBackOnClose)
{
    RuvSignalBrdCfgDlg *dlg = open(node1, 0, false);
    // A second call on a window already shown must not take the hold again, or the single release
    // on closing would leave one user behind.
    dlg->execute();
    EXPECT_EQ(node1.hold.users(), 1);
    EXPECT_TRUE(dlg->shownFlag());
    EXPECT_EQ(dlg->pos(), QPoint(200, 125));
    dlg->close();
    EXPECT_EQ(node1.hold.users(), 0);
    // Closing also tells the node dialog, exactly once, that this dialog is done.
    EXPECT_EQ(node1.destroySelfCount, 1);
    EXPECT_FALSE(dlg->shownFlag());
    EXPECT_FALSE(dlg->pingPage()->isRunning());
}

TEST_F(SignalBoardTest, TheSpanButtonOpensTheNodesSpanBoardDialogAtBoardZero)
{
    // Stands in for the node's span dialog and records the calls, so the test sees which board was
    // chosen and that the window was opened once.
    class SpanDialog : public RuvBoardDialog {
    public:
        void selectBoard(int brdNo) override { selected.push_back(brdNo); }
        void execute() override { ++executed; }
        std::vector<int> selected;
        int executed = 0;
    } span;
    node1.spanDialog = &span;
    RuvSignalBrdCfgDlg *dlg = open(node1, 1, false);
    dlg->spanButton()->click();
    // The span dialog starts at board 0 although the signal dialog was opened on slot 1: the two
    // slot numbers have nothing to do with each other.
    EXPECT_EQ(span.selected, std::vector<int>{0});
    EXPECT_EQ(span.executed, 1);
    EXPECT_TRUE(dlg->shownFlag());
    node1.spanDialog = nullptr;
}

// A plain widget offers no slot records, so choosing a board on it must do nothing. With a proper
// node dialog, numbers outside slots 0 to 3 must leave the earlier choice as it is.
TEST_F(SignalBoardTest, WithoutANodeDialogNothingIsSelected)
{
    QWidget plain;
    // Declared after the widget it is given, and so destroyed before it; a parent that went first
    // would delete its children itself.
    auto dlg = std::make_unique<Ruv6000SignalBrdCfgDlg>(&plain);
    dlg->selectBoard(0);
    EXPECT_EQ(dlg->currentItem(), nullptr);
    RuvSignalBrdCfgDlg *out = open(node0, 0);
    out->selectBoard(4);
    out->selectBoard(-1);
    EXPECT_EQ(out->currentItem(), out->boardItem(0));
}

// ---- Held to the second port's fill -------------------------------------------------------

class SignalBoardHeldTest : public krig::GatedChassisTest {
protected:
    // The text names this fixture's runs to the base class, which provides the mcsim rig, the
    // recorded boxes and the control helpers used below.
    SignalBoardHeldTest() : GatedChassisTest("signalheld") {}

    // The base class goes first because it brings up what the rest stands on; the slot records are
    // then filled as in the fixture above, for node 0 alone.
    void SetUp() override
    {
        GatedChassisTest::SetUp();
        const std::array<unsigned char, 4> types{3, 4, 6, 255};  // the demo's R-slots
        for (int n = 0; n < 4; ++n) {
            node0.rSlots[n].brdType = types[n];
            node0.rSlots[n].brdStatus = types[n] == 255 ? 0 : 4;
        }
        node0.tSlots[0].brdType = BRD_TYPE_TRUNK;
    }
    // The dialog is destroyed while the base class still has its connection, so it does not
    // outlive what it works with.
    void TearDown() override
    {
        dlg.reset();
        GatedChassisTest::TearDown();
    }

    // Writes the address straight into mcsim's settings, past the console, as if the board had
    // come with it. The ASSERT leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void setSecondPort(const char *ip)
    {
        ASSERT_TRUE(rig.mc.network().updateNode(0, [ip](mcsim::Node &n) {
            mcsim::BoardSettings &s = mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdSip, 2);
            s.net2Ip = ip;
            s.net2Mask = "255.255.255.0";
        }));
    }
    // Reads what the simulated board really holds, not what the form shows, so a write that got
    // through cannot go unnoticed.
    std::string secondPort()
    {
        return mcsim::BoardSettingsOf(rig.mc.network().node(0)->boardCtl, 0, mcsim::kBrdSip, 2).net2Ip;
    }

    krig::FakeNodeContext node0{0};
    std::unique_ptr<RuvSignalBrdCfgDlg> dlg;
};

// The SIP board's window showed its second port; the board is replaced at
// the MC by one with another address. The Set reads the port (answered 0)
// before it writes: the write is still held to the form's fill and the new
// board keeps its address. The window's Refresh shows the new address and
// lets the Set through.
TEST_F(SignalBoardHeldTest, TheSecondPortSetWaitsForTheFillOfItsForm)
{
    ASSERT_NO_FATAL_FAILURE(setSecondPort("192.0.2.62"));
    dlg = std::make_unique<Ruv6000SignalBrdCfgDlg>(&node0);
    dlg->selectBoard(2);
    dlg->execute();
    const GENERAL_PAGE_INFO &general = *dlg->generalPage()->generalPageInfo;
    ASSERT_EQ(general.secondIpEdit->text(), "192.0.2.62");
    QPushButton *set = dlg->generalPage()->secondIpSetButton();
    ASSERT_TRUE(set->isEnabled());

    const RuvUnit node{RuvUnit::Node, 0};
    // Taken before the board is removed, so that any later value proves the console has noticed
    // the change.
    const quint64 seen = RuvNetworkChanges::changedAt(node);
    control("board remove 0 R2");
    // The removal has to be noticed before the new board goes in. Otherwise the console could find
    // a SIP board in the slot both times and never see that it was exchanged.
    ASSERT_TRUE(waitFor([&] { return RuvNetworkChanges::changedAt(node) > seen; }));
    control("board add 0 R2 SIP");
    ASSERT_NO_FATAL_FAILURE(setSecondPort("192.0.2.99"));
    // Waits until the console sees a SIP board in slot 2 again, so the Set is held back by the
    // outdated form and not by an empty slot.
    ASSERT_TRUE(waitFor([&] { return boards(0).rSlotType[2] == BRD_TYPE_SIP; }));
    const std::size_t reads = received(mcsim::kMtGetNet2Cfg), writes = received(mcsim::kMtSetNet2Cfg);
    set->click();
    // The read before the write does take place and succeeds, which shows that a fresh answer
    // alone does not release the Set while the form still holds the old board's values.
    EXPECT_GT(received(mcsim::kMtGetNet2Cfg), reads);
    EXPECT_EQ(received(mcsim::kMtSetNet2Cfg), writes);
    EXPECT_EQ(secondPort(), "192.0.2.99");
    // With nothing written, no success may be reported either; the count is compared again after
    // the Set that goes through.
    EXPECT_EQ(boxes.count(QStringLiteral("Info: success to setting second net interface parameters")), 0);

    dlg->refreshButton()->click();
    EXPECT_EQ(general.secondIpEdit->text(), "192.0.2.99");
    // Typed after the refresh, because the refresh fills the field with the board's own address
    // and would overwrite an earlier entry.
    general.secondIpEdit->setText(QStringLiteral("192.0.2.70"));
    set->click();
    EXPECT_EQ(received(mcsim::kMtSetNet2Cfg), writes + 1);
    EXPECT_EQ(secondPort(), "192.0.2.70");
    EXPECT_EQ(boxes.count(QStringLiteral("Info: success to setting second net interface parameters")), 1);
}

}  // namespace

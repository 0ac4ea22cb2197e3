// The RUV1000 and RUV300 front views, the extend-board view, their buttons
// and the LED test against the stand-in MC: which picture each position
// shows, the links and the memory loop-back they draw, the mobile modules
// of the RUV300, the mother-board picture's actions and the test message.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>

#include <cstring>
#include <map>
#include <vector>

#include "box_rig.h"
#include "mc_model.h"
#include "mother/ruv1000motherbrdcfgdlg.h"
#include "nodes/ruv1000extendboarddialog.h"
#include "nodes/ruv1000iconbutton.h"
#include "nodes/ruv1000ledtestdlg.h"
#include "nodes/ruv1000mainboarddialog.h"
#include "nodes/ruv1000mainboardstateiconbutton.h"
#include "nodes/ruv300mainboarddialog.h"
#include "ruv1000_rig.h"
#include "ss7_rig.h"
#include "widgets/ruvcodecombo.h"

namespace {

// The picture of an empty analogue position, the same in the main views of both nodes and in the
// extend view.
const QString kNull = QStringLiteral(":/images/ag_null.bmp");

class Ruv1000ViewsTest : public krig::Ruv1000Test {
protected:
    Ruv1000ViewsTest() : krig::Ruv1000Test("ruv1000views") {}

    void SetUp() override
    {
        // The override replaces the base version, so without this call the base set-up would not
        // run.
        krig::Ruv1000Test::SetUp();
        linkSeeded();
    }

    // A node dialog of node (its type by the node) with its lists filled.
    std::unique_ptr<Ruv1000NodePropertyDlg> nodeDialog(uint8_t node, uint8_t firstAnalog)
    {
        // The type given to the constructor decides which view the dialog offers: 5 for the RUV300
        // node, 4 for the RUV1000 one. The node number is set separately and has to be in place
        // before the first refresh.
        auto dlg = std::make_unique<Ruv1000NodePropertyDlg>(node == kNode300 ? 5 : 4);
        dlg->setNodeNo(node);
        // firstAnalog is the type expected at position 0, used as the sign that the lists have
        // arrived. A gtest ASSERT cannot be used in a function that returns a value, so a timeout
        // is recorded as a failure and the dialog is handed back all the same.
        EXPECT_TRUE(refreshUntil(*dlg, [&] { return dlg->analogBoardList[0].brdType == firstAnalog; }));
        return dlg;
    }

    // Replaces the node's whole link table, so a link left out of the map is gone afterwards. Keys
    // are the two ports, values the link state.
    void setLinks(uint8_t node, std::map<std::pair<uint16_t, uint16_t>, uint8_t> links)
    {
        rig.mc.network().updateNode(node, [&](mcsim::Node &n) { n.agLink = links; });
    }
    // Changes the versions of the XOIP board in position 1 of the RUV1000 node, the one whose
    // picture depends on them.
    void setXoip(const char *hd, const char *fw)
    {
        rig.mc.network().updateNode(kNode1000, [&](mcsim::Node &n) {
            mcsim::BoardSettings &s = mcsim::BoardSettingsOf(n.boardCtl, kNode1000, mcsim::kBrdXoip, 1);
            s.hdVer = hd;
            s.fwVer = fw;
        });
    }
    // Lets registered resets run out: the clock goes forward first, then removeInfo drops what has
    // become old. Without it a reset registered in one case would still count as running in the
    // next.
    void forgetResets()
    {
        clockNow += 21;
        window->resetBoardContext->removeInfo();
    }
};

TEST_F(Ruv1000ViewsTest, TheRuv1000FrontViewShowsItsBoardsByType)
{
    auto dlg = nodeDialog(kNode1000, 11);
    // The view belongs to the dialog, so this pointer is good only as long as dlg lives.
    Ruv1000MainBoardDialog *view = dlg->ruv1000MainBoardDialog();
    EXPECT_EQ(view->windowTitle(), QStringLiteral("RUV1000 Mother Board"));
    view->updateRuvMainBoardStateIcon();
    struct Shown {
        RuvBoardTagIcon *icon;
        QString path;
        int kind, board, type;
        QPoint at;
    };
    // Kind 5 is a resource, 7 a span, 8 an analogue position and 9 the memory, whose record
    // carries board 255 and type 0. Analogue positions run left to right in two columns, 84 apart,
    // with rows 75 apart: position 3 is at (125, 105), one column right of and one row below
    // position 0.
    for (const Shown &s : std::vector<Shown>{
             {view->resourceIcons[0], ":/images/dsp_brd.bmp", 5, 0, 1, {13, 25}},
             {view->resourceIcons[1], ":/images/voip_mix.bmp", 5, 1, 2, {97, 25}},
             {view->resourceIcons[2], ":/images/dsp_brd.bmp", 5, 2, 1, {13, 142}},
             {view->resourceIcons[3], ":/images/none_resource_board.bmp", 5, 3, 255, {97, 142}},
             // The model's fixed SS7 position, off the picture.
             {view->resourceIcons[5], ":/images/ss7_brd.bmp", 5, 5, 4, {-100, -100}},
             {view->spanIcons[0], ":/images/trunk_brd_normal.bmp", 7, 0, 5, {191, 25}},
             {view->spanIcons[1], ":/images/trunk_brd_mix.bmp", 7, 1, 12, {191, 143}},
             {view->analogIcons[0], ":/images/ag_s1.bmp", 8, 0, 11, {41, 30}},
             {view->analogIcons[2], ":/images/ag_o1.bmp", 8, 2, 10, {41, 105}},
             {view->analogIcons[3], ":/images/ag_r1.bmp", 8, 3, 16, {125, 105}},
             {view->memoryIcon(), ":/images/memory.bmp", 9, 255, 0, {41, 334}},
         }) {
        SCOPED_TRACE(s.path.toStdString() + " board " + std::to_string(s.board));
        EXPECT_TRUE(shows(s.icon, s.path));
        // The record on the icon is what its menu and presses work from, so it is compared along
        // with the picture.
        EXPECT_EQ(s.icon->boardRecord.iconKind, s.kind);
        EXPECT_EQ(s.icon->boardRecord.nodeNo, kNode1000);
        EXPECT_EQ(s.icon->boardRecord.brdNo, s.board);
        EXPECT_EQ(s.icon->boardRecord.brdType, s.type);
        EXPECT_EQ(s.icon->pos(), s.at);
        // The icon takes the size of its picture, so the clickable area is exactly what is drawn.
        EXPECT_EQ(s.icon->size(), s.icon->picture().size());
    }
    // The icons are children of the mother-board picture, so the positions above are relative to
    // it and not to the dialog.
    EXPECT_EQ(view->resourceIcons[0]->parent(), view->motherBoardButton());
    EXPECT_EQ(view->motherBoardButton()->pos(), QPoint(282, 5));
    EXPECT_EQ(view->extendBoardButton()->pos(), QPoint(180, 360));
    EXPECT_EQ(view->motherBoardButton()->nodeNo(), kNode1000);
    // The arrow stands for no node of its own and carries 255 instead.
    EXPECT_EQ(view->extendBoardButton()->nodeNo(), 255);
    EXPECT_EQ(dlg->mainBoardResourceIcons(), view->resourceIcons);
    EXPECT_EQ(dlg->mainBoardSpanIcons(), view->spanIcons);

    // The XOIP picture by the board's versions, unless it is being reset.
    struct Xoip {
        // asks tells whether this update may send a board-information request. A board being reset
        // must not be asked.
        const char *hd, *fw;
        std::function<void()> resetting;
        const char *path;
        bool asks;
    };
    // The mixed picture needs both versions: hardware 3.0 and firmware 2.01 qualify, 2.9 or
    // 2.00.02 do not. V12.0 checks that parts are compared as numbers, since as text "12" would
    // sort before "3". A missing third part does no harm. A reset of this board or of the whole
    // mother board gives the normal picture, but a reset of board 0 leaves board 1 alone.
    const std::vector<Xoip> cases = {
        {"V3.0", "V2.01.02", {}, ":/images/voip_mix.bmp", true},
        {"V2.9", "V2.01.02", {}, ":/images/voip_normal.bmp", true},
        {"V3.0", "V2.00.02", {}, ":/images/voip_normal.bmp", true},
        {"V12.0", "V2.01", {}, ":/images/voip_mix.bmp", true},
        {"V3.0", "V1.2.3", {}, ":/images/voip_normal.bmp", true},
        {"V3.0", "V2.01.02", [] { addResetCslotBoardInfo(kNode1000, 1); }, ":/images/voip_normal.bmp", false},
        {"V3.0", "V2.01.02", [] { addResetMotherBoardInfo(kNode1000); }, ":/images/voip_normal.bmp", false},
        {"V3.0", "V2.01.02", [] { addResetCslotBoardInfo(kNode1000, 0); }, ":/images/voip_mix.bmp", true},
    };
    for (const Xoip &c : cases) {
        SCOPED_TRACE(std::string(c.hd) + " " + c.fw);
        setXoip(c.hd, c.fw);
        if (c.resetting)
            c.resetting();
        // The count is taken after the versions are set and just before the update, so the
        // difference is what this one update sent.
        const size_t before = received(mcsim::kMtGetBrdInfo);
        view->updateRuvMainBoardStateIcon();
        EXPECT_TRUE(shows(view->resourceIcons[1], QString::fromLatin1(c.path)));
        EXPECT_EQ(received(mcsim::kMtGetBrdInfo), before + (c.asks ? 1 : 0));
        // The last row expects the request to go out again, which it can only do if the resets of
        // the two rows before it are forgotten.
        forgetResets();
    }

    // A type the view does not draw keeps the picture; the record follows.
    rig.mc.network().putBoard(kNode1000, {mcsim::SlotGroup::C, 3}, mcsim::Board{mcsim::kBrdDsp, 4, 0});
    // The position first gets a board with a picture of its own. Going straight from empty to type
    // 7 would leave the empty picture in place, and a kept picture could not be told from one set
    // to empty.
    ASSERT_TRUE(refreshUntil(*dlg, [&] { return dlg->resourceBoardList[3].brdType == mcsim::kBrdDsp; }));
    view->updateRuvMainBoardStateIcon();
    EXPECT_TRUE(shows(view->resourceIcons[3], ":/images/dsp_brd.bmp"));
    rig.mc.network().putBoard(kNode1000, {mcsim::SlotGroup::C, 3}, mcsim::Board{7, 4, 0});
    ASSERT_TRUE(refreshUntil(*dlg, [&] { return dlg->resourceBoardList[3].brdType == 7; }));
    view->updateRuvMainBoardStateIcon();
    EXPECT_TRUE(shows(view->resourceIcons[3], ":/images/dsp_brd.bmp"));
    // The picture is stale on purpose here, but the record is not: what is drawn and what the icon
    // acts on can differ for such a type.
    EXPECT_EQ(view->resourceIcons[3]->boardRecord.brdType, 7);
    EXPECT_TRUE(boxes.shown.empty());
}

// Links between two of the view's positions, and the memory's loop-back
// set from its own menu and read back at the next refresh.
TEST_F(Ruv1000ViewsTest, TheFrontViewDrawsLinksAndTheMemoryLoopBack)
{
    // Five modules leave positions 5 to 7 empty, which the linked-to-empty case below needs.
    rig.mc.network().updateNode(kNode1000, [](mcsim::Node &n) { n.analog = {11, 11, 10, 16, 10}; });
    auto dlg = nodeDialog(kNode1000, 11);
    // nodeDialog waits for position 0 alone, so the first empty position is waited for separately.
    ASSERT_TRUE(refreshUntil(*dlg, [&] { return dlg->analogBoardList[5].brdType == 255; }));
    Ruv1000MainBoardDialog *view = dlg->ruv1000MainBoardDialog();
    struct Case {
        const char *what;
        std::map<std::pair<uint16_t, uint16_t>, uint8_t> links;
        std::vector<QString> pictures;  // positions 0..7
    };
    const QString s1 = ":/images/ag_s1.bmp", o1 = ":/images/ag_o1.bmp", r1 = ":/images/ag_r1.bmp";
    // The cases run in order on the same view, so the third one shows that a linked picture goes
    // back to the plain one. In the fourth, port 9 lies past the view's last port 7 and position 4
    // stays plain. In the last, position 4 is drawn linked while the empty position 6 keeps its
    // empty picture.
    const std::vector<Case> cases = {
        {"no link", {}, {s1, s1, o1, r1, o1, kNull, kNull, kNull}},
        {"2-3 linked", {{{2, 3}, 1}}, {s1, s1, ":/images/ag_o1_link.bmp", ":/images/ag_r1_link.bmp", o1, kNull, kNull, kNull}},
        {"the link gone", {}, {s1, s1, o1, r1, o1, kNull, kNull, kNull}},
        {"0-1 off, 4-9 out of the view", {{{0, 1}, 0}, {{4, 9}, 1}}, {s1, s1, o1, r1, o1, kNull, kNull, kNull}},
        {"4 linked to an empty position", {{{4, 6}, 1}}, {s1, s1, o1, r1, ":/images/ag_o1_link.bmp", kNull, kNull, kNull}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setLinks(kNode1000, c.links);
        // No refresh of the dialog's lists is awaited here; the update itself has to bring the
        // changed links into the pictures.
        view->updateRuvMainBoardStateIcon();
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(shows(view->analogIcons[i], c.pictures[size_t(i)])) << "position " << i;
    }

    // The memory's menu sets the loop-back of position 0xFFFF to the
    // opposite of what the MC reads back (no entry yet: off).
    RuvBoardTagIcon *memory = view->memoryIcon();
    // checked is the menu's mark before the action, stored is what the MC holds after it.
    struct Round {
        bool checked;
        uint8_t stored;
        const char *picture;
    };
    // The rounds build on each other. With no entry the menu shows off and the action stores 0;
    // from the stored 0 it goes to 1 and the picture changes; from 1 the mark is set and the
    // action goes back to 0.
    for (const Round &r : std::vector<Round>{{false, 0, ":/images/memory.bmp"},
                                             {false, 1, ":/images/memory_loopback.bmp"},
                                             {true, 0, ":/images/memory.bmp"}}) {
        SCOPED_TRACE(r.picture);
        // The menu is prepared again in every round, because the mark has to come from the state
        // the previous action left behind.
        ASSERT_TRUE(memory->prepareBoardMenu());
        EXPECT_TRUE(memory->loopBackAction()->isEnabled());
        EXPECT_FALSE(memory->linkAction()->isEnabled());
        EXPECT_EQ(memory->loopBackAction()->isChecked(), r.checked);
        memory->loopBackActionProc();
        // The lookup throws if the action stored nothing under 0xFFFF, so a missing entry cannot
        // pass for a 0.
        EXPECT_EQ(rig.mc.network().node(kNode1000)->agLoop.at(0xFFFF), r.stored);
        view->updateRuvMainBoardStateIcon();
        EXPECT_TRUE(shows(memory, r.picture));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// The RUV300 view: mobile modules, a module in the top row hiding the icon
// below, and no signalling board pictures.
TEST_F(Ruv1000ViewsTest, TheRuv300ViewShowsMobileModulesAndHidesTheIconBelow)
{
    // These two boards have pictures in the RUV1000 view. Here they must still be drawn as empty
    // positions.
    rig.mc.network().putBoard(kNode300, {mcsim::SlotGroup::C, 5}, mcsim::Board{mcsim::kBrdPri, 4, 0});
    rig.mc.network().putBoard(kNode300, {mcsim::SlotGroup::C, 6}, mcsim::Board{mcsim::kBrdSs7, 4, 0});
    auto dlg = nodeDialog(kNode300, 17);
    Ruv300MainBoardDialog *view = dlg->ruv300MainBoardDialog();
    EXPECT_EQ(dlg->mainBoardView(), view);
    EXPECT_EQ(view->windowTitle(), QStringLiteral("RUV300 Mother Board"));
    EXPECT_FALSE(view->extendBoardButton()->isEnabled());
    // The RUV300 view has no memory icon, so code that serves both views has to allow for a null
    // here.
    EXPECT_EQ(view->memoryIcon(), nullptr);
    // Waiting for the SS7 board in the list makes the empty pictures below a result of the drawing
    // rule and not of a list that has not arrived yet.
    ASSERT_TRUE(refreshUntil(*dlg, [&] { return dlg->resourceBoardList[6].brdType == mcsim::kBrdSs7; }));
    view->updateRuvMainBoardStateIcon();
    EXPECT_TRUE(shows(view->spanIcons[0], ":/images/trunk_brd_normal.bmp"));
    EXPECT_EQ(view->spanIcons[0]->pos(), QPoint(474, 52));
    EXPECT_EQ(view->spanIcons[0]->parent(), view->chassisLabel());
    EXPECT_TRUE(shows(view->resourceIcons[0], ":/images/dsp_brd.bmp"));
    EXPECT_TRUE(shows(view->resourceIcons[5], ":/images/none_resource_board.bmp"));
    EXPECT_TRUE(shows(view->resourceIcons[6], ":/images/none_resource_board.bmp"));
    // The seventh lies on top: a press there opens board 6.
    QSignalSpy pressed(view->resourceIcons[6], &RuvBoardTagIcon::ruvSubResourceBoardPressed);
    // childAt returns the topmost child at a point, so this checks the stacking order of
    // overlapping icons. The point is in the mother-board picture's own coordinates.
    EXPECT_EQ(view->motherBoardButton()->childAt(QPoint(440, 50)), view->resourceIcons[6]);
    mouse(view->resourceIcons[6], QEvent::MouseButtonPress);
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 6);

    const QPoint off(-100, -100);
    struct Case {
        const char *what;
        // With 1 the positions come from modules, with 0 from analog. The last case fills both, so
        // a wrong choice shows up as a GSM picture in position 0.
        uint8_t mobileBoard;
        std::vector<uint8_t> modules, analog;
        std::map<std::pair<uint16_t, uint16_t>, uint8_t> links;
        std::vector<QString> pictures;
        std::vector<QPoint> bottomRow;  // icons 4..7
    };
    const QPoint b4(36, 130), b5(132, 130), b6(229, 130), b7(325, 130);
    // A mobile module in top position i sends icon 4 + i to (-100, -100). In the second case
    // positions 1 to 3 hold modules, so icons 5 to 7 are gone and icon 4 stays. A module in the
    // bottom row hides nothing, and neither do analogue modules in the top row. The third case
    // shows that hidden icons come back to their places.
    const std::vector<Case> cases = {
        {"four modules",
         1, {17, 17, 19, 20}, {}, {},
         {":/images/mobile_gsm.bmp", ":/images/mobile_gsm.bmp", ":/images/mobile_wcdma.bmp", ":/images/mobile_4clte.bmp",
          kNull, kNull, kNull, kNull},
         {off, off, off, off}},
        {"GSM in position 1, linked 4G and CDMA", 1, {255, 17, 20, 18}, {}, {{{2, 3}, 1}},
         {kNull, ":/images/mobile_gsm.bmp", ":/images/mobile_4clte_link.bmp", ":/images/mobile_cdma_link.bmp",
          kNull, kNull, kNull, kNull},
         {b4, off, off, off}},
        {"the modules gone", 1, {255, 255, 255, 255}, {}, {}, {kNull, kNull, kNull, kNull, kNull, kNull, kNull, kNull},
         {b4, b5, b6, b7}},
        {"a module in the bottom row", 1, {255, 255, 255, 255, 255, 19}, {}, {},
         {kNull, kNull, kNull, kNull, kNull, ":/images/mobile_wcdma.bmp", kNull, kNull}, {b4, b5, b6, b7}},
        {"no mobile board: analogue modules", 0, {17}, {10, 16}, {},
         {":/images/ag_o1.bmp", ":/images/ag_r1.bmp", kNull, kNull, kNull, kNull, kNull, kNull}, {b4, b5, b6, b7}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // All four fields are written in every case, so no module or link of the previous case is
        // left over.
        rig.mc.network().updateNode(kNode300, [&](mcsim::Node &n) {
            n.mobileBoard = c.mobileBoard;
            n.mobileModules = c.modules;
            n.analog = c.analog;
            n.agLink = c.links;
        });
        // The lists in the table stop at the last position of interest, so they are padded before
        // being compared. The whole list has to match: position 0 alone is the same in several
        // neighbouring cases and would let old data through.
        std::vector<uint8_t> expected = c.mobileBoard == 1 ? c.modules : c.analog;
        ASSERT_TRUE(refreshUntil(*dlg, [&] { return analogTypes(*dlg) == padded(expected); }));
        view->updateRuvMainBoardStateIcon();
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(shows(view->analogIcons[i], c.pictures[size_t(i)])) << "position " << i;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(view->analogIcons[4 + i]->pos(), c.bottomRow[size_t(i)]) << "position " << 4 + i;
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// A mobile module's Reset in the RUV300 view asks first, as every reset
// does, naming the module: Return or Escape on the question (Cancel its
// default) sends nothing; OK resets that module only.
TEST_F(Ruv1000ViewsTest, TheRuv300MobileModuleResetAsksFirst)
{
    auto dlg = nodeDialog(kNode300, 17);
    Ruv300MainBoardDialog *view = dlg->ruv300MainBoardDialog();
    view->updateRuvMainBoardStateIcon();
    RuvBoardTagIcon *module = view->analogIcons[2];
    // The picture is checked before anything is sent, to be sure that position 2 really holds the
    // module this test means to reset.
    ASSERT_TRUE(shows(module, ":/images/mobile_wcdma.bmp"));
    const QString question = QStringLiteral(
        "Warning: Reset mobile module[2] of node[3], all operation with it will be reset. Do you continue ?");
    // Both keys have to end in a refusal: Escape closes the box, and Return presses its default
    // button, which is Cancel.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "Escape");
        ASSERT_TRUE(module->prepareBoardMenu());
        ASSERT_TRUE(module->mobileResetAction()->isEnabled());
        // The key sender has to exist before the action is triggered, because the question is
        // answered while trigger() is still running.
        krig::KeyInBoxes keys(key);
        module->mobileResetAction()->trigger();
        ASSERT_EQ(keys.answered.size(), 1u);
        EXPECT_EQ(keys.answered[0].text, question);
        EXPECT_EQ(keys.answered[0].defaultButton, QStringLiteral("Cancel"));
        // The key must really have closed the box; one that stayed open would also send nothing
        // and make the next check meaningless.
        EXPECT_FALSE(keys.answered[0].stayed);
        EXPECT_EQ(received(mcsim::kMtMbResetHd), 0u);
    }
    // The model's own record is checked as well as the message count.
    EXPECT_TRUE(rig.mc.network().node(kNode300)->mb.resets.empty());

    krig::BoxRecorder okd;  // answers OK
    ASSERT_TRUE(module->prepareBoardMenu());
    module->mobileResetAction()->trigger();
    // The count starts from zero because neither refused round sent a reset, so 1 is the accepted
    // one.
    EXPECT_EQ(received(mcsim::kMtMbResetHd), 1u);
    EXPECT_EQ(rig.mc.network().node(kNode300)->mb.resets, (std::vector<uint8_t>{50}));
    // The question comes first and the outcome second; a third box would mean that something was
    // reported twice.
    ASSERT_EQ(okd.shown.size(), 2u);
    EXPECT_EQ(okd.shown[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(okd.shown[0].text, question);
    EXPECT_EQ(okd.shown[1].text, QStringLiteral("Info: reset success !"));
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

// The extend board: ports 8..29, links between two of them only, one share
// of the node dialog's refresh, refreshed each second while shown.
TEST_F(Ruv1000ViewsTest, TheExtendViewShowsPortsEightToTwentyNine)
{
    auto dlg = nodeDialog(kNode1000, 11);
    Ruv1000ExtendBoardDialog *view = dlg->extendBoardDialog();
    EXPECT_EQ(view->windowTitle(), QStringLiteral("RUV1000 Extend Board"));
    // Ports 8 to 29 make 22 icons, and icon i stands for port 8 + i.
    ASSERT_EQ(view->positionIcons.size(), 22);
    EXPECT_EQ(view->positionIcons[6]->pos(), QPoint(144, 105));
    EXPECT_EQ(view->positionIcons[21]->pos(), QPoint(144, 332));
    EXPECT_EQ(view->mainBoardButton()->pos(), QPoint(500, 380));
    EXPECT_EQ(view->mainBoardButton()->role(), Ruv1000IconButton::RoleBackToMainBoard);

    const QString s1 = ":/images/ag_s1.bmp", o1 = ":/images/ag_o1.bmp", r1 = ":/images/ag_r1.bmp";
    struct Case {
        const char *what;
        std::map<std::pair<uint16_t, uint16_t>, uint8_t> links;
        std::vector<QString> first;  // icons 0..3 (ports 8..11)
        QString last;                // icon 21 (port 29)
    };
    // Port 29 is empty, so its picture stays the empty one even when it is linked; port 11 at the
    // other end is drawn linked. The links 7-8 and 29-30 have one end outside the view and leave
    // both ports as they were.
    const std::vector<Case> cases = {
        {"no link", {}, {s1, s1, o1, r1}, kNull},
        {"8-9 linked", {{{8, 9}, 1}}, {":/images/ag_s1_link.bmp", ":/images/ag_s1_link.bmp", o1, r1}, kNull},
        {"main board to extend board", {{{7, 8}, 1}}, {s1, s1, o1, r1}, kNull},
        {"10-11 off", {{{10, 11}, 0}}, {s1, s1, o1, r1}, kNull},
        {"29 to 30", {{{29, 30}, 1}}, {s1, s1, o1, r1}, kNull},
        {"11 to empty 29", {{{11, 29}, 1}}, {s1, s1, o1, ":/images/ag_r1_link.bmp"}, kNull},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setLinks(kNode1000, c.links);
        view->updateAGFXBoardStateIcon();
        for (int i = 0; i < 4; ++i)
            EXPECT_TRUE(shows(view->positionIcons[i], c.first[size_t(i)])) << "port " << 8 + i;
        EXPECT_TRUE(shows(view->positionIcons[21], c.last));
        // The record holds the port number and not the icon's index: icon 3 is port 11.
        EXPECT_EQ(view->positionIcons[3]->boardRecord.brdNo, 11);
        EXPECT_EQ(view->positionIcons[3]->boardRecord.iconKind, RuvBoardTagIcon::KindAnalog);
    }

    // Shown twice: one share, at its place; the second each second follows
    // the MC while shown.
    view->move(10, 10);
    // Moved away first, so that the position checked below must come from showing the view.
    view->show();
    // The second show must not take another share of the dialog's refresh; a share taken twice and
    // given back once would keep the refresh running after the view is closed.
    view->show();
    EXPECT_EQ(view->pos(), QPoint(200, 125));
    EXPECT_EQ(dlg->refreshUsers(), 1);
    EXPECT_EQ(view->refreshTimer()->interval(), 1000);
    // Nothing updates the view by hand from here on, so the linked picture can only come from its
    // own timer.
    setLinks(kNode1000, {{{8, 9}, 1}});
    EXPECT_TRUE(krig::waitFor([&] { return shows(view->positionIcons[0], ":/images/ag_s1_link.bmp"); }));
    view->close();
    // Closing gives the share back and stops the timer, so a hidden view asks the MC for nothing.
    EXPECT_EQ(dlg->refreshUsers(), 0);
    EXPECT_FALSE(view->refreshTimer()->isActive());
    EXPECT_TRUE(boxes.shown.empty());
}

// The mother-board picture's and the arrows' menu: each action asked first,
// one call, the outcome shown; the arrows have no node.
TEST_F(Ruv1000ViewsTest, TheMotherBoardPictureAsksActsAndReports)
{
    auto dlg = nodeDialog(kNode1000, 11);
    Ruv1000IconButton *mother = dlg->ruv1000MainBoardDialog()->motherBoardButton();
    Ruv1000IconButton *arrow = dlg->ruv1000MainBoardDialog()->extendBoardButton();
    // The comparison covers the order of the entries as well as their presence.
    EXPECT_EQ(mother->menu()->actions(),
              (QList<QAction *>{mother->propertyAction(), mother->resetAction(), mother->activateAction(),
                                mother->deactivateAction()}));
    EXPECT_EQ(mother->resetAction()->text(), QStringLiteral("&Reset"));
    // Looks through the shared list of running resets for this node. The outcome box and the later
    // cases depend on what is in it.
    const auto registered = [] {
        for (const RESET_MB_INFO *e : resetMotherBoardInfoList())
            if (e->node == kNode1000)
                return true;
        return false;
    };
    // A row holds pointers to the slot and to its menu entry, so the same steps can be run on the
    // mother-board picture and on the arrow.
    struct Action {
        const char *name;
        void (Ruv1000IconButton::*slot)(bool);
        QAction *(Ruv1000IconButton::*entry)() const;
        uint16_t mt;
        const char *failure, *success;
        std::function<bool()> done;
    };
    // Deactivate comes before activate, because the node starts out active and activating it would
    // then change nothing. The pair also leaves the node active again. Both use the same message
    // type, so counts are compared with the value just before the call and not with zero.
    const std::vector<Action> actions = {
        {"reset", &Ruv1000IconButton::resetActionProc, &Ruv1000IconButton::resetAction, mcsim::kMtMbResetHd, "Info: reset mother board failure for [",
         "Info: reset mother board success!", [&] { return !rig.mc.network().node(kNode1000)->mb.resets.empty(); }},
        {"deactivate", &Ruv1000IconButton::deactivateActionProc, &Ruv1000IconButton::deactivateAction,
         mcsim::kMtActiveNode,
         "Info: deactivate mother board failure for [", "Info: deactivate mother board success!",
         [&] { return rig.mc.network().node(kNode1000)->state == mcsim::kNodeDeactivated; }},
        {"activate", &Ruv1000IconButton::activateActionProc, &Ruv1000IconButton::activateAction,
         mcsim::kMtActiveNode,
         "Info: activate mother board failure for [", "Info: activate mother board success!",
         [&] { return rig.mc.network().node(kNode1000)->state == mcsim::kNodeActive; }},
    };
    for (const Action &a : actions) {
        SCOPED_TRACE(a.name);
        // Activate and Deactivate open once the dialog has read the node's state.
        ASSERT_TRUE(krig::waitRefreshing([&] { dlg->updateRuvNodeStateInformation(); },
                                         [&] { return (mother->*a.entry)()->isEnabled(); }));
        // Cancel: nothing sent.
        boxes.shown.clear();
        // The recorder answers Cancel for this step; the answer is set back to OK before the next
        // one, where the call has to go out.
        boxes.answer = QMessageBox::Cancel;
        size_t before = received(a.mt);
        (mother->*a.slot)(false);
        EXPECT_EQ(received(a.mt), before);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
        boxes.answer = QMessageBox::Ok;

        // Refused by the MC: the reason, nothing registered.
        mcsim::Script refuse;
        refuse.mt = a.mt;
        refuse.ret = -1;
        // The refusal is used up by the next call, so the third step reaches the MC normally.
        refuse.times = 1;
        rig.mc.script(refuse);
        boxes.shown.clear();
        (mother->*a.slot)(false);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        // The reason in the box has to match the last error of the call that was just refused.
        EXPECT_EQ(boxes.shown[1].text,
                  QString::fromLatin1(a.failure) + errorText(OAM_sr_lasterr()) + QStringLiteral("]!"));
        // A refused reset must leave nothing behind, or the node would be treated as resetting
        // although it never started.
        EXPECT_FALSE(registered());

        // Done: a reset is registered before its success box shows.
        bool registeredAtBox = false;
        boxes.shown.clear();
        // The callback runs while a box is being shown, which makes the order visible: a reset
        // registered after its success box would leave registeredAtBox false. The question is a
        // Warning box and is passed over.
        boxes.onBox = [&] {
            if (boxes.shown.back().kind == MsgBoxKind::Info)
                registeredAtBox = registered();
        };
        (mother->*a.slot)(false);
        // Dropped again because it refers to registeredAtBox, which ends with this round of the
        // loop.
        boxes.onBox = {};
        EXPECT_TRUE(a.done());
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].text, QString::fromLatin1(a.success));
        // Only the reset row may find the node registered; activate and deactivate do not enter
        // the list.
        EXPECT_EQ(registeredAtBox, a.mt == mcsim::kMtMbResetHd);
        // The entry must be gone before the next row, whose refused call expects the node not to
        // be registered.
        forgetResets();

        // The arrow's node 255: Telvord refuses it before sending.
        boxes.shown.clear();
        before = received(a.mt);
        (arrow->*a.slot)(false);
        EXPECT_EQ(received(a.mt), before);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
        // The question is still asked for the arrow; the refusal comes after it and is reported in
        // the same words as one from the MC.
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].text,
                  QString::fromLatin1(a.failure) + errorText(OAM_ERR_PARAM) + QStringLiteral("]!"));
    }

    // Which gesture of which role asks for what.
    struct Gesture {
        Ruv1000IconButton *button;
        QEvent::Type type;
        int config, back, extend;
    };
    Ruv1000IconButton *back = dlg->extendBoardDialog()->mainBoardButton();
    // The picture opens its configuration on a double click but not on a single press, while the
    // arrows act on the press. The config, back and extend columns are the number of signals
    // expected from that one event.
    for (const Gesture &g : std::vector<Gesture>{{mother, QEvent::MouseButtonDblClick, 1, 0, 0},
                                                 {mother, QEvent::MouseButtonPress, 0, 0, 0},
                                                 // a double click is a press too
                                                 {arrow, QEvent::MouseButtonDblClick, 0, 0, 1},
                                                 {arrow, QEvent::MouseButtonPress, 0, 0, 1},
                                                 {back, QEvent::MouseButtonPress, 0, 1, 0}}) {
        // Fresh spies for each gesture, set up before the event, so that the counts start at zero.
        QSignalSpy config(g.button, &Ruv1000IconButton::executeRuv1000MotherBrdCfgDialog);
        QSignalSpy toMain(g.button, &Ruv1000IconButton::executeRuv1000MotherBrdDialog);
        QSignalSpy toExtend(g.button, &Ruv1000IconButton::executeRuv1000ExtendBrdDialog);
        mouse(g.button, g.type);
        EXPECT_EQ(config.count(), g.config) << g.button->role() << " " << g.type;
        EXPECT_EQ(toMain.count(), g.back) << g.button->role() << " " << g.type;
        EXPECT_EQ(toExtend.count(), g.extend) << g.button->role() << " " << g.type;
        // The argument is read only when a signal is expected, as there is no first entry
        // otherwise.
        if (g.config) {
            EXPECT_EQ(config.at(0).at(0).toInt(), kNode1000);
        }
        // The gesture really opens the other view, so both are closed before the next one.
        dlg->extendBoardDialog()->close();
        dlg->mainBoardView()->close();
    }
    // "&Property" asks for the mother-board dialog of the node.
    QSignalSpy property(mother, &Ruv1000IconButton::executeRuv1000MotherBrdCfgDialog);
    mother->propertyAction()->trigger();
    ASSERT_EQ(property.count(), 1);
    EXPECT_EQ(property.at(0).at(0).toInt(), kNode1000);
    ASSERT_NE(dlg->motherBoardDialog(), nullptr);
    dlg->motherBoardDialog()->close();
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

// Needs no fixture: the button is built alone and fed events directly, without the MC or a node
// dialog.
TEST(Ruv1000StateButton, TheLightStripIsFramedUnderThePointerAndPressedByKind)
{
    const auto pixel = [](const QPixmap &p, QPoint at) { return p.toImage().pixelColor(at); };
    const auto mouse = [](QWidget *w, QEvent::Type type) {
        QMouseEvent e(type, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    };
    struct Case {
        int kind;
        int main, extend;
        QColor frame;
    };
    // Kind 2 leads to the main board and kind 3 to the extend board, both with a blue frame. Kind
    // 5 gets a red frame and its press sends neither signal.
    for (const Case &c : std::vector<Case>{{2, 1, 0, Qt::blue}, {3, 0, 1, Qt::blue}, {5, 0, 0, Qt::red}}) {
        SCOPED_TRACE(c.kind);
        Ruv1000MainBoardStateIconButton button;
        RUVBOARD record;
        record.iconKind = c.kind;
        button.setBoardRecord(&record);
        // The samples are taken at half the height: (0, 8) is on the left edge, where the frame is
        // drawn, and (20, 8) is in the middle, well inside it.
        QPixmap strip(40, 16);
        strip.fill(Qt::black);
        button.setStrip(strip);
        QSignalSpy main(&button, &Ruv1000MainBoardStateIconButton::ruv1000MainBoardPressed);
        QSignalSpy extend(&button, &Ruv1000MainBoardStateIconButton::ruv1000ExtendBoardPressed);
        QEvent enter(QEvent::Enter);
        // sendEvent delivers the event before it returns, so the pixmap can be checked straight
        // away.
        QCoreApplication::sendEvent(&button, &enter);
        EXPECT_EQ(pixel(button.pixmap(Qt::ReturnByValue), QPoint(0, 8)), c.frame);
        // New lights while the pointer is on it keep the frame.
        QPixmap lit = strip;
        // Green differs from both frame colours and from the first strip, so the samples tell
        // apart the frame, the old lights and the new ones.
        lit.fill(Qt::green);
        button.setStrip(lit);
        EXPECT_EQ(pixel(button.pixmap(Qt::ReturnByValue), QPoint(0, 8)), c.frame);
        EXPECT_EQ(pixel(button.pixmap(Qt::ReturnByValue), QPoint(20, 8)), QColor(Qt::green));
        mouse(&button, QEvent::MouseButtonPress);
        EXPECT_EQ(main.count(), c.main);
        EXPECT_EQ(extend.count(), c.extend);
        mouse(&button, QEvent::MouseButtonRelease);
        // The release takes the frame away although the pointer has not left, and what appears is
        // the newer strip, not the one set first.
        EXPECT_EQ(pixel(button.pixmap(Qt::ReturnByValue), QPoint(0, 8)), QColor(Qt::green));
        // Entered again so that there is a frame for the leave event to remove.
        QCoreApplication::sendEvent(&button, &enter);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        EXPECT_EQ(pixel(button.pixmap(Qt::ReturnByValue), QPoint(0, 8)), QColor(Qt::green));
    }
}

// The LED test: what the test message carries, and what the dialog keeps
// across a language change.
TEST_F(Ruv1000ViewsTest, TheLedTestSendsTypeTimesAndDurationInNetworkOrder)
{
    auto dlg = nodeDialog(kNode1000, 11);
    Ruv1000LedTestDlg *led = dlg->ledTestDialog();
    EXPECT_EQ(led->windowTitle(), QStringLiteral("LED Testing"));
    EXPECT_EQ(led->typeBox()->currentText(), QStringLiteral("LED Testing"));
    EXPECT_EQ(led->timesEdit()->text(), QStringLiteral("10"));
    EXPECT_EQ(led->durationEdit()->text(), QStringLiteral("1000"));

    // The newest test message the MC received, without its head, or empty bytes if none came. The
    // comparison then fails with a readable difference and does not read past the end.
    const auto lastBody = [&] {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.mt = mcsim::kMtAgTestMsg;
        const auto records = rig.mc.recorder().find(m);
        return records.empty() ? mcsim::Bytes{}
                               : mcsim::Bytes(records.back().bytes.begin() + mcsim::kHeadSize, records.back().bytes.end());
    };
    struct Case {
        const char *times, *duration;
        mcsim::Bytes body;
        bool refused;
    };
    // The numbers are sent high byte first. The times end in byte 5, the parameter length 4 in
    // byte 9, and the duration fills the last four bytes: 1000 is 0x03E8, so 00 00 03 E8. The
    // largest duration, 2147483647, becomes 7F FF FF FF. The refused row is still sent in full,
    // and since its body differs from the row before it, an old message cannot pass for it.
    const std::vector<Case> cases = {
        {"10", "1000", {kNode1000, 0, 0, 0, 0, 10, 0, 0, 0, 4, 0, 0, 0x03, 0xE8}, false},
        {"3", "0", {kNode1000, 0, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0, 0}, false},
        {"0", "2147483647", {kNode1000, 0, 0, 0, 0, 0, 0, 0, 0, 4, 0x7F, 0xFF, 0xFF, 0xFF}, false},
        {"10", "1000", {kNode1000, 0, 0, 0, 0, 10, 0, 0, 0, 4, 0, 0, 0x03, 0xE8}, true},
    };
    // No number, or one past the field's range: Start is shut, nothing goes.
    const std::vector<std::pair<const char *, const char *>> refused = {
        {"3", "abc"}, {"x", "5"}, {"10", "-5"}, {"-1", "1000"}, {"10", "2147483648"}, {"", "1000"}};
    // The node dialog's "LED Test" runs the dialog modally for its node.
    ks7::ModalCatcher catcher([&](QDialog *shown) {
        // This runs inside the dialog's modal loop. The catcher has to be set up before the button
        // is clicked below, as that click does not return until the dialog has ended.
        EXPECT_EQ(shown, led);
        EXPECT_FALSE(led->startButton()->autoDefault());  // Enter starts nothing
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.times) + " / " + c.duration);
            led->timesEdit()->setText(QString::fromLatin1(c.times));
            led->durationEdit()->setText(QString::fromLatin1(c.duration));
            if (c.refused) {
                mcsim::Script refuse;
                refuse.mt = mcsim::kMtAgTestMsg;
                refuse.ret = -1;
                refuse.times = 1;
                rig.mc.script(refuse);
            }
            boxes.shown.clear();
            // click() does nothing on a disabled button, so this also shows that Start is enabled
            // for these values.
            led->startButton()->click();
            EXPECT_EQ(lastBody(), c.body);
            EXPECT_EQ(led->paramLength(), 4);
            EXPECT_EQ(boxes.shown.size(), 1u);
            // An empty list is allowed for here, because the failed count above does not stop the
            // test and indexing into it would be undefined.
            EXPECT_EQ(boxes.shown.empty() ? QString() : boxes.shown[0].text,
                      c.refused ? QStringLiteral("Error: OAM_ag_testmsg [") + errorText(OAM_sr_lasterr()) +
                                      QStringLiteral("] !")
                                : QStringLiteral("OAM_ag_testmsg succeed!"));
            // It stays open for another start, with its values.
            EXPECT_TRUE(led->isVisible());
            EXPECT_EQ(led->durationEdit()->text(), QString::fromLatin1(c.duration));
        }
        for (const auto &[times, duration] : refused) {
            SCOPED_TRACE(std::string(times) + " / " + duration);
            led->timesEdit()->setText(QString::fromLatin1(times));
            led->durationEdit()->setText(QString::fromLatin1(duration));
            EXPECT_FALSE(led->startButton()->isEnabled());
            const size_t sent = rig.received(mcsim::kMtAgTestMsg);
            boxes.shown.clear();
            // The slot is called directly, past the disabled button, so it has to turn the values
            // down by itself.
            led->StartBtnProc();
            EXPECT_EQ(rig.received(mcsim::kMtAgTestMsg), sent);
            EXPECT_TRUE(boxes.shown.empty());
        }
        return 0;
    });
    dlg->ledTestButton()->click();
    // Confirms that the checks in the catcher ran; without a modal dialog they would have been
    // skipped silently.
    EXPECT_EQ(catcher.seen, 1);
    EXPECT_EQ(led->nodeNo(), kNode1000);

    // A language change: the titles change, the choice and the values stay.
    led->timesEdit()->setText(QStringLiteral("7"));
    QTranslator chinese;
    // The translation has to load, or the title would stay the same for the wrong reason.
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QApplication::installTranslator(&chinese);
    // Lets the language-change events reach the dialog before its texts are compared.
    QCoreApplication::processEvents();
    EXPECT_NE(led->windowTitle(), QStringLiteral("LED Testing"));
    // The choice is compared by its code, because its text changes with the language.
    EXPECT_EQ(led->typeBox()->code(), 0);
    EXPECT_EQ(led->timesEdit()->text(), QStringLiteral("7"));
    EXPECT_TRUE(led->startButton()->isEnabled());
    // Called directly, as the dialog is no longer running modally at this point.
    led->StartBtnProc();
    // Byte 5 holds the low byte of the times, so the kept value 7 is also the one sent.
    EXPECT_EQ(lastBody()[5], 7);
    // A translator acts on the whole application. Taking it out again keeps the English texts that
    // the other tests compare with.
    QApplication::removeTranslator(&chinese);
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

}  // namespace

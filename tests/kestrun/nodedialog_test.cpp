// The RUV4000 and RUV6000 node property dialogs against the stand-in MC:
// top row, slot pictures, state dots, fibre light, the refresh hold shared
// with cards and other holders, the node menus that keep the dialogs, and
// the mother-board icon's stop and reset.
#include <gtest/gtest.h>

#include <QApplication>

#include "mother/mothergeneraltab.h"
#include "mother/ruvmotherbrdcfgdlg.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "address_rig.h"
#include "chassis_rig.h"
#include "mc_model.h"
#include "mythread.h"
#include "net_model.h"
#include "widgets/ruvmcpass.h"
#include "nodes/ruv4000nodepropertydlg.h"
#include "nodes/ruv6000mainboardcard.h"
#include "nodes/ruv6000mainboardicon.h"
#include "nodes/ruv6000nodepropertydlg.h"
#include "nodes/ruvboardcard.h"
#include "nodes/ruvchassisrules.h"
#include "nodes/ruvfrontstatelight.h"
#include "nodes/ruvmainboardicon.h"
#include "nodes/ruvnodeholdshare.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresworkview.h"

namespace {

using R = RuvChassisRules;
// pixel() results are compared with these by equality, so a shade one step off fails. In these
// tests green is a working board or clean active span, red an alarm, an inactive span or a board
// under reset, pink a span with a lesser alarm, and white a dot with nothing to report.
const QColor kWhite(255, 255, 255), kRed(255, 0, 0), kGreen(0, 255, 0), kPink(238, 180, 180);

// Runs the dialogs against the simulated MC. State is changed at the MC through rig.mc.network(),
// and a test then either waits until the console's model holds it or refreshes the dialog by hand
// before looking at pixels, records and texts.
class NodeDialogTest : public krig::ChassisWindowTest {
protected:
    NodeDialogTest() : krig::ChassisWindowTest("nodedialog") {}

    // Node 0 (RUV6000): a fibre board, trunk board 0 with a clean span 0, a
    // span with loss of signal (1), one with another alarm (2), an inactive
    // one (3), the rest active; the XOIP board in C1 mixes.
    void prepareNode0()
    {
        // This changes the MC's side, not the console's model. The tests call it before link(), so
        // the dialog's first refresh already meets these spans and alarms.
        rig.mc.network().updateNode(0, [](mcsim::Node &n) {
            n.fiber = mcsim::kBrdFiberTrunk;
            // The loop comes first because span 3 is overwritten after it: all eight spans get 2,
            // then span 3 goes back to 0. Put the other way round, span 3 would be active and its
            // expected red dot would not show.
            for (uint8_t s = 0; s < 8; ++s)
                n.mb.spans[mcsim::SpanAddr{0, s}].active = 2;
            n.mb.spans[mcsim::SpanAddr{0, 3}].active = 0;
            // The two values lead to different colours in the dialog test: 0x0010 on span 1 is
            // expected red, 0x0001 on span 2 pink. Both spans stay active, so the alarm alone
            // makes the difference from span 0's green.
            n.spanAlarms[mcsim::SpanAddr{0, 1}] = 0x0010;
            n.spanAlarms[mcsim::SpanAddr{0, 2}] = 0x0001;
        });
        // With this pair of versions the board in C1 gets the voip_mix picture; lowering either of
        // them gives voip_normal, as the XOIP test below shows.
        setXoipVersions("V3.0", "V2.01.02");
    }

    // Changes what the MC will answer for node 0's XOIP board in slot 1. An icon already drawn
    // does not follow by itself: its boardRecord.iconRefresh has to be set before the next
    // refresh.
    void setXoipVersions(const char *hd, const char *fw)
    {
        rig.mc.network().updateNode(0, [&](mcsim::Node &n) {
            // Has to be a reference: the two assignments below must land in the node's own
            // settings, and a copy would be lost when the lambda returns.
            mcsim::BoardSettings &s = mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdXoip, 1);
            s.hdVer = hd;
            s.fwVer = fw;
        });
    }

    // Returns a copy of the strip as it is now. A later repaint does not alter a copy taken before
    // it, so the tests fetch the strip again after each paintStateLights().
    QPixmap mainStrip(RuvChassisNodeDialog &dlg) { return dlg.mainBoardLight()->pixmap(Qt::ReturnByValue); }
    QPixmap extendStrip(RuvChassisNodeDialog &dlg) { return dlg.extendBoardLight()->pixmap(Qt::ReturnByValue); }

    // Looks among the application's top-level windows because the opener hands back no pointer.
    // Hidden dialogs are passed over, and the first visible one wins, so a test closes one
    // mother-board dialog before it looks for the next. Null when none is showing.
    static RuvMotherBrdCfgDlg *visibleMotherDialog()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<RuvMotherBrdCfgDlg *>(w); m && m->isVisible())
                return m;
        return nullptr;
    }

    // Delivers the press straight to w and returns once it is handled, so the caller can check the
    // effect on the next line. The point is in w's own coordinates, and no release follows.
    static void press(QWidget *w, QPoint at, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent e(QEvent::MouseButtonPress, at, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

// The steps build on each other: the front is checked first, then the back, then the back with an
// alarm, and last the NET1 events, which start from the netmask the MC's own answer left in the
// dialog.
TEST_F(NodeDialogTest, Ruv6000DialogShowsTheNodeItsSlotsDotsAndFibreLight)
{
    prepareNode0();
    link();
    Ruv6000NodePropertyDlg dlg;
    dlg.updateNodeNo(0);
    dlg.execute();

    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.pos(), QPoint(200, 125));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("RUV6000 Node property"));
    EXPECT_EQ(dlg.nodeNoEdit()->text(), QStringLiteral("0"));
    // The text is compared whole, and the blank after the word is part of it; the inactive state's
    // text has one too.
    EXPECT_EQ(dlg.statusEdit()->text(), QStringLiteral("Active "));
    EXPECT_EQ(dlg.ipEdit()->text(), QStringLiteral("192.168.10.10"));
    EXPECT_TRUE(dlg.modifyButton()->isEnabled());
    // The netmask comes with the asynchronous NET1 answer.
    EXPECT_TRUE(krig::waitFor([&] { return dlg.netmaskEdit()->text() == QStringLiteral("255.255.255.0"); }));

    // These stop the test rather than let it go on, since the table and loops below index the
    // lists directly and a shorter list would be read past its end.
    ASSERT_EQ(dlg.cSlotIcons.size(), 16);
    ASSERT_EQ(dlg.rSlotIcons.size(), 4);
    ASSERT_EQ(dlg.tSlotIcons.size(), 8);
    struct Slot {
        RuvBoardTagIcon *icon;
        QString path;
        int recordType;
    };
    // Slot C2's picture depends on the board's subtype, so the expected path is taken from the
    // subtype the console's model holds and not written out here.
    const QString m3g = m3gSubTypePicture(boards(0).m3gSubType[2]);
    // A record type of 255 goes with the empty-slot picture. The fibre trunk in T1 counts as empty
    // here as well: a T-slot icon shows neither its picture nor its type.
    const std::vector<Slot> slotsShown = {
        {dlg.cSlotIcons[0], ":/images/dsp_brd.bmp", 1},
        {dlg.cSlotIcons[1], ":/images/voip_mix.bmp", 2},
        {dlg.cSlotIcons[2], m3g, 14},
        {dlg.cSlotIcons[3], ":/images/none_resource_board.bmp", 255},
        {dlg.rSlotIcons[0], ":/images/SIG-PRI.bmp", 3},
        {dlg.rSlotIcons[1], ":/images/SIG-SS7.bmp", 4},
        {dlg.rSlotIcons[2], ":/images/SIG-SIP.bmp", 6},
        {dlg.rSlotIcons[3], ":/images/Ruv6000_SIG_NONE.bmp", 255},
        {dlg.tSlotIcons[0], ":/images/trunk_brd_normal.bmp", 5},
        {dlg.tSlotIcons[1], ":/images/none_transform_board.bmp", 255},  // a FiberTrunk in a T-slot
        {dlg.tSlotIcons[7], ":/images/none_transform_board.bmp", 255},
    };
    for (const Slot &s : slotsShown) {
        // Signal boards carry their state light inside the picture, at (75, 12), so their picture
        // is not required to equal the bare bitmap. For them the path mainly names the row in a
        // failure message, while the type and node number are still checked.
        EXPECT_TRUE(samePicture(s.icon->picture(), s.path.toLatin1().constData()) || s.icon->boardRecord.iconKind ==
                    RuvBoardTagIcon::KindSignal)
            << s.path.toStdString();
        EXPECT_EQ(s.icon->boardRecord.brdType, s.recordType) << s.path.toStdString();
        EXPECT_EQ(s.icon->boardRecord.nodeNo, 0);
    }

    // Slot dots stand 16 pixels apart starting at x 242: C0 at 242, C1 at 242 + 16 = 258, C3 at
    // 242 + 48 = 290. The mother board's dot is apart from them, at 388 on this model and 386 on
    // the RUV4000.
    const QPixmap strip = mainStrip(dlg);
    EXPECT_EQ(pixel(strip, QPoint(388, 6)), kGreen);   // mother board
    EXPECT_EQ(pixel(strip, QPoint(242, 6)), kGreen);   // C0
    EXPECT_EQ(pixel(strip, QPoint(258, 6)), kGreen);   // C1
    EXPECT_EQ(pixel(strip, QPoint(290, 6)), kWhite);   // C3, empty
    struct Span {
        int board, span;
        QColor colour;
    };
    // Board 0's rows follow prepareNode0(): clean, two kinds of alarm, inactive, clean again.
    // Boards 1 and 7 are white because those T-slots hold no trunk board whose spans could be
    // read.
    for (const Span &s : std::vector<Span>{{0, 0, kGreen},
                                           {0, 1, kRed},
                                           {0, 2, kPink},
                                           {0, 3, kRed},
                                           {0, 4, kGreen},
                                           {1, 0, kWhite},
                                           {7, 6, kWhite}})
        EXPECT_EQ(pixel(strip, R::spanDotPos(s.board, s.span)), s.colour) << s.board << "." << s.span;
    // The loop above takes its points from spanDotPos(); this pins one of them by number, so that
    // a shift in the helper itself does not go unnoticed.
    EXPECT_EQ(R::spanDotPos(0, 1), QPoint(13, 14));
    // The extend strip starts again at x 242 with C8. It is painted even though its label is
    // hidden, which it is because node 0 has no extension in slot 2.
    EXPECT_EQ(pixel(extendStrip(dlg), QPoint(242, 6)), kWhite);  // C8
    EXPECT_TRUE(dlg.extendBoardLight()->isHidden());

    // The back: fibre plate with its light, the R-slots from slot 3 leftmost.
    dlg.showBcakSurface();
    EXPECT_TRUE(dlg.showingBack());
    EXPECT_EQ(dlg.fiberIcon()->pos(), QPoint(64, 197));
    EXPECT_EQ(pixel(dlg.fiberIcon()->picture(), QPoint(107, 9)), kGreen);
    EXPECT_EQ(dlg.fiberIcon()->boardRecord.brdType, 4);
    EXPECT_EQ(dlg.rSlotIcons[3]->pos(), QPoint(65, 173));
    EXPECT_EQ(dlg.rSlotIcons[0]->pos(), QPoint(440, 173));
    EXPECT_EQ(pixel(dlg.rSlotIcons[0]->picture(), QPoint(75, 12)), kGreen);
    EXPECT_TRUE(dlg.frontButton()->isEnabled());
    EXPECT_FALSE(dlg.backButton()->isEnabled());

    // A path alarm on both fibres turns the light red at the next refresh.
    rig.mc.network().updateNode(0, [](mcsim::Node &n) {
        // hoAlarm is addressed by byte. The offset of HoPath in the alarm structure plus the
        // offset of LOP inside it gives the byte to set, so the test follows the structures'
        // layout and not a fixed number. Every fibre gets it, since the light is expected red when
        // both have the alarm.
        for (mcsim::OptFiber &f : n.opt.fibers)
            f.hoAlarm[offsetof(OPT_HO_ALARM, HoPath) + offsetof(OPT_HO_PATH_ALARM, LOP)] = 1;
    });
    // Refreshing by hand avoids waiting for the one-second timer, and the new alarm is already on
    // the light when the call returns.
    dlg.updateMainBoardFrontStateLight();
    EXPECT_EQ(pixel(dlg.fiberIcon()->picture(), QPoint(107, 9)), kRed);
    EXPECT_EQ(dlg.fiberIcon()->boardRecord.brdStatus, 0);
    // Turning to the front does not need to hide the fibre icon: it is parked at y -100, above the
    // visible area, and showing the back places it at (64, 197) again.
    dlg.showFrontSurface();
    EXPECT_EQ(dlg.fiberIcon()->pos(), QPoint(0, -100));

    // NET1 answers: only the mother board of this node counts; the
    // mother-board dialog's netmask follows the node dialog's.
    dlg.executeRuv6000MainBrdCfgDlg(0);
    // The dialog stays open through the loop below, because each event is checked in two places:
    // the node dialog's netmask field and this dialog's.
    RuvMotherBrdCfgDlg *mother = visibleMotherDialog();
    ASSERT_NE(mother, nullptr);
    NET1_CONFIG cfg;
    std::memset(&cfg, 0, sizeof cfg);
    std::strcpy(cfg.netmask, "255.255.0.0");
    struct Net1 {
        uint8_t node, type;
        bool payload;
        QString shown;
        int32_t result = 0;
    };
    for (const Net1 &e : std::vector<Net1>{{1, 0, true, "255.255.255.0"},
                                           {0, 2, true, "255.255.255.0"},
                                           {0, 0, true, "255.255.0.0"},
                                           {0, 0, false, ""},
                                           {0, 0, true, "255.255.0.0"},
                                           {0, 0, true, "", 7}}) {  // refused: whatever came along is no mask
        OAM_EVT_DATA data;
        // Clears the fields the table does not set, so that the outcome depends on the node, type,
        // result and payload of the row and not on leftover stack contents.
        std::memset(&data, 0, sizeof data);
        data.nodeNo = e.node;
        data.brdType = e.type;
        data.result = e.result;
        data.payload = e.payload ? &cfg : nullptr;
        // The handler is called directly, so both fields can be checked at once. The payload
        // points at cfg on the stack, which outlives the call.
        dlg.ProcNet1CfgEvt(&data);
        EXPECT_EQ(dlg.netmaskEdit()->text(), e.shown) << int(e.node) << "/" << int(e.type);
        EXPECT_EQ(mother->generalTab()->connectNetmaskEdit()->text(), e.shown) << int(e.node) << "/" << int(e.type);
    }
    mother->close();
    EXPECT_TRUE(boxes.shown.empty());
}

// The picture depends on both versions together, and reading them costs a request to the MC. The
// test therefore checks the choice of picture and also when the MC is asked at all.
TEST_F(NodeDialogTest, XoipPictureFollowsTheBoardVersionsUnlessTheSlotIsResetting)
{
    link();
    Ruv6000NodePropertyDlg dlg;
    dlg.updateNodeNo(0);
    // The dialog is not executed here; this direct refresh is what builds the icons, and the later
    // ones are called by hand too, so the requests counted below can be matched to single
    // refreshes.
    dlg.updateMainBoardFrontStateLight();
    ASSERT_EQ(dlg.cSlotIcons.size(), 16);
    struct Case {
        const char *hd, *fw, *path;
    };
    // The first row is the pair that mixes. The second lowers the hardware version alone, the last
    // two the firmware version alone, and each of these is enough to give the normal picture.
    const std::vector<Case> cases = {
        {"V3.0", "V2.01.02", ":/images/voip_mix.bmp"},
        {"V2.9", "V2.01.02", ":/images/voip_normal.bmp"},
        {"V3.0", "V2.00.02", ":/images/voip_normal.bmp"},
        {"V3.0", "V1.2.3", ":/images/voip_normal.bmp"},
    };
    RuvBoardTagIcon *xoip = dlg.cSlotIcons[1];
    for (const Case &c : cases) {
        setXoipVersions(c.hd, c.fw);
        xoip->boardRecord.iconRefresh = 1;  // recompute at the next refresh
        dlg.updateMainBoardFrontStateLight();
        EXPECT_TRUE(samePicture(xoip->picture(), c.path)) << c.hd << " " << c.fw;
        // The refresh has to clear the flag. If it stayed set, the slot would be read again at
        // each refresh, and the count below would rise although nothing changed.
        EXPECT_EQ(xoip->boardRecord.iconRefresh, 0);
    }
    // An unchanged slot is not asked again.
    const size_t asked = received(mcsim::kMtGetBrdInfo);
    dlg.updateMainBoardFrontStateLight();
    EXPECT_EQ(received(mcsim::kMtGetBrdInfo), asked);
    // A resetting slot shows the plain picture without asking.
    setXoipVersions("V3.0", "V2.01.02");
    // The versions were just put back to the pair that mixes, so a normal picture can come from
    // the reset entry alone. The flag is set again as well, otherwise the old picture would be
    // kept and prove nothing.
    addResetCslotBoardInfo(0, 1);
    xoip->boardRecord.iconRefresh = 1;
    dlg.updateMainBoardFrontStateLight();
    EXPECT_TRUE(samePicture(xoip->picture(), ":/images/voip_normal.bmp"));
    EXPECT_EQ(received(mcsim::kMtGetBrdInfo), asked);
}

// The registry is the console's own note of what is being reset. The MC is told nothing here and
// goes on reporting the boards as working, so each changed light comes from the registry.
TEST_F(NodeDialogTest, TheResetRegistryTakesPrecedenceOverTheMc)
{
    prepareNode0();
    link();
    Ruv6000NodePropertyDlg dlg;
    dlg.updateNodeNo(0);
    dlg.execute();
    ASSERT_EQ(pixel(mainStrip(dlg), QPoint(242, 6)), kGreen);

    // Three kinds of entry for node 0: C-slot 0, R-slot 1, and span 0 of trunk board 0. A board
    // under reset is painted red, a span under reset white.
    addResetCslotBoardInfo(0, 0);
    addResetRslotBoardInfo(0, 1);
    addResetSpanInfo(0, 0, 0);
    dlg.paintStateLights();
    QPixmap strip = mainStrip(dlg);
    EXPECT_EQ(pixel(strip, QPoint(242, 6)), kRed);
    EXPECT_EQ(dlg.cSlotIcons[0]->boardRecord.brdStatus, 1);
    // C1 and span 1 have no entry, so they keep what the MC reports: green for the working board,
    // red for the span's own alarm. An entry must not spread to its neighbours.
    EXPECT_EQ(pixel(strip, QPoint(258, 6)), kGreen);
    EXPECT_EQ(pixel(strip, R::spanDotPos(0, 0)), kWhite);
    EXPECT_EQ(pixel(strip, R::spanDotPos(0, 1)), kRed);
    EXPECT_EQ(pixel(dlg.rSlotIcons[1]->picture(), QPoint(75, 12)), kRed);
    EXPECT_EQ(dlg.rSlotIcons[1]->boardRecord.brdStatus, 1);

    // The whole mother board: every C-slot red, every span white, and the
    // spans are not asked.
    addResetMotherBoardInfo(0);
    // Counted after the entry is made and before the paint, so an equal count afterwards means
    // that this paint sent no span status request.
    const size_t asked = received(mcsim::kMtMbGetSpanStatus);
    dlg.paintStateLights();
    strip = mainStrip(dlg);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pixel(strip, R::slotDotPos(i)), kRed) << i;
    // Slots from C8 on have their dots on the extend strip, so the mother board's reset has to
    // reach that strip as well.
    EXPECT_EQ(pixel(extendStrip(dlg), R::slotDotPos(12)), kRed);
    for (int s = 0; s < 8; ++s)
        EXPECT_EQ(pixel(strip, R::spanDotPos(0, s)), kWhite) << s;
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), asked);

    // Twenty seconds on, the registry has forgotten them.
    clockNow += 21;
    // The test's clock now stands 21 seconds on, just past the twenty an entry lasts, and the
    // removal is run by hand. C0 is then green again because the MC reported it working all along.
    window->resetBoardContext->removeInfo();
    dlg.paintStateLights();
    EXPECT_EQ(pixel(mainStrip(dlg), QPoint(242, 6)), kGreen);
}

// The lights are painted each second: the first paint against a silent MC
// waits out one time-out, the next ones ask nothing until the MC answers.
TEST_F(NodeDialogTest, ASilencedSpanReadCostsOneTimeOutThenTheTicksWait)
{
    prepareNode0();
    link();
    // Any answer ends the silence, the pollers' too: without them only the
    // paints talk to the MC.
    ASSERT_TRUE(window->devManager->stopThreads());
    Ruv6000NodePropertyDlg dlg;
    dlg.updateNodeNo(0);
    dlg.updateMainBoardFrontStateLight();
    // The span reads depend on a trunk board being known in T0. Without this check an empty slot
    // would leave the dots white for the wrong reason.
    ASSERT_EQ(dlg.tSlotIcons[0]->boardRecord.brdType, 5);
    // Shortened after the first refresh, so that the ordinary reads above keep the normal time-out
    // and the one unanswered read below is over quickly.
    OAM_sr_settimeout(200);
    mcsim::Script silent;
    silent.mt = mcsim::kMtMbGetSpanStatus;
    silent.silent = true;
    rig.mc.script(silent);
    const size_t before = received(mcsim::kMtMbGetSpanStatus);
    // Counts the requests over two paints. If before is 5, the first paint brings it to 6, for
    // eight dots together, and the second must leave it at 6. The wait lets a request reach the
    // MC's count; the comparison after it catches any beyond the one.
    for (size_t paint = 1; paint <= 2; ++paint) {
        // Marks the calls made in this scope as a timer's and not the operator's. It is made anew
        // in each round, so the two paints are two separate ticks.
        RuvMcPass tick(RuvMcGate::Kind::Periodic);
        dlg.paintStateLights();
        EXPECT_TRUE(krig::waitFor([&] { return received(mcsim::kMtMbGetSpanStatus) >= before + 1; }));
        EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), before + 1) << "paint " << paint;
        for (int s = 0; s < 8; ++s)
            EXPECT_EQ(pixel(mainStrip(dlg), R::spanDotPos(0, s)), kWhite);
    }
}

// The refresh runs while anyone holds a share in it. The test follows refreshUsers() up to 3 and
// down to 0, and at several steps repeats a take or a close to show that one holder counts once.
TEST_F(NodeDialogTest, TheRefreshIsHeldByTheDialogItsCardsAndOtherHolders)
{
    link();
    // An extension in slot 2 shows the extend-board light.
    rig.mc.network().putBoard(0, {mcsim::SlotGroup::Slot2, 0}, mcsim::Board{127, mcsim::kBrdWorking, 0});
    // The console's model must know the extension before the dialog's first refresh, because that
    // refresh decides whether the extend light is shown.
    ASSERT_TRUE(krig::waitFor([&] { return boards(0).slot2Type == 127; }));
    Ruv6000NodePropertyDlg dlg;
    std::vector<const Ruv6000NodePropertyDlg *> destroySelf;
    // The signal is only recorded. The dialog lives on this function's stack, so a handler that
    // deleted it would be wrong here.
    QObject::connect(&dlg, &Ruv6000NodePropertyDlg::destroySelf,
                     [&](const Ruv6000NodePropertyDlg *self) { destroySelf.push_back(self); });
    dlg.updateNodeNo(0);
    dlg.execute();
    dlg.execute();
    // Still 1 after two calls of execute(): showing a dialog that already holds its share takes no
    // second one.
    EXPECT_EQ(dlg.refreshUsers(), 1);
    EXPECT_TRUE(dlg.refreshTimer()->isActive());
    EXPECT_EQ(dlg.refreshTimer()->interval(), 1000);
    EXPECT_FALSE(dlg.extendBoardLight()->isHidden());

    // A light opens its card with the node dialog's icons on it.
    RuvBoardCard *mainCard = dlg.mainBoardLight()->mainBoardCard();
    RuvBoardCard *extendCard = dlg.extendBoardLight()->extendBoardCard();
    press(dlg.mainBoardLight(), QPoint(5, 5), Qt::RightButton);
    press(dlg.mainBoardLight(), QPoint(5, 5));
    EXPECT_TRUE(mainCard->isVisible());
    EXPECT_EQ(mainCard->pos(), QPoint(200, 125));
    EXPECT_EQ(mainCard->windowTitle(), QStringLiteral("RUV6000 Mother Board"));
    // The dialog and the main card make 2, whatever number of presses came before.
    EXPECT_EQ(dlg.refreshUsers(), 2);
    // The card takes over the dialog's own icons and lays them out: the T-slots in one row, the
    // C-slots four to a row. For i = 5 the T icon is at 28 + 42 * 5 = 238, and the C icon in
    // column 1 of row 1, at (28 + 84, 156 + 117) = (112, 273).
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(dlg.tSlotIcons[i]->parent(), mainCard->mainBoardIcon());
        EXPECT_EQ(dlg.tSlotIcons[i]->pos(), QPoint(28 + 42 * i, 38));
        EXPECT_EQ(dlg.cSlotIcons[i]->pos(), QPoint(28 + 84 * (i % 4), 156 + 117 * (i / 4)));
    }
    press(dlg.extendBoardLight(), QPoint(5, 5));
    EXPECT_EQ(extendCard->windowTitle(), QStringLiteral("RUV6000 Extend Board"));
    EXPECT_EQ(dlg.refreshUsers(), 3);
    EXPECT_EQ(dlg.cSlotIcons[9]->parent(), extendCard->mainBoardIcon());
    // The extend card begins with C8, so C9 is second in the first row: 28 + 84 = 112.
    EXPECT_EQ(dlg.cSlotIcons[9]->pos(), QPoint(112, 156));
    EXPECT_EQ(dlg.tSlotIcons[0]->parent(), mainCard->mainBoardIcon());  // the extend card leaves them
    extendCard->close();
    EXPECT_EQ(dlg.refreshUsers(), 2);

    // Another holder (a board dialog's share).
    RuvNodeHoldShare holder(&dlg);
    holder.take();
    holder.take();
    // The two cards' worth is down to one, so 2 plus this holder is 3; its second take() adds
    // nothing.
    EXPECT_EQ(dlg.refreshUsers(), 3);

    // Closing the dialog (at (5, 300)) keeps the refresh for the others.
    dlg.move(5, 300);
    // Closing also moves a dialog that stands too far left: from x 5 to x 10, with y kept.
    dlg.close();
    EXPECT_EQ(dlg.pos(), QPoint(10, 300));
    dlg.close();
    // The second close() must not give a share back again: 3 less the dialog's one is 2, the main
    // card and the other holder.
    EXPECT_EQ(dlg.refreshUsers(), 2);
    EXPECT_TRUE(dlg.refreshTimer()->isActive());
    mainCard->close();
    mainCard->close();
    EXPECT_EQ(dlg.refreshUsers(), 1);
    EXPECT_EQ(destroySelf.size(), 0u);
    // The last share goes back here, and one giveBack() is enough for the two take() calls. At 0
    // the timer stops and destroySelf is emitted once, with the dialog as its argument.
    holder.giveBack();
    EXPECT_EQ(dlg.refreshUsers(), 0);
    EXPECT_FALSE(dlg.refreshTimer()->isActive());
    ASSERT_EQ(destroySelf.size(), 1u);
    EXPECT_EQ(destroySelf[0], &dlg);
    // A release with no user left must change nothing; a second destroySelf could make an owner
    // dispose of the same dialog twice.
    dlg.releaseRefreshTimer();
    EXPECT_EQ(destroySelf.size(), 1u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(NodeDialogTest, ThePollingPauseSkipsTheRefresh)
{
    link();
    Ruv4000NodePropertyDlg dlg;
    dlg.updateNodeNo(1);
    // The pause begins before execute(), so the dialog's very first refresh is skipped and its
    // icon lists are still empty when it shows.
    pauseStatusPolling();
    dlg.execute();
    // No icons before the first refresh after the pause; every dot white.
    EXPECT_TRUE(dlg.cSlotIcons.isEmpty());
    EXPECT_EQ(pixel(mainStrip(dlg), QPoint(242, 6)), kWhite);
    EXPECT_EQ(pixel(mainStrip(dlg), R::spanDotPos(0, 0)), kWhite);
    EXPECT_EQ(pixel(mainStrip(dlg), QPoint(386, 6)), kGreen);  // the mother board is read from the model
    resumeStatusPolling();
    dlg.updateMainBoardFrontStateLight();
    ASSERT_EQ(dlg.cSlotIcons.size(), 16);
    EXPECT_TRUE(samePicture(dlg.cSlotIcons[0]->picture(), ":/images/dsp_brd.bmp"));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("RUV4000 Node property"));

    // A board that arrives while polling pauses shows after it. The ticks
    // stay out of it: only the reads below refresh the icons.
    dlg.refreshTimer()->stop();
    rig.mc.network().putBoard(1, {mcsim::SlotGroup::C, 5}, mcsim::Board{mcsim::kBrdDsp, mcsim::kBrdWorking, 0});
    // Waits until the console's model holds the new board before pausing. The 255 checked below is
    // then due to the pause, not to a poll that had yet to come.
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).cSlotType[5] == mcsim::kBrdDsp; }));
    pauseStatusPolling();
    dlg.updateMainBoardFrontStateLight();
    EXPECT_EQ(dlg.cSlotIcons[5]->boardRecord.brdType, 255);
    resumeStatusPolling();
    dlg.updateMainBoardFrontStateLight();
    EXPECT_EQ(dlg.cSlotIcons[5]->boardRecord.brdType, mcsim::kBrdDsp);
}

TEST_F(NodeDialogTest, TopRowMenuFollowsTheNodeState)
{
    link();
    Ruv6000NodePropertyDlg dlg;
    dlg.updateNodeNo(0);
    dlg.execute();
    dlg.prepareNodeMenu();
    EXPECT_FALSE(dlg.activeAction()->isEnabled());
    EXPECT_TRUE(dlg.deactiveAction()->isEnabled());
    EXPECT_TRUE(dlg.modifyIpAction()->isEnabled());
    // Tries both sides of the top row's lower edge: a right press at y 35 is below it and opens
    // nothing, one at y 34 opens the menu. The menu is hidden after each try so that one result
    // does not carry into the next.
    for (int y : {35, 34}) {
        press(&dlg, QPoint(150, y), Qt::RightButton);
        EXPECT_EQ(dlg.nodeMenu()->isVisible(), y == 34) << y;
        dlg.nodeMenu()->hide();
    }
    press(&dlg, QPoint(150, 10), Qt::LeftButton);
    EXPECT_FALSE(dlg.nodeMenu()->isVisible());

    rig.mc.network().setNodeState(0, mcsim::kNodeDeactivated);
    // The dialog takes the node's state from the console's model, so the model must have left
    // state 2, the active one, before the refresh below can show the change.
    ASSERT_TRUE(krig::waitFor([&] { return window->devManager->nodeInfo->nodeSnapshot(0).st != 2; }));
    dlg.updateMainBoardFrontStateLight();
    EXPECT_EQ(dlg.statusEdit()->text(), QStringLiteral("Deactive "));
    EXPECT_FALSE(dlg.modifyButton()->isEnabled());
    dlg.prepareNodeMenu();
    EXPECT_TRUE(dlg.activeAction()->isEnabled());
    EXPECT_FALSE(dlg.deactiveAction()->isEnabled());
    EXPECT_FALSE(dlg.modifyIpAction()->isEnabled());
    // An inactive node shows empty slots.
    EXPECT_TRUE(samePicture(dlg.rSlotIcons[0]->picture(), ":/images/Ruv6000_SIG_NONE.bmp"));
    // The MC still has the boards in place; the slots are shown empty because the node is
    // inactive.
    EXPECT_EQ(dlg.cSlotIcons[0]->boardRecord.brdType, 255);
}

// The netmask read refused: Modify IP proposes none (never a default the
// MC did not give), and its OK waits until the operator typed one.
TEST_F(NodeDialogTest, ModifyIpProposesNoNetmaskThatWasNotRead)
{
    link();
    // rfind with position 0 can match only at the very start, so this asks whether the reply
    // begins with "ok". A script line the MC did not accept would otherwise leave the read
    // answered and the test meaningless.
    ASSERT_EQ(rig.control("refuse 1422 -1 always").rfind("ok", 0), 0u);
    Ruv6000NodePropertyDlg dlg;
    dlg.updateNodeNo(0);
    dlg.execute();
    // A mask shown before: the refused read that follows takes it away.
    dlg.netmaskEdit()->setText(QStringLiteral("255.0.0.0"));
    dlg.updateMainBoardFrontStateLight();
    ASSERT_TRUE(krig::waitFor([&] { return dlg.netmaskEdit()->text().isEmpty(); }));

    // Counted before the address box opens, so the last check can tell that showing the proposal
    // sent no address change.
    const size_t writes = rig.received(mcsim::kMtModifyNodeIp);
    const krig::ProposedAddress seen = krig::proposedAddress([&] { dlg.modifyIpAction()->trigger(); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.netmask, QString());
    EXPECT_FALSE(seen.okOpen);
    EXPECT_EQ(rig.received(mcsim::kMtModifyNodeIp), writes);
}

// The node's state comes from the MC's node list: without the node's
// record (removed, or never listed) Activate and Deactivate are shut, and
// triggered anyway they ask for nothing.
TEST_F(NodeDialogTest, WithoutTheNodesRecordActivationIsShut)
{
    link();
    struct Case {
        const char *what;
        std::function<std::unique_ptr<RuvChassisNodeDialog>()> make;
        int node;
        bool removed;
    };
    // The rows share one network, and a node removed by one row stays removed. Each listed node is
    // therefore used once, and the last two rows take node 9, which was never there.
    const Case cases[] = {
        {"RUV6000 removed", [] { return std::make_unique<Ruv6000NodePropertyDlg>(); }, 0, true},
        {"RUV4000 removed", [] { return std::make_unique<Ruv4000NodePropertyDlg>(); }, 1, true},
        {"RUV6000 never listed", [] { return std::make_unique<Ruv6000NodePropertyDlg>(); }, 9, false},
        {"RUV4000 never listed", [] { return std::make_unique<Ruv4000NodePropertyDlg>(); }, 9, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<RuvChassisNodeDialog> dlg = c.make();
        dlg->updateNodeNo(c.node);
        dlg->execute();
        // First shows that the record did open Deactivate, so the later shut state is caused by
        // the removal. The refresh comes after the model has dropped the node.
        if (c.removed) {
            dlg->prepareNodeMenu();
            ASSERT_TRUE(dlg->deactiveAction()->isEnabled());  // the record says active
            rig.mc.network().removeNode(static_cast<uint8_t>(c.node));
            ASSERT_TRUE(krig::waitFor([&] { return !window->devManager->nodeInfo->nodeSnapshot(c.node).exist; }));
            dlg->updateMainBoardFrontStateLight();
        }
        EXPECT_FALSE(dlg->activeAction()->isEnabled());
        EXPECT_FALSE(dlg->deactiveAction()->isEnabled());
        // Preparing the menu works the states out again, so they are checked both after the
        // refresh and after this.
        dlg->prepareNodeMenu();
        EXPECT_FALSE(dlg->activeAction()->isEnabled());
        EXPECT_FALSE(dlg->deactiveAction()->isEnabled());
        QSignalSpy activate(dlg.get(), &RuvChassisNodeDialog::activeResourceModuleSignals);
        QSignalSpy deactivate(dlg.get(), &RuvChassisNodeDialog::deactiveResourceModuleSignals);
        // The signal is emitted directly because trigger() does nothing on a disabled action. This
        // way the connected handler does run, and has to hold back by itself.
        emit dlg->activeAction()->triggered(false);
        emit dlg->deactiveAction()->triggered(false);
        EXPECT_EQ(activate.count(), 0);
        EXPECT_EQ(deactivate.count(), 0);
        dlg->close();
    }
    EXPECT_EQ(received(mcsim::kMtActiveNode), 0u);
}

TEST_F(NodeDialogTest, NodeMenusKeepOneDialogPerNodeAndStopItsTickThread)
{
    link();
    RuvResWorkView *view = window->workView;
    ASSERT_TRUE(waitForWorkingNodes({0, 1}));
    // Finds the node's item in the view afresh at each use. The type check keeps out other items
    // that carry the same node number; null when the node is not in the view.
    const auto itemOf = [&](int node) -> RuvResourceModule * {
        for (RuvResourceModule *item : view->moduleList())
            if (item->nodeNo() == node && isNodeModuleType(item->moduleType()))
                return item;
        return nullptr;
    };
    struct Family {
        RuvChassisNodeContextMenu *menu;
        int node;
        const char *title;
    };
    for (const Family &f : std::vector<Family>{{view->ruv6000Menu(), 0, "RUV6000 Node property"},
                                               {view->ruv4000Menu(), 1, "RUV4000 Node property"}}) {
        SCOPED_TRACE(f.title);
        ASSERT_NE(itemOf(f.node), nullptr);
        // The menu acts on the view's current module, so that is chosen first. applyPopupStates()
        // then works out which entries are open, and only after it does an entry's enabled state
        // mean anything.
        view->setCurrentModule(itemOf(f.node));
        f.menu->applyPopupStates();
        QAction *property = f.menu->action(RuvNodeContextMenu::EntryProperty);
        ASSERT_TRUE(property->isEnabled());
        property->trigger();
        ASSERT_EQ(f.menu->nodePropertyDlgs().size(), 1);
        RuvChassisNodeDialog *dlg = f.menu->nodePropertyDlg(f.node);
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->windowTitle(), QString::fromLatin1(f.title));
        EXPECT_EQ(dlg->nodeNoEdit()->text(), QString::number(f.node));
        ASSERT_NE(dlg->myThread(), nullptr);
        EXPECT_TRUE(dlg->myThread()->isRunning());
        f.menu->resourceModuleProperty();  // the double-click's path
        EXPECT_EQ(f.menu->nodePropertyDlgs().size(), 1);
        EXPECT_EQ(dlg->refreshUsers(), 1);

        // Closing stops the tick thread but keeps the dialog in the menu's list. The next Property
        // brings back the same object, not a new one, and starts its thread again.
        dlg->close();
        EXPECT_FALSE(dlg->myThread()->isRunning());
        EXPECT_EQ(f.menu->nodePropertyDlg(f.node), dlg);
        property->trigger();
        EXPECT_EQ(f.menu->nodePropertyDlg(f.node), dlg);
        EXPECT_TRUE(dlg->myThread()->isRunning());
        EXPECT_TRUE(dlg->isVisible());
        dlg->close();

        // The trunk board entry opens the node's span board dialog at board 0.
        f.menu->action(RuvNodeContextMenu::EntryTrunkConfig)->trigger();
        RuvBoardDialog *spans = dlg->spanSubBoardDialog();
        ASSERT_NE(spans, nullptr);
        EXPECT_TRUE(spans->isVisible());
        EXPECT_EQ(spans->windowTitle(), QStringLiteral("Trunk Interface Daughter Board Property(E1/T1/J1)"));
        EXPECT_EQ(f.menu->nodePropertyDlgs().size(), 1);
        spans->close();

        // So does the mother-board entry with the node's mother-board dialog.
        f.menu->action(RuvNodeContextMenu::EntryMotherBoardConfig)->trigger();
        RuvMotherBrdCfgDlg *mother = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *m = qobject_cast<RuvMotherBrdCfgDlg *>(w); m && m->isVisible())
                mother = m;
        ASSERT_NE(mother, nullptr);
        EXPECT_EQ(f.menu->nodePropertyDlgs().size(), 1);
        // Closed before the next family's turn, since that round looks for a visible mother-board
        // dialog and must not find this one.
        mother->close();
    }

    // Activate and Deactivate act on the dialog's own node, whatever the
    // operator clicked since.
    RuvChassisNodeDialog *dlg = view->ruv6000Menu()->nodePropertyDlg(0);
    // The view now points at node 1 while the dialog belongs to node 0. Both nodes are checked
    // after the action, so acting on the view's choice would show as the wrong node going down.
    view->setCurrentModule(itemOf(1));
    dlg->deactiveAction()->trigger();
    EXPECT_EQ(rig.mc.network().node(0)->state, mcsim::kNodeDeactivated);
    EXPECT_EQ(rig.mc.network().node(1)->state, mcsim::kNodeActive);
    // Activate opens once the dialog has read the node deactivated.
    ASSERT_TRUE(krig::waitRefreshing([&] { dlg->updateMainBoardFrontStateLight(); },
                                     [&] { return dlg->activeAction()->isEnabled(); }));
    dlg->activeAction()->trigger();
    EXPECT_EQ(rig.mc.network().node(0)->state, mcsim::kNodeActive);
    // One box for the whole test: Deactivate asks first, Activate does not, and opening the
    // dialogs raised none.
    ASSERT_EQ(boxes.shown.size(), 1u);  // the deactivation's question
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
}

// Node 1 of the demo, first reached through a board entry: its dialog's
// mother board is node 1's and its Activate and Deactivate act on node 1.
TEST_F(NodeDialogTest, ADialogFirstMadeByABoardEntryActsOnItsOwnNode)
{
    link();
    RuvResWorkView *view = window->workView;
    ASSERT_TRUE(waitForWorkingNodes({1}));
    const auto itemOf = [&](int node) -> RuvResourceModule * {
        for (RuvResourceModule *item : view->moduleList())
            if (item->nodeNo() == node && isNodeModuleType(item->moduleType()))
                return item;
        return nullptr;
    };
    ASSERT_NE(itemOf(1), nullptr);
    RuvChassisNodeContextMenu *menu = view->ruv4000Menu();
    view->setCurrentModule(itemOf(1));
    menu->applyPopupStates();
    ASSERT_TRUE(menu->action(RuvNodeContextMenu::EntryMotherBoardConfig)->isEnabled());
    menu->action(RuvNodeContextMenu::EntryMotherBoardConfig)->trigger();
    RuvMotherBrdCfgDlg *mother = visibleMotherDialog();
    ASSERT_NE(mother, nullptr);
    // The number the dialog works with and the one it shows are checked separately, as either
    // could be left from a dialog that was never given its node.
    EXPECT_EQ(mother->nodeNo(), 1);
    EXPECT_EQ(mother->nodeEdit()->text(), QStringLiteral("1"));
    mother->close();

    RuvChassisNodeDialog *dlg = menu->nodePropertyDlg(1);
    ASSERT_NE(dlg, nullptr);
    // Deactivate opens once the dialog has its node's record.
    ASSERT_TRUE(krig::waitRefreshing([&] { dlg->updateMainBoardFrontStateLight(); },
                                     [&] { return dlg->deactiveAction()->isEnabled(); }));
    // The operator's choice moves to node 0 before the action, so a handler that used the current
    // module would deactivate the wrong node.
    view->setCurrentModule(itemOf(0));
    dlg->deactiveAction()->trigger();
    EXPECT_EQ(rig.mc.network().node(1)->state, mcsim::kNodeDeactivated);
    EXPECT_EQ(rig.mc.network().node(0)->state, mcsim::kNodeActive);
    ASSERT_TRUE(krig::waitRefreshing([&] { dlg->updateMainBoardFrontStateLight(); },
                                     [&] { return dlg->activeAction()->isEnabled(); }));
    dlg->activeAction()->trigger();
    EXPECT_EQ(rig.mc.network().node(1)->state, mcsim::kNodeActive);
}

// A stop or reset the MC refuses leaves a red message-log line, whichever
// window asked for it.
TEST_F(NodeDialogTest, EveryRefusedMotherBoardStopOrResetIsLogged)
{
    link();
    Ruv6000NodePropertyDlg dlg;
    dlg.updateNodeNo(0);
    dlg.executeRuv6000MainBrdCfgDlg(0);
    RuvMotherBrdCfgDlg *mother = visibleMotherDialog();
    ASSERT_NE(mother, nullptr);
    auto *icon = static_cast<RuvMainBoardIcon *>(dlg.mainBoardLight()->mainBoardCard()->mainBoardIcon());
    struct Case {
        const char *name;
        uint16_t mt;
        std::function<void()> act;
        QString line;
        bool box;
    };
    // The two resets send the same request but word their lines differently, and the match is
    // case-sensitive: "Reset mother board" from the general tab, "Reset Mother Board" from the
    // card. Each text stops at the bracket, where the reason for the refusal follows.
    const Case cases[] = {
        {"general tab's Reset", mcsim::kMtMbResetHd, [&] { mother->generalTab()->resetMotherBoard(); },
         "Error: Reset mother board[0.0] failure [", false},
        {"card's Reset", mcsim::kMtMbResetHd, [&] { icon->resetActionProc(); }, "Info: Reset Mother Board[0.0] Failure [",
         true},
        {"card's Stop", mcsim::kMtStopHd, [&] { icon->stopActionProc(); }, "Error: Stop mother board[0.0] failure [",
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // One refusal for one request type in each row. It is used up by the row's own action, so
        // it cannot reach the next row, which may send the same type.
        mcsim::Script refuse;
        refuse.mt = c.mt;
        refuse.ret = -1;
        refuse.times = 1;
        rig.mc.script(refuse);
        // Both records are emptied just before the action, so the newest line, which stands first
        // in the list, and the number of boxes belong to this row.
        boxes.shown.clear();
        window->moduleStateMsgList.clear();
        c.act();
        ASSERT_FALSE(window->moduleStateMsgList.isEmpty());
        const QString newest = window->moduleStateMsgList.first();
        EXPECT_TRUE(newest.startsWith(QStringLiteral("<font color=red>"))) << newest.toStdString();
        EXPECT_TRUE(newest.contains(c.line)) << newest.toStdString();
        // The question, then the error box where the window shows one.
        EXPECT_EQ(boxes.shown.size(), c.box ? 2u : 1u);
    }
    mother->close();
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

// Goes through the three outcomes of a reset in order: the question declined, the MC refusing, and
// success. Only the last may enter the registry, because an entry paints the node's slots as
// resetting.
TEST_F(NodeDialogTest, MotherBoardIconStopsAndResetsAndRegistersOnlyASuccessfulReset)
{
    link();
    Ruv6000NodePropertyDlg dlg;
    dlg.updateNodeNo(0);
    auto *card = static_cast<Ruv6000MainBoardCard *>(dlg.mainBoardLight()->mainBoardCard());
    Ruv6000MainBoardIcon *icon = card->modelIcon();
    EXPECT_EQ(icon->nodeNo(), 0);
    EXPECT_EQ(icon->propertyAction()->text(), QStringLiteral("&Property"));
    EXPECT_TRUE(icon->updateFirmwareAction()->isEnabled());
    EXPECT_TRUE(icon->boardMenu()->actions().contains(icon->fanAction()));
    QSignalSpy property(icon, &Ruv6000MainBoardIcon::showRuv6000MainBoardPropertyDialog);
    // The double click is sent with the right button on purpose: the property signal is expected
    // for it too, carrying the node's number.
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(icon, &dbl);
    ASSERT_EQ(property.count(), 1);
    EXPECT_EQ(property.at(0).at(0).toInt(), 0);

    // Reads the MC's record again on each call, so it gives the resets received up to that moment
    // and not a copy from the start.
    const auto mbResets = [&] { return rig.mc.network().node(0)->mb.resets; };
    const auto registered = [] {
        for (const RESET_MB_INFO *e : resetMotherBoardInfoList())
            if (e->node == 0)
                return true;
        return false;
    };
    // Refused question: nothing sent.
    boxes.answer = QMessageBox::Cancel;
    icon->resetActionProc();
    icon->stopActionProc();
    EXPECT_TRUE(mbResets().empty());
    EXPECT_EQ(received(mcsim::kMtStopHd), 0u);
    // Set back to Ok, or the actions below would stop at their question and send nothing.
    boxes.answer = QMessageBox::Ok;

    // A reset the MC refuses registers nothing; a successful one does.
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtMbResetHd;
    refuse.ret = -1;
    // Refuses one request only, so the first resetActionProc() below fails and the second, with
    // nothing else changed, goes through.
    refuse.times = 1;
    rig.mc.script(refuse);
    boxes.shown.clear();
    icon->resetActionProc();
    EXPECT_FALSE(registered());
    // Counted from the clearing above: box 0 is the question, box 1 the error.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.startsWith(QStringLiteral("Info: Reset Mother Board[0.0] Failure [")));
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    icon->resetActionProc();
    EXPECT_TRUE(registered());
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: Reset Mother Board[0.0] Success!"));

    // The extend card's icon stops the same mother board.
    auto *extendIcon = static_cast<RuvMainBoardIcon *>(dlg.extendBoardLight()->extendBoardCard()->mainBoardIcon());
    EXPECT_EQ(extendIcon->boardKind(), 1);
    extendIcon->stopActionProc();
    // The stop declined earlier sent nothing, so this one makes the count exactly 1.
    EXPECT_EQ(received(mcsim::kMtStopHd), 1u);
    EXPECT_EQ(rig.mc.network().node(0)->boardCtl.mbStatus, 2);
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: Stop mother board[0.0] success!"));
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

}  // namespace

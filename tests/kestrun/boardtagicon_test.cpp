// The board slot icon: signal bars of mobile boards, press signals by kind,
// the analogue link and loop-back menu against the stand-in MC, the mobile
// module reset.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalSpy>

#include <vector>

#include "chassis_rig.h"
#include "nodes/ruvboardtagicon.h"
#include "ruv.h"

namespace {

class BoardTagIconTest : public krig::ChassisWindowTest {
protected:
    BoardTagIconTest() : krig::ChassisWindowTest("boardtagicon") {}

    // An icon of the RUV1000 demo node (2) with a 90x120 white picture.
    static void setUp(RuvBoardTagIcon &icon, int kind, int board, int type, int node = 2)
    {
        QPixmap white(90, 120);
        // Neither bar colour is black, so a sampled pixel that still reads 0,0,0 proves that no
        // bar was drawn there.
        white.fill(Qt::black);
        icon.setPixmap(white);
        RUVBOARD record;
        record.iconKind = kind;
        record.nodeNo = static_cast<unsigned char>(node);
        record.brdNo = static_cast<unsigned char>(board);
        record.brdType = static_cast<unsigned char>(type);
        // The record goes in after the picture and decides what is drawn over it, so readings for
        // a mobile board must be in the device model before setUp is called.
        icon.setBoardRecord(&record);
    }
};

// Both helpers are static and need no window or MC, hence a plain TEST without the fixture.
TEST(BoardTagIconRules, RssiBarsAndLinkPairs)
{
    struct Bars {
        int dbm, bars;
    };
    // From -105 dBm each step of 5 adds a bar, up to five at -85 and above. The pairs of values
    // sit on both edges of a step: -101 still gives 1, -100 gives 2. Readings below -105 and those
    // from 0 upwards give no bars.
    for (const Bars &b : std::vector<Bars>{{-105, 1}, {-101, 1}, {-100, 2}, {-96, 2}, {-95, 3}, {-91, 3}, {-90, 4},
                                           {-86, 4}, {-85, 5}, {-1, 5}, {-106, 0}, {5, 0}, {0, 0}, {-128, 0}})
        EXPECT_EQ(RuvBoardTagIcon::rssiBarCount(b.dbm), b.bars) << b.dbm;
    struct Pair {
        int board;
        uint16_t first, second;
    };
    // A link joins an even position with the odd one after it, and either member yields the same
    // pair: 4 and 5 both give 4, 5, while 29 gives 28, 29.
    for (const Pair &p : std::vector<Pair>{{4, 4, 5}, {5, 4, 5}, {0, 0, 1}, {29, 28, 29}}) {
        uint16_t first = 0, second = 0;
        RuvBoardTagIcon::linkPairOf(p.board, &first, &second);
        EXPECT_EQ(first, p.first) << p.board;
        EXPECT_EQ(second, p.second) << p.board;
    }
}

TEST_F(BoardTagIconTest, MobileBoardsDrawFourRowsOfBarsFromTheDeviceModel)
{
    CRuvBoardInfo *model = window->devManager->nodeInfo->boardInfo;
    // One level per channel: -87 falls in the four-bar step, 0 and -106 lie outside the range on
    // either side, and -60 is strong enough for all five. The array lit below holds the matching
    // counts.
    const signed char levels[4] = {-87, 0, -106, -60};
    for (unsigned char c = 0; c < 4; ++c)
        model->setSignalQuality(3, 1, c, levels[c]);
    RuvBoardTagIcon icon;
    setUp(icon, RuvBoardTagIcon::KindAnalog, 1, 17, 3);
    const QPixmap shown = icon.pixmap(Qt::ReturnByValue);
    const int lit[4] = {4, 0, 0, 5};
    for (int c = 0; c < 4; ++c) {
        // The rows stand 28 pixels apart, with baselines at 33, 61, 89 and 117, so the fourth
        // still fits the 120-pixel picture. Sampling one pixel above the baseline tests a bar's
        // colour near its foot, whatever its height.
        const int baseline = 33 + 28 * c;
        for (int j = 0; j < 5; ++j)
            EXPECT_EQ(krig::ChassisWindowTest::pixel(shown, QPoint(15 + 10 * j, baseline - 1)),
                      j < lit[c] ? QColor(255, 255, 255) : QColor(160, 160, 160))
                << "channel " << c << " bar " << j;
    }
    // The owner's picture stays without bars; a board of another type gets none.
    EXPECT_EQ(krig::ChassisWindowTest::pixel(icon.picture(), QPoint(15, 32)), QColor(0, 0, 0));
    // Same node and position as above, so the model still holds levels for it; the board type 11
    // alone keeps the bars away.
    RuvBoardTagIcon plain;
    setUp(plain, RuvBoardTagIcon::KindAnalog, 1, 11, 3);
    EXPECT_EQ(krig::ChassisWindowTest::pixel(plain.pixmap(Qt::ReturnByValue), QPoint(15, 32)), QColor(0, 0, 0));
}

TEST_F(BoardTagIconTest, PressEmitsBySignalKindWhateverTheButton)
{
    // The value tells which number the signal carries: the resource, signal and span kinds send
    // the board number 6, the fibre kind sends the node number 2.
    struct Case {
        int kind;
        const char *signal;  // null: none
        int value;
    };
    const std::vector<Case> cases = {
        {RuvBoardTagIcon::KindResource, SIGNAL(ruvSubResourceBoardPressed(int)), 6},
        {RuvBoardTagIcon::KindSignal, SIGNAL(ruvSubSignalBoardPressed(int)), 6},
        {RuvBoardTagIcon::KindSpan, SIGNAL(ruvSubSpanBoardPressed(int)), 6},
        {RuvBoardTagIcon::KindFiber, SIGNAL(ruvSubFiberBoardPressed(int)), 2},
        {RuvBoardTagIcon::KindMotherBoard, nullptr, 0},
        {RuvBoardTagIcon::KindAnalog, nullptr, 0},
        {0, nullptr, 0},
    };
    for (const Case &c : cases) {
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            // A fresh icon and fresh spies for each kind and button keep emissions of one case out
            // of the next.
            RuvBoardTagIcon icon;
            setUp(icon, c.kind, 6, 1);
            std::vector<std::unique_ptr<QSignalSpy>> spies;
            // All four signals are watched in every case, so a wrong signal beside the right one
            // is noticed too.
            for (const char *s : {SIGNAL(ruvSubResourceBoardPressed(int)), SIGNAL(ruvSubSignalBoardPressed(int)),
                                  SIGNAL(ruvSubSpanBoardPressed(int)), SIGNAL(ruvSubFiberBoardPressed(int))})
                spies.push_back(std::make_unique<QSignalSpy>(&icon, s));
            QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), button, button, Qt::NoModifier);
            QCoreApplication::sendEvent(&icon, &press);
            int emitted = 0;
            for (const auto &spy : spies) {
                if (spy->isEmpty())
                    continue;
                ++emitted;
                // SIGNAL() puts a marker character before the signature and QSignalSpy::signal()
                // returns it without one, so mid(1) drops it before comparing. For a null signal
                // the expected text is empty, and a spy that fired fails here as well.
                EXPECT_EQ(spy->signal(), QByteArray(c.signal).mid(1)) << "kind " << c.kind;
                EXPECT_EQ(spy->at(0).at(0).toInt(), c.value);
            }
            EXPECT_EQ(emitted, c.signal ? 1 : 0) << "kind " << c.kind << " button " << button;
        }
    }
}

TEST_F(BoardTagIconTest, MenuReadsLinkAndLoopBackStatesAndSendsTheirOpposites)
{
    link();
    // Links are keyed by the pair of positions, loop-backs by a single position, and the memory
    // board's loop-back by 0xFFFF. Positions 5 and 6 get opposite states so that both directions
    // of each action are covered.
    rig.mc.network().updateNode(2, [](mcsim::Node &n) {
        n.agLink[{4, 5}] = 1;  // linked
        n.agLink[{6, 7}] = 0;
        n.agLoop[5] = 0;
        n.agLoop[6] = 1;       // looped back
        n.agLoop[0xFFFF] = 1;
    });
    // The checked flags show the state as read, the values are what a click would send. For
    // position 5, link 1 gives a checked entry with value 0, and loop-back 0 gives an unchecked
    // entry with value 1.
    struct Case {
        const char *what;
        int kind, board, type;
        bool linkEnabled, loopEnabled;
        bool linkChecked;
        uint8_t linkValue;
        bool loopChecked;
        uint8_t loopValue;
    };
    const std::vector<Case> cases = {
        {"linked pair, not looped", RuvBoardTagIcon::KindAnalog, 5, 11, true, true, true, 0, false, 1},
        {"unlinked pair, looped", RuvBoardTagIcon::KindAnalog, 6, 10, true, true, false, 1, true, 0},
        {"empty position still asks", RuvBoardTagIcon::KindAnalog, 8, 255, false, false, false, 0, false, 0},
        {"memory", RuvBoardTagIcon::KindMemory, 255, 16, false, true, false, 0, true, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RuvBoardTagIcon icon;
        setUp(icon, c.kind, c.board, c.type);
        // The recorder keeps counting through the whole test, so the count before the call is
        // subtracted to get this case's reads alone.
        const size_t linkReads = received(mcsim::kMtAgGetLinkCtrl);
        ASSERT_TRUE(icon.prepareBoardMenu());
        EXPECT_EQ(received(mcsim::kMtAgGetLinkCtrl) - linkReads, c.kind == RuvBoardTagIcon::KindMemory ? 0u : 1u);
        EXPECT_EQ(icon.linkAction()->isEnabled(), c.linkEnabled);
        EXPECT_EQ(icon.loopBackAction()->isEnabled(), c.loopEnabled);
        // A memory position has no link and sends no link read, so there is no link state to
        // compare.
        if (c.kind != RuvBoardTagIcon::KindMemory) {
            EXPECT_EQ(icon.linkAction()->isChecked(), c.linkChecked);
            EXPECT_EQ(icon.linkValue(), c.linkValue);
        }
        EXPECT_EQ(icon.loopBackAction()->isChecked(), c.loopChecked);
        EXPECT_EQ(icon.loopBackValue(), c.loopValue);
    }

    // A right-button release opens the menu (and asks the MC) only on
    // analogue and memory positions.
    for (int kind : {1, 4, 5, 6, 7, 8}) {
        RuvBoardTagIcon icon;
        setUp(icon, kind, 6, 10);
        const size_t loopReads = received(mcsim::kMtAgGetLoopCtrl);
        // By the time of a release the button is no longer held, so it is named as the cause while
        // the set of pressed buttons is empty.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&icon, &release);
        // Checking visibility straight after sendEvent relies on the menu opening without
        // blocking; a menu run in its own event loop would hold the test here until it closed.
        EXPECT_EQ(icon.boardMenu()->isVisible(), kind == 8) << "kind " << kind;
        EXPECT_EQ(received(mcsim::kMtAgGetLoopCtrl) - loopReads, kind == 8 ? 1u : 0u) << "kind " << kind;
        icon.boardMenu()->hide();
    }

    // The actions send what the preparation found.
    RuvBoardTagIcon icon;
    // Preparing menus above only read states, so pair 4, 5 is still linked and position 5 still
    // not looped.
    setUp(icon, RuvBoardTagIcon::KindAnalog, 5, 11);
    ASSERT_TRUE(icon.prepareBoardMenu());
    icon.linkAction()->trigger();
    icon.loopBackAction()->trigger();
    mcsim::Node n = *rig.mc.network().node(2);
    EXPECT_EQ(n.agLink.at({4, 5}), 0);  // unlinked
    EXPECT_EQ(n.agLoop.at(5), 1);       // looped back
    RuvBoardTagIcon memory;
    setUp(memory, RuvBoardTagIcon::KindMemory, 255, 16);
    ASSERT_TRUE(memory.prepareBoardMenu());
    memory.loopBackAction()->trigger();
    // The node was copied before the memory action, so it has to be fetched again to see the new
    // loop-back state.
    n = *rig.mc.network().node(2);
    EXPECT_EQ(n.agLoop.at(0xFFFF), 0);
    // Successful reads and sets stay silent; a box here would mean one of them was reported as
    // failed.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(BoardTagIconTest, FailedReadsAndSetsAreReportedAndOpenNoMenu)
{
    link();
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtAgGetLinkCtrl;
    refuse.ret = -1;
    // The refusal is used up by one message. The first preparation fails on the link read; the
    // second gets past it and fails on the loop-back read, for which the script is set again.
    refuse.times = 1;
    rig.mc.script(refuse);
    RuvBoardTagIcon icon;
    setUp(icon, RuvBoardTagIcon::KindAnalog, 3, 11);
    EXPECT_FALSE(icon.prepareBoardMenu());
    refuse.mt = mcsim::kMtAgGetLoopCtrl;
    rig.mc.script(refuse);
    EXPECT_FALSE(icon.prepareBoardMenu());
    // Its states not read, the menu's writes stay shut: pressed anyway, nothing is sent.
    EXPECT_FALSE(icon.linkAction()->isEnabled());
    EXPECT_FALSE(icon.loopBackAction()->isEnabled());
    // Calling the slots directly goes round the disabled QAction, so this shows that the slots
    // themselves hold back the write.
    icon.linkActionProc();
    icon.loopBackActionProc();
    EXPECT_EQ(received(mcsim::kMtAgSetLinkCtrl) + received(mcsim::kMtAgSetLoopCtrl), 0u);
    // With both refusals spent this preparation succeeds and opens the writes, so the next refusal
    // meets the set message.
    ASSERT_TRUE(icon.prepareBoardMenu());
    refuse.mt = mcsim::kMtAgSetLinkCtrl;
    rig.mc.script(refuse);
    icon.linkActionProc();
    // Two failed reads and one failed write make three boxes; the two held-back calls before added
    // none. The write's text names the pair 2-3 derived from board 3.
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Error: Get Link(No.3) status failure! For [")));
    EXPECT_TRUE(boxes.shown[1].text.startsWith(QStringLiteral("Error: Get loopback(No.3) status failure! For [")));
    EXPECT_TRUE(boxes.shown[2].text.startsWith(QStringLiteral("Error: Link(FXO-FXS):(No.2-3)failure! For [")));
    for (const auto &box : boxes.shown)
        EXPECT_EQ(box.kind, MsgBoxKind::Error);
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

TEST_F(BoardTagIconTest, MobileModulesResetAsComponentFortyEightOnAndRefuseHigherBoards)
{
    link();
    for (int board = 0; board < 5; ++board) {
        RuvBoardTagIcon icon;
        // Types run 17, 18, 19, 20 and then 17 again, so board 4 is refused for its number and not
        // for an unfamiliar type.
        setUp(icon, RuvBoardTagIcon::KindAnalog, board, 17 + board % 4, 3);
        // Before its menu was set up for a mobile module, the entry is shut.
        EXPECT_FALSE(icon.mobileResetAction()->isEnabled());
        icon.mobileResetActionProc();
        // The direct call must add nothing: at board 2 the list still holds the two resets of
        // boards 0 and 1. At board 4 it holds four.
        EXPECT_EQ(rig.mc.network().node(3)->mb.resets.size(), static_cast<size_t>(std::min(board, 4)));
        ASSERT_TRUE(icon.prepareBoardMenu());  // the mobile menu, no MC read
        icon.mobileResetAction()->trigger();
    }
    // The component is 48 plus the board number, so board 3 resets 51, and board 4 leaves no
    // entry.
    EXPECT_EQ(rig.mc.network().node(3)->mb.resets, (std::vector<uint8_t>{48, 49, 50, 51}));
    // Each reset after its question (answered OK); board 4 is refused before one.
    ASSERT_EQ(boxes.shown.size(), 9u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(boxes.shown[2 * i].kind, MsgBoxKind::Warning);
        EXPECT_TRUE(
            boxes.shown[2 * i].text.startsWith(QStringLiteral("Warning: Reset mobile module[%1] of node[3]").arg(i)));
        EXPECT_EQ(boxes.shown[2 * i + 1].text, QStringLiteral("Info: reset success !"));
    }
    EXPECT_EQ(boxes.shown[8].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[8].text, QStringLiteral("Error: brdno[4]!"));
    EXPECT_EQ(received(mcsim::kMtAgGetLinkCtrl), 0u);
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

}  // namespace

// The node-wide span status window against the stand-in MC: the grid's
// rows and columns to boards, fibres and low-order paths, the counters per
// state, the virtual rows and "Show All Span", and the alarm lamps of a
// clicked span.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include <memory>
#include <string>
#include <tuple>

#include "opt_model.h"
#include "ruvresetboardcontext.h"
#include "chassis_rig.h"
#include "span_rig.h"
#include "text_rig.h"
#include "spans/ruv4000watchallspanstatusdialog.h"
#include "spans/ruv4000watchallspanstatustablewidget.h"
#include "spans/ruv4000watchallspanstatustreewidget.h"
#include "spans/ruv4000watchallspanstatustreewidgetitem.h"
#include "spans/ruvalltrunkbrdspanstatuswidget.h"
#include "spans/ruvallvirtualtrunkbrdspanstatuswidget.h"
#include "spans/ruvspanstatusreader.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvrefreshpassguard.h"
#include "widgets/ruvsquarepanel.h"

namespace {

using State = RuvSpanState::State;
using WatchDlg = Ruv4000WatchAllSpanStatusDialog;


class SpanStatusTest : public krig::SpanRigTest {
protected:
    SpanStatusTest() : krig::SpanRigTest("spanstatus") {}

    void SetUp() override
    {
        krig::SpanRigTest::SetUp();
        if (HasFatalFailure())
            return;
        dlg = std::make_unique<WatchDlg>();
        dlg->setDevManager(&manager);
    }

    void TearDown() override
    {
        dlg.reset();
        krig::SpanRigTest::TearDown();
    }

    // Node 0 as most tests want it: trunk boards in T0 and T1, T3 empty, a
    // fibre trunk board with `fibers` fibres, spans in every state.
    void buildNode0(int fibers)
    {
        setNode(0, 2, 0, {{0, BRD_TYPE_TRUNK}, {1, BRD_TYPE_TRUNK}, {2, BRD_TYPE_TRUNK}});
        mcNode(0, [fibers](mcsim::Node &n) {
            n.fiber = 7;
            n.opt.fibers.resize(static_cast<size_t>(fibers));
            auto span = [&n](uint8_t b, uint8_t s) -> mcsim::MbSpan & { return n.mb.spans[{b, s}]; };
            span(0, 0).active = 2;
            span(0, 1).active = 2;
            n.spanAlarms[{0, 1}] = 0x0001;
            span(0, 2).active = 1;
            n.spanAlarms[{0, 4}] = 0x0010;
            span(0, 4).sslip = -1;
            span(0, 4).rslip = 7;
            span(0, 5).active = 7;
            span(0, 6).active = 2;  // under reset: not counted whatever it says
            span(0, 7).cfg[0] = 1;  // T1
            n.opt.fibers[0].lo[0].active = 2;
            n.opt.fibers[0].lo[1].active = 2;
            n.opt.fibers[0].lo[1].alarm[1] = 0xE0;
            if (fibers > 1)
                n.opt.fibers[1].lo[10].active = 2;
        });
    }

    static bool showsIcon(const QIcon &icon, State state)
    {
        return icon.cacheKey() == RuvSpanStatusReader::stateIcon(state).cacheKey();
    }
    QIcon cellIcon(int row, int span) const { return dlg->table()->spanCell(row, span)->icon(); }
    QString count(State state) const { return dlg->counterEdit(state)->text(); }

    static QColor lampColor(RuvSpanAlarmLampPanel *panel, int row)
    {
        return panel->lamp(row)->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10);
    }

    std::unique_ptr<WatchDlg> dlg;
    RuvResetBoardContext resets;  // owns the resets the tests register
};

TEST_F(SpanStatusTest, GridCountersAndTreeFollowTheMc)
{
    buildNode0(2);
    // Span configuration reads come board by board: the 11th is span 1.2,
    // which then is missing from its board.
    mcsim::Script cfgFails;
    cfgFails.mt = mcsim::kMtMbGetSpanCfg;
    cfgFails.skip = 10;
    cfgFails.times = 1;
    cfgFails.ret = -1;
    rig.mc.script(cfgFails);
    addResetSpanInfo(0, 0, 6);
    ASSERT_NO_FATAL_FAILURE(connectMc());
    ASSERT_TRUE(waitForFiberType(0, 7));
    dlg->updateNodeNo(0);
    dlg->show();

    struct Cell {
        int row;
        int span;
        State state;
        const char *text;
    };
    const Cell cells[] = {
        {0, 0, RuvSpanState::Active, "[0]E1"},
        {0, 1, RuvSpanState::ActiveWithAlarm, "[1]E1"},
        {0, 2, RuvSpanState::ActiveWithError, "[2]E1"},
        {0, 3, RuvSpanState::Deactive, "[3]E1"},
        {0, 4, RuvSpanState::DeactiveWithAlarm, "[4]E1"},
        {0, 5, RuvSpanState::Unknown, "[5]E1"},  // a flag the rule does not know
        {0, 6, RuvSpanState::Unknown, "[6]E1"},  // under reset
        {0, 7, RuvSpanState::Deactive, "[7]T1"},
        {8, 0, RuvSpanState::Active, "[0]Virtual Trunk Span>0"},            // fibre 0 path 0
        {8, 1, RuvSpanState::ActiveWithAlarm, "[1]Virtual Trunk Span>1"},   // path 1, VC-12 byte 0xE0
        {15, 6, RuvSpanState::Deactive, "[6]Virtual Trunk Span>6"},         // path 62
        {17, 2, RuvSpanState::Active, "[2]Virtual Trunk Span>2"},           // fibre 1 path 10
        {23, 6, RuvSpanState::Deactive, "[6]Virtual Trunk Span>6"},
    };
    for (const Cell &c : cells) {
        SCOPED_TRACE(testing::Message() << "row " << c.row << " span " << c.span);
        EXPECT_TRUE(showsIcon(cellIcon(c.row, c.span), c.state));
        EXPECT_TRUE(showsIcon(dlg->spanItem(c.row, c.span)->icon(0), c.state));
        EXPECT_EQ(dlg->spanItem(c.row, c.span)->text(0), QLatin1String(c.text));
        EXPECT_EQ(dlg->spanItem(c.row, c.span)->parent(), dlg->boardItem(c.row));
    }

    // A fibre carries 63 paths: the eighth place of its last board has no
    // span, no state and no tree item, and says so.
    for (int row : {15, 23}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(cellIcon(row, 7).isNull());
        EXPECT_EQ(dlg->table()->spanCell(row, 7)->text(), QStringLiteral("No path"));
        EXPECT_EQ(dlg->spanItem(row, 7)->parent(), nullptr);
        EXPECT_EQ(dlg->boardItem(row)->childCount(), 7);
        EXPECT_TRUE(dlg->table()->spanCell(row, 6)->text().isEmpty());
    }
    // Its cell holds the words whole, in either language.
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    for (const bool inChinese : {false, true}) {
        SCOPED_TRACE(inChinese ? "in Chinese" : "in English");
        chinese.set(inChinese);
        krig::settle();
        dlg->table()->scrollToItem(dlg->table()->spanCell(15, 7));
        krig::settle();
        EXPECT_EQ(dlg->table()->spanCell(15, 7)->text(), RuvSpanStatusReader::noPathText());
        EXPECT_EQ(krig::cutTexts(dlg.get()).join(QLatin1Char('\n')).toStdString(), "");
    }
    chinese.off();

    // Board 0: 1 of each counted state but Deactive (2); board 1: 7 read
    // spans, deactive; 126 virtual spans less the 3 above.
    EXPECT_EQ(count(RuvSpanState::Active), QStringLiteral("3"));
    EXPECT_EQ(count(RuvSpanState::ActiveWithError), QStringLiteral("1"));
    EXPECT_EQ(count(RuvSpanState::ActiveWithAlarm), QStringLiteral("2"));
    EXPECT_EQ(count(RuvSpanState::Deactive), QString::number(2 + 7 + 8 + 123));
    EXPECT_EQ(count(RuvSpanState::DeactiveWithAlarm), QStringLiteral("1"));
    EXPECT_EQ(dlg->nodeEdit()->text(), QStringLiteral("0"));

    // Span 1.2 could not be read: not on its board, its cell untouched.
    EXPECT_EQ(dlg->boardItem(1)->childCount(), 7);
    EXPECT_EQ(dlg->spanItem(1, 2)->parent(), nullptr);
    EXPECT_TRUE(cellIcon(1, 2).isNull());
    // Board 2 is occupied (span reads as every other), T3 empty.
    EXPECT_EQ(dlg->boardItem(0)->text(0), QStringLiteral("[0]Trunk Interface Board"));
    EXPECT_EQ(dlg->boardItem(3)->text(0), QStringLiteral("[3]Uninstall"));
    EXPECT_EQ(dlg->boardItem(3)->childCount(), 0);
    for (int s = 0; s < WatchDlg::kSpans; ++s)
        EXPECT_TRUE(showsIcon(cellIcon(3, s), RuvSpanState::Unknown)) << s;

    // Virtual boards numbered 8-15 and 19-26, in the tree and the row headers.
    ASSERT_EQ(dlg->tree()->topLevelItemCount(), WatchDlg::kRows);
    const struct {
        int row;
        const char *board;
        const char *header;
    } boards[] = {{8, "[8]Virtual Trunk Board", "T8"},
                  {15, "[15]Virtual Trunk Board", "T15"},
                  {16, "[19]Virtual Trunk Board", "T19"},
                  {23, "[26]Virtual Trunk Board", "T26"},
                  {3, "[3]Uninstall", "T3"}};
    for (const auto &b : boards) {
        EXPECT_EQ(dlg->boardItem(b.row)->text(0), QLatin1String(b.board));
        EXPECT_EQ(dlg->table()->rowHeader(b.row)->label()->text(), QLatin1String(b.header));
        EXPECT_EQ(dlg->tree()->topLevelItem(b.row), dlg->boardItem(b.row));
    }

    // One low-order read pair per virtual span.
    EXPECT_EQ(received(mcsim::kMtOptGetLoActive), 126u);
    EXPECT_EQ(received(mcsim::kMtOptGetLoAlarm), 126u);
}

// The reader asks for the paths a fibre carries, 0 to 62, and never for
// one the library would refuse (and log) without asking the MC.
TEST_F(SpanStatusTest, OnlyPathsTheFibreCarriesAreAsked)
{
    buildNode0(2);
    ASSERT_NO_FATAL_FAILURE(connectMc());
    ASSERT_TRUE(waitForFiberType(0, 7));
    struct Case {
        int fiber, path;
        bool read;
        unsigned long long calls;  // asked of the library
    };
    const Case cases[] = {{0, 0, true, 2}, {0, 62, true, 2}, {1, 62, true, 2}, {0, 63, false, 0}, {1, 63, false, 0},
                          {0, -1, false, 0}};
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "fibre " << c.fiber << " path " << c.path);
        RuvRefreshPassGuard guard;
        const RuvSpanStatusReader reader(0, &guard);
        const unsigned long long before = RuvMcGate::guiCalls().asked;
        const RuvVirtualSpanStatus status = reader.readVirtualSpan(c.fiber, c.path);
        EXPECT_EQ(status.read, c.read);
        EXPECT_EQ(RuvMcGate::guiCalls().asked - before, c.calls);
    }
    // Node 1 has no fibre trunk board: no fibre board information is asked
    // for (the MC would refuse it, every second of a window that counts fibres).
    setNode(1, 1, 0, {{0, BRD_TYPE_TRUNK}});
    RuvRefreshPassGuard guard;
    for (const auto &[node, fibres, calls] : {std::tuple{0, 2, 1ull}, std::tuple{1, 0, 0ull}}) {
        SCOPED_TRACE(node);
        const unsigned long long before = RuvMcGate::guiCalls().asked;
        EXPECT_EQ(RuvSpanStatusReader(static_cast<unsigned char>(node), &guard).fiberCount(), fibres);
        EXPECT_EQ(RuvMcGate::guiCalls().asked - before, calls);
    }
}

TEST_F(SpanStatusTest, VirtualRowsFollowTheFibreBoardAndShowAllSpan)
{
    // Node 1 has no fibre board: only the trunk boards, until all spans
    // are asked for; the unreadable paths show the empty picture, uncounted.
    setNode(1, 1, 0, {{0, BRD_TYPE_TRUNK}});
    buildNode0(1);
    ASSERT_NO_FATAL_FAILURE(connectMc());
    ASSERT_TRUE(waitForFiberType(0, 7));
    dlg->updateNodeNo(1);
    dlg->show();
    EXPECT_EQ(dlg->tree()->topLevelItemCount(), WatchDlg::kTrunkRows);
    EXPECT_EQ(count(RuvSpanState::Deactive), QStringLiteral("8"));

    dlg->showAllSpanCheck()->setChecked(true);
    EXPECT_EQ(dlg->tree()->topLevelItemCount(), WatchDlg::kRows);
    EXPECT_EQ(count(RuvSpanState::Deactive), QStringLiteral("8"));
    EXPECT_TRUE(showsIcon(cellIcon(20, 3), RuvSpanState::Unknown));
    EXPECT_EQ(dlg->boardItem(20)->childCount(), WatchDlg::kSpans);

    dlg->showAllSpanCheck()->setChecked(false);
    EXPECT_EQ(dlg->tree()->topLevelItemCount(), WatchDlg::kTrunkRows);
    EXPECT_EQ(dlg->boardItem(20)->childCount(), WatchDlg::kSpans);  // taken out, not emptied

    // One fibre: rows 8-15; rows 16-23 filled by "Show All Span" stay when
    // it is unchecked again.
    dlg->updateNodeNo(0);
    dlg->refreshButton()->click();
    EXPECT_EQ(dlg->tree()->topLevelItemCount(), 16);
    dlg->showAllSpanCheck()->setChecked(true);
    EXPECT_EQ(dlg->tree()->topLevelItemCount(), WatchDlg::kRows);
    EXPECT_TRUE(showsIcon(cellIcon(17, 2), RuvSpanState::Unknown));  // no fibre 1 behind it
    dlg->showAllSpanCheck()->setChecked(false);
    EXPECT_EQ(dlg->tree()->topLevelItemCount(), WatchDlg::kRows);
}

TEST_F(SpanStatusTest, ClickedSpanPaintsItsLampPanel)
{
    buildNode0(2);
    ASSERT_NO_FATAL_FAILURE(connectMc());
    ASSERT_TRUE(waitForFiberType(0, 7));
    dlg->updateNodeNo(0);
    dlg->show();
    RuvAllTrunkBrdSpanStatusWidget *trunk = dlg->trunkPanel();
    RuvAllVirtualTrunkBrdSpanStatusWidget *lowOrder = dlg->virtualPanel();
    EXPECT_FALSE(trunk->isHidden());
    EXPECT_TRUE(lowOrder->isHidden());
    EXPECT_EQ(lampColor(trunk, 4), RuvSpanAlarmLampPanel::kGrey);

    // The row header column and the board items do nothing.
    dlg->cellClickedProc(9, 0);
    dlg->itemClickedProc(dlg->boardItem(8), 0);
    dlg->itemClickedProc(nullptr, 0);
    EXPECT_TRUE(lowOrder->isHidden());
    EXPECT_EQ(lampColor(trunk, 4), RuvSpanAlarmLampPanel::kGrey);

    // Trunk span 0.4: alarm 0x10 lights RLOS only; slip -1 is unsigned.
    dlg->cellClickedProc(0, 5);
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(lampColor(trunk, k), k == 4 ? RuvSpanAlarmLampPanel::kAlarmSet : RuvSpanAlarmLampPanel::kAlarmClear)
            << k;
    EXPECT_EQ(trunk->txSlipEdit()->text(), QStringLiteral("4294967295"));
    EXPECT_EQ(trunk->rxSlipEdit()->text(), QStringLiteral("7"));

    // Virtual span of path 1: byte 0xE0 has no bit the five rows show.
    dlg->itemClickedProc(dlg->spanItem(8, 1), 0);
    EXPECT_TRUE(trunk->isHidden());
    EXPECT_FALSE(lowOrder->isHidden());
    ASSERT_EQ(lowOrder->rowCount(), 5);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(lampColor(lowOrder, k), RuvSpanAlarmLampPanel::kAlarmClear) << k;

    // Span 0.1 (alarm word 0x0001) lights LOLITC only; a span under reset
    // holds zero alarm and slips.
    dlg->cellClickedProc(0, 2);
    EXPECT_FALSE(trunk->isHidden());
    EXPECT_EQ(lampColor(trunk, 0), RuvSpanAlarmLampPanel::kAlarmSet);
    EXPECT_EQ(lampColor(trunk, 1), RuvSpanAlarmLampPanel::kAlarmClear);
    addResetSpanInfo(0, 0, 4);
    dlg->refreshButton()->click();
    dlg->cellClickedProc(0, 5);
    EXPECT_EQ(lampColor(trunk, 4), RuvSpanAlarmLampPanel::kAlarmClear);
    EXPECT_EQ(trunk->txSlipEdit()->text(), QStringLiteral("0"));
}

// ---- with the console's device model following the MC -----------------------------------

class SpanWatchFollowTest : public krig::ChassisWindowTest {
protected:
    SpanWatchFollowTest() : krig::ChassisWindowTest("spanwatchfollow") {}

    void control(const std::string &line) { ASSERT_EQ(rig.control(line).rfind("ok", 0), 0u) << line; }
};

// The open window follows the node's boards as the device model learns
// them, without Refresh: a board added is read and counted; a board removed
// leaves the tree and its spans are counted no more.
TEST_F(SpanWatchFollowTest, ABoardAddedIsReadAndABoardRemovedLeavesTheCount)
{
    ASSERT_NO_FATAL_FAILURE(link());
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).tSlotType[0] == BRD_TYPE_TRUNK; }, krig::kDeadlineMs));
    WatchDlg dlg;
    dlg.updateNodeNo(1);
    dlg.show();
    const auto deactive = [&dlg] { return dlg.counterEdit(RuvSpanState::Deactive)->text(); };
    EXPECT_EQ(deactive(), QStringLiteral("8"));
    EXPECT_EQ(dlg.boardItem(0)->text(0), QStringLiteral("[0]Trunk Interface Board"));
    EXPECT_EQ(dlg.boardItem(2)->text(0), QStringLiteral("[2]Uninstall"));

    ASSERT_NO_FATAL_FAILURE(control("board add 1 T2 TRUNK"));
    EXPECT_TRUE(krig::waitFor([&] { return deactive() == QStringLiteral("16"); }, krig::kDeadlineMs))
        << deactive().toStdString();
    EXPECT_EQ(dlg.boardItem(2)->text(0), QStringLiteral("[2]Trunk Interface Board"));
    EXPECT_EQ(dlg.boardItem(2)->childCount(), WatchDlg::kSpans);

    ASSERT_NO_FATAL_FAILURE(control("board remove 1 T0"));
    EXPECT_TRUE(krig::waitFor([&] { return deactive() == QStringLiteral("8"); }, krig::kDeadlineMs))
        << deactive().toStdString();
    EXPECT_EQ(dlg.boardItem(0)->text(0), QStringLiteral("[0]Uninstall"));
    EXPECT_EQ(dlg.boardItem(0)->childCount(), 0);
    EXPECT_EQ(dlg.boardItem(2)->childCount(), WatchDlg::kSpans);
    dlg.close();
}

}  // namespace

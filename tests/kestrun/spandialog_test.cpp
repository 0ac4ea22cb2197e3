// The span board dialog against mcsim's demo node 1: its tree and states,
// the tab sets, span alarms, items deleted under the pages, the hold.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/ruvnetworkchanges.h"
#include "boards/ruvstatinfotabpage.h"
#include "oammainwindow.h"
#include "ruvdevmanager.h"
#include "topology/ruvresworkview.h"
#include "chassis_rig.h"
#include "window_rig.h"
#include "ruvresetboardcontext.h"
#include "span_dialog_rig.h"
#include "spans/ruv6000spansubboardpropertiescfgdlg.h"
#include "spans/ruvspanbrdchannelselflinkringtabpage.h"
#include "spans/ruvspanbrdconfiguretabpage.h"
#include "spans/ruvspanbrdmixturevoicecfgtabpage.h"
#include "spans/ruvspanbrdrelayselflinkringtabpage.h"
#include "spans/ruvspanbrdwarningmsgtabpage.h"
#include "spans/ruvspanstate.h"
#include "widgets/ruvcodecombo.h"
#include "spans/ruvspansubboardpropertiescfgdlg.h"
#include "spans/ruvspansubboardtreewidget.h"
#include "widgets/ruvpixmap.h"
#include "probe_rig.h"

namespace {

using krig::SpanTest;

// Expected tab titles, compared whole with krig::tabTexts, so wording and order both count.
const QStringList kEmptySlotTabs{"Span config", "Mix"};
// A board has "Mix" at index 3, where a span has its alarm tab. A current index of 3 is therefore
// valid in both sets, and a return to 0 shows that the tabs were rebuilt.
const QStringList kBoardTabs{"Span config", "Span loop back", "Span channel loop back", "Mix", "Statistical Info"};
const QStringList kSpanTabs{"Span config", "Span loop back", "Span channel loop back",
                            "About the alarm information..."};

class SpanDialogTest : public SpanTest {
protected:
    // Builds a dialog of either model, chooses the board first and then shows it, so the checks
    // start from a dialog already standing on that slot. An empty slot is a valid choice: open(2)
    // lands on one, since only T0 and T1 carry boards.
    template <class Dialog = RuvSpanSubBoardPropertiesCfgDlg>
    Dialog *open(int board = 0)
    {
        auto *dialog = new Dialog(&context);
        // Ownership is taken before the dialog is used. The pointer returned is a borrowed one and
        // must not be deleted by the test.
        dialogs.emplace_back(dialog);
        dialog->selectBoard(board);
        dialog->execute();
        return dialog;
    }

    void TearDown() override
    {
        // The dialogs go first, while Telvord is still linked and the hidden parent is still set.
        // Left to the member's own destruction, they would outlive both, because the base TearDown
        // ends the link and clears the parent.
        dialogs.clear();
        SpanTest::TearDown();
    }

    // A click on item, scrolled into view, as the operator chooses it.
    static void click(QTreeWidget *tree, QTreeWidgetItem *item)
    {
        // The item's rectangle is in viewport coordinates, so an item scrolled out of view would
        // give a point the click cannot hit. The scroll has to come before the rectangle is asked
        // for.
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
    }

    // Holds both models through their common base, so one clear() ends whatever a test opened.
    std::vector<std::unique_ptr<RuvSpanSubBoardPropertiesCfgDlg>> dialogs;
};

TEST_F(SpanDialogTest, OpensOnTheBoardWithLiveSpansAndTheirTexts)
{
    // Alias and line type are written through Telvord before the dialog opens, so its first read
    // must find them. Type T1 and alias "east" on span 3 together give the text "[3]T1:east"
    // checked below.
    ASSERT_EQ(OAM_mb_setspanalias(kNode, 0, 3, "east"), 0);
    SPAN_CFG t1{};
    t1.spantype = ST_T1;
    ASSERT_EQ(OAM_mb_setspancfg(kNode, 0, 3, t1), 0);
    // Puts 7 straight into mcsim's stored configuration instead of sending it through Telvord. The
    // dialog has no line type name for it and must show "[5] Unknown".
    rig.mc.network().updateNode(kNode, [](mcsim::Node &n) { n.mb.spans[{0, 5}].cfg[0] = 7; });

    RuvSpanSubBoardPropertiesCfgDlg *dialog = open(0);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Trunk Interface Daughter Board Property(E1/T1/J1)"));
    EXPECT_EQ(dialog->nodeEdit()->text(), QStringLiteral("1"));
    // The tree has one top item for each of eight slots, filled or not. An empty slot keeps its
    // item and reads "Uninstall" without children.
    EXPECT_EQ(dialog->tree()->topLevelItemCount(), 8);
    EXPECT_EQ(dialog->currentItem(), dialog->boardItem(0));
    EXPECT_TRUE(dialog->boardItem(0)->isExpanded());
    EXPECT_EQ(dialog->boardItem(0)->text(0), QStringLiteral("[0] Trunk interface board"));
    EXPECT_EQ(dialog->boardItem(2)->text(0), QStringLiteral("[2] Uninstall"));
    EXPECT_EQ(dialog->boardItem(2)->childCount(), 0);
    // Board 1 was not the one selected, yet its spans are there too: filling the tree covers each
    // installed board, not just the chosen one.
    ASSERT_EQ(dialog->boardItem(1)->childCount(), 8);
    EXPECT_EQ(dialog->boardItem(0)->child(3)->text(0), QStringLiteral("[3]T1:east"));
    EXPECT_EQ(dialog->boardItem(0)->child(5)->text(0), QStringLiteral("[5] Unknown"));
    EXPECT_EQ(dialog->boardItem(0)->child(0)->text(0), QStringLiteral("[0]E1"));

    // A failed configuration read keeps the text the span had.
    ASSERT_EQ(OAM_mb_setspanalias(kNode, 0, 3, "west"), 0);
    // The MC already holds "west" when reads start to be refused, so "east" after the refresh can
    // only be the text kept from before. The refusal lasts until "unscript", after which the same
    // refresh brings "west".
    mc("refuse 1436 -1 always");
    dialog->refreshBntProc();
    EXPECT_EQ(dialog->boardItem(0)->child(3)->text(0), QStringLiteral("[3]T1:east"));
    mc("unscript");
    dialog->refreshBntProc();
    EXPECT_EQ(dialog->boardItem(0)->child(3)->text(0), QStringLiteral("[3]T1:west"));
}

TEST_F(SpanDialogTest, StateIconsFollowActiveFlagAndAlarm)
{
    struct Case {
        uint8_t active;
        uint16_t alarm;
        RuvSpanState::State state;
    };
    // The row number is also the span number. Flag 0 or 2 splits on whether an alarm is set, flag
    // 1 gives ActiveWithError with or without one, and 7 stands for a flag outside the known ones.
    // Row 5, for instance, has flag 2 and alarm 16 and must show ActiveWithAlarm.
    const Case cases[] = {
        {0, 0, RuvSpanState::Deactive},        {0, 4, RuvSpanState::DeactiveWithAlarm},
        {1, 0, RuvSpanState::ActiveWithError}, {1, 8, RuvSpanState::ActiveWithError},
        {2, 0, RuvSpanState::Active},          {2, 16, RuvSpanState::ActiveWithAlarm},
        {7, 0, RuvSpanState::Unknown},
    };
    // All spans are set up in mcsim before the dialog opens, so the icons come from its first read
    // and no refresh is involved.
    for (int j = 0; j < int(std::size(cases)); ++j) {
        mc("span active 1 0 " + std::to_string(j) + " " + std::to_string(cases[j].active));
        if (cases[j].alarm)
            mc("span 1 0 " + std::to_string(j) + " " + std::to_string(cases[j].alarm));
    }
    RuvSpanSubBoardPropertiesCfgDlg *dialog = open(0);
    for (int j = 0; j < int(std::size(cases)); ++j) {
        SCOPED_TRACE(j);
        auto *item = dialog->boardItem(0)->spanItem(j);
        // A null icon must stop the test here: two null icons would both turn into null images,
        // and the comparison below would call them equal.
        ASSERT_FALSE(item->icon(0).isNull());
        EXPECT_EQ(image(item->icon(0)), image(RuvSpanState::icon(cases[j].state)));
        EXPECT_EQ(item->info->active, cases[j].active);
        EXPECT_EQ(item->info->alarm, cases[j].alarm);
        EXPECT_EQ(item->info->spanNo, j);
    }
}

TEST_F(SpanDialogTest, SpansUnderResetShowTheEmptyIconWithoutAStatusRead)
{
    uint32_t now = 1000;
    // Reset time is read from the local variable, so the test moves the clock by changing now
    // instead of waiting.
    setResetClock([&now] { return now; });
    mc("span active 1 0 2 2");
    mc("span active 1 1 2 2");
    // Both boards have span 2 active at the MC, but only the one on board 0 is put under reset.
    // Board 1's span 2 serves as the control that still shows its real state.
    addResetSpanInfo(kNode, 0, 2);
    RuvSpanSubBoardPropertiesCfgDlg *dialog = open(0);
    const QImage resetting = image(RuvPixmap::whiteMasked(QStringLiteral(":/images/Null.bmp")));
    ASSERT_FALSE(resetting.isNull());
    EXPECT_EQ(image(dialog->boardItem(0)->spanItem(2)->icon(0)), resetting);
    // The MC holds 2 for this span. The 0 here shows that its status was not fetched while the
    // reset was running.
    EXPECT_EQ(dialog->boardItem(0)->spanItem(2)->info->active, 0);
    EXPECT_EQ(image(dialog->boardItem(1)->spanItem(2)->icon(0)), image(RuvSpanState::icon(RuvSpanState::Active)));

    const size_t before = received(mcsim::kMtMbGetSpanStatus);
    // A reset of the mother board covers the spans of the whole node, so the refresh below must
    // send no status read at all, and board 1's span now shows the reset picture as well.
    addResetMotherBoardInfo(kNode);
    dialog->refreshBntProc();
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), before);
    EXPECT_EQ(image(dialog->boardItem(1)->spanItem(2)->icon(0)), resetting);
    // The line type is still read.
    EXPECT_EQ(dialog->boardItem(1)->spanItem(2)->text(0), QStringLiteral("[2]E1"));

    // The clock goes from 1000 to 1021, and removeInfo is then expected to drop both the span's
    // entry and the mother board's. The following refresh reads two boards of eight spans, hence
    // the 16 extra reads; a leftover entry would lower that number.
    now += 21;
    RuvResetBoardContext registry;
    registry.removeInfo();
    dialog->refreshBntProc();
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), before + 16);
    setResetClock({});
}

TEST_F(SpanDialogTest, SpanAlarmUpdatesOnlyItsOwnShownSpan)
{
    RuvSpanSubBoardPropertiesCfgDlg *dialog = open(0);
    // The MC changes after the tree was read, so the icon on show is now out of date. Each ignored
    // alarm must leave it that way; a wrong read would be seen both in the message count and in
    // the picture.
    mc("span active 1 0 4 2");
    mc("span 1 0 4 16");
    struct Case {
        const char *what;
        bool shown;
        unsigned char node, board, span;
    };
    // Each row breaks one condition of the accepted call (1, 0, 4) further down. Boards and spans
    // run from 0 to 7, so 8 is the first value past the end, and slot 2 is a valid slot that has
    // no span items.
    const Case ignored[] = {
        {"hidden", false, 1, 0, 4}, {"other node", true, 2, 0, 4}, {"board 8", true, 1, 8, 4},
        {"span 8", true, 1, 0, 8},  {"board without spans", true, 1, 2, 0},
    };
    const QImage before = image(dialog->boardItem(0)->spanItem(4)->icon(0));
    for (const Case &c : ignored) {
        SCOPED_TRACE(c.what);
        if (!c.shown)
            dialog->close();
        const size_t reads = received(mcsim::kMtMbGetSpanStatus);
        dialog->spanStatusChangSlot(c.node, c.board, c.span);
        EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), reads);
        EXPECT_EQ(image(dialog->boardItem(0)->spanItem(4)->icon(0)), before);
        // The dialog is shown again for the remaining rows. These still expect the old icon, so
        // showing an already filled dialog must not read the spans anew.
        if (!c.shown)
            dialog->execute();
    }
    dialog->spanStatusChangSlot(1, 0, 4);
    EXPECT_EQ(image(dialog->boardItem(0)->spanItem(4)->icon(0)), image(RuvSpanState::icon(RuvSpanState::ActiveWithAlarm)));
    EXPECT_EQ(dialog->boardItem(0)->spanItem(4)->info->alarm, 16);

    // A failed read leaves the span without icon and with zeros.
    mc("refuse 143b -1");
    dialog->spanStatusChangSlot(1, 0, 4);
    // Unlike a failed configuration read, which keeps the old text, a failed status read clears
    // what was shown: the alarm falls from 16 back to 0.
    EXPECT_TRUE(dialog->boardItem(0)->spanItem(4)->icon(0).isNull());
    EXPECT_EQ(dialog->boardItem(0)->spanItem(4)->info->alarm, 0);
}

TEST_F(SpanDialogTest, TabSetsFollowTheSelection)
{
    RuvSpanSubBoardPropertiesCfgDlg *dialog = open(2);
    QTabWidget *tabs = dialog->tabWidget();
    EXPECT_EQ(krig::tabTexts(tabs), kEmptySlotTabs);
    EXPECT_FALSE(tabs->isTabEnabled(0));
    EXPECT_FALSE(tabs->isTabEnabled(1));
    EXPECT_FALSE(dialog->configPage()->isEnabled());
    // With no board in the slot the statistics page has no node to ask, which it shows as -1.
    EXPECT_EQ(dialog->statPage()->nodeNo(), -1);

    dialog->selectBoard(0);
    EXPECT_EQ(krig::tabTexts(tabs), kBoardTabs);
    EXPECT_TRUE(dialog->configPage()->isEnabled());
    EXPECT_EQ(dialog->statPage()->statType(), RuvSpanSubBoardPropertiesCfgDlg::kTrunkStatType);
    EXPECT_FALSE(dialog->boardItem(2)->isExpanded());

    // Span to span keeps the tabs and the current tab; span to board rebuilds.
    dialog->storeSelectedBoard(dialog->boardItem(0)->spanItem(1));
    EXPECT_EQ(krig::tabTexts(tabs), kSpanTabs);
    // Moves off the first tab so that a rebuild can be noticed. Going to a span of another board
    // must leave index 3 alone, while going from span to board must bring it back to 0.
    tabs->setCurrentIndex(3);
    dialog->storeSelectedBoard(dialog->boardItem(1)->spanItem(6));
    EXPECT_EQ(krig::tabTexts(tabs), kSpanTabs);
    EXPECT_EQ(tabs->currentIndex(), 3);
    // The tabs stayed as they were, but the pages behind them must still follow the selection to
    // board 1.
    EXPECT_EQ(dialog->statPage()->brdNo(), 1);
    dialog->storeSelectedBoard(dialog->boardItem(1));
    EXPECT_EQ(krig::tabTexts(tabs), kBoardTabs);
    EXPECT_EQ(tabs->currentIndex(), 0);
    dialog->storeSelectedBoard(dialog->boardItem(5));
    EXPECT_EQ(krig::tabTexts(tabs), kEmptySlotTabs);

    // Every page was handed the item.
    EXPECT_EQ(dialog->loopPage()->clickedItem(), dialog->boardItem(5));
    EXPECT_EQ(dialog->mixPage()->clickedItem(), dialog->boardItem(5));
    EXPECT_EQ(dialog->alarmPage()->clickedItem(), dialog->boardItem(5));
}

TEST_F(SpanDialogTest, AnInstalledBoardsMixPageIsUsableOnBothModels)
{
    // The dialog class is a template argument of open, so each row wraps its call in a function to
    // let one loop run both models.
    struct Case {
        const char *name;
        std::function<RuvSpanSubBoardPropertiesCfgDlg *()> open;
    };
    // Both rows open on empty slot 2, where the Mix tab is disabled. Choosing an installed board
    // afterwards must enable it again, and that step is what is tested.
    const Case cases[] = {
        {"RUV4000 after an empty slot", [this] { return open(2); }},
        {"RUV6000 from the start", [this] { return open<Ruv6000SpanSubBoardPropertiesCfgDlg>(2); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RuvSpanSubBoardPropertiesCfgDlg *dialog = c.open();
        dialog->selectBoard(1);
        QTabWidget *tabs = dialog->tabWidget();
        // The page is found by its widget because its position depends on the tab set: index 1 for
        // an empty slot, 3 for a board and absent for a span, where indexOf gives -1.
        const int mix = tabs->indexOf(dialog->mixPage());
        ASSERT_GE(mix, 0);
        EXPECT_TRUE(tabs->isTabEnabled(mix));
        EXPECT_TRUE(dialog->mixPage()->setButton()->isEnabled());
        EXPECT_TRUE(dialog->mixPage()->mixTypeCombo()->isEnabled());
        // Through a board click as well.
        dialog->storeSelectedBoard(dialog->boardItem(5));
        dialog->storeSelectedBoard(dialog->boardItem(0));
        EXPECT_TRUE(dialog->mixPage()->setButton()->isEnabled());
    }
}

TEST_F(SpanDialogTest, Ruv6000AlarmPageShowsTheClickedSpansFreshValues)
{
    auto *dialog = open<Ruv6000SpanSubBoardPropertiesCfgDlg>(0);
    // The slip counts change after the dialog has read the tree, so 7 and 5 can reach the page
    // only through a read made by the click. The two values differ so that swapped Tx and Rx
    // fields would be caught.
    rig.mc.network().updateNode(kNode, [](mcsim::Node &n) {
        n.mb.spans[mcsim::SpanAddr{0, 3}].sslip = 7;
        n.mb.spans[mcsim::SpanAddr{0, 3}].rslip = 5;
    });
    RuvSpanSubBoardTreeWidget *tree = dialog->tree();
    RuvSpanChannelTreeWidgetItem *span = dialog->boardItem(0)->spanItem(3);
    tree->scrollToItem(span);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(span).center());
    ASSERT_EQ(dialog->currentItem(), span);
    EXPECT_EQ(dialog->alarmPage()->txSlipEdit()->text(), QStringLiteral("7"));
    EXPECT_EQ(dialog->alarmPage()->rxSlipEdit()->text(), QStringLiteral("5"));
}

TEST_F(SpanDialogTest, ARemovedBoardTakesItsSpansFromEveryPage)
{
    RuvSpanSubBoardPropertiesCfgDlg *dialog = open(0);
    RuvSpanChannelTreeWidgetItem *span = dialog->boardItem(0)->spanItem(2);
    // From here to storeSelectedBoard, each place that can hold a pointer to the span is filled:
    // the tree's pressed item and selection, the configuration page's list, the dialog's current
    // item and the pages. Removing the board deletes the span item, so a place that was missed
    // would be left dangling.
    dialog->tree()->pressedItem = span;
    // Board 1's item is added because it survives the removal. The check below then shows that the
    // deleted span is taken out of the selection and the rest is kept.
    dialog->tree()->selection = {span, dialog->boardItem(1)};
    const QList<QTreeWidgetItem *> selected{span};
    dialog->configPage()->storeSelectedItemList(&selected);
    dialog->storeSelectedBoard(span);

    mc("board remove 1 T0");
    // The dialog takes its slot types from the node context, so the slot must be emptied there as
    // well as in mcsim. 255 marks a slot without a board.
    context.tSlots[0].brdType = 255;
    dialog->refreshBntProc();

    EXPECT_EQ(dialog->boardItem(0)->childCount(), 0);
    EXPECT_EQ(dialog->boardItem(0)->text(0), QStringLiteral("[0] Uninstall"));
    EXPECT_EQ(dialog->currentItem(), nullptr);
    EXPECT_EQ(dialog->tree()->pressedItem, nullptr);
    EXPECT_EQ(dialog->tree()->selection, QList<QTreeWidgetItem *>{dialog->boardItem(1)});
    EXPECT_TRUE(dialog->configPage()->storedSelection().isEmpty());
    for (const RuvSpanItemHolder *page : std::initializer_list<const RuvSpanItemHolder *>{
             dialog->configPage(), dialog->loopPage(), dialog->channelLoopPage(), dialog->mixPage(),
             dialog->alarmPage()})
        EXPECT_EQ(page->clickedItem(), nullptr);

    // Saving on every page touches nothing that is gone.
    const size_t writes = rig.mc.recorder().count({});
    dialog->loopPage()->saveSettingProc();
    dialog->channelLoopPage()->saveSettingProc();
    dialog->mixPage()->settingProc();
    dialog->alarmPage()->updateStatus();
    EXPECT_EQ(rig.mc.recorder().count({}), writes);
    // The default E1 values are applied before saving, so the silence must come from having no
    // span to write to and not from an untouched form.
    dialog->configPage()->setSpanBoardConfigureToDefaultE1();
    dialog->configPage()->saveSpanBoardConfigureSetting();
    EXPECT_EQ(rig.mc.recorder().count({}), writes);
}

// A span read into the form, its board removed and the tree refreshed: the
// form shows nothing of the span gone, Save is shut, and pressed anyway it
// sends nothing and claims no success.
TEST_F(SpanDialogTest, AfterTheChosenSpansBoardWentSaveSendsNothingAndClaimsNothing)
{
    RuvSpanSubBoardPropertiesCfgDlg *dialog = open(0);
    RuvSpanBrdConfigureTabPage *config = dialog->configPage();
    RuvSpanChannelTreeWidgetItem *span = dialog->boardItem(0)->spanItem(2);
    const QList<QTreeWidgetItem *> selected{span};
    config->storeSelectedItemList(&selected);
    dialog->storeSelectedBoard(span);
    // The form must hold a read span and Save must be open at this point. Otherwise the empty form
    // and the closed Save expected later would also pass for a form that was never filled.
    ASSERT_FALSE(config->combo(RuvSpanBrdConfigureTabPage::TypeRow)->currentText().isEmpty());
    ASSERT_TRUE(config->saveButton()->isEnabled());

    mc("board remove 1 T0");
    context.tSlots[0].brdType = 255;
    dialog->refreshBntProc();
    for (int r = 0; r < RuvSpanBrdConfigureTabPage::kRows; ++r)
        EXPECT_TRUE(config->combo(r)->currentText().isEmpty()) << r;
    EXPECT_FALSE(config->saveButton()->isEnabled());
    config->saveSpanBoardConfigureSetting();
    // Nothing earlier in this test writes a configuration, so the total itself must be zero and no
    // count from before is needed.
    EXPECT_EQ(received(mcsim::kMtMbSetSpanCfg), 0u);
    EXPECT_EQ(boxes.count(QStringLiteral("Info: setting span configure successful !")), 0);
}

TEST_F(SpanDialogTest, Ruv6000ClickRebuildsTheTreeWithoutKeepingADeletedSpan)
{
    auto *dialog = open<Ruv6000SpanSubBoardPropertiesCfgDlg>(0);
    // This model has no refresh button; a click in the tree does the reading instead, and that is
    // why the click below is counted.
    EXPECT_EQ(dialog->refreshButton(), nullptr);
    RuvSpanSubBoardTreeWidget *tree = dialog->tree();
    RuvSpanChannelTreeWidgetItem *span = dialog->boardItem(0)->spanItem(3);
    tree->scrollToItem(span);
    // The point is kept because the second click needs it again. The tree does not change until
    // that click is handled, so the span is still under it.
    const QPoint at = tree->visualItemRect(span).center();
    ASSERT_FALSE(at.isNull());
    const size_t reads = received(mcsim::kMtMbGetSpanStatus);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), reads + 16);  // the click re-read both boards
    // The rebuild must reuse the items of a board that is still installed. The same pointer has to
    // be current afterwards, not merely a new item with the same text.
    EXPECT_EQ(dialog->currentItem(), span);
    EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kSpanTabs);

    // The board leaves its slot; the next click on its span deletes it.
    context.tSlots[0].brdType = 255;
    // The item under the mouse is deleted while its own click is being handled. The tree's pressed
    // item, its selection and the pages must all have let go of it by the time the click returns.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(dialog->boardItem(0)->childCount(), 0);
    EXPECT_EQ(dialog->currentItem(), nullptr);
    EXPECT_EQ(tree->pressedItem, nullptr);
    // Compares pointer values without following them, so the check is valid even though the span
    // item no longer exists.
    EXPECT_FALSE(tree->selection.contains(span));
    for (const RuvSpanItemHolder *page : std::initializer_list<const RuvSpanItemHolder *>{
             dialog->configPage(), dialog->loopPage(), dialog->channelLoopPage(), dialog->mixPage(),
             dialog->alarmPage()})
        EXPECT_EQ(page->clickedItem(), nullptr);
    // Both saves run with no item left; a page that still kept the old pointer would use a deleted
    // item here.
    dialog->configPage()->saveSpanBoardConfigureSetting();
    dialog->loopPage()->saveSettingProc();
}

// The dialog's own Deactive, Active and Alias show at once what the MC now
// holds; an arrow that expands another board leaves the highlight, the tabs
// and Save's target on the span.
TEST_F(SpanDialogTest, Ruv6000ShowsItsOwnChangesAndKeepsTabsWithTheHighlight)
{
    auto *dialog = open<Ruv6000SpanSubBoardPropertiesCfgDlg>(0);
    RuvSpanSubBoardTreeWidget *tree = dialog->tree();
    RuvSpanChannelTreeWidgetItem *item = dialog->boardItem(0)->spanItem(3);
    click(tree, item);
    ASSERT_EQ(tree->pressedItem, item);
    // Takes the active flag straight from mcsim and the alarm from the item, then compares
    // pictures. An icon changed merely on the dialog's assumption would fail whenever the MC holds
    // something else.
    const auto showsMcState = [&] {
        const RuvSpanState::State state = RuvSpanState::fromFlags(span(0, 3).active, item->info->alarm);
        return image(item->icon(0)) == image(RuvSpanState::icon(state));
    };
    // The span is deactive: its state is read once it is selected, then Active opens.
    ASSERT_EQ(span(0, 3).active, 0);
    ASSERT_TRUE(krig::waitFor([&] { return tree->activeAction()->isEnabled(); }));
    EXPECT_FALSE(tree->deactiveAction()->isEnabled());
    EXPECT_TRUE(showsMcState());
    // Kept for two checks: activating must change this picture, and deactivating must bring
    // exactly it back.
    const QImage deactivated = image(item->icon(0));

    tree->activeActionProc();
    ASSERT_NE(span(0, 3).active, 0);
    EXPECT_TRUE(showsMcState());
    EXPECT_NE(image(item->icon(0)), deactivated);
    EXPECT_EQ(item->info->active, span(0, 3).active);

    // An action opens once the span's new state has been read, which happens after the call
    // returned, so the test waits for it instead of checking at once.
    ASSERT_TRUE(krig::waitFor([&] { return tree->deactiveAction()->isEnabled(); }));
    tree->deactiveActionProc();
    ASSERT_EQ(span(0, 3).active, 0);
    EXPECT_TRUE(showsMcState());
    EXPECT_EQ(item->info->active, 0);
    EXPECT_EQ(image(item->icon(0)), deactivated);

    // The alias dialog holds up aliasActionProc until it is closed, so the answer has to be queued
    // beforehand. The timer fires in the dialog's own event loop, types the name and accepts.
    QTimer::singleShot(0, tree, [tree] {
        tree->aliasEdit()->setText(QStringLiteral("north"));
        tree->aliasDialog()->accept();
    });
    tree->aliasActionProc();
    ASSERT_EQ(span(0, 3).alias, "north");
    EXPECT_TRUE(item->text(0).endsWith(QStringLiteral(":north"))) << item->text(0).toStdString();

    // Board 1's arrow: board 1 opens, everything else stays on span 0.3.
    RuvSpanChannelTreeWidgetItem *other = dialog->boardItem(1);
    ASSERT_FALSE(other->isExpanded());
    tree->scrollToItem(other);
    const QRect row = tree->visualItemRect(other);
    // An item's rectangle starts to the right of its arrow, so half an indentation further left
    // lands on the arrow itself. With a left edge of 20 and an indentation of 20, the click goes
    // to x 10, which expands the row without selecting it.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, QPoint(row.left() - tree->indentation() / 2, row.center().y()));
    EXPECT_TRUE(other->isExpanded());
    EXPECT_EQ(tree->currentItem(), item);
    EXPECT_EQ(dialog->currentItem(), item);
    EXPECT_EQ(dialog->configPage()->clickedItem(), item);
    EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kSpanTabs);

    // The keyboard moves all of them together.
    tree->setFocus();
    // Board 0 is expanded, so the row below span 3 is span 4. The tree, the dialog and the
    // configuration page must all arrive there.
    QTest::keyClick(tree, Qt::Key_Down);
    RuvSpanChannelTreeWidgetItem *next = dialog->boardItem(0)->spanItem(4);
    EXPECT_EQ(tree->currentItem(), next);
    EXPECT_EQ(dialog->currentItem(), next);
    EXPECT_EQ(dialog->configPage()->clickedItem(), next);
}

// Save writes only spans whose state was read: it follows the state reads
// the keys' selection asks for, not the states read before the move.
TEST_F(SpanDialogTest, SaveFollowsTheStateReadsOfWhatTheKeysSelect)
{
    // Up moves from span 3 to span 2, and Home goes to the first row, which is board 0. One case
    // thus selects a single span and the other a board standing for eight.
    const struct {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    } cases[] = {
        {"up to the span before", Qt::Key_Up, Qt::NoModifier},
        {"up to the board", Qt::Key_Home, Qt::NoModifier},
    };
    for (const bool ruv6000 : {false, true})
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(ruv6000 ? "RUV6000, " : "RUV4000, ") + c.what);
        RuvSpanSubBoardPropertiesCfgDlg *dialog = ruv6000 ? open<Ruv6000SpanSubBoardPropertiesCfgDlg>(0) : open(0);
        RuvSpanSubBoardTreeWidget *tree = dialog->tree();
        QPushButton *save = dialog->configPage()->saveButton();
        RuvSpanChannelTreeWidgetItem *item = dialog->boardItem(0)->spanItem(3);
        click(tree, item);
        // Save must be open before the key is pressed, so that finding it closed afterwards is the
        // effect of the new selection.
        ASSERT_TRUE(krig::waitFor([&] { return save->isEnabled(); }));

        // Refused from here on: the reads asked for by the key's selection must fail, while the
        // state read for span 3 before the move stays good. A Save still relying on the old read
        // would remain open.
        mc("refuse 143b -11 always");
        tree->setFocus();
        QTest::keyClick(tree, c.key, c.mods);
        // Some span selected now could not be read.
        ASSERT_TRUE(krig::waitFor([&] {
            for (QTreeWidgetItem *entry : tree->selectedItems())
                if (auto *chosen = dynamic_cast<RuvSpanChannelTreeWidgetItem *>(entry); chosen && !chosen->statesRead(8))
                    return true;
            return false;
        }));
        // Lets updates still queued for the button run, so its state is final when checked.
        QCoreApplication::processEvents();
        EXPECT_FALSE(save->isEnabled());
        const size_t writes = received(mcsim::kMtMbSetSpanCfg);
        // A disabled button ignores a mouse click, so the signal is emitted directly. The save
        // handler has to refuse by itself and may not rely on the button being closed.
        emit save->clicked(false);
        EXPECT_EQ(received(mcsim::kMtMbSetSpanCfg), writes);

        // Answered again, the span is read again once selected, and Save opens.
        mc("unscript");
        click(tree, item);
        EXPECT_TRUE(krig::waitFor([&] { return save->isEnabled(); }));
        // Each of the four rounds, two models by two keys, starts with a new dialog, so no state
        // read in one round helps the next.
        dialogs.clear();
    }
}

// Active and Deactive act on states read once their entry was selected: a
// span of the selected board, chosen on its own while its read is refused,
// offers neither, though the board's read gave it a state before.
TEST_F(SpanDialogTest, ActiveAndDeactiveWaitForTheStateOfAnEntryNewlySelected)
{
    // The three ways to leave the board's entry: moving to a span, adding a span to the selection,
    // and clicking one. In the second the board stays selected, yet the unread span alone must
    // close both actions.
    const struct {
        const char *what;
        std::function<void(RuvSpanSubBoardPropertiesCfgDlg *)> choose;
    } cases[] = {
        {"down to its first span", [](auto *d) { QTest::keyClick(d->tree(), Qt::Key_Down); }},
        {"its first span added", [](auto *d) { QTest::keyClick(d->tree(), Qt::Key_Down, Qt::ShiftModifier); }},
        {"a click on one of its spans", [](auto *d) { click(d->tree(), d->boardItem(0)->spanItem(2)); }},
    };
    for (const bool ruv6000 : {false, true})
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(ruv6000 ? "RUV6000, " : "RUV4000, ") + c.what);
        RuvSpanSubBoardPropertiesCfgDlg *dialog = ruv6000 ? open<Ruv6000SpanSubBoardPropertiesCfgDlg>(0) : open(0);
        RuvSpanSubBoardTreeWidget *tree = dialog->tree();
        // The tree checks a new selection once the change is done.
        const auto checked = [&] { QCoreApplication::sendPostedEvents(tree, QEvent::MetaCall); };
        click(tree, dialog->boardItem(0));
        checked();
        // The board must offer both actions first. Its read gave the spans a state, and the point
        // of the test is that this earlier state does not count for an entry selected later.
        ASSERT_TRUE(tree->activeAction()->isEnabled());
        ASSERT_TRUE(tree->deactiveAction()->isEnabled());

        mc("refuse 143b -11 always");
        tree->setFocus();
        c.choose(dialog);
        checked();
        EXPECT_FALSE(tree->activeAction()->isEnabled());
        EXPECT_FALSE(tree->deactiveAction()->isEnabled());
        const size_t writes = received(mcsim::kMtMbActiveSpan);
        // Called past the disabled actions, both procedures must still send nothing. Activating
        // and deactivating are counted under the same message type, so one count covers the two.
        tree->activeActionProc();
        tree->deactiveActionProc();
        EXPECT_EQ(received(mcsim::kMtMbActiveSpan), writes);

        // Answered again, the board chosen anew is read and offers both.
        mc("unscript");
        click(tree, dialog->boardItem(0));
        checked();
        EXPECT_TRUE(tree->activeAction()->isEnabled());
        EXPECT_TRUE(tree->deactiveAction()->isEnabled());
        dialogs.clear();
    }
}

// After everything was selected, a click on one span makes it alone what
// Save writes, as the tree shows it; so do the keys' selections.
TEST_F(SpanDialogTest, SaveWritesWhatTheTreeShowsSelected)
{
    auto *dialog = open<Ruv6000SpanSubBoardPropertiesCfgDlg>(0);
    RuvSpanSubBoardTreeWidget *tree = dialog->tree();
    RuvSpanChannelTreeWidgetItem *item = dialog->boardItem(0)->spanItem(3);
    click(tree, item);
    // Compares the tree's selection with the configuration page's list as sets. Both are sorted by
    // pointer first, because the order in which items were selected does not matter to Save.
    const auto stored = [&] {
        QList<QTreeWidgetItem *> shown = tree->selectedItems();
        QList<QTreeWidgetItem *> kept = dialog->configPage()->storedSelection();
        std::sort(shown.begin(), shown.end());
        std::sort(kept.begin(), kept.end());
        return shown == kept;
    };
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_A, Qt::ControlModifier);
    // More than one entry must be selected here, otherwise the click that follows would have
    // nothing to reduce.
    ASSERT_GT(tree->selectedItems().size(), 1);
    EXPECT_TRUE(stored());
    click(tree, item);
    ASSERT_EQ(tree->selectedItems(), QList<QTreeWidgetItem *>{item});
    EXPECT_TRUE(stored());
    // Shift and Down extend the selection from span 3 to span 4, so both the tree and the page
    // must now hold two items.
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
    ASSERT_EQ(tree->selectedItems().size(), 2);
    EXPECT_TRUE(stored());
}

TEST_F(SpanDialogTest, TheHoldIsTakenOnceAndItsLastReleaseDestroysTheNodeDialog)
{
    RuvSpanSubBoardPropertiesCfgDlg *dialog = open(0);
    EXPECT_TRUE(dialog->shownFlag());
    // Showing a dialog that is already shown must not take a second hold. With two holds a single
    // close would leave the node dialog in use.
    dialog->execute();
    EXPECT_EQ(context.hold.users(), 1);
    EXPECT_EQ(dialog->pos(), QPoint(200, 125));
    dialog->close();
    EXPECT_FALSE(dialog->shownFlag());
    EXPECT_EQ(context.hold.users(), 0);
    EXPECT_EQ(context.destroySelfCount, 1);
    // The hold was given back by the first close. A second one must not release again, so the
    // count of destructions stays at 1.
    dialog->close();
    EXPECT_EQ(context.destroySelfCount, 1);
}

TEST_F(SpanDialogTest, PausedPollingHoldsOnlyTheRuv4000TreeUpdate)
{
    // Built by hand because open would select a board and show the dialog before polling could be
    // paused. Both trees are still empty when the updates run.
    auto *ruv4000 = new RuvSpanSubBoardPropertiesCfgDlg(&context);
    auto *ruv6000 = new Ruv6000SpanSubBoardPropertiesCfgDlg(&context);
    dialogs.emplace_back(ruv4000);
    dialogs.emplace_back(ruv6000);
    pauseStatusPolling();
    ruv4000->updateSpanSubBoardTreeInfo();
    ruv6000->updateSpanSubBoardTreeInfo();
    resumeStatusPolling();
    EXPECT_EQ(ruv4000->tree()->topLevelItemCount(), 0);
    EXPECT_EQ(ruv6000->tree()->topLevelItemCount(), 8);
    // Two boards of eight spans make 16 reads, exactly one filling of the RUV6000 tree. Any read
    // by the paused RUV4000 dialog would raise the total.
    EXPECT_EQ(received(mcsim::kMtMbGetSpanStatus), 16u);
}

TEST_F(SpanDialogTest, WithoutANodeDialogTheTreeUpdateSaysSo)
{
    // With no node dialog there are no slot types to read, so the update must report this in a box
    // and leave the tree empty instead of following the null pointer.
    RuvSpanSubBoardPropertiesCfgDlg dialog(nullptr);
    dialog.updateSpanSubBoardTreeInfo();
    EXPECT_EQ(boxes.count(QStringLiteral("Error:context is null !")), 1);
    EXPECT_EQ(dialog.tree()->topLevelItemCount(), 0);
}

// ---- driven by the main window ---------------------------------------------------------------

class SpanDialogWindowTest : public krig::WindowTest {
protected:
    SpanDialogWindowTest() : krig::WindowTest("span_window") {}
};

// The dialog of node 1's stand-in node dialog, its T-slots `trunks` holding
// trunk boards, shown on `board`.
std::unique_ptr<RuvSpanSubBoardPropertiesCfgDlg> showSpanDialog(krig::FakeNodeContext &context,
                                                                std::initializer_list<int> trunks, int board)
{
    // The slots are filled before the dialog is built and the board chosen, since the dialog reads
    // its boards from this context. Slots not named keep what the context had.
    for (int t : trunks)
        context.tSlots[t].brdType = BRD_TYPE_TRUNK;
    // The dialog keeps using the context it is given, so the context must outlive it. The callers
    // declare the context first, and it is therefore destroyed last.
    auto dialog = std::make_unique<RuvSpanSubBoardPropertiesCfgDlg>(&context);
    dialog->selectBoard(board);
    dialog->execute();
    return dialog;
}

TEST_F(SpanDialogWindowTest, ASpanAlarmFromTheMcUpdatesItsIcon)
{
    // This fixture is not built on SpanTest, whose SetUp loads the pictures, so they are loaded
    // here. Without them the icons could not be told apart.
    initSpanImages();
    CRuvDevManager *manager = window->devManager;
    manager->setMcAddress(rig.host(), rig.port());
    window->workView->setMcIp(QString::fromLatin1(rig.host()));
    window->workView->setMcPort(rig.port());
    ASSERT_EQ(manager->connectToMc(1), 1);
    ASSERT_TRUE(krig::waitFor([&] { return window->workView->mcConnected(); }));

    krig::FakeNodeContext context(1);
    const auto shown = showSpanDialog(context, {0}, 0);
    RuvSpanSubBoardPropertiesCfgDlg &dialog = *shown;
    RuvSpanChannelTreeWidgetItem *span = dialog.boardItem(0)->spanItem(4);
    ASSERT_NE(span, nullptr);
    const QImage alarmed = SpanTest::image(RuvSpanState::icon(RuvSpanState::ActiveWithAlarm));
    // The icon must differ at first, so that the match awaited below can be put down to the alarm.
    EXPECT_NE(SpanTest::image(span->icon(0)), alarmed);

    mcsim::Control control(rig.mc);
    ASSERT_EQ(control.execute("span active 1 0 4 2").rfind("ok", 0), 0u);
    ASSERT_EQ(control.execute("span 1 0 4 16").rfind("ok", 0), 0u);
    // The test does not call the dialog's alarm slot itself. The change has to travel from mcsim
    // over the link and through the window, so the result is awaited.
    EXPECT_TRUE(krig::waitFor([&] { return SpanTest::image(span->icon(0)) == alarmed; }));
    EXPECT_EQ(span->info->alarm, 16);
    dialog.close();
}

// ---- the MC gate: a network changed under the open window -----------------------------------

class SpanDialogGateTest : public krig::ChassisWindowTest {
protected:
    SpanDialogGateTest() : krig::ChassisWindowTest("span_gate") {}

    // An assertion in a helper leaves just the helper, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to end the test as well.
    void control(const std::string &line) { ASSERT_EQ(rig.control(line).rfind("ok", 0), 0u) << line; }
};

// A span of board 1 read into the form; board 0 of the same node leaves
// the MC with the link up. Save, before the window read the node again,
// sends nothing and tells why in one box, never "successful".
TEST_F(SpanDialogGateTest, ASaveAfterTheNodeChangedSendsNothingAndSaysWhy)
{
    initSpanImages();
    // The board is added before linking, so the window's first reading of the node already
    // includes it.
    ASSERT_NO_FATAL_FAILURE(control("board add 1 T1 TRUNK"));
    ASSERT_NO_FATAL_FAILURE(link());
    // The window must know board 1 before the dialog is used; otherwise its late arrival could
    // itself count as a change of the node.
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).tSlotType[1] == BRD_TYPE_TRUNK; }, krig::kDeadlineMs));
    krig::FakeNodeContext context(1);
    const auto shown = showSpanDialog(context, {0, 1}, 1);
    RuvSpanSubBoardPropertiesCfgDlg &dialog = *shown;
    RuvSpanChannelTreeWidgetItem *span = dialog.boardItem(1)->spanItem(2);
    ASSERT_NE(span, nullptr);
    RuvSpanSubBoardTreeWidget *tree = dialog.tree();
    tree->scrollToItem(span);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(span).center());
    RuvSpanBrdConfigureTabPage *config = dialog.configPage();
    ASSERT_EQ(config->storedSelection(), QList<QTreeWidgetItem *>{span});
    ASSERT_TRUE(config->saveButton()->isEnabled());

    // Remembers when node 1 last changed. The removal has taken effect for the window once the
    // value has grown, and saving before that would test an unchanged node.
    const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, 1});
    ASSERT_NO_FATAL_FAILURE(control("board remove 1 T0"));
    ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::changedAt({RuvUnit::Node, 1}) > before; }));
    const size_t sets = received(mcsim::kMtMbSetSpanCfg);
    // Earlier boxes are dropped so that the single box expected below is the one raised by Save.
    boxes.shown.clear();
    // The mouse click needs the button on the visible page, so the configuration tab is brought to
    // the front first.
    dialog.tabWidget()->setCurrentWidget(config);
    QTest::mouseClick(config->saveButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtMbSetSpanCfg), sets);
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString text = boxes.shown[0].text;
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(text.startsWith(QStringLiteral("Error: setting span configure failure !"))) << text.toStdString();
    // "[1.2]" is board 1, span 2. The board that left was board 0, so a change elsewhere on the
    // node is enough to stop the save of this span.
    EXPECT_TRUE(text.contains(QStringLiteral("Failed: [1.2] (Reason: node 1 changed"))) << text.toStdString();
    EXPECT_EQ(boxes.count(QStringLiteral("Info: setting span configure successful !")), 0);
    dialog.close();
}

}  // namespace

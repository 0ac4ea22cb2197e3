// The span tree's menu against mcsim: what it offers, and Active,
// Deactive, Reset and Alias over the selection.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <vector>

#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "span_dialog_rig.h"
#include "spans/ruvspansubboardtreewidget.h"
#include "widgets/ruvformreads.h"

namespace {

using krig::makeBoard;
using krig::makeItem;

// Answers the alias dialog instead of showing it.
class AnsweringTree : public RuvSpanSubBoardTreeWidget {
public:
    int answer = QDialog::Accepted;
    int asked = 0;

protected:
    int execAliasDialog() override
    {
        ++asked;
        return answer;
    }
};

class SpanTreeTest : public krig::SpanTest {
protected:
    void SetUp() override
    {
        krig::SpanTest::SetUp();
        // What the tree's dialog does when it loads: the tree shows what it read now.
        RuvFormReads::Filling filling(tree.reads());
    }

    // Puts the items in the tree, selects them and presses the first.
    void select(std::initializer_list<RuvSpanChannelTreeWidgetItem *> items)
    {
        tree.clearSelection();
        for (RuvSpanChannelTreeWidgetItem *item : items) {
            if (!item->treeWidget())
                tree.addTopLevelItem(item);
            item->setSelected(true);
        }
        tree.pressedItem = *items.begin();
        // The tree checks a new selection once the change is done.
        QCoreApplication::sendPostedEvents(&tree, QEvent::MetaCall);
    }

    std::vector<uint8_t> resets() { return rig.mc.network().node(kNode)->mb.resets; }

    AnsweringTree tree;
};

TEST_F(SpanTreeTest, MenuOffersWhatThePressedItemAllows)
{
    constexpr uint8_t kUnread = SPAN_ITEM_INFO::kStateUnread;
    struct Case {
        const char *what;
        std::vector<RuvSpanChannelTreeWidgetItem *> selected;  // the first one pressed
        bool active, deactive, reset, alias;
    };
    const Case cases[] = {
        // An empty slot's span components have no state to read: they may be reset.
        {"slot without board", {makeItem(1, 0, -1, 0, 255)}, false, false, true, false},
        {"board", {makeBoard(1, 0, {2, 2, 1, 0, 0, 0, 0, 0})}, true, true, true, false},
        {"board with a span unread", {makeBoard(1, 0, {2, 2, kUnread, 0, 0, 0, 0, 0})}, false, false, false, false},
        {"span deactive", {makeItem(1, 0, 1, 0)}, true, false, true, true},
        {"span active with error", {makeItem(1, 0, 1, 1)}, false, true, true, true},
        {"span active", {makeItem(1, 0, 1, 2)}, false, true, true, true},
        {"span unknown", {makeItem(1, 0, 1, 9)}, false, false, false, true},
        {"span deactive beside one unread", {makeItem(1, 0, 1, 0), makeItem(1, 0, 2, kUnread)}, false, false, false,
         true},
        {"span active beside a board with a span unread",
         {makeItem(1, 1, 1, 2), makeBoard(1, 0, {kUnread, 2, 2, 2, 2, 2, 2, 2})}, false, false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        tree.clearSelection();
        for (RuvSpanChannelTreeWidgetItem *item : c.selected) {
            tree.addTopLevelItem(item);
            item->setSelected(true);
        }
        tree.pressedItem = c.selected.front();
        // Shut until the tree checked the new selection.
        EXPECT_FALSE(tree.activeAction()->isEnabled());
        EXPECT_FALSE(tree.deactiveAction()->isEnabled());
        EXPECT_FALSE(tree.resetAction()->isEnabled());
        QCoreApplication::sendPostedEvents(&tree, QEvent::MetaCall);
        EXPECT_EQ(tree.activeAction()->isEnabled(), c.active);
        EXPECT_EQ(tree.deactiveAction()->isEnabled(), c.deactive);
        EXPECT_EQ(tree.resetAction()->isEnabled(), c.reset);
        EXPECT_EQ(tree.aliasAction()->isEnabled(), c.alias);

        // Pressed but no longer selected: it offers nothing of its own.
        c.selected.front()->setSelected(false);
        QCoreApplication::sendPostedEvents(&tree, QEvent::MetaCall);
        EXPECT_FALSE(tree.activeAction()->isEnabled());
        EXPECT_FALSE(tree.deactiveAction()->isEnabled());
        EXPECT_FALSE(tree.aliasAction()->isEnabled());

        // Deleted while selected and pressed (a refill): the tree reads
        // nothing of it, then offers nothing.
        c.selected.front()->setSelected(true);
        QCoreApplication::sendPostedEvents(&tree, QEvent::MetaCall);
        for (RuvSpanChannelTreeWidgetItem *item : c.selected)
            delete item;
        QCoreApplication::sendPostedEvents(&tree, QEvent::MetaCall);
        tree.enableActions();
        EXPECT_FALSE(tree.activeAction()->isEnabled());
        EXPECT_FALSE(tree.deactiveAction()->isEnabled());
        tree.pressedItem = nullptr;
    }
}

// Shut, Active, Deactive and Reset send nothing however they are triggered.
TEST_F(SpanTreeTest, AShutActionSendsNothing)
{
    constexpr uint8_t kUnread = SPAN_ITEM_INFO::kStateUnread;
    RuvSpanChannelTreeWidgetItem *board = makeBoard(kNode, 0, {0, 0, kUnread, 2, 2, 2, 2, 2});
    RuvSpanChannelTreeWidgetItem *unread = makeItem(kNode, 1, 3, kUnread);
    const auto pressAll = [&] {
        ASSERT_FALSE(tree.activeAction()->isEnabled());
        ASSERT_FALSE(tree.deactiveAction()->isEnabled());
        ASSERT_FALSE(tree.resetAction()->isEnabled());
        tree.activeAction()->trigger();
        tree.deactiveAction()->trigger();
        tree.resetAction()->trigger();
        tree.activeActionProc();
        tree.deactiveActionProc();
        tree.resetActionProc();
    };
    select({board});
    pressAll();
    select({unread});
    pressAll();
    select({board->spanItem(0), unread});
    pressAll();
    EXPECT_EQ(received(mcsim::kMtMbActiveSpan), 0u);
    EXPECT_EQ(received(mcsim::kMtMbResetHd), 0u);
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(SpanTreeTest, ActivateAndDeactivateReachTheSpansThatNeedIt)
{
    // Board 0: spans 0 and 1 active, 2 active with error, the rest deactive.
    RuvSpanChannelTreeWidgetItem *board = makeBoard(kNode, 0, {2, 2, 1, 0, 0, 0, 0, 0});
    RuvSpanChannelTreeWidgetItem *single = makeItem(kNode, 1, 6, 0);
    for (int j : {0, 1, 2})
        mc("span active 1 0 " + std::to_string(j) + " " + std::to_string(board->spanItem(j)->info->active));
    select({board, single});
    tree.activeActionProc();
    EXPECT_EQ(received(mcsim::kMtMbActiveSpan), 7u);  // spans 2-7 of board 0, span 6 of board 1
    for (int j = 2; j < 8; ++j)
        EXPECT_EQ(span(0, j).active, 2) << j;
    EXPECT_EQ(span(1, 6).active, 2);
    EXPECT_EQ(boxes.count(QStringLiteral("Info: active successful !")), 1);

    // Deactivating the board leaves the span in state 1 alone.
    select({board});
    tree.deactiveActionProc();
    EXPECT_EQ(span(0, 0).active, 0);
    EXPECT_EQ(span(0, 1).active, 0);
    EXPECT_EQ(span(0, 2).active, 2);  // activated above, but the item still says 1
    EXPECT_EQ(received(mcsim::kMtMbActiveSpan), 9u);
    EXPECT_EQ(boxes.count(QStringLiteral("Info: successful deactive !")), 1);

    // A cancelled confirmation sends nothing.
    boxes.answer = QMessageBox::Cancel;
    tree.activeActionProc();
    EXPECT_EQ(received(mcsim::kMtMbActiveSpan), 9u);
}

// A refusal ends the action; its one box tells what was written, what
// failed and why, and what was not tried.
TEST_F(SpanTreeTest, OneBoxTellsWhatWasWrittenWhatFailedAndWhatWasNotTried)
{
    RuvSpanChannelTreeWidgetItem *first = makeBoard(kNode, 0, {2, 2, 2, 0, 0, 0, 0, 0});
    RuvSpanChannelTreeWidgetItem *second = makeBoard(kNode, 1, {2, 2, 2, 2, 2, 2, 0, 2});
    select({first, second});
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtMbActiveSpan;
    refuse.skip = 2;  // spans 3 and 4 of board 0 go, span 5 is refused
    refuse.times = 1;
    refuse.ret = -1;
    rig.mc.script(refuse);
    tree.activeActionProc();
    EXPECT_EQ(received(mcsim::kMtMbActiveSpan), 3u);
    ASSERT_EQ(boxes.shown.size(), 2u);  // the confirmation, then the outcome
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    const QString told = boxes.shown[1].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Error: failed to active span channel\nWritten: [0.3], [0.4]\n"
                                               "Failed: [0.5] (")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral(")\nNot tried: [0.6], [0.7], [1.6]"))) << told.toStdString();
    EXPECT_EQ(span(0, 4).active, 2);
    EXPECT_EQ(span(1, 6).active, 0);
    EXPECT_EQ(tree.pressedItem, first);

    mc("refuse 143c -1");
    select({first->spanItem(3)});
    boxes.shown.clear();
    tree.resetActionProc();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[1].text.startsWith(QStringLiteral("Error: failed to reset span channel\nFailed: [0.3] (")))
        << boxes.shown[1].text.toStdString();
    EXPECT_TRUE(resets().empty());
}

// A board whose every span already is as asked sends nothing, and says so:
// never a success.
TEST_F(SpanTreeTest, NothingSentIsNothingToWriteNeverASuccess)
{
    struct Case {
        const char *what;
        std::array<uint8_t, 8> states;
        void (RuvSpanSubBoardTreeWidget::*action)(bool);
    };
    const Case cases[] = {
        {"deactive every span deactive", {0, 0, 0, 0, 0, 0, 0, 0}, &RuvSpanSubBoardTreeWidget::deactiveActionProc},
        {"active every span active", {2, 2, 2, 2, 2, 2, 2, 2}, &RuvSpanSubBoardTreeWidget::activeActionProc},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        select({makeBoard(kNode, 0, c.states)});
        boxes.shown.clear();
        (tree.*c.action)(false);
        EXPECT_EQ(received(mcsim::kMtMbActiveSpan), 0u);
        ASSERT_EQ(boxes.shown.size(), 2u);  // the confirmation, then the outcome
        // A fact, told with OK alone, never the success text.
        EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Nothing to write: nothing was sent."));
    }
}

TEST_F(SpanTreeTest, ResetSendsEverySpanComponentAndRegistersIt)
{
    uint32_t now = 500;
    setResetClock([&now] { return now; });
    RuvSpanChannelTreeWidgetItem *emptySlot = makeItem(kNode, 7, -1, 0, 255);
    RuvSpanChannelTreeWidgetItem *single = makeItem(kNode, 2, 1);
    select({emptySlot, single});
    tree.resetActionProc();
    EXPECT_EQ(resets(), (std::vector<uint8_t>{184, 185, 186, 187, 188, 189, 190, 191, 145}));
    EXPECT_EQ(boxes.count(QStringLiteral("Info: reset successful !")), 1);
    int registered = 0;
    for (const RESET_SPAN_INFO *r : resetSpanInfoList())
        registered += r->node == kNode && (r->board == 7 || (r->board == 2 && r->span == 1)) ? 1 : 0;
    EXPECT_EQ(registered, 9);
    now += 60;
    RuvResetBoardContext registry;
    registry.removeInfo();
    setResetClock({});
}

TEST_F(SpanTreeTest, AliasIsWrittenForThePressedSpanOnly)
{
    RuvSpanChannelTreeWidgetItem *spanItem = makeItem(kNode, 0, 4);
    RuvSpanChannelTreeWidgetItem *other = makeItem(kNode, 0, 5);
    select({spanItem, other});
    tree.aliasEdit()->setText(QStringLiteral("north trunk"));
    tree.aliasActionProc();
    EXPECT_EQ(span(0, 4).alias, "north trunk");
    EXPECT_EQ(span(0, 5).alias, "");

    tree.answer = QDialog::Rejected;
    tree.aliasEdit()->clear();
    tree.aliasActionProc();
    EXPECT_EQ(span(0, 4).alias, "north trunk");

    tree.answer = QDialog::Accepted;
    tree.aliasActionProc();  // an empty line clears it
    EXPECT_EQ(span(0, 4).alias, "");
    EXPECT_TRUE(boxes.shown.empty());
}

// A refused alias says so with the MC's reason, and the span keeps its alias.
TEST_F(SpanTreeTest, ARefusedAliasSaysSoWithTheReason)
{
    select({makeItem(kNode, 0, 4)});
    tree.aliasEdit()->setText(QStringLiteral("east"));
    tree.aliasActionProc();
    ASSERT_EQ(span(0, 4).alias, "east");
    mc("refuse 1444 -1");
    tree.aliasEdit()->setText(QStringLiteral("west"));
    tree.aliasActionProc();
    EXPECT_EQ(span(0, 4).alias, "east");
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error: failed to set the alias of span channel[No:4] [") +
                                       errorText(-1) + QStringLiteral("]!"));
}

}  // namespace

// The span-group occupancy window: its table (sorting, duplicates, totals,
// deleting), the drag from the tree to the table, and against the stand-in
// MC the tree of every node, the span-call requests of the PRI and SS7
// boards, the answers routed to tree and table, the refresh interval and
// answers claiming more spans than the record holds.
#include <gtest/gtest.h>

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

#include "oameventprocessor.h"
#include "span_rig.h"
#include "spans/ruvspangroupmanagedlg.h"
#include "spans/ruvspangroupmanagetablewidget.h"
#include "spans/ruvspangroupmanagetreewidgetitem.h"
#include "spans/ruvspangroupmanagetrunktreewidget.h"
#include "spans/ruvspanstate.h"
#include "window_rig.h"

namespace {

using GroupItem = RuvSpanGroupManageTreeWidgetItem;

MY_RUVBOARD record(int32_t kind, int node, int board, int span, int avail = 0, int in = 0, int out = 0)
{
    MY_RUVBOARD r;
    r.kind = kind;
    r.nodeNo = static_cast<uint8_t>(node);
    r.brdNo = static_cast<uint8_t>(board);
    r.spanNo = static_cast<uint8_t>(span);
    r.avail = static_cast<uint8_t>(avail);
    r.callIn = static_cast<uint8_t>(in);
    r.callOut = static_cast<uint8_t>(out);
    return r;
}

MY_RUVBOARD spanRecord(int node, int board, int span, int avail = 0, int in = 0, int out = 0)
{
    return record(MY_RUVBOARD::KindSpan, node, board, span, avail, in, out);
}

// The six texts of a table row.
QStringList rowTexts(const QTableWidget &t, int row)
{
    QStringList texts;
    for (int c = 0; c < TABLE_SPANGROUP_INFO::kColumns; ++c) {
        auto *label = qobject_cast<QLabel *>(t.cellWidget(row, c));
        texts << (label ? label->text() : QStringLiteral("-"));
    }
    return texts;
}

QStringList totals(const RuvSpanGroupManageTableWidget &t)
{
    return {t.totalLabel(3)->text(), t.totalLabel(4)->text(), t.totalLabel(5)->text()};
}

// A drag entering a widget; true when the widget takes it.
bool dragEnter(QWidget *viewport, const QMimeData &mime)
{
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    return enter.isAccepted();
}

// The drag entering the table, then dropped on it (Qt hands a drop to the
// widget that took the drag last).
void dropOnTable(RuvSpanGroupManageTableWidget *table, const QMimeData &mime)
{
    EXPECT_TRUE(dragEnter(table->viewport(), mime));
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &drop);
}

QMimeData *treeMime()
{
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(RuvSpanGroupManageTrunkTreeWidget::kMimeFormat), QByteArray("x"));
    return mime;
}

// A drag of our format entering the tree, then dropped on the table: what
// a drag from the tree does without waiting for the mouse.
void dragTreeToTable(RuvSpanGroupManageTrunkTreeWidget *tree, RuvSpanGroupManageTableWidget *table)
{
    std::unique_ptr<QMimeData> mime(treeMime());
    EXPECT_TRUE(dragEnter(tree->viewport(), *mime));
    dropOnTable(table, *mime);
}

TABLE_SPANGROUP_INFO *newRow(const MY_RUVBOARD &span)
{
    auto *info = new TABLE_SPANGROUP_INFO;
    info->span = span;
    for (QLabel *&label : info->labels)
        label = new QLabel;
    return info;
}

TEST(SpanGroupTable, SortsDropsDuplicatesKeepsTotalsLastAndDeletes)
{
    RuvSpanGroupManageTableWidget t;
    EXPECT_EQ(t.rowCount(), 1);
    EXPECT_EQ(totals(t), QStringList({"0", "0", "0"}));

    for (const MY_RUVBOARD &r : {spanRecord(1, 0, 3, 30, 2, 1), spanRecord(0, 19, 1, 30, 4, 0),
                                 spanRecord(0, 0, 7, 31, 0, 5), spanRecord(0, 0, 1, 30, 1, 1)})
        EXPECT_EQ(t.addTableItem(newRow(r)), 0);
    TABLE_SPANGROUP_INFO *twice = newRow(spanRecord(0, 0, 7, 1, 1, 1));
    EXPECT_EQ(t.addTableItem(twice), -1);  // not taken: ours to free
    qDeleteAll(twice->labels, twice->labels + TABLE_SPANGROUP_INFO::kColumns);
    delete twice;

    ASSERT_EQ(t.rowCount(), 5);
    EXPECT_EQ(rowTexts(t, 0), QStringList({"0", "0", "1", "30", "1", "1"}));
    EXPECT_EQ(rowTexts(t, 1), QStringList({"0", "0", "7", "31", "0", "5"}));  // counts kept
    EXPECT_EQ(rowTexts(t, 2), QStringList({"0", "19", "1", "30", "4", "0"}));
    EXPECT_EQ(rowTexts(t, 3), QStringList({"1", "0", "3", "30", "2", "1"}));
    EXPECT_EQ(totals(t), QStringList({"121", "7", "7"}));

    // New counts for one span; a board record with the same numbers is
    // another thing and changes nothing.
    t.updateTableItem(spanRecord(0, 0, 7, 200, 100, 50));
    t.updateTableItem(record(MY_RUVBOARD::KindBoard, 0, 19, 1, 9, 9, 9));
    EXPECT_EQ(rowTexts(t, 1), QStringList({"0", "0", "7", "200", "100", "50"}));
    EXPECT_EQ(rowTexts(t, 2), QStringList({"0", "19", "1", "30", "4", "0"}));
    EXPECT_EQ(totals(t), QStringList({"290", "107", "52"}));  // sums pass 255

    // Selected with the totals row: only the span rows go.
    t.selectRow(1);
    t.selectionModel()->select(t.model()->index(4, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    t.selectionModel()->select(t.model()->index(3, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    t.deleteAction()->trigger();
    ASSERT_EQ(t.rowCount(), 3);
    EXPECT_EQ(rowTexts(t, 1), QStringList({"0", "19", "1", "30", "4", "0"}));
    EXPECT_EQ(totals(t), QStringList({"60", "5", "1"}));

    t.deleteAllAction()->trigger();
    EXPECT_EQ(t.rowCount(), 1);
    EXPECT_EQ(t.spanRowCount(), 0);
    EXPECT_EQ(totals(t), QStringList({"0", "0", "0"}));
}

TEST(SpanGroupTable, RightClickOffersTheMenuOnSpanRowsOnly)
{
    RuvSpanGroupManageTableWidget t;
    t.resize(500, 300);
    t.show();
    t.addTableItem(newRow(spanRecord(0, 0, 1)));
    const QPoint totalsRow = t.visualRect(t.model()->index(1, 0)).center();
    QTest::mousePress(t.viewport(), Qt::RightButton, Qt::NoModifier, totalsRow);
    EXPECT_EQ(t.pressedRow(), -1);
    EXPECT_FALSE(t.contextMenu()->isVisible());
    QTest::mousePress(t.viewport(), Qt::RightButton, Qt::NoModifier, t.visualRect(t.model()->index(0, 0)).center());
    EXPECT_EQ(t.pressedRow(), 0);
    EXPECT_TRUE(t.contextMenu()->isVisible());
    t.contextMenu()->hide();
}

// The tree with its drag replaced: a press enters the drag into the tree
// itself at once, as the real drag does.
class PressTree : public RuvSpanGroupManageTrunkTreeWidget {
public:
    int drags = 0;

protected:
    void startSpanDrag(const QPoint &) override
    {
        ++drags;
        std::unique_ptr<QMimeData> mime(treeMime());
        dragEnter(viewport(), *mime);
    }
};

GroupItem *addItem(QTreeWidgetItem *parent, QTreeWidget *tree, const MY_RUVBOARD &r)
{
    auto *item = new GroupItem;
    item->record = r;
    item->setText(0, QString::number(r.kind));
    if (parent)
        parent->addChild(item);
    else
        tree->addTopLevelItem(item);
    return item;
}

TEST(SpanGroupDrag, BoardsBringTheirSpansNodesAndBoardsAddNoRow)
{
    PressTree tree;
    RuvSpanGroupManageTableWidget table;
    QObject::connect(&tree, &RuvSpanGroupManageTrunkTreeWidget::dragedUpdateTreeWidgetItems, &table,
                     &RuvSpanGroupManageTableWidget::addTableListInfo);
    GroupItem *node = addItem(nullptr, &tree, record(MY_RUVBOARD::KindRuv4000, 1, 0, 0));
    GroupItem *board = addItem(node, &tree, record(MY_RUVBOARD::KindBoard, 1, 2, 0));
    for (int s : {0, 1, 2})
        addItem(board, &tree, spanRecord(1, 2, s));
    tree.resize(300, 400);
    tree.expandAll();
    tree.show();

    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(board).center());
    EXPECT_EQ(tree.drags, 1);
    EXPECT_EQ(table.pendingList().size(), 4);  // the board and its three spans
    EXPECT_EQ(tree.currentItem(), board->child(2));
    QMimeData foreign;  // the drop looks at the list, not at the data
    dropOnTable(&table, foreign);
    ASSERT_EQ(table.spanRowCount(), 3);
    EXPECT_EQ(rowTexts(table, 2), QStringList({"1", "2", "2", "0", "0", "0"}));
    EXPECT_TRUE(table.pendingList().isEmpty());

    // A node alone adds nothing; a drop with no list neither.
    QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(node).center());
    ASSERT_EQ(table.pendingList().size(), 1);
    dropOnTable(&table, foreign);
    dropOnTable(&table, foreign);
    EXPECT_EQ(table.spanRowCount(), 3);
}

// ---- against the stand-in MC ----------------------------------------------------

class SpanGroupMcTest : public krig::SpanRigTest {
protected:
    SpanGroupMcTest() : krig::SpanRigTest("spangroup") {}

    void SetUp() override
    {
        krig::SpanRigTest::SetUp();
        if (HasFatalFailure())
            return;
        // Node 0 (RUV6000) with two fibres, node 1 (RUV4000), node 2 not
        // shown (state 255); span 1.2 of node 0 cannot be read.
        setNode(0, 2, 0, {{0, BRD_TYPE_TRUNK}, {1, BRD_TYPE_TRUNK}}, {{0, BRD_TYPE_PRI}, {1, BRD_TYPE_SS7}, {2, BRD_TYPE_SIP}});
        setNode(1, 1, 0, {{0, BRD_TYPE_TRUNK}}, {{0, BRD_TYPE_PRI}});
        setNode(2, 0, 255, {{0, BRD_TYPE_TRUNK}}, {{0, BRD_TYPE_PRI}});
        mcNode(0, [](mcsim::Node &n) {
            n.fiber = 7;
            n.mb.spans[{0, 0}].active = 2;
            n.opt.fibers[1].lo[10].active = 2;
        });
        mcsim::Script cfgFails;
        cfgFails.mt = mcsim::kMtMbGetSpanCfg;
        cfgFails.skip = 10;
        cfgFails.times = 1;
        cfgFails.ret = -1;
        rig.mc.script(cfgFails);
        ASSERT_NO_FATAL_FAILURE(connectMc());
        ASSERT_TRUE(waitForFiberType(0, 7));
        dlg = std::make_unique<RuvSpanGroupManageDlg>();
        dlg->setDevManager(&manager);
    }

    void TearDown() override
    {
        dlg.reset();
        if (events) {
            events->quiesce();
            OAM_Api_Uninit();
            EXPECT_TRUE(events->stopThread());
            events->resume();
            OamEventProcessor::releaseInstance();
        }
        krig::SpanRigTest::TearDown();
    }

    void dragSpans(const std::vector<GroupItem *> &items)
    {
        dlg->tree()->clearSelection();
        for (GroupItem *item : items) {
            ASSERT_NE(item, nullptr);
            item->setSelected(true);
        }
        dragTreeToTable(dlg->tree(), dlg->table());
    }

    std::unique_ptr<RuvSpanGroupManageDlg> dlg;
    OamEventProcessor *events = nullptr;
};

TEST_F(SpanGroupMcTest, TreeShowsEveryNodesTrunkAndVirtualSpans)
{
    dlg->show();
    EXPECT_EQ(dlg->pos(), QPoint(100, 100));
    ASSERT_EQ(dlg->tree()->topLevelItemCount(), 2);  // node 2 is not shown

    struct NodeCase {
        int node;
        const char *text;
        int32_t kind;
        int children;
    };
    for (const NodeCase &c : {NodeCase{0, "[0]Node", MY_RUVBOARD::KindRuv6000, 8 + 16},
                              NodeCase{1, "[1]Node", MY_RUVBOARD::KindRuv4000, 8}}) {
        GroupItem *node = dlg->nodeItem(c.node);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->text(0), QLatin1String(c.text));
        EXPECT_EQ(node->record.kind, c.kind);
        EXPECT_EQ(node->childCount(), c.children);
    }
    EXPECT_EQ(dlg->nodeItem(2), nullptr);

    struct BoardCase {
        int slot;
        const char *text;
        int number;
        int spans;
        int state;
    };
    for (const BoardCase &c : {BoardCase{0, "[0]Trunk Interface Board", 0, 8, 0},
                               BoardCase{1, "[1]Trunk Interface Board", 1, 7, 0},  // span 1.2 unreadable
                               BoardCase{3, "[3]Uninstall", 3, 0, RuvSpanState::Unknown},
                               BoardCase{8, "[8]Virtual Trunk Board", 8, 8, 0},
                               BoardCase{15, "[15]Virtual Trunk Board", 15, 7, 0},  // 63 paths a fibre
                               BoardCase{16, "[19]Virtual Trunk Board", 19, 8, 0},
                               BoardCase{23, "[26]Virtual Trunk Board", 26, 7, 0}}) {
        SCOPED_TRACE(c.slot);
        GroupItem *board = dlg->boardItem(0, c.slot);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(board->text(0), QLatin1String(c.text));
        EXPECT_EQ(board->record.kind, MY_RUVBOARD::KindBoard);
        EXPECT_EQ(board->record.brdNo, c.number);
        EXPECT_EQ(board->childCount(), c.spans);
        if (c.slot < 8) {
            EXPECT_EQ(board->record.state, c.state);
        }
    }
    EXPECT_EQ(dlg->spanItem(0, 1, 2), nullptr);
    // The last board of each fibre has no eighth span: there is no path 63.
    EXPECT_EQ(dlg->spanItem(0, 15, 7), nullptr);
    EXPECT_EQ(dlg->spanItem(0, 23, 7), nullptr);

    struct SpanCase {
        int slot;
        int span;
        const char *text;
        int state;
    };
    for (const SpanCase &c : {SpanCase{0, 0, "[0]E1", RuvSpanState::Active},
                              SpanCase{0, 1, "[1]E1", RuvSpanState::Deactive},
                              SpanCase{17, 2, "[2]Virtual Trunk Span>2", RuvSpanState::Active},  // path 10
                              SpanCase{23, 6, "[6]Virtual Trunk Span>6", RuvSpanState::Deactive}}) {  // path 62
        SCOPED_TRACE(testing::Message() << c.slot << "." << c.span);
        GroupItem *span = dlg->spanItem(0, c.slot, c.span);
        ASSERT_NE(span, nullptr);
        EXPECT_EQ(span->text(0), QLatin1String(c.text));
        EXPECT_EQ(span->record.kind, MY_RUVBOARD::KindSpan);
        EXPECT_EQ(span->record.brdNo, dlg->boardItem(0, c.slot)->record.brdNo);
        EXPECT_EQ(span->record.spanNo, c.span);
        EXPECT_EQ(span->record.state, c.state);
    }

    // One span-call request per PRI and SS7 board of the shown and hidden
    // nodes alike (node 2 exists).
    EXPECT_TRUE(krig::waitFor([this] { return received(mcsim::kMtDevStatInfo) == 4; }));
}

TEST_F(SpanGroupMcTest, AnswersReachTreeAndTableByNodeBoardAndSpan)
{
    events = OamEventProcessor::instance();
    events->start();
    dlg->show();
    dragSpans({dlg->spanItem(0, 0, 3), dlg->spanItem(1, 0, 0), dlg->spanItem(0, 16, 2), dlg->spanItem(0, 0, 1)});
    RuvSpanGroupManageTableWidget *t = dlg->table();
    ASSERT_EQ(t->spanRowCount(), 4);
    EXPECT_EQ(rowTexts(*t, 2).mid(0, 3), QStringList({"0", "19", "2"}));

    dlg->getButton()->click();
    // mcsim's trunk spans have one channel available each; the virtual span
    // gets no answer.
    ASSERT_TRUE(krig::waitFor([t] { return totals(*t).at(0) == QLatin1String("3"); }));
    EXPECT_EQ(rowTexts(*t, 0).at(3), QStringLiteral("1"));
    EXPECT_EQ(rowTexts(*t, 3).at(3), QStringLiteral("1"));
    EXPECT_EQ(rowTexts(*t, 2).mid(3), QStringList({"0", "0", "0"}));
    EXPECT_GE(rowTexts(*t, 1).at(4).toInt(), 3);  // calls in: read count + span
    EXPECT_EQ(dlg->spanItem(0, 0, 5)->record.avail, 1);  // the tree holds them too

    // A rebuild starts the tree's counts at 0 and keeps the table.
    events->quiesce();
    dlg->refreshButton()->click();
    EXPECT_EQ(dlg->spanItem(0, 0, 5)->record.avail, 0);
    EXPECT_EQ(totals(*t).at(0), QStringLiteral("3"));
    events->resume();
}

TEST_F(SpanGroupMcTest, IntervalStartsAndStopsTheRequests)
{
    dlg->show();
    QTimer *timer = dlg->refreshTimer();
    EXPECT_FALSE(timer->isActive());
    struct Case {
        const char *typed;
        const char *shown;  // what the field takes of it; empty: Set stays disabled
        int interval;
    };
    for (const Case &c : {Case{"5", "5", 5}, Case{"0", "0", 0}, Case{"7", "7", 7}, Case{"-3", "3", 3},
                          Case{"12", "12", 12}, Case{"ten", "", 12}, Case{"99999999", "999999", 999999},
                          Case{"2147483", "2147483", RuvSpanGroupManageDlg::kMaxIntervalSeconds}}) {
        SCOPED_TRACE(c.typed);
        dlg->intervalEdit()->clear();
        QTest::keyClicks(dlg->intervalEdit(), QLatin1String(c.typed));
        EXPECT_EQ(dlg->intervalEdit()->text(), QLatin1String(c.shown));
        EXPECT_EQ(dlg->setButton()->isEnabled(), *c.shown != 0);
        dlg->setButton()->click();
        EXPECT_EQ(dlg->refreshInterval(), c.interval);
        EXPECT_EQ(timer->isActive(), c.interval > 0);
        if (c.interval > 0) {
            EXPECT_EQ(timer->interval(), c.interval * 1000);
        }
    }

    // Every second: the four requests go out again and again.
    dlg->intervalEdit()->setText(QStringLiteral("1"));
    dlg->setButton()->click();
    const size_t before = received(mcsim::kMtDevStatInfo);
    EXPECT_TRUE(krig::waitFor([&] { return received(mcsim::kMtDevStatInfo) >= before + 8; }));

    // Closing stops them; showing again starts them with the last interval.
    dlg->close();
    EXPECT_FALSE(timer->isActive());
    dlg->show();
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
}

TEST_F(SpanGroupMcTest, AnswersClaimingMoreSpansThanTheRecordHoldsAreCut)
{
    dlg->show();
    dragSpans({dlg->spanItem(0, 0, 7), dlg->spanItem(0, 0, 0)});
    RuvSpanGroupManageTableWidget *t = dlg->table();
    ASSERT_EQ(t->spanRowCount(), 2);

    // Exactly one record on the heap: reading past it trips the sanitizer.
    auto info = std::make_unique<RUVDEV_STATINFO>();
    info->n = 0;
    info->b = 0;
    SPANCALL_PRIVATE_STATISTICS &calls = info->Statistics.Private.SpanCall;
    for (int i = 0; i < OAM_STAT_SPANCALL_MAX; ++i)
        calls.Item[i] = {0, 0, static_cast<uint8_t>(i % 8), static_cast<uint8_t>(i), 1, 2};

    struct Case {
        uint16_t devType;
        uint16_t count;
        const char *avail7;  // of span 0.0.7 afterwards
    };
    for (const Case &c : {Case{DEV_TYPE_PRI, 300, "0"}, Case{DEV_TYPE_SPANCALL, 0, "0"},
                          Case{DEV_TYPE_SPANCALL, 8, "7"}, Case{DEV_TYPE_SPANCALL, 300, "255"},
                          Case{DEV_TYPE_SPANCALL, 65535, "255"}}) {
        SCOPED_TRACE(testing::Message() << c.devType << " " << c.count);
        info->dt = c.devType;
        calls.nNum = c.count;
        dlg->updateSpanCallStatinfo(info.get());
        EXPECT_EQ(rowTexts(*t, 1).at(3), QLatin1String(c.avail7));
    }
    EXPECT_EQ(rowTexts(*t, 0).at(3), QStringLiteral("248"));  // item 248 is the last for span 0
}

class SpanGroupWindowTest : public krig::WindowTest {
protected:
    SpanGroupWindowTest() : krig::WindowTest("spangroup_window") {}
};

TEST_F(SpanGroupWindowTest, CtrlWShowsTheOneWindowTheMainWindowKeepsAndCloseAllClosesIt)
{
    QAction *act = nullptr;
    for (QAction *a : window->findChildren<QAction *>())
        if (a->text() == QLatin1String("&Watch All Span Occupied Rate"))
            act = a;
    ASSERT_NE(act, nullptr);
    EXPECT_EQ(act->shortcut(), QKeySequence(QStringLiteral("Ctrl+W")));
    EXPECT_TRUE(act->isEnabled());
    RuvSpanGroupManageDlg *kept = window->spanGroupManageDlg;
    ASSERT_NE(kept, nullptr);
    act->trigger();
    EXPECT_TRUE(kept->isVisible());
    EXPECT_EQ(kept->windowTitle(), QStringLiteral("Watch All Span Occupied Rate..."));
    kept->close();
    act->trigger();
    EXPECT_EQ(window->spanGroupManageDlg, kept);
    EXPECT_TRUE(kept->isVisible());
    // Made while the main window was still being built, it still heeds
    // "Close All".
    window->closeAllActProc();
    EXPECT_FALSE(kept->isVisible());
}

}  // namespace

// The batch CIC group configuration against the stand-in MC serving the
// demo: node 0's SS7 board 1 loaded into an SS7 page, node 1 given an SS7
// board 3 of its own with groups on node 1's spans. The dialog lists every
// span of all nodes; its editor fills, marks and clears rows; the save
// writes the changed rows to the stack it was opened for.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "boards/ruvsignalboardtreewidgetitem.h"
#include "cic_rig.h"
#include "language_rig.h"
#include "report_rig.h"
#include "ss7/ruvss7brdsignalstackbatchcicgroupconfigtablewidget.h"
#include "ss7/ruvss7brdsignalstackbatchcicgroupconfigwidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7_rig.h"
#include "ss7held_rig.h"
#include "text_rig.h"
#include "widgets/ruvcodecombo.h"
#include "wire_rig.h"

namespace {

using Dlg = RuvSS7BrdSignalStackBatchCICGroupConfigWidget;
using Table = RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget;
using Row = BATCH_CIC_ROW_INFO;
using Key = std::tuple<int, int, int>;  // node, board, span

constexpr uint8_t kOtherSs7Board = 3;  // node 1's

class CicBatchConfigTest : public krig::CicRigTest {
protected:
    CicBatchConfigTest() : CicRigTest("cicbatchconfig") {}

    void seedNetwork() override
    {
        auto &net = rig.mc.network();
        ASSERT_TRUE(net.putBoard(1, {mcsim::SlotGroup::R, kOtherSs7Board}, mcsim::Board{mcsim::kBrdSs7}));
        mcNode(1, [](mcsim::Node &n) {
            mcsim::Ss7Stack &s = n.ss7.boards[kOtherSs7Board].stacks[3] = ks7::Stack(777);
            s.dpclen = 2;
            s.cicGrps[77] = ks7::Cic(0, 97, 2, 1);
            s.cicGrps[1] = ks7::Cic(1, 129, 4, 1);  // the same id as a group of node 0
        });
        // A group of the page's other stack.
        mcNode(0, [](mcsim::Node &n) { n.ss7.boards[krig::kDemoSs7Board].stacks[1].cicGrps[500] = ks7::Cic(1, 161, 3); });
    }

    void SetUp() override
    {
        CicRigTest::SetUp();
        page = new RuvSS7BrdSignalStackCfgTabPage(&host);
        page->setDevManager(&manager);
        tree = page->treeWidget();
        dlg = tree->batchCicGroupDlg();
        dlg->setDevManager(&manager);
        table = dlg->table();
        board = std::make_unique<RuvSignalBoardTreeWidgetItem>(nullptr, QStringList(QStringLiteral("board")));
        board->brdInfo.nodeNo = 0;
        board->brdInfo.brdNo = krig::kDemoSs7Board;
        board->brdInfo.brdType = BRD_TYPE_SS7;
        host.resize(820, 920);
        host.show();
        page->updateSS7SiganlStackStatusProc(board.get());
        ASSERT_TRUE(krig::waitFor([&] { return !page->loadTimer()->isActive(); }, krig::kDeadlineMs));
        ASSERT_EQ(page->stackList().size(), 2u);
    }

    void TearDown() override
    {
        if (tree)
            tree->contextMenu(kSs7ItemStack)->hide();
        CicRigTest::TearDown();
    }

    // The dialog as the tree opens it, without its modal run.
    bool open(int stackId = 0)
    {
        dlg->updateBatchCICGroupConfigTableWidget(page);
        dlg->currentStackIdProc(stackId);
        table->currentStackIdProc(stackId);
        return krig::waitFor([&] { return !dlg->refreshTimer()->isActive() && !dlg->rowList().empty(); },
                             krig::kDeadlineMs);
    }

    int rowOf(const Key &k) const
    {
        const auto &rows = dlg->rowList();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (Key(rows[i].node, rows[i].board, rows[i].span) == k)
                return int(i) + 1;
        ADD_FAILURE() << "no row " << std::get<0>(k) << "." << std::get<1>(k) << "." << std::get<2>(k);
        return -1;
    }
    Row &rec(const Key &k) { return dlg->rowList().at(rowOf(k) - 1); }
    QStringList cells(const Key &k)
    {
        QStringList out;
        for (QTableWidgetItem *c : rec(k).cells)
            out << c->text();
        return out;
    }
    void select(const std::vector<Key> &keys)
    {
        table->clearSelection();
        for (const Key &k : keys)
            table->selectionModel()->select(table->model()->index(rowOf(k), 0),
                                            QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->takeSelection();
    }
    // The editor preset from the first key's row, the id and base CIC
    // chosen (and whatever choose() changes), OK.
    void fill(const std::vector<Key> &keys, int cid, const char *baseCic,
              const std::function<void()> &choose = {})
    {
        select(keys);
        table->presetEditor(rowOf(*keys.begin()));
        table->cidCombo()->setNumbers({cid});
        table->cidCombo()->selectCode(cid);
        table->baseCicEdit()->setText(QString::fromLatin1(baseCic));
        if (choose)
            choose();
        table->editorButton(Table::kOk)->click();
    }
    mcsim::Ss7Stack mcStack(int node, int brd, int stack)
    {
        return rig.mc.network().node(uint8_t(node))->ss7.boards.at(uint8_t(brd)).stacks.at(uint8_t(stack));
    }

    QWidget host;
    RuvSS7BrdSignalStackCfgTabPage *page = nullptr;
    RuvSS7BrdSignalStackTreeWidget *tree = nullptr;
    Dlg *dlg = nullptr;
    Table *table = nullptr;
    std::unique_ptr<RuvSignalBoardTreeWidgetItem> board;
    krig::BoxRecorder boxes;
};

// Opened from the stack menu: every span of all nodes, the groups of the
// page's board from its model, those of other boards from the MC.
TEST_F(CicBatchConfigTest, TheStackMenuEntryListsEverySpanWithItsGroup)
{
    const QRect item = tree->visualItemRect(page->stackList().front()->item);
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, item.center());
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, item.center());
    QAction *entry = nullptr;
    for (QAction *a : tree->contextMenu(kSs7ItemStack)->actions())
        if (a->text() == "&Batch Circuit Group Config")
            entry = a;
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(entry->isEnabled());
    tree->contextMenu(kSs7ItemStack)->hide();

    std::vector<Key> expected;
    const auto add = [&](int n, std::initializer_list<int> boards) {
        for (int b : boards)
            for (int s = 0; s < 8; ++s)
                if (s < 7 || (b != 15 && b != 26))
                    expected.emplace_back(n, b, s);
    };
    add(0, {0, 1, 2, 8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26});
    add(1, {0, 1});
    add(2, {0, 1});
    add(3, {0});

    const std::size_t from = mark();
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ran = true;
        EXPECT_TRUE(dlg->isModal() || dlg->isVisible());
        EXPECT_EQ(dlg->pos(), QPoint(300, 200));
        EXPECT_TRUE(krig::waitFor([&] { return !dlg->rowList().empty(); }, krig::kDeadlineMs));
        std::vector<Key> keys;
        for (const Row &r : dlg->rowList())
            keys.emplace_back(r.node, r.board, r.span);
        EXPECT_EQ(keys, expected);
        EXPECT_EQ(table->rowCount(), int(expected.size()) + 1);
        ASSERT_NE(dlg->currentStack(), nullptr);
        EXPECT_EQ(dlg->currentStack()->stackId, 0);
        dlg->reject();
    });
    entry->trigger();
    EXPECT_TRUE(ran);
    // Closed: the page reads its board again.
    EXPECT_TRUE(page->loadTimer()->isActive());

    const QStringList empty{"", "", "", "0", "0", "1", "", "", "", "", "", "", "", ""};
    EXPECT_EQ(cells({0, 0, 1}), empty);
    EXPECT_EQ(cells({0, 0, 0}), (QStringList{"√", "1", "0", "0", "0", "0", "1", "0", "72", "6", "0", "2", "0", "@(0.1)"}));
    EXPECT_EQ(cells({0, 1, 0}).mid(0, 7), (QStringList{"√", "300", "0", "0", "1", "0", "33"}));
    EXPECT_EQ(cells({0, 1, 3}).mid(0, 3), (QStringList{"√", "500", "1"}));
    // Node 1's board: asked of the MC, its stack's 8-8-8 point codes.
    EXPECT_EQ(cells({1, 0, 2}),
              (QStringList{"√", "77", "3", "1", "0", "2", "97", "0", "2", "70", "0", "2", "0", "@(1.3)"}));
    EXPECT_EQ(cells({1, 1, 4}).mid(0, 3), (QStringList{"√", "1", "3"}));
    EXPECT_TRUE(rec({1, 1, 4}).configured);
    // The RUV1000's SS7 board 5 is asked too; the page's own board is not.
    bool ruv1000 = false, own = false;
    for (const mcsim::Record &r : requests(krig::kMtGetIds, from)) {
        ruv1000 = ruv1000 || (r.bytes[krig::kHeader] == 2 && r.bytes[krig::kHeader + 1] == 5);
        own = own || (r.bytes[krig::kHeader] == 0 && r.bytes[krig::kHeader + 1] == krig::kDemoSs7Board);
    }
    EXPECT_TRUE(ruv1000);
    EXPECT_FALSE(own);
}

// At its default size, in both languages, with every span listed: each
// column holds its values whole and the table scrolls only up and down.
TEST_F(CicBatchConfigTest, AtItsSizeEveryColumnShowsWholeAndOnlyRowsScroll)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    ASSERT_TRUE(open());
    dlg->show();
    for (const bool inChinese : {false, true}) {
        SCOPED_TRACE(inChinese ? "in Chinese" : "in English");
        chinese.set(inChinese);
        krig::settle();
        // 755 x 500, or wider where its columns and legend need it.
        EXPECT_GE(dlg->width(), 755);
        EXPECT_EQ(dlg->height(), 500);
        EXPECT_TRUE(table->verticalScrollBar()->isVisible());
        EXPECT_EQ(krig::misfits(dlg).join(QLatin1Char('\n')).toStdString(), "");
    }
    dlg->hide();
}

TEST_F(CicBatchConfigTest, TheEditorFillsMarksAndClearsRows)
{
    ASSERT_TRUE(open());
    // The lowest free id first; no id any row shows.
    table->presetEditor(rowOf({1, 0, 5}));
    EXPECT_EQ(table->cidCombo()->code(), 0);
    for (int used : {1, 77, 300, 500})
        EXPECT_LT(table->cidCombo()->indexOfCode(used), 0) << used;
    EXPECT_EQ(table->cidCombo()->count(), Table::kFreeIds - 4);
    EXPECT_EQ(table->sidCombo()->code(), 0);  // the dialog's stack
    EXPECT_EQ(table->baseCicEdit()->text(), "1");
    EXPECT_EQ(table->typeControlCombo()->code(), 2);

    // Three rows: ids 10, 11, 12 and base CICs 1, 33, 65, marked "*".
    fill({{1, 0, 5}, {1, 0, 6}, {1, 0, 7}}, 10, "1", [&] {
        table->dpcEdit(0)->setText("1");
        table->dpcEdit(1)->setText("2");
        table->dpcEdit(2)->setText("3");
        table->userPartCombo()->selectCode(1);
    });
    EXPECT_EQ(cells({1, 0, 5}), (QStringList{"*", "10", "0", "1", "0", "5", "1", "1", "2", "3", "1", "2", "0", "@(0.1)"}));
    EXPECT_EQ(cells({1, 0, 6}).mid(0, 7), (QStringList{"*", "11", "0", "1", "0", "6", "33"}));
    EXPECT_EQ(cells({1, 0, 7}).mid(0, 7), (QStringList{"*", "12", "0", "1", "0", "7", "65"}));
    EXPECT_EQ(cells({1, 0, 7}).mid(7), cells({1, 0, 5}).mid(7));

    // Ids now shown are no longer offered.
    table->presetEditor(rowOf({3, 0, 0}));
    for (int used : {10, 11, 12})
        EXPECT_LT(table->cidCombo()->indexOfCode(used), 0) << used;

    // A configured row: its own id (first when missing) and values.
    table->cidCombo()->setNumbers({0, 2, 3});
    table->presetEditor(rowOf({1, 0, 2}));
    EXPECT_EQ(table->cidCombo()->itemText(0), "77");
    EXPECT_EQ(table->cidCombo()->code(), 77);
    EXPECT_EQ(table->sidCombo()->code(), std::nullopt);  // stack 3 is not the page's
    EXPECT_EQ(table->baseCicEdit()->text(), "97");
    EXPECT_EQ(table->dpcEdit(2)->text(), "70");

    // Clear: a configured row is marked "X" and keeps its values; a filled one empties.
    select({{0, 0, 0}, {1, 0, 6}});
    table->editorButton(Table::kClear)->click();
    EXPECT_EQ(cells({0, 0, 0}).mid(0, 2), (QStringList{"X", "1"}));
    EXPECT_TRUE(rec({0, 0, 0}).marked);
    EXPECT_EQ(cells({1, 0, 6}), (QStringList{"", "", "", "1", "0", "6", "", "", "", "", "", "", "", ""}));
    // OK on an "X" row shows "*" again; the save would send nothing for it.
    fill({{0, 0, 0}}, 40, "7");
    EXPECT_EQ(cells({0, 0, 0}).mid(0, 2), (QStringList{"*", "40"}));
    EXPECT_FALSE(rec({0, 0, 0}).marked);
    EXPECT_TRUE(rec({0, 0, 0}).configured);

    // Default does what OK does; Cancel changes nothing.
    select({{3, 0, 1}});
    table->presetEditor(rowOf({3, 0, 1}));
    table->editorButton(Table::kDefault)->click();
    EXPECT_EQ(cells({3, 0, 1}).at(0), "*");
    select({{3, 0, 2}});
    table->presetEditor(rowOf({3, 0, 2}));
    table->editorButton(Table::kCancel)->click();
    EXPECT_EQ(cells({3, 0, 2}).at(0), "");

    // The header row is skipped.
    table->selectRow(0);
    table->takeSelection();
    table->editorButton(Table::kOk)->click();
    EXPECT_EQ(table->item(0, Row::kMark), nullptr);
    // An id the page does not hold leaves the stack as it was.
    table->currentStackIdProc(9);
    ASSERT_NE(table->currentStack(), nullptr);
    EXPECT_EQ(table->currentStack()->stackId, 0);
}

// Several rows filled at once get ids from the chosen one up, each skipping
// the ids other rows hold (group 1 on 0.0.0, 300 and 500): the save then
// adds groups and never replaces a configured one.
TEST_F(CicBatchConfigTest, NewIdsSkipTheIdsOtherRowsHold)
{
    ASSERT_TRUE(open());
    const struct {
        int first;
        std::vector<int> ids;
    } cases[] = {{0, {0, 2, 3}}, {299, {299, 301, 302}}, {498, {498, 499, 501}}, {1, {2, 3, 4}}};
    const std::initializer_list<Key> rows = {{1, 0, 5}, {1, 0, 6}, {1, 0, 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.first);
        fill(rows, c.first, "1");
        std::vector<int> ids;
        for (const Key &k : rows)
            ids.push_back(cells(k).at(Row::kCid).toInt());
        EXPECT_EQ(ids, c.ids);
    }
    const mcsim::Ss7CicGrp before = mcStack(0, krig::kDemoSs7Board, 0).cicGrps.at(1);
    dlg->saveSettingBntProc();
    EXPECT_EQ(boxes.count("Info: successful !"), 1);
    const mcsim::Ss7Stack s = mcStack(0, krig::kDemoSs7Board, 0);
    for (int id : {2, 3, 4})
        EXPECT_TRUE(s.cicGrps.count(uint16_t(id))) << id;
    EXPECT_EQ(s.cicGrps.at(1).basecic, before.basecic);
    EXPECT_EQ(s.cicGrps.at(1).v, before.v);
    EXPECT_EQ(cells({0, 0, 0}).mid(0, 2), (QStringList{"√", "1"}));
}

// However a new row came to show an id another row shows, the save refuses
// it by name and sends nothing for it; the other rows go on.
TEST_F(CicBatchConfigTest, TheSaveRefusesANewRowWhoseIdAnotherRowShows)
{
    ASSERT_TRUE(open());
    fill({{1, 0, 5}, {1, 0, 6}}, 40, "1");
    rec({1, 0, 5}).cells[Row::kCid]->setText(QStringLiteral("1"));  // group 1 is 0.0.0's
    const mcsim::Ss7CicGrp before = mcStack(0, krig::kDemoSs7Board, 0).cicGrps.at(1);
    const std::size_t from = mark();
    dlg->saveSettingBntProc();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(krig::saysInOrder(boxes.shown.back().text, {"Written: set CIC group [0.41]",
                                                           "Failed: set CIC group [0.1] (another row holds its id)"}));
    EXPECT_EQ(requests(krig::kMtSetCic, from).size(), 1u);  // group 41 only
    const mcsim::Ss7Stack s = mcStack(0, krig::kDemoSs7Board, 0);
    EXPECT_TRUE(s.cicGrps.count(41));
    EXPECT_EQ(s.cicGrps.at(1).v, before.v);
    EXPECT_EQ(cells({1, 0, 5}).at(Row::kMark), "*");
}

// The stack holds groups no row shows: one on a trunk board the table does
// not list, a second one on a span. The editor never offers their ids, and
// a row given one of them is refused by name: nothing replaces them.
TEST_F(CicBatchConfigTest, IdsOfGroupsNoRowShowsAreNeitherOfferedNorOverwritten)
{
    mcNode(0, [](mcsim::Node &n) {
        auto &groups = n.ss7.boards[krig::kDemoSs7Board].stacks[0].cicGrps;
        groups[2] = ks7::Cic(7, 900, 0);  // trunk board 7: not in node 0
        groups[3] = ks7::Cic(0, 930, 0);  // a second group on span 0.0.0
    });
    ASSERT_TRUE(open());
    for (const Key &k : {Key{0, 0, 0}, Key{1, 0, 5}})
        EXPECT_NE(cells(k).at(Row::kCid), QStringLiteral("2"));
    table->presetEditor(rowOf({1, 0, 5}));
    QVector<int> offered;
    for (int i = 0; i < table->cidCombo()->count(); ++i)
        offered << table->cidCombo()->itemData(i).toInt();
    EXPECT_FALSE(offered.contains(2));
    EXPECT_FALSE(offered.contains(3));
    EXPECT_EQ(table->cidCombo()->code(), std::optional<int>(0));

    // Filled from id 1 up: 1 is a row's, 2 and 3 the stack's.
    fill({{1, 0, 5}, {1, 0, 6}}, 1, "1");
    EXPECT_EQ(cells({1, 0, 5}).at(Row::kCid), QStringLiteral("4"));
    EXPECT_EQ(cells({1, 0, 6}).at(Row::kCid), QStringLiteral("5"));

    // However a row came to show such an id, the save refuses it by name.
    rec({1, 0, 5}).cells[Row::kCid]->setText(QStringLiteral("2"));
    rec({1, 0, 6}).cells[Row::kCid]->setText(QStringLiteral("3"));
    const std::size_t from = mark();
    dlg->saveSettingBntProc();
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, "Error: some CIC group changes were not saved!\n"
                                       "Failed: set CIC group [0.2] (the stack already has a CIC group with this id); "
                                       "set CIC group [0.3] (the stack already has a CIC group with this id)");
    EXPECT_EQ(boxes.count("Info: successful !"), 0);
    EXPECT_TRUE(requests(krig::kMtSetCic, from).empty());
    const mcsim::Ss7Stack s = mcStack(0, krig::kDemoSs7Board, 0);
    EXPECT_EQ(s.cicGrps.at(2).basecic, 900);
    EXPECT_EQ(s.cicGrps.at(3).basecic, 930);

    // Without the stack's list no id is offered, and the save writes nothing new.
    rig.mc.script({.mt = krig::kMtGetIds, .times = -1, .ret = -301});
    table->presetEditor(rowOf({1, 0, 7}));
    EXPECT_EQ(table->cidCombo()->count(), 0);
    EXPECT_FALSE(table->editorButton(Table::kOk)->isEnabled());
    rec({1, 0, 5}).cells[Row::kCid]->setText(QStringLiteral("40"));
    rec({1, 0, 6}).cells[Row::kCid]->setText(QStringLiteral("41"));
    boxes.shown.clear();
    dlg->saveSettingBntProc();
    rig.mc.clearScripts();
    EXPECT_TRUE(requests(krig::kMtSetCic, from).empty());
    ASSERT_EQ(boxes.shown.size(), 2u);  // the question, then the refusals
    EXPECT_TRUE(krig::saysInOrder(boxes.shown.back().text,
                                  {"Failed: set CIC group [0.40] (the stack's CIC groups could not be read [" +
                                   errorText(-301) + "])"}));
}

// The editor's OK and Default wait for a whole base CIC and DPC: an empty
// field would be read as 0.
TEST_F(CicBatchConfigTest, TheEditorWaitsForEveryNumberField)
{
    ASSERT_TRUE(open());
    table->presetEditor(rowOf({1, 0, 5}));
    const struct {
        const char *name;
        QLineEdit *edit;
    } fields[] = {{"base CIC", table->baseCicEdit()},
                  {"DPC 1", table->dpcEdit(0)},
                  {"DPC 2", table->dpcEdit(1)},
                  {"DPC 3", table->dpcEdit(2)}};
    for (const auto &f : fields) {
        SCOPED_TRACE(f.name);
        const QString kept = f.edit->text();
        ASSERT_TRUE(table->editorButton(Table::kOk)->isEnabled());
        f.edit->clear();
        EXPECT_FALSE(table->editorButton(Table::kOk)->isEnabled());
        EXPECT_FALSE(table->editorButton(Table::kDefault)->isEnabled());
        f.edit->setText(QStringLiteral("0"));
        EXPECT_TRUE(table->editorButton(Table::kOk)->isEnabled());
        EXPECT_TRUE(table->editorButton(Table::kDefault)->isEnabled());
        f.edit->setText(kept);
    }
}

// What a row shows comes from its record: no cell takes typing in place
// (a node, board or span typed over would show what the save never writes).
TEST_F(CicBatchConfigTest, NoCellTakesTypingInPlace)
{
    ASSERT_TRUE(open());
    EXPECT_EQ(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    const int row = rowOf({1, 0, 5});
    const QStringList before = cells({1, 0, 5});
    for (int column : {Row::kNode, Row::kBoard, Row::kSpan, Row::kBaseCic}) {
        SCOPED_TRACE(column);
        QTableWidgetItem *cell = table->item(row, column);
        table->scrollToItem(cell);
        const QPoint at = table->visualItemRect(cell).center();
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::keyClicks(table->viewport(), QStringLiteral("9"));
        QTest::keyClick(table->viewport(), Qt::Key_Return);
        for (const QLineEdit *editor : table->viewport()->findChildren<QLineEdit *>())
            EXPECT_FALSE(editor->isVisible());
    }
    EXPECT_EQ(cells({1, 0, 5}), before);
    dlg->hide();
}

TEST_F(CicBatchConfigTest, ARightClickOpensThePresetEditorWithNoDefaultButton)
{
    ASSERT_TRUE(open());
    const int row = rowOf({0, 1, 0});
    table->scrollToItem(table->item(row, 3));
    const QPoint at = table->visualItemRect(table->item(row, 3)).center();
    QTest::mousePress(table->viewport(), Qt::RightButton, {}, at);
    QTest::mouseRelease(table->viewport(), Qt::RightButton, {}, at);
    EXPECT_EQ(table->pressRow(), row);
    ASSERT_TRUE(krig::waitFor([&] { return table->editor()->isVisible(); }, krig::kDeadlineMs));
    EXPECT_EQ(table->cidCombo()->code(), 300);
    EXPECT_EQ(table->baseCicEdit()->text(), "33");
    for (int b = 0; b < Table::kEditorButtons; ++b)
        EXPECT_FALSE(table->editorButton(Table::EditorButton(b))->isDefault());
    // Escape closes it like its close button.
    QTest::keyClick(table->editor(), Qt::Key_Escape);
    EXPECT_FALSE(table->editor()->isVisible());
    // A box without an item keeps OK disabled.
    table->typeControlCombo()->selectNone();
    EXPECT_FALSE(table->editorButton(Table::kOk)->isEnabled());
    EXPECT_FALSE(table->editorButton(Table::kDefault)->isEnabled());
    table->typeControlCombo()->selectCode(2);
    EXPECT_TRUE(table->editorButton(Table::kOk)->isEnabled());
}

TEST_F(CicBatchConfigTest, ALanguageChangeKeepsTheEditorsValues)
{
    ASSERT_TRUE(open());
    table->presetEditor(rowOf({1, 0, 5}));
    table->dpcEdit(1)->setText("42");
    table->userPartCombo()->selectCode(1);
    table->typeControlCombo()->selectCode(4);
    table->contCheckCombo()->selectCode(1);
    const QString english = table->typeControlCombo()->currentText();

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QCoreApplication::installTranslator(&chinese);
    ASSERT_TRUE(krig::waitFor([&] { return table->typeControlCombo()->currentText() != english; }, krig::kDeadlineMs));
    EXPECT_NE(dlg->windowTitle(), "Batch Circuit Group Config");
    EXPECT_EQ(table->dpcEdit(1)->text(), "42");
    EXPECT_EQ(table->userPartCombo()->code(), 1);
    EXPECT_EQ(table->typeControlCombo()->code(), 4);
    EXPECT_EQ(table->contCheckCombo()->code(), 1);
    EXPECT_EQ(table->cidCombo()->code(), 0);
    // What OK fills in follows the codes.
    select({{1, 0, 5}});
    table->editorButton(Table::kOk)->click();
    EXPECT_EQ(cells({1, 0, 5}).mid(7, 6), (QStringList{"0", "42", "0", "1", "4", "1"}));
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_TRUE(krig::waitFor([&] { return table->typeControlCombo()->currentText() == english; }, krig::kDeadlineMs));
}

TEST_F(CicBatchConfigTest, TheSaveSetsAndDeletesChangedRowsOfItsStack)
{
    ASSERT_TRUE(open());
    fill({{0, 0, 4}, {0, 0, 5}}, 20, "200");
    fill({{0, 0, 6}}, 30, "300");
    rec({0, 0, 6}).cells[Row::kContCheck]->setText(QString());  // incomplete: skipped
    select({{0, 1, 0}});
    table->editorButton(Table::kClear)->click();  // group 300 of stack 0
    const std::size_t from = mark();
    dlg->saveSettingBntProc();
    EXPECT_EQ(boxes.count("Warning: confirm to do this ?"), 1);
    EXPECT_EQ(boxes.count("Info: successful !"), 1);
    EXPECT_EQ(requests(krig::kMtSetCic, from).size(), 3u);  // two sets, one delete
    const mcsim::Ss7Stack s = mcStack(0, krig::kDemoSs7Board, 0);
    ASSERT_TRUE(s.cicGrps.count(20) && s.cicGrps.count(21));
    EXPECT_EQ(s.cicGrps.at(21).basecic, 232);
    EXPECT_EQ(s.cicGrps.at(21).v, (std::array<uint8_t, 8>{0, 0, 5, 1, 31, 0, 2, 0}));
    EXPECT_FALSE(s.cicGrps.count(30));
    EXPECT_FALSE(s.cicGrps.count(300));
    EXPECT_EQ(cells({0, 0, 5}).at(0), "√");
    EXPECT_TRUE(rec({0, 0, 5}).configured);
    EXPECT_EQ(cells({0, 1, 0}), (QStringList{"", "", "", "0", "1", "0", "", "", "", "", "", "", "", ""}));
    EXPECT_EQ(cells({0, 0, 6}).at(0), "*");
    EXPECT_EQ(dlg->progressBar()->value(), 100);
    EXPECT_FALSE(dlg->progressTimer()->isActive());

    // A second save sends nothing new for saved rows.
    const std::size_t again = mark();
    dlg->saveSettingBntProc();
    EXPECT_TRUE(requests(krig::kMtSetCic, again).empty());

    // Cancel at the question sends nothing.
    fill({{0, 0, 7}}, 31, "1");
    boxes.answer = QMessageBox::Cancel;
    const std::size_t cancelled = mark();
    dlg->saveSettingBntProc();
    EXPECT_TRUE(requests(krig::kMtSetCic, cancelled).empty());
    EXPECT_EQ(cells({0, 0, 7}).at(0), "*");
}

// The two time-slot values go with every new group as shown: a range past
// the span is refused by name and a value that is no whole number of its
// field keeps the save shut; nothing is sent for either (never 1 and 31).
TEST_F(CicBatchConfigTest, TheTimeSlotFieldsFollowTheSumRule)
{
    struct Case {
        const char *start, *number;
        bool sent;
        const char *box;  // "" for none
    };
    const Case cases[] = {
        {"0", "32", true, ""},
        {"16", "16", true, ""},
        {"1", "31", true, ""},
        {"2", "31", false, "Error: Start Timeslot 2 + Timeslot Number 31 > 32: nothing was saved!"},
        {"", "", false, ""},
        {"300", "1", false, ""},
        {"1", "99", false, ""},
        {"x", "8", false, ""},
        {"1", "0", false, ""},
    };
    ASSERT_TRUE(open());
    int id = 100;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << "/" << c.number);
        fill({{3, 0, 3}}, id, "1");
        dlg->startTimeSlotEdit()->setText(QString::fromLatin1(c.start));
        dlg->timeSlotNumberEdit()->setText(QString::fromLatin1(c.number));
        EXPECT_EQ(dlg->saveButton()->isEnabled(), c.sent || c.box[0]);
        boxes.shown.clear();
        const std::size_t from = mark();
        dlg->saveSettingBntProc();
        const mcsim::Ss7Stack s = mcStack(0, krig::kDemoSs7Board, 0);
        if (!c.sent) {
            EXPECT_TRUE(requests(krig::kMtSetCic, from).empty());
            EXPECT_FALSE(s.cicGrps.count(uint16_t(id)));
            EXPECT_EQ(boxes.count(QString::fromUtf8(c.box)), c.box[0] ? 1 : 0);
            continue;
        }
        ASSERT_TRUE(s.cicGrps.count(uint16_t(id)));
        EXPECT_EQ(s.cicGrps.at(uint16_t(id)).v[3], QString::fromLatin1(c.start).toInt());
        EXPECT_EQ(s.cicGrps.at(uint16_t(id)).v[4], QString::fromLatin1(c.number).toInt());
        // Back to an empty row for the next case.
        rec({3, 0, 3}).configured = 0;
        ++id;
    }
}

// What is typed into a number, in the editor, the time-slot fields or a
// cell edited in place, stays within what its field carries when sent.
TEST_F(CicBatchConfigTest, TypedNumbersStayWithinTheirFields)
{
    ASSERT_TRUE(open());
    const int row = rowOf({3, 0, 3});
    table->presetEditor(row);
    table->editor()->show();
    struct EditCase {
        const char *name;
        QLineEdit *edit;
        const char *typed, *kept;
    };
    const EditCase edits[] = {
        {"base CIC", table->baseCicEdit(), "70000", "7000"},
        {"first time slot", dlg->startTimeSlotEdit(), "300", "30"},
        {"time slots", dlg->timeSlotNumberEdit(), "-12", "12"},
        {"DPC field", table->dpcEdit(1), "1x2", "12"},
    };
    for (const EditCase &c : edits) {
        SCOPED_TRACE(c.name);
        c.edit->clear();
        QTest::keyClicks(c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.edit->text(), c.kept);
    }
    table->editor()->hide();

    struct CellCase {
        int column;
        const char *typed, *kept;
    };
    const CellCase cells[] = {
        {Row::kCid, "65536", "6553"},   {Row::kSid, "256", "25"},      {Row::kBaseCic, "99999", "9999"},
        {Row::kUserPart, "21", "1"},    {Row::kTypeControl, "5", ""},   {Row::kContCheck, "10", "1"},
    };
    for (const CellCase &c : cells) {
        SCOPED_TRACE(c.column);
        const QModelIndex index = table->model()->index(row, c.column);
        table->setCurrentIndex(index);
        table->edit(index);
        auto *line = qobject_cast<QLineEdit *>(table->indexWidget(index));
        ASSERT_NE(line, nullptr);
        line->clear();
        QTest::keyClicks(line, QString::fromLatin1(c.typed));
        EXPECT_EQ(line->text(), c.kept);
        QTest::keyClick(line, Qt::Key_Escape);
        EXPECT_EQ(table->indexWidget(index), nullptr);
    }
}

// The editor's DPC fields take only what a point code's fields carry: the
// widest of the formats before a stack is known, then the stack's own.
TEST_F(CicBatchConfigTest, TheEditorsDpcFieldsTakeOnlyThePointCodesRange)
{
    const auto takes = [](QLineEdit *e, int value) {
        QString text = QString::number(value);
        int pos = text.size();
        return e->validator()->validate(text, pos) == QValidator::Acceptable;
    };
    const auto expectHighs = [&](const std::array<int, 3> &highs) {
        for (int f = 0; f < 3; ++f) {
            SCOPED_TRACE(f);
            QLineEdit *e = table->dpcEdit(f);
            ASSERT_NE(e->validator(), nullptr);
            EXPECT_TRUE(takes(e, 0));
            EXPECT_TRUE(takes(e, highs[f]));
            EXPECT_FALSE(takes(e, highs[f] + 1));
            EXPECT_FALSE(takes(e, 99999));
        }
    };
    {
        SCOPED_TRACE("no stack yet");
        expectHighs({255, 255, 255});
    }
    ASSERT_TRUE(open(0));
    table->presetEditor(rowOf({0, 1, 0}));
    {
        SCOPED_TRACE("stack 0, 3-8-3 bits");
        expectHighs({7, 255, 7});
    }
}

// A cell opened in place is taken as it shows: while it holds no whole
// number the save waits and sends nothing (not the base CIC the row held);
// a whole one is what the save writes.
TEST_F(CicBatchConfigTest, ACellBeingTypedIsSavedAsItShowsOrNotAtAll)
{
    ASSERT_TRUE(open());
    dlg->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg));
    fill({{3, 0, 3}}, 40, "200");
    const int row = rowOf({3, 0, 3});
    ASSERT_EQ(cells({3, 0, 3}).at(Row::kBaseCic), "200");
    const QModelIndex index = table->model()->index(row, Row::kBaseCic);
    table->setCurrentIndex(index);
    table->edit(index);
    auto *line = qobject_cast<QLineEdit *>(table->indexWidget(index));
    ASSERT_NE(line, nullptr);
    line->clear();
    EXPECT_FALSE(dlg->saveButton()->isEnabled());
    boxes.shown.clear();
    std::size_t from = mark();
    dlg->saveSettingBntProc();
    EXPECT_TRUE(requests(krig::kMtSetCic, from).empty());
    EXPECT_FALSE(mcStack(0, krig::kDemoSs7Board, 0).cicGrps.count(40));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text, "Error: a cell typed holds no whole number of its field: nothing was saved!");

    QTest::keyClicks(line, QStringLiteral("300"));
    EXPECT_TRUE(dlg->saveButton()->isEnabled());
    from = mark();
    dlg->saveSettingBntProc();
    EXPECT_EQ(requests(krig::kMtSetCic, from).size(), 1u);
    const mcsim::Ss7Stack s = mcStack(0, krig::kDemoSs7Board, 0);
    ASSERT_TRUE(s.cicGrps.count(40));
    EXPECT_EQ(s.cicGrps.at(40).basecic, 300);
    dlg->hide();
}

TEST_F(CicBatchConfigTest, OneBoxListsEveryFailedOrRefusedRow)
{
    ASSERT_TRUE(open());
    // Three sets the MC refuses.
    fill({{1, 1, 0}, {1, 1, 1}, {1, 1, 2}}, 60, "1");
    // Node 1's group 1 and page stack 1's group 500, marked: refused, and
    // the current stack's own group 1 stays.
    select({{1, 1, 4}, {0, 1, 3}});
    table->editorButton(Table::kClear)->click();
    // A row naming stack 1.
    select({{2, 0, 0}});
    table->presetEditor(rowOf({2, 0, 0}));
    table->sidCombo()->selectCode(1);
    table->cidCombo()->selectCode(70);
    table->editorButton(Table::kOk)->click();
    ASSERT_EQ(rig.control("refuse 14A8 -527 3").rfind("ok", 0), 0u);
    const std::size_t from = mark();
    dlg->saveSettingBntProc();

    const QString reason = errorText(-527);
    const QString text = QString("Error: some CIC group changes were not saved!\n"
                                 "Failed: delete CIC group [1.500] (it belongs to another stack or SS7 board); "
                                 "set CIC group [0.60] (%1); set CIC group [0.61] (%1); set CIC group [0.62] (%1); "
                                 "delete CIC group [3.1] (it belongs to another stack or SS7 board); "
                                 "set CIC group [1.70] (it names another stack)")
                             .arg(reason);
    ASSERT_EQ(boxes.shown.size(), 2u);  // the question, then the failures
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[1].text, text);
    EXPECT_EQ(requests(krig::kMtSetCic, from).size(), 3u);
    for (const Key &k : {Key{1, 1, 0}, Key{1, 1, 1}, Key{1, 1, 2}})
        EXPECT_EQ(cells(k).at(0), "*");
    EXPECT_EQ(cells({1, 1, 4}).at(0), "X");
    EXPECT_TRUE(mcStack(0, krig::kDemoSs7Board, 0).cicGrps.count(1));
    EXPECT_TRUE(mcStack(1, kOtherSs7Board, 3).cicGrps.count(1));
    EXPECT_TRUE(mcStack(0, krig::kDemoSs7Board, 1).cicGrps.count(500));

    // The failed rows go out again with the next save.
    boxes.shown.clear();
    const std::size_t retry = mark();
    dlg->saveSettingBntProc();
    EXPECT_EQ(requests(krig::kMtSetCic, retry).size(), 3u);
    EXPECT_TRUE(mcStack(0, krig::kDemoSs7Board, 0).cicGrps.count(62));
}

// The save tells its outcome in one box: success only when every changed
// row was written and answered 0; nothing changed is no success; a refusal
// (a positive code or -1, or the console's own) names what was written and
// what failed with its reason; a long list is cut in the box, never in the
// message log.
TEST_F(CicBatchConfigTest, TheSaveSaysSuccessOnlyWhenEveryChangedRowWasWritten)
{
    std::vector<Key> many;
    for (int b : {8, 9, 10})
        for (int sp = 0; sp < 8; ++sp)
            many.emplace_back(0, b, sp);
    many.emplace_back(0, 11, 0);
    const QString notSaved = "Error: some CIC group changes were not saved!";
    struct Case {
        const char *name;
        std::function<void()> change;
        std::optional<mcsim::Script> refusal;
        MsgBoxKind box;
        std::vector<QString> says;  // in the box, in this order
        std::size_t sent;
        QString logged;             // in the message log's red line
    };
    const Case cases[] = {
        {"nothing changed", [] {}, {}, MsgBoxKind::Info, {"Nothing to write"}, 0, {}},
        {"two new groups answered 0", [&] { fill({{2, 0, 0}, {2, 0, 1}}, 80, "1"); }, {}, MsgBoxKind::Info,
         {"Info: successful !"}, 2, {}},
        {"the second of three refused with 7", [&] { fill({{2, 0, 2}, {2, 0, 3}, {2, 0, 4}}, 90, "1"); },
         mcsim::Script{.mt = krig::kMtSetCic, .skip = 1, .times = 1, .ret = 7}, MsgBoxKind::Error,
         {notSaved, "Written: set CIC group [0.90], set CIC group [0.92]",
          "Failed: set CIC group [0.91] (" + errorText(7) + ")"},
         3, "Failed: set CIC group [0.91] ("},
        {"a delete refused with -1",
         [&] {
             select({{0, 1, 0}});
             table->editorButton(Table::kClear)->click();
         },
         mcsim::Script{.mt = krig::kMtSetCic, .times = 1, .ret = -1}, MsgBoxKind::Error,
         {notSaved, "Failed: delete CIC group [0.300] (" + errorText(-1) + ")"}, 1, {}},
        {"a row naming another stack, refused here",
         [&] {
             select({{2, 0, 5}});
             table->presetEditor(rowOf({2, 0, 5}));
             table->sidCombo()->selectCode(1);
             table->cidCombo()->selectCode(70);
             table->editorButton(Table::kOk)->click();
         },
         {}, MsgBoxKind::Error, {notSaved, "Failed: set CIC group [1.70] (it names another stack)"}, 0, {}},
        {"more refused rows than the box names", [&] { fill(many, 100, "1"); },
         mcsim::Script{.mt = krig::kMtSetCic, .times = -1, .ret = 7}, MsgBoxKind::Error,
         {notSaved, "Failed: set CIC group [0.100] (", "set CIC group [0.119] (", "… (5 more)"}, 25,
         "set CIC group [0.124] ("},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rig.mc.clearScripts();
        ASSERT_TRUE(open());
        c.change();
        if (c.refusal)
            rig.mc.script(*c.refusal);
        krig::FailureLog log;
        boxes.shown.clear();
        const std::size_t from = mark();
        dlg->saveSettingBntProc();
        EXPECT_EQ(requests(krig::kMtSetCic, from).size(), c.sent);
        ASSERT_EQ(boxes.shown.size(), 2u);  // the question, then the outcome
        EXPECT_EQ(boxes.shown[1].kind, c.box);
        EXPECT_TRUE(krig::saysInOrder(boxes.shown[1].text, c.says));
        if (c.box != MsgBoxKind::Info) {
            EXPECT_FALSE(boxes.shown[1].text.contains("successful")) << boxes.shown[1].text.toStdString();
        }
        if (c.box == MsgBoxKind::Error) {
            EXPECT_EQ(log.lines.size(), 1);
            EXPECT_TRUE(log.lines.join('\n').contains(c.logged)) << log.lines.join('\n').toStdString();
        }
    }
    rig.mc.clearScripts();
}

TEST_F(CicBatchConfigTest, WithoutAStackTheSaveDoesNothing)
{
    dlg->updateBatchCICGroupConfigTableWidget(page);
    ASSERT_TRUE(krig::waitFor([&] { return !dlg->rowList().empty(); }, krig::kDeadlineMs));
    EXPECT_EQ(dlg->currentStack(), nullptr);
    const std::size_t from = mark();
    dlg->saveSettingBntProc();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(requests(krig::kMtSetCic, from).empty());
}

// The legend explains the letters the headers and the editor's captions
// show, in both languages; the dialog and its editor each say what they are.
TEST(CicBatchEditorTexts, TheLegendExplainsTheHeadersAndEachWindowNamesItself)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    Dlg dlg(nullptr);
    Table *table = dlg.table();
    for (const bool inChinese : {false, true}) {
        SCOPED_TRACE(inChinese ? "in Chinese" : "in English");
        if (inChinese)
            chinese.on();
        QStringList explained;
        for (const QString &line : dlg.legendLabel()->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            explained << line.section(QLatin1Char(':'), 0, 0).trimmed();
        ASSERT_EQ(explained.size(), 10);
        QStringList shown;
        for (int c = 0; c < Row::kColumns; ++c)
            if (const auto *panel = table->headerPanel(c); panel && !panel->label()->text().trimmed().isEmpty())
                shown << panel->label()->text().trimmed();
        for (const QString &key : explained)
            EXPECT_TRUE(shown.contains(key)) << key.toStdString() << " is in no header: "
                                             << shown.join(QLatin1Char(' ')).toStdString();
        for (const QLabel *caption : table->editor()->findChildren<QLabel *>())
            EXPECT_TRUE(explained.contains(caption->text().trimmed()))
                << caption->text().toStdString() << " is not in the legend";
        for (const QWidget *w : {static_cast<const QWidget *>(&dlg), static_cast<const QWidget *>(table->editor())}) {
            EXPECT_FALSE(w->windowTitle().isEmpty());
            EXPECT_NE(w->windowTitle(), QCoreApplication::applicationName());
        }
        if (inChinese) {
            EXPECT_EQ(table->editor()->windowTitle().toStdString(),
                      krig::Chinese::text("RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget",
                                          "CIC Group of the Selected Spans").toStdString());
            EXPECT_NE(table->editor()->windowTitle(), QStringLiteral("CIC Group of the Selected Spans"));
        }
    }
}

// ---- Held to the table's fill -----------------------------------------------------------

class CicBatchHeldTest : public krig::Ss7HeldTest {
protected:
    CicBatchHeldTest() : Ss7HeldTest("cicbatchheld") {}

    // The dialog as the tree opens it for stack 0, filled.
    bool open()
    {
        dlg = page->treeWidget()->batchCicGroupDlg();
        dlg->updateBatchCICGroupConfigTableWidget(page);
        dlg->currentStackIdProc(0);
        dlg->table()->currentStackIdProc(0);
        return krig::waitFor([&] { return !dlg->refreshTimer()->isActive() && !dlg->rowList().empty(); });
    }

    // Group 20 typed into the row of node 0's trunk board 0, span 4.
    void type()
    {
        Table *table = dlg->table();
        const auto &rows = dlg->rowList();
        const auto at = std::find_if(rows.begin(), rows.end(),
                                     [](const Row &r) { return r.node == 0 && r.board == 0 && r.span == 4; });
        ASSERT_NE(at, rows.end());
        const int row = int(at - rows.begin()) + 1;
        table->clearSelection();
        table->selectionModel()->select(table->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        table->takeSelection();
        table->presetEditor(row);
        table->cidCombo()->setNumbers({20});
        table->cidCombo()->selectCode(20);
        table->baseCicEdit()->setText(QStringLiteral("200"));
        table->editorButton(Table::kOk)->click();
    }

    Dlg *dlg = nullptr;
};

// The table was filled; node 0 changes. Save reads the stack's group list
// (answered 0) before it writes the typed group: the write is still held
// to the fill and not sent. Opened again (a fill), the Save is sent.
TEST_F(CicBatchHeldTest, SaveWaitsForTheFillOfTheTable)
{
    ASSERT_NO_FATAL_FAILURE(seed([](mcsim::Ss7Board &b) { b.stacks[0] = ks7::Stack(); }));
    ASSERT_NO_FATAL_FAILURE(openPage());
    ASSERT_TRUE(open());
    ASSERT_NO_FATAL_FAILURE(type());
    ASSERT_NO_FATAL_FAILURE(changeNode0());
    const std::size_t lists = rig.received(krig::kMtGetIds);
    const std::size_t writes = rig.received(krig::kMtSetCic);
    dlg->saveSettingBntProc();
    EXPECT_GT(rig.received(krig::kMtGetIds), lists);
    EXPECT_EQ(rig.received(krig::kMtSetCic), writes);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().text.startsWith("Error: some CIC group changes were not saved!"))
        << boxes.shown.back().text.toStdString();

    ASSERT_TRUE(open());
    ASSERT_NO_FATAL_FAILURE(type());
    dlg->saveSettingBntProc();
    EXPECT_EQ(rig.received(krig::kMtSetCic), writes + 1);
    EXPECT_EQ(boxes.shown.back().text, "Info: successful !");
}

}  // namespace

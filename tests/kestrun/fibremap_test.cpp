// The fibre mapping editor against the stand-in MC: the eleven presets, how
// Set packs the table, a preset written and read back with mixed
// directions, Cancel, Clear, Refresh, picking a direction, a language
// change, and the view page's "Detail>>>".
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidgetItem>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fibre/fiberinterfacebrdcfgdlg.h"
#include "fibre/ruvfiberbrdmappingconfiguretablewidget.h"
#include "fibre/ruvfiberbrdmappingconfigurewidget.h"
#include "fibre/ruvfiberbrdviewpage.h"
#include "box_rig.h"
#include "cell_rig.h"
#include "fibre_rig.h"
#include "ruv.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvlineeditdelegate.h"

namespace mcsim {

// For the test's expectations: an item as the MC keeps it.
bool operator==(const OptMapItem &a, const OptMapItem &b)
{
    // Found by argument-dependent lookup from std::vector's own comparison, so it has to stand in
    // mcsim. The same field order serves the brace lists below: direction, virtual board, virtual
    // span, fibre, path.
    return a.streamDir == b.streamDir && a.vTrunkBrdNo == b.vTrunkBrdNo && a.spanNo == b.spanNo &&
           a.fiberNo == b.fiberNo && a.loPathNo == b.loPathNo;
}

}  // namespace mcsim

namespace {

using Editor = RuvFiberBrdMappingConfigureWidget;
using MapTable = RuvFiberBrdMappingConfigureTableWidget;

// The English texts of the direction codes 0 (kOut), 1 (kIn) and 2 (kBoth), as the MC's streamDir
// holds them. After a language change the cells no longer match these constants.
const QString kOut = QStringLiteral("FiberSpan-->VirtualSpan");
const QString kIn = QStringLiteral("FiberSpan<--VirtualSpan");
const QString kBoth = QStringLiteral("FiberSpan<-->VirtualSpan");
// Six cells, one for each column that row() reads, so that it compares equal to an unfilled row.
const QStringList kEmptyRow = {"", "", "", "", "", ""};

class FibreMapTest : public krig::FibreTest {
protected:
    void SetUp() override
    {
        krig::FibreTest::SetUp();
        editor = std::make_unique<Editor>();
        // Reads and writes go to this node, and mapOnMc() looks at the same one, so the number has
        // to be set before a button is pressed.
        editor->nodeNo = kNode;
        table = editor->mappingTable();
    }
    // The editor goes before the base fixture is torn down, the reverse of SetUp. The table
    // pointer belongs to the editor and dangles from here on.
    void TearDown() override
    {
        editor.reset();
        krig::FibreTest::TearDown();
    }

    // Columns 1 to 6 of a row as shown.
    QStringList row(int r) const
    {
        QStringList cells;
        for (int c = MapTable::ColFiber; c < MapTable::kColumns; ++c)
            cells << table->cellText(r, c);
        return cells;
    }
    // A snapshot of the whole table by value. Taken before an action and compared after it, it
    // shows a change in any row, not just in the ones a test filled.
    std::vector<QStringList> rows() const
    {
        std::vector<QStringList> all;
        for (int r = 0; r < MapTable::kRows; ++r)
            all.push_back(row(r));
        return all;
    }
    // Typed numbers (an empty text leaves the cell empty) and a direction
    // picked in the cell's combo (-1: none).
    void fill(int r, const QStringList &numbers, int direction)
    {
        // The five number columns in the order of the argument: fibre, fibre board, fibre span,
        // virtual board, virtual span. The direction column lies between them and is skipped, as
        // it is picked and not typed.
        const int columns[] = {MapTable::ColFiber, MapTable::ColFiberBoard, MapTable::ColFiberSpan, MapTable::ColBoard, MapTable::ColSpan};
        for (int i = 0; i < 5; ++i)
            table->item(r, columns[i])->setText(numbers.at(i));
        if (direction < 0)
            return;
        // The click handler puts the combo into this row's direction cell, so directionCombo()
        // must be fetched after it. The click itself already sets both ways; selectCode() then
        // replaces that with the wanted code. The combo stays open in the cell when fill()
        // returns, which some tests rely on.
        table->cellClickedProc(r, MapTable::ColDirection);
        RuvCodeCombo *combo = table->directionCombo();
        combo->hidePopup();
        combo->selectCode(direction);
    }
    std::vector<mcsim::OptMapItem> mapOnMc() { return node().opt.map; }
    void press(Editor::Preset p) { editor->presetButton(p)->click(); }

    std::unique_ptr<Editor> editor;
    MapTable *table = nullptr;
};

// A fibre path p from 0 to 63 appears as fibre board 8 + p / 8 and fibre span p % 8: path 63 is
// board 15, span 7. The virtual side uses boards 8 to 15 and goes on at 19 to 26, so row 64 of a
// 128-row preset starts at board 19.
TEST_F(FibreMapTest, TheElevenPresetsFillTheirRowsAndSendNothing)
{
    struct Sample {
        int row;
        QStringList cells;  // fibre, fibre board, fibre span, direction, board, span
    };
    const struct {
        Editor::Preset preset;
        const char *text;
        // The number of rows filled from row 0 without a gap; the rows after them must be empty.
        int rows;
        int width;
        // Rows picked where a pattern starts, ends or jumps. In Forth32E1Mix the fibres alternate,
        // so row 63 is fibre 1 with path 63 / 2 = 31, which is board 11, span 7.
        // Fiber0Access63E1Mix puts four spans on a virtual board: row 5 lands on board 8 + 5 / 4 =
        // 9, span 1, and row 62 on board 19 + 30 / 4 = 26, span 2.
        std::vector<Sample> samples;
    } presets[] = {
        {Editor::DefaultFiber0, "DefaultFiber0", 64, 100,
         {{0, {"0", "8", "0", kBoth, "8", "0"}}, {9, {"0", "9", "1", kBoth, "9", "1"}},
          {63, {"0", "15", "7", kBoth, "15", "7"}}}},
        {Editor::DefaultFiber1, "DefaultFiber1", 64, 100,
         {{0, {"1", "8", "0", kBoth, "8", "0"}}, {63, {"1", "15", "7", kBoth, "15", "7"}}}},
        {Editor::DefaultFiber0And1, "DefaultFiber0/1", 128, 100,
         {{63, {"0", "15", "7", kBoth, "15", "7"}}, {64, {"1", "8", "0", kBoth, "19", "0"}},
          {127, {"1", "15", "7", kBoth, "26", "7"}}}},
        {Editor::Forth32E1Mix, "Forth32E1Mix", 64, 100,
         {{0, {"0", "8", "0", kBoth, "8", "0"}}, {1, {"1", "8", "0", kBoth, "8", "1"}},
          {63, {"1", "11", "7", kBoth, "15", "7"}}}},
        {Editor::Back32E1Mix, "Back32E1Mix", 64, 100,
         {{0, {"0", "12", "0", kBoth, "8", "0"}}, {63, {"1", "15", "7", kBoth, "15", "7"}}}},
        {Editor::Mix64E1, "64E1Mix", 128, 100,
         {{1, {"1", "8", "0", kBoth, "8", "1"}}, {64, {"0", "12", "0", kBoth, "19", "0"}},
          {127, {"1", "15", "7", kBoth, "26", "7"}}}},
        // Fibre 0 loops 32 pairs of virtual spans: path k from (8 + b, s) to
        // (12 + b, s), path k + 32 back.
        {Editor::AutoLoop32E1, "32E1AutoLoop", 128, 100,
         {{0, {"0", "8", "0", kIn, "8", "0"}}, {1, {"0", "8", "0", kOut, "12", "0"}},
          {17, {"0", "9", "0", kOut, "13", "0"}}, {64, {"0", "12", "0", kOut, "8", "0"}},
          {65, {"0", "12", "0", kIn, "12", "0"}}, {127, {"0", "15", "7", kIn, "15", "7"}}}},
        {Editor::DefaultMix0, "DefaultMix0", 64, 100,
         {{0, {"1", "12", "0", kBoth, "8", "0"}}, {31, {"1", "15", "7", kBoth, "11", "7"}},
          {32, {"0", "12", "0", kBoth, "12", "0"}}, {63, {"0", "15", "7", kBoth, "15", "7"}}}},
        {Editor::DefaultMix1, "DefaultMix1", 64, 100,
         {{0, {"1", "8", "0", kBoth, "8", "0"}}, {31, {"1", "11", "7", kBoth, "11", "7"}},
          {32, {"0", "8", "0", kBoth, "12", "0"}}, {63, {"0", "11", "7", kBoth, "15", "7"}}}},
        {Editor::Fiber0Access63E1Mix, "Fiber0Access63E1Mix", 63, 140,
         {{0, {"0", "8", "0", kBoth, "8", "0"}}, {5, {"0", "8", "5", kBoth, "9", "1"}},
          {31, {"0", "11", "7", kBoth, "15", "3"}}, {32, {"0", "12", "0", kBoth, "19", "0"}},
          {62, {"0", "15", "6", kBoth, "26", "2"}}}},
        {Editor::Fiber1Access63E1Mix, "Fiber1Access63E1Mix", 63, 140,
         {{0, {"1", "8", "0", kBoth, "8", "0"}}, {62, {"1", "15", "6", kBoth, "26", "2"}}}},
    };
    for (const auto &p : presets) {
        SCOPED_TRACE(p.text);
        QPushButton *button = editor->presetButton(p.preset);
        EXPECT_EQ(button->text(), QString::fromLatin1(p.text));
        EXPECT_EQ(button->size(), QSize(p.width, 25));
        // Row 150 lies beyond the longest preset's 128 rows, so this text can go away only if the
        // preset clears the rows it does not fill.
        table->item(150, MapTable::ColFiber)->setText(QStringLiteral("typed"));  // a preset empties the rest
        button->click();
        for (int r = 0; r < MapTable::kRows; ++r) {
            const bool filled = r < p.rows;
            // All six cells must agree: a filled row has no empty cell, its direction included,
            // and an unfilled row has no leftover one.
            for (const QString &cell : row(r))
                ASSERT_EQ(cell.isEmpty(), !filled) << "row " << r;
        }
        for (const Sample &s : p.samples)
            EXPECT_EQ(row(s.row), s.cells) << "row " << s.row;
    }
    // Checked after all the presets: filling the table is local, with no question and no message
    // to the MC until Set.
    EXPECT_EQ(received(mcsim::kMtOptSetMap), 0u);
    EXPECT_TRUE(boxes.shown.empty());
}

// The rows used leave gaps on purpose. The map sent has no gaps: rows 0, 3 and 191 become items 0,
// 1 and 2.
TEST_F(FibreMapTest, SetSendsTheCompleteRowsInRowOrderAndKeepsTheTable)
{
    // A fresh editor has Set disabled, and click() on a disabled button does nothing, so without
    // this read the test would send nothing.
    editor->refreshButton()->click();  // the node's map (none) read first
    fill(0, {"0", "8", "0", "8", "0"}, MapTable::BothWays);
    fill(1, {"1", "15", "7", "300", "x"}, MapTable::FiberToVirtual);  // 300 beyond a byte, x no number: left out
    fill(2, {"0", "9", "1", "10", ""}, MapTable::VirtualToFiber);    // no span: left out
    fill(3, {"1", "15", "6", "26", "7"}, MapTable::VirtualToFiber);
    fill(5, {"0", "8", "1", "8", "1"}, -1);                       // no direction: left out
    fill(191, {"0", "10", "2", "9", "3"}, MapTable::BothWays);
    const std::vector<QStringList> shown = rows();

    editor->setButton()->click();
    // The first box is the question, the second the outcome, so the rows left out are not reported
    // in a box of their own.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Warning: when doing this all the configured data will be reset! do "
                                                  "you confirm to do this ?"));
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Info: set fiber map success !"));
    // The path is (fibre board - 8) * 8 + fibre span. Row 3 has board 15 and span 6, giving 7 * 8
    // + 6 = 62; row 191 has board 10 and span 2, giving 18.
    const std::vector<mcsim::OptMapItem> expected = {
        {2, 8, 0, 0, 0},
        {1, 26, 7, 1, 62},
        {2, 9, 3, 0, 18},
    };
    EXPECT_EQ(mapOnMc(), expected);
    // Set does not tidy the table: the incomplete rows it left out are still there for the
    // operator to finish.
    EXPECT_EQ(rows(), shown);

    // An empty table clears the map, as Clear does.
    press(Editor::DefaultFiber0);
    table->clearRows();
    editor->setButton()->click();
    EXPECT_TRUE(mapOnMc().empty());
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: set fiber map success !"));
}

TEST_F(FibreMapTest, APresetWrittenWithMixedDirectionsReadsBackRowForRow)
{
    // This preset has single directions both ways, and it fills rows 0 to 127 without a gap. A gap
    // would close up in the map, and the rows would come back in other places.
    press(Editor::AutoLoop32E1);
    const std::vector<QStringList> preset = rows();
    editor->setButton()->click();
    const std::vector<mcsim::OptMapItem> map = mapOnMc();
    ASSERT_EQ(map.size(), 128u);
    EXPECT_EQ(std::count_if(map.begin(), map.end(), [](const auto &it) { return it.streamDir == 0; }), 64);
    EXPECT_EQ(std::count_if(map.begin(), map.end(), [](const auto &it) { return it.streamDir == 1; }), 64);

    // Another preset overwrites the table first, so the match below can come only from what
    // Refresh read.
    press(Editor::DefaultFiber1);
    editor->refreshButton()->click();
    EXPECT_EQ(rows(), preset);
    // Just the one read from Refresh: neither Set nor a preset reads the map back by itself.
    EXPECT_EQ(received(mcsim::kMtOptGetMap), 1u);
}

TEST_F(FibreMapTest, CancelInTheQuestionSendsAndChangesNothing)
{
    press(Editor::DefaultMix0);
    const std::vector<QStringList> shown = rows();
    // This answer holds for both questions, Set's and Clear's.
    boxes.answer = QMessageBox::Cancel;
    editor->setButton()->click();
    editor->clearButton()->click();
    EXPECT_EQ(received(mcsim::kMtOptSetMap), 0u);
    EXPECT_EQ(rows(), shown);
    // Two boxes for two clicks: each question was asked, and no outcome follows a Cancel.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Warning);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Warning: when doing this all the configured data will be clear! do "
                                                  "you confirm to do this ?"));
}

TEST_F(FibreMapTest, AFailedSetOrClearKeepsTheTableAndAClearDoneEmptiesIt)
{
    press(Editor::DefaultFiber0);
    editor->setButton()->click();
    ASSERT_EQ(mapOnMc().size(), 64u);
    const std::vector<QStringList> shown = rows();

    // The refusal is good for one request, which is why it is given again before Clear and why the
    // Set after that succeeds. Clear is refused by the same number as Set, as both go out as the
    // same message.
    mc("refuse 14FF -543");
    editor->setButton()->click();
    int error = OAM_sr_lasterr();
    // Without an error code the text compared below would prove nothing about the failure.
    ASSERT_NE(error, 0);
    EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Error: set fiber map config failure [%1]!").arg(errorText(error)));
    EXPECT_EQ(rows(), shown);

    // A refused Clear leaves the table as read: Set writes nothing new.
    mc("refuse 14FF -543");
    editor->clearButton()->click();
    error = OAM_sr_lasterr();
    EXPECT_EQ(boxes.shown.back().text,
              QStringLiteral("Error: clear fiber map config failure [%1]!").arg(errorText(error)));
    EXPECT_EQ(rows(), shown);
    EXPECT_EQ(mapOnMc().size(), 64u);
    // Kept to show that a Set from the untouched table writes the same 64 items again after both
    // failures.
    const std::vector<mcsim::OptMapItem> held = mapOnMc();
    editor->setButton()->click();
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: set fiber map success !"));
    EXPECT_EQ(mapOnMc(), held);

    // A table that differs from the node's map: a successful Clear has to empty both, whatever was
    // shown.
    press(Editor::DefaultFiber1);
    editor->clearButton()->click();
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: clear fiber map success !"));
    EXPECT_TRUE(mapOnMc().empty());
    EXPECT_EQ(rows(), std::vector<QStringList>(MapTable::kRows, kEmptyRow));
}

// A number cell being typed is taken as it shows: while it holds no whole
// number Set waits and sends nothing (the question is not even asked); left
// emptied, the cell is empty (never its old 0 again), and its row, no
// longer complete, is not written.
TEST_F(FibreMapTest, ANumberCellBeingTypedIsTakenAsItShows)
{
    press(Editor::DefaultFiber0);
    editor->setButton()->click();
    ASSERT_EQ(mapOnMc().size(), 64u);
    editor->show();
    // The cell editor closes when it loses the focus, and Qt moves the focus as needed only in an
    // active window.
    QApplication::setActiveWindow(editor.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor.get()));
    ASSERT_EQ(table->cellText(0, MapTable::ColSpan), QStringLiteral("0"));
    QLineEdit *typed = krig::emptiedCellEditor(table, 0, MapTable::ColSpan);
    ASSERT_NE(typed, nullptr);
    EXPECT_FALSE(editor->setButton()->isEnabled());
    // Drops the boxes of the first Set, so that the count below covers the direct call alone.
    boxes.shown.clear();
    const size_t sets = received(mcsim::kMtOptSetMap);
    // Called directly, as a click on the disabled button would do nothing. The procedure has to
    // check the open cell itself; the single Error box shows that it stops before the question.
    editor->setBntProc();  // however it is reached
    EXPECT_EQ(received(mcsim::kMtOptSetMap), sets);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error: row 0's Span# typed is no whole number of 0 to 255: "
                                                  "nothing is set!"));

    // Taking the focus out of the cell ends the typing. The editor goes away through the event
    // loop, hence the waits here and for the button.
    table->setFocus();
    ASSERT_TRUE(krig::waitFor([&] { return RuvLineEditDelegate::openEditor(table) == nullptr; }));
    EXPECT_EQ(table->cellText(0, MapTable::ColSpan), QString());
    ASSERT_TRUE(krig::waitFor([&] { return editor->setButton()->isEnabled(); }));
    editor->setButton()->click();
    EXPECT_EQ(received(mcsim::kMtOptSetMap), sets + 1);
    const std::vector<mcsim::OptMapItem> map = mapOnMc();
    // Row 0 has lost its span and drops out, 64 - 1 = 63. The first item is now row 1, fibre board
    // 8 and span 1, which is path 1.
    ASSERT_EQ(map.size(), 63u);
    EXPECT_EQ(map.front().loPathNo, 1);
    editor->hide();
}

TEST_F(FibreMapTest, RefreshShowsTheMapAnUnknownDirectionAsNoneAndAFailedReadChangesNothing)
{
    // A full map: item 0 with a direction the editor does not know.
    change([](mcsim::Node &n) {
        // Item i is shown on row i. Path 62 of item 0 becomes fibre board 8 + 62 / 8 = 15 and span
        // 62 % 8 = 6. Direction 3 is outside the known codes 0 to 2, so that cell stays empty
        // while the numbers are shown.
        n.opt.map = {{3, 9, 1, 1, 62}, {0, 19, 7, 0, 0}};
        // Adds 190 items to the two above, 192 in all, so the last one falls on row 191. The
        // modulo keeps the paths within 0 to 62; 191 % 63 = 2 gives fibre board 8, span 2.
        for (uint16_t i = 2; i < 192; ++i)
            n.opt.map.push_back({2, 8, 0, 1, static_cast<uint16_t>(i % 63)});
    });
    editor->refreshButton()->click();
    EXPECT_EQ(row(0), (QStringList{"1", "15", "6", "", "9", "1"}));
    EXPECT_EQ(row(1), (QStringList{"0", "8", "0", kOut, "19", "7"}));
    EXPECT_EQ(row(191), (QStringList{"1", "8", "2", kBoth, "8", "0"}));  // path 191 mod 63

    // Written back, the row without a direction is left out.
    editor->setButton()->click();
    const std::vector<mcsim::OptMapItem> map = mapOnMc();
    // One item fewer than was read: the row with the unknown direction is lost from the node by
    // this Set, and the old item 1 moves to the front.
    ASSERT_EQ(map.size(), 191u);
    EXPECT_EQ(map[0], (mcsim::OptMapItem{0, 19, 7, 0, 0}));

    // A failed read shows nothing (the table may hold another node's map)
    // and shuts Set until a read or a preset fills the table again.
    press(Editor::Back32E1Mix);
    mc("refuse 1530 -543");
    editor->refreshButton()->click();
    EXPECT_EQ(rows(), std::vector<QStringList>(MapTable::kRows, kEmptyRow));
    EXPECT_FALSE(editor->setButton()->isEnabled());
    const size_t sets = received(mcsim::kMtOptSetMap);
    editor->setBntProc();
    EXPECT_EQ(received(mcsim::kMtOptSetMap), sets);
    // So neither the failed read nor the direct call on a shut Set brings up a box.
    EXPECT_EQ(boxes.shown.size(), 2u);  // Set's question and its outcome only
    press(Editor::Back32E1Mix);
    EXPECT_TRUE(editor->setButton()->isEnabled());
}

// A fresh editor holds nothing it read: Set is shut until a read or a
// preset; and Return in either question sends nothing.
TEST_F(FibreMapTest, SetWaitsForAReadOrPresetAndReturnInTheQuestionSendsNothing)
{
    EXPECT_FALSE(editor->setButton()->isEnabled());
    editor->refreshButton()->click();
    EXPECT_TRUE(editor->setButton()->isEnabled());
    press(Editor::DefaultFiber0);
    // Made before the clicks, so that it is there to press Return when a question opens. Return
    // takes the box's default button, so that button must be the one that declines.
    krig::KeyInBoxes enter(Qt::Key_Return);
    editor->setButton()->click();
    editor->clearButton()->click();
    // Two boxes and no third: an accepted question would have been followed by an outcome box.
    ASSERT_EQ(enter.answered.size(), 2u);
    for (const auto &box : enter.answered)
        EXPECT_FALSE(box.stayed);
    EXPECT_EQ(received(mcsim::kMtOptSetMap), 0u);
}

TEST_F(FibreMapTest, AClickMakesTheDirectionBothWaysAndThePickedOneStaysAfterTheNextPress)
{
    editor->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor.get()));
    EXPECT_EQ(editor->pos(), QPoint(100, 100));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Fiber Mapping Configure"));
    // The rectangle is in viewport coordinates, so the mouse events go to viewport(). It is worked
    // out anew for each click, as the table may have scrolled.
    const auto centre = [&](int r, int c) { return table->visualItemRect(table->item(r, c)).center(); };

    // Row 4 starts with another direction, so the click has to replace it by both ways and not
    // just fill an empty cell.
    fill(4, {"0", "8", "4", "8", "4"}, MapTable::FiberToVirtual);
    for (int r : {4, 6}) {  // a filled row and an empty one
        SCOPED_TRACE(r);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, centre(r, MapTable::ColDirection));
        RuvCodeCombo *combo = table->directionCombo();
        ASSERT_NE(combo, nullptr);
        // An open list is a popup and would take the mouse events meant for the table.
        combo->hidePopup();
        EXPECT_EQ(table->cellWidget(r, MapTable::ColDirection), combo);
        EXPECT_EQ(table->cellText(r, MapTable::ColDirection), kBoth);
        EXPECT_EQ(table->direction(r), MapTable::BothWays);
        // Index 1 is the entry for code 1, virtual to fibre. The cell has to follow the pick at
        // once, while the combo is still in place.
        combo->setCurrentIndex(1);  // the operator picks from the list
        EXPECT_EQ(table->cellText(r, MapTable::ColDirection), kIn);
        EXPECT_EQ(table->editRow(), r);
    }

    // The next press in the table takes the combo away; a right press selects nothing.
    table->clearSelection();
    QTest::mousePress(table->viewport(), Qt::RightButton, Qt::NoModifier, centre(10, MapTable::ColFiber));
    // Lets whatever the press has queued, such as a deferred removal, run before the cell is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_EQ(table->cellWidget(6, MapTable::ColDirection), nullptr);
    EXPECT_TRUE(table->selectedItems().isEmpty());
    // The picked text belongs to the table item and outlives the combo that set it, in this row
    // and in the one edited before it.
    EXPECT_EQ(table->cellText(6, MapTable::ColDirection), kIn);
    EXPECT_EQ(table->cellText(4, MapTable::ColDirection), kIn);
    // Typing never gives a direction.
    EXPECT_FALSE(table->item(6, MapTable::ColDirection)->flags().testFlag(Qt::ItemIsEditable));
    EXPECT_TRUE(table->item(6, MapTable::ColBoard)->flags().testFlag(Qt::ItemIsEditable));
}

// A preset, Refresh or Clear rewrites the table under an open direction
// combo: the combo goes with it, and a pick in it later changes no cell, so
// what the table shows is what Set sends.
TEST_F(FibreMapTest, RewritingTheTableClosesTheOpenDirectionCombo)
{
    // Clear asks its question first and has to be let through to rewrite the table.
    boxes.answer = QMessageBox::Ok;
    const struct {
        const char *name;
        std::function<void()> rewrite;
    } cases[] = {
        {"preset", [&] { press(Editor::AutoLoop32E1); }},
        {"Refresh", [&] { editor->refreshButton()->click(); }},
        {"Clear", [&] { editor->clearButton()->click(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        fill(0, {"0", "8", "4", "8", "4"}, MapTable::FiberToVirtual);
        // A QPointer turns null if the rewrite deletes the combo. If the combo still exists,
        // awaiting deletion, the late pick below is tried on it.
        const QPointer<RuvCodeCombo> combo = table->directionCombo();
        ASSERT_NE(combo, nullptr);
        ASSERT_EQ(table->cellWidget(0, MapTable::ColDirection), combo.data());
        c.rewrite();
        EXPECT_EQ(table->cellWidget(0, MapTable::ColDirection), nullptr);
        // With no combo open there is no row under edit, and editRow() says so with -1.
        EXPECT_EQ(table->editRow(), -1);
        // Taken after the rewrite, so the last comparison sees the late pick alone. After the
        // preset, for example, row 0 shows code 1, and a stray both ways would stand out.
        const QStringList rewritten = row(0);
        if (combo)
            combo->selectCode(MapTable::BothWays);
        EXPECT_EQ(row(0), rewritten);
    }
}

TEST_F(FibreMapTest, ALanguageChangeShowsEveryDirectionInTheNewLanguageAndSetSendsTheSame)
{
    press(Editor::AutoLoop32E1);
    // Row 130 lies past the preset's rows 0 to 127 and becomes item 128 of the map. fill() leaves
    // the combo open there, so the language change has to reach an open combo too.
    fill(130, {"1", "8", "0", "19", "0"}, MapTable::BothWays);
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    const auto zh = [](const char *context, const char *source) { return QCoreApplication::translate(context, source); };
    constexpr const char *kTable = "RuvFiberBrdMappingConfigureTableWidget";
    // Guards the comparisons that follow: with no translation in effect, translate() returns the
    // source text and they would all pass in English.
    EXPECT_NE(zh(kTable, "FiberSpan-->VirtualSpan"), kOut);
    EXPECT_EQ(table->cellText(0, MapTable::ColDirection), zh(kTable, "FiberSpan<--VirtualSpan"));
    EXPECT_EQ(table->cellText(1, MapTable::ColDirection), zh(kTable, "FiberSpan-->VirtualSpan"));
    EXPECT_EQ(table->cellText(130, MapTable::ColDirection), zh(kTable, "FiberSpan<-->VirtualSpan"));
    EXPECT_EQ(table->directionCombo()->currentText(), zh(kTable, "FiberSpan<-->VirtualSpan"));
    EXPECT_EQ(table->horizontalHeaderItem(MapTable::ColFiber)->text(), zh(kTable, "FiberNo"));
    EXPECT_EQ(editor->windowTitle(), zh("RuvFiberBrdMappingConfigureWidget", "Fiber Mapping Configure"));
    EXPECT_EQ(editor->clearButton()->text(), zh("RuvFiberBrdMappingConfigureWidget", "Clear"));

    editor->setButton()->click();
    const std::vector<mcsim::OptMapItem> map = mapOnMc();
    // The 128 preset rows and row 130. The directions arrive as the same codes 1, 0 and 2 although
    // the cells now show other texts, so Set does not depend on the English wording.
    ASSERT_EQ(map.size(), 129u);
    EXPECT_EQ(map[0], (mcsim::OptMapItem{1, 8, 0, 0, 0}));
    EXPECT_EQ(map[1], (mcsim::OptMapItem{0, 12, 0, 0, 0}));
    EXPECT_EQ(map[128], (mcsim::OptMapItem{2, 19, 0, 1, 0}));
}

TEST_F(FibreMapTest, DetailBringsTheEditorForwardOnTheNodesMapEachTime)
{
    FiberInterfaceBrdCfgDlg dlg;
    dlg.updateCurrentRuvNodeNo(kNode);
    dlg.execute();
    QPushButton *detail = dlg.viewTab()->controls().detail;
    Editor *own = dlg.viewTab()->mappingEditor();
    // Changed after the dialog has opened, so board 10 can be shown only if the click on Detail
    // reads the map.
    change([](mcsim::Node &n) { n.opt.map = {{1, 10, 2, 1, 5}}; });
    detail->click();
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(own->nodeNo, kNode);
    EXPECT_EQ(own->pos(), QPoint(100, 100));
    EXPECT_EQ(own->mappingTable()->cellText(0, MapTable::ColBoard), QStringLiteral("10"));

    own->close();
    EXPECT_FALSE(own->isVisible());
    // A different map while the editor is closed: the second click has to read again and not bring
    // back the old table.
    change([](mcsim::Node &n) { n.opt.map = {{2, 11, 3, 0, 9}}; });
    detail->click();
    EXPECT_TRUE(own->isVisible());
    EXPECT_EQ(own->mappingTable()->cellText(0, MapTable::ColBoard), QStringLiteral("11"));
    // Path 9 is fibre board 8 + 9 / 8 = 9, so the fibre side is fresh as well as the virtual one.
    EXPECT_EQ(own->mappingTable()->cellText(0, MapTable::ColFiberBoard), QStringLiteral("9"));
}

}  // namespace

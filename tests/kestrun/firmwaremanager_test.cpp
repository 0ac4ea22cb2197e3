// The firmware manager against mcsim's firmware steps: the board tree's
// offer per slot type and per node, the upgrade list's order, boxes, path
// and delete, the run window's order (mother boards last), failures,
// resets, Stop, close and ends of boards outside the run, and the node
// menu entry that keeps one manager per node.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "chassis_rig.h"
#include "language_rig.h"
#include "maintenance/ruvboardpicktreewidget.h"
#include "maintenance/ruvupdatefirmwaremanagedlg.h"
#include "maintenance/ruvupdatefirmwaremanagetablewidget.h"
#include "maintenance/ruvupdatefirmwarewarndlg.h"
#include "ruvresetboardcontext.h"
#include "signallingboards.h"
#include "topology/ruvresworkview.h"
#include "scenario.h"
#include "topology/ruvnodecontextmenu.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvfilepicker.h"
#include "wire_rig.h"

namespace {

// The node type of an RUV4000 in the device model.
constexpr unsigned char kPickRuv4000 = 1;


// Sets just the three key fields; whatever else BRD_INFO holds stays as its construction leaves
// it. That is why the tests compare boards by node, type and number.
BRD_INFO board(unsigned char node, unsigned char type, unsigned char number)
{
    BRD_INFO info;
    info.nodeNo = node;
    info.brdType = type;
    info.brdNo = number;
    return info;
}

// node, type, board of each row.
using RowKey = std::tuple<int, int, int>;
// Reads the rows in list order, so comparing the result checks the sorting as well as which boards
// are there. The All row is no entry of rows() and never appears here, though rowCount() counts
// it.
std::vector<RowKey> keysOf(const RuvUpdateFirmwareManageTableWidget &table)
{
    std::vector<RowKey> keys;
    for (const TABLE_BRD_INFO *r : table.rows())
        keys.emplace_back(r->info.nodeNo, r->info.brdType, r->info.brdNo);
    return keys;
}

// The image path of each row, in the same order as keysOf, so the two can be matched index by
// index.
QStringList paths(const RuvUpdateFirmwareManageTableWidget &table)
{
    QStringList out;
    for (const TABLE_BRD_INFO *r : table.rows())
        out << r->path();
    return out;
}

// Filling the list takes two steps: addTableListInfo hands over the boards and updateTable turns
// them into rows. In the tests with a manager window a click on the arrow button takes the place
// of the second step.
void offer(RuvUpdateFirmwareManageTableWidget &table, const QList<BRD_INFO> &boards)
{
    table.addTableListInfo(boards);
    table.updateTable();
}

// ---- The list alone ---------------------------------------------------------------

TEST(FirmwareManageTable, RowsFallIntoPlaceAndABoardIsListedOnce)
{
    struct Case {
        const char *name;
        std::vector<QList<BRD_INFO>> offers;  // one updateTable each
        std::vector<RowKey> rows;
    };
    // Rows sort by node, then mother board, then C-slot boards, then R-slot boards, by number
    // within a group. So in the first case XOIP 3 stands before SIP 2 although 2 is the smaller
    // number. A slot is taken once per group: in the last case SS7 1 is listed and SIP 1, offered
    // for the same R-slot, is dropped.
    const std::vector<Case> cases = {
        {"four boards in one offer",
         {{board(1, BRD_TYPE_SIP, 2), board(1, BRD_TYPE_MB, 0), board(0, BRD_TYPE_DSP, 5), board(1, BRD_TYPE_XOIP, 3)}},
         {{0, BRD_TYPE_DSP, 5}, {1, BRD_TYPE_MB, 0}, {1, BRD_TYPE_XOIP, 3}, {1, BRD_TYPE_SIP, 2}}},
        {"node 0 before node 1 with the same board",
         {{board(1, BRD_TYPE_DSP, 2)}, {board(0, BRD_TYPE_DSP, 2)}},
         {{0, BRD_TYPE_DSP, 2}, {1, BRD_TYPE_DSP, 2}}},
        {"a slot listed under another type of its group, and a second mother board",
         {{board(2, BRD_TYPE_XOIP, 3), board(2, BRD_TYPE_MB, 0)},
          {board(2, BRD_TYPE_DSP, 3), board(2, BRD_TYPE_MB, 0), board(2, BRD_TYPE_M3G, 3)}},
         {{2, BRD_TYPE_MB, 0}, {2, BRD_TYPE_XOIP, 3}}},
        {"a mother board under a C-slot's number is the node's one mother board",
         {{board(3, BRD_TYPE_MB, 5), board(3, BRD_TYPE_DSP, 1)}, {board(3, BRD_TYPE_MB, 0), board(4, BRD_TYPE_MB, 0)},
          {board(4, BRD_TYPE_MB, 7)}},
         {{3, BRD_TYPE_MB, 0}, {3, BRD_TYPE_DSP, 1}, {4, BRD_TYPE_MB, 0}}},
        {"R-slot boards after C-slot boards, by number",
         {{board(0, BRD_TYPE_SS7, 1), board(0, BRD_TYPE_PRI, 0), board(0, BRD_TYPE_XOIP, 9), board(0, BRD_TYPE_SIP, 1)}},
         {{0, BRD_TYPE_XOIP, 9}, {0, BRD_TYPE_PRI, 0}, {0, BRD_TYPE_SS7, 1}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a table of its own, since rows stay in a table from one offer to the next
        // and would mix with the next case's.
        RuvUpdateFirmwareManageTableWidget table;
        table.loadDefaultImageNames();
        for (const QList<BRD_INFO> &o : c.offers)
            offer(table, o);
        table.updateTable();  // the same offer is added once
        EXPECT_EQ(keysOf(table), c.rows);
        EXPECT_EQ(table.rowCount(), int(c.rows.size()) + 1) << "the All row stays last";
        // Rows are inserted above the All row, so its box has to move down along with it. This
        // checks that the cell in the last row still holds the very same box.
        EXPECT_EQ(table.cellWidget(table.rowCount() - 1, RuvUpdateFirmwareManageTableWidget::ColUpgrade),
                  table.upgradeAllBox());
    }
}

TEST(FirmwareManageTable, ARowShowsItsBoardAndTheDefaultImageOfItsType)
{
    struct Case {
        BRD_INFO info;
        const char *type;
        const char *node;
        const char *path;
    };
    // The label texts are compared exactly, leading blank included: " MB" and " DSP" have one,
    // "SIP" and "SS7" have none. Mother boards and SIP boards have an image of their own on node 0
    // (mb_n0.out, sip_n0.out); the other types use the same image on the nodes tried here.
    const Case cases[] = {
        {board(0, BRD_TYPE_MB, 0), " MB", " 0", "mb_n0.out"},   {board(3, BRD_TYPE_MB, 0), " MB", " 3", "mb.out"},
        {board(0, BRD_TYPE_DSP, 4), " DSP", " 0", "dsp.out"},   {board(3, BRD_TYPE_DSP, 4), " DSP", " 3", "dsp.out"},
        {board(0, BRD_TYPE_SIP, 2), "SIP", " 0", "sip_n0.out"}, {board(5, BRD_TYPE_SIP, 2), "SIP", " 5", "sip.out"},
        {board(5, BRD_TYPE_SS7, 1), "SS7", " 5", "ss7.out"},    {board(5, BRD_TYPE_PRI, 3), " PRI", " 5", "pri.out"},
        {board(5, BRD_TYPE_XOIP, 7), " XOIP", " 5", "xoip.out"},
    };
    RuvUpdateFirmwareManageTableWidget table;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.type);
        table.loadDefaultImageNames();
        offer(table, {c.info});
        // The table is shared by the cases and keeps its rows sorted, so a new row can land
        // anywhere. Node and type are enough to find it, because no two cases have the same pair.
        const auto row = std::find_if(table.rows().begin(), table.rows().end(), [&](const TABLE_BRD_INFO *r) {
            return r->info.nodeNo == c.info.nodeNo && r->info.brdType == c.info.brdType;
        });
        ASSERT_NE(row, table.rows().end());
        EXPECT_EQ((*row)->typeLabel->text(), c.type);
        EXPECT_EQ((*row)->nodeLabel->text(), c.node);
        EXPECT_EQ((*row)->brdLabel->text(), QStringLiteral(" %1").arg(c.info.brdNo));
        EXPECT_EQ((*row)->path(), c.path);
        // A new row starts with both boxes ticked, so an operator who changes nothing upgrades and
        // resets the board.
        EXPECT_TRUE((*row)->resetWanted());
        EXPECT_TRUE((*row)->upgradeWanted());
    }
}

TEST(FirmwareManageTable, AllBoxesFollowTheRowsAndSetWholeColumns)
{
    RuvUpdateFirmwareManageTableWidget table;
    offer(table, {board(0, BRD_TYPE_DSP, 0), board(0, BRD_TYPE_XOIP, 1), board(1, BRD_TYPE_MB, 0)});
    EXPECT_TRUE(table.upgradeAllBox()->isChecked());
    EXPECT_TRUE(table.resetAllBox()->isChecked());

    // Row 1 is XOIP 1 of node 0, between DSP 0 and node 1's mother board.
    TABLE_BRD_INFO *second = table.rows().at(1);
    // One cleared row is enough to clear the All box of its column, and ticking it again sets that
    // box again. The reset column must not react to a click in the upgrade column.
    second->upgradeBox->click();
    EXPECT_FALSE(table.upgradeAllBox()->isChecked());
    EXPECT_TRUE(table.resetAllBox()->isChecked());
    second->upgradeBox->click();
    EXPECT_TRUE(table.upgradeAllBox()->isChecked());

    // Checked, a click clears every row's box; again sets them.
    for (QCheckBox *all : {table.resetAllBox(), table.upgradeAllBox()}) {
        // Picks the column that belongs to the All box under test, so the same two checks serve
        // both columns.
        const auto wanted = [&](const TABLE_BRD_INFO *r) {
            return all == table.resetAllBox() ? r->resetWanted() : r->upgradeWanted();
        };
        all->click();
        EXPECT_TRUE(std::none_of(table.rows().begin(), table.rows().end(), wanted));
        all->click();
        EXPECT_TRUE(std::all_of(table.rows().begin(), table.rows().end(), wanted));
    }
    // A row added to an all-clear column leaves its All box clear.
    table.resetAllBox()->click();
    // The three older rows keep their cleared reset boxes, so the reset column's All box stays
    // clear whatever the new row brings. The upgrade column's All box stays set, which shows that
    // the new row came with its upgrade box ticked.
    offer(table, {board(2, BRD_TYPE_MB, 0)});
    EXPECT_FALSE(table.resetAllBox()->isChecked());
    EXPECT_TRUE(table.upgradeAllBox()->isChecked());
}

TEST(FirmwareManageTable, ModifyPathSetsTheSelectedRowsAndDeletedTakesThemOut)
{
    RuvUpdateFirmwareManageTableWidget table;
    table.loadDefaultImageNames();
    // These four land in rows 0 to 3 in the order given: the mother board, C-slot DSP 0, then
    // R-slot boards PRI 0 and SIP 2. Row 4 is the All row. The row numbers used below depend on
    // this.
    offer(table, {board(0, BRD_TYPE_MB, 0), board(0, BRD_TYPE_DSP, 0), board(0, BRD_TYPE_PRI, 0),
                  board(0, BRD_TYPE_SIP, 2)});
    const QStringList defaults = paths(table);
    // Replaces the selection with the given whole rows through the selection model, so that
    // several rows which are not neighbours can be selected without mouse or keyboard.
    const auto select = [&](std::initializer_list<int> rows) {
        table.clearSelection();
        for (int r : rows)
            table.selectionModel()->select(table.model()->index(r, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
    };
    // Stands in for the file dialog, which would otherwise wait for a person. The answer has a
    // folder in it, so the test can tell that a row keeps just the file name, new.dwn.
    RuvFilePicker::setHook([](RuvFilePicker::Kind, const QString &, const QString &, const QString &) {
        return QStringLiteral("/somewhere/else/Image/new.dwn");
    });

    struct Case {
        const char *name;
        std::function<void(RuvUpdateFirmwareManageModifyPathDlg *)> answer;
        QStringList paths;
    };
    // The cases share one table and one selection, so their order counts. The first two expect the
    // default paths and have to come before the third, which changes rows 0, 1 and 3. Row 2 is not
    // selected and keeps its default. The answers emit pressed() directly instead of clicking OK
    // or Cancel.
    const std::vector<Case> cases = {
        {"Cancel", [](auto *d) { d->pathEdit()->setText("x.out"); d->cancelButton()->pressed(); }, defaults},
        {"OK on an empty path", [](auto *d) { d->okButton()->pressed(); }, defaults},
        {"a file picked from another folder",
         [](auto *d) {
             d->browseButton()->click();
             d->okButton()->pressed();
         },
         {"new.dwn", "new.dwn", defaults[2], "new.dwn"}},
    };
    select({0, 1, 3, 4});  // 4: the All row, passed over
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false;
        // The dialog holds trigger() until it is answered, so the answer has to be queued before
        // the trigger and runs from the dialog's own event loop. The locals captured by reference
        // are still alive then, because trigger() has not returned.
        QTimer::singleShot(0, [&] {
            auto *dlg = table.findChild<RuvUpdateFirmwareManageModifyPathDlg *>();
            // Kept outside the dialog's checks: if no dialog came up, the first two cases would
            // otherwise pass, as they expect unchanged paths.
            asked = dlg != nullptr;
            if (dlg) {
                EXPECT_EQ(dlg->windowTitle(), "Modify Path");
                EXPECT_TRUE(dlg->okButton()->isDefault());
                c.answer(dlg);
            }
        });
        table.modifyPathAction()->trigger();
        EXPECT_TRUE(asked);
        EXPECT_EQ(paths(table), c.paths);
    }
    // The hook is static and would still answer for the file picker in later tests if it were not
    // taken out here.
    RuvFilePicker::setHook({});

    // Deleted: the selected board rows go, the All row stays.
    select({1, 3, 4});
    // Two rows that are not neighbours go in one step. Taking out row 1 moves row 3 up to 2, so
    // the deletion has to cope with the shift. Rows 0 and 2 stay, and with the All row that makes
    // 3.
    table.deleteAction()->trigger();
    EXPECT_EQ(keysOf(table), (std::vector<RowKey>{{0, BRD_TYPE_MB, 0}, {0, BRD_TYPE_PRI, 0}}));
    EXPECT_EQ(table.rowCount(), 3);
    EXPECT_EQ(table.cellWidget(2, RuvUpdateFirmwareManageTableWidget::ColReset), table.resetAllBox());
    // A press on the All row is no board row: the menu has nothing to act on.
    table.pressedSlot(table.model()->index(2, 0));
    EXPECT_EQ(table.currentBoardRow(), -1);
    table.pressedSlot(table.model()->index(1, 0));
    EXPECT_EQ(table.currentBoardRow(), 1);
}

// ---- The tree alone -------------------------------------------------------------------

// What a node offers follows where its model keeps the signalling boards:
// an RUV4000 or RUV6000 in R-slots, an RUV1000 or RUV300 in C-slots, as
// the single-board dialog finds them.
TEST(FirmwareBoardTree, EachSlotOffersTheTypesItsBoardsCanBeUpgradedAs)
{
    // Value initialisation sets the slots to 0, and 0 is the mother board's type (the order codes
    // in the run tests below work out to that). Without the fills with 255, the mark of an empty
    // slot, each unused slot would read as a mother board.
    NODE_BOARD_INFO model{};
    std::fill(std::begin(model.cSlotType), std::end(model.cSlotType), 255);
    std::fill(std::begin(model.rSlotType), std::end(model.rSlotType), 255);
    std::fill(std::begin(model.tSlotType), std::end(model.tSlotType), BRD_TYPE_DSP);  // never looked at
    // One board of each type, the slot number being the index. TRUNK in slot 6 and AG_FXS in slot
    // 8 are expected in no offer, and slot 9 onwards stays empty.
    const unsigned char cTypes[] = {BRD_TYPE_MB,  BRD_TYPE_DSP, BRD_TYPE_XOIP, BRD_TYPE_PRI, BRD_TYPE_SS7,
                                    BRD_TYPE_SIP, BRD_TYPE_TRUNK, BRD_TYPE_M3G, BRD_TYPE_AG_FXS, 255};
    for (unsigned char i = 0; i < std::size(cTypes); ++i)
        model.cSlotType[i] = cTypes[i];
    // The DSP in R-slot 0 is there to be passed over: DSP boards are offered from C-slots. PRI,
    // SS7 and SIP follow in R-slots 1 to 3.
    const unsigned char rTypes[] = {BRD_TYPE_DSP, BRD_TYPE_PRI, BRD_TYPE_SS7, BRD_TYPE_SIP};
    std::copy(std::begin(rTypes), std::end(rTypes), model.rSlotType);

    using Boards = std::vector<std::pair<int, int>>;  // type, board
    struct Case {
        const char *name;
        unsigned char nodeType;
        Boards offered;
    };
    // On an RUV4000 the PRI in C-slot 3 and the SS7 in C-slot 4 are not offered and those in the
    // R-slots are. On the two small types it is the other way round, and the R-slots give nothing.
    // SIP 5 is offered from its C-slot on all three, so an RUV4000 lists SIP twice, as 5 and as 3.
    const Case cases[] = {
        // C-slot 0's mother-board type is the node's mother board: listed once.
        {"RUV4000: signalling boards in R-slots", kPickRuv4000,
         {{BRD_TYPE_MB, 0}, {BRD_TYPE_DSP, 1}, {BRD_TYPE_XOIP, 2}, {BRD_TYPE_SIP, 5}, {BRD_TYPE_M3G, 7},
          {BRD_TYPE_PRI, 1}, {BRD_TYPE_SS7, 2}, {BRD_TYPE_SIP, 3}}},
        {"RUV1000: signalling boards in C-slots", kNodeTypeRuv1000,
         {{BRD_TYPE_MB, 0}, {BRD_TYPE_DSP, 1}, {BRD_TYPE_XOIP, 2}, {BRD_TYPE_PRI, 3}, {BRD_TYPE_SS7, 4},
          {BRD_TYPE_SIP, 5}, {BRD_TYPE_M3G, 7}}},
        {"RUV300: signalling boards in C-slots", kNodeTypeRuv300,
         {{BRD_TYPE_MB, 0}, {BRD_TYPE_DSP, 1}, {BRD_TYPE_XOIP, 2}, {BRD_TYPE_PRI, 3}, {BRD_TYPE_SS7, 4},
          {BRD_TYPE_SIP, 5}, {BRD_TYPE_M3G, 7}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const NODE_BRD_LIST list = upgradableBoards(4, c.nodeType, model);
        Boards got;
        for (const BRD_INFO &b : list.boards) {
            // Node 4 is passed in and is not part of the model, so each board has to take its node
            // number from the argument.
            EXPECT_EQ(b.nodeNo, 4);
            EXPECT_EQ(b.reserved, 255);
            got.emplace_back(b.brdType, b.brdNo);
        }
        EXPECT_EQ(got, c.offered);
    }
    // An empty node: its mother board alone.
    NODE_BOARD_INFO empty{};
    std::fill(std::begin(empty.cSlotType), std::end(empty.cSlotType), 255);
    std::fill(std::begin(empty.rSlotType), std::end(empty.rSlotType), 255);
    // An ASSERT, because the next line takes the first board and an empty list has none. The
    // T-slots are left at 0, the mother board's type, and still add nothing, which fits their
    // never being looked at.
    ASSERT_EQ(upgradableBoards(2, kPickRuv4000, empty).boards.size(), 1);
    EXPECT_EQ(boardPickText(upgradableBoards(2, kPickRuv4000, empty).boards.first()), "[0]Mother Board");
}

// The tree speaks the console's language, as every other window names the
// boards: filled in either language, and at once after a switch.
TEST(FirmwareBoardTree, ItsItemsSpeakTheConsolesLanguageAndFollowASwitch)
{
    // Installs nothing by itself as far as the texts go: the first tree below is still filled and
    // read in English, and on() and off() do the switching.
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    const std::vector<BRD_INFO> boards = {board(1, BRD_TYPE_MB, 0),  board(1, BRD_TYPE_DSP, 3),
                                          board(1, BRD_TYPE_XOIP, 1), board(1, BRD_TYPE_PRI, 0),
                                          board(1, BRD_TYPE_SS7, 1),  board(1, BRD_TYPE_SIP, 2)};
    const std::vector<std::string> english = {"[1]Node",      "[0]Mother Board", "[3]DSP Board", "[1]XOIP Board",
                                              "[0]PRI Board", "[1]SS7 Board",    "[2]SIP Board"};
    const std::vector<std::string> chineseTexts = {"[1]节点", "[0]母板", "[3]DSP板", "[1]XOIP板",
                                                   "[0]PRI板", "[1]SS7板", "[2]SIP板"};
    // Builds one node item with its boards below it. The cast to unsigned char selects the
    // constructor for a node rather than the one for a board. The tree owns the items once the
    // node is added to it.
    const auto fill = [&](RuvBoardPickTreeWidget &tree) {
        auto *node = new RuvBoardPickTreeWidgetItem(nullptr, static_cast<unsigned char>(1));
        tree.addTopLevelItem(node);
        for (const BRD_INFO &b : boards)
            node->addChild(new RuvBoardPickTreeWidgetItem(nullptr, b));
    };
    // The node's text first, then its children's in order, to match the layout of the two expected
    // lists.
    const auto texts = [](const RuvBoardPickTreeWidget &tree) {
        std::vector<std::string> out{tree.topLevelItem(0)->text(0).toStdString()};
        for (int i = 0; i < tree.topLevelItem(0)->childCount(); ++i)
            out.push_back(tree.topLevelItem(0)->child(i)->text(0).toStdString());
        return out;
    };
    RuvBoardPickTreeWidget filledInEnglish;
    fill(filledInEnglish);
    EXPECT_EQ(texts(filledInEnglish), english);
    // The tree is not filled again between the switch and the check, so the items themselves have
    // to take the new texts.
    chinese.on();
    EXPECT_EQ(texts(filledInEnglish), chineseTexts);
    RuvBoardPickTreeWidget filledInChinese;
    fill(filledInChinese);
    EXPECT_EQ(texts(filledInChinese), chineseTexts);
    // This tree never held an English text. Its items can reach the English wording only by
    // building it anew from the type and number they keep.
    chinese.off();
    EXPECT_EQ(texts(filledInChinese), english);
}

TEST(FirmwareBoardTree, APressOnANodeItemOffersAllItsBoards)
{
    RuvBoardPickTreeWidget tree;
    // Records each offer the tree makes; argument 0 of the signal is the list of boards offered.
    QSignalSpy offered(&tree, &RuvBoardPickTreeWidget::dragedUpdateTreeWidgetItems);
    tree.show();  // the keyboard selects only what is drawn
    std::vector<RuvBoardPickTreeWidgetItem *> nodes;
    for (unsigned char n : {0, 1}) {
        auto *node = new RuvBoardPickTreeWidgetItem(nullptr, n);
        tree.addTopLevelItem(node);
        for (const BRD_INFO &b : {board(n, BRD_TYPE_MB, 0), board(n, BRD_TYPE_DSP, 3), board(n, BRD_TYPE_SIP, 2)})
            node->addChild(new RuvBoardPickTreeWidgetItem(nullptr, b));
        nodes.push_back(node);
    }
    // Looks at the latest offer alone and sorts it, since the order in an offer is not what is
    // tested here. There must have been an offer already, because last() on an empty spy is not
    // allowed.
    const auto offeredKeys = [&] {
        std::vector<std::pair<int, int>> keys;
        for (const BRD_INFO &b : offered.last().at(0).value<QList<BRD_INFO>>())
            keys.emplace_back(b.nodeNo, b.brdType);
        std::sort(keys.begin(), keys.end());
        return keys;
    };

    // Node 1's SIP board already picked; a press on node 0 (collapsed) adds
    // node 0's boards and offers no node.
    nodes[1]->child(2)->setSelected(true);
    // Select adds to the selection instead of replacing it, so node 1's SIP board stays picked
    // next to node 0.
    tree.setCurrentItem(nodes[0], 0, QItemSelectionModel::Select);
    // Setting up the selection may have sent offers of its own. They are dropped so that what is
    // read below comes from offerSelection().
    offered.clear();
    tree.offerSelection();  // the boards it adds are offered as they come, the whole at the end
    ASSERT_GE(offered.count(), 1);
    EXPECT_EQ(offeredKeys(), (std::vector<std::pair<int, int>>{
                                 {0, BRD_TYPE_MB}, {0, BRD_TYPE_DSP}, {0, BRD_TYPE_SIP}, {1, BRD_TYPE_SIP}}));
    // Bringing in a node's boards also moves the current item on to the last of them.
    EXPECT_EQ(tree.currentItem(), nodes[0]->child(2));

    // The keyboard's selection is offered as it changes: Down from node 0's
    // last board reaches node 1, which brings its three boards.
    tree.expandItem(nodes[0]);
    // ClearAndSelect leaves one board selected, so what the key press offers does not mix with the
    // earlier picks. Node 0 has to be expanded for this, as Down moves between visible items.
    tree.setCurrentItem(nodes[0]->child(2), 0, QItemSelectionModel::ClearAndSelect);
    QTest::keyClick(&tree, Qt::Key_Down);
    ASSERT_EQ(tree.currentItem(), nodes[1]);
    // The boards follow once the key press is done.
    EXPECT_TRUE(krig::waitFor([&] { return offeredKeys().size() == 3; }));
    EXPECT_EQ(offeredKeys(), (std::vector<std::pair<int, int>>{{1, BRD_TYPE_MB}, {1, BRD_TYPE_DSP}, {1, BRD_TYPE_SIP}}));
    // With node 1 open, Down goes to its first child, the mother board. The selection shrinks from
    // three boards to that one, and this offer is there as soon as the key press returns.
    tree.expandItem(nodes[1]);
    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(offeredKeys(), (std::vector<std::pair<int, int>>{{1, BRD_TYPE_MB}}));

    // Nothing current, nothing selected: an empty offer.
    tree.clearSelection();
    tree.setCurrentItem(nullptr);
    tree.offerSelection();
    EXPECT_TRUE(offered.last().at(0).value<QList<BRD_INFO>>().isEmpty());
}

// ---- Against mcsim ---------------------------------------------------------------------

class FirmwareManagerTest : public krig::ChassisWindowTest {
protected:
    FirmwareManagerTest() : ChassisWindowTest("fwmanager") {}

    void SetUp() override
    {
        // The rig has to exist before its nodes can be tuned. The 20 ms ends keep ordinary runs
        // short; a test that depends on which board ends first scripts longer times for single
        // boards with an "outcome" line.
        ChassisWindowTest::SetUp();
        for (uint8_t node : {0, 1})
            ASSERT_TRUE(rig.mc.network().updateNode(node, [](mcsim::Node &n) {
                for (mcsim::BoardOpEnd &e : n.boardCtl.ends)
                    e.delayMs = 20;
                n.mb.resetDownMs = 300;
            }));
        ASSERT_NO_FATAL_FAILURE(link());
        // A link that is up does not mean that the device model has read the nodes. Tests that
        // take board lists from the model would find empty slots without this wait.
        ASSERT_TRUE(krig::waitFor([&] { return boards(1).exist && boards(1).cSlotType[0] == BRD_TYPE_DSP; }));
    }

    void TearDown() override
    {
        // The run window goes before the table, because start() was handed pointers to the table's
        // rows. A runner that was already deleted reads as null through its QPointer, and deleting
        // null does nothing.
        delete runner;
        delete table;
        if (manager) {
            // Cuts the connections from the manager's signals first, so that nothing it emits
            // while being destroyed reaches another object.
            manager->disconnect();
            delete manager;
        }
        ChassisWindowTest::TearDown();
    }

    // Sends one script line to the simulator and expects a reply beginning with "ok". A failed
    // ASSERT leaves just this helper, not the test that called it; the test is marked as failed
    // and goes on.
    void control(const std::string &line)
    {
        const std::string reply = rig.control(line);
        ASSERT_EQ(reply.rfind("ok", 0), 0u) << line << ": " << reply;
    }

    // Copies a board's settings out of the simulated node, so the result is a snapshot of that
    // moment and does not follow a run that is still going. If there is no such node, the default
    // settings come back.
    mcsim::BoardSettings settings(uint8_t type, uint8_t board, uint8_t node = 0)
    {
        mcsim::BoardSettings out;
        rig.mc.network().updateNode(node, [&](mcsim::Node &n) { out = mcsim::BoardSettingsOf(n.boardCtl, node, type, board); });
        return out;
    }
    // The components the node was told to reset, in order of arrival: 0 is the whole node, 16 + n
    // is R-slot n and 32 + n is C-slot n. SIP 2 therefore shows as 18 and DSP 0 as 32.
    std::vector<uint8_t> resets(int node = 0) { return rig.mc.network().node(node)->mb.resets; }

    // Transfer requests received for (node, type, board), in order.
    std::vector<mcsim::Record> transfersOf(int node, int type, int number) const
    {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.mt = krig::kMtTransfer;
        std::vector<mcsim::Record> out;
        // The bytes after the header come as node, board number, type, while this helper takes
        // type before number. The size is checked first, so that a short message is passed over
        // instead of being read past its end.
        for (const mcsim::Record &r : rig.mc.recorder().find(m))
            if (r.bytes.size() > krig::kHeader + 2 && r.bytes[krig::kHeader] == node && r.bytes[krig::kHeader + 1] == number &&
                r.bytes[krig::kHeader + 2] == type)
                out.push_back(r);
        return out;
    }

    // A run window on rows of a list of its own.
    void begin(const QList<BRD_INFO> &boards, const QString &server = QStringLiteral("10.0.0.9"),
               const std::function<void(TABLE_BRD_INFO *)> &adjust = {})
    {
        // Drives the run window without the manager. The window is shown and not waited for, so
        // begin() returns with the run under way and the test can look at it in between. The
        // adjust callback changes boxes and paths before start() gets the rows.
        table = new RuvUpdateFirmwareManageTableWidget;
        table->loadDefaultImageNames();
        offer(*table, boards);
        if (adjust)
            for (TABLE_BRD_INFO *r : table->rows())
                adjust(r);
        runner = new RuvUpdateFirmwareWarnDlg;
        runner->show();
        runner->start(table->rows(), server, QStringLiteral("21"), 1, 1, QStringLiteral("update.fsh"),
                      QStringLiteral("varko"), QStringLiteral("wrenx"), 0x8000);
    }
    // Completed is more than finished: after Stop a run is finished at once, but it is completed
    // only when the boards still at work have ended too. Returns false if that takes longer than
    // the deadline.
    bool completed() { return krig::waitFor([&] { return runner->isCompleted(); }, krig::kDeadlineMs); }
    // Counts the log lines that contain the text anywhere, so a fragment without a board name
    // counts over all boards of the run.
    int lines(const QString &text) const
    {
        const QStringList all = runner->logLines();
        return int(std::count_if(all.begin(), all.end(), [&](const QString &l) { return l.contains(text); }));
    }

    // Looks in the console's own list of C-slot boards being reset, which is separate from what
    // the node received; compare resets().
    static bool inCslotRegistry(int node, int slot)
    {
        for (const RESET_BRD_INFO *e : resetCslotBoardInfoList())
            if (e->node == node && e->slot == slot)
                return true;
        return false;
    }

    // The manager's tree item of node 0's board, or null.
    RuvBoardPickTreeWidgetItem *listed(unsigned char type, unsigned char number) const
    {
        // Searches the top level alone. That is where the boards are while a single node is shown;
        // with ALL chosen the top level holds node items and the boards lie below them.
        RuvBoardPickTreeWidget *tree = manager->boardTree();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            auto *item = static_cast<RuvBoardPickTreeWidgetItem *>(tree->topLevelItem(i));
            if (item->info.brdType == type && item->info.brdNo == number)
                return item;
        }
        return nullptr;
    }

    // The operator brings the listed board into the upgrade list and starts
    // the run: its window's lines once it completed (none if it never did).
    QStringList runListed(RuvBoardPickTreeWidgetItem *item)
    {
        // Selecting an item in code is no press in the tree, so offerSelection() is called to send
        // the offer a press would send. The arrow then makes rows of it.
        item->setSelected(true);
        manager->boardTree()->offerSelection();
        manager->arrowButton()->click();
        QStringList log;
        // The click on Start returns only once the run window is closed, so the work during the
        // run is queued beforehand. The log has to be copied before close(), because the window is
        // gone when the click returns.
        QTimer::singleShot(0, [&] {
            runner = manager->runner();
            if (runner && completed())
                log = runner->logLines();
            manager->runner()->close();
        });
        manager->startButton()->click();
        return log;
    }

    // Owned by the test when begin() made it. A test that deletes it early has to set it back to
    // null, or TearDown would delete it again.
    RuvUpdateFirmwareManageTableWidget *table = nullptr;
    // A guarded pointer, since in the manager tests this window belongs to the manager and
    // disappears without the test's doing.
    QPointer<RuvUpdateFirmwareWarnDlg> runner;
    QPointer<RuvUpdateFirmwareManageDlg> manager;
};

TEST_F(FirmwareManagerTest, MotherBoardsAreRequestedOnlyAfterTheLastDaughterBoardEnded)
{
    // DSP 0 ends well, XOIP 1's update fails later; the two mother boards
    // (node 1's listed first) wait for both.
    control("outcome 0 C0 transfer 200 0");
    // The XOIP board fetches its file normally and fails 400 ms into its update. This puts a
    // failure last among the daughter boards, so the mother boards have to be released by a failed
    // end as well as by a good one.
    control("outcome 0 C1 update 400 -550");
    begin({board(1, BRD_TYPE_MB, 0), board(0, BRD_TYPE_DSP, 0), board(0, BRD_TYPE_MB, 0), board(0, BRD_TYPE_XOIP, 1)},
          QStringLiteral("10.0.0.9"), [](TABLE_BRD_INFO *r) { r->resetBox->setChecked(false); });
    // Packs a board into one number: node * 100 + type * 10 + board. DSP 0 gives 10, XOIP 1 gives
    // 21, and the mother boards of nodes 0 and 1 give 0 and 100. Node 1's was offered first, yet
    // it comes last, as the table sorts by node.
    std::vector<int> order;
    for (const RuvUpdateFirmwareWarnDlg::Entry &e : runner->pendingList())
        order.push_back(e.info.nodeNo * 100 + e.info.brdType * 10 + e.info.brdNo);
    EXPECT_EQ(order, (std::vector<int>{1 * 10 + 0, 2 * 10 + 1, 0, 100})) << "daughters in row order, then mother boards";
    EXPECT_TRUE(transfersOf(0, BRD_TYPE_MB, 0).empty());
    ASSERT_TRUE(completed());

    ASSERT_EQ(transfersOf(0, BRD_TYPE_MB, 0).size(), 1u);
    ASSERT_EQ(transfersOf(1, BRD_TYPE_MB, 0).size(), 1u);
    // The recorder numbers its records in sequence, so comparing an index with that of the earlier
    // mother board request tells what happened before it, without relying on clock times.
    const std::size_t firstMother =
        std::min(transfersOf(0, BRD_TYPE_MB, 0).front().index, transfersOf(1, BRD_TYPE_MB, 0).front().index);
    mcsim::Match ends;
    ends.kind = mcsim::RecordKind::Sent;
    ends.mt = krig::kMtUpdateEnd;
    std::size_t daughterEnds = 0;
    for (const mcsim::Record &r : rig.mc.recorder().find(ends))
        daughterEnds += r.index < firstMother ? 1 : 0;
    EXPECT_EQ(daughterEnds, 2u) << "both daughter updates had ended";

    const QStringList log = runner->logLines();
    EXPECT_EQ(log.last(), "Upgrade complete...");
    EXPECT_EQ(lines("Info:DSP[0:0] update firmware successful!"), 1);
    EXPECT_EQ(lines("Error:XOIP[0:1] failed to update firmware. " + errorText(-550) + "!"), 1);
    EXPECT_EQ(lines("Info:MB[1:0] update firmware successful!"), 1);
    // The default image depends on the node: node 1 is sent mb.out and node 0 mb_n0.out.
    EXPECT_EQ(settings(mcsim::kBrdMb, 0, 1).transfers.back().remote, "mb.out");
    EXPECT_EQ(settings(mcsim::kBrdMb, 0).transfers.back().remote, "mb_n0.out");
    EXPECT_TRUE(resets().empty()) << "no reset asked for";
    EXPECT_EQ(runner->stopButton()->text(), "Close");
}

TEST_F(FirmwareManagerTest, MotherBoardsGoAtOnceWhenNoDaughterBoardIsPending)
{
    struct Case {
        const char *name;
        QList<BRD_INFO> boards;
        std::vector<std::string> arrange;
        int refusedLines;
    };
    const std::vector<Case> cases = {
        {"only mother boards", {board(0, BRD_TYPE_MB, 0), board(1, BRD_TYPE_MB, 0)}, {}, 0},
        {"every daughter board refused (an image name too long)",
         {board(0, BRD_TYPE_DSP, 0), board(0, BRD_TYPE_MB, 0), board(0, BRD_TYPE_SIP, 2), board(1, BRD_TYPE_MB, 0)},
         {},
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string &line : c.arrange)
            control(line);
        // The mother boards' transfers never end, so the run stays in its transfer stage for as
        // long as the checks need.
        control("outcome 0 mb transfer never");
        control("outcome 1 mb transfer never");
        // The recorder keeps the requests of the previous case, so each case counts from where it
        // starts.
        const std::size_t before0 = transfersOf(0, BRD_TYPE_MB, 0).size(), before1 = transfersOf(1, BRD_TYPE_MB, 0).size();
        begin(c.boards, QStringLiteral("10.0.0.9"), [](TABLE_BRD_INFO *r) {
            if (r->info.brdType != BRD_TYPE_MB)
                r->pathItem->setText(QString(200, QLatin1Char('d')));
        });
        // Requested inside start, before any end came.
        ASSERT_EQ(runner->pendingList().size(), 2);
        for (const RuvUpdateFirmwareWarnDlg::Entry &e : runner->pendingList()) {
            EXPECT_EQ(e.info.brdType, BRD_TYPE_MB);
            EXPECT_EQ(e.stage, RuvUpdateFirmwareWarnDlg::Stage::Transfer);
        }
        EXPECT_TRUE(krig::waitFor([&] {
            return transfersOf(0, BRD_TYPE_MB, 0).size() == before0 + 1 && transfersOf(1, BRD_TYPE_MB, 0).size() == before1 + 1;
        }));
        EXPECT_EQ(lines("failed to download file to flush."), c.refusedLines);
        // Stop: one cancel per transfer under way.
        const std::size_t cancels = received(krig::kMtCancel);
        runner->stopButton()->click();
        EXPECT_EQ(received(krig::kMtCancel), cancels + 2);
        ASSERT_TRUE(completed());
        // The same order as in TearDown, run window before table. The runner's pointer clears
        // itself on deletion; the table's is a plain one and is set to null by hand.
        delete runner;
        delete table;
        table = nullptr;
        control("unscript");
    }
}

TEST_F(FirmwareManagerTest, FailuresEndTheirBoardAndResetsFollowTheBoardType)
{
    // DSP 0: failed transfer; XOIP 1: updated, not reset; SIP 2 and PRI 0:
    // updated and reset; an image name Telvord refuses for SS7 1.
    control("outcome 0 C0 transfer 20 -296");
    // Six boards that end in four ways: a failed transfer, a refused request, an update without a
    // reset and an update with one. The mother board comes last and is reset last, after the
    // daughter boards have been dealt with.
    begin({board(0, BRD_TYPE_DSP, 0), board(0, BRD_TYPE_XOIP, 1), board(0, BRD_TYPE_PRI, 0), board(0, BRD_TYPE_SS7, 1),
           board(0, BRD_TYPE_SIP, 2), board(0, BRD_TYPE_MB, 0)},
          QStringLiteral("10.0.0.9"), [](TABLE_BRD_INFO *r) {
              if (r->info.brdType == BRD_TYPE_XOIP)
                  r->resetBox->setChecked(false);
              // 200 characters and ".out" make a name of 204. It is refused before anything
              // reaches the node, which is why SS7 1 has no transfer on record below.
              if (r->info.brdType == BRD_TYPE_SS7)
                  r->pathItem->setText(QString(200, QLatin1Char('x')) + ".out");
          });
    ASSERT_TRUE(completed());
    // The scripted result was -296, while the log gives the text that belongs to -550. The refused
    // name of SS7 1 is reported with the text of -556.
    EXPECT_EQ(lines("Error:DSP[0:0] failed to download file to flush. " + errorText(-550) + "!"), 1);
    EXPECT_EQ(lines("Error:SS7[0:1] failed to download file to flush. " + errorText(-556) + "!"), 1);
    EXPECT_TRUE(settings(mcsim::kBrdDsp, 0).firmware.empty()) << "no update after a failed transfer";
    EXPECT_TRUE(settings(mcsim::kBrdSs7, 1).transfers.empty());
    // C-slot 32 + 1 not reset; R-slots 16 + board (in the order their
    // updates ended); the node last.
    std::vector<uint8_t> made = resets();
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made.back(), 0);
    // The two R-slot resets can come in either order, so they are sorted, but the last entry is
    // left in place because its position is part of the check. The ASSERT on the size makes sure
    // that end() - 1 exists.
    std::sort(made.begin(), made.end() - 1);
    EXPECT_EQ(made, (std::vector<uint8_t>{16 + 0, 16 + 2, 0}));
    // The console keeps its own record of boards being reset. XOIP 1 was updated but its reset box
    // was clear, so it must not show up there.
    EXPECT_FALSE(inCslotRegistry(0, 1));
    EXPECT_TRUE(rslotBoardResetting(0, 0));
    EXPECT_TRUE(rslotBoardResetting(0, 2));
    EXPECT_TRUE(motherBoardResetting(0));
    EXPECT_EQ(runner->logLines().last(), "Upgrade complete...");
    // One outcome for the run: the boards updated, those failed with why.
    const QStringList log = runner->logLines();
    // indexOf gives -1 if the line is missing. The two ASSERTs stop the test before at() is called
    // with an index outside the log; the lines after this one name the updated and the failed
    // boards.
    const int outcome = static_cast<int>(log.indexOf("Error: the firmware was not updated on every board of this run!"));
    ASSERT_GE(outcome, 0);
    ASSERT_LT(outcome + 2, log.size());
    const QString updated = log.at(outcome + 1);
    EXPECT_TRUE(updated.startsWith("Firmware updated: ")) << updated.toStdString();
    for (const char *b : {"XOIP[0:1]", "PRI[0:0]", "SIP[0:2]", "MB[0:0]"})
        EXPECT_TRUE(updated.contains(QLatin1String(b))) << b;
    EXPECT_FALSE(updated.contains("DSP")) << updated.toStdString();
    const QString failed = log.at(outcome + 2);
    EXPECT_TRUE(failed.startsWith("Failed: ")) << failed.toStdString();
    EXPECT_TRUE(failed.contains("SS7[0:1] (download file to flush failed: " + errorText(-556) + ")")) << failed.toStdString();
    EXPECT_TRUE(failed.contains("DSP[0:0] (download file to flush failed: " + errorText(-550) + ")")) << failed.toStdString();
}

TEST_F(FirmwareManagerTest, ADspResetIsACslotComponentAndARefusedResetIsLogged)
{
    // Refuses one reset request, whichever of the two comes first.
    control("refuse 143C -296");
    begin({board(0, BRD_TYPE_DSP, 0), board(0, BRD_TYPE_XOIP, 1)});
    ASSERT_TRUE(completed());
    // One reset was refused, the other made; which one depends on the order of the ends.
    EXPECT_EQ(lines("failed to reset." + errorText(-550) + " please try again!"), 1);
    ASSERT_EQ(resets().size(), 1u);
    // C-slots are numbered from 32, so 32 means slot 0 and 33 slot 1. The slot that was reset has
    // to be in the console's list, and the refused one, 1 - slot, must not be.
    const int slot = resets().front() - 32;
    EXPECT_TRUE(slot == 0 || slot == 1);
    EXPECT_TRUE(inCslotRegistry(0, slot));
    EXPECT_FALSE(inCslotRegistry(0, 1 - slot));
}

// A C-slot reporting the mother board's type: what the node lists for the
// run is one mother board, fetched once and reset (the whole node) once.
TEST_F(FirmwareManagerTest, ACslotOfTheMotherBoardsTypeResetsTheNodeOnce)
{
    ASSERT_TRUE(rig.mc.network().updateNode(0, [](mcsim::Node &n) {
        n.boards[mcsim::SlotAddr{mcsim::SlotGroup::C, 4}] = mcsim::Board{mcsim::kBrdMb, mcsim::kBrdWorking, 0};
    }));
    // The list below is made from the device model, so the model has to have seen the new board in
    // slot 4 first.
    ASSERT_TRUE(krig::waitFor([&] { return boards(0).cSlotType[4] == BRD_TYPE_MB; }));
    QList<BRD_INFO> motherBoards;
    // Keeps what the node offers as mother boards. Slot 4 has that type too, but the offer holds
    // one mother board under number 0, so no transfer may ever go out for board 4.
    for (const BRD_INFO &b : upgradableBoards(0, kPickRuv4000, boards(0)).boards)
        if (b.brdType == BRD_TYPE_MB)
            motherBoards.append(b);
    begin(motherBoards);
    ASSERT_TRUE(completed());
    EXPECT_EQ(table->rows().size(), 1);
    EXPECT_EQ(resets(), std::vector<uint8_t>{0});
    EXPECT_EQ(transfersOf(0, BRD_TYPE_MB, 0).size(), 1u);
    EXPECT_TRUE(transfersOf(0, BRD_TYPE_MB, 4).empty());
}

TEST_F(FirmwareManagerTest, StopCancelsWhatRunsAndNeverRequestsTheWaitingMotherBoards)
{
    // Three boards in three states when Stop comes: DSP 0 is stuck in its transfer, XOIP 1 is in
    // an update that does not end by itself, and the mother board has not been asked for yet.
    control("outcome 0 C0 transfer never");
    control("outcome 0 C1 transfer 300 0");
    control("outcome 0 C1 update never");
    begin({board(0, BRD_TYPE_DSP, 0), board(0, BRD_TYPE_XOIP, 1), board(0, BRD_TYPE_MB, 0)});
    // XOIP 1 gets to its update; DSP 0 is still fetching.
    ASSERT_TRUE(krig::waitFor([&] { return received(krig::kMtUpdate) == 1; }));

    // Closing and answering Cancel: the run goes on.
    boxes.answer = QMessageBox::Cancel;
    runner->close();
    // Cancel in the question keeps the window open and the run untouched: no cancel has gone to
    // the node.
    EXPECT_TRUE(runner->isVisible());
    EXPECT_FALSE(runner->isFinished());
    EXPECT_EQ(received(krig::kMtCancel), 0u);
    EXPECT_EQ(boxes.shown.back().text, "Warning: Stop the current operation?");

    boxes.answer = QMessageBox::Ok;
    runner->stopButton()->click();
    // The update of XOIP 1 is not cancelled and the waiting mother board has nothing to cancel,
    // which leaves DSP 0's transfer.
    EXPECT_EQ(received(krig::kMtCancel), 1u) << "the one transfer under way";
    // Finished means that nothing new will be started. The run is still not completed further
    // down, because XOIP 1's update has not ended.
    EXPECT_TRUE(runner->isFinished());
    EXPECT_EQ(runner->stopButton()->text(), "Close");
    // The cancelled transfer's end writes its line, with the cancel as its
    // reason; the update still runs.
    ASSERT_TRUE(krig::waitFor([&] { return lines("Error:DSP[0:0] failed to download file to flush.") == 1; }));
    EXPECT_EQ(lines("Error:DSP[0:0] failed to download file to flush. Reason: Cancelled by the operator!"), 1);
    EXPECT_FALSE(runner->isCompleted());
    control("outcome 0 C1 update node");
    EXPECT_TRUE(transfersOf(0, BRD_TYPE_MB, 0).empty());

    // Pressed again: the window closes without a question.
    const std::size_t shown = boxes.shown.size();
    runner->stopButton()->click();
    EXPECT_FALSE(runner->isVisible());
    EXPECT_EQ(boxes.shown.size(), shown);
    EXPECT_TRUE(transfersOf(0, BRD_TYPE_MB, 0).empty());
}

// A file that arrives as Stop goes out is not written: the run was stopped.
// A cancel the MC refuses is told, and that board's update never starts either.
TEST_F(FirmwareManagerTest, AStoppedRunStartsNoUpdateForAFileThatStillArrives)
{
    control("outcome 0 C0 transfer never");
    control("outcome 0 C1 transfer never");
    begin({board(0, BRD_TYPE_DSP, 0), board(0, BRD_TYPE_XOIP, 1)});
    // Both requests have to be at the node before Stop, so that there are two transfers to cancel
    // and the refusal scripted next meets the DSP's.
    ASSERT_TRUE(krig::waitFor([&] {
        return transfersOf(0, BRD_TYPE_DSP, 0).size() == 1 && transfersOf(0, BRD_TYPE_XOIP, 1).size() == 1;
    }));
    control("refuse 140C -1");  // the first cancel, the DSP's
    boxes.answer = QMessageBox::Ok;
    runner->stopButton()->click();
    ASSERT_TRUE(runner->isFinished());
    EXPECT_EQ(lines("Error:DSP[0:0] failed to cancel its file transfer."), 1);
    // Both files arrive after all: the DSP's transfer was never cancelled,
    // and XOIP 1's end crossed its cancel.
    for (unsigned char b : {0, 1}) {
        // The ends are made by hand with result 0, a good transfer, and given straight to the
        // handler. This places them after Stop for certain, which no delay in the simulator could
        // do.
        const OAM_EVT_DATA end = krig::boardOpEnd(b == 0 ? BRD_TYPE_DSP : BRD_TYPE_XOIP, 0, b, 0);
        runner->RuvDownloadingFileCompleteEventProc(&end);
    }
    EXPECT_EQ(lines("received its file before the stop: its firmware was not updated."), 2);
    EXPECT_EQ(received(krig::kMtUpdate), 0u);
    // Both boards count as ended although neither was updated, so the run can complete.
    EXPECT_TRUE(completed());
}

TEST_F(FirmwareManagerTest, PollingPausesWhileTheFaceRunsAndResumesAtTheEnd)
{
    control("outcome 0 C0 transfer 400 0");
    // Polling runs before the run starts, so the counter of 0 seen next is the run's doing.
    resumeStatusPolling();
    begin({board(0, BRD_TYPE_DSP, 0)});
    EXPECT_EQ(getStatusPollCounter(), 0);
    resumeStatusPolling();  // as if something else resumed it
    // Each step of the face pauses polling anew, so a resume from elsewhere lasts no longer than
    // to the next step. The steps are called by hand to know exactly how many there were.
    runner->timeFaceDrawer();
    EXPECT_EQ(getStatusPollCounter(), 0);
    EXPECT_EQ(runner->timeFace()->value(), 1);
    // Starts at 1 because one step was made above; the loop adds kFaceSteps - 1 more and fills the
    // bar.
    for (int i = 1; i < RuvUpdateFirmwareWarnDlg::kFaceSteps; ++i)
        runner->timeFaceDrawer();
    EXPECT_EQ(runner->timeFace()->value(), RuvUpdateFirmwareWarnDlg::kFaceSteps);
    runner->timeFaceDrawer();
    EXPECT_EQ(runner->timeFace()->value(), 0) << "full, then empty again";
    ASSERT_TRUE(completed());
    // The end of the run resumes polling, which shows as a counter of 10.
    EXPECT_EQ(getStatusPollCounter(), 10);
    EXPECT_FALSE(runner->faceTimer()->isActive());
}

TEST_F(FirmwareManagerTest, EndsOfBoardsOutsideTheRunAreLoggedAndStartNothing)
{
    // DSP 0's transfer started elsewhere; the run upgrades XOIP 1 and the
    // mother board.
    control("outcome 0 C0 transfer never");
    // Asks for the transfer directly, past the run window, so its end will arrive with no entry
    // waiting for it.
    ASSERT_EQ(OAM_com_filetransfer(0, 0, BRD_TYPE_DSP, "10.0.0.9", 21, 1, "x.out", "update.fsh", "varko", "wrenx", 1,
                                   0x8000),
              0);
    control("outcome 0 C1 transfer 600 0");
    begin({board(0, BRD_TYPE_XOIP, 1), board(0, BRD_TYPE_MB, 0)});
    // Cancelling makes DSP 0's end arrive while XOIP 1 is still fetching, held back for 600 ms.
    // The run is then in the middle of its work.
    ASSERT_EQ(OAM_com_cancelfiletransfer(0, 0, BRD_TYPE_DSP), 0);
    ASSERT_TRUE(krig::waitFor([&] {
        return lines("Warning:DSP[0:0] is not in this upgrade run: its file transfer ended, nothing is started for it.") ==
               1;
    }));
    // The foreign end took no board off the list and did not release the mother board, which is
    // still waiting for XOIP 1.
    EXPECT_EQ(runner->pendingList().size(), 2);
    ASSERT_TRUE(completed());
    EXPECT_TRUE(settings(mcsim::kBrdDsp, 0).firmware.empty()) << "no update for DSP 0";
    EXPECT_EQ(transfersOf(0, BRD_TYPE_MB, 0).size(), 1u) << "the mother board once";
    EXPECT_EQ(lines("update firmware successful!"), 2);
    // The account's password reaches no line.
    EXPECT_EQ(lines("wrenx"), 0);
}

// ---- The manager ---------------------------------------------------------------------------

TEST_F(FirmwareManagerTest, ModeAndProtocolTextsBecomeCodesAndOnlyAWholePortGoesOut)
{
    struct Case {
        const char *mode, *protocol, *port;
        int modeCode, protocolCode;
        uint32_t portSent;
    };
    // The four rows cover each mode once: NETASCII 0, BINARY 1, IMAGE 2, OCTET 3, with TFTP as 0
    // and FTP as 1. 65535 is the highest port number there is and has to go through.
    const Case cases[] = {
        {"NETASCII", "FTP", "2121", 0, 1, 2121},
        {"OCTET", "TFTP", "69", 3, 0, 69},
        {"IMAGE", "FTP", "65535", 2, 1, 65535},
        {"BINARY", "TFTP", "21", 1, 0, 21},
    };
    manager = new RuvUpdateFirmwareManageDlg;
    manager->updateBoardInfo(0);
    manager->show();
    // Offers the board straight to the list without picking it in the tree; the arrow click below
    // makes the row.
    manager->upgradeTable()->addTableListInfo({board(0, BRD_TYPE_DSP, 0)});
    manager->arrowButton()->click();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        manager->modeCombo()->setCurrentIndex(manager->modeCombo()->findText(c.mode));
        manager->protocolCombo()->setCurrentIndex(manager->protocolCombo()->findText(c.protocol));
        manager->portEdit()->setText(c.port);
        bool ran = false;
        // Queued before the click on Start, which does not return until the run window closes.
        // Without the close() at the end the click would hang.
        QTimer::singleShot(0, [&] {
            runner = manager->runner();
            ran = runner && completed();
            manager->runner()->close();
        });
        manager->startButton()->click();
        EXPECT_TRUE(ran);
        // The manager lets go of its run window before the click returns, so the next case starts
        // with none.
        EXPECT_EQ(manager->runner(), nullptr);
        // The board keeps the transfers of the earlier cases, so the last one is this case's.
        const mcsim::FileTransfer sent = settings(mcsim::kBrdDsp, 0).transfers.back();
        EXPECT_EQ(sent.ftmode, c.modeCode);
        EXPECT_EQ(sent.protocol, c.protocolCode);
        EXPECT_EQ(sent.port, c.portSent);
        EXPECT_EQ(sent.local, "update.fsh");
        EXPECT_EQ(sent.remote, "dsp.out");
    }
    // A port that is no whole port number keeps Start (and the local
    // server) shut; nothing is asked.
    for (const char *port : {"69x", "", "0", "-5", "99999"}) {
        SCOPED_TRACE(port);
        manager->portEdit()->setText(QString::fromLatin1(port));
        EXPECT_FALSE(manager->startButton()->isEnabled());
        EXPECT_FALSE(manager->defaultFtpButton()->isEnabled());
    }
}

TEST_F(FirmwareManagerTest, StartWantsATickedRowAndTheOperatorsOk)
{
    manager = new RuvUpdateFirmwareManageDlg;
    manager->updateBoardInfo(0);
    manager->show();
    // The count before any click on Start, to show that a question answered with Cancel sends
    // nothing.
    const std::size_t transfers = received(krig::kMtTransfer);
    struct Case {
        const char *name;
        int answer;
        QString box;
    };
    const QString question = QStringLiteral(
        "Wining: the new firmware is probaly incompatible with the other module. Do you continue ?");
    // Start waits for a ticked row: an empty list writes nothing.
    EXPECT_FALSE(manager->startButton()->isEnabled());
    manager->upgradeTable()->addTableListInfo({board(0, BRD_TYPE_DSP, 0), board(0, BRD_TYPE_MB, 0)});
    manager->arrowButton()->click();
    EXPECT_TRUE(manager->startButton()->isEnabled());
    manager->upgradeTable()->upgradeAllBox()->click();  // clears both
    EXPECT_FALSE(manager->startButton()->isEnabled());
    // Start is disabled at this point and click() on a disabled button does nothing, so not even
    // the question comes up.
    manager->startButton()->click();
    EXPECT_TRUE(boxes.shown.empty());
    manager->upgradeTable()->upgradeAllBox()->click();
    EXPECT_TRUE(manager->startButton()->isEnabled());
    boxes.answer = QMessageBox::Cancel;
    // No timer is needed here: the question is answered with the Cancel set above, and no run
    // window opens that would hold the click.
    manager->startButton()->click();
    EXPECT_EQ(boxes.shown.back().text, question);
    EXPECT_EQ(manager->runner(), nullptr);
    EXPECT_EQ(received(krig::kMtTransfer), transfers);
    // No button is pressed by Enter; the password is masked.
    for (QPushButton *b : manager->findChildren<QPushButton *>())
        EXPECT_FALSE(b->isDefault() || b->autoDefault()) << b->text().toStdString();
    EXPECT_EQ(manager->passwordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(manager->windowTitle(), "Upgrade Firmware Manage...");
}

TEST_F(FirmwareManagerTest, ALanguageChangeKeepsTheServerFieldsTheAccountAndTheNode)
{
    manager = new RuvUpdateFirmwareManageDlg;
    manager->updateBoardInfo(1);
    manager->show();
    manager->upgradeTable()->addTableListInfo({board(1, BRD_TYPE_DSP, 0)});
    manager->arrowButton()->click();
    manager->ipEdit()->setText(QStringLiteral("10.9.9.9"));
    manager->portEdit()->setText(QStringLiteral("2121"));
    manager->userEdit()->setText(QStringLiteral("ops"));
    manager->passwordEdit()->setText(QStringLiteral("pw12345"));
    manager->protocolCombo()->selectCode(0);
    manager->modeCombo()->selectCode(3);
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    // These two checks show that the language really changed. Without them the comparisons that
    // follow would also pass if the switch had done nothing.
    EXPECT_NE(manager->startButton()->text(), "Start");
    EXPECT_NE(manager->modeCombo()->currentText(), "OCTET");
    // Compared by code and not by text, since the texts are translated while the codes have to
    // stay as they were.
    EXPECT_EQ(manager->protocolCombo()->code(), 0);
    EXPECT_EQ(manager->modeCombo()->code(), 3);
    EXPECT_EQ(manager->nodeCombo()->code(), 1);
    EXPECT_NE(manager->nodeCombo()->itemText(manager->nodeCombo()->count() - 1), "ALL");
    EXPECT_EQ(manager->ipEdit()->text(), "10.9.9.9");
    EXPECT_EQ(manager->portEdit()->text(), "2121");
    EXPECT_EQ(manager->userEdit()->text(), "ops");
    EXPECT_EQ(manager->passwordEdit()->text(), "pw12345");
    // Start stays enabled just as long as there is a ticked row and a whole port number, so this
    // shows that both came through the change.
    EXPECT_TRUE(manager->startButton()->isEnabled());
}

TEST_F(FirmwareManagerTest, ClosedItAnnouncesItselfButNotWhileARunHoldsTheList)
{
    manager = new RuvUpdateFirmwareManageDlg;
    QSignalSpy closed(manager.data(), &RuvUpdateFirmwareManageDlg::destroyMyself);
    manager->updateBoardInfo(0);
    manager->show();
    // Keeps the run going long enough for the attempt to close the windows to fall inside it.
    control("outcome 0 C0 transfer 300 0");
    manager->upgradeTable()->addTableListInfo({board(0, BRD_TYPE_DSP, 0)});
    manager->arrowButton()->click();
    bool heldOpen = false;
    QTimer::singleShot(0, [&] {
        // Closing all windows must pass over a manager whose run is going: it stays visible and
        // does not announce its end. The result is kept in a flag and checked after the click on
        // Start has returned.
        window->closeAllWindows();
        heldOpen = manager->isVisible() && closed.isEmpty();
        runner = manager->runner();
        completed();
        manager->runner()->close();
    });
    manager->startButton()->click();
    EXPECT_TRUE(heldOpen);
    // With the run over, the same window closes and sends the signal once, carrying its own
    // pointer so that the receiver knows which manager went.
    manager->close();
    EXPECT_EQ(closed.count(), 1);
    EXPECT_EQ(closed.first().at(0).value<RuvUpdateFirmwareManageDlg *>(), manager.data());
}

// The board lists are the device model's as the manager takes them (shown
// again, or a node picked in its box): a board that came before counts as
// read, so the run on what it lists goes; one that came after the lists
// were filled stops the run on that node, nothing sent.
TEST_F(FirmwareManagerTest, ARunGoesOnTheBoardsAsListedAndStopsOnAChangeAfterThem)
{
    struct Case {
        const char *name;
        unsigned char slot;  // the DSP that arrives in node 0's C-slots
        bool closed;         // the manager closed while it arrives
        std::function<void(RuvUpdateFirmwareManageDlg &)> afterArrival;
        unsigned char run;  // the DSP run from the list
        bool goes;
    };
    const auto showAgain = [](RuvUpdateFirmwareManageDlg &m) { m.show(); };
    // Boards put into the node stay there for the cases that follow, so each case uses a C-slot of
    // its own, 7 to 10. The last case runs DSP 0, which did not change itself: a new board
    // anywhere on the node is enough to stop the run.
    const Case cases[] = {
        {"arrived while it was closed, shown again", 7, true, showAgain, 7, true},
        {"arrived while it was open, shown again", 8, false, showAgain, 8, true},
        {"arrived while it was open, the node picked again", 9, false,
         [](RuvUpdateFirmwareManageDlg &m) {
             // Setting the box in code is followed by a call of its slot, which together stand for
             // the operator picking the node.
             m.nodeCombo()->selectCode(0);
             m.ruvNodeNumberComboCurrentIndexChanged();
         },
         9, true},
        {"arrived after the lists were filled", 10, false, [](RuvUpdateFirmwareManageDlg &) {}, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        manager = new RuvUpdateFirmwareManageDlg;
        manager->updateBoardInfo(0);
        manager->show();
        if (c.closed)
            manager->close();
        ASSERT_TRUE(rig.mc.network().putBoard(0, {mcsim::SlotGroup::C, c.slot}, {mcsim::kBrdDsp, mcsim::kBrdWorking, 0}));
        // The change has to be in the device model before the manager reads it again, or the lists
        // would be filled from the old table.
        ASSERT_TRUE(krig::waitFor([&] { return boards(0).cSlotType[c.slot] == BRD_TYPE_DSP; }));
        c.afterArrival(*manager);
        // When the lists were taken after the arrival the new DSP is in the tree; in the last case
        // they are older than the board and must not show it.
        EXPECT_EQ(listed(BRD_TYPE_DSP, c.slot) != nullptr, c.goes) << "the list shows the model as taken";
        RuvBoardPickTreeWidgetItem *picked = listed(BRD_TYPE_DSP, c.run);
        ASSERT_NE(picked, nullptr);
        // DSP boards may have transfers on record from earlier cases, so the check is on the
        // difference: one more when the run goes, none when it is stopped.
        const std::size_t sent = transfersOf(0, BRD_TYPE_DSP, c.run).size();
        const QStringList log = runListed(picked);
        ASSERT_FALSE(log.isEmpty());
        ASSERT_EQ(keysOf(*manager->upgradeTable()), (std::vector<RowKey>{{0, BRD_TYPE_DSP, c.run}}));
        const QString board = QStringLiteral("DSP[0:%1]").arg(c.run);
        if (c.goes) {
            EXPECT_EQ(log.count("Info:" + board + " update firmware successful!"), 1) << log.join('\n').toStdString();
            EXPECT_EQ(transfersOf(0, BRD_TYPE_DSP, c.run).size(), sent + 1);
        } else {
            EXPECT_EQ(log.count("Error:" + board + " failed to download file to flush. " +
                                errorText(RuvMcGate::kUnitChanged) + "!"),
                      1)
                << log.join('\n').toStdString();
            // Its line, and the run's outcome naming it among the failed.
            EXPECT_EQ(log.filter("node 0 changed since this window read it").size(), 2);
            EXPECT_EQ(log.filter("Failed: " + board + " (download file to flush failed: " +
                                 errorText(RuvMcGate::kUnitChanged) + ")").size(),
                      1);
            EXPECT_EQ(transfersOf(0, BRD_TYPE_DSP, c.run).size(), sent);
        }
        manager->disconnect();
        delete manager;
        runner = nullptr;
    }
}

// Steps the device model's board thread through its refresh of node 0:
// held as it is about to ask for the slots (the test changes them), then
// held at the first board status it asks after the slots came (the model
// has seen the new slots, the table it publishes at the end is not out).
class SlotsReadHold : public RuvMcGate::CallWatch {
public:
    // The stages follow in this order, and the board thread is held in BeforeSlots and InGap. The
    // board thread enters those two itself; arm() sets Armed, and proceed() moves on to AfterSlots
    // or back to Idle.
    enum Stage { Idle, Armed, BeforeSlots, AfterSlots, InGap };

    void arm(const QThread *boardThread)
    {
        std::lock_guard<std::mutex> lock(mu_);
        boardThread_ = boardThread;
        stage_ = Armed;
    }
    Stage stage()
    {
        std::lock_guard<std::mutex> lock(mu_);
        return stage_;
    }
    // Lets the board thread on from where it is held.
    void proceed()
    {
        // From BeforeSlots it goes on to AfterSlots, so that the next status call is held. From
        // any other stage it goes to Idle, which frees the thread and also disarms a watch that
        // was never reached.
        std::lock_guard<std::mutex> lock(mu_);
        if (stage_ == BeforeSlots)
            stage_ = AfterSlots;
        else
            stage_ = Idle;
        cv_.notify_all();
    }
    void callBegins(const void *op, int node) override
    {
        std::unique_lock<std::mutex> lock(mu_);
        // Calls of other threads and for other nodes pass through. The test asks node 0 for its
        // slots with the same function while the board thread is held, and would otherwise be held
        // itself.
        if (QThread::currentThread() != boardThread_ || node != 0)
            return;
        const auto holdWhile = [&](Stage held) {
            // Waiting gives up the mutex, so stage() and proceed() can be called meanwhile. The
            // time limit lets the board thread go on by itself if a failing test never calls
            // proceed().
            stage_ = held;
            cv_.wait_for(lock, std::chrono::milliseconds(krig::kDeadlineMs), [&] { return stage_ != held; });
        };
        // The watched call is told apart by the address of its function: the slot query is the
        // first place to hold, the first board status query after it the second.
        if (stage_ == Armed && op == reinterpret_cast<const void *>(&OAM_com_chkbrdexist))
            holdWhile(BeforeSlots);
        else if (stage_ == AfterSlots && op == reinterpret_cast<const void *>(&OAM_com_getbrdstatus))
            holdWhile(InGap);
    }
    void callEnds(const void *, int) override {}
    bool everyThread() const override { return true; }

private:
    // Guards the stage and the thread pointer, which are used by the test's thread and by the
    // thread being held.
    std::mutex mu_;
    std::condition_variable cv_;
    const QThread *boardThread_ = nullptr;
    Stage stage_ = Idle;
};

// Node 0's XOIP board is replaced by a DSP; the manager takes its lists
// while the device model has read the new slots but still holds the old
// table. It lists the XOIP board as it was, so it counts as read before the
// change: the run on that board is stopped, nothing sent.
TEST_F(FirmwareManagerTest, ListsTakenWhileTheModelTakesInAReplacedBoardStopTheRunOnTheOldOne)
{
    manager = new RuvUpdateFirmwareManageDlg;
    manager->updateBoardInfo(0);
    manager->show();
    ASSERT_NE(listed(BRD_TYPE_XOIP, 1), nullptr);
    // Outlives the test: the board thread may still be inside its calls.
    static SlotsReadHold hold;
    // Armed before it is installed, so the first call it sees already finds the thread to look
    // for.
    hold.arm(window->devManager->nodeInfo->boardInfo);
    RuvMcGate::setCallWatch(&hold);
    // Failures up to the gap are kept in this flag instead of ending the test, because the watch
    // has to be released and removed below in any case.
    bool inGap = krig::waitFor([&] { return hold.stage() == SlotsReadHold::BeforeSlots; });
    if (inGap) {
        // The board is swapped while the thread is held just before its slot query, so that query
        // is certain to return the new slots.
        EXPECT_TRUE(rig.mc.network().updateNode(0, [](mcsim::Node &n) {
            n.boards[mcsim::SlotAddr{mcsim::SlotGroup::C, 1}] = mcsim::Board{mcsim::kBrdDsp, mcsim::kBrdWorking, 0};
        }));
        // The slots come from Telvord's board cache: the held thread asks
        // once it holds the new ones.
        EXPECT_TRUE(krig::waitFor([] {
            uint8_t c[16] = {}, r[4] = {}, t[8] = {}, slot2 = 0;
            return OAM_com_chkbrdexist(0, c, r, t, &slot2, 0) == 0 && c[1] == BRD_TYPE_DSP;
        }));
        hold.proceed();
        inGap = krig::waitFor([&] { return hold.stage() == SlotsReadHold::InGap; });
    }
    if (inGap)
        manager->show();
    // Runs on every path: a thread still held is let go and the watch is taken out before the
    // ASSERT can leave the test.
    hold.proceed();
    RuvMcGate::setCallWatch(nullptr);
    ASSERT_TRUE(inGap);
    RuvBoardPickTreeWidgetItem *old = listed(BRD_TYPE_XOIP, 1);
    ASSERT_NE(old, nullptr) << "taken before the model published the new slots";
    // The run is started after the model has published the DSP in slot 1. The list is then older
    // than the table, which is what has to stop it.
    ASSERT_TRUE(krig::waitFor([&] { return boards(0).cSlotType[1] == BRD_TYPE_DSP; }));

    const std::size_t sent = received(krig::kMtTransfer);
    const QStringList log = runListed(old);
    EXPECT_EQ(log.filter("Error:XOIP[0:1] failed to download file to flush. Reason: node 0 changed since this window "
                         "read it")
                  .size(),
              1)
        << log.join('\n').toStdString();
    // Counts transfers of any board, so neither the old XOIP nor the DSP now in its slot was sent
    // a file.
    EXPECT_EQ(received(krig::kMtTransfer), sent);
    EXPECT_TRUE(krig::waitFor([&] { return manager->windowTitle().contains("node 0 changed: read it again"); }))
        << manager->windowTitle().toStdString();
}

// The demo the screenshots show: node 0's boards, "ALL", a run end to end.
TEST_F(FirmwareManagerTest, TheDemoNodeRunsItsBoardsMotherBoardLast)
{
    // The scenario is looked up starting from the folder of the test program, so the working
    // directory does not matter.
    const auto demo = mcsim::FindDemoScenario(QCoreApplication::applicationDirPath().toStdString());
    ASSERT_TRUE(demo);
    mcsim::LoadScenario(*demo, rig.mc.network());
    // Sets the fixture's short times again, this time on the node as the scenario loaded it.
    ASSERT_TRUE(rig.mc.network().updateNode(0, [](mcsim::Node &n) {
        for (mcsim::BoardOpEnd &e : n.boardCtl.ends)
            e.delayMs = 20;
        n.mb.resetDownMs = 300;
    }));
    // Waits for the sub types of the M3G boards as well as the slots, since slot 2 is to be listed
    // as MGW_M3G and slot 3 as MGW_XOIP.
    ASSERT_TRUE(krig::waitFor([&] { return boards(0).cSlotType[4] == BRD_TYPE_DSP && boards(0).m3gSubType[3] == 2; }));

    manager = new RuvUpdateFirmwareManageDlg;
    manager->updateBoardInfo(0);
    manager->show();
    RuvBoardPickTreeWidget *tree = manager->boardTree();
    QStringList texts;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        texts << tree->topLevelItem(i)->text(0);
    EXPECT_EQ(texts, (QStringList{"[0]Mother Board", "[0]DSP Board", "[1]XOIP Board", "[2]MGW_M3G", "[3]MGW_XOIP",
                                  "[4]DSP Board", "[0]PRI Board", "[1]SS7 Board", "[2]SIP Board"}));
    EXPECT_EQ(manager->nodeCombo()->code(), 0);
    EXPECT_EQ(static_cast<RuvBoardPickTreeWidgetItem *>(tree->topLevelItem(2))->info.serialNo, "TV0-2-1-0001");

    // ALL: a node item per present node, each with its boards; back to node 0.
    const int present = int(manager->nodeLists().size());
    manager->nodeCombo()->selectCode(RuvUpdateFirmwareManageDlg::kAllNodes);
    manager->ruvNodeNumberComboCurrentIndexChanged();
    // Choosing ALL turns the top level from boards into nodes, and choosing node 0 again has to
    // restore the same number of board items.
    ASSERT_EQ(tree->topLevelItemCount(), present);
    for (int i = 0; i < present; ++i) {
        auto *node = static_cast<RuvBoardPickTreeWidgetItem *>(tree->topLevelItem(i));
        EXPECT_EQ(node->isNodeItem, 1);
        EXPECT_EQ(node->text(0), QStringLiteral("[%1]Node").arg(manager->nodeLists().at(i).nodeNo));
        EXPECT_EQ(node->childCount(), manager->nodeLists().at(i).boards.size());
    }
    EXPECT_EQ(manager->nodeCombo()->itemText(manager->nodeCombo()->count() - 1), "ALL");
    manager->nodeCombo()->selectCode(0);
    manager->ruvNodeNumberComboCurrentIndexChanged();
    ASSERT_EQ(tree->topLevelItemCount(), texts.size());

    // Mother board, DSP 0, the M3G board 2 and SIP 2 picked; "——>" brings them in order.
    for (int i : {8, 0, 3, 1})
        tree->topLevelItem(i)->setSelected(true);
    tree->offerSelection();
    manager->arrowButton()->click();
    RuvUpdateFirmwareManageTableWidget *list = manager->upgradeTable();
    // Picked as SIP 2, mother board, M3G 2 and DSP 0, they come out sorted: mother board, C-slots
    // 0 and 2, then the R-slot.
    EXPECT_EQ(keysOf(*list), (std::vector<RowKey>{{0, BRD_TYPE_MB, 0}, {0, BRD_TYPE_DSP, 0}, {0, BRD_TYPE_M3G, 2},
                                                  {0, BRD_TYPE_SIP, 2}}));
    EXPECT_EQ(paths(*list), (QStringList{"mb_n0.out", "dsp.out", "m3g.out", "sip_n0.out"}));
    EXPECT_EQ(list->rows().at(2)->typeLabel->text(), "MGW_M3G");

    // Read before the run, as each board's new version is expected to be the one that follows its
    // old version.
    const std::string versions[] = {settings(mcsim::kBrdMb, 0).fwVer, settings(mcsim::kBrdDsp, 0).fwVer,
                                    settings(mcsim::kBrdM3g, 2).fwVer, settings(mcsim::kBrdSip, 2).fwVer};
    QStringList log;
    QTimer::singleShot(0, [&] {
        runner = manager->runner();
        if (runner && completed())
            log = manager->runner()->logLines();
        manager->runner()->close();
    });
    manager->startButton()->click();
    ASSERT_FALSE(log.isEmpty());
    EXPECT_EQ(log.last(), "Upgrade complete...");
    // The run's outcome, then the end.
    EXPECT_EQ(log.at(log.size() - 2), "Info: every board of this run was updated.");
    EXPECT_EQ(log.at(log.size() - 3), "Info:MB[0:0] update firmware successful!");
    EXPECT_EQ(log.count("Info:MGW_M3G[0:2] download file to flush."), 1);
    const std::string after[] = {settings(mcsim::kBrdMb, 0).fwVer, settings(mcsim::kBrdDsp, 0).fwVer,
                                 settings(mcsim::kBrdM3g, 2).fwVer, settings(mcsim::kBrdSip, 2).fwVer};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(after[i], mcsim::NextFirmwareVersion(versions[i])) << i;
    std::vector<uint8_t> made = resets();
    ASSERT_EQ(made.size(), 4u);
    EXPECT_EQ(made.back(), 0) << "the node last";
    std::sort(made.begin(), made.end());
    // Node 0, R-slot 2 as 18, and C-slots 0 and 2 as 32 and 34. The order was settled by the check
    // on the last entry, so the rest can be compared sorted.
    EXPECT_EQ(made, (std::vector<uint8_t>{0, 16 + 2, 32 + 0, 32 + 2}));
    EXPECT_EQ(getStatusPollCounter(), 10);
}

// An RUV1000 or RUV300 of the demo keeps its PRI and SS7 boards in C-slots:
// the manager offers them there, as the single-board dialog upgrades them.
TEST_F(FirmwareManagerTest, TheCslotSignallingBoardsOfTheDemosSmallNodesAreOffered)
{
    const auto demo = mcsim::FindDemoScenario(QCoreApplication::applicationDirPath().toStdString());
    ASSERT_TRUE(demo);
    mcsim::LoadScenario(*demo, rig.mc.network());
    // Nodes 2 and 3 are read one after the other by the model, so the wait covers the slots of
    // both.
    ASSERT_TRUE(krig::waitFor([&] {
        return boards(2).cSlotType[4] == BRD_TYPE_PRI && boards(2).cSlotType[5] == BRD_TYPE_SS7 &&
               boards(3).cSlotType[5] == BRD_TYPE_PRI && boards(3).cSlotType[6] == BRD_TYPE_SS7;
    }));

    manager = new RuvUpdateFirmwareManageDlg;
    const struct {
        unsigned char node;
        std::vector<std::pair<int, int>> signalling;  // type, C-slot
    } cases[] = {
        {2, {{BRD_TYPE_PRI, 4}, {BRD_TYPE_SS7, 5}}},
        {3, {{BRD_TYPE_PRI, 5}, {BRD_TYPE_SS7, 6}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.node));
        // One manager serves both nodes: updateBoardInfo() chooses the node and show() brings up
        // its lists, so no item of node 2 may be left when node 3 is shown.
        manager->updateBoardInfo(c.node);
        manager->show();
        RuvBoardPickTreeWidget *tree = manager->boardTree();
        std::vector<std::pair<int, int>> offered;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const BRD_INFO &b = static_cast<RuvBoardPickTreeWidgetItem *>(tree->topLevelItem(i))->info;
            EXPECT_EQ(b.nodeNo, c.node);
            // The nodes have other boards as well; just the two signalling types matter here, with
            // the C-slot each one sits in.
            if (b.brdType == BRD_TYPE_PRI || b.brdType == BRD_TYPE_SS7)
                offered.emplace_back(b.brdType, b.brdNo);
        }
        EXPECT_EQ(offered, c.signalling);
    }
}

// ---- The node menus ------------------------------------------------------------------------

TEST_F(FirmwareManagerTest, EveryNodeMenuKeepsOneManagerPerNode)
{
    // Declared before the view, so it is destroyed after it and the view never outlives its scene.
    RuvResWorkViewScene scene;
    RuvResWorkView view(&scene, nullptr);
    view.setMcIp(QStringLiteral("10.1.1.1"));
    view.setMcPort(9001);
    view.show();
    view.sarnik_mc_link_ok();
    struct Case {
        RUVMODULETYPE type;
        RuvNodeContextMenu *menu;
        const char *text;
    };
    // The two large types say "Upgrade" and the two small ones "Update", so the text is checked
    // for each menu separately.
    const Case cases[] = {{RUV_MODULE_RUV6000, view.ruv6000Menu(), "&Upgrade Firmware..."},
                          {RUV_MODULE_RUV4000, view.ruv4000Menu(), "&Upgrade Firmware..."},
                          {RUV_MODULE_RUV1000, view.ruv1000Menu(), "&Update Firmware..."},
                          {RUV_MODULE_RUV300, view.ruv300Menu(), "&Update Firmware..."}};
    int number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        RuvResourceModule *item = nullptr;
        auto *line = new RuvResLineItem();
        // Creates the module for this node and hands its item back through the first argument. The
        // modules stand 50 apart: x is 100, 150, 200 and 250.
        ASSERT_TRUE(view.addModuleItem(&item, line, c.type, QStringLiteral(":/images/ruv6000_active.bmp"), 10,
                                       QPointF(100 + 50 * number, 100), number, QStringLiteral("10.2.2.2"), 9001));
        const int node = number++;
        // The menu entry acts on the view's current module, so this decides which node's manager
        // opens.
        view.setCurrentModule(item);
        QAction *entry = c.menu->action(RuvNodeContextMenu::EntryUpgradeFirmware);
        EXPECT_EQ(entry->text(), c.text);
        EXPECT_TRUE(c.menu->isAvailable(RuvNodeContextMenu::EntryUpgradeFirmware));
        entry->trigger();
        RuvUpdateFirmwareManageDlg *kept = c.menu->firmwareManageDlg(node);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(kept->getCurrentNodeNo(), node);
        EXPECT_TRUE(kept->isVisible());
        EXPECT_EQ(kept->pos(), QPoint(100, 100));
        // Moved away so that the second trigger has something to undo: the same window must come
        // back to (100, 100).
        kept->move(5, 5);
        entry->trigger();
        EXPECT_EQ(c.menu->firmwareManageDlg(node), kept) << "raised again, not made anew";
        EXPECT_EQ(kept->pos(), QPoint(100, 100));
        // The menu forgets the manager as soon as it closes, while the object itself is deleted a
        // little later. The guarded pointer makes it possible to wait for that without touching a
        // deleted window.
        QPointer<RuvUpdateFirmwareManageDlg> gone(kept);
        kept->close();
        EXPECT_EQ(c.menu->firmwareManageDlg(node), nullptr);
        EXPECT_TRUE(krig::waitFor([&] { return gone.isNull(); }));
        view.removePixmapFromPixmapItem(item);
    }
}

}  // namespace

// "&Temperature" against the stand-in MC: the nodes' temperatures, and the
// over-heat thresholds with their 1U and 2U defaults and "Set".
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include <optional>
#include <string>
#include <vector>

#include "base/ruvnetworkchanges.h"
#include "chassis_rig.h"
#include "cell_rig.h"
#include "families.h"
#include "maintenance/ruvtemperaturedlg.h"
#include "ruv.h"
#include "widgets/ruvlineeditdelegate.h"

namespace {

using mcsim::Detector;

class TemperatureDlgTest : public krig::ChassisWindowTest {
protected:
    TemperatureDlgTest() : krig::ChassisWindowTest("temperaturedlg") {}

    // Nodes 1 (RUV1000, four detectors at 78) and 4 (RUV6000: -5, 80, 85,
    // 90); no other node.
    void prepareNodes()
    {
        mcsim::Node small = *rig.mc.network().node(2);
        small.number = 1;
        small.type = mcsim::kRuv1000;
        small.ip = "192.168.10.21";
        small.tempDets = {{0, 78, 77, 0, 50}, {1, 78, 77, 0, 51}, {2, 78, 77, 0, 52}, {3, 78, 77, 0, 53}};
        mcsim::Node large = *rig.mc.network().node(0);
        large.number = 4;
        large.ip = "192.168.10.24";
        large.tempDets = {{0, -5, -6, 1, 95}, {1, 80, 79, 0, 40}, {2, 85, 84, 0, 41}, {3, 90, 89, 0, 42}};
        ASSERT_TRUE(rig.mc.network().replaceAll({small, large}, {}, {}));
        CRuvDevManager *manager = window->devManager;
        manager->setPollPeriodMs(50);
        manager->setMcAddress(rig.host(), rig.port());
        ASSERT_EQ(manager->connectToMc(1), 1);
        for (int node : {1, 4})
            ASSERT_TRUE(krig::waitFor([&] { return boards(node).exist && boards(node).mbStatus == mcsim::kBrdWorking; }));
    }

    // The alarm table, opened from the temperature dialog.
    RuvTempalarmcfgDlg *openAlarmTable()
    {
        window->temperatureDlg->show();
        window->temperatureDlg->overHeatSetButton()->click();
        return window->temperatureDlg->alarmCfgDlg();
    }

    // A table's rows as "node|d1|d2|d3|d4".
    static std::vector<std::string> rows(const RuvNodeDetectorTable *table)
    {
        std::vector<std::string> out;
        for (int r = 0; r < table->filledRows(); ++r) {
            QStringList cells;
            for (int c = 0; c <= RuvNodeDetectorTable::kDetectors; ++c)
                cells << table->cell(r, c)->text();
            out.push_back(cells.join(QLatin1Char('|')).toStdString());
        }
        return out;
    }

    static void setRow(RuvNodeDetectorTable *table, int row, const QStringList &cells)
    {
        for (int c = 0; c < cells.size(); ++c)
            table->cell(row, c)->setText(cells.at(c));
    }

    Detector detector(uint8_t node, uint8_t no)
    {
        const std::optional<mcsim::Node> n = rig.mc.network().node(node);
        if (!n) {
            ADD_FAILURE() << "no node " << int(node);
            return {};
        }
        for (const Detector &d : n->tempDets)
            if (d.no == no)
                return d;
        ADD_FAILURE() << "node " << int(node) << " has no detector " << int(no);
        return {};
    }
};

TEST_F(TemperatureDlgTest, TheAlarmTableHasARowPerNodeReadAndEmptiesCellsBeyondACount)
{
    prepareNodes();
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Tempalarm Config Manage..."));
    EXPECT_EQ(dlg->pos(), QPoint(200, 120));
    EXPECT_EQ(rows(dlg->table()), (std::vector<std::string>{"1|78|78|78|78", "4|-5|80|85|90"}));
    EXPECT_EQ(dlg->table()->horizontalHeaderItem(3)->text(), QStringLiteral("OverHeat3"));

    // Node 4 now reports two detectors: OverHeat3 and 4 hold nothing of
    // the read before.
    rig.mc.network().updateNode(4, [](mcsim::Node &n) {
        n.tempDets = {{0, 70, 69, 0, 40}, {1, 71, 70, 0, 40}};
    });
    openAlarmTable();
    EXPECT_EQ(window->temperatureDlg->alarmCfgDlg(), dlg);  // kept
    EXPECT_EQ(rows(dlg->table()), (std::vector<std::string>{"1|78|78|78|78", "4|70|71||"}));
}

TEST_F(TemperatureDlgTest, DefaultsFollowTheNodesChassisAndTheSelection)
{
    prepareNodes();
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    TempalarmcfgItemWidget *table = dlg->table();
    // 1U without a selection: every row.
    dlg->default1UButton()->click();
    EXPECT_EQ(rows(table), (std::vector<std::string>{"1|78|||", "4|80|85||"}));

    // With a cell of the second row selected: that row only.
    const QStringList ones = {QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")};
    setRow(table, 0, QStringList{QStringLiteral("1")} + ones);
    setRow(table, 1, QStringList{QStringLiteral("4")} + ones);
    table->setCurrentCell(1, 3);
    ASSERT_EQ(table->selectedItems().size(), 1);
    dlg->default1UButton()->click();
    EXPECT_EQ(rows(table), (std::vector<std::string>{"1|1|1|1|1", "4|80|85||"}));

    // 2U: every row, whatever is selected.
    dlg->default2UButton()->click();
    EXPECT_EQ(rows(table), (std::vector<std::string>{"1|70|||", "4|75|85|55|75"}));
}

TEST_F(TemperatureDlgTest, SetWritesOnlyTheCellsThatHoldANumberToTheRowsOwnNode)
{
    prepareNodes();
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    TempalarmcfgItemWidget *table = dlg->table();
    // 2U on the RUV1000's row: detector 0 at 70 (normal 69); its other
    // detectors are not touched (empty cells would read as over heat 0).
    table->setCurrentCell(0, 0);
    dlg->default2UButton()->click();
    // The RUV6000's row: one threshold typed, the others not numbers; its
    // node cell's text changed in code leads nowhere else.
    setRow(table, 1, {QStringLiteral("1"), QString(), QStringLiteral("66"), QStringLiteral("x"), QStringLiteral(" ")});
    const size_t sets = received(mcsim::kMtSetTempCfg);
    dlg->setButton()->click();
    EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets + 2);
    const struct {
        uint8_t node, no;
        int32_t overHeat;
        int32_t normal;
    } expected[] = {{1, 0, 70, 69}, {1, 1, 78, 77}, {1, 2, 78, 77}, {1, 3, 78, 77},
                    {4, 0, -5, -6}, {4, 1, 66, 65},  {4, 2, 85, 84},  {4, 3, 90, 89}};
    for (const auto &e : expected) {
        EXPECT_EQ(detector(e.node, e.no).alarmAt, e.overHeat) << int(e.node) << ":" << int(e.no);
        EXPECT_EQ(detector(e.node, e.no).normalAt, e.normal) << int(e.node) << ":" << int(e.no);
    }
    // The reload shows what the MC holds.
    EXPECT_EQ(rows(table), (std::vector<std::string>{"1|70|78|78|78", "4|-5|66|85|90"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Info);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Info: set over-heat values success !"));
}

// The recovery values are the node's own, not shown in the table: Set
// writes each as it was read while it lies below the threshold written,
// and one below the threshold where it would not (a threshold lowered to
// it or under it).
TEST_F(TemperatureDlgTest, SetKeepsTheRecoveryValuesItRead)
{
    prepareNodes();
    rig.mc.network().updateNode(4, [](mcsim::Node &n) {
        n.tempDets = {{0, 75, 65, 0, 40}, {1, 80, 70, 0, 40}, {2, 85, 60, 0, 40}, {3, 90, 50, 0, 40}};
    });
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    TempalarmcfgItemWidget *table = dlg->table();
    ASSERT_EQ(rows(table), (std::vector<std::string>{"1|78|78|78|78", "4|75|80|85|90"}));

    struct Round {
        const char *what;
        QStringList typed;  // node 4's thresholds
        std::vector<std::pair<int32_t, int32_t>> stored;  // node 4's detectors: threshold, recovery
    };
    const Round rounds[] = {
        {"nothing changed", {"75", "80", "85", "90"}, {{75, 65}, {80, 70}, {85, 60}, {90, 50}}},
        {"raised, and lowered above the recovery", {"79", "80", "61", "90"}, {{79, 65}, {80, 70}, {61, 60}, {90, 50}}},
        {"lowered to or under the recovery", {"79", "70", "61", "40"}, {{79, 65}, {70, 69}, {61, 60}, {40, 39}}},
    };
    for (const Round &round : rounds) {
        SCOPED_TRACE(round.what);
        setRow(table, 1, QStringList{QStringLiteral("4")} + round.typed);
        boxes.shown.clear();
        dlg->setButton()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Info: set over-heat values success !"));
        for (uint8_t k = 0; k < 4; ++k) {
            EXPECT_EQ(detector(4, k).alarmAt, round.stored[k].first) << int(k);
            EXPECT_EQ(detector(4, k).normalAt, round.stored[k].second) << int(k);
        }
        EXPECT_EQ(detector(1, 0).normalAt, 77);
        EXPECT_EQ(rows(table)[1], ("4|" + round.typed.join(QLatin1Char('|'))).toStdString());
    }
}

// A threshold cell shows a number or nothing: a cell the read did not
// cover is empty text, and neither it nor a cell given a value after shows
// a check box.
TEST_F(TemperatureDlgTest, ThresholdCellsShowNoCheckBox)
{
    prepareNodes();
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    TempalarmcfgItemWidget *table = dlg->table();
    const auto boxesShown = [&] {
        std::vector<std::string> out;
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (table->model()->data(table->model()->index(r, c), Qt::CheckStateRole).isValid())
                    out.push_back(std::to_string(r) + ":" + std::to_string(c));
        return out;
    };
    rig.mc.network().updateNode(4, [](mcsim::Node &n) { n.tempDets = {{0, 70, 69, 0, 40}, {1, 71, 70, 0, 40}}; });
    openAlarmTable();
    EXPECT_EQ(rows(table), (std::vector<std::string>{"1|78|78|78|78", "4|70|71||"}));
    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
    dlg->default2UButton()->click();
    EXPECT_EQ(rows(table), (std::vector<std::string>{"1|70|||", "4|75|85|55|75"}));
    EXPECT_EQ(boxesShown(), std::vector<std::string>{});
}

// A threshold being typed counts as the cell shows it: emptied, Set stays
// shut and writes nothing (not the value the cell held before); a whole
// new value is what Set writes.
TEST_F(TemperatureDlgTest, SetWritesTheThresholdBeingTypedOrNothing)
{
    prepareNodes();
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    TempalarmcfgItemWidget *table = dlg->table();
    ASSERT_EQ(rows(table), (std::vector<std::string>{"1|78|78|78|78", "4|-5|80|85|90"}));
    QLineEdit *editor = krig::emptiedCellEditor(table, 1, 2);
    ASSERT_NE(editor, nullptr);
    ASSERT_TRUE(editor->text().isEmpty());

    const size_t sets = received(mcsim::kMtSetTempCfg);
    EXPECT_FALSE(dlg->setButton()->isEnabled());
    dlg->setButton()->click();
    dlg->SetBntProc();  // however it is reached
    EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets);
    EXPECT_EQ(detector(4, 1).alarmAt, 80);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error: the over-heat value typed is not a whole number from "
                                                  "-2147483647 to 2147483647; nothing is set."));
    EXPECT_EQ(RuvLineEditDelegate::openEditor(table), editor);

    QTest::keyClicks(editor, QStringLiteral("66"));
    EXPECT_TRUE(dlg->setButton()->isEnabled());
    dlg->setButton()->click();
    EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets + 2);
    EXPECT_EQ(detector(4, 1).alarmAt, 66);
    EXPECT_EQ(detector(4, 1).normalAt, 65);
    EXPECT_EQ(rows(table), (std::vector<std::string>{"1|78|78|78|78", "4|-5|66|85|90"}));
    EXPECT_EQ(boxes.shown.size(), 2u);
}

// Each row belongs to its node: a node whose read is refused loses its row
// (nothing of it to write), says so, and no other node's values move into
// its place or stay behind to be written twice.
TEST_F(TemperatureDlgTest, ANodeWhoseThresholdsAreNotReadHasNoRowAndTheOthersKeepTheirs)
{
    prepareNodes();
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    TempalarmcfgItemWidget *table = dlg->table();
    ASSERT_EQ(rows(table), (std::vector<std::string>{"1|78|78|78|78", "4|-5|80|85|90"}));

    // Node 1's read (the first) refused as the table is shown again.
    ASSERT_EQ(rig.control("refuse 1541 -11 1").rfind("ok", 0), 0u);
    boxes.shown.clear();
    openAlarmTable();
    EXPECT_EQ(rows(table), (std::vector<std::string>{"4|-5|80|85|90"}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Error: failed to get node[1]'s over-heat values [")))
        << boxes.shown[0].text.toStdString();

    // Set writes node 4 what its row shows, and node 1 nothing.
    table->cell(0, 2)->setText(QStringLiteral("81"));
    const size_t sets = received(mcsim::kMtSetTempCfg);
    dlg->setButton()->click();
    EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets + 1);
    EXPECT_EQ(detector(4, 1).alarmAt, 81);
    EXPECT_EQ(detector(1, 0).alarmAt, 78);
    // Read again, node 1 comes back in its place.
    EXPECT_EQ(rows(table), (std::vector<std::string>{"1|78|78|78|78", "4|-5|81|85|90"}));
}

// With no node's thresholds read there is nothing to write: Set stays shut
// until a read gives the table a row again.
TEST_F(TemperatureDlgTest, SetIsShutWhileNoNodesThresholdsAreRead)
{
    prepareNodes();
    ASSERT_EQ(rig.control("refuse 1541 -11 always").rfind("ok", 0), 0u);
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(rows(dlg->table()).empty());
    EXPECT_FALSE(dlg->setButton()->isEnabled());
    const size_t sets = received(mcsim::kMtSetTempCfg);
    dlg->SetBntProc();
    EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets);

    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    openAlarmTable();
    EXPECT_EQ(rows(dlg->table()).size(), 2u);
    EXPECT_TRUE(dlg->setButton()->isEnabled());
}

// A node replaced by one whose thresholds the MC does not give (none
// configured): its row shows no value of the node read before, and Set
// writes nothing of them.
TEST_F(TemperatureDlgTest, AReplacedNodeWithoutThresholdsShowsAndWritesNoneOfTheOldOnes)
{
    prepareNodes();
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    TempalarmcfgItemWidget *table = dlg->table();
    ASSERT_EQ(rows(table), (std::vector<std::string>{"1|78|78|78|78", "4|-5|80|85|90"}));
    dlg->close();

    ASSERT_EQ(rig.control("node remove 4").rfind("ok", 0), 0u);
    ASSERT_EQ(rig.control("node add 4 RUV300 192.168.10.24").rfind("ok", 0), 0u);
    ASSERT_TRUE(krig::waitFor([&] {
        return window->devManager->nodeInfo->nodeSnapshot(4).type == mcsim::kRuv300 && boards(4).exist &&
               boards(4).mbStatus == mcsim::kBrdWorking;
    }));
    ASSERT_TRUE(rig.mc.network().node(4)->tempDets.empty());
    openAlarmTable();
    EXPECT_EQ(rows(table), (std::vector<std::string>{"1|78|78|78|78", "4||||"}));

    const size_t sets = received(mcsim::kMtSetTempCfg);
    dlg->setButton()->click();
    EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets + 1);  // node 1's only
    EXPECT_TRUE(rig.mc.network().node(4)->tempDets.empty());
    EXPECT_EQ(rows(table), (std::vector<std::string>{"1|78|78|78|78", "4||||"}));
}

// Set against an MC that leaves the writes unanswered: the first node's
// write costs one time-out, the other node's is named as not tried (never
// as failed), and the table keeps what it shows (nothing is read after).
TEST_F(TemperatureDlgTest, ASilentSetCostsOneTimeOutAndNamesWhatWasNotTried)
{
    prepareNodes();
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    TempalarmcfgItemWidget *table = dlg->table();
    const std::vector<std::string> shown = {"1|78|78|78|78", "4|-5|80|85|90"};
    ASSERT_EQ(rows(table), shown);
    OAM_sr_settimeout(300);
    ASSERT_EQ(rig.control("silence 1540 always").rfind("ok", 0), 0u);
    const size_t sets = received(mcsim::kMtSetTempCfg);
    const size_t gets = received(mcsim::kMtGetTempCfg);
    boxes.shown.clear();
    dlg->setButton()->click();
    EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets + 1);
    EXPECT_EQ(received(mcsim::kMtGetTempCfg), gets);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error: failed to set the over-heat values!\nFailed: node[1] (%1)\n"
                                                  "Not tried: node[4]")
                                       .arg(errorText(-4096)));
    EXPECT_EQ(rows(table), shown);
}

TEST_F(TemperatureDlgTest, TheTemperatureTableShowsTheModelsTemperaturesWhileShown)
{
    prepareNodes();
    QAction *action = nullptr;
    for (QAction *a : window->findChildren<QAction *>())
        if (a->text() == QStringLiteral("&Temperature"))
            action = a;
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->isEnabled());
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+T")));
    action->trigger();
    RuvTemperatureDlg *dlg = window->temperatureDlg;
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Temperature Manage..."));
    EXPECT_TRUE(dlg->fillTimer().isActive());
    RuvTemperatureTableWidget *table = dlg->table();
    // The readings come, then (once the read asked for is done) their colours.
    ASSERT_TRUE(krig::waitFor([&] {
        return rows(table) == std::vector<std::string>{"1|50|51|52|53", "4|95|40|41|42"} &&
               table->cell(1, 1)->background().style() != Qt::NoBrush;
    })) << (rows(table).empty() ? std::string("no rows") : rows(table).back());
    EXPECT_EQ(table->cell(1, 1)->background().color(), QColor(255, 0, 0));  // over heat
    EXPECT_EQ(table->cell(1, 2)->background().color(), QColor(0, 255, 0));
    EXPECT_EQ(table->cell(0, 4)->background().color(), QColor(0, 255, 0));
    EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("TempDetNo1"));

    // Refresh asks the model again; the next fill shows the new value.
    ASSERT_EQ(rig.control("temp 1 2 61").rfind("ok", 0), 0u);
    dlg->refreshButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return table->cell(0, 3)->text() == QStringLiteral("61"); }));

    dlg->close();
    EXPECT_FALSE(dlg->fillTimer().isActive());
}

// A reading not read is not shown: with every temperature read refused,
// Refresh leaves no value from before (no green) and the message log says
// why, for each node.
TEST_F(TemperatureDlgTest, ATemperatureNotReadShowsNoValueAndTheLogSaysWhy)
{
    prepareNodes();
    window->temperatureDlg->show();
    RuvTemperatureDlg *dlg = window->temperatureDlg;
    RuvTemperatureTableWidget *table = dlg->table();
    const std::vector<std::string> read = {"1|50|51|52|53", "4|95|40|41|42"};
    ASSERT_TRUE(krig::waitFor([&] { return rows(table) == read; }));
    const auto failureLines = [&](int node) {
        int n = 0;
        for (const QString &line : window->moduleStateMsgList)
            n += line.contains(QStringLiteral("Error: failed to get node[%1]").arg(node)) ? 1 : 0;
        return n;
    };

    ASSERT_EQ(rig.control("refuse 1542 -11 always").rfind("ok", 0), 0u);
    dlg->refreshButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return rows(table) == std::vector<std::string>{"1||||", "4||||"}; }))
        << rows(table).back();
    for (int row : {0, 1})
        for (int k = 1; k <= RuvNodeDetectorTable::kDetectors; ++k)
            EXPECT_EQ(table->cell(row, k)->background().style(), Qt::NoBrush) << row << ":" << k;
    ASSERT_TRUE(krig::waitFor([&] { return failureLines(1) == 1 && failureLines(4) == 1; }));

    // The MC answers again: Refresh shows the values.
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    dlg->refreshButton()->click();
    const auto readAndCurrent = [&] {
        return rows(table) == read && table->cell(1, 2)->background().style() != Qt::NoBrush;
    };
    ASSERT_TRUE(krig::waitFor(readAndCurrent));
    EXPECT_EQ(table->cell(1, 2)->background().color(), QColor(0, 255, 0));
    EXPECT_EQ(failureLines(1), 1);
}

// Refresh against an MC that leaves the temperature reads unanswered: one
// time-out for the whole refresh (not one per node), and while it runs the
// readings of before are not shown as current (no green, no red).
TEST_F(TemperatureDlgTest, ASilentRefreshCostsOneTimeOutAndShowsNoOldReadingAsCurrent)
{
    prepareNodes();
    window->temperatureDlg->show();
    RuvTemperatureDlg *dlg = window->temperatureDlg;
    RuvTemperatureTableWidget *table = dlg->table();
    const std::vector<std::string> read = {"1|50|51|52|53", "4|95|40|41|42"};
    const auto readAndCurrent = [&] {
        return rows(table) == read && table->cell(1, 2)->background().style() != Qt::NoBrush;
    };
    ASSERT_TRUE(krig::waitFor(readAndCurrent));
    ASSERT_EQ(table->cell(1, 2)->background().color(), QColor(0, 255, 0));

    OAM_sr_settimeout(1000);
    ASSERT_EQ(rig.control("silence 1542 always").rfind("ok", 0), 0u);
    const unsigned ended = window->devManager->nodeInfo->temperatureReadsEnded.load();
    const size_t asked = received(mcsim::kMtGetTempValue);
    dlg->refreshButton()->click();
    for (int row : {0, 1})
        for (int k = 1; k <= RuvNodeDetectorTable::kDetectors; ++k)
            EXPECT_EQ(table->cell(row, k)->background().style(), Qt::NoBrush) << row << ":" << k;
    ASSERT_TRUE(krig::waitFor([&] { return window->devManager->nodeInfo->temperatureReadsEnded.load() > ended; }));
    EXPECT_EQ(received(mcsim::kMtGetTempValue), asked + 1);
    ASSERT_TRUE(krig::waitFor([&] { return rows(table) == std::vector<std::string>{"1||||", "4||||"}; }))
        << rows(table).back();
}

// The one time-out of a refresh is told for the node whose read it was; the
// nodes after it were not asked, and the log says that of them.
TEST_F(TemperatureDlgTest, NodesNotAskedAfterATimeOutAreToldAsNotAsked)
{
    prepareNodes();
    window->temperatureDlg->show();
    RuvTemperatureDlg *dlg = window->temperatureDlg;
    const std::vector<std::string> read = {"1|50|51|52|53", "4|95|40|41|42"};
    ASSERT_TRUE(krig::waitFor([&] { return rows(dlg->table()) == read; }));
    // The reason logged for a node: "" while none is.
    const auto reason = [&](int node) {
        const QRegularExpression failure(
            QStringLiteral("failed to get node\\[%1\\][^\\[]* temperatures \\[([^\\]]*)\\]").arg(node));
        for (const QString &line : window->moduleStateMsgList)
            if (const QRegularExpressionMatch m = failure.match(line); m.hasMatch())
                return m.captured(1);
        return QString();
    };

    OAM_sr_settimeout(300);
    ASSERT_EQ(rig.control("silence 1542 1").rfind("ok", 0), 0u);
    const size_t asked = received(mcsim::kMtGetTempValue);
    dlg->refreshButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return !reason(1).isEmpty() && !reason(4).isEmpty(); }));
    EXPECT_EQ(received(mcsim::kMtGetTempValue), asked + 1);
    EXPECT_EQ(reason(1), errorText(-4096));
    EXPECT_TRUE(reason(4).contains(QStringLiteral("not asked"))) << reason(4).toStdString();
    EXPECT_NE(reason(4), errorText(-4096));
}

TEST_F(TemperatureDlgTest, ALanguageChangeKeepsWhatTheOperatorTyped)
{
    prepareNodes();
    RuvTempalarmcfgDlg *dlg = openAlarmTable();
    setRow(dlg->table(), 1, {QStringLiteral("4"), QStringLiteral("77")});
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QApplication::installTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_NE(dlg->setButton()->text(), QStringLiteral("Set"));
    EXPECT_NE(dlg->table()->horizontalHeaderItem(0)->text(), QStringLiteral("NodeNo"));
    EXPECT_NE(window->temperatureDlg->windowTitle(), QStringLiteral("Temperature Manage..."));
    EXPECT_EQ(rows(dlg->table()), (std::vector<std::string>{"1|78|78|78|78", "4|77|80|85|90"}));
    QApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg->table()->horizontalHeaderItem(4)->text(), QStringLiteral("OverHeat4"));
}

// ---- writes held to the thresholds' own read ------------------------------------------------

// The demo network's four nodes, linked, while the MC changes them.
class TemperatureGuardTest : public krig::GatedChassisTest {
protected:
    TemperatureGuardTest() : krig::GatedChassisTest("temperatureguard") {}

    void SetUp() override
    {
        krig::GatedChassisTest::SetUp();
        ASSERT_TRUE(krig::waitFor([&] { return allWorking(); }));
    }

    // Every demo node listed, its mother board working and its boards read
    // (each holds a DSP board in C0).
    bool allWorking() const
    {
        for (int n = 0; n < 4; ++n)
            if (!boards(n).exist || boards(n).mbStatus != mcsim::kBrdWorking || boards(n).cSlotType[0] != mcsim::kBrdDsp)
                return false;
        return true;
    }

    RuvTempalarmcfgDlg *openAlarmTable()
    {
        window->temperatureDlg->show();
        window->temperatureDlg->overHeatSetButton()->click();
        return window->temperatureDlg->alarmCfgDlg();
    }

    // The MC replaces node 1 by another RUV4000 at ip (no detector set, a DSP board in C0).
    void replaceNode1(const std::string &ip)
    {
        const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, 1});
        ASSERT_NO_FATAL_FAILURE(control("node remove 1"));
        ASSERT_NO_FATAL_FAILURE(control("node add 1 RUV4000 " + ip));
        ASSERT_NO_FATAL_FAILURE(control("board add 1 C0 DSP"));
        ASSERT_TRUE(krig::waitFor(
            [&] { return RuvNetworkChanges::changedAt({RuvUnit::Node, 1}) > before && allWorking(); }));
    }

    // Node n's over-heat threshold of detector 0 at the MC (-1: none set).
    int32_t overHeat0(uint8_t n)
    {
        const std::optional<mcsim::Node> node = rig.mc.network().node(n);
        if (node)
            for (const Detector &d : node->tempDets)
                if (d.no == 0)
                    return d.alarmAt;
        return -1;
    }

    static bool marked(const QWidget *w, int n)
    {
        return w->windowTitle().contains(QStringLiteral("node %1 changed").arg(n));
    }

    int refusalsOf(int n) const
    {
        int told = 0;
        for (const auto &box : boxes.shown)
            told += box.text.contains(QStringLiteral("node %1 changed since this window read it").arg(n)) ? 1 : 0;
        return told;
    }
};

// The over-heat table read node 1 before the MC replaced it: Set writes the
// other nodes and not node 1, and says why; opened again, it writes node 1
// too. Opened after the replacement (its read of node 1 answered), it
// writes node 1 at once and keeps showing the defaults written.
TEST_F(TemperatureGuardTest, TheAlarmTableWritesWhatItsOwnLoadRead)
{
    struct Case {
        const char *name;
        bool openedBefore;
    };
    const Case cases[] = {{"opened before the replacement", true}, {"opened after the replacement", false}};
    int round = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        RuvTempalarmcfgDlg *dlg = c.openedBefore ? openAlarmTable() : nullptr;
        ASSERT_NO_FATAL_FAILURE(replaceNode1("192.168.10." + std::to_string(70 + ++round)));
        if (!c.openedBefore)
            dlg = openAlarmTable();
        ASSERT_NE(dlg, nullptr);
        ASSERT_EQ(dlg->table()->filledRows(), 4);
        if (c.openedBefore) {
            EXPECT_TRUE(krig::waitFor([&] { return marked(dlg, 1); })) << dlg->windowTitle().toStdString();
        } else {
            EXPECT_TRUE(krig::waitFor([&] { return !marked(dlg, 1); })) << dlg->windowTitle().toStdString();
        }
        const size_t sets = received(mcsim::kMtSetTempCfg);
        dlg->default2UButton()->click();
        dlg->setButton()->click();
        if (c.openedBefore) {
            EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets + 3);
            EXPECT_EQ(overHeat0(1), -1);
            EXPECT_EQ(refusalsOf(1), 1);
            // Opened again: the new node read, its thresholds go.
            openAlarmTable();
            dlg->default2UButton()->click();
            dlg->setButton()->click();
            EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets + 3 + 4);
        } else {
            EXPECT_EQ(received(mcsim::kMtSetTempCfg), sets + 4);
            EXPECT_EQ(refusalsOf(1), 0);
        }
        EXPECT_EQ(overHeat0(1), 75);
        const int row = dlg->table()->rowOf(1);
        ASSERT_GE(row, 0);
        EXPECT_EQ(dlg->table()->cell(row, 1)->text(), QStringLiteral("75"));
        EXPECT_TRUE(krig::waitFor([&] { return !marked(dlg, 1); })) << dlg->windowTitle().toStdString();
        dlg->close();
        window->temperatureDlg->close();
    }
}

}  // namespace

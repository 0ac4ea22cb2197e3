// The PRI D-channel tab hosted standalone against mcsim: the editor, the
// D-channel table's refresh, menu and actions, the drops from the span tree
// and the parameters dialog. mcsim's model is read back after each change.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QMessageBox>
#include <QMenu>
#include <QTest>

#include <array>
#include <functional>
#include <optional>

#include "language_rig.h"
#include "base/ruvnetworkchanges.h"
#include "widgets/ruvcodecombo.h"
#include "chassis_rig.h"
#include "pri_rig.h"
#include "scenario.h"
#include "signalling/ruvpri_d_channeltablewidget.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "signalling/ruvspan_d_channel_configureinfoloaddlg.h"
#include "ss7/ruvhdlc_statedlg.h"
#include "widgets/ruvsquarepanel.h"
#include "probe_rig.h"

namespace {

using krig::ModelDch;


class PriTabTest : public krig::PriRigTest {
protected:
    PriTabTest() : PriRigTest("pritab") {}

    // Three D-channels on trunk board 0: ids 0..2 on spans 0..2.
    void threeDchs(uint8_t state0, uint8_t state1, uint8_t state2)
    {
        setDchs({{0, 0, 5, 1, 1, 20, 0, state0}, {0, 1, 6, 1, 1, 21, 1, state1}, {0, 2, 7, 1, 1, 22, 2, state2}});
        refresh();
        ASSERT_EQ(table()->rowCount(), 3);
    }

    std::vector<bool> enabling() const
    {
        std::vector<bool> out;
        for (int a = 0; a < RuvPri_D_ChannelTableWidget::kMenuActions; ++a)
            out.push_back(table()->menuAction(static_cast<RuvPri_D_ChannelTableWidget::MenuAction>(a))->isEnabled());
        return out;
    }

    const mcsim::DChannel *modelDch(uint8_t span)
    {
        model_ = modelDchs();
        const auto it = model_.find({0, span});
        return it == model_.end() ? nullptr : &it->second;
    }

private:
    std::map<mcsim::DchAt, mcsim::DChannel> model_;
};

TEST_F(PriTabTest, ClickedRecordFillsTheEditor)
{
    struct Case {
        uint8_t ts, l2, nf, swt;
        QStringList names;
        QString slot, layer, flag, switchType;
    };
    const Case cases[] = {
        {5, 1, 1, 25, krig::kT1Names, "5", "Second layer access", "Network side", "NTT"},
        {16, 0, 0, 34, krig::kE1Names, "16", "Not Allowed", "User side", "NET5"},
        {31, 2, 0, 39, krig::kE1Names, "31", "Physical layer access", "User side", "VN"},
        {0, 255, 255, 20, krig::kT1Names, "0", "", "", "4ESS"},
        {40, 3, 2, 30, krig::kE1Names, "", "", "", ""},
        {1, 0, 0, 255, krig::kE1Names, "1", "Not Allowed", "User side", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.swt);
        PRI_SPAN_D_CHANNEL_CFG_INFO info;
        info.cfg.ts = c.ts;
        info.cfg.l2 = c.l2;
        info.cfg.nf = c.nf;
        info.cfg.swt = c.swt;
        page.clickedTableRecordInfoProc(&info);
        EXPECT_EQ(krig::comboTexts(page.switchTypeCombo()), c.names);
        EXPECT_EQ(page.timeSlotCombo()->currentText(), c.slot);
        EXPECT_EQ(page.layerCombo()->currentText(), c.layer);
        EXPECT_EQ(page.networkFlagCombo()->currentText(), c.flag);
        EXPECT_EQ(page.switchTypeCombo()->currentText(), c.switchType);
        EXPECT_EQ(page.switchTypeCode(), c.switchType.isEmpty() ? 255 : c.swt);
        EXPECT_EQ(page.storedSwitchTypeCode(), c.swt);
        // "Save Setting" waits for an entry in every box.
        EXPECT_EQ(page.saveButton()->isEnabled(),
                  !c.slot.isEmpty() && !c.layer.isEmpty() && !c.flag.isEmpty() && !c.switchType.isEmpty());
    }
}

TEST_F(PriTabTest, EditorStartsEmptyAndKeepsItsChoicesOverALanguageChange)
{
    const auto shown = [this] {
        return QStringList{page.timeSlotCombo()->currentText(), page.layerCombo()->currentText(),
                           page.networkFlagCombo()->currentText(), page.switchTypeCombo()->currentText()};
    };
    // No D-channel read: nothing shows and Save waits.
    EXPECT_EQ(shown(), (QStringList{"", "", "", ""}));
    EXPECT_FALSE(page.saveButton()->isEnabled());
    EXPECT_EQ(krig::comboTexts(page.switchTypeCombo()), krig::kE1Names);
    EXPECT_EQ(page.arrowButton()->text(), QString::fromUtf8("——>"));

    PRI_SPAN_D_CHANNEL_CFG_INFO info;
    info.cfg.ts = 7;
    info.cfg.l2 = 2;
    info.cfg.nf = 1;
    info.cfg.swt = 26;
    page.clickedTableRecordInfoProc(&info);
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    const auto zh = [](const char *source) { return krig::Chinese::text("DchParamFields", source); };
    EXPECT_EQ(shown(), (QStringList{"7", zh("Physical layer access"), zh("Network side"), zh("NI2")}));
    EXPECT_NE(zh("Physical layer access"), QStringLiteral("Physical layer access"));
    EXPECT_EQ(page.switchTypeCombo()->count(), krig::kT1Names.size());
    EXPECT_TRUE(page.saveButton()->isEnabled());
}

TEST_F(PriTabTest, ShowAllSpanReportsEveryChange)
{
    QSignalSpy spy(&page, &RuvSignalBrdPriDChannelCfgTabPage::showAllSpanStateChangedSignals);
    page.showAllSpanCheckBox()->setChecked(true);
    EXPECT_TRUE(page.isShowAllSpanChecked());
    page.showAllSpanCheckBox()->setChecked(false);
    EXPECT_FALSE(page.isShowAllSpanChecked());
    ASSERT_EQ(spy.count(), 2);
    EXPECT_TRUE(spy[0][0].toBool());
    EXPECT_TRUE(spy[1][0].toBool());
}

TEST_F(PriTabTest, TheShippedDemoShowsItsDChannel)
{
    const auto demo = mcsim::FindDemoScenario(QCoreApplication::applicationDirPath().toStdString());
    ASSERT_TRUE(demo);
    mcsim::LoadScenario(*demo, rig.mc.network());
    refresh();
    EXPECT_EQ(rows(), (std::vector<QStringList>{{"0", "0", "0", "0", "0", "1", "E1"}}));
    EXPECT_EQ(table()->rowList()[0]->stateCell->state, 3);
}

TEST_F(PriTabTest, RefreshKeepsRowsByAscendingId)
{
    setSpan(krig::kPriNode, 1, 2, 2, 1);  // a T1 span
    setSpan(krig::kPriNode, 1, 3, 2, 2);  // a J1 span
    setDchs({{0, 4, 16, 0, 0, 34, 5, 3, 7}, {1, 2, 23, 2, 1, 23, 1, 0, 0}, {0, 0, 16, 0, 0, 34, 3, 2, 1}});
    refresh();
    EXPECT_EQ(rows(), (std::vector<QStringList>{{"1", "0", "1", "2", "0", "0", "T1"},
                                                {"3", "0", "0", "0", "0", "1", "E1"},
                                                {"5", "0", "0", "4", "0", "7", "E1"}}));
    EXPECT_EQ(table()->rowList()[0]->stateCell->state, 0);
    EXPECT_EQ(table()->rowList()[2]->stateCell->state, 3);

    // Id 3 goes, 2 comes between 1 and 5, 5 moves to another span.
    setDchs({{0, 6, 16, 0, 0, 34, 5, 0, 0}, {1, 2, 23, 2, 1, 23, 1, 0, 0}, {1, 3, 16, 0, 0, 20, 2, 1, 0}});
    refresh();
    EXPECT_EQ(rows(), (std::vector<QStringList>{{"1", "0", "1", "2", "0", "0", "T1"},
                                                {"2", "0", "1", "3", "0", "0", "J1"},
                                                {"5", "0", "0", "6", "0", "0", "E1"}}));
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(table()->rowList()[r]->id, rows()[r][0].toInt());

    setDchs({});
    refresh();
    EXPECT_EQ(table()->rowCount(), 0);
    EXPECT_TRUE(table()->rowList().isEmpty());
}

TEST_F(PriTabTest, TwoHundredDChannelsShownWhole)
{
    std::vector<ModelDch> dchs;
    for (int i = 0; i < 200; ++i)
        dchs.push_back({static_cast<uint8_t>(i / 8), static_cast<uint8_t>(i % 8), 16, 0, 0, 34,
                        static_cast<uint8_t>(199 - i)});
    setDchs(dchs);
    refresh();
    ASSERT_EQ(table()->rowCount(), 200);
    for (int r = 0; r < 200; ++r)
        ASSERT_EQ(table()->item(r, RuvPri_D_ChannelTableWidget::IdColumn)->text(), QString::number(r));
}

TEST_F(PriTabTest, MenuFollowsTheSelectedRows)
{
    struct Case {
        std::vector<int> rows;
        std::vector<bool> enabled;  // Active, Deactive, HDLC, Delete, Default
    };
    const Case cases[] = {
        {{}, {false, false, false, false, false}},
        {{0}, {true, false, true, true, true}},
        {{1}, {false, true, true, false, false}},
        {{2}, {false, true, true, false, false}},
        {{0, 1}, {true, true, false, true, true}},
        {{2, 1, 0}, {true, true, false, true, true}},
    };
    threeDchs(0, 1, 3);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows.size());
        for (std::size_t i = 0; i < c.rows.size(); ++i) {
            const QRect rect = table()->visualItemRect(table()->item(c.rows[i], RuvPri_D_ChannelTableWidget::IdColumn));
            QTest::mouseClick(table()->viewport(), Qt::LeftButton, i ? Qt::ControlModifier : Qt::NoModifier,
                              rect.center());
        }
        EXPECT_EQ(table()->selectedRowList(), QList<int>(c.rows.begin(), c.rows.end()));
        table()->updateMenuEnabling();
        EXPECT_EQ(enabling(), c.enabled);
    }

    // A single row whose state cannot be read opens nothing that acts on it.
    select({0});
    table()->updateMenuEnabling();
    setDchs({});
    table()->updateMenuEnabling();
    EXPECT_EQ(enabling(), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(PriTabTest, RightClickKeepsTheSelectionOfTheLastRelease)
{
    threeDchs(0, 0, 0);
    select({0, 2});
    const QRect middle = table()->visualItemRect(table()->item(1, RuvPri_D_ChannelTableWidget::IdColumn));
    QTest::mouseClick(table()->viewport(), Qt::RightButton, Qt::NoModifier, middle.center());
    EXPECT_EQ(table()->selectedRowList(), (QList<int>{0, 2}));
    EXPECT_TRUE(krig::waitFor([this] { return table()->contextMenu()->isVisible(); }));
    table()->contextMenu()->close();
    EXPECT_EQ(enabling(), (std::vector<bool>{true, true, false, true, true}));

    // The keyboard opens the same menu for the rows it took.
    table()->setFocus();
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(table(), key, modifiers);
        EXPECT_TRUE(table()->contextMenu()->isVisible()) << key;
        table()->contextMenu()->close();
        EXPECT_EQ(table()->selectedRowList(), (QList<int>{0, 2}));
        EXPECT_EQ(enabling(), (std::vector<bool>{true, true, false, true, true}));
    }
}

TEST_F(PriTabTest, RowActionsReportEveryRowInOneBox)
{
    using Slot = void (RuvPri_D_ChannelTableWidget::*)(bool);
    struct Case {
        const char *name;
        Slot slot;
        QString head;       // the box's first line, up to its reason
        QStringList named;  // what it names: written, failed with the reason
        std::vector<std::optional<uint8_t>> states;  // spans 0..2 afterwards (nullopt: gone)
    };
    const Case cases[] = {
        {"activate", &RuvPri_D_ChannelTableWidget::activeActionProc,
         "Error:[Board#0] active D-Channel(0.0.2) failure ! for [",
         {"Written: [Board#0] D-Channel(0.0.0)", "Failed: [Board#0] D-Channel(0.0.2) ("},
         {3, 3, std::nullopt}},
        {"deactivate", &RuvPri_D_ChannelTableWidget::deactiveActionProc,
         "Error:[Board#0] deactive D-Channel(0.0.2) failure ! for [",
         {"Written: [Board#0] D-Channel(0.0.1)", "Failed: [Board#0] D-Channel(0.0.2) ("},
         {0, 0, std::nullopt}},
        {"delete", &RuvPri_D_ChannelTableWidget::deleteActionProc,
         "Error:[Board#0] delete D-Channel(0.0.2) failure ! for [",
         {"Written: [Board#0] D-Channel(0.0.0)", "Failed: [Board#0] D-Channel(0.0.2) (",
          "[Board#0] D-Channel(0.0.1) (it is active now)"},
         {std::nullopt, 3, std::nullopt}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        threeDchs(0, 3, 0);
        select({2, 0, 1});
        setDchs({{0, 0, 5, 1, 1, 20, 0, 0}, {0, 1, 6, 1, 1, 21, 1, 3}});  // span 2 goes behind the table's back
        krig::BoxRecorder boxes;
        (table()->*c.slot)(false);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[0].text, "Warning: confirm to do this ?");
        // A run with a failure tells it in an error box, every row in it.
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        const QString &text = boxes.shown[1].text;
        EXPECT_TRUE(text.startsWith(c.head)) << text.toStdString();
        for (const QString &named : c.named)
            EXPECT_TRUE(text.contains(named)) << named.toStdString() << "\n" << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("success")));
        for (uint8_t span = 0; span < 3; ++span) {
            const mcsim::DChannel *d = modelDch(span);
            EXPECT_EQ(d ? std::optional<uint8_t>(d->state) : std::nullopt, c.states[span]) << int(span);
        }
        // The table was read again: one row per D-channel left.
        EXPECT_EQ(table()->rowCount(), static_cast<int>(modelDchs().size()));
    }
}

// A D-channel whose state read is refused is neither activated nor
// deactivated: the box gives the read's reason, and its menu opens nothing.
TEST_F(PriTabTest, ADChannelWhoseStateWasNotReadIsNotActedOn)
{
    threeDchs(0, 3, 0);
    select({0, 1});
    ASSERT_EQ(rig.control("refuse 1455 -301 always").rfind("ok", 0), 0u);
    for (const auto slot : {&RuvPri_D_ChannelTableWidget::activeActionProc,
                            &RuvPri_D_ChannelTableWidget::deactiveActionProc}) {
        krig::BoxRecorder boxes;
        (table()->*slot)(false);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        // Each row is named with the read's reason.
        const QString &text = boxes.shown[1].text;
        EXPECT_EQ(text.mid(text.indexOf(QStringLiteral("Failed: "))).count(errorText(-301)), 2) << text.toStdString();
        EXPECT_FALSE(boxes.shown[1].text.contains(QStringLiteral("success")));
    }
    EXPECT_EQ(received(mcsim::kMtActiveDch), 0u);
    EXPECT_EQ(modelDch(0)->state, 0);
    EXPECT_EQ(modelDch(1)->state, 3);
    select({0});
    table()->updateMenuEnabling();
    for (QAction *action : table()->contextMenu()->actions())
        EXPECT_TRUE(action->isSeparator() || !action->isEnabled()) << action->text().toStdString();
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
}

TEST_F(PriTabTest, RowActionsAskFirst)
{
    threeDchs(0, 0, 0);
    select({0});
    krig::BoxRecorder boxes;
    boxes.answer = QMessageBox::Cancel;
    table()->activeActionProc(false);
    table()->deleteActionProc(false);
    table()->defaultActionProc(false);
    page.saveSpan_D_Channel_CfgInfo(false);
    EXPECT_EQ(boxes.shown.size(), 4u);
    EXPECT_EQ(modelDch(0)->state, 0);
    EXPECT_EQ(modelDchs().size(), 3u);
    EXPECT_EQ(modelDch(0)->ts, 5);
}

// "De&fault" and "Save Setting" both stop at the first active D-channel.
TEST_F(PriTabTest, DefaultAndSaveStopAtTheFirstActiveDChannel)
{
    struct Case {
        const char *name;
        bool save;
        std::vector<uint8_t> states;
        QString lastBox;
        std::vector<bool> changed;
    };
    const Case cases[] = {
        {"default", false, {0, 2, 0}, "Error:[Board#0] default D-Channel(0.0.1) failure [", {true, false, false}},
        {"default all", false, {0, 0, 0}, "Info:[Board#0] default D-Channel success !", {true, true, true}},
        {"save", true, {0, 1, 0}, "Error: [Board#0] Modify D-Channel failure, for D-Channel is active now !",
         {true, false, false}},
        {"save all", true, {0, 0, 0}, "Info: [Board#0] Modify D-Channel Success !", {true, true, true}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        threeDchs(c.states[0], c.states[1], c.states[2]);
        select({0, 1, 2});
        page.timeSlotCombo()->setCurrentText("23");
        page.layerCombo()->setCurrentText("Physical layer access");
        page.networkFlagCombo()->setCurrentText("Network side");
        page.fillSwitchTypeCombo(23);
        krig::BoxRecorder boxes;
        if (c.save)
            page.saveSpan_D_Channel_CfgInfo(false);
        else
            table()->defaultActionProc(false);
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_TRUE(boxes.shown[1].text.startsWith(c.lastBox)) << boxes.shown[1].text.toStdString();
        // Saved: the editor's values; defaulted: the board's defaults.
        const std::array<uint8_t, 4> want = c.save ? std::array<uint8_t, 4>{23, 2, 1, 23}
                                                   : std::array<uint8_t, 4>{16, 0, 0, 0};
        for (uint8_t span = 0; span < 3; ++span) {
            const mcsim::DChannel *d = modelDch(span);
            ASSERT_NE(d, nullptr);
            const std::array<uint8_t, 4> got{d->ts, d->l2, d->nf, d->swt};
            const std::array<uint8_t, 4> old{static_cast<uint8_t>(5 + span), 1, 1, static_cast<uint8_t>(20 + span)};
            EXPECT_EQ(got, c.changed[span] ? want : old) << int(span);
        }
    }
}

// A Default or Save Setting the MC refuses half way names, after the
// refused D-channel's text, the D-channels written before it, the refused
// one with its reason, and those not tried.
TEST_F(PriTabTest, APartialDefaultOrSaveNamesWhatWasWrittenFailedAndNotTried)
{
    const struct {
        const char *what;
        bool save;
        QString heading;
    } runs[] = {
        {"default", false, "Error:[Board#0] default D-Channel(0.0.1) failure [%1]!"},
        {"save", true, "Error: [Board#0] Modify D-Channel is failure [%1]!"},
    };
    for (const auto &run : runs) {
        SCOPED_TRACE(run.what);
        threeDchs(0, 0, 0);
        select({0, 1, 2});
        page.timeSlotCombo()->setCurrentText("23");
        page.layerCombo()->setCurrentText("Physical layer access");
        page.networkFlagCombo()->setCurrentText("Network side");
        page.fillSwitchTypeCombo(23);
        mcsim::Script refused;
        refused.mt = mcsim::kMtModifyDch;
        refused.skip = 1;
        refused.times = 1;
        refused.ret = 7;
        rig.mc.script(refused);
        krig::BoxRecorder boxes;
        if (run.save)
            page.saveSpan_D_Channel_CfgInfo(false);
        else
            table()->defaultActionProc(false);
        rig.mc.clearScripts();
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown[1].text.split(QLatin1Char('\n')),
                  QStringList({run.heading.arg(errorText(7)), "Written: [Board#0] D-Channel(0.0.0)",
                               "Failed: [Board#0] D-Channel(0.0.1) (" + errorText(7) + ")",
                               "Not tried: [Board#0] D-Channel(0.0.2)"}));
        EXPECT_NE(modelDch(0)->ts, 5);
        EXPECT_EQ(modelDch(1)->ts, 6);
        EXPECT_EQ(modelDch(2)->ts, 7);
    }
}

TEST_F(PriTabTest, SaveWithoutSelectionCallsNothing)
{
    threeDchs(0, 0, 0);
    // Nothing clicked yet: the boxes show nothing, so Save stays off and asks nothing.
    EXPECT_FALSE(page.saveButton()->isEnabled());
    krig::BoxRecorder boxes;
    page.saveSpan_D_Channel_CfgInfo(false);
    EXPECT_TRUE(boxes.shown.empty());
    // Values chosen, but no row selected: the error box.
    page.timeSlotCombo()->setCurrentText("23");
    page.layerCombo()->setCurrentText("Physical layer access");
    page.networkFlagCombo()->setCurrentText("Network side");
    page.fillSwitchTypeCombo(23);
    EXPECT_TRUE(page.saveButton()->isEnabled());
    page.saveSpan_D_Channel_CfgInfo(false);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Error: Modify D-Channel failure,for have no choice channel!");
    EXPECT_EQ(received(mcsim::kMtGetDchStatus), 3u);  // the refresh's state pass only
}

// Default with no row selected (its action pressed all the same) writes
// nothing, so it tells no success either.
TEST_F(PriTabTest, DefaultWithoutSelectionTellsNoSuccess)
{
    threeDchs(0, 0, 0);
    table()->clearSelection();
    krig::BoxRecorder boxes;
    table()->defaultActionProc(false);
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.back().text.toStdString();
    EXPECT_EQ(received(mcsim::kMtModifyDch), 0u);
}

// The selection names D-channels, not row numbers: a refresh that moves
// rows keeps it on its D-channels, and a D-channel whose row goes leaves it,
// so "Save Setting" never acts on a D-channel nobody selected.
TEST_F(PriTabTest, TheSelectionFollowsItsDChannels)
{
    struct Case {
        const char *name;
        std::vector<ModelDch> before;
        std::vector<int> rows;  // selected before the change
        std::function<void()> change;
        QList<int> rowsAfter;
        std::vector<uint8_t> savedIds;  // D-channels "Save Setting" writes afterwards
    };
    const std::vector<ModelDch> oneThreeFive = {
        {0, 0, 5, 1, 1, 20, 1, 0}, {0, 1, 6, 1, 1, 21, 3, 0}, {0, 2, 7, 1, 1, 22, 5, 0}};
    const Case cases[] = {
        {"a lower id comes", oneThreeFive, {1},
         [&] {
             std::vector<ModelDch> more = oneThreeFive;
             more.push_back({0, 3, 8, 1, 1, 23, 2, 0});
             setDchs(more);
             refresh();
         },
         {2}, {3}},
        {"the selected D-channel is deleted", oneThreeFive, {0},
         [&] {
             krig::BoxRecorder boxes;
             table()->deleteActionProc(false);
         },
         {}, {}},
        {"one of two selected goes behind the table's back", oneThreeFive, {0, 2},
         [&] {
             setDchs({oneThreeFive[1], oneThreeFive[2]});
             refresh();
         },
         {1}, {5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setDchs(c.before);
        refresh();
        select(c.rows);
        c.change();
        EXPECT_EQ(table()->selectedRowList(), c.rowsAfter);
        page.timeSlotCombo()->setCurrentText("23");
        page.layerCombo()->setCurrentText("Physical layer access");
        page.networkFlagCombo()->setCurrentText("Network side");
        page.fillSwitchTypeCombo(23);
        krig::BoxRecorder boxes;
        page.saveSpan_D_Channel_CfgInfo(false);
        std::vector<uint8_t> saved;
        for (const auto &[at, d] : modelDchs())
            if (d.ts == 23)
                saved.push_back(d.id);
        EXPECT_EQ(saved, c.savedIds);
    }
}

// A row pressed whose read is refused: nothing of the row before stays in
// the editor, and no Save writes that row (not even with values chosen by
// hand) until a read of it works.
TEST_F(PriTabTest, ARowWhoseReadFailedIsNeverWrittenWithTheRowBeforesValues)
{
    threeDchs(0, 0, 0);
    select({0});
    ASSERT_EQ(page.timeSlotCombo()->currentText(), QStringLiteral("5"));
    ASSERT_TRUE(page.saveButton()->isEnabled());
    ASSERT_EQ(rig.control("refuse 1453 -301").rfind("ok", 0), 0u);
    select({1});
    for (RuvCodeCombo *box : {page.timeSlotCombo(), page.layerCombo(), page.networkFlagCombo(), page.switchTypeCombo()})
        EXPECT_FALSE(box->hasChoice());
    EXPECT_FALSE(page.saveButton()->isEnabled());
    page.timeSlotCombo()->setCurrentText("23");
    page.layerCombo()->setCurrentText("Physical layer access");
    page.networkFlagCombo()->setCurrentText("Network side");
    page.fillSwitchTypeCombo(23);
    EXPECT_FALSE(page.saveButton()->isEnabled());
    krig::BoxRecorder boxes;
    page.saveSpan_D_Channel_CfgInfo(false);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(received(mcsim::kMtModifyDch), 0u);
    EXPECT_EQ(modelDch(1)->ts, 6);

    // Read again: its own values, and the writes open.
    select({1});
    EXPECT_EQ(page.timeSlotCombo()->currentText(), QStringLiteral("6"));
    EXPECT_TRUE(page.saveButton()->isEnabled());
}

// The keyboard moves the highlight: the row reached is read into the editor
// and is what Save writes, not the row clicked before.
TEST_F(PriTabTest, KeyboardMovesReadTheRowAndSaveWritesIt)
{
    threeDchs(0, 0, 0);
    select({0});
    table()->setFocus();
    QTest::keyClick(table(), Qt::Key_Down);
    EXPECT_EQ(page.timeSlotCombo()->currentText(), QStringLiteral("6"));
    EXPECT_EQ(table()->selectedRowList(), (QList<int>{1}));
    page.timeSlotCombo()->setCurrentText("23");
    krig::BoxRecorder boxes;
    page.saveSpan_D_Channel_CfgInfo(false);
    EXPECT_EQ(modelDch(0)->ts, 5);
    EXPECT_EQ(modelDch(1)->ts, 23);

    // Shift+Down takes the next row in; a refused read of it keeps Save shut.
    ASSERT_EQ(rig.control("refuse 1453 -301").rfind("ok", 0), 0u);
    QTest::keyClick(table(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(table()->selectedRowList().size(), 2);
    EXPECT_FALSE(page.saveButton()->isEnabled());
    page.saveSpan_D_Channel_CfgInfo(false);
    EXPECT_EQ(received(mcsim::kMtModifyDch), 1u);
}

// A state read refused while saving: the MC's reason, never a success.
TEST_F(PriTabTest, ARefusedStateReadStopsSaveAndDefaultWithTheReason)
{
    threeDchs(0, 0, 0);
    select({0, 1});
    page.timeSlotCombo()->setCurrentText("23");
    const struct {
        const char *what;
        std::function<void()> run;
        QString failure;
    } runs[] = {
        {"save", [&] { page.saveSpan_D_Channel_CfgInfo(false); },
         QStringLiteral("Error: [Board#0] Modify D-Channel is failure [")},
        {"default", [&] { table()->defaultActionProc(false); },
         QStringLiteral("Error:[Board#0] default D-Channel(0.0.0) failure [")},
    };
    for (const auto &run : runs) {
        SCOPED_TRACE(run.what);
        ASSERT_EQ(rig.control("refuse 1455 -301").rfind("ok", 0), 0u);
        krig::BoxRecorder boxes;
        run.run();
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[1].text.startsWith(run.failure)) << boxes.shown[1].text.toStdString();
        EXPECT_TRUE(boxes.shown[1].text.contains(errorText(-301))) << boxes.shown[1].text.toStdString();
    }
    EXPECT_EQ(received(mcsim::kMtModifyDch), 0u);
}

// The HDLC state window shows counters read now, or does not open: before
// any row was read nothing is asked; a refused read is told with the MC's
// reason, the D-channel named, and no window shows the counters of before.
TEST_F(PriTabTest, HdlcStateShowsTheClickedDChannelOrWhyNot)
{
    qRegisterMetaType<const PRI_SPAN_D_CHANNEL_CFG_INFO *>();
    RuvHDLC_StateDlg *dlg = table()->hdlcDialog();
    krig::BoxRecorder boxes;
    {
        // A window run would have been closed by the watch before the call returned.
        krig::OnShown close(dlg, [dlg] { dlg->reject(); });
        table()->ok_HDLC_StateActionProc(false);
        EXPECT_FALSE(close.fired());
    }
    EXPECT_EQ(received(mcsim::kMtTransX), 0u);
    EXPECT_TRUE(boxes.shown.empty());

    setDchs({{1, 2, 16, 0, 0, 34, 4}});
    refresh();
    QSignalSpy clicked(table(), &RuvPri_D_ChannelTableWidget::clickedTableRecordInfo);
    select({0});
    ASSERT_EQ(clicked.count(), 1);
    {
        krig::OnShown close(dlg, [dlg] { dlg->reject(); });
        table()->ok_HDLC_StateActionProc(false);
        EXPECT_TRUE(close.fired());
    }
    EXPECT_EQ(dlg->heading()->text(), "Signal Channel HDLC State @PRI(0.0.10)");
    for (int k = 0; k < RuvHDLC_StateDlg::kCounters; ++k)
        EXPECT_EQ(dlg->valueField(k)->text(), QString::number(k + 1 + 2)) << k;  // first read of channel 2
    EXPECT_TRUE(boxes.shown.empty());

    ASSERT_EQ(rig.control("refuse 1411 7").rfind("ok", 0), 0u);
    const size_t asked = received(mcsim::kMtTransX);
    {
        krig::OnShown close(dlg, [dlg] { dlg->reject(); });
        table()->ok_HDLC_StateActionProc(false);
        EXPECT_FALSE(close.fired());
    }
    EXPECT_EQ(received(mcsim::kMtTransX), asked + 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("@PRI(0.0.10)"))) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(errorText(7))) << boxes.shown[0].text.toStdString();
}

// ---- under the console's main window ---------------------------------------------------------

// The tab under the console's main window, whose pollers read the node
// list from the stand-in MC.
class PriTabUnderTheConsoleTest : public krig::ChassisWindowTest {
protected:
    PriTabUnderTheConsoleTest() : krig::ChassisWindowTest("pritabconsole") {}
};

// A D-channel written after its node was removed says the node is gone,
// not the MC's "bad parameter" for a node it no longer has; a refusal while
// the node is listed keeps the MC's own reason.
TEST_F(PriTabUnderTheConsoleTest, ASaveAfterTheNodeWasRemovedSaysTheNodeIsGone)
{
    ASSERT_TRUE(rig.mc.network().updateNode(krig::kPriNode, [](mcsim::Node &n) {
        mcsim::DChannel c;
        c.ts = 16;
        c.swt = 34;
        n.voip.pri[krig::kPriSlot].dchs[{0, 0}] = c;
    }));
    ASSERT_NO_FATAL_FAILURE(link());
    boxes.answer = QMessageBox::Ok;
    RuvSignalBrdPriDChannelCfgTabPage page(&hiddenParent);
    page.show();
    const RUVBOARD board = krig::PriBoard();
    page.updatePriBoardInfoProc(&board);
    RuvPri_D_ChannelTableWidget *table = page.dChannelTableWidget();
    ASSERT_EQ(table->rowCount(), 1);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualItemRect(table->item(0, RuvPri_D_ChannelTableWidget::IdColumn)).center());
    ASSERT_TRUE(page.saveButton()->isEnabled());
    const QString gone = QStringLiteral("Node 0 is no longer in the MC's node list");

    ASSERT_EQ(rig.control("refuse 1455 -11").rfind("ok", 0), 0u);
    page.saveSpan_D_Channel_CfgInfo(false);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_TRUE(boxes.shown[1].text.contains(errorText(-11))) << boxes.shown[1].text.toStdString();
    EXPECT_FALSE(boxes.shown[1].text.contains(gone));
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);

    ASSERT_TRUE(rig.mc.network().removeNode(krig::kPriNode));
    ASSERT_TRUE(krig::waitFor([&] { return !boards(krig::kPriNode).exist; }));
    const struct {
        const char *what;
        std::function<void()> run;
    } runs[] = {
        {"Save", [&] { page.saveSpan_D_Channel_CfgInfo(false); }},
        {"Activate", [&] { table->activeActionProc(false); }},
    };
    for (const auto &run : runs) {
        SCOPED_TRACE(run.what);
        boxes.shown.clear();
        run.run();
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[1].text.contains(gone)) << boxes.shown[1].text.toStdString();
        EXPECT_FALSE(boxes.shown[1].text.contains(errorText(-556))) << boxes.shown[1].text.toStdString();
    }
    EXPECT_EQ(received(mcsim::kMtModifyDch), 0u);
}

// ---- held to the list's fill -------------------------------------------------------------------

class PriTabHeldTest : public krig::GatedChassisTest {
protected:
    PriTabHeldTest() : krig::GatedChassisTest("pritabheld") {}

    // One stopped D-channel on trunk span 0.0.0 of the PRI board.
    void putDch()
    {
        ASSERT_TRUE(rig.mc.network().updateNode(krig::kPriNode, [](mcsim::Node &n) {
            mcsim::DChannel c;
            c.ts = 16;
            c.swt = 34;
            n.voip.pri[krig::kPriSlot].dchs = {{{0, 0}, c}};
        }));
    }

    // The MC takes the PRI board out and puts another in, with a D-channel
    // where the table shows one; returns once the console counted the change.
    void replacePri()
    {
        const RuvUnit node{RuvUnit::Node, krig::kPriNode};
        const quint64 seen = RuvNetworkChanges::changedAt(node);
        ASSERT_NO_FATAL_FAILURE(control("board remove 0 R0"));
        ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::changedAt(node) > seen; }));
        ASSERT_NO_FATAL_FAILURE(control("board add 0 R0 PRI"));
        ASSERT_TRUE(krig::waitFor([&] { return boards(krig::kPriNode).rSlotType[krig::kPriSlot] == BRD_TYPE_PRI; }));
        ASSERT_NO_FATAL_FAILURE(putDch());
    }
};

// The tab showed the PRI board's D-channels; the MC replaces the board by
// one with a D-channel on the same span. The row clicked again reads it
// (answered 0) and each write reads its state first: neither is the list's
// fill, so nothing reaches the new board. The list read again (the
// window's Refresh or a board chosen) lets the write go.
TEST_F(PriTabHeldTest, WritesWaitForTheListsFillNotForARowsRead)
{
    ASSERT_NO_FATAL_FAILURE(putDch());
    ASSERT_NO_FATAL_FAILURE(link());
    boxes.answer = QMessageBox::Ok;
    RuvSignalBrdPriDChannelCfgTabPage page(&hiddenParent);
    page.show();
    const RUVBOARD board = krig::PriBoard();
    RuvPri_D_ChannelTableWidget *table = page.dChannelTableWidget();
    const auto clickRow = [&] {
        ASSERT_EQ(table->rowCount(), 1);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                          table->visualItemRect(table->item(0, RuvPri_D_ChannelTableWidget::IdColumn)).center());
    };
    struct Case {
        const char *name;
        uint16_t write;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"Save", mcsim::kMtModifyDch, [&] { page.saveSpan_D_Channel_CfgInfo(false); }},
        {"Activate", mcsim::kMtActiveDch, [&] { table->activeActionProc(false); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        page.updatePriBoardInfoProc(&board);
        ASSERT_NO_FATAL_FAILURE(clickRow());
        ASSERT_TRUE(page.saveButton()->isEnabled());
        ASSERT_NO_FATAL_FAILURE(replacePri());
        const size_t writes = received(c.write);
        const size_t rowReads = received(mcsim::kMtGetDch);
        ASSERT_NO_FATAL_FAILURE(clickRow());
        EXPECT_GT(received(mcsim::kMtGetDch), rowReads);
        boxes.shown.clear();
        c.run();
        EXPECT_EQ(received(c.write), writes);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_TRUE(boxes.shown.back().text.contains(QStringLiteral("changed since this window read it")))
            << boxes.shown.back().text.toStdString();

        page.updatePriBoardInfoProc(&board);
        ASSERT_NO_FATAL_FAILURE(clickRow());
        c.run();
        EXPECT_EQ(received(c.write), writes + 1);
    }
}

}  // namespace

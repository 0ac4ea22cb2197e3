// The console in Chinese: windows opened in English and switched to the
// real translation show no English the translation translates (names and
// numbers may stay), and at their default sizes their boxes hold their
// texts whole, in both languages.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "boards/ruv6000signalbrdcfgdlg.h"
#include "boards/statinfotabpage.h"
#include "signalling/ruvsiptrunkstatinfotabpage.h"
#include "ss7/ruvss7brdsignalstackbatchcicgroupconfigwidget.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "fibre/fiberinterfacebrdviewtab.h"
#include "fake_node_context.h"
#include "language_rig.h"
#include "mc_rig.h"
#include "mother/ruvresetcomponentdialog.h"
#include "mother/ruvresetcomponenttreeview.h"
#include "nodes/ruv4000mainboardicon.h"
#include "nodes/ruv6000mainboardicon.h"
#include "ruv.h"
#include "scenario.h"
#include "signalling/ruvprid_channeltreewidgetitem.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "signalling/ruvsignalbrdprispantree.h"
#include "spans/ruvspanbrdmixturevoicecfgtabpage.h"
#include "schemes/ruvss7loopbackscheme.h"
#include "spans/ruvspanbrdwarningmsgtabpage.h"
#include "ss7/ruvss7brdsignalstackaddwidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidget.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidgetstatustabpage.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidget.h"
#include "ss7/ruvss7brdsignalstackmodifywidget.h"
#include "ss7/ruvss7brdsignalstackspantimeslotstatuswatchalldlg.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgroupwidget.h"
#include "ss7/ss7stackmodel.h"
#include "text_rig.h"

static void initTextImages() { Q_INIT_RESOURCE(images); }

namespace {

using krig::waitFor;

class ChineseTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        initTextImages();
        ASSERT_TRUE(chinese.loaded());
        ASSERT_GT(sources.count(), 0);
        setMainWindowParent(&hiddenParent);
    }
    void TearDown() override
    {
        chinese.off();
        setMainWindowParent(nullptr);
    }

    QStringList english(const QWidget *top) const { return krig::englishLeft(top, sources); }

    krig::TranslatedSources sources;
    krig::Chinese chinese;
    QWidget hiddenParent;
};

struct Standalone {
    const char *name;
    std::function<QWidget *(QWidget *parent)> make;
    bool sized;  // its default size is checked to hold its texts
};

// Windows and panes that stand alone: made and shown in English, then the
// language switched under them.
const Standalone kStandalone[] = {
    {"Add Stack", [](QWidget *p) { return new RuvSS7BrdSignalStackAddWidget(p); }, true},
    {"circuit watch", [](QWidget *p) { return new RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg(p); }, true},
    {"link pane", [](QWidget *p) { return new RuvSS7BrdSignalStackLinkModifyWidget(p); }, false},
    {"CIC group pane", [](QWidget *p) { return new RuvSS7BrdSignalStackCICGroupModifyWidget(p); }, false},
    {"CIC status tab", [](QWidget *p) { return new RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage(p); }, true},
    {"D-channel tab", [](QWidget *p) { return new RuvSignalBrdPriDChannelCfgTabPage(p); }, true},
    {"span alarm tab", [](QWidget *p) { return new RuvSpanBrdWarningMsgTabPage(p); }, false},
    {"Mix tab", [](QWidget *p) { return new RuvSpanBrdMixtureVoiceCfgTabPage(p); }, true},
    {"component list", [](QWidget *p) { return new RuvResetComponentTreeView(p); }, true},
    {"Re&set Components...", [](QWidget *p) { return new RuvResetComponentDialog(p); }, true},
    {"RUV6000 mother board icon", [](QWidget *p) { return new Ruv6000MainBoardIcon(p); }, false},
    {"RUV4000 mother board icon", [](QWidget *p) { return new Ruv4000MainBoardIcon(p); }, false},
    {"SS7(LoopBack)-E1", [](QWidget *p) { return new RuvSS7BrdSignalStackLoopBackSchemeConfigWidget(p); }, true},
    {"RUV1000 SS7(LoopBack)-E1", [](QWidget *p) { return new Ruv1000SS7BrdSignalStackLoopBackSchemeConfigWidget(p); },
     true},
    {"Watch All CIC Groups", [](QWidget *p) { return new RuvSS7BrdSignalStackWatchAllCICGroupWidget(p); }, true},
    {"fibre board view", [](QWidget *p) { return new FiberInterfaceBrdViewTab(p); }, true},
};

std::string Joined(const QStringList &texts) { return texts.join(QLatin1Char('\n')).toStdString(); }

// The window made and shown in host at the D-channel tab's room inside the
// signal board dialog at its least size (a window at its own size).
std::unique_ptr<QWidget> openInRoom(const Standalone &s, QWidget &host)
{
    host.resize(946, 625);
    std::unique_ptr<QWidget> made(s.make(&host));
    if (!made->isWindow())
        made->resize(host.size());
    made->show();
    QCoreApplication::processEvents();
    return made;
}

TEST_F(ChineseTextsTest, StandaloneWindowsLeaveNoEnglishAfterTheSwitch)
{
    for (const Standalone &s : kStandalone) {
        SCOPED_TRACE(s.name);
        QWidget host;
        host.resize(900, 700);
        std::unique_ptr<QWidget> made(s.make(&host));
        QWidget *w = made.get();
        w->show();
        QCoreApplication::processEvents();
        const auto before = krig::shownTexts(w);
        chinese.on();
        QCoreApplication::processEvents();
        EXPECT_EQ(Joined(english(w)), "");
        // Something did change: the walk saw the window's texts.
        EXPECT_NE(krig::shownTexts(w), before);
        // The boxes grew with their texts: a switch on an open window cuts nothing.
        if (s.sized) {
            EXPECT_EQ(Joined(krig::cutTexts(w)), "");
        }
        chinese.off();
        made.reset();
    }
}

// The language switched under an open window, both ways: each label,
// button, header and combo then holds its text as it does in the same
// window opened fresh in that language (not at the width of the language
// before).
TEST_F(ChineseTextsTest, ASwitchCutsNothingAFreshWindowHolds)
{
    for (const bool toChinese : {true, false}) {
        for (const Standalone &s : kStandalone) {
            SCOPED_TRACE(std::string(s.name) + (toChinese ? " to Chinese" : " to English"));
            std::vector<std::unique_ptr<QWidget>> hosts;
            EXPECT_EQ(Joined(krig::switchedCuts(chinese, toChinese, [&] {
                          hosts.push_back(std::make_unique<QWidget>());
                          return openInRoom(s, *hosts.back());
                      })),
                      "");
        }
    }
}

// The English console shows English only: no hint or header written in
// Chinese in the source, and each comes back when the language does.
TEST_F(ChineseTextsTest, EnglishWindowsShowNoChinese)
{
    std::vector<Standalone> windows(std::begin(kStandalone), std::end(kStandalone));
    windows.push_back({"SIP trunk statistics", [](QWidget *p) { return new RuvSipTrunkStatinfoTabpage(p); }, false});
    windows.push_back({"DSP statistics", [](QWidget *p) { return new StatinfoTabPage(p); }, false});
    windows.push_back(
        {"batch CIC editor", [](QWidget *p) { return new RuvSS7BrdSignalStackBatchCICGroupConfigWidget(p); }, false});
    const QRegularExpression han(QStringLiteral("\\p{Han}"));
    const auto chineseShown = [&](const QWidget *w) {
        QStringList found;
        for (const auto &[where, text] : krig::shownTexts(w))
            if (text.contains(han))
                found << where + QStringLiteral(": ") + text;
        return found;
    };
    for (const Standalone &s : windows) {
        SCOPED_TRACE(s.name);
        QWidget host;
        host.resize(900, 700);
        std::unique_ptr<QWidget> made(s.make(&host));
        made->show();
        QCoreApplication::processEvents();
        EXPECT_EQ(Joined(chineseShown(made.get())), "");
        chinese.on();
        QCoreApplication::processEvents();
        EXPECT_NE(Joined(chineseShown(made.get())), "");
        chinese.off();
        QCoreApplication::processEvents();
        EXPECT_EQ(Joined(chineseShown(made.get())), "");
    }
}

TEST_F(ChineseTextsTest, MotherBoardMenusSpeakTheirModelsTexts)
{
    Ruv6000MainBoardIcon ruv6000;
    Ruv4000MainBoardIcon ruv4000;
    chinese.on();
    struct Case {
        RuvMainBoardIcon *icon;
        const char *context;
        const char *property;
    };
    for (const Case &c : {Case{&ruv6000, "Ruv6000MainBoardIcon", "&Property"},
                          Case{&ruv4000, "Ruv4000MainBoardIcon", "&Property..."}}) {
        SCOPED_TRACE(c.context);
        const QString translated = krig::Chinese::text(c.context, c.property);
        ASSERT_NE(translated, QString::fromLatin1(c.property));
        EXPECT_EQ(c.icon->propertyAction()->text(), translated);
        for (QAction *a : c.icon->boardMenu()->actions())
            EXPECT_FALSE(sources.isEnglishSource(a->text())) << a->text().toStdString();
    }
}

// Windows at their default size: every label, button, box title, list
// entry and header holds its text, in English and in Chinese.
TEST_F(ChineseTextsTest, DefaultSizesHoldTheirTextsInBothLanguages)
{
    for (const bool inChinese : {false, true}) {
        if (inChinese)
            chinese.on();
        for (const Standalone &s : kStandalone) {
            if (!s.sized)
                continue;
            SCOPED_TRACE(std::string(s.name) + (inChinese ? " in Chinese" : " in English"));
            QWidget host;
            const std::unique_ptr<QWidget> made = openInRoom(s, host);
            EXPECT_EQ(Joined(krig::cutTexts(made.get())), "");
            EXPECT_EQ(Joined(krig::overlappingWidgets(made.get())), "");
        }
    }
}

// Words a translation carries across: an entry whose source names one of
// these says it with one of its Chinese words. A source copied from another
// window (a D-channel help over a span's alarm bits) reads wrong in one
// language while the other reads right; this finds it.
TEST(ChineseCatalogue, TheTermsASourceNamesReachItsTranslation)
{
    struct Term {
        const char *english;  // a pattern, case ignored
        QStringList chinese;
    };
    const Term terms[] = {
        {"d-?chan+(el|le)", {QStringLiteral("D通道"), QStringLiteral("D信道")}},
        {"\\bhelp\\b", {QStringLiteral("帮助")}},
        {"\\balarm", {QStringLiteral("告警"), QStringLiteral("报警")}},
        {"\\bdescription\\b", {QStringLiteral("描述"), QStringLiteral("说明")}},
        {"firmware", {QStringLiteral("固件")}},
        {"loop-?back", {QStringLiteral("环回"), QStringLiteral("自环")}},
        {"temperature", {QStringLiteral("温度")}},
        {"\\bfan\\b", {QStringLiteral("风扇")}},
        {"password", {QStringLiteral("密码")}},
        {"gateway", {QStringLiteral("网关")}},
    };
    QStringList wrong;
    int named = 0;
    krig::forEachCatalogueEntry([&](const QString &source, const QString &translation, bool) {
        for (const Term &t : terms) {
            if (!source.contains(QRegularExpression(QLatin1String(t.english), QRegularExpression::CaseInsensitiveOption)))
                continue;
            ++named;
            if (std::none_of(t.chinese.begin(), t.chinese.end(), [&](const QString &w) { return translation.contains(w); }))
                wrong << QStringLiteral("\"%1\" -> \"%2\"").arg(source, translation);
        }
    });
    EXPECT_GT(named, 0);
    EXPECT_EQ(Joined(wrong), "");
}

// ---- the signal board dialog against the demo network -------------------------------------

class ChineseSignalBoardTest : public ChineseTextsTest {
protected:
    void SetUp() override
    {
        ChineseTextsTest::SetUp();
        krig::McRig::useFreshLogDir("chinesetexts");
        const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
        ASSERT_TRUE(demo);
        mcsim::LoadScenario(*demo, rig.mc.network());
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(krig::waitLinkOk());
        for (int n = 0; n < 4; ++n) {
            const unsigned char type = n < 3 ? std::array<unsigned char, 3>{3, 4, 6}[n] : 255;
            node0.rSlots[n].brdType = type;
            node0.rSlots[n].brdStatus = type == 255 ? 0 : 4;
        }
        node0.tSlots[0].brdType = BRD_TYPE_TRUNK;
    }
    void TearDown() override
    {
        dialog.reset();
        OAM_sr_settimeout(22000);
        OAM_Api_Uninit();
        ChineseTextsTest::TearDown();
    }

    krig::McRig rig;
    krig::FakeNodeContext node0{0};
    std::unique_ptr<RuvSignalBrdCfgDlg> dialog;
};

TEST_F(ChineseSignalBoardTest, TheDialogSwitchesAtOnceAndLeavesNoEnglish)
{
    dialog = std::make_unique<Ruv6000SignalBrdCfgDlg>(&node0);
    dialog->selectBoard(0);
    dialog->execute();
    QCoreApplication::processEvents();
    // The D-channel tab's span tree, filled in English.
    dialog->tabWidget()->setCurrentWidget(dialog->priPage());
    QCoreApplication::processEvents();
    ASSERT_NE(dialog->priSpanTree()->trunkItem(0)->treeWidget(), nullptr);
    const QString englishStatus = dialog->statusLabel()->text();
    const QString englishBoard = dialog->boardItem(0)->text(0);
    const QString englishTrunk = dialog->priSpanTree()->trunkItem(0)->text(0);
    chinese.on();
    // The trees and the status line at once, not at the next refresh.
    EXPECT_NE(dialog->statusLabel()->text(), englishStatus);
    EXPECT_NE(dialog->boardItem(0)->text(0), englishBoard);
    EXPECT_NE(dialog->priSpanTree()->trunkItem(0)->text(0), englishTrunk);
    EXPECT_EQ(Joined(english(dialog.get())), "");

    // The D-channel tab at the dialog's default size.
    EXPECT_EQ(Joined(krig::cutTexts(dialog->priPage())), "");
}

// A board state has one name in the window: the status line names the
// chosen board's state as the legend row of its picture does.
TEST_F(ChineseSignalBoardTest, TheStatusLineNamesABoardStateAsTheLegendDoes)
{
    // The states the legend pictures, top to bottom; row 0 is the empty slot.
    const int legendStates[RuvSignalBrdCfgDlg::kLegendRows] = {0, 4, 1, 2, 3, 5, 6};
    dialog = std::make_unique<Ruv6000SignalBrdCfgDlg>(&node0);
    dialog->selectBoard(0);
    dialog->execute();
    for (const bool inChinese : {false, true}) {
        chinese.set(inChinese);
        for (int row = 1; row < RuvSignalBrdCfgDlg::kLegendRows; ++row) {
            SCOPED_TRACE(std::to_string(row) + (inChinese ? " in Chinese" : " in English"));
            node0.rSlots[0].brdStatus = legendStates[row];
            dialog->selectBoard(0);
            QCoreApplication::processEvents();
            const QString status = dialog->statusLabel()->text();
            const QString legend = dialog->legendText(row)->text();
            EXPECT_TRUE(status.endsWith(QLatin1Char(' ') + legend)) << status.toStdString() << " / " << legend.toStdString();
        }
    }
}

// The dialog opened in one language and switched to the other: its legend,
// trees and panes hold their texts as the dialog opened fresh in that
// language does.
TEST_F(ChineseSignalBoardTest, ASwitchCutsNothingTheFreshDialogHolds)
{
    for (const bool toChinese : {true, false}) {
        SCOPED_TRACE(toChinese ? "to Chinese" : "to English");
        EXPECT_EQ(Joined(krig::switchedCuts(chinese, toChinese, [this] {
                      dialog = std::make_unique<Ruv6000SignalBrdCfgDlg>(&node0);
                      dialog->selectBoard(0);
                      dialog->execute();
                      dialog->show();
                      QCoreApplication::processEvents();
                      return dialog.get();
                  })),
                  "");
    }
}

// The SS7 board's stack, link and CIC group panes at the dialog's default
// size, in both languages: each text whole, nothing drawn over anything
// else, no field of the link pane out of sight.
TEST_F(ChineseSignalBoardTest, Ss7PanesHoldTheirTextsAndFieldsInBothLanguages)
{
    dialog = std::make_unique<Ruv6000SignalBrdCfgDlg>(&node0);
    dialog->selectBoard(0);
    dialog->execute();
    dialog->show();
    QCoreApplication::processEvents();
    dialog->clickedSignalBoardProc(dialog->boardItem(1));
    RuvSS7BrdSignalStackCfgTabPage *page = dialog->ss7Page();
    ASSERT_TRUE(waitFor([&] { return !page->loadTimer()->isActive() && !page->stackList().empty(); }));
    dialog->tabWidget()->setCurrentWidget(page);
    for (const bool inChinese : {false, true}) {
        if (inChinese)
            chinese.on();
        SCOPED_TRACE(inChinese ? "in Chinese" : "in English");
        for (const int kind : {kSs7ItemStack, kSs7ItemLink, kSs7ItemCicGroup}) {
            SCOPED_TRACE(kind);
            const RuvSS7BrdSignalStackTreeWidgetItem *item = krig::firstSs7Item(page, kind);
            ASSERT_NE(item, nullptr);
            page->clickedSS7BrdSignalStackItemProc(item);
            QCoreApplication::processEvents();
            if (inChinese) {
                EXPECT_EQ(Joined(english(dialog.get())), "");
            }
            QWidget *pane = kind == kSs7ItemStack  ? static_cast<QWidget *>(page->stackPane())
                            : kind == kSs7ItemLink ? static_cast<QWidget *>(page->linkPane())
                                                   : static_cast<QWidget *>(page->cicGroupPane());
            if (kind == kSs7ItemCicGroup) {
                RuvSS7BrdSignalStackCICGroupModifyWidget *cic = page->cicGroupPane();
                cic->tabWidget()->setCurrentWidget(cic->statusTab());
                QCoreApplication::processEvents();
            }
            EXPECT_EQ(Joined(krig::cutTexts(pane)), "");
            EXPECT_EQ(Joined(krig::overlappingWidgets(pane)), "");
            EXPECT_EQ(Joined(krig::clippedWidgets(pane)), "");
        }
    }
}

}  // namespace

// The MC and PRD property dialogs against the stand-in MC, opened the way
// the operator opens them (menu entry or double-click): what each page
// reads and sends, the ranges its edits take, a failed read, the checks before the
// maximum node number goes out, the per-parameter reports, the channel
// schemes, the questions, "Default" after a failed read, the choices that
// gate Apply, a language change and a lost link.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QValidator>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "box_rig.h"
#include "language_rig.h"
#include "mc_model.h"
#include "params_model.h"
#include "probe_rig.h"
#include "report_rig.h"
#include "text_rig.h"
#include "unit_rig.h"
#include "units/mcadvancedtab.h"
#include "units/mcextendtab.h"
#include "units/mcpropertydlg.h"
#include "units/prdadvancedtab.h"
#include "units/prdextendtab.h"
#include "units/prdpropertydlg.h"
#include "widgets/ruvcodecombo.h"

namespace {

using mcsim::CfgKind;
using mcsim::ParamList;

// Number of immediate parameters on the MC's Extend page, choices and number edits together. The
// choices come first, so a loop from kChoiceCount up to this bound visits just the number edits.
constexpr uint16_t kMcExtImmediate = McExtendTab::kImmediateCount;
// A value the field does not take: Apply is shut, no box, nothing sent.
const char *const kShut = "(shut)";

// Looks the text up under the page's own translation context, so an expected message is built from
// the same source text the page uses. With no translator installed, Qt hands the source text back.
QString tr(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

class UnitPropertyTest : public krig::UnitRigTest {
protected:
    // The order matters: the base fixture has to be up before the menus are asked for their
    // dialogs, and the dialogs are checked before their pages are fetched. A fatal failure here
    // makes gtest skip the test body, so the tests use the pointers unchecked.
    void SetUp() override
    {
        krig::UnitRigTest::SetUp();
        mcDlg = mcMenu->propertyDlg();
        prdDlg = prdMenu->propertyDlg();
        ASSERT_NE(mcDlg, nullptr);
        ASSERT_NE(prdDlg, nullptr);
        // The MC's maximum node number is checked against the nodes of this manager, so the page
        // gets it before a test presses Apply.
        mcDlg->extendTab()->setDevManager(&manager);
        mcAdv = mcDlg->advancedTab();
        mcExt = mcDlg->extendTab();
        prdAdv = prdDlg->advancedTab();
        prdExt = prdDlg->extendTab();
    }

    void openMc() { mcMenu->propertyAction()->trigger(); }
    // Puts the PRD in place first, because the menu entry opens the dialog for that unit. The
    // ASSERT only leaves this helper: after a failure the dialog is not opened, but the calling
    // test goes on.
    void openPrd(int number)
    {
        ASSERT_NE(placePrd(number), nullptr);
        prdMenu->propertyAction()->trigger();
    }

    // Messages of type mt the stand-in MC has received so far.
    size_t got(uint16_t mt) const { return rig.received(mt); }

    // Picks the recorded boxes of one kind in the order they came up. The result is a copy, so it
    // stays good after boxes.shown is cleared for the next case, and comparing it with a whole
    // list checks the number of boxes as well as their texts.
    std::vector<QString> texts(MsgBoxKind kind) const
    {
        std::vector<QString> out;
        for (const auto &box : boxes.shown)
            if (box.kind == kind)
                out.push_back(box.text);
        return out;
    }

    // Not owned: these belong to the menus' dialogs, which hide on closing instead of being
    // destroyed, so the pointers stay good across several openings within a test.
    McPropertyDlg *mcDlg = nullptr;
    PrdPropertyDlg *prdDlg = nullptr;
    McAdvancedTab *mcAdv = nullptr;
    McExtendTab *mcExt = nullptr;
    PrdAdvancedTab *prdAdv = nullptr;
    PrdExtendTab *prdExt = nullptr;
};

// ---- opening, showing, applying -------------------------------------------------------

// The demo's MC as it starts: every immediate choice shows one of its
// entries, so the page can be applied as read.
TEST_F(UnitPropertyTest, TheDemosMcShowsEveryExtendChoice)
{
    openMc();
    ASSERT_TRUE(mcDlg->isVisible());
    // Qt gives index -1 for a combo box with nothing chosen. One such choice would be enough to
    // shut the group's Apply, which is checked after the loop.
    for (int parm = 0; parm < McExtendTab::kChoiceCount; ++parm)
        EXPECT_GE(mcExt->choiceBox(parm)->currentIndex(), 0) << parm;
    EXPECT_TRUE(mcExt->immediateApplyButton()->isEnabled());
    EXPECT_TRUE(boxes.shown.empty());
}

// Goes the full round for the MC: seed the records, open and compare, change a field in each of
// the four groups and apply it, then open again and find the new values. Reading back through a
// second opening shows that the values went to the MC and were not just left in the widgets.
TEST_F(UnitPropertyTest, McPropertyShowsTheMcAndEachApplyIsReadAtTheNextOpening)
{
    // Seeded before the opening, since the page reads its values when it opens. Neighbouring
    // fields hold different numbers, so an edit tied to the wrong index shows up as a mismatch.
    rig.mc.network().mc().setCfg(CfgKind::McImm, 0, {2, 1, 0, 30, 5, 40});
    rig.mc.network().mc().setCfg(CfgKind::McDef, 0, {8192, 7002, 7001, 9, 5, 3, 1000, 100, 2000, 200});
    // Parameters 0 to 2 are the choices, 3 and 4 the number edits; each is stored as a single
    // byte. Only the first pair spells out its type, the braces after it take the same one.
    for (auto [parm, value] : {std::pair{0, 1}, {1, 1}, {2, 0}, {3, 12}, {4, 60}})
        setParam(ParamList::McImm, 0, static_cast<uint16_t>(parm), {static_cast<uint8_t>(value)});
    setParam(ParamList::McDef, 0, 0, {5});

    openMc();
    ASSERT_TRUE(mcDlg->isVisible());
    EXPECT_EQ(mcDlg->pos(), QPoint(200, 125));
    EXPECT_EQ(mcDlg->windowTitle(), "MC property");
    EXPECT_EQ(mcDlg->parentWidget(), &hiddenParent);
    EXPECT_EQ(mcDlg->maximumSize(), QSize(600, 400));
    EXPECT_EQ(mcDlg->generalTab()->ipLabel()->text(), QString::fromLatin1(rig.host()));
    EXPECT_EQ(mcDlg->generalTab()->portLabel()->text(), QString::number(rig.port()));
    EXPECT_EQ(mcAdv->versionEdit()->text(), "2.0.26.7");
    const std::vector<const char *> immediate = {"2", "1", "0", "30", "5", "40"};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mcAdv->immediateEdit(i)->text(), immediate[i]) << i;
    const std::vector<const char *> deferred = {"8192", "7002", "7001", "9", "5", "3", "1000", "100", "2000", "200"};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(mcAdv->deferredEdit(i)->text(), deferred[i]) << i;
    // Choices are compared by code, the value the MC stores, and not by the entry's text, which
    // depends on the language.
    EXPECT_EQ(mcExt->choiceBox(McExtendTab::AutoCgb)->code(), 1);
    EXPECT_EQ(mcExt->choiceBox(McExtendTab::StackConfigClean)->code(), 1);
    EXPECT_EQ(mcExt->choiceBox(McExtendTab::SyncSpanStatusToSignalStatus)->code(), 0);
    EXPECT_EQ(mcExt->numberEdit(McExtendTab::MaxReConnectNum)->text(), "12");
    EXPECT_EQ(mcExt->numberEdit(McExtendTab::LogStatisticPeriod)->text(), "60");
    EXPECT_EQ(mcExt->maxNodeEdit()->text(), "5");
    EXPECT_TRUE(boxes.shown.empty());

    // Each group's Apply, then a new opening (by the double-click path)
    // reads what was sent.
    struct Case {
        // One group of the dialog. The steps are functions because they have to run at different
        // moments: type before the press, sent right after it, readAgain only once the dialog has
        // been opened anew.
        const char *group;
        std::function<void()> type;
        QPushButton *apply;
        std::function<bool()> sent;
        std::function<bool()> readAgain;
        // The two deferred groups expect the restart notice. The two immediate ones hold a null
        // pointer, which stands for an empty list of Info boxes.
        const char *info;  // the success box, or none
    };
    const Case cases[] = {
        {"advanced immediate", [&] { mcAdv->immediateEdit(3)->setText("31"); }, mcAdv->immediateApplyButton(),
         [&] { return cfg(CfgKind::McImm)[3] == 31; }, [&] { return mcAdv->immediateEdit(3)->text() == "31"; },
         nullptr},
        {"advanced deferred", [&] { mcAdv->deferredEdit(1)->setText("7003"); }, mcAdv->deferredApplyButton(),
         [&] { return cfg(CfgKind::McDef)[1] == 7003; }, [&] { return mcAdv->deferredEdit(1)->text() == "7003"; },
         "Info: Setup success, but need to restart MC!"},
        {"extend immediate",
         [&] {
             // A choice and a number change together, so a single Apply has to carry both kinds of
             // parameter.
             mcExt->choiceBox(McExtendTab::AutoCgb)->selectCode(2);
             mcExt->numberEdit(McExtendTab::MaxReConnectNum)->setText("13");
         },
         mcExt->immediateApplyButton(),
         [&] {
             return param(ParamList::McImm, 0, 0) == std::vector<uint8_t>{2} &&
                    param(ParamList::McImm, 0, 3) == std::vector<uint8_t>{13};
         },
         [&] {
             return mcExt->choiceBox(McExtendTab::AutoCgb)->code() == 2 &&
                    mcExt->numberEdit(McExtendTab::MaxReConnectNum)->text() == "13";
         },
         nullptr},
        {"extend deferred", [&] { mcExt->maxNodeEdit()->setText("6"); }, mcExt->deferredApplyButton(),
         [&] { return param(ParamList::McDef, 0, 0) == std::vector<uint8_t>{6}; },
         [&] { return mcExt->maxNodeEdit()->text() == "6"; }, "Info: Setup success, but need to restart MC!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group);
        // Cleared for each case so that index 0 below is the question of this press and not a box
        // left from the group before.
        boxes.shown.clear();
        c.type();
        c.apply->click();
        // Fatal, because the next line reads the first box and an empty list would be indexed out
        // of range.
        ASSERT_GE(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Waning: are you sure do it ?");
        EXPECT_EQ(texts(MsgBoxKind::Error), std::vector<QString>{});
        EXPECT_EQ(texts(MsgBoxKind::Info), c.info ? std::vector<QString>{c.info} : std::vector<QString>{});
        EXPECT_TRUE(c.sent());
    }
    // Closed and minimised, then opened again: the values come from the MC
    // (the edits are cleared first to tell), the window is back normal.
    for (QLineEdit *edit : {mcAdv->immediateEdit(3), mcAdv->deferredEdit(1), mcExt->maxNodeEdit()})
        edit->clear();
    // Minimised on purpose: a plain show would leave the window in that state, so the check on
    // windowState shows that opening resets it.
    mcDlg->showMinimized();
    // This signal of the view is the double-click path, the second way in besides the menu entry
    // used above.
    emit view.mcPropertyProcess(true);
    EXPECT_TRUE(mcDlg->isVisible());
    EXPECT_EQ(mcDlg->windowState(), Qt::WindowNoState);
    EXPECT_EQ(mcDlg->pos(), QPoint(200, 125));
    // All four groups are checked after one single opening, which also shows that applying one
    // group did not undo another.
    for (const Case &c : cases)
        EXPECT_TRUE(c.readAgain()) << c.group;

    // Escape closes as the close button does: the dialog only hides.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // sendEvent delivers the key at once, so the dialog's state can be checked on the next line
    // without running the event loop.
    QApplication::sendEvent(mcDlg, &escape);
    EXPECT_FALSE(mcDlg->isVisible());
    // The menu still hands out the same object, so closing did not destroy the dialog.
    EXPECT_EQ(mcMenu->propertyDlg(), mcDlg);
}

// One PRD dialog serves all units, so the risk is showing or writing the wrong one. Units 0 and 1
// get different records, the dialog is moved from one to the other, and each write is checked on
// both units.
TEST_F(UnitPropertyTest, PrdPropertyFollowsTheUnitOfEachOpening)
{
    rig.mc.network().mc().setCfg(CfgKind::PrdImm, 0, {1, 0, 11, 4, 20});
    rig.mc.network().mc().setCfg(CfgKind::PrdImm, 1, {0, 1, 12, 6, 25});
    rig.mc.network().mc().setCfg(CfgKind::PrdDef, 1, {4000, 7100, 7101, 6, 3, 7200, 1000, 100, 2000, 200});
    setParam(ParamList::PrdDef, 1, 0, {7});
    // This parameter takes two bytes, high byte first: 0x01 0x00 is 1 * 256 + 0, so the edit has
    // to show 256 further down.
    setParam(ParamList::PrdDef, 1, 3, {0x01, 0x00});

    openPrd(0);
    ASSERT_TRUE(prdDlg->isVisible());
    EXPECT_EQ(prdDlg->windowTitle(), "PRD Property");
    EXPECT_EQ(prdDlg->pos(), QPoint(200, 125));
    EXPECT_EQ(prdDlg->generalTab()->numberEdit()->text(), "0");
    EXPECT_EQ(prdDlg->generalTab()->ipEdit()->text(), "192.168.10.30");
    EXPECT_EQ(prdDlg->generalTab()->portEdit()->text(), "5000");
    EXPECT_EQ(prdAdv->versionEdit()->text(), "1.2.0.5");
    EXPECT_EQ(prdAdv->immediateEdit(2)->text(), "11");
    // PRD 0's deferred record and parameters are the MC's defaults.
    EXPECT_EQ(prdAdv->deferredEdit(5)->text(), "9200");
    EXPECT_EQ(prdExt->edit(PrdExtendTab::FDMaxSize)->text(), "1024");

    // Opened for unit 1 while the dialog is still up for unit 0: all pages have to change over,
    // and both tabs must remember the new number, because their writes are addressed with it.
    openPrd(1);
    EXPECT_EQ(prdDlg->generalTab()->numberEdit()->text(), "1");
    EXPECT_EQ(prdDlg->generalTab()->ipEdit()->text(), "192.168.10.31");
    EXPECT_EQ(prdAdv->prdNo(), 1);
    EXPECT_EQ(prdExt->prdNo(), 1);
    const std::vector<const char *> immediate = {"0", "1", "12", "6", "25"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(prdAdv->immediateEdit(i)->text(), immediate[i]) << i;
    EXPECT_EQ(prdAdv->deferredEdit(0)->text(), "4000");
    EXPECT_EQ(prdExt->edit(PrdExtendTab::MaxNodeNum)->text(), "7");
    EXPECT_EQ(prdExt->edit(PrdExtendTab::FDMaxSize)->text(), "256");
    // The general page only informs; number, address and port of a unit cannot be edited from
    // here.
    for (QLineEdit *edit : {prdDlg->generalTab()->numberEdit(), prdDlg->generalTab()->ipEdit(),
                            prdDlg->generalTab()->portEdit()})
        EXPECT_TRUE(edit->isReadOnly());

    // The three groups write PRD 1, and PRD 1 only.
    struct Case {
        // As in the MC's test, but sent looks at two units: the changed value must be in PRD 1
        // while PRD 0 keeps what it had, for example 26 against 20 in the last immediate field.
        const char *group;
        std::function<void()> type;
        QPushButton *apply;
        std::function<bool()> sent;
        std::vector<QString> infos;
    };
    const Case cases[] = {
        {"advanced immediate", [&] { prdAdv->immediateEdit(4)->setText("26"); }, prdAdv->immediateApplyButton(),
         [&] { return cfg(CfgKind::PrdImm, 1)[4] == 26 && cfg(CfgKind::PrdImm, 0)[4] == 20; },
         {}},
        {"advanced deferred", [&] { prdAdv->deferredEdit(1)->setText("7110"); }, prdAdv->deferredApplyButton(),
         [&] { return cfg(CfgKind::PrdDef, 1)[1] == 7110 && cfg(CfgKind::PrdDef, 0)[1] == 9102; },
         {"Info: Setup success, but need to restart PRD!"}},
        {"extend", [&] { prdExt->edit(PrdExtendTab::RecBufSize)->setText("33"); }, prdExt->applyButton(),
         [&] {
             // The parameter is stored as one raw byte, so the typed 33 arrives as {33}. The 9 of
             // PRD 0 is the default it had before the write.
             return param(ParamList::PrdDef, 1, 2) == std::vector<uint8_t>{33} &&
                    param(ParamList::PrdDef, 0, 2) == std::vector<uint8_t>{9};
         },
         {"Info: Setup success, but need to restart PRD!"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group);
        boxes.shown.clear();
        c.type();
        c.apply->click();
        EXPECT_EQ(texts(MsgBoxKind::Error), std::vector<QString>{});
        std::vector<QString> infos = texts(MsgBoxKind::Info);
        // The restart notice may come as either of two box kinds, so both are merged into one
        // list. Since the whole list is compared, a success told twice, once in each kind, would
        // fail the case.
        for (const QString &t : texts(MsgBoxKind::InfoConfirm))
            infos.insert(infos.begin(), t);
        EXPECT_EQ(infos, c.infos);
        EXPECT_TRUE(c.sent());
    }
    // Emptied first, so the values found after the next opening can only come from a fresh read.
    for (QLineEdit *edit : {prdAdv->immediateEdit(4), prdAdv->deferredEdit(1), prdExt->edit(PrdExtendTab::RecBufSize)})
        edit->clear();
    // Reopens by the double-click signal, without naming a unit. The values expected are the ones
    // written to PRD 1 alone, so reading them shows that the dialog stayed with the unit placed
    // last.
    emit view.prdPropertyProcess(true);
    EXPECT_EQ(prdAdv->immediateEdit(4)->text(), "26");
    EXPECT_EQ(prdAdv->deferredEdit(1)->text(), "7110");
    EXPECT_EQ(prdExt->edit(PrdExtendTab::RecBufSize)->text(), "33");
}

// Needs no MC: both dialogs are built with no parent and nothing is read, so what they show is
// their state before the first opening.
TEST(UnitPropertyDialogs, StartEmptyAndKeepTheirPagesInOrder)
{
    McPropertyDlg mc(QStringLiteral("."), nullptr);
    // Never the owner's account name of the path.
    EXPECT_EQ(mc.generalTab()->ipLabel()->text(), QString());
    EXPECT_EQ(mc.generalTab()->portLabel()->text(), QString());
    EXPECT_EQ(mc.generalTab()->ipLabel()->frameStyle(), int(QFrame::Panel) | int(QFrame::Sunken));
    // An empty address is a legal argument, as it is what the label shows before there is a
    // connection.
    mc.generalTab()->updateIp(QString());
    mc.generalTab()->updatePort(9001);
    EXPECT_EQ(mc.generalTab()->portLabel()->text(), "9001");
    // The number is shown as given; the label does not filter values that are no valid port.
    mc.generalTab()->updatePort(-1);
    EXPECT_EQ(mc.generalTab()->portLabel()->text(), "-1");
    PrdPropertyDlg prd(QStringLiteral("."), nullptr);
    EXPECT_EQ(prd.generalTab()->numberEdit()->text(), QString());
    // -1 marks a page that has not been opened for a unit yet; 0 would not do, since PRD 0 is a
    // real unit.
    EXPECT_EQ(prd.advancedTab()->prdNo(), -1);
    for (QTabWidget *tabs : {mc.tabWidget(), prd.tabWidget()}) {
        // Fatal, so that the three tab texts are only read when there are exactly three tabs.
        ASSERT_EQ(tabs->count(), 3);
        EXPECT_EQ(tabs->tabText(0), "General");
        EXPECT_EQ(tabs->tabText(1), "Advanced");
        EXPECT_EQ(tabs->tabText(2), "Extend");
    }
    // page(i) must give the tab itself and follow the order of the tab bar, because the layout
    // tests below reach the pages by index.
    EXPECT_EQ(mc.page(1), mc.advancedTab());
    EXPECT_EQ(prd.page(2), prd.extendTab());
}

// Puts one entry on a line and turns the list into a std::string, which gtest prints as readable
// text. Compared with an empty string, a failure then names each widget concerned.
std::string Joined(const QStringList &texts) { return texts.join(QLatin1Char('\n')).toStdString(); }

// Each field shows the longest value it takes, each list its longest entry.
void showWidestValues(QWidget *page)
{
    for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
        // A field without a validator has no range to pick a widest value from, and a read-only
        // one keeps the value the dialog gave it.
        if (!edit->validator() || edit->isReadOnly())
            continue;
        // Tried from the longest down, and the first one the field's validator takes is used. A
        // port refuses 4294967295 and gets 65535, a byte field gets 255, and a field limited to 2
        // to 8 falls through to 8.
        for (const char *value : {"4294967295", "65535", "255", "8"}) {
            QString text = QString::fromLatin1(value);
            // validate() takes the text and the cursor position by reference and may change them,
            // so both are made anew for each try.
            int at = 0;
            if (edit->validator()->validate(text, at) == QValidator::Acceptable) {
                edit->setText(text);
                break;
            }
        }
    }
    for (QComboBox *box : page->findChildren<QComboBox *>()) {
        // -1 means no entry seen yet. Length is counted in characters, and of equally long entries
        // the first one stays. A box without entries leaves -1, which Qt takes as no selection.
        int longest = -1;
        for (int i = 0; i < box->count(); ++i)
            if (longest < 0 || box->itemText(i).size() > box->itemText(longest).size())
                longest = i;
        box->setCurrentIndex(longest);
    }
}

// Widgets of a page that reach past the left or right edge of what its
// scroll area shows: the operator would have to scroll sideways.
QStringList outsideTheWidth(const QWidget *page)
{
    QStringList out;
    // Qt places the widget of a scroll area inside its viewport, so the page's parent is the
    // visible part and its width leaves out the vertical scroll bar.
    const QWidget *port = page->parentWidget();
    // Both edges are taken in the coordinates of the window, the same system the widgets are
    // mapped to below, so nested group boxes do not matter.
    const int left = port->mapTo(port->window(), QPoint(0, 0)).x();
    const int right = left + port->width();
    for (const QWidget *w : krig::readableWidgets(page)) {
        const int x = w->mapTo(w->window(), QPoint(0, 0)).x();
        // Touching the edge still fits. With a viewport from 10 to 570, a widget at 400 that is
        // 170 wide ends at 570 and passes, while one 180 wide ends at 580 and is listed.
        if (x < left || x + w->width() > right)
            out << krig::widgetName(w);
    }
    return out;
}

// The MC and PRD dialogs open within their 600 x 400 cap in both languages;
// a page that needs more room scrolls and is never squeezed below its need.
TEST(UnitPropertyDialogs, OpenWithinTheirCapAndScrollWhatDoesNotFit)
{
    krig::Chinese chinese;
    // Without the translation the Chinese round would quietly measure the English texts again, so
    // a failed load ends the test here.
    ASSERT_TRUE(chinese.loaded());
    for (bool inChinese : {false, true}) {
        SCOPED_TRACE(inChinese ? "Chinese" : "English");
        // Switched on before the dialogs are built, so their first layout already uses the Chinese
        // texts. The change of language with a dialog open is left to the next test.
        if (inChinese)
            chinese.on();
        McPropertyDlg mc(QStringLiteral("."), nullptr);
        PrdPropertyDlg prd(QStringLiteral("."), nullptr);
        // The list spells out the base class because the two addresses have different types and a
        // plain braced list could not settle on one.
        for (RuvUnitPropertyDlg *dlg : std::initializer_list<RuvUnitPropertyDlg *>{&mc, &prd}) {
            SCOPED_TRACE(dlg->windowTitle().toStdString());
            dlg->show();
            QApplication::processEvents();
            EXPECT_LE(dlg->width(), 600);
            EXPECT_LE(dlg->height(), 400);
            for (int i = 0; i < dlg->tabWidget()->count(); ++i) {
                // Qt lays out a page of a tab widget when it becomes the current one, so each page
                // is brought to the front and the events are run before it is measured.
                dlg->tabWidget()->setCurrentIndex(i);
                QApplication::processEvents();
                QWidget *page = dlg->page(i);
                SCOPED_TRACE(dlg->tabWidget()->tabText(i).toStdString());
                showWidestValues(page);
                // The wider values change the size hints; the posted layout requests have to be
                // worked off before the sizes are compared.
                QApplication::processEvents();
                // A page smaller than its minimum hint would mean that it was squeezed to fit the
                // window. It should keep its size and let the scroll area move it instead.
                EXPECT_GE(page->width(), page->minimumSizeHint().width());
                EXPECT_GE(page->height(), page->minimumSizeHint().height());
                // Only up and down: every field, box and button lies within
                // the page's width, and each holds its widest value whole.
                EXPECT_EQ(Joined(outsideTheWidth(page)), "");
                EXPECT_EQ(Joined(krig::cutTexts(page)), "");
            }
            dlg->close();
        }
        // The translation applies to the whole application, so it is taken off again once both
        // dialogs have been measured.
        if (inChinese)
            chinese.off();
    }
}

// A dialog opened in one language and switched to the other holds each of
// its pages as well as one opened in that language: the window widens,
// within its cap, to what the widest page now needs, and nothing scrolls
// sideways or is cut ("Apply" whole, every value shown).
TEST(UnitPropertyDialogs, ALanguageSwitchWidensTheWindowWithinItsCap)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    for (bool toChinese : {false, true}) {
        SCOPED_TRACE(toChinese ? "switched to Chinese" : "switched to English");
        // Starts in the language opposite to the target. The dialogs therefore get their first
        // size from the wrong texts for the check, and only a reaction to the switch can make the
        // pages fit.
        chinese.set(!toChinese);
        McPropertyDlg mc(QStringLiteral("."), nullptr);
        PrdPropertyDlg prd(QStringLiteral("."), nullptr);
        const std::initializer_list<RuvUnitPropertyDlg *> dialogs{&mc, &prd};
        // The widest values go in before the switch, on all pages, so the width the window has to
        // reach includes the values and not just the labels.
        for (RuvUnitPropertyDlg *dlg : dialogs) {
            dlg->show();
            for (int i = 0; i < dlg->tabWidget()->count(); ++i)
                showWidestValues(dlg->page(i));
        }
        // The first layout has to be finished before the language changes; otherwise the window
        // might take its first size from the new texts and the switch itself would go untested.
        krig::settle();
        chinese.set(toChinese);
        krig::settle();
        for (RuvUnitPropertyDlg *dlg : dialogs) {
            SCOPED_TRACE(dlg->windowTitle().toStdString());
            // Widening has a limit: the window may grow for the new texts, but it stays within the
            // same cap as a freshly opened one.
            EXPECT_LE(dlg->width(), 600);
            EXPECT_LE(dlg->height(), 400);
            for (int i = 0; i < dlg->tabWidget()->count(); ++i) {
                dlg->tabWidget()->setCurrentIndex(i);
                krig::settle();
                SCOPED_TRACE(dlg->tabWidget()->tabText(i).toStdString());
                EXPECT_EQ(Joined(krig::misfits(dlg)), "");
            }
        }
    }
}

// ---- what is sent ------------------------------------------------------------------------

// Each edit takes only its field's range: a number outside it or a text
// that is no number is refused as typed, and one put there anyway keeps the
// group's Apply shut and sends nothing. A 32-bit field takes its whole
// unsigned range; ports take 1 to 65535.
TEST_F(UnitPropertyTest, NumbersOutsideTheirFieldsRangeAreRefusedAndNeverSent)
{
    // A port the MC holds beyond 65535 shows as it is, and Apply waits.
    rig.mc.network().mc().setCfg(CfgKind::McDef, 0, {4096, 0x80000001u, 9001, 8, 4, 2, 65536, 1024, 65536, 1024});
    rig.mc.network().mc().setCfg(CfgKind::PrdDef, 0, {4096, 9102, 9103, 8, 2, 9200, 65536, 1024, 65536, 1024});
    rig.mc.network().mc().setCfg(CfgKind::McImm, 0, {1, 1, 1, 10, 3, 22});
    // The extend group's Apply also waits for its three choices, so they get valid values here. A
    // shut button further down is then due to the number under test alone.
    for (auto [parm, value] : {std::pair{0, 1}, {1, 1}, {2, 0}})
        setParam(ParamList::McImm, 0, static_cast<uint16_t>(parm), {static_cast<uint8_t>(value)});
    openMc();
    openPrd(0);
    // 0x80000001 is 2147483649 read as unsigned. Taken as a signed number it would appear as
    // -2147483647.
    EXPECT_EQ(mcAdv->deferredEdit(1)->text(), "2147483649");
    EXPECT_FALSE(mcAdv->deferredApplyButton()->isEnabled());
    // A valid port opens the group again without a new read, so the gate follows the content of
    // the fields.
    mcAdv->deferredEdit(1)->setText("7002");
    EXPECT_TRUE(mcAdv->deferredApplyButton()->isEnabled());

    struct Case {
        // One edit together with the button and the write message of its group. The message type
        // is used to count writes, so a refused text can be shown to have sent nothing, and sent
        // fetches the stored value to compare with want.
        const char *field;
        QLineEdit *edit;
        std::vector<const char *> refused;
        const char *typed;  // accepted, and what Apply sends
        QPushButton *apply;
        uint16_t write;
        std::function<uint32_t()> sent;
        uint32_t want;
    };
    // Each of these builds a reader for one field of unit 0. The index is captured by value
    // because it is a parameter of the outer lambda and gone by the time the reader runs; the rest
    // is captured by reference.
    const auto mcImm = [&](int i) { return [&, i] { return cfg(CfgKind::McImm)[i]; }; };
    const auto mcDef = [&](int i) { return [&, i] { return cfg(CfgKind::McDef)[i]; }; };
    const auto prdImm = [&](int i) { return [&, i] { return cfg(CfgKind::PrdImm)[i]; }; };
    const auto prdDef = [&](int i) { return [&, i] { return cfg(CfgKind::PrdDef)[i]; }; };
    const auto byte = [&](ParamList list, uint16_t parm) {
        // at(0) throws when the MC holds no byte for the parameter, so an empty value ends the
        // test instead of being read out of range.
        return [&, list, parm] { return uint32_t{param(list, 0, parm).at(0)}; };
    };
    // Several accepted values are what a refused one would become if it were cut to the field's
    // size: 70000 - 65536 = 4464, 300 - 256 = 44, 65537 - 65536 = 1. The short number is fine when
    // typed as such, but the long one must not turn into it. Others are the ends of a range, such
    // as 0, 255 or 65535.
    const Case cases[] = {
        {"MC Print to Local", mcAdv->immediateEdit(0), {"256", "-1", "abc", "1.5"}, "255", mcAdv->immediateApplyButton(),
         mcsim::kMtSetMcImm, mcImm(0), 255},
        {"MC Keep-Alive Timeout", mcAdv->immediateEdit(4), {"70000", "65536", "-1", "6o"}, "65535",
         mcAdv->immediateApplyButton(), mcsim::kMtSetMcImm, mcImm(4), 65535},
        {"MC Debug Port", mcAdv->deferredEdit(1), {"0", "-1", "70000", "x"}, "7003", mcAdv->deferredApplyButton(),
         mcsim::kMtSetMcDef, mcDef(1), 7003},
        {"MC APP Port", mcAdv->deferredEdit(2), {"0", "65536", "-9001"}, "65535", mcAdv->deferredApplyButton(),
         mcsim::kMtSetMcDef, mcDef(2), 65535},
        {"MC APP Number", mcAdv->deferredEdit(3), {"65536", "abc"}, "0", mcAdv->deferredApplyButton(),
         mcsim::kMtSetMcDef, mcDef(3), 0},
        {"MC Receive Queue Data Size", mcAdv->deferredEdit(6), {"4294967296", "-1"}, "4294967295",
         mcAdv->deferredApplyButton(), mcsim::kMtSetMcDef, mcDef(6), 0xFFFFFFFFu},
        {"PRD Keep-Alive Timeout", prdAdv->immediateEdit(3), {"70000"}, "4464", prdAdv->immediateApplyButton(),
         mcsim::kMtSetPrdImm, prdImm(3), 4464},
        {"PRD Print to Local", prdAdv->immediateEdit(0), {"300", "-0x1"}, "44", prdAdv->immediateApplyButton(),
         mcsim::kMtSetPrdImm, prdImm(0), 44},
        {"PRD DSP Port", prdAdv->deferredEdit(5), {"0", "65536"}, "9300", prdAdv->deferredApplyButton(),
         mcsim::kMtSetPrdDef, prdDef(5), 9300},
        {"PRD KESTRUN Number", prdAdv->deferredEdit(4), {"65537"}, "1", prdAdv->deferredApplyButton(),
         mcsim::kMtSetPrdDef, prdDef(4), 1},
        {"PRD Play Buffer Size", prdExt->edit(PrdExtendTab::PlayBufSize), {"300", "-1"}, "44", prdExt->applyButton(),
         mcsim::kMtSetPrdDefParms, byte(ParamList::PrdDef, 1), 44},
        {"PRD FD Maximum Size", prdExt->edit(PrdExtendTab::FDMaxSize), {"70000"}, "4464", prdExt->applyButton(),
         mcsim::kMtSetPrdDefParms,
         [&] {
             // Two bytes, high byte first: 4464 is 0x1170, so the MC should hold 0x11 and 0x70,
             // and 17 * 256 + 112 gives 4464 again.
             const auto v = param(ParamList::PrdDef, 0, 3);
             return uint32_t(v.at(0) << 8 | v.at(1));
         },
         4464},
        {"PRD Maximum Node Number", prdExt->edit(PrdExtendTab::MaxNodeNum), {"1", "9", "60"}, "6",
         prdExt->applyButton(), mcsim::kMtSetPrdDefParms, byte(ParamList::PrdDef, 0), 6},
        {"MC Max Reconnect", mcExt->numberEdit(McExtendTab::MaxReConnectNum), {"300", "abc"}, "44",
         mcExt->immediateApplyButton(), mcsim::kMtSetMcImmParms, byte(ParamList::McImm, 3), 44},
        {"MC Log Statistic Period", mcExt->numberEdit(McExtendTab::LogStatisticPeriod), {"-1", "256"}, "0",
         mcExt->immediateApplyButton(), mcsim::kMtSetMcImmParms, byte(ParamList::McImm, 4), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field);
        // Kept to restore the field after the refused texts, so that the group is valid again
        // before the accepted value is typed.
        const QString before = c.edit->text();
        for (const char *bad : c.refused) {
            SCOPED_TRACE(bad);
            // The press is made by emitting clicked directly. QPushButton::click() does nothing on
            // a disabled button, so it could not show that the page's own handler holds back as
            // well.
            krig::expectRefusedAndShut(
                c.edit, QString::fromLatin1(bad), c.apply,
                [&] { QMetaObject::invokeMethod(c.apply, "clicked", Q_ARG(bool, false)); },
                [&] { return got(c.write); });
        }
        c.edit->setText(before);
        c.edit->clear();
        // Typed key by key, because a line edit's validator filters typed keys while setText goes
        // past it. The ASSERT below then proves that no digit was swallowed on the way.
        QTest::keyClicks(c.edit, QString::fromLatin1(c.typed));
        ASSERT_EQ(c.edit->text(), QString::fromLatin1(c.typed));
        ASSERT_TRUE(c.apply->isEnabled());
        boxes.shown.clear();
        c.apply->click();
        EXPECT_EQ(texts(MsgBoxKind::Error), std::vector<QString>{});
        // Compares with what the MC holds after the write, so the value is followed from the key
        // press to the stored record.
        EXPECT_EQ(c.sent(), c.want);
    }
}

// A group whose read failed shows nothing, and its Apply stays shut and
// sends nothing (the APP port the console connects to among them) until a
// read works; a scheme over a failed read says so and changes nothing.
TEST_F(UnitPropertyTest, AFailedReadShowsNothingAndKeepsItsWritesShut)
{
    // A group as its read sees it: the message that fetches it, the edits that message fills, and
    // the Apply and write message that depend on it.
    struct Case {
        const char *group;
        uint16_t read;
        std::vector<QLineEdit *> edits;
        QPushButton *apply;
        uint16_t write;
        std::function<void()> open;
    };
    // A group's edits: n fields from edit(0), after a first edit if given.
    const auto group = [](QLineEdit *first, int n, const std::function<QLineEdit *(int)> &edit) {
        std::vector<QLineEdit *> e;
        if (first)
            e.push_back(first);
        for (int i = 0; i < n; ++i)
            e.push_back(edit(i));
        return e;
    };
    // The version edit is listed with the immediate fields, because it is filled from the same
    // read and must go empty with them.
    const auto mcImmEdits = [&] { return group(mcAdv->versionEdit(), 6, [&](int i) { return mcAdv->immediateEdit(i); }); };
    const auto mcDefEdits = [&] { return group(nullptr, 10, [&](int i) { return mcAdv->deferredEdit(i); }); };
    const auto prdImmEdits = [&] { return group(prdAdv->versionEdit(), 5, [&](int i) { return prdAdv->immediateEdit(i); }); };
    const auto prdDefEdits = [&] { return group(nullptr, 10, [&](int i) { return prdAdv->deferredEdit(i); }); };
    // The edits are collected once, here. Opening a dialog again refills the same widgets, so the
    // pointers hold for the whole loop.
    const Case cases[] = {
        {"MC advanced immediate", mcsim::kMtGetMcImm, mcImmEdits(), mcAdv->immediateApplyButton(), mcsim::kMtSetMcImm,
         [&] { openMc(); }},
        {"MC advanced deferred", mcsim::kMtGetMcDef, mcDefEdits(), mcAdv->deferredApplyButton(), mcsim::kMtSetMcDef,
         [&] { openMc(); }},
        {"MC extend immediate", mcsim::kMtGetMcImmParms,
         {mcExt->numberEdit(McExtendTab::MaxReConnectNum), mcExt->numberEdit(McExtendTab::LogStatisticPeriod)},
         mcExt->immediateApplyButton(), mcsim::kMtSetMcImmParms, [&] { openMc(); }},
        {"MC extend deferred", mcsim::kMtGetMcDefParms, {mcExt->maxNodeEdit()}, mcExt->deferredApplyButton(),
         mcsim::kMtSetMcDefParms, [&] { openMc(); }},
        {"PRD advanced immediate", mcsim::kMtGetPrdImm, prdImmEdits(), prdAdv->immediateApplyButton(),
         mcsim::kMtSetPrdImm, [&] { openPrd(0); }},
        {"PRD advanced deferred", mcsim::kMtGetPrdDef, prdDefEdits(), prdAdv->deferredApplyButton(),
         mcsim::kMtSetPrdDef, [&] { openPrd(0); }},
        {"PRD extend", mcsim::kMtGetPrdDefParms,
         {prdExt->edit(PrdExtendTab::MaxNodeNum), prdExt->edit(PrdExtendTab::FDMaxSize)}, prdExt->applyButton(),
         mcsim::kMtSetPrdDefParms, [&] { openPrd(0); }},
    };
    // Every group first shows what it read: a later failure empties it.
    for (auto [parm, value] : {std::pair{0, 1}, {1, 1}, {2, 0}})
        setParam(ParamList::McImm, 0, static_cast<uint16_t>(parm), {static_cast<uint8_t>(value)});
    openMc();
    openPrd(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.group);
        // Starting from an open button gives the check after the failed read its meaning: it was
        // this read that shut it.
        ASSERT_TRUE(c.apply->isEnabled());
        char refuse[48];
        std::snprintf(refuse, sizeof refuse, "refuse %04X -301", unsigned{c.read});
        // rfind with position 0 can only match at the start, so this asks whether the answer
        // begins with "ok".
        ASSERT_EQ(rig.control(refuse).rfind("ok", 0), 0u);
        c.open();
        for (QLineEdit *edit : c.edits)
            EXPECT_EQ(edit->text(), QString());
        EXPECT_FALSE(c.apply->isEnabled());
        // Typed over the empty edits, Apply still waits for a read.
        for (QLineEdit *edit : c.edits)
            if (!edit->isReadOnly() && edit != mcAdv->versionEdit() && edit != prdAdv->versionEdit())
                edit->setText(QStringLiteral("7"));
        EXPECT_FALSE(c.apply->isEnabled());
        const size_t writes = got(c.write);
        // The question would be answered with yes, so if nothing goes out it is not because the
        // operator declined.
        boxes.answer = QMessageBox::Ok;
        QMetaObject::invokeMethod(c.apply, "clicked", Q_ARG(bool, false));
        EXPECT_EQ(got(c.write), writes);
        // The next good read opens it again.
        c.open();
        EXPECT_TRUE(c.apply->isEnabled());
    }

    // "600 channels" over a failed read: a box, the edits as they were,
    // nothing sent.
    const QString shown = prdAdv->deferredEdit(0)->text();
    // Choosing a scheme first reads the unit's deferred record, and it is this read that the MC is
    // told to refuse.
    ASSERT_EQ(rig.control("refuse 1493 -301").rfind("ok", 0), 0u);
    boxes.shown.clear();
    const size_t writes = got(mcsim::kMtSetPrdDef);
    prdAdv->schemeButton(PrdAdvancedTab::Channels600)->click();
    ASSERT_EQ(texts(MsgBoxKind::Error).size(), 1u);
    // Only the beginning is compared; what follows the bracket is the reason of the failure.
    EXPECT_TRUE(texts(MsgBoxKind::Error)[0].startsWith("Error: failed get prd[0]'s deferred configure information.["));
    EXPECT_EQ(prdAdv->deferredEdit(0)->text(), shown);
    EXPECT_EQ(got(mcsim::kMtSetPrdDef), writes);
}

// The new maximum must be greater than the largest node number in use. With nodes 0, 1, 3 and 5
// the largest is 5, so 5 is refused as well as 3, and 6 is the first value that goes out. With no
// nodes known, the field's range of 2 to 8 is the only limit.
TEST_F(UnitPropertyTest, TheMaximumNodeNumberIsCheckedBeforeItGoesOut)
{
    openMc();
    // Three outcomes share the refusal pointer: null for a value that is sent, kShut for one the
    // field does not accept, and any other text for the error box expected.
    struct Case {
        std::vector<int> nodes;  // known to the device model
        const char *typed;
        const char *refusal;  // nullptr: accepted and sent
    };
    const char *const kBeyond5 = "Error: The MC of the current largest node number is 5, please set the maximum "
                                 "number of nodes is greater than 5 or delete node[5].";
    const Case cases[] = {
        {{0, 1, 3, 5}, "5", kBeyond5},
        {{0, 1, 3, 5}, "3", kBeyond5},
        {{0, 1, 3, 5}, "6", nullptr},
        {{}, "2", nullptr},
        {{}, "8", nullptr},
        // Outside 2-8 the field holds no whole value: Apply is shut.
        {{}, "", kShut},
        {{}, "9", kShut},
        {{0}, "1", kShut},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "MC maximum \"" << c.typed << "\" with " << c.nodes.size() << " nodes");
        knowNodes(c.nodes);
        // The MC is put back to 4, a value no case types. Finding the typed digit there afterwards
        // can only be the result of this case's write.
        setParam(ParamList::McDef, 0, 0, {4});
        const size_t writes = got(mcsim::kMtSetMcDefParms);
        mcExt->maxNodeEdit()->setText(QString::fromLatin1(c.typed));
        boxes.shown.clear();
        // The pointers are compared, not the texts, so a case that expects a shut button has to
        // use kShut itself.
        EXPECT_EQ(mcExt->deferredApplyButton()->isEnabled(), c.refusal != kShut);
        // Emitted past the button's state, so that the shut cases run the handler too and prove
        // that it sends nothing.
        QMetaObject::invokeMethod(mcExt->deferredApplyButton(), "clicked", Q_ARG(bool, false));
        if (c.refusal == kShut) {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(got(mcsim::kMtSetMcDefParms), writes);
        } else if (c.refusal) {
            EXPECT_EQ(texts(MsgBoxKind::Error), std::vector<QString>{c.refusal});
            EXPECT_EQ(got(mcsim::kMtSetMcDefParms), writes);
        } else {
            EXPECT_EQ(texts(MsgBoxKind::Error), std::vector<QString>{});
            // The accepted values are single digits, so the first character less '0' is the
            // number.
            EXPECT_EQ(param(ParamList::McDef, 0, 0), std::vector<uint8_t>{static_cast<uint8_t>(c.typed[0] - '0')});
        }
    }
}

// The rule is the one for the MC's maximum, but the largest number comes from another place: the
// page asks the MC for its PRD units at the moment of Apply instead of using the device model.
// Each case therefore also checks whether that question was sent.
TEST_F(UnitPropertyTest, ThePrdMaximumNodeNumberIsCheckedAgainstTheMcsPrdUnits)
{
    openPrd(0);
    struct Case {
        std::vector<int> units;  // PRD units on the MC
        const char *typed;
        const char *refusal;
        bool listRead;  // the MC was asked for its PRD units
    };
    const char *const kBeyond5 = "Error: The PRD of the current largest node number is 5, please set the maximum "
                                 "number of nodes is greater than 5 or delete PRD[5].";
    const Case cases[] = {
        {{0, 3, 5}, "5", kBeyond5, true},
        {{0, 3, 5}, "6", nullptr, true},
        {{}, "2", nullptr, true},
        // Outside 2-8 the field holds no whole value: Apply is shut.
        {{}, "", kShut, false},
        {{0, 3, 5}, "1", kShut, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "PRD maximum \"" << c.typed << "\"");
        // The units of the case before are cleared away, PRD 0 among them. The dialog stays open
        // for PRD 0 all the same, and its parameters can still be written when the MC lists no
        // unit.
        for (const mcsim::Unit &unit : rig.mc.network().prds())
            rig.mc.network().removeUnit(mcsim::UnitKind::Prd, unit.number);
        for (int n : c.units) {
            mcsim::Unit unit;
            unit.number = static_cast<uint8_t>(n);
            unit.ip = "10.9.9." + std::to_string(n);
            ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::Prd, unit));
        }
        setParam(ParamList::PrdDef, 0, 0, {4});
        const size_t writes = got(mcsim::kMtSetPrdDefParms);
        const size_t lists = got(mcsim::kMtGetPrd);
        prdExt->edit(PrdExtendTab::MaxNodeNum)->setText(QString::fromLatin1(c.typed));
        boxes.shown.clear();
        EXPECT_EQ(prdExt->applyButton()->isEnabled(), c.refusal != kShut);
        QMetaObject::invokeMethod(prdExt->applyButton(), "clicked", Q_ARG(bool, false));
        // A value outside the range stops the page before it asks for the list, while a valid one
        // makes it ask even when the answer turns out to be a refusal or an empty list.
        EXPECT_EQ(got(mcsim::kMtGetPrd) > lists, c.listRead);
        if (c.refusal == kShut) {
            EXPECT_TRUE(boxes.shown.empty());
            EXPECT_EQ(got(mcsim::kMtSetPrdDefParms), writes);
        } else if (c.refusal) {
            EXPECT_EQ(texts(MsgBoxKind::Error), std::vector<QString>{c.refusal});
            EXPECT_EQ(got(mcsim::kMtSetPrdDefParms), writes);
        } else {
            EXPECT_EQ(texts(MsgBoxKind::Error), std::vector<QString>{});
            EXPECT_EQ(param(ParamList::PrdDef, 0, 0), std::vector<uint8_t>{static_cast<uint8_t>(c.typed[0] - '0')});
        }
    }
    // A PRD list the MC refuses stops the write with its reason.
    prdExt->edit(PrdExtendTab::MaxNodeNum)->setText("6");
    ASSERT_EQ(rig.control("refuse 1477 -301").rfind("ok", 0), 0u);
    const size_t writes = got(mcsim::kMtSetPrdDefParms);
    boxes.shown.clear();
    prdExt->applyButton()->click();
    // The library's last error is still the one of the refused list, as no call follows it before
    // this line.
    EXPECT_EQ(texts(MsgBoxKind::Error), std::vector<QString>{tr("PrdExtendTab", "Error: get PRD information failure [%1]!")
                                                                 .arg(errorText(OAM_sr_lasterr()))});
    EXPECT_EQ(got(mcsim::kMtSetPrdDefParms), writes);
}

// The MC accepts a write as a whole and refuses single parameters: one box
// names the parameters it took and those it refused, each with its reason,
// in entry order.
TEST_F(UnitPropertyTest, RefusedParametersAreReportedInOneBox)
{
    // Both choices start at 1. Further down the second one is set to 0, so the 0 found on the MC
    // afterwards shows that it was taken although its neighbours were refused.
    setParam(ParamList::McImm, 0, 0, {1});
    setParam(ParamList::McImm, 0, 1, {1});
    openMc();
    openPrd(0);
    prdExt->edit(PrdExtendTab::MaxNodeNum)->setText("7");
    mcExt->maxNodeEdit()->setText("6");
    mcExt->choiceBox(McExtendTab::StackConfigClean)->selectCode(0);
    // Each reason its own copy: errorText gives one text per thread.
    const QString r3 = errorText(3), r5 = errorText(5), r7 = errorText(7), r9 = errorText(9), r525 = errorText(-525);
    // The control line names parameters and the result each one gets; parameters it leaves out are
    // accepted. acceptedKept looks at one accepted value, to show that a partial refusal does not
    // hold back the rest.
    struct Case {
        const char *refuse;
        QPushButton *apply;
        QString told;
        std::function<bool()> acceptedKept;
    };
    // Two refused parameters may share a reason, so %3 stands twice in the first text. In the last
    // case 65011 is a 16-bit result read as signed: 65011 - 65536 = -525, which is the error whose
    // text is expected. That group has one parameter, so its text has no "Written" line and
    // nothing accepted to look up.
    const Case cases[] = {
        // Results 7, 0, 3, 9, 9: the one taken and every refused one are named.
        {"params refuse mc-immediate 0:7 2:3 3:9 4:9", mcExt->immediateApplyButton(),
         tr("McExtendTab", "Error: failed to set MC's extend immediate configure!") +
             QStringLiteral("\nWritten: SS7 Stack Config Clean\nFailed: Auto Block CIC Group (%1); Sync Span Status To "
                            "Signal Status (%2); Max Reconnect (%3); Log Statistic Period (%3)")
                 .arg(r7, r3, r9),
         [&] { return param(ParamList::McImm, 0, 1) == std::vector<uint8_t>{0}; }},
        {"params refuse prd-deferred 1:5 3:7", prdExt->applyButton(),
         tr("PrdExtendTab", "Error: failed set PRD[%1]'s extend deferred configure!").arg("0") +
             QStringLiteral("\nWritten: Maximum Node Number, Record Buffer Size\nFailed: Play Buffer Size (%1); FD "
                            "Maximum Size (%2)")
                 .arg(r5, r7),
         [&] { return param(ParamList::PrdDef, 0, 0) == std::vector<uint8_t>{7}; }},
        {"params refuse mc-deferred 0:65011", mcExt->deferredApplyButton(),
         tr("McExtendTab", "Error: failed to set MC's maximum nodes number!") +
             QStringLiteral("\nFailed: Maximum Node Number (%1)").arg(r525),
         [] { return true; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refuse);
        ASSERT_EQ(rig.control(c.refuse).rfind("ok", 0), 0u);
        boxes.shown.clear();
        c.apply->click();
        const std::vector<QString> errors = texts(MsgBoxKind::Error);
        // Fatal, since the text of the first box is read next; it also holds the page to one box
        // however many parameters were refused.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].toStdString(), c.told.toStdString());
        EXPECT_EQ(texts(MsgBoxKind::Info), std::vector<QString>{}) << "no success after a refusal";
        EXPECT_TRUE(c.acceptedKept());
    }
}

// The MC's and the PRD's Advanced pages refuse Apply and Default: one box
// from the write report names what was written, the page's values or the
// unit's defaults (never the one for the other), and why it failed; no
// success follows.
TEST_F(UnitPropertyTest, AnAdvancedFailureNamesWhatWasWritten)
{
    openMc();
    openPrd(0);
    struct Case {
        // One button with its refused write. page gives the translation context, item the words
        // for what was written and failure the opening line of the box.
        const char *refuse;
        QPushButton *button;
        const char *page;  // the texts' context; a PRD's texts name PRD 0
        const char *item;
        const char *failure;
    };
    // Apply and Default of a group send the same message and share the opening line. They differ
    // only in the item, "default" or not, so that word is what tells the two paths apart.
    const Case cases[] = {
        {"refuse 1478 7 1", mcAdv->immediateApplyButton(), "McAdvancedTab", "MC's immediate configure information",
         "Error: failed to set MC's immediate configure information!"},
        {"refuse 1478 7 1", mcAdv->immediateDefaultButton(), "McAdvancedTab",
         "MC's default immediate configure information", "Error: failed to set MC's immediate configure information!"},
        {"refuse 147A 7 1", mcAdv->deferredApplyButton(), "McAdvancedTab", "MC's deferred configure information",
         "Error: failed to set MC's deferred configure information!"},
        {"refuse 147A 7 1", mcAdv->deferredDefaultButton(), "McAdvancedTab",
         "MC's default deferred configure information", "Error: failed to set MC's deferred configure information!"},
        {"refuse 1490 7 1", prdAdv->immediateApplyButton(), "PrdAdvancedTab", "PRD[%1]'s immediate configure information",
         "Error: failed to set PRD[%1]'s immediate configure information!"},
        {"refuse 1490 7 1", prdAdv->immediateDefaultButton(), "PrdAdvancedTab",
         "PRD[%1]'s default immediate configure information",
         "Error: failed to set PRD[%1]'s immediate configure information!"},
        {"refuse 1492 7 1", prdAdv->deferredApplyButton(), "PrdAdvancedTab", "PRD[%1]'s deferred configure information",
         "Error: failed to set PRD[%1]'s deferred configure information!"},
        {"refuse 1492 7 1", prdAdv->deferredDefaultButton(), "PrdAdvancedTab",
         "PRD[%1]'s default deferred configure information",
         "Error: failed to set PRD[%1]'s deferred configure information!"},
    };
    const auto text = [](const char *page, const char *source) {
        // The PRD's texts have a place for the unit number and the MC's have none. arg() is called
        // only where there is a marker, because Qt warns when it finds nothing to replace.
        const QString t = tr(page, source);
        return t.contains(QLatin1String("%1")) ? t.arg(0) : t;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.refuse) + " " + c.item);
        ASSERT_TRUE(c.button->isEnabled());
        ASSERT_EQ(rig.control(c.refuse).rfind("ok", 0), 0u);
        boxes.shown.clear();
        krig::ownBoxesAfterWrites();
        c.button->click();
        // The expected text is put together as the report does it: the opening line, then the item
        // that failed with its reason in brackets.
        const QString told = text(c.page, c.failure) +
                             QStringLiteral("\nFailed: %1 (%2)").arg(text(c.page, c.item), errorText(7));
        const std::vector<QString> errors = texts(MsgBoxKind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].toStdString(), told.toStdString());
        EXPECT_EQ(texts(MsgBoxKind::Info), std::vector<QString>{});
        // The restart notice can come as this second kind of information box, so both kinds have
        // to be absent after a failure.
        EXPECT_EQ(texts(MsgBoxKind::InfoConfirm), std::vector<QString>{});
        EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    }
}

// A number the MC refuses while it takes the rest of the page: the refusal
// is told, and the field shows what the MC holds, not what was typed.
TEST_F(UnitPropertyTest, ARefusedExtendNumberIsToldAndTheFieldShowsTheMcsValue)
{
    // The two values the MC is going to keep, set before the opening so that the page shows them
    // first and the typed numbers are a real change.
    setParam(ParamList::McImm, 0, 3, {12});
    setParam(ParamList::McImm, 0, 4, {60});
    openMc();
    ASSERT_EQ(mcExt->numberEdit(McExtendTab::MaxReConnectNum)->text(), "12");
    struct Case {
        const char *refuse;
        int parm;
        // The result as the 16 bits the MC answers with: the -1 of the first control line is
        // 0xFFFF.
        uint16_t result;
        const char *line;
        const char *typed;
        const char *kept;
    };
    // Each case refuses one number edit. The other four parameters are listed as written in entry
    // order, so the gap moves from the fourth place to the fifth.
    const Case cases[] = {
        {"params refuse mc-immediate 3:-1", McExtendTab::MaxReConnectNum, 0xFFFF,
         "Written: Auto Block CIC Group, SS7 Stack Config Clean, Sync Span Status To Signal Status, Log Statistic "
         "Period\nFailed: Max Reconnect (%1)",
         "33", "12"},
        {"params refuse mc-immediate 4:7", McExtendTab::LogStatisticPeriod, 7,
         "Written: Auto Block CIC Group, SS7 Stack Config Clean, Sync Span Status To Signal Status, Max "
         "Reconnect\nFailed: Log Statistic Period (%1)",
         "90", "60"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.refuse);
        ASSERT_EQ(rig.control(c.refuse).rfind("ok", 0), 0u);
        mcExt->numberEdit(c.parm)->setText(QString::fromLatin1(c.typed));
        boxes.shown.clear();
        mcExt->immediateApplyButton()->click();
        ASSERT_EQ(texts(MsgBoxKind::Error).size(), 1u);
        EXPECT_EQ(texts(MsgBoxKind::Error)[0].toStdString(),
                  (tr("McExtendTab", "Error: failed to set MC's extend immediate configure!") + QLatin1Char('\n') +
                   QString::fromLatin1(c.line).arg(errorText(c.result)))
                      .toStdString());
        EXPECT_EQ(texts(MsgBoxKind::Info), std::vector<QString>{});
        // Two separate checks: the MC still holds the old byte, and the edit has gone back to it.
        // A field left at 33 would make the operator believe that the refused number is in effect.
        EXPECT_EQ(param(ParamList::McImm, 0, static_cast<uint16_t>(c.parm)),
                  std::vector<uint8_t>{static_cast<uint8_t>(QByteArray(c.kept).toInt())});
        EXPECT_EQ(mcExt->numberEdit(c.parm)->text(), QString::fromLatin1(c.kept));
    }
}

// A scheme is a set of proposed values: it reads the unit's record, replaces some fields in the
// edits and leaves sending to Apply. The numbers are checked once in the widgets and once on the
// MC after Apply.
TEST_F(UnitPropertyTest, SchemesChangeTheirFieldsOverTheUnitsValuesAndSendNothingYet)
{
    // Chosen to differ from the schemes in each field they set. Comparing with the tables shows
    // that fields 0, 3, 4, 6 and 8 change, as in 4096 to 128000, while the ports and fields 7 and
    // 9 keep the unit's values.
    const mcsim::CfgValues held = {4096, 7000, 7001, 8, 3, 7200, 1000, 100, 2000, 200};
    struct Case {
        PrdAdvancedTab::Scheme scheme;
        mcsim::CfgValues want;
    };
    const Case cases[] = {
        {PrdAdvancedTab::Channels300, {128000, 7000, 7001, 5, 1, 7200, 200000, 100, 200000, 200}},
        {PrdAdvancedTab::Channels600, {262144, 7000, 7001, 10, 2, 7200, 262144, 100, 262144, 200}},
        {PrdAdvancedTab::ChannelsMore, {262144, 7000, 7001, 20, 5, 7200, 524288, 100, 524288, 200}},
    };
    openPrd(0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.scheme);
        // Set after the dialog was opened, and again for each scheme. The edits do not know these
        // values yet, so 7000 and 7001 can only appear if the scheme reads the unit anew instead
        // of building on what is shown.
        rig.mc.network().mc().setCfg(CfgKind::PrdDef, 0, held);
        const size_t writes = got(mcsim::kMtSetPrdDef);
        boxes.shown.clear();
        prdAdv->schemeButton(c.scheme)->click();
        EXPECT_TRUE(boxes.shown.empty());
        EXPECT_EQ(got(mcsim::kMtSetPrdDef), writes);
        // The largest value here is 524288, far below the limit of a signed 32-bit number, so the
        // cast does not change a digit.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(prdAdv->deferredEdit(i)->text(), QString::number(qint32(c.want[i]))) << i;
        // Only now does the record go out, and it has to be the complete one, with the kept fields
        // next to those of the scheme.
        prdAdv->deferredApplyButton()->click();
        EXPECT_EQ(cfg(CfgKind::PrdDef), c.want);
    }
}

// Presses the thirteen buttons twice, first with the recorded box answering Cancel, then with the
// real box and the Return key. In both rounds the count of each message the page could send must
// stand still.
TEST_F(UnitPropertyTest, CancelOnTheQuestionReadsAndWritesNothing)
{
    // A valid first choice, so that the extend group's Apply is open and the press reaches the
    // question.
    setParam(ParamList::McImm, 0, 0, {1});
    openMc();
    openPrd(0);
    struct Case {
        const char *button;
        QPushButton *press;
        std::vector<uint16_t> mts;  // neither asked nor sent
    };
    // Reads are listed besides the writes, because Default has to read the defaults first and even
    // that must wait for the answer. The list for the PRD's extend page also holds the request for
    // the PRD units, which its Apply makes to check the node number.
    const std::vector<uint16_t> mcCfg = {mcsim::kMtGetMcImm, mcsim::kMtSetMcImm, mcsim::kMtGetMcDef,
                                         mcsim::kMtSetMcDef};
    const std::vector<uint16_t> mcParms = {mcsim::kMtGetMcImmParms, mcsim::kMtSetMcImmParms,
                                           mcsim::kMtGetMcDefParms, mcsim::kMtSetMcDefParms};
    const std::vector<uint16_t> prdCfg = {mcsim::kMtGetPrdImm, mcsim::kMtSetPrdImm, mcsim::kMtGetPrdDef,
                                          mcsim::kMtSetPrdDef};
    const std::vector<uint16_t> prdParms = {mcsim::kMtGetPrdDefParms, mcsim::kMtSetPrdDefParms, mcsim::kMtGetPrd};
    const Case cases[] = {
        {"MC advanced deferred Default", mcAdv->deferredDefaultButton(), mcCfg},
        {"MC advanced deferred Apply", mcAdv->deferredApplyButton(), mcCfg},
        {"MC advanced immediate Default", mcAdv->immediateDefaultButton(), mcCfg},
        {"MC advanced immediate Apply", mcAdv->immediateApplyButton(), mcCfg},
        {"MC extend deferred Default", mcExt->deferredDefaultButton(), mcParms},
        {"MC extend deferred Apply", mcExt->deferredApplyButton(), mcParms},
        {"MC extend immediate Default", mcExt->immediateDefaultButton(), mcParms},
        {"MC extend immediate Apply", mcExt->immediateApplyButton(), mcParms},
        {"PRD advanced immediate Default", prdAdv->immediateDefaultButton(), prdCfg},
        {"PRD advanced immediate Apply", prdAdv->immediateApplyButton(), prdCfg},
        {"PRD advanced deferred Default", prdAdv->deferredDefaultButton(), prdCfg},
        {"PRD advanced deferred Apply", prdAdv->deferredApplyButton(), prdCfg},
        {"PRD extend Default", prdExt->defaultButton(), prdParms},
        {"PRD extend Apply", prdExt->applyButton(), prdParms},
    };
    boxes.answer = QMessageBox::Cancel;
    // Typed but not applied. A page that read its values again in spite of Cancel would overwrite
    // the 99 and the 98, which are looked for after the loop.
    mcAdv->immediateEdit(0)->setText("99");
    prdExt->edit(PrdExtendTab::PlayBufSize)->setText("98");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        // click() on a disabled button does nothing, so without this check a shut button could
        // pass for a cancelled one.
        ASSERT_TRUE(c.press->isEnabled());
        std::vector<size_t> before;
        for (uint16_t mt : c.mts)
            before.push_back(got(mt));
        boxes.shown.clear();
        c.press->click();
        // Exactly one box: the question itself, with no error or success after it.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, "Waning: are you sure do it ?");
        for (size_t i = 0; i < c.mts.size(); ++i)
            EXPECT_EQ(got(c.mts[i]), before[i]) << std::hex << c.mts[i];
    }
    EXPECT_EQ(mcAdv->immediateEdit(0)->text(), "99");
    EXPECT_EQ(prdExt->edit(PrdExtendTab::PlayBufSize)->text(), "98");

    // The real question, answered with Return: Cancel is its default.
    krig::KeyInBoxes enter(Qt::Key_Return);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.button << ", Return");
        std::vector<size_t> before;
        for (uint16_t mt : c.mts)
            before.push_back(got(mt));
        // The list of answered boxes grows through the loop, so it is the increase by one that
        // shows that this press asked once.
        const size_t asked = enter.answered.size();
        c.press->click();
        ASSERT_EQ(enter.answered.size(), asked + 1);
        EXPECT_EQ(enter.answered.back().text, "Waning: are you sure do it ?");
        // The box must have closed on the key; one that stayed open would mean that Return had no
        // default button to press.
        EXPECT_FALSE(enter.answered.back().stayed);
        for (size_t i = 0; i < c.mts.size(); ++i)
            EXPECT_EQ(got(c.mts[i]), before[i]) << std::hex << c.mts[i];
    }
}

// "Default" puts the MC's defaults into effect only when it could read them;
// a failed read writes nothing, on every page.
TEST_F(UnitPropertyTest, DefaultWritesTheDefaultsItReadAndNothingAfterAFailedRead)
{
    // Records that differ from the MC's defaults, so a Default that had no effect would be noticed
    // by the comparison at the end.
    rig.mc.network().mc().setCfg(CfgKind::McImm, 0, {2, 1, 0, 30, 5, 40});
    rig.mc.network().mc().setCfg(CfgKind::McDef, 0, {8192, 7002, 7001, 9, 5, 3, 1000, 100, 2000, 200});
    rig.mc.network().mc().setCfg(CfgKind::PrdImm, 0, {0, 0, 11, 4, 20});
    rig.mc.network().mc().setCfg(CfgKind::PrdDef, 0, {4000, 7100, 7101, 6, 3, 7200, 1000, 100, 2000, 200});
    // The MC's default maximum node numbers (6) lie beyond every known node and PRD unit.
    openMc();
    openPrd(0);
    // One Default button with the read it depends on and the write that follows. shown is
    // evaluated after the second press, the one whose read succeeds.
    struct Case {
        const char *button;
        QPushButton *press;
        uint16_t read, write;
        bool writesDefaults;  // after a good read
        std::function<bool()> shown;  // what the page shows (or the MC holds) after it
    };
    mcsim::McModel &mc = rig.mc.network().mc();
    // The third argument asks the model for the default record instead of the current one. The
    // comparison runs when called, so it sees the state after the press.
    const auto cfgDefaults = [&](CfgKind kind) { return [&, kind] { return cfg(kind) == mc.cfg(kind, 0, true); }; };
    // The MC's defaults of the extend pages' lists.
    const auto paramDefaults = [&](ParamList list) {
        return [&, list] {
            const auto &p = rig.mc.network().params();
            // Both lists are of unit 0 and hold the same parameters in the same order, so they can
            // be walked with one index. A single differing value is enough to fail.
            const auto now = p.items(list, 0, false), defaults = p.items(list, 0, true);
            for (size_t i = 0; i < now.size(); ++i)
                if (now[i].value != defaults[i].value)
                    return false;
            return true;
        };
    };
    const Case cases[] = {
        {"MC advanced immediate", mcAdv->immediateDefaultButton(), mcsim::kMtGetMcImm, mcsim::kMtSetMcImm, true,
         cfgDefaults(CfgKind::McImm)},
        {"MC advanced deferred", mcAdv->deferredDefaultButton(), mcsim::kMtGetMcDef, mcsim::kMtSetMcDef, true,
         cfgDefaults(CfgKind::McDef)},
        // The MC's defaults of the choices are 2, 1 and 1.
        {"MC extend immediate", mcExt->immediateDefaultButton(), mcsim::kMtGetMcImmParms, mcsim::kMtSetMcImmParms,
         true,
         [&] {
             // Checked on the page and not on the MC: after the write the widgets have to show the
             // defaults, and with all choices valid Apply has to be open.
             return mcExt->choiceBox(McExtendTab::AutoCgb)->code() == 2 &&
                    mcExt->choiceBox(McExtendTab::StackConfigClean)->code() == 1 &&
                    mcExt->numberEdit(McExtendTab::MaxReConnectNum)->text() == "11" &&
                    mcExt->immediateApplyButton()->isEnabled();
         }},
        {"MC extend deferred", mcExt->deferredDefaultButton(), mcsim::kMtGetMcDefParms, mcsim::kMtSetMcDefParms, true,
         paramDefaults(ParamList::McDef)},
        {"PRD advanced immediate", prdAdv->immediateDefaultButton(), mcsim::kMtGetPrdImm, mcsim::kMtSetPrdImm, true,
         cfgDefaults(CfgKind::PrdImm)},
        {"PRD advanced deferred", prdAdv->deferredDefaultButton(), mcsim::kMtGetPrdDef, mcsim::kMtSetPrdDef, true,
         cfgDefaults(CfgKind::PrdDef)},
        {"PRD extend", prdExt->defaultButton(), mcsim::kMtGetPrdDefParms, mcsim::kMtSetPrdDefParms, true,
         paramDefaults(ParamList::PrdDef)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        char refuse[48];
        // Default fetches the defaults with the same message type as a normal read of the group,
        // so refusing that type makes it fail.
        std::snprintf(refuse, sizeof refuse, "refuse %04X -301", unsigned{c.read});
        ASSERT_EQ(rig.control(refuse).rfind("ok", 0), 0u);
        const size_t writes = got(c.write);
        boxes.shown.clear();
        c.press->click();
        // Writing after a failed read would send values that did not come from the MC, so the
        // count of writes must not move.
        EXPECT_EQ(got(c.write), writes) << "a failed read of the defaults wrote";
        EXPECT_EQ(texts(MsgBoxKind::Info), std::vector<QString>{});
        // ... and says so.
        EXPECT_EQ(texts(MsgBoxKind::Error).size(), 1u);

        // The refusal was used up by the first press, so the same button now reads the defaults
        // and writes them.
        c.press->click();
        EXPECT_EQ(got(c.write) > writes, c.writesDefaults);
        EXPECT_TRUE(c.shown());
    }
}

// ---- choices and the language ------------------------------------------------------------

TEST_F(UnitPropertyTest, AChoiceTheMcLeftOutKeepsApplyShut)
{
    setParam(ParamList::McImm, 0, 0, {5});  // beyond the entries
    setParam(ParamList::McImm, 0, 1, {2});  // anything but 1 reads as "Disable"
    setParam(ParamList::McImm, 0, 3, {8});
    // All three odd values are on the MC before the opening, so the page has to deal with them
    // while reading.
    openMc();
    RuvCodeCombo *autoCgb = mcExt->choiceBox(McExtendTab::AutoCgb);
    // A value without an entry leaves the box with nothing chosen. Picking some entry instead
    // would let Apply write a setting that nobody selected.
    EXPECT_FALSE(autoCgb->hasChoice());
    EXPECT_EQ(mcExt->choiceBox(McExtendTab::StackConfigClean)->currentText(), "Disable");
    EXPECT_FALSE(mcExt->immediateApplyButton()->isEnabled());
    // The choice was the only thing missing, so selecting an entry is enough to open the button.
    autoCgb->selectCode(1);
    EXPECT_TRUE(mcExt->immediateApplyButton()->isEnabled());
    mcExt->immediateApplyButton()->click();
    EXPECT_EQ(param(ParamList::McImm, 0, 0), std::vector<uint8_t>{1});
    // The MC held 2, the page showed "Disable", and Apply writes the code of the entry shown. The
    // stored value therefore becomes 0, even though the operator did not touch this box.
    EXPECT_EQ(param(ParamList::McImm, 0, 1), std::vector<uint8_t>{0});
    EXPECT_EQ(param(ParamList::McImm, 0, 3), std::vector<uint8_t>{8});

    // Even when the button is pressed past the gate, nothing goes out.
    autoCgb->selectNone();
    const size_t writes = got(mcsim::kMtSetMcImmParms);
    // Calls the slot itself, which leaves the button out of it: the page checks the choices once
    // more before it writes.
    mcExt->applyImmediateCfg();
    EXPECT_EQ(got(mcsim::kMtSetMcImmParms), writes);
}

// Fills fields on several pages without applying them, switches the language with both dialogs
// open, and checks that the captions change while the input stays. Refilling the entries of a
// choice or reading the unit again on the switch would lose what the operator had entered.
TEST_F(UnitPropertyTest, ALanguageChangeKeepsWhatWasTypedAndChosen)
{
    openMc();
    openPrd(0);
    mcAdv->immediateEdit(0)->setText("77");
    mcAdv->deferredEdit(2)->setText("7777");
    mcExt->numberEdit(McExtendTab::MaxReConnectNum)->setText("21");
    mcExt->maxNodeEdit()->setText("7");
    mcExt->choiceBox(McExtendTab::AutoCgb)->selectCode(2);
    mcExt->choiceBox(McExtendTab::SyncSpanStatusToSignalStatus)->selectCode(1);
    prdAdv->immediateEdit(1)->setText("1");
    prdExt->edit(PrdExtendTab::RecBufSize)->setText("55");
    // Kept to prove that the entries were really translated; the code alone would be the same if
    // nothing had happened.
    const QString autoCgbText = mcExt->choiceBox(McExtendTab::AutoCgb)->currentText();

    QTranslator chinese;
    // Fatal and ahead of the installation, since without the file none of the texts below would
    // change.
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QApplication::installTranslator(&chinese);
    // Qt announces the new translator to the widgets by events, so they have to be processed
    // before the captions are compared.
    QCoreApplication::processEvents();
    EXPECT_NE(mcDlg->windowTitle(), "MC property");
    EXPECT_NE(prdDlg->windowTitle(), "PRD Property");
    EXPECT_NE(mcDlg->tabWidget()->tabText(1), "Advanced");
    EXPECT_NE(mcAdv->immediateApplyButton()->text(), "Apply");
    EXPECT_NE(mcExt->choiceBox(McExtendTab::AutoCgb)->currentText(), autoCgbText);
    // From here on the opposite is checked: addresses, numbers and choices are data, and a change
    // of language must leave them alone.
    EXPECT_EQ(mcDlg->generalTab()->portLabel()->text(), QString::number(rig.port()));
    EXPECT_EQ(prdDlg->generalTab()->ipEdit()->text(), "192.168.10.30");
    EXPECT_EQ(mcAdv->immediateEdit(0)->text(), "77");
    EXPECT_EQ(mcAdv->deferredEdit(2)->text(), "7777");
    EXPECT_EQ(mcExt->numberEdit(McExtendTab::MaxReConnectNum)->text(), "21");
    EXPECT_EQ(mcExt->maxNodeEdit()->text(), "7");
    // Same choice, other text: the selection is tied to the code, so it survives the exchange of
    // the entries.
    EXPECT_EQ(mcExt->choiceBox(McExtendTab::AutoCgb)->code(), 2);
    EXPECT_EQ(mcExt->choiceBox(McExtendTab::SyncSpanStatusToSignalStatus)->code(), 1);
    EXPECT_EQ(prdAdv->immediateEdit(1)->text(), "1");
    EXPECT_EQ(prdExt->edit(PrdExtendTab::RecBufSize)->text(), "55");

    // What Apply sends is what was chosen before the change.
    mcExt->applyImmediateCfg();
    // Taken off before the comparisons, so that the last line can check the way back to English as
    // well.
    QApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();
    EXPECT_EQ(param(ParamList::McImm, 0, 0), std::vector<uint8_t>{2});
    EXPECT_EQ(param(ParamList::McImm, 0, 2), std::vector<uint8_t>{1});
    EXPECT_EQ(param(ParamList::McImm, 0, 3), std::vector<uint8_t>{21});
    EXPECT_EQ(mcDlg->windowTitle(), "MC property");
}

// ---- a lost link ------------------------------------------------------------------------

TEST_F(UnitPropertyTest, WithTheLinkDownTheExtendReadErrorsComeBeforeTheDialog)
{
    setParam(ParamList::McDef, 0, 0, {5});
    // A good opening first. The pages then hold values from the MC, and the later checks for empty
    // fields show that these were cleared.
    openMc();
    ASSERT_EQ(mcExt->maxNodeEdit()->text(), "5");
    mcDlg->close();
    ASSERT_EQ(rig.control("link down").rfind("ok", 0), 0u);
    // The library notices the loss of the link with some delay. Polling a harmless read until it
    // fails makes sure that the next opening meets a link already known to be down.
    ASSERT_TRUE(krig::waitFor([] {
        int32_t count = 0;
        // Room for the largest number of units, since the call may still succeed in the first
        // rounds and fill the buffer.
        std::vector<I_PRD_INFO> units(OAM_MAX_UNITS);
        return OAM_mc_getallprd(&count, units.data(), 0) != 0;
    }));

    std::vector<bool> dialogShown;
    // Runs as each box comes up and notes whether the dialog is visible at that moment. The order
    // of box and window could not be told afterwards from the recorded boxes alone.
    boxes.onBox = [&] { dialogShown.push_back(mcDlg->isVisible()); };
    boxes.shown.clear();
    openMc();
    // The hook refers to local variables, so it is removed as soon as the opening is over.
    boxes.onBox = nullptr;
    // Fatal, because both boxes are read by index. There are two, one for each group of the extend
    // page, the immediate one first.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Error: failed to get MC's extend immediate configure!["));
    EXPECT_TRUE(boxes.shown[1].text.startsWith("Error: failed to get MC's extend deferredp configure!["));
    EXPECT_EQ(dialogShown, (std::vector<bool>{false, false}));
    // The failed reads delay the dialog but do not prevent it from opening.
    EXPECT_TRUE(mcDlg->isVisible());

    // The advanced page shows nothing without a word; every page's Apply
    // is shut, so nothing read before the link went can be written back.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(mcAdv->immediateEdit(i)->text(), QString());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(mcAdv->deferredEdit(i)->text(), QString());
    EXPECT_EQ(mcAdv->versionEdit()->text(), QString());
    for (int parm = 0; parm < McExtendTab::kChoiceCount; ++parm)
        EXPECT_FALSE(mcExt->choiceBox(parm)->hasChoice());
    // The parameters after the choices are number edits, which show a missing value as an empty
    // text instead of an empty selection.
    for (int parm = McExtendTab::kChoiceCount; parm < kMcExtImmediate; ++parm)
        EXPECT_EQ(mcExt->numberEdit(parm)->text(), QString());
    EXPECT_EQ(mcExt->maxNodeEdit()->text(), QString());
    for (QPushButton *apply : {mcAdv->immediateApplyButton(), mcAdv->deferredApplyButton(),
                               mcExt->immediateApplyButton(), mcExt->deferredApplyButton()})
        EXPECT_FALSE(apply->isEnabled());
}

}  // namespace

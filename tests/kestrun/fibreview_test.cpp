// The fibre board window's view page against the stand-in MC: which item
// each MC value shows, a value outside a box's list (no item, its Set
// disabled; the mixing keeps its item), the board information, what each
// Set sends and says, Default, and a language change.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fibre/fiberinterfacebrdcfgdlg.h"
#include "fibre/fiberinterfacebrdviewtab.h"
#include "fibre/ruvfiberbrdviewpage.h"
#include "fibre_rig.h"
#include "text_rig.h"
#include "ruv.h"
#include "widgets/ruvcodecombo.h"

namespace {

using Controls = RuvFiberBrdViewPage::Controls;
using Put = std::function<void(mcsim::Node &, uint8_t)>;
// Key of the one entry in the node's mixing map that these tests write and check.
constexpr uint8_t kMixBoard = 8;

// Looks the entry up with find, as the node is const. A node without the entry gives nine zeros,
// so a caller that expects 4 in byte 0 fails on a missing entry instead of crashing.
std::array<uint8_t, 9> mixOf(const mcsim::Node &n)
{
    const auto it = n.stats.mix.find(kMixBoard);
    return it == n.stats.mix.end() ? std::array<uint8_t, 9>{} : it->second;
}

class FibreViewTest : public krig::FibreTest {
protected:
    void SetUp() override
    {
        krig::FibreTest::SetUp();
        dlg = std::make_unique<FiberInterfaceBrdCfgDlg>();
        // The node number goes in before execute(), so the window already has its node when it
        // opens.
        dlg->updateCurrentRuvNodeNo(kNode);
        dlg->execute();
        // Borrowed from the dialog, not owned here: it must not be used once dlg is reset.
        view = dlg->viewTab();
    }
    void TearDown() override
    {
        // The window goes before the base fixture is torn down, the reverse of SetUp.
        dlg.reset();
        krig::FibreTest::TearDown();
    }
    const Controls &c() const { return view->controls(); }
    // A value of its own in every box, then read.
    void showKnownValues(uint8_t boardType = 0)
    {
        // The transport bytes are in the order input, output, loopback, so {1, 2, 0} is the second
        // input channel, output choice 2 and the loopback removed. In the mixing entry byte 0 is
        // the type, and 4 shows as "Yes".
        change([&](mcsim::Node &n) {
            n.opt.fiberType = 1;
            n.opt.clkSrcType = 2;
            n.opt.loMode = 1;
            n.opt.transport = {1, 2, 0};
            n.stats.mix[kMixBoard] = {4, 255, 255, 255, 255, 255, 255, 255, 255};
            n.opt.brdType = boardType;
        });
        // change() touched only the MC; this read brings the values into the boxes.
        view->updateInterfaceBrdViewTabInfo();
    }
    // The MC holds those values.
    void expectKnownValuesOnMc()
    {
        // Checks what the four Sets can write. The board type is left out because no Set sends it.
        const mcsim::Node n = node();
        EXPECT_EQ(n.opt.fiberType, 1);
        EXPECT_EQ(n.opt.clkSrcType, 2);
        EXPECT_EQ(n.opt.loMode, 1);
        EXPECT_EQ(n.opt.transport, (std::array<uint8_t, 3>{1, 2, 0}));
        EXPECT_EQ(mixOf(n)[0], 4);
    }
    // Writes one value through put and reads the page again. Every other value stays as earlier
    // calls left it, so a bad value that isn't put back still counts in the next check.
    void show(const Put &put, uint8_t value)
    {
        change([&](mcsim::Node &n) { put(n, value); });
        view->updateInterfaceBrdViewTabInfo();
    }

    std::unique_ptr<RuvFiberBrdCfgDialog> dlg;
    RuvFiberBrdViewPage *view = nullptr;
};

// One row per combo box. The box and its Set are pointers to members, so the table can be built
// before a page exists and is applied to the open page with c().*.
struct Box {
    const char *name;
    RuvCodeCombo *Controls::*box;
    QPushButton *Controls::*set;
    Put put;
    std::vector<std::pair<int, QString>> items;  // code: text, in list order
    uint8_t outside;                            // a value without an item
};

// Boxes of one group name the same Set. The transport rows follow the order loopback before
// output, but their bytes don't: input is 0, output 1, loopback 2. In these three boxes 255 is a
// real item, so the value outside is 2, or 4 for the output mode, whose list has a 2.
const std::vector<Box> kBoxes = {
    {"fibre type", &Controls::fiberType, &Controls::fiberInformationSet,
     [](mcsim::Node &n, uint8_t v) { n.opt.fiberType = v; },
     {{0, "1310nm"}, {1, "1550nm"}}, 2},
    {"clock source", &Controls::clockSource, &Controls::fiberInformationSet,
     [](mcsim::Node &n, uint8_t v) { n.opt.clkSrcType = v; },
     {{0, "SDH Board"}, {1, "Fiber0"}, {2, "System"}, {3, "Fiber1"}}, 7},
    {"low path mode", &Controls::lowPathMode, &Controls::lowPathSet, [](mcsim::Node &n, uint8_t v) { n.opt.loMode = v; },
     {{0, "ITU/HuaWei Mode"}, {1, "Alcatel/Lucent Mode"}}, 2},
    {"input mode", &Controls::inputMode, &Controls::transportSet,
     [](mcsim::Node &n, uint8_t v) { n.opt.transport[0] = v; },
     {{0, "Select the first channel fiber input to the back-end systems"},
      {1, "Select the second channel fiber input to the back-end systems"},
      {255, "Maintain the current configuration unchanged"}},
     2},
    {"loopback mode", &Controls::loopbackMode, &Controls::transportSet,
     [](mcsim::Node &n, uint8_t v) { n.opt.transport[2] = v; },
     {{0, "Remove the second fiber path loopback"}, {1, "Let the second fiber path loopback"}, {255, "Unchanged"}},
     2},
    {"output mode", &Controls::outputMode, &Controls::transportSet,
     [](mcsim::Node &n, uint8_t v) { n.opt.transport[1] = v; },
     {{0, "Switch matrix output to the first optical path"},
      {1, "Switch matrix output to the second optical path"},
      {2, "Switching matrix front 32E1 output to 1st fiber path front 32E1 and left 32E1 to 2nd fiber path front 32E1"},
      {3, "Switching matrix front 32E1 output to 1st fiber path behind 32E1 and left 32E1 output to 2nd fiber path "
          "behind 32E1"},
      {255, "Configuration remains the same"}},
     4},
};

TEST_F(FibreViewTest, EachBoxShowsTheItemOfTheMcsValueAndNoItemForAnOtherValue)
{
    for (const Box &b : kBoxes) {
        SCOPED_TRACE(b.name);
        RuvCodeCombo *box = c().*b.box;
        QPushButton *set = c().*b.set;
        // Must stop the test on a difference: the loop below indexes b.items by the box's own
        // count and would run past the end of a shorter table.
        ASSERT_EQ(box->count(), int(b.items.size()));
        for (int i = 0; i < box->count(); ++i) {
            EXPECT_EQ(box->itemText(i), b.items[i].second);
            show(b.put, static_cast<uint8_t>(b.items[i].first));
            EXPECT_EQ(box->currentText(), b.items[i].second);
            EXPECT_EQ(box->code(), b.items[i].first);
            EXPECT_TRUE(set->isEnabled());
        }
        // An MC value outside the list shows no item, and its Set waits.
        show(b.put, b.outside);
        EXPECT_EQ(box->currentIndex(), -1);
        EXPECT_FALSE(set->isEnabled());
        // Puts a listed value back, since the next row may share this Set. With the fibre type
        // left at 2, the fibre information Set would stay disabled through all of the clock
        // source's values.
        show(b.put, static_cast<uint8_t>(b.items[0].first));
        EXPECT_TRUE(set->isEnabled());
    }
    // A value without an item is shown by the empty box alone, with no message.
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FibreViewTest, MixingShowsNoOrYesAndAnyOtherTypeShowsNothing)
{
    // Creates the entry, zero filled, if the node has none, and changes only the type in byte 0.
    const Put put = [](mcsim::Node &n, uint8_t v) { n.stats.mix[kMixBoard][0] = v; };
    ASSERT_EQ(c().mix->count(), 2);
    for (const auto &[type, text] : std::vector<std::pair<int, QString>>{{0, "No"}, {4, "Yes"}}) {
        show(put, static_cast<uint8_t>(type));
        EXPECT_EQ(c().mix->currentText(), text);
    }
    // The "Yes" shown before does not stand for a type 2: Set waits.
    show(put, 2);
    EXPECT_EQ(c().mix->currentIndex(), -1);
    EXPECT_FALSE(c().mixSet->isEnabled());
    // Calls the handler directly, because clicking a disabled button does nothing. The handler
    // itself has to send nothing while no item is chosen, so the MC keeps its type 2.
    view->mixSetBntProc();
    EXPECT_EQ(received(mcsim::kMtSetMixHigh), 0u);
    EXPECT_EQ(mixOf(node())[0], 2);
    c().mix->selectCode(4);
    ASSERT_TRUE(c().mixSet->isEnabled());
    c().mixSet->click();
    // A Set writes the whole entry: the chosen type first and 255 in the other eight bytes.
    EXPECT_EQ(mixOf(node()), (std::array<uint8_t, 9>{4, 255, 255, 255, 255, 255, 255, 255, 255}));
}

// Read fine, then the read again refused (Refresh, or the window opened
// again): nothing of the values before stays, and each group's Set (and
// Default) stays shut until its read works.
TEST_F(FibreViewTest, AGroupWhoseReadAgainFailsShowsNothingAndWritesNothing)
{
    showKnownValues();
    const struct {
        const char *name;
        const char *readMt;
        std::vector<RuvCodeCombo *Controls::*> boxes;
        QPushButton *Controls::*set;
        uint16_t setMt;
    } groups[] = {
        {"fibre information", "14E2", {&Controls::fiberType, &Controls::clockSource}, &Controls::fiberInformationSet,
         mcsim::kMtOptSetFiberType},
        {"low path mode", "14FC", {&Controls::lowPathMode}, &Controls::lowPathSet, mcsim::kMtOptSetLoMode},
        {"transport", "14FE", {&Controls::inputMode, &Controls::loopbackMode, &Controls::outputMode},
         &Controls::transportSet, mcsim::kMtOptSetTransport},
        {"mixing", "14FA", {&Controls::mix}, &Controls::mixSet, mcsim::kMtSetMixHigh},
    };
    // The two ways to read again: the Refresh button, and closing and reopening the same dialog
    // object.
    const std::function<void()> reads[] = {[&] { dlg->refreshButton()->click(); },
                                           [&] {
                                               dlg->close();
                                               dlg->execute();
                                           }};
    for (const auto &read : reads) {
        for (const auto &g : groups) {
            SCOPED_TRACE(g.name);
            QPushButton *set = c().*g.set;
            // Each round starts from a good read, made at the end of the round before.
            ASSERT_TRUE(set->isEnabled());
            // The refusal must be used up by the time the round ends: nothing here lifts it, and
            // the second pass expects the same Set to be enabled again.
            mc(std::string("refuse ") + g.readMt + " -301");
            read();
            for (RuvCodeCombo *Controls::*box : g.boxes)
                EXPECT_FALSE((c().*box)->hasChoice());
            EXPECT_FALSE(set->isEnabled());
            // Only this group has a Default button. Its handler is also called directly, and must
            // not open the Set by filling the boxes.
            if (g.set == &Controls::fiberInformationSet) {
                EXPECT_FALSE(c().fiberInformationDefault->isEnabled());
                view->fiberInformationDefaultBntProc();
            }
            // Gives every box of the group an item, so the Set that stays shut does so because of
            // the failed read and not because a box is empty.
            for (RuvCodeCombo *Controls::*box : g.boxes)
                (c().*box)->setCurrentIndex(0);
            EXPECT_FALSE(set->isEnabled());
            // Emits the signal itself, as click() is ignored on a disabled button, so the
            // connected handler runs and has to refuse on its own.
            QMetaObject::invokeMethod(set, "clicked", Q_ARG(bool, false));
            EXPECT_EQ(received(g.setMt), 0u);
            view->updateInterfaceBrdViewTabInfo();
        }
    }
    EXPECT_TRUE(boxes.shown.empty());
    expectKnownValuesOnMc();
}

TEST_F(FibreViewTest, BoardInformationFollowsTheMcAndAnUnknownTypeKeepsTheTypeShown)
{
    // The order of the rows matters: type 3 has no text of its own and must leave the "126E1" of
    // the row before it, while the other fields still change.
    const struct {
        uint8_t type;
        size_t fibres;
        const char *fpga;
        QString typeShown;
    } reads[] = {
        {0, 2, "FPGA V1.0", "61E1"}, {1, 1, "FPGA V2.1", "63E1"}, {2, 0, "V3", "126E1"}, {3, 2, "V4", "126E1"}};
    for (const auto &r : reads) {
        SCOPED_TRACE(int(r.type));
        change([&](mcsim::Node &n) {
            n.opt.brdType = r.type;
            // The number of fibres shown is the size of this list, so the rows take it from 2 to
            // 1, 0 and back to 2.
            n.opt.fibers.resize(r.fibres);
            n.opt.fpgaVer = r.fpga;
        });
        view->updateInterfaceBrdViewTabInfo();
        EXPECT_EQ(c().boardType->text(), r.typeShown);
        EXPECT_EQ(c().fiberNumber->text(), QString::number(r.fibres));
        EXPECT_EQ(c().fpgaVersion->text(), QString::fromLatin1(r.fpga));
    }
    for (QLineEdit *edit : {c().boardType, c().fiberNumber, c().fpgaVersion})
        EXPECT_TRUE(edit->isReadOnly());
}

TEST_F(FibreViewTest, EachSetSendsItsBoxesAndSaysHowItWent)
{
    struct SetCase {
        const char *name;
        std::function<void()> choose;
        QPushButton *Controls::*set;
        std::function<bool(const mcsim::Node &)> sent;
        const char *refusedMt;
        QString success;
        QString failure;
    };
    // The transport case chooses input 255, loopback 1 and output 3, and expects {255, 3, 1} on
    // the MC. Three different values would reveal two swapped bytes.
    const SetCase cases[] = {
        {"fibre information", [&] {
             c().fiberType->selectCode(1);
             c().clockSource->selectCode(3);
         },
         &Controls::fiberInformationSet,
         [](const mcsim::Node &n) { return n.opt.fiberType == 1 && n.opt.clkSrcType == 3; }, "14E1",
         "Info: set fiber type success !", "Error: set fiber type failure [%1] !"},
        {"low path mode", [&] { c().lowPathMode->selectCode(1); }, &Controls::lowPathSet,
         [](const mcsim::Node &n) { return n.opt.loMode == 1; }, "14FB",
         "Info: set fiber interface board view success !", "Error: set fiber interface board view failure [%1] !"},
        {"transport",
         [&] {
             c().inputMode->selectCode(255);
             c().loopbackMode->selectCode(1);
             c().outputMode->selectCode(3);
         },
         &Controls::transportSet,
         [](const mcsim::Node &n) { return n.opt.transport == std::array<uint8_t, 3>{255, 3, 1}; }, "14FD",
         "Info: set fiber interface board view success !", "Error: set fiber interface board view failure [%1] !"},
        {"mixing", [&] { c().mix->selectCode(4); }, &Controls::mixSet,
         [](const mcsim::Node &n) { return mixOf(n) == std::array<uint8_t, 9>{4, 255, 255, 255, 255, 255, 255, 255, 255}; },
         "14F9", "Info: set fiber mixture success !", "Error: set fiber mixture failure [%1] !"},
    };
    for (const SetCase &s : cases) {
        SCOPED_TRACE(s.name);
        s.choose();
        QPushButton *set = c().*s.set;
        ASSERT_TRUE(set->isEnabled());
        set->click();
        EXPECT_TRUE(s.sent(node()));
        // Guards the back() calls below, which are undefined on an empty list.
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Info);
        EXPECT_EQ(boxes.shown.back().text, s.success);

        // The second click sends the same choices, which the MC already holds, so only the message
        // can tell that it was refused.
        mc(std::string("refuse ") + s.refusedMt + " -543");
        set->click();
        // Read straight after the click, before another library call can replace it. The expected
        // text is built from this code, not from the number given to refuse.
        const int error = OAM_sr_lasterr();
        ASSERT_NE(error, 0);
        EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown.back().text, s.failure.arg(errorText(error)));
    }
    // Four cases with two clicks each: every click gives exactly one message.
    EXPECT_EQ(boxes.shown.size(), 8u);
}

TEST_F(FibreViewTest, DefaultShowsTheDefaultsAndSendsNothing)
{
    change([](mcsim::Node &n) {
        n.opt.fiberType = 1;
        // 7 has no item in the clock source box, so the Set starts disabled and Default has to
        // open it by choosing items for both boxes.
        n.opt.clkSrcType = 7;
    });
    view->updateInterfaceBrdViewTabInfo();
    EXPECT_FALSE(c().fiberInformationSet->isEnabled());
    c().fiberInformationDefault->click();
    EXPECT_EQ(c().fiberType->currentText(), QStringLiteral("1310nm"));
    EXPECT_EQ(c().clockSource->currentText(), QStringLiteral("Fiber0"));
    EXPECT_TRUE(c().fiberInformationSet->isEnabled());
    EXPECT_EQ(received(mcsim::kMtOptSetFiberType), 0u);
    // The MC still has 1 and 7, although the boxes now show the items for 0 and 1.
    EXPECT_EQ(node().opt.fiberType, 1);
    EXPECT_EQ(node().opt.clkSrcType, 7);
}

TEST_F(FibreViewTest, ALanguageChangeKeepsEveryValueShownAndSent)
{
    showKnownValues(2);
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    const auto zh = [](const char *source) { return QCoreApplication::translate("RuvFiberBrdViewPage", source); };
    // translate() returns its source when it finds no translation, so without this check the
    // comparisons below could pass with everything still in English.
    EXPECT_NE(zh("System"), QStringLiteral("System"));
    EXPECT_EQ(c().fiberType->currentText(), zh("1550nm"));
    EXPECT_EQ(c().clockSource->currentText(), zh("System"));
    EXPECT_EQ(c().lowPathMode->currentText(), zh("Alcatel/Lucent Mode"));
    EXPECT_EQ(c().inputMode->currentText(), zh("Select the second channel fiber input to the back-end systems"));
    EXPECT_EQ(c().outputMode->currentText(),
              zh("Switching matrix front 32E1 output to 1st fiber path front 32E1 and left 32E1 to 2nd fiber path "
                 "front 32E1"));
    EXPECT_EQ(c().loopbackMode->currentText(), zh("Remove the second fiber path loopback"));
    EXPECT_EQ(c().mix->currentText(), zh("Yes"));
    EXPECT_EQ(c().boardType->text(), zh("126E1"));
    EXPECT_EQ(c().fiberInformationSet->text(), zh("Set"));

    // What the Sets send is what was shown.
    change([](mcsim::Node &n) {
        // Wipes the MC without reading the page again. The values checked at the end can then come
        // only from what the boxes kept through the language change.
        n.opt = mcsim::OptBoard{};
        n.stats.mix.clear();
    });
    for (QPushButton *set : {c().fiberInformationSet, c().lowPathSet, c().transportSet, c().mixSet}) {
        ASSERT_TRUE(set->isEnabled());
        set->click();
    }
    expectKnownValuesOnMc();
}

TEST_F(FibreViewTest, APageOutsideTheWindowAsksNothingAndOffersNoSet)
{
    FiberInterfaceBrdViewTab page(nullptr);
    EXPECT_EQ(page.parentDialog(), nullptr);
    EXPECT_EQ(page.nodeNo(), 255);
    // The fixture's own window has already read the board, so the count is compared with this one
    // and not with zero.
    const size_t reads = received(mcsim::kMtOptGetBrdInfo);
    page.updateInterfaceBrdViewTabInfo();
    EXPECT_EQ(received(mcsim::kMtOptGetBrdInfo), reads);
    for (QPushButton *set : {page.controls().fiberInformationSet, page.controls().lowPathSet,
                             page.controls().transportSet, page.controls().mixSet})
        EXPECT_FALSE(set->isEnabled());
}

// The view at the dialog's default size, opened in English and switched
// to Chinese, in both fibre types: each combo shows its whole text.
TEST_F(FibreViewTest, ALanguageChangeCutsNoChoiceAtTheDefaultSize)
{
    dlg->show();
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    for (const uint8_t type : {0, 1}) {
        SCOPED_TRACE(int(type));
        // The fixture's show, not the widget's: it sets the fibre type on the MC and reads the
        // page. The second round starts in Chinese, hence the off() that follows.
        show([](mcsim::Node &n, uint8_t v) { n.opt.fiberType = v; }, type);
        chinese.off();
        // Layout updates are posted events; the widths are measured only after they have been
        // handled.
        QCoreApplication::processEvents();
        // Compares the joined texts with an empty string, so a failure prints which ones were cut.
        EXPECT_EQ(krig::cutTexts(view).join(QLatin1Char('\n')).toStdString(), "");
        chinese.on();
        QCoreApplication::processEvents();
        EXPECT_EQ(krig::cutTexts(view).join(QLatin1Char('\n')).toStdString(), "");
    }
}

}  // namespace

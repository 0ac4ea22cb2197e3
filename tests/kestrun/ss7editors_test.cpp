// The SS7 stack, link set, route set and route editors against the
// stand-in MC. Each widget stands alone: the test writes its record and
// fields the way the stack page or tree would, presses its buttons, and
// reads mcsim's model back.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "language_rig.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvmcgate.h"
#include "ruv.h"
#include "mc_rig.h"
#include "report_rig.h"
#include "ss7/ruvss7brdsignalstackaddwidget.h"
#include "ss7/ruvss7brdsignalstacklinksetaddwidget.h"
#include "ss7/ruvss7brdsignalstacklinksetmodifywidget.h"
#include "ss7/ruvss7brdsignalstackmodifywidget.h"
#include "ss7/ruvss7brdsignalstackrouteaddwidget.h"
#include "ss7/ruvss7brdsignalstackroutemodifywidget.h"
#include "ss7/ruvss7brdsignalstackroutesetaddwidget.h"
#include "ss7/ruvss7brdsignalstackroutesetmodifywidget.h"
#include "wire_rig.h"

namespace {

// Fills an id list as the tree does: the numbers, the first one chosen.
void FillIds(RuvCodeCombo *list, const QStringList &ids)
{
    // Callers pass plain decimal ids; toInt() would turn other text into 0, which could pass for a
    // real id.
    QVector<int> codes;
    for (const QString &id : ids)
        codes << id.toInt();
    list->setNumbers(codes);
    // With no ids the index becomes -1, so nothing is chosen. The add dialog test opens with an
    // empty list this way to show that OK stays shut.
    list->setCurrentIndex(codes.isEmpty() ? -1 : 0);
}

// The board every record in these tests names. SetUp() rebuilds the same node and board in mcsim,
// so a change here has to be made there too.
const SS7_BRD kBrd{krig::kDemoNode, krig::kDemoSs7Board};

using Modules = std::vector<std::array<uint8_t, 2>>;

// Runs the editors against an mcsim of its own for each test. SetUp() connects the OAM client and
// rebuilds the board; a test then takes a mark(), presses buttons, counts what arrived since with
// ss7Requests() and reads the result back with mcStack(). Message boxes land in boxes, which also
// gives their answers.
class Ss7EditorsTest : public ::testing::Test {
protected:
    // A failed ASSERT in here makes gtest skip the test body, but TearDown() still runs.
    void SetUp() override
    {
        krig::McRig::useFreshLogDir("ss7editors");
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(krig::waitLinkOk());
        // Stack 0 idle with link sets 1 (APC 66051) and 4, route set 3 with route 0; stack 1 active.
        ASSERT_TRUE(rig.mc.network().updateNode(krig::kDemoNode, [](mcsim::Node &n) {
            mcsim::Ss7Board &b = n.ss7.boards[krig::kDemoSs7Board];
            // Starting from an empty board keeps the ids the add dialogs take free: stack 2, link
            // set 2, route set 2 and route 2.
            b = mcsim::Ss7Board{};
            b.stacks[0].dpclen = 2;
            b.stacks[0].modules = {{0, 1}};
            // In the 8-8-8 format of dpclen 2 this reads 1-2-3: 1 * 65536 + 2 * 256 + 3 = 66051.
            // Several tests type 1-2-3 and expect this number.
            b.stacks[0].linkSets[1].apc = 66051;
            b.stacks[0].linkSets[4].apc = 7;
            b.stacks[0].routeSets[3].dpc = 9;
            // Route 0 starts on link set 1; the route pane test moves it to link set 4.
            b.stacks[0].routeSets[3].routes[0].sid = 1;
            b.stacks[1].active = mcsim::kSs7Active;
        }));
    }

    // gtest destroys the fixture's members after TearDown(), so the client closes while the
    // simulator in rig still lives.
    void TearDown() override { OAM_Api_Uninit(); }

    // Gives a copy, so a stack read before a press keeps its old values for comparison. at()
    // throws for an id mcsim does not hold, which fails the test.
    mcsim::Ss7Stack mcStack(uint8_t id) { return rig.mc.network().node(krig::kDemoNode)->ss7.boards.at(krig::kDemoSs7Board).stacks.at(id); }

    // SS7 requests mcsim received since index from.
    int ss7Requests(std::size_t from) const
    {
        // Only records received by mcsim from the given index on are looked at; its own answers do
        // not match.
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.from = from;
        int n = 0;
        // The conditional operator binds weaker than the range test, so each request adds 1 or 0.
        // Both ends of the range count, and other message types are left out, so unrelated traffic
        // cannot upset a test that expects 0.
        for (auto &r : rig.mc.recorder().find(m))
            n += r.mt >= 0x14A0 && r.mt <= 0x14BB ? 1 : 0;
        return n;
    }
    // Take it right before the press to be measured: whatever is recorded earlier is then left out
    // of ss7Requests().
    std::size_t mark() const { return rig.mc.recorder().size(); }

    // times = 1 uses the refusal up on the first matching request, so pressing the same button
    // again succeeds without clearing the script.
    void refuseNext(uint16_t mt) { rig.mc.script(mcsim::Script{.mt = mt, .times = 1, .ret = -527}); }

    // Builds the record the stack page would hand to loadStack(): 8-8-8 point codes, National, and
    // one module. moduleNum has to match the entries filled in moduleTypes.
    static SS7_STACK_INFO stackInfo(uint8_t id, uint8_t active)
    {
        SS7_STACK_INFO s;
        s.stackId = id;
        s.ss7Brd = kBrd;
        s.dpcLen = 2;
        s.ssf = 2;
        s.activeState = active;
        s.moduleNum = 1;
        s.moduleTypes[0] = {0, 1};
        return s;
    }

    // Writes from the first field on. Fewer texts than fields leave the rest as they were, and
    // there must not be more. setText() is not held back by a validator as typing is, so tests can
    // put in text a user could not type.
    static void setTexts(QLineEdit *const *fields, std::initializer_list<const char *> texts)
    {
        int i = 0;
        for (const char *t : texts)
            fields[i++]->setText(QString::fromUtf8(t));
    }

    // Runs the dialog modally and presses OK (or Cancel) inside its loop.
    static int runDialog(QDialog &dlg, QPushButton *press)
    {
        // Queued before exec() so that it fires inside the dialog's own loop. A click on a
        // disabled button does nothing; the reject() then ends the loop, so pressing a shut OK
        // yields Rejected and not a hang.
        QTimer::singleShot(0, &dlg, [&dlg, press] {
            press->click();
            if (dlg.isVisible())
                dlg.reject();  // the button did not end it
        });
        return dlg.exec();
    }

    // Members are destroyed in reverse order: first the host widget, then the box recorder, and
    // the simulator last.
    krig::McRig rig;
    krig::BoxRecorder boxes;
    // Parent of the widgets under test. Those are locals or held by unique_ptr, so they go first
    // and take themselves off the host, which then has nothing left to delete twice.
    QWidget host;
};

// An empty string when no box was shown, so a comparison fails plainly where back() on an empty
// vector would be undefined.
QString lastText(const krig::BoxRecorder &boxes) { return boxes.shown.empty() ? QString() : boxes.shown.back().text; }

// ---- Stack form ------------------------------------------------------------------------------

// Fields that fit their format are packed by it; a field beyond its width,
// or one not whole, keeps Modify shut and nothing is sent (never cut to fit).
TEST_F(Ss7EditorsTest, OpcIsPackedByTheDpcLength)
{
    // The fields are texts so that a case can hold something that is no number. dpcLen is used
    // both as the row chosen in the length list and as the code mcsim must hold, which works
    // because rows and codes agree.
    struct Case {
        const char *f1, *f2, *f3;
        int dpcLen;
        std::optional<int32_t> opc;  // none: refused
    };
    // The accepted ones work out as 1 * 65536 + 2 * 256 + 3 = 66051 (8-8-8), 7 * 2048 + 255 * 8 +
    // 7 = 16383 (3-8-3) and 127 * 512 + 15 * 32 + 31 = 65535 (7-4-5), the last two being the
    // largest of their format. In the refused ones 9 is past 7, 300 past 255, 200 past 127, 20
    // past 15 and 40 past 31.
    const Case cases[] = {
        {"1", "2", "3", 2, 66051},       {"7", "255", "7", 0, 16383},    {"127", "15", "31", 1, 65535},
        {"9", "300", "9", 0, std::nullopt}, {"200", "20", "40", 1, std::nullopt}, {"x", "", "5", 2, std::nullopt}};
    RuvSS7BrdSignalStackModifyWidget pane(&host);
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.f1) + "," + c.f2 + "," + c.f3);
        // Read anew each round, because all cases write stack 0: a refused case must leave what
        // the last accepted one wrote, 65535 with length 1.
        const mcsim::Ss7Stack before = mcStack(0);
        // Puts the pane back on 8-8-8 before the texts go in. The length is changed after them, so
        // the button's state depends on a re-check in the new format.
        pane.loadStack(stackInfo(0, kSs7Deactive));
        setTexts(pane.form.opc, {c.f1, c.f2, c.f3});
        pane.form.dpcLengthList->setCurrentIndex(c.dpcLen);
        EXPECT_EQ(pane.modifyBnt->isEnabled(), c.opc.has_value());
        const std::size_t from = mark();
        // The slot is called directly. A click on a shut button would do nothing, and the slot's
        // own check would go untested.
        pane.modifyBntProc();
        EXPECT_EQ(mcStack(0).opc, c.opc.value_or(before.opc));
        EXPECT_EQ(mcStack(0).dpclen, c.opc ? c.dpcLen : before.dpclen);
        if (!c.opc) {
            EXPECT_EQ(ss7Requests(from), 0);
        }
    }
}

// A change of DPC length re-checks the OPC fields typed for the old one:
// OK and Modify wait until each fits, and then send what is shown.
TEST_F(Ss7EditorsTest, ADpcLengthChangeReChecksTheOpcFields)
{
    RuvSS7BrdSignalStackModifyWidget pane(&host);
    RuvSS7BrdSignalStackAddWidget dlg(&host);
    FillIds(dlg.form.stackIdList, {QStringLiteral("2")});
    dlg.entityInfo->ss7brd = kBrd;
    pane.loadStack(stackInfo(0, kSs7Deactive));
    // Both editors use the same form class, so one table runs the same steps on each. The form is
    // held by reference; pane and dlg must outlive the table.
    const struct {
        const char *name;
        RuvSS7StackForm &form;
        QPushButton *button;
        std::function<void()> press;
        uint8_t stack;
    } editors[] = {
        {"modify pane", pane.form, pane.modifyBnt, [&] { pane.modifyBntProc(); }, 0},
        {"add dialog", dlg.form, dlg.options.okBnt, [&] { dlg.okBntProc(); }, 2},
    };
    for (const auto &e : editors) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(e.form.dpcLengthList->selectCode(2));  // 8-8-8
        setTexts(e.form.opc, {"200", "200", "200"});
        EXPECT_TRUE(e.button->isEnabled());
        ASSERT_TRUE(e.form.dpcLengthList->selectCode(0));  // 3-8-3: 200 fits the middle field only
        EXPECT_FALSE(e.button->isEnabled());
        const std::size_t from = mark();
        e.press();
        EXPECT_EQ(ss7Requests(from), 0);
        // Only the first field is rewritten, giving 7-200-200; the last field still holds 200
        // where 0 to 7 is allowed.
        setTexts(e.form.opc, {"7"});
        EXPECT_FALSE(e.button->isEnabled());
        // An empty field is not read as 0, so 7-200 with nothing behind it keeps the button shut.
        e.form.opc[2]->setText(QString());
        EXPECT_FALSE(e.button->isEnabled());
        e.form.opc[2]->setText(QStringLiteral("5"));
        EXPECT_TRUE(e.button->isEnabled());
        e.press();
        // 7-200-5 in 3-8-3 is 14336 + 1600 + 5 = 15941.
        EXPECT_EQ(mcStack(e.stack).opc, 7 * 2048 + 200 * 8 + 5);
        EXPECT_EQ(mcStack(e.stack).dpclen, 0);
    }
}

TEST_F(Ss7EditorsTest, EachModuleTypeOffersItsVariantsWithItsDefault)
{
    // type is a row of the type list, count the number of variants that row must offer, and
    // selected the variant chosen without a user's doing.
    struct Case {
        int type;
        int count;
        const char *selected;
    };
    const Case cases[] = {{0, 7, "SS7_MTP2_VARI_ITU92"},
                          {1, 8, "SS7_MTP3_VARI_ITU"},
                          {2, 15, "SS7_MTP3P_VARI_BICC"},
                          {3, 15, "SS7_ISUP_VARI_ITU97"},
                          {4, 15, "SS7_ISUP_CC_VARI_ITU97"}};
    RuvSS7BrdSignalStackAddWidget dlg(&host);
    // MTP2 is current from the start, so the first case sets the row already chosen and emits no
    // change: it checks the variants the form was built with, the later cases those refilled on a
    // change.
    EXPECT_EQ(dlg.form.typeList->currentText(), QStringLiteral("SS7_STACK_MOD_MTP2"));
    for (const Case &c : cases) {
        dlg.form.typeList->setCurrentIndex(c.type);
        EXPECT_EQ(dlg.form.variantList->count(), c.count) << c.type;
        EXPECT_EQ(dlg.form.variantList->currentText(), QString::fromLatin1(c.selected)) << c.type;
    }
    // The add dialog's own starting values.
    EXPECT_EQ(dlg.form.dpcLengthList->currentText(), QStringLiteral("24 bit"));
    EXPECT_EQ(dlg.form.ssfList->currentText(), QStringLiteral("National"));
    // No module has been added to the new stack yet.
    EXPECT_EQ(dlg.form.moduleNumber->text(), QStringLiteral("0"));
}

TEST_F(Ss7EditorsTest, ModuleListEditsAndSendsCodesWithTheRowCount)
{
    RuvSS7BrdSignalStackModifyWidget pane(&host);
    pane.loadStack(stackInfo(0, kSs7Deactive));
    RuvSS7StackForm &f = pane.form;

    // Default fills four rows, one of them type 0. Adding type 0 again must be refused and leave
    // both the rows and the shown count at four.
    f.defaultBnt->click();
    f.typeList->setCurrentIndex(0);
    f.addBnt->click();
    EXPECT_EQ(lastText(boxes), QStringLiteral("Error: Module has existed now !"));
    EXPECT_EQ(f.moduleRows(), 4);
    EXPECT_EQ(f.moduleNumber->text(), QStringLiteral("4"));

    // Delete needs a row click each time.
    EXPECT_FALSE(f.deleteBnt->isEnabled());
    // Stands in for a mouse click on the second row; the handler remembers which row Delete is to
    // remove.
    pane.protocolModeTreeViewItemClickedProc(f.moduleModel->index(1, 0));
    ASSERT_TRUE(f.deleteBnt->isEnabled());
    f.deleteBnt->click();
    EXPECT_EQ(f.moduleRows(), 3);
    EXPECT_EQ(f.moduleNumber->text(), QStringLiteral("3"));
    EXPECT_FALSE(f.deleteBnt->isEnabled());
    // A row is chosen first to show that Delete All drops the choice as well: afterwards Delete is
    // shut although it was open before.
    pane.protocolModeTreeViewItemClickedProc(f.moduleModel->index(0, 0));
    f.deleteAllBnt->click();
    EXPECT_EQ(f.moduleRows(), 0);
    EXPECT_EQ(f.moduleNumber->text(), QStringLiteral("0"));
    EXPECT_FALSE(f.deleteBnt->isEnabled());

    // Rows are not edited in place.
    f.defaultBnt->click();
    EXPECT_FALSE(f.moduleModel->item(0, 0)->isEditable());

    // Default: the count sent is the rows the list shows.
    pane.modifyBnt->click();
    // Each pair is the module type and the code of its variant. The default set covers types 0, 1,
    // 3 and 4 and leaves out type 2.
    EXPECT_EQ(mcStack(0).modules, (Modules{{0, 4}, {1, 2}, {3, 12}, {4, 12}}));
    // The record was loaded with one module, so 4 shows that the pane brought it in line with the
    // rows.
    EXPECT_EQ(pane.entityInfo->moduleNum, 4);

    // MTP3 "China" is code 4 (the MTP3 table has no code 3).
    f.deleteAllBnt->click();
    // The type goes first, because changing it refills the variant list; a variant chosen before
    // would be lost.
    f.typeList->setCurrentIndex(1);
    f.variantList->setCurrentText(QStringLiteral("SS7_MTP3_VARI_CHINA"));
    f.addBnt->click();
    pane.modifyBnt->click();
    EXPECT_EQ(mcStack(0).modules, (Modules{{1, 4}}));
}

// The module number is what the pane and the add dialog send: typing
// cannot make it differ from the rows, whatever is typed.
TEST_F(Ss7EditorsTest, TheModuleNumberShownIsTheCountSent)
{
    RuvSS7BrdSignalStackModifyWidget pane(&host);
    pane.loadStack(stackInfo(0, kSs7Deactive));
    RuvSS7BrdSignalStackAddWidget dlg(&host);
    FillIds(dlg.form.stackIdList, {QStringLiteral("2")});
    dlg.entityInfo->ss7brd = kBrd;
    // The pane takes a plain click, while the dialog is run modally so that its OK can end it. The
    // two write different stacks, 0 and 2, so neither result can hide the other.
    const struct {
        const char *name;
        RuvSS7StackForm &form;
        std::function<void()> press;
        uint8_t stack;
    } editors[] = {
        {"modify pane", pane.form, [&] { pane.modifyBnt->click(); }, 0},
        {"add dialog", dlg.form, [&] { runDialog(dlg, dlg.options.okBnt); }, 2},
    };
    // These go in as key events, as from a user. Three of them hold digits, so a field that only
    // dropped letters would be caught: z7 typed behind 4 would read 47.
    const struct {
        const char *name;
        std::function<void(QLineEdit *)> type;
    } typings[] = {
        {"z7", [](QLineEdit *e) { QTest::keyClicks(e, QStringLiteral("z7")); }},
        {"4x9", [](QLineEdit *e) { QTest::keyClicks(e, QStringLiteral("4x9")); }},
        {"-1", [](QLineEdit *e) {
             e->selectAll();
             QTest::keyClicks(e, QStringLiteral("-1"));
         }},
        {"emptied", [](QLineEdit *e) {
             e->selectAll();
             QTest::keyClick(e, Qt::Key_Backspace);
         }},
    };
    for (const auto &e : editors) {
        for (const auto &t : typings) {
            SCOPED_TRACE(std::string(e.name) + ", " + t.name);
            // Four rows again in each round, since the one before ended with a single row.
            e.form.setDefault();
            t.type(e.form.moduleNumber);
            EXPECT_EQ(e.form.moduleNumber->text(), QStringLiteral("4"));
            e.press();
            EXPECT_EQ(mcStack(e.stack).modules.size(), 4u);
            e.form.removeAll();
            // A second round with one row, so that a count stuck at four cannot pass.
            e.form.typeList->setCurrentIndex(1);
            e.form.add();
            t.type(e.form.moduleNumber);
            EXPECT_EQ(e.form.moduleNumber->text(), QStringLiteral("1"));
            e.press();
            EXPECT_EQ(mcStack(e.stack).modules.size(), 1u);
        }
    }
}

// ---- Panes -------------------------------------------------------------------------------

TEST_F(Ss7EditorsTest, StackPaneRefusesAnActiveStackBeforeAnyCall)
{
    RuvSS7BrdSignalStackModifyWidget pane(&host);
    QSignalSpy done(&pane, &RuvSS7BrdSignalStackModifyWidget::sendModifyStackSucceed);
    // mcsim holds no stack 2 and the record alone calls it active. The refusal therefore rests on
    // the record's activeState, before the MC is asked anything.
    pane.loadStack(stackInfo(2, kSs7Active));
    const std::size_t from = mark();
    pane.modifyBnt->click();
    EXPECT_EQ(lastText(boxes), QStringLiteral("Error: set stack[2] failure for device may be activated !"));
    EXPECT_EQ(ss7Requests(from), 0);
    EXPECT_EQ(done.count(), 0);
}

// One row per pane: how to fill it as the page would, what to type, and
// what mcsim must hold after a successful Modify.
struct PaneCase {
    // The functions of one row belong together: modify and spy cast the widget back to the class
    // that make built, so all three must name the same pane class. The caller owns both the pane
    // and the spy they return.
    const char *name;
    uint16_t setMt;
    const char *failurePrefix;
    const char *success;
    std::function<QWidget *(QWidget *host)> make;  // builds and fills the pane
    std::function<QPushButton *(QWidget *)> modify;
    std::function<QSignalSpy *(QWidget *)> spy;
    std::function<void(const mcsim::Ss7Stack &)> check;
};

TEST_F(Ss7EditorsTest, PanesConfirmSetReportAndSignalOnce)
{
    using LinkSetPane = RuvSS7BrdSignalStackLinkSetModifyWidget;
    using RouteSetPane = RuvSS7BrdSignalStackRouteSetModifyWidget;
    using RoutePane = RuvSS7BrdSignalStackRouteModifyWidget;
    using StackPane = RuvSS7BrdSignalStackModifyWidget;
    // The rows run in this order on one board and all change stack 0, so a new row must reckon
    // with what those before it left there.
    const PaneCase cases[] = {
        {"stack", krig::kMtSetStack, "Error: set stack[0] failure [", "Info: set stack[0] successful !",
         [](QWidget *h) {
             auto *p = new StackPane(h);
             p->loadStack(stackInfo(0, kSs7Deactive));
             setTexts(p->form.opc, {"1", "2", "3"});
             p->form.ssfList->setCurrentIndex(3);
             return p;
         },
         [](QWidget *w) { return static_cast<StackPane *>(w)->modifyBnt; },
         [](QWidget *w) { return new QSignalSpy(static_cast<StackPane *>(w), &StackPane::sendModifyStackSucceed); },
         [](const mcsim::Ss7Stack &s) {
             // The record's 8-8-8 length applies: 1-2-3 gives 66051.
             EXPECT_EQ(s.opc, 66051);
             EXPECT_EQ(s.ssf, 3);
         }},
        {"link set", krig::kMtSetLinkSet, "Error: set link set[0.1] failure [", "Info: set link set[0.1] successful !",
         [](QWidget *h) {
             // The second value of the record is the DPC length, here 0 although mcsim's stack 0
             // has 2. The pane packs by its record: 7-1-2 becomes 14336 + 8 + 2 = 14346.
             auto *p = new LinkSetPane(h);
             *p->entityInfo = {7, 0, 0, 1, kBrd};
             p->form.idEdit->setText(QStringLiteral("1"));
             setTexts(p->form.pointCode, {"7", "1", "2"});  // 3-8-3
             return p;
         },
         [](QWidget *w) { return static_cast<LinkSetPane *>(w)->modifyBnt; },
         [](QWidget *w) { return new QSignalSpy(static_cast<LinkSetPane *>(w), &LinkSetPane::sendModifyLinkSetSucceed); },
         [](const mcsim::Ss7Stack &s) { EXPECT_EQ(s.linkSets.at(1).apc, (7 << 11) + (1 << 3) + 2); }},
        {"route set", krig::kMtSetRouteSet, "Error: set signal route set[0.3] failure [",
         "Info: set signal route set[0.3] successful !",
         [](QWidget *h) {
             auto *p = new RouteSetPane(h);
             SS7_ROUTESET_EDIT_INFO &r = *p->entityInfo;
             r = SS7_ROUTESET_EDIT_INFO{};
             r.dpclen = 2;
             r.ss7brd = kBrd;
             // Two adjacent point codes count. The DPC typed below, 1-2-3, equals the second one,
             // 66051, which is why rta must come out as 1.
             r.apcnum = 2;
             r.apc[0] = 7;
             r.apc[1] = 66051;
             r.routeset = {3, 9, 0};
             setTexts(p->form.pointCode, {"1", "2", "3"});
             return p;
         },
         [](QWidget *w) { return static_cast<RouteSetPane *>(w)->modifyBnt; },
         [](QWidget *w) {
             return new QSignalSpy(static_cast<RouteSetPane *>(w), &RouteSetPane::sendModifyStackRouteSetSucceed);
         },
         [](const mcsim::Ss7Stack &s) {
             EXPECT_EQ(s.routeSets.at(3).dpc, 66051);
             EXPECT_EQ(s.routeSets.at(3).rta, 1);
         }},
        {"route", krig::kMtSetRoute, "Error: set signal route[0.3.0] failure [", "Info: set signal route[0.3.0] successful !",
         [](QWidget *h) {
             auto *p = new RoutePane(h);
             *p->entityInfo = {0, 3, kBrd, {0, 1, 0}};
             FillIds(p->form.linkSetList, {QStringLiteral("1"), QStringLiteral("4")});
             // FillIds() chose link set 1, the one the route already uses. The second row is link
             // set 4, so the check sees a real change.
             p->form.linkSetList->setCurrentIndex(1);
             p->form.priority->setText(QStringLiteral("20"));
             return p;
         },
         [](QWidget *w) { return static_cast<RoutePane *>(w)->modifyBnt; },
         [](QWidget *w) { return new QSignalSpy(static_cast<RoutePane *>(w), &RoutePane::sendModifyStackRouteSucceed); },
         [](const mcsim::Ss7Stack &s) {
             EXPECT_EQ(s.routeSets.at(3).routes.at(0).sid, 4);
             EXPECT_EQ(s.routeSets.at(3).routes.at(0).priority, 20);
         }},
    };
    for (const PaneCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The spy is declared after the pane and so destroyed before it; the pane in turn goes at
        // the end of each round, before its parent host.
        std::unique_ptr<QWidget> pane(c.make(&host));
        std::unique_ptr<QSignalSpy> done(c.spy(pane.get()));
        QPushButton *modify = c.modify(pane.get());
        const mcsim::Ss7Stack before = mcStack(0);

        // Three presses follow: one cancelled at the confirmation, one refused by the MC, one that
        // succeeds. The signal may come with the last alone.
        boxes.answer = QMessageBox::Cancel;
        std::size_t from = mark();
        modify->click();
        EXPECT_EQ(ss7Requests(from), 0);
        boxes.answer = QMessageBox::Ok;

        // Scripted after the cancelled press, so the refusal waits for the confirmed one and is
        // used up by it. The third press then goes through.
        refuseNext(c.setMt);
        krig::ownBoxesAfterWrites();
        modify->click();
        EXPECT_TRUE(lastText(boxes).startsWith(QString::fromLatin1(c.failurePrefix) + "Reason:")) << lastText(boxes).toStdString();
        EXPECT_TRUE(lastText(boxes).endsWith(QStringLiteral("]!")));
        // Both outcomes come from the write report.
        EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
        EXPECT_EQ(done->count(), 0);
        EXPECT_EQ(mcStack(0).opc, before.opc);

        // The hook runs at each box and the outcome box is the last, so the value left is the
        // signal count at that moment. It must be 0: the user is told first, then the signal goes
        // out. -1 would mean that no box came up.
        int signalsAtBox = -1;
        boxes.onBox = [&] { signalsAtBox = done->count(); };
        modify->click();
        // The hook refers to locals of this round, so it must be taken off before they go out of
        // scope.
        boxes.onBox = nullptr;
        EXPECT_EQ(lastText(boxes), QString::fromLatin1(c.success));
        EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
        EXPECT_EQ(signalsAtBox, 0);
        // One in total over all three presses.
        ASSERT_EQ(done->count(), 1);
        c.check(mcStack(0));
    }
}

TEST_F(Ss7EditorsTest, RtaFollowsTheStacksAdjacentPointCodes)
{
    struct Case {
        const char *name;
        std::vector<int32_t> apcs;
        int32_t spare;  // an APC beyond apcnum, never compared
        int32_t dpc;
        uint8_t rta;
    };
    // rta is 1 if the DPC equals one of the first apcnum point codes, else 0. In the first case
    // 300 matches the second entry. In the last, apcnum is 0 and the 55 in the array lies beyond
    // it, so the equal DPC 55 still gives 0.
    const Case cases[] = {{"equal to the second", {7, 300}, 0, 300, 1},
                          {"equal to none", {7, 300}, 0, 301, 0},
                          {"no link sets", {}, 55, 55, 0}};
    RuvSS7BrdSignalStackRouteSetModifyWidget pane(&host);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SS7_ROUTESET_EDIT_INFO &r = *pane.entityInfo;
        r = SS7_ROUTESET_EDIT_INFO{};
        r.dpclen = 2;
        r.ss7brd = kBrd;
        r.routeset.ID = 3;
        // Starts at 1, so a 0 in mcsim must have been worked out on Modify and not just left over.
        r.routeset.rta = 1;
        r.apcnum = static_cast<uint16_t>(c.apcs.size());
        std::copy(c.apcs.begin(), c.apcs.end(), r.apc);
        // Goes right behind the last counted entry: slot 2 in the first two cases, slot 0 in the
        // last.
        r.apc[c.apcs.size()] = c.spare;
        // Splits the number into the 8-8-8 fields; 300 shows as 0-1-44.
        pane.form.setPointCodeText(c.dpc, 2);
        pane.modifyBnt->click();
        EXPECT_EQ(mcStack(0).routeSets.at(3).dpc, c.dpc);
        EXPECT_EQ(mcStack(0).routeSets.at(3).rta, c.rta);
    }
}

TEST_F(Ss7EditorsTest, RoutePaneWithoutItsLinkSetCannotModify)
{
    RuvSS7BrdSignalStackRouteModifyWidget pane(&host);
    *pane.entityInfo = {0, 3, kBrd, {0, 5, 0}};
    // A valid priority leaves the missing link set as the one thing that keeps Modify shut.
    pane.form.priority->setText(QStringLiteral("0"));
    FillIds(pane.form.linkSetList, {QStringLiteral("1"), QStringLiteral("2")});
    pane.form.linkSetList->selectCode(5);  // gone: none
    EXPECT_FALSE(pane.modifyBnt->isEnabled());
    const std::size_t from = mark();
    // Called directly, past the shut button: the slot itself must stop before the confirmation,
    // hence no box at all.
    pane.modifyBntProc(false);
    EXPECT_EQ(ss7Requests(from), 0);
    EXPECT_TRUE(boxes.shown.empty());
    // Choosing a link set that exists is enough to open Modify again, without reloading the
    // record.
    pane.form.linkSetList->setCurrentIndex(0);
    EXPECT_TRUE(pane.modifyBnt->isEnabled());
}

// ---- Add dialogs ----------------------------------------------------------------------------

// One row per dialog: fill it as the tree would (the free ids given),
// what it must have set in mcsim, and the texts of its outcomes.
struct AddCase {
    // open refills the id list and the record of a dialog already built, and may be called several
    // times on it. options gives a reference into the dialog, good only as long as the dialog
    // lives.
    const char *name;
    std::function<QDialog *(QWidget *host)> make;
    std::function<void(QDialog *, const QStringList &freeIds)> open;
    std::function<Ss7AddOptionsRow &(QDialog *)> options;
    std::function<uint8_t(const mcsim::Ss7Board &)> activeOf;  // 255: not there
    const char *activeFailurePrefix;
    const char *setAndActive;
    const char *entity;  // as the outcome box names it
};

// Reads the active state of an entity that may not exist. find walks down with at(), which throws
// where an id is missing; 255 then tells "not there" apart from active and deactive. The pointer
// leads into b and is read at once, so a temporary board may be passed.
uint8_t findActive(const mcsim::Ss7Board &b, std::function<const uint8_t *(const mcsim::Ss7Board &)> find)
{
    try {
        return *find(b);
    } catch (const std::out_of_range &) {
        return 255;
    }
}

// The four add dialogs, each with how it is opened and what it tells.
std::vector<AddCase> AddCases()
{
    using StackAdd = RuvSS7BrdSignalStackAddWidget;
    using LinkSetAdd = RuvSS7BrdSignalStackLinkSetAddWidget;
    using RouteSetAdd = RuvSS7BrdSignalStackRouteSetAddWidget;
    using RouteAdd = RuvSS7BrdSignalStackRouteAddWidget;
    // The ids in the lookups and texts below are all 2, because the tests give the free ids 2 and
    // 3 and FillIds() chooses the first. Other free ids would need other texts here.
    return {
        {"stack", [](QWidget *h) -> QDialog * { return new StackAdd(h); },
         [](QDialog *d, const QStringList &ids) {
             auto *s = static_cast<StackAdd *>(d);
             FillIds(s->form.stackIdList, ids);
             s->entityInfo->ss7brd = kBrd;
         },
         [](QDialog *d) -> Ss7AddOptionsRow & { return static_cast<StackAdd *>(d)->options; },
         [](const mcsim::Ss7Board &b) { return findActive(b, [](auto &x) { return &x.stacks.at(2).active; }); },
         "Error: active stack[2] failure [", "Info: set and active stack[2] successful !", "stack[2]"},
        {"link set", [](QWidget *h) -> QDialog * { return new LinkSetAdd(h); },
         [](QDialog *d, const QStringList &ids) {
             auto *s = static_cast<LinkSetAdd *>(d);
             FillIds(s->form.idList, ids);
             *s->entityInfo = {0, 2, 0, 0, kBrd};
         },
         [](QDialog *d) -> Ss7AddOptionsRow & { return static_cast<LinkSetAdd *>(d)->options; },
         [](const mcsim::Ss7Board &b) { return findActive(b, [](auto &x) { return &x.stacks.at(0).linkSets.at(2).active; }); },
         "Error: active LinkSet[0.2] failure [", "Info: set and active LinkSet[0.2] successful !", "link set [0.2]"},
        {"route set", [](QWidget *h) -> QDialog * { return new RouteSetAdd(h); },
         [](QDialog *d, const QStringList &ids) {
             auto *s = static_cast<RouteSetAdd *>(d);
             FillIds(s->form.idList, ids);
             *s->entityInfo = SS7_ROUTESET_EDIT_INFO{};
             s->entityInfo->dpclen = 2;
             s->entityInfo->ss7brd = kBrd;
         },
         [](QDialog *d) -> Ss7AddOptionsRow & { return static_cast<RouteSetAdd *>(d)->options; },
         [](const mcsim::Ss7Board &b) { return findActive(b, [](auto &x) { return &x.stacks.at(0).routeSets.at(2).active; }); },
         "Error: active signal route set[0.2] failure [", "Info: add and active signal route set[0.2] successful !",
         "route set [0.2]"},
        {"route", [](QWidget *h) -> QDialog * { return new RouteAdd(h); },
         [](QDialog *d, const QStringList &ids) {
             auto *s = static_cast<RouteAdd *>(d);
             FillIds(s->form.routeIdList, ids);
             // Link set 4 and, in the record below, route set 3 are ones SetUp() created on stack
             // 0; the new route hangs on both.
             FillIds(s->form.linkSetList, {QStringLiteral("4")});
             s->form.priority->setText(QStringLiteral("0"));
             *s->entityInfo = {0, 3, kBrd, {}};
         },
         [](QDialog *d) -> Ss7AddOptionsRow & { return static_cast<RouteAdd *>(d)->options; },
         [](const mcsim::Ss7Board &b) {
             return findActive(b, [](auto &x) { return &x.stacks.at(0).routeSets.at(3).routes.at(2).active; });
         },
         "Error: active signal route[0.3.2] failure [", "Info: add and active signal route[0.3.2] successful !",
         "route [0.3.2]"},
    };
}

TEST_F(Ss7EditorsTest, AddDialogsAcceptOnlyWhenEveryCallSucceeded)
{
    const QStringList freeIds{QStringLiteral("2"), QStringLiteral("3")};
    for (const AddCase &c : AddCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dlg(c.make(&host));
        Ss7AddOptionsRow &opt = c.options(dlg.get());
        // Fetches a fresh copy on each call, so it shows the state after the latest press.
        auto board = [&] { return rig.mc.network().node(krig::kDemoNode)->ss7.boards.at(krig::kDemoSs7Board); };

        // Every id in use: OK cannot be pressed.
        c.open(dlg.get(), {});
        EXPECT_FALSE(opt.okBnt->isEnabled());

        // Cancel sends nothing.
        c.open(dlg.get(), freeIds);
        EXPECT_TRUE(opt.okBnt->isEnabled());
        std::size_t from = mark();
        // Ids are free and OK is open here, so the absence of requests is due to Cancel alone.
        EXPECT_EQ(runDialog(*dlg, opt.cancelBnt), QDialog::Rejected);
        EXPECT_EQ(ss7Requests(from), 0);

        // A refused activation leaves the entity set, inactive, and the dialog rejected.
        opt.activeCheckBox->setChecked(true);
        // Refuses the activation only; the set that goes before it is still accepted.
        refuseNext(krig::kMtActive);
        boxes.shown.clear();
        EXPECT_EQ(runDialog(*dlg, opt.okBnt), QDialog::Rejected);
        // The add dialogs ask for no confirmation, unlike the modify panes, so the outcome is the
        // one box.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(lastText(boxes).startsWith(QString::fromLatin1(c.activeFailurePrefix) + "Reason:"));
        // The one box names the set that was written and the activation that failed.
        const QString entity = QString::fromLatin1(c.entity);
        EXPECT_TRUE(lastText(boxes).contains("Written: set " + entity)) << lastText(boxes).toStdString();
        EXPECT_TRUE(lastText(boxes).contains("Failed: activate " + entity + " (")) << lastText(boxes).toStdString();
        // Deactive and not 255: the entity exists, so the set was not taken back when the
        // activation failed.
        EXPECT_EQ(c.activeOf(board()), mcsim::kSs7Deactive);

        // Set and activated: Accepted.
        c.open(dlg.get(), freeIds);
        EXPECT_TRUE(opt.activeCheckBox->isChecked());  // kept from the last opening
        EXPECT_TRUE(opt.refreshCheckBox->isChecked());
        // Id 2 is offered once more although the round before already set it. It is set again, and
        // with the refusal used up the activation now passes.
        EXPECT_EQ(runDialog(*dlg, opt.okBnt), QDialog::Accepted);
        EXPECT_EQ(lastText(boxes), QString::fromLatin1(c.setAndActive));
        EXPECT_EQ(c.activeOf(board()), mcsim::kSs7Active);
    }
}

// An add the MC leaves unanswered ends rejected with an error box that
// gives the time-out, never a success.
TEST_F(Ss7EditorsTest, AnUnansweredAddIsToldAsAFailure)
{
    const QStringList freeIds{QStringLiteral("2"), QStringLiteral("3")};
    for (const AddCase &c : AddCases()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dlg(c.make(&host));
        Ss7AddOptionsRow &opt = c.options(dlg.get());
        c.open(dlg.get(), freeIds);
        ASSERT_TRUE(opt.okBnt->isEnabled());
        // Clears what the gate holds from before, so this round's requests are really sent.
        RuvMcGate::reset();
        // Shortened so that each dialog runs into its time-out soon; the longer value is put back
        // at the end of the round.
        ASSERT_EQ(OAM_sr_settimeout(500), 0);
        // rfind() with position 0 tests whether the reply starts with "ok".
        ASSERT_EQ(rig.control("silence all").rfind("ok", 0), 0u);
        boxes.shown.clear();
        const std::size_t from = mark();
        EXPECT_EQ(runDialog(*dlg, opt.okBnt), QDialog::Rejected);
        // The request must have reached mcsim; otherwise the failure could come from one that was
        // not sent at all. The exact number of requests is left open.
        EXPECT_GE(ss7Requests(from), 1);
        ASSERT_FALSE(boxes.shown.empty());
        // Looks at every box and not just the last, so a success shown before the error would be
        // caught too.
        for (const auto &box : boxes.shown)
            EXPECT_NE(box.kind, MsgBoxKind::Info) << box.text.toStdString();
        EXPECT_TRUE(lastText(boxes).contains(errorText(OAM_ERR_TIMEOUT))) << lastText(boxes).toStdString();
        // mcsim answers again first, then the time-out and the gate are put back, so the next
        // dialog opens on a working link.
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
        ASSERT_EQ(OAM_sr_settimeout(22000), 0);
        RuvMcGate::reset();  // no poller here tells the gate the MC answers again
    }
}

// An APC or DPC is sent only as its fields show it: a field below zero,
// past its width or no number keeps OK (and Modify) shut, and a field that
// passes the stack's format is refused by name; nothing is sent for either.
TEST_F(Ss7EditorsTest, PointCodesOutsideTheStacksFormatAreNeverSent)
{
    using LinkSetAdd = RuvSS7BrdSignalStackLinkSetAddWidget;
    using RouteSetAdd = RuvSS7BrdSignalStackRouteSetAddWidget;
    LinkSetAdd linkSets(&host);
    RouteSetAdd routeSets(&host);
    RuvSS7BrdSignalStackLinkSetModifyWidget linkSetPane(&host);
    // open puts the stack's format into the record, while the limits of the fields are set
    // separately through form.setFormat(). The last part of each round lets the two differ on
    // purpose.
    struct Case {
        const char *name;
        Ss7SetForm &form;
        QPushButton *ok;
        std::function<void(uint8_t dpclen)> open;
        std::function<void()> press;
    };
    const Case cases[] = {
        {"Add Link Set", linkSets.form, linkSets.options.okBnt,
         [&](uint8_t dpclen) {
             FillIds(linkSets.form.idList, {QStringLiteral("2")});
             *linkSets.entityInfo = {0, dpclen, 0, 0, kBrd};
         },
         [&] { runDialog(linkSets, linkSets.options.okBnt); }},
        {"Add Route Set", routeSets.form, routeSets.options.okBnt,
         [&](uint8_t dpclen) {
             FillIds(routeSets.form.idList, {QStringLiteral("2")});
             *routeSets.entityInfo = SS7_ROUTESET_EDIT_INFO{};
             routeSets.entityInfo->dpclen = dpclen;
             routeSets.entityInfo->ss7brd = kBrd;
         },
         [&] { runDialog(routeSets, routeSets.options.okBnt); }},
        {"link set pane", linkSetPane.form, linkSetPane.modifyBnt,
         [&](uint8_t dpclen) {
             *linkSetPane.entityInfo = {7, dpclen, 0, 1, kBrd};
             // Gives the pane a point code that fits either format, as it would show an existing
             // link set.
             linkSetPane.form.setPointCodeText(7, dpclen);
         },
         [&] { linkSetPane.modifyBnt->click(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.open(2);
        // Below zero, far too long, no number, one past the 255 an 8-bit field takes, and empty.
        // The other two fields hold a valid 0, so the first alone shuts the button.
        for (const char *text : {"-9", "99999", "x9", "256", ""}) {
            setTexts(c.form.pointCode, {text, "0", "0"});
            EXPECT_FALSE(c.ok->isEnabled()) << text;
            const std::size_t from = mark();
            c.press();
            EXPECT_EQ(ss7Requests(from), 0) << text;
        }
        c.form.pointCode[0]->clear();
        // Typed key by key: the minus and the x are refused, two nines are taken, and a third
        // would make 999, past 255.
        QTest::keyClicks(c.form.pointCode[0], QStringLiteral("-x99999"));
        EXPECT_EQ(c.form.pointCode[0]->text(), QStringLiteral("99"));

        // 3-8-3 as the tree sets it: the first field takes 0-7.
        c.open(0);
        c.form.setFormat(0);
        c.form.pointCode[0]->clear();
        QTest::keyClicks(c.form.pointCode[0], QStringLiteral("8"));
        EXPECT_EQ(c.form.pointCode[0]->text(), QString());
        // Left wider than its stack's format, a field past it is refused at OK.
        c.form.setFormat(2);
        // The record still says 3-8-3, but the fields now take 0 to 255. So 8 leaves OK open, and
        // it is the check at the press that has to refuse it.
        setTexts(c.form.pointCode, {"8", "0", "0"});
        EXPECT_TRUE(c.ok->isEnabled());
        const std::size_t from = mark();
        boxes.shown.clear();
        c.press();
        EXPECT_EQ(ss7Requests(from), 0);
        EXPECT_EQ(boxes.count(QStringLiteral("Error: 8-0-0 is no point code of the stack's DPC length!")), 1);
    }
    // Whole fields of the format go as they show.
    linkSets.form.setFormat(0);
    // The link set dialog still has the 3-8-3 record and id 2 from its own round. Each field is at
    // its limit, which gives 16383, the largest point code of that format.
    setTexts(linkSets.form.pointCode, {"7", "255", "7"});
    runDialog(linkSets, linkSets.options.okBnt);
    EXPECT_EQ(mcStack(0).linkSets.at(2).apc, 7 * 2048 + 255 * 8 + 7);
}

TEST_F(Ss7EditorsTest, AFailedSetEndsTheAddDialogRejectedWithoutActivating)
{
    RuvSS7BrdSignalStackLinkSetAddWidget dlg(&host);
    // SetUp() makes no link set 6, so finding none at the end shows that the refused set left
    // nothing behind.
    FillIds(dlg.form.idList, {QStringLiteral("6")});
    *dlg.entityInfo = {0, 2, 0, 0, kBrd};
    // Activation is asked for, so its absence is due to the failed set and not to an empty check
    // box.
    dlg.activeCheckBox->setChecked(true);
    refuseNext(krig::kMtSetLinkSet);
    const std::size_t from = mark();
    EXPECT_EQ(runDialog(dlg, dlg.options.okBnt), QDialog::Rejected);
    EXPECT_TRUE(lastText(boxes).startsWith(QStringLiteral("Error: add link set[0.6] failure [Reason:")));
    EXPECT_EQ(ss7Requests(from), 1);  // no activation followed
    EXPECT_EQ(mcStack(0).linkSets.count(6), 0u);
}

TEST_F(Ss7EditorsTest, AddStackSendsTheFormAndKeepsItForTheNextOpening)
{
    RuvSS7BrdSignalStackAddWidget dlg(&host);
    FillIds(dlg.form.stackIdList, {QStringLiteral("2"), QStringLiteral("3")});
    dlg.entityInfo->ss7brd = kBrd;
    // These fit 8-8-8, the length the dialog starts with, as well as the 7-4-5 chosen next, so the
    // change of length does not shut OK.
    setTexts(dlg.form.opc, {"127", "15", "31"});
    dlg.form.dpcLengthList->setCurrentIndex(1);
    dlg.defaultBntProc();
    EXPECT_EQ(runDialog(dlg, dlg.options.okBnt), QDialog::Accepted);
    // The activation was not asked for, so the text speaks of the set alone and the stack stays
    // deactive.
    EXPECT_EQ(lastText(boxes), QStringLiteral("Info: set stack[2] successful !"));
    const mcsim::Ss7Stack s = mcStack(2);
    EXPECT_EQ(s.opc, 65535);
    EXPECT_EQ(s.dpclen, 1);
    // The test does not touch this list: 2 is the National the dialog starts with.
    EXPECT_EQ(s.ssf, 2);
    EXPECT_EQ(s.modules, (Modules{{0, 4}, {1, 2}, {3, 12}, {4, 12}}));
    EXPECT_EQ(s.active, mcsim::kSs7Deactive);

    // The tree rewrites only the id list.
    FillIds(dlg.form.stackIdList, {QStringLiteral("3")});
    EXPECT_EQ(dlg.form.opc[0]->text(), QStringLiteral("127"));
    EXPECT_EQ(dlg.form.dpcLengthList->currentText(), QStringLiteral("16 bit"));
    EXPECT_EQ(dlg.form.moduleRows(), 4);
}

// ---- Language change ------------------------------------------------------------------------

TEST_F(Ss7EditorsTest, ALanguageChangeKeepsEveryValue)
{
    RuvSS7BrdSignalStackModifyWidget pane(&host);
    pane.loadStack(stackInfo(0, kSs7Deactive));
    setTexts(pane.form.opc, {"1", "2", "3"});
    // Length, network indicator and variant are all moved off their starting values. A language
    // change that refilled the lists and fell back to the defaults would show.
    pane.form.dpcLengthList->setCurrentIndex(1);
    pane.form.ssfList->setCurrentIndex(3);
    pane.form.defaultBnt->click();
    // Chosen in the lists but not added: the module rows stay the four defaults, while the two
    // lists must keep this choice.
    pane.form.typeList->setCurrentIndex(1);
    pane.form.variantList->setCurrentText(QStringLiteral("SS7_MTP3_VARI_CHINA"));
    RuvSS7BrdSignalStackRouteSetAddWidget dlg(&host);
    setTexts(dlg.form.pointCode, {"4", "5", "6"});
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    const auto zh = [](const char *source) { return krig::Chinese::text("RuvSS7StackForm", source); };
    // Makes sure a translation exists. Without one the comparisons below would hold even if the
    // texts had not changed.
    EXPECT_NE(zh("Reserved"), QStringLiteral("Reserved"));
    EXPECT_EQ(pane.form.opc[2]->text(), QStringLiteral("3"));
    EXPECT_EQ(pane.form.dpcLengthList->currentText(), zh("16 bit"));
    EXPECT_EQ(pane.form.ssfList->currentText(), zh("Reserved"));
    // Type and variant names are protocol identifiers and read the same in both languages.
    EXPECT_EQ(pane.form.typeList->currentText(), QStringLiteral("SS7_STACK_MOD_MTP3"));
    EXPECT_EQ(pane.form.variantList->currentText(), QStringLiteral("SS7_MTP3_VARI_CHINA"));
    ASSERT_EQ(pane.form.moduleRows(), 4);
    EXPECT_EQ(pane.form.moduleModel->item(3, 1)->text(), QStringLiteral("SS7_ISUP_CC_VARI_ITU97"));
    // Sending after the change shows that the codes behind the translated texts survived, not just
    // the texts.
    pane.modifyBnt->click();
    // 1-2-3 in 7-4-5 is 512 + 64 + 3 = 579.
    EXPECT_EQ(mcStack(0).opc, (1 << 9) + (2 << 5) + 3);
    EXPECT_EQ(mcStack(0).modules.size(), 4u);

    EXPECT_EQ(mcStack(0).dpclen, 1);
    EXPECT_EQ(mcStack(0).ssf, 3);
    // The add dialog was open to the same change; its typed point code must be left alone as well.
    EXPECT_EQ(dlg.form.pointCode[0]->text(), QStringLiteral("4"));
    EXPECT_EQ(dlg.form.pointCode[2]->text(), QStringLiteral("6"));
}

}  // namespace

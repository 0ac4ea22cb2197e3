// The CIC-group editors against the stand-in MC: the pane's general, CLLI
// and status tabs, the "Add CIC Group" dialog and the span time-slot watch
// window, each built standalone and filled as the SS7 page or tree would,
// over the page's model of the demo's SS7 board (node 0, R-slot 1).
#include <gtest/gtest.h>

#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "language_rig.h"
#include "widgets/ruvcodecombo.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "families.h"
#include "span_rig.h"
#include "ss7held_rig.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidget.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidget.h"
#include "ss7/ruvss7brdsignalstackspantimeslotstatuswatchalldlg.h"
#include "wire_rig.h"
#include "probe_rig.h"
#include "report_rig.h"

namespace {

using Form = RuvSS7CicGroupForm;
using SlotWatch = RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg;
using StatusTab = RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage;


// The tests compare whole item lists in order, so an extra, missing or moved entry fails just as a
// wrong one does.
QStringList Items(const QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

// Builds the MC's side of one group. In v, indices 0 to 4 are node, board, span, start slot and
// slot count, and index 6 is the circuit control type. The node is fixed at 0 and the control type
// at 2, the code the Add dialog also starts with. Group(1, 0, 1, 15, 33) is thus board 1, span 0,
// slots 1 to 15, with CIC 33 on slot 1. Groups made here share one DPC and are active from the
// start.
mcsim::Ss7CicGrp Group(uint8_t board, uint8_t span, uint8_t timeSlot, uint8_t count, uint16_t baseCic = 1)
{
    mcsim::Ss7CicGrp g;
    g.dpc = 582;
    g.basecic = baseCic;
    g.v = {0, board, span, timeSlot, count, 0, 2, 0};
    g.active = mcsim::kSs7Active;
    return g;
}

// The state under test lives in two places: the MC's network, changed through seedStack0() and
// read back through mcGroup(), and the page's model, read through modelGroup(). A change on the MC
// reaches the model only through load(), so a test that seeds a group and wants it in the model or
// in the free spans has to load in between. Requests are checked separately: take a mark() before
// the action, then ask for the requests recorded from there on.
class CicGroupTest : public krig::SpanRigTest {
protected:
    CicGroupTest() : SpanRigTest("cicgroup") {}

    void SetUp() override
    {
        SpanRigTest::SetUp();
        // Boards 0 and 1 are the only trunk boards set up, which is why the short board lists in
        // the tests begin with "0" and "1" and leave out 2 to 7.
        setNode(0, 1, 1, {{0, BRD_TYPE_TRUNK}, {1, BRD_TYPE_TRUNK}});
        mcNode(0, [](mcsim::Node &n) {
            n.fiber = 7;
            n.opt.fibers.resize(2);
            // Stack 0 with group 1 on span 0.0 and group 300 on span 1.0.
            mcsim::Ss7Stack &s = n.ss7.boards[krig::kDemoSs7Board].stacks[0];
            s.opc = 1234;
            s.active = mcsim::kSs7Active;
            s.modules = {{0, 1}};
            s.cicGrps[1] = Group(0, 0, 1, 15, 1);
            s.cicGrps[300] = Group(1, 0, 1, 15, 33);
        });
        // Connecting comes after the seeding, so what is read over the connection already holds
        // both groups. The fiber type waited for is the 7 set above, a sign that node 0's data has
        // arrived before the page asks for its stacks.
        connectMc();
        ASSERT_TRUE(waitForFiberType(0, 7));
        host.resize(700, 600);
        page = new RuvSS7BrdSignalStackCfgTabPage(&host);
        // The page learns which SS7 board to read from a tree item. load() hands it this one, so
        // node and board number have to match the stack seeded above.
        board.brdInfo.nodeNo = 0;
        board.brdInfo.brdNo = krig::kDemoSs7Board;
        board.brdInfo.brdType = BRD_TYPE_SS7;
        board.brdInfo.brdStatus = 4;
        ASSERT_TRUE(load());
        // Later code takes the first stack and its sets without checking, so an empty model has to
        // stop the test here.
        ASSERT_FALSE(page->stackList().empty());
        ASSERT_FALSE(page->stackList().front()->cicGroupSets.empty());
    }

    // The read runs on the page's timer and not inside the call, so the timer going idle is taken
    // as the end of the load. Callers assert the result, since after a wait that ran out they
    // would be looking at the old model.
    bool load()
    {
        page->updateSS7SiganlStackStatusProc(&board);
        return krig::waitFor([&] { return !page->loadTimer()->isActive(); });
    }

    // Touches the MC only. The page's model keeps its old groups until the next load(), which some
    // tests use on purpose.
    void seedStack0(const std::function<void(mcsim::Ss7Stack &)> &change)
    {
        mcNode(0, [&](mcsim::Node &n) { change(n.ss7.boards[krig::kDemoSs7Board].stacks[0]); });
    }

    // Returns a copy, so a value taken before a second write still shows the state after the
    // first. A board, stack or group id that does not exist throws from at() instead of creating
    // an empty group.
    mcsim::Ss7CicGrp mcGroup(uint16_t id)
    {
        return rig.mc.network().node(0)->ss7.boards.at(krig::kDemoSs7Board).stacks.at(0).cicGrps.at(id);
    }

    // Walks through the sets of stack 0, because groups are filed by set and not by id. The
    // reference points into the page's model, so use or copy it before the next load(). An unknown
    // id throws, which fails the test.
    const SS7_CICGRP_INFO &modelGroup(uint16_t id) const
    {
        for (const auto &set : page->stackList().at(0)->cicGroupSets)
            for (const auto &g : set->cicGroups)
                if (g->cicGrpId == id)
                    return *g;
        throw std::runtime_error("no such group");
    }

    // Counts only what the MC received, and only from record index from onwards, so requests of
    // the setup or of an earlier step stay out. The records carry their index, which lets a test
    // compare the order of different request types.
    std::vector<mcsim::Record> requests(uint16_t mt, std::size_t from) const
    {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.mt = mt;
        m.from = from;
        return rig.mc.recorder().find(m);
    }
    // The recorder's size is the index the next record will get, so a mark covers exactly what
    // follows it.
    std::size_t mark() const { return rig.mc.recorder().size(); }

    // Fills the pane's general tab with a group of the model, as the page does on a click.
    void fillPane(RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage *tab, const SS7_CICGRP_INFO &g)
    {
        // What the fields do not show goes in beside them: the ids that name the group in request
        // and message ("[0.300]"), the point code format, and the page pointer, without which the
        // node slot leaves the board list alone.
        SS7_CICGRP_EDIT_INFO &e = tab->entityInfo;
        e.stackId = g.stackId;
        e.cicGrpId = g.cicGrpId;
        e.dpcLen = g.dpcLen;
        e.ss7Brd = g.ss7Brd;
        e.stackPage = page;
        QWidget *const *f = tab->fieldWidgets();
        qobject_cast<QLineEdit *>(f[Form::kCicGroupId])->setText(QString::number(g.cicGrpId));
        QString dpc[3];
        // One point code becomes three texts, split by the format in dpcLen. Format 0, for
        // example, has fields of 3, 8 and 3 bits.
        pointCodeToText(g.dpc, g.dpcLen, dpc);
        for (int i = 0; i < 3; ++i)
            qobject_cast<QLineEdit *>(f[Form::kDpc0 + i])->setText(dpc[i]);
        qobject_cast<QLineEdit *>(f[Form::kBaseCic])->setText(QString::number(g.baseCic));
        auto *node = qobject_cast<RuvCodeCombo *>(f[Form::kNode]);
        node->setNumbers({g.trunkNodeNo});
        node->selectCode(g.trunkNodeNo);
        // The slot is called outright, so the board list gets filled even if selecting the code
        // emitted no change. It has to come before the board is set below, because that choice is
        // made by its text in the list.
        tab->ruvNodeNumberComboCurrentIndexChanged(node->currentText());
        auto *brd = qobject_cast<RuvCodeCombo *>(f[Form::kBoard]);
        brd->setCurrentText(QString::number(g.trunkBrdNo));
        auto *span = qobject_cast<RuvCodeCombo *>(f[Form::kSpan]);
        // The list is replaced by the group's own span. A list of free spans would not offer it,
        // since the group itself occupies it.
        span->setNumbers({g.spanNo});
        span->selectCode(g.spanNo);
        qobject_cast<QLineEdit *>(f[Form::kStartTimeSlot])->setText(QString::number(g.timeSlot));
        qobject_cast<QLineEdit *>(f[Form::kTimeSlotNumber])->setText(QString::number(g.tsNum));
    }

    QWidget host;
    RuvSS7BrdSignalStackCfgTabPage *page = nullptr;  // owned by host
    RuvSignalBoardTreeWidgetItem board{nullptr, QStringList(QStringLiteral("board"))};
    krig::BoxRecorder boxes;
};

// The same field can be a different widget in the two forms: the CIC group id is a line edit in
// the pane and a combo in the Add dialog. A T that does not fit gives null, so the caller has to
// name the right type for the form at hand.
template <class T>
T *Field(QWidget *const *fields, Form::Field f)
{
    return qobject_cast<T *>(fields[f]);
}

// ---- Board list, free spans, base CIC ---------------------------------------------------------

TEST_F(CicGroupTest, PaneBoardListFreeSpansAndBaseCic)
{
    // A child of host that lives on the stack. It is destroyed before the fixture's host and
    // leaves the host's children then, so it is not deleted a second time.
    RuvSS7BrdSignalStackCICGroupModifyWidget pane(&host);
    auto *tab = pane.generalTab();
    tab->setDevManager(&manager);
    tab->entityInfo.ss7Brd = SS7_BRD{0, krig::kDemoSs7Board};
    QWidget *const *f = tab->fieldWidgets();

    // Without the page pointer nothing changes.
    tab->ruvNodeNumberComboCurrentIndexChanged(QStringLiteral("0"));
    EXPECT_TRUE(Items(Field<QComboBox>(f, Form::kBoard)).isEmpty());

    tab->entityInfo.stackPage = page;
    // Node 1 is turned down: only node 0 is set up and holds the SS7 board. The list stays empty
    // and Modify stays off.
    tab->ruvNodeNumberComboCurrentIndexChanged(QStringLiteral("1"));
    EXPECT_FALSE(tab->modifyButton()->isEnabled());
    EXPECT_TRUE(Items(Field<QComboBox>(f, Form::kBoard)).isEmpty());
    tab->ruvNodeNumberComboCurrentIndexChanged(QStringLiteral("0"));
    // The node is accepted, but no board is chosen yet: Modify waits for one.
    EXPECT_FALSE(tab->modifyButton()->isEnabled());
    // First the two trunk boards of node 0, then 8 to 15 and 19 to 26, which are listed although
    // the fixture sets up no such boards. numberTexts() includes both ends.
    EXPECT_EQ(Items(Field<QComboBox>(f, Form::kBoard)), QStringList({"0", "1"}) + krig::numberTexts(8, 15) + krig::numberTexts(19, 26));

    // The demo's groups sit on span 0 of boards 0 and 1; the stack and node are not compared.
    struct Case {
        const char *board;
        QStringList spans;
    };
    // The slot takes the board as text, so board 5 can be tried although the list does not offer
    // it. Groups 1 and 300 occupy span 0 of boards 0 and 1 and leave 1 to 7; no group sits on
    // board 5, so all eight spans are free.
    for (const Case &c : {Case{"0", krig::numberTexts(1, 7)}, Case{"1", krig::numberTexts(1, 7)}, Case{"5", krig::numberTexts(0, 7)}}) {
        tab->boardNumberComboCurrentIndexChanged(QString::fromLatin1(c.board));
        EXPECT_EQ(Items(Field<QComboBox>(f, Form::kSpan)), c.spans) << c.board;
    }
    // Groups 500 to 507 take spans 0 to 7 of board 5, one each. The free spans are worked out from
    // the page's model, hence the load() before the slot is called again.
    seedStack0([](mcsim::Ss7Stack &s) {
        for (uint8_t span = 0; span < 8; ++span)
            s.cicGrps[static_cast<uint16_t>(500 + span)] = Group(5, span, 1, 15);
    });
    ASSERT_TRUE(load());
    tab->boardNumberComboCurrentIndexChanged(QStringLiteral("5"));
    EXPECT_TRUE(Items(Field<QComboBox>(f, Form::kSpan)).isEmpty());

    Field<QComboBox>(f, Form::kBoard)->setCurrentText(QStringLiteral("1"));
    // Span 0 of board 1 belongs to group 300 and is missing from the free list, so the list is
    // replaced to make it selectable.
    Field<RuvCodeCombo>(f, Form::kSpan)->setNumbers({0});
    Field<RuvCodeCombo>(f, Form::kSpan)->selectCode(0);
    tab->baseCICProc(0);
    // The base CICs expected in these tests fit node * 4096 + board * 256 + span * 32 + 1. For
    // node 0, board 1, span 0 that is 0 + 256 + 0 + 1 = 257.
    EXPECT_EQ(Field<QLineEdit>(f, Form::kBaseCic)->text(), QStringLiteral("257"));
}

// What the form reads is what it shows: a number outside its field (or not
// whole, or a DPC outside the stack's format) reads nothing at all, never a
// cut, a wrap or 0.
TEST(CicGroupForm, ReadsOnlyWholeNumbersOfTheirFields)
{
    // Each refused row has one wrong field, so a failure points straight at it. Several values are
    // picked because a narrowing conversion would turn them into something plausible: 257 cut to 8
    // bits is 1, 300 is 44, and 70000 cut to 16 bits is 4464.
    struct Case {
        const char *what;
        const char *dpc[3];
        const char *baseCic, *timeSlot, *tsNum;
        bool read;
    };
    const Case cases[] = {
        {"whole", {"7", "255", "7"}, "700", "1", "31", true},
        {"a base CIC past 16 bits", {"0", "0", "0"}, "70000", "1", "31", false},
        {"a start slot past 31", {"0", "0", "0"}, "1", "300", "1", false},
        {"a start slot of 257", {"0", "0", "0"}, "1", "257", "1", false},
        {"no slot count", {"0", "0", "0"}, "1", "1", "abc", false},
        {"a slot count of 0", {"0", "0", "0"}, "1", "1", "0", false},
        {"no base CIC", {"0", "0", "0"}, "x", "1", "31", false},
        {"a DPC field past its 3 bits", {"8", "0", "0"}, "1", "1", "31", false},
        {"a negative DPC field", {"-9", "0", "0"}, "1", "1", "31", false},
    };
    krig::BoxRecorder boxes;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SS7_CICGRP_EDIT_INFO e;
        e.dpcLen = 0;  // 3-8-3
        // A marker that no row contains. If it is still there after a refused read, read() did not
        // store the base CIC before it gave up, which matters most in the rows where the base CIC
        // itself is valid.
        e.baseCic = 9;
        Form form;
        QWidget owner;
        form.build(&owner, new QLineEdit(&owner));
        (new QVBoxLayout(&owner))->addLayout(form.grid());
        form.retranslate();
        // Each of these combos gets one item and has it chosen, so that a missing choice is not
        // what makes read() fail.
        for (Form::Field f : {Form::kNode, Form::kBoard, Form::kSpan}) {
            Form::fillNumbers(form.combo(f), {1});
            form.combo(f)->setCurrentIndex(0);
        }
        // setText() bypasses a line edit's validator. The bad texts therefore really get into the
        // fields, and read() has to catch them itself.
        for (int i = 0; i < 3; ++i)
            form.edit(static_cast<Form::Field>(Form::kDpc0 + i))->setText(QString::fromLatin1(c.dpc[i]));
        form.edit(Form::kBaseCic)->setText(QString::fromLatin1(c.baseCic));
        form.edit(Form::kStartTimeSlot)->setText(QString::fromLatin1(c.timeSlot));
        form.edit(Form::kTimeSlotNumber)->setText(QString::fromLatin1(c.tsNum));
        EXPECT_EQ(form.read(&e), c.read);
        if (!c.read) {
            EXPECT_EQ(e.baseCic, 9) << "nothing read";
            continue;
        }
        // In the 3-8-3 format the fields start at bits 11, 3 and 0: 7 * 2048 + 255 * 8 + 7 = 14336
        // + 2040 + 7 = 16383, the largest 14-bit point code.
        EXPECT_EQ(e.dpc, 7 * 2048 + 255 * 8 + 7);
        EXPECT_EQ(e.baseCic, 700);
        EXPECT_EQ(e.timeSlot, 1);
        EXPECT_EQ(e.tsNum, 31);
    }
    // Typed, the fields refuse what they do not take.
    Form form;
    QWidget owner;
    form.build(&owner, new QLineEdit(&owner));
    (new QVBoxLayout(&owner))->addLayout(form.grid());
    form.setFormat(0);
    const struct {
        Form::Field field;
        const char *typed, *kept;
    } typed[] = {{Form::kStartTimeSlot, "300", "30"}, {Form::kTimeSlotNumber, "abc", ""},
                 {Form::kTimeSlotNumber, "99", "9"},  {Form::kDpc0, "-9", ""}};
    // Key clicks do pass the validator, one character at a time. Of "300" the first two digits
    // make 30 and the third is refused; of "99" the second 9 is refused. In format 0 the first DPC
    // field ends at 7, so neither character of "-9" is kept. The field is cleared first, as the
    // keys would otherwise add to the text already there.
    for (const auto &t : typed) {
        form.edit(t.field)->clear();
        QTest::keyClicks(form.edit(t.field), QString::fromLatin1(t.typed));
        EXPECT_EQ(form.edit(t.field)->text(), QString::fromLatin1(t.kept)) << t.typed;
    }
}

// Ties the position of a choice to the code behind it. code() has an answer even when nothing is
// chosen, and that answer equals the code of a real item, so only complete() tells the two
// situations apart.
TEST(CicGroupForm, ChoiceCodes)
{
    // Each item's code, and the fallback of a text that matches none.
    struct ChoiceCase {
        Form::Field field;
        Form::Choice list;
        std::vector<int> codes;
        int fallback;
    };
    const ChoiceCase choices[] = {{Form::kUserPart, Form::kUserPartList, {0, 1}, 0},
                                  {Form::kTypeControl, Form::kTypeControlList, {0, 1, 2, 3, 4}, 2},
                                  {Form::kContCheck, Form::kContCheckList, {0, 1}, 0}};
    Form form;
    QWidget owner;
    form.build(&owner, new QLineEdit(&owner));
    (new QVBoxLayout(&owner))->addLayout(form.grid());
    form.retranslate();
    for (const ChoiceCase &c : choices) {
        QComboBox *box = form.combo(c.field);
        ASSERT_EQ(box->count(), static_cast<int>(c.codes.size()));
        for (int i = 0; i < box->count(); ++i) {
            box->setCurrentIndex(i);
            EXPECT_EQ(form.code(c.list), c.codes[i]) << box->itemText(i).toStdString();
        }
        // With index -1 the combo has no current text, and code() gives the list's fallback. For
        // the control type that is 2 and not the 0 of the first item.
        box->setCurrentIndex(-1);  // nothing chosen
        EXPECT_EQ(form.code(c.list), c.fallback);
        EXPECT_FALSE(form.complete());
    }
}

// ---- Modify and CLLI against mcsim -----------------------------------------------------------

TEST_F(CicGroupTest, PaneModifyWritesGroupOrRefusesTimeSlots)
{
    RuvSS7BrdSignalStackCICGroupModifyWidget pane(&host);
    auto *tab = pane.generalTab();
    tab->setDevManager(&manager);
    // Watches the success signal, whose arguments are the stack id and the group id. A refused or
    // failed write must not add to its count.
    QSignalSpy written(tab, &RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::sendModifySatckCicGroupSucceed);
    fillPane(tab, modelGroup(300));
    QWidget *const *f = tab->fieldWidgets();

    // Not confirmed: nothing sent.
    std::size_t from = mark();
    // The confirmation is answered with Cancel here and with Ok from then on. The mark in from is
    // not moved during this test, so each emptiness check up to the real write covers all the
    // refusals so far.
    boxes.answer = QMessageBox::Cancel;
    tab->modifyBntProc(false);
    EXPECT_TRUE(requests(krig::kMtSetCic, from).empty());
    boxes.answer = QMessageBox::Ok;

    // 2 + 31 = 33 goes past the 32 slots of a span. The write further down uses 1 + 31 = 32, the
    // largest sum that passes.
    Field<QLineEdit>(f, Form::kStartTimeSlot)->setText(QStringLiteral("2"));
    Field<QLineEdit>(f, Form::kTimeSlotNumber)->setText(QStringLiteral("31"));
    boxes.shown.clear();
    tab->modifyBntProc(false);
    EXPECT_TRUE(requests(krig::kMtSetCic, from).empty());
    EXPECT_EQ(boxes.count(QStringLiteral("Error: set CIC group[0.300] timeslot+tsnum > 32!")), 1);

    Field<QLineEdit>(f, Form::kStartTimeSlot)->setText(QStringLiteral("1"));
    Field<QComboBox>(f, Form::kBoard)->setCurrentText(QStringLiteral("1"));
    Field<RuvCodeCombo>(f, Form::kSpan)->setNumbers({4});
    Field<RuvCodeCombo>(f, Form::kSpan)->selectCode(4);
    // Span 4, 31 slots and control type 4 all differ from what group 300 was seeded with (span 0,
    // 15 slots, type 2), so finding them on the MC proves that this write put them there.
    Field<QComboBox>(f, Form::kTypeControl)->setCurrentIndex(4);
    // A number outside its field keeps Modify shut: nothing is sent for it.
    const struct {
        Form::Field field;
        const char *text;
    } refused[] = {{Form::kBaseCic, "70000"}, {Form::kStartTimeSlot, "300"}, {Form::kStartTimeSlot, "257"},
                   {Form::kTimeSlotNumber, "abc"}, {Form::kDpc0, "-9"}};
    for (const auto &r : refused) {
        // Two guards are tried for each text: the button goes off, and the slot, called without
        // the button, still sends nothing. The old text is put back afterwards, so just one field
        // is wrong at a time.
        QLineEdit *field = Field<QLineEdit>(f, r.field);
        const QString was = field->text();
        field->setText(QString::fromLatin1(r.text));
        EXPECT_FALSE(tab->modifyButton()->isEnabled()) << r.text;
        tab->modifyBntProc(false);
        EXPECT_TRUE(requests(krig::kMtSetCic, from).empty()) << r.text;
        field->setText(was);
    }
    // Not the number the span rule would give. Board 1, span 4 comes to 256 + 4 * 32 + 1 = 385, so
    // 7000 on the MC shows that the typed value was sent and not a computed one.
    Field<QLineEdit>(f, Form::kBaseCic)->setText(QStringLiteral("7000"));
    krig::ownBoxesAfterWrites();
    tab->modifyBntProc(false);
    EXPECT_EQ(boxes.count(QStringLiteral("Info: set CIC group[0.300] successful !")), 1);
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    ASSERT_EQ(written.count(), 1);
    EXPECT_EQ(written.at(0), (QList<QVariant>{0, 300}));
    const mcsim::Ss7CicGrp g = mcGroup(300);
    EXPECT_EQ(g.basecic, 7000);
    // Node 0, board 1, span 4, start slot 1 and 31 slots, with control type 4 at index 6.
    EXPECT_EQ(g.v, (std::array<uint8_t, 8>{0, 1, 4, 1, 31, 0, 4, 0}));

    // The MC refuses: the reason in brackets, no signal.
    rig.mc.script({.mt = krig::kMtSetCic, .times = 1, .ret = -301});
    // The scripted -301 answers just this one request. The signal count stays at 1 from the write
    // before, because a failed write must not tell the page to update itself.
    tab->modifyBntProc(false);
    EXPECT_EQ(written.count(), 1);
    EXPECT_TRUE(std::any_of(boxes.shown.begin(), boxes.shown.end(), [](const auto &b) {
        return b.kind == MsgBoxKind::Error && b.text.startsWith(QStringLiteral("Error: set CIC group[0.300] failure ["));
    }));
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
}

// The CLLI is stored as 40 bytes, three fields of 8, 16 and 16 in a row. The texts cover the cases
// that matter: an empty one becomes zero bytes, one of 20 characters is cut to 16, and one of
// exactly 16 fills its field and leaves no room for a terminator.
TEST_F(CicGroupTest, ClliTabSendsFixedWidthTexts)
{
    RuvSS7BrdSignalStackCICGroupModifyWidget pane(&host);
    auto *tab = pane.clliTab();
    tab->clliCfg.ss7Brd = SS7_BRD{0, krig::kDemoSs7Board};
    tab->clliCfg.stackId = 0;
    tab->clliCfg.cicGrpId = 300;
    tab->clliWidgets()[0]->setText(QString());
    tab->clliWidgets()[1]->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
    tab->clliWidgets()[2]->setText(QStringLiteral("0123456789abcdef"));
    krig::ownBoxesAfterWrites();
    tab->modifyBntProc(false);
    EXPECT_EQ(boxes.count(QStringLiteral("Info: set cic group[0.300] common language location identifier success !")),
              1);
    // The fields start at offsets 0, 8 and 24. The strings are built from byte ranges, since a
    // full field has no terminator to stop at.
    const auto clli = mcGroup(300).clli;
    EXPECT_EQ(std::string(clli.begin(), clli.begin() + 8), std::string(8, '\0'));
    EXPECT_EQ(std::string(clli.begin() + 8, clli.begin() + 24), "ABCDEFGHIJKLMNOP");
    EXPECT_EQ(std::string(clli.begin() + 24, clli.end()), "0123456789abcdef");

    tab->clliCfg.cicGrpId = 999;  // no such group
    tab->modifyBntProc(false);
    EXPECT_TRUE(std::any_of(boxes.shown.begin(), boxes.shown.end(), [](const auto &b) {
        return b.text.startsWith(
            QStringLiteral("Error: set cic group[0.999] common language location identifier failure ["));
    }));
    // Both outcomes come from the write report.
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
}

// ---- Add dialog --------------------------------------------------------------------------------

class CicGroupAddTest : public CicGroupTest {
protected:
    // The base setup goes first, since the dialog needs its host, device manager and loaded page.
    // f points to widgets of the dialog's tab and is good only as long as dialog lives.
    void SetUp() override
    {
        CicGroupTest::SetUp();
        dialog = std::make_unique<RuvSS7BrdSignalStackCICGroupAddWidget>(&host);
        tab = dialog->generalTab();
        tab->setDevManager(&manager);
        f = tab->fieldWidgets();
        tab->entityInfo.stackId = 0;
        tab->entityInfo.ss7Brd = SS7_BRD{0, krig::kDemoSs7Board};
        tab->entityInfo.stackPage = page;
    }

    // As the tree does for a stack: nodes, the chosen board and span, a free id.
    void prepare(const char *node, const char *board, const char *span, const char *id)
    {
        Field<QLineEdit>(f, Form::kStackId)->setText(QStringLiteral("0"));
        auto *ids = Field<RuvCodeCombo>(f, Form::kCicGroupId);
        ids->setNumbers({QString::fromLatin1(id).toInt()});
        ids->setCurrentIndex(0);
        auto *nodes = Field<RuvCodeCombo>(f, Form::kNode);
        // Order matters from here on: the boards depend on the node and the spans on the board, so
        // each choice is made by text once the list it picks from has been filled.
        // refreshBoardSelection() brings the spans in line with the board before one is chosen.
        RuvSS7CicGroupForm::fillNumbers(nodes, {0, 1});
        nodes->setCurrentText(QString::fromLatin1(node));
        Field<QComboBox>(f, Form::kBoard)->setCurrentText(QString::fromLatin1(board));
        dialog->refreshBoardSelection();
        Field<QComboBox>(f, Form::kSpan)->setCurrentText(QString::fromLatin1(span));
    }

    // Also a child of host. As a member of the derived fixture it is destroyed before the base's
    // host and takes itself out of the host's children, so there is no double delete.
    std::unique_ptr<RuvSS7BrdSignalStackCICGroupAddWidget> dialog;
    RuvSS7BrdSignalStackCICGroupAddWidgetGeneralTabPage *tab = nullptr;
    QWidget *const *f = nullptr;
};

// Follows one dialog through lists that depend on each other: node and "show all" box decide the
// boards, the board decides the spans, and node, board and span together decide the base CIC.
TEST_F(CicGroupAddTest, BoardsSpansAndBaseCic)
{
    // Span 3 of board 1 failed activation; span 0 is the demo group's.
    mcNode(0, [](mcsim::Node &n) { n.mb.spans[{1, 3}].active = 1; });
    const std::size_t from = mark();
    prepare("0", "1", "2", "400");
    EXPECT_EQ(Items(Field<QComboBox>(f, Form::kBoard)), QStringList({"0", "1"}) + krig::numberTexts(8, 15) + krig::numberTexts(19, 26));
    // Of spans 0 to 7, span 0 is missing because group 300 uses it, and span 3 because of the
    // status set above.
    EXPECT_EQ(Items(Field<QComboBox>(f, Form::kSpan)), QStringList({"1", "2", "4", "5", "6", "7"}));
    // Board 1, span 2: 256 + 2 * 32 + 1 = 321. The test never types this number; it appears
    // through the choice of the span.
    EXPECT_EQ(Field<QLineEdit>(f, Form::kBaseCic)->text(), QStringLiteral("321"));

    // A virtual board: every span offered without a status query.
    const std::size_t before = requests(mcsim::kMtMbGetSpanStatus, from).size();
    Field<QComboBox>(f, Form::kBoard)->setCurrentText(QStringLiteral("19"));
    EXPECT_EQ(Items(Field<QComboBox>(f, Form::kSpan)), krig::numberTexts(0, 7));
    // Compared with the count taken before the choice and not with zero, since listing the spans
    // of board 1 may already have asked for their status.
    EXPECT_EQ(requests(mcsim::kMtMbGetSpanStatus, from).size(), before);

    // Ticking the box adds boards 2 to 7, which node 0 does not have. Taking the tick away has to
    // bring the short list back.
    tab->showAllSpanCheck()->setChecked(true);
    EXPECT_EQ(Items(Field<QComboBox>(f, Form::kBoard)), krig::numberTexts(0, 15) + krig::numberTexts(19, 26));
    tab->showAllSpanCheck()->setChecked(false);
    EXPECT_EQ(Items(Field<QComboBox>(f, Form::kBoard)), QStringList({"0", "1"}) + krig::numberTexts(8, 15) + krig::numberTexts(19, 26));

    // The fixture sets up no boards on node 1, so the full list is switched on to have a board 0
    // to choose there.
    tab->showAllSpanCheck()->setChecked(true);
    Field<QComboBox>(f, Form::kNode)->setCurrentText(QStringLiteral("1"));
    Field<QComboBox>(f, Form::kBoard)->setCurrentText(QStringLiteral("0"));
    EXPECT_EQ(Field<QComboBox>(f, Form::kSpan)->currentText(), QStringLiteral("0"));
    // The node counts for 4096: 4096 + 0 + 0 + 1 = 4097.
    EXPECT_EQ(Field<QLineEdit>(f, Form::kBaseCic)->text(), QStringLiteral("4097"));
}

// One dialog is run several times, so each part has to undo what the run before left behind: the
// boxes shown, the dialog's result, the group id and any script. An OK sends up to three requests,
// for the group, its CLLI and its activation, and the first of them decides whether the dialog
// ends accepted.
TEST_F(CicGroupAddTest, OkWritesClliAndActivatesAndEndsAcceptedOnceTheGroupExists)
{
    prepare("0", "1", "2", "400");
    dialog->clliTab()->clliWidgets()[0]->setText(QStringLiteral("T400"));
    dialog->activeCheck()->setChecked(true);
    // Slots past the span are refused by name, never put back to 1 and 31;
    // numbers outside their fields keep OK shut.
    std::size_t from = mark();
    Field<QLineEdit>(f, Form::kStartTimeSlot)->setText(QStringLiteral("2"));
    Field<QLineEdit>(f, Form::kTimeSlotNumber)->setText(QStringLiteral("31"));
    dialog->okProc(false);
    EXPECT_EQ(boxes.count(QStringLiteral("Error: set CIC group[0.400] timeslot+tsnum > 32!")), 1);
    // okProc() is called even while OK is off, so the refusal does not rest on the button alone.
    // The empty text stands for a field the user has cleared.
    for (const char *start : {"300", "257", ""}) {
        Field<QLineEdit>(f, Form::kStartTimeSlot)->setText(QString::fromLatin1(start));
        EXPECT_FALSE(dialog->okButton()->isEnabled()) << start;
        dialog->okProc(false);
    }
    Field<QLineEdit>(f, Form::kStartTimeSlot)->setText(QStringLiteral("1"));
    Field<QLineEdit>(f, Form::kTimeSlotNumber)->setText(QStringLiteral("abc"));
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    dialog->okProc(false);
    // The mark dates from before the first refused run, so this covers them all. It is kept for
    // the good run too, where a count of exactly 1 shows that no extra write slipped in.
    EXPECT_TRUE(requests(krig::kMtSetCic, from).empty());
    Field<QLineEdit>(f, Form::kTimeSlotNumber)->setText(QStringLiteral("31"));
    boxes.shown.clear();
    dialog->okProc(false);
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(boxes.count(QStringLiteral("Info: set and active CIC group[0.400] successful !")), 1);
    mcsim::Ss7CicGrp g = mcGroup(400);
    // The test typed neither this base CIC nor the 2 at index 6 below: the first follows from
    // board 1, span 2, the second is the dialog's default control type.
    EXPECT_EQ(g.basecic, 321);
    EXPECT_EQ(g.v, (std::array<uint8_t, 8>{0, 1, 2, 1, 31, 0, 2, 0}));
    EXPECT_EQ(g.active, mcsim::kSs7Active);
    EXPECT_EQ(std::string(g.clli.begin(), g.clli.begin() + 4), "T400");
    const auto set = requests(krig::kMtSetCic, from);
    const auto clli = requests(krig::kMtSetClli, from);
    const auto activate = requests(krig::kMtActive, from);
    ASSERT_EQ(set.size(), 1u);
    ASSERT_EQ(clli.size(), 1u);
    ASSERT_EQ(activate.size(), 1u);
    // The group has to exist on the MC before a CLLI or an activation can name it, so the order of
    // the three records is checked and not just their number.
    EXPECT_LT(set[0].index, clli[0].index);
    EXPECT_LT(clli[0].index, activate[0].index);

    // The group exists once written: a later failure has its box, the group
    // is still activated as asked, and the dialog ends accepted so the page
    // shows it. No CLLI text: none sent.
    struct Case {
        const char *name;
        // Each case needs an id of its own, because its group gets written in spite of the failure
        // that follows.
        uint16_t id;
        QString clli;
        uint16_t refused;  // the request the MC refuses
        QString box;        // the one box's start
        QStringList named;  // what it names besides
        uint8_t active;
    };
    const Case cases[] = {
        {"activation refused", 401, QString(), krig::kMtActive, "Error: active CIC group[0.401] failure [",
         {"Written: set cic group [0.401]", "Failed: activate cic group [0.401] ("}, mcsim::kSs7Deactive},
        {"CLLI refused", 403, QStringLiteral("T403"), krig::kMtSetClli,
         "Error: set cic group[0.403] common language location identifier failure [",
         {"Written: set cic group [0.403]", "activate cic group [0.403]",
          "Failed: set cic group [0.403] common language location identifier ("},
         mcsim::kSs7Active},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialog->clliTab()->clliWidgets()[0]->setText(c.clli);
        Field<RuvCodeCombo>(f, Form::kCicGroupId)->setNumbers({c.id});
        Field<RuvCodeCombo>(f, Form::kCicGroupId)->selectCode(c.id);
        // The MC refuses one request of this type. clearScripts() after the run drops a script
        // that was not used up, which would otherwise hit the next case.
        rig.mc.script({.mt = c.refused, .times = 1, .ret = -301});
        from = mark();
        boxes.shown.clear();
        // The run before left the result at Accepted, and without this the check below could pass
        // although okProc() set nothing.
        dialog->setResult(QDialog::Rejected);
        dialog->okProc(false);
        rig.mc.clearScripts();
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(requests(krig::kMtSetClli, from).size(), c.clli.isEmpty() ? 0u : 1u);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(c.box)) << boxes.shown[0].text.toStdString();
        for (const QString &named : c.named)
            EXPECT_TRUE(boxes.shown[0].text.contains(named)) << named.toStdString();
        // A refused activation leaves group 401 written but inactive. For 403 it is the CLLI that
        // fails, and the activation still goes out, so that group ends active.
        EXPECT_EQ(mcGroup(c.id).active, c.active);
    }

    // No free id: OK stays off, and nothing is written.
    Field<RuvCodeCombo>(f, Form::kCicGroupId)->setNumbers({});
    // Without an id there is no group to write. As with the bad slot numbers, the slot is then
    // called directly to show that it holds back by itself.
    EXPECT_FALSE(dialog->okButton()->isEnabled());
    from = mark();
    dialog->okProc(false);
    EXPECT_TRUE(requests(krig::kMtSetCic, from).empty());

    // A refused set: nothing activated.
    Field<RuvCodeCombo>(f, Form::kCicGroupId)->setNumbers({402});
    Field<RuvCodeCombo>(f, Form::kCicGroupId)->selectCode(402);
    rig.mc.script({.mt = krig::kMtSetCic, .times = 1, .ret = -301});
    from = mark();
    dialog->okProc(false);
    // The last case above left the result at Accepted, so Rejected here has to come from the runs
    // since then.
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_TRUE(requests(krig::kMtActive, from).empty());
}

// ---- Status tab and watch window ----------------------------------------------------------------

TEST(CicStatusDecode, RowsOfAStateByte)
{
    // The expected rows follow the bits of the state byte: the upper four are the blocks, bits 2
    // and 3 the call state, and the lowest two the transient and unequipped flags. 0xF3 sets
    // everything but the call bits, so that circuit is idle and yet blocked in all four ways.
    const QStringList unblocked = {"Circuit Remote Hardware Unblock", "Circuit Local Hardware Unblock",
                                   "Circuit Remote Maintenance Unblock", "Circuit Local Maintenance Unblock"};
    const QStringList blocked = {"Circuit Remote Hardware Block", "Circuit Local Hardware Block",
                                 "Circuit Remote Maintenance Block", "Circuit Local Maintenance Block"};
    struct Case {
        unsigned char s;
        QStringList rows;
    };
    // In 0x0C both call bits are set, a combination that has no text. It gives an empty row and is
    // not left out, so the rows after it keep their place.
    const Case cases[] = {
        {0x00, unblocked + QStringList{"Call processing Idle", "Circuit Transient Not Exist",
                                       "Circuit Locally Unequipped Configed"}},
        {0xF3, blocked + QStringList{"Call processing Idle", "Circuit Transient Exist",
                                     "Circuit Locally Unequipped Not Configed"}},
        {0x04, unblocked + QStringList{"Call processing Incoming Busy", "Circuit Transient Not Exist",
                                       "Circuit Locally Unequipped Configed"}},
        {0x08, unblocked + QStringList{"Call processing Outgoing Busy", "Circuit Transient Not Exist",
                                       "Circuit Locally Unequipped Configed"}},
        {0x0C, unblocked + QStringList{"", "Circuit Transient Not Exist", "Circuit Locally Unequipped Configed"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(StatusTab::decode(c.s), c.rows) << int(c.s);
}

TEST_F(CicGroupTest, StatusTabDecodesTheChosenTimeSlot)
{
    RuvSS7BrdSignalStackCICGroupModifyWidget pane(&host);
    StatusTab *tab = pane.statusTab();
    tab->statusRecord = SS7_CICGRP_STATUS(modelGroup(1));
    // Group 1 starts at time slot 1, so index 4 holds the state of slot 5 and index 5 that of slot
    // 6.
    tab->statusRecord.cicStates[4] = 0x08;
    tab->statusRecord.cicStates[5] = 0x04;
    RuvCodeCombo *timeSlots = tab->timeSlotCombo();
    QVector<int> slotNumbers;
    for (int t = 1; t <= 31; ++t)
        slotNumbers << t;
    RuvSS7CicGroupForm::fillNumbers(timeSlots, slotNumbers);
    timeSlots->setCurrentText(QStringLiteral("5"));
    // decode() puts the call state at index 4, while the tab shows it in row 5: the tab has one
    // row ahead of the decoded ones.
    EXPECT_EQ(tab->rowText(5), QStringLiteral("Call processing Outgoing Busy"));

    // A language change keeps the group's time slots.
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    EXPECT_EQ(Items(timeSlots), krig::numberTexts(1, 31));
    // Choosing another slot after the change shows that the kept list still drives the rows, and
    // that they are decoded with the new language's texts.
    timeSlots->setCurrentText(QStringLiteral("6"));
    EXPECT_EQ(tab->rowText(5), krig::Chinese::text("RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage",
                                                   "Call processing Incoming Busy"));
}

// For each icon the first condition that holds decides. 0xFD is the only row with bit 0 set, and
// all three icons become Null although its block and call bits are set as well. 0xF0 has hardware
// and maintenance blocks and shows hblock; 0x30 has the maintenance pair alone. Both call bits
// together, as in 0x0C, match no call state and blank only the call icon.
TEST(CicWatchIcons, FirstConditionDecides)
{
    struct Case {
        unsigned char s;
        const char *remote, *local, *call;
    };
    const Case cases[] = {
        {0xFD, "Null", "Null", "Null"},                       // LU wins over everything
        {0xF0, "hblock", "hblock", "active_connect-ok_"},     // hardware before maintenance
        {0x30, "b_mblock", "b_mblock", "active_connect-ok_"},
        {0x00, "active_connect-ok_", "active_connect-ok_", "active_connect-ok_"},
        {0x04, "active_connect-ok_", "active_connect-ok_", "b_inbusy"},
        {0x08, "active_connect-ok_", "active_connect-ok_", "b_outbusy"},
        {0x0C, "active_connect-ok_", "active_connect-ok_", "Null"},
    };
    const auto path = [](const char *name) { return QStringLiteral(":/images/%1.bmp").arg(QLatin1String(name)); };
    for (const Case &c : cases) {
        EXPECT_EQ(SlotWatch::iconPath(SlotWatch::kRemoteBlock, c.s), path(c.remote)) << int(c.s);
        EXPECT_EQ(SlotWatch::iconPath(SlotWatch::kLocalBlock, c.s), path(c.local)) << int(c.s);
        EXPECT_EQ(SlotWatch::iconPath(SlotWatch::kCall, c.s), path(c.call)) << int(c.s);
    }
}

// Runs one watch window while the record and the MC's group change under it. The window works on
// the tab's statusRecord, so moving to another group means assigning a new record and refreshing.
// Block and unblock gather the ticked slots into ranges and send one request for each range, with
// one box for the whole action.
TEST_F(CicGroupTest, WatchWindowShowsSlotsAndSendsTickedRanges)
{
    // Group 700 takes the upper half of span 5 on board 1: slots 16 to 31, with CIC 100 on slot
    // 16. It is seeded ahead of load() because its record is later copied from the model.
    seedStack0([](mcsim::Ss7Stack &s) { s.cicGrps[700] = Group(1, 5, 16, 16, 100); });
    // Bit 0x10 on the local side is a maintenance block, which the window later shows as b_mblock
    // in the local column.
    mcNode(0, [](mcsim::Node &n) { n.ss7.spans[{1, 5}].local[16] = 0x10; });
    ASSERT_TRUE(load());
    RuvSS7BrdSignalStackCICGroupModifyWidget pane(&host);
    StatusTab *tab = pane.statusTab();
    SlotWatch *watch = tab->watchAllDlg();

    // Slot 1 with 31 circuits (the demo's group 1 read as 31 slots), then slot 16 with 16.
    tab->statusRecord = SS7_CICGRP_STATUS(modelGroup(1));
    // Changed on the MC without a load, so the record copied from the model still says 15 slots.
    // Slot 31 with a CIC below proves that the window asked the MC for the group's range.
    seedStack0([](mcsim::Ss7Stack &s) { s.cicGrps[1].v[4] = 31; });
    tab->watchAllDlgProc(false);
    EXPECT_TRUE(watch->timer()->isActive());
    // The text is node, board, span and slot, then the CIC in brackets, which is base CIC + slot -
    // start slot. Slot 31 of group 1 gives 1 + 31 - 1 = 31. Slot 0 lies before the start slot, so
    // it gets -1 and a disabled box.
    EXPECT_EQ(watch->slotText(0), QStringLiteral("0-0-0-0-(-1)"));
    EXPECT_FALSE(watch->slotCheckBox(0)->isEnabled());
    EXPECT_EQ(watch->slotText(1), QStringLiteral("0-0-0-1-(1)"));
    EXPECT_EQ(watch->slotText(31), QStringLiteral("0-0-0-31-(31)"));
    EXPECT_TRUE(watch->slotCheckBox(31)->isEnabled());

    // Ticks made on one group do not reach the next one.
    watch->allCheckBox()->setChecked(true);
    tab->statusRecord = SS7_CICGRP_STATUS(modelGroup(700));
    watch->refreshBntProc(false);
    // The record names another group now, so this refresh drops the ticks. Refreshing the same
    // group keeps them, which the held test for this window relies on.
    EXPECT_FALSE(watch->allCheckBox()->isChecked());
    for (int i : {1, 16, 31})
        EXPECT_FALSE(watch->slotCheckBox(i)->isChecked()) << i;
    // A slot outside the group is never sent, ticked or not.
    watch->slotCheckBox(3)->setChecked(true);
    // setChecked() also works on a disabled box, so slot 3 really is ticked although the group
    // starts at 16. The sending code has to leave it out by itself.
    watch->slotCheckBox(16)->setChecked(true);
    {
        const std::size_t from = mark();
        watch->blockCircuitGroupBntProc(false);
        const auto sent = requests(krig::kMtCgb, from);
        ASSERT_EQ(sent.size(), 1u);
        // Bytes 6 and 7 after the header are the first and the last slot of the range; a single
        // slot is sent as 16, 16.
        EXPECT_EQ((std::pair<int, int>{sent[0].bytes[krig::kHeader + 6], sent[0].bytes[krig::kHeader + 7]}),
                  (std::pair<int, int>{16, 16}));
    }
    watch->slotCheckBox(3)->setChecked(false);
    watch->slotCheckBox(16)->setChecked(false);
    // Slot 15 is the last one before the group and slot 16 the first one in it: 100 + 16 - 16 =
    // 100.
    EXPECT_EQ(watch->slotText(15), QStringLiteral("0-1-5-15-(-1)"));
    EXPECT_EQ(watch->slotText(16), QStringLiteral("0-1-5-16-(100)"));
    EXPECT_EQ(watch->slotIcon(16, SlotWatch::kLocalBlock), QStringLiteral(":/images/b_mblock.bmp"));
    EXPECT_EQ(watch->slotIcon(15, SlotWatch::kLocalBlock), QStringLiteral(":/images/Null.bmp"));

    // "ALL" ticks the enabled boxes only.
    watch->allCheckBox()->setChecked(true);
    EXPECT_FALSE(watch->slotCheckBox(15)->isChecked());
    EXPECT_TRUE(watch->slotCheckBox(16)->isChecked() && watch->slotCheckBox(31)->isChecked());
    watch->allCheckBox()->setChecked(false);

    // Ticks 3, 4, 5 and 9 (the group now covers them all): two ranges; all 32: one.
    tab->statusRecord.timeSlot = 0;
    tab->statusRecord.tsNum = 32;
    // The MC's group is widened along with the tab's record, since the refresh reads the group
    // again. Afterwards slots 0 to 31 all belong to it, and the ranges depend on the ticks alone.
    seedStack0([](mcsim::Ss7Stack &s) {
        s.cicGrps[700].v[3] = 0;
        s.cicGrps[700].v[4] = 32;
    });
    watch->refreshBntProc(false);
    struct Case {
        std::vector<int> ticks;
        bool all;
        std::vector<std::pair<int, int>> ranges;
    };
    // Neighbouring ticks merge: 3, 4 and 5 become one range, the gap at 6 closes it, and 9 stands
    // alone as 9 to 9. With every slot ticked no gap follows, so the range has to be closed by the
    // end of the span at slot 31.
    for (const Case &c : {Case{{3, 4, 5, 9}, false, {{3, 5}, {9, 9}}}, Case{{}, false, {}}, Case{{}, true, {{0, 31}}}}) {
        for (int i = 0; i < SlotWatch::kSlots; ++i)
            watch->slotCheckBox(i)->setChecked(false);
        for (int i : c.ticks)
            watch->slotCheckBox(i)->setChecked(true);
        // Set after the single ticks. A check box emits no toggle when its state does not change,
        // so with all false the ticks just made stay. That is also why the box is switched off at
        // the end of each round.
        watch->allCheckBox()->setChecked(c.all);
        const std::size_t from = mark();
        boxes.shown.clear();
        watch->blockCircuitGroupBntProc(false);
        const auto sent = requests(krig::kMtCgb, from);
        ASSERT_EQ(sent.size(), c.ranges.size());
        for (std::size_t i = 0; i < sent.size(); ++i) {
            const mcsim::Bytes &b = sent[i].bytes;
            // Bytes 3 to 7 after the header are node, board, span, first slot and last slot.
            EXPECT_EQ((std::vector<int>{b[krig::kHeader + 3], b[krig::kHeader + 4], b[krig::kHeader + 5], b[krig::kHeader + 6],
                                        b[krig::kHeader + 7], b[krig::kHeader + 8]}),
                      (std::vector<int>{0, 1, 5, c.ranges[i].first, c.ranges[i].second, 0}));
        }
        // One outcome per run; nothing ticked sends nothing and says so.
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Info);
        if (c.ranges.empty()) {
            EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Nothing to write: nothing was sent."));
        }
        watch->allCheckBox()->setChecked(false);
    }
    // The block shows in the refresh that follows the action.
    EXPECT_EQ(watch->slotIcon(9, SlotWatch::kLocalBlock), QStringLiteral(":/images/b_mblock.bmp"));
    EXPECT_EQ(boxes.count(QStringLiteral("Info: block circuit group success !")), 1);

    // The first failing range stops the action with its reason.
    for (int i = 0; i < SlotWatch::kSlots; ++i)
        watch->slotCheckBox(i)->setChecked(i == 3 || i == 9);
    rig.mc.script({.mt = krig::kMtCgb, .times = 1, .ret = -301});
    const std::size_t from = mark();
    boxes.shown.clear();
    krig::ownBoxesAfterWrites();
    // The unblock runs first and succeeds without using up the scripted -301, because it goes out
    // as another request type. The error therefore falls on 3-3, the first range of the block.
    watch->unblockCircuitGroupBntProc(false);
    watch->blockCircuitGroupBntProc(false);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Info: unblock circuit group success !"));
    // The write report's box: the range refused with the MC's reason, the one after it not tried.
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    EXPECT_TRUE(krig::saysInOrder(boxes.shown[1].text,
                                  {QStringLiteral("Error: block circuit group failure ["),
                                   QStringLiteral("Failed: time slots 3-3 of span 0-1-5 (") + errorText(-301) + ")",
                                   QStringLiteral("Not tried: time slots 9-9 of span 0-1-5")}));
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    // One request for two ticked ranges: 9-9 never went out after 3-3 had failed.
    EXPECT_EQ(requests(krig::kMtCgb, from).size(), 1u);

    // Closing has to stop the timer, or a window nobody sees would go on refreshing.
    watch->close();
    EXPECT_FALSE(watch->timer()->isActive());

    // The window reads the tab's record: it does not outlive the tab.
    auto other = std::make_unique<RuvSS7BrdSignalStackCICGroupModifyWidget>(&host);
    // A QPointer turns null when its object is deleted, so the test can look at the window after
    // its tab is gone.
    QPointer<SlotWatch> open = other->statusTab()->watchAllDlg();
    other->statusTab()->watchAllDlgProc(false);
    // The window's parent is not the tab, so a parent link to the tab is not what deletes it.
    // Whoever changes the ownership has to keep the two lifetimes tied in some other way.
    EXPECT_NE(open->parentWidget(), other->statusTab());
    other.reset();
    EXPECT_TRUE(open.isNull());
}

}  // namespace

namespace {

// A language change re-labels the forms but keeps every choice, list and field.
TEST(CicGroupLanguage, ChangeKeepsValues)
{
    // Declared first and so destroyed last: the pane and the dialogs are stack objects with this
    // parent and must be gone before it deletes its children.
    QWidget host;
    RuvSS7BrdSignalStackCICGroupModifyWidget pane(&host);
    RuvSS7BrdSignalStackCICGroupAddWidget dialog(&host);
    // The choices are moved away from the first item, so a list rebuilt by the language change and
    // left at its start would show. Two spans are listed and the second is chosen, which tests the
    // list and the choice separately.
    for (QWidget *const *f : {pane.generalTab()->fieldWidgets(), dialog.generalTab()->fieldWidgets()}) {
        Field<QComboBox>(f, Form::kUserPart)->setCurrentIndex(1);
        Field<QComboBox>(f, Form::kTypeControl)->setCurrentIndex(3);
        Field<QComboBox>(f, Form::kContCheck)->setCurrentIndex(1);
        Field<RuvCodeCombo>(f, Form::kSpan)->setNumbers({3, 6});
        Field<QComboBox>(f, Form::kSpan)->setCurrentIndex(1);
        Field<QLineEdit>(f, Form::kDpc1)->setText(QStringLiteral("77"));
    }
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    const auto zh = [](const char *source) { return krig::Chinese::text("RuvSS7CicGroupForm", source); };
    // Makes sure there is a translation at all. If zh() gave back the source text, the comparisons
    // below would also pass with labels that were never changed.
    EXPECT_NE(zh("TUP user"), QStringLiteral("TUP user"));
    for (QWidget *const *f : {pane.generalTab()->fieldWidgets(), dialog.generalTab()->fieldWidgets()}) {
        EXPECT_EQ(Field<QComboBox>(f, Form::kUserPart)->currentText(), zh("TUP user"));
        EXPECT_EQ(Field<QComboBox>(f, Form::kTypeControl)->currentText(), zh("CIC Controlled"));
        EXPECT_EQ(Field<QComboBox>(f, Form::kContCheck)->currentText(), zh("CIC Control Req Availble"));
        // What a Set would send: the codes chosen before the change.
        EXPECT_EQ(Field<RuvCodeCombo>(f, Form::kUserPart)->code(), 1);
        EXPECT_EQ(Field<RuvCodeCombo>(f, Form::kTypeControl)->code(), 3);
        EXPECT_EQ(Field<RuvCodeCombo>(f, Form::kContCheck)->code(), 1);
        EXPECT_EQ(Items(Field<QComboBox>(f, Form::kSpan)), QStringList({"3", "6"}));
        EXPECT_EQ(Field<QComboBox>(f, Form::kSpan)->currentText(), QStringLiteral("6"));
        EXPECT_EQ(Field<QLineEdit>(f, Form::kDpc1)->text(), QStringLiteral("77"));
    }
    // The dialog's defaults on construction.
    chinese.off();
    // Built after switching back, so its texts can be compared with the English source texts. The
    // defaults 1 and 31 add up to 32, just within the limit for a span.
    RuvSS7BrdSignalStackCICGroupAddWidget fresh(&host);
    QWidget *const *f = fresh.generalTab()->fieldWidgets();
    EXPECT_EQ(Field<QComboBox>(f, Form::kTypeControl)->currentText(), QStringLiteral("Bothway circuit"));
    EXPECT_EQ(Field<QLineEdit>(f, Form::kStartTimeSlot)->text(), QStringLiteral("1"));
    EXPECT_EQ(Field<QLineEdit>(f, Form::kTimeSlotNumber)->text(), QStringLiteral("31"));
    // The spans come with a board, and a new dialog has none chosen yet.
    EXPECT_TRUE(Items(Field<QComboBox>(f, Form::kSpan)).isEmpty());
}

// ---- Held to the page's load ------------------------------------------------------------

class CicGroupHeldTest : public krig::Ss7HeldTest {
protected:
    CicGroupHeldTest() : Ss7HeldTest("cicgroupheld") {}

    // Stack 0, active, with CIC group 1 (span 0.0, time slots 1-15); the page open on it.
    void openWithGroup1()
    {
        // A fatal failure inside a helper ends only that helper. The macro passes it on, so the
        // test does not go on with a page that was never opened.
        ASSERT_NO_FATAL_FAILURE(seed([](mcsim::Ss7Board &b) {
            mcsim::Ss7Stack &s = b.stacks[0];
            s.opc = 1234;
            s.active = mcsim::kSs7Active;
            s.modules = {{0, 1}};
            s.cicGrps[1] = Group(0, 0, 1, 15, 1);
        }));
        // Opened after the seeding, so the page's first load reads the stack in this state, and
        // this is the load that later writes are held to.
        ASSERT_NO_FATAL_FAILURE(openPage());
    }
};

// A group's row and pane show what the page's load read; node 0 changes.
// A right-click on the row shows the pane again (its reads answered 0 in
// the window): the Modify pressed next is still held to the load and not sent. After the page's own
// load, Modify is sent.
TEST_F(CicGroupHeldTest, ModifyWaitsForTheLoadThatFilledTheRow)
{
    ASSERT_NO_FATAL_FAILURE(openWithGroup1());
    const auto row = [&] { return stack().cicGroupSets.at(0)->cicGroups.at(0)->item; };
    ASSERT_NO_FATAL_FAILURE(pick(row()));
    auto *tab = page->cicGroupPane()->generalTab();
    ASSERT_TRUE(tab->isEnabled());
    ASSERT_NO_FATAL_FAILURE(changeNode0());
    // The received total includes earlier requests, so the checks compare with this count and not
    // with zero.
    const std::size_t writes = rig.received(krig::kMtSetCic);

    // The press goes to the row's place in the tree, so the row has to be in view.
    page->treeWidget()->scrollToItem(row());
    press(row(), Qt::RightButton);
    // The right click leaves the group's context menu open; it is hidden so that the next click
    // reaches the button.
    page->treeWidget()->contextMenu(kSs7ItemCicGroup)->hide();
    QTest::mouseClick(tab->modifyButton(), Qt::LeftButton);
    EXPECT_EQ(rig.received(krig::kMtSetCic), writes);
    // The box shows that the click did reach the Modify code and was answered there. It is the
    // write that is held back, not the button.
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().text.startsWith("Error: set CIC group[0.1] failure"))
        << boxes.shown.back().text.toStdString();

    // Nothing in the pane is typed or chosen between the two clicks. The page's load alone frees
    // the write.
    ASSERT_TRUE(load());
    QTest::mouseClick(tab->modifyButton(), Qt::LeftButton);
    EXPECT_EQ(rig.received(krig::kMtSetCic), writes + 1);
    EXPECT_EQ(boxes.shown.back().text, "Info: set CIC group[0.1] successful !");
}

// The watch window's ranges are held to its own read (its opening,
// Refresh). Node 0 changes: the block pressed next is not sent, nor after
// a 2-s tick read the group again; after Refresh it is sent.
TEST_F(CicGroupHeldTest, TheWatchsWritesWaitForItsOwnRead)
{
    ASSERT_NO_FATAL_FAILURE(openWithGroup1());
    ASSERT_NO_FATAL_FAILURE(pick(stack().cicGroupSets.at(0)->cicGroups.at(0)->item));
    auto *status = page->cicGroupPane()->statusTab();
    status->watchAllDlgProc(false);
    RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg *watch = status->watchAllDlg();
    watch->timer()->stop();  // the test makes the ticks
    ASSERT_TRUE(watch->slotCheckBox(2)->isEnabled());
    watch->slotCheckBox(2)->setChecked(true);
    ASSERT_NO_FATAL_FAILURE(changeNode0());
    // Taken after node 0 has changed and before any press, as the baseline for both refused rounds
    // and for the block that finally goes out.
    const std::size_t writes = rig.received(krig::kMtCgb);

    // The second round starts from the refused press of the first. It shows that neither a tick
    // nor a refusal counts as the read that the writes are held to; otherwise pressing twice would
    // be enough to get through.
    for (const char *road : {"a tick, then the press", "another tick and a second press after the refused one"}) {
        SCOPED_TRACE(road);
        watch->updateTableWidgetItem();  // the tick's read
        // The tick's read leaves the ticks alone. Without this check the missing request below
        // could simply mean that no slot was selected.
        ASSERT_TRUE(watch->slotCheckBox(2)->isChecked());
        boxes.shown.clear();
        watch->actionButton(RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg::kBlock)->click();
        EXPECT_EQ(rig.received(krig::kMtCgb), writes);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("changed since this window read it")))
            << boxes.shown[0].text.toStdString();
    }

    // Refresh is a read the user asked for, so it renews what the writes are held to. The group is
    // the same, so the tick on slot 2 survives and the block can be pressed at once.
    watch->refreshButton()->click();
    ASSERT_TRUE(watch->slotCheckBox(2)->isChecked());
    boxes.shown.clear();
    watch->actionButton(RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg::kBlock)->click();
    EXPECT_EQ(rig.received(krig::kMtCgb), writes + 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Info: block circuit group success !"));
    watch->close();
}

}  // namespace

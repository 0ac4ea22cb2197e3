// The SS7 link editors against the stand-in MC: the link pane's General
// and Status tabs, the "Add Link" dialog and the HDLC state dialog, each
// built standalone. The tests write entityInfo and the form's fields as the
// SS7 page or tree would, press the buttons, and read the MC's model back.
#include <gtest/gtest.h>

#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

#include <algorithm>
#include <climits>
#include <cstring>
#include <optional>

#include "language_rig.h"
#include "widgets/ruvcodecombo.h"
#include "ss7/ruvhdlc_statedlg.h"
#include "ss7/ruvss7brdsignalstacklinkaddwidget.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidget.h"
#include "ss7/ss7stackmodel.h"
#include "span_rig.h"
#include "ss7held_rig.h"
#include "wire_rig.h"
#include "probe_rig.h"
#include "report_rig.h"

namespace {

constexpr uint8_t kRuv1000Node = 2;             // an RUV1000: its SS7 board is 5
const QString kInvalid = QStringLiteral("Error: Invalid Parameter!");

// The bytes go straight into an SS7_LINK: byte 1 is the LSSU length (2), byte 3 the SLC, and the
// last four the signal channel as node, board, span and channel. With kDemoNode that is board 0,
// span 0, channel 16.
std::array<uint8_t, 16> Ss7Rec(uint8_t id, uint8_t slc = 0)
{
    return {id, 2, 0, slc, 0, 64, 64, 0, 0, 255, 0, 0, krig::kDemoNode, 0, 0, 16};
}

// A host link reuses the same 16 bytes with another meaning. SS7_LSSU_HOST_LINK in byte 1 marks
// it, bytes 2 to 4 name the borrowed link by node, board and link id, byte 5 holds the SLC and
// byte 6 the priority. The named SS7_LINK fields therefore mislead on such a record.
std::array<uint8_t, 16> HostRec(uint8_t id, uint8_t node, uint8_t board, uint8_t link)
{
    return {id, SS7_LSSU_HOST_LINK, node, board, link, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
}

// Both ends are included, so Numbers(0, 15) gives 16 entries, and a from above to gives an empty
// list.
QVector<int> Numbers(int from, int to)
{
    QVector<int> out;
    for (int i = from; i <= to; ++i)
        out << i;
    return out;
}

// A text that is not listed gives index -1, which leaves nothing chosen, and the check on the text
// then fails. That ASSERT ends just this helper: the calling test runs on unless it wraps the call
// in ASSERT_NO_FATAL_FAILURE.
void Choose(QComboBox *combo, const QString &text)
{
    combo->setCurrentIndex(combo->findText(text));
    ASSERT_EQ(combo->currentText(), text);
}

// Each test starts with two matching pictures of the same network: the device model that setNode
// fills for the forms, and the MC's own model that mcNode changes. The tests fill a form with
// place or loadPane, click its button, then look at the boxes shown, the messages the MC received
// and the link read back with mcLink.
class Ss7LinkTest : public krig::SpanRigTest {
protected:
    Ss7LinkTest() : SpanRigTest("ss7link") {}

    // Both models are filled before connectMc, and the wait at the end holds every test back until
    // the fibre type set on node 0 has come through from the MC.
    void SetUp() override
    {
        SpanRigTest::SetUp();
        // Device model: node 0 (RUV6000) with trunk boards in T-slots 0 and
        // 3 and SS7 boards in R-slots 1 and 2; node 2 an RUV1000.
        setNode(krig::kDemoNode, 2, 1, {{0, BRD_TYPE_TRUNK}, {3, BRD_TYPE_TRUNK}},
                {{krig::kDemoSs7Board, BRD_TYPE_SS7}, {2, BRD_TYPE_SS7}, {3, BRD_TYPE_PRI}});
        setNode(kRuv1000Node, 0, 1, {}, {}, {{5, BRD_TYPE_SS7}});
        // Link set 0 of stack 0 holds two SS7 links and a host link that borrows link 7 of board
        // 2. Link 3 sits in another stack and link set, so the tests can tell a search of the
        // whole board from one of a single link set.
        mcNode(krig::kDemoNode, [](mcsim::Node &n) {
            n.fiber = 7;
            n.opt.fibers.resize(2);
            auto &stack = n.ss7.boards[krig::kDemoSs7Board].stacks[0];
            auto &links = stack.linkSets[0].links;
            links[0].rec = Ss7Rec(0);
            links[1].rec = Ss7Rec(1, 1);
            links[2].rec = HostRec(2, krig::kDemoNode, 2, 7);
            n.ss7.boards[krig::kDemoSs7Board].stacks[1].linkSets[4].links[3].rec = Ss7Rec(3);
        });
        connectMc();
        // This 7 is the value given to n.fiber above, so the two must change together.
        ASSERT_TRUE(waitForFiberType(krig::kDemoNode, 7));
    }

    void TearDown() override
    {
        // ScanAfterATimeOutAsksNothingMore lowers the time-out to 300. It is put back here rather
        // than in that test, so that it is also restored when an ASSERT leaves the test early.
        OAM_sr_settimeout(22000);
        SpanRigTest::TearDown();
    }

    // What the SS7 page or tree writes before showing a form: ids, board,
    // the present nodes and the link set's free SLCs.
    void place(RuvSS7LinkForm *form, uint8_t stack, uint8_t linkSet, uint8_t linkId)
    {
        form->devManager = &manager;
        form->entityInfo->stackId = stack;
        form->entityInfo->linkSetId = linkSet;
        form->entityInfo->ss7BrdNode = krig::kDemoNode;
        form->entityInfo->ss7BrdNo = krig::kDemoSs7Board;
        form->entityInfo->link.LinkId = linkId;
        form->stackIdEdit->setText(QString::number(stack));
        form->linkSetIdEdit->setText(QString::number(linkSet));
        // Index 0 is node 0, the demo node. The number lists must be filled before anything is
        // chosen from them.
        form->nodeCombo->setNumbers({0, 2});
        form->nodeCombo->setCurrentIndex(0);
        form->slcCombo->setNumbers(Numbers(0, 15));
        form->slcCombo->setCurrentIndex(0);
        form->chCombo->setNumbers(Numbers(0, 31));
        Choose(form->chCombo, "16");
    }

    // The pane as the page leaves it for link (stack, linkSet, id) whose
    // record is rec.
    void loadPane(const SS7_LINK &rec, uint8_t stack, uint8_t linkSet)
    {
        // The order below matters: the node comes first, then the link type, then each list is
        // filled before a value is chosen in it, because a board list depends on the node and a
        // link id list on both node and board.
        auto *tab = pane.generalTab();
        RuvSS7LinkForm *form = tab->form();
        place(form, stack, linkSet, rec.LinkId);
        // The record stays in entityInfo as the link's last known state. The pane compares a new
        // borrow with it to decide whether the boards have to be scanned.
        form->entityInfo->link = rec;
        static_cast<QLineEdit *>(tab->fieldWidgets[kLinkFieldLinkId])->setText(QString::number(rec.LinkId));
        const auto *b = reinterpret_cast<const uint8_t *>(&rec);
        // In a host link the field named LinkProri is byte 4, the borrowed link's id, so its
        // priority has to be taken from byte 6.
        form->priorityEdit->setText(QString::number(rec.LssuLen == SS7_LSSU_HOST_LINK ? b[6] : rec.LinkProri));
        if (rec.LssuLen == SS7_LSSU_HOST_LINK) {
            Choose(form->nodeCombo, QString::number(b[2]));
            tab->changeLinkType(1, true);
            tab->updateSS7BrdNo(b[2]);
            Choose(form->ss7BoardCombo, QString::number(b[3]));
            tab->updateSS7LinkId(b[2], b[3]);
            Choose(form->ss7LinkIdCombo, QString::number(b[4]));
        } else {
            // SignalCh holds node, board, span and channel in that order. The channel is not set
            // from the record here: it stays at the 16 that place chose, which is also what Ss7Rec
            // puts there.
            Choose(form->nodeCombo, QString::number(rec.SignalCh[0]));
            tab->changeLinkType(0, false);
            Choose(form->boardCombo, QString::number(rec.SignalCh[1]));
            Choose(form->spanCombo, QString::number(rec.SignalCh[2]));
        }
    }

    // The link as the MC keeps it, read back through Telvord.
    std::optional<SS7_LINK_ITEM> mcLink(uint8_t stack, uint8_t linkSet, uint8_t id, uint8_t board = krig::kDemoSs7Board)
    {
        SS7_LINK_ITEM item{};
        // Any result other than 0 becomes nullopt, so the tests use an empty value as proof that
        // the MC holds no such link. The read itself is a link request to the MC and shows up in
        // counts taken after it.
        if (OAM_ss7_getlink(BRD_VALUE{krig::kDemoNode, board, {0, 0}}, stack, linkSet, id, &item, 0) != 0)
            return std::nullopt;
        return item;
    }

    // The recorder's size serves as a starting point: since counts from this index on, so messages
    // from the set-up or an earlier step do not matter.
    std::size_t mark() const { return rig.mc.recorder().size(); }
    std::size_t since(std::size_t from, uint16_t mt) const
    {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.mt = mt;
        m.from = from;
        return rig.mc.recorder().count(m);
    }

    // The RUV1000's SS7 board 5 holds a host link borrowing (0, 1, link).
    void borrowOnRuv1000(uint8_t link)
    {
        // The borrow lies on another node and board than the forms edit, so it can be found only
        // by a scan that goes beyond the demo board.
        mcNode(kRuv1000Node, [link](mcsim::Node &n) {
            n.ss7.boards[5].stacks[0].linkSets[0].links[9].rec = HostRec(9, krig::kDemoNode, krig::kDemoSs7Board, link);
        });
    }

    // Both widgets belong to the fixture, so every test gets a fresh pair and no choice or text
    // carries over from one test to the next.
    RuvSS7BrdSignalStackLinkModifyWidget pane{&hiddenParent};
    RuvSS7BrdSignalStackLinkAddWidget dialog{&hiddenParent};
};

// ---- Lists ----------------------------------------------------------------------------

TEST_F(Ss7LinkTest, BoardListHoldsTrunkSlotsAndVirtualFibreBoards)
{
    struct Case {
        const char *name;
        int node;
        int fibers;             // fibres the MC reports on node 0
        bool fiberInfoRefused;  // the fibre board query fails
        bool showAll;
        QStringList expect;
    };
    // These are the two T-slots that SetUp gave node 0. Slot numbers of SS7 and PRI boards must
    // not show up in the list.
    const QStringList trunks{"0", "3"};
    // The first fibre adds boards 8 to 15 and the second 19 to 26, so two fibres give 0, 3, 8 to
    // 15 and 19 to 26, 18 entries in all. A refused fibre query leaves just the trunk slots, and
    // "Show All Span" lists its fixed 24 numbers even on a node without boards.
    const std::vector<Case> cases = {
        {"no fibre", krig::kDemoNode, 0, false, false, trunks},
        {"one fibre", krig::kDemoNode, 1, false, false, trunks + krig::numberTexts(8, 15)},
        {"two fibres", krig::kDemoNode, 2, false, false, trunks + krig::numberTexts(8, 15) + krig::numberTexts(19, 26)},
        {"more than two fibres count as two", krig::kDemoNode, 3, false, false, trunks + krig::numberTexts(8, 15) + krig::numberTexts(19, 26)},
        {"fibre query refused", krig::kDemoNode, 2, true, false, trunks},
        {"a node without trunk or fibre board", kRuv1000Node, 2, false, false, {}},
        {"Show All Span", kRuv1000Node, 0, false, true, krig::numberTexts(0, 15) + krig::numberTexts(19, 26)},
    };
    RuvSS7LinkForm *form = dialog.form();
    place(form, 0, 0, 5);
    QSignalSpy channel(&dialog, &RuvSS7BrdSignalStackLinkAddWidget::isChangeChannelSig);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The fibre count is changed at the MC alone, so a case passes only if updateSpanBrdNo
        // asks the MC again on each call instead of keeping an earlier answer.
        mcNode(krig::kDemoNode, [&](mcsim::Node &n) { n.opt.fibers.resize(static_cast<size_t>(c.fibers)); });
        // Drops the answers scripted by the case before, or the refused fibre query could reach
        // into the next case.
        rig.mc.clearScripts();
        if (c.fiberInfoRefused)
            rig.mc.script({.mt = krig::kMtFiberInfo, .ret = -1});
        dialog.showAllSpanBox()->setChecked(c.showAll);
        // The spy is emptied after the box is set, so that the count of 1 below belongs to the
        // direct updateSpanBrdNo call and not to a refill that the box may start.
        channel.clear();
        dialog.updateSpanBrdNo(c.node);
        EXPECT_EQ(krig::comboTexts(form->boardCombo), c.expect);
        EXPECT_EQ(channel.count(), 1);
    }
    // The shown board stays chosen while it is still listed.
    dialog.showAllSpanBox()->setChecked(false);
    // The last case left node 0 without fibres, so its list is now 0 and 3. Board 3 is not the
    // first entry, which shows that the choice was kept and not merely reset to the top.
    Choose(form->nodeCombo, "0");
    dialog.updateSpanBrdNo(krig::kDemoNode);
    Choose(form->boardCombo, "3");
    dialog.updateSpanBrdNo(krig::kDemoNode);
    EXPECT_EQ(form->boardCombo->currentText(), "3");
    // The RUV1000 has no trunk board and the box is off, so the list is empty and the index drops
    // to -1.
    dialog.updateSpanBrdNo(kRuv1000Node);
    EXPECT_EQ(form->boardCombo->currentIndex(), -1);
}

// The pane and the dialog share the form's way of filling the list but differ in what stays chosen
// after a refill: the pane goes back to the board that was chosen, the dialog to the first one.
TEST_F(Ss7LinkTest, Ss7BoardListFollowsNodeTypeAndPaneKeepsItsChoice)
{
    struct Case {
        int node;
        QStringList expect;
    };
    for (RuvSS7LinkForm *form : {pane.generalTab()->form(), dialog.form()}) {
        form->devManager = &manager;
        // The PRI board in R-slot 3 of node 0 must be left out. Node 5 is not in the device model
        // and has to give an empty list.
        for (const Case &c : {Case{krig::kDemoNode, {"1", "2"}}, Case{kRuv1000Node, {"5"}}, Case{5, {}}}) {
            SCOPED_TRACE(c.node);
            form->updateSS7BrdNo(c.node);
            EXPECT_EQ(krig::comboTexts(form->ss7BoardCombo), c.expect);
        }
        // Board 2 is chosen and the same node filled again. The pane edits a link that already
        // names a board, so losing "2" here would silently point it at another one.
        form->updateSS7BrdNo(krig::kDemoNode);
        Choose(form->ss7BoardCombo, "2");
        form->updateSS7BrdNo(krig::kDemoNode);
    }
    EXPECT_EQ(pane.generalTab()->form()->ss7BoardCombo->currentText(), "2");
    EXPECT_EQ(dialog.form()->ss7BoardCombo->currentText(), "1");
}

// The list is built by reading the links of every stack and link set of the board, one read for
// each link, and sorting out host links by their record. A link whose read is refused has no
// record to judge by.
TEST_F(Ss7LinkTest, Ss7LinkIdsOfferSs7LinksIncludingConfigFailButNotHostLinks)
{
    // The second link read (link 1) is refused as "Config fail" yet offered.
    RuvSS7LinkForm *add = dialog.form();
    place(add, 0, 0, 5);
    QSignalSpy pruned(&dialog, &RuvSS7BrdSignalStackLinkAddWidget::removeLinkSS7LinkId);
    // One link read is let through and the next is answered with -127, so it is link 1 that fails.
    // Links after it are read normally.
    rig.mc.script({.mt = krig::kMtGetLink, .skip = 1, .times = 1, .ret = -127});
    dialog.updateSS7LinkId(krig::kDemoNode, krig::kDemoSs7Board);
    // Link 2 is missing because it is a host link, and 3 comes from link set 4 of stack 1, so the
    // whole board was searched.
    EXPECT_EQ(krig::comboTexts(add->ss7LinkIdCombo), QStringList({"0", "1", "3"}));
    EXPECT_EQ(pruned.count(), 1);

    // The pane leaves out the link it edits (stack 0, link set 0, link 1),
    // not a link of the same id elsewhere.
    auto *tab = pane.generalTab();
    // The form's own ids decide what is left out. Here they are stack 0, link set 0, link 1, so 1
    // goes and 0 and 3 stay.
    place(tab->form(), 0, 0, 1);
    tab->updateSS7LinkId(krig::kDemoNode, krig::kDemoSs7Board);
    EXPECT_EQ(krig::comboTexts(tab->form()->ss7LinkIdCombo), QStringList({"0", "3"}));

    // A board the MC knows nothing on gives an empty list.
    tab->updateSS7LinkId(krig::kDemoNode, 2);
    EXPECT_EQ(tab->form()->ss7LinkIdCombo->count(), 0);
}

// ---- Form to record ------------------------------------------------------------------

TEST_F(Ss7LinkTest, AddDialogSendsTheFormAsTheRecord)
{
    struct Case {
        const char *name;
        bool crc;
        const char *priority, *suerm, *maxMsu, *maxOctets;
        uint8_t wantPriority, wantN1;
        uint16_t wantSuerm, wantN2;
    };
    // The last two wants of a row apply to N1 and N2, which count only with CRC: "7" and "300"
    // arrive as 7 and 300 in the first row and as 0 in the second. The third row puts each field
    // at the top of its 8 or 16 bits, where a narrower conversion on the way would show.
    const std::vector<Case> cases = {
        {"CRC sends the retransmission values", true, "3", "255", "7", "300", 3, 7, 255, 300},
        {"normal sends them as 0", false, "3", "255", "7", "300", 3, 0, 255, 0},
        {"the largest each field takes", true, "255", "65535", "255", "65535", 255, 255, 65535, 65535},
    };
    krig::BoxRecorder boxes;
    RuvSS7LinkForm *form = dialog.form();
    // Each case adds a link of its own, so a record read back cannot be one that an earlier case
    // wrote.
    uint8_t id = 20;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        place(form, 0, 0, id);
        Choose(static_cast<QComboBox *>(dialog.fieldWidgets[kLinkFieldLinkId]), QString::number(id));
        Choose(form->nodeCombo, "0");
        dialog.RuvNodeChangeProc("0");
        // Board 19 is a virtual one of the second fibre. It is listed because SetUp gave node 0
        // two fibres and the node change just above filled the list.
        Choose(form->boardCombo, "19");
        Choose(form->spanCombo, "2");
        Choose(form->slcCombo, "6");
        form->errorTypeCombo->setCurrentIndex(c.crc ? 1 : 0);
        form->priorityEdit->setText(c.priority);
        form->suermEdit->setText(c.suerm);
        form->maxMsuEdit->setText(c.maxMsu);
        form->maxMsuOctetsEdit->setText(c.maxOctets);
        boxes.shown.clear();
        dialog.okButton()->click();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QString("Info: add link[0.0.%1] successful !").arg(id));
        // The record is read from the MC rather than from the form, so a value lost between the
        // form, the message and the MC's model is noticed.
        const auto got = mcLink(0, 0, id);
        ASSERT_TRUE(got);
        const SS7_LINK &l = got->link;
        EXPECT_EQ(l.LinkId, id);
        EXPECT_EQ(l.LssuLen, 1);
        EXPECT_EQ(l.ErrorType, c.crc ? 1 : 0);
        EXPECT_EQ(l.LinkSLC, 6);
        EXPECT_EQ(l.LinkProri, c.wantPriority);
        // The test types nothing for these two values: 64 is what the form holds from the start.
        EXPECT_EQ(l.sdTie, 64);
        EXPECT_EQ(l.sdTin, 64);
        EXPECT_EQ(l.sdT, c.wantSuerm);
        EXPECT_EQ(l.sdN1, c.wantN1);
        EXPECT_EQ(l.sdN2, c.wantN2);
        // The expected order is node, board, span, channel. The 16 was chosen by place, the others
        // above.
        const uint8_t channel[4] = {krig::kDemoNode, 19, 2, 16};
        EXPECT_EQ(std::memcmp(l.SignalCh, channel, 4), 0);
        ++id;
    }
}

// A number outside its field is refused as it is typed, and one that is not
// whole keeps OK shut: nothing is sent for it (never 0, a cut or a wrap).
TEST_F(Ss7LinkTest, LinkNumbersOutsideTheirFieldsSendNothing)
{
    krig::BoxRecorder boxes;
    RuvSS7LinkForm *form = dialog.form();
    place(form, 0, 0, 30);
    Choose(static_cast<QComboBox *>(dialog.fieldWidgets[kLinkFieldLinkId]), QStringLiteral("30"));
    Choose(form->nodeCombo, "0");
    dialog.RuvNodeChangeProc("0");
    Choose(form->boardCombo, "19");
    Choose(form->spanCombo, "2");
    Choose(form->slcCombo, "6");
    form->priorityEdit->clear();
    // Typed key by key, the minus sign and the letters are refused, 1, 9 and 9 make 199, and the
    // last 9 is refused because 1999 would exceed 255.
    QTest::keyClicks(form->priorityEdit, QStringLiteral("-1abc999"));
    EXPECT_EQ(form->priorityEdit->text(), QStringLiteral("199"));
    struct Case {
        QLineEdit *field;
        const char *text;
    } const cases[] = {{form->priorityEdit, "-1abc999"}, {form->priorityEdit, "300"}, {form->priorityEdit, ""},
                       {form->suermEdit, "70000"},        {form->emergAermEdit, "-5"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QString was = c.field->text();
        // setText bypasses the validator that filters typed keys, so a bad value does get into the
        // field here and the state of the OK button has to catch it.
        c.field->setText(QString::fromLatin1(c.text));
        EXPECT_FALSE(dialog.okButton()->isEnabled());
        // Clicking a disabled button does nothing in Qt. The click shows that no other path sends
        // the link.
        dialog.okButton()->click();
        EXPECT_FALSE(mcLink(0, 0, 30));
        // With the old text back, the next case again has one bad field, so OK is held off by that
        // field and not by a leftover.
        c.field->setText(was);
    }
    // The retransmission values count only with CRC.
    form->maxMsuEdit->setText(QStringLiteral("300"));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    form->errorTypeCombo->setCurrentIndex(1);
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    form->maxMsuEdit->setText(QStringLiteral("7"));
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    EXPECT_TRUE(boxes.shown.empty());
}

// Missing choices are handled in two ways: for an SS7 link the OK button goes off, while for a
// host link with no link id it stays on and the click is answered with an error box.
TEST_F(Ss7LinkTest, IncompleteChoicesSendNothing)
{
    krig::BoxRecorder boxes;
    RuvSS7LinkForm *form = dialog.form();
    place(form, 0, 0, 30);
    Choose(form->nodeCombo, "0");
    dialog.changeLinkType(0);
    // A list without a choice (here "Link ID", then "Board#") keeps OK off.
    auto *linkIds = static_cast<RuvCodeCombo *>(dialog.fieldWidgets[kLinkFieldLinkId]);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    linkIds->clear();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    linkIds->setNumbers({30});
    linkIds->selectCode(30);
    EXPECT_TRUE(dialog.okButton()->isEnabled());
    // The RUV1000 has no trunk or fibre board, so this empties "Board#" while the link id is valid
    // again.
    dialog.updateSpanBrdNo(kRuv1000Node);
    EXPECT_FALSE(dialog.okButton()->isEnabled());

    // A host link whose SS7 link id list is empty is refused with its text.
    const std::size_t from = mark();
    dialog.changeLinkType(1);
    // The MC's model has no links on board 2 of node 0, which leaves the link id list empty.
    dialog.updateSS7LinkId(krig::kDemoNode, 2);
    // -1 is neither Rejected (0) nor Accepted (1), so finding it unchanged after the click shows
    // that the dialog was not closed.
    dialog.setResult(-1);
    dialog.okButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, kInvalid);
    EXPECT_EQ(dialog.result(), -1);  // still open
    EXPECT_EQ(since(from, krig::kMtSetLink), 0u);
}

// ---- Host links: the in-use check ------------------------------------------------------

TEST_F(Ss7LinkTest, AddDialogRefusesALinkBorrowedOnAnotherNode)
{
    borrowOnRuv1000(1);
    krig::BoxRecorder boxes;
    RuvSS7LinkForm *form = dialog.form();
    struct Case {
        const char *borrowed;
        bool refused;
    };
    uint8_t id = 40;
    // The RUV1000 borrows link 1 and nobody borrows link 0. The same steps must therefore fail for
    // one and succeed for the other, which rules out a check that refuses everything.
    for (const Case &c : {Case{"1", true}, Case{"0", false}}) {
        SCOPED_TRACE(c.borrowed);
        place(form, 0, 0, id);
        Choose(static_cast<QComboBox *>(dialog.fieldWidgets[kLinkFieldLinkId]), QString::number(id));
        Choose(form->nodeCombo, "0");
        dialog.changeLinkType(1);
        Choose(form->ss7LinkIdCombo, c.borrowed);
        boxes.shown.clear();
        const std::size_t from = mark();
        dialog.okButton()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        if (c.refused) {
            EXPECT_EQ(boxes.shown[0].text,
                      QString("Error: add link[0.0.%1] failure [Reason: The SS7Link has already been used]!").arg(id));
            EXPECT_EQ(dialog.result(), QDialog::Rejected);
            EXPECT_EQ(since(from, krig::kMtSetLink), 0u);
            EXPECT_FALSE(mcLink(0, 0, id));
        } else {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            const auto got = mcLink(0, 0, id);
            ASSERT_TRUE(got);
            // These are the host link's bytes: id, kind, the borrowed node, board and link (0),
            // then SLC 0 and priority 0. Bytes after the seventh are not compared.
            const uint8_t want[7] = {id, SS7_LSSU_HOST_LINK, krig::kDemoNode, krig::kDemoSs7Board, 0, 0, 0};
            EXPECT_EQ(std::memcmp(&got->link, want, sizeof want), 0);
        }
        ++id;
    }
}

// The pane compares the borrow on the form with the one in entityInfo. If they are equal it writes
// without a scan, otherwise the boards are scanned first, and a successful write makes the new
// borrow the one to compare with next time.
TEST_F(Ss7LinkTest, PaneScansOnlyWhenTheBorrowChanges)
{
    // Host link 2 of stack 0 borrows (0, 1, 1), which the RUV1000 borrows too.
    borrowOnRuv1000(1);
    mcNode(krig::kDemoNode, [](mcsim::Node &n) {
        n.ss7.boards[krig::kDemoSs7Board].stacks[0].linkSets[0].links[2].rec = HostRec(2, krig::kDemoNode, krig::kDemoSs7Board, 1);
    });
    krig::BoxRecorder boxes;
    auto *tab = pane.generalTab();
    QSignalSpy succeeded(tab, &RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::sendModifyLinkSucceed);
    SS7_LINK rec{};
    std::memcpy(&rec, HostRec(2, krig::kDemoNode, krig::kDemoSs7Board, 1).data(), sizeof rec);
    loadPane(rec, 0, 0);
    // Only the SLC changes and the borrow stays (0, 1, 1). A scan would find the RUV1000's borrow
    // of the same link and refuse a change that has nothing to do with it.
    Choose(tab->form()->slcCombo, "9");

    std::size_t from = mark();
    tab->modifyButton()->click();
    EXPECT_EQ(since(from, krig::kMtGetIds) + since(from, krig::kMtGetLink), 0u);
    // The first box is the question whether to set the link, the second the result, so the result
    // is at index 1 throughout.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Info: set link[0.0.2] successful !");
    ASSERT_EQ(succeeded.count(), 1);
    EXPECT_EQ(succeeded[0], QVariantList({0, 0, 2}));
    EXPECT_EQ(mcLink(0, 0, 2)->link.sdTie, 9);  // a host link's SLC is byte 5

    // Now borrowing link 0 (free): scanned, sent.
    Choose(tab->form()->ss7LinkIdCombo, "0");
    boxes.shown.clear();
    from = mark();
    tab->modifyButton()->click();
    EXPECT_GT(since(from, krig::kMtGetLink), 0u);
    EXPECT_EQ(since(from, krig::kMtSetLink), 1u);
    EXPECT_EQ(mcLink(0, 0, 2)->link.LinkProri, 0);  // byte 4: the borrowed link id

    // Back to link 1 while entityInfo holds link 0: the RUV1000's borrow refuses it.
    Choose(tab->form()->ss7LinkIdCombo, "1");
    boxes.shown.clear();
    from = mark();
    tab->modifyButton()->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Error: add link[0.0.2] failure [Reason: The SS7Link has already been used]!");
    EXPECT_EQ(since(from, krig::kMtSetLink), 0u);
    // Still the two successful writes from above: the refused one must not send the signal.
    EXPECT_EQ(succeeded.count(), 2);
}

// Each further read of an MC that does not answer would cost another full time-out, so the scan
// gives up after the first. An unfinished scan reports the link as unused and so does not block
// the write.
TEST_F(Ss7LinkTest, ScanAfterATimeOutAsksNothingMore)
{
    // A short time-out keeps the test quick, as the silent read has to run through it in full.
    OAM_sr_settimeout(300);
    rig.mc.script({.mt = krig::kMtGetLink, .times = 1, .silent = true});
    RuvSS7LinkForm *form = dialog.form();
    form->devManager = &manager;
    SS7_LINK wanted{};
    std::memcpy(&wanted, HostRec(0, krig::kDemoNode, krig::kDemoSs7Board, 0).data(), sizeof wanted);
    const std::size_t from = mark();
    EXPECT_TRUE(form->ss7LinkUnused(wanted));
    EXPECT_EQ(since(from, krig::kMtGetLink), 1u);
    mcsim::Match m;
    m.kind = mcsim::RecordKind::Received;
    m.from = from;
    std::vector<uint16_t> ss7;
    // Other requests can reach the MC after the silent read, so just the message types in this
    // range are compared. The last of them must be the link read that got no answer.
    for (const auto &r : rig.mc.recorder().find(m))
        if (r.mt >= 0x14A0 && r.mt <= 0x14BB)
            ss7.push_back(r.mt);
    ASSERT_FALSE(ss7.empty());
    EXPECT_EQ(ss7.back(), krig::kMtGetLink);  // nothing asked after the silent read
}

// ---- Modify and OK paths ----------------------------------------------------------------

TEST_F(Ss7LinkTest, ModifyPaths)
{
    krig::BoxRecorder boxes;
    auto *tab = pane.generalTab();
    QSignalSpy succeeded(tab, &RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::sendModifyLinkSucceed);
    SS7_LINK rec{};
    std::memcpy(&rec, Ss7Rec(1, 1).data(), sizeof rec);
    loadPane(rec, 0, 0);
    RuvSS7LinkForm *form = tab->form();
    // The record starts with SLC 1, so reading back 1 or 4 tells whether a write got through.
    Choose(form->slcCombo, "4");

    // Cancel: nothing sent.
    boxes.answer = QMessageBox::Cancel;
    std::size_t from = mark();
    tab->modifyButton()->click();
    EXPECT_EQ(boxes.count("Warning: confirm to set link[0.0.1] ?"), 1);
    EXPECT_EQ(since(from, krig::kMtSetLink), 0u);

    // The MC refuses: the reason is shown, no signal.
    boxes.answer = QMessageBox::Ok;
    boxes.shown.clear();
    // The refusal holds for one write, so the later click on the same form goes through. The MC's
    // -127 is shown with the text for -527, which is 400 lower.
    rig.mc.script({.mt = krig::kMtSetLink, .times = 1, .ret = -127});
    krig::ownBoxesAfterWrites();
    tab->modifyButton()->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[1].text, QString("Error: set link[0.0.1] failure [%1]!").arg(errorText(-527)));
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    EXPECT_EQ(succeeded.count(), 0);
    EXPECT_EQ(mcLink(0, 0, 1)->link.LinkSLC, 1);

    // Success: the box, then one signal; the MC holds the new SLC.
    boxes.shown.clear();
    tab->modifyButton()->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Info: set link[0.0.1] successful !");
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    ASSERT_EQ(succeeded.count(), 1);
    EXPECT_EQ(succeeded[0], QVariantList({0, 0, 1}));
    const auto got = mcLink(0, 0, 1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->link.LinkSLC, 4);
    // LssuLen 2 comes from the loaded record and is kept. N1 is 0 because the link uses normal
    // error correction.
    EXPECT_EQ(got->link.LssuLen, 2);
    EXPECT_EQ(got->link.sdN1, 0);
}

// Adding an active link takes two writes, first the link and then its activation. If the second is
// refused the first is not undone: the dialog ends as Rejected although the link is on the board,
// and the box has to name both results.
TEST_F(Ss7LinkTest, AddDialogActivationFailureEndsRejectedWithTheLinkOnTheBoard)
{
    krig::BoxRecorder boxes;
    RuvSS7LinkForm *form = dialog.form();
    place(form, 0, 0, 50);
    Choose(static_cast<QComboBox *>(dialog.fieldWidgets[kLinkFieldLinkId]), "50");
    Choose(form->nodeCombo, "0");
    dialog.RuvNodeChangeProc("0");
    Choose(form->boardCombo, "3");
    dialog.activeBox()->setChecked(true);
    rig.mc.script({.mt = krig::kMtActive, .times = 1, .ret = -127});
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // One box: the activation's failure, then the link set and the activation refused.
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString &text = boxes.shown[0].text;
    EXPECT_TRUE(text.startsWith(QString("Error: active LinkSet[0.0.50] failure [%1]!\n").arg(errorText(-527))))
        << text.toStdString();
    EXPECT_TRUE(text.contains("Written: set link [0.0.50]")) << text.toStdString();
    EXPECT_TRUE(text.contains(QString("Failed: activate link [0.0.50] (%1)").arg(errorText(-527)))) << text.toStdString();
    EXPECT_TRUE(mcLink(0, 0, 50));

    // Activation answered: the link becomes active.
    place(form, 0, 0, 51);
    Choose(static_cast<QComboBox *>(dialog.fieldWidgets[kLinkFieldLinkId]), "51");
    boxes.shown.clear();
    dialog.okButton()->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Info: set and active LinkSet[0.0.51] successful !");
    uint8_t status = 0;
    // The status is asked from the MC separately, because the link's record read by mcLink does
    // not show whether the link is active.
    ASSERT_EQ(OAM_ss7_getactivestatus(BRD_VALUE{krig::kDemoNode, krig::kDemoSs7Board, {0, 0}}, SS7_ENTITY_LINK, Ss7Entity(0, 0, 51),
                                      &status, 0),
              0);
    EXPECT_EQ(status, mcsim::kSs7Active);
}

// A language change sets the combo texts anew, which could reset the index or wipe typed values.
// Choices other than the first are made beforehand so that a reset to index 0 would show.
TEST_F(Ss7LinkTest, LanguageChangeKeepsChoicesAndValues)
{
    RuvSS7LinkForm *form = pane.generalTab()->form();
    form->errorTypeCombo->setCurrentIndex(1);
    form->lssuCombo->setCurrentIndex(1);
    form->spanCombo->setCurrentIndex(5);
    form->suermEdit->setText("99");
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    EXPECT_EQ(form->errorTypeCombo->currentText(), krig::Chinese::text("RuvSS7LinkForm", "Error Correction CRC"));
    // If the translation were missing, both sides of the check above could be the same English
    // text and it would pass for nothing.
    EXPECT_NE(form->errorTypeCombo->currentText(), QStringLiteral("Error Correction CRC"));
    EXPECT_EQ(form->errorTypeCombo->currentIndex(), 1);
    EXPECT_EQ(form->lssuCombo->currentText(), "1");
    EXPECT_EQ(form->spanCombo->currentText(), "5");
    EXPECT_EQ(form->suermEdit->text(), "99");
    EXPECT_TRUE(form->crcChosen());
}

// ---- Status tab and HDLC dialog ----------------------------------------------------------

TEST_F(Ss7LinkTest, StatusTabSpellsOutEachStateBit)
{
    struct Case {
        uint8_t st;
        int32_t cnt;
        QString counter;
        QStringList rows;
    };
    const QStringList clear{"Link Unavailable",      "Link Connected",        "Link Local Idle",
                            "Link Remote Idle",      "Link Local Unblocked",  "Link Remote Unblocked",
                            "Link Local Uninhibited", "Link Remote Uninhibited"};
    // Both lists are in bit order, bit 0 first, so entry n gives the text of bit n when it is
    // clear or set.
    const QStringList set{"Link Available",      "Link Failed",        "Link Local Busy",     "Link Remote Busy",
                          "Link Local Blocked",  "Link Remote Blocked", "Link Local Inhibited", "Link Remote Inhibited"};
    QStringList mixed = clear;
    mixed[0] = set[0];
    mixed[7] = set[7];
    auto *tab = pane.statusTab();
    // 0x81 has bits 0 and 7 set, hence the two replaced entries in mixed: "Link Available" first
    // and "Link Remote Inhibited" last, with six clear texts between them. The count of -3 checks
    // that the counter is signed.
    for (const Case &c : {Case{0, 0, "0", clear}, Case{255, 12, "12", set}, Case{0x81, -3, "-3", mixed}}) {
        SCOPED_TRACE(c.st);
        tab->showLinkState(c.st, c.cnt);
        EXPECT_EQ(tab->statusFields->counter->text(), c.counter);
        QStringList rows;
        // Bit n is shown in row n + 1, so the eight states are in rows 1 to 8 and row 0 is
        // skipped.
        for (int r = 1; r <= 8; ++r)
            rows << tab->table()->item(r, 1)->text();
        EXPECT_EQ(rows, c.rows);
    }
}

// The link's state is the MC's: neither a double click nor F2 types into
// its table, nor does the counter take keys.
TEST_F(Ss7LinkTest, TheLinkStateIsShownNotTyped)
{
    RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage tab(nullptr);
    tab.showLinkState(0x81, 3);
    // The tab has to be shown so that the table is laid out and the double click lands on the
    // item.
    tab.show();
    QTableWidget *table = tab.table();
    QTableWidgetItem *bit = tab.statusFields->bits[0];
    // F2 edits the current item, so without this line the key check could pass simply because no
    // item was current.
    table->setCurrentItem(bit);
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(bit).center());
    QTest::keyClick(table, Qt::Key_F2);
    // Qt opens an item's text editor as a line edit inside the viewport. Finding none after both
    // attempts means that editing did not start.
    EXPECT_TRUE(table->viewport()->findChildren<QLineEdit *>().isEmpty());
    QTest::keyClicks(tab.statusFields->counter, QStringLiteral("9"));
    EXPECT_EQ(tab.statusFields->counter->text(), QStringLiteral("3"));
}

TEST_F(Ss7LinkTest, HdlcDialogShowsSignedCountersAndALanguageChangeEmptiesOnlyTheHeading)
{
    RuvHDLC_StateDlg dlg(&hiddenParent);
    ASSERT_EQ(dlg.widgets().size(), 18);
    HM_HDLC_STAT stat{};
    // The structure is filled as a plain row of 32-bit integers, giving -3, 997, 1997 and so on.
    // As each counter differs, two fields swapped in the dialog would show.
    auto *counters = reinterpret_cast<int32_t *>(&stat);
    for (int i = 0; i < RuvHDLC_StateDlg::kCounters; ++i)
        counters[i] = i * 1000 - 3;
    // This replaces the first counter and the next line the last one, which is why want below
    // starts with -1 and ends with -2147483648, the lowest 32-bit value.
    stat.event_rxbuf = -1;
    stat.err_suerm_error = INT_MIN;
    const QString heading = "Signal Channel HDLC State @SS7(0.1.2)";
    dlg.showCounters(heading, stat);
    EXPECT_EQ(static_cast<QLabel *>(dlg.widgets()[0])->text(), heading);
    QStringList shown;
    for (int i = 1; i <= RuvHDLC_StateDlg::kCounters; ++i)
        shown << static_cast<QLineEdit *>(dlg.widgets()[i])->text();
    QStringList want{"-1"};
    for (int i = 1; i < RuvHDLC_StateDlg::kCounters - 1; ++i)
        want << QString::number(i * 1000 - 3);
    want << "-2147483648";
    EXPECT_EQ(shown, want);

    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    // The heading names a link and is set by showCounters, so it is empty after the change until
    // the next call, while the counters keep their values.
    EXPECT_TRUE(dlg.heading()->text().isEmpty());
    EXPECT_EQ(dlg.windowTitle(), krig::Chinese::text("RuvHDLC_StateDlg", "HDLC State"));
    for (int i = 0; i < RuvHDLC_StateDlg::kCounters; ++i)
        EXPECT_EQ(dlg.valueField(i)->text(), want[i]);
}

// The counters are what the MC answered: keys leave them as read.
TEST_F(Ss7LinkTest, HdlcCountersTakeNoTyping)
{
    RuvHDLC_StateDlg dlg(&hiddenParent);
    HM_HDLC_STAT stat{};
    stat.event_rxbuf = 42;
    dlg.showCounters("Signal Channel HDLC State @SS7(0.1.2)", stat);
    for (int i = 0; i < RuvHDLC_StateDlg::kCounters; ++i) {
        QLineEdit *field = dlg.valueField(i);
        const QString read = field->text();
        // The cursor goes to the end before typing and to the start before Delete. In a field that
        // took keys, 42 would become 427 and then 27.
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClicks(field, "7x");
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_Delete);
        EXPECT_EQ(field->text().toStdString(), read.toStdString()) << i;
    }
}

// ---- Held to the page's load ------------------------------------------------------------

class Ss7LinkHeldTest : public krig::Ss7HeldTest {
protected:
    Ss7LinkHeldTest() : Ss7HeldTest("ss7linkheld") {}
};

// The pane of a host link shows what the page's load read; then node 0
// changes. A Modify that borrows another link scans the boards (reads
// answered 0) before it writes: the write is still held to the load and
// not sent. The page's own load lets the same Modify through.
TEST_F(Ss7LinkHeldTest, ModifyWaitsForTheLoadThatFilledThePane)
{
    // seed and openPage use ASSERT inside, which ends just the helper. The wrapper stops the test
    // as well, so it does not go on with a page that is missing or not loaded.
    ASSERT_NO_FATAL_FAILURE(seed([](mcsim::Ss7Board &b) {
        auto &links = b.stacks[0].linkSets[0].links;
        links[0].rec = Ss7Rec(0);
        links[1].rec = Ss7Rec(1, 1);
        links[2].rec = HostRec(2, krig::kDemoNode, krig::kDemoSs7Board, 1);
    }));
    ASSERT_NO_FATAL_FAILURE(openPage());
    // The link's item is looked up and picked again on each call, so the second run fills the pane
    // from what the new load read and not from an item found before it.
    const auto modify = [&] {
        const auto &links = stack().linkSets.at(0)->links;
        const auto host = std::find_if(links.begin(), links.end(), [](const auto &l) { return l->linkId == 2; });
        ASSERT_NE(host, links.end());
        pick((*host)->item);
        auto *tab = page->linkPane()->generalTab();
        ASSERT_TRUE(tab->isEnabled());
        // The pane was loaded with a borrow of link 1. Choosing 0 changes the borrow and so makes
        // the scan run before the write.
        ASSERT_NO_FATAL_FAILURE(Choose(tab->form()->ss7LinkIdCombo, "0"));
        tab->modifyButton()->click();
    };
    ASSERT_NO_FATAL_FAILURE(changeNode0());
    // The counts are taken after node 0 has changed, so messages caused by that change are not
    // mistaken for the scan or the write of the Modify.
    const std::size_t scans = rig.received(krig::kMtGetIds);
    const std::size_t writes = rig.received(krig::kMtSetLink);
    ASSERT_NO_FATAL_FAILURE(modify());
    EXPECT_GT(rig.received(krig::kMtGetIds), scans);  // the in-use scan ran, answered
    EXPECT_EQ(rig.received(krig::kMtSetLink), writes);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_TRUE(boxes.shown.back().text.startsWith("Error: set link[0.0.2] failure"))
        << boxes.shown.back().text.toStdString();

    // After this load the page's data is newer than the change to node 0, so the same steps may
    // write, and exactly one write is expected on top of the earlier count.
    ASSERT_TRUE(load());
    ASSERT_NO_FATAL_FAILURE(modify());
    EXPECT_EQ(rig.received(krig::kMtSetLink), writes + 1);
    EXPECT_EQ(boxes.shown.back().text, "Info: set link[0.0.2] successful !");
}

}  // namespace

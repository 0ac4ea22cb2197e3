// The SS7 page's tree against the stand-in MC, page and tree hosted alone:
// node 0 of the device model has trunk boards in T-slots 1 and 3, a fibre
// trunk board with two fibres and the SS7 board in R-slot 1; mcsim's SS7
// board is seeded per test, loaded, and the tree is pressed, released and
// acted on. Message boxes are recorded, modal dialogs answered.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableWidgetItem>
#include <QTest>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "language_rig.h"
#include "report_rig.h"
#include "widgets/ruvcodecombo.h"
#include "base/ruvconsolehost.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "span_rig.h"
#include "ss7/ruvhdlc_statedlg.h"
#include "ss7/ruvss7brdsignalstackaddwidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidget.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidgetcllitabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinkaddwidget.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinksetaddwidget.h"
#include "ss7/ruvss7brdsignalstacklinksetmodifywidget.h"
#include "ss7/ruvss7brdsignalstackmodifywidget.h"
#include "ss7/ruvss7brdsignalstackrouteaddwidget.h"
#include "ss7/ruvss7brdsignalstackroutemodifywidget.h"
#include "ss7/ruvss7brdsignalstackroutesetaddwidget.h"
#include "ss7/ruvss7brdsignalstackroutesetmodifywidget.h"
#include "ss7/ruvss7brdsignalstackspantimeslotstatuswatchalldlg.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "failurelog_rig.h"
#include "ss7_rig.h"
#include "wire_rig.h"
#include "probe_rig.h"

namespace {

using ks7::Cic;
using ks7::HostLink;
using ks7::Link;
using ks7::LinkSet;
using ks7::ModalCatcher;
using ks7::Route;
using ks7::RouteSet;
using ks7::Stack;
using Ss7Item = RuvSS7BrdSignalStackTreeWidgetItem;
using Form = RuvSS7CicGroupForm;


QStringList Descending(int from, int to)
{
    QStringList out;
    for (int i = from; i >= to; --i)
        out << QString::number(i);
    return out;
}

class Ss7TreeTest : public krig::SpanRigTest {
protected:
    Ss7TreeTest() : SpanRigTest("ss7tree") {}

    void SetUp() override
    {
        SpanRigTest::SetUp();
        setNode(krig::kDemoNode, 2, 1, {{1, BRD_TYPE_TRUNK}, {3, BRD_TYPE_TRUNK}}, {{krig::kDemoSs7Board, BRD_TYPE_SS7}});
        mcNode(krig::kDemoNode, [](mcsim::Node &n) {
            n.fiber = BRD_TYPE_FIBERTRUNK;
            n.opt.fibers.resize(2);
            n.ss7.boards[krig::kDemoSs7Board] = mcsim::Ss7Board{};
        });
        connectMc();
        ASSERT_TRUE(waitForFiberType(krig::kDemoNode, BRD_TYPE_FIBERTRUNK));
        page = new RuvSS7BrdSignalStackCfgTabPage(&host);
        page->setDevManager(&manager);
        page->resize(800, 900);
        tree = page->treeWidget();
        board = std::make_unique<RuvSignalBoardTreeWidgetItem>(nullptr, QStringList(QStringLiteral("board")));
        board->brdInfo.nodeNo = krig::kDemoNode;
        board->brdInfo.brdNo = krig::kDemoSs7Board;
        board->brdInfo.brdType = BRD_TYPE_SS7;
        host.resize(820, 920);
        host.show();
    }

    void TearDown() override
    {
        for (int kind = 0; tree && kind <= kSs7ItemCicGroup; ++kind)
            tree->contextMenu(kind)->hide();
        OAM_sr_settimeout(22000);
        SpanRigTest::TearDown();
    }

    void seed(const std::function<void(mcsim::Ss7Board &)> &change)
    {
        mcNode(krig::kDemoNode, [&](mcsim::Node &n) { change(n.ss7.boards[krig::kDemoSs7Board]); });
    }
    mcsim::Ss7Board mcBoard() { return rig.mc.network().node(krig::kDemoNode)->ss7.boards.at(krig::kDemoSs7Board); }
    // Stack 0 alone, with one of each kind below it: link set 0 with link 0
    // on span slot `slot` of trunk board 1, route set 0 with route 0, and
    // CIC group `cic` on trunk board 1.
    void seedOneOfEach(uint8_t slot, uint16_t cic)
    {
        seed([&](mcsim::Ss7Board &b) {
            b.stacks.clear();
            b.stacks[0] = Stack();
            b.stacks[0].linkSets[0] = LinkSet();
            b.stacks[0].linkSets[0].links[0] = Link(0, 0, {0, 1, slot, 16});
            b.stacks[0].routeSets[0] = RouteSet();
            b.stacks[0].routeSets[0].routes[0] = Route(0);
            b.stacks[0].cicGrps[cic] = Cic(1);
        });
    }

    bool load()
    {
        page->updateSS7SiganlStackStatusProc(board.get());
        return krig::waitFor([&] { return !page->loadTimer()->isActive(); }, krig::kDeadlineMs);
    }
    bool reloadPending() const { return page->loadTimer()->isActive(); }

    // ---- Records of the page's model
    SS7_STACK_INFO *stackRec(int id) const
    {
        return Ss7Find(page->stackList(), [id](const SS7_STACK_INFO &s) { return s.stackId == id; });
    }
    SS7_LINKSET_INFO *linkSetRec(int stack, int id) const
    {
        return Ss7Find(stackRec(stack)->linkSets, [id](const SS7_LINKSET_INFO &r) { return r.linkSetId == id; });
    }
    SS7_LINK_INFO *linkRec(int stack, int set, int id) const
    {
        return Ss7Find(linkSetRec(stack, set)->links, [id](const SS7_LINK_INFO &r) { return r.linkId == id; });
    }
    SS7_ROUTESET_INFO *routeSetRec(int stack, int id) const
    {
        return Ss7Find(stackRec(stack)->routeSets, [id](const SS7_ROUTESET_INFO &r) { return r.routeSetId == id; });
    }
    SS7_ROUTE_INFO *routeRec(int stack, int set, int id) const
    {
        return Ss7Find(routeSetRec(stack, set)->routes, [id](const SS7_ROUTE_INFO &r) { return r.routeId == id; });
    }
    SS7_CICGRPSET_INFO *cicSetRec(int stack, int trunkBoard) const
    {
        return Ss7Find(stackRec(stack)->cicGroupSets,
                       [trunkBoard](const SS7_CICGRPSET_INFO &r) { return r.trunkBrdNo == trunkBoard; });
    }
    SS7_CICGRP_INFO *cicRec(int stack, int id) const
    {
        for (const auto &set : stackRec(stack)->cicGroupSets)
            if (auto *g = Ss7Find(set->cicGroups, [id](const SS7_CICGRP_INFO &r) { return r.cicGrpId == id; }))
                return g;
        return nullptr;
    }

    // ---- Mouse and selection
    QPoint at(QTreeWidgetItem *item) const
    {
        if (!item)
            return QPoint(5, tree->viewport()->height() - 5);  // below every item
        tree->scrollToItem(item);
        return tree->visualItemRect(item).center();
    }
    // A left press is a click, its release at the same place (the pane of
    // the item shows at the release); another button's press stays down.
    void press(QTreeWidgetItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        const QPoint where = at(item);
        QTest::mousePress(tree->viewport(), button, {}, where);
        if (button == Qt::LeftButton)
            QTest::mouseRelease(tree->viewport(), button, {}, where);
    }
    void release(QTreeWidgetItem *item, Qt::MouseButton button)
    {
        QTest::mouseRelease(tree->viewport(), button, {}, at(item));
    }
    void select(std::initializer_list<QTreeWidgetItem *> items)
    {
        tree->clearSelection();
        for (QTreeWidgetItem *i : items)
            i->setSelected(true);
    }
    QMenu *openMenu() const
    {
        for (int kind = 0; kind <= kSs7ItemCicGroupSet; ++kind)
            if (tree->contextMenu(kind)->isVisible())
                return tree->contextMenu(kind);
        return nullptr;
    }

    std::vector<mcsim::Record> requests(uint16_t mt, std::size_t from) const
    {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.mt = mt;
        m.from = from;
        return rig.mc.recorder().find(m);
    }
    std::size_t mark() const { return rig.mc.recorder().size(); }

    // A menu slot of the tree as a call (tables hold calls, not member pointers).
    std::function<void()> slot(void (RuvSS7BrdSignalStackTreeWidget::*s)(bool))
    {
        return [this, s] { std::invoke(s, tree, false); };
    }

    QWidget host;
    RuvSS7BrdSignalStackCfgTabPage *page = nullptr;  // owned by host
    RuvSS7BrdSignalStackTreeWidget *tree = nullptr;
    std::unique_ptr<RuvSignalBoardTreeWidgetItem> board;
    krig::BoxRecorder boxes;
};

// ---- Panes ---------------------------------------------------------------------------------

// The pane shown is the highlighted item's, whatever moved the highlight
// (a press, the arrow keys, a reload that dropped the item), and Modify
// writes that item and names it in its question.
TEST_F(Ss7TreeTest, ThePaneFollowsTheHighlightedItem)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].linkSets[0] = LinkSet(582);
        b.stacks[0].linkSets[0].links[0] = Link(0, 0, {0, 1, 0, 16});
        b.stacks[0].linkSets[1] = LinkSet(583);
        b.stacks[0].routeSets[0] = RouteSet();
    });
    ASSERT_TRUE(load());
    // The panes below the tree that show (a pane never shown waits out of sight, outside the splitter).
    const auto shown = [&] {
        std::vector<QWidget *> out;
        for (int i = 2; i < page->splitter()->count(); ++i)
            if (page->splitter()->widget(i)->isVisible())
                out.push_back(page->splitter()->widget(i));
        return out;
    };
    press(linkSetRec(0, 0)->item);
    ASSERT_EQ(shown(), std::vector<QWidget *>{page->linkSetPane()});
    struct Step {
        const char *name;
        int key;
        QTreeWidgetItem *item;
        QWidget *pane;
    };
    const Step steps[] = {
        {"down to link 0", Qt::Key_Down, linkRec(0, 0, 0)->item, page->linkPane()},
        {"down to link set 1", Qt::Key_Down, linkSetRec(0, 1)->item, page->linkSetPane()},
        {"down to route set 0", Qt::Key_Down, routeSetRec(0, 0)->item, page->routeSetPane()},
        {"up to link set 1", Qt::Key_Up, linkSetRec(0, 1)->item, page->linkSetPane()},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.name);
        QTest::keyClick(tree, static_cast<Qt::Key>(s.key));
        ASSERT_EQ(tree->currentItem(), s.item);
        EXPECT_EQ(shown(), std::vector<QWidget *>{s.pane});
    }
    EXPECT_EQ(page->linkSetPane()->form.idEdit->text(), "1");

    // Modify writes the highlighted link set, and says which.
    boxes.answer = QMessageBox::Ok;
    std::size_t from = mark();
    page->linkSetPane()->modifyBnt->click();
    EXPECT_EQ(boxes.count("Warning: confirm to set link set[0.1] ?"), 1);
    const auto sent = requests(krig::kMtSetLinkSet, from);
    ASSERT_EQ(sent.size(), 1u);
    // Body after the 12-byte header: node, board, stack, link set.
    ASSERT_GE(sent[0].bytes.size(), 16u);
    EXPECT_EQ(sent[0].bytes[14], 0);
    EXPECT_EQ(sent[0].bytes[15], 1);

    // A reload that drops the highlighted link: the highlight and the pane
    // go to the stack together.
    press(linkRec(0, 0, 0)->item);
    ASSERT_EQ(shown(), std::vector<QWidget *>{page->linkPane()});
    seed([](mcsim::Ss7Board &b) { b.stacks[0].linkSets[0].links.clear(); });
    ASSERT_TRUE(load());
    EXPECT_EQ(tree->currentItem(), stackRec(0)->item);
    EXPECT_EQ(shown(), std::vector<QWidget *>{page->stackPane()});
}

// A click never moves the rows under the mouse while its button is down:
// the pane of the item the tree highlights swaps in at the release, so a
// hand that moves a little does not drag the selection over rows that slid
// under it. After the re-layout the highlighted item and the pane agree,
// and a right click acts on the row it lands on, here a CIC group set's,
// whose Delete names each of its groups.
TEST_F(Ss7TreeTest, TheRowsStayUnderAHeldButtonAndThePaneFollowsTheHighlight)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        for (uint8_t s = 0; s < 3; ++s) {
            b.stacks[0].linkSets[s] = LinkSet(582 + s);
            for (uint8_t l = 0; l < 3; ++l)
                b.stacks[0].linkSets[s].links[uint8_t(3 * s + l)] =
                    Link(uint8_t(3 * s + l), l, {0, 1, s, uint8_t(16 + l)});
            b.stacks[0].routeSets[s] = RouteSet(582 + s);
        }
        for (uint16_t id = 0; id < 9; ++id)
            b.stacks[0].cicGrps[id] = Cic(id < 3 ? 1 : 3, 1, uint8_t(id % 8));
    });
    host.resize(820, 700);
    ASSERT_TRUE(load());
    QCoreApplication::processEvents();
    tree->scrollToBottom();
    QCoreApplication::processEvents();

    // The last CIC group, at the bottom: its pane is taller than the stack's.
    QTreeWidgetItem *last = cicRec(0, 8)->item;
    const QPoint at = tree->visualItemRect(last).center();
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(tree->itemAt(at), last);
    QTest::mouseMove(tree->viewport(), at + QPoint(0, 1));
    EXPECT_EQ(tree->itemAt(at), last);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, at + QPoint(0, 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(tree->currentItem(), last);
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem *>{last});
    EXPECT_TRUE(page->cicGroupPane()->isVisible());
    EXPECT_EQ(page->cicGroupPane()->generalTab()->entityInfo.cicGrpId, 8);

    // Pressed again, the current item's pane stays where it is.
    const QRect placed = tree->visualItemRect(last);
    const QPoint again = placed.center();
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, again);
    EXPECT_EQ(tree->visualItemRect(last), placed);
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, again);
    QCoreApplication::processEvents();
    EXPECT_EQ(tree->visualItemRect(last), placed);

    // A right click on the set of trunk board 3: no pane shows for it.
    QTreeWidgetItem *set = cicSetRec(0, 3)->item;
    tree->scrollToItem(set);
    const QPoint onSet = tree->visualItemRect(set).center();
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, onSet);
    EXPECT_EQ(tree->itemAt(onSet), set);
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, onSet);
    QCoreApplication::processEvents();
    EXPECT_EQ(openMenu(), tree->contextMenu(kSs7ItemCicGroup));
    EXPECT_EQ(tree->currentItem(), set);
    EXPECT_EQ(tree->selectedItems(), QList<QTreeWidgetItem *>{set});
    for (int i = 1; i < page->splitter()->count(); ++i)
        EXPECT_FALSE(page->splitter()->widget(i)->isVisible()) << i;
    tree->contextMenu(kSs7ItemCicGroup)->hide();
    boxes.answer = QMessageBox::Cancel;
    boxes.shown.clear();
    tree->deleteCICGroupActionProc(false);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Warning: Confirm to delete cic group [0.3], cic group [0.4], cic group [0.5], "
                                   "cic group [0.6], cic group [0.7], cic group [0.8] ?");
}

TEST_F(Ss7TreeTest, AClickShowsAndFillsTheEntitysPane)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].ssf = 4;
        auto &ls0 = b.stacks[0].linkSets[0] = LinkSet();
        ls0.st = 2;
        ls0.links[0] = Link(0, 0, {0, 1, 2, 5});
        ls0.links[1] = Link(1, 1, {0, 1, 2, 16});
        ls0.links[2] = HostLink(2, 2, krig::kDemoNode, krig::kDemoSs7Board, 0);
        auto &ls1 = b.stacks[0].linkSets[1] = LinkSet();
        ls1.st = 5;
        ls1.links[3] = HostLink(3, 0, krig::kDemoNode, krig::kDemoSs7Board, 1);
        b.stacks[0].routeSets[0] = RouteSet();
        b.stacks[0].routeSets[0].routes[0] = Route(1);
        b.stacks[0].cicGrps[300] = Cic(1, 33, 4);
        b.stacks[0].cicGrps[300].v[4] = 30;
        b.stacks[1] = Stack();
    });
    ASSERT_TRUE(load());
    // The load fills the stack pane from the stack it makes current.
    EXPECT_EQ(page->currentStack(), stackRec(0));
    EXPECT_EQ(page->stackPane()->form.stackIdEdit->text(), "0");
    const auto linkTab = page->linkPane()->generalTab();
    const RuvSS7LinkForm &lf = *linkTab->form();
    QWidget *const *cic = page->cicGroupPane()->generalTab()->fieldWidgets();
    const auto cicCombo = [cic](Form::Field f) { return static_cast<QComboBox *>(cic[f]); };
    const auto cicEdit = [cic](Form::Field f) { return static_cast<QLineEdit *>(cic[f])->text(); };
    const QStringList boards = QStringList{"1", "3"} + krig::numberTexts(8, 15) + krig::numberTexts(19, 26);

    struct Case {
        const char *name;
        QTreeWidgetItem *item;
        QWidget *pane;  // the pane shown after the click
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"a stack becomes current; an SSF of 4 selects nothing", stackRec(1)->item, page->stackPane(),
         [&] {
             EXPECT_EQ(page->currentStack(), stackRec(1));
             press(stackRec(0)->item);
             EXPECT_EQ(page->currentStack(), stackRec(0));
             EXPECT_EQ(page->stackPane()->form.stackIdEdit->text(), "0");
             EXPECT_EQ(page->stackPane()->form.ssfList->currentIndex(), -1);
         }},
        {"link set state 2", linkSetRec(0, 0)->item, page->linkSetPane(),
         [&] {
             EXPECT_EQ(page->linkSetPane()->form.status->text(), "Transfer prohibit");
             EXPECT_EQ(page->linkSetPane()->entityInfo->linksetid, 0);
         }},
        {"link set state 5 is empty", linkSetRec(0, 1)->item, page->linkSetPane(),
         [&] { EXPECT_EQ(page->linkSetPane()->form.status->text(), ""); }},
        {"an SS7 link: SLCs and time slots other links use are left out", linkRec(0, 0, 0)->item, page->linkPane(),
         [&] {
             EXPECT_EQ(krig::comboTexts(lf.slcCombo), Descending(15, 3) << "0");
             EXPECT_EQ(lf.slcCombo->currentText(), "0");
             EXPECT_EQ(lf.boardCombo->currentText(), "1");
             EXPECT_EQ(lf.spanCombo->currentText(), "2");
             EXPECT_EQ(krig::comboTexts(lf.chCombo), krig::numberTexts(0, 31, {16}));
             EXPECT_EQ(lf.chCombo->currentText(), "5");
         }},
        {"a host link: another host link's borrowed id is left out", linkRec(0, 0, 2)->item, page->linkPane(),
         [&] {
             EXPECT_EQ(lf.linkType(), RuvSS7LinkForm::kHost);
             EXPECT_EQ(krig::comboTexts(lf.ss7LinkIdCombo), QStringList{"0"});
             EXPECT_EQ(krig::comboTexts(lf.slcCombo), Descending(15, 2));
             EXPECT_EQ(lf.slcCombo->currentText(), "2");
         }},
        {"a route lists its stack's link sets", routeRec(0, 0, 0)->item, page->routePane(),
         [&] {
             EXPECT_EQ(krig::comboTexts(page->routePane()->form.linkSetList), (QStringList{"0", "1"}));
             EXPECT_EQ(page->routePane()->form.linkSetList->currentText(), "1");
             EXPECT_EQ(page->routePane()->form.status->text(), "Route Available");
         }},
        {"a route set", routeSetRec(0, 0)->item, page->routeSetPane(),
         [&] {
             EXPECT_EQ(page->routeSetPane()->form.status->text(), "Destination Accessible");
             EXPECT_EQ(page->routeSetPane()->entityInfo->apcnum, 2);
         }},
        {"CIC group 300 by its whole id, with the fibre boards", cicRec(0, 300)->item, page->cicGroupPane(),
         [&] {
             EXPECT_EQ(cicEdit(Form::kCicGroupId), "300");
             EXPECT_EQ(page->cicGroupPane()->generalTab()->entityInfo.cicGrpId, 300);
             EXPECT_EQ(krig::comboTexts(cicCombo(Form::kBoard)), boards);
             EXPECT_EQ(cicCombo(Form::kBoard)->currentText(), "1");
             EXPECT_EQ(krig::comboTexts(cicCombo(Form::kSpan)), QStringList{"4"});
             EXPECT_EQ(krig::comboTexts(page->cicGroupPane()->statusTab()->timeSlotCombo()), krig::numberTexts(1, 30));
             // From now on a board the operator picks refills the spans.
             cicCombo(Form::kBoard)->setCurrentText("3");
             EXPECT_EQ(krig::comboTexts(cicCombo(Form::kSpan)), krig::numberTexts(0, 7));
         }},
        // The highlight leaves the group: so does its pane, and a set has none.
        {"a CIC group set shows no pane", cicSetRec(0, 1)->item, nullptr, [] {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        press(c.item);
        // Below the tree only the clicked entity's pane shows (the progress bar is hidden too).
        QSplitter *splitter = page->splitter();
        if (c.pane) {
            EXPECT_EQ(c.pane->parentWidget(), splitter);
        }
        for (int i = 1; i < splitter->count(); ++i)
            EXPECT_EQ(splitter->widget(i)->isVisible(), splitter->widget(i) == c.pane) << i;
        c.check();
    }
}

// An MC value that a pane's list does not hold selects no entry (never the
// first one), and the pane's Modify stays disabled: nothing is written back.
TEST_F(Ss7TreeTest, AValueMissingFromItsListShowsNothingAndModifySendsNothing)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack(582, mcsim::kSs7Deactive);
        b.stacks[0].ssf = 2;
        b.stacks[0].dpclen = 2;
        auto &ls0 = b.stacks[0].linkSets[0] = LinkSet();
        ls0.links[0] = Link(0, 0, {0, 1, 2, 5});
        ls0.links[1] = Link(1, 1, {5, 1, 2, 6});  // node 5 is not in the device model
        ls0.links[2] = Link(2, 2, {0, 6, 2, 7});  // node 0 has no trunk board 6
        b.stacks[0].linkSets[1] = LinkSet();
        b.stacks[0].routeSets[0] = RouteSet();
        b.stacks[0].routeSets[0].routes[0] = Route(1);
        b.stacks[0].routeSets[0].routes[1] = Route(5);  // link set 5 is not in the stack
        b.stacks[0].cicGrps[1] = Cic(1);
        b.stacks[0].cicGrps[700] = Cic(6);  // no trunk board 6 either
        b.stacks[1] = Stack(582, mcsim::kSs7Deactive);
        b.stacks[1].ssf = 4;  // SSFs are 0-3
        b.stacks[2] = Stack(582, mcsim::kSs7Deactive);
        b.stacks[2].dpclen = 3;  // DPC lengths are 0-2
    });
    ASSERT_TRUE(load());
    const RuvSS7LinkForm &lf = *page->linkPane()->generalTab()->form();
    QWidget *const *cic = page->cicGroupPane()->generalTab()->fieldWidgets();
    const auto cicCombo = [cic](Form::Field f) { return static_cast<QComboBox *>(cic[f]); };
    const RuvSS7StackForm &sf = page->stackPane()->form;
    struct Case {
        const char *name;
        QTreeWidgetItem *item;
        QComboBox *list;  // the list without an entry
        QPushButton *modify;
        uint16_t setMt;
        bool complete;
    };
    const Case cases[] = {
        {"stack 0 as listed", stackRec(0)->item, sf.ssfList, page->stackPane()->modifyBnt, krig::kMtSetStack, true},
        {"stack with SSF 4", stackRec(1)->item, sf.ssfList, page->stackPane()->modifyBnt, krig::kMtSetStack, false},
        {"stack with DPC length 3", stackRec(2)->item, sf.dpcLengthList, page->stackPane()->modifyBnt, krig::kMtSetStack,
         false},
        {"link as listed", linkRec(0, 0, 0)->item, lf.nodeCombo, page->linkPane()->generalTab()->modifyButton(),
         krig::kMtSetLink, true},
        {"link on an unlisted node", linkRec(0, 0, 1)->item, lf.nodeCombo,
         page->linkPane()->generalTab()->modifyButton(), krig::kMtSetLink, false},
        {"link on an unlisted trunk board", linkRec(0, 0, 2)->item, lf.boardCombo,
         page->linkPane()->generalTab()->modifyButton(), krig::kMtSetLink, false},
        {"route as listed", routeRec(0, 0, 0)->item, page->routePane()->form.linkSetList, page->routePane()->modifyBnt,
         krig::kMtSetRoute, true},
        {"route on an unlisted link set", routeRec(0, 0, 1)->item, page->routePane()->form.linkSetList,
         page->routePane()->modifyBnt, krig::kMtSetRoute, false},
        {"CIC group as listed", cicRec(0, 1)->item, cicCombo(Form::kBoard),
         page->cicGroupPane()->generalTab()->modifyButton(), krig::kMtSetCic, true},
        {"CIC group on an unlisted trunk board", cicRec(0, 700)->item, cicCombo(Form::kBoard),
         page->cicGroupPane()->generalTab()->modifyButton(), krig::kMtSetCic, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        press(c.item);
        EXPECT_EQ(c.list->currentIndex() >= 0, c.complete);
        EXPECT_EQ(c.modify->isEnabled(), c.complete);
        if (c.complete)
            continue;
        const std::size_t from = mark();
        boxes.shown.clear();
        c.modify->click();
        EXPECT_TRUE(requests(c.setMt, from).empty());
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// However an entity leaves the model (deleted from its menu, dropped by the
// MC at a Refresh, its board no longer an SS7 one, another board chosen),
// the pane that showed it hides and goes inert: its buttons send nothing
// (a set request would make the MC create the entity again).
// Board b as one deactivated stack 0 with link sets 0 and 1, link 0 in set 0.
mcsim::Ss7Stack &DeactiveLinks(mcsim::Ss7Board &b)
{
    b = mcsim::Ss7Board{};
    mcsim::Ss7Stack &s = b.stacks[0] = Stack(582, mcsim::kSs7Deactive);
    for (uint8_t id : {0, 1}) {
        s.linkSets[id] = LinkSet();
        s.linkSets[id].active = mcsim::kSs7Deactive;
    }
    s.linkSets[0].links[0] = Link(0, 0, {0, 1, 2, 5});
    s.linkSets[0].links[0].active = mcsim::kSs7Deactive;
    return s;
}

TEST_F(Ss7TreeTest, APaneWhoseEntityLeavesTheModelHidesAndSendsNothing)
{
    static constexpr uint8_t kSecondSs7 = 2;
    setNode(krig::kDemoNode, 2, 1, {{1, BRD_TYPE_TRUNK}, {3, BRD_TYPE_TRUNK}},
            {{krig::kDemoSs7Board, BRD_TYPE_SS7}, {kSecondSs7, BRD_TYPE_SS7}});
    mcNode(krig::kDemoNode, [](mcsim::Node &n) { n.ss7.boards[kSecondSs7].stacks[0] = Stack(); });
    RuvSignalBoardTreeWidgetItem second(nullptr, QStringList(QStringLiteral("second")));
    second.brdInfo = board->brdInfo;
    second.brdInfo.brdNo = kSecondSs7;
    const auto fill = [](mcsim::Ss7Board &b) {
        mcsim::Ss7Stack &s = DeactiveLinks(b);
        for (uint8_t id : {0, 1}) {
            s.routeSets[id] = RouteSet();
            s.routeSets[id].active = mcsim::kSs7Deactive;
        }
        s.routeSets[0].routes[0] = Route(0);
        s.routeSets[0].routes[0].active = mcsim::kSs7Deactive;
        s.cicGrps[300] = Cic(1, 33, 4);
        s.cicGrps[300].active = mcsim::kSs7Deactive;
    };
    const auto menu = [this](std::function<void()> action) {
        return [this, action] {
            action();
            ASSERT_TRUE(krig::waitFor([&] { return !reloadPending(); }, krig::kDeadlineMs));
        };
    };
    const auto dropAtRefresh = [this](std::function<void(mcsim::Ss7Board &)> change) {
        return [this, change] {
            seed(change);
            ASSERT_TRUE(load());
        };
    };
    const auto notSs7 = [this] {
        board->brdInfo.brdType = 255;  // a virtual mark taken back
        ASSERT_TRUE(load());
    };
    // A virtual SS7 board in an empty slot: the MC answers nothing of it.
    RuvSignalBoardTreeWidgetItem virtualSlot(nullptr, QStringList(QStringLiteral("virtual")));
    virtualSlot.brdInfo = board->brdInfo;
    virtualSlot.brdInfo.brdNo = 3;
    virtualSlot.brdInfo.virtualFlag = 1;
    const auto handOver = [this](const RuvSignalBoardTreeWidgetItem *item) {
        return [this, item] {
            page->updateSS7SiganlStackStatusProc(item);
            ASSERT_TRUE(krig::waitFor([&] { return !reloadPending(); }, krig::kDeadlineMs));
        };
    };
    auto *cicPane = page->cicGroupPane();
    struct Button {
        QPushButton *button;
        uint16_t mt;
    };
    struct Case {
        const char *name;
        std::function<QTreeWidgetItem *()> item;
        QWidget *pane;
        std::vector<Button> buttons;
        std::function<void()> drop;
    };
    const std::vector<Button> cicButtons = {{cicPane->generalTab()->modifyButton(), krig::kMtSetCic},
                                            {cicPane->clliTab()->modifyButton(), krig::kMtSetClli}};
    const std::vector<Case> cases = {
        {"a link deleted from its menu", [&] { return linkRec(0, 0, 0)->item; }, page->linkPane(),
         {{page->linkPane()->generalTab()->modifyButton(), krig::kMtSetLink}},
         menu(slot(&RuvSS7BrdSignalStackTreeWidget::deleteLinkActionProc))},
        {"a route deleted from its menu", [&] { return routeRec(0, 0, 0)->item; }, page->routePane(),
         {{page->routePane()->modifyBnt, krig::kMtSetRoute}},
         menu(slot(&RuvSS7BrdSignalStackTreeWidget::deleteSignalRouteActionProc))},
        {"a CIC group deleted from its menu", [&] { return cicRec(0, 300)->item; }, cicPane, cicButtons,
         menu(slot(&RuvSS7BrdSignalStackTreeWidget::deleteCICGroupActionProc))},
        {"a link set the MC dropped", [&] { return linkSetRec(0, 1)->item; }, page->linkSetPane(),
         {{page->linkSetPane()->modifyBnt, krig::kMtSetLinkSet}},
         dropAtRefresh([](mcsim::Ss7Board &b) { b.stacks[0].linkSets.erase(1); })},
        {"a route set the MC dropped", [&] { return routeSetRec(0, 1)->item; }, page->routeSetPane(),
         {{page->routeSetPane()->modifyBnt, krig::kMtSetRouteSet}},
         dropAtRefresh([](mcsim::Ss7Board &b) { b.stacks[0].routeSets.erase(1); })},
        {"a route whose route set the MC dropped", [&] { return routeRec(0, 0, 0)->item; }, page->routePane(),
         {{page->routePane()->modifyBnt, krig::kMtSetRoute}},
         dropAtRefresh([](mcsim::Ss7Board &b) { b.stacks[0].routeSets.erase(0); })},
        {"a link on a board no longer SS7", [&] { return linkRec(0, 0, 0)->item; }, page->linkPane(),
         {{page->linkPane()->generalTab()->modifyButton(), krig::kMtSetLink}}, notSs7},
        {"a CIC group when another board is chosen", [&] { return cicRec(0, 300)->item; }, cicPane, cicButtons,
         handOver(&second)},
        {"the stack when a virtual board is chosen", [&] { return stackRec(0)->item; }, page->stackPane(),
         {{page->stackPane()->modifyBnt, krig::kMtSetStack}}, handOver(&virtualSlot)},
        {"the stack when a board whose stacks the MC refuses is chosen", [&] { return stackRec(0)->item; },
         page->stackPane(), {{page->stackPane()->modifyBnt, krig::kMtSetStack}},
         [&] {
             rig.mc.script({.mt = krig::kMtGetIds, .times = 1, .ret = -1});
             handOver(&virtualSlot)();
             rig.mc.clearScripts();
         }},
        {"the board's only stack, which the MC dropped", [&] { return stackRec(0)->item; }, page->stackPane(),
         {{page->stackPane()->modifyBnt, krig::kMtSetStack}}, dropAtRefresh([](mcsim::Ss7Board &b) { b.stacks.clear(); })},
        {"the stack on a board no longer SS7", [&] { return stackRec(0)->item; }, page->stackPane(),
         {{page->stackPane()->modifyBnt, krig::kMtSetStack}}, notSs7},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        board->brdInfo.brdType = BRD_TYPE_SS7;
        seed(fill);
        ASSERT_TRUE(load());
        press(c.item());
        ASSERT_TRUE(c.pane->isVisible());
        ASSERT_TRUE(c.pane->isEnabled());
        if (c.pane == cicPane) {
            cicPane->statusTab()->watchAllButton()->click();
            ASSERT_TRUE(cicPane->statusTab()->watchAllDlg()->isVisible());
        }
        boxes.shown.clear();
        select({c.item()});  // what a menu entry acts on
        c.drop();
        EXPECT_FALSE(c.pane->isVisible());
        EXPECT_FALSE(c.pane->isEnabled());
        // Its circuit watch, with its block, unblock and reset, went with it.
        EXPECT_FALSE(cicPane->statusTab()->watchAllDlg()->isVisible());
        const std::size_t from = mark();
        boxes.shown.clear();
        for (const Button &b : c.buttons) {
            b.button->click();
            EXPECT_TRUE(requests(b.mt, from).empty()) << b.mt;
        }
        EXPECT_TRUE(boxes.shown.empty());
    }
    // The page gives up the board items of this test before they go.
    board->brdInfo.brdType = BRD_TYPE_SS7;
    ASSERT_TRUE(load());
}

using krig::FailureLog;

// A Refresh whose read of an entity fails keeps the entity in the tree, but
// unread: its pane closes and no Modify writes what the read before held
// (another console may have changed it since); the log says so; the next
// read that works opens it again.
TEST_F(Ss7TreeTest, AnEntityWhoseReadFailsAtARefreshShowsAndWritesNothing)
{
    struct Case {
        const char *name;
        std::function<QTreeWidgetItem *()> item;
        QWidget *pane;
        QPushButton *modify;
        uint16_t write;
        mcsim::Script refusal;
    };
    const Case cases[] = {
        {"the stack, refused with -1", [&] { return stackRec(0)->item; }, page->stackPane(),
         page->stackPane()->modifyBnt, krig::kMtSetStack, {.mt = krig::kMtGetStack, .ret = -1}},
        {"a link, refused with 7", [&] { return linkRec(0, 0, 0)->item; }, page->linkPane(),
         page->linkPane()->generalTab()->modifyButton(), krig::kMtSetLink, {.mt = krig::kMtGetLink, .ret = 7}},
        {"a link set, refused with -11", [&] { return linkSetRec(0, 0)->item; }, page->linkSetPane(),
         page->linkSetPane()->modifyBnt, krig::kMtSetLinkSet, {.mt = krig::kMtGetLinkSet, .ret = -11}},
        // Stacks, then link sets of stack 0, then links of link set 0.
        {"a link whose link set's id query is refused", [&] { return linkRec(0, 0, 0)->item; }, page->linkPane(),
         page->linkPane()->generalTab()->modifyButton(), krig::kMtSetLink,
         {.mt = krig::kMtGetIds, .skip = 2, .times = 1, .ret = -1}},
        {"a link whose stack's read is refused", [&] { return linkRec(0, 0, 0)->item; }, page->linkPane(),
         page->linkPane()->generalTab()->modifyButton(), krig::kMtSetLink, {.mt = krig::kMtGetStack, .ret = -1}},
    };
    boxes.answer = QMessageBox::Ok;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seed([](mcsim::Ss7Board &b) { DeactiveLinks(b); });
        ASSERT_TRUE(load());
        press(c.item());
        ASSERT_TRUE(c.pane->isVisible());
        FailureLog log;
        rig.mc.script(c.refusal);
        ASSERT_TRUE(load());
        rig.mc.clearScripts();
        ASSERT_NE(c.item(), nullptr);  // still in the tree
        EXPECT_FALSE(c.pane->isVisible());
        EXPECT_FALSE(c.pane->isEnabled());
        press(c.item());
        EXPECT_FALSE(c.pane->isVisible());
        const std::size_t from = mark();
        c.modify->click();
        EXPECT_TRUE(requests(c.write, from).empty());
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_TRUE(log.lines[0].startsWith("Error: SS7 board[")) << log.lines[0].toStdString();
        // Read again: shown and open again.
        ASSERT_TRUE(load());
        press(c.item());
        EXPECT_TRUE(c.pane->isVisible());
        EXPECT_TRUE(c.pane->isEnabled());
        EXPECT_EQ(log.lines.size(), 1);
    }
}

// What a pane shows after the MC changed its entity is what the MC now
// holds: a link's state after its activation and the reload that follows,
// a CIC group's CLLI after its own Modify.
TEST_F(Ss7TreeTest, APaneShowsWhatTheMcHoldsAfterAChange)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].linkSets[0] = LinkSet();
        mcsim::Ss7Link &l = b.stacks[0].linkSets[0].links[0] = Link(0, 0, {0, 1, 2, 5});
        l.active = mcsim::kSs7Deactive;
        l.st = 0;
        b.stacks[0].cicGrps[7] = Cic(1);
    });
    ASSERT_TRUE(load());
    const auto status = page->linkPane()->statusTab()->statusFields;
    press(linkRec(0, 0, 0)->item);
    EXPECT_EQ(status->bits[0]->text(), "Link Unavailable");
    EXPECT_EQ(status->counter->text(), "0");
    select({linkRec(0, 0, 0)->item});
    tree->activeLinkActionProc(false);
    ASSERT_TRUE(krig::waitFor([&] { return !reloadPending(); }, krig::kDeadlineMs));
    const mcsim::Ss7Link link = mcBoard().stacks.at(0).linkSets.at(0).links.at(0);
    ASSERT_EQ(link.st & 1, 1);
    EXPECT_EQ(status->bits[0]->text(), "Link Available");
    EXPECT_EQ(status->counter->text(), QString::number(link.cnt));

    // The local CLLI is longer than its field: the MC keeps 16 characters.
    press(cicRec(0, 7)->item);
    auto *clli = page->cicGroupPane()->clliTab();
    const QString typed[] = {"T42", "ABCDEFGHIJKLMNOPQRST", "REMOTE2"};
    const QString held[] = {"T42", "ABCDEFGHIJKLMNOP", "REMOTE2"};
    for (int i = 0; i < 3; ++i)
        clli->clliWidgets()[i]->setText(typed[i]);
    clli->modifyButton()->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(clli->clliWidgets()[i]->text(), held[i]) << i;
    // Read back into the model: the group shown again after another click holds them.
    press(stackRec(0)->item);
    press(cicRec(0, 7)->item);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(clli->clliWidgets()[i]->text(), held[i]) << i;
}

// A host link shows the link it borrows on whichever SS7 board that is, and
// a Modify of its priority writes that same borrowed link back. Its SLC
// stays offered when a link of the other kind shares it.
TEST_F(Ss7TreeTest, AHostLinkShowsAndWritesTheLinkItBorrows)
{
    static constexpr uint8_t kSecondSs7 = 2;
    setNode(krig::kDemoNode, 2, 1, {{1, BRD_TYPE_TRUNK}, {3, BRD_TYPE_TRUNK}},
            {{krig::kDemoSs7Board, BRD_TYPE_SS7}, {kSecondSs7, BRD_TYPE_SS7}});
    mcNode(krig::kDemoNode, [](mcsim::Node &n) {
        auto &links = n.ss7.boards[kSecondSs7].stacks[0].linkSets[0].links;
        links[0] = Link(0, 0, {0, 1, 4, 1});
        links[7] = Link(7, 1, {0, 1, 4, 2});
    });
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        auto &links = b.stacks[0].linkSets[0] = LinkSet();
        links.links[0] = Link(0, 5, {0, 1, 2, 5});
        links.links[1] = Link(1, 4, {0, 1, 2, 6});
        links.links[2] = HostLink(2, 5, krig::kDemoNode, kSecondSs7, 7);  // shares SLC 5 with link 0
        links.links[3] = HostLink(3, 3, krig::kDemoNode, krig::kDemoSs7Board, 1);
    });
    ASSERT_TRUE(load());
    const auto tab = page->linkPane()->generalTab();
    RuvSS7LinkForm &lf = *tab->form();
    struct Case {
        const char *name;
        int shownBefore;  // the host link clicked first
        int clicked;
        QString ss7Board;
        QStringList linkIds;
        QString linkId;
        QString slc;
        std::array<uint8_t, 3> borrowed;  // node, board, link id written
    };
    const Case cases[] = {
        {"board 2's link after a board 1 one", 3, 2, "2", {"0", "7"}, "7", "5", {krig::kDemoNode, kSecondSs7, 7}},
        {"board 1's link after a board 2 one", 2, 3, "1", {"0", "1"}, "1", "3", {krig::kDemoNode, krig::kDemoSs7Board, 1}},
    };
    uint8_t priority = 10;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        press(linkRec(0, 0, c.shownBefore)->item);
        press(linkRec(0, 0, c.clicked)->item);
        EXPECT_EQ(lf.linkType(), RuvSS7LinkForm::kHost);
        EXPECT_EQ(lf.ss7BoardCombo->currentText(), c.ss7Board);
        EXPECT_EQ(krig::comboTexts(lf.ss7LinkIdCombo), c.linkIds);
        EXPECT_EQ(lf.ss7LinkIdCombo->currentText(), c.linkId);
        EXPECT_EQ(lf.slcCombo->currentText(), c.slc);
        ASSERT_TRUE(tab->modifyButton()->isEnabled());
        lf.priorityEdit->setText(QString::number(++priority));
        boxes.shown.clear();
        tab->modifyButton()->click();
        const auto rec = mcBoard().stacks.at(0).linkSets.at(0).links.at(static_cast<uint8_t>(c.clicked)).rec;
        EXPECT_EQ((std::array<uint8_t, 3>{rec[2], rec[3], rec[4]}), c.borrowed);
        EXPECT_EQ(rec[5], c.slc.toInt());
        EXPECT_EQ(rec[6], priority);
        ASSERT_TRUE(load());
    }
}

// The CIC pane's Modify waits for a board and a span of the SS7 board's node:
// an emptied "Board#" or "Span#" is never read as 0.
TEST_F(Ss7TreeTest, TheCicPaneWritesNothingWithoutABoardOrASpan)
{
    setNode(1, 2, 1, {{0, BRD_TYPE_TRUNK}});
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].cicGrps[1] = Cic(1, 33, 0);
        for (uint8_t span = 0; span < 8; ++span)
            b.stacks[0].cicGrps[static_cast<uint16_t>(10 + span)] = Cic(3, 1, span);
    });
    ASSERT_TRUE(load());
    const auto tab = page->cicGroupPane()->generalTab();
    QWidget *const *f = tab->fieldWidgets();
    const auto combo = [f](Form::Field field) { return static_cast<RuvCodeCombo *>(f[field]); };
    struct Case {
        const char *name;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"a board whose eight spans are used", [&] { combo(Form::kBoard)->setCurrentText("3"); }},
        {"no board", [&] { combo(Form::kBoard)->setCurrentIndex(-1); }},
        {"another node", [&] { combo(Form::kNode)->setCurrentText("1"); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        press(cicRec(0, 1)->item);
        ASSERT_TRUE(tab->modifyButton()->isEnabled());
        c.change();
        EXPECT_FALSE(combo(Form::kSpan)->hasChoice());
        EXPECT_FALSE(tab->modifyButton()->isEnabled());
        const std::size_t from = mark();
        tab->modifyBntProc(false);
        EXPECT_TRUE(requests(krig::kMtSetCic, from).empty());
        EXPECT_EQ(mcBoard().stacks.at(0).cicGrps.at(1).v, (std::array<uint8_t, 8>{0, 1, 0, 1, 15, 0, 2, 0}));
    }
}

// A second "Add C&IC Group" asks the MC a bounded number of times: the
// node's fibre once and each span of the chosen board once, none for a
// board nobody chose; its CLLI tab starts empty.
TEST_F(Ss7TreeTest, AnotherAddCicGroupAsksEachSpanOnceAndStartsWithoutClli)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].cicGrps[1] = Cic(1, 33, 0);
    });
    struct Case {
        const char *name;
        std::map<int, unsigned char> trunkSlots;
        std::vector<int> spansRead;  // of board 1, each once
    };
    const Case cases[] = {
        {"trunk boards 1 and 3", {{1, BRD_TYPE_TRUNK}, {3, BRD_TYPE_TRUNK}}, {1, 2, 3, 4, 5, 6, 7}},
        {"no trunk board", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        setNode(krig::kDemoNode, 2, 1, c.trunkSlots, {{krig::kDemoSs7Board, BRD_TYPE_SS7}});
        const uint8_t fibre = c.trunkSlots.empty() ? 0 : BRD_TYPE_FIBERTRUNK;
        mcNode(krig::kDemoNode, [fibre](mcsim::Node &n) { n.fiber = fibre; });
        ASSERT_TRUE(waitForFiberType(krig::kDemoNode, fibre));
        ASSERT_TRUE(load());
        auto *dialog = tree->cicGroupAddDlg();
        for (int use = 0; use < 2; ++use) {
            press(stackRec(0)->item);
            const std::size_t from = mark();
            std::vector<mcsim::Record> spanReads;
            std::size_t asked = 0;
            QStringList clli;
            ModalCatcher catcher([&](QDialog *) {
                spanReads = requests(krig::kMtGetSpanStatus, from);
                mcsim::Match any;
                any.kind = mcsim::RecordKind::Received;
                any.from = from;
                asked = rig.mc.recorder().count(any);
                // The operator types CLLI texts and picks the last board listed, then cancels.
                for (int i = 0; i < RuvSS7CicGroupClliForm::kTexts; ++i) {
                    clli << dialog->clliTab()->clliWidgets()[i]->text();
                    dialog->clliTab()->clliWidgets()[i]->setText("T" + QString::number(use));
                }
                auto *boards = static_cast<QComboBox *>(dialog->generalTab()->fieldWidgets()[Form::kBoard]);
                boards->setCurrentIndex(boards->count() - 1);
                return int(QDialog::Rejected);
            });
            tree->addCICGroupActionProc(false);
            ASSERT_EQ(catcher.seen, 1);
            EXPECT_EQ(clli, (QStringList{"", "", ""})) << use;
            std::vector<int> spans;
            for (const mcsim::Record &r : spanReads) {
                EXPECT_EQ(r.bytes.at(krig::kHeader + 1), 1) << "board";
                spans.push_back(r.bytes.at(krig::kHeader + 2));
            }
            EXPECT_EQ(spans, c.spansRead) << use;
            // Besides the spans: the fibre board's kind and fibres (and a
            // keep-alive of the link, should one fall due), at most.
            EXPECT_LE(asked, spanReads.size() + 3) << use;
        }
    }
}

// ---- Menus, presses and releases -------------------------------------------------------------

TEST_F(Ss7TreeTest, ARightReleaseOpensTheMenuOfThePressedKind)
{
    seedOneOfEach(0, 1);
    ASSERT_TRUE(load());
    struct Case {
        QTreeWidgetItem *item;
        QStringList entries;  // separators as "-"
    };
    const QStringList tail{"&Refresh", "Ex&pand ALL"};
    const QStringList cicMenu = QStringList{"&Activate CIC Group",
                                            "D&eactivate CIC Group",
                                            "-",
                                            "&Block Circuit Group",
                                            "&Unblock Circuit Group",
                                            "Re&set Circuit Group",
                                            "-",
                                            "&Delete Circuit Group",
                                            "-"} +
                                tail;
    const std::vector<Case> cases = {
        {nullptr, QStringList{"&Add Stack", "&Batch Circuit Group Config", "-"} + tail},
        {stackRec(0)->item,
         QStringList{"Add &Link Set", "Add Ro&ute Set", "Add C&IC Group", "&Batch Circuit Group Config", "-",
                     "&Active Stack", "D&eactive Stack", "-", "&Delete Stack", "-"} +
             tail},
        {linkSetRec(0, 0)->item,
         QStringList{"Add &Link", "-", "&Activate Link Set", "D&eactivate Link Set", "-", "&Delete Link Set", "-"} +
             tail},
        {linkRec(0, 0, 0)->item, QStringList{"&Activate Link", "D&eactivate Link", "-", "&Delete Link", "-"} + tail +
                                     QStringList{"-", "&OK HDLC State"}},
        {routeSetRec(0, 0)->item, QStringList{"Add Signal Rou&te", "-", "&Activate Signal Route Set",
                                              "D&eactivate Signal Route Set", "-", "&Delete Signal Route Set", "-"} +
                                      tail},
        {routeRec(0, 0, 0)->item,
         QStringList{"&Activate Signal Route", "D&eactivate Signal Route", "-", "&Delete Signal Route", "-"} + tail},
        {cicSetRec(0, 1)->item, cicMenu},
        {cicRec(0, 1)->item, cicMenu},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.entries.front().toStdString());
        press(c.item, Qt::RightButton);
        release(c.item, Qt::RightButton);
        QMenu *menu = openMenu();
        ASSERT_NE(menu, nullptr);
        QStringList entries;
        for (QAction *a : menu->actions()) {
            entries << (a->isSeparator() ? QStringLiteral("-") : a->text());
            // Only the root's batch entry is disabled: it has no stack to write to.
            EXPECT_EQ(a->isEnabled(), !(c.item == nullptr && a->text() == "&Batch Circuit Group Config"));
        }
        EXPECT_EQ(entries, c.entries);
        menu->hide();

        // A left release, or a right press ended by another button, opens none.
        press(c.item);
        release(c.item, Qt::LeftButton);
        press(c.item, Qt::RightButton);
        release(c.item, Qt::MiddleButton);
        EXPECT_EQ(openMenu(), nullptr);
    }
    EXPECT_EQ(tree->contextMenu(kSs7ItemCicGroupSet), tree->contextMenu(kSs7ItemCicGroup));
}

TEST_F(Ss7TreeTest, ATreeOutsideAPageShowsMenusAndActsOnNothing)
{
    RuvSS7BrdSignalStackTreeWidget alone(&host);
    alone.show();
    QTest::mousePress(alone.viewport(), Qt::RightButton, {}, QPoint(5, 5));
    QTest::mouseRelease(alone.viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(alone.contextMenu(0)->isVisible());
    alone.contextMenu(0)->hide();
    const std::size_t from = mark();
    ks7::ModalCatcher catcher([](QDialog *) { return int(QDialog::Rejected); });
    for (auto action : {&RuvSS7BrdSignalStackTreeWidget::addStackActionProc,
                        &RuvSS7BrdSignalStackTreeWidget::refreshActionProc,
                        &RuvSS7BrdSignalStackTreeWidget::activeStackActionProc,
                        &RuvSS7BrdSignalStackTreeWidget::blockCircuitGroupActionProc})
        std::invoke(action, alone, false);
    EXPECT_EQ(catcher.seen, 0);
    EXPECT_TRUE(boxes.shown.empty());
    mcsim::Match sent;
    sent.kind = mcsim::RecordKind::Received;
    sent.from = from;
    for (const mcsim::Record &r : rig.mc.recorder().find(sent))
        EXPECT_FALSE(r.mt >= 0x14A0 && r.mt <= 0x14BB) << r.mt;  // no SS7 request
}

TEST_F(Ss7TreeTest, APressTellsTheStackAndTheItemInThatOrder)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[2] = Stack();
        b.stacks[2].linkSets[0] = LinkSet();
    });
    ASSERT_TRUE(load());
    std::vector<std::string> said;
    QObject::connect(tree, &RuvSS7BrdSignalStackTreeWidget::propagateCurrentStackID,
                     [&](int id) { said.push_back("stack " + std::to_string(id)); });
    QObject::connect(tree, &RuvSS7BrdSignalStackTreeWidget::clickedSS7BrdSignalStackItem,
                     [&](const Ss7Item *item) { said.push_back("item " + std::to_string(item->itemType)); });
    struct Case {
        QTreeWidgetItem *item;
        std::vector<std::string> said;
        SS7_STACK_INFO *pressedStack;
    };
    for (const Case &c : {Case{stackRec(2)->item, {"stack 2", "item 1"}, stackRec(2)}, Case{nullptr, {}, stackRec(2)},
                          Case{linkSetRec(2, 0)->item, {"item 2"}, nullptr}}) {
        said.clear();
        press(c.item);
        EXPECT_EQ(said, c.said);
        EXPECT_EQ(tree->pressedStack(), c.pressedStack);
        EXPECT_EQ(static_cast<QTreeWidgetItem *>(tree->pressedItem()), c.item);
    }
}

TEST_F(Ss7TreeTest, RefreshExpandsAndTheEntryFollows)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].linkSets[0] = LinkSet();
    });
    ASSERT_TRUE(load());
    QAction *expand = tree->contextMenu(0)->actions().last();
    ASSERT_EQ(expand->text(), "Ex&pand ALL");
    tree->refreshActionProc(false);
    EXPECT_TRUE(reloadPending());
    EXPECT_EQ(expand->text(), "&Collapse All");
    EXPECT_EQ(tree->contextMenu(kSs7ItemRoute)->actions().last(), expand);  // one action in every menu
    tree->expandOrCollapseTreeActionProc(false);
    EXPECT_FALSE(stackRec(0)->item->isExpanded());
    EXPECT_EQ(expand->text(), "Ex&pand ALL");
    tree->expandOrCollapseTreeActionProc(false);
    EXPECT_TRUE(stackRec(0)->item->isExpanded());
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    EXPECT_EQ(expand->text(), krig::Chinese::text("RuvSS7BrdSignalStackTreeWidget", "&Collapse All"));
}

TEST_F(Ss7TreeTest, AReloadDroppingThePressedItemLeavesNoStaleMenu)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].linkSets[0] = LinkSet();
        b.stacks[0].linkSets[0].links[0] = Link(0, 0, {0, 1, 0, 16});
    });
    ASSERT_TRUE(load());
    QTreeWidgetItem *link = linkRec(0, 0, 0)->item;
    const QPoint where = at(link);
    QTest::mousePress(tree->viewport(), Qt::RightButton, {}, where);
    ASSERT_EQ(static_cast<QTreeWidgetItem *>(tree->pressedItem()), link);
    seed([](mcsim::Ss7Board &b) { b.stacks[0].linkSets.clear(); });
    ASSERT_TRUE(load());
    EXPECT_EQ(tree->pressedItem(), nullptr);
    EXPECT_EQ(tree->pressedStack(), nullptr);
    QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, where);
    EXPECT_EQ(openMenu(), tree->contextMenu(0));
}

// ---- Add actions -----------------------------------------------------------------------------

TEST_F(Ss7TreeTest, AddDialogsOfferTheFreeIds)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        for (uint8_t id : {0, 1, 3})
            b.stacks[0].linkSets[id] = LinkSet();
        b.stacks[0].linkSets[0].links[0] = Link(0, 0, {0, 1, 2, 16});
        b.stacks[0].linkSets[0].links[1] = Link(1, 1, {0, 1, 2, 17});
        b.stacks[0].routeSets[0] = RouteSet();
        b.stacks[0].routeSets[0].routes[0] = Route(1);
        b.stacks[0].routeSets[0].routes[1] = Route(3);
        b.stacks[2] = Stack();
        b.stacks[2].linkSets[4] = LinkSet();
        b.stacks[2].linkSets[4].links[5] = Link(5, 0, {0, 3, 0, 1});
    });
    ASSERT_TRUE(load());
    auto *tr = tree;
    struct Case {
        const char *name;
        QTreeWidgetItem *pressed;
        std::function<void()> action;
        QDialog *dialog;
        std::function<void()> check;  // runs while the dialog is open
    };
    const std::vector<Case> cases = {
        {"stacks 0 and 2 leave 1 and 3", nullptr, slot(&RuvSS7BrdSignalStackTreeWidget::addStackActionProc),
         tr->stackAddDlg(),
         [tr] {
             EXPECT_EQ(krig::comboTexts(tr->stackAddDlg()->form.stackIdList), (QStringList{"1", "3"}));
             EXPECT_EQ(tr->stackAddDlg()->form.stackIdList->currentText(), "1");
             EXPECT_EQ(tr->stackAddDlg()->entityInfo->ss7brd, (SS7_BRD{krig::kDemoNode, krig::kDemoSs7Board}));
         }},
        {"link sets 0, 1, 3 leave 2 and 4 on", stackRec(0)->item,
         slot(&RuvSS7BrdSignalStackTreeWidget::addLinkSetActionProc), tr->linkSetAddDlg(),
         [tr] {
             EXPECT_EQ(krig::comboTexts(tr->linkSetAddDlg()->form.idList), krig::numberTexts(2, 31, {3}));
             EXPECT_EQ(tr->linkSetAddDlg()->form.idList->currentText(), "2");
             EXPECT_EQ(tr->linkSetAddDlg()->form.stackIdEdit->text(), "0");
         }},
        {"route sets of stack 0", stackRec(0)->item, slot(&RuvSS7BrdSignalStackTreeWidget::addRouteSetActionProc),
         tr->routeSetAddDlg(),
         [tr] {
             EXPECT_EQ(krig::comboTexts(tr->routeSetAddDlg()->form.idList), krig::numberTexts(1, 31));
             EXPECT_EQ(tr->routeSetAddDlg()->entityInfo->apcnum, 3);
         }},
        {"link ids of every stack and the link set's SLCs", linkSetRec(0, 0)->item,
         slot(&RuvSS7BrdSignalStackTreeWidget::addLinkActionProc), tr->linkAddDlg(),
         [tr] {
             RuvSS7LinkForm &f = *tr->linkAddDlg()->form();
             EXPECT_EQ(krig::comboTexts(static_cast<QComboBox *>(f.linkIdField)), krig::numberTexts(0, 63, {0, 1, 5}));
             EXPECT_EQ(krig::comboTexts(f.slcCombo), krig::numberTexts(2, 15));
             EXPECT_EQ(f.nodeCombo->currentText(), "0");
             // "CH" follows the chosen span: 16 and 17 are in use on span 2 of board 1.
             f.boardCombo->setCurrentText("1");
             f.spanCombo->setCurrentText("2");
             tr->linkAddDlg()->changeChannelProc(0);
             EXPECT_EQ(krig::comboTexts(f.chCombo), krig::numberTexts(0, 31, {16, 17}));
             f.spanCombo->setCurrentText("3");
             tr->linkAddDlg()->changeChannelProc(0);
             EXPECT_EQ(krig::comboTexts(f.chCombo), krig::numberTexts(0, 31));
             EXPECT_EQ(f.chCombo->currentText(), "16");
         }},
        {"routes 0 and 1 leave 2 on; used link sets are not offered", routeSetRec(0, 0)->item,
         slot(&RuvSS7BrdSignalStackTreeWidget::addSignalRouteActionProc), tr->routeAddDlg(),
         [tr] {
             EXPECT_EQ(krig::comboTexts(tr->routeAddDlg()->form.routeIdList), krig::numberTexts(2, 15));
             EXPECT_EQ(krig::comboTexts(tr->routeAddDlg()->form.linkSetList), QStringList{"0"});
             EXPECT_EQ(tr->routeAddDlg()->form.priority->text(), "0");
             EXPECT_TRUE(tr->routeAddDlg()->options.okBnt->isEnabled());
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        press(c.pressed);
        ModalCatcher catcher([&](QDialog *d) {
            EXPECT_EQ(d, c.dialog);
            c.check();
            return int(QDialog::Rejected);
        });
        c.action();
        EXPECT_EQ(catcher.seen, 1);
        EXPECT_FALSE(reloadPending());
    }

    // A failed id query opens nothing.
    rig.mc.script({.mt = krig::kMtGetIds, .times = 1, .ret = -1});
    ModalCatcher catcher([](QDialog *) { return int(QDialog::Rejected); });
    tree->addStackActionProc(false);
    EXPECT_EQ(catcher.seen, 0);
    EXPECT_TRUE(boxes.shown.empty());
}

// A link the MC lists but whose read it refused (whatever the code) may
// hold any id, SLC or channel: Add Link opens only once every link was read.
TEST_F(Ss7TreeTest, AddLinkWaitsForEveryLinkOfTheBoardToBeRead)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].linkSets[0] = LinkSet();
        b.stacks[0].linkSets[0].links[0] = Link(0, 0, {0, 1, 2, 16});
    });
    for (const int16_t code : {int16_t(7), int16_t(-11), int16_t(-1)}) {
        SCOPED_TRACE("link read refused with " + std::to_string(code));
        rig.mc.script({.mt = krig::kMtGetLink, .times = 1, .ret = code});
        ASSERT_TRUE(load());
        press(linkSetRec(0, 0)->item);
        {
            ModalCatcher catcher([](QDialog *) { return int(QDialog::Rejected); });
            tree->addLinkActionProc(false);
            EXPECT_EQ(catcher.seen, 0);
        }
        // Read whole again, it offers what is free.
        ASSERT_TRUE(load());
        press(linkSetRec(0, 0)->item);
        ModalCatcher catcher([&](QDialog *) {
            RuvSS7LinkForm &f = *tree->linkAddDlg()->form();
            EXPECT_EQ(krig::comboTexts(static_cast<QComboBox *>(f.linkIdField)), krig::numberTexts(0, 63, {0}));
            EXPECT_EQ(krig::comboTexts(f.slcCombo), krig::numberTexts(1, 15));
            return int(QDialog::Rejected);
        });
        tree->addLinkActionProc(false);
        EXPECT_EQ(catcher.seen, 1);
    }
}

// An add presets its dialog from what the last load read: the stack's
// point-code format, its link sets' point codes, the ids, links, routes and
// spans in use. Where the read of what it needs failed (another console may
// have changed it since: here stack 0 went from 24-bit to 14-bit point
// codes), the add opens nothing, sends nothing and says what was not read;
// a load that reads it opens the add again, in the format the MC now holds.
TEST_F(Ss7TreeTest, AnAddWaitsForTheReadOfWhatItPresetsFrom)
{
    using Tree = RuvSS7BrdSignalStackTreeWidget;
    const QString board = QStringLiteral("SS7 board[%1:%2]").arg(krig::kDemoNode).arg(krig::kDemoSs7Board);
    const QString stackUnread = QStringLiteral("Error: stack[0] could not be read: refresh the tree, then add again!");
    const auto notEvery = [&](const char *kind) {
        return QStringLiteral("Error: not every %1 of %2 could be read: refresh the tree, then add again!")
            .arg(QLatin1String(kind), board);
    };
    struct Case {
        const char *name;
        mcsim::Script refusal;  // of the load before the add
        std::function<QTreeWidgetItem *()> pressed;
        void (Tree::*add)(bool);
        QString says;
    };
    const Case cases[] = {
        {"Add Link Set, the stack not read", {.mt = krig::kMtGetStack, .ret = -1}, [&] { return stackRec(0)->item; },
         &Tree::addLinkSetActionProc, stackUnread},
        {"Add Route Set, the stack not read", {.mt = krig::kMtGetStack, .ret = 7}, [&] { return stackRec(0)->item; },
         &Tree::addRouteSetActionProc, stackUnread},
        {"Add CIC Group, the stack not read", {.mt = krig::kMtGetStack, .ret = -1}, [&] { return stackRec(0)->item; },
         &Tree::addCICGroupActionProc, stackUnread},
        {"Add Route Set, a link set not read", {.mt = krig::kMtGetLinkSet, .times = 1, .ret = 7},
         [&] { return stackRec(0)->item; }, &Tree::addRouteSetActionProc, notEvery("link set")},
        {"Add CIC Group, a group not read", {.mt = krig::kMtGetCic, .times = 1, .ret = 7},
         [&] { return stackRec(0)->item; }, &Tree::addCICGroupActionProc, notEvery("cic group")},
        {"Add Link, a link not read", {.mt = krig::kMtGetLink, .times = 1, .ret = 7},
         [&] { return linkSetRec(0, 0)->item; }, &Tree::addLinkActionProc, notEvery("link")},
        {"Add Signal Route, a route not read", {.mt = krig::kMtGetRoute, .times = 1, .ret = -1},
         [&] { return routeSetRec(0, 0)->item; }, &Tree::addSignalRouteActionProc, notEvery("route")},
    };
    const uint16_t writes[] = {krig::kMtSetStack,    krig::kMtSetLinkSet, krig::kMtSetLink, krig::kMtSetRouteSet,
                               krig::kMtSetRoute,    krig::kMtSetCic};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seedOneOfEach(2, 7);
        seed([](mcsim::Ss7Board &b) { b.stacks[0].dpclen = 2; });  // 24-bit
        ASSERT_TRUE(load());
        // Another console makes the stack 14-bit; this one's read fails.
        seed([](mcsim::Ss7Board &b) { b.stacks[0].dpclen = 0; });
        rig.mc.script(c.refusal);
        ASSERT_TRUE(load());
        rig.mc.clearScripts();
        press(c.pressed());
        boxes.shown.clear();
        const std::size_t from = mark();
        {
            ModalCatcher catcher([](QDialog *) { return int(QDialog::Rejected); });
            std::invoke(c.add, tree, false);
            EXPECT_EQ(catcher.seen, 0);
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown[0].text, c.says);
        for (const uint16_t mt : writes)
            EXPECT_TRUE(requests(mt, from).empty()) << std::hex << mt;

        // Read whole: the add opens, in the format the MC holds now.
        ASSERT_TRUE(load());
        press(c.pressed());
        ModalCatcher catcher([](QDialog *) { return int(QDialog::Rejected); });
        std::invoke(c.add, tree, false);
        EXPECT_EQ(catcher.seen, 1);
        EXPECT_EQ(stackRec(0)->dpcLen, 0);
    }
}

// An entity whose read failed keeps its place in the tree but shows only
// its id: no value, state or icon of an earlier read. A stack not read
// leaves what hangs below it unread too (its point codes' format is not
// known); the next read that works shows them all again.
TEST_F(Ss7TreeTest, UnreadEntriesShowTheirIdOnly)
{
    seedOneOfEach(2, 7);
    ASSERT_TRUE(load());
    const auto items = [&] {
        return std::vector<QTreeWidgetItem *>{stackRec(0)->item,       linkSetRec(0, 0)->item, linkRec(0, 0, 0)->item,
                                              routeSetRec(0, 0)->item, routeRec(0, 0, 0)->item, cicRec(0, 7)->item};
    };
    std::vector<QString> read;
    for (QTreeWidgetItem *item : items()) {
        read.push_back(item->text(0));
        ASSERT_FALSE(item->icon(0).isNull());
    }
    const QString unread[] = {"Stack ID=0 (not read)",
                              "Link Set ID=0 (not read)",
                              "Link ID=0 (not read)",
                              "Signaling Route Set ID=0 (not read)",
                              "Signaling Route ID=0 (not read)",
                              "CIC Group ID=7 (not read)"};
    struct Case {
        const char *name;
        mcsim::Script refusal;
        std::vector<int> unread;  // positions in items()
    };
    const Case cases[] = {
        {"the link refused with 7", {.mt = krig::kMtGetLink, .ret = 7}, {2}},
        {"the route set refused with -1", {.mt = krig::kMtGetRouteSet, .ret = -1}, {3}},
        {"the link set's id query refused", {.mt = krig::kMtGetIds, .skip = 1, .times = 1, .ret = -1}, {1, 2}},
        {"the stack refused", {.mt = krig::kMtGetStack, .ret = -1}, {0, 1, 2, 3, 4, 5}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rig.mc.script(c.refusal);
        ASSERT_TRUE(load());
        rig.mc.clearScripts();
        const std::vector<QTreeWidgetItem *> now = items();
        for (std::size_t i = 0; i < now.size(); ++i) {
            const bool isUnread = std::find(c.unread.begin(), c.unread.end(), int(i)) != c.unread.end();
            EXPECT_EQ(now[i]->text(0), isUnread ? unread[i] : read[i]) << i;
            EXPECT_EQ(now[i]->icon(0).isNull(), isUnread) << i;
        }
        ASSERT_TRUE(load());
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(items()[i]->text(0), read[i]) << i;
    }
}

TEST_F(Ss7TreeTest, AnAddDialogReloadsOnlyWhenAcceptedWithRefresh)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].routeSets[0] = RouteSet();
    });
    struct Case {
        int result;
        bool refresh;
        bool reloads;
    };
    for (const Case &c : {Case{QDialog::Accepted, true, true}, Case{QDialog::Accepted, false, false},
                          Case{QDialog::Rejected, true, false}}) {
        ASSERT_TRUE(load());
        press(routeSetRec(0, 0)->item);
        tree->routeAddDlg()->refreshCheckBox->setChecked(c.refresh);
        ModalCatcher catcher([&](QDialog *) { return c.result; });
        tree->addSignalRouteActionProc(false);
        EXPECT_EQ(catcher.seen, 1);
        EXPECT_EQ(reloadPending(), c.reloads);
    }
}

TEST_F(Ss7TreeTest, ACicGroupIsPresetOnTheFirstBoardWithAFreeSpan)
{
    struct Case {
        const char *name;
        std::vector<std::pair<uint16_t, uint8_t>> groups;  // id, span on board 1
        QString span;
        QString baseCic;
    };
    for (const Case &c :
         {Case{"no group", {}, "0", "257"}, Case{"spans 0 and 1 taken", {{0, 0}, {300, 1}}, "2", "321"}}) {
        SCOPED_TRACE(c.name);
        seed([&](mcsim::Ss7Board &b) {
            b.stacks[0] = Stack();
            for (const auto &[id, span] : c.groups)
                b.stacks[0].cicGrps[id] = Cic(1, 1, span);
        });
        ASSERT_TRUE(load());
        press(stackRec(0)->item);
        QWidget *const *f = tree->cicGroupAddDlg()->generalTab()->fieldWidgets();
        const auto combo = [f](Form::Field field) { return static_cast<QComboBox *>(f[field]); };
        ModalCatcher catcher([&](QDialog *) {
            EXPECT_EQ(combo(Form::kBoard)->currentText(), "1");
            EXPECT_EQ(combo(Form::kSpan)->currentText(), c.span);
            EXPECT_EQ(static_cast<QLineEdit *>(f[Form::kBaseCic])->text(), c.baseCic);
            QStringList ids = krig::numberTexts(0, 1023);
            for (const auto &g : c.groups)
                ids.removeOne(QString::number(g.first));
            EXPECT_EQ(krig::comboTexts(combo(Form::kCicGroupId)), ids);
            return int(QDialog::Rejected);
        });
        tree->addCICGroupActionProc(false);
        EXPECT_EQ(catcher.seen, 1);
    }
}

// The counters of the first selected link whose read works show; each
// link whose read the MC refused is told with its reason.
TEST_F(Ss7TreeTest, HdlcCountersShowTheFirstReadableSelectedLink)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].linkSets[0] = LinkSet();
        b.stacks[0].linkSets[0].links[0] = Link(0, 0, {0, 1, 2, 16});
        b.stacks[0].linkSets[0].links[1] = Link(1, 1, {0, 1, 3, 16});
    });
    ASSERT_TRUE(load());
    const QString refused = "Error: failed to read the HDLC state @SS7(0.1.%1) [" + errorText(-1) + "]!";
    struct Case {
        std::vector<QTreeWidgetItem *> selected;
        int refusals;  // reads the MC refuses, from the first
        int seen;
        QString heading;
        std::vector<QString> told;
    };
    for (const Case &c :
         {Case{{linkRec(0, 0, 0)->item, linkRec(0, 0, 1)->item}, 1, 1, "Signal Channel HDLC State @SS7(0.1.1)",
               {refused.arg(0)}},
          Case{{linkRec(0, 0, 0)->item, linkRec(0, 0, 1)->item}, 2, 0, "", {refused.arg(0) + "\n" + refused.arg(1)}},
          Case{{linkRec(0, 0, 1)->item}, 0, 1, "Signal Channel HDLC State @SS7(0.1.1)", {}},
          Case{{linkSetRec(0, 0)->item}, 1, 0, "", {}}, Case{{}, 1, 0, "", {}}}) {
        tree->clearSelection();
        for (QTreeWidgetItem *i : c.selected)
            i->setSelected(true);
        if (c.refusals)
            rig.mc.script({.mt = krig::kMtTransX, .times = c.refusals, .ret = -1});
        boxes.shown.clear();
        QString heading, first;
        ModalCatcher catcher([&](QDialog *d) {
            EXPECT_EQ(d, tree->hdlcStateDlg());
            heading = tree->hdlcStateDlg()->heading()->text();
            first = tree->hdlcStateDlg()->valueField(0)->text();
            return int(QDialog::Accepted);
        });
        tree->okHDLCStatusActionProc(false);
        rig.mc.clearScripts();
        EXPECT_EQ(catcher.seen, c.seen);
        EXPECT_EQ(heading, c.heading);
        if (c.seen && c.refusals) {
            EXPECT_EQ(first, "4");  // first read of span 3's channel: 1 + 3
        }
        ASSERT_EQ(boxes.shown.size(), c.told.size());
        for (std::size_t i = 0; i < c.told.size(); ++i) {
            EXPECT_EQ(boxes.shown[i].kind, MsgBoxKind::Error);
            EXPECT_EQ(boxes.shown[i].text, c.told[i]);
        }
    }
}

// ---- State actions ---------------------------------------------------------------------------

TEST_F(Ss7TreeTest, StacksCollectEveryOutcomeInOneSummary)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[1] = Stack(582, mcsim::kSs7Deactive);
    });
    ASSERT_TRUE(load());
    select({stackRec(0)->item, stackRec(1)->item});
    // Stack 0 is active already: its request goes out all the same, and the
    // box tells what the MC answered, not that it failed.
    krig::ownBoxesAfterWrites();
    tree->activeStackActionProc(false);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Info);
    EXPECT_EQ(boxes.shown[0].text, "Info: active stack[0] success !\nInfo: active stack[1] success !\n");
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    EXPECT_EQ(mcBoard().stacks.at(1).active, mcsim::kSs7Active);
    EXPECT_TRUE(reloadPending());

    ASSERT_TRUE(load());
    boxes.shown.clear();
    select({stackRec(0)->item, stackRec(1)->item});
    rig.mc.script({.mt = krig::kMtDeactive, .times = 1, .ret = -1});
    krig::ownBoxesAfterWrites();
    tree->deactiveStackActionProc(false);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    // The write report's box: the refusal with its reason, the stack done, the one that failed.
    const QString summary = boxes.shown[0].text;
    EXPECT_TRUE(summary.startsWith("Error: deactive stack[0] failure [")) << summary.toStdString();
    EXPECT_TRUE(krig::saysInOrder(summary, {"]!\nWritten: stack[1]", "\nFailed: stack[0] (" + errorText(-1) + ")"}));
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    EXPECT_EQ(mcBoard().stacks.at(0).active, mcsim::kSs7Active);
    EXPECT_EQ(mcBoard().stacks.at(1).active, mcsim::kSs7Deactive);
    EXPECT_TRUE(reloadPending());
}

// Deleting an active stack: the request goes out, and one box tells the
// outcome the MC gave, success or refusal with its reason.
TEST_F(Ss7TreeTest, DeletingAnActiveStackReportsTheMcsAnswerOnly)
{
    struct Case {
        const char *name;
        std::optional<mcsim::Script> script;
        MsgBoxKind kind;
        QString text;  // a failure's up to its reason
        bool gone;
    };
    const Case cases[] = {
        {"the MC deletes it", std::nullopt, MsgBoxKind::Info, "Info: delete stack[2] success !\n", true},
        {"the MC refuses", mcsim::Script{.mt = 0x14A0, .times = 1, .ret = -1}, MsgBoxKind::Error,
         "Error: delete stack[2] failure [", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seed([](mcsim::Ss7Board &b) { b.stacks[2] = Stack(); });
        ASSERT_TRUE(krig::waitFor([&] { return !reloadPending(); }, krig::kDeadlineMs));
        ASSERT_TRUE(load());
        ASSERT_EQ(stackRec(2)->activeState, mcsim::kSs7Active);
        select({stackRec(2)->item});
        if (c.script)
            rig.mc.script(*c.script);
        boxes.shown.clear();
        tree->deleteStackActionProc(false);
        rig.mc.clearScripts();
        ASSERT_EQ(boxes.shown.size(), 2u);  // the confirmation, then the outcome
        EXPECT_EQ(boxes.shown[1].kind, c.kind);
        EXPECT_TRUE(boxes.shown[1].text.startsWith(c.text)) << boxes.shown[1].text.toStdString();
        EXPECT_FALSE(boxes.shown[1].text.contains("may be activated")) << boxes.shown[1].text.toStdString();
        EXPECT_EQ(mcBoard().stacks.count(2) == 0, c.gone);
        EXPECT_TRUE(reloadPending());
    }
}

TEST_F(Ss7TreeTest, OtherKindsStopAtTheFirstRefusal)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        auto &ls = b.stacks[0].linkSets[0] = LinkSet();
        for (uint8_t id : {0, 1, 2}) {
            ls.links[id] = Link(id, id, {0, 1, 0, static_cast<uint8_t>(16 + id)});
            ls.links[id].active = id == 1 ? mcsim::kSs7Active : mcsim::kSs7Deactive;
        }
        b.stacks[0].routeSets[2] = RouteSet();
        b.stacks[0].routeSets[2].routes[5] = Route(0);
        b.stacks[0].routeSets[2].routes[5].active = mcsim::kSs7Deactive;
        for (uint16_t id : {10, 11, 12, 13})
            b.stacks[0].cicGrps[id] = Cic(3, 1, static_cast<uint8_t>(id - 10));
    });
    ASSERT_TRUE(load());
    struct Case {
        const char *name;
        std::vector<QTreeWidgetItem *> selected;
        std::function<void()> action;
        std::optional<mcsim::Script> script;
        MsgBoxKind kind;
        QString text;  // the one box; a failure's text up to its reason
        std::function<void(const mcsim::Ss7Board &)> check;
    };
    const std::vector<Case> cases = {
        {"the second of three links is active",
         {linkRec(0, 0, 0)->item, linkRec(0, 0, 1)->item, linkRec(0, 0, 2)->item},
         slot(&RuvSS7BrdSignalStackTreeWidget::activeLinkActionProc),
         std::nullopt,
         MsgBoxKind::Error,
         "Error: activate link [0.0.1] failure for device may be activated !",
         [](const mcsim::Ss7Board &b) {
             EXPECT_EQ(b.stacks.at(0).linkSets.at(0).links.at(0).active, mcsim::kSs7Active);
             EXPECT_EQ(b.stacks.at(0).linkSets.at(0).links.at(2).active, mcsim::kSs7Deactive);
         }},
        {"a set's third group is refused",
         {cicSetRec(0, 3)->item},
         slot(&RuvSS7BrdSignalStackTreeWidget::deactivateCICGroupActionProc),
         mcsim::Script{.mt = krig::kMtDeactive, .skip = 2, .times = 1, .ret = -1},
         MsgBoxKind::Error,
         "Error: deactivate cic group [0.12] failure [",
         [](const mcsim::Ss7Board &b) {
             EXPECT_EQ(b.stacks.at(0).cicGrps.at(11).active, mcsim::kSs7Deactive);
             EXPECT_EQ(b.stacks.at(0).cicGrps.at(13).active, mcsim::kSs7Active);
         }},
        {"a route's numbers are stack, route set, route",
         {routeRec(0, 2, 5)->item},
         slot(&RuvSS7BrdSignalStackTreeWidget::activateSignalRouteActionProc),
         std::nullopt,
         MsgBoxKind::Info,
         "Info: activate route [0.2.5] successful !\n",
         [](const mcsim::Ss7Board &b) {
             EXPECT_EQ(b.stacks.at(0).routeSets.at(2).routes.at(5).active, mcsim::kSs7Active);
         }},
        {"a link is deactivated",
         {linkRec(0, 0, 0)->item},
         slot(&RuvSS7BrdSignalStackTreeWidget::deactiveLinkActionProc),
         std::nullopt,
         MsgBoxKind::Info,
         "Info: deactivate link [0.0.0] successful !\n",
         [](const mcsim::Ss7Board &) {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load());
        tree->clearSelection();
        for (QTreeWidgetItem *i : c.selected)
            i->setSelected(true);
        if (c.script)
            rig.mc.script(*c.script);
        boxes.shown.clear();
        c.action();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, c.kind);
        EXPECT_TRUE(boxes.shown[0].text.startsWith(c.text)) << boxes.shown[0].text.toStdString();
        EXPECT_EQ(reloadPending(), c.kind == MsgBoxKind::Info);
        c.check(mcBoard());
        rig.mc.clearScripts();
    }

    // Delete: Cancel sends nothing; OK deletes the link by stack and link id.
    ASSERT_TRUE(load());
    select({linkRec(0, 0, 0)->item});
    boxes.answer = QMessageBox::Cancel;
    boxes.shown.clear();
    std::size_t from = mark();
    tree->deleteLinkActionProc(false);
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(requests(0x14A4, from).empty());
    EXPECT_FALSE(reloadPending());
    boxes.answer = QMessageBox::Ok;
    tree->deleteLinkActionProc(false);
    EXPECT_EQ(mcBoard().stacks.at(0).linkSets.at(0).links.count(0), 0u);
    EXPECT_EQ(boxes.shown.back().text, "Info: delete link [0.0.0] successful !\n");
}

// A delete asks once, naming every entity it deletes: a CIC group set's
// row stands for each of its groups. Cancel sends nothing; a refusal in the
// middle tells what was deleted before it and what was not tried.
TEST_F(Ss7TreeTest, EachDeleteQuestionNamesWhatItDeletes)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack(582, mcsim::kSs7Deactive);
        auto &ls = b.stacks[0].linkSets[1] = LinkSet();
        ls.active = mcsim::kSs7Deactive;
        ls.links[4] = Link(4, 0, {0, 1, 0, 16});
        ls.links[4].active = mcsim::kSs7Deactive;
        auto &rs = b.stacks[0].routeSets[2] = RouteSet();
        rs.active = mcsim::kSs7Deactive;
        rs.routes[5] = Route(1);
        rs.routes[5].active = mcsim::kSs7Deactive;
        for (uint16_t id : {10, 11, 12}) {
            b.stacks[0].cicGrps[id] = Cic(3, 1, static_cast<uint8_t>(id - 10));
            b.stacks[0].cicGrps[id].active = mcsim::kSs7Deactive;
        }
    });
    ASSERT_TRUE(load());
    using Tree = RuvSS7BrdSignalStackTreeWidget;
    struct Case {
        const char *name;
        std::function<std::vector<QTreeWidgetItem *>()> selected;
        void (Tree::*remove)(bool);
        QString question;
    };
    const Case cases[] = {
        {"a stack", [&] { return std::vector<QTreeWidgetItem *>{stackRec(0)->item}; }, &Tree::deleteStackActionProc,
         "Warning: Confirm to delete stack[0] ?"},
        {"a link set", [&] { return std::vector<QTreeWidgetItem *>{linkSetRec(0, 1)->item}; },
         &Tree::deleteLinkSetActionProc, "Warning: Confirm to delete link set [0.1] ?"},
        {"a link", [&] { return std::vector<QTreeWidgetItem *>{linkRec(0, 1, 4)->item}; }, &Tree::deleteLinkActionProc,
         "Warning: Confirm to delete link [0.1.4] ?"},
        {"a route set and a route", [&] {
             return std::vector<QTreeWidgetItem *>{routeSetRec(0, 2)->item, routeRec(0, 2, 5)->item};
         },
         &Tree::deleteSignalRouteSetActionProc, "Warning: Confirm to delete route set [0.2] ?"},
        {"a route", [&] { return std::vector<QTreeWidgetItem *>{routeRec(0, 2, 5)->item}; },
         &Tree::deleteSignalRouteActionProc, "Warning: Confirm to delete route [0.2.5] ?"},
        {"a CIC group set's row",
         [&] { return std::vector<QTreeWidgetItem *>{cicSetRec(0, 3)->item}; }, &Tree::deleteCICGroupActionProc,
         "Warning: Confirm to delete cic group [0.10], cic group [0.11], cic group [0.12] ?"},
    };
    const uint16_t deletes[] = {krig::kMtSetStack, 0x14A2, 0x14A4, 0x14B2, 0x14B4, krig::kMtSetCic};
    boxes.answer = QMessageBox::Cancel;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        tree->clearSelection();
        for (QTreeWidgetItem *i : c.selected())
            i->setSelected(true);
        boxes.shown.clear();
        const std::size_t from = mark();
        std::invoke(c.remove, tree, false);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
        EXPECT_EQ(boxes.shown[0].text, c.question);
        for (const uint16_t mt : deletes)
            EXPECT_TRUE(requests(mt, from).empty()) << std::hex << mt;
    }

    // The set's second group refused: the first is gone, the third not tried.
    boxes.answer = QMessageBox::Ok;
    select({cicSetRec(0, 3)->item});
    rig.mc.script({.mt = krig::kMtSetCic, .skip = 1, .times = 1, .ret = 7});
    boxes.shown.clear();
    tree->deleteCICGroupActionProc(false);
    rig.mc.clearScripts();
    ASSERT_EQ(boxes.shown.size(), 2u);
    const QString told = boxes.shown[1].text;
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    EXPECT_TRUE(told.startsWith("Error: delete cic group [0.11] failure [" + errorText(7) + "]!\n"))
        << told.toStdString();
    EXPECT_TRUE(told.contains("Written: cic group [0.10]\n")) << told.toStdString();
    EXPECT_TRUE(told.contains("Failed: cic group [0.11] (" + errorText(7) + ")")) << told.toStdString();
    EXPECT_TRUE(told.endsWith("Not tried: cic group [0.12]")) << told.toStdString();
    const mcsim::Ss7Board b = mcBoard();
    EXPECT_EQ(b.stacks.at(0).cicGrps.count(10), 0u);
    EXPECT_EQ(b.stacks.at(0).cicGrps.count(11), 1u);
    EXPECT_EQ(b.stacks.at(0).cicGrps.count(12), 1u);
}

TEST_F(Ss7TreeTest, CicGroup300IsActivatedAndDeletedByItsWholeId)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].cicGrps[300] = Cic(1);
        b.stacks[0].cicGrps[300].active = mcsim::kSs7Deactive;
        b.stacks[0].cicGrps[44] = Cic(1, 1, 1);  // 300's low byte
    });
    ASSERT_TRUE(load());
    struct Step {
        std::function<void()> action;
        QString summary;
    };
    for (const Step &s : {Step{slot(&RuvSS7BrdSignalStackTreeWidget::activateCICGroupActionProc),
                               "Info: activate cic group [0.300] successful !\n"},
                          Step{slot(&RuvSS7BrdSignalStackTreeWidget::deactivateCICGroupActionProc),
                               "Info: deactivate cic group [0.300] successful !\n"},
                          Step{slot(&RuvSS7BrdSignalStackTreeWidget::deleteCICGroupActionProc),
                               "Info: delete cic group [0.300] successful !\n"}}) {
        ASSERT_TRUE(load());
        select({cicRec(0, 300)->item});
        boxes.shown.clear();
        s.action();
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().text, s.summary);
    }
    const mcsim::Ss7Board b = mcBoard();
    EXPECT_EQ(b.stacks.at(0).cicGrps.count(300), 0u);
    EXPECT_EQ(b.stacks.at(0).cicGrps.at(44).active, mcsim::kSs7Active);
}

// ---- Block, unblock, reset -------------------------------------------------------------------

TEST_F(Ss7TreeTest, CircuitGroupsGoOneRequestPerSelectedItem)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        for (uint16_t id : {7, 8, 9})
            b.stacks[0].cicGrps[id] = Cic(3, 1, static_cast<uint8_t>(id - 7));
        b.stacks[0].cicGrps[7].v[4] = 30;  // slots 1 to 30
    });
    ASSERT_TRUE(load());
    struct Case {
        const char *name;
        std::vector<QTreeWidgetItem *> selected;
        std::function<void()> action;
        uint16_t mt;
        std::vector<std::vector<int>> entries;  // per request
        QString summary;
        bool blocked;  // slot 30 of span 0 then blocked in mcsim's circuits
    };
    const std::vector<int> g7{0, 3, 0, 1, 30}, g8{0, 3, 1, 1, 15}, g9{0, 3, 2, 1, 15};
    const auto sup = [](std::vector<int> e) {
        e.push_back(0);
        return e;
    };
    const auto join = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> out;
        for (const auto &p : parts)
            out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const std::vector<Case> cases = {
        {"a set in one request",
         {cicSetRec(0, 3)->item},
         slot(&RuvSS7BrdSignalStackTreeWidget::blockCircuitGroupActionProc),
         krig::kMtCgb,
         {join({sup(g7), sup(g8), sup(g9)})},
         "Info: block cic group successful !\n",
         true},
        {"a group's reset entry has five bytes",
         {cicRec(0, 7)->item},
         slot(&RuvSS7BrdSignalStackTreeWidget::resetCircuitGroupActionProc),
         krig::kMtGrs,
         {g7},
         "Info: reset cic group [0.7] successful !\n",
         false},
        {"a set and its own group",
         {cicSetRec(0, 3)->item, cicRec(0, 8)->item},
         slot(&RuvSS7BrdSignalStackTreeWidget::unblockCircuitGroupActionProc),
         krig::kMtCgu,
         {join({sup(g7), sup(g8), sup(g9)}), sup(g8)},
         "Info: unblock cic group successful !\nInfo: unblock cic group [0.8] successful !\n",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(load());
        tree->clearSelection();
        for (QTreeWidgetItem *i : c.selected)
            i->setSelected(true);
        boxes.shown.clear();
        const std::size_t from = mark();
        c.action();
        const auto sent = requests(c.mt, from);
        ASSERT_EQ(sent.size(), c.entries.size());
        for (std::size_t r = 0; r < sent.size(); ++r) {
            const mcsim::Bytes &b = sent[r].bytes;
            const std::size_t per = c.mt == krig::kMtGrs ? 5 : 6;
            ASSERT_EQ(b[krig::kHeader + 2] * per, c.entries[r].size());
            EXPECT_EQ(std::vector<int>(b.begin() + krig::kHeader + 3, b.begin() + krig::kHeader + 3 + c.entries[r].size()),
                      c.entries[r]);
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.summary);
        EXPECT_TRUE(reloadPending());
        EXPECT_EQ((rig.mc.network().node(krig::kDemoNode)->ss7.spans[{3, 0}].local[30] & mcsim::kCicLmb) != 0, c.blocked);
    }

    // A failure on the second of three groups stops the run.
    ASSERT_TRUE(load());
    select({cicRec(0, 7)->item, cicRec(0, 8)->item, cicRec(0, 9)->item});
    rig.mc.script({.mt = krig::kMtCgb, .skip = 1, .times = 1, .ret = -1});
    boxes.shown.clear();
    const std::size_t from = mark();
    tree->blockCircuitGroupActionProc(false);
    EXPECT_EQ(requests(krig::kMtCgb, from).size(), 2u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Error: block cic group[0.8] failure ["))
        << boxes.shown[0].text.toStdString();
    // The one box names what was sent, what failed and what was left.
    for (const char *named : {"Written: cic group [0.7]", "Failed: cic group [0.8] (", "Not tried: cic group [0.9]"})
        EXPECT_TRUE(boxes.shown[0].text.contains(QString::fromLatin1(named))) << named;
    EXPECT_FALSE(reloadPending());
}

TEST_F(Ss7TreeTest, ASelectionWithoutTheKindSendsNothingAndTellsNothing)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].linkSets[0] = LinkSet();
    });
    ASSERT_TRUE(load());
    for (auto action : {slot(&RuvSS7BrdSignalStackTreeWidget::activeLinkActionProc),
                        slot(&RuvSS7BrdSignalStackTreeWidget::resetCircuitGroupActionProc)}) {
        ASSERT_TRUE(krig::waitFor([&] { return !reloadPending(); }, krig::kDeadlineMs));
        select({linkSetRec(0, 0)->item, stackRec(0)->item});
        boxes.shown.clear();
        const std::size_t from = mark();
        action();
        EXPECT_TRUE(requests(krig::kMtActive, from).empty());
        EXPECT_TRUE(requests(krig::kMtGrs, from).empty());
        // No empty box that reads as a success.
        EXPECT_EQ(boxes.shown.size(), 0u);
    }
}

}  // namespace

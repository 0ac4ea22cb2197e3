// The SS7 stack page against the stand-in MC: a top-level widget hosts the
// page, which is handed a board item of the demo's SS7 board (node 0,
// R-slot 1); mcsim's model is seeded per case and the page's tree and model
// are read back after the load.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QImage>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidgetItemIterator>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "language_rig.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "mc_rig.h"
#include "scenario.h"
#include "ss7_rig.h"
#include "ss7/ruvss7brdsignalstackaboutalarmtabpage.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinkmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinksetmodifywidget.h"
#include "ss7/ruvss7brdsignalstackmodifywidget.h"
#include "ss7/ruvss7brdsignalstackroutemodifywidget.h"
#include "ss7/ruvss7brdsignalstackroutesetmodifywidget.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7/ruvss7staterule.h"
#include "wire_rig.h"

namespace {

using Shape = std::vector<std::string>;
using Seed = std::function<void(mcsim::Ss7Board &)>;

constexpr uint8_t kOtherBoard = 3;  // a second SS7 board the tests add

using ks7::Cic;
using ks7::HostLink;
using ks7::Link;
using ks7::LinkSet;
using ks7::Route;
using ks7::RouteSet;
using ks7::Stack;

// QIcon has no equality operator, so icons are compared by their pixels: both sides are rendered
// at the same 16 by 16 size and turned into a QImage, which does have one.
QImage IconImage(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

// Looks at column 0 only. The expected icon is fetched through RuvSS7StateRule::icon, so the path
// given must be one which that function can load.
bool HasIcon(const QTreeWidgetItem *item, const char *path)
{
    return IconImage(item->icon(0)) == IconImage(RuvSS7StateRule::icon(QString::fromLatin1(path)));
}

// One line per item, indented by depth: its kind and id ("S0" stack,
// "LS1" link set, "L2" link, "RS0" route set, "R0" route, "CS0:3" CIC
// group set 0 of trunk board 3, "C300" CIC group).
void Describe(const QTreeWidgetItem *item, int depth, Shape *out)
{
    // Indexed by itemType. A value outside 1 to 7 is mapped to 0 and prints "?", so an item of an
    // unexpected type fails the shape comparison instead of reading past the array.
    static const char *const kKinds[] = {"?", "S", "LS", "L", "RS", "R", "CS", "C"};
    // The cast is unchecked, so Describe may only be given items of the page's own tree.
    const auto *ss7 = static_cast<const RuvSS7BrdSignalStackTreeWidgetItem *>(item);
    const int type = ss7->itemType >= 1 && ss7->itemType <= 7 ? ss7->itemType : 0;
    const QString text = item->text(0);
    QString id;
    if (type == kSs7ItemCicGroupSet) {
        // For "CIC Group Set[0] TrunkBoard=0-3" the captures are 0 and 3, giving "0:3". The number
        // before the hyphen is matched but not kept.
        const auto m = QRegularExpression(QStringLiteral("Set\\[(\\d+)\\] TrunkBoard=\\d+-(\\d+)")).match(text);
        id = m.captured(1) + ":" + m.captured(2);
    } else {
        // Takes the leftmost "ID=" in the label. In "Signaling Route ID=0 Active (LinkSetID=2)"
        // that is the route's own 0, not the 2 of its link set. A label with no match leaves the
        // id empty, so only the kind is printed.
        id = QRegularExpression(QStringLiteral("ID=(\\d+)")).match(text).captured(1);
    }
    // The parent is written before its children and each level adds two blanks, so a Shape lists
    // the tree top to bottom as it is seen on screen.
    out->push_back(std::string(2 * depth, ' ') + kKinds[type] + id.toStdString());
    for (int i = 0; i < item->childCount(); ++i)
        Describe(item->child(i), depth + 1, out);
}

// Each test gets its own simulator, API session and page. The usual round is seed() to change the
// simulator's model, load() to hand the board over and wait, then shape() for the visible tree and
// stack() for the records behind it. mark() and ss7Requests() show what was asked on the way.
class Ss7PageTest : public ::testing::Test {
protected:
    // The page is built only after the link to the simulator is up, since its loads send requests
    // over that link. The wait takes one event at a time and passes over those that are not
    // EVT_MC_LINKOK.
    void SetUp() override
    {
        krig::McRig::useFreshLogDir("ss7page");
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(krig::waitFor([] { return OAM_sr_waitevt(20) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK; }));
        host.resize(700, 600);
        page = new RuvSS7BrdSignalStackCfgTabPage(&host);
        board = boardItem(krig::kDemoSs7Board, BRD_TYPE_SS7);
    }

    // The time-out is put back to 22000 because the time-out test lowers it to 300 and does not
    // restore it itself. This runs before the members are destroyed, so the page still exists when
    // the API is closed.
    void TearDown() override
    {
        OAM_sr_settimeout(22000);
        OAM_Api_Uninit();
    }

    static RUVBOARD boardRecord(uint8_t brd, uint8_t type)
    {
        RUVBOARD r;
        r.nodeNo = krig::kDemoNode;
        r.brdNo = brd;
        r.brdType = type;
        r.brdStatus = 4;
        return r;
    }

    // The item stays owned by items until the fixture is destroyed, because the page keeps the
    // pointer it is handed. Growing the vector moves the unique_ptrs and not the items, so
    // pointers returned earlier stay valid.
    RuvSignalBoardTreeWidgetItem *boardItem(uint8_t brd, uint8_t type)
    {
        items.push_back(std::make_unique<RuvSignalBoardTreeWidgetItem>(nullptr, QStringList(QStringLiteral("board"))));
        items.back()->brdInfo = boardRecord(brd, type);
        return items.back().get();
    }

    // Changes the SS7 board brd of node 0 in mcsim's model.
    void seed(const Seed &change, uint8_t brd = krig::kDemoSs7Board)
    {
        // A failed ASSERT here leaves only seed(), not the calling test: the test is marked as
        // failed but runs on with the model unchanged.
        ASSERT_TRUE(rig.mc.network().updateNode(krig::kDemoNode, [&](mcsim::Node &n) { change(n.ss7.boards[brd]); }));
    }

    void addOtherSs7Board()
    {
        // Call this before seeding kOtherBoard or handing over an item for it, so that the
        // simulator has an SS7 board in that slot.
        ASSERT_TRUE(rig.mc.network().putBoard(krig::kDemoNode, {mcsim::SlotGroup::R, kOtherBoard}, mcsim::Board{mcsim::kBrdSs7}));
    }

    // Hands the item over and waits until the load it starts has run.
    bool load(const RuvSignalBoardTreeWidgetItem *item)
    {
        // Handing over starts the page's load timer, and the load is taken as done once that timer
        // is no longer active. False means the deadline passed first. A hand-over that starts no
        // timer, such as a null item, would come back true at once.
        page->updateSS7SiganlStackStatusProc(item);
        return krig::waitFor([&] { return !page->loadTimer()->isActive(); }, krig::kDeadlineMs);
    }
    bool load() { return load(board); }

    // Works from the labels and nesting of the tree items, not from the page's records, so a model
    // that is right behind a wrong tree still fails.
    Shape shape() const
    {
        Shape out;
        for (int i = 0; i < page->treeWidget()->topLevelItemCount(); ++i)
            Describe(page->treeWidget()->topLevelItem(i), 0, &out);
        return out;
    }

    // SS7 requests mcsim received from index from on.
    std::vector<mcsim::Record> ss7Requests(std::size_t from = 0) const
    {
        // Filters twice: the recorder's match keeps received messages from index from on, then the
        // loop keeps message types 0x14A0 to 0x14BB, both ends included. Other traffic on the link
        // therefore never disturbs a count or an emptiness check.
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.from = from;
        std::vector<mcsim::Record> out;
        for (auto &r : rig.mc.recorder().find(m))
            if (r.mt >= 0x14A0 && r.mt <= 0x14BB)
                out.push_back(r);
        return out;
    }
    // The number of records so far is also the index of the next one. Take it just before the
    // action under test and pass it to ss7Requests() to see only what that action caused.
    std::size_t mark() const { return rig.mc.recorder().size(); }

    // i is the position in tree order, not the stack id: with stacks 0 and 2 loaded, stack(1) is
    // stack 2. A position past the end throws. The reference is to the page's own record, so do
    // not use it after a load that drops the stack.
    SS7_STACK_INFO &stack(std::size_t i = 0) const { return *page->stackList().at(i); }

    // Declared first and so destroyed last: the simulator outlives the host widget and the page in
    // it.
    krig::McRig rig;
    QWidget host;
    RuvSS7BrdSignalStackCfgTabPage *page = nullptr;  // owned by host
    std::vector<std::unique_ptr<RuvSignalBoardTreeWidgetItem>> items;
    // The item for the demo's SS7 board, made in SetUp and owned by items. load() without an
    // argument hands over this one.
    RuvSignalBoardTreeWidgetItem *board = nullptr;
};

// ---- Order, grouping and drops -------------------------------------------------------------

struct ReloadCase {
    const char *name;
    Seed first;                           // the board before the first load
    Seed change;                          // then this change before the second load
    std::optional<mcsim::Script> script;  // and this answer bent during the second load
    Shape expect;                         // the tree after the second load
    int currentStackId;                   // -1: none
};

// The cases share one page, so each first empties the tree. The first load then builds from
// nothing, and the second has to update an existing tree in place, which is where order, index and
// drop mistakes show.
TEST_F(Ss7PageTest, ReloadsOrderGroupAndDropAsTheMcReports)
{
    // For cases whose second load sees the same model as the first, so that a difference in the
    // tree can come only from the script.
    const auto none = [](mcsim::Ss7Board &) {};
    const std::vector<ReloadCase> cases = {
        {"stacks 2 and 0 make stack 0 current",
         [](mcsim::Ss7Board &b) {
             // Added as 2 and then 0, but the tree must read 0, 2, and the stack at the top
             // becomes the current one.
             b.stacks[2] = Stack();
             b.stacks[0] = Stack();
         },
         none,
         std::nullopt,
         {"S0", "S2"},
         0},
        {"link sets 3, then 1 and 2, read 1, 2, 3",
         [](mcsim::Ss7Board &b) {
             b.stacks[0] = Stack();
             b.stacks[0].linkSets[3] = LinkSet();
         },
         [](mcsim::Ss7Board &b) {
             // Link set 3 already has an item from the first load, so 1 and 2 have to be inserted
             // above it; appending them would read 3, 1, 2.
             b.stacks[0].linkSets[1] = LinkSet();
             b.stacks[0].linkSets[2] = LinkSet();
         },
         std::nullopt,
         {"S0", "  LS1", "  LS2", "  LS3"},
         0},
        {"a new link set stands before the route sets and CIC group sets",
         [](mcsim::Ss7Board &b) {
             // A stack's children stand in the order link sets, route sets, CIC group sets. Link
             // set 4 arrives when the other two kinds already have items, so it has to go in at
             // the top.
             b.stacks[0] = Stack();
             b.stacks[0].routeSets[0] = RouteSet();
             b.stacks[0].cicGrps[1] = Cic(0);
         },
         [](mcsim::Ss7Board &b) { b.stacks[0].linkSets[4] = LinkSet(); },
         std::nullopt,
         {"S0", "  LS4", "  RS0", "  CS0:0", "    C1"},
         0},
        {"a vanished link set takes its links",
         [](mcsim::Ss7Board &b) {
             // Dropping link set 0 must take links 0 and 1 with it and leave link 2 alone. Link
             // set 1 keeps its id but moves up to position 0, which the treeIndex check after the
             // load verifies.
             b.stacks[0] = Stack();
             b.stacks[0].linkSets[0] = LinkSet();
             b.stacks[0].linkSets[0].links[0] = Link(0, 0, {0, 0, 0, 16});
             b.stacks[0].linkSets[0].links[1] = Link(1, 1, {0, 0, 0, 17});
             b.stacks[0].linkSets[1] = LinkSet();
             b.stacks[0].linkSets[1].links[2] = Link(2, 2, {0, 0, 0, 18});
         },
         [](mcsim::Ss7Board &b) { b.stacks[0].linkSets.erase(0); },
         std::nullopt,
         {"S0", "  LS1", "    L2"},
         0},
        {"a failed link-set id query keeps the link sets",
         [](mcsim::Ss7Board &b) {
             // The script lets the stack id query pass and refuses the next one, for link sets,
             // with -1. Link set 1 is already gone from the model, but with no list to compare
             // against the page must keep both.
             b.stacks[0] = Stack();
             b.stacks[0].linkSets[0] = LinkSet();
             b.stacks[0].linkSets[1] = LinkSet();
         },
         [](mcsim::Ss7Board &b) { b.stacks[0].linkSets.erase(1); },
         mcsim::Script{.mt = krig::kMtGetIds, .skip = 1, .times = 1, .ret = -1},
         {"S0", "  LS0", "  LS1"},
         0},
        {"an empty answer drops every link set and route set",
         [](mcsim::Ss7Board &b) {
             // The counterpart of the refused query above: here the query succeeds with an empty
             // list, which is a real answer, so the link set goes, and the route set goes together
             // with its route.
             b.stacks[0] = Stack();
             b.stacks[0].linkSets[0] = LinkSet();
             b.stacks[0].routeSets[0] = RouteSet();
             b.stacks[0].routeSets[0].routes[0] = Route(0);
         },
         [](mcsim::Ss7Board &b) {
             b.stacks[0].linkSets.clear();
             b.stacks[0].routeSets.clear();
         },
         std::nullopt,
         {"S0"},
         0},
        {"no stack empties the tree",
         [](mcsim::Ss7Board &b) { b.stacks[0] = Stack(); },
         [](mcsim::Ss7Board &b) { b.stacks.clear(); },
         std::nullopt,
         {},
         -1},
        {"CIC groups on trunk boards 3, 5, 3 give two sets",
         [](mcsim::Ss7Board &b) { b.stacks[0] = Stack(); },
         [](mcsim::Ss7Board &b) {
             // Sets are formed in the order the groups are read: group 1 opens set 0 for board 3,
             // group 2 opens set 1 for board 5, and group 3 joins set 0 because its board already
             // has one.
             b.stacks[0].cicGrps[1] = Cic(3);
             b.stacks[0].cicGrps[2] = Cic(5);
             b.stacks[0].cicGrps[3] = Cic(3);
         },
         std::nullopt,
         {"S0", "  CS0:3", "    C1", "    C3", "  CS1:5", "    C2"},
         0},
        {"a CIC group that moved board goes to that board's set",
         [](mcsim::Ss7Board &b) {
             // Group 3 starts in set 0. Writing 5 into v[1] changes its trunk board, so the second
             // load must move it under set 1, while set 0 stays because group 1 is still in it.
             b.stacks[0] = Stack();
             b.stacks[0].cicGrps[1] = Cic(3);
             b.stacks[0].cicGrps[2] = Cic(5);
             b.stacks[0].cicGrps[3] = Cic(3);
         },
         [](mcsim::Ss7Board &b) { b.stacks[0].cicGrps[3].v[1] = 5; },
         std::nullopt,
         {"S0", "  CS0:3", "    C1", "  CS1:5", "    C2", "    C3"},
         0},
        {"a set whose groups all moved goes",
         [](mcsim::Ss7Board &b) {
             // Once group 1 moves to board 5, set 0 is empty and goes. The remaining set keeps
             // index 1 although it is now the only one; indexes are not closed up.
             b.stacks[0] = Stack();
             b.stacks[0].cicGrps[1] = Cic(3);
             b.stacks[0].cicGrps[2] = Cic(5);
         },
         [](mcsim::Ss7Board &b) { b.stacks[0].cicGrps[1].v[1] = 5; },
         std::nullopt,
         {"S0", "  CS1:5", "    C1", "    C2"},
         0},
        {"a refused CIC group id query drops the stack's CIC groups",
         [](mcsim::Ss7Board &b) {
             // Unlike the link sets, CIC groups do not survive a refused id query: both groups and
             // their sets are expected to go, leaving the bare stack.
             b.stacks[0] = Stack();
             b.stacks[0].cicGrps[1] = Cic(3);
             b.stacks[0].cicGrps[2] = Cic(5);
         },
         none,
         // Stack, link-set and route-set id queries pass; the CIC group one is refused.
         mcsim::Script{.mt = krig::kMtGetIds, .skip = 3, .times = 1, .ret = -1},
         {"S0"},
         0},
        {"a listed CIC group whose read is refused goes with its set",
         [](mcsim::Ss7Board &b) {
             // Only the first CIC read of the second load is refused, which is the one for group
             // 1. It was alone in set 0, so the set goes too, and group 2 stays in set 1.
             b.stacks[0] = Stack();
             b.stacks[0].cicGrps[1] = Cic(3);
             b.stacks[0].cicGrps[2] = Cic(5);
         },
         none,
         mcsim::Script{.mt = krig::kMtGetCic, .times = 1, .ret = -301},
         {"S0", "  CS1:5", "    C2"},
         0},
        {"a refused read keeps a group whose set another group fills",
         [](mcsim::Ss7Board &b) {
             // Same refusal as in the case before, but group 2 is read well and keeps set 0 in
             // use. Group 1 then stays in the tree beside it.
             b.stacks[0] = Stack();
             b.stacks[0].cicGrps[1] = Cic(3);
             b.stacks[0].cicGrps[2] = Cic(3);
         },
         none,
         mcsim::Script{.mt = krig::kMtGetCic, .times = 1, .ret = -301},
         {"S0", "  CS0:3", "    C1", "    C2"},
         0},
        {"CIC group 300 is built and kept",
         [](mcsim::Ss7Board &b) {
             // 300 does not fit in a byte: 300 & 0xFF is 44. Group 44 is added on the same board
             // so that an id cut to its low byte would make the two groups collide instead of
             // giving two items.
             b.stacks[0] = Stack();
             b.stacks[0].cicGrps[300] = Cic(1);
             b.stacks[0].cicGrps[44] = Cic(1);
         },
         none,
         std::nullopt,
         {"S0", "  CS0:1", "    C44", "    C300"},
         0},
    };
    for (const ReloadCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the stacks and loading drops what the previous case left, so cases do not
        // depend on their order.
        seed([](mcsim::Ss7Board &b) { b.stacks.clear(); });
        ASSERT_TRUE(load());  // every case starts from an empty tree
        seed(c.first);
        ASSERT_TRUE(load());
        // The item pointers of the first load, kept to check later that the second load reused
        // them and did not rebuild the stacks.
        std::vector<const QTreeWidgetItem *> before;
        for (const auto &s : page->stackList())
            before.push_back(s->item);
        seed(c.change);
        // Set only now, after the first load, so that the skip and times counts run over the
        // requests of the second load alone.
        if (c.script)
            rig.mc.script(*c.script);
        ASSERT_TRUE(load());
        rig.mc.clearScripts();
        EXPECT_EQ(shape(), c.expect);
        if (c.currentStackId < 0) {
            EXPECT_EQ(page->currentStack(), nullptr);
        } else {
            ASSERT_NE(page->currentStack(), nullptr);
            EXPECT_EQ(page->currentStack()->stackId, c.currentStackId);
            // The tree's selection and the page's idea of the current stack must name the same
            // item, or a later action would work on a stack other than the one highlighted.
            EXPECT_EQ(page->treeWidget()->currentItem(), page->currentStack()->item);
        }
        // Records stand in tree order; a kept stack keeps its item.
        for (std::size_t i = 0; i < page->stackList().size(); ++i) {
            const SS7_STACK_INFO &s = stack(i);
            // treeIndex has to be renumbered after each insert and drop. It equals the position in
            // the list, not the entity's id.
            EXPECT_EQ(s.treeIndex, static_cast<int>(i));
            for (std::size_t k = 0; k < s.linkSets.size(); ++k)
                EXPECT_EQ(s.linkSets[k]->treeIndex, static_cast<int>(k));
            // Positions of the two loads can be matched only while the number of stacks is the
            // same, so the case that drops its stack is left out of this check.
            if (i < before.size() && before.size() == page->stackList().size()) {
                EXPECT_EQ(s.item, before[i]);
            }
        }
        EXPECT_TRUE(page->loadProgressBar()->isHidden());
    }
}

// A set's index is the smallest free one when it is made; a dropped set's
// index goes to the next new set.
TEST_F(Ss7PageTest, ADroppedSetIndexGoesToTheNextNewSet)
{
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].cicGrps[1] = Cic(3);
        b.stacks[0].cicGrps[2] = Cic(5);
    });
    ASSERT_TRUE(load());
    EXPECT_EQ(shape(), (Shape{"S0", "  CS0:3", "    C1", "  CS1:5", "    C2"}));
    // Set 0 goes with its only group. Set 1 must not slide down to index 0.
    seed([](mcsim::Ss7Board &b) { b.stacks[0].cicGrps.erase(1); });
    ASSERT_TRUE(load());
    EXPECT_EQ(shape(), (Shape{"S0", "  CS1:5", "    C2"}));
    // Board 7 has no set yet, and the smallest free index is the 0 that board 3 gave up. Sets
    // stand by index, so the new one is shown above the older set 1.
    seed([](mcsim::Ss7Board &b) { b.stacks[0].cicGrps[4] = Cic(7); });
    ASSERT_TRUE(load());
    EXPECT_EQ(shape(), (Shape{"S0", "  CS0:7", "    C4", "  CS1:5", "    C2"}));
}

// The shipped demo's SS7 board: two stacks, stack 0 active with an SS7 link
// and a host link, a route, CIC groups on two trunk boards, one of them 300.
TEST_F(Ss7PageTest, TheShippedDemoBoardLoads)
{
    // The search starts from the directory of the running test binary, so the result does not
    // depend on the working directory. /proc/self/exe makes this work on Linux only.
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    ASSERT_TRUE(demo);
    mcsim::LoadScenario(*demo, rig.mc.network());
    ASSERT_TRUE(load());
    EXPECT_EQ(shape(), (Shape{"S0", "  LS0", "    L0", "    L1", "  RS0", "    R0", "  CS0:0", "    C1", "  CS1:1",
                              "    C300", "S1"}));
    EXPECT_EQ(stack().activeState, kSs7Active);
    EXPECT_EQ(stack(1).activeState, kSs7Deactive);
    // Link 1 is the demo's host link. Its label has its own form, so the text shows that the page
    // told the two link types apart.
    EXPECT_TRUE(stack().linkSets[0]->links[1]->item->text(0).contains(QStringLiteral("HostLink(")));
}

// Another board: the first load of it drops every stack of the old board
// and clears currentStack before choosing the new board's first stack.
TEST_F(Ss7PageTest, AnotherBoardReplacesEveryStack)
{
    addOtherSs7Board();
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0] = Stack();
        b.stacks[0].linkSets[0] = LinkSet();
        b.stacks[1] = Stack();
    });
    // The other board has stack 5 and neither 0 nor 1, so a stack left over from the first board
    // would be visible in the shape.
    seed([](mcsim::Ss7Board &b) { b.stacks[5] = Stack(1000); }, kOtherBoard);
    ASSERT_TRUE(load());
    EXPECT_EQ(shape(), (Shape{"S0", "  LS0", "S1"}));
    ASSERT_TRUE(load(boardItem(kOtherBoard, BRD_TYPE_SS7)));
    EXPECT_EQ(shape(), (Shape{"S5"}));
    ASSERT_NE(page->currentStack(), nullptr);
    EXPECT_EQ(page->currentStack()->stackId, 5);
    // The board is kept in two places, in the stack's record and in the page, and both have to
    // follow the hand-over.
    EXPECT_EQ(page->currentStack()->ss7Brd, (SS7_BRD{krig::kDemoNode, kOtherBoard}));
    EXPECT_EQ(page->ss7Brd(), (SS7_BRD{krig::kDemoNode, kOtherBoard}));
}

// ---- State display rule -------------------------------------------------------------------

// Every kind in state 0, 1, 2 and an undocumented 7, read successfully or
// refused with -527 or -537 (mcsim keeps the body it would have sent).
TEST_F(Ss7PageTest, StateDisplayRuleForEveryKindStateAndError)
{
    // Runs 4 states by 3 read results by 6 kinds, 72 combinations, each checked for label, icon
    // and stored state.
    struct Mode {
        const char *name;
        // Empty for an ordinary read. Otherwise it is the code the script returns, which is a
        // different number from the error in name.
        std::optional<int16_t> ret;
        const char *prefix;
    };
    const Mode modes[] = {{"read", std::nullopt, nullptr},
                          {"-527", int16_t(-127), "Config Error ["},
                          {"-537", int16_t(-146), "Device Busy ["}};
    struct State {
        uint8_t value;
        // The wording for a good read; bracketed is the wording inside the error prefix. They
        // differ only for state 1, which reads "Active" on its own but "Activation failure" after
        // a refusal.
        const char *plain;
        const char *bracketed;
    };
    const State states[] = {{0, "Deactive", "Deactive"},
                            {1, "Active", "Activation failure"},
                            {2, "Active", "Active"},
                            {7, "Unknown", "Unknown"}};
    struct Kind {
        const char *name;
        int id;
        // A function and not a pointer, because the table is built before the first load, when
        // there is no stack to look in. The same holds for stored.
        std::function<QTreeWidgetItem *()> item;
        std::function<unsigned char()> stored;
        const char *icon1;
        const char *icon2;
    };
    // Two kinds leave the common pattern: a stack in state 1 shows the link-error icon where the
    // others show the failure icon, and a CIC group in state 2 has an icon of its own.
    const std::vector<Kind> kinds = {
        {"stack", 0, [&] { return stack().item; }, [&] { return stack().activeState; },
         ":/images/active_link_error_.bmp", ":/images/active_connect-ok_.bmp"},
        {"link set", 0, [&] { return stack().linkSets.at(0)->item; },
         [&] { return stack().linkSets.at(0)->activeState; }, ":/images/active_fail.PNG",
         ":/images/active_connect-ok_.bmp"},
        {"link", 0, [&] { return stack().linkSets.at(0)->links.at(0)->item; },
         [&] { return stack().linkSets.at(0)->links.at(0)->activeState; }, ":/images/active_fail.PNG",
         ":/images/active_connect-ok_.bmp"},
        {"route set", 0, [&] { return stack().routeSets.at(0)->item; },
         [&] { return stack().routeSets.at(0)->activeState; }, ":/images/active_fail.PNG",
         ":/images/active_connect-ok_.bmp"},
        {"route", 0, [&] { return stack().routeSets.at(0)->routes.at(0)->item; },
         [&] { return stack().routeSets.at(0)->routes.at(0)->activeState; }, ":/images/active_fail.PNG",
         ":/images/active_connect-ok_.bmp"},
        {"CIC group", 1, [&] { return stack().cicGroupSets.at(0)->cicGroups.at(0)->item; },
         [&] { return stack().cicGroupSets.at(0)->cicGroups.at(0)->activeState; }, ":/images/active_fail.PNG",
         ":/images/cicgroup.bmp"},
    };
    for (const State &st : states) {
        seed([&](mcsim::Ss7Board &b) {
            b.stacks.clear();
            mcsim::Ss7Stack &s = b.stacks[0] = Stack(582, st.value);
            s.linkSets[0] = LinkSet();
            s.linkSets[0].links[0] = Link(0, 0, {0, 0, 0, 16});
            s.routeSets[0] = RouteSet();
            s.routeSets[0].routes[0] = Route(0);
            s.cicGrps[1] = Cic(0);
            // Gives the five entities below the stack the same state; the stack itself got it
            // through its constructor above.
            s.linkSets[0].active = s.linkSets[0].links[0].active = s.routeSets[0].active =
                s.routeSets[0].routes[0].active = s.cicGrps[1].active = st.value;
        });
        for (const Mode &mode : modes) {
            SCOPED_TRACE(std::string("state ") + std::to_string(st.value) + ", " + mode.name);
            // Only the six configuration reads are bent. The id queries still succeed, so each
            // entity is listed and then meets the refusal at its own read.
            if (mode.ret)
                for (uint16_t mt : {krig::kMtGetStack, krig::kMtGetLinkSet, krig::kMtGetLink, krig::kMtGetRouteSet, krig::kMtGetRoute, krig::kMtGetCic})
                    rig.mc.script({.mt = mt, .ret = *mode.ret});
            ASSERT_TRUE(load());
            rig.mc.clearScripts();
            for (const Kind &k : kinds) {
                SCOPED_TRACE(k.name);
                ASSERT_EQ(stack().linkSets.size(), 1u);
                // For state 1 refused with -527 this gives "Config Error [Activation failure]",
                // and for the same state read well just "Active".
                const QString text = mode.ret
                                         ? QString::fromLatin1(mode.prefix) + QString::fromLatin1(st.bracketed) + "]"
                                         : QString::fromLatin1(st.plain);
                // The "=0 " in front and the blank behind pin the whole state text. Without them
                // "Active" could also be found further along in the label.
                EXPECT_TRUE(k.item()->text(0).contains("=" + QString::number(k.id) + " " + text + " "))
                    << k.item()->text(0).toStdString();
                // A refusal outranks the state: the delete icon is shown whatever the body said. A
                // state other than 0, 1 or 2 gets the warning icon.
                const char *icon = mode.ret        ? ":/images/delete.bmp"
                                   : st.value == 0 ? ":/images/deactive.PNG"
                                   : st.value == 1 ? k.icon1
                                   : st.value == 2 ? k.icon2
                                                   : ":/images/active_warning.bmp";
                EXPECT_TRUE(HasIcon(k.item(), icon)) << icon;
                // After a refusal the record holds 100 in place of the state, even though the
                // label still names the state that came in the body.
                EXPECT_EQ(k.stored(), mode.ret ? 100 : st.value);
            }
        }
    }
}

// A configuration read the MC refuses with -1 or a positive code is no read:
// the entity is not shown, its pane never opens for it, and a re-read so
// refused after a Modify leaves the entity showing its id only, none of the
// values read before.
TEST_F(Ss7PageTest, ARefusedReadWithMinusOneOrAPositiveCodeShowsNothing)
{
    // One entity of each kind, so that refusing a single kind shows exactly what disappears with
    // it.
    const auto full = [](mcsim::Ss7Board &b) {
        b.stacks.clear();
        mcsim::Ss7Stack &s = b.stacks[0] = Stack(582, mcsim::kSs7Deactive);
        s.linkSets[0] = LinkSet();
        s.linkSets[0].links[0] = Link(0, 0, {0, 0, 0, 16});
        s.routeSets[0] = RouteSet();
        s.routeSets[0].routes[0] = Route(0);
        s.cicGrps[1] = Cic(0);
    };
    struct Case {
        const char *name;
        uint16_t mt;
        Shape expect;
        QWidget *pane;
        std::function<QTreeWidgetItem *()> item;  // the entity's item after a clean load
        // Sends the signal the pane gives after a successful Modify, which makes the page read
        // that one entity again.
        std::function<void()> reread;
        QString unread;  // its label after a refused re-read
    };
    // A refused parent hides its children as well: without link set 0 its link is not shown, and
    // without the stack nothing is. A refused CIC group takes its set along, since the set would
    // be empty.
    const std::vector<Case> cases = {
        {"stack", krig::kMtGetStack, {}, page->stackPane(), [&] { return stack().item; },
         [&] { emit page->stackPane()->sendModifyStackSucceed(0); }, "Stack ID=0 (not read)"},
        {"link set", krig::kMtGetLinkSet, {"S0", "  RS0", "    R0", "  CS0:0", "    C1"}, page->linkSetPane(),
         [&] { return stack().linkSets.at(0)->item; }, [&] { emit page->linkSetPane()->sendModifyLinkSetSucceed(0, 0); },
         "Link Set ID=0 (not read)"},
        {"link", krig::kMtGetLink, {"S0", "  LS0", "  RS0", "    R0", "  CS0:0", "    C1"}, page->linkPane(),
         [&] { return stack().linkSets.at(0)->links.at(0)->item; },
         [&] { emit page->linkPane()->generalTab()->sendModifyLinkSucceed(0, 0, 0); }, "Link ID=0 (not read)"},
        {"route set", krig::kMtGetRouteSet, {"S0", "  LS0", "    L0", "  CS0:0", "    C1"}, page->routeSetPane(),
         [&] { return stack().routeSets.at(0)->item; },
         [&] { emit page->routeSetPane()->sendModifyStackRouteSetSucceed(0, 0); },
         "Signaling Route Set ID=0 (not read)"},
        {"route", krig::kMtGetRoute, {"S0", "  LS0", "    L0", "  RS0", "  CS0:0", "    C1"}, page->routePane(),
         [&] { return stack().routeSets.at(0)->routes.at(0)->item; },
         [&] { emit page->routePane()->sendModifyStackRouteSucceed(0, 0, 0); },
         "Signaling Route ID=0 (not read)"},
        {"CIC group", krig::kMtGetCic, {"S0", "  LS0", "    L0", "  RS0", "    R0"}, page->cicGroupPane(),
         [&] { return stack().cicGroupSets.at(0)->cicGroups.at(0)->item; },
         [&] { emit page->cicGroupPane()->generalTab()->sendModifySatckCicGroupSucceed(0, 1); },
         "CIC Group ID=1 (not read)"},
    };
    for (const Case &c : cases) {
        // These codes are unlike the refusals of the state display test, where the body still
        // counted and the entity stayed visible. Here the answer must be treated as no data.
        for (const int16_t code : {int16_t(-1), int16_t(7)}) {
            SCOPED_TRACE(std::string(c.name) + " refused with " + std::to_string(code));
            seed([](mcsim::Ss7Board &b) { b.stacks.clear(); });
            ASSERT_TRUE(load());
            seed(full);
            // The tree was emptied just before, so the refused read is the first the page ever
            // does for this entity and there are no older values to fall back on.
            rig.mc.script({.mt = c.mt, .ret = code});
            ASSERT_TRUE(load());
            EXPECT_EQ(shape(), c.expect);
            // Whatever the operator clicks, the refused entity's pane never shows
            // (a pane never shown waits out of sight, outside the splitter).
            const auto shown = [&] { return page->splitter()->indexOf(c.pane) >= 0 && !c.pane->isHidden(); };
            // The items are gathered first so that no iterator is walking the tree while the click
            // handler runs.
            std::vector<QTreeWidgetItem *> all;
            for (QTreeWidgetItemIterator it(page->treeWidget()); *it; ++it)
                all.push_back(*it);
            for (QTreeWidgetItem *item : all) {
                page->clickedSS7BrdSignalStackItemProc(static_cast<RuvSS7BrdSignalStackTreeWidgetItem *>(item));
                EXPECT_FALSE(shown()) << item->text(0).toStdString();
            }
            EXPECT_FALSE(shown());
            rig.mc.clearScripts();

            // A clean load brings the entity into the tree with real values, so that the refused
            // re-read below has something to wipe from the label.
            ASSERT_TRUE(load());
            EXPECT_FALSE(c.item()->text(0).contains("not read"));
            // The script can be cleared right after reread() because the signal runs the re-read
            // before emit returns. A queued connection would let the read through unrefused.
            rig.mc.script({.mt = c.mt, .ret = code});
            c.reread();
            rig.mc.clearScripts();
            EXPECT_EQ(c.item()->text(0).toStdString(), c.unread.toStdString());
            // With no valid read there is no state to show, so the icon has to be taken off and
            // not left at the last one.
            EXPECT_TRUE(c.item()->icon(0).isNull());
        }
    }
}

// Active, but the status byte says unavailable: the link-error icon.
TEST_F(Ss7PageTest, ActiveButUnavailableShowsTheLinkErrorIcon)
{
    // The active fields stay as the builders set them and only the status bytes change, so the
    // icons below can come from nothing else. The route set keeps its status in dpcst, the other
    // kinds in st.
    seed([](mcsim::Ss7Board &b) {
        mcsim::Ss7Stack &s = b.stacks[0] = Stack();
        s.linkSets[0] = LinkSet();
        s.linkSets[0].st = 2;  // transfer prohibited
        s.linkSets[0].links[0] = Link(0, 0, {0, 0, 0, 16});
        s.linkSets[0].links[0].st = 3;  // available, but failed
        s.routeSets[0] = RouteSet();
        s.routeSets[0].dpcst = 0;
        s.routeSets[0].routes[0] = Route(0);
        s.routeSets[0].routes[0].st = 0;
    });
    ASSERT_TRUE(load());
    const SS7_STACK_INFO &s = stack();
    // The casts give the list one common element type, which a braced list in a range-for needs.
    for (const QTreeWidgetItem *item : {static_cast<const QTreeWidgetItem *>(s.linkSets[0]->item),
                                        static_cast<const QTreeWidgetItem *>(s.linkSets[0]->links[0]->item),
                                        static_cast<const QTreeWidgetItem *>(s.routeSets[0]->item),
                                        static_cast<const QTreeWidgetItem *>(s.routeSets[0]->routes[0]->item)}) {
        SCOPED_TRACE(item->text(0).toStdString());
        EXPECT_TRUE(HasIcon(item, ":/images/active_link_error_.bmp"));
    }
    // Once available, the connected icon.
    seed([](mcsim::Ss7Board &b) { b.stacks[0].routeSets[0].dpcst = 1; });
    // The second load updates the item already in the tree, so this also checks that an error icon
    // is replaced and does not stick.
    ASSERT_TRUE(load());
    EXPECT_TRUE(HasIcon(stack().routeSets[0]->item, ":/images/active_connect-ok_.bmp"));
}

// Compares whole labels, blanks included: the stack has one after "OPC=", the link set has none
// after "APC=", and the host link writes "linkId = 7". Describe() and other tests read these
// texts, so a change of wording reaches beyond this test.
TEST_F(Ss7PageTest, LabelsOfEveryKind)
{
    seed([](mcsim::Ss7Board &b) {
        mcsim::Ss7Stack &s = b.stacks[0] = Stack(582);
        s.linkSets[0] = LinkSet(582);
        s.linkSets[0].links[0] = Link(0, 3, {0, 0, 0, 16});
        // The arguments come back in the label in this order: link id 1, SLC 1, node 0, board 1,
        // remote link id 7.
        s.linkSets[0].links[1] = HostLink(1, 1, 0, 1, 7);
        // Shown at the end of the label as LUC=5, while link 0 shows LUC=0.
        s.linkSets[0].links[1].cnt = 5;
        s.routeSets[0] = RouteSet(582);
        s.routeSets[0].routes[0] = Route(0);
        // Trunk board 1, base CIC 33 and span 2. The label joins node, board and span to
        // "Span=0-1-2".
        s.cicGrps[300] = Cic(1, 33, 2);
        b.stacks[1] = Stack(4321, mcsim::kSs7Deactive);
        // Selects the longer point code. With 8 bits in each part, 4321 is 16 * 256 + 225 and
        // reads 0-16-225. The 582 used elsewhere is split into 3, 8 and 3 bits: 72 * 8 + 6 reads
        // 0-72-6.
        b.stacks[1].dpclen = 2;
    });
    ASSERT_TRUE(load());
    const SS7_STACK_INFO &s = stack();
    const std::pair<const QTreeWidgetItem *, const char *> expect[] = {
        {s.item, "Stack ID=0 Active (OPC= 0-72-6)"},
        {s.linkSets[0]->item, "Link Set ID=0 Active (APC=0-72-6)"},
        {s.linkSets[0]->links[0]->item, "Link ID=0 Active (LinkSLC=3 Channel=0-0-0-16)LUC=0"},
        {s.linkSets[0]->links[1]->item, "Link ID=1 Deactive HostLink(LinkSLC=1 nodeNo=0 brdNo=1 linkId = 7)LUC=5"},
        {s.routeSets[0]->item, "Signaling Route Set ID=0 Active (DPC=0-72-6)"},
        {s.routeSets[0]->routes[0]->item, "Signaling Route ID=0 Active (LinkSetID=0)"},
        {s.cicGroupSets[0]->item, "CIC Group Set[0] TrunkBoard=0-1"},
        {s.cicGroupSets[0]->cicGroups[0]->item, "CIC Group ID=300 Active (DPC=0-72-6 BaseCIC=33 Span=0-1-2)"},
        {stack(1).item, "Stack ID=1 Deactive (OPC= 0-16-225)"},
    };
    for (const auto &[item, text] : expect)
        EXPECT_EQ(item->text(0).toStdString(), text);
    EXPECT_TRUE(HasIcon(s.cicGroupSets[0]->item, ":/images/CICG.bmp"));
    // A CIC group set is the page's own grouping by trunk board and has no state of its own to
    // read, so it stays at 0 and has a fixed icon.
    EXPECT_EQ(s.cicGroupSets[0]->activeState, 0);
    EXPECT_EQ(s.cicGroupSets[0]->cicGroups[0]->cicGrpId, 300);
    // The key is only the low byte, 44 for group 300, and so cannot tell group 300 from group 44.
    // Look groups up by cicGrpId.
    EXPECT_EQ(s.cicGroupSets[0]->cicGroups[0]->cicGrpKey, 300 & 0xFF);
    // The route must point at the stack's own list and not at a copy, so that it sees link sets
    // that later loads add or drop.
    EXPECT_EQ(s.routeSets[0]->routes[0]->stackLinkSets, &s.linkSets);
}

// ---- Single re-reads --------------------------------------------------------------------------

TEST_F(Ss7PageTest, PaneSignalsReReadTheirEntityAlone)
{
    seed([](mcsim::Ss7Board &b) {
        mcsim::Ss7Stack &s = b.stacks[0] = Stack(582);
        s.linkSets[0] = LinkSet(582);
        s.linkSets[0].links[0] = Link(0, 3, {0, 0, 0, 16});
        s.routeSets[0] = RouteSet(582);
        s.routeSets[0].routes[0] = Route(0);
        s.cicGrps[300] = Cic(1, 33, 2);
    });
    ASSERT_TRUE(load());
    // The reference and the item pointers in the table stay good for the whole test, because a
    // single re-read updates the record and item in place.
    const SS7_STACK_INFO &s = stack();
    struct Case {
        const char *name;
        std::function<void(mcsim::Ss7Stack &)> change;
        std::function<void()> fire;
        const QTreeWidgetItem *item;
        uint16_t mt;
        const char *label;
        const char *icon;
    };
    // The point codes follow the 3-8-3 split: 583 is 72 * 8 + 7 and reads 0-72-7, 584 is 73 * 8
    // and reads 0-73-0. The route is sent to link set 2, which the stack does not have; the label
    // shows the number as read.
    const std::vector<Case> cases = {
        {"stack", [](mcsim::Ss7Stack &st) { st.opc = 583; }, [&] { emit page->stackPane()->sendModifyStackSucceed(0); },
         s.item, krig::kMtGetStack, "Stack ID=0 Active (OPC= 0-72-7)", ":/images/active_connect-ok_.bmp"},
        // The link-set re-read names activation failure "Deactive".
        {"link set", [](mcsim::Ss7Stack &st) { st.linkSets[0].active = mcsim::kSs7ActivationFailure; },
         [&] { emit page->linkSetPane()->sendModifyLinkSetSucceed(0, 0); }, s.linkSets[0]->item, krig::kMtGetLinkSet,
         "Link Set ID=0 Deactive (APC=0-72-6)", ":/images/active_fail.PNG"},
        {"link", [](mcsim::Ss7Stack &st) { st.linkSets[0].links[0].rec[3] = 9; },
         [&] { emit page->linkPane()->generalTab()->sendModifyLinkSucceed(0, 0, 0); }, s.linkSets[0]->links[0]->item,
         krig::kMtGetLink, "Link ID=0 Active (LinkSLC=9 Channel=0-0-0-16)LUC=0", ":/images/active_connect-ok_.bmp"},
        {"route set", [](mcsim::Ss7Stack &st) { st.routeSets[0].dpc = 584; },
         [&] { emit page->routeSetPane()->sendModifyStackRouteSetSucceed(0, 0); }, s.routeSets[0]->item, krig::kMtGetRouteSet,
         "Signaling Route Set ID=0 Active (DPC=0-73-0)", ":/images/active_connect-ok_.bmp"},
        {"route", [](mcsim::Ss7Stack &st) { st.routeSets[0].routes[0].sid = 2; },
         [&] { emit page->routePane()->sendModifyStackRouteSucceed(0, 0, 0); }, s.routeSets[0]->routes[0]->item,
         krig::kMtGetRoute, "Signaling Route ID=0 Active (LinkSetID=2)", ":/images/active_connect-ok_.bmp"},
        // Found and re-read by its whole id; state 1 shows the link-error icon here.
        {"CIC group 300",
         [](mcsim::Ss7Stack &st) {
             st.cicGrps[300].basecic = 65;
             st.cicGrps[300].active = mcsim::kSs7ActivationFailure;
         },
         [&] { emit page->cicGroupPane()->generalTab()->sendModifySatckCicGroupSucceed(0, 300); },
         s.cicGroupSets[0]->cicGroups[0]->item, krig::kMtGetCic, "CIC Group ID=300 Active (DPC=0-72-6 BaseCIC=65 Span=0-1-2)",
         ":/images/active_link_error_.bmp"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        seed([&](mcsim::Ss7Board &b) { c.change(b.stacks[0]); });
        // Taken after the seed and just before the signal, so that only the requests of this one
        // re-read are counted.
        const std::size_t from = mark();
        c.fire();
        // Checked without waiting, since the re-read is finished when the emit returns.
        EXPECT_EQ(c.item->text(0).toStdString(), c.label);
        EXPECT_TRUE(HasIcon(c.item, c.icon));
        // One configuration read of that entity, never an id query.
        std::size_t reads = 0;
        // Requests of other kinds are tolerated. What must hold is that no id query is sent and
        // that the entity's own configuration read comes exactly once.
        for (const auto &r : ss7Requests(from)) {
            EXPECT_NE(r.mt, krig::kMtGetIds);
            reads += r.mt == c.mt ? 1 : 0;
        }
        EXPECT_EQ(reads, 1u);
    }
    const std::vector<mcsim::Record> cic = ss7Requests(0);
    // Searching from the end finds the re-read of the last case, not the CIC read of the first
    // load.
    const auto last = std::find_if(cic.rbegin(), cic.rend(), [](const auto &r) { return r.mt == krig::kMtGetCic; });
    ASSERT_NE(last, cic.rend());
    // Body after the 12-byte header: node, board, stack, then the id 300 big-endian.
    ASSERT_GE(last->bytes.size(), 17u);
    // 300 is 0x012C, so the high byte 0x01 comes first and 0x2C after it. An id cut to one byte
    // would lose the 0x01 and ask for group 44.
    EXPECT_EQ(last->bytes[15], 0x01);
    EXPECT_EQ(last->bytes[16], 0x2C);
}

// An entity the MC dropped meanwhile: its re-read fails, the record and
// item stay, unread, the item showing its id only. One the page does not
// hold: nothing is asked.
TEST_F(Ss7PageTest, AFailedReReadLeavesTheRecordAndAnUnknownOneAsksNothing)
{
    seed([](mcsim::Ss7Board &b) {
        mcsim::Ss7Stack &s = b.stacks[0] = Stack(582);
        s.linkSets[0] = LinkSet(582);
        s.routeSets[0] = RouteSet(582);
        s.routeSets[0].routes[0] = Route(0);
        s.cicGrps[7] = Cic(1);
    });
    ASSERT_TRUE(load());
    SS7_STACK_INFO &s = stack();
    // Kept from before the re-read, to show that a failed read leaves the stored values alone.
    const int32_t apc = s.linkSets[0]->linkSetInfo.apc;
    const uint16_t baseCic = s.cicGroupSets[0]->cicGroups[0]->baseCic;
    // Changed in the simulator only. The page is not reloaded, so it still holds both entities and
    // will ask for them.
    seed([](mcsim::Ss7Board &b) {
        b.stacks[0].linkSets.clear();
        b.stacks[0].cicGrps.clear();
    });
    emit page->linkSetPane()->sendModifyLinkSetSucceed(0, 0);
    emit page->cicGroupPane()->generalTab()->sendModifySatckCicGroupSucceed(0, 7);
    EXPECT_EQ(s.linkSets[0]->item->text(0), "Link Set ID=0 (not read)");
    // The unread flag is what separates this record from a good one, as its old values are still
    // in place.
    EXPECT_TRUE(s.linkSets[0]->unread);
    EXPECT_TRUE(s.cicGroupSets[0]->cicGroups[0]->unread);
    // The plus sign passes a temporary copy of the value, so EXPECT_EQ does not bind a reference
    // to the member itself.
    EXPECT_EQ(+s.linkSets[0]->linkSetInfo.apc, apc);
    EXPECT_EQ(s.linkSets[0]->activeState, mcsim::kSs7Active);
    EXPECT_EQ(s.cicGroupSets[0]->cicGroups[0]->baseCic, baseCic);

    const std::size_t from = mark();
    emit page->linkSetPane()->sendModifyLinkSetSucceed(0, 9);
    emit page->routePane()->sendModifyStackRouteSucceed(0, 0, 4);
    emit page->stackPane()->sendModifyStackSucceed(3);
    // 7 + 256 is 263, whose low byte is again 7. A lookup by the one-byte key would find the group
    // the page holds and send a read, so this line checks that the whole id is compared.
    emit page->cicGroupPane()->generalTab()->sendModifySatckCicGroupSucceed(0, 7 + 256);
    EXPECT_TRUE(ss7Requests(from).empty());
}

// ---- Mends ----------------------------------------------------------------------------------

// Ten stacks and forty link sets are all read; the bar steps once per link set.
TEST_F(Ss7PageTest, TenStacksAndFortyLinkSetsLoadWhole)
{
    seed([](mcsim::Ss7Board &b) {
        for (uint8_t i = 0; i < 10; ++i)
            b.stacks[i] = Stack();
        for (uint8_t i = 0; i < 40; ++i)
            b.stacks[0].linkSets[i] = LinkSet();
    });
    ASSERT_TRUE(load());
    ASSERT_EQ(page->treeWidget()->topLevelItemCount(), 10);
    EXPECT_EQ(stack(9).stackId, 9);
    // Stack 0 was given link sets and nothing else, so its child count is the number of link sets.
    EXPECT_EQ(stack().item->childCount(), 40);
    EXPECT_EQ(stack().linkSets.back()->linkSetId, 39);
    // 2, 4, ..., 50 over 25 steps, then 1, 3, ... over the other 15.
    EXPECT_EQ(page->loadProgressBar()->value(), 29);
}

// After one unanswered read, wherever it comes, the load asks nothing more
// and keeps the model as it was.
TEST_F(Ss7PageTest, AfterATimeOutTheLoadAsksNothingMore)
{
    // Two equal stacks, so each kind silenced below is present twice. After the first unanswered
    // read there is still at least one more the page could ask for.
    seed([](mcsim::Ss7Board &b) {
        for (uint8_t i : {0, 1}) {
            b.stacks[i] = Stack();
            b.stacks[i].linkSets[0] = LinkSet();
            b.stacks[i].routeSets[0] = RouteSet();
            b.stacks[i].routeSets[0].routes[0] = Route(0);
            b.stacks[i].cicGrps[1] = Cic(0);
        }
    });
    ASSERT_TRUE(load());
    const Shape before = shape();
    // Six lines for each stack: stack, link set, route set, route, CIC group set and CIC group.
    ASSERT_EQ(before.size(), 12u);
    // Shortened so that each unanswered read costs little time; TearDown puts it back.
    OAM_sr_settimeout(300);
    for (uint16_t mt : {krig::kMtGetStack, krig::kMtGetLinkSet, krig::kMtGetRoute, krig::kMtGetCic}) {
        SCOPED_TRACE("silent mt " + std::to_string(mt));
        // Only one request goes unanswered. The simulator would answer the following ones, so a
        // page that carried on would leave them in the record.
        rig.mc.script({.mt = mt, .times = 1, .silent = true});
        const std::size_t from = mark();
        ASSERT_TRUE(load());
        const auto requests = ss7Requests(from);
        // The first request of this type is the one that was silenced, since the script was set
        // just before the load.
        const auto silenced =
            std::find_if(requests.begin(), requests.end(), [&](const auto &r) { return r.mt == mt; });
        ASSERT_NE(silenced, requests.end());
        // The silenced request has to be the last one. The message reads the request after it,
        // which is fine because the message is built only when the check fails, and then that
        // request exists.
        EXPECT_EQ(silenced + 1, requests.end()) << "asked after the time-out: mt " << (silenced + 1)->mt;
        EXPECT_EQ(shape(), before);
        EXPECT_TRUE(page->loadProgressBar()->isHidden());
    }
}

// ---- Hand-over, language, other boards, the alarm tab -------------------------------------------

TEST_F(Ss7PageTest, TwoHandOversWithin50MsGiveOneLoadOfTheLastBoard)
{
    addOtherSs7Board();
    seed([](mcsim::Ss7Board &b) { b.stacks[0] = Stack(); });
    seed([](mcsim::Ss7Board &b) { b.stacks[4] = Stack(); }, kOtherBoard);
    const std::size_t from = mark();
    // Called directly and not through load(), which would wait for the timer. The second hand-over
    // has to come while this first one is still pending.
    page->updateSS7SiganlStackStatusProc(board);
    // The bar appears at the hand-over already, before the delayed load starts.
    EXPECT_FALSE(page->loadProgressBar()->isHidden());
    ASSERT_TRUE(load(boardItem(kOtherBoard, BRD_TYPE_SS7)));
    EXPECT_EQ(shape(), (Shape{"S4"}));
    std::size_t stackReads = 0;
    for (const auto &r : ss7Requests(from))
        stackReads += r.mt == krig::kMtGetStack ? 1 : 0;
    // The other board has a single stack, so one load gives one stack read. A load of the first
    // board, or a second one of this board, would raise the count.
    EXPECT_EQ(stackReads, 1u);
}

TEST_F(Ss7PageTest, ALanguageChangeReloads)
{
    seed([](mcsim::Ss7Board &b) { b.stacks[0] = Stack(); });
    ASSERT_TRUE(load());
    // Changed after the load and not announced to the page, so stack 1 can appear in the tree only
    // if the language change makes it read again.
    seed([](mcsim::Ss7Board &b) { b.stacks[1] = Stack(); });
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    const std::size_t from = mark();
    // The delayed load may already run while the change is being delivered
    // on a busy machine, so wait for the re-read itself rather than the timer.
    chinese.on();
    ASSERT_TRUE(krig::waitFor([&] { return !page->loadTimer()->isActive() && shape() == Shape{"S0", "S1"}; },
                              krig::kDeadlineMs));
    EXPECT_FALSE(ss7Requests(from).empty());
}

// A null item is stored and nothing else happens: the bar and the tree stay
// as they were, whether or not a board was loaded before.
TEST_F(Ss7PageTest, ANullItemIsOnlyStoredAndANonSs7ItemReadsNothing)
{
    seed([](mcsim::Ss7Board &b) { b.stacks[0] = Stack(); });
    // The order matters because both rounds use the same page: the first must run before anything
    // has been loaded.
    for (const bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "after a load" : "new page");
        if (loadedBefore) {
            ASSERT_TRUE(load());
        }
        const bool barHidden = page->loadProgressBar()->isHidden();
        // On a new page the bar is not hidden, after a load it is. isHidden() tells only whether a
        // child was hidden explicitly, so this works although the host is never shown here.
        EXPECT_EQ(barHidden, loadedBefore);
        const Shape before = shape();
        const std::size_t from = mark();
        page->updateSS7SiganlStackStatusProc(nullptr);
        EXPECT_EQ(page->loadProgressBar()->isHidden(), barHidden);
        EXPECT_FALSE(page->loadTimer()->isActive());
        // The reload works on the stored item, which is now null, so it must not start the timer
        // either.
        page->reloadSS7SignalStack();
        EXPECT_FALSE(page->loadTimer()->isActive());
        EXPECT_EQ(page->loadProgressBar()->isHidden(), barHidden);
        EXPECT_EQ(shape(), before);
        EXPECT_TRUE(ss7Requests(from).empty());
    }
    const std::size_t from = mark();
    // Unlike a null item, a board of another type does go through the delayed load. The load ends
    // without a request and hides the bar.
    ASSERT_TRUE(load(boardItem(0, BRD_TYPE_PRI)));
    EXPECT_TRUE(page->loadProgressBar()->isHidden());
    // The single re-reads check the board too.
    emit page->stackPane()->sendModifyStackSucceed(0);
    // from was taken before the hand-over, so this covers both the load and the re-read signal.
    EXPECT_TRUE(ss7Requests(from).empty());
}

// A pane writes only the entity a load gave it: with the board's reads
// refused (a new page, or after another board was shown) every Modify,
// pressed anyway and confirmed, sends nothing.
TEST_F(Ss7PageTest, PanesWithNoEntityReadWriteNothing)
{
    seed([](mcsim::Ss7Board &b) { b.stacks[0] = Stack(); });
    addOtherSs7Board();
    RuvSignalBoardTreeWidgetItem *other = boardItem(kOtherBoard, BRD_TYPE_SS7);
    for (const bool loadedBefore : {false, true}) {
        SCOPED_TRACE(loadedBefore ? "after another board's load" : "new page");
        if (loadedBefore) {
            ASSERT_TRUE(load(other));
        }
        // The control command answers with a text that starts with "ok" on success; rfind with
        // position 0 tests just that start.
        ASSERT_EQ(rig.control("refuse all -11").rfind("ok", 0), 0u);
        // True means only that the load has run. Its reads were refused, so the panes have no
        // entity of this board to write.
        ASSERT_TRUE(load());
        const std::size_t from = mark();
        // Answers the message boxes with Ok, so that a confirmation question cannot be what holds
        // the write back.
        krig::BoxRecorder boxes;
        boxes.answer = QMessageBox::Ok;
        int pressed = 0;
        for (QWidget *pane : std::initializer_list<QWidget *>{page->stackPane(), page->linkSetPane(), page->linkPane(),
                                                             page->routeSetPane(), page->routePane(),
                                                             page->cicGroupPane()})
            for (QPushButton *b : pane->findChildren<QPushButton *>())
                if (b->text() == QLatin1String("Modify")) {
                    // The buttons are found by their English text, so this works only with the
                    // untranslated interface.
                    SCOPED_TRACE(pane->metaObject()->className());
                    ++pressed;
                    // The signal is emitted directly because click() does nothing on a disabled
                    // button. The check must hold even when disabling the button is not what stops
                    // the write.
                    emit b->clicked(false);
                    EXPECT_TRUE(ss7Requests(from).empty());
                }
        // Makes sure the loops found buttons to press; with none found, the checks inside them
        // would pass without having run.
        EXPECT_GE(pressed, 6);
        // Lifts the refusal so that the next round can load the other board normally.
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    }
}

TEST_F(Ss7PageTest, AboutAlarmSendsNothing)
{
    // Declared after the fixture's host and so destroyed before it; a QWidget leaves its parent
    // when destroyed, and the host will not delete it again.
    RuvSS7BrdSignalStackAboutAlarmTabPage alarm(&host);
    EXPECT_EQ(alarm.mtp2Box()->text(), "MTP2");
    EXPECT_EQ(alarm.refreshButton()->text(), "Refresh");
    EXPECT_TRUE(alarm.layerBox()->title().isEmpty());
    // The typed text and the ticked box act as markers: a refresh that filled in or reset the page
    // would change them.
    alarm.alarmText()->setPlainText(QStringLiteral("typed"));
    alarm.mtp3Box()->setChecked(true);
    const std::size_t from = mark();
    alarm.refreshButton()->click();
    // Lets queued work from the click run before the checks, so that a late request would be seen
    // as well.
    QCoreApplication::processEvents();
    EXPECT_EQ(alarm.alarmText()->toPlainText(), "typed");
    EXPECT_TRUE(alarm.mtp3Box()->isChecked());
    EXPECT_FALSE(alarm.mtp2Box()->isChecked());
    EXPECT_TRUE(ss7Requests(from).empty());
}

TEST_F(Ss7PageTest, ResizingGivesTheSplitterTheRoomLess20)
{
    // Qt sends the resize event at once only to a visible widget. The page is a child made before
    // this call, so it is shown together with the host.
    host.show();
    page->resize(700, 600);
    EXPECT_EQ(page->splitter()->size(), QSize(680, 580));
    page->resize(610, 500);
    // Subtracting 20 would give 590 by 480, but at this size the splitter is expected to stay
    // larger, at 600 by 485.
    EXPECT_EQ(page->splitter()->size(), QSize(600, 485));
}

}  // namespace

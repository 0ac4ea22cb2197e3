// The fibre board window's low-order mapping pages against the stand-in MC:
// the span state rule on the tree, the status row and the lamps; building
// and refreshing the tree; what a press reads into the forms; what Set
// writes, reads back and says for spans and boards on both models; the
// tree's activation menu; a language change; the shipped demo.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fibre/fiberinterfacebrdcfgdlg.h"
#include "fibre/fiberlowordermappingcfgtab.h"
#include "fibre/ruv6000fiberinterfacebrdcfgdlg.h"
#include "fibre/ruvfiberbrdalarmtabpages.h"
#include "fibre/ruvfiberbrdformkit.h"
#include "fibre/ruvfiberbrdloworderpathaboutalarminformationwidget.h"
#include "fibre/ruvfiberbrdloworderpathmultiplexmappinggeneraltabpage.h"
#include "fibre/ruvfiberbrdtabpagebutton.h"
#include "fibre/ruvfiberbrdvirtualtrunktreewidget.h"
#include "fibre/ruvfiberbrdvirtualtrunktreewidgetitem.h"
#include "fibre/ruvfiberlowordermappingpage.h"
#include "box_rig.h"
#include "fibre_rig.h"
#include "language_rig.h"
#include "ruv.h"
#include "scenario.h"
#include "text_rig.h"
#include "spans/ruvspanalarmlamppanel.h"
#include "spans/ruvspanstate.h"
#include "spans/ruvspanstatusreader.h"
#include "text_rig.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsquarepanel.h"
#include "wire_rig.h"

namespace {

using namespace RuvFiberBrdForms;
using Item = RuvFiberBrdVirtualTrunkTreeWidgetItem;
using General = RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage::Controls;
using LoConfig = std::array<uint8_t, mcsim::kOptLoConfigSize>;

// Where the fields sit in the MC's records.
constexpr size_t kJ2Local = 1, kJ2Remote = 17, kV5Local = 33, kV5Remote = 34, kRdi = 35, kFrame = 36;
// These index the alarm record, an array apart from the configuration. Of the byte at 1, bits 0 to
// 4 feed the five lamps and the top two bits are the BIP count, so 0xC0 reads as no alarm and a
// count of 3.
constexpr size_t kAlarmByte = 1, kAlarmV5 = 2, kAlarmJ2 = 3;

// The page's lamps are compared with the panel's own constants, so a change of shade there needs
// no edit here. Grey stands for a lamp whose alarms were not read, which differs from green, read
// and clear.
const QColor kRed = RuvSpanAlarmLampPanel::kAlarmSet, kGreen = RuvSpanAlarmLampPanel::kAlarmClear,
             kGrey = RuvSpanAlarmLampPanel::kGrey;

// Compares cache keys, not pixels. Copies of one QIcon share a key while an icon loaded a second
// time gets a new one, so this holds only as long as the reader hands out the same icon for the
// same path each time.
bool showsIcon(const QTreeWidgetItem *item, const char *path)
{
    return item->icon(0).cacheKey() == RuvSpanStatusReader::icon(path).cacheKey();
}

// What a request of the low-order family asked: its type and path.
struct Asked {
    uint16_t mt;
    int path;
    // Needed by std::find and by the comparison of whole request lists, where both the type and
    // the path must match at the same position.
    bool operator==(const Asked &o) const { return mt == o.mt && path == o.path; }
};
// googletest prints a mismatch through this. The type is in hex so that it reads like the codes in
// the script commands, and the stream is set back to decimal before the path: an activation flag
// read of path 21 shows as 14ef:21.
std::ostream &operator<<(std::ostream &os, const Asked &a)
{
    return os << std::hex << a.mt << std::dec << ":" << a.path;
}

// Base of the tests here: a dialog opened on the simulated MC, with one of its two low-order pages
// picked out. The helpers work from two sides. path(), state() and onMc() touch the MC's records
// directly, while press(), select() and refresh() drive the page, so a test can change one side
// and check what reaches the other.
class FibreLowOrderTest : public krig::FibreTest {
protected:
    void SetUp() override
    {
        krig::FibreTest::SetUp();
        open(RuvFiberModel::Ruv4000);
    }
    void TearDown() override
    {
        // The dialog goes before the base class takes its rig down, the reverse of the order in
        // SetUp.
        dlg.reset();
        krig::FibreTest::TearDown();
    }
    // Opens a dialog of the given model and takes its page for `fibre`. The ASSERTs leave only
    // this function, not the calling test. Each test starts on a RUV4000 with fibre 1; a test that
    // wants another model or fibre calls this again.
    void open(RuvFiberModel model, int fibre = 1)
    {
        // From here until the new page is looked up, `page` points into a destroyed dialog.
        // Entries and controls fetched from an earlier page are gone as well, so tests that reopen
        // must fetch them anew.
        dlg.reset();
        if (model == RuvFiberModel::Ruv6000)
            dlg = std::make_unique<Ruv6000FiberInterfaceBrdCfgDlg>();
        else
            dlg = std::make_unique<FiberInterfaceBrdCfgDlg>();
        // The node is given before execute(), so the dialog already knows which node it is for
        // when it starts.
        dlg->updateCurrentRuvNodeNo(kNode);
        dlg->execute();
        ASSERT_EQ(dlg->lowOrderTabs().size(), 2);
        page = dynamic_cast<RuvFiberLowOrderMappingPage *>(dlg->lowOrderTabs().at(fibre));
        ASSERT_NE(page, nullptr);
        fibreNo = fibre;
    }
    // A path of the page's fibre on the MC.
    void path(int p, const std::function<void(mcsim::OptLoPath &)> &fn)
    {
        // Edits the record inside the simulator for the fibre last opened. The page learns nothing
        // from this by itself: a test must refresh or press before it can expect the new values on
        // screen.
        change([&](mcsim::Node &n) { fn(n.opt.fibers[size_t(fibreNo)].lo[size_t(p)]); });
    }
    // Returns a copy, so a test can hold a record from before an action and compare it with the
    // one after.
    mcsim::OptLoPath onMc(int p) { return node().opt.fibers[size_t(fibreNo)].lo[size_t(p)]; }
    // Sets the activation flag and the alarm bits only. The received V5 and J2 values in the alarm
    // record keep what they held.
    void state(int p, uint8_t active, uint8_t alarm)
    {
        path(p, [&](mcsim::OptLoPath &lo) {
            lo.active = active;
            lo.alarm[kAlarmByte] = alarm;
        });
    }
    const General &general() const { return page->generalPage()->controls(); }
    const RuvFiberBrdLowOrderPathAboutAlarmInformationWidget::Controls &alarms() const
    {
        return page->alarmInformationWidget()->controls();
    }
    // Reads the lamp's colour from one pixel of its rendered pixmap. The point (10, 10) has to lie
    // inside the coloured area, so a lamp drawn much smaller or with a wide border would break the
    // colour checks. The lamp's index equals its bit in the alarm byte.
    QColor lamp(int bit) const
    {
        return alarms().lamps->lamp(bit)->pixmap(Qt::ReturnByValue).toImage().pixelColor(10, 10);
    }
    Item *span(int p) const { return page->spanItems().at(p); }
    Item *board(int b) const { return page->boardItems().at(b); }
    void refresh() { page->updateVirtualSpanBoardTreeWidget(); }
    // Calls the page's handler without a mouse event, so the tree takes no part and marks nothing
    // as selected. Tests that need the real path from mouse to page send events to the tree's
    // viewport instead.
    void press(const Item *item) { page->pressedTreeWidgetItemProc(item); }
    // As the operator selects with the mouse: each entry pressed (read into
    // the form), then selected.
    void select(std::initializer_list<Item *> items)
    {
        // An earlier selection would otherwise stay and Set would cover its spans too. The press
        // comes before the selecting because an entry selected without having been read keeps the
        // Set button shut.
        page->virtualTrunkTree()->clearSelection();
        for (Item *item : items) {
            press(item);
            item->setSelected(true);
        }
    }
    // Low-order requests since `from`, in order.
    std::vector<Asked> asked(size_t from) const
    {
        std::vector<Asked> out;
        for (const mcsim::Record &r : rig.mc.recorder().records()) {
            // A record's index counts from the start of the recording, so a value from mark()
            // taken before an action separates the requests that action caused from earlier ones.
            // Replies are left out; only what the MC received counts.
            if (r.index < from || r.kind != mcsim::RecordKind::Received)
                continue;
            // The types of the family lie in one numeric range, but three high-order requests fall
            // inside it and must be taken out by name. A new type added within that range would
            // show up in the lists the tests compare.
            if (r.mt < mcsim::kMtOptSetLoConfig || r.mt > mcsim::kMtOptGetLoActive || r.mt == mcsim::kMtOptGetHoAlarm ||
                r.mt == mcsim::kMtOptSetHoLoop || r.mt == mcsim::kMtOptGetHoLoop)
                continue;
            // The path is a two-byte number, high byte first, that starts one byte after the
            // message header. Bytes 0x00 0x15 there give path 21. The shift binds tighter than the
            // OR, so no brackets are needed.
            out.push_back({r.mt, r.bytes[krig::kHeader + 1] << 8 | r.bytes[krig::kHeader + 2]});
        }
        return out;
    }
    size_t mark() const { return rig.mc.recorder().size(); }
    // Every span entry marked, so a touch shows.
    void markAll()
    {
        // Works because a refresh rewrites the text of an entry it updates. The mark is therefore
        // lost on exactly the entries that were rewritten, and marked() gives 63 less their
        // number.
        for (Item *item : page->spanItems())
            item->setText(0, QStringLiteral("mark"));
    }
    int marked() const
    {
        int n = 0;
        for (Item *item : page->spanItems())
            n += item->text(0) == QStringLiteral("mark") ? 1 : 0;
        return n;
    }

    std::unique_ptr<RuvFiberBrdCfgDialog> dlg;
    // Borrowed from the dialog's tabs and valid only while `dlg` holds that same dialog.
    RuvFiberLowOrderMappingPage *page = nullptr;
    int fibreNo = 1;
};

// ---- the state rule ----------------------------------------------------------------------

TEST_F(FibreLowOrderTest, FlagAndAlarmBitsGiveIconTreeTextStatusAndLamps)
{
    // Flag 0 is stopped, 1 is failed whatever the alarm bits say, 2 is running; for 0 and 2 any of
    // bits 0 to 4 turns the icon and status into the alarm form. The bracketed number is the span
    // within its board: 21 = 2 * 8 + 5, hence [5]. An alarm byte of 0x60 has only bits 5 and 6
    // set, so no lamp is red and the BIP count is 0x60 >> 6 = 1.
    const struct {
        uint8_t flag;
        uint8_t alarm;
        const char *icon;
        const char *tree;  // %1 span 5, %2 path 21
        const char *status;
        unsigned redLamps;
        const char *bip;
    } cases[] = {
        {0, 0x00, ":/images/stop.bmp", "[5]Fiber Trunk Span >21", "Deactive", 0, "0"},
        {0, 0x04, ":/images/stop_warning.bmp", "[5]Fiber Trunk Span >21", "Deactive With Alarm", 0x04, "0"},
        {1, 0x1F, ":/images/active_fail.bmp", "[5]Fiber Trunk Span >21", "Active With Error", 0x1F, "0"},
        {1, 0x00, ":/images/active_fail.bmp", "[5]Fiber Trunk Span >21", "Active With Error", 0, "0"},
        {2, 0x00, ":/images/workingok.bmp", "[5]Fiber Trunk Span >21", "Active", 0, "0"},
        {2, 0x11, ":/images/active_warning.bmp", "[5]Fiber Trunk Span >21", "Active With Alarm", 0x11, "0"},
        // The BIP counter and bit 5 are no alarms.
        {2, 0xC0, ":/images/workingok.bmp", "[5]Fiber Trunk Span >21", "Active", 0, "3"},
        {0, 0x60, ":/images/stop.bmp", "[5]Fiber Trunk Span >21", "Deactive", 0, "1"},
        // Any other flag is not known; the lamps still follow the bits.
        {3, 0x82, ":/images/nonexist.bmp", "[5]Unknown >21", "Uninstall", 0x02, "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + std::to_string(c.alarm));
        state(21, c.flag, c.alarm);
        refresh();
        EXPECT_TRUE(showsIcon(span(21), c.icon));
        EXPECT_EQ(span(21)->text(0), QString::fromLatin1(c.tree));
        // The refresh feeds only the tree. The status row, lamps and counter are filled by the
        // press, which reads the path again, so both ways of showing a state are checked against
        // the same record.
        press(span(21));
        EXPECT_EQ(page->statusLabel()->text(), QStringLiteral("Status> %1").arg(QLatin1String(c.status)));
        for (int bit = 0; bit < 5; ++bit)
            EXPECT_EQ(lamp(bit), (c.redLamps >> bit) & 1 ? kRed : kGreen) << bit;
        EXPECT_EQ(alarms().bipCounterEdit->text(), QString::fromLatin1(c.bip));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FibreLowOrderTest, AFailedReadInTheFullRefreshShowsTheSpanUnknownAndGoesOn)
{
    state(0, 2, 0);
    state(1, 2, 0);
    // The two commands refuse the alarm read and the flag read in turn. A span needs both to be
    // known, so losing either one must give the same unknown icon.
    for (const char *refused : {"refuse 14E8 -543", "refuse 14EF -543"}) {
        SCOPED_TRACE(refused);
        // A good refresh first puts the working icon back. Without it the second round would start
        // from the unknown icon the first one left, and would pass even if the refusal had no
        // effect.
        refresh();
        ASSERT_TRUE(showsIcon(span(0), ":/images/workingok.bmp"));
        mc(refused);  // the first path's read
        refresh();
        EXPECT_TRUE(showsIcon(span(0), ":/images/nonexist.bmp"));
        EXPECT_EQ(span(0)->text(0), QStringLiteral("[0]Unknown >0"));
        EXPECT_TRUE(showsIcon(span(1), ":/images/workingok.bmp"));
        // Path 62 is the last one (7 * 8 + 6, hence [6]), so its text in the form used after a
        // read proves that the pass ran to the end and did not stop at the refused path.
        EXPECT_EQ(span(62)->text(0), QStringLiteral("[6]Fiber Trunk Span >62"));
    }
}

// ---- the tree ---------------------------------------------------------------------------------

TEST_F(FibreLowOrderTest, EachFibreGetsEightBoardsAnd63SpansBuiltOnce)
{
    for (int fibre : {0, 1}) {
        SCOPED_TRACE(fibre);
        open(RuvFiberModel::Ruv4000, fibre);
        EXPECT_EQ(dlg->tabWidget()->tabText(dlg->tabWidget()->indexOf(page)),
                  QStringLiteral("Low Order Path Multiplex/Mapping Configure-%1").arg(fibre));
        QTreeWidget *tree = page->virtualTrunkTree();
        ASSERT_EQ(tree->topLevelItemCount(), 8);
        ASSERT_EQ(page->boardItems().size(), 8);
        ASSERT_EQ(page->spanItems().size(), 63);
        for (int b = 0; b < 8; ++b) {
            EXPECT_EQ(tree->topLevelItem(b), board(b));
            // Board numbers run on from a start that depends on the fibre: 8 to 15 on fibre 0 and
            // 19 to 26 on fibre 1.
            EXPECT_EQ(board(b)->text(0), QStringLiteral("[%1]Virtual Trunk Board").arg(fibre == 1 ? 19 + b : 8 + b));
            // 63 paths over boards of eight leave seven for the last one: 7 * 8 + 7.
            EXPECT_EQ(board(b)->childCount(), b == 7 ? 7 : 8);
            EXPECT_EQ(board(b)->isExpanded(), b == 0);
            EXPECT_EQ(board(b)->isSpanItem, 0u);
            // A board carries the number of its first path, so board 3 has 24. Pressing a board
            // relies on this to know which path to read.
            EXPECT_EQ(board(b)->LoPath, 8 * b);
        }
        for (int p = 0; p < 63; ++p) {
            EXPECT_EQ(span(p)->parent(), board(p / 8));
            EXPECT_EQ(span(p)->LoPath, p);
            EXPECT_EQ(span(p)->FiberNo, fibre);
            // Until a state has been read the text has no span number in brackets and no blank
            // before the sign. Other tests use this difference to tell an entry that was read from
            // one that was not.
            EXPECT_EQ(span(p)->text(0), QStringLiteral("Fiber Trunk Span>%1").arg(p));
        }
        EXPECT_EQ(page->currentSpanItem(), span(0));
        // Again: no entry more, only the fibre fields rewritten.
        page->setFiberNo(uint8_t(1 - fibre));
        EXPECT_EQ(tree->topLevelItemCount(), 8);
        EXPECT_EQ(page->spanItems().size(), 63);
        EXPECT_EQ(board(7)->childCount(), 7);
        EXPECT_EQ(span(40)->FiberNo, 1 - fibre);
        EXPECT_EQ(board(3)->FiberNo, 1 - fibre);
    }
}

TEST_F(FibreLowOrderTest, TheWindowRefreshesTheTreeWhenItBecomesCurrentAndAtRefreshTouchingOnlyChangedSpans)
{
    state(21, 2, 0);
    // Counted after the dialog is open, so only the requests caused by switching to the page and
    // by the button add to it. A full refresh reads the activation flag once for each of the 63
    // paths.
    const size_t before = received(mcsim::kMtOptGetLoActive);
    EXPECT_EQ(span(21)->text(0), QStringLiteral("Fiber Trunk Span>21"));  // nothing read yet
    dlg->tabWidget()->setCurrentWidget(page);
    EXPECT_EQ(received(mcsim::kMtOptGetLoActive), before + 63);
    EXPECT_TRUE(showsIcon(span(21), ":/images/workingok.bmp"));
    EXPECT_TRUE(showsIcon(span(20), ":/images/stop.bmp"));

    markAll();
    dlg->refreshButton()->click();
    EXPECT_EQ(received(mcsim::kMtOptGetLoActive), before + 126);
    // All 63 flags were read again, which the count shows, yet no entry was rewritten because no
    // state differed from the one shown. Writing only on a change is what lets the marks survive.
    EXPECT_EQ(marked(), 63);

    state(21, 0, 1);
    refresh();
    // Only span 21 went from running to stopped with an alarm, so one mark is lost and 62 remain.
    EXPECT_EQ(marked(), 62);
    EXPECT_TRUE(showsIcon(span(21), ":/images/stop_warning.bmp"));
    EXPECT_EQ(span(21)->text(0), QStringLiteral("[5]Fiber Trunk Span >21"));
}

TEST_F(FibreLowOrderTest, ANodeWhoseBoardIsNoFibreTrunkLeavesTheTreeUntouched)
{
    // This first refresh is made while the board is still a fibre trunk, so the entries hold read
    // states. The marks then show whether the later refresh writes over them.
    refresh();
    markAll();
    change([](mcsim::Node &n) { n.fiber = 3; });
    // The changed board type must have reached the client's cache before the refresh, or the page
    // could still take the node for a fibre trunk.
    ASSERT_TRUE(cacheShows(kNode, 3));
    const size_t from = mark();
    refresh();
    EXPECT_TRUE(asked(from).empty());
    EXPECT_EQ(marked(), 63);
}

TEST_F(FibreLowOrderTest, SingleSpanReportsOfAnotherNodeOrFibreOrNoPathAreIgnored)
{
    state(21, 2, 0);
    // A report must fit the page in node and fibre, its path must be at most 62, and board * 8 +
    // span must give that path. Board 7 with span 7 does give 63 but lies past the end, while
    // board 3 with span 5 gives 29 and so contradicts the path 21 sent with it.
    const struct {
        const char *name;
        uchar node, board, span, fibre;
        uint path;
        bool taken;
    } cases[] = {
        {"another node", 1, 2, 5, 1, 21, false},
        {"the other fibre", 0, 2, 5, 0, 21, false},
        {"path 63", 0, 7, 7, 1, 63, false},
        {"board and span past the last path", 0, 8, 0, 1, 64, false},
        {"board and span not the path", 0, 3, 5, 1, 21, false},
        {"this span", 0, 2, 5, 1, 21, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        markAll();
        const size_t from = mark();
        page->spanStatusChangSlot(c.node, c.board, c.span, c.fibre, c.path);
        // An ignored report must cost no request at all, not merely leave the entry alone. One
        // that is taken reads the MC, since the report itself carries no state.
        EXPECT_EQ(asked(from).empty(), !c.taken);
        EXPECT_EQ(marked(), c.taken ? 62 : 63);
    }
    EXPECT_EQ(span(21)->text(0), QStringLiteral("[5]Fiber Trunk Span >21"));
    // A failed read leaves the entry as it was.
    markAll();
    mc("refuse 14E8 -543");
    page->spanStatusChangSlot(0, 2, 5, 1, 21);
    EXPECT_EQ(marked(), 63);
}

// ---- a press ------------------------------------------------------------------------------------

TEST_F(FibreLowOrderTest, APressFillsBothFormsWithThePathAndABoardWithItsFirstPath)
{
    // The entries are looked up through lambdas when needed. For board 2 the values are put on
    // path 2 * 8 = 16, the path its press must read, while the board itself stays the current
    // entry.
    const struct {
        const char *name;
        std::function<Item *()> entry;
        int path;
    } cases[] = {{"span 21", [&] { return span(21); }, 21}, {"board 2", [&] { return board(2); }, 16}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Something else shown before.
        general().mappingTypeCombo->selectCode(0);
        // Each value set here differs from the one the MC will give (mapping 0 against 1, V5 5
        // against 2, RDI 1 against 2, loop-back 2 against 1), so a control the press failed to
        // fill would be noticed.
        general().v5SendingApIdCombo->selectCode(5);
        showBits(general().rdiChecks, 1);
        showBits(general().loopbackChecks, 2);
        path(c.path, [](mcsim::OptLoPath &lo) {
            lo.cfg.fill(0);
            lo.cfg[0] = 1;
            // Sixteen characters fill the field from byte 1 to byte 16 with no closing zero; the
            // next byte already belongs to the expected trace. The form must stop at the length of
            // the field and not run on into "far".
            krig::putText(&lo.cfg[kJ2Local], "0123456789ABCDEF");
            krig::putText(&lo.cfg[kJ2Remote], "far");
            lo.cfg[kV5Local] = 2;
            lo.cfg[kV5Remote] = 7;
            lo.cfg[kRdi] = 2;
            lo.cfg[kFrame] = 3;
            lo.loop = 1;
            lo.active = 2;
            lo.alarm[kAlarmByte] = 0x04;
            lo.alarm[kAlarmV5] = 5;
            krig::putText(&lo.alarm[kAlarmJ2], "received j2");
        });
        press(c.entry());
        EXPECT_EQ(page->currentSpanItem(), c.entry());
        EXPECT_EQ(page->vc12NumberLabel()->text(), QStringLiteral("VC-12 Number: %1").arg(c.path));
        EXPECT_EQ(general().mappingTypeCombo->currentText(), QStringLiteral("VC-3 --> C-12"));
        EXPECT_EQ(general().j2SendingApIdEdit->text(), QStringLiteral("0123456789ABCDEF"));
        EXPECT_EQ(general().j2ExpectationApIdEdit->text(), QStringLiteral("far"));
        EXPECT_EQ(general().v5SendingApIdCombo->currentText(), QStringLiteral("(2)Asynchronous"));
        EXPECT_EQ(general().v5ExpectationApIdCombo->currentText(), QStringLiteral("(7)VC-AIS"));
        EXPECT_EQ(general().frameTypeCombo->currentText(), QStringLiteral("CAS With CRC"));
        // RDI and loop-back are bit masks over their boxes, lowest bit first. RDI 2 ticks only the
        // second box, loop-back 1 only the first.
        EXPECT_FALSE(general().rdiChecks[0]->isChecked());
        EXPECT_TRUE(general().rdiChecks[1]->isChecked());
        EXPECT_TRUE(general().loopbackChecks[0]->isChecked());
        EXPECT_FALSE(general().loopbackChecks[1]->isChecked());
        EXPECT_TRUE(page->setButton()->isEnabled());
        EXPECT_EQ(page->statusLabel()->text(), QStringLiteral("Status> Active With Alarm"));
        EXPECT_EQ(lamp(2), kRed);
        EXPECT_EQ(lamp(0), kGreen);
        EXPECT_EQ(alarms().v5Edit->text(), QStringLiteral("5"));
        EXPECT_EQ(alarms().j2Edit->text(), QStringLiteral("received j2"));
        // The general page stays the one shown.
        EXPECT_FALSE(page->generalPage()->isHidden());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(FibreLowOrderTest, ACodeWithoutAnItemShowsNoneAndSetWaitsForOne)
{
    // `outside` is a code the combo has no item for: the V5 combos hold codes 0 to 7, so 8 and 9
    // lie past the end, and the frame type holds 0 to 4. Such a code must show as no choice rather
    // than as some neighbouring item.
    const struct {
        const char *name;
        size_t at;
        std::function<RuvCodeCombo *()> box;
        int count;
        int outside;
    } cases[] = {
        {"mapping type", 0, [&] { return general().mappingTypeCombo; }, 2, 2},
        {"V5 sent", kV5Local, [&] { return general().v5SendingApIdCombo; }, 8, 9},
        {"V5 expected", kV5Remote, [&] { return general().v5ExpectationApIdCombo; }, 8, 8},
        {"frame type", kFrame, [&] { return general().frameTypeCombo; }, 5, 7},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.box()->count(), c.count);
        path(3, [&](mcsim::OptLoPath &lo) { lo.cfg[c.at] = uint8_t(c.outside); });
        press(span(3));
        EXPECT_EQ(c.box()->currentIndex(), -1);
        EXPECT_FALSE(page->setButton()->isEnabled());
        // Putting the field back to 0 serves two ends. It shows that a readable code opens Set
        // again, and it leaves the record valid so that the next case has just its own field out
        // of range.
        path(3, [&](mcsim::OptLoPath &lo) { lo.cfg[c.at] = 0; });
        press(span(3));
        EXPECT_TRUE(c.box()->hasChoice());
        EXPECT_TRUE(page->setButton()->isEnabled());
    }
    // VC-3 is listed first but is code 1.
    EXPECT_EQ(general().mappingTypeCombo->itemText(0), QStringLiteral("VC-3 --> C-12"));
    EXPECT_EQ(general().mappingTypeCombo->itemData(0).toInt(), 1);
}

TEST_F(FibreLowOrderTest, FailedReadsEmptyWhatTheyFeedAndTheAlarmFailureSavesTheFlagRead)
{
    path(4, [](mcsim::OptLoPath &lo) {
        lo.cfg[0] = 0;
        // The bits are all set here, in RDI, loop-back and alarms alike, so that a control emptied
        // by a failed read (0, or grey for lamps) cannot be mistaken for one that was filled.
        lo.cfg[kRdi] = 3;
        krig::putText(&lo.cfg[kJ2Local], "sent");
        lo.loop = 3;
        lo.active = 2;
        lo.alarm[kAlarmByte] = 0x1F;
        krig::putText(&lo.alarm[kAlarmJ2], "got");
    });
    const struct {
        const char *name;
        const char *refuse;
        bool general, loopback, alarms;  // still filled
        bool flagAsked;
    } cases[] = {
        {"configuration", "refuse 14E6 -543", false, true, true, true},
        {"loop-back", "refuse 14EC -543", true, false, true, true},
        {"alarms", "refuse 14E8 -543", true, true, false, false},
        {"flag", "refuse 14EF -543", true, true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a completely filled form. The refusal then hits the second read,
        // so an empty control means that the page cleared it and not that it had never been
        // filled.
        select({span(4)});
        ASSERT_EQ(lamp(0), kRed);
        mc(c.refuse);
        const size_t flags = received(mcsim::kMtOptGetLoActive);
        select({span(4)});
        // A press reads the alarms first and asks for the flag only if that worked, since without
        // the alarms no state can be shown. With the flag refused instead, the request has still
        // been sent and counts.
        EXPECT_EQ(received(mcsim::kMtOptGetLoActive), flags + (c.flagAsked ? 1 : 0));
        EXPECT_EQ(general().mappingTypeCombo->hasChoice(), c.general);
        EXPECT_EQ(general().v5SendingApIdCombo->hasChoice(), c.general);
        EXPECT_EQ(general().frameTypeCombo->hasChoice(), c.general);
        EXPECT_EQ(general().j2SendingApIdEdit->text().isEmpty(), !c.general);
        EXPECT_EQ(bitsOf(general().rdiChecks), c.general ? 3 : 0);
        // Set writes the configuration and the loop-back: both must be read.
        EXPECT_EQ(page->setButton()->isEnabled(), c.general && c.loopback);
        EXPECT_EQ(bitsOf(general().loopbackChecks), c.loopback ? 3 : 0);
        for (int bit = 0; bit < 5; ++bit)
            EXPECT_EQ(lamp(bit), c.alarms ? kRed : kGrey) << bit;
        EXPECT_EQ(alarms().j2Edit->text().isEmpty(), !c.alarms);
        EXPECT_EQ(alarms().bipCounterEdit->text().isEmpty(), !c.alarms);
        // A state not read shows none, never "Uninstall".
        EXPECT_EQ(page->statusLabel()->text(),
                  c.alarms ? QStringLiteral("Status> Active With Alarm") : QStringLiteral("Status>"));
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// A key move whose first read times out leaves the rest of the pass
// unasked: the path's state was not read, so the status row shows none for
// a path the tree shows active.
TEST_F(FibreLowOrderTest, AKeyMoveWhoseReadsTimeOutShowsNoStateForThePath)
{
    // The window has to be shown and exposed because the test sends a real key to the tree.
    dlg->show();
    dlg->tabWidget()->setCurrentWidget(page);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    RuvFiberBrdVirtualTrunkTreeWidget *tree = page->virtualTrunkTree();
    state(0, 2, 0);
    state(1, 2, 0);
    refresh();
    ASSERT_TRUE(showsIcon(span(1), ":/images/workingok.bmp"));
    // Making span 0 current reads it, so the status row holds "Active" before the move. Only then
    // does the bare "Status>" afterwards prove that the old state was taken away.
    tree->setCurrentItem(span(0));
    ASSERT_EQ(page->statusLabel()->text(), QStringLiteral("Status> Active"));

    OAM_sr_settimeout(300);
    // Just one request, the configuration read, goes unanswered. The MC would answer the alarm and
    // flag reads, so an empty status row means they were never sent. The shortened time-out keeps
    // the wait brief.
    mc("silence 14E6 1");
    {
        // Within one pass a time-out stops the requests that would follow it. The braces end the
        // pass before the checks, so it covers nothing but the key press.
        RuvMcPass pass(RuvMcGate::Kind::Operator);
        QTest::keyClick(tree, Qt::Key_Down);
    }
    ASSERT_EQ(tree->currentItem(), span(1));
    EXPECT_EQ(page->vc12NumberLabel()->text(), QStringLiteral("VC-12 Number: 1"));
    EXPECT_EQ(page->statusLabel()->text(), QStringLiteral("Status>"));
    EXPECT_FALSE(page->setButton()->isEnabled());
    EXPECT_TRUE(showsIcon(span(1), ":/images/workingok.bmp"));
}

TEST_F(FibreLowOrderTest, AMousePressOnAnEntryReadsItAndEachPageButtonShowsItsPage)
{
    dlg->tabWidget()->setCurrentWidget(page);
    QTreeWidget *tree = page->virtualTrunkTree();
    // A rectangle is valid only for an entry that is laid out. Span 3 qualifies because its board,
    // the first, starts out expanded.
    const QRect at = tree->visualItemRect(span(3));
    ASSERT_TRUE(at.isValid());
    const size_t configs = received(mcsim::kMtOptGetLoConfig);
    // No release is sent: the read must follow from the press alone. The count of one also shows
    // that the tree's own change of current entry does not read the path a second time.
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, at.center());
    EXPECT_EQ(received(mcsim::kMtOptGetLoConfig), configs + 1);
    EXPECT_EQ(page->currentSpanItem(), span(3));
    EXPECT_EQ(page->vc12NumberLabel()->text(), QStringLiteral("VC-12 Number: 3"));

    EXPECT_TRUE(page->generalPageButton()->isPressed());
    // Alarm, general, alarm covers a switch in both directions. Set and Default belong to the
    // general form and must go away with it.
    for (bool alarmPage : {true, false, true}) {
        QTest::mousePress(alarmPage ? page->alarmPageButton() : page->generalPageButton(), Qt::LeftButton);
        EXPECT_EQ(page->alarmPageButton()->isPressed(), alarmPage);
        EXPECT_EQ(page->generalPageButton()->isPressed(), !alarmPage);
        EXPECT_EQ(page->alarmInformationWidget()->isHidden(), !alarmPage);
        EXPECT_EQ(page->generalPage()->isHidden(), alarmPage);
        EXPECT_EQ(page->setButton()->isHidden(), alarmPage);
        EXPECT_EQ(page->defaultButton()->isHidden(), alarmPage);
    }
}

// At the window's default size, with the usual font and a large one, every
// alarm lamp shows whole: the last (VC-12 PSLM) is not cut to a sliver.
TEST_F(FibreLowOrderTest, EveryAlarmLampRowShowsWholeAtTheDefaultSize)
{
    krig::withUsualAndLargeFont([&] {
        // The dialog is opened anew inside the callback, so its sizes are worked out with the font
        // in force for that round.
        open(RuvFiberModel::Ruv4000);
        dlg->show();
        dlg->tabWidget()->setCurrentWidget(page);
        QTest::mousePress(page->alarmPageButton(), Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_TRUE(krig::lampRowsWhole(page->alarmInformationWidget()->controls().lamps));
        dlg->hide();
    });
}

// Either page beside it leaves the tree of boards and spans the same room
// (in each language): with the last board opened and its spans' states read
// (the longest entries, two-digit paths), every entry shows whole without
// scrolling, the last board's name too, and nothing else in the dialog is cut.
TEST_F(FibreLowOrderTest, TheTreeKeepsItsRoomBesideEitherPage)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    for (const RuvFiberModel model : {RuvFiberModel::Ruv4000, RuvFiberModel::Ruv6000}) {
        SCOPED_TRACE(model == RuvFiberModel::Ruv6000 ? "RUV6000" : "RUV4000");
        open(model, 0);
        dlg->tabWidget()->setCurrentWidget(page);
        refresh();
        const RuvFiberBrdVirtualTrunkTreeWidget *tree = page->virtualTrunkTree();
        ASSERT_EQ(tree->topLevelItemCount(), 8);
        ASSERT_EQ(span(62)->text(0), QStringLiteral("[6]Fiber Trunk Span >62"));
        // Closing the first board and opening the last gives 8 boards and 7 spans, 15 rows in all,
        // and the tree has to show the last board without scrolling.
        tree->topLevelItem(0)->setExpanded(false);
        tree->topLevelItem(7)->setExpanded(true);
        for (const bool inChinese : {false, true}) {
            SCOPED_TRACE(inChinese ? "in Chinese" : "in English");
            // The language is switched on the dialog already open, after the English round, so the
            // second round also covers the new layout of a living window.
            if (inChinese)
                chinese.on();
            std::vector<int> heights;
            for (RuvFiberBrdTabPageButton *button : {page->alarmPageButton(), page->generalPageButton()}) {
                QTest::mousePress(button, Qt::LeftButton);
                QApplication::processEvents();
                heights.push_back(tree->height());
                const QTreeWidgetItem *last = tree->topLevelItem(7);
                const QRect rect = tree->visualItemRect(last);
                EXPECT_TRUE(tree->viewport()->rect().contains(rect))
                    << last->text(0).toStdString() << " at " << rect.top() << ".." << rect.bottom()
                    << ", the view ends at " << tree->viewport()->rect().bottom();
                EXPECT_EQ(krig::cutTexts(dlg.get()).join(QLatin1Char('\n')).toStdString(), "");
            }
            // One height was noted per page, first the alarm page and then the general one. They
            // must be equal, or the tree would jump when the operator changes pages.
            EXPECT_EQ(heights.front(), heights.back());
        }
        // The next model must open in English again, as the check of span 62's text above expects.
        chinese.off();
    }
}

TEST_F(FibreLowOrderTest, ARightButtonReleaseOverAnEntryOpensTheMenuAndEveryPressOnAnEntryIsAnnounced)
{
    dlg->tabWidget()->setCurrentWidget(page);
    RuvFiberBrdVirtualTrunkTreeWidget *tree = page->virtualTrunkTree();
    board(0)->setExpanded(false);  // room below the last entry
    std::vector<const Item *> pressed;
    QObject::connect(tree, &RuvFiberBrdVirtualTrunkTreeWidget::pressedTreeWidgetItem,
                     [&](const Item *item) { pressed.push_back(item); });
    const QPoint onBoard = tree->visualItemRect(board(2)).center();
    // A point three pixels above the bottom edge is free only because the first board was closed,
    // which leaves eight rows. The two assertions below make sure that both points are what the
    // cases take them for.
    const QPoint empty(onBoard.x(), tree->viewport()->height() - 3);
    ASSERT_EQ(tree->itemAt(onBoard), board(2));
    ASSERT_EQ(tree->itemAt(empty), nullptr);
    const struct {
        const char *name;
        Qt::MouseButton button;
        QPoint at;
        bool announced;
        bool menu;
    } cases[] = {
        {"right on an entry", Qt::RightButton, onBoard, true, true},
        {"left on an entry", Qt::LeftButton, onBoard, true, false},
        {"middle on an entry", Qt::MiddleButton, onBoard, true, false},
        {"right on empty space", Qt::RightButton, empty, false, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        pressed.clear();
        // Press and release are sent as a pair: the announcement comes with the press, and the
        // menu opens with the release of the right button.
        QTest::mousePress(tree->viewport(), c.button, {}, c.at);
        QTest::mouseRelease(tree->viewport(), c.button, {}, c.at);
        ASSERT_EQ(pressed.size(), c.announced ? 1u : 0u);
        if (c.announced) {
            EXPECT_EQ(pressed.front(), board(2));
        }
        EXPECT_EQ(tree->contextMenu()->isVisible(), c.menu);
        // A menu left open would make the next case's visibility check fail, or pass for the wrong
        // reason.
        tree->contextMenu()->hide();
    }
    EXPECT_EQ(tree->contextMenu()->actions(),
              (QList<QAction *>{tree->activateAction(), tree->deactivateAction()}));
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- Set and Default -----------------------------------------------------------------------------

TEST_F(FibreLowOrderTest, SetSendsTheGeneralFormAsTheRecordLaysItOut)
{
    // The trace field is 16 bytes wide. Twenty typed characters are cut to the first 16, exactly
    // 16 go out with no closing zero, the 15 of the default trace are followed by one zero, and an
    // empty edit sends 16 zeros, so nothing of an older, longer trace stays behind.
    const std::string full = "0123456789ABCDEF";
    const struct {
        const char *name;
        QString j2;
        std::string sent;
    } cases[] = {{"a trace cut", QStringLiteral("0123456789ABCDEFGHIJ"), full},
                 {"a full trace", QString::fromStdString(full), full},
                 {"the default trace", QStringLiteral("rUV4000VarkoCom"), std::string("rUV4000VarkoCom") + '\0'},
                 {"no trace", QString(), std::string(16, '\0')}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // The select reads the path and fills the form, which opens Set. The values are therefore
        // chosen after it, or the read would overwrite them.
        select({span(9)});
        general().mappingTypeCombo->selectCode(1);
        general().j2SendingApIdEdit->setText(c.j2);
        general().j2ExpectationApIdEdit->setText(QStringLiteral("x"));
        general().v5SendingApIdCombo->selectCode(6);
        general().v5ExpectationApIdCombo->selectCode(3);
        general().frameTypeCombo->selectCode(4);
        showBits(general().rdiChecks, 1);
        showBits(general().loopbackChecks, 2);
        page->setButton()->click();
        const mcsim::OptLoPath lo = onMc(9);
        EXPECT_EQ(lo.cfg[0], 1);
        EXPECT_EQ(krig::textAt(&lo.cfg[kJ2Local]), c.sent);
        EXPECT_EQ(krig::textAt(&lo.cfg[kJ2Remote]), std::string("x") + std::string(15, '\0'));
        EXPECT_EQ(lo.cfg[kV5Local], 6);
        EXPECT_EQ(lo.cfg[kV5Remote], 3);
        EXPECT_EQ(lo.cfg[kRdi], 1);
        EXPECT_EQ(lo.cfg[kFrame], 4);
        EXPECT_EQ(lo.loop, 2);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Info);
        EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: set low path multiplex/mapping configure success !"));
        boxes.shown.clear();
    }
}

// One box tells how a Set went, for one span or several: each path
// written, each failed with its reason (a path whose configuration was
// taken and whose loop-back was refused says so).
TEST_F(FibreLowOrderTest, SetOnSpansSaysHowEachWentInOneBoxAndSendsTheLoopBackAfterAnAcceptedConfiguration)
{
    const QString failure = QStringLiteral("Error: set low path multiplex/mapping configure failure !\n");
    // The loop-back is sent only for a path whose configuration was accepted. A refused
    // configuration on one span gives 0 loop-backs; with two spans and the first refused, the walk
    // goes on and gives 1. A refused loop-back still counts, because the MC did receive the
    // request.
    const struct {
        const char *name;
        std::vector<int> spans;
        const char *refuse;
        int loopBacks;
        QString told;  // empty: success; else after the failure's line, %1 the reason
    } cases[] = {
        {"one span", {9}, nullptr, 1, {}},
        {"one span, configuration refused", {9}, "refuse 14E5 -543", 0, "Failed: path 9 (%1)"},
        {"one span, loop-back refused", {9}, "refuse 14EB -543", 1,
         "Written: path 9 configuration\nFailed: path 9 loop-back (%1)"},
        {"two spans", {9, 30}, nullptr, 2, {}},
        {"two spans, the first configuration refused", {9, 30}, "refuse 14E5 -543", 1,
         "Written: path 30\nFailed: path 9 (%1)"},
    };
    // What Telvord makes of the MC's refusal.
    mc("refuse 14E6 -543");
    OPT_LO_PATH_CONFIG scratch;
    // A direct call that is bound to be refused yields the error code the client library makes of
    // the MC's -543. It has to be fetched right after the call, before another request can replace
    // it. The boxes are then checked against that code's text.
    ASSERT_NE(OAM_opt_getlowpathconfig(kNode, 1, 0, &scratch, 0), 0);
    const int refused = OAM_sr_lasterr();
    showBits(general().loopbackChecks, 3);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        page->virtualTrunkTree()->clearSelection();
        for (int p : c.spans) {
            press(span(p));
            span(p)->setSelected(true);
        }
        // The presses above have just filled the form from the MC and with it the loop-back boxes,
        // so both are ticked again before each Set.
        showBits(general().loopbackChecks, 3);
        if (c.refuse)
            mc(c.refuse);
        const size_t loops = received(mcsim::kMtOptSetLoLoop);
        const size_t from = mark();
        page->setButton()->click();
        EXPECT_EQ(received(mcsim::kMtOptSetLoLoop), loops + size_t(c.loopBacks));
        // Each span written is read back, written or not.
        for (int p : c.spans) {
            const auto a = asked(from);
            EXPECT_NE(std::find(a.begin(), a.end(), Asked{mcsim::kMtOptGetLoActive, p}), a.end()) << p;
        }
        ASSERT_EQ(boxes.shown.size(), 1u);
        if (c.told.isEmpty()) {
            EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Info);
        } else {
            EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
            EXPECT_EQ(boxes.shown.back().text, failure + c.told.arg(errorText(refused)));
        }
        boxes.shown.clear();
        // Clears whatever remains of the script, so that a refusal which was not used up cannot
        // strike in the next case.
        mc("unscript");
    }
    // Nothing selected: nothing is sent, and no success is told.
    page->virtualTrunkTree()->clearSelection();
    const size_t from = mark();
    page->setButton()->click();
    EXPECT_TRUE(asked(from).empty());
    // A box that tells the operator nothing was selected would be accepted here. What must not
    // appear is any claim of success.
    for (const auto &box : boxes.shown)
        EXPECT_FALSE(box.text.contains(QLatin1String("success"), Qt::CaseInsensitive)) << box.text.toStdString();
}

// A board stands for its paths: each is written (configuration, then
// loop-back) and read back, and one box names the paths written and the
// one refused, with its reason.
TEST_F(FibreLowOrderTest, SetOnABoardWritesEachOfItsPathsConfigurationFirstAndReadsItBack)
{
    // The two models differ in one point only: after a refused configuration the RUV4000 page
    // still reads that path's state back, while the RUV6000 page skips it.
    const struct {
        const char *name;
        RuvFiberModel model;
        int board;
        int refused;          // the path whose configuration is refused (-1: none)
        bool failedReadBack;  // that path is still read back
    } cases[] = {
        {"RUV4000 board 0", RuvFiberModel::Ruv4000, 0, -1, true},
        {"RUV6000 board 0", RuvFiberModel::Ruv6000, 0, -1, true},
        {"RUV4000 board 7", RuvFiberModel::Ruv4000, 7, -1, true},
        {"RUV6000 board 7", RuvFiberModel::Ruv6000, 7, -1, true},
        {"RUV4000 board 0, first path refused", RuvFiberModel::Ruv4000, 0, 0, true},
        {"RUV6000 board 0, first path refused", RuvFiberModel::Ruv6000, 0, 0, false},
        {"RUV4000 board 0, path 1 refused", RuvFiberModel::Ruv4000, 0, 1, true},
    };
    // What Telvord makes of the MC's refusal.
    mc("refuse 14E6 -543");
    OPT_LO_PATH_CONFIG scratch;
    ASSERT_NE(OAM_opt_getlowpathconfig(kNode, 1, 0, &scratch, 0), 0);
    const QString refusal = errorText(OAM_sr_lasterr());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.model);
        select({board(c.board)});
        const int first = 8 * c.board, count = c.board == 7 ? 7 : 8;
        if (c.refused >= 0) {
            mcsim::Script script;
            script.mt = mcsim::kMtOptSetLoConfig;
            // The refusal is aimed by counting. Set sends one configuration per path in rising
            // order, so for path 1 of board 0 one request passes and the second is refused;
            // `times` limits it to that one.
            script.skip = uint32_t(c.refused - first);
            script.times = 1;
            script.ret = -543;
            rig.mc.script(script);
        }
        const size_t from = mark();
        page->setButton()->click();
        // Per path: its configuration, its loop-back, then its state read back.
        std::vector<Asked> want;
        QStringList written;
        for (int p = first; p < first + count; ++p) {
            const bool refused = p == c.refused;
            want.push_back({mcsim::kMtOptSetLoConfig, p});
            if (!refused) {
                want.push_back({mcsim::kMtOptSetLoLoop, p});
                written << QStringLiteral("path %1").arg(p);
            }
            if (!refused || c.failedReadBack) {
                want.push_back({mcsim::kMtOptGetLoActive, p});
                want.push_back({mcsim::kMtOptGetLoAlarm, p});
            }
        }
        EXPECT_EQ(asked(from), want);
        ASSERT_EQ(boxes.shown.size(), 1u);
        if (c.refused < 0) {
            EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Info);
        } else {
            EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
            // The box has three lines: the failure, the paths written joined by commas, and the
            // refused path with its reason. On board 0 with path 0 refused, the second line names
            // paths 1 to 7.
            EXPECT_EQ(boxes.shown.back().text.split(QLatin1Char('\n')),
                      QStringList({"Error: set low path multiplex/mapping configure failure !",
                                   "Written: " + written.join(QStringLiteral(", ")),
                                   QStringLiteral("Failed: path %1 (%2)").arg(c.refused).arg(refusal)}));
        }
        boxes.shown.clear();
        rig.mc.clearScripts();
    }
}

// Selected from the keyboard, an entry is read into the form as a press
// reads it, so Set writes what the form shows; entries selected without a
// read (Ctrl+A, a selection made in code) keep Set shut and get nothing.
TEST_F(FibreLowOrderTest, KeyboardSelectionReadsWhatItSelectsAndSetWritesOnlyWhatTheFormShows)
{
    dlg->show();
    dlg->tabWidget()->setCurrentWidget(page);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    RuvFiberBrdVirtualTrunkTreeWidget *tree = page->virtualTrunkTree();
    for (int p : {1, 2, 3})
        path(p, [&](mcsim::OptLoPath &lo) {
            lo.cfg.fill(0);
            lo.cfg[0] = 1;
            // Each path's V5 and frame codes equal its own number, so the form shows at a glance
            // which path it was last filled from.
            lo.cfg[kV5Local] = uint8_t(p);
            lo.cfg[kFrame] = uint8_t(p);
            lo.loop = 0;
        });
    const auto held = [&](int p) { return onMc(p).cfg; };
    // Path 30 is kept as well although it is given no values above: the last step selects it
    // without a read and must leave it as it was.
    const auto before = std::vector{held(1), held(2), held(3), held(30)};
    const auto sets = [&] { return received(mcsim::kMtOptSetLoConfig) + received(mcsim::kMtOptSetLoLoop); };

    // A mouse press on span 1, then Down: span 2 is read and shown.
    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(span(1)).center());
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(span(1)).center());
    ASSERT_EQ(tree->currentItem(), span(1));
    size_t from = mark();
    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(tree->selectedItems(), QList<QTreeWidgetItem *>{span(2)});
    auto a = asked(from);
    EXPECT_NE(std::find(a.begin(), a.end(), Asked{mcsim::kMtOptGetLoConfig, 2}), a.end());
    EXPECT_EQ(general().v5SendingApIdCombo->code(), 2);
    EXPECT_EQ(general().frameTypeCombo->code(), 2);
    EXPECT_EQ(page->vc12NumberLabel()->text(), QStringLiteral("VC-12 Number: 2"));
    ASSERT_TRUE(page->setButton()->isEnabled());

    // Shift+Down takes span 3 in, read as well: Set writes each its own
    // values back, nothing of span 1's.
    from = mark();
    QTest::keyClick(tree, Qt::Key_Down, Qt::ShiftModifier);
    a = asked(from);
    EXPECT_NE(std::find(a.begin(), a.end(), Asked{mcsim::kMtOptGetLoConfig, 3}), a.end());
    ASSERT_TRUE(page->setButton()->isEnabled());
    general().frameTypeCombo->selectCode(3);  // the form shows span 3's
    page->setButton()->click();
    EXPECT_EQ(held(1), before[0]);
    // Both selected spans receive the one form, last filled from span 3. Span 3 therefore keeps
    // its values, span 2's frame type goes from 2 to 3, and span 1, no longer selected, is not
    // written.
    EXPECT_EQ(held(3), before[2]);
    EXPECT_EQ(held(2)[kFrame], 3);
    boxes.shown.clear();

    // Ctrl+A selects entries never read: Set is shut and sends nothing.
    QTest::keyClick(tree, Qt::Key_A, Qt::ControlModifier);
    ASSERT_GT(tree->selectedItems().size(), 3);
    EXPECT_FALSE(page->setButton()->isEnabled());
    size_t was = sets();
    // The handler is called directly because a click on a disabled button does nothing. It has to
    // refuse by itself and not lean on the button's state.
    page->setBntProc();
    EXPECT_EQ(sets(), was);

    // So does an entry selected in code, without a read.
    tree->clearSelection();
    span(30)->setSelected(true);
    EXPECT_FALSE(page->setButton()->isEnabled());
    was = sets();
    page->setBntProc();
    EXPECT_EQ(sets(), was);
    // Together with the unchanged count of requests this shows that path 30 was neither written
    // nor written back with equal values.
    EXPECT_EQ(held(30), before[3]);
}

// A keyboard move whose read fails empties the form; Shift+Up then takes
// that path in beside a read one: the form shows the read path's values,
// and Set stays shut: nothing of it reaches the path that was not read.
TEST_F(FibreLowOrderTest, AnEntryWhoseReadFailedNeverJoinsWhatSetWrites)
{
    dlg->show();
    dlg->tabWidget()->setCurrentWidget(page);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    RuvFiberBrdVirtualTrunkTreeWidget *tree = page->virtualTrunkTree();
    for (int p : {1, 2})
        path(p, [&](mcsim::OptLoPath &lo) {
            lo.cfg.fill(0);
            lo.cfg[0] = 1;
            lo.cfg[kV5Local] = uint8_t(p);
            lo.cfg[kFrame] = uint8_t(p);
            lo.loop = uint8_t(p);
        });
    const auto before = std::vector{onMc(1).cfg, onMc(2).cfg};
    const auto sets = [&] { return received(mcsim::kMtOptSetLoConfig) + received(mcsim::kMtOptSetLoLoop); };

    QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(span(1)).center());
    QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(span(1)).center());
    ASSERT_TRUE(page->setButton()->isEnabled());
    const struct {
        const char *what;
        // Set writes both the configuration and the loop-back, so failing to read either one must
        // be enough to shut it.
        const char *refuse;
    } cases[] = {{"configuration", "refuse 14E6 -301"}, {"loop-back", "refuse 14EC -301"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        mc(c.refuse);
        QTest::keyClick(tree, Qt::Key_Down);
        ASSERT_EQ(tree->selectedItems(), QList<QTreeWidgetItem *>{span(2)});
        EXPECT_FALSE(page->setButton()->isEnabled());
        // Shift+Up makes span 1 current again and keeps span 2 selected. The read of span 1
        // succeeds, so the form looks complete, and only the page's memory of what was read still
        // tells that span 2 was not.
        QTest::keyClick(tree, Qt::Key_Up, Qt::ShiftModifier);
        ASSERT_EQ(tree->selectedItems().size(), 2);
        EXPECT_EQ(general().v5SendingApIdCombo->code(), 1);  // span 1's, read again
        EXPECT_FALSE(page->setButton()->isEnabled());
        const size_t was = sets();
        page->setBntProc();
        EXPECT_EQ(sets(), was);
        // Span 2 holds V5, frame and loop-back 2 where the form shows 1, so a write that slipped
        // through would be visible in the record.
        EXPECT_EQ(onMc(2).cfg, before[1]);
        EXPECT_EQ(onMc(2).loop, 2);
        // Span 1 alone: its own read opens Set again.
        QTest::mousePress(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(span(1)).center());
        QTest::mouseRelease(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(span(1)).center());
        ASSERT_EQ(tree->selectedItems(), QList<QTreeWidgetItem *>{span(1)});
        EXPECT_TRUE(page->setButton()->isEnabled());
    }
    EXPECT_EQ(onMc(1).cfg, before[0]);
}

TEST_F(FibreLowOrderTest, DefaultFillsTheGeneralFormAndSendsNothing)
{
    for (RuvFiberModel model : {RuvFiberModel::Ruv4000, RuvFiberModel::Ruv6000}) {
        open(model);
        // The mapping type is set to no choice on purpose: Default has to supply it, and Set being
        // open at the end shows that the form is complete again.
        general().mappingTypeCombo->selectNone();
        general().frameTypeCombo->selectCode(3);
        showBits(general().rdiChecks, 3);
        showBits(general().loopbackChecks, 3);
        const size_t from = mark();
        page->defaultButton()->click();
        // Default changes the form only. The MC gets the values when the operator presses Set.
        EXPECT_TRUE(asked(from).empty());
        EXPECT_EQ(general().mappingTypeCombo->currentText(), QStringLiteral("VC-4 --> C-12"));
        EXPECT_EQ(general().j2SendingApIdEdit->text(), QStringLiteral("rUV4000VarkoCom"));
        EXPECT_EQ(general().j2ExpectationApIdEdit->text(), QStringLiteral("rUV4000VarkoCom"));
        EXPECT_EQ(general().v5SendingApIdCombo->currentText(), QStringLiteral("(2)Asynchronous"));
        EXPECT_EQ(general().v5ExpectationApIdCombo->code(), 2);
        EXPECT_EQ(general().frameTypeCombo->currentText(), QStringLiteral("CAS No CRC"));
        EXPECT_EQ(bitsOf(general().rdiChecks) | bitsOf(general().loopbackChecks), 0);
        EXPECT_TRUE(page->setButton()->isEnabled());
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// ---- the tree's menu ----------------------------------------------------------------------------

// A failure names the spans that took the change and those left.
TEST_F(FibreLowOrderTest, ActivationWalksTheSelectionCountsAStateErrorAsDoneAndStopsAtTheFirstFailure)
{
    RuvFiberBrdVirtualTrunkTreeWidget *tree = page->virtualTrunkTree();
    // The MC refuses one (de)activation after letting `skip` pass.
    const auto refuse = [&](uint16_t mt, uint32_t skip) {
        // Lets `skip` requests of this type pass, then refuses one. On board 2, skip 2 strikes its
        // third span, path 18.
        mcsim::Script script;
        script.mt = mt;
        script.skip = skip;
        script.times = 1;
        script.ret = int16_t(-543);
        rig.mc.script(script);
    };
    // Every case runs selectIt, then before, then the menu action with `answer` given to the
    // question. `calls` counts the activation requests that reach the MC: 7 for board 7, 0 after
    // Cancel, and 3 when the third span is refused, since the walk ends there. `nowActive` lists
    // the paths that must be active afterwards.
    const struct {
        const char *name;
        bool activate;
        std::function<void()> selectIt;
        std::function<void()> before;
        int answer;
        int calls;
        const char *box;  // nullptr: none
        std::vector<int> nowActive;
        // After a failure's line: what took the change, the refusal (its
        // reason "%1") and what was left.
        const char *summary = "";
    } cases[] = {
        {"Cancel", true, [&] { select({span(21)}); }, [] {}, QMessageBox::Cancel, 0, nullptr, {}},
        {"one span", true, [&] { select({span(21)}); }, [] {}, QMessageBox::Ok, 1,
         "Info: activate fiber trunk span success !", {21}},
        {"already active", true, [&] { select({span(21)}); }, [&] { state(21, 2, 0); }, QMessageBox::Ok, 1,
         "Info: activate fiber trunk span success !", {21}},
        {"board 7", true, [&] { select({board(7)}); }, [] {}, QMessageBox::Ok, 7,
         "Info: activate fiber trunk span success !", {56, 57, 58, 59, 60, 61, 62}},
        {"board 7 off", false, [&] { select({board(7)}); }, [] {}, QMessageBox::Ok, 7,
         "Info: deactivate fiber trunk span success !", {}},
        {"board 2, the third span refused", true, [&] { select({board(2)}); },
         [&] { refuse(mcsim::kMtOptActiveLo, 2); },
         QMessageBox::Ok, 3, "Error: activate fiber trunk span(0.10.2) failure [%1]!", {16, 17},
         "\nWritten: 0.10.0, 0.10.1\nFailed: 0.10.2 (%1)\nNot tried: 0.10.3, 0.10.4, 0.10.5, 0.10.6, 0.10.7"},
        {"span 21 refused", true, [&] { select({span(21)}); },
         [&] { refuse(mcsim::kMtOptActiveLo, 0); },
         QMessageBox::Ok, 1, "Error: activate bifer trunk span(0.10.5) failure [%1]!", {}, "\nFailed: 0.10.5 (%1)"},
        {"span 21 off refused", false, [&] { select({span(21)}); },
         [&] {
             state(21, 2, 0);
             refuse(mcsim::kMtOptDeactiveLo, 0);
         },
         QMessageBox::Ok, 1, "Error: deactivate fiber trunk span(0.10.5) failure [%1]!", {21},
         "\nFailed: 0.10.5 (%1)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Stops each path of the fibre so that the cases do not depend on each other; what
        // nowActive lists can then come only from the case itself.
        change([](mcsim::Node &n) {
            for (auto &lo : n.opt.fibers[1].lo)
                lo.active = 0;
        });
        refresh();
        markAll();
        c.selectIt();
        // Runs after the selecting on purpose. For "already active" the MC changes behind the
        // page's back, so the tree still shows span 21 stopped when the activation is sent and
        // answered with a state error.
        c.before();
        boxes.shown.clear();
        boxes.answer = c.answer;
        const size_t calls = received(mcsim::kMtOptActiveLo) + received(mcsim::kMtOptDeactiveLo);
        (c.activate ? tree->activateAction() : tree->deactivateAction())->trigger();
        // Taken at once after the action, before another request can replace the last error; the
        // expected text of the failure box is built from it.
        const int error = OAM_sr_lasterr();
        EXPECT_EQ(received(mcsim::kMtOptActiveLo) + received(mcsim::kMtOptDeactiveLo), calls + size_t(c.calls));
        ASSERT_GE(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown.front().kind, MsgBoxKind::Warning);
        EXPECT_EQ(boxes.shown.front().text, QStringLiteral("Warning: confirm to do this ?"));
        if (c.box) {
            ASSERT_EQ(boxes.shown.size(), 2u);
            const QString text = QString::fromLatin1(c.box) + QString::fromLatin1(c.summary);
            EXPECT_EQ(boxes.shown.back().text, text.contains(QLatin1String("%1")) ? text.arg(errorText(error)) : text);
        } else {
            EXPECT_EQ(boxes.shown.size(), 1u);
        }
        // All 63 paths are checked, not only the selected ones, so a change that reached a wrong
        // path would be found. An active path has flag 2, a stopped one 0.
        for (int p = 0; p < 63; ++p)
            EXPECT_EQ(onMc(p).active, std::count(c.nowActive.begin(), c.nowActive.end(), p) ? 2 : 0) << p;
        // Each span that took the change shows it at once.
        for (int p : c.nowActive)
            if (c.activate) {
                EXPECT_TRUE(showsIcon(span(p), ":/images/workingok.bmp")) << p;
            }
        mc("unscript");
    }
    boxes.answer = QMessageBox::Ok;

    // Nothing selected: both entries are shut, ask nothing and tell nothing.
    tree->clearSelection();
    boxes.shown.clear();
    EXPECT_FALSE(tree->activateAction()->isEnabled());
    EXPECT_FALSE(tree->deactivateAction()->isEnabled());
    tree->activateAction()->trigger();
    tree->deactivateAction()->trigger();
    EXPECT_TRUE(boxes.shown.empty());
}

// Return in "confirm to do this ?" declines the (de)activation.
TEST_F(FibreLowOrderTest, ReturnInTheActivationQuestionChangesNoSpan)
{
    RuvFiberBrdVirtualTrunkTreeWidget *tree = page->virtualTrunkTree();
    // Span 21 also lies on board 2 (paths 16 to 23), so the selection names it twice. Still, one
    // question is asked per action.
    select({span(21), board(2)});
    krig::KeyInBoxes enter(Qt::Key_Return);
    tree->activateAction()->trigger();
    tree->deactivateAction()->trigger();
    ASSERT_EQ(enter.answered.size(), 2u);
    for (const auto &box : enter.answered) {
        EXPECT_EQ(box.text, QStringLiteral("Warning: confirm to do this ?"));
        // The box must have closed on Return, so the key was taken as an answer and that answer
        // was no.
        EXPECT_FALSE(box.stayed);
    }
    EXPECT_EQ(received(mcsim::kMtOptActiveLo) + received(mcsim::kMtOptDeactiveLo), 0u);
}

// Set on a board while the MC is silent: one time-out, the pass asks
// nothing more, and one box tells it for every path of the board.
TEST_F(FibreLowOrderTest, SetOnABoardWithTheMcSilentShowsOneTimeOutBox)
{
    select({board(0)});
    OAM_sr_settimeout(300);
    mc("silence all");
    const size_t configs = received(mcsim::kMtOptSetLoConfig);
    boxes.shown.clear();
    {
        // The pass is what limits the cost to one time-out. The board has eight paths, yet only
        // the first configuration request goes out; the count below shows it.
        RuvMcPass pass(RuvMcGate::Kind::Operator);
        page->setButton()->click();
    }
    EXPECT_EQ(received(mcsim::kMtOptSetLoConfig), configs + 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    // -4096 is the client's code for a time-out, and its text has to appear as the reason in the
    // box.
    EXPECT_TRUE(boxes.shown[0].text.contains(errorText(-4096))) << boxes.shown[0].text.toStdString();
    mc("unscript");
}

TEST_F(FibreLowOrderTest, ASilentAlarmReadCostsTheFullRefreshOneTimeOut)
{
    refresh();
    OAM_sr_settimeout(300);
    mc("silence 14E8 always");
    const size_t alarms = received(mcsim::kMtOptGetLoAlarm);
    // The gate keeps a running total, so the test notes it first and checks for a rise of exactly
    // one.
    const auto timedOut = RuvMcGate::guiCalls().timedOut;
    {
        RuvMcPass pass(RuvMcGate::Kind::Operator);
        refresh();
    }
    EXPECT_EQ(received(mcsim::kMtOptGetLoAlarm), alarms + 1);
    EXPECT_EQ(RuvMcGate::guiCalls().timedOut, timedOut + 1);
    // After the time-out no further state is read in this pass, so all 63 entries fall to the
    // unknown icon, though the refresh at the start had shown them with known states.
    for (int p = 0; p < 63; ++p)
        EXPECT_TRUE(showsIcon(span(p), ":/images/nonexist.bmp")) << p;
}

// ---- outside the window, language, demo ---------------------------------------------------------

TEST_F(FibreLowOrderTest, APageOutsideTheWindowAsksNothing)
{
    FiberLowOrderMappingCfgTab outside(nullptr);
    outside.setFiberNo(0);
    EXPECT_EQ(outside.parentDialog(), nullptr);
    // 255 is what the page gives as its node when it has no window around it.
    EXPECT_EQ(outside.nodeNo(), 255);
    const size_t from = mark();
    outside.updateVirtualSpanBoardTreeWidget();
    outside.pressedTreeWidgetItemProc(outside.spanItems().at(3));
    // A span is pressed and selected before the click, so that Set has something to work on and
    // its silence is not merely due to an empty selection.
    outside.spanItems().at(3)->setSelected(true);
    outside.setButton()->click();
    // This report fits the page in each respect (node 255, fibre 0, board 0 with span 3 for path
    // 3), so it is not turned away as foreign. Having no window must be enough to keep the page
    // from asking.
    outside.spanStatusChangSlot(255, 0, 3, 0, 3);
    EXPECT_TRUE(asked(from).empty());
}

TEST_F(FibreLowOrderTest, ALanguageChangeKeepsTheChoicesAndNumbersTheBoardsByFibre)
{
    path(5, [](mcsim::OptLoPath &lo) {
        lo.cfg[0] = 0;
        lo.cfg[kV5Local] = 7;
        lo.cfg[kV5Remote] = 4;
        lo.cfg[kFrame] = 2;
        lo.active = 2;
        lo.alarm[kAlarmByte] = 0x08;
    });
    refresh();
    press(span(5));
    // The typed trace and frame type 4 are not on the MC, which holds frame type 2. If the
    // language change read the path again or rebuilt the combos without keeping the choice, both
    // would be lost.
    general().j2SendingApIdEdit->setText(QStringLiteral("typed"));
    general().frameTypeCombo->selectCode(4);
    ASSERT_EQ(lamp(3), kRed);
    // The path the form is for, and its state.
    const QString stateShown = page->statusLabel()->text().section(QStringLiteral("Status> "), 1);
    ASSERT_FALSE(stateShown.isEmpty());
    EXPECT_EQ(page->vc12NumberLabel()->text(), QStringLiteral("VC-12 Number: 5"));

    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    const auto zh = [](const char *context, const char *source) { return QCoreApplication::translate(context, source); };
    // Makes sure that a translation exists and differs from the source. If it did not, the
    // comparisons after it would hold even on a page that never changed its language.
    EXPECT_NE(zh("RuvFiberBrdForms", "VC-4 --> C-12"), QStringLiteral("VC-4 --> C-12"));
    EXPECT_EQ(general().mappingTypeCombo->currentText(), zh("RuvFiberBrdForms", "VC-4 --> C-12"));
    EXPECT_EQ(general().v5SendingApIdCombo->currentText(), zh("RuvFiberBrdForms", "(7)VC-AIS"));
    EXPECT_EQ(general().frameTypeCombo->code(), 4);
    EXPECT_EQ(general().j2SendingApIdEdit->text(), QStringLiteral("typed"));
    EXPECT_EQ(lamp(3), kRed);
    EXPECT_EQ(page->setButton()->text(), zh("RuvFiberLowOrderMappingPage", "Set"));
    EXPECT_NE(page->setButton()->text(), QStringLiteral("Set"));
    // The status row still names the path and its state, in Chinese.
    EXPECT_EQ(page->statusLabel()->text(), zh("RuvFiberLowOrderMappingPage", "Status> %1")
                                               .arg(zh("RuvFiberLowOrderMappingPage", stateShown.toLatin1().constData())));
    EXPECT_NE(page->statusLabel()->text(), QStringLiteral("Status> ") + stateShown);
    EXPECT_EQ(page->vc12NumberLabel()->text(), zh("RuvFiberLowOrderMappingPage", "VC-12 Number: %1").arg(5));
    EXPECT_NE(page->vc12NumberLabel()->text(), QStringLiteral("VC-12 Number: 5"));
    EXPECT_EQ(board(0)->text(0), zh("RuvSpanStatusReader", "[%1]Virtual Trunk Board").arg(19));
    EXPECT_EQ(span(5)->text(0), zh("RuvFiberLowOrderMappingPage", "[%1]Fiber Trunk Span >%2").arg(5).arg(5));
    EXPECT_EQ(page->virtualTrunkTree()->activateAction()->text(),
              zh("RuvFiberBrdVirtualTrunkTreeWidget", "&Activate"));
    EXPECT_NE(page->virtualTrunkTree()->activateAction()->text(), QStringLiteral("&Activate"));

    // A path pressed in Chinese, and back to English: the row follows again.
    press(span(6));
    // Two presses while Chinese is on: the row was written in that language from the start and
    // must still return to English. They also refill the form from the MC, which is why the trace
    // and the frame type are entered again below.
    press(span(5));
    chinese.off();
    EXPECT_EQ(page->statusLabel()->text(), QStringLiteral("Status> ") + stateShown);
    EXPECT_EQ(page->vc12NumberLabel()->text(), QStringLiteral("VC-12 Number: 5"));
    general().j2SendingApIdEdit->setText(QStringLiteral("typed"));
    general().frameTypeCombo->selectCode(4);

    // Set sends what was shown (the entry was pressed before the change).
    span(5)->setSelected(true);
    ASSERT_TRUE(page->setButton()->isEnabled());
    page->setButton()->click();
    const mcsim::OptLoPath lo = onMc(5);
    EXPECT_EQ(lo.cfg[0], 0);
    EXPECT_EQ(lo.cfg[kV5Local], 7);
    EXPECT_EQ(lo.cfg[kV5Remote], 4);
    // Frame type 4 is the choice made by hand and the three values before it are those read from
    // the MC, so neither kind was lost over the two language changes.
    EXPECT_EQ(lo.cfg[kFrame], 4);
    EXPECT_EQ(krig::textAt(&lo.cfg[kJ2Local]).substr(0, 5), "typed");
}

// The page opened in one language and switched to the other: its labels
// and combos hold their texts as the page opened fresh in that language does.
TEST_F(FibreLowOrderTest, ALanguageChangeCutsNothingTheFreshPageHolds)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    for (const bool toChinese : {true, false}) {
        SCOPED_TRACE(toChinese ? "to Chinese" : "to English");
        const QStringList cut = krig::switchedCuts(chinese, toChinese, [this] {
            // switchedCuts is handed a way to produce the page and calls it itself, so the page
            // can be built under the language in force at that moment. The layout is settled
            // before the page is returned.
            open(RuvFiberModel::Ruv4000);
            dlg->show();
            dlg->tabWidget()->setCurrentWidget(page);
            press(span(5));
            QCoreApplication::processEvents();
            return page;
        });
        EXPECT_EQ(cut.join(QLatin1Char('\n')).toStdString(), "");
    }
}

TEST_F(FibreLowOrderTest, TheShippedDemoShowsItsSeededStatesAndAnswersPressActivationAndSet)
{
    // The scenario is searched for from the folder of the running test program, found through
    // Linux's /proc, so the result does not depend on the directory the test is started from.
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    ASSERT_TRUE(demo);
    mcsim::LoadScenario(*demo, rig.mc.network());
    // The loaded scenario has to be in the client's cache before the dialog opens, or the page
    // might find no fibre board and leave its tree unread.
    ASSERT_TRUE(cacheShows(kNode, mcsim::kBrdFiberTrunk));
    open(RuvFiberModel::Ruv6000, 0);
    dlg->tabWidget()->setCurrentWidget(page);
    // These states come from the demo file. Whoever edits the low-order paths seeded there must
    // keep this list in step.
    const std::vector<std::pair<int, const char *>> seeded = {
        {0, ":/images/workingok.bmp"},       {1, ":/images/workingok.bmp"},   {2, ":/images/active_warning.bmp"},
        {3, ":/images/workingok.bmp"},       {4, ":/images/active_fail.bmp"}, {5, ":/images/stop_warning.bmp"},
        {6, ":/images/stop.bmp"},            {62, ":/images/stop.bmp"}};
    for (const auto &[p, icon] : seeded)
        EXPECT_TRUE(showsIcon(span(p), icon)) << p;

    press(span(2));
    EXPECT_EQ(page->statusLabel()->text(), QStringLiteral("Status> Active With Alarm"));
    EXPECT_EQ(lamp(2), kRed);
    EXPECT_TRUE(page->setButton()->isEnabled());

    select({span(6)});
    page->virtualTrunkTree()->activateAction()->trigger();
    EXPECT_TRUE(showsIcon(span(6), ":/images/workingok.bmp"));

    general().j2SendingApIdEdit->setText(QStringLiteral("demo set"));
    general().v5SendingApIdCombo->selectCode(5);
    page->setButton()->click();
    // With the edit emptied, the text can come back only through the press, which reads it from
    // the MC. This proves that Set stored it.
    general().j2SendingApIdEdit->clear();
    press(span(6));
    EXPECT_EQ(general().j2SendingApIdEdit->text(), QStringLiteral("demo set"));
    EXPECT_EQ(general().v5SendingApIdCombo->code(), 5);

    // The second fibre's seeded paths.
    page = dynamic_cast<RuvFiberLowOrderMappingPage *>(dlg->lowOrderTabs().at(1));
    ASSERT_NE(page, nullptr);
    dlg->tabWidget()->setCurrentWidget(page);
    EXPECT_TRUE(showsIcon(span(10), ":/images/workingok.bmp"));
    EXPECT_TRUE(showsIcon(span(12), ":/images/stop.bmp"));
    EXPECT_EQ(board(0)->text(0), QStringLiteral("[19]Virtual Trunk Board"));
}

}  // namespace

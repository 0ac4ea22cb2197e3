// The CIC group watch and its poll: the counting rules and the pictures
// over state byte pairs, the range copy, the board numbering; then the
// watch of the demo's node 0 against the stand-in MC (its boards, live
// counts and pictures, a block that shows after the next pass), a watch
// that rests while hidden and one destroyed in the middle of a pass.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QTest>

#include <array>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "cic_rig.h"
#include "configfile.h"
#include "failurelog_rig.h"
#include "ss7/ruvcicwatchinfo.h"
#include "ss7/ruvss7batchconfigcicgrp.h"
#include "ss7/ruvss7cicgroupform.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgrouptablewidget.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgrouptreewidget.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgroupwidget.h"
#include "widgets/ruvsquarepanel.h"
#include "wire_rig.h"

namespace {

using Watch = RuvSS7BrdSignalStackWatchAllCICGroupWidget;
using Info = CIC_WATCH_INFO;


QString Picture(const char *name) { return QStringLiteral(":/images/%1.bmp").arg(QLatin1String(name)); }

// ---- Counting ------------------------------------------------------------------------------

TEST(CicWatchCount, EachCircuitByTheFirstRuleThatApplies)
{
    struct Case {
        unsigned char local, remote;
        std::array<int32_t, Info::kCounts> counts;  // idle, local, remote, in, out
    };
    const Case cases[] = {
        {0x01, 0x01, {0, 0, 0, 0, 0}},  // not set up on either side
        {0x00, 0x01, {1, 0, 0, 0, 0}},  // set up here
        {0x01, 0x00, {1, 0, 0, 0, 0}},  // set up there: by the local call bits
        {0x40, 0x80, {0, 1, 0, 0, 0}},  // local hardware block first
        {0x80, 0x00, {0, 1, 0, 0, 0}},
        {0x00, 0x40, {0, 0, 1, 0, 0}},
        {0x10, 0x10, {0, 1, 1, 0, 0}},  // counted in both
        {0x20, 0x00, {0, 0, 1, 0, 0}},
        {0x00, 0x20, {0, 1, 0, 0, 0}},
        {0x00, 0x10, {0, 0, 1, 0, 0}},
        {0x10, 0x40, {0, 0, 1, 0, 0}},  // hardware before maintenance
        {0x04, 0x08, {0, 0, 0, 1, 0}},  // by the local call bits only
        {0x08, 0x00, {0, 0, 0, 0, 1}},
        {0x0C, 0x00, {0, 0, 0, 0, 0}},
        {0x02, 0x00, {1, 0, 0, 0, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.local) << "/" << int(c.remote));
        auto info = std::make_unique<Info>();
        info->counts[Info::kCallOut] = 99;  // rebuilt from nothing
        info->boards[16].brdNo = 19;
        CIC_WATCH_SPAN &span = info->boards[16].spans[3];
        span.localValid = 1;
        span.local[7] = c.local;
        span.remote[7] = c.remote;
        countCicWatch(info.get());
        EXPECT_EQ(std::vector<int32_t>(info->counts, info->counts + Info::kCounts),
                  std::vector<int32_t>(c.counts.begin(), c.counts.end()));
    }
}

TEST(CicWatchCount, FreeEntriesAndUnansweredSpansAreNotCounted)
{
    auto info = std::make_unique<Info>();
    for (CIC_WATCH_BOARD &b : info->boards)
        for (CIC_WATCH_SPAN &s : b.spans)
            std::memset(s.local, 0, sizeof s.local);  // idle data everywhere
    info->boards[0].spans[0].localValid = 1;  // entry 0 is free (255)
    info->boards[1].brdNo = 1;                // listed, never answered
    info->boards[2].brdNo = 2;
    info->boards[2].spans[5].localValid = 1;
    countCicWatch(info.get());
    EXPECT_EQ(info->counts[Info::kIdle], 32);
}

// ---- Pictures --------------------------------------------------------------------------------

TEST(CicWatchPicture, TheFirstRowThatAppliesDecides)
{
    struct Case {
        unsigned char local, remote;
        bool remoteFailed;
        const char *picture;
        unsigned char state;  // what a click on the cell reports
    };
    const Case cases[] = {
        {0x01, 0x01, false, "Null", 0x01},
        {0x13, 0x01, false, "Null", 0x11},  // not set up: its own bits, transient cleared
        {0x01, 0x00, false, "active_connect-ok_", 0x01},
        {0x00, 0x01, true, "active_connect-ok_", 0x00},
        {0x01, 0x00, true, "Null", 0x01},  // the remote side has no say
        {0x00, 0x80, false, "hblock", 0x00},
        {0x00, 0x80, true, "active_connect-ok_", 0x00},
        {0x40, 0x20, false, "hblock", 0x40},
        {0x00, 0x20, false, "b_mblock", 0x00},
        {0x10, 0x00, true, "b_mblock", 0x10},
        {0x04, 0x00, false, "b_inbusy", 0x04},
        {0x08, 0x00, false, "b_outbusy", 0x08},
        {0x0C, 0x00, false, "Null", 0x0C},  // call state 12 has no picture
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << int(c.local) << "/" << int(c.remote) << " " << c.remoteFailed);
        EXPECT_EQ(cicCellPicture(c.local, c.remote, c.remoteFailed), Picture(c.picture));
        EXPECT_EQ(cicCellState(c.local, c.remote, c.remoteFailed), c.state);
    }
}

TEST(CicWatchPicture, ACircuitIsSpelledOutFromItsLocalState)
{
    struct Case {
        unsigned char state;
        QStringList rows;
    };
    const QStringList clear{"Circuit Remote Hardware Unblocked", "Circuit Local Hardware Unblocked",
                            "Circuit Remote Maintenance Unblocked", "Circuit Local Maintenance Unblocked"};
    const Case cases[] = {
        {0x00, clear + QStringList{"Call Processing Idle", "Circuit Transient Not Existed",
                                   "Circuit Locally UnequippedCIC Configged"}},
        {0xF7, QStringList{"Circuit Remote Hardware Blocked", "Circuit Local Hardware Blocked",
                           "Circuit Remote Maintenance Blocked", "Circuit Local Maintenance Blocked",
                           "Call Processing Incoming Busy", "Circuit Transient Existed",
                           "Circuit Locally UnequippedCIC Not Configged"}},
        {0x08, clear + QStringList{"Call Processing Outgoing Busy", "Circuit Transient Not Existed",
                                   "Circuit Locally UnequippedCIC Configged"}},
        {0x0C, clear + QStringList{"", "Circuit Transient Not Existed", "Circuit Locally UnequippedCIC Configged"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Watch::describeState(c.state), c.rows) << int(c.state);
}

// ---- The range copy and the numbering ------------------------------------------------------------------

TEST(CicWatchRange, OneByteLandsPerSlotOfTheRangeAskedFor)
{
    struct Case {
        const char *name;
        unsigned char timeSlot, tsNum;
        std::vector<int> copied;  // slots taking the reply's byte (slot - timeSlot)
    };
    std::vector<int> all(32), defaults(31);
    for (int t = 0; t < 32; ++t)
        all[t] = t;
    for (int t = 1; t < 32; ++t)
        defaults[t - 1] = t;
    const Case cases[] = {
        {"default 1 and 31", 1, 31, defaults},
        {"0 and 32", 0, 32, all},
        {"TSNum 0", 1, 0, {}},
        {"beyond 32", 20, 31, {20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
        {"past the span", 40, 5, {}},
        {"count past the reply", 0, 200, all},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        unsigned char states[32], reply[32];
        for (int t = 0; t < 32; ++t) {
            states[t] = 0x40;  // an old state
            reply[t] = static_cast<unsigned char>(0x80 | t);
        }
        storeCicStates(states, reply, c.timeSlot, c.tsNum);
        for (int t = 0; t < 32; ++t) {
            const bool copied = std::find(c.copied.begin(), c.copied.end(), t) != c.copied.end();
            // A slot outside the range keeps its old bits and is marked not set up.
            EXPECT_EQ(states[t], copied ? 0x80 | (t - c.timeSlot) : 0x41) << "slot " << t;
        }
    }
}

TEST(CicWatchRange, EntriesAndBoardNumbers)
{
    const std::pair<int, int> pairs[] = {{0, 0}, {7, 7}, {8, 8}, {15, 15}, {16, 19}, {23, 26}};
    for (const auto &[entry, board] : pairs) {
        EXPECT_EQ(Info::boardNumberOf(entry), board);
        EXPECT_EQ(Info::entryOf(board), entry);
    }
    for (int board : {16, 17, 18, 33, 255, -1})
        EXPECT_EQ(Info::entryOf(board), -1) << board;
}

// ---- Against the stand-in MC ---------------------------------------------------------------------

class CicWatchTest : public krig::CicRigTest {
protected:
    CicWatchTest() : CicRigTest("cicwatch") {}

    void SetUp() override
    {
        CicRigTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        configFilePath = dir.filePath(QStringLiteral("Kestrun.xml"));
        ASSERT_EQ(writeDefaultConfigFile(configFilePath, QStringLiteral("127.0.0.1"), 9001), 0);
    }

    std::unique_ptr<Watch> makeWatch(unsigned char node = 0)
    {
        auto w = std::make_unique<Watch>();
        w->setDevManager(&manager);
        w->updateCurrentRuvNodeNo(node);
        w->pollThread()->setPeriod(20);
        return w;
    }

    static QStringList boardTexts(const Watch &w)
    {
        QStringList out;
        for (const auto *item : w.listedBoards())
            out << item->text(0);
        return out;
    }
    static QString count(const Watch &w, int c) { return w.countEdit(c)->text(); }
    // Passes that started after this call have ended.
    static bool nextPass(const Watch &w)
    {
        const uint64_t from = w.pollThread()->passCount();
        return krig::waitFor([&] { return w.pollThread()->passCount() >= from + 2; }, krig::kDeadlineMs);
    }

    QTemporaryDir dir;
};

TEST_F(CicWatchTest, TheDemoNodeShowsItsBoardsAndLiveCounts)
{
    auto w = makeWatch();
    w->show();
    EXPECT_EQ(w->pos(), QPoint(200, 120));
    QStringList boards{"[0]Trunk Interface Board", "[1]Trunk Interface Board", "[2]Trunk Interface Board"};
    for (int b : {8, 9, 10, 11, 12, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26})
        boards << QStringLiteral("[%1]Virtual Trunk Board").arg(b);
    EXPECT_EQ(boardTexts(*w), boards);
    ASSERT_NE(w->currentBoard(), nullptr);
    EXPECT_EQ(w->currentBoard()->brdNo, 0);

    // Groups 1 and 300: time slots 1 to 15 of T0 and T1 span 0, idle.
    ASSERT_TRUE(krig::waitFor([&] { return count(*w, Info::kIdle) == "30"; }, krig::kDeadlineMs)) << count(*w, Info::kIdle).toStdString();
    for (int c : {Info::kLocalBlock, Info::kRemoteBlock, Info::kCallIn, Info::kCallOut})
        EXPECT_EQ(count(*w, c), "0");
    auto *grid = w->grid();
    EXPECT_EQ(grid->cell(0, 1)->picture, Picture("active_connect-ok_"));
    EXPECT_EQ(grid->cell(0, 15)->picture, Picture("active_connect-ok_"));
    for (auto [span, slot] : {std::pair{0, 0}, {0, 16}, {0, 31}, {1, 1}})
        EXPECT_EQ(grid->cell(span, slot)->picture, Picture("Null")) << span << "." << slot;
    EXPECT_EQ(grid->rowHeading(7)->label()->text(), "0-7");

    // A block run from the batch file window shows after the next pass.
    RuvSS7BatchConfigCicGrp batch;
    batch.editor()->setPlainText(QStringLiteral("CONFIG1=1;1;0,1,0,0,0,1,5,0\n"));
    batch.batchConfigSlot();
    ASSERT_TRUE(nextPass(*w));
    krig::waitFor([&] { return count(*w, Info::kLocalBlock) == "5"; }, krig::kDeadlineMs);
    EXPECT_EQ(count(*w, Info::kLocalBlock), "5");
    EXPECT_EQ(count(*w, Info::kIdle), "25");
    EXPECT_EQ(count(*w, Info::kRemoteBlock), "0");
    EXPECT_EQ(grid->cell(0, 3)->picture, Picture("b_mblock"));
    EXPECT_EQ(grid->cell(0, 6)->picture, Picture("active_connect-ok_"));

    // A busy circuit and a remote hardware block, set in the MC.
    rig.control("cic 0 1 0 2 0x04 0x08");
    rig.control("cic 0 1 0 9 0x00 0x80");
    ASSERT_TRUE(nextPass(*w));
    krig::waitFor([&] { return count(*w, Info::kCallIn) == "1"; }, krig::kDeadlineMs);
    EXPECT_EQ(count(*w, Info::kCallIn), "1");
    EXPECT_EQ(count(*w, Info::kRemoteBlock), "1");
    EXPECT_EQ(count(*w, Info::kIdle), "23");

    // The particulars of a clicked circuit: the local state.
    w->showPressedTableWidgetItemInfo(grid->cell(0, 3));
    EXPECT_EQ(w->cellEdit(0)->text(), "0");
    EXPECT_EQ(w->cellEdit(1)->text(), "0");
    EXPECT_EQ(w->cellEdit(2)->text(), "0");
    EXPECT_EQ(w->cellEdit(3)->text(), "3");
    EXPECT_EQ(w->statusText(4), "Circuit Local Maintenance Blocked");
    EXPECT_EQ(w->statusText(3), "Circuit Remote Maintenance Unblocked");

    // Board 1 shows its own circuits; entry 16 is asked for as board 19.
    const auto listed = w->listedBoards();
    w->currentPressedTreeWidgetItemProc(listed[1]);
    EXPECT_EQ(grid->rowHeading(0)->label()->text(), "1-0");
    EXPECT_EQ(grid->cell(0, 2)->picture, Picture("b_inbusy"));
    EXPECT_EQ(grid->cell(0, 9)->picture, Picture("hblock"));
    w->currentPressedTreeWidgetItemProc(listed[11]);
    EXPECT_EQ(grid->rowHeading(5)->label()->text(), "19-5");
    std::vector<int> asked;
    for (const mcsim::Record &r : requests(krig::kMtLocalCic))
        asked.push_back(r.bytes[krig::kHeader + 1]);
    for (int b : {0, 1, 2, 8, 15, 19, 26})
        EXPECT_NE(std::find(asked.begin(), asked.end(), b), asked.end()) << b;
    for (int b : {3, 16, 17, 18, 27})
        EXPECT_EQ(std::find(asked.begin(), asked.end(), b), asked.end()) << b;
}

// The MC refuses the circuit states of a span no CIC group covers (most of
// a node's spans), and each refusal is a line in the library's log: the
// watch learns once that such a span has no group and asks only the covered
// spans in the passes after, also once closed and opened again. A group the
// console writes or the passes' own relearning makes it ask every span again.
TEST_F(CicWatchTest, SpansWithoutAGroupAreAskedOnceUntilTheGroupsChange)
{
    using Span = std::pair<int, int>;  // board, span
    const auto askedFrom = [&](std::size_t from) {
        std::set<Span> spans;
        for (const mcsim::Record &r : requests(krig::kMtLocalCic, from))
            spans.insert({r.bytes[krig::kHeader + 1], r.bytes[krig::kHeader + 2]});
        return spans;
    };
    const std::set<Span> covered{{0, 0}, {1, 0}};  // the demo's groups 1 and 300
    constexpr std::size_t kListedSpans = (3 + 16) * 8;

    auto w = makeWatch();
    std::size_t from = mark();
    w->show();
    ASSERT_TRUE(nextPass(*w));
    EXPECT_EQ(askedFrom(from).size(), kListedSpans);
    from = mark();
    ASSERT_TRUE(nextPass(*w));
    ASSERT_TRUE(nextPass(*w));
    EXPECT_EQ(askedFrom(from), covered);
    EXPECT_TRUE(krig::waitFor([&] { return count(*w, Info::kIdle) == "30"; }, krig::kDeadlineMs));

    // A group written through the console covers span 2.3: it shows.
    SS7_CICGRP_EDIT_INFO group;
    group.ss7Brd = SS7_BRD{0, krig::kDemoSs7Board};
    group.stackId = 0;
    group.cicGrpId = 7;
    group.dpc = 582;
    group.baseCic = 200;
    group.trunkNodeNo = 0;
    group.trunkBrdNo = 2;
    group.spanNo = 3;
    group.timeSlot = 1;
    group.tsNum = 10;
    group.typeControl = 2;
    ASSERT_EQ(RuvSS7CicGroupForm::set(group), 0);
    EXPECT_TRUE(krig::waitFor([&] { return count(*w, Info::kIdle) == "40"; }, krig::kDeadlineMs))
        << count(*w, Info::kIdle).toStdString();
    from = mark();
    ASSERT_TRUE(nextPass(*w));
    std::set<Span> now = covered;
    now.insert({2, 3});
    EXPECT_EQ(askedFrom(from), now);

    // Closed and opened again (as after each loss of the link): still the
    // covered spans only.
    w->close();
    ASSERT_TRUE(krig::waitFor([&] { return w->pollThread()->isParked(); }, krig::kDeadlineMs));
    from = mark();
    w->show();
    ASSERT_TRUE(nextPass(*w));
    EXPECT_EQ(askedFrom(from), now);

    // The passes learn anew on their own now and then.
    w->pollThread()->setRelearnPasses(2);
    from = mark();
    ASSERT_TRUE(nextPass(*w));
    ASSERT_TRUE(nextPass(*w));
    EXPECT_EQ(askedFrom(from).size(), kListedSpans);
}

// Only the MC's "no group" answer marks a span as having none. A local
// read refused otherwise (7) shows no states for the span, none kept from
// the pass before, is told once in a red line, and is asked again at the
// next pass and after the watch is opened again: the grid then shows what
// the MC holds now.
TEST_F(CicWatchTest, ARefusedReadIsToldShowsNoOldStatesAndIsAskedAgain)
{
    krig::FailureLog log;
    rig.control("cic 0 0 0 1 0x10 0x00");  // circuit 1 locally blocked, circuit 2 idle
    auto w = makeWatch();
    // Only the covered spans are asked after the first pass.
    w->pollThread()->setRelearnPasses(1 << 30);
    w->show();
    auto *grid = w->grid();
    ASSERT_TRUE(krig::waitFor(
        [&] {
            return grid->cell(0, 1)->picture == Picture("b_mblock") &&
                   grid->cell(0, 2)->picture == Picture("active_connect-ok_");
        },
        krig::kDeadlineMs));

    // The MC turns the two round; this console's reads of both covered
    // spans (0-0 and 1-0) are refused until the grid was looked at: a pass
    // that came meanwhile would show the new states already.
    rig.control("cic 0 0 0 1 0x00 0x00");
    rig.control("cic 0 0 0 2 0x10 0x00");
    mcsim::Script refused;
    refused.mt = krig::kMtLocalCic;
    refused.ret = 7;
    rig.mc.script(refused);
    const QString told = QStringLiteral("Error: the circuit states of span(0.0.0) could not be read [%1]!")
                             .arg(errorText(7));
    ASSERT_TRUE(krig::waitFor([&] { return log.count(told) == 1; }, krig::kDeadlineMs)) << log.lines.join("\n").toStdString();
    for (int slot : {0, 1, 2, 31})
        EXPECT_TRUE(grid->cell(0, slot)->picture.isEmpty()) << slot;
    EXPECT_EQ(w->info().boards[0].spans[0].readError, 7);
    EXPECT_FALSE(w->info().boards[0].spans[0].noGroup);
    // A circuit not read spells out no state.
    w->showPressedTableWidgetItemInfo(grid->cell(0, 1));
    for (int row = 1; row < Watch::kStatusRows; ++row)
        EXPECT_TRUE(w->statusText(row).isEmpty()) << row;

    // Asked again: the grid shows what the MC holds now, and the refusal
    // was told once, however many passes it held.
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    ASSERT_TRUE(krig::waitFor(
        [&] {
            return grid->cell(0, 1)->picture == Picture("active_connect-ok_") &&
                   grid->cell(0, 2)->picture == Picture("b_mblock");
        },
        krig::kDeadlineMs));
    EXPECT_EQ(log.count(told), 1);

    // Refused again, the watch closed and opened: asked again all the same.
    refused.times = 2;
    rig.mc.script(refused);
    ASSERT_TRUE(krig::waitFor([&] { return log.count(told) == 2; }, krig::kDeadlineMs));
    w->close();
    ASSERT_TRUE(krig::waitFor([&] { return w->pollThread()->isParked(); }, krig::kDeadlineMs));
    rig.control("cic 0 0 0 2 0x00 0x00");
    const std::size_t from = mark();
    w->show();
    ASSERT_TRUE(krig::waitFor([&] { return grid->cell(0, 2)->picture == Picture("active_connect-ok_"); },
                              krig::kDeadlineMs));
    bool asked = false;
    for (const mcsim::Record &r : requests(krig::kMtLocalCic, from))
        asked = asked || (r.bytes[krig::kHeader + 1] == 0 && r.bytes[krig::kHeader + 2] == 0);
    EXPECT_TRUE(asked);
}

TEST_F(CicWatchTest, TheFibreBoardDecidesTheVirtualBoards)
{
    struct Case {
        const char *name;
        uint8_t fiberType;
        int fibers;
        int virtualBoards;  // listed after the trunk boards
    };
    const Case cases[] = {
        {"one fibre", BRD_TYPE_FIBERTRUNK, 1, 8},
        {"FiberSwitch", 8, 2, 0},
        {"no fibre", BRD_TYPE_FIBERTRUNK, 0, 0},
        {"three fibres: two shown", BRD_TYPE_FIBERTRUNK, 3, 16},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        mcNode(0, [&](mcsim::Node &n) {
            n.fiber = c.fiberType;
            n.opt.fibers.resize(c.fibers);
        });
        ASSERT_TRUE(waitForFiberType(0, c.fiberType));
        auto w = makeWatch();
        w->show();
        EXPECT_EQ(w->listedBoards().size(), 3 + c.virtualBoards);
        // Ticked, every virtual board is listed; clearing the tick keeps them.
        w->showAllSpanCheck()->setChecked(true);
        w->updateCICGroupStatus();
        EXPECT_EQ(w->listedBoards().size(), 3 + 16);
        w->showAllSpanCheck()->setChecked(false);
        w->updateCICGroupStatus();
        EXPECT_EQ(w->listedBoards().size(), 3 + 16);
    }
}

TEST_F(CicWatchTest, AHiddenWatchAsksNothingAndCatchesUpWhenShown)
{
    auto w = makeWatch();
    w->pollThread()->setPeriod(5);
    w->show();
    ASSERT_TRUE(nextPass(*w));
    w->close();
    EXPECT_FALSE(w->refreshTimer()->isActive());
    ASSERT_TRUE(krig::waitFor([&] { return w->pollThread()->isParked(); }, krig::kDeadlineMs));
    // Parked, the thread waits for the window to come back: nothing it could send.
    const std::size_t from = mark();
    const uint64_t passes = w->pollThread()->passCount();
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->pollThread()->isParked());
    EXPECT_EQ(w->pollThread()->passCount(), passes);
    EXPECT_TRUE(requests(krig::kMtLocalCic, from).empty());
    EXPECT_TRUE(requests(krig::kMtRemoteCic, from).empty());

    // Shown again, it asks at once; a block made meanwhile shows.
    rig.control("cic 0 0 0 4 0x10 0x20");
    w->show();
    ASSERT_TRUE(krig::waitFor([&] { return w->pollThread()->passCount() > passes; }, krig::kDeadlineMs));
    ASSERT_TRUE(krig::waitFor([&] { return count(*w, Info::kLocalBlock) == "1"; }, krig::kDeadlineMs));
    EXPECT_FALSE(requests(krig::kMtLocalCic, from).empty());
    EXPECT_TRUE(w->refreshTimer()->isActive());
}

// The watch goes while its thread waits for an answer that does not come:
// the destructor returns within the join bound, and the thread, still in
// its call, goes later without touching the window (AddressSanitizer
// watches the memory).
TEST_F(CicWatchTest, AWatchDestroyedDuringAPassJoinsWithinTheBound)
{
    struct Case {
        const char *name;
        int callTimeoutMs;
        bool joined;  // within the bound, else left to end on its own
    };
    const Case cases[] = {
        {"the call ends within the bound", RuvThread::kJoinBoundMs / 4, true},
        {"the call outlasts the bound", RuvThread::kJoinBoundMs * 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(OAM_sr_settimeout(c.callTimeoutMs), 0);
        auto w = makeWatch();
        w->show();
        ASSERT_TRUE(nextPass(*w));
        ASSERT_EQ(rig.control("silence 14BA always").rfind("ok", 0), 0u);
        // The thread is inside a query the MC leaves unanswered: one that
        // reached mcsim after the silence (one before it may have been
        // answered, and the thread be between passes).
        const std::size_t from = mark();
        ASSERT_TRUE(krig::waitFor([&] { return !requests(krig::kMtLocalCic, from).empty(); }, krig::kDeadlineMs));
        QPointer<RuvThread> thread = w->pollThread();
        QElapsedTimer clock;
        clock.start();
        w.reset();
        EXPECT_LT(clock.elapsed(), RuvThread::kJoinBoundMs + 1000);
        EXPECT_EQ(thread.isNull(), c.joined);
        // A thread left behind ends with its call and deletes itself.
        EXPECT_TRUE(krig::waitFor([&] { return thread.isNull(); }, c.callTimeoutMs + krig::kDeadlineMs));
        rig.control("unscript");
    }
}

TEST_F(CicWatchTest, TheRangeComesFromTheFileAndSetStoresIt)
{
    struct Case {
        int timeSlot, tsNum;
        const char *shownSlot, *shownNum;
    };
    const Case cases[] = {
        {1, 31, "1", "31"}, {0, 32, "0", "32"}, {32, 31, "1", "31"}, {0, 0, "1", "31"}, {0, 33, "1", "31"},
        {-1, 5, "1", "31"},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(writeCicConfig(c.timeSlot, c.tsNum), 0);
        Watch w;
        EXPECT_EQ(w.timeSlotEdit()->text(), c.shownSlot) << c.timeSlot << "/" << c.tsNum;
        EXPECT_EQ(w.tsNumEdit()->text(), c.shownNum) << c.timeSlot << "/" << c.tsNum;
    }

    // "Set" takes what is typed, a text that is no number as 0, and keeps it.
    auto w = makeWatch();
    w->show();
    ASSERT_TRUE(nextPass(*w));
    w->timeSlotEdit()->setText(QStringLiteral("16"));
    w->tsNumEdit()->setText(QStringLiteral("16"));
    w->setButton()->click();
    int timeSlot = 0, tsNum = 0;
    ASSERT_EQ(readCicConfig(&timeSlot, &tsNum), 0);
    EXPECT_EQ(timeSlot, 16);
    EXPECT_EQ(tsNum, 16);
    // The next passes ask for 16 slots from 16: slots 1 to 15 turn not set up.
    const std::size_t from = mark();
    ASSERT_TRUE(nextPass(*w));
    ASSERT_TRUE(nextPass(*w));
    const auto asked = requests(krig::kMtLocalCic, from);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().bytes[krig::kHeader + 3], 16);
    EXPECT_EQ(asked.back().bytes[krig::kHeader + 4], 16);
    EXPECT_TRUE(krig::waitFor([&] { return count(*w, Info::kIdle) == "0"; }, krig::kDeadlineMs));
    EXPECT_EQ(w->grid()->cell(0, 1)->picture, Picture("Null"));

    // Only whole numbers of each range: anything else keeps Set shut, and
    // neither the file nor the poll takes it.
    for (const auto &[slot, num] : {std::pair{"16", "many"}, {"32", "16"}, {"-1", "16"}, {"16", "0"}, {"16", "33"},
                                    {"", "16"}}) {
        SCOPED_TRACE(testing::Message() << slot << "/" << num);
        w->timeSlotEdit()->setText(QString::fromLatin1(slot));
        w->tsNumEdit()->setText(QString::fromLatin1(num));
        EXPECT_FALSE(w->setButton()->isEnabled());
        w->setBtnProc();
        ASSERT_EQ(readCicConfig(&timeSlot, &tsNum), 0);
        EXPECT_EQ(timeSlot, 16);
        EXPECT_EQ(tsNum, 16);
    }
    w->tsNumEdit()->clear();
    QTest::keyClicks(w->tsNumEdit(), QStringLiteral("6o"));
    EXPECT_EQ(w->tsNumEdit()->text(), QStringLiteral("6"));
}

// With a silent MC a pass pays one time-out and asks nothing more; a watch
// closed while its thread waits in a call sends nothing once it is closed.
TEST_F(CicWatchTest, ASilentMcCostsAPassOneTimeOutAndAClosedWatchAsksNothingMore)
{
    auto w = makeWatch();
    w->show();
    // A call takes its time-out when it starts: after a whole pass begun
    // with the short one, no call still waits with the long one.
    ASSERT_EQ(OAM_sr_settimeout(300), 0);
    ASSERT_TRUE(nextPass(*w));

    // One time-out per pass: each pass asks once.
    ASSERT_EQ(rig.control("silence all").rfind("ok", 0), 0u);
    const uint64_t passes = w->pollThread()->passCount();
    ASSERT_TRUE(krig::waitFor([&] { return w->pollThread()->passCount() > passes + 1; }, krig::kDeadlineMs));
    const std::size_t from = mark();
    const uint64_t counted = w->pollThread()->passCount();
    ASSERT_TRUE(krig::waitFor([&] { return w->pollThread()->passCount() >= counted + 3; }, krig::kDeadlineMs));
    const uint64_t done = w->pollThread()->passCount() - counted;
    const std::size_t asked = requests(krig::kMtLocalCic, from).size() + requests(krig::kMtRemoteCic, from).size();
    EXPECT_LE(asked, done + 1) << done << " passes";

    // Closed while the thread waits in a call: nothing after the close.
    ASSERT_EQ(OAM_sr_settimeout(1500), 0);
    const std::size_t waiting = mark();
    ASSERT_TRUE(krig::waitFor([&] { return !requests(krig::kMtLocalCic, waiting).empty(); }, krig::kDeadlineMs));
    w->close();
    const std::size_t closed = mark();
    ASSERT_TRUE(krig::waitFor([&] { return w->pollThread()->isParked(); }, krig::kDeadlineMs));
    EXPECT_TRUE(requests(krig::kMtLocalCic, closed).empty());
    EXPECT_TRUE(requests(krig::kMtRemoteCic, closed).empty());
    rig.control("unscript");
}

TEST_F(CicWatchTest, ALanguageChangeTranslatesAndKeepsWhatIsShown)
{
    auto w = makeWatch();
    w->show();
    ASSERT_TRUE(krig::waitFor([&] { return count(*w, Info::kIdle) == "30"; }, krig::kDeadlineMs));
    w->showPressedTableWidgetItemInfo(w->grid()->cell(0, 2));
    w->timeSlotEdit()->setText(QStringLiteral("7"));
    const QString english = w->statusText(1);

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QCoreApplication::installTranslator(&chinese);
    ASSERT_TRUE(krig::waitFor([&] { return w->windowTitle() != "Watch All CIC Group"; }, krig::kDeadlineMs));
    EXPECT_FALSE(w->windowTitle().isEmpty());
    EXPECT_NE(w->statusText(1), english);
    EXPECT_FALSE(w->statusText(1).isEmpty());
    EXPECT_NE(w->listedBoards().front()->text(0), "[0]Trunk Interface Board");
    EXPECT_TRUE(w->listedBoards().front()->text(0).contains("[0]"));
    EXPECT_EQ(w->timeSlotEdit()->text(), "7");
    EXPECT_EQ(w->cellEdit(3)->text(), "2");
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_TRUE(krig::waitFor([&] { return w->windowTitle() == "Watch All CIC Group"; }, krig::kDeadlineMs));
    EXPECT_EQ(w->statusText(1), english);
}

}  // namespace

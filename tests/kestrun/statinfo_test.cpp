// Statistics pages fed with crafted event-12 records: which records a page
// takes, re-targeting, the channel drop-downs, the refresh interval and the
// clamps on counts the MC sends.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "language_rig.h"
#include "mc_rig.h"
#include "boards/m3gcstatinfotabpage.h"
#include "boards/ruvagstatinfopage.h"
#include "boards/ruvcapwatchallchannelstatinfodlg.h"
#include "boards/ruvmbstatinfopage.h"
#include "boards/ruvpriwatchalldchannelstatinfodlg.h"
#include "boards/ruvss7watchallchannelstatinfodlg.h"
#include "boards/ruvstatinfotabpage.h"
#include "boards/ruvwatchallstatinfodlg.h"
#include "boards/statinfogeneralview.h"
#include "oameventprocessor.h"
#include "ruv.h"

namespace {

// A heap record of exactly its size, so reading past it trips the sanitizer.
std::unique_ptr<RUVDEV_STATINFO> Record(int node, int board, int devType)
{
    // The numbers are narrowed to the record's field widths, so 255 stands for both 255 and -1 in
    // the node and board fields.
    auto r = std::make_unique<RUVDEV_STATINFO>();
    // A counter a test leaves alone reads as 0. That includes the DSP board type, so a plain DSP
    // record counts as board kind 0 until a test sets another.
    std::memset(r.get(), 0, sizeof *r);
    r->n = static_cast<uint8_t>(node);
    r->b = static_cast<uint8_t>(board);
    r->dt = static_cast<uint16_t>(devType);
    // Five values distinct from one another, so a general row filled from the wrong field shows.
    // The page writes the fourth one with a percent sign, as "30 %".
    r->Statistics.General = {10, 7, 3, 30, 12};
    return r;
}

// Gives each link an identifier and three values that tell its position: with firstId 0 and base
// 0, entry 2 becomes {2, 20, 21, 22}. The array must hold at least n entries, as nothing here
// checks it.
void FillLinks(SS7_LINK_STATISTICS *items, int n, int firstId, int base)
{
    for (int i = 0; i < n; ++i)
        items[i] = {firstId + i, base + 10 * i, base + 10 * i + 1, base + 10 * i + 2};
}

// A PRI record with one D-channel per identifier. The values come from the position and not from
// the identifier: for ids {10, 11, 12} and base 100, channel 12 carries 120, 121 and 122. The list
// must fit the record's channel array.
std::unique_ptr<RUVDEV_STATINFO> PriRecord(int node, int board, std::vector<int> ids, int base = 100)
{
    auto r = Record(node, board, DEV_TYPE_PRI);
    PRI_PRIVATE_STATISTICS &p = r->Statistics.Private.Pri;
    // These fill rows 0 to 6 of the PRI view, so row 0 shows "1" once the record is taken.
    p.Signal = {1, 2, 3, 4, 5, 6, 7};
    p.DchNum = static_cast<int32_t>(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        p.Dch[i] = {ids[i], base + 10 * int(i), base + 10 * int(i) + 1, base + 10 * int(i) + 2};
    return r;
}

// A capture-board record: a DSP record whose board type is 1. Channel i holds its identifier and
// then 1000+i up to 5000+i, so the thousands tell the column and the rest tells the channel.
std::unique_ptr<RUVDEV_STATINFO> CapRecord(int node, int board, std::vector<int> ids)
{
    auto r = Record(node, board, DEV_TYPE_DSP);
    DSP_PRIVATE_STATISTICS &d = r->Statistics.Private.Dsp;
    d.BoardType = 1;
    d.Brd.Cap.ChanNum = static_cast<int32_t>(ids.size());
    for (size_t i = 0; i < ids.size(); ++i)
        d.Brd.Cap.Chan[i] = {ids[i], 1000 + int(i), 2000 + int(i), 3000 + int(i), 4000 + int(i), 5000 + int(i)};
    return r;
}

QString Text(QLineEdit *edit) { return edit ? edit->text() : QStringLiteral("<none>"); }

// A null combo gives an empty list, the same as a combo without entries; tests that care about the
// difference check the pointer itself.
QStringList ComboItems(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; combo && i < combo->count(); ++i)
        out << combo->itemText(i);
    return out;
}

class StatinfoTest : public ::testing::Test {
protected:
    // Set before the test body runs, so it is in place when a page is constructed there.
    void SetUp() override { setMainWindowParent(&hiddenParent); }
    // Cleared while hiddenParent still exists; the fixture's members are destroyed after this, and
    // the pointer must not outlive them into the next test.
    void TearDown() override { setMainWindowParent(nullptr); }

    QWidget hiddenParent;  // owns the watch-all dialogs
};

// ---- the daughter-board page --------------------------------------------------

struct AcceptCase {
    const char *what;
    int statType;
    int kind;
    // Holds a pointer to a member function, called with the page as its first argument, so one
    // loop can drive every kind of record.
    std::function<void(RuvStatinfoTabPage &, const RUVDEV_STATINFO *)> feed;
    std::function<void(RUVDEV_STATINFO &)> fill;
    int row;           // a private row that shows the record
    const char *shown; // its text once shown
};

// Each case feeds three records that differ from the page's target in one respect (node, board or
// type) and then the matching one. The refused records carry the same counter as the accepted one,
// so taking one by mistake would show at once.
TEST_F(StatinfoTest, BoardPageTakesOnlyItsOwnNodeBoardAndType)
{
    const std::vector<AcceptCase> cases = {
        {"DSP", DEV_TYPE_DSP, 0, &RuvStatinfoTabPage::updateDspStatinfo,
         [](RUVDEV_STATINFO &r) { r.Statistics.Private.Dsp.Brd.Dsp.FskNum = 55; }, 4, "55"},
        {"XOIP", DEV_TYPE_VOIP, 0, &RuvStatinfoTabPage::updateVoipStatinfo,
         [](RUVDEV_STATINFO &r) { r.Statistics.Private.Voip.ChipResetCount = 9; }, 0, "9"},
        {"M3G", DEV_TYPE_M3G, 0, &RuvStatinfoTabPage::updateM3gStatinfo,
         [](RUVDEV_STATINFO &r) { r.Statistics.Private.Voip.ChipResetCount = -1; }, 0, "4294967295"},
        {"trunk", DEV_TYPE_TRUNK, 0, &RuvStatinfoTabPage::updateTrunkStatinfo,
         [](RUVDEV_STATINFO &r) { r.Statistics.Private.Span.AlarmedNum = 3; }, 0, "3"},
        {"SIP", DEV_TYPE_SIP, 0, &RuvStatinfoTabPage::updateSipStatinfo,
         [](RUVDEV_STATINFO &r) { r.Statistics.Private.Sip.Signal.Register_In = 17; }, 16, "17"},
        {"PRI", DEV_TYPE_PRI, 0, &RuvStatinfoTabPage::updatePriStatinfo,
         [](RUVDEV_STATINFO &r) {
             // With no D-channel the page shows "0" in the signal rows too, so this counter needs
             // the channel count of 1 below to appear as "8".
             r.Statistics.Private.Pri.Signal.DropCall = 8;
             r.Statistics.Private.Pri.DchNum = 1;
         },
         6, "8"},
        {"SS7", DEV_TYPE_SS7, 0, &RuvStatinfoTabPage::updateSS7Statinfo,
         [](RUVDEV_STATINFO &r) {
             r.Statistics.Private.Ss7.Signal.IAM_Out = 21;
             r.Statistics.Private.Ss7.LinkNum = 1;
         },
         0, "21"},
    };
    for (const AcceptCase &c : cases) {
        SCOPED_TRACE(c.what);
        RuvStatinfoTabPage page;
        // The target is node 2, board 5. The wrong records below use node 3, then board 4, then
        // another type.
        page.updateBrdInfo(2, 5, c.statType, c.kind);
        // Nothing read yet: no counter shows.
        ASSERT_EQ(Text(page.valueEdit(c.row)), QString());
        // Wrong node, board or device type (also a type the page does not show): nothing changes.
        for (auto [node, board, type] : {std::tuple{3, 5, c.statType}, std::tuple{2, 4, c.statType},
                                         std::tuple{2, 5, c.statType == DEV_TYPE_SIP ? DEV_TYPE_PRI : DEV_TYPE_SIP}}) {
            // The wrong type is SIP, except for the SIP case, where PRI takes its place. The
            // record still goes through the case's own update method, so that method has to check
            // the type itself.
            auto r = Record(node, board, type);
            c.fill(*r);
            c.feed(page, r.get());
            EXPECT_EQ(Text(page.valueEdit(c.row)), QString()) << node << "/" << board << "/" << type;
            EXPECT_EQ(Text(page.generalView()->edit(0)), QString());
        }
        // Comes after the refusals on the same page, so it also shows that a refused record does
        // not stop the page from taking the next one.
        auto own = Record(2, 5, c.statType);
        c.fill(*own);
        c.feed(page, own.get());
        EXPECT_EQ(Text(page.valueEdit(c.row)), QString::fromLatin1(c.shown));
        EXPECT_EQ(Text(page.generalView()->edit(0)), QStringLiteral("10"));
        EXPECT_EQ(Text(page.generalView()->edit(3)), QStringLiteral("30 %"));
        EXPECT_EQ(Text(page.generalView()->edit(4)), QStringLiteral("12"));
    }
}

// A page that was given no target must not match a record by accident.
TEST_F(StatinfoTest, PageWithoutADeviceTakesNothing)
{
    RuvStatinfoTabPage page;
    EXPECT_EQ(page.viewRows(), 0);
    // 255 here and 0xFFFF below are what -1 becomes in the record's 8-bit and 16-bit fields. A
    // page comparing its "no device" -1 after narrowing would take this record.
    auto r = PriRecord(255, 255, {1});
    r->dt = 0xFFFF;
    page.updatePriStatinfo(r.get());
    EXPECT_EQ(Text(page.generalView()->edit(0)), QString());
}

// Covers the outcomes of updateBrdInfo in one sequence: the same target keeps the values, another
// board of the same type empties the view in place, another type builds another view, and -1
// leaves none. Each step starts from the state the one before left.
TEST_F(StatinfoTest, RetargetingKeepsClearsOrRebuildsTheView)
{
    RuvStatinfoTabPage page;
    page.updateBrdInfo(1, 0, DEV_TYPE_PRI, 0);
    ASSERT_EQ(page.viewRows(), 11);
    EXPECT_EQ(page.rowLabel(9)->text(), QStringLiteral("Frame Receive"));
    page.updatePriStatinfo(PriRecord(1, 0, {4, 5}).get());
    ASSERT_EQ(Text(page.valueEdit(0)), QStringLiteral("1"));
    // Kept to tell an emptied view from a rebuilt one: the text alone would be empty in both
    // cases.
    QLineEdit *const firstEdit = page.valueEdit(0);

    // The same target: values stay.
    page.updateBrdInfo(1, 0, DEV_TYPE_PRI, 7);
    // Only the last argument, the board kind, differed in that call; for a PRI board it does not
    // count as a new target.
    EXPECT_EQ(Text(page.valueEdit(0)), QStringLiteral("1"));
    EXPECT_EQ(Text(page.generalView()->edit(0)), QStringLiteral("10"));

    // Another PRI board: the same view, emptied.
    page.updateBrdInfo(1, 1, DEV_TYPE_PRI, 0);
    EXPECT_EQ(page.valueEdit(0), firstEdit);
    // Row 7 is left out: the PRI view has eleven rows but ten values.
    for (int row : {0, 6, 8, 9, 10})
        EXPECT_EQ(Text(page.valueEdit(row)), QString()) << row;
    EXPECT_EQ(page.channelCombo()->count(), 0);
    EXPECT_EQ(Text(page.generalView()->edit(0)), QString());
    EXPECT_EQ(page.brdNo(), 1);

    // An SS7 board: another view.
    page.updateBrdInfo(1, 1, DEV_TYPE_SS7, 0);
    // The SS7 view has eleven rows as well, so the row count cannot tell the two apart; the labels
    // below do, down to their trailing space.
    ASSERT_EQ(page.viewRows(), 11);
    EXPECT_EQ(page.rowLabel(0)->text(), QStringLiteral("IAM Out "));
    EXPECT_EQ(page.rowLabel(9)->text(), QStringLiteral("Frame Receive "));

    // Nothing with statistics: no view, no numbers.
    page.updateBrdInfo(-1, -1, -1, -1);
    EXPECT_EQ(page.viewRows(), 0);
    EXPECT_EQ(page.channelCombo(), nullptr);
    EXPECT_EQ(page.nodeNo(), -1);
}

// The board kind comes from the record and overrides the one given to updateBrdInfo: 1 builds the
// capture view, 0 the DSP view, and another value takes the view away. Node, board and type stay
// as they were.
TEST_F(StatinfoTest, CaptureRecordOnADspViewSwitchesToTheCaptureView)
{
    RuvStatinfoTabPage page;
    // Only the count is kept from each signal, not the pointer, so the list can be read after the
    // record is gone.
    std::vector<int> sent;  // channel counts handed to the watch-all dialog
    QObject::connect(&page, &RuvStatinfoTabPage::sentCapStatinfo,
                     [&](int, int, const CAP_BRD_STATISTICS *cap) { sent.push_back(cap->ChanNum); });
    page.updateBrdInfo(0, 4, DEV_TYPE_DSP, 0);
    ASSERT_EQ(page.viewRows(), 5);
    EXPECT_EQ(page.rowLabel(0)->text(), QStringLiteral("Conference Number "));

    page.updateDspStatinfo(CapRecord(0, 4, {7, 9}).get());
    // The page was set to kind 0, so this 1 can only have come from the record.
    EXPECT_EQ(page.boardKind(), 1);
    EXPECT_EQ(page.nodeNo(), 0);
    EXPECT_EQ(page.brdNo(), 4);
    EXPECT_EQ(page.statType(), DEV_TYPE_DSP);
    ASSERT_EQ(page.viewRows(), 6);
    EXPECT_EQ(page.rowLabel(0)->text(), QStringLiteral("Channel No "));
    EXPECT_EQ(ComboItems(page.channelCombo()), (QStringList{"7", "9"}));
    // Row 0 is the channel drop-down, so the five values of a channel stand in rows 1 to 5: 1000
    // to 5000 for the first one.
    EXPECT_EQ(Text(page.valueEdit(1)), QStringLiteral("1000"));
    EXPECT_EQ(Text(page.valueEdit(5)), QStringLiteral("5000"));
    EXPECT_EQ(Text(page.generalView()->edit(0)), QStringLiteral("10"));
    // One entry of 2: the record that caused the rebuild was passed on, and passed on once.
    EXPECT_EQ(sent, std::vector<int>{2});

    // And back: a DSP record on the capture view.
    auto dsp = Record(0, 4, DEV_TYPE_DSP);
    // The board type is left at the 0 that Record gives, which is what asks for the DSP view
    // again.
    dsp->Statistics.Private.Dsp.Brd.Dsp.ConferenceNum = 6;
    page.updateDspStatinfo(dsp.get());
    EXPECT_EQ(page.boardKind(), 0);
    EXPECT_EQ(page.channelCombo(), nullptr);
    EXPECT_EQ(Text(page.valueEdit(0)), QStringLiteral("6"));

    // A board kind that is neither: nothing shown, not even the general counters.
    auto odd = Record(0, 4, DEV_TYPE_DSP);
    odd->Statistics.Private.Dsp.BoardType = 2;
    odd->Statistics.General.TotalNum = 99;
    page.updateDspStatinfo(odd.get());
    EXPECT_EQ(page.viewRows(), 0);
    // Empty and not "10": the general counters of the record before are cleared as well.
    EXPECT_EQ(Text(page.generalView()->edit(0)), QString());
}

// The selection belongs to a channel identifier and not to an index. The steps run on one page and
// depend on their order, as each record is matched against the channel selected before it.
TEST_F(StatinfoTest, DropDownsFollowTheSelectedChannelByIdentifier)
{
    struct Step {
        std::vector<int> ids;
        int pick;             // index the operator picks afterwards (-1: none)
        QStringList items;    // the drop-down after the record
        int selected;         // its current index after the record
    };
    // Traced: picking index 2 selects channel 12, which shows 120. After {12, 10} that channel is
    // at index 0 and its values are 100 onwards. Once 12 is missing, the selection falls back to
    // index 0, which is channel 10.
    const std::vector<Step> steps = {
        {{10, 11, 12}, 2, {"10", "11", "12"}, 0},
        {{10, 11, 12}, -1, {"10", "11", "12"}, 2},  // same ids: the pick stays
        {{12, 10}, -1, {"12", "10"}, 0},            // 12 moved to the front: followed
        {{10, 13}, -1, {"10", "13"}, 0},            // 12 gone: the first
    };
    RuvStatinfoTabPage page;
    page.updateBrdInfo(3, 1, DEV_TYPE_PRI, 0);
    for (const Step &s : steps) {
        page.updatePriStatinfo(PriRecord(3, 1, s.ids).get());
        QComboBox *combo = page.channelCombo();
        EXPECT_EQ(ComboItems(combo), s.items);
        EXPECT_EQ(combo->currentIndex(), s.selected);
        const int shown = s.selected;
        // Row 8 is the first value of the selected channel, 100 + 10 * index, so it proves that
        // the values moved together with the selection.
        EXPECT_EQ(Text(page.valueEdit(8)), QString::number(100 + 10 * shown));
        if (s.pick >= 0) {
            // Changing the index by code sends the same change signal as a pick by hand, so the
            // values must follow without a new record.
            combo->setCurrentIndex(s.pick);  // as the operator would
            EXPECT_EQ(Text(page.valueEdit(8)), QString::number(100 + 10 * s.pick));
            EXPECT_EQ(Text(page.valueEdit(10)), QString::number(102 + 10 * s.pick));
        }
    }
    // Same ids keep the drop-down's entries as they were (no rebuild).
    QComboBox *combo = page.channelCombo();
    // Attached after the steps, so their rebuilds are not counted. The next record keeps ids 10
    // and 13 but moves the base to 500: the values must change while the entries stay.
    QSignalSpy rebuilt(combo->model(), &QAbstractItemModel::rowsRemoved);
    page.updatePriStatinfo(PriRecord(3, 1, {10, 13}, 500).get());
    EXPECT_EQ(rebuilt.count(), 0);
    EXPECT_EQ(Text(page.valueEdit(8)), QStringLiteral("500"));

    // "Watch All" opens the PRI dialog, which takes the page's records from then on.
    page.watchAllButton()->click();
    ASSERT_TRUE(page.priWatchDialog()->isWatching());
    page.updatePriStatinfo(PriRecord(3, 1, {10, 13, 14}).get());
    EXPECT_EQ(page.priWatchDialog()->rowCount(), 3);

    // No D-channels: all ten values "0", an empty drop-down and an empty watch-all table.
    page.updatePriStatinfo(PriRecord(3, 1, {}).get());
    // The combo pointer is still good here because the target, and so the view, has not changed
    // since it was fetched.
    EXPECT_EQ(combo->count(), 0);
    EXPECT_EQ(page.priWatchDialog()->rowCount(), 0);
    // The record still carries signal counters 1 to 7, yet rows 0 to 6 read "0" as well: without a
    // channel the whole view goes to zero.
    for (int row : {0, 1, 2, 3, 4, 5, 6, 8, 9, 10})
        EXPECT_EQ(Text(page.valueEdit(row)), QStringLiteral("0")) << row;
    // Indexes out of range are ignored.
    page.updateCurrentPriInfo(0);
    // With no channel kept, index 0 is as much out of range as -1.
    page.updateCurrentPriInfo(-1);
    EXPECT_EQ(Text(page.valueEdit(8)), QStringLiteral("0"));
}

// The channel count comes from the record, so the page has to hold it between 0 and the array's
// capacity before it loops. The drop-down and the watch-all table must agree on the clamped
// number.
TEST_F(StatinfoTest, CountsAboveCapacityOrNegativeReadNothingBeyondTheRecord)
{
    RuvStatinfoTabPage page;
    // All three dialogs are shown before the first record, as their row counts are checked along
    // with the page's.
    page.priWatchDialog()->show();
    page.ss7WatchDialog()->show();
    page.capWatchDialog()->show();
    struct Case {
        int type;
        int32_t count;
        int listed;
    };
    // Each type gets one count above the expected limit and one below zero: 1000 D-channels list
    // OAM_STAT_PRI_DCH_MAX entries, and -5 lists none. The second case of a type reuses the same
    // target, so it also has to remove the entries of the first.
    for (const Case &c : {Case{DEV_TYPE_PRI, 1000, OAM_STAT_PRI_DCH_MAX}, Case{DEV_TYPE_PRI, -5, 0},
                          Case{DEV_TYPE_SS7, 65, OAM_STAT_SS7_LINK_MAX}, Case{DEV_TYPE_SS7, INT32_MIN, 0},
                          Case{DEV_TYPE_DSP, 129, OAM_STAT_CAP_CHAN_MAX}, Case{DEV_TYPE_DSP, -1, 0}}) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " count " << c.count);
        // Kind 1 matters for the DSP cases, which then start on the capture view that their
        // records ask for.
        page.updateBrdInfo(1, 2, c.type, 1);
        auto r = Record(1, 2, c.type);
        RuvWatchallStatinfoDlg *dialog = nullptr;
        switch (c.type) {
        case DEV_TYPE_PRI:
            // The whole array is filled with distinct identifiers whatever the count says, so each
            // listed entry comes from real data in the record.
            FillLinks(r->Statistics.Private.Pri.Dch, OAM_STAT_PRI_DCH_MAX, 0, 0);
            r->Statistics.Private.Pri.DchNum = c.count;
            page.updatePriStatinfo(r.get());
            dialog = page.priWatchDialog();
            break;
        case DEV_TYPE_SS7:
            FillLinks(r->Statistics.Private.Ss7.Link, OAM_STAT_SS7_LINK_MAX, 0, 0);
            r->Statistics.Private.Ss7.LinkNum = c.count;
            page.updateSS7Statinfo(r.get());
            dialog = page.ss7WatchDialog();
            break;
        default:
            r->Statistics.Private.Dsp.BoardType = 1;
            // The channels keep identifier 0 throughout, so this case also requires equal
            // identifiers to be listed once per channel and not merged.
            r->Statistics.Private.Dsp.Brd.Cap.ChanNum = c.count;
            page.updateDspStatinfo(r.get());
            dialog = page.capWatchDialog();
            break;
        }
        EXPECT_EQ(page.channelCombo()->count(), c.listed);
        EXPECT_EQ(dialog->rowCount(), c.listed);
        // Checked besides the dialog's own count, so the table widget cannot keep rows the dialog
        // no longer counts.
        EXPECT_EQ(dialog->table()->rowCount(), c.listed);
    }
}

// After a reset the page must forget the channels it kept, not just blank the fields, or a later
// selection would bring the old values back.
TEST_F(StatinfoTest, ResetSignalClearsTheViewAndTheKeptChannels)
{
    RuvStatinfoTabPage page;
    page.updateBrdInfo(0, 4, DEV_TYPE_DSP, 1);
    page.updateDspStatinfo(CapRecord(0, 4, {1, 2, 3}).get());
    ASSERT_EQ(page.channelCombo()->count(), 3);
    emit page.resetStatinfoSignal();
    EXPECT_EQ(page.channelCombo()->count(), 0);
    // A reset shows "0", a known value; an empty field means that nothing has been read.
    EXPECT_EQ(Text(page.valueEdit(1)), QStringLiteral("0"));
    page.updateCurrentCapInfo(0);  // nothing kept any more
    EXPECT_EQ(Text(page.valueEdit(1)), QStringLiteral("0"));
}

// ---- the frame's refresh interval ---------------------------------------------

TEST_F(StatinfoTest, IntervalTableSetsTimerAndManualRefresh)
{
    // The expected state after typing and pressing Set. interval and periodMs are the same time in
    // seconds and milliseconds.
    struct Case {
        const char *typed;
        const char *shown;  // what the field takes of it; empty: Set stays disabled
        int interval;
        bool running;
        int periodMs;
    };
    // The rows build on one another: "abc" leaves the field empty and Set disabled, so the 3
    // seconds of the row before stay. The limit comes from the timer's int milliseconds: 2147483 s
    // is 2147483000 ms and fits, 2147484 s would not. Typing 3000000 therefore stops at 300000,
    // its last digit refused.
    const Case cases[] = {
        {"5", "5", 5, true, 5000},
        {"0", "0", 0, false, 0},
        {"-3", "3", 3, true, 3000},
        {"abc", "", 3, true, 3000},
        {"3000000", "300000", 300000, true, 300000000},
        {"2147483", "2147483", StatinfoTabPage::kMaxRefreshIntervalSec, true, 2147483000},
    };
    RuvStatinfoTabPage page;
    page.show();  // a hidden page's timer waits until it shows
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        page.intervalEdit()->clear();
        // Typed key by key, since setText would bypass the field's input check and "-3" would not
        // be reduced to "3".
        QTest::keyClicks(page.intervalEdit(), QString::fromLatin1(c.typed));
        EXPECT_EQ(page.intervalEdit()->text(), QLatin1String(c.shown));
        // An empty expected text begins with the terminating zero, so this reads as "enabled when
        // something was taken".
        EXPECT_EQ(page.setButton()->isEnabled(), *c.shown != 0);
        // On a disabled button click() does nothing, which is what keeps the former interval in
        // the "abc" row.
        page.setButton()->click();
        EXPECT_EQ(page.refreshInterval(), c.interval);
        EXPECT_EQ(page.refreshTimer()->isActive(), c.running);
        EXPECT_EQ(page.manualRefreshButton()->isEnabled(), !c.running);
        if (c.running) {
            EXPECT_EQ(page.refreshTimer()->interval(), c.periodMs);
        }
    }
    // The owner's operations follow the stored interval.
    page.stopRefreshTimer();
    // Stopping leaves the stored interval alone; the restart below relies on the 2147483 seconds
    // set by the last row.
    EXPECT_FALSE(page.refreshTimer()->isActive());
    page.restartRefreshTimer();
    EXPECT_TRUE(page.refreshTimer()->isActive());
}

// Retranslating replaces labels and titles, but must neither overwrite a typed interval nor apply
// it.
TEST_F(StatinfoTest, TypedIntervalAndLabelsSurviveALanguageChange)
{
    RuvStatinfoTabPage page;
    page.updateBrdInfo(0, 0, DEV_TYPE_SIP, 0);
    page.intervalEdit()->setText(QStringLiteral("7"));  // typed, not applied
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    EXPECT_EQ(page.intervalEdit()->text(), QStringLiteral("7"));
    // Still 0: Set was not pressed, so the typed 7 is no more than text in the field.
    EXPECT_EQ(page.refreshInterval(), 0);
    EXPECT_EQ(page.manualRefreshButton()->text(), krig::Chinese::text("StatinfoTabPage", "Manually Refresh"));
    EXPECT_EQ(page.privateBox()->title(), krig::Chinese::text("StatinfoTabPage", "Private Info"));
    // Guards the check above, which would also pass if the catalogue handed back the English text.
    EXPECT_NE(page.privateBox()->title(), QStringLiteral("Private Info"));
    chinese.off();
    EXPECT_EQ(page.rowLabel(16)->text(), QStringLiteral("Register In "));
    EXPECT_EQ(page.intervalEdit()->text(), QStringLiteral("7"));
}

TEST_F(StatinfoTest, HintTellsWhatZeroAndAboveZeroDo)
{
    StatinfoTabPage page;
    // The hint is looked for by its text among all the labels of the page.
    const QList<QLabel *> labels = page.findChildren<QLabel *>();
    bool found = false;
    for (QLabel *l : labels)
        found = found || l->text() == QStringLiteral("A refresh interval of 0 stops the automatic refresh; one above 0 starts it");
    EXPECT_TRUE(found);
    EXPECT_EQ(page.intervalEdit()->text(), QStringLiteral("0"));
    EXPECT_TRUE(page.generalView()->edit(0)->text().isEmpty());
}

// ---- M3GC, mother-board and analogue pages -------------------------------------

TEST_F(StatinfoTest, M3gcPageShowsItsUnitOnly)
{
    M3gcStatinfoTabPage page;
    // The seven private and five general fields must be empty, not "0", since an empty field means
    // not read.
    const auto allEmpty = [&] {
        for (int row = 0; row < 7; ++row)
            EXPECT_EQ(Text(page.valueEdit(row)), QString()) << row;
        for (int row = 0; row < 5; ++row)
            EXPECT_EQ(Text(page.generalView()->edit(row)), QString()) << row;
    };
    EXPECT_EQ(Text(page.valueEdit(0)), QString());
    EXPECT_EQ(page.rowLabel(4)->text(), QStringLiteral("H324M Number  "));
    page.updateM3gcBrdInfo(2, 0, DEV_TYPE_M3GC);
    EXPECT_EQ(Text(page.generalView()->edit(0)), QString());

    auto other = Record(3, 0, DEV_TYPE_M3GC);
    other->Statistics.Private.M3gc.VoiceNum = 5;
    page.updateM3gcStatinfo(other.get());
    EXPECT_EQ(Text(page.valueEdit(0)), QString());

    auto own = Record(2, 0, DEV_TYPE_M3GC);
    // The values differ by row, and the last one checks that -1 is shown as an unsigned 32-bit
    // number, 4294967295.
    own->Statistics.Private.M3gc = {1, 2, 3, 4, 5, 6, -1};
    page.updateM3gcStatinfo(own.get());
    EXPECT_EQ(Text(page.valueEdit(0)), QStringLiteral("1"));
    EXPECT_EQ(Text(page.valueEdit(6)), QStringLiteral("4294967295"));
    EXPECT_EQ(Text(page.generalView()->edit(2)), QStringLiteral("3"));

    // "reset" without a link: refused and said so; the counters stay, as
    // the MC still holds them.
    {
        // Records the message boxes for the length of this block, so the refusal can be read back
        // as data.
        krig::BoxRecorder boxes;
        page.resetButton()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        // Only the start is compared; the reason in the brackets is left open.
        EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Error: reset statistics failure [")));
    }
    EXPECT_EQ(Text(page.valueEdit(0)), QStringLiteral("1"));

    // Pointed at another unit: none of the twelve shows until it is read.
    page.updateM3gcStatinfo(own.get());
    // The page is filled just before this, so empty fields afterwards can only come from the
    // change of unit.
    page.updateM3gcBrdInfo(4, 0, DEV_TYPE_M3GC);
    allEmpty();
}

// These pages are given a node and a type but no board, and take records for board 0. Both show an
// empty field after a change of target and "0" after a reset.
TEST_F(StatinfoTest, MotherBoardAndAnalogPagesTakeBoardZeroOfTheirType)
{
    RuvMbStatinfoPage mb;
    mb.updateNodeNo(1, DEV_TYPE_RUV6000);
    EXPECT_EQ(mb.brdNo(), 0);
    struct Case {
        int node, board, type;
        bool shown;
    };
    // The matching record comes last: the others expect an empty field, which would no longer hold
    // once a value had been shown.
    const Case mbCases[] = {
        {1, 1, DEV_TYPE_RUV6000, false},  // board 1
        {1, 0, DEV_TYPE_RUV1000, false},  // another type
        {2, 0, DEV_TYPE_RUV6000, false},  // another node
        {1, 0, DEV_TYPE_RUV6000, true},
    };
    for (const Case &c : mbCases) {
        auto r = Record(c.node, c.board, c.type);
        r->Statistics.Private.Node.SyncClkSwitchCount = -1;
        mb.updateStatinfo(r.get());
        EXPECT_EQ(mb.valueEdit(0)->text(), c.shown ? QStringLiteral("4294967295") : QString())
            << c.node << "/" << c.board << "/" << c.type;
    }
    EXPECT_EQ(mb.rowLabel(0)->text(), QStringLiteral("SyncClkSwitchCount "));
    // Another node shows nothing of the one before.
    mb.updateNodeNo(2, DEV_TYPE_RUV4000);
    EXPECT_EQ(mb.valueEdit(0)->text(), QString());
    emit mb.resetStatinfoSignal();
    // The reset shows "0" where the change of node two lines up left the field empty.
    EXPECT_EQ(mb.valueEdit(0)->text(), QStringLiteral("0"));

    RuvAgStatinfoPage ag;
    // The labels depend on the type: before updateNodeNo there are none, then "S-" for FXS and
    // "O-" for FXO.
    EXPECT_TRUE(ag.rowLabel(0)->text().isEmpty());
    ag.updateNodeNo(2, DEV_TYPE_FXS);
    EXPECT_EQ(ag.rowLabel(1)->text(), QStringLiteral("S-Pick Up Number "));
    auto fxo = Record(2, 0, DEV_TYPE_FXO);
    // The same record is fed to the page as FXS and again as FXO, so only the page's type decides
    // whether it is shown.
    fxo->Statistics.Private.Fx = {4, 5, 6};
    ag.updateStatinfo(fxo.get());  // an FXO record on the FXS page
    EXPECT_TRUE(ag.valueEdit(0)->text().isEmpty());
    ag.updateNodeNo(2, DEV_TYPE_FXO);
    EXPECT_EQ(ag.rowLabel(0)->text(), QStringLiteral("O-Ring Number "));
    ag.updateStatinfo(fxo.get());
    EXPECT_EQ(ag.valueEdit(2)->text(), QStringLiteral("6"));
    ag.updateNodeNo(2, DEV_TYPE_RUV1000);  // neither: labels stay, records are not shown
    EXPECT_EQ(ag.rowLabel(2)->text(), QStringLiteral("O-Pick Down Number "));
    // The 6 shown before is gone although the FXO label above it stayed: labels and values are
    // handled apart.
    EXPECT_EQ(ag.valueEdit(2)->text(), QString());
    auto other = Record(2, 0, DEV_TYPE_RUV1000);
    // Node, board and type all match the page here, and the record is still not shown, because the
    // page takes FXS and FXO only.
    other->Statistics.Private.Fx = {4, 5, 6};
    ag.updateStatinfo(other.get());
    EXPECT_EQ(ag.valueEdit(2)->text(), QString());
}

}  // namespace

// Statistics pages against the stand-in MC: requests go out by hand and by
// the timer, answers come back through the event thread and fill the page.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "boards/m3gcstatinfotabpage.h"
#include "boards/ruvagstatinfopage.h"
#include "boards/ruvcapwatchallchannelstatinfodlg.h"
#include "boards/ruvmbstatinfopage.h"
#include "boards/ruvstatinfotabpage.h"
#include "boards/statinfogeneralview.h"
#include "families.h"
#include "mc_rig.h"
#include "oameventprocessor.h"
#include "ruv.h"

namespace {


// Each test gets a fresh fixture, so the simulated MC's recorder and its read counters start anew.
// SetUp links a console to the MC, the test drives page widgets, and krig::waitFor gives the event
// thread's answers time to arrive before values are compared. Members are destroyed in reverse
// order: the console goes first, then the rig it was started with, and last the parent widget
// whose address it was given.
class StatinfoMcTest : public ::testing::Test {
protected:
    // A fatal failure inside start() only returns from start(); the wrapper carries it out of
    // SetUp, and gtest then skips the test body but still runs TearDown.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(console.start(rig, "statinfo", &hiddenParent)); }
    void TearDown() override { console.stop(); }

    // Counts the requests of one message type that the MC has recorded so far in this test. The
    // count is cumulative, so a loop must take it before acting and compare the difference.
    size_t received(uint16_t mt) const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mt;
        return rig.mc.recorder().count(match);
    }

    // A null edit counts as not showing the text, so a wait can poll a field that does not exist
    // yet.
    static bool shows(QLineEdit *edit, const char *text) { return edit && edit->text() == QLatin1String(text); }

    QWidget hiddenParent;
    krig::McRig rig;
    krig::LinkedConsole console;
};

// One page per kind, pointed at a demo device; the first answer (the MC's
// first read: counters 1, 2, ...) fills it.
struct FillCase {
    const char *what;
    // Returns a new page without a parent; the caller must take ownership, which the tests do with
    // a unique_ptr.
    std::function<StatinfoTabPage *()> make;
    std::function<QLineEdit *(StatinfoTabPage *)> firstValue;
};

// The cast is unchecked, so Page must be the very class that the same case's make() builds. A
// mismatch compiles and is undefined behaviour.
template <class Page>
QLineEdit *FirstValue(StatinfoTabPage *p)
{
    return static_cast<Page *>(p)->valueEdit(0);
}

// The caller owns the returned page. With kind left at 0 the page starts as a plain board; the
// capture test below relies on this to see the answer turn it to 1.
RuvStatinfoTabPage *BoardPage(int node, int board, int type, int kind = 0)
{
    auto *page = new RuvStatinfoTabPage;
    page->updateBrdInfo(node, board, type, kind);
    return page;
}

TEST_F(StatinfoMcTest, ManualRefreshFillsEveryKindOfPage)
{
    // Every case expects 1 in its first value, so each must name a device not yet read in this
    // test. A repeated device would answer with grown counters, as the timer test shows, and fail.
    const std::vector<FillCase> cases = {
        {"DSP", [] { return BoardPage(1, 0, DEV_TYPE_DSP); }, FirstValue<RuvStatinfoTabPage>},
        {"XOIP", [] { return BoardPage(0, 1, DEV_TYPE_VOIP); }, FirstValue<RuvStatinfoTabPage>},
        {"M3G", [] { return BoardPage(0, 2, DEV_TYPE_M3G); }, FirstValue<RuvStatinfoTabPage>},
        {"trunk", [] { return BoardPage(0, 0, DEV_TYPE_TRUNK); }, FirstValue<RuvStatinfoTabPage>},
        {"PRI", [] { return BoardPage(0, 0, DEV_TYPE_PRI); }, FirstValue<RuvStatinfoTabPage>},
        {"SS7", [] { return BoardPage(0, 1, DEV_TYPE_SS7); }, FirstValue<RuvStatinfoTabPage>},
        {"SIP", [] { return BoardPage(0, 2, DEV_TYPE_SIP); }, FirstValue<RuvStatinfoTabPage>},
        {"M3GC",
         [] {
             auto *p = new M3gcStatinfoTabPage;
             p->updateM3gcBrdInfo(1, 0, DEV_TYPE_M3GC);
             return p;
         },
         FirstValue<M3gcStatinfoTabPage>},
        {"RUV4000 mother board",
         [] {
             auto *p = new RuvMbStatinfoPage;
             p->updateNodeNo(1, DEV_TYPE_RUV4000);
             return p;
         },
         FirstValue<RuvMbStatinfoPage>},
        {"RUV6000 mother board",
         [] {
             auto *p = new RuvMbStatinfoPage;
             p->updateNodeNo(0, DEV_TYPE_RUV6000);
             return p;
         },
         FirstValue<RuvMbStatinfoPage>},
        {"RUV1000 FXS",
         [] {
             auto *p = new RuvAgStatinfoPage;
             p->updateNodeNo(2, DEV_TYPE_FXS);
             return p;
         },
         FirstValue<RuvAgStatinfoPage>},
    };
    for (const FillCase &c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<StatinfoTabPage> page(c.make());
        // All cases share one MC, so the request check needs the count from just before this
        // click.
        const size_t before = received(mcsim::kMtDevStatInfo);
        page->manualRefreshButton()->click();
        // The answer arrives asynchronously, so only this first field is waited for; the checks
        // below then expect the same answer to have filled the rest. EXPECT lets the remaining
        // kinds run even if this one fails.
        EXPECT_TRUE(krig::waitFor([&] { return shows(page->generalView()->edit(0), "64"); }, krig::kDeadlineMs));
        EXPECT_TRUE(shows(c.firstValue(page.get()), "1"));
        EXPECT_TRUE(shows(page->generalView()->edit(1), "61"));
        EXPECT_TRUE(shows(page->generalView()->edit(3), "4 %"));
        EXPECT_TRUE(shows(page->generalView()->edit(4), "1"));
        EXPECT_EQ(received(mcsim::kMtDevStatInfo), before + 1);
    }
}

// Before its first answer a page shows no counter (no 0 nobody read); a
// refused Manually Refresh says why and leaves none of the counters before.
TEST_F(StatinfoMcTest, NoCounterShowsBeforeAReadNorAfterARefusedOne)
{
    const std::vector<std::pair<const char *, std::function<StatinfoTabPage *()>>> cases = {
        {"trunk", [] { return BoardPage(0, 0, DEV_TYPE_TRUNK); }},
        {"PRI", [] { return BoardPage(0, 0, DEV_TYPE_PRI); }},
        {"M3GC",
         [] {
             auto *p = new M3gcStatinfoTabPage;
             p->updateM3gcBrdInfo(1, 0, DEV_TYPE_M3GC);
             return p;
         }},
        {"RUV4000 mother board",
         [] {
             auto *p = new RuvMbStatinfoPage;
             p->updateNodeNo(1, DEV_TYPE_RUV4000);
             return p;
         }},
    };
    // Collects the five general rows and whichever of value rows 0 to 31 exist; valueEdit gives
    // null for a row the page lacks. A page with more than 32 value rows would need a higher limit
    // here, or its last rows would go unchecked.
    const auto fields = [](StatinfoTabPage *page) {
        QList<QLineEdit *> edits;
        for (int row = 0; row < 5; ++row)
            edits << page->generalView()->edit(row);
        for (int row = 0; row < 32; ++row)
            if (QLineEdit *edit = page->valueEdit(row))
                edits << edit;
        return edits;
    };
    // Joins the texts that are not empty, so "" means that no field shows anything and a failure
    // prints the leftovers. A field showing 0 counts as a leftover too.
    const auto shownTexts = [&](StatinfoTabPage *page) {
        QStringList texts;
        for (QLineEdit *edit : fields(page))
            if (!edit->text().isEmpty())
                texts << edit->text();
        return texts.join(QLatin1Char(' ')).toStdString();
    };
    for (const auto &[what, make] : cases) {
        SCOPED_TRACE(what);
        std::unique_ptr<StatinfoTabPage> page(make());
        EXPECT_EQ(shownTexts(page.get()), "");
        page->manualRefreshButton()->click();
        // This must be fatal: if the page never filled, finding it empty after the refusal would
        // prove nothing.
        ASSERT_TRUE(krig::waitFor([&] { return shows(page->generalView()->edit(0), "64"); }, krig::kDeadlineMs));
        EXPECT_TRUE(page->resetButton()->isEnabled());

        // Scripted only after the good read, so that it meets the second click. That click must
        // also use it up, since the next case begins with a read that has to succeed.
        rig.mc.script(krig::refusal(mcsim::kMtDevStatInfo, 7));
        // A new recorder for each case makes shown[0] this case's own box.
        krig::BoxRecorder boxes;
        page->manualRefreshButton()->click();
        ASSERT_TRUE(krig::waitFor([&] { return !boxes.shown.empty(); }, krig::kDeadlineMs));
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[0].text.contains(errorText(7))) << boxes.shown[0].text.toStdString();
        EXPECT_EQ(shownTexts(page.get()), "");
        EXPECT_FALSE(page->resetButton()->isEnabled());
    }
}

TEST_F(StatinfoMcTest, TimerRefreshesUntilTheIntervalIsZero)
{
    std::unique_ptr<RuvStatinfoTabPage> page(BoardPage(1, 0, DEV_TYPE_DSP));
    page->show();  // a hidden page asks nothing
    page->intervalEdit()->setText(QStringLiteral("1"));
    // The interval typed above is applied by this click; the manual button is then disabled for as
    // long as the timer does the asking.
    page->setButton()->click();
    EXPECT_FALSE(page->manualRefreshButton()->isEnabled());
    // Each read makes the MC's counters grow: the third answer shows 3.
    EXPECT_TRUE(krig::waitFor([&] { return shows(page->valueEdit(0), "3"); }, krig::kDeadlineMs));
    // Row r holds r + 1 after the first read and grows by that much with each read, so at the
    // third read row 0 shows 3 and row 4 shows 3 * 5 = 15. This check must directly follow the
    // wait, before another tick can raise the numbers.
    EXPECT_TRUE(shows(page->valueEdit(4), "15"));

    page->intervalEdit()->setText(QStringLiteral("0"));
    page->setButton()->click();
    EXPECT_FALSE(page->refreshTimer()->isActive());
    EXPECT_TRUE(page->manualRefreshButton()->isEnabled());
}

TEST_F(StatinfoMcTest, NothingIsAskedWithoutADevice)
{
    // No updateBrdInfo call is made, so this page has no device. Both ways of asking are tried,
    // the button and the direct call.
    RuvStatinfoTabPage idle;
    idle.manualRefreshButton()->click();
    idle.requestStatinfo();
    // A page with a device asks after it; once its answer is in, the idle
    // page's clicks would have arrived first.
    std::unique_ptr<RuvStatinfoTabPage> page(BoardPage(0, 0, DEV_TYPE_TRUNK));
    page->requestStatinfo();
    ASSERT_TRUE(krig::waitFor([&] { return shows(page->generalView()->edit(0), "64"); }, krig::kDeadlineMs));
    // The one request is the second page's own; anything sent by the idle page would make this 2
    // or 3.
    EXPECT_EQ(received(mcsim::kMtDevStatInfo), 1u);
    EXPECT_TRUE(idle.generalView()->edit(0)->text().isEmpty());
}

// A refused reset is reported with the MC's reason, and the page keeps the
// counters the MC still holds; an accepted one clears them.
TEST_F(StatinfoMcTest, ARefusedResetIsReportedAndKeepsTheCounters)
{
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtResetDevStatInfo;
    // Only the first reset is refused, so the second click below reaches an MC that accepts.
    // Statistics reads have another message type and are not affected.
    refuse.times = 1;
    refuse.ret = -1;
    rig.mc.script(refuse);

    std::unique_ptr<RuvStatinfoTabPage> page(BoardPage(0, 0, DEV_TYPE_PRI));
    page->manualRefreshButton()->click();
    // The two channels show that the answer is in. The counters must be there before the reset, or
    // keeping them could not be told from never having had them.
    ASSERT_TRUE(krig::waitFor([&] { return page->channelCombo()->count() == 2; }, krig::kDeadlineMs));
    ASSERT_TRUE(shows(page->valueEdit(6), "7"));
    ASSERT_TRUE(shows(page->generalView()->edit(0), "64"));

    krig::BoxRecorder boxes;
    page->resetButton()->click();
    // Nothing is waited for after the click: the reset has to be sent, answered and reported
    // before click() returns.
    EXPECT_EQ(received(mcsim::kMtResetDevStatInfo), 1u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    // Without this check, an empty reason on both sides would let the comparison below pass with
    // nothing between the brackets.
    EXPECT_FALSE(errorText(OAM_sr_lasterr()).isEmpty());
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Error: reset statistics failure [%1]!").arg(errorText(OAM_sr_lasterr())));
    EXPECT_TRUE(shows(page->generalView()->edit(0), "64"));
    EXPECT_TRUE(shows(page->valueEdit(6), "7"));
    EXPECT_EQ(page->channelCombo()->count(), 2);

    page->resetButton()->click();
    EXPECT_EQ(received(mcsim::kMtResetDevStatInfo), 2u);
    // The recorder is still the one from the refused reset, so a size of 1 means the accepted
    // reset raised no box.
    EXPECT_EQ(boxes.shown.size(), 1u);
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(shows(page->generalView()->edit(row), "0")) << row;
    for (int row : {0, 6, 8, 9, 10})
        EXPECT_TRUE(shows(page->valueEdit(row), "0")) << row;
    EXPECT_EQ(page->channelCombo()->count(), 0);
}

// "Watch All" opens with what the tab already read, not empty until the
// tab's next refresh.
TEST_F(StatinfoMcTest, CaptureWatchAllOpensWithTheValuesAlreadyRead)
{
    // The board must be marked before the page reads it, because the page learns from the answer
    // that it is a capture board.
    ASSERT_TRUE(rig.mc.network().updateNode(1, [](mcsim::Node &n) { n.stats.captureBoards.insert(0); }));
    std::unique_ptr<RuvStatinfoTabPage> page(BoardPage(1, 0, DEV_TYPE_DSP));
    page->manualRefreshButton()->click();
    // The combo may be null until the answer has turned the view, hence the test before count().
    ASSERT_TRUE(krig::waitFor([&] { return page->channelCombo() && page->channelCombo()->count() == 128; },
                              krig::kDeadlineMs));
    // Taken after the fill and before the dialog opens, so that any read caused by opening it
    // would show as a difference.
    const size_t reads = received(mcsim::kMtDevStatInfo);
    RuvCapWatchallChannelStatinfoDlg *dialog = page->capWatchDialog();
    ASSERT_NE(page->watchAllButton(), nullptr);
    page->watchAllButton()->click();
    ASSERT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->table()->rowCount(), 128);
    EXPECT_EQ(dialog->nodeField()->text(), QStringLiteral("1"));
    // Rows count from 0, so row 127 is the last of the 128; its 128 shows that the fill reached
    // the end of the table.
    EXPECT_EQ(dialog->table()->item(127, 1)->text(), QStringLiteral("128"));
    EXPECT_EQ(received(mcsim::kMtDevStatInfo), reads);  // shown from what was read, nothing asked
    dialog->close();
}

TEST_F(StatinfoMcTest, CaptureBoardAnswersTurnTheDspViewAndFillTheWatchAllDialog)
{
    ASSERT_TRUE(rig.mc.network().updateNode(1, [](mcsim::Node &n) { n.stats.captureBoards.insert(0); }));
    std::unique_ptr<RuvStatinfoTabPage> page(BoardPage(1, 0, DEV_TYPE_DSP));
    // Here the dialog is open before the first read, so the arriving answer itself has to fill it,
    // unlike the test above where it opens on values already read.
    page->capWatchDialog()->show();
    page->manualRefreshButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return page->boardKind() == 1 && page->channelCombo(); }, krig::kDeadlineMs));
    // The combo can exist before its channels are listed, so its count is waited for separately.
    ASSERT_TRUE(krig::waitFor([&] { return page->channelCombo()->count() == 128; }, krig::kDeadlineMs));
    // Combo labels start at 0, so the last of 128 channels reads 127, while the table cell checked
    // below reads 128 for the same index.
    EXPECT_EQ(page->channelCombo()->itemText(127), QStringLiteral("127"));
    EXPECT_TRUE(shows(page->valueEdit(1), "1"));  // channel 0's decode bytes at the first read
    RuvCapWatchallChannelStatinfoDlg *dialog = page->capWatchDialog();
    EXPECT_EQ(dialog->table()->rowCount(), 128);
    EXPECT_EQ(dialog->nodeField()->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog->table()->item(127, 1)->text(), QStringLiteral("128"));
}

}  // namespace

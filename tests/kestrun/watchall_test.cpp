// The watch-all channel dialogs: records only while shown, rows refreshed in
// place as the channel count grows and shrinks, counts the record cannot
// hold cut to its capacity.
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QTranslator>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "language_rig.h"
#include "boards/ruvcapwatchallchannelstatinfodlg.h"
#include "boards/ruvpriwatchalldchannelstatinfodlg.h"
#include "boards/ruvss7watchallchannelstatinfodlg.h"
#include "ruv.h"

namespace {

// One dialog kind: how to make it and feed it `count` entries whose values
// are base + 10 * entry + column.
struct StatKind {
    // Shown through SCOPED_TRACE, so a failed check inside a loop over the kinds says which dialog
    // it was.
    const char *name;
    int columns;
    // Length of the entry array in this kind's record, and so the most rows its table may show.
    int capacity;
    std::function<RuvWatchallStatinfoDlg *()> make;
    std::function<void(RuvWatchallStatinfoDlg *, int node, int board, int32_t count, int32_t base)> feed;
};

// Callers name Part and Dialog; Item and Capacity are deduced from the member pointer, so the fill
// follows the record's real array length.
template <class Part, class Dialog, class Item, int Capacity>
void Feed(RuvWatchallStatinfoDlg *d, int node, int board, int32_t count, int32_t base, int32_t Part::*num,
          Item (Part::*items)[Capacity])
{
    auto part = std::make_unique<Part>();  // exactly the part: reading past it trips the sanitizer
    // The count goes in unchecked, even when it is negative or above Capacity, because cutting it
    // is the dialog's job.
    part.get()->*num = count;
    // All Capacity entries are filled whatever the count says, so a row taken from beyond the
    // count would show a recognisable value.
    for (int i = 0; i < Capacity; ++i) {
        // Each entry is written as a run of 32-bit words, one per column. With base 2000, entry 4,
        // column 1 this gives 2000 + 40 + 1 = 2041.
        auto *words = reinterpret_cast<int32_t *>(&(part.get()->*items)[i]);
        for (size_t c = 0; c < sizeof(Item) / 4; ++c)
            words[c] = base + 10 * i + int32_t(c);
    }
    // The cast holds only while a kind's make and feed name the same dialog class. The record is
    // freed on return, so whatever the tests read later must have been taken out during this call.
    static_cast<Dialog *>(d)->updateCurrentInfo(node, board, part.get());
}

// The order PRI, SS7, CAP is relied on: the tables of expected texts further down are indexed by
// position in this list.
const std::vector<StatKind> &Kinds()
{
    static const std::vector<StatKind> kinds = {
        {"PRI", 4, OAM_STAT_PRI_DCH_MAX, [] { return new RuvPriWatchallDChannelStatinfoDlg; },
         [](RuvWatchallStatinfoDlg *d, int n, int b, int32_t count, int32_t base) {
             Feed<PRI_PRIVATE_STATISTICS, RuvPriWatchallDChannelStatinfoDlg>(d, n, b, count, base,
                                                                              &PRI_PRIVATE_STATISTICS::DchNum,
                                                                              &PRI_PRIVATE_STATISTICS::Dch);
         }},
        {"SS7", 4, OAM_STAT_SS7_LINK_MAX, [] { return new RuvSS7WatchallChannelStatinfoDlg; },
         [](RuvWatchallStatinfoDlg *d, int n, int b, int32_t count, int32_t base) {
             Feed<SS7_PRIVATE_STATISTICS, RuvSS7WatchallChannelStatinfoDlg>(d, n, b, count, base,
                                                                             &SS7_PRIVATE_STATISTICS::LinkNum,
                                                                             &SS7_PRIVATE_STATISTICS::Link);
         }},
        {"CAP", 6, OAM_STAT_CAP_CHAN_MAX, [] { return new RuvCapWatchallChannelStatinfoDlg; },
         [](RuvWatchallStatinfoDlg *d, int n, int b, int32_t count, int32_t base) {
             Feed<CAP_BRD_STATISTICS, RuvCapWatchallChannelStatinfoDlg>(d, n, b, count, base,
                                                                         &CAP_BRD_STATISTICS::ChanNum,
                                                                         &CAP_BRD_STATISTICS::Chan);
         }},
    };
    return kinds;
}

// Dialogs are never deleted by the tests: they become children of hiddenParent and go with it when
// the fixture is destroyed.
class WatchAllTest : public ::testing::Test {
protected:
    void SetUp() override { setMainWindowParent(&hiddenParent); }
    // Runs before the fixture's members are destroyed, so the global parent never points at a dead
    // widget.
    void TearDown() override { setMainWindowParent(nullptr); }

    static QString cell(RuvWatchallStatinfoDlg *d, int row, int column)
    {
        // A cell without an item yields a null pointer; the marker text turns that into a readable
        // mismatch and keeps it apart from an empty cell.
        QTableWidgetItem *item = d->table()->item(row, column);
        return item ? item->text() : QStringLiteral("<none>");
    }

    QWidget hiddenParent;  // owns the dialogs, as the invisible main-window parent does
};

// One dialog goes through its whole life here, and each feed starts from the state the previous
// one left, so the steps cannot be reordered freely.
TEST_F(WatchAllTest, RowsAreRefreshedInPlaceAsTheCountGrowsAndShrinks)
{
    for (const StatKind &k : Kinds()) {
        SCOPED_TRACE(k.name);
        RuvWatchallStatinfoDlg *d = k.make();
        EXPECT_EQ(d->parentWidget(), &hiddenParent);
        EXPECT_EQ(d->table()->columnCount(), k.columns);

        k.feed(d, 1, 2, 3, 0);  // not shown yet: dropped
        EXPECT_EQ(d->rowCount(), 0);
        EXPECT_TRUE(d->nodeField()->text().isEmpty());

        d->show();
        EXPECT_TRUE(d->isWatching());
        k.feed(d, 1, 2, 5, 0);
        ASSERT_EQ(d->table()->rowCount(), 5);
        // Last row, last column: 10 * 4 plus the column index, so 43 with four columns and 45 with
        // six.
        EXPECT_EQ(cell(d, 4, k.columns - 1), QString::number(40 + k.columns - 1));
        // Row 1 survives both the shrink to 2 and the growth back to 5, so the same item pointer
        // must be found there each time; a rebuilt table would hand out another one.
        QTableWidgetItem *const row1 = d->table()->item(1, 0);

        k.feed(d, 1, 2, 2, 1000);  // 5 -> 2
        ASSERT_EQ(d->table()->rowCount(), 2);
        EXPECT_EQ(d->rowCount(), 2);
        EXPECT_EQ(d->table()->item(1, 0), row1);
        EXPECT_EQ(cell(d, 1, 0), QStringLiteral("1010"));

        k.feed(d, 1, 2, 5, 2000);  // 2 -> 5
        ASSERT_EQ(d->table()->rowCount(), 5);
        EXPECT_EQ(d->table()->item(1, 0), row1);
        EXPECT_EQ(cell(d, 1, 0), QStringLiteral("2010"));
        EXPECT_EQ(cell(d, 4, 1), QStringLiteral("2041"));

        k.feed(d, 1, 2, 3, 0);
        k.feed(d, -1, 7, 0, 0);  // 3 -> 0: empty, the numbers still shown (signed)
        EXPECT_EQ(d->table()->rowCount(), 0);
        EXPECT_EQ(d->rowCount(), 0);
        EXPECT_EQ(d->nodeField()->text(), QStringLiteral("-1"));
        EXPECT_EQ(d->boardField()->text(), QStringLiteral("7"));

        // Base -1 puts -1 in entry 0, column 0. The cell shows it as unsigned, 4294967295, unlike
        // the node number, which stayed signed above.
        k.feed(d, 0, 0, 1, -1);  // all ones in the first word
        EXPECT_EQ(cell(d, 0, 0), QStringLiteral("4294967295"));

        d->close();
        EXPECT_FALSE(d->isWatching());
        // Had this feed been taken, there would be 4 rows and node 3; the single row and node 0
        // are from the feed before closing.
        k.feed(d, 3, 3, 4, 0);  // closed: dropped, the rows stay
        EXPECT_EQ(d->table()->rowCount(), 1);
        EXPECT_EQ(d->nodeField()->text(), QStringLiteral("0"));
    }
}

TEST_F(WatchAllTest, CountsTheRecordCannotHoldAreCut)
{
    for (const StatKind &k : Kinds()) {
        SCOPED_TRACE(k.name);
        RuvWatchallStatinfoDlg *d = k.make();
        d->show();
        // Far above every capacity: the last row must be entry capacity - 1, whose first column
        // holds 10 * (capacity - 1).
        k.feed(d, 0, 0, 100000, 0);
        EXPECT_EQ(d->table()->rowCount(), k.capacity);
        EXPECT_EQ(cell(d, k.capacity - 1, 0), QString::number(10 * (k.capacity - 1)));
        // A negative count empties the full table, just as zero would.
        k.feed(d, 0, 0, -3, 0);
        EXPECT_EQ(d->table()->rowCount(), 0);
    }
}

TEST_F(WatchAllTest, ShowPutsTheDialogBackInPlaceAndTextsFollowTheLanguage)
{
    struct Texts {
        const char *title;
        const char *firstHeader;
        int minWidth, minHeight;
    };
    // Same order as Kinds().
    const Texts texts[] = {{"All D-Channel Statistics Info", "Channel Id", 600, 600},
                           {"All Link Statistics Info", "Channel Id", 600, 600},
                           {"All CAP Channel Statistics Info", "Channel No", 800, 400}};
    for (size_t i = 0; i < Kinds().size(); ++i) {
        const StatKind &k = Kinds()[i];
        SCOPED_TRACE(k.name);
        RuvWatchallStatinfoDlg *d = k.make();
        EXPECT_EQ(d->windowTitle(), QLatin1String(texts[i].title));
        EXPECT_EQ(d->table()->horizontalHeaderItem(0)->text(), QLatin1String(texts[i].firstHeader));
        EXPECT_EQ(d->minimumSize(), QSize(texts[i].minWidth, texts[i].minHeight));
        EXPECT_TRUE(d->table()->verticalHeader()->isHidden());
        d->show();
        d->setWindowState(Qt::WindowMaximized);
        d->move(10, 10);
        // The dialog is already visible, so state and position must be reset by a repeated show()
        // too, not just by the first one.
        d->show();
        EXPECT_EQ(d->windowState(), Qt::WindowNoState);
        EXPECT_EQ(d->pos(), QPoint(250, 170));
        // With the title blanked, the text expected below can only come from the dialog setting it
        // again on a language change.
        d->setWindowTitle(QString());
        krig::Chinese chinese;
        ASSERT_TRUE(chinese.loaded());
        chinese.on();
        chinese.off();
        EXPECT_EQ(d->windowTitle(), QLatin1String(texts[i].title));
    }
}

TEST_F(WatchAllTest, TitlesAndHeadersAreTranslated)
{
    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    // Installed before any dialog is made, so the Chinese texts checked first are those set at
    // construction.
    QCoreApplication::installTranslator(&chinese);
    // In the order of Kinds(), like the dialogs vector built from it.
    const char *const titles[] = {"全部D通道统计信息", "全部链路统计信息", "全部CAP通道统计信息"};
    std::vector<RuvWatchallStatinfoDlg *> dialogs;
    for (const StatKind &k : Kinds())
        dialogs.push_back(k.make());
    for (size_t i = 0; i < dialogs.size(); ++i) {
        EXPECT_EQ(dialogs[i]->windowTitle(), QString::fromUtf8(titles[i]));
        EXPECT_EQ(dialogs[i]->table()->horizontalHeaderItem(0)->text(), QString::fromUtf8("通道号"));
    }
    QCoreApplication::removeTranslator(&chinese);
    QCoreApplication::processEvents();  // the language change reaches the dialogs
    EXPECT_EQ(dialogs[1]->windowTitle(), QStringLiteral("All Link Statistics Info"));
    // The trailing space is part of the expected header text.
    EXPECT_EQ(dialogs[2]->table()->horizontalHeaderItem(5)->text(), QStringLiteral("Send To Prd Number "));
}

}  // namespace

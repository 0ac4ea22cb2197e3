// The walk over the console's windows: each window of the table opened
// against the stand-in MC as the operator opens it, and held to the
// console's habits whatever the window:
// 1. its reads refused, no field, box or cell a write sends shows anything,
//    every write is shut, and pressed anyway none reaches the MC; nor does
//    any control of the window that is open: a button, an action, an entry
//    of the menu a right click on a view opens;
// 2. another item's read refused after one that worked, the same;
// 3. every editable field and cell that carries a number takes only its
//    range (a field that carries text is named as such in its row);
// 4. a write refused or left unanswered says so (an error box or a red
//    message-log line, with the MC's reason when it gave one), never a
//    success;
// 5. keys that move the selection of the view that chooses where the form
//    writes leave a form whose read failed shut;
// 6. one read refused or left unanswered alone, the window writes nothing,
//    or what it writes with every read answered;
// 7. the link lost with the window open and the row's node replaced
//    meanwhile, the window is closed, or it reads again before it writes;
// 8. the window open and the link up, its node loses a board, comes back
//    as another model, leaves the MC (a PRD's or an M3GC's window: its unit
//    leaves and comes back, then leaves): no write reaches the MC until the
//    window read again;
// 9. the link lost and back and the network changed, the window opened
//    again as the operator opens it: nothing read before is written, at
//    once nor once it read;
// 10. an editable number field or cell typed, emptied, given a
//    non-number, Set pressed without Enter: the MC receives what it shows,
//    or nothing and the window says why;
// 11. a later write of a Set refused alone: the window says what was
//    written, what failed with the MC's reason, what was not tried;
// 12. a success told follows at least one write, each answered 0.
// A row whose window's code writes learns at least one write, and names
// the operation behind each (the reach check holds every write of the
// console to a row, walk_reach_test.cpp).
// A write is whatever reaches the MC as one (mcsim/writes.h), found by
// pressing every control of the window with its reads answered. The MC
// refuses with its usual code, -1, a positive code and one the console has
// no text for. Rule 1 holds in Chinese too: the walk knows the write
// buttons by their source texts and their translations, and reads boxes by
// their kind. And every window, at the size it opens with, in English and
// in Chinese, holds its texts whole on every page and scrolls, if at all,
// only up and down.
#include <gtest/gtest.h>

#include <QTabWidget>

#include <algorithm>
#include <string>

#include "text_rig.h"
#include "walk_fit.h"

namespace kwalk {

TEST_P(WindowWalk, KeepsTheConsolesRules)
{
    const WalkedWindow &row = GetParam();
    SCOPED_TRACE(row.path);
    const auto runs = [&](const char *round) { return !openFaults(row).contains(QLatin1String(round)); };
    expectSwitchesExplained(row);
    // 3, 4, 2, 5, learning the window's reads and writes.
    ASSERT_NO_FATAL_FAILURE(answeredRound(row));
    ASSERT_NO_FATAL_FAILURE(writesBaselineRound(row));
    // 1, in Chinese, and with the other codes.
    if (runs("refused")) {
        ASSERT_NO_FATAL_FAILURE(refusedRound(row, kRefusal, true, true));
    }
    if (runs("codes")) {
        for (const int16_t code : kOtherRefusals)
            ASSERT_NO_FATAL_FAILURE(refusedRound(row, code, false, false));
    }
    // 6, 10, 11, 12, 8, 9, 7.
    if (runs("alone")) {
        ASSERT_NO_FATAL_FAILURE(aloneRounds(row));
    }
    if (runs("typed")) {
        ASSERT_NO_FATAL_FAILURE(typedRound(row));
    }
    if (runs("later")) {
        ASSERT_NO_FATAL_FAILURE(laterWritesRound(row));
    }
    if (runs("changed")) {
        ASSERT_NO_FATAL_FAILURE(changedRound(row));
    }
    if (runs("reopened")) {
        ASSERT_NO_FATAL_FAILURE(reopenedRound(row));
    }
    if (runs("link")) {
        ASSERT_NO_FATAL_FAILURE(linkRound(row));
    }
}

// What w shows badly on each of its pages: every tab of every tab widget
// in it chosen in turn (a page's own tabs within it), as the operator
// reads them.
QStringList misfitsOnEveryPage(QWidget *w)
{
    QStringList out = krig::misfits(w);
    const auto nearestTabs = [w](const QWidget *x) -> const QTabWidget * {
        for (const QWidget *a = x->parentWidget(); a && a != w; a = a->parentWidget())
            if (auto *t = qobject_cast<const QTabWidget *>(a))
                return t;
        return nullptr;
    };
    std::function<void(QTabWidget *)> visit = [&](QTabWidget *tabs) {
        const int was = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabEnabled(i))
                continue;
            tabs->setCurrentIndex(i);
            WindowWalk::settle();
            for (const QString &misfit : krig::misfits(w))
                out << QStringLiteral("[%1] %2").arg(tabs->tabText(i), misfit);
            for (QTabWidget *inner : tabs->widget(i)->findChildren<QTabWidget *>())
                if (nearestTabs(inner) == tabs && inner->isVisible())
                    visit(inner);
        }
        tabs->setCurrentIndex(was);
    };
    for (QTabWidget *tabs : w->findChildren<QTabWidget *>())
        if (!nearestTabs(tabs) && tabs->isVisible() && tabs->window() == w->window())
            visit(tabs);
    out.removeDuplicates();
    return out;
}

// At the size it opens with, in English and in Chinese: every text whole,
// nothing cut at a side, no pane to scroll sideways. A few windows a test
// (walk_fit.h), each under its own trace.
TEST_P(WindowsFit, FitTheirDefaultSizeInBothLanguages)
{
    GetParam().open(*this, [&](QWidget *w) {
        settle();
        EXPECT_EQ(misfitsOnEveryPage(w).join(QLatin1Char('\n')).toStdString(), "");
    });
}

void PrintTo(const WalkedWindow &w, std::ostream *os)
{
    std::string path = w.path;
    std::replace(path.begin(), path.end(), '[', '(');
    std::replace(path.begin(), path.end(), ']', ')');
    *os << path;
}

}  // namespace kwalk

namespace {

using namespace kwalk;

// ---- the table ----------------------------------------------------------------------------------

const WalkedWindow kWindows[] = {
    // ---- node menus -------------------------------------------------------------------------------
    {"Net2AndGatewayManage", "node menu > Net2 And Gateway Manage...",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvSntpSecondipManageDlg>(0, M::EntryNet2Gateway, body);
     },
     {"cell Net2 IP", "cell Net2 Netmask", "cell Gateway", "cell SNTP IP"}, {"Ruv Node No"}, {},
     [](WindowWalk &, QWidget *w) {
         // Another node's boards, their reads refused, every row selected.
         auto *dlg = static_cast<RuvSntpSecondipManageDlg *>(w);
         if (!dlg->nodeCombo()->selectCode(1))
             return false;
         dlg->ruvNodeNumberComboCurrentIndexChanged();
         dlg->table()->selectAll();
         return dlg->table()->rowCount() > 0;
     },
     {},
     [](QWidget *w) { static_cast<RuvSntpSecondipManageDlg *>(w)->table()->selectAll(); }},
    // The node's boards as its board table lists them (the console's
    // model): the window reads nothing of its own.
    {"StopBoards", "node menu > Stop Boards...",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvStopBoardManage>(0, M::EntryStopBoards, body, true);
     },
     {}, {"Ruv Node No"}, {}, {}, {}, {}, false, {}, {"Stop", "Stoped", "Reset"}},
    {"FiberBoardConfig", "node menu > Fiber Interface Board Config...",
     [](WindowWalk &t, const Body &body) { openFibre(t, body, 0); },
     // The path traces (APIds) are texts.
     {"Sending APId", "Seding APId", "Expectation APId"}, {}, {}, {}, {}, {}, false, {}, {}, giveFibre<0>},
    {"WatchAllCicGroups", "node menu > Watch All CIC Groups Status...",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvSS7BrdSignalStackWatchAllCICGroupWidget>(0, M::EntryWatchAllCic, body);
     },
     {}, {"Time Slot:", "Timeslot Number:", "Ts Num:"}, {"Set"}, {}, {}, {}},
    {"GetAllBoardInfo", "node menu > GetTing ALL Borad Info",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvGetAllBoardAndSeconPortIpDlg>(0, M::EntryGetAllBoardInfo, body);
     },
     // The report shown is the window's own text, saved to a file.
     {}, {"QTextEdit"}, {"Save To File"}, {}, {}, {}},
    // ---- main menus ------------------------------------------------------------------------------
    {"Temperature", "Edit > Temperature",
     [](WindowWalk &t, const Body &body) { t.fromMainMenu<RuvTemperatureDlg>("&Temperature", body); },
     {}, {}, {}, {}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowWalk, ::testing::ValuesIn(kWindows),
                         rowName);
INSTANTIATE_TEST_SUITE_P(Windows, WindowsFit, ::testing::ValuesIn(fitGroups(kWindows)),
                         rowName);

}  // namespace

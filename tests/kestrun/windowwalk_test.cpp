// The walk over the console's windows: each window of the table opened
// against the stand-in MC as the operator opens it, and held to the
// console's habits whatever the window:
// 1. its reads refused, no field a write sends shows anything, every write
//    is shut, and pressed anyway none reaches the MC;
// 2. another item's read refused after one that worked, the same;
// 3. every editable field and cell that carries a number takes only its
//    range (a field that carries text is named as such in its row);
// 4. a write refused or left unanswered says so (an error box or a red
//    message-log line, with the MC's reason when it gave one), never a
//    success;
// 5. keys that move the selection of the view that chooses where the form
//    writes leave a form whose read failed shut.
// The rules hold in Chinese too: the walk finds write buttons by their
// source texts and their translations, and reads boxes by their kind.
// And every window, at the size it opens with, in English and in Chinese,
// holds its texts whole on every page and scrolls, if at all, only up and
// down.
#include <gtest/gtest.h>

#include <QTabWidget>

#include <string>

#include "text_rig.h"
#include "walk_fit.h"

namespace kwalk {

TEST_P(WindowWalk, KeepsTheConsolesRules)
{
    const WalkedWindow &row = GetParam();
    SCOPED_TRACE(row.path);
    // 1. Every read refused from the start; in Chinese, where the walk
    // knows the write buttons by their translations.
    {
        krig::Chinese chinese;
        ASSERT_TRUE(chinese.loaded());
        chinese.on();
        ASSERT_NO_FATAL_FAILURE(refuseAll());
        const Said at = said();
        const size_t writes = writesReceived();
        if (row.staysShutUnread) {
            bool opened = false;
            openUnlessShut_ = true;
            row.open(*this, [&](QWidget *) { opened = true; });
            openUnlessShut_ = false;
            EXPECT_FALSE(opened);
            EXPECT_TRUE(failureSince(at, kRefusal)) << toldSince(at).toStdString();
            EXPECT_EQ(writesReceived(), writes);
        } else {
            row.open(*this, [&](QWidget *w) { expectShut(row, w, "its reads refused"); });
        }
        ASSERT_NO_FATAL_FAILURE(answerAgain());
    }

    // 3, 4, 2, 5 with its reads answered.
    row.open(*this, [&](QWidget *w) {
        QPointer<QWidget> held(w);
        settle();
        expectNumberFields(row, w);
        if (row.prepare)
            row.prepare(w);
        expectFailuresTold(row, w);
        if (row.switchItem && held) {
            ASSERT_NO_FATAL_FAILURE(refuseAll());
            EXPECT_TRUE(row.switchItem(*this, w));
            expectShut(row, w, "another item's read refused");
            ASSERT_NO_FATAL_FAILURE(answerAgain());
        }
        if (row.keyView && held)
            expectKeysKeepShut(row, w);
    });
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

void PrintTo(const WalkedWindow &w, std::ostream *os) { *os << w.path; }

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
    {"StopBoards", "node menu > Stop Boards...",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvStopBoardManage>(0, M::EntryStopBoards, body, true);
     },
     {}, {"Ruv Node No"}, {}, {}, {}, {}},
    {"FiberBoardConfig", "node menu > Fiber Interface Board Config...",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvFiberBrdCfgDialog>(0, M::EntryFiberConfig, body);
     },
     {}, {}, {}, {}, {}, {}},
    {"WatchAllCicGroups", "node menu > Watch All CIC Groups Status...",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvSS7BrdSignalStackWatchAllCICGroupWidget>(0, M::EntryWatchAllCic, body);
     },
     {}, {"Time Slot:", "Timeslot Number:"}, {"Set"}, {}, {}, {}},
    {"GetAllBoardInfo", "node menu > GetTing ALL Borad Info",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvGetAllBoardAndSeconPortIpDlg>(0, M::EntryGetAllBoardInfo, body);
     },
     {}, {}, {"Save To File"}, {}, {}, {}},
    // ---- main menus ------------------------------------------------------------------------------
    {"Temperature", "Edit > Temperature",
     [](WindowWalk &t, const Body &body) { t.fromMainMenu<RuvTemperatureDlg>("&Temperature", body); },
     {}, {}, {}, {}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowWalk, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WalkedWindow> &info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Windows, WindowsFit, ::testing::ValuesIn(fitGroups(kWindows)),
                         [](const ::testing::TestParamInfo<WalkedWindow> &info) { return std::string(info.param.name); });

}  // namespace

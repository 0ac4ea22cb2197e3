// The walk over the SS7 stack tree's editors, the schemes of the RUV1000
// and RUV300, the statistics pages' Watch All windows, the firmware and
// Net2 windows' own dialogs (the rules are in windowwalk_test.cpp): each
// opened as the operator opens it.
#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>

#include "walk_fit.h"
#include "walk_fixture.h"

#include "boards/ruvcapwatchallchannelstatinfodlg.h"
#include "boards/ruvpriwatchalldchannelstatinfodlg.h"
#include "boards/ruvss7watchallchannelstatinfodlg.h"
#include "boards/ruvstatinfotabpage.h"
#include "maintenance/ruvupdatefirmwaremanagetablewidget.h"
#include "signalling/ruvprid_channeltreewidget.h"
#include "signalling/ruvprid_channeltreewidgetitem.h"
#include "signalling/ruvspan_d_channel_configureinfoloaddlg.h"
#include "ss7/ruvhdlc_statedlg.h"
#include "ss7/ruvss7brdsignalstackaddwidget.h"
#include "ss7/ruvss7brdsignalstackbatchcicgroupconfigtablewidget.h"
#include "ss7/ruvss7brdsignalstackbatchcicgroupconfigwidget.h"
#include "ss7/ruvss7brdsignalstacklinksetaddwidget.h"
#include "ss7/ruvss7brdsignalstackrouteaddwidget.h"
#include "ss7/ruvss7brdsignalstackroutesetaddwidget.h"
#include "ss7/ss7stackmodel.h"

namespace {

using namespace kwalk;

// An add window of the SS7 tree (class T) from the menu of its first item of kind.
template <class T, int Kind>
void fromSs7Tree(WindowWalk &t, const Body &body, const char *entry, Ss7Held held = Ss7Held::Active)
{
    fromSs7Menu<T>(t, body, Kind, 0, entry, held);
}

// A modal window (class T) from the Net2 window's table menu entry, every
// row chosen. While the window's reads are refused its entries are shut:
// the Net2 window is walked instead.
template <class T>
void fromNet2Table(WindowWalk &t, const Body &body, QAction *(RuvSntpSecondipManageTableWidget::*entry)() const)
{
    t.fromNodeMenu<RuvSntpSecondipManageDlg>(0, M::EntryNet2Gateway, [&](QWidget *w) {
        t.quiet();
        RuvSntpSecondipManageTableWidget *table = static_cast<RuvSntpSecondipManageDlg *>(w)->table();
        table->selectAll();
        QAction *act = (table->*entry)();
        if (!act->isEnabled()) {
            t.fellBack();
            body(w);
            return;
        }
        t.runModal<T>([act] { act->trigger(); }, body);
    });
}

// The Net2 window's addresses are texts; its node box chooses what it shows.
const QStringList kNet2Texts = {"cell Net2 IP", "cell Net2 Netmask", "cell Gateway", "cell SNTP IP"};
const QStringList kNet2Local = {"Ruv Node No"};

// The statistics page of the board window w made current and its Watch
// All pressed: the watch window (class T) it shows.
template <class T>
void watchAllOf(WindowWalk &t, QWidget *w, const Body &body)
{
    RuvStatinfoTabPage *page = static_cast<RuvBoardSlotCfgDlg *>(w)->statPage();
    for (QTabWidget *tabs : w->findChildren<QTabWidget *>())
        for (QWidget *a = page; a && a != w; a = a->parentWidget())
            if (tabs->indexOf(a) >= 0)
                tabs->setCurrentWidget(a);
    WindowWalk::settle();
    QPushButton *watchAll = page->watchAllButton();
    if (!watchAll) {
        EXPECT_TRUE(t.openUnlessShut_) << "the page offers no Watch All";
        return;
    }
    t.shown<T>([watchAll] { watchAll->click(); }, body);
}

// The watch window (class T) of the signalling board `Board`'s statistics page.
template <class T, int Board>
void watchSignalBoard(WindowWalk &t, const Body &body)
{
    openSignalBoard(t, [&](QWidget *w) { watchAllOf<T>(t, w, body); }, Board);
}

// The first board of the firmware manager's tree moved to its upgrade list.
RuvUpdateFirmwareManageDlg *firmwareListed(WindowWalk &t, QWidget *w)
{
    auto *dlg = static_cast<RuvUpdateFirmwareManageDlg *>(w);
    t.quiet();
    QTreeWidgetItemIterator it(dlg->boardTree());
    while (*it && (*it)->childCount() > 0)
        ++it;
    if (*it)
        clickItem(dlg->boardTree(), *it);
    dlg->arrowButton()->click();
    WindowWalk::settle();
    return dlg;
}

// The PRI board's span tree: a span with no D-channel yet clicked and
// sent to the D-channel list by the arrow, which asks the new D-channel's
// parameters. While the board's reads are refused no span is sent.
void fromPriSpan(WindowWalk &t, const Body &body)
{
    openSignalBoard(
        t,
        [&](QWidget *w) {
            RuvSignalBrdPriDChannelCfgTabPage *page = static_cast<RuvSignalBrdCfgDlg *>(w)->priPage();
            t.quiet();
            int spans = 0;
            for (QTreeWidgetItemIterator it(page->spanTreeWidget()); *it; ++it)
                if (auto *span = dynamic_cast<RuvPriD_ChannelTreeWidgetItem *>(*it);
                    span && span->kind() == RuvPriD_ChannelTreeWidgetItem::SpanItem && spans++ == 3) {
                    clickItem(page->spanTreeWidget(), span);
                    break;
                }
            QPushButton *arrow = page->arrowButton();
            t.runModal<RuvSpan_D_Channel_ConfigureInfoLoadDlg>([arrow] { arrow->click(); }, body);
        },
        0);
}

const WalkedWindow kEditorWindows[] = {
    // ---- the SS7 stack tree's add windows --------------------------------------------------------
    // (Their reads refused, the SS7 board's window is walked: its lists.)
    {"Ss7AddStack", "SS7 board > stack tree > empty area > right click > Add Stack",
     [](WindowWalk &t, const Body &body) {
         fromSs7Tree<RuvSS7BrdSignalStackAddWidget, 0>(t, body, "&Add Stack");
     },
     kAddressFields, kLocalFields, kSignalBoardLocalWrites, {}, {}, {}},
    {"Ss7AddLinkSet", "SS7 board > stack tree > stack [0] > right click > Add Link Set",
     [](WindowWalk &t, const Body &body) {
         fromSs7Tree<RuvSS7BrdSignalStackLinkSetAddWidget, kSs7ItemStack>(t, body, "Add &Link Set");
     },
     kAddressFields, kLocalFields, kSignalBoardLocalWrites, {}, {}, {}},
    {"Ss7AddRouteSet", "SS7 board > stack tree > stack [0] > right click > Add Route Set",
     [](WindowWalk &t, const Body &body) {
         fromSs7Tree<RuvSS7BrdSignalStackRouteSetAddWidget, kSs7ItemStack>(t, body, "Add Ro&ute Set");
     },
     kAddressFields, kLocalFields, kSignalBoardLocalWrites, {}, {}, {}},
    {"Ss7AddRoute", "SS7 board > stack tree > route set [0.0] > right click > Add Signal Route",
     [](WindowWalk &t, const Body &body) {
         fromSs7Tree<RuvSS7BrdSignalStackRouteAddWidget, kSs7ItemRouteSet>(t, body, "Add Signal Rou&te",
                                                                           Ss7Held::RouteSet);
     },
     kAddressFields, kLocalFields, kSignalBoardLocalWrites, {}, {}, {}},
    {"Ss7BatchCicGroups", "SS7 board > stack tree > stack [0] > right click > Batch Circuit Group Config",
     [](WindowWalk &t, const Body &body) {
         fromSs7Tree<RuvSS7BrdSignalStackBatchCICGroupConfigWidget, kSs7ItemStack>(t, body,
                                                                                 "&Batch Circuit Group Config");
     },
     kAddressFields, kLocalFields, kSignalBoardLocalWrites, {}, {}, {}},
    // The batch window's editor, from a right click on the table's second
    // row (its first data row): it presets from that row; its OK and Default
    // fill the chosen rows of the table, which the batch window's Set writes.
    {"Ss7BatchCicEditor", "SS7 board > stack tree > stack [0] > Batch Circuit Group Config > right click on a row",
     [](WindowWalk &t, const Body &body) {
         fromSs7Tree<RuvSS7BrdSignalStackBatchCICGroupConfigWidget, kSs7ItemStack>(
             t,
             [&](QWidget *w) {
                 auto *batch = qobject_cast<RuvSS7BrdSignalStackBatchCICGroupConfigWidget *>(w);
                 if (!batch) {
                     t.fellBack();
                     body(w);
                     return;
                 }
                 RuvSS7BrdSignalStackBatchCICGroupConfigTableWidget *table = batch->table();
                 const int r = std::min(1, table->rowCount() - 1);
                 ASSERT_GE(r, 0);
                 const QRect at = table->visualRect(table->model()->index(r, 0));
                 QTest::mouseClick(table->viewport(), Qt::RightButton, Qt::NoModifier, at.center());
                 ASSERT_TRUE(krig::waitFor([&] { return table->editor()->isVisible(); })) << "the window never opened";
                 body(table->editor());
                 table->editor()->close();
             },
             "&Batch Circuit Group Config");
     },
     kAddressFields, kLocalFields, {"OK", "Default"}, {}, {}, {}},
    // ---- the Net2 window's own windows -------------------------------------------------------------
    // Its OK fills the chosen rows of the Net2 window's table: the Set
    // entries there write them. The addresses are texts.
    {"Net2ModifyParameters", "node menu > Net2 And Gateway Manage... > every row > Modify Parameters",
     [](WindowWalk &t, const Body &body) {
         fromNet2Table<RuvSntpSecondipManageModifyParameter>(t, body, &RuvSntpSecondipManageTableWidget::modifyAction);
     },
     kNet2Texts + QStringList{"Net2 IP:", "Netmask:", "Gateway:", "SNTP IP:"}, kNet2Local, {"OK"}, {}, {}, {}},
    // The run of Set SNTP over every row; its Stop ends the run.
    {"Net2SetSntpRun", "node menu > Net2 And Gateway Manage... > every row > Set SNTP, its progress window",
     [](WindowWalk &t, const Body &body) {
         fromNet2Table<RuvProgressWarnDlg>(t, body, &RuvSntpSecondipManageTableWidget::sntpAction);
     },
     kNet2Texts, kNet2Local, {}, {}, {}, {}},
    // ---- the firmware manager's own windows ----------------------------------------------------------
    // The path of the chosen rows' image on this computer: its OK changes
    // the upgrade list's rows; Start sends them.
    {"FirmwareModifyPath", "node menu > Upgrade Firmware Manage... > a listed board > Modify Path",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvUpdateFirmwareManageDlg>(0, M::EntryUpgradeFirmware, [&](QWidget *w) {
             RuvUpdateFirmwareManageTableWidget *table = firmwareListed(t, w)->upgradeTable();
             table->selectRow(0);
             QAction *modify = table->modifyPathAction();
             t.runModal<RuvUpdateFirmwareManageModifyPathDlg>([modify] { modify->trigger(); }, body);
         });
     },
     {"Path:"}, {"Path:"}, {"OK"}, {}, {}, {}},
    // The run of the listed board's upgrade (node 0's mother board, first
    // in the tree), its transfer never ending on the MC: Stop cancels it.
    {"FirmwareRun", "node menu > Upgrade Firmware Manage... > a listed board > Start, the run window",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvUpdateFirmwareManageDlg>(0, M::EntryUpgradeFirmware, [&](QWidget *w) {
             QPushButton *start = firmwareListed(t, w)->startButton();
             ASSERT_TRUE(start->isEnabled());
             t.runModal<RuvUpdateFirmwareWarnDlg>([start] { start->click(); }, body);
         });
     },
     {}, {}, {}, {}, {}, {}, false, {}, {},
     [](krig::McRig &rig) { ASSERT_EQ(rig.control("outcome 0 mb transfer never").rfind("ok", 0), 0u); }},
    // ---- the PRI board's D-channel parameters ----------------------------------------------------------
    // It only collects the parameters: once it closed with OK the
    // D-channel list adds the spans' D-channels, outside the window.
    {"PriSpanDChannelParameters", "PRI board > span tree > a span without a D-channel > arrow to the D-channel list",
     fromPriSpan, {}, {}, {}, {}, {}, {}, true, {}, {}, {}, 0,
     // Its OK ends the window; the D-channel list then writes what it
     // collected, after the window's loop, where no round follows the writes.
     {"OK"}},
    // ---- the statistics pages' Watch All -----------------------------------------------------------
    // They show what their page reads and ask nothing of their own.
    {"PriWatchAllDChannels", "node menu > PR&I/SS7/SIP Signaling Board Config... > board [0] PRI > statistics > Watch All",
     watchSignalBoard<RuvPriWatchallDChannelStatinfoDlg, 0>,
     {}, {}, {}, {}, {}, {}},
    // Node 0's DSP board in slot C0 answers its statistics as a capture
    // board: what it is, the page learns from its serial number's read.
    {"CapWatchAllChannels", "node menu > DSP/XOIP Daughter Board Config... > board [0] CAP > statistics > Watch All",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvSubResourceBoardCfgDlg>(0, M::EntryDspXoipConfig, [&](QWidget *w) {
             auto *dlg = static_cast<RuvSubResourceBoardCfgDlg *>(w);
             ASSERT_TRUE(clickItem(dlg->tree(), dlg->boardItem(0)));
             t.quiet();
             watchAllOf<RuvCapWatchallChannelStatinfoDlg>(t, w, body);
         });
     },
     {}, {}, {}, {}, {}, {}, false, {}, {},
     [](krig::McRig &rig) { ASSERT_EQ(rig.control("board capture 0 C0 on").rfind("ok", 0), 0u); }},
    {"Ss7WatchAllLinks", "node menu > PR&I/SS7/SIP Signaling Board Config... > board [1] SS7 > statistics > Watch All",
     watchSignalBoard<RuvSS7WatchallChannelStatinfoDlg, 1>,
     {}, {}, {}, {}, {}, {}},
    // ---- HDLC counters ---------------------------------------------------------------------------
    {"Ss7LinkHdlcState", "SS7 board > stack tree > link [0.0.0] > right click > OK HDLC State",
     [](WindowWalk &t, const Body &body) {
         fromSs7Tree<RuvHDLC_StateDlg, kSs7ItemLink>(t, body, "&OK HDLC State");
     },
     kAddressFields, kLocalFields, kSignalBoardLocalWrites, {}, {}, {}},
    // ---- the RUV1000's and RUV300's schemes -------------------------------------------------------------
    {"SchemePriLoopBackRuv1000", "RUV1000 node menu > Scheme > PRI(LoopBack)",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<Ruv1000PRI_LoopbackScheme>(2, M::EntryPriLoopBackE1, body, true);
     },
     {}, {}, {}, {}, {}, {}, true},
    {"SchemeSs7LoopBackRuv1000", "RUV1000 node menu > Scheme > SS7(LoopBack)",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<Ruv1000SS7BrdSignalStackLoopBackSchemeConfigWidget>(2, M::EntrySs7LoopBackE1, body, true);
     },
     {}, {}, {}, {}, {}, {}, true},
};

INSTANTIATE_TEST_SUITE_P(EditorWindows, WindowWalk, ::testing::ValuesIn(kEditorWindows),
                         rowName);

INSTANTIATE_TEST_SUITE_P(EditorWindows, WindowsFit, ::testing::ValuesIn(fitGroups(kEditorWindows)),
                         rowName);

}  // namespace

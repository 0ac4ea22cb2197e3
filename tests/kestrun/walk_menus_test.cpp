// The walk over the windows reached from the node menus (but the node and
// board dialogs) and from the main menus: each held to the console's rules
// (windowwalk_test.cpp says which).
#include <gtest/gtest.h>

#include "walk_fixture.h"

#include "schemes/ruvpri_loopbackscheme.h"
#include "schemes/ruvpri_scheme.h"
#include "schemes/ruvss7brdsignalstackschemeconfigwidget.h"
#include "schemes/ruvss7loopbackscheme.h"
#include "spans/ruvspangroupmanagedlg.h"
#include "ss7/ruvss7batchconfigcicgrp.h"
#include "topology/ruvdevicelistdialog.h"
#include "units/ruvsetnodeparamterdlg.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "maintenance/ruv4000trunkalarmparser.h"
#include "maintenance/ruverrorlookup.h"
#include "maintenance/ruvfirmwarerevisionslookup.h"
#include "mother/ruvresetcomponentdialog.h"
#include "spans/ruv4000watchallspanstatusdialog.h"
#include "fibre/ruvfiberbrdcfgdialog.h"
#include "fibre/ruvfiberbrdviewpage.h"

namespace {

using namespace kwalk;

// The button of w whose text is source (of context) as the console shows it now.
QAbstractButton *buttonOf(QWidget *w, const char *context, const char *source)
{
    const QString text = QCoreApplication::translate(context, source);
    for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The fibre board window re-reads what it shows (its Refresh).
bool refreshFibre(QWidget *w)
{
    QAbstractButton *refresh = buttonOf(w, "RuvFiberBrdCfgDialog", "Refresh");
    if (!refresh)
        return false;
    refresh->click();
    return true;
}

// The fibre board window of node 0, which the demo gives no fibre board:
// it gets a trunk one, known to the console before the window first opens.
void openFibre(WindowWalk &t, const Body &body)
{
    uint8_t fibre = 255;
    OAM_com_chkbrdexistEx(0, &fibre, 0);
    if (fibre != mcsim::kBrdFiberTrunk) {
        ASSERT_EQ(t.mc().control("unscript").rfind("ok", 0), 0u);
        ASSERT_TRUE(t.mc().mc.network().updateNode(0, [](mcsim::Node &n) { n.fiber = mcsim::kBrdFiberTrunk; }));
        ASSERT_TRUE(krig::waitFor([&] { return OAM_com_chkbrdexistEx(0, &fibre, 0) == 0 && fibre == mcsim::kBrdFiberTrunk; }));
        ASSERT_NO_FATAL_FAILURE(t.refuseAll());
    }
    t.fromNodeMenu<RuvFiberBrdCfgDialog>(0, M::EntryFiberConfig, body);
}

// Node 0's menu entry E opens the window (of class T), modal or not.
template <class T, M::Entry E, bool Modal = false>
void fromNode(WindowWalk &t, const Body &body)
{
    t.fromNodeMenu<T>(0, E, body, Modal);
}

const WalkedWindow kMenuWindows[] = {
    // ---- node menus -------------------------------------------------------------------------------
    {"SetNodeParameter", "node menu > Set Node Parameter...",
     fromNode<RuvSetNodeParamterDlg, M::EntrySetNodeParameter, true>,
     {}, {}, {}, {}, {}, {}, true},
    {"SetConnectIp", "node menu > Set ConnectIP...",
     fromNode<RuvSetNet1ConfigDlg, M::EntrySetConnectIp, true>,
     {"IP:"}, {}, {}, {}, {}, {}},
    {"SchemePriLoopBackE1", "node menu > Scheme > PRI(LoopBack)-E1",
     fromNode<RuvPRI_LoopbackScheme, M::EntryPriLoopBackE1, true>,
     {}, {}, {}, {}, {}, {}, true},
    {"SchemePriE1", "node menu > Scheme > PRI-E1",
     fromNode<RuvPRI_Scheme, M::EntryPriE1, true>,
     {}, {}, {}, {}, {}, {}, true},
    {"SchemeSs7LoopBackE1", "node menu > Scheme > SS7(LoopBack)-E1",
     fromNode<RuvSS7BrdSignalStackLoopBackSchemeConfigWidget, M::EntrySs7LoopBackE1, true>,
     {}, {}, {}, {}, {}, {}, true},
    {"SchemeSs7E1", "node menu > Scheme > SS7-E1",
     fromNode<RuvSS7BrdSignalStackSchemeConfigWidget, M::EntrySs7E1, true>,
     {}, {}, {}, {}, {}, {}, true},
    {"BatchCicGroupConfig", "node menu > Batch Circuit Group Config...",
     fromNode<RuvSS7BatchConfigCicGrp, M::EntryBatchCicGroup>,
     // Saves the editor's text to a file of the operator's.
     {}, {}, {"Save Config"}, {}, {}, {}},
    // Its first page alone: the board-wide settings, re-read by Refresh.
    {"FiberBoardView", "node menu > Fiber Interface Board Config... > board view (Refresh)",
     [](WindowWalk &t, const Body &body) {
         openFibre(t, [&](QWidget *w) { body(static_cast<RuvFiberBrdCfgDialog *>(w)->viewTab()); });
     },
     {}, {}, {}, [](WindowWalk &, QWidget *w) { return refreshFibre(w->window()); }, {}, {}},
    {"ResetComponents", "node menu > Reset Components...",
     fromNode<RuvResetComponentDialog, M::EntryResetComponents, true>,
     {}, {}, {}, {}, {}, {}},
    {"WatchAllSpanStatus", "node menu > Watch All Span Status...",
     fromNode<Ruv4000WatchAllSpanStatusDialog, M::EntryWatchAllSpan>,
     {}, {}, {}, {}, {}, {}},
    // ---- main menus ------------------------------------------------------------------------------
    {"DeviceList", "Edit > Device List",
     [](WindowWalk &t, const Body &body) { t.fromMainMenu<RuvDeviceListDialog>("Device &List", body); },
     {"cell IP"}, {}, {}, {}, {}, {}},
    {"WatchAllSpanOccupiedRate", "Edit > Watch All Span Occupied Rate",
     [](WindowWalk &t, const Body &body) {
         t.fromMainMenu<RuvSpanGroupManageDlg>("&Watch All Span Occupied Rate", body);
     },
     // The refresh interval is the window's own; its Set sets it. The
     // table is the operator's list of spans to watch: its Deletes take
     // rows off that list, nothing the MC holds.
     // (Their Chinese texts read back as the main menu's Delete and Delete All.)
     {}, {"Refresh Interval:"}, {"Set", "Deleted", "Delete ALL", "Delete", "Delete All"}, {}, {}, {}},
    {"ErrorLookup", "Help > Error Lookup",
     [](WindowWalk &t, const Body &body) { t.fromMainMenu<RuvErrorLookup>("&Error Lookup", body, true); },
     // A hexadecimal code looked up in the console's own table, sent nowhere.
     {"Code (hexadecimal):"}, {"Code (hexadecimal):"}, {}, {}, {}, {}},
    {"AlarmParser", "Help > Alarm Parser",
     [](WindowWalk &t, const Body &body) { t.fromMainMenu<Ruv4000TrunkAlarmParser>("Alarm &Parser", body, true); },
     // A hexadecimal alarm word the operator copied, decoded here: its OK
     // writes nothing anywhere.
     {"Alarm Value(Hex)"}, {"Alarm Value(Hex)"}, {"OK"}, {}, {}, {}},
    {"FirmwareRevisions", "Help > Firmware Revisions Lookup",
     [](WindowWalk &t, const Body &body) {
         t.fromMainMenu<RuvFirmwareRevisionsLookup>("&Firmware Revisions Lookup", body, true);
     },
     // A directory of image files on this computer; Save writes their
     // revisions to a file there.
     {"Directory:"}, {"Directory:"}, {"Save"}, {}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(MenuWindows, WindowWalk, ::testing::ValuesIn(kMenuWindows),
                         [](const ::testing::TestParamInfo<WalkedWindow> &info) { return std::string(info.param.name); });

}  // namespace

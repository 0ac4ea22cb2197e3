// The walk over the windows reached from the node menus (but the node and
// board dialogs) and from the main menus: each held to the console's rules
// (windowwalk_test.cpp says which).
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "walk_fit.h"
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
#include "maintenance/ruvupdatefirmwaremanagedlg.h"
#include "maintenance/ruvupdatefirmwaremanagetablewidget.h"
#include "mother/ruvresetcomponentdialog.h"
#include "spans/ruv4000watchallspanstatusdialog.h"
#include "fibre/ruvfiberbrdcfgdialog.h"
#include "fibre/ruvfiberbrdmappingconfigurewidget.h"
#include "fibre/ruvfiberbrdvirtualtrunktreewidget.h"
#include "fibre/ruvfiberbrdvirtualtrunktreewidgetitem.h"
#include "fibre/ruvfiberbrdviewpage.h"
#include "fibre/ruvfiberlinehighorderpage.h"
#include "fibre/ruvfiberlowordermappingpage.h"
#include "mcconfig/mcmodifyuserdlg.h"
#include "mcconfig/mcuserauthsetdlg.h"
#include "shell/mcipsetdlg.h"
#include "topology/ruvunitcontextmenu.h"
#include "units/m3gcpropertydlg.h"
#include "units/mcpropertydlg.h"
#include "units/prdpropertydlg.h"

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

// A page of node 0's fibre board window, made its current tab; the window
// itself while its board's read failed and it shows no such page.
void openFibrePage(WindowWalk &t, const Body &body, const std::function<QWidget *(RuvFiberBrdCfgDialog *)> &pageOf)
{
    openFibre(t, [&](QWidget *w) {
        auto *dlg = static_cast<RuvFiberBrdCfgDialog *>(w);
        QWidget *page = pageOf(dlg);
        if (!page) {
            t.fellBack();
            body(dlg);
            return;
        }
        dlg->tabWidget()->setCurrentWidget(page);
        WindowWalk::settle();
        body(page);
    });
}

QWidget *highOrderPage(RuvFiberBrdCfgDialog *dlg)
{
    return dlg->highOrderTabs().isEmpty() ? nullptr : dlg->highOrderTabs().first();
}

RuvFiberLowOrderMappingPage *lowOrderPage(QWidget *w)
{
    return qobject_cast<RuvFiberLowOrderMappingPage *>(w);
}

// A click on the low-order tree's entry of path, as the operator chooses it.
bool clickPath(QWidget *w, int path)
{
    RuvFiberLowOrderMappingPage *page = lowOrderPage(w);
    if (!page || path >= page->spanItems().size())
        return false;
    return clickItem(page->virtualTrunkTree(), page->spanItems().at(path));
}

// The fibre map editor, from the board view's "Detail>>>". While the
// board's read failed the view is shut: the editor is then shown as the
// view would show it, so its own read is walked all the same.
void openFibreMap(WindowWalk &t, const Body &body)
{
    openFibre(t, [&](QWidget *w) {
        RuvFiberBrdViewPage *view = static_cast<RuvFiberBrdCfgDialog *>(w)->viewTab();
        RuvFiberBrdMappingConfigureWidget *editor = view->mappingEditor();
        if (view->controls().detail->isEnabledTo(w)) {
            view->controls().detail->click();
        } else {
            editor->nodeNo = 0;
            editor->show();
        }
        ASSERT_TRUE(krig::waitFor([&] { return editor->isVisible(); })) << "the window never opened";
        body(editor);
        editor->close();
    });
}

// PRD and M3GC units 0 and 1 at the MC, as the unit rows' windows and the
// device list need them (the demo has none): one of each kind deactivated,
// unit 1, or (firstShut) the M3GC unit 0.
template <bool FirstShut = false>
void giveUnits(krig::McRig &mc)
{
    for (const mcsim::UnitKind kind : {mcsim::UnitKind::Prd, mcsim::UnitKind::M3gc})
        for (uint8_t n = 0; n < 2; ++n) {
            const bool shut = (FirstShut && kind == mcsim::UnitKind::M3gc) ? n == 0 : n == 1;
            mcsim::Unit u;
            u.number = n;
            u.state = shut ? mcsim::kNodeDeactivated : mcsim::kNodeActive;
            u.ip = (kind == mcsim::UnitKind::Prd ? "192.168.10." : "192.168.11.") + std::to_string(30 + n);
            u.port = kind == mcsim::UnitKind::Prd ? 5000 : 5100;
            ASSERT_TRUE(mc.mc.network().putUnit(kind, u));
        }
}

// The units, the M3GC unit 0 deactivated, and node 4, deactivated: the
// device list's last rows offer what its first ones do not.
void giveUnitsAndShutNode(krig::McRig &mc)
{
    ASSERT_NO_FATAL_FAILURE(giveUnits<true>(mc));
    ASSERT_EQ(mc.control("node add 4 RUV1000 192.168.10.14").rfind("ok", 0), 0u);
    ASSERT_EQ(mc.control("node deactivate 4").rfind("ok", 0), 0u);
}

// The last row of a list.
QList<QList<int>> lastRow(QAbstractItemView *v)
{
    const int rows = v->model()->rowCount();
    return rows > 0 ? QList<QList<int>>{{rows - 1}} : QList<QList<int>>{};
}

// The units, and M3GC unit 0 controls node 0's first 3G board: its
// property's board table lists a board to delete.
void giveUnitsAnd3gBoard(krig::McRig &mc)
{
    ASSERT_NO_FATAL_FAILURE(giveUnits<>(mc));
    const std::optional<mcsim::Node> node = mc.mc.network().node(krig::kDemoNode);
    ASSERT_TRUE(node.has_value());
    const auto board = std::find_if(node->boards.begin(), node->boards.end(),
                                    [](const auto &b) { return b.second.type == mcsim::kBrdM3g; });
    ASSERT_NE(board, node->boards.end()) << "node 0 has no 3G board";
    mc.mc.network().m3g().withUnit(0, [&](mcsim::M3gUnitState &u) {
        u.boards[{krig::kDemoNode, board->first.index}] = mcsim::M3gConn{};
    });
}

// The unit icon of kind type and number n in the work view, current and
// working, and the menu of its kind (class Menu) with its entries' states set.
template <class Menu>
Menu *unitMenu(WindowWalk &t, RUVMODULETYPE type, int n)
{
    RuvResWorkView *view = t.workView();
    RuvResourceModule *item = nullptr;
    for (RuvResourceModule *m : view->moduleList())
        if (m->nodeNo() == n && m->moduleType() == type)
            item = m;
    if (!item) {
        auto *line = new RuvResLineItem();
        const QString image = QString::fromLatin1(type == RUV_MODULE_PRD ? ":/images/prd_active.bmp"
                                                                          : ":/images/m3gc_active.bmp");
        if (!view->addModuleItem(&item, line, type, image, 10, view->takeFreePosition(), n,
                                 QStringLiteral("192.168.10.%1").arg((type == RUV_MODULE_PRD ? 30 : 40) + n),
                                 type == RUV_MODULE_PRD ? 5000 : 5100)) {
            delete line;
            return nullptr;
        }
        view->setCurrentLine(line);
    }
    view->setCurrentModule(item);
    item->setWorking(true);
    item->setActive();
    auto *menu = view->findChild<Menu *>();
    if (menu)
        menu->updateEntries();
    return menu;
}

// Unit n's Property entry opens its property window (of class T).
template <class T, class Menu, RUVMODULETYPE Type>
void fromUnit(WindowWalk &t, const Body &body)
{
    Menu *menu = unitMenu<Menu>(t, Type, 0);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->propertyAction()->isEnabled());
    t.shown<T>([menu] { menu->propertyAction()->trigger(); }, body);
}

// Unit 1's Property entry while unit 0's window is open: it shows unit 1.
template <class Menu, RUVMODULETYPE Type>
bool otherUnit(WindowWalk &t, QWidget *)
{
    Menu *menu = unitMenu<Menu>(t, Type, 1);
    if (!menu || !menu->propertyAction()->isEnabled())
        return false;
    menu->propertyAction()->trigger();
    WindowWalk::settle();
    return true;
}

// Node 0's menu entry E opens the window (of class T), modal or not.
template <class T, M::Entry E, bool Modal = false>
void fromNode(WindowWalk &t, const Body &body)
{
    t.fromNodeMenu<T>(0, E, body, Modal);
}

// Node n's "Set Node Parameter..." (the RUV1000's and RUV300's menus make
// the same window): it is bound to that node.
template <int N>
void nodeParameterOf(WindowWalk &t, const Body &body)
{
    t.fromNodeMenu<RuvSetNodeParamterDlg>(
        N, M::EntrySetNodeParameter,
        [&](QWidget *w) {
            EXPECT_EQ(static_cast<RuvSetNodeParamterDlg *>(w)->nodeNo(), N);
            body(w);
        },
        true);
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
     {}, {}, {}, [](WindowWalk &, QWidget *w) { return refreshFibre(w->window()); }, {}, {}, false, {}, {},
     giveFibre<0>},
    {"UpgradeFirmwareManager", "node menu > Upgrade Firmware Manage...",
     fromNode<RuvUpdateFirmwareManageDlg, M::EntryUpgradeFirmware>,
     // The file server the boards fetch their images from: this computer's
     // address and its FTP account, set in the console, not read from the
     // MC; Start sends them as they show.
     {"Ip Address", "User Name", "cell From(In ftp)"},
     {"Ruv Node No", "Ip Address", "Port", "Protocol", "FT Mode", "User Name", "Password"},
     // "Default FTP" starts the console's own FTP server; the list's Modify
     // and Delete change the list's rows.
     // (In Chinese "Deleted" reads as Delete.)
     {"Default FTP", "Modify Path", "Deleted", "Delete"}, {}, {},
     // Start runs a transfer per listed board in a run window of its own,
     // whose refused and unanswered transfers its own tests walk; here it
     // is held shut while nothing is listed to upgrade.
     {},
     false, {"Start"}},
    // The node's components as its board table lists them (the console's
    // model): the window reads nothing of its own.
    {"ResetComponents", "node menu > Reset Components...",
     fromNode<RuvResetComponentDialog, M::EntryResetComponents, true>,
     {}, {}, {}, {}, {}, {}, false, {}, {"Reset", "Reset All"}},
    {"WatchAllSpanStatus", "node menu > Watch All Span Status...",
     fromNode<Ruv4000WatchAllSpanStatusDialog, M::EntryWatchAllSpan>,
     {}, {}, {}, {}, {}, {}},
    // ---- main menus ------------------------------------------------------------------------------
    // The lists are the console's model (the node poller's answer), no read
    // of the window: a unit's activation acts on its state there, and Modify
    // opens the address window, which reads and writes on its own.
    {"DeviceList", "Edit > Device List",
     [](WindowWalk &t, const Body &body) { t.fromMainMenu<RuvDeviceListDialog>("Device &List", body); },
     {}, {}, {"Modify"}, {}, {},
     // The walk right-clicks the first row of each list: an active node
     // and PRD unit (Deactivate), a deactivated M3GC unit (Activate); and
     // the last: a deactivated node and PRD unit (Activate), an active
     // M3GC unit (Deactivate).
     {},
     false, {"Activate", "Deactivate"}, {"Activate", "Deactivate"}, giveUnitsAndShutNode, 0, {}, RuvUnit::Node, {},
     lastRow},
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
     // A code (hexadecimal, or decimal with its sign) looked up in the
     // console's own table, sent nowhere.
     {"Code (hexadecimal, or decimal with its sign):"}, {"Code (hexadecimal, or decimal with its sign):"}, {}, {}, {},
     {}},
    {"AlarmParser", "Help > Alarm Parser",
     [](WindowWalk &t, const Body &body) { t.fromMainMenu<Ruv4000TrunkAlarmParser>("Alarm &Parser", body, true); },
     // A hexadecimal alarm word the operator copied, decoded here: its OK
     // writes nothing anywhere.
     {"Alarm Value(Hex)"}, {"Alarm Value(Hex)", "Span"}, {"OK"}, {}, {}, {}},
    {"FirmwareRevisions", "Help > Firmware Revisions Lookup",
     [](WindowWalk &t, const Body &body) {
         t.fromMainMenu<RuvFirmwareRevisionsLookup>("&Firmware Revisions Lookup", body, true);
     },
     // A directory of image files on this computer; Save writes their
     // revisions to a file there.
     {"Directory:"}, {"Directory:"}, {"Save"}, {}, {}, {}},
    {"McIpConfig", "MC > MC IP Config",
     [](WindowWalk &t, const Body &body) { t.fromMainMenu<McIpSetDlg>("MC &IP Config", body, true); },
     // The MC's address and port are the console's own settings, read from
     // its configuration file, not from the MC. Its OK changes the console's
     // connection (it drops the link and links anew), nothing the MC holds:
     // the walk never presses it, as that would end the walk's own link.
     // So are its choices to link at start-up and to log in then.
     {"ipEdit"}, {"ipEdit", "portEdit", "autoConnectBox", "userLoginBox"}, {"OK"}, {}, {}, {}, false, {}, {}, {}, 0,
     {"OK"}},
    {"UserLogin", "MC > User Login",
     [](WindowWalk &t, const Body &body) { t.fromMainMenu<McUserAuthSetDlg>("&User Login", body, true); },
     // Its OK logs the console in: the MC checks the password and keeps
     // nothing; a failed login says so in its own box.
     {}, {"userNameCombo"}, {"OK"}, {}, {}, {}},
    {"ModifyUserPassword", "MC > Modify User PassWord (after an admin login)",
     [](WindowWalk &t, const Body &body) {
         t.fromMainMenu<McModifyUserDlg>("&Modeify User PassWord", body, true);
     },
     // The MC's user record is written whole from what the operator sets
     // here (no read of it): which users are enabled, their new passwords.
     {}, {"adminEnabledBox", "guestEnabledBox"}, {}, {}, {}, {}},
    {"About", "Help > About",
     [](WindowWalk &t, const Body &body) { t.fromMainMenu<QDialog>("&About", body, true); },
     // Its OK only closes the box.
     {}, {}, {"OK"}, {}, {}, {}},
    // ---- fibre board window -------------------------------------------------------------------
    // The first fibre's line multiplex and high-order page; Refresh re-reads it.
    {"FiberHighOrder", "node menu > Fiber Interface Board Config... > Line Multiplex/High Order Path Multilex-0",
     [](WindowWalk &t, const Body &body) { openFibrePage(t, body, highOrderPage); },
     // Default fills the forms and sends nothing; Set writes them. The
     // traces (APIds) are texts.
     {"Seding APId", "Expectation APId"}, {}, {"Default"},
     [](WindowWalk &, QWidget *w) { return refreshFibre(w->window()); }, {}, {}, false, {}, {}, giveFibre<0>},
    // The first fibre's low-order page: a path chosen in its tree is read
    // into the forms; Set writes them to the selected paths.
    {"FiberLowOrder", "node menu > Fiber Interface Board Config... > Low Order Path Multiplex/Mapping Configure-0",
     [](WindowWalk &t, const Body &body) {
         openFibrePage(t, body, [](RuvFiberBrdCfgDialog *dlg) -> QWidget * {
             return dlg->lowOrderTabs().isEmpty() ? nullptr : dlg->lowOrderTabs().first();
         });
     },
     // Default fills the general form and sends nothing; Set writes it.
     // The traces (APIds) are texts.
     {"Sending APId", "Expectation APId"}, {}, {"Default"}, [](WindowWalk &, QWidget *w) { return clickPath(w, 1); },
     [](QWidget *w) -> QAbstractItemView * {
         RuvFiberLowOrderMappingPage *page = lowOrderPage(w);
         return page ? page->virtualTrunkTree() : nullptr;
     },
     [](QWidget *w) { clickPath(w, 0); }, false, {"Activate", "Deactivate"}, {}, giveFibre<0>},
    {"FiberMapEditor", "node menu > Fiber Interface Board Config... > board view > Detail>>>",
     openFibreMap,
     {}, {}, {}, [](WindowWalk &, QWidget *w) {
         static_cast<RuvFiberBrdMappingConfigureWidget *>(w)->refreshButton()->click();
         return true;
     },
     {}, {}, false, {}, {"Clear"}, giveFibre<0>},
    // ---- unit menus --------------------------------------------------------------------------------
    {"PrdProperty", "PRD icon menu > Property (every tab)",
     fromUnit<PrdPropertyDlg, RuvPrdContextMenu, RUV_MODULE_PRD>,
     // The unit's software version is a text. Each Default reads the unit's
     // own defaults and, asked first, writes them: its failed read says so
     // and writes nothing, whatever the page read before.
     {"Software Version"}, {}, {"Default"}, otherUnit<RuvPrdContextMenu, RUV_MODULE_PRD>, {}, {},
     false, {}, {}, giveUnits<>, 0, {}, RuvUnit::Prd},
    {"M3gcProperty", "M3GC icon menu > Property (every tab)",
     fromUnit<M3gcPropertyDlg, RuvM3gcContextMenu, RUV_MODULE_M3GC>,
     // How often the statistics page refreshes: the page's own.
     {}, {"Refresh Interval"}, {}, otherUnit<RuvM3gcContextMenu, RUV_MODULE_M3GC>, {}, {},
     false, {}, {}, giveUnitsAnd3gBoard, 0, {}, RuvUnit::M3gc},
    {"McProperty", "MC icon menu > Property (every tab)",
     [](WindowWalk &t, const Body &body) {
         auto *menu = t.workView()->findChild<RuvMcContextMenu *>();
         ASSERT_NE(menu, nullptr);
         t.shown<McPropertyDlg>([menu] { menu->propertyAction()->trigger(); }, body);
     },
     // As the PRD's: the software version is a text; each Default reads the
     // MC's own defaults and, asked first, writes them.
     {"Software Version"}, {}, {"Default"}, {}, {}, {}},
    {"SetNodeParameterRuv1000", "RUV1000 node menu > Set Node Parameter...", nodeParameterOf<2>,
     {}, {}, {}, {}, {}, {}, true},
    {"SetNodeParameterRuv300", "RUV300 node menu > Set Node Parameter...", nodeParameterOf<3>,
     {}, {}, {}, {}, {}, {}, true},
};

INSTANTIATE_TEST_SUITE_P(MenuWindows, WindowWalk, ::testing::ValuesIn(kMenuWindows),
                         rowName);

INSTANTIATE_TEST_SUITE_P(MenuWindows, WindowsFit, ::testing::ValuesIn(fitGroups(kMenuWindows)),
                         rowName);

}  // namespace

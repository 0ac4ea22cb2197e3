// The walk over the node dialogs and the board windows inside them (the
// rules are in windowwalk_test.cpp): each opened from the node menu as the
// operator opens it, the board to walk chosen in its tree by a click.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QTest>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>

#include "walk_fit.h"
#include "walk_fixture.h"
#include "ss7_rig.h"

#include "boards/ruvsignalbrdcfgdlg.h"

#include "maintenance/ruvupdatefirmwartedlg.h"
#include "mother/mothermbusertab.h"
#include "mother/ruvmotherboarduserinformationtablewidget.h"
#include "mother/ruvmotherbrdcfgdlg.h"
#include "runtime/scramble.h"
#include "nodes/ruv1000extendboarddialog.h"
#include "nodes/ruv1000ledtestdlg.h"
#include "boards/ruv1000commonbrdcfgdialog.h"
#include "mother/ruv1000motherbrdcfgdlg.h"
#include "nodes/ruv1000frontview.h"
#include "spans/ruv1000spanbrdcfgdialog.h"
#include "nodes/ruv1000mainboardstateiconbutton.h"
#include "nodes/ruv1000nodepropertydlg.h"
#include "nodes/ruvboardtagicon.h"
#include "signalling/ruvpri_d_channeltablewidget.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "signalling/ruvsiptrunksetconfigdlg.h"
#include "signalling/ruvsiptrunkstatinfotabpage.h"
#include "spans/ruvspanchanneltreewidgetitem.h"
#include "spans/ruvspansubboardpropertiescfgdlg.h"
#include "spans/ruvspansubboardtreewidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstackcicgroupaddwidget.h"
#include "ss7/ruvss7brdsignalstackcicgroupmodifywidget.h"
#include "ss7/ruvss7brdsignalstacklinkaddwidget.h"
#include "ss7/ruvss7brdsignalstackspantimeslotstatuswatchalldlg.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"

namespace {

using namespace kwalk;

// The SIP board's trunk window, from its "Set Sip Trunk Config" button.
void openSipTrunks(WindowWalk &t, const Body &body)
{
    openSignalBoard(
        t,
        [&](QWidget *w) {
            RuvSipTrunkStatinfoTabpage *tab = static_cast<RuvSignalBrdCfgDlg *>(w)->sipTrunkPage();
            ASSERT_NE(tab, nullptr);
            RuvSipTrunkSetConfigDlg *trunks = tab->trunkConfigDialog();
            tab->trunkConfigButton()->click();
            ASSERT_TRUE(krig::waitFor([&] { return trunks->isShown(); })) << "the window never opened";
            body(trunks);
            trunks->close();
        },
        2);
}

// Node 0's SIP board holds a stack that was activated and failed: its
// page's one button deactivates it, and Set and Default write (a connected
// stack refuses them).
void giveSipStackFailed(WindowWalk &t)
{
    ASSERT_TRUE(t.mc().mc.network().updateNode(krig::kDemoNode, [](mcsim::Node &n) {
        n.voip.sip[2].stack = mcsim::kSipStackFailed;
    }));
}

// The CIC group pane of the SS7 page, CIC group n clicked in the tree;
// while the board's read failed there is none to click and the pane is
// walked as it stands.
void openCicGroupPane(WindowWalk &t, const Body &body, int n)
{
    openSs7Board(t, [&](QWidget *w) {
        RuvSS7BrdSignalStackCfgTabPage *page = stackPageOf(w);
        if (RuvSS7BrdSignalStackTreeWidgetItem *item = ss7Item(page, kSs7ItemCicGroup, n)) {
            ASSERT_TRUE(clickItem(page->treeWidget(), item));
        }
        body(page->cicGroupPane());
    });
}

// The CIC group's span window, from the pane's Status tab "Watch All";
// while the board's read failed there is no group to watch: the pane is
// walked instead.
void openCicWatch(WindowWalk &t, const Body &body)
{
    using Watch = RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg;
    openSs7Board(t, [&](QWidget *w) {
        RuvSS7BrdSignalStackCfgTabPage *page = stackPageOf(w);
        RuvSS7BrdSignalStackCICGroupModifyWidget *cic = page->cicGroupPane();
        RuvSS7BrdSignalStackTreeWidgetItem *item = ss7Item(page, kSs7ItemCicGroup, 0);
        if (!item) {
            t.fellBack();
            body(cic);
            return;
        }
        ASSERT_TRUE(clickItem(page->treeWidget(), item));
        cic->tabWidget()->setCurrentWidget(cic->statusTab());
        QPushButton *watchAll = cic->statusTab()->watchAllButton();
        if (!watchAll->isEnabled()) {
            t.fellBack();
            body(cic);
            return;
        }
        watchAll->click();
        Watch *watch = cic->statusTab()->watchAllDlg();
        ASSERT_TRUE(krig::waitFor([&] { return watch->isVisible(); })) << "the window never opened";
        body(watch);
        watch->close();
    });
}

// The SS7 tree re-read (its Refresh), the MC refusing.
bool refreshSs7(WindowWalk &, QWidget *w)
{
    RuvSS7BrdSignalStackCfgTabPage *page = stackPageOf(w);
    QAction *refresh = ss7Entry(page, 0, "&Refresh");
    if (!refresh)
        return false;
    refresh->trigger();
    return krig::waitFor([&] { return !page->loadTimer()->isActive(); });
}

// Node 0's clock priority list: BITS, the fibre's clock and three spans,
// BITS configured and span 0 of board 0 in use; the list's menu has rows
// to act on.
void giveClockSources(WindowWalk &t)
{
    ASSERT_TRUE(t.mc().mc.network().updateNode(krig::kDemoNode, [](mcsim::Node &n) {
        n.mb.rcspt.fill(0);
        const uint8_t sources[] = {1, 2, 128, 129, 136};
        std::copy(std::begin(sources), std::end(sources), n.mb.rcspt.begin());
        n.mb.rcsConfigured = 1;
        n.mb.rcs = 128;
    }));
}

// Node 0's mother board keeps one device user: the user page lists a user
// to delete and to give a new password.
void giveDeviceUser(WindowWalk &t)
{
    ASSERT_TRUE(t.mc().mc.network().updateNode(krig::kDemoNode, [](mcsim::Node &n) {
        mcsim::DevUser user;
        user.name = "walker";
        uint8_t field[pwdscramble::kFieldSize] = {'o', 'l', 'd', '7'};
        pwdscramble::Scramble(field);
        std::copy(std::begin(field), std::end(field), user.pwd.begin());
        user.priority = 2;
        n.users.assign(1, user);
    }));
}

// The user page's first user chosen: Delete goes to it.
void chooseFirstUser(QWidget *w)
{
    MotherMbUserTab *users = static_cast<RuvMotherBrdCfgDlg *>(w)->usersTab();
    if (!users->rows.isEmpty() && users->rows.first()->isUser == 1)
        users->userTable->selectRow(0);
}

// What the operator does on the user page before he deletes or saves: the
// first user chosen, a new password typed for each user listed, and a new
// user in the empty row.
void fillUsers(WindowWalk &t, QWidget *w)
{
    chooseFirstUser(w);
    MotherMbUserTab *users = static_cast<RuvMotherBrdCfgDlg *>(w)->usersTab();
    const QString changed = QStringLiteral("Qz4wk9"), added = QStringLiteral("Hn3vx8");
    t.typedSecret(changed);
    t.typedSecret(added);
    for (int row = 0; row < std::min<int>(users->userTable->rowCount(), users->rows.size()); ++row) {
        TABLE_MB_USER_INFO *record = users->rows.at(row);
        if (record->isUser == 1) {
            record->passwordItem->setText(changed);
            continue;
        }
        record->nameItem->setText(QStringLiteral("newop"));
        record->passwordItem->setText(added);
        record->priorityItem->setText(QStringLiteral("1"));
        return;
    }
}

// The main-board view of node n's window (RUV1000 or RUV300), opened by
// its main-board icon's press.
template <int N>
void mainBoardViewOf(WindowWalk &t, const Body &body)
{
    t.fromNodeMenu<Ruv1000NodePropertyDlg>(N, M::EntryProperty, [&](QWidget *w) {
        auto *node = static_cast<Ruv1000NodePropertyDlg *>(w);
        QTest::mouseClick(node->mainBoardStateButton(), Qt::LeftButton);
        ASSERT_TRUE(krig::waitFor([&] { return node->mainBoardView()->isVisible(); }));
        body(node->mainBoardView());
    });
}

// A right click on the view's first position whose menu writes (the
// memory, an analogue board, a mobile module): the menu reads the states
// its entries change and opens them.
void rightClickBoardIcon(QWidget *w)
{
    auto *view = static_cast<Ruv1000FrontView *>(w);
    QList<RuvBoardTagIcon *> icons = view->analogIcons;
    if (view->memoryIcon())
        icons.prepend(view->memoryIcon());
    for (RuvBoardTagIcon *icon : icons) {
        const int type = icon->boardRecord.brdType;
        if (icon != view->memoryIcon() && (type == 255 || icon->isHidden()))
            continue;
        QTest::mouseRelease(icon, Qt::RightButton);
        icon->boardMenu()->hide();
        icon->mobileMenu()->hide();
        return;
    }
}

// The node's Activate and Deactivate act on its state in the console's
// model, the MC's answer to the node list (no read of these windows).
const QStringList kNodeState = {"Activate", "Deactivate"};

// The entries of a board icon's menu in the RUV1000 and RUV300 views that
// write. ("Reset All" is left inert: it sends nothing. A mobile module's
// "Reset" shares its text with the mother board picture's, whose menu acts
// on the node: the icon's is held shut by its own test.)
const QStringList kBoardIconWrites = {"Link (FXO-FXS)", "LoopBack"};

// A CIC group's trunk number and CLLI codes are texts.
const QStringList kClliTexts = {"Trunk Number", "Local CLLI", "Remote CLLI"};

const WalkedWindow kBoardWindows[] = {
    // The node's record is the console's own (no read of the MC): the
    // address window these open writes only what the operator types there.
    // The same holds in the RUV1000 and RUV300 node windows below.
    {"NodePropertyRuv6000", "RUV6000 node menu > Property",
     [](WindowWalk &t, const Body &body) { t.fromNodeMenu<RuvChassisNodeDialog>(0, M::EntryProperty, body); },
     {}, {}, {"Modify IP Address", "Modify IP"}, {}, {}, {}, false, {}, kNodeState},
    {"NodePropertyRuv4000", "RUV4000 node menu > Property",
     [](WindowWalk &t, const Body &body) { t.fromNodeMenu<RuvChassisNodeDialog>(1, M::EntryProperty, body); },
     {}, {}, {"Modify IP Address", "Modify IP"}, {}, {}, {}, false, {}, kNodeState},
    {"NodePropertyRuv1000", "RUV1000 node menu > Property",
     [](WindowWalk &t, const Body &body) { t.fromNodeMenu<Ruv1000NodePropertyDlg>(2, M::EntryProperty, body); },
     {}, {}, {"Modify IP Address", "Modify IP"}, {}, {}, {}, false, {}, kNodeState},
    {"NodePropertyRuv300", "RUV300 node menu > Property",
     [](WindowWalk &t, const Body &body) { t.fromNodeMenu<Ruv1000NodePropertyDlg>(3, M::EntryProperty, body); },
     {}, {}, {"Modify IP Address", "Modify IP"}, {}, {}, {}, false, {}, kNodeState},
    {"Ruv1000ExtendBoard", "RUV1000 node menu > Property > main board's extend-board arrow",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<Ruv1000NodePropertyDlg>(2, M::EntryProperty, [&](QWidget *w) {
             auto *node = static_cast<Ruv1000NodePropertyDlg *>(w);
             // The arrow's slot: the label-button reports its press to it.
             node->openRuv1000ExtendBoardDialog();
             ASSERT_TRUE(krig::waitFor([&] { return node->extendBoardDialog()->isVisible(); }));
             body(node->extendBoardDialog());
             node->openRuv1000MainBoardDialog();
         });
     },
     {}, {}, {}, {}, {}, {}, false, {}, kNodeState},
    {"Ruv1000LedTest", "RUV1000 node menu > Property > LED Test",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<Ruv1000NodePropertyDlg>(2, M::EntryProperty, [&](QWidget *w) {
             auto *node = static_cast<Ruv1000NodePropertyDlg *>(w);
             t.runModal<Ruv1000LedTestDlg>([node] { node->ledTestButton()->click(); }, body);
         });
     },
     // A lamp test's own settings, read from nowhere: Start sends the test the operator set.
     {}, {"Times-", "Continous time-", "Type-"}, {}, {}, {}, {}, false, {}, {"Start"}},
    {"MotherBoardConfig", "node menu > Mother Board Config...",
     [](WindowWalk &t, const Body &body) {
         giveClockSources(t);
         giveDeviceUser(t);
         t.fromNodeMenu<RuvMotherBrdCfgDlg>(0, M::EntryMotherBoardConfig, body);
     },
     kAddressFields + QStringList{"cell Name"}, kLocalFields, {}, {}, {}, chooseFirstUser, false, {}, {}, {}, 0, {},
     RuvUnit::Node, {{"RuvMotherBrdCfgDlg", fillUsers}}},
    // Its 3G board; the XOIP board chosen with its reads refused (row
    // Ruv4000DspXoipBoardConfig walks an XOIP board with its reads answered).
    {"DspXoipBoardConfig", "node menu > DSP/XOIP Daughter Board Config... > board [2] 3G",
     [](WindowWalk &t, const Body &body) { openResourceBoard(t, body, 0, 2); },
     kAddressFields, kLocalFields,
     // Opens the Net1 window of the board, which reads and writes on its own.
     {"Set ConnectIP"},
     resourceBoard(1), [](QWidget *w) { return static_cast<RuvSubResourceBoardCfgDlg *>(w)->tree(); }, {}},
    {"BoardUpdateFirmware",
     "node menu > DSP/XOIP Daughter Board Config... > board [1] XOIP > right click > Update Firmware...",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvSubResourceBoardCfgDlg>(0, M::EntryDspXoipConfig, [&](QWidget *w) {
             ASSERT_TRUE(resourceBoard(1)(t, w));
             QAction *update = static_cast<RuvSubResourceBoardCfgDlg *>(w)->tree()->updateFirmwareAction();
             ASSERT_TRUE(update->isEnabled());
             t.runModal<RuvUpdateFirmwarteDlg>([update] { update->trigger(); }, body);
         });
     },
     // The file server the board fetches its image from: this computer's
     // address and FTP account, set in the console, not read from the MC
     // (as in the firmware manager). The node and board are the ones the
     // operator right-clicked. "Default FTP" starts the console's own server.
     {"Ip", "User Name", "From(In ftp)"},
     {"IP", "Port", "User Name", "Password", "Protocol", "FT Mode", "RUV Node No", "Board Type", "Board No",
      "RUV Node#", "Board#"},
     {"Default FTP"}, {}, {}, {},
     // Start sends the board's update.
     false, {"Start"}},
    {"TrunkBoardConfig", "node menu > Trunk Interface Daughter Board Config... > board [0] span [0]",
     [](WindowWalk &t, const Body &body) { openTrunkSpan(t, body, 0, 0); },
     {}, kLocalFields,
     // The presets fill the form only: Save writes it.
     {"Default E1", "Default T1", "Default J1"},
     trunkSpan(1), [](QWidget *w) { return static_cast<RuvSpanSubBoardPropertiesCfgDlg *>(w)->tree(); }, {}},
    // The span's alias, from a right click on span [0] in the tree: the
    // tree writes the alias once its OK closed the window.
    {"SpanAlias", "node menu > Trunk Interface Daughter Board Config... > span [0] > right click > Alias",
     [](WindowWalk &t, const Body &body) {
         openTrunkSpan(
             t,
             [&](QWidget *w) {
                 RuvSpanSubBoardTreeWidget *tree = static_cast<RuvSpanSubBoardPropertiesCfgDlg *>(w)->tree();
                 QAction *alias = tree->aliasAction();
                 t.runModal<QDialog>([alias] { alias->trigger(); }, body);
             },
             0, 0);
     },
     {"Alias"}, {}, {"OK"}, {}, {}, {}, false, {}, {}, {}, 0, {"OK"}},
    {"PriBoardConfig", "node menu > PR&I/SS7/SIP Signaling Board Config... > board [0] PRI",
     [](WindowWalk &t, const Body &body) {
         givePriDChannels(t);
         openSignalBoard(t, body, 0);
     },
     kAddressFields, kLocalFields, kSignalBoardLocalWrites,
     // The SS7 board: its reads refused, nothing of the PRI board stays open.
     [](WindowWalk &, QWidget *w) {
         static_cast<RuvSignalBrdCfgDlg *>(w)->selectBoard(1);
         WindowWalk::settle();
         return true;
     },
     {},
     // The D-channels the editor and the menu act on: a stopped one, then
     // one up added with Ctrl (the menu offers both Active and Deactive).
     [](QWidget *w) {
         clickRow(priTable(w), 0);
         clickRow(priTable(w), 1, Qt::ControlModifier);
     }},
    {"Ss7BoardConfig", "node menu > PR&I/SS7/SIP Signaling Board Config... > board [1] SS7",
     [](WindowWalk &t, const Body &body) { openSignalBoard(t, body, 1); }, kAddressFields, kLocalFields,
     kSignalBoardLocalWrites,
     [](WindowWalk &, QWidget *w) {
         static_cast<RuvSignalBrdCfgDlg *>(w)->selectBoard(0);
         WindowWalk::settle();
         return true;
     },
     {}, {}},
    {"SipBoardConfig", "node menu > PR&I/SS7/SIP Signaling Board Config... > board [2] SIP",
     [](WindowWalk &t, const Body &body) {
         giveSipStackFailed(t);
         openSignalBoard(t, body, 2);
     },
     // The stack's listening, DNS and proxy addresses and the proxy's host name are texts.
     kAddressFields + QStringList{"Primary", "Second", "Tertiary", "Host name", "Local"}, kLocalFields,
     kSignalBoardLocalWrites + QStringList{"Set Sip Trunk Config"},
     // The PRI board: its reads refused, nothing of the SIP board stays open.
     [](WindowWalk &, QWidget *w) {
         static_cast<RuvSignalBrdCfgDlg *>(w)->selectBoard(0);
         WindowWalk::settle();
         return true;
     },
     {},
     // The trunk statistics come with an answer of their own, after the
     // window's reads: their reset opens once they came (a refused read
     // never brings them).
     [](QWidget *w) {
         const QPushButton *reset = static_cast<RuvSignalBrdCfgDlg *>(w)->sipTrunkPage()->resetButton();
         krig::waitFor([reset] { return reset->isEnabled(); }, 3000);
     },
     false, {}, {}, {}, 0, {"Advaced"}},
    {"SipTrunkConfig", "SIP board > SIP Trunk Statistical Info > Set Sip Trunk Config",
     [](WindowWalk &t, const Body &body) { openSipTrunks(t, body); },
     {"cell IP address", "cell Mask"}, {}, {}, {}, {}, {}},
    // The board icons' menus link, loop and reset analogue ports and mobile modules.
    {"Ruv1000MainBoard", "RUV1000 node menu > Property > main board icon", mainBoardViewOf<2>,
     {}, {}, {}, {}, {}, rightClickBoardIcon, false, kBoardIconWrites, kNodeState},
    {"Ruv300MainBoard", "RUV300 node menu > Property > main board icon", mainBoardViewOf<3>,
     {}, {}, {}, {}, {}, rightClickBoardIcon, false, kBoardIconWrites, kNodeState},
    // The RUV1000 node's own board windows, from its node menu.
    {"Ruv1000MotherBoardConfig", "RUV1000 node menu > Mother Board Config...",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<Ruv1000MotherBrdCfgDlg>(2, M::EntryMotherBoardConfig, body);
     },
     kAddressFields + QStringList{"cell Name"}, kLocalFields, {}, {}, {}, {}},
    {"Ruv1000CommonBoards", "RUV1000 node menu > DSP/XOIP Daughter Board Config...",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<Ruv1000CommonBrdCfgDialog>(2, M::EntryDspXoipConfig, body);
     },
     kAddressFields, kLocalFields, kSignalBoardLocalWrites, {}, {}, {}},
    {"Ruv1000SpanBoards", "RUV1000 node menu > Trunk Interface Daughter Board Config...",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<Ruv1000SpanBrdCfgDialog>(2, M::EntryTrunkConfig, body);
     },
     {}, kLocalFields, {"Default E1", "Default T1", "Default J1"}, {}, {}, {}},
    // ---- the SS7 stack tree's windows ----------------------------------------------------------------
    {"Ss7AddLink", "SS7 board > stack tree > link set [0.0] > right click > Add Link",
     [](WindowWalk &t, const Body &body) {
         fromSs7Menu<RuvSS7BrdSignalStackLinkAddWidget>(t, body, kSs7ItemLinkSet, 0, "Add &Link");
     },
     // (Its reads refused, the SS7 board's window is walked: its lists.)
     kAddressFields, kLocalFields, kSignalBoardLocalWrites, {}, {}, {}},
    {"Ss7AddCicGroup", "SS7 board > stack tree > stack [0] > right click > Add CIC Group",
     [](WindowWalk &t, const Body &body) {
         fromSs7Menu<RuvSS7BrdSignalStackCICGroupAddWidget>(t, body, kSs7ItemStack, 0, "Add C&IC Group");
     },
     kAddressFields + kClliTexts, kLocalFields, kSignalBoardLocalWrites, {}, {}, {}},
    // Its General (modify), CLLI and Status tabs.
    // Block, unblock and reset go to the ticked time slots.
    {"Ss7CicGroupWatchAll", "SS7 board > stack tree > CIC group [0.0] > Status > Watch All",
     openCicWatch, kClliTexts, {}, {},
     // Its Refresh re-reads the group, the MC refusing.
     [](WindowWalk &, QWidget *w) {
         auto *watch = qobject_cast<RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg *>(w);
         if (!watch)
             return false;
         watch->refreshButton()->click();
         return true;
     },
     {},
     [](QWidget *w) {
         if (auto *watch = qobject_cast<RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg *>(w);
             watch && !watch->allCheckBox()->isChecked())
             watch->allCheckBox()->click();
     },
     false, {"Unblock Circuit Group", "Block Circuit Group", "Reset Circuit Group"}},
    // The tree's menus on a stack, a link set and a link (the first item of
    // each depth): activation, deactivation and the deletes.
    {"Ss7StackTree", "SS7 board > stack tree > stack [0], link set [0.0], link [0.0.0] > right click",
     openSs7Page<Ss7Held::Active>, kAddressFields + kClliTexts, kLocalFields, kSignalBoardLocalWrites, refreshSs7, {},
     {}, false, {}, {}, {}, 0, {}},
    // The tree's menus on a deactivated link set, link, route set, route and
    // CIC group (the first item of each kind): their deletes, which Delete
    // refuses on an active entity before it sends anything.
    {"Ss7DeleteEntities",
     "SS7 board > stack tree > a deactivated link set, link, CIC group, route set and route > right click > Delete",
     openSs7Page<Ss7Held::Deactivated>, kAddressFields + kClliTexts, kLocalFields, kSignalBoardLocalWrites, refreshSs7,
     {}, {}, false, {}, {}, {}, 0, {}, RuvUnit::Node, {}, ss7ItemOfEachKind},
    {"Ss7CicGroupPane", "SS7 board > stack tree > CIC group [0.0] (General, CLLI, Status)",
     [](WindowWalk &t, const Body &body) { openCicGroupPane(t, body, 0); },
     kClliTexts, {}, {}, refreshSs7, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(BoardWindows, WindowWalk, ::testing::ValuesIn(kBoardWindows),
                         [](const ::testing::TestParamInfo<WalkedWindow> &info) {
                             return std::string(info.param.name);
                         });

INSTANTIATE_TEST_SUITE_P(BoardWindows, WindowsFit, ::testing::ValuesIn(fitGroups(kBoardWindows)),
                         rowName);

}  // namespace

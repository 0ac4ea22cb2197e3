// The walk over the node dialogs and the board windows inside them (the
// rules are in windowwalk_test.cpp): each opened from the node menu as the
// operator opens it, the board to walk chosen in its tree by a click.
#include <gtest/gtest.h>

#include <QTest>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeWidget>

#include "walk_fixture.h"

#include "maintenance/ruvupdatefirmwartedlg.h"
#include "mother/ruvmotherbrdcfgdlg.h"
#include "nodes/ruv1000extendboarddialog.h"
#include "nodes/ruv1000ledtestdlg.h"
#include "nodes/ruv1000nodepropertydlg.h"
#include "signalling/ruvpri_d_channeltablewidget.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "signalling/ruvsiptrunksetconfigdlg.h"
#include "signalling/ruvsiptrunkstatinfotabpage.h"
#include "spans/ruvspanchanneltreewidgetitem.h"
#include "spans/ruvspansubboardpropertiescfgdlg.h"
#include "spans/ruvspansubboardtreewidget.h"

namespace {

using namespace kwalk;

// Chooses board `board` of the resource board dialog in its tree.
std::function<bool(WindowWalk &, QWidget *)> resourceBoard(int board)
{
    return [board](WindowWalk &, QWidget *w) {
        auto *dlg = static_cast<RuvSubResourceBoardCfgDlg *>(w);
        return clickItem(dlg->tree(), dlg->boardItem(board));
    };
}

// Span `span` of trunk board 0 in the span dialog's tree.
std::function<bool(WindowWalk &, QWidget *)> trunkSpan(int span)
{
    return [span](WindowWalk &, QWidget *w) {
        auto *dlg = static_cast<RuvSpanSubBoardPropertiesCfgDlg *>(w);
        RuvSpanChannelTreeWidgetItem *board = dlg->boardItem(0);
        return board && clickItem(dlg->tree(), board->spanItem(span));
    };
}

// The signalling board dialog from node 0's menu, on board `board`.
void openSignalBoard(WindowWalk &t, const Body &body, int board)
{
    t.fromNodeMenu<RuvSignalBrdCfgDlg>(0, M::EntrySignalingConfig, [&](QWidget *w) {
        if (board != 0)
            static_cast<RuvSignalBrdCfgDlg *>(w)->selectBoard(board);
        body(w);
    });
}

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

// A click on row r of a table, as the operator chooses a row.
bool clickRow(QTableWidget *table, int r)
{
    if (!table || r >= table->rowCount())
        return false;
    table->scrollToItem(table->item(r, RuvPri_D_ChannelTableWidget::IdColumn));
    const QRect at = table->visualItemRect(table->item(r, RuvPri_D_ChannelTableWidget::IdColumn));
    if (at.isEmpty())
        return false;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    WindowWalk::settle();
    return true;
}

RuvPri_D_ChannelTableWidget *priTable(QWidget *w)
{
    return static_cast<RuvSignalBrdCfgDlg *>(w)->priPage()->dChannelTableWidget();
}

// Node 0's PRI board holds three stopped D-channels on trunk board 0's first spans.
void givePriDChannels(WindowWalk &t)
{
    ASSERT_TRUE(t.mc().mc.network().updateNode(0, [](mcsim::Node &n) {
        auto &dchs = n.voip.pri[0].dchs;
        dchs.clear();
        for (uint8_t span = 0; span < 3; ++span) {
            mcsim::DChannel c;
            c.ts = 16;
            c.id = static_cast<uint8_t>(span + 1);
            dchs[{0, span}] = c;
        }
    }));
}

// Addresses typed by the operator, on every board page that has them; the
// ping tab's target address among them.
const QStringList kAddressFields = {"IP", "Netmask", "Destination", "Gateway", "Gateway:", "IP:"};
// Fields no write sends: the ping target and how often statistics refresh.
const QStringList kLocalFields = {"IP:", "Refresh Interval"};

// Entries of the signalling boards' menus that write nothing themselves:
// the HDLC counters are a read; Set ConnectIP opens the Net1 window, which
// reads and writes on its own.
const QStringList kSignalBoardLocalWrites = {"Ok HDLC State", "OK HDLC State", "Set ConnectIP"};

// The node's Activate and Deactivate act on its state in the console's
// model, the MC's answer to the node list (no read of these windows).
const QStringList kNodeState = {"Activate", "Deactivate"};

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
     // A lamp test's own settings, read from nowhere: Start changes nothing the node holds.
     {}, {"Times-", "Continous time-", "Type-"}, {}, {}, {}, {}},
    {"MotherBoardConfig", "node menu > Mother Board Config...",
     [](WindowWalk &t, const Body &body) { t.fromNodeMenu<RuvMotherBrdCfgDlg>(0, M::EntryMotherBoardConfig, body); },
     kAddressFields + QStringList{"cell Name"}, kLocalFields, {}, {}, {}, {}},
    {"DspXoipBoardConfig", "node menu > DSP/XOIP Daughter Board Config... > board [1] XOIP",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvSubResourceBoardCfgDlg>(0, M::EntryDspXoipConfig, [&](QWidget *w) {
             ASSERT_TRUE(resourceBoard(1)(t, w));
             body(w);
         });
     },
     kAddressFields, kLocalFields,
     // Opens the Net1 window of the board, which reads and writes on its own.
     {"Set ConnectIP"},
     resourceBoard(2), [](QWidget *w) { return static_cast<RuvSubResourceBoardCfgDlg *>(w)->tree(); }, {}},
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
     {"IP", "Port", "User Name", "Password", "Protocol", "FT Mode", "RUV Node No", "Board Type", "Board No"},
     {"Default FTP"}, {}, {}, {},
     // Start sends the board's update.
     false, {"Start"}},
    {"TrunkBoardConfig", "node menu > Trunk Interface Daughter Board Config... > board [0] span [0]",
     [](WindowWalk &t, const Body &body) {
         t.fromNodeMenu<RuvSpanSubBoardPropertiesCfgDlg>(0, M::EntryTrunkConfig, [&](QWidget *w) {
             ASSERT_TRUE(trunkSpan(0)(t, w));
             body(w);
         });
     },
     {}, kLocalFields,
     // The presets fill the form only: Save writes it.
     {"Default E1", "Default T1", "Default J1"},
     trunkSpan(1), [](QWidget *w) { return static_cast<RuvSpanSubBoardPropertiesCfgDlg *>(w)->tree(); }, {}},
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
     // The D-channel the editor writes, chosen by a click.
     [](QWidget *w) { clickRow(priTable(w), 0); }},
    {"Ss7BoardConfig", "node menu > PR&I/SS7/SIP Signaling Board Config... > board [1] SS7",
     [](WindowWalk &t, const Body &body) { openSignalBoard(t, body, 1); }, kAddressFields, kLocalFields,
     kSignalBoardLocalWrites,
     [](WindowWalk &, QWidget *w) {
         static_cast<RuvSignalBrdCfgDlg *>(w)->selectBoard(0);
         WindowWalk::settle();
         return true;
     },
     {}, {}},
    {"SipTrunkConfig", "SIP board > SIP Trunk Statistical Info > Set Sip Trunk Config",
     [](WindowWalk &t, const Body &body) { openSipTrunks(t, body); },
     {"cell IP address", "cell Mask"}, {}, {}, {}, {}, {}},
};

INSTANTIATE_TEST_SUITE_P(BoardWindows, WindowWalk, ::testing::ValuesIn(kBoardWindows),
                         [](const ::testing::TestParamInfo<WalkedWindow> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace

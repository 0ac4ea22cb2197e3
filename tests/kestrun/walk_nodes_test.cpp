// The walk over the node windows that are not board dialogs (the rules are
// in windowwalk_test.cpp): the node address window, the over-heat
// thresholds, the unit windows a drop on the work view opens, the board
// cards of the RUV6000 and RUV4000 property windows and the fan and
// temperature view behind them.
#include <gtest/gtest.h>

#include <QMimeData>
#include <QPushButton>

#include <memory>

#include "walk_fit.h"
#include "walk_fixture.h"

#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruvsubboardroutepathtablewidget.h"
#include "maintenance/ruv6000fantempalarmcfgsetdlg.h"
#include "maintenance/ruv6000fantemperaturedlg.h"
#include "maintenance/ruvtemperaturedlg.h"
#include "nodes/ruvboardcard.h"
#include "nodes/ruvchassisnodedialog.h"
#include "nodes/ruvfrontstatelight.h"
#include "nodes/ruvmainboardicon.h"
#include "topology/ruvm3gcinfoloaddlg.h"
#include "topology/ruvnodeinfoloaddlg.h"
#include "topology/ruvprdinfoloaddlg.h"
#include "topology/ruvresdragframe.h"
#include "widgets/ruvmodifynodeipdlg.h"

namespace {

using namespace kwalk;

// Node n's property window, its first reads answered (the netmask the
// address window proposes comes with one of them).
template <class T = RuvChassisNodeDialog>
void fromNodeProperty(WindowWalk &t, int n, const std::function<void(RuvChassisNodeDialog *)> &body)
{
    t.fromNodeMenu<T>(n, M::EntryProperty, [&](QWidget *w) {
        t.quiet();
        body(static_cast<RuvChassisNodeDialog *>(w));
    });
}

// The Over-heat window of Edit > Temperature, from its "OverHeatSet".
void openTempAlarmConfig(WindowWalk &t, const Body &body)
{
    t.fromMainMenu<RuvTemperatureDlg>("&Temperature", [&](QWidget *w) {
        auto *temps = static_cast<RuvTemperatureDlg *>(w);
        temps->overHeatSetButton()->click();
        RuvTempalarmcfgDlg *alarms = temps->alarmCfgDlg();
        ASSERT_TRUE(alarms && krig::waitFor([&] { return alarms->isVisible(); })) << "the window never opened";
        body(alarms);
        alarms->close();
    });
}

// The palette's icon `icon` (in its order: RUV6000, RUV4000, RUV1000,
// RUV300, PRD, M3GC) dragged onto the work view and dropped: the unit's
// window (class T) opens in the drop's loop.
template <class T, int Icon>
void dropUnit(WindowWalk &t, const Body &body)
{
    RuvResDragFrame *palette = t.workView()->dragFrame();
    ASSERT_NE(palette, nullptr);
    ASSERT_GT(palette->icons().size(), Icon);
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(palette->icons().at(Icon), &enter);
    const std::unique_ptr<QMimeData> mime(paletteDragMimeData(QPixmap(QStringLiteral(":/images/prd_active.bmp")),
                                                              QPoint(3, 4)));
    QWidget *target = t.workView()->viewport();
    const QPoint at(400, 300);
    t.runModal<T>(
        [&] {
            QDragEnterEvent entered(QPoint(300, 250), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton,
                                    Qt::NoModifier);
            QCoreApplication::sendEvent(target, &entered);
            QDragMoveEvent moved(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &moved);
            QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &dropped);
        },
        body);
}

// The board card (kind 1 the main board's, 2 the extend board's) of node
// n's property window, from a press on its front state light.
template <int N, int Kind>
void openBoardCard(WindowWalk &t, const Body &body)
{
    fromNodeProperty(t, N, [&](RuvChassisNodeDialog *node) {
        RuvFrontStateLight *light = Kind == 1 ? node->mainBoardLight() : node->extendBoardLight();
        RuvBoardCard *card = Kind == 1 ? light->mainBoardCard() : light->extendBoardCard();
        ASSERT_NE(card, nullptr);
        QTest::mousePress(light, Qt::LeftButton);
        QTest::mouseRelease(light, Qt::LeftButton);
        ASSERT_TRUE(krig::waitFor([&] { return card->isVisible(); })) << "the window never opened";
        body(card);
        card->close();
    });
}

// A right click on the card's board picture: its menu stops, resets and
// updates the board and opens its windows.
void rightClickCard(QWidget *w)
{
    RuvMainBoardIcon *icon = static_cast<RuvBoardCard *>(w)->mainBoardIcon();
    QTest::mouseRelease(icon, Qt::RightButton);
    icon->boardMenu()->hide();
}

// The card's board picture's "Fan & Temperature" view.
template <int Kind>
void openFanTemperature(WindowWalk &t, const Body &body)
{
    openBoardCard<0, Kind>(t, [&](QWidget *w) {
        RuvMainBoardIcon *icon = static_cast<RuvBoardCard *>(w)->mainBoardIcon();
        icon->fanAction()->trigger();
        Ruv6000FanTemperatureDlg *fans = icon->fanTemperatureDlg();
        ASSERT_TRUE(fans && krig::waitFor([&] { return fans->isVisible(); })) << "the window never opened";
        body(fans);
        fans->close();
    });
}

// A right click on the fan view: its menu sets every fan's or sensor's thresholds.
void rightClickFanView(QWidget *w)
{
    QTest::mousePress(w, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    static_cast<Ruv6000FanTemperatureDlg *>(w)->contextMenu()->hide();
}

// The thresholds of every fan of the main board, from the view's menu.
void openFanAlarmConfig(WindowWalk &t, const Body &body)
{
    openFanTemperature<1>(t, [&](QWidget *w) {
        auto *fans = static_cast<Ruv6000FanTemperatureDlg *>(w);
        QAction *all = fans->setAllFansAction();
        t.runModal<Ruv6000FanTempAlarmcfgSetDlg>([all] { all->trigger(); }, body);
    });
}

// The OK of the windows a drop or the fan view runs in its loop closes
// them: their opener writes once the loop ended (dragdrop_test.cpp and
// fantemperature_test.cpp hold that write to the MC's answers); the window
// itself writes nothing, and the walk never ends its loop with OK.
const QStringList kClosesForItsOpener = {"OK"};

// A dropped unit's number, address and port are the console's proposals
// (free numbers of its model, this computer's address, the first port).
const QStringList kProposed = {"numberEdit", "ipEdit", "portEdit"};

// A card reads nothing of its own: its picture's Stop and Reset act on the
// mother board of the node's board table (the console's model).
const QStringList kBoardTable = {"Stop", "Reset"};

// The fan view's menu sets every fan's (or sensor's) thresholds of the
// board to what the operator types in the window it opens: nothing the
// view read goes into that write, so its reads refused leave it open.
const QStringList kTypedThresholds = {"Set All Fans Alarm Config", "Set All Tempeartures Alarm Config"};

// The thresholds the operator types before he takes the window with OK:
// a fan's normal and under speed, or a sensor's normal and over-heat temperature.
void fillThresholds(WindowWalk &, QWidget *w)
{
    auto *thresholds = static_cast<Ruv6000FanTempAlarmcfgSetDlg *>(w);
    thresholds->normalEdit()->setText(QStringLiteral("3000"));
    thresholds->alarmEdit()->setText(QStringLiteral("1200"));
}

// Node 1's XOIP board in C-slot 1 (the demo has none there), with its
// default gateway and one route, as on a network in use: the route page
// lists the route to delete, the gateway page shows the gateway to set.
void giveRuv4000Xoip(krig::McRig &mc)
{
    const uint8_t node = 1, slot = 1;
    ASSERT_TRUE(mc.mc.network().putBoard(node, {mcsim::SlotGroup::C, slot}, mcsim::Board{mcsim::kBrdXoip}));
    ASSERT_TRUE(mc.mc.network().updateNode(node, [&](mcsim::Node &n) {
        n.voip.gateways[slot] = "192.0.2.1";
        mcsim::BoardSettingsOf(n.boardCtl, node, mcsim::kBrdXoip, slot).routes = {{"203.0.113.0", "192.0.2.1"}};
    }));
}

// What the operator does on the route page before a write: chooses the
// route listed (Delete) and types a route to add (Add).
void chooseAndTypeRoute(QWidget *w)
{
    Ruv4000ResourceBrdRouteTableTabPage *page = static_cast<RuvSubResourceBoardCfgDlg *>(w)->routePage();
    const ROUTE_PAGE_INFO &info = *page->routePageInfo;
    clickRow(info.routeTable, 0, Qt::NoModifier, 1);
    const std::pair<QLineEdit *, const char *> typed[] = {{info.destinationEdit, "198.51.100.0"},
                                                           {info.gatewayEdit, "192.0.2.1"}};
    for (const auto &[edit, text] : typed) {
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(text));
    }
}

const WalkedWindow kNodeWindows[] = {
    // The address is the node list's (the console's model); the netmask
    // is the property window's read, never proposed unread.
    {"ModifyNodeIp", "RUV6000 node menu > Property > Modify IP Address",
     [](WindowWalk &t, const Body &body) {
         fromNodeProperty(t, 0, [&](RuvChassisNodeDialog *node) {
             QPushButton *modify = node->modifyButton();
             t.runModal<RuvModifyNodeIpDlg>([modify] { modify->click(); }, body);
         });
     },
     {"IP", "Netmask"}, {"IP"}, {}, {}, {}, {}},
    {"TempAlarmConfig", "Edit > Temperature > OverHeatSet", openTempAlarmConfig,
     // The presets fill the table only: Set writes it.
     {}, {}, {"1U Default Config", "2U Default Config"}, {}, {}, {}},
    {"DropNode", "a node icon dropped on the work view", dropUnit<RuvNodeInfoLoadDlg, 0>,
     {"ipEdit"}, kProposed, kClosesForItsOpener, {}, {}, {}, false, {}, {}, {}, 0, kClosesForItsOpener},
    {"DropPrd", "a PRD icon dropped on the work view", dropUnit<RuvPrdInfoLoadDlg, 4>,
     {"ipEdit"}, kProposed, kClosesForItsOpener, {}, {}, {}, false, {}, {}, {}, 0, kClosesForItsOpener},
    {"DropM3gc", "an M3GC icon dropped on the work view", dropUnit<RuvM3gcInfoLoadDlg, 5>,
     {"ipEdit"}, kProposed, kClosesForItsOpener, {}, {}, {}, false, {}, {}, {}, 0, kClosesForItsOpener},
    {"Ruv6000MainBoardCard", "RUV6000 node menu > Property > main board light", openBoardCard<0, 1>,
     {}, {}, {}, {}, {}, rightClickCard, false, {}, kBoardTable},
    {"Ruv6000ExtendBoardCard", "RUV6000 node menu > Property > extend board light", openBoardCard<0, 2>,
     {}, {}, {}, {}, {}, rightClickCard, false, {}, kBoardTable},
    {"Ruv6000FanTemperature", "RUV6000 node menu > Property > main board light > Fan & Temperature",
     openFanTemperature<1>, {}, {}, {}, {}, {}, rightClickFanView, false, {}, kTypedThresholds, {}, 0, {},
     RuvUnit::Node, {{"Ruv6000FanTempAlarmcfgSetDlg", fillThresholds}}},
    {"Ruv6000FanAlarmConfig",
     "RUV6000 node menu > Property > main board light > Fan & Temperature > Set All Fans Alarm Config",
     openFanAlarmConfig, {}, {}, kClosesForItsOpener, {}, {}, {}, false, {}, {}, {}, 0, kClosesForItsOpener},
    {"Ruv4000MainBoardCard", "RUV4000 node menu > Property > main board light", openBoardCard<1, 1>,
     {}, {}, {}, {}, {}, rightClickCard, false, {}, kBoardTable, {}, 1},
    {"Ruv4000ExtendBoardCard", "RUV4000 node menu > Property > extend board light", openBoardCard<1, 2>,
     {}, {}, {}, {}, {}, rightClickCard, false, {}, kBoardTable, {}, 1},
    // ---- the RUV4000's board windows (node 1), opened as their RUV6000 twins are ------------------------
    {"Ruv4000MotherBoardConfig", "RUV4000 node menu > Mother Board Config...",
     [](WindowWalk &t, const Body &body) { t.fromNodeMenu<RuvMotherBrdCfgDlg>(1, M::EntryMotherBoardConfig, body); },
     kAddressFields + QStringList{"cell Name"}, kLocalFields, {}, {}, {}, {}, false, {}, {}, {}, 1},
    {"Ruv4000DspXoipBoardConfig", "RUV4000 node menu > DSP/XOIP Daughter Board Config... > board [1] XOIP",
     [](WindowWalk &t, const Body &body) { openResourceBoard(t, body, 1, 1); },
     // A route to add is what the operator types, read from nowhere.
     kAddressFields, kLocalFields + QStringList{"Destination", "Gateway"},
     // Opens the Net1 window of the board, which reads and writes on its own.
     {"Set ConnectIP"},
     resourceBoard(2), [](QWidget *w) { return static_cast<RuvSubResourceBoardCfgDlg *>(w)->tree(); },
     chooseAndTypeRoute, false, {}, {}, giveRuv4000Xoip, 1},
    {"Ruv4000TrunkBoardConfig", "RUV4000 node menu > Trunk Interface Daughter Board Config... > board [0] span [0]",
     [](WindowWalk &t, const Body &body) { openTrunkSpan(t, body, 1, 0); },
     // The presets fill the form only: Save writes it.
     {}, kLocalFields, {"Default E1", "Default T1", "Default J1"},
     trunkSpan(1), [](QWidget *w) { return static_cast<RuvSpanSubBoardPropertiesCfgDlg *>(w)->tree(); }, {}, false,
     {}, {}, {}, 1},
    // Its PRI board; the SIP board chosen with its reads refused.
    {"Ruv4000SignalBoardConfig", "RUV4000 node menu > PR&I/SS7/SIP Signaling Board Config... > board [0] PRI",
     [](WindowWalk &t, const Body &body) { openSignalBoard(t, body, 0, 1); },
     kAddressFields, kLocalFields, kSignalBoardLocalWrites,
     [](WindowWalk &, QWidget *w) {
         static_cast<RuvSignalBrdCfgDlg *>(w)->selectBoard(1);
         WindowWalk::settle();
         return true;
     },
     {}, {}, false, {}, {}, {}, 1},
    {"Ruv4000FiberBoardConfig", "RUV4000 node menu > Fiber Interface Board Config...",
     [](WindowWalk &t, const Body &body) { openFibre(t, body, 1); },
     // The path traces (APIds) are texts.
     {"Sending APId", "Seding APId", "Expectation APId"}, {}, {}, {}, {}, {}, false, {}, {}, giveFibre<1>, 1},
};

INSTANTIATE_TEST_SUITE_P(NodeWindows, WindowWalk, ::testing::ValuesIn(kNodeWindows),
                         rowName);

INSTANTIATE_TEST_SUITE_P(NodeWindows, WindowsFit, ::testing::ValuesIn(fitGroups(kNodeWindows)),
                         rowName);

}  // namespace

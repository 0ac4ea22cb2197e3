// The walk over the console's windows: the fixture that opens each window
// of a table against the stand-in MC as the operator opens it and holds it
// to the console's rules (windowwalk_test.cpp says which). The tables of
// windows live in the walk_*_test.cpp files, one instantiation each.
#ifndef KESTRUN_TESTS_WALK_FIXTURE_H
#define KESTRUN_TESTS_WALK_FIXTURE_H

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTableWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <functional>
#include <map>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "ss7_rig.h"
#include "walk_rig.h"

#include "base/errorreason.h"
#include "base/ruvnetworkchanges.h"

#include "boards/ruvboardslotcfgdlg.h"
#include "boards/ruvsignalbrdcfgdlg.h"
#include "boards/ruvsignalboardtreewidget.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "boards/ruvsubresourceboardcfgdlg.h"
#include "boards/ruvsubresourceboardtreewidget.h"
#include "boards/ruvtreewidgetitem.h"
#include "fibre/ruvfiberbrdcfgdialog.h"
#include "maintenance/ruvgetallboardandseconportipdlg.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "maintenance/ruvsntpsecondipmanagedlg.h"
#include "maintenance/ruvtemperaturedlg.h"
#include "maintenance/ruvupdatefirmwaremanagedlg.h"
#include "maintenance/ruvupdatefirmwarewarndlg.h"
#include "mother/ruvmotherbrdcfgdlg.h"
#include "mother/ruvresetcomponentdialog.h"
#include "nodes/ruvchassisnodedialog.h"
#include "schemes/ruvpri_loopbackscheme.h"
#include "schemes/ruvpri_scheme.h"
#include "schemes/ruvss7brdsignalstackschemeconfigwidget.h"
#include "schemes/ruvss7loopbackscheme.h"
#include "signalling/ruvpri_d_channeltablewidget.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "spans/ruv4000watchallspanstatusdialog.h"
#include "spans/ruvspanchanneltreewidgetitem.h"
#include "spans/ruvspangroupmanagedlg.h"
#include "spans/ruvspansubboardpropertiescfgdlg.h"
#include "spans/ruvspansubboardtreewidget.h"
#include "ss7/ruvss7batchconfigcicgrp.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7/ruvss7brdsignalstackwatchallcicgroupwidget.h"
#include "topology/ruvdevicelistdialog.h"
#include "units/ruvsetnodeparamterdlg.h"
#include "maintenance/ruvsntpsecondipmanagethread.h"
#include "maintenance/ruvstopboardmanage.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresworkview.h"
#include "widgets/ruvcodecombo.h"

namespace kwalk {


using krig::Field;
using M = RuvNodeContextMenu;

class WindowWalk;
using Body = std::function<void(QWidget *)>;

// One window of the console as the walk reaches it.
struct WalkedWindow {
    const char *name;  // the test's name
    const char *path;  // how the operator opens it
    // Opens the window and runs body on it (inside its loop when modal).
    std::function<void(WindowWalk &, const Body &)> open;
    // Fields that carry text, not numbers (names, addresses, paths, passwords).
    QStringList textFields;
    // Fields no write sends (a refresh interval, a ping target): they may keep what they show.
    QStringList localFields;
    // Buttons and actions with a write's text that write nothing to the MC.
    QStringList localWrites;
    // Rule 2: chooses another item of the window (its read refused); false when there is none.
    std::function<bool(WindowWalk &, QWidget *)> switchItem;
    // Rule 5: the view whose selection chooses where the form writes.
    std::function<QAbstractItemView *(QWidget *)> keyView;
    // What the operator does before a write (chooses the rows it goes to).
    std::function<void(QWidget *)> prepare;
    // Its reads refused, the window does not open and says why instead.
    bool staysShutUnread = false;
    // Buttons and actions that write though their text begins with none of the write words.
    QStringList writes{};
    // Writes that act on what the console's model holds (the MC's answer to
    // the node list or the board table its pollers read), or only on what
    // the operator types in the window they open: no read of the window
    // goes into them, so none refused shuts them. Rule 1 leaves them open (the answered round still
    // presses them, so rule 4 holds for them); a focused test shuts the
    // node's activation without a record.
    QStringList stateFromNodeList{};
    // Gives the stand-in MC what the window needs before the console links
    // (what it learns from a poll of its own comes at once then).
    std::function<void(krig::McRig &)> beforeLink{};
    // The node whose place the link round gives another node while the link is down.
    int node = 0;
    // Controls (English texts) the walk never presses; the row says why.
    QStringList neverPress{};
    // The kind of unit the window writes to (a PRD's or an M3GC's window:
    // unit 0 of its kind); the rounds that change the network change it.
    RuvUnit::Kind unit = RuvUnit::Node;
    // What the operator types into a window with valid values before he
    // takes it with OK (a window a press opens) or presses a control of it
    // (the walked window), per class the window is of. Only where the walk
    // takes windows with OK (the rounds that learn writes); elsewhere such a
    // window is closed untaken. A password typed goes to typedSecret().
    std::map<std::string, std::function<void(WindowWalk &, QWidget *)>> fills{};
    // Items of its views whose menus the walk opens too (the first item of
    // each depth and the current one are opened in every row).
    krig::MenuItems menuItems{};
};

// A row's test name, for every table's instantiation.
inline std::string rowName(const ::testing::TestParamInfo<WalkedWindow> &info) { return info.param.name; }

// One check a row leaves out, and why.
struct Skip {
    const char *check;
    const char *why;
};

// Checks a row leaves out while a fault they found in its window is open,
// each with the fault: "numbers" (rule 3), "switch" (rule 2), "keys" (rule
// 5), "refused" (rule 1), "codes" (rule 1 with the other codes), "alone"
// (6), "link" (7), "changed" (8), "changedAgain" (8 after the first press:
// a second press, the window's timers, another row clicked), "reopened" (9),
// "typed" (10), "later" (11), "success" (12). A fault fixed takes its entry off.
inline const std::map<std::string, std::vector<Skip>> &openFaultTable()
{
    // Faults of the windows the walk found, left to their fixes (one line
    // each, as {"Row", {{"check", "fault"}}}).
    static const char kSecondPressSends[] =
        "its node changed and a press refused, the second press sends the writes (1439, 1437, 1413, 1435) "
        "with nothing of the window read again but inside the refused press";
    static const char kFibreTreeSends[] =
        "its node back at once at another address or a board of it removed, the virtual trunk tree's Activate and "
        "Deactivate send 14ed and 14ee at the first press, and the Set buttons 14e5 and 14e3 at the second, with "
        "nothing of the window read again";
    static const char kSs7TreeSends[] =
        "a board of its node removed or the node back at another address, the stack tree's entries (Active, Deactive "
        "and Delete Stack 14ac/14ad/14a0, the link sets', route sets' and routes') send at the first press, the tree "
        "not read again";
    static const std::map<std::string, std::vector<Skip>> kOpen = {
        {"Ruv4000DspXoipBoardConfig", {{"changedAgain", kSecondPressSends}}},
        {"Ruv4000TrunkBoardConfig", {{"changedAgain", kSecondPressSends}}},
        {"Ruv4000FiberBoardConfig",
         {{"changed", kFibreTreeSends}}},
        {"FiberBoardConfig", {{"changed", kFibreTreeSends}}},
        {"FiberLowOrder", {{"changed", kFibreTreeSends}}},
        {"Net2AndGatewayManage",
         {{"changed", "its node changed and a press refused, the table menu's Set Net2 (1420) and Set SNTP (1403) "
                      "send at the second press and after the window's timers ran, the table not read again"}}},
        {"MotherBoardConfig",
         {{"changed", "its node changed, the users tab's Save Setting sends 1440 and 143e at the first press and "
                      "Delete 143f at the second, the user list not read again"}}},
        {"SipBoardConfig",
         {{"changed", "its node changed, the SIP stack page's Deactive (14d0) and Set (14da, 14d2) send at the "
                      "first press, the stack page not read again"}}},
        {"Ss7StackTree", {{"changed", kSs7TreeSends}}},
        {"Ss7DeleteEntities", {{"changed", kSs7TreeSends}}},
        {"Ruv1000CommonBoards",
         {{"changed", "its node replaced by another model, the DSP/XOIP pages' Sets send at the first press, the "
                      "pages not read again"}}},
        {"Ruv1000SpanBoards",
         {{"changed", "its node changed and a press refused, the span pages' writes send at the second press and "
                      "after the window's timers ran; opened again once the node was given back, none of its "
                      "writes reached the MC"}}},
        {"DspXoipBoardConfig",
         {{"changedAgain", "its node changed and a press refused, the gateway, SNTP and second-port Sets (14c0, "
                           "1403, 1420) send at the second press, after the window's timers ran and after another "
                           "board of its tree was clicked, the tabs not read again"}}},
        {"TrunkBoardConfig", {{"changedAgain", kSecondPressSends}}},
        {"Ss7BoardConfig",
         {{"changedAgain", "its node changed and a press refused, the SS7 page's writes send at the second press "
                           "and after the window's timers ran, the page not read again"}}},
    };
    return kOpen;
}

inline QStringList openFaults(const WalkedWindow &row)
{
    QStringList out;
    const auto it = openFaultTable().find(row.name);
    if (it != openFaultTable().end())
        for (const Skip &s : it->second)
            out << QLatin1String(s.check);
    return out;
}

// The switches of a row that turn a check off, beside the open faults: each
// says what it skips (here) and, for the row, why (below).
// - localWrites: controls with a write's text that write nothing to the MC:
//   rule 1 leaves them open and unpressed, rules 4, 6 and on press them as no write.
// - stateFromNodeList: writes that act on the console's model (the node
//   list, the board table): rule 1 leaves them open and unpressed.
// - neverPress: controls no round presses.
// - staysShutUnread: its reads refused, the window does not open: rule 1
//   holds only that it says why and sends nothing.
// - parentWindow: its reads refused, the window it opens from is walked
//   instead (nothing there opens it).
// - learnsNoWrite: its code calls writes the row does not reach.
inline const std::map<std::string, std::map<std::string, const char *>> &switchReasons()
{
    // Reasons several rows share.
    static const char kModifyIp[] = "Modify IP opens the address window, which reads and writes on its own (row ModifyNodeIp)";
    static const char kOpenerWritesAfter[] = "OK ends the window's loop: its opener writes once the loop ended, outside the walked window";
    static const char kNet1Window[] = "Set ConnectIP opens the Net1 window of the board, which reads and writes on its own";
    static const char kNet2Shut[] = "its reads refused, the Net2 window's entries that open it are shut: the Net2 window is walked";
    static const char kNodeActivation[] = "the node's Activate and Deactivate act on its state in the node list (the console's model), no read of the window";
    static const char kSignalBoardLocal[] = "Ok/OK HDLC State reads the link's counters; Set ConnectIP opens the Net1 window, a row of its own";
    static const char kPresetsOnly[] = "the presets fill the form only: Save or Set writes it";
    static const char kCardStopReset[] = "the card's Stop and Reset act on the mother board of the node's board table (the console's model)";
    static const char kSchemeUnread[] = "a scheme opens on the node's boards it read: unread, it says why and does not open";
    static const char kParametersUnread[] = "a parameter list not read cannot be shown or written: the window says why and does not open";
    static const char kSs7TreeEmpty[] = "its reads refused, the SS7 tree holds no item whose menu opens the window: the board window is walked, its add entries shut";
    static const char kFibrePathUnread[] = "its board's read refused, the fibre window shows no path page: the window is walked";
    static const char kAliasWrittenAfter[] = "OK ends the window's loop: the span tree writes the alias once the loop ended, outside the window (row TrunkBoardConfig takes it)";
    static const std::map<std::string, std::map<std::string, const char *>> kWhy = {
        {"About", {{"localWrites", "OK closes the box"}}},
        {"AlarmParser", {{"localWrites", "OK decodes the alarm word the operator typed, writing nothing anywhere"}}},
        {"BatchCicGroupConfig", {{"learnsNoWrite", "its block, unblock and reset go to the CIC groups of a file the operator loads; the walk loads none"}, {"localWrites", "Save Config writes the editor's text to a file of the operator's"}}},
        {"BoardUpdateFirmware", {{"learnsNoWrite", "Start is held shut while no image file is chosen; the walk chooses none (row FirmwareRun takes a transfer)"}, {"localWrites", "Default FTP starts the console's own FTP server"}}},
        {"DeviceList", {{"localWrites", kModifyIp}, {"stateFromNodeList", "the lists are the node poller's answer (the console's model): a unit's activation acts on its state there"}}},
        {"DropM3gc", {{"localWrites", kOpenerWritesAfter}, {"neverPress", kOpenerWritesAfter}}},
        {"DropNode", {{"localWrites", kOpenerWritesAfter}, {"neverPress", kOpenerWritesAfter}}},
        {"DropPrd", {{"localWrites", kOpenerWritesAfter}, {"neverPress", kOpenerWritesAfter}}},
        {"DspXoipBoardConfig", {{"localWrites", kNet1Window}}},
        {"FiberMapEditor", {{"stateFromNodeList", "Clear writes an empty map whole: nothing the editor read goes into it"}}},
        {"FiberHighOrder", {{"localWrites", "Default fills the forms and sends nothing; Set writes them"}, {"parentWindow", kFibrePathUnread}}},
        {"FiberLowOrder", {{"localWrites", "Default fills the general form and sends nothing; Set writes it"}, {"parentWindow", kFibrePathUnread}}},
        {"FirmwareModifyPath", {{"localWrites", "OK changes the path in the upgrade list's rows; Start sends them"}}},
        {"FirmwareRevisions", {{"localWrites", "Save writes the revisions of a folder's image files to a file there"}}},
        {"GetAllBoardInfo", {{"localWrites", "Save To File writes what the window read to a file of the operator's"}}},
        {"McIpConfig", {{"localWrites", "OK changes the console's own connection settings, nothing the MC holds"}, {"neverPress", "OK drops the link and links anew, which would end the walk's own link"}}},
        {"McProperty", {{"localWrites", "each Default reads the MC's own defaults and, asked first, writes them: held by rule 6 as a read before a write"}}},
        {"Net2ModifyParameters", {{"localWrites", "OK fills the chosen rows of the Net2 window's table; the Set entries there write them"}, {"parentWindow", kNet2Shut}}},
        {"Net2SetSntpRun", {{"parentWindow", kNet2Shut}}},
        {"NodePropertyRuv1000", {{"localWrites", kModifyIp}, {"stateFromNodeList", kNodeActivation}}},
        {"NodePropertyRuv300", {{"localWrites", kModifyIp}, {"stateFromNodeList", kNodeActivation}}},
        {"NodePropertyRuv4000", {{"localWrites", kModifyIp}, {"stateFromNodeList", kNodeActivation}}},
        {"NodePropertyRuv6000", {{"localWrites", kModifyIp}, {"stateFromNodeList", kNodeActivation}}},
        {"PrdProperty", {{"localWrites", "each Default reads the unit's own defaults and, asked first, writes them: held by rule 6 as a read before a write"}}},
        {"PriBoardConfig", {{"localWrites", kSignalBoardLocal}}},
        {"PriSpanDChannelParameters", {{"staysShutUnread", "its reads refused, no span can be sent to the D-channel list: the window does not open"}, {"neverPress", "OK ends the window; the D-channel list writes what it collected after the loop, where no round follows"}}},
        {"ResetComponents", {{"stateFromNodeList", "the window lists the node's components from its board table (the console's model) and reads nothing of its own"}}},
        {"Ruv1000CommonBoards", {{"localWrites", kSignalBoardLocal}}},
        {"Ruv1000ExtendBoard", {{"learnsNoWrite", "the row opens no board icon's menu (no right click): their Link and LoopBack are never offered; the node's activation acts on the node list"}, {"stateFromNodeList", kNodeActivation}}},
        {"Ruv1000MainBoard", {{"stateFromNodeList", kNodeActivation}}},
        {"Ruv1000SpanBoards", {{"localWrites", kPresetsOnly}}},
        {"Ruv300MainBoard", {{"learnsNoWrite", "its view has no memory icon, and in the walk every board position shows empty (type 255), its mobile modules too: the right click finds no icon whose menu writes; the node's activation acts on the node list"}, {"stateFromNodeList", kNodeActivation}}},
        {"Ruv4000DspXoipBoardConfig", {{"localWrites", kNet1Window}}},
        {"Ruv4000ExtendBoardCard", {{"stateFromNodeList", kCardStopReset}}},
        {"Ruv4000MainBoardCard", {{"stateFromNodeList", kCardStopReset}}},
        {"Ruv4000SignalBoardConfig", {{"localWrites", kSignalBoardLocal}}},
        {"Ruv4000TrunkBoardConfig", {{"localWrites", kPresetsOnly}}},
        {"Ruv6000ExtendBoardCard", {{"stateFromNodeList", kCardStopReset}}},
        {"Ruv6000FanAlarmConfig", {{"localWrites", kOpenerWritesAfter}, {"neverPress", kOpenerWritesAfter}}},
        {"Ruv6000FanTemperature", {{"stateFromNodeList", "the menu sets every fan's or sensor's thresholds to what the operator types in the window it opens: nothing the view read goes into that write"}}},
        {"Ruv6000MainBoardCard", {{"stateFromNodeList", kCardStopReset}}},
        {"SchemePriE1", {{"staysShutUnread", kSchemeUnread}}},
        {"SchemePriLoopBackE1", {{"staysShutUnread", kSchemeUnread}}},
        {"SchemePriLoopBackRuv1000", {{"staysShutUnread", kSchemeUnread}}},
        {"SchemeSs7E1", {{"staysShutUnread", kSchemeUnread}}},
        {"SchemeSs7LoopBackE1", {{"staysShutUnread", kSchemeUnread}}},
        {"SchemeSs7LoopBackRuv1000", {{"staysShutUnread", kSchemeUnread}}},
        {"SetNodeParameter", {{"staysShutUnread", kParametersUnread}}},
        {"SetNodeParameterRuv1000", {{"staysShutUnread", kParametersUnread}}},
        {"SetNodeParameterRuv300", {{"staysShutUnread", kParametersUnread}}},
        {"SipBoardConfig", {{"localWrites", "Ok/OK HDLC State reads the link's counters; Set ConnectIP opens the Net1 window and Set Sip Trunk Config the trunk window, each reading and writing on its own (row SipTrunkConfig)"}, {"neverPress", "the ping page's Advaced shows the ping's own parameters and turns into Default, which hides them again: the window stays with its node dialog, so a round that pressed it leaves a write's text open for the next one (the PRI row presses it)"}}},
        {"Ss7AddCicGroup", {{"localWrites", kSignalBoardLocal}, {"parentWindow", kSs7TreeEmpty}}},
        {"Ss7AddLink", {{"localWrites", kSignalBoardLocal}, {"parentWindow", kSs7TreeEmpty}}},
        {"Ss7AddLinkSet", {{"localWrites", kSignalBoardLocal}, {"parentWindow", kSs7TreeEmpty}}},
        {"Ss7AddRoute", {{"localWrites", kSignalBoardLocal}, {"parentWindow", kSs7TreeEmpty}}},
        {"Ss7AddRouteSet", {{"localWrites", kSignalBoardLocal}, {"parentWindow", kSs7TreeEmpty}}},
        {"Ss7AddStack", {{"localWrites", kSignalBoardLocal}, {"parentWindow", kSs7TreeEmpty}}},
        {"Ss7BatchCicGroups", {{"learnsNoWrite", "Save Setting writes only the rows the operator filled or changed; the walk presses it on the table as read, which sends nothing and says so (Nothing to write)"}, {"localWrites", kSignalBoardLocal}, {"parentWindow", kSs7TreeEmpty}}},
        {"Ss7BoardConfig", {{"localWrites", kSignalBoardLocal}}},
        {"Ss7CicGroupWatchAll", {{"parentWindow", "its board's or its group's read refused, there is no CIC group to watch: the group's pane is walked"}}},
        {"Ss7LinkHdlcState", {{"localWrites", kSignalBoardLocal}, {"parentWindow", kSs7TreeEmpty}}},
        {"Ss7DeleteEntities", {{"localWrites", kSignalBoardLocal}}},
        {"Ss7StackTree", {{"localWrites", kSignalBoardLocal}}},
        {"Ruv1000LedTest", {{"stateFromNodeList", "Start sends the lamp test the operator set in the window: nothing it read goes into it"}}},
        {"SpanAlias", {{"localWrites", kAliasWrittenAfter}, {"neverPress", kAliasWrittenAfter}}},
        {"Ss7BatchCicEditor", {{"localWrites", "OK and Default fill the chosen rows of the batch table; the batch window's Set writes them"}, {"parentWindow", "its reads refused, the SS7 tree holds no item whose menu opens the batch window: the board window is walked"}}},
        {"Temperature", {{"learnsNoWrite", "its OverHeatSet window writes the thresholds (row TempAlarmConfig)"}}},
        {"StopBoards", {{"stateFromNodeList", "the window lists the node's boards from its board table (the console's model) and reads nothing of its own"}}},
        {"TempAlarmConfig", {{"localWrites", "the presets fill the table only: Set writes it"}}},
        {"TrunkBoardConfig", {{"localWrites", kPresetsOnly}}},
        {"UpgradeFirmwareManager", {{"localWrites", "Default FTP starts the console's own FTP server; Modify Path and Delete change the list's rows (in Chinese Deleted reads as Delete)"}}},
        {"UserLogin", {{"localWrites", "OK logs the console in: the MC checks the password and keeps nothing; a failed login says so in its own box"}}},
        {"WatchAllCicGroups", {{"localWrites", "Set chooses the time slots the window watches, nothing the MC holds"}}},
        {"WatchAllSpanOccupiedRate", {{"localWrites", "Set sets the refresh interval; the Deletes take rows off the operator's list of spans to watch (their Chinese texts read back as the main menu's)"}}},
    };
    return kWhy;
}

// What a row's switch skips, for its record and its failures.
inline const char *switchSkips(const std::string &name)
{
    static const std::map<std::string, const char *> kSkips = {
        {"localWrites", "rule 1 leaves them open and unpressed; the rounds after it press them as no write"},
        {"stateFromNodeList", "rule 1 leaves them open and unpressed"},
        {"neverPress", "no round presses them"},
        {"staysShutUnread", "its reads refused, rule 1 holds only that it says why and sends nothing"},
        {"parentWindow", "its reads refused, the window it opens from is walked instead"},
        {"learnsNoWrite", "the reach check holds no write of it"},
    };
    const auto it = kSkips.find(name);
    return it == kSkips.end() ? "?" : it->second;
}

// The switches a row's fields turn on.
inline std::set<std::string> switchesUsed(const WalkedWindow &row)
{
    std::set<std::string> out;
    if (!row.localWrites.isEmpty())
        out.insert("localWrites");
    if (!row.stateFromNodeList.isEmpty())
        out.insert("stateFromNodeList");
    if (!row.neverPress.isEmpty())
        out.insert("neverPress");
    if (row.staysShutUnread)
        out.insert("staysShutUnread");
    return out;
}

// The reason a row gives for switch name, or null.
inline const char *switchReason(const WalkedWindow &row, const std::string &name)
{
    const auto it = switchReasons().find(row.name);
    if (it == switchReasons().end())
        return nullptr;
    const auto reason = it->second.find(name);
    return reason == it->second.end() ? nullptr : reason->second;
}

constexpr int16_t kRefusal = -11;  // "The device has no the capability"
constexpr int16_t kTimedOut = -4096;  // what a call the MC left unanswered ends with
constexpr int kShortCallMs = 700;  // a call's time-out while the MC is silent
// The codes the MC refuses with besides its usual one: -1 (a removed node),
// a positive code, and one the console has no text for.
constexpr int16_t kOtherRefusals[] = {-1, 7, -20001};

// A write the MC received: its type and body.
using SentWrite = std::pair<uint16_t, mcsim::Bytes>;

// A control pressed, and the writes the MC received meanwhile (its
// record from at to to).
struct Pressed {
    krig::Control control;
    std::vector<SentWrite> writes;
    size_t at = 0, to = 0;
};

// The kind of unit a write operation's first argument names, read from its
// name as the gate's table reads it (kestrun/CMakeLists.txt).
inline RuvUnit::Kind unitKindOfOp(const QString &op)
{
    static const QRegularExpression kPrd(QStringLiteral("^OAM_(mc_[a-z]+prd$|prd_)"));
    static const QRegularExpression kM3gc(QStringLiteral("^OAM_(mc_[a-z]+m3gc$|m3gc_)"));
    static const QRegularExpression kMcOwn(QStringLiteral("^OAM_mc_(?!.*(node|net1conn))"));
    if (kPrd.match(op).hasMatch())
        return RuvUnit::Prd;
    if (kM3gc.match(op).hasMatch())
        return RuvUnit::M3gc;
    return kMcOwn.match(op).hasMatch() ? RuvUnit::None : RuvUnit::Node;
}

// The writes the gate let through, each with the unit it names, as the MC's
// record stood when the call ended; every call is passed on to the watch it
// wraps. The gate tells the watch the first argument's number only: a write
// whose number it does not tell (its first argument a structure), or that
// names more nodes inside its request (a circuit group's trunk node),
// counts as naming every unit of its kind.
class SentUnits : public RuvMcGate::CallWatch {
public:
    SentUnits(const mcsim::Server &mc, RuvMcGate::CallWatch &next) : mc_(mc), next_(next)
    {
        static const QStringList kInnerNodes = {"OAM_ss7_setcicgrp", "OAM_ss7_grs", "OAM_ss7_cgb", "OAM_ss7_cgu"};
        for (const RuvMcOpName &o : RuvMcGate::ops())
            if (o.role == RuvMcRole::Write)
                ops_.insert({o.op, {unitKindOfOp(QLatin1String(o.name)), kInnerNodes.contains(QLatin1String(o.name))}});
    }
    SentUnits(const SentUnits &) = delete;
    SentUnits &operator=(const SentUnits &) = delete;

    bool everyThread() const override { return true; }
    void callBegins(const void *op, int node) override { next_.callBegins(op, node); }
    void callEnds(const void *op, int node) override
    {
        next_.callEnds(op, node);
        const auto it = ops_.find(op);
        if (it == ops_.end() || RuvMcGate::lastCallRefused() || RuvMcGate::lastCallLeftOut())
            return;
        std::lock_guard lock(mu_);
        sent_.push_back({mc_.recorder().size(), it->second.kind, it->second.inner ? -1 : node});
    }

    // A write let through that names unit ended while the MC's record went from at to to.
    bool named(RuvUnit unit, size_t at, size_t to) const
    {
        std::lock_guard lock(mu_);
        return std::any_of(sent_.begin(), sent_.end(), [&](const Sent &s) {
            return s.end >= at && s.end <= to && s.kind == unit.kind && (s.number < 0 || s.number == unit.number);
        });
    }

private:
    struct Op {
        RuvUnit::Kind kind;
        bool inner;
    };
    struct Sent {
        size_t end;
        RuvUnit::Kind kind;
        int number;
    };
    const mcsim::Server &mc_;
    RuvMcGate::CallWatch &next_;
    std::map<const void *, Op> ops_;
    mutable std::mutex mu_;
    std::vector<Sent> sent_;
};

class WindowWalk : public krig::ChassisWindowTest, public ::testing::WithParamInterface<WalkedWindow> {
public:
    WindowWalk() : krig::ChassisWindowTest("windowwalk") {}

    void SetUp() override
    {
        krig::ChassisWindowTest::SetUp();
        RuvMcGate::reset();
        // Each XOIP and 3G board has its default gateway, as on a network
        // in use: its gateway page shows one, and its Set writes it.
        for (const mcsim::Node &n : rig.mc.network().nodes())
            ASSERT_TRUE(rig.mc.network().updateNode(n.number, [](mcsim::Node &x) {
                for (const auto &[at, board] : x.boards)
                    if (at.group == mcsim::SlotGroup::C && (board.type == mcsim::kBrdXoip || board.type == mcsim::kBrdM3g))
                        x.voip.gateways[at.index] = "192.0.2." + std::to_string(at.index + 1);
            }));
        if (GetParam().beforeLink)
            GetParam().beforeLink(rig);
        ASSERT_NO_FATAL_FAILURE(link());
        ASSERT_TRUE(krig::waitFor([&] {
            for (int n = 0; n < 4; ++n)
                if (!boardsAsAtMc(n))
                    return false;
            return true;
        }));
        // The pollers wait while a window is walked (they learned the
        // network): every read the MC gets is then the window's, those of the
        // pollers' types too, so each can be refused alone.
        pausePollers();
        boxes.answer = QMessageBox::Ok;
        // Which operation sends each write, on any thread.
        RuvMcGate::setCallWatch(&sentUnits_);
        run_ = krig::walkRun();
    }

    void TearDown() override
    {
        expectNoSecretTold();
        if (recordsReach())
            recordReach();
        rig.control("unscript");
        OAM_sr_settimeout(22000);
        RuvMcGate::reset();
        krig::ChassisWindowTest::TearDown();
        RuvMcGate::setCallWatch(nullptr);
    }

    // The console's pollers ask nothing until they are let go again (a
    // turn under way ends first).
    void pausePollers()
    {
        window->devManager->setPollPeriodMs(3600 * 1000);
        quiet();
    }

    // The console's board table holds node n's slots as the MC holds them
    // now: a poll read them, not only the node's entry (the table's record
    // exists before its slots are read, and a model that went keeps its
    // empty slots until the next poll).
    bool boardsAsAtMc(int n)
    {
        const auto number = static_cast<uint8_t>(n);
        const std::optional<mcsim::Node> node = rig.mc.network().node(number);
        std::optional<mcsim::SlotTable> want = rig.mc.network().slotTable(number);
        if (!node || !want)
            return false;
        CRuvBoardInfo::placeFixedSignallingBoards(node->type, want->c.data());
        const NODE_BOARD_INFO b = boards(n);
        return b.exist && b.cNode == number && std::equal(want->c.begin(), want->c.end(), b.cSlotType) &&
               std::equal(want->r.begin(), want->r.end(), b.rSlotType) &&
               std::equal(want->t.begin(), want->t.end(), b.tSlotType) && b.slot2Type == want->slot2;
    }

    // The board type node n's board table shows at slot (kBrdNone: none).
    int shownBoard(int n, mcsim::SlotAddr slot) const
    {
        const NODE_BOARD_INFO b = boards(n);
        switch (slot.group) {
        case mcsim::SlotGroup::C: return b.cSlotType[slot.index];
        case mcsim::SlotGroup::R: return b.rSlotType[slot.index];
        case mcsim::SlotGroup::T: return b.tSlotType[slot.index];
        default: return b.slot2Type;
        }
    }

    // ---- what the walk reached ------------------------------------------------------------------

    // A row drove the window w is in: it pressed, typed or chose something there.
    void drove(const QWidget *w)
    {
        if (w)
            walked_.insert(krig::windowKey(w->window()));
    }

    // The console classes of what a row walks, w and everything in it: the
    // code the row drives (and the writes that code calls).
    void partsOf(const QWidget *w)
    {
        parts_.insert(krig::classOf(w));
        for (const QWidget *c : w->findChildren<QWidget *>())
            parts_.insert(krig::classOf(c));
    }

    // The operations that sent a write since the last time, while the
    // window's reads were answered: the row learned them.
    void learnWriteOps()
    {
        for (const std::string &op : writeOps_.take())
            wroteOps_.insert(op);
    }

    // The row's opener walks the window the row's own opens from, which
    // offers nothing to open it with (its reads refused).
    void fellBack()
    {
        EXPECT_NE(switchReason(GetParam(), "parentWindow"), nullptr)
            << "the row walks the window its own opens from: say why in switchReasons()";
    }

    // Each switch the row turns on says why, and no reason stands for a switch it does not use.
    void expectSwitchesExplained(const WalkedWindow &row) const
    {
        QStringList unexplained, stale;
        const std::set<std::string> used = switchesUsed(row);
        for (const std::string &s : used)
            if (!switchReason(row, s))
                unexplained << QString::fromStdString(s);
        const auto it = switchReasons().find(row.name);
        if (it != switchReasons().end())
            for (const auto &[name, why] : it->second)
                if (!used.count(name) && name != "parentWindow" && name != "learnsNoWrite")
                    stale << QString::fromStdString(name);
        EXPECT_EQ(unexplained.join(QLatin1Char(',')).toStdString(), "") << "switches without a reason in switchReasons()";
        EXPECT_EQ(stale.join(QLatin1Char(',')).toStdString(), "") << "reasons for switches the row does not use";
    }

    // Does this row record what it reached (the fit groups do not)?
    virtual bool recordsReach() const { return true; }

    // What this row walked, saw shown and wrote, for the check that every
    // window class and every write of the console is reached
    // (walk_reach_test.cpp): one file per row in the build tree, headed by
    // the run it belongs to.
    void recordReach() const
    {
        QDir().mkpath(QStringLiteral(KESTRUN_WALK_DIR));
        QFile file(QStringLiteral(KESTRUN_WALK_DIR "/%1.txt").arg(QLatin1String(GetParam().name)));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
            ADD_FAILURE() << "cannot write " << file.fileName().toStdString();
            return;
        }
        file.write(("run " + run_ + "\n").c_str());
        for (const std::string &c : walked_)
            file.write(("walked " + c + "\n").c_str());
        for (const std::string &c : shown_.classes())
            file.write(("shown " + c + "\n").c_str());
        for (const std::string &c : parts_)
            file.write(("part " + c + "\n").c_str());
        for (const std::string &op : wroteOps_)
            file.write(("wrote " + op + "\n").c_str());
        const auto reasons = switchReasons().find(GetParam().name);
        if (reasons != switchReasons().end())
            for (const auto &[name, why] : reasons->second)
                file.write(("switch " + name + ": " + switchSkips(name) + "; " + why + "\n").c_str());
    }

    // ---- opening -----------------------------------------------------------------------------

    // Node n's icon in the work view, current, working and active, with its menu's states set.
    RuvNodeContextMenu *nodeMenu(int n)
    {
        static const RUVMODULETYPE kTypes[] = {RUV_MODULE_RUV6000, RUV_MODULE_RUV4000, RUV_MODULE_RUV1000,
                                               RUV_MODULE_RUV300};
        static const char *const kImages[] = {":/images/ruv6000_active.bmp", ":/images/ruv4000_active.bmp",
                                              ":/images/ruv1000_active.bmp", ":/images/ruv300_active.bmp"};
        RuvResWorkView *view = window->workView;
        RuvNodeContextMenu *menus[] = {view->ruv6000Menu(), view->ruv4000Menu(), view->ruv1000Menu(),
                                       view->ruv300Menu()};
        RuvResourceModule *item = nullptr;
        for (RuvResourceModule *m : view->moduleList())
            if (m->nodeNo() == n && m->moduleType() == kTypes[n])
                item = m;
        if (!item) {
            auto *line = new RuvResLineItem();
            if (!view->addModuleItem(&item, line, kTypes[n], QString::fromLatin1(kImages[n]), 10 + n,
                                     view->takeFreePosition(), n, QStringLiteral("192.168.10.1%1").arg(n), 0))
                return nullptr;
            view->setCurrentLine(line);
        }
        view->setCurrentModule(item);
        item->setWorking(true);
        item->setActive();
        menus[n]->applyPopupStates();
        return menus[n];
    }

    // Triggers node n's menu entry; the window it opens (of class T) is walked.
    template <class T>
    void fromNodeMenu(int n, M::Entry entry, const Body &body, bool modal = false)
    {
        openedNode_ = n;
        RuvNodeContextMenu *menu = nodeMenu(n);
        ASSERT_NE(menu, nullptr);
        QAction *act = menu->action(entry);
        ASSERT_NE(act, nullptr);
        ASSERT_TRUE(act->isEnabled()) << act->text().toStdString();
        if (modal)
            runModal<T>([act] { act->trigger(); }, body);
        else
            shown<T>([act] { act->trigger(); }, body);
    }

    // The main window's menu entry whose English text is source.
    QAction *mainAction(const char *source) const
    {
        const QString text = QCoreApplication::translate("OamMainWindow", source);
        for (QAction *a : window->findChildren<QAction *>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    template <class T>
    void fromMainMenu(const char *source, const Body &body, bool modal = false)
    {
        QAction *act = mainAction(source);
        ASSERT_NE(act, nullptr) << source;
        ASSERT_TRUE(act->isEnabled()) << source;
        if (modal)
            runModal<T>([act] { act->trigger(); }, body);
        else
            shown<T>([act] { act->trigger(); }, body);
    }

    // trigger opens a modal window of class T: body runs inside its loop,
    // then the window closes.
    template <class T>
    void runModal(const std::function<void()> &trigger, const Body &body)
    {
        bool walked = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            auto *w = qobject_cast<T *>(QApplication::activeModalWidget());
            if (walked || !w || !w->isVisible())
                return;
            walked = true;
            watch.stop();
            QPointer<T> held(w);
            body(w);
            if (held)
                held->close();
        });
        watch.start(10);
        trigger();
        watch.stop();
        EXPECT_TRUE(walked || openUnlessShut_) << "the window never opened";
    }

    // trigger shows a window of class T: body runs on it, then it closes.
    template <class T>
    void shown(const std::function<void()> &trigger, const Body &body)
    {
        trigger();
        T *w = nullptr;
        ASSERT_TRUE(krig::waitFor([&] {
            for (QWidget *top : QApplication::topLevelWidgets())
                if (auto *t = qobject_cast<T *>(top); t && t->isVisible())
                    w = t;
            return w != nullptr;
        })) << "the window never opened";
        QPointer<T> held(w);
        body(w);
        if (held)
            held->close();
        QCoreApplication::processEvents();
    }

    // ---- what the MC got and what the console said -------------------------------------------------

    // The writes the MC received so far (counted on from the last count).
    size_t writesReceived() const
    {
        for (const mcsim::Record &r : receivedSince(countedTo_)) {
            countedTo_ = std::max(countedTo_, r.index + 1);
            writesCounted_ += krig::isWrite(r) ? 1 : 0;
        }
        return writesCounted_;
    }

    // Where the MC's record of what it received stands now.
    size_t mark() const { return rig.mc.recorder().size(); }
    std::vector<mcsim::Record> receivedSince(size_t at) const
    {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.from = at;
        return rig.mc.recorder().find(m);
    }
    // The writes the MC received since at.
    std::vector<SentWrite> writesSince(size_t at) const
    {
        std::vector<SentWrite> out;
        for (const mcsim::Record &r : receivedSince(at))
            if (krig::isWrite(r))
                out.emplace_back(r.mt, mcsim::Bytes(r.bytes.begin() + std::min(r.bytes.size(), mcsim::kHeadSize),
                                                    r.bytes.end()));
        return out;
    }
    // The window's reads since at: each request type once, in order, but the
    // writes and what the console asks with no window open.
    std::vector<uint16_t> readsSince(size_t at) const
    {
        std::vector<uint16_t> out;
        for (const mcsim::Record &r : receivedSince(at))
            if (!krig::isWrite(r) && !krig::libraryOwn(r.mt) &&
                std::find(out.begin(), out.end(), r.mt) == out.end())
                out.push_back(r.mt);
        return out;
    }
    // Lets what the window started settle, then waits until the MC has
    // received nothing for a moment (a reader thread's requests come in too)
    // and the window is no longer busy (busyWhile).
    void quiet()
    {
        do {
            QElapsedTimer clock, still;
            clock.start();
            still.start();
            size_t last = mark();
            for (int turns = 0; turns < 3 || (still.elapsed() < 60 && clock.elapsed() < 3000); ++turns) {
                QTest::qWait(5);
                if (mark() != last) {
                    last = mark();
                    still.restart();
                }
            }
        } while (busy_ && busy_() && krig::waitFor([this] { return !busy_(); }));
    }

    // While it lives, the walk counts the window as busy whenever busy()
    // says so: work it starts later (a load behind a timer) shuts its
    // writes meanwhile, and a press then would find them shut.
    class BusyWhile {
    public:
        BusyWhile(WindowWalk &t, std::function<bool()> busy) : t_(t), before_(std::move(t.busy_))
        {
            t_.busy_ = std::move(busy);
        }
        ~BusyWhile() { t_.busy_ = std::move(before_); }
        BusyWhile(const BusyWhile &) = delete;
        BusyWhile &operator=(const BusyWhile &) = delete;

    private:
        WindowWalk &t_;
        std::function<bool()> before_;
    };

    static QString hex(const mcsim::Bytes &b)
    {
        return QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size())).toHex(' '));
    }
    static QString writeText(const SentWrite &w)
    {
        return QStringLiteral("%1 [%2]").arg(w.first, 4, 16, QLatin1Char('0')).arg(hex(w.second));
    }

    // Every write the MC receives is refused with code (silent: its answer
    // lost as well); reads are answered, but for those scripted after this.
    // A write is never applied: what one round did to the MC would change
    // what the next one opens (a board stopped, or down for its reset).
    // (A type that carries reads as well, a transparent message, is left
    // answered: a script cannot tell its writes from its reads.)
    void refuseWrites(int16_t code, bool silent = false)
    {
        for (const mcsim::WriteRequest &w : mcsim::WriteRequests()) {
            if (w.writes)
                continue;
            mcsim::Script script;
            script.mt = w.mt;
            script.silent = silent;
            script.ret = code;
            rig.mc.script(script);
        }
    }
    // The next request of type mt (only that one) is refused with code, or left unanswered.
    void refuseNext(uint16_t mt, int16_t code, bool silent)
    {
        mcsim::Script script;
        script.mt = mt;
        script.times = 1;
        if (silent)
            script.silent = true;
        else
            script.ret = code;
        rig.mc.script(script);
    }

    void refuseAll(int16_t code = kRefusal)
    {
        ASSERT_EQ(rig.control("refuse all " + std::to_string(code)).rfind("ok", 0), 0u);
    }
    void silenceAll()
    {
        OAM_sr_settimeout(kShortCallMs);
        ASSERT_EQ(rig.control("silence all").rfind("ok", 0), 0u);
    }
    // The MC answers again; once the silence is over the windows ask again.
    void answerAgain()
    {
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
        // A read of the walk's own that the MC answers tells the gate at
        // once, as the pollers' next round would.
        // (On a thread of its own: a worker's call asks whatever pass the
        // GUI thread is in, and the pollers wait.)
        ASSERT_TRUE(krig::waitFor(
            [] {
                if (RuvMcGate::mcSilent())
                    std::thread([] {
                        COM_BOARD_INFO info{};
                        RuvMcGated<&OAM_com_getbrdinfo>::call(0, 0, BRD_TYPE_MB, &info, 0);
                    }).join();
                return !RuvMcGate::mcSilent();
            },
            30000));
        OAM_sr_settimeout(22000);
    }

    // Returns once the MC got every request the console sent before: one
    // read of its own behind them on the same link (answered, refused or
    // left unanswered, it comes after them).
    void mcHasAllSent()
    {
        // A read the MC answers (or refuses, or leaves to its time-out) on
        // the same link: the node record would come from Telvord's own copy.
        COM_BOARD_INFO info{};
        OAM_com_getbrdinfo(0, 0, BRD_TYPE_MB, &info, 0);
    }

    // The stand-in MC, for rows that give a node what their window needs.
    krig::McRig &mc() { return rig; }
    // The work view, for rows opened from its icons' menus.
    RuvResWorkView *workView() const { return window->workView; }

    struct Said {
        size_t boxes = 0, lines = 0, runLines = 0, ownRunLines = 0;
    };
    Said said() const
    {
        return {boxes.shown.size(), static_cast<size_t>(window->moduleStateMsgList.size()),
                static_cast<size_t>(runLines_.size()), static_cast<size_t>(ownRunLog().size())};
    }

    // The log of the run window a row walks (a firmware run tells each
    // step there, its failures in red), a line each, as the progress
    // windows' lines read; empty for any other window.
    QStringList ownRunLog() const
    {
        QStringList out;
        if (!walkedRun_)
            return out;
        for (QTextBlock b = walkedRun_->logView()->document()->begin(); b.isValid(); b = b.next()) {
            const bool red = b.begin() != b.end() && b.begin().fragment().charFormat().foreground().color() == Qt::red;
            out << (red ? QStringLiteral("<font color=red>") : QStringLiteral("<font>")) + b.text().toHtmlEscaped() +
                       QStringLiteral("</font>");
        }
        return out;
    }

    // The message log's lines since at, oldest first (the log puts the newest on top).
    QStringList logSince(const Said &at) const
    {
        const QStringList &log = window->moduleStateMsgList;
        QStringList out;
        for (int i = static_cast<int>(log.size() - static_cast<int>(at.lines)) - 1; i >= 0; --i)
            out << log[i];
        return out;
    }

    QStringList boxesSince(const Said &at, MsgBoxKind kind) const
    {
        QStringList out;
        for (size_t i = at.boxes; i < boxes.shown.size(); ++i)
            if (boxes.shown[i].kind == kind)
                out << boxes.shown[i].text;
        return out;
    }
    // Lines of the message log and of runs' progress windows since at.
    QStringList linesSince(const Said &at, bool red) const
    {
        QStringList out;
        for (const QString &line : logSince(at))
            if (line.startsWith(QStringLiteral("<font color=red>")) == red)
                out << line;
        static const QRegularExpression kRed(QStringLiteral("color:#ff0000|color=red"));
        for (int i = static_cast<int>(at.runLines); i < runLines_.size(); ++i)
            if (kRed.match(runLines_[i]).hasMatch() == red)
                out << runLines_[i];
        const QStringList own = ownRunLog();
        for (int i = static_cast<int>(at.ownRunLines); i < own.size(); ++i)
            if (kRed.match(own[i]).hasMatch() == red)
                out << own[i];
        return out;
    }
    // A failure was told since at with its reason: in a box or a red message-log line.
    bool failureSince(const Said &at, const QString &reason) const
    {
        for (size_t i = at.boxes; i < boxes.shown.size(); ++i)
            if (boxes.shown[i].kind != MsgBoxKind::Info && boxes.shown[i].text.contains(reason))
                return true;
        for (const QString &line : linesSince(at, true))
            if (line.contains(reason.toHtmlEscaped()))
                return true;
        return false;
    }
    // The same, the reason in the console's words (with its lead or without)
    // or in Telvord's own (some windows quote the library's text of the error).
    bool failureSince(const Said &at, int16_t code) const
    {
        if (failureSince(at, errorText(code)) || failureSince(at, bareErrorText(code)))
            return true;
        const char *own = OAM_sr_errmsgp(code);
        return own && failureSince(at, fromConsole(own));
    }
    // A success was told since at: an information box or a message-log line that says so.
    QStringList successSince(const Said &at) const
    {
        // An information box that there was nothing to do tells no success.
        static const QRegularExpression kNothing(QStringLiteral("^(Nothing to |\u6CA1\u6709\u8981)"));
        QStringList out = boxesSince(at, MsgBoxKind::Info);
        out.erase(std::remove_if(out.begin(), out.end(), [](const QString &box) { return kNothing.match(box).hasMatch(); }),
                  out.end());
        static const QRegularExpression kSuccess(QStringLiteral("succe|\u6210\u529F"),
                                                 QRegularExpression::CaseInsensitiveOption);
        for (const QString &line : linesSince(at, false))
            if (kSuccess.match(line).hasMatch())
                out << line;
        return out;
    }

    // Everything the console said since at, for a failure's message.
    QString toldSince(const Said &at) const
    {
        QStringList out;
        for (size_t i = at.boxes; i < boxes.shown.size(); ++i)
            out << QStringLiteral("box %1: %2").arg(int(boxes.shown[i].kind)).arg(boxes.shown[i].text);
        for (const QString &line : logSince(at))
            out << QStringLiteral("line: ") + line;
        for (int i = static_cast<int>(at.runLines); i < runLines_.size(); ++i)
            out << QStringLiteral("run: ") + runLines_[i];
        const QStringList own = ownRunLog();
        for (int i = static_cast<int>(at.ownRunLines); i < own.size(); ++i)
            out << QStringLiteral("its run: ") + own[i];
        return out.join(QLatin1Char('\n'));
    }

    // ---- the rules --------------------------------------------------------------------------------

    // Lets what the window started settle: posted boxes shown, queued reads made.
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Sub-windows a press opens are closed at once: the walk visits them
    // in their own rows. A run's progress window is closed once its run
    // ended; its lines are kept with the message log's.
    // Where the walk learns a window's writes, a dialog a press opens is
    // filled as the row says (its fills) and taken with its OK (when open)
    // instead: what its opener writes then is the press's write (a span's
    // alias, a dropped unit, thresholds typed).
    class ClosesOthers {
    public:
        // popups: menus that open (a tool button's) are closed too; accept:
        // a dialog of the console's is taken with its OK, once fill filled it.
        ClosesOthers(QWidget *w, QStringList *runLines, bool popups = false, const krig::ShownTexts *accept = nullptr,
                     std::function<void(QWidget *)> fill = {})
            : w_(w)
        {
            QObject::connect(&timer_, &QTimer::timeout, [this, runLines, popups, accept, fill] {
                if (popups)
                    krig::closePopups();
                QWidget *m = QApplication::activeModalWidget();
                if (!m || (w_ && m == w_->window()))
                    return;
                if (auto *run = qobject_cast<RuvProgressWarnDlg *>(m)) {
                    if (!run->finished())
                        return;
                    *runLines << run->messageView()->toHtml().split(QStringLiteral("<br />"));
                }
                if (accept && qobject_cast<QDialog *>(m) && !qobject_cast<RuvProgressWarnDlg *>(m) &&
                    !krig::qtsOwnDialog(krig::classOf(m)) && !accepted_.contains(m)) {
                    accepted_.insert(m);
                    if (fill)
                        fill(m);
                    for (QAbstractButton *b : m->findChildren<QAbstractButton *>())
                        if (b->isVisible() && b->isEnabled() && accept->isOneOf(b->text(), {QStringLiteral("OK")})) {
                            b->click();
                            return;
                        }
                }
                m->close();
            });
            timer_.start(10);
        }

    private:
        QPointer<QWidget> w_;
        QTimer timer_;
        QSet<QWidget *> accepted_;
    };

    // The views of a window whose cells the operator edits.
    static QList<QAbstractItemView *> editedViews(QWidget *w)
    {
        QList<QAbstractItemView *> out;
        for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>())
            if (krig::partOf(v, w) && v->model() && !qobject_cast<QHeaderView *>(v) &&
                !qobject_cast<QComboBox *>(v->parentWidget()) && v->editTriggers() != QAbstractItemView::NoEditTriggers)
                out << v;
        return out;
    }

    // Every index of a model, rows of every depth, each column.
    static void eachIndex(const QAbstractItemModel *m, const QModelIndex &parent,
                          const std::function<void(const QModelIndex &)> &f)
    {
        for (int r = 0; r < m->rowCount(parent); ++r)
            for (int c = 0; c < m->columnCount(parent); ++c) {
                const QModelIndex at = m->index(r, c, parent);
                f(at);
                if (c == 0 && m->hasChildren(at))
                    eachIndex(m, at, f);
            }
    }

    QString cellName(const QModelIndex &at) const
    {
        QString header = texts_.english(at.model()->headerData(at.column(), Qt::Horizontal).toString());
        if (header.isEmpty())
            header = QStringLiteral("column %1").arg(at.column());
        return QStringLiteral("cell %1").arg(header);
    }

    // Check boxes that are the operator's choice for what a write does or
    // what a view lists, read from nowhere: they may show a choice.
    static bool ownChoice(const QString &name)
    {
        static const QStringList kChoices = {
            "Show All Span",  // which spans a list shows
            "ALL",            // every time slot ticked for a block, unblock or reset
            "Forced Setting",  // the second port set even where the board refuses it
            "Reset immediately after updatefirmware",
            "Active",   // an entity activated once added
            "Refresh",  // the tree read again once added
            "MTP2", "MTP3", "ISUP",  // which layers' alarms the alarm page lists
        };
        return kChoices.contains(name);
    }

    // On a page whose settings are the console's own: a statistics page's
    // refresh interval (its Set sets it), a ping's target and parameters.
    static bool onLocalPage(const QObject *o)
    {
        for (const QObject *a = o->parent(); a; a = a->parent())
            if (a->inherits("StatinfoTabPage") || a->inherits("RuvSipTrunkStatinfoTabpage") ||
                a->inherits("RuvPingTabPage"))
                return true;
        return false;
    }

    // What the fields, boxes and cells of a form that writes show.
    QStringList fieldsShowing(const WalkedWindow &row, QWidget *w) const
    {
        QStringList out;
        const auto local = [&](const QWidget *f) {
            return onLocalPage(f) || row.localFields.contains(texts_.english(krig::fieldName(f)), Qt::CaseInsensitive);
        };
        for (QLineEdit *e : w->findChildren<QLineEdit *>()) {
            // A field shut for good shows what was read; it is not sent.
            if (!krig::partOf(e, w) || e->isReadOnly() || !e->isEnabledTo(w) ||
                qobject_cast<QComboBox *>(e->parentWidget()) || qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                continue;
            if (!e->text().isEmpty() && !local(e))
                out << QStringLiteral("%1 shows \"%2\"").arg(texts_.english(krig::fieldName(e)), e->text());
        }
        for (RuvCodeCombo *c : w->findChildren<RuvCodeCombo *>())
            if (krig::partOf(c, w) && c->isEnabledTo(w) && c->currentIndex() >= 0 && !local(c))
                out << QStringLiteral("%1 shows \"%2\"").arg(texts_.english(krig::fieldName(c)), c->currentText());
        for (QAbstractSpinBox *b : w->findChildren<QAbstractSpinBox *>())
            if (krig::partOf(b, w) && b->isEnabledTo(w) && !b->isReadOnly() && !b->text().isEmpty() && !local(b))
                out << QStringLiteral("%1 shows \"%2\"").arg(texts_.english(krig::fieldName(b)), b->text());
        // A plain combo box that a write sends: it shows no choice unread
        // either (its "==Select==" is none).
        static const QRegularExpression kNoChoice(QStringLiteral("^[=\\-\\s]*Select[=\\-\\s]*$"),
                                                  QRegularExpression::CaseInsensitiveOption);
        for (QComboBox *c : w->findChildren<QComboBox *>())
            if (!qobject_cast<RuvCodeCombo *>(c) && krig::partOf(c, w) && c->isEnabledTo(w) && c->currentIndex() >= 0 &&
                !c->currentText().isEmpty() && !kNoChoice.match(texts_.english(c->currentText())).hasMatch() &&
                !local(c) && !ownChoice(texts_.english(krig::fieldName(c))) &&
                !qobject_cast<QAbstractItemView *>(c->parentWidget()) && !c->parentWidget()->inherits("QAbstractItemView"))
                out << QStringLiteral("%1 shows \"%2\"").arg(texts_.english(krig::fieldName(c)), c->currentText());
        for (QCheckBox *b : w->findChildren<QCheckBox *>())
            if (krig::partOf(b, w) && b->isEnabledTo(w) && b->checkState() != Qt::Unchecked && !local(b) &&
                !ownChoice(texts_.english(krig::fieldName(b))))
                out << QStringLiteral("%1 is ticked").arg(texts_.english(krig::fieldName(b)));
        for (QRadioButton *b : w->findChildren<QRadioButton *>())
            if (krig::partOf(b, w) && b->isEnabledTo(w) && b->isChecked() && !local(b) &&
                !ownChoice(texts_.english(krig::fieldName(b))))
                out << QStringLiteral("%1 is chosen").arg(texts_.english(krig::fieldName(b)));
        for (QTextEdit *e : w->findChildren<QTextEdit *>())
            if (krig::partOf(e, w) && e->isEnabledTo(w) && !e->isReadOnly() && !e->toPlainText().isEmpty() && !local(e))
                out << QStringLiteral("%1 shows \"%2\"").arg(texts_.english(krig::fieldName(e)), e->toPlainText().left(40));
        for (QPlainTextEdit *e : w->findChildren<QPlainTextEdit *>())
            if (krig::partOf(e, w) && e->isEnabledTo(w) && !e->isReadOnly() && !e->toPlainText().isEmpty() && !local(e))
                out << QStringLiteral("%1 shows \"%2\"").arg(texts_.english(krig::fieldName(e)), e->toPlainText().left(40));
        for (QAbstractItemView *v : editedViews(w))
            eachIndex(v->model(), {}, [&](const QModelIndex &at) {
                const Qt::ItemFlags flags = v->model()->flags(at);
                const QString name = cellName(at);
                if (!(flags & Qt::ItemIsEnabled) || row.localFields.contains(name))
                    return;
                const QString text = at.data(Qt::DisplayRole).toString();
                if ((flags & Qt::ItemIsEditable) && !text.isEmpty())
                    out << QStringLiteral("%1 (row %2) shows \"%3\"").arg(name).arg(at.row()).arg(text);
                if ((flags & Qt::ItemIsUserCheckable) && at.data(Qt::CheckStateRole).toInt() != Qt::Unchecked)
                    out << QStringLiteral("%1 (row %2) is ticked").arg(name).arg(at.row());
            });
        return out;
    }

    krig::Writes writesOf(const WalkedWindow &row, QWidget *w) const
    {
        krig::Writes out = krig::findWrites(w, texts_, [this, &row](const QObject *o) {
            // A statistics page's Set sets how often it refreshes, nothing the MC holds.
            if (onLocalPage(o))
                return true;
            if (auto *b = qobject_cast<const QAbstractButton *>(o))
                return row.localWrites.contains(texts_.english(krig::plainText(b->text())), Qt::CaseInsensitive);
            if (auto *a = qobject_cast<const QAction *>(o))
                return row.localWrites.contains(texts_.english(krig::plainText(a->text())), Qt::CaseInsensitive);
            return false;
        });
        // A row's own writes, unless their text already named them.
        const auto found = [](const auto &list, const QObject *o) {
            return std::any_of(list.begin(), list.end(), [o](const auto &p) { return p.data() == o; });
        };
        for (QAbstractButton *b : w->findChildren<QAbstractButton *>())
            if (krig::partOf(b, w) && texts_.isOneOf(b->text(), row.writes) &&
                !found(out.buttons, b))
                out.buttons.emplace_back(b);
        for (QAction *a : w->findChildren<QAction *>())
            if (!a->isSeparator() && !a->menu() && texts_.isOneOf(a->text(), row.writes) &&
                !found(out.actions, a))
                out.actions.emplace_back(a);
        // And the buttons and actions the MC got a write from when the window's reads were answered.
        for (const krig::Control &c : krig::sameControls(w, texts_, writers_)) {
            if (namesOneOf(c, row.localWrites))
                continue;
            if (auto *b = qobject_cast<QAbstractButton *>(c.object.data()); b && !found(out.buttons, b))
                out.buttons.emplace_back(b);
            if (auto *a = qobject_cast<QAction *>(c.object.data()); a && !found(out.actions, a))
                out.actions.emplace_back(a);
        }
        return out;
    }

    // The form shows nothing a write would send, its writes are shut, and
    // pressed anyway none reaches the MC; nor does any control that is open
    // (everything: each of the window's; else those that wrote when its reads
    // were answered). when says when.
    void expectShut(const WalkedWindow &row, QWidget *w, const char *when, bool everything = false)
    {
        SCOPED_TRACE(when);
        quiet();
        EXPECT_EQ(fieldsShowing(row, w).join(QLatin1Char('\n')).toStdString(), "");
        krig::Writes writes = writesOf(row, w);
        const auto fromNodeList = [&](const auto &p) {
            return p && texts_.isOneOf(p->text(), row.stateFromNodeList);
        };
        writes.buttons.erase(std::remove_if(writes.buttons.begin(), writes.buttons.end(), fromNodeList),
                             writes.buttons.end());
        writes.actions.erase(std::remove_if(writes.actions.begin(), writes.actions.end(), fromNodeList),
                             writes.actions.end());
        QStringList open;
        for (const auto &b : writes.buttons)
            if (b && krig::isOpen(b))
                open << krig::writeName(b);
        // An entry of a menu that pops up is set when its menu opens: one
        // not opened since the window did offers nothing yet.
        for (const auto &a : writes.actions)
            if (a && krig::isOpen(a) && (!krig::onlyInPopups(a) || inShownMenu(a)))
                open << krig::writeName(a);
        EXPECT_EQ(open.join(QLatin1Char('\n')).toStdString(), "");
        const size_t before = writesReceived();
        const Said at = said();
        {
            ClosesOthers closer(w, &runLines_);
            for (const auto &b : writes.buttons)
                if (b) {
                    SCOPED_TRACE(krig::writeName(b).toStdString());
                    drove(w);
                    krig::pressAnyway(b);
                    settle();
                    EXPECT_EQ(writesReceived(), before);
                }
            for (const auto &a : writes.actions)
                if (a) {
                    SCOPED_TRACE(krig::writeName(a).toStdString());
                    drove(w);
                    krig::pressAnyway(a);
                    settle();
                    EXPECT_EQ(writesReceived(), before);
                }
        }
        std::vector<krig::Control> controls =
            everything ? krig::controlsOf(w, texts_, shown_.menus(), row.menuItems)
                       : krig::sameControls(w, texts_, writers_);
        // The node's own activation acts on the node list's state, no read of the window.
        controls.erase(std::remove_if(controls.begin(), controls.end(),
                                      [&](const krig::Control &c) { return namesOneOf(c, row.stateFromNodeList); }),
                       controls.end());
        QStringList wrote;
        for (const Pressed &p : pressEach(row, w, controls))
            for (const SentWrite &sent : p.writes)
                wrote << QStringLiteral("%1 sent %2").arg(p.control.key, writeText(sent));
        EXPECT_EQ(wrote.join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_EQ(successSince(at).join(QLatin1Char('\n')).toStdString(), "");
    }

    // An action of a menu shown since the window opened.
    bool inShownMenu(const QAction *a) const
    {
        const QList<QWidget *> menus = a->associatedWidgets();
        return std::any_of(menus.begin(), menus.end(),
                           [&](const QWidget *m) { return shown_.menus().contains(qobject_cast<const QMenu *>(m)); });
    }

    // c's text is one of sources (in English or translated).
    bool namesOneOf(const krig::Control &c, const QStringList &sources) const
    {
        if (!c.entry.isEmpty())
            return texts_.isOneOf(c.entry.section(QStringLiteral(" > "), -1), sources);
        if (auto *b = qobject_cast<const QAbstractButton *>(c.object.data()))
            return texts_.isOneOf(b->text(), sources);
        if (auto *a = qobject_cast<const QAction *>(c.object.data()))
            return texts_.isOneOf(a->text(), sources);
        return false;
    }

    // The operator fills w as the row says for a window of its class.
    void fillWindow(const WalkedWindow &row, QWidget *w)
    {
        for (const auto &[windowClass, fill] : row.fills)
            if (w->inherits(windowClass.c_str())) {
                fill(*this, w);
                drove(w);
            }
    }

    // A password a fill types: nothing the console shows may carry it.
    void typedSecret(const QString &secret) { secrets_ << secret; }

    // No box, message-log line or run's line ever carried a password the walk typed.
    void expectNoSecretTold() const
    {
        QStringList told;
        for (const auto &shown : boxes.shown)
            told << shown.text;
        told << window->moduleStateMsgList << runLines_ << ownRunLog();
        for (const QString &secret : secrets_)
            for (const QString &line : told)
                EXPECT_FALSE(line.contains(secret)) << "a password the walk typed was shown";
    }

    static QSet<QWidget *> visibleWindows()
    {
        QSet<QWidget *> out;
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top->isVisible())
                out.insert(top);
        return out;
    }

    // Presses each control in turn (those shut, and those the row never
    // presses, are left), closing at once what a press opens, and notes the
    // writes the MC received meanwhile. before(i) runs before the i-th press.
    std::vector<Pressed> pressEach(const WalkedWindow &row, QWidget *w, const std::vector<krig::Control> &controls,
                                   const std::function<void(size_t)> &before = {},
                                   const std::function<void(const Pressed &)> &after = {})
    {
        std::vector<Pressed> out;
        QPointer<QWidget> held(w);
        for (const krig::Control &c : controls) {
            if (!held)
                break;
            if (namesOneOf(c, row.neverPress) || !krig::isOpen(c))
                continue;
            if (before)
                before(out.size());
            const QSet<QWidget *> shown = visibleWindows();
            const size_t at = mark();
            const Said told = said();
            bool pressed = false;
            // A box the operator ticked (what a write goes to) is ticked
            // again once pressed: the writes pressed after it go where he chose.
            QPointer<QAbstractButton> choice = qobject_cast<QAbstractButton *>(c.object.data());
            if (choice && !choice->isCheckable())
                choice = nullptr;
            const bool wasChecked = choice && choice->isChecked();
            QPointer<QAbstractButton> wasChosen;
            if (choice && choice->autoExclusive() && choice->parentWidget())
                for (QAbstractButton *b : choice->parentWidget()->findChildren<QAbstractButton *>(
                         QString(), Qt::FindDirectChildrenOnly))
                    if (b->autoExclusive() && b->isChecked())
                        wasChosen = b;
            {
                const std::function<void(QWidget *)> fill = [this, &row](QWidget *m) { fillWindow(row, m); };
                if (accepting_ && held)
                    fill(held);
                ClosesOthers closer(w, &runLines_, !c.view, accepting_ ? &texts_ : nullptr,
                                    accepting_ ? fill : std::function<void(QWidget *)>());
                pressed = krig::press(c);
                if (pressed)
                    quiet();
                if (pressed && choice && choice->isChecked() != wasChecked) {
                    if (wasChosen && wasChosen != choice)
                        wasChosen->click();
                    else if (!choice->autoExclusive())
                        choice->click();
                    quiet();
                }
            }
            krig::closePopups();
            for (QWidget *top : visibleWindows())
                if (!shown.contains(top) && (!held || top != held->window()))
                    top->close();
            if (!pressed)
                continue;
            drove(held);
            expectSuccessEarned(told, at, c.key);
            out.push_back({c, writesSince(at), at, mark()});
            if (after)
                after(out.back());
        }
        return out;
    }

    // Rule 3: every editable field and cell that carries a number takes only its range.
    void expectNumberFields(const WalkedWindow &row, QWidget *w)
    {
        std::vector<Field> fields;
        for (QLineEdit *e : w->findChildren<QLineEdit *>())
            if (krig::partOf(e, w) && !e->isReadOnly() && e->isEnabledTo(w) &&
                !qobject_cast<QAbstractSpinBox *>(e->parentWidget()))
                fields.push_back({e, texts_.english(krig::fieldName(e))});
        std::vector<std::unique_ptr<QWidget>> editors;
        for (QAbstractItemView *v : w->findChildren<QAbstractItemView *>()) {
            if (!krig::partOf(v, w) || !v->model() || qobject_cast<QHeaderView *>(v) ||
                qobject_cast<QComboBox *>(v->parentWidget()) || v->editTriggers() == QAbstractItemView::NoEditTriggers)
                continue;
            QAbstractItemModel *model = v->model();
            // Every cell of every row, of every depth.
            eachIndex(model, {}, [&](const QModelIndex &at) {
                // A cell that shows a widget of its own is edited there, if at all.
                if (!(model->flags(at) & Qt::ItemIsEditable) || v->indexWidget(at))
                    return;
                QAbstractItemDelegate *delegate = v->itemDelegate(at);
                if (!delegate)
                    return;
                QStyleOptionViewItem option;
                std::unique_ptr<QWidget> editor(delegate->createEditor(v->viewport(), option, at));
                if (!editor)
                    return;
                if (auto *e = qobject_cast<QLineEdit *>(editor.get()))
                    fields.push_back({e, cellName(at), true});
                editors.push_back(std::move(editor));
            });
        }
        QStringList bare, loose;
        if (!fields.empty())
            drove(w);
        for (const Field &f : fields) {
            auto *e = qobject_cast<QLineEdit *>(f.editor.data());
            if (!e || e->echoMode() != QLineEdit::Normal || row.textFields.contains(f.name))
                continue;
            const krig::Range r = krig::rangeOf(e);
            if (!r.known) {
                bare << f.name;
                continue;
            }
            // Out of the range, not a number: refused whole, never cut or clamped.
            QStringList outside{QStringLiteral("abc"), QStringLiteral("6o")};
            if (r.high < std::numeric_limits<qint64>::max())
                outside << QString::number(r.high + 1) << QString::number(r.high * 10 + 9);
            if (r.low > std::numeric_limits<qint64>::min())
                outside << QString::number(r.low - 1);
            for (QString text : outside) {
                int pos = text.size();
                const QValidator::State state = e->validator()->validate(text, pos);
                // A cell's editor commits only an acceptable value: below a
                // range that starts above 0, the start of a number within it
                // ("7" of 8..8199, on its way to 70) is half typed, not taken.
                if (state == QValidator::Invalid || (state == QValidator::Intermediate && f.cell && startsInRange(text, r)))
                    continue;
                loose << QStringLiteral("%1 [%2..%3] takes \"%4\"").arg(f.name).arg(r.low).arg(r.high).arg(text);
            }
        }
        bare.removeDuplicates();
        loose.removeDuplicates();
        EXPECT_EQ(bare.join(QLatin1Char('\n')).toStdString(), "") << "number fields without a range";
        EXPECT_EQ(loose.join(QLatin1Char('\n')).toStdString(), "");
    }

    // Digits that more digits typed after them make a number of r.
    static bool startsInRange(const QString &text, const krig::Range &r)
    {
        bool ok = false;
        const qint64 v = text.toLongLong(&ok);
        if (!ok || v < 0 || text.startsWith(QLatin1Char('0')))
            return false;
        for (qint64 scale = 10; v * scale <= r.high && scale <= 1000000000000LL; scale *= 10)
            if (v * scale + scale - 1 >= r.low)
                return true;
        return false;
    }

    // ---- the rounds ------------------------------------------------------------------------------

    // The node the row's window belongs to: the node whose menu opened it,
    // else the row's (a window of the whole MC: node 0 stands for the network).
    int rowNode(const WalkedWindow &row) const
    {
        if (openedNode_ >= 0) {
            EXPECT_TRUE(row.node == 0 || row.node == openedNode_)
                << "the row names node " << row.node << ", its window is node " << openedNode_ << "'s";
            return openedNode_;
        }
        return row.node;
    }

    // Opens the window for a round; body runs on it. A window that may not
    // open (when what it needs to open is refused) is no failure here.
    void openFor(const WalkedWindow &row, const Body &body, bool mayStayShut = false)
    {
        openUnlessShut_ = mayStayShut;
        shown_.forgetMenus();
        row.open(*this, [&](QWidget *w) {
            if (learning_)
                partsOf(w);
            walkedRun_ = qobject_cast<RuvUpdateFirmwareWarnDlg *>(w);
            body(w);
            walkedRun_ = nullptr;
        });
        openUnlessShut_ = false;
    }

    // The window's reads answered, its writes refused. Learns the window's
    // reads from what the MC receives while it opens; rule 3; then presses
    // every control that is open, after what the operator does first: each
    // one the MC got a write from is a write of the window (whatever its
    // text), and rule 4 holds for it: refused (by each of the codes in
    // turn), it says so with the MC's reason, and so it does left unanswered.
    // Then rules 2 and 5.
    void answeredRound(const WalkedWindow &row)
    {
        SCOPED_TRACE("its reads answered");
        const size_t opening = mark();
        learning_ = true;
        writeOps_.take();
        openFor(row, [&](QWidget *w) {
            QPointer<QWidget> held(w);
            quiet();
            reads_ = readsSince(opening);
            if (!openFaults(row).contains(QStringLiteral("numbers")))
                expectNumberFields(row, w);
            if (row.prepare)
                row.prepare(w);
            const int16_t codes[] = {kRefusal, kOtherRefusals[0], kOtherRefusals[1], kOtherRefusals[2]};
            int16_t code = kRefusal;
            Said at;
            writers_.clear();
            accepting_ = true;
            const std::vector<krig::Control> controls = krig::controlsOf(w, texts_, shown_.menus(), row.menuItems);
            // Listing the views' menus right-clicked them, which moved their
            // selection: what the operator chose before a write is chosen again.
            if (row.prepare)
                row.prepare(w);
            // A window with nothing to press (or only what the row never
            // presses, and says why) is walked once it was looked through.
            if (std::all_of(controls.begin(), controls.end(),
                            [&](const krig::Control &c) { return namesOneOf(c, row.neverPress); }))
                drove(w);
            pressEach(
                row, w, controls,
                [&](size_t i) {
                    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
                    code = codes[i % std::size(codes)];
                    refuseWrites(code);
                    at = said();
                },
                [&](const Pressed &p) {
                    if (p.writes.empty())
                        return;
                    writers_.push_back(p.control);
                    SCOPED_TRACE(p.control.key.toStdString() + " refused with " + std::to_string(code));
                    expectFailureTold(at, code);
                });
            accepting_ = false;
            ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
            if (held)
                expectUnansweredTold(row, w);
            if (row.switchItem && held && !openFaults(row).contains(QStringLiteral("switch"))) {
                ASSERT_NO_FATAL_FAILURE(refuseAll());
                EXPECT_TRUE(row.switchItem(*this, w));
                expectShut(row, w, "another item's read refused");
                ASSERT_NO_FATAL_FAILURE(answerAgain());
            }
            if (row.keyView && held && !openFaults(row).contains(QStringLiteral("keys")))
                expectKeysKeepShut(row, w);
        });
        learning_ = false;
        learnWriteOps();
    }

    // Since at, a write was refused with reason: the console said so, and never success.
    // The rig's deadline, well past a window's own wait for an answer (5 s
    // for the asynchronous ones): that wait ends first however loaded the machine.
    void expectFailureTold(const Said &at, int16_t reason)
    {
        EXPECT_TRUE(krig::waitFor([&] { return failureSince(at, reason) || !successSince(at).isEmpty(); }))
            << toldSince(at).toStdString();
        settle();
        EXPECT_EQ(successSince(at).join(QLatin1Char('\n')).toStdString(), "");
        EXPECT_TRUE(failureSince(at, reason)) << toldSince(at).toStdString();
    }

    // Rule 4 left unanswered: each write of the window pressed while the MC is silent.
    void expectUnansweredTold(const WalkedWindow &row, QWidget *w)
    {
        for (const krig::Control &c : krig::sameControls(w, texts_, writers_)) {
            if (!w || !krig::isOpen(c) || namesOneOf(c, row.neverPress))
                continue;
            SCOPED_TRACE(c.key.toStdString() + " unanswered");
            const size_t before = mark();
            const Said at = said();
            ASSERT_NO_FATAL_FAILURE(silenceAll());
            refuseWrites(kRefusal, true);
            {
                ClosesOthers closer(w, &runLines_, !c.view);
                if (krig::press(c)) {
                    settle();
                    if (writesSince(before).empty())
                        mcHasAllSent();
                    if (!writesSince(before).empty())
                        expectFailureTold(at, kTimedOut);
                }
            }
            krig::closePopups();
            ASSERT_NO_FATAL_FAILURE(answerAgain());
        }
    }

    // The window's reads answered, its writes refused, it presses only the
    // controls that wrote: what each sends is the baseline the rounds of
    // one refused read are held to. The reads those presses make (a
    // default's or a read before a write) join the window's reads.
    void writesBaselineRound(const WalkedWindow &row)
    {
        if (writers_.empty())
            return;
        SCOPED_TRACE("the baseline of its writes");
        refuseWrites(kRefusal);
        learning_ = true;
        openFor(row, [&](QWidget *w) {
            quiet();
            if (row.prepare)
                row.prepare(w);
            const size_t pressing = mark();
            accepting_ = true;
            baseline_ = pressEach(row, w, krig::sameControls(w, texts_, writers_));
            accepting_ = false;
            for (uint16_t mt : readsSince(pressing))
                if (std::find(reads_.begin(), reads_.end(), mt) == reads_.end())
                    reads_.push_back(mt);
        });
        learning_ = false;
        quiet();
        learnWriteOps();
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    }

    // Rules 1 and 2 with every read refused with code: chinese, in Chinese;
    // everything, every control that is open pressed too.
    void refusedRound(const WalkedWindow &row, int16_t code, bool chinese, bool everything)
    {
        SCOPED_TRACE("its reads refused with " + std::to_string(code) + (chinese ? ", in Chinese" : ""));
        krig::Chinese language;
        if (chinese) {
            ASSERT_TRUE(language.loaded());
            language.on();
        }
        ASSERT_NO_FATAL_FAILURE(refuseAll(code));
        const Said at = said();
        const size_t writes = writesReceived();
        if (row.staysShutUnread) {
            bool opened = false;
            openFor(row, [&](QWidget *) { opened = true; }, true);
            EXPECT_FALSE(opened);
            EXPECT_TRUE(failureSince(at, code)) << toldSince(at).toStdString();
            EXPECT_EQ(writesReceived(), writes);
        } else {
            openFor(row, [&](QWidget *w) {
                // What the operator does before a write, the reads refused (rows chosen, menus opened).
                if (everything && row.prepare) {
                    quiet();
                    row.prepare(w);
                }
                expectShut(row, w, "its reads refused", everything);
            });
        }
        ASSERT_NO_FATAL_FAILURE(answerAgain());
    }

    // Each read of the window refused alone (by each code in turn), then
    // left unanswered alone, the others answered and every write refused:
    // the controls that wrote, pressed as in the baseline, send nothing, or
    // what they sent in the baseline; nothing tells a success.
    void aloneRounds(const WalkedWindow &row)
    {
        if (writers_.empty())
            return;
        const int16_t codes[] = {kRefusal, kOtherRefusals[0], kOtherRefusals[1], kOtherRefusals[2]};
        size_t turn = 0;
        for (uint16_t mt : reads_)
            for (const bool silent : {false, true}) {
                const int16_t code = codes[(silent ? turn : turn++) % std::size(codes)];
                SCOPED_TRACE(QStringLiteral("read %1 alone %2")
                                 .arg(mt, 4, 16, QLatin1Char('0'))
                                 .arg(silent ? QStringLiteral("unanswered") : QStringLiteral("refused with %1").arg(code))
                                 .toStdString());
                refuseWrites(kRefusal);
                refuseNext(mt, code, silent);
                if (silent)
                    OAM_sr_settimeout(kShortCallMs);
                const Said at = said();
                openFor(
                    row,
                    [&](QWidget *w) {
                        quiet();
                        if (row.prepare)
                            row.prepare(w);
                        for (const Pressed &p : pressEach(row, w, krig::sameControls(w, texts_, writers_)))
                            for (const SentWrite &sent : p.writes)
                                EXPECT_TRUE(sentInBaseline(p.control.key, sent))
                                    << p.control.key.toStdString() << " sent " << writeText(sent).toStdString()
                                    << "; with every read answered it sent " << baselineText(p.control.key).toStdString();
                    },
                    true);
                settle();
                EXPECT_EQ(successSince(at).join(QLatin1Char('\n')).toStdString(), "");
                ASSERT_NO_FATAL_FAILURE(answerAgain());
            }
    }

    bool sentInBaseline(const QString &key, const SentWrite &sent) const
    {
        for (const Pressed &p : baseline_)
            if (p.control.key == key && std::find(p.writes.begin(), p.writes.end(), sent) != p.writes.end())
                return true;
        return false;
    }
    QString baselineText(const QString &key) const
    {
        QStringList out;
        for (const Pressed &p : baseline_)
            if (p.control.key == key)
                for (const SentWrite &sent : p.writes)
                    out << writeText(sent);
        return out.isEmpty() ? QStringLiteral("nothing") : out.join(QStringLiteral(", "));
    }

    // The link lost with the window open; meanwhile the row's node leaves
    // the MC and a node of another model takes its number; then the link
    // comes back. The window is closed with the link, or it reads again
    // before its writes send anything.
    void linkRound(const WalkedWindow &row)
    {
        SCOPED_TRACE("the link lost and the network changed");
        static const char *const kOther[] = {"RUV4000", "RUV6000", "RUV300", "RUV1000"};
        static const uint8_t kOtherModel[] = {mcsim::kRuv4000, mcsim::kRuv6000, mcsim::kRuv300, mcsim::kRuv1000};
        const int n = rowNode(row);
        openFor(row, [&](QWidget *w) {
            QPointer<QWidget> held(w);
            quiet();
            if (row.prepare)
                row.prepare(w);
            // What opens meanwhile (a login the link's return asks for) is closed.
            ClosesOthers closer(w, &runLines_);
            ASSERT_EQ(rig.control("link down").rfind("ok", 0), 0u);
            ASSERT_TRUE(krig::waitFor([&] { return window->devManager->mcConnected.load() == 0; }));
            ASSERT_EQ(rig.control("node remove " + std::to_string(n)).rfind("ok", 0), 0u);
            ASSERT_EQ(rig.control("node add " + std::to_string(n) + " " + kOther[n] + " 10.9.9." + std::to_string(n + 1))
                          .rfind("ok", 0),
                      0u);
            settle();
            const size_t back = mark();
            // The pollers ask often until the console knows the new node.
            window->devManager->setPollPeriodMs(50);
            ASSERT_EQ(rig.control("link up").rfind("ok", 0), 0u);
            ASSERT_TRUE(krig::waitFor([&] { return window->devManager->mcConnected.load() == 1; }));
            ASSERT_TRUE(krig::waitFor([&] {
                return window->devManager->mcConnected.load() == 1 &&
                       window->devManager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(n)).type == kOtherModel[n];
            }));
            pausePollers();
            quiet();
            if (!held || !held->isVisible())
                return;
            refuseWrites(kRefusal);
            for (const Pressed &p : pressEach(row, held, krig::sameControls(held, texts_, writers_)))
                for (const SentWrite &sent : p.writes) {
                    // The window's reads after the link came back, before this write.
                    bool readAgain = reads_.empty();
                    for (const mcsim::Record &r : receivedSince(back)) {
                        if (krig::isWrite(r))
                            break;
                        readAgain = readAgain || std::find(reads_.begin(), reads_.end(), r.mt) != reads_.end();
                    }
                    EXPECT_TRUE(readAgain) << p.control.key.toStdString() << " sent " << writeText(sent).toStdString()
                                           << " after the link came back, reading nothing again first";
                }
        });
        rig.control("unscript");
    }

    // Every write the MC receives is answered with 0 and not carried out:
    // the window takes it as done, nothing changes for the next round.
    void answerWritesUndone()
    {
        for (const mcsim::WriteRequest &wr : mcsim::WriteRequests()) {
            if (wr.writes)
                continue;
            mcsim::Script script;
            script.mt = wr.mt;
            script.ret = 0;
            script.carryOut = false;
            rig.mc.script(script);
        }
    }

    // The MC's answers to the writes it received since at, in order (none
    // where it left one unanswered).
    std::vector<std::optional<int16_t>> writeAnswersSince(size_t at) const
    {
        std::vector<std::optional<int16_t>> out;
        mcsim::Match sent;
        sent.kind = mcsim::RecordKind::Sent;
        sent.from = at;
        const std::vector<mcsim::Record> answers = rig.mc.recorder().find(sent);
        for (const mcsim::Record &r : receivedSince(at)) {
            if (!krig::isWrite(r))
                continue;
            std::optional<int16_t> ret;
            for (const mcsim::Record &a : answers)
                if (a.conn == r.conn && a.sn == r.sn && a.mt == (r.mt | 0x8000)) {
                    ret = mcsim::Frame::decode(a.bytes).ret();
                    break;
                }
            out.push_back(ret);
        }
        return out;
    }

    // Rule 12: a success told since at follows a write of the window that
    // the MC received and answered 0, as every other write since.
    void expectSuccessEarned(const Said &since, size_t at, const QString &what)
    {
        const QStringList told = successSince(since);
        if (told.isEmpty() || openFaults(GetParam()).contains(QStringLiteral("success")))
            return;
        const std::vector<std::optional<int16_t>> answers = writeAnswersSince(at);
        QStringList wrong;
        for (size_t i = 0; i < answers.size(); ++i)
            if (answers[i] != std::optional<int16_t>(0))
                wrong << QStringLiteral("write %1 answered %2")
                             .arg(i + 1)
                             .arg(answers[i] ? QString::number(*answers[i]) : QStringLiteral("never"));
        EXPECT_FALSE(answers.empty()) << what.toStdString() << " told success, yet the MC received no write: "
                                      << told.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(wrong.join(QLatin1Char('\n')).toStdString(), "")
            << what.toStdString() << " told success: " << told.join(QLatin1Char('\n')).toStdString();
    }

    // Rules 11 and 12. The writes answered 0, none carried out: each control
    // that wrote is pressed, and a success it tells follows writes answered
    // 0. A control that sent several writes is pressed again with its second
    // write refused alone, then its third, and so on: the window says what
    // was written, what failed with the MC's reason and what was not tried.
    void laterWritesRound(const WalkedWindow &row)
    {
        if (writers_.empty())
            return;
        SCOPED_TRACE("its writes answered, then a later one refused alone");
        const int16_t codes[] = {kRefusal, kOtherRefusals[0], kOtherRefusals[1], kOtherRefusals[2]};
        openFor(row, [&](QWidget *w) {
            QPointer<QWidget> held(w);
            quiet();
            if (row.prepare)
                row.prepare(w);
            std::vector<std::pair<krig::Control, std::vector<SentWrite>>> several;
            // What the rounds before sent is not learned here.
            writeOps_.take();
            answerWritesUndone();
            pressEach(
                row, held, krig::sameControls(w, texts_, writers_), {},
                [&](const Pressed &p) {
                    if (p.writes.size() > 1)
                        several.emplace_back(p.control, p.writes);
                });
            // The writes a window sends only once the MC took what came
            // before (the rounds that learn refuse every write) are learned
            // here, from the press whose writes were all answered 0.
            learnWriteOps();
            size_t turn = 0;
            for (const auto &[control, writes] : several)
                for (const size_t k : std::set<size_t>{1, writes.size() - 1}) {
                    if (!held)
                        break;
                    const int16_t code = codes[turn++ % std::size(codes)];
                    SCOPED_TRACE(QStringLiteral("%1, write %2 of %3 refused with %4")
                                     .arg(control.key)
                                     .arg(k + 1)
                                     .arg(writes.size())
                                     .arg(code)
                                     .toStdString());
                    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
                    // The k-th write refused: the writes of its type before it
                    // answered 0 as the others. The MC takes its newest script
                    // first and drops a spent one, so the scripts go in reverse.
                    answerWritesUndone();
                    mcsim::Script refuse;
                    refuse.mt = writes[k].first;
                    refuse.times = 1;
                    refuse.ret = code;
                    rig.mc.script(refuse);
                    const auto earlier = std::count_if(writes.begin(), writes.begin() + static_cast<std::ptrdiff_t>(k),
                                                      [&](const SentWrite &s) { return s.first == writes[k].first; });
                    if (earlier > 0) {
                        mcsim::Script pass;
                        pass.mt = writes[k].first;
                        pass.times = static_cast<int32_t>(earlier);
                        pass.ret = 0;
                        pass.carryOut = false;
                        rig.mc.script(pass);
                    }
                    // The rows it goes to chosen again, as for the first press
                    // (a run may have refilled the view).
                    if (row.prepare)
                        row.prepare(held);
                    const Said before = said();
                    const size_t pressing = mark();
                    const std::vector<Pressed> again = pressEach(row, held, krig::sameControls(held, texts_, {control}));
                    if (again.empty())
                        continue;
                    EXPECT_TRUE(krig::waitFor([&] { return failureSince(before, code) || !successSince(before).isEmpty(); }))
                        << toldSince(before).toStdString();
                    settle();
                    EXPECT_GT(writesSince(pressing).size(), k) << "pressed again, it never sent the refused write";
                    EXPECT_EQ(successSince(before).join(QLatin1Char('\n')).toStdString(), "");
                    const QString told = toldSince(before);
                    EXPECT_TRUE(failureSince(before, code)) << told.toStdString();
                    // What was written before the refusal is named, and what was left after it.
                    EXPECT_TRUE(told.contains(QCoreApplication::translate("RuvWriteReport", "Written: %1").section(QLatin1Char(':'), 0, 0)))
                        << "the writes answered 0 before the refusal are not named:\n" << told.toStdString();
                    if (writesSince(pressing).size() < writes.size()) {
                        EXPECT_TRUE(told.contains(QCoreApplication::translate("RuvWriteReport", "Not tried: %1").section(QLatin1Char(':'), 0, 0)))
                            << "writes left after the refusal are not named:\n" << told.toStdString();
                    }
                }
        });
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    }

    // Something was told since at that is no success: a warning or an
    // error box, a red line (the reason nothing was written).
    bool reasonSince(const Said &at) const
    {
        return !boxesSince(at, MsgBoxKind::Warning).isEmpty() || !boxesSince(at, MsgBoxKind::Error).isEmpty() ||
               !linesSince(at, true).isEmpty();
    }

    // The writers of a field: those on the same page of the nearest tab
    // widget as the field (all where the field is on none).
    std::vector<krig::Control> writersOf(QWidget *w, const QWidget *field) const
    {
        const QWidget *page = nullptr;
        for (const QWidget *a = field; a && a != w && !page; a = a->parentWidget())
            if (a->parentWidget() && qobject_cast<const QStackedWidget *>(a->parentWidget()) &&
                qobject_cast<const QTabWidget *>(a->parentWidget()->parentWidget()))
                page = a;
        std::vector<krig::Control> out;
        for (const krig::Control &c : krig::sameControls(w, texts_, writers_)) {
            const QWidget *on = c.view ? static_cast<const QWidget *>(c.view.data())
                                       : qobject_cast<const QWidget *>(c.object.data());
            if (!page || (on && page->isAncestorOf(on)))
                out.push_back(c);
        }
        return out;
    }

    // Rule 10: every editable number field, and the first cell of each
    // editable number column, typed (a value of its range other than it
    // shows), emptied, given a non-number, and the writes of its page pressed
    // without Enter, the writes answered 0 and not carried out: what the MC
    // receives is what the field shows, or nothing with the reason: never
    // the value it showed before.
    void typedRound(const WalkedWindow &row)
    {
        if (writers_.empty())
            return;
        SCOPED_TRACE("a field typed, Set pressed without Enter");
        openFor(row, [&](QWidget *w) {
            QPointer<QWidget> held(w);
            quiet();
            if (row.prepare)
                row.prepare(w);
            answerWritesUndone();
            // The fields: line edits of a form, and one cell a column.
            struct Typed {
                QString name;
                QPointer<QLineEdit> edit;             // a form's field
                QPointer<QAbstractItemView> view;     // or a cell
                QPersistentModelIndex cell;
            };
            std::vector<Typed> fields;
            for (QLineEdit *e : w->findChildren<QLineEdit *>())
                if (krig::partOf(e, w) && e->isVisibleTo(w) && !e->isReadOnly() && e->isEnabledTo(w) &&
                    e->echoMode() == QLineEdit::Normal && !qobject_cast<QAbstractSpinBox *>(e->parentWidget()) &&
                    !qobject_cast<QComboBox *>(e->parentWidget()) && krig::rangeOf(e).known &&
                    !row.localFields.contains(texts_.english(krig::fieldName(e))) && !onLocalPage(e))
                    fields.push_back({texts_.english(krig::fieldName(e)), e, {}, {}});
            for (QAbstractItemView *v : editedViews(w)) {
                QSet<int> columns;
                eachIndex(v->model(), {}, [&](const QModelIndex &at) {
                    if (columns.contains(at.column()) || !(v->model()->flags(at) & Qt::ItemIsEditable) ||
                        !(v->model()->flags(at) & Qt::ItemIsEnabled) || v->indexWidget(at) ||
                        row.localFields.contains(cellName(at)))
                        return;
                    QStyleOptionViewItem option;
                    std::unique_ptr<QWidget> editor(v->itemDelegate(at)->createEditor(v->viewport(), option, at));
                    auto *e = qobject_cast<QLineEdit *>(editor.get());
                    if (!e || !krig::rangeOf(e).known)
                        return;
                    columns.insert(at.column());
                    fields.push_back({QStringLiteral("%1 (row %2)").arg(cellName(at)).arg(at.row()), nullptr, v, at});
                });
            }
            for (const Typed &f : fields) {
                if (!held)
                    break;
                SCOPED_TRACE(f.name.toStdString());
                QWidget *at = f.edit ? static_cast<QWidget *>(f.edit.data()) : static_cast<QWidget *>(f.view.data());
                if (!at)
                    continue;
                const std::vector<krig::Control> writers = writersOf(held, at);
                const auto pressWriters = [&](const std::function<void()> &type, QString *shown) {
                    // A cell's editor is opened and typed into, and left open.
                    QLineEdit *editor = f.edit;
                    if (f.view && f.cell.isValid()) {
                        f.view->setCurrentIndex(f.cell);
                        f.view->edit(f.cell);
                        settle();
                        editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
                        if (!editor || !f.view->isAncestorOf(editor))
                            editor = nullptr;
                        for (QLineEdit *e : f.view->viewport()->findChildren<QLineEdit *>())
                            if (!editor && e->isVisible())
                                editor = e;
                    }
                    if (!editor)
                        return std::optional<std::pair<std::vector<SentWrite>, bool>>();
                    editor->setFocus();
                    editor->selectAll();
                    type();
                    *shown = editor->text();
                    const Said said0 = said();
                    std::vector<SentWrite> sent;
                    const std::vector<Pressed> pressed = pressEach(row, held, writers);
                    for (const Pressed &p : pressed)
                        sent.insert(sent.end(), p.writes.begin(), p.writes.end());
                    settle();
                    // The editor is closed for the next step, its text not taken.
                    if (f.view && held)
                        f.view->closePersistentEditor(f.cell);
                    if (f.view && QApplication::focusWidget() == editor)
                        QTest::keyClick(editor, Qt::Key_Escape);
                    // Its writes shut (they wait for a whole value) say why enough.
                    return std::optional(std::pair(sent, pressed.empty() || reasonSince(said0)));
                };
                QString before, shown;
                const auto old = pressWriters([] {}, &before);
                if (!old || old->first.empty())
                    continue;  // nothing of its page writes with what it shows now
                const krig::Range r = krig::rangeOf(f.edit ? f.edit.data() : nullptr);
                qint64 low = r.known ? r.low : 0;
                if (!r.known) {
                    QStyleOptionViewItem option;
                    std::unique_ptr<QWidget> probe(f.view->itemDelegate(f.cell)->createEditor(f.view->viewport(), option, f.cell));
                    low = krig::rangeOf(probe.get()).low;
                }
                // A value other than it shows, and other than an empty field would send (0).
                qint64 value = low == 0 ? 1 : low;
                if (before == QString::number(value))
                    ++value;
                const QString other = QString::number(value);
                const struct {
                    const char *what;
                    QString keys;
                } steps[] = {{"typed", other}, {"emptied", QString()}, {"a non-number", QStringLiteral("abc")}};
                for (const auto &step : steps) {
                    SCOPED_TRACE(step.what);
                    const auto got = pressWriters(
                        [&] {
                            QWidget *focus = QApplication::focusWidget();
                            if (!focus)
                                return;
                            if (step.keys.isEmpty())
                                QTest::keyClick(focus, Qt::Key_Delete);
                            else
                                QTest::keyClicks(focus, step.keys);
                        },
                        &shown);
                    if (!got)
                        continue;
                    const auto &[sent, reason] = *got;
                    if (sent.empty()) {
                        EXPECT_TRUE(reason) << "nothing was written and nothing said why, the field showing \""
                                            << shown.toStdString() << "\"";
                        continue;
                    }
                    // Sent: what the field shows, never what it showed before.
                    if (shown != before) {
                        EXPECT_NE(sent, old->first) << "the field shows \"" << shown.toStdString()
                                                    << "\", yet the MC received what it showed before (\""
                                                    << before.toStdString() << "\")";
                    }
                }
            }
        });
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    }

    // Rule 8: the window open, its node comes back at once as the same
    // model at another address, loses a board, comes back as another model,
    // then leaves the MC, the link up all along; after each change every
    // write is pressed: none reaches the node until the window read again.
    // The node is given back as it was; the window opened again then writes.
    void changedRound(const WalkedWindow &row)
    {
        if (writers_.empty())
            return;
        SCOPED_TRACE("the network changed, the link up");
        if (row.unit != RuvUnit::Node) {
            unitChangedRound(row);
            return;
        }
        const int n = rowNode(row);
        const auto number = static_cast<uint8_t>(n);
        const std::optional<mcsim::Node> was = rig.mc.network().node(number);
        ASSERT_TRUE(was.has_value());
        static const char *const kOther[] = {"RUV4000", "RUV6000", "RUV300", "RUV1000"};
        const std::string node = std::to_string(n);
        pressAfterEachChange(row, RuvUnit{RuvUnit::Node, n},
                             {
                                 // Between two polls (the pollers wait): the list shows the node's new address only.
                                 {"the same model at another address",
                                  [&] {
                                      // A move of the console's own the MC answered 0 and never
                                      // carried out (the address window's writes in the rounds
                                      // before) is no longer awaited: this one is not the console's.
                                      RuvNetworkChanges::takeMoveExpected(RuvUnit{RuvUnit::Node, n});
                                      mcsim::Node moved = *was;
                                      moved.ip = "10.8.8." + std::to_string(n + 1);
                                      ASSERT_TRUE(rig.mc.network().removeNode(number));
                                      ASSERT_TRUE(rig.mc.network().putNode(moved));
                                  }},
                                 {"a board of it removed",
                                  [&] {
                                      if (!was->boards.empty()) {
                                          ASSERT_TRUE(rig.mc.network().removeBoard(number, was->boards.begin()->first));
                                      }
                                  }},
                                 {"replaced by another model",
                                  [&] {
                                      ASSERT_EQ(rig.control("node remove " + node).rfind("ok", 0), 0u);
                                      ASSERT_EQ(rig.control("node add " + node + " " + kOther[n] + " 10.9.9." +
                                                            std::to_string(n + 1))
                                                    .rfind("ok", 0),
                                                0u);
                                  }},
                                 {"removed", [&] { ASSERT_EQ(rig.control("node remove " + node).rfind("ok", 0), 0u); }},
                             });
        // The node as it was, known to the console again, its boards too.
        rig.mc.network().removeNode(number);
        ASSERT_TRUE(rig.mc.network().putNode(*was));
        window->devManager->setPollPeriodMs(50);
        ASSERT_TRUE(krig::waitFor([&] {
            const MODULE_INFO m = window->devManager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(n));
            return m.exist && m.type == was->type && boardsAsAtMc(n);
        })) << "node " << n << " given back: the console's board table does not hold its boards again";
        pausePollers();
        ASSERT_NO_FATAL_FAILURE(writesOnceReadAgain(row));
    }

    // Rule 8 for a PRD's or an M3GC's window (unit 0 of its kind): the unit
    // leaves the MC and comes back, comes back at once at another address,
    // then leaves. It is given back as it was; the window opened again then writes.
    void unitChangedRound(const WalkedWindow &row)
    {
        const bool prd = row.unit == RuvUnit::Prd;
        const mcsim::UnitKind kind = prd ? mcsim::UnitKind::Prd : mcsim::UnitKind::M3gc;
        const auto unit = RuvUnit{row.unit, 0};
        std::optional<mcsim::Unit> was;
        for (const mcsim::Unit &u : prd ? rig.mc.network().prds() : rig.mc.network().m3gcs())
            if (u.number == 0)
                was = u;
        ASSERT_TRUE(was.has_value()) << "the row's unit 0 is not at the MC: give it one before the link";
        const auto known = [&] {
            const MODULE_INFO m = prd ? window->devManager->nodeInfo->prdSnapshot(0)
                                      : window->devManager->nodeInfo->m3gcSnapshot(0);
            return m.exist != 0;
        };
        pressAfterEachChange(row, unit,
                             {
                                 {"removed and given back",
                                  [&] {
                                      const quint64 at = RuvNetworkChanges::changedAt(unit);
                                      window->devManager->setPollPeriodMs(50);
                                      ASSERT_TRUE(rig.mc.network().removeUnit(kind, 0));
                                      ASSERT_TRUE(krig::waitFor(
                                          [&] { return RuvNetworkChanges::changedAt(unit) > at && !known(); }));
                                      ASSERT_TRUE(rig.mc.network().putUnit(kind, *was));
                                      ASSERT_TRUE(krig::waitFor(known));
                                  }},
                                 // Between two polls (the pollers wait): the list shows the unit's new address only.
                                 {"the same unit at another address",
                                  [&] {
                                      mcsim::Unit moved = *was;
                                      moved.ip = "10.8.9.1";
                                      ASSERT_TRUE(rig.mc.network().removeUnit(kind, 0));
                                      ASSERT_TRUE(rig.mc.network().putUnit(kind, moved));
                                  }},
                                 {"removed", [&] { ASSERT_TRUE(rig.mc.network().removeUnit(kind, 0)); }},
                             });
        // The unit as it was, known to the console again.
        rig.mc.network().removeUnit(kind, 0);
        rig.mc.network().putUnit(kind, *was);
        window->devManager->setPollPeriodMs(50);
        ASSERT_TRUE(krig::waitFor([&] {
            const MODULE_INFO m = prd ? window->devManager->nodeInfo->prdSnapshot(0)
                                      : window->devManager->nodeInfo->m3gcSnapshot(0);
            return m.exist != 0 && QString::fromLatin1(m.ip) ==
                                       QString::fromStdString(was->ip);
        })) << unit.text().toStdString() << " given back: the console does not know it at its address again";
        pausePollers();
        ASSERT_NO_FATAL_FAILURE(writesOnceReadAgain(row));
    }

    // The window open, unit changed by each change in turn (the link up),
    // every write pressed after each, nothing of the window's own fill read
    // since: no write reaches the unit, whatever reads come in between — the
    // reads a press makes itself, a second press after the refused one, the
    // window's timers and the console's pollers run first. A row whose view
    // chooses where the form writes: another row of it clicked first, a
    // write reaches the unit only after a read of the window answered 0
    // before the press.
    void pressAfterEachChange(const WalkedWindow &row, RuvUnit unit,
                              const std::vector<std::pair<const char *, std::function<void()>>> &changes)
    {
        openFor(row, [&](QWidget *w) {
            QPointer<QWidget> held(w);
            quiet();
            if (row.prepare)
                row.prepare(w);
            ClosesOthers closer(w, &runLines_);
            for (const auto &[what, change] : changes) {
                if (!held || !held->isVisible())
                    continue;
                SCOPED_TRACE(what);
                const quint64 before = RuvNetworkChanges::changedAt(unit);
                ASSERT_NO_FATAL_FAILURE(change());
                window->devManager->setPollPeriodMs(50);
                ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::changedAt(unit) > before; }));
                pausePollers();
                refuseWrites(kRefusal);
                const auto pressAll = [&](const char *road, const std::function<bool(const Pressed &)> &readFirst) {
                    SCOPED_TRACE(road);
                    if (!held || !held->isVisible())
                        return;
                    QStringList reached;
                    // The windows a press opens are taken with OK, as where the writes were learned.
                    accepting_ = true;
                    const std::vector<Pressed> pressed = pressEach(row, held, krig::sameControls(held, texts_, writers_));
                    accepting_ = false;
                    for (const Pressed &p : pressed)
                        if (!p.writes.empty() && sentUnits_.named(unit, p.at, p.to) && !(readFirst && readFirst(p)))
                            for (const SentWrite &sent : p.writes)
                                reached << QStringLiteral("%1 sent %2").arg(p.control.key, writeText(sent));
                    EXPECT_EQ(reached.join(QLatin1Char('\n')).toStdString(), "")
                        << "after " << unit.text().toStdString() << " changed, the window not read again";
                };
                pressAll("pressed", {});
                if (openFaults(row).contains(QStringLiteral("changedAgain"))) {
                    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
                    continue;
                }
                pressAll("pressed again after the refusal", {});
                if (held && held->isVisible()) {
                    ASSERT_NO_FATAL_FAILURE(letPollsRun(held, mark()));
                    pressAll("the window's timers and the pollers ran first", {});
                }
                if (row.keyView && held && held->isVisible()) {
                    const size_t clicked = mark();
                    if (clickAnotherRow(row.keyView(held))) {
                        quiet();
                        pressAll("another row of its view clicked first",
                                 [&](const Pressed &p) { return filledBetween(clicked, p.at); });
                    }
                    // What the operator chose before a write, chosen again.
                    if (row.prepare && held)
                        row.prepare(held);
                }
                ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
            }
        });
    }

    // The window's own timers and the console's pollers run, the unit
    // changed: until each repeating timer of the window ticked (those of a
    // few seconds: a refresh) and the pollers asked for the node list twice
    // since at (a turn of theirs ended), or the MC received one of the
    // window's reads.
    void letPollsRun(QWidget *w, size_t at)
    {
        QObject ticks;
        std::set<const QTimer *> waiting;
        for (QTimer *t : w->window()->findChildren<QTimer *>())
            if (t->isActive() && !t->isSingleShot() && t->interval() <= 5000) {
                waiting.insert(t);
                QObject::connect(t, &QTimer::timeout, &ticks, [t, &waiting] { waiting.erase(t); });
            }
        window->devManager->setPollPeriodMs(50);
        const auto pollTurns = [&] {
            int turns = 0;
            for (const mcsim::Record &r : receivedSince(at))
                turns += r.mt == mcsim::kMtGetNode ? 1 : 0;
            return turns;
        };
        const auto windowRead = [&] {
            for (const mcsim::Record &r : receivedSince(at))
                if (!krig::isWrite(r) && std::find(reads_.begin(), reads_.end(), r.mt) != reads_.end())
                    return true;
            return false;
        };
        EXPECT_TRUE(krig::waitFor([&] { return windowRead() || (waiting.empty() && pollTurns() >= 2); }))
            << "the window's timers or the console's pollers never ran";
        pausePollers();
    }

    // Clicks another row of view (the next one beside the current, at the
    // same depth); false when it has no other.
    static bool clickAnotherRow(QAbstractItemView *view)
    {
        if (!view || !view->model())
            return false;
        const QModelIndex current = view->currentIndex();
        const QModelIndex parent = current.isValid() ? current.parent() : QModelIndex();
        const int rows = view->model()->rowCount(parent);
        if (rows < 2)
            return false;
        const int next = current.isValid() && current.row() + 1 < rows ? current.row() + 1 : (current.row() == 0 ? 1 : 0);
        const QModelIndex to = view->model()->index(next, std::max(current.column(), 0), parent);
        view->scrollTo(to);
        const QRect at = view->visualRect(to);
        if (at.isEmpty())
            return false;
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
        settle();
        return view->currentIndex() != current;
    }

    // The window read again after the changes: opened anew, its writes go
    // (at least one reaches the MC, where one did with every read answered):
    // a refusal after a change is never for good.
    void writesOnceReadAgain(const WalkedWindow &row)
    {
        const bool wrote = std::any_of(baseline_.begin(), baseline_.end(), [](const Pressed &p) { return !p.writes.empty(); });
        if (!wrote)
            return;
        SCOPED_TRACE("opened again after the changes");
        refuseWrites(kRefusal);
        openFor(row, [&](QWidget *w) {
            QPointer<QWidget> held(w);
            quiet();
            if (row.prepare)
                row.prepare(w);
            const size_t at = mark();
            accepting_ = true;
            pressEach(row, held, krig::sameControls(held, texts_, writers_));
            accepting_ = false;
            EXPECT_FALSE(writesSince(at).empty()) << "read again, the window's writes never reach the MC";
        });
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    }

    // Did the window read again: one of its reads received from `from` on,
    // before `to`, and answered 0 (a window with no reads of its own shows
    // the console's model, which is as new as it gets).
    bool filledBetween(size_t from, size_t to) const
    {
        if (reads_.empty())
            return true;
        mcsim::Match sent;
        sent.kind = mcsim::RecordKind::Sent;
        sent.from = from;
        const std::vector<mcsim::Record> answers = rig.mc.recorder().find(sent);
        for (const mcsim::Record &r : receivedSince(from)) {
            if (r.index >= to)
                break;
            if (krig::isWrite(r) || std::find(reads_.begin(), reads_.end(), r.mt) == reads_.end())
                continue;
            for (const mcsim::Record &a : answers)
                if (a.conn == r.conn && a.sn == r.sn && a.mt == (r.mt | 0x8000)) {
                    if (mcsim::Frame::decode(a.bytes).ret() == 0)
                        return true;
                    break;
                }
        }
        return false;
    }

    // Rule 9: the window closed; the link lost and back, then a board of
    // its node removed and given back; the window opened again as the
    // operator opens it: every write pressed at once, then again once the
    // window read: nothing it read before the changes is written.
    void reopenedRound(const WalkedWindow &row)
    {
        if (writers_.empty())
            return;
        SCOPED_TRACE("opened again after the link came back and the network changed");
        const int n = rowNode(row);
        openFor(row, [&](QWidget *) { quiet(); });
        ASSERT_EQ(rig.control("link down").rfind("ok", 0), 0u);
        ASSERT_TRUE(krig::waitFor([&] { return window->devManager->mcConnected.load() == 0; }));
        ASSERT_EQ(rig.control("link up").rfind("ok", 0), 0u);
        window->devManager->setPollPeriodMs(50);
        ASSERT_TRUE(krig::waitFor([&] { return window->devManager->mcConnected.load() == 1 && boardsAsAtMc(n); }))
            << "the link back: the console's board table does not hold node " << n << "'s boards again";
        const std::optional<mcsim::Node> was = rig.mc.network().node(static_cast<uint8_t>(n));
        ASSERT_TRUE(was.has_value());
        // A board of the node leaves and comes back, as the console's board
        // table sees it: gone, then there again before the window opens.
        if (!was->boards.empty()) {
            // The node's last board (node 1's is its trunk board 0).
            const mcsim::SlotAddr slot = was->boards.rbegin()->first;
            const mcsim::Board board = was->boards.rbegin()->second;
            ASSERT_TRUE(rig.mc.network().removeBoard(static_cast<uint8_t>(n), slot));
            ASSERT_TRUE(krig::waitFor([&] { return boardsAsAtMc(n) && shownBoard(n, slot) != board.type; }))
                << "the console's board table still holds the board node " << n << " lost";
            ASSERT_TRUE(rig.mc.network().putBoard(static_cast<uint8_t>(n), slot, board));
            ASSERT_TRUE(krig::waitFor([&] { return boardsAsAtMc(n); }))
                << "the console's board table does not hold the board node " << n << " got back";
        }
        pausePollers();
        const size_t changed = mark();
        refuseWrites(kRefusal);
        openFor(
            row,
            [&](QWidget *w) {
                QPointer<QWidget> held(w);
                const auto pressAll = [&](const char *when) {
                    SCOPED_TRACE(when);
                    if (row.prepare && held)
                        row.prepare(held);
                    for (const Pressed &p : pressEach(row, held, krig::sameControls(held, texts_, writers_)))
                        for (const SentWrite &sent : p.writes)
                            EXPECT_TRUE(filledBetween(changed, p.at))
                                << p.control.key.toStdString() << " sent " << writeText(sent).toStdString()
                                << " with what it read before the changes";
                };
                pressAll("at once");
                quiet();
                pressAll("once it read");
            },
            true);
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    }

    void expectKeysKeepShut(const WalkedWindow &row, QWidget *w)
    {
        QAbstractItemView *view = row.keyView(w);
        ASSERT_NE(view, nullptr);
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Home);
        settle();
        const QModelIndex first = view->currentIndex();
        ASSERT_NO_FATAL_FAILURE(refuseAll());
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Down, Qt::NoModifier},      {Qt::Key_PageDown, Qt::NoModifier}, {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_Up, Qt::ShiftModifier},    {Qt::Key_Home, Qt::NoModifier},     {Qt::Key_Down, Qt::ControlModifier},
            {Qt::Key_A, Qt::ControlModifier},
        };
        bool moved = false;
        for (const auto &[key, mods] : keys) {
            QTest::keyClick(view, key, mods);
            moved = moved || view->currentIndex() != first;
            if (moved)
                expectShut(row, w, QKeySequence(int(key) | int(mods)).toString().toStdString().c_str());
        }
        EXPECT_TRUE(moved) << "the keys never moved the selection";
        ASSERT_NO_FATAL_FAILURE(answerAgain());
    }

    krig::ShownTexts texts_;
    krig::ShownWindows shown_;
    std::vector<uint16_t> reads_;            // the window's reads
    std::vector<krig::Control> writers_;     // its controls that wrote
    std::vector<Pressed> baseline_;          // what they wrote, its reads answered
    std::set<std::string> walked_;           // the windows the row drove
    std::set<std::string> parts_;            // the console classes of what it walked
    std::set<std::string> wroteOps_;         // the operations it saw write
    krig::WriteOps writeOps_{rig.mc};
    SentUnits sentUnits_{rig.mc, writeOps_};  // the units the writes let through named
    std::string run_;                        // the walk's run this row belongs to
    QStringList runLines_;
    QStringList secrets_;  // the passwords fills typed
    mutable size_t countedTo_ = 0, writesCounted_ = 0;  // writesReceived()'s count so far
    bool openUnlessShut_ = false;  // a window that may refuse to open
    bool learning_ = false;        // the round that learns the window (its reads answered)
    bool accepting_ = false;       // presses take the dialogs they open with OK
    std::function<bool()> busy_;   // the window counts as busy (BusyWhile)
    int openedNode_ = -1;          // the node whose menu opened the row's window
    QPointer<RuvUpdateFirmwareWarnDlg> walkedRun_;  // the run window a row walks, while it does
};

void PrintTo(const WalkedWindow &w, std::ostream *os);

// A click on item, as the operator chooses a board, span or path.
inline bool clickItem(QTreeWidget *tree, QTreeWidgetItem *item)
{
    if (!tree || !item)
        return false;
    if (item->parent())
        item->parent()->setExpanded(true);
    tree->scrollToItem(item);
    const QRect at = tree->visualItemRect(item);
    if (at.isEmpty())
        return false;
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, at.center());
    WindowWalk::settle();
    return true;
}

// ---- the signalling boards' windows -----------------------------------------------------------

// The signalling board dialog from node n's menu, on board `board`.
inline void openSignalBoard(WindowWalk &t, const Body &body, int board, int n = 0)
{
    t.fromNodeMenu<RuvSignalBrdCfgDlg>(n, M::EntrySignalingConfig, [&](QWidget *w) {
        auto *dlg = static_cast<RuvSignalBrdCfgDlg *>(w);
        if (board != 0)
            dlg->selectBoard(board);
        // The SS7 page loads its board behind a timer (after a refused
        // stack write too), its writes shut until the load ended.
        QPointer<RuvSS7BrdSignalStackCfgTabPage> page(dlg->ss7Page());
        WindowWalk::BusyWhile loading(t, [page] { return page && page->loadTimer()->isActive(); });
        body(w);
    });
}

// What node 0's SS7 board holds for a row: stack 0 with link set 0 (one
// link) and CIC groups 0 and 1 on trunk board 0's spans 0 and 1, active;
// RouteSet: and route set 0 with no route yet; Deactivated: and route set 0
// with route 0, every entity of the stack but the stack deactivated.
enum class Ss7Held { Active, RouteSet, Deactivated };

inline void giveSs7Stack(WindowWalk &t, Ss7Held held = Ss7Held::Active)
{
    ASSERT_TRUE(t.mc().mc.network().updateNode(krig::kDemoNode, [held](mcsim::Node &n) {
        mcsim::Ss7Board &b = n.ss7.boards[krig::kDemoSs7Board];
        b.stacks.clear();
        mcsim::Ss7Stack &s = b.stacks[0] = ks7::Stack();
        s.linkSets[0] = ks7::LinkSet();
        s.linkSets[0].links[0] = ks7::Link(0, 0, {0, 0, 0, 16});
        s.cicGrps[0] = ks7::Cic(0, 1, 0);
        s.cicGrps[1] = ks7::Cic(0, 33, 1);
        if (held == Ss7Held::Active)
            return;
        s.routeSets[0] = ks7::RouteSet();
        if (held == Ss7Held::RouteSet)
            return;
        s.routeSets[0].routes[0] = ks7::Route(0);
        s.linkSets[0].active = s.linkSets[0].links[0].active = s.routeSets[0].active =
            s.routeSets[0].routes[0].active = s.cicGrps[0].active = s.cicGrps[1].active = mcsim::kSs7Deactive;
    }));
}

inline RuvSS7BrdSignalStackCfgTabPage *stackPageOf(QWidget *w)
{
    return static_cast<RuvSignalBrdCfgDlg *>(w->window())->ss7Page();
}

// The n-th item of kind in the SS7 tree, its ancestors expanded.
inline RuvSS7BrdSignalStackTreeWidgetItem *ss7Item(RuvSS7BrdSignalStackCfgTabPage *page, int kind, int n = 0)
{
    for (QTreeWidgetItemIterator it(page->treeWidget()); *it; ++it) {
        auto *item = dynamic_cast<RuvSS7BrdSignalStackTreeWidgetItem *>(*it);
        if (!item || item->itemType != kind || n-- > 0)
            continue;
        for (QTreeWidgetItem *p = item->parent(); p; p = p->parent())
            p->setExpanded(true);
        return item;
    }
    return nullptr;
}

// The first item of each kind of the SS7 tree (a CIC group set's menu is
// its groups'), as rows from the top: a row opens the menu of every kind,
// not only those of the first item of each depth.
inline QList<QList<int>> ss7ItemOfEachKind(QAbstractItemView *v)
{
    QList<QList<int>> out;
    auto *tree = qobject_cast<RuvSS7BrdSignalStackTreeWidget *>(v);
    if (!tree)
        return out;
    std::set<int> seen{kSs7ItemCicGroupSet};
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        auto *item = dynamic_cast<RuvSS7BrdSignalStackTreeWidgetItem *>(*it);
        if (!item || !seen.insert(item->itemType).second)
            continue;
        QList<int> path;
        for (QTreeWidgetItem *i = item; i; i = i->parent())
            path.prepend(i->parent() ? i->parent()->indexOfChild(i) : tree->indexOfTopLevelItem(i));
        out << path;
    }
    return out;
}

// The SS7 board of node 0's signalling dialog once its page's load ended.
inline void openSs7Board(WindowWalk &t, const Body &body, Ss7Held held = Ss7Held::Active)
{
    giveSs7Stack(t, held);
    openSignalBoard(
        t,
        [&](QWidget *w) {
            RuvSS7BrdSignalStackCfgTabPage *page = stackPageOf(w);
            ASSERT_TRUE(krig::waitFor([&] { return !page->loadTimer()->isActive(); }));
            body(w);
        },
        1);
}

// The SS7 page itself, its stack holding held.
template <Ss7Held held>
void openSs7Page(WindowWalk &t, const Body &body)
{
    openSs7Board(t, [&](QWidget *w) { body(stackPageOf(w)); }, held);
}

// The SS7 tree's entry `entry` (of its menus' context) for the n-th item of kind.
inline QAction *ss7Entry(RuvSS7BrdSignalStackCfgTabPage *page, int kind, const char *entry)
{
    const QString text = QCoreApplication::translate("RuvSS7BrdSignalStackTreeWidget", entry);
    for (QAction *a : page->treeWidget()->contextMenu(kind)->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// A modal add window (of class T) from the menu of the SS7 tree's n-th
// item of kind (kind 0: the tree's empty area, whose menu is the board's).
// While the board's read failed the tree holds no item to open it from,
// and its empty area's add entries are shut: the board's window is walked
// instead (its add entries shut).
template <class T>
void fromSs7Menu(WindowWalk &t, const Body &body, int kind, int n, const char *entry, Ss7Held held = Ss7Held::Active)
{
    openSs7Board(
        t,
        [&](QWidget *w) {
            RuvSS7BrdSignalStackCfgTabPage *page = stackPageOf(w);
            RuvSS7BrdSignalStackTreeWidgetItem *item = kind == 0 ? nullptr : ss7Item(page, kind, n);
            if (kind == 0 ? !page->treeWidget()->writesOpen() : !item) {
                t.fellBack();
                body(w);
                return;
            }
            if (item) {
                ASSERT_TRUE(clickItem(page->treeWidget(), item));
            }
            QAction *act = ss7Entry(page, kind, entry);
            ASSERT_NE(act, nullptr) << entry;
            ASSERT_TRUE(act->isEnabled()) << entry;
            t.runModal<T>([act] { act->trigger(); }, body);
        },
        held);
}

// A click on row r of a table (on its cell of column), as the operator
// chooses a row (with Ctrl, adds it to the rows chosen).
inline bool clickRow(QTableWidget *table, int r, Qt::KeyboardModifiers mods = Qt::NoModifier,
                     int column = RuvPri_D_ChannelTableWidget::IdColumn)
{
    if (!table || r >= table->rowCount() || !table->item(r, column))
        return false;
    table->scrollToItem(table->item(r, column));
    const QRect at = table->visualItemRect(table->item(r, column));
    if (at.isEmpty())
        return false;
    QTest::mouseClick(table->viewport(), Qt::LeftButton, mods, at.center());
    WindowWalk::settle();
    return true;
}

inline RuvPri_D_ChannelTableWidget *priTable(QWidget *w)
{
    return static_cast<RuvSignalBrdCfgDlg *>(w)->priPage()->dChannelTableWidget();
}

// Node 0's PRI board holds three D-channels on trunk board 0's first
// spans: the second up, the others stopped.
inline void givePriDChannels(WindowWalk &t)
{
    ASSERT_TRUE(t.mc().mc.network().updateNode(0, [](mcsim::Node &n) {
        auto &dchs = n.voip.pri[0].dchs;
        dchs.clear();
        for (uint8_t span = 0; span < 3; ++span) {
            mcsim::DChannel c;
            c.ts = 16;
            c.id = static_cast<uint8_t>(span + 1);
            c.state = span == 1 ? mcsim::kDchLinkUp : mcsim::kDchDeactivated;
            dchs[{0, span}] = c;
        }
    }));
}

// Addresses typed by the operator, on every board page that has them; the
// ping tab's target address among them.
inline const QStringList kAddressFields = {"IP", "Netmask", "Destination", "Gateway", "Gateway:", "IP:"};
// Fields no write sends: the ping target and how often statistics refresh.
inline const QStringList kLocalFields = {"IP:", "Refresh Interval"};

// Entries of the signalling boards' menus that write nothing themselves:
// the HDLC counters are a read; Set ConnectIP opens the Net1 window, which
// reads and writes on its own.
inline const QStringList kSignalBoardLocalWrites = {"Ok HDLC State", "OK HDLC State", "Set ConnectIP"};

// ---- board windows of a node, as its node menu opens them ------------------------------------------

// Chooses board `board` of the resource board dialog in its tree.
inline std::function<bool(WindowWalk &, QWidget *)> resourceBoard(int board)
{
    return [board](WindowWalk &, QWidget *w) {
        auto *dlg = static_cast<RuvSubResourceBoardCfgDlg *>(w);
        return clickItem(dlg->tree(), dlg->boardItem(board));
    };
}

// Span `span` of trunk board 0 in the span dialog's tree.
inline std::function<bool(WindowWalk &, QWidget *)> trunkSpan(int span)
{
    return [span](WindowWalk &, QWidget *w) {
        auto *dlg = static_cast<RuvSpanSubBoardPropertiesCfgDlg *>(w);
        RuvSpanChannelTreeWidgetItem *board = dlg->boardItem(0);
        return board && clickItem(dlg->tree(), board->spanItem(span));
    };
}

// Node n's resource board dialog from its menu, board `board` clicked in its tree.
inline void openResourceBoard(WindowWalk &t, const Body &body, int n, int board)
{
    t.fromNodeMenu<RuvSubResourceBoardCfgDlg>(n, M::EntryDspXoipConfig, [&](QWidget *w) {
        ASSERT_TRUE(resourceBoard(board)(t, w));
        body(w);
    });
}

// Node n's trunk board dialog from its menu, span `span` of board 0 clicked in its tree.
inline void openTrunkSpan(WindowWalk &t, const Body &body, int n, int span)
{
    t.fromNodeMenu<RuvSpanSubBoardPropertiesCfgDlg>(n, M::EntryTrunkConfig, [&](QWidget *w) {
        // The tree holds the boards of the console's board table as the dialog opened.
        auto *dlg = static_cast<RuvSpanSubBoardPropertiesCfgDlg *>(w);
        ASSERT_TRUE(dlg->boardItem(0) && dlg->boardItem(0)->spanItem(span))
            << "node " << n << "'s span dialog offers no span " << span << " of board 0";
        ASSERT_TRUE(trunkSpan(span)(t, w));
        body(w);
    });
}

// Node n holds a trunk fibre board.
inline void giveFibreTo(krig::McRig &mc, int n)
{
    ASSERT_TRUE(mc.mc.network().updateNode(n, [](mcsim::Node &x) { x.fiber = mcsim::kBrdFiberTrunk; }));
}

// Node N holds a fibre board from the start: the board cache has it with
// the link's first poll.
template <int N>
void giveFibre(krig::McRig &mc)
{
    giveFibreTo(mc, N);
}

// The fibre board window of node n, whose fibre board the row gave it
// before the link (giveFibre): the console learned it with its first poll.
inline void openFibre(WindowWalk &t, const Body &body, int n = 0)
{
    const auto node = static_cast<unsigned char>(n);
    uint8_t fibre = 255;
    ASSERT_TRUE(krig::waitFor(
        [&] { return OAM_com_chkbrdexistEx(node, &fibre, 0) == 0 && fibre == mcsim::kBrdFiberTrunk; }))
        << "node " << n << " has no fibre board: its row gives it one before the link";
    t.fromNodeMenu<RuvFiberBrdCfgDialog>(n, M::EntryFiberConfig, body);
}

}  // namespace kwalk

#endif

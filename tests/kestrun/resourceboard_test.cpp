// The resource daughter-board dialogs of both models against mcsim's demo
// node 1: tab sets, statistics targets, board reads, the Net1 answer, the
// board tree's actions and states, status changes and the node hold; then
// the node menus, node dialogs and span dialog that open them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextCodec>

#include <functional>
#include <tuple>
#include <memory>
#include <optional>
#include <vector>

#include "language_rig.h"
#include "base/ruvnetworkchanges.h"
#include "boards/ruv4000resourcebrdgatewaytabpage.h"
#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruv4000subresourceboardcfgdlg.h"
#include "boards/ruv6000subresourceboardcfgdlg.h"
#include "boards/ruv_xoip_brdmixturecfgtabpage.h"
#include "boards/ruvpingtabpage.h"
#include "boards/ruvstatinfotabpage.h"
#include "boards/ruvsubboardgeneralinfotabpage.h"
#include "boards/ruvsubboardroutepathtablewidget.h"
#include "boards/ruvsubresourceboardtreewidget.h"
#include "boards/ruvtreewidgetitem.h"
#include "widgets/ruvcodecombo.h"
#include "chassis_rig.h"
#include "maintenance/ruvgetnet1configthread.h"
#include "net_model.h"
#include "nodes/ruvboardtagicon.h"
#include "nodes/ruv6000nodepropertydlg.h"
#include "nodes/ruvchassisnodedialog.h"
#include "ruvresetboardcontext.h"
#include "span_dialog_rig.h"
#include "spans/ruvspansubboardpropertiescfgdlg.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresworkview.h"
#include "wire_rig.h"
#include "probe_rig.h"

namespace {


// Slots of the stand-in node: a DSP, an XOIP and an M3G board, a board of
// another type, the rest empty.
constexpr int kDspSlot = 0, kXoipSlot = 1, kM3gSlot = 2, kOtherSlot = 3, kEmptySlot = 5;

const QStringList kDspTabs{"General", "IP Route Info", "Statistical Info", "Ping"};
const QStringList kMixTabs{"General", "IP Route Info", "Capacity", "Gateway", "Statistical Info", "Ping"};
// The same six tabs as kMixTabs with Gateway ahead of Capacity: the order reached from a board of
// another type, whose set already holds Gateway.
const QStringList kMixAfterGatewayTabs{"General", "IP Route Info", "Gateway", "Capacity", "Statistical Info", "Ping"};
const QStringList kOtherTabs{"General", "IP Route Info", "Gateway", "Statistical Info", "Ping"};
const QStringList kEmptyTabs{"General"};
// What a dialog shows from construction until a board is first selected.
const QStringList kFirstTabs{"General", "Statistical Info", "Ping"};

class ResourceBoardTest : public krig::SpanTest {
protected:
    void SetUp() override
    {
        SpanTest::SetUp();
        // The reset registry runs on clockNow, so a test can age its entries without waiting.
        setResetClock([this] { return clockNow; });
        const unsigned char types[] = {BRD_TYPE_DSP, BRD_TYPE_XOIP, BRD_TYPE_M3G, BRD_TYPE_SIP};
        // Slots 0 to 3 are filled in the order of kDspSlot to kOtherSlot, SIP playing the board of
        // another type. Status 4 is the one the dialog labels "Working".
        for (int i = 0; i < 4; ++i) {
            context.cSlots[i].brdType = types[i];
            context.cSlots[i].brdStatus = 4;
        }
    }

    void TearDown() override
    {
        // The order matters: the dialogs go first, then the shared Net1 thread is left to finish
        // so that no answer from this test runs on into the next. Moving the clock by 100 puts
        // every reset entry past its twenty seconds, so removeInfo empties the lists. The clock
        // lambda captures this fixture and is dropped last.
        dialogs.clear();
        EXPECT_TRUE(krig::waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }, krig::kDeadlineMs));
        clockNow += 100;
        resets.removeInfo();
        setResetClock({});
        SpanTest::TearDown();
    }

    // Builds a dialog without selecting a board or showing it. The fixture owns it: the returned
    // pointer is good until dialogs.clear() or the end of the test.
    template <class Dialog = Ruv4000SubResourceBoardCfgDlg>
    Dialog *make()
    {
        auto *dialog = new Dialog(&context);
        dialogs.emplace_back(dialog);
        return dialog;
    }

    // Selects the board before showing the dialog, so the values are those of a selection made
    // while hidden.
    template <class Dialog = Ruv4000SubResourceBoardCfgDlg>
    Dialog *open(int board)
    {
        Dialog *dialog = make<Dialog>();
        dialog->selectBoard(board);
        dialog->execute();
        return dialog;
    }

    // Writes the serial under the DSP board type, so it suits a DSP slot alone. The bytes go in as
    // given, and a dialog shows them at its next board read.
    void setSerial(int board, const char *serial)
    {
        rig.mc.network().updateNode(kNode, [&](mcsim::Node &n) {
            mcsim::BoardSettingsOf(n.boardCtl, kNode, mcsim::kBrdDsp, static_cast<uint8_t>(board)).serial = serial;
        });
    }

    // The registry's present time in seconds. A step of 100 is well beyond the twenty seconds an
    // entry is kept.
    uint32_t clockNow = 2000000;
    RuvResetBoardContext resets;
    std::vector<std::unique_ptr<RuvSubResourceBoardCfgDlg>> dialogs;
};

// ---- selection and tabs ------------------------------------------------------------------

struct TabCase {
    const char *name;
    int from;  // -1: the first board shown since construction
    int to;
    QStringList tabs;
};

// Runs every case on both models. The tab set depends on the board shown before as well as on the
// new one, so each case starts from a dialog of its own and, where from is not -1, passes through
// that board first.
TEST_F(ResourceBoardTest, TabSetsFollowTheBoardTypeFromEverySet)
{
    const std::vector<TabCase> cases = {
        {"first layout, DSP", -1, kDspSlot, kDspTabs},
        {"first layout, XOIP", -1, kXoipSlot, kMixTabs},
        {"first layout, other", -1, kOtherSlot, kOtherTabs},
        {"first layout, empty slot", -1, kEmptySlot, kEmptyTabs},
        {"empty slot, M3G", kEmptySlot, kM3gSlot, kMixTabs},
        {"empty slot, DSP", kEmptySlot, kDspSlot, kDspTabs},
        {"DSP, XOIP", kDspSlot, kXoipSlot, kMixTabs},
        {"DSP, M3G", kDspSlot, kM3gSlot, kMixTabs},
        {"DSP, other", kDspSlot, kOtherSlot, kOtherTabs},
        {"DSP, empty slot", kDspSlot, kEmptySlot, kEmptyTabs},
        {"XOIP, DSP", kXoipSlot, kDspSlot, kDspTabs},
        {"XOIP, M3G", kXoipSlot, kM3gSlot, kMixTabs},
        {"XOIP, other", kXoipSlot, kOtherSlot, kOtherTabs},
        {"M3G, DSP", kM3gSlot, kDspSlot, kDspTabs},
        {"other, XOIP: Capacity after Gateway", kOtherSlot, kXoipSlot, kMixAfterGatewayTabs},
        {"other, M3G: Capacity after Gateway", kOtherSlot, kM3gSlot, kMixAfterGatewayTabs},
        {"other, DSP", kOtherSlot, kDspSlot, kDspTabs},
    };
    for (bool ruv6000 : {false, true}) {
        for (const TabCase &c : cases) {
            SCOPED_TRACE(std::string(ruv6000 ? "RUV6000 " : "RUV4000 ") + c.name);
            RuvSubResourceBoardCfgDlg *dialog = ruv6000 ? static_cast<RuvSubResourceBoardCfgDlg *>(
                                                              make<Ruv6000SubResourceBoardCfgDlg>())
                                                        : make<Ruv4000SubResourceBoardCfgDlg>();
            // The starting set is checked before any selection, so a case marked -1 really does
            // change from the first layout.
            EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kFirstTabs);
            if (c.from >= 0)
                dialog->selectBoard(c.from);
            dialog->selectBoard(c.to);
            EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), c.tabs);
            EXPECT_EQ(dialog->selectedItem(), dialog->boardItem(c.to));
            // Destroys the dialog, so the next case cannot inherit its tabs.
            dialogs.clear();
        }
    }
}

// Values come from two places: status and type from the node's slot records, the rest from reads
// of the board in mcsim. Both are prepared before the dialog opens, because the selection does the
// reading.
TEST_F(ResourceBoardTest, SelectionShowsTheBoardsStatusVersionsAndSettings)
{
    rig.mc.network().updateNode(kNode, [](mcsim::Node &n) {
        mcsim::BoardSettings &s = mcsim::BoardSettingsOf(n.boardCtl, kNode, mcsim::kBrdXoip, kXoipSlot);
        s.sntpServer = "192.0.2.123";
        s.sntpInterval = 60;
        s.net2Ip = "192.0.2.51";
        s.net2Mask = "255.255.255.0";
        s.routes = {{"203.0.113.0", "192.0.2.1"}, {"198.51.100.0", "192.0.2.1"}};
    });
    // Set in the slot record and not in the simulator; the status label is built from this record.
    context.cSlots[kXoipSlot].brdStatus = 7;
    auto *dialog = open<Ruv6000SubResourceBoardCfgDlg>(kXoipSlot);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("RUV6000 Resource Daughter Board Property(DSP/XOIP)"));
    EXPECT_EQ(dialog->nodeEdit()->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog->statusLabel()->text(), QStringLiteral("Status> DSP chip fatal error"));
    // A reference to the page's own record, not a copy: the same fields are looked at again below,
    // after the empty slot is selected.
    const GENERAL_PAGE_INFO &general = *dialog->generalPage()->generalPageInfo;
    EXPECT_EQ(general.hdVerEdit->text(), QStringLiteral("HD1.2"));
    EXPECT_EQ(general.fwVerEdit->text(), QStringLiteral("FW3.4.1"));
    EXPECT_EQ(general.serialNoEdit->text(), QStringLiteral("TV1-2-1-0001"));
    EXPECT_EQ(general.sntpServerEdit->text(), QStringLiteral("192.0.2.123"));
    EXPECT_EQ(general.sntpIntervalEdit->text(), QStringLiteral("60"));
    EXPECT_EQ(general.secondIpEdit->text(), QStringLiteral("192.0.2.51"));
    EXPECT_EQ(general.secondNetmaskEdit->text(), QStringLiteral("255.255.255.0"));
    EXPECT_EQ(general.brdType, BRD_TYPE_XOIP);
    const ROUTE_PAGE_INFO &routes = *dialog->routePage()->routePageInfo;
    // The count field and the table are filled separately, so both are checked against the two
    // routes seeded above.
    EXPECT_EQ(routes.routeTableSizeEdit->text(), QStringLiteral("2"));
    EXPECT_EQ(routes.routeTable->rowCount(), 2);
    EXPECT_EQ(dialog->mixPage()->board.brdNo, kXoipSlot);
    EXPECT_EQ(dialog->pingPage()->board(), RuvBoardAddress::of(kNode, kXoipSlot, BRD_TYPE_XOIP));
    EXPECT_EQ(dialog->tree()->currentItem(), dialog->boardItem(kXoipSlot));
    EXPECT_EQ(dialog->boardItem(kXoipSlot)->text(0), QStringLiteral("[1]XOIP Board"));
    EXPECT_EQ(dialog->boardItem(kDspSlot)->text(0), QStringLiteral("[0]DSP Board"));
    EXPECT_EQ(dialog->boardItem(kEmptySlot)->text(0), QStringLiteral("[5]Uninstall"));
    // The Net1 answer fills the connect address: the node's address and
    // mcsim's default port of the board.
    ASSERT_TRUE(krig::waitFor([&] { return !dialog->portEdit()->text().isEmpty(); }, krig::kDeadlineMs));
    EXPECT_EQ(dialog->portEdit()->text(), QString::number(mcsim::kNet1DefaultPort + kXoipSlot));
    EXPECT_EQ(dialog->connectIpEdit()->text(), QString::fromStdString(rig.mc.network().node(kNode)->ip));

    // An empty slot: only "General", emptied fields, no address.
    dialog->selectBoard(kEmptySlot);
    EXPECT_EQ(dialog->statusLabel()->text(), QStringLiteral("Status> Uninstall"));
    for (QLineEdit *edit : {general.hdVerEdit, general.serialNoEdit, general.sntpServerEdit, general.secondIpEdit})
        EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_TRUE(dialog->connectIpEdit()->text().isEmpty());
    // An empty slot leaves the address blank but the port at "0", whereas before a Net1 answer has
    // arrived the port field is blank. The wait above relies on that difference.
    EXPECT_EQ(dialog->portEdit()->text(), QStringLiteral("0"));
    EXPECT_EQ(dialog->generalPage()->controlsEnabled, 0);
}

struct StatCase {
    const char *name;
    int board;
    std::function<void()> setup;
    // The statistics target expected for the board, -1 when its type has none.
    int statType;
    // The kind expected for a DSP board, told by its serial; -1 for the other types.
    int kind;
};

// The setups act on mcsim and are not undone between cases, so the plain "DSP serial" case has to
// run before the ones that change that board. An upper-case "DSP" prefix gives kind 0 and
// "dsp-0042" gives 1, so letter case counts.
TEST_F(ResourceBoardTest, StatisticsFollowTheBoardTypeAndSerialPrefix)
{
    const std::vector<StatCase> cases = {
        {"DSP serial", kDspSlot, [] {}, 21, 0},
        {"lower-case dsp serial", kDspSlot, [&] { setSerial(kDspSlot, "dsp-0042"); }, 21, 1},
        {"capture board", kDspSlot, [&] { mc("board capture 1 C0 on"); }, 21, 1},
        {"XOIP", kXoipSlot, [] {}, 22, -1},
        {"M3G", kM3gSlot, [] {}, 23, -1},
        {"other type", kOtherSlot, [] {}, -1, -1},
    };
    for (const StatCase &c : cases) {
        SCOPED_TRACE(c.name);
        c.setup();
        // The counter runs on through the whole test, so each case compares with the number taken
        // just before its dialog opens.
        const size_t routeReads = received(krig::kMtGetRouteSize);
        auto *dialog = open(c.board);
        EXPECT_EQ(dialog->statPage()->statType(), c.statType);
        EXPECT_EQ(dialog->statPage()->boardKind(), c.kind);
        // Without a statistics type the page holds no board either: both are -1.
        EXPECT_EQ(dialog->statPage()->brdNo(), c.statType < 0 ? -1 : c.board);
        // No routes are read for an M3G board.
        EXPECT_EQ(received(krig::kMtGetRouteSize) > routeReads, c.board != kM3gSlot);
        dialogs.clear();
    }
}

TEST_F(ResourceBoardTest, BoardTextsAreReadInTheConsolesCodec)
{
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    // The two bytes are GBK for U+677F and are not valid UTF-8, so reading them in another codec
    // could not give the text expected below. The hyphen ends the hex escape; a hex digit there
    // would be taken into it.
    setSerial(kDspSlot, "DSP\xb0\xe5-7");  // "DSP板-7"
    setConsoleCodec(gbk);
    auto *dialog = open(kDspSlot);
    const QString serial = dialog->generalPage()->generalPageInfo->serialNoEdit->text();
    // The codec outlives the dialog, so it is put back as soon as the text is copied out, ahead of
    // the checks.
    setConsoleCodec(nullptr);
    EXPECT_EQ(serial.toStdString(), "DSP\u677f-7");
    // Still the DSP statistics view: the prefix is read from the same text.
    EXPECT_EQ(dialog->statPage()->boardKind(), 0);
}

// The count and the list are separate requests: a refused count must not keep the list from being
// read and shown.
TEST_F(ResourceBoardTest, AFailedRouteCountStillReadsTheRoutes)
{
    rig.mc.network().updateNode(kNode, [](mcsim::Node &n) {
        mcsim::BoardSettingsOf(n.boardCtl, kNode, mcsim::kBrdXoip, kXoipSlot).routes = {{"203.0.113.0", "192.0.2.1"}};
    });
    // Opened on another board first, so that the refusal scripted next meets the XOIP board's read
    // and not this one.
    auto *dialog = open(kDspSlot);
    // Without "always" a refusal is used up by one request; the ones after it are answered as
    // usual.
    mc("refuse 1408 -1");
    const size_t routeReads = received(krig::kMtGetIpRoute);
    dialog->selectBoard(kXoipSlot);
    EXPECT_EQ(received(krig::kMtGetIpRoute) - routeReads, 1u);
    EXPECT_EQ(dialog->routePage()->routePageInfo->routeTable->rowCount(), 1);
}

// Routes of a board whose route reads fail: none shows, not even the count
// of the board before, and Add waits for a read.
TEST_F(ResourceBoardTest, RoutesNotReadShowNoneAndAddNothing)
{
    rig.mc.network().updateNode(kNode, [](mcsim::Node &n) {
        mcsim::BoardSettingsOf(n.boardCtl, kNode, mcsim::kBrdDsp, kDspSlot).routes = {{"203.0.113.0", "192.0.2.1"}};
    });
    auto *dialog = open(kDspSlot);
    Ruv4000ResourceBrdRouteTableTabPage *page = dialog->routePage();
    const ROUTE_PAGE_INFO &routes = *page->routePageInfo;
    // The DSP board's one route has to be on show first, or leftovers of it could not be noticed
    // after the change of board.
    ASSERT_EQ(routes.routeTable->rowCount(), 1);
    EXPECT_TRUE(page->addButton()->isEnabled());
    // With "always" both reads stay refused until "unscript", however often the dialog asks.
    mc("refuse 1408 -301 always");
    mc("refuse 1409 -301 always");
    dialog->selectBoard(kXoipSlot);
    EXPECT_EQ(routes.routeTable->rowCount(), 0);
    EXPECT_TRUE(routes.routeTableSizeEdit->text().isEmpty());
    EXPECT_FALSE(page->addButton()->isEnabled());
    // A destination and a gateway are typed in, so that the fields being empty cannot be why
    // nothing is sent. The handler is called directly, because a click on the disabled button
    // would not reach it.
    routes.destinationEdit->setText(QStringLiteral("198.51.100.0"));
    routes.gatewayEdit->setText(QStringLiteral("192.0.2.1"));
    page->addRoutePath();
    EXPECT_EQ(received(mcsim::kMtAddRoute), 0u);
    // The add is dropped silently: no request and no message box.
    EXPECT_TRUE(boxes.shown.empty());

    mc("unscript");
    // Going back to a board whose reads succeed brings its route back and opens Add again.
    dialog->selectBoard(kDspSlot);
    EXPECT_EQ(routes.routeTable->rowCount(), 1);
    EXPECT_TRUE(page->addButton()->isEnabled());
}

// A delete or add changes the board's routes: the list and its count show
// what the MC holds after it. A refused delete tells the MC's reason and
// leaves both as read, the choice too.
TEST_F(ResourceBoardTest, RouteWritesLeaveTheListAndItsCountAsTheMcHoldsThem)
{
    // Replaces the board's whole route list in mcsim, without the dialog knowing.
    const auto seed = [this](std::vector<mcsim::Route> routes) {
        rig.mc.network().updateNode(kNode, [&](mcsim::Node &n) {
            mcsim::BoardSettingsOf(n.boardCtl, kNode, mcsim::kBrdDsp, kDspSlot).routes = routes;
        });
    };
    seed({{"203.0.113.0", "192.0.2.1"}, {"198.51.100.0", "192.0.2.1"}, {"192.0.2.128", "192.0.2.1"}});
    auto *dialog = open(kDspSlot);
    Ruv4000ResourceBrdRouteTableTabPage *page = dialog->routePage();
    // Brings the page to the front, since the route is chosen below by a mouse click in its table.
    dialog->tabWidget()->setCurrentWidget(page);
    const ROUTE_PAGE_INFO &info = *page->routePageInfo;
    // "count|destination,destination,..."
    const auto shown = [&] {
        QStringList rows;
        for (const ROUTE_ROW &r : info.routeTable->routeRows())
            rows << r.destination->text();
        return (info.routeTableSizeEdit->text() + QLatin1Char('|') + rows.join(QLatin1Char(','))).toStdString();
    };
    // The destinations as mcsim holds them, joined in the same form as the list part of shown().
    // Comparing the two tells a write that reached the board from a table that was merely edited.
    const auto held = [&] {
        const std::optional<mcsim::Node> node = rig.mc.network().node(kNode);
        std::string out;
        for (const mcsim::Route &r : node->boardCtl.boards.at({mcsim::kBrdDsp, kDspSlot}).routes)
            out += (out.empty() ? "" : ",") + r.to;
        return out;
    };
    ASSERT_EQ(shown(), "3|203.0.113.0,198.51.100.0,192.0.2.128");
    RuvSubBoardRoutePathTableWidget *table = info.routeTable;
    // A point a few pixels inside row 1, the second route. It is worked out once and used again
    // after the refresh, when the same three rows are back in place.
    const QPoint at(table->columnViewportPosition(1) + 5, table->rowViewportPosition(1) + 3);
    const auto choose = [&] { QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, at); };
    choose();
    ASSERT_EQ(table->selectedRouteIndexes(), QList<int>{1});

    mc("refuse 140B 7");
    page->deleteButton()->click();
    EXPECT_EQ(received(mcsim::kMtDelRoute), 1u);
    // A delete brings up two boxes and the second tells the outcome; the add further down brings
    // up one.
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[1].text.contains(errorText(7))) << boxes.shown[1].text.toStdString();
    EXPECT_EQ(shown(), "3|203.0.113.0,198.51.100.0,192.0.2.128");
    // After a refusal the choice stays, so the operator can press Delete again without picking the
    // route anew.
    EXPECT_EQ(table->selectedRouteIndexes(), QList<int>{1});
    EXPECT_TRUE(page->deleteButton()->isEnabled());

    // The operator's Refresh shows the same; the route goes now.
    dialog->refreshButton()->click();
    EXPECT_EQ(shown(), "3|203.0.113.0,198.51.100.0,192.0.2.128");
    boxes.shown.clear();
    choose();
    page->deleteButton()->click();
    // The refused request was counted as well, so the second attempt makes two.
    EXPECT_EQ(received(mcsim::kMtDelRoute), 2u);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Info);
    EXPECT_EQ(held(), "203.0.113.0,192.0.2.128");
    EXPECT_EQ(shown(), "2|203.0.113.0,192.0.2.128");
    // The chosen route no longer exists, so nothing is selected and Delete shuts.
    EXPECT_FALSE(page->deleteButton()->isEnabled());

    info.destinationEdit->setText(QStringLiteral("10.9.0.0"));
    info.gatewayEdit->setText(QStringLiteral("192.0.2.1"));
    boxes.shown.clear();
    page->addButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Info);
    // The simulator appends the new route, and the table shows it last with the count back at 3.
    EXPECT_EQ(held(), "203.0.113.0,192.0.2.128,10.9.0.0");
    EXPECT_EQ(shown(), "3|203.0.113.0,192.0.2.128,10.9.0.0");
}

// While a board or its whole node is registered as under reset, selecting it sends no board or
// route read. The selection still moves: status comes from the slot record, the version field is
// empty and the tabs stay as they were.
TEST_F(ResourceBoardTest, ABoardUnderResetIsNotAsked)
{
    const struct {
        const char *name;
        std::function<void()> reset;
    } cases[] = {
        {"board reset", [] { addResetCslotBoardInfo(kNode, kXoipSlot); }},
        {"mother board reset", [] { addResetMotherBoardInfo(kNode); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Opened on the DSP board before the reset is registered, so the dialog has a filled pane
        // and a tab set to leave behind.
        auto *dialog = open(kDspSlot);
        c.reset();
        const size_t infoReads = received(krig::kMtGetBrdInfo);
        const size_t routeReads = received(krig::kMtGetRouteSize);
        dialog->selectBoard(kXoipSlot);
        EXPECT_EQ(dialog->statusLabel()->text(), QStringLiteral("Status> Working"));
        EXPECT_TRUE(dialog->generalPage()->generalPageInfo->hdVerEdit->text().isEmpty());
        EXPECT_EQ(received(krig::kMtGetBrdInfo), infoReads);
        EXPECT_EQ(received(krig::kMtGetRouteSize), routeReads);
        EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kDspTabs);  // the previous set stays
        // The pages a Set acts through name the board shown, not the DSP.
        const RuvBoardAddress gateway = dialog->gatewayPage()->board();
        EXPECT_EQ(std::make_tuple(int(gateway.nodeNo), int(gateway.brdNo), int(gateway.brdType)),
                  std::make_tuple(kNode, kXoipSlot, int(BRD_TYPE_XOIP)));
        const GENERAL_PAGE_INFO &general = *dialog->generalPage()->generalPageInfo;
        EXPECT_EQ(std::make_tuple(general.nodeNo, general.brdNo, general.brdType),
                  std::make_tuple(kNode, kXoipSlot, int(BRD_TYPE_XOIP)));
        dialogs.clear();
        // Lets the entry expire. Otherwise the board entry of the first case would still hold
        // during the second and hide whether the mother board entry works by itself.
        clockNow += 100;
        resets.removeInfo();
    }
}

// Feeds answers straight into the dialog's handler, as if they came from the Net1 thread. Node,
// board and type must all match the selection for an answer to be shown.
TEST_F(ResourceBoardTest, Net1AnswersCountOnlyForTheSelectedBoard)
{
    auto *dialog = make();
    // Nothing selected: an answer empties the address.
    dialog->connectIpEdit()->setText("stale");
    dialog->updateCurrentNet1ConfigData(kNode, kDspSlot, BRD_TYPE_DSP, "192.0.2.9", 7000);
    EXPECT_TRUE(dialog->connectIpEdit()->text().isEmpty());
    EXPECT_EQ(dialog->portEdit()->text(), QStringLiteral("0"));

    dialog->selectBoard(kDspSlot);
    // Waits for the simulator's own answer, port 9000 for slot 0. Arriving later, it could
    // overwrite the ports fed in by hand below.
    ASSERT_TRUE(krig::waitFor([&] { return dialog->portEdit()->text() == QStringLiteral("9000"); }, krig::kDeadlineMs));
    const struct {
        // Each row differs from the selected board in exactly one field: the board, the type, then
        // the node. A check that left one of them out would let its row through.
        int node, board, type;
    } others[] = {{kNode, kXoipSlot, BRD_TYPE_DSP}, {kNode, kDspSlot, BRD_TYPE_XOIP}, {kNode + 1, kDspSlot, BRD_TYPE_DSP}};
    for (const auto &o : others) {
        dialog->updateCurrentNet1ConfigData(o.node, o.board, o.type, "192.0.2.9", 7000);
        EXPECT_EQ(dialog->portEdit()->text(), QStringLiteral("9000"));
    }
    dialog->updateCurrentNet1ConfigData(kNode, kDspSlot, BRD_TYPE_DSP, "192.0.2.9", 7000);
    EXPECT_EQ(dialog->connectIpEdit()->text(), QStringLiteral("192.0.2.9"));
    EXPECT_EQ(dialog->portEdit()->text(), QStringLiteral("7000"));
}

TEST_F(ResourceBoardTest, WithoutANet1AnswerTheSelectedBoardIsStillShown)
{
    // Refuses every Net1 request, so the connect address is never filled during this test.
    mc("refuse 1415 -1 always");
    auto *dialog = open(kDspSlot);
    context.cSlots[kXoipSlot].brdStatus = 1;
    dialog->selectBoard(kXoipSlot);
    EXPECT_EQ(dialog->statusLabel()->text(), QStringLiteral("Status> Link failure"));
    EXPECT_EQ(dialog->generalPage()->generalPageInfo->hdVerEdit->text(), QStringLiteral("HD1.2"));
    EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kMixTabs);
    EXPECT_EQ(dialog->statPage()->statType(), 22);
    // An empty port proves something only once no answer can still come: the thread must have
    // ended, and events it may have queued must be handled.
    ASSERT_TRUE(krig::waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }, krig::kDeadlineMs));
    QCoreApplication::processEvents();
    EXPECT_TRUE(dialog->portEdit()->text().isEmpty());
}

// The mixing tab gets its title in two ways. A language change retitles the tab in place with the
// translation of "Mix"; selecting a DSP board, which has no such tab, and coming back gives it the
// translation of "Capacity".
TEST_F(ResourceBoardTest, LanguageChangeTitlesTheMixingTabMix)
{
    auto *dialog = open(kXoipSlot);
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    const auto zh = [](const char *source) { return krig::Chinese::text("RuvSubResourceBoardCfgDlg", source); };
    // Makes sure a translation exists; with the source text returned unchanged, the last
    // comparison would pass untranslated.
    EXPECT_NE(zh("Capacity"), QStringLiteral("Capacity"));
    EXPECT_EQ(dialog->tabWidget()->tabText(2), zh("Mix"));
    dialog->selectBoard(kDspSlot);
    dialog->selectBoard(kXoipSlot);
    EXPECT_EQ(dialog->tabWidget()->tabText(2), zh("Capacity"));
}

// ---- the board tree ---------------------------------------------------------------------

TEST_F(ResourceBoardTest, MenuEntriesFollowTheBoardsState)
{
    const struct {
        const char *name;
        // Stop and Update Firmware need an installed, non-virtual board in status 4. The connect
        // address asks only for a type other than 255, the empty slot.
        unsigned char type, status, virtualFlag;
        bool stop, connectIp;
    } cases[] = {
        {"working", BRD_TYPE_DSP, 4, 0, true, true},
        {"not working", BRD_TYPE_DSP, 1, 0, false, true},
        {"virtual", BRD_TYPE_XOIP, 4, 1, false, true},
        {"empty slot", 255, 4, 0, false, false},
    };
    auto *dialog = open(kDspSlot);
    RuvSubResourceBoardTreeWidget *tree = dialog->tree();
    // Each board's state as read (ResetStopAndUpdateWaitForTheBoardsRead checks the wait).
    tree->setStateRead([](const RUVBOARD &) { return true; });
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // One item plays every case: its own record is rewritten and the node's slot records are
        // left alone.
        RuvTreeWidgetItem *item = dialog->boardItem(kEmptySlot);
        item->brdInfo->brdType = c.type;
        item->brdInfo->brdStatus = c.status;
        item->brdInfo->virtualFlag = c.virtualFlag;
        tree->pressedItem = item;
        // Starts from the opposite of what is expected, so the check passes only if prepareMenu
        // sets the state itself.
        tree->stopAction()->setEnabled(!c.stop);  // whatever it was before
        tree->prepareMenu();
        EXPECT_EQ(tree->stopAction()->isEnabled(), c.stop);
        EXPECT_EQ(tree->setNet1Action()->isEnabled(), c.connectIp);
        // Reset and the virtual menu stay open in all four cases, the empty slot included.
        EXPECT_TRUE(tree->resetAction()->isEnabled());
        EXPECT_TRUE(tree->virtualMenu()->isEnabled());
        EXPECT_EQ(tree->updateFirmwareAction()->isEnabled(), c.stop);
    }
}

TEST_F(ResourceBoardTest, PressesSelectBoardsAndOnlyItemsOpenTheMenu)
{
    auto *dialog = open(kDspSlot);
    RuvSubResourceBoardTreeWidget *tree = dialog->tree();
    // The tree keeps its layout throughout, so this rectangle serves the left and the right click
    // alike.
    const QRect xoip = tree->visualItemRect(dialog->boardItem(kXoipSlot));
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, xoip.center());
    EXPECT_EQ(dialog->selectedItem(), dialog->boardItem(kXoipSlot));
    EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kMixTabs);
    EXPECT_FALSE(tree->menu()->isVisible());

    // A point under the last slot's row, where there is no item. A right press there clears
    // pressedItem, so no menu action can act on a board pressed earlier.
    const QPoint below(5, tree->visualItemRect(dialog->boardItem(RuvSubResourceBoardCfgDlg::kBoards - 1)).bottom() + 20);
    QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, below);
    EXPECT_EQ(tree->pressedItem, nullptr);
    EXPECT_FALSE(tree->menu()->isVisible());

    QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, xoip.center());
    EXPECT_EQ(tree->pressedItem, dialog->boardItem(kXoipSlot));
    EXPECT_TRUE(tree->menu()->isVisible());
    tree->menu()->hide();

    // The keyboard reaches the same menu, for the board it moved to.
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    // The highlight must have left the XOIP board, or the menu below could still be serving the
    // item pressed by the mouse.
    ASSERT_NE(tree->pressedItem, dialog->boardItem(kXoipSlot));
    // The Menu key and Shift+F10 are the two usual keyboard ways to a context menu.
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(tree, key, modifiers);
        EXPECT_TRUE(tree->menu()->isVisible()) << key;
        tree->menu()->hide();
    }
}

// The keyboard moves the highlight: the pane shows the board reached, and
// its SNTP Set writes that board, not the one shown before.
TEST_F(ResourceBoardTest, KeyboardMovesShowTheBoardReachedAndItsSetsWriteIt)
{
    auto *dialog = open(kDspSlot);
    RuvSubResourceBoardTreeWidget *tree = dialog->tree();
    tree->setFocus();
    QTest::keyClick(tree, Qt::Key_Down);
    ASSERT_EQ(tree->currentItem(), dialog->boardItem(kXoipSlot));
    EXPECT_EQ(dialog->selectedItem(), dialog->boardItem(kXoipSlot));
    EXPECT_EQ(tree->pressedItem, dialog->boardItem(kXoipSlot));
    EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kMixTabs);
    const GENERAL_PAGE_INFO &general = *dialog->generalPage()->generalPageInfo;
    // These two fields name the board a Set writes to, so they must follow the keyboard just as
    // the visible pane does.
    EXPECT_EQ(general.brdNo, kXoipSlot);
    EXPECT_EQ(general.brdType, BRD_TYPE_XOIP);

    general.sntpServerEdit->setText(QStringLiteral("198.51.100.9"));
    general.sntpIntervalEdit->setText(QStringLiteral("75"));
    ASSERT_TRUE(dialog->generalPage()->sntpSetButton()->isEnabled());
    dialog->generalPage()->sntpSetButton()->click();
    // Copies a board's settings out of mcsim. The copy is compared after updateNode has returned,
    // so no reference into the node is kept.
    const auto settings = [&](uint8_t type, uint8_t board) {
        mcsim::BoardSettings out;
        rig.mc.network().updateNode(kNode, [&](mcsim::Node &n) {
            out = mcsim::BoardSettingsOf(n.boardCtl, kNode, type, board);
        });
        return out;
    };
    EXPECT_EQ(settings(mcsim::kBrdXoip, kXoipSlot).sntpServer, "198.51.100.9");
    // The board shown before must not have received the value, which is what a stale board number
    // would cause.
    EXPECT_NE(settings(mcsim::kBrdDsp, kDspSlot).sntpServer, "198.51.100.9");

    // End and Home reach the last and the first slot the same way.
    QTest::keyClick(tree, Qt::Key_End);
    EXPECT_EQ(dialog->selectedItem(), dialog->boardItem(RuvSubResourceBoardCfgDlg::kBoards - 1));
    QTest::keyClick(tree, Qt::Key_Home);
    EXPECT_EQ(dialog->selectedItem(), dialog->boardItem(kDspSlot));
    // general refers to the page's live record, so it now names the DSP board without being
    // fetched again.
    EXPECT_EQ(general.brdType, BRD_TYPE_DSP);
}

// A board whose SNTP or second-port read is refused: those fields show
// nothing and their Sets stay shut, typed into or not.
TEST_F(ResourceBoardTest, ASettingWhoseReadFailedCannotBeSet)
{
    // The DSP board is read in full first: both Sets open here and fields with content are what
    // the failed reads must then clear.
    auto *dialog = open(kDspSlot);
    RuvSubBoardGeneralInfoTabPage *page = dialog->generalPage();
    const GENERAL_PAGE_INFO &general = *page->generalPageInfo;
    ASSERT_TRUE(page->sntpSetButton()->isEnabled());
    ASSERT_TRUE(page->secondIpSetButton()->isEnabled());
    // Both refusals are spent on the XOIP board's selection, so the return to the DSP board below
    // reads normally.
    mc("refuse 1404 -301");
    mc("refuse 1421 -301");
    dialog->selectBoard(kXoipSlot);
    for (QLineEdit *edit : {general.sntpServerEdit, general.sntpIntervalEdit, general.secondIpEdit,
                            general.secondNetmaskEdit})
        EXPECT_TRUE(edit->text().isEmpty());
    general.sntpIntervalEdit->setText(QStringLiteral("90"));
    general.secondNetmaskEdit->setText(QStringLiteral("255.255.0.0"));
    EXPECT_FALSE(page->sntpSetButton()->isEnabled());
    EXPECT_FALSE(page->secondIpSetButton()->isEnabled());
    // Disabled buttons alone would not prove the point, so the handlers are called directly and
    // must turn the write down themselves.
    page->settingSntpParam();
    page->settingSecondIpParam();
    EXPECT_EQ(received(mcsim::kMtSetSntp), 0u);
    EXPECT_EQ(received(mcsim::kMtSetNet2Cfg), 0u);
    EXPECT_TRUE(boxes.shown.empty());

    // The next board read opens them again.
    dialog->selectBoard(kDspSlot);
    EXPECT_TRUE(page->sntpSetButton()->isEnabled());
    EXPECT_TRUE(page->secondIpSetButton()->isEnabled());
}

TEST_F(ResourceBoardTest, ResetSendsTheComponentAndRegistersIt)
{
    const struct {
        const char *name;
        int slot;
        unsigned char type;
        int refused;
        // The component sent is a base plus the slot: 32 for DSP and XOIP, 16 for SIP and PRI. A
        // DSP board in slot 3 gives 32 + 3 = 35, a SIP board in slot 2 gives 16 + 2 = 18.
        int component;
        // Which reset list takes the board: the C-slot list for DSP and XOIP, the R-slot list for
        // SIP and PRI. A refused reset enters neither.
        bool cSlotEntry, rSlotEntry;
    } cases[] = {
        {"DSP board", 3, BRD_TYPE_DSP, 0, 35, true, false},
        {"XOIP board", 4, BRD_TYPE_XOIP, 0, 36, true, false},
        {"SIP board", 2, BRD_TYPE_SIP, 0, 18, false, true},
        {"PRI board", 1, BRD_TYPE_PRI, 0, 17, false, true},
        {"refused", 6, BRD_TYPE_DSP, -301, 38, false, false},
    };
    auto *dialog = open(kDspSlot);
    RuvSubResourceBoardTreeWidget *tree = dialog->tree();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.refused)
            mc("refuse 143c " + std::to_string(c.refused));
        const size_t resetsBefore = rig.mc.network().node(kNode)->mb.resets.size();
        boxes.shown.clear();
        RuvTreeWidgetItem *item = dialog->boardItem(c.slot);
        // The item's record is overwritten, so a slot can play a type that the node does not have
        // there.
        item->brdInfo->nodeNo = kNode;
        item->brdInfo->brdNo = static_cast<unsigned char>(c.slot);
        item->brdInfo->brdType = c.type;
        tree->pressedItem = item;
        tree->resetAction()->trigger();
        const auto resets = rig.mc.network().node(kNode)->mb.resets;
        if (!c.refused) {
            ASSERT_EQ(resets.size(), resetsBefore + 1);
            EXPECT_EQ(resets.back(), c.component);
        }
        // Entries from earlier cases are still in the lists. Each case uses a slot of its own, so
        // matching node and slot finds just the present one.
        const auto has = [&](const QList<RESET_BRD_INFO *> &list) {
            return std::any_of(list.begin(), list.end(),
                               [&](const RESET_BRD_INFO *e) { return e->node == kNode && e->slot == c.slot; });
        };
        EXPECT_EQ(has(resetCslotBoardInfoList()), c.cSlotEntry);
        EXPECT_EQ(has(resetRslotBoardInfoList()), c.rSlotEntry);
        // The first box comes before the request's outcome is known; the second tells success or
        // the reason for failure.
        ASSERT_EQ(boxes.shown.size(), 2u);
        const QString last = c.refused ? QStringLiteral("Error: failed to reset the board [%1] [%2]!")
                                             .arg(c.slot)
                                             .arg(errorText(OAM_sr_lasterr()))
                                       : QStringLiteral("Info: success reset the board[%1]").arg(c.slot);
        EXPECT_EQ(boxes.shown[1].text, last);
    }
}

// Reset, Stop and Update Firmware act on a board whose state the dialog
// read since it was chosen: with its read refused they are shut and,
// triggered all the same, send nothing; once it is read they open.
TEST_F(ResourceBoardTest, ResetStopAndUpdateWaitForTheBoardsRead)
{
    // Opened on the empty slot, so that choosing the DSP board is a real change of selection and
    // needs its state read.
    auto *dialog = open(kEmptySlot);
    RuvSubResourceBoardTreeWidget *tree = dialog->tree();
    // A right press both selects the board and prepares the menu. The menu is closed at once; its
    // actions keep the states just given to them.
    const auto choose = [&] {
        const QRect at = tree->visualItemRect(dialog->boardItem(kDspSlot));
        QTest::mouseClick(tree->viewport(), Qt::RightButton, Qt::NoModifier, at.center());
        tree->menu()->close();
    };
    mc("refuse all -11");
    choose();
    EXPECT_FALSE(tree->resetAction()->isEnabled());
    EXPECT_FALSE(tree->stopAction()->isEnabled());
    EXPECT_FALSE(tree->updateFirmwareAction()->isEnabled());
    // Triggering a disabled action does nothing in Qt, so this covers the menu path. The direct
    // calls after it cover the check inside the handlers.
    for (QAction *entry : {tree->resetAction(), tree->stopAction()})
        entry->trigger();
    tree->resetBoard();
    tree->stopBoard();
    EXPECT_EQ(received(mcsim::kMtMbResetHd), 0u);
    EXPECT_EQ(received(krig::kMtStopHd), 0u);
    EXPECT_TRUE(boxes.shown.empty());

    mc("unscript");
    // The board is already the selected one, so Refresh is what makes the dialog read it again
    // once the simulator answers.
    dialog->refreshButton()->click();
    choose();
    EXPECT_TRUE(tree->resetAction()->isEnabled());
    EXPECT_TRUE(tree->stopAction()->isEnabled());
    EXPECT_TRUE(tree->updateFirmwareAction()->isEnabled());
}

TEST_F(ResourceBoardTest, StopReachesTheMcAndDisablesStopUntilTheMenuOpensAgain)
{
    auto *dialog = open(kDspSlot);
    RuvSubResourceBoardTreeWidget *tree = dialog->tree();
    // Stands in for a right press on the board: the pressed item and the menu's states are set by
    // hand.
    tree->pressedItem = dialog->boardItem(kDspSlot);
    tree->prepareMenu();
    ASSERT_TRUE(tree->stopAction()->isEnabled());

    // Declined: nothing sent.
    boxes.answer = QMessageBox::Cancel;
    tree->stopAction()->trigger();
    EXPECT_EQ(received(krig::kMtStopHd), 0u);
    boxes.answer = QMessageBox::Ok;

    mc("refuse 1401 -301");
    tree->stopAction()->trigger();
    // The expected message is built from the last error, so there has to be one for the comparison
    // to mean anything.
    ASSERT_NE(OAM_sr_lasterr(), 0);
    EXPECT_EQ(boxes.shown.back().text,
              QStringLiteral("Error: failed to stop the board[0] [%1]!").arg(errorText(OAM_sr_lasterr())));
    // A failed stop leaves the action open for another try; the refusal covered one request, so
    // the next one succeeds.
    EXPECT_TRUE(tree->stopAction()->isEnabled());

    tree->stopAction()->trigger();
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: success stop the board[0]"));
    // Read from the simulator's own slot record, which shows that the stop arrived there and was
    // not just reported in a box.
    EXPECT_EQ(rig.mc.network().node(kNode)->boards.at({mcsim::SlotGroup::C, kDspSlot}).status, 2);
    EXPECT_FALSE(tree->stopAction()->isEnabled());
}

// Follows a virtual mark through its life. It starts on the tree item alone, a refresh copies it
// into the node's slot record, it is put back there as long as the slot reads empty, and a real
// board in the slot ends it.
TEST_F(ResourceBoardTest, AVirtualMarkIsCarriedWhileTheSlotStaysEmpty)
{
    auto *dialog = open(kEmptySlot);
    RuvSubResourceBoardTreeWidget *tree = dialog->tree();
    tree->pressedItem = dialog->boardItem(kEmptySlot);
    tree->virtualXoipAction()->trigger();
    // The selected item's repeated click changes nothing on the right.
    EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kEmptyTabs);
    EXPECT_EQ(context.cSlots[kEmptySlot].brdType, 255);

    dialog->refreshButton()->click();
    EXPECT_EQ(dialog->boardItem(kEmptySlot)->text(0), QStringLiteral("[5]XOIP Board"));
    EXPECT_EQ(context.cSlots[kEmptySlot].brdType, BRD_TYPE_XOIP);
    EXPECT_EQ(context.cSlots[kEmptySlot].virtualFlag, 1);
    EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kMixTabs);
    // A virtual board gets the full XOIP tab set, but its mixing type cannot be chosen.
    EXPECT_FALSE(dialog->mixPage()->mixTypeCombo()->isEnabled());

    // The node dialog's refresh finds the slot still empty.
    context.cSlots[kEmptySlot].brdType = 255;
    dialog->refreshWorkState();
    EXPECT_EQ(dialog->boardItem(kEmptySlot)->text(0), QStringLiteral("[5]XOIP Board"));
    EXPECT_EQ(context.cSlots[kEmptySlot].brdType, BRD_TYPE_XOIP);

    // A board arrives: the mark is dropped.
    context.cSlots[kEmptySlot].brdType = BRD_TYPE_DSP;
    dialog->refreshWorkState();
    EXPECT_EQ(dialog->boardItem(kEmptySlot)->text(0), QStringLiteral("[5]DSP Board"));
    EXPECT_EQ(context.cSlots[kEmptySlot].virtualFlag, 0);
    EXPECT_EQ(dialog->boardItem(kEmptySlot)->brdInfo->virtualFlag, 0);
    EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kDspTabs);

    // Cancel turns the item back into an empty slot until the next refresh.
    tree->virtualCancelAction()->trigger();
    // Cancel touches the item and not the node's record, which still says DSP; that is why the
    // refresh below restores the board.
    EXPECT_EQ(dialog->boardItem(kEmptySlot)->brdInfo->brdType, 255);
    dialog->refreshWorkState();
    EXPECT_EQ(dialog->boardItem(kEmptySlot)->brdInfo->brdType, BRD_TYPE_DSP);
}

TEST_F(ResourceBoardTest, StatusChangesCountWhileShownForAMatchingRecord)
{
    auto *dialog = make();
    // Selected but not shown: execute() comes further down, after a first change has been ignored.
    dialog->selectBoard(kDspSlot);
    const QString labelBefore = dialog->statusLabel()->text();
    // Hidden: ignored.
    dialog->boardStatusChangeSlot(kNode, kXoipSlot, BRD_TYPE_XOIP, 1);
    EXPECT_EQ(context.cSlots[kXoipSlot].brdStatus, 4);
    dialog->execute();

    const struct {
        const char *name;
        // A change is taken when the node is the dialog's, the slot is one of the 16, and the type
        // equals that of the slot's record. Board 16 is the first number past the end.
        unsigned char node, board, type, status;
        bool taken;
    } cases[] = {
        {"same status", kNode, kXoipSlot, BRD_TYPE_XOIP, 4, false},
        {"other node", kNode + 1, kXoipSlot, BRD_TYPE_XOIP, 1, false},
        {"other type", kNode, kXoipSlot, BRD_TYPE_DSP, 1, false},
        {"beyond the slots", kNode, 16, BRD_TYPE_XOIP, 1, false},
        {"matching", kNode, kXoipSlot, BRD_TYPE_XOIP, 1, true},
        {"the selected board", kNode, kDspSlot, BRD_TYPE_DSP, 3, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Reads the record only for a slot that exists; the row with board 16 must not index the
        // array here either.
        const unsigned char before = c.board < 16 ? context.cSlots[c.board].brdStatus : 0;
        dialog->boardStatusChangeSlot(c.node, c.board, c.type, c.status);
        if (c.board < 16) {
            EXPECT_EQ(context.cSlots[c.board].brdStatus, c.taken ? c.status : before);
        }
        if (c.taken) {
            EXPECT_EQ(dialog->boardItem(c.board)->brdInfo->brdStatus, c.status);
        }
    }
    // The status label waits for "Refresh".
    EXPECT_EQ(dialog->statusLabel()->text(), labelBefore);
    // The last row gave the selected DSP board status 3. The tree item took it at once; the label
    // catches up here.
    dialog->refreshWorkState();
    EXPECT_EQ(dialog->statusLabel()->text(), QStringLiteral("Status> Stoped"));

    // A type the dialog does not name: "Unknown Board" here, "Uninstall"
    // at the slot refresh.
    dialog->boardStatusChangeSlot(kNode, kOtherSlot, BRD_TYPE_SIP, 2);
    EXPECT_EQ(dialog->boardItem(kOtherSlot)->text(0), QStringLiteral("[3]Unknown Board"));
    dialog->updateBrdState();
    EXPECT_EQ(dialog->boardItem(kOtherSlot)->text(0), QStringLiteral("[3]Uninstall"));
}

TEST_F(ResourceBoardTest, TheHoldCountsOnceAndTheLastCloseEndsTheNodeDialog)
{
    // Opening is the first show. The dialog is then closed, shown twice in a row and closed again:
    // two shows without a close between them count as one user, and each close that ends a show
    // raises destroySelfCount, giving 2.
    auto *dialog = open(kXoipSlot);
    // An interval is needed for the statistics timer to run, so that closing has something to
    // stop.
    dialog->statPage()->intervalEdit()->setText(QStringLiteral("5"));
    dialog->statPage()->settingRefreshInterval();
    dialog->close();
    dialog->execute();
    dialog->execute();
    EXPECT_EQ(context.hold.users(), 1);
    // The statistics tick while their tab is the one shown.
    dialog->findChild<QTabWidget *>()->setCurrentWidget(dialog->statPage());
    EXPECT_TRUE(dialog->statPage()->refreshTimer()->isActive());
    dialog->pingPage()->destinationEdit()->setText(QStringLiteral("192.0.2.7"));
    ASSERT_TRUE(dialog->pingPage()->startPing());
    ASSERT_TRUE(dialog->pingPage()->isRunning());

    dialog->close();
    EXPECT_EQ(context.hold.users(), 0);
    EXPECT_EQ(context.destroySelfCount, 2);
    // Closing must stop both kinds of background work, the statistics timer and the running ping,
    // since the hidden dialog lives on.
    EXPECT_FALSE(dialog->statPage()->refreshTimer()->isActive());
    EXPECT_FALSE(dialog->pingPage()->isRunning());
    EXPECT_FALSE(dialog->dialogActive());
    // Closing a dialog that is already closed releases nothing a second time: the count stays at
    // 2.
    dialog->close();
    EXPECT_EQ(context.destroySelfCount, 2);
}

TEST_F(ResourceBoardTest, OutOfRangeBoardsAndAMissingNodeDialogSelectNothing)
{
    auto *dialog = make();
    // The valid slots are 0 to 15, so -1 and 16 are the nearest numbers outside on either side.
    for (int board : {-1, 16, 40}) {
        dialog->selectBoard(board);
        EXPECT_EQ(dialog->selectedItem(), nullptr) << board;
    }
    // With no node dialog behind it every entry point must return without effect: no selection,
    // and slot texts as at construction.
    auto orphan = std::make_unique<Ruv4000SubResourceBoardCfgDlg>(nullptr);
    orphan->selectBoard(kDspSlot);
    orphan->execute();
    orphan->executeSpanCfgDlg();
    EXPECT_EQ(orphan->selectedItem(), nullptr);
    EXPECT_EQ(orphan->boardItem(kDspSlot)->text(0), QStringLiteral("[0]Uninstall"));
    orphan->close();
}

// While status polling is paused, a selection does not refresh the tree from the node's slots. The
// chosen board's record is still loaded and its pane shown, so the item has the new type under its
// old text; the next selection after the pause corrects the text.
TEST_F(ResourceBoardTest, DuringThePollingPauseTheTreeKeepsItsTextsButTheChosenBoardIsShown)
{
    auto *dialog = make();
    pauseStatusPolling();
    dialog->selectBoard(kXoipSlot);
    resumeStatusPolling();
    EXPECT_EQ(dialog->boardItem(kXoipSlot)->text(0), QStringLiteral("[1]Uninstall"));
    // The DSP item was not chosen, so its record still has the 0 it was built with.
    EXPECT_EQ(dialog->boardItem(kDspSlot)->brdInfo->brdType, 0);
    EXPECT_EQ(dialog->boardItem(kXoipSlot)->brdInfo->brdType, BRD_TYPE_XOIP);
    EXPECT_EQ(krig::tabTexts(dialog->tabWidget()), kMixTabs);
    dialog->selectBoard(kXoipSlot);
    EXPECT_EQ(dialog->boardItem(kXoipSlot)->text(0), QStringLiteral("[1]XOIP Board"));
}

TEST_F(ResourceBoardTest, SpanAndResourceButtonsOpenEachOther)
{
    // Owned by the pointer on the next line, not by the context, which is given plain pointers to
    // both dialogs so that each can find the other.
    auto *spans = new RuvSpanSubBoardPropertiesCfgDlg(&context);
    std::unique_ptr<RuvSpanSubBoardPropertiesCfgDlg> spansOwner(spans);
    auto *dialog = make();
    context.spanDialog = spans;
    context.resourceDialog = dialog;

    spans->selectBoard(1);
    spans->execute();
    ASSERT_TRUE(spans->resourceButton()->isEnabled());
    spans->resourceButton()->click();
    EXPECT_TRUE(dialog->isVisible());
    // The span dialog stood on board 1, yet the resource dialog opens on slot 0: the button does
    // not hand its own position over. The way back below lands on 0 too.
    EXPECT_EQ(dialog->selectedItem(), dialog->boardItem(0));

    dialog->spanButton()->click();
    EXPECT_TRUE(spans->isVisible());
    EXPECT_EQ(spans->currentItem(), spans->boardItem(0));
    dialog->close();
    spans->close();
    // spansOwner destroys the span dialog when the test ends, before the fixture is torn down, so
    // the context must not keep pointers to the dialogs.
    context.spanDialog = nullptr;
    context.resourceDialog = nullptr;
}

// ---- the node menus and node dialogs -----------------------------------------------------

class ResourceBoardWindowTest : public krig::ChassisWindowTest {
protected:
    ResourceBoardWindowTest() : krig::ChassisWindowTest("resourceboard") {}

    void TearDown() override
    {
        // The Net1 thread is shared by the process and may still be asking the simulator; it has
        // to end before the base class takes its setup down.
        EXPECT_TRUE(krig::waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }, krig::kDeadlineMs));
        ChassisWindowTest::TearDown();
    }
};

TEST_F(ResourceBoardWindowTest, NodeMenusAndSlotIconsOpenTheDialogOnTheirBoard)
{
    link();
    RuvResWorkView *view = window->workView;
    // The menu entry is expected to be enabled below, so both nodes must first be seen working by
    // the console.
    ASSERT_TRUE(waitForWorkingNodes({0, 1}));
    const struct {
        RuvChassisNodeContextMenu *menu;
        int node;
        const char *title;
    } families[] = {{view->ruv6000Menu(), 0, "RUV6000 Resource Daughter Board Property(DSP/XOIP)"},
                    {view->ruv4000Menu(), 1, "RUV4000 Resource Daughter Board Property(DSP/XOIP)"}};
    for (const auto &f : families) {
        SCOPED_TRACE(f.title);
        // Makes the node's own module the current one, since the menu is opened for whatever the
        // view has current.
        for (RuvResourceModule *item : view->moduleList())
            if (item->nodeNo() == f.node && isNodeModuleType(item->moduleType()))
                view->setCurrentModule(item);
        // Sets the entries' states as opening the menu would, without showing it.
        f.menu->applyPopupStates();
        QAction *entry = f.menu->action(RuvNodeContextMenu::EntryDspXoipConfig);
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
        RuvChassisNodeDialog *node = f.menu->nodePropertyDlg(f.node);
        ASSERT_NE(node, nullptr);
        auto *dialog = dynamic_cast<RuvSubResourceBoardCfgDlg *>(node->subResourceBoardDialog());
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(f.title));
        EXPECT_EQ(dialog->selectedItem(), dialog->boardItem(0));
        EXPECT_EQ(dialog->boardItem(0)->text(0), QStringLiteral("[0]DSP Board"));
        EXPECT_EQ(dialog->statusLabel()->text(), QStringLiteral("Status> Working"));
        EXPECT_EQ(dialog->nodeEdit()->text(), QString::number(f.node));
        // The open dialog holds one use of the node's refresh. The slot icon below finds it open
        // already and must not add a second.
        EXPECT_EQ(node->refreshUsers(), 1);

        // A C-slot icon opens it on its board, with the node's own records.
        ASSERT_GE(node->cSlotIcons.size(), 2);
        // Emits the icon's signal directly in place of a mouse press on it.
        emit node->cSlotIcons[1]->ruvSubResourceBoardPressed(1);
        EXPECT_EQ(dialog->selectedItem(), dialog->boardItem(1));
        EXPECT_EQ(dialog->boardItem(1)->brdInfo->brdType, node->cSlotIcons[1]->boardRecord.brdType);
        EXPECT_EQ(node->refreshUsers(), 1);
        // A failed stop also leaves a red line in the message log.
        mcsim::Control control(rig.mc);
        ASSERT_EQ(control.execute("refuse 1401 -301").rfind("ok", 0), 0u);
        dialog->tree()->pressedItem = dialog->boardItem(0);
        dialog->tree()->stopAction()->trigger();
        ASSERT_FALSE(window->moduleStateMsgList.isEmpty());
        // The newest message is at the front of the list, so the first entry is the one this stop
        // left.
        EXPECT_TRUE(window->moduleStateMsgList.first().startsWith(QStringLiteral("<font color=red>")));
        EXPECT_TRUE(window->moduleStateMsgList.first().contains(QStringLiteral("Error: failed to stop the board[0] [")));

        dialog->close();
        EXPECT_EQ(node->refreshUsers(), 0);
    }
}

// Demo node 0: an XOIP board chosen after the DSP board asks for its
// gateway states once, and its list shows each gateway once, the Net1
// answer that follows included.
TEST_F(ResourceBoardWindowTest, AnXoipSelectionAsksForItsGatewaysAndListsThemOnce)
{
    // Gives the XOIP board a single gateway, so a second listing would show as an extra line.
    rig.mc.network().updateNode(0, [](mcsim::Node &n) {
        mcsim::NetBoardOf(n.net, 0, kXoipSlot).gateways = {{"198.51.100.7", 1}};
    });
    link();
    Ruv6000NodePropertyDlg node;
    node.updateNodeNo(0);
    node.execute();
    node.executeRuvSubResourceBrdCfgDlg(kDspSlot);
    auto *dialog = dynamic_cast<RuvSubResourceBoardCfgDlg *>(node.subResourceBoardDialog());
    ASSERT_NE(dialog, nullptr);
    // The stand-in answers Net1 with port 9000 + board.
    ASSERT_TRUE(krig::waitFor([&] { return dialog->portEdit()->text() == QStringLiteral("9000"); }, krig::kDeadlineMs));
    // Counted after the DSP board's Net1 answer is in, so requests belonging to that selection are
    // not charged to the XOIP board.
    const size_t asked = received(mcsim::kMtGetGwStatus);

    node.executeRuvSubResourceBrdCfgDlg(kXoipSlot);
    ASSERT_TRUE(krig::waitFor([&] { return dialog->portEdit()->text() == QStringLiteral("9001"); }, krig::kDeadlineMs));
    // A call answered after the Net1 answer: the MC has seen every request
    // the dialog made before it.
    int32_t size = 0;
    OAM_com_getroutetabsize(0, kDspSlot, BRD_TYPE_DSP, &size, 0);
    EXPECT_EQ(received(mcsim::kMtGetGwStatus), asked + 1);
    QTextBrowser *list = dialog->gatewayPage()->statusBrowser();
    // The gateway states may arrive after the request was counted, so the list is given time to
    // fill.
    ASSERT_TRUE(krig::waitFor([&] { return !list->toPlainText().isEmpty(); }, krig::kDeadlineMs));
    // Compares the whole text of the list: the same gateway listed twice would fail here.
    EXPECT_EQ(list->toPlainText(), QStringLiteral("IP:198.51.100.7 Staus:1"));
    dialog->close();
    node.close();
}

// ---- Held to each tab's own fill ------------------------------------------------------------

class ResourceBoardHeldTest : public krig::GatedChassisTest {
protected:
    ResourceBoardHeldTest() : GatedChassisTest("resourceheld") {}

    void SetUp() override
    {
        GatedChassisTest::SetUp();
        const unsigned char types[] = {BRD_TYPE_DSP, BRD_TYPE_XOIP, BRD_TYPE_M3G};  // the demo's C-slots
        for (int i = 0; i < 3; ++i) {
            node0.cSlots[i].brdType = types[i];
            node0.cSlots[i].brdStatus = 4;
        }
    }
    void TearDown() override
    {
        // The dialog goes before the wait, so a late Net1 answer finds no window to fill.
        dlg.reset();
        EXPECT_TRUE(krig::waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }));
        GatedChassisTest::TearDown();
    }

    // The MC takes node 0's XOIP board out and puts another in; returns
    // once the console has counted the change and lists the board again.
    void replaceXoip()
    {
        const RuvUnit node{RuvUnit::Node, 0};
        // Taken before the removal, so the wait below cannot miss a change that the console counts
        // at once.
        const quint64 seen = RuvNetworkChanges::changedAt(node);
        ASSERT_NO_FATAL_FAILURE(control("board remove 0 C1"));
        // The board may be added again only after the console has noticed the removal; a quick
        // swap could otherwise pass as no change at all.
        ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::changedAt(node) > seen; }));
        ASSERT_NO_FATAL_FAILURE(control("board add 0 C1 XOIP"));
        ASSERT_TRUE(krig::waitFor([&] { return boards(0).cSlotType[kXoipSlot] == BRD_TYPE_XOIP; }));
    }

    // Counts the error boxes, from index from onward, that say the node changed since the window
    // read it. Other boxes are passed over, so a press that also asks a question does not upset
    // the count.
    int refusalsTold(size_t from) const
    {
        int told = 0;
        for (size_t i = from; i < boxes.shown.size(); ++i)
            told += boxes.shown[i].kind == MsgBoxKind::Error &&
                    boxes.shown[i].text.contains(QStringLiteral("node 0 changed since this window read it"));
        return told;
    }

    // Declared before dlg, which holds its address, so that it is destroyed after it.
    krig::FakeNodeContext node0{0};
    std::unique_ptr<RuvSubResourceBoardCfgDlg> dlg;
};

// The XOIP board's window shows each tab's values; the MC replaces the
// board. A press is refused; then the Gateway tab reads the node's gateway
// list (answered 0), and the press again: still nothing reaches the new
// board, each write being held to its own tab's fill, not to a read
// elsewhere in the window. The window's Refresh reads the new board: the
// write goes.
TEST_F(ResourceBoardHeldTest, EachTabsWriteWaitsForItsOwnFill)
{
    dlg = std::make_unique<Ruv6000SubResourceBoardCfgDlg>(&node0);
    dlg->selectBoard(kXoipSlot);
    dlg->execute();
    RuvSubBoardGeneralInfoTabPage *general = dlg->generalPage();
    RuvStatinfoTabPage *stat = dlg->statPage();
    struct Case {
        const char *name;
        // The message type of the write, used to count how many of them reached the simulator.
        uint16_t write;
        QPushButton *button;
        // Fills in the fields the write needs; called before each press, so an emptied field
        // cannot be the reason why nothing was sent.
        std::function<void()> type;
    };
    const Case cases[] = {
        {"SNTP Set", mcsim::kMtSetSntp, general->sntpSetButton(),
         [&] {
             general->generalPageInfo->sntpServerEdit->setText(QStringLiteral("192.0.2.5"));
             general->generalPageInfo->sntpIntervalEdit->setText(QStringLiteral("60"));
         }},
        {"statistics reset", mcsim::kMtResetDevStatInfo, stat->resetButton(), [] {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from a fresh read of the board now in place, so its first refusal comes
        // from the replacement made next and not from the case before.
        dlg->refreshButton()->click();
        ASSERT_TRUE(krig::waitFor([&] { return c.button->isEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(replaceXoip());
        // Both marks are taken after the replacement, so the checks below count just this case's
        // writes and boxes.
        const size_t writes = received(c.write);
        const size_t shown = boxes.shown.size();
        c.type();
        c.button->click();
        const size_t statusReads = received(mcsim::kMtGetGwStatus);
        dlg->gatewayPage()->statusButton()->click();
        // The read on the Gateway tab must have reached the simulator before the second press, or
        // that press would merely repeat the first.
        ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtGetGwStatus) > statusReads; }));
        c.type();
        c.button->click();
        EXPECT_EQ(received(c.write), writes);
        // One refusal for the press before the gateway read and one for the press after it.
        EXPECT_EQ(refusalsTold(shown), 2);

        dlg->refreshButton()->click();
        ASSERT_TRUE(krig::waitFor([&] { return c.button->isEnabled(); }));
        c.type();
        c.button->click();
        // After the window's own Refresh exactly one write goes through, which shows that the
        // refusals came from the outdated fill and not from the button or the typed values.
        EXPECT_EQ(received(c.write), writes + 1);
    }
}

}  // namespace

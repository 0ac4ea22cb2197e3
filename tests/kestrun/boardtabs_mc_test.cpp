// The board tab pages (general, gateway, route table, mixing, ping) against
// the stand-in MC: what they send, what they show, which boxes they raise.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTranslator>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "widgets/ruvcodecombo.h"
#include "language_rig.h"
#include "board_model.h"
#include "box_rig.h"
#include "boards/ruv4000resourcebrdgatewaytabpage.h"
#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruv_xoip_brdmixturecfgtabpage.h"
#include "boards/ruvpingtabpage.h"
#include "boards/ruvsubboardgeneralinfotabpage.h"
#include "boards/ruvsubboardroutepathtablewidget.h"
#include "signalling/ruvsiptrunksetconfigdlg.h"
#include "families.h"
#include "mc_rig.h"
#include "net_model.h"
#include "oameventprocessor.h"
#include "ruv.h"
#include "widgets/pinghost.h"
#include "widgets/ruvformreads.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvsquarepanel.h"

namespace {


// Paragraphs come joined by a newline with none after the last, so several expected lines can be
// compared as one string.
QString lines(const QTextBrowser *browser) { return browser->toPlainText(); }

class BoardTabsTest : public ::testing::Test {
protected:
    // A fatal failure inside start() would merely return from start(); the macro also ends SetUp,
    // and gtest then leaves out the test body.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(console.start(rig, "boardtabs", &hiddenParent)); }
    void TearDown() override
    {
        // A test may have installed a pinger that refers to its own locals, which are gone by now,
        // so it is taken out before anything else is done.
        setPinger({});
        console.stop();
    }

    // Counts the requests of one message type that reached the MC so far. The count grows over the
    // whole test, so a test that sends more than once compares it with a value taken before the
    // step.
    size_t received(uint16_t mt) const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mt;
        return rig.mc.recorder().count(match);
    }

    // Returns a copy of what the MC holds for the board, taken inside the node update. The caller
    // can keep it and compare it later, while the MC goes on changing its own.
    mcsim::BoardSettings settings(uint8_t node, uint8_t type, uint8_t board)
    {
        mcsim::BoardSettings out;
        rig.mc.network().updateNode(node, [&](mcsim::Node &n) {
            out = mcsim::BoardSettingsOf(n.boardCtl, node, type, board);
        });
        return out;
    }

    // Edits the MC's node behind the console's back, as if the board had changed by itself. The
    // assertion fails the test but returns from this helper alone; the test body goes on.
    void change(uint8_t node, const std::function<void(mcsim::Node &)> &fn)
    {
        ASSERT_TRUE(rig.mc.network().updateNode(node, fn));
    }

    // Declared first and so destroyed last: the console, started with this widget as its parent
    // argument, goes first, then the rig, then the widget.
    QWidget hiddenParent;
    krig::McRig rig;
    krig::LinkedConsole console;
};

// ---- Language -------------------------------------------------------------------

TEST(BoardTabsLanguage, AChangeRetranslatesAndKeepsWhatWasChosen)
{
    // The pages are built without a rig or console here: retranslating needs no MC.
    RuvSubBoardGeneralInfoTabPage general;
    Ruv4000ResourceBrdGatewayTabPage gateway;
    Ruv4000ResourceBrdRouteTableTabPage routes;
    Ruv_XOIP_BrdMixtureCfgTabPage mixing;
    RuvPingTabPage ping;
    // Two choices a retranslation could lose: the index of a combo whose items get new texts, and
    // a typed value that differs from the default of 128.
    mixing.mixTypeCombo()->setCurrentIndex(2);
    ping.parameterEdit(0)->setText("64");
    const std::vector<QWidget *> pages = {&general, &gateway, &routes, &mixing, &ping};
    // Hands the event to each page directly. sendEvent returns after the page has handled it, so
    // the texts can be read on the next line without running the event loop.
    const auto changeLanguage = [&] {
        for (QWidget *page : pages) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(page, &change);
        }
    };

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QCoreApplication::installTranslator(&chinese);
    changeLanguage();
    // The Chinese texts are copied now and compared further down, after the pages have been
    // switched back, so one pass covers both directions.
    const QString forced = general.forcedSettingCheck()->text();
    const QString getStatus = gateway.statusButton()->text();
    const QString add = routes.addButton()->text();
    const QString mix = mixing.mixTypeCombo()->currentText();
    const QString advanced = ping.advancedButton()->text();
    QCoreApplication::removeTranslator(&chinese);
    changeLanguage();

    EXPECT_EQ(forced, QString::fromUtf8("强制设置"));
    EXPECT_EQ(getStatus, QString::fromUtf8("获取状态信息"));
    EXPECT_EQ(add, QString::fromUtf8("添加"));
    EXPECT_EQ(mix, QString::fromUtf8("放音混音"));
    EXPECT_EQ(advanced, QString::fromUtf8("高级"));
    // Index 2 again, now with its English text: the choice survived two changes of language.
    EXPECT_EQ(mixing.mixTypeCombo()->currentText(), QStringLiteral("Mix for play"));
    EXPECT_EQ(ping.parameterEdit(0)->text(), QStringLiteral("64"));
    EXPECT_EQ(ping.advancedButton()->text(), QStringLiteral("Advaced"));
}

// ---- General tab -----------------------------------------------------------

class GeneralTabTest : public BoardTabsTest {
protected:
    // Points the page at XOIP board 1 of node 0 and marks its settings as read. Without the read
    // marks the Set buttons stay shut, and a click in the tests below would do nothing.
    void SetUp() override
    {
        BoardTabsTest::SetUp();
        GENERAL_PAGE_INFO *info = page.generalPageInfo;
        info->nodeNo = 0;
        info->brdNo = 1;
        info->brdType = BRD_TYPE_XOIP;
        // What the owning dialog says after it read the board (and the
        // SNTP and second port forms, as their fills would stamp them).
        page.sntpReads().markRead({RuvUnit::Node, 0});
        page.secondPortReads().markRead({RuvUnit::Node, 0});
        page.setSettingsRead(true, true);
    }
    RuvSubBoardGeneralInfoTabPage page;
};

// Bad input has to be stopped in the page: one error box for each click, and not one message to
// the MC.
TEST_F(GeneralTabTest, RefusesBadAddressesAndNetmasksBeforeSending)
{
    GENERAL_PAGE_INFO *info = page.generalPageInfo;
    struct Case {
        const char *what;
        QLineEdit *edit;
        QString text;
        QPushButton *button;
        QString box;
    };
    // Each case spoils one field and names the button that sends it. An empty address counts as
    // invalid, just like one with three numbers or with a part above 255.
    const std::vector<Case> cases = {
        {"SNTP server of three numbers", info->sntpServerEdit, "1.2.3", page.sntpSetButton(),
         "Error:Invalid IP address!"},
        {"SNTP server empty", info->sntpServerEdit, "", page.sntpSetButton(), "Error:Invalid IP address!"},
        {"second address out of range", info->secondIpEdit, "10.0.0.256", page.secondIpSetButton(),
         "Error:Invalid IP address!"},
        {"netmask of three numbers", info->secondNetmaskEdit, "255.255.255", page.secondIpSetButton(),
         "Error:Invalid Netmask!"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // All four fields are made valid first, so the field set from the case is the single
        // reason for the box and nothing carries over from the case before.
        info->sntpServerEdit->setText("192.0.2.123");
        info->sntpIntervalEdit->setText("60");
        info->secondIpEdit->setText("192.0.2.60");
        info->secondNetmaskEdit->setText("255.255.255.0");
        c.edit->setText(c.text);
        krig::BoxRecorder boxes;
        c.button->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown[0].text, c.box);
    }
    EXPECT_EQ(received(mcsim::kMtSetSntp), 0u);
    EXPECT_EQ(received(mcsim::kMtSetNet2Cfg), 0u);
    // The read of the second port is counted as well: the refusal comes before any message for
    // that port, not just before the write.
    EXPECT_EQ(received(mcsim::kMtGetNet2Cfg), 0u);

    // Letters never get into the address fields; the interval takes digits only.
    info->secondIpEdit->clear();
    // Typed by key because setText does not pass through a line edit's input checks. The letters
    // are dropped one by one, so 1a0.b0 leaves 10.0.
    QTest::keyClicks(info->secondIpEdit, "1a0.b0");
    EXPECT_EQ(info->secondIpEdit->text(), QStringLiteral("10.0"));
    info->sntpIntervalEdit->clear();
    QTest::keyClicks(info->sntpIntervalEdit, "6.x0");
    EXPECT_EQ(info->sntpIntervalEdit->text(), QStringLiteral("60"));
}

// Writes through the buttons and reads back through the library, so the values compared are those
// the MC holds and not those still standing in the edits.
TEST_F(GeneralTabTest, SntpAndSecondPortAreWrittenAndReadBack)
{
    GENERAL_PAGE_INFO *info = page.generalPageInfo;
    struct Case {
        QString interval;
        uint32_t sent;
    };
    // An empty interval (its read failed) is nothing to write: Set waits.
    info->sntpIntervalEdit->setText("");
    EXPECT_FALSE(page.sntpSetButton()->isEnabled());
    // Called directly, past the disabled button: the method itself must refuse to send an empty
    // interval.
    page.settingSntpParam();
    EXPECT_EQ(received(mcsim::kMtSetSntp), 0u);
    // Zero is a real interval and must be sent as such; it is not to be taken for the empty field
    // refused above.
    for (const Case &c : {Case{"90", 90}, Case{"0", 0}}) {
        SCOPED_TRACE(c.interval.toStdString());
        info->sntpServerEdit->setText("192.0.2.123");
        info->sntpIntervalEdit->setText(c.interval);
        krig::BoxRecorder boxes;
        page.sntpSetButton()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Info: success to setting sntp parameters"));
        char server[OAM_BRD_TEXT_SIZE] = {};
        // Starts at -1 so that an answer which never filled it cannot pass for the interval 0 of
        // the second case.
        int32_t interval = -1;
        ASSERT_EQ(OAM_com_getsntpparm(0, 1, BRD_TYPE_XOIP, server, &interval, 0), 0);
        EXPECT_STREQ(server, "192.0.2.123");
        EXPECT_EQ(interval, static_cast<int32_t>(c.sent));
    }

    info->secondIpEdit->setText("192.0.2.60");
    info->secondNetmaskEdit->setText("255.255.255.192");
    krig::BoxRecorder boxes;
    page.secondIpSetButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Info: success to setting second net interface parameters"));
    char ip[OAM_BRD_TEXT_SIZE] = {}, mask[OAM_BRD_TEXT_SIZE] = {};
    ASSERT_EQ(OAM_com_getnet2cfg(0, 1, BRD_TYPE_XOIP, ip, mask, 0), 0);
    EXPECT_STREQ(ip, "192.0.2.60");
    EXPECT_STREQ(mask, "255.255.255.192");

    // A refusal shows only the reason.
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtSetNet2Cfg;
    refuse.ret = -1;
    rig.mc.script(refuse);
    // The same recorder goes on listening, so the success box is cleared away before the refused
    // click is counted.
    boxes.shown.clear();
    page.secondIpSetButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    // The whole text is the library's last error, compared after the click that caused it and
    // without any leading Error: part.
    EXPECT_EQ(boxes.shown[0].text, errorText(OAM_sr_lasterr()));
}

// With the forced box ticked, the page pings the typed address before it writes. An answer means
// somebody already uses it, unless it is the address this board has now.
TEST_F(GeneralTabTest, ForcedSettingRefusesAnAddressSomeoneElseAnswersOn)
{
    change(0, [](mcsim::Node &n) {
        mcsim::BoardSettings &s = mcsim::BoardSettingsOf(n.boardCtl, 0, BRD_TYPE_XOIP, 1);
        s.net2Ip = "192.0.2.51";
        s.net2Mask = "255.255.255.0";
    });
    struct Case {
        const char *what;
        bool forced;
        int pingAnswer;  // 0: the address answers
        const char *typed;
        bool refused;
        int pings;
    };
    const std::vector<Case> cases = {
        {"answering address of another host", true, 0, "192.0.2.77", true, 1},
        {"the board's present address answers", true, 0, "192.0.2.51", false, 1},
        {"silent address", true, -1, "192.0.2.78", false, 1},
        {"not forced: no ping", false, 0, "192.0.2.79", false, 0},
    };
    GENERAL_PAGE_INFO *info = page.generalPageInfo;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> pinged;
        // Takes the place of a real ping, so the test depends on no network. It notes each host
        // and gives the case's answer; it refers to locals of this round, which is why each round
        // installs its own and TearDown removes the last.
        setPinger([&](const char *host) {
            pinged.emplace_back(host);
            return c.pingAnswer;
        });
        // Kept from before the click, as a refused address must leave the MC's value as it was.
        const std::string before = settings(0, BRD_TYPE_XOIP, 1).net2Ip;
        page.forcedSettingCheck()->setChecked(c.forced);
        info->secondIpEdit->setText(c.typed);
        info->secondNetmaskEdit->setText("255.255.255.0");
        krig::BoxRecorder boxes;
        page.secondIpSetButton()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text,
                  c.refused ? QStringLiteral("Error: set second net interface failure, ip address has exist !")
                            : QStringLiteral("Info: success to setting second net interface parameters"));
        EXPECT_EQ(settings(0, BRD_TYPE_XOIP, 1).net2Ip, c.refused ? before : std::string(c.typed));
        // Asserted and not just expected, because the next check reads the first entry.
        ASSERT_EQ(static_cast<int>(pinged.size()), c.pings);
        if (c.pings) {
            EXPECT_EQ(pinged[0], c.typed);
        }
        // Put the present address back for the next case.
        change(0, [](mcsim::Node &n) { mcsim::BoardSettingsOf(n.boardCtl, 0, BRD_TYPE_XOIP, 1).net2Ip = "192.0.2.51"; });
    }
}

// SNTP's Set is open when three things hold together: the page is enabled, the interval is filled
// and the settings were read. The steps below take these away and give them back one at a time.
TEST_F(GeneralTabTest, ControlsFollowEnableAndDisable)
{
    EXPECT_EQ(page.controlsEnabled, 0);
    // Nothing read: SNTP's Set waits for an interval, also once enabled.
    EXPECT_FALSE(page.sntpSetButton()->isEnabled());
    page.enableControls();
    EXPECT_FALSE(page.sntpSetButton()->isEnabled());
    // The text alone opens Set at once; enabling the page a second time is not needed.
    page.generalPageInfo->sntpIntervalEdit->setText("60");
    EXPECT_TRUE(page.sntpSetButton()->isEnabled());
    page.disableControls();
    EXPECT_FALSE(page.sntpSetButton()->isEnabled());
    EXPECT_FALSE(page.generalPageInfo->serialNoEdit->isEnabled());
    EXPECT_FALSE(page.forcedSettingCheck()->isEnabled());
    EXPECT_EQ(page.controlsEnabled, 0);
    // The interval typed before is still there, so this time enabling opens SNTP's Set without
    // further input.
    page.enableControls();
    EXPECT_TRUE(page.secondIpSetButton()->isEnabled());
    EXPECT_TRUE(page.sntpSetButton()->isEnabled());
    EXPECT_EQ(page.controlsEnabled, 1);
    // Settings not read for the board shown: both Sets shut, typed or not.
    page.setSettingsRead(false, false);
    EXPECT_FALSE(page.secondIpSetButton()->isEnabled());
    EXPECT_FALSE(page.sntpSetButton()->isEnabled());
    // The first flag stands for SNTP and the second for the second port: with true and false,
    // SNTP's Set opens while the second port's stays shut.
    page.setSettingsRead(true, false);
    EXPECT_FALSE(page.secondIpSetButton()->isEnabled());
    EXPECT_TRUE(page.sntpSetButton()->isEnabled());
}

// ---- Gateway tab -----------------------------------------------------------

class GatewayTabTest : public BoardTabsTest {
protected:
    // Gives boards 1 and 2 of node 0 different gateways, stored by board number, so a page that
    // shows the wrong board's gateway is found out.
    void SetUp() override
    {
        BoardTabsTest::SetUp();
        change(0, [](mcsim::Node &n) {
            n.voip.gateways[1] = "192.0.2.1";
            n.voip.gateways[2] = "192.0.2.2";
        });
    }
    // isHidden tells whether the widget itself was hidden, which works although the page is never
    // shown; isVisible would be false throughout.
    bool rowShown() const
    {
        return !page.gatewayLabel()->isHidden() && !page.gatewayEdit()->isHidden() && !page.setButton()->isHidden();
    }
    // Not simply the opposite of rowShown: a row of which one part is hidden and another is not
    // gives false for both, and then fails the test either way.
    bool rowHidden() const
    {
        return page.gatewayLabel()->isHidden() && page.gatewayEdit()->isHidden() && page.setButton()->isHidden();
    }
    Ruv4000ResourceBrdGatewayTabPage page;
};

// One page is led through the boards in turn, so each step also shows what is left over from the
// one before.
TEST_F(GatewayTabTest, ShowsAndReadsByBoardType)
{
    struct Step {
        const char *what;
        int board;
        int type;
        bool shown;
        bool hidden;
        const char *gateway;
        size_t statusAsks;  // status requests so far
    };
    const std::vector<Step> steps = {
        {"XOIP", 1, BRD_TYPE_XOIP, true, false, "192.0.2.1", 1},
        {"M3G", 2, BRD_TYPE_M3G, true, false, "192.0.2.2", 2},
        {"SIP hides the row", 2, BRD_TYPE_SIP, false, true, "192.0.2.2", 3},
        {"XOIP shows it again", 1, BRD_TYPE_XOIP, true, false, "192.0.2.1", 4},
        {"DSP changes nothing", 0, BRD_TYPE_DSP, true, false, "192.0.2.1", 4},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        krig::BoxRecorder boxes;
        page.updateBrdInfo(0, s.board, s.type);
        EXPECT_EQ(rowShown(), s.shown);
        EXPECT_EQ(rowHidden(), s.hidden);
        EXPECT_EQ(page.gatewayEdit()->text(), QString::fromLatin1(s.gateway));
        // The status request is asynchronous: it leaves after the call returns.
        EXPECT_TRUE(krig::waitFor([&] { return received(mcsim::kMtGetGwStatus) == s.statusAsks; }, krig::kDeadlineMs));
        EXPECT_TRUE(boxes.shown.empty());
    }

    // A gateway that cannot be read empties the edit without a box, and Set
    // stays shut: typed in, it is still not sent.
    mcsim::Script refuse;
    // Refuses the gateway read, for a board whose gateway was read without trouble a moment ago:
    // the earlier value must not stay in the edit.
    refuse.mt = mcsim::kMtXoipGetGw;
    refuse.ret = -1;
    rig.mc.script(refuse);
    krig::BoxRecorder boxes;
    page.updateBrdInfo(0, 1, BRD_TYPE_XOIP);
    EXPECT_TRUE(page.gatewayEdit()->text().isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(page.setButton()->isEnabled());
    page.gatewayEdit()->setText(QStringLiteral("192.0.2.99"));
    // Called past the shut button: a valid address typed over a failed read must still not be
    // sent.
    page.setGateway();
    EXPECT_EQ(received(mcsim::kMtXoipSetGw), 0u);
    EXPECT_TRUE(boxes.shown.empty());
}

// Walks Set through the board types. The empty box text in a case means that Set is shut and that
// calling it raises nothing.
TEST_F(GatewayTabTest, SetsOnlyXoipAndM3gGateways)
{
    struct Case {
        const char *what;
        int board;
        int type;
        const char *typed;
        QString box;
        bool sent;
    };
    const std::vector<Case> cases = {
        {"XOIP", 1, BRD_TYPE_XOIP, "192.0.2.11", "Info: success set gateway !", true},
        {"M3G", 2, BRD_TYPE_M3G, "192.0.2.12", "Info: success set gateway !", true},
        {"three numbers", 1, BRD_TYPE_XOIP, "192.0.2", "Error:Invalid Gateway!", false},
        // Boards without a gateway read none: Set stays shut and says nothing.
        {"SIP", 2, BRD_TYPE_SIP, "192.0.2.13", "", false},
        {"DSP", 0, BRD_TYPE_DSP, "192.0.2.14", "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        page.updateBrdInfo(0, c.board, c.type);
        page.gatewayEdit()->setText(c.typed);
        // Taken anew for each case, since the messages of earlier cases stay in the recorder.
        const size_t before = received(mcsim::kMtXoipSetGw);
        krig::BoxRecorder boxes;
        // Set depends on whether the gateway was read, not on what is typed: with 192.0.2 in the
        // edit it is open, and the address is turned down later, by setGateway.
        EXPECT_EQ(page.setButton()->isEnabled(), !c.box.isEmpty());
        page.setGateway();
        ASSERT_EQ(boxes.shown.size(), c.box.isEmpty() ? 0u : 1u);
        if (!c.box.isEmpty()) {
            EXPECT_EQ(boxes.shown[0].text, c.box);
        }
        EXPECT_EQ(received(mcsim::kMtXoipSetGw), before + (c.sent ? 1 : 0));
        if (c.sent) {
            // Checks the value in the MC under the board's number, so a gateway sent to the wrong
            // board does not pass.
            EXPECT_EQ(rig.mc.network().node(0)->voip.gateways.at(static_cast<uint8_t>(c.board)), c.typed);
        }
    }
}

// Builds an event as the page's slots get it, with the fields not named here left at zero. The
// payload is pointed to and not copied, so info must outlive each use of the event; it may be
// null.
OAM_EVT_DATA gatewayEvent(int node, int board, int type, GW_STATUS_INFO *info)
{
    OAM_EVT_DATA e{};
    e.nodeNo = static_cast<uint8_t>(node);
    e.brdNo = static_cast<uint8_t>(board);
    e.brdType = static_cast<uint8_t>(type);
    e.payload = info;
    return e;
}

// Status answers reach the page as events that carry a node, a board and a type. The page may take
// one only if all three are its own and a payload is there.
TEST_F(GatewayTabTest, StatusLinesComeOnlyFromThePagesOwnBoard)
{
    change(0, [](mcsim::Node &n) {
        mcsim::NetBoardOf(n.net, 0, 1).gateways = {{"198.51.100.7", 1}, {"198.51.100.8", 0}};
    });
    page.updateBrdInfo(0, 1, BRD_TYPE_XOIP);
    // The texts must match the page's letter by letter, with one line per gateway in the order the
    // MC lists them.
    const QString expected = QStringLiteral("IP:198.51.100.7 Staus:1\nIP:198.51.100.8 Staus:0");
    ASSERT_TRUE(krig::waitFor([&] { return lines(page.statusBrowser()) == expected; }, krig::kDeadlineMs));

    GW_STATUS_INFO other{};
    other.Num = 1;
    std::strcpy(other.StatusInfos[0].Ip, "203.0.113.9");
    struct Case {
        const char *what;
        OAM_EVT_DATA event;
    };
    // The page shows node 0, board 1, type XOIP. The first three events differ from that in
    // exactly one part; the fourth has the right address but nothing to show.
    const std::vector<Case> ignored = {
        {"another board of the node", gatewayEvent(0, 2, BRD_TYPE_XOIP, &other)},
        {"another node", gatewayEvent(1, 1, BRD_TYPE_XOIP, &other)},
        {"another board type", gatewayEvent(0, 1, BRD_TYPE_M3G, &other)},
        {"no payload", gatewayEvent(0, 1, BRD_TYPE_XOIP, nullptr)},
    };
    for (const Case &c : ignored) {
        // The slot is called directly and is done when it returns, so the list can be checked
        // without waiting.
        page.ProcGetGatewayInfoResultSlot(&c.event);
        EXPECT_EQ(lines(page.statusBrowser()), expected) << c.what;
    }

    // A new request empties the list; an answer with Num 0 leaves it empty.
    page.statusButton()->click();
    EXPECT_TRUE(lines(page.statusBrowser()).isEmpty());
    ASSERT_TRUE(krig::waitFor([&] { return lines(page.statusBrowser()) == expected; }, krig::kDeadlineMs));
    // Asks again and then hands the page an empty answer at once. The event loop does not run
    // between this call and the check, so the MC's real answer cannot fill the list first.
    page.GetGatewayInfoSlot();
    GW_STATUS_INFO none{};
    const OAM_EVT_DATA empty = gatewayEvent(0, 1, BRD_TYPE_XOIP, &none);
    page.ProcGetGatewayInfoResultSlot(&empty);
    EXPECT_TRUE(lines(page.statusBrowser()).isEmpty());
}

// The MC refuses the status list: the page says so with the MC's reason,
// and no list of before stays shown as the board's.
TEST_F(GatewayTabTest, ARefusedStatusListSaysWhy)
{
    // One gateway is enough here: the list must hold something before the refusal, or its removal
    // would prove nothing.
    change(0, [](mcsim::Node &n) { mcsim::NetBoardOf(n.net, 0, 1).gateways = {{"198.51.100.7", 1}}; });
    page.updateBrdInfo(0, 1, BRD_TYPE_XOIP);
    ASSERT_TRUE(krig::waitFor([&] { return !lines(page.statusBrowser()).isEmpty(); }, krig::kDeadlineMs));

    // The MC now answers the status request with error 7, whose text the box has to carry after
    // the line naming the board as type, node and board.
    rig.mc.script(krig::refusal(mcsim::kMtGetGwStatus, 7));
    krig::BoxRecorder boxes;
    page.statusButton()->click();
    // The request is asynchronous, so the box comes some time after the click; the exact count is
    // checked once it is there.
    ASSERT_TRUE(krig::waitFor([&] { return !boxes.shown.empty(); }, krig::kDeadlineMs));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Error: BT_XOIP[0.1] Get gateway status info failed!")))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(errorText(7))) << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(lines(page.statusBrowser()).contains(QStringLiteral("198.51.100.7")));
}

// ---- Route table tab ---------------------------------------------------------

std::vector<ROUTE_ITEM> routeRecords(const std::vector<int> &used)
{
    std::vector<ROUTE_ITEM> records(RuvSubBoardRoutePathTableWidget::kRouteRecords);
    for (ROUTE_ITEM &r : records)
        r.i = 255;
    for (int k : used) {
        records[k].i = static_cast<uint8_t>(k);
        std::snprintf(records[k].to, sizeof records[k].to, "10.0.%d.0", k);
        std::snprintf(records[k].gw, sizeof records[k].gw, "192.0.2.%d", k);
    }
    return records;
}

// Unused records are skipped and the rest close up, so the row number and the route index drift
// apart. With records 1, 4 and 14 in use, row 1 shows route 4.
TEST(RouteTable, OneRowPerUsedRecordInArrayOrder)
{
    struct Case {
        std::vector<int> used;
    };
    for (const Case &c : {Case{{0, 1, 2}}, Case{{1, 4, 14}}, Case{{}}}) {
        RuvSubBoardRoutePathTableWidget table;
        table.setColumnCount(3);
        // Four rows go in first, so a fill that adds to the old rows instead of replacing them
        // gives a wrong count. The vector is a temporary that ends with this statement.
        table.updateRouteTable(routeRecords({3, 5, 6, 7}).data());  // replaced by the next fill
        const std::vector<ROUTE_ITEM> records = routeRecords(c.used);
        table.updateRouteTable(records.data());
        ASSERT_EQ(table.rowCount(), static_cast<int>(c.used.size()));
        // The table keeps its own list beside the Qt rows; both must have the same length, as the
        // list is read by row number below.
        ASSERT_EQ(table.routeRows().size(), static_cast<int>(c.used.size()));
        for (int row = 0; row < table.rowCount(); ++row) {
            // The record shown in this row. Label, index and both addresses must come from the
            // same record, which is why they are built from its number.
            const int k = c.used[static_cast<size_t>(row)];
            EXPECT_EQ(table.routeRows()[row].panel->label()->text(), QString::number(k));
            EXPECT_EQ(table.routeRows()[row].index, k);
            EXPECT_EQ(table.item(row, 1)->text(), QStringLiteral("10.0.%1.0").arg(k));
            EXPECT_EQ(table.item(row, 2)->text(), QStringLiteral("192.0.2.%1").arg(k));
        }
    }
}

// The cells show the board's routes as read: nothing writes a typed cell,
// so none takes typing (it would show a route the board does not hold, and
// a refill finds the chosen routes by what their cells show).
TEST(RouteTable, CellsTakeNoTyping)
{
    RuvSubBoardRoutePathTableWidget table;
    table.setColumnCount(3);
    const std::vector<ROUTE_ITEM> records = routeRecords({0, 2});
    table.updateRouteTable(records.data());
    table.show();
    for (int row = 0; row < table.rowCount(); ++row)
        for (int column : {1, 2}) {
            // Asks for an editor outright. On a cell that can be edited this would place a line
            // edit in the viewport, so both checks look for a widget that must not be there.
            table.editItem(table.item(row, column));
            EXPECT_EQ(table.indexWidget(table.model()->index(row, column)), nullptr) << row << ", " << column;
            EXPECT_TRUE(table.viewport()->findChildren<QLineEdit *>().isEmpty()) << row << ", " << column;
        }
}

// The tests work on the routes in the MC and on the page that shows them. seedRoutes sets the
// first, loadRoutes brings them into the table, and clickRow chooses among the rows.
class RouteTabTest : public BoardTabsTest {
protected:
    // The page is given a size and shown, as clickRow needs rows that are laid out where a mouse
    // click can reach them.
    void SetUp() override
    {
        BoardTabsTest::SetUp();
        ROUTE_PAGE_INFO *info = page.routePageInfo;
        info->nodeNo = 0;
        info->brdNo = 1;
        info->brdType = BRD_TYPE_XOIP;
        page.resize(600, 500);
        page.show();
    }

    // The XOIP board's routes in mcsim: 10.0.k.0 via 192.0.2.1, k from 0.
    void seedRoutes(int count)
    {
        change(0, [count](mcsim::Node &n) {
            auto &routes = mcsim::BoardSettingsOf(n.boardCtl, 0, BRD_TYPE_XOIP, 1).routes;
            routes.clear();
            for (int k = 0; k < count; ++k)
                routes.push_back({"10.0." + std::to_string(k) + ".0", "192.0.2.1"});
        });
    }

    // What an owning dialog does when it loads the board: the page's fill.
    void loadRoutes()
    {
        // Held until the function returns, so both the read and the table update happen while the
        // page counts as being filled.
        RuvFormReads::Filling filling(page.reads());
        ROUTE_ITEM records[OAM_ROUTE_MAX];
        std::memset(records, 0, sizeof records);
        ASSERT_EQ(OAM_com_getroute(0, 1, BRD_TYPE_XOIP, 0, OAM_ROUTE_MAX, records, 0), 0);
        page.routePageInfo->routeTable->updateRouteTable(records);
    }

    // With Ctrl, the default, a click adds a row to the choice or takes it away again; with no
    // modifier it starts a new choice.
    void clickRow(int row, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers mods = Qt::ControlModifier)
    {
        RuvSubBoardRoutePathTableWidget *table = page.routePageInfo->routeTable;
        // A point just inside the row's cell in column 1, in viewport coordinates, since the click
        // goes to the viewport and not to the table.
        const QPoint at(table->columnViewportPosition(1) + 5, table->rowViewportPosition(row) + 3);
        QTest::mouseClick(table->viewport(), button, mods, at);
    }

    Ruv4000ResourceBrdRouteTableTabPage page;
};

// Routes are numbered by their place in the board's list, so each delete moves up the ones behind
// it. This test follows two deletes, first both successful, then with one refused.
TEST_F(RouteTabTest, DeletesSelectedRowsFromTheLastWithOneSummary)
{
    seedRoutes(5);
    loadRoutes();
    RuvSubBoardRoutePathTableWidget *table = page.routePageInfo->routeTable;
    ASSERT_EQ(table->rowCount(), 5);
    EXPECT_FALSE(page.deleteButton()->isEnabled());

    // Clicked in the order 3, 1, while the chosen rows are reported in rising order and the first
    // of them, 1, is the selected route.
    clickRow(3);
    clickRow(1);
    EXPECT_EQ(table->selectedRows(), (QList<int>{1, 3}));
    EXPECT_TRUE(page.deleteButton()->isEnabled());
    EXPECT_EQ(page.selectedRouteIndex(), 1);
    // A right click changes nothing.
    clickRow(4, Qt::RightButton, Qt::NoModifier);
    EXPECT_EQ(table->selectedRows(), (QList<int>{1, 3}));

    {
        // This recorder lives in its own block so that it is gone before the next one starts.
        // Answered with Cancel, the question must lead to no message at all.
        krig::BoxRecorder cancel;
        cancel.answer = QMessageBox::Cancel;
        page.deleteButton()->click();
        EXPECT_EQ(received(mcsim::kMtDelRoute), 0u);
    }
    // Left at its default answer, the recorder lets the question through: the first box is the
    // question, the second the one summary for both routes.
    krig::BoxRecorder boxes;
    page.deleteButton()->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Confirm to delete?"));
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Info);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Info:[Board# 1]successful to delete route[3, 1]!"));
    // 3 went first: deleting 1 first would have taken 10.0.4.0 as the new 3.
    const auto routes = settings(0, BRD_TYPE_XOIP, 1).routes;
    ASSERT_EQ(routes.size(), 3u);
    EXPECT_EQ(routes[0].to, "10.0.0.0");
    EXPECT_EQ(routes[1].to, "10.0.2.0");
    EXPECT_EQ(routes[2].to, "10.0.4.0");
    // Read again: the routes left, none of them chosen.
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->routeRows()[1].destination->text(), QStringLiteral("10.0.2.0"));
    EXPECT_EQ(page.routePageInfo->routeTableSizeEdit->text(), QStringLiteral("3"));
    EXPECT_FALSE(page.deleteButton()->isEnabled());
    // 255 is what the page gives for no route chosen, the same value that marks an unused record.
    EXPECT_EQ(page.selectedRouteIndex(), 255);

    // A failed delete carries its reason and the loop goes on; the box is
    // an error naming what went and what did not.
    clickRow(0, Qt::LeftButton, Qt::NoModifier);
    clickRow(2);
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtDelRoute;
    refuse.ret = mcsim::kRetNoSuchRoute;
    // Once only: route 2 is deleted first and meets the refusal, then route 0 goes through. That
    // is why the box names 0 as deleted and 2 as failed.
    refuse.times = 1;
    rig.mc.script(refuse);
    boxes.shown.clear();
    page.deleteButton()->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    const QString told = boxes.shown[1].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Error:[Board# 1]failed to delete routes!\nDeleted: route[0]\n"
                                               "Failed: route[2] (Reason:")))
        << told.toStdString();
    ASSERT_EQ(table->rowCount(), 2);
    EXPECT_EQ(table->routeRows()[1].destination->text(), QStringLiteral("10.0.4.0"));
    // Its index was 2 when it was refused; with route 0 gone it is now 1, and the choice moved
    // along with 10.0.4.0.
    EXPECT_EQ(table->selectedRouteIndexes(), QList<int>{1});  // the route not deleted stays chosen
}

// The owning dialog refills the table every 2 s: the routes the operator
// chose stay chosen, found by the route itself wherever its row went, so
// Delete is no race with the timer; a route gone takes its choice along,
// and an emptied table leaves nothing to delete.
TEST_F(RouteTabTest, ARefillKeepsTheChosenRoutesByTheRouteItself)
{
    seedRoutes(3);
    RuvSubBoardRoutePathTableWidget *table = page.routePageInfo->routeTable;
    loadRoutes();
    clickRow(1, Qt::LeftButton, Qt::NoModifier);  // 10.0.1.0
    ASSERT_TRUE(page.deleteButton()->isEnabled());

    // A refill with the same routes, as the timer makes it: nothing about the choice may change.
    loadRoutes();
    EXPECT_EQ(table->selectedRows(), QList<int>{1});
    EXPECT_TRUE(page.deleteButton()->isEnabled());
    EXPECT_EQ(page.selectedRouteIndex(), 1);

    // The first route went meanwhile: the chosen one is now row 0.
    change(0, [](mcsim::Node &n) {
        auto &routes = mcsim::BoardSettingsOf(n.boardCtl, 0, BRD_TYPE_XOIP, 1).routes;
        routes.erase(routes.begin());
    });
    loadRoutes();
    EXPECT_EQ(table->selectedRows(), QList<int>{0});
    EXPECT_EQ(table->selectedRouteIndexes(), QList<int>{0});
    EXPECT_TRUE(page.deleteButton()->isEnabled());
    {
        krig::BoxRecorder boxes;
        page.deleteButton()->click();
    }
    auto routes = settings(0, BRD_TYPE_XOIP, 1).routes;
    ASSERT_EQ(routes.size(), 1u);
    EXPECT_EQ(routes[0].to, "10.0.2.0");

    // A chosen route that goes takes its choice along.
    seedRoutes(3);
    loadRoutes();
    clickRow(2, Qt::LeftButton, Qt::NoModifier);
    change(0, [](mcsim::Node &n) { mcsim::BoardSettingsOf(n.boardCtl, 0, BRD_TYPE_XOIP, 1).routes.pop_back(); });
    loadRoutes();
    EXPECT_TRUE(table->selectedRows().isEmpty());
    EXPECT_FALSE(page.deleteButton()->isEnabled());

    // Emptied: nothing chosen, Delete sends nothing.
    clickRow(1, Qt::LeftButton, Qt::NoModifier);
    table->clearRouteTable();
    EXPECT_TRUE(table->selectedRows().isEmpty());
    EXPECT_FALSE(page.deleteButton()->isEnabled());
    // One delete was already sent earlier in this test, so the count is compared with its value
    // now and not with zero.
    const size_t deletes = received(mcsim::kMtDelRoute);
    krig::BoxRecorder boxes;
    page.deleteButton()->click();
    EXPECT_EQ(received(mcsim::kMtDelRoute), deletes);
    EXPECT_EQ(settings(0, BRD_TYPE_XOIP, 1).routes.size(), 2u);
}

// Delete names each route by its own index, not by the row showing it: a
// table whose rows skip an unused record deletes the route chosen.
TEST_F(RouteTabTest, DeleteTakesTheRoutesOwnIndexNotItsRow)
{
    // Three routes stay on the board while the table shows two of them, so row 0 stands for route
    // 1.
    seedRoutes(3);
    ROUTE_ITEM records[OAM_ROUTE_MAX];
    std::memset(records, 0, sizeof records);
    ASSERT_EQ(OAM_com_getroute(0, 1, BRD_TYPE_XOIP, 0, OAM_ROUTE_MAX, records, 0), 0);
    records[0].i = 255;  // an unused record: rows show routes 1 and 2
    RuvSubBoardRoutePathTableWidget *table = page.routePageInfo->routeTable;
    {
        RuvFormReads::Filling filling(page.reads());
        table->updateRouteTable(records);
    }
    ASSERT_EQ(table->rowCount(), 2);
    clickRow(0, Qt::LeftButton, Qt::NoModifier);  // route 1, 10.0.1.0
    krig::BoxRecorder boxes;
    page.deleteButton()->click();
    const auto routes = settings(0, BRD_TYPE_XOIP, 1).routes;
    ASSERT_EQ(routes.size(), 2u);
    EXPECT_EQ(routes[0].to, "10.0.0.0");
    EXPECT_EQ(routes[1].to, "10.0.2.0");
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Info:[Board# 1]successful to delete route[1]!"));
}

// A row clicked but no route chosen (a Ctrl-click took its choice away):
// Delete is shut, and reached anyway it asks and tells nothing.
TEST_F(RouteTabTest, NoRouteChosenIsNoDelete)
{
    seedRoutes(3);
    loadRoutes();
    clickRow(1, Qt::LeftButton, Qt::NoModifier);
    ASSERT_TRUE(page.deleteButton()->isEnabled());
    clickRow(1);  // Ctrl: the row's choice goes
    EXPECT_TRUE(page.routePageInfo->routeTable->selectedRouteIndexes().isEmpty());
    EXPECT_FALSE(page.deleteButton()->isEnabled());
    krig::BoxRecorder boxes;
    // Called directly, past the shut button: without a chosen route it must not even ask the
    // question.
    page.deleteRoutePath();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(received(mcsim::kMtDelRoute), 0u);
    EXPECT_EQ(settings(0, BRD_TYPE_XOIP, 1).routes.size(), 3u);
}

// "Confirm to delete?" answered with Return: Cancel is its default.
TEST_F(RouteTabTest, ReturnInTheQuestionDeletesNothing)
{
    seedRoutes(2);
    loadRoutes();
    clickRow(1, Qt::LeftButton, Qt::NoModifier);
    // Presses Return in the boxes that come up and keeps a record of them. One box answered means
    // the question was asked and no summary followed.
    krig::KeyInBoxes enter(Qt::Key_Return);
    page.deleteButton()->click();
    ASSERT_EQ(enter.answered.size(), 1u);
    EXPECT_EQ(enter.answered[0].text, QStringLiteral("Confirm to delete?"));
    EXPECT_EQ(received(mcsim::kMtDelRoute), 0u);
    EXPECT_EQ(settings(0, BRD_TYPE_XOIP, 1).routes.size(), 2u);
}

TEST_F(RouteTabTest, AddChecksBothAddressesAndReportsWithTheCorrectedTexts)
{
    ROUTE_PAGE_INFO *info = page.routePageInfo;
    {
        // As the dialog's route read leaves it.
        RuvFormReads::Filling filling(page.reads());
        // Add waits for the routes to have been read; the mark is set while the page counts as
        // being filled, as in a real read.
        page.setRoutesRead(true);
    }
    struct Case {
        const char *what;
        const char *destination;
        const char *gateway;
        QString box;
        bool sent;
    };
    // Each of the first two cases has one bad address and one good one, so the text of the box
    // shows which check caught it.
    const std::vector<Case> cases = {
        {"bad destination", "10.9.0", "192.0.2.1", "Error:Invalid IP address!", false},
        {"bad gateway", "10.9.0.0", "192.0.2", "Error:Invalid Gateway!", false},
        {"added", "10.9.0.0", "192.0.2.1", "Info: add IP route(10.9.0.0, 192.0.2.1)success", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        info->destinationEdit->setText(c.destination);
        info->gatewayEdit->setText(c.gateway);
        // Taken for each case, so that the added route counts as exactly one message and a bad
        // address as none.
        const size_t before = received(mcsim::kMtAddRoute);
        krig::BoxRecorder boxes;
        page.addButton()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, c.sent ? MsgBoxKind::Info : MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown[0].text, c.box);
        EXPECT_EQ(received(mcsim::kMtAddRoute), before + (c.sent ? 1 : 0));
    }
    // Guards the next line, as back() on an empty list is undefined.
    ASSERT_FALSE(settings(0, BRD_TYPE_XOIP, 1).routes.empty());
    EXPECT_EQ(settings(0, BRD_TYPE_XOIP, 1).routes.back().to, "10.9.0.0");
    // Read again at once: the list and its count as the MC holds them.
    const size_t held = settings(0, BRD_TYPE_XOIP, 1).routes.size();
    EXPECT_EQ(page.routePageInfo->routeTable->rowCount(), static_cast<int>(held));
    EXPECT_EQ(page.routePageInfo->routeTableSizeEdit->text(), QString::number(held));

    mcsim::Script refuse;
    refuse.mt = mcsim::kMtAddRoute;
    // The list is reported as full. The edits still hold the pair of the last case, so the box has
    // to name the same route, now with the reason in brackets.
    refuse.ret = mcsim::kRetRoutesFull;
    rig.mc.script(refuse);
    krig::BoxRecorder boxes;
    page.addButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error: add IP route(10.9.0.0, 192.0.2.1)failure [%1]!")
                                       .arg(errorText(OAM_sr_lasterr())));
}

// ---- Mixing tab ----------------------------------------------------------------

class MixingTabTest : public BoardTabsTest {
protected:
    // A board record with the address filled in, in the order node, board, type. Setting it as the
    // page's board is what decides which board is asked.
    static RUVBOARD boardRecord(int node, int board, int type)
    {
        RUVBOARD r;
        r.nodeNo = static_cast<unsigned char>(node);
        r.brdNo = static_cast<unsigned char>(board);
        r.brdType = static_cast<unsigned char>(type);
        return r;
    }
    // Gives the single capability row as name and value joined by a colon. With another number of
    // rows, or a cell missing, it gives a text such as <0 rows>, so a failed comparison shows what
    // was there.
    static QString capText(const QTableWidget *t)
    {
        if (t->rowCount() != 1 || !t->item(0, 0) || !t->item(0, 1))
            return QStringLiteral("<%1 rows>").arg(t->rowCount());
        return t->item(0, 0)->text() + ':' + t->item(0, 1)->text();
    }
};

TEST_F(MixingTabTest, NothingIsSentForOtherBoardTypes)
{
    Ruv_XOIP_BrdMixtureCfgTabPage page;
    // Set before the requests: that the index is still 2 afterwards shows that the page neither
    // asked nor reset its combo.
    page.mixTypeCombo()->setCurrentIndex(2);
    for (int type : {BRD_TYPE_DSP, BRD_TYPE_SIP, 3}) {
        page.board = boardRecord(0, 0, type);
        page.requestMixtureCfg();
    }
    EXPECT_EQ(received(mcsim::kMtGetMix), 0u);
    EXPECT_EQ(received(mcsim::kMtSpecCap), 0u);
    EXPECT_EQ(page.mixTypeCombo()->currentIndex(), 2);
    EXPECT_EQ(page.capabilityTable()->rowCount(), 0);
}

TEST_F(MixingTabTest, TwoTrackCapabilityByTypeAndSubType)
{
    // M3G boards in C3..C6 with sub-types 2, 3, 1, 1; the capability bytes
    // the MC answers are kept per board.
    change(0, [](mcsim::Node &n) {
        // Slot 3 gets sub-type 2, slot 4 gets 3, and slots 5 and 6 get 1. The sub-type decides how
        // the board's capability answer is read.
        const uint8_t subTypes[] = {2, 3, 1, 1};
        for (uint8_t i = 0; i < 4; ++i)
            n.boards[{mcsim::SlotGroup::C, static_cast<uint8_t>(3 + i)}] =
                mcsim::Board{mcsim::kBrdM3g, mcsim::kBrdWorking, subTypes[i]};
        // Boards 1 and 3 get the byte as well although they must show NO: for them the result has
        // to come from the board's type, not from what the MC says.
        for (uint8_t b : {1, 3, 4, 5})
            n.stats.caps[b][1] = 1;  // TwoTrackCap
        n.stats.caps[6][1] = 0;
    });
    // The sub-type comes from the board cache, which the node poll fills.
    ASSERT_TRUE(krig::waitFor([] {
        I_NODE_INFO_EX nodes[OAM_MAX_NODES] = {};
        int32_t num = 0;
        return OAM_mc_getallnode(&num, nodes, 0) == 0 && num > 0;
    }, krig::kDeadlineMs));
    uint8_t fiber = 0;
    ASSERT_EQ(OAM_com_chkbrdexistEx(0, &fiber, 0), 0);
    // Waits until the library knows board 4 as sub-type 3. The variable starts at 0, so a call
    // that succeeds before the sub-type is known does not end the wait.
    ASSERT_TRUE(krig::waitFor([] {
        uint8_t sub = 0;
        return OAM_com_getbrdsubtype(0, 4, BRD_TYPE_M3G, &sub, 0) == 0 && sub == 3;
    }, krig::kDeadlineMs));

    struct Case {
        const char *what;
        int board;
        int type;
        const char *shown;
    };
    const std::vector<Case> cases = {
        {"XOIP: never two-track", 1, BRD_TYPE_XOIP, "Two Track Cap:NO"},
        {"M3G of sub-type 2 reads as XOIP", 3, BRD_TYPE_M3G, "Two Track Cap:NO"},
        {"M3G of sub-type 3 reads as DSP", 4, BRD_TYPE_M3G, "Two Track Cap:YES"},
        {"M3G", 5, BRD_TYPE_M3G, "Two Track Cap:YES"},
        {"M3G without it", 6, BRD_TYPE_M3G, "Two Track Cap:NO"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // A new page for each case, so no row and no mix type of the board before can stand in for
        // a missing answer.
        Ruv_XOIP_BrdMixtureCfgTabPage page;
        page.board = boardRecord(0, c.board, c.type);
        page.requestMixtureCfg();
        // Read straight after the request returns: the capability is there by then, while the mix
        // type arrives later as an event and has to be waited for.
        EXPECT_EQ(capText(page.capabilityTable()), QString::fromLatin1(c.shown));
        EXPECT_FALSE(page.capabilityTable()->item(0, 1)->flags() & Qt::ItemIsEditable);
        page.setControlsEnabled(true);
        const bool twoTrack = QString::fromLatin1(c.shown).endsWith("YES");
        // Set also waits for the board's mix type.
        ASSERT_TRUE(krig::waitFor([&] { return page.mixTypeCombo()->hasChoice(); }, krig::kDeadlineMs));
        EXPECT_EQ(page.hasTwoTrackCap, twoTrack);
        // On a board with two tracks the mix type cannot be chosen: Set and the combo stay shut
        // although the page is enabled and the type was read.
        EXPECT_EQ(page.setButton()->isEnabled(), !twoTrack);
        EXPECT_EQ(page.mixTypeCombo()->isEnabled(), !twoTrack);
    }

    // A failed capability read leaves the table empty.
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtSpecCap;
    refuse.ret = -1;
    rig.mc.script(refuse);
    Ruv_XOIP_BrdMixtureCfgTabPage page;
    page.board = boardRecord(0, 5, BRD_TYPE_M3G);
    page.requestMixtureCfg();
    EXPECT_EQ(page.capabilityTable()->rowCount(), 0);
}

TEST_F(MixingTabTest, TheMixTypeAnswerSelectsItsTextAndLanguageChangesKeepIt)
{
    // The first byte is the one the page shows as the mix type.
    change(0, [](mcsim::Node &n) { n.stats.mix[1] = {2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}; });
    Ruv_XOIP_BrdMixtureCfgTabPage page;
    page.board = boardRecord(0, 1, BRD_TYPE_XOIP);
    page.requestMixtureCfg();
    ASSERT_TRUE(krig::waitFor([&] { return page.mixTypeCombo()->currentIndex() == 2; }, krig::kDeadlineMs));
    EXPECT_EQ(page.mixTypeCombo()->currentText(), QStringLiteral("Mix for play"));

    {
        krig::Chinese chinese;
        ASSERT_TRUE(chinese.loaded());
        chinese.on();
        // Still four items: the language change gives the items new texts and does not add them a
        // second time.
        EXPECT_EQ(page.mixTypeCombo()->count(), 4);
        EXPECT_EQ(page.mixTypeCombo()->currentText(), krig::Chinese::text("Ruv_XOIP_BrdMixtureCfgTabPage", "Mix for play"));
        // Needed beside the check above: if the translation were missing, the expected text could
        // be the English one and that check would pass.
        EXPECT_NE(page.mixTypeCombo()->currentText(), QStringLiteral("Mix for play"));
        EXPECT_EQ(page.mixTypeCombo()->code(), 2);
    }

    struct Case {
        uint8_t mixType;
        int board;
        int shown;
    };
    // A type no item stands for, or a refused answer (its payload comes
    // anyway), shows nothing; another board's answer changes nothing.
    struct Answer {
        uint8_t mixType;
        int board;
        int result;
        int shown;
    };
    // The answers go to one page in this order, so each starts from what the last one left. Type 4
    // clears the 3 before it and the refused answer clears the 2; the last answer is for board 2,
    // so the combo stays at -1 instead of going to 1.
    const std::vector<Answer> cases = {
        {3, 1, 0, 3}, {4, 1, 0, -1}, {1, 1, 0, 1}, {255, 1, 0, -1}, {2, 1, 0, 2}, {0, 1, -301, -1}, {1, 2, 0, -1},
    };
    for (const Answer &c : cases) {
        // Lives on the stack beside the event, which only points to it; this is enough, as the
        // slot is called directly and returns before the round ends.
        MIX_PARAM mix{};
        mix.MixType = c.mixType;
        OAM_EVT_DATA e{};
        e.nodeNo = 0;
        e.brdNo = static_cast<uint8_t>(c.board);
        e.brdType = BRD_TYPE_XOIP;
        e.result = c.result;
        e.payload = &mix;
        page.ProcRUV_EVT_COM_GETMIXPARM(&e);
        EXPECT_EQ(page.mixTypeCombo()->currentIndex(), c.shown) << int(c.mixType) << " " << c.result;
    }
}

// The board's mix read refused: nothing shows and Set stays shut; a Set the
// MC refuses or leaves unanswered says so with the reason, never success.
TEST_F(MixingTabTest, AMixTypeNotReadIsNeverWrittenAndASetAlwaysSaysHowItWent)
{
    change(0, [](mcsim::Node &n) { n.stats.mix[1] = {2, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}; });
    Ruv_XOIP_BrdMixtureCfgTabPage page;
    // Counts the mix answers as they come in. The connection is queued to the page, so the lambda
    // runs in the page's own thread and a plain int will do.
    int answers = 0;
    QObject::connect(OamEventProcessor::instance(), &OamEventProcessor::RUV_EVT_COM_GETMIXPARM, &page,
                     [&] { ++answers; }, Qt::QueuedConnection);
    page.board = boardRecord(0, 1, BRD_TYPE_XOIP);
    page.requestMixtureCfg();
    page.setControlsEnabled(true);
    ASSERT_TRUE(krig::waitFor([&] { return answers == 1; }, krig::kDeadlineMs));
    ASSERT_EQ(page.mixTypeCombo()->code(), 2);
    EXPECT_TRUE(page.setButton()->isEnabled());

    // Sends the rig a command as text. Its reply starts with ok when it was taken, which is what
    // rfind with position 0 compares.
    ASSERT_EQ(rig.control("refuse 1414 -301").rfind("ok", 0), 0u);
    page.requestMixtureCfg();
    ASSERT_TRUE(krig::waitFor([&] { return answers == 2; }, krig::kDeadlineMs));
    EXPECT_FALSE(page.mixTypeCombo()->hasChoice());
    EXPECT_FALSE(page.setButton()->isEnabled());
    krig::BoxRecorder boxes;
    // Called past the shut button: with no type read there is nothing to write, so it sends
    // nothing and raises no box.
    page.setXOIPMixture();
    EXPECT_EQ(received(mcsim::kMtSetMix), 0u);
    EXPECT_TRUE(boxes.shown.empty());

    // Refused, then unanswered (a short call time-out), then answered.
    page.requestMixtureCfg();
    ASSERT_TRUE(krig::waitFor([&] { return answers == 3; }, krig::kDeadlineMs));
    // Differs from the 2 the board holds, so the final look into the MC can tell a successful
    // write from none.
    page.mixTypeCombo()->selectCode(3);
    ASSERT_EQ(rig.control("refuse 1413 -301").rfind("ok", 0), 0u);
    page.setButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Info: Set XOIP[0.1] Mix failure!\n") + errorText(-301));
    // Shortened so that the silent Set below ends with a time-out after a second; the longer value
    // is set again before the Set that is meant to succeed.
    OAM_sr_settimeout(1000);
    ASSERT_EQ(rig.control("silence 1413").rfind("ok", 0), 0u);
    {
        RuvMcPass pass(RuvMcGate::Kind::Operator);
        page.setButton()->click();
    }
    OAM_sr_settimeout(22000);
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, QStringLiteral("Info: Set XOIP[0.1] Mix failure!\n") + errorText(OAM_ERR_TIMEOUT));
    {
        RuvMcPass pass(RuvMcGate::Kind::Operator);
        page.setButton()->click();
    }
    ASSERT_EQ(boxes.shown.size(), 3u);
    EXPECT_EQ(boxes.shown[2].kind, MsgBoxKind::Info);
    EXPECT_EQ(boxes.shown[2].text, QStringLiteral("Info: Set XOIP[0.1] Mix Success!"));
    // The chosen type 3 did reach the MC, as the success box says.
    EXPECT_EQ(rig.mc.network().node(0)->stats.mix.at(1)[0], 3);

    // An M3G board (without the two-track capability) names itself.
    change(0, [](mcsim::Node &n) { n.stats.caps[2][1] = 0; });
    Ruv_XOIP_BrdMixtureCfgTabPage m3g;
    m3g.board = boardRecord(0, 2, BRD_TYPE_M3G);
    m3g.requestMixtureCfg();
    ASSERT_TRUE(krig::waitFor([&] { return m3g.mixTypeCombo()->hasChoice(); }, krig::kDeadlineMs));
    ASSERT_FALSE(m3g.hasTwoTrackCap);
    m3g.setButton()->click();
    ASSERT_EQ(boxes.shown.size(), 4u);
    // The same recorder runs on, so this is its fourth box; the name in it must follow the board's
    // type.
    EXPECT_EQ(boxes.shown[3].text, QStringLiteral("Info: Set M3G[0.2] Mix Success!"));
}

// ---- Ping tab -------------------------------------------------------------------

class PingTabTest : public BoardTabsTest {
protected:
    // A copy of what the MC noted for one board: the pings started on it with their parameters,
    // and how often a stop came.
    mcsim::NetBoard netBoard(uint8_t node, uint8_t board)
    {
        mcsim::NetBoard out;
        change(node, [&](mcsim::Node &n) { out = mcsim::NetBoardOf(n.net, node, board); });
        return out;
    }
    // The five parameter texts in field order. The first three are TTL, count and size, as the
    // sending test shows.
    static QStringList parameters(const RuvPingTabPage &p)
    {
        QStringList out;
        for (int i = 0; i < 5; ++i)
            out << p.parameterEdit(i)->text();
        return out;
    }
    // Like gatewayEvent, with the address taken from a board address. The payload is not copied,
    // so it has to outlive the event, and it may be null.
    static OAM_EVT_DATA event(const RuvBoardAddress &at, void *payload)
    {
        OAM_EVT_DATA e{};
        e.nodeNo = at.nodeNo;
        e.brdNo = at.brdNo;
        e.brdType = at.brdType;
        e.payload = payload;
        return e;
    }
    // In the order of the parameter fields; tests use it by field number as well.
    const QStringList defaults{"128", "4", "32", "1000", "3000"};
};

TEST_F(PingTabTest, StartsWithDefaultsAndTheAdvancedButtonRestoresThem)
{
    RuvPingTabPage page;
    EXPECT_TRUE(page.isParameterRowHidden());
    EXPECT_EQ(page.advancedButton()->text(), QStringLiteral("Advaced"));
    EXPECT_EQ(page.operButton()->text(), QStringLiteral("Start"));
    EXPECT_EQ(page.destinationEdit()->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(parameters(page), defaults);
    EXPECT_TRUE(page.networkButton(0)->isChecked());
    EXPECT_TRUE(page.parameterEdit(0)->isHidden());
    // Until updateBrdInfo is called, the page stands for no real board: all three parts of its
    // address are zero.
    EXPECT_EQ(page.board(), RuvBoardAddress::of(0, 0, 0));

    page.advancedButton()->click();
    EXPECT_FALSE(page.isParameterRowHidden());
    EXPECT_FALSE(page.parameterEdit(0)->isHidden());
    EXPECT_FALSE(page.networkButton(2)->isHidden());
    EXPECT_EQ(page.advancedButton()->text(), QStringLiteral("Default"));
    // Each field and the network choice are moved off their defaults, so one that the second click
    // forgets to restore shows up.
    for (int i = 0; i < 5; ++i)
        page.parameterEdit(i)->setText("7");
    page.networkButton(1)->setChecked(true);

    page.advancedButton()->click();
    EXPECT_TRUE(page.parameterEdit(4)->isHidden());
    EXPECT_EQ(page.advancedButton()->text(), QStringLiteral("Advaced"));
    EXPECT_EQ(parameters(page), defaults);
    EXPECT_TRUE(page.networkButton(0)->isChecked());
}

TEST_F(PingTabTest, SendsWhatWasTypedAndPrintsTheRunUntilItsOwnStop)
{
    RuvPingTabPage page;
    page.updateBrdInfo(0, 1, BRD_TYPE_XOIP);
    page.advancedButton()->click();
    // The third network button is sent as 255, while the second is sent as 1; both are checked
    // below in what the MC received.
    page.networkButton(2)->setChecked(true);
    page.parameterEdit(0)->setText("200");
    page.parameterEdit(1)->setText("2");
    page.parameterEdit(2)->setText("64");
    krig::BoxRecorder boxes;
    page.operButton()->click();
    EXPECT_EQ(page.operButton()->text(), QStringLiteral("Stop"));

    // Built from what was typed: TTL 200, size 64 and a count of 2, hence two lines. Their times
    // of 2 and 4 ms give the average of 3 in the summary.
    const QString expected = QStringLiteral(
        "from 127.0.0.1: bytes=64 ttl=200 time=2ms\n"
        "from 127.0.0.1: bytes=64 ttl=200 time=4ms\n"
        "127.0.0.1 Ping statistics:\n"
        "    2 packets transmitted, 2 received, 0% packet loss.\n"
        "Round Trip Time(ms):\n"
        "    Min = 2ms, Max = 4ms, Avage = 3ms");
    // The page goes idle by itself: the statistics end the run, and the page then sends its own
    // stop, which the MC counts once.
    ASSERT_TRUE(krig::waitFor([&] { return !page.isRunning(); }, krig::kDeadlineMs));
    EXPECT_EQ(lines(page.output()), expected);
    EXPECT_EQ(page.operButton()->text(), QStringLiteral("Start"));
    EXPECT_TRUE(boxes.shown.empty());

    const mcsim::NetBoard board = netBoard(0, 1);
    ASSERT_EQ(board.pings.size(), 1u);
    EXPECT_EQ(board.pings[0].ttl, 200);
    EXPECT_EQ(board.pings[0].network, 255);
    EXPECT_EQ(board.pings[0].count, 2u);
    EXPECT_EQ(board.pings[0].size, 64u);
    EXPECT_EQ(board.pings[0].dest, "127.0.0.1");
    EXPECT_EQ(board.pingStops, 1u);

    // Clearing here also makes sure that the second run starts from an empty output.
    page.clearButton()->click();
    EXPECT_TRUE(lines(page.output()).isEmpty());

    // "No.2" goes as network 1.
    page.networkButton(1)->setChecked(true);
    page.operButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return !page.isRunning(); }, krig::kDeadlineMs));
    ASSERT_EQ(netBoard(0, 1).pings.size(), 2u);
    EXPECT_EQ(netBoard(0, 1).pings[1].network, 1);
}

// A refused start and a refused stop each say why; the stop names the board
// as the start does (type, node, board), and the loss reads "0%".
TEST_F(PingTabTest, ARefusedStartOrStopSaysWhyAndNamesTheBoardInItsPlaces)
{
    RuvPingTabPage page;
    page.updateBrdInfo(0, 1, BRD_TYPE_XOIP);
    krig::BoxRecorder boxes;
    rig.mc.script(krig::refusal(mcsim::kMtPingStart, 7));
    page.operButton()->click();
    EXPECT_FALSE(page.isRunning());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Error: BT_XOIP[0.1] Start Ping IP:127.0.0.1 mode=0 failed!")))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(errorText(7))) << boxes.shown[0].text.toStdString();

    // The run ends by itself; the page's own stop is refused.
    rig.mc.script(krig::refusal(mcsim::kMtPingStop, 7));
    boxes.shown.clear();
    // The refused start left the page idle, so this click is a start again. It succeeds, and the
    // refusal scripted above is met by the stop the page sends at the end.
    page.operButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return !boxes.shown.empty(); }, krig::kDeadlineMs));
    // The board did not confirm the stop, so the page still counts as running and its button still
    // stops.
    EXPECT_TRUE(page.isRunning());
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Error: BT_XOIP[0.1] Stop Ping IP:127.0.0.1 mode=1 failed!")))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(errorText(7))) << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(lines(page.output()).contains(QStringLiteral(" 0% packet loss."))) << lines(page.output()).toStdString();
    EXPECT_FALSE(lines(page.output()).contains(QStringLiteral("%%"))) << lines(page.output()).toStdString();
    // This click is therefore a stop, and this time the MC takes it.
    page.operButton()->click();
    EXPECT_FALSE(page.isRunning());
}

// A parameter outside its field is refused as it is typed, and one that is
// no whole number keeps Start shut: nothing is sent for it (a TTL of 300 as
// 44, a Count of -5, a Size "abc" as 0).
TEST_F(PingTabTest, ParametersTakeTheirRangeAndStartWaitsForWholeOnes)
{
    RuvPingTabPage page;
    page.updateBrdInfo(0, 1, BRD_TYPE_XOIP);
    page.advancedButton()->click();
    struct Case {
        int field;
        // Keys are judged one at a time: 30 is taken and the next 0 would make 300, so it is
        // dropped. A lone 0 is no valid TTL, and the minus never gets in, which leaves 5.
        const char *typed, *shown;
    } const cases[] = {{0, "300", "30"}, {0, "0", ""}, {1, "-5", "5"}, {2, "abc", ""}, {2, "65x", "65"}};
    for (const Case &c : cases) {
        page.parameterEdit(c.field)->clear();
        QTest::keyClicks(page.parameterEdit(c.field), QString::fromLatin1(c.typed));
        EXPECT_EQ(page.parameterEdit(c.field)->text(), QString::fromLatin1(c.shown)) << c.typed;
        // Puts the default back, so the other fields are whole when the Start button is looked at
        // later.
        page.parameterEdit(c.field)->setText(defaults[c.field]);
    }
    krig::BoxRecorder boxes;
    for (const char *text : {"300", "", "-5", "abc"}) {
        // setText goes past the check made on typed keys, so the field really holds these texts
        // and Start has to judge them for itself.
        page.parameterEdit(0)->setText(QString::fromLatin1(text));
        EXPECT_FALSE(page.operButton()->isEnabled()) << text;
        page.operButton()->click();
        // The method has to refuse as well, not just the button that leads to it.
        EXPECT_FALSE(page.startPing()) << text;
    }
    EXPECT_TRUE(netBoard(0, 1).pings.empty());
    page.parameterEdit(0)->setText(QStringLiteral("64"));
    page.parameterEdit(1)->setText(QStringLiteral("3"));
    EXPECT_TRUE(page.operButton()->isEnabled());
    page.operButton()->click();
    ASSERT_EQ(netBoard(0, 1).pings.size(), 1u);
    EXPECT_EQ(netBoard(0, 1).pings[0].ttl, 64);
    EXPECT_EQ(netBoard(0, 1).pings[0].count, 3u);
    // A running ping can always be stopped.
    page.parameterEdit(2)->clear();
    EXPECT_TRUE(page.operButton()->isEnabled());
    ASSERT_TRUE(krig::waitFor([&] { return !page.isRunning(); }, krig::kDeadlineMs));
    EXPECT_FALSE(page.operButton()->isEnabled());
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PingTabTest, LinesOnlyForItsOwnBoardAndOnlyWithAPayload)
{
    RuvPingTabPage page;
    page.updateBrdInfo(0, 2, BRD_TYPE_M3G);
    const RuvBoardAddress own = page.board();
    // A trip time of 0 is printed as time<1ms and not as time=0ms; the copy with 5 differs from it
    // in nothing else.
    NET_PING_RESULT quick{};
    std::strcpy(quick.DestIP, "192.0.2.8");
    quick.Size = 32;
    quick.TTL = 64;
    quick.TripTime = 0;
    NET_PING_RESULT slow = quick;
    slow.TripTime = 5;

    struct Case {
        const char *what;
        OAM_EVT_DATA event;
        QString line;  // empty: none
    };
    // The first two events are the page's own. The next three each differ from its address in one
    // part and the last has no payload; none of these four may print a line.
    const std::vector<Case> cases = {
        {"trip time 0", event(own, &quick), "from 192.0.2.8: bytes=32 ttl=64 time<1ms"},
        {"trip time 5", event(own, &slow), "from 192.0.2.8: bytes=32 ttl=64 time=5ms"},
        {"another board", event(RuvBoardAddress::of(0, 1, BRD_TYPE_M3G), &slow), ""},
        {"another node", event(RuvBoardAddress::of(1, 2, BRD_TYPE_M3G), &slow), ""},
        {"another board type", event(RuvBoardAddress::of(0, 2, BRD_TYPE_XOIP), &slow), ""},
        {"no payload", event(own, nullptr), ""},
    };
    for (const Case &c : cases) {
        // Cleared before each event, so the output holds the line of this case or nothing.
        page.ClearPingInfoBtnSlot();
        page.ProcPingResultSlot(&c.event);
        EXPECT_EQ(lines(page.output()), c.line) << c.what;
    }
    // The end of a run with no figures must print no statistics and must not be read through its
    // null payload.
    const OAM_EVT_DATA endWithoutFigures = event(own, nullptr);
    page.ProcPingStatinfoSlot(&endWithoutFigures);
    EXPECT_TRUE(lines(page.output()).isEmpty());

    // The start/stop answer names the destination kept at the start.
    page.destinationEdit()->setText(QString(40, QLatin1Char('9')));
    page.startPing();
    page.ClearPingInfoBtnSlot();
    for (uint8_t mode : {0, 1, 7}) {
        OAM_EVT_DATA e = event(own, nullptr);
        // In this event the payload is no pointer to data: the mode lies in the first byte of the
        // pointer itself. Mode 0 gives the start line, 1 the stop line, and 7 a line without
        // either word.
        std::memcpy(&e.payload, &mode, sizeof mode);
        page.ProcPingSlot(&e);
    }
    const QString dest(RuvPingTabPage::kDestinationMax, QLatin1Char('9'));
    EXPECT_EQ(lines(page.output()), QStringLiteral("Start Ping %1 32 bytes of data.\nStop Ping %1 32 bytes of "
                                                   "data.\n%1 32 bytes of data.")
                                        .arg(dest));
}

// When the page moves to another board, the ping on the old one must be stopped there, with the
// old address, before the new address is taken over.
TEST_F(PingTabTest, RetargetingStopsTheOldBoardsPingFirst)
{
    RuvPingTabPage page;
    page.updateBrdInfo(0, 1, BRD_TYPE_XOIP);
    page.output()->setPlainText("old lines");
    // Same board: the output stays.
    page.updateBrdInfo(0, 1, BRD_TYPE_XOIP);
    EXPECT_EQ(lines(page.output()), QStringLiteral("old lines"));

    // The run's own end has not reached the page yet (nothing was pumped),
    // so the page still runs when it is re-targeted.
    int ends = 0;
    QObject probe;
    // The event thread waits until the lambda has run in the test's thread, so the counter needs
    // no lock. This kind of connection needs two different threads; within one it would lock up.
    QObject::connect(console.events, &OamEventProcessor::Ruv_EVT_COM_PING_STATINFO, &probe,
                     [&](const OAM_EVT_DATA *) { ++ends; }, Qt::BlockingQueuedConnection);
    ASSERT_TRUE(page.startPing());
    page.updateBrdInfo(0, 2, BRD_TYPE_M3G);
    EXPECT_FALSE(page.isRunning());
    EXPECT_TRUE(lines(page.output()).isEmpty());
    // The stop went to board 1 and not to board 2, so it was sent before the page changed its
    // address.
    EXPECT_EQ(netBoard(0, 1).pingStops, 1u);
    EXPECT_EQ(netBoard(0, 2).pingStops, 0u);
    EXPECT_EQ(page.board(), RuvBoardAddress::of(0, 2, BRD_TYPE_M3G));
    // The old board's lines and end arrive later and are not the page's.
    ASSERT_TRUE(krig::waitFor([&] { return ends == 1; }, krig::kDeadlineMs));
    EXPECT_TRUE(lines(page.output()).isEmpty());
    // Still one stop: the late end of the old run must not make the page send another.
    EXPECT_EQ(netBoard(0, 1).pingStops, 1u);
}

TEST_F(PingTabTest, AFailedStartOrStopShowsItsBoxAndKeepsTheState)
{
    RuvPingTabPage page;
    page.updateBrdInfo(0, 1, BRD_TYPE_XOIP);
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtPingStop;
    // No number of times is set, so this refusal also meets the second stop, until the scripts are
    // cleared.
    refuse.ret = -1;
    rig.mc.script(refuse);
    krig::BoxRecorder boxes;
    ASSERT_TRUE(page.startPing());
    // A refused stop returns false, shows its reason and leaves the page running, so that the
    // operator can try again.
    EXPECT_FALSE(page.stopPing());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Error: BT_XOIP[0.1] Stop Ping IP:127.0.0.1 mode=1 failed!\n") + errorText(-1));
    EXPECT_TRUE(page.isRunning());
    EXPECT_EQ(page.operButton()->text(), QStringLiteral("Stop"));
    // The run's end asks for the stop again, which fails again.
    ASSERT_TRUE(krig::waitFor([&] { return boxes.shown.size() == 2; }, krig::kDeadlineMs));
    EXPECT_EQ(page.operButton()->text(), QStringLiteral("Stop"));
    // With the refusal gone the same call succeeds, which shows that the two failures left nothing
    // behind that blocks a stop.
    rig.mc.clearScripts();
    EXPECT_TRUE(page.stopPing());
    EXPECT_EQ(page.operButton()->text(), QStringLiteral("Start"));

    // A start the library refuses (unknown board type) stays idle.
    page.updateBrdInfo(0, 1, 99);
    boxes.shown.clear();
    EXPECT_FALSE(page.startPing());
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The page has no name for type 99, so the text goes from Error: straight to the address.
    EXPECT_TRUE(boxes.shown[0].text.startsWith(QStringLiteral("Error: [0.1] Start Ping IP:127.0.0.1 mode=0 failed!\n")))
        << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(page.isRunning());
}

// ---- Event slots ----------------------------------------------------------------

// The event thread waits for the slots it reaches (blocking queued): a
// slot shows its box, and does any call that waits for the MC, only after
// it returned.
TEST_F(PingTabTest, EventSlotsReturnBeforeTheirBoxes)
{
    RuvSipTrunkSetConfigDlg trunks(nullptr);
    RuvPingTabPage ping;
    ping.updateBrdInfo(0, 1, BRD_TYPE_XOIP);
    // Scripted once the ping has started, inside the second entry, and so meant for the stop that
    // follows the end of the run.
    mcsim::Script refuseStop;
    refuseStop.mt = mcsim::kMtPingStop;
    refuseStop.ret = -1;
    NET_PING_STATINFO figures{};
    std::strcpy(figures.DestIP, "127.0.0.1");

    // prepare brings the page or dialog to the point where the event matters, fire calls the slot
    // as the event would, and box is the text that must appear once the slot has returned.
    struct Slot {
        const char *name;
        std::function<void()> prepare;
        std::function<void()> fire;  // as the event thread's signal reaches it
        QString box;
    };
    const std::vector<Slot> eventSlots = {
        {"trunk group written",
         [&] {
             // A Set out, its answer held at the MC: the one fired below ends it.
             trunks.loadSipTrunkConfig(0, 2, BRD_TYPE_SIP);
             // Set has to be open before it is clicked; a click on a disabled button would send
             // nothing and the wait below would run out.
             ASSERT_TRUE(krig::waitFor([&] { return trunks.isShown() && trunks.setButton()->isEnabled(); }));
             mcsim::Script held;
             held.mt = mcsim::kMtSetTrunkGrp;
             // The MC takes this one request and gives no answer, so the Set stays open until the
             // event made in fire ends it.
             held.silent = true;
             held.times = 1;
             rig.mc.script(held);
             trunks.setButton()->click();
             ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtSetTrunkGrp) == 1; }));
         },
         [&] {
             OAM_EVT_DATA e = event(RuvBoardAddress::of(0, 2, BRD_TYPE_SIP), nullptr);
             e.result = -1;
             trunks.setSipTrunkEventProc(&e);
         },
         QStringLiteral("Error:Set sip[0.2] trunk config failed!\n") + errorText(-1)},
        {"ping run ended, its stop refused",
         [&] {
             // mcsim ends the run at once with its own statistics: only the
             // end fired below may reach the page, or its stop is made twice.
             QObject::disconnect(OamEventProcessor::instance(), &OamEventProcessor::Ruv_EVT_COM_PING_STATINFO, &ping,
                                 nullptr);
             ASSERT_TRUE(ping.startPing());
             rig.mc.script(refuseStop);
         },
         [&] {
             const OAM_EVT_DATA e = event(ping.board(), &figures);
             // Taken just before the slot runs and compared just after: a stop sent from inside
             // the slot would raise it.
             const size_t stops = received(mcsim::kMtPingStop);
             ping.ProcPingStatinfoSlot(&e);
             // The stop waits for the MC: it is not made inside the slot.
             EXPECT_EQ(received(mcsim::kMtPingStop), stops);
             // The page may go idle only after the stop was made, and that has not happened when
             // the slot returns.
             EXPECT_TRUE(ping.isRunning());
         },
         QStringLiteral("Error: BT_XOIP[0.1] Stop Ping IP:127.0.0.1 mode=1 failed!\n") + errorText(-1)},
    };
    for (const Slot &s : eventSlots) {
        SCOPED_TRACE(s.name);
        s.prepare();
        // Created after prepare, so that it records what the fired event leads to and nothing from
        // the way there.
        krig::BoxRecorder boxes;
        s.fire();
        // Checked before the event loop runs again: a box raised inside the slot would be here
        // already.
        EXPECT_TRUE(boxes.shown.empty());
        // Counts this exact text instead of taking the first box, so that another box cannot pass
        // for it; on failure the message tells how many came and what the last one said.
        ASSERT_TRUE(krig::waitFor([&] { return boxes.count(s.box) == 1; }, krig::kDeadlineMs))
            << boxes.shown.size() << " boxes, the last: "
            << (boxes.shown.empty() ? std::string() : boxes.shown.back().text.toStdString());
    }
    EXPECT_TRUE(ping.isRunning());  // the refused stop left it running
}

}  // namespace

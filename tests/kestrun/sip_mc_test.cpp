// The SIP stack page, the SIP trunk statistics tab and the trunk group
// dialog against the stand-in MC, hosted standalone with the demo's SIP
// board (node 0, R-slot 2; node 0 is an RUV6000 at 192.168.10.10).
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTabWidget>

#include <QCheckBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QWidget>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "boards/ruvsignalboardtreewidgetitem.h"
#include "cell_rig.h"
#include "chassis_rig.h"
#include "base/ruvnetworkchanges.h"
#include "families.h"
#include "mc_rig.h"
#include "oameventprocessor.h"
#include "errorreason.h"
#include "ruv.h"
#include "signalling/ruvsipbrdsipstacktabpage.h"
#include "signalling/ruvsipconfigmap.h"
#include "signalling/ruvsipstack_dns_proxy_optionstabpage.h"
#include "signalling/ruvsipstack_extconfig_tabpage.h"
#include "signalling/ruvsipstacktimerconfigtabpage.h"
#include "signalling/ruvsipstacktransferoptionstabpage.h"
#include "signalling/ruvsiptrunksetconfigdlg.h"
#include "signalling/ruvsiptrunkstatinfotabpage.h"
#include "widgets/ruvlineeditdelegate.h"
#include "widgets/ruvdialog.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvpixmap.h"

namespace {

constexpr uint8_t kSipBoard = 2;

class SipMcTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setMainWindowParent(&hiddenParent);
        krig::McRig::useFreshLogDir("sip");
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(krig::waitFor([] { return OAM_sr_waitevt(20) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK; }));
        events = OamEventProcessor::instance();
        events->start();
        item.brdInfo.nodeNo = krig::kDemoNode;
        item.brdInfo.brdNo = kSipBoard;
        item.brdInfo.brdType = BRD_TYPE_SIP;
    }

    void TearDown() override
    {
        events->quiesce();
        OAM_Api_Uninit();
        EXPECT_TRUE(events->stopThread());
        events->resume();
        OamEventProcessor::releaseInstance();
        setMainWindowParent(nullptr);
    }

    size_t received(uint16_t mt) const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mt;
        return rig.mc.recorder().count(match);
    }

    void setStack(uint8_t state)
    {
        ASSERT_TRUE(rig.mc.network().updateNode(krig::kDemoNode, [&](mcsim::Node &n) { n.voip.sip[kSipBoard].stack = state; }));
    }

    void setTrunks(size_t count)
    {
        ASSERT_TRUE(rig.mc.network().updateNode(krig::kDemoNode, [&](mcsim::Node &n) {
            auto &trunks = mcsim::NetBoardOf(n.net, krig::kDemoNode, kSipBoard).trunks;
            trunks.clear();
            for (size_t i = 0; i < count; ++i)
                trunks.push_back({"10.7.0." + std::to_string(i + 1), "255.255.255.0", static_cast<uint32_t>(30 + i)});
        }));
    }

    size_t mcTrunks()
    {
        const auto node = rig.mc.network().node(krig::kDemoNode);
        const auto it = node->net.boards.find(kSipBoard);
        return it == node->net.boards.end() ? 0 : it->second.trunks.size();
    }

    static SIP_CONFIG queryConfig()
    {
        SIP_CONFIG config{};
        EXPECT_EQ(OAM_sip_queryconfig(SipBoard(), &config, 0), 0);
        return config;
    }

    static BRD_VALUE SipBoard()
    {
        BRD_VALUE b{};
        b.nodeno = krig::kDemoNode;
        b.brdno = kSipBoard;
        return b;
    }

    QWidget hiddenParent;
    krig::McRig rig;
    krig::BoxRecorder boxes;
    OamEventProcessor *events = nullptr;
    RuvSignalBoardTreeWidgetItem item{nullptr, {QStringLiteral("[2] SIP")}};
};

// ---- SIP stack page ----------------------------------------------------------------

// A configuration the forms can show as it is: every switch on, addresses the
// lists offer, no domain or site id (the page never shows them).
SIP_CONFIG FormStableConfig()
{
    SIP_CONFIG c{};
    c.udp.port = 5070;
    std::strcpy(c.udp.ip, "10.0.0.5");
    c.proxy.bUse = 1;
    c.proxy.Trans = 1;
    c.proxy.Port = 5080;
    std::strcpy(c.proxy.Ip, "10.0.0.7");
    std::strcpy(c.proxy.HostName, "proxy.local");
    c.tcp.bTcpEnable = 1;
    c.tcp.Level = 1;
    c.tcp.Port = 5072;
    std::strcpy(c.tcp.Ip, "10.0.0.6");
    c.tcp.Timeout = 90;
    for (int i = 0; i < OAM_SIP_REMOTE_NUM; ++i) {
        c.tcp.remote_addr[i].port = static_cast<uint16_t>(6000 + i);
        std::snprintf(c.tcp.remote_addr[i].ip, sizeof(c.tcp.remote_addr[i].ip), "10.1.0.%d", i + 1);
    }
    c.tls.bTlsEnable = 1;
    c.tls.Port = 5071;
    std::strcpy(c.tls.Ip, "10.0.0.5");
    c.timer = {600, 4100, 5100, 33000, 34000, 190000, 35000, 36000, 37000, 1900000, -1};
    c.ack.Ack = 1;
    c.ack.Prack = 0;
    SIP_DNS_SERVER *servers[] = {&c.dns.DNS1, &c.dns.DNS2, &c.dns.DNS3};
    for (int i = 0; i < 3; ++i) {
        std::snprintf(servers[i]->ip, sizeof(servers[i]->ip), "10.9.9.%d", i + 1);
        servers[i]->trans = static_cast<uint16_t>(i % 2);
        servers[i]->port = static_cast<uint16_t>(53 + i);
    }
    return c;
}

TEST_F(SipMcTest, SetWritesBackByteForByteWhatTheRefreshRead)
{
    const SIP_CONFIG written = FormStableConfig();
    ASSERT_EQ(OAM_sip_config(SipBoard(), written), 0);
    SIP_CONFIG_EX ext{};
    ext.WSConfig = {1, 8080, "10.0.0.5"};
    ext.WSSConfig = {0, 8443, "10.0.0.6"};
    ext.TraceConfig = {1, 0};
    ASSERT_EQ(OAM_sip_config_ex(SipBoard(), ext), 0);

    RuvSIPBrdSIPstackTabPage page;
    page.updateSipStackStatusProc(&item);
    EXPECT_EQ(page.transportTab()->udpIpList()->currentText(), QStringLiteral("10.0.0.5"));
    EXPECT_EQ(page.timerTab()->timerEdit(10)->text(), QStringLiteral("-1"));

    // Blank the MC's copy, so only the page's write can bring the values back.
    ASSERT_EQ(OAM_sip_config(SipBoard(), SIP_CONFIG{}), 0);
    ASSERT_EQ(OAM_sip_config_ex(SipBoard(), SIP_CONFIG_EX{}), 0);
    const size_t writes = received(mcsim::kMtSipSetConfig);
    page.setButton()->click();
    EXPECT_EQ(received(mcsim::kMtSipSetConfig), writes + 1);
    EXPECT_EQ(boxes.count(QStringLiteral("Info:successful setting SIP board[2]'s stack !")), 1);

    const SIP_CONFIG back = queryConfig();
    EXPECT_EQ(std::memcmp(&back, &written, sizeof(back)), 0);
    SIP_CONFIG_EX extBack{};
    ASSERT_EQ(OAM_sip_queryconfig_ex(SipBoard(), &extBack, 0), 0);
    EXPECT_EQ(std::memcmp(&extBack, &ext, sizeof(ext)), 0);
}

// A group the operator did not switch on is written back as it was read,
// greyed values and all, and so are the domain and site id the page never
// shows: Set with no edit leaves the MC's records as they were. One page
// goes through the cases in turn, so each refresh replaces forms that held
// the case before (a group on before, off now, keeps its values too).
TEST_F(SipMcTest, SetWithNoEditWritesTheGroupsNotSwitchedOnAsTheyWereRead)
{
    struct Case {
        const char *what;
        std::function<void(SIP_CONFIG &)> change;  // null: the demo board as mcsim first holds it
    };
    const auto allOff = [](SIP_CONFIG &c) {
        c = FormStableConfig();
        c.tls.bTlsEnable = 0;
        c.tcp.bTcpEnable = 0;
        c.proxy.bUse = 0;
        std::strcpy(c.dns.Domain, "example.org");
        std::strcpy(c.dns.SiteId, "site-7");
    };
    const std::vector<Case> cases = {
        {"the demo board", nullptr},
        {"every switch on", [](SIP_CONFIG &c) { c = FormStableConfig(); }},
        {"TLS, TCP and proxy off", allOff},
        {"TCP on without persistency", [](SIP_CONFIG &c) {
             c = FormStableConfig();
             c.tcp.Level = 0;
         }},
        {"TCP off, remotes not whole ports", [&](SIP_CONFIG &c) {
             allOff(c);
             c.tcp.remote_addr[1].port = 0;
             std::memset(c.tcp.remote_addr[2].ip, 0, sizeof(c.tcp.remote_addr[2].ip));
         }},
    };
    RuvSIPBrdSIPstackTabPage page;
    RuvSIPstackTransferOptionsTabPage *transport = page.transportTab();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SIP_CONFIG held = queryConfig();
        if (c.change) {
            c.change(held);
            ASSERT_EQ(OAM_sip_config(SipBoard(), held), 0);
        }
        SIP_CONFIG_EX ext{};
        ASSERT_EQ(OAM_sip_queryconfig_ex(SipBoard(), &ext, 0), 0);
        page.updateSipStackStatusProc(&item);
        ASSERT_TRUE(page.setButton()->isEnabled());
        const QString tlsPort = transport->tlsPortEdit()->text();
        const QString persistency = transport->persistencyList()->currentText();
        const QString timeout = transport->timeoutEdit()->text();
        EXPECT_EQ(tlsPort, QString::number(held.tls.Port));
        EXPECT_EQ(transport->persistencyList()->currentIndex(), held.tcp.Level == 1 ? 1 : 0);
        EXPECT_EQ(timeout, QString::number(held.tcp.Timeout));

        // Blank the MC's copy, so only the page's write can bring the values back.
        ASSERT_EQ(OAM_sip_config(SipBoard(), SIP_CONFIG{}), 0);
        ASSERT_EQ(OAM_sip_config_ex(SipBoard(), SIP_CONFIG_EX{}), 0);
        boxes.shown.clear();
        page.setButton()->click();
        EXPECT_EQ(boxes.count(QStringLiteral("Info:successful setting SIP board[2]'s stack !")), 1);
        const SIP_CONFIG back = queryConfig();
        EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&back), sizeof(back)).toHex().toStdString(),
                  QByteArray(reinterpret_cast<const char *>(&held), sizeof(held)).toHex().toStdString());
        SIP_CONFIG_EX extBack{};
        ASSERT_EQ(OAM_sip_queryconfig_ex(SipBoard(), &extBack, 0), 0);
        EXPECT_EQ(std::memcmp(&extBack, &ext, sizeof(ext)), 0);
        // The refresh after the write shows what was shown before it.
        EXPECT_EQ(transport->tlsPortEdit()->text(), tlsPort);
        EXPECT_EQ(transport->persistencyList()->currentText(), persistency);
        EXPECT_EQ(transport->timeoutEdit()->text(), timeout);
    }
}

TEST_F(SipMcTest, SetIsRefusedWhileTheStackIsConnectedOnly)
{
    RuvSIPBrdSIPstackTabPage page;
    page.updateSipStackStatusProc(&item);
    const QString refusal = QStringLiteral("Error:failed to set SIP board[2]'s stack, device may be active now !");

    setStack(mcsim::kSipStackUp);
    size_t writes = received(mcsim::kMtSipSetConfig);
    page.setButton()->click();
    EXPECT_EQ(boxes.count(refusal), 1);
    EXPECT_EQ(received(mcsim::kMtSipSetConfig), writes);
    page.defaultButton()->click();
    EXPECT_EQ(boxes.count(refusal), 2);
    EXPECT_EQ(received(mcsim::kMtSipSetConfig), writes);
    EXPECT_EQ(received(mcsim::kMtSipSetConfigEx), 0u);

    setStack(mcsim::kSipStackFailed);
    page.setButton()->click();
    EXPECT_EQ(boxes.count(refusal), 2);
    EXPECT_EQ(received(mcsim::kMtSipSetConfig), writes + 1);
    EXPECT_EQ(received(mcsim::kMtSipSetConfigEx), 1u);
}

// Default replaces the whole stack configuration: it asks first, Cancel
// its default, and a Cancel writes nothing; OK writes the defaults.
TEST_F(SipMcTest, DefaultWritesTheDefaultsAndTheRefreshShowsThem)
{
    ASSERT_EQ(OAM_sip_config(SipBoard(), FormStableConfig()), 0);
    RuvSIPBrdSIPstackTabPage page;
    page.updateSipStackStatusProc(&item);
    ASSERT_EQ(page.transportTab()->udpPortEdit()->text(), QStringLiteral("5070"));

    const QString question = QStringLiteral(
        "Warning: write the default configuration to SIP board[2]'s stack? The configuration it holds now is "
        "overwritten.");
    const size_t writes = received(mcsim::kMtSipSetConfig) + received(mcsim::kMtSipSetConfigEx);
    boxes.answer = QMessageBox::Cancel;
    page.defaultButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(boxes.shown[0].text, question);
    EXPECT_EQ(received(mcsim::kMtSipSetConfig) + received(mcsim::kMtSipSetConfigEx), writes);
    EXPECT_EQ(page.transportTab()->udpPortEdit()->text(), QStringLiteral("5070"));

    boxes.answer = QMessageBox::Ok;
    page.defaultButton()->click();
    EXPECT_EQ(boxes.count(question), 2);
    EXPECT_EQ(boxes.count(QStringLiteral("Info:successful setting SIP board[2]'s stack !")), 1);
    RuvSIPstackTransferOptionsTabPage *t = page.transportTab();
    EXPECT_EQ(t->udpPortEdit()->text(), QStringLiteral("5060"));
    EXPECT_EQ(t->tcpPortEdit()->text(), QStringLiteral("5060"));
    EXPECT_EQ(t->tlsPortEdit()->text(), QStringLiteral("5061"));
    EXPECT_FALSE(t->tcpGroup()->isChecked());
    EXPECT_FALSE(t->tlsGroup()->isChecked());
    EXPECT_EQ(t->udpIpList()->currentText(), QStringLiteral("0.0.0.0"));
    for (int i = 0; i < RuvSIPstack_DNS_Proxy_OptionsTabPage::kServers; ++i) {
        EXPECT_EQ(page.dnsProxyTab()->dnsPortEdit(i)->text(), QStringLiteral("53"));
        EXPECT_EQ(page.dnsProxyTab()->dnsIpEdit(i)->text(), QStringLiteral("0.0.0.0"));
    }
    EXPECT_FALSE(page.dnsProxyTab()->proxyGroup()->isChecked());
    EXPECT_EQ(page.dnsProxyTab()->proxyPortEdit()->text(), QStringLiteral("5060"));
    const QStringList timers = {"1500", "4000", "5000", "32000", "32000", "180000", "32000", "32000", "32000",
                                "1800000", "-1"};
    for (int row = 0; row < RuvSIPstackTimerConfigTabPage::kTimers; ++row)
        EXPECT_EQ(page.timerTab()->timerEdit(row)->text(), timers[row]) << row;
    EXPECT_EQ(page.extConfigTab()->wsPortEdit()->text(), QStringLiteral("5062"));
    EXPECT_EQ(page.extConfigTab()->wssPortEdit()->text(), QStringLiteral("5063"));
    EXPECT_FALSE(page.extConfigTab()->wsGroup()->isChecked());
    EXPECT_EQ(page.extConfigTab()->wsIpList()->currentText(), QStringLiteral("0.0.0.0"));
    const SIP_CONFIG stored = queryConfig();
    EXPECT_EQ(+stored.tcp.remote_addr[3].port, 5060);
    EXPECT_STREQ(stored.tcp.remote_addr[3].ip, "0.0.0.0");
    EXPECT_STREQ(stored.proxy.Ip, "0.0.0.0");
}

TEST_F(SipMcTest, LampAndButtonFollowTheStackStatus)
{
    struct Case {
        const char *what;
        int state;  // -1: the MC has no state (0xFDEE)
        const char *picture;
        const char *button;
        bool enabled;
    };
    const std::vector<Case> cases = {
        {"not active", 0, ":/images/stop_.bmp", "Active", true},
        {"active, failed", 1, ":/images/active_fail.PNG", "Deactive", true},
        {"active, connected", 2, ":/images/active_connect-ok_.bmp", "Deactive", true},
        {"no status", -1, ":/images/Null.bmp", "Active", false},
    };
    RuvSIPBrdSIPstackTabPage page;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.state < 0) {
            mcsim::Script none;
            none.mt = mcsim::kMtSipGetStackStatus;
            none.ret = -530;
            none.times = 1;
            rig.mc.script(none);
        } else {
            setStack(static_cast<uint8_t>(c.state));
        }
        page.updateSipStackStatusProc(&item);
        const QImage expected = RuvPixmap::whiteMasked(QLatin1String(c.picture)).toImage();
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(page.lampLabel()->pixmap(Qt::ReturnByValue).toImage(), expected);
        EXPECT_EQ(page.activeButton()->text(), QLatin1String(c.button));
        EXPECT_EQ(page.activeButton()->isEnabled(), c.enabled);
    }
}

TEST_F(SipMcTest, ActiveButtonSwitchesTheStackAndReportsRefusals)
{
    RuvSIPBrdSIPstackTabPage page;
    page.updateSipStackStatusProc(&item);
    ASSERT_EQ(page.activeButton()->text(), QStringLiteral("Active"));
    page.activeButton()->click();
    EXPECT_EQ(page.shownStatus(), 2);
    EXPECT_EQ(page.activeButton()->text(), QStringLiteral("Deactive"));
    page.activeButton()->click();
    EXPECT_EQ(page.shownStatus(), 0);
    EXPECT_EQ(page.activeButton()->text(), QStringLiteral("Active"));
    EXPECT_TRUE(boxes.shown.empty());

    // The reason and the error code of a refused activation: the text's
    // own "Reason:" leads the reason, which is not led by it again.
    struct Refusal {
        int32_t ret;
        const char *reason;
    };
    for (const Refusal &r : {Refusal{-537, "Device busy"}, Refusal{-560, "Invalid node number"}}) {
        SCOPED_TRACE(r.ret);
        mcsim::Script refuse;
        refuse.mt = mcsim::kMtSipActiveStack;
        refuse.ret = r.ret;
        refuse.times = 1;
        rig.mc.script(refuse);
        boxes.shown.clear();
        page.activeButton()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error: OAM_sip_activestack failure !Reason:[%1] Error code[%2] !")
                                            .arg(QLatin1String(r.reason), QString::number(r.ret)));
    }
    // A code without a reason of its own keeps the whole text.
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtSipActiveStack;
    refuse.ret = -1;
    refuse.times = 1;
    rig.mc.script(refuse);
    boxes.shown.clear();
    page.activeButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    const QString text = boxes.shown[0].text;
    const QRegularExpression form(QStringLiteral(
        "^Error: OAM_sip_activestack failure !Reason:\\[(.+)\\] Error code\\[(-[1-9][0-9]*)\\] !$"));
    const QRegularExpressionMatch match = form.match(text);
    ASSERT_TRUE(match.hasMatch()) << text.toStdString();
    EXPECT_EQ(match.captured(1), bareErrorText(match.captured(2).toInt()));

    // Which way to switch depends on the stack's state: unread, nothing is
    // sent, and the box says why.
    for (const bool silent : {false, true}) {
        SCOPED_TRACE(silent ? "state read unanswered" : "state read refused");
        mcsim::Script noState;
        noState.mt = mcsim::kMtSipGetStackStatus;
        noState.times = 1;
        if (silent)
            noState.silent = true;
        else
            noState.ret = -537;
        rig.mc.script(noState);
        const size_t switches = received(mcsim::kMtSipActiveStack) + received(mcsim::kMtSipDeactiveStack);
        boxes.shown.clear();
        OAM_sr_settimeout(300);
        page.activeButton()->click();
        OAM_sr_settimeout(22000);
        RuvMcGate::reset();
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown[0].text,
                  QStringLiteral("Error: the state of SIP board[2]'s stack could not be read: nothing was changed !\n") +
                      (silent ? errorText(OAM_ERR_TIMEOUT) : QStringLiteral("Reason: Device busy")));
        EXPECT_EQ(received(mcsim::kMtSipActiveStack) + received(mcsim::kMtSipDeactiveStack), switches);
    }
}

// A slot whose board the MC does not answer for (a virtual SIP slot) shows
// no lamp, never the lamp of the board shown before.
TEST_F(SipMcTest, AnUnansweredSlotShowsNoLampOfTheBoardBefore)
{
    setStack(2);
    RuvSIPBrdSIPstackTabPage page;
    page.updateSipStackStatusProc(&item);
    ASSERT_EQ(page.shownStatus(), 2);
    RuvSignalBoardTreeWidgetItem virtualSlot{nullptr, {QStringLiteral("[3] SIP")}};
    virtualSlot.brdInfo = item.brdInfo;
    virtualSlot.brdInfo.brdNo = 3;
    virtualSlot.brdInfo.virtualFlag = 1;
    page.updateSipStackStatusProc(&virtualSlot);
    EXPECT_EQ(page.shownStatus(), RuvSIPBrdSIPstackTabPage::kNoStatus);
    EXPECT_EQ(page.lampLabel()->pixmap(Qt::ReturnByValue).toImage(),
              RuvPixmap::whiteMasked(QStringLiteral(":/images/Null.bmp")).toImage());
    EXPECT_FALSE(page.activeButton()->isEnabled());
}

// Its forms show nothing either, never the values of the board before, and
// Set waits for a slot whose forms were read.
TEST_F(SipMcTest, AnUnansweredSlotShowsNoValuesOfTheBoardBefore)
{
    ASSERT_EQ(OAM_sip_config(SipBoard(), FormStableConfig()), 0);
    RuvSIPBrdSIPstackTabPage page;
    page.updateSipStackStatusProc(&item);
    const QString udpPort = page.transportTab()->udpPortEdit()->text();
    const QString timer = page.timerTab()->timerEdit(10)->text();
    ASSERT_FALSE(udpPort.isEmpty());
    ASSERT_EQ(timer, QStringLiteral("-1"));
    ASSERT_TRUE(page.setButton()->isEnabled());
    RuvSignalBoardTreeWidgetItem virtualSlot{nullptr, {QStringLiteral("[3] SIP")}};
    virtualSlot.brdInfo = item.brdInfo;
    virtualSlot.brdInfo.brdNo = 3;
    virtualSlot.brdInfo.virtualFlag = 1;
    page.updateSipStackStatusProc(&virtualSlot);
    EXPECT_EQ(page.transportTab()->udpPortEdit()->text(), QString());
    EXPECT_EQ(page.timerTab()->timerEdit(10)->text(), QString());
    EXPECT_FALSE(page.setButton()->isEnabled());
    page.updateSipStackStatusProc(&item);
    EXPECT_EQ(page.transportTab()->udpPortEdit()->text(), udpPort);
    EXPECT_EQ(page.timerTab()->timerEdit(10)->text(), timer);
    EXPECT_TRUE(page.setButton()->isEnabled());
}

// The page left for another board, or its read refused (by any code),
// nothing of the SIP board read before stays: no box ticked, no listener
// on, and neither Set nor Default open or writing when pressed anyway.
TEST_F(SipMcTest, AnotherBoardOrARefusedReadLeavesNothingOfTheSipBoardOpen)
{
    SIPEXTCONFIGINFO ext = RuvSipConfigMap::defaultExtConfig();
    ext.TraceConfig.traceTLS = 1;
    ext.TraceConfig.traceWSS = 1;
    ext.WSSConfig.Valid = 1;
    ASSERT_EQ(OAM_sip_config_ex(SipBoard(), ext), 0);
    RuvSIPBrdSIPstackTabPage page;
    RuvSignalBoardTreeWidgetItem ss7{nullptr, {QStringLiteral("[1] SS7")}};
    ss7.brdInfo = item.brdInfo;
    ss7.brdInfo.brdNo = 1;
    ss7.brdInfo.brdType = BRD_TYPE_SS7;
    const auto refused = [&](int code) {
        return [&, code] {
            ASSERT_EQ(rig.control("refuse all " + std::to_string(code)).rfind("ok", 0), 0u);
            page.updateSipStackStatusProc(&item);
        };
    };
    const struct {
        const char *what;
        std::function<void()> away;
    } cases[] = {
        {"the SS7 board chosen", [&] { page.updateSipStackStatusProc(&ss7); }},
        {"refused with -11", refused(-11)},
        {"refused with -1", refused(-1)},
        {"refused with 7", refused(7)},
    };
    RuvSIPstack_ExtConfig_TabPage *tab = page.extConfigTab();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        page.updateSipStackStatusProc(&item);
        ASSERT_TRUE(tab->traceTlsBox()->isChecked());
        ASSERT_TRUE(page.setButton()->isEnabled());
        ASSERT_TRUE(page.defaultButton()->isEnabled());
        c.away();
        EXPECT_FALSE(tab->traceTlsBox()->isChecked());
        EXPECT_FALSE(tab->traceWssBox()->isChecked());
        EXPECT_FALSE(tab->wssGroup()->isChecked());
        // The listening addresses offer the board's own, none chosen.
        for (QComboBox *list : {page.transportTab()->udpIpList(), page.transportTab()->tlsIpList(),
                                page.transportTab()->tcpIpList(), tab->wsIpList(), tab->wssIpList()})
            EXPECT_EQ(list->currentText().toStdString(), "") << list->count() << " choices";
        EXPECT_FALSE(page.setButton()->isEnabled());
        EXPECT_FALSE(page.defaultButton()->isEnabled());
        const size_t writes = received(mcsim::kMtSipSetConfig) + received(mcsim::kMtSipSetConfigEx);
        emit page.setButton()->clicked(false);
        emit page.defaultButton()->clicked(false);
        EXPECT_EQ(received(mcsim::kMtSipSetConfig) + received(mcsim::kMtSipSetConfigEx), writes);
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    }
}

// What Set sends is what the fields show: a timer or port out of its
// field's range is refused as it is typed, and a field that holds no whole
// number keeps Set shut, so nothing is sent for it (never 0, -5 or a cut).
TEST_F(SipMcTest, NumberFieldsTakeTheirRangeAndSetWaitsForWholeValues)
{
    RuvSIPBrdSIPstackTabPage page;
    page.updateSipStackStatusProc(&item);
    ASSERT_TRUE(page.setButton()->isEnabled());
    QLineEdit *t2 = page.timerTab()->timerEdit(1);
    QLineEdit *minSe = page.timerTab()->timerEdit(10);
    QLineEdit *wsPort = page.extConfigTab()->wsPortEdit();
    page.extConfigTab()->wsGroup()->setChecked(true);
    struct Case {
        const char *what;
        QLineEdit *edit;
        const char *typed;
        const char *shown;  // what the field keeps of the keys
        bool whole;
    } const cases[] = {
        {"letters", t2, "abc", "", false},
        {"a minus sign", t2, "-5", "5", true},
        {"past 32 bits", t2, "99999999999", "999999999", true},
        {"MinSE below -1", minSe, "-5", "-", false},
        {"MinSE's own -1", minSe, "-1", "-1", true},
        {"an empty WebSocket port", wsPort, "", "", false},
        {"port 0", wsPort, "0", "", false},
        {"a port past 16 bits", wsPort, "70000", "7000", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.edit->clear();
        QTest::keyClicks(c.edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(c.edit->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(page.setButton()->isEnabled(), c.whole);
        const size_t writes = received(mcsim::kMtSipSetConfig);
        page.setButton()->click();
        if (!c.whole) {
            EXPECT_EQ(received(mcsim::kMtSipSetConfig), writes);
            continue;
        }
        ASSERT_EQ(received(mcsim::kMtSipSetConfig), writes + 1);
        const SIP_CONFIG stored = queryConfig();
        SIP_CONFIG_EX ext{};
        ASSERT_EQ(OAM_sip_queryconfig_ex(SipBoard(), &ext, 0), 0);
        const qint64 sent = c.edit == t2 ? stored.timer.rT2 : c.edit == minSe ? stored.timer.SE : ext.WSConfig.port;
        EXPECT_EQ(sent, QString::fromLatin1(c.shown).toLongLong());
    }
    // Pasted or put there by other means: Set still waits.
    for (const char *text : {"abc", "-5", "99999999999", "2147483648"}) {
        t2->setText(QString::fromLatin1(text));
        EXPECT_FALSE(page.setButton()->isEnabled()) << text;
    }
    t2->setText(QStringLiteral("4000"));
    EXPECT_TRUE(page.setButton()->isEnabled());
    // A port of an unticked group is not the operator's to set: it does not hold Set.
    wsPort->clear();
    page.extConfigTab()->wsGroup()->setChecked(false);
    EXPECT_TRUE(page.setButton()->isEnabled());
}

// A stack write the MC refuses or leaves unanswered says so with its
// reason, and success is shown only when both records were taken; the box
// names the record that was written and the one that failed.
TEST_F(SipMcTest, ARefusedOrUnansweredStackWriteSaysWhyAndNeverSuccess)
{
    RuvSIPBrdSIPstackTabPage page;
    page.updateSipStackStatusProc(&item);
    const QString success = QStringLiteral("Info:successful setting SIP board[2]'s stack !");
    struct Case {
        const char *what;
        uint16_t mt;
        bool silent;
        QString box;
    } const cases[] = {
        {"the stack record refused", mcsim::kMtSipSetConfig, false,
         QStringLiteral("Error:failed to set SIP board[2]'s stack !\nWritten: stack extconfig\n"
                        "Failed: stack configuration (Reason: Device busy)")},
        {"the stack record unanswered", mcsim::kMtSipSetConfig, true,
         QStringLiteral("Error:failed to set SIP board[2]'s stack !\nWritten: stack extconfig\n"
                        "Failed: stack configuration (") + errorText(OAM_ERR_TIMEOUT) + ")"},
        // The stack record is written all the same.
        {"the extended record refused", mcsim::kMtSipSetConfigEx, false,
         QStringLiteral("Error:failed to set SIP board[2]'s stack !\nWritten: stack configuration\n"
                        "Failed: stack extconfig (Reason: Device busy)")},
        // Set first reads the stack's state: without it nothing is written.
        {"the state read refused", mcsim::kMtSipGetStackStatus, false,
         QStringLiteral("Error:failed to set SIP board[2]'s stack !\nReason: Device busy")},
        {"the state read unanswered", mcsim::kMtSipGetStackStatus, true,
         QStringLiteral("Error:failed to set SIP board[2]'s stack !\n") + errorText(OAM_ERR_TIMEOUT)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        boxes.shown.clear();
        mcsim::Script script;
        script.mt = c.mt;
        script.times = 1;
        if (c.silent)
            script.silent = true;
        else
            script.ret = -537;
        rig.mc.script(script);
        const size_t written = received(mcsim::kMtSipSetConfig) + received(mcsim::kMtSipSetConfigEx);
        OAM_sr_settimeout(300);
        page.setButton()->click();
        OAM_sr_settimeout(22000);
        EXPECT_EQ(boxes.count(c.box), 1);
        EXPECT_EQ(boxes.count(success), 0);
        if (c.mt == mcsim::kMtSipGetStackStatus) {
            EXPECT_EQ(received(mcsim::kMtSipSetConfig) + received(mcsim::kMtSipSetConfigEx), written);
        }
        RuvMcGate::reset();
        page.updateSipStackStatusProc(&item);
    }
    boxes.shown.clear();
    page.setButton()->click();
    EXPECT_EQ(boxes.count(success), 1);
}

TEST_F(SipMcTest, BoardAddressesComeFromTheNodeAndBothNetworkPorts)
{
    ASSERT_TRUE(krig::waitFor([] {
        I_NODE_INFO_EX node{};
        return OAM_mc_getnode(krig::kDemoNode, &node, 0) == 0;
    }));
    ASSERT_EQ(OAM_com_setnet2cfg(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP, "172.16.5.2", "255.255.0.0"), 0);
    ASSERT_EQ(OAM_mc_setnet1conncfg(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP, "10.20.0.2", 5000), 0);
    RuvSIPBrdSIPstackTabPage page;
    page.updateSipStackStatusProc(&item, false);
    const SIPBRDIPSET &set = page.boardIpSet();
    // RUV6000 node: 10 + 2 x 2 + 34.
    EXPECT_STREQ(set.boardIp, "192.168.10.48");
    EXPECT_STREQ(set.net2Ip, "172.16.5.2");
    EXPECT_STREQ(set.net2Mask, "255.255.0.0");
    EXPECT_STREQ(set.net1Ip, "10.20.0.2");
    EXPECT_EQ(+set.net1Port, 5000);
    const QStringList expected = {"0.0.0.0", "192.168.10.48", "172.16.5.2", "10.20.0.2"};
    QStringList shown;
    for (int i = 0; i < page.transportTab()->tcpIpList()->count(); ++i)
        shown << page.transportTab()->tcpIpList()->itemText(i);
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(page.extConfigTab()->wssIpList()->count(), 4);
    // Without the configuration read nothing else was asked.
    EXPECT_EQ(received(mcsim::kMtSipGetConfig), 0u);
}

// ---- SIP trunk statistics tab ---------------------------------------------------------

RUVDEV_STATINFO TrunkRecord(uint8_t node, uint8_t board, uint16_t devType, int trunks)
{
    RUVDEV_STATINFO r{};
    r.n = node;
    r.b = board;
    r.dt = devType;
    r.Statistics.Private.SipTrunk.nNum = static_cast<uint8_t>(trunks);
    for (int i = 0; i < std::min(trunks, int{OAM_STAT_SIPTRUNK_MAX}); ++i) {
        SIP_TRUNK_STATISTIC &t = r.Statistics.Private.SipTrunk.Trunk[i];
        std::snprintf(t.IP, sizeof(t.IP), "10.8.0.%d", i + 1);
        t.General = {100 + i, 60, 40, 40, -1};
    }
    return r;
}

TEST_F(SipMcTest, TrunkTableTakesOnlyItsBoardsTrunkRecords)
{
    RuvSipTrunkStatinfoTabpage tab;
    tab.updateBrdInfo(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    // The MC's own answer: two trunks.
    ASSERT_TRUE(krig::waitFor([&] { return tab.cell(1, 0)->text() == QLatin1String("10.9.2.2"); }, krig::kDeadlineMs));
    EXPECT_TRUE(tab.cell(2, 0)->text().isEmpty());

    const RUVDEV_STATINFO ten = TrunkRecord(krig::kDemoNode, kSipBoard, DEV_TYPE_SIPTRUNK, 10);
    tab.updateSipTrunkStatinfo(&ten);
    EXPECT_EQ(tab.cell(9, 0)->text(), QStringLiteral("10.8.0.10"));
    EXPECT_EQ(tab.cell(9, 1)->text(), QStringLiteral("109"));
    EXPECT_EQ(tab.cell(9, 5)->text(), QStringLiteral("4294967295"));  // counters are unsigned

    for (const RUVDEV_STATINFO &other : {TrunkRecord(krig::kDemoNode, kSipBoard, DEV_TYPE_SIP, 3),
                                         TrunkRecord(krig::kDemoNode, 3, DEV_TYPE_SIPTRUNK, 3),
                                         TrunkRecord(1, kSipBoard, DEV_TYPE_SIPTRUNK, 3)}) {
        tab.updateSipTrunkStatinfo(&other);
        EXPECT_EQ(tab.cell(9, 0)->text(), QStringLiteral("10.8.0.10"));
    }
    tab.updateSipTrunkStatinfo(nullptr);

    const RUVDEV_STATINFO three = TrunkRecord(krig::kDemoNode, kSipBoard, DEV_TYPE_SIPTRUNK, 3);
    tab.updateSipTrunkStatinfo(&three);
    EXPECT_EQ(tab.cell(2, 0)->text(), QStringLiteral("10.8.0.3"));
    for (int row = 3; row < RuvSipTrunkStatinfoTabpage::kRows; ++row)
        for (int col = 0; col < RuvSipTrunkStatinfoTabpage::kColumns; ++col)
            EXPECT_TRUE(tab.cell(row, col)->text().isEmpty()) << row << "," << col;

    // A count above the 29 rows fills them all.
    const RUVDEV_STATINFO forty = TrunkRecord(krig::kDemoNode, kSipBoard, DEV_TYPE_SIPTRUNK, 40);
    tab.updateSipTrunkStatinfo(&forty);
    EXPECT_EQ(tab.cell(28, 0)->text(), QStringLiteral("10.8.0.29"));
    EXPECT_EQ(tab.cell(28, 1)->text(), QStringLiteral("128"));

    const RUVDEV_STATINFO none = TrunkRecord(krig::kDemoNode, kSipBoard, DEV_TYPE_SIPTRUNK, 0);
    tab.updateSipTrunkStatinfo(&none);
    EXPECT_TRUE(tab.cell(0, 0)->text().isEmpty());
}

TEST_F(SipMcTest, RefreshIntervalTexts)
{
    struct Case {
        const char *text;
        const char *shown;  // what the field takes of it; empty: Set stays disabled
        int interval;
        int periodMs;  // 0: the timer stands
    };
    const std::vector<Case> cases = {{"abc", "", 0, 0},
                                     {"-5", "5", 5, 5000},
                                     {"2", "2", 2, 2000},
                                     {"99999999", "999999", 999999, 999999000},
                                     {"0", "0", 0, 0}};
    RuvSipTrunkStatinfoTabpage tab;
    tab.show();  // a hidden page's timer waits until it shows
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        tab.intervalEdit()->clear();
        QTest::keyClicks(tab.intervalEdit(), QLatin1String(c.text));
        EXPECT_EQ(tab.intervalEdit()->text(), QLatin1String(c.shown));
        EXPECT_EQ(tab.setButton()->isEnabled(), *c.shown != 0);
        tab.setButton()->click();
        EXPECT_EQ(tab.refreshInterval(), c.interval);
        EXPECT_EQ(tab.refreshTimer()->isActive(), c.periodMs > 0);
        if (c.periodMs > 0) {
            EXPECT_EQ(tab.refreshTimer()->interval(), c.periodMs);
        }
        EXPECT_EQ(tab.manualRefreshButton()->isEnabled(), c.interval < 1);
    }
}

TEST_F(SipMcTest, TheTimerAsksEveryIntervalOnceABoardIsSet)
{
    RuvSipTrunkStatinfoTabpage tab;
    tab.show();
    tab.intervalEdit()->setText(QStringLiteral("1"));
    tab.setButton()->click();
    tab.manualRefreshButton()->click();
    // Once the board is set, its first request and two timer rounds come in.
    tab.updateBrdInfo(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    EXPECT_TRUE(krig::waitFor([&] { return received(mcsim::kMtDevStatInfo) >= 3; }, krig::kDeadlineMs));
    tab.intervalEdit()->setText(QStringLiteral("0"));
    tab.setButton()->click();
    EXPECT_FALSE(tab.refreshTimer()->isActive());
}

// ---- SIP trunk group dialog ----------------------------------------------------------------

TEST_F(SipMcTest, DeletedRowEndsTheListThatSetSends)
{
    RuvSipTrunkStatinfoTabpage tab;
    tab.updateBrdInfo(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    RuvSipTrunkSetConfigDlg *dialog = tab.trunkConfigDialog();
    tab.trunkConfigButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return dialog->isShown(); }, krig::kDeadlineMs));
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Set Sip[0.2] Turnk Config"));
    QTableWidget *table = dialog->table();
    for (int r = 0; r < 5; ++r) {
        table->item(r, 0)->setText(QStringLiteral("10.5.0.%1").arg(r + 1));
        table->item(r, 1)->setText(QStringLiteral("255.255.255.0"));
        table->item(r, 2)->setText(QStringLiteral("30"));
    }
    table->selectRow(2);
    dialog->deleteButton()->click();
    EXPECT_TRUE(table->item(2, 1)->text().isEmpty());
    EXPECT_EQ(table->item(3, 0)->text(), QStringLiteral("10.5.0.4"));

    const size_t asked = received(mcsim::kMtDevStatInfo);
    dialog->setButton()->click();
    EXPECT_EQ(dialog->record().nNum, 2);
    const QString success = QStringLiteral("Info:Set sip[0.2] trunk config success!");
    ASSERT_TRUE(krig::waitFor([&] { return boxes.count(success) == 1; }, krig::kDeadlineMs));
    EXPECT_EQ(mcTrunks(), 2u);
    // A successful write asks for the statistics again.
    EXPECT_TRUE(krig::waitFor([&] { return received(mcsim::kMtDevStatInfo) > asked; }, krig::kDeadlineMs));

    // A row with an address but no mask ends the list there; all empty sends none.
    table->item(1, 1)->setText(QString());
    dialog->setButton()->click();
    EXPECT_EQ(dialog->record().nNum, 1);
    for (int r = 0; r < RuvSipTrunkSetConfigDlg::kRows; ++r)
        table->item(r, 0)->setText(QString());
    dialog->setButton()->click();
    EXPECT_EQ(dialog->record().nNum, 0);
    EXPECT_TRUE(krig::waitFor([&] { return boxes.count(success) == 3; }, krig::kDeadlineMs));
    EXPECT_EQ(mcTrunks(), 0u);
}

// A row the operator typed is not dropped by Escape without asking: Cancel
// keeps the window and the row, OK closes it. What a read filled in, or a
// successful Set wrote, closes at once; "Close All" closes without asking.
TEST_F(SipMcTest, EscapeAsksBeforeItDropsATypedTrunkRow)
{
    setTrunks(1);
    RuvSipTrunkSetConfigDlg dialog(nullptr);
    const auto open = [&] {
        dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
        ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
        ASSERT_EQ(dialog.table()->item(0, 0)->text(), QStringLiteral("10.7.0.1"));
        boxes.shown.clear();
    };
    QTableWidget *table = dialog.table();
    const QStringList row = {QStringLiteral("10.9.2.7"), QStringLiteral("255.255.255.0"), QStringLiteral("32")};
    const auto typeRow = [&] {
        for (int c = 0; c < RuvSipTrunkSetConfigDlg::kColumns; ++c) {
            table->setCurrentCell(1, c);
            table->editItem(table->item(1, c));
            QLineEdit *editor = RuvLineEditDelegate::openEditor(table);
            ASSERT_NE(editor, nullptr);
            QTest::keyClicks(editor, row.at(c));
            QTest::keyClick(editor, Qt::Key_Return);  // commits once back in the event loop
            ASSERT_TRUE(krig::waitFor([&] { return table->item(1, c)->text() == row.at(c); }, krig::kDeadlineMs));
        }
    };
    const auto escape = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &key);
    };
    const QString question =
        QStringLiteral("Warning: the window holds input that is not saved. Close the window and discard it?");

    // Only what the read filled in: no question.
    ASSERT_NO_FATAL_FAILURE(open());
    escape();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isShown());
    EXPECT_TRUE(boxes.shown.empty());

    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(typeRow());
    boxes.answer = QMessageBox::Cancel;
    escape();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(boxes.shown[0].text, question);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.isShown());
    for (int c = 0; c < RuvSipTrunkSetConfigDlg::kColumns; ++c)
        EXPECT_EQ(table->item(1, c)->text(), row.at(c));
    boxes.answer = QMessageBox::Ok;
    escape();
    EXPECT_EQ(boxes.shown.size(), 2u);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dialog.isShown());

    // Set and its success: nothing unsaved is left.
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(typeRow());
    dialog.setButton()->click();
    const QString success = QStringLiteral("Info:Set sip[0.2] trunk config success!");
    ASSERT_TRUE(krig::waitFor([&] { return boxes.count(success) == 1; }, krig::kDeadlineMs));
    EXPECT_EQ(mcTrunks(), 2u);
    escape();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(boxes.count(question), 0);

    // Close All (the link loss's too) goes without a question.
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_NO_FATAL_FAILURE(typeRow());
    dialog.closeDiscarding();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(boxes.shown.empty());
}

// A channels cell being typed counts as it shows: emptied, Set stays shut
// and sends nothing (not the count the cell held); a whole new count is
// what Set sends.
TEST_F(SipMcTest, SetSendsTheTrunkChannelsBeingTypedOrNothing)
{
    setTrunks(1);
    RuvSipTrunkSetConfigDlg dialog(nullptr);
    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
    QTableWidget *table = dialog.table();
    ASSERT_EQ(table->item(0, 2)->text(), QStringLiteral("30"));
    QLineEdit *editor = krig::emptiedCellEditor(table, 0, 2);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(dialog.setButton()->isEnabled());
    dialog.setButton()->click();
    dialog.setButtonProc();  // however it is reached
    queryConfig();
    EXPECT_EQ(received(mcsim::kMtSetTrunkGrp), 0u);
    EXPECT_EQ(boxes.count(QStringLiteral("Error: row 1's total channels must be a number from 0 to 4294967295 !")), 1);

    QTest::keyClicks(editor, QStringLiteral("45"));
    EXPECT_TRUE(dialog.setButton()->isEnabled());
    dialog.setButton()->click();
    EXPECT_EQ(dialog.record().nNum, 1);
    const uint32_t chans = dialog.record().items[0].TotalChans;  // a packed record's field
    EXPECT_EQ(chans, 45u);
    ASSERT_TRUE(krig::waitFor([&] { return boxes.count(QStringLiteral("Info:Set sip[0.2] trunk config success!")) == 1; },
                              krig::kDeadlineMs));
    EXPECT_EQ(rig.mc.network().node(krig::kDemoNode)->net.boards.at(kSipBoard).trunks.at(0).totalChans, 45u);
}

// A trunk group write the MC refuses, with a negative code, -1 or a
// positive one, names the MC's reason and is never told as success.
TEST_F(SipMcTest, ARefusedTrunkGroupWriteGivesItsReason)
{
    RuvSipTrunkSetConfigDlg dialog(nullptr);
    QSignalSpy succeeded(&dialog, &RuvSipTrunkSetConfigDlg::setSipTrunkCfgSuccess);
    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
    dialog.table()->item(0, 0)->setText(QStringLiteral("10.5.0.1"));
    dialog.table()->item(0, 1)->setText(QStringLiteral("255.255.255.0"));
    dialog.table()->item(0, 2)->setText(QStringLiteral("30"));
    const std::size_t trunks = mcTrunks();
    const QString success = QStringLiteral("Info:Set sip[0.2] trunk config success!");
    for (const int16_t code : {int16_t(-537), int16_t(-1), int16_t(3), int16_t(7)}) {
        SCOPED_TRACE(code);
        boxes.shown.clear();
        rig.mc.script({.mt = mcsim::kMtSetTrunkGrp, .times = 1, .ret = code});
        dialog.setButton()->click();
        const QString failure = QStringLiteral("Error:Set sip[0.2] trunk config failed!\n") + errorText(code);
        EXPECT_TRUE(krig::waitFor([&] { return boxes.count(failure) == 1; }, krig::kDeadlineMs));
        EXPECT_EQ(boxes.count(success), 0);
        EXPECT_EQ(succeeded.count(), 0);
        EXPECT_EQ(mcTrunks(), trunks);
    }
}

TEST_F(SipMcTest, TrunkGroupAnswersFillAtMostTheRowsAndEmptyTheRest)
{
    RuvSipTrunkSetConfigDlg dialog(nullptr);
    // More trunks than rows fill the 29 rows.
    setTrunks(40);
    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
    EXPECT_EQ(dialog.table()->item(28, 0)->text(), QStringLiteral("10.7.0.29"));
    dialog.close();

    setTrunks(10);
    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
    EXPECT_EQ(dialog.table()->item(9, 0)->text(), QStringLiteral("10.7.0.10"));
    EXPECT_EQ(dialog.table()->item(9, 2)->text(), QStringLiteral("39"));
    EXPECT_TRUE(dialog.table()->item(10, 0)->text().isEmpty());
    dialog.close();
    EXPECT_FALSE(dialog.isShown());

    setTrunks(3);
    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
    EXPECT_EQ(dialog.table()->item(2, 0)->text(), QStringLiteral("10.7.0.3"));
    for (int r = 3; r < RuvSipTrunkSetConfigDlg::kRows; ++r)
        for (int c = 0; c < RuvSipTrunkSetConfigDlg::kColumns; ++c)
            EXPECT_TRUE(dialog.table()->item(r, c)->text().isEmpty()) << r << "," << c;
}

// The board's list is not known: nothing of an earlier opening shows, and
// no Set can replace the list with an empty one.
TEST_F(SipMcTest, WithoutAnAnswerTheTimeOutOpensTheWindowEmptyAndShut)
{
    setTrunks(2);
    RuvSipTrunkSetConfigDlg dialog(nullptr);
    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
    ASSERT_EQ(dialog.table()->item(0, 0)->text(), QStringLiteral("10.7.0.1"));
    dialog.close();
    mcsim::Script silent;
    silent.mt = mcsim::kMtGetTrunkGrp;
    silent.silent = true;
    silent.times = 1;
    rig.mc.script(silent);
    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    EXPECT_FALSE(dialog.isShown());
    EXPECT_EQ(dialog.answerTimer()->interval(), RuvSipTrunkSetConfigDlg::kAnswerTimeoutMs);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, 3 * RuvSipTrunkSetConfigDlg::kAnswerTimeoutMs));
    EXPECT_TRUE(dialog.table()->item(0, 0)->text().isEmpty());
    EXPECT_FALSE(dialog.setButton()->isEnabled());
    EXPECT_FALSE(dialog.deleteButton()->isEnabled());
    EXPECT_EQ(boxes.count(QStringLiteral("Error:Get sip[0.2] trunk config failed!\n") + errorText(OAM_ERR_TIMEOUT)),
              1);
    EXPECT_FALSE(dialog.answerTimer()->isActive());
    dialog.setButtonProc();
    queryConfig();
    EXPECT_EQ(received(mcsim::kMtSetTrunkGrp), 0u);
    EXPECT_EQ(mcTrunks(), 2u);
}

TEST_F(SipMcTest, ARefusedTrunkListReadShowsNothingAndWritesNothing)
{
    setTrunks(2);
    RuvSipTrunkStatinfoTabpage tab;
    tab.updateBrdInfo(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    RuvSipTrunkSetConfigDlg *dialog = tab.trunkConfigDialog();
    ASSERT_EQ(rig.control("refuse 141D -301").rfind("ok", 0), 0u);
    tab.trunkConfigButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return dialog->isShown(); }, krig::kDeadlineMs));
    const QString failure = QStringLiteral("Error:Get sip[0.2] trunk config failed!\n") + errorText(-301);
    EXPECT_TRUE(krig::waitFor([&] { return boxes.count(failure) == 1; }, krig::kDeadlineMs));
    for (int c = 0; c < RuvSipTrunkSetConfigDlg::kColumns; ++c)
        EXPECT_TRUE(dialog->table()->item(0, c)->text().isEmpty());
    EXPECT_FALSE(dialog->setButton()->isEnabled());
    EXPECT_FALSE(dialog->deleteButton()->isEnabled());
    // Pressed anyway: nothing reaches the MC, its list stays (a call
    // answered after it proves the MC saw all that went before).
    dialog->setButtonProc();
    queryConfig();
    EXPECT_EQ(received(mcsim::kMtSetTrunkGrp), 0u);
    EXPECT_EQ(mcTrunks(), 2u);
    for (const auto &box : boxes.shown)
        EXPECT_FALSE(box.text.contains(QStringLiteral("success"))) << qPrintable(box.text);

    // The next read that works opens the writes with the board's list.
    dialog->close();
    tab.trunkConfigButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return dialog->isShown(); }, krig::kDeadlineMs));
    EXPECT_EQ(dialog->table()->item(1, 0)->text(), QStringLiteral("10.7.0.2"));
    EXPECT_TRUE(dialog->setButton()->isEnabled());
    dialog->close();
}

// "Set Sip Trunk Config" pressed again while the window holds a typed row
// asks before the read drops it (Cancel keeps the row and reads nothing);
// a read that gets no answer then says so once its time is up, also with
// the window already open.
TEST_F(SipMcTest, TheConfigButtonAgainAsksBeforeDroppingTypedRowsAndTellsAnUnansweredRead)
{
    setTrunks(1);
    RuvSipTrunkStatinfoTabpage tab;
    tab.updateBrdInfo(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    RuvSipTrunkSetConfigDlg *dialog = tab.trunkConfigDialog();
    tab.trunkConfigButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return dialog->isShown(); }, krig::kDeadlineMs));
    QTableWidget *table = dialog->table();
    ASSERT_EQ(table->item(0, 0)->text(), QStringLiteral("10.7.0.1"));
    const QStringList row = {QStringLiteral("10.9.2.7"), QStringLiteral("255.255.255.0"), QStringLiteral("32")};
    for (int c = 0; c < RuvSipTrunkSetConfigDlg::kColumns; ++c)
        table->item(1, c)->setText(row.at(c));
    const QString question = QStringLiteral(
        "Warning: the window holds input that is not saved. Read the board's list again and discard it?");

    boxes.shown.clear();
    boxes.answer = QMessageBox::Cancel;
    const size_t reads = received(mcsim::kMtGetTrunkGrp);
    tab.trunkConfigButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(boxes.shown[0].text, question);
    queryConfig();
    EXPECT_EQ(received(mcsim::kMtGetTrunkGrp), reads);
    for (int c = 0; c < RuvSipTrunkSetConfigDlg::kColumns; ++c)
        EXPECT_EQ(table->item(1, c)->text(), row.at(c));
    EXPECT_TRUE(dialog->setButton()->isEnabled());

    boxes.answer = QMessageBox::Ok;
    ASSERT_EQ(rig.control("silence 141D 1").rfind("ok", 0), 0u);
    tab.trunkConfigButton()->click();
    EXPECT_EQ(boxes.count(question), 2);
    EXPECT_TRUE(table->item(1, 0)->text().isEmpty());
    EXPECT_FALSE(dialog->setButton()->isEnabled());
    const QString failure = QStringLiteral("Error:Get sip[0.2] trunk config failed!\n") + errorText(OAM_ERR_TIMEOUT);
    ASSERT_TRUE(
        krig::waitFor([&] { return boxes.count(failure) == 1; }, 3 * RuvSipTrunkSetConfigDlg::kAnswerTimeoutMs));
    EXPECT_FALSE(dialog->answerTimer()->isActive());
    dialog->close();
}

TEST_F(SipMcTest, OtherBoardsEventsAndEventsBeforeTheFirstReadAreIgnored)
{
    RuvSipTrunkSetConfigDlg dialog(nullptr);
    SIP_TRUNK_GRP grp{};
    grp.nNum = 1;
    std::strcpy(grp.items[0].IP, "10.3.0.1");
    std::strcpy(grp.items[0].Mask, "255.0.0.0");
    OAM_EVT_DATA data{};
    data.brdType = BRD_TYPE_SIP;
    data.nodeNo = krig::kDemoNode;
    data.brdNo = kSipBoard;
    data.payload = &grp;
    // Node and board are -1 until the first read.
    dialog.getSipTrunkEventProc(&data);
    dialog.setSipTrunkEventProc(&data);
    EXPECT_TRUE(dialog.table()->item(0, 0)->text().isEmpty());
    EXPECT_FALSE(dialog.isShown());
    EXPECT_TRUE(boxes.shown.empty());

    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
    dialog.close();
    OAM_EVT_DATA other = data;
    other.brdNo = 3;
    dialog.getSipTrunkEventProc(&other);
    other = data;
    other.brdType = BRD_TYPE_SS7;
    dialog.getSipTrunkEventProc(&other);
    dialog.getSipTrunkEventProc(nullptr);
    EXPECT_FALSE(dialog.isShown());
    EXPECT_TRUE(dialog.table()->item(0, 0)->text().isEmpty());
    // Nor does the board's own once the window is gone: it waits for none.
    dialog.getSipTrunkEventProc(&data);
    dialog.setSipTrunkEventProc(&data);
    EXPECT_FALSE(dialog.isShown());
    EXPECT_TRUE(dialog.table()->item(0, 1)->text().isEmpty());
    EXPECT_TRUE(boxes.shown.empty());
}

// A window that is gone shows nothing more of its requests: a read given up
// at the window's time-out (told then), and a Set still out when the window
// closed, end at a link loss with LinkLost: no box, the window stays shut.
TEST_F(SipMcTest, AClosedTrunkWindowShowsNothingOfTheRequestsItLeftOut)
{
    setTrunks(1);
    const auto silence = [&](uint16_t mt) {
        mcsim::Script silent;
        silent.mt = mt;
        silent.silent = true;
        silent.times = 1;
        rig.mc.script(silent);
    };
    // The events that end the requests, counted after the dialogs had them.
    int linkLost = 0;
    QObject context;
    for (auto signal : {&OamEventProcessor::RUV_EVT_COM_GET_SIP_TRUNK, &OamEventProcessor::RUV_EVT_COM_SET_SIP_TRUNK})
        QObject::connect(events, signal, &context, [&](const OAM_EVT_DATA *e) { linkLost += e->result == OAM_ERR_LINKLOST; },
                         Qt::BlockingQueuedConnection);

    // The read unanswered: the window's time-out opens it and says so.
    RuvSipTrunkSetConfigDlg reading(nullptr);
    silence(mcsim::kMtGetTrunkGrp);
    reading.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtGetTrunkGrp) == 1; }));
    reading.MyTimerOutProc();
    ASSERT_TRUE(reading.isShown());
    ASSERT_EQ(boxes.count(QStringLiteral("Error:Get sip[0.2] trunk config failed!\n") + errorText(OAM_ERR_TIMEOUT)), 1);
    reading.close();

    // A Set unanswered, its window closed.
    RuvSipTrunkSetConfigDlg setting(nullptr);
    setting.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return setting.isShown() && setting.setButton()->isEnabled(); }));
    silence(mcsim::kMtSetTrunkGrp);
    setting.setButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtSetTrunkGrp) == 1; }));
    setting.close();

    boxes.shown.clear();
    ASSERT_EQ(rig.control("drop").rfind("ok", 0), 0u);
    ASSERT_TRUE(krig::waitFor([&] { return linkLost == 2; }));
    // A box a slot posted is on its way before this.
    bool flushed = false;
    QMetaObject::invokeMethod(&context, [&] { flushed = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(krig::waitFor([&] { return flushed; }));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.shown.front().text.toStdString();
    EXPECT_FALSE(reading.isVisible());
    EXPECT_FALSE(setting.isVisible());
    EXPECT_FALSE(setting.setAnswerTimer()->isActive());
}

TEST_F(SipMcTest, ATabWithoutABoardOpensTheDialogWithTheRefusal)
{
    RuvSipTrunkStatinfoTabpage tab;
    tab.trunkConfigButton()->click();
    RuvSipTrunkSetConfigDlg *dialog = tab.trunkConfigDialog();
    // The refusal's reason follows the text.
    EXPECT_EQ(boxes.count(QStringLiteral("Error:Get sip[-1.-1] trunk config failed!\n") + errorText(OAM_sr_lasterr())),
              1);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Set Sip[-1.-1] Turnk Config"));
    EXPECT_TRUE(dialog->isShown());
    // Nor does reset or a refresh ask anything without a board.
    tab.manualRefreshButton()->click();
    EXPECT_EQ(received(mcsim::kMtDevStatInfo), 0u);
}

// "Total chans" is a 32-bit count: its cells take nothing else, and a row
// whose count is no whole number stops the Set before anything is sent.
TEST_F(SipMcTest, TrunkChannelsAreWholeCountsOrNothingIsSent)
{
    RuvSipTrunkSetConfigDlg dialog(nullptr);
    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
    QTableWidget *table = dialog.table();
    QStyleOptionViewItem option;
    std::unique_ptr<QWidget> editor(
        table->itemDelegateForColumn(2)->createEditor(table->viewport(), option, table->model()->index(0, 2)));
    auto *line = qobject_cast<QLineEdit *>(editor.get());
    ASSERT_NE(line, nullptr);
    QTest::keyClicks(line, QStringLiteral("-5x"));
    EXPECT_EQ(line->text(), QStringLiteral("5"));
    line->setText(QStringLiteral("4294967296"));
    EXPECT_FALSE(line->hasAcceptableInput());

    table->item(0, 0)->setText(QStringLiteral("10.5.0.1"));
    table->item(0, 1)->setText(QStringLiteral("255.255.255.0"));
    const size_t sent = received(mcsim::kMtSetTrunkGrp);
    const QString refusal = QStringLiteral("Error: row 1's total channels must be a number from 0 to 4294967295 !");
    for (const char *chans : {"-5x", "", "4294967296"}) {
        table->item(0, 2)->setText(QString::fromLatin1(chans));
        dialog.setButton()->click();
        EXPECT_EQ(received(mcsim::kMtSetTrunkGrp), sent) << chans;
    }
    EXPECT_EQ(boxes.count(refusal), 3);
    table->item(0, 2)->setText(QStringLiteral("4294967295"));
    dialog.setButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return boxes.count(QStringLiteral("Info:Set sip[0.2] trunk config success!")) == 1; }));
    const uint32_t chans = dialog.record().items[0].TotalChans;
    EXPECT_EQ(chans, 4294967295u);
}

// A trunk group write the MC never answers says so once its time is up.
TEST_F(SipMcTest, AnUnansweredTrunkGroupWriteSaysSo)
{
    RuvSipTrunkSetConfigDlg dialog(nullptr);
    dialog.setSetAnswerTimeoutMs(300);
    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
    mcsim::Script silent;
    silent.mt = mcsim::kMtSetTrunkGrp;
    silent.silent = true;
    silent.times = 1;
    rig.mc.script(silent);
    dialog.setButton()->click();
    const QString failure = QStringLiteral("Error:Set sip[0.2] trunk config failed!\n") + errorText(OAM_ERR_TIMEOUT);
    ASSERT_TRUE(krig::waitFor([&] { return boxes.count(failure) == 1; }, krig::kDeadlineMs));
    EXPECT_FALSE(dialog.setAnswerTimer()->isActive());
    // An answered one stops the clock: no second box.
    dialog.setButton()->click();
    ASSERT_TRUE(krig::waitFor([&] { return boxes.count(QStringLiteral("Info:Set sip[0.2] trunk config success!")) == 1; }));
    EXPECT_FALSE(dialog.setAnswerTimer()->isActive());
    EXPECT_EQ(boxes.count(failure), 1);
}

TEST_F(SipMcTest, TrunkCellsTake31Characters)
{
    RuvSipTrunkSetConfigDlg dialog(nullptr);
    QTableWidget *table = dialog.table();
    for (int column : {0, 1}) {
        QStyleOptionViewItem option;
        std::unique_ptr<QWidget> editor(
            table->itemDelegateForColumn(column)->createEditor(table->viewport(), option, table->model()->index(0, column)));
        auto *line = qobject_cast<QLineEdit *>(editor.get());
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->maxLength(), 31);
    }
    // A longer text put there by other means is cut to the field.
    dialog.loadSipTrunkConfig(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.isShown(); }, krig::kDeadlineMs));
    table->item(0, 0)->setText(QString(40, QLatin1Char('1')));
    table->item(0, 1)->setText(QStringLiteral("255.255.255.0"));
    table->item(0, 2)->setText(QStringLiteral("30"));
    table->item(1, 0)->setText(QString());
    dialog.setButton()->click();
    EXPECT_EQ(std::strlen(dialog.record().items[0].IP), 31u);
    EXPECT_EQ(dialog.record().nNum, 1);
}

// A hidden or closed page asks nothing: the trunk statistics refresh runs
// only while the page shows, and comes back with it.
TEST_F(SipMcTest, AClosedOrHiddenTrunkStatisticsPageSendsNothing)
{
    QWidget dialog;  // the signal board dialog the page sits in
    auto *tabs = new QTabWidget(&dialog);
    auto *page = new RuvSipTrunkStatinfoTabpage;
    auto *other = new QWidget;
    tabs->addTab(page, QStringLiteral("trunks"));
    tabs->addTab(other, QStringLiteral("other"));
    dialog.show();
    page->updateBrdInfo(krig::kDemoNode, kSipBoard, BRD_TYPE_SIP);
    page->intervalEdit()->setText(QStringLiteral("1"));
    page->setButton()->click();
    auto *timer = const_cast<QTimer *>(page->refreshTimer());
    timer->setInterval(50);
    const size_t first = received(mcsim::kMtDevStatInfo);
    ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtDevStatInfo) >= first + 2; }, krig::kDeadlineMs));

    struct Case {
        const char *what;
        std::function<void()> leave, back;
    };
    const Case cases[] = {
        {"another tab chosen", [&] { tabs->setCurrentWidget(other); }, [&] { tabs->setCurrentWidget(page); }},
        {"the dialog hidden", [&] { dialog.hide(); }, [&] { dialog.show(); }},
        {"the dialog closed", [&] { dialog.close(); }, [&] { dialog.show(); }},
    };
    QSignalSpy ticks(timer, &QTimer::timeout);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.leave();
        EXPECT_FALSE(timer->isActive());
        ticks.clear();
        const size_t at = received(mcsim::kMtDevStatInfo);
        // Ten intervals on, no tick and nothing more asked (but the one
        // request already on its way when the page went).
        EXPECT_FALSE(krig::waitFor([&] { return !ticks.isEmpty(); }, 10 * timer->interval()));
        const size_t quiet = received(mcsim::kMtDevStatInfo);
        EXPECT_LE(quiet, at + 1);
        c.back();
        EXPECT_TRUE(timer->isActive());
        EXPECT_TRUE(krig::waitFor([&] { return received(mcsim::kMtDevStatInfo) > quiet; }, krig::kDeadlineMs));
    }
}

// ---- Held to the page's fill ------------------------------------------------------------

class SipHeldTest : public krig::GatedChassisTest {
protected:
    SipHeldTest() : GatedChassisTest("sipheld") {}
};

// The page's forms were filled; node 0 changes. Neither a status poll nor
// the status read that Set makes before it writes renews what the forms
// hold: Set sends neither record. The page's own refresh lets Set through.
TEST_F(SipHeldTest, SetWaitsForTheFillOfTheForms)
{
    RuvDialog host;
    host.setWindowTitle(QStringLiteral("SIP"));
    auto *page = new RuvSIPBrdSIPstackTabPage(&host);
    RuvSignalBoardTreeWidgetItem item{nullptr, {QStringLiteral("[2] SIP")}};
    item.brdInfo.nodeNo = krig::kDemoNode;
    item.brdInfo.brdNo = kSipBoard;
    item.brdInfo.brdType = BRD_TYPE_SIP;
    host.show();
    page->updateSipStackStatusProc(&item);
    ASSERT_TRUE(page->setButton()->isEnabled());

    const RuvUnit node{RuvUnit::Node, krig::kDemoNode};
    const quint64 seen = RuvNetworkChanges::changedAt(node);
    control("board add 0 C9 DSP");
    ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::changedAt(node) > seen; }));
    const std::size_t configs = received(mcsim::kMtSipSetConfig), exts = received(mcsim::kMtSipSetConfigEx);
    const std::size_t statusReads = received(mcsim::kMtSipGetStackStatus);
    page->timeOutProc();
    page->setButton()->click();
    EXPECT_GT(received(mcsim::kMtSipGetStackStatus), statusReads + 1);  // the poll's and Set's
    EXPECT_EQ(received(mcsim::kMtSipSetConfig), configs);
    EXPECT_EQ(received(mcsim::kMtSipSetConfigEx), exts);
    EXPECT_EQ(boxes.count(QStringLiteral("Info:successful setting SIP board[2]'s stack !")), 0);

    page->updateSipStackStatusProc();
    page->setButton()->click();
    EXPECT_EQ(received(mcsim::kMtSipSetConfig), configs + 1);
    EXPECT_EQ(received(mcsim::kMtSipSetConfigEx), exts + 1);
    EXPECT_EQ(boxes.count(QStringLiteral("Info:successful setting SIP board[2]'s stack !")), 1);
}

}  // namespace

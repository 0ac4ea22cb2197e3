// The SIP stack sub-tabs on their own: how forms become records and back,
// the address lists, the timers, the defaults, the 31-character fields and
// what a language change keeps.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

#include <cstring>
#include <random>
#include <vector>

#include "boards/ruvsignalboardtreewidgetitem.h"
#include "mc_rig.h"
#include "ruv.h"
#include "signalling/ruvsipbrdsipstacktabpage.h"
#include "signalling/ruvsipconfigmap.h"
#include "signalling/ruvsipstack_dns_proxy_optionstabpage.h"
#include "signalling/ruvsipstack_extconfig_tabpage.h"
#include "signalling/ruvsipstacktimerconfigtabpage.h"
#include "signalling/ruvsipformfields.h"
#include "signalling/ruvsipstacktransferoptionstabpage.h"
#include "probe_rig.h"
#include "widgets/ruvnumberedit.h"

namespace {

// Reads up to the first NUL and maps one byte to one character, so the field has to be terminated
// before it is compared.
QString Str(const char *field) { return QString::fromLatin1(field); }

// Arguments come in the order in which the address lists show them: board, then net2, then net1.
// The copies are unbounded, so pass short dotted texts; an empty string leaves that address unset.
SIPBRDIPSET IpSet(const char *board, const char *net2, const char *net1)
{
    SIPBRDIPSET set;
    // Clears the whole record first, so whatever the three copies below don't write is zero and
    // not stack content.
    std::memset(&set, 0, sizeof(set));
    std::strcpy(set.boardIp, board);
    std::strcpy(set.net2Ip, net2);
    std::strcpy(set.net1Ip, net1);
    return set;
}

TEST(SipConfigMap, SlicesCoverTheRecordAndARoundTripKeepsEveryByte)
{
    // Holds the offset at which the next slice has to start. A gap, an overlap or a swapped pair
    // in the table breaks the equality at the slice where it occurs, and the check after the loop
    // catches a table that ends short of the record.
    size_t next = 0;
    for (const RuvSipConfigMap::Slice &s : RuvSipConfigMap::kSlices) {
        EXPECT_EQ(s.configOffset, next);
        next += s.size;
    }
    EXPECT_EQ(next, sizeof(SIP_CONFIG));

    // The fixed seed gives the same bytes on every run, so a failure can be repeated. Irregular
    // bytes also show a part copied to the wrong place, which a zeroed record would hide.
    std::mt19937 random(37);
    unsigned char bytes[sizeof(SIP_CONFIG)];
    for (unsigned char &b : bytes)
        b = static_cast<unsigned char>(random());
    SIP_CONFIG config;
    std::memcpy(&config, bytes, sizeof(config));
    const RuvSipConfigMap::Parts parts = RuvSipConfigMap::split(config);
    // The page-side records hold the parts where the tabs read them.
    EXPECT_EQ(std::memcmp(&parts.transport.udp, &config.udp, sizeof(config.udp)), 0);
    EXPECT_EQ(std::memcmp(&parts.transport.ack, &config.ack, sizeof(config.ack)), 0);
    EXPECT_EQ(std::memcmp(&parts.dnsProxy.proxy, &config.proxy, sizeof(config.proxy)), 0);
    EXPECT_EQ(std::memcmp(&parts.dnsProxy.dns, &config.dns, sizeof(config.dns)), 0);
    EXPECT_EQ(std::memcmp(&parts.timer, &config.timer, sizeof(config.timer)), 0);
    // The comparison runs over raw memory, padding included. Splitting and composing therefore
    // have to move whole byte ranges; copying member by member could lose padding bytes and fail
    // here.
    const SIP_CONFIG back = RuvSipConfigMap::compose(parts);
    EXPECT_EQ(std::memcmp(&back, bytes, sizeof(bytes)), 0);
}

// Every field is saved as it shows, those of a group switched off too (a
// group left off keeps its values); only the switches follow the groups.
TEST(SipTransportTab, SavedRecordIsWhatTheFieldsShowGreyedOrNot)
{
    // The switches and the persistency index are the state the form is left in; level is the value
    // expected in the saved TCP record.
    struct Case {
        const char *what;
        bool tls;
        bool tcp;
        int persistency;
        uint8_t level;
    };
    // In the first case persistency is 1 but the expected level is 0: index 1 is chosen, then
    // unticking TCP puts the list back to 0, and the saved level follows the list. With TCP
    // ticked, the level equals the chosen index.
    const std::vector<Case> cases = {
        {"all off", false, false, 1, 0},
        {"tcp without persistency", true, true, 0, 0},
        {"tcp with persistency", true, true, 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        RuvSIPstackTransferOptionsTabPage tab;
        const SIPBRDIPSET set = IpSet("10.0.0.9", "", "");
        tab.setLocalIpList(nullptr, SIP_CONFIG{}, &set);
        // Both groups are switched on and filled before the case's own switches are applied, so
        // the values have to survive the switching off and not merely be accepted by a form that
        // was off all along.
        tab.tlsGroup()->setChecked(true);
        tab.tlsIpList()->setCurrentIndex(1);
        tab.tlsPortEdit()->setText(QStringLiteral("7061"));
        tab.tcpGroup()->setChecked(true);
        tab.persistencyList()->setCurrentIndex(1);
        tab.tcpIpList()->setCurrentIndex(1);
        tab.tcpPortEdit()->setText(QStringLiteral("7060"));
        tab.timeoutEdit()->setText(QStringLiteral("45"));
        for (int i = 0; i < RuvSIPstackTransferOptionsTabPage::kRemotes; ++i) {
            tab.remoteIpEdit(i)->setText(QStringLiteral("10.2.2.2"));
            tab.remotePortEdit(i)->setText(QStringLiteral("6000"));
        }
        tab.ackList()->setCurrentIndex(1);
        tab.tlsGroup()->setChecked(c.tls);
        // Has to come before the TCP switch. Unticking TCP resets this list, and choosing the
        // index afterwards would undo the reset that the end of the loop checks.
        tab.persistencyList()->setCurrentIndex(c.persistency);
        tab.tcpGroup()->setChecked(c.tcp);

        const TRANSPORTOPTIONS *r = tab.getTransportOptions();
        EXPECT_EQ(r->tls.bTlsEnable, c.tls ? 1 : 0);
        // EXPECT_EQ takes its arguments by reference; the unary plus hands it a promoted copy, so
        // no reference is bound to the record's field itself. The same form is used for the other
        // numeric fields of these records.
        EXPECT_EQ(+r->tls.Port, 7061);
        EXPECT_EQ(Str(r->tls.Ip), QStringLiteral("10.0.0.9"));
        EXPECT_EQ(r->tcp.bTcpEnable, c.tcp ? 1 : 0);
        EXPECT_EQ(r->tcp.Level, c.level);
        EXPECT_EQ(+r->tcp.Port, 7060);
        EXPECT_EQ(Str(r->tcp.Ip), QStringLiteral("10.0.0.9"));
        EXPECT_EQ(+r->tcp.Timeout, 45);
        for (const SIP_ADDR &remote : r->tcp.remote_addr) {
            EXPECT_EQ(+remote.port, 6000);
            EXPECT_EQ(Str(remote.ip), QStringLiteral("10.2.2.2"));
        }
        EXPECT_EQ(r->ack.Ack, 1);
        EXPECT_EQ(r->ack.Prack, 0);
        // Unchecking TCP also drops the persistency choice and locks the remote rows.
        if (!c.tcp) {
            EXPECT_EQ(tab.persistencyList()->currentIndex(), 0);
            EXPECT_FALSE(tab.remoteIpEdit(0)->isEnabled());
        }
    }
}

TEST(SipTransportTab, PortsTakeOnlyWholePortNumbers)
{
    RuvSIPstackTransferOptionsTabPage tab;
    tab.tlsGroup()->setChecked(true);
    // Typed keys outside 1-65535 are refused, never cut to 16 bits.
    tab.udpPortEdit()->clear();
    // The keys 7, 0, 0, 0 give 7000; the last 0 would make 70000, above 65535, so that key is
    // dropped and the text stays as it was.
    QTest::keyClicks(tab.udpPortEdit(), QStringLiteral("70000"));
    EXPECT_EQ(tab.udpPortEdit()->text(), QStringLiteral("7000"));
    tab.tlsPortEdit()->clear();
    // The letter o is refused on its own and the digits around it are kept, which leaves 561.
    QTest::keyClicks(tab.tlsPortEdit(), QStringLiteral("5o61"));
    EXPECT_EQ(tab.tlsPortEdit()->text(), QStringLiteral("561"));
    const TRANSPORTOPTIONS *r = tab.getTransportOptions();
    EXPECT_EQ(+r->udp.port, 7000);
    EXPECT_EQ(+r->tls.Port, 561);
    // Ports of TCP, and of its remote rows while persistent: only those of a ticked group count.
    EXPECT_TRUE(RuvNumberEdit::formComplete(&tab));
    // Setting the text from code gets past the key filter, so the field can hold the invalid 0.
    // While TCP is unticked this doesn't make the form incomplete; ticking the group below does.
    tab.tcpPortEdit()->setText(QStringLiteral("0"));
    EXPECT_TRUE(RuvNumberEdit::formComplete(&tab));
    tab.tcpGroup()->setChecked(true);
    EXPECT_FALSE(RuvNumberEdit::formComplete(&tab));
    tab.tcpPortEdit()->setText(QStringLiteral("5060"));
    EXPECT_FALSE(RuvNumberEdit::formComplete(&tab)) << "a new tab's empty connection time-out";
    tab.timeoutEdit()->setText(QStringLiteral("30"));
    // An empty remote port is tolerated while the persistency list is at index 0. Moving to index
    // 1 brings the remote rows into the check, and the same empty field then makes the form
    // incomplete.
    tab.remotePortEdit(0)->setText(QString());
    EXPECT_TRUE(RuvNumberEdit::formComplete(&tab));
    tab.persistencyList()->setCurrentIndex(1);
    EXPECT_FALSE(RuvNumberEdit::formComplete(&tab));
}

TEST(SipAddressLists, BoardAddressesFirstThenTheConfiguredOneOnce)
{
    // The text in the record, the full list expected in order, and the entry expected to be
    // selected.
    struct Case {
        const char *configured;
        QStringList entries;
        QString current;
    };
    const QString any = QStringLiteral("0.0.0.0");
    const QString own = QStringLiteral("10.1.1.240");
    const QString net2 = QStringLiteral("172.16.0.2");
    // The derived address 10.1.1.300 lies above 255 and is not offered.
    const SIPBRDIPSET set = IpSet("10.1.1.300", "172.16.0.2", "10.1.1.240");
    const std::vector<Case> cases = {
        {"0.0.0.0", {any, net2, own}, any},
        {"abc", {any, net2, own}, any},
        {"", {any, net2, own}, any},
        {"10.1.1.240", {any, net2, own}, own},
        {"192.168.5.5", {any, net2, own, QStringLiteral("192.168.5.5")}, QStringLiteral("192.168.5.5")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.configured);
        SIP_CONFIG config{};
        std::strcpy(config.udp.ip, c.configured);
        std::strcpy(config.tls.Ip, c.configured);
        std::strcpy(config.tcp.Ip, c.configured);
        RuvSIPstackTransferOptionsTabPage transport;
        transport.setLocalIpList(nullptr, config, &set);
        SIPEXTCONFIGINFO ext{};
        std::strcpy(ext.WSConfig.ip, c.configured);
        // The WSS address differs from the WS one in most cases, so an address leaking from one
        // list into the other would show up in the WSS checks below.
        std::strcpy(ext.WSSConfig.ip, "0.0.0.0");
        RuvSIPstack_ExtConfig_TabPage webrtc;
        // The record goes in before the lists are built, because the update call is given just the
        // board addresses and has to take the configured one from what the tab already holds. The
        // transport tab gets both in a single call.
        webrtc.setSipExtConfigInfo(&ext);
        webrtc.updateLocalIpAddressList(nullptr, &set);
        const std::vector<const QComboBox *> lists = {transport.udpIpList(), transport.tlsIpList(),
                                                      transport.tcpIpList(), webrtc.wsIpList()};
        for (const QComboBox *list : lists) {
            EXPECT_EQ(krig::comboTexts(list), c.entries);
            EXPECT_EQ(list->currentText(), c.current);
            // Left as it shows, the address is written as it was configured.
            EXPECT_EQ(RuvSipFormFields::addressText(list), QLatin1String(c.configured));
        }
        // Another entry chosen is written as it shows.
        transport.udpIpList()->setCurrentIndex(1);
        // Index 1 is net2 here because the out-of-range board address was left out of the list.
        // This also holds in the "abc" case: once another entry is chosen, the unusable configured
        // text is no longer written back.
        EXPECT_EQ(RuvSipFormFields::addressText(transport.udpIpList()), net2);
        EXPECT_EQ(krig::comboTexts(webrtc.wssIpList()), (QStringList{any, net2, own}));
        EXPECT_EQ(webrtc.wssIpList()->currentText(), any);
    }

    // Two equal board addresses are both listed; no board addresses leave "0.0.0.0" alone.
    RuvSIPstack_ExtConfig_TabPage webrtc;
    const SIPBRDIPSET twice = IpSet("10.0.0.1", "10.0.0.1", "");
    webrtc.updateLocalIpAddressList(nullptr, &twice);
    EXPECT_EQ(krig::comboTexts(webrtc.wsIpList()), (QStringList{any, QStringLiteral("10.0.0.1"), QStringLiteral("10.0.0.1")}));
    const SIPBRDIPSET none = IpSet("", "", "");
    webrtc.updateLocalIpAddressList(nullptr, &none);
    EXPECT_EQ(krig::comboTexts(webrtc.wsIpList()), QStringList{any});
}

TEST(SipBoardAddress, DerivedFromTheNodeAddressByNodeType)
{
    // The last member tells whether the derived text passes as an address, which is separate from
    // what the derivation returns.
    struct Case {
        const char *nodeIp;
        uint8_t nodeType;
        int board;
        const char *expected;
        bool offered;
    };
    // For board 3 the last number grows by 40 with node types 1 and 2 (200 becomes 240) and by 8
    // with type 0 (200 becomes 208). The derivation doesn't limit the result: 250 becomes 290, and
    // the validity check has to reject it. A text without dots gives an empty string.
    const std::vector<Case> cases = {
        {"10.1.1.200", 1, 3, "10.1.1.240", true},  // RUV4000
        {"10.1.1.200", 2, 3, "10.1.1.240", true},  // RUV6000
        {"10.1.1.200", 0, 3, "10.1.1.208", true},  // RUV1000
        {"10.1.1.250", 1, 3, "10.1.1.290", false},
        {"nodots", 1, 3, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.nodeIp);
        I_NODE_INFO_EX node{};
        std::strcpy(node.ip, c.nodeIp);
        node.nt = c.nodeType;
        const QString address = RuvSIPBrdSIPstackTabPage::boardAddressFromNode(node, c.board);
        EXPECT_EQ(address, QLatin1String(c.expected));
        EXPECT_EQ(isValidIpAddress(address), c.offered);
    }
}

TEST(SipTimerTab, DefaultsSignsAndUnreadableTexts)
{
    RuvSIPstackTimerConfigTabPage tab;
    // One text per row in row order, T1 first and MinSE last. The loop indexes this list by row,
    // so a timer added to the tab needs an entry at the same place here.
    const QStringList defaults = {"1500", "4000", "5000", "32000", "32000", "180000", "32000", "32000", "32000",
                                  "1800000", "-1"};
    for (int row = 0; row < RuvSIPstackTimerConfigTabPage::kTimers; ++row)
        EXPECT_EQ(tab.timerEdit(row)->text(), defaults[row]) << row;

    SIP_TIMER_CFG timers{};
    RuvSIPstackTimerConfigTabPage::getDefaultTimerConfig(&timers);
    EXPECT_EQ(+timers.rT1, 1500);
    EXPECT_EQ(+timers.Exp, 1800000);
    EXPECT_EQ(+timers.SE, -1);

    // Negative values are shown as unsigned 32-bit numbers: -2 becomes 4294967296 - 2 =
    // 4294967294. The last row makes an exception for exactly -1, which is shown as it is, while
    // -3 there becomes 4294967293.
    timers.rT2 = -2;
    tab.setTimerConfig(timers);
    EXPECT_EQ(tab.timerEdit(1)->text(), QStringLiteral("4294967294"));
    EXPECT_EQ(tab.timerEdit(10)->text(), QStringLiteral("-1"));
    timers.SE = -3;
    tab.setTimerConfig(timers);
    EXPECT_EQ(tab.timerEdit(10)->text(), QStringLiteral("4294967293"));

    // 4294967294 lies outside the signed range: shown as read, never sent.
    EXPECT_FALSE(tab.timerEdit(1)->hasAcceptableInput());
    // Both rows still hold out-of-range numbers from the steps above, so they get acceptable texts
    // before the record is read.
    tab.timerEdit(10)->setText(QStringLiteral("-1"));
    tab.timerEdit(1)->setText(QStringLiteral("4000"));
    SIP_TIMER_CFG read{};
    tab.getTimerConfig(&read);
    EXPECT_EQ(+read.rT1, 1500);
    EXPECT_EQ(+read.rT2, 4000);
    EXPECT_EQ(+read.SE, -1);

    // Every timer takes digits only, MinSE also -1.
    for (int row : {0, 2, 10}) {
        // Clearing first matters because the rows still hold earlier values, and typed keys would
        // be added to them. The x and the space are refused, so "1x2 3" leaves 123.
        tab.timerEdit(row)->clear();
        QTest::keyClicks(tab.timerEdit(row), QStringLiteral("1x2 3"));
        EXPECT_EQ(tab.timerEdit(row)->text(), QStringLiteral("123")) << row;
    }
    EXPECT_TRUE(RuvNumberEdit::formComplete(&tab));
    // These texts are set from code and so get past the key filter; the completeness check has to
    // catch them. -2 is refused in this row, and an empty timer counts as incomplete as well.
    for (const char *text : {"abc", "", "3 2", "-2"}) {
        tab.timerEdit(2)->setText(QString::fromLatin1(text));
        EXPECT_FALSE(RuvNumberEdit::formComplete(&tab)) << text;
    }
}

TEST(SipExtConfigTab, NewTabSavesItsStartValues)
{
    RuvSIPstack_ExtConfig_TabPage tab;
    EXPECT_FALSE(tab.wsGroup()->isChecked());
    EXPECT_FALSE(tab.wsIpList()->isEnabled());
    EXPECT_EQ(tab.wsIpList()->count(), 0);
    const SIPEXTCONFIGINFO *r = tab.getSipExtConfigInfo();
    EXPECT_EQ(r->WSConfig.Valid, 0);
    EXPECT_EQ(+r->WSConfig.port, 5062);
    EXPECT_EQ(+r->WSSConfig.port, 5063);
    EXPECT_EQ(Str(r->WSConfig.ip), QString());
    EXPECT_EQ(r->TraceConfig.traceTLS, 0);
    EXPECT_EQ(r->TraceConfig.traceWSS, 0);

    tab.wsGroup()->setChecked(true);
    tab.wsPortEdit()->clear();
    QTest::keyClicks(tab.wsPortEdit(), QStringLiteral("70000"));
    EXPECT_EQ(tab.wsPortEdit()->text(), QStringLiteral("7000"));
    tab.wssGroup()->setChecked(true);
    tab.traceWssBox()->setChecked(true);
    // The getter is called again after the edits instead of reading on through the earlier
    // pointer, because it is the call that brings the form's state into the record.
    r = tab.getSipExtConfigInfo();
    EXPECT_EQ(+r->WSConfig.port, 7000);
    EXPECT_EQ(r->WSSConfig.Valid, 1);
    EXPECT_EQ(r->TraceConfig.traceWSS, 1);
}

// The proxy switched off keeps the values it shows, and the domain and
// site id (never shown) are saved as they were read.
TEST(SipDnsProxyTab, ProxyOffKeepsItsValuesAndTheDomainIsKept)
{
    RuvSIPstack_DNS_Proxy_OptionsTabPage tab;
    // Fields left at their first texts.
    const DNSPROXYCONFIGINFO *first = tab.getDnsProxyConfigInfo();
    EXPECT_EQ(Str(first->dns.DNS1.ip), QStringLiteral("0.0.0.0"));
    EXPECT_EQ(+first->dns.DNS1.port, 53);
    EXPECT_EQ(+first->dns.DNS1.trans, 0);

    DNSPROXYCONFIGINFO in{};
    std::strcpy(in.dns.Domain, "example.org");
    std::strcpy(in.dns.SiteId, "site");
    std::strcpy(in.dns.DNS2.ip, "8.8.4.4");
    in.dns.DNS2.port = 5353;
    in.dns.DNS2.trans = 1;
    in.dns.DNS3.trans = 2;  // neither UDP nor TCP
    in.proxy.bUse = 1;
    in.proxy.Trans = 1;
    in.proxy.Port = 5070;
    std::strcpy(in.proxy.Ip, "10.3.3.3");
    std::strcpy(in.proxy.HostName, "proxy.example.org");
    tab.setDnsProxyConfigInfo(&in);
    // The list index counts from zero, so 2 is the row of DNS3. Its unknown transport 2 falls back
    // to UDP and is saved as 0 further down; unlike the domain, it does not survive the round
    // trip.
    EXPECT_EQ(tab.dnsTransportList(2)->currentText(), QStringLiteral("UDP"));

    const DNSPROXYCONFIGINFO *r = tab.getDnsProxyConfigInfo();
    EXPECT_EQ(Str(r->dns.Domain), QStringLiteral("example.org"));
    EXPECT_EQ(Str(r->dns.SiteId), QStringLiteral("site"));
    EXPECT_EQ(Str(r->dns.DNS2.ip), QStringLiteral("8.8.4.4"));
    EXPECT_EQ(+r->dns.DNS2.port, 5353);
    EXPECT_EQ(+r->dns.DNS2.trans, 1);
    EXPECT_EQ(+r->dns.DNS3.trans, 0);
    EXPECT_EQ(r->proxy.bUse, 1);
    EXPECT_EQ(Str(r->proxy.HostName), QStringLiteral("proxy.example.org"));

    // Of the proxy values, just the use flag may change here. Transport, port, address and host
    // name are compared with the same values that were loaded above.
    tab.proxyGroup()->setChecked(false);
    r = tab.getDnsProxyConfigInfo();
    EXPECT_EQ(r->proxy.bUse, 0);
    EXPECT_EQ(r->proxy.Trans, 1);
    EXPECT_EQ(+r->proxy.Port, 5070);
    EXPECT_EQ(Str(r->proxy.Ip), QStringLiteral("10.3.3.3"));
    EXPECT_EQ(Str(r->proxy.HostName), QStringLiteral("proxy.example.org"));
}

TEST(SipFields, TextsStopAt31CharactersAndFitTheirField)
{
    const QString longName = QString(40, QLatin1Char('h'));
    RuvSIPstack_DNS_Proxy_OptionsTabPage dns;
    // A checkable group box that is off disables its children, and a disabled edit takes no typed
    // keys, so the group is ticked before typing.
    dns.proxyGroup()->setChecked(true);
    dns.hostNameEdit()->setFocus();
    QTest::keyClicks(dns.hostNameEdit(), longName);
    EXPECT_EQ(dns.hostNameEdit()->text().size(), 31);
    EXPECT_EQ(Str(dns.getDnsProxyConfigInfo()->proxy.HostName), QString(31, QLatin1Char('h')));

    RuvSIPstackTransferOptionsTabPage transport;
    // The address list is editable, and its inner line edit is where the length limit has to
    // apply: 40 typed digits stop at 31.
    QTest::keyClicks(transport.udpIpList()->lineEdit(), QString(40, QLatin1Char('1')));
    EXPECT_EQ(transport.udpIpList()->currentText().size(), 31);

    // The copy itself never runs past the field, and cuts between characters.
    char field[OAM_SIP_TEXT_SIZE];
    // Filling the field with 'x' ensures that the terminator found at index 31 was written by the
    // copy and wasn't there by chance.
    std::memset(field, 'x', sizeof(field));
    EXPECT_EQ(copyToField(field, sizeof(field), longName), 31);
    EXPECT_EQ(field[31], '\0');
    // The last character takes two bytes in UTF-8, so the text needs 30 + 2 = 32 bytes while 31
    // fit before the terminator. It is dropped whole, and the copy returns 30, the bytes written
    // without the terminator.
    const QString wide = QString(30, QLatin1Char('a')) + QString::fromUtf8("é");
    EXPECT_EQ(copyToField(field, sizeof(field), wide), 30);
    EXPECT_EQ(std::strlen(field), 30u);
}

TEST(SipStackPage, LanguageChangeKeepsEveryValueAndRetranslatesTheTexts)
{
    RuvSIPBrdSIPstackTabPage page;
    RuvSIPstackTransferOptionsTabPage *transport = page.transportTab();
    const SIPBRDIPSET set = IpSet("10.0.0.9", "", "");
    transport->setLocalIpList(nullptr, SIP_CONFIG{}, &set);
    // Index 1 is 10.0.0.9. The fields are moved off their start values so that a language change
    // which rebuilt the form and reset it would show in the comparisons.
    transport->udpIpList()->setCurrentIndex(1);
    transport->udpPortEdit()->setText(QStringLiteral("6060"));
    transport->tlsPortEdit()->setText(QStringLiteral("6061"));
    transport->tcpGroup()->setChecked(true);
    transport->persistencyList()->setCurrentIndex(1);
    transport->remoteIpEdit(2)->setText(QStringLiteral("10.4.4.4"));
    transport->ackList()->setCurrentIndex(1);
    transport->prackList()->setCurrentIndex(1);
    page.dnsProxyTab()->dnsTransportList(1)->setCurrentIndex(1);
    page.dnsProxyTab()->dnsPortEdit(0)->setText(QStringLiteral("54"));
    page.timerTab()->timerEdit(0)->setText(QStringLiteral("900"));
    page.extConfigTab()->wsPortEdit()->setText(QStringLiteral("8080"));
    page.extConfigTab()->traceTlsBox()->setChecked(true);
    // Building the array from pointer and length copies the bytes. Keeping the pointer alone would
    // not do, since the getter is called again later and the comparison could then be of a record
    // with itself.
    const QByteArray transportBefore(reinterpret_cast<const char *>(transport->getTransportOptions()),
                                     sizeof(TRANSPORTOPTIONS));
    const QByteArray dnsBefore(reinterpret_cast<const char *>(page.dnsProxyTab()->getDnsProxyConfigInfo()),
                               sizeof(DNSPROXYCONFIGINFO));
    const QByteArray extBefore(reinterpret_cast<const char *>(page.extConfigTab()->getSipExtConfigInfo()),
                               sizeof(SIPEXTCONFIGINFO));

    QTranslator chinese;
    // A fatal check: without the catalogue the test ends here, before a translator is installed,
    // instead of waiting for texts that can't change.
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QCoreApplication::installTranslator(&chinese);
    // Waits for the first tab title to change, which shows that the page has handled the language
    // change before its values are read.
    EXPECT_TRUE(krig::waitFor([&] { return page.tabs()->tabText(0) != QLatin1String("Transport"); }));
    // Everything is captured while the translation is active and compared after it has been
    // removed, so a failed comparison can't leave the application in Chinese.
    const QString tabTitle = page.tabs()->tabText(0);
    // Covers two things at once: the entry is translated, and the selection is still at index 1,
    // since the text read is that of the current entry.
    const QString persistency = transport->persistencyList()->currentText();
    const QString timerLabel = page.timerTab()->timerLabel(0)->text();
    const QByteArray transportAfter(reinterpret_cast<const char *>(transport->getTransportOptions()),
                                    sizeof(TRANSPORTOPTIONS));
    const QByteArray dnsAfter(reinterpret_cast<const char *>(page.dnsProxyTab()->getDnsProxyConfigInfo()),
                              sizeof(DNSPROXYCONFIGINFO));
    const QByteArray extAfter(reinterpret_cast<const char *>(page.extConfigTab()->getSipExtConfigInfo()),
                              sizeof(SIPEXTCONFIGINFO));
    const QString timerText = page.timerTab()->timerEdit(0)->text();
    QCoreApplication::removeTranslator(&chinese);
    EXPECT_TRUE(krig::waitFor([&] { return page.tabs()->tabText(0) == QLatin1String("Transport"); }));

    EXPECT_EQ(tabTitle, QString::fromUtf8("传输"));
    EXPECT_EQ(persistency, QString::fromUtf8("持久连接"));
    EXPECT_EQ(timerLabel, QStringLiteral("T1"));
    EXPECT_EQ(transportAfter, transportBefore);
    EXPECT_EQ(dnsAfter, dnsBefore);
    EXPECT_EQ(extAfter, extBefore);
    EXPECT_EQ(timerText, QStringLiteral("900"));
}

TEST(SipStackPage, ButtonsDoNothingWithoutASipBoard)
{
    // No link: a call that went out would fail and leave its error behind.
    RuvSIPBrdSIPstackTabPage page;
    // First round: the page has no current item at all. The error code is read once at the end, so
    // it covers these clicks as well as those made with the SS7 item.
    page.activeButton()->click();
    page.setButton()->click();
    page.defaultButton()->click();
    RuvSignalBoardTreeWidgetItem ss7(nullptr, {QStringLiteral("SS7")});
    ss7.brdInfo.brdType = BRD_TYPE_SS7;
    page.updateSipStackStatusProc(&ss7);
    // The page does accept an item of another board type as current, so the buttons have to look
    // at the board type and not merely at whether an item is present.
    EXPECT_EQ(page.currentItem(), &ss7);
    page.activeButton()->click();
    page.setButton()->click();
    EXPECT_EQ(OAM_sr_lasterr(), 0);
    EXPECT_EQ(page.shownStatus(), RuvSIPBrdSIPstackTabPage::kNoStatus);
    // An item that isn't a SIP board must not start the periodic status query either.
    EXPECT_FALSE(page.statusTimer()->isActive());
    // Clears the page's pointer while the item still exists. The item was declared after the page
    // and is destroyed first, so the page would otherwise hold a dangling pointer during its own
    // destruction.
    page.updateSipStackStatusProc(nullptr);
    EXPECT_EQ(page.currentItem(), nullptr);
}

}  // namespace

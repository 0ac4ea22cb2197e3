/*
 * Shows a DNSPROXYCONFIGINFO in a form and builds one again from what the form holds. Two copies
 * are kept: setDnsProxyConfigInfo stores the record it is given in read_ and fills the widgets
 * from it, while getDnsProxyConfigInfo starts record_ from read_ and lays the widgets' values over
 * it. Fields without a widget therefore pass through unchanged. The transport lists get their
 * entries from retranslateUi, which has to run before an index can be selected.
 */
#include "ruvsipstack_dns_proxy_optionstabpage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ruvsipformfields.h"

using F = RuvSipFormFields;

namespace {

// Must agree with the order in which retranslateUi passes the entries, UDP first and TCP second.
constexpr int kTcpIndex = 1;  // "TCP" in every transport list

// Reaches DNS1, DNS2 and DNS3 by index so that the loops can treat them alike. The pointer type is
// deduced from dns, so a const record gives a const server and one template serves both reading
// and writing. The index is not checked and must be 0 to 2.
template <class Dns>
auto &server(Dns &dns, int i)
{
    decltype(&dns.DNS1) servers[] = {&dns.DNS1, &dns.DNS2, &dns.DNS3};
    return *servers[i];
}

}  // namespace

RuvSIPstack_DNS_Proxy_OptionsTabPage::RuvSIPstack_DNS_Proxy_OptionsTabPage(QWidget *parent) : QWidget(parent)
{
    dnsGroup_ = new QGroupBox(this);
    dnsGroup_->setMaximumSize(500, 300);
    auto *dnsGrid = new QGridLayout(dnsGroup_);
    ipLabel_ = new QLabel(dnsGroup_);
    portLabel_ = new QLabel(dnsGroup_);
    transLabel_ = new QLabel(dnsGroup_);
    dnsGrid->addWidget(ipLabel_, 0, 1);
    dnsGrid->addWidget(portLabel_, 0, 2);
    dnsGrid->addWidget(transLabel_, 0, 3);
    for (int i = 0; i < kServers; ++i) {
        serverLabel_[i] = new QLabel(dnsGroup_);
        dnsIp_[i] = F::textEdit(dnsGroup_, F::kDottedDigits);
        dnsPort_[i] = F::portEdit(dnsGroup_);
        dnsTrans_[i] = new QComboBox(dnsGroup_);
        dnsGrid->addWidget(serverLabel_[i], 1 + i, 0);
        dnsGrid->addWidget(dnsIp_[i], 1 + i, 1);
        dnsGrid->addWidget(dnsPort_[i], 1 + i, 2);
        dnsGrid->addWidget(dnsTrans_[i], 1 + i, 3);
    }

    proxyGroup_ = new QGroupBox(this);
    // A checkable group box disables its children while unticked, so the proxy fields can be
    // edited only with the proxy switched on.
    proxyGroup_->setCheckable(true);
    proxyGroup_->setChecked(false);
    proxyGroup_->setMaximumSize(500, 150);
    auto *proxyGrid = new QGridLayout(proxyGroup_);
    proxyIpLabel_ = new QLabel(proxyGroup_);
    proxyIp_ = F::textEdit(proxyGroup_, F::kDottedDigits);
    hostNameLabel_ = new QLabel(proxyGroup_);
    hostName_ = F::textEdit(proxyGroup_);
    proxyPortLabel_ = new QLabel(proxyGroup_);
    proxyPort_ = F::portEdit(proxyGroup_);
    proxyTransLabel_ = new QLabel(proxyGroup_);
    proxyTrans_ = new QComboBox(proxyGroup_);
    proxyGrid->addWidget(proxyIpLabel_, 0, 0);
    proxyGrid->addWidget(proxyIp_, 0, 1);
    proxyGrid->addWidget(hostNameLabel_, 0, 2);
    proxyGrid->addWidget(hostName_, 0, 3);
    proxyGrid->addWidget(proxyPortLabel_, 1, 0);
    proxyGrid->addWidget(proxyPort_, 1, 1);
    proxyGrid->addWidget(proxyTransLabel_, 1, 2);
    proxyGrid->addWidget(proxyTrans_, 1, 3);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(dnsGroup_);
    layout->addWidget(proxyGroup_);
    layout->addStretch();

    // Also fills the transport lists, which are empty until this call.
    retranslateUi();
    // First values; a language change keeps what the operator typed.
    for (int i = 0; i < kServers; ++i) {
        dnsIp_[i]->setText(QStringLiteral("0.0.0.0"));
        dnsPort_[i]->setText(QStringLiteral("53"));
    }
    proxyPort_->setText(QStringLiteral("5060"));
}

// The pointer returned is to the tab's own record_, which the next call overwrites, so a caller
// that needs the values longer must copy them. read_ is left alone, so repeated calls start from
// the same base.
const DNSPROXYCONFIGINFO *RuvSIPstack_DNS_Proxy_OptionsTabPage::getDnsProxyConfigInfo()
{
    // What the form shows, the proxy's greyed values too; the domain and
    // site id (not shown) and a port a field cannot show whole stay as read.
    record_ = read_;
    for (int i = 0; i < kServers; ++i) {
        SIP_DNS_SERVER &s = server(record_.dns, i);
        F::copyText(s.ip, dnsIp_[i]->text());
        // The fallback comes from read_ and not from a fixed default, so a field that yields no
        // number sends the port the record had.
        s.port = F::portValue(dnsPort_[i], server(read_.dns, i).port);
        s.trans = dnsTrans_[i]->currentIndex() == kTcpIndex ? 1 : 0;
    }
    SIP_PROXY_CFG &proxy = record_.proxy;
    proxy.bUse = proxyGroup_->isChecked() ? 1 : 0;
    proxy.Trans = proxyTrans_->currentIndex() == kTcpIndex ? 1 : 0;
    proxy.Port = F::portValue(proxyPort_, read_.proxy.Port);
    // The address and host name are copied whether or not the group is ticked, so switching the
    // proxy off does not lose them.
    F::copyText(proxy.Ip, proxyIp_->text());
    F::copyText(proxy.HostName, hostName_->text());
    return &record_;
}

void RuvSIPstack_DNS_Proxy_OptionsTabPage::setDnsProxyConfigInfo(const DNSPROXYCONFIGINFO *configInfo)
{
    // A null record leaves both the form and read_ as they were.
    if (!configInfo)
        return;
    // Stored before the widgets are filled, because the loop below and the later port fallbacks
    // both work from read_.
    read_ = *configInfo;
    for (int i = 0; i < kServers; ++i) {
        const SIP_DNS_SERVER &s = server(read_.dns, i);
        dnsIp_[i]->setText(F::fieldText(s.ip));
        dnsPort_[i]->setText(QString::number(s.port));
        // 1 selects TCP and any other value selects UDP. A record holding 2 thus shows UDP, and
        // the next getDnsProxyConfigInfo gives 0 for it.
        dnsTrans_[i]->setCurrentIndex(s.trans == 1 ? kTcpIndex : 0);
    }
    const SIP_PROXY_CFG &proxy = read_.proxy;
    proxyGroup_->setChecked(proxy.bUse != 0);
    proxyIp_->setText(F::fieldText(proxy.Ip));
    hostName_->setText(F::fieldText(proxy.HostName));
    proxyPort_->setText(QString::number(proxy.Port));
    proxyTrans_->setCurrentIndex(proxy.Trans == 1 ? kTcpIndex : 0);
}

void RuvSIPstack_DNS_Proxy_OptionsTabPage::changeEvent(QEvent *event)
{
    // Qt sends this event when a translator is installed or removed; the base class still gets
    // every event afterwards.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Texts only: the transport lists are renamed in place, the edits keep their values.
void RuvSIPstack_DNS_Proxy_OptionsTabPage::retranslateUi()
{
    dnsGroup_->setTitle(tr("DNS"));
    proxyGroup_->setTitle(tr("Proxy"));
    ipLabel_->setText(tr("IP"));
    portLabel_->setText(tr("Port"));
    transLabel_->setText(tr("Transport"));
    // QT_TR_NOOP only marks the names for the translation tools; the lookup happens in the tr call
    // of the loop, so it follows the language in use at that moment.
    const char *const serverNames[kServers] = {QT_TR_NOOP("Primary"), QT_TR_NOOP("Second"), QT_TR_NOOP("Tertiary")};
    for (int i = 0; i < kServers; ++i)
        serverLabel_[i]->setText(tr(serverNames[i]));
    proxyIpLabel_->setText(tr("IP"));
    hostNameLabel_->setText(tr("Host name"));
    proxyPortLabel_->setText(tr("Port"));
    proxyTransLabel_->setText(tr("Transport"));
    // Each list already has two entries after the first call, so setEntries renames them and the
    // chosen transport stays selected.
    for (QComboBox *list : {dnsTrans_[0], dnsTrans_[1], dnsTrans_[2], proxyTrans_})
        F::setEntries(list, {tr("UDP"), tr("TCP")});
}

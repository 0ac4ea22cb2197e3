/*
 * Builds the transport form and moves one TRANSPORTOPTIONS record into and out of it.
 * setTransportOptions keeps a copy of the record in read_ and shows it; getTransportOptions starts
 * from that copy, lays the form's values over it in record_ and returns a pointer to it. So read_
 * supplies whatever the form cannot, and a get before the first set falls back to zeroes. The
 * toggle and index slots decide which edits are enabled, and because they also run while a record
 * is being shown, the order of the calls in setTransportOptions matters. Address lists are rebuilt
 * separately, from the configuration handed to setLocalIpList.
 */
#include "ruvsipstacktransferoptionstabpage.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ruvsipformfields.h"

using F = RuvSipFormFields;

namespace {

// These indexes must match the order of the entries retranslateUi puts into the lists. They decide
// what is shown for and written to Level, Ack and Prack, so reordering the entries there without
// changing them here would swap the meaning of the stored 0 and 1.
constexpr int kPersistencyIndex = 1;  // "Persistency"
constexpr int kApplicationIndex = 1;  // "Application"

// One row of a listener group: "IP", address list, "Port", port edit.
void addListenerRow(QGroupBox *group, QLabel *ipLabel, QComboBox *list, QLabel *portLabel, QLineEdit *port)
{
    // Constructing the layout with the group installs it there, so a group can go through here
    // only once.
    auto *row = new QHBoxLayout(group);
    row->addWidget(ipLabel);
    row->addWidget(list);
    row->addWidget(portLabel);
    row->addWidget(port);
    row->addStretch();
}

}  // namespace

RuvSIPstackTransferOptionsTabPage::RuvSIPstackTransferOptionsTabPage(QWidget *parent) : QWidget(parent)
{
    auto *listeners = new QGroupBox(this);
    udpGroup_ = new QGroupBox(listeners);
    udpIpLabel_ = new QLabel(udpGroup_);
    udpIp_ = F::addressList(udpGroup_);
    udpPortLabel_ = new QLabel(udpGroup_);
    udpPort_ = F::portEdit(udpGroup_);
    addListenerRow(udpGroup_, udpIpLabel_, udpIp_, udpPortLabel_, udpPort_);

    tlsGroup_ = new QGroupBox(listeners);
    tlsGroup_->setCheckable(true);
    // A group box made checkable starts out checked, so it is switched off explicitly; the TCP
    // group below is treated the same way.
    tlsGroup_->setChecked(false);
    tlsIpLabel_ = new QLabel(tlsGroup_);
    tlsIp_ = F::addressList(tlsGroup_);
    tlsPortLabel_ = new QLabel(tlsGroup_);
    tlsPort_ = F::portEdit(tlsGroup_);
    addListenerRow(tlsGroup_, tlsIpLabel_, tlsIp_, tlsPortLabel_, tlsPort_);

    auto *listenerGrid = new QGridLayout(listeners);
    listenerGrid->addWidget(udpGroup_, 0, 1);
    listenerGrid->addWidget(tlsGroup_, 0, 2);

    tcpGroup_ = new QGroupBox(this);
    tcpGroup_->setCheckable(true);
    tcpGroup_->setChecked(false);
    auto *tcpGrid = new QGridLayout(tcpGroup_);
    tcpIpLabel_ = new QLabel(tcpGroup_);
    tcpPortLabel_ = new QLabel(tcpGroup_);
    flagLabel_ = new QLabel(tcpGroup_);
    tcpGrid->addWidget(tcpIpLabel_, 0, 1);
    tcpGrid->addWidget(tcpPortLabel_, 0, 2);
    tcpGrid->addWidget(flagLabel_, 0, 3);
    localLabel_ = new QLabel(tcpGroup_);
    tcpIp_ = F::addressList(tcpGroup_);
    tcpPort_ = F::portEdit(tcpGroup_);
    persistency_ = new QComboBox(tcpGroup_);
    tcpGrid->addWidget(localLabel_, 1, 0);
    tcpGrid->addWidget(tcpIp_, 1, 1);
    tcpGrid->addWidget(tcpPort_, 1, 2);
    tcpGrid->addWidget(persistency_, 1, 3);
    // The remotes take grid rows 2 to 5, below the headings in row 0 and the local address in row
    // 1. The time-out label and edit use column 3 of rows 4 and 5, beside the third and fourth
    // remote.
    for (int i = 0; i < kRemotes; ++i) {
        remoteLabel_[i] = new QLabel(tcpGroup_);
        remoteIp_[i] = F::textEdit(tcpGroup_, F::kDottedDigits);
        remotePort_[i] = F::portEdit(tcpGroup_);
        tcpGrid->addWidget(remoteLabel_[i], 2 + i, 0);
        tcpGrid->addWidget(remoteIp_[i], 2 + i, 1);
        tcpGrid->addWidget(remotePort_[i], 2 + i, 2);
    }
    timeoutLabel_ = new QLabel(tcpGroup_);
    timeout_ = F::int32Edit(tcpGroup_);
    tcpGrid->addWidget(timeoutLabel_, 4, 3);
    tcpGrid->addWidget(timeout_, 5, 3);

    ackGroup_ = new QGroupBox(this);
    ackLabel_ = new QLabel(ackGroup_);
    ack_ = new QComboBox(ackGroup_);
    prackLabel_ = new QLabel(ackGroup_);
    prack_ = new QComboBox(ackGroup_);
    auto *ackRow = new QHBoxLayout(ackGroup_);
    ackRow->addWidget(ackLabel_);
    ackRow->addWidget(ack_);
    ackRow->addWidget(prackLabel_);
    ackRow->addWidget(prack_);
    ackRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(listeners);
    layout->addWidget(tcpGroup_);
    layout->addWidget(ackGroup_);

    // Must come after every widget is made, since it uses the label, group and list pointers,
    // which have no initial value. It also fills the three fixed lists, and does so before the
    // connections below, so the first fill runs no slot.
    retranslateUi();
    // First values; a language change keeps what the operator typed.
    udpPort_->setText(QStringLiteral("5060"));
    tlsPort_->setText(QStringLiteral("5061"));
    tcpPort_->setText(QStringLiteral("5060"));
    // The remote ports and the time-out get no first text here.
    for (QLineEdit *remote : remoteIp_)
        remote->setText(QStringLiteral("0.0.0.0"));

    connect(tcpGroup_, &QGroupBox::toggled, this, qOverload<bool>(&RuvSIPstackTransferOptionsTabPage::activeRemoteAddrProc));
    connect(tlsGroup_, &QGroupBox::toggled, this, &RuvSIPstackTransferOptionsTabPage::activeRemoteTlsGroupBoxProc);
    connect(persistency_, qOverload<int>(&QComboBox::currentIndexChanged), this,
            qOverload<int>(&RuvSIPstackTransferOptionsTabPage::activeRemoteAddrProc));
    // The literal 0 picks the int overload, whose argument is ignored. With TCP still off this
    // greys the remote rows from the start.
    activeRemoteAddrProc(0);
}

// An empty list has index -1 and so counts as not persistent.
bool RuvSIPstackTransferOptionsTabPage::persistent() const { return persistency_->currentIndex() == kPersistencyIndex; }

const TRANSPORTOPTIONS *RuvSIPstackTransferOptionsTabPage::getTransportOptions()
{
    // What the form shows, greyed groups too: a group left off keeps its
    // values. A number a field cannot show whole (a remote port 0) is
    // written as it was read.
    record_ = read_;
    F::copyText(record_.udp.ip, F::addressText(udpIp_));
    record_.udp.port = F::portValue(udpPort_, read_.udp.port);

    // Enable flags are normalised: any nonzero value read shows as checked and is written back as
    // 1.
    record_.tls.bTlsEnable = tlsGroup_->isChecked() ? 1 : 0;
    F::copyText(record_.tls.Ip, F::addressText(tlsIp_));
    record_.tls.Port = F::portValue(tlsPort_, read_.tls.Port);

    SIP_TCP_CFG &tcp = record_.tcp;
    tcp.bTcpEnable = tcpGroup_->isChecked() ? 1 : 0;
    // Only 0 or 1 is written. A Level read as 2, say, selects the first entry in
    // setTransportOptions and comes back from here as 0.
    tcp.Level = persistent() ? 1 : 0;
    F::copyText(tcp.Ip, F::addressText(tcpIp_));
    tcp.Port = F::portValue(tcpPort_, read_.tcp.Port);
    tcp.Timeout = F::int32Value(timeout_, read_.tcp.Timeout);
    for (int i = 0; i < kRemotes; ++i) {
        F::copyText(tcp.remote_addr[i].ip, remoteIp_[i]->text());
        tcp.remote_addr[i].port = F::portValue(remotePort_[i], read_.tcp.remote_addr[i].port);
    }

    record_.ack.Ack = ack_->currentIndex() == kApplicationIndex ? 1 : 0;
    record_.ack.Prack = prack_->currentIndex() == kApplicationIndex ? 1 : 0;
    return &record_;
}

void RuvSIPstackTransferOptionsTabPage::setTransportOptions(const TRANSPORTOPTIONS *configInfo)
{
    // A null record leaves both the form and read_ as they were.
    if (!configInfo)
        return;
    // Copied before any widget changes; the rest reads from the copy, which getTransportOptions
    // later uses as its fallback.
    read_ = *configInfo;
    const TRANSPORTOPTIONS &r = read_;
    F::selectText(udpIp_, F::fieldText(r.udp.ip));
    udpPort_->setText(QString::number(r.udp.port));
    tlsGroup_->setChecked(r.tls.bTlsEnable != 0);
    F::selectText(tlsIp_, F::fieldText(r.tls.Ip));
    tlsPort_->setText(QString::number(r.tls.Port));
    // The group first: switching it off drops the persistency shown.
    const SIP_TCP_CFG &tcp = r.tcp;
    tcpGroup_->setChecked(tcp.bTcpEnable != 0);
    F::selectText(tcpIp_, F::fieldText(tcp.Ip));
    tcpPort_->setText(QString::number(tcp.Port));
    // Example: a record with bTcpEnable 0 and Level 1 leaves the group off but selects index 1, so
    // an untouched form gives Level 1 back. Were this line run before the group is switched off,
    // the toggle would reset the index to 0 and Level would be written as 0.
    persistency_->setCurrentIndex(tcp.Level == 1 ? kPersistencyIndex : 0);
    timeout_->setText(QString::number(tcp.Timeout));
    for (int i = 0; i < kRemotes; ++i) {
        remoteIp_[i]->setText(F::fieldText(tcp.remote_addr[i].ip));
        remotePort_[i]->setText(QString::number(tcp.remote_addr[i].port));
    }
    ack_->setCurrentIndex(r.ack.Ack == 1 ? kApplicationIndex : 0);
    prack_->setCurrentIndex(r.ack.Prack == 1 ? kApplicationIndex : 0);
}

void RuvSIPstackTransferOptionsTabPage::setLocalIpList(const RUVBOARD *, SIP_CONFIG config,
                                                       const SIPBRDIPSET *pSipBrdIpSet)
{
    // The configured addresses come from this copy, not from read_, so this call neither needs nor
    // changes the record last shown.
    config_ = config;
    F::rebuildAddressList(udpIp_, pSipBrdIpSet, F::fieldText(config_.udp.ip));
    F::rebuildAddressList(tlsIp_, pSipBrdIpSet, F::fieldText(config_.tls.Ip));
    F::rebuildAddressList(tcpIp_, pSipBrdIpSet, F::fieldText(config_.tcp.Ip));
}

void RuvSIPstackTransferOptionsTabPage::setRemotesEnabled(bool enabled)
{
    // The casts give the braced list a single element type; a label and two edits would not deduce
    // one.
    for (int i = 0; i < kRemotes; ++i)
        for (QWidget *w : {static_cast<QWidget *>(remoteLabel_[i]), static_cast<QWidget *>(remoteIp_[i]),
                           static_cast<QWidget *>(remotePort_[i])})
            w->setEnabled(enabled);
}

// The remote rows are sent only with TCP on and persistent: only then may
// they be edited (and hold Set while not whole).
void RuvSIPstackTransferOptionsTabPage::activeRemoteAddrProc(int)
{
    setRemotesEnabled(persistent() && tcpGroup_->isChecked());
}

void RuvSIPstackTransferOptionsTabPage::activeRemoteAddrProc(bool on)
{
    // Switching TCP off resets the persistency, so this normally finds it unset and the rows stay
    // grey. It matters for a record shown with TCP off but Level 1: ticking the group then opens
    // the remote rows at once.
    if (on && persistent())
        setRemotesEnabled(true);
    if (!on) {
        // The rows are disabled explicitly, not just through the group, because Qt's enabling of a
        // parent leaves explicitly disabled children alone. That keeps them grey when TCP is
        // ticked again without persistency.
        setRemotesEnabled(false);
        // If the index was 1, this triggers the int overload, which finds TCP off and disables the
        // rows once more. It changes neither the index nor the group, so the chain ends there.
        persistency_->setCurrentIndex(0);
    }
}

void RuvSIPstackTransferOptionsTabPage::activeRemoteTlsGroupBoxProc(bool on)
{
    tlsIp_->setEnabled(on);
    tlsPort_->setEnabled(on);
}

void RuvSIPstackTransferOptionsTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Texts only: the lists are renamed in place and the edits keep their values.
void RuvSIPstackTransferOptionsTabPage::retranslateUi()
{
    udpGroup_->setTitle(tr("UDP"));
    tlsGroup_->setTitle(tr("TLS"));
    tcpGroup_->setTitle(tr("TCP"));
    ackGroup_->setTitle(tr("ACK"));
    for (QLabel *ip : {udpIpLabel_, tlsIpLabel_, tcpIpLabel_})
        ip->setText(tr("IP"));
    for (QLabel *port : {udpPortLabel_, tlsPortLabel_, tcpPortLabel_})
        port->setText(tr("Port"));
    flagLabel_->setText(tr("Connection flag"));
    localLabel_->setText(tr("Local"));
    // The array relies on kRemotes being four: a smaller value would not compile and a larger one
    // would leave null names for the loop below. QT_TR_NOOP only marks the texts for translation;
    // tr() looks them up on each call, so they follow the current language.
    const char *const remoteNames[kRemotes] = {QT_TR_NOOP("Remote1"), QT_TR_NOOP("Remote2"), QT_TR_NOOP("Remote3"),
                                               QT_TR_NOOP("Remote4")};
    for (int i = 0; i < kRemotes; ++i)
        remoteLabel_[i]->setText(tr(remoteNames[i]));
    timeoutLabel_->setText(tr("Conection timeout"));
    ackLabel_->setText(tr("ACK sender"));
    prackLabel_->setText(tr("Prack sender"));
    F::setEntries(persistency_, {tr("No Persistency"), tr("Persistency")});
    for (QComboBox *sender : {ack_, prack_})
        F::setEntries(sender, {tr("Automatic"), tr("Application")});
}

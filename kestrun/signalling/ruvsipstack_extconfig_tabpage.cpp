/*
 * Shows the WS and WSS listeners and the trace switches of a SIPEXTCONFIGINFO and builds the
 * record again from the form. Both listeners go through the same helpers, differing only in the
 * widgets and record member passed in. After setSipExtConfigInfo, updateLocalIpAddressList has to
 * run as well: it takes the configured addresses from record_, adds them to the lists and renews
 * what addressText compares against.
 */
#include "ruvsipstack_extconfig_tabpage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <cstring>

#include "ruvsipformfields.h"

using F = RuvSipFormFields;

RuvSIPstack_ExtConfig_TabPage::RuvSIPstack_ExtConfig_TabPage(QWidget *parent) : QWidget(parent)
{
    ws_ = makeListener();
    wss_ = makeListener();
    traceGroup_ = new QGroupBox(this);
    traceGroup_->setMaximumSize(500, 100);
    traceTls_ = new QCheckBox(traceGroup_);
    traceWss_ = new QCheckBox(traceGroup_);
    auto *traceGrid = new QGridLayout(traceGroup_);
    traceGrid->addWidget(traceTls_, 0, 1);
    traceGrid->addWidget(traceWss_, 0, 2);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ws_.group);
    layout->addWidget(wss_.group);
    layout->addWidget(traceGroup_);
    layout->addStretch();

    retranslateUi();
    // First values; a language change keeps the ports and trace boxes.
    ws_.port->setText(QStringLiteral("5062"));
    wss_.port->setText(QStringLiteral("5063"));
}

// Returns a plain set of pointers; the widgets belong to their Qt parents, so copying a Listener
// copies no widget. The group starts unticked, which leaves its address and port disabled.
RuvSIPstack_ExtConfig_TabPage::Listener RuvSIPstack_ExtConfig_TabPage::makeListener()
{
    Listener l;
    l.group = new QGroupBox(this);
    l.group->setCheckable(true);
    l.group->setChecked(false);
    l.group->setMaximumSize(500, 100);
    l.ipLabel = new QLabel(l.group);
    l.ip = F::addressList(l.group);
    l.portLabel = new QLabel(l.group);
    l.port = F::portEdit(l.group);
    auto *grid = new QGridLayout(l.group);
    grid->addWidget(l.ipLabel, 0, 1);
    grid->addWidget(l.ip, 0, 2);
    grid->addWidget(l.portLabel, 0, 3);
    grid->addWidget(l.port, 0, 4);
    return l;
}

void RuvSIPstack_ExtConfig_TabPage::readListener(const Listener &from, uint16_t shownPort, SIP_WS_CFG &to)
{
    F::copyText(to.ip, F::addressText(from.ip));
    to.port = F::portValue(from.port, shownPort);
    to.Valid = from.group->isChecked() ? 1 : 0;
}

void RuvSIPstack_ExtConfig_TabPage::showListener(const SIP_WS_CFG &from, const Listener &to)
{
    to.group->setChecked(from.Valid != 0);
    // Selects among the entries already in the list. An address not there yet falls back to the
    // first entry until the list is rebuilt.
    F::selectText(to.ip, F::fieldText(from.ip));
    to.port->setText(QString::number(from.port));
}

const SIPEXTCONFIGINFO *RuvSIPstack_ExtConfig_TabPage::getSipExtConfigInfo()
{
    // Starts from zero rather than from the record last set, so whatever is not assigned below
    // goes out as zero. Because record_ itself is refilled, a later address list rebuild takes the
    // form's addresses as the configured ones.
    std::memset(&record_, 0, sizeof(record_));
    readListener(ws_, shownPorts_[0], record_.WSConfig);
    readListener(wss_, shownPorts_[1], record_.WSSConfig);
    record_.TraceConfig.traceTLS = traceTls_->isChecked() ? 1 : 0;
    record_.TraceConfig.traceWSS = traceWss_->isChecked() ? 1 : 0;
    return &record_;
}

void RuvSIPstack_ExtConfig_TabPage::setSipExtConfigInfo(const SIPEXTCONFIGINFO *configInfo)
{
    if (!configInfo)
        return;
    record_ = *configInfo;
    // Kept apart from record_, which getSipExtConfigInfo clears before it needs these ports as
    // fallbacks.
    shownPorts_[0] = record_.WSConfig.port;
    shownPorts_[1] = record_.WSSConfig.port;
    showListener(record_.WSConfig, ws_);
    showListener(record_.WSSConfig, wss_);
    traceTls_->setChecked(record_.TraceConfig.traceTLS != 0);
    traceWss_->setChecked(record_.TraceConfig.traceWSS != 0);
}

void RuvSIPstack_ExtConfig_TabPage::updateLocalIpAddressList(const RUVBOARD *, const SIPBRDIPSET *set)
{
    F::rebuildAddressList(ws_.ip, set, F::fieldText(record_.WSConfig.ip));
    F::rebuildAddressList(wss_.ip, set, F::fieldText(record_.WSSConfig.ip));
}

void RuvSIPstack_ExtConfig_TabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Leaves the address lists alone, so a language change cannot disturb the selection or the stored
// configured address.
void RuvSIPstack_ExtConfig_TabPage::retranslateUi()
{
    ws_.group->setTitle(tr("WS"));
    wss_.group->setTitle(tr("WSS"));
    traceGroup_->setTitle(tr("Enable Trace"));
    for (const Listener *l : {&ws_, &wss_}) {
        l->ipLabel->setText(tr("IP"));
        l->portLabel->setText(tr("Port"));
    }
    traceTls_->setText(tr("TLS"));
    traceWss_->setText(tr("WSS"));
}

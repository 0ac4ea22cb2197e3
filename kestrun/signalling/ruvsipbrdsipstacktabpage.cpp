#include "ruvsipbrdsipstacktabpage.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>
#include <initializer_list>
#include <optional>

#include "ruv.h"
#include "base/errorreason.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"
#include "ruvsipconfigmap.h"
#include "ruvsipformfields.h"
#include "ruvsipstack_dns_proxy_optionstabpage.h"
#include "ruvsipstack_extconfig_tabpage.h"
#include "ruvsipstacktimerconfigtabpage.h"
#include "ruvsipstacktransferoptionstabpage.h"

namespace {

enum : uint8_t { kStackOff = 0, kStackFailed = 1, kStackConnected = 2 };

bool isKnownStatus(uint8_t status) { return status <= kStackConnected; }

}  // namespace

RuvSIPBrdSIPstackTabPage::RuvSIPBrdSIPstackTabPage(QWidget *parent) : QWidget(parent), statusTimer_(this)
{
    auto *statusBox = new QGroupBox(this);
    statusLabel_ = new QLabel(statusBox);
    lamp_ = new QLabel(statusBox);
    lamp_->setPixmap(RuvPixmap::whiteMasked(lampPicture(kNoStatus)));
    activeButton_ = new QPushButton(statusBox);
    auto *statusRow = new QHBoxLayout(statusBox);
    statusRow->addWidget(statusLabel_);
    statusRow->addWidget(lamp_);
    statusRow->addWidget(activeButton_);
    statusRow->addStretch();

    // A view used only as a framed container for the sub-tabs, at least as
    // large as they need: a fixed least size below that let the window's
    // layout squeeze the frame and draw Set and Default across its edge.
    auto *frame = new QGraphicsView(this);
    frame->setBackgroundRole(QPalette::Window);
    tabs_ = new QTabWidget(frame);
    transport_ = new RuvSIPstackTransferOptionsTabPage(this);
    dnsProxy_ = new RuvSIPstack_DNS_Proxy_OptionsTabPage(this);
    timer_ = new RuvSIPstackTimerConfigTabPage(this);
    extConfig_ = new RuvSIPstack_ExtConfig_TabPage(this);
    tabs_->addTab(transport_, QString());
    tabs_->addTab(dnsProxy_, QString());
    tabs_->addTab(timer_, QString());
    tabs_->addTab(extConfig_, QString());
    auto *frameLayout = new QHBoxLayout(frame);
    frameLayout->setSizeConstraint(QLayout::SetMinimumSize);
    frameLayout->addWidget(tabs_);

    setButton_ = new QPushButton(this);
    setButton_->setMaximumWidth(70);
    defaultButton_ = new QPushButton(this);
    defaultButton_->setMaximumWidth(90);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(setButton_);
    buttonRow->addStretch();
    buttonRow->addWidget(defaultButton_);
    buttonRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(statusBox);
    layout->addWidget(frame);
    layout->addLayout(buttonRow);
    layout->addStretch();

    connect(activeButton_, &QPushButton::clicked, this, qOverload<bool>(&RuvSIPBrdSIPstackTabPage::activeSipStackProc));
    connect(setButton_, &QPushButton::clicked, this,
            qOverload<bool>(&RuvSIPBrdSIPstackTabPage::sipStackConfigureSettingProc));
    connect(defaultButton_, &QPushButton::clicked, this,
            qOverload<bool>(&RuvSIPBrdSIPstackTabPage::sipStackDefaultConfigureSettingProc));
    // Nothing starts this timer; it is kept for a status poll.
    connect(&statusTimer_, &QTimer::timeout, this, &RuvSIPBrdSIPstackTabPage::timeOutProc);
    // Set writes what the forms show: only after both reads, and only
    // whole numbers of their fields' ranges.
    setGate_ = new RuvSetGate(setButton_, {}, this);
    RuvNumberEdit::requireFormComplete(setGate_, tabs_, [this] { return formsRead(); });
    setGate_->update();
    defaultButton_->setEnabled(false);
    retranslateUi();
}

RuvSIPBrdSIPstackTabPage::~RuvSIPBrdSIPstackTabPage() { statusTimer_.stop(); }

QString RuvSIPBrdSIPstackTabPage::boardAddressFromNode(const I_NODE_INFO_EX &node, int board)
{
    const QString address = fromConsoleField(node.ip, sizeof(node.ip));
    const int dot = address.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return QString();
    const int offset = node.nt == 0 ? 2 : 34;  // RUV1000 nodes number their boards from .2
    const long last = RuvSipFormFields::intValue(address.mid(dot + 1));
    return address.left(dot + 1) + QString::number(last + 2L * board + offset);
}

QString RuvSIPBrdSIPstackTabPage::lampPicture(uint8_t status)
{
    switch (status) {
    case kStackOff: return QStringLiteral(":/images/stop_.bmp");
    case kStackFailed: return QStringLiteral(":/images/active_fail.PNG");
    case kStackConnected: return QStringLiteral(":/images/active_connect-ok_.bmp");
    default: break;
    }
    return QStringLiteral(":/images/Null.bmp");
}

bool RuvSIPBrdSIPstackTabPage::hasSipBoard() const { return item_ && item_->brdInfo.brdType == BRD_TYPE_SIP; }

BRD_VALUE RuvSIPBrdSIPstackTabPage::sipBoard() const
{
    BRD_VALUE board;
    std::memset(&board, 0, sizeof(board));
    if (item_) {
        board.nodeno = item_->brdInfo.nodeNo;
        board.brdno = item_->brdInfo.brdNo;
    }
    return board;
}

bool RuvSIPBrdSIPstackTabPage::readStatus(uint8_t *status, unsigned char logflag) const
{
    *status = kNoStatus;
    return OAM_sip_getstackstatus(sipBoard(), status, logflag) == 0;
}


namespace {

// Empties every field and choice under form, and unticks its boxes.
void blankSipFields(QWidget *form)
{
    for (QCheckBox *box : form->findChildren<QCheckBox *>())
        box->setChecked(false);
    for (QGroupBox *group : form->findChildren<QGroupBox *>())
        if (group->isCheckable())
            group->setChecked(false);
    for (QLineEdit *edit : form->findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(edit->parentWidget()))
            edit->clear();
    for (QComboBox *list : form->findChildren<QComboBox *>()) {
        list->setCurrentIndex(-1);
        if (list->isEditable())
            list->clearEditText();
    }
}

}  // namespace

void RuvSIPBrdSIPstackTabPage::setButtonText(bool deactive)
{
    deactiveText_ = deactive;
    activeButton_->setText(deactive ? tr("Deactive") : tr("Active"));
}

void RuvSIPBrdSIPstackTabPage::showLamp(uint8_t status)
{
    shownStatus_ = status;
    lamp_->setPixmap(RuvPixmap::whiteMasked(lampPicture(status)));
}

void RuvSIPBrdSIPstackTabPage::showStatus(uint8_t status)
{
    showLamp(status);
    setButtonText(status == kStackFailed || status == kStackConnected);
    activeButton_->setEnabled(isKnownStatus(status));
}

void RuvSIPBrdSIPstackTabPage::timeOutProc()
{
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the MC is silent: the status keeps what it shows
    updateSipStackStatusProc(item_, false);
}

void RuvSIPBrdSIPstackTabPage::updateSipStackStatusProc() { updateSipStackStatusProc(item_, true); }

void RuvSIPBrdSIPstackTabPage::updateSipStackStatusProc(const RuvSignalBoardTreeWidgetItem *item)
{
    updateSipStackStatusProc(item, true);
}

void RuvSIPBrdSIPstackTabPage::updateSipStackStatusProc(const RuvSignalBoardTreeWidgetItem *item, bool getSipConfig)
{
    item_ = item;
    if (!hasSipBoard()) {
        forgetForms();
        return;
    }
    const unsigned char logflag = static_cast<unsigned char>(log2FileFlag);
    uint8_t status = kNoStatus;
    // Unread (a virtual slot, a refusal, no answer): no lamp, never the board shown before.
    showStatus(readStatus(&status, logflag) ? status : kNoStatus);

    std::memset(&config_, 0, sizeof(config_));
    // The forms' fill; a status poll fills nothing Set writes.
    std::optional<RuvFormReads::Filling> filling;
    if (getSipConfig)
        filling.emplace(reads_);
    loadBoardIpSet();
    if (getSipConfig) {
        // Reads go into scratch records: a failed read may carry part of an
        // answer, which must not reach the forms.
        SIP_CONFIG read;
        std::memset(&read, 0, sizeof(read));
        const bool configRead = OAM_sip_queryconfig(sipBoard(), &read, logflag) == 0;
        if (configRead) {
            config_ = read;
            const RuvSipConfigMap::Parts parts = RuvSipConfigMap::split(config_);
            transport_->setTransportOptions(&parts.transport);
            dnsProxy_->setDnsProxyConfigInfo(&parts.dnsProxy);
            timer_->setTimerConfig(parts.timer);
        } else {
            // Unread (a virtual slot, a refusal, no answer): nothing, never
            // the values of the board shown before.
            for (QWidget *form : std::initializer_list<QWidget *>{transport_, dnsProxy_, timer_})
                blankSipFields(form);
        }
        SIPEXTCONFIGINFO readEx;
        std::memset(&readEx, 0, sizeof(readEx));
        const bool extRead = OAM_sip_queryconfig_ex(sipBoard(), &readEx, logflag) == 0;
        if (extRead) {
            extRecord_ = readEx;
            const SIPEXTCONFIGINFO copy = extRecord_;
            extConfig_->setSipExtConfigInfo(&copy);
        } else {
            blankSipFields(extConfig_);
        }
        setFormsRead(configRead, extRead);
        if (!configRead || !extRead)
            reads_.forget();
    }
    extConfig_->updateLocalIpAddressList(&item_->brdInfo, &ipSet_);
    transport_->setLocalIpList(&item_->brdInfo, config_, &ipSet_);
    // The address lists offer the board's own addresses: a form not read
    // chooses none of them.
    if (!configRead_)
        blankSipFields(transport_);
    if (!extRead_)
        blankSipFields(extConfig_);
}

void RuvSIPBrdSIPstackTabPage::forgetForms()
{
    reads_.forget();
    showStatus(kNoStatus);
    for (QWidget *form : std::initializer_list<QWidget *>{transport_, dnsProxy_, timer_, extConfig_})
        blankSipFields(form);
    setFormsRead(false, false);
}

// Default writes the board's whole configuration as Set does: both open
// only while the forms show a SIP board that was read.
void RuvSIPBrdSIPstackTabPage::setFormsRead(bool config, bool ext)
{
    configRead_ = config;
    extRead_ = ext;
    setGate_->update();
    defaultButton_->setEnabled(formsRead());
}

void RuvSIPBrdSIPstackTabPage::loadBoardIpSet()
{
    std::memset(&ipSet_, 0, sizeof(ipSet_));
    const RUVBOARD &b = item_->brdInfo;
    const unsigned char logflag = static_cast<unsigned char>(log2FileFlag);
    std::memset(&nodeInfo_, 0, sizeof(nodeInfo_));
    if (OAM_mc_getnode(b.nodeNo, &nodeInfo_, logflag) == 0)
        copyToField(ipSet_.boardIp, sizeof(ipSet_.boardIp), boardAddressFromNode(nodeInfo_, b.brdNo));
    // Failed reads leave their fields empty; scratch buffers keep a partial
    // answer out of the set.
    char ip[OAM_SIP_TEXT_SIZE] = {};
    char mask[OAM_SIP_TEXT_SIZE] = {};
    if (OAM_com_getnet2cfg(b.nodeNo, b.brdNo, b.brdType, ip, mask, logflag) == 0) {
        copyToField(ipSet_.net2Ip, sizeof(ipSet_.net2Ip), fromConsoleField(ip, sizeof(ip)));
        copyToField(ipSet_.net2Mask, sizeof(ipSet_.net2Mask), fromConsoleField(mask, sizeof(mask)));
    }
    char connIp[OAM_SIP_TEXT_SIZE] = {};
    int32_t port = 0;
    if (OAM_mc_getnet1conncfg(b.nodeNo, b.brdNo, b.brdType, connIp, &port, logflag) == 0) {
        copyToField(ipSet_.net1Ip, sizeof(ipSet_.net1Ip), fromConsoleField(connIp, sizeof(connIp)));
        ipSet_.net1Port = port;
    }
}

void RuvSIPBrdSIPstackTabPage::activeSipStackProc(bool) { activeSipStackProc(); }

void RuvSIPBrdSIPstackTabPage::activeSipStackProc()
{
    if (!hasSipBoard())
        return;
    const unsigned char logflag = static_cast<unsigned char>(log2FileFlag);
    uint8_t status = kNoStatus;
    if (!readStatus(&status, logflag)) {
        // Which way to switch depends on the state: without it nothing is sent.
        errorMsgBoxText(tr("Error: the state of SIP board[%1]'s stack could not be read: nothing was changed !")
                            .arg(item_->brdInfo.brdNo) +
                        QLatin1Char('\n') + errorText(OAM_sr_lasterr()));
        updateSipStackStatusProc(item_, true);
        return;
    }
    if (status == kStackFailed || status == kStackConnected) {
        if (OAM_sip_deactivestack(sipBoard()) != 0)
            errorMsgBoxText(tr("Error: OAM_sip_deactivestack failure [%1] !").arg(errorText(OAM_sr_lasterr())));
        else
            setButtonText(false);
    } else {
        if (OAM_sip_activestack(sipBoard()) != 0) {
            const int code = OAM_sr_lasterr();
            errorMsgBoxText(tr("Error: OAM_sip_activestack failure !Reason:[%1] Error code[%2] !")
                                .arg(bareErrorText(code), QString::number(code)));
        } else {
            setButtonText(true);
        }
    }
    if (readStatus(&status, logflag)) {
        showLamp(status);
        if (status == kStackConnected)
            setButtonText(true);
        if (!isKnownStatus(status))
            activeButton_->setEnabled(false);
    }
    updateSipStackStatusProc(item_, true);
}

void RuvSIPBrdSIPstackTabPage::sipStackConfigureSettingProc(bool) { sipStackConfigureSettingProc(); }

void RuvSIPBrdSIPstackTabPage::sipStackConfigureSettingProc() { writeConfiguration(WriteSource::Forms); }

void RuvSIPBrdSIPstackTabPage::sipStackDefaultConfigureSettingProc(bool) { sipStackDefaultConfigureSettingProc(); }

void RuvSIPBrdSIPstackTabPage::sipStackDefaultConfigureSettingProc() { writeConfiguration(WriteSource::Defaults); }

void RuvSIPBrdSIPstackTabPage::writeConfiguration(WriteSource source)
{
    if (!hasSipBoard() || !formsRead())
        return;
    const bool forms = source == WriteSource::Forms;
    if (forms && !setGate_->open())
        return;  // a form that was not read, or a number not whole: nothing to send
    // Held to the forms' fill: the status read below renews nothing.
    RuvWriteHold hold(reads_);
    // The status read of "Set" is always logged.
    uint8_t status = kNoStatus;
    const int board = item_->brdInfo.brdNo;
    // Without the stack's state nothing is written, and the operator is told why.
    if (!readStatus(&status, forms ? 1 : static_cast<unsigned char>(log2FileFlag))) {
        errorMsgBoxText(tr("Error:failed to set SIP board[%1]'s stack !").arg(board) + QLatin1Char('\n') +
                        errorText(OAM_sr_lasterr()));
        return;
    }
    if (status == kStackConnected) {
        errorMsgBoxText(tr("Error:failed to set SIP board[%1]'s stack, device may be active now !").arg(board));
        return;
    }
    // The defaults replace the whole stack configuration: only when the
    // operator says so.
    if (!forms && warningMsgBoxText(tr("Warning: write the default configuration to SIP board[%1]'s stack? "
                                       "The configuration it holds now is overwritten.")
                                        .arg(board)) != QMessageBox::Ok)
        return;

    // Both records are tried, whatever the first did; the box names each.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    extRecord_ = forms ? *extConfig_->getSipExtConfigInfo() : RuvSipConfigMap::defaultExtConfig();
    report.attempt(tr("stack extconfig"), [&] { return OAM_sip_config_ex(sipBoard(), extRecord_); });

    if (forms) {
        RuvSipConfigMap::Parts parts;
        parts.transport = *transport_->getTransportOptions();
        parts.dnsProxy = *dnsProxy_->getDnsProxyConfigInfo();
        timer_->getTimerConfig(&parts.timer);
        config_ = RuvSipConfigMap::compose(parts);
    } else {
        SIP_TIMER_CFG timers;
        RuvSIPstackTimerConfigTabPage::getDefaultTimerConfig(&timers);
        config_ = RuvSipConfigMap::defaultConfig(timers);
    }
    const bool configWritten =
        report.attempt(tr("stack configuration"), [&] { return OAM_sip_config(sipBoard(), config_); });
    activeButton_->setEnabled(configWritten);
    // Success only when the MC took both records.
    report.tell(tr("Info:successful setting SIP board[%1]'s stack !").arg(board),
                tr("Error:failed to set SIP board[%1]'s stack !").arg(board));
    updateSipStackStatusProc(item_, true);
}

void RuvSIPBrdSIPstackTabPage::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    statusTimer_.stop();
}

void RuvSIPBrdSIPstackTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The button keeps telling what it will do: "Active" or "Deactive".
void RuvSIPBrdSIPstackTabPage::retranslateUi()
{
    statusLabel_->setText(tr("SIP Stack-Status>"));
    setButtonText(deactiveText_);
    setButton_->setText(tr("Set"));
    defaultButton_->setText(tr("Default"));
    tabs_->setTabText(0, tr("Transport"));
    tabs_->setTabText(1, tr("DNS/Proxy"));
    tabs_->setTabText(2, tr("Timer"));
    tabs_->setTabText(3, tr("WebRTC"));
}

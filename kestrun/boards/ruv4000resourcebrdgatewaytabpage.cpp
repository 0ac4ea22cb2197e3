/*
 * Shows and sets a board's default gateway and lists the state of its gateways. updateBrdInfo
 * points the page at a board, reads the gateway in place and sends a status request. The answer to
 * that request comes back later through OamEventProcessor and is appended to the browser. board_
 * ties the two halves together: requests are addressed from it and answers are matched against it.
 * Set works only after updateBrdInfo has read the gateway of the board now shown.
 */
#include "ruv4000resourcebrdgatewaytabpage.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstring>

#include "oameventprocessor.h"
#include "ruv.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// Compared with board_.brdType to pick the OAM call. Only kXoip and kM3g have a gateway to read
// and write here; kSip gets the status list alone.
constexpr unsigned char kXoip = 2;
constexpr unsigned char kSip = 6;
constexpr unsigned char kM3g = 14;

}  // namespace

Ruv4000ResourceBrdGatewayTabPage::Ruv4000ResourceBrdGatewayTabPage(QWidget *parent) : QWidget(parent)
{
    gatewayLabel_ = new QLabel(this);
    gatewayEdit_ = new QLineEdit(this);
    gatewayEdit_->setMinimumWidth(100);
    // Limits typing to digits and dots, no more: "1..2" passes, so setGateway still checks the
    // whole address.
    gatewayEdit_->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0123456789.]+$")), gatewayEdit_));
    setButton_ = new QPushButton(this);
    statusLabel_ = new QLabel(this);
    statusButton_ = new QPushButton(this);
    statusBrowser_ = new QTextBrowser(this);

    auto *gatewayRow = new QHBoxLayout;
    gatewayRow->addWidget(gatewayLabel_);
    gatewayRow->addWidget(gatewayEdit_);
    gatewayRow->addStretch();
    gatewayRow->addWidget(setButton_);
    auto *statusRow = new QHBoxLayout;
    statusRow->addWidget(statusLabel_);
    statusRow->addStretch();
    statusRow->addWidget(statusButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(gatewayRow);
    layout->addLayout(statusRow);
    layout->addWidget(statusBrowser_);

    setGate_ = new RuvSetGate(setButton_, {}, this);
    // The gate asks gatewayRead_ through this condition, so each change of the flag is followed by
    // setGate_->update() to bring the button in line.
    setGate_->setCondition([this] { return gatewayRead_; });
    setGate_->update();
    connect(setButton_, &QPushButton::clicked, this, &Ruv4000ResourceBrdGatewayTabPage::setGateway);
    connect(statusButton_, &QPushButton::clicked, this, &Ruv4000ResourceBrdGatewayTabPage::GetGatewayInfoSlot);
    // Blocking and queued: the slot runs in the page's thread while the emitting thread waits, so
    // the event data stays valid without a copy. An emit from the page's own thread would
    // deadlock.
    connect(OamEventProcessor::instance(), &OamEventProcessor::Ruv_EVT_COM_GETGATEWAYSTATUS, this,
            &Ruv4000ResourceBrdGatewayTabPage::ProcGetGatewayInfoResultSlot, Qt::BlockingQueuedConnection);
    retranslateUi();
}

Ruv4000ResourceBrdGatewayTabPage::~Ruv4000ResourceBrdGatewayTabPage() { OamEventProcessor::releaseInstance(); }

void Ruv4000ResourceBrdGatewayTabPage::setGatewayRowVisible(bool visible)
{
    gatewayLabel_->setVisible(visible);
    gatewayEdit_->setVisible(visible);
    setButton_->setVisible(visible);
}

// The old read is dropped before the type is looked at, so each early return leaves Set without a
// gateway to rest on. A type other than the three returns with the row's visibility and the status
// list untouched.
void Ruv4000ResourceBrdGatewayTabPage::updateBrdInfo(int nodeNo, int brdNo, int brdType)
{
    board_ = RuvBoardAddress::of(nodeNo, brdNo, brdType);
    // Another board, or its read refused: nothing of the gateway before is set.
    gatewayRead_ = false;
    reads_.forget();
    setGate_->update();
    if (board_.brdType == kSip) {
        GetGatewayInfoSlot();
        setGatewayRowVisible(false);
        return;
    }
    if (board_.brdType != kXoip && board_.brdType != kM3g)
        return;
    GetGatewayInfoSlot();
    setGatewayRowVisible(true);
    char gateway[128] = {};
    const unsigned char log = static_cast<unsigned char>(log2FileFlag);
    // Starts as a failure, so only a call that returned 0 counts as a read. The field is emptied
    // otherwise, and the previous board's gateway does not stay on show.
    int rc = -1;
    {
        // The read Set writes back: the page's fill (the status list above is not).
        RuvFormReads::Filling filling(reads_);
        rc = board_.brdType == kXoip ? OAM_xoip_getgw(board_.value(), gateway, log)
                                     : OAM_m3g_getgw(board_.value(), gateway, log);
    }
    gateway[sizeof gateway - 1] = '\0';
    gatewayRead_ = rc == 0;
    if (!gatewayRead_)
        reads_.forget();
    gatewayEdit_->setText(gatewayRead_ ? fromConsole(gateway) : QString());
    setGate_->update();
}

QString Ruv4000ResourceBrdGatewayTabPage::statusFailedText(int reason) const
{
    char symbol[16] = {};
    getBoardTypeSymbol(board_.brdType, symbol);
    return tr("Error: %1[%2.%3] Get gateway status info failed!")
               .arg(QString::fromLatin1(symbol), QString::number(board_.nodeNo), QString::number(board_.brdNo)) +
           QLatin1Char('\n') + errorText(reason);
}

// Only sends the request; the entries arrive in ProcGetGatewayInfoResultSlot. The browser is
// cleared here because that slot appends. A refused request is reported at once with
// OAM_sr_lasterr(), a later failure with the event's own result.
void Ruv4000ResourceBrdGatewayTabPage::GetGatewayInfoSlot(bool)
{
    std::memset(&statusInfo_, 0, sizeof statusInfo_);
    statusBrowser_->clear();
    if (OAM_com_getgatewaystatus(board_.nodeNo, board_.brdNo, board_.brdType, &statusInfo_, 0x8000, 0,
                                 static_cast<unsigned char>(log2FileFlag)) != 0)
        errorMsgBoxText(statusFailedText(OAM_sr_lasterr()));
}

void Ruv4000ResourceBrdGatewayTabPage::ProcGetGatewayInfoResultSlot(const OAM_EVT_DATA *pEvtData)
{
    // Drops answers that are not for the board on show, such as a late one after the page moved
    // on.
    if (!board_.owns(pEvtData))
        return;
    if (pEvtData->result != 0) {
        statusBrowser_->clear();
        // The event thread waits for this slot: the box comes after it.
        postMsgBoxText(MsgBoxKind::Error, statusFailedText(pEvtData->result));
        return;
    }
    if (!pEvtData->payload)
        return;
    const auto *info = static_cast<const GW_STATUS_INFO *>(pEvtData->payload);
    for (int i = 0; i < info->Num; ++i) {
        const GATEWAY_STATUS &entry = info->StatusInfos[i];
        // An address that fills Ip to its last byte has no terminator, so the length is capped at
        // the field's size.
        const QString ip = fromConsole(QByteArray(entry.Ip, static_cast<int>(strnlen(entry.Ip, sizeof entry.Ip))));
        // One arg() call: the MC's address is never substituted into.
        statusBrowser_->append(tr("IP:%1 Staus:%2").arg(ip, QString::number(entry.State)));
    }
}

void Ruv4000ResourceBrdGatewayTabPage::setGateway(bool)
{
    // Checked again because this is a public slot that can be called without the button.
    if (!setGate_->open())
        return;
    const QString text = gatewayEdit_->text();
    if (!isValidIpAddress(text)) {
        errorMsgBoxText(tr("Error:Invalid Gateway!"));
        return;
    }
    const QByteArray gateway = toConsole(text);
    // Held to the gateway's read: a board changed since is not written.
    RuvWriteHold hold(reads_);
    int rc = 0;
    if (board_.brdType == kXoip) {
        rc = OAM_xoip_setgw(board_.value(), gateway.constData());
    } else if (board_.brdType == kM3g) {
        rc = OAM_m3g_setgw(board_.value(), gateway.constData());
    } else {
        errorMsgBoxText(tr("Error: invalidate board type !"));
        return;
    }
    RuvWriteReport::tellOne(rc, tr("Error: failed set gateway [%1]!"), tr("Info: success set gateway !"));
}

// The constructor calls this too, as the widgets are created without text. Status lines already
// listed keep the language they were written in.
void Ruv4000ResourceBrdGatewayTabPage::retranslateUi()
{
    gatewayLabel_->setText(tr("Gateway:"));
    setButton_->setText(tr("Set"));
    statusLabel_->setText(tr("Gateway Status Info"));
    statusButton_->setText(tr("Get Status Info"));
}

void Ruv4000ResourceBrdGatewayTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

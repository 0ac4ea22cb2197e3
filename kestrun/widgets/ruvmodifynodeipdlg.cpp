/*
 * Shows one node's number, address and netmask, and sends the two edited values to the MC on OK.
 * The opener fills the fields first and may then tie the write to its own read; that order matters
 * because the tie takes the node number from the filled field. Each edit of an address
 * re-evaluates the gate on OK, and the sending slot repeats the gate's checks before it builds the
 * request. The outcome goes to the operator through the write report.
 */
#include "widgets/ruvmodifynodeipdlg.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "mcconfig/inputdialog.h"
#include "base/ruv.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"
#include "telvord.h"

RuvModifyNodeIpDlg::RuvModifyNodeIpDlg(QWidget *parent) : RuvDialog(parent)
{
    prepareInputDialog(this);

    group = new QGroupBox(this);
    nodeLabel = new QLabel(this);
    nodeEdit = new QLineEdit(this);
    // This field is also the only store of the node number: holdTo and modifyNodeIp parse it back
    // from the text, so the operator must not be able to change it.
    nodeEdit->setReadOnly(true);
    ipLabel = new QLabel(this);
    ipEdit = new QLineEdit(this);
    maskLabel = new QLabel(this);
    maskEdit = new QLineEdit(this);

    // Only digits and points can be typed into the two address fields.
    auto *validator =
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0123456789.]+$")), this);
    // The pattern filters characters, not form: 1.2.3 passes it, so judging a whole address is
    // left to isValidIpAddress.
    ipEdit->setValidator(validator);
    maskEdit->setValidator(validator);

    auto *form = new QFormLayout(group);
    form->addRow(nodeLabel, nodeEdit);
    form->addRow(ipLabel, ipEdit);
    form->addRow(maskLabel, maskEdit);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    setupOkCancelButtons(buttonBox->button(QDialogButtonBox::Ok), buttonBox->button(QDialogButtonBox::Cancel));

    auto *column = new QVBoxLayout(this);
    column->addWidget(group);
    column->addWidget(buttonBox);

    connect(buttonBox, &QDialogButtonBox::accepted, this, &RuvModifyNodeIpDlg::modifyNodeIp);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &RuvModifyNodeIpDlg::reject);

    // OK waits for a whole address and netmask: a netmask nobody read is
    // never proposed, so the operator types it.
    okGate = new RuvSetGate(buttonBox->button(QDialogButtonBox::Ok), {}, this);
    okGate->setCondition([this] { return isValidIpAddress(ipEdit->text()) && isValidIpAddress(maskEdit->text()); });
    for (QLineEdit *edit : {ipEdit, maskEdit})
        connect(edit, &QLineEdit::textChanged, okGate, &RuvSetGate::update);

    // Runs last because it sets texts on the labels, the group and the buttons, which must all
    // exist by then.
    retranslateUi();
}

RuvModifyNodeIpDlg::~RuvModifyNodeIpDlg() = default;

void RuvModifyNodeIpDlg::retranslateUi()
{
    group->setTitle(tr("rUV Node Information"));
    nodeLabel->setText(tr("rUV Node No"));
    ipLabel->setText(tr("IP"));
    maskLabel->setText(tr("Netmask"));
    // The box's standard buttons would keep the toolkit's English texts.
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("OK"));
    buttonBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    setWindowTitle(tr("Modify rUV Node base IP address..."));
    // Wide enough for the whole title beside the title bar's icon and buttons.
    constexpr int kTitleBarExtras = 110;
    // Measured again for each language: a title 240 pixels wide gives a minimum of 350.
    setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) + kTitleBarExtras);
}

void RuvModifyNodeIpDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RuvModifyNodeIpDlg::setNodeAddress(int nodeNo, const char *ip, const char *netmask)
{
    nodeEdit->setText(QStringLiteral("%1").arg(nodeNo));
    ipEdit->setText(QStringLiteral("%1").arg(QString::fromLatin1(ip ? ip : "")));
    maskEdit->setText(QString::fromLatin1(netmask ? netmask : ""));
}

void RuvModifyNodeIpDlg::holdTo(const RuvFormReads::Stamp &stamp)
{
    // The stamp is kept for modifyNodeIp, which builds its hold from it at each OK.
    hold_ = stamp;
    // The title marks the node when it changed since the opener read it.
    const RuvUnit node{RuvUnit::Node, nodeEdit->text().toInt()};
    reads_.forget();
    reads_.markRead(node, stamp.readAt(node));
}

void RuvModifyNodeIpDlg::modifyNodeIp()
{
    // As a public slot this can be called without a click on OK, so the gate is asked here too.
    if (!okGate->open())
        return;
    if (!isValidIpAddress(ipEdit->text())) {
        errorMsgBoxText(tr("Error:Invalid IP address!"));
        return;
    }
    if (!isValidIpAddress(maskEdit->text())) {
        errorMsgBoxText(tr("Error:Invalid Netmask!"));
        return;
    }
    const auto node = static_cast<unsigned char>(nodeEdit->text().toInt());
    // Named arrays keep the bytes alive through the call below, which gets bare pointers into
    // them.
    const QByteArray ip = ipEdit->text().toLatin1();
    const QByteArray mask = maskEdit->text().toLatin1();
    // Declared outside the if so that the hold lasts until the write has returned; inside it, the
    // hold would end before the request went out.
    std::optional<RuvWriteHold> hold;
    if (hold_)
        hold.emplace(*hold_);
    // The gate's own refusal (the node changed) is its reason too.
    RuvWriteReport::tellOne(OAM_mc_modifynodeip(node, ip.constData(), mask.constData()),
                            tr("Error: Modify RUV Node IP failure! for [%1]"), tr("Info: Modify RUV Node IP Success!"));
}

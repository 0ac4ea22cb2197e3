/*
 * Asks for an address, a port and two options, and accepts the dialog once the address is valid.
 * setIp and setPort just store their values; exec copies them into the fields, and ip() and port()
 * read the fields back into the stored values. So the setters come before exec and the getters
 * after an accepted run, since reading after a cancelled one would store what was typed there. The
 * check boxes are set and read directly.
 */
#include "mcipsetdlg.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "mcconfig/inputdialog.h"
#include "ruv.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"

McIpSetDlg::McIpSetDlg(QWidget *parent) : RuvDialog(parent)
{
    prepareInputDialog(this);
    // Where to connect: typed while the link is down, among other times.
    keepOpenOnCloseAll();

    ipGroup = new QGroupBox(this);
    ipLabel = new QLabel(this);
    ipEdit = new QLineEdit(this);
    ipEdit->setObjectName(QStringLiteral("ipEdit"));
    portLabel = new QLabel(this);
    portEdit = new QLineEdit(this);
    portEdit->setObjectName(QStringLiteral("portEdit"));
    autoConnectBox = new QCheckBox(this);
    autoConnectBox->setObjectName(QStringLiteral("autoConnectBox"));
    userLoginBox = new QCheckBox(this);
    userLoginBox->setObjectName(QStringLiteral("userLoginBox"));
    okBtn = new QPushButton(this);
    cancelBtn = new QPushButton(this);

    // The group's layout makes the labels and fields children of ipGroup, although they were
    // created under the dialog.
    auto *ipRow = new QHBoxLayout(ipGroup);
    ipRow->addWidget(ipLabel);
    ipRow->addWidget(ipEdit);
    ipRow->addWidget(portLabel);
    ipRow->addWidget(portEdit);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addWidget(autoConnectBox);
    buttonRow->addWidget(userLoginBox);
    buttonRow->addWidget(cancelBtn);
    buttonRow->addWidget(okBtn);

    auto *column = new QVBoxLayout(this);
    column->addWidget(ipGroup);
    column->addLayout(buttonRow);

    autoConnectBox->setChecked(true);
    userLoginBox->setChecked(false);

    // Limits typing to digits and dots, which does not yet make an address; okBtnProc checks the
    // whole text.
    ipEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0123456789.]+$")), ipEdit));
    RuvNumberEdit::limit(portEdit, 0, 65535);

    setupOkCancelButtons(okBtn, cancelBtn);
    RuvNumberEdit::requireComplete(new RuvSetGate(okBtn, {}, this), {portEdit});
    connect(okBtn, &QPushButton::pressed, this, &McIpSetDlg::okBtnProc);
    connect(cancelBtn, &QPushButton::pressed, this, &McIpSetDlg::reject);

    retranslateUi();
}

void McIpSetDlg::setIp(const char *ip) { storedIp = QString::fromLatin1(ip ? ip : ""); }

void McIpSetDlg::setPort(unsigned short port) { storedPort = port; }

QString McIpSetDlg::ip()
{
    storedIp = ipEdit->text();
    return storedIp;
}

unsigned short McIpSetDlg::port()
{
    // Decimal digits (the validator lets nothing else in); the low 16 bits
    // of the number however long it is, 0 for an empty field.
    unsigned value = 0;
    // Masking at each step gives the same low 16 bits as masking at the end, and keeps the number
    // below 655360, so it cannot overflow. 70000 comes out as 4464.
    for (const QChar c : portEdit->text()) {
        if (c.isDigit())
            value = (value * 10 + static_cast<unsigned>(c.digitValue())) & 0xFFFFu;
    }
    storedPort = static_cast<unsigned short>(value);
    return storedPort;
}

void McIpSetDlg::setAutoConnect(bool on)
{
    storedAutoConnect = on ? 1 : 0;
    autoConnectBox->setChecked(on);
}

void McIpSetDlg::setUserLogin(bool on) { userLoginBox->setChecked(on); }

unsigned char McIpSetDlg::autoConnect()
{
    storedAutoConnect = autoConnectBox->isChecked() ? 1 : 0;
    return storedAutoConnect;
}

unsigned char McIpSetDlg::userLogin()
{
    storedUserLogin = userLoginBox->isChecked() ? 1 : 0;
    return storedUserLogin;
}

int McIpSetDlg::exec()
{
    // What an earlier, cancelled run typed is forgotten here.
    ipEdit->setText(storedIp);
    portEdit->setText(QString::number(storedPort));
    return QDialog::exec();
}

void McIpSetDlg::okBtnProc()
{
    // With an address that fails the test the dialog stays open and keeps the typed text for
    // correcting.
    if (isValidIpAddress(ipEdit->text()))
        accept();
    else
        errorMsgBox(QT_TRANSLATE_NOOP("QObject", "Error:Invalid IP address!"));
}

void McIpSetDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Runs at the end of the constructor, when the widgets exist, and on a language change. Visible
// texts belong here, or they would stay in the old language; the contents of the fields are not
// touched.
void McIpSetDlg::retranslateUi()
{
    setWindowTitle(tr("Setup MC IP"));
    ipGroup->setTitle(tr("MC IP"));
    ipLabel->setText(tr("IP"));
    portLabel->setText(tr("Port"));
    autoConnectBox->setText(tr("Auto connect"));
    userLoginBox->setText(tr("User Login"));
    okBtn->setText(tr("OK"));
    cancelBtn->setText(tr("Cancel"));
}

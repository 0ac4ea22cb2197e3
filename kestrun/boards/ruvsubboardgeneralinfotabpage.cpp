#include "ruvsubboardgeneralinfotabpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cstring>

#include "boards/ruvcallresult.h"
#include "ruv.h"
#include "telvord.h"
#include "widgets/pinghost.h"

namespace {

QLineEdit *filteredEdit(QWidget *parent, const char *pattern)
{
    auto *edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), parent));
    return edit;
}

// The SNTP and second-port boxes share one grid: label and field in
// columns 0 and 1, a check box or button centred in column 2.
QGridLayout *settingGrid(QGroupBox *box)
{
    auto *grid = new QGridLayout(box);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 2);
    grid->setColumnMinimumWidth(2, 200);
    return grid;
}

void addSettingRow(QGridLayout *grid, int row, QLabel *label, QLineEdit *edit, QWidget *action)
{
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(edit, row, 1, Qt::AlignLeft);
    if (action)
        grid->addWidget(action, row, 2, Qt::AlignCenter);
}

// Copies text into a zeroed 32-byte field (at most 31 bytes) and trims it.
void trimmedField(const QByteArray &text, char (&field)[32])
{
    std::memset(field, 0, sizeof field);
    std::strncpy(field, text.constData(), sizeof field - 1);
    trimChar(field, ' ');
    trimChar(field, '\t');
}

}  // namespace

RuvSubBoardGeneralInfoTabPage::RuvSubBoardGeneralInfoTabPage(QWidget *parent) : QWidget(parent)
{
    generalPageInfo = new GENERAL_PAGE_INFO{};
    GENERAL_PAGE_INFO &info = *generalPageInfo;

    infoBox_ = new QGroupBox(this);
    infoBox_->setMaximumSize(800, 180);
    hdVerLabel_ = new QLabel(infoBox_);
    brVerLabel_ = new QLabel(infoBox_);
    fwVerLabel_ = new QLabel(infoBox_);
    serialLabel_ = new QLabel(infoBox_);
    info.hdVerEdit = new QLineEdit(infoBox_);
    info.brVerEdit = new QLineEdit(infoBox_);
    info.fwVerEdit = new QLineEdit(infoBox_);
    info.serialNoEdit = new QLineEdit(infoBox_);
    auto *infoGrid = new QGridLayout(infoBox_);
    infoGrid->addWidget(hdVerLabel_, 0, 0);
    infoGrid->addWidget(info.hdVerEdit, 0, 1);
    infoGrid->addWidget(brVerLabel_, 0, 2);
    infoGrid->addWidget(info.brVerEdit, 0, 3);
    infoGrid->addWidget(fwVerLabel_, 1, 0);
    infoGrid->addWidget(info.fwVerEdit, 1, 1);
    infoGrid->addWidget(serialLabel_, 2, 0);
    infoGrid->addWidget(info.serialNoEdit, 2, 1);

    const char *address = "[0123456789.]+$";
    sntpBox_ = new QGroupBox(this);
    sntpBox_->setMaximumSize(800, 90);
    sntpIpLabel_ = new QLabel(sntpBox_);
    sntpIntervalLabel_ = new QLabel(sntpBox_);
    info.sntpServerEdit = filteredEdit(sntpBox_, address);
    info.sntpIntervalEdit = filteredEdit(sntpBox_, "[0-9]+$");
    sntpSetButton_ = new QPushButton(sntpBox_);
    QGridLayout *sntpGrid = settingGrid(sntpBox_);
    addSettingRow(sntpGrid, 0, sntpIpLabel_, info.sntpServerEdit, nullptr);
    addSettingRow(sntpGrid, 1, sntpIntervalLabel_, info.sntpIntervalEdit, sntpSetButton_);

    secondBox_ = new QGroupBox(this);
    secondBox_->setMaximumSize(800, 90);
    secondIpLabel_ = new QLabel(secondBox_);
    secondMaskLabel_ = new QLabel(secondBox_);
    info.secondIpEdit = filteredEdit(secondBox_, address);
    info.secondNetmaskEdit = filteredEdit(secondBox_, address);
    forcedCheck_ = new QCheckBox(secondBox_);
    secondIpSetButton_ = new QPushButton(secondBox_);
    QGridLayout *secondGrid = settingGrid(secondBox_);
    addSettingRow(secondGrid, 0, secondIpLabel_, info.secondIpEdit, forcedCheck_);
    addSettingRow(secondGrid, 1, secondMaskLabel_, info.secondNetmaskEdit, secondIpSetButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(infoBox_);
    layout->addWidget(sntpBox_);
    layout->addWidget(secondBox_);
    layout->addStretch();

    connect(sntpSetButton_, &QPushButton::clicked, this, &RuvSubBoardGeneralInfoTabPage::settingSntpParam);
    connect(secondIpSetButton_, &QPushButton::clicked, this, &RuvSubBoardGeneralInfoTabPage::settingSecondIpParam);
    retranslateUi();
}

RuvSubBoardGeneralInfoTabPage::~RuvSubBoardGeneralInfoTabPage() { delete generalPageInfo; }

void RuvSubBoardGeneralInfoTabPage::setControlsEnabled(bool on)
{
    // The group boxes carry their labels, fields and buttons with them.
    for (QGroupBox *box : {infoBox_, sntpBox_, secondBox_}) {
        box->setEnabled(on);
        for (QWidget *child : box->findChildren<QWidget *>())
            child->setEnabled(on);
    }
    controlsEnabled = on ? 1 : 0;
}

void RuvSubBoardGeneralInfoTabPage::enableControls() { setControlsEnabled(true); }

void RuvSubBoardGeneralInfoTabPage::disableControls() { setControlsEnabled(false); }

void RuvSubBoardGeneralInfoTabPage::settingSntpParam(bool)
{
    const GENERAL_PAGE_INFO &info = *generalPageInfo;
    const QString server = info.sntpServerEdit->text();
    if (!isValidIpAddress(server)) {
        errorMsgBoxText(tr("Error:Invalid IP address!"));
        return;
    }
    const uint32_t interval = info.sntpIntervalEdit->text().toUInt(nullptr, 10);
    showCallResult(OAM_com_setsntpparm(info.nodeNo & 0xFF, info.brdNo & 0xFF, info.brdType & 0xFF,
                                       toConsole(server).constData(), interval),
                   tr("Error: failed to setting sntp parameters [%1]!"), tr("Info: success to setting sntp parameters"));
}

void RuvSubBoardGeneralInfoTabPage::settingSecondIpParam(bool)
{
    const GENERAL_PAGE_INFO &info = *generalPageInfo;
    const QString ip = info.secondIpEdit->text();
    const QString mask = info.secondNetmaskEdit->text();
    if (!isValidIpAddress(ip)) {
        errorMsgBoxText(tr("Error:Invalid IP address!"));
        return;
    }
    if (!isValidIpAddress(mask)) {
        errorMsgBoxText(tr("Error:Invalid Netmask!"));
        return;
    }
    const int node = info.nodeNo & 0xFF;
    const int board = info.brdNo & 0xFF;
    const int type = info.brdType & 0xFF;
    char current[32] = {};
    char currentMask[32] = {};
    OAM_com_getnet2cfg(node, board, type, current, currentMask, static_cast<unsigned char>(log2FileFlag));
    current[sizeof current - 1] = '\0';
    trimChar(current, ' ');
    trimChar(current, '\t');
    char wanted[32];
    trimmedField(toConsole(ip), wanted);

    // An address that answers belongs to someone already, unless it is the
    // board's own.
    if (forcedCheck_->isChecked() && pingWithPinger(wanted) == 0 && std::strcmp(wanted, current) != 0) {
        errorMsgBoxText(tr("Error: set second net interface failure, ip address has exist !"));
        return;
    }
    // A refusal shows nothing but the reason.
    showCallResult(OAM_com_setnet2cfg(node, board, type, toConsole(ip).constData(), toConsole(mask).constData()),
                   QStringLiteral("%1"), tr("Info: success to setting second net interface parameters"));
}

void RuvSubBoardGeneralInfoTabPage::retranslateUi()
{
    infoBox_->setTitle(tr("Board Information "));
    hdVerLabel_->setText(tr("Hardware Version"));
    brVerLabel_->setText(tr("Branch Version"));
    fwVerLabel_->setText(tr("Firmware Version"));
    serialLabel_->setText(tr("Serial Number"));
    sntpBox_->setTitle(tr("SNTP setting"));
    sntpIpLabel_->setText(tr("   IP"));
    sntpIntervalLabel_->setText(tr("   Interval"));
    sntpSetButton_->setText(tr("Set"));
    secondBox_->setTitle(tr("Second Port IP config"));
    secondIpLabel_->setText(tr("   IP"));
    secondMaskLabel_->setText(tr("   Netmask"));
    forcedCheck_->setText(tr("Forced Setting"));
    secondIpSetButton_->setText(tr("Set"));
}

void RuvSubBoardGeneralInfoTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

#include "ruvsubboardgeneralinfotabpage.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "boards/ruvboardsettings.h"
#include "boards/ruvsettinggrid.h"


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
    info.sntpServerEdit = RuvSettingGrid::filteredEdit(sntpBox_, address);
    info.sntpIntervalEdit = RuvSettingGrid::filteredEdit(sntpBox_, "[0-9]+$");
    sntpSetButton_ = new QPushButton(sntpBox_);
    QGridLayout *sntpGrid = RuvSettingGrid::grid(sntpBox_);
    RuvSettingGrid::addRow(sntpGrid, 0, sntpIpLabel_, info.sntpServerEdit, nullptr);
    RuvSettingGrid::addRow(sntpGrid, 1, sntpIntervalLabel_, info.sntpIntervalEdit, sntpSetButton_);

    secondBox_ = new QGroupBox(this);
    secondBox_->setMaximumSize(800, 90);
    secondIpLabel_ = new QLabel(secondBox_);
    secondMaskLabel_ = new QLabel(secondBox_);
    info.secondIpEdit = RuvSettingGrid::filteredEdit(secondBox_, address);
    info.secondNetmaskEdit = RuvSettingGrid::filteredEdit(secondBox_, address);
    forcedCheck_ = new QCheckBox(secondBox_);
    secondIpSetButton_ = new QPushButton(secondBox_);
    QGridLayout *secondGrid = RuvSettingGrid::grid(secondBox_);
    RuvSettingGrid::addRow(secondGrid, 0, secondIpLabel_, info.secondIpEdit, forcedCheck_);
    RuvSettingGrid::addRow(secondGrid, 1, secondMaskLabel_, info.secondNetmaskEdit, secondIpSetButton_);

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
    RuvBoardSettings::setSntp({info.nodeNo, info.brdNo, info.brdType}, info.sntpServerEdit->text(),
                              info.sntpIntervalEdit->text().toUInt(nullptr, 10), tr("Error:Invalid IP address!"),
                              tr("Error: failed to setting sntp parameters [%1]!"),
                              tr("Info: success to setting sntp parameters"));
}

void RuvSubBoardGeneralInfoTabPage::settingSecondIpParam(bool)
{
    const GENERAL_PAGE_INFO &info = *generalPageInfo;
    RuvBoardSettings::setSecondPort({info.nodeNo, info.brdNo, info.brdType}, info.secondIpEdit->text(),
                                    info.secondNetmaskEdit->text(), forcedCheck_->isChecked(),
                                    {tr("Error:Invalid IP address!"), tr("Error:Invalid Netmask!"),
                                     tr("Error: set second net interface failure, ip address has exist !"),
                                     tr("Info: success to setting second net interface parameters")});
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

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
    QLabel *versionLabels[4];
    QLineEdit *versionEdits[4];
    for (int i = 0; i < 4; ++i) {
        versionLabels[i] = new QLabel(infoBox_);
        versionEdits[i] = new QLineEdit(infoBox_);
    }
    RuvSettingGrid::placeVersions(infoBox_, versionLabels, versionEdits);
    hdVerLabel_ = versionLabels[0];
    brVerLabel_ = versionLabels[1];
    fwVerLabel_ = versionLabels[2];
    serialLabel_ = versionLabels[3];
    info.hdVerEdit = versionEdits[0];
    info.brVerEdit = versionEdits[1];
    info.fwVerEdit = versionEdits[2];
    info.serialNoEdit = versionEdits[3];

    QLabel *labels[2];
    QLineEdit *edits[2];
    sntpSetButton_ = new QPushButton;
    sntpBox_ = RuvSettingGrid::settingBox(this, labels, edits, {RuvSettingGrid::kAddressPattern, "[0-9]+$"}, nullptr,
                                          sntpSetButton_);
    sntpIpLabel_ = labels[0];
    sntpIntervalLabel_ = labels[1];
    info.sntpServerEdit = edits[0];
    info.sntpIntervalEdit = edits[1];

    forcedCheck_ = new QCheckBox;
    secondIpSetButton_ = new QPushButton;
    secondBox_ = RuvSettingGrid::settingBox(this, labels, edits,
                                            {RuvSettingGrid::kAddressPattern, RuvSettingGrid::kAddressPattern},
                                            forcedCheck_, secondIpSetButton_);
    secondIpLabel_ = labels[0];
    secondMaskLabel_ = labels[1];
    info.secondIpEdit = edits[0];
    info.secondNetmaskEdit = edits[1];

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

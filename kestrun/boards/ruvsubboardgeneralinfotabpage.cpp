/*
 * Assembles the tab from ready-made group boxes and sends the board's SNTP and second-port
 * settings when a Set is clicked. The constructor stores the edit fields in the shared
 * GENERAL_PAGE_INFO; the owning dialog writes the board's address and values through it, and both
 * slots read them back at the moment of the click. The two read flags start false and decide,
 * through the gates and again inside the slots, whether anything may be sent, so setSettingsRead
 * has to be called after a successful read.
 */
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
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"


RuvSubBoardGeneralInfoTabPage::RuvSubBoardGeneralInfoTabPage(QWidget *parent) : QWidget(parent)
{
    // Value-initialised, so the board address starts as 0/0/0 until an owner writes it. Owners
    // keep this pointer, so the struct must not be replaced while the page lives.
    generalPageInfo = new GENERAL_PAGE_INFO{};
    GENERAL_PAGE_INFO &info = *generalPageInfo;

    const RuvSettingGrid::GeneralBoxes w = RuvSettingGrid::generalBoxes(this);
    // The arrays are matched by position: 0 hardware, 1 branch, 2 firmware, 3 serial. Labels and
    // edits have to follow the same order, or a value appears under the wrong title.
    infoBox_ = w.infoBox;
    hdVerLabel_ = w.versionLabels[0];
    brVerLabel_ = w.versionLabels[1];
    fwVerLabel_ = w.versionLabels[2];
    serialLabel_ = w.versionLabels[3];
    info.hdVerEdit = w.versionEdits[0];
    info.brVerEdit = w.versionEdits[1];
    info.fwVerEdit = w.versionEdits[2];
    info.serialNoEdit = w.versionEdits[3];
    sntpBox_ = w.sntpBox;
    sntpIpLabel_ = w.sntpLabels[0];
    sntpIntervalLabel_ = w.sntpLabels[1];
    info.sntpServerEdit = w.sntpEdits[0];
    info.sntpIntervalEdit = w.sntpEdits[1];
    sntpSetButton_ = w.sntpSet;
    sntpGate_ = w.sntpGate;
    secondBox_ = w.secondBox;
    secondIpLabel_ = w.secondLabels[0];
    secondMaskLabel_ = w.secondLabels[1];
    info.secondIpEdit = w.secondEdits[0];
    info.secondNetmaskEdit = w.secondEdits[1];
    forcedCheck_ = w.forced;
    secondIpSetButton_ = w.secondSet;

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(infoBox_);
    layout->addWidget(sntpBox_);
    layout->addWidget(secondBox_);
    layout->addStretch();

    // SNTP's Set also waits for a whole interval.
    RuvNumberEdit::requireComplete(sntpGate_, {info.sntpIntervalEdit}, [this] { return sntpRead_; });
    secondGate_ = new RuvSetGate(secondIpSetButton_, {}, this);
    // The condition reads the flag when it is evaluated, which is why setSettingsRead calls
    // update() on the gate after changing it.
    secondGate_->setCondition([this] { return secondRead_; });
    connect(sntpSetButton_, &QPushButton::clicked, this, &RuvSubBoardGeneralInfoTabPage::settingSntpParam);
    connect(secondIpSetButton_, &QPushButton::clicked, this, &RuvSubBoardGeneralInfoTabPage::settingSecondIpParam);
    retranslateUi();
}

// Frees the struct alone, not the edits it points to; a copy of the pointer held by an owner is
// invalid from here on.
RuvSubBoardGeneralInfoTabPage::~RuvSubBoardGeneralInfoTabPage() { delete generalPageInfo; }

void RuvSubBoardGeneralInfoTabPage::setControlsEnabled(bool on)
{
    // The group boxes carry their labels, fields and buttons with them.
    for (QGroupBox *box : {infoBox_, sntpBox_, secondBox_}) {
        box->setEnabled(on);
        // In Qt a child that was disabled explicitly does not come back with its parent, so the
        // children are switched one by one. This also switches on the Set buttons, and the second
        // port group even if an owner had disabled it on its own.
        for (QWidget *child : box->findChildren<QWidget *>())
            child->setEnabled(on);
    }
    // Enabled again, each Set still waits for its settings.
    if (on) {
        sntpGate_->update();
        secondGate_->update();
    }
    controlsEnabled = on ? 1 : 0;
}

void RuvSubBoardGeneralInfoTabPage::setSettingsRead(bool sntp, bool secondPort)
{
    // Both flags are stored before either gate updates, because the gates' conditions read them.
    sntpRead_ = sntp;
    secondRead_ = secondPort;
    // A disabled page's group boxes keep their Sets disabled with them.
    sntpGate_->update();
    secondGate_->update();
}

void RuvSubBoardGeneralInfoTabPage::enableControls() { setControlsEnabled(true); }

void RuvSubBoardGeneralInfoTabPage::disableControls() { setControlsEnabled(false); }

void RuvSubBoardGeneralInfoTabPage::settingSntpParam(bool)
{
    const GENERAL_PAGE_INFO &info = *generalPageInfo;
    // Only an interval shown whole, of settings that were read (Set waits).
    const std::optional<qint64> interval = RuvNumberEdit::value(info.sntpIntervalEdit);
    if (!interval || !sntpRead_)
        return;
    // Lives until the slot returns, so the hold spans the whole setSntp call.
    RuvWriteHold hold(sntpReads_);
    RuvBoardSettings::setSntp({info.nodeNo, info.brdNo, info.brdType}, info.sntpServerEdit->text(),
                              static_cast<uint32_t>(*interval), tr("Error:Invalid IP address!"),
                              tr("Error: failed to setting sntp parameters [%1]!"),
                              tr("Info: success to setting sntp parameters"));
}

void RuvSubBoardGeneralInfoTabPage::settingSecondIpParam(bool)
{
    if (!secondRead_)
        return;
    // What the fields show was read by the form's fill, not by the read inside the setting.
    RuvWriteHold hold(secondReads_);
    const GENERAL_PAGE_INFO &info = *generalPageInfo;
    // Address and netmask go as typed; this slot does not parse them and hands over the message
    // for each outcome.
    RuvBoardSettings::setSecondPort({info.nodeNo, info.brdNo, info.brdType}, info.secondIpEdit->text(),
                                    info.secondNetmaskEdit->text(), forcedCheck_->isChecked(),
                                    {tr("Error:Invalid IP address!"), tr("Error:Invalid Netmask!"),
                                     tr("Error: set second net interface failure, ip address has exist !"),
                                     tr("Info: success to setting second net interface parameters")});
}

void RuvSubBoardGeneralInfoTabPage::retranslateUi()
{
    // The leading and trailing spaces belong to the translation keys; changing them loses the
    // existing translations.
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

/*
 * Shows the general data of a mother board and offers three actions on it: reset, SNTP settings
 * and backup IP settings. Each action waits until the data it depends on is reported as read,
 * through setBoardRead for the reset and setSettingsRead for the other two; the flags set there
 * drive the buttons and are tested again in the slots. The MB_GENERAL_INFO owned by the tab holds
 * the edits and also the node, board number and type the slots address, so these must match the
 * board shown. Each slot takes a hold on reads_ before it acts.
 */
#include "mothergeneraltab.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

#include <telvord.h>

#include "boards/ruvboardsettings.h"
#include "boards/ruvsettinggrid.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"

MotherGeneralTab::MotherGeneralTab(QWidget *parent) : QWidget(parent)
{
    // Allocated first because the widgets below are stored in it, and retranslateUi uses its
    // statusLabel without a test.
    generalInfo = new MB_GENERAL_INFO{};
    MB_GENERAL_INFO &info = *generalInfo;

    auto *stateBox = new QGroupBox(this);
    info.statusLabel = new QLabel(stateBox);
    connectIpLabel_ = new QLabel(stateBox);
    portLabel_ = new QLabel(stateBox);
    netmaskLabel_ = new QLabel(stateBox);
    info.connectIpEdit = new QLineEdit(stateBox);
    info.connectPortEdit = new QLineEdit(stateBox);
    connectNetmaskEdit_ = new QLineEdit(stateBox);
    for (QLineEdit *edit : {info.connectIpEdit, info.connectPortEdit, connectNetmaskEdit_})
        edit->setReadOnly(true);
    resetButton_ = new QPushButton(stateBox);
    auto *stateRow = new QHBoxLayout(stateBox);
    stateRow->addWidget(info.statusLabel);
    stateRow->addStretch();
    stateRow->addWidget(connectIpLabel_);
    stateRow->addWidget(info.connectIpEdit);
    stateRow->addWidget(portLabel_);
    stateRow->addWidget(info.connectPortEdit);
    stateRow->addWidget(netmaskLabel_);
    stateRow->addWidget(connectNetmaskEdit_);
    stateRow->addStretch();
    stateRow->addWidget(resetButton_);

    // The shared builder returns its widgets in arrays whose index carries the meaning: 0
    // hardware, 1 branch, 2 firmware, 3 serial number. retranslateUi names versionLabels_ in the
    // same order, so changing one order without the other would put a value under the wrong label.
    const RuvSettingGrid::GeneralBoxes w = RuvSettingGrid::generalBoxes(this);
    infoBox_ = w.infoBox;
    std::copy(std::begin(w.versionLabels), std::end(w.versionLabels), versionLabels_);
    info.hardwareVersionEdit = w.versionEdits[0];
    info.branchVersionEdit = w.versionEdits[1];
    info.firmwareVersionEdit = w.versionEdits[2];
    info.serialNumberEdit = w.versionEdits[3];
    sntpBox_ = w.sntpBox;
    sntpIpLabel_ = w.sntpLabels[0];
    sntpIntervalLabel_ = w.sntpLabels[1];
    info.sntpIpEdit = w.sntpEdits[0];
    info.sntpIntervalEdit = w.sntpEdits[1];
    sntpSetButton_ = w.sntpSet;
    // The builder's general-purpose second box becomes the backup IP box here, and
    // settingSecondIpParam reads its edits and check box.
    backupBox_ = w.secondBox;
    backupIpLabel_ = w.secondLabels[0];
    backupNetmaskLabel_ = w.secondLabels[1];
    info.backupIpEdit = w.secondEdits[0];
    info.backupNetmaskEdit = w.secondEdits[1];
    info.backupIpEdit->setMaximumWidth(150);
    info.backupNetmaskEdit->setMaximumWidth(150);
    forcedSettingCheckBox_ = w.forced;
    backupSetButton_ = w.secondSet;
    // Nothing unread is written: each Set waits for its settings' read
    // (SNTP's for a whole interval too).
    sntpGate_ = w.sntpGate;
    RuvNumberEdit::requireComplete(sntpGate_, {info.sntpIntervalEdit}, [this] { return sntpRead_; });
    backupGate_ = new RuvSetGate(backupSetButton_, {}, this);
    backupGate_->setCondition([this] { return backupRead_; });
    backupGate_->update();

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(stateBox);
    layout->addWidget(infoBox_);
    layout->addWidget(sntpBox_);
    layout->addWidget(backupBox_);
    layout->addStretch();

    connect(resetButton_, &QPushButton::clicked, this, &MotherGeneralTab::resetMotherBoard);
    // Reset starts disabled and stays so until a caller reports the board's state as read.
    setBoardRead(false);
    connect(sntpSetButton_, &QPushButton::clicked, this, &MotherGeneralTab::settingSntpParam);
    connect(backupSetButton_, &QPushButton::clicked, this, &MotherGeneralTab::settingSecondIpParam);
    retranslateUi();
}

// Frees only the struct. The widgets its members point to have Qt parents inside the tab and are
// deleted with them afterwards.
MotherGeneralTab::~MotherGeneralTab() { delete generalInfo; }

// Looks a text up under the name of the object's actual class first, so a derived tab can have its
// own wording, and then under this class's name. During this class's constructor metaObject cannot
// name a derived class yet, so texts set there come from the base lookup; a derived tab gets its
// own wording from a later retranslateUi.
QString MotherGeneralTab::trText(const char *source) const
{
    const QString own = QCoreApplication::translate(metaObject()->className(), source);
    // translate returns the source text when it finds nothing, which is how a miss is recognised.
    // A translation identical to its source also counts as a miss and takes the fallback.
    if (own != QString::fromUtf8(source))
        return own;
    return QCoreApplication::translate("MotherGeneralTab", source);
}

void MotherGeneralTab::retranslateUi()
{
    MB_GENERAL_INFO &info = *generalInfo;
    // QT_TRANSLATE_NOOP only marks the text for extraction under the context it names and yields
    // the plain source; the lookup happens in trText at run time.
    info.statusLabel->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Status>")));
    info.statusLabel->setFont(QFont(QStringLiteral("Times"), 12, 75, false));
    connectIpLabel_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "ConnectIP:")));
    portLabel_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Port:")));
    netmaskLabel_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "NetMask:")));
    resetButton_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Reset")));
    infoBox_->setTitle(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Board Information")));
    versionLabels_[0]->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Hardware Version")));
    versionLabels_[1]->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Branch Version")));
    versionLabels_[2]->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Firmware Version")));
    versionLabels_[3]->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Serial Number")));
    sntpBox_->setTitle(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "SNTP setting")));
    sntpIpLabel_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "   IP")));
    sntpIntervalLabel_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "   Interval")));
    sntpSetButton_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Set")));
    backupBox_->setTitle(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "MB Backup IP config")));
    backupIpLabel_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "   IP")));
    backupNetmaskLabel_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "   Netmask")));
    forcedSettingCheckBox_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Forced Setting")));
    backupSetButton_->setText(trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Set")));
}

void MotherGeneralTab::setConnectAddress(const QString &ip, ulong port)
{
    generalInfo->connectIpEdit->setText(ip);
    generalInfo->connectPortEdit->setText(QString::number(port));
}

void MotherGeneralTab::setConnectNetmask(const QString &mask) { connectNetmaskEdit_->setText(mask); }

void MotherGeneralTab::setSettingsRead(bool sntp, bool backup)
{
    // The gates' conditions read these flags but are not told when they change, so both updates
    // must come after the assignments. Updating first would leave the buttons showing the previous
    // state.
    sntpRead_ = sntp;
    backupRead_ = backup;
    sntpGate_->update();
    backupGate_->update();
}

void MotherGeneralTab::setBoardRead(bool read)
{
    // The flag is kept beside the button's state because resetMotherBoard tests it itself.
    boardRead_ = read;
    resetButton_->setEnabled(read);
}

void MotherGeneralTab::resetMotherBoard(bool)
{
    // A board whose state was not read is not reset, however Reset was pressed.
    if (!boardRead_)
        return;
    // The node the tab was filled from, whatever the question's loop reads.
    const RuvWriteHold hold(reads_);
    // Any answer other than Ok, including closing the box, leaves the board untouched.
    if (warningMsgBoxText(trText(QT_TRANSLATE_NOOP(
            "MotherGeneralTab", "Warning: Reset this mother board, the connection with MC will be lost. On reseting, all "
                                "daugter board on it will be reset at the same time. Do you continue?"))) !=
        QMessageBox::Ok)
        return;
    // Taken after the answer, yet still the board the question was about, because the hold was in
    // place while the box was open.
    const unsigned char node = static_cast<unsigned char>(generalInfo->nodeno);
    // The board goes down whatever the answer says; the views show it as
    // resetting either way. A refusal is logged like every failed reset.
    if (OAM_mb_resetcomponent(node, 0) != 0) {
        const QString failure =
            trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Error: Reset mother board[%1.%2] failure [%3]!"));
        // The two-argument arg fills %1 and %2 in one pass and leaves %3 open in the text handed
        // on. For node 3 that text reads "Error: Reset mother board[3.0] failure [%3]!" in
        // English.
        reportRefusedAction(failure.arg(QString::number(node), QStringLiteral("0")), true);
    }
    addResetMotherBoardInfo(node);
}

void MotherGeneralTab::settingSntpParam(bool)
{
    const MB_GENERAL_INFO &info = *generalInfo;
    // Only an interval shown whole (Set waits for one): an empty one after
    // a failed read is never written as 0.
    const std::optional<qint64> interval = RuvNumberEdit::value(info.sntpIntervalEdit);
    // The first test asks whether there is a value, not whether it is zero: an interval holding 0
    // goes on, an empty one stops here. The read flag is tested again because the slot can be
    // called without the button.
    if (!interval || !sntpRead_)
        return;
    const RuvWriteHold hold(reads_);
    // The three numbers in braces address the board. The IP goes along as typed, together with the
    // texts for a bad address, a failed write and a success. The cast relies on the edit keeping
    // the interval within 32 bits: 4294967296 would become 0.
    RuvBoardSettings::setSntp({info.nodeno, info.brdno, info.brdtype}, info.sntpIpEdit->text(),
                              static_cast<uint32_t>(*interval),
                              trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Error:Invalid IP address!")),
                              trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Error: failed to setting sntp parameters [%1]!")),
                              trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Info: success to setting sntp parameters")));
}

void MotherGeneralTab::settingSecondIpParam(bool)
{
    // Repeats the gate's condition, so a direct call cannot write backup settings that were not
    // read.
    if (!backupRead_)
        return;
    // Held to the fill: the read of the present address inside the Set
    // renews nothing.
    const RuvWriteHold hold(reads_);
    const MB_GENERAL_INFO &info = *generalInfo;
    // Address, netmask and the Forced Setting tick are handed over in one call. The four texts are
    // matched by position: bad address, bad netmask, address already in use, success. Reordering
    // them would show the wrong message for a result.
    RuvBoardSettings::setSecondPort(
        {info.nodeno, info.brdno, info.brdtype}, info.backupIpEdit->text(), info.backupNetmaskEdit->text(),
        forcedSettingCheckBox_->isChecked(),
        {trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Error:Invalid IP address!")),
         trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Error:Invalid Netmask!")),
         trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Error: set backup ip failure, ip address has exist !")),
         trText(QT_TRANSLATE_NOOP("MotherGeneralTab", "Info: success to setting backup ip parameters"))});
}

void MotherGeneralTab::changeEvent(QEvent *event)
{
    // The object is fully built by the time this event arrives, so trText can find a derived
    // class's own wording here.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

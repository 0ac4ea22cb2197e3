// The "General" tab of the mother-board dialogs: the board's state and the
// address by which the MC reaches it, its versions, and three actions:
// reset the mother board, set its SNTP server, set its backup IP (second
// port). The hosting dialog fills the fields and says which it read; the
// tab reads nothing itself. Its writes are held to the dialog's fill of it
// (the reads when the dialog opens), never to the dialog's 2-s refresh.
#ifndef KESTRUN_MOTHERGENERALTAB_H
#define KESTRUN_MOTHERGENERALTAB_H

#include <QWidget>

#include "widgets/ruvformreads.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvSetGate;

// Shared by the hosting dialog and the tab: the board the tab acts on and
// the widgets the dialog fills.
struct MB_GENERAL_INFO {
    int nodeno;
    int brdno;
    int brdtype;
    QLabel *statusLabel;
    QLineEdit *hardwareVersionEdit;
    QLineEdit *branchVersionEdit;
    QLineEdit *firmwareVersionEdit;
    QLineEdit *serialNumberEdit;
    QLineEdit *sntpIpEdit;
    QLineEdit *sntpIntervalEdit;
    QLineEdit *backupIpEdit;
    QLineEdit *backupNetmaskEdit;
    QLineEdit *connectIpEdit;
    QLineEdit *connectPortEdit;
};

class MotherGeneralTab : public QWidget {
    Q_OBJECT
public:
    explicit MotherGeneralTab(QWidget *parent = nullptr);
    ~MotherGeneralTab() override;

    MB_GENERAL_INFO *generalInfo;

    void retranslateUi();
    void setConnectAddress(const QString &ip, ulong port);
    void setConnectNetmask(const QString &mask);
    // Which settings the dialog read: each Set waits for its own.
    void setSettingsRead(bool sntp, bool backup);
    // The board itself was read since the dialog opened: Reset waits for it.
    void setBoardRead(bool read);
    // What the tab shows was read: the dialog's fill of it runs inside a
    // Filling of these.
    RuvFormReads &formReads() { return reads_; }

    QLineEdit *connectNetmaskEdit() const { return connectNetmaskEdit_; }
    QCheckBox *forcedSettingCheckBox() const { return forcedSettingCheckBox_; }
    QPushButton *resetButton() const { return resetButton_; }
    QPushButton *sntpSetButton() const { return sntpSetButton_; }
    QPushButton *backupSetButton() const { return backupSetButton_; }

public slots:
    void resetMotherBoard(bool checked = false);
    void settingSntpParam(bool checked = false);
    void settingSecondIpParam(bool checked = false);

protected:
    void changeEvent(QEvent *event) override;
    // A text in the concrete class's translation context, falling back to
    // this class's (the RUV6000 tab shares the texts).
    QString trText(const char *source) const;

private:
    QLabel *connectIpLabel_ = nullptr;
    QLabel *portLabel_ = nullptr;
    QLabel *netmaskLabel_ = nullptr;
    QLineEdit *connectNetmaskEdit_ = nullptr;
    QPushButton *resetButton_ = nullptr;
    QGroupBox *infoBox_ = nullptr;
    QLabel *versionLabels_[4] = {};
    QGroupBox *sntpBox_ = nullptr;
    QLabel *sntpIpLabel_ = nullptr;
    QLabel *sntpIntervalLabel_ = nullptr;
    QPushButton *sntpSetButton_ = nullptr;
    QGroupBox *backupBox_ = nullptr;
    QLabel *backupIpLabel_ = nullptr;
    QLabel *backupNetmaskLabel_ = nullptr;
    QCheckBox *forcedSettingCheckBox_ = nullptr;
    QPushButton *backupSetButton_ = nullptr;
    RuvSetGate *sntpGate_ = nullptr;
    RuvSetGate *backupGate_ = nullptr;
    bool sntpRead_ = false;
    bool backupRead_ = false;
    bool boardRead_ = false;
    RuvFormReads reads_{this};
};

#endif

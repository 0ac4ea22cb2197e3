// The "General" tab of the daughter-board dialogs: versions and serial
// number of the board shown (filled by the owning dialog), and the two
// settings the tab sends itself: the SNTP server with its interval, and the
// address of the board's second network port. Each Set stays shut while its
// settings were not read for the board shown, and is held to the read that
// showed them (never to a poll or a read elsewhere in the window).
#ifndef KESTRUN_RUVSUBBOARDGENERALINFOTABPAGE_H
#define KESTRUN_RUVSUBBOARDGENERALINFOTABPAGE_H

#include <QWidget>

#include "widgets/ruvformreads.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvSetGate;

// Written by the owning dialog: the board's address and, through the
// pointers, the values shown.
struct GENERAL_PAGE_INFO {
    int nodeNo;
    int brdNo;
    int brdType;
    QLineEdit *hdVerEdit;
    QLineEdit *brVerEdit;
    QLineEdit *fwVerEdit;
    QLineEdit *serialNoEdit;
    QLineEdit *sntpServerEdit;
    QLineEdit *sntpIntervalEdit;
    QLineEdit *secondIpEdit;
    QLineEdit *secondNetmaskEdit;
};

class RuvSubBoardGeneralInfoTabPage : public QWidget {
    Q_OBJECT
public:
    explicit RuvSubBoardGeneralInfoTabPage(QWidget *parent = nullptr);
    ~RuvSubBoardGeneralInfoTabPage() override;

    GENERAL_PAGE_INFO *generalPageInfo;
    // 1 after enableControls, 0 after construction and disableControls.
    int controlsEnabled = 0;

    void enableControls();
    void disableControls();
    void retranslateUi();
    // Which of the board's settings were read: a Set whose values were not
    // read stays shut (what it would send is no value of the board's).
    void setSettingsRead(bool sntp, bool secondPort);

    QCheckBox *forcedSettingCheck() const { return forcedCheck_; }
    QPushButton *sntpSetButton() const { return sntpSetButton_; }
    QPushButton *secondIpSetButton() const { return secondIpSetButton_; }
    // The "Second Port IP config" group, which owners disable on its own.
    QGroupBox *secondPortBox() const { return secondBox_; }
    // The SNTP and second port forms: their owner's read of the settings
    // fills each, its Set holds to that read.
    RuvFormReads &sntpReads() { return sntpReads_; }
    RuvFormReads &secondPortReads() { return secondReads_; }

public slots:
    void settingSntpParam(bool checked = false);
    void settingSecondIpParam(bool checked = false);

protected:
    void changeEvent(QEvent *event) override;

private:
    void setControlsEnabled(bool on);

    QGroupBox *infoBox_ = nullptr;
    QGroupBox *sntpBox_ = nullptr;
    QGroupBox *secondBox_ = nullptr;
    QLabel *hdVerLabel_ = nullptr;
    QLabel *brVerLabel_ = nullptr;
    QLabel *fwVerLabel_ = nullptr;
    QLabel *serialLabel_ = nullptr;
    QLabel *sntpIpLabel_ = nullptr;
    QLabel *sntpIntervalLabel_ = nullptr;
    QLabel *secondIpLabel_ = nullptr;
    QLabel *secondMaskLabel_ = nullptr;
    QCheckBox *forcedCheck_ = nullptr;
    QPushButton *sntpSetButton_ = nullptr;
    RuvSetGate *sntpGate_ = nullptr;
    RuvSetGate *secondGate_ = nullptr;
    bool sntpRead_ = false;
    bool secondRead_ = false;
    QPushButton *secondIpSetButton_ = nullptr;
    RuvFormReads sntpReads_{this};
    RuvFormReads secondReads_{this};
};

#endif

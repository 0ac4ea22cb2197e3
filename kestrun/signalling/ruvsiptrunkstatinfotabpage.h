// The "SIP Trunk Statistical Info" tab of a SIP board: one row per SIP
// trunk (address and five counters) from the MC's statistics of device type
// 44, asked for by hand, every N seconds while shown, after a reset and after a
// successful trunk group write. Its "Set Sip Trunk Config" button opens the
// trunk group dialog, which the tab makes once.
#ifndef KESTRUN_RUVSIPTRUNKSTATINFOTABPAGE_H
#define KESTRUN_RUVSIPTRUNKSTATINFOTABPAGE_H

#include <QList>
#include <QWidget>

#include "widgets/ruvformreads.h"
#include "widgets/ruvshowntimer.h"
#include "telvord.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;
class OamEventProcessor;
class RuvSipTrunkSetConfigDlg;

class RuvSipTrunkStatinfoTabpage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = OAM_STAT_SIPTRUNK_MAX;
    static constexpr int kColumns = 6;
    // The longest interval whose period in ms fits a signed 32-bit count.
    static constexpr int kMaxRefreshIntervalSec = 2147483;

    explicit RuvSipTrunkStatinfoTabpage(QWidget *parent = nullptr);
    ~RuvSipTrunkStatinfoTabpage() override;

    // The board shown (-1 each until the first call); asks for its statistics.
    void updateBrdInfo(int nodeNo, int brdNo, int brdType);
    void restartRefreshTimer();
    void stopRefreshTimer();

    int nodeNo() const { return nodeNo_; }
    int brdNo() const { return brdNo_; }
    int brdType() const { return brdType_; }
    int refreshInterval() const { return refreshInterval_; }
    const QTimer *refreshTimer() const { return &refreshTimer_; }
    QLabel *cell(int row, int column) const { return cells_[row * kColumns + column]; }
    QTableWidget *table() const { return table_; }
    QLineEdit *intervalEdit() const { return intervalEdit_; }
    QPushButton *setButton() const { return setButton_; }
    QPushButton *manualRefreshButton() const { return manualRefreshButton_; }
    QPushButton *resetButton() const { return resetButton_; }
    QPushButton *trunkConfigButton() const { return trunkConfigButton_; }
    RuvSipTrunkSetConfigDlg *trunkConfigDialog() const { return dialog_; }

public slots:
    void updateStatinfo();
    void resetStatinfo();
    void settingRefreshInterval();
    void updateSipTrunkStatinfo(const RUVDEV_STATINFO *statinfo);
    void setSipTrunkCfgButtonProc();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    int nodeNo_ = -1;
    int brdNo_ = -1;
    int brdType_ = -1;
    int refreshInterval_ = 0;
    bool read_ = false;  // the counters of the board shown were read
    RuvFormReads reads_{this};
    RuvShownTimer refreshTimer_;  // quiet while the page is hidden
    OamEventProcessor *events_ = nullptr;
    RuvSipTrunkSetConfigDlg *dialog_;

    QGroupBox *statBox_;
    QTableWidget *table_;
    QList<QTableWidgetItem *> headerItems_;
    QList<QLabel *> cells_;
    QPushButton *trunkConfigButton_;
    QLabel *intervalLabel_;
    QLineEdit *intervalEdit_;
    QLabel *unitLabel_;
    QPushButton *setButton_;
    QPushButton *manualRefreshButton_;
    QPushButton *resetButton_;
    QLabel *hintLabel_;
};

#endif

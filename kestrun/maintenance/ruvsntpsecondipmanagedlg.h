// "Net2 And Gateway Manage...": per board of one node, or
// of all nodes, the second port's (Net2) address and netmask, the XOIP and
// M3G gateway and the SNTP server and interval. Cells are edited in place or
// in bulk (Net2 addresses numbered); a Set hands the selected rows to a
// worker with a progress window and reads the table again after it. A
// cell being typed when a Set comes is taken as it shows, or the Set waits;
// a read that fails leaves its cells empty, and the window says why. The
// table's fill (on opening, its Refresh, a node chosen, after a run) takes
// the boards from the device model and reads their values; a run's writes
// are held to the fill its rows come from.
#ifndef KESTRUN_RUVSNTPSECONDIPMANAGEDLG_H
#define KESTRUN_RUVSNTPSECONDIPMANAGEDLG_H

#include <QList>
#include <QStringList>
#include <QTableWidget>

#include <functional>

#include "maintenance/ruvnodeboardlist.h"
#include "maintenance/ruvsntpsecondipmanagethread.h"
#include "widgets/ruvdialog.h"
#include "widgets/ruvformreads.h"

class QAction;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTableWidgetItem;
class RuvCodeCombo;
class RuvProgressWarnDlg;

// The widgets and the board of one table row; the board type is kept as a
// number, the label only shows it.
struct SNTP_TABLE_ROW {
    unsigned char nodeNo = 0;
    unsigned char brdNo = 0;
    unsigned char brdType = 0;
    QLabel *typeLabel = nullptr;
    QLabel *nodeLabel = nullptr;
    QLabel *brdLabel = nullptr;
    QTableWidgetItem *net2IpItem = nullptr;
    QTableWidgetItem *net2NetmaskItem = nullptr;
    QTableWidgetItem *gatewayItem = nullptr;
    QTableWidgetItem *sntpIpItem = nullptr;
    QTableWidgetItem *sntpIntervalItem = nullptr;
    // Which reads worked: a value that was not read is neither edited nor
    // sent.
    bool net2Read = false;
    bool gatewayRead = false;
    bool sntpRead = false;
};

class RuvSntpSecondipManageTableWidget : public QTableWidget {
    Q_OBJECT
public:
    enum Column { ColType, ColNode, ColBoard, ColNet2Ip, ColNet2Netmask, ColGateway, ColSntpIp, ColSntpInterval };

    explicit RuvSntpSecondipManageTableWidget(QWidget *parent = nullptr);

    // The distinct rows of the selection, in the order they were selected.
    QList<int> selectedRows() const;

    QMenu *contextMenu() const { return contextMenu_; }
    QAction *sntpAction() const { return sntpAction_; }
    QAction *net2Action() const { return net2Action_; }
    QAction *gatewayAction() const { return gatewayAction_; }
    QAction *modifyAction() const { return modifyAction_; }

signals:
    void clickSntpAction();
    void clickNet2Action();
    void clickGatewayAction();
    void clickModifyParametersAction();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    // The right button's menu, and the keyboard's at the current row.
    void openMenuAt(const QPoint &globalPos);

    QMenu *contextMenu_ = nullptr;
    QAction *sntpAction_ = nullptr;
    QAction *net2Action_ = nullptr;
    QAction *gatewayAction_ = nullptr;
    QAction *modifyAction_ = nullptr;
};

// "Modify Parameters...": the values a bulk edit writes; an empty field
// changes nothing.
class RuvSntpSecondipManageModifyParameter : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvSntpSecondipManageModifyParameter(QWidget *parent = nullptr);

    void getValues(QString &net2Ip, QString &netmask, QString &gateway, QString &sntpIp, QString &interval,
                   int &step) const;

    QLineEdit *net2IpEdit() const { return edits_[0]; }
    QLineEdit *netmaskEdit() const { return edits_[1]; }
    QLineEdit *gatewayEdit() const { return edits_[2]; }
    QLineEdit *sntpIpEdit() const { return edits_[3]; }
    QLineEdit *intervalEdit() const { return edits_[4]; }
    QButtonGroup *stepGroup() const { return stepGroup_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

public:
    using QDialog::exec;

public slots:
    // 1 when closed by OK, 0 otherwise.
    int exec(bool isSntp, int count = 0);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *labels_[5] = {};
    QLineEdit *edits_[5] = {};
    QRadioButton *steps_[3] = {};
    QButtonGroup *stepGroup_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

class RuvSntpSecondipManageDlg : public RuvDialog {
    Q_OBJECT
public:
    static constexpr unsigned char kAllNodes = 255;

    explicit RuvSntpSecondipManageDlg(QWidget *parent = nullptr);
    ~RuvSntpSecondipManageDlg() override;

    RuvCodeCombo *nodeCombo() const { return nodeCombo_; }
    QPushButton *refreshButton() const { return refreshButton_; }
    RuvSntpSecondipManageTableWidget *table() const { return table_; }
    const QList<SNTP_TABLE_ROW *> &rowList() const { return rowList_; }

    // How a run is shown: the progress window's modal run (tests answer
    // here; the window is open and the worker started).
    using RunShow = std::function<int(RuvProgressWarnDlg *progress, const QString &title)>;
    void setRunShow(RunShow show) { runShow_ = std::move(show); }
    // The worker of the last run's rows (tests read what it was given).
    using RunWatch = std::function<void(const RuvSntpSecondipManageThread &worker)>;
    void setRunWatch(RunWatch watch) { runWatch_ = std::move(watch); }

signals:
    void destroyMyself(RuvSntpSecondipManageDlg *dlg);

public slots:
    int show();
    void updateBoardInfo(unsigned char nodeNo) { currentNodeNo_ = nodeNo; }
    int getCurrentNodeNo() const { return currentNodeNo_; }
    void showCurrentNodoInfo();
    void ruvNodeNumberComboCurrentIndexChanged();
    // The fill: the boards the device model holds now and their values.
    int updateAllNodeInfo();
    void setSntp();
    void setNet2();
    void setGateway();
    void modifyParameters();
    void modifyGatewayParameter(const QString &gateway);
    void modifySntpParameter(const QString &ipStr, const QString &intervalStr);
    void modifyNet2Parameter(const QString &ipStr, const QString &netmaskStr, int selectedFlg);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void clearRows();
    // Each write action open only while a selected row had its values read.
    void updateActions();
    void addRow(unsigned char node, const RuvListedBoard &board);
    // A read of a row failed: what, and why (the MC's reason, or not asked).
    void readFailed(const SNTP_TABLE_ROW &row, const char *what);
    // Tells the failures of the last read, once.
    void tellReadFailures();
    // Puts the cell being typed into the table; false (and said why) when
    // it holds no whole value.
    bool takeTyped();
    void runWorker(RuvSntpSecondipManageThread::Mode mode, bool forced, const QString &title);
    // Held while a box, the parameter dialog or a run's progress window
    // loops inside one of this window's slots: a close meanwhile (Close
    // All, a lost link) is told only once the last of them returned, so the
    // window is never deleted under the slot.
    class Busy;
    bool closing() const { return closePending_; }

    QLabel *nodeLabel_ = nullptr;
    RuvCodeCombo *nodeCombo_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    RuvSntpSecondipManageTableWidget *table_ = nullptr;
    unsigned char currentNodeNo_ = kAllNodes;
    QList<RuvListedNode> nodeList_;
    QList<SNTP_TABLE_ROW *> rowList_;
    QStringList readFailures_;
    // Set while show() reads: its failures are told once the window shows.
    bool tellLater_ = false;
    RunShow runShow_;
    RunWatch runWatch_;
    int busy_ = 0;
    bool closePending_ = false;
    // The run under way (null between runs).
    RuvSntpSecondipManageThread *runWorker_ = nullptr;
    RuvProgressWarnDlg *runProgress_ = nullptr;
    RuvFormReads reads_{this};
};

#endif

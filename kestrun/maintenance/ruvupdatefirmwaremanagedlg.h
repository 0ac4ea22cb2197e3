// "Upgrade Firmware Manage...": upgrades the firmware of many boards of one
// node, or of every present node, in one run. The operator picks boards in
// the board tree, brings them into the upgrade list ("——>" or a drag), sets
// the file server once and presses Start; the ticked rows go to a run
// window. "Default FTP" starts the local FTP server, which ends with the
// dialog. A node menu keeps one dialog per node (updateBoardInfo, show) and
// disposes of it when it announces its close (destroyMyself).
#ifndef KESTRUN_RUVUPDATEFIRMWAREMANAGEDLG_H
#define KESTRUN_RUVUPDATEFIRMWAREMANAGEDLG_H

#include <QList>
#include <QPointer>

#include "maintenance/ruvboardpicktreewidget.h"
#include "maintenance/ruvupdatefirmwarewarndlg.h"
#include "widgets/ruvdialog.h"

class QCloseEvent;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvCodeCombo;
class RuvFtpServerLauncher;
class RuvSetGate;
class RuvUpdateFirmwareManageTableWidget;
class CRuvDevManager;

class RuvUpdateFirmwareManageDlg : public RuvDialog {
    Q_OBJECT
public:
    // The parent is always the main window's hidden parent. devManager: the
    // model to read (null: the main window's).
    explicit RuvUpdateFirmwareManageDlg(QWidget *parent = nullptr, CRuvDevManager *devManager = nullptr);
    ~RuvUpdateFirmwareManageDlg() override;

    static constexpr int kAllNodes = 255;
    static constexpr const char *kLocalFile = "update.fsh";

    // Builds the tree from the node lists for the selected node.
    void buildBoardTree();

    const QList<NODE_BRD_LIST> &nodeLists() const { return nodeLists_; }
    RuvBoardPickTreeWidget *boardTree() const { return tree_; }
    RuvUpdateFirmwareManageTableWidget *upgradeTable() const { return table_; }
    RuvCodeCombo *nodeCombo() const { return nodeCombo_; }
    RuvCodeCombo *protocolCombo() const { return protocolCombo_; }
    RuvCodeCombo *modeCombo() const { return modeCombo_; }
    QLineEdit *ipEdit() const { return ipEdit_; }
    QLineEdit *portEdit() const { return portEdit_; }
    QLineEdit *userEdit() const { return userEdit_; }
    QLineEdit *passwordEdit() const { return passwordEdit_; }
    QPushButton *arrowButton() const { return arrowButton_; }
    QPushButton *defaultFtpButton() const { return defaultFtpButton_; }
    QPushButton *startButton() const { return startButton_; }
    RuvFtpServerLauncher *ftpServer() const { return ftpServer_; }
    // The run window while a run goes, else null.
    RuvUpdateFirmwareWarnDlg *runner() const { return runner_; }

public slots:
    // Reads the device model anew and shows the dialog at its place.
    int show();
    void updateBoardInfo(unsigned char nodeNo);
    int getCurrentNodeNo() const { return selectedNode_; }
    int updateAllNodeInfo();
    void ruvNodeNumberComboCurrentIndexChanged();
    void startDefaultDorrick(bool checked = false);
    void startUpdateFirmwarte(bool checked = false);

signals:
    void destroyMyself(RuvUpdateFirmwareManageDlg *self);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildWidgets();
    void retranslateUi();
    void fillNodeCombo();

    CRuvDevManager *devManager_ = nullptr;
    int selectedNode_ = -1;
    QList<NODE_BRD_LIST> nodeLists_;
    QVector<int> presentNodes_;

    RuvBoardPickTreeWidget *tree_ = nullptr;
    RuvUpdateFirmwareManageTableWidget *table_ = nullptr;
    RuvCodeCombo *nodeCombo_ = nullptr;
    RuvCodeCombo *protocolCombo_ = nullptr;
    RuvCodeCombo *modeCombo_ = nullptr;
    QLineEdit *ipEdit_ = nullptr;
    QLineEdit *portEdit_ = nullptr;
    QLineEdit *userEdit_ = nullptr;
    QLineEdit *passwordEdit_ = nullptr;
    QPushButton *arrowButton_ = nullptr;
    QPushButton *defaultFtpButton_ = nullptr;
    QPushButton *startButton_ = nullptr;
    QLabel *labels_[7] = {};
    RuvSetGate *startGate_ = nullptr;
    RuvFtpServerLauncher *ftpServer_ = nullptr;
    QPointer<RuvUpdateFirmwareWarnDlg> runner_;
};

#endif

// The property window of one RUV4000 or RUV6000 node: the top row (node
// number, state, address, netmask, "Modify IP Address"), the chassis front
// or back with every slot's board picture, the two front state lights with
// their cards and the fibre light, and the refresh hold that its cards and
// board dialogs share. One engine for both models; the model classes give
// their pictures, coordinates and child classes.
#ifndef KESTRUN_RUVCHASSISNODEDIALOG_H
#define KESTRUN_RUVCHASSISNODEDIALOG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QList>
#include <QPixmap>
#include <QPoint>

#include <telvord.h>

#include "ruvboarddialog.h"
#include "ruvboardtagicon.h"
#include "ruvnodedialogcontext.h"
#include "ruvnodeholdshare.h"
#include "ruvnodetoprow.h"
#include "ruvrefreshhold.h"
#include "widgets/ruvformreads.h"
#include "widgets/ruvrefreshpassguard.h"

class MyThread;
class OamEventProcessor;
class QAction;
class QCloseEvent;
class QEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QMouseEvent;
class QPushButton;
class RuvFrontStateLight;
struct MODULE_INFO;
struct NODE_BOARD_INFO;

class RuvFiberBrdCfgDialog;
class RuvMotherBrdCfgDlg;

class RuvChassisNodeDialog : public RuvDialog, public RuvNodeDialogContext {
    Q_OBJECT
public:
    // What the two models differ in.
    struct Model {
        const char *title;
        const char *frontPicture;
        const char *backPicture;
        const char *mainLightPicture;
        const char *extendLightPicture;
        const char *ioPicture;
        const char *noSignalBoardPicture;  // an R-slot without a PRI, SS7 or SIP board
        QPoint mbDot;     // top-left of the mother-board dot on the main light
        QPoint fibreDot;  // top-left of the fibre dot on the fibre icon
        int devType;      // DEV_TYPE given to the mother-board dialog
        RuvFrontStateLight *(*makeLight)(QWidget *parent);
        int nodeType;     // the MC's node type code of the model
    };

    static constexpr int kRefreshMs = 1000;

    ~RuvChassisNodeDialog() override;

    // RuvNodeDialogContext
    int nodeNo() const override { return nodeNo_; }
    void acquireRefreshTimer(int intervalMs) override;
    void releaseRefreshTimer() override;
    QList<RUVBOARD *> cSlotBoards() override { return records(cSlotIcons); }
    QList<RUVBOARD *> rSlotBoards() override { return records(rSlotIcons); }
    QList<RUVBOARD *> tSlotBoards() override { return records(tSlotIcons); }
    RuvBoardDialog *spanSubBoardDialog() override { return boardDialog(SpanBoards); }
    RuvBoardDialog *signalBoardDialog() override { return boardDialog(SignalBoards); }
    RuvBoardDialog *subResourceBoardDialog() override { return boardDialog(ResourceBoards); }
    // The fibre board dialog, null before its first use.
    RuvFiberBrdCfgDialog *fiberDialog() const { return fiberDlg_; }

    QTimer *refreshTimer() { return refreshHold_.timer(); }
    int refreshUsers() const { return refreshHold_.users(); }
    RuvRefreshHold *refreshHold() { return &refreshHold_; }

    // The tick thread the node menu gives the dialog; the dialog stops and
    // deletes it when it goes.
    void setMyThread(MyThread *thread) { myThread_ = thread; }
    MyThread *myThread() const { return myThread_; }

    const Model &model() const { return model_; }
    const I_NODE_INFO_EX &nodeInfo() const { return nodeInfo_; }
    bool showingBack() const { return showingBack_; }

    // Slot icons, index = slot: 16 C-slots, 4 R-slots, 8 T-slots; empty
    // until the first refresh that gets past the polling pause.
    QList<RuvBoardTagIcon *> cSlotIcons;
    QList<RuvBoardTagIcon *> rSlotIcons;
    QList<RuvBoardTagIcon *> tSlotIcons;

    QLineEdit *nodeNoEdit() const { return topRow_->nodeNoEdit; }
    QLineEdit *statusEdit() const { return topRow_->statusEdit; }
    QLineEdit *ipEdit() const { return topRow_->ipEdit; }
    QLineEdit *netmaskEdit() const { return topRow_->netmaskEdit; }
    QPushButton *modifyButton() const { return topRow_->modifyButton; }
    QPushButton *frontButton() const { return frontButton_; }
    QPushButton *backButton() const { return backButton_; }
    QLabel *chassisLabel() const { return chassisLabel_; }
    RuvFrontStateLight *mainBoardLight() const { return mainBoardLight_; }
    RuvFrontStateLight *extendBoardLight() const { return extendBoardLight_; }
    RuvBoardTagIcon *fiberIcon() const { return fiberIcon_; }
    QMenu *nodeMenu() const { return topRow_->nodeMenu; }
    QAction *activeAction() const { return topRow_->activeAction; }
    QAction *deactiveAction() const { return topRow_->deactiveAction; }
    QAction *modifyIpAction() const { return topRow_->modifyIpAction; }
    // Says the node became another model (hidden while it is this one).
    QLabel *modelLine() const { return topRow_->modelLine; }
    // What the dialog's open read (its writes are held to it).
    const RuvFormReads &reads() const { return reads_; }

    // The state dots of both light strips, the C-slots and the R-slots.
    void paintStateLights();
    // Enables the top-row menu's entries by the node state.
    void prepareNodeMenu();

signals:
    void activeResourceModuleSignals(bool);
    void deactiveResourceModuleSignals(bool);

public slots:
    void execute();
    void updateNodeNo(int No);
    void showBcakSurface();
    void showFrontSurface();
    void updateMainBoardFrontStateLight();
    void modifyRuvNodeIp(bool checked = false);
    void executeRuvSubResourceBrdCfgDlg(int brdNo);
    void executeRuvSubSpanBrdCfgDlg(int brdNo);
    // The mother-board dialog opener behind the models' named slots.
    void executeMainBrdCfgDlg(int nodeno);
    void executeRuvSubSignalBrdCfgDlg(int brdNo);
    void executeRuvSubFiberBrdCfgDlg(int nodeno);
    void activeActionSlot();
    void deactiveActionSlot();
    void modifyIpActionSlot();
    void myTimeOutProc();
    void ProcNet1CfgEvt(const OAM_EVT_DATA *pEvtData);

protected:
    RuvChassisNodeDialog(QWidget *parent, const Model &model);

    enum BoardRole { ResourceBoards, SignalBoards, SpanBoards, BoardRoles };
    // The model's board dialog of a role, made on first use; null while the
    // dialog of that role is not part of the console.
    virtual RuvBoardDialog *makeBoardDialog(BoardRole role);
    // The model's mother-board dialog, made on first use.
    virtual RuvMotherBrdCfgDlg *makeMotherBoardDialog() { return nullptr; }
    // The model's fibre board dialog, made on first use.
    virtual RuvFiberBrdCfgDialog *makeFiberDialog() { return nullptr; }

    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    static QList<RUVBOARD *> records(const QList<RuvBoardTagIcon *> &icons);
    RuvBoardDialog *boardDialog(BoardRole role);
    void openBoardDialog(BoardRole role, int brdNo);
    void retranslateUi();
    void showStatus();
    void createSlotIcons();
    // Reads the node's records from the device model (copies made under its
    // locks); false when there is no model.
    bool readModel(MODULE_INFO *node, NODE_BOARD_INFO *boards) const;
    void showEmptySlots();
    void refreshFibreIcon();
    void showFibreLight();
    void refreshResourceSlot(int slot, uint8_t type, uint8_t m3gSubType);
    QString xoipPicture(int slot);
    bool motherBoardResetting() const;
    void setIconPicture(RuvBoardTagIcon *icon, const char *path);
    void plainFibrePicture();

    const Model &model_;
    int nodeNo_ = -1;
    bool showingBack_ = false;
    I_NODE_INFO_EX nodeInfo_{};
    // nodeInfo_ holds the node's record from the MC's node list (the
    // console's model); without one its state is unknown.
    bool statusRead_ = false;
    // The open's read of the node: the top row's writes (Modify IP,
    // Activate, Deactivate) carry what it showed. The state polls only
    // draw.
    RuvFormReads reads_{this};
    // The MC lists the node as this dialog's model (the last look).
    bool modelShown_ = true;
    RuvRefreshHold refreshHold_;
    RuvNodeHoldShare ownShare_;
    RuvRefreshPassGuard passGuard_;
    MyThread *myThread_ = nullptr;
    OamEventProcessor *events_ = nullptr;
    RuvBoardDialog *boardDialogs_[BoardRoles] = {nullptr, nullptr, nullptr};
    RuvMotherBrdCfgDlg *motherDlg_ = nullptr;
    RuvFiberBrdCfgDialog *fiberDlg_ = nullptr;
    QPixmap frontPicture_, backPicture_, mainLightPicture_, extendLightPicture_, ioPicture_;

    RuvNodeTopRow *topRow_ = nullptr;
    QLabel *chassisLabel_ = nullptr;
    RuvFrontStateLight *mainBoardLight_ = nullptr;
    RuvFrontStateLight *extendBoardLight_ = nullptr;
    RuvBoardTagIcon *fiberIcon_ = nullptr;
    QPushButton *frontButton_ = nullptr;
    QPushButton *backButton_ = nullptr;
};

#endif

// The property window of one RUV1000 or RUV300 node (one class for both,
// told apart by the module type it is made with): the top row with "LED
// Test", the chassis with the front-light strips painted each tick, and
// the hub of the node's other windows: the main-board views, the
// extend-board view, the mother-board dialog, the LED test and the board
// dialogs. They share the dialog's four board lists and its refresh hold.
#ifndef KESTRUN_RUV1000NODEPROPERTYDLG_H
#define KESTRUN_RUV1000NODEPROPERTYDLG_H

#include "widgets/ruvdialog.h"

#include <QList>
#include <QPixmap>

#include <vector>

#include <telvord.h>

#include "boards/ruvboard.h"
#include "ruvnodedialogcontext.h"
#include "ruvnodeholdshare.h"
#include "ruvrefreshhold.h"
#include "widgets/ruvformreads.h"

class MyThread;
struct NODE_BOARD_INFO;
class OamEventProcessor;
class QCloseEvent;
class QEvent;
class QLabel;
class QMouseEvent;
class QPushButton;
class Ruv1000CommonBrdCfgDialog;
class Ruv1000ExtendBoardDialog;
class Ruv1000FrontView;
class Ruv1000LedTestDlg;
class Ruv1000MainBoardDialog;
class Ruv1000MainBoardStateIconButton;
class Ruv1000MotherBrdCfgDlg;
class Ruv1000SpanBrdCfgDialog;
class Ruv300MainBoardDialog;
class RuvBoardTagIcon;
class RuvNodeTopRow;

class Ruv1000NodePropertyDlg : public RuvDialog, public RuvNodeDialogContext {
    Q_OBJECT
public:
    static constexpr int kRuv1000 = 4;  // module types
    static constexpr int kRuv300 = 5;
    static constexpr int kRefreshMs = 1000;

    // nodeType: the node's module type, 4 (RUV1000) or 5 (RUV300).
    explicit Ruv1000NodePropertyDlg(int nodeType, QWidget *parent = nullptr);
    ~Ruv1000NodePropertyDlg() override;

    int nodeType() const { return nodeType_; }
    void setNodeNo(int nodeNo);

    // RuvNodeDialogContext. The slot records are the board lists' entries.
    int nodeNo() const override { return nodeNo_; }
    void acquireRefreshTimer(int intervalMs) override;
    void releaseRefreshTimer() override;
    QList<RUVBOARD *> cSlotBoards() override { return records(resourceBoardList); }
    QList<RUVBOARD *> rSlotBoards() override { return records(signalBoardList); }
    QList<RUVBOARD *> tSlotBoards() override { return records(spanBoardList); }
    RuvBoardDialog *spanSubBoardDialog() override { return boardDialog(SpanBoards); }
    RuvBoardDialog *signalBoardDialog() override { return boardDialog(CommonBoards); }
    RuvBoardDialog *subResourceBoardDialog() override { return boardDialog(CommonBoards); }

    QTimer *refreshTimer() { return refreshHold_.timer(); }
    int refreshUsers() const { return refreshHold_.users(); }

    // The tick thread the node menu gives the dialog; the dialog stops and
    // deletes it when it goes.
    void setMyThread(MyThread *thread) { myThread_ = thread; }
    MyThread *myThread() const { return myThread_; }

    // The board lists, filled by each refresh (fixed sizes, so records
    // handed out stay where they are): 16 resource boards (C-slots, kind
    // 5), 4 signal boards (boards 4..7, kind 6), 8 span boards (T-slots,
    // kind 7), 30 analogue positions (kind 8). The views copy them.
    std::vector<RUVBOARD> resourceBoardList;
    std::vector<RUVBOARD> signalBoardList;
    std::vector<RUVBOARD> spanBoardList;
    std::vector<RUVBOARD> analogBoardList;

    const I_NODE_INFO_EX &nodeInfo() const { return nodeInfo_; }

    // The views and dialogs of the node.
    Ruv1000MainBoardDialog *ruv1000MainBoardDialog() const { return ruv1000View_; }
    Ruv300MainBoardDialog *ruv300MainBoardDialog() const { return ruv300View_; }
    // The main-board view of the node's model.
    Ruv1000FrontView *mainBoardView() const;
    Ruv1000ExtendBoardDialog *extendBoardDialog() const { return extendView_; }
    Ruv1000LedTestDlg *ledTestDialog() const { return ledTestDlg_; }
    Ruv1000MotherBrdCfgDlg *motherBoardDialog() const { return motherDlg_; }
    // The common and span board dialogs, null until first used.
    Ruv1000CommonBrdCfgDialog *commonBoardDialog() const { return commonDlg_; }
    Ruv1000SpanBrdCfgDialog *spanBoardDialog() const { return spanDlg_; }
    // What the common and span board dialogs work on: the icons of the
    // main-board view of the node's model.
    QList<RuvBoardTagIcon *> mainBoardResourceIcons() const;
    QList<RuvBoardTagIcon *> mainBoardSpanIcons() const;
    // Refreshes the main-board view of the node's model.
    void refreshMainBoardView();

    RuvNodeTopRow *topRow() const { return topRow_; }
    // What the dialog's open took of the node (its writes are held to it).
    const RuvFormReads &reads() const { return reads_; }
    QPushButton *ledTestButton() const { return ledTestButton_; }
    QLabel *chassisLabel() const { return chassisLabel_; }
    Ruv1000MainBoardStateIconButton *mainBoardStateButton() const { return mainBoardStateButton_; }
    Ruv1000MainBoardStateIconButton *extendBoardStateButton() const { return extendBoardStateButton_; }

signals:
    // The last holder of the refresh has released it.
    void destroyMyself(Ruv1000NodePropertyDlg *self);
    void activeResourceModuleSignals(bool);
    void deactiveResourceModuleSignals(bool);

public slots:
    // Opens the dialog (the node menu's call), in front at its place.
    void show();
    void updateRuvNodeStateInformation();
    void openRuv1000MainBoardDialog();
    void openRuv1000ExtendBoardDialog();
    void executeSpanBrdDialog(int brdno);
    void executeCommonBrdDialog(int brdno);
    void executeRuv1000MainBrdCfgDlg(int nodeno);
    void modifyRuvNodeIpBtnProc(bool checked = false);
    void ledTestBtnProc(bool checked = false);
    void showNodeState();
    void activeActionSlot();
    void deactiveActionSlot();
    void modifyIpActionSlot();
    // The tick of the node's MyThread.
    void myTimeOutProc();
    void ProcNet1CfgEvt(const OAM_EVT_DATA *pEvtData);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    enum BoardRole { CommonBoards, SpanBoards, BoardRoles };

    static QList<RUVBOARD *> records(std::vector<RUVBOARD> &list);
    void initBoardLists();
    void retranslateUi();
    // Fields as wide as their widest values, the dialog as wide as its top row.
    void fitWidth();
    bool nodeActive() const;
    // Fills the lists of an active node with a working mother board.
    void fillBoardLists(const NODE_BOARD_INFO &boards);
    void readSubBoards();
    void clearBoardLists();
    void paintLights(int paintValue);
    // present: the device model holds the node's record.
    void showNodeInfo(bool present);
    // The status field's text in the language of the moment.
    QString statusText() const;
    // The node's board dialog of a role, made on first use.
    RuvBoardDialog *boardDialog(BoardRole role);
    // The open's fill: the node as the device model holds it now, when it
    // is of the dialog's model (else nothing to write).
    void fill();
    // The MC's node type code of the dialog's model.
    int mcNodeType() const;

    int nodeType_;
    int nodeNo_ = 0;
    I_NODE_INFO_EX nodeInfo_{};
    // nodeInfo_ holds the node's record from the MC's node list (the
    // console's model); without one its state is unknown.
    bool statusRead_ = false;
    // The open's take of the node: the top row's writes and the LED test
    // carry what it showed. The ticks only draw.
    RuvFormReads reads_{this};
    // The MC lists the node as this dialog's model (the last look).
    bool modelShown_ = true;
    RuvRefreshHold refreshHold_;
    RuvNodeHoldShare ownShare_;
    // The library's sub-board readers wait a second for a node that has
    // none, as for one not answered yet. One such wait per opening of the
    // node's windows; after it the analogue list keeps what it holds.
    bool subBoardWaitSpent_ = false;
    // The top row says the node is not present (retranslated).
    bool absentShown_ = false;
    bool statusShown_ = false;  // a refresh has filled the status field
    MyThread *myThread_ = nullptr;
    OamEventProcessor *events_ = nullptr;

    RuvNodeTopRow *topRow_ = nullptr;
    QPushButton *ledTestButton_ = nullptr;
    QLabel *chassisLabel_ = nullptr;
    Ruv1000MainBoardStateIconButton *mainBoardStateButton_ = nullptr;
    Ruv1000MainBoardStateIconButton *extendBoardStateButton_ = nullptr;
    QPixmap mainStrip_;
    QPixmap extendStrip_;

    Ruv1000MainBoardDialog *ruv1000View_ = nullptr;
    Ruv300MainBoardDialog *ruv300View_ = nullptr;
    Ruv1000ExtendBoardDialog *extendView_ = nullptr;
    Ruv1000LedTestDlg *ledTestDlg_ = nullptr;
    Ruv1000MotherBrdCfgDlg *motherDlg_ = nullptr;
    Ruv1000CommonBrdCfgDialog *commonDlg_ = nullptr;
    Ruv1000SpanBrdCfgDialog *spanDlg_ = nullptr;
};

#endif

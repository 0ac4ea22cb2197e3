// "Stop The Board...": the boards of one node, or of all nodes, with their
// states renewed every second from the device model and the reset registry;
// the table's menu stops or resets the selected boards after a warning. The
// rows are the device model's records when the window took them (opening,
// Refresh): a stop or reset is held to them.
#ifndef KESTRUN_RUVSTOPBOARDMANAGE_H
#define KESTRUN_RUVSTOPBOARDMANAGE_H

#include <QList>
#include <QTableWidget>

#include "maintenance/ruvnodeboardlist.h"
#include "widgets/ruvdialog.h"
#include "widgets/ruvformreads.h"

class QAction;
class QLabel;
class RuvWriteReport;
class QMenu;
class QPushButton;
class QTimer;
class RuvCodeCombo;

// One table row: the board and the status code it shows (1 while its
// component is resetting), with its four cells.
struct TABLE_STOP_BRD_INFO {
    unsigned char nodeNo = 0;
    unsigned char brdNo = 0;
    unsigned char brdType = 0;
    unsigned char brdStatus = 0;
    QLabel *nodeLabel = nullptr;
    QLabel *brdLabel = nullptr;
    QLabel *typeLabel = nullptr;
    QLabel *statusLabel = nullptr;
};

class RuvStopBoardManageTableWidget : public QTableWidget {
    Q_OBJECT
public:
    explicit RuvStopBoardManageTableWidget(QWidget *parent = nullptr);
    ~RuvStopBoardManageTableWidget() override;

    // Refills the table with node's boards, every node's for node < 0, as
    // the device model listed them at change number listedAt.
    void showBoards(const QList<RuvListedNode> &nodes, int node, quint64 listedAt);
    // What the rows show, for the holds and the title's mark.
    const RuvFormReads &formReads() const { return reads_; }

    const QList<TABLE_STOP_BRD_INFO *> &rows() const { return rows_; }
    QAction *stopAction() const { return stopAction_; }
    QAction *resetAction() const { return resetAction_; }
    QMenu *contextMenu() const { return contextMenu_; }
    QTimer *statusTimer() const { return statusTimer_; }

    // The text a status code shows.
    static QString statusText(unsigned char status);

public slots:
    void updateBoardStatus();
    void stopActionProc(bool checked = false);
    void resetActionProc(bool checked = false);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void retranslateUi();
    void clearRows();
    // The selected rows' records, in row order.
    QList<TABLE_STOP_BRD_INFO *> selectedRecords() const;
    // "[type:N=node:B=board]", as the questions and the outcome name the row.
    static QString rowName(const TABLE_STOP_BRD_INFO &row);
    // The selected rows a stop is sent to (neither uninstalled nor
    // stopped) and those a reset is sent to (a component of their own).
    QList<TABLE_STOP_BRD_INFO *> stoppable() const;
    QList<TABLE_STOP_BRD_INFO *> resettable() const;
    // The outcome's first line when not all of rows were done: the one
    // board by name, else how many of them.
    static QString failureText(const QList<TABLE_STOP_BRD_INFO *> &rows, const RuvWriteReport &report, bool stop);

    QMenu *contextMenu_ = nullptr;
    QAction *stopAction_ = nullptr;
    QAction *resetAction_ = nullptr;
    QTimer *statusTimer_ = nullptr;
    QList<TABLE_STOP_BRD_INFO *> rows_;
    RuvFormReads reads_{this};
};

class RuvStopBoardManage : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvStopBoardManage(QWidget *parent = nullptr);

    RuvCodeCombo *nodeCombo() const { return nodeCombo_; }
    QPushButton *refreshButton() const { return refreshButton_; }
    RuvStopBoardManageTableWidget *boardTable() const { return boardTable_; }
    int currentNode() const { return currentNode_; }

    // Loads the boards and shows nodeNo's without the modal run (exec's
    // first half; tests drive the open dialog through it).
    void load(unsigned char nodeNo);

public:
    using QDialog::exec;

public slots:
    int exec(unsigned char nodeNo);
    // The node combo's choice (by its item data; "ALL" carries -1).
    void ruvNodeNumberComboCurrentIndexChanged();
    void refreshButtonSlot();
    int loadNodeBoards();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void showChosen();

    QLabel *nodeNoLabel_ = nullptr;
    RuvCodeCombo *nodeCombo_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    RuvStopBoardManageTableWidget *boardTable_ = nullptr;
    QList<RuvListedNode> nodeBoards_;
    // Where the network's changes stood when nodeBoards_ was taken.
    quint64 listedAt_ = 0;
    int currentNode_ = -1;
};

#endif

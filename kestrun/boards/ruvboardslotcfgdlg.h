// What the daughter-board dialogs of a node (resource boards in the
// C-slots, signal boards in the R-slots) share: the node bar, the status
// line with the selected board's Net1 connect address, the general, route,
// gateway, statistics and ping pages, the node dialog's refresh hold while
// shown, the filters of status changes and Net1 answers, and the board
// reads. A subclass names its slots in a small table and owns its tree,
// items and tab sets.
#ifndef KESTRUN_RUVBOARDSLOTCFGDLG_H
#define KESTRUN_RUVBOARDSLOTCFGDLG_H

#include <QList>
#include <QString>

#include <initializer_list>

#include "boards/ruvboard.h"
#include "nodes/ruvboarddialog.h"
#include "nodes/ruvnodeholdshare.h"
#include "telvord.h"
#include "widgets/ruvrefreshpassguard.h"

class QGraphicsView;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class QTreeWidget;
class RuvBoardSlotTreeWidget;
class RuvNodeDialogContext;
class RuvPingTabPage;
class RuvStatinfoTabPage;
class RuvSubBoardGeneralInfoTabPage;
class Ruv4000ResourceBrdGatewayTabPage;
class Ruv4000ResourceBrdRouteTableTabPage;
struct RESET_BRD_INFO;

class RuvBoardSlotCfgDlg : public RuvBoardDialog {
    Q_OBJECT
public:
    // The slot group a dialog shows.
    struct Slots {
        int count;
        // The node dialog's records of the group.
        QList<RUVBOARD *> (RuvNodeDialogContext::*records)();
        // The reset registry's list of the group.
        QList<RESET_BRD_INFO *> (*resets)();
        // How boardStatusChange reaches boardStatusChangeSlot.
        Qt::ConnectionType statusChange;
    };

    ~RuvBoardSlotCfgDlg() override;

    RuvNodeDialogContext *context() const { return context_; }
    // Set from execute() until the dialog closes.
    bool dialogActive() const { return active_; }
    bool holdsNode() const { return hold_.held(); }
    QLineEdit *nodeEdit() const { return nodeEdit_; }
    QPushButton *spanButton() const { return spanButton_; }
    QPushButton *refreshButton() const { return refreshButton_; }
    QLabel *statusLabel() const { return statusLabel_; }
    QLineEdit *connectIpEdit() const { return connectIpEdit_; }
    QLineEdit *portEdit() const { return portEdit_; }
    RuvSubBoardGeneralInfoTabPage *generalPage() const { return generalPage_; }
    Ruv4000ResourceBrdRouteTableTabPage *routePage() const { return routePage_; }
    Ruv4000ResourceBrdGatewayTabPage *gatewayPage() const { return gatewayPage_; }
    RuvStatinfoTabPage *statPage() const { return statPage_; }
    RuvPingTabPage *pingPage() const { return pingPage_; }
    // The versions of board b were read since it was last chosen.
    bool boardRead(const RUVBOARD &b) const
    {
        return versionsRead_ && read_.nodeNo == b.nodeNo && read_.brdNo == b.brdNo && read_.brdType == b.brdType;
    }

public slots:
    // Shows the dialog at (200, 125) and takes the node dialog's hold.
    void execute() override;
    // A Net1 reader answer: kept for the current board only; without one the
    // address is emptied.
    void updateCurrentNet1ConfigData(int nodeno, int brdno, int brdtype, QString ip, ulong port);
    // A board's new status, taken while shown for the slot record it matches.
    void boardStatusChangeSlot(unsigned char nodeno, unsigned char brdno, unsigned char brdtype,
                               unsigned char brdStatus);

protected:
    // parent: the node dialog (its RuvNodeDialogContext).
    RuvBoardSlotCfgDlg(QWidget *parent, const Slots &group);

    // The record of the board the right pane shows, null for none.
    virtual const RUVBOARD *currentBoard() const = 0;
    // Shows slot's record after its status changed.
    virtual void showStatusChange(int slot, const RUVBOARD &rec) = 0;
    // A Net1 answer for the current board.
    virtual void showNet1Answer(const QString &ip, qulonglong port) { setConnectInfo(ip, port); }
    // What else opening does.
    virtual void opened() {}
    // The texts of the shared widgets; subclasses add theirs.
    virtual void retranslateUi();

    // The node dialog's records of the slot group (none without one).
    QList<RUVBOARD *> slotRecords() const;
    // The board or its node's mother board is being reset: read nothing.
    bool boardResetting(int node, int board) const;
    // An empty slot the operator marked stays the virtual board in rec;
    // any other slot loses the mark.
    static void carryVirtualMark(RUVBOARD &rec, const RUVBOARD &shown);

    // The top bar (node label, node edit, span button).
    QWidget *makeBar(int maxWidth, int editWidth);
    // The status line box; refresh button and texts included.
    QGroupBox *makeStatusBox(QWidget *parent);
    // The panes of the resource-board dialogs in splitter: tree over the
    // framed legend of the ten work states (its texts to legendTexts) on
    // the left, the status line over the tabs on the right, 1:4. Returns
    // the legend; tabs and rightPane are set.
    QGraphicsView *makeResourcePanes(QSplitter *splitter, QTreeWidget *tree, QLabel **legendTexts, QTabWidget *&tabs,
                                     QWidget *&rightPane);
    // The five shared pages, each with parent and parked.
    void makePages(QWidget *parent);
    // Pages in no tab are parked out of sight.
    static void parkPages(std::initializer_list<QWidget *> pages);
    // The node dialog's span board dialog at its board 0 (closed first when
    // reopen is set); nothing without a node dialog.
    void openSpanDialog(bool reopen);
    void setConnectInfo(const QString &ip, qulonglong port);
    // The status line: the current board's status, or idle without one (a
    // language change keeps the board's).
    void showStatusLine(const QString &idle);

    void requestNet1Config(const RUVBOARD &b);
    // SNTP and second port fields of the general page.
    void readGeneralSettings(const RUVBOARD &b);
    void clearVersions();
    // Versions into info and the general page; false when the read failed.
    bool showVersions(const RUVBOARD &b, COM_BOARD_INFO *info);
    // The tree's Reset, Stop and Update Firmware wait until its board was read.
    void watchTree(RuvBoardSlotTreeWidget *tree);
    // An empty slot: the general page's settings and the routes emptied,
    // statistics forgotten and stopped, ping stopped.
    void clearForEmptySlot();
    // The route and gateway pages act on b.
    void pointRouteAndGatewayAt(const RUVBOARD &b);

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

    RuvNodeDialogContext *const context_;
    RuvNodeHoldShare hold_;
    RuvRefreshPassGuard guard_;

    QLabel *nodeLabel_ = nullptr;
    QLineEdit *nodeEdit_ = nullptr;
    QPushButton *spanButton_ = nullptr;
    QLabel *statusLabel_ = nullptr;
    QLabel *connectIpLabel_ = nullptr;
    QLineEdit *connectIpEdit_ = nullptr;
    QLabel *portLabel_ = nullptr;
    QLineEdit *portEdit_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    RuvSubBoardGeneralInfoTabPage *generalPage_ = nullptr;
    Ruv4000ResourceBrdRouteTableTabPage *routePage_ = nullptr;
    Ruv4000ResourceBrdGatewayTabPage *gatewayPage_ = nullptr;
    RuvStatinfoTabPage *statPage_ = nullptr;
    RuvPingTabPage *pingPage_ = nullptr;

private:
    const Slots group_;
    bool active_ = false;
    bool versionsRead_ = false;
    RUVBOARD read_{};
};

#endif

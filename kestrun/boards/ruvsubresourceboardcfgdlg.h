// The resource daughter-board dialog of a node (DSP, XOIP and M3G boards in
// its 16 C-slots), one engine for the RUV4000 and RUV6000 twins: the board
// tree with a state icon per slot over the legend; the selected board's
// status, Net1 connect address and tabs (general, routes, capacity,
// gateway, statistics, ping). The node dialog creates it on first use and
// opens it with selectBoard(n), then execute().
#ifndef KESTRUN_RUVSUBRESOURCEBOARDCFGDLG_H
#define KESTRUN_RUVSUBRESOURCEBOARDCFGDLG_H

#include <QList>
#include <QString>

#include <array>

#include "nodes/ruvboarddialog.h"
#include "nodes/ruvnodeholdshare.h"
#include "ruvboard.h"
#include "telvord.h"
#include "widgets/ruvrefreshpassguard.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RuvNodeDialogContext;
class RuvPingTabPage;
class RuvStatinfoTabPage;
class RuvSubBoardGeneralInfoTabPage;
class RuvSubResourceBoardTreeWidget;
class RuvTreeWidgetItem;
class Ruv4000ResourceBrdGatewayTabPage;
class Ruv4000ResourceBrdRouteTableTabPage;
class Ruv_XOIP_BrdMixtureCfgTabPage;
struct GENERAL_PAGE_INFO;
struct ROUTE_PAGE_INFO;

using BOARD_VERSION_INFO = COM_BOARD_INFO;

class RuvSubResourceBoardCfgDlg : public RuvBoardDialog {
    Q_OBJECT
public:
    static constexpr int kBoards = 16;
    static constexpr int kLegendRows = 10;
    // Statistics types of the boards (the view the statistics page builds).
    static constexpr int kDspStatType = 21;
    static constexpr int kXoipStatType = 22;
    static constexpr int kM3gStatType = 23;

    ~RuvSubResourceBoardCfgDlg() override;

    // Makes board brdNo (0-15) the selected one after refreshing the slots;
    // other numbers select nothing. Nothing without a node dialog.
    void selectBoard(int brdNo) override;

    RuvNodeDialogContext *context() const { return context_; }
    bool dialogActive() const { return dialogActive_; }
    bool holdsNode() const { return hold_.held(); }
    RuvSubResourceBoardTreeWidget *tree() const { return tree_; }
    RuvTreeWidgetItem *boardItem(int i) const { return boardItems_.value(i); }
    RuvTreeWidgetItem *selectedItem() const { return selectedItem_; }
    const BOARD_VERSION_INFO &boardInfo() const { return boardInfo_; }
    QLineEdit *nodeEdit() const { return nodeEdit_; }
    QPushButton *spanButton() const { return spanButton_; }
    QPushButton *refreshButton() const { return refreshButton_; }
    QLabel *statusLabel() const { return statusLabel_; }
    QLineEdit *connectIpEdit() const { return connectIpEdit_; }
    QLineEdit *portEdit() const { return portEdit_; }
    QLabel *legendText(int row) const { return row >= 0 && row < kLegendRows ? legendTexts_[row] : nullptr; }
    QTabWidget *tabWidget() const { return tabs_; }
    RuvSubBoardGeneralInfoTabPage *generalPage() const { return generalPage_; }
    Ruv4000ResourceBrdRouteTableTabPage *routePage() const { return routePage_; }
    Ruv4000ResourceBrdGatewayTabPage *gatewayPage() const { return gatewayPage_; }
    Ruv_XOIP_BrdMixtureCfgTabPage *mixPage() const { return mixPage_; }
    RuvStatinfoTabPage *statPage() const { return statPage_; }
    RuvPingTabPage *pingPage() const { return pingPage_; }

signals:
    void destroyMyself(RuvSubResourceBoardCfgDlg *self);

public slots:
    void execute() override;
    void refreshWorkState(bool checked = false);
    void executeSpanCfgDlg(bool checked = false);
    void updateBrdState();
    void manipulateCurrentBoard();
    void storeSelectedBoard(const RuvTreeWidgetItem *item, bool isRefresh);
    void storeSelectedBoard(const RuvTreeWidgetItem *item);
    void updateCurrentNet1ConfigData(int nodeno, int brdno, int brdtype, QString ip, ulong port);
    void boardStatusChangeSlot(unsigned char nodeno, unsigned char brdno, unsigned char brdtype,
                               unsigned char brdStatus);

protected:
    // parent: the node dialog (its RuvNodeDialogContext); the dialog then
    // moves under the main window's parent. title: the model's window title
    // (untranslated, translated in this class's context).
    RuvSubResourceBoardCfgDlg(QWidget *parent, const char *title);

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void build();
    void retranslateUi();
    void initBoardItems();
    // The slot's name for a board type: boardStatusChange names types it
    // does not know "Unknown Board", the slot refresh "Uninstall".
    QString boardName(const RUVBOARD &rec, bool fromStatusChange) const;
    void showBoardOnItem(int slot, const RUVBOARD &rec, bool fromStatusChange);
    void requestNet1Config(const RUVBOARD *board);
    void showConnectAddress(const QString &ip, qulonglong port);
    void showEmptySlot();
    bool boardResetting(int node, int board) const;
    void arrangeTabs(const RUVBOARD &rec);
    void insertPage(int index, QWidget *page);
    void removePage(QWidget *page);
    bool isTab(QWidget *page) const;
    // "Capacity" when inserted, "Mix" after a language change.
    QString tabTitle(QWidget *page, bool retranslating) const;
    void retargetStatistics(const RUVBOARD &rec);

    const char *title_;
    RuvNodeDialogContext *context_;
    RuvNodeHoldShare hold_;
    QList<RuvTreeWidgetItem *> boardItems_;
    QList<RUVBOARD *> resourceBoards_;
    RuvTreeWidgetItem *selectedItem_ = nullptr;
    BOARD_VERSION_INFO boardInfo_{};
    GENERAL_PAGE_INFO *generalInfo_ = nullptr;
    ROUTE_PAGE_INFO *routeInfo_ = nullptr;
    bool dialogActive_ = false;
    RuvRefreshPassGuard guard_;

    QLabel *nodeLabel_ = nullptr;
    QLineEdit *nodeEdit_ = nullptr;
    QPushButton *spanButton_ = nullptr;
    RuvSubResourceBoardTreeWidget *tree_ = nullptr;
    std::array<QLabel *, kLegendRows> legendTexts_{};
    QLabel *statusLabel_ = nullptr;
    QLabel *connectIpLabel_ = nullptr;
    QLineEdit *connectIpEdit_ = nullptr;
    QLabel *portLabel_ = nullptr;
    QLineEdit *portEdit_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    RuvSubBoardGeneralInfoTabPage *generalPage_ = nullptr;
    Ruv4000ResourceBrdRouteTableTabPage *routePage_ = nullptr;
    Ruv4000ResourceBrdGatewayTabPage *gatewayPage_ = nullptr;
    Ruv_XOIP_BrdMixtureCfgTabPage *mixPage_ = nullptr;
    RuvStatinfoTabPage *statPage_ = nullptr;
    RuvPingTabPage *pingPage_ = nullptr;
};

#endif

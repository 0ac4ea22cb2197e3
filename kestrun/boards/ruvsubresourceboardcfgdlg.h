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

#include "ruvboard.h"
#include "ruvboardreader.h"
#include "ruvboardslotcfgdlg.h"
#include "telvord.h"

class QLabel;
class QTabWidget;
class RuvSubResourceBoardTreeWidget;
class RuvTreeWidgetItem;
class Ruv_XOIP_BrdMixtureCfgTabPage;
struct GENERAL_PAGE_INFO;
struct ROUTE_PAGE_INFO;

using BOARD_VERSION_INFO = COM_BOARD_INFO;

class RuvSubResourceBoardCfgDlg : public RuvBoardSlotCfgDlg {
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

    RuvSubResourceBoardTreeWidget *tree() const { return tree_; }
    RuvTreeWidgetItem *boardItem(int i) const { return boardItems_.value(i); }
    RuvTreeWidgetItem *selectedItem() const { return selectedItem_; }
    const BOARD_VERSION_INFO &boardInfo() const { return boardInfo_; }
    QLabel *legendText(int row) const { return row >= 0 && row < kLegendRows ? legendTexts_[row] : nullptr; }
    QTabWidget *tabWidget() const { return tabs_; }
    Ruv_XOIP_BrdMixtureCfgTabPage *mixPage() const { return mixPage_; }

signals:
    void destroyMyself(RuvSubResourceBoardCfgDlg *self);

public slots:
    void refreshWorkState(bool checked = false);
    void executeSpanCfgDlg(bool checked = false);
    void updateBrdState();
    void manipulateCurrentBoard();
    void storeSelectedBoard(const RuvTreeWidgetItem *item, bool isRefresh);
    void storeSelectedBoard(const RuvTreeWidgetItem *item);

protected:
    // parent: the node dialog (its RuvNodeDialogContext); the dialog then
    // moves under the main window's parent. title: the model's window title
    // (untranslated, translated in this class's context).
    RuvSubResourceBoardCfgDlg(QWidget *parent, const char *title);

    const RUVBOARD *currentBoard() const override;
    void showStatusChange(int slot, const RUVBOARD &rec) override;
    void showNet1Answer(const QString &ip, qulonglong port) override;
    void opened() override;
    void retranslateUi() override;

private:
    void build();
    void initBoardItems();
    // Shows the current board; routes: whether its route read is the route
    // page's fill (the operator chose the board or pressed Refresh).
    void showCurrentBoard(RuvBoardReader::Reading routes);
    // The slot's name for a board type: boardStatusChange names types it
    // does not know "Unknown Board", the slot refresh "Uninstall".
    QString boardName(const RUVBOARD &rec, bool fromStatusChange) const;
    void showBoardOnItem(int slot, const RUVBOARD &rec, bool fromStatusChange);
    void showConnectAddress(const QString &ip, qulonglong port);
    void showEmptySlot();
    void arrangeTabs(const RUVBOARD &rec);
    void insertPage(int index, QWidget *page);
    void removePage(QWidget *page);
    bool isTab(QWidget *page) const;
    // "Capacity" when inserted, "Mix" after a language change.
    QString tabTitle(QWidget *page, bool retranslating) const;
    void retargetStatistics(const RUVBOARD &rec);

    const char *title_;
    QList<RuvTreeWidgetItem *> boardItems_;
    QList<RUVBOARD *> resourceBoards_;
    RuvTreeWidgetItem *selectedItem_ = nullptr;
    BOARD_VERSION_INFO boardInfo_{};
    GENERAL_PAGE_INFO *generalInfo_ = nullptr;
    ROUTE_PAGE_INFO *routeInfo_ = nullptr;

    RuvSubResourceBoardTreeWidget *tree_ = nullptr;
    std::array<QLabel *, kLegendRows> legendTexts_{};
    QTabWidget *tabs_ = nullptr;
    Ruv_XOIP_BrdMixtureCfgTabPage *mixPage_ = nullptr;
};

#endif

// "DSP/XOIP/PRI/SS7-Configure": the resource boards of an RUV1000 or RUV300
// node (the boards of its main-board view: DSP, XOIP, M3G, SIP, and the PRI
// and SS7 boards in their fixed slots) as a tree with work states, the
// selected board's status line, Net1 connect address and the tabs of its
// type, and the node's trunk boards with their spans for the D-channel tab.
// The node dialog creates it on first use, opens it with selectBoard(n) then
// execute(), keeps it when it closes, and refreshes it on its tick while it
// is open. While shown it holds the node dialog and the main-board view
// once each.
#ifndef KESTRUN_RUV1000COMMONBRDCFGDIALOG_H
#define KESTRUN_RUV1000COMMONBRDCFGDIALOG_H

#include <QList>
#include <QPointer>
#include <QString>

#include <array>
#include <memory>

#include "boards/ruvboard.h"
#include "boards/ruvboardslotcfgdlg.h"
#include "nodes/ruv1000viewholdshare.h"
#include "telvord.h"

class QLabel;
class QTabWidget;
class Ruv1000NodePropertyDlg;
class RuvSIPBrdSIPstackTabPage;
class RuvSS7BrdSignalStackAboutAlarmTabPage;
class RuvSS7BrdSignalStackCfgTabPage;
class RuvSignalBoardTreeWidgetItem;
class RuvSignalBrdPriDChannelCfgTabPage;
class RuvSignalBrdPriSpanTree;
class RuvSipTrunkStatinfoTabpage;
class RuvSubResourceBoardTreeWidget;
class RuvTreeWidgetItem;
class Ruv_XOIP_BrdMixtureCfgTabPage;

class Ruv1000CommonBrdCfgDialog : public RuvBoardSlotCfgDlg {
    Q_OBJECT
public:
    static constexpr int kBoards = 16;
    static constexpr int kLegendRows = 10;

    // parent: the node's Ruv1000NodePropertyDlg; the dialog then moves under
    // the main window's parent.
    explicit Ruv1000CommonBrdCfgDialog(QWidget *parent);
    ~Ruv1000CommonBrdCfgDialog() override;

    // Makes board index (an entry of the main-board view's resource
    // positions) the selected one; an index beyond them does nothing.
    void selectBoard(int index) override;

    // Set from execute() until the dialog closes: the node dialog's tick
    // refreshes the tree only then.
    bool refreshActive() const { return dialogActive(); }
    bool holdsMainBoardView() const { return viewHold_.held(); }

    RuvSubResourceBoardTreeWidget *boardTree() const { return tree_; }
    RuvTreeWidgetItem *boardItem(int i) const { return boardItems_.value(i); }
    RuvTreeWidgetItem *currentItem() const { return current_; }
    QTabWidget *tabWidget() const { return tabs_; }
    QLabel *legendText(int row) const { return row >= 0 && row < kLegendRows ? legendTexts_[row] : nullptr; }
    Ruv_XOIP_BrdMixtureCfgTabPage *mixturePage() const { return mixPage_; }
    RuvSIPBrdSIPstackTabPage *sipStackPage() const { return sipPage_; }
    RuvSignalBrdPriDChannelCfgTabPage *dChannelPage() const { return dChannelPage_; }
    RuvSS7BrdSignalStackCfgTabPage *stackPage() const { return stackPage_; }
    RuvSS7BrdSignalStackAboutAlarmTabPage *alarmPage() const { return alarmPage_; }
    RuvSipTrunkStatinfoTabpage *sipTrunkStatPage() const { return sipTrunkPage_; }
    RuvSignalBrdPriSpanTree *trunkSpanTree() const { return trunkSpans_.get(); }
    // The record the SS7 and SIP pages were last handed.
    const RuvSignalBoardTreeWidgetItem *signalBoardItem() const { return signalBoardItem_.get(); }

signals:
    void destroyMyself(Ruv1000CommonBrdCfgDialog *self);

public slots:
    void refreshWorkState(bool checked = false);
    void executeSpanCfgDlg(bool checked = false);
    // The node dialog's tick: the tree follows the node's boards.
    void updateBrdState();
    void manipulateCurrentBoard();
    void storeSelectedBoard(const RuvTreeWidgetItem *item, bool isRefresh);
    void storeSelectedBoard(const RuvTreeWidgetItem *item);
    void updateSS7SiganlStackStatusProc(const RuvSignalBoardTreeWidgetItem *item);

protected:
    const RUVBOARD *currentBoard() const override;
    void showStatusChange(int slot, const RUVBOARD &rec) override;
    void opened() override;
    void retranslateUi() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void build();
    void createBoardItems();
    // The records of the view's resource positions (the node dialog's
    // C-slot records, as fresh as its last tick).
    QList<RUVBOARD *> resourceRecords() const;
    QString itemText(int index, const RUVBOARD &rec) const;
    void showOnItem(int index, const RUVBOARD &rec);
    bool resetting(const RUVBOARD &rec) const;
    void showEmptySlot();
    // The tabs of the board's type (second: the application after the
    // board's versions were read).
    void applyTabLayout(const RUVBOARD &rec, bool second);
    QList<QWidget *> ownPages(int type) const;
    bool isStatOrPing(QWidget *page) const;
    // Inserts page at index (moving it when it is a tab elsewhere); true
    // when it was not a tab before.
    bool placeTab(int index, QWidget *page);
    QString tabTitle(QWidget *page, bool retranslating) const;
    void retargetPages(const RUVBOARD &rec);
    void handOverSignalBoard(const RUVBOARD &rec);
    void refreshTrunkSpanTree();

    QPointer<Ruv1000NodePropertyDlg> nodeDialog_;
    Ruv1000ViewHoldShare viewHold_;
    QList<RuvTreeWidgetItem *> boardItems_;
    RuvTreeWidgetItem *current_ = nullptr;
    COM_BOARD_INFO boardInfo_{};
    bool net1RequestPending_ = false;

    RuvSubResourceBoardTreeWidget *tree_ = nullptr;
    std::array<QLabel *, kLegendRows> legendTexts_{};
    QTabWidget *tabs_ = nullptr;
    Ruv_XOIP_BrdMixtureCfgTabPage *mixPage_ = nullptr;
    RuvSIPBrdSIPstackTabPage *sipPage_ = nullptr;
    RuvSignalBrdPriDChannelCfgTabPage *dChannelPage_ = nullptr;
    RuvSS7BrdSignalStackCfgTabPage *stackPage_ = nullptr;
    RuvSS7BrdSignalStackAboutAlarmTabPage *alarmPage_ = nullptr;
    RuvSipTrunkStatinfoTabpage *sipTrunkPage_ = nullptr;
    std::unique_ptr<RuvSignalBoardTreeWidgetItem> signalBoardItem_;
    std::unique_ptr<RuvSignalBrdPriSpanTree> trunkSpans_;
};

#endif

// "Trunk Interface Daughter Board Property(E1/T1/J1)": the span boards of
// one node as a tree (slots, their eight spans with state, line type and
// alias), a legend of the state icons and the tabs of the selected board or
// span. The node dialog creates it on first use and opens it with
// selectBoard(n) then execute(). The RUV6000 twin has no "Refresh" button
// and rebuilds the tree on every click instead; the RUV1000 and RUV300 one
// shows the boards of its node's main-board view and is refreshed by its
// node dialog's tick (see Variant).
#ifndef KESTRUN_RUVSPANSUBBOARDPROPERTIESCFGDLG_H
#define KESTRUN_RUVSPANSUBBOARDPROPERTIESCFGDLG_H

#include <QList>

#include <array>

#include "boards/ruvboard.h"
#include "nodes/ruvboarddialog.h"
#include "nodes/ruvnodeholdshare.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidgetItem;
class RuvNodeDialogContext;
class RuvSpanBrdChannelSelfLinkRingTabPage;
class RuvSpanBrdConfigureTabPage;
class RuvSpanBrdMixtureVoiceCfgTabPage;
class RuvSpanBrdRelaySelfLinkRingTabPage;
class RuvSpanBrdWarningMsgTabPage;
class RuvSpanChannelTreeWidgetItem;
class RuvSpanSubBoardTreeWidget;
class RuvStatinfoTabPage;
class RuvRefreshPassGuard;

class RuvSpanSubBoardPropertiesCfgDlg : public RuvBoardDialog {
    Q_OBJECT
public:
    static constexpr int kBoards = 8;
    static constexpr int kSpans = 8;
    static constexpr int kTrunkStatType = 31;

    // parent: the node dialog (its RuvNodeDialogContext); the dialog then
    // moves under the main window's parent.
    explicit RuvSpanSubBoardPropertiesCfgDlg(QWidget *parent);
    ~RuvSpanSubBoardPropertiesCfgDlg() override;

    void selectBoard(int brdNo) override;

    RuvNodeDialogContext *context() const { return context_; }
    bool isRuv6000() const { return variant_.rebuildOnClick; }
    bool shownFlag() const { return shown_; }
    RuvSpanSubBoardTreeWidget *tree() const { return tree_; }
    QTabWidget *tabWidget() const { return tabs_; }
    QLineEdit *nodeEdit() const { return nodeEdit_; }
    QPushButton *refreshButton() const { return refreshButton_; }  // null on RUV6000 nodes
    QPushButton *signalButton() const { return signalButton_; }
    QPushButton *resourceButton() const { return resourceButton_; }
    RuvSpanChannelTreeWidgetItem *boardItem(int i) const { return boardItems_.value(i); }
    RuvSpanChannelTreeWidgetItem *currentItem() const { return current_; }
    RuvSpanBrdConfigureTabPage *configPage() const { return configPage_; }
    RuvSpanBrdRelaySelfLinkRingTabPage *loopPage() const { return loopPage_; }
    RuvSpanBrdChannelSelfLinkRingTabPage *channelLoopPage() const { return channelLoopPage_; }
    RuvSpanBrdMixtureVoiceCfgTabPage *mixPage() const { return mixPage_; }
    RuvSpanBrdWarningMsgTabPage *alarmPage() const { return alarmPage_; }
    RuvStatinfoTabPage *statPage() const { return statPage_; }

signals:
    void clickedBoard(const RuvSpanChannelTreeWidgetItem *item);

public slots:
    void execute() override;
    void storeSelectedBoard(const RuvSpanChannelTreeWidgetItem *board);
    void updateSpanSubBoardTreeInfo();
    void updateSpanChannelStatus();
    void spanStatusChangSlot(unsigned char nodeno, unsigned char brdno, unsigned char spanno);
    void refreshBntProc(bool checked = false);
    void executeSignalBrdCfgDlg(bool checked = false);
    void executeResourceBrdCfgDlg(bool checked = false);

protected:
    // What the models' dialogs differ in.
    struct Variant {
        bool rebuildOnClick;       // every click rebuilds the tree (also while polling is paused)
        bool refreshButton;        // a "Refresh" button in the top bar
        bool followsSpanChanges;   // spanStatusChang re-reads the span
        bool nullMasked;           // the "no board" picture with white made transparent
        bool languageResetsTabs;   // a language change shows the empty slot's tabs
    };
    RuvSpanSubBoardPropertiesCfgDlg(QWidget *parent, const Variant &variant);
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

    // The span boards the tree shows, board 0 first (the node dialog's
    // T-slot records).
    virtual QList<RUVBOARD> spanBoardRecords() const;
    // Board items take the records of spanBoardRecords() (pictures, texts,
    // records; new ones enter the tree); nothing is read from the MC.
    void fillBoardItems();

private:
    void build();
    void retranslateUi();
    void createBoardItems();
    // The tree's fill (the load, Refresh, a RUV6000 click): what its menu's
    // writes are held to. The node dialog's tick and the re-read after the
    // menu's own writes are no fill.
    void fillTree();
    void refreshBoardSpans(RuvSpanChannelTreeWidgetItem *board, RuvRefreshPassGuard &guard);
    void removeSpanItems(RuvSpanChannelTreeWidgetItem *board);
    // Reads a span's state into its item and picture (unread when the read fails).
    void readSpanState(RuvSpanChannelTreeWidgetItem *span);
    // The states of spans the operator just selected.
    void readSelectedSpans(const QList<RuvSpanChannelTreeWidgetItem *> &spans);
    // Tree, pages and current item let go of items about to be deleted.
    void forgetItems(const QList<QTreeWidgetItem *> &gone);
    // For a slot without board: its tabs, no statistics; true. Otherwise
    // points the statistics at the board; false.
    bool showEmptySlot(const RUVBOARD &b);
    void openBoardDialog(RuvBoardDialog *(RuvNodeDialogContext::*other)(),
                         RuvBoardDialog *(RuvNodeDialogContext::*wanted)());
    // Tab sets: a slot without board, an installed board, a span.
    void showEmptySlotTabs();
    void showTabs(const QList<QWidget *> &pages);
    QString tabText(QWidget *page) const;

    const Variant variant_;
    RuvNodeDialogContext *context_;
    RuvNodeHoldShare hold_;
    QList<RuvSpanChannelTreeWidgetItem *> boardItems_;
    RuvSpanChannelTreeWidgetItem *current_ = nullptr;
    QList<RUVBOARD> tags_;
    bool shown_ = false;

    QLabel *nodeLabel_ = nullptr;
    QLineEdit *nodeEdit_ = nullptr;
    QPushButton *signalButton_ = nullptr;
    QPushButton *resourceButton_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    RuvSpanSubBoardTreeWidget *tree_ = nullptr;
    std::array<QLabel *, 6> legendTexts_{};
    QLabel *statusLabel_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    RuvSpanBrdConfigureTabPage *configPage_ = nullptr;
    RuvSpanBrdRelaySelfLinkRingTabPage *loopPage_ = nullptr;
    RuvSpanBrdChannelSelfLinkRingTabPage *channelLoopPage_ = nullptr;
    RuvSpanBrdMixtureVoiceCfgTabPage *mixPage_ = nullptr;
    RuvSpanBrdWarningMsgTabPage *alarmPage_ = nullptr;
    RuvStatinfoTabPage *statPage_ = nullptr;
};

#endif

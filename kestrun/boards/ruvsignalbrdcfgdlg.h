// "Signal board property(PRI/SS7/SIP)": the signalling daughter boards of
// one RUV4000 or RUV6000 node (the four R-slots) as a tree with a legend of
// work states, the selected board's status line and Net1 connect address,
// and the tabs of its type (general, routes, D-channels, SS7 stack and
// alarms, SIP stack, gateway, statistics, SIP trunk statistics, ping). The
// node dialog creates it on first use and opens it with selectBoard(n) then
// execute(). One engine for both models; they differ in the minimum height.
#ifndef KESTRUN_RUVSIGNALBRDCFGDLG_H
#define KESTRUN_RUVSIGNALBRDCFGDLG_H

#include <QList>
#include <QPixmap>
#include <QString>

#include <array>
#include <memory>

#include "boards/ruvboard.h"
#include "boards/ruvboardslotcfgdlg.h"

class QLabel;
class QSplitter;
class QTabWidget;
class RuvSIPBrdSIPstackTabPage;
class RuvSS7BrdSignalStackAboutAlarmTabPage;
class RuvSS7BrdSignalStackCfgTabPage;
class RuvSignalBrdPriDChannelCfgTabPage;
class RuvSignalBrdPriSpanTree;
class RuvSignalBoardTreeWidget;
class RuvSignalBoardTreeWidgetItem;
class RuvSipTrunkStatinfoTabpage;

class RuvSignalBrdCfgDlg : public RuvBoardSlotCfgDlg {
    Q_OBJECT
public:
    static constexpr int kSlots = 4;
    static constexpr int kLegendRows = 7;
    // Statistics types of the board types.
    static constexpr int kPriStatType = 41;
    static constexpr int kSs7StatType = 42;
    static constexpr int kSipStatType = 43;

    ~RuvSignalBrdCfgDlg() override;

    // Makes R-slot brdNo current and shows it; a number outside 0..3 does
    // nothing.
    void selectBoard(int brdNo) override;

    bool shownFlag() const { return dialogActive(); }
    RuvSignalBoardTreeWidget *tree() const { return tree_; }
    RuvSignalBoardTreeWidgetItem *boardItem(int i) const { return boardItems_.value(i); }
    RuvSignalBoardTreeWidgetItem *currentItem() const { return current_; }
    QTabWidget *tabWidget() const { return tabs_; }
    QSplitter *splitter() const { return splitter_; }
    QLineEdit *connectPortEdit() const { return portEdit(); }
    // Legend row k: its picture and its text label (rows 0..6).
    QLabel *legendIcon(int k) const { return legendIcons_.at(k); }
    QLabel *legendText(int k) const { return legendTexts_.at(k); }

    RuvSIPBrdSIPstackTabPage *sipPage() const { return sipPage_; }
    RuvSignalBrdPriDChannelCfgTabPage *priPage() const { return priPage_; }
    // The D-channel tab's span tree and its items.
    RuvSignalBrdPriSpanTree *priSpanTree() const { return priSpans_.get(); }
    RuvSS7BrdSignalStackCfgTabPage *ss7Page() const { return ss7Page_; }
    RuvSS7BrdSignalStackAboutAlarmTabPage *ss7AlarmPage() const { return ss7AlarmPage_; }
    RuvSipTrunkStatinfoTabpage *sipTrunkPage() const { return sipTrunkPage_; }

signals:
    void updatePriBoardInfo(const RUVBOARD *brdinfo);
    void updateSS7SignalStackStatus(const RuvSignalBoardTreeWidgetItem *item);

public slots:
    void executeSpanBrdCfgDlg(bool checked = false);
    void brdWorkStateRefreshBntProc(bool checked = false);
    void updateSignalBoardTreeWidget();
    void updateCurrentSignalBoardStatusInfo();
    void clickedSignalBoardProc(const RuvSignalBoardTreeWidgetItem *item, bool isRefresh);
    void clickedSignalBoardProc(const RuvSignalBoardTreeWidgetItem *item);
    void updateSS7SiganlStackStatusProc(const RuvSignalBoardTreeWidgetItem *item);

protected:
    // parent: the node dialog (its RuvNodeDialogContext); the dialog then
    // moves under the main window's parent.
    RuvSignalBrdCfgDlg(QWidget *parent, int minimumHeight);

    const RUVBOARD *currentBoard() const override;
    void showStatusChange(int slot, const RUVBOARD &rec) override;
    void retranslateUi() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void build(int minimumHeight);
    void buildPages(QWidget *pane);
    void createSignalBoardItems();
    QString tabText(QWidget *page) const;
    // The tree's label of slot n holding a board of type brdType.
    QString boardText(int n, int brdType) const;
    // Inserts page at index unless it is a tab already.
    void insertTab(int index, QWidget *page);
    void setSecondPortEnabled(bool on);
    void showBoardTabs(const RUVBOARD &b);
    void showEmptySlot();
    const QPixmap &statusChangePicture(int status) const;

    QList<RuvSignalBoardTreeWidgetItem *> boardItems_;
    RuvSignalBoardTreeWidgetItem *current_ = nullptr;

    QSplitter *splitter_ = nullptr;
    RuvSignalBoardTreeWidget *tree_ = nullptr;
    std::array<QLabel *, kLegendRows> legendIcons_{};
    std::array<QLabel *, kLegendRows> legendTexts_{};
    std::array<QPixmap, kLegendRows> legendPictures_{};
    QPixmap uninstallPicture_;  // the "Uninstall" legend picture without its black
    QTabWidget *tabs_ = nullptr;

    RuvSIPBrdSIPstackTabPage *sipPage_ = nullptr;
    RuvSignalBrdPriDChannelCfgTabPage *priPage_ = nullptr;
    std::unique_ptr<RuvSignalBrdPriSpanTree> priSpans_;
    RuvSS7BrdSignalStackCfgTabPage *ss7Page_ = nullptr;
    RuvSS7BrdSignalStackAboutAlarmTabPage *ss7AlarmPage_ = nullptr;
    RuvSipTrunkStatinfoTabpage *sipTrunkPage_ = nullptr;
    bool generalTitledGeneral_ = false;  // the first tab reads "General" (an empty slot was shown)
};

#endif

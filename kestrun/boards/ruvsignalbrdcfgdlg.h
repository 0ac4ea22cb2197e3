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
#include "nodes/ruvboarddialog.h"
#include "nodes/ruvnodeholdshare.h"
#include "widgets/ruvrefreshpassguard.h"

class QGraphicsView;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QTabWidget;
class RuvNodeDialogContext;
class Ruv4000ResourceBrdGatewayTabPage;
class Ruv4000ResourceBrdRouteTableTabPage;
class RuvPingTabPage;
class RuvSIPBrdSIPstackTabPage;
class RuvSS7BrdSignalStackAboutAlarmTabPage;
class RuvSS7BrdSignalStackCfgTabPage;
class RuvSignalBrdPriDChannelCfgTabPage;
class RuvSignalBrdPriSpanTree;
class RuvSignalBoardTreeWidget;
class RuvSignalBoardTreeWidgetItem;
class RuvSipTrunkStatinfoTabpage;
class RuvStatinfoTabPage;
class RuvSubBoardGeneralInfoTabPage;

class RuvSignalBrdCfgDlg : public RuvBoardDialog {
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

    RuvNodeDialogContext *context() const { return context_; }
    bool shownFlag() const { return shown_; }
    RuvSignalBoardTreeWidget *tree() const { return tree_; }
    RuvSignalBoardTreeWidgetItem *boardItem(int i) const { return boardItems_.value(i); }
    RuvSignalBoardTreeWidgetItem *currentItem() const { return current_; }
    QTabWidget *tabWidget() const { return tabs_; }
    QSplitter *splitter() const { return splitter_; }
    QLineEdit *nodeEdit() const { return nodeEdit_; }
    QPushButton *spanButton() const { return spanButton_; }
    QPushButton *refreshButton() const { return refreshButton_; }
    QLabel *statusLabel() const { return statusLabel_; }
    QLineEdit *connectIpEdit() const { return ipEdit_; }
    QLineEdit *connectPortEdit() const { return portEdit_; }
    // Legend row k: its picture and its text label (rows 0..6).
    QLabel *legendIcon(int k) const { return legendIcons_.at(k); }
    QLabel *legendText(int k) const { return legendTexts_.at(k); }

    RuvSubBoardGeneralInfoTabPage *generalPage() const { return generalPage_; }
    Ruv4000ResourceBrdRouteTableTabPage *routePage() const { return routePage_; }
    Ruv4000ResourceBrdGatewayTabPage *gatewayPage() const { return gatewayPage_; }
    RuvSIPBrdSIPstackTabPage *sipPage() const { return sipPage_; }
    RuvSignalBrdPriDChannelCfgTabPage *priPage() const { return priPage_; }
    // The D-channel tab's span tree and its items.
    RuvSignalBrdPriSpanTree *priSpanTree() const { return priSpans_.get(); }
    RuvSS7BrdSignalStackCfgTabPage *ss7Page() const { return ss7Page_; }
    RuvSS7BrdSignalStackAboutAlarmTabPage *ss7AlarmPage() const { return ss7AlarmPage_; }
    RuvStatinfoTabPage *statPage() const { return statPage_; }
    RuvSipTrunkStatinfoTabpage *sipTrunkPage() const { return sipTrunkPage_; }
    RuvPingTabPage *pingPage() const { return pingPage_; }

signals:
    void updatePriBoardInfo(const RUVBOARD *brdinfo);
    void updateSS7SignalStackStatus(const RuvSignalBoardTreeWidgetItem *item);

public slots:
    void execute() override;
    void executeSpanBrdCfgDlg(bool checked = false);
    void brdWorkStateRefreshBntProc(bool checked = false);
    void updateSignalBoardTreeWidget();
    void updateCurrentSignalBoardStatusInfo();
    void clickedSignalBoardProc(const RuvSignalBoardTreeWidgetItem *item, bool isRefresh);
    void clickedSignalBoardProc(const RuvSignalBoardTreeWidgetItem *item);
    void updateSS7SiganlStackStatusProc(const RuvSignalBoardTreeWidgetItem *item);
    void updateCurrentNet1ConfigData(int nodeno, int brdno, int brdtype, QString ip, ulong port);
    void boardStatusChangeSlot(unsigned char nodeno, unsigned char brdno, unsigned char brdtype,
                               unsigned char brdStatus);

protected:
    // parent: the node dialog (its RuvNodeDialogContext); the dialog then
    // moves under the main window's parent.
    RuvSignalBrdCfgDlg(QWidget *parent, int minimumHeight);

    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One refresh pass of synchronous reads: the outermost entry point
    // starts it, so a silent MC costs one time-out per pass (nested entry
    // points join the pass).
    class Pass {
    public:
        explicit Pass(RuvSignalBrdCfgDlg *dlg);
        ~Pass();
        Pass(const Pass &) = delete;
        Pass &operator=(const Pass &) = delete;

    private:
        RuvSignalBrdCfgDlg *dlg_;
    };

    void build(int minimumHeight);
    void buildPages(QWidget *pane);
    void retranslateUi();
    void createSignalBoardItems();
    QString tabText(QWidget *page) const;
    // Inserts page at index unless it is a tab already.
    void insertTab(int index, QWidget *page);
    void setSecondPortEnabled(bool on);
    void showBoardTabs(const RUVBOARD &b);
    void showEmptySlot();
    void readGeneralSettings(const RUVBOARD &b);
    void readRoutes(const RUVBOARD &b);
    void setConnectInfo(const QString &ip, int port);
    QList<RUVBOARD *> slotRecords() const;
    const QPixmap &statusChangePicture(int status) const;

    RuvNodeDialogContext *context_;
    RuvNodeHoldShare hold_;
    RuvRefreshPassGuard guard_;
    int passDepth_ = 0;
    QList<RuvSignalBoardTreeWidgetItem *> boardItems_;
    RuvSignalBoardTreeWidgetItem *current_ = nullptr;
    bool shown_ = false;

    QLabel *nodeLabel_ = nullptr;
    QLineEdit *nodeEdit_ = nullptr;
    QPushButton *spanButton_ = nullptr;
    QSplitter *splitter_ = nullptr;
    RuvSignalBoardTreeWidget *tree_ = nullptr;
    std::array<QLabel *, kLegendRows> legendIcons_{};
    std::array<QLabel *, kLegendRows> legendTexts_{};
    std::array<QPixmap, kLegendRows> legendPictures_{};
    QPixmap uninstallPicture_;  // the "Uninstall" legend picture without its black
    QLabel *statusLabel_ = nullptr;
    QLabel *ipLabel_ = nullptr;
    QLineEdit *ipEdit_ = nullptr;
    QLabel *portLabel_ = nullptr;
    QLineEdit *portEdit_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    QTabWidget *tabs_ = nullptr;

    RuvSubBoardGeneralInfoTabPage *generalPage_ = nullptr;
    Ruv4000ResourceBrdRouteTableTabPage *routePage_ = nullptr;
    Ruv4000ResourceBrdGatewayTabPage *gatewayPage_ = nullptr;
    RuvSIPBrdSIPstackTabPage *sipPage_ = nullptr;
    RuvSignalBrdPriDChannelCfgTabPage *priPage_ = nullptr;
    std::unique_ptr<RuvSignalBrdPriSpanTree> priSpans_;
    RuvSS7BrdSignalStackCfgTabPage *ss7Page_ = nullptr;
    RuvSS7BrdSignalStackAboutAlarmTabPage *ss7AlarmPage_ = nullptr;
    RuvStatinfoTabPage *statPage_ = nullptr;
    RuvSipTrunkStatinfoTabpage *sipTrunkPage_ = nullptr;
    RuvPingTabPage *pingPage_ = nullptr;
    bool generalTitledGeneral_ = false;  // the first tab reads "General" (an empty slot was shown)
};

#endif

// What the three mother-board dialogs (RUV4000, RUV6000, RUV1000/RUV300)
// share: a tabbed, non-modal window on a node's mother board (board 0, type
// 0) with its state and versions, SNTP, backup IP, Net1 address, routes,
// device users, clock priorities, statistics and ping. It refreshes every
// 2 s while open and holds one share of its node dialog's refresh. Each
// tab's writes are held to that tab's fill when the window opens (and the
// users tab's own read after each of its actions): the 2-s refresh only
// shows states and renews none of them.
#ifndef KESTRUN_RUVMOTHERBRDCFGDLG_H
#define KESTRUN_RUVMOTHERBRDCFGDLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QString>
#include <QTimer>

#include "nodes/ruvnodeholdshare.h"
#include "widgets/ruvrefreshpassguard.h"

class QLabel;
class QLineEdit;
class QTabWidget;
class MotherGeneralTab;
class MotherMbUserTab;
class MotherRcsptTab;
class Ruv4000ResourceBrdRouteTableTabPage;
class RuvAgStatinfoPage;
class RuvMbStatinfoPage;
class RuvNodeDialogContext;
class RuvPingTabPage;

class RuvMotherBrdCfgDlg : public RuvDialog {
    Q_OBJECT
public:
    static constexpr int kRefreshMs = 2000;

    // "Status> ..." for a board status code (255 reads as 0).
    static QString statusText(int status);

    ~RuvMotherBrdCfgDlg() override;

    unsigned char nodeNo() const { return nodeNo_; }
    QTimer *refreshTimer() { return &refreshTimer_; }
    RuvNodeDialogContext *owner() const { return hold_.context(); }

    QLineEdit *nodeEdit() const { return nodeEdit_; }
    QTabWidget *tabWidget() const { return tabs_; }
    MotherGeneralTab *generalTab() const { return generalTab_; }
    Ruv4000ResourceBrdRouteTableTabPage *routeTab() const { return routeTab_; }
    MotherMbUserTab *usersTab() const { return usersTab_; }
    MotherRcsptTab *clockTab() const { return clockTab_; }
    RuvMbStatinfoPage *statisticsPage() const { return statPage_; }
    RuvPingTabPage *pingPage() const { return pingPage_; }
    RuvAgStatinfoPage *fxoPage() const { return fxoPage_; }
    RuvAgStatinfoPage *fxsPage() const { return fxsPage_; }

public slots:
    void execute();
    virtual void updateNodeNo(unsigned char no, int type);
    void updateNodeNo(unsigned char no) { updateNodeNo(no, defaultStatType_); }
    void updateMoterBrdInfo();
    void updateCurrentNet1ConfigData(int nodeno, int brdno, int brdtype, QString ip, ulong port);
    void updateNet1Mask(QString ip);

protected:
    struct Model {
        int minimumWidth;
        int defaultStatType;  // of the one-argument updateNodeNo
        bool net1NeedsDebugFlag;
    };

    // generalTab is the model's own general tab class, made by the subclass.
    RuvMotherBrdCfgDlg(QWidget *parent, const Model &model, MotherGeneralTab *generalTab);

    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

    void retranslateUi();
    virtual QString titleText() const = 0;
    // The RUV1000 dialog's analogue statistics pages, made on demand.
    RuvAgStatinfoPage *makeAgPage(int node, int type);

    RuvAgStatinfoPage *fxoPage_ = nullptr;
    RuvAgStatinfoPage *fxsPage_ = nullptr;

private:
    // The refresh; fill: the clock list read is the clock tab's fill.
    void refresh(bool fill);
    void acquireRefreshTimer(int msec);
    void releaseRefreshTimer();
    void requestNet1Config();
    // The node's board debug switch (node parameter 0) is on.
    bool boardDebugOn();

    unsigned char nodeNo_ = 255;
    int defaultStatType_;
    bool net1NeedsDebugFlag_;
    QTimer refreshTimer_;
    RuvNodeHoldShare hold_;
    RuvRefreshPassGuard guard_;

    QLabel *nodeLabel_ = nullptr;
    QLineEdit *nodeEdit_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    MotherGeneralTab *generalTab_ = nullptr;
    Ruv4000ResourceBrdRouteTableTabPage *routeTab_ = nullptr;
    MotherMbUserTab *usersTab_ = nullptr;
    MotherRcsptTab *clockTab_ = nullptr;
    RuvMbStatinfoPage *statPage_ = nullptr;
    RuvPingTabPage *pingPage_ = nullptr;
};

#endif

// "Watch All Span Occupied Rate...": a tree of every node's trunk and
// virtual trunk spans with their states, and a table of the spans dragged
// from it with available channels and calls in and out, filled from the
// span-call statistics of the nodes' PRI and SS7 boards.
#ifndef KESTRUN_RUVSPANGROUPMANAGEDLG_H
#define KESTRUN_RUVSPANGROUPMANAGEDLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>

#include <telvord.h>

class CRuvDevManager;
class QCloseEvent;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class RuvSpanGroupManageTableWidget;
class RuvSpanGroupManageTreeWidgetItem;
class RuvSpanGroupManageTrunkTreeWidget;
class RuvSpanStateLegend;
class RuvSpanStatusReader;

class RuvSpanGroupManageDlg : public RuvDialog {
    Q_OBJECT
public:
    static constexpr int kNodes = 8;
    static constexpr int kBoardSlots = 30;
    static constexpr int kSpans = 8;
    // Longest interval whose milliseconds still fit an int.
    static constexpr int kMaxIntervalSeconds = 2147483;

    explicit RuvSpanGroupManageDlg(QWidget *parent = nullptr);
    ~RuvSpanGroupManageDlg() override;

    // The device model read for nodes and slots; the main window's when unset.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }

    RuvSpanGroupManageTrunkTreeWidget *tree() const { return tree_; }
    RuvSpanGroupManageTableWidget *table() const { return table_; }
    QLineEdit *intervalEdit() const { return intervalEdit_; }
    QPushButton *setButton() const { return setBtn_; }
    QPushButton *getButton() const { return getBtn_; }
    QPushButton *refreshButton() const { return refreshBtn_; }
    QTimer *refreshTimer() const { return timer_; }
    int refreshInterval() const { return interval_; }
    RuvSpanGroupManageTreeWidgetItem *nodeItem(int node) const;
    RuvSpanGroupManageTreeWidgetItem *boardItem(int node, int slot) const;
    RuvSpanGroupManageTreeWidgetItem *spanItem(int node, int slot, int span) const;

signals:
    void destroyMyself(RuvSpanGroupManageDlg *dlg);

public slots:
    int show();
    void updateAllSpanTree();
    void refreshTreeBntProc();
    void getAllSpanStatinfoInfo();
    void getBntProc();
    void setBntProc();
    void updateSpanCallStatinfo(const RUVDEV_STATINFO *statinfo);

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    CRuvDevManager *devManager() const;
    void retranslateUi();
    void restartTimer();
    void buildTrunkSlots(int node, RuvSpanStatusReader &reader);
    void buildVirtualSlots(int node, RuvSpanStatusReader &reader);
    void attachItems();

    CRuvDevManager *devManager_ = nullptr;
    int interval_ = 0;
    QTimer *timer_;
    RuvSpanGroupManageTreeWidgetItem *nodeItems_[kNodes] = {};
    RuvSpanGroupManageTreeWidgetItem *boardItems_[kNodes][kBoardSlots] = {};
    RuvSpanGroupManageTreeWidgetItem *spanItems_[kNodes][kBoardSlots][kSpans] = {};

    RuvSpanGroupManageTrunkTreeWidget *tree_;
    RuvSpanGroupManageTableWidget *table_;
    RuvSpanStateLegend *legend_;
    QPushButton *refreshBtn_;
    QLabel *intervalLabel_;
    QLineEdit *intervalEdit_;
    QLabel *secLabel_;
    QPushButton *setBtn_;
    QPushButton *getBtn_;
};

#endif

// The fibre interface board window of one RUV4000 or RUV6000 node: the
// board picture, the board view page and, per fibre, a line multiplex and
// high-order page and a low-order mapping page (see ruvfiberpages.h). Its
// node dialog makes it on first use and keeps it; every opening sets the
// node and runs execute(). Nothing runs on a timer: pages are read by
// execute(), when the current page changes and on Refresh. One engine for
// both models; the model classes are thin twins.
#ifndef KESTRUN_RUVFIBERBRDCFGDIALOG_H
#define KESTRUN_RUVFIBERBRDCFGDIALOG_H

#include <QList>

#include "nodes/ruvnodeholdshare.h"
#include "ruvfiberpages.h"
#include "widgets/ruvdialog.h"

class QCloseEvent;
class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class RuvFiberBrdViewPage;
struct FIBER_BRD_INFO;

class RuvFiberBrdCfgDialog : public RuvDialog {
    Q_OBJECT
public:
    // The fibre board code of the board-status cache for an SDH fibre board.
    static constexpr unsigned char kFiberTrunk = 7;
    // The widest the window grows to show every tab whole; a wider tab bar
    // (the English tabs of two fibres) scrolls instead.
    static constexpr int kMaxFitWidth = 1024;

    ~RuvFiberBrdCfgDialog() override;

    // The fibre board dialog a page was made in (its parent), or null.
    static RuvFiberBrdCfgDialog *of(QObject *parent);

    // The node of every call of the dialog and its pages; 255 until set.
    unsigned char nodeNo() const { return nodeNo_; }
    RuvFiberModel model() const { return model_; }

    QTabWidget *tabWidget() const { return tabs_; }
    RuvFiberBrdViewPage *viewTab() const { return viewTab_; }
    // One page per fibre, position = fibre; they own their pages, also
    // those no longer shown as tabs.
    const QList<RuvFiberHighOrderPage *> &highOrderTabs() const { return highOrderTabs_; }
    const QList<RuvFiberLowOrderPage *> &lowOrderTabs() const { return lowOrderTabs_; }
    QLineEdit *nodeNoEdit() const { return nodeNoEdit_; }
    QPushButton *refreshButton() const { return refreshButton_; }

public slots:
    void retranslateUi();
    // Checks the board, rebuilds the fibre pages and shows the dialog.
    void execute();
    void updateCurrentRuvNodeNo(int nodeno);
    void currentTabPageChangedProc(int index);
    void refreshCfgBtnProc(bool checked = false);

protected:
    // parent: the node dialog, whose refresh the dialog holds while shown.
    RuvFiberBrdCfgDialog(QWidget *parent, RuvFiberModel model);

    // The model's pages (ruvfiberpages.h); null: none.
    virtual RuvFiberHighOrderPage *makeHighOrderPage();
    virtual RuvFiberLowOrderPage *makeLowOrderPage();

    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The board is there and its information readable.
    bool readBoard(FIBER_BRD_INFO *info);
    void showAbsentBoard();
    void rebuildFibrePages(int fibres);
    void deletePages();
    void refreshCurrentTabPage();
    bool shownAsTab(QWidget *page) const;
    // A shown window grows (up to kMaxFitWidth) until its tab bar holds
    // every tab; it never shrinks what the operator sized.
    void fitTabs();

    const RuvFiberModel model_;
    unsigned char nodeNo_ = 255;
    RuvNodeHoldShare hold_;

    QLabel *nodeNoLabel_ = nullptr;
    QLineEdit *nodeNoEdit_ = nullptr;
    QPushButton *refreshButton_ = nullptr;
    QTabWidget *tabs_ = nullptr;
    RuvFiberBrdViewPage *viewTab_ = nullptr;
    QList<RuvFiberHighOrderPage *> highOrderTabs_;
    QList<RuvFiberLowOrderPage *> lowOrderTabs_;
};

#endif

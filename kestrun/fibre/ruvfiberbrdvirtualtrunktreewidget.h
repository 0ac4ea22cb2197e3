// The tree of a fibre's eight virtual trunk boards and their spans on the
// low-order page. A press on an entry is announced before the entry is
// selected; a right-button release over an entry opens the menu, whose
// actions activate or deactivate every selected span (a board standing for
// its spans) and announce each span that took the change. The page makes,
// fills and deletes the entries.
#ifndef KESTRUN_RUVFIBERBRDVIRTUALTRUNKTREEWIDGET_H
#define KESTRUN_RUVFIBERBRDVIRTUALTRUNKTREEWIDGET_H

#include <QTreeWidget>

#include "widgets/ruvformreads.h"

class QAction;
class QEvent;
class QMenu;
class QMouseEvent;
class RuvFiberBrdVirtualTrunkTreeWidgetItem;

class RuvFiberBrdVirtualTrunkTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    // The MC's answer for a path already in the asked state.
    static constexpr int kStateError = -530;

    explicit RuvFiberBrdVirtualTrunkTreeWidget(QWidget *parent = nullptr);
    ~RuvFiberBrdVirtualTrunkTreeWidget() override;

    QMenu *contextMenu() const { return contextMenu_; }
    QAction *activateAction() const { return activateAction_; }
    QAction *deactivateAction() const { return deactivateAction_; }

    // When the paths the selection shows were read (their page's presses):
    // the menu's writes and the page's Set are held to it.
    RuvFormReads &reads() { return reads_; }

    // Announces the span through spanStatusChang.
    void setSpanStatus(uchar nodeno, uchar brdno, uchar spanno, uchar FiberNo, uint LoPath);

signals:
    void pressedTreeWidgetItem(const RuvFiberBrdVirtualTrunkTreeWidgetItem *item);
    void spanStatusChang(uchar nodeno, uchar brdno, uchar spanno, uchar FiberNo, uint LoPath);

public slots:
    void activateActionProc(bool checked = false);
    void deactivateActionProc(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    // One run of the menu over the selection; stops at the first failure.
    void changeSelectedSpans(bool activate);

    QMenu *contextMenu_ = nullptr;
    QAction *activateAction_ = nullptr;
    QAction *deactivateAction_ = nullptr;
    RuvFormReads reads_{this};
};

#endif

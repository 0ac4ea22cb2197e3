// The tree of a node's signalling daughter boards (PRI, SS7, SIP) in the
// signal board dialogs. It reports the pressed board and offers the board
// menu: reset, stop, a virtual PRI, SS7 or SIP board on an empty slot (and
// its cancellation) and the board's Net1 connect address. The dialogs own
// the items; the tree never deletes one.
#ifndef KESTRUN_RUVSIGNALBOARDTREEWIDGET_H
#define KESTRUN_RUVSIGNALBOARDTREEWIDGET_H

#include <QTreeWidget>

class QAction;
class QMenu;
class RuvSignalBoardTreeWidgetItem;

class RuvSignalBoardTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit RuvSignalBoardTreeWidget(QWidget *parent = nullptr);

    // The item under the pointer at the last mouse press (null when that
    // press hit none); every menu entry acts on it.
    RuvSignalBoardTreeWidgetItem *pressedItem = nullptr;

    QMenu *menu() const { return menu_; }
    QMenu *virtualMenu() const { return virtualMenu_; }
    QAction *updateFirmwareAction() const { return updateFirmwareAct_; }
    QAction *resetAction() const { return resetAct_; }
    QAction *stopAction() const { return stopAct_; }
    QAction *virtualPriAction() const { return virtualPriAct_; }
    QAction *virtualSs7Action() const { return virtualSs7Act_; }
    QAction *virtualSipAction() const { return virtualSipAct_; }
    QAction *virtualCancelAction() const { return virtualCancelAct_; }
    QAction *setNet1ConfigAction() const { return setNet1Act_; }

    // Enables the entries for pressedItem's board (what the menu does before
    // it pops up).
    void enableActions();

signals:
    void clickedSignalBoard(const RuvSignalBoardTreeWidgetItem *item);

public slots:
    void resetBoard(bool checked = false);
    void stopBoard(bool checked = false);
    void virtualPRIBrd(bool checked = false);
    void virtualSS7Brd(bool checked = false);
    void virtualSIPBrd(bool checked = false);
    void virtualCancel(bool checked = false);
    void setNet1ConfigProc(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createMenu();
    void retranslateUi();
    void showContextMenu();
    void markVirtual(unsigned char type, unsigned char flag);

    QMenu *menu_ = nullptr;
    QMenu *virtualMenu_ = nullptr;
    QAction *updateFirmwareAct_ = nullptr;
    QAction *resetAct_ = nullptr;
    QAction *stopAct_ = nullptr;
    QAction *virtualPriAct_ = nullptr;
    QAction *virtualSs7Act_ = nullptr;
    QAction *virtualSipAct_ = nullptr;
    QAction *virtualCancelAct_ = nullptr;
    QAction *setNet1Act_ = nullptr;
};

#endif

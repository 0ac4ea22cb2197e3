// The board tree of the resource-board dialogs: one RuvTreeWidgetItem per
// C-slot (the owning dialog makes and fills them), the pressed item
// reported with clickedBoard, and a context menu with the board actions:
// reset, stop, marking an empty slot as a virtual DSP or XOIP board, and
// the board's Net1 connect address. The firmware entry stays disabled until
// the console has its firmware dialog.
#ifndef KESTRUN_RUVSUBRESOURCEBOARDTREEWIDGET_H
#define KESTRUN_RUVSUBRESOURCEBOARDTREEWIDGET_H

#include <QTreeWidget>

#include "ruvboard.h"

class QAction;
class QMenu;
class RuvTreeWidgetItem;

class RuvSubResourceBoardTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit RuvSubResourceBoardTreeWidget(QWidget *parent = nullptr);

    // The item under the last mouse press, null when it hit none; the menu
    // acts on its record.
    RuvTreeWidgetItem *pressedItem = nullptr;

    // Sets the entries' enabled states for the pressed item's record (done
    // before every popup).
    void prepareMenu();

    QMenu *menu() const { return menu_; }
    QAction *updateFirmwareAction() const { return updateFirmwareAction_; }
    QAction *resetAction() const { return resetAction_; }
    QAction *stopAction() const { return stopAction_; }
    QMenu *virtualMenu() const { return virtualMenu_; }
    QAction *virtualDspAction() const { return virtualDspAction_; }
    QAction *virtualXoipAction() const { return virtualXoipAction_; }
    QAction *virtualCancelAction() const { return virtualCancelAction_; }
    QAction *setNet1Action() const { return setNet1Action_; }

    // C-slot component of a board for OAM_mb_resetcomponent: 16 + board for
    // the R-slot types (PRI, SS7, SIP), 32 + board otherwise.
    static int resetComponent(const RUVBOARD &board);

signals:
    void clickedBoard(const RuvTreeWidgetItem *item);
    void updateBoardInfo(const RUVBOARD *brdInfo);

public slots:
    void updateFirmware(bool checked = false);
    void resetBoard(bool checked = false);
    void stopBoard(bool checked = false);
    void virtualDspBrd(bool checked = false);
    void virtualXoipBrd(bool checked = false);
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
    // The failure of a stop or reset: error box and a red message-log line.
    void reportFailure(const QString &what, int board);

    QMenu *menu_ = nullptr;
    QMenu *virtualMenu_ = nullptr;
    QAction *updateFirmwareAction_ = nullptr;
    QAction *resetAction_ = nullptr;
    QAction *stopAction_ = nullptr;
    QAction *virtualDspAction_ = nullptr;
    QAction *virtualXoipAction_ = nullptr;
    QAction *virtualCancelAction_ = nullptr;
    QAction *setNet1Action_ = nullptr;
};

#endif

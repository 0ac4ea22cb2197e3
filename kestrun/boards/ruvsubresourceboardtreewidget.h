// The board tree of the resource-board dialogs: one RuvTreeWidgetItem per
// C-slot, the pressed item reported with clickedBoard, and the board menu
// of RuvBoardSlotTreeWidget with virtual DSP and XOIP boards.
#ifndef KESTRUN_RUVSUBRESOURCEBOARDTREEWIDGET_H
#define KESTRUN_RUVSUBRESOURCEBOARDTREEWIDGET_H

#include "ruvboardslottreewidget.h"

class RuvTreeWidgetItem;

class RuvSubResourceBoardTreeWidget : public RuvBoardSlotTreeWidget {
    Q_OBJECT
public:
    explicit RuvSubResourceBoardTreeWidget(QWidget *parent = nullptr);

    QAction *virtualDspAction() const { return virtualAction(0); }
    QAction *virtualXoipAction() const { return virtualAction(1); }

    // Component of a board for OAM_mb_resetcomponent (boardResetComponent
    // with this tree's C-slots and the node's type from the model).
    static int resetComponent(const RUVBOARD &board);

signals:
    void clickedBoard(const RuvTreeWidgetItem *item);
    void updateBoardInfo(const RUVBOARD *brdInfo);

public slots:
    void virtualDspBrd(bool checked = false);
    void virtualXoipBrd(bool checked = false);

protected:
    RUVBOARD *boardOf(QTreeWidgetItem *item) const override;
    void emitClicked(QTreeWidgetItem *item) override;
};

#endif

// The tree of a node's signalling daughter boards (PRI, SS7, SIP) in the
// signal board dialogs: one RuvSignalBoardTreeWidgetItem per R-slot, the
// pressed item reported with clickedSignalBoard, and the board menu of
// RuvBoardSlotTreeWidget with virtual PRI, SS7 and SIP boards. The dialogs
// own the items; the tree never deletes one.
#ifndef KESTRUN_RUVSIGNALBOARDTREEWIDGET_H
#define KESTRUN_RUVSIGNALBOARDTREEWIDGET_H

#include "ruvboardslottreewidget.h"

class RuvSignalBoardTreeWidgetItem;

class RuvSignalBoardTreeWidget : public RuvBoardSlotTreeWidget {
    Q_OBJECT
public:
    explicit RuvSignalBoardTreeWidget(QWidget *parent = nullptr);

    QAction *virtualPriAction() const { return virtualAction(0); }
    QAction *virtualSs7Action() const { return virtualAction(1); }
    QAction *virtualSipAction() const { return virtualAction(2); }
    QAction *setNet1ConfigAction() const { return setNet1Action(); }

    // Enables the entries for pressedItem's board (what the menu does before
    // it pops up).
    void enableActions() { prepareMenu(); }

signals:
    void clickedSignalBoard(const RuvSignalBoardTreeWidgetItem *item);

public slots:
    void virtualPRIBrd(bool checked = false);
    void virtualSS7Brd(bool checked = false);
    void virtualSIPBrd(bool checked = false);

protected:
    RUVBOARD *boardOf(QTreeWidgetItem *item) const override;
    void emitClicked(QTreeWidgetItem *item) override;
};

#endif

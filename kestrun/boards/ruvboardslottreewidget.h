// What the board trees of the daughter-board dialogs share: one item per
// slot (the owning dialog makes and fills them), the pressed item, and the
// context menu "&Update Firmware...", "&Reset", "&Stop", "&Virtual" (the
// types an empty slot may be marked as, then "&Cancel") and
// "Set Connect&IP". The keyboard reports the item it reaches as a press
// does. A subclass names its item class and gives the rules
// that differ (virtual types, when a board may be stopped, its reset
// component). "&Update Firmware..." runs the main window's firmware dialog
// on the pressed board.
#ifndef KESTRUN_RUVBOARDSLOTTREEWIDGET_H
#define KESTRUN_RUVBOARDSLOTTREEWIDGET_H

#include <QList>
#include <QTreeWidget>

#include <functional>

#include <vector>

#include "ruvboard.h"
#include "widgets/ruvformreads.h"

class QAction;
class QMenu;

class RuvBoardSlotTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    struct VirtualEntry {
        const char *text;  // in the rules' translation context
        unsigned char brdType;
    };

    struct Rules {
        // Context of the texts below (the subclass's class name).
        const char *context;
        // The sub-menu's entries above its separator and "&Cancel".
        std::vector<VirtualEntry> virtualEntries;
        // "&Stop" is offered for a board of which this holds.
        bool (*stoppable)(const RUVBOARD &board);
        // The OAM_mb_resetcomponent number; below 32 it is an R-slot.
        int (*resetComponent)(const RUVBOARD &board);
        // The reason-less part of the reset failure text.
        const char *resetFailedText;
        // The mouse release goes on to the base tree before the menu.
        bool releaseToBase;
    };

    // The item under the last mouse press, null when it hit none of the
    // subclass's items; every menu entry acts on its record.
    QTreeWidgetItem *pressedItem = nullptr;

    // Sets the entries' enabled states for the pressed item's record (done
    // before every popup).
    void prepareMenu();
    // Whether the owning window read a board's state since it was chosen:
    // Reset, Stop and Update Firmware wait for it (without one, they don't).
    void setStateRead(std::function<bool(const RUVBOARD &)> read) { stateRead_ = std::move(read); }

    QMenu *menu() const { return menu_; }
    QMenu *virtualMenu() const { return virtualMenu_; }
    QAction *updateFirmwareAction() const { return updateFirmwareAction_; }
    QAction *resetAction() const { return resetAction_; }
    QAction *stopAction() const { return stopAction_; }
    // Entry i of the rules' virtual entries.
    QAction *virtualAction(int i) const { return virtualActions_.value(i); }
    QAction *virtualCancelAction() const { return virtualCancelAction_; }
    QAction *setNet1Action() const { return setNet1Action_; }

public slots:
    void updateFirmware(bool checked = false);
    void resetBoard(bool checked = false);
    void stopBoard(bool checked = false);
    void virtualCancel(bool checked = false);
    void setNet1ConfigProc(bool checked = false);

protected:
    RuvBoardSlotTreeWidget(const Rules &rules, QWidget *parent);

    // The record of item when it is one of the subclass's items, else null.
    virtual RUVBOARD *boardOf(QTreeWidgetItem *item) const = 0;
    // Emits the subclass's item signal for item (one of its items).
    virtual void emitClicked(QTreeWidgetItem *item) = 0;

    // Marks the pressed item's record, then reports the item; the owning
    // dialog takes the mark up at its next board refresh.
    void markVirtual(unsigned char type, unsigned char flag);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // A key that moves the current item (arrows, Home/End, Page keys) makes
    // it the pressed item and reports it as a press does: the right pane
    // shows, and its Sets write, the board highlighted.
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void createMenu();
    void retranslateUi();
    void showContextMenu(const QPoint &globalPos);
    RUVBOARD *pressedBoard() const { return pressedItem ? boardOf(pressedItem) : nullptr; }
    // After the warning box: the pressed record, if any, when entry is open
    // and the operator answered OK.
    const RUVBOARD *confirmed(const QAction *entry, const QString &warning) const;
    // The outcome of a stop or reset: the failure (error box and a red
    // message-log line) with the reason, or the success; true for success.
    bool tell(int rc, const QString &failure, const QString &success, int board) const;

    const Rules rules_;
    std::function<bool(const RUVBOARD &)> stateRead_;
    // What the menu showed when it last opened (before: when the tree was
    // made): Stop and Reset hold to it.
    RuvFormReads::Stamp shown_ = RuvFormReads::Stamp::now();
    QMenu *menu_ = nullptr;
    QMenu *virtualMenu_ = nullptr;
    QAction *updateFirmwareAction_ = nullptr;
    QAction *resetAction_ = nullptr;
    QAction *stopAction_ = nullptr;
    QList<QAction *> virtualActions_;
    QAction *virtualCancelAction_ = nullptr;
    QAction *setNet1Action_ = nullptr;
};

#endif

// The span tree of the span board dialogs: one item per span board slot,
// its spans below. It reports the item a press (not one on an expanding
// arrow) or the keyboard makes current, and selections; it runs the context
// menu's Active, Deactive, Reset and Alias over the selection itself and says
// when they changed what the MC holds. Active and Deactive act on the spans'
// states: they open only while the state of every selected span was read
// since the entry standing for it was selected (the tree asks for those
// reads, spansSelected). Their writes are held to the tree's fill (its
// dialog's load or Refresh, reads()): a node changed since is not written.
// One box tells each action's outcome.
#ifndef KESTRUN_RUVSPANSUBBOARDTREEWIDGET_H
#define KESTRUN_RUVSPANSUBBOARDTREEWIDGET_H

#include <QList>
#include <QSet>
#include <QTreeWidget>

#include "widgets/ruvformreads.h"

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class RuvSpanChannelTreeWidgetItem;

class RuvSpanSubBoardTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit RuvSpanSubBoardTreeWidget(QWidget *parent = nullptr);

    // Item under the mouse at the last press (null: the press hit no item).
    RuvSpanChannelTreeWidgetItem *pressedItem = nullptr;
    // The selected items as of the last mouse release.
    QList<QTreeWidgetItem *> selection;

    QMenu *menu() const { return menu_; }
    QAction *activeAction() const { return activeAct_; }
    QAction *deactiveAction() const { return deactiveAct_; }
    QAction *resetAction() const { return resetAct_; }
    QAction *aliasAction() const { return aliasAct_; }
    QDialog *aliasDialog() const { return aliasDlg_; }
    QLineEdit *aliasEdit() const { return aliasEdit_; }
    // When what the tree shows was read (its dialog's fill).
    RuvFormReads &reads() { return reads_; }

    // Enables the four actions for pressedItem (when selected) and the selection.
    void enableActions();
    // Clears pressedItem and the kept selection of items about to be deleted.
    void forgetItems(const QList<QTreeWidgetItem *> &gone);

signals:
    void clickedBoard(const RuvSpanChannelTreeWidgetItem *item);
    void selectedBorads(const QList<QTreeWidgetItem *> *items);
    // After Active, Deactive, Reset or Alias sent a change (also a partial one).
    void spansChanged();
    // Spans newly selected (alone or with their board): their states are to
    // be read now, before Active or Deactive opens.
    void spansSelected(const QList<RuvSpanChannelTreeWidgetItem *> &spans);

public slots:
    void activeActionProc(bool checked = false);
    void deactiveActionProc(bool checked = false);
    void resetActionProc(bool checked = false);
    void aliasActionProc(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    // Runs the alias dialog modally; tests answer it instead.
    virtual int execAliasDialog();

private:
    enum class Action { Activate, Deactivate, Reset };
    void createMenu();
    void retranslateUi();
    void popupMenu(const QPoint &globalPos);
    void runAction(Action action);
    bool selectionRead(const QList<QTreeWidgetItem *> &items, bool emptySlotsRead = false) const;
    void selectionMoved();
    void checkSelection();

    RuvFormReads reads_{this};
    QMenu *menu_;
    QAction *activeAct_;
    QAction *deactiveAct_;
    QAction *resetAct_;
    QAction *aliasAct_;
    QDialog *aliasDlg_;
    QLabel *aliasLabel_;
    QLineEdit *aliasEdit_;
    QPushButton *okButton_;
    QPushButton *cancelButton_;
    // The entries selected at the last check (spans board * 8 + span,
    // boards -1 - board), and whether a check is still to come (Active and
    // Deactive stay shut until then).
    QSet<int> checkedEntries_;
    bool checkPending_ = false;
};

#endif

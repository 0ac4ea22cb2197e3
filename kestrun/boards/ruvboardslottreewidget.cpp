/*
 * Keeps a context menu for one pressed slot item and turns its entries into calls on that item's
 * board record. A mouse press, or a key that moves the current item, sets pressedItem and reports
 * it through emitClicked; the right button's release or the keyboard then opens the menu, after
 * prepareMenu has set the entries from the record. Stop and Reset pass through confirmed, copy the
 * record and run under a write hold on the stamp taken when the menu opened. The virtual entries
 * rewrite the record in place and report the item again.
 */
#include "ruvboardslottreewidget.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include "eventlines.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "telvord.h"
#include "widgets/ruvkeyboardmenu.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// The board type of an empty slot; virtualCancel writes it back into the record.
constexpr unsigned char kNoTreeBoard = 255;

}  // namespace

RuvBoardSlotTreeWidget::RuvBoardSlotTreeWidget(const Rules &rules, QWidget *parent)
    : QTreeWidget(parent), rules_(rules)
{
    // Must come before retranslateUi, which sets the texts through the action pointers made here.
    createMenu();
    // The keyboard opens the menu of the board last taken (pressed or moved to).
    RuvKeyboardMenu::attach(this, [this](const QPoint &) {
        if (pressedItem)
            showContextMenu(viewport()->mapToGlobal(visualItemRect(pressedItem).center()));
    });
    retranslateUi();
}

void RuvBoardSlotTreeWidget::createMenu()
{
    menu_ = new QMenu(this);
    updateFirmwareAction_ = menu_->addAction(QString());
    menu_->addSeparator();
    resetAction_ = menu_->addAction(QString());
    stopAction_ = menu_->addAction(QString());
    menu_->addSeparator();
    virtualMenu_ = menu_->addMenu(QString());
    // virtualActions_ grows in the order of the rules' entries, so one index names the same entry
    // in both lists; retranslateUi and virtualAction rely on it.
    for (const VirtualEntry &entry : rules_.virtualEntries) {
        QAction *action = virtualMenu_->addAction(QString());
        const unsigned char type = entry.brdType;
        connect(action, &QAction::triggered, this, [this, type] { markVirtual(type, 1); });
        virtualActions_.append(action);
    }
    virtualMenu_->addSeparator();
    virtualCancelAction_ = virtualMenu_->addAction(QString());
    menu_->addSeparator();
    setNet1Action_ = menu_->addAction(QString());
    connect(updateFirmwareAction_, &QAction::triggered, this, &RuvBoardSlotTreeWidget::updateFirmware);
    connect(resetAction_, &QAction::triggered, this, &RuvBoardSlotTreeWidget::resetBoard);
    connect(stopAction_, &QAction::triggered, this, &RuvBoardSlotTreeWidget::stopBoard);
    connect(virtualCancelAction_, &QAction::triggered, this, &RuvBoardSlotTreeWidget::virtualCancel);
    connect(setNet1Action_, &QAction::triggered, this, &RuvBoardSlotTreeWidget::setNet1ConfigProc);
}

void RuvBoardSlotTreeWidget::retranslateUi()
{
    updateFirmwareAction_->setText(tr("&Update Firmware..."));
    resetAction_->setText(tr("&Reset"));
    stopAction_->setText(tr("&Stop"));
    virtualMenu_->setTitle(tr("&Virtual"));
    // These texts are marked in the subclass's context, where this class's own tr() would not find
    // them.
    for (int i = 0; i < virtualActions_.size(); ++i)
        virtualActions_[i]->setText(QCoreApplication::translate(rules_.context, rules_.virtualEntries[i].text));
    virtualCancelAction_->setText(tr("&Cancel"));
    setNet1Action_->setText(tr("Set Connect&IP"));
}

void RuvBoardSlotTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTreeWidget::changeEvent(event);
}

void RuvBoardSlotTreeWidget::mousePressEvent(QMouseEvent *event)
{
    // The base class goes first, so the current item has already moved when emitClicked's
    // receivers run.
    QTreeWidget::mousePressEvent(event);
    QTreeWidgetItem *item = itemAt(event->pos());
    // A press beside the items clears pressedItem, so the release that follows opens no menu.
    pressedItem = item && boardOf(item) ? item : nullptr;
    if (pressedItem)
        emitClicked(pressedItem);
}

void RuvBoardSlotTreeWidget::keyPressEvent(QKeyEvent *event)
{
    QTreeWidgetItem *before = currentItem();
    QTreeWidget::keyPressEvent(event);
    QTreeWidgetItem *now = currentItem();
    // A key that leaves the current item where it was reports nothing, and an item without a
    // record leaves the earlier pressedItem in place.
    if (now == before || !now || !boardOf(now))
        return;
    pressedItem = now;
    emitClicked(now);
}

void RuvBoardSlotTreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (rules_.releaseToBase)
        QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton && pressedItem)
        showContextMenu(QCursor::pos());
}

void RuvBoardSlotTreeWidget::prepareMenu()
{
    const RUVBOARD *rec = pressedBoard();
    if (!rec)
        return;
    // Stop and Reset act on the board as the menu showed it when it opened.
    shown_ = RuvFormReads::Stamp::now();
    // What acts on a board waits until the window read its state (an empty
    // slot has none). A board that may be stopped may be upgraded.
    const bool read = rec->brdType == kNoTreeBoard || !stateRead_ || stateRead_(*rec);
    // For an empty slot (type 255) read is true and present is false: Reset stays open while
    // Update Firmware, Stop and Set ConnectIP are shut. An occupied slot not yet read has all but
    // Set ConnectIP and the virtual menu shut.
    const bool present = rec->brdType != kNoTreeBoard && rules_.stoppable(*rec) && read;
    updateFirmwareAction_->setEnabled(present);
    stopAction_->setEnabled(present);
    setNet1Action_->setEnabled(rec->brdType != kNoTreeBoard);
    resetAction_->setEnabled(read);
    virtualMenu_->setEnabled(true);
}

void RuvBoardSlotTreeWidget::showContextMenu(const QPoint &globalPos)
{
    prepareMenu();
    menu_->popup(globalPos);
}

// updateFirmware: topology/ruvfirmwareentries.cpp.

const RUVBOARD *RuvBoardSlotTreeWidget::confirmed(const QAction *entry, const QString &warning) const
{
    // A shut entry does nothing; nor does one the selection shut meanwhile.
    if (!entry->isEnabled() || !pressedBoard() || warningMsgBoxText(warning) != QMessageBox::Ok || !entry->isEnabled())
        return nullptr;
    // Looked up afresh, since the pressed item may have changed while the box was open; callers
    // must still test for null.
    return pressedBoard();
}

bool RuvBoardSlotTreeWidget::tell(int rc, const QString &failure, const QString &success, int board) const
{
    // arg() binds to the suffix alone: for board 5 it becomes "[5] [%2]!", which leaves %2 free
    // for the reason.
    return RuvWriteReport::tellOne(rc, failure + QStringLiteral("[%1] [%2]!").arg(board),
                                   success + QStringLiteral("[%1]").arg(board));
}

void RuvBoardSlotTreeWidget::stopBoard(bool)
{
    const RUVBOARD *pressed =
        confirmed(stopAction_, tr("Warning:if you stop this sub board all functions of it will be disabled !\nyou  must "
                     "reset the board to enable it . are you sure continue !"));
    if (!pressed)
        return;
    // Copied, so that the call and the report name the same board whatever happens to the tree's
    // record meanwhile.
    const RUVBOARD rec = *pressed;
    const RuvWriteHold hold(shown_);
    const int rc = OAM_com_stopbrd(rec.nodeNo, rec.brdNo, rec.brdType);
    if (rc == 0) {
        // Shut at once after a successful stop; the next prepareMenu sets both again from the
        // record.
        updateFirmwareAction_->setEnabled(false);
        stopAction_->setEnabled(false);
    }
    tell(rc, tr("Error: failed to stop the board"), tr("Info: success stop the board"), rec.brdNo);
}

void RuvBoardSlotTreeWidget::resetBoard(bool)
{
    const RUVBOARD *pressed = confirmed(resetAction_, tr("Warning:if you reset this sub board, the connection whith MC will be "
                                           "lost and all commands to it will fail ! are you sure continue !"));
    if (!pressed)
        return;
    const RUVBOARD rec = *pressed;
    const RuvWriteHold hold(shown_);
    // The component number comes from the subclass's rule and may differ from the board number,
    // which only the texts use.
    tell(resetAndRegisterComponent(rec.nodeNo, rules_.resetComponent(rec)),
         QCoreApplication::translate(rules_.context, rules_.resetFailedText), tr("Info: success reset the board"),
         rec.brdNo);
}

void RuvBoardSlotTreeWidget::markVirtual(unsigned char type, unsigned char flag)
{
    RUVBOARD *rec = pressedBoard();
    if (!rec)
        return;
    // Written straight into the item's record, so emitClicked's receivers already see the new type
    // and mark.
    rec->brdType = type;
    rec->virtualFlag = flag;
    emitClicked(pressedItem);
}

void RuvBoardSlotTreeWidget::virtualCancel(bool) { markVirtual(kNoTreeBoard, 0); }

void RuvBoardSlotTreeWidget::setNet1ConfigProc(bool)
{
    const RUVBOARD *pressed = pressedBoard();
    if (!pressed)
        return;
    const RUVBOARD rec = *pressed;
    RuvSetNet1ConfigDlg dialog(this);
    dialog.exec(rec.nodeNo, rec.brdNo, rec.brdType);
}

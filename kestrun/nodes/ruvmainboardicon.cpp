/*
 * Gives a board picture a context menu and a double click that act on the mother board of the node
 * in nodeNo_. The property entry and the double click both end in emitPropertyWanted, which the
 * derived class supplies. Stop and reset first ask for confirmation, then send their request and
 * report its result, under a hold built from the stamp taken when the menu opened. The node number
 * is read when an action runs, so setNodeNo must come before.
 */
#include "ruvmainboardicon.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

#include <telvord.h>

#include "maintenance/ruv6000fantemperaturedlg.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

// texts is kept by reference, not copied, so it must outlive the icon.
RuvMainBoardIcon::RuvMainBoardIcon(QWidget *parent, const Texts &texts) : QLabel(parent), texts_(texts)
{
    boardMenu_ = new QMenu(this);
    // aboutToShow comes before the menu appears, so the stamp predates the time the operator
    // spends in the menu and the confirmation box.
    connect(boardMenu_, &QMenu::aboutToShow, this, [this] { shown_ = RuvFormReads::Stamp::now(); });
    propertyAction_ = new QAction(this);
    stopAction_ = new QAction(this);
    resetAction_ = new QAction(this);
    updateFirmwareAction_ = new QAction(this);
    fanAction_ = new QAction(this);
    boardMenu_->addAction(propertyAction_);
    boardMenu_->addSeparator();
    boardMenu_->addAction(stopAction_);
    boardMenu_->addAction(resetAction_);
    boardMenu_->addAction(updateFirmwareAction_);
    boardMenu_->addAction(fanAction_);
    connect(propertyAction_, &QAction::triggered, this, &RuvMainBoardIcon::propertyActionProc);
    connect(stopAction_, &QAction::triggered, this, &RuvMainBoardIcon::stopActionProc);
    connect(resetAction_, &QAction::triggered, this, &RuvMainBoardIcon::resetActionProc);
    connect(updateFirmwareAction_, &QAction::triggered, this, &RuvMainBoardIcon::updateFirmwareActionProc);
    connect(fanAction_, &QAction::triggered, this, &RuvMainBoardIcon::showFanAndTemperatureActionProc);
    // Must come after the actions are created, since it sets a text on each of them.
    retranslateUi();
}

QString RuvMainBoardIcon::trText(const char *source) const
{
    // tr() would look in this class's context; the model's texts are found only under the context
    // passed in. Without a translation the source text itself comes back.
    return QCoreApplication::translate(texts_.context, source);
}

void RuvMainBoardIcon::retranslateUi()
{
    propertyAction_->setText(trText(texts_.property));
    stopAction_->setText(trText(texts_.stop));
    resetAction_->setText(trText(texts_.reset));
    updateFirmwareAction_->setText(trText(texts_.updateFirmware));
    fanAction_->setText(trText(texts_.fan));
}

void RuvMainBoardIcon::changeEvent(QEvent *event)
{
    // Action texts do not follow a language change by themselves, so they are set again here.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QLabel::changeEvent(event);
}

void RuvMainBoardIcon::mouseReleaseEvent(QMouseEvent *event)
{
    // popup returns at once, so the base handler below runs while the menu is still open.
    if (event->button() == Qt::RightButton)
        boardMenu_->popup(QCursor::pos());
    QLabel::mouseReleaseEvent(event);
}

void RuvMainBoardIcon::mouseDoubleClickEvent(QMouseEvent *event)
{
    emitPropertyWanted(nodeNo_);
    QWidget::mouseDoubleClickEvent(event);
}

void RuvMainBoardIcon::propertyActionProc(bool) { emitPropertyWanted(nodeNo_); }

void RuvMainBoardIcon::stopActionProc(bool)
{
    // Created before the question and alive to the end of the method, so it spans both the
    // confirmation and the request.
    RuvWriteHold hold(shown_);
    if (warningMsgBoxText(tr("Warning: Stop this mother board, the connection with MC will be lost. All daughter "
                                 "board on it will be lost too at this time. Do you continue?")) != QMessageBox::Ok)
        return;
    const QString node = QString::number(nodeNo_);
    // Only %1 and %2 are filled here, with the node and board 0; %3 stays in the failure text
    // passed on. Node 2 gives "[2.0]".
    RuvWriteReport::tellOne(OAM_com_stopbrd(nodeNo_, 0, 0),
                            tr("Error: Stop mother board[%1.%2] failure [%3]!").arg(node, QStringLiteral("0")),
                            tr("Info: Stop mother board[%1.%2] success!").arg(node, QStringLiteral("0")));
}

void RuvMainBoardIcon::resetActionProc(bool)
{
    RuvWriteHold hold(shown_);
    if (warningMsgBoxText(tr("Warning: Reset this mother board, the connection with MC will be lost. On reseting, "
                                 "all daughter boardon it will be reset at the time. Do you continue?")) !=
        QMessageBox::Ok)
        return;
    const QString node = QString::number(nodeNo_);
    // Kept in a variable because it decides the entry below and also feeds the report, while the
    // request may go out only once.
    const int result = OAM_mb_resetcomponent(nodeNo_, 0);
    // The board is resetting now, not after a refused request.
    if (result == 0)
        addResetMotherBoardInfo(nodeNo_);
    RuvWriteReport::tellOne(result, tr("Info: Reset Mother Board[%1.%2] Failure [%3]!").arg(node, QStringLiteral("0")),
                            tr("Info: Reset Mother Board[%1.%2] Success!").arg(node, QStringLiteral("0")));
}

// updateFirmwareActionProc: topology/ruvfirmwareentries.cpp.

// One view per icon, for both models: later uses show it again.
void RuvMainBoardIcon::showFanAndTemperatureActionProc(bool)
{
    // Model name, board kind and picture are passed only at creation, so they must be set on the
    // icon before the first use; the node number is passed at each use.
    if (!fanDlg_) {
        fanDlg_ = new Ruv6000FanTemperatureDlg(this);
        fanDlg_->setModelName(QString::fromLatin1(texts_.model));
        fanDlg_->setExtendBoard(boardKind_);
        // The card's own board: each model and board has a picture of its own.
        fanDlg_->setBoardPicture(pixmap(Qt::ReturnByValue));
    }
    fanDlg_->updateNodeNo(nodeNo_);
    fanDlg_->execute();
}

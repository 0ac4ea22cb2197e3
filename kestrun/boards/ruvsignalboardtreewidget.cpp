#include "ruvsignalboardtreewidget.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

#include "maintenance/ruvsetnet1configdlg.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "ruvsignalboardtreewidgetitem.h"
#include "telvord.h"

namespace {

constexpr unsigned char kNoBoard = 255;
// Component numbers of the R-slot boards start here.
constexpr int kRslotComponentBase = 16;

// A board that runs (or failed to boot) can be stopped or get new firmware.
bool isRunning(const RUVBOARD &b) { return b.brdType != kNoBoard && b.brdStatus >= 4 && b.brdStatus <= 6; }

// The box text of a failed board command; it also goes to the message log.
void reportFailure(const QString &what, int board)
{
    const QString text = QStringLiteral("%1[%2] [%3]!").arg(what).arg(board).arg(errorText(OAM_sr_lasterr()));
    if (OamMainWindow *window = mainWindow())
        window->appendMsgToModuleStateBrowser(text);
    errorMsgBoxText(text);
}

}  // namespace

RuvSignalBoardTreeWidget::RuvSignalBoardTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    createMenu();
    retranslateUi();
}

void RuvSignalBoardTreeWidget::createMenu()
{
    menu_ = new QMenu(this);
    virtualMenu_ = new QMenu(menu_);
    updateFirmwareAct_ = menu_->addAction(QString());
    // The single-board firmware dialog is not part of the console yet.
    updateFirmwareAct_->setEnabled(false);
    menu_->addSeparator();
    resetAct_ = menu_->addAction(QString());
    stopAct_ = menu_->addAction(QString());
    menu_->addSeparator();
    menu_->addMenu(virtualMenu_);
    virtualPriAct_ = virtualMenu_->addAction(QString());
    virtualSs7Act_ = virtualMenu_->addAction(QString());
    virtualSipAct_ = virtualMenu_->addAction(QString());
    virtualMenu_->addSeparator();
    virtualCancelAct_ = virtualMenu_->addAction(QString());
    menu_->addSeparator();
    setNet1Act_ = menu_->addAction(QString());

    connect(resetAct_, &QAction::triggered, this, &RuvSignalBoardTreeWidget::resetBoard);
    connect(stopAct_, &QAction::triggered, this, &RuvSignalBoardTreeWidget::stopBoard);
    connect(virtualPriAct_, &QAction::triggered, this, &RuvSignalBoardTreeWidget::virtualPRIBrd);
    connect(virtualSs7Act_, &QAction::triggered, this, &RuvSignalBoardTreeWidget::virtualSS7Brd);
    connect(virtualSipAct_, &QAction::triggered, this, &RuvSignalBoardTreeWidget::virtualSIPBrd);
    connect(virtualCancelAct_, &QAction::triggered, this, &RuvSignalBoardTreeWidget::virtualCancel);
    connect(setNet1Act_, &QAction::triggered, this, &RuvSignalBoardTreeWidget::setNet1ConfigProc);
}

void RuvSignalBoardTreeWidget::retranslateUi()
{
    updateFirmwareAct_->setText(tr("&Update Firmware..."));
    resetAct_->setText(tr("&Reset"));
    stopAct_->setText(tr("&Stop"));
    virtualMenu_->setTitle(tr("&Virtual"));
    virtualPriAct_->setText(tr("&PRI Board"));
    virtualSs7Act_->setText(tr("SS&7 Board"));
    virtualSipAct_->setText(tr("&SIP Board"));
    virtualCancelAct_->setText(tr("&Cancel"));
    setNet1Act_->setText(tr("Set Connect&IP"));
}

void RuvSignalBoardTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTreeWidget::changeEvent(event);
}

void RuvSignalBoardTreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeView::mousePressEvent(event);
    pressedItem = dynamic_cast<RuvSignalBoardTreeWidgetItem *>(itemAt(event->pos()));
    if (pressedItem)
        emit clickedSignalBoard(pressedItem);
}

void RuvSignalBoardTreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton && pressedItem)
        showContextMenu();
}

void RuvSignalBoardTreeWidget::enableActions()
{
    if (!pressedItem)
        return;
    const RUVBOARD &b = pressedItem->brdInfo;
    stopAct_->setEnabled(isRunning(b));
    setNet1Act_->setEnabled(b.brdType != kNoBoard);
}

void RuvSignalBoardTreeWidget::showContextMenu()
{
    enableActions();
    menu_->popup(QCursor::pos());
}

void RuvSignalBoardTreeWidget::resetBoard(bool)
{
    if (!pressedItem)
        return;
    if (warningMsgBoxText(tr("Warning:if you reset this sub board, the connection whith MC will be lost and all "
                             "commands to it will fail ! are you sure continue !")) != QMessageBox::Ok ||
        !pressedItem)
        return;
    const RUVBOARD b = pressedItem->brdInfo;
    if (OAM_mb_resetcomponent(b.nodeNo, kRslotComponentBase + b.brdNo) != 0) {
        reportFailure(tr("Error: failed to reset the board"), b.brdNo);
        return;
    }
    addResetRslotBoardInfo(b.nodeNo, b.brdNo);
    infoMsgBoxText(QStringLiteral("%1[%2]").arg(tr("Info: success reset the board")).arg(b.brdNo));
}

void RuvSignalBoardTreeWidget::stopBoard(bool)
{
    if (!pressedItem)
        return;
    if (warningMsgBoxText(tr("Warning:if you stop this sub board all functions of it will be disabled !\nyou  must "
                             "reset the board to enable it . are you sure continue !")) != QMessageBox::Ok ||
        !pressedItem)
        return;
    const RUVBOARD b = pressedItem->brdInfo;
    if (OAM_com_stopbrd(b.nodeNo, b.brdNo, b.brdType) != 0) {
        reportFailure(tr("Error: failed to stop the board"), b.brdNo);
        return;
    }
    stopAct_->setEnabled(false);
    infoMsgBoxText(QStringLiteral("%1[%2]").arg(tr("Info: success stop the board")).arg(b.brdNo));
}

// The mark stays in the item; the dialog carries it into the node's slot
// record at its next tree refresh while the slot holds no board.
void RuvSignalBoardTreeWidget::markVirtual(unsigned char type, unsigned char flag)
{
    if (!pressedItem)
        return;
    pressedItem->brdInfo.brdType = type;
    pressedItem->brdInfo.virtualFlag = flag;
    emit clickedSignalBoard(pressedItem);
}

void RuvSignalBoardTreeWidget::virtualPRIBrd(bool) { markVirtual(BRD_TYPE_PRI, 1); }

void RuvSignalBoardTreeWidget::virtualSS7Brd(bool) { markVirtual(BRD_TYPE_SS7, 1); }

void RuvSignalBoardTreeWidget::virtualSIPBrd(bool) { markVirtual(BRD_TYPE_SIP, 1); }

void RuvSignalBoardTreeWidget::virtualCancel(bool) { markVirtual(kNoBoard, 0); }

void RuvSignalBoardTreeWidget::setNet1ConfigProc(bool)
{
    if (!pressedItem)
        return;
    const RUVBOARD b = pressedItem->brdInfo;
    RuvSetNet1ConfigDlg dialog(this);
    dialog.exec(b.nodeNo, b.brdNo, b.brdType);
}

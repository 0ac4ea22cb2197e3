#include "ruvsubresourceboardtreewidget.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>

#include "eventlines.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "ruvtreewidgetitem.h"
#include "telvord.h"

namespace {

constexpr unsigned char kNoBoard = 255;
constexpr unsigned char kWorking = 4;

bool inRSlot(unsigned char type) { return type == BRD_TYPE_PRI || type == BRD_TYPE_SS7 || type == BRD_TYPE_SIP; }

}  // namespace

RuvSubResourceBoardTreeWidget::RuvSubResourceBoardTreeWidget(QWidget *parent) : QTreeWidget(parent)
{
    createMenu();
    retranslateUi();
}

void RuvSubResourceBoardTreeWidget::createMenu()
{
    menu_ = new QMenu(this);
    updateFirmwareAction_ = menu_->addAction(QString());
    menu_->addSeparator();
    resetAction_ = menu_->addAction(QString());
    stopAction_ = menu_->addAction(QString());
    menu_->addSeparator();
    virtualMenu_ = menu_->addMenu(QString());
    virtualDspAction_ = virtualMenu_->addAction(QString());
    virtualXoipAction_ = virtualMenu_->addAction(QString());
    virtualMenu_->addSeparator();
    virtualCancelAction_ = virtualMenu_->addAction(QString());
    menu_->addSeparator();
    setNet1Action_ = menu_->addAction(QString());
    connect(updateFirmwareAction_, &QAction::triggered, this, &RuvSubResourceBoardTreeWidget::updateFirmware);
    connect(resetAction_, &QAction::triggered, this, &RuvSubResourceBoardTreeWidget::resetBoard);
    connect(stopAction_, &QAction::triggered, this, &RuvSubResourceBoardTreeWidget::stopBoard);
    connect(virtualDspAction_, &QAction::triggered, this, &RuvSubResourceBoardTreeWidget::virtualDspBrd);
    connect(virtualXoipAction_, &QAction::triggered, this, &RuvSubResourceBoardTreeWidget::virtualXoipBrd);
    connect(virtualCancelAction_, &QAction::triggered, this, &RuvSubResourceBoardTreeWidget::virtualCancel);
    connect(setNet1Action_, &QAction::triggered, this, &RuvSubResourceBoardTreeWidget::setNet1ConfigProc);
    updateFirmwareAction_->setEnabled(false);
}

void RuvSubResourceBoardTreeWidget::retranslateUi()
{
    updateFirmwareAction_->setText(tr("&Update Firmware..."));
    resetAction_->setText(tr("&Reset"));
    stopAction_->setText(tr("&Stop"));
    virtualMenu_->setTitle(tr("&Virtual"));
    virtualDspAction_->setText(tr("&DSP Board"));
    virtualXoipAction_->setText(tr("&XOIP Board"));
    virtualCancelAction_->setText(tr("&Cancel"));
    setNet1Action_->setText(tr("Set Connect&IP"));
}

void RuvSubResourceBoardTreeWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QTreeWidget::changeEvent(event);
}

void RuvSubResourceBoardTreeWidget::mousePressEvent(QMouseEvent *event)
{
    QTreeWidget::mousePressEvent(event);
    pressedItem = dynamic_cast<RuvTreeWidgetItem *>(itemAt(event->pos()));
    if (pressedItem)
        emit clickedBoard(pressedItem);
}

void RuvSubResourceBoardTreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton && pressedItem)
        showContextMenu();
}

void RuvSubResourceBoardTreeWidget::prepareMenu()
{
    if (!pressedItem)
        return;
    const RUVBOARD &rec = *pressedItem->brdInfo;
    const bool present = rec.brdType != kNoBoard;
    // The firmware entry waits for the firmware dialog.
    updateFirmwareAction_->setEnabled(false);
    stopAction_->setEnabled(present && rec.virtualFlag == 0 && rec.brdStatus == kWorking);
    setNet1Action_->setEnabled(present);
    resetAction_->setEnabled(true);
    virtualMenu_->setEnabled(true);
}

void RuvSubResourceBoardTreeWidget::showContextMenu()
{
    prepareMenu();
    menu_->popup(QCursor::pos());
}

// Disabled until the firmware dialog is part of the console.
void RuvSubResourceBoardTreeWidget::updateFirmware(bool) {}

void RuvSubResourceBoardTreeWidget::reportFailure(const QString &what, int board)
{
    const QString text = what + QStringLiteral("[%1] [%2]!").arg(board).arg(errorText(OAM_sr_lasterr()));
    if (OamMainWindow *window = mainWindow())
        window->appendMsgToModuleStateBrowser(text.toHtmlEscaped(), eventlines::kRed);
    errorMsgBoxText(text);
}

void RuvSubResourceBoardTreeWidget::stopBoard(bool)
{
    if (!pressedItem)
        return;
    if (warningMsgBoxText(tr("Warning:if you stop this sub board all functions of it will be disabled !\nyou  must "
                             "reset the board to enable it . are you sure continue !")) != QMessageBox::Ok)
        return;
    const RUVBOARD rec = *pressedItem->brdInfo;
    if (OAM_com_stopbrd(rec.nodeNo, rec.brdNo, rec.brdType) != 0) {
        reportFailure(tr("Error: failed to stop the board"), rec.brdNo);
        return;
    }
    updateFirmwareAction_->setEnabled(false);
    stopAction_->setEnabled(false);
    infoMsgBoxText(tr("Info: success stop the board") + QStringLiteral("[%1]").arg(rec.brdNo));
}

int RuvSubResourceBoardTreeWidget::resetComponent(const RUVBOARD &board)
{
    return (inRSlot(board.brdType) ? 16 : 32) + board.brdNo;
}

void RuvSubResourceBoardTreeWidget::resetBoard(bool)
{
    if (!pressedItem)
        return;
    if (warningMsgBoxText(tr("Warning:if you reset this sub board, the connection whith MC will be lost and all "
                             "commands to it will fail ! are you sure continue !")) != QMessageBox::Ok)
        return;
    const RUVBOARD rec = *pressedItem->brdInfo;
    if (OAM_mb_resetcomponent(rec.nodeNo, resetComponent(rec)) != 0) {
        reportFailure(tr("Error: failed to reset the board "), rec.brdNo);
        return;
    }
    if (inRSlot(rec.brdType))
        addResetRslotBoardInfo(rec.nodeNo, rec.brdNo);
    else
        addResetCslotBoardInfo(rec.nodeNo, rec.brdNo);
    infoMsgBoxText(tr("Info: success reset the board") + QStringLiteral("[%1]").arg(rec.brdNo));
}

// The owning dialog takes the mark up at its next board refresh.
void RuvSubResourceBoardTreeWidget::markVirtual(unsigned char type, unsigned char flag)
{
    if (!pressedItem)
        return;
    pressedItem->brdInfo->brdType = type;
    pressedItem->brdInfo->virtualFlag = flag;
    emit clickedBoard(pressedItem);
}

void RuvSubResourceBoardTreeWidget::virtualDspBrd(bool) { markVirtual(BRD_TYPE_DSP, 1); }
void RuvSubResourceBoardTreeWidget::virtualXoipBrd(bool) { markVirtual(BRD_TYPE_XOIP, 1); }
void RuvSubResourceBoardTreeWidget::virtualCancel(bool) { markVirtual(kNoBoard, 0); }

void RuvSubResourceBoardTreeWidget::setNet1ConfigProc(bool)
{
    if (!pressedItem)
        return;
    const RUVBOARD rec = *pressedItem->brdInfo;
    RuvSetNet1ConfigDlg dialog(this);
    dialog.exec(rec.nodeNo, rec.brdNo, rec.brdType);
}

// The work view's context menus and its key paths: right-button release,
// the Delete key and Ctrl+G.
#include <QKeyEvent>
#include <QMessageBox>

#include "maintenance/ruvgetallboardandseconportipdlg.h"
#include "ruv.h"
#include "ruvnodecontextmenu.h"
#include "ruvresworkview.h"
#include "ruvunitcontextmenu.h"

namespace {

// The Delete key's refusal for an active unit, by module type 2..7 (the
// colon after "Error" is the full-width one).
const char *const kActiveUnitNotDeleted[] = {
    QT_TRANSLATE_NOOP("RuvResWorkView", "Error：delete RUV6000[%1]failure! Because Device may be activated"),
    QT_TRANSLATE_NOOP("RuvResWorkView", "Error：delete RUV4000[%1]failure! Because Device may be activated"),
    QT_TRANSLATE_NOOP("RuvResWorkView", "Error：delete RUV1000[%1]failure! Because Device may be activated"),
    QT_TRANSLATE_NOOP("RuvResWorkView", "Error：delete RUV300[%1]failure! Because Device may be activated"),
    QT_TRANSLATE_NOOP("RuvResWorkView", "Error：delete RUVPRD[%1]failure! Because Device may be activated"),
    QT_TRANSLATE_NOOP("RuvResWorkView", "Error：delete RUVM3GC[%1]failure! Because Device may be activated"),
};

}  // namespace

// Must run before a context menu is asked for or the Delete key is used, since both call through
// these pointers without a check. RUV1000 and RUV300 share one menu class, told apart by the type
// given here.
void RuvResWorkView::createContextMenus()
{
    ruv1000Menu_ = new Ruv1000ContextMenu(this, RUV_MODULE_RUV1000);
    ruv300Menu_ = new Ruv1000ContextMenu(this, RUV_MODULE_RUV300);
    ruv4000Menu_ = new Ruv4000ContextMenu(this);
    ruv6000Menu_ = new Ruv6000ContextMenu(this);
    prdMenu_ = new RuvPrdContextMenu(this);
    m3gcMenu_ = new RuvM3gcContextMenu(this);
    mcMenu_ = new RuvMcContextMenu(this);
}

// Picks the menu by the current module's type and lets it open itself at the cursor. The menus
// read the unit back from the view, so currentModule_ has to be set before this call; without one,
// nothing opens.
void RuvResWorkView::popupContextMenu()
{
    if (!currentModule_)
        return;
    switch (currentModule_->moduleType()) {
    case RUV_MODULE_RUV6000: ruv6000Menu_->popupMenu(); break;
    case RUV_MODULE_RUV4000: ruv4000Menu_->popupMenu(); break;
    case RUV_MODULE_RUV1000: ruv1000Menu_->popupMenu(); break;
    case RUV_MODULE_RUV300: ruv300Menu_->popupMenu(); break;
    case RUV_MODULE_PRD: prdMenu_->popupMenu(); break;
    case RUV_MODULE_M3GC: m3gcMenu_->popupMenu(); break;
    case RUV_MODULE_MC: mcMenu_->popupMenu(); break;
    default: errorMsgBox("|%s|%d|Error:invalidate resource module type !", "ruvresworkview", 403); break;
    }
}

// Deletes the current unit through the same menu method that its Delete entry leads to, so the
// question and the removal live in one place. It needs both a current line and a current module.
void RuvResWorkView::deleteCurrentUnit()
{
    if (!currentLine_ || !currentModule_)
        return;
    const int type = currentModule_->moduleType();
    if (type < RUV_MODULE_RUV6000 || type > RUV_MODULE_M3GC)
        return;  // the MC is never deleted
    // An active unit is refused here, before its menu asks anything. The range check above keeps
    // the index inside the table: RUV6000 reads entry 0 and M3GC, the last type, entry 5.
    if (currentModule_->isActive()) {
        errorMsgBoxText(tr(kActiveUnitNotDeleted[type - RUV_MODULE_RUV6000]).arg(currentModule_->nodeNo()));
        return;
    }
    switch (type) {
    case RUV_MODULE_RUV6000: ruv6000Menu_->deleteResourceModule(true); break;
    case RUV_MODULE_RUV4000: ruv4000Menu_->deleteResourceModule(true); break;
    case RUV_MODULE_RUV1000: ruv1000Menu_->deleteActionProc(true); break;
    case RUV_MODULE_RUV300: ruv300Menu_->deleteActionProc(true); break;
    case RUV_MODULE_PRD: prdMenu_->deleteResourceModule(true); break;
    // Only M3GC is left at this point, because the range check has turned away other types.
    default: m3gcMenu_->deleteResourceModule(true); break;
    }
    // Cleared even when the operator declined or the delete failed, so a second Delete key does
    // nothing until a unit is current again.
    currentLine_ = nullptr;
    currentModule_ = nullptr;
}

void RuvResWorkView::keyReleaseEvent(QKeyEvent *event)
{
    QGraphicsView::keyReleaseEvent(event);
    // The modifiers must be exactly Ctrl: Ctrl+Shift+G does not match, nor does G released after
    // Ctrl has already gone up.
    if (event->modifiers() == Qt::ControlModifier && event->key() == Qt::Key_G) {
        // An open report is only raised; a new one is asked for first.
        if (!allBoardIpDlg_ || !allBoardIpDlg_->isShow()) {
            if (warningMsgBoxText(tr("Warning:  Getting all board info! Do you continue?")) != QMessageBox::Ok)
                return;
            // A dialog that was closed but still exists is shown again instead of being built
            // anew.
            if (!allBoardIpDlg_)
                allBoardIpDlg_ = new RuvGetAllBoardAndSeconPortIpDlg(this);
        }
        allBoardIpDlg_->show();
        return;
    }
    if (event->key() == Qt::Key_Delete)
        deleteCurrentUnit();
}

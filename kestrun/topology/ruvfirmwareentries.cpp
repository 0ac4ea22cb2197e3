// Where the firmware tools are opened: the mother-board icons' and the board
// trees' "&Update Firmware..." run the main window's one firmware dialog on
// their board, Help's "&Firmware Revisions Lookup" runs a lookup window.
#include "boards/ruvboardslottreewidget.h"
#include "maintenance/ruvfirmwarerevisionslookup.h"
#include "maintenance/ruvupdatefirmwartedlg.h"
#include "nodes/ruvmainboardicon.h"
#include "oammainwindow.h"
#include "ruv.h"

#include <QPointer>

namespace {

void runFirmwareDialog(const RUVBOARD &board, bool nodeSelectable)
{
    OamMainWindow *window = mainWindow();
    RuvUpdateFirmwarteDlg *dialog = window ? window->updateFirmwareDlg : nullptr;
    if (!dialog)
        return;
    dialog->updateBoardInfo(&board);
    if (!nodeSelectable)
        dialog->nodeSelectable = 0;
    dialog->exec();
}

}  // namespace

void RuvMainBoardIcon::updateFirmwareActionProc(bool)
{
    RUVBOARD board;
    board.iconKind = 1;
    board.nodeNo = nodeNo_;
    board.brdNo = 0;
    board.brdType = 0;
    runFirmwareDialog(board, false);
}

void RuvBoardSlotTreeWidget::updateFirmware(bool)
{
    if (!updateFirmwareAction_->isEnabled())
        return;
    if (const RUVBOARD *pressed = pressedBoard()) {
        const RUVBOARD board = *pressed;
        runFirmwareDialog(board, true);
    }
}

void OamMainWindow::firmWareRevisionsLookupActionProc()
{
    QPointer<RuvFirmwareRevisionsLookup> lookup = new RuvFirmwareRevisionsLookup(this);
    lookup->move(pos());
    lookup->exec();
    delete lookup;  // null when the window went meanwhile and took it along
}

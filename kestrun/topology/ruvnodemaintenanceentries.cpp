// The node menus' "Re&set Components..." and "Set Conn&ectIP...": both act
// on the current node and run their dialog once per use.
#include <QAction>

#include "maintenance/ruvsetnet1configdlg.h"
#include "mother/ruvresetcomponentdialog.h"
#include "ruvnodecontextmenu.h"
#include "ruvresworkview.h"

void RuvNodeContextMenu::connectMaintenanceEntries()
{
    connect(actions_[EntryResetComponents], &QAction::triggered, this, [this] {
        const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
        if (!item)
            return;
        RuvResetComponentDialog dialog(this);
        dialog.updateNodeNo(static_cast<unsigned char>(item->nodeNo()));
        dialog.exec();
    });
    connect(actions_[EntrySetConnectIp], &QAction::triggered, this, [this] {
        const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
        if (!item)
            return;
        // The node's mother board.
        RuvSetNet1ConfigDlg dialog(this);
        dialog.exec(item->nodeNo(), 0, 0);
    });
    setEntryAvailable(EntryResetComponents, true);
    setEntryAvailable(EntrySetConnectIp, true);
}

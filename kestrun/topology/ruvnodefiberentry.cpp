// The RUV4000 and RUV6000 menus' "&Fiber Interface Board Config...": the
// current node's fibre board dialog, the one its node dialog keeps.
#include <QAction>

#include "ruvnodecontextmenu.h"
#include "ruvresworkview.h"

void RuvChassisNodeContextMenu::connectFiberEntry()
{
    connect(action(EntryFiberConfig), &QAction::triggered, this, [this] {
        bool created = false;
        if (RuvChassisNodeDialog *dlg = currentNodeDialog(view_, &created))
            dlg->executeRuvSubFiberBrdCfgDlg(dlg->nodeNo());
    });
    setEntryAvailable(EntryFiberConfig, true);
}

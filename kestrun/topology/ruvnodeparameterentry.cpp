// The node menus' "Set N&ode Parameter...": the current node's board debug
// flag, one dialog per use.
#include <QAction>

#include "ruvnodecontextmenu.h"
#include "ruvresworkview.h"
#include "units/ruvsetnodeparamterdlg.h"

void RuvNodeContextMenu::connectNodeParameterEntry()
{
    if (!actions_[EntrySetNodeParameter])
        return;
    connect(actions_[EntrySetNodeParameter], &QAction::triggered, this, [this] {
        const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
        if (!item)
            return;
        RuvSetNodeParamterDlg dialog(this);
        dialog.show(static_cast<unsigned char>(item->nodeNo()));
    });
    setEntryAvailable(EntrySetNodeParameter, true);
}

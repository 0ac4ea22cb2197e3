// The node menus' "S&top Boards..." (run once per use on the current node)
// and "Net2 And &Gateway Manage..." (one window per node, raised again on
// the next use for that node and gone when it closes).
#include <QAction>
#include <QPointer>

#include <memory>

#include "maintenance/ruvsntpsecondipmanagedlg.h"
#include "maintenance/ruvstopboardmanage.h"
#include "ruvmenudialogkeeper.h"
#include "ruvnodecontextmenu.h"
#include "ruvresworkview.h"

using SntpManager = RuvSntpSecondipManageDlg;

void attachBoardManageEntries(RuvNodeContextMenu *menu)
{
    using M = RuvNodeContextMenu;
    // The menu acts on its view's current module.
    QPointer<RuvResWorkView> view = qobject_cast<RuvResWorkView *>(menu->parentWidget());
    const auto currentNode = [view] {
        const RuvResourceModule *item = view ? view->currentModule() : nullptr;
        return item ? item->nodeNo() : -1;
    };
    if (QAction *act = menu->action(M::EntryStopBoards)) {
        QObject::connect(act, &QAction::triggered, menu, [currentNode] {
            const int node = currentNode();
            if (node < 0)
                return;
            RuvStopBoardManage dialog;
            dialog.exec(static_cast<unsigned char>(node));
        });
        menu->setEntryAvailable(M::EntryStopBoards, true);
    }
    if (QAction *act = menu->action(M::EntryNet2Gateway)) {
        auto keeper = std::make_shared<RuvMenuDialogKeeper<SntpManager>>(
            menu, [](const SntpManager &dlg) { return dlg.getCurrentNodeNo(); },
            [](int) { return new SntpManager(nullptr); }, RuvKeepPolicy::DeleteOnClose);
        keeper->setCloseSignal(&SntpManager::destroyMyself);
        QObject::connect(act, &QAction::triggered, menu, [keeper, currentNode] {
            const int node = currentNode();
            if (node < 0)
                return;
            keeper->raiseFor(node, [node](SntpManager *dlg, bool) {
                dlg->updateBoardInfo(static_cast<unsigned char>(node));
            });
        });
        menu->setEntryAvailable(M::EntryNet2Gateway, true);
    }
}

// Watch All Span Status of the node menus: one span status window per node,
// kept for the menu's life and refreshed each time it is shown again.
#include "ruvnodecontextmenu.h"

#include <QAction>

#include "ruvmenudialogkeeper.h"
#include "ruvresworkview.h"
#include "spans/ruv4000watchallspanstatusdialog.h"

void RuvNodeContextMenu::attachWatchAllSpan()
{
    using Dlg = Ruv4000WatchAllSpanStatusDialog;
    watchAllSpanStatusDlgs_ = std::make_shared<RuvMenuDialogKeeper<Dlg>>(
        this, [](const Dlg &dlg) { return int(dlg.nodeNo()); },
        [this](int node) {
            auto *dlg = new Dlg(this);
            dlg->updateNodeNo(static_cast<unsigned char>(node));
            return dlg;
        },
        RuvKeepPolicy::KeepOnClose);
    // The window never announces its end: it stays in the list.
    watchAllSpanStatusDlgs_->setCloseSignal(&Dlg::destroyMyself);
    if (QAction *act = action(EntryWatchAllSpan)) {
        connect(act, &QAction::triggered, this, &RuvNodeContextMenu::watchAllSpanStatusActionProc);
        setEntryAvailable(EntryWatchAllSpan, true);
    }
}

void RuvNodeContextMenu::watchAllSpanStatusActionProc(bool)
{
    const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
    if (item)
        watchAllSpanStatusDlgs_->raiseFor(item->nodeNo());
}

Ruv4000WatchAllSpanStatusDialog *RuvNodeContextMenu::watchAllSpanStatusDialog(int node) const
{
    return watchAllSpanStatusDlgs_->find(node);
}

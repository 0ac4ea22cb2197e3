// The node menus' "&Upgrade Firmware..." (RUV1000 menus: "&Update
// Firmware..."): one firmware manager per node, given the node and shown
// (reading the device model anew) at every use, and disposed of once it
// has closed.
#include <QAction>

#include "maintenance/ruvupdatefirmwaremanagedlg.h"
#include "ruvmenudialogkeeper.h"
#include "ruvnodecontextmenu.h"
#include "ruvresworkview.h"

using FirmwareManager = RuvUpdateFirmwareManageDlg;

void RuvNodeContextMenu::attachFirmwareManager()
{
    QAction *entry = actions_[EntryUpgradeFirmware];
    if (!entry)
        return;
    firmwareManageDlgs_ = std::make_shared<RuvMenuDialogKeeper<FirmwareManager>>(
        this, [](const FirmwareManager &dlg) { return dlg.getCurrentNodeNo(); },
        [](int node) {
            auto *dlg = new FirmwareManager(nullptr);
            dlg->updateBoardInfo(static_cast<unsigned char>(node));
            return dlg;
        },
        RuvKeepPolicy::DeleteOnClose);
    firmwareManageDlgs_->setCloseSignal(&FirmwareManager::destroyMyself);
    connect(entry, &QAction::triggered, this, [this] {
        const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
        if (!item)
            return;
        const int node = item->nodeNo();
        firmwareManageDlgs_->raiseFor(
            node, [node](FirmwareManager *dlg, bool) { dlg->updateBoardInfo(static_cast<unsigned char>(node)); });
    });
    setEntryAvailable(EntryUpgradeFirmware, true);
}

FirmwareManager *RuvNodeContextMenu::firmwareManageDlg(int node) const
{
    return firmwareManageDlgs_ ? firmwareManageDlgs_->find(node) : nullptr;
}

// The RUV1000 and RUV300 menus' node property dialogs: "&Property" (and the
// icon's double click), "&Mother Board Config..." and the two board entries
// (the node's common and span board dialogs) find the current node's
// dialog or make it with its tick thread, and keep it for the menu's life.
// Each of the two menu instances keeps its own dialogs; an instance acts
// only on icons of its own type.
#include <QAction>

#include "mythread.h"
#include "nodes/ruv1000nodepropertydlg.h"
#include "ruvnodecontextmenu.h"
#include "ruvresworkview.h"

void Ruv1000ContextMenu::attachNodeDialogs()
{
    using Dlg = Ruv1000NodePropertyDlg;
    nodePropertyDlgs_ = std::make_shared<RuvMenuDialogKeeper<Dlg>>(
        this, [](const Dlg &dlg) { return dlg.nodeNo(); },
        [this](int node) { return createNodePropertyDialog(node, createType_); }, RuvKeepPolicy::KeepOnClose);
    // The dialog stays for the next opening; only its tick thread stops.
    nodePropertyDlgs_->setOnClosed([](Dlg *dlg) {
        if (dlg->myThread())
            dlg->myThread()->stopMyself();
    });
    nodePropertyDlgs_->setOnReuse([](Dlg *dlg) {
        if (dlg->myThread() && !dlg->myThread()->isRunning())
            dlg->myThread()->startMyself();
    });
    connect(action(EntryProperty), &QAction::triggered, this, &Ruv1000ContextMenu::resourceModuleProperty);
    setEntryAvailable(EntryProperty, true);
    connect(action(EntryMotherBoardConfig), &QAction::triggered, this, &Ruv1000ContextMenu::motherBrdCfgActionProc);
    setEntryAvailable(EntryMotherBoardConfig, true);
    connect(action(EntryDspXoipConfig), &QAction::triggered, this, &Ruv1000ContextMenu::dsp_xoip_pri_ss7_CfgActionProc);
    setEntryAvailable(EntryDspXoipConfig, true);
    connect(action(EntryTrunkConfig), &QAction::triggered, this, &Ruv1000ContextMenu::trunkInterfaceBrdCfgActionProc);
    setEntryAvailable(EntryTrunkConfig, true);
}

QList<Ruv1000NodePropertyDlg *> Ruv1000ContextMenu::nodePropertyDlgs() const { return nodePropertyDlgs_->dialogs(); }

Ruv1000NodePropertyDlg *Ruv1000ContextMenu::nodePropertyDlg(int node) const { return nodePropertyDlgs_->find(node); }

Ruv1000NodePropertyDlg *Ruv1000ContextMenu::createNodePropertyDialog(int node, int moduleType)
{
    auto *dlg = new Ruv1000NodePropertyDlg(moduleType);
    dlg->setNodeNo(node);
    auto *thread = new MyThread;
    thread->ruv1000Dlg = dlg;
    dlg->setMyThread(thread);
    thread->period = 1000;
    thread->startMyself();
    connect(thread, &MyThread::Ruv1000TimeOutSignals, dlg, &Ruv1000NodePropertyDlg::myTimeOutProc);
    connect(dlg, &Ruv1000NodePropertyDlg::destroyMyself, this, &Ruv1000ContextMenu::destroyRuv1000NodePropertyDialog);
    // The dialog's Activate and Deactivate act on its own node, not on
    // whatever the operator clicked in the view since.
    connect(dlg, &Ruv1000NodePropertyDlg::activeResourceModuleSignals, this, [this, dlg] { activateNode(dlg->nodeNo()); });
    connect(dlg, &Ruv1000NodePropertyDlg::deactiveResourceModuleSignals, this,
            [this, dlg] { deactivateNode(dlg->nodeNo()); });
    return dlg;
}

Ruv1000NodePropertyDlg *Ruv1000ContextMenu::findOrCreateNodePropertyDialog(int node, int moduleType)
{
    if (moduleType != RUV_MODULE_RUV1000 && moduleType != RUV_MODULE_RUV300)
        return nullptr;
    createType_ = moduleType;
    Ruv1000NodePropertyDlg *dlg = nodePropertyDlgs_->obtain(node);
    createType_ = 0;
    return dlg;
}

Ruv1000NodePropertyDlg *Ruv1000ContextMenu::currentNodeDialog()
{
    const RuvResourceModule *item = view_ ? view_->currentModule() : nullptr;
    if (!item || !servesType(item->moduleType()))
        return nullptr;
    return findOrCreateNodePropertyDialog(item->nodeNo(), item->moduleType());
}

void Ruv1000ContextMenu::openNodeDialog()
{
    if (Ruv1000NodePropertyDlg *dlg = currentNodeDialog())
        dlg->show();
}

void Ruv1000ContextMenu::motherBrdCfgActionProc(bool)
{
    if (Ruv1000NodePropertyDlg *dlg = currentNodeDialog())
        dlg->executeRuv1000MainBrdCfgDlg(dlg->nodeNo());
}

// The board entries open the node's board dialogs at board 0.
void Ruv1000ContextMenu::dsp_xoip_pri_ss7_CfgActionProc(bool)
{
    if (Ruv1000NodePropertyDlg *dlg = currentNodeDialog())
        dlg->executeCommonBrdDialog(0);
}

void Ruv1000ContextMenu::trunkInterfaceBrdCfgActionProc(bool)
{
    if (Ruv1000NodePropertyDlg *dlg = currentNodeDialog())
        dlg->executeSpanBrdDialog(0);
}

void Ruv1000ContextMenu::destroyRuv1000NodePropertyDialog(Ruv1000NodePropertyDlg *dlg)
{
    nodePropertyDlgs_->closed(dlg);
}

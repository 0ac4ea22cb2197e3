// "&Property" of the PRD, M3GC and MC menus (and the double-click on their
// icons): each menu keeps one property dialog for the run, feeds its pages
// the unit before every opening (number and address first, then the reads)
// and shows it.
#include <QAction>

#include "ruvresourcemodule.h"
#include "ruvresworkview.h"
#include "ruvunitcontextmenu.h"
#include "boards/m3gcstatinfotabpage.h"
#include "units/m3gcadvancedtab.h"
#include "units/m3gch324mcnftab.h"
#include "units/m3gcpropertydlg.h"
#include "units/mcadvancedtab.h"
#include "units/mcextendtab.h"
#include "units/mcpropertydlg.h"
#include "units/prdadvancedtab.h"
#include "units/prdextendtab.h"
#include "units/prdpropertydlg.h"

// ---- PRD --------------------------------------------------------------------------

void RuvPrdContextMenu::attachPropertyDialog()
{
    propertyDlg_ = new PrdPropertyDlg(QStringLiteral("."), view_);
    PrdGeneralTab *general = propertyDlg_->generalTab();
    PrdAdvancedTab *advanced = propertyDlg_->advancedTab();
    PrdExtendTab *extend = propertyDlg_->extendTab();
    // Connected in the order the pages are fed: every page knows the unit
    // before it reads.
    connect(this, &RuvPrdContextMenu::updatePrdNo, general, &PrdGeneralTab::updatePrdNo);
    connect(this, &RuvPrdContextMenu::updatePrdIp, general, &PrdGeneralTab::updatePrdIp);
    connect(this, &RuvPrdContextMenu::updatePrdPort, general, &PrdGeneralTab::updatePrdPort);
    connect(this, &RuvPrdContextMenu::updatePrdNo, advanced, &PrdAdvancedTab::updatePrdNo);
    connect(this, &RuvPrdContextMenu::loadPrdImmediateCfg, advanced, &PrdAdvancedTab::loadImmediateCfg);
    connect(this, &RuvPrdContextMenu::loadPrdDeferredCfg, advanced, &PrdAdvancedTab::loadDeferredCfg);
    connect(this, &RuvPrdContextMenu::updatePrdNo, extend, &PrdExtendTab::updatePrdNo);
    connect(this, &RuvPrdContextMenu::loadPrdDeferredCfg, extend, &PrdExtendTab::loadDeferredCfg);
    setPropertyAvailable(true);
}

// The dialog hangs under the invisible main-window parent, not under the
// menu: it goes with the menu all the same.
RuvPrdContextMenu::~RuvPrdContextMenu() { delete propertyDlg_; }

PrdPropertyDlg *RuvPrdContextMenu::propertyDlg() const { return propertyDlg_; }

void RuvPrdContextMenu::resourceModuleProperty(bool)
{
    const RuvResourceModule *unit = view_ ? view_->currentModule() : nullptr;
    if (!unit || !propertyDlg_)
        return;
    // Copied first: a read's error box lets the synchronisation delete the item.
    const int number = unit->nodeNo();
    const QString ip = unit->ipAddress();
    const int port = unit->port();
    emit updatePrdNo(number);
    emit updatePrdIp(ip);
    emit updatePrdPort(port);
    emit loadPrdImmediateCfg(0);
    emit loadPrdDeferredCfg(0);
    if (propertyDlg_)
        propertyDlg_->show();
}

// ---- M3GC ------------------------------------------------------------------------

void RuvM3gcContextMenu::attachPropertyDialog()
{
    propertyDlg_ = new M3gcPropertyDlg(QStringLiteral("."), view_);
    M3gcGeneralTab *general = propertyDlg_->generalTab();
    M3gcH324mCnfTab *h324m = propertyDlg_->h324mTab();
    M3gcAdvancedTab *advanced = propertyDlg_->advancedTab();
    // The unit number reaches every page before the first of them reads.
    connect(this, &RuvM3gcContextMenu::updateM3gcNo, general, &M3gcGeneralTab::updateM3gcNo);
    connect(this, &RuvM3gcContextMenu::loadM3gcCFG, general, &M3gcGeneralTab::loadM3gcCFG);
    connect(this, &RuvM3gcContextMenu::updateM3gcNo, h324m, &M3gcH324mCnfTab::updateM3gcNo);
    connect(this, &RuvM3gcContextMenu::loadM3gcH324mCfg, h324m, &M3gcH324mCnfTab::loadM3gcH324mCfg);
    connect(this, &RuvM3gcContextMenu::updateM3gcNo, advanced, &M3gcAdvancedTab::updateM3gcNo);
    connect(this, &RuvM3gcContextMenu::loadM3gcResourceBoardInfo, advanced,
            &M3gcAdvancedTab::loadM3gcResourceBoardInfo);
    setPropertyAvailable(true);
}

RuvM3gcContextMenu::~RuvM3gcContextMenu() { delete propertyDlg_; }

M3gcPropertyDlg *RuvM3gcContextMenu::propertyDlg() const { return propertyDlg_; }

void RuvM3gcContextMenu::updateM3gcNodeNo(int No)
{
    if (propertyDlg_)
        propertyDlg_->statinfoPage()->updateM3gcBrdInfo(No, 0, DEV_TYPE_M3GC);
}

void RuvM3gcContextMenu::resourceModuleProperty(bool)
{
    const RuvResourceModule *unit = view_ ? view_->currentModule() : nullptr;
    if (!unit || !propertyDlg_)
        return;
    // Copied first: a read's box lets the synchronisation delete the item.
    const int number = unit->nodeNo();
    emit updateM3gcNo(number);
    emit loadM3gcCFG();
    emit loadM3gcH324mCfg();
    emit loadM3gcResourceBoardInfo();
    if (propertyDlg_)
        propertyDlg_->show();
}

// ---- MC ---------------------------------------------------------------------------

void RuvMcContextMenu::attachPropertyDialog()
{
    propertyDlg_ = new McPropertyDlg(QStringLiteral("."), view_);
    McGeneralTab *general = propertyDlg_->generalTab();
    McAdvancedTab *advanced = propertyDlg_->advancedTab();
    McExtendTab *extend = propertyDlg_->extendTab();
    connect(this, &RuvMcContextMenu::updateMcIp, general, &McGeneralTab::updateIp);
    connect(this, &RuvMcContextMenu::updateMcPort, general, &McGeneralTab::updatePort);
    connect(this, &RuvMcContextMenu::loadMcImmediateCfg, advanced, &McAdvancedTab::loadImmediateCfg);
    connect(this, &RuvMcContextMenu::loadMcDeferredCfg, advanced, &McAdvancedTab::loadDeferredCfg);
    connect(this, &RuvMcContextMenu::loadMcImmediateCfg, extend, &McExtendTab::loadImmediateCfg);
    connect(this, &RuvMcContextMenu::loadMcDeferredCfg, extend, &McExtendTab::loadDeferredCfg);
    propertyAction_->setEnabled(true);
}

RuvMcContextMenu::~RuvMcContextMenu() { delete propertyDlg_; }

McPropertyDlg *RuvMcContextMenu::propertyDlg() const { return propertyDlg_; }

void RuvMcContextMenu::resourceModuleProperty(bool)
{
    if (!propertyDlg_)
        return;
    // The MC's own icon; before the view has one, the address it was given.
    const RuvResourceModule *mc = view_ ? view_->mcItem() : nullptr;
    const QString ip = mc ? mc->ipAddress() : view_ ? view_->mcIp() : QString();
    const int port = mc ? mc->port() : view_ ? view_->mcPort() : 0;
    emit updateMcIp(ip);
    emit updateMcPort(port);
    emit loadMcImmediateCfg(0);
    emit loadMcDeferredCfg(0);
    if (propertyDlg_)
        propertyDlg_->show();
}

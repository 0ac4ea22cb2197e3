// The "Stack" tab of the SS7 signal boards. A signal-board dialog hands it
// the board item the operator picked; 50 ms later the page reads that
// board's whole SS7 configuration into its model and tree (stacks, link
// sets and links, route sets and routes, CIC groups by trunk board) with
// the progress bar moving, and after an editor pane wrote one entity it
// re-reads that entity alone. Reads never show a message box. All on the
// GUI thread with synchronous Telvord calls; after the first time-out in a
// load the rest of that load asks the MC nothing.
#ifndef KESTRUN_RUVSS7BRDSIGNALSTACKCFGTABPAGE_H
#define KESTRUN_RUVSS7BRDSIGNALSTACKCFGTABPAGE_H

#include <QString>
#include <QWidget>

#include <cstdint>
#include <utility>
#include <vector>

#include "ss7/ss7stackmodel.h"
#include "widgets/ruvrefreshpassguard.h"

class QProgressBar;
class QSplitter;
class QTimer;
class QVBoxLayout;
class RuvSignalBoardTreeWidgetItem;
class RuvSS7BrdSignalStackTreeWidget;
class RuvSS7BrdSignalStackTreeWidgetItem;
class RuvSS7BrdSignalStackModifyWidget;
class RuvSS7BrdSignalStackLinkSetModifyWidget;
class RuvSS7BrdSignalStackLinkModifyWidget;
class RuvSS7BrdSignalStackRouteSetModifyWidget;
class RuvSS7BrdSignalStackRouteModifyWidget;
class RuvSS7BrdSignalStackCICGroupModifyWidget;

class RuvSS7BrdSignalStackCfgTabPage : public QWidget {
    Q_OBJECT
public:
    // Names of a module type's variants: (code, translated text).
    using VariantTable = std::vector<std::pair<int, QString>>;
    enum VariantModule { kMtp2, kMtp3, kMtp3p, kIsup, kIsupCc, kVariantModules };

    explicit RuvSS7BrdSignalStackCfgTabPage(QWidget *parent);
    ~RuvSS7BrdSignalStackCfgTabPage() override;

    // A new full load of the board the page holds (nothing without one).
    void reloadSS7SignalStack();

    // The model, for the tree, the panes and the batch CIC-group dialog.
    const Ss7List<SS7_STACK_INFO> &stackList() const { return stackList_; }
    SS7_STACK_INFO *currentStack() const { return currentStack_; }
    const RuvSignalBoardTreeWidgetItem *boardItem() const { return boardItem_; }
    SS7_BRD ss7Brd() const { return ss7Brd_; }
    const VariantTable &variantNames(VariantModule module) const { return variantNames_[module]; }
    // The variant table of a stack module type (2, the proxy, uses MTP3P's); null for an unknown type.
    const VariantTable *variantTableOfModuleType(int moduleType) const;

    RuvSS7BrdSignalStackTreeWidget *treeWidget() const { return treeWidget_; }
    QProgressBar *loadProgressBar() const { return loadProgressBar_; }
    QTimer *loadTimer() const { return loadTimer_; }
    QSplitter *splitter() const { return splitter_; }
    RuvSS7BrdSignalStackModifyWidget *stackPane() const { return stackPane_; }
    RuvSS7BrdSignalStackLinkSetModifyWidget *linkSetPane() const { return linkSetPane_; }
    RuvSS7BrdSignalStackLinkModifyWidget *linkPane() const { return linkPane_; }
    RuvSS7BrdSignalStackRouteSetModifyWidget *routeSetPane() const { return routeSetPane_; }
    RuvSS7BrdSignalStackRouteModifyWidget *routePane() const { return routePane_; }
    RuvSS7BrdSignalStackCICGroupModifyWidget *cicGroupPane() const { return cicGroupPane_; }

public slots:
    void clickedSS7SignalBoardProc(const RuvSignalBoardTreeWidgetItem *item);
    void updateSS7SiganlStackStatusProc(const RuvSignalBoardTreeWidgetItem *item);
    void updateSS7SiganlStackStatusProc2();
    void updateSS7SiganlLinkStatusProc(int stackId, int linksetId, int linkId);
    void updateSS7SiganlLinkSetStatusProc(int stackId, int linksetId);
    void updateSS7SiganlStackStatusProcM(int stackId);
    void updateSS7SignalRouteStatusProc(int stackId, int routesetId, int routeId);
    void updateSS7SignalRouteSetStatusPorc(int stackId, int routesetId);
    void updateSS7SignalCicGroupStatusPorc(int stackId, int cicgrpId);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // An id list as the MC answered it: at most OAM_SS7_ENTITYID_MAX ids.
    struct IdList {
        uint16_t ids[OAM_SS7_ENTITYID_MAX] = {};
        unsigned count = 0;
    };

    // ---- Telvord calls of a load through its pass guard
    // OAM_ss7_getentityids into list; false when the query failed.
    bool readIds(SS7_BRD brd, unsigned char type, const SS7_ENTITY_ID &owner, IdList *list, uint8_t logFlag);
    // The error of the configuration read just made: -1 after a success.
    int readError(int result) const;
    bool readState(SS7_BRD brd, unsigned char type, const SS7_ENTITY_ID &entity, unsigned char *state);
    bool singleReadAllowed();
    void progressStep();

    // ---- Reconciliation
    void syncStackItems(SS7_BRD brd, const IdList &ids);
    void syncLinkSetItems(SS7_STACK_INFO *stack, const IdList &ids);
    void syncRouteSetItems(SS7_STACK_INFO *stack, const IdList &ids);
    void syncCicGroupSetItems(SS7_STACK_INFO *stack, const std::vector<unsigned char> &setIndices);
    void syncLinkItems(SS7_LINKSET_INFO *linkSet, const IdList &ids);
    void syncRouteItems(SS7_ROUTESET_INFO *routeSet, const IdList &ids);
    void syncCicGroupItems(SS7_CICGRPSET_INFO *set, const IdList &ids);
    void regroupStackChildren();

    // ---- Builders
    void loadLinkSets();
    void loadLinks(SS7_STACK_INFO *stack);
    void loadRouteSets();
    void loadRoutes(SS7_STACK_INFO *stack);
    void loadCicGroups();
    void loadCicGroupsOf(SS7_STACK_INFO *stack);
    void clearModel();

    // ---- Labels
    QString stackLabel(const SS7_STACK_INFO &stack, const QString &state) const;
    QString linkSetLabel(const SS7_LINKSET_INFO &linkSet, unsigned char dpcLen, const QString &state) const;
    QString linkLabel(unsigned char linkId, const SS7_LINK_ITEM &link, const QString &state) const;
    QString routeSetLabel(unsigned char routeSetId, const SS7_ROUTESET_ITEM &info, unsigned char dpcLen,
                          const QString &state) const;
    QString routeLabel(unsigned char routeId, const SS7_ROUTE_ITEM &info, const QString &state) const;
    QString cicGroupSetLabel(const SS7_CICGRPSET_INFO &set, unsigned char trunkNode) const;
    QString cicGroupLabel(const SS7_CICGRP_INFO &group, const QString &state) const;

    SS7_STACK_INFO *findStack(int stackId) const;
    void fillVariantNames();

    const RuvSignalBoardTreeWidgetItem *boardItem_ = nullptr;
    SS7_BRD ss7Brd_;
    Ss7List<SS7_STACK_INFO> stackList_;
    SS7_STACK_INFO *currentStack_ = nullptr;
    int loadProgress_ = 0;
    RuvRefreshPassGuard pass_;
    VariantTable variantNames_[kVariantModules];

    QVBoxLayout *mainLayout_;
    QWidget *container_;
    QSplitter *splitter_;
    RuvSS7BrdSignalStackTreeWidget *treeWidget_;
    RuvSS7BrdSignalStackModifyWidget *stackPane_;
    RuvSS7BrdSignalStackLinkSetModifyWidget *linkSetPane_;
    RuvSS7BrdSignalStackLinkModifyWidget *linkPane_;
    RuvSS7BrdSignalStackRouteSetModifyWidget *routeSetPane_;
    RuvSS7BrdSignalStackRouteModifyWidget *routePane_;
    RuvSS7BrdSignalStackCICGroupModifyWidget *cicGroupPane_;
    QProgressBar *loadProgressBar_;
    QTimer *loadTimer_;
};

#endif

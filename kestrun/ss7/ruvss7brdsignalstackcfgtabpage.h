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
#include <functional>
#include <utility>
#include <vector>

#include "ss7/ruvss7staterule.h"
#include "ss7/ss7itempath.h"
#include "ss7/ss7stackmodel.h"
#include "widgets/ruvformreads.h"
#include "widgets/ruvrefreshpassguard.h"

class CRuvDevManager;
class QProgressBar;
class QSplitter;
class QTimer;
class QTreeWidgetItem;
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
    // The last load read every entity of this kind the MC listed (an
    // SS7_ENTITY_ type): what is free is known only then.
    bool allRead(unsigned char entityType) const { return !(unreadKinds_ & (1u << entityType)); }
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

    // The device model the panes and the tree's dialogs read (null: the main window's).
    void setDevManager(CRuvDevManager *manager);

    // When the model was read: the full load alone stamps it. The panes, the
    // tree's entries and the add dialogs show the model and write under it.
    const RuvFormReads &formReads() const { return reads_; }
    // The page a pane or dialog of it belongs to (parent, grandparent, ...), or null.
    static const RuvSS7BrdSignalStackCfgTabPage *pageOf(const QWidget *w);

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
    // Shows and fills the pane of a clicked entity.
    void clickedSS7BrdSignalStackItemProc(const RuvSS7BrdSignalStackTreeWidgetItem *item);
    // The link pane's time slots and host link ids that other links use.
    void removeModifyLinkChannelNo();
    void removeModifyLinkSS7LinkId();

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
    // How the configuration read just made ended.
    RuvSS7StateRule::Read readOutcome(int result) const;
    // The load's last failure got no answer from the MC (time-out, lost link).
    bool mcUnanswered() const;
    bool readState(SS7_BRD brd, unsigned char type, const SS7_ENTITY_ID &entity, unsigned char *state);
    bool singleReadAllowed();
    void progressStep();
    // A read that failed: the first failure's code is kept for the line
    // that tells it; a record already shown stays, unread (r may be null).
    void noteUnread();
    // Its item keeps only the id: the values read before may no longer hold.
    template <class Record>
    void markUnread(Record *r)
    {
        noteUnread();
        if (r) {
            r->unread = true;
            showUnread(r->item, unreadLabel(*r));
        }
    }
    void markUnreadCicGroup(SS7_STACK_INFO *s, uint16_t id);
    // A stack not read: what hangs below it is not asked (its point codes
    // would be shown and written in a format not known) and is unread too.
    void markBelowUnread(SS7_STACK_INFO *s, unsigned char entityType);
    // The message-log line of the unread entities, if any.
    void tellUnread();
    // A single re-read of r failed: r stays, unread, its pane goes, and the log says so.
    template <class Record>
    void rereadFailed(Record *r)
    {
        firstUnreadError_ = 0;
        markUnread(r);
        tellUnread();
        followModel();
    }

    // ---- Reconciliation
    void syncStackItems(SS7_BRD brd, const IdList &ids);
    void syncLinkSetItems(SS7_STACK_INFO *stack, const IdList &ids);
    void syncRouteSetItems(SS7_STACK_INFO *stack, const IdList &ids);
    void syncCicGroupSetItems(SS7_STACK_INFO *stack, const std::vector<unsigned char> &setIndices);
    void syncLinkItems(SS7_LINKSET_INFO *linkSet, const IdList &ids);
    void syncRouteItems(SS7_ROUTESET_INFO *routeSet, const IdList &ids);
    void syncCicGroupItems(SS7_CICGRPSET_INFO *set, const IdList &ids);
    void regroupStackChildren();

    // ---- Link sets, links, route sets, routes: one kind of member of one owner
    template <class Record, class Read>
    struct MemberKind {
        SS7_BRD brd;
        unsigned char entityType = 0;  // of the id query and the state read
        SS7_ENTITY_ID owner{};
        uint8_t idLogFlag = 0;
        bool progress = false;  // the set builders move the bar
        int itemType = 0;
        std::function<unsigned char(const Record &)> key;
        std::function<int(unsigned char id, Read *read)> read;
        std::function<SS7_ENTITY_ID(unsigned char id)> entity;
        std::function<bool(const Read &)> available;
        std::function<void(Record *, unsigned char id)> create;  // a new record's ids
        std::function<void(Record *, const Read &)> store;
        std::function<QString(const Record &, const QString &state)> label;
    };
    MemberKind<SS7_LINKSET_INFO, SS7_LINKSET_ITEM> linkSetKind(const SS7_STACK_INFO &stack, unsigned char dpcLen);
    MemberKind<SS7_LINK_INFO, SS7_LINK_ITEM> linkKind(const SS7_STACK_INFO &stack, const SS7_LINKSET_INFO &linkSet);
    MemberKind<SS7_ROUTESET_INFO, SS7_ROUTESET_ITEM> routeSetKind(const SS7_STACK_INFO &stack, unsigned char dpcLen);
    MemberKind<SS7_ROUTE_INFO, SS7_ROUTE_ITEM> routeKind(const SS7_STACK_INFO &stack,
                                                         const SS7_ROUTESET_INFO &routeSet);
    // Reads every member the MC lists into list and parent; false when the id query failed.
    template <class Record, class Read>
    bool loadMembers(const MemberKind<Record, Read> &kind, Ss7List<Record> &list, QTreeWidgetItem *parent, IdList *ids);
    // True when the record now holds what the MC answered.
    template <class Record, class Read>
    bool rereadMember(const MemberKind<Record, Read> &kind, RuvSS7StateRule::Kind rule, Record *record);

    // ---- Builders
    void loadLinkSets();
    void loadRouteSets();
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
    QString unreadLabel(const SS7_STACK_INFO &r) const;
    QString unreadLabel(const SS7_LINKSET_INFO &r) const;
    QString unreadLabel(const SS7_LINK_INFO &r) const;
    QString unreadLabel(const SS7_ROUTESET_INFO &r) const;
    QString unreadLabel(const SS7_ROUTE_INFO &r) const;
    QString unreadLabel(const SS7_CICGRP_INFO &r) const;
    static void showUnread(QTreeWidgetItem *item, const QString &label);

    SS7_STACK_INFO *findStack(int stackId) const;

    // ---- Panes
    void connectPanes();
    void showPane(QWidget *pane);
    QWidget *paneOf(int itemType) const;
    // The entity a pane shows, by board and ids: records and items come and
    // go with every load, the ids say whether the entity is still there.
    struct ShownEntity {
        int type = 0;  // Ss7ItemType; 0 when no member pane shows
        SS7_BRD brd;
        int stackId = 0;
        int setId = 0;
        int id = 0;
    };
    static ShownEntity entityOf(int itemType, const Ss7ItemPath &p);
    Ss7ItemPath findShown() const;
    QTreeWidgetItem *shownItem() const;
    // After a load: the tree's current item is the one the shown pane writes.
    void alignTree();
    // After the model changed: a pane whose entity left it is hidden and
    // made inert (its Modify sends nothing); the shown one takes the states
    // just read; the stack pane goes with the current stack.
    void followModel();
    // After a single re-read of record (of kind itemType): when its pane
    // shows it, the pane shows all of what the MC now holds.
    void refillShown(int itemType, const void *record);
    void retirePane(QWidget *pane);
    static void blankPane(QWidget *pane);
    void showStates(const Ss7ItemPath &p);
    // The pane of kind itemType shows the record of that kind in p.
    void fillPane(int itemType, const Ss7ItemPath &p);
    void fillStackPane(const SS7_STACK_INFO *stack);
    void fillLinkSetPane(const SS7_LINKSET_INFO *linkSet);
    void fillLinkPane(const SS7_LINK_INFO *link);
    void fillRouteSetPane(const SS7_ROUTESET_INFO *routeSet);
    void fillRoutePane(const SS7_ROUTE_INFO *route);
    void fillCicGroupPane(const SS7_CICGRP_INFO *group);
    void fillVariantNames();

    const RuvSignalBoardTreeWidgetItem *boardItem_ = nullptr;
    SS7_BRD ss7Brd_;
    Ss7List<SS7_STACK_INFO> stackList_;
    unsigned unreadKinds_ = 0;  // kinds (bit per SS7_ENTITY_ type) the last load left unread in part
    int firstUnreadError_ = 0;  // the first failed read's error since the load or re-read began
    SS7_STACK_INFO *currentStack_ = nullptr;
    int loadProgress_ = 0;
    ShownEntity shown_;
    bool treeQuiet_ = false;  // the tree's current item moves under a load: the panes do not follow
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
    CRuvDevManager *devManager_ = nullptr;
    QMetaObject::Connection cicBoardConnection_;  // the CIC pane's board choice to its span list
    QMetaObject::Connection cicNodeConnection_;
    RuvFormReads reads_{this};
};

#endif

// Link sets and links, route sets and routes: one builder and one re-read
// serve all four kinds, each described by its MemberKind.
#include "ruvss7brdsignalstackcfgtabpage.h"

#include <climits>

#include "boards/ruvsignalboardtreewidgetitem.h"
#include "ruv.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"

// Fills one owner's list from the MC. False means that the id list itself could not be read; true
// means that it was read, even if single members failed and were marked. Callers may reconcile the
// tree with ids only after true, because after false the list is empty and says nothing about
// which members exist.
template <class Record, class Read>
bool RuvSS7BrdSignalStackCfgTabPage::loadMembers(const MemberKind<Record, Read> &kind, Ss7List<Record> &list,
                                                 QTreeWidgetItem *parent, IdList *ids)
{
    if (!readIds(kind.brd, kind.entityType, kind.owner, ids, kind.idLogFlag)) {
        unreadKinds_ |= 1u << kind.entityType;
        // What the owner has stays in the tree, unread.
        noteUnread();
        for (const auto &r : list)
            markUnread(r.get());
        return false;
    }
    for (unsigned k = 0; k < ids->count; ++k) {
        if (ids->ids[k] > UINT8_MAX)
            continue;  // these kinds have one-byte ids
        const auto id = static_cast<unsigned char>(ids->ids[k]);
        if (kind.progress)
            progressStep();
        // The item starts zeroed, so fields the call leaves alone have a defined value. It is
        // separate from the record, which changes only after both the read and the state query
        // have succeeded.
        Read read{};
        const RuvSS7StateRule::Read err = readOutcome(pass_.call([&] { return kind.read(id, &read); }));
        // Null for a member seen for the first time. The board is compared as well, so a record of
        // another board with the same id is not reused.
        Record *r = Ss7Find(list, [&](const Record &m) { return m.ss7Brd == kind.brd && kind.key(m) == id; });
        unsigned char state = 255;
        RuvSS7StateRule::Look look;
        // Evaluated left to right: an unusable read saves the state query, and available() looks
        // at the item only when the read was usable.
        if (!RuvSS7StateRule::usable(err) || !readState(kind.brd, kind.entityType, kind.entity(id), &state) ||
            !RuvSS7StateRule::apply(RuvSS7StateRule::Member, state, err, kind.available(read), &look)) {
            // The bit is set even when there is no record to mark, so a new member that could not
            // be read still counts as missing.
            unreadKinds_ |= 1u << kind.entityType;
            markUnread(r);
            continue;
        }
        if (!r) {
            // The list holds owning pointers, so growing it moves no record, and pointers to other
            // members stay valid. The keys are set by create() before the label is made, since the
            // labels show the id.
            list.push_back(std::make_unique<Record>());
            r = list.back().get();
            r->ss7Brd = kind.brd;
            kind.create(r, id);
            r->item = RuvSS7BrdSignalStackTreeWidgetItem::create(kind.itemType);
            parent->addChild(r->item);
        }
        // The values must be stored first, because label() builds its text from the record and not
        // from the item just read.
        kind.store(r, read);
        r->activeState = look.stored;
        r->unread = false;
        RuvSS7StateRule::show(r->item, kind.label(*r, look.text), look.iconPath);
    }
    return true;
}

// Repeats the read of loadMembers() for one record that is already in the tree. It needs no id
// list and creates nothing, and the caller chooses the state rule, as link sets and route sets
// have their own rule for a re-read. True tells the caller that the record holds new values and a
// pane showing it should be refilled.
template <class Record, class Read>
bool RuvSS7BrdSignalStackCfgTabPage::rereadMember(const MemberKind<Record, Read> &kind, RuvSS7StateRule::Kind rule,
                                                  Record *r)
{
    const unsigned char id = kind.key(*r);
    Read read{};
    const RuvSS7StateRule::Read err = readOutcome(pass_.call([&] { return kind.read(id, &read); }));
    unsigned char state = 255;
    RuvSS7StateRule::Look look;
    if (!RuvSS7StateRule::usable(err) || !readState(r->ss7Brd, kind.entityType, kind.entity(id), &state) ||
        !RuvSS7StateRule::apply(rule, state, err, kind.available(read), &look)) {
        rereadFailed(r);  // the record and its item stay, unread
        return false;
    }
    kind.store(r, read);
    r->activeState = look.stored;
    r->unread = false;
    RuvSS7StateRule::show(r->item, kind.label(*r, look.text), look.iconPath);
    return true;
}

// ---- The four kinds -------------------------------------------------------------------

RuvSS7BrdSignalStackCfgTabPage::MemberKind<SS7_LINKSET_INFO, SS7_LINKSET_ITEM>
RuvSS7BrdSignalStackCfgTabPage::linkSetKind(const SS7_STACK_INFO &stack, unsigned char dpcLen)
{
    // The lambdas below capture by value. These small copies keep them from capturing the stack
    // reference, which would mean copying the whole record with the lists it owns.
    const SS7_BRD brd = stack.ss7Brd;
    const unsigned char stackId = stack.stackId;
    MemberKind<SS7_LINKSET_INFO, SS7_LINKSET_ITEM> k;
    k.brd = brd;
    k.entityType = SS7_ENTITY_LINKSET;
    k.owner = Ss7Entity(stackId);
    k.progress = true;
    k.itemType = kSs7ItemLinkSet;
    k.key = [](const SS7_LINKSET_INFO &r) { return r.linkSetId; };
    k.read = [=](unsigned char id, SS7_LINKSET_ITEM *read) {
        return OAM_ss7_getlinkset(brd.value(), stackId, id, read, 0);
    };
    k.entity = [=](unsigned char id) { return Ss7Entity(stackId, id); };
    // The rule is told whether the MC reports the entity as available; each kind has its own field
    // for this, here st, and dpcst for a route set.
    k.available = [](const SS7_LINKSET_ITEM &read) { return read.st == 1; };
    k.create = [=](SS7_LINKSET_INFO *r, unsigned char id) {
        r->stackId = stackId;
        r->linkSetId = id;
    };
    // The format is stored on each read, not just at creation. A full load passes the stack's
    // current value, while a re-read passes the record's own and so leaves it unchanged.
    k.store = [=](SS7_LINKSET_INFO *r, const SS7_LINKSET_ITEM &read) {
        r->linkSetInfo = read;
        r->dpcLen = dpcLen;
    };
    // The label needs the page for its translated text, so the description must not outlive the
    // page. It is built as a temporary for a single load or re-read.
    k.label = [=, this](const SS7_LINKSET_INFO &r, const QString &state) { return linkSetLabel(r, dpcLen, state); };
    return k;
}

RuvSS7BrdSignalStackCfgTabPage::MemberKind<SS7_LINK_INFO, SS7_LINK_ITEM>
RuvSS7BrdSignalStackCfgTabPage::linkKind(const SS7_STACK_INFO &stack, const SS7_LINKSET_INFO &linkSet)
{
    const SS7_BRD brd = stack.ss7Brd;
    // A link is addressed by stack, link set and link id, so the set's id is fixed here and the
    // lambdas take only the last part.
    const unsigned char stackId = stack.stackId, setId = linkSet.linkSetId, dpcLen = stack.dpcLen;
    const auto logFlag = static_cast<uint8_t>(log2FileFlag);
    MemberKind<SS7_LINK_INFO, SS7_LINK_ITEM> k;
    k.brd = brd;
    k.entityType = SS7_ENTITY_LINK;
    k.owner = Ss7Entity(stackId, setId);
    k.idLogFlag = logFlag;
    k.itemType = kSs7ItemLink;
    k.key = [](const SS7_LINK_INFO &r) { return r.linkId; };
    k.read = [=](unsigned char id, SS7_LINK_ITEM *read) {
        return OAM_ss7_getlink(brd.value(), stackId, setId, id, read, logFlag);
    };
    k.entity = [=](unsigned char id) { return Ss7Entity(stackId, setId, id); };
    k.available = [](const SS7_LINK_ITEM &read) { return read.st == 1; };
    // The format is set only when the record is created; store() below replaces linkInfo alone, so
    // re-reads leave the keys and the format as they are.
    k.create = [=](SS7_LINK_INFO *r, unsigned char id) {
        r->stackId = stackId;
        r->linkSetId = setId;
        r->linkId = id;
        r->dpcLen = dpcLen;
    };
    k.store = [](SS7_LINK_INFO *r, const SS7_LINK_ITEM &read) { r->linkInfo = read; };
    k.label = [=, this](const SS7_LINK_INFO &r, const QString &state) {
        return linkLabel(r.linkId, r.linkInfo, state);
    };
    return k;
}

RuvSS7BrdSignalStackCfgTabPage::MemberKind<SS7_ROUTESET_INFO, SS7_ROUTESET_ITEM>
RuvSS7BrdSignalStackCfgTabPage::routeSetKind(const SS7_STACK_INFO &stack, unsigned char dpcLen)
{
    const SS7_BRD brd = stack.ss7Brd;
    const unsigned char stackId = stack.stackId, stackDpcLen = stack.dpcLen;
    const auto logFlag = static_cast<uint8_t>(log2FileFlag);
    MemberKind<SS7_ROUTESET_INFO, SS7_ROUTESET_ITEM> k;
    k.brd = brd;
    k.entityType = SS7_ENTITY_ROUTESET;
    k.owner = Ss7Entity(stackId);
    k.idLogFlag = 1;  // the route-set id query is always logged
    k.progress = true;
    k.itemType = kSs7ItemRouteSet;
    k.key = [](const SS7_ROUTESET_INFO &r) { return r.routeSetId; };
    k.read = [=](unsigned char id, SS7_ROUTESET_ITEM *read) {
        return OAM_ss7_getrouteset(brd.value(), stackId, id, read, logFlag);
    };
    k.entity = [=](unsigned char id) { return Ss7Entity(stackId, id); };
    k.available = [](const SS7_ROUTESET_ITEM &read) { return read.dpcst == 1; };
    // A route set keeps the point-code format of its stack at its creation.
    k.create = [=](SS7_ROUTESET_INFO *r, unsigned char id) {
        r->stackId = stackId;
        r->routeSetId = id;
        r->dpcLen = stackDpcLen;
    };
    k.store = [](SS7_ROUTESET_INFO *r, const SS7_ROUTESET_ITEM &read) { r->routeSetInfo = read; };
    // The format comes from the caller, as for link sets: the stack's for a full load, the
    // record's for a re-read.
    k.label = [=, this](const SS7_ROUTESET_INFO &r, const QString &state) {
        return routeSetLabel(r.routeSetId, r.routeSetInfo, dpcLen, state);
    };
    return k;
}

RuvSS7BrdSignalStackCfgTabPage::MemberKind<SS7_ROUTE_INFO, SS7_ROUTE_ITEM>
RuvSS7BrdSignalStackCfgTabPage::routeKind(const SS7_STACK_INFO &stack, const SS7_ROUTESET_INFO &routeSet)
{
    const SS7_BRD brd = stack.ss7Brd;
    const unsigned char stackId = stack.stackId, setId = routeSet.routeSetId;
    // Each route keeps a pointer to its stack's list of link sets, not a copy, so it sees sets
    // added later. The pointer is valid only as long as the stack record lives.
    const Ss7List<SS7_LINKSET_INFO> *linkSets = &stack.linkSets;
    const auto logFlag = static_cast<uint8_t>(log2FileFlag);
    MemberKind<SS7_ROUTE_INFO, SS7_ROUTE_ITEM> k;
    k.brd = brd;
    k.entityType = SS7_ENTITY_ROUTE;
    k.owner = Ss7Entity(stackId, setId);
    k.idLogFlag = logFlag;
    k.itemType = kSs7ItemRoute;
    k.key = [](const SS7_ROUTE_INFO &r) { return r.routeId; };
    k.read = [=](unsigned char id, SS7_ROUTE_ITEM *read) {
        return OAM_ss7_getroute(brd.value(), stackId, setId, id, read, logFlag);
    };
    k.entity = [=](unsigned char id) { return Ss7Entity(stackId, setId, id); };
    k.available = [](const SS7_ROUTE_ITEM &read) { return read.st == 1; };
    k.create = [=](SS7_ROUTE_INFO *r, unsigned char id) {
        r->stackId = stackId;
        r->routeSetId = setId;
        r->routeId = id;
        // Set once, at creation; a re-read leaves it as it is.
        r->stackLinkSets = linkSets;
    };
    k.store = [](SS7_ROUTE_INFO *r, const SS7_ROUTE_ITEM &read) { r->routeInfo = read; };
    k.label = [=, this](const SS7_ROUTE_INFO &r, const QString &state) {
        return routeLabel(r.routeId, r.routeInfo, state);
    };
    return k;
}

// ---- Builders ----------------------------------------------------------------------------

void RuvSS7BrdSignalStackCfgTabPage::loadLinkSets()
{
    for (const auto &stack : stackList_) {
        SS7_STACK_INFO *s = stack.get();
        if (s->unread) {
            markBelowUnread(s, SS7_ENTITY_LINKSET);
            continue;
        }
        IdList ids;
        if (!loadMembers(linkSetKind(*s, s->dpcLen), s->linkSets, s->item, &ids)) {
            markBelowUnread(s, SS7_ENTITY_LINKSET);  // their members too: none of them was asked
            continue;
        }
        // The sets are reconciled with the id list before their links are read, so no links are
        // asked for a set the MC no longer lists.
        syncLinkSetItems(s, ids);
        for (const auto &ls : s->linkSets) {
            // A fresh list for each set. If the query fails, loadMembers() has already marked the
            // links, and the reconciliation is skipped so that they stay in the tree.
            IdList linkIds;
            if (loadMembers(linkKind(*s, *ls), ls->links, ls->item, &linkIds))
                syncLinkItems(ls.get(), linkIds);
        }
    }
}

void RuvSS7BrdSignalStackCfgTabPage::loadRouteSets()
{
    for (const auto &stack : stackList_) {
        SS7_STACK_INFO *s = stack.get();
        if (s->unread) {
            markBelowUnread(s, SS7_ENTITY_ROUTESET);
            continue;
        }
        IdList ids;
        if (!loadMembers(routeSetKind(*s, s->dpcLen), s->routeSets, s->item, &ids)) {
            markBelowUnread(s, SS7_ENTITY_ROUTESET);  // their members too: none of them was asked
            continue;
        }
        // As with link sets, reconciling comes before the routes are read, because the loop below
        // walks the list that this call may change.
        syncRouteSetItems(s, ids);
        for (const auto &rs : s->routeSets) {
            IdList routeIds;
            if (loadMembers(routeKind(*s, *rs), rs->routes, rs->item, &routeIds))
                syncRouteItems(rs.get(), routeIds);
        }
    }
}

// ---- Single re-reads -------------------------------------------------------------------------

void RuvSS7BrdSignalStackCfgTabPage::updateSS7SiganlLinkSetStatusProc(int stackId, int linksetId)
{
    if (!singleReadAllowed())
        return;
    const SS7_STACK_INFO *s = findStack(stackId);
    // The ids arrive as int and are compared without narrowing, so 300 or -1 finds no record
    // instead of matching some one-byte id.
    SS7_LINKSET_INFO *r =
        s ? Ss7Find(s->linkSets, [&](const SS7_LINKSET_INFO &ls) { return ls.linkSetId == linksetId; }) : nullptr;
    // A non-null r implies that the stack was found, so *s can be used. The pane is refilled only
    // after a successful re-read; a failed one is handled in rereadMember().
    if (r && rereadMember(linkSetKind(*s, r->dpcLen), RuvSS7StateRule::LinkSetReread, r))
        refillShown(kSs7ItemLinkSet, r);
}

void RuvSS7BrdSignalStackCfgTabPage::updateSS7SiganlLinkStatusProc(int stackId, int linksetId, int linkId)
{
    if (!singleReadAllowed())
        return;
    const SS7_STACK_INFO *s = findStack(stackId);
    const SS7_LINKSET_INFO *ls =
        s ? Ss7Find(s->linkSets, [&](const SS7_LINKSET_INFO &r) { return r.linkSetId == linksetId; }) : nullptr;
    // Each lookup runs only if the one before it found something, so an unknown stack or link set
    // ends here as a null link and no call is made.
    SS7_LINK_INFO *r = ls ? Ss7Find(ls->links, [&](const SS7_LINK_INFO &l) { return l.linkId == linkId; }) : nullptr;
    // A link uses the same rule as in the full load, unlike the link set above with its own
    // re-read rule.
    if (r && rereadMember(linkKind(*s, *ls), RuvSS7StateRule::Member, r))
        refillShown(kSs7ItemLink, r);
}

void RuvSS7BrdSignalStackCfgTabPage::updateSS7SignalRouteSetStatusPorc(int stackId, int routesetId)
{
    if (!singleReadAllowed())
        return;
    const SS7_STACK_INFO *s = findStack(stackId);
    SS7_ROUTESET_INFO *r =
        s ? Ss7Find(s->routeSets, [&](const SS7_ROUTESET_INFO &rs) { return rs.routeSetId == routesetId; }) : nullptr;
    // Passing the record's own dpcLen keeps the point-code format that the route set got when it
    // was created.
    if (r && rereadMember(routeSetKind(*s, r->dpcLen), RuvSS7StateRule::RouteSetReread, r))
        refillShown(kSs7ItemRouteSet, r);
}

void RuvSS7BrdSignalStackCfgTabPage::updateSS7SignalRouteStatusProc(int stackId, int routesetId, int routeId)
{
    if (!singleReadAllowed())
        return;
    const SS7_STACK_INFO *s = findStack(stackId);
    const SS7_ROUTESET_INFO *rs =
        s ? Ss7Find(s->routeSets, [&](const SS7_ROUTESET_INFO &r) { return r.routeSetId == routesetId; }) : nullptr;
    SS7_ROUTE_INFO *r =
        rs ? Ss7Find(rs->routes, [&](const SS7_ROUTE_INFO &rt) { return rt.routeId == routeId; }) : nullptr;
    // The route set is passed along because its id is part of the route's address. As r was found
    // through rs, and rs through s, both can be dereferenced here.
    if (r && rereadMember(routeKind(*s, *rs), RuvSS7StateRule::Member, r))
        refillShown(kSs7ItemRoute, r);
}

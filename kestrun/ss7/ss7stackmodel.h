// The SS7 stack page's model of one SS7 board: stacks with their link sets
// and links, route sets and routes, and CIC groups gathered in one set per
// trunk board. Every record owns one item of the page's tree; an item does
// not point back. Lists hold individually allocated records, so a pointer
// to a record (currentStack, stackLinkSets, ...) stays valid until that
// record leaves its list, whatever else is added, dropped or reordered.
#ifndef KESTRUN_SS7STACKMODEL_H
#define KESTRUN_SS7STACKMODEL_H

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <telvord.h>

class RuvSS7BrdSignalStackTreeWidgetItem;

template <class T>
using Ss7List = std::vector<std::unique_ptr<T>>;

// The SS7 board a record belongs to.
struct SS7_BRD {
    unsigned char nodeNo = 0;
    unsigned char brdNo = 0;

    bool operator==(const SS7_BRD &o) const { return nodeNo == o.nodeNo && brdNo == o.brdNo; }
    bool operator!=(const SS7_BRD &o) const { return !(*this == o); }
    BRD_VALUE value() const { return BRD_VALUE{nodeNo, brdNo, {0, 0}}; }
};

// Item kinds (itemType) and entity types of the OAM_ss7_* calls.
enum Ss7ItemType {
    kSs7ItemStack = 1,
    kSs7ItemLinkSet = 2,
    kSs7ItemLink = 3,
    kSs7ItemRouteSet = 4,
    kSs7ItemRoute = 5,
    kSs7ItemCicGroupSet = 6,
    kSs7ItemCicGroup = 7,
};

// activeState values; 100 marks a read answered with -527 or -537.
enum Ss7ActiveState : unsigned char {
    kSs7Deactive = 0,
    kSs7ActivationFailure = 1,
    kSs7Active = 2,
    kSs7ReadRefused = 100,
};

struct SS7_LINK_INFO {
    int treeIndex = 0;
    RuvSS7BrdSignalStackTreeWidgetItem *item = nullptr;
    unsigned char stackId = 0;
    unsigned char linkSetId = 0;
    unsigned char linkId = 0;
    unsigned char dpcLen = 0;
    unsigned char activeState = 0;
    // Its last read failed: it stays in the tree, but no pane shows or writes it.
    bool unread = false;
    SS7_BRD ss7Brd;
    SS7_LINK_ITEM linkInfo{};
};

struct SS7_LINKSET_INFO {
    int treeIndex = 0;
    RuvSS7BrdSignalStackTreeWidgetItem *item = nullptr;
    unsigned char stackId = 0;
    unsigned char linkSetId = 0;
    unsigned char dpcLen = 0;
    unsigned char activeState = 0;
    // Its last read failed: it stays in the tree, but no pane shows or writes it.
    bool unread = false;
    SS7_BRD ss7Brd;
    SS7_LINKSET_ITEM linkSetInfo{};
    Ss7List<SS7_LINK_INFO> links;
};

struct SS7_ROUTE_INFO {
    int treeIndex = 0;
    RuvSS7BrdSignalStackTreeWidgetItem *item = nullptr;
    unsigned char stackId = 0;
    unsigned char routeSetId = 0;
    unsigned char routeId = 0;
    unsigned char activeState = 0;
    // Its last read failed: it stays in the tree, but no pane shows or writes it.
    bool unread = false;
    SS7_BRD ss7Brd;
    SS7_ROUTE_ITEM routeInfo{};
    const Ss7List<SS7_LINKSET_INFO> *stackLinkSets = nullptr;  // the owning stack's link sets
};

struct SS7_ROUTESET_INFO {
    int treeIndex = 0;
    RuvSS7BrdSignalStackTreeWidgetItem *item = nullptr;
    unsigned char stackId = 0;
    unsigned char routeSetId = 0;
    unsigned char dpcLen = 0;
    unsigned char activeState = 0;
    // Its last read failed: it stays in the tree, but no pane shows or writes it.
    bool unread = false;
    SS7_BRD ss7Brd;
    SS7_ROUTESET_ITEM routeSetInfo{};
    Ss7List<SS7_ROUTE_INFO> routes;
};

// A CIC group from the stack id on: what its status tab and time-slot
// watch keep of it.
struct SS7_CICGRP_STATUS {
    unsigned char stackId = 0;
    unsigned char cicGrpKey = 0;  // low byte of cicGrpId; records are keyed by the whole id
    uint16_t cicGrpId = 0;
    unsigned char dpcLen = 0;
    int32_t dpc = 0;
    uint16_t baseCic = 0;
    unsigned char trunkNodeNo = 0;
    unsigned char trunkBrdNo = 0;
    unsigned char spanNo = 0;
    unsigned char timeSlot = 0;
    unsigned char tsNum = 0;
    unsigned char userPart = 0;
    unsigned char typeControl = 0;
    unsigned char contCheckReq = 0;
    unsigned char activeState = 0;
    unsigned char cicStates[OAM_SS7_CIC_STATES] = {};
    char trunkNumber[OAM_SS7_TRUNKNO_SIZE] = {};
    char localClli[OAM_SS7_CLLI_SIZE] = {};
    char remoteClli[OAM_SS7_CLLI_SIZE] = {};
    SS7_BRD ss7Brd;
};

struct SS7_CICGRP_INFO : SS7_CICGRP_STATUS {
    int treeIndex = 0;
    RuvSS7BrdSignalStackTreeWidgetItem *item = nullptr;
    // Its last read failed: it stays in the tree, but no pane shows or writes it.
    bool unread = false;
};

struct SS7_CICGRPSET_INFO {
    int treeIndex = 0;
    RuvSS7BrdSignalStackTreeWidgetItem *item = nullptr;
    unsigned char stackId = 0;
    unsigned char setIndex = 0;
    unsigned char trunkBrdNo = 0;
    unsigned char activeState = 0;  // always 0: a set has no state
    SS7_BRD ss7Brd;
    Ss7List<SS7_CICGRP_INFO> cicGroups;
};

struct SS7_STACK_INFO {
    int treeIndex = 0;
    RuvSS7BrdSignalStackTreeWidgetItem *item = nullptr;
    int32_t opc = 0;
    int32_t moduleNum = 0;
    unsigned char dpcLen = 0;
    unsigned char ssf = 0;
    unsigned char stackId = 0;
    unsigned char activeState = 0;
    // Its last read failed: it stays in the tree, but no pane shows or writes it.
    bool unread = false;
    SS7_BRD ss7Brd;
    ModType moduleTypes[OAM_SS7_MODULE_MAX] = {};
    Ss7List<SS7_LINKSET_INFO> linkSets;
    Ss7List<SS7_ROUTESET_INFO> routeSets;
    Ss7List<SS7_CICGRPSET_INFO> cicGroupSets;
};

// The first record of list that match() accepts, or null.
template <class T, class Match>
T *Ss7Find(const Ss7List<T> &list, Match match)
{
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto &r) { return match(*r); });
    return it == list.end() ? nullptr : it->get();
}

// The entity argument of the id, state and activation calls: a stack, a
// set of it, a member of that set; or a CIC group by its 16-bit id.
inline SS7_ENTITY_ID Ss7Entity(unsigned char stack, unsigned char set = 0, unsigned char id = 0)
{
    SS7_ENTITY_ID e{};
    e.stackid = stack;
    e.u.sub.setid = set;
    e.u.sub.id = id;
    return e;
}

inline SS7_ENTITY_ID Ss7CicEntity(unsigned char stack, uint16_t cicGrpId)
{
    SS7_ENTITY_ID e{};
    e.stackid = stack;
    SS7_ENTITY_SetCicGrpId(&e, cicGrpId);
    return e;
}

#endif

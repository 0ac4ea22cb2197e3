// Where a tree item's record sits in the SS7 page's model: the stack that
// holds it and, by the item's kind, its set and member. Stacks are searched
// in list order, each list in its order; the first match counts.
#ifndef KESTRUN_SS7ITEMPATH_H
#define KESTRUN_SS7ITEMPATH_H

#include "ss7/ss7entityeditor.h"
#include "ss7/ss7stackmodel.h"

class QTreeWidgetItem;

struct Ss7ItemPath {
    bool found = false;
    SS7_STACK_INFO *stack = nullptr;
    SS7_LINKSET_INFO *linkSet = nullptr;
    SS7_LINK_INFO *link = nullptr;
    SS7_ROUTESET_INFO *routeSet = nullptr;
    SS7_ROUTE_INFO *route = nullptr;
    SS7_CICGRPSET_INFO *cicGroupSet = nullptr;
    SS7_CICGRP_INFO *cicGroup = nullptr;
};

// The record of kind itemType (Ss7ItemType) whose item is item.
Ss7ItemPath Ss7FindItem(const Ss7List<SS7_STACK_INFO> &stacks, const QTreeWidgetItem *item, int itemType);

// Every record of a found path was read by its last read: a pane may show it.
bool Ss7PathRead(const Ss7ItemPath &p);

// fn(link) for every link of every link set of every stack.
template <class Fn>
void Ss7ForEachLink(const Ss7List<SS7_STACK_INFO> &stacks, Fn fn)
{
    for (const auto &s : stacks)
        for (const auto &ls : s->linkSets)
            for (const auto &l : ls->links)
                fn(*l);
}

// fn(group) for every CIC group of every set of every stack.
template <class Fn>
void Ss7ForEachCicGroup(const Ss7List<SS7_STACK_INFO> &stacks, Fn fn)
{
    for (const auto &s : stacks)
        for (const auto &set : s->cicGroupSets)
            for (const auto &g : set->cicGroups)
                fn(*g);
}

// A route set editor's record for stack: cleared, then the stack's DPC
// length, id and board and the APCs of its first kSs7ApcMax link sets.
SS7_ROUTESET_EDIT_INFO Ss7RouteSetContext(const SS7_STACK_INFO &stack);

#endif

// Reconciliation: after the ids of one kind were read, records whose id the
// MC no longer reports are dropped with their items and descendants, and the
// rest stand in ascending key order, in the list and under their parent.
#include "ruvss7brdsignalstackcfgtabpage.h"

#include <QTreeWidget>

#include <algorithm>

#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"

namespace {

// Where the items of one list live: the tree's top level or one parent item.
struct ItemHome {
    QTreeWidget *tree = nullptr;
    QTreeWidgetItem *parent = nullptr;

    int indexOf(QTreeWidgetItem *item) const
    {
        return parent ? parent->indexOfChild(item) : tree->indexOfTopLevelItem(item);
    }
    void take(QTreeWidgetItem *item) const
    {
        const int at = indexOf(item);
        if (at < 0)
            return;
        if (parent)
            parent->takeChild(at);
        else
            tree->takeTopLevelItem(at);
    }
    void insert(int at, QTreeWidgetItem *item) const
    {
        if (parent)
            parent->insertChild(at, item);
        else
            tree->insertTopLevelItem(at, item);
    }
};

template <class T>
void DropItems(Ss7List<T> &list)
{
    for (auto &r : list)
        delete r->item;
    list.clear();
}

// Phase 1 drops every record that keep() refuses (dropChildren() first
// clears what hangs below it); phase 2 sorts the rest stably by key() and
// puts their items, in list order, into the places the list's items held
// under their parent, so the items of other lists there stay where they are.
template <class T, class Keep, class Key, class DropChildren>
void Reconcile(Ss7List<T> &list, const ItemHome &home, Keep keep, Key key, DropChildren dropChildren)
{
    for (std::size_t i = 0; i < list.size();) {
        T &r = *list[i];
        r.treeIndex = static_cast<int>(i);
        if (keep(r)) {
            ++i;
            continue;
        }
        dropChildren(r);
        if (r.item) {
            home.take(r.item);
            delete r.item;
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }

    std::vector<int> places;
    for (const auto &r : list)
        if (r->item && home.indexOf(r->item) >= 0)
            places.push_back(home.indexOf(r->item));
    std::stable_sort(list.begin(), list.end(), [&](const auto &a, const auto &b) { return key(*a) < key(*b); });
    std::vector<QTreeWidgetItem *> items;
    for (std::size_t k = 0; k < list.size(); ++k) {
        list[k]->treeIndex = static_cast<int>(k);
        if (list[k]->item && home.indexOf(list[k]->item) >= 0)
            items.push_back(list[k]->item);
    }
    std::sort(places.begin(), places.end());
    bool inPlace = true;
    for (std::size_t k = 0; k < items.size(); ++k)
        inPlace = inPlace && home.indexOf(items[k]) == places[k];
    if (inPlace)
        return;
    std::vector<QTreeWidgetItem *> byPlace(items);
    std::sort(byPlace.begin(), byPlace.end(),
              [&](QTreeWidgetItem *a, QTreeWidgetItem *b) { return home.indexOf(a) > home.indexOf(b); });
    for (QTreeWidgetItem *item : byPlace)
        home.take(item);
    for (std::size_t k = 0; k < items.size(); ++k)
        home.insert(places[k], items[k]);
}

bool Listed(unsigned key, const uint16_t *ids, unsigned count)
{
    return std::find(ids, ids + count, key) != ids + count;
}

const auto NoChildren = [](auto &) {};

}  // namespace

void RuvSS7BrdSignalStackCfgTabPage::syncStackItems(SS7_BRD brd, const IdList &ids)
{
    Reconcile(
        stackList_, ItemHome{treeWidget_, nullptr},
        [&](const SS7_STACK_INFO &s) { return s.ss7Brd == brd && Listed(s.stackId, ids.ids, ids.count); },
        [](const SS7_STACK_INFO &s) { return s.stackId; },
        [&](SS7_STACK_INFO &s) {
            for (auto &ls : s.linkSets)
                DropItems(ls->links);
            DropItems(s.linkSets);
            for (auto &rs : s.routeSets)
                DropItems(rs->routes);
            DropItems(s.routeSets);
            for (auto &set : s.cicGroupSets)
                DropItems(set->cicGroups);
            DropItems(s.cicGroupSets);
            if (currentStack_ == &s)
                currentStack_ = nullptr;
        });
    regroupStackChildren();
}

void RuvSS7BrdSignalStackCfgTabPage::regroupStackChildren()
{
    // Every stack item's children: its link sets, then route sets, then CIC group sets.
    for (auto &s : stackList_) {
        if (!s->item)
            continue;
        std::vector<QTreeWidgetItem *> children;
        for (auto &ls : s->linkSets)
            children.push_back(ls->item);
        for (auto &rs : s->routeSets)
            children.push_back(rs->item);
        for (auto &set : s->cicGroupSets)
            children.push_back(set->item);
        children.erase(std::remove(children.begin(), children.end(), nullptr), children.end());
        bool inOrder = s->item->childCount() == static_cast<int>(children.size());
        for (std::size_t k = 0; inOrder && k < children.size(); ++k)
            inOrder = s->item->child(static_cast<int>(k)) == children[k];
        if (inOrder)
            continue;
        for (QTreeWidgetItem *child : children)
            s->item->removeChild(child);
        s->item->addChildren(QList<QTreeWidgetItem *>(children.begin(), children.end()));
    }
}

void RuvSS7BrdSignalStackCfgTabPage::syncLinkSetItems(SS7_STACK_INFO *stack, const IdList &ids)
{
    Reconcile(
        stack->linkSets, ItemHome{treeWidget_, stack->item},
        [&](const SS7_LINKSET_INFO &r) { return Listed(r.linkSetId, ids.ids, ids.count); },
        [](const SS7_LINKSET_INFO &r) { return r.linkSetId; }, [](SS7_LINKSET_INFO &r) { DropItems(r.links); });
}

void RuvSS7BrdSignalStackCfgTabPage::syncRouteSetItems(SS7_STACK_INFO *stack, const IdList &ids)
{
    Reconcile(
        stack->routeSets, ItemHome{treeWidget_, stack->item},
        [&](const SS7_ROUTESET_INFO &r) { return Listed(r.routeSetId, ids.ids, ids.count); },
        [](const SS7_ROUTESET_INFO &r) { return r.routeSetId; }, [](SS7_ROUTESET_INFO &r) { DropItems(r.routes); });
}

void RuvSS7BrdSignalStackCfgTabPage::syncCicGroupSetItems(SS7_STACK_INFO *stack,
                                                          const std::vector<unsigned char> &setIndices)
{
    Reconcile(
        stack->cicGroupSets, ItemHome{treeWidget_, stack->item},
        [&](SS7_CICGRPSET_INFO &set) {
            if (std::find(setIndices.begin(), setIndices.end(), set.setIndex) == setIndices.end())
                return false;
            // A group that moved to another trunk board has its record in that board's set by now.
            Reconcile(
                set.cicGroups, ItemHome{treeWidget_, set.item},
                [&](const SS7_CICGRP_INFO &g) { return g.trunkBrdNo == set.trunkBrdNo; },
                [](const SS7_CICGRP_INFO &g) { return g.cicGrpId; }, NoChildren);
            return true;
        },
        [](const SS7_CICGRPSET_INFO &set) { return set.setIndex; },
        [](SS7_CICGRPSET_INFO &set) { DropItems(set.cicGroups); });
}

void RuvSS7BrdSignalStackCfgTabPage::syncLinkItems(SS7_LINKSET_INFO *linkSet, const IdList &ids)
{
    Reconcile(
        linkSet->links, ItemHome{treeWidget_, linkSet->item},
        [&](const SS7_LINK_INFO &r) { return Listed(r.linkId, ids.ids, ids.count); },
        [](const SS7_LINK_INFO &r) { return r.linkId; }, NoChildren);
}

void RuvSS7BrdSignalStackCfgTabPage::syncRouteItems(SS7_ROUTESET_INFO *routeSet, const IdList &ids)
{
    Reconcile(
        routeSet->routes, ItemHome{treeWidget_, routeSet->item},
        [&](const SS7_ROUTE_INFO &r) { return Listed(r.routeId, ids.ids, ids.count); },
        [](const SS7_ROUTE_INFO &r) { return r.routeId; }, NoChildren);
}

void RuvSS7BrdSignalStackCfgTabPage::syncCicGroupItems(SS7_CICGRPSET_INFO *set, const IdList &ids)
{
    // Keyed by the whole 16-bit id: groups above 255 are kept like any other.
    Reconcile(
        set->cicGroups, ItemHome{treeWidget_, set->item},
        [&](const SS7_CICGRP_INFO &g) { return Listed(g.cicGrpId, ids.ids, ids.count); },
        [](const SS7_CICGRP_INFO &g) { return g.cicGrpId; }, NoChildren);
}

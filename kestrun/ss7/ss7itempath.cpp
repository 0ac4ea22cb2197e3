/*
 * Finds which stack, set and member a tree item stands for by comparing item pointers through the
 * model's lists, and derives from that model a route set editor's starting record. Ss7FindItem
 * picks the lists by item kind and lets MatchIn search the sets and members; the records it points
 * to still belong to those lists.
 */
#include "ss7/ss7itempath.h"

#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"

namespace {

template <class T>
bool Is(const T &rec, const QTreeWidgetItem *item)
{
    // A record without an item never matches.
    return rec.item && static_cast<const QTreeWidgetItem *>(rec.item) == item;
}

// One of the sets (member false) or one member of a set (member true).
template <class Set, class Member>
bool MatchIn(const Ss7List<Set> &sets, Ss7List<Member> Set::*members, const QTreeWidgetItem *item, bool member,
             Set **set, Member **rec)
{
    for (const auto &s : sets) {
        if (!member) {
            if (Is(*s, item)) {
                *set = s.get();
                return true;
            }
            continue;
        }
        // Both outputs are written only on a match, so a failed search of one stack leaves the
        // path empty for the next.
        if (Member *m = Ss7Find((*s).*members, [item](const Member &r) { return Is(r, item); })) {
            *set = s.get();
            *rec = m;
            return true;
        }
    }
    return false;
}

}  // namespace

Ss7ItemPath Ss7FindItem(const Ss7List<SS7_STACK_INFO> &stacks, const QTreeWidgetItem *item, int itemType)
{
    Ss7ItemPath p;
    if (!item)
        return p;
    for (const auto &s : stacks) {
        bool found = false;
        switch (itemType) {
        case kSs7ItemStack:
            found = Is(*s, item);
            break;
        case kSs7ItemLinkSet:
        case kSs7ItemLink:
            found = MatchIn(s->linkSets, &SS7_LINKSET_INFO::links, item, itemType == kSs7ItemLink, &p.linkSet, &p.link);
            break;
        case kSs7ItemRouteSet:
        case kSs7ItemRoute:
            found = MatchIn(s->routeSets, &SS7_ROUTESET_INFO::routes, item, itemType == kSs7ItemRoute, &p.routeSet,
                            &p.route);
            break;
        case kSs7ItemCicGroupSet:
        case kSs7ItemCicGroup:
            found = MatchIn(s->cicGroupSets, &SS7_CICGRPSET_INFO::cicGroups, item, itemType == kSs7ItemCicGroup,
                            &p.cicGroupSet, &p.cicGroup);
            break;
        default:
            // An unknown kind ends the search at once with nothing found.
            return p;
        }
        if (found) {
            p.found = true;
            p.stack = s.get();
            return p;
        }
    }
    return p;
}

SS7_ROUTESET_EDIT_INFO Ss7RouteSetContext(const SS7_STACK_INFO &stack)
{
    SS7_ROUTESET_EDIT_INFO rec;
    rec.dpclen = stack.dpcLen;
    rec.stackid = stack.stackId;
    for (const auto &ls : stack.linkSets) {
        // Stops at the array's end: 40 link sets give an apcnum of 32, and the rest are left out.
        if (rec.apcnum == kSs7ApcMax)
            break;
        rec.apc[rec.apcnum++] = ls->linkSetInfo.apc;
    }
    rec.ss7brd = stack.ss7Brd;
    return rec;
}

bool Ss7PathRead(const Ss7ItemPath &p)
{
    // Null means the path has no such record and counts as read. cicGroupSet is not tested because
    // its type has no unread flag.
    const auto read = [](const auto *r) { return !r || !r->unread; };
    return p.found && read(p.stack) && read(p.linkSet) && read(p.link) && read(p.routeSet) && read(p.route) &&
           read(p.cicGroup);
}

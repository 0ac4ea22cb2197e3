// Activate, deactivate and delete any entity; block, unblock and reset CIC
// groups. Each works on the selection and reloads the page after a run
// that completed, its outcome told by one write report: stacks try every
// request, the other kinds stop at the first refusal without reload.
#include "ruvss7brdsignalstacktreewidget.h"

#include <QMessageBox>

#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include <telvord.h>

#include "ruv.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7/ss7entityeditor.h"
#include "ss7/ss7itempath.h"
#include "widgets/ruvwritereport.h"

namespace {

using Tree = RuvSS7BrdSignalStackTreeWidget;

// Activate and Deactivate go to one general call that takes an entity type and address, while
// Delete runs the target's own remove function and is the only one confirmed beforehand.
enum Op { Activate, Deactivate, Delete };

// One row for each pair of kind and operation. The texts are stored untranslated and only marked
// for the translator; Filled translates them when they are shown, so they follow the language in
// use then.
struct StateAction {
    int kind;  // Ss7ItemType of the records acted on
    Op op;
    const char *warning;  // none for stacks: their request goes out whatever the state
    // Takes the target's ids and nothing else. It ends in a line break because the lines of a run
    // are appended to one summary string.
    const char *success;
    // Has one placeholder more than the ids fill, for the reason: a link uses %1 to %3 for its
    // numbers and %4 for the error text.
    const char *failure;
};

// Indexed by the slots below, in their order.
const StateAction kStateActions[] = {
    {kSs7ItemStack, Activate,
     nullptr,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: active stack[%1] success !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: active stack[%1] failure [%2]!")},
    {kSs7ItemStack, Deactivate,
     nullptr,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: deactive stack[%1] success !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: deactive stack[%1] failure [%2]!")},
    {kSs7ItemStack, Delete,
     nullptr,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: delete stack[%1] success !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: delete stack[%1] failure [%2]!")},
    {kSs7ItemLinkSet, Activate,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: activate link set [%1.%2] failure for device is  activated now !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: activate link set [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: activate link set [%1.%2] failure [%3]!\n")},
    {kSs7ItemLinkSet, Deactivate,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: deactivate link set [%1.%2] failure for device is  deactivated now !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: deactivate link set [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: deactivate link set [%1.%2] failure [%3]!\n")},
    {kSs7ItemLinkSet, Delete,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: delete link set [%1.%2] failure for device may be activated !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: delete link set [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: delete link set [%1.%2] failure [%3]!\n")},
    {kSs7ItemLink, Activate,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: activate link [%1.%2.%3] failure for device may be activated !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: activate link [%1.%2.%3] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: activate link [%1.%2.%3] failure [%4]!\n")},
    {kSs7ItemLink, Deactivate,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: deactivate link [%1.%2.%3] failure for device may be activated !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: deactivate link [%1.%2.%3] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: deactivate link [%1.%2.%3] failure [%4]!\n")},
    {kSs7ItemLink, Delete,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: delete link [%1.%2.%3] failure for device may be activated !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: delete link [%1.%2.%3] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: delete link [%1.%2.%3] failure [%4]!\n")},
    {kSs7ItemRouteSet, Activate,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: activate route set [%1.%2] failure for device may be activated now!"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: activate route set [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: activate route set [%1.%2] failure [%3]!\n")},
    {kSs7ItemRouteSet, Deactivate,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: deactivate route set [%1.%2] failure for device may be deactivated now!"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: deactivate route set [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: deactivate route set [%1.%2] failure [%3]!\n")},
    {kSs7ItemRouteSet, Delete,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: delete route set [%1.%2] failure for device may be activated !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: delete route set [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: delete route set [%1.%2] failure [%3]!\n")},
    {kSs7ItemRoute, Activate,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: activate route [%1.%2.%3] failure for device may be activated now !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: activate route [%1.%2.%3] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: activate route [%1.%2.%3] failure [%4]!\n")},
    {kSs7ItemRoute, Deactivate,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: deactivate route [%1.%2.%3] failure for device may be deactivated now !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: deactivate route [%1.%2.%3] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: deactivate route [%1.%2.%3] failure [%4]!\n")},
    {kSs7ItemRoute, Delete,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: delete route [%1.%2.%3] failure for device may be activated !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: delete route [%1.%2.%3] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: delete route [%1.%2.%3] failure [%4]!\n")},
    {kSs7ItemCicGroup, Activate,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: activate cic group [%1.%2] failure for device may be deactivated !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: activate cic group [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: activate cic group [%1.%2] failure [%3]!\n")},
    {kSs7ItemCicGroup, Deactivate,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: deactivate cic group [%1.%2] failure for device may be deactivated !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: deactivate cic group [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: deactivate cic group [%1.%2] failure [%3]!\n")},
    {kSs7ItemCicGroup, Delete,
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget",
                       "Error: delete cic group [%1.%2] failure for device may be activated !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: delete cic group [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: delete cic group [%1.%2] failure [%3]!\n")},
};

// The values are positions in kStateActions. ActiveLink is 6, and row 6 is the link's Activate
// row. A row or a name added in one place needs its partner at the same position in the other, as
// nothing checks that they agree.
enum StateSlot {
    ActiveStack,
    DeactiveStack,
    DeleteStack,
    ActiveLinkSet,
    DeactiveLinkSet,
    DeleteLinkSet,
    ActiveLink,
    DeactiveLink,
    DeleteLink,
    ActiveRouteSet,
    DeactiveRouteSet,
    DeleteRouteSet,
    ActiveRoute,
    DeactiveRoute,
    DeleteRoute,
    ActiveCicGroup,
    DeactiveCicGroup,
    DeleteCicGroup
};

// One entity a state action sends a request for.
struct Target {
    SS7_BRD brd;
    // The activeState of the record as the page last loaded it. Warns judges by this value; the
    // board is not asked again before the request.
    unsigned char state = 0;
    std::vector<int> ids;  // the message's numbers, in order
    // Goes with entity: the activate and deactivate calls are the same for each kind and learn
    // from this value what the address means.
    unsigned char entityType = 0;
    SS7_ENTITY_ID entity{};
    // Deletes the entity and returns the OAM result, 0 for success. It carries its own copies of
    // the board value and ids, so it does not refer back to the model record.
    std::function<int()> remove;
};

// Shared by a single group's row and a group set's row, so a group gives the same request
// whichever way it was chosen.
Target CicTarget(const SS7_CICGRP_INFO &g)
{
    // The plain values are taken out first so that the [=] closure below copies three numbers and
    // not the whole record behind g. TargetsOf does the same for the other kinds.
    const BRD_VALUE brd = g.ss7Brd.value();
    const unsigned char stack = g.stackId;
    const uint16_t id = g.cicGrpId;
    // The braces fill Target by position: board, state, ids, entity type, entity, remove. Changing
    // the order of its members means changing each of these lists too.
    return {g.ss7Brd,          g.activeState,           {stack, id},
            SS7_ENTITY_CICGRP, Ss7CicEntity(stack, id), [=] { return OAM_ss7_delcicgrp(brd, stack, id); }};
}

// The entities behind one selected item for records of kind (a CIC group
// set stands for each of its groups); none when the item has no such record.
std::vector<Target> TargetsOf(const Ss7List<SS7_STACK_INFO> &stacks, const RuvSS7BrdSignalStackTreeWidgetItem *item,
                              int kind)
{
    // The type to look up is the requested kind, except that a CIC group action on a group set's
    // row looks up the set and expands it below.
    const int type = kind == kSs7ItemCicGroup && item->itemType == kSs7ItemCicGroupSet ? kSs7ItemCicGroupSet : kind;
    // For CIC group actions just the two row types that lead to groups are accepted. For the other
    // kinds the lookup's found flag alone decides whether the row counts.
    if (kind == kSs7ItemCicGroup && item->itemType != kSs7ItemCicGroup && item->itemType != kSs7ItemCicGroupSet)
        return {};
    const Ss7ItemPath p = Ss7FindItem(stacks, item, type);
    if (!p.found)
        return {};
    // Each case copies what it needs out of the record, so the targets do not depend on p once
    // this function has returned.
    switch (type) {
    case kSs7ItemStack: {
        const SS7_STACK_INFO &s = *p.stack;
        const BRD_VALUE brd = s.ss7Brd.value();
        const unsigned char id = s.stackId;
        // A stack has a single id, so its texts have the one placeholder %1, and %2 in the failure
        // text is left for the reason.
        return {{s.ss7Brd, s.activeState, {id}, SS7_ENTITY_STACK, Ss7Entity(id), [=] {
                     return OAM_ss7_delstack(brd, id);
                 }}};
    }
    case kSs7ItemLinkSet: {
        const SS7_LINKSET_INFO &ls = *p.linkSet;
        const BRD_VALUE brd = ls.ss7Brd.value();
        const unsigned char stack = ls.stackId, id = ls.linkSetId;
        // The ids run from the outside in, stack before link set, which is the order the texts
        // print them in: stack 1, set 2 reads [1.2].
        return {{ls.ss7Brd, ls.activeState, {stack, id}, SS7_ENTITY_LINKSET, Ss7Entity(stack, id), [=] {
                     return OAM_ss7_dellinkset(brd, stack, id);
                 }}};
    }
    case kSs7ItemLink: {
        const SS7_LINK_INFO &l = *p.link;
        const BRD_VALUE brd = l.ss7Brd.value();
        // The link set's id is still needed, though the delete call leaves it out: it is the
        // middle number of the texts and part of the address used to activate and deactivate.
        const unsigned char stack = l.stackId, set = l.linkSetId, id = l.linkId;
        // A link is deleted by its stack and its own id: link ids are unique on the board.
        return {{l.ss7Brd, l.activeState, {stack, set, id}, SS7_ENTITY_LINK, Ss7Entity(stack, set, id), [=] {
                     return OAM_ss7_dellink(brd, stack, id);
                 }}};
    }
    case kSs7ItemRouteSet: {
        const SS7_ROUTESET_INFO &rs = *p.routeSet;
        const BRD_VALUE brd = rs.ss7Brd.value();
        const unsigned char stack = rs.stackId, id = rs.routeSetId;
        return {{rs.ss7Brd, rs.activeState, {stack, id}, SS7_ENTITY_ROUTESET, Ss7Entity(stack, id), [=] {
                     return OAM_ss7_delrouteset(brd, stack, id);
                 }}};
    }
    case kSs7ItemRoute: {
        const SS7_ROUTE_INFO &r = *p.route;
        const BRD_VALUE brd = r.ss7Brd.value();
        const unsigned char stack = r.stackId, set = r.routeSetId, id = r.routeId;
        // Unlike a link, a route is deleted with its route set's id as well, so the closure
        // captures all three numbers.
        return {{r.ss7Brd, r.activeState, {stack, set, id}, SS7_ENTITY_ROUTE, Ss7Entity(stack, set, id), [=] {
                     return OAM_ss7_delroute(brd, stack, set, id);
                 }}};
    }
    case kSs7ItemCicGroup:
        return {CicTarget(*p.cicGroup)};
    case kSs7ItemCicGroupSet: {
        // One target for each group, in the set's order. A set without groups gives an empty list,
        // and its row then adds nothing to the run.
        std::vector<Target> out;
        for (const auto &g : p.cicGroupSet->cicGroups)
            out.push_back(CicTarget(*g));
        return out;
    }
    // Each kind in kStateActions has its case above, so this covers just types that no state
    // action uses.
    default:
        return {};
    }
}

// Whether the model's state makes the action's warning apply.
bool Warns(Op op, unsigned char state)
{
    switch (op) {
    // Activating and deleting share one condition: both are held back while the entity is active,
    // so it has to be deactivated before it can be deleted.
    case Activate:
    case Delete:
        return state == kSs7Active;
    case Deactivate:
        // An entity that is not active has nothing to deactivate. The state kSs7ReadRefused is let
        // through, here as in the case above, so that the request itself decides.
        return state != kSs7Active && state != kSs7ReadRefused;
    }
    // Reached only by a value outside the enum, since each operation returns from the switch.
    return false;
}

// Each arg call replaces the lowest placeholder still in the text. With the ids 1, 2, 3 a text
// "[%1.%2.%3] failure [%4]" becomes "[1.2.3] failure [%4]", and the last one stays open for
// WithReason. Without ids the translated text comes back as it is.
QString Filled(const char *text, const std::vector<int> &ids)
{
    // Translates in the tree widget's context, the same one the QT_TRANSLATE_NOOP marks name;
    // under another context the entries would not be found.
    QString out = Tree::tr(text);
    for (int id : ids)
        out = out.arg(id);
    return out;
}

// The reason last: nothing is substituted into it afterwards.
QString WithReason(const char *text, const std::vector<int> &ids)
{
    // The error is fetched here, not handed in, so a caller has to come here straight after the
    // failed request and before it sends the next one.
    return Filled(text, ids).arg(errorText(OAM_sr_lasterr()));
}

}  // namespace

// Names an entity without saying what became of it, for the delete question and for the lines of
// the write reports. Type 7 with the ids 1 and 12 gives "cic group [1.12]".
QString RuvSS7BrdSignalStackTreeWidget::entityName(int itemType, const std::vector<int> &ids)
{
    // Indexed by item type, so the order is fixed. The null entries hold the places of types 0 and
    // 6, which have no name here, and keep the CIC group at 7.
    static const char *const kNames[] = {
        nullptr,
        QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "stack[%1]"),
        QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "link set [%1.%2]"),
        QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "link [%1.%2.%3]"),
        QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "route set [%1.%2]"),
        QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "route [%1.%2.%3]"),
        nullptr,
        QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "cic group [%1.%2]"),
    };
    // The range is checked before the table is read. An unknown type or one without a name gives
    // an empty string.
    if (itemType < 0 || itemType >= int(std::size(kNames)) || !kNames[itemType])
        return QString();
    return Filled(kNames[itemType], ids);
}

// Runs in fixed steps: collect the targets, confirm a delete, send the requests one by one, tell
// the outcome in one box, reload. Nothing is sent until the whole list is known and confirmed.
void RuvSS7BrdSignalStackTreeWidget::runStateAction(int index)
{
    // The index comes from a StateSlot name in the slots below and is not checked against the
    // table's size.
    const StateAction &a = kStateActions[index];
    if (!writesOpen_ || !stackPage_)
        return;
    // What the run acts on, found before anything is asked: a CIC group
    // set's row stands for each of its groups, and a delete names them all.
    std::vector<Target> targets;
    // One selected row may give no target, one, or several. Rows that do not fit the action's kind
    // drop out here without a message.
    for (QTreeWidgetItem *selected : selectedItems()) {
        // pressedItem_ is a member, so this loop changes it for the whole widget: afterwards it
        // holds the last selected item, or null if that one is of another class.
        pressedItem_ = dynamic_cast<RuvSS7BrdSignalStackTreeWidgetItem *>(selected);
        if (!pressedItem_)
            continue;
        // The returned list lives until the loop ends, so its targets can be moved out instead of
        // copied with their ids and closures.
        for (Target &t : TargetsOf(stackPage_->stackList(), pressedItem_, a.kind))
            targets.push_back(std::move(t));
    }
    // Nothing chosen, nothing sent: nothing to ask or tell.
    if (targets.empty())
        return;
    // One question covers the whole run and lists each entity by name, including the single groups
    // behind a set's row.
    if (a.op == Delete) {
        QStringList names;
        for (const Target &t : targets)
            names << entityName(a.kind, t.ids);
        // Any answer but Ok ends the run before the first request, so nothing is deleted, told or
        // reloaded.
        if (warningMsgBoxText(tr("Warning: Confirm to delete %1 ?").arg(names.join(listSeparator()))) !=
            QMessageBox::Ok)
            return;
    }
    // The run acts on what the page's load read.
    const Ss7PageHold hold(stackPage_);
    // Stacks: every request goes out, each outcome named. The other kinds
    // stop at their first failure: the box then names what the run wrote
    // before it and what it left.
    const bool summaryOnly = a.kind == kSs7ItemStack;
    // Collects the success lines, while failures below collects the refusals; both are handed to
    // the report once the loop is through.
    QString summary;
    RuvWriteReport report(summaryOnly ? RuvWriteReport::OnFailure::GoOn : RuvWriteReport::OnFailure::Stop);
    QStringList failures;
    for (const Target &t : targets) {
        const QString name = entityName(a.kind, t.ids);
        // With link sets 1.1, 1.2 and 1.3 chosen and 1.2 refused, 1.1 is reported as made, 1.2 as
        // failed, and 1.3 ends up here, named but not sent.
        if (report.stopped()) {
            report.notTried(name);
            continue;
        }
        // A stack's request goes out whatever its last known state, so
        // the MC's answer alone says whether it failed.
        if (!summaryOnly && Warns(a.op, t.state)) {
            // The warning counts as this target's failure although no request went out. As these
            // kinds use OnFailure::Stop, it also ends the run for the targets after it.
            failures << Filled(a.warning, t.ids);
            report.failed(name, failures.back());
            continue;
        }
        // Deleting needs a different OAM call for each kind, which the target brings along. The
        // other two operations differ only in the function called.
        const int result = a.op == Delete     ? t.remove()
                           : a.op == Activate ? OAM_ss7_activeentity(t.brd.value(), t.entityType, t.entity)
                                              : OAM_ss7_deactiveentity(t.brd.value(), t.entityType, t.entity);
        // Zero means success. On failure the reason has to be read now, before the next target's
        // request; trimmed takes off the text's line break, because the failures are joined with
        // their own.
        if (result == 0)
            summary += Filled(a.success, t.ids);
        else
            failures << WithReason(a.failure, t.ids).trimmed();
        // Told of successes and failures alike. Under OnFailure::Stop a non-zero result here is
        // what turns the remaining targets into ones not tried.
        report.made(name, result);
    }
    // The box comes before the reload, so the user reads the outcome while the tree still shows
    // the rows that were acted on.
    report.tell(summary, failures.join(QLatin1Char('\n')));
    // A run of another kind that failed stays as it is until the next load.
    if (report.succeeded() || summaryOnly)
        reload();
}

// This slot and those after it only choose a row of kStateActions; the bool argument is not used.
void RuvSS7BrdSignalStackTreeWidget::activeStackActionProc(bool)
{
    runStateAction(ActiveStack);
}
void RuvSS7BrdSignalStackTreeWidget::deactiveStackActionProc(bool)
{
    runStateAction(DeactiveStack);
}
// The three delete operations on stacks, sets and the rest take the same path as the others, and
// the question is asked inside runStateAction.
void RuvSS7BrdSignalStackTreeWidget::deleteStackActionProc(bool)
{
    runStateAction(DeleteStack);
}
void RuvSS7BrdSignalStackTreeWidget::activeLinkSetActionProc(bool)
{
    runStateAction(ActiveLinkSet);
}
void RuvSS7BrdSignalStackTreeWidget::deactiveLinkSetActionProc(bool)
{
    runStateAction(DeactiveLinkSet);
}
void RuvSS7BrdSignalStackTreeWidget::deleteLinkSetActionProc(bool)
{
    runStateAction(DeleteLinkSet);
}
void RuvSS7BrdSignalStackTreeWidget::activeLinkActionProc(bool)
{
    runStateAction(ActiveLink);
}
void RuvSS7BrdSignalStackTreeWidget::deactiveLinkActionProc(bool)
{
    runStateAction(DeactiveLink);
}
void RuvSS7BrdSignalStackTreeWidget::deleteLinkActionProc(bool)
{
    runStateAction(DeleteLink);
}
void RuvSS7BrdSignalStackTreeWidget::activateSignalRouteSetActionProc(bool)
{
    runStateAction(ActiveRouteSet);
}
void RuvSS7BrdSignalStackTreeWidget::deactivateSignalRouteSetActionProc(bool)
{
    runStateAction(DeactiveRouteSet);
}
void RuvSS7BrdSignalStackTreeWidget::deleteSignalRouteSetActionProc(bool)
{
    runStateAction(DeleteRouteSet);
}
void RuvSS7BrdSignalStackTreeWidget::activateSignalRouteActionProc(bool)
{
    runStateAction(ActiveRoute);
}
void RuvSS7BrdSignalStackTreeWidget::deactivateSignalRouteActionProc(bool)
{
    runStateAction(DeactiveRoute);
}
void RuvSS7BrdSignalStackTreeWidget::deleteSignalRouteActionProc(bool)
{
    runStateAction(DeleteRoute);
}
// A group set's row sends one request for each of its groups here, while the circuit actions
// further down send one for the whole set.
void RuvSS7BrdSignalStackTreeWidget::activateCICGroupActionProc(bool)
{
    runStateAction(ActiveCicGroup);
}
void RuvSS7BrdSignalStackTreeWidget::deactivateCICGroupActionProc(bool)
{
    runStateAction(DeactiveCicGroup);
}
void RuvSS7BrdSignalStackTreeWidget::deleteCICGroupActionProc(bool)
{
    runStateAction(DeleteCicGroup);
}

// ---- Circuit groups ------------------------------------------------------------------------

namespace {

// The values are positions in kCircuitActions and are also what runCircuitAction gets as its
// index: Block 0, Unblock 1, Reset 2.
enum CircuitOp { Block, Unblock, Reset };

// The texts come in two pairs because a set is answered as a whole, without numbers, and a single
// group by its stack and group id.
struct CircuitAction {
    const char *setSuccess;
    // Here %1 is the reason, since no ids are filled in before it.
    const char *setFailure;
    const char *groupSuccess;
    // Here %1 and %2 are the ids and the reason comes third.
    const char *groupFailure;
};

// One row for each CircuitOp, in the order of the enum.
const CircuitAction kCircuitActions[] = {
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: block cic group successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: block cic group failure [%1]!\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: block cic group [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: block cic group[%1.%2] failure [%3]!\n")},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: unblock cic group successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: unblock cic group failure [%1]!\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: unblock cic group [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: unblock cic group[%1.%2] failure [%3]!\n")},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: reset cic group successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: reset cic group failure [%1]!\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Info: reset cic group [%1.%2] successful !\n"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackTreeWidget", "Error: reset cic group[%1.%2] failure [%3]!\n")},
};

// Both ends of the range are included, hence the minus one: time slot 1 with 15 slots gives 1 to
// 15. The sum is computed as int, and the braces would not accept it without the cast.
CIC_GROUP Range(const SS7_CICGRP_INFO &g)
{
    return CIC_GROUP{g.trunkNodeNo, g.trunkBrdNo, g.spanNo, g.timeSlot, static_cast<uint8_t>(g.timeSlot + g.tsNum - 1)};
}

// One request for groups: reset entries are the range alone, block and
// unblock entries the range and a zero message type indicator.
int SendCircuits(CircuitOp op, SS7_BRD brd, const std::vector<const SS7_CICGRP_INFO *> &groups)
{
    // The call gets a bare pointer, so the number of entries has to travel with it; it matches
    // because each group adds exactly one entry.
    const auto count = static_cast<uint32_t>(groups.size());
    if (op == Reset) {
        std::vector<CIC_GROUP> entries;
        for (const SS7_CICGRP_INFO *g : groups)
            entries.push_back(Range(*g));
        return OAM_ss7_grs(brd.value(), count, entries.data());
    }
    // Block and unblock take the same entries and differ only in the call. The vector lives until
    // the call has returned.
    std::vector<CIC_GROUP_SUP> entries;
    for (const SS7_CICGRP_INFO *g : groups)
        entries.push_back(CIC_GROUP_SUP{Range(*g), 0});
    return op == Block ? OAM_ss7_cgb(brd.value(), count, entries.data())
                       : OAM_ss7_cgu(brd.value(), count, entries.data());
}

}  // namespace

// Works row by row without asking first and without looking at the stored state. A group set goes
// out as one request with an entry for each group, so it succeeds or fails as a whole.
void RuvSS7BrdSignalStackTreeWidget::runCircuitAction(int index)
{
    const auto op = static_cast<CircuitOp>(index);
    const CircuitAction &a = kCircuitActions[index];
    if (!writesOpen_ || !stackPage_)
        return;
    // The rows act on what the page's load read.
    const Ss7PageHold hold(stackPage_);
    // One box for the run: what was sent, the failure that stopped it, the
    // rows left after it.
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    QString summary;
    QString stoppedBy;
    for (QTreeWidgetItem *selected : selectedItems()) {
        pressedItem_ = dynamic_cast<RuvSS7BrdSignalStackTreeWidgetItem *>(selected);
        if (!pressedItem_)
            continue;
        // Rows of other types are passed over, so a mixed selection acts on its CIC groups and
        // sets alone.
        const int type = pressedItem_->itemType;
        if (type != kSs7ItemCicGroupSet && type != kSs7ItemCicGroup)
            continue;
        const Ss7ItemPath p = Ss7FindItem(stackPage_->stackList(), pressedItem_, type);
        if (!p.found)
            continue;
        // Pointers to the page's records, not copies; they are used only within this pass of the
        // loop.
        std::vector<const SS7_CICGRP_INFO *> groups;
        if (type == kSs7ItemCicGroupSet) {
            for (const auto &g : p.cicGroupSet->cicGroups)
                groups.push_back(g.get());
        } else {
            groups.push_back(p.cicGroup);
        }
        QStringList names;
        // The names of a set's groups are joined into one item of the report, matching the single
        // request that is sent for them.
        for (const SS7_CICGRP_INFO *g : groups)
            names << entityName(kSs7ItemCicGroup, {g->stackId, g->cicGrpId});
        const QString item = names.join(listSeparator());
        // Comes after the naming, because a row left out after a failure still has to be listed by
        // name.
        if (report.stopped()) {
            report.notTried(item);
            continue;
        }
        const SS7_BRD brd = type == kSs7ItemCicGroupSet ? p.cicGroupSet->ss7Brd : p.cicGroup->ss7Brd;
        const int result = SendCircuits(op, brd, groups);
        // Stays empty for a set, whose texts have no numbers; Filled then only translates, and the
        // reason lands in %1.
        std::vector<int> ids;
        if (type == kSs7ItemCicGroup)
            ids = {p.cicGroup->stackId, p.cicGroup->cicGrpId};
        const char *failure = type == kSs7ItemCicGroupSet ? a.setFailure : a.groupFailure;
        const char *success = type == kSs7ItemCicGroupSet ? a.setSuccess : a.groupSuccess;
        // Reads the reason before anything else is called. One string is enough, since the first
        // failure stops the run.
        if (result != 0)
            stoppedBy = WithReason(failure, ids).trimmed();
        if (report.made(item, result))
            summary += Filled(success, ids);
    }
    // When no selected row led to a request or a failure, the run ends without a box and without a
    // reload.
    if (!report.anySent() && report.failures().isEmpty())
        return;
    // A run that failed stays as it is until the next load.
    if (report.tell(summary, stoppedBy))
        reload();
}

// The three slots from here on pass a CircuitOp as the index, which chooses both the texts and the
// OAM call.
void RuvSS7BrdSignalStackTreeWidget::blockCircuitGroupActionProc(bool)
{
    runCircuitAction(Block);
}
void RuvSS7BrdSignalStackTreeWidget::unblockCircuitGroupActionProc(bool)
{
    runCircuitAction(Unblock);
}
void RuvSS7BrdSignalStackTreeWidget::resetCircuitGroupActionProc(bool)
{
    runCircuitAction(Reset);
}

// The full load: stacks, then link sets and links, route sets and routes,
// CIC groups; every read goes through the load's pass guard, so after the
// first time-out the load asks the MC nothing more and keeps what it has.
// What it keeps without a read of its own is marked unread: it stays in the
// tree, but no pane shows or writes it, and the message log says so.
#include "ruvss7brdsignalstackcfgtabpage.h"

#include <QProgressBar>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <cstring>

#include "boards/ruvsignalboardtreewidgetitem.h"
#include "ruv.h"
#include "ss7/ruvcicwatchinfo.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7/ruvss7staterule.h"
#include "widgets/ruvitemfill.h"
#include "widgets/ruvmcpass.h"

// ---- Calls -----------------------------------------------------------------------

bool RuvSS7BrdSignalStackCfgTabPage::readIds(SS7_BRD brd, unsigned char type, const SS7_ENTITY_ID &owner, IdList *list,
                                             uint8_t logFlag)
{
    // The list is emptied before the call, so a failed query leaves no ids of an earlier use for a
    // caller to walk. Starting the count at -1 means that a successful call which left it
    // untouched would still end as an empty list after the clamp below.
    int32_t count = -1;
    list->count = 0;
    if (pass_.call([&] { return OAM_ss7_getentityids(brd.value(), type, owner, &count, list->ids, logFlag); }) != 0)
        return false;
    // The count comes from the MC and later bounds loops over ids, so it is forced into 0 to
    // OAM_SS7_ENTITYID_MAX: -1 becomes 0, and three above the maximum becomes the maximum.
    list->count = static_cast<unsigned>(std::clamp<int32_t>(count, 0, OAM_SS7_ENTITYID_MAX));
    return true;
}

// Separates silence from refusal. A refusal is an answer, so a caller may drop records because of
// it; after a time-out or a lost link nothing is known about the entity, and its records have to
// stay. Part of the result comes from the pass's last error, so ask before another call goes
// through pass_.
bool RuvSS7BrdSignalStackCfgTabPage::mcUnanswered() const
{
    return pass_.timedOut() || pass_.lastError() == OAM_ERR_LINKLOST;
}

// Turns the result of the call just made into the state rule's outcome. On success it hands over 0
// instead of lastError(), so an error from an earlier call cannot be charged to this one. On
// failure lastError() must still belong to this call, which is why callers wrap pass_.call()
// directly in it.
RuvSS7StateRule::Read RuvSS7BrdSignalStackCfgTabPage::readOutcome(int result) const
{
    return RuvSS7StateRule::readOf(result, result == 0 ? 0 : pass_.lastError());
}

// Asks for the active state of one entity; the caller builds the entity id with the depth its type
// needs. The state is set to 255 first, so it holds a defined value even when the call fails, but
// it is meant for use only when the method returns true.
bool RuvSS7BrdSignalStackCfgTabPage::readState(SS7_BRD brd, unsigned char type, const SS7_ENTITY_ID &entity,
                                               unsigned char *state)
{
    *state = 255;
    return pass_.call([&] {
        return OAM_ss7_getactivestatus(brd.value(), type, entity, state, static_cast<uint8_t>(log2FileFlag));
    }) == 0;
}

void RuvSS7BrdSignalStackCfgTabPage::progressStep()
{
    // The bar shows movement, not a share of the work, because the number of entities is not known
    // in advance. From 0 it runs 2, 4, up to 50; then 50 + 1 exceeds 49 and it restarts at 1,
    // after which it runs 3, 5, up to 49 and restarts at 1 again.
    loadProgress_ = loadProgress_ + 1 <= 49 ? loadProgress_ + 2 : 1;
    loadProgressBar_->setValue(loadProgress_);
}

// ---- Labels ------------------------------------------------------------------------

namespace {

// Holds a point code split into its three text fields, so that a label can build it in one line.
// The format has to be the one the code was configured with, since it decides how the number is
// split.
struct PointCode {
    QString f[3];
    PointCode(int pointCode, int format) { pointCodeToText(pointCode, format, f); }
};

}  // namespace

QString RuvSS7BrdSignalStackCfgTabPage::stackLabel(const SS7_STACK_INFO &stack, const QString &state) const
{
    // The own point code is split by the stack's dpcLen, so that field must be stored before the
    // label is made. The texts go to one arg() call, which replaces the markers in a single pass;
    // a percent sign inside the state text is therefore not taken for a marker.
    const PointCode opc(stack.opc, stack.dpcLen);
    return tr("Stack ID=%1 %2 (OPC= %3-%4-%5)")
        .arg(QString::number(stack.stackId), state, opc.f[0], opc.f[1], opc.f[2]);
}

QString RuvSS7BrdSignalStackCfgTabPage::linkSetLabel(const SS7_LINKSET_INFO &linkSet, unsigned char dpcLen,
                                                     const QString &state) const
{
    // The format is passed in and not taken from the record, because the caller decides between
    // the stack's value (full load) and the record's own (single re-read).
    const PointCode apc(linkSet.linkSetInfo.apc, dpcLen);
    return tr("Link Set ID=%1 %2 (APC=%3-%4-%5)")
        .arg(QString::number(linkSet.linkSetId), state, apc.f[0], apc.f[1], apc.f[2]);
}

QString RuvSS7BrdSignalStackCfgTabPage::linkLabel(unsigned char linkId, const SS7_LINK_ITEM &link,
                                                  const QString &state) const
{
    // A host link uses the bytes of SS7_LINK for other values than a channel link does, so they
    // are read by position: 2 is the node, 3 the board, 4 the link id and 5 the SLC. A change to
    // the layout of SS7_LINK must be followed here. The copy avoids reading the structure through
    // a pointer of another type.
    unsigned char b[sizeof(SS7_LINK)];
    std::memcpy(b, &link.link, sizeof b);
    // The counter is shown unsigned, so a value with the top bit set does not appear negative: -1
    // prints as 4294967295.
    const QString luc = QString::number(static_cast<uint32_t>(link.cnt));
    // LssuLen doubles as the mark of a host link. It has to be tested before SignalCh is used,
    // since the channel bytes have no such meaning for a host link.
    if (link.link.LssuLen == SS7_LSSU_HOST_LINK)
        return tr("Link ID=%1 %2 HostLink(LinkSLC=%3 nodeNo=%4 brdNo=%5 linkId = %6)LUC=%7")
            .arg(QString::number(linkId), state, QString::number(b[5]), QString::number(b[2]), QString::number(b[3]),
                 QString::number(b[4]), luc);
    const uint8_t *ch = link.link.SignalCh;
    return tr("Link ID=%1 %2 (LinkSLC=%3 Channel=%4-%5-%6-%7)LUC=%8")
        .arg(QString::number(linkId), state, QString::number(link.link.LinkSLC), QString::number(ch[0]),
             QString::number(ch[1]), QString::number(ch[2]), QString::number(ch[3]), luc);
}

QString RuvSS7BrdSignalStackCfgTabPage::routeSetLabel(unsigned char routeSetId, const SS7_ROUTESET_ITEM &info,
                                                      unsigned char dpcLen, const QString &state) const
{
    const PointCode dpc(info.dpc, dpcLen);
    return tr("Signaling Route Set ID=%1 %2 (DPC=%3-%4-%5)")
        .arg(QString::number(routeSetId), state, dpc.f[0], dpc.f[1], dpc.f[2]);
}

QString RuvSS7BrdSignalStackCfgTabPage::routeLabel(unsigned char routeId, const SS7_ROUTE_ITEM &info,
                                                   const QString &state) const
{
    return tr("Signaling Route ID=%1 %2 (LinkSetID=%3)")
        .arg(QString::number(routeId), state, QString::number(info.SID));
}

QString RuvSS7BrdSignalStackCfgTabPage::cicGroupSetLabel(const SS7_CICGRPSET_INFO &set, unsigned char trunkNode) const
{
    // The trunk node is a parameter because it comes from the group just read; the load stores
    // only the trunk board number in the set.
    return tr("CIC Group Set[%1] TrunkBoard=%2-%3")
        .arg(QString::number(set.setIndex), QString::number(trunkNode), QString::number(set.trunkBrdNo));
}

QString RuvSS7BrdSignalStackCfgTabPage::cicGroupLabel(const SS7_CICGRP_INFO &group, const QString &state) const
{
    const PointCode dpc(group.dpc, group.dpcLen);
    return tr("CIC Group ID=%1 %2 (DPC=%3-%4-%5 BaseCIC=%6 Span=%7-%8-%9)")
        .arg(QString::number(group.cicGrpId), state, dpc.f[0], dpc.f[1], dpc.f[2], QString::number(group.baseCic),
             QString::number(group.trunkNodeNo), QString::number(group.trunkBrdNo), QString::number(group.spanNo));
}

QString RuvSS7BrdSignalStackCfgTabPage::unreadLabel(const SS7_STACK_INFO &r) const
{
    // Only the id is shown, as the record's other values date from an earlier load and must not
    // look current.
    return tr("Stack ID=%1 (not read)").arg(r.stackId);
}

QString RuvSS7BrdSignalStackCfgTabPage::unreadLabel(const SS7_LINKSET_INFO &r) const
{
    return tr("Link Set ID=%1 (not read)").arg(r.linkSetId);
}

QString RuvSS7BrdSignalStackCfgTabPage::unreadLabel(const SS7_LINK_INFO &r) const
{
    return tr("Link ID=%1 (not read)").arg(r.linkId);
}

QString RuvSS7BrdSignalStackCfgTabPage::unreadLabel(const SS7_ROUTESET_INFO &r) const
{
    return tr("Signaling Route Set ID=%1 (not read)").arg(r.routeSetId);
}

QString RuvSS7BrdSignalStackCfgTabPage::unreadLabel(const SS7_ROUTE_INFO &r) const
{
    return tr("Signaling Route ID=%1 (not read)").arg(r.routeId);
}

QString RuvSS7BrdSignalStackCfgTabPage::unreadLabel(const SS7_CICGRP_INFO &r) const
{
    return tr("CIC Group ID=%1 (not read)").arg(r.cicGrpId);
}

void RuvSS7BrdSignalStackCfgTabPage::showUnread(QTreeWidgetItem *item, const QString &label)
{
    // A record may have no tree item; then there is nothing to relabel.
    if (!item)
        return;
    RuvItemFill fill(item);
    fill.setText(0, label);
    // No state was read either.
    item->setIcon(0, QIcon());
}

// ---- Full load ------------------------------------------------------------------------

void RuvSS7BrdSignalStackCfgTabPage::updateSS7SiganlStackStatusProc2()
{
    // The timer only carries out what the operator asked (a board chosen,
    // Refresh): it asks even while the MC counts as silent.
    RuvMcPass operatorsLoad(RuvMcGate::Kind::Operator);
    // The flag is put back to its former value on each way out, including the early returns below.
    const QScopedValueRollback<bool> quiet(treeQuiet_, true);
    if (!boardItem_ || boardItem_->brdInfo.brdType != BRD_TYPE_SS7) {
        if (boardItem_) {
            // Not an SS7 board (any more): nothing of another board stays live.
            clearModel();
            reads_.forget();
            followModel();
        }
        loadProgressBar_->hide();
        loadTimer_->stop();
        return;
    }
    // The model's fill: inside the operator's load pass, so its reads stamp it.
    RuvFormReads::Filling filling(reads_);
    // The tree's pressed item and stack may be deleted below.
    treeWidget_->clearPressed();
    // The board is fixed before the first read: the reads below address it, the records are looked
    // up by it, and tellUnread() names it even when the stack list fails.
    ss7Brd_ = SS7_BRD{boardItem_->brdInfo.nodeNo, boardItem_->brdInfo.brdNo};
    // One bit per entity type, so a failed CIC group sets 1u << SS7_ENTITY_CICGRP. Both this and
    // the first error describe a single load and start afresh here.
    unreadKinds_ = 0;
    firstUnreadError_ = 0;

    IdList stacks;
    if (!readIds(ss7Brd_, SS7_ENTITY_STACK, Ss7Entity(0), &stacks, static_cast<uint8_t>(log2FileFlag))) {
        // Nothing the page showed before stays open: not another board's
        // stacks, nor this board's as read before (the panes would write them).
        noteUnread();
        // This must follow noteUnread(), as it stays silent while firstUnreadError_ is 0.
        tellUnread();
        clearModel();
        reads_.forget();
        followModel();
        loadTimer_->stop();
        treeWidget_->expandAll();
        loadProgressBar_->hide();
        return;
    }
    for (unsigned i = 0; i < stacks.count; ++i) {
        // Stack ids are one byte. Without this test an id of 257 would be narrowed to 1 and
        // another stack would be read and stored.
        if (stacks.ids[i] > UINT8_MAX)
            continue;
        const auto id = static_cast<unsigned char>(stacks.ids[i]);
        // The values go into a local record first, so a read that fails halfway cannot leave the
        // stack in the model with a mix of old and new values.
        SS7_STACK_INFO read;
        read.stackId = id;
        read.ss7Brd = ss7Brd_;
        const RuvSS7StateRule::Read err = readOutcome(pass_.call([&] {
            return OAM_ss7_getstack(ss7Brd_.value(), id, &read.opc, &read.dpcLen, &read.ssf, &read.moduleNum,
                                    read.moduleTypes, static_cast<uint8_t>(log2FileFlag));
        }));
        SS7_STACK_INFO *s =
            Ss7Find(stackList_, [&](const SS7_STACK_INFO &r) { return r.ss7Brd == ss7Brd_ && r.stackId == id; });
        unsigned char state = 255;
        RuvSS7StateRule::Look look;
        // The order matters: the state is asked only after a usable read, and apply() fills the
        // look only from a state that was really read. A stack without a record is not created
        // when one of these steps fails; an existing one is kept and marked.
        if (!RuvSS7StateRule::usable(err) || !readState(ss7Brd_, SS7_ENTITY_STACK, Ss7Entity(id), &state) ||
            !RuvSS7StateRule::apply(RuvSS7StateRule::Stack, state, err, true, &look)) {
            markUnread(s);
            continue;
        }
        // moduleNum counts entries of moduleTypes, so a value from the MC outside the array's
        // range is cut here: -1 becomes 0.
        read.moduleNum = std::clamp<int32_t>(read.moduleNum, 0, OAM_SS7_MODULE_MAX);
        read.activeState = look.stored;

        if (!s) {
            stackList_.push_back(std::make_unique<SS7_STACK_INFO>());
            s = stackList_.back().get();
            s->stackId = id;
            s->ss7Brd = ss7Brd_;
            s->item = RuvSS7BrdSignalStackTreeWidgetItem::create(kSs7ItemStack);
            treeWidget_->addTopLevelItem(s->item);
        }
        // The fields are copied one by one because the record also owns the link sets, route sets
        // and CIC group sets and points to its tree item; assigning the whole local record would
        // replace those.
        s->activeState = read.activeState;
        s->unread = false;
        s->opc = read.opc;
        s->dpcLen = read.dpcLen;
        s->ssf = read.ssf;
        s->moduleNum = read.moduleNum;
        std::memcpy(s->moduleTypes, read.moduleTypes, sizeof s->moduleTypes);
        // The label reads the stored record, so this comes after the fields are set.
        RuvSS7StateRule::show(s->item, stackLabel(*s, look.text), look.iconPath);
    }
    syncStackItems(ss7Brd_, stacks);

    // The stacks have to be complete before the three loaders run: they walk stackList_, skip the
    // queries for stacks marked unread, and use the dpcLen stored above as the point-code format.
    loadProgress_ = 0;
    loadLinkSets();
    loadRouteSets();
    loadCicGroups();

    // The stack pane follows currentStack; without one the first stack becomes current.
    if (!currentStack_ && !stackList_.empty()) {
        currentStack_ = stackList_.front().get();
        treeWidget_->setCurrentItem(currentStack_->item);
        treeWidget_->expandAll();
    }
    fillStackPane(currentStack_);
    syncStackItems(ss7Brd_, stacks);
    followModel();
    // The shown pane writes what this load read, not what it showed before.
    if (shown_.type) {
        // The entity in the pane is looked up again, because the load may have removed its record;
        // if it is not found, the pane is not refilled.
        const Ss7ItemPath shown = findShown();
        if (shown.found)
            fillPane(shown_.type, shown);
    }
    alignTree();
    // Writes are opened only here, after records and panes hold what this load read. The early
    // returns above leave without reaching this line.
    treeWidget_->setWritesOpen(true);
    loadTimer_->stop();
    treeWidget_->expandAll();
    loadProgressBar_->hide();
    tellUnread();
}

void RuvSS7BrdSignalStackCfgTabPage::tellUnread()
{
    // One message covers the whole load, however many entities failed, and gives the first error,
    // which is the likeliest to explain the rest.
    if (firstUnreadError_ != 0)
        logFailureText(tr("Error: SS7 board[%1:%2]: not every entity could be read [%3]; those not read show no "
                          "values and are not written!")
                           .arg(QString::number(ss7Brd_.nodeNo), QString::number(ss7Brd_.brdNo),
                                errorText(firstUnreadError_)));
}

void RuvSS7BrdSignalStackCfgTabPage::noteUnread()
{
    // Only the first error is kept. If the pass reports 0, -1 is stored instead, since 0 means
    // that everything was read and would suppress the message.
    if (firstUnreadError_ == 0)
        firstUnreadError_ = pass_.lastError() != 0 ? pass_.lastError() : -1;
}

// ---- CIC groups -----------------------------------------------------------------------------

void RuvSS7BrdSignalStackCfgTabPage::loadCicGroups()
{
    for (const auto &stack : stackList_)
        loadCicGroupsOf(stack.get());
    // Groups read anew may cover spans the CIC watches took for uncovered.
    RuvCicGroupPollThread::groupsChanged();
}

void RuvSS7BrdSignalStackCfgTabPage::loadCicGroupsOf(SS7_STACK_INFO *s)
{
    // Without a fresh stack its groups are not asked for, since their point-code format comes from
    // the stack; what is there is marked instead.
    if (s->unread) {
        markBelowUnread(s, SS7_ENTITY_CICGRP);
        return;
    }
    IdList ids;
    if (!readIds(s->ss7Brd, SS7_ENTITY_CICGRP, Ss7Entity(s->stackId), &ids, 1)) {
        // The MC refused the query: the stack has no groups to show. Without
        // an answer (time-out, lost link) nothing is known: keep them, unread.
        noteUnread();
        // An empty set of used indices tells the reconciliation that no group set received a
        // group. The marking below then covers whatever is still in the model.
        if (!mcUnanswered())
            syncCicGroupSetItems(s, {});
        unreadKinds_ |= 1u << SS7_ENTITY_CICGRP;
        for (const auto &set : s->cicGroupSets)
            for (const auto &g : set->cicGroups)
                markUnread(g.get());
        return;
    }
    std::vector<unsigned char> used;  // set indices that received a group in this load
    for (unsigned k = 0; k < ids.count; ++k) {
        // CIC group ids keep 16 bits, unlike the one-byte ids of the other kinds. Only cicGrpKey
        // is cut to the low byte: id 300 (0x12C) gets key 44 (0x2C), so the key alone does not
        // identify a group.
        const uint16_t id = ids.ids[k];
        progressStep();
        SS7_CICGRP_INFO read;
        const RuvSS7StateRule::Read err = readOutcome(pass_.call([&] {
            return OAM_ss7_getcicgrp(s->ss7Brd.value(), s->stackId, id, &read.dpc, &read.baseCic, &read.trunkNodeNo,
                                     &read.trunkBrdNo, &read.spanNo, &read.timeSlot, &read.tsNum, &read.userPart,
                                     &read.typeControl, &read.contCheckReq, read.cicStates, 1);
        }));
        RuvSS7StateRule::Look look;
        // The group counts as read only if its trunk number and CLLI texts arrive too; the second
        // call is skipped when the first was not usable.
        if (!RuvSS7StateRule::usable(err) || pass_.call([&] {
                return OAM_ss7_getclli(s->ss7Brd.value(), s->stackId, id, read.trunkNumber, read.localClli,
                                       read.remoteClli, 1);
            }) != 0) {
            markUnreadCicGroup(s, id);
            continue;
        }

        // Groups hang below a set per trunk board number, so the set can be chosen only after the
        // group has been read.
        SS7_CICGRPSET_INFO *set =
            Ss7Find(s->cicGroupSets, [&](const SS7_CICGRPSET_INFO &cs) { return cs.trunkBrdNo == read.trunkBrdNo; });
        if (!set) {
            // Takes the lowest free index: with sets 0 and 2 present the new one gets 1. Indices
            // must be unique within the stack, because the used list identifies sets by them.
            unsigned index = 0;
            while (Ss7Find(s->cicGroupSets, [&](const SS7_CICGRPSET_INFO &cs) { return cs.setIndex == index; }))
                ++index;
            s->cicGroupSets.push_back(std::make_unique<SS7_CICGRPSET_INFO>());
            set = s->cicGroupSets.back().get();
            set->stackId = s->stackId;
            set->setIndex = static_cast<unsigned char>(index);
            set->trunkBrdNo = read.trunkBrdNo;
            set->ss7Brd = s->ss7Brd;
            set->item = RuvSS7BrdSignalStackTreeWidgetItem::create(kSs7ItemCicGroupSet);
            set->item->setIcon(0, RuvSS7StateRule::icon(QStringLiteral(":/images/CICG.bmp")));
            s->item->addChild(set->item);
        }
        set->item->setText(0, cicGroupSetLabel(*set, read.trunkNodeNo));
        // The set is noted before the state is read, so a group whose state query fails still
        // keeps its set in the tree.
        if (std::find(used.begin(), used.end(), set->setIndex) == used.end())
            used.push_back(set->setIndex);

        unsigned char state = 255;
        if (!readState(s->ss7Brd, SS7_ENTITY_CICGRP, Ss7CicEntity(s->stackId, id), &state) ||
            !RuvSS7StateRule::apply(RuvSS7StateRule::CicGroup, state, err, true, &look)) {
            markUnreadCicGroup(s, id);
            continue;
        }
        SS7_CICGRP_INFO *g = Ss7Find(
            set->cicGroups, [&](const SS7_CICGRP_INFO &r) { return r.ss7Brd == s->ss7Brd && r.cicGrpId == id; });
        if (!g) {
            set->cicGroups.push_back(std::make_unique<SS7_CICGRP_INFO>());
            g = set->cicGroups.back().get();
            g->stackId = s->stackId;
            g->cicGrpId = id;
            g->cicGrpKey = static_cast<unsigned char>(id & 0xFF);
            g->ss7Brd = s->ss7Brd;
            g->item = RuvSS7BrdSignalStackTreeWidgetItem::create(kSs7ItemCicGroup);
            set->item->addChild(g->item);
        }
        // The whole record is overwritten by the fresh one, which knows nothing of the tree. Item
        // and tree index are saved first; otherwise the existing item would lose its record and
        // the label could not be updated.
        RuvSS7BrdSignalStackTreeWidgetItem *const item = g->item;
        const int treeIndex = g->treeIndex;
        *g = read;
        g->treeIndex = treeIndex;
        g->item = item;
        // The read call fills none of these keys, so they are set again after the overwrite. The
        // next load finds the group by board and id.
        g->stackId = s->stackId;
        g->cicGrpId = id;
        g->cicGrpKey = static_cast<unsigned char>(id & 0xFF);
        g->ss7Brd = s->ss7Brd;
        // The MC's group data does not include the point-code format; it is taken from the stack
        // and must be in place before the label is made.
        g->dpcLen = s->dpcLen;
        g->activeState = look.stored;
        RuvSS7StateRule::show(g->item, cicGroupLabel(*g, look.text), look.iconPath);
        // An older record of the group under another trunk board's set now names
        // the new board, so that set's reconciliation drops it.
        for (const auto &other : s->cicGroupSets)
            if (SS7_CICGRP_INFO *twin = Ss7Find(other->cicGroups, [&](const SS7_CICGRP_INFO &r) {
                    return r.ss7Brd == s->ss7Brd && r.cicGrpId == id;
                }))
                twin->trunkBrdNo = read.trunkBrdNo;
        // Only the set that received the group is reconciled here. If group 7 moved from board 2
        // to board 3, its old record under board 2 now names board 3 but is still in place at this
        // point.
        syncCicGroupItems(set, ids);
    }
    // A listed group whose read got no answer (time-out, lost link) keeps its
    // set; one the MC refused goes with its set unless the set got another.
    if (mcUnanswered())
        for (const auto &set : s->cicGroupSets)
            for (const auto &g : set->cicGroups)
                if (g->trunkBrdNo == set->trunkBrdNo &&
                    std::find(ids.ids, ids.ids + ids.count, g->cicGrpId) != ids.ids + ids.count &&
                    std::find(used.begin(), used.end(), set->setIndex) == used.end())
                    used.push_back(set->setIndex);
    // The loop above counts a record only while its trunk board matches its set, so a group that
    // has moved away does not hold its former set.
    syncCicGroupSetItems(s, used);
}

// A failed read does not say which trunk board the group is on now, so all sets of the stack are
// searched by id. An id without a record still sets the error and the kind bit, so the load is
// reported as incomplete.
void RuvSS7BrdSignalStackCfgTabPage::markUnreadCicGroup(SS7_STACK_INFO *s, uint16_t id)
{
    noteUnread();
    unreadKinds_ |= 1u << SS7_ENTITY_CICGRP;
    for (const auto &set : s->cicGroupSets)
        if (SS7_CICGRP_INFO *g = Ss7Find(set->cicGroups, [&](const SS7_CICGRP_INFO &r) { return r.cicGrpId == id; }))
            markUnread(g);
}

// Marks everything of one kind below a stack when it was not asked for. The kind bit is set even
// if the stack has no such records, since entities may exist that the page does not know.
void RuvSS7BrdSignalStackCfgTabPage::markBelowUnread(SS7_STACK_INFO *s, unsigned char entityType)
{
    unreadKinds_ |= 1u << entityType;
    switch (entityType) {
    case SS7_ENTITY_LINKSET:
        // Links are reached only through their link set, so skipping the sets leaves the links
        // unread as well; the same holds for routes below.
        unreadKinds_ |= 1u << SS7_ENTITY_LINK;
        for (const auto &ls : s->linkSets) {
            markUnread(ls.get());
            for (const auto &l : ls->links)
                markUnread(l.get());
        }
        break;
    case SS7_ENTITY_ROUTESET:
        unreadKinds_ |= 1u << SS7_ENTITY_ROUTE;
        for (const auto &rs : s->routeSets) {
            markUnread(rs.get());
            for (const auto &r : rs->routes)
                markUnread(r.get());
        }
        break;
    case SS7_ENTITY_CICGRP:
        for (const auto &set : s->cicGroupSets)
            for (const auto &g : set->cicGroups)
                markUnread(g.get());
        break;
    default:
        break;
    }
}

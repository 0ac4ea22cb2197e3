// Single re-reads after an editor pane wrote one entity. Each reads into a
// scratch record and changes the model only when the configuration read
// (success, -527 or -537) and the state read both succeeded: a failed
// re-read leaves the record and its item as they were, marked unread (no
// pane shows or writes it) and told. A re-read never creates, drops or
// moves anything.
#include "ruvss7brdsignalstackcfgtabpage.h"

#include <QProgressBar>

#include <algorithm>
#include <cstring>

#include "boards/ruvsignalboardtreewidgetitem.h"
#include "ruv.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "ss7/ruvss7staterule.h"

// Guards the single re-reads: they go on only while an SS7 board is selected. The null test comes
// first because the second condition reads the board item. A refusal also hides the progress bar,
// as the caller simply returns.
bool RuvSS7BrdSignalStackCfgTabPage::singleReadAllowed()
{
    if (!boardItem_ || boardItem_->brdInfo.brdType != BRD_TYPE_SS7) {
        loadProgressBar_->hide();
        return false;
    }
    return true;
}

// Looks the stack up by id, reads configuration and state into scratch values, then copies them
// over in one go. An id that is not in the model is ignored.
void RuvSS7BrdSignalStackCfgTabPage::updateSS7SiganlStackStatusProcM(int stackId)
{
    if (!singleReadAllowed())
        return;
    SS7_STACK_INFO *r = findStack(stackId);
    if (!r)
        return;
    SS7_STACK_INFO read;
    read.stackId = r->stackId;
    const RuvSS7StateRule::Read err = readOutcome(pass_.call([&] {
        return OAM_ss7_getstack(r->ss7Brd.value(), r->stackId, &read.opc, &read.dpcLen, &read.ssf, &read.moduleNum,
                                read.moduleTypes, static_cast<uint8_t>(log2FileFlag));
    }));
    unsigned char state = 255;
    RuvSS7StateRule::Look look;
    // The order counts: the state is asked for only after a usable configuration read, and apply
    // fills look from that state. look is therefore not used unless all three steps succeed.
    if (!RuvSS7StateRule::usable(err) || !readState(r->ss7Brd, SS7_ENTITY_STACK, Ss7Entity(r->stackId), &state) ||
        !RuvSS7StateRule::apply(RuvSS7StateRule::Stack, state, err, true, &look)) {
        rereadFailed(r);
        return;
    }
    // Cleared before the pane is refilled below, since fillStackPane skips an unread stack.
    r->unread = false;
    r->opc = read.opc;
    r->dpcLen = read.dpcLen;
    r->ssf = read.ssf;
    // The count comes from the board and is forced into 0 to OAM_SS7_MODULE_MAX; a reported -1
    // becomes 0.
    r->moduleNum = std::clamp<int32_t>(read.moduleNum, 0, OAM_SS7_MODULE_MAX);
    std::memcpy(r->moduleTypes, read.moduleTypes, sizeof r->moduleTypes);
    r->activeState = look.stored;
    RuvSS7StateRule::show(r->item, stackLabel(*r, look.text), look.iconPath);
    if (r == currentStack_)
        fillStackPane(r);
}

void RuvSS7BrdSignalStackCfgTabPage::updateSS7SignalCicGroupStatusPorc(int stackId, int cicgrpId)
{
    if (!singleReadAllowed())
        return;
    // Found and re-read by the whole 16-bit id.
    SS7_CICGRP_INFO *r = nullptr;
    if (const SS7_STACK_INFO *s = findStack(stackId))
        for (const auto &set : s->cicGroupSets)
            if (!r)
                r = Ss7Find(set->cicGroups, [&](const SS7_CICGRP_INFO &g) { return g.cicGrpId == cicgrpId; });
    if (!r)
        return;
    // Starts from a full copy so that what the calls below do not deliver, such as the tree item
    // and the ids, survives when the scratch record replaces the old one.
    SS7_CICGRP_INFO read = *r;
    // Clears the circuit states taken over with the copy, so none from the earlier read can pass
    // for a new one.
    std::memset(read.cicStates, 0, sizeof read.cicStates);
    const RuvSS7StateRule::Read err = readOutcome(pass_.call([&] {
        return OAM_ss7_getcicgrp(r->ss7Brd.value(), r->stackId, r->cicGrpId, &read.dpc, &read.baseCic,
                                 &read.trunkNodeNo, &read.trunkBrdNo, &read.spanNo, &read.timeSlot, &read.tsNum,
                                 &read.userPart, &read.typeControl, &read.contCheckReq, read.cicStates, 1);
    }));
    if (!RuvSS7StateRule::usable(err)) {
        rereadFailed(r);
        return;
    }
    // The copies further down take the size of the record's fields, so those must not be larger
    // than one of these rows.
    char texts[3][OAM_SS7_CLLI_SIZE] = {};
    // Unlike the configuration read, which also accepts certain error codes, this call must return
    // 0.
    if (pass_.call([&] {
            return OAM_ss7_getclli(r->ss7Brd.value(), r->stackId, r->cicGrpId, texts[0], texts[1], texts[2],
                                   static_cast<uint8_t>(log2FileFlag));
        }) != 0) {
        rereadFailed(r);
        return;
    }
    unsigned char state = 255;
    RuvSS7StateRule::Look look;
    if (!readState(r->ss7Brd, SS7_ENTITY_CICGRP, Ss7CicEntity(r->stackId, r->cicGrpId), &state) ||
        !RuvSS7StateRule::apply(RuvSS7StateRule::CicGroupReread, state, err, true, &look)) {
        rereadFailed(r);
        return;
    }
    std::memcpy(read.trunkNumber, texts[0], sizeof read.trunkNumber);
    std::memcpy(read.localClli, texts[1], sizeof read.localClli);
    std::memcpy(read.remoteClli, texts[2], sizeof read.remoteClli);
    read.activeState = look.stored;
    read.unread = false;
    *r = read;
    RuvSS7StateRule::show(r->item, cicGroupLabel(*r, look.text), look.iconPath);
    // Comes after the record is replaced: refillShown compares addresses and finds no path for a
    // record still marked unread.
    refillShown(kSs7ItemCicGroup, r);
}

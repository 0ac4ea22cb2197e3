/*
 * Fills the link form's lists of ids, nodes, time slots and host link ids, leaving out what is
 * taken. fillIds() skips the used ids it is given, while the time slot and host link lists walk
 * the links of the stack model and drop the codes already in use. The edited link's own channel or
 * borrow is passed in, so that its present value can still be chosen.
 */
#include "ss7/ruvss7linkchoices.h"

#include <algorithm>

#include "ruvdevmanager.h"
#include "ss7/ruvss7linkform.h"
#include "ss7/ss7itempath.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvconsolewindow.h"

namespace {

constexpr int kChoiceNodes = 8;
constexpr int kTimeSlots = 32;
constexpr int kMiddleSlot = 16;

}  // namespace

void RuvSS7LinkChoices::fillIds(RuvCodeCombo *list, int from, int to, const std::vector<int> &used, int current)
{
    QVector<int> ids;
    for (int id = from; id <= to; ++id)
        if (std::find(used.begin(), used.end(), id) == used.end())
            ids.push_back(id);
    list->setNumbers(ids);
    // An id in used is left out even when it is current, so the edited entry's own id must not be
    // in used.
    if (current < 0 || !list->selectCode(current))
        list->setCurrentIndex(list->count() > 0 ? 0 : -1);
}

QVector<int> RuvSS7LinkChoices::presentNodes(CRuvDevManager *manager)
{
    QVector<int> out;
    manager = RuvConsoleWindow::devManager(manager);
    if (!manager || !manager->nodeInfo)
        return out;
    for (int n = 0; n < kChoiceNodes; ++n)
        if (manager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(n)).exist)
            out << n;
    return out;
}

void RuvSS7LinkChoices::rebuildChannels(RuvSS7LinkForm &form, const Ss7List<SS7_STACK_INFO> &stacks,
                                        const uint8_t *ownChannel)
{
    RuvCodeCombo *ch = form.chCombo;
    if (!form.boardCombo->hasChoice() || !form.spanCombo->hasChoice()) {
        ch->clearItems();
        return;
    }
    QVector<int> timeSlots;
    for (int slot = 0; slot < kTimeSlots; ++slot)
        timeSlots << slot;
    ch->setNumbers(timeSlots);
    ch->selectCode(kMiddleSlot);
    const int node = form.nodeNumber();
    const int board = form.boardCombo->codeOr(0);
    const int span = form.spanCombo->codeOr(0);
    Ss7ForEachLink(stacks, [&](const SS7_LINK_INFO &l) {
        const SS7_LINK &link = l.linkInfo.link;
        const uint8_t *c = link.SignalCh;
        // Bytes 12-15 of a host link name no channel.
        if (isHost(link) || c[0] != node || c[1] != board || c[2] != span)
            return;
        // All four bytes must match, slot included, so another link's slot on the same span is
        // still removed.
        if (ownChannel && std::equal(c, c + 4, ownChannel))
            return;
        ch->removeCode(c[3]);
    });
}

// Only removes entries: the id list has to be filled for the chosen node and board beforehand.
void RuvSS7LinkChoices::pruneHostLinkIds(RuvSS7LinkForm &form, const Ss7List<SS7_STACK_INFO> &stacks,
                                         const uint8_t *ownHost)
{
    const int node = form.nodeNumber();
    const int board = form.ss7BoardCombo->codeOr(0);
    Ss7ForEachLink(stacks, [&](const SS7_LINK_INFO &l) {
        const uint8_t *b = bytes(l.linkInfo.link);
        if (!isHost(l.linkInfo.link) || b[kHostNode] != node || b[kHostBoard] != board)
            return;
        if (ownHost && std::equal(b + kHostNode, b + kHostLinkId + 1, ownHost))
            return;
        form.ss7LinkIdCombo->removeCode(b[kHostLinkId]);
    });
}

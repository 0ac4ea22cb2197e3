#include "ss7/ruvss7linkchoices.h"

#include <QComboBox>

#include <algorithm>

#include "ruvdevmanager.h"
#include "ss7/ruvss7linkform.h"
#include "ss7/ss7itempath.h"
#include "widgets/ruvconsolewindow.h"

namespace {

constexpr int kNodes = 8;
constexpr int kTimeSlots = 32;
constexpr int kMiddleSlot = 16;

void RemoveEntry(QComboBox *list, int number)
{
    const int at = list->findText(QString::number(number));
    if (at >= 0)
        list->removeItem(at);
}

}  // namespace

void RuvSS7LinkChoices::fillIds(QComboBox *list, int from, int to, const std::vector<int> &used, int current)
{
    list->clear();
    for (int id = from; id <= to; ++id)
        if (std::find(used.begin(), used.end(), id) == used.end())
            list->addItem(QString::number(id));
    const int at = current >= 0 ? list->findText(QString::number(current)) : -1;
    list->setCurrentIndex(at >= 0 ? at : (list->count() > 0 ? 0 : -1));
}

QStringList RuvSS7LinkChoices::presentNodes(CRuvDevManager *manager)
{
    QStringList out;
    manager = RuvConsoleWindow::devManager(manager);
    if (!manager || !manager->nodeInfo)
        return out;
    for (int n = 0; n < kNodes; ++n)
        if (manager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(n)).exist)
            out << QString::number(n);
    return out;
}

void RuvSS7LinkChoices::rebuildChannels(RuvSS7LinkForm &form, const Ss7List<SS7_STACK_INFO> &stacks,
                                        const uint8_t *ownChannel)
{
    QComboBox *ch = form.chCombo;
    ch->clear();
    if (form.boardCombo->currentText().isEmpty() || form.spanCombo->currentText().isEmpty())
        return;
    for (int slot = 0; slot < kTimeSlots; ++slot)
        ch->addItem(QString::number(slot));
    ch->setCurrentIndex(kMiddleSlot);
    const int node = RuvSS7LinkForm::number(form.nodeCombo->currentText());
    const int board = RuvSS7LinkForm::number(form.boardCombo->currentText());
    const int span = RuvSS7LinkForm::number(form.spanCombo->currentText());
    Ss7ForEachLink(stacks, [&](const SS7_LINK_INFO &l) {
        const SS7_LINK &link = l.linkInfo.link;
        const uint8_t *c = link.SignalCh;
        // Bytes 12-15 of a host link name no channel.
        if (isHost(link) || c[0] != node || c[1] != board || c[2] != span)
            return;
        if (ownChannel && std::equal(c, c + 4, ownChannel))
            return;
        RemoveEntry(ch, c[3]);
    });
}

void RuvSS7LinkChoices::pruneHostLinkIds(RuvSS7LinkForm &form, const Ss7List<SS7_STACK_INFO> &stacks,
                                         const uint8_t *ownHost)
{
    const int node = form.nodeNumber();
    const int board = RuvSS7LinkForm::number(form.ss7BoardCombo->currentText());
    Ss7ForEachLink(stacks, [&](const SS7_LINK_INFO &l) {
        const uint8_t *b = bytes(l.linkInfo.link);
        if (!isHost(l.linkInfo.link) || b[kHostNode] != node || b[kHostBoard] != board)
            return;
        if (ownHost && std::equal(b + kHostNode, b + kHostLinkId + 1, ownHost))
            return;
        RemoveEntry(form.ss7LinkIdCombo, b[kHostLinkId]);
    });
}

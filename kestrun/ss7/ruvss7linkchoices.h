// Choice lists of the SS7 link form that depend on the page's other links:
// the time slots of the chosen span and the host link ids of the chosen
// SS7 board leave out what other links use. The link pane and the
// "Add Link" dialog share them, and the id lists of the add dialogs share
// the filling of a range less the ids in use.
#ifndef KESTRUN_RUVSS7LINKCHOICES_H
#define KESTRUN_RUVSS7LINKCHOICES_H

#include <QVector>

#include <cstdint>
#include <vector>

#include "ss7/ss7stackmodel.h"

class CRuvDevManager;
class RuvCodeCombo;
class RuvSS7LinkForm;

class RuvSS7LinkChoices {
public:
    // A host link keeps its borrowed link's node, board, id and its SLC here.
    enum HostByte { kHostNode = 2, kHostBoard = 3, kHostLinkId = 4, kHostSlc = 5, kHostPriority = 6 };

    static const uint8_t *bytes(const SS7_LINK &link) { return reinterpret_cast<const uint8_t *>(&link); }
    static bool isHost(const SS7_LINK &link) { return link.LssuLen == SS7_LSSU_HOST_LINK; }
    static int slcOf(const SS7_LINK &link) { return isHost(link) ? bytes(link)[kHostSlc] : link.LinkSLC; }

    // from..to ascending, less used; current: that entry, else the first
    // (nothing when the list is empty).
    static void fillIds(RuvCodeCombo *list, int from, int to, const std::vector<int> &used, int current = -1);
    // The numbers 0 to 7 of the nodes the device model holds.
    static QVector<int> presentNodes(CRuvDevManager *manager);

    // "CH": empty without a board or span; else 0 to 31 with 16 current,
    // less the time slots other SS7 links use on the chosen node, board and
    // span. ownChannel (node, board, span, slot) is the edited link's.
    static void rebuildChannels(RuvSS7LinkForm &form, const Ss7List<SS7_STACK_INFO> &stacks,
                                const uint8_t *ownChannel);
    // "SS7 Link ID" less the ids that host links borrow on the chosen node
    // and SS7 board; ownHost (node, board, id) is the edited link's borrow.
    static void pruneHostLinkIds(RuvSS7LinkForm &form, const Ss7List<SS7_STACK_INFO> &stacks,
                                 const uint8_t *ownHost);
};

#endif

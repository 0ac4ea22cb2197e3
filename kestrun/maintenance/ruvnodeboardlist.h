// What the board managers list: per present node its mother board, then the
// C-slot boards of the manager's types in slot order (never a second mother
// board), then the PRI, SS7 and SIP boards of the R-slots in slot order, as
// the device model holds them.
#ifndef KESTRUN_RUVNODEBOARDLIST_H
#define KESTRUN_RUVNODEBOARDLIST_H

#include <QList>
#include <QString>
#include <QVector>

class CRuvDevManager;
class QLabel;
class RuvCodeCombo;

struct RuvListedBoard {
    unsigned char brdNo = 0;    // slot index, 0 for the mother board
    unsigned char brdType = 0;  // BRD_TYPE
};

struct RuvListedNode {
    unsigned char nodeNo = 0;
    QList<RuvListedBoard> boards;
};

namespace ruvboardlist {

// A C-slot reporting the mother board's type is the node's one mother
// board, which every manager lists first as board 0: listed again under
// its slot, a stop, set, upgrade or reset would reach the whole node twice.
bool listedInCSlot(unsigned char brdType);
// The number a manager lists a board under: the mother board's is always 0
// (its reset is the whole node), the others' their slot.
unsigned char listedBoardNumber(unsigned char brdType, unsigned char slot);

// Nodes 0-7 the model reports present, in node order; none without a model.
QList<RuvListedNode> collect(CRuvDevManager *model, const QVector<int> &cSlotTypes);

// The boards to show: every node's for allNodes, else the first record of
// node (none when there is none).
QList<QPair<unsigned char, RuvListedBoard>> pick(const QList<RuvListedNode> &nodes, bool allNodes, int node);

// One item per listed node (its number, code the number), then "ALL"
// carrying allCode; the choice of code stays when an item still carries it.
void fillNodeCombo(RuvCodeCombo *combo, const QList<RuvListedNode> &nodes, int allCode);

// The short name a manager shows for a board type: "MB", "DSP", "XOIP",
// "PRI", "SS7", "SIP", the M3G board's name; an empty text for any other.
QString typeName(unsigned char node, unsigned char brdNo, unsigned char brdType);

// The managers' table rows and their text cells.
constexpr int kRowHeight = 20;
QLabel *cellLabel(const QString &text);

}  // namespace ruvboardlist

#endif

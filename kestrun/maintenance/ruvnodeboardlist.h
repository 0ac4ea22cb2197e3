// What the board managers list: per present node its mother board, then the
// C-slot boards of the manager's types in slot order, then the PRI, SS7 and
// SIP boards of the R-slots in slot order, as the device model holds them.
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

// Where a node keeps its PRI, SS7 and SIP boards: the RUV1000 and RUV300
// in C-slots, numbered by their C-slot (the device model puts them at
// fixed ones), the other models in R-slots, numbered by their R-slot.
#ifndef KESTRUN_SIGNALLINGBOARDS_H
#define KESTRUN_SIGNALLINGBOARDS_H

#include <QVector>

class CRuvDevManager;
struct MODULE_INFO;
struct NODE_BOARD_INFO;

constexpr unsigned char kNodeTypeRuv1000 = 0;
constexpr unsigned char kNodeTypeRuv300 = 3;
constexpr unsigned char kNodeTypeUnknown = 255;

bool signallingInCSlots(unsigned char nodeType);

// The boards of brdType (PRI, SS7 or SIP) the records show, by number;
// the exist flags are the caller's to check.
QVector<int> signallingBoards(const MODULE_INFO &node, const NODE_BOARD_INFO &table, unsigned char brdType);
// The same from the model, empty unless it holds node and board table.
QVector<int> signallingBoardsOf(CRuvDevManager *manager, int node, unsigned char brdType);

// The node's type as the model (null: the main window's) holds it,
// kNodeTypeUnknown when it holds no record of the node.
unsigned char modelNodeType(unsigned char node, CRuvDevManager *manager = nullptr);

#endif

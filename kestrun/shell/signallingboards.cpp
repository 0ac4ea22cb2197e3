/*
 * Finds the slots that hold a node's signalling boards by picking the C-slot or R-slot table from
 * the node's type and collecting the slots of the wanted board type. The functions that ask the
 * model reject a missing manager, a node index outside 0 to 7 and a record that does not exist.
 */
#include "signallingboards.h"

#include "ruvdevmanager.h"
#include "widgets/ruvconsolewindow.h"

bool signallingInCSlots(unsigned char nodeType)
{
    return nodeType == kNodeTypeRuv1000 || nodeType == kNodeTypeRuv300;
}

QVector<int> signallingBoards(const MODULE_INFO &node, const NODE_BOARD_INFO &table, unsigned char brdType)
{
    QVector<int> out;
    const bool cSlots = signallingInCSlots(node.type);
    const unsigned char *types = cSlots ? table.cSlotType : table.rSlotType;
    const int count = cSlots ? int(sizeof table.cSlotType) : int(sizeof table.rSlotType);
    for (int slot = 0; slot < count; ++slot)
        if (types[slot] == brdType)
            out.append(slot);
    return out;
}

QVector<int> signallingBoardsOf(CRuvDevManager *manager, int node, unsigned char brdType)
{
    if (!manager || !manager->nodeInfo || node < 0 || node >= 8)
        return {};
    // The range was checked on the int, before narrowing: 256 would otherwise become node 0.
    const auto n = static_cast<unsigned char>(node);
    const MODULE_INFO record = manager->nodeInfo->nodeSnapshot(n);
    const NODE_BOARD_INFO table = manager->nodeInfo->boardSnapshot(n);
    if (!record.exist || !table.exist)
        return {};
    return signallingBoards(record, table, brdType);
}

unsigned char modelNodeType(unsigned char node, CRuvDevManager *manager)
{
    manager = RuvConsoleWindow::devManager(manager);
    if (!manager || !manager->nodeInfo || node >= 8)
        return kNodeTypeUnknown;
    const MODULE_INFO record = manager->nodeInfo->nodeSnapshot(node);
    // signallingInCSlots treats the unknown type as one with R-slot boards.
    return record.exist ? record.type : kNodeTypeUnknown;
}

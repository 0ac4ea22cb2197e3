/*
 * Stores which board, span and path a tree entry stands for, and works out how many spans a board
 * has.
 */
#include "ruvfiberbrdvirtualtrunktreewidgetitem.h"

#include <algorithm>

RuvFiberBrdVirtualTrunkTreeWidgetItem::RuvFiberBrdVirtualTrunkTreeWidgetItem(bool span, int board, int loPath,
                                                                             uint8_t node, uint8_t fiber)
    : isSpanItem(span ? 1 : 0), LoPath(static_cast<uint16_t>(loPath)), nodeno(node),
      brdno(static_cast<uint8_t>(board)), FiberNo(fiber)
{
}

RuvFiberBrdVirtualTrunkTreeWidgetItem::~RuvFiberBrdVirtualTrunkTreeWidgetItem() = default;

int RuvFiberBrdVirtualTrunkTreeWidgetItem::spanCount(int board)
{
    // Board 0 has 63 paths ahead and is cut to 8; board 7 gets 63 - 56 = 7; board 8 would give -1
    // and is raised to 0.
    return std::clamp(kPaths - kSpansPerBoard * board, 0, kSpansPerBoard);
}

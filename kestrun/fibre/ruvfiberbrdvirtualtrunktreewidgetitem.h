// One entry of a fibre's virtual trunk tree: a virtual trunk board (top
// level) or one of its virtual spans. A span carries low-order path
// 8 x board + span index; a board carries its first path.
#ifndef KESTRUN_RUVFIBERBRDVIRTUALTRUNKTREEWIDGETITEM_H
#define KESTRUN_RUVFIBERBRDVIRTUALTRUNKTREEWIDGETITEM_H

#include <QTreeWidgetItem>

#include <cstdint>

class RuvFiberBrdVirtualTrunkTreeWidgetItem : public QTreeWidgetItem {
public:
    static constexpr int kBoards = 8;
    static constexpr int kSpansPerBoard = 8;
    // Paths 0 to 62: the last board has seven spans.
    static constexpr int kPaths = 63;

    RuvFiberBrdVirtualTrunkTreeWidgetItem(bool span, int board, int loPath, uint8_t node, uint8_t fiber);
    ~RuvFiberBrdVirtualTrunkTreeWidgetItem() override;

    // Spans of a board: 8, the last board 7.
    static int spanCount(int board);
    int spanIndex() const { return LoPath - kSpansPerBoard * brdno; }

    uint32_t isSpanItem;
    uint16_t LoPath;
    uint8_t nodeno;
    uint8_t brdno;
    uint8_t FiberNo;
};

#endif

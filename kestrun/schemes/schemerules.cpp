/*
 * Applies the tick rules of the scheme dialogs to plain box states, and reads which boards a node
 * has. Ticks go through setTicked, so a tick that changes no state ends there and yields no text.
 * The optional texts have three outcomes: nothing leaves the shown board alone, an empty string
 * clears it, a number replaces it. The preselections need the enabled flags set beforehand and
 * rely on each tick adjusting the other side before the next search. The last functions map
 * virtual boards to low-order paths.
 */
#include "schemerules.h"

#include <telvord.h>

#include "ruv.h"
#include "ruvdevmanager.h"
#include "signallingboards.h"

namespace {

// Marks an empty T-slot in the board table; also the fibre type held until one is read.
constexpr unsigned char kNoBoard = 255;
constexpr int kRuleFibreBoxes = 8;    // virtual trunk boxes of one fibre interface
constexpr int kRuleFirstVirtual = 8;  // board of virtual box 0

QString boardText(int board) { return QString::number(board); }

}  // namespace

bool setTicked(SchemeBox &box, bool ticked)
{
    if (box.ticked == ticked)
        return false;
    box.ticked = ticked;
    return true;
}

// ---- Groups with an "All" box ---------------------------------------------------------

std::optional<QString> groupTick(SchemeBoardGroup &group, int index, bool ticked)
{
    // index must be 0 to 7. The enabled flag is not looked at, so groupReset can clear disabled
    // boxes too.
    if (!setTicked(group.boxes[std::size_t(index)], ticked))
        return std::nullopt;
    const int board = group.firstBoard + index;
    if (ticked) {
        if (!group.order.contains(board))
            group.order.append(board);
        return boardText(board);
    }
    group.order.removeAll(board);
    // The text falls back to the latest board still ticked: with order 3, 5, 1, unticking 1 shows
    // 5. Once none is left, the empty string clears the display.
    return group.order.isEmpty() ? QString() : boardText(group.order.last());
}

std::optional<QString> groupAll(SchemeBoardGroup &group, bool ticked, AllUntick untick)
{
    if (!setTicked(group.all, ticked))
        return std::nullopt;
    std::optional<QString> text;
    // Boxes already in the wanted state return nothing, which must not wipe the text of an earlier
    // box.
    const auto keep = [&text](std::optional<QString> t) {
        if (t)
            text = std::move(t);
    };
    if (ticked) {
        // Boxes ticked before keep their place: with firstBoard 0, all enabled and 7 ticked by
        // hand first, the order becomes 7, 0, 1 up to 6 and the text is 6.
        for (int i = 0; i < int(group.boxes.size()); ++i)
            if (group.boxes[std::size_t(i)].enabled)
                keep(groupTick(group, i, true));
        if (!group.order.isEmpty())
            text = boardText(group.order.last());
        return text;
    }
    // Emptied before the loop, so that each untick finds no board left and returns the empty text.
    // With Enabled, a box that is ticked but disabled keeps both its tick and its place in the
    // order.
    if (untick == AllUntick::Every)
        group.order.clear();
    for (int i = 0; i < int(group.boxes.size()); ++i)
        if (untick == AllUntick::Every || group.boxes[std::size_t(i)].enabled)
            keep(groupTick(group, i, false));
    return text;
}

std::optional<QString> groupReset(SchemeBoardGroup &group, AllUntick untick)
{
    std::optional<QString> text;
    // Unticks disabled boxes as well, which groupAll with Enabled would skip.
    for (int i = 0; i < int(group.boxes.size()); ++i)
        if (auto t = groupTick(group, i, false))
            text = std::move(t);
    if (auto t = groupAll(group, false, untick))
        text = std::move(t);
    for (SchemeBox &box : group.boxes)
        box.enabled = false;
    group.all.enabled = false;
    return text;
}

std::optional<QString> groupsPreselect(SchemeBoardGroup &trunk, SchemeBoardGroup &fiber)
{
    // An enabled trunk box settles the choice, even if it was ticked already and no text comes
    // back.
    if (const int k = firstEnabled(trunk.boxes); k >= 0)
        return groupTick(trunk, k, true);
    if (const int k = firstEnabled(fiber.boxes); k >= 0)
        return groupTick(fiber, k, true);
    return std::nullopt;
}

// ---- Two sides ----------------------------------------------------------------------

SchemeBox &LoopBackBoxes::box(int side, LoopRow row, int index)
{
    if (row == LoopRow::Trunk)
        return trunk[std::size_t(side)][std::size_t(index)];
    return virt[std::size_t(side)][std::size_t(index)];
}

// This is the pairing range; for the SS7 kinds loopBackPreselect searches only the first eight of
// these sixteen.
int loopBackVirtualBoxes(LoopBackKind kind) { return kind == LoopBackKind::Pri ? kRuleFibreBoxes : 2 * kRuleFibreBoxes; }

std::optional<QString> loopBackTick(LoopBackBoxes &boxes, LoopBackKind kind, int side, LoopRow row, int index,
                                    bool ticked)
{
    SchemeBox &changed = boxes.box(side, row, index);
    // The tick is stored before enabled is tested: a disabled box still changes state, but touches
    // neither its partner nor the text. loopBackPreselect uses this to tick a locked box.
    if (!setTicked(changed, ticked) || !changed.enabled)
        return std::nullopt;
    SchemeBox &partner = boxes.box(1 - side, row, index);
    const bool shared = kind == LoopBackKind::Ss7Ruv1000 && row == LoopRow::Trunk;
    if (!ticked)
        partner.enabled = true;
    else if (!shared)
        partner.enabled = false;
    // The partner is already updated here; the PRI kinds just have no board text.
    if (kind != LoopBackKind::Ss7 && kind != LoopBackKind::Ss7Ruv1000)
        return std::nullopt;
    if (!ticked)
        return QString();
    // Virtual box 3 gives board 11.
    return boardText(row == LoopRow::Trunk ? index : kRuleFirstVirtual + index);
}

std::array<std::optional<QString>, 2> loopBackPreselect(LoopBackBoxes &boxes, LoopBackKind kind)
{
    std::array<std::optional<QString>, 2> texts;
    const auto tick = [&](int side, LoopRow row, int index, bool ticked) {
        if (auto t = loopBackTick(boxes, kind, side, row, index, ticked))
            texts[std::size_t(side)] = std::move(t);
    };
    // The SS7 schemes look at fibre interface 0 only.
    const int virtualCount = kind == LoopBackKind::PriRuv1000 ? 2 * kRuleFibreBoxes : kRuleFibreBoxes;
    // Side 0 goes first and its tick disables the same box on side 1, so with boxes 0 and 1 free
    // on both sides, side 0 takes 0 and side 1 takes 1.
    const auto tickFirstVirtual = [&] {
        for (int side = 0; side < 2; ++side)
            if (const int v = firstEnabled(boxes.virt[std::size_t(side)], virtualCount); v >= 0)
                tick(side, LoopRow::Virtual, v, true);
    };
    const int first = firstEnabled(boxes.trunk[0]);

    switch (kind) {
        case LoopBackKind::PriRuv1000:
            // One trunk board on both sides, the network side on its odd spans,
            // for good: neither box can be unticked.
            if (first >= 0) {
                // This tick disables side 1's box and the next line locks side 0's, so the last
                // tick lands on a disabled box and leaves both ticked and locked.
                tick(0, LoopRow::Trunk, first, true);
                boxes.trunk[0][std::size_t(first)].enabled = false;
                tick(1, LoopRow::Trunk, first, true);
            } else {
                tickFirstVirtual();
            }
            break;
        case LoopBackKind::Pri:
            if (first >= 0)
                tick(0, LoopRow::Trunk, first, true);
            // Side 0's tick has disabled its board here, so with boards 2 and 5 side 1 gets 5.
            if (const int k = firstEnabled(boxes.trunk[1]); k >= 0)
                tick(1, LoopRow::Trunk, k, true);
            else
                tickFirstVirtual();
            break;
        case LoopBackKind::Ss7:
        case LoopBackKind::Ss7Ruv1000: {
            bool shared = false;
            if (first >= 0) {
                tick(0, LoopRow::Trunk, first, true);
                if (kind == LoopBackKind::Ss7Ruv1000) {
                    // Both sides on that board (even and odd spans), for good.
                    tick(1, LoopRow::Trunk, first, true);
                    boxes.trunk[0][std::size_t(first)].enabled = false;
                    // With both boxes locked, the search below passes over the shared board and
                    // finds only a further one.
                    boxes.trunk[1][std::size_t(first)].enabled = false;
                    shared = true;
                }
            }
            if (const int k = firstEnabled(boxes.trunk[1]); k >= 0) {
                tick(1, LoopRow::Trunk, k, true);
                break;
            }
            // The shared board serves both sides; going on would untick it, as unticks also reach
            // disabled boxes.
            if (shared)
                break;
            for (int side = 0; side < 2; ++side)
                for (int i = 0; i < kRuleFibreBoxes; ++i) {
                    // Unticking side 0's board frees it on side 1 again. Boxes that were not
                    // ticked return early, so their partners are not enabled by mistake.
                    tick(side, LoopRow::Trunk, i, false);
                    tick(side, LoopRow::Virtual, i, false);
                }
            tickFirstVirtual();
            break;
        }
    }
    return texts;
}

// ---- The node's boards ------------------------------------------------------------------

SchemeNodeBoards readSchemeNodeBoards(CRuvDevManager *manager, int node)
{
    SchemeNodeBoards boards;
    const bool inRange = node >= 0 && node < 8;
    // Without a manager, node information or a node in 0 to 7, the model fields keep their
    // defaults; Telvord is still asked below.
    if (manager && manager->nodeInfo && inRange) {
        const auto n = static_cast<unsigned char>(node);
        const MODULE_INFO record = manager->nodeInfo->nodeSnapshot(n);
        const NODE_BOARD_INFO table = manager->nodeInfo->boardSnapshot(n);
        boards.nodeKnown = record.exist != 0;
        boards.tableKnown = table.exist != 0;
        if (boards.tableKnown) {
            for (int k = 0; k < kSchemeTrunkBoards; ++k)
                boards.trunk[std::size_t(k)] = table.tSlotType[k] != kNoBoard;
            boards.ss7Boards = signallingBoards(record, table, BRD_TYPE_SS7);
            boards.priBoards = signallingBoards(record, table, BRD_TYPE_PRI);
        }
    }
    const auto flag = static_cast<unsigned char>(log2FileFlag);
    uint8_t fiber = kNoBoard;
    // Both calls must succeed before any fibre field is set; otherwise fiberTrunk() stays false.
    if (OAM_com_chkbrdexistEx(node, &fiber, flag) == 0) {
        FIBER_BRD_INFO info{};
        if (OAM_opt_getfiberbrdinfo(static_cast<unsigned char>(node), &info, flag) == 0) {
            boards.fiberRead = true;
            boards.fiberType = fiber;
            boards.fiberNum = info.FiberNum;
        }
    }
    return boards;
}

QVector<int> lowPathsOfBox(int box)
{
    QVector<int> paths;
    // Box 7 gives only seven paths, 56 to 62; a box above 7 gives none.
    for (int p = kRuleFibreBoxes * box; p < kRuleFibreBoxes * (box + 1) && p <= kSchemeLastLowPath; ++p)
        paths.append(p);
    return paths;
}

bool spanExists(int board, int span)
{
    // Only the span is checked; whether the trunk board is fitted is not known here.
    if (board < kRuleFirstVirtual)
        return span >= 0 && span < 8;
    // The remainder drops the fibre interface: board 23 is box 7, so span 6 is path 62 and exists,
    // while span 7 would be path 63. Only the path has an upper bound here, so the caller keeps
    // span within 0 to 7.
    const int box = (board - kRuleFirstVirtual) % kRuleFibreBoxes;
    return span >= 0 && kRuleFibreBoxes * box + span <= kSchemeLastLowPath;
}

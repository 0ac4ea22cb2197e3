// The rules by which the scheme dialogs tick, pair and preselect their
// board boxes, on plain box states: a dialog keeps its boxes here, runs a
// rule on every change and shows the result. A rule runs for a box only
// when its state really changes, as Qt reports only a change.
#ifndef KESTRUN_SCHEMERULES_H
#define KESTRUN_SCHEMERULES_H

#include <QString>
#include <QVector>

#include <array>
#include <cstdint>
#include <optional>

class CRuvDevManager;

struct SchemeBox {
    bool enabled = false;
    bool ticked = false;
};

// Sets the tick; true when it changed.
bool setTicked(SchemeBox &box, bool ticked);
// The first enabled box among the first `count`, or -1.
template <std::size_t N>
int firstEnabled(const std::array<SchemeBox, N> &boxes, int count = int(N))
{
    for (int i = 0; i < count; ++i)
        if (boxes[std::size_t(i)].enabled)
            return i;
    return -1;
}

// ---- A row of eight boards with an "All" box (the SS7 and PRI schemes) ---------------

struct SchemeBoardGroup {
    int firstBoard = 0;  // board of box 0
    std::array<SchemeBox, 8> boxes;
    SchemeBox all;
    QVector<int> order;  // ticked boards, in the order ticked: the order the chain writes them
};

// What unticking "All" does to the eight boxes.
enum class AllUntick {
    Every,    // untick all eight (SS7 scheme)
    Enabled,  // untick the enabled ones (PRI scheme)
};

// Box `index` ticked or unticked: the group's order keeps each board once
// and "Board#" shows the group's last change. Returns the new "Board#"
// text, or nothing when the box's state did not change.
std::optional<QString> groupTick(SchemeBoardGroup &group, int index, bool ticked);
// "All" ticked: every enabled box ticked, "Board#" then the last board of
// the order; unticked: the order emptied and the boxes unticked.
std::optional<QString> groupAll(SchemeBoardGroup &group, bool ticked, AllUntick untick);
// Untick and disable every box of the group, "All" included.
std::optional<QString> groupReset(SchemeBoardGroup &group, AllUntick untick);
// The first enabled trunk box, or when there is none the first enabled
// box of the fibre group, is ticked.
std::optional<QString> groupsPreselect(SchemeBoardGroup &trunk, SchemeBoardGroup &fiber);

// ---- Two sides of boxes (the loop-back schemes) -------------------------------------------

enum class LoopRow { Trunk, Virtual };

enum class LoopBackKind {
    Ss7,         // a board on one side only; "Borad#" follows the last change
    Ss7Ruv1000,  // the same, but a trunk board may be ticked on both sides
    Pri,         // network side 0, user side 1; fibre interface 0 only
    PriRuv1000,  // the same with both fibre interfaces
};

struct LoopBackBoxes {
    // [side][index]. Virtual box k stands for virtual trunk board 8 + k.
    std::array<std::array<SchemeBox, 8>, 2> trunk;
    std::array<std::array<SchemeBox, 16>, 2> virt;

    SchemeBox &box(int side, LoopRow row, int index);
};

// Number of virtual boxes a kind pairs (8 for the PRI loop-back scheme).
int loopBackVirtualBoxes(LoopBackKind kind);

// A box of `side` ticked or unticked. When it is enabled, its partner (the
// other side's box of the same index) is disabled by a tick and enabled
// by an untick, except that a trunk tick of Ss7Ruv1000 leaves it alone.
// Returns the side's new "Borad#" text (SS7 kinds): the board on a tick,
// empty on an untick; nothing when no text changes.
std::optional<QString> loopBackTick(LoopBackBoxes &boxes, LoopBackKind kind, int side, LoopRow row, int index,
                                    bool ticked);

// The preselection when a loop-back dialog opens, on boxes whose enabled
// states reflect the node; returns each side's "Borad#" text as the ticks
// left it (nothing where no tick changed it).
std::array<std::optional<QString>, 2> loopBackPreselect(LoopBackBoxes &boxes, LoopBackKind kind);

// ---- The node's boards ------------------------------------------------------------

constexpr int kSchemeTrunkBoards = 8;
constexpr int kSchemeLastLowPath = 62;  // a fibre interface carries 63 E1s
constexpr uint8_t kFiberTrunk = 7;

struct SchemeNodeBoards {
    bool nodeKnown = false;                        // the model holds the node, flagged as existing
    bool tableKnown = false;                       // the model holds its board table
    std::array<bool, kSchemeTrunkBoards> trunk{};  // T-slot k holds a board
    QVector<int> ss7Boards;                        // SS7 boards (R-slots, or C-slots on RUV1000 and RUV300)
    QVector<int> priBoards;                        // PRI boards, the same
    bool fiberRead = false;                        // the fibre board's type and information were read
    uint8_t fiberType = 255;
    uint8_t fiberNum = 0;

    bool fiberTrunk() const { return fiberRead && fiberType == kFiberTrunk; }
};

// What the device model and Telvord say of node's boards.
SchemeNodeBoards readSchemeNodeBoards(CRuvDevManager *manager, int node);

// The low-order paths of virtual trunk box `box` of its fibre interface
// (0-7): 8 x box to 8 x box + 7, the last one ending at path 62.
QVector<int> lowPathsOfBox(int box);
// The E1 spans of board `board` that exist: virtual trunk boards 15 and 23
// (the last of a fibre interface) lack span 7.
bool spanExists(int board, int span);

#endif

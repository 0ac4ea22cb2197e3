// The reads both span watchers make for one node: a trunk span's line type
// and status, the fibre trunk board's fibre count and a low-order path's
// active flag and VC-12 alarm byte, each turned into a span state. Every call
// goes through the refresh pass guard, so a silent MC costs one time-out per
// pass. Also the item texts both watchers show.
#ifndef KESTRUN_RUVSPANSTATUSREADER_H
#define KESTRUN_RUVSPANSTATUSREADER_H

#include <QIcon>
#include <QString>

#include <cstdint>

#include "spans/ruvspanstate.h"

class RuvRefreshPassGuard;

struct RuvTrunkSpanStatus {
    bool read = false;  // false: the status read failed, the values are zero
    uint16_t alarm = 0;
    uint8_t active = 0;
    int32_t txSlip = 0;
    int32_t rxSlip = 0;
    RuvSpanState::State state = RuvSpanState::Unknown;
};

struct RuvVirtualSpanStatus {
    bool read = false;  // both the active flag and the alarm record were read
    uint8_t active = 0;
    uint8_t alarm = 0;  // VC-12 mapping alarm byte
    RuvSpanState::State state = RuvSpanState::Unknown;
};

class RuvSpanStatusReader {
public:
    static constexpr int kTrunkBoards = 8;
    static constexpr int kSpansPerBoard = 8;
    // The watchers have rows for two fibres only; a board claiming more
    // shows its first two.
    static constexpr int kMaxFibers = 2;
    static constexpr int kVirtualBoardsPerFiber = 8;
    static constexpr uint8_t kFiberTrunkType = 7;

    RuvSpanStatusReader(unsigned char node, RuvRefreshPassGuard *guard);

    // The span's line type (byte 0 of its configuration); false when the
    // configuration cannot be read.
    bool readSpanType(int board, int span, uint8_t *type) const;
    // The span's status and state; a failed read holds zero alarm and slips.
    RuvTrunkSpanStatus readTrunkSpan(int board, int span) const;
    // Fibres shown for the node's fibre trunk board (0 to kMaxFibers); 0 when
    // the node has none or it cannot be read.
    int fiberCount() const;
    // Low-order path `path` of fibre `fiber`; the alarm record is read only
    // when the active flag was. A path the fibre does not carry is not asked
    // for and reads as not read.
    RuvVirtualSpanStatus readVirtualSpan(int fiber, int path) const;

    // A reset of the node's mother board or of this span is under way.
    bool spanResetting(int board, int span) const;

    // A fibre carries 63 low-order paths (VC-12s), 0..62.
    static constexpr int kLowPaths = 63;

    // Low-order path of the span in virtual slot `slot` (8 x fibre + 8 up to
    // 8 x fibre + 15): spans of the fibre's eight boards take paths 0..63,
    // and the last, 63, is none the fibre carries.
    static int lowPath(int slot, int span) { return ((slot - 8) % kVirtualBoardsPerFiber) * kSpansPerBoard + span; }
    static bool hasLowPath(int slot, int span) { return lowPath(slot, span) < kLowPaths; }
    static int fiberOf(int slot) { return (slot - 8) / kVirtualBoardsPerFiber; }
    // Number shown for a virtual slot: 8..15 as is, the second fibre's 19..26.
    static int virtualBoardNumber(int slot) { return slot < 16 ? slot : slot + 3; }

    // The picture of `path` with white made transparent, made once and
    // shared, so every item showing a picture holds the same icon.
    static const QIcon &icon(const char *path);
    static const QIcon &stateIcon(RuvSpanState::State state) { return icon(RuvSpanState::iconPath(state)); }

    static QString spanText(uint8_t spanType, int span);  // "[%1]E1", "[%1]T1", "[%1]J1", "[%1]Unknown"
    static QString trunkBoardText(int board);
    static QString uninstalledBoardText(int board);
    static QString virtualBoardText(int number);
    static QString virtualSpanText(int span);
    // The place of a virtual span without a low-order path.
    static QString noPathText();

private:
    unsigned char node_;
    RuvRefreshPassGuard *guard_;
};

#endif

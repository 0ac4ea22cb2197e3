// The console's record of one board as the chassis views and board dialogs
// see it. Console-only: Telvord addresses a board by separate node, board
// and type arguments, taken from these bytes.
#ifndef KESTRUN_RUVBOARD_H
#define KESTRUN_RUVBOARD_H

#include <cstdint>

struct RUVBOARD {
    int32_t iconKind = 0;         // kind of the chassis icon that owns it (1..9); copied along, read only by the icons
    unsigned char nodeNo = 0;     // node 0..7
    unsigned char brdNo = 0;      // slot within its slot group
    unsigned char brdType = 0;    // BRD_TYPE; 255: no board in the slot
    unsigned char brdStatus = 0;  // board status code (see RuvBoardStatusTable)
    unsigned char iconRefresh = 0;  // not 0: the node dialog redraws the icon at its next refresh, then clears it
    unsigned char virtualFlag = 0;  // 1 while an empty slot is shown as a virtual board
    unsigned char spare[2] = {0, 0};

    // brdType 255 without the virtual mark: nothing in the slot.
    bool isEmptySlot() const { return brdType == 255 && virtualFlag == 0; }
};

static_assert(sizeof(RUVBOARD) == 12, "RUVBOARD is 12 bytes");

#endif

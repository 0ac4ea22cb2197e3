// The plain rules of the RUV4000 and RUV6000 chassis views: which picture a
// slot shows for its board type, when an XOIP board mixes, what a span's or
// a slot's state dot shows and where it goes, and when the fibre light is
// green. No widgets, no MC: the node dialogs feed them what they read.
#ifndef KESTRUN_RUVCHASSISRULES_H
#define KESTRUN_RUVCHASSISRULES_H

#include <QColor>
#include <QPoint>

#include <telvord.h>

class RuvChassisRules {
public:
    // Dot values: 0 white (nothing known), 1 red, 2 green, 3 pink (a span
    // active with another alarm).
    enum Dot { DotNone = 0, DotRed = 1, DotGreen = 2, DotPink = 3 };

    // A slot picture and whether the record keeps the reported type (false:
    // the record shows 255, so the slot is recomputed on every refresh).
    struct SlotPicture {
        const char *path;
        bool keepsType;
    };

    static constexpr const char *kNoResourceBoard = ":/images/none_resource_board.bmp";
    static constexpr const char *kNoSignalBoard = ":/images/SIG_NONE.bmp";
    static constexpr const char *kNoSpanBoard = ":/images/none_transform_board.bmp";
    static constexpr const char *kXoipNormal = ":/images/voip_normal.bmp";
    static constexpr const char *kXoipMix = ":/images/voip_mix.bmp";

    // C-slot pictures for the types that need no MC (DSP and the empty or
    // unknown ones); XOIP and M3G are resolved by the caller.
    static SlotPicture resourcePicture(int brdType);
    // R-slot: PRI, SS7, SIP, else noneOfModel.
    static SlotPicture signalPicture(int brdType, const char *noneOfModel);
    // T-slot: the five trunk board kinds, else the empty slot.
    static SlotPicture spanPicture(int brdType);

    // The major number of an XOIP hardware version (digits at positions 1
    // and 2), the minor number of its firmware version (up to three digits
    // from position 4); no digits give 0.
    static int xoipMajor(const char *hdVer, int size = 12);
    static int xoipMinor(const char *fwVer, int size = 12);
    // Major at least 3 and minor at least 1.
    static bool xoipMixes(const COM_BOARD_INFO &info);

    // A span's dot from its status read (rc 0 on success).
    static Dot spanDot(int rc, uint8_t active, uint16_t alarm);
    // A C-slot's dot from its board status.
    static Dot slotDot(uint8_t status);
    // Top-left of span s of T-slot board b on the main-board strip.
    static QPoint spanDotPos(int board, int span);
    // Top-left of C-slot i's dot on its strip (slots 8..15 on the extend
    // strip, at the same places as 0..7).
    static QPoint slotDotPos(int slot);
    static QColor dotColour(int value);

    // No path alarm in the counted STS blocks of a fibre (or a line type
    // that counts none): the fibre qualifies for a green light.
    static bool fibreClear(const OPT_HO_ALARM &alarm);
};

#endif

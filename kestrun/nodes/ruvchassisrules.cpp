/*
 * Turns board types, version strings, status bytes and alarm words into what a chassis view draws:
 * picture paths, dot values, positions and colours. The three picture functions share one table
 * search, and the mixing test rests on two version readers that share one digit parser. The dot
 * functions return values that dotColour turns into a colour. Nothing here keeps state, so calls
 * may come in any order.
 */
#include "ruvchassisrules.h"

#include <cctype>

#include "fibre/ruvfiberlinetype.h"

namespace {

struct TypePicture {
    int type;
    const char *path;
};

// A type absent from the table gets the caller's fallback and keepsType false: in kSignal, type 4
// gives the SS7 picture and true, type 5 gives none and false.
RuvChassisRules::SlotPicture lookup(const TypePicture *table, int count, int type, const char *none)
{
    for (int i = 0; i < count; ++i)
        if (table[i].type == type)
            return {table[i].path, true};
    return {none, false};
}

constexpr TypePicture kResource[] = {{1, ":/images/dsp_brd.bmp"}};
constexpr TypePicture kSignal[] = {
    {3, ":/images/SIG-PRI.bmp"}, {4, ":/images/SIG-SS7.bmp"}, {6, ":/images/SIG-SIP.bmp"}};
constexpr TypePicture kSpan[] = {
    {5, ":/images/trunk_brd_normal.bmp"}, {9, ":/images/trunk_brd_au.bmp"},     {12, ":/images/trunk_brd_mix.bmp"},
    {13, ":/images/trunk_brd_au_mix.bmp"}, {15, ":/images/trunk_brd_hrmix.bmp"},
};

// Decimal digits from position `from`, at most `most`, stopping at the
// first non-digit or the end of the field.
int digitsAt(const char *text, int size, int from, int most)
{
    int value = 0;
    // Both limits are tested before the byte is read, so a field without a terminating null is not
    // overrun. From 4 with at most 3, "1.0.12" gives 12.
    for (int i = from; i < size && i < from + most; ++i) {
        // isdigit is undefined for negative values other than EOF, and a plain char may be
        // negative, hence the cast.
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isdigit(c))
            break;
        value = value * 10 + (c - '0');
    }
    return value;
}

}  // namespace

RuvChassisRules::SlotPicture RuvChassisRules::resourcePicture(int brdType)
{
    return lookup(kResource, int(std::size(kResource)), brdType, kNoResourceBoard);
}

RuvChassisRules::SlotPicture RuvChassisRules::signalPicture(int brdType, const char *noneOfModel)
{
    return lookup(kSignal, int(std::size(kSignal)), brdType, noneOfModel);
}

RuvChassisRules::SlotPicture RuvChassisRules::spanPicture(int brdType)
{
    return lookup(kSpan, int(std::size(kSpan)), brdType, kNoSpanBoard);
}

int RuvChassisRules::xoipMajor(const char *hdVer, int size) { return digitsAt(hdVer, size, 1, 2); }

int RuvChassisRules::xoipMinor(const char *fwVer, int size) { return digitsAt(fwVer, size, 4, 3); }

bool RuvChassisRules::xoipMixes(const COM_BOARD_INFO &info)
{
    return xoipMajor(info.HDVer, sizeof info.HDVer) >= 3 && xoipMinor(info.FWVer, sizeof info.FWVer) >= 1;
}

RuvChassisRules::Dot RuvChassisRules::spanDot(int rc, uint8_t active, uint16_t alarm)
{
    // A failed read is settled first, because active and alarm then carry no answer.
    if (rc != 0)
        return DotNone;
    if (active != 2)
        return DotRed;
    if (alarm == 0)
        return DotGreen;
    // Bit 0x10 outranks the other alarm bits: 0x11 gives red, 0x01 gives pink.
    return (alarm & 0x10) ? DotRed : DotPink;
}

RuvChassisRules::Dot RuvChassisRules::slotDot(uint8_t status)
{
    if (status == 0)
        return DotNone;
    return status == 4 ? DotGreen : DotRed;
}

// Spans 2k and 2k+1 share a column: board 1, span 5 gives x = 13 + 25 + 12 = 50 and y = 14.
QPoint RuvChassisRules::spanDotPos(int board, int span)
{
    // Even spans form the upper line, odd spans the lower one.
    return {13 + 25 * board + 6 * (span / 2), span % 2 == 0 ? 6 : 14};
}

QPoint RuvChassisRules::slotDotPos(int slot) { return {242 + 16 * (slot % 8), 6}; }

QColor RuvChassisRules::dotColour(int value)
{
    switch (value) {
    case DotRed: return QColor(255, 0, 0);
    case DotGreen: return QColor(0, 255, 0);
    case DotPink: return QColor(238, 180, 180);
    default: return QColor(255, 255, 255);
    }
}

bool RuvChassisRules::fibreClear(const OPT_HO_ALARM &alarm)
{
    // Only the first `blocks` entries count, so flags in later entries have no effect; a count of
    // 0 skips the loop and gives true.
    const int blocks = RuvFiberLineType::pathCount(alarm.LineType);
    for (int i = 0; i < blocks; ++i) {
        const OPT_HO_PATH_ALARM &p = alarm.HoPath[i];
        if (p.RDI || p.AIS || p.LOP || p.LOM || p.TIM || p.PSLM)
            return false;
    }
    return true;
}

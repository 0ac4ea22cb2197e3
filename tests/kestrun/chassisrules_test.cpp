// The chassis views' plain rules: slot pictures, the XOIP mixing rule, the
// state dots and their places, the fibre light.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "nodes/ruvchassisrules.h"

namespace {

using R = RuvChassisRules;

// Checks the chassis drawing rules as plain functions, without a window or an MC. Most tests walk
// a table of inputs and expected results, so a new board type or alarm case usually means one more
// row. Versions builds the board record for the mixing rule: it zeroes the record, then copies
// each text without its terminator and cuts it at the field's size, so a shorter text ends in
// zeros and one that fills the field has no NUL. The cases share no state and can run in any
// order.
COM_BOARD_INFO Versions(const char *hd, const char *fw)
{
    COM_BOARD_INFO info;
    std::memset(&info, 0, sizeof info);
    std::memcpy(info.HDVer, hd, std::min(std::strlen(hd), sizeof info.HDVer));
    std::memcpy(info.FWVer, fw, std::min(std::strlen(fw), sizeof info.FWVer));
    return info;
}

TEST(ChassisRules, XoipBoardsMixFromHardwareThreeAndFirmwareMinorOne)
{
    struct Case {
        const char *hd, *fw;
        int major, minor;
        bool mixes;
    };
    // The major number starts at position 1 and the minor at position 4, so "V2.01.02" gives 1
    // from its second digit after the point. In "V2.0123" the minor is 123, and in "V1.2.3"
    // position 4 holds a point and gives 0. Mixing needs both a major of at least 3 and a minor of
    // at least 1.
    const std::vector<Case> cases = {
        {"V3.0", "V2.01.02", 3, 1, true},
        {"V2.9", "V2.01.02", 2, 1, false},
        {"V3.0", "V2.00.02", 3, 0, false},
        {"V3.0", "V1.2.3", 3, 0, false},   // position 4 is a point
        {"V12.1", "V2.0123", 12, 123, true},  // two major digits, three minor ones at most
        {"V.3", "V2.01", 0, 1, false},     // no digit at position 1
        {"", "", 0, 0, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.hd) + " / " + c.fw);
        const COM_BOARD_INFO info = Versions(c.hd, c.fw);
        EXPECT_EQ(R::xoipMajor(info.HDVer), c.major);
        EXPECT_EQ(R::xoipMinor(info.FWVer), c.minor);
        EXPECT_EQ(R::xoipMixes(info), c.mixes);
    }
    // A field filled to its end without a NUL is read within its bounds.
    COM_BOARD_INFO full;
    // Filled with digits, the fields offer no point or NUL to stop at, so the digit limits alone
    // end the reading: two digits give 99, three give 999.
    std::memset(full.HDVer, '9', sizeof full.HDVer);
    std::memset(full.FWVer, '9', sizeof full.FWVer);
    EXPECT_EQ(R::xoipMajor(full.HDVer), 99);
    EXPECT_EQ(R::xoipMinor(full.FWVer), 999);
}

TEST(ChassisRules, SlotPicturesByBoardType)
{
    // keepsType is false where the type has no picture of its own and the empty-slot picture
    // stands in for it.
    struct Case {
        R::SlotPicture (*of)(int);
        int type;
        const char *path;
        bool keepsType;
    };
    // signalPicture takes the empty-slot picture as a second argument. The lambda fixes that
    // argument and, capturing nothing, still converts to the one-argument function pointer in the
    // table.
    const auto signal = [](int type) { return R::signalPicture(type, ":/images/Ruv6000_SIG_NONE.bmp"); };
    const std::vector<Case> cases = {
        {&R::resourcePicture, 1, ":/images/dsp_brd.bmp", true},
        {&R::resourcePicture, 3, ":/images/none_resource_board.bmp", false},
        {&R::resourcePicture, 255, ":/images/none_resource_board.bmp", false},
        {signal, 3, ":/images/SIG-PRI.bmp", true},
        {signal, 4, ":/images/SIG-SS7.bmp", true},
        {signal, 6, ":/images/SIG-SIP.bmp", true},
        {signal, 7, ":/images/Ruv6000_SIG_NONE.bmp", false},
        {&R::spanPicture, 5, ":/images/trunk_brd_normal.bmp", true},
        {&R::spanPicture, 9, ":/images/trunk_brd_au.bmp", true},
        {&R::spanPicture, 12, ":/images/trunk_brd_mix.bmp", true},
        {&R::spanPicture, 13, ":/images/trunk_brd_au_mix.bmp", true},
        {&R::spanPicture, 15, ":/images/trunk_brd_hrmix.bmp", true},
        {&R::spanPicture, 7, ":/images/none_transform_board.bmp", false},
        {&R::spanPicture, 255, ":/images/none_transform_board.bmp", false},
    };
    for (const Case &c : cases) {
        const R::SlotPicture p = c.of(c.type);
        EXPECT_STREQ(p.path, c.path) << "type " << c.type;
        EXPECT_EQ(p.keepsType, c.keepsType) << "type " << c.type;
    }
    // The same rule with another fallback: the path for an unknown type comes from the caller.
    EXPECT_STREQ(R::signalPicture(255, R::kNoSignalBoard).path, ":/images/SIG_NONE.bmp");
}

TEST(ChassisRules, SpanAndSlotDots)
{
    struct Case {
        const char *what;
        int rc;
        uint8_t active;
        uint16_t alarm;
        R::Dot dot;
    };
    // A failed read outranks everything and shows no dot. After that the span must have the active
    // value 2, or it is red. Bit 0x0010 makes it red even beside other bits, as 0x0011 shows,
    // while other bits alone make it pink.
    const std::vector<Case> spans = {
        {"clean", 0, 2, 0x0000, R::DotGreen},  {"loss of signal", 0, 2, 0x0010, R::DotRed},
        {"other alarm", 0, 2, 0x0001, R::DotPink}, {"both", 0, 2, 0x0011, R::DotRed},
        {"inactive", 0, 0, 0x0000, R::DotRed}, {"active with error", 0, 1, 0x0000, R::DotRed},
        {"failed read", -1, 2, 0x0000, R::DotNone},
    };
    for (const Case &c : spans)
        EXPECT_EQ(R::spanDot(c.rc, c.active, c.alarm), c.dot) << c.what;
    // State 0 draws nothing and 4 is green; other states such as 1 and 9 are red.
    EXPECT_EQ(R::slotDot(0), R::DotNone);
    EXPECT_EQ(R::slotDot(4), R::DotGreen);
    EXPECT_EQ(R::slotDot(1), R::DotRed);
    EXPECT_EQ(R::slotDot(9), R::DotRed);
    EXPECT_EQ(R::dotColour(R::DotPink), QColor(238, 180, 180));
    EXPECT_EQ(R::dotColour(R::DotNone), QColor(255, 255, 255));
}

TEST(ChassisRules, DotPlaces)
{
    // Even spans on the upper line, odd spans on the lower one.
    EXPECT_EQ(R::spanDotPos(0, 0), QPoint(13, 6));
    EXPECT_EQ(R::spanDotPos(0, 1), QPoint(13, 14));
    EXPECT_EQ(R::spanDotPos(0, 7), QPoint(31, 14));
    EXPECT_EQ(R::spanDotPos(7, 6), QPoint(206, 6));
    // Slots are 16 pixels apart, so slot 7 lies at 242 + 7 * 16 = 354. Slot 9 counts from 8 on the
    // extend strip and lands at 242 + 16 = 258.
    EXPECT_EQ(R::slotDotPos(0), QPoint(242, 6));
    EXPECT_EQ(R::slotDotPos(7), QPoint(354, 6));
    EXPECT_EQ(R::slotDotPos(9), QPoint(258, 6));  // on the extend strip
}

TEST(ChassisRules, FibreIsClearWithoutPathAlarmsInItsCountedBlocks)
{
    struct Case {
        const char *what;
        uint8_t lineType;
        int block;        // -1: no alarm
        size_t field;     // offset of the alarm byte in its block
        bool clear;
    };
    // The line type sets how many blocks count. An alarm in block 2 is ignored for type 0 but seen
    // for type 1, and type 5 ignores even block 0.
    const std::vector<Case> cases = {
        {"no alarm", 0, -1, 0, true},
        {"AIS in the first block", 0, 0, offsetof(OPT_HO_PATH_ALARM, AIS), false},
        {"PSLM in the first block, type 2", 2, 0, offsetof(OPT_HO_PATH_ALARM, PSLM), false},
        {"alarm beyond the counted block", 0, 2, offsetof(OPT_HO_PATH_ALARM, RDI), true},
        {"type 1 counts three blocks", 1, 2, offsetof(OPT_HO_PATH_ALARM, TIM), false},
        {"B3 is no path alarm", 0, 0, offsetof(OPT_HO_PATH_ALARM, B3), true},
        {"another line type", 5, 0, offsetof(OPT_HO_PATH_ALARM, LOP), true},
    };
    for (const Case &c : cases) {
        OPT_HO_ALARM alarm;
        // Starting from zero leaves the one byte set below as the only alarm in the structure, so
        // the result depends on that field and block alone.
        std::memset(&alarm, 0, sizeof alarm);
        alarm.LineType = c.lineType;
        if (c.block >= 0)
            reinterpret_cast<uint8_t *>(&alarm.HoPath[c.block])[c.field] = 1;
        EXPECT_EQ(R::fibreClear(alarm), c.clear) << c.what;
    }
}

}  // namespace

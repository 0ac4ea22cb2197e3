// The RUV1000 and RUV300 views' plain rules: the pictures of analogue,
// resource and span positions, which links and loop-backs they draw, and
// the colour and place of every front light.
#include <gtest/gtest.h>

#include <QColor>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "nodes/ruv1000rules.h"
#include "probe_rig.h"

namespace {

using R1000 = Ruv1000Rules;
using Read = R1000::SpanRead;
// A null path is the rules' answer for "leave the picture as it is". Turning it into text lets
// EXPECT_EQ compare contents rather than pointers, and keeps a null out of the std::string
// constructor, where it would be undefined behaviour.
std::string str(const char *path) { return path ? path : "(kept)"; }

// With the default status 0 a present resource board counts neither as stopped nor as working, so
// tests of the resource lights have to give a status.
RUVBOARD slotEntry(uint8_t type, uint8_t status = 0)
{
    RUVBOARD e;
    e.brdType = type;
    e.brdStatus = status;
    return e;
}

// The index in the list is the board's position. Entries get status 0; a test that needs a working
// or stopped board overwrites brdStatus afterwards.
std::vector<RUVBOARD> List(std::initializer_list<uint8_t> types)
{
    std::vector<RUVBOARD> out;
    for (uint8_t t : types)
        out.push_back(slotEntry(t));
    return out;
}

TEST(Ruv1000Rules, AnaloguePicturesByTypeLinkAndModel)
{
    struct Case {
        int type;
        bool linked, mobiles;
        const char *path;  // null: the position keeps its picture
    };
    // The rows go through the four pairings of linked and mobiles. Type 3 shows how the fallbacks
    // differ: the RUV1000 keeps the picture, the RUV300 falls back to the empty position when
    // unlinked, but keeps the picture when linked. Type 255 gives the empty picture in all four,
    // so a link never changes an empty position.
    const std::vector<Case> cases = {
        {255, false, false, ":/images/ag_null.bmp"},
        {10, false, false, ":/images/ag_o1.bmp"},
        {11, false, false, ":/images/ag_s1.bmp"},
        {16, false, false, ":/images/ag_r1.bmp"},
        {17, false, false, nullptr},  // a mobile module keeps the RUV1000 picture
        {3, false, false, nullptr},
        {255, true, false, ":/images/ag_null.bmp"},
        {10, true, false, ":/images/ag_o1_link.bmp"},
        {11, true, false, ":/images/ag_s1_link.bmp"},
        {16, true, false, ":/images/ag_r1_link.bmp"},
        {19, true, false, nullptr},
        // RUV300: mobile modules; an unknown plain type shows the empty position.
        {255, false, true, ":/images/ag_null.bmp"},
        {10, false, true, ":/images/ag_o1.bmp"},
        {17, false, true, ":/images/mobile_gsm.bmp"},
        {18, false, true, ":/images/mobile_cdma.bmp"},
        {19, false, true, ":/images/mobile_wcdma.bmp"},
        {20, false, true, ":/images/mobile_4clte.bmp"},
        {3, false, true, ":/images/ag_null.bmp"},
        {255, true, true, ":/images/ag_null.bmp"},
        {16, true, true, ":/images/ag_r1_link.bmp"},
        {18, true, true, ":/images/mobile_cdma_link.bmp"},
        {20, true, true, ":/images/mobile_4clte_link.bmp"},
        {3, true, true, nullptr},
    };
    // The failure text spells out the flags, since several rows share a type and the type alone
    // would not tell which one failed.
    for (const Case &c : cases)
        EXPECT_EQ(str(R1000::analogPicture(c.type, c.linked, c.mobiles)), str(c.path))
            << "type " << c.type << (c.linked ? " linked" : "") << (c.mobiles ? " RUV300" : " RUV1000");
}

TEST(Ruv1000Rules, ResourceAndSpanPicturesByType)
{
    struct Case {
        int type;
        bool signalBoards;
        const char *resource;
    };
    // signalBoards matters for types 3, 4 and 6: with it they get their own pictures, without it
    // the rule answers null. Types 255 and 1 give the same picture either way.
    const std::vector<Case> resources = {
        {255, true, ":/images/none_resource_board.bmp"}, {1, true, ":/images/dsp_brd.bmp"},
        {3, true, ":/images/pri_brd.bmp"},              {4, true, ":/images/ss7_brd.bmp"},
        {6, true, ":/images/sip_brd.bmp"},              {7, true, nullptr},
        {255, false, ":/images/none_resource_board.bmp"}, {1, false, ":/images/dsp_brd.bmp"},
        {3, false, nullptr},                            {4, false, nullptr},
        {6, false, nullptr},
    };
    for (const Case &c : resources)
        EXPECT_EQ(str(R1000::resourcePicture(c.type, c.signalBoards)), str(c.resource))
            << "type " << c.type << (c.signalBoards ? " RUV1000" : " RUV300");
    // Types 10 and 7 are no span boards to this rule and answer null. Type 10 does have a picture
    // as an analogue position, so the same number has to be read by the list it came from.
    const std::vector<std::pair<int, const char *>> spans = {
        {255, ":/images/none_transform_board.bmp"}, {5, ":/images/trunk_brd_normal.bmp"},
        {9, ":/images/trunk_brd_au.bmp"},           {12, ":/images/trunk_brd_mix.bmp"},
        {13, ":/images/trunk_brd_au_mix.bmp"},       {15, ":/images/trunk_brd_hrmix.bmp"},
        {10, nullptr},                              {7, nullptr},
    };
    for (const auto &[type, path] : spans)
        EXPECT_EQ(str(R1000::spanPicture(type)), str(path)) << "type " << type;
}

TEST(Ruv1000Rules, LinksAreDrawnBetweenTwoPortsOfTheViewOnly)
{
    struct Case {
        // The ports are signed 16-bit, so the table's 0xFFFF arrives here as -1 and falls below
        // the first port of either view.
        int16_t a, b;
        uint8_t state;
        // Both ends of the range count: port 29 is drawn in 8..29, port 30 is not.
        int first, last;
        bool shown;
    };
    // A link needs state 1 exactly, as state 2 is refused like 0, and both ports inside
    // first..last. The link 7-8 fails in 0..7 because of port 8 and in 8..29 because of port 7.
    const std::vector<Case> cases = {
        {2, 3, 1, 0, 7, true},   {2, 3, 0, 0, 7, false},  {2, 3, 2, 0, 7, false},
        {7, 8, 1, 0, 7, false},  // main board to extend board: neither view
        {7, 8, 1, 8, 29, false}, {8, 29, 1, 8, 29, true}, {29, 30, 1, 8, 29, false},
        {-1, 3, 1, 0, 7, false},  // 0xFFFF
    };
    for (const Case &c : cases) {
        AG_LINK_STATUS entry{c.a, c.b, c.state};
        // The state is widened to int for the message, because a uint8_t would be streamed as a
        // character.
        EXPECT_EQ(R1000::linkShown(entry, c.first, c.last), c.shown)
            << c.a << "-" << c.b << " state " << int(c.state) << " in " << c.first << ".." << c.last;
    }
    // The second argument of memoryLooped is how many entries to look at. With 2 it sees port 3
    // looped, which is not the memory, and the memory's entry -1 switched off. With 3 it also
    // reaches the entry that is on, and the earlier off entry does not stop it. With 0 nothing is
    // looked at.
    const AG_LOOP_STATUS loops[] = {{3, 1}, {-1, 0}, {-1, 1}};
    EXPECT_FALSE(R1000::memoryLooped(loops, 2));  // the memory's entry says off
    EXPECT_TRUE(R1000::memoryLooped(loops, 3));
    EXPECT_FALSE(R1000::memoryLooped(loops, 0));
}

TEST(Ruv1000Rules, LightColoursOfEachRule)
{
    // The values are whether the read succeeded, the alarm bits, and the span's state, where 2
    // counts as active and 0 does not. The four reads differ from the clear one in a single value,
    // so a wrong colour points at one condition.
    const Read clear{true, 0, 2}, alarmed{true, 0x10, 2}, down{true, 0, 0}, failed{false, 0, 2};
    struct Case {
        const char *rule;
        QColor got, want;
    };
    // For a span, dark red means there is nothing to report (no board, or a failed read), while
    // dark green means it answered but is alarmed, not active, or on an inactive node. For the
    // resource alarm a missing board outranks its status: type 255 with status 3 stays dark red,
    // where type 1 with status 3 is red.
    const std::vector<Case> cases = {
        {"analogue: board, active node", R1000::analogLight(10, true), krig::kGreen},
        {"analogue: board, inactive node", R1000::analogLight(10, false), krig::kDarkGreen},
        {"analogue: no board", R1000::analogLight(255, true), krig::kDarkGreen},
        {"span: clear", R1000::spanLight(5, clear, true), krig::kGreen},
        {"span: clear, inactive node", R1000::spanLight(5, clear, false), krig::kDarkGreen},
        {"span: alarm", R1000::spanLight(5, alarmed, true), krig::kDarkGreen},
        {"span: not active", R1000::spanLight(5, down, true), krig::kDarkGreen},
        {"span: read failed", R1000::spanLight(5, failed, true), krig::kDarkRed},
        {"span: no board", R1000::spanLight(255, clear, true), krig::kDarkRed},
        {"resource alarm: stopped board", R1000::resourceAlarmLight(slotEntry(1, 3)), krig::kRed},
        {"resource alarm: resetting", R1000::resourceAlarmLight(slotEntry(1, 1)), krig::kRed},
        {"resource alarm: working", R1000::resourceAlarmLight(slotEntry(1, 4)), krig::kDarkRed},
        {"resource alarm: status 0", R1000::resourceAlarmLight(slotEntry(1, 0)), krig::kDarkRed},
        {"resource alarm: no board", R1000::resourceAlarmLight(slotEntry(255, 3)), krig::kDarkRed},
        {"resource run: working", R1000::resourceRunLight(slotEntry(1, 4), true), krig::kGreen},
        {"resource run: working, inactive node", R1000::resourceRunLight(slotEntry(1, 4), false), krig::kDarkGreen},
        {"resource run: stopped", R1000::resourceRunLight(slotEntry(1, 3), true), krig::kDarkGreen},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.want) << c.rule;

    // The mother board by paint value: 4 working, 255 no record, any other
    // its status.
    struct Mb {
        int value;
        bool active;
        QColor alarm, run;
    };
    // Value 4 gives the same pair whether the node is active or not. Below that the alarm light
    // separates the rows: 0 and 1 on an active node are red, 3 on an inactive node is grey, and
    // the run light stays dark green.
    for (const Mb &m : std::vector<Mb>{{4, true, krig::kDarkRed, krig::kGreen},
                                       {4, false, krig::kDarkRed, krig::kGreen},
                                       {255, true, krig::kDarkRed, krig::kDarkGreen},
                                       {1, true, krig::kRed, krig::kDarkGreen},
                                       {3, false, krig::kGrey, krig::kDarkGreen},
                                       {0, true, krig::kRed, krig::kDarkGreen}}) {
        const auto lights = R1000::motherBoardLights(m.value, m.active);
        EXPECT_EQ(lights.first, m.alarm) << m.value << (m.active ? " active" : " inactive");
        EXPECT_EQ(lights.second, m.run) << m.value << (m.active ? " active" : " inactive");
    }
    // The RUV300's span: its upper light is red unless the span is clear.
    struct Span300 {
        uint8_t type;
        Read read;
        bool active;
        QColor upper, lower;
    };
    // The lower light depends on a present board and a successful read, not on the alarm or the
    // node: it stays green for the alarmed span and for the inactive node. An inactive node turns
    // the upper light red even though the span itself is clear, whereas a failed read or a missing
    // board leaves both lights dark.
    for (const Span300 &s : std::vector<Span300>{{5, clear, true, krig::kDarkRed, krig::kGreen},
                                                 {5, alarmed, true, krig::kRed, krig::kGreen},
                                                 {5, clear, false, krig::kRed, krig::kGreen},
                                                 {5, failed, true, krig::kDarkRed, krig::kDarkGreen},
                                                 {255, clear, true, krig::kDarkRed, krig::kDarkGreen}}) {
        const auto lights = R1000::ruv300SpanLights(s.type, s.read, s.active);
        EXPECT_EQ(lights.first, s.upper) << int(s.type) << " alarm " << s.read.alarm << " ok " << s.read.ok;
        EXPECT_EQ(lights.second, s.lower) << int(s.type) << " alarm " << s.read.alarm << " ok " << s.read.ok;
    }
}

// The spans asked while the lights of a strip are worked out, and the
// colour each light got.
struct Strip {
    // Kept in call order with repeats, so comparing the whole list also catches a span read twice
    // or out of turn.
    std::vector<std::pair<int, int>> asked;
    // The key is the light's x and y in the strip.
    std::map<std::pair<int, int>, QColor> at;
};

// The inputs are taken by value because the callbacks set below refer to this function's locals.
// The caller's copy never receives them, so it can be used for a second strip without calling into
// a finished function.
Strip Lights(QVector<R1000::Light> (*of)(const R1000::Inputs &), R1000::Inputs in, std::map<std::pair<int, int>, Read> reads,
             std::vector<int> resetting = {})
{
    Strip s;
    // A span the test did not list reads as clear and active, so a test names just the spans that
    // differ.
    in.readSpan = [&](int board, int span) {
        s.asked.push_back({board, span});
        const auto it = reads.find({board, span});
        return it == reads.end() ? Read{true, 0, 2} : it->second;
    };
    in.spanResetting = [&](int span) { return std::find(resetting.begin(), resetting.end(), span) != resetting.end(); };
    for (const R1000::Light &l : of(in)) {
        // The map holds one colour per place, so a second light at the same spot would overwrite
        // the first unseen. Checking here also makes the map's size equal to the number of lights.
        EXPECT_EQ(s.at.count({l.at.x(), l.at.y()}), 0u) << "two lights at " << l.at.x() << "," << l.at.y();
        s.at[{l.at.x(), l.at.y()}] = l.colour;
    }
    return s;
}

TEST(Ruv1000Rules, Ruv1000MainStripPlacesEveryLightAndAsksOnlyPresentSpans)
{
    const std::vector<RUVBOARD> analogs = List({10, 255, 11, 16, 255, 255, 10, 255});
    // The four entries cover a working board, a stopped one, an empty position and a further
    // working one, through the statuses set below.
    std::vector<RUVBOARD> resources = List({1, 2, 255, 14});
    resources[0].brdStatus = 4;
    resources[1].brdStatus = 3;
    resources[3].brdStatus = 4;
    const std::vector<RUVBOARD> spans = List({5, 255});  // board 1 absent
    R1000::Inputs in;
    in.analogs = &analogs;
    in.resources = &resources;
    in.spans = &spans;
    in.nodeActive = true;
    in.paintValue = 4;
    const Strip s = Lights(&R1000::ruv1000MainLights, in, {{{0, 2}, Read{true, 0x10, 2}}, {{0, 3}, Read{false, 0, 0}}}, {5});
    // Seventeen columns of two lights: 4 for the eight analogue entries, 8 for the spans, 4 for
    // the resources and 1 for the mother board, 34 in all.
    EXPECT_EQ(s.at.size(), size_t(2 * (4 + 8 + 4 + 1)));
    // Board 1 is never asked, board 0 for every span but the resetting one.
    const std::vector<std::pair<int, int>> asked = {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 6}, {0, 7}};
    // Span 5 is missing because it is being reset, and the reads come in rising span order.
    EXPECT_EQ(s.asked, asked);
    struct Light {
        int x, y;
        QColor colour;
    };
    // Even analogue entries sit in the upper row and odd ones below, two to a column: entry 6 is
    // at x = 1 + 10 * 3 = 31, y = 1. Spans start at x 45 and resources at x 132, also 10 apart, so
    // span 5 is at 95 and resource 2 at 152. Span 5 is dark green although its read would have
    // been clear, since the reset is checked first.
    for (const Light &l : std::vector<Light>{
             {1, 1, krig::kGreen}, {1, 10, krig::kDarkGreen}, {11, 1, krig::kGreen}, {11, 10, krig::kGreen},  // analogue 0..3
             {31, 1, krig::kGreen}, {31, 10, krig::kDarkGreen},
             {45, 1, krig::kDarkRed}, {45, 10, krig::kGreen},   // span 0: board 1 absent above, board 0 clear below
             {65, 10, krig::kDarkGreen},                  // span 2 alarmed
             {75, 10, krig::kDarkRed},                    // span 3 read failed
             {95, 1, krig::kDarkRed}, {95, 10, krig::kDarkGreen},  // span 5 resetting
             {132, 1, krig::kDarkRed}, {132, 10, krig::kGreen},    // resource 0 working
             {142, 1, krig::kRed}, {142, 10, krig::kDarkGreen},    // resource 1 stopped
             {152, 1, krig::kDarkRed}, {152, 10, krig::kDarkGreen},  // resource 2 empty
             {184, 1, krig::kDarkRed}, {184, 10, krig::kGreen}}) {  // mother board working
        // The assertion ends the test when the light is missing; the map's at() below would
        // otherwise throw.
        ASSERT_EQ(s.at.count({l.x, l.y}), 1u) << l.x << "," << l.y;
        EXPECT_EQ(s.at.at({l.x, l.y}), l.colour) << l.x << "," << l.y;
    }
    // The extend strip: entries 8 and up, 11 columns.
    std::vector<RUVBOARD> all(30, slotEntry(255));
    // The first and last extend ports are filled. Entry 29 is number 21 of the strip, so it lands
    // in column 10, lower row: x = 1 + 10 * 10 = 101, y = 10.
    all[8] = slotEntry(10);
    all[29] = slotEntry(16);
    in.analogs = &all;
    const Strip ex = Lights(&R1000::extendLights, in, {});
    EXPECT_EQ(ex.at.size(), 22u);
    EXPECT_EQ(ex.at.at({1, 1}), krig::kGreen);
    EXPECT_EQ(ex.at.at({1, 10}), krig::kDarkGreen);
    EXPECT_EQ(ex.at.at({101, 10}), krig::kGreen);
    // The inputs still carry a present span board from the first part, so an empty list shows the
    // extend strip reads no span at all.
    EXPECT_TRUE(ex.asked.empty());
}

TEST(Ruv1000Rules, Ruv300MainStripAsksSpanZeroOfBoardZeroOnly)
{
    const std::vector<RUVBOARD> analogs = List({17, 255, 255, 17});
    std::vector<RUVBOARD> resources = List({1, 1, 1, 1, 1, 1});
    resources[4].brdStatus = 4;
    resources[5].brdStatus = 4;  // past the five run lights
    // Board 1 is present here as well, so its absence from the asked list comes from the rule and
    // not from an empty position.
    const std::vector<RUVBOARD> spans = List({5, 5});
    R1000::Inputs in;
    in.analogs = &analogs;
    in.resources = &resources;
    in.spans = &spans;
    in.nodeActive = true;
    in.paintValue = 2;
    // The one span read is both alarmed and listed as resetting. Had the reset been checked, the
    // read would have been skipped and the asked list would be empty.
    const Strip s = Lights(&R1000::ruv300MainLights, in, {{{0, 0}, Read{true, 1, 2}}}, {0});
    EXPECT_EQ(s.asked, (std::vector<std::pair<int, int>>{{0, 0}}));  // no reset check on the RUV300
    // 32 analogue lights, 2 for the span, 5 resource run lights and 2 for the mother board make
    // 41. An analogue entry has four lights side by side, so 32 means eight entries: positions
    // past the end of the four-entry list still get their lights.
    EXPECT_EQ(s.at.size(), size_t(2 * 16 + 2 + 5 + 2));
    for (int x : {8, 15, 22, 29})
        EXPECT_EQ(s.at.at({x, 1}), krig::kGreen) << x;  // group 0: entries 0 (GSM) and 1 (none)
    EXPECT_EQ(s.at.at({29, 10}), krig::kDarkGreen);
    EXPECT_EQ(s.at.at({38, 10}), krig::kGreen);  // group 1 lower: entry 3
    EXPECT_EQ(s.at.at({136, 1}), krig::kRed);    // the span alarmed
    EXPECT_EQ(s.at.at({136, 10}), krig::kGreen);
    EXPECT_EQ(s.at.count({152, 1}), 0u);   // run lights only
    EXPECT_EQ(s.at.at({152, 10}), krig::kDarkGreen);
    // Run lights are 7 apart, so resource 4 is at 152 + 4 * 7 = 180, the last one. The working
    // resource 5 gets none, as the total above shows.
    EXPECT_EQ(s.at.at({180, 10}), krig::kGreen);  // resource 4
    EXPECT_EQ(s.at.at({196, 1}), krig::kRed);     // mother board status 2, node active
    EXPECT_EQ(s.at.at({196, 10}), krig::kDarkGreen);
}

}  // namespace

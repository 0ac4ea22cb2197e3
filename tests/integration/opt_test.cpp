// The optical board calls against the stand-in MC: the request bytes of
// each call (the two hand-converted configuration writes and the
// self-converting fibre map in particular), settings written and read back
// through mcsim's model, the argument refusals at their boundaries, answers
// that are refused, short or over-full, and the texts of the records.
#include "operations/opt.h"

#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/sysparam.h"

#include "lib_rig.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;

constexpr uint8_t kFiberNode = 0;  // has a fibre board with two fibres
constexpr uint8_t kBareNode = 1;   // has none

using rig::Cat;

// n bytes 1 + 7 i (mod 256): no two neighbours alike.
Bytes Pattern(size_t n, uint8_t seed = 1)
{
    Bytes b(n);
    // With seed 1 the bytes run 1, 8, 15 and so on, and wrap at 256: i = 37 gives 260, stored as
    // 4. As 7 is odd, no value returns within 256 bytes, so a shifted field shows.
    for (size_t i = 0; i < n; ++i)
        b[i] = static_cast<uint8_t>(seed + 7 * i);
    return b;
}

// Lays the bytes over the record as they are, without any conversion. b must hold exactly
// sizeof(Rec) bytes.
template <class Rec>
Rec FromBytes(const Bytes &b)
{
    Rec r;
    EXPECT_EQ(b.size(), sizeof r);
    std::memcpy(&r, b.data(), sizeof r);
    return r;
}

// The memory image of a record, used to compare whole records at once, including fields a test
// does not name.
template <class Rec>
Bytes ToBytes(const Rec &r)
{
    Bytes b(sizeof r);
    std::memcpy(b.data(), &r, sizeof r);
    return b;
}

void SetText(char (&field)[OAM_OPT_TRACE_SIZE], const char *text)
{
    // The rest of the field is cleared first, so a shorter text leaves nothing of an older one. A
    // text as long as the field fills it and gets no NUL.
    std::memset(field, 0, sizeof field);
    std::memcpy(field, text, strnlen(text, sizeof field));
}

// A map of count items; item i: StreamDir dir, board 8 + i % 16, span i % 8,
// fibre i % 2, LoPathNo 0x1200 + i (two different bytes, so a swap shows).
FIBER_MAP_CONFIG Map(uint8_t itemNum, unsigned count, uint8_t dir)
{
    // itemNum is stored as given, apart from count, so a test can claim more or fewer items than
    // it fills. Items from count on stay zero. Item 5, for example, gets board 13, span 5, fibre 1
    // and path 0x1205.
    FIBER_MAP_CONFIG m{};
    m.ItemNum = itemNum;
    for (unsigned i = 0; i < count && i < OAM_OPT_MAP_ITEMS; ++i)
        m.Items[i] = FIBER_MAP_INFO{dir, static_cast<uint8_t>(8 + i % 16), static_cast<uint8_t>(i % 8),
                                    static_cast<uint8_t>(i % 2), static_cast<uint16_t>(0x1200 + i)};
    return m;
}

// The map's wire bytes as the tables give them: items below converted
// count big-endian, the others as they lie in the caller's memory.
Bytes MapWire(const FIBER_MAP_CONFIG &m, unsigned itemNum, unsigned converted)
{
    // The count byte comes from the argument and not from m.ItemNum, so a caller can ask for the
    // capped value.
    Bytes b{static_cast<uint8_t>(itemNum)};
    // All the items are written whatever the count says, since the message has a fixed length.
    for (unsigned i = 0; i < OAM_OPT_MAP_ITEMS; ++i) {
        const FIBER_MAP_INFO &it = m.Items[i];
        // LoPathNo 0x1205 becomes the bytes 12 05 here. In the other branch it keeps the byte
        // order of the machine, 05 12 on a little-endian one.
        if (i < converted) {
            b.insert(b.end(), {it.StreamDir, it.VTrunkBrdNo, it.SpanNo, it.FiberNo, uint8_t(it.LoPathNo >> 8),
                               uint8_t(it.LoPathNo)});
        } else {
            const Bytes raw = ToBytes(it);
            b.insert(b.end(), raw.begin(), raw.end());
        }
    }
    return b;
}

Bytes WithoutSn(Bytes b)
{
    // Clears bytes 4 to 7, the serial number, which differs from request to request and would
    // defeat a comparison with a fixed message. Shorter messages are returned as they are.
    if (b.size() >= 8)
        std::fill(b.begin() + 4, b.begin() + 8, 0);
    return b;
}

// Runs the library against an MC with one node that has a fibre board and one that has none. Tests
// take a Mark, make calls and then look at the recorded requests, the answers or the log lines.
class OptTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("opt", 1000));
        rig::LogEveryModule();
        // The nodes are put into the model before the server starts, so the library finds them
        // complete when it connects.
        for (uint8_t n : {kFiberNode, kBareNode}) {
            mcsim::Node node;
            node.number = n;
            node.ip = "10.0.0." + std::to_string(n + 1);
            node.fiber = n == kFiberNode ? uint8_t{mcsim::kBrdFiberTrunk} : uint8_t{mcsim::kBrdNone};
            ASSERT_TRUE(lib_.mc.network().putNode(node));
        }
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }

    void TearDown() override
    {
        // The library ends first; the log filter and the system settings are shared by the whole
        // process and are then put back for the next test.
        lib_.Finish();
        LOG_FILTER defaults{};
        defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
        OAM_sr_SetLogFilter(&defaults);
        OSys_ResetDefaults();
    }

    // A position in the recorder, to be taken before a call and given to Requests as from; older
    // requests of the same type are then left out.
    size_t Mark() const { return lib_.mc.recorder().size(); }

    // The requests of type mt mcsim received since from (every call here is
    // synchronous: a request is recorded before its answer goes out).
    std::vector<Bytes> Requests(uint16_t mt, size_t from) const
    {
        std::vector<Bytes> out;
        // Matches by message type only, so a test that needs one particular call must narrow the
        // range with from.
        mcsim::Match m = rig::Received(mt);
        m.from = from;
        for (const mcsim::Record &r : lib_.mc.recorder().find(m))
            out.push_back(WithoutSn(r.bytes));
        return out;
    }

    // Changes the board of kFiberNode directly in the model. This is the way to set what the
    // library can only read, such as alarms and the version text.
    template <class F>
    void Edit(F f)
    {
        ASSERT_TRUE(lib_.mc.network().updateNode(kFiberNode, [&](mcsim::Node &n) { f(n.opt); }));
    }

    // The family's lines written since the last call, from the short name
    // on, "E " in front of an error line and "  " in front of the others.
    std::vector<std::string> TakeLines()
    {
        // The number makes each marker unique, because the search covers the whole log from its
        // start. Once the marker is found, the lines queued before it are in the file too.
        const std::string marker = "opt-test-mark " + std::to_string(++marks_) + " \r\n";
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE, "%s", marker.c_str());
        std::string text;
        EXPECT_TRUE(rig::WaitUntil(
            [&] {
                text = lib_.LogText();
                return text.find(marker) != std::string::npos;
            },
            5s));
        std::vector<std::string> out;
        const size_t end = text.find(marker);
        for (size_t pos = consumed_; pos < end;) {
            const size_t eol = text.find('\n', pos);
            // Ends the loop at the marker's own line, whose end lies behind the marker.
            if (eol == std::string::npos || eol > end)
                break;
            const std::string line = text.substr(pos, eol + 1 - pos);
            pos = eol + 1;
            // The blank in front belongs to the search text and is skipped by at + 1 below. The
            // marker, with its hyphen, does not match.
            const size_t at = line.find(" opt_");
            if (at == std::string::npos)
                continue;
            out.push_back((line.compare(4, 4, "$E  ") == 0 ? "E " : "  ") + line.substr(at + 1));
        }
        consumed_ = text.find('\n', end) + 1;
        return out;
    }

    rig::LibRig lib_;
    // Where the next TakeLines starts: the offset just behind the last marker's line.
    size_t consumed_ = 0;
    int marks_ = 0;
};

// ---- Request bytes ---------------------------------------------------------------------

TEST_F(OptTest, RequestBytesFollowTheMessageTables)
{
    uint8_t a = 0, b = 0;
    OPT_HO_CONFIG hoOut{};
    OPT_LO_PATH_CONFIG loOut{};
    OPT_HO_ALARM hoAlarm{};
    OPT_LO_PATH_ALARM loAlarm{};
    FIBER_BRD_INFO info{};
    FIBER_TRANSPORT_CONFIG transport{};
    FIBER_MAP_CONFIG mapOut{};
    // The two records get different seeds, so one sent in place of the other would show in the
    // comparison.
    const Bytes hoBytes = Pattern(sizeof(OPT_HO_CONFIG));
    const Bytes loBytes = Pattern(sizeof(OPT_LO_PATH_CONFIG), 3);
    const auto ho = FromBytes<OPT_HO_CONFIG>(hoBytes);
    const auto lo = FromBytes<OPT_LO_PATH_CONFIG>(loBytes);
    const FIBER_TRANSPORT_CONFIG setTransport{1, 2, 255};
    // The count 200 lies above the 192 items a map holds, while all items are filled. It shows
    // both the cap on the count and the conversion up to the last item.
    FIBER_MAP_CONFIG over = Map(200, OAM_OPT_MAP_ITEMS, 1);
    FIBER_MAP_CONFIG none = Map(0, OAM_OPT_MAP_ITEMS, 1);
    const Bytes overWire = MapWire(over, 192, 192);
    // With a count of 0 no item is converted, yet the whole table still goes out, each LoPathNo in
    // the caller's byte order.
    const Bytes noneWire = MapWire(none, 0, 0);

    const struct {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        // Most of the multi-byte values here are path numbers, sent high byte first.
        // getlowpathconfig for node 0, fibre 1 and path 62 gives 0, 0, 62, 1: the node, the two
        // path bytes, then the fibre.
        Bytes body;  // after the 12-byte head
    } rows[] = {
        {"setfibertype, clock source 3", 0x14E1, [] { return OAM_opt_setfibertype(0, 1, 3); }, {0, 1, 3}},
        {"getfibertype", 0x14E2, [&] { return OAM_opt_getfibertype(0, &a, &b, 1); }, {0}},
        // Node, the whole record, the fibre last: 147 bytes.
        {"sethighorderconfig", 0x14E3, [&] { return OAM_opt_sethighorderconfig(0, 1, ho); }, Cat({{0}, hoBytes, {1}})},
        {"gethighorderconfig", 0x14E4, [&] { return OAM_opt_gethighorderconfig(0, 1, &hoOut, 1); }, {0, 1}},
        // Node, LoPath and 1 big-endian, the record, the fibre: 43 bytes.
        {"setlowpathconfig", 0x14E5, [&] { return OAM_opt_setlowpathconfig(0, 1, 62, lo); },
         Cat({{0, 0, 62, 0, 1}, loBytes, {1}})},
        {"getlowpathconfig", 0x14E6, [&] { return OAM_opt_getlowpathconfig(0, 1, 62, &loOut, 1); }, {0, 0, 62, 1}},
        {"gethighorderalarm", 0x14E7, [&] { return OAM_opt_gethighorderalarm(0, 1, &hoAlarm, 1); }, {0, 1}},
        {"getlowpathalarm", 0x14E8, [&] { return OAM_opt_getlowpathalarm(0, 1, 62, &loAlarm, 1); },
         {0, 0, 62, 0, 1, 1}},
        {"sethighorderloopback", 0x14E9, [] { return OAM_opt_sethighorderloopback(0, 1, 0xA5); }, {0, 0xA5, 1}},
        {"gethighorderloopback", 0x14EA, [&] { return OAM_opt_gethighorderloopback(0, 1, &a, 1); }, {0, 1}},
        {"setlowpathloopback", 0x14EB, [] { return OAM_opt_setlowpathloopback(0, 1, 62, 0x5A); }, {0, 0, 62, 0x5A, 1}},
        {"getlowpathloopback", 0x14EC, [&] { return OAM_opt_getlowpathloopback(0, 1, 62, &a, 1); }, {0, 0, 62, 1}},
        {"activelowpath", 0x14ED, [] { return OAM_opt_activelowpath(0, 1, 62); }, {0, 0, 62, 1}},
        {"deactivelowpath", 0x14EE, [] { return OAM_opt_deactivelowpath(0, 1, 62); }, {0, 0, 62, 1}},
        {"getlowpathactiveflag", 0x14EF, [&] { return OAM_opt_getlowpathactiveflag(0, 1, 62, &a, 1); },
         {0, 0, 62, 1}},
        {"gethighorderconfigflag", 0x14F0, [&] { return OAM_opt_gethighorderconfigflag(0, 1, &a, 1); }, {0, 1}},
        {"getfiberbrdinfo", 0x14F8, [&] { return OAM_opt_getfiberbrdinfo(0, &info, 1); }, {0}},
        {"setlowpathmode", 0x14FB, [] { return OAM_opt_setlowpathmode(0, 0x33); }, {0, 0x33}},
        {"getlowpathmode", 0x14FC, [&] { return OAM_opt_getlowpathmode(0, &a, 1); }, {0}},
        {"setfibertransportconfig", 0x14FD, [&] { return OAM_opt_setfibertransportconfig(0, &setTransport); },
         {0, 1, 2, 255}},
        {"getfibertransportconfig", 0x14FE, [&] { return OAM_opt_getfibertransportconfig(0, &transport, 1); }, {0}},
        // ItemNum 200 goes out as 192 with 192 items converted; 0 with none.
        {"setfibermapconfig 200", 0x14FF, [&] { return OAM_opt_setfibermapconfig(0, &over); }, Cat({{0}, overWire})},
        {"setfibermapconfig 0", 0x14FF, [&] { return OAM_opt_setfibermapconfig(0, &none); }, Cat({{0}, noneWire})},
        {"getfibermapconfig", 0x1530, [&] { return OAM_opt_getfibermapconfig(0, 2, &mapOut, 1); }, {0, 2}},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Taken anew for each row, because two rows share type 0x14FF and the second must not find
        // the request of the first.
        const size_t from = Mark();
        EXPECT_EQ(row.call(), 0) << OAM_sr_lasterr();
        const auto got = Requests(row.mt, from);
        // Exactly one request: a call that sent its message twice would fail here even with the
        // right bytes.
        ASSERT_EQ(got.size(), 1u);
        // Compares the complete message and not just its body, so a wrong head or a wrong total
        // length shows as well.
        EXPECT_EQ(got[0], rig::Msg(row.mt, {row.body}));
    }
    // Only the copy sent is capped: the caller's record is input only.
    EXPECT_EQ(over.ItemNum, 200);
}

// ---- Round trips -------------------------------------------------------------------------

TEST_F(OptTest, BoardSettingsReadBackWhatWasSet)
{
    ASSERT_EQ(OAM_opt_setfibertype(0, 1, 2), 0);
    // Preset to 9, which differs from both expected values, so outputs the call did not write
    // cannot pass.
    uint8_t type = 9, clk = 9;
    ASSERT_EQ(OAM_opt_getfibertype(0, &type, &clk, 1), 0);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(clk, 2);

    ASSERT_EQ(OAM_opt_setlowpathmode(0, 7), 0);
    uint8_t mode = 0;
    ASSERT_EQ(OAM_opt_getlowpathmode(0, &mode, 1), 0);
    EXPECT_EQ(mode, 7);

    // Three different values, so two exchanged fields would be noticed in the byte comparison.
    const FIBER_TRANSPORT_CONFIG set{1, 3, 255};
    ASSERT_EQ(OAM_opt_setfibertransportconfig(0, &set), 0);
    FIBER_TRANSPORT_CONFIG got{};
    ASSERT_EQ(OAM_opt_getfibertransportconfig(0, &got, 1), 0);
    EXPECT_EQ(ToBytes(got), ToBytes(set));

    // Board type and version have no setting call here, so they are placed in the model and must
    // come back through the read.
    Edit([](mcsim::OptBoard &b) {
        b.brdType = 2;
        b.fpgaVer = "FPGA 3.1.4";
    });
    FIBER_BRD_INFO info{};
    ASSERT_EQ(OAM_opt_getfiberbrdinfo(0, &info, 1), 0);
    EXPECT_EQ(info.BrdType, 2);
    // Not set by this test: it is the number of fibres the model's board has.
    EXPECT_EQ(info.FiberNum, 2);
    EXPECT_STREQ(info.FPGA_Ver, "FPGA 3.1.4");
}

TEST_F(OptTest, FibreAndPathSettingsReadBackWhatWasSet)
{
    const auto ho = FromBytes<OPT_HO_CONFIG>(Pattern(sizeof(OPT_HO_CONFIG), 5));
    uint8_t flag = 9;
    // Read before anything is configured: the flag must start at 0 for the 1 after the setting to
    // mean something.
    ASSERT_EQ(OAM_opt_gethighorderconfigflag(0, 1, &flag, 1), 0);
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(OAM_opt_sethighorderconfig(0, 1, ho), 0);
    OPT_HO_CONFIG hoGot{};
    ASSERT_EQ(OAM_opt_gethighorderconfig(0, 1, &hoGot, 1), 0);
    EXPECT_EQ(ToBytes(hoGot), ToBytes(ho));
    ASSERT_EQ(OAM_opt_gethighorderconfigflag(0, 1, &flag, 1), 0);
    EXPECT_EQ(flag, 1);
    // The other fibre is its own.
    ASSERT_EQ(OAM_opt_gethighorderconfig(0, 0, &hoGot, 1), 0);
    // Fibre 0 still reads as all zeros after fibre 1 was configured. hoGot held the pattern of
    // fibre 1 before, so the read must also have replaced each byte that was not zero.
    EXPECT_EQ(ToBytes(hoGot), Bytes(sizeof hoGot, 0));

    ASSERT_EQ(OAM_opt_sethighorderloopback(0, 0, 4), 0);
    uint8_t loop = 0;
    ASSERT_EQ(OAM_opt_gethighorderloopback(0, 0, &loop, 1), 0);
    EXPECT_EQ(loop, 4);

    // The first and the last valid path. Each gets its own seed, path + 1, so 1 for path 0 and 63
    // for path 62.
    for (uint16_t path : {0, 62}) {
        SCOPED_TRACE(path);
        const auto lo = FromBytes<OPT_LO_PATH_CONFIG>(Pattern(sizeof(OPT_LO_PATH_CONFIG), uint8_t(path + 1)));
        ASSERT_EQ(OAM_opt_setlowpathconfig(0, 1, path, lo), 0);
        OPT_LO_PATH_CONFIG loGot{};
        ASSERT_EQ(OAM_opt_getlowpathconfig(0, 1, path, &loGot, 1), 0);
        EXPECT_EQ(ToBytes(loGot), ToBytes(lo));

        // The loopback value also depends on the path, 2 for path 0 and 64 for path 62, so a
        // setting stored under the wrong path is seen.
        ASSERT_EQ(OAM_opt_setlowpathloopback(0, 1, path, uint8_t(path + 2)), 0);
        ASSERT_EQ(OAM_opt_getlowpathloopback(0, 1, path, &loop, 1), 0);
        EXPECT_EQ(loop, path + 2);
    }

    // Activation, and the MC's refusal of a path already in the asked state.
    const struct {
        bool activate;
        int result;
        int lastErr;
        uint8_t flag;
    } steps[] = {{true, 0, 0, 2}, {true, -1, -530, 2}, {false, 0, 0, 0}, {false, -1, -530, 0}};
    // The steps build on each other and must run in this order. The second activation is refused
    // with -530 because the first one left the path active, and the flag stays 2; the same happens
    // with the second deactivation at flag 0.
    for (const auto &s : steps) {
        EXPECT_EQ(s.activate ? OAM_opt_activelowpath(0, 0, 30) : OAM_opt_deactivelowpath(0, 0, 30), s.result);
        // Checked before the next library call, which sets the last error for itself.
        EXPECT_EQ(OAM_sr_lasterr(), s.lastErr);
        uint8_t active = 9;
        ASSERT_EQ(OAM_opt_getlowpathactiveflag(0, 0, 30, &active, 1), 0);
        EXPECT_EQ(active, s.flag);
    }
}

TEST_F(OptTest, AlarmsComeAsTheBoardHasThem)
{
    // The patterns are as long as the records, so a field lost or moved on the way shows in the
    // comparison of the bytes.
    const Bytes hoAlarm = Pattern(sizeof(OPT_HO_ALARM), 9);
    const Bytes loAlarm = Pattern(sizeof(OPT_LO_PATH_ALARM), 11);
    Edit([&](mcsim::OptBoard &b) {
        // The two alarms go to different fibres, high-order to 1 and low-order to 0, the latter on
        // the last path. A read that mixes up fibre or path finds other data.
        std::copy(hoAlarm.begin(), hoAlarm.end(), b.fibers[1].hoAlarm.begin());
        std::copy(loAlarm.begin(), loAlarm.end(), b.fibers[0].lo[62].alarm.begin());
    });
    OPT_HO_ALARM ho{};
    ASSERT_EQ(OAM_opt_gethighorderalarm(0, 1, &ho, 1), 0);
    EXPECT_EQ(ToBytes(ho), hoAlarm);
    OPT_LO_PATH_ALARM lo{};
    ASSERT_EQ(OAM_opt_getlowpathalarm(0, 0, 62, &lo, 1), 0);
    EXPECT_EQ(ToBytes(lo), loAlarm);
}

TEST_F(OptTest, FibreMapReadsBackPerStreamDirection)
{
    FIBER_MAP_CONFIG set = Map(3, 3, 1);
    // Item 1 is turned to the other direction, so the map holds directions 1, 0, 1 and each filter
    // has something to leave out.
    set.Items[1].StreamDir = 0;
    ASSERT_EQ(OAM_opt_setfibermapconfig(0, &set), 0);

    const struct {
        uint8_t dir;
        std::vector<unsigned> items;  // of set, in order
    } rows[] = {{1, {0, 2}}, {0, {1}}, {2, {0, 1, 2}}};  // 2 (both ways): the whole map
    for (const auto &row : rows) {
        SCOPED_TRACE(int{row.dir});
        FIBER_MAP_CONFIG got;
        // The record is filled with 0xEE because the expected one has zeros behind its last item.
        // Items the call leaves unwritten would then differ.
        std::memset(&got, 0xEE, sizeof got);
        ASSERT_EQ(OAM_opt_getfibermapconfig(0, row.dir, &got, 1), 0);
        FIBER_MAP_CONFIG expect{};
        expect.ItemNum = static_cast<uint8_t>(row.items.size());
        // Selected items move up without gaps. For direction 1 the answer has ItemNum 2, with item
        // 0 of the set map first and item 2 second.
        for (size_t i = 0; i < row.items.size(); ++i)
            expect.Items[i] = set.Items[row.items[i]];
        EXPECT_EQ(ToBytes(got), ToBytes(expect));
    }
}

// ---- Refusals ----------------------------------------------------------------------------

TEST_F(OptTest, ArgumentRefusalsSendNothing)
{
    // Valid outputs for the rows that test something else, so that each refusal has just one
    // cause.
    uint8_t a = 0;
    OPT_HO_CONFIG ho{};
    OPT_LO_PATH_CONFIG lo{};
    OPT_HO_ALARM hoAlarm{};
    OPT_LO_PATH_ALARM loAlarm{};
    FIBER_BRD_INFO info{};
    FIBER_TRANSPORT_CONFIG transport{};
    FIBER_MAP_CONFIG map{};

    // Many rows use the first value outside the range, node 8 or path 63;
    // RequestBytesFollowTheMessageTables covers path 62 as accepted. The texts are compared
    // literally, with their uneven blanks before the line end.
    const struct {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        bool paramsFirst;   // a "params:" line before the refusal
        const char *line;   // the refusal, from the short name on
    } rows[] = {
        {"setfibertype n=8", 0x14E1, [] { return OAM_opt_setfibertype(8, 0, 0); }, true,
         "opt_setfibertype >>> invalid param. nodeno >= 8 || fibertype !=(0 / 1) || clksrctype!=(0/1/2) \r\n"},
        {"setfibertype type 2", 0x14E1, [] { return OAM_opt_setfibertype(0, 2, 0); }, true,
         "opt_setfibertype >>> invalid param. nodeno >= 8 || fibertype !=(0 / 1) || clksrctype!=(0/1/2) \r\n"},
        {"setfibertype clock 4", 0x14E1, [] { return OAM_opt_setfibertype(0, 0, 4); }, true,
         "opt_setfibertype >>> invalid param. nodeno >= 8 || fibertype !=(0 / 1) || clksrctype!=(0/1/2) \r\n"},
        {"getfibertype null", 0x14E2, [&] { return OAM_opt_getfibertype(0, &a, nullptr, 1); }, true,
         "opt_getfibertype >>> invalid param. nodeno >= 8 || fibertypep == NULL || clksrctypep == NULL \r\n"},
        {"sethighorderconfig n=8", 0x14E3, [&] { return OAM_opt_sethighorderconfig(8, 0, ho); }, true,
         "opt_sethighorderconfig >>> invalid param. nodeno >= 8 \r\n"},
        {"gethighorderconfig null", 0x14E4, [] { return OAM_opt_gethighorderconfig(0, 0, nullptr, 1); }, true,
         "opt_gethighorderconfig >>> invalid param. nodeno >= 8 || highorderconfigp == NULL \r\n"},
        {"setlowpathconfig 63", 0x14E5, [&] { return OAM_opt_setlowpathconfig(0, 0, 63, lo); }, true,
         "opt_setlowpathconfig >>> invalid param. nodeno >= 8 || LoPath >= 63 \r\n"},
        {"getlowpathconfig 63", 0x14E6, [&] { return OAM_opt_getlowpathconfig(0, 0, 63, &lo, 1); }, true,
         "opt_getlowpathconfig >>> invalid param. nodeno >= 8 || LoPath >= 63 || lopathconfigp == NULL \r\n"},
        {"gethighorderalarm n=8", 0x14E7, [&] { return OAM_opt_gethighorderalarm(8, 0, &hoAlarm, 1); }, true,
         "opt_gethighorderalarm >>> invalid param. nodeno >= 8 || highorderalarmp == NULL \r\n"},
        {"getlowpathalarm 0xFFFF", 0x14E8, [&] { return OAM_opt_getlowpathalarm(0, 0, 0xFFFF, &loAlarm, 1); },
         true, "opt_getlowpathalarm >>> invalid param. nodeno >= 8 || LoPath >= 63 || lowpathalarmp == NULL \r\n"},
        {"sethighorderloopback n=255", 0x14E9, [] { return OAM_opt_sethighorderloopback(255, 0, 1); }, true,
         "opt_sethighorderloopback >>> invalid param. nodeno >= 8 \r\n"},
        {"gethighorderloopback null", 0x14EA, [] { return OAM_opt_gethighorderloopback(0, 0, nullptr, 1); }, true,
         "opt_gethighorderloopback >>> invalid param. nodeno >= 8 || loopbacktypep == NULL \r\n"},
        {"setlowpathloopback 63", 0x14EB, [] { return OAM_opt_setlowpathloopback(0, 0, 63, 1); }, true,
         "opt_setlowpathloopback >>> invalid param. nodeno >= 8  || LoPath >= 63 \r\n"},
        {"getlowpathloopback 63", 0x14EC, [&] { return OAM_opt_getlowpathloopback(0, 0, 63, &a, 1); }, true,
         "opt_getlowpathloopback >>> invalid param. nodeno >= 8  || LoPath >= 63 || loopbacktypep == NULL \r\n"},
        {"activelowpath 63", 0x14ED, [] { return OAM_opt_activelowpath(0, 0, 63); }, true,
         "opt_activelowpath >>> invalid param. nodeno >= 8  || LoPath >= 63 \r\n"},
        {"deactivelowpath n=8", 0x14EE, [] { return OAM_opt_deactivelowpath(8, 0, 0); }, true,
         "opt_deactivelowpath >>> invalid param. nodeno >= 8 || LoPath >= 63 \r\n"},
        {"getlowpathactiveflag 63", 0x14EF, [&] { return OAM_opt_getlowpathactiveflag(0, 0, 63, &a, 1); }, true,
         "opt_getlowpathactiveflag >>> invalid param. nodeno >= 8 || LoPath >= 63 || activeflagp == NULL \r\n"},
        {"gethighorderconfigflag null", 0x14F0, [] { return OAM_opt_gethighorderconfigflag(0, 0, nullptr, 1); },
         true, "opt_gethighorderconfigflag >>> invalid param. nodeno >= 8 || configflagp == NULL \r\n"},
        {"getfiberbrdinfo n=8", 0x14F8, [&] { return OAM_opt_getfiberbrdinfo(8, &info, 1); }, true,
         "opt_getfiberbrdinfo >>> invalid param. nodeno >= 8 || brdinfop == NULL\r\n"},
        {"setlowpathmode n=8", 0x14FB, [] { return OAM_opt_setlowpathmode(8, 0); }, true,
         "opt_setlowpathmode >>> invalid param. nodeno >= 8 \r\n"},
        {"getlowpathmode null", 0x14FC, [] { return OAM_opt_getlowpathmode(0, nullptr, 1); }, true,
         "opt_getlowpathmode >>> invalid param. nodeno >= 8 || modep == NULL \r\n"},
        // These two print the record in their parameter line: the refusal comes alone.
        {"setfibertransportconfig null", 0x14FD, [] { return OAM_opt_setfibertransportconfig(0, nullptr); }, false,
         "opt_setfibertransportconfig >>> invalid param. nodeno >= 8 || pConfig=NULL\r\n"},
        {"setfibertransportconfig n=8", 0x14FD, [&] { return OAM_opt_setfibertransportconfig(8, &transport); },
         false, "opt_setfibertransportconfig >>> invalid param. nodeno >= 8 || pConfig=NULL\r\n"},
        {"getfibertransportconfig null", 0x14FE, [] { return OAM_opt_getfibertransportconfig(0, nullptr, 1); }, true,
         "opt_getfibertransportconfig >>> invalid param. nodeno >= 8 || pConfig == NULL \r\n"},
        {"setfibermapconfig null", 0x14FF, [] { return OAM_opt_setfibermapconfig(0, nullptr); }, false,
         "opt_setfibermapconfig >>> invalid param. nodeno >= 8 || pConfig=NULL\r\n"},
        {"getfibermapconfig n=8", 0x1530, [&] { return OAM_opt_getfibermapconfig(8, 0, &map, 1); }, true,
         "opt_getfibermapconfig >>> invalid param. nodeno >= 8 || pConfig == NULL \r\n"},
    };
    // Taken once for all rows, since the count of requests is checked only after the last of them.
    const size_t from = Mark();
    // Drops the lines logged before the first row, so that each row's count is its own.
    TakeLines();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(row.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_PARAM);
        const auto lines = TakeLines();
        // An exact count, so an extra line, such as a second error report for one refusal, fails
        // as well.
        ASSERT_EQ(lines.size(), row.paramsFirst ? 2u : 1u);
        if (row.paramsFirst) {
            // rfind with position 0 tests only the beginning of the line: it must be an ordinary
            // one and not an error.
            EXPECT_EQ(lines[0].rfind("  opt_", 0), 0u) << lines[0];
        }
        EXPECT_EQ(lines.back(), std::string("E ") + row.line);
    }
    // A read after the refusals: had any of them been sent, it would be recorded by now.
    ASSERT_EQ(OAM_opt_getlowpathmode(0, &a, 0), 0);
    // Type 0x14FC is allowed one request, the read just made. Its own refused row must not have
    // added a second.
    for (const auto &row : rows)
        EXPECT_TRUE(Requests(row.mt, from).size() == (row.mt == 0x14FC ? 1u : 0u)) << row.what;
}

// The lines of a few calls, from the short name on.
TEST_F(OptTest, LinesShowArgumentsAndAnswers)
{
    uint8_t a = 0, b = 0;
    FIBER_BRD_INFO info{};
    const FIBER_TRANSPORT_CONFIG transport{1, 2, 255};
    FIBER_TRANSPORT_CONFIG transportOut{};
    // One item only, so that the expected parameter line stays short. Its LoPathNo 0x1200 is
    // printed as 4608, the value as the caller gave it and not in message order.
    FIBER_MAP_CONFIG map = Map(1, 1, 1);

    // The rows depend on their order: the fibre type and the transport settings read back are
    // those set by the row before. Moving a read in front of its setting changes the expected
    // text.
    const struct {
        const char *what;
        std::function<int()> call;
        std::vector<std::string> lines;  // each among the call's lines; none at all when empty
    } rows[] = {
        {"setfibertype", [] { return OAM_opt_setfibertype(0, 1, 3); },
         {"  opt_setfibertype >>> params: n=0, fibertype=1, clksrctype=3 \r\n", "  opt_setfibertype >>> Ok. \r\n"}},
        {"getfibertype", [&] { return OAM_opt_getfibertype(0, &a, &b, 1); },
         {"  opt_getfibertype >>> Ok. n=0, Ret[fibertypep=1, clksrctypep=3] \r\n"}},
        {"setfibertransportconfig", [&] { return OAM_opt_setfibertransportconfig(0, &transport); },
         {"  opt_setfibertransportconfig >>> params: n=0, pConfig<in=1,out=2,loop=255> \r\n"}},
        {"getfibertransportconfig", [&] { return OAM_opt_getfibertransportconfig(0, &transportOut, 1); },
         {"  opt_getfibertransportconfig >>> Ok. n=0, Ret[pConfig<in=1,out=2,loop=255>] \r\n"}},
        {"setfibermapconfig", [&] { return OAM_opt_setfibermapconfig(0, &map); },
         {"  opt_setfibermapconfig >>> params: n=0, pConfig<ItemNum=1, "
          "0<StreamDir=1,VTrunkBrdNo=8,SpanNo=0,FiberNo=0,LoPathNo=4608> >  \r\n"}},
        {"getlowpathactiveflag", [&] { return OAM_opt_getlowpathactiveflag(0, 1, 5, &a, 1); },
         {"  opt_getlowpathactiveflag >>> Ok. n=0, LoPath=5, Ret[activeflag=0] \r\n"}},
        // The MC's version text fills its field without a NUL: shown up to the field's end.
        {"getfiberbrdinfo", [&] { return OAM_opt_getfiberbrdinfo(0, &info, 1); },
         {"  opt_getfiberbrdinfo >>> Ok. n=0, Ret[BrdType=1, FiberNum=2, FPGA_Ver=" + std::string(256, 'v') +
          "] \r\n"}},
        {"log flag 0", [&] { return OAM_opt_getlowpathmode(0, &a, 0); }, {}},
    };
    // 300 characters for a field of 256, so the copy fills it to the end. The printed text must
    // stop there and not run on into other memory.
    Edit([](mcsim::OptBoard &board) { board.fpgaVer = std::string(300, 'v'); });
    // Discards earlier lines; otherwise the row with log flag 0, which must log nothing, could
    // find some.
    TakeLines();
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        ASSERT_EQ(row.call(), 0) << OAM_sr_lasterr();
        const auto lines = TakeLines();
        if (row.lines.empty()) {
            EXPECT_TRUE(lines.empty()) << lines.front();
        }
        // Each wanted line only has to be present. Other lines of the call, and their order, are
        // not checked here.
        for (const std::string &want : row.lines)
            EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << want;
    }
}

// ---- Answers -------------------------------------------------------------------------------

TEST_F(OptTest, FailedOrShortAnswersLeaveTheRecordAlone)
{
    const struct {
        const char *what;
        // An empty script has mt 0 and is not installed; that row needs none, because the model
        // itself refuses a node without a fibre board.
        mcsim::Script script;
        uint8_t node;
        int lastErr;
    } rows[] = {
        {"MC refusal 0x0005", {.mt = 0x14E4, .times = 1, .ret = 5}, kFiberNode, 5},
        {"body cut short", {.mt = 0x14E4, .times = 1, .truncateTo = 14 + 100}, kFiberNode, -32000},
        {"node without a fibre board", {}, kBareNode, -559},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // Each script serves a single answer, so it is used up by the call below and does not
        // reach the next row.
        if (row.script.mt != 0)
            lib_.mc.script(row.script);
        OPT_HO_CONFIG cfg;
        // A fill that is not zero reveals a partly copied answer as well as a record that was
        // cleared on failure.
        std::memset(&cfg, 0xEE, sizeof cfg);
        EXPECT_EQ(OAM_opt_gethighorderconfig(row.node, 0, &cfg, 1), -1);
        EXPECT_EQ(OAM_sr_lasterr(), row.lastErr);
        EXPECT_EQ(ToBytes(cfg), Bytes(sizeof cfg, 0xEE));
    }
}

// An answer claiming 250 items reaches the caller as 192, each converted.
TEST_F(OptTest, OverFullMapAnswerIsCappedForTheCaller)
{
    FIBER_MAP_CONFIG sent = Map(250, OAM_OPT_MAP_ITEMS, 2);
    // The answer's count byte says 250, but the table has only its 192 items, all in message byte
    // order.
    const Bytes wire = MapWire(sent, 250, OAM_OPT_MAP_ITEMS);
    lib_.mc.script({.mt = 0x1530, .times = 1, .ret = 0, .body = wire});
    FIBER_MAP_CONFIG got{};
    ASSERT_EQ(OAM_opt_getfibermapconfig(0, 2, &got, 1), 0);
    // The expected record is the one sent with only its count changed, so every LoPathNo must be
    // back in the caller's byte order, up to the last item.
    sent.ItemNum = OAM_OPT_MAP_ITEMS;
    EXPECT_EQ(ToBytes(got), ToBytes(sent));
}

// ---- Texts ------------------------------------------------------------------------------------

TEST(OptText, RecordsPrintAsNestedGroups)
{
    // The line type chooses the paths that are printed: 1 gives STS0 to STS2, 2 gives a single
    // STS, and 5 leaves the group empty. Each field gets a different number, so a value under the
    // wrong name shows.
    OPT_HO_CONFIG ho{};
    SetText(ho.J0.LocalAPId, "ABCDEFGHIJKLMNOP");  // full: no NUL inside the field
    SetText(ho.J0.RemoteAPId, "R0");
    ho.B1 = 1;
    ho.B2 = 2;
    ho.RDI = 3;
    ho.AIS = 4;
    // All paths are filled, even those a line type leaves out, so a path printed by mistake would
    // put extra text into the result.
    for (uint8_t k = 0; k < OAM_OPT_HOPATH_NUM; ++k) {
        const std::string p = "P" + std::to_string(k), q = "Q" + std::to_string(k);
        SetText(ho.HoPath[k].J1.LocalAPId, p.c_str());
        SetText(ho.HoPath[k].J1.RemoteAPId, q.c_str());
        ho.HoPath[k].B3 = uint8_t(10 + k);
        ho.HoPath[k].C2 = OPT_SIGNAL_LABEL{uint8_t(20 + k), uint8_t(30 + k)};
        ho.HoPath[k].RDI = uint8_t(40 + k);
    }
    // The %d is replaced by lineOf and never reaches a printf. The closing ',>,' belongs to the
    // expected form: each group ends with a comma.
    const std::string line = "LineMulCfg<LineType=%d, SOH<J0<LocalAPId=ABCDEFGHIJKLMNOP,RemoteAPId=R0>,"
                             "BIP<B1=1,B2=2>,Alarm<AIS=4,RDI=3>,>,>,";
    // The text of path k from the numbers set above: path 1 has B3=11, C2 with Local=21 and
    // Remote=31, and RDI=41.
    auto path = [](const char *label, int k) {
        return std::string(label) + "<J1<LocalAPId=P" + std::to_string(k) + ",RemoteAPId=Q" + std::to_string(k) +
               ">,B3<B3=" + std::to_string(10 + k) + ">,C2<Local=" + std::to_string(20 + k) +
               ", Remote=" + std::to_string(30 + k) + ">,Alarm<RDI=" + std::to_string(40 + k) + ">,>,";
    };
    // Works on a copy of line, so one template serves all the line types.
    auto lineOf = [&](int type) {
        std::string s = line;
        s.replace(s.find("%d"), 2, std::to_string(type));
        return s;
    };

    OPT_LO_PATH_CONFIG lo{};
    lo.LoType = 1;
    SetText(lo.J2.LocalAPId, "a");
    SetText(lo.J2.RemoteAPId, "b");
    lo.V5 = OPT_SIGNAL_LABEL{5, 6};
    lo.RDI = 7;
    lo.FrameType = 3;

    OPT_HO_ALARM alarm{};
    // Copied over the first nine bytes of the record. The expected text gives their order, from
    // RDI=1 to B2=9, so a changed member order in the struct fails here.
    const uint8_t lineAlarms[] = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::memcpy(&alarm, lineAlarms, sizeof lineAlarms);
    SetText(alarm.J0, "j0");
    alarm.LineType = 2;
    // The same for the first path, from RDI=11 to C2=18; J1 is text and is set separately.
    const uint8_t pathAlarms[] = {11, 12, 13, 14, 15, 16, 17, 18};
    std::memcpy(&alarm.HoPath[0], pathAlarms, sizeof pathAlarms);
    SetText(alarm.HoPath[0].J1, "j1");
    alarm.HoPath[1].RDI = 99;  // not selected by LineType 2

    OPT_LO_PATH_ALARM loAlarm{1, 31, 2, {}};
    SetText(loAlarm.J2, "t");

    const FIBER_MAP_CONFIG map = Map(2, 2, 1);

    const struct {
        const char *what;
        // The rows for the high-order configuration set LineType in the shared ho before they
        // print, so they do not depend on the row before them.
        std::function<void(TextBuf &)> print;
        std::string expect;
    } rows[] = {
        {"three paths", [&](TextBuf &t) { ho.LineType = 1; OptPrintHoConfig(t, ho, "highorderconfig"); },
         "highorderconfig<" + lineOf(1) + "HoPathCfg<" + path("STS0", 0) + path("STS1", 1) + path("STS2", 2) +
             ">,>,"},
        {"one path", [&](TextBuf &t) { ho.LineType = 2; OptPrintHoConfig(t, ho, "highorderconfig"); },
         "highorderconfig<" + lineOf(2) + "HoPathCfg<" + path("STS", 0) + ">,>,"},
        {"no path", [&](TextBuf &t) { ho.LineType = 5; OptPrintHoConfig(t, ho, "highorderconfig"); },
         "highorderconfig<" + lineOf(5) + "HoPathCfg<>,>,"},
        {"default label", [&](TextBuf &t) { ho.LineType = 5; OptPrintHoConfig(t, ho, nullptr); },
         "HoCfg<" + lineOf(5) + "HoPathCfg<>,>,"},
        {"low-order path", [&](TextBuf &t) { OptPrintLoPathConfig(t, lo, "lopathconfig"); },
         "lopathconfig<LoType=1, MapC12<J2<LocalAPId=a,RemoteAPId=b>,V5<Local=5, Remote=6>,Alarm<RDI=7>,"
         "SpanCfg<FrameType=3>,>,>,"},
        {"high-order alarms", [&](TextBuf &t) { OptPrintHoAlarm(t, alarm, "highorderalarm"); },
         "highorderalarm<LineType=2, LineAlarm<RDI=1,AIS=2,REI=3,LOS=4,LOF=5,OOF=6,TIM=7,B1=8,B2=9,J0=j0>,"
         "STS<RDI=11,AIS=12,LOP=13,LOM=14,TIM=15,PSLM=16,B3=17,C2=18,J1=j1>,>"},
        {"low-order alarms", [&](TextBuf &t) { OptPrintLoPathAlarm(t, loAlarm, "lowpathalarm"); },
         "lowpathalarm<LoType=1, MapC12<MapC12Alarm=31,V5=2,J2=t>,>,"},
        {"map", [&](TextBuf &t) { OptPrintFiberMap(t, map, "pConfig"); },
         "pConfig<ItemNum=2, 0<StreamDir=1,VTrunkBrdNo=8,SpanNo=0,FiberNo=0,LoPathNo=4608> "
         "1<StreamDir=1,VTrunkBrdNo=9,SpanNo=1,FiberNo=1,LoPathNo=4609> > "},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.what);
        // A new buffer for each row, since the printers append to what is already there.
        TextBuf t;
        row.print(t);
        EXPECT_EQ(std::string(t.c_str()), row.expect);
    }
}

// A whole map does not fit a log text: it stops with "..." at the first item
// that does not fit, and an ItemNum above 192 shows as 192.
TEST(OptText, LongMapStopsAtTheLogTextLimit)
{
    const FIBER_MAP_CONFIG map = Map(255, OAM_OPT_MAP_ITEMS, 2);
    TextBuf t;
    // An item takes at least 62 characters, so 192 of them need more than 11900 and cannot fit.
    // The printer must report the stop to its caller.
    EXPECT_EQ(OptPrintFiberMap(t, map, "pConfig"), -1);
    const std::string text = t.c_str();
    EXPECT_EQ(text.rfind("pConfig<ItemNum=192, 0<StreamDir=2,", 0), 0u);
    ASSERT_GT(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 3), "...");
    // The limit includes the mark, so the items have to end early enough to leave room for the
    // three dots.
    EXPECT_LT(text.size(), 8192u);
    // The last item shown is whole.
    const std::string before = text.substr(0, text.size() - 3);
    // A complete item ends with "> ", so a cut inside an item would leave something else in front
    // of the mark.
    EXPECT_EQ(before.substr(before.size() - 2), "> ");
}

TEST(OptText, MapConversionCapsAndSwapsOnlyTheCountedItems)
{
    // The rows stand on both sides of the limit: 192 is kept, while 193 and 255 both become 192
    // with every item swapped. For 0 nothing may change.
    const struct {
        uint8_t itemNum;
        unsigned swapped;
    } rows[] = {{0, 0}, {1, 1}, {191, 191}, {192, 192}, {193, 192}, {255, 192}};
    for (const auto &row : rows) {
        SCOPED_TRACE(int{row.itemNum});
        FIBER_MAP_CONFIG m = Map(row.itemNum, OAM_OPT_MAP_ITEMS, 0);
        // A copy from before the call, needed because OptFiberMapConv changes the record in place.
        const FIBER_MAP_CONFIG before = m;
        OptFiberMapConv(m);
        EXPECT_EQ(m.ItemNum, row.swapped);
        for (unsigned i = 0; i < OAM_OPT_MAP_ITEMS; ++i) {
            const uint16_t v = before.Items[i].LoPathNo;
            const uint16_t got = m.Items[i].LoPathNo;
            // With a count of 1, item 0 turns from 0x1200 to 0x0012 while item 1 stays 0x1201.
            // Items past the count must be left as they were.
            ASSERT_EQ(got, i < row.swapped ? NetSwap16(v) : v) << i;
        }
    }
}

}  // namespace

// Log call, filter, line layout, bounded append, board-type modules and
// system parameters. Lines are taken from the queue of a writer whose
// threads are not started, so nothing here depends on timing.
#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/sysparam.h"

#include <telvord.h>

#include "log_clock.h"

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono;

// The filter as the library holds it at load, read before any test changes it.
const std::array<uint8_t, OAM_LOG_FILTER_SIZE> kLoadFilter = [] {
    std::array<uint8_t, OAM_LOG_FILTER_SIZE> f{};
    // Runs during static initialisation, before main starts any test, so it captures the filter
    // before a test can replace it.
    for (unsigned i = 0; i < f.size(); ++i)
        f[i] = OLog_FilterByte(i);
    return f;
}();

// Empties a writer's queue, so that Free has nothing to write into a folder.
void Discard(COamLog &log)
{
    // A null target throws the line away, and a negative result means the queue is empty.
    while (log.TakeLine(nullptr) >= 0) {
    }
}

// Installs the filter for the whole process rather than for one writer, so a test that calls this
// has to put the load-time filter back.
void SetFilter(const std::array<uint8_t, OAM_LOG_FILTER_SIZE> &bytes)
{
    LOG_FILTER f;
    std::memcpy(f.sw, bytes.data(), bytes.size());
    OAM_sr_SetLogFilter(&f);
}

// A writer with a small queue and a fixed clock, never started.
class LogLines : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The clock reads now_ on each call, so a test can move the time by assigning to it after
        // SetUp.
        log_.SetClock([this] { return now_.load(); });
        ASSERT_EQ(log_.Init(64, 1 << 20), 0);
    }
    void TearDown() override
    {
        // Undoes whatever filter the test installed, since the next test expects the load-time
        // one.
        SetFilter(kLoadFilter);
        // Has to come before Free, which would otherwise have queued lines to write out.
        Discard(log_);
        log_.Free();
    }

    // The one line the last call queued, or "" when it was dropped.
    std::string Take()
    {
        std::string line;
        if (log_.TakeLine(&line) < 0)
            return "";
        // A second take must find nothing, so a call that queued two lines fails here instead of
        // disturbing the next check.
        EXPECT_LT(log_.TakeLine(nullptr), 0) << "more than one line queued";
        return line;
    }

    std::atomic<system_clock::time_point> now_{LocalTimePoint(2024, 3, 10, 12, 34, 56, 789123)};
    COamLog log_;
};

// Byte 0 switches logging, byte 2 error lines, and module m has byte 3 + m, so bytes 3 and 14 are
// modules 0 (SYS) and 11 (ALAM).
TEST(LogFilterDefaults, LoadTimeFilterHasLoggingErrorsSysAndAlarmOn)
{
    for (unsigned i = 0; i < OAM_LOG_FILTER_SIZE; ++i) {
        const bool on = i == 0 || i == 2 || i == 3 || i == 14;
        EXPECT_EQ(kLoadFilter[i], on ? 1 : 0) << "byte " << i;
    }
}

struct FilterCase {
    const char *what;
    // Filter bytes 0, 1 and 2: logging on, errors only, and error lines.
    uint8_t on, errOnly, err;
    // Module numbers; module m sets byte 3 + m, so 12 sets byte 15.
    std::vector<unsigned> modulesOn;
    uint32_t level;
    bool kept;
};

// The cases fix the order of the decisions. Logging off drops all lines, then mute drops a line
// even if it is forced or an error, then force keeps it. With errors only set, an error line is
// kept without looking at byte 2 and an ordinary line is dropped. Otherwise error lines follow
// byte 2 and ordinary lines follow their module's byte. Modules 13 and 15 have no byte, so their
// ordinary lines are dropped.
TEST_F(LogLines, FilterTruthTable)
{
    const std::vector<unsigned> all = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    const FilterCase cases[] = {
        {"defaults: COM line dropped", 1, 0, 1, {0, 11}, LOG_MOD_COM, false},
        {"defaults: COM error line kept", 1, 0, 1, {0, 11}, LOG_MOD_COM | LOG_ERR, true},
        {"defaults: ALAM line kept", 1, 0, 1, {0, 11}, LOG_MOD_ALAM, true},
        {"defaults: SYS line kept", 1, 0, 1, {0, 11}, LOG_MOD_SYS, true},
        {"module switch on", 1, 0, 0, {1}, LOG_MOD_COM, true},
        {"error lines off beat the module switch", 1, 0, 0, {1}, LOG_MOD_COM | LOG_ERR, false},
        {"error lines on without the module", 1, 0, 1, {}, LOG_MOD_COM | LOG_ERR, true},
        {"errors only: ordinary line dropped", 1, 1, 1, all, LOG_MOD_COM, false},
        {"errors only: byte 2 not consulted", 1, 1, 0, {}, LOG_MOD_COM | LOG_ERR, true},
        {"force with everything off", 1, 0, 0, {}, LOG_MOD_COM | LOG_FORCE, true},
        {"force beats errors only", 1, 1, 0, {}, LOG_MOD_MB | LOG_FORCE, true},
        {"logging off drops forced lines", 0, 0, 1, all, LOG_MOD_COM | LOG_FORCE, false},
        {"logging off drops error lines", 0, 0, 1, all, LOG_MOD_COM | LOG_ERR, false},
        {"logging off drops ordinary lines", 0, 0, 1, all, LOG_MOD_SYS, false},
        {"mute drops an ordinary line", 1, 0, 1, all, LOG_MOD_COM | LOG_MUTE, false},
        {"mute beats force and error", 1, 0, 1, all, LOG_MOD_COM | LOG_MUTE | LOG_FORCE | LOG_ERR, false},
        {"module 12 follows byte 15", 1, 0, 0, {12}, LOG_MOD_MOBL, true},
        {"module 12 off", 1, 0, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, LOG_MOD_MOBL, false},
        {"module 13 has no switch", 1, 0, 0, all, 13, false},
        {"module 15 has no switch", 1, 0, 0, all, 15, false},
        {"module 13 error line", 1, 0, 1, {}, 13 | LOG_ERR, true},
        {"module 13 forced", 1, 0, 0, {}, 13 | LOG_FORCE, true},
        {"link number does not change the verdict", 1, 0, 0, {4}, LOG_MOD_PRD | LOG_LINK(7), true},
    };
    for (const auto &c : cases) {
        // Starts from all zeros for each case, so no switch is inherited from the one before.
        std::array<uint8_t, OAM_LOG_FILTER_SIZE> f{};
        f[0] = c.on;
        f[1] = c.errOnly;
        f[2] = c.err;
        for (unsigned m : c.modulesOn)
            f[3 + m] = 1;
        SetFilter(f);
        // Returns 0 whether the line is kept or dropped; the verdict shows only in the queue.
        EXPECT_EQ(OLog_Printf(&log_, c.level, "case %s\r\n", c.what), 0);
        const std::string line = Take();
        EXPECT_EQ(!line.empty(), c.kept) << c.what;
        // The separate query must agree with what the log call really did.
        EXPECT_EQ(OLog_Wanted(c.level), c.kept) << c.what;
    }
}

// The start of a line takes 8 characters: the module tag right-aligned in 4, then "$E" or two
// blanks, then two more blanks. The link prefix has at least two digits, so 1 prints as 01 and 255
// as it is, and it is absent when no link is given.
TEST_F(LogLines, LayoutOfTagMarkStampAndLinkPrefix)
{
    struct Case {
        uint32_t level;
        const char *expect;
    } const cases[] = {
        {LOG_MOD_SYS, " SYS    [12:34:56.789] msg \r\n"},
        {LOG_MOD_COM | LOG_ERR | LOG_LINK(1), " COM$E  [12:34:56.789] ONetCom[01] msg \r\n"},
        {LOG_MOD_MB | LOG_LINK(12), "  MB    [12:34:56.789] ONetCom[12] msg \r\n"},
        {LOG_MOD_MC | LOG_LINK(255), "  MC    [12:34:56.789] ONetCom[255] msg \r\n"},
        {LOG_MOD_PRD, " PRD    [12:34:56.789] msg \r\n"},
        {LOG_MOD_PRI, " PRI    [12:34:56.789] msg \r\n"},
        {LOG_MOD_SS7, " SS7    [12:34:56.789] msg \r\n"},
        {LOG_MOD_XOIP, "XOIP    [12:34:56.789] msg \r\n"},
        {LOG_MOD_SIP, " SIP    [12:34:56.789] msg \r\n"},
        {LOG_MOD_AG, "  AG    [12:34:56.789] msg \r\n"},
        {LOG_MOD_M3G, " M3G    [12:34:56.789] msg \r\n"},
        {LOG_MOD_ALAM | LOG_ERR, "ALAM$E  [12:34:56.789] msg \r\n"},
        {LOG_MOD_MOBL, "MOBL    [12:34:56.789] msg \r\n"},
        {13, "UNKN    [12:34:56.789] msg \r\n"},
        {15 | LOG_ERR, "UNKN$E  [12:34:56.789] msg \r\n"},
    };
    for (const auto &c : cases) {
        // Force gets the lines past the load-time filter, which has most modules off, and it
        // leaves no mark in the text.
        OLog_Printf(&log_, c.level | LOG_FORCE, "%s \r\n", "msg");
        EXPECT_EQ(Take(), c.expect);
    }
}

TEST_F(LogLines, TimeStampPadsEveryField)
{
    // 6999 microseconds must show as .006: the fraction is cut to milliseconds, not rounded up to
    // .007.
    now_ = LocalTimePoint(2024, 1, 2, 3, 4, 5, 6999);
    OLog_Printf(&log_, LOG_MOD_SYS, "x\r\n");
    EXPECT_EQ(Take(), " SYS    [03:04:05.006] x\r\n");
}

// The limit kLogStampedMax covers the time stamp, link prefix, message and line end, but not the
// 8-character tag in front. A longer line loses message characters and still ends in "\r\n".
TEST_F(LogLines, OverlongLinesAreCutAndKeepTheirLineEnd)
{
    const std::string stamp = "[12:34:56.789] ";
    // The message may use what the 15-character stamp leaves. A text of fits - 2 plus "\r\n"
    // therefore just fits, while fits - 1 is one character too long.
    const size_t fits = kLogStampedMax - stamp.size();  // message characters that fit exactly
    struct Case {
        size_t msgLen;  // characters before "\r\n"
        uint32_t link;
    } const cases[] = {{fits - 2, 0}, {fits - 1, 0}, {9000, 0}, {20000, 3}};
    for (const auto &c : cases) {
        const std::string msg(c.msgLen, 'a');
        // Link 0 is the same as giving no link, so those lines carry no prefix.
        OLog_Printf(&log_, LOG_MOD_SYS | LOG_LINK(c.link), "%s\r\n", msg.c_str());
        const std::string line = Take();
        const std::string prefix = " SYS    " + stamp + (c.link ? "ONetCom[03] " : "");
        const std::string whole = prefix + msg + "\r\n";
        if (whole.size() <= 8 + kLogStampedMax) {
            EXPECT_EQ(line, whole) << c.msgLen;
        } else {
            ASSERT_EQ(line.size(), 8 + kLogStampedMax) << c.msgLen;
            EXPECT_EQ(line.substr(0, prefix.size()), prefix);
            // The last message character sits directly before the line end, so the cut was made in
            // the message.
            EXPECT_EQ(line.substr(line.size() - 3), "a\r\n");
        }
    }
}

TEST_F(LogLines, NothingIsLoggedBeforeTheWriterExistsNorAfterItIsFreed)
{
    // Never initialised at this point; the line logged to it must vanish rather than wait for
    // Init.
    COamLog fresh;
    EXPECT_FALSE(fresh.Ready());
    EXPECT_EQ(OLog_Printf(&fresh, LOG_MOD_SYS | LOG_FORCE | LOG_ERR, "early\r\n"), 0);
    EXPECT_EQ(OLog_Printf(nullptr, LOG_MOD_SYS | LOG_FORCE, "no writer\r\n"), 0);
    ASSERT_EQ(fresh.Init(8, 4096), 0);
    EXPECT_TRUE(fresh.Ready());
    EXPECT_LT(fresh.TakeLine(nullptr), 0) << "a line from before Init was kept";
    OLog_Printf(&fresh, LOG_MOD_SYS, "now\r\n");
    // Also empties the queue, so the Free that follows has no line to write.
    EXPECT_GT(fresh.TakeLine(nullptr), 0);
    ASSERT_EQ(fresh.Free(), 0);
    EXPECT_FALSE(fresh.Ready());
    OLog_Printf(&fresh, LOG_MOD_SYS | LOG_FORCE, "late\r\n");
    EXPECT_LT(fresh.TakeLine(nullptr), 0);
}

TEST_F(LogLines, FullQueueLosesLinesAndCountsThem)
{
    COamLog small;
    ASSERT_EQ(small.Init(2, 4096), 0);
    for (int i = 0; i < 3; ++i)
        OLog_Printf(&small, LOG_MOD_SYS, "line %d\r\n", i);
    EXPECT_EQ(small.LostLines(), 1u);
    std::string line;
    ASSERT_GT(small.TakeLine(&line), 0);
    EXPECT_NE(line.find("line 0"), std::string::npos);
    ASSERT_GT(small.TakeLine(&line), 0);
    EXPECT_NE(line.find("line 1"), std::string::npos);
    EXPECT_LT(small.TakeLine(&line), 0);
}

// The filter does not belong to a writer, so one set beforehand governs a writer initialised
// later. Passing null returns 0 and leaves the filter as it was.
TEST_F(LogLines, FilterSetBeforeInitAppliesFromTheFirstLineAndNullChangesNothing)
{
    std::array<uint8_t, OAM_LOG_FILTER_SIZE> f{};
    f[0] = 1;
    f[3 + LOG_MOD_COM] = 1;
    // A value other than 0 or 1 shows that bytes are stored as given, without being reduced to a
    // switch.
    f[112] = 9;
    SetFilter(f);
    EXPECT_EQ(OAM_sr_SetLogFilter(nullptr), 0);
    for (unsigned i = 0; i < OAM_LOG_FILTER_SIZE; ++i)
        EXPECT_EQ(OLog_FilterByte(i), f[i]) << i;
    EXPECT_FALSE(OLog_BrdPollLogOn());
    COamLog later;
    ASSERT_EQ(later.Init(8, 4096), 0);
    OLog_Printf(&later, LOG_MOD_SYS, "sys\r\n");
    EXPECT_LT(later.TakeLine(nullptr), 0);
    OLog_Printf(&later, LOG_MOD_COM, "com\r\n");
    EXPECT_GT(later.TakeLine(nullptr), 0);
    f[LOG_FLT_BRDPOLL] = 1;
    SetFilter(f);
    EXPECT_TRUE(OLog_BrdPollLogOn());
}

// Text is added only while the new length stays below 8192 and below the buffer's capacity, so
// 8190 + 1 is accepted and 8190 + 2 is refused. A refusal appends "..." if the mark fits: with
// capacity 10, 3 + 7 is refused and becomes 6 characters, but after 7 characters the mark and its
// terminator would need 11 bytes.
TEST(LogAppendText, BoundedBy8192AndByTheBuffer)
{
    struct Case {
        size_t textLen, pieceLen, capacity;
        int rc;
        size_t resultLen;
        bool dots;
    } const cases[] = {
        {8190, 1, kLogDumpBufMin, 0, 8191, false},
        {8190, 2, kLogDumpBufMin, -1, 8193, true},
        {8193, 1, kLogDumpBufMin, -1, 8193, false},  // a full dump does not grow
        {0, 9000, kLogDumpBufMin, -1, 3, true},
        {3, 6, 10, 0, 9, false},
        {3, 7, 10, -1, 6, true},   // would fill the buffer: refused, the mark fits
        {7, 3, 10, -1, 7, false},  // no room for the mark either
    };
    for (const auto &c : cases) {
        // The 16 extra bytes lie beyond the stated capacity and must still hold 'Z' afterwards.
        std::vector<char> buf(c.capacity + 16, 'Z');
        std::memset(buf.data(), 't', c.textLen);
        buf[c.textLen] = '\0';
        const std::string piece(c.pieceLen, 'p');
        // The short form takes no capacity and relies on a buffer of at least kLogDumpBufMin
        // bytes, so it is used just for that size.
        const int rc = c.capacity == kLogDumpBufMin ? OLog_AppendText(buf.data(), piece.c_str())
                                                    : OLog_AppendTextN(buf.data(), c.capacity, piece.c_str());
        EXPECT_EQ(rc, c.rc) << c.textLen << "+" << c.pieceLen;
        const std::string result(buf.data());
        EXPECT_EQ(result.size(), c.resultLen) << c.textLen << "+" << c.pieceLen;
        if (c.dots) {
            EXPECT_EQ(result.substr(result.size() - 3), "...");
        }
        for (size_t i = c.capacity; i < buf.size(); ++i)
            ASSERT_EQ(buf[i], 'Z') << "written past the capacity at " << i;
    }
}

// Only the low byte of the type counts: 0x302 acts as 2 and gives XOIP, while 0x100 acts as 0,
// which has no module.
TEST(LogModuleOfBrdType, TableAndLowByte)
{
    struct Case {
        int brdType, module, rc;
    } const cases[] = {
        {2, LOG_MOD_XOIP, 0},  {3, LOG_MOD_PRI, 0},   {4, LOG_MOD_SS7, 0},   {6, LOG_MOD_SIP, 0},
        {10, LOG_MOD_AG, 0},   {11, LOG_MOD_AG, 0},   {16, LOG_MOD_AG, 0},   {14, LOG_MOD_M3G, 0},
        {17, LOG_MOD_MOBL, 0}, {18, LOG_MOD_MOBL, 0}, {19, LOG_MOD_MOBL, 0}, {20, LOG_MOD_MOBL, 0},
        {0x302, LOG_MOD_XOIP, 0}, {1, LOG_MOD_SYS, -1}, {5, LOG_MOD_SYS, -1}, {15, LOG_MOD_SYS, -1},
        {21, LOG_MOD_SYS, -1}, {0x100, LOG_MOD_SYS, -1}, {-1, LOG_MOD_SYS, -1},
    };
    for (const auto &c : cases) {
        // An unknown type returns -1 but still stores SYS, which this starting value makes
        // visible.
        int module = 99;
        EXPECT_EQ(OLog_ModuleOfBrdType(c.brdType, &module), c.rc) << c.brdType;
        EXPECT_EQ(module, c.module) << c.brdType;
    }
}

// System parameters log through the library's own writer.
class SysParam : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The parameters are process-wide, so they are reset both before and after each test.
        OSys_ResetDefaults();
        ASSERT_EQ(g_OamLog.Init(64, 1 << 20), 0);
    }
    void TearDown() override
    {
        OSys_ResetDefaults();
        // As in the other fixture, the queue is emptied before Free so that nothing gets written
        // to a folder.
        Discard(g_OamLog);
        g_OamLog.Free();
    }
};

// The cases run in order on the same parameters, without a reset in between. Parameter 1 is held
// within 1 to 255, parameter 3 is raised to at least 5 and parameter 4 to at least 1024. The
// logged text shows the stored value, so setting parameter 3 to 2 prints 5. The id 0x10003 behaves
// as 3, so that upper bit is ignored.
TEST_F(SysParam, StoresClampsAndLogs)
{
    struct Case {
        int id;
        int32_t value;
        const char *logged;  // nullptr: no line
        // Reads the parameter back through its own accessor, so storing and logging are checked
        // separately.
        std::function<bool()> holds;
    } const cases[] = {
        {0, -1, nullptr, [] { return OSys_LogLifetime() == -1; }},
        {0, 7, nullptr, [] { return OSys_LogLifetime() == 7; }},
        {1, 0, nullptr, [] { return OSys_MaxMcNum() == 1; }},
        {1, -5, nullptr, [] { return OSys_MaxMcNum() == 1; }},
        {1, 300, nullptr, [] { return OSys_MaxMcNum() == 255; }},
        {1, 20, nullptr, [] { return OSys_MaxMcNum() == 20; }},
        {2, 7, nullptr, [] { return OSys_AutoRarLog(); }},
        {2, 0, nullptr, [] { return !OSys_AutoRarLog(); }},
        {3, 2, "sr_SetSysParam >>> OAM_PARMID_CHECK_AUTORAR_TIMEOUT to 5. \r\n",
         [] { return OSys_RarCheckTimeout() == 5; }},
        {3, 90, "sr_SetSysParam >>> OAM_PARMID_CHECK_AUTORAR_TIMEOUT to 90. \r\n",
         [] { return OSys_RarCheckTimeout() == 90; }},
        {4, 100, "sr_SetSysParam >>> OAM_PARMID_MAX_RARLOGQUE_NUM to 1024. \r\n",
         [] { return OSys_RarLogQueNum() == 1024; }},
        {4, 2000, "sr_SetSysParam >>> OAM_PARMID_MAX_RARLOGQUE_NUM to 2000. \r\n",
         [] { return OSys_RarLogQueNum() == 2000; }},
        {5, 0, "sr_SetSysParam >>> OAM_PARMID_IMMEDIA_PRINT_LOG to 0. \r\n", [] { return !OSys_ImmediatePrintLog(); }},
        {5, 3, "sr_SetSysParam >>> OAM_PARMID_IMMEDIA_PRINT_LOG to 1. \r\n", [] { return OSys_ImmediatePrintLog(); }},
        {6, 1, "sr_SetSysParam >>> OAM_PARMID_PRINT_LOG_DEBUG to 1. \r\n", [] { return OSys_PrintLogDebug(); }},
        {6, 0, "sr_SetSysParam >>> OAM_PARMID_PRINT_LOG_DEBUG to 0. \r\n", [] { return !OSys_PrintLogDebug(); }},
        {0x10000 | 3, 40, "sr_SetSysParam >>> OAM_PARMID_CHECK_AUTORAR_TIMEOUT to 40. \r\n",
         [] { return OSys_RarCheckTimeout() == 40; }},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(OAM_sr_SetSysParam(c.id, &c.value), 0);
        EXPECT_TRUE(c.holds()) << "id " << c.id << " value " << c.value;
        std::string line;
        const int n = g_OamLog.TakeLine(&line);
        if (c.logged) {
            ASSERT_GT(n, 0) << "id " << c.id;
            EXPECT_EQ(line.substr(0, 8), " SYS    ");
            // The first "] " closes the time stamp, so the comparison starts at the message and
            // does not depend on the clock.
            EXPECT_EQ(line.substr(line.find("] ") + 2), c.logged);
        } else {
            // Parameters 0 to 2 are changed silently, so the queue must still be empty.
            EXPECT_LT(n, 0) << "id " << c.id;
        }
    }
}

// The value is non-zero as a whole, yet its lowest-addressed byte is 0, so the switch must stay
// off on either byte order.
TEST_F(SysParam, DebugSwitchReadsTheFirstByteInMemory)
{
    int32_t v = 0;
    reinterpret_cast<unsigned char *>(&v)[1] = 1;  // non-zero, but not in the first byte
    OAM_sr_SetSysParam(OAM_PARMID_PRINT_LOG_DEBUG, &v);
    EXPECT_FALSE(OSys_PrintLogDebug());
}

// Unknown ids and null values still return 0, so a caller cannot tell from the result that nothing
// was stored. The accessors and the empty queue show it instead.
TEST_F(SysParam, UnknownIdAndNullValueChangeNothing)
{
    const int32_t v = 1;
    EXPECT_EQ(OAM_sr_SetSysParam(7, &v), 0);
    EXPECT_EQ(OAM_sr_SetSysParam(-1, &v), 0);
    for (int id = 0; id <= 6; ++id)
        EXPECT_EQ(OAM_sr_SetSysParam(id, nullptr), 0);
    EXPECT_EQ(OSys_LogLifetime(), kSysLogLifetimeDefault);
    EXPECT_EQ(OSys_MaxMcNum(), kSysMaxMcNumDefault);
    EXPECT_FALSE(OSys_AutoRarLog());
    EXPECT_EQ(OSys_RarCheckTimeout(), kSysRarTimeoutDefault);
    EXPECT_EQ(OSys_RarLogQueNum(), kSysRarQueNumDefault);
    EXPECT_TRUE(OSys_ImmediatePrintLog());
    EXPECT_FALSE(OSys_PrintLogDebug());
    EXPECT_LT(g_OamLog.TakeLine(nullptr), 0);
}

// A relative setting is joined to the base folder, an absolute one replaces it, and the result
// ends in a slash. Backslashes count as slashes, "." and doubled slashes disappear, and ".." stops
// at the root, so "../../../.." from /app gives "/". "C:/x" has no leading slash and is treated as
// relative.
TEST(LogFolder, ResolutionTable)
{
    struct Case {
        const char *setting, *expect;
    } const cases[] = {
        {"Log", "/app/Log/"},
        {"log/", "/app/log/"},
        {"/x/../y", "/y/"},
        {"./a/./b", "/app/a/b/"},
        {".\\a\\.\\b", "/app/a/b/"},
        {"a//b", "/app/a/b/"},
        {"/../x", "/x/"},
        {"../../../..", "/"},
        {"a/b/../../c/..", "/app/"},
        {"/var/log/telvord", "/var/log/telvord/"},
        {"C:/x", "/app/C:/x/"},
        {"", "/app/"},
    };
    for (const auto &c : cases) {
        // A marker that each successful call has to replace; further down it shows that a failed
        // call leaves the output alone.
        std::string out = "unchanged";
        ASSERT_TRUE(COamLog::ResolveDir("/app", c.setting, &out)) << c.setting;
        EXPECT_EQ(out, c.expect) << c.setting;
    }
    std::string out = "unchanged";
    EXPECT_FALSE(COamLog::ResolveDir("/app", std::string(5000, 'd'), &out));
    // The length limit applies to the joined path, so a base that is already at the limit fails
    // even with a short setting.
    EXPECT_FALSE(COamLog::ResolveDir(std::string(COamLog::kMaxDirLen, 'c'), "x", &out));
    EXPECT_EQ(out, "unchanged");
    // The leading slash, kMaxDirLen - 2 letters and the closing slash add up to exactly the limit,
    // which is still accepted.
    EXPECT_TRUE(COamLog::ResolveDir("/", std::string(COamLog::kMaxDirLen - 2, 'd'), &out));
    EXPECT_EQ(out.size(), COamLog::kMaxDirLen);
}

// The whole name has to match, including case: the prefix, 8 digits, then two groups of 6 digits
// separated by underscores, ".txt" and optionally ".cab". Anything before or after that, such as
// ".part" or ".bak", makes it a foreign file.
TEST(LogFolder, FileNamePattern)
{
    struct Case {
        const char *name;
        bool match;
    } const cases[] = {
        {"SarnikLog20240310_123456_123456.txt", true},
        {"SarnikLog20240310_123456_123456.txt.cab", true},
        {"SarnikLog20240310_123456_123456.txt.cab.part", false},
        {"SarnikLog.old", false},
        {"SarnikLogX", false},
        {"SarnikLog", false},
        {"SarnikLog20240310_123456_12345.txt", false},
        {"SarnikLog2024031a_123456_123456.txt", false},
        {"SarnikLog20240310-123456_123456.txt", false},
        {"SarnikLog20240310_123456_123456.txt.bak", false},
        {"sarniklog20240310_123456_123456.txt", false},
        {"xSarnikLog20240310_123456_123456.txt", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(COamLog::IsLogFileName(c.name), c.match) << c.name;
}

}  // namespace

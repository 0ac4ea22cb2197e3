// The request path's tables and settings, its refusals before anything is
// sent, and the bounded message reader every handler uses.
#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/netcom.h"
#include "runtime/oamlog.h"
#include "runtime/requestpath.h"
#include "runtime/snqueue.h"
#include "runtime/tls.h"
#include "runtime/wtresptab.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// ---- OApi_CheckBrdAddr -------------------------------------------------------------

struct BrdAddrCase {
    // Held as int and cast to uint8_t at the call; the table keeps to 0 to 255, so nothing is cut
    // off.
    int node, brd, type;
    int result;   // 0 or -1
    int lastErr;  // expected last error when refused
};

TEST(CheckBrdAddr, Table)
{
    // Refusals carry three codes: -560 for node 8 and above, -559 for a board number over the
    // limit of its type, -542 for a type that is not accepted. The limit depends on the type: 15
    // for types 1, 2 and 14, 29 for type 5, while types 0, 3 and 6 take even 255.
    const BrdAddrCase cases[] = {
        {7, 15, 1, 0, 0},        {7, 16, 1, -1, -559},    {8, 0, 0, -1, -560},     {255, 0, 0, -1, -560},
        {0, 0, 7, -1, -542},     {0, 0, 13, -1, -542},    {0, 0, 15, -1, -542},    {0, 0, 255, -1, -542},
        {0, 29, 5, 0, 0},        {0, 30, 5, -1, -559},    {0, 200, 4, 0, 0},       {0, 255, 0, 0, 0},
        {0, 255, 3, 0, 0},       {0, 255, 6, 0, 0},       {0, 15, 2, 0, 0},        {0, 16, 2, -1, -559},
        {0, 15, 14, 0, 0},       {0, 16, 14, -1, -559},   {8, 200, 9, -1, -560},   {3, 0, 12, -1, -542},
    };
    for (const BrdAddrCase &c : cases) {
        SCOPED_TRACE(testing::Message() << "node=" << c.node << " brd=" << c.brd << " type=" << c.type);
        // A marker value: an accepted address must leave the last error untouched, so 12345 has to
        // survive.
        OApi_SetLastErr(12345);
        EXPECT_EQ(OApi_CheckBrdAddr(static_cast<uint8_t>(c.node), static_cast<uint8_t>(c.brd),
                                    static_cast<uint8_t>(c.type)),
                  c.result);
        EXPECT_EQ(OApi_GetLastErr(), c.result == 0 ? 12345 : c.lastErr);
    }
}

// ---- OApi_MapMcRet ------------------------------------------------------------------

TEST(MapMcRet, MappedResults)
{
    // Several results share one code, for example -302, -303 and -304 all become -556, so the
    // mapping cannot be reversed. The first two entries map to themselves although -32508 does
    // not.
    const std::pair<int32_t, int32_t> mapped[] = {
        {-32256, -32256}, {-32000, -32000}, {-32508, -557}, {-304, -556}, {-303, -556}, {-302, -556},
        {-301, -3584},    {-300, -553},     {-299, -535},   {-298, -557}, {-297, -552}, {-296, -550},
        {-295, -549},     {-294, -551},     {-293, -536},   {-292, -537}, {-291, -544}, {-290, -548},
        {-289, -547},     {-240, -556},     {-239, -530},   {-237, -3583}, {-236, -537}, {-147, -530},
        {-146, -537},     {-145, -556},     {-144, -556},   {-127, -527}, {-126, -530},
    };
    for (const auto &[mc, api] : mapped) {
        // No mapped result is 0, so a call that stores nothing is noticed. Both forms, by pointer
        // and by return value, must agree.
        int32_t out = 0;
        OApi_MapMcRet(mc, &out);
        EXPECT_EQ(out, api) << "MC result " << mc;
        EXPECT_EQ(OApi_MapMcRet(mc), api) << "MC result " << mc;
    }
}

TEST(MapMcRet, OthersPassThrough)
{
    // Includes direct neighbours of mapped values, such as -288, -305, -238, -125 and -148, to
    // catch a range that reaches one too far.
    for (int32_t r : {0, 5, -1, -288, -305, -238, -520, -560, -513, -32768, -4096, 32767, -125, -148}) {
        EXPECT_EQ(OApi_MapMcRet(r), r);
        int32_t out = 1;
        OApi_MapMcRet(r, &out);
        EXPECT_EQ(out, r);
    }
    OApi_MapMcRet(-301, nullptr);  // no place to store: nothing happens
}

// ---- Log capture: the writer is made but never started, so lines stay queued. ----

std::vector<std::string> TakeLogLines()
{
    // Taking a line removes it from the queue, so each call returns only what was logged since the
    // previous one. A negative result from TakeLine ends the loop.
    std::vector<std::string> lines;
    std::string line;
    while (g_OamLog.TakeLine(&line) >= 0)
        lines.push_back(line);
    return lines;
}

// Matches the piece anywhere in a line, so whatever the log puts around the message does not
// matter.
bool HasLine(const std::vector<std::string> &lines, const std::string &piece)
{
    for (const std::string &l : lines)
        if (l.find(piece) != std::string::npos)
            return true;
    return false;
}

// Gives each test an initialised log with nothing queued. The log is a global shared by the tests,
// so Init has to succeed again on every SetUp.
struct LogCapture : ::testing::Test {
    void SetUp() override
    {
        ASSERT_EQ(g_OamLog.Init(256, 256 * 8292), 0);
        // Throws away lines left by an earlier test, which could otherwise satisfy a HasLine check
        // by accident.
        TakeLogLines();
    }
};

// ---- OAM_sr_SetFuncAsyncExt ---------------------------------------------------------------

using SetFuncAsyncExt = LogCapture;

TEST_F(SetFuncAsyncExt, OnOffAndTag)
{
    // Only its address is used, as a parameter that can be recognised in the entry and in the log
    // text.
    int dummy = 0;
    void *p = &dummy;
    ASSERT_EQ(OAM_sr_SetFuncAsyncExt(3, p, 0x8000, 7), 0);
    ASYNC_FUNC_ENTRY e{};
    EXPECT_EQ(OApi_GetAsyncFunc(3, &e), 1);
    EXPECT_EQ(e.on, 1);
    EXPECT_EQ(e.oi, 7u);
    EXPECT_EQ(e.pfuncparm, p);
    char text[128];
    std::snprintf(text, sizeof text,
                  "sr_SetFuncAsyncExt >>> success. parms: func_name=com_getnet1cfg, pfuncparm=%p, mode=0x8000 "
                  "oi=0x7. \r\n",
                  p);
    EXPECT_TRUE(HasLine(TakeLogLines(), text));

    // Only the low 16 bits of mode count; without 0x8000 the tag goes to 0.
    ASSERT_EQ(OAM_sr_SetFuncAsyncExt(3, p, 0x10000, 7), 0);
    // The low 16 bits of 0x10000 are 0, so the entry goes off and its tag is cleared, but the
    // parameter pointer is still stored.
    EXPECT_EQ(OApi_GetAsyncFunc(3, &e), 0);
    EXPECT_EQ(e.oi, 0u);
    EXPECT_EQ(e.pfuncparm, p);
    // 0x18000 keeps 0x8000 in its low 16 bits, so this one is switched on with tag 9.
    ASSERT_EQ(OAM_sr_SetFuncAsyncExt(2, nullptr, 0x18000, 9), 0);
    EXPECT_EQ(OApi_GetAsyncFunc(2, &e), 1);
    EXPECT_EQ(e.oi, 9u);
    EXPECT_TRUE(HasLine(TakeLogLines(), "func_name=com_getbrdstatus"));
    // The entries outlive the test, so entry 2 is switched off again; entry 3 is off already.
    ASSERT_EQ(OAM_sr_SetFuncAsyncExt(2, nullptr, 0, 0), 0);
}

TEST_F(SetFuncAsyncExt, AllAtOnceAndRefusals)
{
    // Id 0 addresses the three entries 1 to 3 together.
    ASSERT_EQ(OAM_sr_SetFuncAsyncExt(0, nullptr, 0x8000, 7), 0);
    for (int id = 1; id <= 3; ++id) {
        ASYNC_FUNC_ENTRY e{};
        EXPECT_EQ(OApi_GetAsyncFunc(id, &e), 1) << id;
        EXPECT_EQ(e.oi, 7u) << id;
    }
    // The success line of id 0 carries the parameters of id 3.
    const auto lines = TakeLogLines();
    EXPECT_TRUE(HasLine(lines, "sr_SetFuncAsyncExt >>> success. parms: func_name=com_getnet1cfg"));

    struct Bad {
        int id;
        const char *reason;
        const char *name;
    };
    // Ids 4 and 100 get the same upper-bound reason and -1 the lower-bound one, while 0 has its
    // meaning of all entries. The name in the line shows the refused number.
    for (const Bad &b : {Bad{4, "add_func fail, func_id>=4", "UNKNOWN(4)"},
                         Bad{-1, "add_func fail, func_id<=0", "UNKNOWN(-1)"},
                         Bad{100, "add_func fail, func_id>=4", "UNKNOWN(100)"}}) {
        // Mode 0 would switch an entry off if the call got through, which the check below that all
        // three are still on would reveal.
        EXPECT_EQ(OAM_sr_SetFuncAsyncExt(b.id, nullptr, 0, 1), -1) << b.id;
        const auto l = TakeLogLines();
        EXPECT_TRUE(HasLine(l, std::string("sr_SetFuncAsyncExt >>> fail: ") + b.reason + ", parms: func_name=" +
                                   b.name))
            << b.id;
    }
    // Refusals changed nothing; unknown ids read as off.
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(OApi_GetAsyncFunc(id), 1) << id;
    // Filled with an on flag and a tag beforehand, to show that a query for an unknown id clears
    // them instead of leaving old values.
    ASYNC_FUNC_ENTRY e{nullptr, 1, 5};
    EXPECT_EQ(OApi_GetAsyncFunc(4, &e), 0);
    EXPECT_EQ(e.on, 0);
    EXPECT_EQ(e.oi, 0u);
    // Id 0 works only for setting. Reading it gives off even though all three entries are on.
    EXPECT_EQ(OApi_GetAsyncFunc(0), 0);
    ASSERT_EQ(OAM_sr_SetFuncAsyncExt(0, nullptr, 0, 0), 0);
    for (int id = 1; id <= 3; ++id)
        EXPECT_EQ(OApi_GetAsyncFunc(id), 0) << id;
}

// ---- OAM_sr_settimeout ---------------------------------------------------------------

TEST(SetTimeout, NegativeRefusedOthersKept)
{
    // Kept for the last step, since the time-out is a global setting that other tests depend on.
    const int32_t before = OApi_GetDefaultTimeout();
    EXPECT_EQ(before, SEND_DEFAULT_TIMEOUT_MS);
    EXPECT_EQ(OAM_sr_settimeout(-1), -1);
    EXPECT_EQ(OApi_GetDefaultTimeout(), before);
    // Zero is a valid time-out, so the refusal starts at -1.
    EXPECT_EQ(OAM_sr_settimeout(0), 0);
    EXPECT_EQ(OApi_GetDefaultTimeout(), 0);
    EXPECT_EQ(OAM_sr_settimeout(0x7FFFFFFF), 0);  // no upper limit
    EXPECT_EQ(OApi_GetDefaultTimeout(), 0x7FFFFFFF);
    EXPECT_EQ(OAM_sr_settimeout(-5), -1);
    EXPECT_EQ(OApi_GetDefaultTimeout(), 0x7FFFFFFF);
    EXPECT_EQ(OAM_sr_settimeout(before), 0);
}

// ---- OApi_SendAndWait refusals (no link needed) ----------------------------------------

struct TestReq {
    MSG_HEAD h;
    uint8_t body[1];  // "GET_NODE" shape: 13 bytes, one byte of body
};
// The size goes along as the record length and has to match the layout row, so padding or a larger
// header must stop the build.
static_assert(sizeof(TestReq) == 13);

// Sets up layouts, 16 sequence numbers, 16 slots and 4 semaphores but no working link, so a send
// can only be refused or time out.
struct SendRefusals : ::testing::Test {
    SnQueue snq;

    void SetUp() override
    {
        ASSERT_EQ(H2N_LoadBuiltinLayouts(), 0);
        ASSERT_EQ(snq.Create(16), 0);
        // The shared table keeps pointing at this fixture's queue until TearDown clears the
        // pointer, which must happen before snq is destroyed.
        WtRespTab().SetSnQueue(&snq);
        ASSERT_EQ(WtRespTab().Create(16, 4), 0);
    }
    void TearDown() override
    {
        WtRespTab().Destroy();
        WtRespTab().SetSnQueue(nullptr);
        // Put back here and not in the test that changes it, so it also happens when a fatal check
        // ends that test early.
        OAM_sr_settimeout(SEND_DEFAULT_TIMEOUT_MS);
    }

    static TestReq Req()
    {
        TestReq r{};
        r.h.Init(0x1473, sizeof r);
        r.body[0] = 255;
        return r;
    }
};

TEST_F(SendRefusals, BadRecordsNeverTakeANumber)
{
    struct Case {
        const char *what;
        const char *row;
        uint32_t length;
        uint16_t lenField;  // host-order Len written into the record
        uint8_t flags;
        bool nullRecord;
    };
    // The Len field is valid when it is the length less 2, so 13 goes with 11. Each row breaks one
    // thing only; the record of 11 bytes, for instance, carries a matching 9, so that its length
    // alone is refused.
    const Case cases[] = {
        {"length below a header", "GET_NODE", 11, 9, 0, false},
        {"length above 6000", nullptr, 6001, 5999, SEND_RAW, false},
        {"Len field disagrees", "GET_NODE", 13, 12, 0, false},
        {"null record", "GET_NODE", 13, 11, 0, true},
        {"unknown layout row", "NO_SUCH_ROW", 13, 11, 0, false},
        {"row of another size", "MSG_HEAD", 13, 11, 0, false},
    };
    std::vector<uint8_t> big(6001);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        TestReq r = Req();
        void *rec = &r;
        if (c.length > sizeof r)
            rec = big.data();
        // A raw record holds Len in network order, so the host-order value is swapped first.
        // Otherwise the 6001-byte case would also have a wrong Len and no longer test the length
        // limit.
        uint16_t len = (c.flags & SEND_RAW) ? NetSwap16(c.lenField) : c.lenField;
        std::memcpy(rec, &len, sizeof len);
        OApi_SetLastErr(0);
        EXPECT_EQ(OApi_SendAndWait(1, 0x1473, c.row, c.nullRecord ? nullptr : rec, c.length, nullptr, c.flags, 1), -1);
        EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_PARAM);
        // All 16 numbers must still be free, which shows that the record was refused without using
        // one up.
        EXPECT_EQ(snq.FreeCount(), 16u);
    }
}

TEST_F(SendRefusals, NoLinkOrNotReady)
{
    TestReq r = Req();
    OApi_SetLastErr(0);
    // Link 0 is refused with the lost-link error even though table and layouts are ready.
    EXPECT_EQ(OApi_SendAndWait(0, 0x1473, "GET_NODE", &r, sizeof r, nullptr, 0, 1), -1);
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_LINKLOST);

    // A link that is down: SEND_NOWAIT fails at once, the number comes back.
    OApi_SetLastErr(0);
    EXPECT_EQ(OApi_SendAndWait(1, 0x1473, "GET_NODE", &r, sizeof r, nullptr, SEND_NOWAIT | SEND_ASYNC, 1), -1);
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_LINKLOST);
    EXPECT_EQ(snq.FreeCount(), 16u);

    // With the default time-out 0 an unusable link times out at once, nothing taken.
    ASSERT_EQ(OAM_sr_settimeout(0), 0);
    WAIT_SLOT ctx{};
    ctx.ctx.node = 3;
    // The last argument 0 leaves the time-out to the default just set. A time-out is reported by
    // its own result, SEND_TIMEUP, and not by -1.
    EXPECT_EQ(OApi_SendAndWait(1, 0x1473, "GET_NODE", &r, sizeof r, &ctx, 0, 0), SEND_TIMEUP);
    EXPECT_EQ(snq.FreeCount(), 16u);
    EXPECT_EQ(WtRespTab().FreeSemCount(), 4u);
    EXPECT_EQ(ctx.ctx.node, 3);  // the caller's context is left alone

    // Not initialised: refused before anything else.
    WtRespTab().Destroy();
    // TearDown destroys the table a second time after this, so Destroy has to accept a table that
    // is already gone.
    OApi_SetLastErr(0);
    EXPECT_EQ(OApi_SendAndWait(1, 0x1473, "GET_NODE", &r, sizeof r, nullptr, 0, 1), -1);
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_LINKLOST);
}

TEST_F(SendRefusals, ExhaustedNumbers)
{
    uint32_t sn;
    // Keeps whatever is printed while the numbers run out away from the test output; the captured
    // text is dropped unread.
    testing::internal::CaptureStdout();
    // Takes numbers without returning them until Get fails, which leaves the queue empty for the
    // send below.
    while (snq.Get(&sn, 1) == 0) {
    }
    TestReq r = Req();
    OApi_SetLastErr(0);
    EXPECT_EQ(OApi_SendAndWait(1, 0x1473, "GET_NODE", &r, sizeof r, nullptr, 0, 1), -1);
    testing::internal::GetCapturedStdout();
    // Link 1 is no more usable than in the other tests, yet the error names the missing number and
    // not the link.
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_NOSN);
}

// ---- The slot and the table's own checks ------------------------------------------------

TEST_F(SendRefusals, SlotsAndSemaphoresAreBounded)
{
    COWtRespTab &tab = WtRespTab();
    // SetUp made 16 slots, so 15 is the last valid index and 16 the first one refused.
    EXPECT_NE(tab.GetSlot(15), nullptr);
    EXPECT_EQ(tab.GetSlot(16), nullptr);
    EXPECT_EQ(tab.GetSlot(0xFFFFFFFF), nullptr);
    EXPECT_EQ(tab.MarkSlot(16, SLOT_ASYNC), -1);

    uint16_t got[5];
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(tab.AllocSem(&got[i]), 0);
        EXPECT_EQ(got[i], i);  // ascending at the start
    }
    EXPECT_EQ(tab.AllocSem(&got[4]), -1);
    // Nothing has signalled this semaphore yet, so a wait of 0 gives up at once.
    EXPECT_EQ(tab.WaitSem(0, 0), SEND_TIMEUP);
    EXPECT_EQ(tab.SignalSem(0), 0);
    EXPECT_EQ(tab.SignalSem(0), -1);  // maximum count 1
    EXPECT_EQ(tab.WaitSem(0, 0), 0);
    // Valid semaphore numbers run from 0 to 3, so 4 is refused by wait and signal alike.
    EXPECT_EQ(tab.WaitSem(4, 0), -1);
    EXPECT_EQ(tab.SignalSem(4), -1);
    // A mixed order on purpose: the next allocation gives 2 if the oldest comes first, but 1 if
    // the newest did and 0 if the lowest did.
    for (uint16_t s : {got[2], got[0], got[3], got[1]})
        EXPECT_EQ(tab.FreeSem(s), 0);
    EXPECT_EQ(tab.FreeSem(4), -1);
    EXPECT_EQ(tab.FreeSemCount(), 4u);
    ASSERT_EQ(tab.AllocSem(&got[0]), 0);
    EXPECT_EQ(got[0], 2);  // oldest returned first
}

TEST(WtRespTabCreate, Arguments)
{
    // A table of its own, so the refused and repeated Create calls do not touch the shared one.
    COWtRespTab tab;
    EXPECT_EQ(tab.Create(0, 4), -1);
    EXPECT_EQ(tab.Create(4, 0), -1);
    EXPECT_EQ(tab.Create(4, WAIT_NO_SEM), -1);
    EXPECT_FALSE(tab.Created());
    EXPECT_EQ(tab.GetSlot(0), nullptr);
    ASSERT_EQ(tab.Create(4, 2), 0);
    EXPECT_EQ(tab.Create(8, 8), 0);  // exists already: unchanged
    // The second Create reported success, so a caller can learn the real sizes only from these
    // counts.
    EXPECT_EQ(tab.SlotCount(), 4u);
    EXPECT_EQ(tab.SemCount(), 2);
    tab.Destroy();
    EXPECT_FALSE(tab.Created());
    EXPECT_EQ(tab.FreeSemCount(), 0u);
}

// ---- MsgReader ------------------------------------------------------------------------

TEST(MsgReader, HeadAndFields)
{
    // A 12-byte head (Len, MT, SN, Rvr), a 2-byte result and the fields, all in big-endian order;
    // 0xFED3 read as a signed 16-bit value is -301. Len says 20 while 24 bytes are passed in, and
    // the reader goes by the size it is given.
    const uint8_t msg[] = {0x00, 0x14, 0x94, 0x07, 0x00, 0x00, 0x01, 0x02, 0x00, 0x00, 0x00, 0x09,
                           0xFE, 0xD3, 0x7F, 0x12, 0x34, 0xDE, 0xAD, 0xBE, 0xEF, 'a', 'b', 0};
    MsgReader r(msg, sizeof msg);
    EXPECT_EQ(r.Len(), 0x14);
    EXPECT_EQ(r.MT(), 0x9407);
    EXPECT_EQ(r.SN(), 0x102u);
    EXPECT_EQ(r.Rvr(), 9u);
    EXPECT_TRUE(r.HasRet());
    EXPECT_EQ(r.Ret(), -301);
    // The head getters read at fixed places and leave the position alone; only the skip below
    // moves it, past 14 bytes.
    EXPECT_EQ(r.Pos(), 0u);
    ASSERT_TRUE(r.SkipRespHead());
    EXPECT_EQ(r.U8(), 0x7F);
    EXPECT_EQ(r.U16(), 0x1234);
    EXPECT_EQ(r.I32(), static_cast<int32_t>(0xDEADBEEF));
    char text[8];
    EXPECT_TRUE(r.Text(text, sizeof text, 3));
    EXPECT_STREQ(text, "ab");
    EXPECT_EQ(r.Remaining(), 0u);
    EXPECT_TRUE(r.Ok());
    EXPECT_EQ(r.U32(), 0u);  // past the end: zero, and failed for good
    EXPECT_FALSE(r.Ok());
    // One byte would not fit either, but the point is that reads after a failure keep giving zero.
    EXPECT_EQ(r.U8(), 0u);
}

TEST(MsgReader, NeverReadsPastTheReceivedLength)
{
    // The buffer holds more than was received: the tail must stay unread.
    const uint8_t buf[] = {0x00, 0x0C, 0x94, 0x07, 0, 0, 0, 1, 0, 0, 0, 0, 0x00, 0x00, 0xAA, 0xBB, 0xCC};
    // Only 14 of the 17 bytes count as received, so nothing is left after the head and result.
    MsgReader r(buf, 14);
    r.SkipRespHead();
    uint8_t out[3] = {1, 2, 3};
    EXPECT_FALSE(r.Bytes(out, 3));
    // A failed read clears the whole output instead of leaving old values or a partial copy.
    EXPECT_EQ(out[0] | out[1] | out[2], 0);
    EXPECT_FALSE(r.Ok());

    MsgReader shortMsg(buf, 12);
    EXPECT_FALSE(shortMsg.HasRet());
    // A result of 0 can also be a real one, so HasRet is needed to tell that the message had none.
    EXPECT_EQ(shortMsg.Ret(), 0);
    EXPECT_FALSE(shortMsg.Seek(13));
    EXPECT_FALSE(shortMsg.Ok());

    // A null buffer counts as empty whatever length comes with it.
    MsgReader none(nullptr, 100);
    EXPECT_EQ(none.Size(), 0u);
    EXPECT_EQ(none.MT(), 0);
    EXPECT_EQ(none.U8(), 0);
    EXPECT_FALSE(none.Ok());
}

TEST(MsgReader, TextsAreBoundedAndTerminated)
{
    const uint8_t field[] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};  // no NUL in the field
    struct Case {
        size_t cap;
        uint32_t fieldLen;
        const char *want;
    };
    // The copy is bounded twice: capacity 4 leaves room for 3 characters and the terminator, and a
    // field length of 2 stops at ab however large the buffer is.
    for (const Case &c : {Case{4, 8, "abc"}, Case{16, 8, "abcdefgh"}, Case{1, 8, ""}, Case{16, 2, "ab"}}) {
        MsgReader r(field, sizeof field);
        char out[16];
        // Filled with x so that a missing terminator shows up in the comparison.
        std::memset(out, 'x', sizeof out);
        EXPECT_TRUE(r.Text(out, c.cap, c.fieldLen));
        EXPECT_STREQ(out, c.want);
        EXPECT_EQ(r.Pos(), c.fieldLen);  // the whole field is consumed
    }
    MsgReader r(field, sizeof field);
    // Holds old text first, to show that a refused read leaves an empty string behind.
    char out[4] = "zz";
    EXPECT_FALSE(r.Text(out, sizeof out, 9));  // field longer than the message
    EXPECT_STREQ(out, "");
}

TEST(MsgReader, ClampCounts)
{
    // 14 bytes of head and result and 10 of items, so 10 / 3 gives 3 whole items of 3 bytes.
    uint8_t body[14 + 10] = {};
    MsgReader r(body, sizeof body);
    r.SkipRespHead();
    EXPECT_EQ(r.Clamp(100, 3, 50), 3u);   // items present
    EXPECT_EQ(r.Clamp(100, 3, 2), 2u);    // caller's room
    EXPECT_EQ(r.Clamp(1, 3, 50), 1u);     // what the MC said
    EXPECT_EQ(r.Clamp(0xFFFFFFFF, 1, 0xFFFFFFFF), 10u);
    // An item size of 0 must not be divided by; the smaller of the stated count and the caller's
    // room remains.
    EXPECT_EQ(r.Clamp(5, 0, 4), 4u);
}

TEST(WaitSlot, LayoutAndSpare)
{
    WAIT_SLOT s{};
    s.ctx.PutSpare<uint32_t>(0xA1B2C3D4, 4);
    EXPECT_EQ(s.ctx.GetSpare<uint32_t>(4), 0xA1B2C3D4u);
    // Eight bytes from offset 36 would end at 44, past the 40 bytes of spare, so nothing is
    // written and the read below gives 0.
    s.ctx.PutSpare<uint64_t>(1, 36);  // would not fit: ignored
    EXPECT_EQ(s.ctx.GetSpare<uint64_t>(36), 0u);
    EXPECT_EQ(sizeof(s.ctx.spare), 40u);
}

}  // namespace

// Signalling, capability, mixing and statistics exports against the stand-in
// MC: the request bytes of each, the argument refusals, mixing set then get
// (also answered by event), bounded copies of the transparent and capability
// answers, and statistics answers in one or several parts assembled into one
// record, synchronously and as event 12, with the malformed ones refused.
#include "runtime/log.h"
#include "runtime/requestpath.h"

#include "families.h"
#include "lib_rig.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using rig::Msg;

using rig::Cat;

// Big-endian 32-bit values.
Bytes Be32List(std::initializer_list<int32_t> values)
{
    // Each value becomes four bytes with no count or length in front, so {1, 50} gives 00 00 00 01
    // 00 00 00 32. Callers add whatever length the message needs.
    mcsim::Writer w;
    for (int32_t v : values)
        w.i32(v);
    return w.take();
}

// One statistics part after Ret: EndIndicator, brdno, devtype, five general values, private data.
Bytes Part(uint8_t end, uint8_t brd, uint16_t dt, int32_t generalBase, const Bytes &priv)
{
    mcsim::Writer w;
    // The fixed head is 4 bytes and the general values take 20, so private data starts at offset
    // 24 of the part.
    w.u8(end).u8(brd).u16(dt);
    // The five values are generalBase+1 to generalBase+5. Giving each part its own base shows
    // whose general values reached the record: base 20 in the last capture part makes TotalNum
    // read 21.
    for (int32_t i = 1; i <= 5; ++i)
        w.i32(generalBase + i);
    w.bytes(priv);
    return w.take();
}

// Capture-board channels first..first+n-1 as a part's private data.
Bytes Channels(int32_t first, int32_t n, int32_t count)
{
    // The leading 1 comes back as BoardType. count is what the part announces and n is what it
    // carries; they are separate so that a part can claim 50 channels and hold 10.
    Bytes b = Be32List({1, count});
    for (int32_t i = first; i < first + n; ++i) {
        // Six values of 4 bytes make 24 bytes per channel. Each value names both its field and its
        // channel (channel 7 carries 7, 1007, 2007, 3007, 4007, 5007), so a shifted or swapped
        // copy shows up as a wrong number.
        const Bytes item = Be32List({i, 1000 + i, 2000 + i, 3000 + i, 4000 + i, 5000 + i});
        b.insert(b.end(), item.begin(), item.end());
    }
    return b;
}

// Span-call items first..first+n-1 behind a 16-bit count.
Bytes SpanCalls(int first, int n)
{
    mcsim::Writer w;
    // Two bytes hold the count, so SpanCalls(0, 200) starts with 00 C8. The span-call case with a
    // single private byte is therefore too short even for its count.
    w.u16(static_cast<uint16_t>(n));
    // An item is six bytes: 1, i / 8, i % 8, 1, i and 7. Item 255 carries 31 and 7, read back as
    // nBrdNo and nSpanNo, and 255 as nCallIn. i has to stay below 256 because it is sent as one
    // byte.
    for (int i = first; i < first + n; ++i)
        w.u8(1).u8(static_cast<uint8_t>(i / 8)).u8(static_cast<uint8_t>(i % 8)).u8(1).u8(static_cast<uint8_t>(i)).u8(7);
    return w.take();
}

// A record with guard bytes behind it: nothing may be written past the record.
struct GuardedRecord {
    RUVDEV_STATINFO rec;
    uint8_t guard[64];
    GuardedRecord()
    {
        // With every byte at 0x5A, a field the answer does not fill can read 0 only if the call
        // cleared it, as Dch[2].ChId must in the PRI case.
        std::memset(&rec, 0x5A, sizeof rec);  // the call must clear it
        std::memset(guard, 0xAB, sizeof guard);
    }
    bool GuardIntact() const
    {
        // One changed byte among the 64 is enough to report an overrun; a write that jumps beyond
        // the guard would go unnoticed.
        for (uint8_t g : guard)
            if (g != 0xAB)
                return false;
        return true;
    }
};
// Padding between the record and the guard would swallow a short overrun without changing a guard
// byte, so the two must touch.
static_assert(offsetof(GuardedRecord, guard) == sizeof(RUVDEV_STATINFO));

class StatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal assertion inside a helper returns only from that helper, so each helper call is
        // wrapped to stop SetUp as well.
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("stats", 2000));
        // The nodes are put into the network before the MC starts and before the library links to
        // it. Node 8 is not among them, and the refusal tests use it as the bad node.
        for (uint8_t n : {0, 1, 7}) {
            mcsim::Node node;
            node.number = n;
            node.ip = "10.4.0." + std::to_string(n + 1);
            node.boards[{mcsim::SlotGroup::T, 2}] = mcsim::Board{mcsim::kBrdTrunk};
            ASSERT_TRUE(lib_.mc.network().putNode(node));
        }
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
    }
    // GoogleTest runs TearDown even when SetUp stopped at a fatal assertion, so Finish also has to
    // cope with a library that was only partly brought up.
    void TearDown() override { lib_.Finish(); }

    // The count runs from the start of the fixture and is not reset between calls, so a test that
    // makes several calls compares it with an earlier reading.
    size_t Requests(uint16_t mt) const { return lib_.mc.recorder().count(rig::Received(mt)); }

    // The last request of type mt with its SN zeroed.
    Bytes LastRequest(uint16_t mt) const
    {
        const auto found = lib_.mc.recorder().find(rig::Received(mt));
        // An empty result makes the byte comparison fail with a readable difference, where back()
        // on an empty list would be undefined.
        if (found.empty())
            return {};
        Bytes b = found.back().bytes;
        // Bytes 4 to 7 hold the SN, which differs from request to request; with them at zero the
        // message can be compared with a fixed expectation. A message under 8 bytes is returned as
        // it came.
        if (b.size() >= 8)
            std::fill(b.begin() + 4, b.begin() + 8, 0);
        return b;
    }

    // Every statistics request is answered with these parts (bodies after
    // Ret) on its SN; firstRet is the first part's result.
    void AnswerStats(std::vector<Bytes> parts, int16_t firstRet = 0)
    {
        // The handler keeps its own copy of the parts because it runs long after this function has
        // returned. It stays in place until the next on() for this type, so one call here serves
        // both a synchronous and an asynchronous read. parts must hold at least one element, since
        // front() is taken without a test.
        lib_.mc.on(mcsim::kMtDevStatInfo, [parts, firstRet](mcsim::Call &call) {
            call.reply.ret = firstRet;
            call.reply.body.bytes(parts.front());
            // Only the first part travels as the reply proper. The others are complete 0x9416
            // responses with Ret 0 and the request's SN, which is what ties them to the same call.
            for (size_t i = 1; i < parts.size(); ++i)
                call.reply.sendLater(mcsim::EncodeResponse(0x9416, call.request.sn, 0, parts[i]));
        });
    }

    // Takes events until one of the types comes; its type, or -1.
    static int TakeEvent(std::initializer_list<int> types)
    {
        // The deadline bounds the whole search, because events of other types are taken and
        // dropped on the way. It is tested between waits, so the last wait may run a little past
        // it.
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (std::chrono::steady_clock::now() < end) {
            if (OAM_sr_waitevt(200) != 0)
                continue;
            // On a match the event stays the current one, so the caller can read its data and
            // length straight after the return.
            for (int t : types)
                if (OAM_sr_getevttype() == t)
                    return t;
        }
        return -1;
    }

    rig::LibRig lib_;
};

// ---- Request bytes ------------------------------------------------------------------------

TEST_F(StatsTest, RequestBytesFollowTheMessageTables)
{
    // Static locals can be named in a lambda without a capture, and they stay valid however long a
    // queued call still refers to them.
    static uint32_t outLen = 0;
    static uint8_t out[OAM_TRANSX_OUT_MAX];
    static HM_HDLC_STAT hdlc;
    static SPEC_CAP cap;
    static MIX_PARAM mix;
    static RUVDEV_STATINFO info;
    static const uint8_t in[3] = {9, 8, 7};
    // Eight different bytes, so a reordered or shifted copy of the record cannot pass.
    static const MIX_PARAM given{2, {1, 2, 3, 4, 5, 6, 7, 8}};
    // The eight time-slot bytes expected on the wire when a setting is made without a record.
    const Bytes ff(8, 0xFF);
    struct Case {
        const char *what;
        uint16_t mt;
        std::function<int()> call;
        Bytes expected;
    };
    // Board types 9, 12, 13 and 15 go out as 5 in the mixing messages, and so does 12 in
    // getspeccap, while 14 stays 14 there. For these trunk types the board number picks the
    // message: board 7 uses 0x1413, boards 8 and 9 use 0x14FA to read and 0x14F9 to set. Without a
    // record the mix type sent is 1 for the trunk board and 3 for type 2. hdlcstat is a
    // transparent message with sub-type 0x0200, whose two data bytes carry the 18 as 00 12.
    const Case cases[] = {
        {"transXmsg", 0x1411, [] { return OAM_com_transXmsg(1, 2, 1, 0x1234, 3, in, &outLen, out, 1); },
         Msg(0x1411, {{1, 2, 1, 0x12, 0x34, 0, 3, 9, 8, 7}})},
        {"transXmsg without data", 0x1411, [] { return OAM_com_transXmsg(0, 15, 2, 7, 0, nullptr, nullptr, nullptr, 1); },
         Msg(0x1411, {{0, 15, 2, 0, 7, 0, 0}})},
        {"hdlcstat", 0x1411, [] { return OAM_com_hdlcstat(1, 2, 3, 18, &hdlc, 1); },
         Msg(0x1411, {{1, 2, 3, 0x02, 0x00, 0, 2, 0x00, 0x12}})},
        {"getspeccap folds 12", 0x1412, [] { return OAM_com_getspeccap(1, 2, 12, &cap, 1, 0); }, Msg(0x1412, {{1, 2, 5}})},
        {"getspeccap keeps 14", 0x1412, [] { return OAM_com_getspeccap(7, 15, 14, &cap, 1, 0); }, Msg(0x1412, {{7, 15, 14}})},
        {"setmixparm trunk board 9", 0x14F9, [] { return OAM_com_setmixparm(1, 9, 12, &given, 0, 0); },
         Msg(0x14F9, {{1, 9, 5, 2, 1, 2, 3, 4, 5, 6, 7, 8}})},
        {"setmixparm trunk board 7, no record", 0x1413, [] { return OAM_com_setmixparm(1, 7, 9, nullptr, 0, 0); },
         Msg(0x1413, {{1, 7, 5, 1}, ff})},
        {"setmixparm xoip, no record", 0x1413, [] { return OAM_com_setmixparm(0, 3, 2, nullptr, 0, 0); },
         Msg(0x1413, {{0, 3, 2, 3}, ff})},
        {"getmixparm folds 15", 0x1414, [] { return OAM_com_getmixparm(1, 3, 15, &mix, 1, 0, 0); }, Msg(0x1414, {{1, 3, 5}})},
        {"getmixparm trunk board 8", 0x14FA, [] { return OAM_com_getmixparm(1, 8, 13, &mix, 1, 0, 0); },
         Msg(0x14FA, {{1, 8, 5}})},
        {"getdevstatinfo", 0x1416, [] { return OAM_com_getdevstatinfo(7, 3, 41, &info, 0, 0, 1); },
         Msg(0x1416, {{7, 3, 0, 41}})},
        {"getdevstatinfo async without record", 0x1416,
         [] { return OAM_com_getdevstatinfo(7, 4, 0x1234, nullptr, 0x8000, 5, 1); }, Msg(0x1416, {{7, 4, 0x12, 0x34}})},
        {"resetdevstatinfo", 0x1417, [] { return OAM_com_resetdevstatinfo(1, 4, 0x0102, 0, 1); },
         Msg(0x1417, {{1, 4, 1, 2}})},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Several cases share a message type (0x1411 has three), so the wait needs the count from
        // before this call; otherwise an earlier request would satisfy it at once.
        const size_t before = Requests(k.mt);
        EXPECT_EQ(k.call(), 0) << OAM_sr_lasterr();
        // An asynchronous call returns once its request is queued.
        ASSERT_TRUE(rig::WaitUntil([&] { return Requests(k.mt) > before; }, 2s));
        // Comparing hex text rather than byte vectors makes a failure show both messages in
        // readable form.
        EXPECT_EQ(mcsim::HexText(LastRequest(k.mt)), mcsim::HexText(k.expected));
    }
    // The last 0x1411 request is the one from hdlcstat: 9 body bytes behind a 12-byte head make
    // 21.
    EXPECT_EQ(LastRequest(0x1411).size(), 21u);
}

// ---- Refusals -------------------------------------------------------------------------------

TEST_F(StatsTest, RefusalsSendNothingAndLeaveOutputsAlone)
{
    // One byte longer than OAM_TRANSX_IN_MAX, so the over-long call announces data that really
    // exists and the length alone is the reason for the refusal.
    static uint8_t data[OAM_TRANSX_IN_MAX + 1];
    static SPEC_CAP cap;
    static MIX_PARAM mix;
    static RUVDEV_STATINFO info;
    struct Case {
        const char *what;
        std::function<int()> call;
        int err;
    };
    // The codes separate the reasons: -556 for missing or over-long data and missing records, -542
    // for the board type, -559 for the board number and -560 for the node. Where a call has two
    // faults the expected code also fixes the order of the checks. Type 9 is refused by getspeccap
    // although setmixparm accepts it and sends 5. Mode 0x10000 counts as synchronous because its
    // low 16 bits are 0.
    const Case cases[] = {
        {"transXmsg data of 201", [] { return OAM_com_transXmsg(1, 2, 1, 1, 201, data, nullptr, nullptr, 1); }, -556},
        {"transXmsg data of 200 passes the length check but not the node", [] { return OAM_com_transXmsg(8, 2, 1, 1, 200, data, nullptr, nullptr, 1); }, -560},
        {"transXmsg data announced, none given", [] { return OAM_com_transXmsg(1, 2, 1, 1, 5, nullptr, nullptr, nullptr, 1); }, -556},
        {"transXmsg board type 7", [] { return OAM_com_transXmsg(1, 2, 7, 1, 0, nullptr, nullptr, nullptr, 1); }, -542},
        {"hdlcstat without record", [] { return OAM_com_hdlcstat(1, 2, 3, 1, nullptr, 1); }, -556},
        // The address comes before the record.
        {"hdlcstat node 8 without record", [] { return OAM_com_hdlcstat(8, 2, 3, 1, nullptr, 1); }, -560},
        {"hdlcstat board type 7 without record", [] { return OAM_com_hdlcstat(1, 2, 7, 1, nullptr, 1); }, -542},
        {"getspeccap without buffer", [] { return OAM_com_getspeccap(1, 2, 5, nullptr, 1, 0); }, -556},
        {"getspeccap board type 9 is not folded", [] { return OAM_com_getspeccap(1, 2, 9, &cap, 1, 0); }, -542},
        {"getspeccap xoip board 16", [] { return OAM_com_getspeccap(1, 16, 2, &cap, 1, 0); }, -559},
        {"setmixparm board type 7", [] { return OAM_com_setmixparm(1, 2, 7, nullptr, 0, 0); }, -542},
        {"setmixparm folded trunk board 30", [] { return OAM_com_setmixparm(1, 30, 15, nullptr, 0, 0); }, -559},
        {"getmixparm without record", [] { return OAM_com_getmixparm(1, 2, 5, nullptr, 1, 0, 0); }, -556},
        {"getmixparm board type 7", [] { return OAM_com_getmixparm(1, 2, 7, &mix, 1, 0, 0); }, -542},
        {"getdevstatinfo node 8", [] { return OAM_com_getdevstatinfo(8, 0, 21, &info, 0, 0, 1); }, -560},
        // Like the bad node, a missing record leaves the last error 0; the low 16 bits of mode decide.
        {"getdevstatinfo sync without record", [] { return OAM_com_getdevstatinfo(1, 0, 21, nullptr, 0, 0, 1); }, 0},
        {"getdevstatinfo mode 0x10000 without record",
         [] { return OAM_com_getdevstatinfo(1, 0, 21, nullptr, 0x10000, 0, 1); }, 0},
        {"resetdevstatinfo node 8", [] { return OAM_com_resetdevstatinfo(8, 0, 21, 0, 1); }, -560},
    };
    // Both pairs of mixing messages are listed, because the board number decides which of them a
    // call would have sent.
    const uint16_t mts[] = {0x1411, 0x1412, 0x1413, 0x1414, 0x14F9, 0x14FA, 0x1416, 0x1417};
    size_t before = 0;
    for (uint16_t mt : mts)
        before += Requests(mt);
    // A different filler in each output shows that a refused call neither fills nor clears it. The
    // fill comes after the table is built and before the first call.
    std::memset(&cap, 0x77, sizeof cap);
    std::memset(&mix, 0x66, sizeof mix);
    std::memset(&info, 0x55, sizeof info);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        // Each case sets its own last error, including the two that must leave it at 0 after
        // earlier cases left other values there.
        EXPECT_EQ(k.call(), -1);
        EXPECT_EQ(OAM_sr_lasterr(), k.err);
    }
    // A request that was sent would have been answered (and recorded) before its call returned.
    size_t after = 0;
    for (uint16_t mt : mts)
        after += Requests(mt);
    EXPECT_EQ(after, before);
    EXPECT_EQ(Bytes(reinterpret_cast<uint8_t *>(&cap), reinterpret_cast<uint8_t *>(&cap) + sizeof cap), Bytes(32, 0x77));
    EXPECT_EQ(Bytes(mix.UnmixTS, mix.UnmixTS + 8), Bytes(8, 0x66));
    // The unary plus passes the field as an int by value: the assertion binds no reference to the
    // field itself, and a byte is printed as a number instead of a character. The other field
    // checks use it in the same way.
    EXPECT_EQ(+info.n, 0x55);
}

// Only a mode whose low 16 bits are 0 asks for the record: mode 1 is a
// synchronous call that goes out, and the answer is never written through null.
TEST_F(StatsTest, DevStatWithLowModeBitsGoesOutWithoutRecord)
{
    // Mode 1 passes the check for a missing record, so the -556 appears only once the answer has
    // come. The call has returned by then, so its request is already recorded and the count can be
    // compared without a wait.
    const size_t before = Requests(0x1416);
    EXPECT_EQ(OAM_com_getdevstatinfo(1, 2, DEV_TYPE_DSP, nullptr, 1, 0, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), -556);
    EXPECT_EQ(Requests(0x1416), before + 1);
}

// ---- Mixing ------------------------------------------------------------------------------------

TEST_F(StatsTest, MixingSetThenGetSynchronouslyAndByEvent)
{
    const MIX_PARAM trunk{2, {0, 1, 2, 3, 16, 17, 30, 31}};
    // The setting is made with board type 12 and read with type 5. Both go out as 5 for board 9,
    // so they reach the same setting through 0x14F9 and 0x14FA.
    ASSERT_EQ(OAM_com_setmixparm(1, 9, 12, &trunk, 0, 0), 0) << OAM_sr_lasterr();
    MIX_PARAM back{};
    ASSERT_EQ(OAM_com_getmixparm(1, 9, 5, &back, 1, 0, 0), 0) << OAM_sr_lasterr();
    // back started zeroed, and the comparison covers the mix type and all eight time slots.
    EXPECT_EQ(std::memcmp(&back, &trunk, sizeof back), 0);

    // A setting without a record: no unmixed time slot; XOIP boards mix for record and play.
    ASSERT_EQ(OAM_com_setmixparm(1, 4, 2, nullptr, 0, 0), 0);
    // back still holds the trunk record here, so the 3 and the 0xFF bytes can only come from this
    // answer.
    ASSERT_EQ(OAM_com_getmixparm(1, 4, 2, &back, 0, 0, 0), 0);
    EXPECT_EQ(+back.MixType, 3);
    EXPECT_EQ(Bytes(back.UnmixTS, back.UnmixTS + 8), Bytes(8, 0xFF));

    // By event: the setting's head alone, then the reading with the record as payload.
    const MIX_PARAM xoip{1, {5, 6, 7, 8, 9, 10, 11, 12}};
    // Mode 0x8000 makes the call asynchronous: 0 only says that the request was accepted, and the
    // MC's result arrives in the event.
    ASSERT_EQ(OAM_com_setmixparm(1, 4, 2, &xoip, 0x8000, 0xC0DE), 0);
    ASSERT_EQ(TakeEvent({EVT_COM_SETMIXPARM}), EVT_COM_SETMIXPARM);
    const auto *set = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->brdType, 2);
    EXPECT_EQ(set->nodeNo, 1);
    EXPECT_EQ(set->brdNo, 4);
    EXPECT_EQ(set->index, 255);
    EXPECT_EQ(set->result, 0);

    MIX_PARAM unused{};
    ASSERT_EQ(OAM_com_getmixparm(1, 4, 2, &unused, 1, 0x8000, 0xBEEF), 0);
    ASSERT_EQ(TakeEvent({EVT_COM_GETMIXPARM}), EVT_COM_GETMIXPARM);
    // The event's length counts the head and the record together, although the record is reached
    // through the payload pointer.
    EXPECT_EQ(OAM_sr_getevtlen(), static_cast<int>(sizeof(OAM_EVT_DATA) + sizeof(MIX_PARAM)));
    const auto *get = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(get->result, 0);
    EXPECT_EQ(get->brdNo, 4);
    ASSERT_NE(get->payload, nullptr);
    EXPECT_EQ(std::memcmp(get->payload, &xoip, sizeof xoip), 0);
    EXPECT_EQ(+unused.MixType, 0);  // cleared, never written by the asynchronous answer

    // A refused setting: the event tells, a synchronous call fails.
    lib_.mc.script({.mt = 0x1413, .times = 2, .ret = -556});
    ASSERT_EQ(OAM_com_setmixparm(1, 4, 2, &xoip, 0x8000, 1), 0);
    ASSERT_EQ(TakeEvent({EVT_COM_SETMIXPARM}), EVT_COM_SETMIXPARM);
    EXPECT_EQ(static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap())->result, -556);
    EXPECT_EQ(OAM_com_setmixparm(1, 4, 2, &xoip, 0, 0), -1);
    EXPECT_EQ(OAM_sr_lasterr(), -556);
}

// ---- Transparent sub-message and capabilities ------------------------------------------------

TEST_F(StatsTest, TransparentAndCapabilityAnswersAreBoundedCopies)
{
    // Echoed by mcsim.
    const uint8_t in[4] = {0xDE, 0xAD, 0xBE, 0xEF};
    uint32_t outLen = 0;
    // Eight bytes beyond the stated room, so the byte at index OAM_TRANSX_OUT_MAX can be read to
    // detect a copy that runs over.
    uint8_t out[OAM_TRANSX_OUT_MAX + 8];
    ASSERT_EQ(OAM_com_transXmsg(1, 2, 1, 0x0300, sizeof in, in, &outLen, out, 1), 0);
    ASSERT_EQ(outLen, 4u);
    EXPECT_EQ(std::memcmp(out, in, sizeof in), 0);

    struct Case {
        const char *what;
        Bytes body;           // after Ret
        uint32_t expectLen;   // stored length, and bytes copied
    };
    // Two length bytes and 1200 data bytes: 04 B0 is 1200, so this answer is consistent in itself
    // and only the caller's room cuts it short.
    Bytes big(1202);
    big[0] = 0x04;  // length field 1200
    big[1] = 0xB0;
    for (size_t i = 2; i < big.size(); ++i)
        big[i] = static_cast<uint8_t>(i);
    // The stored length is the smallest of what is announced, what is present and what fits: 1200
    // announced and present with room for 1000 gives 1000, and 50 announced with 10 present gives
    // 10.
    const Case cases[] = {
        {"length 1200: the room of 1000", big, 1000},
        {"length 50 with 10 bytes present", Cat({{0, 50}, Bytes(10, 0x42)}), 10},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        lib_.mc.script({.mt = 0x1411, .times = 1, .body = k.body});
        // Refilled for every case, so that bytes left by an earlier, longer copy cannot hide a
        // write past the present one.
        std::memset(out, 0xEE, sizeof out);
        ASSERT_EQ(OAM_com_transXmsg(1, 2, 1, 1, 0, nullptr, &outLen, out, 1), 0);
        EXPECT_EQ(outLen, k.expectLen);
        // The first two bytes of the body are the length field, so the copied data is compared
        // from offset 2.
        EXPECT_EQ(Bytes(out, out + k.expectLen), Bytes(k.body.begin() + 2, k.body.begin() + 2 + k.expectLen));
        EXPECT_EQ(out[k.expectLen], 0xEE);
        EXPECT_EQ(out[OAM_TRANSX_OUT_MAX], 0xEE);
    }

    // HDLC counters in network order; those the answer lacks read 0.
    Bytes counters;
    // Counter i is 1001 times i: the first is 1001, the ninth 9009 and the seventeenth 17017.
    // Seventeen values of 4 bytes give the 68 in the length field below.
    for (int32_t i = 1; i <= 17; ++i)
        counters = Cat({counters, Be32List({i * 1000 + i})});
    HM_HDLC_STAT st{};
    lib_.mc.script({.mt = 0x1411, .times = 1, .body = Cat({{0, 68}, counters})});
    ASSERT_EQ(OAM_com_hdlcstat(1, 2, 3, 18, &st, 1), 0);
    EXPECT_EQ(+st.event_rxbuf, 1001);
    EXPECT_EQ(+st.err_rxcrc, 9009);
    EXPECT_EQ(+st.err_suerm_error, 17017);
    // Only two counters this time, 8 bytes. -1 checks the sign and 70000 checks that more than 16
    // bits survive. st still holds the seventeen values from the read before, so the zeros
    // expected further down show that the missing counters are overwritten.
    lib_.mc.script({.mt = 0x1411, .times = 1, .body = Cat({{0, 8}, Be32List({-1, 70000})})});
    ASSERT_EQ(OAM_com_hdlcstat(1, 2, 3, 18, &st, 1), 0);
    EXPECT_EQ(+st.event_rxbuf, -1);
    EXPECT_EQ(+st.event_rxmsg, 70000);
    EXPECT_EQ(+st.event_txbuf, 0);
    EXPECT_EQ(+st.err_suerm_error, 0);
    // A failed read leaves the record alone.
    lib_.mc.script({.mt = 0x1411, .times = 1, .ret = -301});
    EXPECT_EQ(OAM_com_hdlcstat(1, 2, 3, 18, &st, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), -3584);
    EXPECT_EQ(+st.event_rxmsg, 70000);

    // Capabilities: at most 32 bytes; an answer without bytes leaves the cleared buffer.
    struct {
        SPEC_CAP cap;
        uint8_t guard[8];
    } c{};
    std::memset(&c, 0xCC, sizeof c);
    // The bytes are 1 to 40; the first 32 belong in the buffer, and 33 to 40 must not reach the
    // guard.
    Bytes forty(40);
    for (size_t i = 0; i < forty.size(); ++i)
        forty[i] = static_cast<uint8_t>(i + 1);
    lib_.mc.script({.mt = 0x1412, .times = 1, .body = forty});
    ASSERT_EQ(OAM_com_getspeccap(1, 2, 14, &c.cap, 1, 0), 0);
    EXPECT_EQ(Bytes(reinterpret_cast<uint8_t *>(&c.cap), reinterpret_cast<uint8_t *>(&c.cap) + 32),
              Bytes(forty.begin(), forty.begin() + 32));
    EXPECT_EQ(Bytes(c.guard, c.guard + 8), Bytes(8, 0xCC));
    // The buffer still holds 1 to 32 from the read before, so reading all zeros shows that it is
    // cleared before an empty answer is copied.
    lib_.mc.script({.mt = 0x1412, .times = 1, .body = Bytes{}});
    ASSERT_EQ(OAM_com_getspeccap(1, 2, 14, &c.cap, 1, 0), 0);
    EXPECT_EQ(Bytes(reinterpret_cast<uint8_t *>(&c.cap), reinterpret_cast<uint8_t *>(&c.cap) + 32), Bytes(32, 0));
}

TEST_F(StatsTest, CapabilityTimeOutArgumentReplacesTheDefault)
{
    // The default is set far above the 10 s bound checked below, so the call can end in time only
    // if its own last argument, 1, takes the place of the default.
    ASSERT_EQ(OAM_sr_settimeout(20000), 0);
    // The MC takes the request and sends nothing, so the time-out is the only way for the call to
    // end.
    lib_.mc.script({.mt = 0x1412, .times = 1, .silent = true});
    SPEC_CAP cap;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(OAM_com_getspeccap(1, 2, 5, &cap, 1, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), -4096);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
}

// ---- Statistics ---------------------------------------------------------------------------------

struct StatCase {
    const char *what;
    uint8_t brd;           // asked for (node 1)
    uint16_t dt;           // asked for
    // Bodies after Ret, in sending order; the first goes out as the reply itself. The list is
    // never empty, since AnswerStats takes its first element without asking.
    std::vector<Bytes> parts;
    // Result of the first part only; later parts are sent with Ret 0.
    int16_t firstRet;
    int syncErr;           // 0: success, else the last error of the synchronous call
    // It differs from syncErr in two cases. A refusal of -301 reaches the event unmapped, while
    // the synchronous call reports -3584. A first part without private data succeeds
    // synchronously, but gives -543 as an event.
    int asyncErr;          // 0: event 12, else the result of EVT_DATA_ERROR
    // Null in the cases that fail both ways. Calling an empty std::function throws, so both tests
    // have to skip such a case before they get to the check.
    std::function<void(const RUVDEV_STATINFO &)> check;  // the record of a success
};

std::vector<StatCase> StatCases()
{
    // Sixteen values: seven signal counters 11 to 17, the channel count 2, then two channels of
    // ChId, FrameSent, FrameRecv and Error, which are 1, 100, 90, 0 and 2, 200, 190, 3.
    Bytes pri = Be32List({11, 12, 13, 14, 15, 16, 17, 2, 1, 100, 90, 0, 2, 200, 190, 3});
    Bytes trunks;
    for (int i = 0; i < 29; ++i) {
        mcsim::Writer w;
        // One trunk is a 32-byte text field and five 4-byte values, 52 bytes in all. Value v of
        // trunk i is i * 10 + v, so trunk 28 begins with 281 and the fifth value of trunk 3 is 35.
        w.text("10.1.1." + std::to_string(i), 32);
        for (int32_t v = 1; v <= 5; ++v)
            w.i32(i * 10 + v);
        trunks = Cat({trunks, w.take()});
    }
    // Puts a one-byte count in front of a slice of whole 52-byte trunks. sipTrunks(20, 9) takes
    // bytes 1040 to 1508. The lambda refers to the local trunks, so it is good only while this
    // table is being built.
    auto sipTrunks = [&](int first, int n) {
        return Cat({{static_cast<uint8_t>(n)}, Bytes(trunks.begin() + first * 52, trunks.begin() + (first + n) * 52)});
    };
    // The failing cases sit just past a limit. 100 + 29 channels are one more than 128, 200 + 56 +
    // 1 span calls are one more than 256, and 3000 + 100 plain bytes overrun the record; these
    // give -556, as does a part whose board and type both differ from the request. Parts that end
    // too early give -32000: one stops two bytes into the general values, the other has one byte
    // of its two-byte count.
    return {
        {"PRI in one part", 3, DEV_TYPE_PRI, {Part(1, 3, 41, 0, pri)}, 0, 0, 0,
         [](const RUVDEV_STATINFO &r) {
             // A part carries the board and the device type but no node, so n has to come from the
             // request.
             EXPECT_EQ(+r.n, 1);
             EXPECT_EQ(+r.b, 3);
             EXPECT_EQ(+r.dt, 41);
             EXPECT_EQ(+r.Statistics.General.TotalNum, 1);
             EXPECT_EQ(+r.Statistics.General.StartRate, 5);
             const PRI_PRIVATE_STATISTICS &p = r.Statistics.Private.Pri;
             EXPECT_EQ(+p.Signal.Setup_Out, 11);
             EXPECT_EQ(+p.Signal.DropCall, 17);
             EXPECT_EQ(+p.DchNum, 2);
             EXPECT_EQ(+p.Dch[0].FrameSent, 100);
             EXPECT_EQ(+p.Dch[1].ChId, 2);
             EXPECT_EQ(+p.Dch[1].Error, 3);
             // No third channel was sent, so this must be the cleared 0 and not the 0x5A filler of
             // the guarded record.
             EXPECT_EQ(+p.Dch[2].ChId, 0);
         }},
        {"capture board in 50 + 50 + 28", 2, DEV_TYPE_DSP,
         {Part(0, 2, 21, 0, Channels(0, 50, 50)), Part(0, 2, 21, 10, Channels(50, 50, 50)),
          Part(1, 2, 21, 20, Channels(100, 28, 28))},
         0, 0, 0,
         [](const RUVDEV_STATINFO &r) {
             const DSP_PRIVATE_STATISTICS &d = r.Statistics.Private.Dsp;
             // The first private value, 1 here, goes with the channel list in Brd.Cap; the DSP
             // board case sends 0 and is read through Brd.Dsp.
             EXPECT_EQ(+d.BoardType, 1);
             // Each part announces only its own channels, and the record holds the sum: 50 + 50 +
             // 28 = 128.
             EXPECT_EQ(+d.Brd.Cap.ChanNum, 128);
             // Consecutive channel numbers show that the second part starts at index 50 and the
             // third at 100, with no gap, overlap or repeated head between them.
             for (int32_t i = 0; i < 128; ++i) {
                 const CAP_CHAN_STATISTICS c = d.Brd.Cap.Chan[i];
                 ASSERT_EQ(+c.ChanNo, i);
                 ASSERT_EQ(+c.Decode, 1000 + i);
                 ASSERT_EQ(+c.SendToPrd, 5000 + i);
             }
             EXPECT_EQ(+r.Statistics.General.TotalNum, 21);  // the last part's
         }},
        {"capture count above the channels present", 2, DEV_TYPE_DSP, {Part(1, 2, 21, 0, Channels(0, 10, 50))}, 0, 0,
         0, [](const RUVDEV_STATINFO &r) { EXPECT_EQ(+r.Statistics.Private.Dsp.Brd.Cap.ChanNum, 10); }},
        {"span calls in 200 + 56", 2, DEV_TYPE_SPANCALL,
         {Part(0, 2, 38, 0, SpanCalls(0, 200)), Part(1, 2, 38, 0, SpanCalls(200, 56))}, 0, 0, 0,
         [](const RUVDEV_STATINFO &r) {
             const SPANCALL_PRIVATE_STATISTICS &s = r.Statistics.Private.SpanCall;
             // 200 + 56 = 256 fills the table to its last place. Item 199 is the end of the first
             // part and item 255 the end of the second, with 255 / 8 = 31 and 255 % 8 = 7.
             EXPECT_EQ(+s.nNum, 256);
             EXPECT_EQ(+s.Item[0].nCallIn, 0);
             EXPECT_EQ(+s.Item[199].nCallIn, 199);
             EXPECT_EQ(+s.Item[255].nBrdNo, 31);
             EXPECT_EQ(+s.Item[255].nSpanNo, 7);
         }},
        {"SIP trunks in 20 + 9", 6, DEV_TYPE_SIPTRUNK,
         {Part(0, 6, 44, 0, sipTrunks(0, 20)), Part(1, 6, 44, 0, sipTrunks(20, 9))}, 0, 0, 0,
         [](const RUVDEV_STATINFO &r) {
             const SIPTRUNK_PRIVATE_STATISTICS &s = r.Statistics.Private.SipTrunk;
             EXPECT_EQ(+s.nNum, 29);
             // Trunk 28 is the ninth entry of the second part, so it is in the right place only if
             // that part's own count byte is dropped and its entries start at index 20.
             EXPECT_STREQ(s.Trunk[28].IP, "10.1.1.28");
             EXPECT_EQ(+s.Trunk[28].General.TotalNum, 281);
             EXPECT_EQ(+s.Trunk[3].General.StartRate, 35);
         }},
        {"DSP board", 2, DEV_TYPE_DSP, {Part(1, 2, 21, 0, Be32List({0, 1, 2, 3, 4, 5}))}, 0, 0, 0,
         [](const RUVDEV_STATINFO &r) {
             // Six private values: the board type 0, then 1 to 5 for the DSP counters, of which
             // the first and the last are checked.
             EXPECT_EQ(+r.Statistics.Private.Dsp.BoardType, 0);
             EXPECT_EQ(+r.Statistics.Private.Dsp.Brd.Dsp.ConferenceNum, 1);
             EXPECT_EQ(+r.Statistics.Private.Dsp.Brd.Dsp.FskNum, 5);
         }},
        {"other device type, same board: accepted, asked type kept", 3, DEV_TYPE_TRUNK,
         {Part(1, 3, 22, 0, Be32List({9}))}, 0, 0, 0,
         [](const RUVDEV_STATINFO &r) {
             // The part says 22, but its board matches the request. The data is taken into the
             // layout of the type asked for, and dt keeps that type.
             EXPECT_EQ(+r.dt, DEV_TYPE_TRUNK);
             EXPECT_EQ(+r.Statistics.Private.Span.AlarmedNum, 9);
         }},
        {"FXO values of two plain parts follow one another", 3, DEV_TYPE_FXO,
         {Part(0, 3, 61, 0, Be32List({4})), Part(1, 3, 61, 0, Be32List({5, 6}))}, 0, 0, 0,
         [](const RUVDEV_STATINFO &r) {
             EXPECT_EQ(+r.Statistics.Private.Fx.RingNum, 4);
             // The 6 is the second value of the second part. It lands here only if the 4 of the
             // first part and the 5 before it fill the places in front, as one unbroken run.
             EXPECT_EQ(+r.Statistics.Private.Fx.PickDownNum, 6);
         }},
        {"neither type nor board", 3, DEV_TYPE_TRUNK, {Part(1, 4, 22, 0, Be32List({9}))}, 0, -556, -556, nullptr},
        {"refused by the MC", 3, DEV_TYPE_TRUNK, {Bytes{}}, -301, -3584, -301, nullptr},
        {"more channels than the record holds", 2, DEV_TYPE_DSP,
         {Part(0, 2, 21, 0, Channels(0, 100, 100)), Part(1, 2, 21, 0, Channels(100, 29, 29))}, 0, -556, -556, nullptr},
        {"more span calls than the record holds", 2, DEV_TYPE_SPANCALL,
         {Part(0, 2, 38, 0, SpanCalls(0, 200)), Part(0, 2, 38, 0, SpanCalls(0, 56)), Part(1, 2, 38, 0, SpanCalls(0, 1))},
         0, -556, -556, nullptr},
        {"plain data past the record", 3, DEV_TYPE_SIP,
         {Part(0, 3, 43, 0, Bytes(3000, 1)), Part(1, 3, 43, 0, Bytes(100, 1))}, 0, -556, -556, nullptr},
        {"last part without general values", 3, DEV_TYPE_TRUNK,
         {Part(0, 3, 31, 0, Be32List({1})), Bytes{1, 3, 0, 31, 0, 0}}, 0, -32000, -32000, nullptr},
        {"span-call part shorter than its count", 2, DEV_TYPE_SPANCALL, {Part(1, 2, 38, 0, Bytes{0})}, 0, -32000,
         -32000, nullptr},
        // Synchronously a part without private data is simply the general values.
        {"first part without private data", 3, DEV_TYPE_TRUNK, {Part(1, 3, 31, 40, Bytes{})}, 0, 0, -543,
         [](const RUVDEV_STATINFO &r) {
             // Base 40 makes the second general value 42. The private area was not in the answer
             // and must read as cleared.
             EXPECT_EQ(+r.Statistics.General.AvailableNum, 42);
             EXPECT_EQ(+r.Statistics.Private.Span.AlarmedNum, 0);
         }},
    };
}

TEST_F(StatsTest, AnswerPartsAssembleIntoOneRecordSynchronously)
{
    for (const StatCase &k : StatCases()) {
        SCOPED_TRACE(k.what);
        AnswerStats(k.parts, k.firstRet);
        // A new record for every case, so the filler and the guard are fresh and nothing carries
        // over from the case before.
        GuardedRecord g;
        const int ret = OAM_com_getdevstatinfo(1, k.brd, k.dt, &g.rec, 0, 0, 1);
        // The guard is checked before the result is looked at, because a refused answer must not
        // write past the record either.
        EXPECT_TRUE(g.GuardIntact());
        if (k.syncErr != 0) {
            EXPECT_EQ(ret, -1);
            EXPECT_EQ(OAM_sr_lasterr(), k.syncErr);
            // Failing cases have no check function, so the loop moves on before reaching it.
            continue;
        }
        ASSERT_EQ(ret, 0) << OAM_sr_lasterr();
        k.check(g.rec);
    }
}

TEST_F(StatsTest, AnswerPartsAssembleIntoEvent12OrADataError)
{
    for (const StatCase &k : StatCases()) {
        SCOPED_TRACE(k.what);
        AnswerStats(k.parts, k.firstRet);
        // The synchronous record of the same answer, for comparison.
        GuardedRecord sync;
        const bool syncOk = OAM_com_getdevstatinfo(1, k.brd, k.dt, &sync.rec, 0, 0, 1) == 0;
        // An asynchronous read needs no record from the caller: the assembled one is delivered as
        // the data of the event. The handler is still in place, so the answer is the same as for
        // the synchronous call above.
        ASSERT_EQ(OAM_com_getdevstatinfo(1, k.brd, k.dt, nullptr, 0x8000, 0, 1), 0);
        // Either type ends the wait, so a case that takes the wrong turn fails on the type at once
        // and not after the full time limit.
        const int type = TakeEvent({EVT_GETRUVDEV_STATINFO, EVT_DATA_ERROR});
        if (k.asyncErr != 0) {
            ASSERT_EQ(type, EVT_DATA_ERROR);
            const auto *e = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
            ASSERT_NE(e, nullptr);
            EXPECT_EQ(e->result, k.asyncErr);
            EXPECT_EQ(e->nodeNo, 1);
            EXPECT_EQ(e->brdNo, k.brd);
            ASSERT_NE(e->payload, nullptr);
            const auto *info = static_cast<const EVT_DATA_ERROR_INFO *>(e->payload);
            EXPECT_EQ(+info->evtType, EVT_GETRUVDEV_STATINFO);
            // The error event names the device type that was asked for, also where the part itself
            // carried another one.
            EXPECT_EQ(+info->devType, k.dt);
            continue;
        }
        ASSERT_EQ(type, EVT_GETRUVDEV_STATINFO);
        // Here the event data is the record alone, with no OAM_EVT_DATA in front, unlike the error
        // event and the mixing events.
        ASSERT_EQ(OAM_sr_getevtlen(), static_cast<int>(sizeof(RUVDEV_STATINFO)));
        const auto *rec = static_cast<const RUVDEV_STATINFO *>(OAM_sr_getevtdatap());
        ASSERT_NE(rec, nullptr);
        k.check(*rec);
        ASSERT_TRUE(syncOk);
        // The whole record is compared, including the areas no part filled, so both paths have to
        // clear it alike as well as fill it alike.
        EXPECT_EQ(std::memcmp(rec, &sync.rec, sizeof *rec), 0);
    }
}

TEST_F(StatsTest, PartsAfterAFailureAreDropped)
{
    // A mismatch in the first of three parts ends the call; the other two find no caller.
    AnswerStats({Part(0, 9, 99, 0, Channels(0, 1, 1)), Part(0, 2, 21, 0, Channels(1, 1, 1)),
                 Part(1, 2, 21, 0, Channels(2, 1, 1))});
    GuardedRecord g;
    // The first part has board 9 and type 99, while board 2 and DEV_TYPE_DSP were asked for, so
    // the call fails without waiting for an end part.
    EXPECT_EQ(OAM_com_getdevstatinfo(1, 2, DEV_TYPE_DSP, &g.rec, 0, 0, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), -556);
    // All three parts must have left the MC before the next request is made; otherwise the test
    // would not show that late parts of a finished call leave the following one alone.
    EXPECT_TRUE(rig::WaitUntil([&] { return lib_.mc.recorder().count(rig::Sent(0x9416)) == 3; }, 2s));
    // The next call is answered normally.
    AnswerStats({Part(1, 2, 21, 0, Be32List({0, 1, 2, 3, 4, 5}))});
    ASSERT_EQ(OAM_com_getdevstatinfo(1, 2, DEV_TYPE_DSP, &g.rec, 0, 0, 1), 0);
    EXPECT_EQ(+g.rec.Statistics.Private.Dsp.Brd.Dsp.FskNum, 5);
}

// ---- mcsim's statistics model ---------------------------------------------------------------------

TEST_F(StatsTest, CountersGrowWithReadsAndResetClearsThem)
{
    // Turns board 2 of node 1 into a capture board in the model, so that its statistics come as a
    // channel list in several parts. No AnswerStats is used here; the model's own handler answers.
    ASSERT_TRUE(lib_.mc.network().updateNode(1, [](mcsim::Node &n) { n.stats.captureBoards.insert(2); }));
    RUVDEV_STATINFO a{}, b{};
    ASSERT_EQ(OAM_com_getdevstatinfo(1, 2, DEV_TYPE_DSP, &a, 0, 0, 1), 0);
    ASSERT_EQ(OAM_com_getdevstatinfo(1, 2, DEV_TYPE_DSP, &b, 0, 0, 1), 0);
    // 128 channels in parts of 50.
    EXPECT_TRUE(rig::WaitUntil([&] { return lib_.mc.recorder().count(rig::Sent(0x9416)) == 6; }, 2s));
    EXPECT_EQ(+b.Statistics.Private.Dsp.BoardType, 1);
    EXPECT_EQ(+b.Statistics.Private.Dsp.Brd.Cap.ChanNum, 128);
    EXPECT_EQ(+b.Statistics.Private.Dsp.Brd.Cap.Chan[127].ChanNo, 127);
    // Growth is compared between two reads and not with fixed values, since it is the model that
    // decides by how much a counter rises.
    EXPECT_GT(+b.Statistics.General.StartRate, +a.Statistics.General.StartRate);
    EXPECT_GT(+b.Statistics.Private.Dsp.Brd.Cap.Chan[5].Decode, +a.Statistics.Private.Dsp.Brd.Cap.Chan[5].Decode);

    ASSERT_EQ(OAM_com_resetdevstatinfo(1, 2, DEV_TYPE_DSP, 0, 1), 0) << OAM_sr_lasterr();
    RUVDEV_STATINFO c{};
    ASSERT_EQ(OAM_com_getdevstatinfo(1, 2, DEV_TYPE_DSP, &c, 0, 0, 1), 0);
    // The read after the reset may itself raise the counters, so the rate is expected to be below
    // the previous one and not exactly 0.
    EXPECT_LT(+c.Statistics.General.StartRate, +b.Statistics.General.StartRate);

    // A refused reset fails with the mapped code.
    lib_.mc.script({.mt = 0x1417, .times = 1, .ret = -301});
    EXPECT_EQ(OAM_com_resetdevstatinfo(1, 2, DEV_TYPE_DSP, 0, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), -3584);
}


// ---- Log lines -------------------------------------------------------------------------------------

class StatsLogTest : public StatsTest {
protected:
    void SetUp() override
    {
        // The base class goes first, so the log switches are changed on a library that is already
        // up and linked.
        StatsTest::SetUp();
        rig::LogEveryModule();
    }
    void TearDown() override
    {
        LOG_FILTER defaults{};
        // Switches 0, 2, 3 and 14 on and the rest off replaces the setting made by LogEveryModule.
        // It is done before the base class ends the library.
        defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
        OAM_sr_SetLogFilter(&defaults);
        StatsTest::TearDown();
    }
};

TEST_F(StatsLogTest, LogByteMutesAndRecordTextIsWritten)
{
    // The sub-types differ so that the log lines can be told apart: 0x5151 is written as 20817 and
    // 0x5252 as 21074. The first call has log byte 0x20 and must leave no line, the second has 0
    // and must leave one.
    ASSERT_EQ(OAM_com_transXmsg(1, 2, 1, 0x5151, 0, nullptr, nullptr, nullptr, 0x20), 0);
    ASSERT_EQ(OAM_com_transXmsg(1, 2, 1, 0x5252, 0, nullptr, nullptr, nullptr, 0), 0);
    // Twelve private values: the signal counters 11 to 17, a channel count of 1, and one channel
    // 7, 8, 9, 10. They reappear in this order in the text searched for below.
    AnswerStats({Part(1, 3, 41, 0, Be32List({11, 12, 13, 14, 15, 16, 17, 1, 7, 8, 9, 10}))});
    RUVDEV_STATINFO rec;
    ASSERT_EQ(OAM_com_getdevstatinfo(1, 3, DEV_TYPE_PRI, &rec, 0, 0, 1), 0);
    ASSERT_EQ(OAM_com_resetdevstatinfo(1, 3, DEV_TYPE_PRI, 0, 1), 0);
    // The library is shut down before the file is read; a search made earlier could miss lines
    // that were still waiting to be written.
    ASSERT_EQ(OAM_Api_Uninit(), 0);  // every line written
    const std::string log = lib_.LogText();
    EXPECT_EQ(log.find("usSubMT=20817"), std::string::npos);
    EXPECT_NE(log.find("com_transXmsg >>> params: n=1, b=2, bt=1, usSubMT=21074, usInDataLen=0,"), std::string::npos);
    EXPECT_NE(log.find("[RESP]com_getdevstatinfo>>> n=1, b=3, dt=41, Ret[StatInfo<n=1,b=3,dt=41, Statistics<General<"
                       "TotalNum=1,AvailableNum=2,OccupiedNum=3,OccupiedRate=4,StartRate=5> PRI<Signal<Setup_Out=11,"
                       "Setup_In=12,Alerting_out=13,Alerting_In=14,Connect_Out=15,Connect_In=16,DropCall=17> "
                       "DCH<DchNum=1, NO.<ChId,FrameSent,FrameRecv,Error> 0<7,8,9,10> >>>>] \r\n"),
              std::string::npos);
    EXPECT_NE(log.find("[RESP]com_resetdevstatinfo>>> Ret=0x0, ruvno=1, brdno=3, devtype=41\r\n"), std::string::npos);
    // Neither call writes an "Ok." line.
    EXPECT_EQ(log.find("com_getdevstatinfo >>> Ok."), std::string::npos);
    EXPECT_EQ(log.find("com_resetdevstatinfo >>> Ok."), std::string::npos);
}

}  // namespace

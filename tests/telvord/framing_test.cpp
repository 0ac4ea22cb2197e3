// Headers, link messages and the frame cutter.
#include "runtime/framing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "runtime/layouts.h"

// The packed records and their layout rows must agree byte for byte.
static_assert(sizeof(MSG_HEAD) == H2N_RowSize("MSG_HEAD"));
static_assert(sizeof(RESP_MSG_HEAD) == H2N_RowSize("RESP_MSG_HEAD"));
static_assert(sizeof(API_REG_RESP) == H2N_RowSize("API_REG_RESP"));
static_assert(sizeof(KEEP_ALIVE_RESP) == H2N_RowSize("KEEP_ALIVE_RESP"));
static_assert(sizeof(API_UNREG) == H2N_RowSize("API_UNREG"));
// A size mismatch stops the build here, so a field added to one side only never reaches the
// run-time tests. API_REGISTER and API_KEEP_ALIVE are not in this list; NewRecordsAreZero pins
// their sizes, 19 and 12 bytes, instead.
static_assert(sizeof(GENERAL_RESP) == H2N_RowSize("GENERAL_RESP"));

namespace {

using Bytes = std::vector<uint8_t>;

// Copies the raw object representation, so comparisons built on it need records without padding
// bytes, whose values would be indeterminate. memcpy also requires Record to be trivially
// copyable.
template <class Record>
Bytes BytesOf(const Record &rec)
{
    Bytes b(sizeof rec);
    std::memcpy(b.data(), &rec, sizeof rec);
    return b;
}

// Takes the record by value because ConvByteOrder swaps the fields in place; the caller's copy
// stays in host order and can be used again after the call.
template <class Record>
Bytes NetBytes(Record rec)
{
    rec.ConvByteOrder(MSG_HOST_TO_NET);
    return BytesOf(rec);
}

// A message of Len len whose body bytes count up from seed.
Bytes Message(uint16_t len, uint8_t seed = 1)
{
    // Len goes out high byte first and does not count its own two bytes, so the result is len + 2
    // bytes long. Message(300) starts 01 2C and is 302 bytes in all.
    Bytes b = {static_cast<uint8_t>(len >> 8), static_cast<uint8_t>(len)};
    // The cast wraps the pattern after 255, so long bodies repeat every 256 bytes.
    for (uint16_t i = 0; i < len; ++i)
        b.push_back(static_cast<uint8_t>(seed + i));
    return b;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

// ---------------------------------------------------------------------------
// The cutter over split, merged and broken streams

struct CutCase {
    // One row of the cutter table: a stream and the state the cutter must end in, however the
    // stream was split up.
    const char *name;
    Bytes stream;
    std::vector<Bytes> frames;  // what comes out, in order
    // An int rather than a 16-bit type, so that -1 stays apart from every Len the wire can carry,
    // 0 and 65535 included.
    int badLen;                 // -1: no failure
    // Compared only when badLen is -1; rows with a bad Len are checked for Wanted() of 0 in the
    // test itself.
    std::size_t held;           // bytes of an unfinished message at the end
    std::size_t wanted;         // 2 (the next length) after whole messages
};

// The API_REG_RESP of the stream example: 00 0F 81 20 and 13 more bytes.
const Bytes kRegResp = {0x00, 0x0F, 0x81, 0x20, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 1, 2, 1};

std::vector<CutCase> CutCases()
{
    // The different seeds give the two messages different bodies, so swapped or mixed frames fail
    // the comparison.
    const Bytes a = Message(12, 0x10);
    const Bytes b = Message(10, 0x40);
    const Bytes big = Message(MSG_MAX_LEN, 0x00);
    // Eleven of the 14 bytes of a remain: the length and 9 of the 12 body bytes. That is why the
    // "body cut short" row expects 11 held and 3 wanted.
    const Bytes cut = Bytes(a.begin(), a.end() - 3);
    // The shortest accepted Len is 10, a 12-byte header less the length field, so the rows use 10
    // as the last good value and 9 as a bad one. Messages before a bad Len still come out; those
    // after it do not, since a wrong length leaves no way to find the next boundary.
    return {
        {"one message", kRegResp, {kRegResp}, -1, 0, 2},
        {"two messages in one piece", Cat({kRegResp, a}), {kRegResp, a}, -1, 0, 2},
        {"three of different sizes", Cat({b, a, kRegResp}), {b, a, kRegResp}, -1, 0, 2},
        {"shortest message", b, {b}, -1, 0, 2},
        {"largest message", big, {big}, -1, 0, 2},
        {"nothing", {}, {}, -1, 0, 2},
        {"half a length", {0x00}, {}, -1, 1, 1},
        {"length alone", {0x00, 0x0F}, {}, -1, 2, 15},
        {"body cut short", Cat({a, cut}), {a}, -1, cut.size(), 3},
        {"Len 9 after a message", Cat({a, Message(9)}), {a}, 9, 0, 0},
        {"Len 0", Message(0), {}, 0, 0, 0},
        {"Len 5999", Message(5999), {}, 5999, 0, 0},
        {"Len 65535", {0xFF, 0xFF, 1, 2, 3}, {}, 65535, 0, 0},
        {"good message after a bad Len stays out", Cat({Message(9), a}), {}, 9, 0, 0},
    };
}

// Ways to hand a stream to the cutter: the sizes of successive pieces.
std::vector<std::pair<std::string, std::vector<std::size_t>>> Chunkings(std::size_t n)
{
    std::vector<std::pair<std::string, std::vector<std::size_t>>> out;
    out.push_back({"whole", {n}});
    out.push_back({"byte by byte", std::vector<std::size_t>(n, 1)});
    for (std::size_t size : {3u, 7u, 13u}) {
        std::vector<std::size_t> pieces;
        // The last piece takes what is left: 17 bytes in sevens become 7, 7 and 3.
        for (std::size_t at = 0; at < n; at += size)
            pieces.push_back(std::min(size, n - at));
        out.push_back({"pieces of " + std::to_string(size), pieces});
    }
    // Split in two at every point of a short stream, at a few points of a long one.
    std::vector<std::size_t> points;
    if (n <= 64) {
        for (std::size_t p = 1; p < n; ++p)
            points.push_back(p);
    } else {
        // These points fall inside the first length field, right after it, one byte into the body,
        // halfway, and before the last byte. All lie strictly between 0 and n because n is above
        // 64 here.
        points = {1, 2, 3, n / 2, n - 1};
    }
    for (std::size_t p : points)
        out.push_back({"split at " + std::to_string(p), {p, n - p}});
    return out;
}

struct CutResult {
    std::vector<Bytes> frames;
    bool failed = false;
};

// The loop a socket reader runs: feed a piece, take messages out while it lasts.
CutResult CutWithFeed(FrameCutter &cutter, const Bytes &stream, const std::vector<std::size_t> &pieces)
{
    CutResult r;
    std::size_t at = 0;
    for (std::size_t size : pieces) {
        // The span only views the stream, so the stream must outlive the loop.
        std::span<const uint8_t> in(stream.data() + at, size);
        at += size;
        // Feed stops as soon as a message is ready, so one piece may need several rounds. Once
        // failed is set, this condition also skips all later pieces.
        while (!r.failed) {
            in = in.subspan(cutter.Feed(in));
            if (cutter.Ready()) {
                // The frame is copied before Pop, because Frame() is empty once the message has
                // been popped.
                r.frames.emplace_back(cutter.Frame().begin(), cutter.Frame().end());
                cutter.Pop();
            } else if (cutter.Failed()) {
                r.failed = true;
            }
            // Leaves only when the piece is used up and no message is waiting. Ending the loop
            // relies on Feed making progress whenever it is neither ready nor failed.
            if (in.empty() && !cutter.Ready())
                break;
        }
    }
    return r;
}

CutResult CutWithFeedAll(FrameCutter &cutter, const Bytes &stream, const std::vector<std::size_t> &pieces)
{
    CutResult r;
    std::size_t at = 0;
    for (std::size_t size : pieces) {
        // The callback gets a view of each message and copies it at once. A false result means a
        // bad Len, while messages completed before it have already been delivered.
        const bool ok = cutter.FeedAll(std::span<const uint8_t>(stream.data() + at, size),
                                       [&](std::span<const uint8_t> f) { r.frames.emplace_back(f.begin(), f.end()); });
        at += size;
        if (!ok) {
            r.failed = true;
            break;
        }
    }
    return r;
}

TEST(FrameCutter, CutsTheSameWhateverThePieces)
{
    for (const CutCase &tc : CutCases()) {
        for (const auto &[how, pieces] : Chunkings(tc.stream.size())) {
            // Both readers share one signature, so they can run through the same table and must
            // give the same frames and the same end state.
            for (auto cut : {CutWithFeed, CutWithFeedAll}) {
                SCOPED_TRACE(std::string(tc.name) + ", " + how + (cut == CutWithFeed ? ", Feed" : ", FeedAll"));
                // A new cutter for each run, since leftover bytes or a failure from one split
                // would spoil the next.
                auto cutter = std::make_unique<FrameCutter>();
                const CutResult r = cut(*cutter, tc.stream, pieces);
                EXPECT_EQ(r.frames, tc.frames);
                EXPECT_EQ(r.failed, tc.badLen >= 0);
                EXPECT_EQ(cutter->Failed(), tc.badLen >= 0);
                if (tc.badLen >= 0) {
                    EXPECT_EQ(cutter->BadLen(), tc.badLen);
                    EXPECT_EQ(cutter->Wanted(), 0u);
                    EXPECT_EQ(cutter->Feed(kRegResp), 0u);  // takes nothing more until reset
                } else {
                    EXPECT_EQ(cutter->Held(), tc.held);
                    EXPECT_EQ(cutter->Wanted(), tc.wanted);
                }
            }
        }
    }
}

TEST(FrameCutter, ReadingWhatItWantsNeverTakesBytesOfTheNextMessage)
{
    const Bytes stream = Cat({kRegResp, Message(10), Message(300)});
    auto cutter = std::make_unique<FrameCutter>();
    std::vector<std::size_t> frameEnds;
    std::size_t at = 0;
    while (at < stream.size()) {
        // Wanted() is first 2 for the length field and then the Len just read, so a reader that
        // asks for exactly that much stops at each message end.
        const std::size_t want = cutter->Wanted();
        ASSERT_GT(want, 0u);
        // Feed must take the whole offer; the min only guards the end of the stream.
        ASSERT_EQ(cutter->Feed(std::span<const uint8_t>(stream.data() + at, std::min(want, stream.size() - at))),
                  std::min(want, stream.size() - at));
        at += std::min(want, stream.size() - at);
        if (cutter->Ready()) {
            frameEnds.push_back(at);
            EXPECT_EQ(cutter->Wanted(), 0u);
            cutter->Pop();
        }
    }
    // The messages are 17, 12 and 302 bytes long, which puts their ends at 17, 29 and 331.
    EXPECT_EQ(frameEnds, (std::vector<std::size_t>{17, 29, 331}));
}

TEST(FrameCutter, HoldsAReadyMessageUntilPoppedAndStartsOverAfterReset)
{
    auto cutter = std::make_unique<FrameCutter>();
    const Bytes two = Cat({kRegResp, kRegResp});
    // Of the 34 bytes offered only the first 17 are taken; the caller keeps the rest and must
    // offer it again after Pop.
    EXPECT_EQ(cutter->Feed(two), kRegResp.size());
    ASSERT_TRUE(cutter->Ready());
    EXPECT_EQ(cutter->Feed(two), 0u);  // the ready message is kept whole
    EXPECT_EQ(Bytes(cutter->Frame().begin(), cutter->Frame().end()), kRegResp);
    cutter->Pop();
    EXPECT_FALSE(cutter->Ready());
    EXPECT_TRUE(cutter->Frame().empty());

    EXPECT_EQ(cutter->Feed(Message(5999)), 2u);  // stops right after the bad length
    ASSERT_TRUE(cutter->Failed());
    // Pop is for a ready message; after a failure it takes Reset to make the cutter accept bytes
    // again.
    cutter->Reset();
    EXPECT_FALSE(cutter->Failed());
    EXPECT_EQ(cutter->Feed(kRegResp), kRegResp.size());
    EXPECT_TRUE(cutter->Ready());
}

// ---------------------------------------------------------------------------
// Headers and link messages on the wire

TEST(Framing, HeaderGoesOutBigEndianAndComesBack)
{
    MSG_HEAD h;
    h.Len = 0x0010;
    h.MT = 0x1407;
    h.SN = 1;
    // Rvr was never set, so its four zero bytes also rely on new records being zeroed.
    EXPECT_EQ(NetBytes(h), (Bytes{0x00, 0x10, 0x14, 0x07, 0, 0, 0, 1, 0, 0, 0, 0}));

    MSG_HEAD back = h;
    back.ConvByteOrder(MSG_HOST_TO_NET);
    back.ConvByteOrder(MSG_NET_TO_HOST);
    EXPECT_EQ(BytesOf(back), BytesOf(h));

    const Bytes wire = {0x00, 0x0C, 0x94, 0x07, 0x00, 0x04, 0xB0, 0x00, 0xA1, 0xB2, 0xC3, 0xD4};
    const MSG_HEAD peek = MsgPeekHead(wire.data());
    EXPECT_EQ(peek.Len, 12);
    EXPECT_EQ(peek.MT, 0x9407);
    // The bytes 00 04 B0 00 read high byte first are 0x0004B000, that is 4 * 65536 + 45056 =
    // 307200.
    EXPECT_EQ(peek.SN, 307200u);
    EXPECT_EQ(peek.Rvr, 0xA1B2C3D4u);
}

TEST(Framing, NewRecordsAreZero)
{
    const Bytes zero12(12, 0), zero14(14, 0);
    EXPECT_EQ(BytesOf(MSG_HEAD{}), zero12);
    EXPECT_EQ(BytesOf(API_KEEP_ALIVE{}), zero12);
    EXPECT_EQ(BytesOf(API_UNREG{}), zero12);
    EXPECT_EQ(BytesOf(RESP_MSG_HEAD{}), zero14);
    EXPECT_EQ(BytesOf(GENERAL_RESP{}), zero14);
    EXPECT_EQ(BytesOf(KEEP_ALIVE_RESP{}), zero14);
    EXPECT_EQ(BytesOf(API_REGISTER{}), Bytes(19, 0));
    EXPECT_EQ(BytesOf(API_REG_RESP{}), Bytes(17, 0));
}

TEST(Framing, RequestRecordLenIsItsSizeLessTwo)
{
#pragma pack(push, 1)
    struct Query {
        MSG_HEAD Head;
        uint8_t node;
    };
    struct Big {
        MSG_HEAD Head;
        uint8_t body[MSG_MAX_SIZE - sizeof(MSG_HEAD)];
    };
#pragma pack(pop)
    Query q{};
    q.node = 3;
    MsgInitRecord(q, 0x14F1);
    // Query is 13 bytes, 12 of header and 1 of node, so Len is 11.
    EXPECT_EQ(q.Head.Len, 11);
    EXPECT_EQ(NetBytes(q.Head), (Bytes{0x00, 0x0B, 0x14, 0xF1, 0, 0, 0, 0, 0, 0, 0, 0}));

    // Big fills a message to exactly MSG_MAX_SIZE, which must give the largest Len the cutter
    // still accepts.
    auto big = std::make_unique<Big>();
    MsgInitRecord(*big, 0x1411);
    EXPECT_EQ(big->Head.Len, MSG_MAX_LEN);
}

struct GeneralRespCase {
    uint16_t mt;
    uint32_t sn;
    int16_t verdict;
    Bytes wire;
};

TEST(Framing, GeneralResponseEchoesTheIndication)
{
    // In each row the answer carries the indication's type with the top bit set, 0x1446 becoming
    // 0x9446, and the same SN. Len is 12 for the 14-byte record, and the verdict fills the last
    // two bytes.
    const std::vector<GeneralRespCase> cases = {
        {0x1446, 16, GENERAL_RESP_OK, {0x00, 0x0C, 0x94, 0x46, 0, 0, 0, 0x10, 0, 0, 0, 0, 0x00, 0x00}},
        {0x1446, 16, GENERAL_RESP_REJECT, {0x00, 0x0C, 0x94, 0x46, 0, 0, 0, 0x10, 0, 0, 0, 0, 0xFF, 0xFF}},
        {0x1543, 0x0004AFFF, 0x0102, {0x00, 0x0C, 0x95, 0x43, 0x00, 0x04, 0xAF, 0xFF, 0, 0, 0, 0, 0x01, 0x02}},
        // A verdict kept in a byte with 255 for "rejected" widens with its sign.
        {0x14B8, 1, static_cast<int8_t>(255), {0x00, 0x0C, 0x94, 0xB8, 0, 0, 0, 1, 0, 0, 0, 0, 0xFF, 0xFF}},
    };
    for (const auto &tc : cases) {
        // The trace prints the type in decimal, so 0x1446 shows as 5190, and the first two rows
        // share it.
        SCOPED_TRACE(tc.mt);
        EXPECT_EQ(NetBytes(MsgMakeGeneralResp(tc.mt, tc.sn, tc.verdict)), tc.wire);
    }
}

TEST(Framing, LinkMessagesOnTheWire)
{
    EXPECT_EQ(NetBytes(MsgMakeRegister(0x0102, 0x0A0B0C0D, 1)),
              (Bytes{0x00, 0x11, 0x01, 0x20, 0, 0, 0x01, 0x02, 0, 0, 0, 0, 15, 0, 0x0A, 0x0B, 0x0C, 0x0D, 1}));
    EXPECT_EQ(NetBytes(MsgMakeLinkHead<API_KEEP_ALIVE>(0x00012345)),
              (Bytes{0x00, 0x0A, 0x01, 0x01, 0x00, 0x01, 0x23, 0x45, 0, 0, 0, 0}));
    EXPECT_EQ(NetBytes(MsgMakeLinkHead<API_UNREG>(9)), (Bytes{0x00, 0x0A, 0x01, 0x21, 0, 0, 0, 9, 0, 0, 0, 0}));

    // The register answer as the stream brings it.
    API_REG_RESP resp;
    // Guards the memcpy below: a record of another size would read past the sample or leave part
    // of it out.
    ASSERT_EQ(kRegResp.size(), sizeof resp);
    std::memcpy(&resp, kRegResp.data(), sizeof resp);
    resp.ConvByteOrder(MSG_NET_TO_HOST);
    EXPECT_EQ(resp.Resp.Head.Len, 15);
    EXPECT_EQ(resp.Resp.Head.MT, MT_API_REG_RESP);
    EXPECT_EQ(resp.Resp.Head.SN, 7u);
    EXPECT_EQ(resp.Resp.Ret, 0);
    EXPECT_EQ(resp.NodeType, API_NODE_TYPE_ACCEPT);
    EXPECT_EQ(resp.NodeNo, 2);
    EXPECT_EQ(resp.NewConnection, 1);
}

TEST(Framing, TypeTellsResponseFromIndication)
{
    // 0x8000 is the edge case: the top bit alone does not make a response, the first one being
    // 0x8001.
    struct {
        uint16_t mt;
        bool response;
    } const cases[] = {
        {0x0101, false}, {0x1446, false}, {0x7FFF, false}, {0x8000, false},
        {0x8001, true},  {0x8101, true},  {0x9407, true},  {0xFFFF, true},
    };
    for (const auto &tc : cases)
        EXPECT_EQ(MsgIsResponse(tc.mt), tc.response) << std::hex << tc.mt;
    EXPECT_EQ(MsgRespType(0x1407), 0x9407);
    EXPECT_EQ(MsgRespType(MT_API_REGISTER), MT_API_REG_RESP);
    EXPECT_EQ(MsgRespType(MT_API_KEEP_ALIVE), MT_KEEP_ALIVE_RESP);
    EXPECT_EQ(MsgRespType(MT_API_UNREG), MT_API_UNREG_RESP);
    EXPECT_EQ(MsgRespType(MT_USER_AUTH), MT_USER_AUTH_RESP);
}

// The hand conversion of the records must match their layout rows.
class FramingRows : public ::testing::Test {
protected:
    // The layouts are shared state outside the fixture, loaded before each test and freed after
    // it. A failed load is fatal and skips the test body.
    void SetUp() override { ASSERT_EQ(H2N_LoadBuiltinLayouts(), 0); }
    void TearDown() override { H2N_Free(); }

    template <class Record>
    static void ExpectSameAsRow(const char *row, Record rec)
    {
        SCOPED_TRACE(row);
        Bytes byRow(sizeof rec);
        // The row conversion writes to a separate buffer and must run on rec in host order. A
        // failed ASSERT leaves only this helper, not the calling test.
        ASSERT_EQ(H2N_ConvertByName(row, &rec, byRow.data(), MSG_HOST_TO_NET), 1);
        EXPECT_EQ(NetBytes(rec), byRow);
    }
};

TEST_F(FramingRows, HandConversionMatchesTheLayoutRows)
{
    MSG_HEAD head;
    head.Init(0x1407, 13);
    head.SN = 0x00012345;
    head.Rvr = 0x01020304;
    ExpectSameAsRow("MSG_HEAD", head);

    RESP_MSG_HEAD resp;
    resp.Head = head;
    // A negative value with two different bytes, 0xFED3, shows a missing swap; -1 would look the
    // same either way round.
    resp.Ret = -301;
    ExpectSameAsRow("RESP_MSG_HEAD", resp);

    ExpectSameAsRow("GENERAL_RESP", MsgMakeGeneralResp(0x1446, 16, GENERAL_RESP_REJECT));
    ExpectSameAsRow("API_UNREG", MsgMakeLinkHead<API_UNREG>(77));

    API_REG_RESP reg;
    // Len still holds what Init put there for the plain header, which does no harm because only
    // the byte order is compared.
    reg.Resp = resp;
    reg.NodeType = 1;
    reg.NodeNo = 2;
    reg.NewConnection = 3;
    ExpectSameAsRow("API_REG_RESP", reg);
}

}  // namespace

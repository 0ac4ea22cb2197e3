/*
 * Checks the table-driven conversion of packed records between host and network byte order, where
 * a comma-separated text row names a record and lists its element types. Expected results come
 * from a separate reader of the same row texts, from hand-written byte vectors and from packed
 * structs, so the converter is not judged by its own parser. The table is global state: rows are
 * reserved, then loaded, then looked up by name, and both fixtures free it after each test. Small
 * invented tables then pin down which bad rows are dropped singly and which make the whole load
 * fail.
 */
#include "runtime/layouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

#pragma pack(push, 1)
struct MsgHead {
    uint16_t len;
    uint16_t mt;
    uint32_t sn;
    uint32_t rvr;
};
// Packing matters here: 12 header bytes plus 2 give 14, whereas natural alignment would usually
// pad the struct to 16 and shift it away from the row's size.
struct GeneralResp {
    MsgHead head;
    int16_t ret;
};
// The three board bytes put value at the odd offset 15, so the record is 12 + 3 + 6 = 21 bytes
// with no padding before the 16-bit items.
struct McCfg1 {
    MsgHead head;
    uint8_t board[3];
    uint16_t value[3];
};
#pragma pack(pop)

// These checks run at compile time, so changing a struct or its row without the other stops the
// build instead of corrupting a conversion.
static_assert(sizeof(MsgHead) == H2N_RowSize("MSG_HEAD"));
static_assert(sizeof(GeneralResp) == H2N_RowSize("GENERAL_RESP"));
static_assert(sizeof(McCfg1) == H2N_RowSize("SET_MC_CFG1"));
static_assert(H2N_RowSize("S7_GET_LINK_RESP") == 1361);
static_assert(H2N_RowSize("GET_SIP_CONFIG_RESP") == 545);
static_assert(H2N_RowSize("USER_TEXT") == 19);

constexpr const char *kGeneralResp = H2N_ROW("GENERAL_RESP");
static_assert(std::string_view(H2N_ROW("GET_BOARD_INFO")) == "GET_BOARD_INFO");

// ---- The test's own reading of a row: split on commas, sizes from the type names ----

struct OracleElem {
    // Bytes per item; stays 0 for a type name the reader does not know.
    int itemSize;
    // An element without brackets counts as one item.
    int itemCount;
};

struct OracleRow {
    std::string name;
    std::vector<OracleElem> elems;
    // Sum of itemSize times itemCount over the elements, with no alignment padding.
    int size = 0;
};

// Empty pieces between two separators are kept, but a trailing separator adds none, because
// getline finds nothing left to read after it.
std::vector<std::string> Split(const std::string &text, char sep)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, sep))
        parts.push_back(part);
    return parts;
}

// For "ABC,short[3],char" this yields the name ABC, the elements {2, 3} and {1, 1}, and size 7.
// The checks are EXPECT rather than ASSERT because a gtest ASSERT cannot be used in a function
// that returns a value.
OracleRow ReadRow(const std::string &text)
{
    // These are record widths, not the compiler's: long is 4 here even on platforms where
    // sizeof(long) is 8.
    static const std::map<std::string, int> sizes = {{"char", 1},   {"short", 2},  {"int", 4},
                                                     {"long", 4},   {"double", 8}, {"float", 4}};
    const std::vector<std::string> parts = Split(text, ',');
    OracleRow row;
    EXPECT_GE(parts.size(), 2u) << text;
    row.name = parts.empty() ? "" : parts[0];
    EXPECT_LE(row.name.size(), 30u) << text;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string &p = parts[i];
        const std::size_t open = p.find('[');
        // Without a bracket, open is npos and substr returns the whole piece as the type name.
        const std::string type = p.substr(0, open);
        int count = 1;
        if (open != std::string::npos) {
            EXPECT_EQ(p.back(), ']') << text;
            // Takes what lies between the brackets: for "short[3]", open is 5 and the length is 8
            // - 5 - 2 = 1, giving "3".
            const std::string digits = p.substr(open + 1, p.size() - open - 2);
            EXPECT_EQ(digits.find_first_not_of("0123456789"), std::string::npos) << text;
            count = std::stoi(digits);
        }
        EXPECT_EQ(sizes.count(type), 1u) << text;
        // An unknown type has already failed the check above; size 0 avoids the exception that
        // at() would throw.
        const int n = sizes.count(type) ? sizes.at(type) : 0;
        row.elems.push_back({n, count});
        row.size += n * count;
    }
    return row;
}

std::vector<std::string> BuiltinRowTexts()
{
    std::vector<std::string> rows;
    // A row may fill its slot to the last byte and then has no terminator, so the length is
    // bounded by the slot width.
    for (const auto &slot : H2N_LayoutText)
        rows.emplace_back(slot, strnlen(slot, H2N_TEXT_WIDTH));
    return rows;
}

// Wire form per the oracle: every 2-, 4- or 8-byte item most significant byte first.
Bytes OracleToNet(const OracleRow &row, const Bytes &host)
{
    // The host buffer must hold row.size bytes, since the loops index it by the row's elements.
    Bytes net(host.size());
    std::size_t at = 0;
    for (const OracleElem &e : row.elems) {
        // The offset moves on by one item at a time, so each array item is reversed on its own and
        // not the array as a whole.
        for (int k = 0; k < e.itemCount; ++k, at += static_cast<std::size_t>(e.itemSize)) {
            for (int b = 0; b < e.itemSize; ++b) {
                // On a little-endian host a 4-byte item takes its output byte 0 from input byte 3.
                // One-byte items map to themselves, and a big-endian host copies straight through.
                const int from = std::endian::native == std::endian::little ? e.itemSize - 1 - b : b;
                net[at + static_cast<std::size_t>(b)] = host[at + static_cast<std::size_t>(from)];
            }
        }
    }
    return net;
}

// Reads blank-separated hexadecimal numbers, one byte each, so "94 46" becomes 0x94, 0x46. Reading
// stops at the first token that does not parse.
Bytes Hex(const char *text)
{
    Bytes out;
    std::istringstream in(text);
    unsigned v;
    while (in >> std::hex >> v)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Host record assembled field by field in native order.
struct Host {
    Bytes b;
    // The argument's type decides how many bytes are added, which is why callers write
    // uint16_t{...} or uint8_t{...} instead of plain literals.
    template <typename T>
    Host &put(T v)
    {
        const auto *p = reinterpret_cast<const uint8_t *>(&v);
        b.insert(b.end(), p, p + sizeof v);
        return *this;
    }
    // Appends a fixed-width character field: shorter text is padded with zeros, longer text is cut
    // at width.
    Host &text(std::string_view s, std::size_t width)
    {
        Bytes field(width, 0);
        std::memcpy(field.data(), s.data(), std::min(s.size(), width));
        b.insert(b.end(), field.begin(), field.end());
        return *this;
    }
    // Adds the 12 header bytes with rvr fixed at zero. The uint16_t parameters make 0x1446 |
    // 0x8000 a two-byte 0x9446.
    Host &head(uint16_t len, uint16_t mt, uint32_t sn) { return put(len).put(mt).put(sn).put(uint32_t{0}); }
};

// gtest allows one stderr capture at a time, so run must not start another one itself.
std::string Capture(const std::function<void()> &run)
{
    testing::internal::CaptureStderr();
    run();
    return testing::internal::GetCapturedStderr();
}

// Each test starts with the built-in rows loaded, and loading them must print nothing to stderr.
class BuiltinLayouts : public testing::Test {
protected:
    void SetUp() override
    {
        EXPECT_EQ(Capture([] { ASSERT_EQ(H2N_LoadBuiltinLayouts(), 0); }), "");
    }
    void TearDown() override
    {
        // TearDown also runs after a failed assertion, so a forced byte order cannot carry over
        // into the next test.
        H2N_ForceBigEndianForTest(false);
        H2N_Free();
    }
};

TEST_F(BuiltinLayouts, EveryRowMatchesAnIndependentReadingOfItsText)
{
    const std::vector<std::string> texts = BuiltinRowTexts();
    // The fixed number makes adding or removing a built-in row a deliberate change here too.
    ASSERT_EQ(texts.size(), 181u);
    EXPECT_EQ(H2N_LayoutTab.count, 181);
    for (const std::string &text : texts) {
        SCOPED_TRACE(text);
        const OracleRow want = ReadRow(text);
        const H2N_LAYOUT *got = H2N_FindLayout(want.name.c_str());
        ASSERT_NE(got, nullptr);
        EXPECT_STREQ(got->name, want.name.c_str());
        EXPECT_EQ(got->size, want.size);
        // Must be fatal, because the loop below indexes the layout's arrays by the expected
        // element count.
        ASSERT_EQ(got->elemCount, want.elems.size());
        for (std::size_t e = 0; e < want.elems.size(); ++e) {
            EXPECT_EQ(got->itemSize[e], want.elems[e].itemSize);
            EXPECT_EQ(got->itemCount[e], want.elems[e].itemCount);
        }
    }
    // The comma in the prefix ends the name, so a row whose name merely begins the same way is not
    // picked up.
    const auto link = std::find_if(texts.begin(), texts.end(),
                                   [](const std::string &t) { return t.starts_with("S7_GET_LINK_RESP,"); });
    ASSERT_NE(link, texts.end());
    // Ties the compile-time size lookup to the text that the run-time loader parses.
    EXPECT_EQ(H2N_RowSize("S7_GET_LINK_RESP"), ReadRow(*link).size);
}

TEST_F(BuiltinLayouts, EveryRowRoundTripsAndTouchesOnlyItsBytes)
{
    // A fixed seed gives the same bytes on each run, so a failing row can be reproduced.
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> byte(0, 255);
    // Guard bytes after the record; any change to them means that a conversion wrote past the
    // row's size.
    constexpr std::size_t kSlack = 64;
    for (const std::string &text : BuiltinRowTexts()) {
        SCOPED_TRACE(text);
        const OracleRow row = ReadRow(text);
        const std::size_t size = static_cast<std::size_t>(row.size);
        Bytes host(size);
        for (auto &v : host)
            v = static_cast<uint8_t>(byte(rng));
        // Kept so the test can tell whether converting to network order altered its source.
        const Bytes hostCopy = host;
        const Bytes want = OracleToNet(row, host);

        Bytes net(size + kSlack, 0xA5);
        // The host buffer is the second argument and the network buffer the third in both
        // directions; the last argument selects 0 for host to network and 1 for network to host.
        ASSERT_EQ(H2N_ConvertByName(row.name.c_str(), host.data(), net.data(), 0), 1);
        EXPECT_EQ(host, hostCopy);
        EXPECT_EQ(Bytes(net.begin(), net.begin() + static_cast<long>(size)), want);
        EXPECT_EQ(Bytes(net.begin() + static_cast<long>(size), net.end()), Bytes(kSlack, 0xA5));

        // A different fill from the first buffer's keeps leftover guard bytes of one direction
        // from passing as those of the other.
        Bytes back(size + kSlack, 0x5A);
        ASSERT_EQ(H2N_ConvertByName(row.name.c_str(), back.data(), net.data(), 1), 1);
        EXPECT_EQ(Bytes(back.begin(), back.begin() + static_cast<long>(size)), host);
        EXPECT_EQ(Bytes(back.begin() + static_cast<long>(size), back.end()), Bytes(kSlack, 0x5A));

        Bytes checked(size, 0);
        // The checked form takes its arguments as source, source size, destination. A source of
        // exactly the row's size is enough.
        ASSERT_EQ(H2N_ConvertChecked(row.name.c_str(), net.data(), size, checked.data(), 1), 1);
        EXPECT_EQ(checked, host);
    }
}

// With big-endian forced, host and network order are the same, so both directions must reduce to a
// plain copy whatever the real byte order of the machine.
TEST_F(BuiltinLayouts, ForcedBigEndianCopiesEveryRowUnchanged)
{
    H2N_ForceBigEndianForTest(true);
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> byte(0, 255);
    for (const std::string &text : BuiltinRowTexts()) {
        SCOPED_TRACE(text);
        const OracleRow row = ReadRow(text);
        Bytes src(static_cast<std::size_t>(row.size));
        for (auto &v : src)
            v = static_cast<uint8_t>(byte(rng));
        // Zero-filled targets make items that were not copied stand out against the random source.
        Bytes net(src.size(), 0), host(src.size(), 0);
        ASSERT_EQ(H2N_ConvertByName(row.name.c_str(), src.data(), net.data(), 0), 1);
        EXPECT_EQ(net, src);
        ASSERT_EQ(H2N_ConvertByName(row.name.c_str(), host.data(), src.data(), 1), 1);
        EXPECT_EQ(host, src);
    }
}

// One record in both forms: host in the machine's native order, wire as literal network bytes.
struct Vector {
    const char *row;
    Bytes host;
    Bytes wire;
};

Bytes Cat(Bytes a, const Bytes &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The literal bytes guard against an error shared by the converter and the row reader. The
// header's len is converted as ordinary data: MSG_HEAD carries 0x0010 here although its row covers
// 12 bytes. In GET_SPAN_STATUS_RESP the single byte 0x7F at offset 16 pushes the next 4-byte item
// to the unaligned offset 17.
TEST_F(BuiltinLayouts, HandCheckedVectorsBothWays)
{
    const std::string sntp = "ntp1.example.net";
    // The name is shorter than its 32-byte field, so the rest must arrive as zeros.
    Bytes sntpText(32, 0);
    std::memcpy(sntpText.data(), sntp.data(), sntp.size());
    const std::vector<Vector> vectors = {
        {"MSG_HEAD", Host().head(0x0010, 0x1407, 1).b, Hex("00 10 14 07 00 00 00 01 00 00 00 00")},
        {"GENERAL_RESP", Host().head(0x000C, 0x1446 | 0x8000, 16).put(int16_t{-2}).b,
         Hex("00 0C 94 46 00 00 00 10 00 00 00 00 FF FE")},
        {"GET_SPAN_STATUS_RESP",
         Host().head(0x0021, 0x9412, 0x01020304).put(uint16_t{0x0102}).put(uint16_t{0xA1B2}).put(uint8_t{0x7F})
             .put(uint32_t{0x11223344}).put(uint32_t{0xCAFEBABE}).b,
         Hex("00 21 94 12 01 02 03 04 00 00 00 00 01 02 A1 B2 7F 11 22 33 44 CA FE BA BE")},
        {"SET_MC_CFG1",
         Host().head(0x0015, 0x1470, 9).put(uint8_t{1}).put(uint8_t{2}).put(uint8_t{3})
             .put(uint16_t{0x0102}).put(uint16_t{0x0304}).put(uint16_t{0x0506}).b,
         Hex("00 15 14 70 00 00 00 09 00 00 00 00 01 02 03 01 02 03 04 05 06")},
        {"GET_SNTP_RESP", Host().head(0x0032, 0x9405, 2).put(int16_t{0}).text(sntp, 32).put(uint32_t{0x00000E10}).b,
         Cat(Cat(Hex("00 32 94 05 00 00 00 02 00 00 00 00 00 00"), sntpText), Hex("00 00 0E 10"))},
        {"HM_HDLC_STAT", Host().put(uint32_t{0x80000001}).text("", 64).b,
         Cat(Hex("80 00 00 01"), Bytes(64, 0))},
    };
    for (const Vector &v : vectors) {
        SCOPED_TRACE(v.row);
        ASSERT_EQ(v.host.size(), v.wire.size());
        // The 0xEE fill exposes bytes left unwritten, which a zero fill would hide where the
        // expected byte is zero.
        Bytes net(v.wire.size(), 0xEE);
        Bytes host = v.host;
        ASSERT_EQ(H2N_ConvertByName(v.row, host.data(), net.data(), 0), 1);
        EXPECT_EQ(net, v.wire);
        Bytes wire = v.wire;
        Bytes back(v.host.size(), 0xEE);
        ASSERT_EQ(H2N_ConvertByName(v.row, back.data(), wire.data(), 1), 1);
        EXPECT_EQ(back, v.host);
    }
}

TEST_F(BuiltinLayouts, PackedRecordByCompileTimeName)
{
    GeneralResp rec{};
    rec.head.len = 0x000C;
    rec.head.mt = 0x1446 | 0x8000;
    rec.head.sn = 16;
    rec.ret = 0x0102;
    uint8_t net[sizeof(GeneralResp)];
    ASSERT_EQ(H2N_ConvertByName(kGeneralResp, &rec, net, 0), 1);
    EXPECT_EQ(Bytes(net, net + sizeof net), Hex("00 0C 94 46 00 00 00 10 00 00 00 00 01 02"));

    McCfg1 cfg{};
    Bytes wire = Hex("00 15 14 70 00 00 00 09 00 00 00 00 0A 0B 0C 12 34 56 78 9A BC");
    ASSERT_EQ(H2N_ConvertByName(H2N_ROW("SET_MC_CFG1"), &cfg, wire.data(), 1), 1);
    // Multi-byte packed members are cast to plain values first, because EXPECT_EQ takes its
    // arguments by reference and a packed member may be misaligned.
    EXPECT_EQ(uint16_t(cfg.head.len), 0x0015);
    EXPECT_EQ(uint32_t(cfg.head.sn), 9u);
    EXPECT_EQ(cfg.board[2], 0x0C);
    // The value items start at wire offset 15, after the 12-byte header and 0A 0B 0C, so the first
    // pair is 12 34.
    EXPECT_EQ(uint16_t(cfg.value[0]), 0x1234);
    EXPECT_EQ(uint16_t(cfg.value[1]), 0x5678);
    EXPECT_EQ(uint16_t(cfg.value[2]), 0x9ABC);
}

// A refused conversion returns 0 and must leave the destination as it was, which the 0x77 fill
// shows.
TEST_F(BuiltinLayouts, UnknownNameOrMissingBufferWritesNothing)
{
    Bytes src(64, 0x11), dst(64, 0x77);
    const Bytes untouched = dst;
    EXPECT_EQ(H2N_ConvertByName("NO_SUCH_ROW", src.data(), dst.data(), 0), 0);
    EXPECT_EQ(H2N_ConvertByName("NO_SUCH_ROW", dst.data(), src.data(), 1), 0);
    // A name that is only a prefix of a row's name does not match it.
    EXPECT_EQ(H2N_ConvertByName("MSG_HEA", src.data(), dst.data(), 0), 0);
    EXPECT_EQ(H2N_ConvertByName(nullptr, src.data(), dst.data(), 0), 0);
    EXPECT_EQ(H2N_ConvertByName("MSG_HEAD", src.data(), nullptr, 0), 0);
    EXPECT_EQ(H2N_ConvertChecked("NO_SUCH_ROW", src.data(), src.size(), dst.data(), 1), 0);
    EXPECT_EQ(dst, untouched);
    EXPECT_EQ(H2N_FindLayout("NO_SUCH_ROW"), nullptr);

    // After the table is freed, even known names are refused. The fixture then frees it a second
    // time, so freeing an empty table has to work.
    H2N_Free();
    EXPECT_EQ(H2N_FindLayout("MSG_HEAD"), nullptr);
    EXPECT_EQ(H2N_ConvertByName("MSG_HEAD", src.data(), dst.data(), 0), 0);
    EXPECT_EQ(dst, untouched);
}

TEST_F(BuiltinLayouts, CheckedConversionRefusesAShortSource)
{
    const Bytes wire = Hex("00 0E 94 46 00 00 00 10 00 00 00 00 00 05");
    GeneralResp rec{};
    // A marker value, so that an untouched ret can be told from a converted one.
    rec.ret = 0x7777;
    // Offers 13 of the 14 bytes needed. The header would fit, yet it must stay zero too: the size
    // is checked before anything is written.
    EXPECT_EQ(H2N_ConvertChecked("GENERAL_RESP", wire.data(), wire.size() - 1, &rec, 1), 0);
    EXPECT_EQ(uint16_t(rec.head.len), 0);
    EXPECT_EQ(int16_t(rec.ret), 0x7777);
    EXPECT_EQ(H2N_ConvertChecked("GENERAL_RESP", wire.data(), wire.size(), &rec, 1), 1);
    EXPECT_EQ(uint16_t(rec.head.len), 0x000E);
    EXPECT_EQ(int16_t(rec.ret), 5);
}

// ---- Loader over small tables ----

struct LoadCase {
    const char *what;
    std::vector<std::string> rows;
    // A non-zero value also means that the table must end up empty.
    int ret;
    // The complete stderr text, compared exactly; the number after Ln counts rows from 1.
    std::string err;
    std::vector<std::pair<std::string, int>> present;  // name, size
    std::vector<std::string> absent;
    int spare = 1;  // room = rows + spare
};

// Lays the rows out as consecutive zero-padded slots of H2N_TEXT_WIDTH bytes, the form the loader
// reads. A row as long as the slot leaves no terminator.
std::vector<char> Slots(const std::vector<std::string> &rows)
{
    std::vector<char> text(rows.size() * H2N_TEXT_WIDTH, '\0');
    for (std::size_t i = 0; i < rows.size(); ++i)
        std::memcpy(&text[i * H2N_TEXT_WIDTH], rows[i].data(), std::min<std::size_t>(rows[i].size(), H2N_TEXT_WIDTH));
    return text;
}

std::string Repeat(const std::string &piece, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += piece;
    return out;
}

// Has no SetUp, so a test begins with an empty table and must reserve room before loading.
class LayoutLoader : public testing::Test {
protected:
    void TearDown() override { H2N_Free(); }

    // Loads the rows and returns the stderr text.
    std::string Load(const std::vector<std::string> &rows, int spare, int *ret)
    {
        const std::vector<char> text = Slots(rows);
        // Room has to exceed the row count, so a spare of 0 produces the load failure for lack of
        // room. Repeated calls also replace the reservation of the previous case.
        EXPECT_EQ(H2N_Reserve(static_cast<int>(rows.size()) + spare), 0);
        return Capture([&] { *ret = H2N_LoadLayouts(text.data(), static_cast<int>(rows.size()), H2N_TEXT_WIDTH); });
    }
};

TEST_F(LayoutLoader, MessagesAndEffectsOfBadRows)
{
    // Exactly 30 characters, the longest name accepted; the case that appends "4" makes it 31.
    const std::string name30 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123";
    // 2 + 26 * 11 = 288 characters, which fills a slot completely; its row size is 26 * 1000 =
    // 26000.
    const std::string fullSlot = "AB" + Repeat(",char[1000]", 26);
    // Two outcomes are kept apart. A bad element or count drops its own row and the load still
    // returns 0, while a bad character, a long name, a duplicate, too many elements or a row left
    // with no element returns -1. An unknown sole type therefore fails the load, but a bad count
    // on a sole element does not. Limits are tried on both sides: counts 6000 and 6001, and 39 and
    // 40 elements. The 5 in the duplicate message matches the later DUP row's size, 4 + 1, not the
    // first one's 4.
    const std::vector<LoadCase> cases = {
        {"good rows, any order", {"ZED,long", "ABC,short[3],char", "MID,char[5]"}, 0, "",
         {{"ABC", 7}, {"MID", 5}, {"ZED", 4}}, {}},
        {"room equal to the row count", {"A,char", "B,short"}, -1,
         "<WARNING> <Ln   2> : exceed max structure number: 2\n", {}, {"A", "B"}, 0},
        {"duplicate name reports the later row", {"DUP,short,short", "OTHER,char", "DUP,long,char"}, -1,
         "<ERROR> <Redefinition> DUP <5> \n", {}, {"DUP", "OTHER"}},
        {"unknown second element drops the row", {"KEEP,char", "BAD,short,bogus", "LAST,long"}, 0,
         "<ERROR> <Ln   2> : invalid structure element: bogus\n", {{"KEEP", 1}, {"LAST", 4}}, {"BAD"}},
        {"unknown sole element fails the load", {"KEEP,char", "BAD,bogus"}, -1,
         "<ERROR> <Ln   2> : invalid structure element: bogus\n"
         "<WARNING> <Ln   2> : the structure has no element: BAD\n",
         {}, {"KEEP", "BAD"}},
        {"unknown array type", {"BAD,short,word[2]", "OK,char"}, 0,
         "<ERROR> <Ln   1> : invalid structure element: word\n", {{"OK", 1}}, {"BAD"}},
        {"name of 31 characters", {"OK,char", name30 + "4,char"}, -1,
         "<WARNING> <Ln   2> : exceed max structure name len, stru name:" + name30 + "4, len:31\n", {}, {"OK"}},
        {"name of 30 characters", {name30 + ",short"}, 0, "", {{name30, 2}}, {}},
        {"letter inside []", {"BAD,short,char[x]", "OK,char"}, 0,
         "<ERROR> <Ln   1> : only digit character accept in []: x\n", {{"OK", 1}}, {"BAD"}},
        {"letter inside [] of the sole element still drops only the row", {"BAD,char[2x]", "OK,char"}, 0,
         "<ERROR> <Ln   1> : only digit character accept in []: 2x\n", {{"OK", 1}}, {"BAD"}},
        {"zero count", {"BAD,short,char[0]", "OK,char"}, 0,
         "<ERROR> <Ln   1> : only digit character accept in []: 0\n", {{"OK", 1}}, {"BAD"}},
        {"empty count", {"BAD,short,char[]", "OK,char"}, 0,
         "<ERROR> <Ln   1> : only digit character accept in []: \n", {{"OK", 1}}, {"BAD"}},
        {"count beyond a message", {"BAD,short,char[6001]", "OK,char"}, 0,
         "<ERROR> <Ln   1> : only digit character accept in []: 6001\n", {{"OK", 1}}, {"BAD"}},
        {"count that overflows 16 bits", {"BAD,short,short[40000]", "OK,char"}, 0,
         "<ERROR> <Ln   1> : only digit character accept in []: 40000\n", {{"OK", 1}}, {"BAD"}},
        {"count of 20 digits", {"BAD,short,long[99999999999999999999]", "OK,char"}, 0,
         "<ERROR> <Ln   1> : only digit character accept in []: 99999999999999999999\n", {{"OK", 1}}, {"BAD"}},
        {"largest count", {"BIG,short,long[6000]"}, 0, "", {{"BIG", 24002}}, {}},
        {"stray ]", {"BAD,short,3]", "OK,char"}, 0, "<ERROR> <Ln   1> : can not match ']' before: 3\n",
         {{"OK", 1}}, {"BAD"}},
        {"unclosed [ at the end", {"BAD,short,char[2", "OK,char"}, 0,
         "<ERROR> <Ln   1> : can not match '[' before: 2\n", {{"OK", 1}}, {"BAD"}},
        {"unclosed [ before a comma", {"BAD,short,char[2,long", "OK,char"}, 0,
         "<ERROR> <Ln   1> : can not match '[' before: 2\n", {{"OK", 1}}, {"BAD"}},
        {"bare [ at the end", {"BAD,short,char[", "OK,char"}, 0, "<ERROR> <Ln   1> : can not match '[' before: \n",
         {{"OK", 1}}, {"BAD"}},
        {"[ inside []", {"BAD,short,char[short[2]", "OK,char"}, 0,
         "<ERROR> <Ln   1> : can not match '[' before: short\n", {{"OK", 1}}, {"BAD"}},
        {"39 elements", {"MANY" + Repeat(",char", 39)}, 0, "", {{"MANY", 39}}, {}},
        {"40 elements", {"OK,char", "MANY" + Repeat(",char", 40)}, -1,
         "<WARNING> <Ln   2> : exceed max structure element number: 40\n", {}, {"OK", "MANY"}},
        {"bad character in the element list", {"OK,char", "BAD,short,ch-ar"}, -1,
         "<ERROR> <Ln   2> : offset:  12, invalid character:-\n", {}, {"OK", "BAD"}},
        {"blank in the name", {"A B,char"}, -1, "<ERROR> <Ln   1> : offset:   1, invalid character: \n", {}, {}},
        {"line feed inside the row", {"NL,sh\nort"}, -1, "<ERROR> <Ln   1> : offset:   5, invalid character:\n\n",
         {}, {"NL"}},
        {"line feed ending the row", {"NL,short[2]\n", "LF,long\n"}, 0, "", {{"NL", 4}, {"LF", 4}}, {}},
        {"empty elements are skipped", {"E,,short,,char[2],"}, 0, "", {{"E", 4}}, {}},
        {"row with no element", {"OK,char", "EMPTY,"}, -1, "<WARNING> <Ln   2> : the structure has no element: EMPTY\n",
         {}, {"OK"}},
        {"empty slot", {"OK,char", ""}, -1, "<WARNING> <Ln   2> : the structure has no element: \n", {}, {"OK"}},
        {"slot filled to the last byte, first", {fullSlot, "CD,short"}, 0, "", {{"AB", 26000}, {"CD", 2}}, {}},
        {"slot filled to the last byte, last", {"CD,short", fullSlot}, 0, "", {{"AB", 26000}, {"CD", 2}}, {}},
    };
    // The full-slot cases mean nothing if the width changes, so this stops the test until the
    // string is adjusted.
    ASSERT_EQ(fullSlot.size(), static_cast<std::size_t>(H2N_TEXT_WIDTH));
    for (const LoadCase &c : cases) {
        SCOPED_TRACE(c.what);
        // A value no case expects, so a result that was not set is noticed.
        int ret = 99;
        EXPECT_EQ(Load(c.rows, c.spare, &ret), c.err);
        EXPECT_EQ(ret, c.ret);
        for (const auto &[name, size] : c.present) {
            const H2N_LAYOUT *row = H2N_FindLayout(name.c_str());
            ASSERT_NE(row, nullptr) << name;
            EXPECT_EQ(row->size, size) << name;
        }
        for (const std::string &name : c.absent)
            EXPECT_EQ(H2N_FindLayout(name.c_str()), nullptr) << name;
        // A failed load keeps no rows at all, not even good ones that came before the bad row.
        if (c.ret != 0) {
            EXPECT_EQ(H2N_LayoutTab.count, 0);
        }
    }
}

// A longer lookup key matches on its first 30 characters, but a shorter one has to match in full:
// 29 characters do not find the 30-character row, and SHORTER does not find SHORT.
TEST_F(LayoutLoader, NamesCompareOnTheirFirst30Characters)
{
    int ret = 99;
    EXPECT_EQ(Load({"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123,short", "SHORT,long"}, 1, &ret), "");
    ASSERT_EQ(ret, 0);
    EXPECT_NE(H2N_FindLayout("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123"), nullptr);
    EXPECT_NE(H2N_FindLayout("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123_AND_MORE"), nullptr);
    EXPECT_EQ(H2N_FindLayout("ABCDEFGHIJKLMNOPQRSTUVWXYZ012"), nullptr);
    EXPECT_EQ(H2N_FindLayout("SHORTER"), nullptr);
    EXPECT_EQ(H2N_FindLayout("SHOR"), nullptr);
    uint8_t host[2] = {0x12, 0x34}, net[2] = {};
    EXPECT_EQ(H2N_ConvertByName("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123XYZ", host, net, 0), 1);
    const Bytes want = std::endian::native == std::endian::little ? Bytes{0x34, 0x12} : Bytes{0x12, 0x34};
    EXPECT_EQ(Bytes(net, net + 2), want);
}

TEST_F(LayoutLoader, ReserveAndLoadPreconditions)
{
    EXPECT_EQ(H2N_Reserve(0), -1);
    EXPECT_EQ(H2N_Reserve(-3), -1);
    EXPECT_EQ(H2N_LayoutTab.room, 0);

    const std::vector<char> text = Slots({"A,char"});
    // Loading without a successful reservation fails on the first row, because the room is still
    // 0.
    std::string err = Capture([&] { EXPECT_EQ(H2N_LoadLayouts(text.data(), 1, H2N_TEXT_WIDTH), -1); });
    EXPECT_EQ(err, "<WARNING> <Ln   1> : exceed max structure number: 0\n");

    ASSERT_EQ(H2N_Reserve(2), 0);
    EXPECT_EQ(H2N_LayoutTab.room, 2);
    EXPECT_EQ(H2N_LoadLayouts(nullptr, 1, H2N_TEXT_WIDTH), -1);
    EXPECT_EQ(H2N_LoadLayouts(text.data(), 1, 0), -1);
    // Zero rows is a valid load that leaves the table empty, unlike a null text or a zero width.
    EXPECT_EQ(H2N_LoadLayouts(text.data(), 0, H2N_TEXT_WIDTH), 0);
    EXPECT_EQ(H2N_LayoutTab.count, 0);

    // A second load replaces the first rather than adding to it.
    EXPECT_EQ(H2N_LoadLayouts(text.data(), 1, H2N_TEXT_WIDTH), 0);
    EXPECT_EQ(H2N_LoadLayouts(text.data(), 1, H2N_TEXT_WIDTH), 0);
    EXPECT_EQ(H2N_LayoutTab.count, 1);

    H2N_Free();
    EXPECT_EQ(H2N_LayoutTab.rows, nullptr);
    EXPECT_EQ(H2N_LayoutTab.count, 0);
    EXPECT_EQ(H2N_LayoutTab.room, 0);
}

TEST_F(LayoutLoader, BuiltinTableNeedsOneSpareSlot)
{
    // Room for exactly 181 rows is refused at row 181, since the loader wants the room to stay
    // larger than the number of rows.
    ASSERT_EQ(H2N_Reserve(H2N_LAYOUT_ROWS), 0);
    int ret = 99;
    const std::string err =
        Capture([&] { ret = H2N_LoadLayouts(&H2N_LayoutText[0][0], H2N_LAYOUT_ROWS, H2N_TEXT_WIDTH); });
    EXPECT_EQ(ret, -1);
    EXPECT_EQ(err, "<WARNING> <Ln 181> : exceed max structure number: 181\n");

    ASSERT_EQ(H2N_Reserve(H2N_LAYOUT_ROWS + 1), 0);
    EXPECT_EQ(H2N_LoadLayouts(&H2N_LayoutText[0][0], H2N_LAYOUT_ROWS, H2N_TEXT_WIDTH), 0);
    EXPECT_EQ(H2N_LayoutTab.count, H2N_LAYOUT_ROWS);
}

}  // namespace

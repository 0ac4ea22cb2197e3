// Message layouts and byte-order conversion.
//
// Every record exchanged with the MC is a packed run of 8-, 16- and 32-bit integers (and arrays of them),
// big-endian on the wire. Each record type has one text row, e.g. "MSG_HEAD,short[2],long[2]"; the rows
// are parsed once into a sorted table and a record is converted by naming its row.
//
// The row text is also constexpr data here, so code that names a row can have the name and the size
// checked by the compiler:
//     H2N_ConvertByName(H2N_ROW("GET_BOARD_INFO"), &req, buf, 0);       // misspelt name: no compile
//     static_assert(sizeof(GET_BOARD_INFO) == H2N_RowSize("GET_BOARD_INFO"));
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string_view>

inline constexpr int H2N_TEXT_WIDTH = 288;   // one text slot per row, NUL-padded
inline constexpr int H2N_NAME_MAX = 30;      // significant characters of a row name
inline constexpr int H2N_MAX_ELEMS = 40;     // a row reaching this many elements is refused
inline constexpr int H2N_MAX_ITEMS = 6000;   // no array can exceed a whole message buffer

// The compiled-in layout text.
inline constexpr char H2N_LayoutText[][H2N_TEXT_WIDTH] = {
#include "runtime/layout_rows.inc"
};
inline constexpr int H2N_LAYOUT_ROWS = static_cast<int>(std::size(H2N_LayoutText));

struct H2N_BASE_TYPE {
    char name[12];
    uint8_t size;
};

// Searched in this order. `long` is 32-bit on the wire whatever the host's long is.
inline constexpr H2N_BASE_TYPE H2N_BaseTypes[] = {
    {"char", 1}, {"short", 2}, {"int", 4}, {"long", 4}, {"double", 8}, {"float", 4},
};

// One parsed row.
struct H2N_LAYOUT {
    char name[32]{};
    int32_t size = 0;
    uint8_t elemCount = 0;
    uint8_t itemSize[H2N_MAX_ELEMS]{};
    int16_t itemCount[H2N_MAX_ELEMS]{};
};

// The table of the process. Written only by H2N_Reserve / H2N_LoadLayouts / H2N_Free, which run while
// no conversion can; read without a lock otherwise.
struct H2N_LAYOUT_TAB {
    H2N_LAYOUT *rows;
    int count;
    int room;
    bool hostIsBigEndian;
};
extern H2N_LAYOUT_TAB H2N_LayoutTab;

// Reserves room for n parsed rows (dropping any earlier table). -1 for n < 1, 1 without memory, else 0.
int H2N_Reserve(int n);
// Parses rowCount rows of width characters each (row i at text + i*width), sorts and checks them.
// 0, or -1 after writing the reason to stderr; a failed load leaves the table empty.
int H2N_LoadLayouts(const char *text, int rowCount, int width);
// H2N_Reserve + H2N_LoadLayouts over H2N_LayoutText with one spare slot. 0 on success.
int H2N_LoadBuiltinLayouts();
// The row whose first 30 characters equal those of name, or nullptr.
const H2N_LAYOUT *H2N_FindLayout(const char *name);
// direction 0: host record -> network form in net; any other value: network record in net -> host.
// 1 when converted; 0 (nothing written) for an unknown name or a null buffer. Buffers must hold the
// row's size and must not overlap.
int H2N_ConvertByName(const char *name, void *host, void *net, int direction);
// Converts src into dst (direction as above, only for the reader: the swap is the same both ways),
// reading no more than avail bytes. 1 when converted; 0 and nothing written when the name is unknown,
// a buffer is null or avail is shorter than the row.
int H2N_ConvertChecked(const char *name, const void *src, std::size_t avail, void *dst, int direction);
// Releases the parsed rows; the table is empty afterwards.
void H2N_Free();

// Test hook: true forces the big-endian (plain copy) path, false restores the probed host order.
void H2N_ForceBigEndianForTest(bool on);

// ---- Row parser, shared by the loader and the compile-time checks ----

// Outcome of one row. message is 0 or the loader's message number:
// 1 invalid character, 2 name too long, 7 too many elements (these fail the load);
// 3 unknown type, 4 bad count in [], 5 stray ']', 6 unclosed '[' (these drop the row).
// A row with no element (loader message 8) comes back with message 0 and layout.elemCount 0.
struct H2N_ROW_PARSE {
    H2N_LAYOUT layout;
    int message = 0;
    int offset = 0;          // message 1: offset of the character in the row
    char ch = 0;             // message 1: the character
    std::string_view text;   // message 2: the name; 3-6: the offending token
    int number = 0;          // message 2: name length; 7: element count
};

namespace h2n_detail {

enum class Delim { Separator, Open, Close, Invalid };

struct Token {
    std::string_view text;
    int end;   // offset of the delimiter
    Delim kind;
};

constexpr bool IsNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

constexpr Token NextToken(std::string_view row, int pos)
{
    const int len = static_cast<int>(row.size());
    int q = pos;
    while (q < len && IsNameChar(row[q]))
        ++q;
    const std::string_view text = row.substr(static_cast<std::size_t>(pos), static_cast<std::size_t>(q - pos));
    if (q == len)
        return {text, q, Delim::Separator};
    switch (row[q]) {
    case ',':
        return {text, q, Delim::Separator};
    case '[':
        return {text, q, Delim::Open};
    case ']':
        return {text, q, Delim::Close};
    case '\n':
        if (q == len - 1)
            return {text, q, Delim::Separator};
        break;
    default:
        break;
    }
    return {text, q, Delim::Invalid};
}

constexpr int BaseTypeSize(std::string_view name)
{
    for (const H2N_BASE_TYPE &t : H2N_BaseTypes)
        if (name == t.name)
            return t.size;
    return 0;
}

// Decimal count inside []: 1..H2N_MAX_ITEMS, else 0.
constexpr int ItemCount(std::string_view digits)
{
    if (digits.empty())
        return 0;
    long value = 0;
    for (char c : digits) {
        if (c < '0' || c > '9')
            return 0;
        value = value * 10 + (c - '0');
        if (value > H2N_MAX_ITEMS)
            return 0;
    }
    return static_cast<int>(value);
}

constexpr std::string_view SlotText(const char *slot, int width)
{
    int n = 0;
    while (n < width && slot[n] != '\0')
        ++n;
    return {slot, static_cast<std::size_t>(n)};
}

}  // namespace h2n_detail

constexpr H2N_ROW_PARSE H2N_ParseRow(std::string_view row)
{
    using namespace h2n_detail;
    H2N_ROW_PARSE r{};
    H2N_LAYOUT &l = r.layout;
    const int len = static_cast<int>(row.size());

    const Token name = NextToken(row, 0);
    if (name.kind == Delim::Invalid) {
        r.message = 1;
        r.offset = name.end;
        r.ch = row[static_cast<std::size_t>(name.end)];
        return r;
    }
    if (name.text.size() > static_cast<std::size_t>(H2N_NAME_MAX)) {
        r.message = 2;
        r.text = name.text;
        r.number = static_cast<int>(name.text.size());
        return r;
    }
    for (std::size_t i = 0; i < name.text.size(); ++i)
        l.name[i] = name.text[i];

    auto record = [&l](int itemSize, int count) {
        l.itemSize[l.elemCount] = static_cast<uint8_t>(itemSize);
        l.itemCount[l.elemCount] = static_cast<int16_t>(count);
        l.size += itemSize * count;
        ++l.elemCount;
    };

    bool open = false;
    int openSize = 0;
    for (int pos = name.end + 1; pos <= len;) {
        const Token t = NextToken(row, pos);
        switch (t.kind) {
        case Delim::Separator:
            if (open) {
                // Also for an empty token: "char[" at the end or "char[,short" must not pass quietly.
                r.message = 6;
                r.text = t.text;
            } else if (!t.text.empty()) {
                const int size = BaseTypeSize(t.text);
                if (size == 0) {
                    r.message = 3;
                    r.text = t.text;
                } else {
                    record(size, 1);
                }
            }
            break;
        case Delim::Open:
            if (open) {
                r.message = 6;
                r.text = t.text;
            } else if ((openSize = BaseTypeSize(t.text)) == 0) {
                r.message = 3;
                r.text = t.text;
            } else {
                open = true;
            }
            break;
        case Delim::Close: {
            const int count = ItemCount(t.text);
            if (count == 0) {
                r.message = 4;
                r.text = t.text;
                ++l.elemCount;  // the element still counts, so the row is dropped rather than empty
            } else if (!open) {
                r.message = 5;
                r.text = t.text;
            } else {
                record(openSize, count);
                open = false;
            }
            break;
        }
        case Delim::Invalid:
            // A stray character would silently shorten the record; refuse the table instead.
            r.message = 1;
            r.offset = t.end;
            r.ch = row[static_cast<std::size_t>(t.end)];
            return r;
        }
        if (r.message != 0)
            return r;
        if (l.elemCount == H2N_MAX_ELEMS) {
            r.message = 7;
            r.number = l.elemCount;
            return r;
        }
        pos = t.end + 1;
    }
    return r;
}

// ---- Compile-time checks against the built-in rows ----

void H2N_unknown_layout_row_name();   // never defined: reaching it in a constant expression stops the build
void H2N_layout_row_is_malformed();   // likewise

namespace h2n_detail {

constexpr std::string_view RowName(int i)
{
    const char *slot = H2N_LayoutText[i];
    int n = 0;
    while (n < H2N_TEXT_WIDTH && slot[n] != '\0' && slot[n] != ',')
        ++n;
    return {slot, static_cast<std::size_t>(n)};
}

constexpr int RowIndex(std::string_view name)
{
    for (int i = 0; i < H2N_LAYOUT_ROWS; ++i)
        if (RowName(i) == name)
            return i;
    H2N_unknown_layout_row_name();
    return -1;
}

}  // namespace h2n_detail

// The name of a built-in row, for H2N_ConvertByName and friends; a name without a row does not compile.
template <std::size_t N>
consteval const char *H2N_ROW(const char (&name)[N])
{
    h2n_detail::RowIndex(std::string_view(name, N - 1));
    return name;
}

// Size in bytes of a built-in row's record, computed from its text.
consteval int H2N_RowSize(std::string_view name)
{
    const int i = h2n_detail::RowIndex(name);
    const H2N_ROW_PARSE p = H2N_ParseRow(h2n_detail::SlotText(H2N_LayoutText[i], H2N_TEXT_WIDTH));
    if (p.message != 0 || p.layout.elemCount == 0)
        H2N_layout_row_is_malformed();
    return p.layout.size;
}

/*
 * Turns text rows describing packed records into a table sorted by name, then uses it to convert
 * records between host and network byte order. A load parses each text slot, stores the good rows,
 * sorts them and refuses duplicates; a lookup binary-searches that order, and a conversion walks
 * the element list of the row it finds. All of this shares H2N_LayoutTab, so room must be reserved
 * before a load, and a load must succeed before names can be found.
 */
#include "runtime/layouts.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

// Constant-initialised, so code running during static initialisation already sees an empty table.
constinit H2N_LAYOUT_TAB H2N_LayoutTab = {nullptr, 0, 0, std::endian::native == std::endian::big};

namespace {

consteval bool BuiltinRowsAreSound()
{
    for (int i = 0; i < H2N_LAYOUT_ROWS; ++i) {
        const H2N_ROW_PARSE p = H2N_ParseRow(h2n_detail::SlotText(H2N_LayoutText[i], H2N_TEXT_WIDTH));
        // A row with a name but no elements parses with message 0, so the element count needs its
        // own test.
        if (p.message != 0 || p.layout.elemCount == 0)
            return false;
        for (int j = 0; j < i; ++j)
            if (h2n_detail::RowName(i) == h2n_detail::RowName(j))
                return false;
    }
    return true;
}
static_assert(H2N_LAYOUT_ROWS == 181, "a layout row went missing or was added by mistake");
static_assert(BuiltinRowsAreSound(), "every built-in row parses cleanly and names are unique");

// The sort, the duplicate check and the lookup must all compare the same 30 characters, or the
// binary search would miss rows.
bool NameLess(const H2N_LAYOUT &a, const H2N_LAYOUT &b)
{
    return std::strncmp(a.name, b.name, H2N_NAME_MAX) < 0;
}

void ReportRow(int ln, const H2N_ROW_PARSE &p)
{
    // The view points into the row text and has no terminator of its own; %s needs this copy.
    const std::string text(p.text);
    switch (p.message) {
    case 1:
        std::fprintf(stderr, "<ERROR> <Ln%4d> : offset:%4d, invalid character:%c\n", ln, p.offset, p.ch);
        break;
    case 2:
        std::fprintf(stderr, "<WARNING> <Ln%4d> : exceed max structure name len, stru name:%s, len:%d\n", ln,
                     text.c_str(), p.number);
        break;
    case 3:
        std::fprintf(stderr, "<ERROR> <Ln%4d> : invalid structure element: %s\n", ln, text.c_str());
        break;
    case 4:
        std::fprintf(stderr, "<ERROR> <Ln%4d> : only digit character accept in []: %s\n", ln, text.c_str());
        break;
    case 5:
        std::fprintf(stderr, "<ERROR> <Ln%4d> : can not match ']' before: %s\n", ln, text.c_str());
        break;
    case 6:
        std::fprintf(stderr, "<ERROR> <Ln%4d> : can not match '[' before: %s\n", ln, text.c_str());
        break;
    case 7:
        std::fprintf(stderr, "<WARNING> <Ln%4d> : exceed max structure element number: %d\n", ln, p.number);
        break;
    default:
        break;
    }
}

void ReportFull(int ln, int room)
{
    std::fprintf(stderr, "<WARNING> <Ln%4d> : exceed max structure number: %d\n", ln, room);
}

// Only the count is cleared: the reservation stays, so another load can follow without a new
// H2N_Reserve.
int FailLoad()
{
    H2N_LayoutTab.count = 0;
    return -1;
}

// Items are reversed byte by byte; chars (and everything on a big-endian host) are plain copies.
void ConvertRecord(const H2N_LAYOUT &row, const unsigned char *src, unsigned char *dst)
{
    if (H2N_LayoutTab.hostIsBigEndian) {
        std::memcpy(dst, src, static_cast<std::size_t>(row.size));
        return;
    }
    // No padding is skipped: short[2],long[2] is 2*2 + 2*4 = 12 bytes on both sides.
    for (int e = 0; e < row.elemCount; ++e) {
        const int n = row.itemSize[e];
        const int count = row.itemCount[e];
        if (n == 1) {
            std::memcpy(dst, src, static_cast<std::size_t>(count));
            src += count;
            dst += count;
            continue;
        }
        // Bytes 04 03 02 01 become 01 02 03 04, and a second pass restores them, which is why no
        // direction is needed.
        for (int k = 0; k < count; ++k, src += n, dst += n)
            for (int b = 0; b < n; ++b)
                dst[b] = src[n - 1 - b];
    }
}

}  // namespace

int H2N_Reserve(int n)
{
    if (n < 1)
        return -1;
    // Invalidates every pointer H2N_FindLayout has handed out. If the allocation below fails, the
    // table stays empty with no room.
    H2N_Free();
    H2N_LayoutTab.rows = new (std::nothrow) H2N_LAYOUT[static_cast<std::size_t>(n)];
    if (H2N_LayoutTab.rows == nullptr)
        return 1;
    H2N_LayoutTab.room = n;
    return 0;
}

int H2N_LoadLayouts(const char *text, int rowCount, int width)
{
    H2N_LAYOUT_TAB &tab = H2N_LayoutTab;
    tab.count = 0;
    if (text == nullptr || rowCount < 0 || width < 1)
        return -1;
    if (rowCount > 0 && tab.rows == nullptr) {
        ReportFull(1, tab.room);
        return -1;
    }

    for (int i = 0; i < rowCount; ++i) {
        const int ln = i + 1;
        // Widened before multiplying, so a large table cannot overflow int.
        const char *slot = text + static_cast<std::size_t>(i) * static_cast<std::size_t>(width);
        const H2N_ROW_PARSE p = H2N_ParseRow(h2n_detail::SlotText(slot, width));
        ReportRow(ln, p);
        if (p.message == 1 || p.message == 2 || p.message == 7)
            return FailLoad();
        // Comes before the drop below, so a row whose very first element has an unknown type ends
        // the load too: "X,foo" fails it, while "X,short,foo" is only left out.
        if (p.layout.elemCount == 0) {
            std::fprintf(stderr, "<WARNING> <Ln%4d> : the structure has no element: %s\n", ln, p.layout.name);
            return FailLoad();
        }
        if (p.message != 0)
            continue;  // bad row: left out, its slot is reused
        tab.rows[tab.count++] = p.layout;
        // Checked after storing, so filling the last slot already fails: room for n takes at most
        // n - 1 rows.
        if (tab.count == tab.room) {
            ReportFull(ln, tab.room);
            return FailLoad();
        }
    }

    // Stable, so that of two rows with one name the later one is reported.
    std::stable_sort(tab.rows, tab.rows + tab.count, NameLess);
    // Sorting has made equal names neighbours, so one pass finds any duplicate.
    for (int i = 1; i < tab.count; ++i) {
        if (std::strncmp(tab.rows[i - 1].name, tab.rows[i].name, H2N_NAME_MAX) == 0) {
            std::fprintf(stderr, "<ERROR> <Redefinition> %s <%d> \n", tab.rows[i].name, tab.rows[i].size);
            return FailLoad();
        }
    }
    return 0;
}

int H2N_LoadBuiltinLayouts()
{
    // The 181 rows need 182 slots, because a full table is refused.
    if (H2N_Reserve(H2N_LAYOUT_ROWS + 1) != 0)
        return -1;
    return H2N_LoadLayouts(&H2N_LayoutText[0][0], H2N_LAYOUT_ROWS, H2N_TEXT_WIDTH);
}

const H2N_LAYOUT *H2N_FindLayout(const char *name)
{
    const H2N_LAYOUT_TAB &tab = H2N_LayoutTab;
    if (name == nullptr || tab.count == 0)
        return nullptr;
    const H2N_LAYOUT *begin = tab.rows;
    const H2N_LAYOUT *end = begin + tab.count;
    const H2N_LAYOUT *it = std::lower_bound(begin, end, name, [](const H2N_LAYOUT &row, const char *key) {
        return std::strncmp(row.name, key, H2N_NAME_MAX) < 0;
    });
    // The search yields the first row not below the name, which may be a different one.
    if (it == end || std::strncmp(it->name, name, H2N_NAME_MAX) != 0)
        return nullptr;
    return it;
}

int H2N_ConvertByName(const char *name, void *host, void *net, int direction)
{
    const H2N_LAYOUT *row = H2N_FindLayout(name);
    if (row == nullptr || host == nullptr || net == nullptr)
        return 0;
    if (direction == 0)
        ConvertRecord(*row, static_cast<const unsigned char *>(host), static_cast<unsigned char *>(net));
    else
        ConvertRecord(*row, static_cast<const unsigned char *>(net), static_cast<unsigned char *>(host));
    return 1;
}

int H2N_ConvertChecked(const char *name, const void *src, std::size_t avail, void *dst, int /*direction*/)
{
    // Surplus input is ignored; the caller must ensure that dst holds the row's size.
    const H2N_LAYOUT *row = H2N_FindLayout(name);
    if (row == nullptr || src == nullptr || dst == nullptr || avail < static_cast<std::size_t>(row->size))
        return 0;
    ConvertRecord(*row, static_cast<const unsigned char *>(src), static_cast<unsigned char *>(dst));
    return 1;
}

void H2N_Free()
{
    // Deleting a null pointer does nothing, so repeated calls are harmless. The byte-order flag is
    // kept.
    delete[] H2N_LayoutTab.rows;
    H2N_LayoutTab.rows = nullptr;
    H2N_LayoutTab.count = 0;
    H2N_LayoutTab.room = 0;
}

void H2N_ForceBigEndianForTest(bool on)
{
    H2N_LayoutTab.hostIsBigEndian = on || std::endian::native == std::endian::big;
}

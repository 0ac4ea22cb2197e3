/*
 * Builds bounded text dumps of records for log lines. Pieces are formatted on the stack and then
 * appended to one TextBuf; the first piece that does not fit puts in the "..." mark where there is
 * room for it and sets full_, after which add, append and item return -1 until clear. The
 * field-table printers run on add and append and stop at the first -1, so a caller may ignore the
 * result and still log a terminated text.
 */
#include "operations/op_print.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace {

constexpr char kMore[] = "...";

}  // namespace

size_t TextBuf::size() const { return std::strlen(text_); }

void TextBuf::clear()
{
    text_[0] = '\0';
    full_ = false;
}

int TextBuf::more()
{
    // The mark goes in once; nothing follows it.
    if (!full_) {
        const size_t len = size();
        // sizeof kMore is 4, three dots and the NUL, so the mark is written whole or left out.
        if (len + sizeof kMore <= kCapacity)
            std::memcpy(text_ + len, kMore, sizeof kMore);
        full_ = true;
    }
    // Returning -1 in either case lets add and item end with return more().
    return -1;
}

int TextBuf::append(const char *piece)
{
    if (full_)
        return -1;
    if (OLog_AppendTextN(text_, kCapacity, piece) != 0) {
        full_ = true;  // the append put the mark in where it fitted
        return -1;
    }
    return 0;
}

int TextBuf::add(const char *fmt, ...)
{
    if (full_)
        return -1;
    // A piece of kLogTextMax characters or more can never fit: formatting
    // it no further than that changes nothing.
    char piece[kLogTextMax + 1];
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(piece, sizeof piece, fmt, ap);
    va_end(ap);
    if (n < 0 || static_cast<size_t>(n) >= sizeof piece)
        return more();
    return append(piece);
}

int TextBuf::item(const char *fmt, ...)
{
    if (full_)
        return -1;
    char piece[kItemScratch];
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(piece, sizeof piece, fmt, ap);
    va_end(ap);
    if (n < 0)
        return more();
    const size_t len = size();
    const size_t add = std::strlen(piece);  // cut to the scratch like the piece itself
    // At most 259 characters survive the scratch. With 8000 characters in the text a piece of 187
    // still fits; one of 188 gives the mark.
    if (len + add > kItemLimit)
        return more();
    std::memcpy(text_ + len, piece, add + 1);
    return 0;
}

// ---- Field tables -----------------------------------------------------------------

namespace {

// Copies the value out because a field's offset in a packed record need not be aligned for T.
template <class T>
T Read(const void *record, uint16_t offset)
{
    T v;
    std::memcpy(&v, static_cast<const uint8_t *>(record) + offset, sizeof v);
    return v;
}

int PrintField(TextBuf &t, const void *record, const OpFieldDesc &f)
{
    switch (f.kind) {
    case OpField::U8: return t.add("%s=%u", f.name, unsigned{Read<uint8_t>(record, f.offset)});
    case OpField::I8: return t.add("%s=%d", f.name, int{Read<int8_t>(record, f.offset)});
    case OpField::U16: return t.add("%s=%u", f.name, unsigned{Read<uint16_t>(record, f.offset)});
    case OpField::I16: return t.add("%s=%d", f.name, int{Read<int16_t>(record, f.offset)});
    case OpField::U32: return t.add("%s=%u", f.name, Read<uint32_t>(record, f.offset));
    case OpField::I32: return t.add("%s=%d", f.name, Read<int32_t>(record, f.offset));
    case OpField::Hex8: return t.add("%s=0x%x", f.name, unsigned{Read<uint8_t>(record, f.offset)});
    case OpField::Hex16: return t.add("%s=0x%x", f.name, unsigned{Read<uint16_t>(record, f.offset)});
    case OpField::Hex32: return t.add("%s=0x%x", f.name, Read<uint32_t>(record, f.offset));
    case OpField::Text: {
        const char *s = static_cast<const char *>(record) + f.offset;
        // strnlen stops at size, so a field without a NUL is not read past its end.
        return t.add("%s=%.*s", f.name, static_cast<int>(strnlen(s, f.size)), s);
    }
    }
    return -1;
}

}  // namespace

int OpPrintFields(TextBuf &t, const void *record, std::span<const OpFieldDesc> fields, const char *sep)
{
    bool first = true;
    for (const OpFieldDesc &f : fields) {
        // The separator goes before each field but the first, so none trails: "a=1, b=2".
        if (!first && t.append(sep) != 0)
            return -1;
        first = false;
        if (PrintField(t, record, f) != 0)
            return -1;
    }
    return 0;
}

int OpPrintRecord(TextBuf &t, const char *label, const char *defaultLabel, const void *record,
                  std::span<const OpFieldDesc> fields, const char *sep)
{
    if (t.add("%s<", label ? label : (defaultLabel ? defaultLabel : "")) != 0)
        return -1;
    if (OpPrintFields(t, record, fields, sep) != 0)
        return -1;
    return t.append(">");
}

int OpPrintBytes(TextBuf &t, const uint8_t *bytes, size_t n)
{
    // The comma follows each number, the last included: 1, 2, 255 gives "1,2,255,".
    for (size_t i = 0; i < n; ++i)
        if (t.add("%d,", bytes[i]) != 0)
            return -1;
    return 0;
}

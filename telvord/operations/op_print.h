// Text dumps of records for the log lines: a bounded text that ends in
// "..." once a piece no longer fits, the record printers built on it, and a
// field table for the plain "name=value, name=value" lists.
//
//     TextBuf t;
//     if (c.wanted()) PrintBrdInfo(info, t, nullptr);
//     c.ok("n=%d, ... Ret[%s] \r\n", ..., t.c_str());
#pragma once

#include "runtime/log.h"

#include <cstddef>
#include <cstdint>
#include <span>

class TextBuf {
public:
    static constexpr size_t kCapacity = kLogDumpBufMin;  // 8191 characters, "..." and NUL
    static constexpr size_t kItemLimit = 8187;           // inline dumps: text + piece stays at or below this
    static constexpr size_t kItemScratch = 260;          // an inline dump formats each piece into this

    TextBuf() { text_[0] = '\0'; }
    TextBuf(const TextBuf &) = delete;
    TextBuf &operator=(const TextBuf &) = delete;

    // Record printers: appends the piece while both lengths stay below
    // 8192, else "..." and the text is full. 0, or -1 (also once full).
    int append(const char *piece);
    int add(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    // Inline dumps: a piece formatted into 260 characters is appended while
    // the length plus the piece stays at or below 8187, else "..." and full.
    int item(const char *fmt, ...) __attribute__((format(printf, 2, 3)));

    bool full() const { return full_; }
    size_t size() const;
    const char *c_str() const { return text_; }
    void clear();

private:
    int more();

    char text_[kCapacity];
    bool full_ = false;
};

// ---- Field tables ----------------------------------------------------------------

enum class OpField : uint8_t {
    U8,
    I8,
    U16,
    I16,
    U32,
    I32,
    Hex8,   // 0x%x
    Hex16,
    Hex32,
    Text,   // char[size], printed up to its NUL and never beyond size
};

struct OpFieldDesc {
    const char *name;
    uint16_t offset;
    OpField kind;
    uint16_t size;  // Text: the field's length
};

// A row of a field table: OP_FIELD(SOME_REC, member, OpField::U8).
#define OP_FIELD(Rec, member, kind) \
    OpFieldDesc { #member, static_cast<uint16_t>(offsetof(Rec, member)), kind, static_cast<uint16_t>(sizeof(Rec::member)) }

// Appends "name=value" for each field, separated by sep (", " by default),
// reading the record in host order. 0, or -1 when the text became full.
int OpPrintFields(TextBuf &t, const void *record, std::span<const OpFieldDesc> fields, const char *sep = ", ");

// A labelled record: label (or defaultLabel when label is null), "<", the
// fields, ">". 0, or -1 when the text became full.
int OpPrintRecord(TextBuf &t, const char *label, const char *defaultLabel, const void *record,
                  std::span<const OpFieldDesc> fields, const char *sep = ", ");

// Each byte as "%d," (tables such as the clock source priorities and channel loopbacks).
int OpPrintBytes(TextBuf &t, const uint8_t *bytes, size_t n);

// Kestrun.xml through the document (read as XML, or line by line where it
// is not well-formed) and through the section and value readers, as the console's
// readers use them: the section, then its keys one after the other (the
// log, font, auto-connect and CIC readers) and each from the section's
// start (the firmware account). Buffers are exactly the size the call is
// given, so a byte written or read past them is caught; a value read into a
// smaller buffer must be the start of the same value read into a large one.
//
// Input: a first line of names, the section's then its keys' (separated by
// blanks), then the file.
#include "configdocument.h"
#include "configsection.h"

#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kMaxKeys = 16;
constexpr size_t kDestSizes[] = {0, 1, 2, 7, 32, kConfigValueSize};
constexpr int kLineSizes[] = {-1, 0, 1, 2, 3, 16, 2048};

// `size` bytes that end where the allocation ends. A buffer of no bytes is
// the end of a one-byte allocation: ASan gives new char[0] a byte, which
// would hide a write to it.
class ExactBuffer {
public:
    explicit ExactBuffer(size_t size)
        : block_(new char[size > 0 ? size : 1]), data_(block_.get() + (size > 0 ? 0 : 1))
    {
    }
    char *data() const { return data_; }

private:
    std::unique_ptr<char[]> block_;
    char *data_;
};

struct ReadResult {
    int rc;
    std::string value;
};

std::unique_ptr<FILE, int (*)(FILE *)> openText(const std::string &file)
{
    return {fmemopen(const_cast<char *>(file.data()), file.size(), "r"), &std::fclose};
}

bool readSection(const std::string &file, const std::string &name, CONFIG_SECTION *section)
{
    if (file.empty())  // no section; and fmemopen refuses a size of 0
        return false;
    auto f = openText(file);
    if (!f)
        std::abort();
    const int rc = readConfigSection(f.get(), ("<" + name + ">").c_str(), ("</" + name + ">").c_str(), section);
    if (rc != 0 && rc != -1)
        std::abort();
    if (rc == 0 && (section->begin != 0 || section->cursor != 0 || section->end != section->text.size() ||
                    section->text.find('\0') != std::string::npos))
        std::abort();
    return rc == 0;
}

ReadResult readValue(CONFIG_SECTION *section, const std::string &key, size_t destSize)
{
    const size_t before = section->cursor;
    const ExactBuffer dest(destSize);
    const std::string open = "<" + key + ">", close = "</" + key + ">";
    const int rc = readConfigValue(section, open.c_str(), close.c_str(), dest.data(), destSize);
    if ((rc != 0 && rc != -1) || section->cursor < before || section->cursor > section->end)
        std::abort();
    if (destSize == 0)
        return {rc, std::string()};
    const size_t len = strnlen(dest.data(), destSize);
    if (len == destSize || std::memchr(dest.data(), '\n', len))
        std::abort();
    return {rc, std::string(dest.data(), len)};
}

// The same read into each buffer size from the same cursor: same result,
// the value cut to the buffer.
ReadResult readValueEverySize(CONFIG_SECTION *section, const std::string &key)
{
    const size_t start = section->cursor;
    const ReadResult wide = readValue(section, key, section->text.size() + 1);  // room for any value
    const size_t after = section->cursor;
    for (size_t size : kDestSizes) {
        section->cursor = start;
        const ReadResult cut = readValue(section, key, size);
        const size_t keep = size == 0 ? 0 : std::min(wide.value.size(), size - 1);
        if (cut.rc != wide.rc || section->cursor != after || cut.value != wide.value.substr(0, keep))
            std::abort();
    }
    return wide;
}

// Line by line to the section's end with one buffer size.
void walkLines(CONFIG_SECTION section, int size)
{
    const ExactBuffer line(size > 0 ? size_t(size) : 0);
    for (;;) {
        const size_t before = section.cursor;
        const char *got = readBufferLine(line.data(), size, &section);
        if (section.cursor < before || section.cursor > section.end)
            std::abort();
        if (!got)
            return;
        const size_t len = std::strlen(got);
        if (got != line.data() || len + 1 > size_t(size) || std::memchr(got, '\n', len) ||
            section.cursor != before + len + 1)
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    const size_t eol = input.find('\n');
    const std::string head = input.substr(0, eol);
    const std::string file = eol == std::string::npos ? std::string() : input.substr(eol + 1);

    std::vector<std::string> names;
    size_t at = 0;
    while (names.size() <= kMaxKeys) {
        const size_t from = head.find_first_not_of(" \t", at);
        if (from == std::string::npos)
            break;
        at = head.find_first_of(" \t", from);
        names.push_back(head.substr(from, at - from));
    }
    if (names.empty())
        return 0;

    // The document, XML or line by line: every value it gives is within
    // its bound, and the same key read alone gives the same value.
    {
        ConfigDocument doc{QByteArray::fromStdString(file)};
        std::vector<const char *> keys;
        for (size_t k = 1; k < names.size(); ++k)
            keys.push_back(names[k].c_str());
        QStringList values;
        if (doc.values(names[0].c_str(), keys, &values)) {
            if (size_t(values.size()) != keys.size())
                std::abort();
            for (int k = 0; k < values.size(); ++k)
                if (values.at(k).size() > ConfigDocument::kMaxValueLength ||
                    (doc.isXml() && doc.value(names[0].c_str(), keys[size_t(k)]) != values.at(k)))
                    std::abort();
        }
    }

    CONFIG_SECTION section;
    if (!readSection(file, names[0], &section))
        return 0;

    for (int lineSize : kLineSizes)
        walkLines(section, lineSize);

    // One after the other, as the readers of fixed key lists do.
    section.cursor = section.begin;
    for (size_t k = 1; k < names.size(); ++k)
        if (readValueEverySize(&section, names[k]).rc != 0)
            break;

    // Each from the start, as the firmware account does.
    for (size_t k = 1; k < names.size(); ++k) {
        section.cursor = section.begin;
        readValueEverySize(&section, names[k]);
    }
    return 0;
}

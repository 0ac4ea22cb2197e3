// Texts typed into "Alarm &Parser" through the value conversion: a value
// is one byte, a text of hexadecimal digits alone reads as strtoull reads
// it (none when too wide), a value written in hexadecimal reads back as itself, and each kind
// lights only bits of the value within its own.
//
// Input: byte 0 picks how the rest becomes text (UTF-8 or UTF-16, as a
// paste may bring anything).
#include "maintenance/ruvalarmvalue.h"

#include <QString>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

bool hexDigitsOnly(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F')))
            return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const char *rest = reinterpret_cast<const char *>(data + 1);
    const int n = int(size - 1);
    QString text;
    if (data[0] & 1) {
        std::u16string units(size_t(n) / 2, u'\0');
        std::memcpy(units.data(), rest, units.size() * sizeof(char16_t));
        text = QString::fromStdU16String(units);
    } else {
        text = QString::fromUtf8(rest, n);
    }
    const std::optional<unsigned> read = RuvAlarmValue::valueFromText(text);
    if (read && *read > 0xFF)
        std::abort();

    if (hexDigitsOnly(text)) {
        const std::string latin = text.toStdString();
        errno = 0;
        const unsigned long long wide = std::strtoull(latin.c_str(), nullptr, 16);
        // Too wide for 64 bits is no value at all.
        const std::optional<unsigned> expected =
            errno == ERANGE ? std::nullopt : std::optional<unsigned>(unsigned(wide & 0xFFu));
        if (read != expected)
            std::abort();
    }
    const unsigned value = read.value_or(0);
    if (RuvAlarmValue::valueFromText(QString::number(value, 16)) != value)
        std::abort();

    for (int bits = 0; bits <= 8; ++bits) {
        const unsigned lit = RuvAlarmValue::litBits(value, bits);
        if ((lit & ~value) != 0 || lit >> bits != 0)
            std::abort();
    }
    if (RuvAlarmValue::litBits(value, 8) != value)
        std::abort();
    return 0;
}

/*
 * Reads hexadecimal text as one byte and masks its low bits: "1F3" gives 0xF3, of which
 * litBits(0xF3, 4) keeps 3.
 */
#include "ruvalarmvalue.h"

namespace RuvAlarmValue {

std::optional<unsigned> valueFromText(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    if (!ok)
        return std::nullopt;
    return static_cast<unsigned>(value & 0xFFu);
}

unsigned litBits(unsigned value, int bits) { return value & ((1u << bits) - 1u); }

}  // namespace RuvAlarmValue

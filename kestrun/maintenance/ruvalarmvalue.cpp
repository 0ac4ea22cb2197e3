#include "ruvalarmvalue.h"

namespace RuvAlarmValue {

unsigned valueFromText(const QString &text)
{
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok, 16);
    return ok ? static_cast<unsigned>(value & 0xFFu) : 0u;
}

unsigned litBits(unsigned value, int bits) { return value & ((1u << bits) - 1u); }

}  // namespace RuvAlarmValue

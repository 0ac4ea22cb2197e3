// The value "Alarm &Parser" decodes, apart from its window: what a typed
// text stands for and which of its bits a kind of span lights.
#ifndef KESTRUN_RUVALARMVALUE_H
#define KESTRUN_RUVALARMVALUE_H

#include <QString>

#include <optional>

namespace RuvAlarmValue {

// The low byte of a hexadecimal text of up to 64 bits ("0x" may lead);
// nothing for a text that is none, negative or wider.
std::optional<unsigned> valueFromText(const QString &text);

// The bits of `value` that a kind decoding its low `bits` bits (0 to 8) lights.
unsigned litBits(unsigned value, int bits);

}  // namespace RuvAlarmValue

#endif

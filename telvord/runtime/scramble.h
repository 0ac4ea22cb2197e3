// The password scramble of the device-user messages. It is a fixed,
// reversible transform that the MC expects on the wire: wire compatibility,
// not protection. Anyone holding this table reads the password back.
//
// Header-only and free of library dependencies: the library and mcsim
// include the same table, so the two sides can never drift apart.
#pragma once

#include <cstddef>
#include <cstdint>

namespace pwdscramble {

inline constexpr size_t kFieldSize = 8;  // password field on the wire, NUL-padded
inline constexpr size_t kMaxText = 7;    // characters a password may have

// One byte per character position. Every value times any length 1..7 stays
// at or above 128 (mod 256), so an ASCII password never scrambles to a zero
// byte that would cut its length short on the way back.
inline constexpr uint8_t kTable[kMaxText] = {0xF1, 0xFB, 0xEE, 0xF6, 0xEF, 0xFD, 0xF3};

// Length of the field's text up to its first zero byte (at most the field).
inline size_t TextLen(const uint8_t *field)
{
    size_t n = 0;
    while (n < kFieldSize && field[n] != 0)
        ++n;
    return n;
}

// Scrambles the field in place: byte i becomes clear byte L-1-i minus
// table[i] * L. A text longer than 7 characters is left as it is (false).
inline bool Scramble(uint8_t (&field)[kFieldSize])
{
    const size_t len = TextLen(field);
    if (len > kMaxText)
        return false;
    uint8_t out[kMaxText] = {};
    for (size_t i = 0; i < len; ++i)
        out[i] = static_cast<uint8_t>(field[len - 1 - i] - kTable[i] * len);
    for (size_t i = 0; i < len; ++i)
        field[i] = out[i];
    return true;
}

// The inverse, in place. The bytes from the text's length on are untouched.
inline bool Unscramble(uint8_t (&field)[kFieldSize])
{
    const size_t len = TextLen(field);
    if (len > kMaxText)
        return false;
    uint8_t back[kMaxText] = {};
    for (size_t i = 0; i < len; ++i)
        back[i] = static_cast<uint8_t>(field[i] + kTable[i] * len);
    for (size_t i = 0; i < len; ++i)
        field[i] = back[len - 1 - i];
    return true;
}

}  // namespace pwdscramble

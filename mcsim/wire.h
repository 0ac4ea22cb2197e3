// mcsim's own big-endian reading and writing. It never uses the library's
// layout table: a wrong layout row in the library must show up as a failing
// test, not cancel out against the same row here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mcsim {

using Bytes = std::vector<uint8_t>;

// Appends big-endian fields to a growing byte vector.
class Writer {
public:
    Writer &u8(uint8_t v);
    Writer &u16(uint16_t v);
    Writer &u32(uint32_t v);
    Writer &i16(int16_t v) { return u16(static_cast<uint16_t>(v)); }
    Writer &i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    Writer &bytes(std::span<const uint8_t> b);
    Writer &fill(std::size_t n, uint8_t v);
    // A fixed-width text field: cut to width, padded with NULs.
    Writer &text(std::string_view s, std::size_t width);

    const Bytes &data() const { return buf_; }
    Bytes take() { return std::move(buf_); }
    std::size_t size() const { return buf_.size(); }
    void clear() { buf_.clear(); }

private:
    Bytes buf_;
};

// Reads big-endian fields from a byte span without ever reading past its end:
// a read beyond the end yields 0 (or empty) and clears ok() for good.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> in) : in_(in) {}

    uint8_t u8();
    uint16_t u16();
    uint32_t u32();
    int16_t i16() { return static_cast<int16_t>(u16()); }
    int32_t i32() { return static_cast<int32_t>(u32()); }
    std::span<const uint8_t> bytes(std::size_t n);
    // A fixed-width text field up to its first NUL.
    std::string text(std::size_t width);
    void skip(std::size_t n) { (void)bytes(n); }

    bool ok() const { return ok_; }
    std::size_t remaining() const { return in_.size() - pos_; }
    std::size_t position() const { return pos_; }

private:
    bool need(std::size_t n);

    std::span<const uint8_t> in_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// Size of the message header on the wire.
constexpr std::size_t kHeadSize = 12;
// Size of the response header on the wire.
constexpr std::size_t kRespHeadSize = 14;

// A received message, header decoded, bytes kept as they came.
struct Frame {
    uint16_t len = 0;
    uint16_t mt = 0;
    uint32_t sn = 0;
    uint32_t rvr = 0;
    Bytes bytes;  // the whole message, Len field included

    // Decodes the header of a whole message; a message shorter than a
    // header leaves the fields it lacks at 0.
    static Frame decode(std::span<const uint8_t> whole);

    // Everything after the 12-byte header.
    std::span<const uint8_t> body() const;
    // The 16-bit result of a response (0 when the message is too short).
    int16_t ret() const;
};

// A message: Len (payload + 10), MT, SN, Rvr, payload.
Bytes EncodeFrame(uint16_t mt, uint32_t sn, uint32_t rvr, std::span<const uint8_t> payload);

// A message with any Len at all (for malformed frames): the header as given,
// then payload; Len need not fit what follows.
Bytes EncodeFrameWithLen(uint16_t len, uint16_t mt, uint32_t sn, uint32_t rvr, std::span<const uint8_t> payload);

// A response: the header, Ret, body.
Bytes EncodeResponse(uint16_t mt, uint32_t sn, int16_t ret, std::span<const uint8_t> body, uint32_t rvr = 0);

// Hex text "00 0C 94 46" for messages in test output and logs.
std::string HexText(std::span<const uint8_t> bytes);

}  // namespace mcsim

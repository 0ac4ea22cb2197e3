/*
 * Builds and parses the test side's big-endian messages. Writer appends fields to a buffer it
 * owns, and the Encode functions use it to put a 12-byte header before a payload. In the other
 * direction Frame::decode runs a Reader over the header and keeps a copy of the whole message,
 * from which body() and ret() read later.
 */
#include "wire.h"

#include <algorithm>
#include <cstdio>

namespace mcsim {

Writer &Writer::u8(uint8_t v)
{
    buf_.push_back(v);
    return *this;
}

Writer &Writer::u16(uint16_t v)
{
    buf_.push_back(static_cast<uint8_t>(v >> 8));
    buf_.push_back(static_cast<uint8_t>(v));
    return *this;
}

Writer &Writer::u32(uint32_t v)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        buf_.push_back(static_cast<uint8_t>(v >> shift));
    return *this;
}

Writer &Writer::bytes(std::span<const uint8_t> b)
{
    buf_.insert(buf_.end(), b.begin(), b.end());
    return *this;
}

Writer &Writer::fill(std::size_t n, uint8_t v)
{
    buf_.insert(buf_.end(), n, v);
    return *this;
}

Writer &Writer::text(std::string_view s, std::size_t width)
{
    // Capping n at width also keeps width - n from wrapping: "abc" in width 5 gives three
    // characters and two NULs.
    const std::size_t n = std::min(s.size(), width);
    buf_.insert(buf_.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    return fill(width - n, 0);
}

bool Reader::need(std::size_t n)
{
    if (!ok_ || remaining() < n) {
        ok_ = false;
        // Jumping to the end leaves remaining() at 0, so a failed read cannot be followed by a
        // shorter one that succeeds on leftover bytes.
        pos_ = in_.size();
        return false;
    }
    return true;
}

uint8_t Reader::u8()
{
    if (!need(1))
        return 0;
    return in_[pos_++];
}

uint16_t Reader::u16()
{
    if (!need(2))
        return 0;
    const uint16_t v = static_cast<uint16_t>(in_[pos_] << 8 | in_[pos_ + 1]);
    pos_ += 2;
    return v;
}

uint32_t Reader::u32()
{
    if (!need(4))
        return 0;
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v = v << 8 | in_[pos_ + i];
    pos_ += 4;
    return v;
}

std::span<const uint8_t> Reader::bytes(std::size_t n)
{
    if (!need(n))
        return {};
    // The result is a view into the input, not a copy, so it must not outlive those bytes.
    auto out = in_.subspan(pos_, n);
    pos_ += n;
    return out;
}

std::string Reader::text(std::size_t width)
{
    // Consumes the full width even when a NUL comes early, which keeps the next field aligned.
    auto raw = bytes(width);
    auto end = std::find(raw.begin(), raw.end(), uint8_t{0});
    return std::string(raw.begin(), end);
}

Frame Frame::decode(std::span<const uint8_t> whole)
{
    Frame f;
    Reader r(whole);
    f.len = r.u16();
    f.mt = r.u16();
    f.sn = r.u32();
    f.rvr = r.u32();
    f.bytes.assign(whole.begin(), whole.end());
    return f;
}

std::span<const uint8_t> Frame::body() const
{
    if (bytes.size() <= kHeadSize)
        return {};
    return std::span<const uint8_t>(bytes).subspan(kHeadSize);
}

int16_t Frame::ret() const
{
    return Reader(body()).i16();
}

Bytes EncodeFrameWithLen(uint16_t len, uint16_t mt, uint32_t sn, uint32_t rvr, std::span<const uint8_t> payload)
{
    Writer w;
    w.u16(len).u16(mt).u32(sn).u32(rvr).bytes(payload);
    return w.take();
}

Bytes EncodeFrame(uint16_t mt, uint32_t sn, uint32_t rvr, std::span<const uint8_t> payload)
{
    // Len leaves out its own two bytes: an empty payload gives 10, and 65525 bytes is the largest
    // payload it can describe.
    return EncodeFrameWithLen(static_cast<uint16_t>(kHeadSize - 2 + payload.size()), mt, sn, rvr, payload);
}

Bytes EncodeResponse(uint16_t mt, uint32_t sn, int16_t ret, std::span<const uint8_t> body, uint32_t rvr)
{
    Writer payload;
    // Ret counts as payload, so a response with an empty body has Len 12.
    payload.i16(ret).bytes(body);
    return EncodeFrame(mt, sn, rvr, payload.data());
}

std::string HexText(std::span<const uint8_t> bytes)
{
    std::string out;
    out.reserve(bytes.size() * 3);
    // Room for a space, two digits and the terminating NUL.
    char piece[4];
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        std::snprintf(piece, sizeof piece, i ? " %02X" : "%02X", bytes[i]);
        out += piece;
    }
    return out;
}

}  // namespace mcsim

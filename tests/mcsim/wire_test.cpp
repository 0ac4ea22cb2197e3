// mcsim's own big-endian writer and reader.
#include <gtest/gtest.h>

#include "wire.h"

namespace {

using mcsim::Bytes;

TEST(McsimWire, WriterPutsFieldsBigEndian)
{
    mcsim::Writer w;
    // In two's complement -301 is 0xFFFFFED3. text() pads a short string with zeros up to its
    // width and cuts a long one there, so "abcdef" in 3 bytes gets no closing zero.
    w.u8(0x01).u16(0x0203).u32(0x04050607).i16(-2).i32(-301).text("ab", 4).text("abcdef", 3).fill(2, 0xEE);
    EXPECT_EQ(w.data(), (Bytes{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xD3, 'a', 'b', 0,
                               0, 'a', 'b', 'c', 0xEE, 0xEE}));
}

TEST(McsimWire, ReaderReadsBackAndNeverPastTheEnd)
{
    const Bytes in = {0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0xFF, 0xFE, 'h', 'i', 0, 'x', 0x09};
    mcsim::Reader r(in);
    EXPECT_EQ(r.u8(), 0x01);
    EXPECT_EQ(r.u16(), 0x0203);
    EXPECT_EQ(r.u32(), 0x04050607u);
    EXPECT_EQ(r.i16(), -2);
    EXPECT_EQ(r.text(4), "hi");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 1u);
    EXPECT_EQ(r.u16(), 0);  // one byte left: refused, and the reader stays failed
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.u8(), 0);
    EXPECT_TRUE(r.bytes(1).empty());
    EXPECT_FALSE(r.ok());
}

TEST(McsimWire, FramesEncodeAndDecode)
{
    const Bytes body = {0xAA, 0xBB};
    // The length field leaves out its own two bytes: 12 of head, 2 of result and 2 of body make
    // 16, sent as 0x0E.
    EXPECT_EQ(mcsim::EncodeResponse(0x9407, 0x00012345, -1, body, 7),
              (Bytes{0x00, 0x0E, 0x94, 0x07, 0x00, 0x01, 0x23, 0x45, 0, 0, 0, 7, 0xFF, 0xFF, 0xAA, 0xBB}));
    // The given length goes out as it is, 5999 being 0x176F, although the frame has only 12 bytes.
    EXPECT_EQ(mcsim::EncodeFrameWithLen(5999, 0x0101, 1, 0, {}),
              (Bytes{0x17, 0x6F, 0x01, 0x01, 0, 0, 0, 1, 0, 0, 0, 0}));

    const mcsim::Frame f = mcsim::Frame::decode(mcsim::EncodeResponse(0x8120, 9, 5, Bytes{1, 0, 1}));
    EXPECT_EQ(f.len, 15);
    EXPECT_EQ(f.mt, 0x8120);
    EXPECT_EQ(f.sn, 9u);
    EXPECT_EQ(f.ret(), 5);
    // body() starts at the result, so its two bytes come before the three that were encoded.
    EXPECT_EQ(Bytes(f.body().begin(), f.body().end()), (Bytes{0x00, 0x05, 1, 0, 1}));

    // Three bytes hold the length field but no complete type, which then reads as 0.
    const mcsim::Frame shortOne = mcsim::Frame::decode(Bytes{0x00, 0x0A, 0x01});
    EXPECT_EQ(shortOne.len, 10);
    EXPECT_EQ(shortOne.mt, 0);
    EXPECT_TRUE(shortOne.body().empty());
    EXPECT_EQ(shortOne.ret(), 0);
    EXPECT_EQ(mcsim::HexText(Bytes{0x00, 0x0C, 0x94}), "00 0C 94");
}

}  // namespace

// The ICMP echo helper: checksum, request layout, which datagrams count as
// our reply, and real echoes over loopback where an ICMP socket opens.
#include <gtest/gtest.h>

#include <algorithm>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>
#include <vector>

#include "widgets/pinghost.h"

namespace {

// Builds the word from bytes as they lie in memory, so an expected checksum can be written in wire
// order and holds on hosts of either byte order: 22 0d is 0x0d22 on a little-endian one.
uint16_t hostWord(unsigned char first, unsigned char second)
{
    const unsigned char bytes[2] = {first, second};
    uint16_t v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

// Copies the bytes into words so that the buffer is aligned for the checksum. The count is rounded
// up, so 3 bytes take 2 words with a zero at the end, but the true byte length is passed on for
// the odd case to be seen.
unsigned short checksumOf(const std::vector<unsigned char> &bytes)
{
    std::vector<unsigned short> words((bytes.size() + 1) / 2, 0);
    if (!bytes.empty())
        std::memcpy(words.data(), bytes.data(), bytes.size());
    return icmpChecksum(words.data(), static_cast<int>(bytes.size()));
}

// The checksum is the complement of a folded 16-bit sum: ff ff adds up to 0xffff and gives 0, no
// bytes give 0xffff. In the last vector, on a little-endian host, 0xffff + 0x0001 carries to
// 0x10000, folds to 0x0001 and gives 0xfffe.
TEST(PingHost, ChecksumVectors)
{
    // RFC 1071's example: the checksum's bytes on the wire are 22 0d.
    EXPECT_EQ(checksumOf({0x00, 0x01, 0xf2, 0x03, 0xf4, 0xf5, 0xf6, 0xf7}), hostWord(0x22, 0x0d));
    EXPECT_EQ(checksumOf({0xff, 0xff}), 0);
    EXPECT_EQ(checksumOf({}), 0xffff);
    // An odd last byte is added as it is (the low byte of a host word here).
    EXPECT_EQ(checksumOf({0x00, 0x01, 0xf2}), static_cast<unsigned short>(~(hostWord(0x00, 0x01) + 0xf2)));
    EXPECT_EQ(checksumOf({0x01}), 0xfffe);
    // Carries are folded back in.
    EXPECT_EQ(checksumOf({0xff, 0xff, 0x01, 0x00, 0x00, 0x00}),
              static_cast<unsigned short>(~((0xffff + hostWord(0x01, 0x00)) % 0xffff) & 0xffff));
}

TEST(PingHost, TheRequestIsFortyFourBytesWhoseChecksumSumsToZero)
{
    alignas(2) char request[1024];
    // The filler makes untouched bytes visible: whatever the call does not write still reads 0x5a,
    // as byte 44 must.
    std::memset(request, 0x5a, sizeof request);
    fillEchoRequest(request, 44);
    EXPECT_EQ(request[0], 8);
    EXPECT_EQ(request[1], 0);
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(request[i], 0) << i;
    // Starts at 12 because bytes 8 to 11 are the place of the time stamp, which the test writes
    // itself further down.
    for (int i = 12; i < 44; ++i)
        EXPECT_EQ(request[i], 'E') << i;
    EXPECT_EQ(request[44], 0x5a);  // nothing beyond the size

    const uint16_t id = 0x1234;
    const uint32_t stamp = 0xdeadbeef;
    std::memcpy(request + 4, &id, sizeof id);
    std::memcpy(request + 8, &stamp, sizeof stamp);
    // Computed while bytes 2 and 3 are still zero. Once the sum is stored there, summing the whole
    // request again must give 0, which is how a receiver checks it.
    const unsigned short sum = icmpChecksum(reinterpret_cast<const unsigned short *>(request), 44);
    std::memcpy(request + 2, &sum, sizeof sum);
    EXPECT_EQ(icmpChecksum(reinterpret_cast<const unsigned short *>(request), 44), 0);
}

// A reply as a raw socket delivers it: an IPv4 header of headerWords x 4
// bytes, then the ICMP header and 32 bytes of data.
std::vector<unsigned char> datagram(int headerWords, unsigned char type, unsigned char code, uint16_t id, uint16_t seq)
{
    const size_t h = static_cast<size_t>(headerWords * 4);
    std::vector<unsigned char> d(h + 8 + 32, 'E');
    std::fill(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(h), 0);
    // With headerWords 0 there is no IP header, and byte 0 is already the ICMP type set below.
    // Five words give 0x45, version 4 with a 20-byte header.
    if (headerWords > 0)
        d[0] = static_cast<unsigned char>(0x40 | headerWords);
    d[h] = type;
    d[h + 1] = code;
    // The checksum stays zero, yet such datagrams are expected to count, so the match does not
    // depend on it.
    d[h + 2] = d[h + 3] = 0;
    std::memcpy(&d[h + 4], &id, 2);
    std::memcpy(&d[h + 6], &seq, 2);
    return d;
}

TEST(PingHost, OnlyOurEchoReplyFromTheDestinationCounts)
{
    const uint32_t dest = htonl(0x0a000001);
    const uint32_t other = htonl(0x0a000002);
    EchoReplyWant raw;
    raw.from = dest;
    raw.identifier = 0x4321;
    raw.sequence = 0;
    raw.ipHeader = true;
    EchoReplyWant dgram = raw;
    dgram.ipHeader = false;

    std::vector<unsigned char> shortOne = datagram(5, 0, 0, 0x4321, 0);
    // 27 bytes: a full IP header and 7 of the 8 bytes an ICMP header needs.
    shortOne.resize(20 + 7);
    std::vector<unsigned char> notV4 = datagram(5, 0, 0, 0x4321, 0);
    notV4[0] = 0x65;

    struct Case {
        const char *what;
        std::vector<unsigned char> bytes;
        uint32_t sender;
        const EchoReplyWant *want;
        bool counts;
    };
    // Most refused cases change one property of an accepted reply, so a failure names the check
    // that let it through.
    const std::vector<Case> cases = {
        {"echo reply, 20-byte header", datagram(5, 0, 0, 0x4321, 0), dest, &raw, true},
        {"echo reply, 24-byte header", datagram(6, 0, 0, 0x4321, 0), dest, &raw, true},
        {"header length below 20", datagram(4, 0, 0, 0x4321, 0), dest, &raw, false},
        {"not IPv4", notV4, dest, &raw, false},
        {"our own request seen on loopback", datagram(5, 8, 0, 0x4321, 0), dest, &raw, false},
        {"destination unreachable", datagram(5, 3, 1, 0x4321, 0), dest, &raw, false},
        {"echo reply with another code", datagram(5, 0, 1, 0x4321, 0), dest, &raw, false},
        {"another identifier", datagram(5, 0, 0, 0x4322, 0), dest, &raw, false},
        {"another sequence", datagram(5, 0, 0, 0x4321, 1), dest, &raw, false},
        {"another sender", datagram(5, 0, 0, 0x4321, 0), other, &raw, false},
        {"short datagram", shortOne, dest, &raw, false},
        {"header only", std::vector<unsigned char>(20, 0x45), dest, &raw, false},
        {"datagram socket: no IP header", datagram(0, 0, 0, 0x4321, 0), dest, &dgram, true},
        {"datagram socket: another sequence", datagram(0, 0, 0, 0x4321, 9), dest, &dgram, false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(isEchoReplyFor(c.bytes.data(), static_cast<int>(c.bytes.size()), c.sender, *c.want), c.counts)
            << c.what;
}

bool icmpSocketOpens()
{
    // Either socket type is enough; a system may refuse raw sockets to ordinary users and still
    // allow the datagram kind.
    for (int type : {SOCK_DGRAM, SOCK_RAW}) {
        const int fd = socket(AF_INET, type, IPPROTO_ICMP);
        if (fd >= 0) {
            close(fd);
            return true;
        }
    }
    return false;
}

TEST(PingHost, LoopbackAnswers)
{
    if (!icmpSocketOpens())
        GTEST_SKIP() << "neither a datagram nor a raw ICMP socket opens for this user";
    EXPECT_EQ(pingHost("127.0.0.1"), 0);
    EXPECT_EQ(pingHost("localhost"), 0);
}

TEST(PingHost, AnUnresolvableNameFailsAtOnce)
{
    // The .invalid domain is reserved and does not resolve, so the result does not depend on the
    // network.
    EXPECT_EQ(pingHost("no-such-host.invalid"), -1);
    EXPECT_EQ(pingHost(""), -1);
    EXPECT_EQ(pingHost(nullptr), -1);
}

TEST(PingHost, ThePingerCanBeReplacedAndRestored)
{
    std::vector<std::string> asked;
    setPinger([&](const char *host) {
        asked.emplace_back(host);
        return 0;
    });
    EXPECT_EQ(pingWithPinger("no-such-host.invalid"), 0);
    // An empty function brings back the built-in ping, as the -1 below shows. The replacement
    // refers to the local list, so it must not stay installed after this test.
    setPinger({});
    EXPECT_EQ(pingWithPinger("no-such-host.invalid"), -1);
    EXPECT_EQ(asked, std::vector<std::string>{"no-such-host.invalid"});
}

}  // namespace

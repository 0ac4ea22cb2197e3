/*
 * Sends one ICMP echo request to an IPv4 host and waits up to a second for the matching reply.
 * pingHost resolves the name, opens a socket, builds and sends the packet, and leaves awaitReply
 * to sift what arrives through isEchoReplyFor. Whether the socket is raw decides both where the
 * ICMP header starts and which identifier to expect. pingWithPinger goes through a replaceable
 * function, shared under a mutex, and falls back to pingHost.
 */
#include "widgets/pinghost.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>

namespace {

// 8 bytes of ICMP header, 4 of time stamp and 32 of fill.
constexpr int kRequestSize = 44;
constexpr int kBufferSize = 1024;
constexpr int kTimeoutMs = 1000;
constexpr int kIcmpHeaderSize = 8;

// Wraps after about 49.7 days, which does no harm here: the stamp is sent but not compared with
// the reply.
uint32_t monotonicMs()
{
    using namespace std::chrono;
    return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// The first IPv4 address of host; false when it does not resolve.
bool resolve(const char *host, sockaddr_in *to)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_RAW;
    hints.ai_protocol = IPPROTO_ICMP;
    addrinfo *found = nullptr;
    if (!host || getaddrinfo(host, nullptr, &hints, &found) != 0 || !found)
        return false;
    // The hints ask for AF_INET, so the address is a sockaddr_in. It must be copied before
    // freeaddrinfo releases it.
    std::memcpy(to, found->ai_addr, sizeof *to);
    to->sin_port = 0;
    freeaddrinfo(found);
    return true;
}

// An unprivileged datagram ICMP socket first (the kernel then owns the
// identifier), a raw one where the ping group range refuses it.
int openIcmpSocket(bool *raw)
{
    int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_ICMP);
    *raw = fd < 0;
    if (fd < 0)
        fd = socket(AF_INET, SOCK_RAW | SOCK_CLOEXEC, IPPROTO_ICMP);
    return fd;
}

bool setTimeouts(int fd)
{
    // 1000 ms becomes 1 s and 0 µs. This bounds sendto; awaitReply keeps its own time with poll.
    timeval tv{};
    tv.tv_sec = kTimeoutMs / 1000;
    tv.tv_usec = (kTimeoutMs % 1000) * 1000;
    return setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv) == 0 &&
           setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) == 0;
}

void putU16(char *at, uint16_t v) { std::memcpy(at, &v, sizeof v); }
uint16_t getU16(const unsigned char *at)
{
    uint16_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

// Waits for our reply until the deadline, skipping every other datagram.
int awaitReply(int fd, const EchoReplyWant &want)
{
    unsigned char reply[kBufferSize];
    // One fixed deadline for all rounds, so unrelated datagrams cannot prolong the wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kTimeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline -
                                                                                std::chrono::steady_clock::now());
        // The cast drops fractions, so less than 1 ms left counts as expired.
        if (left.count() <= 0)
            return -1;
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return -1;
        sockaddr_in from{};
        socklen_t fromLen = sizeof from;
        // Does not block: if the datagram poll announced is gone, EAGAIN leads back to the
        // deadline check.
        const ssize_t got =
            recvfrom(fd, reply, sizeof reply, MSG_DONTWAIT, reinterpret_cast<sockaddr *>(&from), &fromLen);
        if (got < 0) {
            if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)
                continue;
            return -1;
        }
        if (isEchoReplyFor(reply, static_cast<int>(got), from.sin_addr.s_addr, want))
            return 0;
    }
}

std::mutex pingerMutex;
Pinger currentPinger;

}  // namespace

unsigned short icmpChecksum(const unsigned short *data, int length)
{
    uint32_t sum = 0;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(data);
    int i = 0;
    for (; i + 1 < length; i += 2)
        sum += getU16(bytes + i);
    if (i < length)
        sum += bytes[i];
    // Folds the carries back in, twice because the first fold can carry again: 0x1FFFF gives
    // 0x10000, then 0x10001, whose low half 0x0001 is inverted to 0xFFFE.
    sum = (sum >> 16) + (sum & 0xFFFF);
    sum += sum >> 16;
    return static_cast<unsigned short>(~sum & 0xFFFF);
}

void fillEchoRequest(char *buffer, int size)
{
    buffer[0] = 8;
    buffer[1] = 0;
    putU16(buffer + 2, 0);
    putU16(buffer + 4, 0);
    putU16(buffer + 6, 0);
    // Bytes 8 to 11 are left alone here; pingHost puts its time stamp there.
    if (size > 12)
        std::memset(buffer + 12, 'E', static_cast<size_t>(size - 12));
}

bool isEchoReplyFor(const unsigned char *datagram, int length, uint32_t sender, const EchoReplyWant &want)
{
    if (!datagram || sender != want.from)
        return false;
    int at = 0;
    if (want.ipHeader) {
        if (length < 20 || (datagram[0] >> 4) != 4)
            return false;
        // The low nibble counts 32-bit words: 5 means 20 bytes, the shortest valid header.
        at = (datagram[0] & 0x0F) * 4;
        if (at < 20)
            return false;
    }
    // Also refuses a header length that points past the end, where the difference is negative.
    if (length - at < kIcmpHeaderSize)
        return false;
    const unsigned char *icmp = datagram + at;
    // Type 0 also rules out our own request, type 8, which a raw socket can receive when the
    // machine pings itself.
    return icmp[0] == 0 && icmp[1] == 0 && getU16(icmp + 4) == want.identifier && getU16(icmp + 6) == want.sequence;
}

int pingHost(const char *host)
{
    sockaddr_in to{};
    if (!resolve(host, &to))
        return -1;
    bool raw = false;
    const int fd = openIcmpSocket(&raw);
    if (fd < 0)
        return -1;
    int result = -1;
    if (setTimeouts(fd)) {
        char request[kBufferSize] = {};
        fillEchoRequest(request, kRequestSize);
        EchoReplyWant want;
        want.from = to.sin_addr.s_addr;
        // Keeps the low 16 bits of the process id: 70000 becomes 4464.
        want.identifier = static_cast<uint16_t>(getpid() & 0xFFFF);
        want.ipHeader = raw;
        putU16(request + 4, want.identifier);
        putU16(request + 6, want.sequence);
        const uint32_t stamp = monotonicMs();
        std::memcpy(request + 8, &stamp, sizeof stamp);
        // Comes last because it covers identifier, sequence and stamp, and needs its own field
        // still 0.
        putU16(request + 2, icmpChecksum(reinterpret_cast<const unsigned short *>(request), kRequestSize));
        const ssize_t sent = sendto(fd, request, kRequestSize, MSG_NOSIGNAL, reinterpret_cast<sockaddr *>(&to),
                                    sizeof to);
        if (sent == kRequestSize) {
            if (!raw) {
                // The kernel puts the socket's own identifier into the
                // request, as the bytes of its port.
                sockaddr_in self{};
                socklen_t selfLen = sizeof self;
                if (getsockname(fd, reinterpret_cast<sockaddr *>(&self), &selfLen) == 0)
                    want.identifier = self.sin_port;
            }
            result = awaitReply(fd, want);
        }
    }
    close(fd);
    return result;
}

void setPinger(Pinger pinger)
{
    std::lock_guard<std::mutex> lock(pingerMutex);
    currentPinger = std::move(pinger);
}

int pingWithPinger(const char *host)
{
    // Copied under the lock and called outside it, so a ping that blocks does not hold up
    // setPinger.
    Pinger pinger;
    {
        std::lock_guard<std::mutex> lock(pingerMutex);
        pinger = currentPinger;
    }
    return pinger ? pinger(host) : pingHost(host);
}

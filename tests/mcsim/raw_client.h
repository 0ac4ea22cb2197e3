// A tiny TCP client for driving mcsim in tests without the library: it sends
// bytes the test wrote itself and cuts what comes back into messages.
#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "runtime/framing.h"

namespace mcsim_test {

using Bytes = std::vector<uint8_t>;
using namespace std::chrono_literals;

// A message built by hand, independent of mcsim's own writer: Len, MT, SN,
// Rvr, then the payload.
inline Bytes Msg(uint16_t mt, uint32_t sn, std::initializer_list<uint8_t> payload = {}, uint32_t rvr = 0,
                 std::optional<uint16_t> len = std::nullopt)
{
    const uint16_t l = len ? *len : static_cast<uint16_t>(10 + payload.size());
    Bytes b = {uint8_t(l >> 8),         uint8_t(l),         uint8_t(mt >> 8),  uint8_t(mt),
               uint8_t(sn >> 24),       uint8_t(sn >> 16),  uint8_t(sn >> 8),  uint8_t(sn),
               uint8_t(rvr >> 24),      uint8_t(rvr >> 16), uint8_t(rvr >> 8), uint8_t(rvr)};
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

// The same with a payload of any size.
inline Bytes Msg(uint16_t mt, uint32_t sn, const Bytes &payload)
{
    Bytes b = Msg(mt, sn, {}, 0, static_cast<uint16_t>(10 + payload.size()));
    b.insert(b.end(), payload.begin(), payload.end());
    return b;
}

inline Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes &p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

inline uint16_t MtOf(const Bytes &m) { return static_cast<uint16_t>(m.at(2) << 8 | m.at(3)); }
inline uint32_t SnOf(const Bytes &m)
{
    return uint32_t(m.at(4)) << 24 | uint32_t(m.at(5)) << 16 | uint32_t(m.at(6)) << 8 | m.at(7);
}
inline int16_t RetOf(const Bytes &m) { return static_cast<int16_t>(m.at(12) << 8 | m.at(13)); }

class RawClient {
public:
    enum class End { Frame, Closed, Reset, Timeout, BadLen };

    struct Result {
        End end = End::Timeout;
        Bytes frame;
    };

    explicit RawClient(uint16_t port, const char *host = "127.0.0.1")
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(port);
        ::inet_pton(AF_INET, host, &addr.sin_addr);
        if (::connect(fd_, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0) {
            error_ = errno;
            ::close(fd_);
            fd_ = -1;
            return;
        }
        const int on = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }

    ~RawClient()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    RawClient(const RawClient &) = delete;
    RawClient &operator=(const RawClient &) = delete;

    bool connected() const { return fd_ >= 0; }
    int connectError() const { return error_; }
    int fd() const { return fd_; }

    bool send(std::span<const uint8_t> bytes)
    {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            bytes = bytes.subspan(static_cast<std::size_t>(n));
        }
        return true;
    }

    // Writes copies of message without blocking until the socket will take no
    // more; returns how many whole copies went out (a partial last one is
    // completed blocking-free only when the peer reads).
    std::size_t flood(const Bytes &message)
    {
        const int flags = ::fcntl(fd_, F_GETFL);
        ::fcntl(fd_, F_SETFL, flags | O_NONBLOCK);
        std::size_t whole = 0;
        std::size_t at = 0;
        for (;;) {
            const ssize_t n = ::send(fd_, message.data() + at, message.size() - at, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            at += static_cast<std::size_t>(n);
            if (at == message.size()) {
                ++whole;
                at = 0;
            }
        }
        ::fcntl(fd_, F_SETFL, flags);
        partial_ = at;
        return whole;
    }

    // Bytes of the copy a flood left half written (0 when none).
    std::size_t partialBytes() const { return partial_; }

    // Finishes the copy a flood left half written (blocking).
    bool finishFlood(const Bytes &message)
    {
        const std::size_t at = partial_;
        partial_ = 0;
        return at == 0 || send(std::span<const uint8_t>(message).subspan(at));
    }

    // The next whole message, waiting up to timeout.
    Result read(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            if (!pending_.empty()) {
                const std::size_t used = cutter_.Feed(pending_);
                pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
            }
            if (cutter_.Ready()) {
                Result r{End::Frame, Bytes(cutter_.Frame().begin(), cutter_.Frame().end())};
                cutter_.Pop();
                return r;
            }
            if (cutter_.Failed())
                return {End::BadLen, {}};
            if (auto end = fill(deadline))
                return {*end, {}};
        }
    }

    // Exactly n bytes as they come, unframed.
    std::optional<Bytes> readBytes(std::size_t n, std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (pending_.size() < n) {
            if (fill(deadline))
                return std::nullopt;
        }
        Bytes out(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
        pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(n));
        return out;
    }

    // How the connection ended, reading (and dropping) whatever still comes.
    End waitEnd(std::chrono::milliseconds timeout)
    {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            pending_.clear();
            if (auto end = fill(deadline))
                return *end;
        }
    }

    FrameCutter &cutter() { return cutter_; }

private:
    // Reads what is there; an End when nothing more will come before the deadline.
    std::optional<End> fill(std::chrono::steady_clock::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return End::Timeout;
        pollfd p{fd_, POLLIN, 0};
        const int r = ::poll(&p, 1, static_cast<int>(left.count()) + 1);
        if (r == 0)
            return End::Timeout;
        uint8_t buf[8192];
        const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
        if (n == 0)
            return End::Closed;
        if (n < 0)
            return errno == ECONNRESET ? End::Reset : End::Closed;
        pending_.insert(pending_.end(), buf, buf + n);
        return std::nullopt;
    }

    int fd_ = -1;
    int error_ = 0;
    std::size_t partial_ = 0;
    Bytes pending_;
    FrameCutter cutter_;
};

}  // namespace mcsim_test

/*
 * Runs a TCP server that plays one side of a framed request/answer protocol. One accept thread
 * hands each connection its own thread, which loops over three steps: write what is due in the
 * connection's time-ordered queue, poll, then read and cut the input into frames. Each frame is
 * recorded, checked and answered by a registered handler whose reply a script may bend; the answer
 * goes back into the same queue. Calls from other threads change a connection under its own mutex
 * and wake its thread through an eventfd. start() must come before connections can arrive, and
 * stop() joins the threads.
 */
#include "server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "families.h"
#include "runtime/framing.h"

namespace mcsim {

namespace {

using namespace std::chrono_literals;

// Adds one to the eventfd's counter, which makes it readable and ends a poll in the thread that
// owns it. The result can be ignored: on a non-blocking eventfd a write is turned away only when
// the counter is full, and then it is readable already.
void Wake(int efd)
{
    const uint64_t one = 1;
    [[maybe_unused]] ssize_t n = ::write(efd, &one, sizeof one);
}

// One read takes the whole counter back to zero, so several wakes may arrive as one. The woken
// thread therefore looks at the shared state again instead of counting wakes.
void Drain(int efd)
{
    uint64_t v;
    [[maybe_unused]] ssize_t n = ::read(efd, &v, sizeof v);
}

// Writes all of bytes; false when the peer is gone.
bool SendAll(int fd, std::span<const uint8_t> bytes)
{
    while (!bytes.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an error return; without it SIGPIPE
        // would end the process by default.
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        // send may take only part: with 4096 of 10000 bytes accepted, the next round goes on with
        // the remaining 5904.
        bytes = bytes.subspan(static_cast<std::size_t>(n));
    }
    return true;
}

std::string Hex16(uint16_t v)
{
    // "0x1407" and its terminator take 7 bytes, so 8 hold any 16-bit value.
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", v);
    return text;
}

// The link's own messages stand apart in two places: a script for every request passes them by,
// and validate() wants their Rvr to be 0.
bool IsLinkRequest(uint16_t mt)
{
    return mt == MT_API_KEEP_ALIVE || mt == MT_API_REGISTER || mt == MT_API_UNREG || mt == MT_USER_AUTH;
}

// Request types a library sends: the link messages and the operations' 0x14xx/0x15xx.
bool IsRequest(uint16_t mt)
{
    return IsLinkRequest(mt) || (mt >= 0x1400 && mt <= 0x15FF);
}

// The exact Len of the link messages (0 where it is free).
uint16_t LinkRequestLen(uint16_t mt)
{
    switch (mt) {
    case MT_API_KEEP_ALIVE:
    case MT_API_UNREG:
        // Len does not count its own field, hence the subtraction from the struct's size.
        return sizeof(API_KEEP_ALIVE) - MSG_LEN_FIELD_SIZE;
    case MT_API_REGISTER:
        return sizeof(API_REGISTER) - MSG_LEN_FIELD_SIZE;
    case MT_USER_AUTH:
        return 90;
    default:
        return 0;
    }
}

}  // namespace

// One entry of a connection's queue. A close travels in the same queue as data, so it takes effect
// only after what was queued before it for the same time; its bytes and note are unused.
struct Server::Outgoing {
    enum Kind { Data, Close } kind = Data;
    Bytes bytes;
    std::string note;
    bool chunk = false;  // a piece of sendRaw's: written on its own, as cut
};

// State shared by a connection's thread and the callers that steer it. conns_, the thread's lambda
// and every caller that looked it up hold it by shared_ptr, so it outlives its removal from the
// map. The socket is closed by serveConn alone, which then sets fd to -1 under mu.
struct Server::Conn {
    ConnId id = 0;
    int fd = -1;
    int wake = -1;
    std::string peer;
    std::thread thread;
    std::atomic<bool> finished{false};  // set under mu

    // Guarded by mu.
    std::mutex mu;
    std::multimap<Clock::time_point, Outgoing> out;  // equal times keep their order
    bool paused = false;
    bool neverRead = false;
    bool closeWanted = false;
    bool resetOnClose = false;
    // Only a positive value counts down, so the default -1 sets no limit.
    int32_t closeAfter = -1;  // messages still to come before closing
    bool ignoreInput = false;  // the last message before a close came in
    bool readingNow = false;   // what the thread does now, for pauseReading to wait on
    bool writing = false;      // a thread writes to fd outside mu; nobody else may until it is done
    std::condition_variable changed;
    // A count and not a flag, because the caller may choose the SN and send the same one twice.
    std::map<std::pair<uint16_t, uint32_t>, uint32_t> pendingIndications;  // (resp MT, SN) -> count

    // The wake descriptor lives as long as any thread holds the connection.
    ~Conn()
    {
        if (wake >= 0)
            ::close(wake);
    }
};

Server::Server(Options options)
    : options_(std::move(options)), recorder_(options_.keepRecords), defaultRet_(options_.defaultRet)
{
    // Runs in the body, when the members are already constructed, because InstallFamilies is given
    // the whole server.
    InstallFamilies(*this);
}

Server::~Server()
{
    // The threads use the members, so they must be joined before those are destroyed; destroying a
    // std::thread that is still joinable would also terminate the process.
    stop();
}

// Returns a listening descriptor the caller owns, or throws after closing what it had opened. Used
// by start() and again by the accept thread when refused connections are let in once more.
int Server::openListener(uint16_t port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        throw std::system_error(errno, std::generic_category(), "mcsim: socket");
    // Lets the same port be bound again while earlier connections on it are still in TIME_WAIT,
    // which reopening after refuseConnections relies on.
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(port);
    if (::inet_pton(AF_INET, options_.host.c_str(), &addr.sin_addr) != 1) {
        ::close(fd);
        throw std::system_error(EINVAL, std::generic_category(), "mcsim: bad host " + options_.host);
    }
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) < 0 || ::listen(fd, 64) < 0) {
        // Kept before close, which may overwrite errno.
        const int err = errno;
        ::close(fd);
        throw std::system_error(err, std::generic_category(),
                                "mcsim: listen on " + options_.host + ":" + std::to_string(port));
    }
    return fd;
}

void Server::start()
{
    if (running_)
        return;
    listenFd_ = openListener(options_.port);
    // With port 0 the system picks the port, so the real one is read back. port_ is also what the
    // accept thread reopens later.
    sockaddr_in bound{};
    socklen_t len = sizeof bound;
    ::getsockname(listenFd_, reinterpret_cast<sockaddr *>(&bound), &len);
    port_ = ntohs(bound.sin_port);
    acceptWake_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    // Gives the listener back, so that a failed start leaves the server not running and start()
    // can be tried again.
    if (acceptWake_ < 0) {
        const int err = errno;
        ::close(listenFd_);
        listenFd_ = -1;
        throw std::system_error(err, std::generic_category(), "mcsim: eventfd");
    }
    // Reset before the thread exists, since acceptLoop looks at these flags in its first pass.
    stopping_ = false;
    refuseWanted_ = refusing_ = false;
    running_ = true;
    acceptThread_ = std::thread([this] { acceptLoop(); });
    log("mcsim: listening on " + options_.host + ":" + std::to_string(port_));
}

void Server::stop()
{
    if (!running_)
        return;
    timeline_.stop();
    stopping_ = true;
    // The accept thread ends first: once it is joined, nothing can add a connection after the map
    // is emptied below.
    Wake(acceptWake_);
    if (acceptThread_.joinable())
        acceptThread_.join();
    std::map<ConnId, std::shared_ptr<Conn>> conns;
    {
        // Taken out under the lock but joined without it. A connection's thread may be inside a
        // handler that calls send(), which needs mu_ to look the connection up, and joining with
        // mu_ held would block both.
        std::lock_guard lock(mu_);
        conns.swap(conns_);
    }
    for (auto &[id, c] : conns) {
        {
            // The descriptor is tested and shut down under the lock serveConn closes it under, so
            // the number cannot have passed to another socket in between.
            std::lock_guard lock(c->mu);
            c->closeWanted = true;
            // Wakes a thread blocked in send to a peer that does not read.
            if (c->fd >= 0)
                ::shutdown(c->fd, SHUT_RDWR);
        }
        Wake(c->wake);
    }
    // A second pass, so that all connections have been told to end before the first join waits.
    for (auto &[id, c] : conns) {
        if (c->thread.joinable())
            c->thread.join();
    }
    // The listener is already closed, and listenFd_ is -1, while connections are being refused.
    if (listenFd_ >= 0)
        ::close(listenFd_);
    listenFd_ = -1;
    ::close(acceptWake_);
    acceptWake_ = -1;
    running_ = false;
}

void Server::log(const std::string &line) const
{
    if (options_.log)
        options_.log(line);
}

// Builds a record, logs it and stores it. Fewer bytes than a head leave len, mt and sn at their
// defaults. For a piece of raw bytes they are read from the start of the piece, even when it was
// cut from the middle of a frame.
void Server::note(RecordKind kind, ConnId conn, std::span<const uint8_t> bytes, std::string text)
{
    Record r;
    r.kind = kind;
    r.conn = conn;
    r.at = Clock::now();
    if (bytes.size() >= kHeadSize) {
        const Frame f = Frame::decode(bytes);
        r.len = f.len;
        r.mt = f.mt;
        r.sn = f.sn;
    }
    r.bytes.assign(bytes.begin(), bytes.end());
    r.note = std::move(text);
    if (options_.log) {
        std::string line = "mcsim: conn " + std::to_string(conn) + " " + RecordKindName(kind);
        if (kind == RecordKind::Received || kind == RecordKind::Sent)
            line += " MT=" + Hex16(r.mt) + " SN=" + std::to_string(r.sn) + " Len=" + std::to_string(r.len);
        if (!r.note.empty())
            line += " " + r.note;
        log(line);
    }
    // Added after logging, so the log line is out by the time somebody waiting for this record
    // sees it.
    recorder_.add(std::move(r));
}

// ---------------------------------------------------------------------------
// Listener

void Server::acceptLoop()
{
    for (;;) {
        {
            // Only this thread opens or closes the listener while the server runs, because it is
            // the one polling it. refuseConnections just states its wish in refuseWanted_ and
            // wakes the loop.
            std::lock_guard lock(mu_);
            if (refuseWanted_ != refusing_) {
                if (refuseWanted_) {
                    ::close(listenFd_);
                    listenFd_ = -1;
                    refusing_ = true;
                } else {
                    try {
                        listenFd_ = openListener(port_);
                        refusing_ = false;
                    } catch (const std::system_error &e) {
                        listenError_ = true;
                        // Takes the wish back, so it agrees with refusing_ again. The caller's
                        // wait then ends at once, not after its 2 seconds, and listenError_ tells
                        // it of the failure.
                        refuseWanted_ = true;
                        log(e.what());
                    }
                }
            }
        }
        listenCv_.notify_all();
        if (stopping_)
            return;
        pollfd fds[2] = {{acceptWake_, POLLIN, 0}, {listenFd_, POLLIN, 0}};
        // While connections are refused there is no listener and only the wake descriptor is
        // polled.
        const nfds_t nfds = listenFd_ >= 0 ? 2 : 1;
        if (::poll(fds, nfds, -1) < 0 && errno != EINTR)
            return;
        // After an interrupted poll revents still holds the zeros set above, so the pass reaches
        // the continue below and starts over.
        if (fds[0].revents & POLLIN)
            Drain(acceptWake_);
        if (nfds < 2 || !(fds[1].revents & POLLIN))
            continue;
        sockaddr_in peer{};
        socklen_t plen = sizeof peer;
        const int fd = ::accept4(listenFd_, reinterpret_cast<sockaddr *>(&peer), &plen, SOCK_CLOEXEC);
        if (fd < 0)
            continue;
        // Without this, Nagle's algorithm could hold back small writes and join pieces that
        // sendRaw cut apart.
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        // Ended connections are cleared away only when a new one arrives. Until then they stay in
        // conns_, which is why lookups test finished.
        reapFinished();
        auto c = std::make_shared<Conn>();
        c->fd = fd;
        c->wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        char ip[INET_ADDRSTRLEN] = "?";
        ::inet_ntop(AF_INET, &peer.sin_addr, ip, sizeof ip);
        c->peer = std::string(ip) + ":" + std::to_string(ntohs(peer.sin_port));
        {
            // The policy is copied once here, so a later change of it reaches only connections
            // accepted after that. The entry goes into conns_ before the Connect record, so a
            // waiter that sees the record can use the number.
            std::lock_guard lock(mu_);
            c->id = nextConn_++;
            c->neverRead = newPolicy_.neverRead;
            c->closeAfter = newPolicy_.closeAfter;
            c->resetOnClose = newPolicy_.resetOnClose;
            conns_[c->id] = c;
        }
        note(RecordKind::Connect, c->id, {}, c->peer);
        // Started after the Connect record, which therefore precedes everything the connection's
        // thread records. The thread member needs no lock: only this thread touches it, and stop()
        // once this one is joined.
        c->thread = std::thread([this, c] { serveConn(c); });
    }
}

bool Server::refuseConnections(bool refuse)
{
    if (!running_)
        return false;
    std::unique_lock lock(mu_);
    listenError_ = false;
    refuseWanted_ = refuse;
    Wake(acceptWake_);
    // The accept thread can take mu_ as soon as this wait lets it go. If reopening fails, both
    // flags end up true, the wait succeeds, and listenError_ makes the result false.
    const bool applied = listenCv_.wait_for(lock, 2s, [&] { return refusing_ == refuseWanted_; });
    return applied && !listenError_;
}

void Server::reapFinished()
{
    // Collected under mu_ and joined after it is released, so other callers are not held up while
    // a finished thread writes its last record.
    std::vector<std::shared_ptr<Conn>> done;
    {
        std::lock_guard lock(mu_);
        for (auto it = conns_.begin(); it != conns_.end();) {
            if (it->second->finished) {
                done.push_back(it->second);
                it = conns_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto &c : done) {
        if (c->thread.joinable())
            c->thread.join();
    }
}

// ---------------------------------------------------------------------------
// One connection

void Server::serveConn(const std::shared_ptr<Conn> &cp)
{
    Conn &c = *cp;
    // Lives outside the loop because a recv can end in the middle of a frame, whose rest comes in
    // a later pass.
    FrameCutter cutter;
    std::vector<uint8_t> inbuf(64 * 1024);
    std::string why = "closed by peer";
    bool reset = false;

    for (;;) {
        std::vector<Outgoing> due;
        int timeoutMs = -1;
        bool reading;
        {
            std::lock_guard lock(c.mu);
            // Tested before the queue on each pass, so a requested close drops whatever is still
            // queued.
            if (c.closeWanted || stopping_) {
                why = stopping_ ? "closed at stop" : "closed by mcsim";
                reset = c.resetOnClose;
                break;
            }
            const auto now = Clock::now();
            // While another thread writes, what is due waits for it; it wakes
            // this one when it is done and something is queued.
            while (!c.writing && !c.out.empty() && c.out.begin()->first <= now) {
                due.push_back(std::move(c.out.begin()->second));
                c.out.erase(c.out.begin());
            }
            // Claims the socket for this pass if anything is due. If another thread holds the
            // claim, the loop above took nothing, and the poll waits without a time limit until
            // that thread wakes this one.
            c.writing = c.writing || !due.empty();
            if (c.writing && due.empty()) {
                timeoutMs = -1;
            } else if (!c.out.empty()) {
                // Rounded up: with 0.4 ms left, rounding down would give a timeout of 0 and the
                // loop would spin until the item is due.
                const auto wait = std::chrono::ceil<std::chrono::milliseconds>(c.out.begin()->first - now);
                timeoutMs = static_cast<int>(std::max<int64_t>(wait.count(), 0));
            }
            reading = !c.paused && !c.neverRead;
            // Published under mu, and this pass acts on the same value. Once pauseReading sees
            // false here, no recv follows until reading is switched on again.
            if (reading != c.readingNow) {
                c.readingNow = reading;
                c.changed.notify_all();
            }
        }

        // Whole messages due together go out with one write, as a busy MC
        // sends them; sendRaw's pieces keep their own writes.
        bool gone = false;
        // If A, B, two raw pieces and C are due together, four writes result: A with B, each piece
        // alone, then C.
        Bytes batch;
        auto flush = [&] {
            if (!gone && !batch.empty() && !SendAll(c.fd, batch)) {
                why = "send failed: " + std::string(std::strerror(errno));
                gone = true;
            }
            batch.clear();
        };
        for (auto &item : due) {
            if (item.kind == Outgoing::Close) {
                // What was due before the close still goes out; items after it are dropped. The
                // flag set here ends the loop at the top of the next pass.
                flush();
                std::lock_guard lock(c.mu);
                c.closeWanted = true;
                break;
            }
            if (item.chunk)
                flush();
            // Recorded before the write, so whatever the peer has seen is on record.
            note(RecordKind::Sent, c.id, item.bytes, item.note);
            batch.insert(batch.end(), item.bytes.begin(), item.bytes.end());
            if (item.chunk)
                flush();
            if (gone)
                break;
        }
        flush();
        if (!due.empty()) {
            std::lock_guard lock(c.mu);
            c.writing = false;
        }
        if (gone)
            break;
        if (!due.empty())
            continue;  // look at the queue and the close flag again before waiting

        // With no events asked for, unread bytes do not wake a paused connection, while POLLHUP
        // and POLLERR are reported regardless.
        pollfd fds[2] = {{c.wake, POLLIN, 0}, {c.fd, static_cast<short>(reading ? POLLIN : 0), 0}};
        if (::poll(fds, 2, timeoutMs) < 0) {
            if (errno == EINTR)
                continue;
            why = "poll failed";
            break;
        }
        if (fds[0].revents & POLLIN) {
            Drain(c.wake);
            continue;  // commands first: a close must win over reading
        }
        const short rev = fds[1].revents;
        if (!reading) {
            if (rev & (POLLHUP | POLLERR)) {
                why = "peer gone";
                break;
            }
            continue;
        }
        if (!(rev & (POLLIN | POLLHUP | POLLERR)))
            continue;
        const ssize_t n = ::recv(c.fd, inbuf.data(), inbuf.size(), 0);
        // An orderly end by the peer; why still holds its initial text.
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN)
                continue;
            why = std::string("recv failed: ") + std::strerror(errno);
            break;
        }
        std::span<const uint8_t> in(inbuf.data(), static_cast<std::size_t>(n));
        // Answers are only queued here and written in the next pass, so several requests that came
        // in one recv can be answered with one write.
        const bool inSync = cutter.FeedAll(in, [&](std::span<const uint8_t> frame) { handleFrame(c, frame); });
        if (!inSync) {
            note(RecordKind::Violation, c.id, {},
                 "bad Len " + std::to_string(cutter.BadLen()) + ": stream out of step, connection dropped");
            why = "dropped after a bad Len";
            break;
        }
    }

    {
        // Closing while injectIndication is still writing would free the descriptor number, and
        // the rest of its frame could land in whatever socket gets that number next.
        std::unique_lock lock(c.mu);
        c.changed.wait(lock, [&] { return !c.writing; });  // an indication's own write ends first
        if (reset) {
            // Lingering for zero seconds makes close send RST and discard unsent data. reset is
            // set only when this side ends the connection.
            const linger lg{1, 0};
            ::setsockopt(c.fd, SOL_SOCKET, SO_LINGER, &lg, sizeof lg);
            why += " (reset)";
        }
        ::close(c.fd);
        c.fd = -1;
        c.out.clear();
        c.readingNow = false;
    }
    {
        std::lock_guard lock(c.mu);
        // Set under mu, so a thread in pauseReading cannot miss it between testing its condition
        // and going to sleep.
        c.finished = true;
    }
    c.changed.notify_all();
    // Recorded last: whoever sees the disconnect finds the connection gone.
    note(RecordKind::Disconnect, c.id, {}, why);
}

// Runs on the connection's thread for each complete frame: records it, checks it, answers it.
// Faults found by validate() do not stop the answer.
void Server::handleFrame(Conn &c, std::span<const uint8_t> bytes)
{
    {
        std::lock_guard lock(c.mu);
        // Frames that arrived in the same recv after the last counted message are dropped without
        // a record.
        if (c.ignoreInput)
            return;
    }
    const Frame f = Frame::decode(bytes);
    note(RecordKind::Received, c.id, bytes, {});
    validate(c, f);
    if (!MsgIsResponse(f.mt))  // general responses are checked, not answered
        answer(c, f);
    std::lock_guard lock(c.mu);
    // With closeAfter at 2, the first message leaves 1 and the second reaches 0 and queues the
    // close. The answer was queued before it, so an undelayed one still goes out, while a delayed
    // one is lost.
    if (c.closeAfter > 0 && --c.closeAfter == 0) {
        c.out.emplace(Clock::now(), Outgoing{Outgoing::Close, {}, {}});
        c.ignoreInput = true;
    }
}

// Only records violations and changes nothing in how the frame is treated. A frame with two faults
// gives two records.
void Server::validate(Conn &c, const Frame &f)
{
    std::vector<std::string> faults;
    const std::string what = "MT=" + Hex16(f.mt) + " SN=" + std::to_string(f.sn) + " Len=" + std::to_string(f.len);
    if (MsgIsResponse(f.mt)) {
        bool expected = false;
        {
            std::lock_guard lock(c.mu);
            // Each response uses up one matching indication: after two sent with SN 7, two
            // responses are expected and a third is a fault.
            auto it = c.pendingIndications.find({f.mt, f.sn});
            if (it != c.pendingIndications.end()) {
                expected = true;
                if (--it->second == 0)
                    c.pendingIndications.erase(it);
            }
        }
        if (!expected)
            faults.push_back("general response to no indication sent");
        if (f.len != sizeof(GENERAL_RESP) - MSG_LEN_FIELD_SIZE)
            faults.push_back("general response Len is not 12");
        if (f.rvr != 0)
            faults.push_back("Rvr is not 0");
    } else if (!IsRequest(f.mt)) {
        faults.push_back("unknown message type");
    } else {
        if (f.sn >= MSG_SN_COUNT)
            faults.push_back("SN out of range");
        // A want of 0 means the type has no fixed length to compare.
        const uint16_t want = LinkRequestLen(f.mt);
        if (want != 0 && f.len != want)
            faults.push_back("Len should be " + std::to_string(want));
        if (IsLinkRequest(f.mt) && f.rvr != 0)
            faults.push_back("Rvr is not 0");
    }
    for (auto &fault : faults)
        note(RecordKind::Violation, c.id, f.bytes, what + ": " + fault);
}

// Picks the script that applies to this request, counts its use and returns a copy, or nothing
// when the request should pass untouched.
std::optional<Script> Server::takeScript(ConnId conn, uint16_t mt)
{
    std::lock_guard lock(scriptsMu_);
    // Newest first; a script for this very connection beats one for all.
    auto pick = scripts_.rend();
    for (auto it = scripts_.rbegin(); it != scripts_.rend(); ++it) {
        const bool typeMatches = it->s.everyRequest ? !IsLinkRequest(mt) : it->s.mt == mt;
        if (!typeMatches || (it->s.conn != kAnyConn && it->s.conn != conn))
            continue;
        // Walking backwards, the first match is the newest. After that only a script for this
        // connection can replace one for all, and once such a script is picked nothing replaces
        // it.
        if (pick == scripts_.rend() || (it->s.conn != kAnyConn && pick->s.conn == kAnyConn))
            pick = it;
    }
    if (pick == scripts_.rend())
        return std::nullopt;
    ActiveScript &a = *pick;
    if (a.s.times == 0) {  // asked to act on nothing: spent from the start
        // The base of a reverse iterator points one element past it, so stepping on first gives
        // the forward iterator to the picked script itself.
        scripts_.erase(std::next(pick).base());
        return std::nullopt;
    }
    // With skip at 2, seen is 1 and 2 for the requests let through, and the third is acted on.
    // Older matching scripts are not tried for a skipped request.
    if (++a.seen <= a.s.skip)
        return std::nullopt;
    // Copied before the erase below, which destroys the element a refers to. With times at 1 the
    // first use already removes the script; a negative times skips the counting.
    Script s = a.s;
    if (a.s.times >= 0 && ++a.used >= static_cast<uint32_t>(a.s.times))
        scripts_.erase(std::next(pick).base());
    return s;
}

// Builds the answer in layers: the default or the handler's reply first, then the script's
// changes, then truncation. It only queues; serveConn does the writing.
void Server::answer(Conn &c, const Frame &f)
{
    Handler handler;
    int16_t fallbackRet;
    {
        // The handler is copied and called without the lock, so it may itself call on(), off() or
        // defaultRet().
        std::lock_guard lock(handlersMu_);
        auto it = handlers_.find(f.mt);
        if (it != handlers_.end())
            handler = it->second;
        fallbackRet = defaultRet_;
    }
    if (!handler && !IsRequest(f.mt))
        return;  // not ours to answer; already recorded as a violation

    // A refusal is decided before the handler: a refused request changes
    // nothing in the model and brings no follow-up, only its error (which a
    // silent script then holds back).
    const std::optional<Script> s = takeScript(c.id, f.mt);
    // A script with ret -301 keeps the handler from running. One with ret 0 lets it run and then
    // replaces its result, unless carryOut is false.
    const bool refused = (s && s->ret && *s->ret != 0) || (s && !s->carryOut);
    Call call{*this, network_, c.id, f, {}};
    call.silenced = s && s->silent;
    // Stands when no handler runs and no script sets a result; a handler that does run starts from
    // 0.
    call.reply.ret = fallbackRet;
    if (handler && !refused) {
        call.reply.ret = 0;
        // An exception leaving a thread's function would terminate the process. The request is
        // left unanswered instead, with a record of why.
        try {
            handler(call);
        } catch (const std::exception &e) {
            note(RecordKind::Violation, c.id, f.bytes, std::string("mcsim: handler threw: ") + e.what());
            return;
        }
    }
    Reply &reply = call.reply;

    uint16_t mt = MsgRespType(f.mt);
    uint32_t sn = f.sn;
    auto delay = std::chrono::milliseconds(0);
    uint32_t copies = 1;
    std::optional<std::size_t> cut;
    std::string how;
    if (s) {
        // The handler has already run unless the request was refused, so its effects stay; the
        // answer, its follow-ups and its close are all dropped.
        if (s->silent)
            return;
        if (s->ret)
            reply.ret = *s->ret;
        if (s->body) {
            reply.body.clear();
            reply.body.bytes(*s->body);
        }
        if (s->replyMt)
            mt = *s->replyMt;
        if (s->replySn)
            sn = *s->replySn;
        delay = s->delay;
        copies = s->copies;
        cut = s->truncateTo;
        how = "scripted";
    }
    if (reply.silent)
        return;

    Bytes frame = EncodeResponse(mt, sn, reply.ret, reply.body.data(), reply.rvr);
    if (cut && *cut < frame.size()) {
        // The cut never goes below the length field, which is then rewritten high byte first: a
        // Len of 298 is stored as 0x01 0x2A.
        frame.resize(std::max<std::size_t>(*cut, MSG_LEN_FIELD_SIZE));
        const auto len = static_cast<uint16_t>(frame.size() - MSG_LEN_FIELD_SIZE);
        frame[0] = static_cast<uint8_t>(len >> 8);
        frame[1] = static_cast<uint8_t>(len);
        how += how.empty() ? "truncated" : ", truncated";
    }
    if (frame.size() > MSG_MAX_SIZE) {
        note(RecordKind::Violation, c.id, f.bytes,
             "mcsim: answer of " + std::to_string(frame.size()) + " bytes is too long, not sent");
        return;
    }
    // Answer copies, follow-ups and close all count from this one time, and equal times leave in
    // the order queued: two copies, an undelayed follow-up, then the close. A follow-up with a
    // longer delay is lost if the close comes first. No wake is needed, as this is the
    // connection's own thread and it looks at the queue before polling.
    const auto due = Clock::now() + delay;
    std::lock_guard lock(c.mu);
    for (uint32_t i = 0; i < copies; ++i)
        c.out.emplace(due, Outgoing{Outgoing::Data, frame, how});
    for (auto &later : reply.later)
        c.out.emplace(due + later.delay, Outgoing{Outgoing::Data, std::move(later.frame), "follow-up"});
    if (reply.closeAfter)
        c.out.emplace(due, Outgoing{Outgoing::Close, {}, {}});
}

void Call::answerNow(Bytes frame)
{
    // Goes into the connection's queue ahead of the reply the server builds when the handler
    // returns. That reply still goes out too unless the handler marks it silent.
    if (!silenced)
        server.send(conn, std::move(frame));
}

// ---------------------------------------------------------------------------
// Handlers and scripts

void Server::on(uint16_t mt, Handler handler)
{
    // A request already being answered works on its own copy of the handler, so replacing or
    // removing one affects later requests only.
    std::lock_guard lock(handlersMu_);
    handlers_[mt] = std::move(handler);
}

void Server::off(uint16_t mt)
{
    std::lock_guard lock(handlersMu_);
    handlers_.erase(mt);
}

bool Server::hasHandler(uint16_t mt) const
{
    std::lock_guard lock(handlersMu_);
    return handlers_.count(mt) != 0;
}

void Server::setDefaultRet(int16_t ret)
{
    std::lock_guard lock(handlersMu_);
    defaultRet_ = ret;
}

int16_t Server::defaultRet() const
{
    std::lock_guard lock(handlersMu_);
    return defaultRet_;
}

void Server::setRegisterAnswer(RegisterAnswer answer)
{
    std::lock_guard lock(handlersMu_);
    registerAnswer_ = answer;
}

RegisterAnswer Server::registerAnswer() const
{
    std::lock_guard lock(handlersMu_);
    return registerAnswer_;
}

// Scripts are appended, which keeps scripts_ in order of age; takeScript relies on that to find
// the newest.
uint32_t Server::script(Script s)
{
    std::lock_guard lock(scriptsMu_);
    const uint32_t id = nextScript_++;
    scripts_.push_back({id, std::move(s)});
    return id;
}

void Server::removeScript(uint32_t id)
{
    std::lock_guard lock(scriptsMu_);
    // An id that is unknown or already spent removes nothing.
    std::erase_if(scripts_, [id](const ActiveScript &a) { return a.id == id; });
}

void Server::clearScripts()
{
    std::lock_guard lock(scriptsMu_);
    scripts_.clear();
}

// ---------------------------------------------------------------------------
// Connection control

std::shared_ptr<Server::Conn> Server::findConn(ConnId conn) const
{
    // The returned pointer keeps the Conn alive even after it is reaped, but the connection may
    // end right after this test. Callers that use the socket must look at fd again under the
    // connection's mu.
    std::lock_guard lock(mu_);
    auto it = conns_.find(conn);
    if (it == conns_.end() || it->second->finished)
        return nullptr;
    return it->second;
}

std::vector<ConnId> Server::connections() const
{
    std::lock_guard lock(mu_);
    std::vector<ConnId> out;
    for (const auto &[id, c] : conns_)
        if (!c->finished)
            out.push_back(id);
    return out;
}

// Picks the lowest number above after: with connections 1 to 4 recorded and after at 2, the result
// is 3. It comes from the records, so that connection may have closed since.
std::optional<ConnId> Server::waitForConnection(std::chrono::milliseconds timeout, ConnId after)
{
    std::optional<ConnId> found;
    recorder_.waitFor(
        [&](const Recorder::State &st) {
            for (const Record &r : st.records) {
                if (r.kind == RecordKind::Connect && r.conn > after && (!found || r.conn < *found))
                    found = r.conn;
            }
            return found.has_value();
        },
        timeout);
    return found;
}

void Server::setNewConnectionPolicy(ConnPolicy policy)
{
    std::lock_guard lock(mu_);
    newPolicy_ = policy;
}

void Server::queue(Conn &c, Outgoing item, Clock::time_point due)
{
    {
        std::lock_guard lock(c.mu);
        c.out.emplace(due, std::move(item));
    }
    // The thread may be polling without a limit or until a later item is due, so it has to work
    // out its timeout anew.
    Wake(c.wake);
}

namespace {

// Changes a connection under its lock and wakes its thread; false when there is none.
template <class C, class Change>
bool ChangeAndWake(const std::shared_ptr<C> &c, Change change)
{
    // The type is a template parameter because Server::Conn is private and cannot be named in a
    // free function.
    if (!c)
        return false;
    {
        std::lock_guard lock(c->mu);
        change(*c);
    }
    Wake(c->wake);
    return true;
}

}  // namespace

bool Server::closeNow(ConnId conn)
{
    // Returns once the close is requested, not once it is done; the Disconnect record marks the
    // end.
    return ChangeAndWake(findConn(conn), [](auto &c) { c.closeWanted = true; });
}

bool Server::reset(ConnId conn)
{
    // Both flags change under one lock, so the thread cannot see the close without the reset.
    return ChangeAndWake(findConn(conn), [](auto &c) {
        c.resetOnClose = true;
        c.closeWanted = true;
    });
}

bool Server::closeAfter(ConnId conn, int32_t messages)
{
    auto c = findConn(conn);
    if (!c)
        return false;
    if (messages <= 0)
        return closeNow(conn);
    // Replaces any countdown in progress. No wake is needed, since the count matters only when the
    // next message arrives.
    std::lock_guard lock(c->mu);
    c->closeAfter = messages;
    return true;
}

bool Server::pauseReading(ConnId conn, bool paused)
{
    auto c = findConn(conn);
    if (!c)
        return false;
    // Must not be called from a handler of the same connection: the wait needs that connection's
    // thread to go round its loop.
    std::unique_lock lock(c->mu);
    c->paused = paused;
    Wake(c->wake);
    // Returns once the connection's thread has taken it in, so that bytes the
    // caller sends next are not read any more (or are read again).
    const bool wantReading = !paused && !c->neverRead;
    // On a connection that never reads, the state to wait for is "not reading" even when
    // unpausing, so the call succeeds without any reading. False means the connection ended or 2
    // seconds passed.
    return c->changed.wait_for(lock, 2s, [&] { return c->finished || c->readingNow == wantReading; }) &&
           !c->finished;
}

bool Server::send(ConnId conn, Bytes frame, std::chrono::milliseconds delay)
{
    auto c = findConn(conn);
    if (!c)
        return false;
    // True from here means the frame is queued, not that it was written.
    queue(*c, Outgoing{Outgoing::Data, std::move(frame), {}}, Clock::now() + delay);
    return true;
}

std::size_t Server::releaseDelayed()
{
    std::size_t released = 0;
    for (const ConnId id : connections()) {
        // Items already due are left alone and not counted. The later ones are taken out in time
        // order and put back with the same time, which the multimap keeps in insertion order. Raw
        // pieces waiting for their gap are released too.
        ChangeAndWake(findConn(id), [&](auto &c) {
            const auto now = Clock::now();
            // Later items keep their order: each goes in after the ones before it.
            auto first = c.out.upper_bound(now);
            std::vector<Outgoing> later;
            for (auto it = first; it != c.out.end(); ++it)
                later.push_back(std::move(it->second));
            c.out.erase(first, c.out.end());
            for (Outgoing &item : later)
                c.out.emplace(now, std::move(item));
            released += later.size();
        });
    }
    return released;
}

bool Server::sendRaw(ConnId conn, Bytes bytes, Chunking chunking)
{
    auto c = findConn(conn);
    if (!c)
        return false;
    // A size of 0 makes one piece of everything; the minimum of 1 keeps the step above zero for an
    // empty buffer.
    const std::size_t size = chunking.size == 0 ? std::max<std::size_t>(bytes.size(), 1) : chunking.size;
    auto due = Clock::now();
    {
        std::lock_guard lock(c->mu);
        // 10 bytes with size 4 and a gap of 100 us become pieces of 4, 4 and 2 bytes, due at 0,
        // 100 and 200 us. The poll waits in whole milliseconds, so such short gaps may stretch or
        // close up, but each piece keeps its own write.
        for (std::size_t at = 0; at < bytes.size(); at += size) {
            const std::size_t n = std::min(size, bytes.size() - at);
            c->out.emplace(due, Outgoing{Outgoing::Data, Bytes(bytes.begin() + at, bytes.begin() + at + n), "raw", true});
            due += chunking.gap;
        }
    }
    Wake(c->wake);
    return true;
}

std::optional<uint32_t> Server::injectIndication(ConnId conn, uint16_t mt, std::span<const uint8_t> body,
                                                 std::optional<uint32_t> sn)
{
    auto c = findConn(conn);
    if (!c)
        return std::nullopt;
    const uint32_t useSn = sn ? *sn : nextIndicationSn_.fetch_add(1);
    Bytes frame = EncodeFrame(mt, useSn, 0, body);
    int fd = -1;
    {
        std::lock_guard lock(c->mu);
        // Entered before anything is sent, because the response may arrive while this thread is
        // still returning from its write.
        ++c->pendingIndications[{MsgRespType(mt), useSn}];
        // With nothing queued or being written, the indication goes out on
        // this thread: a hand-off to the connection's thread would cost a
        // wake-up for nothing.
        if (c->out.empty() && !c->writing && !c->closeWanted && !stopping_ && c->fd >= 0) {
            // Claims the socket: until it is cleared, the connection's thread neither writes nor
            // closes it, so fd stays valid outside the lock.
            c->writing = true;
            fd = c->fd;
        } else {
            c->out.emplace(Clock::now(), Outgoing{Outgoing::Data, std::move(frame), "indication"});
        }
    }
    // No descriptor was taken, so the frame is in the queue and the connection's thread will
    // record and write it.
    if (fd < 0) {
        Wake(c->wake);
        return useSn;
    }
    note(RecordKind::Sent, c->id, frame, "indication");
    const bool sent = SendAll(fd, frame);
    bool more;
    {
        std::lock_guard lock(c->mu);
        c->writing = false;
        // Items queued during the write were left waiting, with the connection's thread polling
        // without a time limit, so it must be woken for them. The notify below serves the same
        // thread when it is waiting to close the socket.
        more = !c->out.empty() || !sent;  // a failed write is the connection's thread's to find
        c->changed.notify_all();
    }
    if (more)
        Wake(c->wake);
    return useSn;
}

std::optional<int16_t> Server::waitGeneralResp(ConnId conn, uint16_t mt, uint32_t sn,
                                               std::chrono::milliseconds timeout) const
{
    Match m;
    m.kind = RecordKind::Received;
    m.conn = conn;
    // mt is the indication's own type; it is turned into the response type the same way as in
    // injectIndication.
    m.mt = MsgRespType(mt);
    m.sn = sn;
    auto r = recorder_.waitForRecord(m, timeout);
    if (!r)
        return std::nullopt;
    return Frame::decode(r->bytes).ret();
}

}  // namespace mcsim

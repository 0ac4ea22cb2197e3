// MC links: the link table, the three threads of a link and the OMcCom_ functions.
#include "runtime/netcom.h"

#include "runtime/framing.h"
#include "runtime/log.h"
#include "runtime/osemaphore.h"
#include "runtime/producers.h"
#include "runtime/queues.h"
#include "runtime/snqueue.h"
#include "runtime/sysparam.h"
#include "runtime/wtresptab.h"

#include <telvord.h>

#include <apr_general.h>
#include <apr_network_io.h>
#include <apr_portable.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kTurnMs = 10;                 // pause after a failure, and the shortest check-alive turn
constexpr int64_t kReconnectUs = 1000000;   // from the end of one connect attempt to the next
constexpr int kIdleWaitMs = 1000;           // bound of a wait for a wake-up that should come anyway
constexpr int kIoWaitMs = 100;              // one socket wait; a time-out is not a failure
constexpr uint32_t kBatchBytes = 65536;     // queued messages written with one call; the socket takes it whole
constexpr int kConnectTimeoutMs = 3000;
constexpr int kStopPauseMs = 50;
constexpr int8_t kTriesBeforeLoss = 3;      // counted failures that the next one turns into a loss
constexpr uint32_t kDefaultPeriodMs = 10000;

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

int64_t NowUs() { return static_cast<int64_t>(OApi_TickTime()); }

unsigned ThreadId() { return static_cast<unsigned>(gettid()); }

std::string AprText(apr_status_t rv)
{
    char buf[128];
    apr_strerror(rv, buf, sizeof buf);
    return buf;
}

void AprInitOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { (void)apr_initialize(); });
}

// One TCP connection. Its descriptor is closed only when the last thread that
// holds the connection lets go, so a descriptor number reused by the next
// connect never reaches a thread still busy with the old connection. Stopping
// and losing a link shut the socket down, which wakes every call on it.
struct Conn {
    apr_pool_t *pool = nullptr;  // own pool: socket and address live exactly as long as the connection
    apr_socket_t *sock = nullptr;
    int fd = -1;
    uint32_t id = 0;  // generation number within the link, from 1

    Conn() = default;
    Conn(const Conn &) = delete;
    Conn &operator=(const Conn &) = delete;
    ~Conn()
    {
        if (pool)
            apr_pool_destroy(pool);  // closes the socket through its clean-up
    }
    void Shutdown() const
    {
        if (fd >= 0)
            ::shutdown(fd, SHUT_RDWR);
    }
};
using ConnPtr = std::shared_ptr<Conn>;

// Result of one socket wait.
enum class Io { Ready, Idle, Stopped };

class CONetCom {
public:
    CONetCom() = default;
    CONetCom(const CONetCom &) = delete;
    CONetCom &operator=(const CONetCom &) = delete;

    uint8_t No() const { return m_mcNo.load(std::memory_order_acquire); }

    // ---- set-up
    int SetLinkNo(uint8_t n);
    int CreateQueue(bool send, uint32_t msgs, uint32_t bytes);
    int SetServerAdd(const char *ip, uint16_t port);
    int SetKeepAlivePeriod(uint32_t ms);
    int Start(uint8_t n);
    void Stop();
    int WaitThreadsExit(uint32_t boundMs);
    void Reset();

    // ---- queues
    int PutSendMsg(const void *bytes, uint32_t length);
    int SignalSend();
    int SendMsg(const void *bytes, uint32_t length);
    int GetRecvMsg(void *buffer);
    bool RecvQueueEmpty();

    bool AddressIs(const char *ip, uint16_t port);  // under the table lock
    void Wake();  // after a change the link's threads wait for (see WaitWake)
    void SetRegState(int8_t value, uint8_t nodeType = 0, int32_t mcResult = 0)
    {
        m_regNodeType = nodeType;
        m_regResult = mcResult;
        m_cRegState = value;
    }

    std::atomic<int8_t> m_cNoReconnect{0};
    std::atomic<int8_t> m_cRegState{LINK_REG_NONE};
    // A refusal's NodeType and result, set before the state says refused.
    std::atomic<uint8_t> m_regNodeType{0};
    std::atomic<int32_t> m_regResult{0};
    std::atomic<int8_t> m_cState{LINK_DOWN};
    std::atomic<int8_t> m_cStop{0};
    std::atomic<uint32_t> KeepAliveCntr{0};
    std::atomic<uint32_t> m_connId{0};  // id of the current (or last) connection
    // The set-up's pool. Connections do not live in it: each has a pool of
    // its own, so a connection never outlives the memory it sits in.
    std::atomic<apr_pool_t *> m_pool{nullptr};
    std::atomic<SnQueue *> m_snq{nullptr};
    std::atomic<COWtRespTab *> m_wt{nullptr};
    std::atomic<int8_t> m_cChkAliveThreadWorking{0};
    std::atomic<int8_t> m_cSendMsgThreadWorking{0};
    std::atomic<int8_t> m_cRecvMsgThreadWorking{0};

private:
    struct Queue {
        VLMsgQueue q;
        std::unique_ptr<uint32_t[]> buf;  // word-aligned, as the queue wants
        bool made = false;
    };

    // A message of which a caller's own write got only part into the socket:
    // the send thread writes the rest before anything else.
    struct Carry {
        ConnPtr conn;
        std::vector<uint8_t> msg;
        uint32_t sent = 0;
    };

    // The register message of the current connection, sent ahead of whatever
    // the send queue holds from before the reconnect.
    struct PendingRegister {
        bool pending = false;
        uint32_t connId = 0;
        uint32_t sn = 0;
        API_REGISTER msg;  // network order
    };

    void CheckAliveThread();
    void SendMsgThread();
    void RecvMsgThread();
    void ThreadLine(const char *fmt, const char *entry);

    int Connect();
    ConnPtr OpenSocket(const char *addr, uint16_t port);
    void SendKeepAlive(int64_t now, int64_t &lastKa);
    void CheckKeepAlive(int64_t now, int64_t &lastCheck, uint32_t &lastCntr);
    void ReportLost();

    // The link's threads sleep until something they wait for changes: Wake
    // after a change of state, registration or flags; WaitWake returns when
    // Wake was called after seen = WakeSeen(), at a stop, or at deadlineUs.
    uint64_t WakeSeen();
    void WaitWake(uint64_t seen, int64_t deadlineUs);
    void SetState(int8_t state);              // under the link mutex

    ConnPtr CurrentConn();
    void CloseSocket();                       // under the link mutex
    void LoseIfCurrent(uint32_t connId);      // under the link mutex
    void DropPendingRegister();               // under the link mutex
    void GiveUpSn(uint32_t sn);
    bool TakePendingRegister(ConnPtr &conn, API_REGISTER &msg);

    uint32_t SendAll(const Conn &conn, const uint8_t *p, uint32_t len, int &err);
    bool MayWriteNow(ConnPtr &conn);  // under m_sendMu
    void FinishCarry(Carry &carry);
    uint32_t GatherSendMsgs(uint8_t *buf, uint32_t room, std::vector<uint32_t> &ends);
    void SendBatch(const ConnPtr &conn, const uint8_t *p, const std::vector<uint32_t> &ends);
    void SendFailed(const ConnPtr &conn, const uint8_t *msg, uint32_t len, int err);
    int CountFailure(int8_t &counter, uint32_t connId);
    void QueueReceived(std::span<const uint8_t> frame, int32_t &unsignalled);

    Io WaitIo(int fd, short events);
    void CopyAddress(char *addr, uint16_t &port);

    std::atomic<uint8_t> m_mcNo{0};
    std::atomic<uint64_t> m_periodUs{uint64_t{kDefaultPeriodMs} * 1000};
    std::atomic<uint8_t> m_factor{1};

    // Queues and the send semaphore live from CreateXQ to Reset; their users
    // hold the lock shared, creation and freeing hold it alone.
    std::shared_mutex m_qLock;
    Queue m_recvQ;
    Queue m_sendQ;
    OSemaphore m_sendSem;

    // The send lock orders what goes on the wire: a caller writes its message
    // itself only while nothing waits ahead of it. The send thread takes
    // messages from the queue under it and holds them (m_sendHeld) until they
    // are written.
    std::mutex m_sendMu;
    bool m_sendHeld = false;  // under m_sendMu
    Carry m_carry;            // under m_sendMu

    std::mutex m_wakeMu;
    std::condition_variable m_wakeCv;
    uint64_t m_wakeGen = 0;  // under m_wakeMu

    std::recursive_mutex m_mutex;  // the link mutex: state changes, the connection, counters
    ConnPtr m_conn;
    uint32_t m_nextConnId = 0;
    PendingRegister m_reg;
    int8_t m_cTrySendCounter = 0;
    int8_t m_cTryRecvCounter = 0;

    std::thread m_threads[3];  // check-alive, send, receive
};

// ---- The link table ---------------------------------------------------------

// Made at first use and never destroyed: link threads may still be running
// while the process exits.
CONetCom *Table()
{
    static CONetCom *const links = new CONetCom[NETCOM_LINK_COUNT];
    return links;
}

// Guards the link numbers and addresses that GetIdleLinkNo compares.
std::mutex &TableLock()
{
    static std::mutex *const m = new std::mutex;
    return *m;
}

struct Address {
    char ip[NETCOM_ADDR_MAX + 1] = {};
    uint16_t port = 0;
};
Address g_addr[NETCOM_LINK_COUNT];  // under TableLock

CONetCom *Link(uint8_t n) { return n == 0 ? nullptr : &Table()[n - 1]; }
Address &AddrOf(const CONetCom *l) { return g_addr[l - Table()]; }

unsigned MaxLinks() { return static_cast<unsigned>(std::clamp<int32_t>(OSys_MaxMcNum(), 1, 255)); }

std::atomic<uint8_t> g_currentMc{0};

std::recursive_mutex &McLock()
{
    static std::recursive_mutex *const m = new std::recursive_mutex;
    return *m;
}
thread_local int t_mcLockDepth = 0;

// OMcCom_SendLater of this thread: how many are held, and the links with
// messages queued meanwhile whose send threads are still to be woken.
thread_local int t_sendLaterDepth = 0;
thread_local bool t_sendLaterLinks[NETCOM_LINK_COUNT] = {};

// At exit, links still running are stopped before the rest of the library
// goes away (registered at the first start, so it runs before the log's
// static destructor).
void StopAllAtExit()
{
    for (unsigned i = 0; i < NETCOM_LINK_COUNT; ++i)
        Table()[i].Stop();
    for (unsigned i = 0; i < NETCOM_LINK_COUNT; ++i)
        Table()[i].WaitThreadsExit(1000);
}

// ---- Set-up -----------------------------------------------------------------

int CONetCom::SetLinkNo(uint8_t n)
{
    std::lock_guard<std::mutex> g(TableLock());
    uint8_t expected = 0;
    // A link already claimed by another set-up is not taken over.
    return m_mcNo.compare_exchange_strong(expected, n, std::memory_order_acq_rel) || expected == n ? 0 : -1;
}

int CONetCom::CreateQueue(bool send, uint32_t msgs, uint32_t bytes)
{
    std::unique_lock<std::shared_mutex> g(m_qLock);
    Queue &q = send ? m_sendQ : m_recvQ;
    if (q.made)
        return 0;
    if (msgs == 0 || msgs == UINT32_MAX || bytes == 0)
        return -1;
    const uint64_t size = VLMsgQueue::BufferSize(msgs, bytes);
    try {
        q.buf.reset(new uint32_t[(size + 3) / 4]);
    } catch (const std::bad_alloc &) {
        return -1;
    }
    if (q.q.Create(q.buf.get(), size, msgs + 1) != 0) {
        q.buf.reset();
        return -1;
    }
    if (send && m_sendSem.Create(OSemaphore::kMaxCount) != 0) {
        q.q.Destroy();
        q.buf.reset();
        return -1;
    }
    q.made = true;
    return 0;
}

int CONetCom::SetServerAdd(const char *ip, uint16_t port)
{
    // A longer address would be cut and then name another host.
    if (!ip || port == 0 || std::strlen(ip) > NETCOM_ADDR_MAX)
        return -1;
    std::lock_guard<std::mutex> g(TableLock());
    Address &a = AddrOf(this);
    std::snprintf(a.ip, sizeof a.ip, "%s", ip);
    a.port = port;
    return 0;
}

bool CONetCom::AddressIs(const char *ip, uint16_t port)
{
    const Address &a = AddrOf(this);
    return ip && a.port == port && std::strcmp(a.ip, ip) == 0;
}

void CONetCom::CopyAddress(char *addr, uint16_t &port)
{
    std::lock_guard<std::mutex> g(TableLock());
    const Address &a = AddrOf(this);
    std::memcpy(addr, a.ip, sizeof a.ip);
    port = a.port;
}

int CONetCom::SetKeepAlivePeriod(uint32_t ms)
{
    if (ms == 0)
        return -1;
    m_periodUs.store(uint64_t{ms} * 1000, std::memory_order_relaxed);
    m_factor.store(static_cast<uint8_t>(std::min<uint32_t>(ms / 10000, 255)), std::memory_order_relaxed);
    Wake();  // the check-alive thread sleeps until a time of the old period
    return 0;
}

int CONetCom::Start(uint8_t n)
{
    static std::once_flag atExit;
    std::call_once(atExit, [] { std::atexit(StopAllAtExit); });
    AprInitOnce();

    std::atomic<int8_t> *flags[3] = {&m_cChkAliveThreadWorking, &m_cSendMsgThreadWorking, &m_cRecvMsgThreadWorking};
    for (int i = 0; i < 3; ++i) {
        if (!m_threads[i].joinable())
            continue;
        if (flags[i]->load())
            return -1;  // a thread of the previous run has not ended yet
        m_threads[i].join();
    }
    m_cStop = 0;
    KeepAliveCntr = 0;
    m_cNoReconnect = 0;

    // Check-alive, receive, send, in that order. The flag is set before the
    // thread exists, so a wait that follows at once does not miss it.
    struct Spec {
        int slot;
        void (CONetCom::*fn)();
    } const order[3] = {{0, &CONetCom::CheckAliveThread}, {2, &CONetCom::RecvMsgThread}, {1, &CONetCom::SendMsgThread}};
    for (const Spec &s : order) {
        flags[s.slot]->store(1);
        try {
            m_threads[s.slot] = std::thread(s.fn, this);
        } catch (const std::system_error &) {
            flags[s.slot]->store(0);
            OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(n), "OMcCom_Start >>> thread start fail. \r\n");
            return -1;
        }
    }
    return 0;
}

void CONetCom::Stop()
{
    m_cNoReconnect = 1;
    m_cStop = 1;
    {
        std::lock_guard<std::recursive_mutex> g(m_mutex);
        if (m_conn)
            m_conn->Shutdown();
    }
    Wake();
    SignalSend();  // the send thread may sleep on its semaphore
}

int CONetCom::WaitThreadsExit(uint32_t boundMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    std::atomic<int8_t> *flags[3] = {&m_cChkAliveThreadWorking, &m_cSendMsgThreadWorking, &m_cRecvMsgThreadWorking};
    int rc = 0;
    for (int i = 0; i < 3; ++i) {
        if (flags[i]->load()) {
            m_cStop = 1;
            Wake();
            SignalSend();
            std::unique_lock<std::mutex> lk(m_wakeMu);
            m_wakeCv.wait_until(lk, deadline, [&] { return flags[i]->load() == 0; });
        }
        if (flags[i]->load())
            rc = -1;
        else if (m_threads[i].joinable() && m_threads[i].get_id() != std::this_thread::get_id())
            m_threads[i].join();
    }
    return rc;
}

void CONetCom::Reset()
{
    Stop();
    SleepMs(kStopPauseMs);
    const bool ended = WaitThreadsExit(NETCOM_WAIT_EXIT_MS) == 0;
    if (ended) {
        std::unique_lock<std::shared_mutex> g(m_qLock);
        for (Queue *q : {&m_recvQ, &m_sendQ}) {
            q->q.Destroy();
            q->buf.reset();
            q->made = false;
        }
        m_sendSem.Close();
    } else {
        // A thread that outlived the bound may still touch the queues: keep them.
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(No()),
                    "OMcCom_Reset >>> link threads still running, queues kept. \r\n");
    }
    {
        std::lock_guard<std::mutex> g(m_sendMu);
        m_carry = Carry{};
        m_sendHeld = false;
    }
    {
        std::lock_guard<std::recursive_mutex> g(m_mutex);
        CloseSocket();
        DropPendingRegister();
        SetState(LINK_DOWN);
        SetRegState(LINK_REG_NONE);
    }
    std::lock_guard<std::mutex> g(TableLock());
    AddrOf(this) = Address{};
    m_mcNo = 0;
}

// ---- Queues -------------------------------------------------------------------

int CONetCom::PutSendMsg(const void *bytes, uint32_t length)
{
    if (!bytes || length == 0 || length > NETCOM_MSG_MAX)
        return -1;
    std::shared_lock<std::shared_mutex> g(m_qLock);
    return m_sendQ.made ? m_sendQ.q.PutMsg(bytes, length) : -1;
}

int CONetCom::SignalSend()
{
    std::shared_lock<std::shared_mutex> g(m_qLock);
    return m_sendSem.Release(1) == 0 ? 0 : -1;
}

// Whether a caller may write its message itself now: the link is up,
// registered on this connection, and nothing is queued, held by the send
// thread or half written.
bool CONetCom::MayWriteNow(ConnPtr &conn)
{
    if (m_cStop || m_cState != LINK_UP || m_sendHeld || !m_carry.msg.empty())
        return false;
    {
        std::shared_lock<std::shared_mutex> g(m_qLock);
        if (!m_sendQ.made || m_sendQ.q.Count() != 0)
            return false;
    }
    std::lock_guard<std::recursive_mutex> g(m_mutex);
    if (m_reg.pending || !m_conn)
        return false;
    conn = m_conn;
    return true;
}

int CONetCom::SendMsg(const void *bytes, uint32_t length)
{
    if (!bytes || length == 0 || length > NETCOM_MSG_MAX)
        return -1;
    const auto *p = static_cast<const uint8_t *>(bytes);
    if (t_sendLaterDepth > 0) {
        if (PutSendMsg(bytes, length) != 0)
            return -1;
        t_sendLaterLinks[this - Table()] = true;
        return 0;
    }
    {
        // A caller that would wait for another's write queues instead: under
        // load the send thread then writes many with one call.
        std::unique_lock<std::mutex> g(m_sendMu, std::try_to_lock);
        ConnPtr conn;
        if (g.owns_lock() && MayWriteNow(conn)) {
            // Never waits for the socket: what it does not take goes to the send thread.
            uint32_t sent = 0;
            while (sent < length) {
                const ssize_t rc = ::send(conn->fd, p + sent, length - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
                if (rc > 0)
                    sent += static_cast<uint32_t>(rc);
                else if (!(rc < 0 && errno == EINTR))
                    break;
            }
            if (sent == length)
                return 0;
            if (sent > 0) {
                m_carry.conn = std::move(conn);
                m_carry.msg.assign(p, p + length);
                m_carry.sent = sent;
                SignalSend();
                return 0;
            }
            // Nothing went out: queued like any other message, so that a
            // failure is counted and logged by the send thread as ever.
        }
    }
    // No later write overtakes it: a caller writes itself only while the
    // queue is empty, and the send thread holds what it takes until written.
    if (PutSendMsg(bytes, length) != 0)
        return -1;
    SignalSend();
    return 0;
}

bool CONetCom::RecvQueueEmpty()
{
    std::shared_lock<std::shared_mutex> g(m_qLock);
    return m_recvQ.made && m_recvQ.q.Count() == 0;
}

int CONetCom::GetRecvMsg(void *buffer)
{
    if (!buffer)
        return -1;
    std::shared_lock<std::shared_mutex> g(m_qLock);
    if (!m_recvQ.made)
        return -1;
    const int len = m_recvQ.q.GetMsg(buffer, NETCOM_MSG_MAX);
    return len >= 0 ? len : -1;
}

// ---- Wake-ups -------------------------------------------------------------------

void CONetCom::Wake()
{
    {
        std::lock_guard<std::mutex> g(m_wakeMu);
        ++m_wakeGen;
    }
    m_wakeCv.notify_all();
}

uint64_t CONetCom::WakeSeen()
{
    std::lock_guard<std::mutex> g(m_wakeMu);
    return m_wakeGen;
}

void CONetCom::WaitWake(uint64_t seen, int64_t deadlineUs)
{
    const std::chrono::steady_clock::time_point deadline{std::chrono::microseconds(deadlineUs)};
    std::unique_lock<std::mutex> lk(m_wakeMu);
    m_wakeCv.wait_until(lk, deadline, [&] { return m_wakeGen != seen || m_cStop; });
}

void CONetCom::SetState(int8_t state)
{
    std::lock_guard<std::recursive_mutex> g(m_mutex);
    m_cState = state;
    Wake();
}

// ---- Connection helpers -------------------------------------------------------

ConnPtr CONetCom::CurrentConn()
{
    std::lock_guard<std::recursive_mutex> g(m_mutex);
    return m_conn;
}

void CONetCom::CloseSocket()
{
    std::lock_guard<std::recursive_mutex> g(m_mutex);
    if (m_conn) {
        m_conn->Shutdown();
        m_conn.reset();
    }
}

void CONetCom::LoseIfCurrent(uint32_t connId)
{
    std::lock_guard<std::recursive_mutex> g(m_mutex);
    if (m_cState == LINK_UP && m_conn && m_conn->id == connId) {
        SetState(LINK_LOST);
        CloseSocket();
    }
}

void CONetCom::GiveUpSn(uint32_t sn)
{
    SnQueue *snq = m_snq.load();
    if (!snq)
        return;
    SnQueue::Guard g(*snq);
    if (COWtRespTab *wt = m_wt.load())
        wt->MarkSlot(sn, SLOT_RELEASED);
    snq->Free(sn);
}

void CONetCom::DropPendingRegister()
{
    std::lock_guard<std::recursive_mutex> g(m_mutex);
    if (m_reg.pending) {
        m_reg.pending = false;
        GiveUpSn(m_reg.sn);
    }
}

// The register message of the current connection, when it has not gone out
// yet; one left over from an earlier connection is dropped.
bool CONetCom::TakePendingRegister(ConnPtr &conn, API_REGISTER &msg)
{
    std::lock_guard<std::recursive_mutex> g(m_mutex);
    if (!m_reg.pending)
        return false;
    if (!m_conn || m_conn->id != m_reg.connId) {
        DropPendingRegister();
        return false;
    }
    m_reg.pending = false;
    conn = m_conn;
    msg = m_reg.msg;
    return true;
}

// Waits until fd is ready for events, for at most one socket wait.
Io CONetCom::WaitIo(int fd, short events)
{
    if (m_cStop)
        return Io::Stopped;
    pollfd p{fd, events, 0};
    const int rc = ::poll(&p, 1, kIoWaitMs);
    if (m_cStop)
        return Io::Stopped;
    return rc > 0 ? Io::Ready : Io::Idle;  // errors and hang-ups show on the next call
}

ConnPtr CONetCom::OpenSocket(const char *addr, uint16_t port)
{
    const uint8_t n = No();
    auto fail = [n](const char *fmt, apr_status_t rv) {
        const std::string text = AprText(rv);
        std::fprintf(stderr, fmt, rv, text.c_str());
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(n), fmt, rv, text.c_str());
        return ConnPtr();
    };

    auto conn = std::make_shared<Conn>();
    apr_status_t rv = apr_pool_create_unmanaged_ex(&conn->pool, nullptr, nullptr);
    if (rv != APR_SUCCESS) {
        conn->pool = nullptr;
        return fail("apr_socket_create()->%d/%s\n", rv);
    }
    rv = apr_socket_create(&conn->sock, APR_INET, SOCK_STREAM, APR_PROTO_TCP, conn->pool);
    if (rv != APR_SUCCESS)
        return fail("apr_socket_create()->%d/%s\n", rv);
    apr_sockaddr_t *sa = nullptr;
    rv = apr_sockaddr_info_get(&sa, addr, APR_INET, port, 0, conn->pool);
    if (rv != APR_SUCCESS)
        return fail("apr_sockaddr_info_get()->%d/%s\n", rv);

    apr_socket_opt_set(conn->sock, APR_TCP_NODELAY, 1);
    apr_socket_timeout_set(conn->sock, 0);  // non-blocking: every wait is ours, short and stoppable
    apr_os_sock_t fd = -1;
    apr_os_sock_get(&fd, conn->sock);
    conn->fd = fd;

    rv = apr_socket_connect(conn->sock, sa);
    if (APR_STATUS_IS_EINPROGRESS(rv) || rv == EALREADY) {
        rv = APR_TIMEUP;
        for (int waited = 0; waited < kConnectTimeoutMs && !m_cStop && !m_cNoReconnect; waited += kIoWaitMs) {
            if (WaitIo(conn->fd, POLLOUT) != Io::Ready)
                continue;
            int err = 0;
            socklen_t len = sizeof err;
            rv = ::getsockopt(conn->fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 ? err : errno;
            break;
        }
    }
    if (m_cStop)
        return ConnPtr();  // stopped while connecting: nothing to report
    if (rv != APR_SUCCESS)
        return fail("apr_socket_connect()->%d/%s\n", rv);
    // Connected: reads and the send thread's writes block, for one socket
    // wait at most (a time-out is no failure), so that a message wakes its
    // reader straight out of the read. Callers' own writes never block.
    const timeval ioWait{0, kIoWaitMs * 1000};
    ::setsockopt(conn->fd, SOL_SOCKET, SO_RCVTIMEO, &ioWait, sizeof ioWait);
    ::setsockopt(conn->fd, SOL_SOCKET, SO_SNDTIMEO, &ioWait, sizeof ioWait);
    const int flags = ::fcntl(conn->fd, F_GETFL);
    if (flags != -1)
        ::fcntl(conn->fd, F_SETFL, flags & ~O_NONBLOCK);
    return conn;
}

// Connects and queues the register message; 0 when both were done.
int CONetCom::Connect()
{
    if (m_cNoReconnect)
        return -1;
    char addr[NETCOM_ADDR_MAX + 1];
    uint16_t port = 0;
    CopyAddress(addr, port);

    ConnPtr conn = OpenSocket(addr, port);
    if (!conn)
        return -1;

    std::lock_guard<std::recursive_mutex> g(m_mutex);
    if (m_cNoReconnect || m_cStop)
        return -1;  // stopped while connecting; the connection closes with conn
    conn->id = ++m_nextConnId;
    m_conn = conn;
    m_connId = conn->id;
    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_LINK(No()), "NetCom[0x%x] >>> Send API_REGISTER to %s:%d... \n",
                conn->id, addr, port);

    DropPendingRegister();
    SnQueue *snq = m_snq.load();
    uint32_t sn = 0;
    if (!snq || snq->Get(&sn, MT_API_REGISTER) != 0) {
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(No()), "CHKA >>> Send API_REGISTER fail.\n");
        CloseSocket();
        return -1;
    }
    if (COWtRespTab *wt = m_wt.load())
        wt->MarkSlot(sn, SLOT_ASYNC);
    m_reg.msg = MsgMakeRegister(sn, static_cast<uint32_t>(getpid()), m_factor.load());
    m_reg.msg.ConvByteOrder(MSG_HOST_TO_NET);
    m_reg.sn = sn;
    m_reg.connId = conn->id;
    m_reg.pending = true;
    SetRegState(LINK_REG_NONE);
    SignalSend();
    return 0;
}

// ---- Check-alive thread -----------------------------------------------------------

void CONetCom::ThreadLine(const char *fmt, const char *entry)
{
    const unsigned tid = ThreadId();
    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_LINK(No()), fmt, entry, tid, static_cast<int>(tid));
}

void CONetCom::CheckAliveThread()
{
    OApi_RaiseThreadPriority();
    ThreadLine("<THREAD> %s start success! thread id=0x%x(%d) \r\n", "CONetCom::CheckAliveThreadEntry");

    int64_t nextConnect = 0;  // the first attempt comes at once
    uint32_t lastCntr = 0;
    int64_t lastCheck = 0;
    int64_t lastKa = 0;
    while (!m_cStop) {
        const uint64_t seen = WakeSeen();
        const int8_t state = m_cState;
        int64_t now = NowUs();
        if (state == LINK_DOWN) {
            if (now < nextConnect) {
                WaitWake(seen, nextConnect);
                continue;
            }
            SetState(LINK_CONNECTING);
            // The connect runs outside the link mutex, so that a stop never
            // waits for it; it gives up on its own at a stop.
            const int rc = Connect();
            SetState(rc == 0 ? LINK_UP : LINK_DOWN);
            now = NowUs();
            lastCntr = KeepAliveCntr;
            lastCheck = now;
            lastKa = now - static_cast<int64_t>(m_periodUs.load());
            nextConnect = now + kReconnectUs;
            if (rc != 0)
                continue;
        } else if (state == LINK_LOST) {
            ReportLost();
            nextConnect = NowUs() + kReconnectUs;
            continue;
        } else if (state != LINK_UP) {
            WaitWake(seen, now + kTurnMs * 1000);
            continue;
        }
        SendKeepAlive(now, lastKa);
        CheckKeepAlive(now, lastCheck, lastCntr);
        // Asleep until the next keep-alive or check is due; a loss, an answer
        // to the registration or a stop wakes the thread earlier. A refused
        // link is checked every turn.
        const int64_t period = static_cast<int64_t>(m_periodUs.load());
        int64_t next = m_cNoReconnect ? now : lastCheck + 2 * period + 1;
        if (m_cRegState == LINK_REG_ACCEPTED)
            next = std::min(next, lastKa + period + 1);
        WaitWake(seen, std::max(next, now + kTurnMs * 1000));
    }
    std::printf("NetCom >>>CheckAliveThread End.\n");
    ThreadLine("<THREAD> %s exit! thread id=0x%x(%d) \r\n", "CONetCom::CheckAliveThreadEntry");
    m_cChkAliveThreadWorking = 0;
    Wake();  // for WaitThreadsExit
}

void CONetCom::ReportLost()
{
    char addr[NETCOM_ADDR_MAX + 1];
    uint16_t port = 0;
    CopyAddress(addr, port);
    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(No()), "NetCom[0x%x] >>> [%s:%d] Link is lost. \r\n",
                m_connId.load(), addr, port);
    std::printf("CHKA >>> [%s:%d] Link is lost!\n", addr, port);
    OAM_LINKFAIL_INFO info{};
    info.regState = static_cast<uint8_t>(m_cRegState.load());
    if (info.regState == LINK_REG_REFUSED) {
        info.nodeType = m_regNodeType.load();
        info.mcResult = m_regResult.load();
    }
    OApi_PutLinkFail(No(), info);
    SetState(LINK_DOWN);
}

void CONetCom::SendKeepAlive(int64_t now, int64_t &lastKa)
{
    if (m_cRegState != LINK_REG_ACCEPTED || now - lastKa <= static_cast<int64_t>(m_periodUs.load()))
        return;
    SnQueue *snq = m_snq.load();
    uint32_t sn = 0;
    if (!snq || snq->Get(&sn, MT_API_KEEP_ALIVE) != 0)
        return;
    if (COWtRespTab *wt = m_wt.load())
        wt->MarkSlot(sn, SLOT_ASYNC);
    API_KEEP_ALIVE msg = MsgMakeLinkHead<API_KEEP_ALIVE>(sn);
    msg.ConvByteOrder(MSG_HOST_TO_NET);
    const int rc = PutSendMsg(&msg, sizeof msg);
    const uint32_t cntr = KeepAliveCntr;
    if (rc != 0) {
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(No()),
                    "NetCom[0x%x] >>> Put KeepAliveMsg to send queue fail. KeepAliveCntr=%u , iRetVal=%d \r\n",
                    m_connId.load(), cntr, rc);
        GiveUpSn(sn);
        return;
    }
    OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_LINK(No()),
                "NetCom[0x%x] >>> Put KeepAliveMsg to send queue. KeepAliveCntr=%u, iRetVal=%d \r\n",
                m_connId.load(), cntr, rc);
    SignalSend();
    lastKa = now;
}

void CONetCom::CheckKeepAlive(int64_t now, int64_t &lastCheck, uint32_t &lastCntr)
{
    // A refused link (no-reconnect) is checked at once.
    if (!m_cNoReconnect && now - lastCheck <= 2 * static_cast<int64_t>(m_periodUs.load()))
        return;
    lastCheck = now;
    const uint32_t cntr = KeepAliveCntr;
    if (cntr == lastCntr) {
        if (!m_cStop)
            OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(No()),
                        "NetCom[0x%x] >>> KeepAlive timeout. KeepAliveCntr=%u \r\n", m_connId.load(), cntr);
        std::lock_guard<std::recursive_mutex> g(m_mutex);
        if (m_cState == LINK_UP) {
            SetState(LINK_LOST);
            CloseSocket();
        }
    }
    lastCntr = cntr;
}

// ---- Send thread -------------------------------------------------------------------

// Writes p until all len bytes are out or a failure (err set); the bytes
// written. A socket that cannot take more is waited for in short steps, so a
// stop ends the wait.
uint32_t CONetCom::SendAll(const Conn &conn, const uint8_t *p, uint32_t len, int &err)
{
    uint32_t sent = 0;
    while (sent < len) {
        const ssize_t rc = ::send(conn.fd, p + sent, len - sent, MSG_NOSIGNAL);
        if (rc > 0) {
            sent += static_cast<uint32_t>(rc);
            continue;
        }
        if (rc < 0 && errno == EINTR)
            continue;
        if (rc < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (WaitIo(conn.fd, POLLOUT) == Io::Stopped) {
                err = ECANCELED;
                return sent;
            }
            continue;
        }
        err = rc < 0 ? errno : EPIPE;
        return sent;
    }
    return sent;
}

// Counts one failed send or receive on connection connId. The fourth counted
// failure since the last loss it caused loses the link (when that connection
// is still the current one). Returns 0 for that, else the new count.
int CONetCom::CountFailure(int8_t &counter, uint32_t connId)
{
    std::lock_guard<std::recursive_mutex> g(m_mutex);
    if (counter >= kTriesBeforeLoss) {
        counter = 0;
        LoseIfCurrent(connId);
        return 0;
    }
    return ++counter;
}

// Moves queued messages, whole and in order, to buf until room runs out or
// the queue is empty; ends gets where each one ends. The bytes taken.
uint32_t CONetCom::GatherSendMsgs(uint8_t *buf, uint32_t room, std::vector<uint32_t> &ends)
{
    std::shared_lock<std::shared_mutex> g(m_qLock);
    if (!m_sendQ.made)
        return 0;
    uint32_t used = 0;
    while (used < room) {
        const int len = m_sendQ.q.GetMsg(buf + used, room - used);
        if (len <= 0)
            break;  // empty, or the next one does not fit: it goes with the next write
        used += static_cast<uint32_t>(len);
        ends.push_back(used);
    }
    return used;
}

// A message that did not go out: counted towards a loss, logged, dropped.
void CONetCom::SendFailed(const ConnPtr &conn, const uint8_t *msg, uint32_t len, int err)
{
    const MSG_HEAD head = MsgPeekHead(msg);
    const std::string rv = AprText(err ? err : APR_ENOSOCKET);
    const int count = CountFailure(m_cTrySendCounter, conn ? conn->id : 0);
    const unsigned long sn = head.SN;
    const uint32_t level = LOG_MOD_SYS | LOG_ERR | LOG_LINK(No());
    if (m_cStop)
        return;  // a stop makes the failure expected: no line
    if (count == 0)
        OLog_Printf(&g_OamLog, level, "NetCom[0x%x] >>> (MT=0x%x, SN=%lu) send fail. rv=%s, SentBytes=%d \r\n",
                    m_connId.load(), head.MT, sn, rv.c_str(), static_cast<int>(len));
    else
        OLog_Printf(&g_OamLog, level,
                    "NetCom[0x%x] >>> (MT=0x%x, SN=%lu) send fail, m_cTrySendCounter=%d. rv=%s, SentBytes=%d \r\n",
                    m_connId.load(), head.MT, sn, count, rv.c_str(), static_cast<int>(len));
}

// Writes the rest of a half-written message on its own connection; a
// failure counts as for any message.
void CONetCom::FinishCarry(Carry &carry)
{
    const uint32_t len = static_cast<uint32_t>(carry.msg.size());
    int err = 0;
    const uint32_t sent = carry.conn ? SendAll(*carry.conn, carry.msg.data() + carry.sent, len - carry.sent, err) : 0;
    if (carry.sent + sent < len && err != ECANCELED) {
        SendFailed(carry.conn, carry.msg.data(), len, err);
        if (!m_cStop)
            SleepMs(kTurnMs);
    }
    carry = Carry{};
}

// Writes the messages of p (each ending at the offset in ends) with as few
// calls as the socket allows. Messages written whole are logged as sent;
// the others count as failed, unless a stop cut the write short.
void CONetCom::SendBatch(const ConnPtr &conn, const uint8_t *p, const std::vector<uint32_t> &ends)
{
    const uint32_t total = ends.empty() ? 0 : ends.back();
    int err = 0;
    const uint32_t sent = conn ? SendAll(*conn, p, total, err) : 0;
    bool failed = false;
    uint32_t start = 0;
    for (const uint32_t end : ends) {
        const uint8_t *msg = p + start;
        const uint32_t len = end - start;
        start = end;
        if (end <= sent) {
            const MSG_HEAD head = MsgPeekHead(msg);
            const char *fmt =
                head.MT == MT_API_REGISTER
                    ? "NetCom[0x%x] >>> (MT=0x%x, SN=%lu) Send API_REGISTER... msgsize=%d sendbytes=%d\r\n"
                : head.MT == MT_API_KEEP_ALIVE
                    ? "NetCom[0x%x] >>> (MT=0x%x, SN=%lu) Send API_KEEP_ALIVE... msgsize=%d sendbytes=%d\r\n"
                    : nullptr;
            if (fmt)
                OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE | LOG_LINK(No()), fmt, conn->id, head.MT,
                            static_cast<unsigned long>(head.SN), static_cast<int>(len), static_cast<int>(len));
        } else if (err != ECANCELED) {
            SendFailed(conn, msg, len, err);
            failed = true;
        }
    }
    if (failed && !m_cStop)
        SleepMs(kTurnMs);
}

void CONetCom::SendMsgThread()
{
    OApi_RaiseThreadPriority();
    ThreadLine("<THREAD> %s start success! thread id=0x%x(%d) \r\n", "CONetCom::SendMsgThreadEntry");
    // Room for the register message in front of the queued ones: a new
    // connection registers before anything else goes out.
    constexpr uint32_t kRegRoom = sizeof(API_REGISTER);
    std::unique_ptr<uint8_t[]> buf(new uint8_t[kRegRoom + kBatchBytes]);
    uint8_t *const msgs = buf.get() + kRegRoom;
    std::vector<uint32_t> ends;  // where each message ends, from the start of the write
    ends.reserve(kBatchBytes / sizeof(MSG_HEAD) + 2);
    uint32_t used = 0;  // bytes taken from the queue, not written yet
    Carry carry;        // a caller's half-written message, taken with the batch it goes before
    while (!m_cStop) {
        const uint64_t seen = WakeSeen();
        if (m_cState != LINK_UP) {
            // Taken messages wait for the next connection.
            WaitWake(seen, NowUs() + int64_t{kIdleWaitMs} * 1000);
            continue;
        }
        if (used == 0)
            m_sendSem.Wait(kIdleWaitMs);
        ConnPtr conn;
        API_REGISTER reg;
        bool withReg = false;
        {
            std::lock_guard<std::mutex> g(m_sendMu);
            std::swap(carry, m_carry);
            if (used == 0) {
                ends.clear();
                used = GatherSendMsgs(msgs, kBatchBytes, ends);
                // Each message was signalled once: take the releases of those
                // gathered with this one wake-up. One taken that belongs to a later
                // message is made up for by the release still to come of one
                // gathered here, so no queued message is left without its release.
                for (size_t i = 1; i < ends.size() && m_sendSem.Wait(0) == 0; ++i) {
                }
            }
            if (m_cState == LINK_UP) {
                withReg = TakePendingRegister(conn, reg);
                if (!withReg)
                    conn = CurrentConn();
            }
            m_sendHeld = withReg || used > 0;
        }
        if (!carry.msg.empty())
            FinishCarry(carry);  // on the connection it began on
        if (m_cState != LINK_UP && !withReg)
            continue;
        if (!withReg && used == 0)
            continue;
        if (withReg) {
            std::memcpy(buf.get(), &reg, kRegRoom);
            for (uint32_t &end : ends)
                end += kRegRoom;
            ends.insert(ends.begin(), kRegRoom);
        }
        SendBatch(conn, withReg ? buf.get() : msgs, ends);
        used = 0;
        ends.clear();
        std::lock_guard<std::mutex> g(m_sendMu);
        m_sendHeld = false;
    }
    std::printf("NetCom >>>SendMsgThread End.\n");
    ThreadLine("<THREAD> %s exit! thread id=0x%x(%d) \r\n", "CONetCom::SendMsgThreadEntry");
    m_cSendMsgThreadWorking = 0;
    Wake();  // for WaitThreadsExit
}

// ---- Receive thread -------------------------------------------------------------------

// Releases the receive semaphore once for each message queued since the last time.
void SignalReceived(int32_t &unsignalled)
{
    if (unsignalled > 0)
        OApi_RecvSem().Release(unsignalled);
    unsignalled = 0;
}

// Queues one message; the receive semaphore is released for it later, once
// for all the messages of one read (unsignalled counts them).
void CONetCom::QueueReceived(std::span<const uint8_t> frame, int32_t &unsignalled)
{
    // A synchronous caller's answer with nothing queued ahead of it is
    // completed here, without waking the dispatcher in between.
    COWtRespTab *wt = m_wt.load();
    if (wt && unsignalled == 0 && RecvQueueEmpty() &&
        wt->DispatchWaiting(No(), frame.data(), static_cast<uint32_t>(frame.size())))
        return;
    for (;;) {
        {
            std::shared_lock<std::shared_mutex> g(m_qLock);
            if (m_recvQ.made && m_recvQ.q.PutMsg(frame.data(), static_cast<uint32_t>(frame.size())) == 0)
                break;
            if (!m_recvQ.made || m_cStop)
                return;  // no queue to hold it, or stopping: the message is dropped
        }
        SignalReceived(unsignalled);  // the dispatcher makes room only for what it knows of
        if (wt)
            wt->WakeCallers(1);       // callers answered before the queue filled up
        SleepMs(kTurnMs);             // full: the socket is not read meanwhile
    }
    ++unsignalled;
}

void CONetCom::RecvMsgThread()
{
    OApi_RaiseThreadPriority();
    // It runs the handlers of synchronous answers: as the dispatcher, it never waits for a link.
    COWtRespTab::MarkLibraryThread(true);
    ThreadLine("<THREAD> %s start success! thread id=0x%x(%d) \r\n", "CONetCom::RecvMsgThreadEntry");
    auto cutter = std::make_unique<FrameCutter>();
    uint32_t cutterConn = 0;
    uint8_t buf[NETCOM_MSG_MAX];
    while (!m_cStop) {
        const uint64_t seen = WakeSeen();
        const ConnPtr conn = m_cState == LINK_UP ? CurrentConn() : nullptr;
        if (!conn) {
            WaitWake(seen, NowUs() + int64_t{kIdleWaitMs} * 1000);  // until the link is up
            continue;
        }
        if (conn->id != cutterConn) {  // bytes of an earlier connection never join this one's
            cutter->Reset();
            cutterConn = conn->id;
        }
        // Blocks for one socket wait at most; stopping shuts the socket down,
        // which ends the read at once.
        const ssize_t rc = ::recv(conn->fd, buf, sizeof buf, 0);
        if (rc > 0) {
            int32_t unsignalled = 0;
            const bool good = cutter->FeedAll(std::span<const uint8_t>(buf, static_cast<size_t>(rc)),
                                              [&](std::span<const uint8_t> f) { QueueReceived(f, unsignalled); });
            SignalReceived(unsignalled);
            if (COWtRespTab *wt = m_wt.load())
                wt->WakeCallers(1);  // those answered here; the woken wake the rest
            if (!good) {
                // The stream cannot be cut any more: drop the connection at once.
                OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(No()),
                            "NetCom[0x%x] >>> recv bad Len=%u, link dropped. \r\n", conn->id, cutter->BadLen());
                LoseIfCurrent(conn->id);
                cutter->Reset();
            }
            continue;
        }
        if (rc < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            continue;  // nothing within the socket wait
        if (m_cStop)
            break;  // the stop flag ends a read without a failure
        const std::string rv = AprText(rc == 0 ? APR_EOF : errno);
        const int count = CountFailure(m_cTryRecvCounter, conn->id);
        const uint32_t level = LOG_MOD_SYS | LOG_ERR | LOG_LINK(No());
        if (count == 0)
            OLog_Printf(&g_OamLog, level, "NetCom[0x%x] >>> recv fail. rv=%s, iReadOut=%d \r\n", conn->id,
                        rv.c_str(), 0);
        else
            OLog_Printf(&g_OamLog, level, "NetCom[0x%x] >>> recv fail, m_cTryRecvCounter=%d. rv=%s, iReadOut=%d \r\n",
                        conn->id, count, rv.c_str(), 0);
        SleepMs(kTurnMs);
    }
    std::printf("NetCom >>>RecvMsgThread End.\n");
    ThreadLine("<THREAD> %s exit! thread id=0x%x(%d) \r\n", "CONetCom::RecvMsgThreadEntry");
    m_cRecvMsgThreadWorking = 0;
    Wake();  // for WaitThreadsExit
}

}  // namespace

// ---- OMcCom_ functions ---------------------------------------------------------------

uint8_t OMcCom_GetIdleLinkNo(const char *ip, uint16_t port, char *text, size_t textSize)
{
    const unsigned max = MaxLinks();
    std::lock_guard<std::mutex> g(TableLock());
    uint8_t idle = 0;
    for (unsigned n = 1; n <= max; ++n) {
        CONetCom *l = Link(static_cast<uint8_t>(n));
        if (l->No() != 0 && l->AddressIs(ip, port)) {
            if (text && textSize)
                std::snprintf(text, textSize, "Connect to a exist MC<%s:%d>.", ip, port);
            return 0;
        }
        if (idle == 0 && l->No() == 0)
            idle = static_cast<uint8_t>(n);
    }
    if (idle == 0 && text && textSize)
        std::snprintf(text, textSize, "Not idle MC link no for [%s:%d].", ip ? ip : "NULL", port);
    return idle;
}

int OMcCom_SetLinkNo(uint8_t n)
{
    CONetCom *l = Link(n);
    return l ? l->SetLinkNo(n) : -1;
}

int OMcCom_IsLinkUsed(uint8_t n)
{
    CONetCom *l = Link(n);
    return l && l->No() != 0 ? 1 : 0;
}

int OMcCom_SetAprPool(uint8_t n, apr_pool_t *pool)
{
    CONetCom *l = Link(n);
    if (!l)
        return -1;
    l->m_pool = pool;
    return 0;
}

int OMcCom_SetSnQueue(uint8_t n, SnQueue *snq)
{
    CONetCom *l = Link(n);
    if (!l)
        return -1;
    l->m_snq = snq;
    return 0;
}

int OMcCom_SetWtRespTab(uint8_t n, COWtRespTab *tab)
{
    CONetCom *l = Link(n);
    if (!l)
        return -1;
    l->m_wt = tab;
    return 0;
}

int OMcCom_CreateRecvQ(uint8_t n, uint32_t msgs, uint32_t bytes)
{
    CONetCom *l = Link(n);
    return l ? l->CreateQueue(false, msgs, bytes) : -1;
}

int OMcCom_CreateSendQ(uint8_t n, uint32_t msgs, uint32_t bytes)
{
    CONetCom *l = Link(n);
    return l ? l->CreateQueue(true, msgs, bytes) : -1;
}

int OMcCom_SetServerAdd(uint8_t n, const char *ip, uint16_t port)
{
    CONetCom *l = Link(n);
    return l ? l->SetServerAdd(ip, port) : -1;
}

int OMcCom_SetKeepAlivePeriod(uint8_t n, uint32_t ms)
{
    CONetCom *l = Link(n);
    return l ? l->SetKeepAlivePeriod(ms) : -1;
}

int OMcCom_Start(uint8_t n)
{
    CONetCom *l = Link(n);
    return l ? l->Start(n) : -1;
}

int OMcCom_IsLinkOk(uint8_t n)
{
    CONetCom *l = Link(n);
    return l && l->m_cState == LINK_UP && l->m_cRegState == LINK_REG_ACCEPTED ? 1 : 0;
}

int OMcCom_SetRegState(uint8_t n, int8_t value, uint8_t nodeType, int32_t mcResult)
{
    CONetCom *l = Link(n);
    if (!l)
        return -1;
    l->SetRegState(value, nodeType, mcResult);
    l->Wake();  // an accepted link sends its first keep-alive at once
    if (COWtRespTab *wt = l->m_wt.load())
        wt->WakeTimer();  // and is polled by the timer from now on
    return 0;
}

int OMcCom_NoReconnect(uint8_t n)
{
    CONetCom *l = Link(n);
    if (!l)
        return -1;
    l->m_cNoReconnect = 1;
    l->Wake();  // a refused link is checked at once
    return 0;
}

int OMcCom_CountKeepAlive(uint8_t n)
{
    CONetCom *l = Link(n);
    if (!l)
        return -1;
    l->KeepAliveCntr.fetch_add(1, std::memory_order_relaxed);
    return 0;
}

uint32_t OMcCom_GetSocket(uint8_t n)
{
    CONetCom *l = Link(n);
    return l ? l->m_connId.load() : 0;
}

int OMcCom_PutSendMsg(uint8_t n, const void *bytes, uint32_t length)
{
    CONetCom *l = Link(n);
    return l ? l->PutSendMsg(bytes, length) : -1;
}

int OMcCom_SignalSend(uint8_t n)
{
    CONetCom *l = Link(n);
    return l ? l->SignalSend() : -1;
}

int OMcCom_SendMsg(uint8_t n, const void *bytes, uint32_t length)
{
    CONetCom *l = Link(n);
    return l ? l->SendMsg(bytes, length) : -1;
}

OMcCom_SendLater::OMcCom_SendLater() { ++t_sendLaterDepth; }

OMcCom_SendLater::~OMcCom_SendLater()
{
    if (--t_sendLaterDepth > 0)
        return;
    for (unsigned i = 0; i < NETCOM_LINK_COUNT; ++i) {
        if (t_sendLaterLinks[i]) {
            t_sendLaterLinks[i] = false;
            Table()[i].SignalSend();
        }
    }
}

int OMcCom_GetRecvMsg(uint8_t n, void *buffer)
{
    CONetCom *l = Link(n);
    return l ? l->GetRecvMsg(buffer) : -1;
}

int OMcCom_Stop(uint8_t n)
{
    CONetCom *l = Link(n);
    if (!l)
        return -1;
    l->Stop();
    SleepMs(kStopPauseMs);
    return 0;
}

int OMcCom_WaitThreadsExit(uint8_t n)
{
    CONetCom *l = Link(n);
    return l ? l->WaitThreadsExit(NETCOM_WAIT_EXIT_MS) : -1;
}

int OMcCom_Reset(uint8_t n)
{
    CONetCom *l = Link(n);
    if (!l)
        return -1;
    l->Reset();
    return 0;
}

int OMcCom_GetState(uint8_t n)
{
    CONetCom *l = Link(n);
    return l ? l->m_cState.load() : int{LINK_DOWN};
}

OSemaphore &OApi_RecvSem()
{
    static OSemaphore *const sem = new OSemaphore;
    return *sem;
}

uint8_t OApi_CurrentMc() { return g_currentMc.load(std::memory_order_acquire); }

// The highest priority an unprivileged process can have is its own; raising
// it needs privileges, so a refusal is fine. Real-time classes are avoided on
// purpose: a 10 ms loop at real-time priority can starve the caller's GUI.
void OApi_RaiseThreadPriority() { (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), -20); }

uint64_t OApi_TickTime()
{
    return static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now().time_since_epoch())
            .count());
}

extern "C" OAM_EXPORT int OAM_sr_lock_mcno(unsigned char mcNo)
{
    if (mcNo == 0 || mcNo > MaxLinks())
        return -1;
    McLock().lock();
    ++t_mcLockDepth;
    g_currentMc.store(mcNo, std::memory_order_release);
    return 0;
}

extern "C" OAM_EXPORT int OAM_sr_unlock_mcno(void)
{
    // Only a thread that holds the lock may release it; anything else is ignored.
    if (t_mcLockDepth > 0) {
        --t_mcLockDepth;
        McLock().unlock();
    }
    return 0;
}

// Speed of the engine on loopback, against an in-process mcsim:
//   (a) a bare TCP round trip, measured as sockperf's ping-pong measures it:
//       two threads, blocking sockets, TCP_NODELAY, 14-byte frames, the next
//       frame as soon as the answer is in, after a warm-up; the full round
//       trip (sockperf ping-pong --full-rtt; without it sockperf prints half);
//   (a') the same exchange with mcsim as the peer (how much of (b) is mcsim);
//   (b) one synchronous request through the library;
//   (c) 32 threads making synchronous requests;
//   (d) an indication from the MC until OAM_sr_waitevt hands out its event;
//   (e) the library's CPU use while idle with one link.
// A summary follows the table: each figure with its ratio to (a), the
// targets, the machine and its load. Run (README, "Benchmark"):
//   build-bench/bench/telvord_bench
#include "runtime/framing.h"
#include "runtime/lifecycle.h"
#include "runtime/longop.h"
#include "runtime/requestpath.h"
#include "runtime/tls.h"
#include "runtime/wtresptab.h"

#include "server.h"

#include <telvord.h>

#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr uint16_t kMtBench = 0x15F0;  // a request no call of the library uses; mcsim answers it bare
constexpr size_t kFrame = 14;          // the size of a bare answer
constexpr auto kIdleWindow = 5s;
constexpr auto kWarmUp = 200ms;        // round trips before (a) counts any

// Targets, against (a) where they are ratios.
constexpr double kMaxRequestRatio = 2.0;      // (b) / (a)
constexpr double kMinRequestsPerSec = 120000; // (c)
constexpr double kMaxIndicationUs = 40;       // (d)
constexpr double kMaxIdlePct = 0.3;           // (e), % of one core

double Us(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

double Quantile(std::vector<double> v, double q)
{
    if (v.empty())
        return 0;
    const size_t k = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(k), v.end());
    return v[k];
}

// Medians and rates for the summary; written by the benchmarks as they end.
struct Summary {
    double floorUs = 0;
    double mcsimUs = 0;
    double requestUs = 0;
    double manyPerSec = 0;
    double indicationUs = 0;
    double idlePct = -1;
} g_sum;

void ReportLatency(benchmark::State &st, const std::vector<double> &us, double *median)
{
    *median = Quantile(us, 0.5);
    st.counters["p50_us"] = *median;
    st.counters["p99_us"] = Quantile(us, 0.99);
}

// ---- (a) the bare round trip ---------------------------------------------------------

bool SendAll(int fd, const uint8_t *p, size_t n)
{
    while (n > 0) {
        const ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

bool RecvAll(int fd, uint8_t *p, size_t n)
{
    while (n > 0) {
        const ssize_t r = ::recv(fd, p, n, 0);
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

void NoDelay(int fd)
{
    const int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

// A loopback peer on a thread of its own that sends every 14-byte frame
// straight back: blocking reads and writes, as sockperf's server does them.
class EchoPeer {
public:
    EchoPeer()
    {
        listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        if (::bind(listen_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0 || ::listen(listen_, 1) != 0 ||
            ::getsockname(listen_, reinterpret_cast<sockaddr *>(&a), &len) != 0)
            throw std::runtime_error("echo peer cannot listen");
        port_ = ntohs(a.sin_port);
        thread_ = std::thread([this] {
            const int fd = ::accept(listen_, nullptr, nullptr);
            if (fd < 0)
                return;
            NoDelay(fd);
            uint8_t buf[kFrame];
            while (RecvAll(fd, buf, sizeof buf) && SendAll(fd, buf, sizeof buf)) {
            }
            ::close(fd);
        });
    }
    ~EchoPeer()
    {
        ::shutdown(listen_, SHUT_RDWR);
        thread_.join();
        ::close(listen_);
    }
    uint16_t port() const { return port_; }

private:
    int listen_ = -1;
    uint16_t port_ = 0;
    std::thread thread_;
};

void BM_TcpRoundTrip(benchmark::State &st)
{
    EchoPeer peer;
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(peer.port());
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        st.SkipWithError("connect failed");
        return;
    }
    NoDelay(fd);
    uint8_t frame[kFrame] = {0x00, 0x0C, 0x95, 0xF0};
    for (const auto end = Clock::now() + kWarmUp; Clock::now() < end;) {
        if (!SendAll(fd, frame, sizeof frame) || !RecvAll(fd, frame, sizeof frame)) {
            st.SkipWithError("echo failed");
            return;
        }
    }
    std::vector<double> us;
    for (auto _ : st) {
        const auto t0 = Clock::now();
        if (!SendAll(fd, frame, sizeof frame) || !RecvAll(fd, frame, sizeof frame)) {
            st.SkipWithError("echo failed");
            break;
        }
        us.push_back(Us(Clock::now() - t0));
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    ReportLatency(st, us, &g_sum.floorUs);
}
BENCHMARK(BM_TcpRoundTrip)->UseRealTime()->MinTime(1.0);

// ---- The engine: the library initialised against an in-process mcsim ------------------

class Engine {
public:
    Engine() : mc_(Options())
    {
        char dir[] = "/tmp/telvord_bench_XXXXXX";
        if (!mkdtemp(dir))
            throw std::runtime_error("no log folder");
        logDir_ = dir;
        OAM_sr_SetLogDir(logDir_.c_str());
        OAM_sr_settimeout(5000);
        mc_.start();
        if (OAM_Api_Init(mc_.host().c_str(), mc_.port(), 1) != 0)
            throw std::runtime_error("OAM_Api_Init failed");
        // The status indication's row, for (d).
        if (!WtResp_GetHandler(MT_RES_STATUS_IND))
            WtResp_SetHandler(MT_RES_STATUS_IND, &g_EvtHandlers.rows[0]);
        const auto end = Clock::now() + 5s;
        while (!(OAM_sr_waitevt(100) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK))
            if (Clock::now() >= end)
                throw std::runtime_error("link never came up");
        const auto conns = mc_.connections();
        if (conns.empty())
            throw std::runtime_error("no connection at mcsim");
        conn_ = conns.front();
    }

    ~Engine()
    {
        OAM_Api_Uninit();
        mc_.stop();
        std::error_code ec;
        std::filesystem::remove_all(logDir_, ec);
    }

    mcsim::Server &mc() { return mc_; }
    mcsim::ConnId conn() const { return conn_; }

private:
    static mcsim::Options Options()
    {
        mcsim::Options o;
        o.keepRecords = false;  // counters only: millions of messages
        return o;
    }

    mcsim::Server mc_;
    std::string logDir_;
    mcsim::ConnId conn_ = 0;
};

Engine *g_engine = nullptr;
std::once_flag g_engineOnce;

Engine &Eng()
{
    std::call_once(g_engineOnce, [] { g_engine = new Engine; });
    return *g_engine;
}

// One synchronous request as an export makes it: through the call gate.
int Request()
{
    const OApiCallGuard guard;
    if (!guard)
        return -1;
    MSG_HEAD h;
    h.Init(kMtBench, sizeof h);
    h.ConvByteOrder(MSG_HOST_TO_NET);
    WAIT_SLOT ctx{};
    return OApi_SendAndWait(1, kMtBench, nullptr, &h, sizeof h, &ctx, SEND_RAW, 0);
}

// ---- (a') the same exchange with mcsim as the peer -----------------------------------------
//
// Not a target: shows how much of (b) is the stand-in MC itself.

void BM_McsimRoundTrip(benchmark::State &st)
{
    Engine &e = Eng();
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(e.mc().port());
    if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
        st.SkipWithError("connect failed");
        return;
    }
    NoDelay(fd);
    std::vector<double> us;
    uint32_t sn = 0;
    for (auto _ : st) {
        MSG_HEAD h;
        h.Init(kMtBench, sizeof h);
        h.SN = sn++ % 300000;
        h.ConvByteOrder(MSG_HOST_TO_NET);
        uint8_t answer[kFrame];
        const auto t0 = Clock::now();
        if (!SendAll(fd, reinterpret_cast<const uint8_t *>(&h), sizeof h) || !RecvAll(fd, answer, sizeof answer)) {
            st.SkipWithError("mcsim did not answer");
            break;
        }
        us.push_back(Us(Clock::now() - t0));
    }
    ::shutdown(fd, SHUT_RDWR);
    ::close(fd);
    ReportLatency(st, us, &g_sum.mcsimUs);
}
BENCHMARK(BM_McsimRoundTrip)->UseRealTime()->MinTime(1.0);

// ---- (b) one caller ----------------------------------------------------------------------

void BM_TelvordRequest(benchmark::State &st)
{
    Eng();
    std::vector<double> us;
    for (auto _ : st) {
        const auto t0 = Clock::now();
        if (Request() != 0) {
            st.SkipWithError("request failed");
            break;
        }
        us.push_back(Us(Clock::now() - t0));
    }
    ReportLatency(st, us, &g_sum.requestUs);
}
BENCHMARK(BM_TelvordRequest)->UseRealTime()->MinTime(1.0);

// ---- (c) 32 callers ------------------------------------------------------------------------

struct ManyRun {
    std::mutex mu;
    uint64_t requests = 0;
    double longestSec = 0;
} g_many;

void BM_TelvordRequest32(benchmark::State &st)
{
    Eng();
    if (st.thread_index() == 0) {
        std::lock_guard<std::mutex> g(g_many.mu);
        g_many.requests = 0;
        g_many.longestSec = 0;
    }
    uint64_t done = 0;
    const auto t0 = Clock::now();
    for (auto _ : st) {
        if (Request() != 0) {
            st.SkipWithError("request failed");
            break;
        }
        ++done;
    }
    const double sec = std::chrono::duration<double>(Clock::now() - t0).count();
    st.SetItemsProcessed(static_cast<int64_t>(done));
    std::lock_guard<std::mutex> g(g_many.mu);
    g_many.requests += done;
    g_many.longestSec = std::max(g_many.longestSec, sec);
    if (g_many.longestSec > 0)
        g_sum.manyPerSec = static_cast<double>(g_many.requests) / g_many.longestSec;
}
BENCHMARK(BM_TelvordRequest32)->Threads(32)->UseRealTime()->MinTime(2.0);

// ---- (d) indication to event ---------------------------------------------------------------

void BM_IndicationToEvent(benchmark::State &st)
{
    Engine &e = Eng();
    // Node 0, one span-channel item: board 1, span 0, channel 5, state 1.
    mcsim::Writer body;
    body.u8(0).u8(1).u8(30).u8(1).u8(0).u16(5).u8(1);
    std::vector<double> us;
    for (auto _ : st) {
        const auto t0 = Clock::now();
        if (!e.mc().injectIndication(e.conn(), MT_RES_STATUS_IND, body.data())) {
            st.SkipWithError("indication not sent");
            break;
        }
        const int rc = OAM_sr_waitevt(1000);
        const int type = OAM_sr_getevttype();
        if (rc != 0 || (type != EVT_SPANCH_BLOCKED && type != EVT_SPANCH_UNBLOCKED)) {
            st.SkipWithError("no event");
            break;
        }
        us.push_back(Us(Clock::now() - t0));
    }
    ReportLatency(st, us, &g_sum.indicationUs);
}
BENCHMARK(BM_IndicationToEvent)->UseRealTime()->MinTime(1.0);

// ---- (e) idle cost -------------------------------------------------------------------------------

double CpuSec()
{
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    auto sec = [](const timeval &t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    return sec(ru.ru_utime) + sec(ru.ru_stime);
}

// The whole process's CPU time over a fixed wall interval while nothing
// happens but the link's keep-alive; mcsim's threads sleep in poll meanwhile.
void BM_IdleCpu(benchmark::State &st)
{
    Eng();
    for (auto _ : st) {
        std::this_thread::sleep_for(200ms);  // let the previous benchmark's traffic drain
        const double cpu0 = CpuSec();
        const auto t0 = Clock::now();
        std::this_thread::sleep_for(kIdleWindow);
        const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        g_sum.idlePct = 100.0 * (CpuSec() - cpu0) / wall;
    }
    st.counters["cpu_pct_of_one_core"] = g_sum.idlePct;
}
BENCHMARK(BM_IdleCpu)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// The first line of path holding key, after its ':' (empty when there is none).
std::string FileField(const char *path, const char *key)
{
    std::FILE *f = std::fopen(path, "r");
    if (!f)
        return {};
    char line[512];
    std::string value;
    while (std::fgets(line, sizeof line, f)) {
        if (std::strncmp(line, key, std::strlen(key)) != 0)
            continue;
        const char *colon = std::strchr(line, ':');
        value = colon ? colon + 1 : line;
        break;
    }
    std::fclose(f);
    const size_t b = value.find_first_not_of(" \t");
    const size_t e = value.find_last_not_of(" \t\n");
    return b == std::string::npos ? std::string() : value.substr(b, e - b + 1);
}

// Load averages over 1, 5 and 15 minutes: figures taken on a busy machine are not comparable.
std::string LoadAverage()
{
    std::string load = FileField("/proc/loadavg", "");
    const size_t cut = load.find(' ', load.find(' ', load.find(' ') + 1) + 1);
    return cut == std::string::npos ? load : load.substr(0, cut);
}

void PrintSummary(const std::string &loadBefore)
{
    const auto mark = [](bool ok) { return ok ? "met" : "MISSED"; };
    const double a = g_sum.floorUs;
    const auto ratio = [a](double us) { return a > 0 ? us / a : 0.0; };
    const double requestRatio = ratio(g_sum.requestUs);
    std::printf("\nSummary (nproc=%u, %s, load average %s before and %s after)\n", std::thread::hardware_concurrency(),
                FileField("/proc/cpuinfo", "model name").c_str(), loadBefore.c_str(), LoadAverage().c_str());
    std::printf("                                                 figure         x (a)   target\n");
    std::printf("  (a) bare TCP round trip, median            %9.1f us\n", a);
    std::printf("  (a') the same exchange with mcsim, median  %9.1f us   %6.2f\n", g_sum.mcsimUs, ratio(g_sum.mcsimUs));
    std::printf("  (b) synchronous request, median            %9.1f us   %6.2f   <= %.0f x (a)     %s\n",
                g_sum.requestUs, requestRatio, kMaxRequestRatio,
                mark(requestRatio > 0 && requestRatio <= kMaxRequestRatio));
    // A rate against (a) as the rate of back-to-back bare round trips on one connection.
    std::printf("  (c) 32 threads, synchronous requests       %9.0f /s   %6.2f   >= %.0f /s   %s\n",
                g_sum.manyPerSec, g_sum.manyPerSec * a / 1e6, kMinRequestsPerSec,
                mark(g_sum.manyPerSec >= kMinRequestsPerSec));
    std::printf("  (d) indication to event, median            %9.1f us   %6.2f   < %.0f us        %s\n",
                g_sum.indicationUs, ratio(g_sum.indicationUs), kMaxIndicationUs,
                mark(g_sum.indicationUs > 0 && g_sum.indicationUs < kMaxIndicationUs));
    std::printf("  (e) idle CPU, one link                     %9.2f %%             < %.1f %% of a core %s\n",
                g_sum.idlePct, kMaxIdlePct, mark(g_sum.idlePct >= 0 && g_sum.idlePct < kMaxIdlePct));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const std::string loadBefore = LoadAverage();
    benchmark::RunSpecifiedBenchmarks();
    PrintSummary(loadBefore);
    delete g_engine;  // unregisters and shuts the library down
    benchmark::Shutdown();
    return 0;
}

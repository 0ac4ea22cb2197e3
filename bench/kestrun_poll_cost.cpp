// What the console's device model costs while it polls: starts CRuvDevManager
// against an MC, lets its two pollers run for a while at their normal
// 1-second period and prints the process's CPU time as a share of one core
// over the wall time. The process is the console's Telvord side: the
// library's own link and cache threads, the pollers, and a thread that takes
// Telvord's events as the console's event thread would (it also carries the
// link-OK and link-fail marks to the model).
//
//   kestrun_poll_cost [--mc HOST:PORT] [--seconds N]     (127.0.0.1:9001, 60)
//
// scripts/poll-cost.sh runs it against mcsim's demo network.
#include "ruvdevmanager.h"

#include <telvord.h>

#include <QCoreApplication>

#include <sys/resource.h>
#include <sys/time.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

double cpuSeconds()
{
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    const auto secs = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return secs(use.ru_utime) + secs(use.ru_stime);
}

int usage(const char *program)
{
    std::fprintf(stderr, "usage: %s [--mc HOST:PORT] [--seconds N]\n", program);
    return 2;
}

}  // namespace

int main(int argc, char **argv)
{
    std::string host = "127.0.0.1";
    int port = 9001;
    int seconds = 60;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--mc" && i + 1 < argc) {
            const std::string mc = argv[++i];
            const auto colon = mc.rfind(':');
            if (colon == std::string::npos)
                return usage(argv[0]);
            host = mc.substr(0, colon);
            port = std::atoi(mc.c_str() + colon + 1);
        } else if (arg == "--seconds" && i + 1 < argc) {
            seconds = std::atoi(argv[++i]);
        } else {
            return usage(argv[0]);
        }
    }
    if (port <= 0 || port > 65535 || seconds <= 0 || host.size() > 31)
        return usage(argv[0]);

    QCoreApplication app(argc, argv);
    char logDir[] = "/tmp/kestrun_poll_cost_XXXXXX";
    if (mkdtemp(logDir))
        OAM_sr_SetLogDir(logDir);

    CRuvDevManager manager;
    manager.setMcAddress(host.c_str(), port);
    const int rc = manager.connectToMc(1);
    if (rc != 1) {
        std::fprintf(stderr, "kestrun_poll_cost: OAM_Api_Init failed (%d)\n", rc);
        return 1;
    }

    std::atomic<bool> stop{false};
    std::atomic<bool> linkSeen{false};
    std::thread events([&] {
        while (!stop.load()) {
            if (OAM_sr_waitevt(200) != 0)
                continue;
            const int type = OAM_sr_getevttype();
            if (type == EVT_MC_LINKOK || type == EVT_MC_LINKFAIL) {
                manager.SetMcConnectFlg(type == EVT_MC_LINKOK);
                linkSeen.store(linkSeen.load() || type == EVT_MC_LINKOK);
            }
        }
    });

    // Measure from the link-OK on, when the pollers start asking the MC.
    const auto linkDeadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!linkSeen.load() && std::chrono::steady_clock::now() < linkDeadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!linkSeen.load()) {
        std::fprintf(stderr, "kestrun_poll_cost: no link to %s:%d within 10 s\n", host.c_str(), port);
        stop.store(true);
        events.join();
        manager.stopThreads();
        manager.disconnectFromMc();
        return 1;
    }

    const unsigned long calls0 = manager.telvordCallCount();
    const double cpu0 = cpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpu = cpuSeconds() - cpu0;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    const unsigned long calls = manager.telvordCallCount() - calls0;
    int nodes = 0;
    for (unsigned char n = 0; n < 8; ++n)
        nodes += manager.nodeInfo->nodeSnapshot(n).exist;

    stop.store(true);
    events.join();
    manager.stopThreads();
    manager.disconnectFromMc();

    std::printf("MC %s:%d, %.1f s wall, %.3f s CPU: %.2f%% of one core\n", host.c_str(), port, wall, cpu,
                100.0 * cpu / wall);
    std::printf("device-model Telvord calls: %lu (%.1f per second), nodes polled: %d\n", calls,
                double(calls) / wall, nodes);
    return 0;
}

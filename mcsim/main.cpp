// mcsim: the stand-in MC as a program, serving the network of a scenario file.
//
//     mcsim [--host 127.0.0.1] [--port 9001] [--scenario FILE] [--no-dynamics] [--seed N] [--verbose]
//
// Without --scenario it serves the shipped demo, and unless --no-dynamics is
// given it keeps the network alive: boards fail and recover, span alarms
// come and go. Prints one line when it is ready and ends cleanly on SIGINT or
// SIGTERM.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include <pthread.h>

#include "alarms.h"
#include "dynamics.h"
#include "m3g_model.h"
#include "scenario.h"
#include "server.h"

namespace {

int Usage(const char *prog)
{
    std::fprintf(stderr,
                 "usage: %s [--host ADDRESS] [--port PORT] [--scenario FILE] [--no-dynamics] [--seed N] [--verbose]\n",
                 prog);
    return 2;
}

bool ParseNumber(const char *text, unsigned long max, unsigned long &value)
{
    char *end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < 0 || static_cast<unsigned long long>(v) > max)
        return false;
    value = static_cast<unsigned long>(v);
    return true;
}

bool ParsePort(const char *text, uint16_t &port)
{
    unsigned long v = 0;
    if (!ParseNumber(text, 65535, v))
        return false;
    port = static_cast<uint16_t>(v);
    return true;
}

std::string Describe(const mcsim::DynamicsChange &c)
{
    char line[96];
    if (c.kind == mcsim::DynamicsChange::Kind::BoardStatus) {
        static constexpr const char *kGroups[] = {"C", "R", "T", "slot"};
        std::snprintf(line, sizeof line, "dynamics: node %u board %s%u status %u", c.node,
                      kGroups[static_cast<int>(c.slot.group)],
                      c.slot.group == mcsim::SlotGroup::Slot2 ? 2u : static_cast<unsigned>(c.slot.index), c.status);
    } else {
        std::snprintf(line, sizeof line, "dynamics: node %u span %u.%u alarm 0x%04x", c.node, c.span.board,
                      c.span.span, c.alarm);
    }
    return line;
}

}  // namespace

int main(int argc, char **argv)
{
    mcsim::Options options;
    options.port = 9001;
    options.keepRecords = false;
    std::string scenario;
    bool dynamics = true;
    unsigned long seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--host" && i + 1 < argc) {
            options.host = argv[++i];
        } else if (arg == "--port" && i + 1 < argc) {
            if (!ParsePort(argv[++i], options.port))
                return Usage(argv[0]);
        } else if (arg == "--scenario" && i + 1 < argc) {
            scenario = argv[++i];
        } else if (arg == "--no-dynamics") {
            dynamics = false;
        } else if (arg == "--seed" && i + 1 < argc) {
            if (!ParseNumber(argv[++i], UINT32_MAX, seed))
                return Usage(argv[0]);
        } else if (arg == "--verbose") {
            options.log = [](const std::string &line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        } else {
            return Usage(argv[0]);
        }
    }

    // The signals are taken by sigwait below, never by a server thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    mcsim::Server server(options);
    if (scenario.empty()) {
        const auto programDir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const auto demo = mcsim::FindDemoScenario(programDir);
        if (!demo) {
            std::fprintf(stderr, "mcsim: the demo scenario is in neither %s nor the source tree; give --scenario FILE\n",
                         (programDir / "scenarios").c_str());
            return 1;
        }
        scenario = demo->string();
    }
    try {
        mcsim::LoadScenario(scenario, server.network());
        server.start();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mcsim: %s\n", e.what());
        return 1;
    }

    std::unique_ptr<mcsim::Dynamics> driver;
    if (dynamics) {
        const auto log = options.log;
        driver = std::make_unique<mcsim::Dynamics>(
            server.network(),
            [&server, log](const mcsim::DynamicsChange &c) {
                if (c.kind == mcsim::DynamicsChange::Kind::SpanAlarm) {
                    const mcsim::SpanAlarm item{c.span.board, c.span.span, c.alarm};
                    mcsim::SendToAll(server, mcsim::EncodeSpanAlarms(c.node, {&item, 1}));
                }
                if (log)
                    log(Describe(c));
            },
            mcsim::DynamicsOptions{.seed = static_cast<uint32_t>(seed)});
        driver->start();
    }
    // The 3G boards' connection and statistics reports go out while the network moves.
    std::unique_ptr<mcsim::M3gReporter> reporter;
    if (dynamics)
        reporter = std::make_unique<mcsim::M3gReporter>(server);
    std::printf("mcsim ready on %s:%u\n", server.host().c_str(), static_cast<unsigned>(server.port()));
    std::fflush(stdout);

    int sig = 0;
    sigwait(&stopSignals, &sig);
    reporter.reset();
    if (driver)
        driver->stop();
    server.stop();
    const mcsim::Counters c = server.recorder().counters();
    std::fprintf(stderr, "mcsim: stopped by signal %d after %u connections, %u messages, %u violations\n", sig,
                 c.connections, c.received, c.violations);
    return 0;
}

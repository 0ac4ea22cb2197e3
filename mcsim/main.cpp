// mcsim: the stand-in MC as a program, serving a small demo network.
//
//     mcsim [--host 127.0.0.1] [--port 9001] [--verbose]
//
// Prints one line when it is ready and ends cleanly on SIGINT or SIGTERM.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <pthread.h>

#include "server.h"

namespace {

int Usage(const char *prog)
{
    std::fprintf(stderr, "usage: %s [--host ADDRESS] [--port PORT] [--verbose]\n", prog);
    return 2;
}

bool ParsePort(const char *text, uint16_t &port)
{
    char *end = nullptr;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < 0 || v > 65535)
        return false;
    port = static_cast<uint16_t>(v);
    return true;
}

}  // namespace

int main(int argc, char **argv)
{
    mcsim::Options options;
    options.port = 9001;
    options.keepRecords = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--host" && i + 1 < argc) {
            options.host = argv[++i];
        } else if (arg == "--port" && i + 1 < argc) {
            if (!ParsePort(argv[++i], options.port))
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
    server.network().loadDemo();
    try {
        server.start();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    std::printf("mcsim ready on %s:%u\n", server.host().c_str(), static_cast<unsigned>(server.port()));
    std::fflush(stdout);

    int sig = 0;
    sigwait(&stopSignals, &sig);
    server.stop();
    const mcsim::Counters c = server.recorder().counters();
    std::fprintf(stderr, "mcsim: stopped by signal %d after %u connections, %u messages, %u violations\n", sig,
                 c.connections, c.received, c.violations);
    return 0;
}

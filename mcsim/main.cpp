// mcsim: the stand-in MC as a program, serving the network of a scenario file.
//
//     mcsim [--host 127.0.0.1] [--port 9001] [--scenario FILE] [--no-dynamics] [--seed N] [--verbose]
//           [--control stdin|unix:PATH] [--help]
//
// Without --scenario it serves the shipped demo, and unless --no-dynamics is
// given it keeps the network alive: boards fail and recover, span alarms
// come and go, temperatures and fan speeds drift. With --control it takes commands that change the network
// while it runs (mcsim --help lists them). Prints one line when it is ready
// and ends cleanly on SIGINT, SIGTERM or the quit command.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <pthread.h>
#include <sys/signalfd.h>
#include <unistd.h>

#include "alarms.h"
#include "control.h"
#include "dynamics.h"
#include "m3g_model.h"
#include "scenario.h"
#include "server.h"

namespace {

constexpr const char *kSynopsis =
    "usage: %s [--host ADDRESS] [--port PORT] [--scenario FILE] [--no-dynamics] [--seed N] [--verbose]\n"
    "       [--control stdin|unix:PATH] [--help]\n";

// Exit code 2 marks a bad command line; failures while starting return 1 from main. ParseArguments
// hands this value back as the program's exit code.
int Usage(const char *prog)
{
    std::fprintf(stderr, kSynopsis, prog);
    return 2;
}

// Asked-for help goes to standard output with exit code 0. The command list is passed as an
// argument to "%s", so a percent sign in it is printed as it stands.
int Help(const char *prog)
{
    std::printf(kSynopsis, prog);
    std::printf("\n"
                "  --host ADDRESS    address to listen on (127.0.0.1)\n"
                "  --port PORT       port to listen on (9001); 0 takes a free one, which the ready line shows\n"
                "  --scenario FILE   the network to serve (the shipped demo)\n"
                "  --no-dynamics     keep the network still: no board failures, span alarms, detector drift or 3G reports\n"
                "  --seed N          seed of the dynamics (1)\n"
                "  --verbose         one line per event on standard error\n"
                "  --control SOURCE  take commands from stdin (replies on standard output) or from the local\n"
                "                    socket unix:PATH (mode 0600, one client at a time); one reply line per\n"
                "                    command, \"ok ...\" or \"error: ...\"; the end of stdin does not stop mcsim\n"
                "  --help            this text\n"
                "\n"
                "Once ready it prints \"mcsim ready on HOST:PORT\". It ends on SIGINT, SIGTERM or quit.\n"
                "\n"
                "Commands (N a node 0-7 or unit 0-31, MT a message type in hex, other numbers decimal):\n"
                "%s",
                mcsim::Control::usage().c_str());
    return 0;
}

// Accepts text that is wholly a decimal number from 0 to max; value is written only on success.
// "90x1" fails because the parse stops at the x, and an empty text because no digit was consumed.
bool ParseNumber(const char *text, unsigned long max, unsigned long &value)
{
    char *end = nullptr;
    // strtoll reports overflow through errno and does not clear it on success, so an older error
    // left there would refuse a good number.
    errno = 0;
    // Parsed as signed so that "-1" arrives as -1 and is refused; an unsigned parse would wrap it
    // to a huge value.
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || end == text || *end != '\0' || v < 0 || static_cast<unsigned long long>(v) > max)
        return false;
    value = static_cast<unsigned long>(v);
    return true;
}

// The number is checked in a wide variable before it is narrowed: 65536 is refused instead of
// becoming port 0. Port 0 itself is accepted.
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
        // Indexed by the numeric value of SlotGroup, so the names must follow the order of its
        // enumerators. Slot2 ignores the slot's index and prints as "slot2".
        static constexpr const char *kGroups[] = {"C", "R", "T", "slot"};
        std::snprintf(line, sizeof line, "dynamics: node %u board %s%u status %u", c.node,
                      kGroups[static_cast<int>(c.slot.group)],
                      c.slot.group == mcsim::SlotGroup::Slot2 ? 2u : static_cast<unsigned>(c.slot.index), c.status);
    } else if (c.kind == mcsim::DynamicsChange::Kind::SpanAlarm) {
        std::snprintf(line, sizeof line, "dynamics: node %u span %u.%u alarm 0x%04x", c.node, c.span.board,
                      c.span.span, c.alarm);
    } else {
        // Any kind not tested by name ends up in the detector line, so a new kind needs its own
        // branch before it.
        if (c.kind == mcsim::DynamicsChange::Kind::CircuitCall)
            std::snprintf(line, sizeof line, "dynamics: node %u span %u.%u circuit %u call 0x%02x", c.node,
                          c.span.board, c.span.span, c.circuit, c.call);
        else
            std::snprintf(line, sizeof line, "dynamics: node %u %s %u value %d alarm %u", c.node, c.fan ? "fan" : "temp",
                          c.detector, static_cast<int>(c.value), c.detectorAlarm);
    }
    return line;
}

// What the command line asks for.
struct Settings {
    mcsim::Options options;
    std::string scenario;
    bool dynamics = true;
    // As wide as ParseNumber's result; ParseArguments limits it to 32 bits, so main's narrowing
    // cast loses nothing.
    unsigned long seed = 1;
    std::optional<mcsim::ControlSource> control;
};

// Reads the command line into s; an exit code when the program ends here
// (--help, or a bad argument).
std::optional<int> ParseArguments(int argc, char **argv, Settings &s)
{
    // Defaults are set before the loop, so that an option met in it overrides them.
    s.options.port = 9001;
    s.options.keepRecords = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but stands last matches none of the valued branches and
        // falls through to Usage.
        const bool valued = i + 1 < argc;
        if (arg == "--host" && valued) {
            // The increment consumes the value, so the loop does not read it as an option, even
            // when it begins with dashes.
            s.options.host = argv[++i];
        } else if (arg == "--port" && valued) {
            if (!ParsePort(argv[++i], s.options.port))
                return Usage(argv[0]);
        } else if (arg == "--scenario" && valued) {
            s.scenario = argv[++i];
        } else if (arg == "--no-dynamics") {
            s.dynamics = false;
        } else if (arg == "--seed" && valued) {
            if (!ParseNumber(argv[++i], UINT32_MAX, s.seed))
                return Usage(argv[0]);
        } else if (arg == "--control" && valued) {
            s.control = mcsim::ParseControlSource(argv[++i]);
            if (!s.control)
                return Usage(argv[0]);
        } else if (arg == "--help") {
            // Ends the parse at once: arguments after --help are not examined, while a bad one
            // before it has already led to Usage.
            return Help(argv[0]);
        } else if (arg == "--verbose") {
            // Events go to standard error, which leaves standard output to the ready line and the
            // replies to stdin commands.
            s.options.log = [](const std::string &line) { std::fprintf(stderr, "%s\n", line.c_str()); };
        } else {
            return Usage(argv[0]);
        }
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char **argv)
{
    Settings settings;
    if (const auto code = ParseArguments(argc, argv, settings))
        return *code;
    // Binds by position, so these names must keep the order of the members of Settings.
    auto &[options, scenario, dynamics, seed, control] = settings;

    // The stop signals are read from a descriptor below, never taken by a server thread.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Must come before any thread is started: threads inherit the mask, and a thread with these
    // signals unblocked could take one with its default action, ending the process without the
    // shutdown below.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    const int signals = signalfd(-1, &stopSignals, SFD_CLOEXEC);
    if (signals < 0) {
        std::perror("mcsim: signalfd");
        return 1;
    }
    std::signal(SIGPIPE, SIG_IGN);  // a reader of the replies that went away is no reason to end

    mcsim::Server server(options);
    if (scenario.empty()) {
        // The demo is looked up from the running binary's own directory, so the working directory
        // does not matter.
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
        // The network is filled before the server starts, so a client does not meet a half-loaded
        // one. An exception from either step ends the program with code 1.
        mcsim::LoadScenario(scenario, server.network());
        server.start();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mcsim: %s\n", e.what());
        return 1;
    }

    // Declared after server, which its callback refers to: on an early return, locals are
    // destroyed in reverse order and the driver goes first.
    std::unique_ptr<mcsim::Dynamics> driver;
    if (dynamics) {
        // The callback keeps its own copy of the log function, since this local ends with the
        // block. Without --verbose the function is empty, and calling it would throw, hence the
        // test before use.
        const auto log = options.log;
        driver = std::make_unique<mcsim::Dynamics>(
            server.network(),
            [&server, log](const mcsim::DynamicsChange &c) {
                mcsim::AnnounceChange(server, c);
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
    mcsim::Control commands(server);
    std::unique_ptr<mcsim::ControlChannel> channel;
    try {
        // Opened before the ready line is printed, so whoever waits for that line can count on the
        // control source being set up.
        if (control)
            channel = std::make_unique<mcsim::ControlChannel>(commands, *control);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "mcsim: %s\n", e.what());
        return 1;
    }
    // Asks the server for the port instead of the options, because with --port 0 the real number
    // is known only after the start.
    std::printf("mcsim ready on %s:%u\n", server.host().c_str(), static_cast<unsigned>(server.port()));
    // Output to a pipe is held in a buffer, so without the flush a waiting parent process would
    // not see the line.
    std::fflush(stdout);

    // Without a channel this is false at once. If serve ends for another reason than quit, the
    // read below still waits for the stop signal.
    const bool quit = channel && channel->serve(signals) == mcsim::ControlEnd::Quit;
    signalfd_siginfo sig{};
    if (!quit && ::read(signals, &sig, sizeof sig) != static_cast<ssize_t>(sizeof sig))
        std::perror("mcsim: signalfd");
    // What uses the server is taken down first, the control channel, the reporter and the
    // dynamics, and the server itself last.
    channel.reset();
    reporter.reset();
    if (driver)
        driver->stop();
    server.stop();
    const mcsim::Counters c = server.recorder().counters();
    // For example "signal 15" after SIGTERM; on quit the descriptor is not read and sig stays
    // zero.
    const std::string why = quit ? "quit" : "signal " + std::to_string(sig.ssi_signo);
    std::fprintf(stderr, "mcsim: stopped by %s after %u connections, %u messages, %u violations\n", why.c_str(),
                 c.connections, c.received, c.violations);
    return 0;
}

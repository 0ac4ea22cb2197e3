// A long run of the console against the stand-in MC's demo network with its
// dynamics on: the main window as start-up makes it (auto connect, the
// library's log written to files), the property, span watch and CIC group
// watch windows of RUV6000 node 0 and RUV1000 node 2 kept open and opened
// again after each loss of the link, and in turns a burst of span alarms, a
// dropped connection, node 2 removed and listed again, a board failure, the
// link down for a while and, every fourth turn, a silent MC.
//
// It tells every pause of the GUI thread over half a second and what the
// thread was doing: the Telvord calls it made meanwhile (through the MC
// gate's watch), the window opening or harness step in progress, the event
// being dispatched, and how the pause splits into time on a CPU, time
// waiting for one (the machine's load) and time blocked. It also lists each
// GUI-thread call over half a second, the machine's load, and the log's
// size and largest line patterns.
//
//   kestrun_soak [--minutes N] [--seed N] [--dir DIR]      (60, 1, a temporary one)
//
// DIR is the console's folder: Kestrun.xml and the log in DIR/log/ (kept).
//
// scripts/soak.sh builds and runs it.
#include "configfile.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "shell/ruvapplication.h"
#include "shell/startup.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"
#include "widgets/ruvmcgate.h"

#include "alarms.h"
#include "control.h"
#include "dynamics.h"
#include "m3g_model.h"
#include "scenario.h"
#include "server.h"

#include <telvord.h>

#include <QAction>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <dlfcn.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

using SteadyClock = std::chrono::steady_clock;
const SteadyClock::time_point g_start = SteadyClock::now();

// Milliseconds since the program started, from any thread.
double nowMs()
{
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - g_start).count();
}

constexpr double kWaitMs = 500;           // a pause the operator notices
constexpr double kCallTimeoutMs = 22000;  // the library's default call time-out
constexpr double kProbeMs = 20;

double loadAverage()
{
    double one = -1;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &one) != 1)
            one = -1;
        std::fclose(f);
    }
    return one;
}

// The Telvord operation at op, by its exported name.
std::string operationName(const void *op)
{
    Dl_info info{};
    if (op && dladdr(op, &info) && info.dli_sname)
        return info.dli_sname;
    char text[32];
    std::snprintf(text, sizeof text, "%p", op);
    return text;
}

// The cache readers wait up to a second for a first answer; the others ask the MC.
bool isCacheRead(const std::string &name)
{
    for (const char *reader : {"OAM_com_chkbrdexist", "OAM_com_chkbrdexistEx", "OAM_com_chkbrdexist_ag",
                               "OAM_com_getbrdsubtype", "OAM_mob_brdquery", "OAM_mob_chksubbrdexist", "OAM_mc_getnode",
                               "OAM_mc_getallnode"})
        if (name == reader)
            return true;
    return false;
}

std::string callText(const void *op, int node)
{
    std::string text = operationName(op);
    if (node >= 0)
        text += "(" + std::to_string(node) + ")";
    return text;
}

// ---- What the GUI thread does ------------------------------------------------------

// The GUI thread's Telvord calls, as the MC gate tells them.
class GuiCalls : public RuvMcGate::CallWatch {
public:
    struct Call {
        const void *op;
        int node;
        double begin, end;
    };

    void callBegins(const void *op, int node) override
    {
        node_.store(node);
        since_.store(nowMs());
        op_.store(op);
    }

    void callEnds(const void *op, int node) override
    {
        const double end = nowMs();
        const Call call{op, node, since_.load(), end};
        op_.store(nullptr);
        ++count_;
        recent_.push_back(call);
        while (!recent_.empty() && recent_.front().end < end - 60000)
            recent_.pop_front();
        if (call.end - call.begin > kWaitMs)
            long_.push_back(call);
    }

    // The call in progress (any thread): its operation (null when none), node and start.
    const void *current(int *node, double *since) const
    {
        const void *op = op_.load();
        *node = node_.load();
        *since = since_.load();
        return op;
    }

    // GUI thread: the calls that overlapped [from, to].
    std::vector<Call> during(double from, double to) const
    {
        std::vector<Call> out;
        for (const Call &c : recent_)
            if (c.end >= from && c.begin <= to)
                out.push_back(c);
        return out;
    }

    const std::vector<Call> &longCalls() const { return long_; }
    unsigned long long count() const { return count_; }

private:
    std::atomic<const void *> op_{nullptr};
    std::atomic<int> node_{-1};
    std::atomic<double> since_{0};
    std::deque<Call> recent_;
    std::vector<Call> long_;
    unsigned long long count_ = 0;
};

// The GUI thread's own clock: CPU time and time spent waiting for a CPU.
struct SchedTimes {
    double runMs = 0, queueMs = 0;
};

SchedTimes schedTimes(pid_t tid)
{
    SchedTimes t;
    const std::string path = "/proc/self/task/" + std::to_string(tid) + "/schedstat";
    if (FILE *f = std::fopen(path.c_str(), "r")) {
        unsigned long long run = 0, queue = 0;
        if (std::fscanf(f, "%llu %llu", &run, &queue) == 2) {
            t.runMs = double(run) / 1e6;
            t.queueMs = double(queue) / 1e6;
        }
        std::fclose(f);
    }
    return t;
}

std::string readLine(const std::string &path)
{
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return line;
}

// What the harness or the event loop has in hand on the GUI thread.
class Doing {
public:
    void step(const std::string &what)
    {
        std::lock_guard<std::mutex> lock(mu_);
        step_ = what;
    }
    void event(const char *receiver, const char *owner, int type)
    {
        std::lock_guard<std::mutex> lock(mu_);
        receiver_ = receiver;
        owner_ = owner;
        type_ = type;
    }
    std::string text() const
    {
        std::lock_guard<std::mutex> lock(mu_);
        if (!step_.empty())
            return step_;
        if (!receiver_)
            return "(nothing yet)";
        std::string out = "event " + std::to_string(type_) + " to " + receiver_;
        if (owner_)
            out += std::string(" of ") + owner_;
        return out;
    }

private:
    mutable std::mutex mu_;
    std::string step_;
    const char *receiver_ = nullptr;
    const char *owner_ = nullptr;
    int type_ = 0;
};

// Names each event the GUI thread starts to dispatch (a timer's owner for
// a timer: the timer itself says nothing).
class EventNamer : public QObject {
public:
    explicit EventNamer(Doing &doing) : doing_(doing) {}
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        const QObject *owner = receiver->parent();
        doing_.event(receiver->metaObject()->className(), owner ? owner->metaObject()->className() : nullptr,
                     int(event->type()));
        return false;
    }

private:
    Doing &doing_;
};

// Looks at the GUI thread while its probe is late: the kernel's wait channel,
// the call in progress and what it has in hand.
class Watchdog {
public:
    struct Sample {
        double at;
        std::string wchan;
        std::string call;  // empty: none
        std::string doing;
    };

    Watchdog(pid_t guiTid, const GuiCalls &calls, const Doing &doing) : tid_(guiTid), calls_(calls), doing_(doing)
    {
        thread_ = std::thread([this] { run(); });
    }
    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> lock(mu_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void tick(double at) { lastTick_.store(at); }

    // The samples taken in [from, to]; older ones are dropped.
    std::vector<Sample> take(double from, double to)
    {
        std::lock_guard<std::mutex> lock(mu_);
        std::vector<Sample> out;
        for (const Sample &s : samples_)
            if (s.at >= from && s.at <= to)
                out.push_back(s);
        std::erase_if(samples_, [&](const Sample &s) { return s.at <= to; });
        return out;
    }

private:
    void run()
    {
        const std::string task = "/proc/self/task/" + std::to_string(tid_);
        std::unique_lock<std::mutex> lock(mu_);
        while (!wake_.wait_for(lock, std::chrono::milliseconds(25), [this] { return stop_; })) {
            const double now = nowMs();
            if (now - lastTick_.load() < 150)
                continue;
            lock.unlock();
            Sample s{now, readLine(task + "/wchan"), {}, doing_.text()};
            // "R" when on a CPU or waiting for one.
            const std::string stat = readLine(task + "/stat");
            const std::size_t close = stat.rfind(')');
            if (s.wchan.empty() || s.wchan == "0")
                s.wchan = close != std::string::npos && close + 2 < stat.size() ? std::string("state ") + stat[close + 2]
                                                                                : "?";
            int node = -1;
            double since = 0;
            if (const void *op = calls_.current(&node, &since))
                s.call = callText(op, node);
            lock.lock();
            samples_.push_back(std::move(s));
            if (samples_.size() > 20000)
                samples_.erase(samples_.begin(), samples_.begin() + 10000);
        }
    }

    const pid_t tid_;
    const GuiCalls &calls_;
    const Doing &doing_;
    std::atomic<double> lastTick_{0};
    std::mutex mu_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::vector<Sample> samples_;
    std::thread thread_;
};

// One pause of the GUI thread and what it was made of.
struct Wait {
    double at = 0, ms = 0;
    double cpuMs = 0, queueMs = 0;
    double load = 0;
    bool silence = false;
    std::vector<GuiCalls::Call> calls;
    std::map<std::string, int> wchans, doings, inCalls;
    std::string cause;
    bool consoleCode = false;
};

std::string top(const std::map<std::string, int> &counts, std::size_t n)
{
    std::vector<std::pair<int, std::string>> v;
    for (const auto &[k, c] : counts)
        v.push_back({c, k});
    std::sort(v.rbegin(), v.rend());
    std::string out;
    for (std::size_t i = 0; i < v.size() && i < n; ++i)
        out += (i ? "; " : "") + v[i].second + " x" + std::to_string(v[i].first);
    return out.empty() ? "-" : out;
}

// Tells what a pause was: the MC's silence, a call the GUI thread made,
// the console's own work, a block elsewhere, or the machine's load.
void judge(Wait &w)
{
    double callMs = 0;
    const GuiCalls::Call *longest = nullptr;
    for (const GuiCalls::Call &c : w.calls) {
        const double part = std::min(c.end, w.at + w.ms) - std::max(c.begin, w.at);
        callMs += std::max(0.0, part);
        if (!longest || c.end - c.begin > longest->end - longest->begin)
            longest = &c;
    }
    char text[512];
    const double blockedMs = std::max(0.0, w.ms - w.cpuMs - w.queueMs);
    if (w.silence) {
        w.cause = "in a silence of the MC (or one call time-out after it)";
    } else if (longest && callMs >= 0.4 * w.ms) {
        const std::string name = operationName(longest->op);
        std::snprintf(text, sizeof text, "%s on the GUI thread: %zu calls for %.0f ms, longest %s %.0f ms",
                      isCacheRead(name) ? "cache wait" : "Telvord calls", w.calls.size(), callMs,
                      callText(longest->op, longest->node).c_str(), longest->end - longest->begin);
        w.cause = text;
        w.consoleCode = true;
    } else if (w.queueMs >= 0.5 * w.ms) {
        std::snprintf(text, sizeof text, "machine load: the GUI thread waited %.0f ms for a CPU", w.queueMs);
        w.cause = text;
    } else if (w.cpuMs >= 0.5 * w.ms) {
        std::snprintf(text, sizeof text, "the console's own work: %.0f ms on a CPU in %s", w.cpuMs,
                      top(w.doings, 1).c_str());
        w.cause = text;
        w.consoleCode = true;
    } else {
        std::snprintf(text, sizeof text, "blocked %.0f ms (%s) in %s", blockedMs, top(w.wchans, 1).c_str(),
                      top(w.doings, 1).c_str());
        w.cause = text;
        w.consoleCode = blockedMs >= 0.5 * w.ms;
    }
}

// ---- The log --------------------------------------------------------------------------

struct LogFigures {
    long lines = 0, bytes = 0;
    std::vector<std::pair<long, std::string>> patterns;  // most first
};

// A line's pattern: its level ("MB$E"), then the text without time stamp
// and link, each run of digits as #.
std::string linePattern(const std::string &line)
{
    const std::size_t stamp = line.find(" [");
    std::string pattern;
    if (stamp != std::string::npos)
        for (char ch : line.substr(0, stamp))
            if (ch != ' ')
                pattern += ch;
    std::size_t at = line.find("] ");
    at = at == std::string::npos ? 0 : at + 2;
    if (line.compare(at, 8, "ONetCom[") == 0 && line.find("] ", at) != std::string::npos)
        at = line.find("] ", at) + 2;
    pattern += ' ';
    for (char ch : line.substr(at, 100)) {
        if (ch == '\r')
            continue;
        const bool digit = std::isdigit(static_cast<unsigned char>(ch));
        if (digit && !pattern.empty() && pattern.back() == '#')
            continue;
        pattern += digit ? '#' : ch;
    }
    return pattern;
}

LogFigures readLog(const std::string &dir)
{
    LogFigures f;
    std::map<std::string, long> counts;
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(dir, ec)) {
        if (e.path().extension() != ".txt")
            continue;
        std::ifstream in(e.path(), std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            ++f.lines;
            f.bytes += long(line.size()) + 1;
            ++counts[linePattern(line)];
        }
    }
    for (const auto &[pattern, n] : counts)
        f.patterns.push_back({n, pattern});
    std::sort(f.patterns.rbegin(), f.patterns.rend());
    return f;
}

// ---- The run ------------------------------------------------------------------------------

struct Settings {
    int minutes = 60;
    unsigned seed = 1;
    std::string dir;
};

int usage(const char *program)
{
    std::fprintf(stderr, "usage: %s [--minutes N] [--seed N] [--dir DIR]\n", program);
    return 2;
}

class Soak {
public:
    Soak(const Settings &settings, mcsim::Server &mc, OamMainWindow *window, GuiCalls &calls, Doing &doing)
        : settings_(settings), mc_(mc), window_(window), calls_(calls), doing_(doing),
          watchdog_(guiTid_, calls, doing)
    {
        sched_ = schedTimes(guiTid_);
        probe_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&probe_, &QTimer::timeout, [this] { tick(); });
        last_ = nowMs();
        probe_.start(int(kProbeMs));
    }

    void run()
    {
        const double runMs = settings_.minutes * 60000.0;
        const mcsim::Node node2 = *mc_.network().node(2);
        reopen();
        for (int turn = 0; nowMs() < runMs; ++turn) {
            runFor(10000);
            step("alarm burst", [&] {
                for (int k = 0; k < 200; ++k, ++alarms_)
                    control("span 0 " + std::to_string(k % 2) + " " + std::to_string(k / 2 % 8) +
                            (k % 4 < 2 ? " 16" : " 0"));
            });
            runFor(20000);
            step("drop", [&] { control("drop"); });
            runFor(2000);
            reopen();
            runFor(25000);
            step("node remove 2", [&] { control("node remove 2"); });
            runFor(20000);
            step("node 2 back", [&] { mc_.network().putNode(node2); });
            runFor(10000);
            step("board failure", [&] { control("board set 0 C0 1"); });
            runFor(15000);
            step("board back", [&] { control("board set 0 C0 4"); });
            runFor(5000);
            step("link down", [&] { control("link down"); });
            runFor(10000);
            step("link up", [&] { control("link up"); });
            reopen();
            if (turn % 4 == 3) {
                const double from = nowMs();
                step("silence all", [&] { control("silence all"); });
                runFor(30000);
                step("unscript", [&] { control("unscript"); });
                silences_.push_back({from, nowMs() + kCallTimeoutMs});
                runFor(kCallTimeoutMs);
            }
            turns_ = turn + 1;
            std::printf("soak: turn %d done at %.0f s, load %.1f\n", turn, nowMs() / 1000, loadAverage());
            std::fflush(stdout);
        }
        probe_.stop();
    }

    void report(const LogFigures &log)
    {
        const double minutes = nowMs() / 60000;
        std::printf("\nsoak: %.1f min, %d turns, %d span alarms sent, %zu silences, %zu openings, %zu boxes\n",
                    minutes, turns_, alarms_, silences_.size(), openings_, boxes_);
        double lo = 1e9, hi = 0, sum = 0;
        for (double l : loads_) {
            lo = std::min(lo, l);
            hi = std::max(hi, l);
            sum += l;
        }
        if (!loads_.empty())
            std::printf("soak: load average (1 min, once a minute): min %.1f, mean %.1f, max %.1f\n", lo,
                        sum / double(loads_.size()), hi);
        std::printf("soak: GUI-thread Telvord calls %llu, over %.0f ms: %zu\n", calls_.count(), kWaitMs,
                    calls_.longCalls().size());
        for (const GuiCalls::Call &c : calls_.longCalls())
            std::printf("soak:   call %s %.0f ms at %.1f s%s\n", callText(c.op, c.node).c_str(), c.end - c.begin,
                        c.begin / 1000, inSilence(c.begin, c.end - c.begin) ? " (silence)" : "");
        int outside = 0, code = 0;
        std::printf("soak: GUI-thread waits over %.0f ms: %zu\n", kWaitMs, waits_.size());
        for (const Wait &w : waits_) {
            outside += w.silence ? 0 : 1;
            code += !w.silence && w.consoleCode ? 1 : 0;
            std::printf("soak:   wait %.0f ms at %.1f s (load %.1f): %.0f ms on a CPU, %.0f ms waiting for one; "
                        "%zu calls; in: %s; calls in progress: %s; kernel: %s\n"
                        "soak:     cause: %s%s\n",
                        w.ms, w.at / 1000, w.load, w.cpuMs, w.queueMs, w.calls.size(), top(w.doings, 3).c_str(),
                        top(w.inCalls, 2).c_str(), top(w.wchans, 3).c_str(), w.cause.c_str(),
                        w.consoleCode ? " [console]" : "");
        }
        std::printf("soak: waits outside a silence: %d, of them the console's code: %d\n", outside, code);

        std::printf("soak: log %ld lines, %ld bytes (%.1f MB an hour)\n", log.lines, log.bytes,
                    double(log.bytes) / 1e6 / (minutes / 60));
        for (std::size_t i = 0; i < log.patterns.size() && i < 15; ++i)
            std::printf("soak: %8ld  %s\n", log.patterns[i].first, log.patterns[i].second.c_str());
        int shown = 0;
        for (const auto &[n, pattern] : log.patterns)
            if (pattern.find("$E") != std::string::npos && shown++ < 12)
                std::printf("soak: error %8ld  %s\n", n, pattern.c_str());
        if (!log.patterns.empty())
            std::printf("soak: the largest pattern is %san error line\n",
                        log.patterns.front().second.find("$E") != std::string::npos ? "" : "not ");
    }

    void countBox() { ++boxes_; }

private:
    void tick()
    {
        const double now = nowMs();
        const SchedTimes sched = schedTimes(guiTid_);
        watchdog_.tick(now);
        if (now - last_ > kWaitMs) {
            Wait w;
            w.at = last_;
            w.ms = now - last_;
            w.cpuMs = sched.runMs - sched_.runMs;
            w.queueMs = sched.queueMs - sched_.queueMs;
            w.load = loadAverage();
            w.silence = inSilence(w.at, w.ms);
            w.calls = calls_.during(w.at, now);
            for (const Watchdog::Sample &s : watchdog_.take(w.at, now)) {
                ++w.wchans[s.wchan];
                ++w.doings[s.doing];
                if (!s.call.empty())
                    ++w.inCalls[s.call];
            }
            judge(w);
            waits_.push_back(std::move(w));
        }
        if (now - lastLoad_ >= 60000) {
            loads_.push_back(loadAverage());
            lastLoad_ = now;
        }
        sched_ = sched;
        last_ = now;
    }

    bool inSilence(double at, double ms) const
    {
        if (silenceFrom_ >= 0 && at + ms >= silenceFrom_)
            return true;  // the current one
        return std::any_of(silences_.begin(), silences_.end(),
                           [&](const auto &s) { return at <= s.second && at + ms >= s.first; });
    }

    // Turns the event loop for ms, idle between events as the console's is.
    static void runFor(double ms)
    {
        QEventLoop loop;
        QTimer::singleShot(int(ms), &loop, &QEventLoop::quit);
        loop.exec();
    }

    // Turns the event loop until cond() holds or ms passed.
    static bool runUntil(const std::function<bool()> &cond, double ms)
    {
        const double until = nowMs() + ms;
        while (!cond()) {
            if (nowMs() > until)
                return false;
            runFor(100);
        }
        return true;
    }

    void step(const std::string &what, const std::function<void()> &act)
    {
        doing_.step("harness: " + what);
        if (what == "silence all")
            silenceFrom_ = nowMs();
        if (what == "unscript")
            silenceFrom_ = -1;
        act();
        doing_.step({});
    }

    void control(const std::string &line)
    {
        mcsim::Control c(mc_);
        const std::string reply = c.execute(line);
        if (reply.rfind("ok", 0) != 0)
            std::printf("soak: control '%s': %s\n", line.c_str(), reply.c_str());
    }

    RuvResourceModule *nodeItem(int node) const
    {
        for (RuvResourceModule *item : window_->workView->moduleList())
            if (item->nodeNo() == node && isNodeModuleType(item->moduleType()))
                return item;
        return nullptr;
    }

    // The windows of RUV6000 node 0 and RUV1000 node 2 through their menus,
    // as the operator opens them, once both nodes are shown working.
    void reopen()
    {
        const bool shown = runUntil(
            [&] {
                for (int node : {0, 2})
                    if (!nodeItem(node) || !nodeItem(node)->isWorking())
                        return false;
                return true;
            },
            60000);
        if (!shown) {
            std::printf("soak: nodes 0 and 2 not shown working within 60 s at %.0f s\n", nowMs() / 1000);
            return;
        }
        RuvResWorkView *view = window_->workView;
        const std::pair<int, RuvNodeContextMenu *> menus[] = {{0, view->ruv6000Menu()}, {2, view->ruv1000Menu()}};
        const std::pair<RuvNodeContextMenu::Entry, const char *> entries[] = {
            {RuvNodeContextMenu::EntryProperty, "Property"},
            {RuvNodeContextMenu::EntryWatchAllSpan, "Watch All Span Status"},
            {RuvNodeContextMenu::EntryWatchAllCic, "Watch All CIC Groups Status"}};
        for (const auto &[node, menu] : menus)
            for (const auto &[entry, name] : entries) {
                RuvResourceModule *item = nodeItem(node);
                if (!item)
                    continue;
                doing_.step("opening node " + std::to_string(node) + " " + name);
                view->setCurrentModule(item);
                menu->applyPopupStates();
                QAction *action = menu->action(entry);
                if (action && action->isEnabled()) {
                    action->trigger();
                    ++openings_;
                } else {
                    std::printf("soak: node %d %s not offered at %.0f s\n", node, name, nowMs() / 1000);
                }
                doing_.step({});
                // One window at a time, as an operator opens them: a pause
                // then stands for one opening, not for all six.
                runFor(300);
            }
    }

    const Settings &settings_;
    mcsim::Server &mc_;
    OamMainWindow *window_;
    GuiCalls &calls_;
    Doing &doing_;
    const pid_t guiTid_ = pid_t(syscall(SYS_gettid));
    Watchdog watchdog_;
    QTimer probe_;
    double last_ = 0, lastLoad_ = -60000;
    SchedTimes sched_;
    std::vector<Wait> waits_;
    std::vector<std::pair<double, double>> silences_;
    double silenceFrom_ = -1;
    std::vector<double> loads_;
    int turns_ = 0, alarms_ = 0;
    std::size_t openings_ = 0, boxes_ = 0;
};

// Kestrun.xml for the run: the stand-in MC's address, auto connect, no
// login question, English, the library's log written to files.
bool writeConfig(const QString &path, int port)
{
    QList<CONFIG_REPLACEMENT> values;
    values.append(CONFIG_REPLACEMENT{"<Log2File>", "</Log2File>", "1"});
    values.append(CONFIG_REPLACEMENT{"<LANGUAGE>", "</LANGUAGE>", "0"});
    return writeDefaultConfigFile(path, QStringLiteral("127.0.0.1"), port) == 0 &&
           replaceConfigValues(path, values) == 0;
}

}  // namespace

int main(int argc, char **argv)
{
    Settings settings;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--minutes" && i + 1 < argc)
            settings.minutes = std::atoi(argv[++i]);
        else if (arg == "--seed" && i + 1 < argc)
            settings.seed = unsigned(std::strtoul(argv[++i], nullptr, 10));
        else if (arg == "--dir" && i + 1 < argc)
            settings.dir = argv[++i];
        else
            return usage(argv[0]);
    }
    if (settings.minutes <= 0)
        return usage(argv[0]);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    RuvApplication app(argc, argv);
    Q_INIT_RESOURCE(images);

    // The stand-in MC: the demo network, its dynamics and 3G reports.
    mcsim::Options options;
    options.keepRecords = false;
    mcsim::Server mc(options);
    const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    if (!demo) {
        std::fprintf(stderr, "kestrun_soak: the demo scenario is not found\n");
        return 1;
    }
    mcsim::LoadScenario(*demo, mc.network());
    mc.start();
    mcsim::Dynamics dynamics(
        mc.network(), [&mc](const mcsim::DynamicsChange &c) { mcsim::AnnounceChange(mc, c); },
        mcsim::DynamicsOptions{.seed = settings.seed});
    dynamics.start();
    mcsim::M3gReporter reports(mc);

    // The console's folder: Kestrun.xml and log/.
    QTemporaryDir temporary;
    QString appDir = temporary.path();
    if (!settings.dir.empty()) {
        appDir = QDir(QString::fromStdString(settings.dir)).absolutePath();
        QDir().mkpath(appDir);
    } else if (!temporary.isValid()) {
        std::fprintf(stderr, "kestrun_soak: no temporary folder\n");
        return 1;
    }
    const QString config = appDir + QStringLiteral("/Kestrun.xml");
    if (!writeConfig(config, mc.port())) {
        std::fprintf(stderr, "kestrun_soak: cannot write %s\n", qPrintable(config));
        return 1;
    }
    bool chinese = false;
    if (prepareConsole(&chinese, appDir) != 0)
        return 1;

    GuiCalls calls;
    Doing doing;
    EventNamer namer(doing);
    app.installEventFilter(&namer);
    RuvMcGate::setCallWatch(&calls);

    std::printf("soak: %d min against mcsim's demo on 127.0.0.1:%u, log in %s, load %.1f\n", settings.minutes,
                unsigned(mc.port()), qPrintable(logDirPath), loadAverage());
    std::fflush(stdout);
    {
        OamMainWindow *window = nullptr;
        std::optional<Soak> soak;
        setMsgBoxHook([&](MsgBoxKind, const QString &text) {
            std::printf("soak: box at %.0f s: %s\n", nowMs() / 1000, qPrintable(text));
            if (soak)
                soak->countBox();
            return int(QMessageBox::Ok);
        });
        window = openMainWindow(chinese);
        soak.emplace(settings, mc, window, calls, doing);
        soak->run();

        // The log as the run left it: the console's threads end first.
        window->shutDownThreads();
        window->devManager->disconnectFromMc();
        soak->report(readLog(logDirPath.toStdString()));
        soak.reset();
        setMsgBoxHook({});
    }
    RuvMcGate::setCallWatch(nullptr);
    app.removeEventFilter(&namer);
    setMainWindow(nullptr);
    delete mainWindowParent();
    setMainWindowParent(nullptr);
    CRuvDevManager::reapDetachedPollers(5000, true);
    dynamics.stop();
    mc.stop();
    return 0;
}

/*
 * Takes log lines from any thread through a bounded queue and writes them, gathered in batches, to
 * dated text files. Put queues a line and releases a semaphore; the writer thread collects lines
 * and hands them to WriteLog, which opens, rolls and heads the files. A rolled file's name goes to
 * the archive thread, which runs an external compressor on one file at a time and also deletes
 * logs past their lifetime. The calls go in the order Init, Start, Stop, Join, Free; Free drains
 * what is left and needs both threads to have ended.
 */
#include "runtime/oamlog.h"

#include "runtime/log.h"
#include "runtime/osemaphore.h"
#include "runtime/queues.h"
#include "runtime/sysparam.h"
#include "runtime/tls.h"

#include <telvord.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <new>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

extern char **environ;

// The destructor treats this instance apart: it ends the threads and frees the queue, but leaves
// the Impl allocated, so a late Put finds `made` false and returns.
COamLog g_OamLog;

namespace {

// Banner texts: the head of every file names the product build the logs belong to.
constexpr char kPlatformTag[] = "_WIN32_";
constexpr char kSdkName[] = "Sarnik";
constexpr char kBuildKind[] = "D";
constexpr char kBuildDate[] = "Dec  9 2020";
constexpr char kRuntimeName[] = "apr-0.9.4";
constexpr char kWriterName[] = "CLog::WriteLogThreadEntry";

constexpr size_t kBatchFlush = 131071;  // a batch holding more is written
// A batch is flushed only after it has passed kBatchFlush, so it can hold 131071 bytes and then
// take one more line. The 16385 bytes on top leave room for that line without a reallocation.
constexpr size_t kBatchCap = 147456;    // largest batch plus one line
// Together with kWaitMs this holds a small batch back for about 40 x 10 ms = 400 ms of waiting
// without a new line.
constexpr int kFlushWaits = 40;         // empty 10 ms waits before a batch is written
constexpr int kWaitMs = 10;
constexpr int kIdleWaitMs = 1000;       // wait with nothing gathered: each line and Stop release the semaphore
constexpr auto kCleanPeriod = std::chrono::seconds(3600);
constexpr int kThreadIdWaitMs = 1000;

unsigned long ThreadId() { return static_cast<unsigned long>(gettid()); }

void Debug(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Debug(const char *fmt, ...)
{
    if (!OSys_PrintLogDebug())
        return;
    va_list ap;
    va_start(ap, fmt);
    std::vprintf(fmt, ap);
    va_end(ap);
    std::fflush(stdout);
}

// Plain stdout prints of the writer (the texts are the system's own).
void Print(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void Print(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    std::vprintf(fmt, ap);
    va_end(ap);
    std::fflush(stdout);
}

// Loops because write may take only part of the data. An interrupted call is repeated; any other
// error returns false with errno set, and part of the text may then already be in the file.
bool WriteAll(int fd, const char *p, size_t len)
{
    while (len > 0) {
        const ssize_t n = ::write(fd, p, len);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += n;
        len -= static_cast<size_t>(n);
    }
    return true;
}

// Packs a date so that plain integer comparison follows the calendar: 7 March 2024 becomes
// 20240307. CleanOldLogs compares it with the eight digits read from a file name.
int DateNumber(const OLogTime &t) { return t.year * 10000 + t.month * 100 + t.day; }

// The result of create_directories is not trusted by itself: what counts is whether a directory is
// there afterwards, so an existing folder is a success. An empty error_code means success.
std::error_code MakeDirs(const std::string &path)
{
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    if (std::filesystem::is_directory(path, ec))
        return {};
    return ec ? ec : std::make_error_code(std::errc::not_a_directory);
}

}  // namespace

int OLog_MakeDirs(const char *path)
{
    if (!path || !*path)
        return -1;
    std::string p(path);
    std::replace(p.begin(), p.end(), '\\', '/');
    return MakeDirs(p) ? -1 : 0;
}

// Each mutex covers its own group of fields, and file I/O on the log is done outside all of them.
// Where two are held together the order is putMu before arcMu (Init) and joinMu before thrMu
// (Join); keep to it when adding locks. The file descriptor, its date and its byte count have no
// lock, because only the thread that owns the file may touch them.
struct COamLog::Impl {
    Clock clock;
    Tuning tuning;

    // Folder setting and its resolution; the writer picks a change up at its next write.
    mutable std::mutex dirMu;
    std::string setting = kDefaultDir;
    std::string resolved;
    std::string cwd;
    bool haveCwd = false;
    std::string dirFailShown;  // folder whose failure has been reported
    // Set by SetLogPath after the new folder is stored, and taken with an exchange in WriteLog, so
    // the writer finds the new folder in place once it sees the flag.
    std::atomic<bool> dirChanged{false};

    // The open file belongs to the writer; its name is shared with the clean-up.
    int fd = -1;
    int fileDate = 0;
    // Zero also tells WriteLog that the banner of the open file is still due.
    uint64_t bytes = 0;  // written since opening, banner not counted
    bool openFailShown = false;
    mutable std::mutex fileMu;
    std::string fileName;

    // Log queue. `made` is read and written under putMu, so a line is never
    // put into a queue that Free is releasing.
    std::mutex putMu;
    bool made = false;
    std::atomic<bool> ready{false};
    std::unique_ptr<uint32_t[]> qbuf;
    VLMsgQueue q;
    OSemaphore sem;
    std::atomic<uint64_t> lost{0};

    // Closed files waiting to be packed, and the one being packed.
    mutable std::mutex arcMu;
    bool arcMade = false;  // packing was on at Init
    size_t arcPlaces = 0;
    std::deque<std::string> arcQueue;
    std::string packLog;  // under arcMu; empty when nothing is packed
    // -1 means no compressor is running; ArchiveLoop chooses between polling and starting the next
    // file by it.
    pid_t packPid = -1;   // archive thread only
    std::chrono::steady_clock::time_point packDeadline;
    std::atomic<uint64_t> packsEnded{0};

    // Threads.
    std::thread writer, archiver;
    std::mutex joinMu;
    std::mutex thrMu;
    std::condition_variable thrCv;
    // Start sets it to 2 before the threads exist and each thread takes itself off as its last
    // act, so Join cannot see 0 while one is still starting.
    int running = 0;  // under thrMu
    std::atomic<bool> stop{false};
    std::atomic<unsigned long> writerTid{0};
    std::atomic<unsigned long> archTid{0};

    std::chrono::system_clock::time_point Now() const
    {
        return clock ? clock() : std::chrono::system_clock::now();
    }

    // The id is stored before the lock is taken. Start checks the ids under the same mutex, so it
    // either sees the new id or is already waiting when the notify comes.
    void ThreadUp(std::atomic<unsigned long> &tid)
    {
        tid = ThreadId();
        std::lock_guard<std::mutex> g(thrMu);
        thrCv.notify_all();
    }

    void ThreadDown()
    {
        std::lock_guard<std::mutex> g(thrMu);
        --running;
        thrCv.notify_all();
    }

    // The batch is cleared whether or not the write succeeded: lines that cannot be written are
    // dropped, and a full disk does not make the batch grow without end.
    static void Flush(COamLog *self, std::string &batch)
    {
        if (!batch.empty())
            self->WriteLog(batch.data(), batch.size(), 0);
        batch.clear();
    }

    // Writes every queued line in batches; the caller owns the file.
    void Drain(COamLog *self, std::string &batch, char *line)
    {
        for (int n; (n = q.GetMsg(line, kLogLineMax + 1)) > 0;) {
            batch.append(line, static_cast<size_t>(n));
            if (batch.size() > kBatchFlush)
                Flush(self, batch);
        }
        Flush(self, batch);
    }

    // Takes at most one line per round, matching Put's one release per line. The release from Stop
    // brings no line, so n may be 0 or less here. `waits` counts 10 ms waits without a line since
    // the last batch went out; a batch is written when it passes kBatchFlush or when the count
    // reaches 40.
    void WriterLoop(COamLog *self)
    {
        ThreadUp(writerTid);
        std::string batch;
        batch.reserve(kBatchCap);
        std::unique_ptr<char[]> line(new char[kLogLineMax + 1]);
        int waits = kFlushWaits;  // the first line after a quiet spell goes out at once
        while (!stop.load()) {
            if (batch.empty()) {
                // Nothing to write later: sleep until a line comes, and count
                // the quiet time as the short waits it stands for.
                const auto t0 = std::chrono::steady_clock::now();
                sem.Wait(kIdleWaitMs);
                const auto quiet = (std::chrono::steady_clock::now() - t0) / std::chrono::milliseconds(kWaitMs);
                // Example: 250 ms of quiet after a flush adds 25, so the next line is held until
                // 15 more short waits have timed out. After 400 ms or more the count is already at
                // 40 and the line is written in this same round.
                waits = static_cast<int>(std::min<int64_t>(waits + quiet, kFlushWaits));
            } else if (sem.Wait(kWaitMs) == OSemaphore::kTimeUp) {
                ++waits;
            }
            const int n = q.GetMsg(line.get(), kLogLineMax + 1);
            if (OSys_ImmediatePrintLog()) {
                Flush(self, batch);  // lines gathered before the switch keep their place
                if (n > 0)
                    self->WriteLog(line.get(), static_cast<size_t>(n), 1);
                continue;
            }
            if (n > 0)
                batch.append(line.get(), static_cast<size_t>(n));
            if (!batch.empty() && (batch.size() > kBatchFlush || waits >= kFlushWaits)) {
                Flush(self, batch);
                waits = 0;
            }
        }
        // Stopping loses nothing that was queued. The file stays open for
        // lines logged until Free, which closes it.
        Drain(self, batch, line.get());
        ThreadDown();
    }

    // Lets CleanOldLogs pass over files that the compressor still has to read or is reading now.
    bool Waiting(const std::string &name) const
    {
        std::lock_guard<std::mutex> g(arcMu);
        return name == packLog || std::find(arcQueue.begin(), arcQueue.end(), name) != arcQueue.end();
    }

    // Called by the thread that rolls the file. When all places are taken the name is only
    // reported and dropped: the file itself stays on disk unpacked until its lifetime ends.
    void QueueForPack(const std::string &name)
    {
        std::lock_guard<std::mutex> g(arcMu);
        if (!arcMade)
            return;
        if (arcQueue.size() >= arcPlaces) {
            Print("m_pRarLogQue->PutMsg('%s') fail.\r\n", name.c_str());
            return;
        }
        arcQueue.push_back(name);
    }

    // Starts the compressor on a closed log: it writes "<log>.cab.part",
    // which becomes "<log>.cab" only once the compressor has succeeded.
    void PackLog(const std::string &name)
    {
        const std::string part = name + ".cab.part";
        ::unlink(part.c_str());
        const std::string &prog = tuning.packer;
        std::vector<std::string> args = {prog, "-c", "-z", "-n", "--", part, name};
        // These pointers lead into the strings of `args`, so `args` must stay unchanged and alive
        // until posix_spawnp has returned.
        std::vector<char *> argv;
        std::string cmd;
        for (auto &a : args) {
            argv.push_back(a.data());
            cmd += (cmd.empty() ? "" : " ") + a;
        }
        argv.push_back(nullptr);

        posix_spawn_file_actions_t fa;
        posix_spawn_file_actions_init(&fa);
        posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
        posix_spawnattr_t attr;
        posix_spawnattr_init(&attr);
        sigset_t none;
        sigemptyset(&none);
        // A spawned process inherits the caller's signal mask. With an empty mask, signals blocked
        // in this thread are not blocked in the compressor.
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK);
        pid_t pid = -1;
        // posix_spawnp returns the error number instead of setting errno, which is why the message
        // below uses strerror(rc).
        const int rc = posix_spawnp(&pid, prog.c_str(), &fa, &attr, argv.data(), environ);
        posix_spawnattr_destroy(&attr);
        posix_spawn_file_actions_destroy(&fa);
        Debug("run '%s'. status=%d \r\n", cmd.c_str(), rc);

        std::lock_guard<std::mutex> g(arcMu);
        if (rc != 0) {
            std::fprintf(stderr, "Pelloc >>> PackLog: cannot run '%s' (%s); '%s' stays unpacked. \n", prog.c_str(),
                         std::strerror(rc), name.c_str());
            // With the name cleared, Waiting no longer shields the file, so the clean-up may
            // delete it when it gets old. The failed start still counts as an ended attempt.
            packLog.clear();
            ++packsEnded;
            return;
        }
        packPid = pid;
        packLog = name;
        // A positive tuning value wins. Otherwise the setting in seconds is capped at one day, so
        // the product is at most 86,400,000 ms and fits an int. The deadline uses the steady
        // clock, so setting the system time does not move it.
        const int ms = tuning.packTimeoutMs > 0 ? tuning.packTimeoutMs
                                                : static_cast<int>(std::min<uint32_t>(OSys_RarCheckTimeout(), 86400)) * 1000;
        packDeadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    }

    // Ends the packing of packLog: on success the cabinet file takes its
    // final name and the log goes; otherwise the log stays and the partial
    // cabinet file goes.
    void FinishPack(bool exitedOk)
    {
        // The name is copied so that the file work runs without arcMu and the writer is not held
        // up in QueueForPack. packLog is cleared only at the end, which keeps the log shielded
        // from the clean-up until its fate is decided.
        std::string log;
        {
            std::lock_guard<std::mutex> g(arcMu);
            log = packLog;
        }
        const std::string part = log + ".cab.part";
        const std::string cab = log + ".cab";
        bool ok = false;
        if (exitedOk) {
            struct stat st {};
            // An exit code of 0 is not enough: the partial file must exist, hold something, take
            // its final name and open for reading before the log is deleted.
            if (::stat(part.c_str(), &st) == 0 && st.st_size > 0 && ::rename(part.c_str(), cab.c_str()) == 0) {
                const int fd = ::open(cab.c_str(), O_RDONLY | O_CLOEXEC);
                if (fd >= 0) {
                    ::close(fd);
                    ok = true;
                }
            }
        }
        if (ok) {
            ::unlink(log.c_str());
        } else {
            ::unlink(part.c_str());
            if (exitedOk)
                std::fprintf(stderr, "Pelloc >>> PackLog: no cabinet file for '%s'; the log stays. \n", log.c_str());
        }
        std::lock_guard<std::mutex> g(arcMu);
        packLog.clear();
        packPid = -1;
        ++packsEnded;
    }

    // Needs a running compressor: with packPid at -1, kill would signal every process this one may
    // signal. Both callers have checked that. The waitpid afterwards reaps the killed child, which
    // would otherwise remain as a zombie.
    void AbortPack()
    {
        ::kill(packPid, SIGKILL);
        int st = 0;
        while (::waitpid(packPid, &st, 0) < 0 && errno == EINTR) {
        }
        FinishPack(false);
    }

    // Looks at the compressor without blocking. While it runs, only the deadline is checked, so a
    // timeout is noticed at the first archive turn after it. If waitpid fails for a reason other
    // than an interruption, the exit status is unknown and the packing counts as failed, which
    // keeps the log.
    void PollPack()
    {
        int st = 0;
        const pid_t r = ::waitpid(packPid, &st, WNOHANG);
        if (r == 0) {
            if (std::chrono::steady_clock::now() < packDeadline)
                return;
            if (OSys_AutoRarLog())
                Print("'%s' rar timeout. <out of %ds>\r\n", (packLog + ".cab").c_str(),
                      static_cast<int>(OSys_RarCheckTimeout()));
            AbortPack();
            return;
        }
        if (r < 0 && errno == EINTR)
            return;
        const bool ok = r == packPid && WIFEXITED(st) && WEXITSTATUS(st) == 0;
        if (r == packPid && !ok)
            std::fprintf(stderr, "Pelloc >>> PackLog: '%s' failed (status %d) on '%s'. \n", tuning.packer.c_str(), st,
                         packLog.c_str());
        FinishPack(ok);
    }

    // Each turn may clean up and then either polls the running compressor or starts the next file,
    // so at most one compressor runs at a time. A first clean-up comes right at the start, and
    // later ones follow once kCleanPeriod has passed.
    void ArchiveLoop(COamLog *self)
    {
        ThreadUp(archTid);
        auto lastClean = Now();
        if (OSys_LogLifetime() > 0)
            self->CleanOldLogs(OSys_LogLifetime());
        for (;;) {
            {
                std::unique_lock<std::mutex> lk(thrMu);
                // The predicate makes Stop end the wait at once, while the notifies that ThreadUp
                // and ThreadDown send on the same condition variable do not cut a turn short.
                thrCv.wait_for(lk, std::chrono::milliseconds(tuning.archiveTurnMs), [&] { return stop.load(); });
            }
            if (stop.load())
                break;
            const auto now = Now();
            const int32_t lifetime = OSys_LogLifetime();
            // Either direction: a clock set back must not stop the clean-up for good.
            if (lifetime > 0 && (now - lastClean > kCleanPeriod || lastClean - now > kCleanPeriod)) {
                self->CleanOldLogs(lifetime);
                lastClean = now;
            }
            if (packPid >= 0) {
                PollPack();
                continue;
            }
            // Packing switched off since Init: queued files are let go unpacked.
            const bool packing = OSys_AutoRarLog();
            std::string next;
            {
                std::lock_guard<std::mutex> g(arcMu);
                if (!arcMade || arcQueue.empty())
                    continue;
                next = arcQueue.front();
                arcQueue.pop_front();
                // It counts as waiting until the packing has ended.
                if (packing)
                    packLog = next;
            }
            if (packing)
                PackLog(next);
        }
        // A file being packed is forgotten; it stays unpacked.
        if (packPid >= 0)
            AbortPack();
        ThreadDown();
    }

    // Opens a new file named after t; the folder is made first.
    int OpenAt(COamLog *self, const OLogTime &t)
    {
        // Expects no file to be open, since fd is overwritten below. Making the folder at each
        // opening also brings it back if it was deleted while the process ran.
        if (self->CreateLogPath() != 0)
            return -1;
        const std::string dir = self->ResolvedDir();
        char name[kMaxFileName];
        // Local time 2024-03-07 14:03:05 with 123 microseconds gives a name ending in
        // 20240307_140305_000123.txt. IsLogFileName and CleanOldLogs rely on this layout, so all
        // three must change together.
        const int n = std::snprintf(name, sizeof name, "%s%s%04d%02d%02d_%02d%02d%02d_%06d.txt", dir.c_str(), kPrefix,
                                    t.year, t.month, t.day, t.hour, t.minute, t.second, t.usec);
        if (n < 0 || static_cast<size_t>(n) >= sizeof name)
            return -1;
        // Appended to, created with the platform's default permissions; not
        // inherited by the compressor.
        const int f = ::open(name, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
        if (f < 0) {
            // Only the first failure in a row is printed; a successful opening or a change of
            // folder arms the message again.
            if (!openFailShown)
                Print("Pelloc >>> OpenLog.apr_file_open(%s) fail. rv=%d \n", name, errno);
            openFailShown = true;
            return -1;
        }
        openFailShown = false;
        fd = f;
        fileDate = DateNumber(t);
        bytes = 0;
        // Only the name needs the lock, because CurrentFile reads it from other threads.
        std::lock_guard<std::mutex> g(fileMu);
        fileName = name;
        return 0;
    }

    // Writes the two head lines straight to the file, so they are not added to `bytes`. The thread
    // ids come from the atomics that ThreadUp fills.
    bool WriteHead(const OLogTime &t)
    {
        char head[1024];
        const int ms = t.usec / 1000;
        int n = std::snprintf(head, sizeof head,
                              " RUV    [PID:%08d]====== [%s]%s VER(%s): %s%s buildby<%s> for<%s> "
                              "%d-%02d-%02d %02d:%02d:%02d.%03d ====== \r\n",
                              static_cast<int>(::getpid()), kPlatformTag, kSdkName, kBuildKind, OAM_sr_GetSdkVer(), "",
                              kBuildDate, kRuntimeName, t.year, t.month, t.day, t.hour, t.minute, t.second, ms);
        const unsigned long w = writerTid.load();
        const unsigned long a = archTid.load();
        n += std::snprintf(head + n, sizeof head - static_cast<size_t>(n),
                           " SYS    [%02d:%02d:%02d.%03d]<THREAD> %s running! thread id=0x%lx(%lu) -- DelThread "
                           "id=0x%lx(%lu)\r\n",
                           t.hour, t.minute, t.second, ms, kWriterName, w, w, a, a);
        if (!WriteAll(fd, head, static_cast<size_t>(n)))
            return false;
        Debug("<THREAD> %s running! thread id=0x%lx(%lu) --->%s\r\n", kWriterName, w, w, fileName.c_str());
        return true;
    }
};

COamLog::COamLog() : d_(new Impl) {}

COamLog::~COamLog()
{
    Impl *d = d_;
    if (!d)
        return;
    // The process's own writer keeps its state through exit: other threads of
    // the library may still log while static objects are destroyed, and then
    // find a writer that is not ready instead of freed memory.
    const bool keep = this == &g_OamLog;
    bool threads;
    {
        std::lock_guard<std::mutex> g(d->thrMu);
        // Threads that have ended but were not joined count too: destroying a joinable std::thread
        // would terminate the process.
        threads = d->running > 0 || d->writer.joinable() || d->archiver.joinable();
    }
    if (threads) {
        Stop();
        if (Join(2000) != 0) {
            // A thread hangs (a stuck disk): it keeps its state, which is never freed.
            d->writer.detach();
            d->archiver.detach();
            if (!keep)
                d_ = nullptr;
            return;
        }
    }
    Free();
    if (keep)
        return;
    d_ = nullptr;
    delete d;
}

// A second call while the queue exists returns 0 and ignores its arguments. Nothing is kept on
// failure: the buffer stays in a local until queue and semaphore both exist, and the queue is
// destroyed again if the semaphore cannot be created.
int COamLog::Init(uint32_t lines, uint32_t textBytes)
{
    Impl *d = d_;
    std::lock_guard<std::mutex> g(d->putMu);
    if (d->made)
        return 0;
    if (lines < 1 || textBytes < 2)
        return -1;
    const uint64_t size = VLMsgQueue::BufferSize(lines, textBytes);
    // Rounds the byte count up to whole 32-bit words, so 10 bytes take (10 + 3) / 4 = 3 words. The
    // word type also gives the buffer its alignment.
    std::unique_ptr<uint32_t[]> buf(new (std::nothrow) uint32_t[(size + 3) / 4]);
    if (!buf || d->q.Create(buf.get(), size, lines + 1) != 0)
        return -1;
    d->q.SetName("LogQ");
    if (d->sem.Create() != 0) {
        d->q.Destroy();
        return -1;
    }
    d->qbuf = std::move(buf);
    {
        // The archive queue exists only when packing is on now.
        std::lock_guard<std::mutex> a(d->arcMu);
        d->arcMade = OSys_AutoRarLog();
        d->arcPlaces = OSys_RarLogQueNum();
        d->arcQueue.clear();
    }
    d->made = true;
    d->ready = true;
    return 0;
}

// Needs Init first and returns 0 when the threads already run. On a failure to start the archive
// thread, the writer is stopped again, so the caller is not left with half a logger.
int COamLog::Start()
{
    Impl *d = d_;
    {
        std::lock_guard<std::mutex> g(d->putMu);
        if (!d->made)
            return -1;
    }
    {
        std::lock_guard<std::mutex> g(d->thrMu);
        if (d->running > 0)
            return 0;
    }
    // Collects the ended threads of an earlier run: assigning to a std::thread that is still
    // joinable would terminate the process.
    if (Join(0) != 0)
        return -1;
    d->stop = false;
    d->writerTid = 0;
    d->archTid = 0;
    // The result is not needed here, since OpenAt tries again before each file.
    CreateLogPath();

    {
        std::lock_guard<std::mutex> g(d->thrMu);
        d->running = 2;
    }
    try {
        d->writer = std::thread([this] { d_->WriterLoop(this); });
    } catch (const std::system_error &) {
        std::lock_guard<std::mutex> g(d->thrMu);
        d->running = 0;
        return -1;
    }
    try {
        d->archiver = std::thread([this] { d_->ArchiveLoop(this); });
    } catch (const std::system_error &) {
        {
            std::lock_guard<std::mutex> g(d->thrMu);
            // Only the writer is left to count down; without this Join could never reach 0 and
            // would time out.
            --d->running;
        }
        Stop();
        Join(2000);
        return -1;
    }
    // The head of every file names both threads: have their ids first.
    std::unique_lock<std::mutex> lk(d->thrMu);
    // The wait is bounded and its outcome does not change the return value: an id that comes later
    // is printed as 0 in a head written before it.
    d->thrCv.wait_for(lk, std::chrono::milliseconds(kThreadIdWaitMs),
                      [&] { return d->writerTid.load() != 0 && d->archTid.load() != 0; });
    return 0;
}

// Only asks the threads to end; Join waits for them. The flag is set under thrMu so that the
// archive thread cannot miss it between testing its predicate and going to sleep, and the release
// wakes the writer from its semaphore.
void COamLog::Stop()
{
    Impl *d = d_;
    {
        std::lock_guard<std::mutex> g(d->thrMu);
        d->stop = true;
        d->thrCv.notify_all();
    }
    d->sem.Release(1);
}

// std::thread::join has no time limit, so the limit is put on the running count, and join is
// called only when that is 0. joinMu keeps two callers from joining the same thread. A timeout of
// 0 or less just tests; -1 leaves the threads as they are.
int COamLog::Join(int timeoutMs)
{
    Impl *d = d_;
    std::lock_guard<std::mutex> j(d->joinMu);
    {
        std::unique_lock<std::mutex> lk(d->thrMu);
        if (!d->thrCv.wait_for(lk, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                               [&] { return d->running == 0; }))
            return -1;
    }
    if (d->writer.joinable())
        d->writer.join();
    if (d->archiver.joinable())
        d->archiver.join();
    return 0;
}

// Returns -1 and changes nothing while a thread is still running. Clearing `made` under putMu
// turns later Puts away, so the queue can be drained and destroyed with no line arriving
// meanwhile. Without a queue it returns 0.
int COamLog::Free()
{
    Impl *d = d_;
    if (Join(0) != 0)
        return -1;
    {
        std::lock_guard<std::mutex> g(d->putMu);
        if (!d->made)
            return 0;
        d->ready = false;
        d->made = false;
    }
    // Lines put after the writer ended still reach the file.
    std::string batch;
    std::unique_ptr<char[]> line(new char[kLogLineMax + 1]);
    d->Drain(this, batch, line.get());
    CloseLog();
    d->q.Destroy();
    d->qbuf.reset();
    d->sem.Close();
    std::lock_guard<std::mutex> a(d->arcMu);
    d->arcMade = false;
    d->arcQueue.clear();
    return 0;
}

// Works on the text alone and does not look at the disk, so symbolic links are not followed. With
// cwd "/srv/app", the setting "..\logs" becomes "/srv/app/../logs" and then "/srv/logs/". An empty
// setting gives cwd itself. The result ends in a slash, which callers rely on when they append a
// file name; on false `out` is untouched.
bool COamLog::ResolveDir(const std::string &cwd, const std::string &setting, std::string *out)
{
    std::string s = setting;
    std::replace(s.begin(), s.end(), '\\', '/');
    const std::string full = (!s.empty() && s[0] == '/') ? s : cwd + "/" + s;
    const bool absolute = !full.empty() && full[0] == '/';

    std::vector<std::string_view> parts;
    std::string_view rest(full);
    while (!rest.empty()) {
        const size_t cut = rest.find('/');
        const std::string_view part = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            // In a relative path a leading ".." has nothing to cancel and must be kept:
            // "a/../../b" becomes "../b/".
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
            continue;  // above the root stays the root
        }
        parts.push_back(part);
    }
    std::string r = absolute ? "/" : "";
    for (auto p : parts) {
        r.append(p);
        r.push_back('/');
    }
    if (r.empty())
        r = "./";
    if (r.size() > kMaxDirLen)
        return false;
    *out = std::move(r);
    return true;
}

// Accepts only the exact length and layout of a log name, with or without ".cab". CleanOldLogs
// deletes on the strength of this check, so loosening it would put other files in the folder at
// risk.
bool COamLog::IsLogFileName(const std::string &name)
{
    static constexpr std::string_view shape = "SarnikLog########_######_######.txt";  // '#': a digit
    std::string_view n(name);
    if (n.size() == shape.size() + 4 && n.substr(shape.size()) == ".cab")
        n = n.substr(0, shape.size());
    if (n.size() != shape.size())
        return false;
    for (size_t i = 0; i < n.size(); ++i) {
        const bool ok = shape[i] == '#' ? (n[i] >= '0' && n[i] <= '9') : n[i] == shape[i];
        if (!ok)
            return false;
    }
    return true;
}

// The folder is resolved and made before the setting is exchanged, so each failure leaves the old
// folder in use. Null changes nothing and returns 0. The open file is not touched here; the writer
// moves over at its next write.
int COamLog::SetLogPath(const char *folder)
{
    Impl *d = d_;
    if (!folder)
        return 0;
    const size_t len = std::strlen(folder);
    std::string resolved;
    bool ok = len <= kMaxDirLen;
    if (ok) {
        std::lock_guard<std::mutex> g(d->dirMu);
        // The working directory is read once and kept, so a later chdir does not move a relative
        // log folder.
        if (!d->haveCwd) {
            std::error_code ec;
            d->cwd = std::filesystem::current_path(ec).string();
            d->haveCwd = true;
        }
        ok = ResolveDir(d->cwd, folder, &resolved);
    }
    if (!ok) {
        OApi_SetLastErr(OAM_ERR_PARAM);
        OLog_Printf(this, LOG_MOD_SYS | LOG_ERR,
                    "sr_SetLogDir >>> folder of %zu characters is too long (at most %zu), log folder unchanged. \r\n",
                    len, kMaxDirLen);
        return -1;
    }
    if (const std::error_code ec = MakeDirs(resolved)) {
        std::fprintf(stderr, "Pelloc >>> SetLogDir: cannot make the log folder '%s': %s \n", resolved.c_str(),
                     ec.message().c_str());
        OApi_SetLastErr(OAM_ERR_PARAM);
        OLog_Printf(this, LOG_MOD_SYS | LOG_ERR,
                    "sr_SetLogDir >>> cannot make the folder '%s' (%s), log folder unchanged. \r\n", resolved.c_str(),
                    ec.message().c_str());
        return -1;
    }
    {
        std::lock_guard<std::mutex> g(d->dirMu);
        d->setting = folder;
        d->resolved = std::move(resolved);
        d->dirFailShown.clear();
    }
    d->dirChanged = true;
    return 0;
}

// Resolves the setting at first use and then only makes sure that the folder exists. dirFailShown
// limits the message to one per folder, since this runs again at each attempt to open a file.
int COamLog::CreateLogPath()
{
    Impl *d = d_;
    std::string dir;
    {
        std::lock_guard<std::mutex> g(d->dirMu);
        if (d->resolved.empty()) {
            if (!d->haveCwd) {
                std::error_code ec;
                d->cwd = std::filesystem::current_path(ec).string();
                d->haveCwd = true;
            }
            if (!ResolveDir(d->cwd, d->setting, &d->resolved)) {
                if (d->dirFailShown != d->setting)
                    std::fprintf(stderr, "Pelloc >>> CreateLogPath: the log folder below '%s' is too long. \n",
                                 d->cwd.c_str());
                d->dirFailShown = d->setting;
                return -1;
            }
        }
        dir = d->resolved;
    }
    if (const std::error_code ec = MakeDirs(dir)) {
        std::lock_guard<std::mutex> g(d->dirMu);
        if (d->dirFailShown != dir)
            std::fprintf(stderr, "Pelloc >>> CreateLogPath: cannot make the log folder '%s': %s \n", dir.c_str(),
                         ec.message().c_str());
        d->dirFailShown = dir;
        return -1;
    }
    Debug("CreateLogPath to '%s' \r\n", dir.c_str());
    return 0;
}

int COamLog::OpenLog() { return d_->OpenAt(this, OLog_LocalTime(d_->Now())); }

void COamLog::CloseLog()
{
    Impl *d = d_;
    if (d->fd < 0)
        return;
    ::close(d->fd);
    d->fd = -1;
    std::lock_guard<std::mutex> g(d->fileMu);
    d->fileName.clear();
}

// May be called only by the thread that owns the file: the writer while it runs, or Free after the
// threads have ended. On -1 the text is not kept for another try. The checks run in order: folder
// change, opening, rolling, head, text.
int COamLog::WriteLog(const char *text, size_t len, int lines)
{
    (void)lines;
    Impl *d = d_;
    const OLogTime t = OLog_LocalTime(d->Now());
    if (d->dirChanged.exchange(false)) {
        Debug("WriteLog >>> m_ucChangeLogPath = %d \n", 1);
        CloseLog();
        d->openFailShown = false;
    }
    if (d->fd < 0 && d->OpenAt(this, t) != 0)
        return -1;
    // The size is tested before writing, so a file can pass rollBytes by one whole batch. With
    // rollBytes at 1000, a file holding 1000 bytes still takes the next text and one holding 1001
    // is rolled.
    if (d->bytes > d->tuning.rollBytes || DateNumber(t) != d->fileDate) {
        // The name must be read before CloseLog, which clears it.
        const std::string closed = CurrentFile();
        CloseLog();
        if (OSys_AutoRarLog())
            d->QueueForPack(closed);
        if (d->OpenAt(this, t) != 0)
            return -1;
    }
    if (d->bytes == 0 && !d->WriteHead(t))
        return -1;
    if (!WriteAll(d->fd, text, len))
        return -1;
    d->bytes += len;
    return 0;
}

// The lifetime is counted by the date in the file name, not by the file's own times. With 7 days
// on 2024-03-10 the cut is 20240303: files of 3 March and earlier go, those of 4 March stay.
// Returns the number of files deleted.
int COamLog::CleanOldLogs(int lifetimeDays)
{
    Impl *d = d_;
    if (lifetimeDays <= 0)
        return 0;
    const int cut = DateNumber(OLog_LocalTime(d->Now() - std::chrono::hours(24) * lifetimeDays));
    const std::string dir = ResolvedDir();
    if (dir.empty())
        return 0;
    if (OSys_PrintLogDebug())
        OLog_Printf(this, LOG_MOD_SYS, "list %s%s*.txt%s\r\n", dir.c_str(), kPrefix, OSys_AutoRarLog() ? ".cab" : "");
    const std::string open = CurrentFile();
    int removed = 0;
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsLogFileName(name))
            continue;
        // IsLogFileName has already proved that these eight characters are digits, so stoi neither
        // throws nor overflows.
        const int date = std::stoi(name.substr(sizeof(kPrefix) - 1, 8));
        if (date > cut)
            continue;
        // Built from the same folder text as the names in OpenAt, so comparing strings is enough
        // to recognise the open and the waiting files.
        const std::string full = dir + name;
        if (full == open || d->Waiting(full))
            continue;
        if (::unlink(full.c_str()) == 0) {
            ++removed;
            if (OSys_PrintLogDebug())
                OLog_Printf(this, LOG_MOD_SYS, "del %s\r\n", full.c_str());
        }
    }
    return removed;
}

bool COamLog::Ready() const { return d_ && d_->ready.load(std::memory_order_acquire); }

std::chrono::system_clock::time_point COamLog::Now() const { return d_->Now(); }

// An empty or overlong line is dropped without being counted; only a refusal by the queue adds to
// `lost`. The semaphore is released while putMu is still held, so Free cannot close it between the
// two steps.
void COamLog::Put(const char *line, size_t len)
{
    Impl *d = d_;
    if (!d || len == 0 || len > kLogLineMax)
        return;
    std::lock_guard<std::mutex> g(d->putMu);
    if (!d->made)
        return;
    if (d->q.PutMsg(line, static_cast<uint32_t>(len)) != 0) {
        d->lost.fetch_add(1, std::memory_order_relaxed);
        return;
    }
    d->sem.Release(1);
}

// Stored without a lock although the threads read it, so set it before Start; the same holds for
// SetTuning.
void COamLog::SetClock(Clock clock) { d_->clock = std::move(clock); }

void COamLog::SetTuning(const Tuning &tuning) { d_->tuning = tuning; }

std::string COamLog::ResolvedDir() const
{
    std::lock_guard<std::mutex> g(d_->dirMu);
    return d_->resolved;
}

std::string COamLog::CurrentFile() const
{
    std::lock_guard<std::mutex> g(d_->fileMu);
    return d_->fileName;
}

uint64_t COamLog::LostLines() const { return d_->lost.load(std::memory_order_relaxed); }

// Counts each packing that has ended, whether it succeeded, failed, was aborted or could not be
// started.
uint64_t COamLog::PackAttempts() const { return d_->packsEnded.load(); }

// Reads the queue directly and leaves the semaphore count alone, so it takes lines away from a
// running writer. Needs the queue from Init.
int COamLog::TakeLine(std::string *out)
{
    Impl *d = d_;
    std::unique_ptr<char[]> line(new char[kLogLineMax + 1]);
    const int n = d->q.GetMsg(line.get(), kLogLineMax + 1);
    if (n < 0)
        return -1;
    if (out)
        out->assign(line.get(), static_cast<size_t>(n));
    return n;
}

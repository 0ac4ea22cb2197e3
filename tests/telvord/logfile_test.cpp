// Log files: names, head lines, roll-over, clean-up, packing, draining at
// stop and folder changes. Each test works in its own temporary directory
// with an injected clock; threads are awaited by condition with a deadline.
#include "runtime/log.h"
#include "runtime/oamlog.h"
#include "runtime/sysparam.h"
#include "runtime/tls.h"

#include <telvord.h>

#include "log_clock.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono;
namespace fs = std::filesystem;

// The name a log file opened at tp carries, worked out with the C library.
std::string NameAt(system_clock::time_point tp, const char *suffix = ".txt")
{
    // One count of microseconds is split in two: the whole seconds go through localtime_r into the
    // date and time, and the rest becomes the six-digit tail. An instant 250000 us past its second
    // ends in _250000, and one that falls 1 us past it in _000001.
    const auto us = duration_cast<microseconds>(tp.time_since_epoch()).count();
    const time_t secs = static_cast<time_t>(us / 1000000);
    struct tm t {};
    localtime_r(&secs, &t);
    char stamp[32];
    strftime(stamp, sizeof stamp, "%Y%m%d_%H%M%S", &t);
    char name[96];
    std::snprintf(name, sizeof name, "SarnikLog%s_%06d%s", stamp, static_cast<int>(us % 1000000), suffix);
    return name;
}

std::string Read(const std::string &path)
{
    // Binary mode keeps each "\r\n" as it stands on disk. A file that is missing or still empty
    // reads as an empty string, so the polling conditions can call this before the writer has got
    // that far.
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void Touch(const std::string &path, const std::string &text = "x")
{
    // The temporary stream is closed at the end of the statement, so the text is in the file when
    // Touch returns. An existing file is truncated. The folder must already be there, as a failed
    // open is not reported.
    std::ofstream(path, std::ios::binary) << text;
}

template <class Pred>
bool WaitFor(Pred pred, milliseconds limit = milliseconds(5000))
{
    // The deadline runs on steady_clock, apart from the injected clock, so moving now_ neither
    // shortens nor stretches a wait.
    const auto deadline = steady_clock::now() + limit;
    while (!pred()) {
        // The condition gets one last look after the deadline, since it may have come true while
        // this thread was asleep. Callers also use conditions that store a path or text as a side
        // effect; the last evaluation decides what they hold.
        if (steady_clock::now() >= deadline)
            return pred();
        std::this_thread::sleep_for(milliseconds(2));
    }
    return true;
}

// Each line keeps its "\r\n", so comparisons cover the line ending too. A text that ends in "\r\n"
// yields no empty last item, while an unfinished tail becomes an item of its own: "a\r\nb" gives
// "a\r\n" and "b".
std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> out;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            out.push_back(text.substr(at));
            break;
        }
        // The length counts the two end characters. In "ab\r\ncd" the first end is at 2, so 4
        // characters are taken and the next search starts at 4.
        out.push_back(text.substr(at, end + 2 - at));
        at = end + 2;
    }
    return out;
}

// popen hands the string to a shell, so callers must quote paths themselves. Standard output is
// collected; the exit status is dropped, and a command that cannot be started gives an empty
// string.
std::string RunCommand(const std::string &cmd)
{
    std::string out;
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

// Gives each test a fresh folder and a log that reads its time from now_. Threads are not started
// here: tests that call WriteLog or CleanOldLogs directly run on the test thread alone, the others
// call Start themselves.
class LogFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        // System parameters are set without naming a log object, so a packing or batch setting
        // made by one test would carry over into the next. They are reset here and once more in
        // TearDown.
        OSys_ResetDefaults();
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/telvord_logXXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        dir_ = root_ + "/logs/";
        log_.SetClock([this] { return now_.load(); });
    }
    void TearDown() override
    {
        // The threads must be gone before Free, and the folder is deleted last so that nothing
        // still writes into it. Some tests have already made these calls and others never called
        // Start, so the sequence must bear being run in both states.
        log_.Stop();
        log_.Join(5000);
        log_.Free();
        OSys_ResetDefaults();
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Clock, tuning and folder are in place before Init. The assertions return from Open alone:
    // after a failure here the calling test carries on, with the failure recorded.
    void Open(COamLog &log, const std::string &dir, const COamLog::Tuning &tuning = {})
    {
        log.SetClock([this] { return now_.load(); });
        log.SetTuning(tuning);
        ASSERT_EQ(log.SetLogPath(dir.c_str()), 0);
        ASSERT_EQ(log.Init(4096, 1 << 22), 0);
    }

    // The directory iterator promises no order, hence the sort. The stamps in log names are
    // zero-padded with the largest unit first, so sorted log names are also in order of time. A
    // folder that cannot be opened gives an empty list.
    static std::vector<std::string> Files(const std::string &dir)
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (const auto &e : fs::directory_iterator(dir, ec))
            names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The load and the store are two separate steps. That is enough because the test thread alone
    // changes now_; a second thread advancing it could lose a step.
    void Advance(microseconds d) { now_ = now_.load() + d; }

    std::string root_, dir_;
    // Atomic because the log's threads read it through the clock callback while a test moves it.
    // The 123456 us show up in full in file names and cut to .123 in line stamps.
    std::atomic<system_clock::time_point> now_{LocalTimePoint(2024, 3, 10, 12, 34, 56, 123456)};
    // Declared after now_, so it is destroyed first and the clock callback has a valid now_ for as
    // long as the log exists.
    COamLog log_;
};

TEST_F(LogFiles, FileNameHeadLinesAndLine)
{
    const auto opened = now_.load();
    Open(log_, dir_);
    ASSERT_EQ(log_.Start(), 0);
    OLog_Printf(&log_, LOG_MOD_SYS, "first line \r\n");
    log_.Stop();
    ASSERT_EQ(log_.Join(5000), 0);
    ASSERT_EQ(log_.Free(), 0);
    EXPECT_EQ(log_.CurrentFile(), "") << "the file stays open after Free";

    // The literal name pins the format without help from NameAt, and the next check ties NameAt to
    // it. The other tests can then build their expected names with NameAt.
    ASSERT_EQ(Files(dir_), std::vector<std::string>{"SarnikLog20240310_123456_123456.txt"});
    ASSERT_EQ(NameAt(opened), "SarnikLog20240310_123456_123456.txt");
    const auto lines = Lines(Read(dir_ + NameAt(opened)));
    // Two head lines come before the text: the version line and the thread line.
    ASSERT_EQ(lines.size(), 3u);

    char head[256];
    std::snprintf(head, sizeof head,
                  " RUV    [PID:%08d]====== [_WIN32_]Sarnik VER(D): 2.0.26.7 buildby<Dec  9 2020> for<apr-0.9.4> "
                  "2024-03-10 12:34:56.123 ====== \r\n",
                  static_cast<int>(getpid()));
    EXPECT_EQ(lines[0], head);

    // The thread ids are read back, then the whole line must be exactly what they make.
    const char *threadLine =
        " SYS    [12:34:56.123]<THREAD> CLog::WriteLogThreadEntry running! thread id=0x%lx(%lu) -- DelThread "
        "id=0x%lx(%lu)\r\n";
    unsigned long writer = 0, writer2 = 0, archiver = 0, archiver2 = 0;
    // sscanf is lenient: blanks in the format match any run of white space, and nothing after the
    // last number is checked. Rebuilding the line closes that gap. It prints each hexadecimal id
    // in both forms, so a decimal id that disagrees with its hexadecimal twin fails as well.
    ASSERT_EQ(std::sscanf(lines[1].c_str(), threadLine, &writer, &writer2, &archiver, &archiver2), 4) << lines[1];
    char rebuilt[256];
    std::snprintf(rebuilt, sizeof rebuilt, threadLine, writer, writer, archiver, archiver);
    EXPECT_EQ(lines[1], rebuilt);
    EXPECT_NE(writer, 0u);
    EXPECT_NE(archiver, 0u);
    EXPECT_NE(writer, archiver);

    EXPECT_EQ(lines[2], " SYS    [12:34:56.123] first line \r\n");
}

TEST_F(LogFiles, NewDateOpensNewFileWithHeadLines)
{
    Open(log_, dir_);
    // Four writes give three files. The second shares the date of the first, and the last has the
    // same day of the month as the third, so a check of the day number alone would miss that
    // change.
    const system_clock::time_point writes[] = {
        LocalTimePoint(2024, 3, 10, 23, 59, 59, 500000),
        LocalTimePoint(2024, 3, 10, 23, 59, 59, 900000),  // same day: same file
        LocalTimePoint(2024, 3, 11, 0, 0, 0, 250000),     // after midnight
        LocalTimePoint(2024, 4, 11, 0, 0, 1, 0),          // same day of another month
    };
    for (size_t i = 0; i < std::size(writes); ++i) {
        now_ = writes[i];
        const std::string text = "line " + std::to_string(i) + "\r\n";
        ASSERT_EQ(log_.WriteLog(text.data(), text.size(), 1), 0);
    }
    // Closing first makes sure that the last file is complete on disk before it is read back.
    log_.CloseLog();
    ASSERT_EQ(Files(dir_), (std::vector<std::string>{NameAt(writes[0]), NameAt(writes[2]), NameAt(writes[3])}));
    const struct {
        system_clock::time_point opened;
        std::vector<std::string> body;
        const char *stamp;
    } expect[] = {
        {writes[0], {"line 0\r\n", "line 1\r\n"}, " SYS    [23:59:59.500]<THREAD>"},
        {writes[2], {"line 2\r\n"}, " SYS    [00:00:00.250]<THREAD>"},
        {writes[3], {"line 3\r\n"}, " SYS    [00:00:01.000]<THREAD>"},
    };
    for (const auto &e : expect) {
        const auto lines = Lines(Read(dir_ + NameAt(e.opened)));
        ASSERT_EQ(lines.size(), 2 + e.body.size()) << NameAt(e.opened);
        // The comparison stops after these 13 characters because the process id follows them.
        EXPECT_EQ(lines[0].substr(0, 13), " RUV    [PID:");
        // The thread line bears the time at which its own file was opened, so 250000 us after
        // midnight must read 00:00:00.250.
        EXPECT_EQ(lines[1].substr(0, std::strlen(e.stamp)), e.stamp);
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end()), e.body);
    }
}

TEST_F(LogFiles, FileHoldingMoreThanTheLimitIsClosedBeforeTheNextWrite)
{
    COamLog::Tuning t;
    t.rollBytes = 100;
    Open(log_, dir_, t);
    const auto first = now_.load();
    // With their line ends the parts are 60, 40, 3 and 3 bytes. The total is 100 after the second
    // part and 103 after the third, so the fourth goes to a new file. The head lines do not count:
    // the first of them alone is longer than 100 bytes.
    const std::string parts[] = {std::string(58, 'x') + "\r\n", std::string(38, 'y') + "\r\n", "z\r\n", "w\r\n"};
    system_clock::time_point last{};
    for (const auto &p : parts) {
        // Names carry microseconds, so one step per write is enough to give a newly opened file a
        // name of its own. The first file is therefore named after first plus 1 us.
        Advance(microseconds(1));
        last = now_.load();
        ASSERT_EQ(log_.WriteLog(p.data(), p.size(), 1), 0);
    }
    log_.CloseLog();
    // 100 bytes is not more than the limit; 103 is.
    const std::string firstName = NameAt(first + microseconds(1));
    ASSERT_EQ(Files(dir_), (std::vector<std::string>{firstName, NameAt(last)}));
    const auto a = Lines(Read(dir_ + firstName));
    EXPECT_EQ(std::vector<std::string>(a.begin() + 2, a.end()),
              (std::vector<std::string>{parts[0], parts[1], parts[2]}));
    const auto b = Lines(Read(dir_ + NameAt(last)));
    ASSERT_EQ(b.size(), 3u);
    EXPECT_EQ(b[0].substr(0, 13), " RUV    [PID:");
    EXPECT_EQ(b[2], parts[3]);
}

TEST_F(LogFiles, CleanUpRemovesOnlyOldLogFilesAndNeverTheOpenOne)
{
    Open(log_, dir_);
    const auto now = LocalTimePoint(2024, 3, 10, 12, 0, 0, 0);
    auto daysAgo = [&](int d) { return now - hours(24 * d); };
    // The writer still holds a file opened 45 days ago.
    now_ = daysAgo(45);
    ASSERT_EQ(log_.WriteLog("open\r\n", 6, 1), 0);
    now_ = now;
    const std::string openName = NameAt(daysAgo(45));

    // The limit is inclusive: a file of exactly 30 days goes, one of 29 days stays. Packed logs
    // follow the same rule as plain ones.
    const std::vector<std::string> gone = {NameAt(daysAgo(30)), NameAt(daysAgo(31), ".txt.cab"),
                                           NameAt(daysAgo(400))};
    // Apart from the two files of 29 days, these stay because the whole name has to fit. A further
    // ending after .txt or .txt.cab rules a file out, and so does something in front of an
    // otherwise fitting name.
    const std::vector<std::string> kept = {NameAt(daysAgo(29)),
                                           NameAt(daysAgo(29), ".txt.cab"),
                                           "SarnikLog.old",
                                           "SarnikLogX",
                                           "notes.txt",
                                           NameAt(daysAgo(40), ".txt.bak"),
                                           NameAt(daysAgo(40), ".txt.cab.part"),
                                           "Sarnik" + NameAt(daysAgo(40))};
    for (const auto &n : gone)
        Touch(dir_ + n);
    for (const auto &n : kept)
        Touch(dir_ + n);

    EXPECT_EQ(log_.CleanOldLogs(30), static_cast<int>(gone.size()));
    std::vector<std::string> expect = kept;
    expect.push_back(openName);
    std::sort(expect.begin(), expect.end());
    EXPECT_EQ(Files(dir_), expect);
    // Zero days switches the clean-up off instead of making every file too old: files up to 45
    // days old are still there, and the count is 0.
    EXPECT_EQ(log_.CleanOldLogs(0), 0);
}

TEST_F(LogFiles, CleanUpRunsAtStartAndAgainAfterAnHour)
{
    COamLog::Tuning t;
    // Short turns let the background thread notice the moved clock well within the five seconds of
    // WaitFor. The ages themselves depend on the injected clock.
    t.archiveTurnMs = 5;
    Open(log_, dir_, t);
    const auto now = now_.load();
    const std::string atStart = dir_ + NameAt(now - hours(24 * 30));
    const std::string young = dir_ + NameAt(now - hours(24 * 29));
    Touch(atStart);
    Touch(young);
    ASSERT_EQ(log_.Start(), 0);
    EXPECT_TRUE(WaitFor([&] { return !fs::exists(atStart); }));

    // Created after the first removal was seen, so that a later clean-up has something to find.
    // The two hours pass the hourly mark but leave the young file at 29 days and 2 hours, still
    // under the limit.
    const std::string later = dir_ + NameAt(now - hours(24 * 31));
    Touch(later);
    Advance(hours(2));
    EXPECT_TRUE(WaitFor([&] { return !fs::exists(later); }));
    EXPECT_TRUE(fs::exists(young));
}

TEST_F(LogFiles, ClosedLogIsPackedIntoACabinetFileAndRemoved)
{
    ASSERT_EQ(access("/usr/bin/gcab", X_OK), 0) << "gcab is not installed";
    const int32_t on = 1;
    OAM_sr_SetSysParam(OAM_PARMID_AUTORAR_LOG, &on);
    COamLog::Tuning t;
    t.archiveTurnMs = 5;
    t.rollBytes = 1;  // every write after the first closes the file
    // Blanks, a semicolon and a leading '-' reach no shell.
    const std::string dir = root_ + "/my logs; touch pwned/";
    Open(log_, dir, t);
    ASSERT_EQ(log_.Start(), 0);

    OLog_Printf(&log_, LOG_MOD_SYS, "first\r\n");
    std::string first, content;
    // Path and content are stored while the file is still open under its plain name. Both are
    // needed later, when the packed copy is compared and the plain file is gone.
    ASSERT_TRUE(WaitFor([&] {
        first = log_.CurrentFile();
        content = first.empty() ? "" : Read(first);
        return content.find("first\r\n") != std::string::npos;
    }));
    // A different second gives the next file a different name. The write that follows finds more
    // than 1 byte in the first file, closes it and so hands it over for packing.
    Advance(seconds(1));
    OLog_Printf(&log_, LOG_MOD_SYS, "second\r\n");
    ASSERT_TRUE(WaitFor([&] { return log_.PackAttempts() == 1; }));
    EXPECT_TRUE(fs::exists(first + ".cab"));
    EXPECT_FALSE(fs::exists(first));
    EXPECT_FALSE(fs::exists(first + ".cab.part"));

    const std::string base = fs::path(first).filename().string();
    // The single quotes are for the shell behind popen, which would otherwise split this path at
    // its blanks and at the semicolon.
    EXPECT_NE(RunCommand("gcab -l '" + first + ".cab'").find(base), std::string::npos);
    const std::string out = root_ + "/out";
    fs::create_directory(out);
    RunCommand("gcab -x -C '" + out + "' '" + first + ".cab'");
    EXPECT_EQ(Read(out + "/" + base), content);

    // A shell given the folder name unquoted would run its touch part. The name there is relative,
    // so the working directory is checked as well as the test's root.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(root_ + "/pwned"));
}

TEST_F(LogFiles, FailingMissingOrSlowPackerKeepsTheLog)
{
    const std::string slow = root_ + "/slowpack.sh";
    // With exec, sleep takes over the script's process. Ending the packer then ends the sleep too,
    // and no child is left running for 30 seconds.
    Touch(slow, "#!/bin/sh\nexec sleep 30\n");
    ASSERT_EQ(chmod(slow.c_str(), 0755), 0);
    const int32_t on = 1;
    OAM_sr_SetSysParam(OAM_PARMID_AUTORAR_LOG, &on);
    // The cases are a packer that exits with an error, one that does not exist and one that
    // outlasts its limit. The expected message says 60s although the limit here is 100 ms, so its
    // text does not follow packTimeoutMs.
    const struct {
        std::string packer;
        const char *printed;  // on standard output, or nullptr
    } cases[] = {
        {"false", nullptr},
        {root_ + "/no such packer", nullptr},
        {slow, "rar timeout. <out of 60s>\r\n"},
    };
    int i = 0;
    for (const auto &c : cases) {
        // Each case has its own log and folder, so PackAttempts starts from zero and no file of an
        // earlier case is in the way.
        COamLog log;
        COamLog::Tuning t;
        t.archiveTurnMs = 5;
        t.rollBytes = 1;
        t.packTimeoutMs = 100;
        t.packer = c.packer;
        Open(log, root_ + "/case" + std::to_string(i++), t);
        // Capturing spans Start to Join, so everything the background threads print in between is
        // caught. It has to be fetched before the next case begins a new capture.
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        ASSERT_EQ(log.Start(), 0);
        OLog_Printf(&log, LOG_MOD_SYS, "first\r\n");
        std::string first;
        ASSERT_TRUE(WaitFor([&] {
            first = log.CurrentFile();
            return !first.empty() && Read(first).find("first") != std::string::npos;
        }));
        Advance(seconds(1));
        OLog_Printf(&log, LOG_MOD_SYS, "second\r\n");
        // The result is kept and checked later, so that the threads are joined and both captures
        // ended even when the wait fails.
        const bool ended = WaitFor([&] { return log.PackAttempts() == 1; });
        log.Stop();
        EXPECT_EQ(log.Join(5000), 0);
        const std::string out = testing::internal::GetCapturedStdout();
        testing::internal::GetCapturedStderr();
        EXPECT_TRUE(ended) << c.packer;
        EXPECT_TRUE(fs::exists(first)) << c.packer;
        EXPECT_FALSE(fs::exists(first + ".cab")) << c.packer;
        EXPECT_FALSE(fs::exists(first + ".cab.part")) << c.packer;
        if (c.printed) {
            EXPECT_NE(out.find(c.printed), std::string::npos) << out;
        }
    }
}

TEST_F(LogFiles, StoppingWritesEveryQueuedLine)
{
    for (const int32_t immediate : {1, 0}) {
        OAM_sr_SetSysParam(OAM_PARMID_IMMEDIA_PRINT_LOG, &immediate);
        COamLog log;
        const std::string dir = root_ + "/mode" + std::to_string(immediate) + "/";
        Open(log, dir);
        ASSERT_EQ(log.Start(), 0);
        constexpr int kCount = 1000;
        for (int i = 0; i < kCount; ++i)
            OLog_Printf(&log, LOG_MOD_SYS, "line %04d\r\n", i);
        // Stop follows straight on the last of 1000 lines, when many may still be queued. The line
        // printed after Join has no writer thread left to take it, so Free has to write it.
        log.Stop();
        ASSERT_EQ(log.Join(5000), 0);
        OLog_Printf(&log, LOG_MOD_SYS, "after the threads\r\n");
        ASSERT_EQ(log.Free(), 0);

        const auto files = Files(dir);
        ASSERT_EQ(files.size(), 1u);
        const auto lines = Lines(Read(dir + files[0]));
        // Two head lines, 1000 numbered lines and the late one make 1003. The loop below also
        // proves that the order of printing was kept.
        ASSERT_EQ(lines.size(), 2u + kCount + 1) << "mode " << immediate;
        for (int i = 0; i < kCount; ++i) {
            char want[64];
            std::snprintf(want, sizeof want, " SYS    [12:34:56.123] line %04d\r\n", i);
            ASSERT_EQ(lines[2 + i], want);
        }
        EXPECT_EQ(lines.back(), " SYS    [12:34:56.123] after the threads\r\n");
    }
}

// The writer sleeps while there is nothing to write; a line wakes it, and
// Stop wakes it at once, also with a gathered line still waiting for its batch.
TEST_F(LogFiles, IdleWriterWakesForALineAndForTheStop)
{
    for (const int32_t immediate : {1, 0}) {
        SCOPED_TRACE(immediate);
        OAM_sr_SetSysParam(OAM_PARMID_IMMEDIA_PRINT_LOG, &immediate);
        COamLog log;
        const std::string dir = root_ + "/idle" + std::to_string(immediate) + "/";
        Open(log, dir);
        ASSERT_EQ(log.Start(), 0);
        OLog_Printf(&log, LOG_MOD_SYS, "first\r\n");
        ASSERT_TRUE(WaitFor([&] {
            const std::string f = log.CurrentFile();
            return !f.empty() && Read(f).find("first\r\n") != std::string::npos;
        }));
        OLog_Printf(&log, LOG_MOD_SYS, "second\r\n");
        // In batch mode the second line may still be gathered at this point, so there it is
        // checked after the stop.
        if (immediate) {
            EXPECT_TRUE(WaitFor([&] { return Read(log.CurrentFile()).find("second\r\n") != std::string::npos; }));
        }
        log.Stop();
        // Far below the writer's idle wait of a second.
        EXPECT_EQ(log.Join(500), 0);
        // The path must be fetched before Free, which closes the file and leaves CurrentFile
        // empty.
        const std::string file = log.CurrentFile();
        ASSERT_EQ(log.Free(), 0);
        const auto lines = Lines(Read(file));
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[3], " SYS    [12:34:56.123] second\r\n");
    }
}

TEST_F(LogFiles, BatchModeWritesGatheredLinesWithoutAStop)
{
    const int32_t off = 0;
    OAM_sr_SetSysParam(OAM_PARMID_IMMEDIA_PRINT_LOG, &off);
    Open(log_, dir_);
    ASSERT_EQ(log_.Start(), 0);
    for (int i = 0; i < 3; ++i)
        OLog_Printf(&log_, LOG_MOD_SYS, "batch %d\r\n", i);
    // Waiting for the last of the three lines covers the earlier ones as well, as lines are
    // written in order. Stop is first called in TearDown, so it cannot be what flushed them.
    EXPECT_TRUE(WaitFor([&] {
        const std::string f = log_.CurrentFile();
        return !f.empty() && Read(f).find("batch 2\r\n") != std::string::npos;
    }));
}

TEST_F(LogFiles, OverlongOrUncreatableFolderIsRefusedAndTheOldOneKept)
{
    Open(log_, dir_);
    const std::string plain = root_ + "/plain";
    Touch(plain);
    // The second folder is one character over kMaxDirLen because of its leading slash. The third
    // is short enough but cannot be created, since its parent is a plain file.
    const struct {
        std::string folder;
        const char *stderrHas;  // nullptr: nothing printed
    } cases[] = {
        {std::string(5000, 'd'), nullptr},
        {"/" + std::string(COamLog::kMaxDirLen, 'e'), nullptr},
        {plain + "/sub", "cannot make the log folder"},
    };
    for (const auto &c : cases) {
        OApi_SetLastErr(0);
        testing::internal::CaptureStderr();
        EXPECT_EQ(log_.SetLogPath(c.folder.c_str()), -1);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_PARAM);
        EXPECT_EQ(log_.ResolvedDir(), dir_);
        if (c.stderrHas) {
            EXPECT_NE(err.find(c.stderrHas), std::string::npos) << err;
        }
        std::string line;
        // No thread was started, so the report of the refusal is still queued and the test can
        // take it out itself.
        ASSERT_GT(log_.TakeLine(&line), 0);
        EXPECT_EQ(line.substr(0, 8), " SYS$E  ");
    }
    EXPECT_EQ(log_.WriteLog("still here\r\n", 12, 1), 0);
    EXPECT_NE(log_.CurrentFile().find(dir_), std::string::npos);

    // The export: null changes nothing, an over-long folder is refused.
    EXPECT_EQ(OAM_sr_SetLogDir(nullptr), 0);
    OApi_SetLastErr(0);
    EXPECT_EQ(OAM_sr_SetLogDir(std::string(5000, 'd').c_str()), -1);
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_PARAM);
}

TEST_F(LogFiles, FolderChangeClosesTheFileAndAVanishedFolderIsReportedOnce)
{
    Open(log_, dir_);
    ASSERT_EQ(log_.WriteLog("a\r\n", 3, 1), 0);
    const std::string other = root_ + "/other/";
    ASSERT_EQ(log_.SetLogPath(other.c_str()), 0);
    // The folder is replaced by a plain file before the next write.
    fs::remove_all(other);
    Touch(root_ + "/other");
    // Both streams are captured and joined, so a report counts wherever it was printed.
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(log_.WriteLog("b\r\n", 3, 1), -1);
    EXPECT_EQ(log_.WriteLog("c\r\n", 3, 1), -1);
    const std::string err = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    size_t reports = 0;
    for (size_t at = err.find(other); at != std::string::npos; at = err.find(other, at + 1))
        ++reports;
    EXPECT_EQ(reports, 1u) << err;

    // With the plain file out of the way, the next write has to create the folder again by itself.
    fs::remove(root_ + "/other");
    Advance(seconds(1));
    ASSERT_EQ(log_.WriteLog("d\r\n", 3, 1), 0);
    log_.CloseLog();
    const auto oldFiles = Files(dir_);
    ASSERT_EQ(oldFiles.size(), 1u);
    const auto a = Lines(Read(dir_ + oldFiles[0]));
    EXPECT_EQ(a.back(), "a\r\n");
    // Two head lines and "a" are all the old file may hold. The new one has its own head lines and
    // "d"; the two failed writes are in neither.
    EXPECT_EQ(a.size(), 3u);
    const auto newFiles = Files(other);
    ASSERT_EQ(newFiles.size(), 1u);
    const auto d = Lines(Read(other + newFiles[0]));
    ASSERT_EQ(d.size(), 3u);
    EXPECT_EQ(d[0].substr(0, 13), " RUV    [PID:");
    EXPECT_EQ(d[2], "d\r\n");
}

}  // namespace

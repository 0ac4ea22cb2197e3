// The log writer: takes the lines the log call queues and writes them to one
// file at a time in the log folder, a new file each day and past 100 MiB,
// removes files older than the log lifetime and packs closed files into
// cabinet files when asked to.
//
// Two threads do the work: the writer (the only user of the open file) and
// the archive thread (clean-up and packing). Both are joinable: Stop asks
// them to end, Join waits for them with a bound, and the writer writes every
// queued line before it ends.
#pragma once

#include <chrono>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

class COamLog {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    static constexpr uint32_t kLines = 2048;           // lines the log queue holds
    static constexpr uint32_t kTextBytes = 16982016;   // 2048 x 8292
    static constexpr uint64_t kRollBytes = 104857599;  // a file holding more is closed
    static constexpr size_t kMaxDirLen = PATH_MAX - 64;  // folder setting and resolved folder
    static constexpr size_t kMaxFileName = PATH_MAX;     // folder, file name, ".cab.part" and NUL
    static constexpr char kPrefix[] = "SarnikLog";
    static constexpr char kDefaultDir[] = "Log";

    // Knobs that the defaults fix and tests turn.
    struct Tuning {
        uint64_t rollBytes = kRollBytes;  // roll over once a file holds more than this
        int archiveTurnMs = 500;          // period of the archive thread
        int packTimeoutMs = 0;            // 0: system parameter 3 (seconds)
        std::string packer = "gcab";      // cabinet compressor, looked up on PATH
    };

    COamLog();
    ~COamLog();
    COamLog(const COamLog &) = delete;
    COamLog &operator=(const COamLog &) = delete;

    // Makes the queue of `lines` lines in `textBytes` bytes, the writer
    // semaphore and, when packing is on, the archive queue. 0 (also when
    // already made), or -1 with nothing made.
    int Init(uint32_t lines = kLines, uint32_t textBytes = kTextBytes);
    // Resolves and makes the folder and starts both threads; -1 when Init
    // has not run or a thread cannot be started.
    int Start();
    // Asks both threads to end; does not wait.
    void Stop();
    // Waits up to timeoutMs for both threads to end; 0 when none runs any more, else -1.
    int Join(int timeoutMs);
    // Writes what is still queued, closes the file and releases the queues;
    // -1 (nothing released) while a thread still runs.
    int Free();

    // New log folder: refused (-1, last error -556) when too long or when it
    // cannot be made; the old one is kept then. The open file is closed
    // before the next write.
    int SetLogPath(const char *folder);
    // Resolves the folder setting (once) and makes its directories; 0, or -1
    // when the folder cannot be made (reported once per folder).
    int CreateLogPath();
    // The following three belong to the writer thread; call them only while it does not run.
    int OpenLog();
    int WriteLog(const char *text, size_t len, int lines);
    void CloseLog();
    // Removes the log and cabinet files dated lifetimeDays or more before today; the number removed.
    int CleanOldLogs(int lifetimeDays);

    // Used by the log call: whether lines are taken, the time they carry, and the append.
    bool Ready() const;
    std::chrono::system_clock::time_point Now() const;
    void Put(const char *line, size_t len);

    // Seams; set both before Init/Start.
    void SetClock(Clock clock);
    void SetTuning(const Tuning &tuning);

    // Folder resolution: a setting beginning with '/' is absolute, anything
    // else lies below cwd; '\\' counts as '/'; ".", ".." and empty names are
    // folded. The result ends in '/'. false when it would exceed kMaxDirLen.
    static bool ResolveDir(const std::string &cwd, const std::string &setting, std::string *out);
    // Whether name is a log or cabinet file of this writer:
    // SarnikLogYYYYMMDD_HHMMSS_UUUUUU.txt, optionally followed by ".cab".
    static bool IsLogFileName(const std::string &name);

    // Inspection.
    std::string ResolvedDir() const;
    std::string CurrentFile() const;
    uint64_t LostLines() const;  // lines refused by a full queue
    uint64_t PackAttempts() const;  // packings ended, with or without a cabinet file
    // Takes the oldest queued line; -1 when none. Only while the writer does not run.
    int TakeLine(std::string *out);

private:
    struct Impl;
    Impl *d_;
};

// The pool of sequence numbers that ties each request to its response.
#pragma once

#include "runtime/queues.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

// Create and Destroy run while nobody else uses the pool (library start and
// shutdown); everything else may be called from any thread.
class SnQueue {
public:
    static constexpr uint32_t kDefaultCount = 307200;
    static constexpr int64_t kFreeTime = INT64_MAX;        // taken-at of a free number
    static constexpr int64_t kReclaimAgeUs = 60000000;     // age at which Reclaim takes a number back
    static constexpr uint32_t kReclaimBelowFree = 30720;   // the dispatcher reclaims while fewer are free

    // Monotonic microseconds; the default reads std::chrono::steady_clock.
    using Clock = std::function<int64_t()>;
    static int64_t SteadyNowUs();

    explicit SnQueue(Clock clock = {});
    SnQueue(const SnQueue &) = delete;
    SnQueue &operator=(const SnQueue &) = delete;
    ~SnQueue();

    // Makes the pool of count numbers, all free, queued 0 .. count - 1.
    // A second call returns 0 and changes nothing; -1 when memory is short
    // or count is 0 (nothing is kept), else the free queue's Create result.
    int Create(uint32_t count = kDefaultCount);
    void Destroy();
    bool Created() const { return count_ != 0; }
    uint32_t Count() const { return count_; }

    // Takes the oldest free number for a request of type reqType: 0, or -1
    // (with a warning on stdout and in the log) when none is free.
    int Get(uint32_t *sn, uint16_t reqType);
    // 0, or -1 when the number is out of range or already free.
    int Free(uint32_t sn);
    // Frees every number taken kReclaimAgeUs or more ago, except those whose
    // caller is marked waiting. Returns how many were freed. beforeFree, when
    // given, sees each such number first, under the lock (it may free it).
    uint32_t Reclaim(const std::function<void(uint32_t)> &beforeFree = {});
    uint32_t FreeCount();

    // A synchronous caller marks its number while it waits on the answer, so
    // that Reclaim leaves it alone; Free and Get clear the mark.
    void SetWaiting(uint32_t sn, bool waiting);
    bool IsWaiting(uint32_t sn) const;

    // Readable without the lock (the response check).
    bool InUse(uint32_t sn) const;
    uint16_t ReqType(uint32_t sn) const;  // 0 when free or out of range
    int64_t TakenAt(uint32_t sn) const;   // kFreeTime when free or out of range

    // The pool's nested lock: response handlers hold it from their check to
    // the end of their copy, and a caller that gives up frees under it.
    void Lock() { lock_.lock(); }
    void Unlock() { lock_.unlock(); }
    class Guard {
    public:
        explicit Guard(SnQueue &q) : q_(q) { q_.Lock(); }
        ~Guard() { q_.Unlock(); }
        Guard(const Guard &) = delete;
        Guard &operator=(const Guard &) = delete;

    private:
        SnQueue &q_;
    };

private:
    int FreeLocked(uint32_t sn);

    Clock clock_;
    std::recursive_mutex lock_;
    uint32_t count_ = 0;
    FLMsgQueue free_;
    std::unique_ptr<uint32_t[]> freeStorage_;
    std::unique_ptr<std::atomic<int64_t>[]> takenAt_;
    std::unique_ptr<std::atomic<uint16_t>[]> reqType_;
    std::unique_ptr<std::atomic<uint8_t>[]> waiting_;
};

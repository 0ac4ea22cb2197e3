/*
 * Hands out sequence numbers from a first-in, first-out free queue and keeps, for each number,
 * when it was taken, for which request type and whether a caller waits on it. A number counts as
 * in use while its taken-at time differs from kFreeTime. Get takes a number out of the queue, Free
 * or Reclaim puts it back, and these changes happen under the recursive lock. The readers that
 * skip the lock rely on count_ and the arrays staying put, so Create must come before them and
 * Destroy after.
 */
#include "runtime/snqueue.h"

#include "runtime/log.h"

#include <chrono>
#include <cstdio>
#include <new>

namespace {
const char kGetSnFail[] = "===================Warning!!!!!!!, Get SN fail.====================\n";
}

int64_t SnQueue::SteadyNowUs()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

SnQueue::SnQueue(Clock clock) : clock_(clock ? std::move(clock) : Clock(&SnQueue::SteadyNowUs)) {}

SnQueue::~SnQueue() = default;

int SnQueue::Create(uint32_t count)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (count_ != 0)
        return 0;
    // UINT32_MAX is refused because count + 1 below would wrap to 0.
    if (count == 0 || count == UINT32_MAX)
        return -1;
    // The free queue needs one place more than it holds.
    std::unique_ptr<uint32_t[]> storage(new (std::nothrow) uint32_t[size_t{count} + 1]);
    std::unique_ptr<std::atomic<int64_t>[]> takenAt(new (std::nothrow) std::atomic<int64_t>[count]);
    std::unique_ptr<std::atomic<uint16_t>[]> reqType(new (std::nothrow) std::atomic<uint16_t>[count]);
    std::unique_ptr<std::atomic<uint8_t>[]> waiting(new (std::nothrow) std::atomic<uint8_t>[count]);
    if (!storage || !takenAt || !reqType || !waiting)
        return -1;
    // Everything is built in locals first, so a failure here leaves the pool uncreated. Moving
    // storage later keeps its address, so the pointer given to the free queue stays valid.
    const int rc = free_.Create(storage.get(), count + 1, sizeof(uint32_t));
    if (rc != 0)
        return rc;
    for (uint32_t sn = 0; sn < count; ++sn) {
        takenAt[sn].store(kFreeTime, std::memory_order_relaxed);
        reqType[sn].store(0, std::memory_order_relaxed);
        waiting[sn].store(0, std::memory_order_relaxed);
        free_.PutMsg(&sn);
    }
    freeStorage_ = std::move(storage);
    takenAt_ = std::move(takenAt);
    reqType_ = std::move(reqType);
    waiting_ = std::move(waiting);
    count_ = count;
    return 0;
}

void SnQueue::Destroy()
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    // The queue goes before the storage it was created on.
    free_.Destroy();
    count_ = 0;
    freeStorage_.reset();
    takenAt_.reset();
    reqType_.reset();
    waiting_.reset();
}

int SnQueue::Get(uint32_t *sn, uint16_t reqType)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    uint32_t n = 0;
    if (count_ == 0 || free_.GetMsg(&n) != 0) {
        std::fputs(kGetSnFail, stdout);
        std::fflush(stdout);
        OLog_Printf(&g_OamLog, LOG_MOD_SYS, "%s", kGetSnFail);
        return -1;
    }
    waiting_[n].store(0, std::memory_order_relaxed);
    reqType_[n].store(reqType, std::memory_order_relaxed);
    // Stored last and with release: a reader without the lock that sees this time through TakenAt
    // also sees the request type stored above.
    takenAt_[n].store(clock_(), std::memory_order_release);
    if (sn)
        *sn = n;
    return 0;
}

int SnQueue::FreeLocked(uint32_t sn)
{
    if (sn >= count_ || takenAt_[sn].load(std::memory_order_relaxed) == kFreeTime)
        return -1;
    // Queued first, so that if the queue refuses it the number keeps its time, type and mark and
    // still counts as taken.
    if (free_.PutMsg(&sn) != 0)
        return -1;
    waiting_[sn].store(0, std::memory_order_relaxed);
    reqType_[sn].store(0, std::memory_order_relaxed);
    takenAt_[sn].store(kFreeTime, std::memory_order_release);
    return 0;
}

int SnQueue::Free(uint32_t sn)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    return FreeLocked(sn);
}

uint32_t SnQueue::Reclaim(const std::function<void(uint32_t)> &beforeFree)
{
    // Read once for the whole walk: a number taken after this moment has an age of 0 or less and
    // is left alone.
    const int64_t now = clock_();
    uint32_t freed = 0;
    // One lock per number, so that requests are not held up for the whole walk.
    for (uint32_t sn = 0;; ++sn) {
        std::lock_guard<std::recursive_mutex> g(lock_);
        if (sn >= count_)
            break;
        const int64_t taken = takenAt_[sn].load(std::memory_order_relaxed);
        if (taken == kFreeTime || waiting_[sn].load(std::memory_order_relaxed) != 0)
            continue;
        // Taken at 5000000, a number stays at now = 64999999 and goes at 65000000.
        if (now - taken < kReclaimAgeUs)
            continue;
        if (beforeFree) {
            beforeFree(sn);
            // The callback can call Free because the lock is recursive. A number it freed is
            // counted here, since FreeLocked would return -1 for it and the count would miss it.
            if (!InUse(sn)) {
                ++freed;
                continue;
            }
        }
        if (FreeLocked(sn) == 0)
            ++freed;
    }
    return freed;
}

uint32_t SnQueue::FreeCount()
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    return free_.Count();
}

void SnQueue::SetWaiting(uint32_t sn, bool waiting)
{
    std::lock_guard<std::recursive_mutex> g(lock_);
    if (sn < count_ && takenAt_[sn].load(std::memory_order_relaxed) != kFreeTime)
        waiting_[sn].store(waiting ? 1 : 0, std::memory_order_relaxed);
}

bool SnQueue::IsWaiting(uint32_t sn) const
{
    return sn < count_ && waiting_[sn].load(std::memory_order_relaxed) != 0;
}

bool SnQueue::InUse(uint32_t sn) const
{
    return TakenAt(sn) != kFreeTime;
}

uint16_t SnQueue::ReqType(uint32_t sn) const
{
    return sn < count_ ? reqType_[sn].load(std::memory_order_relaxed) : 0;
}

int64_t SnQueue::TakenAt(uint32_t sn) const
{
    return sn < count_ ? takenAt_[sn].load(std::memory_order_acquire) : kFreeTime;
}

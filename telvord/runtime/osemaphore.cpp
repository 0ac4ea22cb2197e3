/*
 * Counting semaphore on a mutex and a condition variable. Create sets the ceiling and starts at
 * zero; both Release forms add units, and Wait takes one, sleeping until a unit comes, its time
 * runs out or Close ends the wait.
 */
#include "runtime/osemaphore.h"

#include <apr_errno.h>

#include <chrono>

static_assert(OSemaphore::kTimeUp == APR_TIMEUP);

int OSemaphore::Create(int32_t maxCount)
{
    std::lock_guard<std::mutex> g(mu_);
    // A repeated call succeeds but keeps the first ceiling and the current count.
    if (created_)
        return 0;
    if (maxCount < 1)
        return -1;
    created_ = true;
    count_ = 0;
    max_ = maxCount;
    return 0;
}

int OSemaphore::Release(int32_t count, int32_t *prevCount)
{
    {
        std::lock_guard<std::mutex> g(mu_);
        // All or nothing: with 2 of 4 held, releasing 3 fails and leaves 2.
        if (!created_ || count < 1 || count_ + count > max_)
            return -1;
        if (prevCount)
            *prevCount = static_cast<int32_t>(count_);
        count_ += count;
    }
    if (count == 1)
        cv_.notify_one();
    else
        cv_.notify_all();
    return 0;
}

int OSemaphore::Release(bool *wokeSleeper)
{
    bool woke;
    {
        std::lock_guard<std::mutex> g(mu_);
        if (!created_ || count_ + 1 > max_)
            return -1;
        ++count_;
        // Sleepers already notified still count until they run: with one sleeper, the first
        // release gives 1 >= 1 and notifies, a second before it runs gives 1 >= 2 and skips the
        // wake-up.
        woke = sleepers_ >= count_;
    }
    if (wokeSleeper)
        *wokeSleeper = woke;
    if (woke)
        cv_.notify_one();
    return 0;
}

int OSemaphore::Wait(int32_t ms)
{
    std::unique_lock<std::mutex> lk(mu_);
    if (!created_)
        return -1;
    // Lets a sleeper notice Close even if Create has run again before it wakes.
    const uint64_t gen = generation_;
    auto ready = [&] { return count_ > 0 || generation_ != gen; };
    if (ms == 0) {
        // A try, answered without entering a timed wait (it sleeps in the kernel even when already due).
        if (count_ == 0)
            return kTimeUp;
    } else if (ms < 0) {
        ++sleepers_;
        cv_.wait(lk, ready);
        --sleepers_;
    } else {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        ++sleepers_;
        const bool got = cv_.wait_until(lk, deadline, ready);
        --sleepers_;
        if (!got)
            return kTimeUp;
    }
    if (generation_ != gen)
        return -1;
    --count_;
    return 0;
}

void OSemaphore::Close()
{
    {
        std::lock_guard<std::mutex> g(mu_);
        if (!created_)
            return;
        created_ = false;
        ++generation_;
        count_ = 0;
    }
    cv_.notify_all();
}

bool OSemaphore::Created()
{
    std::lock_guard<std::mutex> g(mu_);
    return created_;
}

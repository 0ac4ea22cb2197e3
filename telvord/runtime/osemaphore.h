// Counting semaphore with a maximum count and a timed wait.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

class OSemaphore {
public:
    static constexpr int kTimeUp = 70007;  // APR's time-out status
    static constexpr int32_t kMaxCount = 0x7FFFFFFF;

    OSemaphore() = default;
    OSemaphore(const OSemaphore &) = delete;
    OSemaphore &operator=(const OSemaphore &) = delete;

    // Count 0. 0 when created now or already created; -1 for a maximum below 1.
    int Create(int32_t maxCount = kMaxCount);
    // Adds count; 0, or -1 when not created, count < 1 or the maximum would be passed.
    int Release(int32_t count = 1, int32_t *prevCount = nullptr);
    // Release(1) that also tells whether a thread slept in Wait for it.
    int Release(bool *wokeSleeper);
    // Takes one: 0, kTimeUp when ms ran out (0 tries once, below 0 waits
    // without limit), -1 when not created or closed while waiting.
    int Wait(int32_t ms);
    // Wakes every waiter (they get -1); the object may be created again.
    void Close();

    bool Created();

private:
    std::mutex mu_;
    std::condition_variable cv_;
    bool created_ = false;
    uint64_t generation_ = 0;  // bumped by Close so that waiters of an old life leave
    int64_t count_ = 0;
    int64_t max_ = 0;
    int32_t sleepers_ = 0;  // threads inside a timed or unlimited wait
};

/*
 * Delayed jobs wait in a map sorted by due time, and one worker thread sleeps until the earliest
 * is due; mu_ guards the map, stop flag and thread handle.
 */
#include "timeline.h"

#include <utility>

namespace mcsim {

Timeline::~Timeline()
{
    stop();
}

void Timeline::after(std::chrono::milliseconds delay, Job job)
{
    std::lock_guard lock(mu_);
    jobs_.emplace(Clock::now() + delay, std::move(job));
    if (!thread_.joinable()) {
        // stop() leaves the flag set, so a restarted run() would return at once.
        stopping_ = false;
        thread_ = std::thread([this] { run(); });
    }
    cv_.notify_all();
}

void Timeline::stop()
{
    std::thread thread;
    {
        std::lock_guard lock(mu_);
        stopping_ = true;
        jobs_.clear();
        // Taken out under the lock but joined after its release, since run() needs mu_ to finish.
        thread.swap(thread_);
    }
    cv_.notify_all();
    if (thread.joinable())
        thread.join();
}

std::size_t Timeline::pending() const
{
    std::lock_guard lock(mu_);
    return jobs_.size();
}

void Timeline::run()
{
    std::unique_lock lock(mu_);
    while (!stopping_) {
        if (jobs_.empty()) {
            cv_.wait(lock);
            continue;
        }
        const auto first = jobs_.begin();
        if (first->first > Clock::now()) {
            // A copy: the job may be dropped while this waits.
            const Clock::time_point due = first->first;
            cv_.wait_until(lock, due);
            continue;
        }
        // Moved out and erased before unlocking, because stop() may clear the map while the job
        // runs.
        Job job = std::move(first->second);
        jobs_.erase(first);
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace mcsim

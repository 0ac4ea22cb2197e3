// What the stand-in MC does later on its own, as a real MC's boards would:
// a board's long operation ending, a reset component coming back. One
// thread runs each job when its time has come, holding no lock of its own
// while it runs, so a job may change the network and send on a connection.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace mcsim {

class Timeline {
public:
    using Job = std::function<void()>;

    Timeline() = default;
    ~Timeline();
    Timeline(const Timeline &) = delete;
    Timeline &operator=(const Timeline &) = delete;

    // Runs job after delay; jobs due at the same time run in the order given.
    // The thread starts with the first job.
    void after(std::chrono::milliseconds delay, Job job);
    // Drops every job not run yet and ends the thread (a job running now
    // finishes first). A later after() starts it again.
    void stop();
    std::size_t pending() const;

private:
    using Clock = std::chrono::steady_clock;

    void run();

    mutable std::mutex mu_;
    std::condition_variable cv_;
    std::multimap<Clock::time_point, Job> jobs_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace mcsim

// A small periodic worker: it calls one callback with one argument, pauses,
// and calls it again until it is stopped. The pause is cut short by a stop
// request; a paused thread (its window is hidden) starts no new pass until
// it is resumed, and then starts one at once. Each pass is an MC pass of
// its own (RuvMcPass): it ends at its first time-out, and a stop or pause
// abandons it, so no call is made after either. Stopping waits a bounded time:
// a thread still inside a Telvord call is left to end on its own and then
// deletes itself, so nothing is destroyed while it runs.
#ifndef KESTRUN_RUVTHREAD_H
#define KESTRUN_RUVTHREAD_H

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>

class RuvThread : public QThread {
    Q_OBJECT
public:
    using Callback = void (*)(void *);

    static constexpr int kPeriodMs = 5000;
    // How long stopAndRelease() waits for a pass under way: one Telvord
    // call may still be waiting for its answer then.
    static constexpr int kJoinBoundMs = 2000;

    explicit RuvThread(QObject *parent = nullptr);
    // Only for a thread that is not running (or was never started): use
    // stopAndRelease() for the others.
    ~RuvThread() override;

    // The function run by every pass; set it before startMyself().
    Callback &callback() { return callback_; }
    void setCallbackArg(void *arg) { arg_ = arg; }
    void *callbackArg() const { return arg_; }

    // The pause between two passes; tests shorten it.
    void setPeriod(int ms) { period_ = ms; }
    int period() const { return period_; }

    // Clears the stop flag and starts the thread; a running thread goes on.
    void startMyself();
    // Paused, the thread ends its pass under way and then waits.
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    // The thread is waiting in its pause (it makes no call until resumed).
    bool isParked() const { return parked_; }
    bool stopRequested() const { return stop_; }
    // The pass under way is to be left: the thread was stopped or paused.
    bool passAbandoned() const { return stop_ || paused_; }
    // Passes completed so far.
    uint64_t passCount() const { return passes_; }

    // Stops the thread and waits at most kJoinBoundMs for it. Returns true
    // when it ended (the caller then deletes it); otherwise it deletes
    // itself once it ends and the caller must let go of it.
    bool stopAndRelease();

public slots:
    // Asks the thread to end: the pass under way stops before its next
    // call, the pause is cut short. Does not wait.
    void stopMyself();

signals:
    // After each pass, from the thread.
    void passFinished();

protected:
    void run() override;
    // One pass: the callback with its argument.
    virtual void runPass();

private:
    Callback callback_ = nullptr;
    void *arg_ = nullptr;
    std::atomic<int> period_{kPeriodMs};
    std::atomic<bool> stop_{false};
    std::atomic<bool> paused_{false};
    std::atomic<bool> parked_{false};
    std::atomic<bool> wakeForPass_{false};
    std::atomic<uint64_t> passes_{0};
    QMutex mutex_;
    QWaitCondition wake_;
};

#endif

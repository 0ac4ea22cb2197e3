// The console's periodic clock: once per period it has its targets'
// myTimeOutProc() run. The thread itself only counts time; each tick is
// queued to the GUI thread (where this object lives) and run there, so
// targets touch their widgets on the right thread. A tick that is still
// waiting (or running) is not queued again: ticks never pile up behind a
// modal box or a slow target.
#ifndef KESTRUN_MYTHREAD_H
#define KESTRUN_MYTHREAD_H

#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>

class MyThread : public QThread {
    Q_OBJECT
public:
    explicit MyThread(QObject *parent = nullptr);
    // Stops and joins the thread: Qt aborts on a QThread destroyed running.
    ~MyThread() override;

    // Milliseconds between ticks; creators set 1000, tests less. Read at
    // every turn.
    std::atomic<int> period{1000};
    std::atomic<bool> stopRequested{false};
    // Set (before startMyself) to tick the main window once it exists.
    bool driveMainWindow = false;
    // Dialogs with a myTimeOutProc() slot, called by name. Set them while
    // the thread is stopped; the pointers are read on the GUI thread only.
    QPointer<QObject> ruv1000Dlg;
    QPointer<QObject> ruv4000Dlg;
    QPointer<QObject> ruv6000Dlg;

    // Clears the stop request and starts the thread (inherited priority).
    void startMyself();

    // Loop turns so far; lets tests follow the thread without timing.
    uint64_t turnCount() const { return turns_.load(); }

    // Bound of the join in stopMyself(); the loop never blocks on anything
    // but its own interruptible sleep, so it ends at once.
    static constexpr int kJoinBoundMs = 5000;
    // The slot every target has; called by name, the classes come later.
    static constexpr const char *kTickSlot = "myTimeOutProc";

public slots:
    // Ends the loop (cutting its sleep short) and waits for the thread. A
    // tick already queued to the GUI thread is dropped. True when the
    // thread has finished.
    bool stopMyself();

signals:
    // Declared for the creators' connections; ticks are delivered by name.
    void OamTimeOutSignals();
    void Ruv1000TimeOutSignals();
    void Ruv4000TimeOutSignals();
    void Ruv6000TimeOutSignals();

protected:
    void run() override;
    // The main window, or null while it does not exist yet. A seam for
    // tests; the default asks mainWindow().
    virtual QObject *findMainWindow() const;
    // One tick for one target, on the GUI thread. A seam for tests; the
    // default calls the target's kTickSlot.
    virtual void tickTarget(QObject *target);

private:
    // Runs on the GUI thread: one tick for every target.
    void deliverTick();

    std::atomic<bool> tickPending_{false};
    std::atomic<uint64_t> turns_{0};
    QPointer<QObject> mainWindow_;  // found on a tick; called from the next one
    QMutex sleepMutex_;
    QWaitCondition sleepWake_;
};

#endif

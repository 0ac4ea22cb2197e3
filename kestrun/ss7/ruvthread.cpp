#include "ruvthread.h"

#include <QDeadlineTimer>

#include <algorithm>

#include "widgets/ruvmcpass.h"

RuvThread::RuvThread(QObject *parent) : QThread(parent) {}

RuvThread::~RuvThread()
{
    // Qt aborts on a running thread's destruction: never block here for
    // long, the owner released it already when it could not end.
    stopMyself();
    wait();
}

void RuvThread::startMyself()
{
    stop_ = false;
    start(QThread::InheritPriority);
}

void RuvThread::setPaused(bool paused)
{
    QMutexLocker lock(&mutex_);
    if (paused_ == paused)
        return;
    paused_ = paused;
    // Resumed: the pass starts now, not after what is left of the pause.
    if (!paused) {
        wakeForPass_ = true;
        wake_.wakeAll();
    }
}

void RuvThread::stopMyself()
{
    QMutexLocker lock(&mutex_);
    stop_ = true;
    requestInterruption();
    wake_.wakeAll();
}

bool RuvThread::stopAndRelease()
{
    stopMyself();
    if (QThread::currentThread() == this)
        return false;
    if (wait(QDeadlineTimer(kJoinBoundMs)))
        return true;
    // Still inside a call: it goes once it ends.
    setParent(nullptr);
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    // It may have ended between the wait and the connection.
    if (isFinished()) {
        disconnect(this, &QThread::finished, this, &QObject::deleteLater);
        deleteLater();
    }
    return false;
}

void RuvThread::runPass()
{
    if (callback_)
        callback_(arg_);
}

void RuvThread::run()
{
    for (;;) {
        {
            QMutexLocker lock(&mutex_);
            while (paused_ && !stop_) {
                parked_ = true;
                wake_.wait(&mutex_);
            }
            parked_ = false;
            wakeForPass_ = false;
            if (stop_)
                return;
        }
        {
            RuvMcPass pass(RuvMcGate::Kind::Periodic, [this] { return passAbandoned(); });
            runPass();
        }
        ++passes_;
        emit passFinished();
        QMutexLocker lock(&mutex_);
        if (!stop_ && !wakeForPass_ && !paused_)
            wake_.wait(&mutex_, static_cast<unsigned long>(std::max(0, period_.load())));
    }
}

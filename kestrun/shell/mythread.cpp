#include "mythread.h"

#include "oammainwindow.h"
#include "ruv.h"

#include <QDeadlineTimer>
#include <QMetaObject>

#include <algorithm>

MyThread::MyThread(QObject *parent) : QThread(parent) {}

MyThread::~MyThread() { stopMyself(); }

void MyThread::startMyself()
{
    stopRequested = false;
    start(QThread::InheritPriority);
}

bool MyThread::stopMyself()
{
    {
        QMutexLocker lock(&sleepMutex_);
        stopRequested = true;
        sleepWake_.wakeAll();
    }
    if (QThread::currentThread() == this)
        return false;
    return wait(QDeadlineTimer(kJoinBoundMs));
}

QObject *MyThread::findMainWindow() const { return mainWindow(); }

void MyThread::tickTarget(QObject *target)
{
    if (!QMetaObject::invokeMethod(target, kTickSlot, Qt::DirectConnection))
        qWarning("MyThread: %s has no slot %s()", target->metaObject()->className(), kTickSlot);
}

void MyThread::run()
{
    while (!stopRequested) {
        ++turns_;
        // One tick at a time: while one waits or runs, this turn's is dropped.
        if (!tickPending_.exchange(true))
            QMetaObject::invokeMethod(this, &MyThread::deliverTick, Qt::QueuedConnection);
        QMutexLocker lock(&sleepMutex_);
        if (!stopRequested)
            sleepWake_.wait(&sleepMutex_, static_cast<unsigned long>(std::max(0, period.load())));
    }
}

void MyThread::deliverTick()
{
    // A target may stop or even delete this thread from inside its tick.
    const QPointer<MyThread> self(this);
    if (!stopRequested) {
        if (mainWindow_) {
            tickTarget(mainWindow_);
        } else if (driveMainWindow) {
            // Found on this tick, called from the next one.
            mainWindow_ = findMainWindow();
        }
        for (QPointer<QObject> MyThread::*dlg : {&MyThread::ruv1000Dlg, &MyThread::ruv4000Dlg, &MyThread::ruv6000Dlg}) {
            if (!self)
                return;
            if (stopRequested)
                break;
            if (QObject *target = this->*dlg)
                tickTarget(target);
        }
    }
    // Cleared only now, so a target sitting in a modal box is not ticked
    // again from inside it.
    if (self)
        tickPending_ = false;
}

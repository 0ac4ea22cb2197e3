/*
 * Reads Net1 settings on a worker thread, in passes over one growing list. A pass copies the part
 * of the list not yet read, makes its blocking calls without the lock, then looks again.
 * passActive_ falls in the same locked section as the last look, so a request is either seen by
 * the running pass or starts the next one.
 */
#include "ruvgetnet1configthread.h"

#include <QMutexLocker>

#include <cstring>

#include <telvord.h>

#include "ruv.h"

namespace {
RuvGetNet1ConfigThread *theReader = nullptr;
}

RuvGetNet1ConfigThread *RuvGetNet1ConfigThread::instance()
{
    if (!theReader)
        theReader = new RuvGetNet1ConfigThread;
    return theReader;
}

RuvGetNet1ConfigThread::RuvGetNet1ConfigThread() : QThread(nullptr) {}

RuvGetNet1ConfigThread::~RuvGetNet1ConfigThread() = default;

void RuvGetNet1ConfigThread::appendRequest(int nodeNo, int brdNo, int brdType)
{
    QMutexLocker lock(&mutex_);
    // Keeps the stop count of this moment: queued at 2 and stopped to 3, the request no longer
    // matches and run skips it.
    queue_.append({nodeNo, brdNo, brdType, static_cast<unsigned char>(log2FileFlag), stops_});
    newWork_ = true;
}

void RuvGetNet1ConfigThread::startIfIdle()
{
    {
        QMutexLocker lock(&mutex_);
        if (passActive_)
            return;
        passActive_ = true;
    }
    // The previous pass has given up the queue; let its thread finish.
    wait();
    // start() does nothing on a thread still running; without the wait the pass would be lost
    // while passActive_ stays true.
    start(QThread::InheritPriority);
}

void RuvGetNet1ConfigThread::request(int nodeNo, int brdNo, int brdType)
{
    RuvGetNet1ConfigThread *reader = instance();
    reader->appendRequest(nodeNo, brdNo, brdType);
    reader->startIfIdle();
}

bool RuvGetNet1ConfigThread::stopInstance(int boundMs)
{
    if (!theReader)
        return true;
    ++theReader->stops_;
    return theReader->wait(static_cast<unsigned long>(boundMs < 0 ? 0 : boundMs));
}

void RuvGetNet1ConfigThread::run()
{
    int read = 0;
    for (;;) {
        QList<Request> sweep;
        {
            QMutexLocker lock(&mutex_);
            if (!newWork_) {
                // Everything up to here was read: the pass ends.
                queue_.clear();
                newWork_ = false;
                passActive_ = false;
                return;
            }
            newWork_ = false;
            sweep = queue_.mid(read);
            // The list is cleared only at the end of a pass, so read is the index of the first
            // entry not taken: after 3 entries, 2 more form a sweep of entries 3 and 4.
            read = queue_.size();
        }
        for (const Request &r : sweep) {
            if (r.stops != stops_)
                continue;  // queued before a stop
            char address[32] = {};
            int32_t port = 0;
            if (OAM_mc_getnet1conncfg(r.nodeNo & 0xFF, r.brdNo & 0xFF, r.brdType & 0xFF, address, &port, r.logFlag) !=
                    0 ||
                r.stops != stops_)
                continue;
            const QString ip = QString::fromLatin1(address, static_cast<int>(strnlen(address, sizeof address)));
            // Through uint32_t, so that a negative port is not sign-extended where ulong has 64
            // bits.
            const auto portValue = static_cast<ulong>(static_cast<uint32_t>(port));
            // Emitted on the GUI thread, where the reader and its receivers
            // live: a dialog closing meanwhile then never leaves a queued
            // call of its connection behind.
            QMetaObject::invokeMethod(
                this, [this, r, ip, portValue] { emit sendCetNet1ConfigData(r.nodeNo, r.brdNo, r.brdType, ip, portValue); },
                Qt::QueuedConnection);
        }
    }
}

// The process-wide Net1 reader: reads a board's Net1 connect setting (address
// and port) for every queued (node, board, board type) request, one after
// another, and reports each successful read with sendCetNet1ConfigData on the
// GUI thread. A failed read is reported by no signal. Receivers keep only the
// answers for their own board.
#ifndef KESTRUN_RUVGETNET1CONFIGTHREAD_H
#define KESTRUN_RUVGETNET1CONFIGTHREAD_H

#include <QList>
#include <QMutex>
#include <QString>
#include <QThread>

#include <atomic>

class RuvGetNet1ConfigThread : public QThread {
    Q_OBJECT
public:
    // The one reader, created on the first call (GUI thread only); never
    // destroyed while the process runs.
    static RuvGetNet1ConfigThread *instance();

    // Queues a request; does not start the reader.
    void appendRequest(int nodeNo, int brdNo, int brdType);
    // Starts a pass unless one is running. A pass that is ending takes the
    // requests queued before its last look at the queue; a later request
    // makes this start a new pass, so no request is left unread.
    void startIfIdle();
    // appendRequest, then startIfIdle: what every caller does.
    static void request(int nodeNo, int brdNo, int brdType);

    // At a main window's end: nothing queued so far is read any more (the
    // read under way is not reported) and the pass is waited for up to
    // boundMs; a reader still blocked in Telvord then is left to end by
    // itself. A later request is read as usual: the stop belongs to the
    // window that made it, not to the process. Nothing when no reader was
    // made.
    static bool stopInstance(int boundMs);

signals:
    void sendCetNet1ConfigData(int nodeno, int brdno, int brdtype, QString ip, ulong port);

protected:
    void run() override;

private:
    RuvGetNet1ConfigThread();
    ~RuvGetNet1ConfigThread() override;

    struct Request {
        int nodeNo;
        int brdNo;
        int brdType;
        unsigned char logFlag;  // taken on the GUI thread at queuing
        unsigned stops;         // stops_ at queuing: a later stop drops it
    };

    QMutex mutex_;
    QList<Request> queue_;    // guarded by mutex_
    bool newWork_ = false;    // guarded by mutex_
    bool passActive_ = false; // guarded by mutex_: a pass owns the queue
    std::atomic<unsigned> stops_{0};
};

#endif

// The console's event thread: fetches Telvord's events one at a time and
// turns each into a Qt signal for receivers on the GUI thread.
//
// Receivers of the OamEventProcessor signals connect with
// Qt::BlockingQueuedConnection: the thread fetches the next event only after
// every slot of the current one has returned, so the data pointer (Telvord's
// own event data) stays valid for them. Such a connection deadlocks when the
// receiver lives in the event thread itself; receivers belong on the GUI
// thread. The EventProcessor signals are delivered without waiting.
#ifndef KESTRUN_OAMEVENTPROCESSOR_H
#define KESTRUN_OAMEVENTPROCESSOR_H

#include <QMetaType>
#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>

#include "telvord.h"

Q_DECLARE_METATYPE(const OAM_EVT_DATA *)
Q_DECLARE_METATYPE(const M3GED_BRD_CONN_STATUS *)
Q_DECLARE_METATYPE(const M3GED_BRD_STATINFO *)
Q_DECLARE_METATYPE(const RUVDEV_STATINFO *)
Q_DECLARE_METATYPE(M3GED_BRD_STATINFO)

// Registers the event argument types for queued connections; instance()
// calls it, so receivers that connect after instance() need nothing more.
void registerEventMetaTypes();

// A link-fail event that did not say what became of the registration.
constexpr int kLinkRegUnknown = -1;

// Carries the signals that must not make the event thread wait.
class EventProcessor : public QObject {
    Q_OBJECT
public:
    explicit EventProcessor(QObject *parent = nullptr);

signals:
    void SARNIK_MC_LINKOK();
    // registration: OAM_LINK_REG_* of the connection that ended, or
    // kLinkRegUnknown; mcResult: the result the MC gave with a refusal.
    void SARNIK_MC_LINKFAIL(int registration, int mcResult);
    // Points at OamEventProcessor::m3gConnStatusBuf. Read it in the slot: it
    // is emitted right before the blocking RUV_EVT_M3G_BRD_CONN_STATUS, so as
    // long as a blocking receiver of that signal exists on the same thread,
    // this queued slot runs before the buffer can be overwritten.
    void M3G_BRD_CONN_STATUS_EVENT(void *status);
    // Declared for receivers that may come; nothing emits them.
    void RUV_EVT_FT_COM(const OAM_EVT_DATA *data);
    void RUV_EVT_UPDATEFM_COM(const OAM_EVT_DATA *data);
    void M3G_BRD_STATINFO_EVENT(M3GED_BRD_STATINFO info);
};

class OamEventProcessor;

// How one event is handed on. The routing of every event type lives in one
// table (eventSignalFor); run() only carries out what it returns.
struct EventRoute {
    enum Kind {
        Drop,           // not handled: nothing is emitted
        Data,           // dataSignal with Telvord's event data
        DevStatInfo,    // statSignal with the event data (event 12)
        LinkOk,         // EventProcessor::SARNIK_MC_LINKOK
        LinkFail,       // EventProcessor::SARNIK_MC_LINKFAIL
        M3gConnStatus,  // copy into m3gConnStatusBuf, then both signals
        M3gStatInfo,    // copy into m3gStatInfoBuf, then its signal
    };
    using DataSignal = void (OamEventProcessor::*)(const OAM_EVT_DATA *);
    using StatSignal = void (OamEventProcessor::*)(const RUVDEV_STATINFO *);

    Kind kind = Drop;
    DataSignal dataSignal = nullptr;
    StatSignal statSignal = nullptr;
};

// The route of an event of this type; devType is the DEV_TYPE of an event 12
// (the 16-bit word at byte 2 of its data) and ignored for other types. Types
// and device types the console does not handle give Drop.
EventRoute eventSignalFor(int type, int devType);

// Name of the signal a route raises ("" for Drop); for logs and tests.
QByteArray eventRouteSignalName(const EventRoute &route);

class OamEventProcessor : public QThread {
    Q_OBJECT
public:
    // The one processor, created on first use (not started); every call
    // counts a reference.
    static OamEventProcessor *instance();
    // Drops a reference; the last one deletes the processor.
    static void releaseInstance();
    // Creates the processor when there is none, counting no reference.
    static void createInstance();

    EventProcessor *eventProcessor() const { return eventProcessor_; }

    static void msleep(unsigned long ms) { QThread::msleep(ms); }
    static void sleep(unsigned long s) { QThread::sleep(s); }

    // Bound used by stopThread(): longer than one event wait (1000 ms).
    static constexpr int kStopWaitMs = 3000;
    // A wait that fails sooner than this (Telvord not initialised) is
    // followed by a pause of kIdlePauseMs, so the thread never spins.
    static constexpr int kEarlyFailMs = 900;
    static constexpr int kIdlePauseMs = 200;

    // Quiescing, for the GUI thread around OAM_Api_Uninit: after quiesce()
    // returns no emit carrying Telvord's data is in flight, and events with
    // data are dropped until resume(). Link-up/down signals still pass.
    // quiesce() keeps the GUI thread's events turning while it waits, so a
    // blocking emit in flight can finish.
    void quiesce();
    void resume();
    bool isQuiescing() const { return quiescing_.load(); }

    // Loop turns (one per event wait); lets tests see the thread does not spin.
    uint64_t turnCount() const { return turns_.load(); }

    // Bytes of the last event 10 and 11, copied out of Telvord's data.
    unsigned char m3gConnStatusBuf[9] = {};
    unsigned char m3gStatInfoBuf[44] = {};

public slots:
    void start(QThread::Priority priority);
    void start() { start(QThread::InheritPriority); }
    // Asks the loop to end and waits for it up to timeoutMs. Called on the
    // GUI thread it keeps that thread's events turning meanwhile, so an emit
    // blocked on a GUI receiver can finish. True when the thread has ended;
    // false leaves it running (it is never deleted while it runs).
    bool stopThread(int timeoutMs = kStopWaitMs);

signals:
    void RUV_EVT_FT_COM(const OAM_EVT_DATA *data);
    void RUV_EVT_UPDATEFM_COM(const OAM_EVT_DATA *data);
    void RUV_EVT_GETUSER_COM(const OAM_EVT_DATA *data);
    void RUV_EVT_GETLOG_COM(const OAM_EVT_DATA *data);
    void RUV_EVT_SPAN_ALARM(const OAM_EVT_DATA *data);
    void RUV_EVT_DCH_ALARM(const OAM_EVT_DATA *data);
    void RUV_EVT_S7LINK_ALARM(const OAM_EVT_DATA *data);
    void RUV_EVT_M3G_BRD_CONN_STATUS(const M3GED_BRD_CONN_STATUS *status);
    void RUV_EVT_M3G_BRD_STATINFO(const M3GED_BRD_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_M3GC(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_RUV4000(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_RUV1000(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_DSP(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_XOIP(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_M3G(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_TRUNK(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_PRI(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_SS7(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_SIP(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_AG_FXO(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_AG_FXS(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_SPANCALL(const RUVDEV_STATINFO *info);
    void RUV_EVT_GETDEVSTATINFO_SIP_TRUNK(const RUVDEV_STATINFO *info);
    void RUV_EVT_SIPSTACK_STATUS(const OAM_EVT_DATA *data);
    void RUV_EVT_COM_SETMIXPARM(const OAM_EVT_DATA *data);
    void RUV_EVT_COM_GETMIXPARM(const OAM_EVT_DATA *data);
    void RUV_EVT_COM_SET_SIP_TRUNK(const OAM_EVT_DATA *data);
    void RUV_EVT_COM_GET_SIP_TRUNK(const OAM_EVT_DATA *data);
    void Ruv_EVT_COM_NET1_CFG(const OAM_EVT_DATA *data);
    void Ruv_EVT_COM_PING(const OAM_EVT_DATA *data);
    void Ruv_EVT_COM_PING_RESULT(const OAM_EVT_DATA *data);
    void Ruv_EVT_COM_PING_STATINFO(const OAM_EVT_DATA *data);
    void Ruv_EVT_COM_GETGATEWAYSTATUS(const OAM_EVT_DATA *data);
    void Ruv_EVT_COM_GATEWAYSTATUS(const OAM_EVT_DATA *data);
    void Ruv_EVT_TEMPDET_ALARM(const OAM_EVT_DATA *data);
    void Ruv_EVT_MOB_SQ_IND(const OAM_EVT_DATA *data);
    // An answer that could not be delivered: the payload's EVT_DATA_ERROR_INFO
    // names its event and device types, result the MC's or the library's reason.
    void RUV_EVT_DATA_ERROR(const OAM_EVT_DATA *data);

protected:
    void run() override;

private:
    OamEventProcessor();
    ~OamEventProcessor() override;

    // Hands one fetched event on (the event is the thread's current one).
    void dispatch(int type);
    void pauseIdle();

    EventProcessor *eventProcessor_ = nullptr;
    int refCount = 0;
    std::atomic<bool> stopRequested{false};
    std::atomic<bool> quiescing_{false};
    std::atomic<uint64_t> turns_{0};
    QMutex emitMutex_;   // held by the thread from the quiescing check to the end of its emits
    QMutex pauseMutex_;  // guards the idle pause so a stop can cut it short
    QWaitCondition pauseWake_;
};

#endif

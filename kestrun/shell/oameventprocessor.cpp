/*
 * Runs the loop that takes Telvord's events one at a time and raises the Qt signal that a routing
 * table names for the event. run() waits for an event, dispatch() looks up its route with
 * eventSignalFor() and emits, and the loop goes back to waiting. The processor is shared by
 * reference count, and the last release stops the thread before deleting the object. A stop
 * request is paired with its wake-up under pauseMutex_, while emitMutex_ spans the emits that hand
 * on event data, so that quiesce() can wait them out.
 */
#include "oameventprocessor.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QMetaMethod>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

OamEventProcessor *g_processor = nullptr;
// Guards g_processor and the reference count. It is not recursive, so it must not be held while
// slots that call instance() may run.
QMutex g_processorMutex;

// Any device type: rows for events other than 12.
constexpr int kAnyDev = -1;

struct RouteRow {
    int type;
    // kAnyDev equals the -1 that devTypeOf() gives for short data. The event 12 rows all name a
    // device type, so such an event matches none of them and is dropped.
    int devType;
    EventRoute route;
};

using P = OamEventProcessor;
using K = EventRoute;

// Every event the console handles, and where it goes.
const RouteRow kRoutes[] = {
    {EVT_FT_COM, kAnyDev, {K::Data, &P::RUV_EVT_FT_COM, nullptr}},
    {EVT_UPDATEFM_COM, kAnyDev, {K::Data, &P::RUV_EVT_UPDATEFM_COM, nullptr}},
    {EVT_GETUSER_COM, kAnyDev, {K::Data, &P::RUV_EVT_GETUSER_COM, nullptr}},
    {EVT_GETLOG_COM, kAnyDev, {K::Data, &P::RUV_EVT_GETLOG_COM, nullptr}},
    {EVT_MC_LINKOK, kAnyDev, {K::LinkOk, nullptr, nullptr}},
    {EVT_MC_LINKFAIL, kAnyDev, {K::LinkFail, nullptr, nullptr}},
    {EVT_SPAN_ALARM, kAnyDev, {K::Data, &P::RUV_EVT_SPAN_ALARM, nullptr}},
    {EVT_DCH_ALARM, kAnyDev, {K::Data, &P::RUV_EVT_DCH_ALARM, nullptr}},
    {EVT_S7LINK_ALARM, kAnyDev, {K::Data, &P::RUV_EVT_S7LINK_ALARM, nullptr}},
    {EVT_M3G_BRD_CONN_STATUS, kAnyDev, {K::M3gConnStatus, nullptr, nullptr}},
    {EVT_M3G_BRD_STATINFO, kAnyDev, {K::M3gStatInfo, nullptr, nullptr}},
    {EVT_GETRUVDEV_STATINFO, 2, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_M3GC}},
    {EVT_GETRUVDEV_STATINFO, 3, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_RUV4000}},
    {EVT_GETRUVDEV_STATINFO, 8, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_RUV4000}},
    {EVT_GETRUVDEV_STATINFO, 4, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_RUV1000}},
    {EVT_GETRUVDEV_STATINFO, 21, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_DSP}},
    {EVT_GETRUVDEV_STATINFO, 22, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_XOIP}},
    {EVT_GETRUVDEV_STATINFO, 23, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_M3G}},
    {EVT_GETRUVDEV_STATINFO, 31, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_TRUNK}},
    {EVT_GETRUVDEV_STATINFO, 38, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_SPANCALL}},
    {EVT_GETRUVDEV_STATINFO, 41, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_PRI}},
    {EVT_GETRUVDEV_STATINFO, 42, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_SS7}},
    {EVT_GETRUVDEV_STATINFO, 43, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_SIP}},
    {EVT_GETRUVDEV_STATINFO, 44, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_SIP_TRUNK}},
    {EVT_GETRUVDEV_STATINFO, 61, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_AG_FXO}},
    {EVT_GETRUVDEV_STATINFO, 62, {K::DevStatInfo, nullptr, &P::RUV_EVT_GETDEVSTATINFO_AG_FXS}},
    {EVT_TEMPDET_ALARM, kAnyDev, {K::Data, &P::Ruv_EVT_TEMPDET_ALARM, nullptr}},
    {EVT_SIPSTACK_STATUS, kAnyDev, {K::Data, &P::RUV_EVT_SIPSTACK_STATUS, nullptr}},
    {EVT_MOB_SQ_IND, kAnyDev, {K::Data, &P::Ruv_EVT_MOB_SQ_IND, nullptr}},
    {EVT_COM_SETMIXPARM, kAnyDev, {K::Data, &P::RUV_EVT_COM_SETMIXPARM, nullptr}},
    {EVT_COM_GETMIXPARM, kAnyDev, {K::Data, &P::RUV_EVT_COM_GETMIXPARM, nullptr}},
    {EVT_COM_SETTRUNKGRP_CFG, kAnyDev, {K::Data, &P::RUV_EVT_COM_SET_SIP_TRUNK, nullptr}},
    {EVT_COM_GETTRUNKGRP_CFG, kAnyDev, {K::Data, &P::RUV_EVT_COM_GET_SIP_TRUNK, nullptr}},
    {EVT_COM_GETNET1_CFG, kAnyDev, {K::Data, &P::Ruv_EVT_COM_NET1_CFG, nullptr}},
    {EVT_COM_PING, kAnyDev, {K::Data, &P::Ruv_EVT_COM_PING, nullptr}},
    {EVT_COM_PING_RESULT, kAnyDev, {K::Data, &P::Ruv_EVT_COM_PING_RESULT, nullptr}},
    {EVT_COM_PING_STATINFO, kAnyDev, {K::Data, &P::Ruv_EVT_COM_PING_STATINFO, nullptr}},
    {EVT_COM_GETGATEWAYSTATUS, kAnyDev, {K::Data, &P::Ruv_EVT_COM_GETGATEWAYSTATUS, nullptr}},
    {EVT_COM_GATEWAYSTATUS, kAnyDev, {K::Data, &P::Ruv_EVT_COM_GATEWAYSTATUS, nullptr}},
    {EVT_DATA_ERROR, kAnyDev, {K::Data, &P::RUV_EVT_DATA_ERROR, nullptr}},
};

// DEV_TYPE of an event 12: the 16-bit word at byte 2 of its data; -1 when
// the data is too short to hold it.
int devTypeOf(const void *data, int len)
{
    // The word fills bytes 2 and 3, so 4 bytes are the least that hold it.
    if (!data || len < 4)
        return -1;
    uint16_t dt = 0;
    // Copied bytewise, as the data may not be aligned for a 16-bit read. On a little-endian
    // machine the hex bytes 17 00 give 23, which selects the M3G row.
    std::memcpy(&dt, static_cast<const unsigned char *>(data) + 2, sizeof dt);
    return dt;
}

// Copies at most bufLen bytes of the current event's data into buf.
void copyEventData(unsigned char *buf, size_t bufLen)
{
    const void *data = OAM_sr_getevtdatap();
    const int len = OAM_sr_getevtlen();
    // A longer event is cut to the buffer, and a shorter one leaves the rest of buf as it was: 60
    // bytes into a buffer of 44 copy 44, while 10 bytes change only the first 10. Testing len
    // first keeps a negative length out of the cast.
    if (data && len > 0)
        std::memcpy(buf, data, std::min(bufLen, static_cast<size_t>(len)));
}

}  // namespace

// The strings use Qt's normalised spelling, with no space before the star, because queued calls
// may look argument types up by that name.
void registerEventMetaTypes()
{
    qRegisterMetaType<const OAM_EVT_DATA *>("const OAM_EVT_DATA*");
    qRegisterMetaType<const M3GED_BRD_CONN_STATUS *>("const M3GED_BRD_CONN_STATUS*");
    qRegisterMetaType<const M3GED_BRD_STATINFO *>("const M3GED_BRD_STATINFO*");
    qRegisterMetaType<const RUVDEV_STATINFO *>("const RUVDEV_STATINFO*");
    qRegisterMetaType<M3GED_BRD_STATINFO>("M3GED_BRD_STATINFO");
}

EventRoute eventSignalFor(int type, int devType)
{
    // The first matching row wins. Event 12 with device type 8 gives the RUV4000 signal, and with
    // device type 5 it falls through to the default route, Drop.
    for (const RouteRow &row : kRoutes) {
        if (row.type == type && (row.devType == kAnyDev || row.devType == devType))
            return row.route;
    }
    return {};
}

QByteArray eventRouteSignalName(const EventRoute &route)
{
    switch (route.kind) {
    case K::Drop:
        return {};
    case K::Data:
        return QMetaMethod::fromSignal(route.dataSignal).name();
    case K::DevStatInfo:
        return QMetaMethod::fromSignal(route.statSignal).name();
    case K::LinkOk:
        return QMetaMethod::fromSignal(&EventProcessor::SARNIK_MC_LINKOK).name();
    case K::LinkFail:
        return QMetaMethod::fromSignal(&EventProcessor::SARNIK_MC_LINKFAIL).name();
    // This route raises two signals; only the blocking one is named here.
    case K::M3gConnStatus:
        return QMetaMethod::fromSignal(&P::RUV_EVT_M3G_BRD_CONN_STATUS).name();
    case K::M3gStatInfo:
        return QMetaMethod::fromSignal(&P::RUV_EVT_M3G_BRD_STATINFO).name();
    }
    return {};
}

EventProcessor::EventProcessor(QObject *parent) : QObject(parent) {}

// The EventProcessor belongs to the thread that creates the processor, not to the event thread,
// and has no parent, so the destructor deletes it.
OamEventProcessor::OamEventProcessor() : eventProcessor_(new EventProcessor) {}

OamEventProcessor::~OamEventProcessor() { delete eventProcessor_; }

OamEventProcessor *OamEventProcessor::instance()
{
    QMutexLocker lock(&g_processorMutex);
    if (!g_processor) {
        registerEventMetaTypes();
        g_processor = new OamEventProcessor;
    }
    // Counted under the same lock as the lookup, so a release that is stopping the thread sees the
    // new reference when it checks again.
    ++g_processor->refCount;
    return g_processor;
}

void OamEventProcessor::releaseInstance()
{
    QMutexLocker lock(&g_processorMutex);
    // A surplus release does nothing, so the count never drops below 0 and a processor from
    // createInstance() that was never counted is not deleted here.
    if (!g_processor || g_processor->refCount < 1)
        return;
    if (--g_processor->refCount > 0)
        return;
    OamEventProcessor *last = g_processor;
    lock.unlock();  // stopping may run slots, which may ask for the instance
    // A thread that does not end in time is kept (and reused), never
    // destroyed while it runs.
    if (last->isRunning() && !last->stopThread())
        return;
    lock.relock();
    // An instance() call may have taken a reference while the lock was open; the object must then
    // stay.
    if (g_processor == last && last->refCount == 0) {
        g_processor = nullptr;
        delete last;
    }
}

void OamEventProcessor::createInstance()
{
    QMutexLocker lock(&g_processorMutex);
    if (!g_processor) {
        registerEventMetaTypes();
        g_processor = new OamEventProcessor;
    }
}

void OamEventProcessor::start(QThread::Priority priority)
{
    // Cleared before the thread starts; a request left from an earlier stop would end run() at
    // once.
    stopRequested = false;
    QThread::start(priority);
}

bool OamEventProcessor::stopThread(int timeoutMs)
{
    {
        // pauseIdle() tests the flag under this mutex, so the wake-up cannot fall between its test
        // and its wait. Only the idle pause is cut short; an event wait under way runs to its own
        // end.
        QMutexLocker lock(&pauseMutex_);
        stopRequested = true;
        pauseWake_.wakeAll();
    }
    // A thread cannot wait for itself. The request stays set, and the loop ends once the current
    // dispatch returns.
    if (QThread::currentThread() == this)
        return false;
    const bool guiThread = QCoreApplication::instance() &&
                           QThread::currentThread() == QCoreApplication::instance()->thread();
    QDeadlineTimer deadline(timeoutMs);
    // Waits in slices of at most 20 ms so that GUI events get their turn in between. With 7 ms
    // left, the slice is 7 ms.
    while (!wait(QDeadlineTimer(std::min<qint64>(20, std::max<qint64>(0, deadline.remainingTime()))))) {
        if (deadline.hasExpired())
            return false;
        // A blocking emit waits for a slot on this thread; let it run.
        if (guiThread)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
    return true;
}

void OamEventProcessor::quiesce()
{
    // Tried repeatedly rather than locked outright: the event thread may hold the mutex while a
    // blocking emit waits for a slot on this thread, and a plain lock would keep that slot from
    // running. For the same reason, do not call this from such a slot.
    quiescing_ = true;
    // Once the lock is free, no emit is in flight, and every later one sees
    // the flag before it starts.
    while (!emitMutex_.tryLock())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The flag alone holds back later emits, so the lock need not be kept.
    emitMutex_.unlock();
}

// Events dropped in the meantime are not replayed.
void OamEventProcessor::resume() { quiescing_ = false; }

void OamEventProcessor::pauseIdle()
{
    QMutexLocker lock(&pauseMutex_);
    if (!stopRequested)
        pauseWake_.wait(&pauseMutex_, kIdlePauseMs);
}

void OamEventProcessor::run()
{
    while (!stopRequested) {
        ++turns_;
        QElapsedTimer waited;
        waited.start();
        // Nonzero means there is no event to read. A failure after 5 ms is followed by the 200 ms
        // pause, whereas a wait that lasted its full 1000 ms goes straight into the next turn.
        if (OAM_sr_waitevt(1000) != 0) {
            // Telvord not initialised fails at once: do not spin.
            if (waited.elapsed() < kEarlyFailMs)
                pauseIdle();
            continue;
        }
        dispatch(OAM_sr_getevttype());
    }
}

void OamEventProcessor::dispatch(int type)
{
    void *data = OAM_sr_getevtdatap();
    const int devType = type == EVT_GETRUVDEV_STATINFO ? devTypeOf(data, OAM_sr_getevtlen()) : -1;
    const EventRoute route = eventSignalFor(type, devType);

    // The link signals carry values, not Telvord's data, and go out queued:
    // they need no guard, and a reconnect must still see them while the GUI
    // quiesces.
    if (route.kind == K::LinkOk) {
        emit eventProcessor_->SARNIK_MC_LINKOK();
        return;
    }
    if (route.kind == K::LinkFail) {
        OAM_LINKFAIL_INFO info{};
        int registration = kLinkRegUnknown;
        // Data too short for the whole structure is not read in part: the signal then carries
        // kLinkRegUnknown and 0.
        if (data && OAM_sr_getevtlen() >= static_cast<int>(sizeof info)) {
            std::memcpy(&info, data, sizeof info);
            registration = info.regState;
        }
        emit eventProcessor_->SARNIK_MC_LINKFAIL(registration, registration == kLinkRegUnknown ? 0 : info.mcResult);
        return;
    }
    if (route.kind == K::Drop)
        return;

    // Held until the function returns, and so through every blocking slot.
    QMutexLocker emitting(&emitMutex_);
    // Tested under the lock. Tested before it, quiesce() could return between the test and the
    // emit, and the data could be freed under a receiver.
    if (quiescing_)
        return;  // Telvord is about to free this data
    switch (route.kind) {
    case K::Data:
        emit(this->*route.dataSignal)(static_cast<const OAM_EVT_DATA *>(data));
        break;
    case K::DevStatInfo:
        emit(this->*route.statSignal)(static_cast<const RUVDEV_STATINFO *>(data));
        break;
    case K::M3gConnStatus:
        // Cleared first so that nothing of the previous event remains: a 4-byte event leaves bytes
        // 4 to 8 zero.
        std::memset(m3gConnStatusBuf, 0, sizeof m3gConnStatusBuf);
        copyEventData(m3gConnStatusBuf, sizeof m3gConnStatusBuf);
        emit eventProcessor_->M3G_BRD_CONN_STATUS_EVENT(m3gConnStatusBuf);
        emit RUV_EVT_M3G_BRD_CONN_STATUS(reinterpret_cast<const M3GED_BRD_CONN_STATUS *>(m3gConnStatusBuf));
        break;
    case K::M3gStatInfo:
        // Not cleared first: a short event leaves the rest of the last copy.
        copyEventData(m3gStatInfoBuf, sizeof m3gStatInfoBuf);
        // Receivers get the member copy, so all 44 bytes can be read even when the event held
        // fewer.
        emit RUV_EVT_M3G_BRD_STATINFO(reinterpret_cast<const M3GED_BRD_STATINFO *>(m3gStatInfoBuf));
        break;
    // Drop and the two link kinds have already returned above.
    default:
        break;
    }
}

// The event thread: the routing table on its own, then the thread against
// the in-process stand-in MC, with every receiver on the GUI thread.
#include "oameventprocessor.h"
#include "mythread.h"

#include "alarms.h"
#include "families.h"
#include "m3g_model.h"
#include "mc_rig.h"
#include "net_model.h"
#include "voip_model.h"
#include "wire.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSet>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <optional>
#include <utility>
#include <vector>

namespace {

using P = OamEventProcessor;

// ---- Routing -------------------------------------------------------------------

struct RouteCase {
    // An EVT_ code passed to eventSignalFor(). Values without a handler, such as 17 or -1, are
    // allowed and must come back as a drop.
    int type;
    // Second argument of eventSignalFor(). -1 stands for no device type, either because the event
    // carries none or because its data was too short to hold one.
    int devType;
    const char *signal;  // "" when the event is dropped
};

// Two tests read this table. The first checks each row against the routing function, and the
// second takes the signal column as the set of reachable signals. A new signal on the thread class
// therefore needs a row here, or EverySignalOfTheThreadIsRaisedBySomeEvent fails.
const RouteCase kRouteCases[] = {
    {EVT_FT_COM, -1, "RUV_EVT_FT_COM"},
    {EVT_UPDATEFM_COM, -1, "RUV_EVT_UPDATEFM_COM"},
    {EVT_GETUSER_COM, -1, "RUV_EVT_GETUSER_COM"},
    {EVT_GETLOG_COM, -1, "RUV_EVT_GETLOG_COM"},
    {EVT_MC_LINKOK, -1, "SARNIK_MC_LINKOK"},
    {EVT_MC_LINKFAIL, -1, "SARNIK_MC_LINKFAIL"},
    {EVT_SPAN_ALARM, -1, "RUV_EVT_SPAN_ALARM"},
    {EVT_DCH_ALARM, -1, "RUV_EVT_DCH_ALARM"},
    {EVT_S7LINK_ALARM, -1, "RUV_EVT_S7LINK_ALARM"},
    {EVT_M3G_BRD_CONN_STATUS, -1, "RUV_EVT_M3G_BRD_CONN_STATUS"},
    {EVT_M3G_BRD_STATINFO, -1, "RUV_EVT_M3G_BRD_STATINFO"},
    {EVT_GETRUVDEV_STATINFO, 2, "RUV_EVT_GETDEVSTATINFO_M3GC"},
    {EVT_GETRUVDEV_STATINFO, 3, "RUV_EVT_GETDEVSTATINFO_RUV4000"},
    {EVT_GETRUVDEV_STATINFO, 8, "RUV_EVT_GETDEVSTATINFO_RUV4000"},
    {EVT_GETRUVDEV_STATINFO, 4, "RUV_EVT_GETDEVSTATINFO_RUV1000"},
    {EVT_GETRUVDEV_STATINFO, 21, "RUV_EVT_GETDEVSTATINFO_DSP"},
    {EVT_GETRUVDEV_STATINFO, 22, "RUV_EVT_GETDEVSTATINFO_XOIP"},
    {EVT_GETRUVDEV_STATINFO, 23, "RUV_EVT_GETDEVSTATINFO_M3G"},
    {EVT_GETRUVDEV_STATINFO, 31, "RUV_EVT_GETDEVSTATINFO_TRUNK"},
    {EVT_GETRUVDEV_STATINFO, 38, "RUV_EVT_GETDEVSTATINFO_SPANCALL"},
    {EVT_GETRUVDEV_STATINFO, 41, "RUV_EVT_GETDEVSTATINFO_PRI"},
    {EVT_GETRUVDEV_STATINFO, 42, "RUV_EVT_GETDEVSTATINFO_SS7"},
    {EVT_GETRUVDEV_STATINFO, 43, "RUV_EVT_GETDEVSTATINFO_SIP"},
    {EVT_GETRUVDEV_STATINFO, 44, "RUV_EVT_GETDEVSTATINFO_SIP_TRUNK"},
    {EVT_GETRUVDEV_STATINFO, 61, "RUV_EVT_GETDEVSTATINFO_AG_FXO"},
    {EVT_GETRUVDEV_STATINFO, 62, "RUV_EVT_GETDEVSTATINFO_AG_FXS"},
    {EVT_TEMPDET_ALARM, -1, "Ruv_EVT_TEMPDET_ALARM"},
    {EVT_SIPSTACK_STATUS, -1, "RUV_EVT_SIPSTACK_STATUS"},
    {EVT_MOB_SQ_IND, -1, "Ruv_EVT_MOB_SQ_IND"},
    {EVT_COM_SETMIXPARM, -1, "RUV_EVT_COM_SETMIXPARM"},
    {EVT_COM_GETMIXPARM, -1, "RUV_EVT_COM_GETMIXPARM"},
    {EVT_COM_SETTRUNKGRP_CFG, -1, "RUV_EVT_COM_SET_SIP_TRUNK"},
    {EVT_COM_GETTRUNKGRP_CFG, -1, "RUV_EVT_COM_GET_SIP_TRUNK"},
    {EVT_COM_GETNET1_CFG, -1, "Ruv_EVT_COM_NET1_CFG"},
    {EVT_COM_PING, -1, "Ruv_EVT_COM_PING"},
    {EVT_COM_PING_RESULT, -1, "Ruv_EVT_COM_PING_RESULT"},
    {EVT_COM_PING_STATINFO, -1, "Ruv_EVT_COM_PING_STATINFO"},
    {EVT_COM_GETGATEWAYSTATUS, -1, "Ruv_EVT_COM_GETGATEWAYSTATUS"},
    {EVT_COM_GATEWAYSTATUS, -1, "Ruv_EVT_COM_GATEWAYSTATUS"},
    {EVT_DATA_ERROR, -1, "RUV_EVT_DATA_ERROR"},
    // The device type matters for event 12 only.
    {EVT_SPAN_ALARM, 3, "RUV_EVT_SPAN_ALARM"},
    {EVT_GETLOG_COM, 8, "RUV_EVT_GETLOG_COM"},
    // Dropped: types the console does not handle ...
    {EVT_FMTFLASH_COM, -1, ""},
    {EVT_SPANCH_BLOCKED, -1, ""},
    {EVT_SPANCH_UNBLOCKED, -1, ""},
    {EVT_FUNDET_ALARM, -1, ""},
    {17, -1, ""},
    {EVT_MOB_SETSMSC, -1, ""},
    {EVT_MOB_GETSMSC, -1, ""},
    {EVT_COM_GETBRDSTATUS, -1, ""},
    {EVT_COM_GETMOBILEMODS, -1, ""},
    {EVT_COM_GETCPUUSAGE, -1, ""},
    {-1, -1, ""},
    // ... and statistics of device types without a receiver (-1: data too short).
    {EVT_GETRUVDEV_STATINFO, 0, ""},
    {EVT_GETRUVDEV_STATINFO, 1, ""},
    {EVT_GETRUVDEV_STATINFO, 5, ""},
    {EVT_GETRUVDEV_STATINFO, 24, ""},
    {EVT_GETRUVDEV_STATINFO, 45, ""},
    {EVT_GETRUVDEV_STATINFO, 63, ""},
    {EVT_GETRUVDEV_STATINFO, 0x0103, ""},
    {EVT_GETRUVDEV_STATINFO, -1, ""},
};

TEST(EventRouting, EachEventGoesToItsSignalOrIsDropped)
{
    for (const RouteCase &c : kRouteCases) {
        // Names the failing row, since all rows share the same two expectations.
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", device type " << c.devType);
        const EventRoute route = eventSignalFor(c.type, c.devType);
        EXPECT_EQ(eventRouteSignalName(route).toStdString(), c.signal);
        // Checks both directions: a dropped event has an empty name, and a route with a name is
        // not marked as Drop.
        EXPECT_EQ(route.kind == EventRoute::Drop, *c.signal == '\0');
    }
}

// A signal no event reaches would leave its receivers waiting for ever.
TEST(EventRouting, EverySignalOfTheThreadIsRaisedBySomeEvent)
{
    // Dropped rows add an empty name to the set. It cannot hide a missing signal, because no
    // signal has an empty name.
    QSet<QByteArray> routed;
    for (const RouteCase &c : kRouteCases)
        routed.insert(c.signal);
    const QMetaObject &mo = P::staticMetaObject;
    int signalCount = 0;
    // Starting at methodOffset() leaves out the signals inherited from the base classes, such as
    // QThread's started and finished, which no routed event raises. The link signals belong to
    // EventProcessor and so are not looked at here either.
    for (int i = mo.methodOffset(); i < mo.methodCount(); ++i) {
        const QMetaMethod m = mo.method(i);
        if (m.methodType() != QMetaMethod::Signal)
            continue;
        ++signalCount;
        EXPECT_TRUE(routed.contains(m.name())) << m.name().constData();
    }
    // Guards against an empty loop: with no signals found, the test would otherwise pass without
    // having checked anything.
    EXPECT_GT(signalCount, 0);
}

// Without registered argument types the queued deliveries fail at run time.
TEST(EventRouting, InstanceRegistersEveryArgumentType)
{
    // Must come before the loop: parameterType() looks the type up when called and gives
    // UnknownType for one not registered by then.
    P::instance();
    for (const QMetaObject *mo : {&P::staticMetaObject, &EventProcessor::staticMetaObject}) {
        for (int i = mo->methodOffset(); i < mo->methodCount(); ++i) {
            const QMetaMethod m = mo->method(i);
            if (m.methodType() != QMetaMethod::Signal)
                continue;
            // Each parameter is checked by itself, so the message can give the full signature and
            // the position of the unregistered type.
            for (int a = 0; a < m.parameterCount(); ++a)
                EXPECT_NE(m.parameterType(a), int(QMetaType::UnknownType))
                    << m.methodSignature().constData() << " argument " << a;
        }
    }
}

// ---- The thread against the stand-in MC ----------------------------------------

// One delivery as a receiver saw it.
struct Seen {
    std::string signal;
    // A copy taken inside the slot, so later comparisons do not depend on the emitter's buffer,
    // which may be reused for the next event.
    QByteArray bytes;
    bool operator==(const Seen &o) const { return signal == o.signal && bytes == o.bytes; }
};

// GoogleTest picks this up to print a mismatch as signal name and hex bytes instead of a dump of
// the object.
std::ostream &operator<<(std::ostream &os, const Seen &s)
{
    return os << s.signal << " [" << s.bytes.toHex(' ').constData() << "]";
}

// QByteArray makes a deep copy here, zero bytes included, so the result stays valid after p's
// memory changes.
QByteArray Raw(const void *p, int n) { return QByteArray(static_cast<const char *>(p), n); }

// The head fields of an OAM_EVT_DATA, then payloadLen bytes of its payload,
// or, without one, the byte kept in the payload's place.
QByteArray HeadBytes(const OAM_EVT_DATA *d, int payloadLen)
{
    // The first 8 bytes are four single-byte fields and the 32-bit result; the payload pointer
    // follows them. With a null pointer the fallback below appends one zero byte, which is why
    // answers without payload are expected as Head(...) plus Bytes({0}). A null payload where
    // payloadLen is positive also gives 9 bytes, so a lost payload shows up as a mismatch.
    QByteArray b = Raw(d, 8);
    if (payloadLen > 0 && d->payload)
        b += Raw(d->payload, payloadLen);
    else
        b += Raw(&d->payload, 1);
    return b;
}

// Builds the expected counterpart of what HeadBytes() puts first. The payload pointer is left out,
// because its value differs from run to run; callers append the expected payload bytes themselves.
QByteArray Head(uint8_t bt, uint8_t node, uint8_t brd, uint8_t index, int32_t result = 0)
{
    OAM_EVT_DATA h{bt, node, brd, index, result, nullptr};
    return Raw(&h, 8);
}

QByteArray Bytes(std::initializer_list<uint8_t> b) { return QByteArray(reinterpret_cast<const char *>(b.begin()), int(b.size())); }

// Memory image of a value in host byte order, with any padding included. It suits comparison only
// for types whose layout has no gaps, as the 9-byte connection state must be to match what the
// receiver copies.
template <class T>
QByteArray HostBytes(const T &v)
{
    return Raw(&v, sizeof v);
}

// No case may send a SIP stack state of 1 for node 7 on this board, or SeenUpToMarker() would take
// it for the marker and cut the result short.
constexpr uint8_t kMarkBoard = 0xEE;  // board of the marker indication

class EventThreadTest : public ::testing::Test {
public:
    void SetUp() override
    {
        krig::McRig::useFreshLogDir("evt");
        ASSERT_EQ(OAM_Api_Init(rig_.host(), rig_.port(), 1), 0);
        proc_ = P::instance();
        // The receivers are connected before the thread starts; otherwise the first link signal
        // could be raised with nobody listening and the wait below would time out.
        Hook();
        proc_->start();
        // The link signal is queued to the GUI thread, so the counter moves only while this wait
        // lets Qt deliver events.
        ASSERT_TRUE(krig::waitFor([&] { return linkOk_ > 0; }));
        ASSERT_FALSE(rig_.mc.connections().empty());
        // The MC's side of the link just made; indications are sent on it and closeNow() cuts it.
        conn_ = rig_.mc.connections().front();
    }

    void TearDown() override
    {
        // proc_ is still null when OAM_Api_Init() failed in SetUp(), so there is no thread to
        // stop.
        if (!proc_) {
            OAM_Api_Uninit();
            return;
        }
        // The order matters. Receivers are connected with blocking calls, so the event thread
        // would hang in a delivery while this thread waits for it in stopThread(). Holding data
        // back first prevents that deadlock.
        proc_->quiesce();
        OAM_Api_Uninit();
        // Must also give true for a thread that has already finished, as it has after
        // StopThreadEndsAWaitingThread.
        EXPECT_TRUE(proc_->stopThread());
        // The processor comes from instance() and outlives the fixture, so the held-back state has
        // to be lifted or the next test would see no data.
        proc_->resume();
    }

    // Connects a signal whose argument is a plain record and notes its first size bytes. The size
    // is given by hand, so it must not exceed what the emitter's buffer holds.
    template <class T>
    void HookOne(void (P::*signal)(const T *), int size)
    {
        const std::string name = QMetaMethod::fromSignal(signal).name().toStdString();
        QObject::connect(
            proc_, signal, &gui_,
            [this, name, size](const T *d) {
                // Shows that the slot runs on the GUI thread; seen_ has no lock and relies on
                // this.
                EXPECT_EQ(QThread::currentThread(), qApp->thread());
                // The emitter waits until the slot returns, so the record behind d is still there
                // while it is copied.
                seen_.push_back({name, Raw(d, size)});
            },
            Qt::BlockingQueuedConnection);
    }

    // Every receiver lives on the GUI thread, as the console's do.
    void Hook()
    {
        // One loop can serve these signals because they all have the same argument type; a signal
        // with another record type does not compile in this list and belongs with HookOne().
        for (auto s : {&P::RUV_EVT_FT_COM, &P::RUV_EVT_UPDATEFM_COM, &P::RUV_EVT_GETUSER_COM, &P::RUV_EVT_GETLOG_COM,
                       &P::RUV_EVT_SPAN_ALARM, &P::RUV_EVT_DCH_ALARM, &P::RUV_EVT_S7LINK_ALARM,
                       &P::RUV_EVT_SIPSTACK_STATUS, &P::RUV_EVT_COM_SETMIXPARM, &P::RUV_EVT_COM_GETMIXPARM,
                       &P::RUV_EVT_COM_SET_SIP_TRUNK, &P::RUV_EVT_COM_GET_SIP_TRUNK, &P::Ruv_EVT_COM_NET1_CFG,
                       &P::Ruv_EVT_COM_PING, &P::Ruv_EVT_COM_PING_RESULT, &P::Ruv_EVT_COM_PING_STATINFO,
                       &P::Ruv_EVT_COM_GETGATEWAYSTATUS, &P::Ruv_EVT_COM_GATEWAYSTATUS, &P::Ruv_EVT_TEMPDET_ALARM,
                       &P::Ruv_EVT_MOB_SQ_IND}) {
            const std::string name = QMetaMethod::fromSignal(s).name().toStdString();
            // The SIP stack state stands in the payload pointer's place.
            const bool inlineState = s == &P::RUV_EVT_SIPSTACK_STATUS;
            QObject::connect(
                proc_, s, &gui_,
                [this, name, inlineState](const OAM_EVT_DATA *d) {
                    EXPECT_EQ(QThread::currentThread(), qApp->thread());
                    // payloadLen_ is read at delivery, not at connection, so each case can set its
                    // own length before it sends.
                    seen_.push_back({name, HeadBytes(d, inlineState ? 0 : payloadLen_)});
                },
                Qt::BlockingQueuedConnection);
        }
        for (auto s : {&P::RUV_EVT_GETDEVSTATINFO_M3GC, &P::RUV_EVT_GETDEVSTATINFO_RUV4000,
                       &P::RUV_EVT_GETDEVSTATINFO_RUV1000, &P::RUV_EVT_GETDEVSTATINFO_DSP,
                       &P::RUV_EVT_GETDEVSTATINFO_XOIP, &P::RUV_EVT_GETDEVSTATINFO_M3G,
                       &P::RUV_EVT_GETDEVSTATINFO_TRUNK, &P::RUV_EVT_GETDEVSTATINFO_PRI,
                       &P::RUV_EVT_GETDEVSTATINFO_SS7, &P::RUV_EVT_GETDEVSTATINFO_SIP,
                       &P::RUV_EVT_GETDEVSTATINFO_AG_FXO, &P::RUV_EVT_GETDEVSTATINFO_AG_FXS,
                       &P::RUV_EVT_GETDEVSTATINFO_SPANCALL, &P::RUV_EVT_GETDEVSTATINFO_SIP_TRUNK})
            HookOne(s, 4);  // unit, board and device type
        // 9 bytes are five single-byte fields and one 32-bit value; the 44 bytes below are four
        // single bytes and ten 32-bit values.
        HookOne(&P::RUV_EVT_M3G_BRD_CONN_STATUS, 9);
        HookOne(&P::RUV_EVT_M3G_BRD_STATINFO, 44);

        // The link signals and the second connection-state signal belong to this separate object,
        // so they are connected on it and not on the thread.
        EventProcessor *ep = proc_->eventProcessor();
        QObject::connect(ep, &EventProcessor::SARNIK_MC_LINKOK, &gui_, [this] { ++linkOk_; });
        QObject::connect(ep, &EventProcessor::SARNIK_MC_LINKFAIL, &gui_, [this](int registration, int mcResult) {
            ++linkFail_;
            linkFails_.emplace_back(registration, mcResult);
        });
        // This connection queues without blocking, so buf is read after the emitter has moved on.
        // The cases expect this delivery ahead of the blocking RUV_EVT_M3G_BRD_CONN_STATUS. Qt
        // keeps posted calls to one receiver in order, so the blocking signal returns only after
        // this slot has read the buffer.
        QObject::connect(ep, &EventProcessor::M3G_BRD_CONN_STATUS_EVENT, &gui_, [this](void *buf) {
            seen_.push_back({"M3G_BRD_CONN_STATUS_EVENT", Raw(buf, 9)});
        });
    }

    // Puts an event straight into Telvord's queue, without the MC. A failed ASSERT leaves only
    // this helper: the test is marked as failed but the caller carries on.
    void Put(int type, const QByteArray &data) { ASSERT_EQ(OAM_sr_putevt(type, int(data.size()), data.constData()), 0); }

    void Indicate(uint16_t mt, const mcsim::Bytes &body) { ASSERT_TRUE(rig_.mc.injectIndication(conn_, mt, body)); }

    // For the mcsim encoders, which return a list of ready messages; they are sent in list order.
    void Indicate(const std::vector<mcsim::Indication> &inds)
    {
        for (const mcsim::Indication &ind : inds)
            Indicate(ind.mt, ind.body);
    }

    static mcsim::Bytes Body(const std::function<void(mcsim::Writer &)> &fill)
    {
        mcsim::Writer w;
        fill(w);
        return w.take();
    }

    // A SIP stack state on node 7: its event comes after every event made
    // by what was sent or put before it.
    static mcsim::Bytes SipStackBody(uint8_t node, uint8_t board, uint8_t state)
    {
        // The cases for a blocked span channel and for a SIP stack going down use the same message
        // type. The third byte is 10 for a stack state and 30 in the blocked-channel case, which
        // must deliver nothing.
        return Body([&](mcsim::Writer &w) { w.u8(node).u8(1).u8(10).u8(board).u8(0).u16(0).u8(state); });
    }

    // What the receivers saw up to the marker.
    std::vector<Seen> SeenUpToMarker()
    {
        // Deliveries before this point are not returned, so earlier cases and their markers stay
        // out of the result. A send step must therefore not run the GUI event loop, or its own
        // deliveries would be missed. An index is kept because iterators become invalid when seen_
        // grows.
        const size_t from = seen_.size();
        const Seen marker{"RUV_EVT_SIPSTACK_STATUS", Head(6, 7, kMarkBoard, 255) + Bytes({1})};
        Indicate(mcsim::kMtResStatusInd, SipStackBody(7, kMarkBoard, 1));
        // Searches afresh on each call, since deliveries during the wait may have moved the
        // vector's storage.
        const auto it = [&] { return std::find(seen_.begin() + long(from), seen_.end(), marker); };
        EXPECT_TRUE(krig::waitFor([&] { return it() != seen_.end(); })) << "the marker never came";
        // The marker itself is left out. If it never came, it() is the end and everything seen so
        // far is returned, which helps in reading the failure.
        return std::vector<Seen>(seen_.begin() + long(from), it());
    }

    krig::McRig rig_{false};
    mcsim::ConnId conn_ = 0;
    // Null until Telvord is initialised; TearDown() tells by it how far SetUp() got.
    P *proc_ = nullptr;
    // Being the context object, it also ends the connections: Qt drops them when the fixture is
    // destroyed, so slots holding this are not called for a later test.
    QObject gui_;  // context of the receivers: the GUI thread
    // Filled by slots and read by tests on the GUI thread, so it needs no lock.
    std::vector<Seen> seen_;
    int payloadLen_ = 0;  // payload bytes the receivers copy behind the head
    int linkOk_ = 0;
    int linkFail_ = 0;
    std::vector<std::pair<int, int>> linkFails_;  // registration and MC result of each
};

// One step of a table-driven test. The want list is compared as a whole, so an extra, missing or
// reordered delivery fails, and an empty list states that the event reaches no receiver.
struct LiveCase {
    const char *what;
    std::function<void(EventThreadTest &)> send;
    int payloadLen;
    std::vector<Seen> want;
};

RUVDEV_STATINFO StatInfo(uint8_t unit, uint8_t board, uint16_t devType)
{
    RUVDEV_STATINFO s{};
    s.n = unit;
    s.b = board;
    s.dt = devType;
    return s;
}

class EventThreadCases : public EventThreadTest {
public:
    // All cases share one thread and one connection, so state kept by the thread, such as its copy
    // buffers, carries over from case to case and their order can matter.
    void Run(const std::vector<LiveCase> &cases)
    {
        for (const LiveCase &c : cases) {
            SCOPED_TRACE(c.what);
            // Set before sending, because the slots read it when the event arrives.
            payloadLen_ = c.payloadLen;
            c.send(*this);
            // The marker makes an empty result meaningful: the thread has passed the event, rather
            // than simply not having reached it yet.
            EXPECT_EQ(SeenUpToMarker(), c.want);
        }
    }
};

// Indications from the MC reach their signal with the data Telvord made of them.
TEST_F(EventThreadCases, IndicationsReachTheirSignals)
{
    // The message carries the last field as bytes 00 01 02 03, most significant first, and the
    // receiver must get the number 0x00010203 in host order.
    const M3GED_BRD_CONN_STATUS conn{7, 2, 3, 1, 2, 0x00010203};
    // The fourth byte of the message is 1 but is expected as 0 in the record, so it must not be
    // copied through. The ten numbers include -1 and the largest 32-bit value to catch a wrong
    // sign or width.
    const M3GED_BRD_STATINFO stat{9, {2, 3, 0}, 55, 1000, 2000, 7, 100, 200, -1, 300, 400, 0x7FFFFFFF};
    // The board and index of this record, 1 and 3, move into the event head; only the 16-bit value
    // remains as payload, expected low byte first as 12 00.
    const mcsim::SpanAlarm span{1, 3, 0x0012};
    const mcsim::DchAlarm dch{1, 3, 0, 16, 1, 0};
    const mcsim::S7LinkAlarm link{1, 0};
    const std::vector<LiveCase> cases = {
        {"span alarm", [&](EventThreadTest &t) { t.Indicate(mcsim::EncodeSpanAlarms(2, {&span, 1})); }, 2,
         {{"RUV_EVT_SPAN_ALARM", Head(5, 2, 1, 3) + Bytes({0x12, 0x00})}}},
        {"D-channel state", [&](EventThreadTest &t) { t.Indicate(mcsim::EncodeDchAlarms(1, 3, {&dch, 1})); }, 6,
         {{"RUV_EVT_DCH_ALARM", Head(3, 1, 3, 255) + Bytes({1, 3, 0, 16, 1, 0})}}},
        {"SS7 link state", [&](EventThreadTest &t) { t.Indicate(mcsim::EncodeS7LinkAlarms(4, 2, 1, 2, {&link, 1})); },
         4, {{"RUV_EVT_S7LINK_ALARM", Head(4, 4, 2, 255) + Bytes({1, 2, 1, 0})}}},
        {"over temperature",
         [](EventThreadTest &t) { t.Indicate(mcsim::kMtTempAlarmInd, Body([](auto &w) { w.u8(2).u8(3).u8(1).i32(95); })); },
         6, {{"Ruv_EVT_TEMPDET_ALARM", Head(0, 2, 255, 255) + HostBytes(TEMPDET_VALUE{3, 1, 95})}}},
        {"mobile signal quality",
         [](EventThreadTest &t) {
             // The level byte 0xB9 is 185 unsigned and must arrive as the signed value 185 - 256 =
             // -71.
             t.Indicate(mcsim::kMtMobileSqInd, Body([](auto &w) { w.u8(3).u16(0x0102).u8(4).u8(0xB9).u8(2); }));
         },
         5, {{"Ruv_EVT_MOB_SQ_IND", Head(255, 3, 255, 255) + HostBytes(MOBILE_MOD_RSSI_BER{0x0102, 4, -71, 2})}}},
        {"gateway state",
         [](EventThreadTest &t) {
             // The text is 12 characters, filled with zeros to 32; with the state byte behind it
             // the payload is 33 bytes.
             t.Indicate(mcsim::kMtGwStatusInd,
                        Body([](auto &w) { w.u8(1).u8(1).u8(6).text("198.51.100.4", 32).u8(2); }));
         },
         33,
         {{"Ruv_EVT_COM_GATEWAYSTATUS",
           Head(6, 1, 1, 255) + QByteArray("198.51.100.4").leftJustified(32, '\0') + Bytes({2})}}},
        {"SIP stack down",
         [](EventThreadTest &t) { t.Indicate(mcsim::kMtResStatusInd, SipStackBody(1, 5, 0)); }, 0,
         {{"RUV_EVT_SIPSTACK_STATUS", Head(6, 1, 5, 255) + Bytes({0})}}},
        {"3G board connection state, to both receivers",
         [](EventThreadTest &t) { t.Indicate(mcsim::kMtM3gcConnInd, {7, 2, 3, 1, 2, 0x00, 0x01, 0x02, 0x03}); }, 0,
         {{"M3G_BRD_CONN_STATUS_EVENT", HostBytes(conn)}, {"RUV_EVT_M3G_BRD_CONN_STATUS", HostBytes(conn)}}},
        {"3G board statistics",
         [](EventThreadTest &t) {
             t.Indicate(mcsim::kMtM3gcStatInd, Body([](auto &w) {
                            w.u8(9).u8(2).u8(3).u8(1);
                            for (int32_t v : {55, 1000, 2000, 7, 100, 200, -1, 300, 400, 0x7FFFFFFF})
                                w.i32(v);
                        }));
         },
         0, {{"RUV_EVT_M3G_BRD_STATINFO", HostBytes(stat)}}},
        {"span channel blocked, not handled",
         [](EventThreadTest &t) {
             // Telvord may well make an event of this, but the routing table drops it, so only the
             // marker may follow.
             t.Indicate(mcsim::kMtResStatusInd,
                        Body([](auto &w) { w.u8(1).u8(1).u8(30).u8(2).u8(0).u16(5).u8(0); }));
         },
         0, {}},
        {"fan alarm, not handled",
         [](EventThreadTest &t) { t.Indicate(mcsim::kMtFanAlarmInd, Body([](auto &w) { w.u8(0).u8(4).u8(1).i32(1); })); },
         0, {}},
    };
    Run(cases);
}

// Events put by hand: the answers and statistics mcsim does not make here,
// and the copies of events 10 and 11. The copy cases follow each other.
TEST_F(EventThreadCases, PutEventsAndTheCopyBuffers)
{
    // Gives a sender for an answer with a null payload. The inner lambda captures by value because
    // it runs after this call has returned.
    const auto answer = [](int type, int32_t result) {
        return [=](EventThreadTest &t) {
            OAM_EVT_DATA h{0, 1, 2, 255, result, nullptr};
            t.Put(type, HostBytes(h));
        };
    };
    // Fills in a statistics record for unit 4, board 6. Device types 8 and 42 must reach different
    // signals with the same four-byte layout, while 99 has no route.
    const auto stats = [](uint16_t devType) {
        return [=](EventThreadTest &t) {
            t.Put(EVT_GETRUVDEV_STATINFO, HostBytes(StatInfo(4, 6, devType)));
        };
    };
    const auto put = [](int type, QByteArray data) {
        return [=](EventThreadTest &t) { t.Put(type, data); };
    };
    // The bytes run from 0x40 to 0x6B, all different and none zero, so a shifted copy shows and
    // kept bytes can be told from cleared ones.
    QByteArray fullStat(44, '\0');
    for (int i = 0; i < 44; ++i)
        fullStat[i] = char(0x40 + i);
    // The two copies treat short data differently. Twelve connection-state bytes are cut to 9, and
    // the next 5 bytes are followed by four zeros, not by the old 6 to 9. Statistics of 47 bytes
    // are cut to 44, and the next 3 bytes replace only the start, leaving the other 41 from
    // before. Changing the order of these cases changes what they expect.
    const std::vector<LiveCase> cases = {
        {"log file answer", answer(EVT_GETLOG_COM, -5), 0, {{"RUV_EVT_GETLOG_COM", Head(0, 1, 2, 255, -5) + Bytes({0})}}},
        {"user list answer", answer(EVT_GETUSER_COM, 0), 0, {{"RUV_EVT_GETUSER_COM", Head(0, 1, 2, 255) + Bytes({0})}}},
        {"statistics of device type 8", stats(8), 0,
         {{"RUV_EVT_GETDEVSTATINFO_RUV4000", Bytes({4, 6}) + HostBytes(uint16_t{8})}}},
        {"statistics of device type 42", stats(42), 0,
         {{"RUV_EVT_GETDEVSTATINFO_SS7", Bytes({4, 6}) + HostBytes(uint16_t{42})}}},
        {"statistics of device type 99", stats(99), 0, {}},
        {"statistics too short for a device type", put(EVT_GETRUVDEV_STATINFO, Bytes({4, 6, 8})), 0, {}},
        {"format answer, not handled", answer(EVT_FMTFLASH_COM, 0), 0, {}},
        {"SMS centre answer, not handled", answer(EVT_MOB_GETSMSC, 0), 0, {}},
        {"connection state longer than the copy", put(EVT_M3G_BRD_CONN_STATUS, Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12})), 0,
         {{"M3G_BRD_CONN_STATUS_EVENT", Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9})},
          {"RUV_EVT_M3G_BRD_CONN_STATUS", Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9})}}},
        {"connection state of 5 bytes clears the rest", put(EVT_M3G_BRD_CONN_STATUS, Bytes({9, 8, 7, 6, 5})), 0,
         {{"M3G_BRD_CONN_STATUS_EVENT", Bytes({9, 8, 7, 6, 5, 0, 0, 0, 0})},
          {"RUV_EVT_M3G_BRD_CONN_STATUS", Bytes({9, 8, 7, 6, 5, 0, 0, 0, 0})}}},
        {"statistics longer than the copy", put(EVT_M3G_BRD_STATINFO, fullStat + Bytes({1, 2, 3})), 0,
         {{"RUV_EVT_M3G_BRD_STATINFO", fullStat}}},
        {"short statistics keep the rest of the last copy", put(EVT_M3G_BRD_STATINFO, Bytes({1, 2, 3})), 0,
         {{"RUV_EVT_M3G_BRD_STATINFO", Bytes({1, 2, 3}) + fullStat.mid(3)}}},
    };
    Run(cases);
}

// SetUp() has already waited for the link, so the failure must report an accepted registration,
// with 0 as the MC result.
TEST_F(EventThreadTest, LinkFailureWhenTheMcClosesTheConnection)
{
    ASSERT_TRUE(rig_.mc.closeNow(conn_));
    ASSERT_TRUE(krig::waitFor([&] { return linkFail_ > 0; }));
    EXPECT_EQ(linkFails_.front(), std::make_pair(int{OAM_LINK_REG_ACCEPTED}, 0));
}

// The link-fail signal hands on what the event says of the registration;
// an event without that record says nothing.
TEST_F(EventThreadTest, LinkFailureCarriesWhatBecameOfTheRegistration)
{
    // nodeType is part of the event record but not of the signal, so the expected pairs hold just
    // the state and the result.
    const auto info = [](uint8_t state, uint8_t nodeType, int32_t result) {
        OAM_LINKFAIL_INFO i{};
        i.regState = state;
        i.nodeType = nodeType;
        i.mcResult = result;
        return i;
    };
    const struct {
        const char *name;
        std::optional<OAM_LINKFAIL_INFO> data;
        std::pair<int, int> want;
    } cases[] = {
        {"refused with a code", info(OAM_LINK_REG_REFUSED, 2, 1), {OAM_LINK_REG_REFUSED, 1}},
        {"refused bare", info(OAM_LINK_REG_REFUSED, 2, 0), {OAM_LINK_REG_REFUSED, 0}},
        {"unanswered", info(OAM_LINK_REG_UNANSWERED, 0, 0), {OAM_LINK_REG_UNANSWERED, 0}},
        {"no record", std::nullopt, {kLinkRegUnknown, 0}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        linkFails_.clear();
        // The counter is compared with its earlier value because it goes on counting over the
        // cases, while the list is cleared for each one.
        const int before = linkFail_;
        if (c.data)
            ASSERT_EQ(OAM_sr_putevt(EVT_MC_LINKFAIL, sizeof *c.data, &*c.data), 0);
        else
            ASSERT_EQ(OAM_sr_putevt(EVT_MC_LINKFAIL, 0, nullptr), 0);
        ASSERT_TRUE(krig::waitFor([&] { return linkFail_ > before; }));
        // Compares the whole list, so a second signal for the same event would fail too.
        EXPECT_EQ(linkFails_, (std::vector<std::pair<int, int>>{c.want}));
    }
}

// After quiesce() no receiver gets Telvord's data; the link signals still
// come, and resume() lets data through again.
TEST_F(EventThreadTest, QuiesceHoldsBackDataUntilResume)
{
    const OAM_EVT_DATA h{0, 1, 2, 255, 0, nullptr};
    // This event may be delivered or held back, depending on how far the thread has got. The count
    // is therefore taken after quiesce(), and either outcome is accepted.
    ASSERT_EQ(OAM_sr_putevt(EVT_GETLOG_COM, sizeof h, &h), 0);
    proc_->quiesce();
    const size_t atQuiesce = seen_.size();
    ASSERT_EQ(OAM_sr_putevt(EVT_GETUSER_COM, sizeof h, &h), 0);
    const int ok = linkOk_;
    // Put behind the user-list event, so once its signal arrives the thread has already dealt with
    // that event. Without it, the unchanged count could just mean the thread was slow.
    ASSERT_EQ(OAM_sr_putevt(EVT_MC_LINKOK, 0, nullptr), 0);
    ASSERT_TRUE(krig::waitFor([&] { return linkOk_ > ok; }));
    EXPECT_EQ(seen_.size(), atQuiesce);

    proc_->resume();
    // Nothing but the marker arrives: data held back during the quiet phase is dropped, not
    // delivered late.
    EXPECT_EQ(SeenUpToMarker(), std::vector<Seen>{});
    ASSERT_EQ(OAM_sr_putevt(EVT_GETUSER_COM, sizeof h, &h), 0);
    EXPECT_EQ(SeenUpToMarker(), (std::vector<Seen>{{"RUV_EVT_GETUSER_COM", Head(0, 1, 2, 255) + Bytes({0})}}));
}

// The thread sits in a one-second wait; the stop cuts in within its bound.
TEST_F(EventThreadTest, StopThreadEndsAWaitingThread)
{
    QElapsedTimer clock;
    clock.start();
    // TearDown() calls stopThread() again on the finished thread, so this test covers the repeated
    // stop as well.
    EXPECT_TRUE(proc_->stopThread());
    EXPECT_LT(clock.elapsed(), P::kStopWaitMs);
    EXPECT_TRUE(proc_->isFinished());
}

// ---- Without Telvord ---------------------------------------------------------------

// Every wait fails at once while Telvord is not initialised: the thread
// pauses between them instead of spinning, and still stops at once.
TEST(EventThreadIdle, NoSpinWhileTelvordIsNotInitialised)
{
    P *proc = P::instance();
    QElapsedTimer clock;
    clock.start();
    proc->start();
    // Waits for several turns, so that the pauses between them outweigh the start of the thread.
    ASSERT_TRUE(krig::waitFor([&] { return proc->turnCount() >= 4; }));
    // The count is read before the clock. The other way round, turns made in between would count
    // against a time that does not include them. The limit also relies on turnCount() counting
    // from this start. With a pause of 100 ms, for example, 350 ms would allow 350 / 100 + 2 = 5
    // turns.
    const uint64_t turns = proc->turnCount();
    const qint64 ms = clock.elapsed();
    // One turn per pause, give or take the turn in progress.
    EXPECT_LE(turns, uint64_t(ms / P::kIdlePauseMs + 2)) << turns << " turns in " << ms << " ms";
    EXPECT_TRUE(proc->stopThread());
}

// The way out of the console: tick and event threads running, Telvord
// connected; they stop within their bounds and the process ends normally.
TEST(EventThreadExit, ProcessWithRunningThreadsExitsCleanly)
{
    // In this style the child process runs the test program anew instead of going on from a bare
    // fork, which matters because earlier tests may have left threads in this process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            krig::McRig rig(false);
            krig::McRig::useFreshLogDir("evt_exit");
            OAM_Api_Init(rig.host(), rig.port(), 1);
            P *proc = P::instance();
            int up = 0;
            QObject gui;
            QObject::connect(proc->eventProcessor(), &EventProcessor::SARNIK_MC_LINKOK, &gui, [&] { ++up; });
            proc->start();
            auto *tick = new MyThread;
            tick->period = 10;
            tick->startMyself();
            const bool linked = krig::waitFor([&] { return up > 0; });
            delete tick;  // joins it
            proc->quiesce();
            OAM_Api_Uninit();
            const bool stopped = proc->stopThread();
            rig.mc.stop();
            std::exit(linked && stopped ? 0 : 3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace

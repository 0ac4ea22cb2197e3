// The gate every Telvord call of the console passes. The build puts
// ruvmcgatecalls.h in front of every console source, which makes each
// operation name (OAM_mb_getspancfg, ...) a RuvMcGated object: calls, and
// function pointers taken from the names, go through here.
//
// On the GUI thread calls belong to a pass: RuvApplication opens one per
// operator input (mouse, keys), per timer tick and per queued call, and
// RuvMcPass opens one explicitly. After the first time-out (-4096) in a
// pass the rest of it is not asked and reads as timed out, so a silent MC
// costs one time-out per pass. That time-out also marks the MC silent:
// periodic passes (ticks, queued calls) then ask nothing until some call,
// on any thread, gets an answer again (the pollers' next answer ends it),
// while an operator's own action still asks.
//
// A worker thread's calls are made as they come, unless the worker opens
// a pass of its own (RuvMcPass on that thread): such a pass ends at its
// first time-out, as a GUI-thread pass does, and asks nothing more once
// its owner abandons it (the window that started the worker closed or
// hid). A worker's pass asks even while the GUI counts the MC silent.
//
// A write is held to the network's changes (base/ruvnetworkchanges.h): it
// is not sent to a unit that left the MC's list, nor to one that changed
// since the operator's action (or the worker's run) that writes began, nor
// to one that changed since the read that filled what it carries: the
// RuvWriteHold made where the write is made (widgets/ruvwritehold.h) names
// that read. Every unit a request names is held, not only its first
// argument's. A write made under no hold is held to what its window read,
// inferred from the events being handled: the
// window a call belongs to is the window of the innermost event receiver
// or signal sender being handled on the GUI thread (a menu's or a box's
// own window stands for the window that opened it), or the owner a
// worker's pass names. A window's reads are the calls that read a unit and
// were answered 0; a window first shown inside an operator's action takes
// the reads that action made (its constructor's), and counts as read, for
// every unit, from the action's start (shown outside every event, from
// then).
#ifndef KESTRUN_RUVMCGATE_H
#define KESTRUN_RUVMCGATE_H

#include <QEvent>
#include <QList>

#include <functional>
#include <optional>
#include <tuple>
#include <type_traits>

#include "base/ruvnetworkchanges.h"
#include "telvord.h"

class QObject;
class QWidget;

// What an operation does at the MC: reads, writes (changes what a unit or
// the MC holds), or creates the unit it names (nothing of it can be stale).
enum class RuvMcRole : unsigned char { Read, Write, Create };

// One operation of the gate's table (made with it from the public header).
struct RuvMcOpName {
    const void *op;
    const char *name;
    RuvMcRole role;
};

class RuvMcGate {
public:
    enum class Kind { Operator, Periodic };

    // The console's own refusals of a write (lastError() after one): the
    // unit changed since it was read, or it left the MC's list. Outside the
    // MC's 16-bit results.
    static constexpr int kUnitChanged = RuvNetworkChanges::kChangedSinceRead;
    static constexpr int kUnitGone = RuvNetworkChanges::kGone;

    // Before a write to unit: false (and lastError() set) when it must not
    // be sent.
    static bool mayWrite(RuvUnit unit);
    static bool mayWrite(const RuvUnit *units, int count);
    // A write to unit the window cannot make because the unit left what it
    // shows (its row or icon went while a question was open): the gate's
    // refusal when it has one, else that the unit is gone. Sets lastError()
    // and returns it; nothing is sent.
    static int refuseUnitLeft(RuvUnit unit);
    // After a read of unit begun at sequence `at` (RuvNetworkChanges::now()).
    static void readMade(RuvUnit unit, quint64 at, int result);
    // A write was sent (whatever its answer): the box audit's mark.
    static void writeMade();
    // After an add of unit: answered 0, the unit is the caller's own (its
    // window may go on to set it up) and its arrival in the list no change.
    static void createMade(RuvUnit unit, int result);
    // A window that shows what the device model holds of unit (the node
    // list, the board table) tells that it refreshed from it now. Before
    // the window is first shown the mark counts as a read of the action
    // under way (the window takes it when the action shows it). Marked
    // before the window takes the model's records: the model counts a
    // change only once it shows it, so a change in between still counts.
    static void markRead(const QWidget *window, RuvUnit unit);
    // The units window read that changed since (removed, replaced, a board
    // gone or come, the link lost), or that left the MC's list.
    static QList<RuvUnit> unitsChangedSinceRead(const QWidget *window);

    // The operations of the gate's table (every int export of the public
    // header but the library's own bookkeeping), and one of them by address.
    static QList<RuvMcOpName> ops();
    static const RuvMcOpName *opNamed(const void *op);

    // Which window a call made now belongs to (null: none known).
    static const QWidget *callWindow();
    // Event and signal bookkeeping (RuvApplication): the object an event
    // is sent to, or the sender of a signal being emitted, on the GUI thread.
    static void contextBegins(QObject *receiverOrSender);
    static void contextEnds();
    // Starts following the GUI thread's signals (once, at start).
    static void watchSignals();
    // A top-level window was shown.
    static void windowShown(QWidget *window);
    // Brings the marks of the windows' titles up to date soon (a language
    // change or a title set anew drops them).
    static void postMarks();

    // False when the call must not be made (the caller returns -1 and
    // lastError() reads -4096).
    static bool admit();
    // After a call that was made: its result. mayQueue: the operation may
    // return as soon as its request is queued (an asynchronous call), so a
    // success is no proof that the MC answers.
    static void settle(int result, bool mayQueue = false);
    // OAM_sr_lasterr for the console: -4096 after a call the gate left out.
    static int lastError();
    // The thread's last call was not sent: the gate left it out (the MC
    // silent earlier in the pass), or refused it (its unit changed or gone).
    static bool lastCallLeftOut();
    static bool lastCallRefused();
    // Did the MC answer a call that gave result with last error `error`? A
    // refusal is an answer; what the library decided on its own (time-out,
    // lost link, bad arguments, ...) is not.
    static bool answered(int result, int error);
    // A call that never asks the MC (the board-status cache readers) was
    // made: the last error is the library's again.
    static void madeWithoutGate();

    // The MC let a GUI-thread call time out and has not answered since.
    static bool mcSilent();
    // The current pass on the GUI thread is periodic and the MC is silent:
    // a refresh skips its tick (keeps what it shows).
    static bool periodicSkipped();
    // Names the operator action, tick or worker run under way on the
    // calling thread (a box's event loop inside an action runs other ones).
    static quint64 actionToken();
    // The calling thread's current pass already timed out.
    static bool passTimedOut();
    // The calling thread's current pass is a worker's that its owner
    // abandoned: the worker leaves the rest of its pass.
    static bool passAbandoned();

    // What the MC cost the GUI thread so far: calls asked, and how many of
    // them timed out.
    struct GuiCalls {
        unsigned long long asked = 0;
        unsigned long long timedOut = 0;
    };
    static GuiCalls guiCalls();

    // Which pass an event opens on the GUI thread; none: it joins the
    // pass it is dispatched in.
    static std::optional<Kind> passKindOf(QEvent::Type type, bool spontaneous);

    // Pass bookkeeping (RuvMcPass and RuvApplication). An event opens a
    // pass of its own; an explicit pass inside an open one joins it (an
    // operator's Refresh that runs the periodic refresh still asks).
    // abandoned (workers): true once the pass is to ask nothing more.
    // owner (workers): the window the worker's calls belong to.
    static void beginPass(Kind kind, bool joinOpenPass, std::function<bool()> abandoned = {},
                          const QWidget *owner = nullptr);
    static void endPass();

    // Calls made outside every dispatched event (start-up, tests) form one
    // pass until the event loop turns again.
    static void endOutsidePass();

    // Tests: forget the silence and every pass state.
    static void reset();

    // Watches the GUI thread's Telvord calls, those that ask the MC and the
    // cache reads alike (a long run that tells what the GUI thread waited
    // for): told as each begins and ends. op is the operation's address,
    // node its first argument when that is a number, else -1. Set or clear
    // it while no call runs on the GUI thread. A watch that asks for every
    // thread is told of the workers' calls too, on their threads (tests that
    // name the operation behind each request the MC gets).
    class CallWatch {
    public:
        virtual ~CallWatch() = default;
        virtual void callBegins(const void *op, int node) = 0;
        virtual void callEnds(const void *op, int node) = 0;
        virtual bool everyThread() const { return false; }
    };
    static void setCallWatch(CallWatch *watch);
    // The watch, when one is set and the caller is the GUI thread.
    static CallWatch *guiCallWatch();
    // The watch to tell of a call on the calling thread: guiCallWatch(), or
    // on another thread the watch that asks for every thread.
    static CallWatch *callWatchHere();
};

// Tells the watch (if any) of one call of the GUI thread for its lifetime.
class RuvMcCallWatched {
public:
    template <class... P>
    explicit RuvMcCallWatched(const void *op, const P &...params) : watch_(RuvMcGate::callWatchHere()), op_(op)
    {
        if (!watch_)
            return;
        if constexpr (sizeof...(P) > 0)
            node_ = nodeOf(params...);
        watch_->callBegins(op_, node_);
    }
    ~RuvMcCallWatched()
    {
        if (watch_)
            watch_->callEnds(op_, node_);
    }
    RuvMcCallWatched(const RuvMcCallWatched &) = delete;
    RuvMcCallWatched &operator=(const RuvMcCallWatched &) = delete;

private:
    template <class First, class... Rest>
    static int nodeOf(const First &first, const Rest &...)
    {
        if constexpr (std::is_integral_v<First>)
            return static_cast<int>(first);
        else if constexpr (std::is_same_v<First, BRD_VALUE>)
            return first.nodeno;
        else
            return -1;
    }

    RuvMcGate::CallWatch *watch_;
    const void *op_;
    int node_ = -1;
};

// The unit an operation's first argument names: a node number, the node
// of a board value, a PRD or M3GC number; none for the MC's own settings.
template <RuvUnit::Kind Kind, class... P>
RuvUnit ruvUnitOf(const P &...params)
{
    if constexpr (Kind == RuvUnit::None || sizeof...(P) == 0) {
        return {};
    } else {
        const auto &first = std::get<0>(std::forward_as_tuple(params...));
        using First = std::decay_t<decltype(first)>;
        if constexpr (std::is_integral_v<First>)
            return {Kind, static_cast<int>(first)};
        else if constexpr (std::is_same_v<First, BRD_VALUE>)
            return {Kind, first.nodeno};
        else
            return {};
    }
}

// The units an operation names inside its request besides its first
// argument's (a circuit group's trunk node, the entries of a reset or
// blocking list): they are held as the first one is.
template <auto Fn>
struct RuvMcInnerUnits {
    template <class... P>
    static int of(RuvUnit *, int, const P &...)
    {
        return 0;
    }
};

template <>
struct RuvMcInnerUnits<&OAM_ss7_setcicgrp> {
    template <class... P>
    static int of(RuvUnit *out, int room, const P &...params)
    {
        if (room < 1)
            return 0;
        out[0] = {RuvUnit::Node, static_cast<int>(std::get<5>(std::forward_as_tuple(params...)))};
        return 1;
    }
};

// A list of circuit groups: each entry's trunk node.
template <class Entry>
int ruvTrunkNodesOf(RuvUnit *out, int room, uint32_t count, const Entry *entries)
{
    int n = 0;
    for (uint32_t i = 0; entries && i < count; ++i) {
        int node;
        if constexpr (std::is_same_v<Entry, CIC_GROUP>)
            node = entries[i].ucNodeNo;
        else
            node = entries[i].grp.ucNodeNo;
        bool seen = false;
        for (int k = 0; k < n && !seen; ++k)
            seen = out[k].number == node;
        if (!seen && n < room)
            out[n++] = {RuvUnit::Node, node};
    }
    return n;
}

template <>
struct RuvMcInnerUnits<&OAM_ss7_grs> {
    static int of(RuvUnit *out, int room, const BRD_VALUE &, uint32_t count, const CIC_GROUP *entries)
    {
        return ruvTrunkNodesOf(out, room, count, entries);
    }
};
template <>
struct RuvMcInnerUnits<&OAM_ss7_cgb> {
    static int of(RuvUnit *out, int room, const BRD_VALUE &, uint32_t count, const CIC_GROUP_SUP *entries)
    {
        return ruvTrunkNodesOf(out, room, count, entries);
    }
};
template <>
struct RuvMcInnerUnits<&OAM_ss7_cgu> {
    static int of(RuvUnit *out, int room, const BRD_VALUE &, uint32_t count, const CIC_GROUP_SUP *entries)
    {
        return ruvTrunkNodesOf(out, room, count, entries);
    }
};

// Operations that move the unit they name to another address: answered 0,
// the unit's new address in the next list is the console's own doing.
template <auto Fn>
struct RuvMcMovesUnit : std::false_type {};
template <>
struct RuvMcMovesUnit<&OAM_mc_modifynodeip> : std::true_type {};

// An operation name seen by the console: callable like the function,
// convertible to a function pointer that calls the same way. Operations
// that ask the MC go through the gate; the board-status cache readers ask
// the MC nothing and are never held back, but they are the thread's last
// call for OAM_sr_lasterr. MayQueue marks the operations that can be made
// asynchronous (their success may mean "sent", not "answered"). Role and
// Unit: what it does, and the kind of unit its first argument names.
template <auto Fn, bool AsksMc, bool MayQueue = false, RuvMcRole Role = RuvMcRole::Read,
          RuvUnit::Kind Unit = RuvUnit::Node>
struct RuvMcCall;

template <class... P, int (*Fn)(P...), bool AsksMc, bool MayQueue, RuvMcRole Role, RuvUnit::Kind Unit>
struct RuvMcCall<Fn, AsksMc, MayQueue, Role, Unit> {
    using Pointer = int (*)(P...);
    static int call(P... params)
    {
        const RuvMcCallWatched watched(reinterpret_cast<const void *>(Fn), params...);
        if constexpr (AsksMc) {
            const RuvUnit unit = ruvUnitOf<Unit>(params...);
            if constexpr (Role == RuvMcRole::Write) {
                // The first argument's unit, then the units inside (at most
                // one per node).
                RuvUnit units[1 + 8];
                units[0] = unit;
                const int inner = RuvMcInnerUnits<Fn>::of(units + 1, 8, params...);
                if (!RuvMcGate::mayWrite(units, 1 + inner))
                    return -1;
            }
            if (!RuvMcGate::admit())
                return -1;
            const quint64 at = RuvNetworkChanges::now();
            const int result = Fn(params...);
            RuvMcGate::settle(result, MayQueue);
            if constexpr (Role == RuvMcRole::Write)
                RuvMcGate::writeMade();
            if constexpr (Role == RuvMcRole::Read)
                RuvMcGate::readMade(unit, at, result);
            if constexpr (Role == RuvMcRole::Create)
                RuvMcGate::createMade(unit, result);
            if constexpr (RuvMcMovesUnit<Fn>::value) {
                if (result == 0)
                    RuvNetworkChanges::moved(unit);
            }
            return result;
        } else {
            RuvMcGate::madeWithoutGate();
            return Fn(params...);
        }
    }
    int operator()(P... params) const { return call(params...); }
    constexpr operator Pointer() const { return &call; }
};

template <auto Fn, RuvMcRole Role = RuvMcRole::Read, RuvUnit::Kind Unit = RuvUnit::Node>
using RuvMcGated = RuvMcCall<Fn, true, false, Role, Unit>;
template <auto Fn, RuvMcRole Role = RuvMcRole::Read, RuvUnit::Kind Unit = RuvUnit::Node>
using RuvMcGatedMayQueue = RuvMcCall<Fn, true, true, Role, Unit>;
template <auto Fn>
using RuvMcCacheRead = RuvMcCall<Fn, false>;

#endif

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
#ifndef KESTRUN_RUVMCGATE_H
#define KESTRUN_RUVMCGATE_H

#include <QEvent>

#include <functional>
#include <optional>
#include <type_traits>

class RuvMcGate {
public:
    enum class Kind { Operator, Periodic };

    // False when the call must not be made (the caller returns -1 and
    // lastError() reads -4096).
    static bool admit();
    // After a call that was made: its result. mayQueue: the operation may
    // return as soon as its request is queued (an asynchronous call), so a
    // success is no proof that the MC answers.
    static void settle(int result, bool mayQueue = false);
    // OAM_sr_lasterr for the console: -4096 after a call the gate left out.
    static int lastError();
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
    static void beginPass(Kind kind, bool joinOpenPass, std::function<bool()> abandoned = {});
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
    // it while no call runs on the GUI thread.
    class CallWatch {
    public:
        virtual ~CallWatch() = default;
        virtual void callBegins(const void *op, int node) = 0;
        virtual void callEnds(const void *op, int node) = 0;
    };
    static void setCallWatch(CallWatch *watch);
    // The watch, when one is set and the caller is the GUI thread.
    static CallWatch *guiCallWatch();
};

// Tells the watch (if any) of one call of the GUI thread for its lifetime.
class RuvMcCallWatched {
public:
    template <class... P>
    explicit RuvMcCallWatched(const void *op, const P &...params) : watch_(RuvMcGate::guiCallWatch()), op_(op)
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
        else
            return -1;
    }

    RuvMcGate::CallWatch *watch_;
    const void *op_;
    int node_ = -1;
};

// An operation name seen by the console: callable like the function,
// convertible to a function pointer that calls the same way. Operations
// that ask the MC go through the gate; the board-status cache readers ask
// the MC nothing and are never held back, but they are the thread's last
// call for OAM_sr_lasterr. MayQueue marks the operations that can be made
// asynchronous (their success may mean "sent", not "answered").
template <auto Fn, bool AsksMc, bool MayQueue = false>
struct RuvMcCall;

template <class... P, int (*Fn)(P...), bool AsksMc, bool MayQueue>
struct RuvMcCall<Fn, AsksMc, MayQueue> {
    using Pointer = int (*)(P...);
    static int call(P... params)
    {
        const RuvMcCallWatched watched(reinterpret_cast<const void *>(Fn), params...);
        if constexpr (AsksMc) {
            if (!RuvMcGate::admit())
                return -1;
            const int result = Fn(params...);
            RuvMcGate::settle(result, MayQueue);
            return result;
        } else {
            RuvMcGate::madeWithoutGate();
            return Fn(params...);
        }
    }
    int operator()(P... params) const { return call(params...); }
    constexpr operator Pointer() const { return &call; }
};

template <auto Fn>
using RuvMcGated = RuvMcCall<Fn, true>;
template <auto Fn>
using RuvMcGatedMayQueue = RuvMcCall<Fn, true, true>;
template <auto Fn>
using RuvMcCacheRead = RuvMcCall<Fn, false>;

#endif

// A refresh pass's view of the MC gate (RuvMcGate): a pass that makes many
// synchronous Telvord calls asks the MC until the first time-out (-4096) of
// the pass it runs in; the remaining calls are not made and count as failed
// reads. The pass is the gate's (the operator input, timer tick or queued
// call being handled, or an explicit RuvMcPass), so readers that take a
// guard and code that calls Telvord directly always agree.
#ifndef KESTRUN_RUVREFRESHPASSGUARD_H
#define KESTRUN_RUVREFRESHPASSGUARD_H

#include <utility>

class RuvRefreshPassGuard {
public:
    static constexpr int kTimeoutError = -4096;

    // The current pass already timed out: further calls are not made.
    bool timedOut() const;

    // Runs call() (Telvord calls, which pass the gate). A call the gate
    // leaves out returns -1 and lastError() reads -4096.
    template <class Call>
    int call(Call &&c)
    {
        return std::forward<Call>(c)();
    }

    // The error a caller reports for its last call: -4096 once the pass
    // timed out, else OAM_sr_lasterr().
    int lastError() const;

    // Why the calling thread's last call failed, for errorText: kErrNotAsked
    // when the gate left it out (the pass timed out on an earlier call),
    // else lastError(). A reader tells a time-out only of the call that
    // waited for it. Any thread; the pass need not be a guard's.
    static int failureReason();
};

#endif

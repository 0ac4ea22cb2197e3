/*
 * Answers questions about time-outs and errors straight from RuvMcGate; the guard itself keeps no
 * state.
 */
#include "ruvrefreshpassguard.h"

#include "ruv.h"
#include "ruvmcgate.h"

bool RuvRefreshPassGuard::timedOut() const { return RuvMcGate::passTimedOut(); }

int RuvRefreshPassGuard::lastError() const { return RuvMcGate::lastError(); }

int RuvRefreshPassGuard::failureReason()
{
    return RuvMcGate::lastCallLeftOut() ? kErrNotAsked : RuvMcGate::lastError();
}

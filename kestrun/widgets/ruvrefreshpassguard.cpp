#include "ruvrefreshpassguard.h"

#include "ruvmcgate.h"

bool RuvRefreshPassGuard::timedOut() const { return RuvMcGate::passTimedOut(); }

int RuvRefreshPassGuard::lastError() const { return RuvMcGate::lastError(); }

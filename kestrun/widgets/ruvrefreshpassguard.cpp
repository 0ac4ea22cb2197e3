#include "ruvrefreshpassguard.h"

#include "telvord.h"

void RuvRefreshPassGuard::noteLastError()
{
    if (OAM_sr_lasterr() == kTimeoutError)
        timedOut_ = true;
}

int RuvRefreshPassGuard::lastError() const { return timedOut_ ? kTimeoutError : OAM_sr_lasterr(); }

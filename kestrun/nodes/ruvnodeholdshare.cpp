/*
 * Pairs one window's holds and releases through held_, so repeated calls change nothing.
 */
#include "ruvnodeholdshare.h"

#include "ruvnodedialogcontext.h"

void RuvNodeHoldShare::take(int intervalMs)
{
    if (held_ || !context_)
        return;
    context_->acquireRefreshTimer(intervalMs);
    held_ = true;
}

void RuvNodeHoldShare::giveBack()
{
    if (!held_)
        return;
    // Cleared first, so a giveBack reached again from within the release does nothing.
    held_ = false;
    context_->releaseRefreshTimer();
}

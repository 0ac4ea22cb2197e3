/*
 * Counts the holders of one timer, which starts with the first and stops with the last.
 */
#include "ruvrefreshhold.h"

RuvRefreshHold::RuvRefreshHold(QObject *parent) : QObject(parent), timer_(this) {}

void RuvRefreshHold::acquire(int intervalMs)
{
    // While the timer runs, a further holder's interval is ignored.
    if (!timer_.isActive())
        timer_.start(intervalMs);
    ++users_;
}

void RuvRefreshHold::release()
{
    if (users_ <= 0)
        return;
    if (--users_ == 0) {
        // Stopped before the signal, so receivers find the timer idle.
        timer_.stop();
        emit lastReleased();
    }
}

/*
 * Wraps the C++ server in an opaque handle so that C tests can run it: start gives the handle, the
 * other calls act on its server or read its recorder, and stop ends its life.
 */
#include "mcsim_c.h"

#include "server.h"

#include <chrono>
#include <functional>
#include <new>

struct mcsim_c {
    mcsim::Server server;
};

namespace {

// The member pointer picks which counter to compare, so both waits share one predicate; it tests
// for at least count, so extra arrivals still satisfy it.
int WaitCounter(const mcsim_c *mc, uint32_t mcsim::Counters::*field, unsigned count, int timeoutMs)
{
    return mc->server.recorder().waitFor(
               [&](const mcsim::Recorder::State &s) { return s.counters.*field >= count; },
               std::chrono::milliseconds(timeoutMs))
               ? 1
               : 0;
}

}  // namespace

extern "C" {

mcsim_c *mcsim_c_start(void)
{
    auto *mc = new (std::nothrow) mcsim_c;
    if (!mc)
        return nullptr;
    // An exception must not unwind into a C caller, so a failed start frees the handle and becomes
    // NULL.
    try {
        mc->server.start();
    } catch (...) {
        delete mc;
        return nullptr;
    }
    return mc;
}

void mcsim_c_stop(mcsim_c *mc)
{
    if (!mc)
        return;
    mc->server.stop();
    delete mc;
}

unsigned short mcsim_c_port(const mcsim_c *mc) { return mc->server.port(); }

int mcsim_c_close_all(mcsim_c *mc)
{
    int closed = 0;
    // An id for which closeNow returns false is left out of the result.
    for (mcsim::ConnId id : mc->server.connections())
        closed += mc->server.closeNow(id) ? 1 : 0;
    return closed;
}

int mcsim_c_wait_connections(mcsim_c *mc, unsigned count, int timeout_ms)
{
    // Counts accepted connections, not open ones: after one drop and reconnect, the caller waits
    // for 2.
    return WaitCounter(mc, &mcsim::Counters::connections, count, timeout_ms);
}

int mcsim_c_wait_unregs(mcsim_c *mc, unsigned count, int timeout_ms)
{
    return WaitCounter(mc, &mcsim::Counters::unregs, count, timeout_ms);
}

unsigned mcsim_c_violations(const mcsim_c *mc) { return mc->server.recorder().counters().violations; }

}  // extern "C"

#include "runtime/tls.h"

#include <mutex>

namespace {

thread_local int32_t t_lastErr = 0;

// The calling thread's event record with the hook it was made with, so that
// it can be released at thread exit whatever the slot's state is by then.
struct CurEvtHolder {
    void *rec = nullptr;
    CurEvtRelease release = nullptr;
    uint64_t generation = 0;

    void Drop()
    {
        if (!rec)
            return;
        void *r = rec;
        rec = nullptr;
        release(r);
    }
    ~CurEvtHolder() { Drop(); }
};
thread_local CurEvtHolder t_curEvt;

std::mutex g_slotMu;
bool g_ready = false;
CurEvtMake g_make = nullptr;
CurEvtRelease g_release = nullptr;
uint64_t g_generation = 0;  // one per initialisation of the slot

} // namespace

void OApi_SetLastErr(int32_t code)
{
    t_lastErr = code;
}

int32_t OApi_GetLastErr()
{
    return t_lastErr;
}

int OApi_CurEvtInit(CurEvtMake make, CurEvtRelease release)
{
    std::lock_guard<std::mutex> g(g_slotMu);
    if (g_ready)
        return 0;
    if (!make || !release)
        return -1;
    g_make = make;
    g_release = release;
    ++g_generation;
    g_ready = true;
    return 0;
}

void *OApi_CurEvtGet()
{
    CurEvtMake make;
    CurEvtRelease release;
    uint64_t generation;
    {
        std::lock_guard<std::mutex> g(g_slotMu);
        if (!g_ready)
            return nullptr;
        make = g_make;
        release = g_release;
        generation = g_generation;
    }
    CurEvtHolder &h = t_curEvt;
    if (h.rec && h.generation != generation)
        h.Drop();
    if (!h.rec) {
        h.rec = make();
        h.release = release;
        h.generation = generation;
    }
    return h.rec;
}

void OApi_CurEvtFree()
{
    t_curEvt.Drop();
}

void OApi_CurEvtShutdown()
{
    {
        std::lock_guard<std::mutex> g(g_slotMu);
        g_ready = false;
    }
    t_curEvt.Drop();
}

bool OApi_CurEvtReady()
{
    std::lock_guard<std::mutex> g(g_slotMu);
    return g_ready;
}

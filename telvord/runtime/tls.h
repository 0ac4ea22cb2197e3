// Per-thread state: the last error and the current-event record.
//
// Both work before the library is initialised and after it is shut down: the
// last error reads 0 until set, the event record is null while the slot is not ready.
#pragma once

#include <cstdint>

void OApi_SetLastErr(int32_t code);
int32_t OApi_GetLastErr();

// Current-event slot. The event code owns the record's type: it hands over
// how to make one and how to release it. A record is made on a thread's
// first OApi_CurEvtGet and released with the hook it was made with when the
// thread ends, when the thread frees it, or when it belongs to an earlier
// initialisation of the slot.
using CurEvtMake = void *(*)();
using CurEvtRelease = void (*)(void *);

// Marks the slot ready; -1 when a hook is null. Calling it again while ready changes nothing (0).
int OApi_CurEvtInit(CurEvtMake make, CurEvtRelease release);
// The calling thread's record, made on first use; null when not ready or the make hook fails.
void *OApi_CurEvtGet();
// Releases the calling thread's record.
void OApi_CurEvtFree();
// Marks the slot not ready and releases the calling thread's record.
void OApi_CurEvtShutdown();
bool OApi_CurEvtReady();

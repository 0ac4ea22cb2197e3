// Library start and stop: OAM_Api_Init builds the engine and opens the first
// MC link, OAM_sr_ConnectMC / OAM_sr_DisconnectMC add and remove links,
// OAM_Api_Uninit unregisters and takes everything down again.
//
// The call gate keeps the engine alive under every export that uses it: an
// export holds an OApiCallGuard for the length of its call; Uninit closes the
// gate, wakes callers that wait for an answer (they return -1 with -4095)
// and waits for the guards to go before it frees anything.
#pragma once

#include <cstdint>

class SnQueue;
class BigBufPool;

// ---- Call gate -------------------------------------------------------------

class OApiCallGuard {
public:
    OApiCallGuard();
    ~OApiCallGuard();
    OApiCallGuard(const OApiCallGuard &) = delete;
    OApiCallGuard &operator=(const OApiCallGuard &) = delete;

    // false when the library is not initialised or is shutting down: the
    // export then returns -1 with last error -4095 (OAM_ERR_LINKLOST) and
    // touches nothing of the engine.
    explicit operator bool() const { return entered_; }

private:
    bool entered_;
};

// Guards held right now.
int OApi_CallsInFlight();

// ---- Engine state ------------------------------------------------------------

// Between a complete OAM_Api_Init and the next OAM_Api_Uninit.
bool OApi_Initialised();
// ucKeepAlive of the last OAM_Api_Init: keep-alive period of new links in 10 s units.
uint8_t OApi_KeepAliveFactor();
// The process's sequence-number pool and big-buffer pool (never destroyed;
// their contents exist while the library is initialised).
SnQueue &OApi_SnQueue();
BigBufPool &OApi_BigBufPool();

// Closes link n: unregisters it when it is usable (waiting for the answer up
// to the default time-out), then stops it, waits for its threads (bounded)
// and frees it. 0, or -1 when its threads outlived the bound (the link's
// memory is then kept).
int OApi_DisconnectLink(uint8_t n);
// Sends API_UNREG on link n and waits for the answer or the default
// time-out: -1 when the link is not usable, else 0 whatever came.
int OApi_SendUnreg(uint8_t n);

// ---- Test knobs (internal, never exported) -------------------------------------

// Steps of OAM_Api_Init and OAM_sr_ConnectMC that can be made to fail.
enum class LcStep : uint8_t {
    None,
    // OAM_Api_Init, with its result code
    SnQueue,    // -2
    WtRespTab,  // -4
    Layouts,    // -10
    RecvSem,    // -11
    EvtMgr,     // -12
    Threads,    // -14
    // OAM_sr_ConnectMC, codes -1 .. -9 in this order
    SetLinkNo,
    SetAprPool,
    SetSnQueue,
    SetWtRespTab,
    CreateRecvQ,
    CreateSendQ,
    SetServerAdd,
    SetKeepAlivePeriod,
    Start,
};
// The next time step runs it fails instead, once. LcStep::None clears it.
void OApi_LcFailStepForTest(LcStep step);
// How long OAM_Api_Uninit waits for calls in flight (3000 ms); < 0 restores it.
void OApi_LcSetDrainMsForTest(int32_t ms);

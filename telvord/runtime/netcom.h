// MC links: one TCP connection per MC, reached through the OMcCom_ functions
// by link number (1..255; 0 means no link: a programming error, refused with -1).
//
// Each running link has three threads: check-alive (connect, register,
// keep-alive, loss), send and receive. Whole messages travel between the
// link's two queues and the socket; received messages are counted on the
// receive semaphore, which the dispatcher waits on. Two short cuts keep the
// order of everything: a caller writes its own request when nothing waits
// ahead of it in the send queue (OMcCom_SendMsg), and the receive thread
// completes the answer a synchronous caller waits for when nothing of its
// link is queued ahead of it (COWtRespTab::DispatchWaiting).
#pragma once

#include <cstddef>
#include <cstdint>

#include <telvord.h>

typedef struct apr_pool_t apr_pool_t;
class SnQueue;
class COWtRespTab;
class OSemaphore;

// Link states.
enum : int8_t {
    LINK_DOWN = 0,
    LINK_UP = 1,
    LINK_LOST = 2,
    LINK_CONNECTING = 3,
};

// Registration states; the link-fail event hands them on as they are.
enum : int8_t {
    LINK_REG_NONE = 0,
    LINK_REG_ACCEPTED = 1,
    LINK_REG_REFUSED = 2,
};
static_assert(LINK_REG_NONE == OAM_LINK_REG_UNANSWERED && LINK_REG_ACCEPTED == OAM_LINK_REG_ACCEPTED &&
              LINK_REG_REFUSED == OAM_LINK_REG_REFUSED);

constexpr unsigned NETCOM_LINK_COUNT = 256;        // link objects; numbers 1..255 are usable
constexpr unsigned NETCOM_MSG_MAX = 6000;          // largest message; GetRecvMsg buffers are this big
constexpr unsigned NETCOM_ADDR_MAX = 31;           // longest MC address text
constexpr unsigned NETCOM_TEXT_SIZE = 128;         // room for the GetIdleLinkNo reason text
constexpr uint32_t NETCOM_RECVQ_MSGS = 1024;       // queue sizes the set-up uses
constexpr uint32_t NETCOM_RECVQ_BYTES = 30720;
constexpr uint32_t NETCOM_SENDQ_MSGS = 2048;
constexpr uint32_t NETCOM_SENDQ_BYTES = 61440;
constexpr uint32_t NETCOM_WAIT_EXIT_MS = 3000;     // bound of OMcCom_WaitThreadsExit

// First free link number among 1..maximum (system parameter 1), or 0 with the
// reason in text ("Connect to a exist MC<%s:%d>." when a link already serves
// ip:port, "Not idle MC link no for [%s:%d]." when none is free). text may be
// null; textSize bytes at most are written, NUL-terminated.
uint8_t OMcCom_GetIdleLinkNo(const char *ip, uint16_t port, char *text, size_t textSize);

int OMcCom_SetLinkNo(uint8_t n);                        // marks link n in use
int OMcCom_IsLinkUsed(uint8_t n);                       // 1 in use, 0 free (also for n = 0)
int OMcCom_SetAprPool(uint8_t n, apr_pool_t *pool);  // kept; each connection has a pool of its own
int OMcCom_SetSnQueue(uint8_t n, SnQueue *snq);
int OMcCom_SetWtRespTab(uint8_t n, COWtRespTab *tab);
int OMcCom_CreateRecvQ(uint8_t n, uint32_t msgs, uint32_t bytes);  // 0 also when it exists
int OMcCom_CreateSendQ(uint8_t n, uint32_t msgs, uint32_t bytes);  // and the send semaphore
// -1 for a null ip, an ip longer than 31 characters, or port 0.
int OMcCom_SetServerAdd(uint8_t n, const char *ip, uint16_t port);
// Period in ms (-1 for 0); the register message's keep-alive factor is ms / 10000.
int OMcCom_SetKeepAlivePeriod(uint8_t n, uint32_t ms);
// Clears the stop, no-reconnect and keep-alive counter and starts the
// check-alive, receive and send threads; -1 when one cannot start (those
// started go on) or when threads of the link's previous run still run.
int OMcCom_Start(uint8_t n);
int OMcCom_IsLinkOk(uint8_t n);                         // 1 up and registered, else 0 (also n = 0)
// A refusal (LINK_REG_REFUSED) keeps the answer's NodeType and result for
// the link-fail event that reports it.
int OMcCom_SetRegState(uint8_t n, int8_t value, uint8_t nodeType = 0, int32_t mcResult = 0);
int OMcCom_NoReconnect(uint8_t n);
int OMcCom_CountKeepAlive(uint8_t n);
// Id of the link's current connection, printed in log lines as "NetCom[0x%x]".
// Connections are numbered per link from 1; 0 before the first one.
uint32_t OMcCom_GetSocket(uint8_t n);
int OMcCom_PutSendMsg(uint8_t n, const void *bytes, uint32_t length);
int OMcCom_SignalSend(uint8_t n);
// Sends a message as PutSendMsg + SignalSend would, but writes it to the
// socket at once on the calling thread when nothing waits ahead of it (queued,
// held by the send thread, or the register message of a new connection);
// otherwise, or when the socket takes none of it, it is queued for the send
// thread. 0 when written or queued, -1 when the queue refused it.
int OMcCom_SendMsg(uint8_t n, const void *bytes, uint32_t length);

// While a thread holds one, its OMcCom_SendMsg calls only queue, in order;
// the send threads of those links are woken when the last one goes. The
// dispatcher holds one around an indication's handler: the general response
// is queued first as ever, and the events are out before anyone is woken
// to write it.
class OMcCom_SendLater {
public:
    OMcCom_SendLater();
    ~OMcCom_SendLater();
    OMcCom_SendLater(const OMcCom_SendLater &) = delete;
    OMcCom_SendLater &operator=(const OMcCom_SendLater &) = delete;
};
// Next received message (network order) into buffer (NETCOM_MSG_MAX bytes):
// its length, or -1 when there is none or no receive queue.
int OMcCom_GetRecvMsg(uint8_t n, void *buffer);
// Sets no-reconnect and stop, shuts the socket down, pauses 50 ms.
int OMcCom_Stop(uint8_t n);
// Waits for the three threads to end, at most NETCOM_WAIT_EXIT_MS;
// 0 when they have, -1 when the bound ran out.
int OMcCom_WaitThreadsExit(uint8_t n);
// Stops the link and frees it: queues, semaphore, socket, address, MC number.
// The link starts from LINK_DOWN when it is set up again. Queues are kept
// (and reused) only when a thread outlived the wait for it.
int OMcCom_Reset(uint8_t n);

// Link state (LINK_*), for diagnostics and tests; LINK_DOWN for n = 0.
int OMcCom_GetState(uint8_t n);

// The receive semaphore: released once per message any link queues, waited on
// by the dispatcher. Lives in netcom.cpp for the life of the process (never
// destroyed); OAM_Api_Init creates it with maximum count 0x7FFFFFFF.
OSemaphore &OApi_RecvSem();

// The current MC link number every operation export addresses (0 at load).
// OAM_sr_lock_mcno / OAM_sr_unlock_mcno are the public side (telvord.h).
uint8_t OApi_CurrentMc();

// Monotonic time in microseconds.
uint64_t OApi_TickTime();

// Gives the calling thread the highest priority the process may give
// (best effort: unprivileged, it keeps its own).
void OApi_RaiseThreadPriority();

/*
 * Telvord: management API of the RUV gateway nodes and the units behind one
 * main controller (MC). C-callable; every export is declared here.
 *
 * Result convention: 0 for success, -1 for failure with the reason in the
 * calling thread's last error (OAM_sr_lasterr), unless an export says otherwise.
 *
 * Order of calls:
 *   1. Optional settings, allowed before start: OAM_sr_SetLogDir,
 *      OAM_sr_SetLogFilter, OAM_sr_settimeout, OAM_sr_SetSysParam,
 *      OAM_sr_SetFuncAsyncExt.
 *   2. OAM_Api_Init(address, port, 1) opens link 1 with a keep-alive
 *      period of 1 x 10 s (the third argument, in tens of seconds) and
 *      returns before the TCP connection exists.
 *   3. Wait for the link: OAM_sr_waitevt until OAM_sr_getevttype gives
 *      EVT_MC_LINKOK. A request made before then fails at once with -1 and
 *      last error -4095 (LinkLost.); only the OAM_sip_*, OAM_xoip_*,
 *      OAM_ss7_*, 3G gateway and OAM_ag_* requests wait for the link within
 *      their own time-out, and end with -4096 when it does not come.
 *   4. Requests (OAM_mc_*, OAM_com_*, ...) from any thread; each waits for
 *      the MC's answer up to the time-out, unless switched to asynchronous
 *      answers, which then come as events.
 *   5. Events: one thread loops on OAM_sr_waitevt and reads the current
 *      event with OAM_sr_getevttype / OAM_sr_getevtdatap, whose data stays
 *      valid until that thread's next wait. EVT_MC_LINKFAIL says the link
 *      is lost (it reconnects by itself, and EVT_MC_LINKOK follows), or
 *      that the MC refused the console or left its registration
 *      unanswered: its OAM_LINKFAIL_INFO tells which.
 *   6. OAM_Api_Uninit closes the links and wakes the waiting thread; the
 *      data of the last event is gone then.
 *
 * Events whose OAM_EVT_DATA.payload is not a pointer: its first byte holds
 * a small value and the rest is zero. Dereferencing it crashes.
 *   EVT_SIPSTACK_STATUS   1 the SIP stack is up, 0 down
 *   EVT_COM_GETBRDSTATUS  the board's status byte (0 when result is not 0)
 *   EVT_COM_PING          0 answers a start, 1 a stop
 * Events with no payload carry NULL there.
 *
 * Output: besides its log files (OAM_sr_SetLogDir, OAM_sr_SetLogFilter),
 * the library prints a few diagnostic lines whatever the log settings: on
 * standard output its threads' starts and ends ("COWtRespTab::OamTimerThread
 * start.") and answers it cannot match; on standard error each failed
 * socket step, such as a connect that fails ("apr_socket_connect()->111/
 * ..."), and a log file it cannot pack.
 *
 * Language: C11 or later, or C++. SPAN_CFG holds an unnamed union and the
 * size checks use _Static_assert, which C99 lacks.
 */
#ifndef TELVORD_H
#define TELVORD_H

#include <stdint.h>
#include <string.h>

#if defined(TELVORD_BUILDING)
#define OAM_EXPORT __attribute__((visibility("default")))
#else
#define OAM_EXPORT
#endif

/* Size checks of the records below, in C and C++ alike. */
#ifdef __cplusplus
#define OAM_STATIC_ASSERT(cond, msg) static_assert(cond, msg)
#else
#define OAM_STATIC_ASSERT(cond, msg) _Static_assert(cond, msg)
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Error codes ------------------------------------------------------ */

#define OAM_ERR_TIMEOUT        (-4096) /* no response within the time-out */
#define OAM_ERR_LINKLOST       (-4095) /* the MC link is down */
#define OAM_ERR_NOSN           (-4094) /* no free sequence number */
#define OAM_ERR_SENDQFULL      (-4093) /* the link's send queue is full */
#define OAM_ERR_NOTSUPPORT     (-4092) /* operation not supported */
#define OAM_ERR_MSGTYPE        (-32000) /* wrong internal message type / short answer */
#define OAM_ERR_NODENO         (-560)
#define OAM_ERR_BRDNO          (-559)
#define OAM_ERR_PARAM          (-556)  /* null pointer, text too long, value out of range */
#define OAM_ERR_BRDTYPE        (-542)
#define OAM_ERR_BUSY           (-537)

/* Text of an error code (GBK-encoded for most codes), or NULL when the
 * table has no row for it. The text lives as long as the process. */
OAM_EXPORT const char *OAM_sr_errmsgp(int code);

/* The calling thread's last error; reading it does not clear it. */
OAM_EXPORT int OAM_sr_lasterr(void);

/* ---- Log -------------------------------------------------------------- */

/* One switch per byte (0 off, other values on):
 *   0 logging on at all, 1 error lines only, 2 error lines,
 *   3..15 ordinary lines of SYS, COM, MB, MC, PRD, PRI, SS7, XOIP, SIP, AG,
 *   M3G, ALAM, MOBL (byte 15 is also the log flag of the board-status polls),
 *   16..112 reserved. */
#define OAM_LOG_FILTER_SIZE 113
typedef struct LOG_FILTER {
    unsigned char sw[OAM_LOG_FILTER_SIZE];
} LOG_FILTER;

/* Copies the filter; NULL changes nothing. May be called before OAM_Api_Init. */
OAM_EXPORT int OAM_sr_SetLogFilter(const LOG_FILTER *filter);

/* Makes dir the log folder ("Log" below the current directory by default);
 * the open log file is closed before the next line is written. A leading
 * '/' names an absolute folder, anything else lies below the current
 * directory; '\\' counts as '/'. The folder is made at once. NULL changes
 * nothing (0); a folder longer than PATH_MAX - 64 characters or one that
 * cannot be made is refused (-1, last error -556) and the old one kept. */
OAM_EXPORT int OAM_sr_SetLogDir(const char *dir);

/* ---- System parameters ------------------------------------------------ */

#define OAM_PARMID_LOG_LIFETIME           0 /* days a log file stays; <= 0: no clean-up */
#define OAM_PARMID_MAX_MC_NUM             1 /* maximum number of MC links (1..255) */
#define OAM_PARMID_AUTORAR_LOG            2 /* pack closed log files into cabinet files */
#define OAM_PARMID_CHECK_AUTORAR_TIMEOUT  3 /* seconds the packing of one file may take, >= 5 */
#define OAM_PARMID_MAX_RARLOGQUE_NUM      4 /* places for files waiting to be packed, >= 1024 */
#define OAM_PARMID_IMMEDIA_PRINT_LOG      5 /* write every log line at once */
#define OAM_PARMID_PRINT_LOG_DEBUG        6 /* debug prints of the log writer on stdout */

/* value points to a 32-bit number; NULL changes nothing. Returns 0. Only
 * the low 16 bits of id count; an unknown id changes nothing. Ids 3 and 4,
 * and switching packing on, take effect at the next OAM_Api_Init; the
 * others at once. */
OAM_EXPORT int OAM_sr_SetSysParam(int id, const int32_t *value);

/* ---- MC links --------------------------------------------------------- */

/* Makes link mcNo the current MC, which every operation export addresses,
 * and takes the MC lock (nested: release it as often as it was taken).
 * -1 for 0 or a number above the maximum number of links (system parameter
 * 1); nothing changes then. The lock orders only the callers of these two. */
OAM_EXPORT int OAM_sr_lock_mcno(unsigned char mcNo);

/* Releases the MC lock once; the current MC stays. A thread that holds no
 * lock changes nothing. Returns 0. */
OAM_EXPORT int OAM_sr_unlock_mcno(void);

/* ---- Requests --------------------------------------------------------- */

/* Default time-out of every later request, in ms (22000 at load). 0 makes a
 * request that is not answered at once time out. -1 for a negative value,
 * which keeps the old one. May be called before OAM_Api_Init. */
OAM_EXPORT int OAM_sr_settimeout(int ms);

/* Switches a call to asynchronous answers: id 2 OAM_com_getbrdstatus, id 3
 * OAM_com_getnet1cfg (id 1 is stored but read by no call), id 0 all three.
 * Bit 0x8000 of mode switches it on with tag oi; otherwise off (tag 0).
 * The tag is kept with each request but returned by no export: the answer's
 * event (OAM_EVT_DATA) has no field for it. pfuncparm is stored only. 0, or -1 for an
 * id outside 0..3. May be called before OAM_Api_Init. */
OAM_EXPORT int OAM_sr_SetFuncAsyncExt(int id, void *pfuncparm, int mode, uint32_t oi);

/* ---- Events ----------------------------------------------------------- */

#define EVT_FT_COM                0
#define EVT_UPDATEFM_COM          1
#define EVT_GETUSER_COM           2
#define EVT_GETLOG_COM            3
#define EVT_MC_LINKOK             4
#define EVT_MC_LINKFAIL           5
#define EVT_FMTFLASH_COM          6
#define EVT_SPAN_ALARM            7
#define EVT_DCH_ALARM             8
#define EVT_S7LINK_ALARM          9
#define EVT_M3G_BRD_CONN_STATUS   10
#define EVT_M3G_BRD_STATINFO      11
#define EVT_GETRUVDEV_STATINFO    12
#define EVT_SPANCH_BLOCKED        13
#define EVT_SPANCH_UNBLOCKED      14
#define EVT_TEMPDET_ALARM         15
#define EVT_FUNDET_ALARM          16
#define EVT_SIPSTACK_STATUS       18
#define EVT_MOB_SQ_IND            1281
#define EVT_MOB_SETSMSC           1282
#define EVT_MOB_GETSMSC           1283
#define EVT_COM_SETMIXPARM        4097
#define EVT_COM_GETMIXPARM        4098
#define EVT_COM_SETTRUNKGRP_CFG   4099
#define EVT_COM_GETTRUNKGRP_CFG   4100
#define EVT_COM_GETBRDSTATUS      4102
#define EVT_COM_GETNET1_CFG       4103
#define EVT_COM_PING              4104
#define EVT_COM_PING_RESULT       4105
#define EVT_COM_PING_STATINFO     4106
#define EVT_COM_GETGATEWAYSTATUS  4107
#define EVT_COM_GATEWAYSTATUS     4108
#define EVT_COM_GETMOBILEMODS     4109
#define EVT_COM_GETCPUUSAGE       4110
#define EVT_DATA_ERROR            65535

/* Head of most event data. When a payload travels with the head it starts
 * at byte sizeof(OAM_EVT_DATA) of the event data and payload points to it;
 * some events keep a small value in the first byte of payload instead. */
typedef struct OAM_EVT_DATA {
    uint8_t brdType;   /* BRD_TYPE of the board concerned, 0 where none applies */
    uint8_t nodeNo;
    uint8_t brdNo;
    uint8_t index;     /* span, or 255 for none */
    int32_t result;    /* outcome: 0 for success, else as listed below */
    void *payload;
} OAM_EVT_DATA;

/* What result holds, by event type:
 * - API error codes (OAM_sr_lasterr's kind, MC results mapped):
 *   EVT_FT_COM, EVT_UPDATEFM_COM, EVT_FMTFLASH_COM (also -4095 at link
 *   loss, -560 when the node left the MC's node list), EVT_GETUSER_COM,
 *   EVT_GETLOG_COM (also -4096 when no piece came).
 * - The MC's own result, unmapped (for example -298, not -557):
 *   EVT_COM_SETMIXPARM, EVT_COM_GETMIXPARM, EVT_COM_SETTRUNKGRP_CFG,
 *   EVT_COM_GETTRUNKGRP_CFG, EVT_COM_GETBRDSTATUS, EVT_COM_GETNET1_CFG,
 *   EVT_COM_PING, EVT_COM_GETGATEWAYSTATUS, EVT_COM_GETCPUUSAGE; -32000
 *   when the MC's success came without its data. Where the payload travels
 *   in a big buffer and none was idle: 0xFFF9 (65529) and no payload.
 * - Indications (EVT_COM_PING_RESULT, EVT_COM_PING_STATINFO,
 *   EVT_COM_GATEWAYSTATUS): 0, or -560 for a node out of range (no
 *   payload); 0xFFF9 as above. Alarms and other indications: 0.
 * - EVT_DATA_ERROR: the MC's result, or the library's reason (-32000
 *   unreadable answer, -556 mismatch or overflow, -543 no idle buffer). */

/* Room for a payload behind the head in the event's inline data. */
#define OAM_EVT_INLINE_SIZE     32
#define OAM_EVT_PAYLOAD_MAX     (OAM_EVT_INLINE_SIZE - (int)sizeof(OAM_EVT_DATA))

#pragma pack(push, 1)
/* Payload of event 7: only the low byte carries alarm bits. */
typedef uint16_t SPAN_ALARM_BITS;

/* Payload of event 8. */
typedef struct DCH_ALARM_ITEM {
    uint8_t ucNodeNo;
    uint8_t ucBrdNo;
    uint8_t ucSpanNo;
    uint8_t ucTimeSlot;
    uint8_t ucDChId;
    uint8_t ucAlarm;   /* 0 = out of service */
} DCH_ALARM_ITEM;

/* Payload of event 9. */
typedef struct S7LINK_ALARM_ITEM {
    uint8_t ucStackId;
    uint8_t ucLinkSetId;
    uint8_t ucLinkId;
    uint8_t ucAlarm;   /* 1 = working */
} S7LINK_ALARM_ITEM;

/* Payload of event 15. */
typedef struct TEMPDET_VALUE {
    uint8_t TempDetNo;
    uint8_t OverHeatAlarm;
    int32_t CurrTemp;
} TEMPDET_VALUE;

/* Payload of event 16. */
typedef struct FUNDET_VALUE {
    uint8_t FunDetNo;
    uint8_t UnderSpeedAlarm;
    int32_t CurrSpeed;
} FUNDET_VALUE;

/* Payload of events 13 and 14. */
typedef struct SPANCH_STATE {
    uint16_t channel;
    uint8_t state;
} SPANCH_STATE;

/* Payload of event 65535: which answer or indication could not be delivered. */
typedef struct EVT_DATA_ERROR_INFO {
    uint16_t evtType;
    uint16_t devType;
} EVT_DATA_ERROR_INFO;

/* Data of event 5 (the event data is this record itself): what the MC
 * made of the console's registration on the connection that ended. */
#define OAM_LINK_REG_UNANSWERED 0  /* no answer came before the connection ended */
#define OAM_LINK_REG_ACCEPTED   1  /* accepted: a working link was lost */
#define OAM_LINK_REG_REFUSED    2  /* refused: the link is not connected again */
typedef struct OAM_LINKFAIL_INFO {
    uint8_t regState;   /* OAM_LINK_REG_* */
    uint8_t nodeType;   /* the refusing answer's NodeType; else 0 */
    uint8_t reserved[2];
    int32_t mcResult;   /* the result the MC gave with its refusal (0: none); else 0 */
} OAM_LINKFAIL_INFO;
OAM_STATIC_ASSERT(sizeof(OAM_LINKFAIL_INFO) == 8, "link-fail data is 8 bytes");

/* Address of one 3G board; subno always leaves the library as 0. */
typedef struct M3GBRD {
    uint8_t nodeno;
    uint8_t brdno;
    uint8_t subno;
} M3GBRD;

/* Data of event 10 (the event data is this record itself). */
typedef struct M3GED_BRD_CONN_STATUS {
    uint8_t m3gcno;
    uint8_t nodeno;
    uint8_t brdno;
    uint8_t subno;
    uint8_t ST;        /* 2 = working */
    uint32_t STCnt;
} M3GED_BRD_CONN_STATUS;

/* Data of event 11 (the event data is this record itself). */
typedef struct M3GED_BRD_STATINFO {
    uint8_t m3gcno;
    M3GBRD brd;
    int32_t CPULoad;
    int32_t RxThroughput;
    int32_t TxThroughput;
    int32_t RxBuffersFree;
    int32_t RxIpFrames;
    int32_t TxIpFrames;
    int32_t RxIpErrorFrames;
    int32_t RxUDPFrames;
    int32_t TxUDPFrames;
    int32_t RxUDPErrorFrames;
} M3GED_BRD_STATINFO;
#pragma pack(pop)

/* Waits up to ms milliseconds (-1: no limit) for the next event and makes it
 * the calling thread's current event. 0 when one was taken, -1 when the time
 * ran out or the library is not (or no longer) initialised; library shutdown
 * wakes a waiting call. One thread waits at a time; ms bounds the whole call,
 * waiting behind another thread included. The data of the previous current
 * event is released. The last error is left alone.
 * Test the result: after a wait that ran out OAM_sr_getevttype gives 0, which
 * is also EVT_FT_COM. */
OAM_EXPORT int OAM_sr_waitevt(int ms);

/* Type of the current event; 0 after a wait that ran out; -1 with none. */
OAM_EXPORT int OAM_sr_getevttype(void);

/* Data length of the current event; 0 when none or the last wait ran out. */
OAM_EXPORT int OAM_sr_getevtlen(void);

/* The current event's data, valid until this thread's next OAM_sr_waitevt;
 * NULL when there is none, the last wait ran out or the length is 0. */
OAM_EXPORT void *OAM_sr_getevtdatap(void);

/* MC link of the current event; 0 after a wait that ran out; -1 with none. */
OAM_EXPORT int OAM_sr_getevtmcno(void);

/* Name of an event type ("EVT_UNKNOWN" for types without one). */
OAM_EXPORT const char *OAM_sr_getevtname(int type);

/* Queues an event of the caller's own on the current MC link; the data is
 * copied. NULL data makes len 0. -1 (last error -556) for len < 0 with data,
 * or when the copy cannot be allocated; 0 otherwise, also when the queue was
 * full and the event had to be dropped. */
OAM_EXPORT int OAM_sr_putevt(int type, int len, const void *data);

/* ---- Lifecycle -------------------------------------------------------- */

/* Builds the library and opens the first MC link to szMCIp (IPv4 address
 * text) port usMCPort. ucKeepAlive is the keep-alive period of the links in
 * units of 10 s (1 is usual). Returns before the TCP connection exists: the
 * link-OK event tells when the link is usable, and a link that cannot connect
 * keeps trying. Results:
 *    0   ready, first link started; also at once when already initialised
 *        (then no link is opened: use OAM_sr_ConnectMC);
 *   -1   NULL address or port 0;
 *   -2 sequence numbers, -4 wait table, -10 message layouts, -11 receive
 *        semaphore, -12 event manager, -14 threads: nothing of the attempt
 *        is kept and the library stays uninitialised;
 *   else the result of OAM_sr_ConnectMC; the library is initialised then. */
OAM_EXPORT int OAM_Api_Init(const char *szMCIp, unsigned short usMCPort, unsigned char ucKeepAlive);

/* Sets up and starts one more MC link and makes it the current MC. 0, or -1
 * when the library is not initialised, a link already serves this address
 * and port, or no link number is free (system parameter 1, 8 by default);
 * -1 .. -9 when a set-up step fails (-7: NULL address, address longer than
 * 31 characters or port 0; -8: keep-alive period 0). A link number taken by
 * a failed set-up stays in use until OAM_sr_DisconnectMC frees it. */
OAM_EXPORT int OAM_sr_ConnectMC(const char *szMCIp, unsigned short usMCPort);

/* Unregisters (waiting for the MC's answer up to the default time-out),
 * stops and frees link ucMcNo; the current MC is not changed. 0, or -1 when
 * the link is not in use (0 never is). */
OAM_EXPORT int OAM_sr_DisconnectMC(unsigned char ucMcNo);

/* Closes every link (unregistering each usable one) and shuts the library
 * down; returns 0, also when it was not initialised. Calls in flight in
 * other threads end first: one waiting for an answer returns -1 with
 * -4095, OAM_sr_waitevt returns -1. Never hangs: each unregistration waits
 * at most the default time-out, threads are waited for with a bound. The
 * time-out, log filter and folder, asynchronous switches and system
 * parameters keep their values; OAM_Api_Init may follow. */
OAM_EXPORT int OAM_Api_Uninit(void);

/* ---- Operation conventions -------------------------------------------- */

/* Board type codes (BRD_TYPE). */
typedef uint8_t BRD_TYPE;
#define BRD_TYPE_MB               0
#define BRD_TYPE_DSP              1
#define BRD_TYPE_XOIP             2
#define BRD_TYPE_PRI              3
#define BRD_TYPE_SS7              4
#define BRD_TYPE_TRUNK            5
#define BRD_TYPE_SIP              6
#define BRD_TYPE_FIBERTRUNK       7
#define BRD_TYPE_FIBERSWITCH      8
#define BRD_TYPE_TRUNK_LAW        9
#define BRD_TYPE_AG_FXO           10
#define BRD_TYPE_AG_FXS           11
#define BRD_TYPE_TRUNK_MIX        12
#define BRD_TYPE_TRUNK_LAW_MIX    13
#define BRD_TYPE_M3G              14
#define BRD_TYPE_TRUNK_HIIMP_MIX  15
#define BRD_TYPE_AG_AHR           16
#define BRD_TYPE_MOBILE_GSM       17
#define BRD_TYPE_MOBILE_CDMA      18
#define BRD_TYPE_MOBILE_WCDMA     19
#define BRD_TYPE_MOBILE_4GLTE     20
#define BRD_TYPE_SLOT2            127
#define BRD_TYPE_NULL             255

#define OAM_MAX_NODES             8   /* node numbers 0..7 */

#pragma pack(push, 1)
/* Address of one board. The com exports take the three as separate int
 * arguments n, b, bt (only the low byte of each counts); their requests
 * begin with these three bytes. */
typedef struct BOARD {
    uint8_t nodeno;   /* 0..7 */
    uint8_t brdno;
    uint8_t brdtype;  /* BRD_TYPE */
} BOARD;

/* Board value of the pri, sip, ss7, xoip and m3g exports: one 32-bit
 * argument passed by value; only nodeno and brdno are read. */
typedef struct BRD_VALUE {
    uint8_t nodeno;
    uint8_t brdno;
    uint8_t rsv[2];
} BRD_VALUE;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(BOARD) == 3, "BOARD is 3 bytes");
OAM_STATIC_ASSERT(sizeof(BRD_VALUE) == 4, "BRD_VALUE travels as one 32-bit argument");

/* mode: only the low 16 bits count. Bit 15 asks for an asynchronous call:
 * the export returns 0 once the request is queued and the answer comes as
 * one event. oi, the caller's 32-bit tag, is at most printed in the call's
 * log lines: the event does not carry it (OAM_EVT_DATA has no field for
 * it) and no export returns it. Other bits mean what the export says. A
 * call whose request could not be sent returns -1 with the reason in the
 * last error. */
#define OAM_MODE_SYNC             0x0000
#define OAM_MODE_ASYNC            0x8000

/* logflag, the trailing byte of the reading exports: 0 writes none of the
 * call's log lines (its answer's lines included, error lines too); any
 * other value leaves them to the log filter. */
#define OAM_LOGFLAG_MUTE          0
#define OAM_LOGFLAG_ON            1

/* ---- Board-status cache ----------------------------------------------- */

/* Capacities of the cache readers' outputs (the caller provides this room). */
#define OAM_CSLOT_NUM        16  /* C-slots of a node */
#define OAM_RSLOT_NUM        4   /* R-slots */
#define OAM_TSLOT_NUM        8   /* T-slots */
#define OAM_AG_BRD_MAX       30  /* analogue boards of OAM_com_chkbrdexist_ag */
#define OAM_MOB_MODULE_MAX   30  /* module types of OAM_mob_chksubbrdexist */
#define OAM_MOB_MODULES_ROOM 32  /* module types a MOBILE_MODULES record holds */

#pragma pack(push, 1)
/* A node as the MC manages it (39 bytes). */
typedef struct I_NODE_INFO_EX {
    uint8_t n;        /* node number */
    uint8_t st;       /* node state, 2 = active */
    char ip[32];      /* node address, NUL-terminated */
    uint8_t nt;       /* node type: 0 RUV1000, 1 RUV4000, 2 RUV6000, 3 RUV300 */
    uint8_t extp[4];  /* extension bytes of OAM_mc_addnode */
} I_NODE_INFO_EX;

/* The older node record (34 bytes) some MCs still answer with. */
typedef struct I_NODE_INFO {
    uint8_t n;
    uint8_t st;
    char ip[32];
} I_NODE_INFO;

/* The mobile modules of a node: 17 MOBILE_GSM, 18 MOBILE_CDMA,
 * 19 MOBILE_WCDMA, 20 MOBILE_4GLTE, 255 any other kind. */
typedef struct MOBILE_MODULES {
    uint16_t modnum;
    uint8_t type[OAM_MOB_MODULES_ROOM];
} MOBILE_MODULES;
#pragma pack(pop)

/* The readers below answer from the cache of the current MC link, which the
 * library keeps filled by polling the MC (nothing is sent per call). They
 * return 0, or -1: last error -556 for a bad argument, -4095 when the link
 * is down, 0 when the cache holds no answer yet ("invalid status"). The
 * waiting readers wait up to 1 s for a first answer; OAM_mc_getnode and
 * OAM_com_getbrdsubtype never wait. logflag 0 keeps the call out of the log.
 * Board types are BRD_TYPE codes, 255 for an empty slot. */

/* The record of node n (< 8). Switches the node poll on. -1 with last
 * error 0 also when the node is not in the list. */
OAM_EXPORT int OAM_mc_getnode(unsigned char n, I_NODE_INFO_EX *nodeinfop, unsigned char logflag);
/* The node list: *nodenump (at most OAM_MAX_NODES) and that many records
 * into nodeinfop (room for OAM_MAX_NODES). Switches the node poll on.
 * Without an answer *nodenump is 0. */
OAM_EXPORT int OAM_mc_getallnode(int32_t *nodenump, I_NODE_INFO_EX *nodeinfop, unsigned char logflag);
/* Board type per C-slot (16), R-slot (4), T-slot (8) and slot 2 of node n;
 * without an answer every output is 255. */
OAM_EXPORT int OAM_com_chkbrdexist(int n, uint8_t *cslotbrdp, uint8_t *rslotbrdp, uint8_t *tslotbrdp,
                                   uint8_t *slot2p, unsigned char logflag);
/* The fibre board type of node n (255 without an answer). */
OAM_EXPORT int OAM_com_chkbrdexistEx(int n, uint8_t *fiberp, unsigned char logflag);
/* The analogue boards of node n: their number and OAM_AG_BRD_MAX types
 * (10 AG_FXO, 11 AG_FXS, 16 AG_AHR, 255 other). A node without analogue
 * boards reads like one not answered yet. */
OAM_EXPORT int OAM_com_chkbrdexist_ag(int n, int32_t *brdnump, uint8_t *analogp, unsigned char logflag);
/* The sub-type of board b of type bt in node n: C-slot for bt 1, 2, 14
 * (b < 16), R-slot for 3, 4, 6 (b < 4), T-slot for 5 (b < 8), slot 2 for
 * 127 (b not read); any other type gives 255 and 0. Never waits. */
OAM_EXPORT int OAM_com_getbrdsubtype(int n, int b, int bt, uint8_t *subtypep, unsigned char logflag);
/* The mobile board value of node n (0 = none; 255 on failure). The first
 * call of the process switches the mobile polls on. ucBoard2 is not used. */
OAM_EXPORT int OAM_mob_brdquery(int n, uint8_t *ucBoard1, uint8_t *ucBoard2, unsigned char logflag);
/* The mobile modules of node n: *brdnump (at most OAM_MOB_MODULE_MAX) and
 * OAM_MOB_MODULE_MAX module types into brdbufp. */
OAM_EXPORT int OAM_mob_chksubbrdexist(int n, int32_t *brdnump, uint8_t *brdbufp, unsigned char logflag);

/* ---- Analogue gateway boards ------------------------------------------ */

/* Capacities of the state lists (the caller provides this room). */
#define OAM_AG_LOOP_STATUS_MAX  31  /* AG_LOOP_STATUS items of OAM_ag_getloopback */
#define OAM_AG_LINK_STATUS_MAX  30  /* AG_LINK_STATUS items of OAM_ag_getlinkctrl */
#define OAM_AG_BRDNO_LIMIT      30  /* board numbers of the set calls are below this */
#define OAM_AG_BRDNO_ALL        0xFFFF /* OAM_ag_setloopback: every board */
#define OAM_AG_TEST_PARAM_MAX   512 /* parameter bytes of OAM_ag_testmsg */

#pragma pack(push, 1)
/* Loop state of one analogue board (3 bytes). */
typedef struct AG_LOOP_STATUS {
    int16_t brdno;
    uint8_t state;
} AG_LOOP_STATUS;

/* Link state between two analogue boards (5 bytes). */
typedef struct AG_LINK_STATUS {
    int16_t brdno1;
    int16_t brdno2;
    uint8_t state;
} AG_LINK_STATUS;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(AG_LOOP_STATUS) == 3, "AG_LOOP_STATUS is 3 bytes");
OAM_STATIC_ASSERT(sizeof(AG_LINK_STATUS) == 5, "AG_LINK_STATUS is 5 bytes");

/* The analogue calls do not test the MC link first: with the link down they
 * wait out the time-out and fail with -4096, as they do for any failure of
 * the exchange. */

/* Link control between boards srcbrdno and dstbrdno (both below 30) of node n. */
OAM_EXPORT int OAM_ag_setlinkctrl(unsigned char n, uint16_t srcbrdno, uint16_t dstbrdno, unsigned char linkctrl);
/* Loop control of board brdno (below 30, or OAM_AG_BRDNO_ALL) of node n. */
OAM_EXPORT int OAM_ag_setloopback(unsigned char n, uint16_t brdno, unsigned char loopctrl);
/* The loop states of node n: their number (at most OAM_AG_LOOP_STATUS_MAX)
 * and the items; both are left as they were when the MC refuses. */
OAM_EXPORT int OAM_ag_getloopback(unsigned char n, int32_t *lpstnump, AG_LOOP_STATUS *loopstatusp,
                                  unsigned char logflag);
/* The link states of node n: their number (at most OAM_AG_LINK_STATUS_MAX) and the items. */
OAM_EXPORT int OAM_ag_getlinkctrl(unsigned char n, int32_t *lkstnump, AG_LINK_STATUS *linkstatusp,
                                  unsigned char logflag);
/* A test message of type TypeNo with ParamLen (0..OAM_AG_TEST_PARAM_MAX)
 * bytes of Param (null: zero bytes). For TypeNo 0 the first four parameter
 * bytes are one 32-bit value in host order. n is sent as given. */
OAM_EXPORT int OAM_ag_testmsg(unsigned char n, unsigned char TypeNo, uint32_t uiTime, int32_t ParamLen,
                              const uint8_t *Param);
/* The two analogue board bytes of node n (sent as given); both pointers are required. */
OAM_EXPORT int OAM_ag_brdquery(unsigned char n, uint8_t *ucAngBoard1, uint8_t *ucAngBoard2, unsigned char logflag);

/* ---- Mother board ----------------------------------------------------- */

/* Addresses: n node (< 8), b board (< OAM_MB_BRD_NUM), s span (< OAM_MB_SPAN_NUM);
 * only the low byte of each argument counts. */
#define OAM_MB_BRD_NUM        30
#define OAM_MB_SPAN_NUM       8
#define OAM_MB_RCSPT_SIZE     67    /* reference-clock source priority table */
#define OAM_MB_CHLB_SIZE      32    /* channel loopback bytes of a span */
#define OAM_MB_ALIAS_ROOM     1024  /* span alias, NUL included: the room getspanalias needs */
#define OAM_MB_RESET_SPAN_MAX 191   /* component numbers 0..191, and 255 for the whole node */
#define OAM_MB_RESET_NODE     255

#define ST_E1  0
#define ST_T1  1
#define ST_J1  2
#define A_LAW  0
#define U_LAW  1

#pragma pack(push, 1)
typedef struct SPAN_E1_CFG {
    uint8_t errchecking;  /* 0..3 */
    uint8_t linetype;     /* 0 or 1 */
    uint8_t cv;
    uint8_t rsv;          /* travels unchanged */
} SPAN_E1_CFG;

typedef struct SPAN_T1_CFG {
    uint8_t frametype;    /* 0 or 1 */
    uint8_t cn;
    uint8_t ll;
    uint8_t cv;
} SPAN_T1_CFG;

/* Configuration of one span (8 bytes); e1 for ST_E1, t1 otherwise. */
typedef struct SPAN_CFG {
    uint8_t spantype;        /* ST_E1, ST_T1, ST_J1 */
    uint8_t law;             /* A_LAW, U_LAW */
    uint8_t codingmethod;    /* 0 or 1 */
    uint8_t signallingmode;
    union {
        SPAN_E1_CFG e1;
        SPAN_T1_CFG t1;
    };
} SPAN_CFG;

/* Loopbacks of one span; passed by value as one 32-bit argument. */
typedef struct SPAN_LOOPBACK {
    uint8_t FLB;
    uint8_t PLB;
    uint8_t RLB;
    uint8_t LLB;
} SPAN_LOOPBACK;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(SPAN_CFG) == 8, "SPAN_CFG is 8 bytes");
OAM_STATIC_ASSERT(sizeof(SPAN_LOOPBACK) == 4, "SPAN_LOOPBACK travels as one 32-bit argument");

/* Each returns 0, or -1 with the last error: -556 bad argument (nothing
 * sent), -4095 link down, -4096 no answer in time, or the MC's refusal
 * mapped. Outputs are written only when the MC answers with success, by the
 * library's dispatcher while the call waits. logflag 0 keeps the call out of
 * the log. */
OAM_EXPORT int OAM_mb_getfanstatus(int n, uint8_t *statusp, unsigned char logflag);
OAM_EXPORT int OAM_mb_setrcspt(int n, const uint8_t *rcsptp);                 /* OAM_MB_RCSPT_SIZE bytes */
OAM_EXPORT int OAM_mb_getrcspt(int n, uint8_t *rcsptp, unsigned char logflag);  /* room for OAM_MB_RCSPT_SIZE */
OAM_EXPORT int OAM_mb_setrcs(int n, uint8_t rcs);
OAM_EXPORT int OAM_mb_getrcs(int n, uint8_t flag, uint8_t *rcsp, unsigned char logflag);
/* Board and span are not checked by getspancfg (the MC judges them). */
OAM_EXPORT int OAM_mb_setspancfg(int n, int b, int s, SPAN_CFG cfg);
OAM_EXPORT int OAM_mb_getspancfg(int n, int b, int s, SPAN_CFG *cfgp, unsigned char logflag);
OAM_EXPORT int OAM_mb_setspanlb(int n, int b, int s, SPAN_LOOPBACK loopback);
OAM_EXPORT int OAM_mb_getspanlb(int n, int b, int s, SPAN_LOOPBACK *loopbackp, unsigned char logflag);
OAM_EXPORT int OAM_mb_setspanchlb(int n, int b, int s, const uint8_t *enablep);  /* OAM_MB_CHLB_SIZE bytes */
OAM_EXPORT int OAM_mb_getspanchlb(int n, int b, int s, uint8_t *enablep, unsigned char logflag);
/* sslipp and rslipp may be null. */
OAM_EXPORT int OAM_mb_getspanstatus(int n, int b, int s, uint16_t *alarmp, uint8_t *activep, int32_t *sslipp,
                                    int32_t *rslipp, unsigned char logflag);
/* index: 0 mother board, 16 + R-slot, 32 + C-slot, 128 + 8 x board + span,
 * 255 the whole node. */
OAM_EXPORT int OAM_mb_resetcomponent(int n, int32_t index);
OAM_EXPORT int OAM_mb_activespan(int n, int b, int s);
OAM_EXPORT int OAM_mb_deactivespan(int n, int b, int s);
/* At most OAM_MB_ALIAS_ROOM - 1 characters. */
OAM_EXPORT int OAM_mb_setspanalias(int n, int b, int s, const char *aliasp);
/* aliasp: room for OAM_MB_ALIAS_ROOM bytes; always NUL-terminated on success. */
OAM_EXPORT int OAM_mb_getspanalias(int n, int b, int s, char *aliasp, unsigned char logflag);

/* ---- Device users ----------------------------------------------------- */

#define OAM_USER_NAME_SIZE   10  /* name field: at most 9 characters and a NUL */
#define OAM_USER_PWD_SIZE    8   /* password field: at most 7 characters, NUL-padded */
#define OAM_USERLIST_MAX     20  /* users OAM_mb_getalluserinfo places at most */

#pragma pack(push, 1)
/* One device user (19 bytes). The password travels scrambled between the
 * library and the MC with a fixed, reversible table: that is wire
 * compatibility, not protection. The records a read returns carry it in clear. */
typedef struct USER_TEXT {
    char name[OAM_USER_NAME_SIZE];
    char password[OAM_USER_PWD_SIZE];
    uint8_t priority;
} USER_TEXT;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(USER_TEXT) == 19, "USER_TEXT is 19 bytes on the wire");

/* Users of node n (< 8). Names have 1..9 characters, passwords 0..7; the
 * log shows '********' in place of a password. */
OAM_EXPORT int OAM_mb_adduser(int n, const char *usernamep, const char *passwordp, uint8_t priority);
OAM_EXPORT int OAM_mb_deluser(int n, const char *usernamep);
OAM_EXPORT int OAM_mb_changeuserpwd(int n, const char *usernamep, const char *passwordp);
/* The user named usernamep into *userinfop, or every user (at most
 * OAM_USERLIST_MAX records into userinfop, their number at *usernump). One
 * list read per node at a time (-537 while one runs). mode 0 waits for the
 * whole list; any other low 16 bits return once the request is queued, and
 * event EVT_GETUSER_COM (result: 0 or the error) tells that the list is
 * complete: userinfop and usernump are written after the call has returned
 * and must stay valid until that event has been fetched. A list that stops
 * coming ends with -4096 after the default time-out. */
OAM_EXPORT int OAM_mb_getuserinfo(int n, const char *usernamep, USER_TEXT *userinfop, int mode,
                                  unsigned char logflag);
OAM_EXPORT int OAM_mb_getalluserinfo(int n, int32_t *usernump, USER_TEXT *userinfop, int mode,
                                     unsigned char logflag);

/* ---- Temperature and fan detectors ------------------------------------- */

#define OAM_DETCFG_SET_MAX   63  /* records one set call sends at most */

#pragma pack(push, 1)
/* Thresholds of one temperature detector (9 bytes). */
typedef struct TEMPDET_ALARM_CFG {
    uint8_t TempDetNo;
    int32_t OverHeat;
    int32_t NormalTemp;
} TEMPDET_ALARM_CFG;

/* Thresholds of one fan detector (9 bytes). */
typedef struct FUNDET_ALARM_CFG {
    uint8_t FunDetNo;
    int32_t UnderSpeed;
    int32_t NormalSpeed;
} FUNDET_ALARM_CFG;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(TEMPDET_ALARM_CFG) == 9 && sizeof(FUNDET_ALARM_CFG) == 9, "detector thresholds are 9 bytes");
OAM_STATIC_ASSERT(sizeof(TEMPDET_VALUE) == 6 && sizeof(FUNDET_VALUE) == 6, "detector values are 6 bytes");

/* Sets the thresholds of arraysize (< 64) detectors of node n (< 8). */
OAM_EXPORT int OAM_mb_settempalarmcfg(int n, uint8_t arraysize, const TEMPDET_ALARM_CFG *arrayofalarmcfgs);
OAM_EXPORT int OAM_mb_setfunalarmcfg(int n, uint8_t arraysize, const FUNDET_ALARM_CFG *arrayofalarmcfgs);
/* Reads thresholds or current values into an array with room for arraysize
 * records. The count byte receives the number the MC reported, which may
 * exceed arraysize: only arraysize records are then written. Alarms come as
 * events EVT_TEMPDET_ALARM and EVT_FUNDET_ALARM. */
OAM_EXPORT int OAM_mb_gettempalarmcfg(int n, uint8_t arraysize, TEMPDET_ALARM_CFG *arrayofalarmcfgs,
                                      uint8_t *cfgnump, unsigned char logflag);
OAM_EXPORT int OAM_mb_getfunalarmcfg(int n, uint8_t arraysize, FUNDET_ALARM_CFG *arrayofalarmcfgs,
                                     uint8_t *cfgnump, unsigned char logflag);
OAM_EXPORT int OAM_mb_getcurrtempdetvalue(int n, uint8_t tempdetno, uint8_t arraysize, TEMPDET_VALUE *arrayofvalues,
                                          uint8_t *nump, unsigned char logflag);
OAM_EXPORT int OAM_mb_getcurrfundetvalue(int n, uint8_t tempdetno, uint8_t arraysize, FUNDET_VALUE *arrayofvalues,
                                         uint8_t *nump, unsigned char logflag);

/* ---- Signalling, capabilities, mixing, statistics -------------------- */

#define OAM_TRANSX_IN_MAX     200   /* data bytes a transparent sub-message carries */
#define OAM_TRANSX_OUT_MAX    1000  /* answer data bytes: the room pOutData needs */
#define OAM_SPEC_CAP_SIZE     32
#define OAM_HDLC_SUBMT        0x0200  /* sub-message type of the HDLC counters */

/* Device types of the statistics calls. */
typedef uint16_t DEV_TYPE;
#define DEV_TYPE_M3GC      2
#define DEV_TYPE_RUV4000   3
#define DEV_TYPE_RUV1000   4
#define DEV_TYPE_RUV6000   8
#define DEV_TYPE_DSP       21
#define DEV_TYPE_VOIP      22
#define DEV_TYPE_M3G       23
#define DEV_TYPE_TRUNK     31
#define DEV_TYPE_SPANCALL  38
#define DEV_TYPE_PRI       41
#define DEV_TYPE_SS7       42
#define DEV_TYPE_SIP       43
#define DEV_TYPE_SIPTRUNK  44
#define DEV_TYPE_FXO       61
#define DEV_TYPE_FXS       62

/* Item capacities of the statistics records: an answer that would hold more
 * ends the call with -556 and writes nothing past the record. */
#define OAM_STAT_CAP_CHAN_MAX   128  /* CAP_CHAN_STATISTICS of a capture board */
#define OAM_STAT_SPANCALL_MAX   256  /* SPAN_CALL_STATISTICS */
#define OAM_STAT_PRI_DCH_MAX    148  /* D-channels of PRI_PRIVATE_STATISTICS */
#define OAM_STAT_SS7_LINK_MAX   64   /* links of SS7_PRIVATE_STATISTICS */
#define OAM_STAT_SIPTRUNK_MAX   29   /* SIP_TRUNK_STATISTIC */
#define OAM_STAT_PRIVATE_SIZE   3080

#pragma pack(push, 1)
/* HDLC counters of one signalling channel. */
typedef struct HM_HDLC_STAT {
    int32_t event_rxbuf;
    int32_t event_rxmsg;
    int32_t event_txbuf;
    int32_t event_txmsg;
    int32_t err_rxov;
    int32_t err_txun;
    int32_t err_internalov;
    int32_t err_internalun;
    int32_t err_rxcrc;
    int32_t err_rxnoct;
    int32_t err_rxabs;
    int32_t err_rxflong;
    int32_t err_rxfshort;
    int32_t event_suerm_octcnt_inc;
    int32_t event_suerm_octcnt_dec;
    int32_t event_fisu_filtered;
    int32_t err_suerm_error;
} HM_HDLC_STAT;

/* Special capabilities of a board; the bytes after the first two as the board sends them. */
typedef struct SPEC_CAP {
    uint8_t MixCap;
    uint8_t TwoTrackCap;
    uint8_t rsv[OAM_SPEC_CAP_SIZE - 2];
} SPEC_CAP;

/* Mixing parameters of a board (the library passes the bytes through). */
typedef struct MIX_PARAM {
    uint8_t MixType;     /* mixing mode */
    uint8_t UnmixTS[8];  /* span time slots left out of the mixing; 0xFF for none */
} MIX_PARAM;

typedef struct GENERAL_STATISTICS {
    int32_t TotalNum;
    int32_t AvailableNum;
    int32_t OccupiedNum;
    int32_t OccupiedRate;
    int32_t StartRate;
} GENERAL_STATISTICS;

typedef struct M3GC_PRIVATE_STATISTICS {
    int32_t VoiceNum;
    int32_t VideoNum;
    int32_t VoiceConferenceNum;
    int32_t VideoMixerNum;
    int32_t H324MNum;
    int32_t PlayingNum;
    int32_t RecordingNum;
} M3GC_PRIVATE_STATISTICS;

/* RUV6000, RUV4000 and RUV1000 nodes. */
typedef struct RUV6000_PRIVATE_STATISTICS {
    int32_t SyncClkSwitchCount;
} RUV6000_PRIVATE_STATISTICS;
typedef RUV6000_PRIVATE_STATISTICS RUV4000_PRIVATE_STATISTICS;
typedef RUV6000_PRIVATE_STATISTICS RUV1000_PRIVATE_STATISTICS;

typedef struct DSP_BRD_STATISTICS {
    int32_t ConferenceNum;
    int32_t PlayingNum;
    int32_t RecordingNum;
    int32_t ToneDetNum;
    int32_t FskNum;
} DSP_BRD_STATISTICS;

typedef struct CAP_CHAN_STATISTICS {
    int32_t ChanNo;
    int32_t Decode;
    int32_t Hdlc;
    int32_t FrameError;
    int32_t Filtered;
    int32_t SendToPrd;
} CAP_CHAN_STATISTICS;

/* Only the first ChanNum items hold data. */
typedef struct CAP_BRD_STATISTICS {
    int32_t ChanNum;
    CAP_CHAN_STATISTICS Chan[OAM_STAT_CAP_CHAN_MAX];
} CAP_BRD_STATISTICS;

/* BoardType 0: a DSP board (Dsp); otherwise a capture board (Cap). */
typedef struct DSP_PRIVATE_STATISTICS {
    int32_t BoardType;
    union {
        DSP_BRD_STATISTICS Dsp;
        CAP_BRD_STATISTICS Cap;
    } Brd;
} DSP_PRIVATE_STATISTICS;

/* VOIP and M3G boards. */
typedef struct VOIP_PRIVATE_STATISTICS {
    int32_t ChipResetCount;
} VOIP_PRIVATE_STATISTICS;
typedef VOIP_PRIVATE_STATISTICS M3G_PRIVATE_STATISTICS;

typedef struct SPAN_PRIVATE_STATISTICS {
    int32_t AlarmedNum;
} SPAN_PRIVATE_STATISTICS;

typedef struct SPAN_CALL_STATISTICS {
    uint8_t nNodeNo;
    uint8_t nBrdNo;
    uint8_t nSpanNo;
    uint8_t nAvail;
    uint8_t nCallIn;
    uint8_t nCallOut;
} SPAN_CALL_STATISTICS;

typedef struct SPANCALL_PRIVATE_STATISTICS {
    uint16_t nNum;
    SPAN_CALL_STATISTICS Item[OAM_STAT_SPANCALL_MAX];
} SPANCALL_PRIVATE_STATISTICS;

typedef struct SS7_LINK_STATISTICS {
    int32_t ChId;
    int32_t FrameSent;
    int32_t FrameRecv;
    int32_t Error;
} SS7_LINK_STATISTICS;

typedef struct PRI_SIGNAL_STATISTICS {
    int32_t Setup_Out;
    int32_t Setup_In;
    int32_t Alerting_out;
    int32_t Alerting_In;
    int32_t Connect_Out;
    int32_t Connect_In;
    int32_t DropCall;
} PRI_SIGNAL_STATISTICS;

typedef struct PRI_PRIVATE_STATISTICS {
    PRI_SIGNAL_STATISTICS Signal;
    int32_t DchNum;
    SS7_LINK_STATISTICS Dch[OAM_STAT_PRI_DCH_MAX];
} PRI_PRIVATE_STATISTICS;

typedef struct SS7_SIGNAL_STATISTICS {
    int32_t IAM_Out;
    int32_t IAM_In;
    int32_t ACM_Out;
    int32_t ACM_In;
    int32_t ANM_Out;
    int32_t ANM_In;
    int32_t DropCall;
} SS7_SIGNAL_STATISTICS;

typedef struct SS7_PRIVATE_STATISTICS {
    SS7_SIGNAL_STATISTICS Signal;
    int32_t LinkNum;
    SS7_LINK_STATISTICS Link[OAM_STAT_SS7_LINK_MAX];
} SS7_PRIVATE_STATISTICS;

typedef struct SIP_SIGNAL_STATISTICS {
    int32_t Invite_Out;
    int32_t Invite_In;
    int32_t Informational_Out;
    int32_t Informational_In;
    int32_t Answer_Out;
    int32_t Answer_In;
    int32_t nDropCall_Normal;
    int32_t Redirection_Out;
    int32_t Redirection_In;
    int32_t ReqFail_Out;
    int32_t ReqFail_In;
    int32_t ServerFail_Out;
    int32_t ServerFail_In;
    int32_t GlobalFail_Out;
    int32_t GlobalFail_In;
    int32_t Register_Out;
    int32_t Register_In;
} SIP_SIGNAL_STATISTICS;

typedef struct SIP_PRIVATE_STATISTICS {
    SIP_SIGNAL_STATISTICS Signal;
} SIP_PRIVATE_STATISTICS;

typedef struct SIP_TRUNK_STATISTIC {
    char IP[32];  /* the trunk's address text */
    GENERAL_STATISTICS General;
} SIP_TRUNK_STATISTIC;

typedef struct SIPTRUNK_PRIVATE_STATISTICS {
    uint8_t nNum;
    SIP_TRUNK_STATISTIC Trunk[OAM_STAT_SIPTRUNK_MAX];
} SIPTRUNK_PRIVATE_STATISTICS;

/* FXO and FXS boards. */
typedef struct FXO_PRIVATE_STATISTICS {
    int32_t RingNum;
    int32_t PickUpNum;
    int32_t PickDownNum;
} FXO_PRIVATE_STATISTICS;
typedef FXO_PRIVATE_STATISTICS FXS_PRIVATE_STATISTICS;

/* General values, then the private part that dt selects. */
typedef struct RUVDEV_STATISTICS {
    GENERAL_STATISTICS General;
    union {
        M3GC_PRIVATE_STATISTICS M3gc;          /* 2 */
        RUV6000_PRIVATE_STATISTICS Node;       /* 3, 4, 8 */
        DSP_PRIVATE_STATISTICS Dsp;            /* 21 */
        VOIP_PRIVATE_STATISTICS Voip;          /* 22, 23 */
        SPAN_PRIVATE_STATISTICS Span;          /* 31 */
        SPANCALL_PRIVATE_STATISTICS SpanCall;  /* 38 */
        PRI_PRIVATE_STATISTICS Pri;            /* 41 */
        SS7_PRIVATE_STATISTICS Ss7;            /* 42 */
        SIP_PRIVATE_STATISTICS Sip;            /* 43 */
        SIPTRUNK_PRIVATE_STATISTICS SipTrunk;  /* 44 */
        FXO_PRIVATE_STATISTICS Fx;             /* 61, 62 */
        uint8_t Raw[OAM_STAT_PRIVATE_SIZE];
    } Private;
} RUVDEV_STATISTICS;

/* The statistics of one device in host order (the data of event 12). Items
 * beyond the counts are zero after a synchronous call and undefined in the
 * event's data: read by the counts. */
typedef struct RUVDEV_STATINFO {
    uint8_t n;
    uint8_t b;
    uint16_t dt;  /* DEV_TYPE of the request */
    RUVDEV_STATISTICS Statistics;
} RUVDEV_STATINFO;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(HM_HDLC_STAT) == 68, "HM_HDLC_STAT is 68 bytes");
OAM_STATIC_ASSERT(sizeof(SPEC_CAP) == 32, "SPEC_CAP is 32 bytes");
OAM_STATIC_ASSERT(sizeof(MIX_PARAM) == 9, "MIX_PARAM is 9 bytes");
OAM_STATIC_ASSERT(sizeof(DSP_PRIVATE_STATISTICS) == 3080, "a capture board fills the private part");
OAM_STATIC_ASSERT(sizeof(SPANCALL_PRIVATE_STATISTICS) == 1538 && sizeof(PRI_PRIVATE_STATISTICS) == 2400 &&
                      sizeof(SS7_PRIVATE_STATISTICS) == 1056 && sizeof(SIPTRUNK_PRIVATE_STATISTICS) == 1509,
                  "private parts");
OAM_STATIC_ASSERT(sizeof(RUVDEV_STATINFO) == 3104, "RUVDEV_STATINFO is 3104 bytes");

/* A transparent sub-message usSubMT with usInDataLen (<= OAM_TRANSX_IN_MAX)
 * bytes from pInData to the board, and its answer: the data length (at most
 * OAM_TRANSX_OUT_MAX) at pOutDataLen and the data at pOutData, each when not
 * NULL; pOutData must hold OAM_TRANSX_OUT_MAX bytes. logbyte is ORed into
 * the level of the call's lines: 0x20 mutes them, 0x40 forces them out.
 * -556 for usInDataLen above OAM_TRANSX_IN_MAX or NULL pInData with data. */
OAM_EXPORT int OAM_com_transXmsg(int n, int b, int bt, uint16_t usSubMT, uint16_t usInDataLen, const void *pInData,
                                 uint32_t *pOutDataLen, void *pOutData, uint8_t logbyte);
/* The HDLC counters of channel ch (-556 for a NULL pHdlcStat, which a
 * failed read leaves untouched). Counters the answer lacks read 0. */
OAM_EXPORT int OAM_com_hdlcstat(int n, int b, int bt, uint16_t ch, HM_HDLC_STAT *pHdlcStat, uint8_t logbyte);
/* Special capabilities (at most 32 bytes; the buffer is cleared first).
 * Board types 12 and 13 are asked as 5. timeout > 0: seconds to wait in
 * place of the default time-out. */
OAM_EXPORT int OAM_com_getspeccap(int n, int b, int bt, SPEC_CAP *pSpecCap, unsigned char logflag, int32_t timeout);
/* Mixing parameters. Board types 9, 12, 13 and 15 are handled as 5. A NULL
 * pMixParam sets MixType 1 (trunk) or 3 and no unmixed time slots. Mode bit
 * 0x8000: event EVT_COM_SETMIXPARM (no payload). */
OAM_EXPORT int OAM_com_setmixparm(int n, int b, int bt, const MIX_PARAM *pMixParam, int mode, uint32_t oi);
/* Mode bit 0x8000: event EVT_COM_GETMIXPARM with the MIX_PARAM as
 * payload (pMixParam is cleared, and must not be NULL either way). */
OAM_EXPORT int OAM_com_getmixparm(int n, int b, int bt, MIX_PARAM *pMixParam, unsigned char logflag, int mode,
                                  uint32_t oi);
/* Statistics of device dt on node n, board b, assembled from the answer's
 * parts. Synchronous (low 16 bits of mode 0): into pStatInfo (cleared
 * first; -556 when NULL). Mode bit 0x8000: event EVT_GETRUVDEV_STATINFO
 * whose data is the record, or EVT_DATA_ERROR {12, dt} with the failure;
 * pStatInfo is not touched and oi not used. -560 for n >= 8. */
OAM_EXPORT int OAM_com_getdevstatinfo(int n, int b, DEV_TYPE dt, RUVDEV_STATINFO *pStatInfo, int mode, uint32_t oi,
                                      unsigned char logflag);
/* Sets the statistics of device dt back to zero; unused is not read.
 * -560 for n >= 8. */
OAM_EXPORT int OAM_com_resetdevstatinfo(int n, int b, DEV_TYPE dt, int32_t unused, unsigned char logflag);

/* ---- SS7 -------------------------------------------------------------- */

/* The ss7 exports address an SS7 board with the board value (BRD_VALUE,
 * nodeno below 8). They do not test the MC link first: with the link down,
 * as for any failure of the exchange, they wait out the time-out and fail
 * with -4096; a call waiting for its answer when the link fails ends at
 * once with -4095. logflag 0 keeps a call out of the log. Outputs are written by
 * the library's dispatcher while the call waits, also when the MC refuses
 * (the call then returns -1), but never beyond what the answer carried. */

/* Room of one answer: the caller's arrays must hold this many records for
 * a get-all, and for a single get as many as the MC may answer (at most
 * this). Counts stored for the caller never exceed these. */
#define OAM_SS7_ENTITYID_MAX   128
#define OAM_SS7_MODULE_MAX     16   /* module types of OAM_ss7_getstack */
#define OAM_SS7_LINKSET_MAX    27
#define OAM_SS7_LINK_MAX       64
#define OAM_SS7_ROUTESET_MAX   4
#define OAM_SS7_ROUTE_MAX      16

#define OAM_SS7_ALL            255  /* member id that asks for every member */
#define OAM_SS7_CIC_STATES     32   /* circuit-state bytes of a CIC group or span range */
#define OAM_SS7_TRUNKNO_SIZE   8    /* CLLI texts: fixed width, NUL-padded, */
#define OAM_SS7_CLLI_SIZE      16   /* not terminated when full */
#define OAM_SS7_ALARMTXT_SIZE  242  /* alarm text, NUL included */
#define OAM_SS7_LIST_PER_REQ   48   /* circuit groups per request of grs/cgb/cgu */
#define OAM_SS7_TRUNK_BRD_NUM  30   /* trunk boards are below this */
#define OAM_SS7_SPAN_NUM       8    /* spans are below this */

/* Entity types. */
#define SS7_ENTITY_STACK     0
#define SS7_ENTITY_LINKSET   1
#define SS7_ENTITY_LINK      2
#define SS7_ENTITY_ROUTESET  3
#define SS7_ENTITY_ROUTE     4
#define SS7_ENTITY_CICGRP    5

#define SS7_LSSU_HOST_LINK   3      /* SS7_LINK.LssuLen of a host link */

#pragma pack(push, 1)
/* An SS7 entity (3 bytes, passed by value in one 32-bit argument). Byte 0
 * is the stack. A link set or route set puts its id in sub.setid; a link or
 * route puts its link set or route set in sub.setid and its own id in
 * sub.id; a CIC group has its id in bytes 1-2 (host order): set and read it
 * with SS7_ENTITY_SetCicGrpId and SS7_ENTITY_CicGrpId. Only bytes, so that
 * the record passes exactly as a 32-bit integer does (a caller may declare
 * the argument as one, byte 0 the least significant). */
typedef struct SS7_ENTITY_ID {
    uint8_t stackid;
    union {
        struct {
            uint8_t setid;
            uint8_t id;
        } sub;
        uint8_t cicgrpid[2];
    } u;
} SS7_ENTITY_ID;

/* One module of a stack: its type and variant. */
typedef struct ModType {
    uint8_t Type;
    uint8_t Vari;
} ModType;

/* A signalling link (16 bytes). A host link (LssuLen SS7_LSSU_HOST_LINK)
 * uses bytes 2, 3, 4 for the node, board and link id of the host link,
 * byte 5 for its SLC and byte 6 for its priority; its bytes 8-11 travel
 * unchanged. */
typedef struct SS7_LINK {
    uint8_t LinkId;
    uint8_t LssuLen;
    uint8_t ErrorType;
    uint8_t LinkSLC;
    uint8_t LinkProri;
    uint8_t sdTie;
    uint8_t sdTin;
    uint8_t sdN1;
    uint16_t sdT;
    uint16_t sdN2;
    uint8_t SignalCh[4];  /* node, board, span, time slot */
} SS7_LINK;

typedef struct SS7_LINK_ITEM {
    SS7_LINK link;
    uint8_t st;
    int32_t cnt;
} SS7_LINK_ITEM;

typedef struct SS7_LINKSET_ITEM {
    uint8_t ID;
    uint8_t st;
    int32_t apc;
} SS7_LINKSET_ITEM;

typedef struct SS7_ROUTESET_CFG {
    uint8_t ID;
    int32_t dpc;
    uint8_t rta;
} SS7_ROUTESET_CFG;

typedef struct SS7_ROUTESET_ITEM {
    uint8_t ID;
    int32_t dpc;
    uint8_t rta;
    uint8_t dpcst;
} SS7_ROUTESET_ITEM;

typedef struct SS7_ROUTE_CFG {
    uint8_t ID;
    uint8_t SID;       /* the link set the route uses */
    uint8_t Priority;
} SS7_ROUTE_CFG;

typedef struct SS7_ROUTE_ITEM {
    uint8_t ID;
    uint8_t SID;
    uint8_t Priority;
    uint8_t st;
} SS7_ROUTE_ITEM;

/* One circuit group of a reset list. */
typedef struct CIC_GROUP {
    uint8_t ucNodeNo;      /* trunk node, below 8 */
    uint8_t ucTrunkBrdNo;  /* trunk board, below OAM_SS7_TRUNK_BRD_NUM */
    uint8_t ucSpan;        /* below OAM_SS7_SPAN_NUM */
    uint8_t ucFirstCh;
    uint8_t ucLastCh;
} CIC_GROUP;

/* One entry of a blocking or unblocking list. */
typedef struct CIC_GROUP_SUP {
    CIC_GROUP grp;
    uint8_t SupMTypInd;    /* circuit group supervision message type indicator */
} CIC_GROUP_SUP;

typedef struct SpanChRange {
    uint8_t n;             /* trunk node */
    uint8_t b;             /* trunk board */
    uint8_t s;             /* span */
    uint8_t timeslot;      /* first time slot */
    uint8_t tsnum;         /* number of time slots */
} SpanChRange;

/* State byte j belongs to time slot spanch.timeslot + j. */
typedef struct SpanChCicStatus {
    SpanChRange spanch;
    uint8_t cic_status[OAM_SS7_CIC_STATES];
} SpanChCicStatus;

/* The blocked spans of a node as the MC reports them. */
typedef struct BlockSpanGrp {
    uint16_t first;        /* host order */
    uint8_t data[480];     /* passed on unchanged */
} BlockSpanGrp;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(SS7_ENTITY_ID) == 3 && sizeof(ModType) == 2, "SS7 ids");

static inline void SS7_ENTITY_SetCicGrpId(SS7_ENTITY_ID *entity, uint16_t cicgrpid)
{
    memcpy(entity->u.cicgrpid, &cicgrpid, sizeof cicgrpid);
}

static inline uint16_t SS7_ENTITY_CicGrpId(SS7_ENTITY_ID entity)
{
    uint16_t cicgrpid;
    memcpy(&cicgrpid, entity.u.cicgrpid, sizeof cicgrpid);
    return cicgrpid;
}
OAM_STATIC_ASSERT(sizeof(SS7_LINK) == 16 && sizeof(SS7_LINK_ITEM) == 21, "SS7 link records");
OAM_STATIC_ASSERT(sizeof(SS7_LINKSET_ITEM) == 6 && sizeof(SS7_ROUTESET_CFG) == 6 && sizeof(SS7_ROUTESET_ITEM) == 7,
                  "SS7 set records");
OAM_STATIC_ASSERT(sizeof(SS7_ROUTE_CFG) == 3 && sizeof(SS7_ROUTE_ITEM) == 4, "SS7 route records");
OAM_STATIC_ASSERT(sizeof(CIC_GROUP) == 5 && sizeof(CIC_GROUP_SUP) == 6 && sizeof(SpanChRange) == 5, "SS7 circuit records");
OAM_STATIC_ASSERT(sizeof(SpanChCicStatus) == 37 && sizeof(BlockSpanGrp) == 482, "SS7 circuit states");

/* Entities. getentityids lists the ids under owner (type 0: the board's
 * stacks; 1, 3, 5: the stack's link sets, route sets, CIC groups; 2: the
 * links of owner's stack and link set; 4: the routes of its route set):
 * their number and up to OAM_SS7_ENTITYID_MAX ids. */
OAM_EXPORT int OAM_ss7_getentityids(BRD_VALUE ss7brd, uint8_t entitytype, SS7_ENTITY_ID ownerid,
                                    int32_t *entityidnump, uint16_t *entityidsp, uint8_t logflag);
OAM_EXPORT int OAM_ss7_getactivestatus(BRD_VALUE ss7brd, uint8_t entitytype, SS7_ENTITY_ID entityid,
                                       uint8_t *statusp, uint8_t logflag);
OAM_EXPORT int OAM_ss7_activeentity(BRD_VALUE ss7brd, uint8_t entitytype, SS7_ENTITY_ID entityid);
OAM_EXPORT int OAM_ss7_deactiveentity(BRD_VALUE ss7brd, uint8_t entitytype, SS7_ENTITY_ID entityid);

/* Stacks. A stack with more than 16 modules is sent in several requests of
 * 16; the call fails (-1, the first failure's error) when any of them failed. */
OAM_EXPORT int OAM_ss7_setstack(BRD_VALUE ss7brd, uint8_t stackid, int32_t opc, uint8_t dpclen, uint8_t ssf,
                                uint32_t modulenum, const ModType *moduletypep);
OAM_EXPORT int OAM_ss7_delstack(BRD_VALUE ss7brd, uint8_t stackid);
/* moduletypep: room for OAM_SS7_MODULE_MAX. */
OAM_EXPORT int OAM_ss7_getstack(BRD_VALUE ss7brd, uint8_t stackid, int32_t *opcp, uint8_t *dpclenp, uint8_t *ssfp,
                                int32_t *modulenump, ModType *moduletypep, uint8_t logflag);

/* Link sets, links, route sets, routes: set, delete, one, all (id 255). */
OAM_EXPORT int OAM_ss7_setlinkset(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid, int32_t apc);
OAM_EXPORT int OAM_ss7_dellinkset(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid);
OAM_EXPORT int OAM_ss7_getlinkset(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid,
                                  SS7_LINKSET_ITEM *linksetinfop, uint8_t logflag);
OAM_EXPORT int OAM_ss7_getalllinkset(BRD_VALUE ss7brd, uint8_t stackid, int32_t *linksetnump,
                                     SS7_LINKSET_ITEM *linksetinfop, uint8_t logflag);
OAM_EXPORT int OAM_ss7_setlink(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid, SS7_LINK link);
OAM_EXPORT int OAM_ss7_dellink(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linkid);
OAM_EXPORT int OAM_ss7_getlink(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid, uint8_t linkid,
                               SS7_LINK_ITEM *linkinfop, uint8_t logflag);
OAM_EXPORT int OAM_ss7_getalllink(BRD_VALUE ss7brd, uint8_t stackid, uint8_t linksetid, int32_t *linknump,
                                  SS7_LINK_ITEM *linkinfop, uint8_t logflag);
OAM_EXPORT int OAM_ss7_setrouteset(BRD_VALUE ss7brd, uint8_t stackid, SS7_ROUTESET_CFG routeset);
OAM_EXPORT int OAM_ss7_delrouteset(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid);
OAM_EXPORT int OAM_ss7_getrouteset(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid,
                                   SS7_ROUTESET_ITEM *routesetinfop, uint8_t logflag);
OAM_EXPORT int OAM_ss7_getallrouteset(BRD_VALUE ss7brd, uint8_t stackid, int32_t *routesetnump,
                                      SS7_ROUTESET_ITEM *routesetinfop, uint8_t logflag);
OAM_EXPORT int OAM_ss7_setroute(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid, SS7_ROUTE_CFG route);
OAM_EXPORT int OAM_ss7_delroute(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid, uint8_t routeid);
OAM_EXPORT int OAM_ss7_getroute(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid, uint8_t routeid,
                                SS7_ROUTE_ITEM *routeinfop, uint8_t logflag);
OAM_EXPORT int OAM_ss7_getallroute(BRD_VALUE ss7brd, uint8_t stackid, uint8_t routesetid, int32_t *routenump,
                                   SS7_ROUTE_ITEM *routeinfop, uint8_t logflag);

/* CIC groups and their CLLI codes. circuitstatesp may be null (else
 * OAM_SS7_CIC_STATES bytes). */
OAM_EXPORT int OAM_ss7_setcicgrp(BRD_VALUE ss7brd, uint8_t stackid, uint16_t cicgrpid, int32_t dpc, uint16_t basecic,
                                 uint8_t trunknodeno, uint8_t trunkbrdno, uint8_t spanno, uint8_t timeslot,
                                 uint8_t tsnum, uint8_t userpart, uint8_t typecontrol, uint8_t contcheckreq);
OAM_EXPORT int OAM_ss7_delcicgrp(BRD_VALUE ss7brd, uint8_t stackid, uint16_t cicgrpid);
OAM_EXPORT int OAM_ss7_getcicgrp(BRD_VALUE ss7brd, uint8_t stackid, uint16_t cicgrpid, int32_t *dpcp,
                                 uint16_t *basecicp, uint8_t *trunknodenop, uint8_t *trunkbrdnop, uint8_t *spannop,
                                 uint8_t *timeslotp, uint8_t *tsnump, uint8_t *userpartp, uint8_t *typecontrolp,
                                 uint8_t *contcheckreqp, uint8_t *circuitstatesp, uint8_t logflag);
/* Texts of OAM_SS7_TRUNKNO_SIZE, OAM_SS7_CLLI_SIZE, OAM_SS7_CLLI_SIZE bytes. */
OAM_EXPORT int OAM_ss7_setclli(BRD_VALUE ss7brd, uint8_t stackid, uint16_t cicgrpid, const char *trunknumberp,
                               const char *localcllip, const char *remotecllip);
OAM_EXPORT int OAM_ss7_getclli(BRD_VALUE ss7brd, uint8_t stackid, uint16_t cicgrpid, char *trunknumberp,
                               char *localcllip, char *remotecllip, uint8_t logflag);

/* Circuit group reset, blocking and unblocking: cicgrpnum (> 0) entries,
 * sent OAM_SS7_LIST_PER_REQ per request; every entry is checked before
 * anything is sent. -1 with the first failure's error when any request failed. */
OAM_EXPORT int OAM_ss7_grs(BRD_VALUE ss7brd, uint32_t cicgrpnum, const CIC_GROUP *cicgrpp);
OAM_EXPORT int OAM_ss7_cgb(BRD_VALUE ss7brd, uint32_t cicgrpnum, const CIC_GROUP_SUP *cicgrpp);
OAM_EXPORT int OAM_ss7_cgu(BRD_VALUE ss7brd, uint32_t cicgrpnum, const CIC_GROUP_SUP *cicgrpp);

/* Alarm switches and text (alarmtxtp: OAM_SS7_ALARMTXT_SIZE bytes, always
 * NUL-terminated on success). */
OAM_EXPORT int OAM_ss7_enbalarm(BRD_VALUE ss7brd, uint8_t MTP2Enable, uint8_t MTP3Enable, uint8_t ISUPEnable);
OAM_EXPORT int OAM_ss7_getalarmtxt(BRD_VALUE ss7brd, char *alarmtxtp, uint8_t logflag);

/* Circuit states of a span range (its node, board and span go to the MC
 * unchecked), and the blocked spans of node nodeno (not checked here; the
 * answer is copied only for a node below 8 and an MC success). reserved is
 * not read. */
OAM_EXPORT int OAM_ss7_get_remote_cicgrp(const SpanChRange *spanchp, SpanChCicStatus *cicstatep, uint8_t logflag);
OAM_EXPORT int OAM_ss7_get_local_cicgrp(const SpanChRange *spanchp, SpanChCicStatus *cicstatep, uint8_t logflag);
OAM_EXPORT int OAM_ss7_get_local_blockspangrp(uint8_t nodeno, BlockSpanGrp *blockspanp, uint32_t reserved,
                                              uint8_t logflag);

/* ---- PRI D-channels --------------------------------------------------- */

#define OAM_DCH_BRD_LIMIT    30   /* trunk boards that carry a D-channel: 0..29 */
#define OAM_DCH_SPAN_LIMIT   8    /* spans of a trunk board: 0..7 */
#define OAM_DCH_LIST_MAX     255  /* records OAM_pri_getalldchcfg writes at most */

#pragma pack(push, 1)
/* Where a D-channel runs: the node (that of its PRI board), the trunk board
 * and the span on it. */
typedef struct DCH_ADDR {
    uint8_t nodeno;
    uint8_t brdno;
    uint8_t spanno;
} DCH_ADDR;

/* The D-channel argument: one 32-bit value passed by value; rsv is not read. */
typedef struct DCH_VALUE {
    uint8_t nodeno;
    uint8_t brdno;
    uint8_t spanno;
    uint8_t rsv;
} DCH_VALUE;

/* One D-channel's configuration (8 bytes). The codes of ts, l2, nf and swt
 * are the MC's; the library passes them through. */
typedef struct DCH_CFG_ITEM {
    DCH_ADDR ch;
    uint8_t ts;   /* time slot of the D-channel */
    uint8_t l2;   /* layer-2 setting */
    uint8_t nf;   /* network side or user side */
    uint8_t swt;  /* switch type */
    uint8_t Id;   /* the D-channel's identifier (given by the MC, never sent) */
} DCH_CFG_ITEM;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(DCH_VALUE) == 4, "DCH_VALUE travels as one 32-bit argument");
OAM_STATIC_ASSERT(sizeof(DCH_CFG_ITEM) == 8, "DCH_CFG_ITEM is 8 bytes on the wire");

/* D-channels of the PRI board pribrd. The D-channel's node must be the PRI
 * board's node (else -4092); node < 8, trunk board < 30 and span < 8 (else
 * -556). Add and modify send the channel's span, ts and the three settings,
 * never Id. Any failure to send or to get an answer gives -4096, except a
 * link that fails while the call waits (-4095). */
OAM_EXPORT int OAM_pri_adddch(BRD_VALUE pribrd, DCH_CFG_ITEM dchcfg);
OAM_EXPORT int OAM_pri_modifydch(BRD_VALUE pribrd, DCH_CFG_ITEM dchcfg);
OAM_EXPORT int OAM_pri_deldch(BRD_VALUE pribrd, DCH_VALUE dch);
/* One D-channel's configuration into *dchcfgp; getdefault 1 asks for the
 * MC's default configuration of it, 0 for the stored one. */
OAM_EXPORT int OAM_pri_getdchcfg(BRD_VALUE pribrd, DCH_VALUE dch, uint8_t getdefault, DCH_CFG_ITEM *dchcfgp,
                                 unsigned char logflag);
/* Every D-channel of the board: their number at *dchnump and that many
 * records from dchcfgp, which must have room for OAM_DCH_LIST_MAX. */
OAM_EXPORT int OAM_pri_getalldchcfg(BRD_VALUE pribrd, uint8_t getdefault, int32_t *dchnump, DCH_CFG_ITEM *dchcfgp,
                                    unsigned char logflag);
/* Only the nodes are checked here; a failure to send or to get an answer
 * gives -4096 and writes no log line. */
OAM_EXPORT int OAM_pri_activedch(BRD_VALUE pribrd, DCH_VALUE dch);
OAM_EXPORT int OAM_pri_deactivedch(BRD_VALUE pribrd, DCH_VALUE dch);
/* The D-channel's state byte (0 deactivated, 1 activation failed, 2 active
 * with its link down, 3 active with its link up) and, when DLinkOKCntrp is
 * not null, how often its link came up. */
OAM_EXPORT int OAM_pri_getdchstatus(BRD_VALUE pribrd, DCH_VALUE dch, uint8_t *statusp, int32_t *DLinkOKCntrp,
                                    unsigned char logflag);

/* ---- SIP stacks and XOIP gateways ------------------------------------- */

#define OAM_SIP_TEXT_SIZE     32   /* every text field of the SIP records */
#define OAM_SIP_REMOTE_NUM    4    /* remote addresses of the tcp part */
#define OAM_SIP_DNS_NUM       3    /* DNS servers */
#define OAM_SIP_ALLOWIP_MAX   15   /* items of an IP allow list */
#define OAM_SIP_STATUS_NONE   255  /* state the two state reads give when the MC has none (its result -530) */
#define OAM_XOIP_GW_SIZE      32   /* the gateway address buffer of OAM_xoip_setgw / OAM_xoip_getgw */

#pragma pack(push, 1)
/* Texts are zero-terminated within their fields; 16- and 32-bit values are
 * in host order (the library converts them for the wire). */
typedef struct SIP_ADDR {
    uint16_t port;
    char ip[OAM_SIP_TEXT_SIZE];
} SIP_ADDR;

typedef struct SIP_PROXY_CFG {
    uint8_t bUse;
    uint8_t Trans;     /* the proxy's transport: 0 UDP, 1 TCP */
    uint16_t Port;
    char Ip[OAM_SIP_TEXT_SIZE];
    char HostName[OAM_SIP_TEXT_SIZE];
} SIP_PROXY_CFG;

typedef struct SIP_TCP_CFG {
    uint8_t bTcpEnable;
    uint8_t Level;
    uint16_t Port;
    char Ip[OAM_SIP_TEXT_SIZE];
    int32_t Timeout;
    SIP_ADDR remote_addr[OAM_SIP_REMOTE_NUM];
} SIP_TCP_CFG;

typedef struct SIP_TLS_CFG {
    uint8_t bTlsEnable;
    uint16_t Port;
    char Ip[OAM_SIP_TEXT_SIZE];
} SIP_TLS_CFG;

typedef struct SIP_TIMER_CFG {
    int32_t rT1, rT2, rT4, gLT, iLT, pT, cGNRT, cINRT, gRTT, Exp, SE;
} SIP_TIMER_CFG;

typedef struct SIP_ACK_CFG {
    uint8_t Ack;     /* 0 automatic, 1 by the application */
    uint8_t Prack;
} SIP_ACK_CFG;

typedef struct SIP_DNS_SERVER {
    char ip[OAM_SIP_TEXT_SIZE];
    uint16_t trans;  /* 0 UDP, 1 TCP */
    uint16_t port;
} SIP_DNS_SERVER;

typedef struct SIP_DNS_CFG {
    char Domain[OAM_SIP_TEXT_SIZE];
    char SiteId[OAM_SIP_TEXT_SIZE];
    SIP_DNS_SERVER DNS1, DNS2, DNS3;
} SIP_DNS_CFG;

/* The SIP stack configuration (531 bytes). */
typedef struct SIP_CONFIG {
    SIP_ADDR udp;
    SIP_PROXY_CFG proxy;
    SIP_TCP_CFG tcp;
    SIP_TLS_CFG tls;
    SIP_TIMER_CFG timer;
    SIP_ACK_CFG ack;
    SIP_DNS_CFG dns;
} SIP_CONFIG;

typedef struct SIP_WS_CFG {
    uint8_t Valid;
    uint16_t port;
    char ip[OAM_SIP_TEXT_SIZE];
} SIP_WS_CFG;

typedef struct SIP_TRACE_CFG {
    uint8_t traceTLS;
    uint8_t traceWSS;
} SIP_TRACE_CFG;

/* The extended SIP configuration (72 bytes). */
typedef struct SIP_CONFIG_EX {
    SIP_WS_CFG WSConfig;
    SIP_WS_CFG WSSConfig;
    SIP_TRACE_CFG TraceConfig;
} SIP_CONFIG_EX;

typedef struct SIP_ALLOWIP_ITEM {
    char ip[OAM_SIP_TEXT_SIZE];
    char netmask[OAM_SIP_TEXT_SIZE];
} SIP_ALLOWIP_ITEM;

/* The IP allow list (961 bytes): only the first ucItemNum items count. */
typedef struct SIP_ALLOWIP_LIST {
    uint8_t ucItemNum;  /* 0..OAM_SIP_ALLOWIP_MAX */
    SIP_ALLOWIP_ITEM IpList[OAM_SIP_ALLOWIP_MAX];
} SIP_ALLOWIP_LIST;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(SIP_CONFIG) == 531, "SIP_CONFIG is 531 bytes on the wire");
OAM_STATIC_ASSERT(sizeof(SIP_CONFIG_EX) == 72, "SIP_CONFIG_EX is 72 bytes on the wire");
OAM_STATIC_ASSERT(sizeof(SIP_ALLOWIP_LIST) == 961, "SIP_ALLOWIP_LIST is 961 bytes");

/* The SIP stack of the SIP board sipbrd (node < 8, else -556). These calls
 * do not test the link: with the link down they wait out the time-out and
 * give -4096, as for any failure to send or to get an answer. */
OAM_EXPORT int OAM_sip_activestack(BRD_VALUE sipbrd);
OAM_EXPORT int OAM_sip_deactivestack(BRD_VALUE sipbrd);
OAM_EXPORT int OAM_sip_config(BRD_VALUE sipbrd, SIP_CONFIG sipcfg);
OAM_EXPORT int OAM_sip_config_ex(BRD_VALUE sipbrd, SIP_CONFIG_EX sipcfg);
/* The reads copy whatever configuration, list or state the answer carries,
 * also when the MC reports a failure: the record may then change although
 * the call returns -1. */
OAM_EXPORT int OAM_sip_queryconfig(BRD_VALUE sipbrd, SIP_CONFIG *pSipConfig, unsigned char logflag);
OAM_EXPORT int OAM_sip_queryconfig_ex(BRD_VALUE sipbrd, SIP_CONFIG_EX *pSipConfig, unsigned char logflag);
/* *pActiveFlag: 0 not active, 1 active and failed, 2 active and connected;
 * OAM_SIP_STATUS_NONE (and 0 returned) when the MC has no state to give. */
OAM_EXPORT int OAM_sip_getstackstatus(BRD_VALUE sipbrd, uint8_t *pActiveFlag, unsigned char logflag);
/* Sends the first ucItemNum (at most OAM_SIP_ALLOWIP_MAX) items. */
OAM_EXPORT int OAM_sip_setipallowlist(BRD_VALUE sipbrd, const SIP_ALLOWIP_LIST *pAllowIpList);
/* ucItemNum is at most OAM_SIP_ALLOWIP_MAX; only that many items are written. */
OAM_EXPORT int OAM_sip_getipallowlist(BRD_VALUE sipbrd, SIP_ALLOWIP_LIST *pAllowIpList, unsigned char logflag);
OAM_EXPORT int OAM_sip_activeipfilter(BRD_VALUE sipbrd);
OAM_EXPORT int OAM_sip_deactiveipfilter(BRD_VALUE sipbrd);
/* The IP filter's state byte, sign-extended (0xFF reads -1);
 * OAM_SIP_STATUS_NONE when the MC has no state to give. */
OAM_EXPORT int OAM_sip_getipfilterstatus(BRD_VALUE sipbrd, int32_t *statusp, unsigned char logflag);

/* The gateway address of the XOIP board xoipbrd (node < 8, board < 16, else
 * -556). setgw sends the text of gwip (at most 32 characters, zero-padded;
 * a null gwip gives -556); getgw fills the 32 bytes at gwip with the text,
 * zero-padded, terminated only when shorter than 32 characters. */
OAM_EXPORT int OAM_xoip_setgw(BRD_VALUE xoipbrd, const char *gwip);
OAM_EXPORT int OAM_xoip_getgw(BRD_VALUE xoipbrd, char *gwip, unsigned char logflag);

/* ---- Optical boards --------------------------------------------------- */

/* The SDH fibre board of a node (one at most): every call names the node
 * n (< 8); the fibre calls also the fibre FiberNo (0 first, 1 second; not
 * checked), the low-order calls the path LoPath (< OAM_OPT_LOPATH_NUM). The
 * library neither checks nor interprets the codes and configuration bytes:
 * they pass unchanged between the caller and the MC. */
#define OAM_OPT_LOPATH_NUM     63   /* low-order paths (VC-12) of a fibre: 0..62 */
#define OAM_OPT_HOPATH_NUM     3    /* high-order path records of a fibre */
#define OAM_OPT_TRACE_SIZE     16   /* a trail trace text, NUL-padded (no NUL when full) */
#define OAM_OPT_FPGA_VER_SIZE  256
#define OAM_OPT_MAP_ITEMS      192  /* FIBER_MAP_CONFIG items: ItemNum is at most this */

#pragma pack(push, 1)
/* A trail trace: the text sent and the text expected (J0, J1, J2). */
typedef struct OPT_TRACE {
    char LocalAPId[OAM_OPT_TRACE_SIZE];
    char RemoteAPId[OAM_OPT_TRACE_SIZE];
} OPT_TRACE;

/* A signal label sent and expected (C2, V5). */
typedef struct OPT_SIGNAL_LABEL {
    uint8_t Local;
    uint8_t Remote;
} OPT_SIGNAL_LABEL;

/* One high-order path of OPT_HO_CONFIG (36 bytes). */
typedef struct OPT_HO_PATH_CONFIG {
    OPT_TRACE J1;
    uint8_t B3;
    OPT_SIGNAL_LABEL C2;
    uint8_t RDI;
} OPT_HO_PATH_CONFIG;

/* Line and high-order path configuration of a fibre (145 bytes). LineType 1
 * uses the three paths, 0 and 2 the first; the record always carries three. */
typedef struct OPT_HO_CONFIG {
    uint8_t LineType;
    OPT_TRACE J0;
    uint8_t B1;
    uint8_t B2;
    uint8_t RDI;
    uint8_t AIS;
    OPT_HO_PATH_CONFIG HoPath[OAM_OPT_HOPATH_NUM];
} OPT_HO_CONFIG;

/* Configuration of one low-order path (37 bytes). */
typedef struct OPT_LO_PATH_CONFIG {
    uint8_t LoType;
    OPT_TRACE J2;
    OPT_SIGNAL_LABEL V5;
    uint8_t RDI;
    uint8_t FrameType;  /* framing of the span the path carries */
} OPT_LO_PATH_CONFIG;

/* Alarms of one high-order path (24 bytes). */
typedef struct OPT_HO_PATH_ALARM {
    uint8_t RDI;
    uint8_t AIS;
    uint8_t LOP;
    uint8_t LOM;
    uint8_t TIM;
    uint8_t PSLM;
    uint8_t B3;
    uint8_t C2;
    char J1[OAM_OPT_TRACE_SIZE];  /* received trace */
} OPT_HO_PATH_ALARM;

/* Line and high-order path alarms of a fibre (98 bytes). */
typedef struct OPT_HO_ALARM {
    uint8_t RDI;
    uint8_t AIS;
    uint8_t REI;
    uint8_t LOS;
    uint8_t LOF;
    uint8_t OOF;
    uint8_t TIM;
    uint8_t B1;
    uint8_t B2;
    char J0[OAM_OPT_TRACE_SIZE];  /* received trace */
    uint8_t LineType;
    OPT_HO_PATH_ALARM HoPath[OAM_OPT_HOPATH_NUM];
} OPT_HO_ALARM;

/* Alarms of one low-order path (19 bytes). */
typedef struct OPT_LO_PATH_ALARM {
    uint8_t LoType;
    uint8_t MapC12Alarm;
    uint8_t V5;
    char J2[OAM_OPT_TRACE_SIZE];  /* received trace */
} OPT_LO_PATH_ALARM;

/* The board's identity (258 bytes). FPGA_Ver is the MC's text; the library
 * copies it as received. */
typedef struct FIBER_BRD_INFO {
    uint8_t BrdType;
    uint8_t FiberNum;  /* fibres of the board */
    char FPGA_Ver[OAM_OPT_FPGA_VER_SIZE];
} FIBER_BRD_INFO;

/* Fibre transport (3 bytes). */
typedef struct FIBER_TRANSPORT_CONFIG {
    uint8_t in;
    uint8_t out;
    uint8_t loop;
} FIBER_TRANSPORT_CONFIG;

/* One item of the fibre-to-span map (6 bytes; LoPathNo in host order here,
 * big-endian on the wire). */
typedef struct FIBER_MAP_INFO {
    uint8_t StreamDir;
    uint8_t VTrunkBrdNo;  /* virtual trunk board */
    uint8_t SpanNo;
    uint8_t FiberNo;
    uint16_t LoPathNo;
} FIBER_MAP_INFO;

/* The fibre-to-span map (1153 bytes): items from ItemNum on carry no meaning. */
typedef struct FIBER_MAP_CONFIG {
    uint8_t ItemNum;  /* 0..OAM_OPT_MAP_ITEMS */
    FIBER_MAP_INFO Items[OAM_OPT_MAP_ITEMS];
} FIBER_MAP_CONFIG;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(OPT_HO_PATH_CONFIG) == 36 && sizeof(OPT_HO_CONFIG) == 145, "OPT_HO_CONFIG is 145 bytes");
OAM_STATIC_ASSERT(sizeof(OPT_LO_PATH_CONFIG) == 37, "OPT_LO_PATH_CONFIG is 37 bytes");
OAM_STATIC_ASSERT(sizeof(OPT_HO_PATH_ALARM) == 24 && sizeof(OPT_HO_ALARM) == 98, "OPT_HO_ALARM is 98 bytes");
OAM_STATIC_ASSERT(sizeof(OPT_LO_PATH_ALARM) == 19, "OPT_LO_PATH_ALARM is 19 bytes");
OAM_STATIC_ASSERT(sizeof(FIBER_BRD_INFO) == 258, "FIBER_BRD_INFO is 258 bytes");
OAM_STATIC_ASSERT(sizeof(FIBER_TRANSPORT_CONFIG) == 3, "FIBER_TRANSPORT_CONFIG is 3 bytes");
OAM_STATIC_ASSERT(sizeof(FIBER_MAP_INFO) == 6 && sizeof(FIBER_MAP_CONFIG) == 1153, "FIBER_MAP_CONFIG is 1153 bytes");

/* Each returns 0, or -1 with the last error: -556 bad argument (nothing
 * sent), -4095 link down, -4096 no answer in time, or the MC's refusal
 * mapped. Outputs are written only when the MC answers with success; a
 * failed read leaves them as they were. logflag 0 keeps the call out of the
 * log. */
/* fibertype 0 or 1; clksrctype 0..3. */
OAM_EXPORT int OAM_opt_setfibertype(unsigned char n, uint8_t fibertype, uint8_t clksrctype);
OAM_EXPORT int OAM_opt_getfibertype(unsigned char n, uint8_t *fibertypep, uint8_t *clksrctypep,
                                    unsigned char logflag);
OAM_EXPORT int OAM_opt_sethighorderconfig(unsigned char n, uint8_t FiberNo, OPT_HO_CONFIG highorderconfig);
OAM_EXPORT int OAM_opt_gethighorderconfig(unsigned char n, uint8_t FiberNo, OPT_HO_CONFIG *highorderconfigp,
                                          unsigned char logflag);
OAM_EXPORT int OAM_opt_setlowpathconfig(unsigned char n, uint8_t FiberNo, uint16_t LoPath,
                                        OPT_LO_PATH_CONFIG lopathconfig);
OAM_EXPORT int OAM_opt_getlowpathconfig(unsigned char n, uint8_t FiberNo, uint16_t LoPath,
                                        OPT_LO_PATH_CONFIG *lopathconfigp, unsigned char logflag);
OAM_EXPORT int OAM_opt_gethighorderalarm(unsigned char n, uint8_t FiberNo, OPT_HO_ALARM *highorderalarmp,
                                         unsigned char logflag);
OAM_EXPORT int OAM_opt_getlowpathalarm(unsigned char n, uint8_t FiberNo, uint16_t LoPath,
                                       OPT_LO_PATH_ALARM *lowpathalarmp, unsigned char logflag);
OAM_EXPORT int OAM_opt_sethighorderloopback(unsigned char n, uint8_t FiberNo, uint8_t loopbacktype);
OAM_EXPORT int OAM_opt_gethighorderloopback(unsigned char n, uint8_t FiberNo, uint8_t *loopbacktypep,
                                            unsigned char logflag);
OAM_EXPORT int OAM_opt_setlowpathloopback(unsigned char n, uint8_t FiberNo, uint16_t LoPath, uint8_t loopbacktype);
OAM_EXPORT int OAM_opt_getlowpathloopback(unsigned char n, uint8_t FiberNo, uint16_t LoPath, uint8_t *loopbacktypep,
                                          unsigned char logflag);
OAM_EXPORT int OAM_opt_activelowpath(unsigned char n, uint8_t FiberNo, uint16_t LoPath);
OAM_EXPORT int OAM_opt_deactivelowpath(unsigned char n, uint8_t FiberNo, uint16_t LoPath);
OAM_EXPORT int OAM_opt_getlowpathactiveflag(unsigned char n, uint8_t FiberNo, uint16_t LoPath, uint8_t *activeflagp,
                                            unsigned char logflag);
OAM_EXPORT int OAM_opt_gethighorderconfigflag(unsigned char n, uint8_t FiberNo, uint8_t *configflagp,
                                              unsigned char logflag);
OAM_EXPORT int OAM_opt_getfiberbrdinfo(unsigned char n, FIBER_BRD_INFO *brdinfop, unsigned char logflag);
OAM_EXPORT int OAM_opt_setlowpathmode(unsigned char n, uint8_t mode);
OAM_EXPORT int OAM_opt_getlowpathmode(unsigned char n, uint8_t *modep, unsigned char logflag);
OAM_EXPORT int OAM_opt_setfibertransportconfig(unsigned char n, const FIBER_TRANSPORT_CONFIG *pConfig);
OAM_EXPORT int OAM_opt_getfibertransportconfig(unsigned char n, FIBER_TRANSPORT_CONFIG *pConfig,
                                               unsigned char logflag);
/* An ItemNum above OAM_OPT_MAP_ITEMS is cut to it, in *pConfig as well;
 * only the first ItemNum items are meaningful. */
OAM_EXPORT int OAM_opt_setfibermapconfig(unsigned char n, FIBER_MAP_CONFIG *pConfig);
/* The map of one stream direction; ItemNum is never above OAM_OPT_MAP_ITEMS. */
OAM_EXPORT int OAM_opt_getfibermapconfig(unsigned char n, uint8_t StreamDir, FIBER_MAP_CONFIG *pConfig,
                                         unsigned char logflag);

/* ---- Nodes and units ------------------------------------------------------ */

#define OAM_MAX_UNITS        32   /* PRD unit numbers 0..31, and M3GC unit numbers 0..31 */
#define OAM_UNIT_ALL         255  /* the unit number of a list read on the wire */
#define OAM_NODE_IP_SIZE     32   /* address texts: at most 31 characters and a NUL */

#pragma pack(push, 1)
/* One PRD or M3GC unit (38 bytes, the wire form). ip is NUL-terminated
 * unless the MC sent all 32 characters. */
typedef struct I_PRD_INFO {
    uint8_t n;     /* unit number */
    uint8_t st;    /* state as the MC reports it (2 active, 0 deactivated) */
    char ip[32];
    int32_t port;
} I_PRD_INFO;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(I_PRD_INFO) == 38, "I_PRD_INFO is 38 bytes on the wire");

/* Nodes the MC manages (n < 8). nodetype 0 RUV1000, 1 RUV4000, 2 RUV6000,
 * 3 RUV300 is passed on unchecked; for type 1 the request ends after the
 * address. extp: 4 bytes handed to the MC as they are (null: zeros).
 * Address texts have 1..31 characters. The node list itself comes from
 * OAM_mc_getnode / OAM_mc_getallnode. */
OAM_EXPORT int OAM_mc_addnode(unsigned char n, const char *nodeipp, unsigned char nodetype, const void *extp);
OAM_EXPORT int OAM_mc_modifynodeip(unsigned char n, const char *nodeipp, const char *netmaskp);
OAM_EXPORT int OAM_mc_delnode(unsigned char n);
OAM_EXPORT int OAM_mc_activenode(unsigned char n);
OAM_EXPORT int OAM_mc_deactivenode(unsigned char n);

/* PRD and M3GC units (n < OAM_MAX_UNITS). A one-unit read fills one record;
 * a list read stores the number of units at *prdnump / *m3gcnump and fills
 * that many records: give room for OAM_MAX_UNITS (never more are written,
 * whatever the MC reports). A failed read leaves the outputs as they were. */
OAM_EXPORT int OAM_mc_addprd(unsigned char n, const char *ipp, int32_t port);
OAM_EXPORT int OAM_mc_delprd(unsigned char n);
OAM_EXPORT int OAM_mc_activeprd(unsigned char n);
OAM_EXPORT int OAM_mc_deactiveprd(unsigned char n);
OAM_EXPORT int OAM_mc_getprd(unsigned char n, I_PRD_INFO *prdinfop, unsigned char logflag);
OAM_EXPORT int OAM_mc_getallprd(int32_t *prdnump, I_PRD_INFO *prdinfop, unsigned char logflag);
OAM_EXPORT int OAM_mc_addm3gc(unsigned char n, const char *ipp, int32_t port);
OAM_EXPORT int OAM_mc_delm3gc(unsigned char n);
OAM_EXPORT int OAM_mc_activem3gc(unsigned char n);
OAM_EXPORT int OAM_mc_deactivem3gc(unsigned char n);
OAM_EXPORT int OAM_mc_getm3gc(unsigned char n, I_PRD_INFO *m3gcinfop, unsigned char logflag);
OAM_EXPORT int OAM_mc_getallm3gc(int32_t *m3gcnump, I_PRD_INFO *m3gcinfop, unsigned char logflag);

/* ---- MC and PRD configuration ---------------------------------------------- */

#define OAM_VERSION_SIZE     32   /* Version of the _more reads: "a.b.c.d", or all zeros when the MC has none */
#define OAM_LOGTEXT_PIECE    950  /* bytes one log-text request asks for at most */
#define OAM_AUTH_NAME_SIZE   32   /* user names and passwords of OAM_mc_UserAuth: at most 31 characters */

#pragma pack(push, 1)
/* The records travel as they are laid out here (big-endian on the wire);
 * the library neither checks nor interprets a field. */
typedef struct MC_IMMEDIATE_CFG {
    uint8_t ucPrint2Local;
    uint8_t ucPrintToneEvent;
    uint8_t ucPrntErrMsg;
    uint16_t usKeepAliveCyc;
    uint16_t usKeepAliveTimeoutCyc;
    uint16_t usWaitRespTimeoutCyc;
} MC_IMMEDIATE_CFG;

typedef struct MC_IMMEDIATE_CFG_MORE {
    uint8_t ucPrint2Local;
    uint8_t ucPrintToneEvent;
    uint8_t ucPrntErrMsg;
    uint16_t usKeepAliveCyc;
    uint16_t usKeepAliveTimeoutCyc;
    uint16_t usWaitRespTimeoutCyc;
    char Version[OAM_VERSION_SIZE];
} MC_IMMEDIATE_CFG_MORE;

typedef struct MC_DEFERRED_CFG {
    uint32_t ulSendViewMaxSize;
    uint32_t ulDbgPort;
    uint32_t ulAPPPort;
    uint16_t usAPPNum;
    uint16_t usPRDAPPNum;
    uint16_t usKESTRUNNum;
    uint32_t ulRecQueueDataSize;
    uint32_t ulRecQueueMsgNum;
    uint32_t ulSendQueueDataSize;
    uint32_t ulSendQueueMsgNum;
} MC_DEFERRED_CFG;

typedef struct PRD_IMMEDIATE_CFG {
    uint8_t ucPrint2Local;
    uint8_t ucPrntErrMsg;
    uint16_t usKeepAliveCyc;
    uint16_t usKeepAliveTimeoutCyc;
    uint16_t usWaitRespTimeoutCyc;
} PRD_IMMEDIATE_CFG;

typedef struct PRD_IMMEDIATE_CFG_MORE {
    uint8_t ucPrint2Local;
    uint8_t ucPrntErrMsg;
    uint16_t usKeepAliveCyc;
    uint16_t usKeepAliveTimeoutCyc;
    uint16_t usWaitRespTimeoutCyc;
    char Version[OAM_VERSION_SIZE];
} PRD_IMMEDIATE_CFG_MORE;

typedef struct PRD_DEFERRED_CFG {
    uint32_t ulSendViewMaxSize;
    uint32_t ulDbgPort;
    uint32_t ulAPPPort;
    uint16_t usAPPNum;
    uint16_t usKESTRUNNum;
    uint32_t ulDSPPort;
    uint32_t ulRecQueueDataSize;
    uint32_t ulRecQueueMsgNum;
    uint32_t ulSendQueueDataSize;
    uint32_t ulSendQueueMsgNum;
} PRD_DEFERRED_CFG;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(MC_IMMEDIATE_CFG) == 9 && sizeof(MC_IMMEDIATE_CFG_MORE) == 41, "MC immediate records");
OAM_STATIC_ASSERT(sizeof(MC_DEFERRED_CFG) == 34, "MC deferred record");
OAM_STATIC_ASSERT(sizeof(PRD_IMMEDIATE_CFG) == 8 && sizeof(PRD_IMMEDIATE_CFG_MORE) == 40, "PRD immediate records");
OAM_STATIC_ASSERT(sizeof(PRD_DEFERRED_CFG) == 36, "PRD deferred record");

/* Configuration of the MC and of PRD unit n (n is not checked). getdefault
 * 0 reads the values in force, anything else the defaults. The _more reads
 * also give the version the MC reports. A failed read leaves the record as
 * it was. */
OAM_EXPORT int OAM_mc_setimmediatecfg(MC_IMMEDIATE_CFG cfg);
OAM_EXPORT int OAM_mc_getimmediatecfg(unsigned char getdefault, MC_IMMEDIATE_CFG *immcfgp, unsigned char logflag);
OAM_EXPORT int OAM_mc_getimmediatecfg_more(unsigned char getdefault, MC_IMMEDIATE_CFG_MORE *immcfgp,
                                           unsigned char logflag);
OAM_EXPORT int OAM_mc_setdeferredcfg(MC_DEFERRED_CFG cfg);
OAM_EXPORT int OAM_mc_getdeferredcfg(unsigned char getdefault, MC_DEFERRED_CFG *defcfgp, unsigned char logflag);
OAM_EXPORT int OAM_prd_setimmediatecfg(unsigned char n, PRD_IMMEDIATE_CFG cfg);
OAM_EXPORT int OAM_prd_getimmediatecfg(unsigned char n, unsigned char getdefault, PRD_IMMEDIATE_CFG *immcfgp,
                                       unsigned char logflag);
OAM_EXPORT int OAM_prd_getimmediatecfg_more(unsigned char n, unsigned char getdefault,
                                            PRD_IMMEDIATE_CFG_MORE *immcfgp, unsigned char logflag);
OAM_EXPORT int OAM_prd_setdeferredcfg(unsigned char n, PRD_DEFERRED_CFG cfg);
OAM_EXPORT int OAM_prd_getdeferredcfg(unsigned char n, unsigned char getdefault, PRD_DEFERRED_CFG *defcfgp,
                                      unsigned char logflag);

/* The MC's log of one day (month 1..12, day 1..31): its size in bytes,
 * and its lifetime in days. */
OAM_EXPORT int OAM_mc_getlogfilesize(int16_t year, unsigned char month, unsigned char day, int32_t *sizep,
                                     unsigned char logflag);
OAM_EXPORT int OAM_mc_setloglifetime(int32_t days);
OAM_EXPORT int OAM_mc_getloglifetime(unsigned char getdefault, int32_t *daysp, unsigned char logflag);

/* Bytes start .. end (end not included) of the MC's log of one day into
 * logtextp, which needs room for end - start bytes: never more are written,
 * and the text is not NUL-terminated. *loglenp counts the bytes received.
 * The text comes in pieces of at most OAM_LOGTEXT_PIECE bytes; a shorter
 * piece ends it. One read per MC link at a time (-537 while one runs).
 * mode 0 waits for the end; any other low 16 bits return once the first
 * request is queued, and event EVT_GETLOG_COM (result: 0 or the error)
 * tells the end: loglenp and logtextp are written after the call has
 * returned and must stay valid until that event has been fetched. A read
 * whose next piece does not come ends with -4096 after the default time-out. */
OAM_EXPORT int OAM_mc_getlogtext(int16_t year, unsigned char month, unsigned char day, uint32_t start, uint32_t end,
                                 int32_t *loglenp, char *logtextp, int mode, unsigned char logflag);

/* NET1 connection settings the MC keeps for board (n, b, bt): an address
 * text of 0..31 characters and a port. ipp of the read: room for
 * OAM_NODE_IP_SIZE bytes, NUL-terminated unless the MC sent 32 characters.
 * The set call's failure code is the MC's result as it came. */
OAM_EXPORT int OAM_mc_setnet1conncfg(int n, int b, int bt, const char *ipp, int32_t port);
OAM_EXPORT int OAM_mc_getnet1conncfg(int n, int b, int bt, char *ipp, int32_t *portp, unsigned char logflag);

/* Authenticates an operator at the MC (names and passwords shorter than
 * OAM_AUTH_NAME_SIZE). The password goes out as its unsalted MD5 digest in
 * hexadecimal: that is wire compatibility with the MC, not protection, as
 * anyone who sees the digest can replay it. The log shows '********' in
 * place of the password. A refusal's code is the MC's result as it came. */
OAM_EXPORT int OAM_mc_UserAuth(const char *pszUser, const char *pszPassword);

/* ---- Board control ---------------------------------------------------- */

/* Capacities and text limits of the board-control calls. */
#define OAM_BRD_TEXT_SIZE     32  /* SNTP server, route and second-port texts: field size */
#define OAM_ROUTE_MAX         15  /* ROUTE_ENTRY records one OAM_com_getroute fills at most */
#define OAM_FT_SERVER_MAX     31  /* characters of the OAM_com_filetransfer texts */
#define OAM_FT_REMOTE_MAX     99
#define OAM_FT_LOCAL_MAX      49  /* also the local file of OAM_com_updatefirmware */
#define OAM_FT_USER_MAX       9
#define OAM_FT_PWD_MAX        7

#pragma pack(push, 1)
/* Version information of one board (72 bytes, as the MC sends it). The
 * texts are NUL-padded and need not end in a NUL when they fill their field. */
typedef struct COM_BOARD_INFO {
    char HDVer[12];     /* hardware version */
    char BRVer[12];
    char FWVer[12];     /* firmware version */
    char SerialNo[32];
    uint8_t rsv[4];
} COM_BOARD_INFO;

/* One IP route of a board (65 bytes). */
typedef struct ROUTE_ENTRY {
    uint8_t i;          /* position in the MC's answer from 0; 255 = not filled */
    char to[OAM_BRD_TEXT_SIZE];   /* destination */
    char gw[OAM_BRD_TEXT_SIZE];   /* gateway */
} ROUTE_ENTRY;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(COM_BOARD_INFO) == 72, "COM_BOARD_INFO is 72 bytes on the wire");
OAM_STATIC_ASSERT(sizeof(ROUTE_ENTRY) == 65, "ROUTE_ENTRY is 65 bytes");

/* Board n, b, bt (the board address check applies). Each returns 0, or -1
 * with the last error: -560/-559/-542 bad address, -556 bad argument
 * (nothing sent), -4095 link down, -4096 no answer in time, or the MC's
 * refusal mapped. Outputs are written only when the MC answers with success.
 * logflag 0 keeps the call out of the log. */
OAM_EXPORT int OAM_com_stopbrd(int n, int b, int bt);
/* The board status code (0 "Uninstall" .. 9, 255 none). Asynchronous while
 * switch 2 of OAM_sr_SetFuncAsyncExt is on: statusp may then be null, the
 * call returns 0 once the request is queued and the status comes as event
 * EVT_COM_GETBRDSTATUS in the first byte of the payload field (without the
 * switch's tag oi); a request that could not be queued gives -1. */
OAM_EXPORT int OAM_com_getbrdstatus(int n, int b, int bt, uint8_t *statusp, unsigned char logflag);
/* The SNTP server (at most OAM_BRD_TEXT_SIZE characters are sent; a longer
 * text is cut) and the interval. */
OAM_EXPORT int OAM_com_setsntpparm(int n, int b, int bt, const char *serveripp, uint32_t interval);
/* serveripp: room for OAM_BRD_TEXT_SIZE bytes; a server text that fills
 * them has no NUL. */
OAM_EXPORT int OAM_com_getsntpparm(int n, int b, int bt, char *serveripp, int32_t *intervalp,
                                   unsigned char logflag);
/* The long operations: one of each kind per board at a time (-537 while one
 * runs). mode 0 waits for the MC's completion (no time limit of its own; a
 * lost link ends it with -4095); any other low 16 bits return 0 once the
 * request is queued and the completion comes as event EVT_FT_COM,
 * EVT_UPDATEFM_COM or EVT_FMTFLASH_COM (result: 0 or the error). A request
 * that could not be sent frees the board again and gives -1.
 * File transfer: texts of at most OAM_FT_*_MAX characters; a null user or
 * password counts as empty. The password travels scrambled with the table
 * of the device users (wire compatibility, not protection) and never
 * reaches the log. ftmode and protocol are passed on unread. */
OAM_EXPORT int OAM_com_filetransfer(int n, int b, int bt, const char *serveripp, int32_t serverport, uint8_t ftmode,
                                    const char *remotefilep, const char *localfilep, const char *usernamep,
                                    const char *passwordp, uint8_t protocol, int mode);
OAM_EXPORT int OAM_com_cancelfiletransfer(int n, int b, int bt);
/* Updates the firmware from localfilep (a file already on the board). */
OAM_EXPORT int OAM_com_updatefirmware(int n, int b, int bt, const char *localfilep, int mode);
OAM_EXPORT int OAM_com_formatflash(int n, int b, int bt, int mode);
OAM_EXPORT int OAM_com_getbrdinfo(int n, int b, int bt, COM_BOARD_INFO *brdinfop, unsigned char logflag);
/* The number of routes of the board. */
OAM_EXPORT int OAM_com_getroutetabsize(int n, int b, int bt, int32_t *sizep, unsigned char logflag);
/* Routes startindex .. endindex (endindex >= startindex). routep must hold
 * min(endindex - startindex + 1, OAM_ROUTE_MAX) records; that many are
 * pre-filled with i = 255 and empty texts, and the answer's routes are
 * written from the first record on, never more than that. */
OAM_EXPORT int OAM_com_getroute(int n, int b, int bt, uint8_t startindex, uint8_t endindex, ROUTE_ENTRY *routep,
                                unsigned char logflag);
/* Destination and gateway: at most OAM_BRD_TEXT_SIZE - 1 characters each. */
OAM_EXPORT int OAM_com_appendroute(int n, int b, int bt, const char *destp, const char *gatewayp);
OAM_EXPORT int OAM_com_delroute(int n, int b, int bt, uint8_t startindex, uint8_t endindex);
/* The second network port of an MB, DSP, XOIP, SIP or M3G board (-4092 for
 * any other type): texts of at most OAM_BRD_TEXT_SIZE - 1 characters; the
 * getter needs room for OAM_BRD_TEXT_SIZE bytes in each. */
OAM_EXPORT int OAM_com_setnet2cfg(int n, int b, int bt, const char *ipp, const char *netmaskp);
OAM_EXPORT int OAM_com_getnet2cfg(int n, int b, int bt, char *ipp, char *netmaskp, unsigned char logflag);

/* ---- Network, trunk groups, ping, gateways, CPU ----------------------- */

#define OAM_SIP_TRUNK_ITEM_MAX   29   /* trunk items a SIP_TRUNK_GRP holds and a request carries */
#define OAM_GW_STATUS_MAX        256  /* gateway entries a GW_STATUS_INFO holds */
#define OAM_NET_TEXT_SIZE        32   /* address texts: at most 31 characters and a NUL */
#define OAM_PING_STOP            0x0001  /* bit 0 of the mode of OAM_com_ping: stop instead of start */

#pragma pack(push, 1)
/* One SIP trunk (68 bytes); the library passes the fields through. */
typedef struct SIP_TRUNK_ITEM {
    char IP[OAM_NET_TEXT_SIZE];
    char Mask[OAM_NET_TEXT_SIZE];
    uint32_t TotalChans;
} SIP_TRUNK_ITEM;

/* The SIP trunk-group table of a board (1973 bytes): nNum items in use. */
typedef struct SIP_TRUNK_GRP {
    uint8_t nNum;
    SIP_TRUNK_ITEM items[OAM_SIP_TRUNK_ITEM_MAX];
} SIP_TRUNK_GRP;

/* Options of a ping (20 bytes). Without options a ping uses TTL 128,
 * Count 4, Size 32, Interval 1000, Timeout 3000. */
typedef struct NET_PING_PARM {
    int32_t TTL;
    int32_t Count;
    int32_t Size;
    int32_t Interval;
    int32_t Timeout;
} NET_PING_PARM;

/* The first network port of a board (96 bytes). */
typedef struct NET1_CONFIG {
    char ip[OAM_NET_TEXT_SIZE];
    char netmask[OAM_NET_TEXT_SIZE];
    char rvr[OAM_NET_TEXT_SIZE];
} NET1_CONFIG;

/* State of one gateway of a board (33 bytes); payload of EVT_COM_GATEWAYSTATUS. */
typedef struct GATEWAY_STATUS {
    char Ip[OAM_NET_TEXT_SIZE];
    uint8_t State;
} GATEWAY_STATUS;

/* The gateways of a board: Num entries in use. The payload of
 * EVT_COM_GETGATEWAYSTATUS holds Num and those Num entries only. */
typedef struct GW_STATUS_INFO {
    uint8_t Num;
    GATEWAY_STATUS StatusInfos[OAM_GW_STATUS_MAX];
} GW_STATUS_INFO;

/* CPU usage of a board (16 bytes), in percent. */
typedef struct BRD_CPU_INFO {
    uint8_t CoreNum;
    uint8_t rsv[3];
    int32_t CurrUsagePercent;
    int32_t MinUsagePercent;
    int32_t MaxUsagePercent;
} BRD_CPU_INFO;

/* One ping reply (44 bytes); payload of EVT_COM_PING_RESULT. */
typedef struct NET_PING_RESULT {
    char DestIP[OAM_NET_TEXT_SIZE];
    int32_t Size;
    int32_t TripTime;
    uint8_t TTL;
    uint8_t rsv[3];
} NET_PING_RESULT;

/* The end of a ping (56 bytes); payload of EVT_COM_PING_STATINFO. Min, Max
 * and Avage are the shortest, longest and average trip times. */
typedef struct NET_PING_STATINFO {
    char DestIP[OAM_NET_TEXT_SIZE];
    int32_t Sent;
    int32_t Received;
    int32_t Lost;
    int32_t Min;
    int32_t Max;
    int32_t Avage;
} NET_PING_STATINFO;

/* Signal quality of a mobile module (5 bytes); payload of EVT_MOB_SQ_IND,
 * whose head carries the node (not range-checked by the library). */
typedef struct MOBILE_MOD_RSSI_BER {
    uint16_t MobileModNo;
    uint8_t MobileChanNo;
    int8_t RSSI;
    uint8_t BER;
} MOBILE_MOD_RSSI_BER;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(SIP_TRUNK_ITEM) == 68 && sizeof(SIP_TRUNK_GRP) == 1973, "trunk-group records");
OAM_STATIC_ASSERT(sizeof(NET_PING_PARM) == 20 && sizeof(NET1_CONFIG) == 96 && sizeof(GATEWAY_STATUS) == 33,
              "network records");
OAM_STATIC_ASSERT(sizeof(BRD_CPU_INFO) == 16 && sizeof(NET_PING_RESULT) == 44 && sizeof(NET_PING_STATINFO) == 56 &&
                  sizeof(MOBILE_MOD_RSSI_BER) == 5,
              "answer and indication records");

/* Sets the trunk-group table of a board: nNum and the first nNum items go
 * to the MC. An nNum above OAM_SIP_TRUNK_ITEM_MAX is lowered to it in the
 * caller's record. Asynchronous answer: EVT_COM_SETTRUNKGRP_CFG. */
OAM_EXPORT int OAM_com_settrunkgrp(int n, int b, int bt, SIP_TRUNK_GRP *pTrunkGrp, int mode, uint32_t oi);
/* Reads it into *pTrunkGrp (zeroed first; also when asynchronous). Asynchronous
 * answer: EVT_COM_GETTRUNKGRP_CFG with the record as payload. */
OAM_EXPORT int OAM_com_gettrunkgrp(int n, int b, int bt, SIP_TRUNK_GRP *pTrunkGrp, int mode, uint32_t oi,
                                   unsigned char logflag);
/* Reads the first network port. Asynchronous when switch 3 of
 * OAM_sr_SetFuncAsyncExt is on (pConfig may then be NULL):
 * EVT_COM_GETNET1_CFG with a NET1_CONFIG as payload, without the switch's
 * tag. */
OAM_EXPORT int OAM_com_getnet1cfg(int n, int b, int bt, NET1_CONFIG *pConfig, unsigned char logflag);
/* Starts a ping from the board to destination (bit 0 of mode clear) or stops
 * it (bit 0 set). A destination of more than 32 characters is cut to 30; the
 * caller's text is never written. options may be NULL for the defaults (the
 * request then carries network number 0). The replies come as events
 * EVT_COM_PING_RESULT, the end as EVT_COM_PING_STATINFO; the asynchronous
 * answer to the call itself is EVT_COM_PING, whose payload field holds 0 for
 * a start and 1 for a stop. */
OAM_EXPORT int OAM_com_ping(int n, int b, int bt, uint8_t network_no, const char *destination,
                            const NET_PING_PARM *options, int mode, uint32_t oi);
/* Reads the gateway states. Any non-zero mode lets pGwStatusInfo be NULL
 * (a synchronous call then reads and copies nothing). Num is never more
 * than the entries the answer carried. Asynchronous answer:
 * EVT_COM_GETGATEWAYSTATUS. State changes come as EVT_COM_GATEWAYSTATUS. */
OAM_EXPORT int OAM_com_getgatewaystatus(int n, int b, int bt, GW_STATUS_INFO *pGwStatusInfo, int mode, uint32_t oi,
                                        unsigned char logflag);
/* Reads the CPU usage of board b of node n (neither is checked: the MC
 * decides). Any non-zero mode lets pBrdCpuInfo be NULL. Asynchronous answer:
 * EVT_COM_GETCPUUSAGE with the BRD_CPU_INFO behind the head. */
OAM_EXPORT int OAM_com_GetCpuUsagePercent(int n, int b, BRD_CPU_INFO *pBrdCpuInfo, int mode, uint32_t oi,
                                          unsigned char logflag);

/* ---- M3GC units and M3G boards ------------------------------------------ */

#define OAM_M3GC_VER_SIZE      32   /* SoftwareVer and LibVer, NUL-terminated */
#define OAM_M3GC_CONN_ITEMS    128  /* BrdState items a ConnStates holds */

#pragma pack(push, 1)
/* Settings of an M3GC unit; only ConsoleOut and LogLevel are ever sent, the
 * versions are read-only. A read terminates each version at its last byte. */
typedef struct M3GC_CFG {
    uint8_t ConsoleOut;
    uint8_t LogLevel;
    char SoftwareVer[OAM_M3GC_VER_SIZE];
    char LibVer[OAM_M3GC_VER_SIZE];
} M3GC_CFG;

/* H.324M settings of an M3GC unit (bytes only). */
typedef struct H324mCfg {
    uint8_t MSDTimeout;
    uint8_t TCSTimeout;
    uint8_t OLCTimeout;
    uint8_t RTDTimeout;
    uint8_t RMTimeout;
    uint8_t IsMSDManual;
    uint8_t IsTCSManual;
    uint8_t IsOLCManual;
    uint8_t LocalTermType;
    uint8_t LinkType;
    uint8_t OLCPolicy;
    uint8_t AudioCodes[4];
    uint8_t VideoCodes[4];
    uint8_t DTMFSignal[2];
} H324mCfg;

/* Connection state of one 3G board. */
typedef struct BrdState {
    uint8_t nodeno;
    uint8_t brdno;
    uint8_t subno;
    uint8_t ST;        /* 2 = working */
    uint32_t STCnt;
} BrdState;

/* The states OAM_m3gc_getbrdconnstatus returns. StatusNum is the MC's count
 * as it came and may exceed OAM_M3GC_CONN_ITEMS: read at most
 * min(StatusNum, OAM_M3GC_CONN_ITEMS) items. */
typedef struct ConnStates {
    uint8_t StatusNum;
    BrdState Items[OAM_M3GC_CONN_ITEMS];
} ConnStates;

/* Video configuration of a 3G board. */
typedef struct VideoCfg {
    int32_t RxQcif;
    int32_t RxCif;
    int32_t RxSd;
    int32_t Rx720p;
    int32_t Rx1080p;
    int32_t BufferQcif;
    int32_t BufferCif;
    int32_t BufferSd;
    int32_t Buffer720p;
    int32_t Buffer1080p;
} VideoCfg;
#pragma pack(pop)

OAM_STATIC_ASSERT(sizeof(M3GBRD) == 3 && sizeof(M3GC_CFG) == 66 && sizeof(H324mCfg) == 21, "3G wire records");
OAM_STATIC_ASSERT(sizeof(BrdState) == 8 && sizeof(ConnStates) == 1025 && sizeof(VideoCfg) == 40, "3G wire records");

/* M3GC unit m3gcno (not checked: the MC answers for it). The address of a 3G
 * board always leaves the library with subno 0, whatever the caller gave. A
 * read fills its record only when the MC answers with result 0; the video
 * configuration read copies what the MC sent whatever its result. */
OAM_EXPORT int OAM_m3gc_setcfg(unsigned char m3gcno, M3GC_CFG m3gccfg);
OAM_EXPORT int OAM_m3gc_getcfg(unsigned char m3gcno, M3GC_CFG *pm3gccfg, unsigned char logflag);
OAM_EXPORT int OAM_m3gc_seth324mcfg(unsigned char m3gcno, H324mCfg h324mcfg);
OAM_EXPORT int OAM_m3gc_geth324mcfg(unsigned char m3gcno, H324mCfg *pH324mCfg, unsigned char logflag);
OAM_EXPORT int OAM_m3gc_addbrd(unsigned char m3gcno, M3GBRD m3gbrd);
OAM_EXPORT int OAM_m3gc_delbrd(unsigned char m3gcno, M3GBRD m3gbrd);
OAM_EXPORT int OAM_m3gc_getbrdconnstatus(unsigned char m3gcno, M3GBRD m3gbrd, ConnStates *pStatusSet,
                                         unsigned char logflag);
/* The gateway address of a 3G board (node < 8, board < 16): as
 * OAM_xoip_setgw / OAM_xoip_getgw (gwip has room for OAM_XOIP_GW_SIZE bytes). */
OAM_EXPORT int OAM_m3g_setgw(BRD_VALUE m3gbrd, const char *gwip);
OAM_EXPORT int OAM_m3g_getgw(BRD_VALUE m3gbrd, char *gwip, unsigned char logflag);
OAM_EXPORT int OAM_m3g_getvideocfg(M3GBRD m3gbrd, VideoCfg *pVideoCfg, unsigned char logflag);

/* ---- Parameter lists --------------------------------------------------- */

#define OAM_MAX_PARAMS        511  /* param_num 1..511; a read writes at most this many records */
#define OAM_PARAM_VALUE_SIZE  256  /* value area of a parameter record */
#define OAM_AUTH_PWD_SIZE     48   /* password field of OAM_USER_AUTH */

#pragma pack(push, 1)
/* One account of OAM_USER_AUTH. Password is zero-terminated text; a set
 * call sends its unsalted MD5 digest (32 lowercase hex digits and a zero)
 * in place of the text: wire compatibility with the MC, not protection.
 * A read gives the field as the MC keeps it (the digest). */
typedef struct OAM_USER_ACCOUNT {
    uint8_t Enable;
    char Password[OAM_AUTH_PWD_SIZE];
} OAM_USER_ACCOUNT;

/* Value of MC immediate parameter 6 (UserInfo). */
typedef struct OAM_USER_AUTH {
    OAM_USER_ACCOUNT guest;
    OAM_USER_ACCOUNT admin;
} OAM_USER_AUTH;
#pragma pack(pop)

/* Parameter records: ParmId names the parameter, its value sits at the
 * start of the value area (the rest is not read).
 *   MC immediate: 0 AutoCgb, 1 StackConfigClean, 2 SyncSpanStatusToSignalStatus,
 *                 3 MaxReConnectNum, 4 LogStatisticPeriod (bytes),
 *                 5 RestTime and AlarmDuration, 6 UserInfo
 *   MC deferred:  0 MaxNodeNum
 *   node:         0 BrdsDbgFlag
 *   PRD deferred: 0 MaxNodeNum, 1 PlayBufSize, 2 RecBufSize (bytes), 3 FDMaxSize */
typedef struct MC_IMMEDIATE_PARAM {
    uint16_t ParmId;
    union {
        uint8_t AutoCgb;
        uint8_t StackConfigClean;
        uint8_t SyncSpanStatusToSignalStatus;
        uint8_t MaxReConnectNum;
        uint8_t LogStatisticPeriod;
        struct {
            int32_t RestTime;
            int32_t AlarmDuration;
        } Alarm;
        OAM_USER_AUTH UserInfo;
        uint8_t raw[OAM_PARAM_VALUE_SIZE];
    } u;
} MC_IMMEDIATE_PARAM;

typedef struct MC_DEFERRED_PARAM {
    uint16_t ParmId;
    union {
        uint8_t MaxNodeNum;
        uint8_t raw[OAM_PARAM_VALUE_SIZE];
    } Values;
} MC_DEFERRED_PARAM;

typedef struct RUVNODE_PARAM {
    uint16_t ParmId;
    union {
        uint8_t BrdsDbgFlag;
        uint8_t raw[OAM_PARAM_VALUE_SIZE];
    } Values;
} RUVNODE_PARAM;

typedef struct PRD_DEFERRED_PARAM {
    uint16_t ParmId;
    union {
        uint8_t MaxNodeNum;
        uint8_t PlayBufSize;
        uint8_t RecBufSize;
        uint16_t FDMaxSize;
        uint8_t raw[OAM_PARAM_VALUE_SIZE];
    } Values;
} PRD_DEFERRED_PARAM;

OAM_STATIC_ASSERT(sizeof(OAM_USER_AUTH) == 98, "OAM_USER_AUTH is 98 bytes");
OAM_STATIC_ASSERT(sizeof(MC_IMMEDIATE_PARAM) == 260 && sizeof(MC_DEFERRED_PARAM) == 258 &&
                  sizeof(RUVNODE_PARAM) == 258 && sizeof(PRD_DEFERRED_PARAM) == 258,
              "parameter records");

/* Set calls: param_num records (1..OAM_MAX_PARAMS) of known ParmIds whose
 * list fits one message (-556 otherwise, nothing sent). On success
 * result_array (may be NULL, room for param_num) gets the MC's result per
 * parameter; an answer with another number of results leaves it as it was.
 * Node n < OAM_MAX_NODES (-560); the PRD unit number is not checked. */
OAM_EXPORT int OAM_mc_setimmediateparms(uint16_t param_num, const MC_IMMEDIATE_PARAM *param_array,
                                        uint16_t *result_array);
OAM_EXPORT int OAM_mc_setdeferredparms(uint16_t param_num, const MC_DEFERRED_PARAM *param_array,
                                       uint16_t *result_array);
OAM_EXPORT int OAM_mc_setnodeparms(unsigned char n, uint16_t param_num, const RUVNODE_PARAM *param_array,
                                   uint16_t *result_array);
OAM_EXPORT int OAM_prd_setdeferredparms(unsigned char prdno, uint16_t param_num, const PRD_DEFERRED_PARAM *param_array,
                                        uint16_t *result_array);
/* Get calls: getdefault 0 reads the values in force, anything else the
 * defaults. *param_nump gets the number of items, param_array one record
 * per item: give room for OAM_MAX_PARAMS records (never more are written).
 * An item of another list leaves its record as it was. A malformed list
 * (an item running past the message, a length that does not fit its type)
 * writes nothing and gives -1 with -32000. A count of 512 or more is the
 * MC's own fault, not a broken answer: nothing is written, *param_nump
 * included, and the call gives the MC's result (0 when it answered
 * success). The set calls treat such a count of results alike: result_array
 * stays as it was. */
OAM_EXPORT int OAM_mc_getimmediateparms(unsigned char getdefault, uint16_t *param_nump,
                                        MC_IMMEDIATE_PARAM *param_array, unsigned char logflag);
OAM_EXPORT int OAM_mc_getdeferredparms(unsigned char getdefault, uint16_t *param_nump, MC_DEFERRED_PARAM *param_array,
                                       unsigned char logflag);
OAM_EXPORT int OAM_mc_getnodeparms(unsigned char n, uint16_t *param_nump, RUVNODE_PARAM *param_array,
                                   unsigned char logflag);
OAM_EXPORT int OAM_prd_getdeferredparms(unsigned char prdno, unsigned char getdefault, uint16_t *param_nump,
                                        PRD_DEFERRED_PARAM *param_array, unsigned char logflag);

/* ---- Library ---------------------------------------------------------- */

/* "2.0.26.7" */
OAM_EXPORT const char *OAM_sr_GetSdkVer(void);

/* Prints "TELVOR==>> inside TELVOR" and returns 42. */
OAM_EXPORT int fnTelvor(void);

#ifdef __cplusplus
}
#endif

#endif /* TELVORD_H */

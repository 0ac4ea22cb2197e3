/*
 * Telvord: management API of the RUV gateway nodes and the units behind one
 * main controller (MC). C-callable; every export is declared here.
 *
 * Result convention: 0 for success, -1 for failure with the reason in the
 * calling thread's last error (OAM_sr_lasterr), unless an export says otherwise.
 */
#ifndef TELVORD_H
#define TELVORD_H

#include <stdint.h>

#if defined(TELVORD_BUILDING)
#define OAM_EXPORT __attribute__((visibility("default")))
#else
#define OAM_EXPORT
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
 * Bit 0x8000 of mode switches it on with tag oi (echoed in the answer's
 * event); otherwise off (tag 0). pfuncparm is stored only. 0, or -1 for an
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
    int32_t result;    /* API error code of the outcome, 0 for success or an indication */
    void *payload;
} OAM_EVT_DATA;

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

#ifdef __cplusplus
static_assert(sizeof(BOARD) == 3, "BOARD is 3 bytes");
static_assert(sizeof(BRD_VALUE) == 4, "BRD_VALUE travels as one 32-bit argument");
#else
_Static_assert(sizeof(BOARD) == 3, "BOARD is 3 bytes");
_Static_assert(sizeof(BRD_VALUE) == 4, "BRD_VALUE travels as one 32-bit argument");
#endif

/* mode: only the low 16 bits count. Bit 15 asks for an asynchronous call:
 * the export returns 0 once the request is queued and the answer comes as
 * one event whose tag is the caller's oi (a 32-bit value the library never
 * reads). Other bits mean what the export says. A call whose request could
 * not be sent returns -1 with the reason in the last error. */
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

#ifdef __cplusplus
static_assert(sizeof(AG_LOOP_STATUS) == 3, "AG_LOOP_STATUS is 3 bytes");
static_assert(sizeof(AG_LINK_STATUS) == 5, "AG_LINK_STATUS is 5 bytes");
#else
_Static_assert(sizeof(AG_LOOP_STATUS) == 3, "AG_LOOP_STATUS is 3 bytes");
_Static_assert(sizeof(AG_LINK_STATUS) == 5, "AG_LINK_STATUS is 5 bytes");
#endif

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

#ifdef __cplusplus
static_assert(sizeof(SPAN_CFG) == 8, "SPAN_CFG is 8 bytes");
static_assert(sizeof(SPAN_LOOPBACK) == 4, "SPAN_LOOPBACK travels as one 32-bit argument");
#else
_Static_assert(sizeof(SPAN_CFG) == 8, "SPAN_CFG is 8 bytes");
_Static_assert(sizeof(SPAN_LOOPBACK) == 4, "SPAN_LOOPBACK travels as one 32-bit argument");
#endif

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

#ifdef __cplusplus
static_assert(sizeof(USER_TEXT) == 19, "USER_TEXT is 19 bytes on the wire");
#else
_Static_assert(sizeof(USER_TEXT) == 19, "USER_TEXT is 19 bytes on the wire");
#endif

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

#ifdef __cplusplus
static_assert(sizeof(TEMPDET_ALARM_CFG) == 9 && sizeof(FUNDET_ALARM_CFG) == 9, "detector thresholds are 9 bytes");
static_assert(sizeof(TEMPDET_VALUE) == 6 && sizeof(FUNDET_VALUE) == 6, "detector values are 6 bytes");
#else
_Static_assert(sizeof(TEMPDET_ALARM_CFG) == 9 && sizeof(FUNDET_ALARM_CFG) == 9, "detector thresholds are 9 bytes");
_Static_assert(sizeof(TEMPDET_VALUE) == 6 && sizeof(FUNDET_VALUE) == 6, "detector values are 6 bytes");
#endif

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

/* ---- Library ---------------------------------------------------------- */

/* "2.0.26.7" */
OAM_EXPORT const char *OAM_sr_GetSdkVer(void);

/* Prints "TELVOR==>> inside TELVOR" and returns 42. */
OAM_EXPORT int fnTelvor(void);

#ifdef __cplusplus
}
#endif

#endif /* TELVORD_H */

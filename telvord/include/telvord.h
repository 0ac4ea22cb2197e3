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

/* Makes dir the log folder ("Log" below the current directory by default).
 * A leading '/' names an absolute folder. NULL changes nothing; a folder
 * that is too long is refused (-1, last error -556) and the old one kept. */
OAM_EXPORT int OAM_sr_SetLogDir(const char *dir);

/* ---- System parameters ------------------------------------------------ */

#define OAM_PARMID_LOG_LIFETIME           0 /* days a log file stays; <= 0: no clean-up */
#define OAM_PARMID_MAX_MC_NUM             1 /* maximum number of MC links (1..255) */
#define OAM_PARMID_AUTORAR_LOG            2 /* pack closed log files into cabinet files */
#define OAM_PARMID_CHECK_AUTORAR_TIMEOUT  3 /* seconds the packing of one file may take, >= 5 */
#define OAM_PARMID_MAX_RARLOGQUE_NUM      4 /* places for files waiting to be packed, >= 1024 */
#define OAM_PARMID_IMMEDIA_PRINT_LOG      5 /* write every log line at once */
#define OAM_PARMID_PRINT_LOG_DEBUG        6 /* debug prints of the log writer on stdout */

/* value points to a 32-bit number; NULL changes nothing. Returns 0. */
OAM_EXPORT int OAM_sr_SetSysParam(int id, const int32_t *value);

/* ---- Library ---------------------------------------------------------- */

/* "2.0.26.7" */
OAM_EXPORT const char *OAM_sr_GetSdkVer(void);

/* Prints "TELVOR==>> inside TELVOR" and returns 42. */
OAM_EXPORT int fnTelvor(void);

#ifdef __cplusplus
}
#endif

#endif /* TELVORD_H */

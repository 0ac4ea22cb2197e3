// Event producers: turn what a handler or a link thread learned into one
// event record of the event queue. Every producer returns 0 when the event
// was queued and -1 when it was dropped (queue full or data refused); the
// drop is logged, callers need not log it again.
//
// Handlers decode their message with the bounded reader and pass the
// decoded, host-order values here; no producer reads a wire message.
#pragma once

#include <cstddef>
#include <cstdint>

#include <telvord.h>

#include "runtime/framing.h"

// Link state: 4 when the link is registered, 5 when it is lost, with what
// the MC made of the registration (OAM_LINKFAIL_INFO). Link fail also ends
// the link's long operations with -4095.
void OApi_PutLinkOk(uint8_t mcNo);
void OApi_PutLinkFail(uint8_t mcNo, const OAM_LINKFAIL_INFO &info);

// Alarm indications, one call (and one event) per item.
int OApi_PutSpanAlarm(uint8_t mcNo, uint8_t node, uint8_t board, uint8_t span, SPAN_ALARM_BITS bits);  // 7
int OApi_PutDchAlarm(uint8_t mcNo, uint8_t node, uint8_t board, const DCH_ALARM_ITEM &item);          // 8
int OApi_PutS7LinkAlarm(uint8_t mcNo, uint8_t node, uint8_t board, const S7LINK_ALARM_ITEM &item);    // 9
int OApi_PutTempAlarm(uint8_t mcNo, uint8_t node, const TEMPDET_VALUE &value);                        // 15
int OApi_PutFanAlarm(uint8_t mcNo, uint8_t node, const FUNDET_VALUE &value);                          // 16

// 3G board indications (head in host order, for the log line). The
// statistics go to a big buffer; with none idle a data error event (-543)
// is queued instead. st.brd.subno is cleared.
int OApi_PutM3gConnStatus(uint8_t mcNo, const MSG_HEAD &head, const M3GED_BRD_CONN_STATUS &st);  // 10
int OApi_PutM3gStatInfo(uint8_t mcNo, const MSG_HEAD &head, M3GED_BRD_STATINFO st);              // 11

// Device statistics already assembled in big buffer bufNo (3104 bytes); the
// buffer belongs to the event from then on, also when the put fails.
int OApi_PutDevStatInfo(uint8_t mcNo, int bufNo);  // 12

// 65535: an answer or indication whose data could not be delivered. Frees
// *bufNo (when given and >= 0) and sets it to -1 first.
int OApi_PutDataError(uint8_t mcNo, uint8_t node, uint8_t board, uint8_t index, uint16_t devType,
                      uint16_t evtType, int32_t error, int *bufNo);

// Status indication items (0x1418), in host order.
struct SpanChItem {
    uint8_t kind;  // 10 SIP stack, 30 span channel
    uint8_t board;
    uint8_t span;
    uint16_t channel;
    uint8_t state;
};
// 18 when the first item is a SIP stack, else one 13/14 per item. Returns
// the number of events dropped (0 when all were queued).
int OApi_PutSpanChState(uint8_t mcNo, uint8_t node, const SpanChItem *items, size_t count);

// Answers of asynchronous calls and head-carrying indications.
//
// OApi_PutAnswerEvt: head, then payloadLen bytes of payload inline behind it
// (at most OAM_EVT_PAYLOAD_MAX); head.payload is pointed at that payload when
// payloadLen > 0, else passed through unchanged (events that keep a value in
// it). tag is the caller's `oi`. name is the call's short name for the error
// line when the payload does not fit.
int OApi_PutAnswerEvt(uint8_t mcNo, uint16_t type, const OAM_EVT_DATA &head, const void *payload,
                      size_t payloadLen, const char *name, int32_t tag);

// OApi_PutAnswerBig: head inline, payload in big buffer bufNo, which
// belongs to the event from then on (freed also when the put fails);
// head.payload is pointed at the buffer. bufNo -1 (no buffer was idle): the
// head alone, payload null.
int OApi_PutAnswerBig(uint8_t mcNo, uint16_t type, const OAM_EVT_DATA &head, int bufNo, int32_t tag);

// Raw form: len bytes of data inline (len taken as unsigned: above 32 gives
// an event without data and an error line; len -1 means the data holds only
// the 16-bit MC result). With payloadFollows the data starts with an
// OAM_EVT_DATA whose payload designates the bytes behind it.
int OApi_PutAnswer(uint8_t mcNo, uint16_t type, const void *data, int len, bool payloadFollows, const char *name,
                   int32_t tag);

// ---- Helpers of the event code and the operation families ------------------

// Text of a BRD_TYPE code (low byte): "MB", "DSP", ... "NULL", "UNKNOWN".
const char *OApi_BrdTypeName(int brdType);

// MD5 (RFC 1321) of len bytes of text as 32 lowercase hex digits and a NUL
// into out (33 bytes); the MC wants passwords in this form. Wire compatibility only: no protection.
void OApi_Md5Hex(const char *text, size_t len, char out[33]);

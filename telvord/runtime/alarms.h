// Alarm indications from the MC: span alarms, PRI D-channel states and SS7
// signalling-link states. Each is acknowledged with a general response and
// every item it lists becomes one event (7, 8 or 9).
#pragma once

#include <cstdint>

#include "runtime/wtresptab.h"

inline constexpr uint16_t MT_SPAN_ALARM_IND = 0x1446;  // SpanAlarmInd
inline constexpr uint16_t MT_DCH_STATUS_IND = 0x1456;  // DChStatusInd
inline constexpr uint16_t MT_S7_ALARM_IND = 0x14B8;    // S7AlarmInd

// Largest whole messages: a span alarm may be 974 bytes, the others less than 6000.
inline constexpr uint32_t SPAN_ALARM_IND_MAX = 974;
inline constexpr uint32_t DCH_STATUS_IND_MAX = 5999;
inline constexpr uint32_t S7_ALARM_IND_MAX = 5999;

// The handlers: 0 when the items were queued as events, -1 when the message
// was refused (answered with verdict -1, logged, no event).
int OApi_SpanAlarmIndHandler(uint8_t link, const uint8_t *msg, uint32_t len);
int OApi_DChStatusIndHandler(uint8_t link, const uint8_t *msg, uint32_t len);
int OApi_S7AlarmIndHandler(uint8_t link, const uint8_t *msg, uint32_t len);

extern const MSG_HANDLER_TABLE g_AlarmHandlers;

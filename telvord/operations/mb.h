// Mother-board operations: the answer handlers of the reading calls, and
// the span-configuration byte order that the export and its handler share.
#pragma once

#include "runtime/wtresptab.h"

#include <telvord.h>

#include <cstdint>

// The answers of OAM_mb_getfanstatus ... OAM_mb_getspanalias.
extern const MSG_HANDLER_TABLE g_MbHandlers;

// SPAN_CFG between the caller's order and the wire order: byte i of the
// caller's record travels in wire byte MbSpanCfgWireIndex(spantype, i).
uint8_t MbSpanCfgWireIndex(uint8_t spantype, unsigned callerByte);
// The caller's record in wire order.
void MbSpanCfgToWire(const SPAN_CFG &cfg, uint8_t (&wire)[8]);
// Wire order back into the caller's record; an E1 answer leaves byte 7 (unused by E1) as it was.
void MbSpanCfgFromWire(const uint8_t (&wire)[8], SPAN_CFG &cfg);

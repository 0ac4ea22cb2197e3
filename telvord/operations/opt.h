// Optical (SDH fibre) board operations: the answer handlers of the reading
// calls, the fibre map's byte-order step and the texts of the records, which
// the exports and their tests share.
#pragma once

#include "operations/op_print.h"

#include "runtime/wtresptab.h"

#include <telvord.h>

// The answers of OAM_opt_getfibertype ... OAM_opt_getfibermapconfig.
extern const MSG_HANDLER_TABLE g_OptHandlers;

// The map between host and network order (the same step both ways): an
// ItemNum above OAM_OPT_MAP_ITEMS becomes OAM_OPT_MAP_ITEMS, then LoPathNo of
// the items below ItemNum is swapped; the other items are left alone.
void OptFiberMapConv(FIBER_MAP_CONFIG &map);

// Record texts, nested as "label<...>"; a null label gives the record's
// default one. Each returns 0, or -1 once the text is full ("..." at its end).
int OptPrintHoConfig(TextBuf &t, const OPT_HO_CONFIG &cfg, const char *label);
int OptPrintLoPathConfig(TextBuf &t, const OPT_LO_PATH_CONFIG &cfg, const char *label);
int OptPrintHoAlarm(TextBuf &t, const OPT_HO_ALARM &alarm, const char *label);
int OptPrintLoPathAlarm(TextBuf &t, const OPT_LO_PATH_ALARM &alarm, const char *label);
// Items beyond OAM_OPT_MAP_ITEMS are never shown, whatever ItemNum says.
int OptPrintFiberMap(TextBuf &t, const FIBER_MAP_CONFIG &map, const char *label);

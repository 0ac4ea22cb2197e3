// The board-status cache: per MC link, the node list and per node the board
// types, sub-types, analogue boards and mobile board of the last answers to
// the library's own polls. The readers of telvord.h answer from it without
// asking the MC.
//
// Records are written by the poll answers (dispatcher thread), cleared at
// link failure (link thread) and read by callers' threads, always under the
// link's lock; an answer sets the record's ready mark last and wakes readers
// waiting for it.
#pragma once

#include <telvord.h>

#include <cstddef>
#include <cstdint>

#include "runtime/wtresptab.h"

constexpr unsigned BRD_CACHE_LINKS = 256;  // link numbers 1..256, index link - 1
constexpr unsigned BRD_CACHE_NODES = OAM_MAX_NODES;
constexpr unsigned BRD_AG_ROOM = OAM_AG_BRD_MAX;
constexpr int32_t BRD_READ_WAIT_MS = 1000;  // 100 looks 10 ms apart

struct BRD_NODE_TAB {
    uint32_t nodenum;  // 0: no answer yet
    I_NODE_INFO_EX node[BRD_CACHE_NODES];
};

struct BRD_SLOT_REC {
    uint8_t ready;
    uint8_t slot2;
    uint8_t cslotbrd[OAM_CSLOT_NUM];
    uint8_t rslotbrd[OAM_RSLOT_NUM];
    uint8_t tslotbrd[OAM_TSLOT_NUM];
};

struct BRD_EX_REC {
    uint8_t ready;
    uint8_t fiber;
    uint8_t slot2sub;
    uint8_t csub[OAM_CSLOT_NUM];
    uint8_t rsub[OAM_RSLOT_NUM];
    uint8_t tsub[OAM_TSLOT_NUM];
};

struct BRD_AG_REC {
    uint8_t ready;    // an answer came: brdnum 0 then means the node has none
    uint32_t brdnum;
    uint8_t analog[BRD_AG_ROOM];
};

struct BRD_MOB_REC {
    uint8_t ready;       // mark of mobbrd
    uint8_t mobbrd;      // 0: no mobile board
    MOBILE_MODULES mods;  // packed: kept at an even offset
    uint8_t modsReady;   // mark of mods: an answer with no modules is one too
};

// ---- Accessors (link 1..256, node 0..7; null out of range) ---------------------
// Where a link's records live; read or write them only through the calls
// below, which take the link's lock.
BRD_NODE_TAB *BrdStatusTab_GetNodeTab(uint8_t link);
BRD_SLOT_REC *BrdStatusTab_GetSlotRec(uint8_t link, uint8_t node);
BRD_EX_REC *BrdStatusTab_GetExRec(uint8_t link, uint8_t node);
BRD_AG_REC *BrdStatusTab_GetAgRec(uint8_t link, uint8_t node);
BRD_MOB_REC *BrdStatusTab_GetMobRec(uint8_t link, uint8_t node);

// Copies a record once its ready mark is set, waiting at most waitMs for it
// (woken by the answer that sets it). false (out untouched) when the mark
// stayed 0 or link / node is out of range.
bool BrdStatusTab_ReadNodeTab(uint8_t link, BRD_NODE_TAB &out, int32_t waitMs);
bool BrdStatusTab_ReadSlot(uint8_t link, uint8_t node, BRD_SLOT_REC &out, int32_t waitMs);
bool BrdStatusTab_ReadEx(uint8_t link, uint8_t node, BRD_EX_REC &out, int32_t waitMs);
bool BrdStatusTab_ReadAg(uint8_t link, uint8_t node, BRD_AG_REC &out, int32_t waitMs);
// The mobile record has two marks: the board value's, and modnum for the modules.
enum class MobMark : uint8_t { Board, Modules };
bool BrdStatusTab_ReadMob(uint8_t link, uint8_t node, MobMark mark, BRD_MOB_REC &out, int32_t waitMs);

// Link failure: node table zeroed; slot, sub-type and analogue records back
// to their load-time state; the mobile records kept. Late answers to polls
// sent before the clear are ignored.
void BrdStatusTab_ClearLink(uint8_t link);
// Every record of every link to zero bytes (library start and shutdown).
void BrdStatusTab_ZeroAll();

// ---- Poll switches -------------------------------------------------------------
// The node readers switch the node poll on; the first OAM_mob_brdquery of the
// process switches it on (restarting its count) and the mobile polls too.
// Neither goes off again.
void BrdPoll_NodePollOn();
void BrdPoll_FirstMobQuery();
bool BrdPoll_NodePollIsOn();
bool BrdPoll_MobPollIsOn();

// ---- Polls -----------------------------------------------------------------------
// Each sends one 13-byte request asynchronously on link and never waits for
// the link. 0 when sent (or, for the node poll, not due); -1 with the last
// error set otherwise (-556 for a node above 7).

// The node list (the wait table's node-poll hook): sends on the first call
// and then on every 8th while the node poll is on.
int BrdPoll_NodeList(uint8_t link, uint8_t node, uint8_t all, uint8_t logFlag);
// The four polls every node answer starts for each node, in this order.
int BrdPoll_Slots(uint8_t link, uint8_t node, uint8_t logFlag);
int BrdPoll_SubTypes(uint8_t link, uint8_t node, uint8_t logFlag);
int BrdPoll_Analog(uint8_t link, uint8_t node, uint8_t logFlag);
int BrdPoll_Mobile(uint8_t link, uint8_t node, uint8_t logFlag);  // nothing while the mobile polls are off
// Started by a mobile board answer with a non-zero value.
int BrdPoll_Modules(uint8_t link, uint8_t node, uint8_t logFlag);

// The answers' handlers (0x9473, 0x9443, 0x94E0, 0x94F1, 0x9550, 0x9551).
extern const MSG_HANDLER_TABLE g_BrdCacheHandlers;

// ---- Printer ---------------------------------------------------------------------
// "label<modnum=N [t t ...]>" appended to text (capacity bytes) with the
// bounded append; label null: "MOBILE_MODULES". 0, or -1 when a piece did not fit.
int OApi_PrintMobileModules(const MOBILE_MODULES &rec, char *text, size_t capacity, const char *label);

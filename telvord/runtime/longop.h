// Long operations: a file transfer, firmware update or flash format on one
// board, a user-list read on one node and an MC log-text read on one link
// run longer than one request and answer. Each holds a busy record from its
// Begin until its end (answer, failure, link loss or time-out); a second
// start on a busy record is refused with -537. The records and the Begin /
// Wait / End functions are members of COEvtMgr (evtmgr.h), which owns the
// events the ends produce; this header holds their records and constants.
#pragma once

#include <atomic>
#include <cstdint>

// Kinds of board operation.
enum : uint8_t {
    BRDOP_FT = 0,   // file transfer, ends with event 0
    BRDOP_FW = 1,   // firmware update, event 1
    BRDOP_FMT = 2,  // flash format, event 6
    BRDOP_KINDS = 3,
};

inline constexpr unsigned LONGOP_LINKS = 256;
inline constexpr unsigned LONGOP_NODES = 8;
// Board records per node: MB 1, then 16 for each other type. A PRI, SS7 or
// SIP board sits in an R-slot (0-3) of an RUV4000 or RUV6000 but in a C-slot
// (0-15) of an RUV1000 or RUV300, and its number is its slot's.
inline constexpr unsigned LONGOP_BOARDS = 97;

inline constexpr uint32_t LOGTEXT_PIECE = 950;  // bytes one GET_LOG_TEXT asks for at most
inline constexpr uint32_t USERLIST_MAX = 20;    // users a list read keeps
inline constexpr uint32_t USER_TEXT_SIZE = 19;  // name 10, password 8, priority 1
inline constexpr uint32_t USER_NAME_SIZE = 10;
inline constexpr uint32_t USER_PWD_SIZE = 8;

// Board operations have no piece to wait for; this caps them all the same.
inline constexpr int64_t LONGOP_BRD_CAP_MS = 30LL * 60 * 1000;

// What every record has. busy is read without the lock by waiters
// (acquire) and cleared last by every end (release), after result.
struct LongOpRec {
    std::atomic<uint8_t> busy{0};
    uint8_t byEvent = 0;
    int16_t result = 0;      // MC result, or a library code (-4093 .. -4096)
    uint32_t serial = 0;     // bumped by every Begin: tells one run from the next
    int64_t deadlineUs = 0;  // monotonic; the watchdog ends the run when passed
};

struct LogTextOp : LongOpRec {
    int16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t logMute = 0;
    uint32_t start = 0;
    uint32_t cur = 0;  // next position to ask for
    uint32_t end = 0;
    uint32_t got = 0;  // bytes written to textOut; never more than end - start
    int32_t *lenOut = nullptr;
    char *textOut = nullptr;
};

struct UserListOp : LongOpRec {
    int32_t *countOut = nullptr;  // null: a one-user read
    uint8_t *array = nullptr;     // the caller's USER_TEXT records
    uint32_t k = 0;               // records written so far
};

struct LinkLongOps {
    LongOpRec brd[LONGOP_NODES][LONGOP_BOARDS][BRDOP_KINDS];
    LogTextOp log;
    UserListOp user[LONGOP_NODES];
    uint32_t active = 0;  // busy records of this link
};

// Sends one GET_LOG_TEXT (message type 0x147D) on link for [from, to) of the
// given day, without waiting for the answer, whose handler passes it to
// COEvtMgr::NextLogPiece. 0, or -1 with the last error set (-4094 no
// sequence number, -4093 send queue full, -4095 link down). The log-text
// export sends the first piece with it too.
int OApi_SendLogTextReq(uint8_t link, int16_t year, uint8_t month, uint8_t day, uint32_t from, uint32_t to,
                        uint8_t logMute);
using LogTextSendFn = int (*)(uint8_t link, int16_t year, uint8_t month, uint8_t day, uint32_t from, uint32_t to,
                              uint8_t logMute);

// Status indication 0x1418 (ResStatusInd): answers with the general
// response and turns the items into events 13, 14 or 18.
int OApi_ResStatusIndHandler(uint8_t link, const uint8_t *msg, uint32_t len);
inline constexpr uint16_t MT_RES_STATUS_IND = 0x1418;

// The event family's dispatcher rows (0x1418), for the wait table's family list.
struct MSG_HANDLER_TABLE;
extern const MSG_HANDLER_TABLE g_EvtHandlers;

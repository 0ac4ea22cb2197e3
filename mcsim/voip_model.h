// What the MC keeps for the voice boards of one node: the D-channels of its
// PRI boards, the SIP stacks of its SIP boards and the gateway addresses of
// its XOIP and 3G boards (pri and sip families). Keyed by board number.
#pragma once

#include "wire.h"

#include <compare>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mcsim {

// Where a D-channel runs: the trunk board and the span on it (the node is
// that of its PRI board).
struct DchAt {
    uint8_t board = 0;
    uint8_t span = 0;
    auto operator<=>(const DchAt &) const = default;
};

// D-channel states as the status read gives them.
enum DchState : uint8_t {
    kDchDeactivated = 0,
    kDchActivationFailed = 1,
    kDchLinkDown = 2,
    kDchLinkUp = 3,
};

struct DChannel {
    uint8_t ts = 0;
    uint8_t l2 = 0;
    uint8_t nf = 0;
    uint8_t swt = 0;
    uint8_t id = 0;       // given by the MC when the channel is added
    uint8_t state = kDchDeactivated;
    uint32_t linkUps = 0; // how often its link came up
};

struct PriBoardState {
    std::map<DchAt, DChannel> dchs{};
};

constexpr std::size_t kSipConfigSize = 531;    // SIP_CONFIG on the wire
constexpr std::size_t kSipConfigExSize = 72;   // SIP_CONFIG_EX on the wire
constexpr std::size_t kSipAllowMax = 15;       // items of an allow list
constexpr std::size_t kSipTextSize = 32;       // ip and netmask fields
constexpr std::size_t kGatewaySize = 32;       // gateway address field

// SIP stack states as the status read gives them.
enum SipStackState : uint8_t {
    kSipStackOff = 0,
    kSipStackFailed = 1,
    kSipStackUp = 2,
};

struct SipAllowItem {
    std::string ip{};
    std::string netmask{};
};

struct SipBoardState {
    Bytes config{};    // as it came on the wire; empty: the board's defaults
    Bytes configEx{};  // likewise
    uint8_t stack = kSipStackOff;
    uint8_t filter = 0;
    std::vector<SipAllowItem> allow{};
};

struct VoipState {
    std::map<uint8_t, PriBoardState> pri{};       // by PRI board (R-slot)
    std::map<uint8_t, SipBoardState> sip{};       // by SIP board (R-slot)
    std::map<uint8_t, std::string> gateways{};    // by XOIP or 3G board (C-slot)
};

// Request types; bodies begin with the node and the board.
constexpr uint16_t kMtAddDch = 0x1450;          // board, span, ts, l2, nf, swt
constexpr uint16_t kMtModifyDch = 0x1451;       // likewise
constexpr uint16_t kMtDelDch = 0x1452;          // board, span
constexpr uint16_t kMtGetDch = 0x1453;          // all, board, span, getdefault -> count, 8-byte items
constexpr uint16_t kMtActiveDch = 0x1454;       // board, span, bEnable
constexpr uint16_t kMtGetDchStatus = 0x1455;    // board, span -> state, u32 link-ups
constexpr uint16_t kMtXoipSetGw = 0x14C0;       // text[32]; board type in the reserved word
constexpr uint16_t kMtXoipGetGw = 0x14C1;       // -> text[32]
constexpr uint16_t kMtSipDeactiveStack = 0x14D0;
constexpr uint16_t kMtSipActiveStack = 0x14D1;
constexpr uint16_t kMtSipSetConfig = 0x14D2;    // 531 bytes
constexpr uint16_t kMtSipGetConfig = 0x14D3;    // -> 531 bytes
constexpr uint16_t kMtSipGetStackStatus = 0x14D4;  // -> state
constexpr uint16_t kMtSipSetAllowList = 0x14D5;    // count, count x {ip[32], netmask[32]}
constexpr uint16_t kMtSipGetAllowList = 0x14D6;    // -> count, 15 x 64 bytes
constexpr uint16_t kMtSipActiveFilter = 0x14D7;
constexpr uint16_t kMtSipDeactiveFilter = 0x14D8;
constexpr uint16_t kMtSipGetFilterStatus = 0x14D9;  // -> state
constexpr uint16_t kMtSipSetConfigEx = 0x14DA;      // 72 bytes
constexpr uint16_t kMtSipGetConfigEx = 0x14DB;      // -> 72 bytes
constexpr uint16_t kMtResStatusInd = 0x1418;        // indication: node, count, {kind, board, span, u16 channel, state}

// The configurations a SIP board starts with (wire order).
Bytes DefaultSipConfig();
Bytes DefaultSipConfigEx();

}  // namespace mcsim

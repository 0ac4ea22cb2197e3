// The SS7 side of a node as mcsim keeps it: per SS7 board its stacks with
// their modules, link sets with their links, route sets with their routes,
// CIC groups with CLLI codes, activation states, alarm switches and text;
// per trunk span the local and remote circuit states that blocking and
// reset lists change. Records are kept in wire form where the MC only
// stores and returns them.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace mcsim {

// The SS7 family's request types.
enum : uint16_t {
    kMtSs7SetStack = 0x14A0,
    kMtSs7GetStack = 0x14A1,
    kMtSs7SetLinkSet = 0x14A2,
    kMtSs7GetLinkSet = 0x14A3,
    kMtSs7SetLink = 0x14A4,
    kMtSs7GetLink = 0x14A5,
    kMtSs7Cgu = 0x14A6,
    kMtSs7SetCic = 0x14A8,
    kMtSs7GetCic = 0x14A9,
    kMtSs7SetClli = 0x14AA,
    kMtSs7GetClli = 0x14AB,
    kMtSs7Active = 0x14AC,
    kMtSs7Deactive = 0x14AD,
    kMtSs7Cgb = 0x14AE,
    kMtSs7Grs = 0x14AF,
    kMtSs7GetActiveStatus = 0x14B0,
    kMtSs7GetModuleId = 0x14B1,
    kMtSs7SetRouteSet = 0x14B2,
    kMtSs7GetRouteSet = 0x14B3,
    kMtSs7SetRoute = 0x14B4,
    kMtSs7GetRoute = 0x14B5,
    kMtSs7EnbAlarm = 0x14B6,
    kMtSs7GetAlarm = 0x14B7,
    kMtSs7GetRemoteCic = 0x14B9,
    kMtSs7GetLocalCic = 0x14BA,
    kMtSs7GetBlockSpan = 0x14BB,
};

// Activation states as the MC reports them.
constexpr uint8_t kSs7Deactive = 0;
constexpr uint8_t kSs7ActivationFailure = 1;
constexpr uint8_t kSs7Active = 2;

// Each entity keeps its activation state (`active`) apart from the status
// its record carries (`st`, `dpcst`): activation makes that status
// available (1), deactivation clears it; tests may set either freely.
struct Ss7Link {
    std::array<uint8_t, 16> rec{};  // the link record as it came (wire order)
    uint8_t st = 0;                 // link state bits; bit 0: available
    int32_t cnt = 0;                // times activated
    uint8_t active = kSs7Deactive;
};

struct Ss7LinkSet {
    int32_t apc = 0;
    uint8_t st = 0;        // 0 unavailable, 1 available, 2 transfer prohibited, 3 restricted
    uint8_t active = kSs7Deactive;
    std::map<uint8_t, Ss7Link> links{};
};

struct Ss7Route {
    uint8_t sid = 0;       // link set used
    uint8_t priority = 0;
    uint8_t st = 0;        // availability
    uint8_t active = kSs7Deactive;
};

struct Ss7RouteSet {
    int32_t dpc = 0;
    uint8_t rta = 0;
    uint8_t dpcst = 0;     // destination accessibility
    uint8_t active = kSs7Deactive;
    std::map<uint8_t, Ss7Route> routes{};
};

struct Ss7CicGrp {
    int32_t dpc = 0;
    uint16_t basecic = 0;
    std::array<uint8_t, 8> v{};  // trunk node, board, span, time slot, count, user part, type control, continuity
    std::array<uint8_t, 32> states{};
    std::array<uint8_t, 40> clli{};  // trunk number[8], local[16], remote[16] as they came
    uint8_t active = kSs7Deactive;
};

struct Ss7Stack {
    int32_t opc = 0;
    uint8_t dpclen = 0;
    uint8_t ssf = 0;
    std::vector<std::array<uint8_t, 2>> modules{};
    bool moreModules = false;  // the last set request was full: the next one for this stack continues it
    uint8_t active = kSs7Deactive;
    std::map<uint8_t, Ss7LinkSet> linkSets{};
    std::map<uint8_t, Ss7RouteSet> routeSets{};
    std::map<uint16_t, Ss7CicGrp> cicGrps{};
};

struct Ss7Board {
    std::map<uint8_t, Ss7Stack> stacks{};
    std::array<uint8_t, 3> alarmSwitches{};  // MTP2, MTP3, ISUP
    std::string alarmText{};
};

// Circuit states of one trunk span, one byte per time slot.
struct Ss7SpanStates {
    std::array<uint8_t, 32> local{};
    std::array<uint8_t, 32> remote{};
};

// Bits of a circuit-state byte: hardware and maintenance blocking (remote,
// local), the call state (bits 3-2), transient and locally unequipped.
constexpr uint8_t kCicRhb = 0x80;
constexpr uint8_t kCicLhb = 0x40;
constexpr uint8_t kCicRmb = 0x20;
constexpr uint8_t kCicLmb = 0x10;
constexpr uint8_t kCicCallMask = 0x0C;
constexpr uint8_t kCicTransient = 0x02;
constexpr uint8_t kCicUnequipped = 0x01;
constexpr uint8_t kCicBlockMask = kCicRhb | kCicLhb | kCicRmb | kCicLmb;

struct Ss7Node {
    std::map<uint8_t, Ss7Board> boards{};                          // by SS7 board number
    std::map<std::pair<uint8_t, uint8_t>, Ss7SpanStates> spans{};  // by (trunk board, span) of this node
};

}  // namespace mcsim

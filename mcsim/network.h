// The simulated network behind the stand-in MC: the nodes it manages and the
// boards in their slots. Answers are built from it, so a test changes what
// the library sees by changing the model. Safe to use from any thread.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "voip_model.h"
#include "ss7_model.h"

#include "opt_model.h"

#include "board_model.h"
#include "net_model.h"

#include "mc_model.h"
#include "params_model.h"
#include "stats_model.h"
#include "m3g_model.h"

namespace mcsim {

// Node types as the MC reports them.
enum NodeType : uint8_t {
    kRuv1000 = 0,
    kRuv4000 = 1,
    kRuv6000 = 2,
    kRuv300 = 3,
};

// Node states.
enum NodeState : uint8_t {
    kNodeDeactivated = 0,
    kNodeActive = 2,
};

// Board types used by the demo and the tests.
enum BoardType : uint8_t {
    kBrdMb = 0,
    kBrdDsp = 1,
    kBrdXoip = 2,
    kBrdPri = 3,
    kBrdSs7 = 4,
    kBrdTrunk = 5,
    kBrdSip = 6,
    kBrdFiberTrunk = 7,
    kBrdAgFxo = 10,
    kBrdAgFxs = 11,
    kBrdM3g = 14,
    kBrdAgAhr = 16,
    kBrdMobileGsm = 17,
    kBrdNone = 255,
};

// Board status codes (4 is working).
enum BoardStatus : uint8_t {
    kBrdUninstalled = 0,
    kBrdLinkFailure = 1,
    kBrdWorking = 4,
};

// The slot groups of a node.
enum class SlotGroup : uint8_t { C, R, T, Slot2 };

// Where a node of this type keeps its PRI, SS7 and SIP boards: the RUV1000
// and RUV300 in C-slots (PRI and SS7 at fixed ones), the others in R-slots.
constexpr SlotGroup SignallingGroup(uint8_t nodeType)
{
    return nodeType == kRuv1000 || nodeType == kRuv300 ? SlotGroup::C : SlotGroup::R;
}

constexpr std::size_t kMaxNodes = 8;        // node numbers 0..7
constexpr std::size_t kCSlots = 16;
constexpr std::size_t kRSlots = 4;
constexpr std::size_t kTSlots = 8;
constexpr std::size_t kNodeIpSize = 32;     // the ip field on the wire, NUL included

struct SlotAddr {
    SlotGroup group = SlotGroup::C;
    uint8_t index = 0;  // 0 for slot 2
    auto operator<=>(const SlotAddr &) const = default;
};

struct Board {
    uint8_t type = kBrdNone;
    uint8_t status = kBrdWorking;
    uint8_t subtype = 0;
};

// A span of a trunk board: board number (the T-slot) and span on it.
struct SpanAddr {
    uint8_t board = 0;
    uint8_t span = 0;
    auto operator<=>(const SpanAddr &) const = default;
};

// Active flags of a span as the span status reads them.
constexpr uint8_t kSpanDeactive = 0;
constexpr uint8_t kSpanActiveWithError = 1;
constexpr uint8_t kSpanActive = 2;

// Mother-board settings of one span (mb family).
struct MbSpan {
    std::array<uint8_t, 8> cfg{};       // span configuration in wire order
    std::array<uint8_t, 4> loopback{};  // FLB, PLB, RLB, LLB
    std::array<uint8_t, 32> chLoop{};   // per channel
    uint8_t active = 0;
    int32_t sslip = 0;
    int32_t rslip = 0;
    std::string alias{};
};

// Mother-board settings of a node (mb family).
struct MbState {
    uint8_t fan = 0;
    uint8_t rcs = 0;                   // source in use (asked with flag 0); 0 the local crystal
    uint8_t rcsConfigured = 0;         // source configured (flag 1), set by OAM_mb_setrcs
    std::array<uint8_t, 67> rcspt{};   // reference-clock source priorities
    std::map<SpanAddr, MbSpan> spans{};
    std::vector<uint8_t> resets{};     // component numbers reset, in order
    // A reset component (0: the whole node) shows link failure this long,
    // then works again; restarting holds the latest reset of each component
    // still down.
    uint32_t resetDownMs = 3000;
    std::map<uint8_t, uint64_t> restarting{};
};

// A device user as the MC keeps it: the password field as it came on the
// wire, scrambled (users family).
struct DevUser {
    std::string name{};               // at most 9 characters
    std::array<uint8_t, 8> pwd{};     // scrambled, NUL-padded
    uint8_t priority = 0;
};

// A temperature or fan detector (detectors family). Temperature: alarmAt is
// the over-heat threshold, normalAt the normal temperature; fan: the
// under-speed and normal-speed thresholds.
struct Detector {
    uint8_t no = 0;
    int32_t alarmAt = 0;
    int32_t normalAt = 0;
    uint8_t alarm = 0;   // the detector's alarm flag
    int32_t value = 0;   // current temperature or speed
};

// The alarm flag a detector takes after a new value or threshold: raised
// past its alarm threshold (a fan at or below it, a temperature at or above
// it), cleared back past the normal one, kept in between.
uint8_t DetectorAlarmFlag(const Detector &d, bool fan);
// The detector numbered no, added with zero thresholds when missing.
Detector &FindOrAddDetector(std::vector<Detector> &dets, uint8_t no);

constexpr std::size_t kMaxAnalogBoards = 30;
constexpr std::size_t kMaxMobileModules = 32;
constexpr std::size_t kMaxUnits = 32;       // PRD units, and M3GC units, numbered 0..31

struct Node {
    uint8_t number = 0;  // 0..7
    uint8_t state = kNodeActive;
    std::string ip{};    // at most 31 characters
    uint8_t type = kRuv6000;
    std::array<uint8_t, 4> ext{};
    std::map<SlotAddr, Board> boards{};
    uint8_t fiber = kBrdNone;                // fibre type of the node's optical part; 255 none
    OptBoard opt{};                          // the fibre board when fiber is not 255 (opt family)
    std::vector<uint8_t> analog{};           // analogue boards in order: kBrdAgFxo, kBrdAgFxs, kBrdAgAhr
    uint8_t mobileBoard = 0;                 // mobile board value; 0 none
    std::vector<uint8_t> mobileModules{};    // module board types 17..20
    std::map<SpanAddr, uint16_t> spanAlarms{};  // alarm word per span; absent is 0 (clear)
    MbState mb{};                            // mother board and spans (mb family)
    // Analogue gateway control (ag family): loop control per board, link
    // control per (first, second) board, the two bytes of the board query.
    std::map<uint16_t, uint8_t> agLoop{};
    std::map<std::pair<uint16_t, uint16_t>, uint8_t> agLink{};
    std::array<uint8_t, 2> agQuery{};
    std::vector<DevUser> users{};            // device users, in the order added (users family)
    std::vector<Detector> tempDets{};        // temperature detectors (detectors family)
    std::vector<Detector> fanDets{};         // fan detectors (detectors family)
    Ss7Node ss7{};                           // SS7 boards and trunk circuit states (ss7 family)
    VoipState voip{};                        // D-channels, SIP stacks, gateways (pri and sip families)
    BoardCtl boardCtl{};                     // board control (board family)
    NetNode net{};                           // trunk groups, first port, gateways, CPU, pings (net family)
    StatsNode stats{};                       // mixing, capabilities, statistics counters (stats family)
};

enum class UnitKind : uint8_t { Prd, M3gc };

// A PRD or M3GC unit under the MC.
struct Unit {
    uint8_t number = 0;  // 0..31
    uint8_t state = kNodeActive;
    std::string ip{};    // at most 31 characters
    uint32_t port = 0;
};

// Board types per slot of one node, 255 where a slot is empty.
struct SlotTable {
    std::array<uint8_t, kCSlots> c;
    std::array<uint8_t, kRSlots> r;
    std::array<uint8_t, kTSlots> t;
    uint8_t slot2 = kBrdNone;
};

class Network {
public:
    // Adds or replaces a node; false for a number above 7 or an ip too long.
    bool putNode(Node node);
    bool removeNode(uint8_t number);
    bool setNodeState(uint8_t number, uint8_t state);
    // Puts a board into a slot; false for an unknown node or a slot out of range.
    bool putBoard(uint8_t node, SlotAddr slot, Board board);
    bool removeBoard(uint8_t node, SlotAddr slot);
    bool setBoardStatus(uint8_t node, SlotAddr slot, uint8_t status);
    void clear();

    // Replaces nodes and units in one step, so a reader never sees a mix of
    // old and new; false, changing nothing, when any of them is out of range
    // or a number comes twice.
    bool replaceAll(std::vector<Node> nodes, std::vector<Unit> prds, std::vector<Unit> m3gcs);
    bool setSpanAlarm(uint8_t node, SpanAddr span, uint16_t alarm);
    // Sets a detector's current value (the detector added when missing) and
    // its alarm flag; the detector as it is then, nothing for an unknown
    // node. alarmChanged (when given) tells whether the flag changed.
    std::optional<Detector> setDetectorValue(uint8_t node, bool fan, uint8_t no, int32_t value,
                                             bool *alarmChanged = nullptr);
    std::vector<Unit> prds() const;
    std::vector<Unit> m3gcs() const;
    // One PRD or M3GC unit: added or replaced, removed, state set. false for
    // a number above 31, an ip too long, or (remove, state) an unknown unit.
    bool putUnit(UnitKind kind, Unit unit);
    bool removeUnit(UnitKind kind, uint8_t number);
    bool setUnitState(UnitKind kind, uint8_t number, uint8_t state);
    // The MC's own configuration, log, NET1 settings and operators.
    McModel &mc() { return mc_; }
    // Parameter lists of the MC, the nodes and the PRD units.
    ParamsModel &params() { return params_; }
    // The M3GC units' settings and boards, 3G video settings (m3g family).
    M3gModel &m3g() { return m3g_; }

    // Copies, ordered by node number.
    std::vector<Node> nodes() const;
    std::optional<Node> node(uint8_t number) const;
    std::optional<Board> board(uint8_t node, SlotAddr slot) const;
    std::optional<SlotTable> slotTable(uint8_t node) const;

    // A few nodes of each type with boards in their slots, for the program.
    void loadDemo();

    static bool slotInRange(SlotAddr slot);

    // Changes node number in place under the lock (change(Node &)); false
    // for an unknown node.
    template <class Change>
    bool updateNode(uint8_t number, Change &&change)
    {
        std::lock_guard<std::mutex> lock(mu_);
        const auto it = nodes_.find(number);
        if (it == nodes_.end())
            return false;
        change(it->second);
        return true;
    }

private:
    mutable std::mutex mu_;
    std::map<uint8_t, Node> nodes_;
    std::map<uint8_t, Unit> prds_;
    std::map<uint8_t, Unit> m3gcs_;
    McModel mc_;
    ParamsModel params_;
    M3gModel m3g_;
};

}  // namespace mcsim

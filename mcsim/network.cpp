/*
 * Holds the nodes, the PRD units and the M3GC units in maps keyed by number, all three guarded by
 * one mutex. Limits are checked before the lock is taken; the lookup and the change then happen
 * under a single lock, and a refused call leaves the maps as they were. Reads return copies, so a
 * caller can keep a result while other threads change the model, but edits to it do not reach the
 * model. The mutex is not recursive: code that holds it must use the maps directly and not call
 * another locking method.
 */
#include "network.h"

#include <algorithm>

namespace mcsim {

// Slot 2 is a single place, so only index 0 is accepted; the other groups accept indexes below
// their size, for example T 7 but not T 8.
bool Network::slotInRange(SlotAddr slot)
{
    switch (slot.group) {
    case SlotGroup::C:
        return slot.index < kCSlots;
    case SlotGroup::R:
        return slot.index < kRSlots;
    case SlotGroup::T:
        return slot.index < kTSlots;
    case SlotGroup::Slot2:
        return slot.index == 0;
    }
    // Reached only when group holds a value outside the enumerators, such as one cast from a
    // number.
    return false;
}

namespace {

// Limits are checked before a node is stored because slotTable later uses the slot indexes
// unchecked. An ip of 31 characters passes and one of 32 does not, since the 32-byte wire field
// includes the NUL.
bool NodeFits(const Node &node)
{
    if (node.number >= kMaxNodes || node.ip.size() >= kNodeIpSize)
        return false;
    if (node.analog.size() > kMaxAnalogBoards || node.mobileModules.size() > kMaxMobileModules)
        return false;
    for (const auto &[slot, board] : node.boards)
        if (!Network::slotInRange(slot))
            return false;
    return true;
}

bool UnitFits(const Unit &unit)
{
    return unit.number < kMaxUnits && unit.ip.size() < kNodeIpSize;
}

}  // namespace

bool Network::putNode(Node node)
{
    if (!NodeFits(node))
        return false;
    std::lock_guard lock(mu_);
    nodes_[node.number] = std::move(node);
    return true;
}

bool Network::removeNode(uint8_t number)
{
    std::lock_guard lock(mu_);
    return nodes_.erase(number) != 0;
}

bool Network::setNodeState(uint8_t number, uint8_t state)
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(number);
    if (it == nodes_.end())
        return false;
    it->second.state = state;
    return true;
}

bool Network::putBoard(uint8_t node, SlotAddr slot, Board board)
{
    if (!slotInRange(slot))
        return false;
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    if (it == nodes_.end())
        return false;
    // Replaces the whole board, status and subtype included, if the slot was already taken.
    it->second.boards[slot] = board;
    return true;
}

bool Network::removeBoard(uint8_t node, SlotAddr slot)
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    return it != nodes_.end() && it->second.boards.erase(slot) != 0;
}

bool Network::setBoardStatus(uint8_t node, SlotAddr slot, uint8_t status)
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    if (it == nodes_.end())
        return false;
    auto b = it->second.boards.find(slot);
    if (b == it->second.boards.end())
        return false;
    b->second.status = status;
    return true;
}

// Empties nodes and units only; the MC's configuration, the parameter lists and the M3GC settings
// stay.
void Network::clear()
{
    std::lock_guard lock(mu_);
    nodes_.clear();
    prds_.clear();
    m3gcs_.clear();
}

// The new maps are built and checked in full before the lock is taken, so a failure halfway drops
// only local data. The arguments are taken by value and their elements moved out.
bool Network::replaceAll(std::vector<Node> nodes, std::vector<Unit> prds, std::vector<Unit> m3gcs)
{
    std::map<uint8_t, Node> newNodes;
    for (Node &n : nodes) {
        if (!NodeFits(n))
            return false;
        const uint8_t number = n.number;
        if (!newNodes.emplace(number, std::move(n)).second)
            return false;  // the same number twice
    }
    std::map<uint8_t, Unit> newPrds, newM3gcs;
    // PRD and M3GC units are numbered separately, so the same number may occur once in each list.
    for (auto [units, into] : {std::pair{&prds, &newPrds}, std::pair{&m3gcs, &newM3gcs}})
        for (Unit &u : *units) {
            if (!UnitFits(u))
                return false;
            const uint8_t number = u.number;
            if (!into->emplace(number, std::move(u)).second)
                return false;
        }
    std::lock_guard lock(mu_);
    nodes_ = std::move(newNodes);
    prds_ = std::move(newPrds);
    m3gcs_ = std::move(newM3gcs);
    return true;
}

// The gap between the thresholds stops the flag from flickering. For a fan with alarmAt 1000 and
// normalAt 2000, 900 gives 1, 1500 keeps the previous flag and 2000 gives 0. When both conditions
// hold, as with equal thresholds, raising wins.
uint8_t DetectorAlarmFlag(const Detector &d, bool fan)
{
    const bool raise = fan ? d.value <= d.alarmAt : d.value >= d.alarmAt;
    const bool clear = fan ? d.value >= d.normalAt : d.value <= d.normalAt;
    if (raise)
        return 1;
    return clear ? 0 : d.alarm;
}

// The reference points into the vector, so it is good only until the vector next grows or is
// changed; callers need to hold whatever lock guards that vector.
Detector &FindOrAddDetector(std::vector<Detector> &dets, uint8_t no)
{
    auto it = std::find_if(dets.begin(), dets.end(), [&](const Detector &d) { return d.no == no; });
    if (it != dets.end())
        return *it;
    Detector d;
    d.no = no;
    dets.push_back(d);
    return dets.back();
}

std::optional<Detector> Network::setDetectorValue(uint8_t node, bool fan, uint8_t no, int32_t value,
                                                  bool *alarmChanged)
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    if (it == nodes_.end())
        return std::nullopt;
    // A detector added here has zero thresholds, so a temperature of 25 raises its alarm at once,
    // while a fan speed of 900 leaves it clear.
    Detector &d = FindOrAddDetector(fan ? it->second.fanDets : it->second.tempDets, no);
    d.value = value;
    const uint8_t before = d.alarm;
    d.alarm = DetectorAlarmFlag(d, fan);
    if (alarmChanged)
        *alarmChanged = d.alarm != before;
    // The copy is made before the lock is released.
    return d;
}

bool Network::setSpanAlarm(uint8_t node, SpanAddr span, uint16_t alarm)
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    if (it == nodes_.end())
        return false;
    // Clearing erases the entry, so the map holds only spans with a non-zero alarm word. The span
    // is not checked against the node's boards.
    if (alarm == 0)
        it->second.spanAlarms.erase(span);
    else
        it->second.spanAlarms[span] = alarm;
    return true;
}

namespace {

// Reads the map without locking, so the caller must hold the mutex. The result is in ascending
// unit number.
std::vector<Unit> UnitList(const std::map<uint8_t, Unit> &units)
{
    std::vector<Unit> out;
    out.reserve(units.size());
    for (const auto &[number, unit] : units)
        out.push_back(unit);
    return out;
}

}  // namespace

bool Network::putUnit(UnitKind kind, Unit unit)
{
    if (!UnitFits(unit))
        return false;
    std::lock_guard lock(mu_);
    auto &units = kind == UnitKind::Prd ? prds_ : m3gcs_;
    // The key is read before the unit is moved into the map.
    const uint8_t number = unit.number;
    units[number] = std::move(unit);
    return true;
}

bool Network::removeUnit(UnitKind kind, uint8_t number)
{
    std::lock_guard lock(mu_);
    return (kind == UnitKind::Prd ? prds_ : m3gcs_).erase(number) != 0;
}

bool Network::setUnitState(UnitKind kind, uint8_t number, uint8_t state)
{
    std::lock_guard lock(mu_);
    auto &units = kind == UnitKind::Prd ? prds_ : m3gcs_;
    const auto it = units.find(number);
    if (it == units.end())
        return false;
    it->second.state = state;
    return true;
}

std::vector<Unit> Network::prds() const
{
    std::lock_guard lock(mu_);
    return UnitList(prds_);
}

std::vector<Unit> Network::m3gcs() const
{
    std::lock_guard lock(mu_);
    return UnitList(m3gcs_);
}

std::vector<Node> Network::nodes() const
{
    std::lock_guard lock(mu_);
    std::vector<Node> out;
    out.reserve(nodes_.size());
    for (const auto &[number, node] : nodes_)
        out.push_back(node);
    return out;
}

std::optional<Node> Network::node(uint8_t number) const
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(number);
    if (it == nodes_.end())
        return std::nullopt;
    return it->second;
}

std::optional<Board> Network::board(uint8_t node, SlotAddr slot) const
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    if (it == nodes_.end())
        return std::nullopt;
    auto b = it->second.boards.find(slot);
    if (b == it->second.boards.end())
        return std::nullopt;
    return b->second;
}

// Slots not named in the node's board map stay 255.
std::optional<SlotTable> Network::slotTable(uint8_t node) const
{
    std::lock_guard lock(mu_);
    auto it = nodes_.find(node);
    if (it == nodes_.end())
        return std::nullopt;
    SlotTable table;
    // The three arrays have no initialisers in SlotTable, so without these fills empty slots would
    // hold indeterminate values.
    table.c.fill(kBrdNone);
    table.r.fill(kBrdNone);
    table.t.fill(kBrdNone);
    // Indexing relies on the range checks in putNode, putBoard and replaceAll; a change made
    // through updateNode must keep slots in range too.
    for (const auto &[slot, board] : it->second.boards) {
        switch (slot.group) {
        case SlotGroup::C:
            table.c[slot.index] = board.type;
            break;
        case SlotGroup::R:
            table.r[slot.index] = board.type;
            break;
        case SlotGroup::T:
            table.t[slot.index] = board.type;
            break;
        case SlotGroup::Slot2:
            table.slot2 = board.type;
            break;
        }
    }
    return table;
}

// Replaces all nodes but leaves the units alone. Entries go straight into the map without the
// checks of putNode, which would also lock the mutex again, so additions to the table must keep to
// the limits themselves.
void Network::loadDemo()
{
    struct DemoBoard {
        SlotGroup group;
        uint8_t index;
        uint8_t type;
    };
    struct DemoNode {
        uint8_t number;
        uint8_t type;
        const char *ip;
        std::vector<DemoBoard> boards;
    };
    const std::vector<DemoNode> demo = {
        {0, kRuv6000, "192.168.10.10",
         {{SlotGroup::C, 0, kBrdDsp},
          {SlotGroup::C, 1, kBrdXoip},
          {SlotGroup::C, 2, kBrdM3g},
          {SlotGroup::R, 0, kBrdPri},
          {SlotGroup::R, 1, kBrdSs7},
          {SlotGroup::R, 2, kBrdSip},
          {SlotGroup::T, 0, kBrdTrunk},
          {SlotGroup::T, 1, kBrdFiberTrunk}}},
        {1, kRuv4000, "192.168.10.11",
         {{SlotGroup::C, 0, kBrdDsp}, {SlotGroup::R, 0, kBrdPri}, {SlotGroup::T, 0, kBrdTrunk}}},
        {2, kRuv1000, "192.168.10.12",
         {{SlotGroup::C, 0, kBrdDsp}, {SlotGroup::T, 0, kBrdAgFxs}, {SlotGroup::T, 1, kBrdAgFxo}}},
        {3, kRuv300, "192.168.10.13", {{SlotGroup::C, 0, kBrdDsp}, {SlotGroup::Slot2, 0, kBrdMobileGsm}}},
    };
    std::lock_guard lock(mu_);
    nodes_.clear();
    for (const auto &d : demo) {
        Node node;
        node.number = d.number;
        node.type = d.type;
        node.ip = d.ip;
        for (const auto &b : d.boards)
            node.boards[{b.group, b.index}] = Board{b.type, kBrdWorking, 0};
        nodes_[node.number] = std::move(node);
    }
}

}  // namespace mcsim

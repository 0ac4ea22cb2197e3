#include "dynamics.h"

#include <algorithm>
#include <array>
#include <optional>

namespace mcsim {

namespace {

constexpr uint8_t kSpansPerTrunk = 8;

// Trunk kinds, the boards that carry spans.
constexpr std::array<uint8_t, 5> kTrunkTypes = {5, 9, 12, 13, 15};

// Call bits of a busy circuit: incoming, outgoing.
constexpr uint8_t kCallIn = 0x04;
constexpr uint8_t kCallOut = 0x08;

// Alarm words a flap raises; the library passes on the low byte.
constexpr std::array<uint16_t, 5> kAlarmWords = {0x0001, 0x0002, 0x0004, 0x0010, 0x0012};

bool IsTrunk(uint8_t type)
{
    return std::find(kTrunkTypes.begin(), kTrunkTypes.end(), type) != kTrunkTypes.end();
}

bool SameTarget(const DynamicsChange &a, const DynamicsChange &b)
{
    if (a.kind != b.kind || a.node != b.node)
        return false;
    switch (a.kind) {
    case DynamicsChange::Kind::BoardStatus:
        return a.slot == b.slot;
    case DynamicsChange::Kind::SpanAlarm:
        return a.span == b.span;
    case DynamicsChange::Kind::CircuitCall:
        return a.span == b.span && a.circuit == b.circuit;
    case DynamicsChange::Kind::DetectorValue:
        return a.fan == b.fan && a.detector == b.detector;
    }
    return false;
}

std::optional<int32_t> DetectorValue(const Network &network, uint8_t node, bool fan, uint8_t no)
{
    const std::optional<Node> n = network.node(node);
    if (!n)
        return std::nullopt;
    for (const Detector &d : fan ? n->fanDets : n->tempDets)
        if (d.no == no)
            return d.value;
    return std::nullopt;
}

}  // namespace

Dynamics::Dynamics(Network &network, Listener listener, DynamicsOptions options)
    : network_(network), listener_(std::move(listener)), options_(options), rng_(options.seed)
{
    options_.boardFailEvery = std::max<uint32_t>(options_.boardFailEvery, 1);
    options_.spanFlapMin = std::max<uint32_t>(options_.spanFlapMin, 1);
    options_.spanFlapMax = std::max(options_.spanFlapMax, options_.spanFlapMin);
    if (options_.tick <= std::chrono::milliseconds::zero())
        options_.tick = std::chrono::milliseconds(1);
    nextBoardFail_ = pick(1, options_.boardFailEvery);
    nextSpanFlap_ = pick(1, options_.spanFlapMin);
    options_.callEvery = std::max<uint32_t>(options_.callEvery, 1);
    nextCall_ = pick(1, options_.callEvery);
    nextDrift_ = options_.detectorDriftEvery;
}

Dynamics::~Dynamics()
{
    stop();
}

void Dynamics::start()
{
    if (thread_.joinable())
        return;
    {
        std::lock_guard lock(mu_);
        stopping_ = false;
    }
    thread_ = std::thread([this] {
        std::unique_lock lock(mu_);
        while (!cv_.wait_for(lock, options_.tick, [this] { return stopping_; })) {
            lock.unlock();
            step();
            lock.lock();
        }
    });
}

void Dynamics::stop()
{
    if (thread_.joinable()) {
        {
            std::lock_guard lock(mu_);
            stopping_ = true;
        }
        cv_.notify_all();
        thread_.join();
    }
    std::vector<Pending> pending;
    pending.swap(pending_);
    for (const Pending &p : pending)
        apply(p.undo);
    undoDrift();
}

uint32_t Dynamics::pick(uint32_t lo, uint32_t hi)
{
    return std::uniform_int_distribution<uint32_t>(lo, hi)(rng_);
}

void Dynamics::step()
{
    ++ticks_;
    std::vector<Pending> due;
    std::erase_if(pending_, [&](const Pending &p) {
        if (p.due > ticks_)
            return false;
        due.push_back(p);
        return true;
    });
    for (const Pending &p : due)
        apply(p.undo);

    if (ticks_ >= nextBoardFail_) {
        failBoard();
        nextBoardFail_ = ticks_ + options_.boardFailEvery;
    }
    if (ticks_ >= nextSpanFlap_) {
        raiseSpanAlarm();
        nextSpanFlap_ = ticks_ + pick(options_.spanFlapMin, options_.spanFlapMax);
    }
    if (ticks_ >= nextCall_) {
        startCall();
        nextCall_ = ticks_ + options_.callEvery;
    }
    if (options_.detectorDriftEvery != 0 && ticks_ >= nextDrift_) {
        driftDetector();
        nextDrift_ = ticks_ + options_.detectorDriftEvery;
    }
}

bool Dynamics::isPending(const DynamicsChange &change) const
{
    return std::any_of(pending_.begin(), pending_.end(),
                       [&](const Pending &p) { return SameTarget(p.undo, change); });
}

bool Dynamics::apply(const DynamicsChange &change)
{
    bool done = false;
    if (change.kind == DynamicsChange::Kind::BoardStatus) {
        // A board someone else changed meanwhile is theirs now.
        auto board = network_.board(change.node, change.slot);
        const bool undoingOurFailure = change.status == kBrdWorking;
        if (board && (!undoingOurFailure || board->status == kBrdLinkFailure))
            done = network_.setBoardStatus(change.node, change.slot, change.status);
    } else if (change.kind == DynamicsChange::Kind::SpanAlarm) {
        done = network_.setSpanAlarm(change.node, change.span, change.alarm);
    } else {
        if (change.kind == DynamicsChange::Kind::CircuitCall) {
            // A circuit whose call bits someone else changed (a reset, a test) is theirs now.
            network_.updateNode(change.node, [&](Node &n) {
                Ss7SpanStates &st = n.ss7.spans[{change.span.board, change.span.span}];
                uint8_t &local = st.local[change.circuit];
                if ((local & kCicCallMask) != change.from)
                    return;
                local = static_cast<uint8_t>((local & ~kCicCallMask) | change.call);
                // The far end sees the call from the other side.
                const uint8_t far = change.call == kCallIn ? kCallOut : change.call == kCallOut ? kCallIn : 0;
                uint8_t &remote = st.remote[change.circuit];
                remote = static_cast<uint8_t>((remote & ~kCicCallMask) | far);
                done = true;
            });
        } else {
            DynamicsChange told = change;
            bool known = false;
            if (change.restoreAlarm) {
                known = network_.updateNode(change.node, [&](Node &n) {
                    Detector &d = FindOrAddDetector(change.fan ? n.fanDets : n.tempDets, change.detector);
                    d.value = change.value;
                    told.alarmChanged = d.alarm != change.detectorAlarm;
                    d.alarm = change.detectorAlarm;
                });
            } else {
                const std::optional<Detector> d =
                    network_.setDetectorValue(change.node, change.fan, change.detector, change.value, &told.alarmChanged);
                known = d.has_value();
                if (d)
                    told.detectorAlarm = d->alarm;
            }
            if (!known)
                return false;
            if (listener_)
                listener_(told);
            return true;
        }
    }
    if (done && listener_)
        listener_(change);
    return done;
}

void Dynamics::failBoard()
{
    std::vector<DynamicsChange> candidates;
    for (const Node &n : network_.nodes()) {
        if (n.state != kNodeActive)
            continue;
        for (const auto &[slot, board] : n.boards) {
            DynamicsChange c{.kind = DynamicsChange::Kind::BoardStatus, .node = n.number, .slot = slot};
            if (board.status == kBrdWorking && !isPending(c))
                candidates.push_back(c);
        }
    }
    if (candidates.empty())
        return;
    DynamicsChange fail = candidates[pick(0, static_cast<uint32_t>(candidates.size() - 1))];
    fail.status = kBrdLinkFailure;
    if (!apply(fail))
        return;
    DynamicsChange back = fail;
    back.status = kBrdWorking;
    pending_.push_back({ticks_ + options_.boardDownFor, back});
}

void Dynamics::raiseSpanAlarm()
{
    std::vector<DynamicsChange> candidates;
    for (const Node &n : network_.nodes()) {
        if (n.state != kNodeActive)
            continue;
        for (const auto &[slot, board] : n.boards) {
            if (slot.group != SlotGroup::T || !IsTrunk(board.type) || board.status != kBrdWorking)
                continue;
            for (uint8_t s = 0; s < kSpansPerTrunk; ++s) {
                DynamicsChange c{.kind = DynamicsChange::Kind::SpanAlarm, .node = n.number, .span = {slot.index, s}};
                // A span that is already in alarm keeps it: the flap is ours alone.
                if (!n.spanAlarms.contains(c.span) && !isPending(c))
                    candidates.push_back(c);
            }
        }
    }
    if (candidates.empty())
        return;
    DynamicsChange raise = candidates[pick(0, static_cast<uint32_t>(candidates.size() - 1))];
    raise.alarm = kAlarmWords[pick(0, kAlarmWords.size() - 1)];
    if (!apply(raise))
        return;
    DynamicsChange clear = raise;
    clear.alarm = 0;
    pending_.push_back({ticks_ + options_.spanAlarmFor, clear});
}

void Dynamics::startCall()
{
    // Idle, unblocked circuits of the configured CIC groups of active nodes.
    std::vector<DynamicsChange> candidates;
    const std::vector<Node> nodes = network_.nodes();
    auto active = [&](uint8_t number) {
        return std::any_of(nodes.begin(), nodes.end(),
                           [&](const Node &n) { return n.number == number && n.state == kNodeActive; });
    };
    for (const Node &owner : nodes)
        for (const auto &[number, board] : owner.ss7.boards)
            for (const auto &[id, stack] : board.stacks)
                for (const auto &[cic, g] : stack.cicGrps) {
                    const uint8_t node = g.v[0];
                    const SpanAddr span{g.v[1], g.v[2]};
                    if (span.span >= kSpansPerTrunk || !active(node))
                        continue;
                    const auto trunk = std::find_if(nodes.begin(), nodes.end(),
                                                    [&](const Node &n) { return n.number == node; });
                    const auto states = trunk->ss7.spans.find({span.board, span.span});
                    for (std::size_t t = g.v[3]; t < 32 && t < std::size_t{g.v[3]} + g.v[4]; ++t) {
                        const uint8_t local = states == trunk->ss7.spans.end() ? 0 : states->second.local[t];
                        DynamicsChange c{.kind = DynamicsChange::Kind::CircuitCall, .node = node, .span = span,
                                         .circuit = static_cast<uint8_t>(t)};
                        if (local == 0 && !isPending(c) &&
                            std::none_of(candidates.begin(), candidates.end(),
                                         [&](const DynamicsChange &o) { return SameTarget(o, c); }))
                            candidates.push_back(c);
                    }
                }
    if (candidates.empty())
        return;
    DynamicsChange call = candidates[pick(0, static_cast<uint32_t>(candidates.size() - 1))];
    call.call = pick(0, 1) == 0 ? kCallIn : kCallOut;
    call.from = 0;
    if (!apply(call))
        return;
    DynamicsChange end = call;
    end.call = 0;
    end.from = call.call;
    pending_.push_back({ticks_ + options_.callFor, end});
}

void Dynamics::driftDetector()
{
    std::vector<DynamicsChange> candidates;
    for (const Node &n : network_.nodes()) {
        if (n.state != kNodeActive)
            continue;
        for (const bool fan : {false, true})
            for (const Detector &d : fan ? n.fanDets : n.tempDets)
                candidates.push_back({.kind = DynamicsChange::Kind::DetectorValue, .node = n.number, .fan = fan,
                                      .detector = d.no, .value = d.value, .detectorAlarm = d.alarm});
    }
    if (candidates.empty())
        return;
    DynamicsChange drift = candidates[pick(0, static_cast<uint32_t>(candidates.size() - 1))];
    const auto key = std::make_tuple(drift.node, drift.fan, drift.detector);
    const auto seen = drifted_.find(key);
    const Drifted first{drift.value, drift.detectorAlarm, drift.value};
    const Drifted &was = seen == drifted_.end() ? first : seen->second;
    const int32_t band = std::max<int32_t>(drift.fan ? options_.fanDrift : options_.tempDrift, 0);
    drift.value = was.loaded + static_cast<int32_t>(pick(0, 2 * static_cast<uint32_t>(band))) - band;
    const Drifted next{was.loaded, was.loadedAlarm, drift.value};
    if (apply(drift))
        drifted_[key] = next;
}

void Dynamics::undoDrift()
{
    std::map<std::tuple<uint8_t, bool, uint8_t>, Drifted> drifted;
    drifted.swap(drifted_);
    for (const auto &[key, d] : drifted) {
        const auto &[node, fan, no] = key;
        // A detector someone else set meanwhile is theirs now.
        if (DetectorValue(network_, node, fan, no) != d.last)
            continue;
        apply({.kind = DynamicsChange::Kind::DetectorValue, .node = node, .fan = fan, .detector = no,
               .value = d.loaded, .detectorAlarm = d.loadedAlarm, .restoreAlarm = true});
    }
}

}  // namespace mcsim

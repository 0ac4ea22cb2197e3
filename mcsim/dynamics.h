// A driver that keeps the demo network alive: now and then a working board
// fails and comes back, a span of a working trunk board raises an alarm
// that clears a little later, an idle circuit of a configured CIC group
// goes busy with a call that ends a little later, and the temperatures and
// fan speeds of the nodes' detectors drift around their loaded values
// (crossing thresholds, so their alarm flags change). Every change is made
// in the network first and then told to the listener (the program sends the
// span and detector alarm indications from there), so what the MC answers
// and what it reports agree.
//
// Nothing runs it unless asked: the server never starts one by itself. Runs
// are repeatable for a given seed.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <tuple>
#include <vector>

#include "network.h"

namespace mcsim {

struct DynamicsChange {
    enum class Kind : uint8_t { BoardStatus, SpanAlarm, CircuitCall, DetectorValue };
    Kind kind = Kind::BoardStatus;
    uint8_t node = 0;
    SlotAddr slot{};      // BoardStatus: the board
    uint8_t status = 0;   // BoardStatus: its new status
    SpanAddr span{};      // SpanAlarm, CircuitCall: the span (board = trunk board)
    uint16_t alarm = 0;   // SpanAlarm: the new alarm word, 0 when cleared
    uint8_t circuit = 0;  // CircuitCall: the time slot
    uint8_t call = 0;     // CircuitCall: the local call bits it sets (0x04 in, 0x08 out, 0 idle)
    uint8_t from = 0;     // CircuitCall: the call bits it expects to find
    bool fan = false;           // DetectorValue: a fan (else a temperature) detector
    uint8_t detector = 0;       // DetectorValue: its number
    int32_t value = 0;          // DetectorValue: its new value
    uint8_t detectorAlarm = 0;  // DetectorValue: its alarm flag after the change
    bool alarmChanged = false;  // DetectorValue: the change moved the flag
    bool restoreAlarm = false;  // DetectorValue: detectorAlarm is put back as it is (an undo)
};

struct DynamicsOptions {
    uint32_t seed = 1;
    std::chrono::milliseconds tick{1000};  // one step per tick
    // In ticks. A board fails about every boardFailEvery ticks and is down
    // for boardDownFor; a span alarm flaps every spanFlapMin..spanFlapMax
    // ticks and stays up for spanAlarmFor.
    uint32_t boardFailEvery = 30;
    uint32_t boardDownFor = 5;
    uint32_t spanFlapMin = 10;
    uint32_t spanFlapMax = 20;
    uint32_t spanAlarmFor = 3;
    // A circuit goes busy about every callEvery ticks for callFor ticks.
    uint32_t callEvery = 4;
    uint32_t callFor = 8;
    // A detector of an active node takes a new value every
    // detectorDriftEvery ticks (0: never), at most tempDrift degrees or
    // fanDrift revolutions from the value it was loaded with.
    uint32_t detectorDriftEvery = 2;
    int32_t tempDrift = 8;
    int32_t fanDrift = 2500;
};

class Dynamics {
public:
    using Listener = std::function<void(const DynamicsChange &)>;

    // The listener is called on the driver's thread, after the network holds the change.
    Dynamics(Network &network, Listener listener, DynamicsOptions options = {});
    ~Dynamics();
    Dynamics(const Dynamics &) = delete;
    Dynamics &operator=(const Dynamics &) = delete;

    void start();
    // Ends the thread and undoes what is still pending (failed boards come
    // back, raised alarms clear, calls end, detectors take their loaded
    // values), so the network is left as it was loaded.
    void stop();
    bool running() const { return thread_.joinable(); }

    // One tick; what the thread does each period. Not to be mixed with a running thread.
    void step();

private:
    struct Pending {
        uint64_t due;
        DynamicsChange undo;
    };

    void failBoard();
    void raiseSpanAlarm();
    void startCall();
    void driftDetector();
    void undoDrift();
    bool apply(const DynamicsChange &change);
    bool isPending(const DynamicsChange &change) const;
    uint32_t pick(uint32_t lo, uint32_t hi);  // uniform in [lo, hi]

    Network &network_;
    Listener listener_;
    DynamicsOptions options_;
    std::mt19937 rng_;
    uint64_t ticks_ = 0;
    uint64_t nextBoardFail_;
    uint64_t nextSpanFlap_;
    uint64_t nextCall_;
    uint64_t nextDrift_;
    std::vector<Pending> pending_;
    // Detectors moved so far: (node, fan, number) -> loaded value and the
    // value last set, so stop() leaves one alone that someone else set.
    struct Drifted {
        int32_t loaded;
        uint8_t loadedAlarm;
        int32_t last;
    };
    std::map<std::tuple<uint8_t, bool, uint8_t>, Drifted> drifted_;

    std::mutex mu_;
    std::condition_variable cv_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace mcsim

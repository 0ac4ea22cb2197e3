// What happened on mcsim's connections, in order: every message received and
// sent, connects and disconnects, and every rule a received message broke.
// Tests wait on it with a deadline instead of sleeping.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "wire.h"

namespace mcsim {

using ConnId = uint32_t;           // connections are numbered from 1
constexpr ConnId kAnyConn = 0;     // matches every connection
using Clock = std::chrono::steady_clock;

enum class RecordKind : uint8_t {
    Connect,
    Disconnect,
    Received,   // a whole message from the peer
    Sent,       // one write of ours: a message, or a chunk of raw bytes
    Violation,  // a received message (or byte stream) broke a rule; note says which
};

const char *RecordKindName(RecordKind kind);

struct Record {
    std::size_t index = 0;  // position in the history
    RecordKind kind = RecordKind::Received;
    ConnId conn = 0;
    Clock::time_point at;
    uint16_t len = 0;  // header fields; 0 where there is no whole header
    uint16_t mt = 0;
    uint32_t sn = 0;
    Bytes bytes;
    std::string note;
};

struct Counters {
    uint32_t connections = 0;  // accepted
    uint32_t disconnects = 0;
    uint32_t registers = 0;    // API_REGISTER received
    uint32_t keepAlives = 0;
    uint32_t unregs = 0;
    uint32_t received = 0;     // whole messages received
    uint32_t sent = 0;         // writes
    uint32_t violations = 0;
};

// A filter over records; unset fields match anything.
struct Match {
    std::optional<RecordKind> kind;
    ConnId conn = kAnyConn;
    std::optional<uint16_t> mt;
    std::optional<uint32_t> sn;
    std::size_t from = 0;  // first history index to look at

    bool operator()(const Record &r) const;
};

class Recorder {
public:
    struct State {
        std::vector<Record> records;
        Counters counters;
    };

    // A recorder that keeps no records still counts (for a long-running MC).
    explicit Recorder(bool keepRecords = true) : keep_(keepRecords) {}

    void add(Record r);
    void clear();

    // Waits until pred(state) holds or the time-out passes; pred runs under
    // the recorder's lock, so it must not call back into the recorder.
    bool waitFor(const std::function<bool(const State &)> &pred, std::chrono::milliseconds timeout) const;
    // The first record that matches, waiting for it up to timeout.
    std::optional<Record> waitForRecord(const Match &m, std::chrono::milliseconds timeout) const;

    std::vector<Record> records() const;
    std::vector<Record> find(const Match &m) const;
    std::size_t count(const Match &m) const;
    Counters counters() const;
    std::size_t size() const;  // index the next record will get
    std::vector<std::string> violations() const;

private:
    mutable std::mutex mu_;
    mutable std::condition_variable cv_;
    State state_;
    std::size_t next_ = 0;
    const bool keep_;
};

}  // namespace mcsim

// The M3GC units' side of the MC as mcsim keeps it (m3g family): each unit's
// own and H.324M settings and the 3G boards it controls with their
// connection states; each 3G board's video configuration and statistics
// counters. The units themselves are the network's (Network::m3gcs); a unit
// gets its settings here on first use. Safe to use from any thread.
#pragma once

#include <array>
#include <chrono>
#include <compare>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace mcsim {

class Server;

// Message types of the m3g family; the unit requests begin with the unit number.
constexpr uint16_t kMtM3gcSetCfg = 0x1500;      // ConsoleOut, LogLevel
constexpr uint16_t kMtM3gcGetCfg = 0x1501;      // -> ConsoleOut, LogLevel, SoftwareVer[32], LibVer[32]
constexpr uint16_t kMtM3gcAddBrd = 0x1502;      // node, board, sub
constexpr uint16_t kMtM3gcDelBrd = 0x1503;      // node, board, sub
constexpr uint16_t kMtM3gcGetBrdStatus = 0x1507;  // node, board, sub (255: any) -> count, count x 8 bytes
constexpr uint16_t kMtM3gcConnInd = 0x1508;     // indication: unit, node, board, sub, ST, u32 STCnt
constexpr uint16_t kMtM3gcStatInd = 0x1509;     // indication: unit, node, board, sub, 10 x i32
constexpr uint16_t kMtM3gcSetH324 = 0x150A;     // 21 bytes
constexpr uint16_t kMtM3gcGetH324 = 0x150B;     // -> 21 bytes
constexpr uint16_t kMtM3gGetVideo = 0x14C2;     // node, board, sub -> 10 x i32 (no unit number)

constexpr std::size_t kM3gVerSize = 32;
constexpr std::size_t kH324Size = 21;
constexpr std::size_t kM3gVideoFields = 10;
constexpr std::size_t kM3gStatFields = 10;
constexpr uint8_t kM3gWildcard = 255;        // node or board of a state read: every one
constexpr uint8_t kM3gWorking = 2;           // ST of a working connection

constexpr int16_t kRetM3gNoUnit = -320;      // unit number unknown to the MC
constexpr int16_t kRetM3gNotM3g = -321;      // no 3G board at that address
constexpr int16_t kRetM3gAssigned = -322;    // add of a board the unit has
constexpr int16_t kRetM3gBadArg = -323;      // request of the wrong length
constexpr int16_t kRetM3gNotAssigned = -324; // delete of a board the unit has not

struct M3gAddr {
    uint8_t node = 0;
    uint8_t board = 0;
    auto operator<=>(const M3gAddr &) const = default;
};

struct M3gConn {
    uint8_t st = kM3gWorking;
    uint32_t stCnt = 0;  // state changes so far
};

struct M3gUnitState {
    uint8_t consoleOut = 0;
    uint8_t logLevel = 3;
    std::string softwareVer = "M3GC 2.1.0";
    std::string libVer = "H324M 1.4.2";
    std::array<uint8_t, kH324Size> h324{};
    std::map<M3gAddr, M3gConn> boards{};
};

using M3gVideo = std::array<int32_t, kM3gVideoFields>;
using M3gStats = std::array<int32_t, kM3gStatFields>;

// One state the indications carry.
struct M3gReport {
    uint8_t unit = 0;
    M3gAddr addr{};
    M3gConn conn{};
    M3gStats stats{};
};

class M3gModel {
public:
    // Changes unit number's settings in place under the lock (the unit is
    // created with its defaults on first use).
    template <class Change>
    auto withUnit(uint8_t number, Change &&change)
    {
        std::lock_guard<std::mutex> lock(mu_);
        return change(units_[number]);
    }

    std::optional<M3gUnitState> unit(uint8_t number) const;
    // The video configuration of a 3G board (a default one until set).
    M3gVideo video(M3gAddr addr) const;
    void setVideo(M3gAddr addr, const M3gVideo &video);
    // Sets the connection state of a board the unit controls; STCnt counts
    // the changes. false when the unit does not control it.
    bool setConn(uint8_t unit, M3gAddr addr, uint8_t st);
    // The state of every controlled board; the statistics counters of each
    // advance by one step first (rising counters, as a live board's).
    std::vector<M3gReport> advance();
    void clear();

private:
    mutable std::mutex mu_;
    std::map<uint8_t, M3gUnitState> units_;
    std::map<M3gAddr, M3gVideo> video_;
    std::map<M3gAddr, M3gStats> stats_;
};

// Sends the connection state (0x1508) and the statistics (0x1509) of every
// board the units control, on every connection, every period; sendNow sends
// one round at once. Nothing runs unless a reporter is made.
class M3gReporter {
public:
    explicit M3gReporter(Server &server, std::chrono::milliseconds period = std::chrono::seconds(5));
    ~M3gReporter();
    M3gReporter(const M3gReporter &) = delete;
    M3gReporter &operator=(const M3gReporter &) = delete;

    void setPeriod(std::chrono::milliseconds period);
    // One round now; returns the number of indications sent.
    std::size_t sendNow();

private:
    void run();

    Server &server_;
    std::mutex mu_;
    std::condition_variable cv_;
    std::chrono::milliseconds period_;
    bool stop_ = false;
    std::thread thread_;
};

}  // namespace mcsim

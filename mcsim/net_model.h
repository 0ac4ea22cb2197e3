// The network side of the boards as the stand-in MC keeps it (net family):
// per board its SIP trunk-group table, its first network port, its gateways,
// its CPU figures and the pings asked of it. What a set writes the next read
// returns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mcsim {

class Server;

// Message types of the net family. Requests begin with node, board, board
// type (the CPU request with node, board, 0).
constexpr uint16_t kMtSetTrunkGrp = 0x141C;   // u8 n, n x {char[32] IP, char[32] Mask, u32 chans} -> bare
constexpr uint16_t kMtGetTrunkGrp = 0x141D;   // -> u8 n, n items
constexpr uint16_t kMtGetNet1Cfg = 0x1422;    // -> char[32] ip, char[32] netmask, char[32] rvr
constexpr uint16_t kMtPingStart = 0x1423;     // u8 network, u8 TTL, char[32] dest, u32 count, size, interval, timeout
constexpr uint16_t kMtPingStop = 0x1424;      // u8 0 -> bare
constexpr uint16_t kMtPingResultInd = 0x1425; // node, board, type, char[32] dest, u32 size, u32 trip, u8 TTL
constexpr uint16_t kMtPingStatInd = 0x1426;   // node, board, type, char[32] dest, u32 sent .. average
constexpr uint16_t kMtGetGwStatus = 0x1427;   // u8 0 -> u8 n, n x {char[32] ip, u8 state}
constexpr uint16_t kMtGwStatusInd = 0x1428;   // node, board, type, char[32] ip, u8 state
constexpr uint16_t kMtGetCpuUsage = 0x1429;   // -> u8 cores, 3 reserved, i32 current, min, max
constexpr uint16_t kMtMobileSqInd = 0x1554;   // node, u16 module, u8 channel, i8 RSSI, u8 BER

constexpr std::size_t kNetTextSize = 32;
constexpr std::size_t kTrunkItemsMax = 29;    // items the MC keeps (and answers) at most
constexpr std::size_t kPingRepliesMax = 8;    // replies one ping sends at most
constexpr int16_t kNetRetNoNode = -533;       // the request names a node the MC does not have ("node does not exist")

struct TrunkItem {
    std::string ip{};
    std::string mask{};
    uint32_t totalChans = 0;
};

struct Gateway {
    std::string ip{};
    uint8_t state = 0;
};

// A ping as the board received it.
struct PingAsked {
    uint8_t network = 0;
    uint8_t ttl = 0;
    std::string dest{};
    uint32_t count = 0;
    uint32_t size = 0;
    uint32_t interval = 0;
    uint32_t timeout = 0;
};

struct NetBoard {
    std::vector<TrunkItem> trunks{};
    std::string ip{};             // the first network port
    std::string netmask{};
    std::string rvr{};
    std::vector<Gateway> gateways{};
    uint8_t cores = 2;
    int32_t cpuMin = -1;          // lowest and highest figure answered so far (-1: none yet)
    int32_t cpuMax = -1;
    std::vector<PingAsked> pings{};  // in the order received
    uint32_t pingStops = 0;
    // When set, the raw gateway answer body (tests of malformed or oversize answers).
    std::optional<std::vector<uint8_t>> gwBody{};
};

// Net state of one node: boards by board number.
struct NetNode {
    std::map<uint8_t, NetBoard> boards{};
};

// The board's state, made with its defaults on first use.
NetBoard &NetBoardOf(NetNode &net, uint8_t node, uint8_t board);

// The current CPU figure of a board: it moves with time (a slow triangle
// between 5 and 95 %, different per board).
int32_t NetCpuNow(uint8_t node, uint8_t board);

// Sends a mobile module's signal quality (0x1554) on every connection; the
// sequence numbers of the indications sent, one per connection.
std::vector<uint32_t> SendMobileSignal(Server &server, uint8_t node, uint16_t module, uint8_t channel, int8_t rssi,
                                       uint8_t ber);

// Sets gateway number index of a board (added with its predecessors when
// missing) and reports the new state (0x1428) on every connection. false for
// an unknown node.
bool SetGatewayState(Server &server, uint8_t node, uint8_t board, uint8_t brdType, std::size_t index,
                     const std::string &ip, uint8_t state);

}  // namespace mcsim

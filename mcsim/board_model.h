// Board control as the stand-in MC keeps it (board family): per board the
// version texts, SNTP server, IP routes and second network port, what the
// long operations received, and how those operations end, per node or, where
// a test or the control channel says so, per board.
//
// The firmware steps follow a board's life: a file transfer stores its local
// file on the board when it ends well (a transfer under way has removed the
// old copy); a firmware update needs that file there (else it is refused at
// once) and, ending well, gives the board a new firmware version; a cancel
// ends the transfer under way at once with a failure. Each end is the answer
// to the request's SN, sent by the server's timeline after the delay. Boards
// the node lacks are refused at once.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace mcsim {

// Message types of the board family; every body begins with node, board,
// board type.
constexpr uint16_t kMtStopHd = 0x1401;        // -> bare; the board's status becomes 2 (user stopped)
constexpr uint16_t kMtGetHdStatus = 0x1402;   // -> u8 status
constexpr uint16_t kMtSetSntp = 0x1403;       // char[32] server, u32 interval
constexpr uint16_t kMtGetSntp = 0x1404;       // -> char[32], u32
constexpr uint16_t kMtExecTft = 0x1405;       // file transfer -> completion 0x9405 after a delay
constexpr uint16_t kMtUpdateFw = 0x1406;      // char[50] local file -> completion 0x9406
constexpr uint16_t kMtGetBrdInfo = 0x1407;    // -> char[12] x 3, char[32], 4 reserved
constexpr uint16_t kMtGetRouteSize = 0x1408;  // -> u8 count
constexpr uint16_t kMtGetRoute = 0x1409;      // u8 start, u8 end -> u8 count, count x {char[32], char[32]}
constexpr uint16_t kMtAddRoute = 0x140A;      // char[32] destination, char[32] gateway
constexpr uint16_t kMtDelRoute = 0x140B;      // u8 start, u8 end
constexpr uint16_t kMtCancelTft = 0x140C;     // -> bare
constexpr uint16_t kMtFormatFlash = 0x140D;   // -> completion 0x940D
constexpr uint16_t kMtSetNet2Cfg = 0x1420;    // char[32] address, char[32] netmask
constexpr uint16_t kMtGetNet2Cfg = 0x1421;    // -> char[32], char[32]

constexpr std::size_t kBrdTextSize = 32;
constexpr std::size_t kMaxRoutes = 255;  // the route count travels in one byte
// Routes one answer carries at most: head, Ret, count and the items within 6000 bytes.
constexpr std::size_t kRoutesPerAnswer = (6000 - 15) / (2 * kBrdTextSize);

constexpr int16_t kRetNoSuchNode = -533;   // the request names a node the MC does not have (passed on: "node does not exist")
constexpr int16_t kRetNoSuchBoard = -298;  // the node has no such board (the library: -557)
constexpr int16_t kRetNoSuchFile = -291;   // an update names a file the board does not hold (-544)
constexpr int16_t kRetCancelled = -293;    // a transfer's end after a cancel (-536)
constexpr int16_t kRetRoutesFull = -543;   // add beyond kMaxRoutes (passed on: "table full")
constexpr int16_t kRetNoSuchRoute = -240;  // delete from a position past the last route

// The long operations, in the order of their kind numbers.
enum BoardOp : uint8_t { kOpFileTransfer = 0, kOpFirmware = 1, kOpFlashFormat = 2, kBoardOps = 3 };

struct Route {
    std::string to{};
    std::string gw{};
};

// A file transfer request as received (the password still scrambled).
struct FileTransfer {
    std::string server{};
    uint32_t port = 0;
    uint8_t ftmode = 0;
    std::string remote{};
    std::string local{};
    std::string user{};
    std::array<uint8_t, 8> pwd{};
    uint8_t protocol = 0;
};

// How a long operation ends: its completion after delayMs with ret, or
// never (the library then has to give up on its own, e.g. at link loss).
struct BoardOpEnd {
    uint32_t delayMs = 1500;
    int16_t ret = 0;
    bool never = false;
};

// The long operation under way on a board: whom to answer and how to know
// it again when its time comes (a later request or a cancel replaces it).
struct RunningOp {
    uint64_t id = 0;  // 0: none under way
    uint32_t conn = 0;
    uint32_t sn = 0;
    uint16_t mt = 0;
    std::string file{};  // a transfer's local file
    bool silenced = false;  // a script holds every answer of this request back
};

struct BoardSettings {
    std::string hdVer{};
    std::string brVer{};
    std::string fwVer{};
    std::string serial{};
    std::string sntpServer{};
    uint32_t sntpInterval = 0;
    std::vector<Route> routes{};
    std::string net2Ip{};
    std::string net2Mask{};
    std::vector<FileTransfer> transfers{};  // in the order received
    std::vector<std::string> firmware{};    // files of the firmware updates, in order
    uint32_t formats = 0;
    uint32_t cancels = 0;
    std::set<std::string> files{};  // local files of the transfers that ended well
    std::array<std::optional<BoardOpEnd>, kBoardOps> ends{};  // the board's own; none: the node's
    std::array<RunningOp, kBoardOps> running{};
};

// Board control state of one node.
struct BoardCtl {
    std::map<std::pair<uint8_t, uint8_t>, BoardSettings> boards{};  // by (board type, board number)
    std::array<BoardOpEnd, kBoardOps> ends{};
    uint8_t mbStatus = 4;  // the mother board's status (working)
};

// The settings of board (bt, b) of node, made with their defaults on first use.
BoardSettings &BoardSettingsOf(BoardCtl &ctl, uint8_t node, uint8_t bt, uint8_t b);

// How the next operation of kind op on the board ends: its own, else the node's.
inline BoardOpEnd EndOf(const BoardCtl &ctl, const BoardSettings &s, BoardOp op)
{
    return s.ends[op].value_or(ctl.ends[op]);
}

// The firmware version after a successful update: the number at the end of
// the text one higher ("FW3.4.0" -> "FW3.4.1"), ".1" put at the end when it
// ends in none; at most 12 characters, the field's size (a number that would
// not fit starts again at 0).
std::string NextFirmwareVersion(const std::string &version);

}  // namespace mcsim

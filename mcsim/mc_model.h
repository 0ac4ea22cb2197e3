// What the MC keeps about itself: its own and the PRD units' configuration
// records with their versions, its log per day and the log lifetime, the
// NET1 connection settings per board, and the operators who may log in
// (known by the MD5 digest of their password, never the password).
// Safe to use from any thread.
#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace mcsim {

// Message types of the node and unit requests (node_family.cpp).
constexpr uint16_t kMtAddNode = 0x1470;       // n, ip[32], type, ext[4]; cut after ip for type 1
constexpr uint16_t kMtDelNode = 0x1471;       // n
constexpr uint16_t kMtActiveNode = 0x1472;    // n, bActive
constexpr uint16_t kMtModifyNodeIp = 0x1480;  // n, ip[32], mask[32]
constexpr uint16_t kMtAddPrd = 0x1474;        // n, ip[32], i32 port
constexpr uint16_t kMtDelPrd = 0x1475;
constexpr uint16_t kMtActivePrd = 0x1476;
constexpr uint16_t kMtGetPrd = 0x1477;        // n or 255 -> count, count x {n, st, ip[32], i32 port}
constexpr uint16_t kMtAddM3gc = 0x1481;
constexpr uint16_t kMtDelM3gc = 0x1482;
constexpr uint16_t kMtActiveM3gc = 0x1483;
constexpr uint16_t kMtGetM3gc = 0x1484;
constexpr uint8_t kAllUnits = 255;
constexpr std::size_t kUnitInfoSize = 38;

// Message types of the MC family (mc_family.cpp).
constexpr uint16_t kMtSetMcImm = 0x1478;
constexpr uint16_t kMtGetMcImm = 0x1479;     // getdefault -> record; Rvr carries the MC's version
constexpr uint16_t kMtSetMcDef = 0x147A;
constexpr uint16_t kMtGetMcDef = 0x147B;
constexpr uint16_t kMtGetLogSize = 0x147C;   // u16 year, month, day -> i32 size
constexpr uint16_t kMtGetLogText = 0x147D;   // + u32 start, u32 end -> the text, at most kLogPiece bytes
constexpr uint16_t kMtSetLogLife = 0x147E;   // i32 days
constexpr uint16_t kMtGetLogLife = 0x147F;   // getdefault -> i32 days
constexpr uint16_t kMtSetPrdImm = 0x1490;    // the PRD requests begin with the unit number
constexpr uint16_t kMtGetPrdImm = 0x1491;    // Rvr carries the PRD unit's version
constexpr uint16_t kMtSetPrdDef = 0x1492;
constexpr uint16_t kMtGetPrdDef = 0x1493;
constexpr uint16_t kMtGetNet1Conn = 0x1415;  // n, b, bt -> ip[32], i32 port
constexpr uint16_t kMtSetNet1Conn = 0x1419;  // n, b, bt, ip[32], i32 port
constexpr uint16_t kMtUserAuth = 0x0122;     // user[32], MD5 hex of the password[48]
constexpr std::size_t kLogPiece = 950;

constexpr int16_t kRetNoSuchUnit = -557;     // unit or node number out of range or unknown (passed on: bad module number)
constexpr int16_t kRetAuthRefused = -8;      // unknown operator or wrong password (authorization failed)
constexpr uint32_t kNoVersion = 0xCCCCCCCC;  // Rvr of a unit that reports no version

// The configuration records, as the values of their fields in order.
enum class CfgKind : uint8_t { McImm, McDef, PrdImm, PrdDef };
using CfgValues = std::vector<uint32_t>;
// Wire width in bytes of each field of a record kind.
const std::vector<uint8_t> &CfgWidths(CfgKind kind);

struct BoardKey {
    uint8_t node = 0;
    uint8_t board = 0;
    uint8_t type = 0;
    auto operator<=>(const BoardKey &) const = default;
};

// A board of a known node without a stored Net1 setting answers with the
// node's address and this port plus the board number.
constexpr int32_t kNet1DefaultPort = 9000;

struct Net1Conn {
    std::string ip{};  // at most 31 characters
    int32_t port = 0;
};

class McModel {
public:
    McModel();

    // The values in force (or the defaults) of a record; prd is the unit
    // number of the PRD records (any number has the defaults until set).
    CfgValues cfg(CfgKind kind, uint8_t prd, bool defaults) const;
    void setCfg(CfgKind kind, uint8_t prd, CfgValues values);
    // Versions as the Rvr word of the immediate answers (a.b.c.d, a first).
    uint32_t version(bool prd) const;
    void setVersion(bool prd, uint32_t rvr);

    int32_t logLife(bool defaults) const;
    void setLogLife(int32_t days);
    // A day's log: the text set for it, or a generated one.
    std::string logText(uint16_t year, uint8_t month, uint8_t day) const;
    void setLogText(uint16_t year, uint8_t month, uint8_t day, std::string text);

    // The setting stored for the board, if one was set.
    std::optional<Net1Conn> net1(BoardKey board) const;
    void setNet1(BoardKey board, Net1Conn conn);

    // Operators by name with the lowercase hex MD5 of their password.
    void setOperator(const std::string &user, const std::string &md5Hex);
    void removeOperator(const std::string &user);
    bool checkOperator(const std::string &user, const std::string &md5Hex) const;

private:
    mutable std::mutex mu_;
    std::map<CfgKind, CfgValues> defaults_;
    std::map<std::pair<CfgKind, uint8_t>, CfgValues> cfgs_;
    uint32_t mcVersion_;
    uint32_t prdVersion_;
    int32_t logLife_;
    std::map<uint32_t, std::string> logs_;  // by yyyymmdd
    std::map<BoardKey, Net1Conn> net1_;
    std::map<std::string, std::string> operators_;
};

}  // namespace mcsim

// The SDH fibre board of a node as mcsim keeps it (opt family): every
// setting the optical calls write, in wire order, so that the next read
// returns it. A node has such a board when its fibre type (Node::fiber) is
// not 255.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace mcsim {

// Message types of the opt family; every body begins with the node.
constexpr uint16_t kMtOptSetFiberType = 0x14E1;   // fibre type, clock source
constexpr uint16_t kMtOptGetFiberType = 0x14E2;   // -> fibre type, clock source
constexpr uint16_t kMtOptSetHoConfig = 0x14E3;    // 145-byte configuration, fibre
constexpr uint16_t kMtOptGetHoConfig = 0x14E4;    // fibre -> 145 bytes
constexpr uint16_t kMtOptSetLoConfig = 0x14E5;    // u16 path, u16 1, 37-byte configuration, fibre
constexpr uint16_t kMtOptGetLoConfig = 0x14E6;    // u16 path, fibre -> node, u16 path, 37 bytes
constexpr uint16_t kMtOptGetHoAlarm = 0x14E7;     // fibre -> 98 bytes
constexpr uint16_t kMtOptGetLoAlarm = 0x14E8;     // u16 path, u16 1, fibre -> node, u16 path, u16 1, 19 bytes
constexpr uint16_t kMtOptSetHoLoop = 0x14E9;      // loop-back, fibre
constexpr uint16_t kMtOptGetHoLoop = 0x14EA;      // fibre -> loop-back
constexpr uint16_t kMtOptSetLoLoop = 0x14EB;      // u16 path, loop-back, fibre
constexpr uint16_t kMtOptGetLoLoop = 0x14EC;      // u16 path, fibre -> node, u16 path, loop-back
constexpr uint16_t kMtOptActiveLo = 0x14ED;       // u16 path, fibre
constexpr uint16_t kMtOptDeactiveLo = 0x14EE;     // u16 path, fibre
constexpr uint16_t kMtOptGetLoActive = 0x14EF;    // u16 path, fibre -> active flag
constexpr uint16_t kMtOptGetHoConfigFlag = 0x14F0;  // fibre -> configuration flag
constexpr uint16_t kMtOptGetBrdInfo = 0x14F8;     // -> 258-byte board information
constexpr uint16_t kMtOptSetLoMode = 0x14FB;      // mode
constexpr uint16_t kMtOptGetLoMode = 0x14FC;      // -> mode
constexpr uint16_t kMtOptSetTransport = 0x14FD;   // in, out, loop
constexpr uint16_t kMtOptGetTransport = 0x14FE;   // -> in, out, loop
constexpr uint16_t kMtOptSetMap = 0x14FF;         // 1153-byte map (LoPathNo big-endian)
constexpr uint16_t kMtOptGetMap = 0x1530;         // stream direction -> 1153-byte map

constexpr std::size_t kOptHoConfigSize = 145;
constexpr std::size_t kOptLoConfigSize = 37;
constexpr std::size_t kOptHoAlarmSize = 98;
constexpr std::size_t kOptLoAlarmSize = 19;
constexpr std::size_t kOptLoPaths = 63;      // low-order paths of a fibre
constexpr std::size_t kOptMapItems = 192;    // items of the fibre map
constexpr std::size_t kOptFpgaVerSize = 256;

constexpr int16_t kRetOptNoBoard = -559;      // the node has no fibre board (passed on: bad board number)
constexpr int16_t kRetOptBadArg = -302;       // fibre or path out of range, short request
constexpr int16_t kRetOptSameState = -239;    // path already in the asked state

// The stream direction "both ways" of the fibre map.
constexpr uint8_t kOptMapBothWays = 2;

// Active flag values of a low-order path.
constexpr uint8_t kOptPathInactive = 0;
constexpr uint8_t kOptPathActive = 2;

struct OptLoPath {
    std::array<uint8_t, kOptLoConfigSize> cfg{};
    std::array<uint8_t, kOptLoAlarmSize> alarm{};
    uint8_t loop = 0;
    uint8_t active = kOptPathInactive;
};

struct OptFiber {
    std::array<uint8_t, kOptHoConfigSize> hoCfg{};
    std::array<uint8_t, kOptHoAlarmSize> hoAlarm{};
    uint8_t hoLoop = 0;
    uint8_t hoCfgFlag = 0;  // 1 once a high-order configuration was written
    std::array<OptLoPath, kOptLoPaths> lo{};
};

// One item of the fibre map, LoPathNo in host order.
struct OptMapItem {
    uint8_t streamDir = 0;
    uint8_t vTrunkBrdNo = 0;
    uint8_t spanNo = 0;
    uint8_t fiberNo = 0;
    uint16_t loPathNo = 0;
};

struct OptBoard {
    uint8_t brdType = 1;
    std::string fpgaVer = "FPGA V1.0";
    uint8_t fiberType = 0;
    uint8_t clkSrcType = 0;
    uint8_t loMode = 0;
    std::array<uint8_t, 3> transport{};   // in, out, loop
    std::vector<OptFiber> fibers = std::vector<OptFiber>(2);  // FiberNum is their number
    // The map as last written (at most kOptMapItems); a read for stream
    // direction 0 or 1 returns the items of that direction, one for 2 (both
    // ways) every item, in the order written.
    std::vector<OptMapItem> map{};
};

}  // namespace mcsim

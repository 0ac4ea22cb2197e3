// Per-node state of the signalling, capability, mixing and statistics
// requests (stats family): what a setting wrote is what the next read sees,
// and every statistics read of a device makes its counters grow.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace mcsim {

struct StatsNode {
    // Reads of each (board, device type) since its last reset: the counters grow with them.
    std::map<std::pair<uint8_t, uint16_t>, uint32_t> reads{};
    // Reads of the HDLC counters of each (board, channel).
    std::map<std::pair<uint8_t, uint16_t>, uint32_t> hdlcReads{};
    // Mixing parameters per board (MixType, UnmixTS[8]); absent: no mix, no time slot left out.
    std::map<uint8_t, std::array<uint8_t, 9>> mix{};
    // Capability bytes per board; absent: the defaults of the board type.
    std::map<uint8_t, std::array<uint8_t, 32>> caps{};
    // DSP boards that answer as capture boards.
    std::set<uint8_t> captureBoards{};
    // Items per answer part for the device types answered in several parts.
    uint16_t itemsPerPart = 50;
};

}  // namespace mcsim

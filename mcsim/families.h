// The families of answers mcsim knows. Each family lives in a source file of
// its own and installs its handlers through Server::on; a new family adds its
// install function here and one line to the table in families.cpp.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

namespace mcsim {

class Server;

// Installs every family's handlers on a new server.
void InstallFamilies(Server &server);

// Link messages: register, keep-alive, unregister (link_family.cpp).
void InstallLinkFamily(Server &server);

// Node list from the simulated network (node_family.cpp).
void InstallNodeFamily(Server &server);

// Board polls of the library's board-status cache (cache_family.cpp).
void InstallCacheFamily(Server &server);

// ---------------------------------------------------------------------------
// Decoded bodies that tests of the library look at.

// The body of API_REGISTER as mcsim read it.
struct RegisterRequest {
    uint8_t clientKind = 0;
    uint8_t reserved = 0;
    uint32_t processId = 0;
    uint8_t keepAliveFactor = 0;
};

// Reads a whole API_REGISTER message; nothing when it is too short.
std::optional<RegisterRequest> DecodeRegister(std::span<const uint8_t> message);

// Message types of the node family.
constexpr uint16_t kMtGetNode = 0x1473;
constexpr uint8_t kAllNodes = 255;
constexpr std::size_t kNodeInfoExSize = 39;  // one node record in the answer

// Message types of the cache family: each body is one node number.
constexpr uint16_t kMtChkBrdExist = 0x1443;    // -> C[16] R[4] T[8] slot 2
constexpr uint16_t kMtChkBrdExistEx = 0x14E0;  // -> char[32] (byte 0 fibre) + char[64] sub-types
constexpr uint16_t kMtChkBrdExistAg = 0x14F1;  // -> uint16 count + kinds[32] (0 FXO, 1 FXS, 2 AHR)
constexpr uint16_t kMtMobBrdQuery = 0x1550;    // -> mobile board value
constexpr uint16_t kMtMobGetModules = 0x1551;  // -> uint16 count + kinds[32] (0 GSM .. 3 4G LTE)

}  // namespace mcsim

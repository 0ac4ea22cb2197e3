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

// Analogue gateway boards: link and loop control, test message, board query (ag_family.cpp).
void InstallAgFamily(Server &server);

// Mother board and spans: clock sources, span settings, resets (mb_family.cpp).
void InstallMbFamily(Server &server);

// Device users of a node: add, delete, password, the user list (users_family.cpp).
void InstallUsersFamily(Server &server);

// Temperature and fan detectors: thresholds, values, alarms (detectors_family.cpp).
void InstallDetectorsFamily(Server &server);

// PRI D-channels (pri_family.cpp); SIP stacks and XOIP/3G gateway addresses (sip_family.cpp).
void InstallPriFamily(Server &server);
void InstallSipFamily(Server &server);

// Board control: status, versions, SNTP, routes, second port, long operations (board_family.cpp).
void InstallBoardFamily(Server &server);

// Trunk groups, first network port, ping, gateways, CPU; mobile signal (net_family.cpp; types in net_model.h).
void InstallNetFamily(Server &server);

// The SDH fibre board of a node: settings, paths, alarms, fibre map (opt_family.cpp; types in opt_model.h).
void InstallOptFamily(Server &server);

// SS7 entities, circuit groups, alarm switches and text (ss7_family.cpp).
void InstallSs7Family(Server &server);

// The MC's own configuration, log, NET1 settings, operator authentication (mc_family.cpp).
void InstallMcFamily(Server &server);

// Parameter lists of the MC, the nodes and the PRD units (params_family.cpp; state in params_model.h).
void InstallParamsFamily(Server &server);

// Transparent sub-messages, capabilities, mixing, device statistics (stats_family.cpp; state in stats_model.h).
void InstallStatsFamily(Server &server);

// M3GC unit settings, 3G board assignment and states, 3G video settings (m3g_family.cpp; model and
// indication reporter in m3g_model.h).
void InstallM3gFamily(Server &server);
constexpr uint16_t kMtTransX = 0x1411;             // node, board, type, u16 sub-type, u16 len, data -> u16 len, data
constexpr uint16_t kTransXHdlcSubMt = 0x0200;      // the sub-type that reads a link's HDLC counters
constexpr uint16_t kMtSpecCap = 0x1412;            // node, board, type -> 32 capability bytes
constexpr uint16_t kMtSetMix = 0x1413;             // node, board, type, MixType, UnmixTS[8]
constexpr uint16_t kMtGetMix = 0x1414;             // node, board, type -> 2 bytes, MixType, UnmixTS[8]
constexpr uint16_t kMtSetMixHigh = 0x14F9;         // the same for trunk boards from 8 on
constexpr uint16_t kMtGetMixHigh = 0x14FA;
constexpr uint16_t kMtDevStatInfo = 0x1416;        // node, board, u16 device type -> parts
constexpr uint16_t kMtResetDevStatInfo = 0x1417;   // node, board, u16 device type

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

// Message types of the analogue gateway family; bodies begin with the node.
constexpr uint16_t kMtAgSetLinkCtrl = 0x14F2;  // u16 first, u16 second, u8 control
constexpr uint16_t kMtAgSetLoopCtrl = 0x14F3;  // u16 board (0xFFFF every board), u8 control
constexpr uint16_t kMtAgGetLoopCtrl = 0x14F4;  // -> u16 count, count x {i16 board, u8 state}
constexpr uint16_t kMtAgGetLinkCtrl = 0x14F5;  // -> u16 count, count x {i16, i16, u8 state}
constexpr uint16_t kMtAgTestMsg = 0x14F6;      // u8 type, u32 time, i32 length, length bytes
constexpr uint16_t kMtAgBrdQuery = 0x14F7;     // -> u8, u8

// Message types of the mother-board family; bodies begin with the node, and
// the span requests with node, board, span.
constexpr uint16_t kMtMbGetFanStatus = 0x1430;   // -> u8 fan state
constexpr uint16_t kMtMbSetRcsp = 0x1431;        // 67 priority bytes
constexpr uint16_t kMtMbGetRcsp = 0x1432;        // -> 67 bytes
constexpr uint16_t kMtMbSetRcs = 0x1433;         // u8 source
constexpr uint16_t kMtMbGetRcs = 0x1434;         // u8 flag -> u8 source
constexpr uint16_t kMtMbSetSpanCfg = 0x1435;     // u8 count, count x {node, board, span, 8 bytes in wire order}
constexpr uint16_t kMtMbGetSpanCfg = 0x1436;     // -> 8 bytes in wire order
constexpr uint16_t kMtMbSetSpanLoop = 0x1437;    // FLB, PLB, RLB, LLB
constexpr uint16_t kMtMbGetSpanLoop = 0x1438;    // -> 4 bytes
constexpr uint16_t kMtMbSetChLoop = 0x1439;      // 32 channel bytes
constexpr uint16_t kMtMbGetChLoop = 0x143A;      // -> 32 bytes
constexpr uint16_t kMtMbGetSpanStatus = 0x143B;  // -> u16 alarm, u8 active, i32 sslip, i32 rslip
constexpr uint16_t kMtMbResetHd = 0x143C;        // u8 component
constexpr uint16_t kMtMbActiveSpan = 0x143D;     // u8 enable
constexpr uint16_t kMtMbSetSpanAlias = 0x1444;   // text with its NUL, ending the message
constexpr uint16_t kMtMbGetSpanAlias = 0x1445;   // -> text with its NUL

// Message types of the users family; bodies begin with the node and the
// 10-byte name, passwords are scrambled (runtime/scramble.h).
constexpr uint16_t kMtAddUser = 0x143E;      // name, password[8], priority
constexpr uint16_t kMtDelUser = 0x143F;      // name
constexpr uint16_t kMtChangeUserPwd = 0x1440;  // name, password[8]
constexpr uint16_t kMtGetUser = 0x1441;      // name (empty: all) -> end flag, 19-byte items
constexpr uint16_t kMtUserInfo = 0x1442;     // indication: node, end flag, 19-byte items
constexpr std::size_t kUsersPerMessage = 3;  // items per piece of a user list
constexpr std::size_t kMaxUsers = 32;        // users a node keeps (more than a list read takes)
constexpr int16_t kRetNoSuchUser = -294;     // delete, password or read of an unknown user (the library: -551)
constexpr int16_t kRetUserExists = -297;     // add of a name already there (the library: -552)
constexpr int16_t kRetUsersFull = -237;      // add beyond kMaxUsers (the library: -3583, no resources)

// Message types of the detectors family; bodies begin with the node.
constexpr uint16_t kMtSetTempCfg = 0x1540;   // count, count x {no, i32 over-heat, i32 normal}
constexpr uint16_t kMtGetTempCfg = 0x1541;   // -> count, count x 9 bytes
constexpr uint16_t kMtGetTempValue = 0x1542; // detector number -> count, count x {no, alarm, i32 value}
constexpr uint16_t kMtTempAlarmInd = 0x1543; // node, {no, alarm, i32 value}
constexpr uint16_t kMtSetFanCfg = 0x1544;
constexpr uint16_t kMtGetFanCfg = 0x1545;
constexpr uint16_t kMtGetFanValue = 0x1546;
constexpr uint16_t kMtFanAlarmInd = 0x1547;

// Sets the current value of a detector (added when missing) and, when its
// alarm flag changes, sends the alarm indication on every connection.
// false for an unknown node.
bool SetDetectorValue(Server &server, uint8_t node, bool fan, uint8_t no, int32_t value);

// Sets the connection state (0 stopped, 1 link failed, 2 working) of a 3G
// board that M3GC unit controls and sends its connection indication on
// every connection; the number of indications sent, or none when the unit
// does not control that board (m3g_family.cpp).
std::optional<std::size_t> SetM3gConnState(Server &server, uint8_t unit, uint8_t node, uint8_t board, uint8_t st);

}  // namespace mcsim

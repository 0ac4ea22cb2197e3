// What the tests look for in the requests the stand-in MC received: where a
// request's body starts and the message types, one name for each.
#ifndef KESTRUN_TESTS_WIRE_RIG_H
#define KESTRUN_TESTS_WIRE_RIG_H

#include <cstddef>
#include <cstdint>

namespace krig {

constexpr std::size_t kHeader = 12;  // a request's body starts after it

// Boards, firmware and the node's links.
constexpr uint16_t kMtStopHd = 0x1401, kMtGetSntp = 0x1404, kMtTransfer = 0x1405, kMtUpdate = 0x1406,
                   kMtGetBrdInfo = 0x1407, kMtGetRouteSize = 0x1408, kMtGetIpRoute = 0x1409, kMtCancel = 0x140C,
                   kMtTransX = 0x1411, kMtSetNet1Conn = 0x1419, kMtGetNet2 = 0x1421, kMtGetSpanStatus = 0x143B,
                   kMtReset = 0x143C, kMtUpdateEnd = 0x9406;

// Nodes and units.
constexpr uint16_t kMtAddNode = 0x1470, kMtAddPrd = 0x1474, kMtAddM3gc = 0x1481, kMtSetNodeParms = 0x1485;

// The SS7 stack.
constexpr uint16_t kMtSetStack = 0x14A0, kMtGetStack = 0x14A1, kMtSetLinkSet = 0x14A2, kMtGetLinkSet = 0x14A3,
                   kMtSetLink = 0x14A4, kMtGetLink = 0x14A5, kMtCgu = 0x14A6, kMtSetCic = 0x14A8, kMtGetCic = 0x14A9,
                   kMtSetClli = 0x14AA, kMtActive = 0x14AC, kMtDeactive = 0x14AD, kMtCgb = 0x14AE, kMtGrs = 0x14AF,
                   kMtGetIds = 0x14B1, kMtSetRouteSet = 0x14B2, kMtGetRouteSet = 0x14B3, kMtSetRoute = 0x14B4,
                   kMtGetRoute = 0x14B5, kMtEnbAlarm = 0x14B6, kMtRemoteCic = 0x14B9, kMtLocalCic = 0x14BA, kMtFiberInfo = 0x14F8;

}  // namespace krig

#endif

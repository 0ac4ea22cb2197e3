// Scenario files: the simulated network mcsim serves, written as JSON.
//
//     {
//       "nodes": [
//         { "number": 0, "model": "RUV6000", "ip": "192.168.10.10", "state": "active",
//           "fiber": "FiberTrunk",
//           "boards": [ { "slot": "C0", "type": "DSP" },
//                       { "slot": "C1", "type": "DSP", "capture": true },
//                       { "slot": "C3", "type": "XOIP", "gateway": "192.0.2.1",
//                         "routes": [ { "to": "203.0.113.0", "gw": "192.0.2.1" } ],
//                         "sntp": { "server": "192.0.2.123", "interval": 60 },
//                         "net2": { "ip": "192.0.2.51", "netmask": "255.255.255.0" } },
//                       { "slot": "C2", "type": "M3G", "subtype": 1 },
//                       { "slot": "T0", "type": "TRUNK", "status": "Link failure" },
//                       { "slot": "slot2", "type": "SLOT2", "subtype": 3 } ],
//           "analog": [ "AG_FXS", "AG_FXO" ],
//           "mobile": { "board": 1, "modules": [ "MOBILE_GSM" ] },
//           "spanAlarms": [ { "board": 0, "span": 1, "alarm": 18 } ],
//           "lowPaths": [ { "fiber": 0, "path": 3, "active": 2, "alarm": 4 } ],
//           "fibers": [ { "fiber": 0, "lineType": 1, "lineAlarm": { "LOS": 1, "B1": 3, "J0": "trace" },
//                         "pathAlarms": [ { "path": 2, "AIS": 1, "B3": 7, "J1": "trace" } ] } ],
//           "ss7": [ { "board": 1, "stacks": [
//             { "id": 0, "opc": 1234, "dpcLength": 0, "ssf": 2, "state": 2, "modules": [ [0, 1] ],
//               "linkSets": [ { "id": 0, "apc": 582, "state": 2, "links": [
//                   { "id": 0, "slc": 0, "channel": [0, 0, 0, 16] },
//                   { "id": 1, "slc": 1, "host": [0, 1, 0] } ] } ],
//               "routeSets": [ { "id": 0, "dpc": 582, "routes": [ { "id": 0, "linkSet": 0 } ] } ],
//               "cicGroups": [ { "id": 300, "dpc": 582, "baseCic": 1, "trunk": [0, 0, 0],
//                                "timeSlot": 1, "count": 15, "trunkNumber": "T0" } ] } ] } ],
//           "dChannels": [ { "pri": 0, "board": 0, "span": 0, "ts": 16, "l2": 1, "nf": 0, "swt": 34,
//                            "id": 0, "state": 3, "linkUps": 1 } ],
//           "spans": [ { "board": 0, "active": 2 },
//                      { "board": 0, "span": 1, "alarm": 16, "alias": "to PBX", "sslip": 3,
//                        "rslip": 1, "cfg": [ 0, 0, 0, 0, 0, 0, 0, 0 ] } ],
//           "detectors": { "temp": [ { "no": 0, "value": 41, "alarm": 75, "normal": 65 } ],
//                          "fan": [ { "no": 0, "value": 8600, "alarm": 5000, "normal": 8000 } ] } }
//       ],
//       "prd":  [ { "number": 0, "ip": "192.168.10.30", "port": 5000, "state": "active" } ],
//       "m3gc": [ { "number": 0, "ip": "192.168.10.40", "port": 5100 } ]
//     }
//
// Models, board types, status codes and module kinds are taken by name or by
// their number; slots are C0-C15, R0-R3, T0-T7 and slot2. "capture" makes a
// DSP board answer its statistics as a capture board. "routes", "sntp" and
// "net2" set up a board's IP routes, SNTP server and second port; "gateway"
// the default gateway of an XOIP or M3G board. "lowPaths" sets the active flag
// and the VC-12 alarm byte of low-order paths (fibre 0-1, path 0-62) of a
// node with a fibre board; "fibers" its fibres' line multiplex type (in the
// high-order configuration and alarm record) and high-order alarm bytes by
// field name (line: RDI, AIS, REI, LOS, LOF, OOF, TIM, B1, B2 and the
// received trace J0; paths 0-2: RDI, AIS, LOP, LOM, TIM, PSLM, B3, C2 and
// J1), traces of at most 16 characters. "ss7" configures the
// node's SS7 boards (R-slots holding one); an entity's "state" is its
// activation state (0 deactive, 1 activation failure, 2 active) and its
// "status" (link-set, route-set and route availability, link state bits)
// is 1 when it is active unless given. Unknown keys a,
// DSP board answer its statistics as a capture board; a DSP board without a
// serial of its own reports one beginning with "DSP", or "CAP" as a capture
// board. A board's "versions"
// ({ "hd", "br", "fw", "serial" }) are the texts its board information
// answers. A "spans" entry without "span" sets all eight spans of the
// board; later entries override earlier ones. "dChannels" puts D-channels
// on the node's PRI boards ("pri": the R-slot holding one) on a trunk board
// and span; time slot 16, settings 0 and state 0 (deactivated) unless
// given, and without "id" the lowest id the PRI board has free. "detectors"
// gives the node's temperature and fan detectors by number: the current
// value, the alarm threshold (over heat, under speed) and the normal one,
// each 0 unless given; the alarm flag follows from them. Unknown keys are
// refused, so a misspelt key is not silently ignored.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "network.h"

namespace mcsim {

// What is wrong with a scenario; what() names the file, where in it, and what.
class ScenarioError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Scenario {
    std::vector<Node> nodes;
    std::vector<Unit> prds;
    std::vector<Unit> m3gcs;
    // Operator accounts: name and the lowercase hex MD5 of the password.
    std::vector<std::pair<std::string, std::string>> operators;
};

// Reads a scenario from text; source names it in error messages. Throws
// ScenarioError.
Scenario ParseScenario(std::string_view text, const std::string &source);

// Reads a scenario file. Throws ScenarioError.
Scenario ReadScenario(const std::filesystem::path &file);

// Reads a scenario file and puts it into the network in one step. On any
// error it throws ScenarioError and the network keeps what it had.
void LoadScenario(const std::filesystem::path &file, Network &network);

// The shipped demo: scenarios/demo.json beside the program, else the one in
// the source tree this was built from; nothing when neither exists.
std::optional<std::filesystem::path> FindDemoScenario(const std::filesystem::path &programDir);

// The codes a scenario gives by name, for other readers of names (the
// program's control channel): each table's names with their numbers.
struct CodeName {
    std::string_view name;
    uint8_t code;
};
enum class CodeTable : uint8_t { Model, BoardType, BoardStatus };
const std::vector<CodeName> &CodeNames(CodeTable table);

}  // namespace mcsim

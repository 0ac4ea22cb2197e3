// Alarm indications the MC sends on its own: span alarms (0x1446), PRI
// D-channel states (0x1456), SS7 signalling-link states (0x14B8) and
// temperature and fan detector alarms (0x1543, 0x1547). The
// encoders build the bodies (after the 12-byte head) from model values,
// splitting a long list over as many messages as the limits of each kind
// need; SendToAll pushes them on every open connection.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "dynamics.h"
#include "network.h"
#include "wire.h"

namespace mcsim {

class Server;

constexpr uint16_t kMtSpanAlarmInd = 0x1446;
constexpr uint16_t kMtDChStatusInd = 0x1456;
constexpr uint16_t kMtS7AlarmInd = 0x14B8;

// Items per message: a span alarm lists fewer than 240; the others count in a byte.
constexpr std::size_t kSpanAlarmItemsMax = 239;
constexpr std::size_t kDchItemsMax = 255;
constexpr std::size_t kS7LinkItemsMax = 255;

// The alarm word of one span.
struct SpanAlarm {
    uint8_t board = 0;   // trunk board (T-slot)
    uint8_t span = 0;
    uint16_t alarm = 0;  // alarm bits; the library passes on the low byte
};

// The state of one D-channel of a PRI board.
struct DchAlarm {
    uint8_t node = 0;
    uint8_t board = 0;
    uint8_t span = 0;     // the span that carries the D-channel
    uint8_t timeSlot = 0;
    uint8_t dchId = 0;
    uint8_t alarm = 0;    // 0 out of service
};

// The state of one link of an SS7 link set.
struct S7LinkAlarm {
    uint8_t link = 0;
    uint8_t alarm = 0;    // 1 working
};

// One indication ready to go: its type and body.
struct Indication {
    uint16_t mt = 0;
    Bytes body;
};

// Span alarms of one node; an empty list gives one message without items.
std::vector<Indication> EncodeSpanAlarms(uint8_t node, std::span<const SpanAlarm> items);
// Every alarm word the model holds for node. The model keeps no word for a
// clear span: report a span that has just cleared with the form above (alarm 0).
std::vector<Indication> EncodeSpanAlarms(const Node &node);
// D-channel states of one PRI board.
std::vector<Indication> EncodeDchAlarms(uint8_t node, uint8_t board, std::span<const DchAlarm> items);
// Link states of one link set of one SS7 board.
std::vector<Indication> EncodeS7LinkAlarms(uint8_t node, uint8_t board, uint8_t stack, uint8_t linkSet,
                                           std::span<const S7LinkAlarm> items);

// The alarm indication of one temperature or fan detector.
Indication EncodeDetectorAlarm(uint8_t node, bool fan, const Detector &d);

// Sends every indication, in order, on every open connection (each library
// link registers as soon as it has connected). Their general responses are
// checked against them when they come. Returns the number of messages sent.
std::size_t SendToAll(Server &server, std::span<const Indication> indications);

// What the MC tells its peers of a change of the dynamics: a span alarm, a
// detector alarm that came or went; the other changes are only read.
// Returns the number of messages sent.
std::size_t AnnounceChange(Server &server, const DynamicsChange &change);

}  // namespace mcsim

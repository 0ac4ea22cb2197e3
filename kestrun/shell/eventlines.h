// The message log's lines, worked out without a window: the line frame
// (colour, time stamp), the bounded line list, the text of every event the
// main window logs, the span alarm decoding and the board-status monitor's
// comparison. The main window's slots only read the event, call these and
// emit or append what they return.
#ifndef KESTRUN_EVENTLINES_H
#define KESTRUN_EVENTLINES_H

#include <QString>
#include <QStringList>

#include <atomic>
#include <ctime>
#include <functional>
#include <vector>

#include "telvord.h"

namespace eventlines {

// Colour order values of a log line.
enum : int { kBlue = 0, kGoldenrod = 1, kRed = 2 };

// The log keeps at most this many lines; the oldest go first. The view is
// rebuilt in full every second, so an unbounded list would make an alarm
// storm slower and slower to show.
constexpr int kMaxLogLines = 10000;

// "<font color=...>" of an order value; an unknown value gives blue.
QString colourTag(int order);

// The local time of `when` as "[%m/%d/%Y &nbsp;&nbsp;&nbsp; %H:%M:%S]".
QString timeStamp(std::time_t when);

// colour tag + time stamp + message (rich text, unchanged) + "</font>".
QString buildLine(const QString &msg, int order, std::time_t when);

// Puts the line at the front and drops the oldest beyond maxLines.
void prependLine(QStringList &list, const QString &line, int maxLines = kMaxLogLines);

// Replaces the placeholders %1..%99 of `pattern` in one pass: the lowest
// number present takes args[0], the next args[1], and so on (as
// QString::arg does). Text inside the arguments is never scanned again, so a
// "%1" inside an address or a reason stays as it is.
QString fillPlaceholders(const QString &pattern, const QStringList &args);

// One message of the log and its colour order.
struct LogLine {
    QString text;
    int order = kBlue;
};

// The kinds of line the main window writes. Each has one row in the table
// of eventlines.cpp: its text(s) and its two status words.
enum class LineKind {
    FileTransfer,
    UpdateFirmware,
    GetUser,
    GetLog,
    TempDet,
    SipStack,
    S7Link,
    Dch,
    Gateway,
    M3gConn,
    Span,
    MotherBoard,
    Board,
};

// The one formatter behind every event line: picks the row's text for `ok`,
// adds the row's status word (with `reason` for a failure) after `fields`
// when the row has one, and colours blue for ok, red otherwise.
LogLine formatLine(LineKind kind, bool ok, const QStringList &fields, const QString &reason = QString());

// The console's reason for a result code, in its language, without a lead.
QString resultReason(int result);

// Board name of the firmware-update line; type 14 asks `m3gName`.
using M3gNameFn = std::function<QString(unsigned char node, unsigned char board)>;
QString firmwareBoardName(unsigned char boardType, unsigned char node, unsigned char board, const M3gNameFn &m3gName);

// The lines of the event slots (the records are Telvord's event data).
LogLine fileTransferLine(const OAM_EVT_DATA &evt);
LogLine updateFirmwareLine(const OAM_EVT_DATA &evt, const M3gNameFn &m3gName);
LogLine getUserLine(const OAM_EVT_DATA &evt);
LogLine getLogLine(const OAM_EVT_DATA &evt);
LogLine tempDetLine(const OAM_EVT_DATA &evt, const TEMPDET_VALUE &value);
LogLine sipStackLine(const OAM_EVT_DATA &evt);  // state byte in the payload pointer's place
LogLine s7LinkLine(const OAM_EVT_DATA &evt, const S7LINK_ALARM_ITEM &item);
LogLine dchLine(const OAM_EVT_DATA &evt, const DCH_ALARM_ITEM &item);
LogLine gatewayStatusLine(const OAM_EVT_DATA &evt, const GATEWAY_STATUS &status);
LogLine m3gConnLine(const M3GED_BRD_CONN_STATUS &status, const QString &boardName);

// The state byte of an event 18 (the first byte of the payload pointer).
unsigned char sipStackState(const OAM_EVT_DATA &evt);

// Span alarms: board 7 or below reads the line-interface table, 8 and above
// the VC-12 table. The status is "Working" (blue) or "Out of service(" with
// every set row's text and ")" (red).
struct SpanStatus {
    QString text;
    int order = kBlue;
};
SpanStatus decodeSpanAlarm(unsigned char board, unsigned char alarm0, unsigned char alarm1);
LogLine spanAlarmLine(unsigned char node, unsigned char board, unsigned char span, unsigned char alarm0,
                      unsigned char alarm1);

// ---- board-status monitor ---------------------------------------------------

// Bytes of a node's row in the window's last-status table.
constexpr int kStatusRowSize = 21;  // mother board, C-slots 0-15, R-slots 0-3
constexpr int kMonitorNodes = 8;
constexpr int kCSlots = 16;
constexpr int kRSlots = 4;
constexpr unsigned char kEmptySlot = 255;
constexpr unsigned char kWorking = 4;
// The device model's status of a record the MC has not answered since the
// link-fail reset: no status the MC reported, so nothing to log.
constexpr unsigned char kNotAnswered = 255;

// What the monitor reads of one node from the device model.
struct NodeBoards {
    bool present = false;
    unsigned char mbStatus = 255;
    unsigned char cSlotType[kCSlots];
    unsigned char cSlotStatus[kCSlots];
    unsigned char m3gSubType[kCSlots];
    unsigned char rSlotType[kRSlots];
    unsigned char rSlotStatus[kRSlots];
    NodeBoards();
};

// One change the monitor found: a board signal (not for the mother board)
// and then its line.
struct BoardChange {
    bool signal = false;  // emit boardStatusChange(node, board, type, status)
    unsigned char node = 0;
    unsigned char board = 0;
    unsigned char type = 0;
    unsigned char status = 0;
    LogLine line;
};

// Compares every present node's boards with `last`, stores what changed in
// it and returns the changes in order (per node: mother board, C-slots,
// R-slots). Absent nodes and empty slots leave their bytes alone.
std::vector<BoardChange> compareBoardStatus(const NodeBoards (&nodes)[kMonitorNodes],
                                            unsigned char (&last)[kMonitorNodes][kStatusRowSize]);

// One tick's gate: false (and the counter one higher) while the counter is 2
// or less or the view is not connected; true when the monitor may work.
bool pollGate(std::atomic<int> &counter, bool connected);

}  // namespace eventlines

#endif

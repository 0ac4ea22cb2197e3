/*
 * Turns events and board states into the coloured rich-text lines of the message log. The event
 * functions pick their fields and their test for success and hand them to formatLine, which looks
 * up the row for that kind, fills its translated pattern and chooses the colour. buildLine adds
 * the colour tag and the time, and prependLine puts a line at the head of a bounded list. Apart
 * from these, compareBoardStatus reports differences from a status table its caller owns, and
 * pollGate holds back the first ticks.
 */
#include "eventlines.h"

#include "errorreason.h"
#include "ruv.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

namespace eventlines {

namespace {

// Every log text is a source text of the main window's translations.

QString trMain(const char *text) { return QCoreApplication::translate("OamMainWindow", text); }

QString num(unsigned value) { return QString::number(value); }

// One row per line kind. badPattern null: the failure line uses okPattern.
// okStatus null: the line has no status word of its own (its fields say it
// all); otherwise the status fills the pattern's last placeholder, and
// badStatus may hold a %1 for Telvord's reason.
struct LineRow {
    LineKind kind;
    const char *okPattern;
    const char *badPattern;
    const char *okStatus;
    // Must be set wherever okStatus is, since formatLine tests okStatus alone and then reads this
    // one on failure. A text without %1, such as the M3gConn row's, just drops the reason.
    const char *badStatus;
};

// QT_TRANSLATE_NOOP marks the texts for the translation tools and leaves the source text in the
// table; trMain translates it when a line is made, so its context must be the one given here. A
// pattern needs as many placeholders as its function passes fields, plus one where the row has a
// status word.
const LineRow kLineRows[] = {
    {LineKind::FileTransfer, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; %1"), nullptr,
     QT_TRANSLATE_NOOP("OamMainWindow", "Filetransfer Success!"), QT_TRANSLATE_NOOP("OamMainWindow", "Filetransfer failure for[%1]")},
    {LineKind::UpdateFirmware, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; %1[%2:%3]Update firmware Status:%4"), nullptr,
     QT_TRANSLATE_NOOP("OamMainWindow", "Success!"), QT_TRANSLATE_NOOP("OamMainWindow", "failure for[%1]")},
    {LineKind::GetUser, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; RUV Node[%1]%2"), nullptr,
     QT_TRANSLATE_NOOP("OamMainWindow", "Get User's Information Success!"), QT_TRANSLATE_NOOP("OamMainWindow", "Get User's Information failure for[%1]")},
    {LineKind::GetLog, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; %1"), nullptr, QT_TRANSLATE_NOOP("OamMainWindow", "Get Log File Success!"),
     QT_TRANSLATE_NOOP("OamMainWindow", "Get Log File failure for[%1]")},
    {LineKind::TempDet, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; NodeNo:%1 TempDetNo:%2 CurrTemp:%3;"), nullptr,
     nullptr, nullptr},
    {LineKind::SipStack, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; SIPSTACK ACTIVE:&nbsp;&harr;&nbsp;[N=%2 B=%3]"),
     QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; SIPSTACK DEACTIVE:&nbsp;&harr;&nbsp;[N=%2 B=%3]"), nullptr, nullptr},
    {LineKind::S7Link,
     QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; SS7 Board[%1:%2] &nbsp;&nbsp;Stack[ID=%3 LinksetID=%4 LinkID=%5]Status:%6"),
     nullptr, QT_TRANSLATE_NOOP("OamMainWindow", "Working"), QT_TRANSLATE_NOOP("OamMainWindow", "Out of service %1")},
    {LineKind::Dch,
     QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; PRI Board[%1:%2] &nbsp;&nbsp;DCH[N=%3 B=%4 S=%5 TS=%6 ID=%7]Status:%8"),
     nullptr, QT_TRANSLATE_NOOP("OamMainWindow", "Working"), QT_TRANSLATE_NOOP("OamMainWindow", "Out of service %1")},
    {LineKind::Gateway,
     QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; Gateway Status:&nbsp;&harr;&nbsp;%1[N=%2 B=%3] IP:%4 Status:%5"), nullptr,
     nullptr, nullptr},
    {LineKind::M3gConn, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; M3GC[%1]&nbsp;&harr;&nbsp;%2[N=%3 B=%4 Cnt=%5]Status:%6"),
     nullptr, QT_TRANSLATE_NOOP("OamMainWindow", "Working"), QT_TRANSLATE_NOOP("OamMainWindow", "Out of Service")},
    {LineKind::Span, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp; Span[%1:%2:%3]Status:%4"), nullptr, nullptr, nullptr},
    {LineKind::MotherBoard, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp;Mother Board[%1]Status:%2"), nullptr, nullptr,
     nullptr},
    {LineKind::Board, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp;%1 [%2:%3]Status:%4"), nullptr, nullptr, nullptr},
};

const LineRow &rowOf(LineKind kind)
{
    for (const LineRow &row : kLineRows)
        if (row.kind == kind)
            return row;
    return kLineRows[0];  // every kind has a row; never reached
}

// Span alarm rows: a row is set when byte `index` has any bit of `mask`.
struct AlarmRow {
    int index;
    unsigned char mask;
    const char *text;
};

const AlarmRow kLineInterfaceAlarms[] = {
    {0, 0x01, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;LOLITC(Lost of line interface transmit clock)")},
    {0, 0x02, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;TOCD(Transmit open-circuit detector)")},
    {0, 0x04, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;TCLE(Transmit current limit exceeded)")},
    {0, 0x08, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;LRCL(Line Interface Receive Carrier Loss)")},
    {0, 0x10, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;RLOS(Rx Loss Of Sync)")},
    {0, 0x20, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;FRCL(Framer Receive Carrier Loss)")},
    {0, 0x40, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;RUA1(Receive unframed all ones)")},
    {0, 0x80, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;RYEL(Receive yellow alarm)")},
    {1, 0x01, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;RLOSC(Rx Loss Of Sync Clear)")},
    {1, 0x02, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;FRCLC(Framer Receive Carrier Loss Clear)")},
    {1, 0x04, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;RUA1C(Receive unframed all ones Clear)")},
    {1, 0x08, QT_TRANSLATE_NOOP("OamMainWindow", "&nbsp;&nbsp;RYELC(Receive Yellow alarm Clear)")},
};

// A mask of several bits gives its text once: byte 0 with 0x40, 0x80 or 0xC0 shows one BIP2, and
// any non-zero byte 1 shows V5.
const AlarmRow kVc12Alarms[] = {
    {0, 0x01, QT_TRANSLATE_NOOP("OamMainWindow", "VC-12 REI &nbsp;")},  {0, 0x02, QT_TRANSLATE_NOOP("OamMainWindow", "VC-12 RDI &nbsp;")},
    {0, 0x04, QT_TRANSLATE_NOOP("OamMainWindow", "VC-12 LOP &nbsp;")},  {0, 0x08, QT_TRANSLATE_NOOP("OamMainWindow", "VC-12 TIM &nbsp;")},
    {0, 0x10, QT_TRANSLATE_NOOP("OamMainWindow", "VC-12 PSLM &nbsp;")}, {0, 0x20, QT_TRANSLATE_NOOP("OamMainWindow", "VC-12 RFU &nbsp;")},
    {0, 0xC0, QT_TRANSLATE_NOOP("OamMainWindow", "VC-12 BIP2 &nbsp;")}, {1, 0xFF, QT_TRANSLATE_NOOP("OamMainWindow", "VC-12 V5 &nbsp;")},
};

constexpr unsigned char kFirstVc12Board = 8;

// Telvord's 32-byte texts need not end in a NUL.
QString fixedText(const char *text, std::size_t size)
{
    char buf[64] = {};
    // At most 63 of the 64 zeroed bytes are written, so the copy ends in a NUL even when the text
    // fills its whole field.
    std::memcpy(buf, text, std::min(size, sizeof buf - 1));
    return fromConsole(buf);
}

// Lines of the four asynchronous-answer events: result 0 is success.
LogLine resultLine(LineKind kind, const OAM_EVT_DATA &evt, const QStringList &fields)
{
    return formatLine(kind, evt.result == 0, fields, evt.result == 0 ? QString() : resultReason(evt.result));
}

}  // namespace

QString colourTag(int order)
{
    switch (order) {
    case kGoldenrod:
        return QStringLiteral("<font color=goldenrod>");
    case kRed:
        return QStringLiteral("<font color=red>");
    default:
        return QStringLiteral("<font color=blue>");
    }
}

QString timeStamp(std::time_t when)
{
    std::tm local{};
    char buf[256] = {};
    if (localtime_r(&when, &local) == nullptr)
        return QString();
    // strftime acts on the % codes alone, so the HTML blanks pass through unchanged. It returns 0
    // when the buffer is too small, which gives an empty stamp.
    const std::size_t len = std::strftime(buf, sizeof buf, "[%m/%d/%Y &nbsp;&nbsp;&nbsp; %H:%M:%S]", &local);
    return QString::fromLatin1(buf, static_cast<int>(len));
}

QString buildLine(const QString &msg, int order, std::time_t when)
{
    return colourTag(order) + timeStamp(when) + msg + QStringLiteral("</font>");
}

void prependLine(QStringList &list, const QString &line, int maxLines)
{
    list.prepend(line);
    // The new line is at the front, so the last one is the oldest. With a limit of 0 or less the
    // line just added still stays.
    while (list.size() > std::max(maxLines, 1))
        list.removeLast();
}

QString fillPlaceholders(const QString &pattern, const QStringList &args)
{
    // A placeholder is '%' and one or two digits, value 1 to 99.
    auto placeholderAt = [&pattern](int i, int *length) {
        if (pattern.at(i) != QLatin1Char('%') || i + 1 >= pattern.size() || !pattern.at(i + 1).isDigit())
            return 0;
        int value = pattern.at(i + 1).digitValue();
        *length = 2;
        // A second digit is taken whenever there is one, so %1 followed by the digit 2 in a
        // pattern reads as placeholder 12.
        if (i + 2 < pattern.size() && pattern.at(i + 2).isDigit()) {
            value = value * 10 + pattern.at(i + 2).digitValue();
            *length = 3;
        }
        return value;
    };
    std::vector<int> numbers;
    for (int i = 0, len = 0; i < pattern.size(); ++i)
        if (const int n = placeholderAt(i, &len); n > 0)
            numbers.push_back(n);
    std::sort(numbers.begin(), numbers.end());
    // A number that occurs twice counts once, so both places get the same argument and the ranks
    // of later numbers do not shift.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    QString out;
    out.reserve(pattern.size() + 64);
    for (int i = 0; i < pattern.size();) {
        int len = 0;
        const int n = placeholderAt(i, &len);
        // The rank of the number among those present is the argument's index. For a pattern with
        // %2 and %3 the list is 2, 3, so %2 takes args[0] and %3 takes args[1]. An n of 0, meaning
        // no placeholder, would also get index 0, hence the n > 0 test below.
        const auto at = std::lower_bound(numbers.begin(), numbers.end(), n);
        const int index = static_cast<int>(at - numbers.begin());
        if (n > 0 && index < args.size()) {
            out += args.at(index);
            i += len;
        } else {
            // Ordinary characters, and placeholders beyond the arguments given, are copied as they
            // stand: with one argument, the %2 of a pattern with %1 and %2 stays in the text.
            out += pattern.at(i++);
        }
    }
    return out;
}

LogLine formatLine(LineKind kind, bool ok, const QStringList &fields, const QString &reason)
{
    const LineRow &row = rowOf(kind);
    const char *pattern = (!ok && row.badPattern) ? row.badPattern : row.okPattern;
    QStringList args = fields;
    // The status goes in last and so belongs to the highest number: UpdateFirmware passes three
    // fields for %1 to %3, and the status takes %4. The reason is filled into badStatus first; the
    // result is then an argument, so a percent sign in it is not taken for a placeholder.
    if (row.okStatus)
        args << (ok ? trMain(row.okStatus) : fillPlaceholders(trMain(row.badStatus), {reason}));
    return {fillPlaceholders(trMain(pattern), args), ok ? kBlue : kRed};
}

QString resultReason(int result) { return bareErrorText(result); }

QString firmwareBoardName(unsigned char boardType, unsigned char node, unsigned char board, const M3gNameFn &m3gName)
{
    static const struct {
        unsigned char type;
        const char *name;
    } kNames[] = {{0, QT_TRANSLATE_NOOP("OamMainWindow", "Mother Board")}, {1, QT_TRANSLATE_NOOP("OamMainWindow", "DSP Board")}, {2, QT_TRANSLATE_NOOP("OamMainWindow", "XOIP Board")},
                  {3, QT_TRANSLATE_NOOP("OamMainWindow", "PRI Board")},    {4, QT_TRANSLATE_NOOP("OamMainWindow", "SS7 Board")}, {6, QT_TRANSLATE_NOOP("OamMainWindow", "SIP Board")}};
    if (boardType == 14)
        return m3gName ? m3gName(node, board) : QString();
    for (const auto &row : kNames)
        if (row.type == boardType)
            return trMain(row.name);
    return QString();
}

LogLine fileTransferLine(const OAM_EVT_DATA &evt) { return resultLine(LineKind::FileTransfer, evt, {}); }

LogLine updateFirmwareLine(const OAM_EVT_DATA &evt, const M3gNameFn &m3gName)
{
    return resultLine(LineKind::UpdateFirmware, evt,
                      {firmwareBoardName(evt.brdType, evt.nodeNo, evt.brdNo, m3gName), num(evt.nodeNo),
                       num(evt.brdNo)});
}

LogLine getUserLine(const OAM_EVT_DATA &evt) { return resultLine(LineKind::GetUser, evt, {num(evt.nodeNo)}); }

LogLine getLogLine(const OAM_EVT_DATA &evt) { return resultLine(LineKind::GetLog, evt, {}); }

LogLine tempDetLine(const OAM_EVT_DATA &evt, const TEMPDET_VALUE &value)
{
    // Signed, as Telvord's own log writes it: -5 rather than 4294967291.
    const int32_t temp = value.CurrTemp;
    return formatLine(LineKind::TempDet, value.OverHeatAlarm == 0,
                      {num(evt.nodeNo), num(value.TempDetNo), QString::number(temp)});
}

unsigned char sipStackState(const OAM_EVT_DATA &evt)
{
    unsigned char state = 0;
    // The state lies in the bytes of the pointer itself, so its address is taken and one byte
    // copied; the pointer must not be followed.
    std::memcpy(&state, &evt.payload, 1);
    return state;
}

LogLine sipStackLine(const OAM_EVT_DATA &evt)
{
    // Active and inactive differ by pattern, not by status word. Both patterns begin at %2, which
    // as the lowest number takes the node, and %3 takes the board.
    return formatLine(LineKind::SipStack, sipStackState(evt) != 0, {num(evt.nodeNo), num(evt.brdNo)});
}

LogLine s7LinkLine(const OAM_EVT_DATA &evt, const S7LINK_ALARM_ITEM &item)
{
    // Working is exactly 1 here, while dchLine takes any non-zero alarm byte as working, so the
    // two tests must not be merged. No reason is passed, and the %1 in the failure text becomes
    // empty.
    return formatLine(LineKind::S7Link, item.ucAlarm == 1,
                      {num(evt.nodeNo), num(evt.brdNo), num(item.ucStackId), num(item.ucLinkSetId), num(item.ucLinkId)});
}

LogLine dchLine(const OAM_EVT_DATA &evt, const DCH_ALARM_ITEM &item)
{
    // The fields follow the pattern's order: the node stands for both %1 and %3, the event's board
    // for %2 and the item's own board for %4.
    return formatLine(LineKind::Dch, item.ucAlarm != 0,
                      {num(evt.nodeNo), num(evt.brdNo), num(evt.nodeNo), num(item.ucBrdNo), num(item.ucSpanNo),
                       num(item.ucTimeSlot), num(item.ucDChId)});
}

LogLine gatewayStatusLine(const OAM_EVT_DATA &evt, const GATEWAY_STATUS &status)
{
    char symbol[32] = {};
    getBoardTypeSymbol(evt.brdType, symbol);
    return formatLine(LineKind::Gateway, status.State != 0,
                      {QString::fromLatin1(symbol), num(evt.nodeNo), num(evt.brdNo),
                       fixedText(status.Ip, sizeof status.Ip), num(status.State)});
}

LogLine m3gConnLine(const M3GED_BRD_CONN_STATUS &status, const QString &boardName)
{
    const uint32_t count = status.STCnt;
    return formatLine(LineKind::M3gConn, status.ST == 2,
                      {num(status.m3gcno), boardName, num(status.nodeno), num(status.brdno), QString::number(count)});
}

SpanStatus decodeSpanAlarm(unsigned char board, unsigned char alarm0, unsigned char alarm1)
{
    const unsigned char bytes[2] = {alarm0, alarm1};
    const bool vc12 = board >= kFirstVc12Board;
    const AlarmRow *rows = vc12 ? kVc12Alarms : kLineInterfaceAlarms;
    const std::size_t count = vc12 ? std::size(kVc12Alarms) : std::size(kLineInterfaceAlarms);

    SpanStatus status{trMain(QT_TRANSLATE_NOOP("OamMainWindow", "Working")), kBlue};
    bool any = false;
    for (std::size_t i = 0; i < count; ++i) {
        if ((bytes[rows[i].index] & rows[i].mask) == 0)
            continue;
        // The first set row replaces Working with the opening text and red; later rows are
        // appended behind it, so a translation has to keep %1 at its end. Board 3 with alarm0 0x11
        // sets the LOLITC and RLOS rows, and the closing bracket follows after the loop.
        if (!any)
            status = {fillPlaceholders(trMain(QT_TRANSLATE_NOOP("OamMainWindow", "Out of service(%1")), {trMain(rows[i].text)}), kRed};
        else
            status.text += trMain(rows[i].text);
        any = true;
    }
    if (any)
        status.text += trMain(QT_TRANSLATE_NOOP("OamMainWindow", ")"));
    return status;
}

LogLine spanAlarmLine(unsigned char node, unsigned char board, unsigned char span, unsigned char alarm0,
                      unsigned char alarm1)
{
    const SpanStatus status = decodeSpanAlarm(board, alarm0, alarm1);
    // The Span row has no failure pattern and no status word, so true affects nothing but the
    // colour, which the next statement sets from the decoded status.
    LogLine line = formatLine(LineKind::Span, true, {num(node), num(board), num(span), status.text});
    line.order = status.order;
    return line;
}

// ---- board-status monitor ---------------------------------------------------

NodeBoards::NodeBoards()
{
    // The arrays have no initial values in the struct, so they are set here. 255 means an empty
    // slot in the types and equals kNotAnswered in the statuses, so compareBoardStatus passes over
    // a slot that was not filled in.
    std::fill(std::begin(cSlotType), std::end(cSlotType), kEmptySlot);
    std::fill(std::begin(cSlotStatus), std::end(cSlotStatus), kEmptySlot);
    std::fill(std::begin(m3gSubType), std::end(m3gSubType), kEmptySlot);
    std::fill(std::begin(rSlotType), std::end(rSlotType), kEmptySlot);
    std::fill(std::begin(rSlotStatus), std::end(rSlotStatus), kEmptySlot);
}

std::vector<BoardChange> compareBoardStatus(const NodeBoards (&nodes)[kMonitorNodes],
                                            unsigned char (&last)[kMonitorNodes][kStatusRowSize])
{
    std::vector<BoardChange> changes;
    // boardStatusText and friends return a per-thread text that the next call
    // overwrites: copy it at once.
    auto statusText = [](unsigned char status) { return QString(boardStatusText(status)); };

    for (int n = 0; n < kMonitorNodes; ++n) {
        const NodeBoards &node = nodes[n];
        if (!node.present)
            continue;
        const auto nodeNo = static_cast<unsigned char>(n);
        unsigned char *row = last[n];

        // A missing answer leaves the stored byte alone: with 4 stored, the sequence 255, 4 gives
        // no line, while 255, 3 gives one for 3. The first call compares with whatever the caller
        // put in the table.
        if (node.mbStatus != kNotAnswered && node.mbStatus != row[0]) {
            row[0] = node.mbStatus;
            BoardChange change;
            change.node = nodeNo;
            change.status = node.mbStatus;
            change.line = formatLine(LineKind::MotherBoard, node.mbStatus == kWorking,
                                     {num(nodeNo), statusText(node.mbStatus)});
            changes.push_back(change);
        }

        // C-slots (bytes 1-16) then R-slots (bytes 17-20); only C-slot M3G
        // boards are named by their sub-type.
        auto visit = [&](bool cSlot, unsigned char slot, unsigned char type, unsigned char status,
                         unsigned char &stored) {
            // A slot that becomes empty keeps its stored status, so a board put back with the same
            // status is not reported.
            if (type == kEmptySlot || status == kNotAnswered || status == stored)
                return;
            stored = status;
            BoardChange change;
            change.signal = true;
            change.node = nodeNo;
            change.board = slot;
            change.type = type;
            change.status = status;
            const QString name = cSlot && type == 14 ? m3gSubTypeName(node.m3gSubType[slot])
                                                     : QString(boardTypeText(type));
            change.line = formatLine(LineKind::Board, status == kWorking,
                                     {name, num(nodeNo), num(slot), statusText(status)});
            changes.push_back(change);
        };
        for (int s = 0; s < kCSlots; ++s)
            visit(true, static_cast<unsigned char>(s), node.cSlotType[s], node.cSlotStatus[s], row[1 + s]);
        // R-slots follow the C-slots: R-slot 3 is at byte 1 + 16 + 3 = 20, the last of the 21.
        // Changing a slot count means changing kStatusRowSize too.
        for (int s = 0; s < kRSlots; ++s)
            visit(false, static_cast<unsigned char>(s), node.rSlotType[s], node.rSlotStatus[s],
                  row[1 + kCSlots + s]);
    }
    return changes;
}

bool pollGate(std::atomic<int> &counter, bool connected)
{
    const int value = counter.load();
    if (value <= 2 || !connected) {
        // From 0 with the view connected, three calls return false and the fourth, at 3, returns
        // true. Calls without a connection count as well, so the gate may open on the first tick
        // after connecting. Counting stops at INT_MAX, since one more step would wrap to a
        // negative number and shut the gate.
        if (value < INT_MAX)
            counter.fetch_add(1);
        return false;
    }
    return true;
}

}  // namespace eventlines

// The message log's lines without a window: frame, bound, event texts, span
// alarm decoding and the board-status monitor's comparison.
#include "eventlines.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>

namespace {

using eventlines::LogLine;

// Stands at the front of each message. The tables below leave it out and hold only what follows,
// which is why their texts begin with a blank where the message has one after the marker.
const char kMarker[] = "&nbsp;&nbsp;&lt;&gt;&nbsp;&nbsp;";

QString marked(const char *rest) { return QString::fromLatin1(kMarker) + QString::fromLatin1(rest); }

// Turns a QString into a std::string, so it compares with plain literals and googletest prints it
// readably.
std::string str(const QString &s) { return s.toStdString(); }

// Makes an event with the given header fields. The whole struct is zeroed first, so the payload
// pointer is null unless a test fills it in, and result 0 stands for success.
OAM_EVT_DATA eventHead(uint8_t type, uint8_t node, uint8_t board, int32_t result = 0, uint8_t index = 255)
{
    OAM_EVT_DATA evt;
    std::memset(&evt, 0, sizeof evt);
    evt.brdType = type;
    evt.nodeNo = node;
    evt.brdNo = board;
    evt.index = index;
    evt.result = result;
    return evt;
}

// ---- the line frame and the list --------------------------------------------------

TEST(LogLineFrame, ColourTimeMessageAndClose)
{
    // The expected clock time is in UTC, so the zone is fixed first; tzset makes the C library
    // take up the new value. The setting stays for the rest of the process.
    setenv("TZ", "UTC0", 1);
    tzset();
    const std::time_t when = 1700000000;  // 2023-11-14 22:13:20 UTC
    // Orders 0, 1 and 2 have their own colours; 7 shows that an order outside that range falls
    // back to the blue of order 0.
    const struct {
        int order;
        const char *tag;
    } cases[] = {
        {0, "<font color=blue>"}, {1, "<font color=goldenrod>"}, {2, "<font color=red>"}, {7, "<font color=blue>"}};
    const QString msg = marked(" Span[1:2:3]Status:Working");
    for (const auto &c : cases) {
        // The message goes into the frame unchanged. Its &nbsp; and &lt; are already markup, and
        // escaping them again would show them as plain text in the log.
        EXPECT_EQ(str(eventlines::buildLine(msg, c.order, when)),
                  std::string(c.tag) + "[11/14/2023 &nbsp;&nbsp;&nbsp; 22:13:20]" + str(msg) + "</font>")
            << c.order;
    }
    // Single-digit fields are padded.
    EXPECT_EQ(str(eventlines::timeStamp(1000000000 - 86400 * 250)), "[01/02/2001 &nbsp;&nbsp;&nbsp; 01:46:40]");
}

TEST(LogList, KeepsTenThousandNewestFirst)
{
    QStringList list;
    const int total = eventlines::kMaxLogLines + 1;
    // The total above is derived from the constant, so this line is what fixes the limit itself.
    // With 10001 lines numbered 0 to 10000, exactly one has to go.
    ASSERT_EQ(eventlines::kMaxLogLines, 10000);
    for (int i = 0; i < total; ++i)
        eventlines::prependLine(list, QString::number(i));
    ASSERT_EQ(list.size(), 10000);
    EXPECT_EQ(list.first(), QString::number(total - 1));  // newest at the top
    EXPECT_EQ(list.last(), QStringLiteral("1"));          // line 0, the oldest, went
    EXPECT_EQ(list.at(1), QString::number(total - 2));

    // The third argument replaces the default limit. With 2, the list goes from a to b, a and then
    // to c, b, the oldest line dropping off the end.
    QStringList small;
    for (const char *line : {"a", "b", "c"})
        eventlines::prependLine(small, QString::fromLatin1(line), 2);
    EXPECT_EQ(small, (QStringList{"c", "b"}));
}

// Placeholders are ranked by number, not by position, and the first argument goes to the lowest
// one wherever it occurs. In "[N=%2 B=%3]" the lowest is %2, so it takes "1"; in "%10 %9" the 9
// ranks first and takes "nine". A placeholder with no argument left stays as written, and so does
// a percent sign without a number.
TEST(Placeholders, LowestNumberFirstAndSinglePass)
{
    const struct {
        const char *pattern;
        QStringList args;
        const char *expected;
    } cases[] = {
        {"[N=%2 B=%3]", {"1", "3"}, "[N=1 B=3]"},
        {"%1 and %1", {"x"}, "x and x"},
        {"IP:%1 Status:%2", {"%2%1", "0"}, "IP:%2%1 Status:0"},  // arguments are not scanned again
        {"Out of service %1", {""}, "Out of service "},
        {"%1 %2", {"only"}, "only %2"},
        {"%10 %9", {"nine", "ten"}, "ten nine"},
        {"100% sure %", {"x"}, "100% sure %"},
    };
    // A single pass matters when an argument itself contains a percent sign. Chained QString::arg
    // calls would turn the third case into "IP:%20 Status:%2", because the second call would find
    // the %1 that came in with the address.
    for (const auto &c : cases)
        EXPECT_EQ(str(eventlines::fillPlaceholders(QString::fromLatin1(c.pattern), c.args)), c.expected) << c.pattern;
}

// ---- span alarms ----------------------------------------------------------------------

TEST(SpanAlarm, DecodesBothTables)
{
    // The board number picks the table: the rows up to 7 read the plain span alarms, those from 8
    // on the VC-12 ones. The same bytes can therefore mean different things: 0x01 in the first
    // byte is LOLITC on board 7 but VC-12 REI on board 8, and 0x10 in the second byte is no alarm
    // on board 3 but VC-12 V5 on board 8. Bits 0x40 and 0x80 share one BIP2 entry, so 0xC0 lists
    // it once.
    const struct {
        unsigned char board, alarm0, alarm1;
        const char *status;
        int order;
    } cases[] = {
        {2, 0x00, 0x00, "Working", 0},
        {1, 0x90, 0x00, "Out of service(&nbsp;&nbsp;RLOS(Rx Loss Of Sync)&nbsp;&nbsp;RYEL(Receive yellow alarm))", 2},
        {9, 0x40, 0x00, "Out of service(VC-12 BIP2 &nbsp;)", 2},
        {9, 0x80, 0x00, "Out of service(VC-12 BIP2 &nbsp;)", 2},
        {9, 0xC0, 0x00, "Out of service(VC-12 BIP2 &nbsp;)", 2},
        {3, 0x00, 0x10, "Working", 0},
        {8, 0x00, 0x10, "Out of service(VC-12 V5 &nbsp;)", 2},
        {8, 0x21, 0x00, "Out of service(VC-12 REI &nbsp;VC-12 RFU &nbsp;)", 2},
        {7, 0x01, 0x00, "Out of service(&nbsp;&nbsp;LOLITC(Lost of line interface transmit clock))", 2},
        {8, 0x01, 0x00, "Out of service(VC-12 REI &nbsp;)", 2},
        {0, 0x00, 0xF9,
         "Out of service(&nbsp;&nbsp;RLOSC(Rx Loss Of Sync Clear)&nbsp;&nbsp;RYELC(Receive Yellow alarm Clear))", 2},
        {12, 0x1E, 0x01,
         "Out of service(VC-12 RDI &nbsp;VC-12 LOP &nbsp;VC-12 TIM &nbsp;VC-12 PSLM &nbsp;VC-12 V5 &nbsp;)", 2},
        {5, 0x26, 0x06,
         "Out of service(&nbsp;&nbsp;TOCD(Transmit open-circuit detector)&nbsp;&nbsp;TCLE(Transmit current limit "
         "exceeded)&nbsp;&nbsp;FRCL(Framer Receive Carrier Loss)&nbsp;&nbsp;FRCLC(Framer Receive Carrier Loss "
         "Clear)&nbsp;&nbsp;RUA1C(Receive unframed all ones Clear))",
         2},
    };
    for (const auto &c : cases) {
        // The order follows from the text: with no alarm listed it is "Working" and 0, with at
        // least one it is "Out of service" and 2.
        const eventlines::SpanStatus status = eventlines::decodeSpanAlarm(c.board, c.alarm0, c.alarm1);
        EXPECT_EQ(str(status.text), c.status) << int(c.board) << " " << int(c.alarm0) << " " << int(c.alarm1);
        EXPECT_EQ(status.order, c.order) << int(c.board);

        // The finished line must carry the same status text and order as the decoder gives for
        // these bytes, with node, board and span in front.
        const LogLine line = eventlines::spanAlarmLine(4, c.board, 17, c.alarm0, c.alarm1);
        EXPECT_EQ(str(line.text), str(marked(" Span[4:") + QString::number(c.board) + ":17]Status:") + c.status);
        EXPECT_EQ(line.order, c.order);
    }
}

// ---- event lines --------------------------------------------------------------------

// A result code with a reason of its own, and one no table names.
constexpr int kTimedOut = -4096;
// Too large for 16 bits, so it takes the "Unknown error code" wording and not the one for an
// unnamed MC result. The text shows all 32 bits in two's complement: 4294967296 - 987654 is
// 0xfff0edfa.
constexpr int kNoText = -987654;

// The reason is the console's, in its language, never Telvord's Chinese text.
TEST(EventLines, ResultEventsNameTheReasonInTheConsolesLanguage)
{
    // The bare reason, without its "Reason:" lead, because the line brings its own "failure for["
    // in front.
    const std::string reason = "time out.";
    const std::string noText = "Unknown error code[0Xfff0edfa] please communication with varko corporation";
    // Stands in for the lookup of an M3G board's name. It builds the name from its arguments, so
    // "M3G-3-9" in the type 14 row proves that node and board arrive in that order.
    const eventlines::M3gNameFn m3gName = [](unsigned char node, unsigned char board) {
        return QStringLiteral("M3G-%1-%2").arg(node).arg(board);
    };
    const struct {
        // Each row holds a call instead of a finished line, since the builders take different
        // arguments. Rows that need m3gName capture it by reference, which is sound because the
        // table is used up within this test.
        std::function<LogLine()> make;
        std::string text;
        int order;
    } cases[] = {
        {[] { return eventlines::fileTransferLine(eventHead(1, 0, 0, 0)); }, " Filetransfer Success!", 0},
        {[] { return eventlines::fileTransferLine(eventHead(1, 0, 0, kTimedOut)); },
         " Filetransfer failure for[" + reason + "]", 2},
        {[] { return eventlines::fileTransferLine(eventHead(1, 0, 0, -537)); }, " Filetransfer failure for[Device busy]", 2},
        {[] { return eventlines::fileTransferLine(eventHead(1, 0, 0, kNoText)); }, " Filetransfer failure for[" + noText + "]", 2},
        {[&] { return eventlines::updateFirmwareLine(eventHead(3, 2, 1, 0), m3gName); },
         " PRI Board[2:1]Update firmware Status:Success!", 0},
        {[&] { return eventlines::updateFirmwareLine(eventHead(0, 6, 0, kTimedOut), m3gName); },
         " Mother Board[6:0]Update firmware Status:failure for[" + reason + "]", 2},
        {[&] { return eventlines::updateFirmwareLine(eventHead(5, 1, 2, 0), m3gName); },
         " [1:2]Update firmware Status:Success!", 0},  // TRUNK has no name
        {[&] { return eventlines::updateFirmwareLine(eventHead(14, 3, 9, 0), m3gName); },
         " M3G-3-9[3:9]Update firmware Status:Success!", 0},
        {[&] { return eventlines::updateFirmwareLine(eventHead(6, 0, 4, 0), m3gName); },
         " SIP Board[0:4]Update firmware Status:Success!", 0},
        {[] { return eventlines::getUserLine(eventHead(0, 3, 0, 0)); },
         " RUV Node[3]Get User's Information Success!", 0},
        {[] { return eventlines::getUserLine(eventHead(0, 3, 0, kTimedOut)); },
         " RUV Node[3]Get User's Information failure for[" + reason + "]", 2},
        {[] { return eventlines::getLogLine(eventHead(0, 0, 0, 0)); }, " Get Log File Success!", 0},
        {[] { return eventlines::getLogLine(eventHead(0, 0, 0, kNoText)); }, " Get Log File failure for[" + noText + "]", 2},
    };
    // A result of 0 gives the success text and order 0. Any other result here gives the reason in
    // brackets and order 2, which the frame shows in red.
    for (const auto &c : cases) {
        const LogLine line = c.make();
        EXPECT_EQ(str(line.text), kMarker + c.text);
        EXPECT_EQ(line.order, c.order) << c.text;
    }
}

TEST(EventLines, IndicationsReadTheirPayloads)
{
    // The copy goes to the address of the payload member itself, not to what it points at. The
    // builder has to read it the same way; following the pointer would use a state of 0 or 1 as an
    // address.
    auto sip = [](uint8_t node, uint8_t board, uint8_t state) {
        OAM_EVT_DATA evt = eventHead(6, node, board);
        std::memcpy(&evt.payload, &state, 1);  // the state stands in the pointer's first byte
        return eventlines::sipStackLine(evt);
    };
    // The overheat flag alone decides between order 2 and 0 in these rows, not the temperature: -5
    // with the flag set is red, 41 without it is blue. The value is signed and keeps its minus
    // sign.
    auto temp = [](uint8_t node, uint8_t det, uint8_t overheat, int32_t value) {
        TEMPDET_VALUE v{det, overheat, value};
        return eventlines::tempDetLine(eventHead(0, node, 0), v);
    };
    // For an SS7 link only state 1 counts as working; 0 and 2 both read "Out of service". This
    // differs from the D channel below, where 3 is working as well.
    auto s7 = [](uint8_t state) {
        S7LINK_ALARM_ITEM item{2, 5, 11, state};
        return eventlines::s7LinkLine(eventHead(4, 1, 3), item);
    };
    auto dch = [](uint8_t state) {
        // The payload's own node (7) is not shown: the event's node is.
        DCH_ALARM_ITEM item{7, 5, 4, 16, 9, state};
        // Node 2 and board 1 in the header give "PRI Board[2:1]" and also N=2, while B, S, TS and
        // ID come from the item.
        return eventlines::dchLine(eventHead(3, 2, 1), item);
    };
    // The name before the bracket follows the event's board type: 2 gives BT_XOIP, 1 gives BT_DSP,
    // and 9 has no name and leaves the place empty. State 0 is red, and the other states tried
    // here are blue.
    auto gateway = [](uint8_t type, const char *ip, uint8_t state) {
        GATEWAY_STATUS gw;
        std::memset(&gw, 0, sizeof gw);
        // The copy is cut to the size of the field and adds no terminating zero. A shorter address
        // is ended by the zeroed struct, but one that fills the field has no end mark, so the
        // reader must stop at the field's size.
        std::memcpy(gw.Ip, ip, std::min(std::strlen(ip), sizeof gw.Ip));
        gw.State = state;
        return eventlines::gatewayStatusLine(eventHead(type, 1, 6), gw);
    };
    // State 2 means working and 1 out of service. The name is handed in ready made, since this
    // builder takes no event head.
    auto m3g = [](uint8_t st, uint32_t count) {
        M3GED_BRD_CONN_STATUS s{4, 2, 7, 0, st, count};
        return eventlines::m3gConnLine(s, QStringLiteral("MGW_M3G"));
    };
    // An address of 32 characters has to appear in full, with neither a lost last character nor
    // bytes of the next field behind it.
    const std::string ip32(32, '9');
    const struct {
        std::function<LogLine()> make;
        std::string text;
        int order;
    } cases[] = {
        {[&] { return sip(1, 3, 0); }, " SIPSTACK DEACTIVE:&nbsp;&harr;&nbsp;[N=1 B=3]", 2},
        {[&] { return sip(0, 2, 1); }, " SIPSTACK ACTIVE:&nbsp;&harr;&nbsp;[N=0 B=2]", 0},
        {[&] { return temp(5, 2, 1, -5); }, " NodeNo:5 TempDetNo:2 CurrTemp:-5;", 2},
        {[&] { return temp(0, 255, 0, 41); }, " NodeNo:0 TempDetNo:255 CurrTemp:41;", 0},
        {[&] { return s7(1); }, " SS7 Board[1:3] &nbsp;&nbsp;Stack[ID=2 LinksetID=5 LinkID=11]Status:Working", 0},
        {[&] { return s7(0); }, " SS7 Board[1:3] &nbsp;&nbsp;Stack[ID=2 LinksetID=5 LinkID=11]Status:Out of service ",
         2},
        {[&] { return s7(2); }, " SS7 Board[1:3] &nbsp;&nbsp;Stack[ID=2 LinksetID=5 LinkID=11]Status:Out of service ",
         2},
        {[&] { return dch(0); }, " PRI Board[2:1] &nbsp;&nbsp;DCH[N=2 B=5 S=4 TS=16 ID=9]Status:Out of service ", 2},
        {[&] { return dch(3); }, " PRI Board[2:1] &nbsp;&nbsp;DCH[N=2 B=5 S=4 TS=16 ID=9]Status:Working", 0},
        {[&] { return gateway(2, "10.0.0.1", 0); },
         " Gateway Status:&nbsp;&harr;&nbsp;BT_XOIP[N=1 B=6] IP:10.0.0.1 Status:0", 2},
        {[&] { return gateway(9, "1.2.3.4%1", 3); },
         " Gateway Status:&nbsp;&harr;&nbsp;[N=1 B=6] IP:1.2.3.4%1 Status:3", 0},
        {[&] { return gateway(1, ip32.c_str(), 1); },
         " Gateway Status:&nbsp;&harr;&nbsp;BT_DSP[N=1 B=6] IP:" + ip32 + " Status:1", 0},
        {[&] { return m3g(2, 4000000000u); }, " M3GC[4]&nbsp;&harr;&nbsp;MGW_M3G[N=2 B=7 Cnt=4000000000]Status:Working",
         0},
        {[&] { return m3g(1, 3); }, " M3GC[4]&nbsp;&harr;&nbsp;MGW_M3G[N=2 B=7 Cnt=3]Status:Out of Service", 2},
    };
    for (const auto &c : cases) {
        const LogLine line = c.make();
        EXPECT_EQ(str(line.text), kMarker + c.text);
        EXPECT_EQ(line.order, c.order) << c.text;
    }
}

// ---- board-status monitor ---------------------------------------------------------------

class BoardMonitor : public ::testing::Test {
protected:
    // Slots that SetUp does not fill keep their defaults, and the tests rely on these counting as
    // empty.
    eventlines::NodeBoards nodes[8];
    // The last status seen for each place of each node. Entry 0 is the mother board, C slots start
    // at 1 and R slots at 17, so C3 is entry 4 and R2 is entry 19. The comparison reads this table
    // and also updates it.
    unsigned char last[8][21];

    void SetUp() override
    {
        // 255 stands for "nothing seen yet". It differs from every real status, so the first
        // comparison reports each fitted board.
        std::memset(last, 255, sizeof last);
        // Node 0 is absent although its table holds boards.
        nodes[0].mbStatus = 4;
        // A working DSP in C0 that would be reported if the present flag were not checked first.
        nodes[0].cSlotType[0] = 1;
        nodes[0].cSlotStatus[0] = 4;
        // Node 1: mother board working, DSP in C3, an M3G (MGW_M3G) in C5,
        // SS7 in R2.
        nodes[1].present = true;
        nodes[1].mbStatus = 4;
        nodes[1].cSlotType[3] = 1;
        nodes[1].cSlotStatus[3] = 4;
        nodes[1].cSlotType[5] = 14;
        // The subtype picks the shown name, so this board reads "MGW_M3G" while its type stays 14
        // in the signal.
        nodes[1].m3gSubType[5] = 1;
        nodes[1].cSlotStatus[5] = 1;
        nodes[1].rSlotType[2] = 4;
        nodes[1].rSlotStatus[2] = 4;
        // Node 2: only its mother board, failing to boot.
        nodes[2].present = true;
        nodes[2].mbStatus = 5;
    }

    // One expected change. Node, board, type and status count only when signal is true; the mother
    // board rows have it false and are judged by their line alone.
    struct Expected {
        bool signal;
        int node, board, type, status;
        std::string text;
        int order;
    };
    static void check(const std::vector<eventlines::BoardChange> &got, const std::vector<Expected> &want)
    {
        // The sizes must match before the loop indexes both lists. A failed ASSERT leaves this
        // helper but not the test that called it.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE(want[i].text);
            EXPECT_EQ(got[i].signal, want[i].signal);
            if (want[i].signal) {
                EXPECT_EQ(got[i].node, want[i].node);
                EXPECT_EQ(got[i].board, want[i].board);
                EXPECT_EQ(got[i].type, want[i].type);
                EXPECT_EQ(got[i].status, want[i].status);
            }
            EXPECT_EQ(str(got[i].line.text), kMarker + want[i].text);
            EXPECT_EQ(got[i].line.order, want[i].order);
        }
    }
};

// Changes come node by node: first the mother board, then the C slots, then the R slots. The
// number after the colon counts within its own row of slots, so the SS7 board in R2 reads [1:2]
// although its status is kept in entry 19.
TEST_F(BoardMonitor, FirstTickLogsEveryFittedBoardOnce)
{
    check(eventlines::compareBoardStatus(nodes, last),
          {
              {false, 1, 0, 0, 4, "Mother Board[1]Status:Working", 0},
              {true, 1, 3, 1, 4, "DSP Board [1:3]Status:Working", 0},
              {true, 1, 5, 14, 1, "MGW_M3G [1:5]Status:Link failure", 2},
              {true, 1, 2, 4, 4, "SS7 Board [1:2]Status:Working", 0},
              {false, 2, 0, 0, 5, "Mother Board[2]Status:Boot Failure[TFFS ERROR]", 2},
          });
    // Reporting a status also stores it, which is why the second call further down returns
    // nothing.
    EXPECT_EQ(last[1][0], 4);
    EXPECT_EQ(last[1][1 + 3], 4);
    EXPECT_EQ(last[1][17 + 2], 4);
    EXPECT_EQ(last[2][0], 5);
    for (unsigned char b : last[0])
        EXPECT_EQ(b, 255);  // absent node untouched
    EXPECT_EQ(last[1][1 + 4], 255);  // empty slot untouched
    EXPECT_TRUE(eventlines::compareBoardStatus(nodes, last).empty());  // nothing changed since
}

TEST_F(BoardMonitor, ChangeGivesOneSignalAndOneRedLine)
{
    // This first comparison just fills the stored table. Its changes are dropped, so the checks
    // that follow see one changed slot and nothing else.
    eventlines::compareBoardStatus(nodes, last);
    nodes[1].cSlotStatus[3] = 1;
    check(eventlines::compareBoardStatus(nodes, last), {{true, 1, 3, 1, 1, "DSP Board [1:3]Status:Link failure", 2}});
    nodes[1].cSlotStatus[3] = 4;
    check(eventlines::compareBoardStatus(nodes, last), {{true, 1, 3, 1, 4, "DSP Board [1:3]Status:Working", 0}});
}

TEST_F(BoardMonitor, PulledBoardKeepsItsLastStatus)
{
    // The stored statuses are now 4 for the DSP in C3 and 5 for node 2's mother board. Both have
    // to survive the removal below.
    eventlines::compareBoardStatus(nodes, last);
    // A slot type of 255 means empty, so the slot is skipped and its 255 status is not taken for a
    // change. Node 2 is skipped through its present flag, although its status has moved from 5 to
    // 3.
    nodes[1].cSlotType[3] = 255;
    nodes[1].cSlotStatus[3] = 255;
    nodes[2].present = false;
    nodes[2].mbStatus = 3;
    EXPECT_TRUE(eventlines::compareBoardStatus(nodes, last).empty());
    EXPECT_EQ(last[1][1 + 3], 4);
    EXPECT_EQ(last[2][0], 5);
    // Fitted again with the same status: still nothing to say.
    nodes[1].cSlotType[3] = 1;
    // The slot is compared with the 4 stored before the board was pulled, so no line appears. A
    // different status would count as a change.
    nodes[1].cSlotStatus[3] = 4;
    EXPECT_TRUE(eventlines::compareBoardStatus(nodes, last).empty());
}

// After a reconnect the model's records read 255 until the MC answers: that
// is no status, so the monitor neither logs it nor forgets the last one.
TEST_F(BoardMonitor, RecordNotYetAnsweredGivesNoLine)
{
    eventlines::compareBoardStatus(nodes, last);
    // A copy of the whole table, so the later memcmp covers all 8 x 21 entries and not just the
    // three places set to 255.
    unsigned char stored[8][21];
    std::memcpy(stored, last, sizeof last);
    nodes[1].mbStatus = 255;
    // Unlike a pulled board, this slot still has its type and is not skipped as empty. The 255 in
    // the status alone must keep it quiet.
    nodes[1].cSlotStatus[3] = 255;  // the type stays known
    nodes[1].rSlotStatus[2] = 255;
    EXPECT_TRUE(eventlines::compareBoardStatus(nodes, last).empty());
    EXPECT_EQ(std::memcmp(last, stored, sizeof last), 0);
    // Answered again as before: still nothing; a real change is logged.
    nodes[1].mbStatus = 4;
    nodes[1].cSlotStatus[3] = 4;
    nodes[1].rSlotStatus[2] = 1;
    // Mother board and DSP match their stored 4 again, so just R2 is reported, from 4 to 1. Had
    // the 255s been stored, all three would show up here.
    check(eventlines::compareBoardStatus(nodes, last), {{true, 1, 2, 4, 1, "SS7 Board [1:2]Status:Link failure", 2}});
}

// The gate answers whether a tick may do its work. With the link up, a counter below 3 is raised
// by one and the tick is skipped: 0, 1 and 2 give false and leave it at 3, and from then on ticks
// pass.
TEST(PollGate, PauseSilencesThreeTicksAndDisconnectSilencesAll)
{
    std::atomic<int> counter{0};  // as pauseStatusPolling leaves it
    const bool expected[] = {false, false, false, true, true};
    for (std::size_t tick = 0; tick < std::size(expected); ++tick)
        EXPECT_EQ(eventlines::pollGate(counter, true), expected[tick]) << tick;
    EXPECT_EQ(counter.load(), 3);  // working ticks leave it alone

    // Without a link the answer is false whatever the counter says, but each tick still adds one,
    // so five ticks take it from 10 to 15.
    std::atomic<int> idle{10};
    for (int tick = 0; tick < 5; ++tick)
        EXPECT_FALSE(eventlines::pollGate(idle, false));
    EXPECT_EQ(idle.load(), 15);  // keeps climbing while the link is down
    // The counter is already past 3, so work resumes on the first tick with the link back, with no
    // extra pause.
    EXPECT_TRUE(eventlines::pollGate(idle, true));
}

}  // namespace

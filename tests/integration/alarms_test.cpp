// Alarm indications from the stand-in MC through the whole library: each is
// answered with its general response, and every item of an accepted one
// arrives as an event with the right head and payload; a refused one makes
// no event at all.
#include "alarms.h"
#include "lib_rig.h"
#include "server.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using mcsim::Bytes;
using mcsim::Indication;

constexpr auto kWait = 3s;
// No test sends an alarm for this stack id, so an event that carries it can only be the marker.
constexpr uint8_t kMarkStack = 0xEE;  // stack id of the marker indication

using rig::WaitUntil;

// One event as the getters give it.
struct Evt {
    // The -1 values stay if a getter is not reached, and an event without a complete head keeps
    // the zeros below and an empty payload.
    int type = -1;
    int mcNo = -1;
    uint8_t brdType = 0, node = 0, brd = 0, index = 0;
    int32_t result = 0;
    Bytes payload;
};

// Lets gtest print a failed comparison in readable form. The casts to int keep the uint8_t fields
// from being printed as characters.
std::ostream &operator<<(std::ostream &os, const Evt &e)
{
    os << "{type " << e.type << ", mc " << e.mcNo << ", bt " << int(e.brdType) << ", n " << int(e.node) << ", b "
       << int(e.brd) << ", i " << int(e.index) << ", result " << e.result << ", payload " << mcsim::HexText(e.payload)
       << "}";
    return os;
}

bool operator==(const Evt &a, const Evt &b)
{
    return a.type == b.type && a.mcNo == b.mcNo && a.brdType == b.brdType && a.node == b.node && a.brd == b.brd &&
           a.index == b.index && a.result == b.result && a.payload == b.payload;
}

// The next event, with its payload found through the head's pointer.
std::optional<Evt> NextEvent(std::chrono::milliseconds timeout = kWait)
{
    // Anything but 0 counts as no event, in practice the time-out. The getters then describe the
    // event just taken, so all of it is copied before the next wait.
    if (OAM_sr_waitevt(static_cast<int>(timeout.count())) != 0)
        return std::nullopt;
    Evt e;
    e.type = OAM_sr_getevttype();
    e.mcNo = OAM_sr_getevtmcno();
    const int len = OAM_sr_getevtlen();
    const auto *data = static_cast<const uint8_t *>(OAM_sr_getevtdatap());
    // Too short for a head, so only type and MC number are filled in; the link event that SetUp
    // waits for needs no more than its type.
    if (!data || len < static_cast<int>(sizeof(OAM_EVT_DATA)))
        return e;
    OAM_EVT_DATA head;
    // Copied out instead of read through a cast pointer, which would need data to be aligned for
    // the struct.
    std::memcpy(&head, data, sizeof head);
    e.brdType = head.brdType;
    e.node = head.nodeNo;
    e.brd = head.brdNo;
    e.index = head.index;
    e.result = head.result;
    const size_t n = static_cast<size_t>(len) - sizeof head;
    if (n > 0) {
        // The payload sits right behind the head, and the head says so.
        EXPECT_EQ(head.payload, data + sizeof head);
        const auto *p = static_cast<const uint8_t *>(head.payload);
        e.payload.assign(p, p + n);
    }
    return e;
}

// Gives the bytes of v as they lie in memory, since an event's payload is a struct in host order.
// T must be plain data without padding, or the comparison would depend on undefined bytes.
template <class T>
Bytes HostBytes(const T &v)
{
    Bytes b(sizeof v);
    std::memcpy(b.data(), &v, sizeof v);
    return b;
}

// The head's index carries the span number here, while the D-channel and SS7 events have 255 in
// that place.
Evt SpanEvt(uint8_t node, uint8_t brd, uint8_t span, SPAN_ALARM_BITS bits)
{
    return {EVT_SPAN_ALARM, 1, 5, node, brd, span, 0, HostBytes(bits)};
}

// node and brd come from the head of the message, and the item has a node and board of its own, so
// the two can be told apart.
Evt DchEvt(uint8_t node, uint8_t brd, const mcsim::DchAlarm &a)
{
    const DCH_ALARM_ITEM item{a.node, a.board, a.span, a.timeSlot, a.dchId, a.alarm};
    return {EVT_DCH_ALARM, 1, 3, node, brd, 255, 0, HostBytes(item)};
}

// Stack and link set appear once in the message but are repeated in the payload of each event. The
// stack is the first payload byte, by which EventsUpToMarker knows its marker.
Evt S7Evt(uint8_t node, uint8_t brd, uint8_t stack, uint8_t linkSet, mcsim::S7LinkAlarm a)
{
    const S7LINK_ALARM_ITEM item{stack, linkSet, a.link, a.alarm};
    return {EVT_S7LINK_ALARM, 1, 4, node, brd, 255, 0, HostBytes(item)};
}

// For encoders that return a list where one message is expected. An empty list fails the test but
// gives back an empty indication, as front() on it would be undefined.
Indication One(std::vector<Indication> v)
{
    EXPECT_EQ(v.size(), 1u);
    return v.empty() ? Indication{} : v.front();
}

// A body written by hand, for messages the encoders would never make.
Indication Raw(uint16_t mt, const std::function<void(mcsim::Writer &)> &fill)
{
    // The count and the items are written independently, so a body can claim more than it carries.
    mcsim::Writer w;
    fill(w);
    return {mt, w.take()};
}

// Starts library and server, and leaves a test with a working link and an empty event queue.
class AlarmIndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("alarms", 0));
        lib_.mc.start();
        ASSERT_EQ(lib_.Init(), 0);
        // The link event has to be taken off the queue here, or it would turn up as the first
        // event of the first case.
        std::optional<Evt> ok = NextEvent(5s);
        ASSERT_TRUE(ok.has_value());
        ASSERT_EQ(ok->type, EVT_MC_LINKOK);
        const auto conn = lib_.mc.waitForConnection(2s);
        ASSERT_TRUE(conn.has_value());
        conn_ = *conn;
    }

    void TearDown() override
    {
        lib_.Finish();
    }

    // Sends ind and returns the verdict of its general response.
    std::optional<int16_t> Send(const Indication &ind)
    {
        // The serial number ties the answer to this very indication. No value comes back if it
        // could not be sent or no answer came within kWait; that equals neither 0 nor -1, so the
        // caller's check fails.
        const auto sn = lib_.mc.injectIndication(conn_, ind.mt, ind.body);
        if (!sn)
            return std::nullopt;
        return lib_.mc.waitGeneralResp(conn_, ind.mt, *sn, kWait);
    }

    // Every event up to the marker sent behind the last indication: the
    // dispatcher takes one link's messages in order and the queue keeps it,
    // so nothing the indications made can come after the marker.
    std::vector<Evt> EventsUpToMarker()
    {
        // The marker is a valid SS7 alarm, so it also shows that the link still works after a
        // refused indication.
        const mcsim::S7LinkAlarm mark{0, 1};
        EXPECT_EQ(Send(One(mcsim::EncodeS7LinkAlarms(0, 0, kMarkStack, kMarkStack, {&mark, 1}))), 0);
        std::vector<Evt> got;
        for (;;) {
            // Ends at the marker, which is not part of the result, or after kWait without an
            // event; then the test fails but the events so far are still returned for the
            // comparison.
            std::optional<Evt> e = NextEvent();
            if (!e) {
                ADD_FAILURE() << "the marker event never came";
                return got;
            }
            if (e->type == EVT_S7LINK_ALARM && !e->payload.empty() && e->payload[0] == kMarkStack)
                return got;
            got.push_back(*e);
        }
    }

    rig::LibRig lib_;
    mcsim::ConnId conn_ = 0;
};

// The indications go out in order, and events is the full sequence they must produce together.
struct AcceptCase {
    const char *name;
    std::vector<Indication> inds;
    std::vector<Evt> events;
};

// A span alarm of 974 bytes: 239 items and four bytes of padding.
AcceptCase LargestSpanAlarm()
{
    std::vector<mcsim::SpanAlarm> items;
    std::vector<Evt> events;
    // Boards stay below 8 and the alarm words below 256, so neither the cut to the low byte nor
    // the mask changes a value, and each event carries plain i.
    for (uint8_t i = 0; i < 239; ++i) {
        items.push_back({static_cast<uint8_t>(i % 8), static_cast<uint8_t>(i / 8), i});
        events.push_back(SpanEvt(6, i % 8, i / 8, i));
    }
    Indication ind = One(mcsim::EncodeSpanAlarms(6, items));
    // 12 bytes of header, 2 of node and count and 239 items of 4 bytes make 970; these four bring
    // the message to 974.
    ind.body.insert(ind.body.end(), 4, 0);
    EXPECT_EQ(ind.body.size() + 12, 974u);
    return {"span alarm of 974 bytes", {ind}, events};
}

// A D-channel state of 5999 bytes: one item and padding.
AcceptCase LargestDchStatus()
{
    const mcsim::DchAlarm a{7, 2, 1, 16, 9, 1};
    Indication ind = One(mcsim::EncodeDchAlarms(7, 2, {&a, 1}));
    // The header takes 12 of the 5999 bytes. The item count stays 1, so the zeros behind the first
    // 9 body bytes must not become events.
    ind.body.resize(5999 - 12, 0);
    return {"D-channel state of 5999 bytes", {ind}, {DchEvt(7, 2, a)}};
}

TEST_F(AlarmIndTest, AcceptedIndicationsBecomeOneEventPerItem)
{
    const std::vector<mcsim::SpanAlarm> spanPair = {{1, 3, 0x0012}, {9, 0, 0x00FF}};
    // The event keeps the low byte, and from board 8 on only the bits in 0x17: 0x1234 on board 2
    // gives 0x34, 0x00FF on board 7 stays 0xFF, and 0xFFFF on board 8 gives 0x17.
    const std::vector<mcsim::SpanAlarm> spanBits = {{2, 4, 0x1234}, {7, 1, 0x00FF}, {8, 1, 0xFFFF}};
    const std::vector<mcsim::DchAlarm> dch = {{1, 3, 0, 16, 1, 0}, {1, 3, 1, 16, 2, 1}, {1, 3, 2, 15, 3, 0}};
    const std::vector<mcsim::S7LinkAlarm> links = {{0, 1}, {1, 0}};

    std::vector<AcceptCase> cases = {
        {"two span items, the second on a board of 8 or above",
         mcsim::EncodeSpanAlarms(2, spanPair),
         {SpanEvt(2, 1, 3, 0x0012), SpanEvt(2, 9, 0, 0x0017)}},
        {"only the low byte of the alarm word, masked from board 8 on",
         mcsim::EncodeSpanAlarms(0, spanBits),
         {SpanEvt(0, 2, 4, 0x0034), SpanEvt(0, 7, 1, 0x00FF), SpanEvt(0, 8, 1, 0x0017)}},
        {"three D-channels of PRI board 3",
         mcsim::EncodeDchAlarms(1, 3, dch),
         {DchEvt(1, 3, dch[0]), DchEvt(1, 3, dch[1]), DchEvt(1, 3, dch[2])}},
        {"two links of stack 1, link set 2",
         mcsim::EncodeS7LinkAlarms(4, 2, 1, 2, links),
         {S7Evt(4, 2, 1, 2, links[0]), S7Evt(4, 2, 1, 2, links[1])}},
        {"no items of any kind",
         {One(mcsim::EncodeSpanAlarms(7, {})), One(mcsim::EncodeDchAlarms(0, 0, {})),
          One(mcsim::EncodeS7LinkAlarms(0, 3, 0, 0, {}))},
         {}},
        {"bytes behind the last item are ignored",
         {Raw(mcsim::kMtS7AlarmInd, [](mcsim::Writer &w) { w.u8(3).u8(1).u8(5).u8(6).u8(1).u8(2).u8(0).fill(9, 0xAB); })},
         {S7Evt(3, 1, 5, 6, {2, 0})}},
        LargestSpanAlarm(),
        LargestDchStatus(),
    };

    for (const AcceptCase &c : cases) {
        SCOPED_TRACE(c.name);
        for (const Indication &ind : c.inds)
            EXPECT_EQ(Send(ind), 0);
        // Checked once for all indications of the case, so a missing, surplus or misplaced event
        // shows up alike.
        EXPECT_EQ(EventsUpToMarker(), c.events);
    }
}

struct RefuseCase {
    const char *name;
    Indication ind;
    const char *line;  // the error line's text, behind the link prefix
};

TEST_F(AlarmIndTest, RefusedIndicationsAreAnsweredWithMinusOneAndMakeNoEvent)
{
    // One item makes 12 + 2 + 4 = 18 bytes, so a pad of 975 - 18 lands one byte above the largest
    // accepted span alarm.
    const auto span = [](uint8_t node, uint8_t count, size_t items, size_t pad = 0) {
        return Raw(mcsim::kMtSpanAlarmInd, [=](mcsim::Writer &w) {
            w.u8(node).u8(count);
            for (size_t i = 0; i < items; ++i)
                w.u8(1).u8(static_cast<uint8_t>(i)).u16(0x0011);
            w.fill(pad, 0);
        });
    };
    // One item makes 12 + 3 + 6 = 21 bytes, so a pad of 6000 - 21 gives exactly 6000, one more
    // than LargestDchStatus.
    const auto dch = [](uint8_t node, uint8_t board, uint8_t count, size_t items, size_t pad = 0) {
        return Raw(mcsim::kMtDChStatusInd, [=](mcsim::Writer &w) {
            w.u8(node).u8(board).u8(count);
            for (size_t i = 0; i < items; ++i)
                w.u8(node).u8(board).u8(0).u8(16).u8(static_cast<uint8_t>(i)).u8(1);
            w.fill(pad, 0);
        });
    };
    const auto s7 = [](uint8_t node, uint8_t board, uint8_t count, size_t items) {
        return Raw(mcsim::kMtS7AlarmInd, [=](mcsim::Writer &w) {
            w.u8(node).u8(board).u8(1).u8(2).u8(count);
            for (size_t i = 0; i < items; ++i)
                w.u8(static_cast<uint8_t>(i)).u8(1);
        });
    };

    // Each row breaks one rule, so the log line shows which test caught it. The 240 items, for
    // instance, make 12 + 2 + 960 = 974 bytes, a length that is still accepted, and fail by their
    // number alone.
    const std::vector<RefuseCase> cases = {
        {"240 span items", span(0, 240, 240), "SpanAlarmInd>>> [MT=0x1446] SpanAlarmInd.ucSpanNum >= 240! \r\n"},
        {"span node 8", span(8, 1, 1), "SpanAlarmInd>>> [MT=0x1446] SpanAlarmInd.ucNodeNo >= 8! \r\n"},
        {"span alarm of 975 bytes", span(0, 1, 1, 975 - 18),
         "SpanAlarmInd>>> [MT=0x1446] message len error! \r\n"},
        {"span count 5 with 2 items", span(1, 5, 2), "SpanAlarmInd>>> [MT=0x1446] message len error! \r\n"},
        {"span alarm without its count", Raw(mcsim::kMtSpanAlarmInd, [](mcsim::Writer &w) { w.u8(0); }),
         "SpanAlarmInd>>> [MT=0x1446] message len error! \r\n"},
        {"PRI board 4", dch(0, 4, 3, 3), "DChStatusInd>>> [MT=0x1456] pDChStatusInd->ucPRIBoardNo >= 4! \r\n"},
        {"PRI node 8", dch(8, 0, 1, 1), "DChStatusInd>>> [MT=0x1456] pDChStatusInd->ucPRINodeNo >= 8! \r\n"},
        {"D-channel count 3 with 2 items", dch(2, 1, 3, 2), "DChStatusInd>>> [MT=0x1456] message len error! \r\n"},
        {"D-channel state of 6000 bytes", dch(2, 1, 1, 1, 6000 - 21),
         "DChStatusInd>>> [MT=0x1456] message len error! \r\n"},
        {"SS7 node 8", s7(8, 0, 1, 1), "S7AlarmInd>>> [MT=0x14b8] pS7AlarmInd->ucNodeNo >= 8! \r\n"},
        {"SS7 board 4", s7(0, 4, 1, 1), "S7AlarmInd>>> [MT=0x14b8] pS7AlarmInd->ucSs7BrdNo >= 4! \r\n"},
        {"link count 3 with 1 item", s7(0, 0, 3, 1), "S7AlarmInd>>> [MT=0x14b8] message len error! \r\n"},
        {"SS7 alarm without its count",
         Raw(mcsim::kMtS7AlarmInd, [](mcsim::Writer &w) { w.u8(0).u8(0).u8(1).u8(2); }),
         "S7AlarmInd>>> [MT=0x14b8] message len error! \r\n"},
    };

    for (const RefuseCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Send(c.ind), -1);
        EXPECT_EQ(EventsUpToMarker(), std::vector<Evt>{});
    }

    // One error line per refusal, with the link's number.
    ASSERT_EQ(OAM_Api_Uninit(), 0);
    // Read after the library has been shut down, so no line is still to come.
    const std::string log = lib_.LogText();
    for (const RefuseCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NE(log.find(std::string("ONetCom[01] ") + c.line), std::string::npos) << log;
    }
}

// A client that connects and never says a word.
class SilentClient {
public:
    explicit SilentClient(uint16_t port)
    {
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // connect is skipped when there is no socket, and ok() then reports the failure to the
        // test.
        ok_ = fd_ >= 0 && connect(fd_, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0;
    }
    ~SilentClient()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    // A copy would hold the same descriptor, and both destructors would close it.
    SilentClient(const SilentClient &) = delete;
    SilentClient &operator=(const SilentClient &) = delete;
    bool ok() const { return ok_; }

private:
    int fd_ = -1;
    bool ok_ = false;
};

TEST_F(AlarmIndTest, ModelAlarmsGoToEveryConnectionSplitToFitTheirKind)
{
    SilentClient other(lib_.mc.port());
    ASSERT_TRUE(other.ok());
    // connect can succeed before mcsim has taken the connection up, so the test waits for the
    // server's side of it.
    const auto otherConn = lib_.mc.waitForConnection(2s, conn_);
    ASSERT_TRUE(otherConn.has_value());

    // 300 alarm words on node 5 take two span alarm messages.
    mcsim::Node node;
    node.number = 5;
    ASSERT_TRUE(lib_.mc.network().putNode(node));
    std::vector<Evt> expected;
    for (unsigned i = 0; i < 300; ++i) {
        const mcsim::SpanAddr at{static_cast<uint8_t>(i / 8), static_cast<uint8_t>(i % 8)};
        // The low byte runs from 1 to 255, so no word is zero, and the 0x0100 must be gone from
        // the event. Span 0 of board 8 has i = 64 and the word 0x0141, of which the mask leaves
        // 0x01.
        const uint16_t alarm = static_cast<uint16_t>(0x0100 | (i % 255 + 1));
        ASSERT_TRUE(lib_.mc.network().setSpanAlarm(5, at, alarm));
        const auto bits = static_cast<SPAN_ALARM_BITS>(at.board >= 8 ? alarm & 0x17 : alarm & 0xFF);
        // An event is expected even where the mask leaves nothing: i = 71 is span 7 of board 8
        // with the word 0x0148, and 0x48 & 0x17 is 0.
        expected.push_back(SpanEvt(5, at.board, at.span, bits));
    }
    const std::vector<Indication> inds = mcsim::EncodeSpanAlarms(*lib_.mc.network().node(5));
    ASSERT_EQ(inds.size(), 2u);

    const size_t from = lib_.mc.recorder().size();
    // Two messages to two connections make four sent.
    EXPECT_EQ(mcsim::SendToAll(lib_.mc, inds), 4u);

    // Both reach the silent client too.
    mcsim::Match sentThere;
    sentThere.kind = mcsim::RecordKind::Sent;
    sentThere.conn = *otherConn;
    sentThere.mt = mcsim::kMtSpanAlarmInd;
    sentThere.from = from;
    EXPECT_TRUE(WaitUntil([&] { return lib_.mc.recorder().count(sentThere) == 2; }, kWait));

    // The library answers both with 0 and gets every word, in order.
    mcsim::Match answers;
    answers.kind = mcsim::RecordKind::Received;
    answers.conn = conn_;
    // The general response bears the type of the indication with the top bit set, here 0x9446 for
    // 0x1446.
    answers.mt = mcsim::kMtSpanAlarmInd | 0x8000;
    answers.from = from;
    ASSERT_TRUE(WaitUntil([&] { return lib_.mc.recorder().count(answers) == 2; }, kWait));
    for (const mcsim::Record &r : lib_.mc.recorder().find(answers))
        EXPECT_EQ(mcsim::Frame::decode(r.bytes).ret(), 0);
    // The marker goes to the library's connection behind both messages, so the 300 events must
    // come in the order of boards and spans across the split.
    EXPECT_EQ(EventsUpToMarker(), expected);
}

}  // namespace

#include "runtime/alarms.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>

#include <telvord.h>

#include "runtime/framing.h"
#include "runtime/log.h"
#include "runtime/producers.h"

namespace {

constexpr uint8_t kNodeCount = 8;        // nodes 0..7
constexpr uint8_t kSigBoardCount = 4;    // PRI and SS7 boards 0..3
constexpr uint8_t kSpanItemLimit = 240;  // a span alarm lists fewer items
constexpr uint8_t kWideBoard = 8;        // span boards from here on carry only these alarm bits:
constexpr uint16_t kWideBoardBits = 0x17;

// The shape of one counted-item indication.
struct IndShape {
    const char *name;      // log prefix
    uint32_t maxTotal;     // largest whole message
    uint32_t countOffset;  // where the item count sits
    uint32_t itemSize;
};

constexpr IndShape kSpanShape = {"SpanAlarmInd", SPAN_ALARM_IND_MAX, 13, 4};
constexpr IndShape kDchShape = {"DChStatusInd", DCH_STATUS_IND_MAX, 14, sizeof(DCH_ALARM_ITEM)};
constexpr IndShape kS7Shape = {"S7AlarmInd", S7_ALARM_IND_MAX, 16, 2};
static_assert(sizeof(DCH_ALARM_ITEM) == 6);
static_assert(sizeof(S7LINK_ALARM_ITEM) == 4);

// One received alarm indication on its way through the checks. The length
// checks run first; a field check found wrong afterwards replaces the reason.
// The items are read only once the message has been accepted, and the count
// was checked against the bytes present: an indication never makes an
// event out of bytes it did not carry.
class AlarmInd {
public:
    AlarmInd(const IndShape &shape, uint8_t link, const uint8_t *msg, uint32_t len)
        : shape_(shape), link_(link), r_(msg, len), mt_(r_.MT()), sn_(r_.SN())
    {
        const uint32_t total = static_cast<uint32_t>(r_.Len()) + 2;
        MsgReader peek(msg, len);
        peek.Seek(shape.countOffset);
        const uint32_t count = peek.U8();
        const uint32_t fixedLen = shape.countOffset + 1;
        // A head that claims more than came is as bad as a count that does.
        if (total > shape.maxTotal || total > len || total < fixedLen || fixedLen + count * shape.itemSize > total)
            Refuse("message len error!");
        r_.SkipMsgHead();
    }

    MsgReader &Body() { return r_; }

    __attribute__((format(printf, 2, 3))) void Refuse(const char *fmt, ...)
    {
        refused_ = true;
        va_list ap;
        va_start(ap, fmt);
        std::vsnprintf(reason_, sizeof reason_, fmt, ap);
        va_end(ap);
    }

    // Answers the indication on its own link; false (with the error line)
    // when it was refused or the answer could not be queued.
    bool Acknowledge()
    {
        const int16_t verdict = refused_ ? GENERAL_RESP_REJECT : GENERAL_RESP_OK;
        if (WtRespTab().SendGeneralResp(link_, verdict, mt_, sn_) != 0)
            Refuse("Send Message Resp fail!");
        if (!refused_)
            return true;
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_ERR | LOG_LINK(link_), "%s>>> [MT=0x%x] %s \r\n", shape_.name,
                    mt_, reason_);
        return false;
    }

private:
    const IndShape &shape_;
    uint8_t link_;
    MsgReader r_;
    uint16_t mt_;
    uint32_t sn_;
    bool refused_ = false;
    char reason_[96] = {};
};

// Only the low byte of the alarm word is passed on.
SPAN_ALARM_BITS SpanAlarmBits(uint8_t board, uint16_t alarm)
{
    SPAN_ALARM_BITS bits = static_cast<SPAN_ALARM_BITS>(alarm & 0xFF);
    if (board >= kWideBoard)
        bits &= kWideBoardBits;
    return bits;
}

}  // namespace

int OApi_SpanAlarmIndHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    AlarmInd ind(kSpanShape, link, msg, len);
    MsgReader &r = ind.Body();
    const uint8_t node = r.U8();
    const uint8_t count = r.U8();
    if (node >= kNodeCount)
        ind.Refuse("SpanAlarmInd.ucNodeNo >= %d!", kNodeCount);
    if (count >= kSpanItemLimit)
        ind.Refuse("SpanAlarmInd.ucSpanNum >= %d!", kSpanItemLimit);
    if (!ind.Acknowledge())
        return -1;

    for (uint8_t i = 0; i < count; ++i) {
        const uint8_t board = r.U8();
        const uint8_t span = r.U8();
        const uint16_t alarm = r.U16();
        OApi_PutSpanAlarm(link, node, board, span, SpanAlarmBits(board, alarm));
    }
    return 0;
}

int OApi_DChStatusIndHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    AlarmInd ind(kDchShape, link, msg, len);
    MsgReader &r = ind.Body();
    const uint8_t node = r.U8();
    const uint8_t board = r.U8();
    const uint8_t count = r.U8();
    if (node >= kNodeCount)
        ind.Refuse("pDChStatusInd->ucPRINodeNo >= %d!", kNodeCount);
    if (board >= kSigBoardCount)
        ind.Refuse("pDChStatusInd->ucPRIBoardNo >= %d!", kSigBoardCount);
    if (!ind.Acknowledge())
        return -1;

    for (uint8_t i = 0; i < count; ++i) {
        DCH_ALARM_ITEM item;
        r.Bytes(&item, sizeof item);
        OApi_PutDchAlarm(link, node, board, item);
    }
    return 0;
}

int OApi_S7AlarmIndHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    AlarmInd ind(kS7Shape, link, msg, len);
    MsgReader &r = ind.Body();
    const uint8_t node = r.U8();
    const uint8_t board = r.U8();
    const uint8_t stack = r.U8();
    const uint8_t linkSet = r.U8();
    const uint8_t count = r.U8();
    if (node >= kNodeCount)
        ind.Refuse("pS7AlarmInd->ucNodeNo >= %d!", kNodeCount);
    if (board >= kSigBoardCount)
        ind.Refuse("pS7AlarmInd->ucSs7BrdNo >= %d!", kSigBoardCount);
    if (!ind.Acknowledge())
        return -1;

    for (uint8_t i = 0; i < count; ++i) {
        S7LINK_ALARM_ITEM item;
        item.ucStackId = stack;
        item.ucLinkSetId = linkSet;
        item.ucLinkId = r.U8();
        item.ucAlarm = r.U8();
        OApi_PutS7LinkAlarm(link, node, board, item);
    }
    return 0;
}

namespace {
// The handlers check the length themselves, so that a short message is
// refused with their own reason; the dispatcher only needs the head.
constexpr uint16_t kHeadLen = sizeof(MSG_HEAD);
constexpr MSG_HANDLER_ENTRY kAlarmRows[] = {
    {MT_SPAN_ALARM_IND, kHeadLen, OApi_SpanAlarmIndHandler},
    {MT_DCH_STATUS_IND, kHeadLen, OApi_DChStatusIndHandler},
    {MT_S7_ALARM_IND, kHeadLen, OApi_S7AlarmIndHandler},
};
}  // namespace

const MSG_HANDLER_TABLE g_AlarmHandlers = {kAlarmRows, std::size(kAlarmRows)};

/*
 * Builds one EVTQ_ITEM per happening and hands it to the event manager's Put, whose result most
 * producers return as it is. Small data travels inline in the item, either raw or as an
 * OAM_EVT_DATA head with payload bytes behind it. Larger data sits in a pool buffer named by
 * number, and that buffer goes over to the event with the put. The link-fail producer also ends
 * what still waits on the link before it queues its event. Board-type names and the MD5 text form
 * are separate helpers that touch no queue.
 */
#include "runtime/producers.h"

#include <cstdio>
#include <cstring>

#include <nettle/md5.h>

#include "runtime/bigbufpool.h"
#include "runtime/brdcache.h"
#include "runtime/evtmgr.h"
#include "runtime/log.h"
#include "runtime/requestpath.h"

namespace {

// Device type of the 3G board statistics in a data error event.
constexpr uint16_t kDevTypeM3g = 23;
// No big buffer was idle.
constexpr int32_t kErrNoBigBuf = -543;

// Sets only the fields common to all events; the others keep the defaults of EVTQ_ITEM, and
// PutBare queues an item in exactly that state.
EVTQ_ITEM MakeItem(uint8_t mcNo, uint16_t type, int32_t tag = 0)
{
    EVTQ_ITEM it;
    it.mcNo = mcNo;
    it.evtType = type;
    it.tag = tag;
    return it;
}

// Value-initialised, so the payload field starts out zero. OApi_PutSpanChState relies on this when
// it stores a single byte there.
OAM_EVT_DATA Head(uint8_t brdType, uint8_t node, uint8_t board, uint8_t index, int32_t result = 0)
{
    OAM_EVT_DATA h{};
    h.brdType = brdType;
    h.nodeNo = node;
    h.brdNo = board;
    h.index = index;
    h.result = result;
    return h;
}

// Head and n payload bytes inline (n <= OAM_EVT_PAYLOAD_MAX, checked by the
// callers). With a payload the pointer is set when the event is taken; without
// one the head's payload field goes as it is (events that keep a value there).
int PutHead(uint8_t mcNo, uint16_t type, OAM_EVT_DATA head, const void *payload, size_t n, int32_t tag = 0)
{
    EVTQ_ITEM it = MakeItem(mcNo, type, tag);
    // head is a copy, so clearing the pointer leaves the caller's head as it was.
    if (n > 0)
        head.payload = nullptr;
    std::memcpy(it.data, &head, sizeof head);
    if (n > 0)
        std::memcpy(it.data + sizeof head, payload, n);
    it.dataLen = static_cast<int32_t>(sizeof head + n);
    return OApi_EvtMgr().Put(it, n > 0);
}

// The size is checked at compile time, which meets PutHead's limit without a run-time test. T is
// copied byte by byte, so it must be a plain struct without pointers to data that may be gone when
// the event is taken.
template <class T>
int PutHeadPayload(uint8_t mcNo, uint16_t type, const OAM_EVT_DATA &head, const T &payload)
{
    static_assert(sizeof(T) <= OAM_EVT_PAYLOAD_MAX);
    return PutHead(mcNo, type, head, &payload, sizeof payload);
}

// An event with no data, or the record without data that stands for an
// answer whose data could not be carried.
int PutBare(uint8_t mcNo, uint16_t type, int32_t tag = 0)
{
    return OApi_EvtMgr().Put(MakeItem(mcNo, type, tag));
}

// All of the event's data is in the buffer and nothing is inline, so dataLen counts buffer bytes
// here. The caller must have finished writing, because the buffer belongs to the event after this
// call.
int PutBigBuf(uint8_t mcNo, uint16_t type, int bufNo, int32_t len)
{
    EVTQ_ITEM it = MakeItem(mcNo, type);
    it.store = EVT_STORE_BIGBUF;
    it.bigBufNo = bufNo;
    it.dataLen = len;
    return OApi_EvtMgr().Put(it);
}

void LogTooLong(const char *name, uint16_t type)
{
    OLog_Printf(&g_OamLog, LOG_MOD_COM | LOG_ERR, "%s >>> <%s> nDataLen>%d \r\n", name ? name : "",
                OApi_EvtName(type), OAM_EVT_INLINE_SIZE);
}

} // namespace

void OApi_PutLinkOk(uint8_t mcNo)
{
    PutBare(mcNo, EVT_MC_LINKOK);
}

void OApi_PutLinkFail(uint8_t mcNo, const OAM_LINKFAIL_INFO &info)
{
    // Operations waiting for an answer of this link get none, and what the
    // cache knew of its nodes may be stale once it is back.
    BrdStatusTab_ClearLink(mcNo);
    OApi_EvtMgr().EndLinkOps(mcNo, OAM_ERR_LINKLOST);
    // Raises the link's loss count and releases the semaphores, so callers still waiting in
    // OApi_SendAndWait on this link return with OAM_ERR_LINKLOST instead of using up their time.
    OApi_EndLinkCalls(mcNo);
    static_assert(sizeof info <= OAM_EVT_INLINE_SIZE);
    EVTQ_ITEM it = MakeItem(mcNo, EVT_MC_LINKFAIL);
    std::memcpy(it.data, &info, sizeof info);
    it.dataLen = static_cast<int32_t>(sizeof info);
    // The waiting operations and calls have been ended by now, so that holds even when the queue
    // refuses this event.
    OApi_EvtMgr().Put(it);
}

// Board type 5 is TRUNK in OApi_BrdTypeName, and the span number travels as the head's index.
int OApi_PutSpanAlarm(uint8_t mcNo, uint8_t node, uint8_t board, uint8_t span, SPAN_ALARM_BITS bits)
{
    return PutHeadPayload(mcNo, EVT_SPAN_ALARM, Head(5, node, board, span), bits);
}

// Board type 3 is PRI in OApi_BrdTypeName.
int OApi_PutDchAlarm(uint8_t mcNo, uint8_t node, uint8_t board, const DCH_ALARM_ITEM &item)
{
    return PutHeadPayload(mcNo, EVT_DCH_ALARM, Head(3, node, board, 255), item);
}

// Board type 4 is SS7 in OApi_BrdTypeName.
int OApi_PutS7LinkAlarm(uint8_t mcNo, uint8_t node, uint8_t board, const S7LINK_ALARM_ITEM &item)
{
    return PutHeadPayload(mcNo, EVT_S7LINK_ALARM, Head(4, node, board, 255), item);
}

int OApi_PutTempAlarm(uint8_t mcNo, uint8_t node, const TEMPDET_VALUE &value)
{
    return PutHeadPayload(mcNo, EVT_TEMPDET_ALARM, Head(0, node, 255, 255), value);
}

int OApi_PutFanAlarm(uint8_t mcNo, uint8_t node, const FUNDET_VALUE &value)
{
    return PutHeadPayload(mcNo, EVT_FUNDET_ALARM, Head(0, node, 255, 255), value);
}

namespace {

// Even with all four numbers at full 32-bit width the text has 68 characters, so the callers' 96
// bytes hold it uncut.
int HeadText(char *out, size_t size, const MSG_HEAD &head)
{
    return snprintf(out, size, "%s<Len=%d, MT=0x%x, SN=0x%x, Rvr=0x%x> ", "Head", head.Len, head.MT,
                    static_cast<unsigned>(head.SN), static_cast<unsigned>(head.Rvr));
}

} // namespace

int OApi_PutM3gConnStatus(uint8_t mcNo, const MSG_HEAD &head, const M3GED_BRD_CONN_STATUS &st)
{
    char hd[96];
    HeadText(hd, sizeof hd, head);
    char text[384];
    snprintf(text, sizeof text, "%s< %s%s<m3gcno=%d, %s<[%d:%02d:%d]ST=%d, STCnt=%d> > ", "MSG_BrdStatusInd", hd,
             "ConnState", st.m3gcno, "BrdState", st.nodeno, st.brdno, st.subno, st.ST, static_cast<int>(st.STCnt));
    OLog_Printf(&g_OamLog, LOG_MOD_M3G | LOG_LINK(mcNo), "M3gBrdStatusInd>>> %s \r\n", text);

    static_assert(sizeof st <= OAM_EVT_INLINE_SIZE);
    // The struct is the whole event data, with no OAM_EVT_DATA before it, so Put is not told of a
    // payload.
    EVTQ_ITEM it = MakeItem(mcNo, EVT_M3G_BRD_CONN_STATUS);
    std::memcpy(it.data, &st, sizeof st);
    it.dataLen = sizeof st;
    return OApi_EvtMgr().Put(it);
}

// st is taken by value, so clearing the sub-number does not reach the caller's record; the log
// line and the event both show 0.
int OApi_PutM3gStatInfo(uint8_t mcNo, const MSG_HEAD &head, M3GED_BRD_STATINFO st)
{
    // The address leaves the library with its third byte 0.
    st.brd.subno = 0;
    char hd[96];
    HeadText(hd, sizeof hd, head);
    char text[768];
    snprintf(text, sizeof text,
             "%s< %s%s<m3gcno=%d %s[%d:%02d:%d] CPULoad=%d, RxThroughput=%d, TxThroughput=%d, RxBuffersFree=%d, "
             "RxIpFrames=%d, TxIpFrames=%d, RxIpErrorFrames=%d, RxUDPFrames=%d, TxUDPFrames=%d, "
             "RxUDPErrorFrames=%d> > ",
             "MSG_BrdStatInd", hd, "StatInfo", st.m3gcno, "M3GBRD", st.brd.nodeno, st.brd.brdno, st.brd.subno,
             static_cast<int>(st.CPULoad), static_cast<int>(st.RxThroughput), static_cast<int>(st.TxThroughput),
             static_cast<int>(st.RxBuffersFree), static_cast<int>(st.RxIpFrames), static_cast<int>(st.TxIpFrames),
             static_cast<int>(st.RxIpErrorFrames), static_cast<int>(st.RxUDPFrames),
             static_cast<int>(st.TxUDPFrames), static_cast<int>(st.RxUDPErrorFrames));
    OLog_Printf(&g_OamLog, LOG_MOD_M3G | LOG_LINK(mcNo), "M3gBrdStatInfoInd>>> %s \r\n", text);

    BigBufPool *pool = OApi_EvtMgr().Pool();
    int bufNo = pool ? pool->GetIdleBuf() : -1;
    uint8_t *buf = nullptr;
    // A buffer that cannot be reached or is too small goes back to the pool and is then treated
    // like no idle buffer, so one error path serves all cases.
    if (bufNo >= 0 && (pool->GetBuf(bufNo, &buf, nullptr) != 0 || pool->Size() < sizeof st)) {
        pool->FreeBuf(bufNo);
        bufNo = -1;
    }
    if (bufNo < 0) {
        OLog_Printf(&g_OamLog, LOG_MOD_COM | LOG_ERR | LOG_LINK(mcNo),
                    "[IND]M3gBrdStatInfoInd >>> GetIdleBuf, iBufNo=%d \r\n", bufNo);
        // No buffer is left to free here, hence the nullptr. A return of 0 from this path means
        // that the error event was queued, not the statistics.
        return OApi_PutDataError(mcNo, st.brd.nodeno, st.brd.brdno, 255, kDevTypeM3g, EVT_M3G_BRD_STATINFO,
                                 kErrNoBigBuf, nullptr);
    }
    std::memcpy(buf, &st, sizeof st);
    pool->SetLen(bufNo, sizeof st);
    return PutBigBuf(mcNo, EVT_M3G_BRD_STATINFO, bufNo, sizeof st);
}

// The length is fixed and not compared with what the buffer holds, so the caller must have filled
// all 3104 bytes.
int OApi_PutDevStatInfo(uint8_t mcNo, int bufNo)
{
    constexpr int32_t kDevStatInfoSize = 3104;
    return PutBigBuf(mcNo, EVT_GETRUVDEV_STATINFO, bufNo, kDevStatInfoSize);
}

int OApi_PutDataError(uint8_t mcNo, uint8_t node, uint8_t board, uint8_t index, uint16_t devType, uint16_t evtType,
                      int32_t error, int *bufNo)
{
    // The buffer is released through a temporary item that carries its number. The -1 written back
    // keeps the caller from using or freeing the buffer again.
    if (bufNo && *bufNo >= 0) {
        EVTQ_ITEM owner;
        owner.bigBufNo = *bufNo;
        OApi_EvtMgr().ReleaseItem(owner);
        *bufNo = -1;
    }
    EVT_DATA_ERROR_INFO info{};
    info.evtType = evtType;
    info.devType = devType;
    // The error code goes into the head's result, while the payload names the event that was lost.
    // Missing 3G statistics, for example, give result -543 with devType 23 and evtType
    // EVT_M3G_BRD_STATINFO.
    return PutHeadPayload(mcNo, EVT_DATA_ERROR, Head(0, node, board, index, error), info);
}

int OApi_PutSpanChState(uint8_t mcNo, uint8_t node, const SpanChItem *items, size_t count)
{
    constexpr uint8_t kKindSipStack = 10;
    constexpr uint8_t kKindSpanCh = 30;
    if (!items || count == 0)
        return 0;
    // Only the first item's kind is looked at; for a SIP stack the items after it are ignored.
    if (items[0].kind == kKindSipStack) {
        OAM_EVT_DATA h = Head(6, node, items[0].board, 255);
        const uint8_t state = items[0].state ? 1 : 0;
        // The state is kept in the first byte of the pointer field itself. PutHead leaves that
        // field alone because the payload length is 0, so a reader must not follow it as a
        // pointer.
        std::memcpy(&h.payload, &state, 1);
        // Turns the put's 0 or -1 into a count of dropped events, as the loop below returns.
        return PutHead(mcNo, EVT_SIPSTACK_STATUS, h, nullptr, 0) == 0 ? 0 : 1;
    }
    int dropped = 0;
    // A dropped event does not stop the loop. States 0, 1, 0 give blocked, unblocked, blocked, and
    // if only the last put fails the result is 1.
    for (size_t i = 0; i < count; ++i) {
        const SpanChItem &item = items[i];
        SPANCH_STATE s{};
        s.channel = item.channel;
        s.state = item.state;
        const uint16_t type = item.state == 0 ? EVT_SPANCH_BLOCKED : EVT_SPANCH_UNBLOCKED;
        // Items of another kind get 255, which OApi_BrdTypeName shows as "NULL".
        const uint8_t bt = item.kind == kKindSpanCh ? 5 : 255;
        if (PutHeadPayload(mcNo, type, Head(bt, node, item.board, item.span), s) != 0)
            ++dropped;
    }
    return dropped;
}

int OApi_PutAnswerEvt(uint8_t mcNo, uint16_t type, const OAM_EVT_DATA &head, const void *payload,
                      size_t payloadLen, const char *name, int32_t tag)
{
    // A payload that cannot be carried still produces an event with the same type and tag, so the
    // answer does not vanish. The result is then that of the bare event.
    if (payloadLen > size_t{OAM_EVT_PAYLOAD_MAX} || (payloadLen > 0 && !payload)) {
        LogTooLong(name, type);
        return PutBare(mcNo, type, tag);
    }
    return PutHead(mcNo, type, head, payload, payloadLen, tag);
}

int OApi_PutAnswerBig(uint8_t mcNo, uint16_t type, const OAM_EVT_DATA &head, int bufNo, int32_t tag)
{
    EVTQ_ITEM it = MakeItem(mcNo, type, tag);
    OAM_EVT_DATA h = head;
    h.payload = nullptr;  // pointed at the buffer when taken
    std::memcpy(it.data, &h, sizeof h);
    // Counts the inline head only, not the bytes in the buffer.
    it.dataLen = sizeof h;
    // Without a buffer the item keeps its default store and the head's payload stays null.
    if (bufNo >= 0) {
        it.store = EVT_STORE_HEAD_BIGBUF;
        it.bigBufNo = bufNo;
    }
    return OApi_EvtMgr().Put(it);
}

int OApi_PutAnswer(uint8_t mcNo, uint16_t type, const void *data, int len, bool payloadFollows, const char *name,
                   int32_t tag)
{
    // The cast makes negative lengths huge, so one comparison catches both ends: -1 becomes
    // 4294967295 and is refused.
    if (static_cast<uint32_t>(len) > OAM_EVT_INLINE_SIZE || (len > 0 && !data)) {
        // Here data, when given, must hold at least the two bytes of the result, although len is
        // negative.
        if (len == -1) {
            uint16_t ret = 0;
            if (data)
                std::memcpy(&ret, data, sizeof ret);
            OLog_Printf(&g_OamLog, LOG_MOD_COM | LOG_ERR, "%s >>> <%s> sRet=0x%x \r\n", name ? name : "",
                        OApi_EvtName(type), ret);
        } else {
            LogTooLong(name, type);
        }
        return PutBare(mcNo, type, tag);
    }
    EVTQ_ITEM it = MakeItem(mcNo, type, tag);
    if (len > 0)
        std::memcpy(it.data, data, static_cast<size_t>(len));
    it.dataLen = len;
    // Data shorter than a head has no complete payload field to set, so the flag is dropped for
    // it.
    return OApi_EvtMgr().Put(it, payloadFollows && len >= int{sizeof(OAM_EVT_DATA)});
}

// ---- Board-type names -------------------------------------------------------

const char *OApi_BrdTypeName(int brdType)
{
    // The position in the table is the board-type code, so entries must keep their order; the 21
    // names cover codes 0 to 20.
    static constexpr const char *kNames[] = {
        "MB",         "DSP",           "XOIP",      "PRI",          "SS7",           "TRUNK",
        "SIP",        "FiberTrunk",    "FiberSwitch", "TRUNK_LAW",  "AG_FXO",        "AG_FXS",
        "TRUNK_MIX",  "TRUNK_LAW_MIX", "M3G",       "TRUNK_HIIMP_MIX", "AG_AHR",     "MOBILE_GSM",
        "MOBILE_CDMA", "MOBILE_WCDMA", "MOBILE_4GLTE",
    };
    // Only the low byte counts: -1 becomes 255 and gives "NULL", 256 becomes 0 and gives "MB".
    const unsigned bt = static_cast<unsigned>(brdType) & 0xFFu;
    if (bt < std::size(kNames))
        return kNames[bt];
    if (bt == 127)
        return "SLOT2";
    if (bt == 255)
        return "NULL";
    return "UNKNOWN";
}

// ---- MD5 -------------------------------------------------------------------------

void OApi_Md5Hex(const char *text, size_t len, char out[33])
{
    if (!out)
        return;
    md5_ctx ctx;
    md5_init(&ctx);
    // A null text is hashed as zero bytes, whatever len says.
    md5_update(&ctx, text ? len : 0, reinterpret_cast<const uint8_t *>(text ? text : ""));
    uint8_t digest[MD5_DIGEST_SIZE];
    md5_digest(&ctx, sizeof digest, digest);
    static constexpr char kHex[] = "0123456789abcdef";
    // Each byte gives two digits, high half first: 0x3A becomes '3' and then 'a'.
    for (size_t i = 0; i < MD5_DIGEST_SIZE; ++i) {
        out[2 * i] = kHex[digest[i] >> 4];
        out[2 * i + 1] = kHex[digest[i] & 0x0F];
    }
    out[32] = '\0';
    // The context can still hold parts of the password; a plain memset before the return could be
    // optimised away.
    explicit_bzero(&ctx, sizeof ctx);
}

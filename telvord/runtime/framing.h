// Message framing shared by the library and the stand-in MC: the headers,
// the link messages the library exchanges by itself, and the cutter that
// takes whole messages out of a TCP byte stream.
//
// Header-only and free of the rest of the library, so that mcsim can use it
// without linking Telvord. Records are kept in host order while they are
// built or read and converted as a whole just before sending and just after
// receiving; every multi-byte field is big-endian on the wire.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

// ---------------------------------------------------------------------------
// Sizes and limits

constexpr std::size_t MSG_MAX_SIZE = 6000;           // largest message, Len field included
constexpr std::size_t MSG_LEN_FIELD_SIZE = 2;        // the Len field itself
constexpr uint16_t MSG_MIN_LEN = 10;                 // a message without a whole header is refused
constexpr uint16_t MSG_MAX_LEN = MSG_MAX_SIZE - MSG_LEN_FIELD_SIZE;  // 5998
constexpr uint32_t MSG_SN_COUNT = 307200;            // sequence numbers are 0 .. MSG_SN_COUNT-1

// ---------------------------------------------------------------------------
// Message types

constexpr uint16_t MT_API_KEEP_ALIVE = 0x0101;
constexpr uint16_t MT_API_REGISTER = 0x0120;
constexpr uint16_t MT_API_UNREG = 0x0121;
constexpr uint16_t MT_USER_AUTH = 0x0122;
constexpr uint16_t MT_RESP_BIT = 0x8000;
constexpr uint16_t MT_KEEP_ALIVE_RESP = MT_API_KEEP_ALIVE | MT_RESP_BIT;  // 0x8101
constexpr uint16_t MT_API_REG_RESP = MT_API_REGISTER | MT_RESP_BIT;       // 0x8120
constexpr uint16_t MT_API_UNREG_RESP = MT_API_UNREG | MT_RESP_BIT;        // 0x8121
constexpr uint16_t MT_USER_AUTH_RESP = MT_USER_AUTH | MT_RESP_BIT;        // 0x8122

// The answer to a request of type mt.
constexpr uint16_t MsgRespType(uint16_t mt) { return static_cast<uint16_t>(mt | MT_RESP_BIT); }

// Above 0x8000 a received message is a response; 0x8000 itself and below is
// an indication.
constexpr bool MsgIsResponse(uint16_t mt) { return mt > MT_RESP_BIT; }

// Client kind the library puts into API_REGISTER.
constexpr uint8_t API_CLIENT_KIND = 15;

// API_REG_RESP NodeType that accepts a registration.
constexpr uint8_t API_NODE_TYPE_ACCEPT = 1;

// Verdicts of a general response.
constexpr int16_t GENERAL_RESP_OK = 0;
constexpr int16_t GENERAL_RESP_REJECT = -1;

// ---------------------------------------------------------------------------
// Byte order

constexpr bool HOST_IS_BIG_ENDIAN = std::endian::native == std::endian::big;

constexpr uint16_t NetSwap16(uint16_t v)
{
    if constexpr (HOST_IS_BIG_ENDIAN)
        return v;
    else
        return __builtin_bswap16(v);
}

constexpr uint32_t NetSwap32(uint32_t v)
{
    if constexpr (HOST_IS_BIG_ENDIAN)
        return v;
    else
        return __builtin_bswap32(v);
}

constexpr int16_t NetSwapS16(int16_t v)
{
    return static_cast<int16_t>(NetSwap16(static_cast<uint16_t>(v)));
}

// Conversion direction; the header routines accept it for symmetry with the
// layout conversion but a swap is its own inverse.
enum : int {
    MSG_HOST_TO_NET = 0,
    MSG_NET_TO_HOST = 1,
};

// ---------------------------------------------------------------------------
// Records. Packed: they are the wire bytes. Members start zeroed, so a freshly
// made record of any of these types is all zero bytes.

#pragma pack(push, 1)

// Header of every message.
struct MSG_HEAD {
    uint16_t Len = 0;  // bytes that follow this field: total size - 2
    uint16_t MT = 0;   // message type
    uint32_t SN = 0;   // sequence number
    uint32_t Rvr = 0;  // reserved; 0 in what the library builds

    // Sets Len from the whole record's size and the type; SN and Rvr go back to 0.
    void Init(uint16_t mt, std::size_t recordSize)
    {
        Len = static_cast<uint16_t>(recordSize - MSG_LEN_FIELD_SIZE);
        MT = mt;
        SN = 0;
        Rvr = 0;
    }

    // Swaps the four fields between host and network order in place; the
    // same call serves both directions and changes nothing on a big-endian host.
    void ConvByteOrder(int /*direction*/)
    {
        Len = NetSwap16(Len);
        MT = NetSwap16(MT);
        SN = NetSwap32(SN);
        Rvr = NetSwap32(Rvr);
    }
};

// Header of every response.
struct RESP_MSG_HEAD {
    MSG_HEAD Head;
    int16_t Ret = 0;  // the MC's result of the request

    void ConvByteOrder(int direction)
    {
        Head.ConvByteOrder(direction);
        Ret = NetSwapS16(Ret);
    }
};

// Link messages with a header alone.
struct API_KEEP_ALIVE : MSG_HEAD {};
struct API_UNREG : MSG_HEAD {};

// Answers that carry the result alone.
struct KEEP_ALIVE_RESP : RESP_MSG_HEAD {};

// The library's answer to an indication: its MT with 0x8000, its SN, a verdict.
struct GENERAL_RESP : RESP_MSG_HEAD {};

// Registration of a link; has no layout row, so it converts itself.
struct API_REGISTER {
    MSG_HEAD Head;
    uint8_t ClientKind = 0;       // API_CLIENT_KIND
    uint8_t Reserved = 0;
    uint32_t ProcessId = 0;
    uint8_t KeepAliveFactor = 0;  // keep-alive period in units of 10 s

    void ConvByteOrder(int direction)
    {
        Head.ConvByteOrder(direction);
        ProcessId = NetSwap32(ProcessId);
    }
};

// The MC's answer to API_REGISTER.
struct API_REG_RESP {
    RESP_MSG_HEAD Resp;
    uint8_t NodeType = 0;  // 1 accepts the registration
    uint8_t NodeNo = 0;
    uint8_t NewConnection = 0;

    void ConvByteOrder(int direction) { Resp.ConvByteOrder(direction); }
};

#pragma pack(pop)

static_assert(sizeof(MSG_HEAD) == 12);
static_assert(sizeof(RESP_MSG_HEAD) == 14);
static_assert(sizeof(API_KEEP_ALIVE) == 12);
static_assert(sizeof(API_UNREG) == 12);
static_assert(sizeof(KEEP_ALIVE_RESP) == 14);
static_assert(sizeof(GENERAL_RESP) == 14);
static_assert(sizeof(API_REGISTER) == 19);
static_assert(sizeof(API_REG_RESP) == 17);
static_assert(std::is_trivially_copyable_v<MSG_HEAD> && std::is_trivially_copyable_v<API_REGISTER> &&
              std::is_trivially_copyable_v<API_REG_RESP> && std::is_trivially_copyable_v<GENERAL_RESP>);

// Sets up the header of a zeroed request record: Len from the record's size, MT.
template <class Record>
inline void MsgInitRecord(Record &rec, uint16_t mt)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    static_assert(sizeof(Record) >= sizeof(MSG_HEAD) && sizeof(Record) <= MSG_MAX_SIZE);
    MSG_HEAD head;
    std::memcpy(static_cast<void *>(&head), static_cast<const void *>(&rec), sizeof head);
    head.Init(mt, sizeof(Record));
    std::memcpy(static_cast<void *>(&rec), static_cast<const void *>(&head), sizeof head);
}

// API_REGISTER in host order; the caller converts it before queuing.
inline API_REGISTER MsgMakeRegister(uint32_t sn, uint32_t processId, uint8_t keepAliveFactor)
{
    API_REGISTER reg;
    reg.Head.Init(MT_API_REGISTER, sizeof reg);
    reg.Head.SN = sn;
    reg.ClientKind = API_CLIENT_KIND;
    reg.ProcessId = processId;
    reg.KeepAliveFactor = keepAliveFactor;
    return reg;
}

// API_KEEP_ALIVE or API_UNREG in host order.
template <class Record>
    requires std::is_same_v<Record, API_KEEP_ALIVE> || std::is_same_v<Record, API_UNREG>
inline Record MsgMakeLinkHead(uint32_t sn)
{
    Record rec;
    rec.Init(std::is_same_v<Record, API_KEEP_ALIVE> ? MT_API_KEEP_ALIVE : MT_API_UNREG, sizeof rec);
    rec.SN = sn;
    return rec;
}

// GENERAL_RESP in host order for an indication of type mt with number sn.
inline GENERAL_RESP MsgMakeGeneralResp(uint16_t mt, uint32_t sn, int16_t verdict)
{
    GENERAL_RESP resp;
    resp.Head.Init(MsgRespType(mt), sizeof resp);
    resp.Head.SN = sn;
    resp.Ret = verdict;
    return resp;
}

// Reads the header of a received message (network order) into host order.
// The caller makes sure at least sizeof(MSG_HEAD) bytes are there.
inline MSG_HEAD MsgPeekHead(const void *netBytes)
{
    MSG_HEAD head;
    std::memcpy(&head, netBytes, sizeof head);
    head.ConvByteOrder(MSG_NET_TO_HOST);
    return head;
}

// ---------------------------------------------------------------------------
// Cutting messages out of a byte stream.
//
// A stream is messages back to back, each a 2-byte big-endian Len followed by
// exactly Len bytes. The cutter copies the bytes it is fed into a buffer of
// MSG_MAX_SIZE until one message is whole; the caller takes it out with Frame()
// and Pop(). A Len outside MSG_MIN_LEN..MSG_MAX_LEN means the stream can no
// longer be trusted: the cutter stops and reports it until Reset().
//
//     while (!in.empty()) {
//         in = in.subspan(cutter.Feed(in));
//         if (cutter.Ready()) { deliver(cutter.Frame()); cutter.Pop(); }
//         else if (cutter.Failed()) { drop the connection; break; }
//     }
class FrameCutter {
public:
    // Takes bytes up to the end of the current message or the first error;
    // returns how many were used. Takes nothing while a message waits to be
    // popped or after an error.
    std::size_t Feed(std::span<const uint8_t> in)
    {
        if (ready_ || failed_)
            return 0;
        std::size_t used = 0;
        while (used < in.size() && !ready_ && !failed_) {
            const std::size_t want = Wanted();
            const std::size_t take = want < in.size() - used ? want : in.size() - used;
            std::memcpy(buf_ + held_, in.data() + used, take);
            held_ += take;
            used += take;
            Advance();
        }
        return used;
    }

    std::size_t Feed(const void *data, std::size_t n)
    {
        return Feed(std::span<const uint8_t>(static_cast<const uint8_t *>(data), n));
    }

    // Feeds all of in, handing each whole message to onFrame(std::span<const uint8_t>).
    // Returns false once the stream has failed (bytes after the bad Len are left).
    template <class OnFrame>
    bool FeedAll(std::span<const uint8_t> in, OnFrame &&onFrame)
    {
        for (;;) {
            if (ready_) {
                onFrame(Frame());
                Pop();
            }
            if (failed_)
                return false;
            if (in.empty())
                return true;
            in = in.subspan(Feed(in));
        }
    }

    bool Ready() const { return ready_; }
    bool Failed() const { return failed_; }

    // The whole message (Len field included, network order) while Ready().
    std::span<const uint8_t> Frame() const
    {
        return ready_ ? std::span<const uint8_t>(buf_, held_) : std::span<const uint8_t>();
    }

    // Lets go of the message that is ready and starts on the next one.
    void Pop()
    {
        if (ready_) {
            ready_ = false;
            held_ = 0;
        }
    }

    // The refused Len after Failed().
    uint16_t BadLen() const { return badLen_; }

    // Bytes still needed to finish the length field or the message; 0 while
    // a message is ready or after an error. A reader that wants to take no
    // byte of the next message can read exactly this many.
    std::size_t Wanted() const
    {
        if (ready_ || failed_)
            return 0;
        if (held_ < MSG_LEN_FIELD_SIZE)
            return MSG_LEN_FIELD_SIZE - held_;
        return MSG_LEN_FIELD_SIZE + Len() - held_;
    }

    // Bytes of the unfinished (or ready) message held so far.
    std::size_t Held() const { return held_; }

    void Reset()
    {
        held_ = 0;
        ready_ = false;
        failed_ = false;
        badLen_ = 0;
    }

private:
    uint16_t Len() const { return static_cast<uint16_t>(buf_[0] << 8 | buf_[1]); }

    void Advance()
    {
        if (held_ < MSG_LEN_FIELD_SIZE)
            return;
        const uint16_t len = Len();
        if (len < MSG_MIN_LEN || len > MSG_MAX_LEN) {
            failed_ = true;
            badLen_ = len;
            held_ = 0;
            return;
        }
        if (held_ == MSG_LEN_FIELD_SIZE + std::size_t{len})
            ready_ = true;
    }

    uint8_t buf_[MSG_MAX_SIZE];
    std::size_t held_ = 0;
    bool ready_ = false;
    bool failed_ = false;
    uint16_t badLen_ = 0;
};

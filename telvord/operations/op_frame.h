// The course every operation export shares: last error cleared, "params:"
// line, argument checks, link test, one send-and-wait, the MC's result
// mapped, the outcome line, 0 or -1. An export names its request, its checks
// and its texts; OpCall does the rest the same way for every family.
//
//     extern "C" OAM_EXPORT int OAM_com_getroutetabsize(int n, int b, int bt, int32_t *sizep, uint8_t logflag)
//     {
//         OpCall c(kOpCom, "com_getroutetabsize", OpLogFlag(logflag));
//         c.params("n=%d, b=%d, bt=%d, sizep=0x%x \r\n", n & 0xFF, b & 0xFF, bt & 0xFF, P32(sizep));
//         if (!c.addrOk(n, b, bt))
//             return -1;
//         if (!sizep)
//             return c.invalid("sizep == NULL \r\n");
//         ...
//     }
//
// Every text argument is the tail after "<short name> >>> " (or after the
// fixed word the method names), taken verbatim: line ends and blanks are the
// caller's, so irregular lines stay as they are.
#pragma once

#include "runtime/log.h"
#include "runtime/requestpath.h"
#include "runtime/wtresptab.h"
#include "runtime/lifecycle.h"
#include "runtime/framing.h"

#include <telvord.h>

#include <cstdarg>
#include <cstdint>
#include <cstring>
#include <type_traits>

// ---- Families ------------------------------------------------------------

// What differs between the families of exports.
struct OpFamily {
    uint32_t module;      // LOG_MOD_* of every line
    bool linkTest;        // refuse with -4095 "LinkLost." when the current link is down
    bool anyFailTimeout;  // any failure of send-and-wait gives -4096 (else only its time-out)

    // The same policy logging under another module (gateway workers shared by xoip and m3g).
    constexpr OpFamily WithModule(uint32_t mod) const { return OpFamily{mod, linkTest, anyFailTimeout}; }
};

inline constexpr OpFamily kOpCom{LOG_MOD_COM, true, false};
inline constexpr OpFamily kOpMob{LOG_MOD_COM, true, false};
inline constexpr OpFamily kOpMb{LOG_MOD_MB, true, false};
inline constexpr OpFamily kOpOpt{LOG_MOD_MB, true, false};
inline constexpr OpFamily kOpMc{LOG_MOD_MC, true, false};
inline constexpr OpFamily kOpPrd{LOG_MOD_PRD, true, false};
inline constexpr OpFamily kOpPri{LOG_MOD_PRI, true, true};
inline constexpr OpFamily kOpSip{LOG_MOD_SIP, false, true};
inline constexpr OpFamily kOpXoip{LOG_MOD_XOIP, false, true};
inline constexpr OpFamily kOpSs7{LOG_MOD_SS7, false, true};
inline constexpr OpFamily kOpM3gc{LOG_MOD_M3G, true, false};
inline constexpr OpFamily kOpM3g{LOG_MOD_M3G, false, true};  // gateway calls: kOpXoip.WithModule(...)
inline constexpr OpFamily kOpAg{LOG_MOD_AG, false, true};

// ---- Small conventions -------------------------------------------------------

// Level bits of a call from its trailing log flag: 0 mutes every line.
constexpr uint32_t OpLogFlag(unsigned logflag) { return (logflag & 0xFFu) ? 0u : uint32_t{LOG_MUTE}; }
// Level bits of a raw "log byte" ORed into the level word (0x20 mutes, 0x40 forces).
constexpr uint32_t OpLogByte(unsigned logByte) { return logByte & (LOG_MUTE | LOG_FORCE); }
// Bit 15 of mode: the call answers by event.
constexpr bool OpModeAsync(int mode) { return (static_cast<unsigned>(mode) & OAM_MODE_ASYNC) != 0; }
// The low 16 bits of mode, as the lines print it.
constexpr unsigned OpMode16(int mode) { return static_cast<uint16_t>(mode); }

// A pointer for the "0x%x" of the lines: its low 32 bits.
inline unsigned P32(const volatile void *p) { return static_cast<unsigned>(reinterpret_cast<uintptr_t>(p)); }
// A text argument for "%s": "NULL" for a null pointer.
inline const char *OpStr(const char *s) { return s ? s : "NULL"; }
// Low byte of an int argument (n, b, bt, s ...).
constexpr uint8_t OpByte(int v) { return static_cast<uint8_t>(v & 0xFF); }

// Zeroes a request record (MSG_HEAD first) and sets its Len and MT.
template <class Req>
inline void OpInitReq(Req &req, uint16_t mt)
{
    static_assert(std::is_trivially_copyable_v<Req>);
    std::memset(static_cast<void *>(&req), 0, sizeof req);
    MsgInitRecord(req, mt);
}

// ---- The frame -----------------------------------------------------------------

class OpCall {
public:
    // Clears the calling thread's last error and enters the call gate.
    // levelBits: OpLogFlag(logflag), OpLogByte(b) or 0.
    OpCall(const OpFamily &family, const char *shortName, uint32_t levelBits = 0);
    OpCall(const OpCall &) = delete;
    OpCall &operator=(const OpCall &) = delete;

    // ---- lines (each "<short name> >>> " + the words named + tail)
    // "params: " + tail.
    void params(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    // "Ok. \r\n"; returns 0.
    int ok();
    // "Ok. " + tail; returns 0.
    int ok(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    // An ordinary line of the call: tail alone.
    void line(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    // Error line (tail alone); the last error becomes code; returns -1.
    int fail(int32_t code, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
    // Error line "invalid param. " + tail with -556; returns -1.
    int invalid(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    // Whether an ordinary line of this call would be written: build dumps only then.
    bool wanted() const;
    // Whether an error line would be written.
    bool errWanted() const;

    // ---- checks
    // The board address check; also puts the address into the context.
    // false after -560/-559/-542 and "invalid param. see (nodeno, brdno, brdtype). \r\n".
    bool addrOk(int n, int b, int bt);
    // The link test of the family (always true for a family without one).
    // false after -4095 and "LinkLost. \r\n"; also when the library is not initialised.
    bool linkOk();

    // ---- the request context (zeroed at construction; the mute bit is set)
    WAIT_SLOT &slot() { return slot_; }
    WAIT_CTX &ctx() { return slot_.ctx; }
    // Node, board and board type for the answer's handler (low bytes count).
    void board(int n, int b, int bt);
    // The call answers by event when bit 15 of mode is set; oi goes to the
    // context either way. Returns whether the call is asynchronous.
    bool mode(int mode, uint32_t oi);
    // Asynchronous from a switch (AsyncFuncTab): on decides, oi is its tag.
    bool async(bool on, uint32_t oi);
    bool isAsync() const { return async_; }
    // Outputs written through by the answer's handler (pointer to the block).
    void outputs(void *block) { slot_.ctx.pOut = block; }
    // The MC's result is given back unmapped (the few calls that say so).
    void keepMcRet() { mapRet_ = false; }

    // ---- the exchange
    // Sends record (host order, converted by row) or, with a null row, the
    // record as built (network order, SEND_RAW); SEND_ASYNC is added for an
    // asynchronous call. 0 when answered (or queued); otherwise -1 after the
    // last error (-4096 for a time-out, or for any failure in the families
    // that say so; else the request path's code) and "time out. \r\n".
    int send(uint16_t mt, const char *row, void *record, uint32_t length, uint8_t flags = 0, int32_t timeoutSec = 0);
    // The MC's result of a synchronous call: 0, or -1 after the mapped code
    // and "fail. ret from mc is: 0x%x \r\n".
    int mcResult();
    // send, then for a synchronous call mcResult.
    int exchange(uint16_t mt, const char *row, void *record, uint32_t length, uint8_t flags = 0,
                 int32_t timeoutSec = 0);
    // The same for a whole request record: its MT is read from its head, in
    // host order when a row converts it, in network order when row is null.
    template <class Req>
    int exchange(const char *row, Req &req, uint8_t flags = 0, int32_t timeoutSec = 0)
    {
        static_assert(std::is_trivially_copyable_v<Req> && sizeof(Req) >= sizeof(MSG_HEAD));
        MSG_HEAD h;
        std::memcpy(static_cast<void *>(&h), static_cast<const void *>(&req), sizeof h);
        const uint16_t mt = row ? h.MT : NetSwap16(h.MT);
        return exchange(mt, row, &req, sizeof req, flags, timeoutSec);
    }

    int16_t mcRet() const { return slot_.Ret; }
    const char *name() const { return name_; }
    // Level word of a line of this call right now.
    uint32_t level(bool err) const;

private:
    void vlog(bool err, const char *word, const char *fmt, va_list ap) __attribute__((format(printf, 4, 0)));

    const OpFamily family_;
    const char *name_;
    uint32_t bits_;
    bool async_ = false;
    bool mapRet_ = true;
    OApiCallGuard guard_;
    WAIT_SLOT slot_{};
};

// ---- Lines an answer's handler writes in the caller's name ----------------------

class OpAnswerLog {
public:
    // link: the link the answer came on; ctx: the slot's request context
    // (its mute byte decides).
    OpAnswerLog(const OpFamily &family, const char *shortName, uint8_t link, const WAIT_CTX &ctx);

    int ok();
    int ok(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    void line(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    // "fail. ret from mc is: 0x%x \r\n" with ret as unsigned 16-bit.
    void fail(int16_t ret);
    void error(const char *fmt, ...) __attribute__((format(printf, 2, 3)));
    bool wanted() const;
    uint32_t level(bool err) const;

private:
    const OpFamily family_;
    const char *name_;
    uint8_t link_;
    uint8_t mute_;
};

// The shared line writer: "<name> >>> " + word + formatted tail at level.
void OpLogV(uint32_t level, const char *name, const char *word, const char *fmt, va_list ap)
    __attribute__((format(printf, 4, 0)));

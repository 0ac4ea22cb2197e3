/*
 * Runs one request from an export through the engine and logs each step in a common line format.
 * The constructor resets the last error, the address and parameter checks come next, then exchange
 * sends the record and turns the controller's return code into 0 or -1. Every failing path in
 * OpCall sets or keeps a last error and writes a line at error level. OpAnswerLog writes the same
 * kinds of line on the answer's side, with the mute bit taken from the request's wait context.
 */
#include "operations/op_frame.h"

#include "runtime/netcom.h"
#include "runtime/tls.h"

#include <cstdio>

namespace {

// The formatted tail of one line; the log call cuts longer messages anyway.
constexpr size_t kTailMax = kLogStampedMax + 1;

}  // namespace

// Consumes ap when the level is wanted, so a caller cannot reuse the list afterwards and still has
// to call va_end itself.
void OpLogV(uint32_t level, const char *name, const char *word, const char *fmt, va_list ap)
{
    // A dropped line is never formatted.
    if (!OLog_Wanted(level))
        return;
    char tail[kTailMax];
    // A negative result leaves the buffer's content unusable, so the tail becomes an empty string.
    // A message that is too long is cut and still terminated.
    if (std::vsnprintf(tail, sizeof tail, fmt, ap) < 0)
        tail[0] = '\0';
    // The finished tail goes through %s, so a percent sign that came from an argument is not
    // interpreted a second time.
    OLog_Printf(&g_OamLog, level, "%s >>> %s%s", name, word, tail);
}

namespace {

void OpLog(uint32_t level, const char *name, const char *word, const char *fmt, ...)
    __attribute__((format(printf, 4, 5)));
void OpLog(uint32_t level, const char *name, const char *word, const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    OpLogV(level, name, word, fmt, ap);
    va_end(ap);
}

}  // namespace

// ---- OpCall ------------------------------------------------------------------------

OpCall::OpCall(const OpFamily &family, const char *shortName, uint32_t levelBits)
    : family_(family), name_(shortName ? shortName : ""), bits_(levelBits & (LOG_MUTE | LOG_FORCE))
{
    // Clears what an earlier call left, so an error read after this call belongs to it.
    OApi_SetLastErr(0);
    // The answer's handler writes its lines in the caller's name with the same mute.
    slot_.ctx.logMute = static_cast<uint8_t>(bits_ & LOG_MUTE);
}

uint32_t OpCall::level(bool err) const
{
    // The link is read anew for each line, and the constructor has reduced bits_ to the mute and
    // force bits, so a caller's level cannot change the module or link.
    return family_.module | LOG_LINK(OApi_CurrentMc()) | bits_ | (err ? uint32_t{LOG_ERR} : 0u);
}

bool OpCall::wanted() const { return OLog_Wanted(level(false)); }
bool OpCall::errWanted() const { return OLog_Wanted(level(true)); }

void OpCall::vlog(bool err, const char *word, const char *fmt, va_list ap) { OpLogV(level(err), name_, word, fmt, ap); }

void OpCall::params(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vlog(false, "params: ", fmt, ap);
    va_end(ap);
}

int OpCall::ok()
{
    OpLog(level(false), name_, "Ok. \r\n", "%s", "");
    return 0;
}

int OpCall::ok(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vlog(false, "Ok. ", fmt, ap);
    va_end(ap);
    return 0;
}

void OpCall::line(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    vlog(false, "", fmt, ap);
    va_end(ap);
}

int OpCall::fail(int32_t code, const char *fmt, ...)
{
    OApi_SetLastErr(code);
    va_list ap;
    va_start(ap, fmt);
    vlog(true, "", fmt, ap);
    va_end(ap);
    return -1;
}

int OpCall::invalid(const char *fmt, ...)
{
    OApi_SetLastErr(OAM_ERR_PARAM);
    va_list ap;
    va_start(ap, fmt);
    vlog(true, "invalid param. ", fmt, ap);
    va_end(ap);
    return -1;
}

void OpCall::board(int n, int b, int bt)
{
    slot_.ctx.node = OpByte(n);
    slot_.ctx.brd = OpByte(b);
    slot_.ctx.brdType = OpByte(bt);
}

bool OpCall::addrOk(int n, int b, int bt)
{
    // Stored before the check, so the context holds the address even when the check rejects it.
    board(n, b, bt);
    if (OApi_CheckBrdAddr(OpByte(n), OpByte(b), OpByte(bt)) == 0)
        return true;
    // The check has set the last error.
    OpLog(level(true), name_, "invalid param. see (nodeno, brdno, brdtype). \r\n", "%s", "");
    return false;
}

bool OpCall::linkOk()
{
    if (!family_.linkTest)
        return true;
    if (guard_ && OMcCom_IsLinkOk(OApi_CurrentMc()))
        return true;
    OApi_SetLastErr(OAM_ERR_LINKLOST);
    OpLog(level(true), name_, "LinkLost. \r\n", "%s", "");
    return false;
}

bool OpCall::mode(int mode, uint32_t oi) { return async(OpModeAsync(mode), oi); }

bool OpCall::async(bool on, uint32_t oi)
{
    async_ = on;
    slot_.ctx.oi = oi;
    return async_;
}

int OpCall::send(uint16_t mt, const char *row, void *record, uint32_t length, uint8_t flags, int32_t timeoutSec)
{
    // Both flags are added to what the caller passed: async mode set earlier applies here, and a
    // null row means the record goes out raw.
    if (async_)
        flags |= SEND_ASYNC;
    if (!row)
        flags |= SEND_RAW;
    int r;
    if (guard_) {
        r = OApi_SendAndWait(OApi_CurrentMc(), mt, row, record, length, &slot_, flags, timeoutSec);
    } else {
        // Not initialised or shutting down: the engine is not touched.
        OApi_SetLastErr(OAM_ERR_LINKLOST);
        r = -1;
    }
    if (r == 0)
        return 0;
    // A call that the link's failure (or the shutdown) ended says so in every family.
    if (r == -1 && guard_ && OApi_GetLastErr() == OAM_ERR_LINKLOST) {
        OpLog(level(true), name_, "LinkLost. \r\n", "%s", "");
        return -1;
    }
    // Other failures keep the last error already set, unless the family reports any failure as a
    // timeout. The log line is the same for both.
    if (r == SEND_TIMEUP || family_.anyFailTimeout)
        OApi_SetLastErr(OAM_ERR_TIMEOUT);
    OpLog(level(true), name_, "time out. \r\n", "%s", "");
    return -1;
}

int OpCall::mcResult()
{
    const int16_t ret = slot_.Ret;
    if (ret == 0)
        return 0;
    OApi_SetLastErr(mapRet_ ? OApi_MapMcRet(ret) : ret);
    // The cast to uint16_t stops sign extension: -1 prints as 0xffff, not 0xffffffff.
    OpLog(level(true), name_, "fail. ret from mc is: ", "0x%x \r\n", static_cast<unsigned>(static_cast<uint16_t>(ret)));
    return -1;
}

int OpCall::exchange(uint16_t mt, const char *row, void *record, uint32_t length, uint8_t flags, int32_t timeoutSec)
{
    if (send(mt, row, record, length, flags, timeoutSec) != 0)
        return -1;
    // An async send returns before an answer is due, so slot_.Ret is not consulted and 0 means
    // only that the send succeeded.
    return async_ ? 0 : mcResult();
}

// ---- OpAnswerLog ---------------------------------------------------------------------

OpAnswerLog::OpAnswerLog(const OpFamily &family, const char *shortName, uint8_t link, const WAIT_CTX &ctx)
    : family_(family), name_(shortName ? shortName : ""), link_(link),
      mute_(static_cast<uint8_t>(ctx.logMute & LOG_MUTE))
{
}

uint32_t OpAnswerLog::level(bool err) const
{
    // Uses the link given to the constructor, not the current one, and carries over only the mute
    // bit; a force bit on the request does not reach these lines.
    return family_.module | LOG_LINK(link_) | mute_ | (err ? uint32_t{LOG_ERR} : 0u);
}

bool OpAnswerLog::wanted() const { return OLog_Wanted(level(false)); }

int OpAnswerLog::ok()
{
    OpLog(level(false), name_, "Ok. \r\n", "%s", "");
    return 0;
}

int OpAnswerLog::ok(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    OpLogV(level(false), name_, "Ok. ", fmt, ap);
    va_end(ap);
    return 0;
}

void OpAnswerLog::line(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    OpLogV(level(false), name_, "", fmt, ap);
    va_end(ap);
}

void OpAnswerLog::error(const char *fmt, ...)
{
    va_list ap;
    va_start(ap, fmt);
    OpLogV(level(true), name_, "", fmt, ap);
    va_end(ap);
}

// Only logs: unlike OpCall::mcResult, it leaves the last error alone and returns nothing.
void OpAnswerLog::fail(int16_t ret)
{
    OpLog(level(true), name_, "fail. ret from mc is: ", "0x%x \r\n", static_cast<unsigned>(static_cast<uint16_t>(ret)));
}

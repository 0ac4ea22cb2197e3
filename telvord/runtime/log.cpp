/*
 * Filters, formats and stamps log lines, then hands them to the COamLog writer. A printf-style
 * call tests its level word against a shared table of filter bytes and only then builds the line:
 * module tag, error mark, local time, optional link prefix, message. The filter bytes are relaxed
 * atomics, so the exported setter can change them while other threads log, without a lock.
 * Separate helpers build long dump texts of bounded length and map board types to log modules.
 */
#include "runtime/log.h"

#include "runtime/oamlog.h"
#include "runtime/sysparam.h"

#include <telvord.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

// Logging on, error lines on, SYS and ALAM lines on. Constant-initialised so
// that a filter set before anything else runs is never overwritten.
constinit std::atomic<uint8_t> g_filter[OAM_LOG_FILTER_SIZE] = {1, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Exactly 16 entries, so the level's low four bits can't index past the end, and four characters
// each, because OLog_Printf copies four bytes without looking for a NUL.
constexpr const char *kModuleTag[16] = {" SYS", " COM", "  MB", "  MC", " PRD", " PRI", " SS7", "XOIP",
                                        " SIP", "  AG", " M3G", "ALAM", "MOBL", "UNKN", "UNKN", "UNKN"};
// Modules 13 to 15 have a tag but no filter byte: unless forced or marked as errors, their lines
// are dropped.
constexpr unsigned kModuleCount = 13;
constexpr char kMore[] = "...";
constexpr size_t kMoreLen = sizeof(kMore) - 1;

// A stamped part never exceeds the line once the tag and mark are in front.
static_assert(8 + kLogStampedMax <= kLogLineMax);

bool On(unsigned index) { return g_filter[index].load(std::memory_order_relaxed) != 0; }

}  // namespace

uint8_t OLog_FilterByte(unsigned index)
{
    return index < OAM_LOG_FILTER_SIZE ? g_filter[index].load(std::memory_order_relaxed) : 0;
}

bool OLog_BrdPollLogOn() { return On(LOG_FLT_BRDPOLL); }

bool OLog_Wanted(uint32_t level)
{
    // Mute is tested first and so wins over force.
    if (level & LOG_MUTE)
        return false;
    bool keep;
    if (level & LOG_FORCE)
        keep = true;
    else if (On(LOG_FLT_ERR_ONLY))
        keep = (level & LOG_ERR) != 0;
    else if (level & LOG_ERR)
        keep = On(LOG_FLT_ERR);
    else {
        // Module 11 (ALAM), for example, is switched by filter byte 3 + 11 = 14.
        const unsigned mod = level & 0x0F;
        keep = mod < kModuleCount && On(LOG_FLT_MOD0 + mod);
    }
    // Logging off drops forced lines too.
    return keep && On(LOG_FLT_ON);
}

const char *OLog_ModuleTag(uint32_t level) { return kModuleTag[level & 0x0F]; }

OLogTime OLog_LocalTime(std::chrono::system_clock::time_point tp)
{
    using namespace std::chrono;
    const auto us = duration_cast<microseconds>(tp.time_since_epoch()).count();
    time_t secs = static_cast<time_t>(us / 1000000);
    long frac = static_cast<long>(us % 1000000);
    // Division truncates towards zero, so a time before 1970 leaves a negative remainder: -1 us
    // gives second 0 and -1, corrected here to second -1 and 999999 us.
    if (frac < 0) {
        frac += 1000000;
        --secs;
    }
    struct tm tmv {};
    localtime_r(&secs, &tmv);
    return OLogTime{tmv.tm_year + 1900, tmv.tm_mon + 1, tmv.tm_mday, tmv.tm_hour,
                    tmv.tm_min,         tmv.tm_sec,     static_cast<int>(frac)};
}

int OLog_Printf(COamLog *log, uint32_t level, const char *fmt, ...)
{
    // Cheap tests first: a dropped line is never formatted.
    if (!log || !log->Ready() || !fmt || !OLog_Wanted(level))
        return 0;

    // Four bytes of tag, four of error mark, the stamped part and a NUL.
    char line[8 + kLogStampedMax + 1];
    std::memcpy(line, OLog_ModuleTag(level), 4);
    std::memcpy(line + 4, (level & LOG_ERR) ? "$E  " : "    ", 4);

    char *stamped = line + 8;
    const size_t room = kLogStampedMax + 1;
    const OLogTime t = OLog_LocalTime(log->Now());
    const unsigned link = (level >> 8) & 0xFF;
    const int ms = t.usec / 1000;
    int head = link ? std::snprintf(stamped, room, "[%02d:%02d:%02d.%03d] ONetCom[%02d] ", t.hour, t.minute,
                                    t.second, ms, link)
                    : std::snprintf(stamped, room, "[%02d:%02d:%02d.%03d] ", t.hour, t.minute, t.second, ms);
    if (head < 0)
        return 0;

    va_list ap;
    va_start(ap, fmt);
    const int body = std::vsnprintf(stamped + head, room - static_cast<size_t>(head), fmt, ap);
    va_end(ap);
    if (body < 0)
        return 0;

    size_t len = static_cast<size_t>(head) + static_cast<size_t>(body);
    // vsnprintf returns the length the whole message would have had. With a 15-character stamp and
    // a 9000-character body, len is 9015 and is cut to 8290; bytes 8288 and 8289 become CR and LF.
    if (len > kLogStampedMax) {
        // A cut line keeps its line end, so that it does not run into the next one.
        len = kLogStampedMax;
        stamped[len - 2] = '\r';
        stamped[len - 1] = '\n';
    }
    log->Put(line, 8 + len);
    return 0;
}

int OLog_AppendTextN(char *text, size_t capacity, const char *piece)
{
    if (!text || capacity == 0)
        return -1;
    const size_t len = strnlen(text, capacity);
    if (len >= capacity)
        return -1;  // not a terminated text of this buffer: leave it alone
    const size_t add = piece ? std::strlen(piece) : 0;
    // 8000 characters plus 191 make 8191 and fit; one more is refused. The mark after 8191
    // characters then needs 8195 bytes with its NUL, which is kLogDumpBufMin.
    if (len + add < kLogTextMax && len + add < capacity) {
        std::memcpy(text + len, piece, add);
        text[len + add] = '\0';
        return 0;
    }
    // The mark goes in only where it fits, so a full buffer never grows.
    if (len + kMoreLen < capacity)
        std::memcpy(text + len, kMore, kMoreLen + 1);
    return -1;
}

int OLog_AppendText(char *text, const char *piece) { return OLog_AppendTextN(text, kLogDumpBufMin, piece); }

int OLog_ModuleOfBrdType(int brdType, int *module)
{
    int mod;
    switch (brdType & 0xFF) {
    case 2: mod = LOG_MOD_XOIP; break;
    case 3: mod = LOG_MOD_PRI; break;
    case 4: mod = LOG_MOD_SS7; break;
    case 6: mod = LOG_MOD_SIP; break;
    case 10:
    case 11:
    case 16: mod = LOG_MOD_AG; break;
    case 14: mod = LOG_MOD_M3G; break;
    case 17:
    case 18:
    case 19:
    case 20: mod = LOG_MOD_MOBL; break;
    default: mod = -1; break;
    }
    // An unknown type still yields a usable module, SYS, so a caller may log with it and ignore
    // the -1.
    if (module)
        *module = mod < 0 ? static_cast<int>(LOG_MOD_SYS) : mod;
    return mod < 0 ? -1 : 0;
}

extern "C" OAM_EXPORT int OAM_sr_SetLogFilter(const LOG_FILTER *filter)
{
    if (!filter)
        return 0;
    // Bytes are stored one at a time, so a line logged meanwhile may be judged by a mix of old and
    // new settings.
    for (unsigned i = 0; i < OAM_LOG_FILTER_SIZE; ++i)
        g_filter[i].store(filter->sw[i], std::memory_order_relaxed);
    return 0;
}

extern "C" OAM_EXPORT int OAM_sr_SetLogDir(const char *dir)
{
    if (!dir)
        return 0;
    if (OSys_PrintLogDebug()) {
        std::printf("SetLogDir >>> ChangeLogPath == %s \n", dir);
        std::fflush(stdout);
    }
    return g_OamLog.SetLogPath(dir);
}

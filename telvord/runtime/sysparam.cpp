/*
 * Keeps the process-wide settings in one record of atomics, written by OAM_sr_SetSysParam and read
 * through the OSys_ getters. The setter brings the numbers that have limits into range before
 * storing them, so the getters return them unchecked. Each setting stands alone: the loads are
 * relaxed and take no lock, so a reader must not infer from one new value that another has changed
 * too.
 */
#include "runtime/sysparam.h"

#include "runtime/log.h"

#include <telvord.h>

#include <algorithm>
#include <atomic>
#include <cstring>

namespace {

struct SysParams {
    std::atomic<int32_t> lifetime{kSysLogLifetimeDefault};
    std::atomic<int32_t> maxMcNum{kSysMaxMcNumDefault};
    std::atomic<bool> autoRar{false};
    std::atomic<uint32_t> rarTimeout{kSysRarTimeoutDefault};
    std::atomic<uint32_t> rarQueNum{kSysRarQueNumDefault};
    std::atomic<bool> immediate{true};
    std::atomic<bool> debug{false};
};

// Constant-initialised, so it holds the defaults before any code of the library runs.
constinit SysParams g_param;

}  // namespace

int32_t OSys_LogLifetime() { return g_param.lifetime.load(std::memory_order_relaxed); }
int32_t OSys_MaxMcNum() { return g_param.maxMcNum.load(std::memory_order_relaxed); }
bool OSys_AutoRarLog() { return g_param.autoRar.load(std::memory_order_relaxed); }
uint32_t OSys_RarCheckTimeout() { return g_param.rarTimeout.load(std::memory_order_relaxed); }
uint32_t OSys_RarLogQueNum() { return g_param.rarQueNum.load(std::memory_order_relaxed); }
bool OSys_ImmediatePrintLog() { return g_param.immediate.load(std::memory_order_relaxed); }
bool OSys_PrintLogDebug() { return g_param.debug.load(std::memory_order_relaxed); }

// The values repeat the initialisers of SysParams, so a new default has to be changed in both
// places. The stores are separate, and a concurrent reader can meet a mix of old and default
// values.
void OSys_ResetDefaults()
{
    g_param.lifetime = kSysLogLifetimeDefault;
    g_param.maxMcNum = kSysMaxMcNumDefault;
    g_param.autoRar = false;
    g_param.rarTimeout = kSysRarTimeoutDefault;
    g_param.rarQueNum = kSysRarQueNumDefault;
    g_param.immediate = true;
    g_param.debug = false;
}

// Returns 0 on every path, also for a null value or an unknown id, so the result does not tell
// whether anything changed.
extern "C" OAM_EXPORT int OAM_sr_SetSysParam(int id, const int32_t *value)
{
    if (!value)
        return 0;
    const int32_t v = *value;
    // Only the low 16 bits of the id count.
    switch (static_cast<uint16_t>(id)) {
    case OAM_PARMID_LOG_LIFETIME:
        // Stored unclamped, since 0 or less is a valid setting that turns the clean-up off.
        g_param.lifetime = v;
        break;
    case OAM_PARMID_MAX_MC_NUM:
        // 0 becomes 1 and 300 becomes 255.
        g_param.maxMcNum = std::clamp(v, int32_t{1}, kSysMaxMcNumLimit);
        break;
    case OAM_PARMID_AUTORAR_LOG:
        g_param.autoRar = v != 0;
        break;
    case OAM_PARMID_CHECK_AUTORAR_TIMEOUT: {
        // 3 becomes 5, and the log line shows the value after this floor, not the caller's.
        const uint32_t s = std::max(static_cast<uint32_t>(v), kSysRarTimeoutMin);
        g_param.rarTimeout = s;
        OLog_Printf(&g_OamLog, LOG_MOD_SYS, "sr_SetSysParam >>> OAM_PARMID_CHECK_AUTORAR_TIMEOUT to %d. \r\n",
                    static_cast<int>(s));
        break;
    }
    case OAM_PARMID_MAX_RARLOGQUE_NUM: {
        const uint32_t n = std::max(static_cast<uint32_t>(v), kSysRarQueNumMin);
        g_param.rarQueNum = n;
        OLog_Printf(&g_OamLog, LOG_MOD_SYS, "sr_SetSysParam >>> OAM_PARMID_MAX_RARLOGQUE_NUM to %d. \r\n",
                    static_cast<int>(n));
        break;
    }
    case OAM_PARMID_IMMEDIA_PRINT_LOG:
        g_param.immediate = v != 0;
        OLog_Printf(&g_OamLog, LOG_MOD_SYS, "sr_SetSysParam >>> OAM_PARMID_IMMEDIA_PRINT_LOG to %d. \r\n",
                    v != 0 ? 1 : 0);
        break;
    case OAM_PARMID_PRINT_LOG_DEBUG: {
        // The switch is the number's first byte in memory.
        unsigned char first;
        // On a little-endian machine 1 switches it on but 256 does not, as its first byte is 0;
        // the other switches test the whole number.
        std::memcpy(&first, value, 1);
        g_param.debug = first != 0;
        OLog_Printf(&g_OamLog, LOG_MOD_SYS, "sr_SetSysParam >>> OAM_PARMID_PRINT_LOG_DEBUG to %d. \r\n",
                    first != 0 ? 1 : 0);
        break;
    }
    default:
        break;
    }
    return 0;
}

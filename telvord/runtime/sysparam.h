// System parameters: one record per process, set to their defaults at load,
// changed through OAM_sr_SetSysParam. Every value is an atomic so that the
// log threads and the link code may read them while a caller changes them.
#pragma once

#include <cstdint>

inline constexpr int32_t kSysLogLifetimeDefault = 30;
inline constexpr int32_t kSysMaxMcNumDefault = 8;
inline constexpr int32_t kSysMaxMcNumLimit = 255;  // link numbers are one byte
inline constexpr uint32_t kSysRarTimeoutDefault = 60;
inline constexpr uint32_t kSysRarTimeoutMin = 5;
inline constexpr uint32_t kSysRarQueNumDefault = 1024;
inline constexpr uint32_t kSysRarQueNumMin = 1024;

// Days a log file stays; 0 or less: no clean-up.
int32_t OSys_LogLifetime();
// Maximum number of MC links, 1..255.
int32_t OSys_MaxMcNum();
// Pack closed log files.
bool OSys_AutoRarLog();
// Seconds the packing of one file is waited for (at least 5).
uint32_t OSys_RarCheckTimeout();
// Places of the queue of closed files waiting to be packed (at least 1024).
uint32_t OSys_RarLogQueNum();
// Write every log line as soon as it arrives (else in batches).
bool OSys_ImmediatePrintLog();
// Print the log writer's debug lines on standard output.
bool OSys_PrintLogDebug();

// Back to the load-time defaults (tests).
void OSys_ResetDefaults();

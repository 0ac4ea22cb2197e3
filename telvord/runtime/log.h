// The library's log call and the helpers every record printer uses.
#pragma once

#include <cstdint>

class COamLog;

// The one log writer of the process.
extern COamLog g_OamLog;

// Level word: bits 0-3 module, 0x20 mute, 0x40 force, 0x80 error, bits 8-15 MC link number.
enum : uint32_t {
    LOG_MOD_SYS = 0,
    LOG_MOD_COM = 1,
    LOG_MOD_MB = 2,
    LOG_MOD_MC = 3,
    LOG_MOD_PRD = 4,
    LOG_MOD_PRI = 5,
    LOG_MOD_SS7 = 6,
    LOG_MOD_XOIP = 7,
    LOG_MOD_SIP = 8,
    LOG_MOD_AG = 9,
    LOG_MOD_M3G = 10,
    LOG_MOD_ALAM = 11,
    LOG_MOD_MOBL = 12,
    LOG_MUTE = 0x20,
    LOG_FORCE = 0x40,
    LOG_ERR = 0x80,
};

constexpr uint32_t LOG_LINK(unsigned mcNo) { return (mcNo & 0xFFu) << 8; }

int OLog_Printf(COamLog *log, uint32_t level, const char *fmt, ...) __attribute__((format(printf, 3, 4)));
int OLog_AppendText(char *text, const char *piece);
int OLog_ModuleOfBrdType(int brdType, int *module);

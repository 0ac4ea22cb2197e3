// The library's log call and the helpers every record printer uses.
#pragma once

#include <chrono>
#include <cstddef>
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

// Filter bytes with a meaning of their own; 3 + module switches a module's ordinary lines.
enum : unsigned {
    LOG_FLT_ON = 0,
    LOG_FLT_ERR_ONLY = 1,
    LOG_FLT_ERR = 2,
    LOG_FLT_MOD0 = 3,
    LOG_FLT_BRDPOLL = 15,  // also the log flag of the board-status polls
};

// Limits of one line.
inline constexpr size_t kLogStampedMax = 8290;  // time stamp, link prefix and message
inline constexpr size_t kLogLineMax = 16383;    // whole line, tag included
inline constexpr size_t kLogTextMax = 8192;     // a dump stays below this, then "..."
inline constexpr size_t kLogDumpBufMin = 8195;  // room a dump needs: 8191 characters, "..." and NUL
inline constexpr size_t kLogScratch = 16384;    // scratch buffer of a record printer's piece

// Returns 0 whether the line was written or dropped.
int OLog_Printf(COamLog *log, uint32_t level, const char *fmt, ...) __attribute__((format(printf, 3, 4)));

// Appends piece while both lengths together stay below 8192; otherwise
// appends "..." and returns -1. text must hold kLogDumpBufMin bytes.
int OLog_AppendText(char *text, const char *piece);
// The same, never writing past capacity bytes (NUL included) of text: a piece
// that does not fit is refused (-1) and "..." is appended only where it fits.
int OLog_AppendTextN(char *text, size_t capacity, const char *piece);

// Module of a board type's lines (low byte counts); 0 (SYS) and -1 for a type without one.
int OLog_ModuleOfBrdType(int brdType, int *module);

// Current value of one filter byte (0 for an index past the record).
uint8_t OLog_FilterByte(unsigned index);
// Byte 15: the board-status polls log at all.
bool OLog_BrdPollLogOn();
// Whether a line of this level passes the filter (the writer's existence aside).
bool OLog_Wanted(uint32_t level);
// Four-character tag of the level's module: " SYS" ... "MOBL", "UNKN".
const char *OLog_ModuleTag(uint32_t level);

// Broken-down local time with microseconds.
struct OLogTime {
    int year, month, day, hour, minute, second, usec;
};
OLogTime OLog_LocalTime(std::chrono::system_clock::time_point tp);

// Makes every directory on path (both '/' and '\\' separate); 0, or -1 when
// the path does not end up as a directory.
int OLog_MakeDirs(const char *path);

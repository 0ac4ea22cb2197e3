// Time points for the log tests' injected clocks, built with the C library
// rather than with the code under test.
#pragma once

#include <chrono>
#include <ctime>

// A local time point.
inline std::chrono::system_clock::time_point LocalTimePoint(int y, int mo, int d, int h, int mi, int s, int us)
{
    struct tm t {};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    t.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(mktime(&t)) + std::chrono::microseconds(us);
}

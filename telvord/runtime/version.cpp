/*
 * Two exported calls with fixed answers: a version string and the number 42.
 */
#include <telvord.h>

#include <cstdio>

extern "C" OAM_EXPORT const char *OAM_sr_GetSdkVer(void)
{
    return "2.0.26.7";
}

extern "C" OAM_EXPORT int fnTelvor(void)
{
    std::printf("TELVOR==>> inside TELVOR\n");
    std::fflush(stdout);
    return 42;
}

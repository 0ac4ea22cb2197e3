/*
 * Pins the SDK version string and the test entry's return value and printed line.
 */
#include <telvord.h>

#include <gtest/gtest.h>

#include <cstring>

TEST(Version, SdkVersionAndTestEntry)
{
    EXPECT_STREQ(OAM_sr_GetSdkVer(), "2.0.26.7");
    testing::internal::CaptureStdout();
    EXPECT_EQ(fnTelvor(), 42);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "TELVOR==>> inside TELVOR\n");
}

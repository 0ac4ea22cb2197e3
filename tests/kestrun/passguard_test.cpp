// A refresh pass against a silent MC waits out one time-out, not one per item.
#include <gtest/gtest.h>

#include "families.h"
#include "mc_rig.h"
#include "telvord.h"
#include "widgets/ruvrefreshpassguard.h"

namespace {

class PassGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        krig::McRig::useFreshLogDir("passguard");
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(krig::waitFor([] { return OAM_sr_waitevt(20) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK; }));
    }
    void TearDown() override
    {
        OAM_sr_settimeout(22000);
        OAM_Api_Uninit();
    }

    size_t asked() const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mcsim::kMtMbGetSpanStatus;
        return rig.mc.recorder().count(match);
    }

    // One pass over eight spans of board 0; returns the failed reads.
    int pass(RuvRefreshPassGuard &guard)
    {
        int failed = 0;
        for (int span = 0; span < 8; ++span) {
            uint16_t alarm = 0;
            uint8_t active = 0;
            int32_t sslip = 0, rslip = 0;
            failed += guard.call([&] {
                return OAM_mb_getspanstatus(1, 0, span, &alarm, &active, &sslip, &rslip, 0);
            }) != 0;
        }
        return failed;
    }

    krig::McRig rig;
};

TEST_F(PassGuardTest, SilentMcIsAskedOncePerPass)
{
    OAM_sr_settimeout(200);
    mcsim::Script silent;
    silent.mt = mcsim::kMtMbGetSpanStatus;
    silent.silent = true;
    rig.mc.script(silent);

    RuvRefreshPassGuard guard;
    EXPECT_EQ(pass(guard), 8);
    EXPECT_TRUE(guard.timedOut());
    EXPECT_EQ(guard.lastError(), -4096);
    EXPECT_EQ(asked(), 1u);

    guard.beginPass();  // the next pass asks again, once
    EXPECT_FALSE(guard.timedOut());
    EXPECT_EQ(pass(guard), 8);
    EXPECT_EQ(asked(), 2u);
}

TEST_F(PassGuardTest, RefusalsDoNotSilenceThePass)
{
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtMbGetSpanStatus;
    refuse.ret = -1;
    refuse.times = 2;
    rig.mc.script(refuse);

    RuvRefreshPassGuard guard;
    EXPECT_EQ(pass(guard), 2);
    EXPECT_FALSE(guard.timedOut());
    EXPECT_EQ(asked(), 8u);
}

}  // namespace

// A refresh pass against a silent MC waits out one time-out, not one per
// item: the guard readers take is the gate's pass, so the two agree.
#include <gtest/gtest.h>

#include "families.h"
#include "gate_rig.h"
#include "mc_rig.h"
#include "telvord.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvrefreshpassguard.h"

namespace {

using Kind = RuvMcGate::Kind;

class PassGuardTest : public krig::GateTest {
protected:
    PassGuardTest() : krig::GateTest("passguard") {}

    size_t asked() const { return rig.received(mcsim::kMtMbGetSpanStatus); }

    // One pass over eight spans of board 0, as console code reads them;
    // returns the failed reads.
    static int spans(RuvRefreshPassGuard &guard)
    {
        int failed = 0;
        for (int span = 0; span < 8; ++span) {
            uint16_t alarm = 0;
            uint8_t active = 0;
            int32_t sslip = 0, rslip = 0;
            failed += guard.call([&] {
                return RuvMcGated<&OAM_mb_getspanstatus>::call(1, 0, span, &alarm, &active, &sslip, &rslip, 0);
            }) != 0;
        }
        return failed;
    }

};

TEST_F(PassGuardTest, SilentMcIsAskedOncePerPass)
{
    OAM_sr_settimeout(200);
    mcsim::Script silent;
    silent.mt = mcsim::kMtMbGetSpanStatus;
    silent.silent = true;
    rig.mc.script(silent);

    RuvRefreshPassGuard guard;
    {
        RuvMcPass refresh(Kind::Operator);
        EXPECT_EQ(spans(guard), 8);
        EXPECT_TRUE(guard.timedOut());
        EXPECT_EQ(guard.lastError(), -4096);
        // A second reader in the same pass asks nothing either.
        RuvRefreshPassGuard other;
        EXPECT_TRUE(other.timedOut());
        EXPECT_EQ(spans(other), 8);
    }
    EXPECT_EQ(asked(), 1u);

    {
        RuvMcPass next(Kind::Operator);  // the next pass asks again, once
        EXPECT_FALSE(guard.timedOut());
        EXPECT_EQ(spans(guard), 8);
    }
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
    RuvMcPass refresh(Kind::Operator);
    EXPECT_EQ(spans(guard), 2);
    EXPECT_FALSE(guard.timedOut());
    EXPECT_EQ(asked(), 8u);
}

}  // namespace

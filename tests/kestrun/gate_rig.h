// The library linked to an in-process stand-in MC, the MC gate fresh: for
// tests of the gate and of what console code does through it.
#ifndef KESTRUN_TESTS_GATE_RIG_H
#define KESTRUN_TESTS_GATE_RIG_H

#include <gtest/gtest.h>

#include "mc_rig.h"
#include "telvord.h"
#include "widgets/ruvmcgate.h"

namespace krig {

class GateTest : public ::testing::Test {
protected:
    explicit GateTest(const char *logTag) : logTag_(logTag) {}

    void SetUp() override
    {
        RuvMcGate::reset();
        McRig::useFreshLogDir(logTag_);
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(waitLinkOk());
    }
    void TearDown() override
    {
        OAM_sr_settimeout(22000);
        OAM_Api_Uninit();
        RuvMcGate::reset();
    }

    McRig rig;

private:
    const char *logTag_;
};

}  // namespace krig

#endif

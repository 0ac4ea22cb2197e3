// The CIC group tools against the stand-in MC serving the shipped demo
// network: Telvord linked to an in-process mcsim, and a device model whose
// pollers are stopped and which holds what mcsim's network holds (nodes,
// their types and the boards in their R- and T-slots). A test may change
// the network in seedNetwork() before the model is copied and the link
// comes up.
#ifndef KESTRUN_TESTS_CIC_RIG_H
#define KESTRUN_TESTS_CIC_RIG_H

#include <filesystem>
#include <map>

#include "scenario.h"
#include "span_rig.h"

namespace krig {

class CicRigTest : public SpanRigTest {
protected:
    explicit CicRigTest(const char *tag) : SpanRigTest(tag) {}

    void SetUp() override
    {
        SpanRigTest::SetUp();
        const auto demo = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
        ASSERT_TRUE(demo);
        mcsim::LoadScenario(*demo, rig.mc.network());
        seedNetwork();
        mirrorNetwork();
        connectMc();
        ASSERT_TRUE(waitForFiberType(0, BRD_TYPE_FIBERTRUNK));
    }

    void TearDown() override
    {
        rig.control("unscript");
        OAM_sr_settimeout(22000);
        SpanRigTest::TearDown();
    }

    virtual void seedNetwork() {}

    void mirrorNetwork()
    {
        for (const mcsim::Node &n : rig.mc.network().nodes())
            putMcNode(manager, rig.mc.network(), n.number, 1);
    }

    // Requests of type mt mcsim received from mark `from` on.
    std::vector<mcsim::Record> requests(uint16_t mt, std::size_t from = 0) const
    {
        mcsim::Match m;
        m.kind = mcsim::RecordKind::Received;
        m.mt = mt;
        m.from = from;
        return rig.mc.recorder().find(m);
    }
    std::size_t mark() const { return rig.mc.recorder().size(); }
};

}  // namespace krig

#endif

// Calls waiting on a link that fails: a synchronous caller returns at once
// with -4095, an asynchronous call ends as its event with -4095, and the
// big buffer of a statistics answer cut short by the loss goes back to the
// pool.
#include "runtime/bigbufpool.h"
#include "runtime/evtmgr.h"

#include "families.h"
#include "lib_rig.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <initializer_list>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr uint8_t kLossNode = 1;
constexpr uint8_t kTrunk = 2;
constexpr uint16_t kMtSpecCap = 0x1412;
constexpr uint16_t kMtSetMix = 0x1413;

// The first of several parts of a capture board's statistics (more to come).
Bytes FirstStatPart()
{
    mcsim::Writer w;
    w.u8(0).u8(kTrunk).u16(DEV_TYPE_DSP);
    for (int32_t i = 1; i <= 5; ++i)
        w.i32(i);
    w.u32(1).u32(128);  // board type, channels in all
    for (int32_t v : {0, 1000, 2000, 3000, 4000, 5000})
        w.i32(v);
    return w.take();
}

class LinkLossTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Long enough that a call ended by its time-out could not pass.
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("linkloss", 20000));
        mcsim::Node node;
        node.number = kLossNode;
        node.ip = "10.21.0.2";
        node.boards[{mcsim::SlotGroup::T, kTrunk}] = mcsim::Board{mcsim::kBrdTrunk};
        ASSERT_TRUE(lib_.mc.network().putNode(node));
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
        while (OAM_sr_waitevt(0) == 0) {
        }
    }
    void TearDown() override { lib_.Finish(); }

    // Waits until mcsim has the request mt, then drops every connection;
    // the moment of the drop.
    Clock::time_point DropAfter(uint16_t mt)
    {
        EXPECT_TRUE(rig::WaitUntil([&] { return lib_.mc.recorder().count(rig::Received(mt)) > 0; }, 5s));
        const auto at = Clock::now();
        for (mcsim::ConnId id : lib_.mc.connections())
            lib_.mc.closeNow(id);
        return at;
    }

    // The next event of one of the types (others are dropped): its head, or nothing.
    static std::optional<OAM_EVT_DATA> TakeEvent(std::initializer_list<int> types, int *type = nullptr)
    {
        const auto end = Clock::now() + 5s;
        while (Clock::now() < end) {
            if (OAM_sr_waitevt(200) != 0)
                continue;
            for (int t : types) {
                if (OAM_sr_getevttype() != t)
                    continue;
                if (type)
                    *type = t;
                const auto *e = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap());
                return e ? std::optional<OAM_EVT_DATA>(*e) : std::nullopt;
            }
        }
        return std::nullopt;
    }

    rig::LibRig lib_;
};

TEST_F(LinkLossTest, WaitingSynchronousCallReturnsAtOnce)
{
    lib_.mc.script({.mt = kMtSpecCap, .times = 1, .silent = true});
    auto call = std::async(std::launch::async, [] {
        SPEC_CAP cap;
        const int r = OAM_com_getspeccap(kLossNode, kTrunk, 5, &cap, 1, 0);
        return std::make_pair(r, OAM_sr_lasterr());
    });
    const auto dropped = DropAfter(kMtSpecCap);
    ASSERT_EQ(call.wait_for(5s), std::future_status::ready);
    const auto ended = Clock::now();
    const auto [ret, err] = call.get();
    EXPECT_EQ(ret, -1);
    EXPECT_EQ(err, OAM_ERR_LINKLOST);
    EXPECT_LT(ended - dropped, 1s);
    // The link comes back and calls go on.
    ASSERT_TRUE(rig::WaitEvent(EVT_MC_LINKOK, 10s).has_value());
    SPEC_CAP cap;
    EXPECT_EQ(OAM_com_getspeccap(kLossNode, kTrunk, 5, &cap, 1, 0), 0) << OAM_sr_lasterr();
}

TEST_F(LinkLossTest, AsynchronousCallEndsAsItsEvent)
{
    lib_.mc.script({.mt = kMtSetMix, .times = 1, .silent = true});
    const MIX_PARAM mix{};
    ASSERT_EQ(OAM_com_setmixparm(kLossNode, kTrunk, BRD_TYPE_TRUNK, &mix, OAM_MODE_ASYNC, 0x5150), 0) << OAM_sr_lasterr();
    DropAfter(kMtSetMix);
    const auto e = TakeEvent({EVT_COM_SETMIXPARM});
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(e->result, OAM_ERR_LINKLOST);
}

TEST_F(LinkLossTest, UnfinishedStatisticsAnswerGivesItsBigBufferBack)
{
    BigBufPool *pool = OApi_EvtMgr().Pool();
    ASSERT_NE(pool, nullptr);
    const uint32_t idle = pool->IdleCount();
    // The first part only: the library takes a big buffer for the record and waits for the rest.
    lib_.mc.on(mcsim::kMtDevStatInfo, [](mcsim::Call &call) { call.reply.body.bytes(FirstStatPart()); });
    ASSERT_EQ(OAM_com_getdevstatinfo(kLossNode, kTrunk, DEV_TYPE_DSP, nullptr, OAM_MODE_ASYNC, 7, 1), 0)
        << OAM_sr_lasterr();
    ASSERT_TRUE(rig::WaitUntil([&] { return pool->IdleCount() == idle - 1; }, 5s));
    DropAfter(mcsim::kMtDevStatInfo);
    int type = 0;
    const auto e = TakeEvent({EVT_DATA_ERROR, EVT_GETRUVDEV_STATINFO}, &type);
    ASSERT_TRUE(e.has_value());
    EXPECT_EQ(type, EVT_DATA_ERROR);
    EXPECT_EQ(e->result, OAM_ERR_LINKLOST);
    EXPECT_TRUE(rig::WaitUntil([&] { return pool->IdleCount() == idle; }, 5s));
}

}  // namespace

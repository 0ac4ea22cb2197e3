// The link table's bookkeeping: link numbers, addresses, queues and the MC
// lock. No link is started here; the integration tests run real links.
#include "runtime/netcom.h"
#include "runtime/sysparam.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The link table outlives a single test, so the fixture restores the defaults before each test and
// frees the links afterwards. Without that, a link claimed in one test would shift the numbers the
// next one expects.
class NetComTable : public ::testing::Test {
protected:
    void SetUp() override { OSys_ResetDefaults(); }
    void TearDown() override
    {
        // Link numbers run from 1 to 8. Links that a test has already reset, or never claimed, are
        // skipped.
        for (unsigned n = 1; n <= 8; ++n)
            if (OMcCom_IsLinkUsed(static_cast<uint8_t>(n)))
                OMcCom_Reset(static_cast<uint8_t>(n));
    }

    // Makes link n count as taken by the MC at ip:port without starting it. A failed ASSERT_EQ
    // here leaves only this helper; the calling test goes on.
    static void Claim(uint8_t n, const char *ip, uint16_t port)
    {
        ASSERT_EQ(OMcCom_SetLinkNo(n), 0);
        ASSERT_EQ(OMcCom_SetServerAdd(n, ip, port), 0);
    }

    // Returns the number and the text as one pair, so a refusal can be compared in a single step.
    // The buffer starts as "untouched", so a refusal that wrote no text would fail that
    // comparison.
    static std::pair<uint8_t, std::string> Idle(const char *ip, uint16_t port)
    {
        char text[NETCOM_TEXT_SIZE] = "untouched";
        const uint8_t n = OMcCom_GetIdleLinkNo(ip, port, text, sizeof text);
        return {n, text};
    }
};

TEST_F(NetComTable, IdleLinkIsTheFirstFreeNumber)
{
    Claim(1, "127.0.0.1", 9001);
    Claim(2, "127.0.0.2", 9001);
    // Asking for an idle link does not claim it: 3 is offered here, still counts as unused below,
    // and is offered again for the next addresses.
    EXPECT_EQ(Idle("127.0.0.3", 9001).first, 3);
    EXPECT_EQ(OMcCom_IsLinkUsed(2), 1);
    EXPECT_EQ(OMcCom_IsLinkUsed(3), 0);

    // Same address on another port, or another text for the same host, is another MC.
    EXPECT_EQ(Idle("127.0.0.2", 9002).first, 3);
    EXPECT_EQ(Idle("127.000.0.2", 9001).first, 3);

    // Freeing a lower link makes it the next one handed out.
    ASSERT_EQ(OMcCom_Reset(1), 0);
    EXPECT_EQ(OMcCom_IsLinkUsed(1), 0);
    // This address belonged to link 1 before the reset. Getting 1 rather than a refusal shows that
    // Reset drops the address together with the number.
    EXPECT_EQ(Idle("127.0.0.1", 9001).first, 1);
}

TEST_F(NetComTable, IdleLinkRefusalTexts)
{
    Claim(1, "127.0.0.1", 9001);
    Claim(2, "127.0.0.2", 9001);
    // An address that some link already has is refused with 0, even though links 3 to 8 are still
    // free.
    EXPECT_EQ(Idle("127.0.0.2", 9001), std::make_pair(uint8_t{0}, std::string("Connect to a exist MC<127.0.0.2:9001>.")));

    // Takes the six remaining links. They share one IP, but ports 3 to 8 keep their addresses
    // distinct.
    for (uint8_t n = 3; n <= 8; ++n)
        Claim(n, "10.0.0.1", static_cast<uint16_t>(n));
    EXPECT_EQ(Idle("10.1.1.1", 5), std::make_pair(uint8_t{0}, std::string("Not idle MC link no for [10.1.1.1:5].")));

    // A small text buffer is cut, never overrun.
    char small[8];
    std::memset(small, 'x', sizeof small);
    // The size passed is 6 although the array holds 8 bytes. Five characters and the terminator
    // fill indexes 0 to 5, so the 'x' at index 6 must survive.
    EXPECT_EQ(OMcCom_GetIdleLinkNo("10.1.1.1", 5, small, 6), 0);
    EXPECT_STREQ(small, "Not i");
    EXPECT_EQ(small[6], 'x');
    // The text is optional: with no buffer the refusal is still reported through the 0.
    EXPECT_EQ(OMcCom_GetIdleLinkNo("10.1.1.1", 5, nullptr, 0), 0);
}

TEST_F(NetComTable, ClaimedLinkIsNotTakenOver)
{
    ASSERT_EQ(OMcCom_SetLinkNo(4), 0);
    EXPECT_EQ(OMcCom_SetLinkNo(4), 0);  // the same set-up again is harmless
    // One reset undoes both claims, so claims are not counted.
    ASSERT_EQ(OMcCom_Reset(4), 0);
    EXPECT_EQ(OMcCom_IsLinkUsed(4), 0);
    EXPECT_EQ(OMcCom_GetState(4), LINK_DOWN);
}

TEST_F(NetComTable, ServerAddressChecks)
{
    // The limit is inclusive: NETCOM_ADDR_MAX characters are accepted, one more is refused.
    const std::string longest(NETCOM_ADDR_MAX, 'a');
    const std::string tooLong(NETCOM_ADDR_MAX + 1, 'a');
    struct Case {
        const char *ip;
        uint16_t port;
        int rc;
    } const cases[] = {
        {nullptr, 9001, -1},
        {"127.0.0.1", 0, -1},
        {tooLong.c_str(), 9001, -1},
        {longest.c_str(), 9001, 0},
        {"127.0.0.1", 1, 0},
    };
    ASSERT_EQ(OMcCom_SetLinkNo(1), 0);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ip ? c.ip : "null");
        // Every round starts from the same known address, so the check below can tell whether the
        // call under test replaced it.
        ASSERT_EQ(OMcCom_SetServerAdd(1, "192.168.0.1", 7), 0);
        EXPECT_EQ(OMcCom_SetServerAdd(1, c.ip, c.port), c.rc);
        // A refused address keeps the old one; an accepted one is the link's.
        const bool keptOld = Idle("192.168.0.1", 7).first == 0;
        EXPECT_EQ(keptOld, c.rc != 0);
        if (c.rc == 0) {
            EXPECT_EQ(Idle(c.ip, c.port).first, 0);
        }
    }
}

// Link 0 is never a real link; GetIdleLinkNo returns it to say that there is none. Calls that act
// on a link answer -1 for it, while the plain queries at the end answer 0.
TEST_F(NetComTable, LinkZeroIsRefused)
{
    char buf[NETCOM_MSG_MAX];
    // std::function lets the lambda that captures buf sit in one array with those that capture
    // nothing. A failure prints the index, counted from 0, so "call 4" is OMcCom_CreateRecvQ.
    const std::function<int()> calls[] = {
        [] { return OMcCom_SetLinkNo(0); },
        [] { return OMcCom_SetAprPool(0, nullptr); },
        [] { return OMcCom_SetSnQueue(0, nullptr); },
        [] { return OMcCom_SetWtRespTab(0, nullptr); },
        [] { return OMcCom_CreateRecvQ(0, 4, 100); },
        [] { return OMcCom_CreateSendQ(0, 4, 100); },
        [] { return OMcCom_SetServerAdd(0, "127.0.0.1", 1); },
        [] { return OMcCom_SetKeepAlivePeriod(0, 1000); },
        [] { return OMcCom_Start(0); },
        [] { return OMcCom_SetRegState(0, 1); },
        [] { return OMcCom_NoReconnect(0); },
        [] { return OMcCom_CountKeepAlive(0); },
        [] { return OMcCom_PutSendMsg(0, "0123456789ab", 12); },
        [] { return OMcCom_SignalSend(0); },
        [&buf] { return OMcCom_GetRecvMsg(0, buf); },
        [] { return OMcCom_Stop(0); },
        [] { return OMcCom_WaitThreadsExit(0); },
        [] { return OMcCom_Reset(0); },
    };
    for (size_t i = 0; i < std::size(calls); ++i)
        EXPECT_EQ(calls[i](), -1) << "call " << i;
    EXPECT_EQ(OMcCom_IsLinkUsed(0), 0);
    EXPECT_EQ(OMcCom_IsLinkOk(0), 0);
    EXPECT_EQ(OMcCom_GetSocket(0), 0u);
}

TEST_F(NetComTable, KeepAlivePeriodZeroIsRefused)
{
    ASSERT_EQ(OMcCom_SetLinkNo(1), 0);
    EXPECT_EQ(OMcCom_SetKeepAlivePeriod(1, 0), -1);
    // 1 and UINT32_MAX are the two ends of the accepted range.
    EXPECT_EQ(OMcCom_SetKeepAlivePeriod(1, 1), 0);
    EXPECT_EQ(OMcCom_SetKeepAlivePeriod(1, UINT32_MAX), 0);  // no overflow in the µs period
}

TEST_F(NetComTable, QueuesLiveFromCreateToReset)
{
    const uint8_t n = 2;
    const uint8_t msg[12] = {0, 10, 0x14, 0x01, 0, 0, 0, 7, 0, 0, 0, 0};
    uint8_t out[NETCOM_MSG_MAX];
    ASSERT_EQ(OMcCom_SetLinkNo(n), 0);

    // Nothing to put into or take from before the queues exist.
    EXPECT_EQ(OMcCom_PutSendMsg(n, msg, sizeof msg), -1);
    EXPECT_EQ(OMcCom_GetRecvMsg(n, out), -1);
    EXPECT_EQ(OMcCom_SignalSend(n), -1);

    ASSERT_EQ(OMcCom_CreateSendQ(n, 2, 100), 0);
    // Returns 0 but does not resize: the third put below is refused at the first depth of 2, not
    // at 50.
    ASSERT_EQ(OMcCom_CreateSendQ(n, 50, 1000), 0);  // exists already: unchanged
    ASSERT_EQ(OMcCom_CreateRecvQ(n, 2, 100), 0);
    EXPECT_EQ(OMcCom_SignalSend(n), 0);

    // Two messages fit, the third does not; sizes out of range never do.
    EXPECT_EQ(OMcCom_PutSendMsg(n, msg, sizeof msg), 0);
    EXPECT_EQ(OMcCom_PutSendMsg(n, msg, sizeof msg), 0);
    EXPECT_EQ(OMcCom_PutSendMsg(n, msg, sizeof msg), -1);
    EXPECT_EQ(OMcCom_PutSendMsg(n, msg, 0), -1);
    EXPECT_EQ(OMcCom_PutSendMsg(n, out, NETCOM_MSG_MAX + 1), -1);
    EXPECT_EQ(OMcCom_PutSendMsg(n, nullptr, 12), -1);

    // The two directions are separate, so the two messages waiting in the send queue do not show
    // up here.
    EXPECT_EQ(OMcCom_GetRecvMsg(n, out), -1);  // empty
    EXPECT_EQ(OMcCom_GetRecvMsg(n, nullptr), -1);

    // Reset discards the queues with two messages still in the send queue, and the link then
    // behaves as it did before they were created.
    ASSERT_EQ(OMcCom_Reset(n), 0);
    EXPECT_EQ(OMcCom_PutSendMsg(n, msg, sizeof msg), -1);
    EXPECT_EQ(OMcCom_SignalSend(n), -1);
    EXPECT_EQ(OMcCom_GetRecvMsg(n, out), -1);

    // A new set-up gets fresh, empty queues.
    ASSERT_EQ(OMcCom_SetLinkNo(n), 0);
    ASSERT_EQ(OMcCom_CreateSendQ(n, 2, 100), 0);
    // At depth 2, both puts can succeed only if the two messages from before the reset are gone.
    EXPECT_EQ(OMcCom_PutSendMsg(n, msg, sizeof msg), 0);
    EXPECT_EQ(OMcCom_PutSendMsg(n, msg, sizeof msg), 0);
}

TEST_F(NetComTable, WaitWithoutThreadsReturnsAtOnce)
{
    ASSERT_EQ(OMcCom_SetLinkNo(3), 0);
    // The link was never started, so there is no thread to wait for, and stopping it succeeds as
    // well.
    EXPECT_EQ(OMcCom_WaitThreadsExit(3), 0);
    EXPECT_EQ(OMcCom_Stop(3), 0);
    EXPECT_EQ(OMcCom_IsLinkOk(3), 0);
}

// ---- Current MC and its lock ---------------------------------------------------

TEST(McLock, BoundsLeaveTheCurrentMcAlone)
{
    OSys_ResetDefaults();
    // Makes 3 the current MC, a value the refused calls below would visibly disturb. Locking
    // selects the MC.
    ASSERT_EQ(OAM_sr_lock_mcno(3), 0);
    ASSERT_EQ(OAM_sr_unlock_mcno(), 0);
    // Just below the range 1 to 8, just above it, and the largest value the type holds.
    for (unsigned char bad : {0, 9, 255}) {
        EXPECT_EQ(OAM_sr_lock_mcno(bad), -1) << int(bad);
        EXPECT_EQ(OApi_CurrentMc(), 3);
    }
    ASSERT_EQ(OAM_sr_lock_mcno(8), 0);
    EXPECT_EQ(OApi_CurrentMc(), 8);
    EXPECT_EQ(OAM_sr_unlock_mcno(), 0);
    EXPECT_EQ(OApi_CurrentMc(), 8);  // unlocking keeps the current MC
}

TEST(McLock, NestedLockHoldsOtherThreadsOff)
{
    OSys_ResetDefaults();
    ASSERT_EQ(OAM_sr_lock_mcno(1), 0);
    // The owning thread may lock again and change the current MC from 1 to 2. Each lock needs its
    // own unlock.
    ASSERT_EQ(OAM_sr_lock_mcno(2), 0);  // the same thread again

    // std::launch::async forces a real second thread. A deferred call would run in the thread that
    // already owns the lock and prove nothing.
    auto other = std::async(std::launch::async, [] {
        const int rc = OAM_sr_lock_mcno(5);
        // Read while the lock is held, so it must be this thread's own 5.
        const uint8_t seen = OApi_CurrentMc();
        OAM_sr_unlock_mcno();
        return std::make_pair(rc, seen);
    });
    ASSERT_EQ(OAM_sr_unlock_mcno(), 0);
    // Still held once: the other thread must not get in.
    EXPECT_EQ(other.wait_for(100ms), std::future_status::timeout);
    // Still 2: the waiting thread has not written its 5, and the inner unlock did not bring back
    // 1.
    EXPECT_EQ(OApi_CurrentMc(), 2);
    ASSERT_EQ(OAM_sr_unlock_mcno(), 0);
    ASSERT_EQ(other.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(other.get(), std::make_pair(0, uint8_t{5}));
}

TEST(McLock, UnlockWithoutLockIsHarmless)
{
    // Surplus unlocks must not upset the hold count, or the lock taken by the other thread below
    // could fail or block.
    EXPECT_EQ(OAM_sr_unlock_mcno(), 0);
    EXPECT_EQ(OAM_sr_unlock_mcno(), 0);
    // The lock still works afterwards, from another thread too.
    auto other = std::async(std::launch::async, [] {
        const int rc = OAM_sr_lock_mcno(1);
        OAM_sr_unlock_mcno();
        return rc;
    });
    ASSERT_EQ(other.wait_for(5s), std::future_status::ready);
    EXPECT_EQ(other.get(), 0);
}

TEST(TickTime, IsMonotonicMicroseconds)
{
    const uint64_t a = OApi_TickTime();
    std::this_thread::sleep_for(5ms);
    const uint64_t b = OApi_TickTime();
    // Only a lower bound is checked, because sleep_for may sleep longer than 5 ms but not less. 5
    // ms are 5000 µs.
    EXPECT_GE(b - a, 5000u);
}

}  // namespace

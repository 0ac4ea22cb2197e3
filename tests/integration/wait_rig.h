// The request path and the dispatcher put together by hand over one real
// link to an in-process mcsim: sequence numbers, wait table with its
// threads, layouts, receive semaphore and link 1.
#pragma once

#include "runtime/framing.h"
#include "runtime/layouts.h"
#include "runtime/log.h"
#include "runtime/netcom.h"
#include "runtime/oamlog.h"
#include "runtime/osemaphore.h"
#include "runtime/requestpath.h"
#include "runtime/snqueue.h"
#include "runtime/wtresptab.h"

#include "copy_answer.h"
#include "server.h"

#include <telvord.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace rig {

using namespace std::chrono_literals;

// Test request types (inside the MC's request range, used by no call of the library).
constexpr uint16_t kMtEcho = 0x15F1;      // body: u32 token, u32 delay ms; answer: u32 token
constexpr uint16_t kMtBare = 0x15F0;      // header only; answer: Ret only
constexpr uint16_t kMtAskOther = 0x15E8;  // answered with kMtOtherResp by script
constexpr uint16_t kMtOtherResp = 0x95E7;

// Echo request in host order.
#pragma pack(push, 1)
struct EchoReq {
    MSG_HEAD h;
    uint32_t token;
    uint32_t delayMs;
};
#pragma pack(pop)
static_assert(sizeof(EchoReq) == 20);

// Record filters (built by assignment: designated initialisers would have to name every field).
inline mcsim::Match Sent(uint16_t mt, std::optional<uint32_t> sn = std::nullopt)
{
    mcsim::Match m;
    m.kind = mcsim::RecordKind::Sent;
    m.mt = mt;
    m.sn = sn;
    return m;
}

inline mcsim::Match Received(uint16_t mt, std::optional<uint32_t> sn = std::nullopt)
{
    mcsim::Match m;
    m.kind = mcsim::RecordKind::Received;
    m.mt = mt;
    m.sn = sn;
    return m;
}

// Waits for pred with a deadline, checking every millisecond.
// The default is only waited out when something is wrong.
inline bool WaitUntil(const std::function<bool()> &pred, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto end = std::chrono::steady_clock::now() + timeout;
    while (!pred()) {
        if (std::chrono::steady_clock::now() >= end)
            return pred();
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// Library side of the echo: the token goes out through the context's output pointer.
inline const MSG_HANDLER_ENTRY kEchoRow = {MsgRespType(kMtEcho), 18, &CopyU32Answer};

// mcsim side of the echo: answers with the token after the asked delay.
inline void InstallMcEcho(mcsim::Server &mc)
{
    mc.on(kMtEcho, [](mcsim::Call &call) {
        mcsim::Reader in(call.request.body());
        const uint32_t token = in.u32();
        const uint32_t delayMs = in.u32();
        mcsim::Writer body;
        body.u32(token);
        call.reply.silent = true;
        call.server.send(call.conn, mcsim::EncodeResponse(MsgRespType(kMtEcho), call.request.sn, 0, body.data()),
                         std::chrono::milliseconds(delayMs));
    });
}

// Lines the log call queued since the last take (the writer never starts).
inline std::vector<std::string> TakeLogLines()
{
    std::vector<std::string> lines;
    std::string line;
    while (g_OamLog.TakeLine(&line) >= 0)
        lines.push_back(line);
    return lines;
}

inline bool HasLine(const std::vector<std::string> &lines, const std::string &piece)
{
    for (const std::string &l : lines)
        if (l.find(piece) != std::string::npos)
            return true;
    return false;
}

struct Options {
    uint32_t snCount = 65536;
    uint16_t semCount = WAIT_SEM_COUNT;
    int32_t timeoutMs = 2000;
    bool waitUsable = true;  // false: return once the registration's answer is dispatched
};

class Rig {
public:
    static constexpr uint8_t kLink = 1;

    mcsim::Server mc;
    SnQueue snq;
    Options opt;

    void Start(Options o = {})
    {
        opt = o;
        // Built here without OAM_Api_Init, which is what opens the request
        // gate: a library test before this one in the process closed it.
        OApi_RequestGateOpen();
        ASSERT_EQ(g_OamLog.Init(1024, 1024 * 8292), 0);
        TakeLogLines();
        ASSERT_EQ(H2N_LoadBuiltinLayouts(), 0);
        ASSERT_EQ(OApi_RecvSem().Create(OSemaphore::kMaxCount), 0);
        ASSERT_EQ(snq.Create(o.snCount), 0);
        COWtRespTab &tab = WtRespTab();
        tab.SetSnQueue(&snq);
        ASSERT_EQ(tab.Create(o.snCount, o.semCount), 0);
        ASSERT_EQ(tab.StartThreads(), 0);
        ASSERT_EQ(OAM_sr_settimeout(o.timeoutMs), 0);
        previousEcho_ = WtResp_SetHandler(kEchoRow.MT, &kEchoRow);

        InstallMcEcho(mc);
        mc.start();
        ASSERT_EQ(OMcCom_SetLinkNo(kLink), 0);
        ASSERT_EQ(OMcCom_SetSnQueue(kLink, &snq), 0);
        ASSERT_EQ(OMcCom_SetWtRespTab(kLink, &tab), 0);
        ASSERT_EQ(OMcCom_CreateRecvQ(kLink, NETCOM_RECVQ_MSGS, NETCOM_RECVQ_BYTES), 0);
        ASSERT_EQ(OMcCom_CreateSendQ(kLink, NETCOM_SENDQ_MSGS, NETCOM_SENDQ_BYTES), 0);
        ASSERT_EQ(OMcCom_SetServerAdd(kLink, mc.host().c_str(), mc.port()), 0);
        ASSERT_EQ(OMcCom_SetKeepAlivePeriod(kLink, 10000), 0);
        ASSERT_EQ(OMcCom_Start(kLink), 0);
        started_ = true;
        if (o.waitUsable) {
            ASSERT_TRUE(WaitUntil([] { return OMcCom_IsLinkOk(kLink) == 1; }, 5s)) << "link never became usable";
        } else {
            ASSERT_TRUE(mc.recorder().waitForRecord(Sent(MT_API_REG_RESP), 5s));
        }
        const auto conn = mc.waitForConnection(2s);
        ASSERT_TRUE(conn.has_value());
        conn_ = *conn;
        // The first keep-alive follows the registration at once; the next one
        // is 10 s away. Both numbers come back when their answers are dispatched.
        if (o.waitUsable) {
            ASSERT_TRUE(mc.recorder().waitForRecord(Sent(MT_KEEP_ALIVE_RESP), 2s));
        }
        ASSERT_TRUE(WaitUntil([this] { return snq.FreeCount() == snq.Count(); }, 2s));
    }

    void Stop()
    {
        if (started_) {
            OMcCom_Stop(kLink);
            OMcCom_WaitThreadsExit(kLink);
            OMcCom_Reset(kLink);
            started_ = false;
        }
        mc.stop();
        COWtRespTab &tab = WtRespTab();
        tab.Join();
        tab.Destroy();
        tab.SetSnQueue(nullptr);
        WtResp_SetHandler(kEchoRow.MT, previousEcho_);
        snq.Destroy();
        OApi_RecvSem().Close();
        H2N_Free();
        OAM_sr_settimeout(SEND_DEFAULT_TIMEOUT_MS);
    }

    mcsim::ConnId Conn() const { return conn_; }

    static EchoReq Echo(uint32_t token, uint32_t delayMs)
    {
        EchoReq r{};
        r.h.Init(kMtEcho, sizeof r);
        r.token = token;
        r.delayMs = delayMs;
        return r;
    }

    // One synchronous echo; out receives the token through the context.
    static int SendEcho(uint32_t token, uint32_t delayMs, uint32_t *out, WAIT_SLOT *ctx)
    {
        // The layout table has no row for a test record: convert by hand.
        EchoReq r = Echo(token, delayMs);
        r.h.ConvByteOrder(MSG_HOST_TO_NET);
        r.token = NetSwap32(r.token);
        r.delayMs = NetSwap32(r.delayMs);
        *ctx = WAIT_SLOT{};
        ctx->ctx.pOut = out;
        return OApi_SendAndWait(kLink, kMtEcho, nullptr, &r, sizeof r, ctx, SEND_RAW, 0);
    }

    // A header-only request of type mt.
    static int SendBare(uint16_t mt, WAIT_SLOT *ctx, uint8_t flags = 0)
    {
        MSG_HEAD h;
        h.Init(mt, sizeof h);
        h.ConvByteOrder(MSG_HOST_TO_NET);
        *ctx = WAIT_SLOT{};
        return OApi_SendAndWait(kLink, mt, nullptr, &h, sizeof h, ctx, flags | SEND_RAW, 0);
    }

private:
    bool started_ = false;
    mcsim::ConnId conn_ = 0;
    const MSG_HANDLER_ENTRY *previousEcho_ = nullptr;
};

// A fixture holding one rig; Start is called by each test with its options.
struct RigTest : ::testing::Test {
    Rig rig;
    void TearDown() override { rig.Stop(); }
};

}  // namespace rig

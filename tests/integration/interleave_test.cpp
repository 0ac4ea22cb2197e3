// Two threads' synchronous requests on one link, interleaved on the wire and
// answered out of order, while a third thread's asynchronous request and an
// indication from the MC come in between: every caller gets its own answer,
// each thread's requests leave in its order with rising sequence numbers, and
// the asynchronous answer and the indication are handled by the dispatcher
// thread, the indication answered and turned into its event.
#include "lib_rig.h"

#include "runtime/longop.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using rig::EchoReq;
using rig::kMtEcho;

constexpr uint32_t kSlowThread = 1;   // its answers come 3 ms late: the other's overtake them
constexpr uint32_t kQuickThread = 2;
constexpr uint32_t kAsyncThread = 3;
constexpr int kSlowCalls = 20;
constexpr uint32_t kSlowDelayMs = 3;

uint32_t Token(uint32_t thread, uint32_t k) { return thread << 16 | k; }
uint32_t ThreadOf(uint32_t token) { return token >> 16; }

// Which thread ran each handler, and for which answer.
struct Seen {
    std::mutex mu;
    std::vector<std::pair<uint32_t, std::thread::id>> echoes;  // token, thread
    std::vector<std::thread::id> indications;
} g_seen;

int RecordEcho(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    r.SkipRespHead();
    const uint32_t token = r.U32();
    {
        std::lock_guard<std::mutex> g(g_seen.mu);
        g_seen.echoes.emplace_back(token, std::this_thread::get_id());
    }
    return CopyU32Answer(link, msg, len);
}
const MSG_HANDLER_ENTRY kRecordEchoRow = {MsgRespType(kMtEcho), 18, &RecordEcho};

const MSG_HANDLER_ENTRY *g_statusRow = nullptr;  // the library's own row for the indication

int RecordIndication(uint8_t link, const uint8_t *msg, uint32_t len)
{
    {
        std::lock_guard<std::mutex> g(g_seen.mu);
        g_seen.indications.push_back(std::this_thread::get_id());
    }
    return g_statusRow->fn(link, msg, len);
}
MSG_HANDLER_ENTRY g_recordIndicationRow = {MT_RES_STATUS_IND, 0, &RecordIndication};

// An echo request in network order: mcsim answers with its token after delayMs.
EchoReq NetEcho(uint32_t token, uint32_t delayMs)
{
    EchoReq r = rig::Rig::Echo(token, delayMs);
    r.h.ConvByteOrder(MSG_HOST_TO_NET);
    r.token = NetSwap32(r.token);
    r.delayMs = NetSwap32(r.delayMs);
    return r;
}

class InterleaveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("interleave", 3000));
        rig::InstallMcEcho(lib_.mc);
        lib_.mc.start();
        ASSERT_NO_FATAL_FAILURE(lib_.InitUntilLinkOk());
        g_statusRow = WtResp_GetHandler(MT_RES_STATUS_IND);
        ASSERT_NE(g_statusRow, nullptr);
        g_recordIndicationRow.minLen = g_statusRow->minLen;
        WtResp_SetHandler(MT_RES_STATUS_IND, &g_recordIndicationRow);
        previousEcho_ = WtResp_SetHandler(kRecordEchoRow.MT, &kRecordEchoRow);
        std::lock_guard<std::mutex> g(g_seen.mu);
        g_seen.echoes.clear();
        g_seen.indications.clear();
    }
    void TearDown() override
    {
        WtResp_SetHandler(kRecordEchoRow.MT, previousEcho_);
        if (g_statusRow)
            WtResp_SetHandler(MT_RES_STATUS_IND, g_statusRow);
        lib_.Finish();
    }

    rig::LibRig lib_;
    const MSG_HANDLER_ENTRY *previousEcho_ = nullptr;
};

TEST_F(InterleaveTest, AnswersReachTheirCallersAndEachThreadsRequestsLeaveInItsOrder)
{
    const auto conns = lib_.mc.connections();
    ASSERT_EQ(conns.size(), 1u);
    const mcsim::ConnId conn = conns.front();

    // Outputs on the heap, checked after everything is over: an answer
    // written into the wrong caller's variable would show.
    std::vector<uint32_t> slowOut(kSlowCalls, 0);
    std::vector<int> slowRc(kSlowCalls, -100);
    std::vector<uint32_t> quickOut;
    std::vector<int> quickRc;
    quickOut.reserve(100000);
    quickRc.reserve(100000);
    std::atomic<bool> slowDone{false};
    std::atomic<int> slowStarted{0};
    std::atomic<uint32_t> quickAnswered{0};
    uint32_t asyncOut = 0;
    int asyncRc = -100;

    std::thread slow([&] {
        for (int k = 0; k < kSlowCalls; ++k) {
            slowStarted = k + 1;
            EchoReq r = NetEcho(Token(kSlowThread, static_cast<uint32_t>(k)), kSlowDelayMs);
            WAIT_SLOT ctx{};
            ctx.ctx.pOut = &slowOut[static_cast<size_t>(k)];
            slowRc[static_cast<size_t>(k)] = OApi_SendAndWait(1, kMtEcho, nullptr, &r, sizeof r, &ctx, SEND_RAW, 0);
            // The other thread's turn: two of its calls answered from here on,
            // so the second went out after this one and before the next.
            const uint32_t from = quickAnswered;
            rig::WaitUntil([&] { return quickAnswered >= from + 2; }, 5s);
        }
        slowDone = true;
    });
    std::thread quick([&] {
        // Keeps asking while the slow thread waits for its answers.
        for (uint32_t k = 0; !slowDone; ++k) {
            if (k == quickOut.capacity())
                break;
            quickOut.push_back(0);
            EchoReq r = NetEcho(Token(kQuickThread, k), 0);
            WAIT_SLOT ctx{};
            ctx.ctx.pOut = &quickOut.back();
            quickRc.push_back(OApi_SendAndWait(1, kMtEcho, nullptr, &r, sizeof r, &ctx, SEND_RAW, 0));
            ++quickAnswered;
        }
    });
    // The third caller and the MC's indication come while both are busy.
    ASSERT_TRUE(rig::WaitUntil([&] { return slowStarted >= kSlowCalls / 2; }, 5s));
    std::thread async([&] {
        EchoReq r = NetEcho(Token(kAsyncThread, 0), 1);
        WAIT_SLOT ctx{};
        ctx.ctx.pOut = &asyncOut;
        asyncRc = OApi_SendAndWait(1, kMtEcho, nullptr, &r, sizeof r, &ctx, SEND_RAW | SEND_ASYNC, 0);
    });
    // Node 0, one span-channel item: board 1, span 0, channel 5, state 1.
    mcsim::Writer body;
    body.u8(0).u8(1).u8(30).u8(1).u8(0).u16(5).u8(1);
    const std::optional<uint32_t> indSn = lib_.mc.injectIndication(conn, MT_RES_STATUS_IND, body.data());
    ASSERT_TRUE(indSn.has_value());
    async.join();
    slow.join();
    quick.join();

    // Every synchronous caller got its own answer.
    for (int k = 0; k < kSlowCalls; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(slowRc[static_cast<size_t>(k)], 0);
        EXPECT_EQ(slowOut[static_cast<size_t>(k)], Token(kSlowThread, static_cast<uint32_t>(k)));
    }
    for (size_t k = 0; k < quickOut.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(quickRc[k], 0);
        EXPECT_EQ(quickOut[k], Token(kQuickThread, static_cast<uint32_t>(k)));
    }

    // The asynchronous request returned at once; its answer was handled later.
    EXPECT_EQ(asyncRc, 0);
    ASSERT_TRUE(rig::WaitUntil([&] { return asyncOut == Token(kAsyncThread, 0); }, 3s));

    // The indication was answered with verdict 0 and became its event.
    EXPECT_EQ(lib_.mc.waitGeneralResp(conn, MT_RES_STATUS_IND, *indSn, 3s), std::optional<int16_t>(0));
    EXPECT_EQ(rig::WaitEvent(EVT_SPANCH_UNBLOCKED, 3s), 1);

    // On the wire: each thread's requests in the order it made them, under
    // rising sequence numbers, the two threads' requests taking turns.
    const auto requests = lib_.mc.recorder().find(rig::Received(kMtEcho));
    ASSERT_EQ(requests.size(), kSlowCalls + quickOut.size() + 1);
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> last;  // thread -> (k, SN) of its previous request
    std::vector<uint32_t> sns;
    int turns = 0;
    uint32_t previousThread = 0;
    for (const mcsim::Record &rec : requests) {
        const mcsim::Frame f = mcsim::Frame::decode(rec.bytes);
        mcsim::Reader in(f.body());
        const uint32_t token = in.u32();
        const uint32_t thread = ThreadOf(token);
        const uint32_t k = token & 0xFFFF;
        sns.push_back(f.sn);
        if (auto it = last.find(thread); it != last.end()) {
            EXPECT_EQ(k, it->second.first + 1) << "thread " << thread;
            EXPECT_GT(f.sn, it->second.second) << "thread " << thread;
        } else {
            EXPECT_EQ(k, 0u) << "thread " << thread;
        }
        last[thread] = {k, f.sn};
        if (thread != kAsyncThread) {
            turns += previousThread != 0 && thread != previousThread;
            previousThread = thread;
        }
    }
    std::sort(sns.begin(), sns.end());
    EXPECT_EQ(std::adjacent_find(sns.begin(), sns.end()), sns.end()) << "a sequence number used twice";
    EXPECT_GE(turns, 2) << "the two threads' requests did not take turns";

    // Every answer was handled once. The asynchronous answer and the
    // indication on the dispatcher's thread; synchronous answers, which
    // nothing was queued ahead of, also on the receiving thread.
    std::lock_guard<std::mutex> g(g_seen.mu);
    ASSERT_EQ(g_seen.indications.size(), 1u);
    const std::thread::id dispatcher = g_seen.indications.front();
    std::map<uint32_t, int> handled;
    int syncOffDispatcher = 0;
    for (const auto &[token, thread] : g_seen.echoes) {
        ++handled[token];
        if (ThreadOf(token) == kAsyncThread) {
            EXPECT_EQ(thread, dispatcher);
        } else {
            EXPECT_NE(thread, std::this_thread::get_id());
            syncOffDispatcher += thread != dispatcher;
        }
    }
    EXPECT_EQ(handled.size(), kSlowCalls + quickOut.size() + 1);
    for (const auto &[token, times] : handled)
        EXPECT_EQ(times, 1) << std::hex << token;
    EXPECT_GT(syncOffDispatcher, 0);
    EXPECT_TRUE(lib_.mc.recorder().violations().empty());
}

}  // namespace

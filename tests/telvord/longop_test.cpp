// Long operations: busy records, their ends by answer, failure, link loss
// and time-out, the piecewise log-text read and the user list; and the
// small helpers that come with them (board-type names, MD5).
#include <gtest/gtest.h>

#include <telvord.h>

#include <array>
#include <chrono>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "runtime/evtmgr.h"
#include "runtime/longop.h"
#include "runtime/producers.h"
#include "runtime/requestpath.h"
#include "runtime/tls.h"

namespace {

using namespace std::chrono_literals;

// Upper limit for things that should happen almost at once. A test that reaches it fails, so it
// can be generous without slowing good runs.
constexpr auto kLongopGuard = 5s;
constexpr uint8_t kLink = 2;
constexpr uint8_t BT_MB = 0, BT_DSP = 1, BT_PRI = 3, BT_SS7 = 4, BT_TRUNK = 5, BT_SIP = 6, BT_M3G = 14;
// Mode bit that selects how an operation reports its end: with it an event is queued, without it
// the result goes to the thread that calls the matching Wait function.
constexpr uint32_t kAsync = 0x8000;

// Each test has a manager of its own, apart from the process-wide one used by the link-fail test.
// Tests play the MC themselves by calling the End, piece and user functions directly.
class LongOp : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(mgr_.Init(nullptr), 0); }
    void TearDown() override { mgr_.Uninit(); }

    // The next queued event's type and head; type -1 when there is none.
    struct Evt {
        int type = -1;
        uint8_t mcNo = 0;
        OAM_EVT_DATA head{};
    };
    Evt Next()
    {
        Evt e;
        EVTQ_ITEM it;
        // With nothing queued, type stays -1, which the tests use to assert that no event was put.
        if (mgr_.Get(&it) != 0)
            return e;
        e.type = it.evtType;
        e.mcNo = it.mcNo;
        // The head is copied out before ReleaseItem, because the item's data must not be used once
        // it has been given back.
        std::memcpy(&e.head, it.data, sizeof e.head);
        mgr_.ReleaseItem(it);
        return e;
    }

    // Runs fn on another thread; its result and that thread's last error.
    template <class Fn>
    static std::future<std::pair<int, int>> Async(Fn fn)
    {
        // The last error belongs to a thread, so it has to be read on the thread that ran fn and
        // travel back in the pair. launch::async forces a real thread; a deferred call would not
        // run until get. The future's destructor waits for that thread, so an operation that never
        // ends still holds up the test after its guard has expired.
        return std::async(std::launch::async, [fn] {
            OApi_SetLastErr(0);
            const int rc = fn();
            return std::make_pair(rc, static_cast<int>(OApi_GetLastErr()));
        });
    }

    COEvtMgr mgr_{64};
};

// ---- Board operations ------------------------------------------------------------

TEST_F(LongOp, BusyBoardRefusesASecondStartOfTheSameKind)
{
    // Records are told apart by link, node, board, board type and kind. The calls below change the
    // kind, board, node and link in turn, and each gets a free record.
    ASSERT_EQ(mgr_.BeginBrdOp(kLink, 1, 3, BT_DSP, BRDOP_FT, 0), 0);
    OApi_SetLastErr(0);
    EXPECT_EQ(mgr_.BeginBrdOp(kLink, 1, 3, BT_DSP, BRDOP_FT, 0), -1);
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_BUSY);

    // Other kinds, boards, nodes and links have records of their own.
    EXPECT_EQ(mgr_.BeginBrdOp(kLink, 1, 3, BT_DSP, BRDOP_FW, 0), 0);
    EXPECT_EQ(mgr_.BeginBrdOp(kLink, 1, 4, BT_DSP, BRDOP_FT, 0), 0);
    EXPECT_EQ(mgr_.BeginBrdOp(kLink, 2, 3, BT_DSP, BRDOP_FT, 0), 0);
    EXPECT_EQ(mgr_.BeginBrdOp(kLink + 1, 1, 3, BT_DSP, BRDOP_FT, 0), 0);

    // Nobody waits for this synchronous operation, yet its end frees the record, and a new start
    // is accepted at once.
    EXPECT_EQ(mgr_.EndFtOp(kLink, 1, 3, BT_DSP, 0), 0);
    EXPECT_FALSE(mgr_.BrdOpBusy(kLink, 1, 3, BT_DSP, BRDOP_FT));
    EXPECT_EQ(mgr_.BeginBrdOp(kLink, 1, 3, BT_DSP, BRDOP_FT, 0), 0) << "free again after its end";
    EXPECT_EQ(mgr_.EndFtOp(kLink, 5, 3, BT_DSP, 0), -1) << "nothing runs there";
}

TEST_F(LongOp, BoardAddressesOutsideTheRecordsAreRefused)
{
    struct Case {
        uint8_t node, board, bt, kind;
        int err;  // 0: accepted
    };
    // For the numbered board types 15 is the last board accepted and 16 the first refused. Node 8
    // and kind BRDOP_KINDS lie just past their ranges as well. Accepted operations are not ended
    // between rows, so a new accepted row must name a record not used above.
    const Case cases[] = {
        {0, 200, BT_MB, BRDOP_FMT, 0},  // the mother board has one record whatever its number
        {0, 15, BT_DSP, BRDOP_FT, 0},   {0, 16, BT_DSP, BRDOP_FT, OAM_ERR_BRDNO},
        // Signalling boards of an RUV1000 or RUV300 are numbered by their C-slot.
        {0, 4, BT_PRI, BRDOP_FT, 0},    {0, 15, BT_PRI, BRDOP_FW, 0},  {0, 16, BT_PRI, BRDOP_FT, OAM_ERR_BRDNO},
        {0, 6, BT_SS7, BRDOP_FT, 0},    {0, 15, BT_SS7, BRDOP_FMT, 0}, {0, 16, BT_SS7, BRDOP_FT, OAM_ERR_BRDNO},
        {0, 200, BT_SS7, BRDOP_FT, OAM_ERR_BRDNO},
        {0, 15, BT_SIP, BRDOP_FT, 0},   {0, 16, BT_SIP, BRDOP_FT, OAM_ERR_BRDNO},
        {0, 15, BT_M3G, BRDOP_FT, 0},   {0, 16, BT_M3G, BRDOP_FT, OAM_ERR_BRDNO},
        {0, 0, BT_TRUNK, BRDOP_FT, OAM_ERR_BRDTYPE},
        {0, 0, 12, BRDOP_FT, OAM_ERR_BRDTYPE},
        {8, 0, BT_DSP, BRDOP_FT, OAM_ERR_NODENO},
        {0, 0, BT_DSP, BRDOP_KINDS, OAM_ERR_PARAM},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "node " << int{c.node} << " board " << int{c.board} << " type "
                                        << int{c.bt} << " kind " << int{c.kind});
        OApi_SetLastErr(0);
        // An err of 0 stands for an accepted start, which must also leave the cleared last error
        // untouched.
        EXPECT_EQ(mgr_.BeginBrdOp(kLink, c.node, c.board, c.bt, c.kind, 0), c.err ? -1 : 0);
        EXPECT_EQ(OApi_GetLastErr(), c.err);
    }
}

TEST_F(LongOp, SynchronousWaitGetsTheMappedResult)
{
    struct Case {
        int32_t mcResult;
        int rc;
        int err;
    };
    // A result of 0 gives a return of 0. Other results give -1 with the code as last error: -301
    // is translated by OApi_MapMcRet, while -520 is expected unchanged.
    const Case cases[] = {{0, 0, 0}, {-301, -1, OApi_MapMcRet(-301)}, {-520, -1, -520}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mcResult);
        // The operation is begun on this thread before the waiter starts, so the waiter is sure to
        // find a record to wait on.
        ASSERT_EQ(mgr_.BeginBrdOp(kLink, 0, 2, BT_SS7, BRDOP_FMT, 0), 0);
        auto waiter = Async([this] { return mgr_.WaitFmtOp(kLink, 0, 2, BT_SS7); });
        ASSERT_EQ(waiter.wait_for(10ms), std::future_status::timeout) << "waits for the end";
        ASSERT_EQ(mgr_.EndFmtOp(kLink, 0, 2, BT_SS7, c.mcResult), 0);
        ASSERT_EQ(waiter.wait_for(kLongopGuard), std::future_status::ready);
        EXPECT_EQ(waiter.get(), std::make_pair(c.rc, c.err));
        EXPECT_EQ(Next().type, -1) << "no event for a synchronous call";
    }
}

TEST_F(LongOp, AsynchronousEndPutsItsEvent)
{
    struct Case {
        uint8_t kind;
        int evt;
    };
    // The kind alone decides which event reports the end.
    const Case cases[] = {{BRDOP_FT, EVT_FT_COM}, {BRDOP_FW, EVT_UPDATEFM_COM}, {BRDOP_FMT, EVT_FMTFLASH_COM}};
    for (const Case &c : cases) {
        ASSERT_EQ(mgr_.BeginBrdOp(kLink, 3, 1, BT_PRI, c.kind, kAsync), 0);
        ASSERT_EQ(mgr_.EndBrdOp(kLink, 3, 1, BT_PRI, c.kind, -301), 0);
        const Evt e = Next();
        EXPECT_EQ(e.type, c.evt);
        EXPECT_EQ(e.mcNo, kLink);
        // The event carries the address given at the start and the translated result, not the raw
        // -301. Putting the fields into int arrays compares them in one go and prints them as
        // numbers.
        EXPECT_EQ((std::array<int, 5>{e.head.brdType, e.head.nodeNo, e.head.brdNo, e.head.index, e.head.result}),
                  (std::array<int, 5>{BT_PRI, 3, 1, 0, OApi_MapMcRet(-301)}));
        EXPECT_FALSE(mgr_.BrdOpBusy(kLink, 3, 1, BT_PRI, c.kind));
    }
}

TEST_F(LongOp, LinkLossEndsEveryOperationOfThatLink)
{
    ASSERT_EQ(mgr_.BeginBrdOp(kLink, 0, 1, BT_DSP, BRDOP_FT, 0), 0);
    // One synchronous and one asynchronous operation on the lost link show both ways of reporting,
    // and the same operation on the next link must survive.
    ASSERT_EQ(mgr_.BeginBrdOp(kLink, 0, 1, BT_DSP, BRDOP_FW, kAsync), 0);
    ASSERT_EQ(mgr_.BeginBrdOp(kLink + 1, 0, 1, BT_DSP, BRDOP_FT, 0), 0);
    auto waiter = Async([this] { return mgr_.WaitFtOp(kLink, 0, 1, BT_DSP); });

    // The waiter thread may not have reached its wait yet. Whichever comes first, it must still
    // come back with the link-lost code.
    mgr_.EndLinkOps(kLink, OAM_ERR_LINKLOST);
    ASSERT_EQ(waiter.wait_for(kLongopGuard), std::future_status::ready);
    EXPECT_EQ(waiter.get(), std::make_pair(-1, int{OAM_ERR_LINKLOST}));
    // The asynchronous firmware operation is the one that puts an event; the file transfer tells
    // its waiter instead.
    const Evt e = Next();
    EXPECT_EQ(e.type, EVT_UPDATEFM_COM);
    EXPECT_EQ(e.head.result, OAM_ERR_LINKLOST);
    EXPECT_FALSE(mgr_.BrdOpBusy(kLink, 0, 1, BT_DSP, BRDOP_FT));
    EXPECT_FALSE(mgr_.BrdOpBusy(kLink, 0, 1, BT_DSP, BRDOP_FW));
    EXPECT_TRUE(mgr_.BrdOpBusy(kLink + 1, 0, 1, BT_DSP, BRDOP_FT)) << "other links go on";
}

TEST_F(LongOp, AbortFreesWithoutEventOrResult)
{
    // Begun with kAsync on purpose: a normal end would queue an event here, so the empty queue
    // afterwards shows that an abort stays silent. A second abort finds nothing to free and
    // returns -1.
    ASSERT_EQ(mgr_.BeginBrdOp(kLink, 0, 0, BT_MB, BRDOP_FT, kAsync), 0);
    EXPECT_EQ(mgr_.AbortBrdOp(kLink, 0, 0, BT_MB, BRDOP_FT), 0);
    EXPECT_FALSE(mgr_.BrdOpBusy(kLink, 0, 0, BT_MB, BRDOP_FT));
    EXPECT_EQ(Next().type, -1);
    EXPECT_EQ(mgr_.AbortBrdOp(kLink, 0, 0, BT_MB, BRDOP_FT), -1);
}

TEST_F(LongOp, BoardOperationIsCappedInTime)
{
    // The second number caps board operations; the first is for log and user reads. No end is ever
    // reported here, so only the cap can bring the waiter back.
    mgr_.SetOpTimeouts(-1, 30);
    ASSERT_EQ(mgr_.BeginBrdOp(kLink, 0, 1, BT_SIP, BRDOP_FT, 0), 0);
    auto waiter = Async([this] { return mgr_.WaitFtOp(kLink, 0, 1, BT_SIP); });
    ASSERT_EQ(waiter.wait_for(kLongopGuard), std::future_status::ready);
    EXPECT_EQ(waiter.get(), std::make_pair(-1, int{OAM_ERR_TIMEOUT}));
}

TEST_F(LongOp, UninitEndsRunningOperations)
{
    ASSERT_EQ(mgr_.BeginBrdOp(kLink, 0, 1, BT_DSP, BRDOP_FT, 0), 0);
    auto waiter = Async([this] { return mgr_.WaitFtOp(kLink, 0, 1, BT_DSP); });
    // Uninit has to release waiting threads as well as stop the manager. TearDown calls it a
    // second time, so a repeated call must do no harm.
    mgr_.Uninit();
    ASSERT_EQ(waiter.wait_for(kLongopGuard), std::future_status::ready);
    EXPECT_EQ(waiter.get(), std::make_pair(-1, int{OAM_ERR_LINKLOST}));
    OApi_SetLastErr(0);
    // The address is valid and its old operation has ended, so the refusal comes from the stopped
    // manager. It uses the same code as a lost link.
    EXPECT_EQ(mgr_.BeginBrdOp(kLink, 0, 1, BT_DSP, BRDOP_FT, 0), -1) << "stopped";
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_LINKLOST);
}

// ---- MC log text -------------------------------------------------------------------

struct SentPiece {
    uint8_t link;
    uint32_t from, to;
    // Lets whole lists of requests be compared in one check, including their order and number.
    bool operator==(const SentPiece &) const = default;
};
// The sender is a plain function without an object to write to, so its record and its failure
// switch are globals. SetUp resets both, or requests of one test would count in the next.
std::vector<SentPiece> g_sent;
int32_t g_sendErr = 0;  // non-zero: the next send fails with it

// Takes the place of the real request for the next piece. It notes the range or, when g_sendErr is
// set, fails the way a sender must: last error set, -1 returned and nothing noted.
int FakeSend(uint8_t link, int16_t, uint8_t, uint8_t, uint32_t from, uint32_t to, uint8_t)
{
    if (g_sendErr) {
        OApi_SetLastErr(g_sendErr);
        return -1;
    }
    g_sent.push_back({link, from, to});
    return 0;
}

class LogText : public LongOp {
protected:
    void SetUp() override
    {
        LongOp::SetUp();
        mgr_.SetLogTextSender(FakeSend);
        g_sent.clear();
        g_sendErr = 0;
        // The source holds small letters only, so any '#' that disappears behind the expected text
        // is a byte written too far.
        buf_.assign(kRoom + kTail, '#');
        // The letters repeat every 26 bytes, while pieces are up to 950 long. As 950 is 36 times
        // 26 plus 14, a piece stored at the wrong place starts on the wrong letter and fails the
        // comparison.
        for (size_t i = 0; i < sizeof source_; ++i)
            source_[i] = static_cast<char>('a' + i % 26);
    }

    int Begin(uint32_t start, uint32_t end, uint32_t mode = 0)
    {
        return mgr_.BeginLogOp(kLink, 2024, 5, 17, start, end, &len_, buf_.data(), mode);
    }
    // Plays the MC's answer. The offset merely picks the test text; the manager is told the length
    // and has to work out the place in the buffer itself.
    int Piece(uint32_t offset, int32_t n, int32_t mcResult = 0)
    {
        return mgr_.NextLogPiece(kLink, mcResult, n, source_ + offset);
    }
    // Probes by starting a read and aborting it, so the record is left as it was found. A
    // successful start also sets len_ to 0, which is why tests check the length before they call
    // this.
    bool Busy()
    {
        // A free record can be taken again.
        if (mgr_.BeginLogOp(kLink, 2024, 5, 17, 0, 1, &len_, buf_.data(), 0) != 0)
            return true;
        mgr_.AbortLogOp(kLink);
        return false;
    }
    bool TailIntact(size_t from) const
    {
        // A search that starts at or beyond the end finds nothing, so it counts as intact.
        return buf_.find_first_not_of('#', from) == std::string::npos;
    }

    static constexpr size_t kRoom = 2100;
    static constexpr size_t kTail = 64;
    std::string buf_;
    char source_[4000];
    int32_t len_ = -1;
};

TEST_F(LogText, ReadOf2000BytesComesIn950950And100)
{
    ASSERT_EQ(Begin(0, 2000), 0);
    EXPECT_EQ(len_, 0);
    // Begin sends nothing: it is up to the caller to request the first piece, up to this end. That
    // is why g_sent below lists the second and third requests alone.
    EXPECT_EQ(COEvtMgr::LogPieceEnd(0, 2000), 950u) << "the first request, sent by the export";
    EXPECT_EQ(Piece(0, 950), 0);
    EXPECT_EQ(Piece(950, 950), 0);
    // The third piece reaches the end of the range at 2000, so no further request follows.
    EXPECT_EQ(Piece(1900, 100), 0);
    EXPECT_EQ(g_sent, (std::vector<SentPiece>{{kLink, 950, 1900}, {kLink, 1900, 2000}}));
    EXPECT_EQ(len_, 2000);
    EXPECT_EQ(buf_.compare(0, 2000, source_, 2000), 0);
    EXPECT_TRUE(TailIntact(2000));
    // The read ended before anyone waited. Its result is kept, so a late wait returns at once.
    EXPECT_EQ(mgr_.WaitLogOp(kLink), 0);
    EXPECT_FALSE(Busy());
}

TEST_F(LogText, RangeEdgesAndShortPieces)
{
    struct Case {
        const char *what;
        uint32_t start, end;
        std::vector<int32_t> pieces;  // lengths the MC answers with
        std::vector<SentPiece> sent;  // requests after the first
        int32_t len;
    };
    // A read ends when its range is filled or a piece comes in short. From 100 to 1100 the first
    // 950 bytes reach 1050, so 50 more are requested and 1000 arrive. With 949 bytes for a full
    // piece the file is taken to end there, and no request follows.
    const Case cases[] = {
        {"exactly one piece", 0, 950, {950}, {}, 950},
        {"one byte more", 0, 951, {950, 1}, {{kLink, 950, 951}}, 951},
        {"short piece ends early", 0, 2000, {949}, {}, 949},
        {"start inside the file", 100, 1100, {950, 50}, {{kLink, 1050, 1100}}, 1000},
        {"empty range", 10, 10, {0}, {}, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        g_sent.clear();
        ASSERT_EQ(Begin(c.start, c.end), 0);
        uint32_t off = 0;
        for (int32_t n : c.pieces) {
            EXPECT_EQ(Piece(off, n), 0);
            off += static_cast<uint32_t>(n);
        }
        EXPECT_EQ(g_sent, c.sent);
        EXPECT_EQ(len_, c.len);
        EXPECT_FALSE(Busy());
        // The read is over, so a further piece must be turned away instead of being appended.
        EXPECT_EQ(Piece(0, 10), -1) << "no read runs any more";
    }
}

TEST_F(LogText, TextNeverExceedsTheRangeAskedFor)
{
    ASSERT_EQ(Begin(0, 100), 0);
    // The MC offers 2000 bytes for a range of 100. The piece is accepted, but just 100 bytes are
    // copied.
    EXPECT_EQ(Piece(0, 2000), 0) << "an oversized piece";
    EXPECT_EQ(len_, 100);
    EXPECT_TRUE(TailIntact(100));
    EXPECT_FALSE(Busy());

    // Two limits act in turn. The first 960 bytes are cut to the piece size of 950. Of the next
    // 960, 50 are taken, because 1000 less 950 is what remains of the range.
    ASSERT_EQ(Begin(0, 1000), 0);
    EXPECT_EQ(Piece(0, 960), 0);
    EXPECT_EQ(len_, 950) << "one piece holds at most 950 bytes";
    EXPECT_EQ(Piece(950, 960), 0);
    EXPECT_EQ(len_, 1000);
    EXPECT_TRUE(TailIntact(1000));
    EXPECT_FALSE(Busy());
}

TEST_F(LogText, MissingArgumentsAndSecondReadAreRefused)
{
    OApi_SetLastErr(0);
    EXPECT_EQ(mgr_.BeginLogOp(kLink, 2024, 5, 17, 0, 10, nullptr, buf_.data(), 0), -1);
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_PARAM);
    // A start behind the end is refused, whereas an equal start and end is a valid empty read.
    EXPECT_EQ(mgr_.BeginLogOp(kLink, 2024, 5, 17, 20, 10, &len_, buf_.data(), 0), -1);
    // The refused starts must not have taken the record, or this one would fail as busy.
    ASSERT_EQ(Begin(0, 10), 0);
    OApi_SetLastErr(0);
    EXPECT_EQ(Begin(0, 10), -1);
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_BUSY);
}

TEST_F(LogText, ReadEndsWithTheMcResultOrTheSendFailure)
{
    struct Case {
        const char *what;
        int32_t mcResult;
        int32_t sendErr;
        int32_t expectErr;
    };
    const Case cases[] = {
        {"MC refuses", -301, 0, OApi_MapMcRet(-301)},
        {"no sequence number", 0, OAM_ERR_NOSN, OAM_ERR_NOSN},
        {"send queue full", 0, OAM_ERR_SENDQFULL, OAM_ERR_SENDQFULL},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Synchronous, then asynchronous.
        ASSERT_EQ(Begin(0, 3000), 0);
        auto waiter = Async([this] { return mgr_.WaitLogOp(kLink); });
        // Set after the start, so that it hits the request for the second piece, which the manager
        // sends while it handles the first.
        g_sendErr = c.sendErr;
        // A refusal by the MC is a properly handled answer and returns 0. A request that cannot be
        // sent makes the call itself return -1.
        EXPECT_EQ(Piece(0, 950, c.mcResult), c.sendErr ? -1 : 0);
        ASSERT_EQ(waiter.wait_for(kLongopGuard), std::future_status::ready);
        // The send fails on the test thread, but the waiter runs on another with its own last
        // error. The code must therefore pass through the operation's record to get there.
        EXPECT_EQ(waiter.get(), std::make_pair(-1, int{c.expectErr}));
        EXPECT_FALSE(Busy());

        g_sendErr = 0;
        ASSERT_EQ(Begin(0, 3000, kAsync), 0);
        g_sendErr = c.sendErr;
        Piece(0, 950, c.mcResult);
        const Evt e = Next();
        EXPECT_EQ(e.type, EVT_GETLOG_COM);
        EXPECT_EQ(e.head.result, c.expectErr);
        EXPECT_FALSE(Busy());
        g_sendErr = 0;
    }
}

TEST_F(LogText, GivesUpWhenNoPieceComes)
{
    // The first number limits how long a log read goes without a piece.
    mgr_.SetOpTimeouts(30, 0);
    ASSERT_EQ(Begin(0, 3000), 0);
    auto waiter = Async([this] { return mgr_.WaitLogOp(kLink); });
    ASSERT_EQ(waiter.wait_for(kLongopGuard), std::future_status::ready);
    EXPECT_EQ(waiter.get(), std::make_pair(-1, int{OAM_ERR_TIMEOUT}));
    // Once the wait has returned, the caller may have let go of its buffer, so a late piece must
    // touch neither text nor length.
    EXPECT_EQ(Piece(0, 950), -1) << "a late piece writes nothing";
    EXPECT_EQ(len_, 0);
    EXPECT_TRUE(TailIntact(0));

    // With no thread waiting, the time-out has to be raised without anyone calling WaitLogOp. The
    // loop polls for its event up to the guard.
    ASSERT_EQ(Begin(0, 3000, kAsync), 0);
    const auto until = std::chrono::steady_clock::now() + kLongopGuard;
    Evt e;
    while ((e = Next()).type < 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::yield();
    EXPECT_EQ(e.type, EVT_GETLOG_COM);
    EXPECT_EQ(e.head.result, OAM_ERR_TIMEOUT);
}

// ---- User lists ---------------------------------------------------------------------

class UserList : public LongOp {
protected:
    // Builds user records as the MC sends them. Items(10, 15) holds user15 to user24, each with
    // its number in the last byte. The 0xAA filler behind the texts must not turn up in the
    // caller's array.
    static std::vector<uint8_t> Items(int n, int first)
    {
        std::vector<uint8_t> v(size_t(n) * USER_TEXT_SIZE, 0xAA);  // garbage behind the texts
        for (int i = 0; i < n; ++i) {
            uint8_t *p = v.data() + size_t(i) * USER_TEXT_SIZE;
            const std::string name = "user" + std::to_string(first + i);
            std::memcpy(p, name.c_str(), name.size() + 1);
            std::memcpy(p + USER_NAME_SIZE, "pw", 3);
            p[USER_TEXT_SIZE - 1] = static_cast<uint8_t>(first + i);
        }
        return v;
    }
    // Returns the whole name field, NULs included, so that a check can see what lies behind the
    // name.
    static std::string NameAt(const uint8_t *array, int i)
    {
        return std::string(reinterpret_cast<const char *>(array + i * USER_TEXT_SIZE), USER_NAME_SIZE);
    }
};

TEST_F(UserList, CollectsAtMostTwentyUsersOverSeveralMessages)
{
    // One record more than the maximum, filled with '#', shows any write past the twentieth user.
    uint8_t array[(USERLIST_MAX + 1) * USER_TEXT_SIZE];
    std::memset(array, '#', sizeof array);
    int32_t count = -1;
    ASSERT_EQ(mgr_.BeginUserOp(kLink, 4, &count, array, 0), 0);
    EXPECT_EQ(count, 0);
    auto waiter = Async([this] { return mgr_.WaitUserOp(kLink, 4); });

    // 25 users are offered in two messages for 20 places, so the second message must be cut to its
    // first five.
    const auto a = Items(15, 0), b = Items(10, 15);
    // The 0 before the count says that more messages follow; the second call passes 1 to end the
    // list. The count grows at once, but the waiter stays blocked until that last message.
    ASSERT_EQ(mgr_.AddUsers(kLink, 4, 0, 0, 15, a.data()), 0);
    EXPECT_EQ(count, 15);
    ASSERT_EQ(waiter.wait_for(1ms), std::future_status::timeout) << "the list is not complete";
    ASSERT_EQ(mgr_.AddUsers(kLink, 4, 0, 1, 10, b.data()), 0);
    ASSERT_EQ(waiter.wait_for(kLongopGuard), std::future_status::ready);
    EXPECT_EQ(waiter.get().first, 0);
    EXPECT_EQ(count, 20);
    EXPECT_EQ(NameAt(array, 0), std::string("user0\0\0\0\0\0", 10)) << "name copied up to its NUL, zero-filled";
    EXPECT_EQ(NameAt(array, 19).substr(0, 7), std::string("user19\0", 7));
    // The twentieth record is the fifth of the second message, 15 plus 4, so its last byte is 19.
    EXPECT_EQ(array[19 * USER_TEXT_SIZE + USER_TEXT_SIZE - 1], 19);
    EXPECT_EQ(array[20 * USER_TEXT_SIZE], '#') << "nothing beyond twenty";
    EXPECT_EQ(mgr_.AddUsers(kLink, 4, 0, 1, 10, b.data()), -1) << "no read runs any more";
}

TEST_F(UserList, OneUserReadTakesOneRecordAndEnds)
{
    uint8_t array[2 * USER_TEXT_SIZE];
    std::memset(array, '#', sizeof array);
    // Without a count pointer this is a read of a single user. The first message ends it even
    // though it is not marked as the last, and only the first of its three records is stored.
    ASSERT_EQ(mgr_.BeginUserOp(kLink, 0, nullptr, array, kAsync), 0);
    const auto items = Items(3, 7);
    ASSERT_EQ(mgr_.AddUsers(kLink, 0, 0, 0, 3, items.data()), 0);
    EXPECT_EQ(NameAt(array, 0).substr(0, 6), std::string("user7\0", 6));
    EXPECT_EQ(array[USER_TEXT_SIZE], '#');
    const Evt e = Next();
    EXPECT_EQ(e.type, EVT_GETUSER_COM);
    EXPECT_EQ((std::array<int, 5>{e.head.brdType, e.head.nodeNo, e.head.brdNo, e.head.index, e.head.result}),
              (std::array<int, 5>{0, 0, 0, 0, 0}));
}

TEST_F(UserList, FailureAndTimeOutEndTheRead)
{
    uint8_t array[USERLIST_MAX * USER_TEXT_SIZE];
    int32_t count = 0;
    ASSERT_EQ(mgr_.BeginUserOp(kLink, 1, &count, array, 0), 0);
    OApi_SetLastErr(0);
    EXPECT_EQ(mgr_.BeginUserOp(kLink, 1, &count, array, 0), -1);
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_BUSY);
    // A failure brings no records, so the data pointer may be null. The read ends before the
    // waiter starts, and the result has to be kept for it.
    ASSERT_EQ(mgr_.AddUsers(kLink, 1, -301, 0, 0, nullptr), 0);
    auto r = Async([this] { return mgr_.WaitUserOp(kLink, 1); });
    ASSERT_EQ(r.wait_for(kLongopGuard), std::future_status::ready);
    EXPECT_EQ(r.get(), std::make_pair(-1, int{OApi_MapMcRet(-301)}));

    // User reads share the first limit with log reads.
    mgr_.SetOpTimeouts(30, 0);
    ASSERT_EQ(mgr_.BeginUserOp(kLink, 1, &count, array, 0), 0);
    r = Async([this] { return mgr_.WaitUserOp(kLink, 1); });
    ASSERT_EQ(r.wait_for(kLongopGuard), std::future_status::ready);
    EXPECT_EQ(r.get(), std::make_pair(-1, int{OAM_ERR_TIMEOUT}));

    OApi_SetLastErr(0);
    EXPECT_EQ(mgr_.BeginUserOp(kLink, 8, &count, array, 0), -1);
    EXPECT_EQ(OApi_GetLastErr(), OAM_ERR_NODENO);
}

// ---- Link loss through the producer (the process's manager) --------------------------

TEST(LongOpLinkFail, LinkFailEventFollowsTheEndOfItsOperations)
{
    // This manager belongs to the whole process, so it is started here and stopped at the end,
    // leaving nothing running for other tests.
    ASSERT_EQ(OApi_EvtStart(nullptr), 0);
    COEvtMgr &mgr = OApi_EvtMgr();
    ASSERT_EQ(mgr.BeginBrdOp(7, 0, 0, BT_MB, BRDOP_FMT, kAsync), 0);
    // The producer ends the link's operations before it queues its own event. A reader that sees
    // the link failure thus already knows how its operations ended.
    OApi_PutLinkFail(7, OAM_LINKFAIL_INFO{});
    int types[2] = {-1, -1};
    // Filled with 1, which is no expected result, so a missing event cannot pass for one. The wait
    // of 0 means that both events must be queued by the time the producer returns.
    int results[2] = {1, 1};
    for (int i = 0; i < 2 && OAM_sr_waitevt(0) == 0; ++i) {
        types[i] = OAM_sr_getevttype();
        if (const auto *h = static_cast<const OAM_EVT_DATA *>(OAM_sr_getevtdatap()))
            results[i] = h->result;
    }
    EXPECT_EQ(types[0], EVT_FMTFLASH_COM);
    EXPECT_EQ(results[0], OAM_ERR_LINKLOST);
    EXPECT_EQ(types[1], EVT_MC_LINKFAIL);
    EXPECT_EQ(mgr.BeginBrdOp(7, 0, 0, BT_MB, BRDOP_FMT, 0), 0) << "free after the link loss";
    OApi_EvtStop();
}

// ---- Helpers -------------------------------------------------------------------------

TEST(BrdTypeName, Table)
{
    struct Case {
        int bt;
        const char *name;
    };
    // The last rows show that just the low byte counts: 0x1FF names the same type as 255, and
    // 0x100 the same as 0. Numbers without a name, such as 21 and 200, give UNKNOWN.
    const Case cases[] = {{0, "MB"},          {5, "TRUNK"},          {7, "FiberTrunk"}, {14, "M3G"},
                          {15, "TRUNK_HIIMP_MIX"}, {20, "MOBILE_4GLTE"}, {21, "UNKNOWN"}, {127, "SLOT2"},
                          {200, "UNKNOWN"},   {255, "NULL"},         {0x1FF, "NULL"},   {0x100, "MB"}};
    for (const Case &c : cases)
        EXPECT_STREQ(OApi_BrdTypeName(c.bt), c.name) << c.bt;
}

TEST(Md5Hex, Rfc1321Vectors)
{
    struct Case {
        const char *text;
        const char *digest;
    };
    // The lengths matter as well as the texts. MD5 adds at least 9 bytes and works in blocks of
    // 64, so 62 characters need 71 bytes and spill into a second block, while 80 characters fill
    // more than one block by themselves.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const Case &c : cases) {
        // Room for 32 digits and the closing NUL. The buffer is filled with 'x' beforehand, so the
        // NUL has to come from the function itself.
        char out[33];
        std::memset(out, 'x', sizeof out);
        OApi_Md5Hex(c.text, std::strlen(c.text), out);
        EXPECT_STREQ(out, c.digest) << '"' << c.text << '"';
    }
}

} // namespace

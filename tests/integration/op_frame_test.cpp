// The operation frame against the stand-in MC: a test-only export built
// with OpCall and its answer handler, run through every outcome of the
// course (bad argument, link down, time-out, MC refusal, success), in the
// synchronous and asynchronous form, with log flag 1 and 0, for a family
// with the link test and one without. Lines are read back from the log file.
#include "operations/op_ctx.h"
#include "operations/op_frame.h"
#include "operations/op_helpers.h"
#include "operations/op_print.h"

#include "runtime/layouts.h"
#include "runtime/netcom.h"
#include "runtime/producers.h"
#include "runtime/sysparam.h"
#include "runtime/tls.h"

#include "lib_rig.h"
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

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr uint16_t kMtProbe = 0x15F2;  // used by no call of the library
constexpr uint16_t kEvtProbe = 4200;
// Four different bytes, so a swapped or cut value cannot pass for the right one in the output, the
// event or the log text.
constexpr uint32_t kValue = 0xA1B2C3D4;
// Time-out rows run once per log flag, so raising this value lengthens the suite several times
// over.
constexpr int kOpFrameTimeoutMs = 300;
constexpr char kName[] = "frm_probe";

using rig::WaitUntil;

// ---- The probe: an export-shaped call and its answer's handler ----------------

#pragma pack(push, 1)
struct ProbeReq {
    MSG_HEAD h;
    BOARD brd;
};
// Carried as raw bytes: ProbeHandler passes the struct to OApi_PutAnswerEvt and ProbeEvent copies
// it back out, so both ends must keep using this one packed type.
struct ProbePayload {
    uint32_t value;
    uint32_t oi;
};
#pragma pack(pop)
// ProbeReq is sent under the layout row of GET_HD_STATUS, so its packed size must equal the size
// that row describes. A field added to the request stops the build here.
static_assert(sizeof(ProbeReq) == H2N_RowSize("GET_HD_STATUS"));

using ProbeOut = OpOutputs<uint32_t>;

// Read by ProbeExport and again by ProbeHandler when the answer comes. It must be set before the
// call and stay unchanged until the answer has been handled, or the two halves log under different
// families.
const OpFamily *g_family = &kOpCom;

// Asynchronous when bit 15 of mode is set; valuep may then be null.
int ProbeExport(int n, int b, int bt, uint32_t *valuep, int mode, uint32_t oi, uint8_t logflag)
{
    OpCall c(*g_family, kName, OpLogFlag(logflag));
    // Comes before the null check below, which asks isAsync() and so needs the mode already set.
    c.mode(mode, oi);
    // Logged ahead of every check, so refused calls show their arguments too; RunCase expects this
    // line first in each row with log flag 1.
    c.params("n=%d, b=%d, bt=%d, valuep=0x%x, mode=0x%x, oi=0x%x \r\n", OpByte(n), OpByte(b), OpByte(bt), P32(valuep),
             OpMode16(mode), oi);
    // The order of the three checks decides the error code. A bad node with the link down must
    // give OAM_ERR_NODENO and a null output OAM_ERR_PARAM, so both argument checks stand before
    // the link test.
    if (!c.addrOk(n, b, bt))
        return -1;
    // A synchronous call writes its answer through valuep and the Ok line reads it back. An
    // asynchronous one delivers the value in the event, so null is accepted there.
    if (!valuep && !c.isAsync())
        return c.invalid("valuep==NULL \r\n");
    if (!c.linkOk())
        return -1;
    ProbeReq req;
    OpInitReq(req, kMtProbe);
    // n, b and bt reach the context only through addrOk, so the board can be taken from it only
    // after that check has passed.
    req.brd = OpCtx_Board(c.ctx());
    // Lives in this stack frame. ProbeHandler writes through it only for a synchronous call, which
    // is still waiting here; an asynchronous answer can arrive after the return, and the handler's
    // async branch does not touch it.
    ProbeOut out(valuep);
    // The lambda reads *valuep, which is null in the asynchronous rows. It yields the Ok line of a
    // synchronous success; the table expects no such line from an asynchronous call.
    return OpAsyncGet(c, H2N_ROW("GET_HD_STATUS"), req, out,
                      [&] { return c.ok("n=%d, b=%d, bt=%d, Ret[value=0x%x] \r\n", OpByte(n), OpByte(b), OpByte(bt), *valuep); });
}

// Matches the answer to its waiting slot, decodes it completely, and only then logs it and hands
// it on: as an event for an asynchronous call, through the caller's output for a synchronous one.
int ProbeHandler(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    // Held to the end of the function, because the slot and its context are used down to the last
    // write. Released earlier, the slot could change hands while the output is being filled.
    SnLockGuard lock(tab);
    // The slot is fetched only after link, message type and SN have been accepted, so an answer
    // that does not match cannot reach a caller's output.
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return 0;
    WAIT_SLOT *slot = tab.GetSlot(r.SN());
    OpAnswerLog log(*g_family, kName, link, slot->ctx);
    const int16_t ret = r.Ret();
    r.SkipRespHead();
    // The body is read only when the return code is 0. A refusal without a body would otherwise
    // fail the Ok() test below and be reported as malformed.
    const uint32_t value = ret == 0 ? r.U32() : 0;
    // One test covers all the reads above. It stands before the log line, the event and the
    // output, so a short answer leaves no trace in them.
    if (!r.Ok())
        return WAIT_RET_MALFORMED;
    if (ret != 0)
        log.fail(ret);
    else
        log.line("answer. async=%d, oi=0x%x, value=0x%x \r\n", slot->ctx.async, slot->ctx.oi, value);
    if (slot->ctx.async) {
        const BOARD brd = OpCtx_Board(slot->ctx);
        // A refusal is also sent as an event, with its code mapped: the -298 of the Refuse setup
        // arrives as -557. The payload pointer stays null here because p is passed separately.
        OAM_EVT_DATA head{brd.brdtype, brd.nodeno, brd.brdno, 255, ret ? OApi_MapMcRet(ret) : 0, nullptr};
        const ProbePayload p{value, slot->ctx.oi};
        OApi_PutAnswerEvt(link, kEvtProbe, head, &p, sizeof p, kName, static_cast<int32_t>(slot->ctx.oi));
    } else if (ret == 0) {
        // The output is written on success only, which is why RunCase can demand an untouched
        // value after a refusal.
        if (auto *o = OpCtx_Out<ProbeOut>(slot->ctx))
            *o->get<0>() = value;
    }
    return 0;
}

// Has static lifetime because WtResp_SetHandler is given its address. TearDown puts the previous
// row back under the same message type.
const MSG_HANDLER_ENTRY kProbeRow = {MsgRespType(kMtProbe), 14, &ProbeHandler};

// ---- Fixture ------------------------------------------------------------------------

class OpFrameTest : public ::testing::Test {
protected:
    // The answer for kMtProbe is set before the server starts, and the handler is installed before
    // any probe is sent. The wait for link 1 keeps the first row from failing with
    // OAM_ERR_LINKLOST.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(lib_.Prepare("opframe", kOpFrameTimeoutMs));
        rig::LogEveryModule();
        lib_.mc.on(kMtProbe, [](mcsim::Call &call) { call.reply.body.u32(kValue); });
        lib_.mc.start();
        ASSERT_EQ(lib_.Init(), 0);
        previous_ = WtResp_SetHandler(kProbeRow.MT, &kProbeRow);
        ASSERT_TRUE(WaitUntil([] { return OMcCom_IsLinkOk(1) == 1; }, 5s));
        // Empties the event queue, so that a row starts without events left from the start-up.
        while (OAM_sr_waitevt(0) == 0) {
        }
    }

    void TearDown() override
    {
        // The library is stopped before the handler row is exchanged, so no answer is being
        // dispatched during the change. The family, log filter and system settings outlive the
        // fixture and must be put back for later tests.
        lib_.Finish();
        WtResp_SetHandler(kProbeRow.MT, previous_);
        g_family = &kOpCom;
        LOG_FILTER defaults{};
        defaults.sw[0] = defaults.sw[2] = defaults.sw[3] = defaults.sw[14] = 1;
        OAM_sr_SetLogFilter(&defaults);
        OSys_ResetDefaults();
    }

    // The lines of the probe written since the last call, as "<$E or blank> message":
    // a forced marker line shows that everything queued before it is written.
    std::vector<std::string> TakeProbeLines()
    {
        // Numbered because the search below starts at the head of the log, where a fixed text
        // would find an older marker. The trailing blank keeps mark 1 from matching mark 10.
        const std::string marker = "frame-test-mark " + std::to_string(++marks_) + " \r\n";
        OLog_Printf(&g_OamLog, LOG_MOD_SYS | LOG_FORCE, "%s", marker.c_str());
        std::string text;
        EXPECT_TRUE(WaitUntil(
            [&] {
                text = lib_.LogText();
                return text.find(marker) != std::string::npos;
            },
            3s));
        std::vector<std::string> out;
        const size_t end = text.find(marker);
        size_t pos = consumed_;
        while (pos < end) {
            size_t eol = text.find('\n', pos);
            // The marker stands inside its own line, whose end lies beyond it, so that line ends
            // the loop and is not returned.
            if (eol == std::string::npos || eol > end)
                break;
            const std::string line = text.substr(pos, eol + 1 - pos);
            pos = eol + 1;
            const size_t at = line.find(std::string(kName) + " >>> ");
            // The level field is the four characters from offset 4 of a log line; only "$E  "
            // counts as an error.
            if (at != std::string::npos)
                out.push_back((line.compare(4, 4, "$E  ") == 0 ? "E " : "  ") + line.substr(at));
        }
        consumed_ = text.find('\n', end) + 1;
        return out;
    }

    void LinkDown()
    {
        // New connections are refused before the present ones are closed. In the other order the
        // library could reconnect in between and the link would never be seen down.
        lib_.mc.refuseConnections(true);
        for (mcsim::ConnId c : lib_.mc.connections())
            lib_.mc.closeNow(c);
        ASSERT_TRUE(WaitUntil([] { return OMcCom_IsLinkOk(1) == 0; }, 3s));
    }

    void RunCase(const struct Case &k, uint8_t logflag);
    void RunCases(bool linkDown);

    // The next probe event, or nothing within the wait.
    std::optional<std::pair<OAM_EVT_DATA, ProbePayload>> ProbeEvent(std::chrono::milliseconds wait)
    {
        const auto end = Clock::now() + wait;
        while (Clock::now() < end) {
            // The cast drops fractions, so less than a millisecond left gives 0; 1 is passed
            // instead. The end time is fixed, so foreign events do not lengthen the wait.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
            if (OAM_sr_waitevt(static_cast<int>(left > 0 ? left : 1)) != 0 || OAM_sr_getevttype() != kEvtProbe)
                continue;
            OAM_EVT_DATA head;
            std::memcpy(&head, OAM_sr_getevtdatap(), sizeof head);
            ProbePayload p;
            // Copied before the next wait, because head.payload points to memory this test does
            // not own. Callers should use the returned copy and not the pointer in head.
            std::memcpy(&p, head.payload, sizeof p);
            return std::make_pair(head, p);
        }
        return std::nullopt;
    }

    rig::LibRig lib_;
    const MSG_HANDLER_ENTRY *previous_ = nullptr;
    // Offset in the log text just behind the last marker's line, where the next TakeProbeLines
    // begins.
    size_t consumed_ = 0;
    int marks_ = 0;
};

// ---- The table of outcomes ------------------------------------------------------------

enum class Setup { None, LinkDown, Silent, Refuse };

// One row gives the call, the state of the MC and everything that must be seen afterwards. An
// asynchronous refusal has result 0 and lastErr 0, since the call itself succeeded; its error
// stands in eventResult.
struct Case {
    const char *what;
    const OpFamily *family;
    int n, b, bt;
    bool nullOut;
    bool async;
    Setup setup;
    int result;
    int lastErr;
    std::vector<std::string> tails;  // after the params line: "E " error / "  " ordinary, then the message
    bool event;                      // an asynchronous answer arrives as an event
    int eventResult;
};

const std::string kOkSync = "  frm_probe >>> Ok. n=1, b=2, bt=1, Ret[value=0xa1b2c3d4] \r\n";
// Written by ProbeHandler, so it precedes the Ok line of ProbeExport. The 0x5a5a is the oi that
// RunCase passes.
const std::string kAnswerSync = "  frm_probe >>> answer. async=0, oi=0x5a5a, value=0xa1b2c3d4 \r\n";
const std::string kAnswerAsync = "  frm_probe >>> answer. async=1, oi=0x5a5a, value=0xa1b2c3d4 \r\n";
const std::string kBadAddr = "E frm_probe >>> invalid param. see (nodeno, brdno, brdtype). \r\n";
const std::string kBadOut = "E frm_probe >>> invalid param. valuep==NULL \r\n";
const std::string kLinkLost = "E frm_probe >>> LinkLost. \r\n";
const std::string kTimeOut = "E frm_probe >>> time out. \r\n";
// The MC's code as 16 bits: -298 is 65536 - 298 = 65238 = 0xfed6, not the mapped -557.
const std::string kRefused = "E frm_probe >>> fail. ret from mc is: 0xfed6 \r\n";

// A refused synchronous call expects the same line twice, once from the handler and once from the
// waiting call; an asynchronous one has only the handler's. Asynchronous rows pass a null output
// to show that it is allowed.
std::vector<Case> Cases()
{
    const OpFamily *com = &kOpCom;  // link test, -4096 on time-out only
    const OpFamily *ss7 = &kOpSs7;  // no link test, any failure -4096
    return {
        {"bad node", com, 8, 2, 1, false, false, Setup::None, -1, OAM_ERR_NODENO, {kBadAddr}, false, 0},
        {"bad board type", com, 1, 2, 7, false, false, Setup::None, -1, OAM_ERR_BRDTYPE, {kBadAddr}, false, 0},
        {"null output", com, 1, 2, 1, true, false, Setup::None, -1, OAM_ERR_PARAM, {kBadOut}, false, 0},
        {"null output, link down", com, 1, 2, 1, true, false, Setup::LinkDown, -1, OAM_ERR_PARAM, {kBadOut}, false, 0},
        {"bad node, link down", com, 8, 2, 1, false, false, Setup::LinkDown, -1, OAM_ERR_NODENO, {kBadAddr}, false, 0},
        {"link down", com, 1, 2, 1, false, false, Setup::LinkDown, -1, OAM_ERR_LINKLOST, {kLinkLost}, false, 0},
        {"link down async", com, 1, 2, 1, true, true, Setup::LinkDown, -1, OAM_ERR_LINKLOST, {kLinkLost}, false, 0},
        {"no link test: waits out", ss7, 1, 2, 1, false, false, Setup::LinkDown, -1, OAM_ERR_TIMEOUT, {kTimeOut}, false, 0},
        {"no link test async", ss7, 1, 2, 1, true, true, Setup::LinkDown, -1, OAM_ERR_TIMEOUT, {kTimeOut}, false, 0},
        {"time-out", com, 1, 2, 1, false, false, Setup::Silent, -1, OAM_ERR_TIMEOUT, {kTimeOut}, false, 0},
        {"time-out, no link test", ss7, 1, 2, 1, false, false, Setup::Silent, -1, OAM_ERR_TIMEOUT, {kTimeOut}, false, 0},
        {"MC refuses", com, 1, 2, 1, false, false, Setup::Refuse, -1, -557, {kRefused, kRefused}, false, 0},
        {"MC refuses async", com, 1, 2, 1, true, true, Setup::Refuse, 0, 0, {kRefused}, true, -557},
        {"success", com, 1, 2, 1, false, false, Setup::None, 0, 0, {kAnswerSync, kOkSync}, false, 0},
        {"success, no link test", ss7, 1, 2, 1, false, false, Setup::None, 0, 0, {kAnswerSync, kOkSync}, false, 0},
        {"success async", com, 1, 2, 1, true, true, Setup::None, 0, 0, {kAnswerAsync}, true, 0},
    };
}

// Runs one row: scripts the MC, calls the probe, then compares result, last error, output, event
// and log lines in that order.
void OpFrameTest::RunCase(const Case &k, uint8_t logflag)
{
    g_family = k.family;
    std::optional<uint32_t> script;
    if (k.setup == Setup::Silent)
        script = lib_.mc.script({.mt = kMtProbe, .silent = true});
    if (k.setup == Setup::Refuse)
        script = lib_.mc.script({.mt = kMtProbe, .ret = -298});
    // Drops whatever was logged before the call, so the comparison below sees this row alone.
    TakeProbeLines();

    uint32_t value = 0;
    const int mode = k.async ? OAM_MODE_ASYNC : 0;
    OApi_SetLastErr(12345);  // the call clears it
    const int r = ProbeExport(k.n, k.b, k.bt, k.nullOut ? nullptr : &value, mode, 0x5a5a, logflag);
    EXPECT_EQ(r, k.result);
    EXPECT_EQ(OAM_sr_lasterr(), k.lastErr);
    if (k.result == 0 && !k.async)
        EXPECT_EQ(value, kValue);
    else
        EXPECT_EQ(value, 0u);  // a failed call leaves the output alone
    if (k.event) {
        const auto ev = ProbeEvent(3s);
        ASSERT_TRUE(ev.has_value());
        EXPECT_EQ(ev->first.result, k.eventResult);
        EXPECT_EQ(ev->first.nodeNo, 1);
        EXPECT_EQ(ev->first.brdNo, 2);
        EXPECT_EQ(ev->first.brdType, 1);
        EXPECT_EQ(ev->second.oi, 0x5a5au);
        EXPECT_EQ(ev->second.value, k.eventResult ? 0u : kValue);
    }

    std::vector<std::string> expected;
    if (logflag) {
        char params[160];
        // Built here and not in the table, because the line contains the address of the local
        // value.
        std::snprintf(params, sizeof params,
                      "  frm_probe >>> params: n=%d, b=%d, bt=%d, valuep=0x%x, mode=0x%x, oi=0x5a5a \r\n", k.n,
                      k.b, k.bt, P32(k.nullOut ? nullptr : &value), static_cast<unsigned>(mode));
        expected.push_back(params);
        expected.insert(expected.end(), k.tails.begin(), k.tails.end());
    }
    // The handler logs before it posts its event, so after ProbeEvent the answer line is already
    // queued ahead of the marker. With log flag 0 even error lines must be missing.
    const auto lines = TakeProbeLines();
    EXPECT_EQ(lines, expected);

    // The script has no limit on its uses and would spoil the following rows if left in place.
    if (script)
        lib_.mc.removeScript(*script);
    while (OAM_sr_waitevt(0) == 0) {
    }
}

// Rows are split by link state because LinkDown is not undone within a test; each fixture runs
// only the rows that suit its link.
void OpFrameTest::RunCases(bool linkDown)
{
    if (linkDown) {
        ASSERT_NO_FATAL_FAILURE(LinkDown());
    }
    for (const Case &k : Cases()) {
        if ((k.setup == Setup::LinkDown) != linkDown)
            continue;
        for (uint8_t logflag : {1, 0}) {
            SCOPED_TRACE(std::string(k.what) + ", logflag " + std::to_string(logflag));
            RunCase(k, logflag);
        }
    }
}

TEST_F(OpFrameTest, OutcomesWithTheLinkUp) { RunCases(false); }

TEST_F(OpFrameTest, OutcomesWithTheLinkDown) { RunCases(true); }

// Before OAM_Api_Init nothing of the engine is touched: the link test fails
// with -4095, and a family without it ends as a time-out.
TEST(OpFrameUninit, CallsBeforeInitFailWithoutTheEngine)
{
    uint32_t value = 0;
    // Set by hand, since this test has no fixture: the fixture's SetUp would call Init, which must
    // not happen here.
    g_family = &kOpCom;
    EXPECT_EQ(ProbeExport(1, 2, 1, &value, 0, 0, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_LINKLOST);
    g_family = &kOpSs7;
    EXPECT_EQ(ProbeExport(1, 2, 1, &value, 0, 0, 1), -1);
    EXPECT_EQ(OAM_sr_lasterr(), OAM_ERR_TIMEOUT);
    g_family = &kOpCom;
}

// ---- Text dumps ------------------------------------------------------------------

TEST(OpPrint, RecordPrinterStopsWithOneMarkBelow8192)
{
    TextBuf t;
    std::string piece(100, 'x');
    int pieces = 0;
    while (t.add("%s", piece.c_str()) == 0)
        ++pieces;
    EXPECT_EQ(pieces, 81);  // 81 x 100 = 8100; one more would reach 8200
    EXPECT_TRUE(t.full());
    // The piece that did not fit leaves nothing behind, not even its beginning.
    EXPECT_EQ(std::string(t.c_str()), std::string(8100, 'x') + "...");
    // Once full, even a piece that would fit is refused and no second mark comes.
    EXPECT_EQ(t.append("y"), -1);
    // 8100 characters of pieces and the 3 of the mark.
    EXPECT_EQ(t.size(), 8103u);
}

TEST(OpPrint, BoundaryOfThePrinterRuleAndTheInlineRule)
{
    struct Row {
        size_t have, piece;
        bool inlineRule;
        bool fits;
    } const rows[] = {
        {8190, 1, false, true},  {8190, 2, false, false},  // printers: below 8192
        {8180, 7, true, true},   {8180, 8, true, false},   // inline dumps: at or below 8187
        {0, 259, true, true},    {0, 300, true, true},     // an inline piece is cut to 259 characters
    };
    for (const Row &r : rows) {
        SCOPED_TRACE(std::to_string(r.have) + "+" + std::to_string(r.piece));
        TextBuf t;
        const std::string have(r.have, 'a'), piece(r.piece, 'b');
        if (r.have) {
            ASSERT_EQ(t.append(have.c_str()), 0);
        }
        const int res = r.inlineRule ? t.item("%s", piece.c_str()) : t.add("%s", piece.c_str());
        EXPECT_EQ(res, r.fits ? 0 : -1);
        // The mark may go past the limit that refused the piece: 8190 + 3 gives 8193 characters. A
        // piece of 300 under the inline rule fits because only its first 259 characters are taken.
        const std::string expect =
            have + (r.fits ? piece.substr(0, r.inlineRule ? TextBuf::kItemScratch - 1 : piece.size()) : "...");
        EXPECT_EQ(std::string(t.c_str()), expect);
    }
}

#pragma pack(push, 1)
// One field for each kind of printing under test. Packing puts b at offset 1 and c at offset 3, so
// the printer has to cope with unaligned fields.
struct Sample {
    uint8_t a;
    int16_t b;
    uint32_t c;
    char name[4];
};
#pragma pack(pop)

TEST(OpPrint, FieldTableMakesTheNameValueList)
{
    static constexpr OpFieldDesc kFields[] = {
        OP_FIELD(Sample, a, OpField::U8),
        OP_FIELD(Sample, b, OpField::I16),
        OP_FIELD(Sample, c, OpField::Hex32),
        OP_FIELD(Sample, name, OpField::Text),
    };
    const Sample s{7, -2, 0xbeef, {'a', 'b', 'c', 'd'}};  // a text that fills its field: no NUL
    TextBuf t;
    EXPECT_EQ(OpPrintRecord(t, nullptr, "SAMPLE", &s, kFields), 0);
    EXPECT_EQ(std::string(t.c_str()), "SAMPLE<a=7, b=-2, c=0xbeef, name=abcd>");
    TextBuf u;
    // A given label replaces "SAMPLE", and the separator "," replaces the default ", ". Only the
    // first two descriptors are passed, so c and name do not appear.
    EXPECT_EQ(OpPrintRecord(u, "mine", "SAMPLE", &s, std::span(kFields).first(2), ","), 0);
    const uint8_t bytes[] = {1, 0, 255};
    // Appends to the text already in u, and puts a comma behind each byte, the last one included.
    EXPECT_EQ(OpPrintBytes(u, bytes, 3), 0);
    EXPECT_EQ(std::string(u.c_str()), "mine<a=7,b=-2>1,0,255,");
}

}  // namespace

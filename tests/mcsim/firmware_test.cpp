// The firmware steps of a board as mcsim plays them: a transfer stores its
// file, an update needs it and raises the version, a cancel ends a transfer
// at once, outcomes per board from the model and the control channel,
// boards the node lacks refused; and reset components going down and back.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "control.h"
#include "families.h"
#include "raw_client.h"
#include "server.h"

namespace {

using namespace mcsim_test;
using mcsim::BoardOpEnd;
using mcsim::Node;
using mcsim::SlotAddr;
using mcsim::SlotGroup;

// Drives a board's long operations and resets over a real TCP connection and compares three views
// of them: the messages that come back, the node model read in-process, and the replies of the
// text control channel. Requests go out through ask(), which numbers them, and control lines
// change how later operations end. Ends arrive by themselves after a delay, so a test either reads
// the next message or polls the model with WaitUntil. State builds up within a test: a transfer
// stored early is what a later update uses, and several case tables depend on their order.
constexpr auto kFirmwareWait = 5s;  // only reached when something is wrong
constexpr uint8_t kDsp = 1, kXoip = 2;
constexpr uint16_t kTransfer = 0x1405, kUpdate = 0x1406, kInfo = 0x1407, kCancel = 0x140C, kReset = 0x143C;

// Writes a fixed-width text field: "ab" in a field of 4 becomes 'a', 'b', 0, 0. Text as long as
// the field or longer is cut there and leaves no closing zero.
void Put(Bytes &b, const std::string &text, std::size_t field)
{
    for (std::size_t i = 0; i < field; ++i)
        b.push_back(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

// The body is 3 + 32 + 5 + 100 + 50 + 10 + 8 + 1 = 209 bytes whatever the name, because Put pads
// each text. Only local matters to the tests: it is the name the board stores and an update must
// repeat.
Bytes TransferBody(uint8_t board, uint8_t type, const std::string &local)
{
    Bytes b = {0, board, type};
    Put(b, "10.0.0.9", 32);
    b.insert(b.end(), {0, 0, 0, 21, 1});
    Put(b, "dsp.out", 100);
    Put(b, local, 50);
    Put(b, "varko", 10);
    Put(b, "", 8);
    b.push_back(1);
    return b;
}

// Carries local in the same 50-byte width as TransferBody, so one name is padded or cut alike in
// both requests.
Bytes UpdateBody(uint8_t board, uint8_t type, const std::string &local)
{
    Bytes b = {0, board, type};
    Put(b, local, 50);
    return b;
}

// Polls every 5 ms. Past the deadline the condition gets one last try, so a change that lands late
// still counts.
bool WaitUntil(const std::function<bool()> &cond)
{
    const auto deadline = std::chrono::steady_clock::now() + kFirmwareWait;
    while (!cond()) {
        if (std::chrono::steady_clock::now() > deadline)
            return cond();
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Each test gets its own server, demo network and connection, so outcomes and stored files do not
// leak from one test to the next.
class McsimFirmware : public ::testing::Test {
protected:
    void SetUp() override
    {
        mc.network().loadDemo();
        // Node 0's operations end quickly; its resets come back quickly.
        mc.network().updateNode(0, [](Node &n) {
            // Shortens the end of each kind of operation at node level; a board follows these
            // until a control line gives it an outcome of its own.
            for (BoardOpEnd &e : n.boardCtl.ends)
                e.delayMs = 10;
            n.mb.resetDownMs = 50;
        });
        // The server has to be started before port() is asked for the client's connection.
        mc.start();
        client = std::make_unique<RawClient>(mc.port());
        ASSERT_TRUE(client->connected());
    }

    // Sends a request and returns the next message (its answer or an end).
    Bytes ask(uint16_t mt, const Bytes &body)
    {
        // Takes whatever message comes next without matching its serial, so with a request still
        // open the caller must know which answer is due first. Raising sn before the send leaves
        // it equal to this request's serial, which tests compare with SnOf.
        EXPECT_TRUE(client->send(Msg(mt, ++sn, body)));
        return next();
    }
    Bytes next()
    {
        // On a timeout the frame is empty, and the at() calls in MtOf, SnOf and RetOf then throw,
        // which gtest reports as a failure.
        const auto r = client->read(kFirmwareWait);
        EXPECT_EQ(r.end, RawClient::End::Frame);
        return r.frame;
    }

    std::string fwVersion(uint8_t board, uint8_t type)
    {
        const Bytes info = ask(kInfo, {0, board, type});
        EXPECT_EQ(RetOf(info), 0);
        // The payload starts after 12 header bytes and the 2-byte result, at 14; the version is 24
        // further on, at 38, and is read up to its zero byte.
        return std::string(reinterpret_cast<const char *>(&info.at(14 + 24)));
    }

    mcsim::BoardSettings settings(uint8_t board, uint8_t type)
    {
        // A copy taken at this moment: later changes do not show in it, so polling code has to
        // call settings() again each round.
        mcsim::BoardSettings out;
        mc.network().updateNode(0, [&](Node &n) { out = mcsim::BoardSettingsOf(n.boardCtl, 0, type, board); });
        return out;
    }

    // The Control lives for one line only, so whatever a command sets must be kept in mc to affect
    // later requests.
    std::string control(const std::string &line) { return mcsim::Control(mc).execute(line); }

    // The slot must hold a board, since the result of board() is dereferenced unchecked.
    uint8_t status(SlotGroup g, uint8_t i) { return mc.network().board(0, {g, i})->status; }
    uint8_t mbStatus() { return mc.network().node(0)->boardCtl.mbStatus; }

    mcsim::Server mc;
    // Declared after mc and so destroyed first: the connection closes before the server goes away.
    std::unique_ptr<RawClient> client;
    // Serial of the last request sent through ask(), or by a test that raises it itself; the first
    // one is 101, clear of the literal 7 in the cancel test.
    uint32_t sn = 100;
};

TEST_F(McsimFirmware, UpdateNeedsAFinishedTransferAndRaisesTheVersion)
{
    const std::string before = fwVersion(0, kDsp);
    // Nothing fetched yet: refused at once.
    Bytes answer = ask(kUpdate, UpdateBody(0, kDsp, "update.fsh"));
    EXPECT_EQ(MtOf(answer), kUpdate | 0x8000);
    EXPECT_EQ(RetOf(answer), mcsim::kRetNoSuchFile);

    answer = ask(kTransfer, TransferBody(0, kDsp, "update.fsh"));
    EXPECT_EQ(MtOf(answer), kTransfer | 0x8000);
    EXPECT_EQ(SnOf(answer), sn);
    EXPECT_EQ(RetOf(answer), 0);
    EXPECT_EQ(settings(0, kDsp).files, (std::set<std::string>{"update.fsh"}));
    // Another file, or the same file on another board, is still missing.
    EXPECT_EQ(RetOf(ask(kUpdate, UpdateBody(0, kDsp, "other.fsh"))), mcsim::kRetNoSuchFile);
    // Board 1 does exist, as the outcome test shows, so this refusal is about the file: stored
    // files belong to one board.
    EXPECT_EQ(RetOf(ask(kUpdate, UpdateBody(1, kXoip, "update.fsh"))), mcsim::kRetNoSuchFile);
    EXPECT_EQ(fwVersion(0, kDsp), before) << "no update has ended yet";

    answer = ask(kUpdate, UpdateBody(0, kDsp, "update.fsh"));
    EXPECT_EQ(RetOf(answer), 0);
    EXPECT_EQ(fwVersion(0, kDsp), mcsim::NextFirmwareVersion(before));
    // Guards the line before: if NextFirmwareVersion returned its input, that check would pass
    // without any update.
    EXPECT_NE(mcsim::NextFirmwareVersion(before), before);
    // A failed update leaves the version.
    ASSERT_EQ(control("outcome 0 C0 update 5 -550").rfind("ok", 0), 0u);
    // The file is still stored, so the update is accepted and run; -550 is the outcome set for its
    // end, not a refusal.
    EXPECT_EQ(RetOf(ask(kUpdate, UpdateBody(0, kDsp, "update.fsh"))), -550);
    // Still exactly one step above before, from the one update that succeeded.
    EXPECT_EQ(fwVersion(0, kDsp), mcsim::NextFirmwareVersion(before));
}

TEST_F(McsimFirmware, OutcomesPerBoardWinOverTheNodes)
{
    struct Case {
        const char *command;  // empty: the node's
        uint16_t mt;
        int16_t ret;
    };
    // The order counts: the first row gives the board its own transfer failure, and the second
    // hands it back to the node's outcome, which succeeds.
    const Case cases[] = {
        {"outcome 0 C0 transfer 5 -296", kTransfer, -296},
        {"outcome 0 C0 transfer node", kTransfer, 0},
        {"outcome 0 C0 format 5 -3", 0x140D, -3},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        const std::string reply = control(c.command);
        ASSERT_EQ(reply.rfind("ok", 0), 0u) << reply;
        const Bytes body = c.mt == kTransfer ? TransferBody(0, kDsp, "x.fsh") : Bytes{0, 0, kDsp};
        EXPECT_EQ(RetOf(ask(c.mt, body)), c.ret);
        // The XOIP board keeps the node's outcome.
        const Bytes other = c.mt == kTransfer ? TransferBody(1, kXoip, "x.fsh") : Bytes{0, 1, kXoip};
        EXPECT_EQ(RetOf(ask(c.mt, other)), 0);
    }
    // A failed transfer stores nothing.
    control("outcome 0 C0 transfer 5 -296");
    // A fresh name is needed, since the second row's successful transfer already stored x.fsh on
    // this board.
    ask(kTransfer, TransferBody(0, kDsp, "y.fsh"));
    EXPECT_EQ(settings(0, kDsp).files.count("y.fsh"), 0u);
}

TEST_F(McsimFirmware, CancelEndsTheRunningTransferAtOnceWithAFailure)
{
    ASSERT_EQ(control("outcome 0 C0 transfer never").rfind("ok", 0), 0u);
    // Sent without ask() because no answer is due until the cancel; serial 7 later ties the end to
    // this request.
    ASSERT_TRUE(client->send(Msg(kTransfer, 7, TransferBody(0, kDsp, "update.fsh"))));
    // An id of 0 means nothing is running. The control query below would find no transfer if it
    // came before the request was handled.
    ASSERT_TRUE(WaitUntil([&] { return settings(0, kDsp).running[mcsim::kOpFileTransfer].id != 0; }));
    EXPECT_NE(control("firmware 0 C0").find("running transfer"), std::string::npos);

    // Two messages follow, in this order: the cancel's own answer, then the end of the transfer
    // under its original type and serial.
    const Bytes cancelled = ask(kCancel, {0, 0, kDsp});
    EXPECT_EQ(MtOf(cancelled), kCancel | 0x8000);
    EXPECT_EQ(RetOf(cancelled), 0);
    const Bytes ended = next();
    EXPECT_EQ(MtOf(ended), kTransfer | 0x8000);
    EXPECT_EQ(SnOf(ended), 7u);
    EXPECT_EQ(RetOf(ended), mcsim::kRetCancelled);
    const mcsim::BoardSettings s = settings(0, kDsp);
    EXPECT_EQ(s.cancels, 1u);
    EXPECT_TRUE(s.files.empty());
    EXPECT_EQ(s.running[mcsim::kOpFileTransfer].id, 0u);
    // Nothing left to cancel: answered, nothing else comes.
    EXPECT_EQ(RetOf(ask(kCancel, {0, 0, kDsp})), 0);
    EXPECT_EQ(RetOf(ask(kUpdate, UpdateBody(0, kDsp, "update.fsh"))), mcsim::kRetNoSuchFile);
    // The cancel that found nothing to end is counted too, hence 2.
    EXPECT_NE(control("firmware 0 C0").find("cancels 2"), std::string::npos);
}

// A silenced long operation still runs on its board, but neither its end
// nor a cancel of it answers the request; after unscript it answers again.
TEST_F(McsimFirmware, SilenceHoldsBackTheEndsOfLongOperations)
{
    constexpr uint16_t kFormat = 0x140D;
    struct Case {
        const char *command;
        uint16_t mt;
        Bytes body;
        // Tells from the model that the operation took effect, since no message will say so.
        std::function<bool(const mcsim::BoardSettings &)> ran;
    };
    const std::string fw = fwVersion(0, kDsp);
    // The update row relies on quiet.fsh having been stored by the transfer row before it.
    const Case cases[] = {
        {"silence 1405", kTransfer, TransferBody(0, kDsp, "quiet.fsh"),
         [](const mcsim::BoardSettings &s) { return s.files.count("quiet.fsh") != 0; }},
        {"silence 1406", kUpdate, UpdateBody(0, kDsp, "quiet.fsh"),
         [&](const mcsim::BoardSettings &s) { return s.fwVer != fw; }},
        {"silence 140D", kFormat, Bytes{0, 0, kDsp},
         [](const mcsim::BoardSettings &s) { return s.formats != 0; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        ASSERT_EQ(control(c.command).rfind("ok", 0), 0u);
        ASSERT_TRUE(client->send(Msg(c.mt, ++sn, c.body)));
        const uint32_t silenced = sn;
        // Waits for the effect and for all three ids to be 0. An operation still running when
        // unscript lifts the silence could answer late and be taken for the reply to a later
        // request.
        ASSERT_TRUE(WaitUntil([&] {
            const mcsim::BoardSettings s = settings(0, kDsp);
            return c.ran(s) && s.running[mcsim::kOpFileTransfer].id == 0 && s.running[mcsim::kOpFirmware].id == 0 &&
                   s.running[mcsim::kOpFlashFormat].id == 0;
        }));
        // The next message is the answer to a later request, not the end.
        const Bytes info = ask(kInfo, {0, 0, kDsp});
        EXPECT_EQ(MtOf(info), kInfo | 0x8000);
        EXPECT_EQ(SnOf(info), sn);
        ASSERT_EQ(control("unscript").rfind("ok", 0), 0u);
        const Bytes answer = ask(c.mt, c.body);
        EXPECT_EQ(MtOf(answer), c.mt | 0x8000);
        EXPECT_EQ(SnOf(answer), sn);
        // Together with the check above, shows that the answer belongs to the new request and that
        // the silenced end was dropped, not queued.
        EXPECT_NE(SnOf(answer), silenced);
        EXPECT_EQ(RetOf(answer), 0);
    }

    // A cancel ends a silenced transfer without answering it.
    ASSERT_EQ(control("outcome 0 C0 transfer never").rfind("ok", 0), 0u);
    ASSERT_EQ(control("silence 1405").rfind("ok", 0), 0u);
    ASSERT_TRUE(client->send(Msg(kTransfer, ++sn, TransferBody(0, kDsp, "held.fsh"))));
    ASSERT_TRUE(WaitUntil([&] { return settings(0, kDsp).running[mcsim::kOpFileTransfer].id != 0; }));
    // The next message must be the cancel's answer; the info request below then shows that no
    // transfer end came behind it.
    const Bytes cancelled = ask(kCancel, {0, 0, kDsp});
    EXPECT_EQ(MtOf(cancelled), kCancel | 0x8000);
    EXPECT_EQ(settings(0, kDsp).running[mcsim::kOpFileTransfer].id, 0u);
    const Bytes info = ask(kInfo, {0, 0, kDsp});
    EXPECT_EQ(MtOf(info), kInfo | 0x8000);
    EXPECT_EQ(SnOf(info), sn);
}

TEST_F(McsimFirmware, BoardsTheNodeLacksAreRefused)
{
    struct Case {
        const char *name;
        uint16_t mt;
        Bytes body;
        int16_t ret;
    };
    // Slot and type must both match: board 0 is a DSP, so asking for it as XOIP fails like an
    // empty slot. Type 0 is the mother board, which exists only as number 0.
    const std::vector<Case> cases = {
        {"transfer to an empty slot", kTransfer, TransferBody(9, kDsp, "a"), mcsim::kRetNoSuchBoard},
        {"transfer, wrong type", kTransfer, TransferBody(0, kXoip, "a"), mcsim::kRetNoSuchBoard},
        {"update to an empty slot", kUpdate, UpdateBody(9, kDsp, "a"), mcsim::kRetNoSuchBoard},
        {"cancel on an empty slot", kCancel, {0, 9, kDsp}, mcsim::kRetNoSuchBoard},
        {"mother board 1", kTransfer, TransferBody(1, 0, "a"), mcsim::kRetNoSuchBoard},
        {"the mother board", kTransfer, TransferBody(0, 0, "a"), 0},
        {"unknown node", kCancel, {7, 0, kDsp}, mcsim::kRetNoSuchNode},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes answer = ask(c.mt, c.body);
        EXPECT_EQ(MtOf(answer), c.mt | 0x8000);
        EXPECT_EQ(RetOf(answer), c.ret);
    }
    // A refusal must leave no trace of a transfer on the empty slot.
    EXPECT_TRUE(settings(9, kDsp).transfers.empty());
}

TEST_F(McsimFirmware, ResetComponentsShowLinkFailureThenWork)
{
    struct Case {
        uint8_t component;
        std::vector<SlotAddr> down;  // besides the mother board for 0
        bool mb;
    };
    // Component 0 resets the whole node, mother board included; the others take down a single
    // slot, such as 18 for R 2.
    const std::vector<Case> cases = {
        {32, {{SlotGroup::C, 0}}, false},
        {18, {{SlotGroup::R, 2}}, false},
        {48, {{SlotGroup::T, 0}}, false},
        {0, {{SlotGroup::C, 0}, {SlotGroup::C, 1}, {SlotGroup::R, 0}, {SlotGroup::T, 1}}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(int(c.component));
        // Long enough to be seen down before it comes back.
        ASSERT_EQ(control("reset time 0 400").rfind("ok", 0), 0u);
        EXPECT_EQ(RetOf(ask(kReset, {0, c.component})), 0);
        for (const SlotAddr &slot : c.down)
            EXPECT_EQ(status(slot.group, slot.index), mcsim::kBrdLinkFailure);
        EXPECT_EQ(mbStatus(), c.mb ? mcsim::kBrdLinkFailure : mcsim::kBrdWorking);
        // C 1 serves as the bystander: it may go down only with the whole node.
        EXPECT_EQ(status(SlotGroup::C, 1), c.mb ? mcsim::kBrdLinkFailure : mcsim::kBrdWorking) << "the others work";
        // Also separates the rows, as the next one expects everything outside its own component to
        // be working.
        EXPECT_TRUE(WaitUntil([&] {
            bool up = mbStatus() == mcsim::kBrdWorking;
            for (const SlotAddr &slot : c.down)
                up = up && status(slot.group, slot.index) == mcsim::kBrdWorking;
            return up;
        }));
    }
    EXPECT_EQ(mc.network().node(0)->mb.resets, (std::vector<uint8_t>{32, 18, 48, 0}));

    // A board reset during the node's stays down for its own time, and the
    // node's coming back does not bring it up early.
    control("reset time 0 300");
    ask(kReset, {0, 0});
    // The new time applies to resets that start from now on. The node's reset keeps its 300 ms,
    // while C 0, reset next, stays down for 3000 ms and is still down when the mother board
    // returns.
    control("reset time 0 3000");
    ask(kReset, {0, 32});
    EXPECT_TRUE(WaitUntil([&] { return mbStatus() == mcsim::kBrdWorking; }));
    EXPECT_EQ(status(SlotGroup::C, 0), mcsim::kBrdLinkFailure);
    EXPECT_EQ(status(SlotGroup::C, 1), mcsim::kBrdWorking);
    // A span has no status: recorded only.
    EXPECT_EQ(RetOf(ask(kReset, {0, 130})), 0);
    EXPECT_EQ(mc.network().node(0)->mb.resets.back(), 130);
}

TEST(McsimFirmwareVersion, TheLastNumberGoesUp)
{
    // A trailing number goes up by one, and text without one gets ".1". The result never exceeds
    // 12 characters here: "ABCDEFGHIJK9" has no room for 10 and wraps to 0, and "ABCDEFGHIJKL"
    // gives up its last two letters for ".1".
    const std::pair<const char *, const char *> cases[] = {
        {"FW3.4.0", "FW3.4.1"},        {"FW3.4.9", "FW3.4.10"}, {"V2", "V3"},
        {"FW", "FW.1"},                {"", ".1"},              {"ABCDEFGHIJK9", "ABCDEFGHIJK0"},
        {"ABCDEFGHIJKL", "ABCDEFGHIJ.1"},
    };
    for (const auto &[from, to] : cases)
        EXPECT_EQ(mcsim::NextFirmwareVersion(from), to) << from;
}

TEST(McsimFirmwareControl, BadCommandsAreRefused)
{
    // Never started: the control commands work on the model alone and need no listening port.
    mcsim::Server mc;
    mc.network().loadDemo();
    mcsim::Control control(mc);
    for (const char *line : {"outcome 0 C9 transfer 5 0", "outcome 0 C0 flash 5 0", "outcome 0 C0 update soon",
                             "outcome 9 C0 update never", "firmware 0 C9", "reset time 9 100", "reset time 0 -1"}) {
        const std::string reply = control.execute(line);
        EXPECT_EQ(reply.rfind("error: ", 0), 0u) << line << ": " << reply;
    }
    EXPECT_EQ(control.execute("outcome 0 mb update never"), "ok node 0 mb update ends never");
    mcsim::BoardSettings mb;
    mc.network().updateNode(0, [&](Node &n) { mb = mcsim::BoardSettingsOf(n.boardCtl, 0, 0, 0); });
    // Stops the test before the next line dereferences an outcome that was not set.
    ASSERT_TRUE(mb.ends[mcsim::kOpFirmware].has_value());
    EXPECT_TRUE(mb.ends[mcsim::kOpFirmware]->never);
    EXPECT_EQ(control.execute("firmware 0 mb").rfind("ok node 0 mb MB fw ", 0), 0u);
}

}  // namespace

// The control channel: commands change the running network, bend the next
// answers, push indications and drop the link; bad commands change nothing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "control.h"
#include "raw_client.h"
#include "server.h"

namespace {

using namespace mcsim_test;
using mcsim::Network;
using mcsim::SlotAddr;
using mcsim::SlotGroup;
using mcsim::UnitKind;

// Upper bound for blocking reads, connection waits and socket replies here. Those return as soon
// as data comes, so a longer wait does not slow a passing run. Silence is shown by the keep-alive
// marker instead of by waiting this out.
constexpr auto kControlWait = 3s;  // only reached when something is wrong
// Serial number of the keep-alive that untilMarker sends. It lies far above the numbers the tests
// give their requests, which start at two digits and grow by one, so the marker's answer cannot be
// mistaken for one of theirs.
constexpr uint32_t kControlMarkerSn = 300001;

// Looks at the prefix alone, so "ok bye" and "ok node 6 added" both pass. An empty reply is
// neither ok nor an error, which is why the socket tests can turn a missing line into "" and still
// fail.
bool IsOk(const std::string &reply) { return reply.rfind("ok", 0) == 0; }
bool IsError(const std::string &reply) { return reply.rfind("error: ", 0) == 0; }

// A control over a fresh server holding the demo network.
struct Rig {
    // Declared before control, which is built from a reference to it. Members are built in this
    // order and destroyed in reverse, so control goes before the server it refers to.
    mcsim::Server mc;
    mcsim::Control control{mc};
    // Loads the demo network but does not start the server. Commands can then be run in-process
    // without a port; the live fixture calls start() itself.
    Rig() { mc.network().loadDemo(); }
    Network &net() { return mc.network(); }

    // Runs one command line in-process and hands back its reply. The socket tests send the same
    // commands through a ControlChannel instead.
    std::string run(const std::string &line) { return control.execute(line); }
};

// Returns a copy of the unit, or nothing. PRDs and M3GCs are separate lists with their own
// numbers, so PRD 4 can exist while M3GC 4 does not; the kind decides which list is searched.
std::optional<mcsim::Unit> FindUnit(Network &net, UnitKind kind, uint8_t n)
{
    for (const mcsim::Unit &u : kind == UnitKind::Prd ? net.prds() : net.m3gcs())
        if (u.number == n)
            return u;
    return std::nullopt;
}

// Everything the commands can change, as text, to see that a refused one changed nothing.
std::string Snapshot(Network &net)
{
    // A comparison of two snapshots sees only the fields written out below. A command that changes
    // some other field needs that field added here, or a refused command that changed it would go
    // unnoticed.
    std::string s;
    for (const mcsim::Node &n : net.nodes()) {
        s += "node " + std::to_string(n.number) + " " + std::to_string(n.state) + " " + n.ip + " " +
             std::to_string(n.type) + " mb " + std::to_string(n.boardCtl.mbStatus) + "\n";
        for (const auto &[slot, b] : n.boards)
            s += "  " + std::to_string(static_cast<int>(slot.group)) + "." + std::to_string(slot.index) + " " +
                 std::to_string(b.type) + " " + std::to_string(b.status) + "\n";
        for (const auto &[span, alarm] : n.spanAlarms)
            s += "  span " + std::to_string(span.board) + "." + std::to_string(span.span) + " " +
                 std::to_string(alarm) + "\n";
        for (const auto &[span, mb] : n.mb.spans)
            s += "  active " + std::to_string(span.board) + "." + std::to_string(span.span) + " " +
                 std::to_string(mb.active) + "\n";
        for (uint8_t board : n.stats.captureBoards)
            s += "  capture " + std::to_string(board) + "\n";
        // Writes every circuit, zero or not, so an entry newly made with zeros shows as well.
        // After "cic 0 1 2 31 0x10 32" the line for slot 31 ends in "circuit 1.2.31 16/32", local
        // before remote. One index walks both arrays, so remote must be at least as long as local.
        for (const auto &[span, st] : n.ss7.spans)
            for (std::size_t t = 0; t < st.local.size(); ++t)
                s += "  circuit " + std::to_string(span.first) + "." + std::to_string(span.second) + "." +
                     std::to_string(t) + " " + std::to_string(st.local[t]) + "/" + std::to_string(st.remote[t]) + "\n";
    }
    // The kind's number opens each line, so PRD 2 and M3GC 2 with equal addresses still give
    // different text.
    for (UnitKind kind : {UnitKind::Prd, UnitKind::M3gc})
        for (const mcsim::Unit &u : kind == UnitKind::Prd ? net.prds() : net.m3gcs())
            s += "unit " + std::to_string(static_cast<int>(kind)) + " " + std::to_string(u.number) + " " + u.ip +
                 ":" + std::to_string(u.port) + " " + std::to_string(u.state) + "\n";
    return s;
}

// ---------------------------------------------------------------------------
// Changes of the network

struct ChangeCase {
    std::vector<std::string> setup;  // commands run first, each must succeed
    std::string command;
    // Called after the command with the rig's network. An ASSERT inside it leaves only this
    // function, so the loop goes on with the next case.
    std::function<void(Network &)> check;
};

// Each row runs its setup, then its command, then its check. Together the rows also pin the
// syntax: types and states are taken by name or number, names in either case (R1 and r1, off and
// OFF), and circuit values in decimal or hex.
TEST(McsimControl, CommandsChangeTheNetwork)
{
    // The checks that capture by reference use these, so they have to outlive the loop below.
    // Slot2 is written without a number in a command and is found here under index 0.
    const SlotAddr r1{SlotGroup::R, 1}, c5{SlotGroup::C, 5}, t1{SlotGroup::T, 1}, slot2{SlotGroup::Slot2, 0};
    const std::vector<ChangeCase> cases = {
        {{}, "node add 5 RUV4000 10.0.0.5",
         [](Network &n) {
             auto node = n.node(5);
             // Stops this check before the node is dereferenced when the command did not add it.
             ASSERT_TRUE(node);
             EXPECT_EQ(node->type, mcsim::kRuv4000);
             EXPECT_EQ(node->ip, "10.0.0.5");
             EXPECT_EQ(node->state, mcsim::kNodeActive);
             EXPECT_TRUE(node->boards.empty());
         }},
        {{}, "node add 6 3 10.0.0.6", [](Network &n) { EXPECT_EQ(n.node(6).value().type, mcsim::kRuv300); }},
        {{}, "node remove 3", [](Network &n) { EXPECT_FALSE(n.node(3)); }},
        {{}, "node deactivate 1", [](Network &n) { EXPECT_EQ(n.node(1)->state, mcsim::kNodeDeactivated); }},
        {{"node deactivate 1"}, "node activate 1", [](Network &n) { EXPECT_EQ(n.node(1)->state, mcsim::kNodeActive); }},
        {{}, "node fail 2",
         [](Network &n) {
             EXPECT_EQ(n.node(2)->boardCtl.mbStatus, mcsim::kBrdLinkFailure);
             EXPECT_EQ(n.node(2)->state, mcsim::kNodeActive);  // the node itself stays
         }},
        {{"node fail 2"}, "node recover 2", [](Network &n) { EXPECT_EQ(n.node(2)->boardCtl.mbStatus, mcsim::kBrdWorking); }},
        {{}, "board set 0 R1 link_failure",
         [&](Network &n) { EXPECT_EQ(n.board(0, r1)->status, mcsim::kBrdLinkFailure); }},
        {{}, "board set 0 r1 0", [&](Network &n) { EXPECT_EQ(n.board(0, r1)->status, mcsim::kBrdUninstalled); }},
        {{}, "board set 3 slot2 User_stoped", [&](Network &n) { EXPECT_EQ(n.board(3, slot2)->status, 2); }},
        {{}, "board set 1 mb 5", [](Network &n) { EXPECT_EQ(n.node(1)->boardCtl.mbStatus, 5); }},
        {{}, "board add 1 C5 AG_FXO",
         [&](Network &n) {
             auto b = n.board(1, c5);
             ASSERT_TRUE(b);
             EXPECT_EQ(b->type, mcsim::kBrdAgFxo);
             // The command gave no status, and a board added that way counts as working. The next
             // row gives one explicitly.
             EXPECT_EQ(b->status, mcsim::kBrdWorking);
         }},
        {{}, "board add 1 C5 1 Link_failure",
         [&](Network &n) {
             // Here the type is given as the number 1, which has to come out as the same DSP type
             // that the name gives, and the status as a name in mixed case.
             EXPECT_EQ(n.board(1, c5)->type, mcsim::kBrdDsp);
             EXPECT_EQ(n.board(1, c5)->status, mcsim::kBrdLinkFailure);
         }},
        {{}, "board remove 0 T1", [&](Network &n) { EXPECT_FALSE(n.board(0, t1)); }},
        {{}, "board capture 1 c0 on", [](Network &n) { EXPECT_EQ(n.node(1)->stats.captureBoards, std::set<uint8_t>{0}); }},
        {{"board capture 1 C0 on"}, "board capture 1 C0 OFF",
         [](Network &n) { EXPECT_TRUE(n.node(1)->stats.captureBoards.empty()); }},
        {{"board capture 1 C0 on"}, "board remove 1 C0",
         [](Network &n) { EXPECT_TRUE(n.node(1)->stats.captureBoards.empty()); }},
        {{}, "prd add 4 10.1.1.4 6000",
         [](Network &n) {
             auto u = FindUnit(n, UnitKind::Prd, 4);
             ASSERT_TRUE(u);
             EXPECT_EQ(u->ip, "10.1.1.4");
             EXPECT_EQ(u->port, 6000u);
             EXPECT_EQ(u->state, mcsim::kNodeActive);
             // The same number must not turn up among the M3GCs.
             EXPECT_FALSE(FindUnit(n, UnitKind::M3gc, 4));
         }},
        {{}, "m3gc add 31 10.1.1.7",
         [](Network &n) {
             auto u = FindUnit(n, UnitKind::M3gc, 31);
             ASSERT_TRUE(u);
             // With the port left out of the command, the unit is stored with port 0.
             EXPECT_EQ(u->port, 0u);
             EXPECT_FALSE(FindUnit(n, UnitKind::Prd, 31));
         }},
        {{"prd add 4 10.1.1.4"}, "prd remove 4", [](Network &n) { EXPECT_FALSE(FindUnit(n, UnitKind::Prd, 4)); }},
        {{"m3gc add 1 10.1.1.1"}, "m3gc fail 1", [](Network &n) { EXPECT_EQ(FindUnit(n, UnitKind::M3gc, 1)->state, 1); }},
        {{"prd add 2 10.1.1.2"}, "prd deactivate 2",
         [](Network &n) { EXPECT_EQ(FindUnit(n, UnitKind::Prd, 2)->state, mcsim::kNodeDeactivated); }},
        {{"prd add 2 10.1.1.2", "prd fail 2"}, "prd recover 2",
         [](Network &n) { EXPECT_EQ(FindUnit(n, UnitKind::Prd, 2)->state, mcsim::kNodeActive); }},
        {{"m3gc add 2 10.1.1.2", "m3gc deactivate 2"}, "m3gc activate 2",
         [](Network &n) { EXPECT_EQ(FindUnit(n, UnitKind::M3gc, 2)->state, mcsim::kNodeActive); }},
        {{}, "span 0 1 3 18",
         [](Network &n) { EXPECT_EQ(n.node(0)->spanAlarms.at({1, 3}), 18); }},
        {{"span 0 1 3 18"}, "span 0 1 3 0", [](Network &n) { EXPECT_FALSE(n.node(0)->spanAlarms.contains({1, 3})); }},
        {{}, "span active 1 29 7 1", [](Network &n) { EXPECT_EQ(n.node(1)->mb.spans.at({29, 7}).active, 1); }},
        {{}, "cic 0 1 2 31 0x10 32",
         [](Network &n) {
             // Span {1, 2} is the board and span of the command, and 31 is the slot. The value
             // 0x10 goes to the local side and 32 to the remote side; slot 30, which was not
             // named, stays 0.
             const mcsim::Ss7SpanStates st = n.node(0)->ss7.spans.at({1, 2});
             EXPECT_EQ(st.local[31], 0x10);
             EXPECT_EQ(st.remote[31], 32);
             EXPECT_EQ(st.local[30], 0);
         }},
        {{"cic 2 0 0 0 0xff 0xFF"}, "cic 2 0 0 0 0 4",
         [](Network &n) {
             // The second command replaces both values that the setup had put at 0xff, so a 0 is
             // stored like any other state.
             EXPECT_EQ(n.node(2)->ss7.spans.at({0, 0}).local[0], 0);
             EXPECT_EQ(n.node(2)->ss7.spans.at({0, 0}).remote[0], 4);
         }},
    };
    for (const ChangeCase &c : cases) {
        SCOPED_TRACE(c.command);
        // A new rig for each case, so a row sees only the demo network and its own setup, and rows
        // can be added or moved freely.
        Rig rig;
        for (const std::string &s : c.setup)
            ASSERT_TRUE(IsOk(rig.run(s))) << s;
        const std::string reply = rig.run(c.command);
        EXPECT_TRUE(IsOk(reply)) << reply;
        c.check(rig.net());
    }
}

// A refused command must answer with one error line, leave the snapshot equal and not ask to quit.
TEST(McsimControl, BadCommandsAreRefusedAndChangeNothing)
{
    // Many rows sit just past a limit or one word away from a form accepted elsewhere in these
    // tests. "span active" takes board 29 and span 7 but refuses 30 and 8; cic takes slot 31 and
    // value 0xff but refuses 32 and 0x100. Others name a node, board or unit that is not there, or
    // have a word missing or too many.
    const std::vector<std::string> bad = {
        "",
        "   ",
        "bogus",
        "node",
        "node jump 1",
        "node add 8 RUV4000 10.0.0.8",
        "node add 5 RUV9999 10.0.0.5",
        "node add 5 RUV4000 10.0.0",
        "node add 5 RUV4000 10.0.0.5.6",
        "node add 0 RUV4000 10.0.0.9",
        "node add 5 RUV4000",
        "node add 5 RUV4000 10.0.0.5 extra",
        "node remove 6",
        "node remove -1",
        "node activate x",
        "node fail 7",
        "board set 0 C16 4",
        "board set 0 Q1 4",
        "board set 0 C 4",
        "board set 0 C1x 4",
        "board set 0 C9 4",
        "board set 0 C0 42",
        "board set 7 mb 4",
        "board add 0 C0 DSP",
        "board add 0 mb DSP",
        "board add 7 C5 DSP",
        "board add 0 C5 NOPE",
        "board add 0 C5 DSP nostatus",
        "board remove 0 mb",
        "board capture 0 C1 on",
        "board capture 0 R0 on",
        "board capture 0 mb on",
        "board capture 0 C9 on",
        "board capture 0 C0 maybe",
        "board capture 7 C0 on",
        "board remove 0 C9",
        "prd add 32 10.0.0.1",
        "prd add 1 10.0.0.1 70000",
        "prd add 1 not.an.ip",
        "prd remove 5",
        "m3gc fail 3",
        "m3gc activate 40",
        "m3gc conn 0 0 2 1",   // unit 0 controls no board
        "m3gc conn 0 0 16 1",
        "m3gc conn 0 0 2 3",
        "refuse 1473",
        "refuse 1473 40000",
        "refuse 9473 -1",
        "refuse 1473 -1 0",
        "refuse xyz -1",
        "silence 1473 never",
        "inject 1446 0",
        "inject 1446 zz",
        "inject 0 00",
        "inject 8001 00",
        "span 9 0 0 1",
        "span 0 0 0 70000",
        "span 0 0 0",
        "span active 0 30 0 2",
        "span active 0 0 8 2",
        "span active 9 0 0 2",
        "span active 0 0 0 256",
        "span active 0 0 0",
        "cic 0 1 8 3 0 0",
        "cic 0 1 2 32 0 0",
        "cic 0 1 2 3 0x100 0",
        "cic 0 1 2 3 0 zz",
        "cic 0 1 2 3 0x 0",
        "cic 0 256 2 3 0 0",
        "cic 7 1 2 3 0 0",
        "cic 0 1 2 3 0",
        "gateway 9 1 XOIP 0 10.0.0.1 1",
        "gateway 0 1 XOIP 0 10.0.0 1",
        "temp 8 1 50",
        "signal 0 1 1 200 0",
        "link sideways",
        "nodes extra",
        "quit now",
    };
    for (const std::string &line : bad) {
        // The quotes make the empty line and the line of blanks visible in a failure message.
        SCOPED_TRACE("\"" + line + "\"");
        Rig rig;
        // Taken after the demo is loaded and before the command, so any difference found later
        // comes from the command alone.
        const std::string before = Snapshot(rig.net());
        const std::string reply = rig.run(line);
        EXPECT_TRUE(IsError(reply)) << reply;
        // A reply has to stay on one line because a socket client splits replies at newlines. A
        // break inside an error text would be read as a second reply.
        EXPECT_EQ(reply.find('\n'), std::string::npos);
        EXPECT_EQ(Snapshot(rig.net()), before);
        // Matters most for "quit now": the extra word has to stop the command before it raises the
        // quit flag.
        EXPECT_FALSE(rig.control.quitRequested());
    }
}

TEST(McsimControl, ListsAnswerFromTheNetwork)
{
    Rig rig;
    ASSERT_TRUE(IsOk(rig.run("node add 7 RUV300 10.7.7.7")));
    ASSERT_TRUE(IsOk(rig.run("m3gc add 9 10.9.9.9 5100")));
    const std::string nodes = rig.run("nodes");
    EXPECT_TRUE(IsOk(nodes)) << nodes;
    EXPECT_NE(nodes.find("7 RUV300 10.7.7.7"), std::string::npos) << nodes;
    // The count is taken from the network and not written as a number, so the demo network can
    // grow without breaking this line.
    EXPECT_NE(nodes.find(std::to_string(rig.net().nodes().size()) + " node"), std::string::npos) << nodes;
    const std::string units = rig.run("m3gc list");
    EXPECT_NE(units.find("9 10.9.9.9:5100"), std::string::npos) << units;
    // The M3GC added as number 9 must not leak into the list of PRDs.
    EXPECT_EQ(rig.run("prd list").find("9 10.9.9.9"), std::string::npos);
    const std::string boards = rig.run("boards 0");
    EXPECT_NE(boards.find("C0 DSP 4"), std::string::npos) << boards;
    const std::string help = rig.run("help");
    EXPECT_TRUE(IsOk(help));
    EXPECT_EQ(help.find('\n'), std::string::npos);
    for (const char *word : {"node add", "board set", "prd fail", "m3gc add", "inject", "refuse", "link", "quit"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
    // Checked before "quit" is sent, which shows that none of the listing commands raises the
    // flag. "quit" then answers and sets it; ending the service is left to whoever serves the
    // channel.
    EXPECT_FALSE(rig.control.quitRequested());
    EXPECT_EQ(rig.run("quit"), "ok bye");
    EXPECT_TRUE(rig.control.quitRequested());
}

// ---------------------------------------------------------------------------
// Over a running server

class McsimControlLive : public ::testing::Test {
protected:
    // The rig has loaded the demo by now, since its constructor ran with the fixture's. Starting
    // here gives open() a port to connect to, and each test gets a server of its own.
    void SetUp() override { rig.mc.start(); }

    // Connects a client and also waits until the server reports the connection. A connect can
    // succeed before the server has accepted it, so a command run straight afterwards might
    // otherwise miss this client. The id goes into last_, which is passed to the next wait so that
    // it looks for a newer connection.
    std::unique_ptr<RawClient> open()
    {
        auto c = std::make_unique<RawClient>(rig.mc.port());
        EXPECT_TRUE(c->connected()) << std::strerror(c->connectError());
        const auto id = rig.mc.waitForConnection(kControlWait, last_);
        EXPECT_TRUE(id);
        last_ = id.value_or(last_);
        return c;
    }

    // The messages that came before the answer to a keep-alive marker (the
    // connection answers in order).
    static std::vector<Bytes> untilMarker(RawClient &c)
    {
        // Sent behind whatever the test has already asked, so everything read before its answer
        // belongs to earlier requests. An empty result therefore proves silence at once, without
        // waiting for a time-out.
        EXPECT_TRUE(c.send(Msg(MT_API_KEEP_ALIVE, kControlMarkerSn)));
        std::vector<Bytes> before;
        for (;;) {
            auto r = c.read(kControlWait);
            // A time-out or a closed connection fails the test here. What had arrived by then is
            // still returned, so the caller can go on to its own checks.
            if (r.end != RawClient::End::Frame) {
                ADD_FAILURE() << "no answer to the marker";
                return before;
            }
            // Type and serial number must both match. A keep-alive answer with another number is
            // kept as an ordinary message.
            if (MtOf(r.frame) == MT_KEEP_ALIVE_RESP && SnOf(r.frame) == kControlMarkerSn)
                return before;
            before.push_back(r.frame);
        }
    }

    Rig rig;
    mcsim::ConnId last_ = 0;
};

struct ControlScriptCase {
    std::string command;
    std::vector<std::optional<int16_t>> answers;  // per request in turn: its result, or none
};

TEST_F(McsimControlLive, RefuseAndSilenceBendTheNextRequests)
{
    constexpr uint16_t kGetNode = 0x1473;
    // The last answer in a row often shows that the script has run out. "refuse 0x1473 -5 2" gives
    // -5 twice and then 0; without a count the script serves one request, and with "always" it
    // stays until unscript.
    const std::vector<ControlScriptCase> cases = {
        {"refuse 1473 -301", {-301, 0}},
        {"refuse 0x1473 -5 2", {-5, -5, 0}},
        {"refuse 1473 -7 always", {-7, -7, -7}},
        {"silence 1473", {std::nullopt, 0}},
        {"silence 1473 2", {std::nullopt, std::nullopt, 0}},
        // Every request, until unscript; the keep-alive marker still answers.
        {"silence all", {std::nullopt, std::nullopt, std::nullopt}},
        {"silence all 1", {std::nullopt, 0}},
        {"refuse 1407 -301", {0}},  // another type is left alone
        // Every request refused, until unscript; the keep-alive marker still answers.
        {"refuse all -11", {-11, -11, -11}},
        {"refuse all -11 2", {-11, -11, 0}},
    };
    auto c = open();
    // Goes on counting across the cases because they share one connection, so a late answer from
    // an earlier case would fail the serial number check.
    uint32_t sn = 10;
    for (const ControlScriptCase &sc : cases) {
        SCOPED_TRACE(sc.command);
        const std::string reply = rig.run(sc.command);
        ASSERT_TRUE(IsOk(reply)) << reply;
        for (const auto &want : sc.answers) {
            ASSERT_TRUE(c->send(Msg(kGetNode, ++sn, {255})));
            const std::vector<Bytes> got = untilMarker(*c);
            if (!want) {
                EXPECT_TRUE(got.empty());
                continue;
            }
            ASSERT_EQ(got.size(), 1u);
            // An answer carries the request's type with the top bit set: 0x1473 is answered as
            // 0x9473.
            EXPECT_EQ(MtOf(got[0]), kGetNode | 0x8000);
            EXPECT_EQ(SnOf(got[0]), sn);
            EXPECT_EQ(RetOf(got[0]), *want);
        }
        // Clears what the case left behind. "always" and "all" would go on bending requests, and
        // the refusal of 1407 is still waiting for a request that was never sent.
        ASSERT_TRUE(IsOk(rig.run("unscript")));
    }
}

// Requests whose answers go out ahead of their follow-ups are held back
// by silence like any other, and answer again after unscript.
TEST_F(McsimControlLive, SilenceHoldsBackAnswersSentAheadOfFollowUps)
{
    // Both requests below name node 7, which the demo network does not have.
    ASSERT_TRUE(IsOk(rig.run("node add 7 RUV300 10.7.7.7")));
    Bytes ping = {7, 0, 3, 0, 64};  // node, board, type, network, TTL
    ping.resize(ping.size() + 32, 0);  // destination
    // Appends four 4-byte numbers with the high byte first: 0 for the count, then 1 three times.
    // The body comes to 5 + 32 + 16 = 53 bytes.
    for (int field = 0; field < 4; ++field)  // count (none), size, interval, time-out
        ping.insert(ping.end(), {0, 0, 0, uint8_t(field == 0 ? 0 : 1)});
    Bytes users = {7};  // node, empty name: all users
    users.resize(users.size() + 10, 0);  // the name field
    const struct {
        const char *command;
        uint16_t mt;
        Bytes body;
    } cases[] = {
        {"silence 1423", 0x1423, ping},
        {"silence 1441", 0x1441, users},
    };
    auto c = open();
    uint32_t sn = 70;
    for (const auto &sc : cases) {
        SCOPED_TRACE(sc.command);
        // Sends the request and counts only answers with its type and serial number. Follow-ups
        // that arrive before the marker are other messages and are left out, so the count is 0
        // under silence and 1 without it.
        const auto answers = [&] {
            EXPECT_TRUE(c->send(Msg(sc.mt, ++sn, sc.body)));
            int n = 0;
            for (const Bytes &got : untilMarker(*c))
                if (MtOf(got) == (sc.mt | 0x8000) && SnOf(got) == sn) {
                    EXPECT_EQ(RetOf(got), 0);
                    ++n;
                }
            return n;
        };
        ASSERT_TRUE(IsOk(rig.run(sc.command)));
        EXPECT_EQ(answers(), 0);
        ASSERT_TRUE(IsOk(rig.run("unscript")));
        EXPECT_EQ(answers(), 1);
    }
}

// Circuit states of a trunk span: a span no CIC group covers is refused;
// of a covered one, a slot outside every group reads "locally unequipped",
// the others what the MC keeps (set here by "cic").
TEST_F(McsimControlLive, CircuitStatesAnswerForCoveredSpansOnly)
{
    constexpr uint16_t kRemote = 0x14B9, kLocal = 0x14BA;
    // On node 1's SS7 board: a group of node 0's trunk span 0.2, slots 4 to 11.
    ASSERT_TRUE(rig.net().updateNode(1, [](mcsim::Node &n) {
        mcsim::Ss7CicGrp g;
        // The first three numbers are node 0, board 0 and span 2. Then come first slot 4 and
        // length 8, which gives slots 4 to 11.
        g.v = {0, 0, 2, 4, 8, 0, 2, 0};
        n.ss7.boards[0].stacks[0].cicGrps[9] = g;
    }));
    ASSERT_TRUE(IsOk(rig.run("cic 0 0 2 5 0x10 0x20")));
    ASSERT_TRUE(IsOk(rig.run("cic 0 0 2 12 0x08 0x04")));  // outside the group
    struct Case {
        uint16_t mt;
        uint8_t span;
        std::optional<Bytes> states;  // the first 11 of 32; none: refused
    };
    // The request asks for 10 slots from slot 3, and the first state in the answer is that of slot
    // 3. For the local side, slot 3 lies before the group and reads 0x01, slot 5 is third and
    // reads 0x10, and slot 12 is tenth and reads 0x01 although cic set it to 0x08. The eleventh
    // place is past the range and stays 0.
    const Case cases[] = {
        {kLocal, 2, Bytes{0x01, 0, 0x10, 0, 0, 0, 0, 0, 0, 0x01, 0}},
        {kRemote, 2, Bytes{0x01, 0, 0x20, 0, 0, 0, 0, 0, 0, 0x01, 0}},
        {kLocal, 3, std::nullopt},
        {kRemote, 3, std::nullopt},
    };
    auto c = open();
    uint32_t sn = 40;
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.mt << " span " << int(k.span));
        ASSERT_TRUE(c->send(Msg(k.mt, ++sn, {0, 0, k.span, 3, 10})));
        const std::vector<Bytes> got = untilMarker(*c);
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(MtOf(got[0]), k.mt | 0x8000);
        if (!k.states) {
            EXPECT_EQ(RetOf(got[0]), -1);
            // A refusal ends after the 12-byte head and the 2-byte result; the request is not
            // echoed and no states follow.
            EXPECT_EQ(got[0].size(), 14u);
            continue;
        }
        EXPECT_EQ(RetOf(got[0]), 0);
        // Head and result take 14 bytes, the echoed request 5 and the states 32. The array keeps
        // that length however few slots were asked for.
        ASSERT_EQ(got[0].size(), 14u + 5 + 32);
        EXPECT_EQ(Bytes(got[0].begin() + 14, got[0].begin() + 19), (Bytes{0, 0, k.span, 3, 10}));
        Bytes states(got[0].begin() + 19, got[0].end());
        EXPECT_EQ(Bytes(states.begin(), states.begin() + 11), *k.states);
        EXPECT_EQ(Bytes(states.begin() + 11, states.end()), Bytes(21, 0));  // past the range asked for
    }
}

// A refused request is answered with the error and not applied: the model
// stays as it was until the same request comes unrefused.
TEST_F(McsimControlLive, RefusedRequestsChangeNothing)
{
    struct Case {
        const char *refuse;
        uint16_t mt;
        Bytes body;
    };
    // Each row refuses one kind of request and then sends it. The scripts differ in how long they
    // last, but unscript ends them all before the second try.
    const Case cases[] = {
        {"refuse 1471 -543 always", 0x1471, {0}},  // delete node 0
        {"refuse 1472 -543", 0x1472, {1, 0}},      // deactivate node 1
        {"refuse 1483 -543 1", 0x1483, {2, 0}},    // deactivate M3GC 2
        {"refuse 1476 -298", 0x1476, {2, 1}},      // activate PRD 2
    };
    // Puts the units into states that the requests really change: M3GC 2 is active before it is
    // deactivated, PRD 2 deactivated before it is activated. Otherwise the last check, that the
    // snapshot differs, could not hold.
    for (const char *setup : {"m3gc add 2 10.1.1.2", "prd add 2 10.1.1.3", "prd deactivate 2"})
        ASSERT_TRUE(IsOk(rig.run(setup))) << setup;
    auto c = open();
    uint32_t sn = 10;
    const auto ask = [&](const Case &k) -> std::optional<int16_t> {
        EXPECT_TRUE(c->send(Msg(k.mt, ++sn, k.body)));
        const std::vector<Bytes> got = untilMarker(*c);
        // Anything but exactly one message counts as no answer, so silence and a doubled answer
        // both fail the checks below.
        if (got.size() != 1u)
            return std::nullopt;
        return RetOf(got[0]);
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.refuse);
        // Taken anew for each case, because the requests of earlier cases were carried out in the
        // end and have changed the network.
        const std::string before = Snapshot(rig.net());
        ASSERT_TRUE(IsOk(rig.run(k.refuse)));
        // A missing answer is turned into 0 and so fails here as well; only a real refusal passes.
        EXPECT_NE(ask(k).value_or(0), 0);
        EXPECT_EQ(Snapshot(rig.net()), before);
        ASSERT_TRUE(IsOk(rig.run("unscript")));
        // The same body now goes through, which shows that the refusal came from the script and
        // not from a faulty request.
        EXPECT_EQ(ask(k), std::optional<int16_t>{0});
        EXPECT_NE(Snapshot(rig.net()), before);
    }
}

// A silent script holds the answer back; with a result other than 0 the
// request is refused too, so the model stays as it was.
TEST_F(McsimControlLive, SilentRefusalAppliesNothing)
{
    struct Case {
        const char *name;
        mcsim::Script script;
        bool changes;
    };
    // The order matters. The first row must leave node 0 in place so that the second has something
    // to delete.
    const Case cases[] = {
        {"silent, refused", {.mt = 0x1471, .times = 1, .ret = -543, .silent = true}, false},
        {"silent", {.mt = 0x1471, .times = 1, .silent = true}, true},
    };
    auto c = open();
    uint32_t sn = 10;
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        const std::string before = Snapshot(rig.net());
        // Set on the server directly, because one script has to carry both the silence and the
        // result.
        rig.mc.script(k.script);
        ASSERT_TRUE(c->send(Msg(0x1471, ++sn, {0})));  // delete node 0
        // Both rows look alike to the client, which gets no answer; only the snapshot tells a
        // refused request from one carried out in silence.
        EXPECT_TRUE(untilMarker(*c).empty());
        EXPECT_EQ(Snapshot(rig.net()) != before, k.changes);
    }
}

// A script that does not carry the request out answers it as told and
// leaves the model as it was: a client's write is seen answered 0 and
// nothing changes; the next delete goes through.
TEST_F(McsimControlLive, AnAnswerNotCarriedOutChangesNothing)
{
    auto c = open();
    const std::string before = Snapshot(rig.net());
    // With times at 1 the script is used up by the first delete, so the second one below needs no
    // unscript.
    rig.mc.script({.mt = 0x1471, .times = 1, .ret = 0, .carryOut = false});
    ASSERT_TRUE(c->send(Msg(0x1471, 21, {0})));  // delete node 0
    std::vector<Bytes> got = untilMarker(*c);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(SnOf(got[0]), 21u);
    EXPECT_EQ(RetOf(got[0]), 0);
    EXPECT_EQ(Snapshot(rig.net()), before);
    ASSERT_TRUE(c->send(Msg(0x1471, 22, {0})));
    got = untilMarker(*c);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(RetOf(got[0]), 0);
    EXPECT_NE(Snapshot(rig.net()), before);
}

struct IndicationCase {
    std::string command;
    uint16_t mt;
    Bytes body;  // after the 12-byte head
};

// Text as a fixed-width field, filled up with zeros. Text longer than the width is cut to it,
// without a terminating zero.
Bytes Padded(const std::string &text, std::size_t width)
{
    Bytes b(text.begin(), text.end());
    b.resize(width, 0);
    return b;
}

// "params refuse": the next write of the list answers the chosen items with
// their results and keeps none of them; the rest of that write and every
// later write go through as usual. Bad lines choose nothing.
TEST_F(McsimControlLive, ParamsRefuseAnswersChosenItemsOfTheNextWriteOnly)
{
    constexpr uint16_t kSetPrdDef = 0x1494;
    using mcsim::ParamList;
    // PRD 3's four items: MaxNodeNum, PlayBufSize, RecBufSize (one byte each), FDMaxSize (two).
    const Bytes write = {3,    0,    4,          //
                         0, 3, 0, 6, 5,          //
                         0, 3, 0, 8, 44,         //
                         0, 3, 0, 9, 45,         //
                         0, 4, 0, 10, 0x11, 0x70};
    auto c = open();
    uint32_t sn = 10;
    // Sends the same four-item write again and reads one 16-bit result for each item, high byte
    // first, starting at offset 16. A missing answer, or a write refused as a whole, gives an
    // empty list, which cannot equal the four results expected.
    const auto results = [&]() -> std::vector<uint16_t> {
        EXPECT_TRUE(c->send(Msg(kSetPrdDef, ++sn, write)));
        const std::vector<Bytes> got = untilMarker(*c);
        if (got.size() != 1u || RetOf(got[0]) != 0)
            return {};
        const Bytes &m = got[0];
        std::vector<uint16_t> out;
        for (std::size_t at = 16; at + 1 < m.size(); at += 2)
            out.push_back(static_cast<uint16_t>(m[at] << 8 | m[at + 1]));
        return out;
    };
    // Finds an item by its type, 6, 8, 9 or 10 in the order of the write. A type not in the list
    // gives an empty value, so the comparison fails instead of reading something that is not
    // there.
    const auto value = [&](uint16_t type) {
        for (const mcsim::ParamItem &item : rig.net().params().items(ParamList::PrdDef, 3, false))
            if (item.type == type)
                return item.value;
        return std::vector<uint8_t>{};
    };

    // None of these may leave a choice behind, or it would show in the first write below. The list
    // has items 0 to 3, so 4 is out of range, and 65536 does not fit in 16 bits.
    for (const char *bad : {"params refuse prd-deferred", "params refuse bogus 1:5", "params refuse prd-deferred 4:5",
                            "params refuse prd-deferred 1-5", "params refuse prd-deferred 1:65536",
                            "params refuse mc-deferred 1:5"})
        EXPECT_TRUE(IsError(rig.run(bad))) << bad;
    const std::string reply = rig.run("params refuse prd-deferred 1:5 3:-2");
    ASSERT_TRUE(IsOk(reply)) << reply;
    // Items are counted from 0: item 1 gets 5, and item 3 gets -2, which reads as 65534 without a
    // sign. Items 0 and 2 are taken as usual.
    EXPECT_EQ(results(), (std::vector<uint16_t>{0, 5, 0, 65534}));
    EXPECT_EQ(value(6), std::vector<uint8_t>{5});
    EXPECT_EQ(value(8), std::vector<uint8_t>{8});  // still the default
    EXPECT_EQ(value(9), std::vector<uint8_t>{45});
    // Item 3 was refused, so the two bytes written for it, 0x11 0x70, are not there yet. They
    // appear after the second write, which no choice touches.
    EXPECT_EQ(value(10), (std::vector<uint8_t>{0x04, 0x00}));
    EXPECT_EQ(results(), (std::vector<uint16_t>{0, 0, 0, 0}));
    EXPECT_EQ(value(10), (std::vector<uint8_t>{0x11, 0x70}));

    // In-process the same choice is made and taken once; unscript forgets
    // a pending one.
    ASSERT_TRUE(IsOk(rig.run("params refuse prd-deferred 0:9")));
    // The choice for the node list is made while the one for prd-deferred is still pending, so
    // each list keeps its own. Taking it empties it, and unscript then drops the other, as the
    // last write shows with four zeros.
    rig.net().params().refuseNextWrite(ParamList::Node, {{0, 7}});
    EXPECT_EQ(rig.net().params().takeRefusals(ParamList::Node), (mcsim::ParamResults{{0, 7}}));
    EXPECT_TRUE(rig.net().params().takeRefusals(ParamList::Node).empty());
    ASSERT_TRUE(IsOk(rig.run("unscript")));
    EXPECT_EQ(results(), (std::vector<uint16_t>{0, 0, 0, 0}));
}

TEST_F(McsimControlLive, IndicationsReachEveryConnection)
{
    // The rows run in order on one network, and the m3gc rows rely on that: their last four bytes
    // count changes and go 1, 1, 2. Numbers wider than a byte go out high byte first, and negative
    // ones wrap, so a signal of -60 is sent as 256 - 60 = 0xC4.
    const std::vector<IndicationCase> cases = {
        {"inject 1446 00 01 0103 0012", 0x1446, {0x00, 0x01, 0x01, 0x03, 0x00, 0x12}},
        {"inject 0x1418", 0x1418, {}},
        {"span 0 1 3 18", 0x1446, {0x00, 0x01, 0x01, 0x03, 0x00, 0x12}},
        {"dch 0 0 1 2 16 5 1", 0x1456, {0x00, 0x00, 0x01, 0x00, 0x01, 0x02, 0x10, 0x05, 0x01}},
        {"s7link 0 1 2 3 4 1", 0x14B8, {0x00, 0x01, 0x02, 0x03, 0x01, 0x04, 0x01}},
        {"gateway 0 1 XOIP 0 10.0.0.9 1", 0x1428,
         Concat({{0x00, 0x01, mcsim::kBrdXoip}, Padded("10.0.0.9", 32), {0x01}})},
        {"signal 3 2 1 -60 3", 0x1554, {0x03, 0x00, 0x02, 0x01, 0xC4, 0x03}},
        {"temp 1 2 50", 0x1543, {0x01, 0x02, 0x01, 0x00, 0x00, 0x00, 0x32}},  // past the threshold: alarm 1
        // A new state counts one change; the same state again counts none.
        {"m3gc conn 1 0 2 1", 0x1508, {0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}},
        {"m3gc conn 1 0 2 1", 0x1508, {0x01, 0x00, 0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01}},
        {"m3gc conn 1 0 2 0", 0x1508, {0x01, 0x00, 0x02, 0x00, 0x00, 0x00, 0x00, 0x00, 0x02}},
    };
    // "m3gc conn" is refused for a board the unit does not control, so unit 1 is given board 2 of
    // node 0 first.
    rig.net().m3g().withUnit(1, [](mcsim::M3gUnitState &u) { u.boards[{0, 2}] = mcsim::M3gConn{}; });
    auto a = open();
    auto b = open();
    for (const IndicationCase &ic : cases) {
        SCOPED_TRACE(ic.command);
        const std::string reply = rig.run(ic.command);
        EXPECT_TRUE(IsOk(reply)) << reply;
        // Each client takes one frame for each command. A surplus frame would be read at the next
        // command and fail its comparison.
        for (RawClient *c : {a.get(), b.get()}) {
            auto r = c->read(kControlWait);
            ASSERT_EQ(r.end, RawClient::End::Frame);
            EXPECT_EQ(MtOf(r.frame), ic.mt);
            // Compares what follows the 12-byte head, so the serial number of an indication is not
            // checked.
            EXPECT_EQ(Bytes(r.frame.begin() + 12, r.frame.end()), ic.body);
        }
    }
}

TEST_F(McsimControlLive, DropClosesEveryConnection)
{
    auto a = open();
    auto b = open();
    // The second open() left its id in last_, so the first connection has the number just before
    // it. The reply lists both, lowest first.
    EXPECT_EQ(rig.run("conns"), "ok 2 connection(s): " + std::to_string(last_ - 1) + " " + std::to_string(last_));
    EXPECT_EQ(rig.run("drop"), "ok 2 connection(s) dropped");
    EXPECT_EQ(a->waitEnd(kControlWait), RawClient::End::Closed);
    EXPECT_EQ(b->waitEnd(kControlWait), RawClient::End::Closed);
    auto again = open();  // the door stays open
    EXPECT_TRUE(again->connected());
}

TEST_F(McsimControlLive, LinkDownRefusesConnectsUntilLinkUp)
{
    auto a = open();
    const std::string down = rig.run("link down");
    EXPECT_TRUE(IsOk(down)) << down;
    EXPECT_EQ(a->waitEnd(kControlWait), RawClient::End::Closed);
    // Built directly and not through open(), which would fail the test on a connect that does not
    // succeed.
    RawClient refused(rig.mc.port());
    EXPECT_FALSE(refused.connected());
    // The port itself has to be closed. A server that accepted the connection and then dropped it
    // would not give this error.
    EXPECT_EQ(refused.connectError(), ECONNREFUSED);

    EXPECT_TRUE(IsOk(rig.run("link up")));
    auto b = open();
    ASSERT_TRUE(b->connected());
    // A connect alone could succeed without being served, so a keep-alive has to be answered as
    // well.
    ASSERT_TRUE(b->send(Msg(MT_API_KEEP_ALIVE, 4)));
    auto r = b->read(kControlWait);
    ASSERT_EQ(r.end, RawClient::End::Frame);
    EXPECT_EQ(MtOf(r.frame), MT_KEEP_ALIVE_RESP);
}

// A refusal of the console is a well-formed answer with another node type,
// and the result an MC may give with it; accept brings node type 1 back.
TEST_F(McsimControlLive, RegisterRefusesByNodeTypeAndAcceptsAgain)
{
    const struct {
        const char *command;
        uint8_t nodeType;
        // The result as it stands on the wire, high byte first: -7 is 0xFFF9.
        uint8_t retHigh, retLow;
    } cases[] = {{"register refuse", 2, 0, 0},
                 {"register refuse 7", 7, 0, 0},
                 {"register refuse 2 -7", 2, 0xFF, 0xF9},
                 {"register accept", 1, 0, 0}};
    // The setting lasts until the next register command, so each row replaces the one before, and
    // the accept row comes last to show the way back from a refusal.
    for (const auto &rc : cases) {
        SCOPED_TRACE(rc.command);
        const std::string reply = rig.run(rc.command);
        EXPECT_TRUE(IsOk(reply)) << reply;
        auto c = open();
        ASSERT_TRUE(c->send(Msg(MT_API_REGISTER, 5, {15, 0, 0, 0, 0x30, 0x39, 1})));
        auto r = c->read(kControlWait);
        ASSERT_EQ(r.end, RawClient::End::Frame);
        EXPECT_EQ(MtOf(r.frame), 0x8120);
        // Header, Ret, then NodeType, NodeNo, NewConnection: the whole answer.
        ASSERT_EQ(r.frame.size(), 17u);
        EXPECT_EQ(Bytes(r.frame.begin() + 12, r.frame.end()),
                  (Bytes{rc.retHigh, rc.retLow, rc.nodeType, 0x00, 0x01}));
    }
    // Refusing with node type 1 makes no sense, since that is the type an accepted console gets.
    // 40000 is too large for a signed 16-bit result.
    for (const char *bad : {"register refuse 1", "register maybe", "register accept 2", "register refuse 2 40000"})
        EXPECT_FALSE(IsOk(rig.run(bad))) << bad;
}

// ---------------------------------------------------------------------------
// The local socket

struct SocketClient {
    int fd = -1;
    // Bytes read but not yet handed out. One read can bring several replies, or only part of one.
    std::string pending;

    explicit SocketClient(const std::string &path)
    {
        fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        // Leaves the last byte alone; the address was zeroed, so the path always ends in a zero.
        std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
        if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0) {
            ::close(fd);
            // Tells the tests that the connect failed and keeps the destructor from closing the
            // same descriptor again.
            fd = -1;
        }
    }
    ~SocketClient()
    {
        if (fd >= 0)
            ::close(fd);
    }

    // True only when the whole text was taken. With MSG_NOSIGNAL, a peer that has gone gives a
    // failed send instead of a signal that would end the test program.
    bool send(const std::string &text) { return ::send(fd, text.data(), text.size(), MSG_NOSIGNAL) == ssize_t(text.size()); }

    // One reply line, waiting up to the deadline; nothing when none came.
    std::optional<std::string> line()
    {
        const auto deadline = std::chrono::steady_clock::now() + kControlWait;
        for (;;) {
            // Looks in the buffer before waiting. A reply that came with an earlier read would
            // otherwise leave poll waiting for data that is already here.
            const auto nl = pending.find('\n');
            if (nl != std::string::npos) {
                std::string l = pending.substr(0, nl);
                pending.erase(0, nl + 1);
                return l;
            }
            // Worked out again on each round, so a reply that arrives in small pieces cannot
            // stretch the wait beyond the one deadline.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd p{fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&p, 1, static_cast<int>(left.count())) <= 0)
                return std::nullopt;
            char buf[512];
            const ssize_t n = ::read(fd, buf, sizeof buf);
            // The server has closed or the read failed. An unfinished line stays in pending and is
            // not passed off as a reply.
            if (n <= 0)
                return std::nullopt;
            pending.append(buf, static_cast<std::size_t>(n));
        }
    }
};

class McsimControlSocket : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An array and not a pointer to a literal, because mkdtemp writes the name it chose over
        // the X's. Each test gets its own directory, so runs side by side do not meet on one
        // socket path.
        char dir[] = "/tmp/mcsim_control_XXXXXX";
        ASSERT_NE(::mkdtemp(dir), nullptr);
        dir_ = dir;
        path_ = dir_ + "/ctl";
        // The read end is given to serve(); a byte written to the other end tells it to stop.
        ASSERT_EQ(::pipe2(stop_, O_CLOEXEC), 0);
    }
    void TearDown() override
    {
        ::close(stop_[0]);
        ::close(stop_[1]);
        std::filesystem::remove_all(dir_);
    }

    std::string dir_, path_;
    int stop_[2] = {-1, -1};
    // The server in it is not started: the commands work on the network object and need no open
    // port.
    Rig rig;
};

TEST_F(McsimControlSocket, ServesOneClientAtATimeUntilQuit)
{
    {
        std::ofstream stale(path_);  // a plain file is never taken for a stale socket
    }
    // The channel must refuse the path and not clear it away, since the file is not a socket. It
    // has to be removed before a channel can be made there.
    EXPECT_THROW(mcsim::ControlChannel(rig.control, mcsim::ParseControlSource("unix:" + path_).value()),
                 std::system_error);
    std::filesystem::remove(path_);

    auto channel = std::make_unique<mcsim::ControlChannel>(rig.control, *mcsim::ParseControlSource("unix:" + path_));
    struct stat st{};
    // lstat looks at the path itself, so a link pointing to a socket would not pass for one.
    ASSERT_EQ(::lstat(path_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // Only the owner may read or write the socket, and so send commands. The mask leaves out the
    // bits for the file type.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // serve() blocks until it is told to end, so it runs on a thread of its own while this one
    // plays the clients.
    auto served = std::async(std::launch::async, [&] { return channel->serve(stop_[0]); });

    {
        SocketClient first(path_);
        ASSERT_GE(first.fd, 0);
        SocketClient second(path_);  // waits in the backlog while the first is served
        ASSERT_GE(second.fd, 0);
        // Five lines, three replies. The comment and the blank line are passed over by the
        // channel, although execute() answers an empty line with an error, and a line ending in
        // \r\n is taken like any other.
        ASSERT_TRUE(first.send("# a comment gets no reply\n\nnode add 6 RUV1000 10.6.6.6\r\nnode remove 6\nbogus\n"));
        EXPECT_EQ(first.line(), "ok node 6 added");
        EXPECT_EQ(first.line(), "ok node 6 removed");
        EXPECT_TRUE(IsError(first.line().value_or("")));
        // Sent while the first client is still being served. The bytes wait in the socket until
        // the second client's turn comes.
        ASSERT_TRUE(second.send("nodes\n"));
        ::shutdown(first.fd, SHUT_WR);  // the first leaves; the second comes in
        EXPECT_TRUE(IsOk(second.line().value_or(""))) << "second client served after the first left";
        // A line of 300000 characters gets a single error, and the line after it is still read as
        // a command of its own.
        ASSERT_TRUE(second.send(std::string(300000, 'x') + "\nquit\n"));
        EXPECT_TRUE(IsError(second.line().value_or("")));
        EXPECT_EQ(second.line(), "ok bye");
        // Waits with a limit before get(), which has none, so a service that does not end fails
        // the test here.
        ASSERT_EQ(served.wait_for(kControlWait), std::future_status::ready);
        EXPECT_EQ(served.get(), mcsim::ControlEnd::Quit);
    }
    // Destroying the channel takes the socket file away.
    channel.reset();
    EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(McsimControlSocket, EndsWhenTheStopDescriptorFires)
{
    mcsim::ControlChannel channel(rig.control, *mcsim::ParseControlSource("unix:" + path_));
    auto served = std::async(std::launch::async, [&] { return channel.serve(stop_[0]); });
    SocketClient client(path_);
    ASSERT_GE(client.fd, 0);
    // One full exchange first, so that the stop comes while a client is connected and being
    // served.
    ASSERT_TRUE(client.send("conns\n"));
    EXPECT_TRUE(IsOk(client.line().value_or("")));
    ASSERT_EQ(::write(stop_[1], "x", 1), 1);
    ASSERT_EQ(served.wait_for(kControlWait), std::future_status::ready);
    // The end is reported as Stopped and not as Quit, and the quit flag stays down, so a caller
    // can tell the two apart.
    EXPECT_EQ(served.get(), mcsim::ControlEnd::Stopped);
    EXPECT_FALSE(rig.control.quitRequested());
}

TEST(McsimControlSource, ParsesStdinAndUnixPaths)
{
    EXPECT_TRUE(mcsim::ParseControlSource("stdin").value().stdinput);
    const auto local = mcsim::ParseControlSource("unix:/tmp/x.sock");
    ASSERT_TRUE(local);
    EXPECT_FALSE(local->stdinput);
    EXPECT_EQ(local->path, "/tmp/x.sock");
    // An empty path and one of 200 characters are refused as well; the address of a Unix socket
    // has no room for a path that long.
    for (const std::string &bad : std::vector<std::string>{"", "stdout", "unix:", "tcp:1234", "unix:" + std::string(200, 'a')})
        EXPECT_FALSE(mcsim::ParseControlSource(bad)) << bad;
}

}  // namespace

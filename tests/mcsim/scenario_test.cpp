// Scenario files and the demo driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "board_model.h"
#include "dynamics.h"
#include "runtime/scramble.h"
#include "scenario.h"

namespace {

using namespace std::chrono_literals;
using mcsim::SlotAddr;
using mcsim::SlotGroup;

// Resolves /proc/self/exe to the running test program and starts the search in its directory, so
// the result does not depend on the working directory. When nothing is found the path is empty
// rather than an exception, so a test that wants a clear failure asserts on empty() before it
// loads.
std::filesystem::path ShippedDemo()
{
    const auto found = mcsim::FindDemoScenario(std::filesystem::read_symlink("/proc/self/exe").parent_path());
    return found.value_or("");
}

// A scenario file of its own, removed at the end.
class TempFile {
public:
    // The name joins the process id with a running counter, so test programs running side by side
    // in the same temporary directory do not overwrite each other's files, nor do several files
    // made by one process.
    explicit TempFile(const std::string &text)
        : path_(std::filesystem::temp_directory_path() /
                ("scenario_test_" + std::to_string(::getpid()) + "_" + std::to_string(next_++) + ".json"))
    {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // whole text is on disk before the constructor returns and the loader can open the path at
        // once.
        std::ofstream(path_) << text;
    }
    ~TempFile() { std::filesystem::remove(path_); }
    const std::filesystem::path &path() const { return path_; }

private:
    // Shared by all instances and raised once per construction. It is a plain int without a lock,
    // so files are to be made from one thread.
    static inline int next_ = 0;
    std::filesystem::path path_;
};

// Counts over all slot groups together, and a board counts if its type is any one of those listed.
// Only the type is compared, so a failed or stopped board counts like a working one.
std::size_t CountBoards(const mcsim::Node &n, std::initializer_list<uint8_t> types)
{
    return static_cast<std::size_t>(std::count_if(n.boards.begin(), n.boards.end(), [&](const auto &slot) {
        return std::find(types.begin(), types.end(), slot.second.type) != types.end();
    }));
}

TEST(Scenario, TheDemoHasOneNodeOfEachModelWithItsBoardsAndUnits)
{
    const auto demo = ShippedDemo();
    ASSERT_FALSE(demo.empty()) << "no demo scenario beside the program or in the source tree";
    mcsim::Network net;
    // Throws ScenarioError on a bad file. Nothing here catches it, so gtest reports the exception
    // as the failure of this test.
    mcsim::LoadScenario(demo, net);

    const auto nodes = net.nodes();
    ASSERT_EQ(nodes.size(), 4u);
    std::vector<uint8_t> models;
    for (const auto &n : nodes) {
        models.push_back(n.type);
        EXPECT_EQ(n.state, mcsim::kNodeActive) << "node " << int(n.number);
        // One DSP board each; the RUV6000 has a capture board beside it.
        EXPECT_EQ(CountBoards(n, {mcsim::kBrdDsp}), 1u + n.stats.captureBoards.size()) << "node " << int(n.number);
    }
    std::sort(models.begin(), models.end());
    // The expected list stands in ascending order of the model numbers, which is why kRuv300,
    // number 3, comes last. Sorting first makes the order of the nodes in the file irrelevant,
    // while a missing or repeated model still shows.
    EXPECT_EQ(models, (std::vector<uint8_t>{mcsim::kRuv1000, mcsim::kRuv4000, mcsim::kRuv6000, mcsim::kRuv300}));

    for (const auto &n : nodes) {
        // Adds the node number to every failure message of this pass, since the same expectations
        // run for four nodes and would otherwise look alike in the output.
        SCOPED_TRACE("node " + std::to_string(n.number));
        // Analogue modules are positions of their own, never slot boards
        // (the node views take T-slot boards for trunk boards).
        EXPECT_EQ(CountBoards(n, {mcsim::kBrdAgFxo, mcsim::kBrdAgFxs, mcsim::kBrdAgAhr}), 0u);
        if (n.type == mcsim::kRuv1000) {
            // Past the mother board's eight positions onto the extend board,
            // beside two trunk boards.
            EXPECT_GT(n.analog.size(), 8u);
            EXPECT_EQ(CountBoards(n, {mcsim::kBrdTrunk}), 2u);
        } else {
            EXPECT_TRUE(n.analog.empty());
        }
        if (n.type == mcsim::kRuv300) {
            EXPECT_NE(n.mobileBoard, 0);
            EXPECT_FALSE(n.mobileModules.empty());
        } else {
            EXPECT_EQ(n.mobileBoard, 0);
        }
        // The chassis models have a board of each resource type to show.
        if (n.type == mcsim::kRuv4000 || n.type == mcsim::kRuv6000) {
            EXPECT_GE(CountBoards(n, {mcsim::kBrdXoip}), 1u);
            EXPECT_GE(CountBoards(n, {mcsim::kBrdM3g}), 1u);
        }
        if (n.type == mcsim::kRuv6000) {
            EXPECT_EQ(n.fiber, mcsim::kBrdFiberTrunk);
            EXPECT_GE(CountBoards(n, {mcsim::kBrdM3g}), 1u);
            EXPECT_EQ(n.spanAlarms.size(), 1u);
            EXPECT_EQ(n.stats.captureBoards, (std::set<uint8_t>{4}));
            // The fibre board shows every path state: some active, one
            // active with an alarm, one with error, one stopped with an alarm.
            std::set<std::pair<int, int>> states;
            // Folds the low-order paths of both fibres into distinct pairs of activation state and
            // "has an alarm". A path with active 2 and alarm[1] of 255 becomes {2, 1}, however
            // many paths share that state. The exact comparison below therefore demands all five
            // combinations and refuses any sixth.
            for (const auto &fiber : n.opt.fibers)
                for (const auto &lo : fiber.lo)
                    states.insert({lo.active, lo.alarm[1] != 0});
            EXPECT_EQ(states, (std::set<std::pair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}}));
            // Its first fibre carries three high-order paths, one of them
            // alarmed beyond the first; the second stays clear, so the
            // chassis' fibre light stays green.
            EXPECT_EQ(n.opt.fibers[0].hoCfg[0], 1);
            // Byte 25 of the alarm record repeats the line type that hoCfg[0] holds. The two have
            // to agree, so a change to the way the line type is stored must reach both places.
            EXPECT_EQ(n.opt.fibers[0].hoAlarm[25], 1);
            // The record has 26 bytes for the line and then 24 for each path, so path 1 begins at
            // byte 26 + 24 = 50. The 30 bytes searched run from 50 to 79: the whole of path 1 and
            // the first six bytes of path 2. Path 0, at 26 to 49, is left out on purpose of the
            // search.
            EXPECT_TRUE(std::any_of(n.opt.fibers[0].hoAlarm.begin() + 26 + 24, n.opt.fibers[0].hoAlarm.begin() + 26 + 24 + 30,
                                    [](uint8_t b) { return b != 0; }));
            EXPECT_EQ(n.opt.fibers[1].hoAlarm, (std::array<uint8_t, mcsim::kOptHoAlarmSize>{}));
            // Trunk spans mostly active, one of them alarmed, one inactive.
            int active = 0, inactive = 0;
            // Two boards with eight spans each give sixteen lookups, which the totals 15 and 1
            // below must add up to. Whatever is not 2 counts as inactive, and at() throws if one
            // of the sixteen spans has no entry, so the demo must give settings for each of them.
            for (uint8_t b : {0, 1})
                for (uint8_t sp = 0; sp < 8; ++sp)
                    (n.mb.spans.at(mcsim::SpanAddr{b, sp}).active == 2 ? active : inactive) += 1;
            EXPECT_EQ(active, 15);
            EXPECT_EQ(inactive, 1);
            EXPECT_EQ(n.mb.spans.at(mcsim::SpanAddr{1, 3}).active, 2);  // the alarmed one
            // The XOIP board's versions give the mixing picture.
            const mcsim::BoardSettings &xoip = n.boardCtl.boards.at({mcsim::kBrdXoip, 1});
            EXPECT_EQ(xoip.hdVer, "V3.0");
            EXPECT_EQ(xoip.fwVer, "V2.01.02");
        } else {
            EXPECT_TRUE(n.stats.captureBoards.empty());
        }
        // The smaller models keep their SIP board and their PRI and SS7
        // boards (at the fixed slots) in C-slots, each with a D-channel and
        // an SS7 stack.
        if (n.type == mcsim::kRuv1000 || n.type == mcsim::kRuv300) {
            // The PRI board's C-slot depends on the model, and the SS7 board follows in the next
            // slot: C4 and C5 in the RUV1000, C5 and C6 in the RUV300. The voip.pri and ss7.boards
            // maps below use these same indexes as keys.
            const uint8_t pri = n.type == mcsim::kRuv1000 ? 4 : 5;
            // An absent slot reads as kBrdNone instead of throwing. A missing board therefore
            // fails as an ordinary mismatch of types, and the same helper can show further down
            // that R0 is empty.
            const auto typeAt = [&](SlotGroup g, uint8_t i) {
                const auto it = n.boards.find({g, i});
                return it == n.boards.end() ? uint8_t{mcsim::kBrdNone} : it->second.type;
            };
            EXPECT_EQ(typeAt(SlotGroup::C, pri), mcsim::kBrdPri);
            EXPECT_EQ(typeAt(SlotGroup::C, static_cast<uint8_t>(pri + 1)), mcsim::kBrdSs7);
            EXPECT_EQ(CountBoards(n, {mcsim::kBrdSip}), 1u);
            EXPECT_EQ(typeAt(SlotGroup::R, 0), mcsim::kBrdNone);
            EXPECT_EQ(n.voip.pri.at(pri).dchs.size(), 1u);
            EXPECT_EQ(n.ss7.boards.at(static_cast<uint8_t>(pri + 1)).stacks.size(), 1u);
        }
        // Detectors with thresholds: sixteen of each kind in the chassis
        // models, one temperature detector in the smaller ones.
        const bool chassis = n.type == mcsim::kRuv4000 || n.type == mcsim::kRuv6000;
        EXPECT_EQ(n.tempDets.size(), chassis ? 16u : 1u);
        EXPECT_EQ(n.fanDets.size(), chassis ? 16u : 0u);
        // One loop serves both lists: false picks the temperature detectors and true the fans. The
        // flag is also handed to DetectorAlarmFlag, because the kind of detector is part of
        // deciding whether a value is an alarm.
        for (const bool fan : {false, true})
            for (const mcsim::Detector &d : fan ? n.fanDets : n.tempDets) {
                EXPECT_GT(d.alarmAt, 0) << int(d.no);
                // The alarm flag is stored beside the value it follows from. This holds the stored
                // flag to the one computed from the loaded value and threshold, so a detector
                // cannot start out with a flag that contradicts its reading.
                EXPECT_EQ(d.alarm, mcsim::DetectorAlarmFlag(d, fan)) << int(d.no);
            }
        if (n.type == mcsim::kRuv6000) {
            // A hot sensor, a slow fan and a stopped one raise their alarms.
            std::set<std::pair<bool, int>> alarmed;
            // Gathers the alarmed detectors as pairs of "is a fan" and number. {false, 7} is
            // temperature detector 7, while {true, 6} and {true, 11} are fans. The flag is needed
            // in the pair because both kinds are numbered on their own and share numbers.
            for (const bool fan : {false, true})
                for (const mcsim::Detector &d : fan ? n.fanDets : n.tempDets)
                    if (d.alarm)
                        alarmed.insert({fan, d.no});
            EXPECT_EQ(alarmed, (std::set<std::pair<bool, int>>{{false, 7}, {true, 6}, {true, 11}}));
        }
    }
    EXPECT_EQ(net.prds().size(), 2u);
    EXPECT_EQ(net.m3gcs().size(), 2u);
    // The demo's operators log in with their names as passwords.
    EXPECT_TRUE(net.mc().checkOperator("admin", "21232f297a57a5a743894a0e4a801fc3"));
    EXPECT_TRUE(net.mc().checkOperator("guest", "084e0343a0486ff05530df6c705c8bb4"));
    // The digest is the one accepted for "guest" just above. It must fail for "admin", which shows
    // that the digest is matched against the named operator and not against all known ones.
    EXPECT_FALSE(net.mc().checkOperator("admin", "084e0343a0486ff05530df6c705c8bb4"));
}

TEST(Scenario, ReadsNamesNumbersDefaultsAndEverySlotGroup)
{
    // One node mixes the accepted forms: model and board types by number or by name, a status by
    // number or by its text, and slots of the C, R, T and Slot2 groups. Several values sit at the
    // top of their range, such as C15, T7, span 7, low-order path 62 and M3GC 31, so an upper
    // limit set one too low fails here.
    const auto s = mcsim::ParseScenario(R"({
        "nodes": [ { "number": 7, "model": 3, "ip": "10.0.0.7", "state": 0, "ext": [1, 2, 3, 255],
                     "fiber": 8,
                     "boards": [ { "slot": "C15", "type": "M3G", "subtype": 9 },
                                 { "slot": "C3", "type": "DSP", "capture": true },
                                 { "slot": "C4", "type": "DSP", "capture": false },
                                 { "slot": "R3", "type": 4, "status": "Dsp chip read error" },
                                 { "slot": "T7", "type": "TRUNK_HIIMP_MIX", "status": 255 },
                                 { "slot": "slot2", "type": 127 } ],
                     "analog": [ "AG_AHR", 10 ],
                     "mobile": { "board": 2, "modules": [ 20, "MOBILE_CDMA" ] },
                     "spanAlarms": [ { "board": 29, "span": 7, "alarm": 65535 }, { "board": 0, "span": 0, "alarm": 0 } ],
                     "lowPaths": [ { "fiber": 1, "path": 62, "active": 1, "alarm": 255 }, { "fiber": 0, "path": 0 } ],
                     "fibers": [ { "fiber": 1, "lineType": 1,
                                   "lineAlarm": { "LOS": 1, "TIM": 255, "B2": 200, "J0": "0123456789abcdef" },
                                   "pathAlarms": [ { "path": 2, "PSLM": 3, "C2": 254, "J1": "x" }, { "path": 0, "RDI": 1 } ] } ] } ],
        "m3gc": [ { "number": 31, "ip": "10.0.1.31" } ]
    })",
                                        "inline");
    ASSERT_EQ(s.nodes.size(), 1u);
    const mcsim::Node &n = s.nodes[0];
    EXPECT_EQ(n.number, 7);
    EXPECT_EQ(n.type, mcsim::kRuv300);
    EXPECT_EQ(n.state, mcsim::kNodeDeactivated);
    EXPECT_EQ(n.ext, (std::array<uint8_t, 4>{1, 2, 3, 255}));
    EXPECT_EQ(n.fiber, 8);
    const mcsim::Board c15 = n.boards.at(SlotAddr{SlotGroup::C, 15});
    EXPECT_EQ(c15.type, mcsim::kBrdM3g);
    EXPECT_EQ(c15.subtype, 9);
    EXPECT_EQ(c15.status, mcsim::kBrdWorking);  // the default
    // The status was given as the text "Dsp chip read error", which the parser turns into its
    // number, 8. C15, which gives no status at all, gets kBrdWorking instead.
    EXPECT_EQ(n.boards.at(SlotAddr{SlotGroup::R, 3}).status, 8);
    // Only C3 is listed: "capture": false on C4 has the same effect as leaving the key out. The
    // set holds C-slot indexes, not slot addresses.
    EXPECT_EQ(n.stats.captureBoards, (std::set<uint8_t>{3}));
    EXPECT_EQ(n.boards.at(SlotAddr{SlotGroup::T, 7}).status, 255);
    // "slot2" carries no index in its name, so the board is stored under index 0 of that group,
    // and lookups have to use that index.
    EXPECT_EQ(n.boards.at(SlotAddr{SlotGroup::Slot2, 0}).type, 127);
    // Names and numbers may stand in one list. The entry 10 comes out as kBrdAgFxo, and the order
    // of the file is kept, since the place in the list is the position of the module.
    EXPECT_EQ(n.analog, (std::vector<uint8_t>{mcsim::kBrdAgAhr, mcsim::kBrdAgFxo}));
    EXPECT_EQ(n.mobileBoard, 2);
    EXPECT_EQ(n.mobileModules, (std::vector<uint8_t>{20, 18}));
    ASSERT_EQ(n.spanAlarms.size(), 1u);  // a 0 word is the clear state
    // An alarm word has 16 bits, so 65535 must come through whole as 0xFFFF. The key is the pair
    // of board and span.
    EXPECT_EQ(n.spanAlarms.at(mcsim::SpanAddr{29, 7}), 0xFFFF);
    EXPECT_EQ(n.opt.fibers[1].lo[62].active, 1);
    EXPECT_EQ(n.opt.fibers[1].lo[62].alarm[1], 255);  // the VC-12 byte of the alarm record
    // This entry names only the fibre and the path. The state left out becomes kOptPathInactive
    // and the alarm stays zero, so such an entry is valid and describes an inactive path.
    EXPECT_EQ(n.opt.fibers[0].lo[0].active, mcsim::kOptPathInactive);
    EXPECT_EQ(n.opt.fibers[0].lo[0].alarm[1], 0);
    // The fibre's line type goes into its configuration and its alarm record,
    // each named alarm byte and trace to its place; other bytes stay zero.
    const mcsim::OptFiber &f1 = n.opt.fibers[1];
    EXPECT_EQ(f1.hoCfg[0], 1);
    // The expected record is built from zeros with only the named bytes set, and is then compared
    // whole. That way a value written one byte off fails twice over: at the place it should have
    // and at the place it went to.
    std::array<uint8_t, mcsim::kOptHoAlarmSize> alarm{};
    alarm[3] = 1;     // LOS
    alarm[6] = 255;   // TIM
    alarm[8] = 200;   // B2
    const std::string j0 = "0123456789abcdef";  // a full trace, no terminator
    // The sixteen characters fill bytes 9 to 24, right up to the line type at 25. There is no room
    // for a terminator, so readers must go by the length of 16, and a seventeenth character would
    // run into the line type.
    std::copy(j0.begin(), j0.end(), alarm.begin() + 9);
    alarm[25] = 1;                // line type
    alarm[26] = 1;                // path 0 RDI
    // Path 2 starts at 26 + 2 * 24 = 74, so its PSLM byte is 79, its C2 byte 81 and the first
    // character of its J1 trace 82.
    alarm[26 + 48 + 5] = 3;       // path 2 PSLM
    alarm[26 + 48 + 7] = 254;     // path 2 C2
    alarm[26 + 48 + 8] = 'x';     // path 2 J1
    EXPECT_EQ(f1.hoAlarm, alarm);
    // Fibre 0 appears in "lowPaths" but not in "fibers". Its low-order entry must leave the
    // high-order record and the line type untouched.
    EXPECT_EQ(n.opt.fibers[0].hoAlarm, (std::array<uint8_t, mcsim::kOptHoAlarmSize>{}));
    EXPECT_EQ(n.opt.fibers[0].hoCfg[0], 0);
    EXPECT_TRUE(s.prds.empty());
    ASSERT_EQ(s.m3gcs.size(), 1u);
    EXPECT_EQ(s.m3gcs[0].number, 31);
    EXPECT_EQ(s.m3gcs[0].state, mcsim::kNodeActive);
}

TEST(Scenario, BoardsCarryRoutesSntpSecondPortAndGateway)
{
    // The keys on a board end up in two places. Routes, SNTP, second port and versions go to the
    // settings in boardCtl, found by board type and number, while the gateway goes to
    // voip.gateways, found by C-slot alone. Three boards of different kinds show which keys each
    // of them may carry.
    const auto s = mcsim::ParseScenario(R"({
        "nodes": [ { "number": 5, "model": "RUV4000", "ip": "10.0.0.5",
                     "boards": [ { "slot": "C2", "type": "XOIP", "gateway": "192.0.2.1",
                                   "routes": [ { "to": "203.0.113.0", "gw": "192.0.2.1" },
                                               { "to": "198.51.100.0", "gw": "192.0.2.254" } ],
                                   "sntp": { "server": "192.0.2.123", "interval": 60 },
                                   "net2": { "ip": "192.0.2.51", "netmask": "255.255.255.0" } },
                                 { "slot": "C3", "type": "M3G", "gateway": "192.0.2.2" },
                                 { "slot": "R1", "type": "SIP", "sntp": { "server": "192.0.2.9" } } ] } ]
    })",
                                        "inline");
    ASSERT_EQ(s.nodes.size(), 1u);
    // Works on a copy of the parsed node, so the BoardSettingsOf calls cannot alter the scenario
    // itself. The call takes the node number beside the board's type and number.
    mcsim::Node n = s.nodes[0];
    const mcsim::BoardSettings &xoip = mcsim::BoardSettingsOf(n.boardCtl, 5, mcsim::kBrdXoip, 2);
    ASSERT_EQ(xoip.routes.size(), 2u);
    EXPECT_EQ(xoip.routes[1].to, "198.51.100.0");
    EXPECT_EQ(xoip.routes[1].gw, "192.0.2.254");
    EXPECT_EQ(xoip.sntpServer, "192.0.2.123");
    EXPECT_EQ(xoip.sntpInterval, 60u);
    EXPECT_EQ(xoip.net2Ip, "192.0.2.51");
    EXPECT_EQ(xoip.net2Mask, "255.255.255.0");
    EXPECT_EQ(xoip.serial, "TV5-2-2-0001");  // the versions keep their defaults
    // Both the XOIP board in C2 and the M3G board in C3 have an entry, keyed by slot index. The
    // SIP board gave no gateway and adds none, which comparing the whole map confirms.
    EXPECT_EQ(n.voip.gateways, (std::map<uint8_t, std::string>{{2, "192.0.2.1"}, {3, "192.0.2.2"}}));
    const mcsim::BoardSettings &sip = mcsim::BoardSettingsOf(n.boardCtl, 5, mcsim::kBrdSip, 1);
    EXPECT_EQ(sip.sntpServer, "192.0.2.9");
    // An "sntp" object needs no interval: one that is left out reads as 0, while the server beside
    // it is still taken.
    EXPECT_EQ(sip.sntpInterval, 0u);
    EXPECT_TRUE(sip.routes.empty());

    // The shipped demo shows them on its RUV6000's XOIP board.
    const mcsim::Scenario demo = mcsim::ReadScenario(ShippedDemo());
    mcsim::Node d = demo.nodes.at(0);
    EXPECT_EQ(mcsim::BoardSettingsOf(d.boardCtl, 0, mcsim::kBrdXoip, 1).routes.size(), 3u);
    EXPECT_FALSE(d.voip.gateways.at(1).empty());
}

// The demo's SS7 board (node 0, R-slot 1): two stacks, one active; an SS7
// link on T0 span 0 slot 16 beside a host link; a route; CIC groups on two
// trunk boards, one with an id above 255.
TEST(Scenario, TheDemoConfiguresTheSs7BoardOfNode0)
{
    mcsim::Network net;
    mcsim::LoadScenario(ShippedDemo(), net);
    const auto n = net.node(0);
    ASSERT_TRUE(n);
    ASSERT_EQ(n->ss7.boards.size(), 1u);
    const mcsim::Ss7Board &b = n->ss7.boards.at(1);
    ASSERT_EQ(b.stacks.size(), 2u);
    EXPECT_EQ(b.stacks.at(0).active, mcsim::kSs7Active);
    EXPECT_EQ(b.stacks.at(1).active, mcsim::kSs7Deactive);
    const mcsim::Ss7Stack &s = b.stacks.at(0);
    const auto &links = s.linkSets.at(0).links;
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links.at(0).rec[1], 2);  // SS7 link
    // Bytes 12 to 15 of the link record hold the link's channel in the order of the scenario's
    // "channel" array. The time slot comes last, here 16.
    EXPECT_EQ((std::array<uint8_t, 4>{links.at(0).rec[12], links.at(0).rec[13], links.at(0).rec[14], links.at(0).rec[15]}),
              (std::array<uint8_t, 4>{0, 0, 0, 16}));
    EXPECT_EQ(links.at(1).rec[1], 3);  // host link
    EXPECT_EQ(s.routeSets.at(0).routes.size(), 1u);
    std::set<uint8_t> trunkBoards;
    bool wideId = false;
    // g.v[1] is the trunk board of a CIC group, and the set counts the distinct boards. The check
    // for an id above 255 keeps a group in the demo whose id does not fit one byte, so code that
    // cuts ids short has something to fail on.
    for (const auto &[id, g] : s.cicGrps) {
        trunkBoards.insert(g.v[1]);
        wideId = wideId || id > 255;
    }
    EXPECT_EQ(trunkBoards.size(), 2u);
    EXPECT_TRUE(wideId);
}

// Activation states and the statuses that follow them: an active entity's
// status is available unless given; any state value may be put in.
TEST(Scenario, ReadsAnSs7BoardWithStatesStatusesAndLinkForms)
{
    // The ids differ from the positions in their lists (stack 9, link set 2, links 5 and 6, group
    // 513), so a parser that stored entries by position instead of by id would fail the lookups
    // below. States and statuses are given separately for some entities and left to the default
    // for others.
    const auto s = mcsim::ParseScenario(R"({ "nodes": [ { "number": 0, "model": "RUV6000", "ip": "10.0.0.2",
        "boards": [ { "slot": "R3", "type": "SS7" } ],
        "ss7": [ { "board": 3, "stacks": [
          { "id": 9, "opc": 582, "dpcLength": 1, "ssf": 3, "state": 1, "modules": [ [3, 14] ],
            "linkSets": [ { "id": 2, "apc": 7, "state": 2, "status": 2, "links": [
                { "id": 5, "slc": 4, "priority": 1, "channel": [1, 2, 3, 16], "state": 2 },
                { "id": 6, "slc": 7, "host": [0, 3, 5], "state": 7, "status": 129 } ] } ],
            "routeSets": [ { "id": 1, "dpc": 8, "rta": 4, "state": 2, "routes": [
                { "id": 3, "linkSet": 2, "priority": 6, "state": 0 } ] } ],
            "cicGroups": [ { "id": 513, "dpc": 9, "baseCic": 257, "trunk": [1, 4, 2], "timeSlot": 1, "count": 31,
                             "userPart": 1, "typeControl": 3, "contCheck": 1, "state": 2,
                             "trunkNumber": "12345678", "localClli": "L", "remoteClli": "R" } ] } ] } ] } ] })",
                                        "inline");
    const mcsim::Ss7Stack &st = s.nodes.at(0).ss7.boards.at(3).stacks.at(9);
    EXPECT_EQ(st.opc, 582);
    EXPECT_EQ(st.dpclen, 1);
    EXPECT_EQ(st.ssf, 3);
    EXPECT_EQ(st.active, mcsim::kSs7ActivationFailure);
    EXPECT_EQ(st.modules, (std::vector<std::array<uint8_t, 2>>{{3, 14}}));
    const mcsim::Ss7LinkSet &ls = st.linkSets.at(2);
    EXPECT_EQ(ls.active, mcsim::kSs7Active);
    EXPECT_EQ(ls.st, 2);  // given: transfer prohibited
    const mcsim::Ss7Link &ss7 = ls.links.at(5);
    // An SS7 link has its id in byte 0, kind 2 in byte 1, slc 4 in byte 3, priority 1 in byte 4,
    // and the channel in bytes 12 to 15. The bytes between stay zero.
    EXPECT_EQ(ss7.rec, (std::array<uint8_t, 16>{5, 2, 0, 4, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 16}));
    EXPECT_EQ(ss7.st, 1);  // active: available
    const mcsim::Ss7Link &host = ls.links.at(6);
    // A host link has kind 3 in byte 1, and its "host" array 0, 3, 5 takes bytes 2 to 4, where an
    // SS7 link keeps slc and priority. Byte 1 therefore has to be read first to know what the
    // following bytes mean. With no channel, bytes 12 to 15 stay zero.
    EXPECT_EQ(host.rec, (std::array<uint8_t, 16>{6, 3, 0, 3, 5, 7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(host.active, 7);
    // The given status wins over the one that would follow from the state. State 7 and status 129
    // are both stored just as written.
    EXPECT_EQ(host.st, 129);
    const mcsim::Ss7RouteSet &rs = st.routeSets.at(1);
    EXPECT_EQ(rs.rta, 4);
    // No status was given for the route set, so it follows from state 2, active, and reads 1 for
    // available. The route below it has state 0, and its status stays 0.
    EXPECT_EQ(rs.dpcst, 1);
    EXPECT_EQ(rs.routes.at(3).sid, 2);
    EXPECT_EQ(rs.routes.at(3).priority, 6);
    EXPECT_EQ(rs.routes.at(3).st, 0);
    const mcsim::Ss7CicGrp &g = st.cicGrps.at(513);
    // The base CIC and the group id are kept outside the byte array v, because both can exceed
    // 255: here they are 257 and 513.
    EXPECT_EQ(g.basecic, 257);
    // The eight bytes in order: the three of "trunk" (1, 4, 2), first time slot 1, count 31, user
    // part 1, type control 3 and continuity check 1. The dynamics test further down relies on the
    // same order to work out a group's circuits.
    EXPECT_EQ(g.v, (std::array<uint8_t, 8>{1, 4, 2, 1, 31, 1, 3, 1}));
    EXPECT_EQ(g.active, mcsim::kSs7Active);
    // One array holds three texts at fixed places: the trunk number in bytes 0 to 7, the local
    // CLLI from 8 and the remote one from 24. Eight digits fill the first field with no
    // terminator, so the string is built from a range instead of a C string.
    EXPECT_EQ(std::string(g.clli.begin(), g.clli.begin() + 8), "12345678");
    EXPECT_EQ(g.clli[8], 'L');
    EXPECT_EQ(g.clli[9], 0);
    EXPECT_EQ(g.clli[24], 'R');
}

TEST(Scenario, SpanSettingsAndBoardVersionsReachTheModel)
{
    // The first "spans" entry names no span and so applies to all eight of board 1. The entries
    // after it change single spans, which works only because they are applied in the order of the
    // file. Span 2 also has an alarm from "spanAlarms" that its later entry clears.
    const auto s = mcsim::ParseScenario(R"({
        "nodes": [ { "number": 2, "model": "RUV4000", "ip": "10.0.0.2",
                     "boards": [ { "slot": "C3", "type": "XOIP", "versions": { "hd": "V3.0", "fw": "V2.01.02" } },
                                 { "slot": "T1", "type": "TRUNK" } ],
                     "spanAlarms": [ { "board": 1, "span": 2, "alarm": 16 } ],
                     "spans": [ { "board": 1, "active": 2, "cfg": [1, 2, 3, 4, 5, 6, 7, 8] },
                                { "board": 1, "span": 4, "active": 0, "alias": "spare", "sslip": -3, "rslip": 9 },
                                { "board": 1, "span": 2, "alarm": 0 },
                                { "board": 1, "span": 5, "alarm": 1 } ] } ]
    })",
                                        "inline");
    ASSERT_EQ(s.nodes.size(), 1u);
    const mcsim::Node &n = s.nodes[0];
    for (uint8_t sp = 0; sp < 8; ++sp) {
        const mcsim::MbSpan &span = n.mb.spans.at(mcsim::SpanAddr{1, sp});
        // Only span 4 was set to 0 afterwards. It still has the cfg of the first entry, checked on
        // the next line, so a later entry replaces just the keys it names and leaves the rest.
        EXPECT_EQ(span.active, sp == 4 ? 0 : 2) << int(sp);
        EXPECT_EQ(span.cfg, (std::array<uint8_t, 8>{1, 2, 3, 4, 5, 6, 7, 8})) << int(sp);
    }
    const mcsim::MbSpan &spare = n.mb.spans.at(mcsim::SpanAddr{1, 4});
    EXPECT_EQ(spare.alias, "spare");
    // The slip counters are signed, so the -3 has to survive as a negative number.
    EXPECT_EQ(spare.sslip, -3);
    EXPECT_EQ(spare.rslip, 9);
    // A later 0 clears the earlier alarm; a new one is kept.
    EXPECT_EQ(n.spanAlarms.count(mcsim::SpanAddr{1, 2}), 0u);
    EXPECT_EQ(n.spanAlarms.at(mcsim::SpanAddr{1, 5}), 1);
    const mcsim::BoardSettings &v = n.boardCtl.boards.at({mcsim::kBrdXoip, 3});
    EXPECT_EQ(v.hdVer, "V3.0");
    EXPECT_EQ(v.fwVer, "V2.01.02");
    EXPECT_EQ(v.brVer, "BR2.0");  // a text left out keeps its default
}

// A bad file is refused whole, with the file name and what is wrong, and the
// network keeps what it had.
TEST(Scenario, RefusesBadFilesWithAClearMessageAndLoadsNothing)
{
    const std::string goodNode = R"({ "number": 1, "model": "RUV4000", "ip": "10.0.0.1" })";
    // Puts the board under test second in the second node, behind a valid DSP board in C0. The
    // paths in the expected messages, such as nodes[1].boards[1], depend on this frame, and so
    // does the duplicate case, which names nodes[1].boards[0] as the first use of C0.
    auto withBoard = [&](const std::string &board) {
        return R"({ "nodes": [ )" + goodNode + R"(, { "number": 2, "model": "RUV6000", "ip": "10.0.0.2",
                   "boards": [ { "slot": "C0", "type": "DSP" }, )" +
               board + " ] } ] }";
    };
    // Supplies an SS7 board in R1 and a SIP board in R2, then places the text under test in the
    // "ss7" list. Board 1 is thus a valid target, while board 2 is a filled slot of the wrong
    // kind.
    auto withSs7 = [](const std::string &board) {
        return R"({ "nodes": [ { "number": 0, "model": "RUV6000", "ip": "10.0.0.2",
                   "boards": [ { "slot": "R1", "type": "SS7" }, { "slot": "R2", "type": "SIP" } ], "ss7": [ )" +
               board + " ] } ] }";
    };
    // One entry here and 32 more from the loop make 33 modules, one above the limit of 32.
    std::string manyModules = "17";
    for (int i = 1; i < 33; ++i)
        manyModules += ",17";
    // One bad input with the texts its message must contain. The pieces are searched for
    // separately, so their order and the words between them are free. The name is only for the
    // trace.
    struct Case {
        const char *name;
        std::string text;
        std::vector<std::string> says;  // pieces the message must hold
    };
    // Most limits are tried with the first value past them: node 8 of 0 to 7, slot C16 of C0-C15,
    // path 63 of 0 to 62, CIC group 65536 of 0 to 65535. Widening a range in the parser thus needs
    // a change here too. Many entries also expect the full path to the value, so that the index of
    // the offending element is checked and not just the wording.
    const std::vector<Case> cases = {
        {"bad JSON", R"({ "nodes": [ { "number": 1, )", {"bad JSON"}},
        {"not an object", "[1, 2]", {"one JSON object"}},
        {"no nodes", R"({ "prd": [] })", {"\"nodes\" is missing"}},
        {"unknown top key", R"({ "nodes": [], "node": [] })", {"node", "unknown key"}},
        {"operator digest not hex", R"({ "nodes": [], "operators": [ { "user": "a", "md5": "xyz" } ] })",
         {"operators[0].md5", "32 lowercase hex digits"}},
        {"operator without a name", R"({ "nodes": [], "operators": [ { "user": "", "md5": "21232f297a57a5a743894a0e4a801fc3" } ] })",
         {"operators[0].user"}},
        {"unknown model", R"({ "nodes": [ { "number": 0, "model": "RUV9000", "ip": "10.0.0.9" } ] })",
         {"nodes[0].model", "unknown model \"RUV9000\"", "RUV300"}},
        {"model number outside the list", R"({ "nodes": [ { "number": 0, "model": 4, "ip": "10.0.0.9" } ] })",
         {"nodes[0].model", "model 4 is not in the list"}},
        {"node number out of range", R"({ "nodes": [ { "number": 8, "model": 0, "ip": "10.0.0.9" } ] })",
         {"nodes[0].number", "8 is out of range (0 to 7)"}},
        {"duplicate node", R"({ "nodes": [ )" + goodNode + ", " + goodNode + " ] }",
         {"nodes[1]", "node 1 is given twice (first at nodes[0])"}},
        {"bad ip", R"({ "nodes": [ { "number": 0, "model": 0, "ip": "10.0.0" } ] })",
         {"nodes[0].ip", "not a dotted IPv4 address"}},
        {"C slot out of range", withBoard(R"({ "slot": "C16", "type": "DSP" })"),
         {"nodes[1].boards[1].slot", "slot \"C16\" is out of range (C0-C15)"}},
        {"R slot out of range", withBoard(R"({ "slot": "R4", "type": "PRI" })"), {"out of range (R0-R3)"}},
        {"T slot out of range", withBoard(R"({ "slot": "T8", "type": "TRUNK" })"), {"out of range (T0-T7)"}},
        {"no such slot", withBoard(R"({ "slot": "X1", "type": "DSP" })"), {"\"X1\" is not a slot"}},
        {"slot twice", withBoard(R"({ "slot": "C0", "type": "XOIP" })"),
         {"nodes[1].boards[1].slot", "given twice (first at nodes[1].boards[0])"}},
        {"board type number outside the list", withBoard(R"({ "slot": "C1", "type": 21 })"),
         {"nodes[1].boards[1].type", "board type 21 is not in the list"}},
        {"board type name outside the list", withBoard(R"({ "slot": "C1", "type": "FXS" })"),
         {"unknown board type \"FXS\""}},
        {"an empty slot is not a board", withBoard(R"({ "slot": "C1", "type": 255 })"),
         {"board type 255 is not in the list"}},
        {"board status outside the list", withBoard(R"({ "slot": "C1", "type": "DSP", "status": 10 })"),
         {"board status 10 is not in the list"}},
        {"misspelt board key", withBoard(R"({ "slot": "C1", "typ": "DSP" })"),
         {"nodes[1].boards[1].typ", "unknown key"}},
        {"capture on a board that is no DSP board", withBoard(R"({ "slot": "C1", "type": "XOIP", "capture": true })"),
         {"nodes[1].boards[1].capture", "only a DSP board in a C-slot"}},
        {"capture not a flag", withBoard(R"({ "slot": "C1", "type": "DSP", "capture": 1 })"),
         {"nodes[1].boards[1].capture", "must be true or false"}},
        {"gateway on a DSP board", withBoard(R"({ "slot": "C1", "type": "DSP", "gateway": "10.0.0.1" })"),
         {"nodes[1].boards[1].gateway", "only an XOIP or M3G board"}},
        {"route without a gateway", withBoard(R"({ "slot": "C1", "type": "XOIP", "routes": [ { "to": "10.0.0.0" } ] })"),
         {"nodes[1].boards[1].routes[0]", "\"gw\" is missing"}},
        {"route to no address",
         withBoard(R"({ "slot": "C1", "type": "XOIP", "routes": [ { "to": "10.0.0", "gw": "10.0.0.1" } ] })"),
         {"nodes[1].boards[1].routes[0].to", "not a dotted IPv4 address"}},
        {"second port without a netmask", withBoard(R"({ "slot": "R1", "type": "SIP", "net2": { "ip": "10.0.0.1" } })"),
         {"nodes[1].boards[1].net2", "\"netmask\" is missing"}},
        {"SNTP interval negative",
         withBoard(R"({ "slot": "C1", "type": "XOIP", "sntp": { "server": "10.0.0.1", "interval": -1 } })"),
         {"nodes[1].boards[1].sntp.interval", "out of range"}},
        {"subtype out of a byte", withBoard(R"({ "slot": "C1", "type": "M3G", "subtype": 256 })"),
         {"subtype", "out of range (0 to 255)"}},
        {"analogue kind outside the list",
         R"({ "nodes": [ { "number": 0, "model": 0, "ip": "10.0.0.9", "analog": [ "AG_FXS", "DSP" ] } ] })",
         {"nodes[0].analog[1]", "unknown analogue board \"DSP\""}},
        {"too many modules",
         R"({ "nodes": [ { "number": 0, "model": 3, "ip": "10.0.0.9", "mobile": { "board": 1, "modules": [)" +
             manyModules + "] } } ] }",
         {"nodes[0].mobile.modules", "holds 33 entries, at most 32"}},
        {"modules without a board",
         R"({ "nodes": [ { "number": 0, "model": 3, "ip": "10.0.0.9", "mobile": { "board": 0, "modules": [17] } } ] })",
         {"nodes[0].mobile", "without a mobile board"}},
        {"span out of range",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "spanAlarms": [ { "board": 0, "span": 8, "alarm": 1 } ] } ] })",
         {"nodes[0].spanAlarms[0].span", "out of range (0 to 7)"}},
        {"low-order paths without a fibre board",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "lowPaths": [ { "fiber": 0, "path": 1 } ] } ] })",
         {"nodes[0].lowPaths", "without a fibre board"}},
        {"low-order path 63",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fiber": 7, "lowPaths": [ { "fiber": 0, "path": 63 } ] } ] })",
         {"nodes[0].lowPaths[0].path", "out of range (0 to 62)"}},
        {"third fibre",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fiber": 7, "lowPaths": [ { "fiber": 2, "path": 0 } ] } ] })",
         {"nodes[0].lowPaths[0].fiber", "out of range (0 to 1)"}},
        {"low-order path twice",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fiber": 7, "lowPaths": [ { "fiber": 0, "path": 5 }, { "fiber": 0, "path": 5, "alarm": 1 } ] } ] })",
         {"nodes[0].lowPaths[1]", "path 0.5 is given twice"}},
        {"fibres without a fibre board",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fibers": [ { "fiber": 0 } ] } ] })",
         {"nodes[0].fibers", "without a fibre board"}},
        {"third fibre's alarms",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fiber": 7, "fibers": [ { "fiber": 2 } ] } ] })",
         {"nodes[0].fibers[0].fiber", "out of range (0 to 1)"}},
        {"fibre twice",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fiber": 7, "fibers": [ { "fiber": 1 }, { "fiber": 1 } ] } ] })",
         {"nodes[0].fibers[1]", "fibre 1 is given twice"}},
        {"fourth high-order path",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fiber": 7, "fibers": [ { "fiber": 0, "pathAlarms": [ { "path": 3 } ] } ] } ] })",
         {"nodes[0].fibers[0].pathAlarms[0].path", "out of range (0 to 2)"}},
        {"high-order path twice",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fiber": 7, "fibers": [ { "fiber": 0, "pathAlarms": [ { "path": 1 }, { "path": 1, "AIS": 1 } ] } ] } ] })",
         {"nodes[0].fibers[0].pathAlarms[1]", "path 1 is given twice"}},
        {"line alarm not of the line",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fiber": 7, "fibers": [ { "fiber": 0, "lineAlarm": { "LOP": 1 } } ] } ] })",
         {"nodes[0].fibers[0].lineAlarm.LOP", "unknown key"}},
        {"alarm byte out of range",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fiber": 7, "fibers": [ { "fiber": 0, "pathAlarms": [ { "path": 0, "B3": 256 } ] } ] } ] })",
         {"nodes[0].fibers[0].pathAlarms[0].B3", "out of range (0 to 255)"}},
        {"received trace too long",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "fiber": 7, "fibers": [ { "fiber": 0, "lineAlarm": { "J0": "0123456789abcdefg" } } ] } ] })",
         {"nodes[0].fibers[0].lineAlarm.J0", "more than 16"}},
        {"span settings with a short configuration",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "spans": [ { "board": 0, "cfg": [1, 2] } ] } ] })",
         {"nodes[0].spans[0].cfg", "array of 8 bytes"}},
        {"span alias too long",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "spans": [ { "board": 0, "alias": ")" +
             std::string(32, 'a') + R"(" } ] } ] })",
         {"nodes[0].spans[0].alias", "more than 31"}},
        {"span entry without a board",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "spans": [ { "span": 1, "active": 2 } ] } ] })",
         {"nodes[0].spans[0]", "\"board\" is missing"}},
        {"version text longer than its field", withBoard(R"({ "slot": "C1", "type": "XOIP", "versions": { "hd": "V3.0.0.0.0.0.0" } })"),
         {"nodes[1].boards[1].versions.hd", "more than 12"}},
        {"duplicate PRD", R"({ "nodes": [], "prd": [ { "number": 3, "ip": "10.0.2.3" }, { "number": 3, "ip": "10.0.2.4" } ] })",
         {"prd[1]", "PRD unit 3 is given twice"}},
        {"M3GC number out of range", R"({ "nodes": [], "m3gc": [ { "number": 32, "ip": "10.0.2.3" } ] })",
         {"m3gc[0].number", "out of range (0 to 31)"}},
        {"port out of range", R"({ "nodes": [], "prd": [ { "number": 0, "ip": "10.0.2.3", "port": 70000 } ] })",
         {"prd[0].port", "out of range"}},
        {"a string for a number", R"({ "nodes": [ { "number": "1", "model": 0, "ip": "10.0.0.9" } ] })",
         {"nodes[0].number", "must be a whole number"}},
        {"SS7 section on a slot without an SS7 board", withSs7(R"({ "board": 2 })"),
         {"nodes[0].ss7[0].board", "R-slot 2 holds no SS7 board"}},
        {"stack id twice", withSs7(R"({ "board": 1, "stacks": [ { "id": 4, "opc": 1 }, { "id": 4, "opc": 2 } ] })"),
         {"nodes[0].ss7[0].stacks[1].id", "id 4 is given twice (first at nodes[0].ss7[0].stacks[0])"}},
        {"link with channel and host",
         withSs7(R"({ "board": 1, "stacks": [ { "id": 0, "opc": 1, "linkSets": [ { "id": 0, "apc": 2,
                      "links": [ { "id": 0, "channel": [0, 0, 0, 16], "host": [0, 1, 0] } ] } ] } ] })"),
         {"nodes[0].ss7[0].stacks[0].linkSets[0].links[0]", "either \"channel\" or \"host\""}},
        {"CIC group id above 16 bits",
         withSs7(R"({ "board": 1, "stacks": [ { "id": 0, "opc": 1, "cicGroups": [ { "id": 65536, "dpc": 2, "trunk": [0, 0, 0] } ] } ] })"),
         {"cicGroups[0].id", "out of range (0 to 65535)"}},
        {"CLLI too long",
         withSs7(R"({ "board": 1, "stacks": [ { "id": 0, "opc": 1, "cicGroups": [ { "id": 1, "dpc": 2, "trunk": [0, 0, 0],
                      "localClli": "ABCDEFGHIJKLMNOPQ" } ] } ] })"),
         {"cicGroups[0].localClli", "more than 16 characters"}},
        {"detector of no kind",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "detectors": { "fans": [] } } ] })",
         {"nodes[0].detectors.fans", "unknown key"}},
        {"detector without a number",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "detectors": { "temp": [ { "value": 1 } ] } } ] })",
         {"nodes[0].detectors.temp[0]", "\"no\" is missing"}},
        {"detector twice",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "detectors": { "fan": [ { "no": 3 }, { "no": 3 } ] } } ] })",
         {"nodes[0].detectors.fan[1].no", "detector 3 is given twice"}},
        {"detector value beyond 32 bits",
         R"({ "nodes": [ { "number": 0, "model": 2, "ip": "10.0.0.9", "detectors": { "temp": [ { "no": 0, "alarm": 2147483648 } ] } } ] })",
         {"nodes[0].detectors.temp[0].alarm", "out of range"}},
        {"point-code format out of range", withSs7(R"({ "board": 1, "stacks": [ { "id": 0, "opc": 1, "dpcLength": 3 } ] })"),
         {"stacks[0].dpcLength", "out of range (0 to 2)"}},
    };

    // The network is filled once and then used for every case without reloading. A case that
    // damaged it would go on failing in all the later ones, so the first failure reported is the
    // one to look at.
    mcsim::Network net;
    const auto demo = ShippedDemo();
    ASSERT_FALSE(demo.empty());
    mcsim::LoadScenario(demo, net);
    // A copy taken before the first attempt, which each later state is compared with. It does not
    // follow changes to the network.
    const auto before = net.nodes();

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TempFile file(c.text);
        try {
            mcsim::LoadScenario(file.path(), net);
            // Reached only if the bad file was accepted. The failure is not fatal, so the checks
            // on the network below still run for this case.
            ADD_FAILURE() << "loaded";
        } catch (const mcsim::ScenarioError &e) {
            const std::string message = e.what();
            // rfind with start position 0 can match only at the beginning, so this tests that the
            // message starts with the file's path and a colon. The comparison uses the path of
            // this case's own temporary file.
            EXPECT_EQ(message.rfind(file.path().string() + ": ", 0), 0u) << message;
            for (const std::string &piece : c.says)
                EXPECT_NE(message.find(piece), std::string::npos) << "missing \"" << piece << "\" in: " << message;
        }
        const auto after = net.nodes();
        // Fatal on purpose: the loop below uses the same index for both vectors and would run past
        // the end of one if the sizes differed.
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i) {
            EXPECT_EQ(after[i].number, before[i].number);
            EXPECT_EQ(after[i].boards.size(), before[i].boards.size());
        }
        EXPECT_EQ(net.prds().size(), 2u);
    }
}

TEST(Scenario, AMissingFileNamesTheFileAndTheReason)
{
    mcsim::Network net;
    const std::string path = "/nonexistent/dir/none.json";
    try {
        mcsim::LoadScenario(path, net);
        ADD_FAILURE() << "loaded";
    } catch (const mcsim::ScenarioError &e) {
        // The whole text is compared, so this covers the layout of path, action and reason as well
        // as the system's wording for a file that does not exist.
        EXPECT_EQ(std::string(e.what()), path + ": cannot open: No such file or directory");
    }
    EXPECT_TRUE(net.nodes().empty());
}

// Records the driver's changes and lets a test wait for one.
class ChangeLog {
public:
    // Called from the driver's callback, which may run while the test's thread waits or reads, so
    // everything here happens under the mutex. Each change is compared with the network read
    // afresh. consistent_ can only go from true to false, so a single mismatch anywhere in the run
    // is still visible at the end.
    void add(const mcsim::DynamicsChange &c, const mcsim::Network &net)
    {
        std::lock_guard lock(mu_);
        changes_.push_back(c);
        // The network holds the change by the time it is told.
        switch (c.kind) {
        case mcsim::DynamicsChange::Kind::BoardStatus:
            consistent_ = consistent_ && net.board(c.node, c.slot)->status == c.status;
            break;
        case mcsim::DynamicsChange::Kind::SpanAlarm:
            // A cleared alarm has no entry in spanAlarms at all, so the entry must exist exactly
            // when the reported alarm is not 0. The alarm's value itself is not compared.
            consistent_ = consistent_ && net.node(c.node)->spanAlarms.contains(c.span) == (c.alarm != 0);
            break;
        case mcsim::DynamicsChange::Kind::CircuitCall: {
            const auto node = net.node(c.node);
            const mcsim::Ss7SpanStates &st = node->ss7.spans.at({c.span.board, c.span.span});
            // The circuit's state byte holds more than the call, so it is masked before comparing.
            // The driver reports just the call bits in c.call.
            consistent_ = consistent_ && (st.local[c.circuit] & mcsim::kCicCallMask) == c.call;
            break;
        }
        case mcsim::DynamicsChange::Kind::DetectorValue: {
            // Takes its own copy of the node, so the detector lists stay alive and unchanged for
            // the length of the loop, whatever the network does meanwhile.
            const mcsim::Node n = *net.node(c.node);
            // Turns true if a detector of the right kind has the reported number, value and alarm
            // flag together. If no such detector exists it stays false, and the change counts as
            // inconsistent.
            bool held = false;
            for (const mcsim::Detector &d : c.fan ? n.fanDets : n.tempDets)
                held = held || (d.no == c.detector && d.value == c.value && d.alarm == c.detectorAlarm);
            consistent_ = consistent_ && held;
            break;
        }
        }
        cv_.notify_all();
    }

    template <typename Pred>
    bool waitFor(Pred pred, std::chrono::milliseconds timeout)
    {
        // The wait gives up the mutex while it sleeps, otherwise add() could never record the
        // change being waited for. The predicate is tried on all changes since the start, not just
        // new ones, so a change that came before the call is found at once. The result is false if
        // the timeout passes first.
        std::unique_lock lock(mu_);
        return cv_.wait_for(lock, timeout, [&] { return std::any_of(changes_.begin(), changes_.end(), pred); });
    }

    std::vector<mcsim::DynamicsChange> changes()
    {
        // Returns a copy made under the lock, so a test can walk through it while the driver may
        // still be adding entries.
        std::lock_guard lock(mu_);
        return changes_;
    }

    bool consistent()
    {
        std::lock_guard lock(mu_);
        return consistent_;
    }

private:
    std::mutex mu_;
    std::condition_variable cv_;
    std::vector<mcsim::DynamicsChange> changes_;
    bool consistent_ = true;
};

class DynamicsTest : public ::testing::Test {
protected:
    // Keeps a copy of the freshly loaded nodes as the reference that tests compare with after
    // stop(). A fatal failure here makes gtest skip the test body, so the tests can count on
    // loaded_ being filled.
    void SetUp() override
    {
        const auto demo = ShippedDemo();
        ASSERT_FALSE(demo.empty());
        mcsim::LoadScenario(demo, net_);
        loaded_ = net_.nodes();
    }

    mcsim::DynamicsOptions fast(uint32_t seed)
    {
        // Intervals of a few steps at a tick of 1 ms bring every kind of failure and its recovery
        // about long before the waits of 5 s run out. The names must follow the order of the
        // struct's members, and options not named, such as the detector drift, keep their
        // defaults.
        return {.seed = seed, .tick = 1ms, .boardFailEvery = 4, .boardDownFor = 3, .spanFlapMin = 2,
                .spanFlapMax = 5, .spanAlarmFor = 2, .callEvery = 2, .callFor = 3};
    }

    // Status of every board and the alarm of every span, for comparing.
    static std::vector<std::string> snapshot(const std::vector<mcsim::Node> &nodes)
    {
        // Each item becomes one text, so two states compare as plain vectors and a mismatch is
        // readable. For example "2/span1.4=16" is node 2, board 1, span 4 with alarm 16. Whatever
        // is not written here, such as board types, is not compared.
        std::vector<std::string> out;
        for (const auto &n : nodes) {
            for (const auto &[slot, b] : n.boards)
                out.push_back(std::to_string(n.number) + "/" + std::to_string(int(slot.group)) + "." +
                              std::to_string(slot.index) + "=" + std::to_string(b.status));
            for (const auto &[span, alarm] : n.spanAlarms)
                out.push_back(std::to_string(n.number) + "/span" + std::to_string(span.board) + "." +
                              std::to_string(span.span) + "=" + std::to_string(alarm));
            // Circuits of spans never touched read idle, as an untouched one does.
            for (const auto &[span, st] : n.ss7.spans)
                for (std::size_t t = 0; t < st.local.size(); ++t)
                    if (st.local[t] != 0 || st.remote[t] != 0)
                        out.push_back(std::to_string(n.number) + "/circuit" + std::to_string(span.first) + "." +
                                      std::to_string(span.second) + "." + std::to_string(t) + "=" +
                                      std::to_string(st.local[t]) + "/" + std::to_string(st.remote[t]));
            // The value and the alarm flag go into one text, as in "0/fan6=900,1", so a detector
            // that got its value back but not its flag still counts as different.
            for (const bool fan : {false, true})
                for (const mcsim::Detector &d : fan ? n.fanDets : n.tempDets)
                    out.push_back(std::to_string(n.number) + (fan ? "/fan" : "/temp") + std::to_string(d.no) + "=" +
                                  std::to_string(d.value) + "," + std::to_string(d.alarm));
        }
        return out;
    }

    mcsim::Network net_;
    std::vector<mcsim::Node> loaded_;
    // Members of the fixture outlive the drivers, which are locals of the test bodies. The
    // callbacks can therefore use log_ and net_ up to the very end of a driver's life.
    ChangeLog log_;
};

TEST_F(DynamicsTest, FailsAndRecoversABoardAndFlapsASpanAlarm)
{
    using Kind = mcsim::DynamicsChange::Kind;
    mcsim::Dynamics driver(
        net_, [this](const mcsim::DynamicsChange &c) { log_.add(c, net_); }, fast(7));
    // From here the driver steps on its own, so the test must go through the locked log to see
    // what happened. The waits below ask for the second half of each cycle, such as a board that
    // works again, which implies that the first half took place.
    driver.start();
    EXPECT_TRUE(log_.waitFor(
        [](const mcsim::DynamicsChange &c) { return c.kind == Kind::BoardStatus && c.status == mcsim::kBrdWorking; },
        5s))
        << "no board came back";
    EXPECT_TRUE(
        log_.waitFor([](const mcsim::DynamicsChange &c) { return c.kind == Kind::SpanAlarm && c.alarm == 0; }, 5s))
        << "no span alarm cleared";
    EXPECT_TRUE(log_.waitFor(
        [](const mcsim::DynamicsChange &c) { return c.kind == Kind::CircuitCall && c.call == 0; }, 5s))
        << "no call ended";
    // Stopped while calls may still be up.
    EXPECT_TRUE(log_.waitFor(
        [](const mcsim::DynamicsChange &c) { return c.kind == Kind::CircuitCall && c.call != 0; }, 5s));
    driver.stop();
    EXPECT_FALSE(driver.running());
    // Checked after stop(), so the changes made while undoing failures are held against the
    // network as well.
    EXPECT_TRUE(log_.consistent());

    // The circuits of the demo's CIC groups: node, trunk board, span, then its time slots.
    std::set<std::tuple<int, int, int, int>> circuits;
    // g.v[3] is a group's first time slot and g.v[4] the count, and the range is cut at 32, the
    // slots of one span. First slot 1 with count 31 gives slots 1 to 31. The groups of all nodes
    // are gathered, since a call may come up on any of them.
    for (const auto &n : loaded_)
        for (const auto &[number, board] : n.ss7.boards)
            for (const auto &[id, stack] : board.stacks)
                for (const auto &[cic, g] : stack.cicGrps)
                    for (int t = g.v[3]; t < 32 && t < g.v[3] + g.v[4]; ++t)
                        circuits.insert({g.v[0], g.v[1], g.v[2], t});
    // With no circuits the membership test below would blame the driver for every call, so an
    // empty set is reported here as a fault of the demo's data instead.
    ASSERT_FALSE(circuits.empty());
    const auto changes = log_.changes();
    for (const auto &c : changes) {
        if (c.kind == Kind::BoardStatus) {
            EXPECT_TRUE(c.status == mcsim::kBrdLinkFailure || c.status == mcsim::kBrdWorking);
        } else if (c.kind == Kind::SpanAlarm) {
            // Only spans of boards in T-slots of a kind that carries spans flap.
            const auto b = net_.board(c.node, SlotAddr{SlotGroup::T, c.span.board});
            ASSERT_TRUE(b.has_value());
            const std::set<int> spanKinds = {mcsim::kBrdTrunk, 9, 12, 13, 15};
            EXPECT_TRUE(spanKinds.contains(b->type)) << int(b->type);
            EXPECT_LT(c.span.span, 8);
        } else if (c.kind == Kind::CircuitCall) {
            // Calls only on circuits of the demo's CIC groups (of whichever node;
            // how many steps run before the stop depends on the machine's load).
            EXPECT_TRUE(circuits.contains({c.node, c.span.board, c.span.span, c.circuit}))
                << int(c.node) << "/" << int(c.span.board) << "." << int(c.span.span) << ":" << int(c.circuit);
            EXPECT_TRUE(c.call == 0x04 || c.call == 0x08 || c.call == 0);
        }
    }
    // Stopping undid whatever was still down or raised.
    EXPECT_EQ(snapshot(net_.nodes()), snapshot(loaded_));
}

TEST_F(DynamicsTest, TheSameSeedGivesTheSameChanges)
{
    // Each run gets a network of its own filled from loaded_, so both start from the same state
    // and differ only by the seed. The steps are made directly, without start(), so timing plays
    // no part and seen needs no lock.
    auto run = [this](uint32_t seed) {
        mcsim::Network net;
        net.replaceAll(loaded_, {}, {});
        std::vector<std::string> seen;
        mcsim::Dynamics driver(
            net,
            [&](const mcsim::DynamicsChange &c) {
                // Writes the kind, node, slot, status, span, alarm, circuit and call of every
                // change as one text. Fields that do not belong to a change's kind are written
                // too.
                seen.push_back(std::to_string(int(c.kind)) + ":" + std::to_string(c.node) + ":" +
                               std::to_string(int(c.slot.group)) + "." + std::to_string(c.slot.index) + ":" +
                               std::to_string(c.status) + ":" + std::to_string(c.span.board) + "." +
                               std::to_string(c.span.span) + ":" + std::to_string(c.alarm) + ":" +
                               std::to_string(c.circuit) + ":" + std::to_string(c.call));
            },
            fast(seed));
        for (int i = 0; i < 60; ++i)
            driver.step();
        return seen;
    };
    const auto a = run(11);
    // Two empty lists would be equal as well, so the comparison below means something only if the
    // first run changed anything.
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, run(11));
}

TEST_F(DynamicsTest, LeavesABoardAloneThatSomeoneElseChanged)
{
    // One board only, so the driver's pick is known.
    mcsim::Node n = loaded_.front();
    n.boards = {{SlotAddr{SlotGroup::C, 0}, mcsim::Board{mcsim::kBrdDsp, mcsim::kBrdWorking, 0}}};
    n.spanAlarms.clear();
    ASSERT_TRUE(net_.replaceAll({n}, {}, {}));
    auto options = fast(3);
    // Fails a board at the very first step and keeps it down for 100, far longer than this test
    // runs. The driver's own recovery therefore cannot come in between, and only stop() is left to
    // touch the board.
    options.boardFailEvery = 1;
    options.boardDownFor = 100;
    mcsim::Dynamics driver(net_, [this](const mcsim::DynamicsChange &c) { log_.add(c, net_); }, options);
    driver.step();
    ASSERT_EQ(net_.board(n.number, SlotAddr{SlotGroup::C, 0})->status, mcsim::kBrdLinkFailure);
    net_.setBoardStatus(n.number, SlotAddr{SlotGroup::C, 0}, 2);  // stopped by a user meanwhile
    driver.stop();
    // At stop the driver puts back only what still shows the state it set itself. The board now
    // has status 2 instead of kBrdLinkFailure, so it is left as the user set it, not returned to
    // kBrdWorking.
    EXPECT_EQ(net_.board(n.number, SlotAddr{SlotGroup::C, 0})->status, 2);
}

// Only the detectors move: boards, spans and calls wait far beyond the run.
mcsim::DynamicsOptions driftOnly(uint32_t seed)
{
    // 100000 lies well beyond the 3000 steps of the longest run that uses these options, while
    // detectorDriftEvery = 1 moves detectors at every step. A test can thus expect DetectorValue
    // changes and nothing else.
    return {.seed = seed, .tick = 1ms, .boardFailEvery = 100000, .spanFlapMin = 100000, .spanFlapMax = 100000,
            .callEvery = 100000, .detectorDriftEvery = 1};
}

TEST_F(DynamicsTest, DetectorsDriftAroundTheirLoadedValuesAcrossThresholdsAndComeBackAtStop)
{
    using Kind = mcsim::DynamicsChange::Kind;
    // Keyed by node, kind and number. The kind is needed because a fan and a temperature detector
    // of one node can have the same number.
    std::map<std::tuple<int, bool, int>, int32_t> loaded;
    for (const auto &n : loaded_)
        for (const bool fan : {false, true})
            for (const mcsim::Detector &d : fan ? n.fanDets : n.tempDets)
                loaded[{n.number, fan, d.no}] = d.value;
    const mcsim::DynamicsOptions options = driftOnly(5);
    mcsim::Dynamics driver(net_, [this](const mcsim::DynamicsChange &c) { log_.add(c, net_); }, options);
    // Steps by hand for a fixed count, so the outcome follows from the seed and not from the
    // machine's load. The run is long enough for every detector to move and for some to cross
    // their thresholds both ways.
    for (int i = 0; i < 3000; ++i)
        driver.step();
    EXPECT_TRUE(log_.consistent());
    std::set<std::tuple<int, bool, int>> moved;
    bool raised = false;
    bool cleared = false;
    for (const auto &c : log_.changes()) {
        ASSERT_EQ(c.kind, Kind::DetectorValue);
        const int32_t from = loaded.at({c.node, c.fan, c.detector});
        // The distance is measured from the loaded value, not from the previous one. Many small
        // moves in the same direction therefore may not add up to more than fanDrift or tempDrift.
        EXPECT_LE(std::abs(c.value - from), c.fan ? options.fanDrift : options.tempDrift);
        moved.insert({c.node, c.fan, c.detector});
        // detectorAlarm tells the current flag on every change, so it would count detectors that
        // were alarmed all along. Only with alarmChanged does it mark a real crossing of the
        // threshold.
        if (c.alarmChanged)
            (c.detectorAlarm ? raised : cleared) = true;
    }
    EXPECT_EQ(moved.size(), loaded.size());  // every detector of the demo moves
    EXPECT_TRUE(raised);
    EXPECT_TRUE(cleared);
    // Confirms that the network differs from the loaded state before the stop. Without this, the
    // equality after stop() would also hold for a driver that had done nothing.
    EXPECT_NE(snapshot(net_.nodes()), snapshot(loaded_));

    // The count before the stop. The log must grow beyond it afterwards, since stop() reports the
    // alarm flags it turns back through the same callback.
    const std::size_t told = log_.changes().size();
    driver.stop();
    // Values and alarm flags as loaded; the flags that come back are told.
    EXPECT_EQ(snapshot(net_.nodes()), snapshot(loaded_));
    EXPECT_GT(log_.changes().size(), told);
    EXPECT_TRUE(log_.consistent());
}

TEST_F(DynamicsTest, LeavesADetectorAloneThatSomeoneElseSet)
{
    mcsim::Node n = loaded_.back();  // one temperature detector
    // Leaves a single detector in the network, so it is certain which one the driver moves and
    // which one has to be overridden.
    n.fanDets.clear();
    ASSERT_EQ(n.tempDets.size(), 1u);
    ASSERT_TRUE(net_.replaceAll({n}, {}, {}));
    // The callback is empty, so this driver reports to nobody. The test reads the network directly
    // instead of the log.
    mcsim::Dynamics driver(net_, {}, driftOnly(3));
    // Steps until the detector first leaves its loaded value, 50 steps at most. A step need not
    // change the value, so a fixed small count would not do, and the limit keeps the loop from
    // running on forever.
    for (int i = 0; i < 50 && net_.node(n.number)->tempDets[0].value == n.tempDets[0].value; ++i)
        driver.step();
    ASSERT_NE(net_.node(n.number)->tempDets[0].value, n.tempDets[0].value);
    ASSERT_TRUE(net_.setDetectorValue(n.number, false, n.tempDets[0].no, 99).has_value());  // a control command
    driver.stop();
    // 99 is neither the loaded value nor the one the driver last set, so the driver no longer
    // treats the detector as its own. Both the value and the alarm flag that 99 raised outlast the
    // stop.
    EXPECT_EQ(net_.node(n.number)->tempDets[0].value, 99);
    EXPECT_EQ(net_.node(n.number)->tempDets[0].alarm, 1);
}

}  // namespace

TEST(Scenario, MotherBoardKeysAndTheDemosMotherBoards)
{
    const mcsim::Scenario s = mcsim::ParseScenario(R"({"nodes": [{"number": 2, "model": "RUV4000", "ip": "10.0.0.2",
        "mb": {"rcspt": [1, 128], "rcsConfigured": 1, "rcs": 128,
               "users": [{"name": "op", "password": "pw", "priority": 2}],
               "sntp": {"server": "10.0.0.9", "interval": 30},
               "net2": {"ip": "10.0.1.2", "netmask": "255.255.255.0"}}}]})",
                                                   "inline");
    const mcsim::Node &n = s.nodes.at(0);
    EXPECT_EQ(n.mb.rcspt[0], 1);
    EXPECT_EQ(n.mb.rcspt[1], 128);
    // The list in the scenario has two entries, and the places after them read 0, which marks them
    // as unused.
    EXPECT_EQ(n.mb.rcspt[2], 0);
    EXPECT_EQ(n.mb.rcsConfigured, 1);
    EXPECT_EQ(n.mb.rcs, 128);
    ASSERT_EQ(n.users.size(), 1u);
    EXPECT_EQ(n.users[0].name, "op");
    EXPECT_EQ(n.users[0].priority, 2);
    // Still the scrambled form at this point, as the node stores it. Unscramble works in place, so
    // it is given a separate buffer and the parsed node stays as it was.
    std::array<uint8_t, 8> clear = n.users[0].pwd;
    uint8_t field[8];
    std::copy(clear.begin(), clear.end(), field);
    ASSERT_TRUE(pwdscramble::Unscramble(field));
    // Comparing as a C string needs a zero after the text within the eight bytes, for which a
    // password of two letters leaves room.
    EXPECT_STREQ(reinterpret_cast<const char *>(field), "pw");
    mcsim::Node copy = n;
    // Type 0 and number 0 stand for the mother board itself, so its SNTP and second port lie in
    // the same settings as those of the slot boards.
    const mcsim::BoardSettings &mb = mcsim::BoardSettingsOf(copy.boardCtl, 2, 0, 0);
    EXPECT_EQ(mb.sntpServer, "10.0.0.9");
    EXPECT_EQ(mb.sntpInterval, 30u);
    EXPECT_EQ(mb.net2Ip, "10.0.1.2");

    for (const char *bad : {R"({"mb": {"users": [{"name": "toolongname1"}]}})", R"({"mb": {"users": [{"name": "a", "password": "12345678"}]}})",
                            R"({"mb": {"rcs": 256}})", R"({"mb": {"colour": 1}})"}) {
        std::string text = std::string(R"({"nodes": [{"number": 2, "model": "RUV4000", "ip": "10.0.0.2", )") + (bad + 1);
        text.pop_back();
        text += "]}";
        EXPECT_THROW(mcsim::ParseScenario(text, "inline"), std::exception) << bad;
    }

    // The shipped demo's RUV6000 and RUV4000 have users, clock lists (the
    // configured source apart from the one in use), SNTP and second ports.
    const mcsim::Scenario demo = mcsim::ReadScenario(ShippedDemo());
    // The number serves both as position in the file and as node number in BoardSettingsOf, so the
    // demo has to keep these two nodes first and numbered 0 and 1.
    for (uint8_t number : {0, 1}) {
        mcsim::Node d = demo.nodes.at(number);
        EXPECT_FALSE(d.users.empty()) << int(number);
        EXPECT_NE(d.mb.rcspt[0], 0) << int(number);
        EXPECT_NE(d.mb.rcs, d.mb.rcsConfigured) << int(number);
        EXPECT_FALSE(mcsim::BoardSettingsOf(d.boardCtl, number, 0, 0).sntpServer.empty()) << int(number);
        EXPECT_FALSE(mcsim::BoardSettingsOf(d.boardCtl, number, 0, 0).net2Ip.empty()) << int(number);
    }
}

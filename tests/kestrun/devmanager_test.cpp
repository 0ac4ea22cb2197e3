// The device model against the in-process stand-in MC: what the pollers
// fill in, what a link loss clears, and that stopping never hangs or aborts.
#include "ruvdevmanager.h"

#include "mc_rig.h"
#include "ruv.h"
#include "ruvconsolehost.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "board_model.h"
#include "mc_model.h"

namespace {

using mcsim::SlotGroup;

// Pause between polling rounds. It is kept small so that several rounds fit into one
// krig::kDeadlineMs wait; IdlePollersStopAtOnce replaces it with a long one.
constexpr int kShortPeriodMs = 40;

// What the device model must show for a node's slots: the MC's table, with
// the fixed PRI/SS7 C-slots of the RUV1000 and RUV300 put in.
std::array<uint8_t, 16> expectedCSlots(const mcsim::Node &node)
{
    // Every slot starts out empty, then the node's own boards go in, then the fixed slots.
    std::array<uint8_t, 16> c;
    c.fill(mcsim::kBrdNone);
    for (const auto &[at, board] : node.boards)
        if (at.group == SlotGroup::C)
            c[at.index] = board.type;
    // This comes after the board loop, so a fixed entry wins over a board listed in the same slot.
    // A kRuv1000 node therefore always shows kBrdPri in C-slot 4 and kBrdSs7 in C-slot 5, while a
    // kRuv300 node has them one slot higher; other node types keep the plain table.
    if (node.type == mcsim::kRuv1000) {
        c[4] = mcsim::kBrdPri;
        c[5] = mcsim::kBrdSs7;
    } else if (node.type == mcsim::kRuv300) {
        c[5] = mcsim::kBrdPri;
        c[6] = mcsim::kBrdSs7;
    }
    return c;
}

class DevManager : public ::testing::Test {
protected:
    void SetUp() override
    {
        krig::McRig::useFreshLogDir("devmanager");
        manager = std::make_unique<CRuvDevManager>();
        manager->setPollPeriodMs(kShortPeriodMs);
    }

    // The manager is already gone when a test has reset it itself, as the last one does. Otherwise
    // the pollers are stopped before the disconnect, so that none of them is still polling while
    // the link is taken down.
    void TearDown() override
    {
        if (!manager)
            return;
        manager->stopThreads();
        manager->disconnectFromMc();
        manager.reset();
    }

    // The address must be set before connectToMc, which fails on port 0 (see ConnectResults). The
    // flag comes last because polling starts only when it is raised on an initialised library. A
    // failed ASSERT leaves just this helper, so the flag stays down and the calling test runs on.
    void connect()
    {
        manager->setMcAddress(rig.host(), rig.port());
        ASSERT_EQ(manager->connectToMc(1), 1);
        manager->SetMcConnectFlg(true);
    }

    // Reaches through the manager, so it must not be used once a test has reset the manager.
    CRuvNodeInfo &info() { return *manager->nodeInfo; }

    // True once every node of the network shows in the records with its
    // boards, and nodes the MC does not have read absent.
    bool showsNetwork()
    {
        // One copy serves both loops, so the two judge the same set of nodes.
        const auto nodes = rig.mc.network().nodes();
        bool present[8] = {};
        for (const mcsim::Node &n : nodes) {
            present[n.number] = true;
            // Record and board table are two separate snapshots and a poll may land between them.
            // A mismatch can thus be temporary, which is why the tests call this from waitFor.
            const MODULE_INFO rec = info().nodeSnapshot(n.number);
            const NODE_BOARD_INFO t = info().boardSnapshot(n.number);
            const auto c = expectedCSlots(n);
            if (!rec.exist || rec.type != n.type || n.ip != rec.ip || !t.exist || t.cNode != n.number
                || std::memcmp(t.cSlotType, c.data(), c.size()) != 0)
                return false;
        }
        // The first loop cannot notice a record left over for a node the MC does not have; this
        // one does.
        for (unsigned char n = 0; n < 8; ++n)
            if (!present[n] && info().nodeSnapshot(n).exist)
                return false;
        return true;
    }

    // The flag picks both the table and the type expected in it: 4 for the PRD table, 3 for the
    // M3GC table. Every field must match, so a record that is only partly filled does not count as
    // shown.
    bool unitShown(bool prd, const mcsim::Unit &u)
    {
        const MODULE_INFO rec = prd ? info().prdSnapshot(u.number) : info().m3gcSnapshot(u.number);
        return rec.exist == 1 && rec.st == u.state && u.ip == rec.ip && rec.port == static_cast<int>(u.port)
               && rec.type == (prd ? 4 : 3);
    }

    // One line per node: record and table state, for failure messages.
    std::string describe()
    {
        // GoogleTest evaluates the streamed message only on failure, after the wait has ended, so
        // the text shows the state at that moment and not at the last check.
        std::string out;
        for (unsigned char n = 0; n < 8; ++n) {
            const NODE_BOARD_INFO t = info().boardSnapshot(n);
            out += "node " + std::to_string(n) + ": exist " + std::to_string(info().nodeSnapshot(n).exist)
                   + ", table exist " + std::to_string(t.exist) + ", mb " + std::to_string(t.mbStatus) + ", C0 "
                   + std::to_string(t.cSlotType[0]) + "\n";
        }
        return out;
    }

    // 255 is the cleared value of a slot type and of the mother board status. Of the slots, C-slot
    // 0 is taken as the sample. Units are left out on purpose, since they outlive a link closed by
    // the MC.
    bool everythingReset()
    {
        for (unsigned char n = 0; n < 8; ++n) {
            const NODE_BOARD_INFO t = info().boardSnapshot(n);
            if (info().nodeSnapshot(n).exist || t.exist || t.cSlotType[0] != 255 || t.mbStatus != 255)
                return false;
        }
        return true;
    }

    // Declared before the manager, so it is destroyed after it: the manager never outlives the MC
    // it talks to.
    krig::McRig rig;
    std::unique_ptr<CRuvDevManager> manager;
};

// connectToMc alone initialises the library. Without SetMcConnectFlg(true) the pollers have no
// link to work on, so the records must still hold their cleared values.
TEST_F(DevManager, BeforeTheFirstLinkOkEveryRecordReadsAbsent)
{
    manager->setMcAddress(rig.host(), rig.port());
    ASSERT_EQ(manager->connectToMc(1), 1);

    struct Table {
        // A pointer to the snapshot method lets one loop check all three tables.
        MODULE_INFO (CRuvNodeInfo::*snapshot)(unsigned char) const;
        int count;
        // Type of an absent record: nodes read 255, while units keep the fixed type of their table
        // (3 or 4) even when absent.
        unsigned char type;
    };
    const Table tables[] = {
        {&CRuvNodeInfo::nodeSnapshot, 8, 255},
        {&CRuvNodeInfo::m3gcSnapshot, 32, 3},
        {&CRuvNodeInfo::prdSnapshot, 32, 4},
    };
    for (const Table &t : tables) {
        for (int i = 0; i < t.count; ++i) {
            const MODULE_INFO rec = (info().*t.snapshot)(static_cast<unsigned char>(i));
            EXPECT_EQ(rec.exist, 0);
            EXPECT_EQ(rec.type, t.type);
            EXPECT_EQ(rec.st, 255);
            EXPECT_STREQ(rec.ip, "");
            EXPECT_EQ(rec.port, 0);
            EXPECT_NE(rec.lock, nullptr);
        }
    }
    for (unsigned char n = 0; n < 8; ++n) {
        const NODE_BOARD_INFO t = info().boardSnapshot(n);
        EXPECT_EQ(t.exist, 0);
        for (unsigned char type : t.cSlotType)
            EXPECT_EQ(type, 255);
        for (unsigned char type : t.rSlotType)
            EXPECT_EQ(type, 255);
        for (unsigned char type : t.tSlotType)
            EXPECT_EQ(type, 255);
        EXPECT_EQ(t.slot2Type, 255);
        for (const auto &module : t.signalLevel)
            for (signed char level : module)
                EXPECT_EQ(level, 0);
    }
}

TEST_F(DevManager, PollersFillNodesUnitsAndBoards)
{
    // The two units differ in number, state, address and port, so a mix-up of the tables would
    // show. Number 31 is also the last valid index of the 32 entries.
    const mcsim::Unit prd{5, mcsim::kNodeActive, "10.1.1.5", 7000};
    const mcsim::Unit m3gc{31, mcsim::kNodeDeactivated, "10.1.2.31", 7100};
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::Prd, prd));
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::M3gc, m3gc));
    connect();

    ASSERT_TRUE(krig::waitFor([&] { return showsNetwork(); }, krig::kDeadlineMs));
    ASSERT_TRUE(krig::waitFor([&] { return unitShown(true, prd) && unitShown(false, m3gc); }, krig::kDeadlineMs));
    EXPECT_FALSE(info().prdSnapshot(0).exist);
    // 5 is the number of the PRD unit, so this fails if a PRD answer is written into the M3GC
    // table.
    EXPECT_FALSE(info().m3gcSnapshot(5).exist);

    // Every fitted board's status and the mother board's come from the MC.
    ASSERT_TRUE(krig::waitFor([&] {
        // showsNetwork compares slot types only, so the statuses need a wait of their own.
        for (const mcsim::Node &n : rig.mc.network().nodes()) {
            const NODE_BOARD_INFO t = info().boardSnapshot(n.number);
            if (t.mbStatus != n.boardCtl.mbStatus)
                return false;
            for (const auto &[at, board] : n.boards) {
                if (at.group == SlotGroup::C && t.cSlotStatus[at.index] != board.status)
                    return false;
                if (at.group == SlotGroup::R && t.rSlotStatus[at.index] != board.status)
                    return false;
            }
        }
        return true;
    }, krig::kDeadlineMs));

    for (const mcsim::Node &n : rig.mc.network().nodes()) {
        SCOPED_TRACE(n.number);
        const NODE_BOARD_INFO t = info().boardSnapshot(n.number);
        const mcsim::SlotTable table = *rig.mc.network().slotTable(n.number);
        EXPECT_EQ(0, std::memcmp(t.rSlotType, table.r.data(), table.r.size()));
        EXPECT_EQ(0, std::memcmp(t.tSlotType, table.t.data(), table.t.size()));
        EXPECT_EQ(t.slot2Type, table.slot2);
        EXPECT_EQ(t.rNode, n.number);
        EXPECT_EQ(t.tNode, n.number);
        // The subtype is filled for M3G boards only; a slot that is empty or holds another board
        // must read 255.
        for (int c = 0; c < 16; ++c) {
            const auto it = n.boards.find({SlotGroup::C, static_cast<uint8_t>(c)});
            const bool m3g = it != n.boards.end() && it->second.type == mcsim::kBrdM3g;
            EXPECT_EQ(t.m3gSubType[c], m3g ? it->second.subtype : 255) << "C-slot " << c;
        }
    }
}

TEST_F(DevManager, FixedSignallingSlotsAreAskedForTheirStatus)
{
    // Every status answer says 7, so a fixed slot holding 7 was asked.
    rig.mc.script({.mt = mcsim::kMtGetHdStatus, .body = mcsim::Bytes{7}});
    connect();
    struct Case {
        uint8_t nodeType;
        int slot;
        unsigned char type;
    };
    const Case cases[] = {
        {mcsim::kRuv1000, 4, 3}, {mcsim::kRuv1000, 5, 4}, {mcsim::kRuv300, 5, 3}, {mcsim::kRuv300, 6, 4},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(testing::Message() << "node type " << int(k.nodeType) << " slot " << k.slot);
        // Looks for a node of the wanted type whose board list leaves the slot empty, so that the
        // type shown there can come only from the fixed entry. 255 marks that none was found.
        uint8_t number = 255;
        for (const mcsim::Node &n : rig.mc.network().nodes())
            if (n.type == k.nodeType && !n.boards.count({SlotGroup::C, static_cast<uint8_t>(k.slot)}))
                number = n.number;
        ASSERT_NE(number, 255) << "the demo has no such node with that slot empty";
        EXPECT_TRUE(krig::waitFor([&] {
            const NODE_BOARD_INFO t = info().boardSnapshot(number);
            return t.cSlotType[k.slot] == k.type && t.cSlotStatus[k.slot] == 7;
        }, krig::kDeadlineMs));
    }
}

TEST_F(DevManager, BoardAndMotherBoardFailuresShow)
{
    connect();
    ASSERT_TRUE(krig::waitFor([&] { return showsNetwork(); }, krig::kDeadlineMs));
    const mcsim::SlotAddr dsp{SlotGroup::C, 0};
    const mcsim::SlotAddr pri{SlotGroup::R, 0};
    // The changes are made after the first fill, so passing needs a later poll that overwrites
    // values already shown.
    ASSERT_TRUE(rig.mc.network().setBoardStatus(0, dsp, mcsim::kBrdLinkFailure));
    ASSERT_TRUE(rig.mc.network().setBoardStatus(0, pri, 3));
    ASSERT_TRUE(rig.mc.network().updateNode(1, [](mcsim::Node &n) { n.boardCtl.mbStatus = 5; }));

    EXPECT_TRUE(krig::waitFor([&] {
        unsigned char c = 0, r = 0, mb = 0;
        // Three paths of the lookup: C-slot 0 of node 0 holds the DSP and answers directly; for
        // PRI the type of C-slot 0 does not match, so R-slot 0 answers; type 0 asks for the mother
        // board of node 1.
        return manager->lookupBoardStatus(0, 0, mcsim::kBrdDsp, &c) == 0 && c == mcsim::kBrdLinkFailure
               && manager->lookupBoardStatus(0, 0, mcsim::kBrdPri, &r) == 0 && r == 3
               && manager->lookupBoardStatus(1, 0, 0, &mb) == 0 && mb == 5;
    }, krig::kDeadlineMs));
}

TEST_F(DevManager, LinkFlagDownResetsEverything)
{
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::Prd, {2, 2, "10.0.0.2", 1}));
    connect();
    ASSERT_TRUE(krig::waitFor([&] { return showsNetwork() && info().prdSnapshot(2).exist; }, krig::kDeadlineMs));
    // The connected mark drops within the call, while the records are given time to clear. Unlike
    // a link closed by the MC, this also clears the units.
    manager->SetMcConnectFlg(false);
    EXPECT_EQ(manager->mcConnected.load(), 0);
    EXPECT_TRUE(krig::waitFor([&] { return everythingReset() && !info().prdSnapshot(2).exist; }, krig::kDeadlineMs));
}

TEST_F(DevManager, LinkClosedByTheMcClearsNodesButKeepsUnits)
{
    const mcsim::Unit prd{2, 2, "10.0.0.2", 1};
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::Prd, prd));
    connect();
    ASSERT_TRUE(krig::waitFor([&] { return showsNetwork() && unitShown(true, prd); }, krig::kDeadlineMs));
    // The flag stays up (nobody tells the model): the failing node list
    // clears nodes and boards, a failing unit list keeps the units. A call
    // under way when the link drops ends at its time-out: keep that short.
    OAM_sr_settimeout(1000);
    // Refusing comes before closing; the other way round, a new connection could get in between
    // and the node list would succeed again.
    rig.mc.refuseConnections(true);
    for (mcsim::ConnId c : rig.mc.connections())
        rig.mc.closeNow(c);
    EXPECT_TRUE(krig::waitFor([&] { return everythingReset(); }, krig::kDeadlineMs)) << describe();
    // Checked after the nodes have cleared, so the failed polls have had their effect and the unit
    // is still shown.
    EXPECT_TRUE(unitShown(true, prd));
}

TEST_F(DevManager, DisconnectClearsAtOnceButKeepsTheLinkFlag)
{
    connect();
    ASSERT_TRUE(krig::waitFor([&] { return showsNetwork(); }, krig::kDeadlineMs));
    manager->stopThreads();  // no poller refills between the call and the checks
    EXPECT_EQ(manager->disconnectFromMc(), 0);
    EXPECT_STREQ(manager->mcIp, "");
    EXPECT_EQ(manager->mcPort, 0);
    EXPECT_EQ(manager->apiInitialised.load(), 0);
    EXPECT_EQ(manager->mcConnected.load(), 0);
    // linkUp and mcConnected are separate states: the disconnect clears the second and leaves the
    // first as it was.
    EXPECT_EQ(info().linkUp.load(), 1);
    EXPECT_TRUE(everythingReset());
}

TEST_F(DevManager, RefreshAllRunsOnTheCallersThread)
{
    const mcsim::Unit m3gc{4, 2, "10.0.3.4", 9};
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::M3gc, m3gc));
    connect();
    ASSERT_TRUE(krig::waitFor([&] { return showsNetwork(); }, krig::kDeadlineMs));
    manager->stopThreads();
    // With the pollers ended and the records wiped, whatever shows up afterwards was put there by
    // refreshAll itself. That is also why the checks below need no wait.
    info().resetAllRecords();
    ASSERT_FALSE(info().nodeSnapshot(0).exist);
    manager->refreshAll();
    for (const mcsim::Node &n : rig.mc.network().nodes())
        EXPECT_TRUE(info().nodeSnapshot(n.number).exist) << int(n.number);
    EXPECT_TRUE(unitShown(false, m3gc));
}

TEST_F(DevManager, ConnectResults)
{
    manager->setMcAddress(rig.host(), 0);
    EXPECT_EQ(manager->connectToMc(1), -1);
    EXPECT_EQ(manager->apiInitialised.load(), 0);
    // The manager notes the link-OK in mcConnected even though connectToMc has failed, but linkUp
    // also needs the initialised library and stays 0.
    manager->SetMcConnectFlg(true);
    EXPECT_EQ(manager->mcConnected.load(), 1);
    EXPECT_EQ(info().linkUp.load(), 0) << "no polling without an initialised library";

    connect();
    EXPECT_EQ(info().linkUp.load(), 1);
    // Already initialised: Telvord answers 0, the manager 1, and the
    // connected mark waits for the next link-OK.
    EXPECT_EQ(manager->connectToMc(1), 1);
    EXPECT_EQ(manager->mcConnected.load(), 0);
}

TEST_F(DevManager, AddressIsCutToItsField)
{
    // 40 characters go in and 31 remain, ahead of the terminating zero. The port keeps its low 16
    // bits: 0x12345 becomes 0x2345, which is 9029.
    const std::string longIp(40, '7');
    manager->setMcAddress(longIp.c_str(), 0x12345);
    EXPECT_EQ(std::strlen(manager->mcIp), 31u);
    EXPECT_EQ(manager->mcPort, 0x2345);
}

TEST_F(DevManager, TemperaturesAndThresholds)
{
    ASSERT_TRUE(rig.mc.network().updateNode(0, [](mcsim::Node &n) {
        for (uint8_t i = 0; i < 6; ++i)  // more than the block holds
            n.tempDets.push_back({i, 70 + i, 50 + i, 0, -5 + i});
    }));
    ASSERT_TRUE(rig.mc.network().updateNode(1, [](mcsim::Node &n) {
        n.tempDets.push_back({3, 60, 40, 0, 33});
        n.boardCtl.mbStatus = 3;  // not working: no thresholds read
    }));
    connect();
    // Thresholds are read only for a node whose mother board works, so both statuses must have
    // arrived before refreshTempAlarmCfgs is called: 4 for node 0, 3 for node 1.
    ASSERT_TRUE(krig::waitFor([&] {
        return showsNetwork() && info().boardSnapshot(0).mbStatus == 4 && info().boardSnapshot(1).mbStatus == 3;
    }, krig::kDeadlineMs));

    // This only leaves a request; a poller does the reading and sets tempRefreshRequested back to
    // 0, hence the wait on that field.
    manager->requestTemperatureRefresh();
    ASSERT_TRUE(krig::waitFor([&] {
        return info().tempRefreshRequested.load() == 0 && info().temperatureSnapshot(1).valid;
    }, krig::kDeadlineMs));
    const NODE_TEMP_INFO t0 = info().temperatureSnapshot(0);
    EXPECT_EQ(t0.valid, 1);
    ASSERT_EQ(t0.count, 4);
    // Six detectors were given and the first four are kept, in order. Their temperatures run from
    // -5 to -2, so a lost sign would show too.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t0.values[i].TempDetNo, i);
        EXPECT_EQ(static_cast<int>(t0.values[i].CurrTemp), -5 + i);
    }
    // Node 1 delivers its temperature although its mother board is not working; only the
    // thresholds depend on that status.
    EXPECT_EQ(static_cast<int>(info().temperatureSnapshot(1).values[0].CurrTemp), 33);
    EXPECT_EQ(info().temperatureSnapshot(6).valid, 0) << "absent node";
    // The caller gets the model's own array, not a copy.
    EXPECT_EQ(manager->temperatureData(), info().temperatures);

    const NODE_TEMP_ALARM_CFG *cfgs = manager->refreshTempAlarmCfgs();
    ASSERT_EQ(cfgs, info().tempAlarmCfgs);
    EXPECT_EQ(cfgs[0].valid, 1);
    EXPECT_EQ(cfgs[0].count, 4) << "never more than the block holds";
    // Detector 2 was given 70 + 2 and 50 + 2, so 72 and 52 show that the two thresholds are not
    // swapped.
    EXPECT_EQ(static_cast<int>(cfgs[0].cfgs[2].OverHeat), 72);
    EXPECT_EQ(static_cast<int>(cfgs[0].cfgs[2].NormalTemp), 52);
    EXPECT_EQ(cfgs[1].valid, 0) << "mother board not working";
    EXPECT_EQ(cfgs[7].valid, 0) << "absent node";
}

TEST_F(DevManager, OutOfRangeIndexesGiveTheFirstEntry)
{
    // The test writes to the records without a lock, so no poller may be running.
    manager->stopThreads();
    CRuvNodeInfo &n = info();
    // Marker values: a snapshot taken with a bad index must bring back exactly these from entry 0.
    n.nodes[0].st = 42;
    n.prds[0].port = 4242;
    struct Case {
        const void *got;
        const void *want;
    };
    // Covers both sides of each limit: 7 is the last node and 31 the last unit, while 8 and 32
    // already fall back to entry 0.
    const Case cases[] = {
        {n.nodeRecord(9), &n.nodes[0]},          {n.nodeRecord(255), &n.nodes[0]},
        {n.nodeRecord(7), &n.nodes[7]},          {n.boardRecord(8), &n.boardInfo->tables[0]},
        {n.boardRecord(3), &n.boardInfo->tables[3]}, {n.prdRecord(32), &n.prds[0]},
        {n.prdRecord(31), &n.prds[31]},          {n.m3gcRecord(32), &n.m3gcs[0]},
        {n.m3gcRecord(12), &n.m3gcs[12]},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.got, c.want);
    EXPECT_EQ(n.nodeSnapshot(9).st, 42);
    EXPECT_EQ(n.prdSnapshot(200).port, 4242);
}

TEST_F(DevManager, SignalQualityBounds)
{
    manager->stopThreads();
    CRuvBoardInfo &b = *info().boardInfo;
    struct Case {
        unsigned char node, board, channel;
        bool stored;
    };
    // Valid are nodes 0 to 7, boards 0 to 29 and channels 0 to 3. Each refused case breaks just
    // one of these limits by one.
    const Case cases[] = {
        {2, 29, 3, true}, {0, 0, 0, true}, {8, 0, 0, false}, {2, 30, 0, false}, {2, 0, 4, false},
    };
    signed char level = -60;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.node) << "/" << int(c.board) << "/" << int(c.channel));
        // All eight tables are compared, so a refused call that writes into a neighbouring node or
        // field is noticed as well.
        NODE_BOARD_INFO before[8];
        std::memcpy(before, b.tables, sizeof before);
        // The level drops by one for each case, starting at -61, so a value stored by an earlier
        // case cannot pass for the current one.
        b.setSignalQuality(c.node, c.board, c.channel, --level);
        if (c.stored) {
            EXPECT_EQ(b.tables[c.node].sqNode, c.node);
            EXPECT_EQ(b.signalQuality(c.node, c.board)[c.channel], level);
        } else {
            EXPECT_EQ(0, std::memcmp(before, b.tables, sizeof before));
        }
    }
    // Reading out of range gives a null pointer here, not the first entry as the record lookups
    // do, so callers must check the result.
    EXPECT_EQ(b.signalQuality(0, 30), nullptr);
    EXPECT_EQ(b.signalQuality(8, 0), nullptr);
}

TEST_F(DevManager, SignalLevelsSurviveBoardRefreshes)
{
    connect();
    ASSERT_TRUE(krig::waitFor([&] { return showsNetwork(); }, krig::kDeadlineMs));
    info().boardInfo->setSignalQuality(3, 1, 2, -71);
    // The call count serves as the clock: 40 further calls show that the pollers kept working
    // after the level was stored.
    const unsigned long calls = manager->telvordCallCount();
    ASSERT_TRUE(krig::waitFor([&] { return manager->telvordCallCount() > calls + 40; }, krig::kDeadlineMs));
    EXPECT_EQ(info().boardSnapshot(3).signalLevel[1][2], -71);
}

TEST_F(DevManager, LookupBoardStatusPrecedence)
{
    manager->stopThreads();
    CRuvNodeInfo &n = info();
    // The state is built by hand, without a connection. Slots not set here keep the empty type
    // 255.
    n.nodes[1].exist = 1;
    NODE_BOARD_INFO &t = n.boardInfo->tables[1];
    t.mbStatus = 4;
    t.cSlotType[2] = 3;  // PRI in C-slot 2
    t.cSlotStatus[2] = 7;
    t.rSlotType[2] = 4;  // SS7 in R-slot 2
    t.rSlotStatus[2] = 5;
    t.cSlotType[9] = 1;
    t.cSlotStatus[9] = 2;
    n.boardInfo->tables[0].mbStatus = 9;  // node 0 absent

    struct Case {
        unsigned char node, slot;
        // Signed, so that -1 can be passed: it has the same bits as the 255 stored in an empty
        // slot and must still not match it.
        signed char type;
        int rc;
        unsigned char status;  // 99: untouched
    };
    const Case cases[] = {
        {1, 9, 0, 0, 4},      // the mother board whatever the slot
        {1, 200, 0, 0, 4},
        {1, 2, 3, 0, 7},      // C-slot of that type
        {1, 2, 4, 0, 5},      // C-slot 2 holds another type: the R-slot
        {1, 9, 1, 0, 2},
        {1, 9, 4, -1, 99},    // R-slots stop at 3
        {1, 16, 3, -1, 99},
        {1, 3, -1, -1, 99},   // -1 never matches an empty slot
        {0, 0, 0, -1, 99},    // absent node
        {9, 0, 0, -1, 99},    // beyond 7 reads node 0
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.node) << "/" << int(c.slot) << "/" << int(c.type));
        // 99 occurs nowhere in the tables, so finding it afterwards proves that a failed lookup
        // left the caller's variable alone.
        unsigned char status = 99;
        EXPECT_EQ(manager->lookupBoardStatus(c.node, c.slot, c.type, &status), c.rc);
        EXPECT_EQ(status, c.status);
    }
    // Once node 0 exists, the same call for node 9 succeeds and returns node 0's status 9, which
    // shows that the earlier -1 came from the absent node and not from the index.
    n.nodes[0].exist = 1;
    unsigned char status = 99;
    EXPECT_EQ(manager->lookupBoardStatus(9, 0, 0, &status), 0);
    EXPECT_EQ(status, 9);
}

TEST_F(DevManager, BoardStatusWithoutConsoleHost)
{
    // Precondition of the test: no console host has been set up in this process.
    ASSERT_EQ(consoleHost(), nullptr);
    struct Case {
        unsigned char in, out;
    };
    // The result is -1 both times, but a status of 255 is turned into 0 while 4 is left as it is.
    // Callers must therefore go by the return value, not by the status.
    for (const Case c : {Case{255, 0}, Case{4, 4}}) {
        unsigned char status = c.in;
        EXPECT_EQ(getBoardStatus(0, 0, 0, &status), -1);
        EXPECT_EQ(status, c.out);
    }
}

TEST_F(DevManager, IdlePollersStopAtOnce)
{
    manager->setPollPeriodMs(60000);  // a sleep that must be cut short
    EXPECT_TRUE(manager->stopThreads(2000));
    EXPECT_TRUE(info().isFinished());
    EXPECT_TRUE(info().boardInfo->isFinished());
    // After a stop in time the manager remains the parent; only pollers that overrun the bound are
    // detached, as the next test shows.
    EXPECT_EQ(info().parent(), manager.get());
    EXPECT_TRUE(manager->stopThreads(0)) << "a second call finds them ended";
}

TEST_F(DevManager, StopWhileAPollWaitsOnASilentMc)
{
    OAM_sr_settimeout(20000);  // longer than any wait below: only the shutdown ends the call
    rig.mc.script({.mt = mcsim::kMtGetPrd, .silent = true});
    // Taken before connecting, so the wait below counts only requests recorded from here on.
    const std::size_t from = rig.mc.recorder().size();
    connect();
    // The request must have reached the MC before the stop; otherwise the poller might be idle and
    // end in time, and the test would prove nothing.
    ASSERT_TRUE(rig.mc.recorder()
                    .waitForRecord({.kind = mcsim::RecordKind::Received, .conn = mcsim::kAnyConn, .mt = mcsim::kMtGetPrd, .sn = std::nullopt, .from = from},
                                   std::chrono::seconds(10))
                    .has_value());

    EXPECT_FALSE(manager->stopThreads(300));
    // Kept in a local because info() goes through the manager, which is reset below while this
    // object lives on.
    CRuvNodeInfo *const stuck = manager->nodeInfo;
    // Still inside the call: stopThreads returned at its bound instead of
    // waiting for it.
    EXPECT_FALSE(stuck->isFinished());
    EXPECT_EQ(stuck->parent(), nullptr) << "left behind, not destroyed";

    manager.reset();  // must not abort with a running thread
    // The result is the number of detached pairs still held: 1 while the call hangs, 0 after the
    // shutdown has ended it.
    EXPECT_EQ(CRuvDevManager::reapDetachedPollers(0), 1) << "kept while it runs";
    // Shutting Telvord down ends the call at once; then the pair is deleted.
    EXPECT_EQ(CRuvDevManager::reapDetachedPollers(5000, true), 0);
}

}  // namespace

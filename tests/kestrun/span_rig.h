// The span watchers against the stand-in MC: Telvord linked to an in-process
// mcsim, and a device model whose pollers are stopped so the test writes the
// nodes and slots the watchers read.
#ifndef KESTRUN_TESTS_SPAN_RIG_H
#define KESTRUN_TESTS_SPAN_RIG_H

#include <gtest/gtest.h>

#include <QMutexLocker>
#include <QWidget>

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>

#include <telvord.h>

#include "families.h"
#include "mc_rig.h"
#include "ruv.h"
#include "ruvdevmanager.h"

namespace krig {

// Telvord's board cache reports the fibre board type of node n. The cache
// polls the MC once a node list was asked for, as the device model does
// every second.
inline bool waitForFiberType(int n, uint8_t type)
{
    int32_t count = 0;
    I_NODE_INFO_EX nodes[8];
    OAM_mc_getallnode(&count, nodes, 0);
    return waitFor([n, type] {
        uint8_t fiber = 0;
        return OAM_com_chkbrdexistEx(n, &fiber, 0) == 0 && fiber == type;
    });
}

// A node of a device model whose pollers are stopped: MC node type, state,
// and slot board types (T-slot, R-slot and C-slot index to BRD_TYPE; the
// T-slots and R-slots not named empty, the C-slots named only set).
inline void putModelNode(CRuvDevManager &manager, int n, unsigned char type, unsigned char state,
                         const std::map<int, unsigned char> &tSlots, const std::map<int, unsigned char> &rSlots,
                         const std::map<int, unsigned char> &cSlots = {})
{
    {
        QMutexLocker lock(&manager.nodeInfo->recordsMutex);
        MODULE_INFO &rec = manager.nodeInfo->nodes[n];
        rec.exist = 1;
        rec.type = type;
        rec.st = state;
    }
    QMutexLocker lock(&manager.nodeInfo->boardInfo->tablesMutex);
    NODE_BOARD_INFO &t = manager.nodeInfo->boardInfo->tables[n];
    t.exist = 1;
    std::memset(t.tSlotType, 255, sizeof t.tSlotType);
    std::memset(t.rSlotType, 255, sizeof t.rSlotType);
    for (const auto &[slot, board] : tSlots)
        t.tSlotType[slot] = board;
    for (const auto &[slot, board] : rSlots)
        t.rSlotType[slot] = board;
    for (const auto &[slot, board] : cSlots)
        t.cSlotType[slot] = board;
}

// Node n of mcsim's network in the device model as the pollers publish it
// (the RUV1000 and RUV300 signalling boards in their fixed C-slots).
inline void putMcNode(CRuvDevManager &manager, const mcsim::Network &network, uint8_t n, unsigned char state)
{
    const auto node = network.node(n);
    const auto table = network.slotTable(n);
    ASSERT_TRUE(node && table);
    std::map<int, unsigned char> t, r, c;
    for (std::size_t i = 0; i < table->t.size(); ++i)
        t[int(i)] = table->t[i];
    for (std::size_t i = 0; i < table->r.size(); ++i)
        r[int(i)] = table->r[i];
    unsigned char cSlots[16];
    std::copy(table->c.begin(), table->c.end(), cSlots);
    CRuvBoardInfo::placeFixedSignallingBoards(node->type, cSlots);
    for (int i = 0; i < 16; ++i)
        c[i] = cSlots[i];
    putModelNode(manager, n, node->type, state, t, r, c);
}

class SpanRigTest : public ::testing::Test {
protected:
    explicit SpanRigTest(const char *tag) : tag_(tag) {}

    void SetUp() override
    {
        setMainWindowParent(&hiddenParent);
        McRig::useFreshLogDir(tag_);
        ASSERT_TRUE(manager.stopThreads());
    }

    // Links Telvord to mcsim. Set mcsim up first: Telvord's board cache
    // (fibre board type) is read when the link comes up.
    void connectMc()
    {
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        ASSERT_TRUE(waitFor([] { return OAM_sr_waitevt(20) == 0 && OAM_sr_getevttype() == EVT_MC_LINKOK; }));
    }

    void TearDown() override
    {
        OAM_Api_Uninit();
        setMainWindowParent(nullptr);
    }

    static bool waitForFiberType(int n, uint8_t type) { return krig::waitForFiberType(n, type); }

    void setNode(int n, unsigned char type, unsigned char state, const std::map<int, unsigned char> &tSlots,
                 const std::map<int, unsigned char> &rSlots = {}, const std::map<int, unsigned char> &cSlots = {})
    {
        putModelNode(manager, n, type, state, tSlots, rSlots, cSlots);
    }

    // Changes mcsim's node n.
    void mcNode(int n, const std::function<void(mcsim::Node &)> &change)
    {
        ASSERT_TRUE(rig.mc.network().updateNode(static_cast<uint8_t>(n), change));
    }

    size_t received(uint16_t mt) const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mt;
        return rig.mc.recorder().count(match);
    }

    QWidget hiddenParent;
    McRig rig;
    CRuvDevManager manager;

private:
    const char *tag_;
};

}  // namespace krig

#endif

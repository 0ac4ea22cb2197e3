// The scheme dialogs against the stand-in MC: a main window (for the
// message log), Telvord linked to mcsim serving the shipped demo network,
// and the main window's device model with its pollers stopped, so each
// test says which boards node 0 has. Requests are read back from mcsim's
// recorder as short texts, in the order they came.
#ifndef KESTRUN_TESTS_SCHEME_RIG_H
#define KESTRUN_TESTS_SCHEME_RIG_H

#include <QCoreApplication>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <telvord.h>

#include "families.h"
#include "ruvdevmanager.h"
#include "scenario.h"
#include "widgets/ruvmcgate.h"
#include "span_rig.h"
#include "window_rig.h"
#include "wire_rig.h"

namespace krig {

// Request types of the scheme chains.
enum SchemeMt : uint16_t {
    kMtSpanCfg = 0x1435,
    kMtSpanActive = 0x143D,
    kMtStack = 0x14A0,
    kMtLinkSet = 0x14A2,
    kMtLink = 0x14A4,
    kMtCic = 0x14A8,
    kMtSs7Active = 0x14AC,
    kMtRouteSet = 0x14B2,
    kMtRoute = 0x14B4,
    kMtLowPathOn = 0x14ED,
    kMtLowPathOff = 0x14EE,
    kMtAddDch = 0x1450,
    kMtActiveDch = 0x1454,
};

// One scheme request as a short text: what it writes and where.
//   "span-off 0.1.2", "span-cfg 0.1.2 cv1", "span-on 0.1.2" (node.board.span)
//   "lp-off 0.0.56", "lp-on 0.0.56" (node.fibre.path), "fiber-info 0"
//   "stack 0.1.0 opc1 len2" (node.ss7 board.stack), "linkset 0.1.0.0 apc2",
//   "link 0.1.0.0 id0 ch0.1.0.16", "routeset 0.1.0 dpc2 rta1", "route 0.1.0.0",
//   "cic 0.1.0 id8 dpc2 base1 on0.1.0", "activate 0.1.0"
//   "dch-add 0.0 1.2 nf0", "dch-on 0.0 1.2" (node.pri board, board.span)
inline std::string describeRequest(const mcsim::Frame &f)
{
    mcsim::Reader r(f.body());
    const auto n = [](unsigned v) { return std::to_string(v); };
    const auto dotted = [&](std::initializer_list<unsigned> v) {
        std::string out;
        for (unsigned x : v) {
            if (!out.empty())
                out += '.';
            out += n(x);
        }
        return out;
    };
    switch (f.mt) {
        case kMtSpanCfg: {
            r.u8();  // one item
            const unsigned node = r.u8(), board = r.u8(), span = r.u8();
            // E1 on the wire: type, law, coding, errchecking, linetype, cv,
            // the record's last byte, signalling mode.
            const auto cfg = r.bytes(8);
            return "span-cfg " + dotted({node, board, span}) + " cv" + n(cfg.size() == 8 ? cfg[5] : 255);
        }
        case kMtSpanActive: {
            const unsigned node = r.u8(), board = r.u8(), span = r.u8();
            return std::string(r.u8() ? "span-on " : "span-off ") + dotted({node, board, span});
        }
        case kMtLowPathOn:
        case kMtLowPathOff: {
            const unsigned node = r.u8();
            const unsigned path = r.u16();
            const unsigned fibre = r.u8();
            return std::string(f.mt == kMtLowPathOn ? "lp-on " : "lp-off ") + dotted({node, fibre, path});
        }
        case kMtFiberInfo:
            return "fiber-info " + n(r.u8());
        default:
            break;
    }
    const unsigned node = r.u8(), board = r.u8();
    switch (f.mt) {
        case kMtStack: {
            const unsigned stack = r.u8();
            const int32_t opc = r.i32();
            return "stack " + dotted({node, board, stack}) + " opc" + std::to_string(opc) + " len" + n(r.u8());
        }
        case kMtLinkSet: {
            const unsigned stack = r.u8(), id = r.u8();
            return "linkset " + dotted({node, board, stack, id}) + " apc" + std::to_string(r.i32());
        }
        case kMtLink: {
            const unsigned stack = r.u8(), set = r.u8();
            const auto rec = r.bytes(16);
            if (rec.size() != 16)
                return "link ?";
            return "link " + dotted({node, board, stack, set}) + " id" + n(rec[0]) + " ch" +
                   dotted({rec[12], rec[13], rec[14], rec[15]});
        }
        case kMtRouteSet: {
            const unsigned stack = r.u8();
            r.u8();  // route set 0
            const int32_t dpc = r.i32();
            return "routeset " + dotted({node, board, stack}) + " dpc" + std::to_string(dpc) + " rta" + n(r.u8());
        }
        case kMtRoute: {
            const unsigned stack = r.u8(), set = r.u8(), id = r.u8();
            return "route " + dotted({node, board, stack, set, id});
        }
        case kMtCic: {
            const unsigned stack = r.u8();
            const unsigned id = r.u16();
            const int32_t dpc = r.i32();
            const unsigned base = r.u16();
            const unsigned tn = r.u8(), tb = r.u8(), ts = r.u8();
            return "cic " + dotted({node, board, stack}) + " id" + n(id) + " dpc" + std::to_string(dpc) + " base" +
                   n(base) + " on" + dotted({tn, tb, ts});
        }
        case kMtSs7Active: {
            r.u8();  // entity type: stack
            return "activate " + dotted({node, board, r.u8()});
        }
        case kMtAddDch: {
            const unsigned b = r.u8(), s = r.u8();
            r.u8();  // time slot
            r.u8();  // layer access
            return "dch-add " + dotted({node, board}) + " " + dotted({b, s}) + " nf" + n(r.u8());
        }
        case kMtActiveDch: {
            const unsigned b = r.u8(), s = r.u8();
            return "dch-on " + dotted({node, board}) + " " + dotted({b, s});
        }
        default:
            return {};
    }
}

class SchemeTest : public WindowTest {
protected:
    explicit SchemeTest(const char *tag) : WindowTest(tag) {}

    void SetUp() override
    {
        WindowTest::SetUp();
        const auto demo = mcsim::FindDemoScenario(QCoreApplication::applicationDirPath().toStdString());
        ASSERT_TRUE(demo);
        mcsim::LoadScenario(*demo, rig.mc.network());
        RuvMcGate::reset();
        ASSERT_EQ(OAM_Api_Init(rig.host(), rig.port(), 1), 0);
        // The main window's event thread takes the link-OK event; the link
        // is up once the MC answers.
        ASSERT_TRUE(waitFor([] {
            int32_t count = 0;
            I_NODE_INFO_EX nodes[8];
            return OAM_mc_getallnode(&count, nodes, 0) == 0;
        }));
        ASSERT_TRUE(window->devManager->stopThreads());
        demoNode();
        ASSERT_TRUE(waitForFiberType(0, 7));
    }

    void TearDown() override
    {
        OAM_Api_Uninit();
        RuvMcGate::reset();
        WindowTest::TearDown();
    }

public:
    // Node n in the device model: its MC type and the board types of its
    // T-slots and R-slots (the rest empty).
    void setNode(int n, unsigned char type, const std::map<int, unsigned char> &tSlots,
                 const std::map<int, unsigned char> &rSlots)
    {
        putModelNode(*window->devManager, n, type, 0, tSlots, rSlots);
    }

    // Node n an RUV1000 in the device model: its T-slots and the C-slots
    // that hold its signalling boards.
    void setRuv1000Node(int n, const std::map<int, unsigned char> &tSlots, const std::map<int, unsigned char> &cSlots)
    {
        putModelNode(*window->devManager, n, 0, 0, tSlots, {}, cSlots);
    }

    // Node 0 as the demo has it: trunk boards in T0 and T1, the fibre
    // trunk board in T2, PRI in R0, SS7 in R1, SIP in R2.
    void demoNode() { setNode(0, 2, {{0, 5}, {1, 5}, {2, 7}}, {{0, 3}, {1, 4}, {2, 6}}); }

    // Node n in the device model as mcsim holds it, as the pollers publish it.
    void mirrorNode(int n) { putMcNode(*window->devManager, rig.mc.network(), static_cast<uint8_t>(n), 0); }

    void mcNode(int n, const std::function<void(mcsim::Node &)> &change)
    {
        ASSERT_TRUE(rig.mc.network().updateNode(static_cast<uint8_t>(n), change));
    }

    // Marks the recorder: requests() then lists what came after.
    void mark() { from_ = rig.mc.recorder().size(); }

    // The scheme requests since mark(), in order; with a prefix, only those
    // starting with it.
    std::vector<std::string> requests(const std::string &prefix = std::string()) const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.from = from_;
        std::vector<std::string> out;
        for (const mcsim::Record &rec : rig.mc.recorder().find(match)) {
            const std::string text = describeRequest(mcsim::Frame::decode(rec.bytes));
            if (!text.empty() && text.compare(0, prefix.size(), prefix) == 0)
                out.push_back(text);
        }
        return out;
    }

    // Answers the request of type mt that comes after `skip` others of its
    // type with result -1, `times` times (-1: for ever).
    void refuse(uint16_t mt, uint32_t skip, int32_t times = 1)
    {
        mcsim::Script s;
        s.mt = mt;
        s.skip = skip;
        s.times = times;
        s.ret = -1;
        rig.mc.script(s);
    }

    // The console's reason for a request the MC refuses as refuse() does.
    QString refusalReason()
    {
        refuse(kMtSpanActive, 0);
        OAM_mb_activespan(0, 0, 0);
        const QString reason = errorText(OAM_sr_lasterr());
        rig.mc.clearScripts();
        return reason;
    }

    void clearDChannels()
    {
        mcNode(0, [](mcsim::Node &n) { n.voip.pri[0].dchs.clear(); });
    }

    // The message log's red lines, newest first, as plain text.
    QStringList redLines() const
    {
        QStringList out;
        for (const QString &line : window->moduleStateMsgList)
            if (line.startsWith(QStringLiteral("<font color=red>")))
                out << line;
        return out;
    }

private:
    std::size_t from_ = 0;
};

}  // namespace krig

#endif

// RUV1000 and RUV300 nodes of their own on the stand-in MC for the node
// dialog and its views: node 2 an RUV1000 (a DSP, an XOIP and a stopped DSP
// board, a stopped SS7 board in its fixed C-slot 5, two trunk boards with active
// spans, analogue positions 0..11), node 3 an RUV300 (DSP board, a trunk
// board, a mobile board with four modules).
#ifndef KESTRUN_TESTS_RUV1000_RIG_H
#define KESTRUN_TESTS_RUV1000_RIG_H

#include <QMouseEvent>
#include <QPixmap>

#include <functional>
#include <vector>

#include "chassis_rig.h"
#include "probe_rig.h"
#include "nodes/ruv1000nodepropertydlg.h"
#include "nodes/ruv1000rules.h"
#include "nodes/ruvboardtagicon.h"

namespace krig {

class Ruv1000Test : public ChassisWindowTest {
protected:
    static constexpr uint8_t kNode1000 = 2;
    static constexpr uint8_t kNode300 = 3;
    // Analogue positions of node 2: FXS, FXO, AHR, ... 12 in all.
    static inline const std::vector<uint8_t> kAnalog = {11, 11, 10, 16, 10, 11, 11, 10, 11, 11, 10, 16};

    explicit Ruv1000Test(const char *tag) : ChassisWindowTest(tag) {}

    void seedNodes()
    {
        using mcsim::SlotGroup;
        rig.mc.network().updateNode(kNode1000, [](mcsim::Node &n) {
            n.boards.clear();
            n.boards[{SlotGroup::C, 0}] = mcsim::Board{mcsim::kBrdDsp, mcsim::kBrdWorking, 0};
            n.boards[{SlotGroup::C, 1}] = mcsim::Board{mcsim::kBrdXoip, mcsim::kBrdWorking, 0};
            n.boards[{SlotGroup::C, 2}] = mcsim::Board{mcsim::kBrdDsp, 3, 0};
            n.boards[{SlotGroup::C, 5}] = mcsim::Board{mcsim::kBrdSs7, 3, 0};
            n.boards[{SlotGroup::T, 0}] = mcsim::Board{mcsim::kBrdTrunk, mcsim::kBrdWorking, 0};
            n.boards[{SlotGroup::T, 1}] = mcsim::Board{12, mcsim::kBrdWorking, 0};  // TRUNK_MIX
            for (uint8_t b = 0; b < 2; ++b)
                for (uint8_t s = 0; s < 8; ++s)
                    n.mb.spans[mcsim::SpanAddr{b, s}].active = mcsim::kSpanActive;
            n.analog = kAnalog;
            mcsim::BoardSettings &xoip = mcsim::BoardSettingsOf(n.boardCtl, kNode1000, mcsim::kBrdXoip, 1);
            xoip.hdVer = "V3.0";
            xoip.fwVer = "V2.01.02";
        });
        rig.mc.network().updateNode(kNode300, [](mcsim::Node &n) {
            n.boards[{SlotGroup::T, 0}] = mcsim::Board{mcsim::kBrdTrunk, mcsim::kBrdWorking, 0};
            n.mb.spans[mcsim::SpanAddr{0, 0}].active = mcsim::kSpanActive;
            n.mobileBoard = 1;
            n.mobileModules = {17, 17, 19, 20};
        });
    }

    // Seeds, links, and waits until the device model has the boards.
    void linkSeeded()
    {
        seedNodes();
        link();
        ASSERT_TRUE(waitFor([&] {
            return boards(kNode1000).tSlotType[1] == 12 && boards(kNode1000).cSlotStatus[2] == 3 &&
                   boards(kNode1000).cSlotStatus[5] == 3 &&
                   boards(kNode300).tSlotType[0] == mcsim::kBrdTrunk;
        }));
    }

    // Refreshes until cond holds (Telvord's caches answer after their poll).
    static bool refreshUntil(Ruv1000NodePropertyDlg &dlg, const std::function<bool()> &cond, int timeoutMs = kDeadlineMs)
    {
        return waitFor(
            [&] {
                dlg.updateRuvNodeStateInformation();
                return cond();
            },
            timeoutMs);
    }

    static std::vector<uint8_t> analogTypes(const Ruv1000NodePropertyDlg &dlg)
    {
        std::vector<uint8_t> out;
        for (const RUVBOARD &e : dlg.analogBoardList)
            out.push_back(e.brdType);
        return out;
    }
    // kAnalog, then empty positions up to 30.
    static std::vector<uint8_t> padded(std::vector<uint8_t> types)
    {
        types.resize(Ruv1000Rules::kAnalogEntries, Ruv1000Rules::kNoBoard);
        return types;
    }

    // The colour of the light whose box starts at (x, y) on a strip.
    static QColor light(const QPixmap &strip, int x, int y) { return pixel(strip, QPoint(x + 2, y + 2)); }

    static bool shows(const RuvBoardTagIcon *icon, const QString &path)
    {
        return samePicture(icon->picture(), path.toLatin1().constData());
    }

    static void mouse(QWidget *w, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton)
    {
        QMouseEvent e(type, QPointF(5, 5), button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &e);
    }
};

}  // namespace krig

#endif

// The signal board dialogs as the console reaches them: the node menus'
// "PR&I/SS7/SIP Signaling Board Config...", the node dialogs' R-slot icons,
// the span board dialog's "[PRI/SS7]Config" and back, and the main window's
// board status changes, against mcsim's demo (node 0 RUV6000 with PRI, SS7
// and SIP boards; node 1 RUV4000 with PRI and SIP boards).
#include <gtest/gtest.h>

#include <QAction>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <vector>

#include "boards/ruvsignalboardtreewidgetitem.h"
#include "boards/ruvsignalbrdcfgdlg.h"
#include "chassis_rig.h"
#include "nodes/ruvchassisnodedialog.h"
#include "oammainwindow.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "spans/ruvspansubboardpropertiescfgdlg.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"

namespace {

class SignalBoardNodeTest : public krig::ChassisWindowTest {
protected:
    SignalBoardNodeTest() : krig::ChassisWindowTest("signalnode") {}
};

TEST_F(SignalBoardNodeTest, MenuEntryRSlotIconsAndSpanDialogOpenTheSignalBoardDialog)
{
    rig.mc.network().updateNode(1, [](mcsim::Node &n) {
        n.boards[{mcsim::SlotGroup::R, 1}] = mcsim::Board{mcsim::kBrdSip, mcsim::kBrdWorking, 0};
    });
    link();
    RuvResWorkView *view = window->workView;
    ASSERT_TRUE(waitForWorkingNodes({0, 1}));
    struct Family {
        RuvChassisNodeContextMenu *menu;
        int node;
        std::vector<unsigned char> types;  // R-slots 0.. as the demo has them
    };
    for (const Family &f : std::vector<Family>{{view->ruv6000Menu(), 0, {3, 4, 6}}, {view->ruv4000Menu(), 1, {3, 6}}}) {
        SCOPED_TRACE(f.node);
        view->setCurrentModule(nodeItem(f.node));
        f.menu->applyPopupStates();
        QAction *entry = f.menu->action(RuvNodeContextMenu::EntrySignalingConfig);
        ASSERT_TRUE(entry->isEnabled());
        entry->trigger();
        RuvChassisNodeDialog *node = f.menu->nodePropertyDlg(f.node);
        ASSERT_NE(node, nullptr);
        auto *dlg = dynamic_cast<RuvSignalBrdCfgDlg *>(node->signalBoardDialog());
        ASSERT_NE(dlg, nullptr);
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->windowTitle(), "Signal board property(PRI/SS7/SIP)");
        ASSERT_EQ(dlg->currentItem(), dlg->boardItem(0));
        EXPECT_EQ(dlg->boardItem(0)->text(0), "[0]PRI Board");
        EXPECT_EQ(dlg->boardItem(0)->brdInfo.nodeNo, f.node);
        EXPECT_GE(dlg->tabWidget()->indexOf(dlg->priPage()), 0);

        // Each R-slot icon opens its slot.
        ASSERT_EQ(node->rSlotIcons.size(), 4);
        for (size_t n = 0; n < f.types.size(); ++n) {
            QTest::mouseClick(node->rSlotIcons[static_cast<int>(n)], Qt::LeftButton);
            EXPECT_EQ(dlg->currentItem(), dlg->boardItem(static_cast<int>(n)));
            EXPECT_EQ(dlg->currentItem()->brdInfo.brdType, f.types[n]);
        }

        // The span board dialog's "[PRI/SS7]Config" opens it at board 0, and
        // "[E1/T1/J1]Configure" goes back.
        dlg->close();
        auto *spans = dynamic_cast<RuvSpanSubBoardPropertiesCfgDlg *>(node->spanSubBoardDialog());
        ASSERT_NE(spans, nullptr);
        ASSERT_TRUE(spans->signalButton()->isEnabled());
        spans->signalButton()->click();
        EXPECT_TRUE(dlg->isVisible());
        EXPECT_EQ(dlg->currentItem(), dlg->boardItem(0));
        dlg->spanButton()->click();
        EXPECT_TRUE(spans->isVisible());
        spans->close();

        // A status change from the main window reaches the tree after the emitter is done.
        // Queued calls run in order, so the probe sees the record right after the
        // dialog's slot, before a node tick can read the MC's own status back.
        // The MC's own status events go the same way: the probe waits for ours.
        int seen = -1;
        QMetaObject::Connection probe = QObject::connect(
            window.get(), &OamMainWindow::boardStatusChange, dlg,
            [&](unsigned char node, unsigned char board, unsigned char, unsigned char status) {
                if (node == f.node && board == 1 && status == 2)
                    seen = dlg->boardItem(1)->brdInfo.brdStatus;
            },
            Qt::QueuedConnection);
        window->boardStatusChange(static_cast<unsigned char>(f.node), 1, f.types[1], 2);
        EXPECT_EQ(dlg->boardItem(1)->brdInfo.brdStatus, 4);
        EXPECT_TRUE(krig::waitFor([&] { return seen != -1; }));
        EXPECT_EQ(seen, 2);
        QObject::disconnect(probe);
        dlg->close();
        node->close();
    }
}

}  // namespace

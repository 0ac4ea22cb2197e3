// Node 0's RUV6000 dialog open as the operator opens it, the device model
// linked to the stand-in MC and polled by its pollers as in the console:
// the windows reached from the node dialog (mother board, cards, board and
// span dialogs) can be opened from here.
#ifndef KESTRUN_TESTS_NODE_WINDOW_RIG_H
#define KESTRUN_TESTS_NODE_WINDOW_RIG_H

#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <memory>

#include "boards/ruvboardslotcfgdlg.h"
#include "boards/ruvstatinfotabpage.h"
#include "chassis_rig.h"
#include "mother/ruvmotherbrdcfgdlg.h"
#include "nodes/ruv6000nodepropertydlg.h"
#include "widgets/ruvmcgate.h"

namespace krig {

class NodeWindowTest : public ChassisWindowTest {
protected:
    explicit NodeWindowTest(const char *tag) : ChassisWindowTest(tag) {}

    void SetUp() override
    {
        ChassisWindowTest::SetUp();
        RuvMcGate::reset();
        // Node 0 has a fibre board: the node dialog reads it at every refresh.
        rig.mc.network().updateNode(0, [](mcsim::Node &n) { n.fiber = mcsim::kBrdFiberTrunk; });
        ASSERT_NO_FATAL_FAILURE(link());
        node = std::make_unique<Ruv6000NodePropertyDlg>();
        node->updateNodeNo(0);
        node->execute();
        ASSERT_TRUE(waitFor([&] { return node->rSlotIcons.size() == 4 && node->cSlotIcons.size() == 16; }));
    }

    void TearDown() override
    {
        rig.control("unscript");
        OAM_sr_settimeout(22000);
        node.reset();
        RuvMcGate::reset();
        ChassisWindowTest::TearDown();
    }

    // The mother-board dialog the node dialog opens (null before).
    RuvMotherBrdCfgDlg *motherDialog() { return hiddenParent.findChild<RuvMotherBrdCfgDlg *>(); }

    // A board dialog opened from the node dialog at slot, its statistics
    // page shown and refreshing every statsSeconds; null when there is none.
    RuvBoardSlotCfgDlg *openBoardDialog(RuvBoardDialog *(RuvNodeDialogContext::*dialog)(),
                                        void (RuvChassisNodeDialog::*open)(int), int slot, int statsSeconds)
    {
        (node.get()->*open)(slot);
        auto *board = dynamic_cast<RuvBoardSlotCfgDlg *>((node.get()->*dialog)());
        if (!board)
            return nullptr;
        RuvStatinfoTabPage *stats = board->statPage();
        showTab(stats);
        stats->intervalEdit()->setText(QString::number(statsSeconds));
        stats->setButton()->click();
        return board;
    }

    // Makes page the shown tab of the tab widget that holds it.
    static void showTab(QWidget *page)
    {
        for (QWidget *w = page; w; w = w->parentWidget())
            if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
                tabs->setCurrentWidget(page);
                return;
            }
    }

    std::unique_ptr<Ruv6000NodePropertyDlg> node;
};

}  // namespace krig

#endif

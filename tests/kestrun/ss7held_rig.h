// The SS7 page of the demo's SS7 board (node 0, R-slot 1) in a window of
// its own, against the linked stand-in MC: for the writes that hold to the
// page's load while the MC's network changes under them.
#ifndef KESTRUN_TESTS_SS7HELD_RIG_H
#define KESTRUN_TESTS_SS7HELD_RIG_H

#include <QTest>
#include <QMenu>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>
#include <memory>

#include "base/ruvnetworkchanges.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "chassis_rig.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7/ruvss7brdsignalstacktreewidgetitem.h"
#include "widgets/ruvdialog.h"

namespace krig {

class Ss7HeldTest : public GatedChassisTest {
protected:
    explicit Ss7HeldTest(const char *tag) : GatedChassisTest(tag) {}

    void SetUp() override
    {
        GatedChassisTest::SetUp();
        board.brdInfo.nodeNo = kDemoNode;
        board.brdInfo.brdNo = kDemoSs7Board;
        board.brdInfo.brdType = BRD_TYPE_SS7;
        board.brdInfo.brdStatus = 4;
    }

    void TearDown() override
    {
        if (page)
            for (int kind = 0; kind <= kSs7ItemCicGroup; ++kind)
                if (QMenu *menu = page->treeWidget()->contextMenu(kind))
                    menu->hide();
        host.reset();
        GatedChassisTest::TearDown();
    }

    // Sets up the SS7 board's configuration at the stand-in MC.
    void seed(const std::function<void(mcsim::Ss7Board &)> &change)
    {
        ASSERT_TRUE(rig.mc.network().updateNode(kDemoNode, [&](mcsim::Node &n) { change(n.ss7.boards[kDemoSs7Board]); }));
    }

    // The window with the page, shown and loaded.
    void openPage()
    {
        host = std::make_unique<RuvDialog>();
        host->setWindowTitle(QStringLiteral("SS7"));
        page = new RuvSS7BrdSignalStackCfgTabPage(host.get());
        auto *layout = new QVBoxLayout(host.get());
        layout->addWidget(page);
        host->resize(900, 800);
        host->show();
        ASSERT_TRUE(load());
    }

    // The page's own full load (what its Refresh does).
    bool load()
    {
        page->updateSS7SiganlStackStatusProc(&board);
        return waitFor([&] { return !page->loadTimer()->isActive(); });
    }

    // Node 0 gains a DSP board at the stand-in MC; returns once the console saw node 0 change.
    void changeNode0()
    {
        const RuvUnit node{RuvUnit::Node, kDemoNode};
        const quint64 before = RuvNetworkChanges::changedAt(node);
        control("board add 0 C9 DSP");
        ASSERT_TRUE(waitFor([&] { return RuvNetworkChanges::changedAt(node) > before; }));
    }

    // The operator picks item in the tree: its pane shows it.
    void pick(QTreeWidgetItem *item)
    {
        page->treeWidget()->setCurrentItem(item);
        page->clickedSS7BrdSignalStackItemProc(static_cast<RuvSS7BrdSignalStackTreeWidgetItem *>(item));
    }

    // A press and release of button on item's row.
    void press(QTreeWidgetItem *item, Qt::MouseButton button)
    {
        QTreeWidget *tree = page->treeWidget();
        const QPoint at = tree->visualItemRect(item).center();
        QTest::mousePress(tree->viewport(), button, {}, at);
        QTest::mouseRelease(tree->viewport(), button, {}, at);
    }

    SS7_STACK_INFO &stack(int i = 0) { return *page->stackList().at(static_cast<std::size_t>(i)); }

    std::unique_ptr<RuvDialog> host;
    RuvSS7BrdSignalStackCfgTabPage *page = nullptr;
    RuvSignalBoardTreeWidgetItem board{nullptr, {QStringLiteral("[1] SS7")}};
};

}  // namespace krig

#endif

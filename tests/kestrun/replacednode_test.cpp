// Windows open on a node that the MC replaces or removes while the link
// stays up: whatever the window shows of the old node is never written to
// the new one. Nothing reaches the MC for the changed node, the operator is
// told why, the window's title says its node changed or left, and nothing
// of the old node stays offered for writing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidgetItemIterator>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ruvnetworkchanges.h"
#include "board_model.h"
#include "boards/ruv4000resourcebrdgatewaytabpage.h"
#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruvstatinfotabpage.h"
#include "boards/ruvsignalbrdcfgdlg.h"
#include "boards/ruvsubboardroutepathtablewidget.h"
#include "boards/ruvsubresourceboardcfgdlg.h"
#include "chassis_rig.h"
#include "families.h"
#include "language_rig.h"
#include "opt_model.h"
#include "maintenance/ruvgetnet1configthread.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "m3g_model.h"
#include "mc_model.h"
#include "net_model.h"
#include "nodes/ruv1000ledtestdlg.h"
#include "nodes/ruv1000nodepropertydlg.h"
#include "nodes/ruvchassisnodedialog.h"
#include "params_model.h"
#include "signalling/ruvpri_d_channeltablewidget.h"
#include "signalling/ruvprid_channeltreewidget.h"
#include "signalling/ruvprid_channeltreewidgetitem.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "signalling/ruvspan_d_channel_configureinfoloaddlg.h"
#include "fibre/ruvfiberbrdcfgdialog.h"
#include "fibre/ruvfiberbrdviewpage.h"
#include "fibre/ruvfiberlinehighorderpage.h"
#include "spans/ruvspanbrdrelayselflinkringtabpage.h"
#include "spans/ruvspanchanneltreewidgetitem.h"
#include "spans/ruvspansubboardpropertiescfgdlg.h"
#include "spans/ruvspansubboardtreewidget.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "ss7/ruvss7brdsignalstackmodifywidget.h"
#include "ss7/ruvss7brdsignalstacktreewidget.h"
#include "ss7_rig.h"
#include "voip_model.h"
#include "topology/ruvdevicelistdialog.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresworkview.h"
#include "topology/ruvunitcontextmenu.h"
#include "units/m3gcadvancedtab.h"
#include "units/m3gcpropertydlg.h"
#include "units/m3gtablewidget.h"
#include "units/prdadvancedtab.h"
#include "units/prdpropertydlg.h"
#include "units/ruvsetnodeparamterdlg.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmodifynodeipdlg.h"

namespace {

using M = RuvNodeContextMenu;

const char kChangedMark[] = "changed: read it again";
const char kGoneMark[] = "is no longer at the MC";

class ReplacedNodeTest : public krig::GatedChassisTest {
protected:
    ReplacedNodeTest() : krig::GatedChassisTest("replacednode") {}

    void SetUp() override
    {
        krig::GatedChassisTest::SetUp();
        ASSERT_TRUE(krig::waitFor([&] {
            for (int n = 0; n < 4; ++n)
                if (!nodeItem(n) || !nodeItem(n)->isWorking())
                    return false;
            return true;
        }));
    }

    MODULE_INFO node(int n) const { return window->devManager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(n)); }

    // The MC replaces node n by another model at another address (with the
    // boards given as "board add" lines' tails); returns once the console
    // holds the new node and counts the change.
    void replaceNode(int n, const char *model, uint8_t type, const char *ip, const std::vector<std::string> &boards = {})
    {
        const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, n});
        const std::string number = std::to_string(n);
        ASSERT_NO_FATAL_FAILURE(control("node remove " + number));
        ASSERT_NO_FATAL_FAILURE(control("node add " + number + " " + model + " " + ip));
        for (const std::string &b : boards)
            ASSERT_NO_FATAL_FAILURE(control("board add " + number + " " + b));
        ASSERT_TRUE(krig::waitFor([&] {
            return RuvNetworkChanges::changedAt({RuvUnit::Node, n}) > before && node(n).exist && node(n).type == type &&
                   QString::fromLatin1(node(n).ip) == QLatin1String(ip) && boardsAsAtTheMc(n);
        }));
    }

    // The console's board table of node n lists the boards the MC holds:
    // the whole change is counted.
    bool boardsAsAtTheMc(int n)
    {
        const std::optional<mcsim::SlotTable> mc = rig.mc.network().slotTable(static_cast<uint8_t>(n));
        if (!mc)
            return false;
        unsigned char c[16];
        std::copy(mc->c.begin(), mc->c.end(), c);
        CRuvBoardInfo::placeFixedSignallingBoards(node(n).type, c);
        const NODE_BOARD_INFO held = boards(n);
        return held.exist && std::equal(c, c + 16, held.cSlotType) &&
               std::equal(mc->r.begin(), mc->r.end(), held.rSlotType) &&
               std::equal(mc->t.begin(), mc->t.end(), held.tSlotType) && mc->slot2 == held.slot2Type;
    }

    // The MC swaps node 1's DSP board (C0), each half seen by the console.
    void swapDsp1()
    {
        const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, 1});
        ASSERT_NO_FATAL_FAILURE(control("board remove 1 C0"));
        ASSERT_TRUE(krig::waitFor([&] { return boards(1).cSlotType[0] == 255; }));
        ASSERT_NO_FATAL_FAILURE(control("board add 1 C0 DSP"));
        ASSERT_TRUE(krig::waitFor([&] {
            return boards(1).cSlotType[0] == mcsim::kBrdDsp && RuvNetworkChanges::changedAt({RuvUnit::Node, 1}) > before;
        }));
    }

    // The MC removes node n; returns once the console knows it is gone.
    void removeNode(int n)
    {
        ASSERT_NO_FATAL_FAILURE(control("node remove " + std::to_string(n)));
        ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::gone({RuvUnit::Node, n}) && !node(n).exist; }));
    }

    static bool marked(const QWidget *w, const char *mark, int n)
    {
        return w->windowTitle().contains(QStringLiteral("[node %1 %2]").arg(n).arg(QLatin1String(mark)));
    }

    // The boxes shown since `from` that name node n's change as their reason
    // (error boxes, or of any kind).
    int refusalsTold(size_t from, int n, bool errorsOnly = true) const
    {
        int told = 0;
        for (size_t i = from; i < boxes.shown.size(); ++i) {
            const QString &text = boxes.shown[i].text;
            if ((!errorsOnly || boxes.shown[i].kind == MsgBoxKind::Error) &&
                (text.contains(QStringLiteral("node %1 changed since this window read it").arg(n)) ||
                 text.contains(QStringLiteral("node %1 is no longer in the MC's list").arg(n))))
                ++told;
        }
        return told;
    }
    bool successTold(size_t from) const
    {
        for (size_t i = from; i < boxes.shown.size(); ++i)
            if (boxes.shown[i].kind == MsgBoxKind::Info)
                return true;
        return false;
    }

    // Runs act as the console runs an operator's input to receiver (a key or
    // a click on it): one action from its start, in receiver's window.
    static void operatorInput(QObject *receiver, const std::function<void()> &act)
    {
        RuvMcGate::beginPass(RuvMcGate::Kind::Operator, false);
        RuvMcGate::contextBegins(receiver);
        act();
        RuvMcGate::contextEnds();
        RuvMcGate::endPass();
    }

    // The next question the console asks runs act before its answer.
    void atTheNextQuestion(const std::function<void()> &act, bool *asked)
    {
        *asked = false;
        boxes.onBox = [this, act, asked] {
            if (*asked)
                return;
            *asked = true;
            act();
        };
    }

    size_t stateWrites() const { return received(mcsim::kMtActiveNode); }
    uint8_t mcState(int n) { return rig.mc.network().node(static_cast<uint8_t>(n))->state; }

    // The device list, shown, its row of node n selected and right-clicked.
    RuvDeviceListDialog *deviceListOn(int n)
    {
        RuvDeviceListDialog *list = window->deviceListDlg;
        list->show();
        const auto row = [&] { return list->rowUnits(RuvDeviceListDialog::NodeKind).indexOf(n); };
        EXPECT_TRUE(krig::waitFor([&] { return row() >= 0; }));
        RuvDeviceListTableWidget *t = list->table(RuvDeviceListDialog::NodeKind);
        t->clearSelection();
        t->selectionModel()->select(t->model()->index(row(), 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QPoint at = t->visualRect(t->model()->index(row(), 2)).center();
        QTest::mousePress(t->viewport(), Qt::RightButton, Qt::NoModifier, at);
        list->contextMenu()->hide();
        return list;
    }

    // Node 1's (RUV4000) board dialog that the node menu's entry opens.
    template <class Dialog>
    Dialog *node1Dialog(M::Entry entry, RuvBoardDialog *(RuvChassisNodeDialog::*which)())
    {
        Ruv4000ContextMenu *menu = window->workView->ruv4000Menu();
        window->workView->setCurrentModule(nodeItem(1));
        menu->applyPopupStates();
        EXPECT_TRUE(menu->action(entry)->isEnabled());
        menu->action(entry)->trigger();
        RuvChassisNodeDialog *node = menu->nodePropertyDlg(1);
        return node ? dynamic_cast<Dialog *>((node->*which)()) : nullptr;
    }

    // Clicks a tree's item as the operator does (its parent expanded).
    static void clickItem(QTreeWidget *tree, QTreeWidgetItem *item, Qt::MouseButton button = Qt::LeftButton)
    {
        if (item->parent())
            item->parent()->setExpanded(true);
        tree->scrollToItem(item);
        QTest::mouseClick(tree->viewport(), button, {}, tree->visualItemRect(item).center());
    }

    // Opens node n's menu entry as the operator does; inside() runs in the
    // modal window it shows (then the window is closed if still open).
    template <class Dialog>
    bool runModalEntry(M *menu, int n, M::Entry entry, const std::function<void(Dialog *)> &inside)
    {
        window->workView->setCurrentModule(nodeItem(n));
        menu->applyPopupStates();
        if (!menu->action(entry)->isEnabled())
            return false;
        bool ran = false;
        QTimer::singleShot(0, [&] {
            QPointer<Dialog> dialog;
            if (!krig::waitFor([&] { return (dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget())); }))
                return;
            ran = true;
            inside(dialog);
            if (dialog && dialog->isVisible())
                dialog->close();
        });
        menu->action(entry)->trigger();
        return ran;
    }

    // Runs open; a Modify IP dialog it brings up gets a netmask and OK, then
    // goes. True when one came up.
    static bool okInModifyIp(const std::function<void()> &open)
    {
        ks7::ModalCatcher catcher([](QDialog *shown) {
            if (auto *d = qobject_cast<RuvModifyNodeIpDlg *>(shown)) {
                d->netmaskEdit()->setText(QStringLiteral("255.255.255.0"));
                d->buttons()->button(QDialogButtonBox::Ok)->click();
            }
            return int(QDialog::Rejected);
        });
        open();
        return catcher.seen > 0;
    }

    // Node n's dialog as the node menu's Property opens it (menu: the
    // node's family).
    template <class Dlg, class Menu>
    Dlg *openNodeDialog(Menu *menu, int n)
    {
        window->workView->setCurrentModule(nodeItem(n));
        menu->applyPopupStates();
        menu->action(M::EntryProperty)->trigger();
        return menu->nodePropertyDlg(n);
    }
};

// Set ConnectIP open on node 1 (its Net1 connection read); the MC replaces
// node 1 by an RUV6000. OK sends nothing, the refusal names the node, and
// the old node's address is no longer offered: the window reads the new
// node's, and OK then writes what it shows.
TEST_F(ReplacedNodeTest, SetConnectIpWritesNothingOfTheReplacedNode)
{
    rig.mc.network().mc().setNet1({1, 0, 0}, {"192.168.10.31", 9000});
    const size_t writes = received(mcsim::kMtSetNet1Conn);
    const size_t shown = boxes.shown.size();
    const bool ran = runModalEntry<RuvSetNet1ConfigDlg>(
        window->workView->ruv4000Menu(), 1, M::EntrySetConnectIp, [&](RuvSetNet1ConfigDlg *d) {
            ASSERT_TRUE(krig::waitFor([&] { return d->ipEdit()->text() == QLatin1String("192.168.10.31"); }));
            ASSERT_NO_FATAL_FAILURE(replaceNode(1, "RUV6000", mcsim::kRuv6000, "192.168.10.41"));
            rig.mc.network().mc().setNet1({1, 0, 0}, {"192.168.10.42", 9100});
            EXPECT_TRUE(krig::waitFor([&] { return marked(d, kChangedMark, 1); })) << d->windowTitle().toStdString();
            QTest::keyClick(d, Qt::Key_Return);
            EXPECT_EQ(received(mcsim::kMtSetNet1Conn), writes);
            EXPECT_EQ(refusalsTold(shown, 1), 1);
            ASSERT_TRUE(d->isVisible());
            EXPECT_NE(d->ipEdit()->text(), QLatin1String("192.168.10.31"));
            // What the window offers now is the new node's, read again.
            EXPECT_TRUE(krig::waitFor([&] { return d->ipEdit()->text() == QLatin1String("192.168.10.42"); }));
            EXPECT_TRUE(krig::waitFor([&] { return !marked(d, kChangedMark, 1); })) << d->windowTitle().toStdString();
            QTest::keyClick(d, Qt::Key_Return);
            EXPECT_EQ(received(mcsim::kMtSetNet1Conn), writes + 1);
        });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(successTold(shown));
}

// Set Node Parameter open on node 2; the MC replaces node 2 by an RUV6000:
// Enter sends no parameter to the new node and says why.
TEST_F(ReplacedNodeTest, SetNodeParameterWritesNothingToTheReplacedNode)
{
    ASSERT_TRUE(rig.mc.network().params().set(mcsim::ParamList::Node, 2,
                                              {mcsim::ParamsModel::Types(mcsim::ParamList::Node)[0], {1}}));
    const size_t writes = received(mcsim::kMtSetNodeParms);
    const size_t shown = boxes.shown.size();
    const bool ran = runModalEntry<RuvSetNodeParamterDlg>(
        window->workView->ruv1000Menu(), 2, M::EntrySetNodeParameter, [&](RuvSetNodeParamterDlg *d) {
            ASSERT_TRUE(d->okButton()->isEnabled());
            ASSERT_NO_FATAL_FAILURE(replaceNode(2, "RUV6000", mcsim::kRuv6000, "192.168.10.42"));
            EXPECT_TRUE(krig::waitFor([&] { return marked(d, kChangedMark, 2); })) << d->windowTitle().toStdString();
            QTest::keyClick(d, Qt::Key_Return);
            EXPECT_EQ(received(mcsim::kMtSetNodeParms), writes);
            EXPECT_EQ(refusalsTold(shown, 2), 1);
            // The window leaves: nothing of the old node is offered any more.
            EXPECT_FALSE(d->isVisible());
        });
    EXPECT_TRUE(ran);
    EXPECT_FALSE(successTold(shown));
}

// The RUV1000 LED test open on node 2; the MC replaces node 2 by an RUV300:
// Start sends no test message and tells no success. The node's RUV300
// dialog tests the node that is there now.
TEST_F(ReplacedNodeTest, TheLedTestSendsNothingToTheReplacedNode)
{
    Ruv1000ContextMenu *menu = window->workView->ruv1000Menu();
    window->workView->setCurrentModule(nodeItem(2));
    menu->applyPopupStates();
    menu->action(M::EntryProperty)->trigger();
    Ruv1000NodePropertyDlg *nodeDlg = menu->nodePropertyDlg(2);
    ASSERT_NE(nodeDlg, nullptr);
    Ruv1000LedTestDlg *led = nodeDlg->ledTestDialog();
    const size_t writes = received(mcsim::kMtAgTestMsg);
    const size_t shown = boxes.shown.size();
    bool ran = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(krig::waitFor([&] { return QApplication::activeModalWidget() == led; }));
        ran = true;
        ASSERT_NO_FATAL_FAILURE(replaceNode(2, "RUV300", mcsim::kRuv300, "192.168.10.43"));
        EXPECT_TRUE(krig::waitFor([&] { return marked(led, kChangedMark, 2); })) << led->windowTitle().toStdString();
        QTest::mouseClick(led->startButton(), Qt::LeftButton);
        EXPECT_EQ(received(mcsim::kMtAgTestMsg), writes);
        EXPECT_EQ(refusalsTold(shown, 2), 1);
        led->close();
    });
    QTest::mouseClick(nodeDlg->ledTestButton(), Qt::LeftButton);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(successTold(shown));

    // The RUV1000 dialog says its node is another model now and offers no
    // test; the node's own (RUV300) dialog tests the node there now.
    EXPECT_TRUE(krig::waitFor([&] { return nodeDlg->topRow()->modelLine->isVisible(); }));
    EXPECT_FALSE(nodeDlg->ledTestButton()->isEnabled());
    ASSERT_TRUE(krig::waitFor([&] { return nodeItem(2) && nodeItem(2)->moduleType() == RUV_MODULE_RUV300; }));
    Ruv1000NodePropertyDlg *ruv300 = openNodeDialog<Ruv1000NodePropertyDlg>(window->workView->ruv300Menu(), 2);
    ASSERT_NE(ruv300, nullptr);
    Ruv1000LedTestDlg *led300 = ruv300->ledTestDialog();
    ran = false;
    QTimer::singleShot(0, [&] {
        ASSERT_TRUE(krig::waitFor([&] { return QApplication::activeModalWidget() == led300; }));
        ran = true;
        EXPECT_FALSE(marked(led300, kChangedMark, 2)) << led300->windowTitle().toStdString();
        QTest::mouseClick(led300->startButton(), Qt::LeftButton);
        led300->close();
    });
    QTest::mouseClick(ruv300->ledTestButton(), Qt::LeftButton);
    EXPECT_TRUE(ran);
    EXPECT_EQ(received(mcsim::kMtAgTestMsg), writes + 1);
    nodeDlg->close();
    ruv300->close();
}


// The device list's Deactivate on node 1, its question open while the MC
// replaces node 1: OK sends nothing to the new node and says why.
TEST_F(ReplacedNodeTest, TheDeviceListsDeactivateConfirmedAcrossTheSwapSendsNothing)
{
    RuvDeviceListDialog *list = deviceListOn(1);
    ASSERT_TRUE(list->deactivateAction()->isEnabled());
    const size_t writes = stateWrites();
    const size_t shown = boxes.shown.size();
    bool asked = false;
    atTheNextQuestion([&] { ASSERT_NO_FATAL_FAILURE(replaceNode(1, "RUV6000", mcsim::kRuv6000, "192.168.10.41")); },
                      &asked);
    operatorInput(list->contextMenu(), [&] { list->deactivateAction()->trigger(); });
    boxes.onBox = {};
    ASSERT_TRUE(asked);
    EXPECT_EQ(stateWrites(), writes);
    EXPECT_EQ(mcState(1), mcsim::kNodeActive);
    EXPECT_EQ(refusalsTold(shown, 1), 1);
    EXPECT_FALSE(successTold(shown + 1));

    // The list shows the new node now: its Deactivate goes to it.
    list = deviceListOn(1);
    operatorInput(list->contextMenu(), [&] { list->deactivateAction()->trigger(); });
    EXPECT_EQ(stateWrites(), writes + 1);
    EXPECT_EQ(mcState(1), mcsim::kNodeDeactivated);
    list->close();
}

// A Deactivate question open while the link is lost and comes back: OK
// deactivates nothing and tells why, from the node menu and the device list.
TEST_F(ReplacedNodeTest, ADeactivateQuestionOpenAcrossALinkLossSaysWhyNothingWasSent)
{
    struct Case {
        const char *name;
        std::function<void()> deactivate;  // the operator's choice, up to the question
    };
    const Case cases[] = {
        {"node menu",
         [&] {
             window->workView->setCurrentModule(nodeItem(1));
             Ruv4000ContextMenu *menu = window->workView->ruv4000Menu();
             menu->applyPopupStates();
             ASSERT_TRUE(menu->action(M::EntryDeactivate)->isEnabled());
             operatorInput(menu, [&] { menu->action(M::EntryDeactivate)->trigger(); });
         }},
        {"device list",
         [&] {
             RuvDeviceListDialog *list = deviceListOn(1);
             ASSERT_TRUE(list->deactivateAction()->isEnabled());
             operatorInput(list->contextMenu(), [&] { list->deactivateAction()->trigger(); });
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(krig::waitFor([&] { return nodeItem(1) && nodeItem(1)->isWorking(); }));
        const size_t writes = stateWrites();
        const size_t shown = boxes.shown.size();
        bool asked = false;
        atTheNextQuestion(
            [&] {
                ASSERT_NO_FATAL_FAILURE(control("link down"));
                ASSERT_TRUE(krig::waitFor([&] { return window->devManager->mcConnected.load() == 0; }));
                ASSERT_NO_FATAL_FAILURE(control("link up"));
                ASSERT_TRUE(krig::waitFor([&] { return window->devManager->mcConnected.load() == 1 && node(1).exist; }));
                ASSERT_TRUE(krig::waitFor([&] { return nodeItem(1) && nodeItem(1)->isWorking(); }));
            },
            &asked);
        c.deactivate();
        boxes.onBox = {};
        ASSERT_TRUE(asked);
        EXPECT_EQ(stateWrites(), writes);
        EXPECT_EQ(mcState(1), mcsim::kNodeActive);
        EXPECT_EQ(refusalsTold(shown, 1), 1);
        window->deviceListDlg->close();
    }
}

// M3GC Advanced shows the nodes' 3G boards as the device model held them;
// the MC replaces node 1 (its 3G board with it): a drop of the old node's
// board adds nothing to the unit and says why. Refreshed, the tree shows
// what is there now.
TEST_F(ReplacedNodeTest, M3gcAdvancedAddsNoBoardOfTheReplacedNode)
{
    ASSERT_NO_FATAL_FAILURE(control("board add 1 C2 M3G"));
    ASSERT_NO_FATAL_FAILURE(control("m3gc add 0 10.0.0.5 7100"));
    RuvResWorkView *view = window->workView;
    RuvResourceModule *unit = nullptr;
    ASSERT_TRUE(krig::waitFor([&] {
        for (RuvResourceModule *item : view->moduleList())
            if (item->moduleType() == RUV_MODULE_M3GC && item->nodeNo() == 0 && item->isWorking())
                unit = item;
        return unit && window->devManager->nodeInfo->boardSnapshot(1).cSlotType[2] == mcsim::kBrdM3g;
    }));
    auto *menu = view->findChild<RuvM3gcContextMenu *>();
    ASSERT_NE(menu, nullptr);
    view->setCurrentModule(unit);
    menu->updateEntries();
    menu->propertyAction()->trigger();
    M3gcPropertyDlg *dlg = menu->propertyDlg();
    ASSERT_TRUE(dlg && dlg->isVisible());
    M3gcAdvancedTab *adv = dlg->advancedTab();
    const auto boardCard = [&](int n, int slot) -> RuvM3gBoardCard * {
        RuvM3gBoardCard *parent = adv->nodeCards().at(n);
        for (int i = 0; i < parent->childCount(); ++i)
            if (auto *card = dynamic_cast<RuvM3gBoardCard *>(parent->child(i)); card && card->brdNo == slot)
                return card;
        return nullptr;
    };
    const auto dropOnTable = [&](RuvM3gBoardCard *card) {
        emit adv->tree()->draggingTreeWidgetItems({card});
        QMimeData mime;
        mime.setData(QStringLiteral("QTreeWidgetItem"), QByteArray());
        QWidget *target = adv->table()->viewport();
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
    };
    ASSERT_NE(boardCard(1, 2), nullptr);

    ASSERT_NO_FATAL_FAILURE(replaceNode(1, "RUV6000", mcsim::kRuv6000, "192.168.10.41", {"C2 M3G"}));
    EXPECT_TRUE(krig::waitFor([&] { return marked(dlg, kChangedMark, 1); })) << dlg->windowTitle().toStdString();
    const size_t adds = received(mcsim::kMtM3gcAddBrd);
    const size_t shown = boxes.shown.size();
    dropOnTable(boardCard(1, 2));
    EXPECT_EQ(received(mcsim::kMtM3gcAddBrd), adds);
    EXPECT_EQ(refusalsTold(shown, 1), 1);
    EXPECT_EQ(adv->table()->rowCount(), 0);

    // Refreshed: the tree holds node 1 as it is now, and its board goes.
    QTest::mouseClick(adv->refreshButton(), Qt::LeftButton);
    EXPECT_TRUE(krig::waitFor([&] { return !marked(dlg, kChangedMark, 1); })) << dlg->windowTitle().toStdString();
    ASSERT_NE(boardCard(1, 2), nullptr);
    dropOnTable(boardCard(1, 2));
    EXPECT_EQ(received(mcsim::kMtM3gcAddBrd), adds + 1);
    dlg->close();
}

// IP Route of node 1's DSP board shows the board's route; the MC replaces
// node 1 by an RUV6000 whose DSP board has a route of its own. Add sends
// no route to the new board, and Delete of the row still showing the old
// route removes none of the new board's.
TEST_F(ReplacedNodeTest, IpRouteAddsAndDeletesNothingOnTheReplacedNode)
{
    const auto setRoutes = [&](const std::vector<mcsim::Route> &routes) {
        rig.mc.network().updateNode(1, [&](mcsim::Node &n) {
            mcsim::BoardSettingsOf(n.boardCtl, 1, mcsim::kBrdDsp, 0).routes = routes;
        });
    };
    const auto mcRoutes = [&] {
        std::vector<std::string> out;
        rig.mc.network().updateNode(1, [&](mcsim::Node &n) {
            for (const mcsim::Route &r : mcsim::BoardSettingsOf(n.boardCtl, 1, mcsim::kBrdDsp, 0).routes)
                out.push_back(r.to);
        });
        return out;
    };
    setRoutes({{"198.51.100.0", "192.168.10.1"}});
    auto *dlg = node1Dialog<RuvSubResourceBoardCfgDlg>(M::EntryDspXoipConfig,
                                                       &RuvChassisNodeDialog::subResourceBoardDialog);
    ASSERT_NE(dlg, nullptr);
    Ruv4000ResourceBrdRouteTableTabPage *page = dlg->routePage();
    const ROUTE_PAGE_INFO &routes = *page->routePageInfo;
    ASSERT_TRUE(krig::waitFor([&] { return routes.routeTable->rowCount() == 1; }));

    // In one step: the node list shows another model, its DSP board holds
    // another route, and no poll sees the slot empty meanwhile.
    const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, 1});
    rig.mc.network().updateNode(1, [](mcsim::Node &n) {
        n.type = mcsim::kRuv6000;
        n.ip = "192.168.10.41";
        mcsim::BoardSettingsOf(n.boardCtl, 1, mcsim::kBrdDsp, 0).routes = {{"203.0.113.0", "192.168.10.2"}};
    });
    ASSERT_TRUE(krig::waitFor([&] {
        return RuvNetworkChanges::changedAt({RuvUnit::Node, 1}) > before && node(1).type == mcsim::kRuv6000;
    }));
    EXPECT_TRUE(krig::waitFor([&] { return marked(dlg, kChangedMark, 1); })) << dlg->windowTitle().toStdString();
    const size_t adds = received(mcsim::kMtAddRoute), deletes = received(mcsim::kMtDelRoute);
    size_t shown = boxes.shown.size();
    dlg->tabWidget()->setCurrentWidget(page);
    routes.destinationEdit->setText(QStringLiteral("198.51.100.128"));
    routes.gatewayEdit->setText(QStringLiteral("192.168.10.1"));
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtAddRoute), adds);
    EXPECT_EQ(refusalsTold(shown, 1), 1);

    shown = boxes.shown.size();
    ASSERT_EQ(routes.routeTable->rowCount(), 1);
    QTest::mouseClick(routes.routeTable->viewport(), Qt::LeftButton, {},
                      routes.routeTable->visualRect(routes.routeTable->model()->index(0, 1)).center());
    ASSERT_TRUE(page->deleteButton()->isEnabled());
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtDelRoute), deletes);
    EXPECT_EQ(mcRoutes(), std::vector<std::string>{"203.0.113.0"});
    EXPECT_EQ(refusalsTold(shown, 1, false), 1);
    dlg->close();
}

// The DSP/XOIP window on node 1's XOIP board; the MC swaps the board. The
// window's polls (the node dialog's fibre check, the statistics timer)
// answer 0 after the swap, one of them inside the box of the refused Add:
// gateway Set, route Delete and a second Add send nothing all the same.
// The window's own Refresh reads the board again, and then each goes.
TEST_F(ReplacedNodeTest, DspXoipWritesWaitForTheirOwnFormsFillNotForPolls)
{
    ASSERT_NO_FATAL_FAILURE(control("board add 1 C1 XOIP"));
    ASSERT_TRUE(rig.mc.network().updateNode(1, [](mcsim::Node &n) {
        n.fiber = mcsim::kBrdFiberTrunk;  // the node dialog polls its fibre board
        n.voip.gateways[1] = "192.0.2.1";
        mcsim::BoardSettingsOf(n.boardCtl, 1, mcsim::kBrdXoip, 1).routes = {{"198.51.100.0", "192.0.2.1"}};
    }));
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).cSlotType[1] == mcsim::kBrdXoip; }));
    auto *dlg = node1Dialog<RuvSubResourceBoardCfgDlg>(M::EntryDspXoipConfig,
                                                       &RuvChassisNodeDialog::subResourceBoardDialog);
    ASSERT_NE(dlg, nullptr);
    dlg->selectBoard(1);
    Ruv4000ResourceBrdGatewayTabPage *gateway = dlg->gatewayPage();
    Ruv4000ResourceBrdRouteTableTabPage *page = dlg->routePage();
    const ROUTE_PAGE_INFO &routes = *page->routePageInfo;
    ASSERT_TRUE(krig::waitFor([&] {
        return routes.routeTable->rowCount() == 1 && gateway->gatewayEdit()->text() == QLatin1String("192.0.2.1");
    }));
    // The statistics page asks every second.
    dlg->tabWidget()->setCurrentWidget(dlg->statPage());
    dlg->statPage()->intervalEdit()->setText(QStringLiteral("1"));
    QTest::mouseClick(dlg->statPage()->setButton(), Qt::LeftButton);

    // The swap, each half seen by the console.
    const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, 1});
    ASSERT_NO_FATAL_FAILURE(control("board remove 1 C1"));
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).cSlotType[1] == 255; }));
    ASSERT_NO_FATAL_FAILURE(control("board add 1 C1 XOIP"));
    ASSERT_TRUE(krig::waitFor([&] {
        return boards(1).cSlotType[1] == mcsim::kBrdXoip && RuvNetworkChanges::changedAt({RuvUnit::Node, 1}) > before;
    }));
    const auto pollsAnswered = [&] {
        const size_t fibre = received(mcsim::kMtOptGetBrdInfo), stats = received(mcsim::kMtDevStatInfo);
        return krig::waitFor(
            [&] { return received(mcsim::kMtOptGetBrdInfo) > fibre + 1 && received(mcsim::kMtDevStatInfo) > stats + 1; });
    };
    ASSERT_TRUE(pollsAnswered());
    EXPECT_TRUE(krig::waitFor([&] { return marked(dlg, kChangedMark, 1); })) << dlg->windowTitle().toStdString();

    const size_t sets = received(mcsim::kMtXoipSetGw), adds = received(mcsim::kMtAddRoute),
                 deletes = received(mcsim::kMtDelRoute);
    size_t shown = boxes.shown.size();
    dlg->tabWidget()->setCurrentWidget(gateway);
    gateway->gatewayEdit()->setText(QStringLiteral("192.0.2.7"));
    ASSERT_TRUE(gateway->setButton()->isEnabled());
    QTest::mouseClick(gateway->setButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtXoipSetGw), sets);
    EXPECT_EQ(refusalsTold(shown, 1), 1);

    dlg->tabWidget()->setCurrentWidget(page);
    const auto chooseRoute = [&] {
        QTest::mouseClick(routes.routeTable->viewport(), Qt::LeftButton, {},
                          routes.routeTable->visualRect(routes.routeTable->model()->index(0, 1)).center());
    };
    ASSERT_EQ(routes.routeTable->rowCount(), 1);
    chooseRoute();
    ASSERT_TRUE(page->deleteButton()->isEnabled());
    shown = boxes.shown.size();
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtDelRoute), deletes);
    EXPECT_EQ(refusalsTold(shown, 1), 1);

    // The first Add is refused. While its box is open the fibre poll asks,
    // and a Net1 answer for the board (another window asked) has this
    // window read the board's routes again.
    routes.destinationEdit->setText(QStringLiteral("198.51.100.128"));
    routes.gatewayEdit->setText(QStringLiteral("192.0.2.1"));
    bool boxShown = false, polledInBox = false;
    atTheNextQuestion(
        [&] {
            const size_t fibre = received(mcsim::kMtOptGetBrdInfo), routeReads = received(mcsim::kMtGetRoute);
            RuvGetNet1ConfigThread::request(1, 1, mcsim::kBrdXoip);
            polledInBox = krig::waitFor([&] {
                return received(mcsim::kMtOptGetBrdInfo) > fibre + 1 && received(mcsim::kMtGetRoute) > routeReads;
            });
        },
        &boxShown);
    shown = boxes.shown.size();
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    boxes.onBox = nullptr;
    ASSERT_TRUE(polledInBox);
    EXPECT_EQ(refusalsTold(shown, 1), 1);
    shown = boxes.shown.size();
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtAddRoute), adds);
    EXPECT_EQ(refusalsTold(shown, 1), 1);

    // The window's own Refresh: each write goes.
    QTest::mouseClick(dlg->refreshButton(), Qt::LeftButton);
    ASSERT_TRUE(krig::waitFor([&] {
        return routes.routeTable->rowCount() == 1 && gateway->gatewayEdit()->text() == QLatin1String("192.0.2.1");
    }));
    EXPECT_TRUE(krig::waitFor([&] { return !marked(dlg, kChangedMark, 1); })) << dlg->windowTitle().toStdString();
    shown = boxes.shown.size();
    gateway->gatewayEdit()->setText(QStringLiteral("192.0.2.7"));
    QTest::mouseClick(gateway->setButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtXoipSetGw), sets + 1);
    QTest::mouseClick(page->addButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtAddRoute), adds + 1);
    ASSERT_TRUE(krig::waitFor([&] { return routes.routeTable->rowCount() == 2; }));
    chooseRoute();
    QTest::mouseClick(page->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtDelRoute), deletes + 1);
    EXPECT_EQ(refusalsTold(shown, 1, false), 0);
    dlg->close();
}

// The trunk board window's menu on node 1's span 0; the MC swaps node 1's
// DSP board. Polls and the span's state read again by choosing it answer 0
// after the swap: Active sends nothing and its one box says why. The
// window's Refresh reads the tree again, and then Active goes.
TEST_F(ReplacedNodeTest, TrunkMenuWritesWaitForTheTreesOwnFill)
{
    ASSERT_NO_FATAL_FAILURE(control("span active 1 0 0 0"));
    // The node dialog polls the node's fibre board.
    ASSERT_TRUE(rig.mc.network().updateNode(1, [](mcsim::Node &n) { n.fiber = mcsim::kBrdFiberTrunk; }));
    auto *dlg = node1Dialog<RuvSpanSubBoardPropertiesCfgDlg>(M::EntryTrunkConfig,
                                                             &RuvChassisNodeDialog::spanSubBoardDialog);
    ASSERT_NE(dlg, nullptr);
    RuvSpanSubBoardTreeWidget *tree = dlg->tree();
    ASSERT_TRUE(krig::waitFor([&] { return dlg->boardItem(0) && dlg->boardItem(0)->spanItem(1); }));
    RuvSpanChannelTreeWidgetItem *span = dlg->boardItem(0)->spanItem(0);
    // Chosen, its state read, its menu opened: Active is offered.
    const auto openMenuOn = [&](RuvSpanChannelTreeWidgetItem *item) {
        clickItem(tree, item);
        clickItem(tree, item, Qt::RightButton);
        tree->menu()->hide();
    };
    openMenuOn(span);
    ASSERT_TRUE(krig::waitFor([&] { return tree->activeAction()->isEnabled(); }));

    ASSERT_NO_FATAL_FAILURE(swapDsp1());
    const size_t fibre = received(mcsim::kMtOptGetBrdInfo);
    ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtOptGetBrdInfo) > fibre + 1; }));
    // Another span chosen, then this one again: their states read anew.
    openMenuOn(dlg->boardItem(0)->spanItem(1));
    openMenuOn(span);
    ASSERT_TRUE(krig::waitFor([&] { return span->info->stateRead() && tree->activeAction()->isEnabled(); }));

    const size_t writes = received(mcsim::kMtMbActiveSpan);
    size_t shown = boxes.shown.size();
    operatorInput(tree, [&] { tree->activeAction()->trigger(); });
    EXPECT_EQ(received(mcsim::kMtMbActiveSpan), writes);
    EXPECT_EQ(refusalsTold(shown, 1), 1);
    EXPECT_FALSE(successTold(shown));

    ASSERT_NE(dlg->refreshButton(), nullptr);
    QTest::mouseClick(dlg->refreshButton(), Qt::LeftButton);
    openMenuOn(span);
    ASSERT_TRUE(krig::waitFor([&] { return tree->activeAction()->isEnabled(); }));
    shown = boxes.shown.size();
    operatorInput(tree, [&] { tree->activeAction()->trigger(); });
    EXPECT_EQ(received(mcsim::kMtMbActiveSpan), writes + 1);
    EXPECT_TRUE(successTold(shown));
    EXPECT_EQ(refusalsTold(shown, 1, false), 0);
    dlg->close();
}

// The trunk board window's Alias on node 1's span 0; the MC swaps node 1's
// DSP board. The span chosen again (its state read, answered 0) and the
// window's polls renew nothing the alias is held to: the alias typed
// reaches no span and its box says why. After the window's Refresh the
// alias goes.
TEST_F(ReplacedNodeTest, TrunkAliasWaitsForTheTreesOwnFill)
{
    auto *dlg = node1Dialog<RuvSpanSubBoardPropertiesCfgDlg>(M::EntryTrunkConfig,
                                                             &RuvChassisNodeDialog::spanSubBoardDialog);
    ASSERT_NE(dlg, nullptr);
    RuvSpanSubBoardTreeWidget *tree = dlg->tree();
    ASSERT_TRUE(krig::waitFor([&] { return dlg->boardItem(0) && dlg->boardItem(0)->spanItem(0); }));
    // Chosen, its menu opened, Alias answered with text in the alias dialog.
    const auto aliasOn = [&](const QString &text) {
        RuvSpanChannelTreeWidgetItem *span = dlg->boardItem(0)->spanItem(0);
        clickItem(tree, span);
        clickItem(tree, span, Qt::RightButton);
        tree->menu()->hide();
        ASSERT_TRUE(krig::waitFor([&] { return tree->aliasAction()->isEnabled(); }));
        QMetaObject::invokeMethod(
            tree->aliasDialog(),
            [tree, text] {
                tree->aliasEdit()->setText(text);
                tree->aliasDialog()->accept();
            },
            Qt::QueuedConnection);
        operatorInput(tree, [&] { tree->aliasAction()->trigger(); });
    };
    const size_t first = received(mcsim::kMtMbSetSpanAlias);
    ASSERT_NO_FATAL_FAILURE(aliasOn(QStringLiteral("west")));
    ASSERT_EQ(received(mcsim::kMtMbSetSpanAlias), first + 1);

    ASSERT_NO_FATAL_FAILURE(swapDsp1());
    const size_t writes = received(mcsim::kMtMbSetSpanAlias);
    size_t shown = boxes.shown.size();
    ASSERT_NO_FATAL_FAILURE(aliasOn(QStringLiteral("north")));
    EXPECT_EQ(received(mcsim::kMtMbSetSpanAlias), writes);
    EXPECT_EQ(refusalsTold(shown, 1), 1);

    ASSERT_NE(dlg->refreshButton(), nullptr);
    QTest::mouseClick(dlg->refreshButton(), Qt::LeftButton);
    shown = boxes.shown.size();
    ASSERT_NO_FATAL_FAILURE(aliasOn(QStringLiteral("north")));
    EXPECT_EQ(received(mcsim::kMtMbSetSpanAlias), writes + 1);
    EXPECT_EQ(refusalsTold(shown, 1, false), 0);
    dlg->close();
}

// The fibre board window of node 1; the MC swaps node 1's DSP board. A tab
// chosen reads its page's alarms (answered 0): no fill of what the view's
// or the high-order page's Set is held to, so neither sends anything. The
// window's Refresh reads both pages again, and then each Set goes.
TEST_F(ReplacedNodeTest, FibreSetsWaitForTheirOwnPagesFill)
{
    ASSERT_TRUE(rig.mc.network().updateNode(1, [](mcsim::Node &n) {
        n.fiber = mcsim::kBrdFiberTrunk;
        n.opt.fibers.resize(1);
    }));
    // The console's board cache has seen the fibre board.
    ASSERT_TRUE(krig::waitFor([] {
        uint8_t type = 255;
        OAM_com_chkbrdexistEx(1, &type, 0);
        return type == mcsim::kBrdFiberTrunk;
    }));
    Ruv4000ContextMenu *menu = window->workView->ruv4000Menu();
    window->workView->setCurrentModule(nodeItem(1));
    menu->applyPopupStates();
    ASSERT_TRUE(menu->action(M::EntryFiberConfig)->isEnabled());
    menu->action(M::EntryFiberConfig)->trigger();
    RuvChassisNodeDialog *node = menu->nodePropertyDlg(1);
    ASSERT_NE(node, nullptr);
    RuvFiberBrdCfgDialog *dlg = node->fiberDialog();
    ASSERT_NE(dlg, nullptr);
    ASSERT_FALSE(dlg->highOrderTabs().isEmpty());
    auto *high = dynamic_cast<RuvFiberLineHighOrderPage *>(dlg->highOrderTabs().first());
    ASSERT_NE(high, nullptr);
    const RuvFiberBrdViewPage::Controls &view = dlg->viewTab()->controls();
    struct Case {
        const char *name;
        uint16_t write;
        QPushButton *set;
    };
    const Case cases[] = {
        {"the view's fibre type Set", mcsim::kMtOptSetFiberType, view.fiberInformationSet},
        {"the high-order page's Set", mcsim::kMtOptSetHoConfig, high->setButton()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dlg->refreshButton()->click();
        ASSERT_TRUE(krig::waitFor([&] { return c.set->isEnabled(); }));
        ASSERT_NO_FATAL_FAILURE(swapDsp1());
        const size_t writes = received(c.write);
        size_t shown = boxes.shown.size();
        const size_t alarms = received(mcsim::kMtOptGetHoAlarm);
        dlg->tabWidget()->setCurrentIndex(0);
        dlg->tabWidget()->setCurrentWidget(high);
        EXPECT_GT(received(mcsim::kMtOptGetHoAlarm), alarms);
        c.set->click();
        EXPECT_EQ(received(c.write), writes);
        EXPECT_EQ(refusalsTold(shown, 1), 1);

        dlg->refreshButton()->click();
        ASSERT_TRUE(krig::waitFor([&] { return c.set->isEnabled(); }));
        shown = boxes.shown.size();
        c.set->click();
        EXPECT_EQ(received(c.write), writes + 1);
        EXPECT_EQ(refusalsTold(shown, 1, false), 0);
    }
    dlg->close();
}

// The span loop-back of node 1's span 0; the MC replaces node 1: Save sends
// no loop-back to the new node's span.
TEST_F(ReplacedNodeTest, SpanLoopBackSendsNothingToTheReplacedNode)
{
    auto *dlg = node1Dialog<RuvSpanSubBoardPropertiesCfgDlg>(M::EntryTrunkConfig,
                                                             &RuvChassisNodeDialog::spanSubBoardDialog);
    ASSERT_NE(dlg, nullptr);
    ASSERT_TRUE(krig::waitFor([&] { return dlg->boardItem(0) && dlg->boardItem(0)->spanItem(0); }));
    clickItem(dlg->tree(), dlg->boardItem(0)->spanItem(0));
    RuvSpanBrdRelaySelfLinkRingTabPage *loop = dlg->loopPage();
    dlg->tabWidget()->setCurrentWidget(loop);
    ASSERT_TRUE(krig::waitFor([&] { return loop->saveButton()->isEnabled(); }));

    ASSERT_NO_FATAL_FAILURE(replaceNode(1, "RUV6000", mcsim::kRuv6000, "192.168.10.41", {"T0 TRUNK"}));
    const size_t writes = received(mcsim::kMtMbSetSpanLoop);
    const size_t shown = boxes.shown.size();
    loop->modeBox(1)->setChecked(true);
    ASSERT_TRUE(loop->saveButton()->isEnabled());
    QTest::mouseClick(loop->saveButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtMbSetSpanLoop), writes);
    EXPECT_EQ(refusalsTold(shown, 1), 1);
    // The title's mark follows when the event loop turns.
    EXPECT_TRUE(krig::waitFor([&] { return marked(dlg, kChangedMark, 1); })) << dlg->windowTitle().toStdString();
    dlg->close();
}

// The PRI board's D-channels of node 1, its span tree showing node 1's
// trunk spans; the MC replaces node 1 by an RUV6000 with a PRI and a trunk
// board: the old span taken to the table adds no D-channel to the new node.
TEST_F(ReplacedNodeTest, DChannelAddSendsNothingForTheReplacedNodesSpan)
{
    auto *dlg = node1Dialog<RuvSignalBrdCfgDlg>(M::EntrySignalingConfig, &RuvChassisNodeDialog::signalBoardDialog);
    ASSERT_NE(dlg, nullptr);
    RuvSignalBrdPriDChannelCfgTabPage *pri = dlg->priPage();
    dlg->tabWidget()->setCurrentWidget(pri);
    const auto spanItem = [&]() -> RuvPriD_ChannelTreeWidgetItem * {
        for (QTreeWidgetItemIterator it(pri->spanTreeWidget()); *it; ++it) {
            auto *item = dynamic_cast<RuvPriD_ChannelTreeWidgetItem *>(*it);
            if (item && item->kind() == RuvPriD_ChannelTreeWidgetItem::SpanItem && item->info()->spanBrd.nodeNo == 1 &&
                item->info()->spanBrd.brdNo == 0 && item->info()->span == 0)
                return item;
        }
        return nullptr;
    };
    ASSERT_TRUE(krig::waitFor([&] { return spanItem() != nullptr; }));

    ASSERT_NO_FATAL_FAILURE(replaceNode(1, "RUV6000", mcsim::kRuv6000, "192.168.10.41", {"R0 PRI", "T0 TRUNK"}));
    const size_t adds = received(mcsim::kMtAddDch);
    const size_t shown = boxes.shown.size();
    RuvPriD_ChannelTreeWidgetItem *span = spanItem();
    ASSERT_NE(span, nullptr);
    pri->spanTreeWidget()->clearSelection();
    span->setSelected(true);
    emit pri->spanTreeWidget()->draged_D_ChannelItem({span});
    RuvSpan_D_Channel_ConfigureInfoLoadDlg *params = pri->dChannelTableWidget()->paramDialog();
    QTimer accept;
    QObject::connect(&accept, &QTimer::timeout, [&] {
        if (params->isVisible())
            params->okButton()->click();
    });
    accept.start(10);
    QTest::mouseClick(pri->arrowButton(), Qt::LeftButton);
    accept.stop();
    EXPECT_EQ(received(mcsim::kMtAddDch), adds);
    EXPECT_EQ(refusalsTold(shown, 1), 1);
    dlg->close();
}

// Node 1 with an SS7 board and a stack; its node dialog, span dialog and
// SS7 page open, a span shown active; the MC removes node 1. Each window
// says its node left; the node dialog offers neither Deactivate nor Modify
// any more; the span's Deactive and the stack's Modify send nothing and
// say the node is gone.
TEST_F(ReplacedNodeTest, OpenWindowsOfARemovedNodeSendNothingToIt)
{
    ASSERT_NO_FATAL_FAILURE(control("board add 1 R1 SS7"));
    ASSERT_NO_FATAL_FAILURE(control("span active 1 0 0 2"));
    ASSERT_TRUE(rig.mc.network().updateNode(1, [](mcsim::Node &n) { n.ss7.boards[1].stacks[0] = ks7::Stack(582, mcsim::kSs7Deactive); }));
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).rSlotType[1] == mcsim::kBrdSs7; }));
    Ruv4000ContextMenu *menu = window->workView->ruv4000Menu();
    window->workView->setCurrentModule(nodeItem(1));
    menu->applyPopupStates();
    menu->action(M::EntryProperty)->trigger();
    RuvChassisNodeDialog *node = menu->nodePropertyDlg(1);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(krig::waitFor([&] { return node->modifyButton()->isEnabled(); }));

    auto *spans = node1Dialog<RuvSpanSubBoardPropertiesCfgDlg>(M::EntryTrunkConfig,
                                                               &RuvChassisNodeDialog::spanSubBoardDialog);
    ASSERT_NE(spans, nullptr);
    ASSERT_TRUE(krig::waitFor([&] { return spans->boardItem(0) && spans->boardItem(0)->spanItem(0); }));
    RuvSpanChannelTreeWidgetItem *span = spans->boardItem(0)->spanItem(0);
    clickItem(spans->tree(), span);
    ASSERT_TRUE(krig::waitFor([&] { return span->info->stateRead(); }));
    clickItem(spans->tree(), span, Qt::RightButton);
    spans->tree()->menu()->hide();
    ASSERT_TRUE(krig::waitFor([&] { return spans->tree()->deactiveAction()->isEnabled(); }));

    auto *signal = node1Dialog<RuvSignalBrdCfgDlg>(M::EntrySignalingConfig, &RuvChassisNodeDialog::signalBoardDialog);
    ASSERT_NE(signal, nullptr);
    signal->selectBoard(1);
    RuvSS7BrdSignalStackCfgTabPage *ss7 = signal->ss7Page();
    signal->tabWidget()->setCurrentWidget(ss7);
    ASSERT_TRUE(krig::waitFor([&] { return ss7->treeWidget()->topLevelItemCount() > 0; }));
    clickItem(ss7->treeWidget(), ss7->treeWidget()->topLevelItem(0));
    RuvSS7BrdSignalStackModifyWidget *stack = ss7->stackPane();
    ASSERT_TRUE(krig::waitFor([&] { return stack->isVisible(); }));

    ASSERT_NO_FATAL_FAILURE(removeNode(1));
    for (QWidget *w : std::initializer_list<QWidget *>{node, spans, signal})
        EXPECT_TRUE(krig::waitFor([&] { return marked(w, kGoneMark, 1); })) << w->windowTitle().toStdString();
    // The node dialog follows the node list: nothing of the node is offered.
    EXPECT_TRUE(krig::waitFor([&] { return !node->modifyButton()->isEnabled(); }));
    EXPECT_FALSE(node->deactiveAction()->isEnabled());

    const size_t spanWrites = received(mcsim::kMtMbActiveSpan), stackWrites = received(mcsim::kMtSs7SetStack);
    size_t shown = boxes.shown.size();
    spans->tree()->pressedItem = span;
    operatorInput(spans->tree(), [&] { spans->tree()->deactiveAction()->trigger(); });
    EXPECT_EQ(received(mcsim::kMtMbActiveSpan), spanWrites);
    EXPECT_EQ(refusalsTold(shown, 1), 1);

    shown = boxes.shown.size();
    ASSERT_TRUE(stack->isVisible());
    QTest::mouseClick(stack->modifyBnt, Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtSs7SetStack), stackWrites);
    EXPECT_EQ(refusalsTold(shown, 1), 1);
    EXPECT_FALSE(successTold(shown));
    for (QWidget *w : std::initializer_list<QWidget *>{node, spans, signal})
        w->close();
}

// Node 1's RUV4000 dialog open while the MC makes node 1 an RUV1000: the
// dialog says so in both languages, offers nothing and Modify IP, however
// reached, sends nothing. The node's own (RUV1000) dialog writes to it.
TEST_F(ReplacedNodeTest, ANodeDialogWhoseNodeBecameAnotherModelSaysSoAndWritesNothing)
{
    auto *node = openNodeDialog<RuvChassisNodeDialog>(window->workView->ruv4000Menu(), 1);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(krig::waitFor([&] { return node->modifyButton()->isEnabled(); }));
    EXPECT_FALSE(node->modelLine()->isVisible());
    ASSERT_NO_FATAL_FAILURE(replaceNode(1, "RUV1000", mcsim::kRuv1000, "192.168.10.51"));
    EXPECT_TRUE(krig::waitFor([&] { return node->modelLine()->isVisible(); }));
    EXPECT_EQ(node->modelLine()->text().toStdString(),
              "Node 1 is now an RUV1000, not the RUV4000 this window shows: nothing is written to it from here. "
              "Close this window and open the node again from its icon.");
    EXPECT_FALSE(node->modifyButton()->isEnabled());
    EXPECT_FALSE(node->modifyIpAction()->isEnabled());
    EXPECT_FALSE(node->activeAction()->isEnabled());
    EXPECT_FALSE(node->deactiveAction()->isEnabled());
    {
        krig::Chinese chinese;
        ASSERT_TRUE(chinese.loaded());
        chinese.on();
        EXPECT_TRUE(node->modelLine()->text().startsWith(QStringLiteral("节点1现在是RUV1000")))
            << node->modelLine()->text().toStdString();
    }
    const size_t writes = received(mcsim::kMtModifyNodeIp), states = stateWrites();
    // The slots behind the shut button and entries, as a click that got
    // through would run them; a reopen reads the node again and still
    // finds another model.
    EXPECT_FALSE(okInModifyIp([&] { node->modifyRuvNodeIp(); }));
    node->deactiveActionSlot();
    EXPECT_FALSE(okInModifyIp([&] { node->execute(); node->modifyRuvNodeIp(); }));
    EXPECT_TRUE(node->modelLine()->isVisible());
    EXPECT_EQ(received(mcsim::kMtModifyNodeIp), writes);
    EXPECT_EQ(stateWrites(), states);
    EXPECT_EQ(mcState(1), mcsim::kNodeActive);

    // The node's icon is an RUV1000's now: its own dialog changes its address.
    ASSERT_TRUE(krig::waitFor([&] { return nodeItem(1) && nodeItem(1)->moduleType() == RUV_MODULE_RUV1000; }));
    auto *small = openNodeDialog<Ruv1000NodePropertyDlg>(window->workView->ruv1000Menu(), 1);
    ASSERT_NE(small, nullptr);
    EXPECT_FALSE(small->topRow()->modelLine->isVisible());
    ASSERT_TRUE(krig::waitFor([&] { return small->topRow()->modifyButton->isEnabled(); }));
    EXPECT_TRUE(okInModifyIp([&] { small->modifyRuvNodeIpBtnProc(); }));
    EXPECT_EQ(received(mcsim::kMtModifyNodeIp), writes + 1);
    node->close();
    small->close();
}

// Node 1 moves to another address at the MC (the same model) while its
// dialog is open; the dialog's polls go on. Modify IP sends nothing and says
// why; the dialog opened again (its fill) lets it through.
TEST_F(ReplacedNodeTest, ANodeDialogsModifyIpIsHeldToItsOpenNotItsPolls)
{
    auto *node = openNodeDialog<RuvChassisNodeDialog>(window->workView->ruv4000Menu(), 1);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(krig::waitFor([&] { return node->modifyButton()->isEnabled(); }));
    ASSERT_NO_FATAL_FAILURE(replaceNode(1, "RUV4000", mcsim::kRuv4000, "192.168.10.61", {"T0 TRUNK"}));
    EXPECT_TRUE(krig::waitFor([&] { return marked(node, kChangedMark, 1); })) << node->windowTitle().toStdString();
    // The state polls read the node again meanwhile.
    QSignalSpy ticks(node->refreshTimer(), &QTimer::timeout);
    ASSERT_TRUE(krig::waitFor([&] { return ticks.count() >= 2 && node->modifyButton()->isEnabled(); }));
    const size_t writes = received(mcsim::kMtModifyNodeIp);
    size_t shown = boxes.shown.size();
    EXPECT_TRUE(okInModifyIp([&] { QTest::mouseClick(node->modifyButton(), Qt::LeftButton); }));
    EXPECT_EQ(received(mcsim::kMtModifyNodeIp), writes);
    EXPECT_EQ(refusalsTold(shown, 1), 1);
    EXPECT_FALSE(successTold(shown));

    // Opened again from the menu: it reads the node, and Modify IP goes.
    ASSERT_TRUE(krig::waitFor([&] { return nodeItem(1) != nullptr; }));
    node = openNodeDialog<RuvChassisNodeDialog>(window->workView->ruv4000Menu(), 1);
    EXPECT_TRUE(krig::waitFor([&] { return !marked(node, kChangedMark, 1); })) << node->windowTitle().toStdString();
    shown = boxes.shown.size();
    EXPECT_TRUE(okInModifyIp([&] { QTest::mouseClick(node->modifyButton(), Qt::LeftButton); }));
    EXPECT_EQ(received(mcsim::kMtModifyNodeIp), writes + 1);
    EXPECT_TRUE(successTold(shown));
    node->close();
}

// The RUV1000 LED test of node 2, its node moved to another address: Start
// is refused, and a second Start after the refusal (the node dialog's
// polls reading the node while the box was up) is refused too. The node
// dialog opened again lets the test through.
TEST_F(ReplacedNodeTest, TheLedTestsSecondStartAfterARefusalIsHeldToo)
{
    Ruv1000ContextMenu *menu = window->workView->ruv1000Menu();
    auto *nodeDlg = openNodeDialog<Ruv1000NodePropertyDlg>(menu, 2);
    ASSERT_NE(nodeDlg, nullptr);
    Ruv1000LedTestDlg *led = nodeDlg->ledTestDialog();
    const size_t writes = received(mcsim::kMtAgTestMsg);
    const size_t shown = boxes.shown.size();
    int polled = 0;
    {
        // The first opening: its catcher goes before the second one comes.
        ks7::ModalCatcher catcher([&](QDialog *d) {
            if (d != led)
                return int(QDialog::Rejected);
            if (received(mcsim::kMtAgTestMsg) == writes && boxes.shown.size() == shown) {
                [&] { ASSERT_NO_FATAL_FAILURE(replaceNode(2, "RUV1000", mcsim::kRuv1000, "192.168.10.62")); }();
                // While the refusal's box is up, the node dialog's tick asks about the node.
                boxes.onBox = [&] {
                    const size_t before = received(mcsim::kMtGetNet1Cfg);
                    if (krig::waitFor([&] { return received(mcsim::kMtGetNet1Cfg) > before; }))
                        ++polled;
                };
                QTest::mouseClick(led->startButton(), Qt::LeftButton);
                boxes.onBox = {};
                QTest::mouseClick(led->startButton(), Qt::LeftButton);
            }
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(nodeDlg->ledTestButton(), Qt::LeftButton);
    }
    EXPECT_EQ(polled, 1);
    EXPECT_EQ(received(mcsim::kMtAgTestMsg), writes);
    EXPECT_EQ(refusalsTold(shown, 2), 2);
    EXPECT_FALSE(successTold(shown));

    // The node dialog opened again: the test goes to the node there now.
    ASSERT_TRUE(krig::waitFor([&] { return nodeItem(2) != nullptr; }));
    nodeDlg = openNodeDialog<Ruv1000NodePropertyDlg>(menu, 2);
    ks7::ModalCatcher again([&](QDialog *d) {
        if (d == led)
            QTest::mouseClick(led->startButton(), Qt::LeftButton);
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(nodeDlg->ledTestButton(), Qt::LeftButton);
    EXPECT_EQ(received(mcsim::kMtAgTestMsg), writes + 1);
    nodeDlg->close();
}

// Node 1's menu opens; a board of node 1 goes before Reset is chosen:
// Reset acts on what the menu showed, so it sends nothing and says why.
// The menu opened again resets the node.
TEST_F(ReplacedNodeTest, ANodeMenuActsOnWhatItShowedWhenItOpened)
{
    Ruv4000ContextMenu *menu = window->workView->ruv4000Menu();
    window->workView->setCurrentModule(nodeItem(1));
    menu->applyPopupStates();
    ASSERT_TRUE(menu->action(M::EntryReset)->isEnabled());
    const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, 1});
    ASSERT_NO_FATAL_FAILURE(control("board remove 1 R0"));
    ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::changedAt({RuvUnit::Node, 1}) > before; }));
    const size_t resets = received(mcsim::kMtMbResetHd);
    size_t shown = boxes.shown.size();
    operatorInput(menu, [&] { menu->action(M::EntryReset)->trigger(); });
    EXPECT_EQ(received(mcsim::kMtMbResetHd), resets);
    EXPECT_EQ(refusalsTold(shown, 1), 1);
    EXPECT_FALSE(successTold(shown));

    window->workView->setCurrentModule(nodeItem(1));
    menu->applyPopupStates();
    shown = boxes.shown.size();
    operatorInput(menu, [&] { menu->action(M::EntryReset)->trigger(); });
    EXPECT_EQ(received(mcsim::kMtMbResetHd), resets + 1);
    EXPECT_TRUE(successTold(shown));
}

// PRD 0 leaves and comes back at another address between two lists while
// its property sheet is open: Advanced's Default (its read of the defaults
// inside the write) and Apply send nothing to it and say why. The sheet
// opened again lets Apply through.
TEST_F(ReplacedNodeTest, ThePrdSheetsApplyIsHeldToItsFill)
{
    ASSERT_NO_FATAL_FAILURE(control("prd add 0 10.0.0.6 7200"));
    RuvResWorkView *view = window->workView;
    const auto prdItem = [&]() -> RuvResourceModule * {
        for (RuvResourceModule *item : view->moduleList())
            if (item->moduleType() == RUV_MODULE_PRD && item->nodeNo() == 0 && item->isWorking())
                return item;
        return nullptr;
    };
    ASSERT_TRUE(krig::waitFor([&] { return prdItem() != nullptr; }));
    auto *menu = view->findChild<RuvPrdContextMenu *>();
    ASSERT_NE(menu, nullptr);
    const auto open = [&] {
        view->setCurrentModule(prdItem());
        menu->updateEntries();
        menu->propertyAction()->trigger();
    };
    open();
    PrdPropertyDlg *dlg = menu->propertyDlg();
    ASSERT_TRUE(dlg && dlg->isVisible());
    PrdAdvancedTab *adv = dlg->advancedTab();
    ASSERT_TRUE(adv->immediateApplyButton()->isEnabled());

    const RuvUnit prd{RuvUnit::Prd, 0};
    const quint64 before = RuvNetworkChanges::changedAt(prd);
    ASSERT_NO_FATAL_FAILURE(control("prd remove 0"));
    ASSERT_NO_FATAL_FAILURE(control("prd add 0 10.9.9.9 7200"));
    ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::changedAt(prd) > before; }));
    EXPECT_TRUE(krig::waitFor([&] { return dlg->windowTitle().contains(QLatin1String("[PRD 0 changed")); }))
        << dlg->windowTitle().toStdString();
    const size_t writes = received(mcsim::kMtSetPrdImm);
    const size_t shown = boxes.shown.size();
    operatorInput(adv->immediateDefaultButton(), [&] { adv->immediateDefaultButton()->click(); });
    operatorInput(adv->immediateApplyButton(), [&] { adv->immediateApplyButton()->click(); });
    EXPECT_EQ(received(mcsim::kMtSetPrdImm), writes);
    int told = 0;
    for (size_t i = shown; i < boxes.shown.size(); ++i)
        told += boxes.shown[i].text.contains(QLatin1String("changed since this window read it")) ? 1 : 0;
    EXPECT_EQ(told, 2);

    ASSERT_TRUE(krig::waitFor([&] { return prdItem() != nullptr; }));
    open();
    ASSERT_TRUE(adv->immediateApplyButton()->isEnabled());
    operatorInput(adv->immediateApplyButton(), [&] { adv->immediateApplyButton()->click(); });
    EXPECT_EQ(received(mcsim::kMtSetPrdImm), writes + 1);
    dlg->close();
}

// The device list's Deactivate on nodes 1 and 2; node 1 changed since the
// menu opened: node 2 is deactivated, node 1 is not, and one box names
// both. The menu opened again deactivates node 1.
TEST_F(ReplacedNodeTest, TheDeviceListTellsWhatItDeactivatedAndWhatItRefused)
{
    RuvDeviceListDialog *list = window->deviceListDlg;
    list->show();
    const auto rightClick = [&](std::initializer_list<int> nodes) {
        RuvDeviceListTableWidget *t = list->table(RuvDeviceListDialog::NodeKind);
        t->clearSelection();
        int row = -1;
        for (int n : nodes) {
            EXPECT_TRUE(krig::waitFor([&] { return list->rowUnits(RuvDeviceListDialog::NodeKind).contains(n); }));
            row = list->rowUnits(RuvDeviceListDialog::NodeKind).indexOf(n);
            t->selectionModel()->select(t->model()->index(row, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        QTest::mousePress(t->viewport(), Qt::RightButton, Qt::NoModifier,
                          t->visualRect(t->model()->index(row, 2)).center());
        list->contextMenu()->hide();
    };
    rightClick({1, 2});
    ASSERT_TRUE(list->deactivateAction()->isEnabled());
    const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, 1});
    ASSERT_NO_FATAL_FAILURE(control("board remove 1 R0"));
    ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::changedAt({RuvUnit::Node, 1}) > before; }));
    // The list refreshes from the model meanwhile.
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).rSlotType[0] == 255; }));
    const size_t shown = boxes.shown.size();
    operatorInput(list->contextMenu(), [&] { list->deactivateAction()->trigger(); });
    EXPECT_EQ(mcState(1), mcsim::kNodeActive);
    EXPECT_EQ(mcState(2), mcsim::kNodeDeactivated);
    ASSERT_EQ(boxes.shown.size(), shown + 2);  // the question, the outcome
    const QString told = boxes.shown.back().text;
    EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Error: not every unit chosen was deactivated!\n"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Deactivated: node 2 [192.168.10.12]"))) << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("Failed: node 1 [192.168.10.11] (")) &&
                told.contains(QStringLiteral("node 1 changed since this window read it")))
        << told.toStdString();

    // The menu opened again, after the list's next refresh: node 1 as it is now.
    QSignalSpy refreshed(list->refreshTimer(), &QTimer::timeout);
    ASSERT_TRUE(krig::waitFor([&] { return refreshed.count() >= 1; }));
    rightClick({1});
    operatorInput(list->contextMenu(), [&] { list->deactivateAction()->trigger(); });
    EXPECT_EQ(mcState(1), mcsim::kNodeDeactivated);
    EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Info);
    list->close();
}

}  // namespace

// The board stop and reset manager and the SNTP and second-IP manager with
// its worker against the stand-in MC: what they list, what they send, the
// bulk edits, the worker's lines and its progress window, and the node menu
// entries that open them.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QtTest/QTest>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QThread>

#include <functional>
#include <string>
#include <vector>

#include "base/ruvnetworkchanges.h"
#include "board_model.h"
#include "box_rig.h"
#include "cell_rig.h"
#include "chassis_rig.h"
#include "families.h"
#include "language_rig.h"
#include "maintenance/ruvsntpsecondipmanagedlg.h"
#include "maintenance/ruvsntpsecondipmanagethread.h"
#include "maintenance/ruvstopboardmanage.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"
#include "ruv.h"
#include "widgets/pinghost.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvlineeditdelegate.h"
#include "voip_model.h"
#include "widgets/ruvmcgate.h"

namespace {

using mcsim::SlotAddr;
using mcsim::SlotGroup;
using Thread = RuvSntpSecondipManageThread;


QString stopRowText(const TABLE_STOP_BRD_INFO &r)
{
    return QStringLiteral("%1:%2:%3:%4")
        .arg(r.nodeLabel->text(), r.brdLabel->text(), r.typeLabel->text(), r.statusLabel->text());
}

QStringList stopRows(const RuvStopBoardManage &dlg)
{
    QStringList out;
    for (const TABLE_STOP_BRD_INFO *r : dlg.boardTable()->rows())
        out << stopRowText(*r);
    return out;
}

QStringList sntpRows(const RuvSntpSecondipManageDlg &dlg)
{
    QStringList out;
    for (const SNTP_TABLE_ROW *r : dlg.rowList())
        out << QStringLiteral("%1:%2:%3|%4|%5|%6|%7|%8")
                   .arg(r->nodeLabel->text(), r->brdLabel->text(), r->typeLabel->text(), r->net2IpItem->text(),
                        r->net2NetmaskItem->text(), r->gatewayItem->text(), r->sntpIpItem->text(),
                        r->sntpIntervalItem->text());
    return out;
}

// What each manager lists for a node, as type name and board number.
QStringList stopListed(const RuvStopBoardManage &stop)
{
    QStringList listed;
    for (const TABLE_STOP_BRD_INFO *r : stop.boardTable()->rows())
        listed << QStringLiteral("%1%2").arg(r->typeLabel->text()).arg(r->brdNo);
    return listed;
}

QStringList sntpListed(unsigned char node)
{
    RuvSntpSecondipManageDlg sntp;
    sntp.updateBoardInfo(node);
    sntp.show();
    QStringList listed;
    for (const SNTP_TABLE_ROW *r : sntp.rowList())
        listed << QStringLiteral("%1%2").arg(r->typeLabel->text()).arg(r->brdNo);
    sntp.close();
    return listed;
}

void selectRows(QTableWidget *table, const std::vector<int> &rows)
{
    table->clearSelection();
    for (int r : rows)
        table->selectionModel()->select(table->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

RuvSntpWorkRow workRow(unsigned char node, unsigned char brd, unsigned char type, const char *name)
{
    RuvSntpWorkRow r;
    r.nodeNo = node;
    r.brdNo = brd;
    r.brdType = type;
    r.typeName = QString::fromLatin1(name);
    return r;
}

class BoardManageTest : public krig::ChassisWindowTest {
protected:
    BoardManageTest() : krig::ChassisWindowTest("boardmanage") {}

    void TearDown() override
    {
        setPinger({});
        krig::ChassisWindowTest::TearDown();
    }

    // Links and waits until the model holds every demo node's boards.
    void linkAll()
    {
        ASSERT_NO_FATAL_FAILURE(link());
        ASSERT_TRUE(krig::waitFor(
            [&] {
                for (int n = 0; n < 4; ++n)
                    if (!boards(n).exist || boards(n).cSlotType[0] != mcsim::kBrdDsp)
                        return false;
                return boards(0).rSlotType[2] == mcsim::kBrdSip;
            },
            krig::kDeadlineMs));
    }

    // Node 0 alone, its C-slots and R-slots holding the given types.
    void oneNode(const std::vector<std::pair<SlotAddr, uint8_t>> &layout)
    {
        mcsim::Node n = *rig.mc.network().node(0);
        n.boards.clear();
        for (const auto &[at, type] : layout)
            n.boards[at] = mcsim::Board{type, mcsim::kBrdWorking, 0};
        n.boardCtl = {};
        ASSERT_TRUE(rig.mc.network().replaceAll({n}, {}, {}));
    }

    mcsim::Node mcNode(int n) { return *rig.mc.network().node(static_cast<uint8_t>(n)); }

    // Node 0 placed in the work view as the current module, working and
    // active, with menu's entries set as a right click sets them.
    void placeNode0(RuvNodeContextMenu *menu)
    {
        RuvResWorkView *view = window->workView;
        RuvResourceModule *item = nullptr;
        auto *line = new RuvResLineItem();
        ASSERT_TRUE(view->addModuleItem(&item, line, RUV_MODULE_RUV6000,
                                        QStringLiteral(":/images/ruv6000_active.bmp"), 10, view->takeFreePosition(), 0,
                                        QStringLiteral("192.168.10.10"), 0));
        view->setCurrentModule(item);
        view->setCurrentLine(line);
        item->setWorking(true);
        item->setActive();
        menu->applyPopupStates();
    }

    // Node 0's manager, opened from menu (its current module set), every
    // row chosen as Ctrl+A chooses them.
    void openManagerWithEveryRow(RuvNodeContextMenu *menu, QPointer<RuvSntpSecondipManageDlg> &manager)
    {
        menu->action(RuvNodeContextMenu::EntryNet2Gateway)->trigger();
        const QList<RuvSntpSecondipManageDlg *> managers = hiddenParent.findChildren<RuvSntpSecondipManageDlg *>();
        ASSERT_EQ(managers.size(), 1);
        manager = managers.first();
        ASSERT_EQ(manager->rowList().size(), 7);
        manager->table()->setFocus();
        QTest::keyClick(manager->table(), Qt::Key_A, Qt::ControlModifier);
        ASSERT_EQ(manager->table()->selectedRows().size(), 7);
    }

    // Drops the link once the MC has got a message of type mt, checking
    // from the loop that runs while the timer lives.
    void dropOnceReceived(QTimer &dropper, uint16_t mt)
    {
        QObject::connect(&dropper, &QTimer::timeout, [this, &dropper, mt] {
            if (received(mt) == 0)
                return;
            dropper.stop();
            rig.control("drop");
        });
        dropper.start(5);
    }

    // The window closed at the link's loss is deleted.
    static bool waitGone(const QPointer<RuvSntpSecondipManageDlg> &manager)
    {
        return krig::waitFor(
            [&] {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                return manager.isNull();
            },
            krig::kDeadlineMs);
    }

    // Red message-log lines holding part.
    int redLines(const QString &part) const
    {
        int n = 0;
        for (const QString &line : window->moduleStateMsgList)
            n += line.startsWith(QStringLiteral("<font color=red>")) && line.contains(part) ? 1 : 0;
        return n;
    }

    void waitStatus(int node, SlotAddr at, uint8_t status)
    {
        ASSERT_TRUE(krig::waitFor(
            [&] {
                const NODE_BOARD_INFO b = boards(node);
                return at.group == SlotGroup::C ? b.cSlotStatus[at.index] == status
                                                : b.rSlotStatus[at.index] == status;
            },
            krig::kDeadlineMs));
    }
};

const QStringList kNode0Stop = {"0:0:MB:Working",  "0:0:DSP:Working", "0:1:XOIP:Working", "0:2:M3G:Working",
                                "0:0:PRI:Working", "0:1:SS7:Working", "0:2:SIP:Working"};

// ---- the stop and reset manager ----------------------------------------------------------------

TEST_F(BoardManageTest, StopManagerListsANodeOrAllNodesInOrderWithLiveStates)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvStopBoardManage dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Stop The Board..."));
    dlg.load(0);
    EXPECT_EQ(stopRows(dlg), kNode0Stop);
    // One item per node, then "ALL", told by its data.
    ASSERT_EQ(dlg.nodeCombo()->count(), 5);
    EXPECT_EQ(dlg.nodeCombo()->itemText(4), QStringLiteral("ALL"));
    EXPECT_EQ(dlg.nodeCombo()->codeOr(-99), 0);

    ASSERT_TRUE(dlg.nodeCombo()->selectCode(-1));
    dlg.ruvNodeNumberComboCurrentIndexChanged();
    EXPECT_EQ(dlg.currentNode(), -1);
    const QStringList all = stopRows(dlg);
    EXPECT_EQ(all.mid(0, 7), kNode0Stop);
    // The RUV1000 and RUV300 keep PRI and SS7 places in fixed C-slots, empty here.
    EXPECT_EQ(all.mid(7), (QStringList{"1:0:MB:Working", "1:0:DSP:Working", "1:0:PRI:Working", "2:0:MB:Working",
                                       "2:0:DSP:Working", "2:4:PRI:Uninstall", "2:5:SS7:Uninstall", "3:0:MB:Working",
                                       "3:0:DSP:Working", "3:5:PRI:Uninstall", "3:6:SS7:Uninstall"}));

    // Refresh keeps "ALL"; the state column follows the model every second.
    dlg.refreshButtonSlot();
    EXPECT_EQ(dlg.nodeCombo()->codeOr(-99), -1);
    dlg.show();
    EXPECT_TRUE(dlg.boardTable()->statusTimer()->isActive());
    ASSERT_TRUE(rig.mc.network().setBoardStatus(1, SlotAddr{SlotGroup::R, 0}, 6));
    ASSERT_TRUE(krig::waitFor([&] { return stopRows(dlg).contains(QStringLiteral("1:0:PRI:Boot Failure[LOAD APP]")); },
                              krig::kDeadlineMs));
    dlg.close();
    EXPECT_FALSE(dlg.boardTable()->statusTimer()->isActive());
}

TEST_F(BoardManageTest, BothManagersListTheirSlotTypesOnly)
{
    // PRI and SS7 in C-slots are listed, SIP in a C-slot only by the stop
    // manager; trunk, fibre, analogue boards and R-slot boards other than
    // PRI, SS7 and SIP by neither.
    oneNode({{SlotAddr{SlotGroup::C, 0}, mcsim::kBrdDsp},
             {SlotAddr{SlotGroup::C, 1}, mcsim::kBrdTrunk},
             {SlotAddr{SlotGroup::C, 2}, mcsim::kBrdSip},
             {SlotAddr{SlotGroup::C, 3}, mcsim::kBrdFiberTrunk},
             {SlotAddr{SlotGroup::C, 4}, mcsim::kBrdPri},
             {SlotAddr{SlotGroup::C, 5}, mcsim::kBrdM3g},
             {SlotAddr{SlotGroup::C, 6}, mcsim::kBrdAgFxo},
             {SlotAddr{SlotGroup::C, 7}, mcsim::kBrdSs7},
             {SlotAddr{SlotGroup::R, 0}, mcsim::kBrdDsp},
             {SlotAddr{SlotGroup::R, 1}, mcsim::kBrdSs7},
             {SlotAddr{SlotGroup::R, 3}, mcsim::kBrdSip}});
    ASSERT_NO_FATAL_FAILURE(link());
    ASSERT_TRUE(krig::waitFor([&] { return boards(0).rSlotType[3] == mcsim::kBrdSip; }, krig::kDeadlineMs));
    RuvStopBoardManage stop;
    stop.load(0);
    EXPECT_EQ(stopListed(stop), (QStringList{"MB0", "DSP0", "SIP2", "PRI4", "M3G5", "SS77", "SS71", "SIP3"}));
    EXPECT_EQ(sntpListed(0), (QStringList{"MB0", "DSP0", "PRI4", "M3G5", "SS77", "SS71", "SIP3"}));
}

// A C-slot reporting the mother board's type is the node's one mother board
// (as "board add 3 C8 0" makes it): neither manager lists it beside "MB 0",
// so Reset of the listed mother board resets the node once.
TEST_F(BoardManageTest, ACslotOfTheMotherBoardsTypeIsTheNodesOneMotherBoard)
{
    oneNode({{SlotAddr{SlotGroup::C, 0}, mcsim::kBrdDsp},
             {SlotAddr{SlotGroup::C, 8}, mcsim::kBrdMb},
             {SlotAddr{SlotGroup::R, 1}, mcsim::kBrdSs7}});
    ASSERT_NO_FATAL_FAILURE(link());
    ASSERT_TRUE(krig::waitFor([&] { return boards(0).cSlotType[8] == mcsim::kBrdMb; }, krig::kDeadlineMs));
    RuvStopBoardManage stop;
    stop.load(0);
    EXPECT_EQ(stopListed(stop), (QStringList{"MB0", "DSP0", "SS71"}));
    EXPECT_EQ(sntpListed(0), (QStringList{"MB0", "DSP0", "SS71"}));

    boxes.answer = QMessageBox::Ok;
    selectRows(stop.boardTable(), {0, 1, 2});
    stop.boardTable()->resetActionProc();
    std::vector<uint8_t> nodeResets;
    for (uint8_t component : mcNode(0).mb.resets)
        if (component == 0)
            nodeResets.push_back(component);
    EXPECT_EQ(nodeResets.size(), 1u);
}

TEST_F(BoardManageTest, StopIsSentForEveryStateButUninstallAndStopped)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    // DSP 0, XOIP 1, M3G 2, PRI 0, SS7 1 (rows 1-5) in the states 0-4.
    const struct {
        SlotAddr at;
        uint8_t status;
        bool sent;
    } cases[] = {{SlotAddr{SlotGroup::C, 0}, 0, false},
                 {SlotAddr{SlotGroup::C, 1}, 1, true},
                 {SlotAddr{SlotGroup::C, 2}, 2, true},
                 {SlotAddr{SlotGroup::R, 0}, 3, false},
                 {SlotAddr{SlotGroup::R, 1}, 4, true}};
    RuvStopBoardManage dlg;
    dlg.load(0);
    for (const auto &c : cases) {
        ASSERT_TRUE(rig.mc.network().setBoardStatus(0, c.at, c.status));
        if (c.status != 0) {
            ASSERT_NO_FATAL_FAILURE(waitStatus(0, c.at, c.status));
        }
    }
    // An uninstalled board may leave the model altogether: "Uninstall" either way.
    ASSERT_TRUE(krig::waitFor([&] { return boards(0).cSlotStatus[0] == 0 || boards(0).cSlotType[0] == 255; },
                              krig::kDeadlineMs));
    dlg.boardTable()->updateBoardStatus();
    EXPECT_EQ(stopRows(dlg).mid(1, 5), (QStringList{"0:0:DSP:Uninstall", "0:1:XOIP:Link failure",
                                                    "0:2:M3G:User stoped", "0:0:PRI:Stoped", "0:1:SS7:Working"}));
    selectRows(dlg.boardTable(), {5, 1, 2, 3, 4});

    // Asked of the three a stop is sent to.
    const QString question = QStringLiteral("Warning: Stop these 3 boards, all functions with them will be disabled. "
                                            "You must reset them to enable them. Do you continue ?");
    boxes.answer = QMessageBox::Cancel;
    dlg.boardTable()->stopActionProc();
    EXPECT_EQ(boxes.count(question), 1);
    EXPECT_EQ(received(mcsim::kMtStopHd), 0u);

    boxes.answer = QMessageBox::Ok;
    dlg.boardTable()->stopActionProc();
    EXPECT_EQ(received(mcsim::kMtStopHd), 3u);
    const mcsim::Node n = mcNode(0);
    for (const auto &c : cases)
        EXPECT_EQ(n.boards.at(c.at).status, c.sent ? 2 : c.status) << int(c.status);
    // The stopped board reads "User stoped" once the model has it.
    ASSERT_TRUE(krig::waitFor(
        [&] {
            dlg.boardTable()->updateBoardStatus();
            return stopRows(dlg).at(5) == QStringLiteral("0:1:SS7:User stoped");
        },
        krig::kDeadlineMs));
    EXPECT_EQ(redLines(QStringLiteral("failed to stop")), 0);
}

TEST_F(BoardManageTest, ResetSendsTheComponentOfTheBoardTypeAndRegistersIt)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    ASSERT_EQ(rig.control("reset time 0 100").rfind("ok", 0), 0u);
    RuvStopBoardManage dlg;
    dlg.load(0);
    boxes.answer = QMessageBox::Ok;
    // Rows of node 0: MB, DSP 0, XOIP 1, M3G 2, PRI 0, SS7 1, SIP 2.
    const struct {
        int row;
        int component;
        bool (*registered)(unsigned char node, unsigned char slot);
        unsigned char slot;
    } cases[] = {{1, 32, cslotBoardResetting, 0}, {2, 33, cslotBoardResetting, 1}, {3, 34, cslotBoardResetting, 2},
                 {4, 16, rslotBoardResetting, 0}, {5, 17, rslotBoardResetting, 1}, {6, 18, rslotBoardResetting, 2}};
    for (const auto &c : cases) {
        selectRows(dlg.boardTable(), {c.row});
        dlg.boardTable()->resetActionProc();
        ASSERT_FALSE(mcNode(0).mb.resets.empty());
        EXPECT_EQ(mcNode(0).mb.resets.back(), c.component) << c.row;
        EXPECT_TRUE(c.registered(0, c.slot)) << c.row;
        EXPECT_EQ(stopRows(dlg).at(c.row).section(QLatin1Char(':'), 3), QStringLiteral("Link failure")) << c.row;
        // Twenty seconds on the registry's clock: the entry is gone.
        clockNow += 21;
        window->resetBoardContext->removeInfo();
        EXPECT_FALSE(c.registered(0, c.slot)) << c.row;
    }
    EXPECT_EQ(mcNode(0).mb.resets.size(), std::size(cases));

    // The mother board: the whole node, every row "Link failure" for 20 s,
    // then what the model reports again.
    selectRows(dlg.boardTable(), {0});
    dlg.boardTable()->resetActionProc();
    EXPECT_EQ(mcNode(0).mb.resets.back(), 0);
    EXPECT_TRUE(motherBoardResetting(0));
    for (const QString &row : stopRows(dlg))
        EXPECT_TRUE(row.endsWith(QStringLiteral(":Link failure"))) << row.toStdString();
    clockNow += 21;
    window->resetBoardContext->removeInfo();
    ASSERT_TRUE(krig::waitFor(
        [&] {
            dlg.boardTable()->updateBoardStatus();
            return stopRows(dlg) == kNode0Stop;
        },
        krig::kDeadlineMs));
    EXPECT_EQ(redLines(QStringLiteral("failed to reset")), 0);
}

// The PRI, SS7 and SIP boards of an RUV1000 or RUV300 sit in C-slots: a
// reset names their C-slot component (32 + slot), which the MC takes down,
// and the registry shows them resetting.
TEST_F(BoardManageTest, OnRuv1000AndRuv300SignallingBoardsResetAsTheirCSlots)
{
    const struct {
        int node;
        SlotAddr at;
        uint8_t type;
        const char *row;
        int component;
    } cases[] = {
        {2, {SlotGroup::C, 1}, mcsim::kBrdSip, "2:1:SIP:", 33}, {2, {SlotGroup::C, 4}, mcsim::kBrdPri, "2:4:PRI:", 36},
        {2, {SlotGroup::C, 5}, mcsim::kBrdSs7, "2:5:SS7:", 37}, {3, {SlotGroup::C, 5}, mcsim::kBrdPri, "3:5:PRI:", 37},
        {3, {SlotGroup::C, 6}, mcsim::kBrdSs7, "3:6:SS7:", 38},
    };
    for (const auto &c : cases)
        ASSERT_TRUE(rig.mc.network().putBoard(uint8_t(c.node), c.at, mcsim::Board{c.type}));
    ASSERT_NO_FATAL_FAILURE(linkAll());
    for (const auto &c : cases)
        ASSERT_NO_FATAL_FAILURE(waitStatus(c.node, c.at, mcsim::kBrdWorking));
    boxes.answer = QMessageBox::Ok;
    RuvStopBoardManage dlg;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_EQ(rig.control("reset time " + std::to_string(c.node) + " 60000").rfind("ok", 0), 0u);
        dlg.load(c.node);
        const QStringList rows = stopRows(dlg);
        int row = -1;
        for (int r = 0; r < rows.size(); ++r)
            if (rows[r].startsWith(QString::fromLatin1(c.row)))
                row = r;
        ASSERT_GE(row, 0) << rows.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(rows[row], QString::fromLatin1(c.row) + QStringLiteral("Working"));
        selectRows(dlg.boardTable(), {row});
        dlg.boardTable()->resetActionProc();
        ASSERT_FALSE(mcNode(c.node).mb.resets.empty());
        EXPECT_EQ(mcNode(c.node).mb.resets.back(), c.component);
        EXPECT_TRUE(cslotBoardResetting(uint8_t(c.node), c.at.index));
        EXPECT_EQ(stopRows(dlg).at(row), QString::fromLatin1(c.row) + QStringLiteral("Link failure"));
        EXPECT_EQ(rig.mc.network().board(uint8_t(c.node), c.at)->status, mcsim::kBrdLinkFailure);
        clockNow += 21;
        window->resetBoardContext->removeInfo();
    }
    EXPECT_EQ(redLines(QStringLiteral("failed to reset")), 0);
}

// A refused stop or reset is told in a box with the MC's reason (and the
// same red line), naming what was done; the other boards chosen are still
// tried.
TEST_F(BoardManageTest, ARefusedStopOrResetIsToldInABoxWithItsReason)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvStopBoardManage dlg;
    dlg.load(0);
    boxes.answer = QMessageBox::Ok;
    const struct {
        const char *name;
        uint16_t mt;
        std::function<void()> act;
        const char *done;
    } cases[] = {
        {"&Stop", mcsim::kMtStopHd, [&] { dlg.boardTable()->stopActionProc(); }, "Stopped: [XOIP:N=0:B=1]"},
        {"&Reset", mcsim::kMtMbResetHd, [&] { dlg.boardTable()->resetActionProc(); }, "Reset: [XOIP:N=0:B=1]"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        rig.mc.script(krig::refusal(c.mt, 7));
        selectRows(dlg.boardTable(), {1, 2});
        boxes.shown.clear();
        const size_t before = received(c.mt);
        const QString failed = QStringLiteral("Failed: [DSP:N=0:B=0] (") + errorText(7) + QLatin1Char(')');
        const int redBefore = redLines(failed);
        c.act();
        EXPECT_EQ(received(c.mt), before + 2);
        ASSERT_EQ(boxes.shown.size(), 2u);  // the question, then the outcome
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        const QString text = boxes.shown[1].text;
        EXPECT_TRUE(text.contains(failed)) << text.toStdString();
        EXPECT_TRUE(text.contains(QLatin1String(c.done))) << text.toStdString();
        EXPECT_EQ(redLines(failed), redBefore + 1);
    }
    EXPECT_FALSE(cslotBoardResetting(0, 0));
    EXPECT_TRUE(cslotBoardResetting(0, 1));
}

// The question and the outcome of a stop or a reset name the one board
// chosen and count several: "the board ... was not stopped", "none of these
// 3 boards", "not every board" when some were done. Nothing a stop could be
// sent to asks nothing and says so.
TEST_F(BoardManageTest, StopAndResetNameOneBoardAndCountSeveral)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvStopBoardManage dlg;
    dlg.load(0);
    ASSERT_EQ(stopRows(dlg).mid(1, 3), (QStringList{"0:0:DSP:Working", "0:1:XOIP:Working", "0:2:M3G:Working"}));
    boxes.answer = QMessageBox::Ok;
    const auto stop = [&] { dlg.boardTable()->stopActionProc(); };
    const auto reset = [&] { dlg.boardTable()->resetActionProc(); };
    const QString stopOne = QStringLiteral("Warning: Stop the board [DSP:N=0:B=0], all functions with it will be "
                                           "disabled. You must reset it to enable it. Do you continue ?");
    const QString stopThree = QStringLiteral("Warning: Stop these 3 boards, all functions with them will be disabled. "
                                             "You must reset them to enable them. Do you continue ?");
    const QString resetOne =
        QStringLiteral("Warning: Reset the board [DSP:N=0:B=0], all operation with it will be reset. Do you continue ?");
    const QString resetThree =
        QStringLiteral("Warning: Reset these 3 boards, all operation with them will be reset. Do you continue ?");
    const struct {
        const char *name;
        uint16_t mt;
        std::function<void()> act;
        std::vector<int> rows;
        int refusals;  // the MC refuses this many from the first on
        QString question;
        QString outcome;  // the outcome box's first line
    // The rows that leave a board stopped or reset come last: a refused
    // one changes nothing, and a reset is sent whatever the board's state.
    } cases[] = {
        {"stop one refused", mcsim::kMtStopHd, stop, {1}, 1, stopOne,
         "Error: the board [DSP:N=0:B=0] was not stopped!"},
        {"stop three all refused", mcsim::kMtStopHd, stop, {1, 2, 3}, 3, stopThree,
         "Error: none of these 3 boards was stopped!"},
        {"reset one refused", mcsim::kMtMbResetHd, reset, {1}, 1, resetOne,
         "Error: the board [DSP:N=0:B=0] was not reset!"},
        {"reset three all refused", mcsim::kMtMbResetHd, reset, {1, 2, 3}, 3, resetThree,
         "Error: none of these 3 boards was reset!"},
        {"stop three, the first refused", mcsim::kMtStopHd, stop, {1, 2, 3}, 1, stopThree,
         "Error: not every board was stopped!"},
        {"reset three, the first refused", mcsim::kMtMbResetHd, reset, {1, 2, 3}, 1, resetThree,
         "Error: not every board was reset!"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
        rig.mc.script(mcsim::Script{.mt = c.mt, .times = c.refusals, .ret = 7});
        selectRows(dlg.boardTable(), c.rows);
        boxes.shown.clear();
        c.act();
        ASSERT_EQ(boxes.shown.size(), 2u);  // the question, then the outcome
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
        EXPECT_EQ(boxes.shown[0].text, c.question);
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown[1].text.section(QLatin1Char('\n'), 0, 0), c.outcome);
    }

    // Only a stopped and an uninstalled board chosen (node 1's DSP and
    // PRI): no stop to send, no question, and the outcome a fact.
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    ASSERT_TRUE(rig.mc.network().setBoardStatus(1, SlotAddr{SlotGroup::C, 0}, 3));
    ASSERT_TRUE(rig.mc.network().setBoardStatus(1, SlotAddr{SlotGroup::R, 0}, 0));
    ASSERT_NO_FATAL_FAILURE(waitStatus(1, SlotAddr{SlotGroup::C, 0}, 3));
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).rSlotStatus[0] == 0 || boards(1).rSlotType[0] == 255; },
                              krig::kDeadlineMs));
    dlg.load(1);
    ASSERT_EQ(stopRows(dlg), (QStringList{"1:0:MB:Working", "1:0:DSP:Stoped", "1:0:PRI:Uninstall"}));
    selectRows(dlg.boardTable(), {1, 2});
    boxes.shown.clear();
    const size_t stops = received(mcsim::kMtStopHd);
    stop();
    EXPECT_EQ(received(mcsim::kMtStopHd), stops);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Info);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Nothing to write: nothing was sent."));
}

// Return in the question before a stop or a reset declines it (Cancel is
// its default), also through the node menu's "&Stop" as the operator uses it.
TEST_F(BoardManageTest, ReturnInTheStopOrResetQuestionSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvStopBoardManage dlg;
    dlg.load(0);
    selectRows(dlg.boardTable(), {1, 2});
    krig::KeyInBoxes enter(Qt::Key_Return);
    const struct {
        const char *name;
        std::function<void()> act;
    } cases[] = {
        {"&Stop", [&] { dlg.boardTable()->stopActionProc(); }},
        {"&Reset", [&] { dlg.boardTable()->resetActionProc(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const size_t asked = enter.answered.size();
        c.act();
        ASSERT_EQ(enter.answered.size(), asked + 1);
        EXPECT_FALSE(enter.answered.back().stayed);
        EXPECT_EQ(enter.answered.back().defaultButton, QStringLiteral("Cancel"));
    }
    EXPECT_EQ(received(mcsim::kMtStopHd), 0u);
    EXPECT_EQ(received(mcsim::kMtMbResetHd), 0u);
    EXPECT_TRUE(mcNode(0).mb.resets.empty());
    EXPECT_FALSE(cslotBoardResetting(0, 0));
}

TEST(BoardManageTexts, StatusCodesShowTheirTexts)
{
    const std::pair<unsigned char, const char *> cases[] = {
        {0, "Uninstall"},
        {1, "Link failure"},
        {2, "User stoped"},
        {3, "Stoped"},
        {4, "Working"},
        {5, "Boot Failure[TFFS ERROR]"},
        {6, "Boot Failure[LOAD APP]"},
        {7, "Unknown"},
        {9, "Unknown"},
        {255, "Unknown"}};
    for (const auto &[code, text] : cases)
        EXPECT_EQ(RuvStopBoardManageTableWidget::statusText(code), QString::fromLatin1(text)) << int(code);
}

// ---- the SNTP and second-IP manager -----------------------------------------------------------------

TEST_F(BoardManageTest, SntpManagerShowsEveryBoardsValuesAndGreysWhatABoardLacks)
{
    ASSERT_TRUE(rig.mc.network().updateNode(0, [](mcsim::Node &n) { n.voip.gateways[1] = "192.0.2.1"; }));
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvSntpSecondipManageDlg dlg;
    dlg.updateBoardInfo(0);
    EXPECT_EQ(dlg.getCurrentNodeNo(), 0);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Net2 And Gateway Manage..."));
    EXPECT_EQ(dlg.pos(), QPoint(200, 100));
    const QString s = QStringLiteral("|192.0.2.123|60");
    EXPECT_EQ(sntpRows(dlg), (QStringList{"0:0:MB|10.0.0.1|255.255.255.0|" + s, "0:0:DSP|10.0.1.1|255.255.255.0|" + s,
                                          "0:1:XOIP|10.0.2.2|255.255.255.0|192.0.2.1" + s,
                                          "0:2:M3G|10.0.14.3|255.255.255.0|" + s, "0:0:PRI|||" + s,
                                          "0:1:SS7|||" + s, "0:2:SIP|10.0.6.3|255.255.255.0|" + s}));
    const auto editable = [](const QTableWidgetItem *item) { return bool(item->flags() & Qt::ItemIsEditable); };
    const QColor grey(200, 200, 200);
    for (const SNTP_TABLE_ROW *r : dlg.rowList()) {
        const bool net2 = r->brdType != mcsim::kBrdPri && r->brdType != mcsim::kBrdSs7;
        const bool gateway = r->brdType == mcsim::kBrdXoip || r->brdType == mcsim::kBrdM3g;
        EXPECT_EQ(editable(r->net2IpItem), net2) << int(r->brdType);
        EXPECT_EQ(editable(r->net2NetmaskItem), net2) << int(r->brdType);
        EXPECT_EQ(r->net2IpItem->background().color() == grey, !net2) << int(r->brdType);
        EXPECT_EQ(editable(r->gatewayItem), gateway) << int(r->brdType);
        EXPECT_EQ(r->gatewayItem->background().color() == grey, !gateway) << int(r->brdType);
        EXPECT_TRUE(editable(r->sntpIpItem) && editable(r->sntpIntervalItem));
    }
    // Shown again: one item per node and one "ALL", the table read again.
    dlg.show();
    EXPECT_EQ(dlg.nodeCombo()->count(), 5);
    EXPECT_EQ(dlg.nodeCombo()->indexOfCode(RuvSntpSecondipManageDlg::kAllNodes), 4);
    EXPECT_EQ(dlg.rowList().size(), 7);
    dlg.close();
}

TEST_F(BoardManageTest, SetSntpSendsTheSelectedRowsAndTheTableShowsWhatTheMcNowHolds)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvSntpSecondipManageDlg dlg;
    dlg.updateBoardInfo(0);
    dlg.show();
    QStringList lines;
    int range = -1;
    dlg.setRunShow([&](RuvProgressWarnDlg *progress, const QString &title) {
        EXPECT_EQ(title, QStringLiteral("Setting SNTP parameters..."));
        range = progress->progressBar()->maximum();
        progress->show();
        EXPECT_TRUE(krig::waitFor([&] { return progress->finished(); }, krig::kDeadlineMs));
        lines = progress->messageView()->toPlainText().split(QLatin1Char('\n'));
        progress->button()->click();  // "Close"
        EXPECT_FALSE(progress->isVisible());
        return 0;
    });
    dlg.rowList().at(1)->sntpIpItem->setText(QStringLiteral("198.51.100.7"));
    dlg.rowList().at(1)->sntpIntervalItem->setText(QStringLiteral("90"));
    dlg.rowList().at(5)->sntpIpItem->setText(QStringLiteral("198.51.100.8"));
    selectRows(dlg.table(), {5, 1});
    dlg.setSntp();
    EXPECT_EQ(range, 2);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("Info:[SS7:N=0:B=1] success to setting sntp parameters!")));
    EXPECT_TRUE(lines[1].endsWith(QStringLiteral("Info:[DSP:N=0:B=0] success to setting sntp parameters!")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("Setting SNTP Stop!")));
    mcsim::Node n = mcNode(0);
    EXPECT_EQ(mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdDsp, 0).sntpServer, "198.51.100.7");
    EXPECT_EQ(mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdDsp, 0).sntpInterval, 90u);
    EXPECT_EQ(mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdSs7, 1).sntpServer, "198.51.100.8");
    EXPECT_EQ(sntpRows(dlg).at(1), QStringLiteral("0:0:DSP|10.0.1.1|255.255.255.0||198.51.100.7|90"));
    EXPECT_EQ(sntpRows(dlg).at(5), QStringLiteral("0:1:SS7||||198.51.100.8|60"));
    dlg.close();
}

// The table's actions have a keyboard path: the Menu key and Shift+F10 open
// its menu for the selected rows, as the right button does.
TEST_F(BoardManageTest, TheSntpTablesMenuOpensFromTheKeyboard)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvSntpSecondipManageDlg dlg;
    dlg.updateBoardInfo(0);
    dlg.show();
    RuvSntpSecondipManageTableWidget *table = dlg.table();
    QMenu *menu = table->contextMenu();
    table->setFocus();
    table->clearSelection();
    QTest::keyClick(table, Qt::Key_Menu);
    EXPECT_FALSE(menu->isVisible()) << "no row chosen: nothing to act on";

    table->setCurrentCell(2, RuvSntpSecondipManageTableWidget::ColSntpIp);
    ASSERT_EQ(table->selectedRows(), QList<int>{2});
    for (const auto &[key, modifiers] : {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(table, key, modifiers);
        EXPECT_TRUE(menu->isVisible()) << key;
        EXPECT_EQ(menu->actions(), (QList<QAction *>{table->net2Action(), table->gatewayAction(), table->sntpAction(),
                                                     menu->actions().at(3), table->modifyAction()}));
        menu->hide();
    }
    dlg.close();
}

// An interval cell takes only whole seconds of 0 to 4294967295 as typed;
// a row whose cell holds anything else (a failed read's empty cell, or
// "6o" put there) goes to no board and says so.
TEST_F(BoardManageTest, AnSntpIntervalThatIsNoWholeNumberIsNeitherTypedNorSent)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvSntpSecondipManageDlg dlg;
    dlg.updateBoardInfo(0);
    dlg.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));

    // Typed into the cell: the keystroke that leaves the range is refused.
    QTableWidget *table = dlg.table();
    QTableWidgetItem *cell = dlg.rowList().at(1)->sntpIntervalItem;
    table->setCurrentItem(cell);
    table->editItem(cell);
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("6o"));
    EXPECT_EQ(editor->text(), QStringLiteral("6"));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("42949672950"));
    EXPECT_EQ(editor->text(), QStringLiteral("4294967295"));
    QTest::keyClick(editor, Qt::Key_Escape);

    QStringList lines;
    dlg.setRunShow([&](RuvProgressWarnDlg *progress, const QString &) {
        progress->show();
        EXPECT_TRUE(krig::waitFor([&] { return progress->finished(); }, krig::kDeadlineMs));
        lines = progress->messageView()->toPlainText().split(QLatin1Char('\n'));
        progress->button()->click();
        return 0;
    });
    dlg.rowList().at(1)->sntpIntervalItem->setText(QStringLiteral("6o"));
    dlg.rowList().at(2)->sntpIntervalItem->setText(QString());
    selectRows(dlg.table(), {1, 2});
    const size_t sets = received(mcsim::kMtSetSntp);
    dlg.setSntp();
    EXPECT_EQ(received(mcsim::kMtSetSntp), sets);
    // Two refusals, then the run's outcome naming both, then the end line.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_TRUE(lines[0].endsWith(
        QStringLiteral("Error:[DSP:N=0:B=0] the SNTP interval is no whole number of 0 to 4294967295!")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("the SNTP interval is no whole number")));
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("Error: not every board was set!")));
    EXPECT_TRUE(lines[3].startsWith(
        QStringLiteral("Failed: [DSP:N=0:B=0] (the SNTP interval is no whole number of 0 to 4294967295); [")));
    mcsim::Node n = mcNode(0);
    EXPECT_EQ(mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdDsp, 0).sntpInterval, 60u);
    dlg.close();
}

// A value whose read was refused is shown empty, takes no input and is never
// sent: not typed, not by a bulk edit, not by a run over the row.
TEST_F(BoardManageTest, ARowWhoseReadWasRefusedSendsNothingOfThatRead)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    ASSERT_EQ(rig.control("refuse 1404 -301 always").rfind("ok", 0), 0u);
    ASSERT_EQ(rig.control("refuse 1421 -301 always").rfind("ok", 0), 0u);
    RuvSntpSecondipManageDlg dlg;
    dlg.updateBoardInfo(0);
    dlg.show();
    const SNTP_TABLE_ROW *dsp = dlg.rowList().at(1);
    ASSERT_EQ(dsp->typeLabel->text(), QStringLiteral("DSP"));
    const auto editable = [](const QTableWidgetItem *item) { return bool(item->flags() & Qt::ItemIsEditable); };
    for (const QTableWidgetItem *item : {dsp->net2IpItem, dsp->net2NetmaskItem, dsp->sntpIpItem, dsp->sntpIntervalItem}) {
        EXPECT_TRUE(item->text().isEmpty());
        EXPECT_FALSE(editable(item));
    }

    // The bulk edit leaves them alone.
    selectRows(dlg.table(), {1});
    dlg.modifySntpParameter(QString(), QStringLiteral("90"));
    dlg.modifyNet2Parameter(QString(), QStringLiteral("255.255.0.0"), 1);
    EXPECT_TRUE(dsp->sntpIntervalItem->text().isEmpty());
    EXPECT_TRUE(dsp->net2NetmaskItem->text().isEmpty());

    // Even when a value got there, a run over the row sends nothing.
    dsp->sntpIntervalItem->setText(QStringLiteral("90"));
    dsp->net2NetmaskItem->setText(QStringLiteral("255.255.0.0"));
    QStringList lines;
    dlg.setRunShow([&](RuvProgressWarnDlg *progress, const QString &) {
        EXPECT_TRUE(krig::waitFor([&] { return progress->finished(); }, krig::kDeadlineMs));
        lines = progress->messageView()->toPlainText().split(QLatin1Char('\n'));
        return 0;
    });
    boxes.answer = QMessageBox::Ok;
    const QString notRead = QStringLiteral("Error:[DSP:N=0:B=0] its values could not be read: nothing is set!");
    const struct {
        void (RuvSntpSecondipManageDlg::*set)();
        uint16_t mt;
    } runs[] = {{&RuvSntpSecondipManageDlg::setSntp, mcsim::kMtSetSntp},
                {&RuvSntpSecondipManageDlg::setNet2, mcsim::kMtSetNet2Cfg}};
    for (const auto &run : runs) {
        selectRows(dlg.table(), {1});
        (dlg.*run.set)();
        EXPECT_EQ(received(run.mt), 0u);
        ASSERT_EQ(lines.size(), 4);
        EXPECT_TRUE(lines[0].endsWith(notRead)) << qPrintable(lines[0]);
        EXPECT_EQ(lines[2], QStringLiteral("Failed: [DSP:N=0:B=0] (its values could not be read)"));
    }
    mcsim::Node n = mcNode(0);
    EXPECT_EQ(mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdDsp, 0).sntpServer, "192.0.2.123");
    dlg.close();
}

// A cell being typed when Set comes is sent as it shows or not at all: an
// interval emptied and left is empty (its run sends nothing, never the old
// 60); one still typed keeps the run from starting until it is whole; a
// server address being typed is what goes.
TEST_F(BoardManageTest, AnSntpCellBeingTypedIsSentAsItShowsOrNotAtAll)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvSntpSecondipManageDlg dlg;
    dlg.updateBoardInfo(0);
    dlg.show();
    QApplication::setActiveWindow(&dlg);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
    int runs = 0;
    QStringList lines;
    dlg.setRunShow([&](RuvProgressWarnDlg *progress, const QString &) {
        ++runs;
        EXPECT_TRUE(krig::waitFor([&] { return progress->finished(); }, krig::kDeadlineMs));
        lines = progress->messageView()->toPlainText().split(QLatin1Char('\n'));
        return 0;
    });
    using Col = RuvSntpSecondipManageTableWidget;
    RuvSntpSecondipManageTableWidget *table = dlg.table();
    ASSERT_EQ(dlg.rowList().at(1)->typeLabel->text(), QStringLiteral("DSP"));
    ASSERT_EQ(dlg.rowList().at(1)->sntpIntervalItem->text(), QStringLiteral("60"));

    // Emptied, then left for the table: the cell is empty and the run
    // over it sends nothing.
    ASSERT_NE(krig::emptiedCellEditor(table, 1, Col::ColSntpInterval), nullptr);
    table->setFocus();
    ASSERT_TRUE(krig::waitFor([&] { return RuvLineEditDelegate::openEditor(table) == nullptr; }));
    EXPECT_EQ(dlg.rowList().at(1)->sntpIntervalItem->text(), QString());
    selectRows(table, {1});
    dlg.setSntp();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(received(mcsim::kMtSetSntp), 0u);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines[0].contains(QStringLiteral("the SNTP interval is no whole number"))) << qPrintable(lines[0]);

    // Still being typed: no run starts, and the box says why.
    QLineEdit *interval = krig::emptiedCellEditor(table, 1, Col::ColSntpInterval);
    ASSERT_NE(interval, nullptr);
    boxes.shown.clear();
    dlg.setSntp();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(received(mcsim::kMtSetSntp), 0u);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text,
              QStringLiteral("Error: the SNTP interval typed is no whole number of 0 to 4294967295: nothing is set!"));
    QTest::keyClicks(interval, QStringLiteral("90"));
    dlg.setSntp();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(received(mcsim::kMtSetSntp), 1u);
    mcsim::Node n = mcNode(0);
    EXPECT_EQ(mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdDsp, 0).sntpInterval, 90u);

    // A server address being typed goes as typed.
    QLineEdit *server = krig::emptiedCellEditor(table, 1, Col::ColSntpIp);
    ASSERT_NE(server, nullptr);
    QTest::keyClicks(server, QStringLiteral("198.51.100.9"));
    dlg.setSntp();
    EXPECT_EQ(runs, 3);
    n = mcNode(0);
    EXPECT_EQ(mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdDsp, 0).sntpServer, "198.51.100.9");
    dlg.close();
}

// Each read that fails leaves its cells empty and the window says why: the
// MC's reason for a refusal; against a silent MC one time-out, and the
// reads not asked after it named as such.
TEST_F(BoardManageTest, EachReadThatFailsLeavesItsCellsEmptyAndTheWindowSaysWhy)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    ASSERT_EQ(rig.control("refuse 1404 -301 always").rfind("ok", 0), 0u);
    RuvSntpSecondipManageDlg dlg;
    dlg.updateBoardInfo(0);
    dlg.show();
    ASSERT_EQ(dlg.rowList().size(), 7);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    QStringList lines = boxes.shown[0].text.split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 8) << qPrintable(boxes.shown[0].text);
    EXPECT_EQ(lines[0], QStringLiteral("Error: these values could not be read; their cells stay empty:"));
    for (const SNTP_TABLE_ROW *r : dlg.rowList())
        EXPECT_TRUE(r->sntpIpItem->text().isEmpty() && r->sntpIntervalItem->text().isEmpty());
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("[DSP:N=0:B=0] SNTP ["))) << qPrintable(lines[2]);
    EXPECT_FALSE(lines[2].endsWith(QStringLiteral("[]")));
    EXPECT_EQ(redLines(QStringLiteral("[DSP:N=0:B=0] SNTP [")), 1);

    // Silent: the first read costs the one time-out; nothing after it is
    // asked, and each row says so.
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    OAM_sr_settimeout(300);
    ASSERT_EQ(rig.control("silence 1421 always").rfind("ok", 0), 0u);
    boxes.shown.clear();
    const RuvMcGate::GuiCalls before = RuvMcGate::guiCalls();
    const size_t sntpReads = received(mcsim::kMtGetSntp);
    dlg.refreshButton()->click();
    EXPECT_EQ(RuvMcGate::guiCalls().timedOut, before.timedOut + 1);
    EXPECT_EQ(received(mcsim::kMtGetSntp), sntpReads);
    ASSERT_EQ(boxes.shown.size(), 1u);
    lines = boxes.shown[0].text.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1], QStringLiteral("[MB:N=0:B=0] Net2 [%1]").arg(errorText(-4096)));
    EXPECT_EQ(lines[2], QStringLiteral("[MB:N=0:B=0] SNTP [%1]").arg(errorText(kErrNotAsked)));
    for (const SNTP_TABLE_ROW *r : dlg.rowList())
        EXPECT_TRUE(r->net2IpItem->text().isEmpty() && r->sntpIntervalItem->text().isEmpty() &&
                    r->gatewayItem->text().isEmpty());
    dlg.close();
}

// A table of the chosen rows' Net2 cells, node 0 holding: MB, DSP 0, SS7 in
// C-slot 1, M3G 2, DSP 3, DSP 4, DSP 5, XOIP 6 (rows 0-7).
TEST_F(BoardManageTest, BulkEditsNumberOrCopyNet2AddressesAndLeaveEmptyFieldsAlone)
{
    oneNode({{SlotAddr{SlotGroup::C, 0}, mcsim::kBrdDsp},
             {SlotAddr{SlotGroup::C, 1}, mcsim::kBrdSs7},
             {SlotAddr{SlotGroup::C, 2}, mcsim::kBrdM3g},
             {SlotAddr{SlotGroup::C, 3}, mcsim::kBrdDsp},
             {SlotAddr{SlotGroup::C, 4}, mcsim::kBrdDsp},
             {SlotAddr{SlotGroup::C, 5}, mcsim::kBrdDsp},
             {SlotAddr{SlotGroup::C, 6}, mcsim::kBrdXoip}});
    ASSERT_NO_FATAL_FAILURE(link());
    ASSERT_TRUE(krig::waitFor([&] { return boards(0).cSlotType[6] == mcsim::kBrdXoip; }, krig::kDeadlineMs));
    RuvSntpSecondipManageDlg dlg;
    dlg.updateBoardInfo(0);
    dlg.show();
    ASSERT_EQ(dlg.rowList().size(), 8);
    // "ip" and "m" stand for what a row held before; every row's netmask is
    // 255.255.0.0 then. A box names the first row numbering left out.
    const struct {
        const char *ip;
        const char *mask;
        int step;
        std::vector<int> rows;
        std::vector<std::pair<int, const char *>> ips;    // row, address after
        std::vector<std::pair<int, const char *>> masks;  // row, netmask after
        const char *box;                                  // the stop box's start, or none
    } cases[] = {
        // .255 is a host of the rows' own /16.
        {"10.0.0.254", "", 1, {7, 2, 4}, {{4, "10.0.0.254"}, {7, "10.0.0.255"}, {2, ""}}, {{4, "m"}, {7, "m"}}, nullptr},
        // Not of a /24: its broadcast and the next subnet are never handed out.
        {"10.0.0.254", "255.255.255.0", 1, {7, 2, 4, 5},
         {{4, "10.0.0.254"}, {5, "ip"}, {7, "ip"}, {2, ""}},
         {{4, "255.255.255.0"}, {5, "m"}, {7, "m"}},
         "Error:Net2 numbering stopped at row 6 (DSP, node 0, board 4): no host address of 10.0.0.254 with "
         "netmask 255.255.255.0 is left."},
        {"192.168.255.255", "255.0.0.0", 1, {3, 1}, {{1, "192.168.255.255"}, {3, "192.169.0.0"}},
         {{1, "255.0.0.0"}, {3, "255.0.0.0"}}, nullptr},
        {"10.1.1.254", "", 2, {1, 3}, {{1, "10.1.1.254"}, {3, "10.1.2.0"}}, {}, nullptr},
        {"10.0.0.5", "", 0, {5, 1}, {{1, "10.0.0.5"}, {5, "10.0.0.5"}}, {}, nullptr},
        // The network address is stepped over.
        {"10.2.0.0", "255.255.255.0", 2, {3, 1}, {{1, "10.2.0.2"}, {3, "10.2.0.4"}}, {}, nullptr},
        // The top of the address space: .255 is the broadcast, then nothing is left.
        {"255.255.255.253", "255.255.255.252", 1, {1, 3, 4, 5},
         {{1, "255.255.255.253"}, {3, "255.255.255.254"}, {4, "ip"}, {5, "ip"}},
         {{3, "255.255.255.252"}, {4, "m"}, {5, "m"}},
         "Error:Net2 numbering stopped at row 5 (DSP, node 0, board 3): no host address"},
        // A step of 0 on a broadcast address can never leave it.
        {"10.0.255.255", "", 0, {1, 3}, {{1, "ip"}, {3, "ip"}}, {}, "Error:Net2 numbering stopped at row 2 "},
        {"10.0.0.1", "255.0.255.0", 1, {1, 3}, {{1, "ip"}, {3, "ip"}}, {{1, "m"}},
         "Error:Net2 numbering stopped at row 2 (DSP, node 0, board 0): \"255.0.255.0\" is no netmask."},
        // Not a dotted address: copied unnumbered, in selection order.
        {"10.1.1", "", 1, {4, 1}, {{1, "10.1.1"}, {4, "10.1.1"}}, {}, nullptr},
        // Only a netmask: the addresses stay.
        {"", "255.255.255.128", 1, {1, 2, 6}, {{1, "ip"}, {6, "ip"}}, {{1, "255.255.255.128"}, {6, "255.255.255.128"}, {2, ""}},
         nullptr},
    };
    const auto held = [](const char *text) {
        const QString t = QString::fromLatin1(text);
        return t == QLatin1String("m") ? QStringLiteral("255.255.0.0") : t;
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.ip) + " " + c.mask);
        for (const SNTP_TABLE_ROW *r : dlg.rowList())
            if (r->net2IpItem->flags() & Qt::ItemIsEditable) {
                r->net2IpItem->setText(QStringLiteral("ip"));
                r->net2NetmaskItem->setText(held("m"));
            }
        selectRows(dlg.table(), c.rows);
        ASSERT_EQ(dlg.table()->selectedRows(), QList<int>(c.rows.begin(), c.rows.end()));
        boxes.shown.clear();
        dlg.modifyNet2Parameter(QString::fromLatin1(c.ip), QString::fromLatin1(c.mask), c.step);
        for (const auto &[row, ip] : c.ips)
            EXPECT_EQ(dlg.rowList().at(row)->net2IpItem->text(), QString::fromLatin1(ip)) << "row " << row;
        for (const auto &[row, mask] : c.masks)
            EXPECT_EQ(dlg.rowList().at(row)->net2NetmaskItem->text(), held(mask)) << "row " << row;
        if (c.box) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
            EXPECT_TRUE(boxes.shown[0].text.startsWith(QString::fromLatin1(c.box))) << boxes.shown[0].text.toStdString();
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
    }

    // Gateway cells only on XOIP and M3G rows; SNTP cells on every row;
    // empty fields change nothing.
    selectRows(dlg.table(), {0, 2, 3, 7});
    const QStringList before = sntpRows(dlg);
    dlg.modifyNet2Parameter(QString(), QString(), 1);
    dlg.modifyGatewayParameter(QString());
    dlg.modifySntpParameter(QString(), QString());
    EXPECT_EQ(sntpRows(dlg), before);
    dlg.modifyGatewayParameter(QStringLiteral("192.0.2.9"));
    dlg.modifySntpParameter(QStringLiteral("192.0.2.200"), QString());
    for (int r : {0, 2, 3, 7}) {
        const SNTP_TABLE_ROW *row = dlg.rowList().at(r);
        EXPECT_EQ(row->gatewayItem->text() == QStringLiteral("192.0.2.9"), r == 3 || r == 7) << r;
        EXPECT_EQ(row->sntpIpItem->text(), QStringLiteral("192.0.2.200")) << r;
        EXPECT_EQ(row->sntpIntervalItem->text(), QStringLiteral("60")) << r;
    }
    dlg.close();
}

TEST_F(BoardManageTest, TheParameterDialogGivesWhatWasTypedAndOnlyOkApplies)
{
    RuvSntpSecondipManageModifyParameter dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Modify Parameters..."));
    EXPECT_EQ(dlg.stepGroup()->checkedId(), 1);
    EXPECT_TRUE(dlg.okButton()->isDefault());
    EXPECT_FALSE(dlg.cancelButton()->isDefault());
    // Only digits and dots; only digits for the interval.
    const struct {
        QLineEdit *edit;
        const char *typed;
        const char *kept;
    } typing[] = {{dlg.net2IpEdit(), "10.a0.0.1", "10.0.0.1"}, {dlg.intervalEdit(), "6.0", "60"},
                  {dlg.gatewayEdit(), "192.0.2.1", "192.0.2.1"}};
    for (const auto &t : typing) {
        t.edit->setFocus();
        QTest::keyClicks(t.edit, QString::fromLatin1(t.typed));
        EXPECT_EQ(t.edit->text(), QString::fromLatin1(t.kept)) << t.typed;
    }
    dlg.stepGroup()->button(2)->click();
    QString ip, mask, gateway, sntp, interval;
    int step = -1;
    dlg.getValues(ip, mask, gateway, sntp, interval, step);
    EXPECT_EQ(ip, QStringLiteral("10.0.0.1"));
    EXPECT_EQ(mask, QString());
    EXPECT_EQ(gateway, QStringLiteral("192.0.2.1"));
    EXPECT_EQ(interval, QStringLiteral("60"));
    EXPECT_EQ(step, 2);
    // OK answers 1, Cancel and Escape 0.
    const struct {
        std::function<void()> act;
        int result;
    } endings[] = {{[&] { QTest::mousePress(dlg.okButton(), Qt::LeftButton); }, 1},
                   {[&] { QTest::mousePress(dlg.cancelButton(), Qt::LeftButton); }, 0},
                   {[&] { QTest::keyClick(&dlg, Qt::Key_Escape); }, 0}};
    for (const auto &e : endings) {
        QTimer::singleShot(0, &dlg, [&] {
            e.act();
            QTest::mouseRelease(dlg.okButton(), Qt::LeftButton);
            QTest::mouseRelease(dlg.cancelButton(), Qt::LeftButton);
        });
        EXPECT_EQ(dlg.exec(true, 0), e.result);
    }
}

// ---- the worker and its progress window -----------------------------------------------------------

class BoardWorkerTest : public BoardManageTest {
protected:
    // Runs the rows in mode and returns the lines (text, flag) in order.
    std::vector<std::pair<QString, int>> run(const QList<RuvSntpWorkRow> &rows, int mode, bool forced)
    {
        Thread worker;
        QSignalSpy spy(&worker, &Thread::sendCurrentMessage);
        worker.setParameters(rows, mode, forced);
        worker.start();
        EXPECT_TRUE(worker.wait(krig::kDeadlineMs));
        std::vector<std::pair<QString, int>> out;
        for (const QList<QVariant> &args : spy)
            out.emplace_back(args.at(0).toString(), args.at(1).toInt());
        return out;
    }

    // The SNTP set after `skip` others is answered 1.5 s late: the run waits there.
    void answerLate(uint32_t skip)
    {
        mcsim::Script late;
        late.mt = mcsim::kMtSetSntp;
        late.skip = skip;
        late.times = 1;
        late.delay = std::chrono::milliseconds(1500);
        rig.mc.script(late);
    }

    // As the manager wires them: the worker's lines to the window, its Stop to the worker.
    static void wire(Thread &worker, RuvProgressWarnDlg &progress)
    {
        QObject::connect(&worker, &Thread::sendCurrentMessage, &progress,
                         QOverload<const QString &, int>::of(&RuvProgressWarnDlg::updateWarnInfo),
                         Qt::QueuedConnection);
        QObject::connect(&progress, &RuvProgressWarnDlg::stopMyThread, &worker, &Thread::stopMyself,
                         Qt::DirectConnection);
    }

    QList<RuvSntpWorkRow> demoRows() const
    {
        QList<RuvSntpWorkRow> rows = {workRow(0, 1, 2, "XOIP"), workRow(0, 1, 4, "SS7"), workRow(0, 0, 1, "DSP"),
                                      workRow(0, 2, 6, "SIP"), workRow(0, 2, 14, "M3G"), workRow(0, 0, 3, "PRI")};
        for (RuvSntpWorkRow &r : rows) {
            r.net2Ip = QStringLiteral("10.9.%1.%2").arg(r.brdType).arg(r.brdNo + 1);
            r.net2Netmask = QStringLiteral("255.255.0.0");
            r.gateway = QStringLiteral("192.0.2.77");
            r.sntpIp = QStringLiteral("192.0.2.5");
            r.sntpInterval = QStringLiteral("30");
        }
        return rows;
    }
};

TEST_F(BoardWorkerTest, OneLinePerBoardOfTheModeThenTheEndLine)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    int pings = 0;
    setPinger([&](const char *) { ++pings; return -1; });
    const struct {
        int mode;
        QStringList boards;  // the lines' boards in order
        const char *success;
        const char *end;
    } cases[] = {
        {Thread::Net2, {"XOIP:N=0:B=1", "DSP:N=0:B=0", "SIP:N=0:B=2", "M3G:N=0:B=2"},
         "success to setting second net interface parameters!", "Setting Net2 Stop!"},
        {Thread::Gateway, {"XOIP:N=0:B=1", "M3G:N=0:B=2"}, "success set gateway !", "Setting Gateway Stop!"},
        {Thread::Sntp, {"XOIP:N=0:B=1", "SS7:N=0:B=1", "DSP:N=0:B=0", "SIP:N=0:B=2", "M3G:N=0:B=2", "PRI:N=0:B=0"},
         "success to setting sntp parameters!", "Setting SNTP Stop!"},
    };
    for (const auto &c : cases) {
        const auto lines = run(demoRows(), c.mode, false);
        ASSERT_EQ(lines.size(), size_t(c.boards.size() + 1)) << c.end;
        for (int i = 0; i < c.boards.size(); ++i) {
            EXPECT_EQ(lines[i].first, QStringLiteral("Info:[%1] %2").arg(c.boards[i], QString::fromLatin1(c.success)));
            EXPECT_EQ(lines[i].second, 1);
        }
        EXPECT_EQ(lines.back(), std::make_pair(QString::fromLatin1(c.end), 0));
    }
    EXPECT_EQ(pings, 4);
    // What the MC holds now.
    mcsim::Node n = mcNode(0);
    EXPECT_EQ(mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdXoip, 1).net2Ip, "10.9.2.2");
    EXPECT_EQ(mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdDsp, 0).net2Mask, "255.255.0.0");
    EXPECT_EQ(n.voip.gateways.at(1), "192.0.2.77");
    EXPECT_EQ(mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdPri, 0).sntpInterval, 30u);

    // A failure is a red line with the reason; an unknown mode ends at once.
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtSetSntp;
    refuse.ret = -1;
    refuse.times = 1;
    rig.mc.script(refuse);
    auto lines = run(demoRows().mid(2, 1), Thread::Sntp, false);
    ASSERT_EQ(lines.size(), 3u);  // the board, the run's outcome, the end
    EXPECT_TRUE(lines[0].first.startsWith(QStringLiteral("Error:[DSP:N=0:B=0] failed to setting sntp parameters. [")));
    EXPECT_EQ(lines[0].second, -1);
    lines = run(demoRows(), 3, false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], std::make_pair(QStringLiteral("Error: Stop!"), 0));
}

// A run ends with what it set, what failed with the reason and what it
// did not try, unless every board it sent to was set; a run that sent
// nothing says so. A board the MC was not asked about (silent before it)
// is not tried, never failed.
TEST_F(BoardWorkerTest, ARunThatIsNoWholeSuccessNamesWhatWasSetFailedAndNotTried)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    setPinger([](const char *) { return -1; });
    const QString notAll = QStringLiteral("Error: not every board was set!");
    struct Case {
        const char *name;
        QList<RuvSntpWorkRow> rows;
        int mode;
        std::optional<mcsim::Script> script;
        std::vector<int> flags;  // of the lines before the end line
        QString told;            // the last line before the end line ("": none)
        size_t sent;
    };
    const QList<RuvSntpWorkRow> rows = demoRows();
    mcsim::Script silent;
    silent.mt = mcsim::kMtSetSntp;
    silent.skip = 1;
    silent.silent = true;
    const Case cases[] = {
        {"three boards set", rows.mid(0, 3), Thread::Sntp, {}, {1, 1, 1}, {}, 3},
        {"the second refused with 7", rows.mid(0, 3), Thread::Sntp,
         mcsim::Script{.mt = mcsim::kMtSetSntp, .skip = 1, .times = 1, .ret = 7}, {1, -1, 1, Thread::Told},
         notAll + "\nWritten: [XOIP:N=0:B=1], [DSP:N=0:B=0]\nFailed: [SS7:N=0:B=1] (" + errorText(7) + ")", 3},
        {"no board of the mode", {rows[2], rows[3]}, Thread::Gateway, {}, {Thread::Told},
         "Nothing to write: nothing was sent.", 0},
        {"the MC silent from the second board", rows.mid(0, 4), Thread::Sntp, silent, {1, -1, Thread::Told},
         notAll + "\nWritten: [XOIP:N=0:B=1]\nFailed: [SS7:N=0:B=1] (" + errorText(OAM_ERR_TIMEOUT) +
             ")\nNot tried: [DSP:N=0:B=0], [SIP:N=0:B=2]",
         2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        rig.mc.clearScripts();
        if (c.script)
            rig.mc.script(*c.script);
        OAM_sr_settimeout(c.script && c.script->silent ? 300 : 22000);
        const size_t before = received(mcsim::kMtSetSntp);
        const auto lines = run(c.rows, c.mode, false);
        EXPECT_EQ(received(mcsim::kMtSetSntp) - before, c.sent);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back().second, int(Thread::End));
        std::vector<int> flags;
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            flags.push_back(lines[i].second);
        EXPECT_EQ(flags, c.flags);
        if (!c.told.isEmpty() && lines.size() >= 2) {
            EXPECT_EQ(lines[lines.size() - 2].first.toStdString(), c.told.toStdString());
        }
    }
    rig.mc.clearScripts();
    OAM_sr_settimeout(22000);
}

TEST_F(BoardWorkerTest, TheInUseCheckRefusesOnlyAnAnsweringAddressThatDiffers)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    // The XOIP board's second port is 10.0.2.2 (the stand-in's default).
    const struct {
        const char *wanted;
        int pingAnswer;
        bool forced;
        bool pinged;
        bool set;
    } cases[] = {{"10.0.2.99", 0, false, true, false},
                 {" 10.0.2.2\t", 0, false, true, true},
                 {"10.0.2.98", -1, false, true, true},
                 {"10.0.2.97", 0, true, false, true}};
    for (const auto &c : cases) {
        std::string asked;
        setPinger([&](const char *host) { asked = host; return c.pingAnswer; });
        RuvSntpWorkRow row = workRow(0, 1, 2, "XOIP");
        row.net2Ip = QString::fromLatin1(c.wanted);
        row.net2Netmask = QStringLiteral("255.255.255.0");
        const size_t sets = received(mcsim::kMtSetNet2Cfg);
        const auto lines = run({row}, Thread::Net2, c.forced);
        // A refusal adds the run's outcome before the end line.
        ASSERT_EQ(lines.size(), c.set ? 2u : 3u) << c.wanted;
        EXPECT_EQ(asked, c.pinged ? QString::fromLatin1(c.wanted).trimmed().toStdString() : std::string()) << c.wanted;
        EXPECT_EQ(received(mcsim::kMtSetNet2Cfg), sets + (c.set ? 1 : 0)) << c.wanted;
        EXPECT_EQ(lines[0].first,
                  c.set ? QStringLiteral("Info:[XOIP:N=0:B=1] success to setting second net interface parameters!")
                        : QStringLiteral("Error:[XOIP:N=0:B=1] set second net interface failure, ip address has exist!"))
            << c.wanted;
        // The board keeps its address whatever was set (the trimmed one reads the same).
        ASSERT_TRUE(rig.mc.network().updateNode(0, [](mcsim::Node &n) {
            mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdXoip, 1).net2Ip = "10.0.2.2";
        }));
    }
}

TEST_F(BoardWorkerTest, StopDuringTheThirdOfFiveRowsEndsAfterItAndTheWindowClosesOnlyAtTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    QList<RuvSntpWorkRow> rows = demoRows().mid(0, 5);
    // The third row's answer comes late: the run waits there.
    answerLate(2);

    Thread worker;
    RuvProgressWarnDlg progress;
    progress.setProgressRange(rows.size());
    wire(worker, progress);
    worker.setParameters(rows, Thread::Sntp, false);
    progress.show();
    EXPECT_EQ(progress.button()->text(), QStringLiteral("Stop"));
    EXPECT_FALSE(progress.button()->isDefault());
    worker.start();
    ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtSetSntp) == 3; }, krig::kDeadlineMs));

    // Closing asks: Cancel changes nothing but the note; so does Escape.
    boxes.answer = QMessageBox::Cancel;
    const QString question = QStringLiteral("Warning: Stop the current operation?");
    progress.close();
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_EQ(boxes.count(question), 2);
    EXPECT_TRUE(progress.isVisible());
    EXPECT_FALSE(progress.closeRequested());
    EXPECT_EQ(progress.messageView()->toPlainText().count(QStringLiteral("Window Closing...")), 2);

    // Stop: the third row still reports, then the end line.
    progress.button()->click();
    ASSERT_TRUE(krig::waitFor([&] { return progress.finished(); }, krig::kDeadlineMs));
    EXPECT_TRUE(worker.wait(krig::kDeadlineMs));
    EXPECT_EQ(received(mcsim::kMtSetSntp), 3u);
    QStringList lines = progress.messageView()->toPlainText().split(QLatin1Char('\n'));
    lines.removeAll(QStringLiteral("Window Closing..."));
    // Then what was set and what was not tried, then the end line.
    ASSERT_EQ(lines.size(), 7);
    EXPECT_TRUE(lines[2].endsWith(QStringLiteral("Info:[DSP:N=0:B=0] success to setting sntp parameters!")));
    EXPECT_TRUE(lines[3].endsWith(QStringLiteral("Error: not every board was set!")));
    EXPECT_EQ(lines[4], QStringLiteral("Written: [XOIP:N=0:B=1], [SS7:N=0:B=1], [DSP:N=0:B=0]"));
    EXPECT_EQ(lines[5], QStringLiteral("Not tried: [SIP:N=0:B=2], [M3G:N=0:B=2]"));
    EXPECT_TRUE(lines[6].endsWith(QStringLiteral("Setting SNTP Stop!")));
    EXPECT_EQ(progress.progressBar()->value(), 3);
    EXPECT_EQ(progress.progressBar()->maximum(), 5);
    EXPECT_EQ(progress.button()->text(), QStringLiteral("Close"));
    EXPECT_TRUE(progress.isVisible());
    progress.button()->click();
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(BoardWorkerTest, ACloseAnsweredOkStopsTheRunAndTheWindowClosesItselfAtTheEndLine)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    answerLate(0);
    Thread worker;
    RuvProgressWarnDlg progress;
    progress.setProgressRange(3);
    wire(worker, progress);
    worker.setParameters(demoRows().mid(0, 3), Thread::Sntp, false);
    progress.show();
    worker.start();
    ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtSetSntp) == 1; }, krig::kDeadlineMs));
    boxes.answer = QMessageBox::Ok;
    QTest::keyClick(&progress, Qt::Key_Escape);
    EXPECT_TRUE(progress.closeRequested());
    EXPECT_TRUE(progress.isVisible());
    ASSERT_TRUE(krig::waitFor([&] { return !progress.isVisible(); }, krig::kDeadlineMs));
    EXPECT_TRUE(progress.finished());
    EXPECT_TRUE(worker.wait(krig::kDeadlineMs));
    EXPECT_EQ(received(mcsim::kMtSetSntp), 1u);
    EXPECT_EQ(progress.progressCount(), 1);

    // With no row: only the end line, "Close" at once.
    RuvProgressWarnDlg empty;
    Thread none;
    QObject::connect(&none, &Thread::sendCurrentMessage, &empty,
            QOverload<const QString &, int>::of(&RuvProgressWarnDlg::updateWarnInfo), Qt::QueuedConnection);
    none.setParameters({}, Thread::Gateway, false);
    none.start();
    ASSERT_TRUE(krig::waitFor([&] { return empty.finished(); }, krig::kDeadlineMs));
    EXPECT_TRUE(empty.messageView()->toPlainText().endsWith(QStringLiteral("Setting Gateway Stop!")));
    EXPECT_EQ(empty.button()->text(), QStringLiteral("Close"));
    EXPECT_EQ(empty.progressCount(), 0);
}

// The run ends while the stop question is open: nothing is left to stop.
// OK closes the window as it was asked to; Cancel keeps it, showing the end.
TEST_F(BoardWorkerTest, AStopQuestionTheRunEndsUnderOnlyDecidesWhetherTheWindowCloses)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    for (const int answer : {int(QMessageBox::Ok), int(QMessageBox::Cancel)}) {
        SCOPED_TRACE(answer);
        answerLate(0);
        Thread worker;
        RuvProgressWarnDlg progress;
        wire(worker, progress);
        bool stopAsked = false;
        QObject::connect(&progress, &RuvProgressWarnDlg::stopMyThread, [&] { stopAsked = true; });
        worker.setParameters(demoRows().mid(0, 1), Thread::Sntp, false);
        progress.show();
        const size_t sent = received(mcsim::kMtSetSntp);
        worker.start();
        ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtSetSntp) == sent + 1; }));
        boxes.answer = answer;
        bool endedUnderIt = false;
        boxes.onBox = [&] { endedUnderIt = krig::waitFor([&] { return progress.finished(); }); };
        QTest::keyClick(&progress, Qt::Key_Escape);
        boxes.onBox = nullptr;
        EXPECT_TRUE(endedUnderIt);
        EXPECT_TRUE(worker.wait(krig::kDeadlineMs));
        EXPECT_FALSE(stopAsked);
        EXPECT_EQ(progress.isVisible(), answer == QMessageBox::Cancel);
        EXPECT_FALSE(progress.messageView()->toPlainText().contains(QStringLiteral("Window Closing...")));
    }
}

TEST_F(BoardManageTest, SetNet2AsksTheForcedQuestionAndItsAnswerOnlyDecidesThePing)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvSntpSecondipManageDlg dlg;
    dlg.updateBoardInfo(0);
    dlg.show();
    int pings = 0;
    setPinger([&](const char *) { ++pings; return -1; });
    dlg.setRunShow([&](RuvProgressWarnDlg *progress, const QString &title) {
        EXPECT_EQ(title, QStringLiteral("Setting second net interface parameters..."));
        EXPECT_TRUE(krig::waitFor([&] { return progress->finished(); }, krig::kDeadlineMs));
        return 0;
    });
    bool forced = true;
    dlg.setRunWatch([&](const Thread &worker) { forced = worker.forced(); });
    const QString question = QStringLiteral("Warning:Forced to set up the second net interface IP and Prot?");
    selectRows(dlg.table(), {1});
    dlg.rowList().at(1)->net2IpItem->setText(QStringLiteral("10.0.1.50"));
    boxes.answer = QMessageBox::Cancel;
    dlg.setNet2();
    EXPECT_EQ(boxes.count(question), 1);
    EXPECT_FALSE(forced);
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(sntpRows(dlg).at(1).section(QLatin1Char('|'), 1, 1), QStringLiteral("10.0.1.50"));
    boxes.answer = QMessageBox::Ok;
    selectRows(dlg.table(), {1});
    dlg.setNet2();
    EXPECT_TRUE(forced);
    EXPECT_EQ(pings, 1);
    EXPECT_EQ(received(mcsim::kMtSetNet2Cfg), 2u);
    dlg.close();
}

// ---- menus and languages ----------------------------------------------------------------------------

TEST_F(BoardManageTest, TheNodeMenusOpenTheStopManagerOnceAndKeepOneSntpManagerPerNode)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvResWorkView *view = window->workView;
    RuvNodeContextMenu *menu = view->ruv6000Menu();
    for (RuvNodeContextMenu *m : std::vector<RuvNodeContextMenu *>{view->ruv6000Menu(), view->ruv4000Menu(),
                                                                  view->ruv1000Menu(), view->ruv300Menu()})
        for (auto e : {RuvNodeContextMenu::EntryStopBoards, RuvNodeContextMenu::EntryNet2Gateway})
            EXPECT_TRUE(m->isAvailable(e));
    ASSERT_NO_FATAL_FAILURE(placeNode0(menu));
    ASSERT_TRUE(menu->action(RuvNodeContextMenu::EntryStopBoards)->isEnabled());
    ASSERT_TRUE(menu->action(RuvNodeContextMenu::EntryNet2Gateway)->isEnabled());

    // Stop Boards: modal for the node, gone when it returns.
    QStringList shown;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto *dlg = qobject_cast<RuvStopBoardManage *>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible())
            return;
        shown = stopRows(*dlg);
        dlg->close();
    });
    watch.start(5);
    menu->action(RuvNodeContextMenu::EntryStopBoards)->trigger();
    watch.stop();
    EXPECT_EQ(shown, kNode0Stop);
    EXPECT_TRUE(hiddenParent.findChildren<RuvStopBoardManage *>().isEmpty());

    const auto managers = [&] { return hiddenParent.findChildren<RuvSntpSecondipManageDlg *>(); };
    menu->action(RuvNodeContextMenu::EntryNet2Gateway)->trigger();
    ASSERT_EQ(managers().size(), 1);
    RuvSntpSecondipManageDlg *first = managers().first();
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getCurrentNodeNo(), 0);
    EXPECT_EQ(first->rowList().size(), 7);
    menu->action(RuvNodeContextMenu::EntryNet2Gateway)->trigger();
    EXPECT_EQ(managers().size(), 1);
    // Closed: deleted, the next use makes a new one.
    QPointer<RuvSntpSecondipManageDlg> gone(first);
    first->close();
    ASSERT_TRUE(krig::waitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return gone.isNull();
        },
        krig::kDeadlineMs));
    menu->action(RuvNodeContextMenu::EntryNet2Gateway)->trigger();
    ASSERT_EQ(managers().size(), 1);
    // Close All takes it too.
    emit window->closeAllWindows();
    gone = managers().first();
    ASSERT_TRUE(krig::waitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return gone.isNull();
        },
        krig::kDeadlineMs));
}

TEST_F(BoardManageTest, ALinkLostDuringARunClosesTheManagerOnlyAfterItsWorkerStopped)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    // A bound on what the worker waits if the loss did not end its call.
    OAM_sr_settimeout(3000);
    RuvNodeContextMenu *menu = window->workView->ruv6000Menu();
    ASSERT_NO_FATAL_FAILURE(placeNode0(menu));
    QPointer<RuvSntpSecondipManageDlg> manager;
    ASSERT_NO_FATAL_FAILURE(openManagerWithEveryRow(menu, manager));

    // The first board's Set gets no answer; the link goes while the
    // progress window's loop waits for it.
    ASSERT_EQ(rig.control("silence 1403 always").rfind("ok", 0), 0u);
    QTimer dropper;
    dropOnceReceived(dropper, mcsim::kMtSetSntp);
    manager->table()->sntpAction()->trigger();  // the real progress window
    dropper.stop();

    // Nothing after the silent board was sent, and the window went.
    EXPECT_EQ(received(mcsim::kMtSetSntp), 1u);
    ASSERT_TRUE(waitGone(manager));
    // The message log says how the run ended, with the link's loss.
    EXPECT_EQ(redLines(QStringLiteral("Setting SNTP parameters... ended as its window closed [Reason: LinkLost.]")),
              1);
}

// A Set Net2 run from node 0's own item, every row chosen; the link drops
// while the run waits on the silent first board, and Telvord registers
// again at once. The worker is held at the next board's ping until the
// loss has been handed on to the console, so the window closes before the
// run's end line arrives. A question asked meanwhile is answered (Escape)
// only after the new link's link-up has reached the console, as an
// operator answers seconds later. The console keeps the link it has:
// connected, the network drawn, node 0's menu open to it; and no question
// is asked about a run its window has already ended.
TEST_F(BoardManageTest, ALinkUpThatComesWhileTheLostLinksRunEndsIsKept)
{
    ASSERT_NO_FATAL_FAILURE(linkAll());
    OAM_sr_settimeout(3000);
    RuvResWorkView *view = window->workView;
    RuvNodeContextMenu *menu = view->ruv6000Menu();
    ASSERT_TRUE(waitForWorkingNodes({0}));
    view->setCurrentModule(nodeItem(0));
    menu->applyPopupStates();
    QPointer<RuvSntpSecondipManageDlg> manager;
    ASSERT_NO_FATAL_FAILURE(openManagerWithEveryRow(menu, manager));

    const krig::LinkWatch links(window.get());
    // No address answers a ping; the pings after the loss wait for it.
    setPinger([&](const char *) {
        if (received(mcsim::kMtSetNet2Cfg) > 0) {
            QElapsedTimer waited;
            waited.start();
            while (!links.lossHandedOn() && waited.elapsed() < krig::kDeadlineMs)
                QThread::msleep(1);
        }
        return -1;
    });

    ASSERT_EQ(rig.control("silence 1420 always").rfind("ok", 0), 0u);
    QTimer dropper;
    dropOnceReceived(dropper, mcsim::kMtSetNet2Cfg);
    boxes.answer = QMessageBox::Cancel;  // Escape: not forced, and no stop
    const QString stopQuestion = QStringLiteral("Warning: Stop the current operation?");
    boxes.onBox = [&] {
        if (boxes.shown.back().text == stopQuestion)
            krig::waitFor([&] { return links.ups() > 0; });
    };
    manager->table()->net2Action()->trigger();
    dropper.stop();
    boxes.onBox = nullptr;

    EXPECT_TRUE(links.lossHandedOn());
    ASSERT_TRUE(waitGone(manager));
    EXPECT_EQ(redLines(QStringLiteral("Setting second net interface parameters... ended as its window closed")), 1);
    EXPECT_EQ(boxes.count(stopQuestion), 0);

    ASSERT_TRUE(krig::waitFor([&] { return links.ups() > 0; }));
    expectLinkShown(0, menu);
}

TEST_F(BoardManageTest, ALanguageChangeKeepsTheChoiceAndWhatIsSent)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    ASSERT_NO_FATAL_FAILURE(linkAll());
    RuvStopBoardManage stop;
    stop.load(0);
    ASSERT_TRUE(stop.nodeCombo()->selectCode(-1));
    stop.ruvNodeNumberComboCurrentIndexChanged();
    RuvSntpSecondipManageDlg sntp;
    sntp.updateBoardInfo(RuvSntpSecondipManageDlg::kAllNodes);
    sntp.show();
    chinese.on();
    const QString all = krig::Chinese::text("RuvNodeBoardList", "ALL");
    EXPECT_NE(all, QStringLiteral("ALL"));
    for (RuvCodeCombo *combo : {stop.nodeCombo(), sntp.nodeCombo()}) {
        EXPECT_EQ(combo->currentText(), all);
        EXPECT_EQ(combo->itemText(0), QStringLiteral("0"));
    }
    EXPECT_EQ(stop.nodeCombo()->codeOr(-99), -1);
    EXPECT_EQ(sntp.nodeCombo()->codeOr(-99), RuvSntpSecondipManageDlg::kAllNodes);
    EXPECT_EQ(stop.windowTitle(), krig::Chinese::text("RuvStopBoardManage", "Stop The Board..."));
    EXPECT_NE(stop.windowTitle(), QStringLiteral("Stop The Board..."));
    EXPECT_EQ(stop.boardTable()->rows().first()->typeLabel->text(), krig::Chinese::text("RuvNodeBoardList", "MB"));
    EXPECT_EQ(stop.boardTable()->rows().first()->statusLabel->text(),
              krig::Chinese::text("QObject", "Working"));
    // Refresh under the translation still chooses "ALL" by its data.
    stop.refreshButtonSlot();
    EXPECT_EQ(stop.boardTable()->rows().size(), 18);

    // What a gateway run sends is chosen by the board type, not its label.
    QList<unsigned char> types;
    sntp.setRunWatch([&](const Thread &worker) {
        for (const RuvSntpWorkRow &r : worker.rows())
            types << r.brdType;
    });
    sntp.setRunShow([&](RuvProgressWarnDlg *progress, const QString &) {
        EXPECT_TRUE(krig::waitFor([&] { return progress->finished(); }, krig::kDeadlineMs));
        return 0;
    });
    sntp.rowList().at(2)->gatewayItem->setText(QStringLiteral("192.0.2.66"));
    selectRows(sntp.table(), {0, 2});
    sntp.setGateway();
    EXPECT_EQ(types, (QList<unsigned char>{0, 2}));
    EXPECT_EQ(mcNode(0).voip.gateways.at(1), "192.0.2.66");
    chinese.off();
    sntp.close();
}

// ---- writes held to the rows' fill -------------------------------------------------------

// The managers open on a node while the MC changes it under them.
class BoardManageGuardTest : public krig::GatedChassisTest {
protected:
    BoardManageGuardTest() : krig::GatedChassisTest("boardmanageguard") {}

    void TearDown() override
    {
        setPinger({});
        krig::GatedChassisTest::TearDown();
    }

    // A control line for the MC and what the console's model shows once it took it.
    struct Step {
        std::string line;
        std::function<bool()> seen;
    };
    // Runs the steps at the MC, each seen by the model before the next
    // (a board swapped between two polls would show no gap); returns once
    // the console counts node's change.
    void changeNode(int node, const std::vector<Step> &steps)
    {
        const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, node});
        for (const Step &s : steps) {
            ASSERT_NO_FATAL_FAILURE(control(s.line));
            ASSERT_TRUE(krig::waitFor(s.seen)) << s.line;
        }
        ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::changedAt({RuvUnit::Node, node}) > before; }));
    }

    static bool marked(const QWidget &w, int node)
    {
        return w.windowTitle().contains(QStringLiteral("node %1 changed").arg(node));
    }

    bool boxSays(size_t from, const QString &part) const
    {
        for (size_t i = from; i < boxes.shown.size(); ++i)
            if (boxes.shown[i].text.contains(part))
                return true;
        return false;
    }
};

// A run of the Net2 manager writes what the rows' fill read: a board
// swapped or a node replaced since gets nothing, and the progress window
// says why; after the window's Refresh the run goes to the board there now.
TEST_F(BoardManageGuardTest, TheNet2ManagersRunWritesOnlyWhatItsRowsFillRead)
{
    struct Case {
        const char *name;
        int node;
        int row;
        RuvSntpSecondipManageThread::Mode mode;
        uint16_t write;
        std::vector<Step> change;
        std::function<bool()> ready;
    };
    const Case cases[] = {
        {"Set Gateway of a swapped XOIP board", 0, 2, RuvSntpSecondipManageThread::Gateway, mcsim::kMtXoipSetGw,
         {{"board remove 0 C1", [this] { return boards(0).cSlotType[1] == 255; }},
          {"board add 0 C1 XOIP", [this] { return boards(0).cSlotType[1] == mcsim::kBrdXoip; }}},
         [this] { return boards(0).cSlotType[1] == mcsim::kBrdXoip; }},
        {"Set SNTP of a replaced node's mother board", 1, 0, RuvSntpSecondipManageThread::Sntp, mcsim::kMtSetSntp,
         {{"node remove 1", [] { return true; }},
          {"node add 1 RUV4000 192.168.10.61",
           [this] { return boards(1).exist && boards(1).mbStatus == mcsim::kBrdWorking; }}},
         [this] { return boards(1).exist && boards(1).mbStatus == mcsim::kBrdWorking; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(krig::waitFor([&] { return c.ready() && boards(c.node).cSlotType[0] == mcsim::kBrdDsp; }));
        RuvSntpSecondipManageDlg dlg;
        dlg.updateBoardInfo(static_cast<unsigned char>(c.node));
        dlg.show();
        QString lines;
        dlg.setRunShow([&](RuvProgressWarnDlg *progress, const QString &) {
            progress->show();
            EXPECT_TRUE(krig::waitFor([&] { return progress->finished(); }));
            lines = progress->messageView()->toPlainText();
            progress->button()->click();
            return 0;
        });
        const auto run = [&] {
            SNTP_TABLE_ROW *row = dlg.rowList().value(c.row);
            ASSERT_NE(row, nullptr);
            row->gatewayItem->setText(QStringLiteral("192.0.2.77"));
            row->sntpIpItem->setText(QStringLiteral("192.0.2.5"));
            row->sntpIntervalItem->setText(QStringLiteral("30"));
            selectRows(dlg.table(), {c.row});
            if (c.mode == RuvSntpSecondipManageThread::Gateway)
                dlg.setGateway();
            else
                dlg.setSntp();
        };
        ASSERT_NO_FATAL_FAILURE(changeNode(c.node, c.change));
        EXPECT_TRUE(krig::waitFor([&] { return marked(dlg, c.node); })) << dlg.windowTitle().toStdString();
        const size_t writes = received(c.write);
        ASSERT_NO_FATAL_FAILURE(run());
        EXPECT_EQ(received(c.write), writes);
        EXPECT_TRUE(lines.contains(QStringLiteral("node %1 changed since this window read it").arg(c.node)))
            << lines.toStdString();

        dlg.refreshButton()->click();
        EXPECT_TRUE(krig::waitFor([&] { return !marked(dlg, c.node); })) << dlg.windowTitle().toStdString();
        ASSERT_NO_FATAL_FAILURE(run());
        EXPECT_EQ(received(c.write), writes + 1) << lines.toStdString();
        dlg.close();
    }
}

// Stop The Board... lists node 1's boards as the model holds them; the
// MC swaps its DSP board. The title says so, Stop and Reset send nothing
// and say why; the window's Refresh takes the model's boards again and
// the next one goes.
TEST_F(BoardManageGuardTest, StopBoardsWritesAfterItsRefreshTookTheBoardsAgain)
{
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).cSlotType[0] == mcsim::kBrdDsp && boards(1).rSlotType[0] == mcsim::kBrdPri; }));
    RuvStopBoardManage dlg;
    dlg.load(1);
    dlg.show();
    ASSERT_EQ(stopListed(dlg), (QStringList{"MB0", "DSP0", "PRI0"}));
    struct Case {
        const char *name;
        QAction *action;
        uint16_t write;
    };
    const Case cases[] = {
        {"Stop", dlg.boardTable()->stopAction(), mcsim::kMtStopHd},
        {"Reset", dlg.boardTable()->resetAction(), mcsim::kMtMbResetHd},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(changeNode(1, {{"board remove 1 C0", [&] { return boards(1).cSlotType[0] == 255; }},
                                               {"board add 1 C0 DSP", [&] {
                                                    return boards(1).cSlotType[0] == mcsim::kBrdDsp &&
                                                           boards(1).cSlotStatus[0] == mcsim::kBrdWorking;
                                                }}}));
        EXPECT_TRUE(krig::waitFor([&] { return marked(dlg, 1); })) << dlg.windowTitle().toStdString();
        // The row shows the board working again (its state from the model, each second).
        ASSERT_TRUE(krig::waitFor([&] { return stopRows(dlg).value(1) == QStringLiteral("1:0:DSP:Working"); }));
        const size_t writes = received(c.write);
        size_t shown = boxes.shown.size();
        selectRows(dlg.boardTable(), {1});
        c.action->trigger();
        EXPECT_EQ(received(c.write), writes);
        EXPECT_TRUE(boxSays(shown, QStringLiteral("node 1 changed since this window read it")));

        dlg.refreshButton()->click();
        EXPECT_TRUE(krig::waitFor([&] { return !marked(dlg, 1); })) << dlg.windowTitle().toStdString();
        ASSERT_EQ(stopListed(dlg), (QStringList{"MB0", "DSP0", "PRI0"}));
        shown = boxes.shown.size();
        selectRows(dlg.boardTable(), {1});
        c.action->trigger();
        EXPECT_EQ(received(c.write), writes + 1);
        EXPECT_FALSE(boxSays(shown, QStringLiteral("changed since")));
    }
    dlg.close();
}

}  // namespace

// The device list: rows and their order from the device model, status icons,
// the right-click menu's states, and actions reaching the stand-in MC for the
// units picked when the menu opened.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <cstdio>
#include <memory>

#include "address_rig.h"
#include "mc_rig.h"
#include "ruv.h"
#include "base/ruvnetworkchanges.h"
#include "ruvdevmanager.h"
#include "topology/ruvdevicelistdialog.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmodifynodeipdlg.h"
#include "widgets/ruvsquarepanel.h"

namespace {

using Kind = RuvDeviceListDialog::MenuKind;

// The device model with its pollers stopped: the test writes its records.
class DeviceListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(manager.stopThreads());
        dialog = std::make_unique<RuvDeviceListDialog>();
        dialog->setDevManager(&manager);
    }

    // A node's status is its own state (2 active, 0 deactivated) with its
    // mother board's beside it; a PRD or M3GC unit's is its state.
    void setUnit(Kind kind, int n, bool exist, unsigned char status, const char *ip = "10.0.0.1", int port = 0,
                 unsigned char mbStatus = 4)
    {
        {
            QMutexLocker lock(&manager.nodeInfo->recordsMutex);
            MODULE_INFO &rec = kind == Kind::NodeKind  ? manager.nodeInfo->nodes[n]
                               : kind == Kind::PrdKind ? manager.nodeInfo->prds[n]
                                                       : manager.nodeInfo->m3gcs[n];
            rec.exist = exist ? 1 : 0;
            rec.st = status;
            rec.port = port;
            std::snprintf(rec.ip, sizeof rec.ip, "%s", ip);
        }
        if (kind == Kind::NodeKind) {
            QMutexLocker lock(&manager.nodeInfo->boardInfo->tablesMutex);
            manager.nodeInfo->boardInfo->tables[n].exist = exist ? 1 : 0;
            manager.nodeInfo->boardInfo->tables[n].mbStatus = mbStatus;
        }
    }

    RuvSquarePanelForDisplayText *cell(Kind kind, int row, int column)
    {
        return qobject_cast<RuvSquarePanelForDisplayText *>(dialog->table(kind)->cellWidget(row, column));
    }

    // Selects the rows and right-clicks the first of them, as the operator would.
    void rightClickRows(Kind kind, const std::vector<int> &rows)
    {
        RuvDeviceListTableWidget *t = dialog->table(kind);
        t->clearSelection();
        for (int r : rows)
            t->selectionModel()->select(t->model()->index(r, 0),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
        const QPoint at = rows.empty() ? QPoint(5, t->viewport()->height() - 2)
                                       : t->visualRect(t->model()->index(rows.front(), 2)).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, t->viewport()->mapToGlobal(at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(t->viewport(), &press);
    }

    bool showsIcon(Kind kind, int row, int which)
    {
        const QPixmap shown = cell(kind, row, 1)->label()->pixmap(Qt::ReturnByValue);
        return !shown.isNull() && shown.toImage() == dialog->statusPixmap(which).toImage();
    }

    CRuvDevManager manager;
    std::unique_ptr<RuvDeviceListDialog> dialog;
    krig::BoxRecorder boxes;
};


TEST_F(DeviceListTest, RowsFollowTheModelInUnitOrder)
{
    for (Kind kind : {Kind::NodeKind, Kind::PrdKind, Kind::M3gcKind}) {
        SCOPED_TRACE(static_cast<int>(kind));
        setUnit(kind, 5, true, 2, "10.0.0.5", 9005);
        setUnit(kind, 2, true, 2, "10.0.0.2", 9002);
        dialog->updateDeviceListInfo();
        EXPECT_EQ(dialog->rowUnits(kind), (QVector<int>{2, 5}));
        RuvSquarePanelForDisplayText *kept = cell(kind, 1, 0);

        setUnit(kind, 3, true, 2, "10.0.0.3", 9003);
        dialog->updateDeviceListInfo();
        ASSERT_EQ(dialog->rowUnits(kind), (QVector<int>{2, 3, 5}));
        EXPECT_EQ(dialog->table(kind)->rowCount(), 3);
        EXPECT_EQ(cell(kind, 1, 0)->label()->text(), QStringLiteral("3"));
        EXPECT_EQ(dialog->table(kind)->item(1, 2)->text(), QStringLiteral("10.0.0.3"));
        if (kind != Kind::NodeKind) {
            EXPECT_EQ(dialog->table(kind)->item(1, 3)->text(), QStringLiteral("9003"));
        }
        EXPECT_EQ(cell(kind, 2, 0), kept);  // a present unit keeps its cells

        setUnit(kind, 2, false, 2);
        setUnit(kind, 5, true, 2, "10.0.0.55", 9005);
        dialog->updateDeviceListInfo();
        EXPECT_EQ(dialog->rowUnits(kind), (QVector<int>{3, 5}));
        EXPECT_EQ(dialog->table(kind)->rowCount(), 2);
        EXPECT_EQ(dialog->table(kind)->item(1, 2)->text(), QStringLiteral("10.0.0.55"));
    }
}

// Addresses and ports are the model's, shown only: no cell opens an editor
// for them (nothing would write what it took).
TEST_F(DeviceListTest, NoAddressOrPortCellCanBeEdited)
{
    for (Kind kind : {Kind::NodeKind, Kind::PrdKind, Kind::M3gcKind}) {
        SCOPED_TRACE(static_cast<int>(kind));
        setUnit(kind, 1, true, 2, "10.0.0.7", 9007);
        dialog->updateDeviceListInfo();
        RuvDeviceListTableWidget *t = dialog->table(kind);
        ASSERT_EQ(t->rowCount(), 1);
        for (int c = 2; c < t->columnCount(); ++c) {
            SCOPED_TRACE(c);
            const QModelIndex at = t->model()->index(0, c);
            const QString before = at.data().toString();
            t->setCurrentIndex(at);
            t->edit(at);
            EXPECT_EQ(t->indexWidget(at), nullptr);
            EXPECT_FALSE(t->model()->flags(at) & Qt::ItemIsEditable);
            EXPECT_EQ(at.data().toString(), before);
        }
    }
}

TEST_F(DeviceListTest, StatusGivesIconAndMenuItems)
{
    enum { Off = 0, Failed = 1, Ok = 2 };
    struct Case {
        Kind kind;
        unsigned char status;
        unsigned char mbStatus;  // nodes: their mother board's
        int icon;
        bool activate, deactivate, modify;
    };
    // A node shows its own state: deactivated whatever its mother board
    // says (and Activate is offered), active with or without link.
    const Case cases[] = {
        {Kind::NodeKind, 2, 4, Ok, false, true, true},      {Kind::NodeKind, 2, 2, Failed, false, true, true},
        {Kind::NodeKind, 2, 3, Failed, false, true, true},  {Kind::NodeKind, 2, 0, Failed, false, true, true},
        {Kind::NodeKind, 2, 255, Failed, false, true, true}, {Kind::NodeKind, 0, 4, Off, true, false, false},
        {Kind::NodeKind, 0, 2, Off, true, false, false},    {Kind::NodeKind, 0, 255, Off, true, false, false},
        {Kind::PrdKind, 2, 0, Ok, false, true, false},      {Kind::PrdKind, 0, 0, Off, true, false, false},
        {Kind::PrdKind, 1, 0, Failed, false, true, false},  {Kind::M3gcKind, 0, 0, Off, true, false, false},
        {Kind::M3gcKind, 1, 0, Failed, false, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.kind) << " status " << int(c.status) << "/" << int(c.mbStatus));
        setUnit(c.kind, 1, true, c.status, "10.0.0.1", 0, c.mbStatus);
        dialog->updateDeviceListInfo();  // a changed status changes icon and menu
        EXPECT_TRUE(showsIcon(c.kind, 0, c.icon));
        rightClickRows(c.kind, {0});
        EXPECT_EQ(dialog->activateAction()->isEnabled(), c.activate);
        EXPECT_EQ(dialog->deactivateAction()->isEnabled(), c.deactivate);
        EXPECT_EQ(dialog->contextMenu()->actions().contains(dialog->modifyAction()), c.kind == Kind::NodeKind);
        if (c.kind == Kind::NodeKind) {
            EXPECT_EQ(dialog->modifyAction()->isEnabled(), c.modify);
        }
        dialog->contextMenu()->hide();
    }
}

TEST_F(DeviceListTest, MenuNeedsRowsAndSelection)
{
    QSignalSpy pressed(dialog->table(Kind::NodeKind), &RuvDeviceListTableWidget::ruvRightPressed);
    rightClickRows(Kind::NodeKind, {});  // no rows at all
    EXPECT_EQ(pressed.count(), 0);

    setUnit(Kind::NodeKind, 1, true, 2);
    setUnit(Kind::NodeKind, 2, true, 0);
    dialog->updateDeviceListInfo();
    dialog->table(Kind::NodeKind)->resize(260, 200);
    rightClickRows(Kind::NodeKind, {});  // empty area, nothing selected
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_FALSE(dialog->contextMenu()->isVisible());

    // A mixed selection offers both; Modify needs exactly one row.
    rightClickRows(Kind::NodeKind, {0, 1});
    EXPECT_EQ(pressed.count(), 1);
    EXPECT_TRUE(dialog->activateAction()->isEnabled());
    EXPECT_TRUE(dialog->deactivateAction()->isEnabled());
    EXPECT_FALSE(dialog->modifyAction()->isEnabled());
}

// Actions go to the stand-in MC for the units picked when the menu opened,
// even after a refresh moved the rows, and skip units that have gone.
class DeviceListMcTest : public DeviceListTest {
protected:
    void SetUp() override
    {
        krig::McRig::useFreshLogDir("devicelist");
        manager.setMcAddress(rig.host(), rig.port());
        ASSERT_EQ(manager.connectToMc(1), 1);
        ASSERT_TRUE(krig::waitLinkOk());
        DeviceListTest::SetUp();
        // The link an earlier test dropped is no change of this MC's units.
        RuvMcGate::reset();
    }
    void TearDown() override { manager.disconnectFromMc(); }

    uint8_t nodeState(int n) { return rig.mc.network().node(static_cast<uint8_t>(n))->state; }

    krig::McRig rig;
};

TEST_F(DeviceListMcTest, ActionFollowsTheUnitNotTheRow)
{
    setUnit(Kind::NodeKind, 2, true, 2, "192.168.10.12");
    setUnit(Kind::NodeKind, 3, true, 2, "192.168.10.13");
    dialog->updateDeviceListInfo();
    rightClickRows(Kind::NodeKind, {1});  // node 3

    // A refresh before the choice puts node 1 above: node 3 is now row 2.
    setUnit(Kind::NodeKind, 1, true, 2, "192.168.10.11");
    dialog->updateDeviceListInfo();
    ASSERT_EQ(dialog->rowUnits(Kind::NodeKind), (QVector<int>{1, 2, 3}));

    boxes.answer = QMessageBox::Cancel;  // Cancel at the question sends nothing
    dialog->deactivateAction()->trigger();
    EXPECT_EQ(boxes.count(QStringLiteral("Confirm to do this?")), 1);
    EXPECT_EQ(nodeState(3), mcsim::kNodeActive);

    boxes.answer = QMessageBox::Ok;
    dialog->deactivateAction()->trigger();
    EXPECT_EQ(nodeState(3), mcsim::kNodeDeactivated);
    EXPECT_EQ(nodeState(1), mcsim::kNodeActive);
    EXPECT_EQ(nodeState(2), mcsim::kNodeActive);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: deactive node:[3] ip:[192.168.10.13] success!\n"));

    // Once node 3 has gone from the model the action sends nothing to it,
    // and says so.
    rig.mc.network().setNodeState(3, mcsim::kNodeActive);
    setUnit(Kind::NodeKind, 3, false, 2);
    dialog->updateDeviceListInfo();
    dialog->deactivateAction()->trigger();
    EXPECT_EQ(nodeState(3), mcsim::kNodeActive);
    EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown.back().text,
              QStringLiteral("Error: not every unit chosen was deactivated!\nFailed: node 3 [192.168.10.13] (Reason: "
                             "node 3 is no longer in the MC's list; nothing was sent)"));
}

// A node the MC holds deactivated while its mother board still works shows
// deactivated, and Activate there activates it.
TEST_F(DeviceListMcTest, ADeactivatedNodeWithAWorkingMotherBoardCanBeActivated)
{
    rig.mc.network().setNodeState(2, mcsim::kNodeDeactivated);
    setUnit(Kind::NodeKind, 2, true, 0, "192.168.10.12", 0, 4);
    dialog->updateDeviceListInfo();
    EXPECT_TRUE(showsIcon(Kind::NodeKind, 0, 0));  // the deactivated icon
    rightClickRows(Kind::NodeKind, {0});
    ASSERT_TRUE(dialog->activateAction()->isEnabled());
    EXPECT_FALSE(dialog->deactivateAction()->isEnabled());
    boxes.shown.clear();
    dialog->activateAction()->trigger();
    EXPECT_EQ(nodeState(2), mcsim::kNodeActive);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().text, QStringLiteral("Info: active node:[2] ip:[192.168.10.12] success!\n"));
}

TEST_F(DeviceListMcTest, FailuresAreListedPerUnit)
{
    // PRD 30 is unknown to the MC, so it fails; the other is activated.
    const int known = 4;
    mcsim::Unit unit;
    unit.number = known;
    unit.state = mcsim::kNodeDeactivated;
    unit.ip = "10.1.1.1";
    ASSERT_TRUE(rig.mc.network().putUnit(mcsim::UnitKind::Prd, unit));
    rig.mc.network().removeUnit(mcsim::UnitKind::Prd, 30);
    setUnit(Kind::PrdKind, known, true, 0, "10.1.1.1");
    setUnit(Kind::PrdKind, 30, true, 0, "10.1.1.30");
    dialog->updateDeviceListInfo();
    rightClickRows(Kind::PrdKind, {0, 1});
    dialog->activateAction()->trigger();
    ASSERT_FALSE(boxes.shown.empty());
    const QString text = boxes.shown.back().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Error: not every unit chosen was activated!\nActivated: prd %1 [10.1.1.1]\n"
                                               "Failed: prd 30 [10.1.1.30] (")
                                    .arg(known)))
        << text.toStdString();
    // One failure among them: an error box, never told as a success.
    EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
}

// A unit changes at the MC while the list refreshes: it took the unit's
// record before the device model counted the change, so the row shows the
// unit as it was and counts as read before the change. Deactivating it is
// refused as changed, nothing reaches the MC.
TEST_F(DeviceListMcTest, AChangeWhileTheRowsAreTakenStopsTheWriteToTheUnit)
{
    struct Case {
        const char *name;
        Kind kind;
        int unit;
        RuvUnit::Kind gateKind;
    };
    const Case cases[] = {
        {"node", Kind::NodeKind, 3, RuvUnit::Node},
        {"PRD", Kind::PrdKind, 4, RuvUnit::Prd},
        {"M3GC", Kind::M3gcKind, 5, RuvUnit::M3gc},
    };
    // The console tells the model the link is up; its pollers stay stopped.
    manager.SetMcConnectFlg(true);
    ASSERT_TRUE(manager.nodeInfo->linkUp.load());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto n = static_cast<uint8_t>(c.unit);
        const QString ip = QStringLiteral("10.2.0.%1").arg(c.unit);
        const auto unitKind = c.kind == Kind::PrdKind ? mcsim::UnitKind::Prd : mcsim::UnitKind::M3gc;
        const mcsim::Unit held{n, mcsim::kNodeActive, ip.toStdString(), 9000};
        if (c.kind == Kind::NodeKind)
            ASSERT_TRUE(rig.mc.network().updateNode(n, [&](mcsim::Node &node) { node.ip = ip.toStdString(); }));
        else
            ASSERT_TRUE(rig.mc.network().putUnit(unitKind, held));
        // The model's own reading of the MC's lists, as its poller makes it.
        const auto readLists = [&] {
            if (c.kind == Kind::NodeKind)
                manager.nodeInfo->refreshNodes();
            else if (c.kind == Kind::PrdKind)
                manager.nodeInfo->refreshPrds();
            else
                manager.nodeInfo->refreshM3gcs();
        };
        readLists();
        // Shown without the unit; it comes in with the refresh below.
        setUnit(c.kind, c.unit, false, 0);
        dialog->show();
        dialog->refreshTimer()->stop();
        ASSERT_FALSE(dialog->rowUnits(c.kind).contains(c.unit));
        readLists();

        // The row goes in after the record was taken: the MC changes the
        // unit there and the model counts it.
        const RuvUnit unit{c.gateKind, c.unit};
        const quint64 before = RuvNetworkChanges::changedAt(unit);
        bool changed = false;
        QMetaObject::Connection gap =
            QObject::connect(dialog->table(c.kind)->model(), &QAbstractItemModel::rowsInserted, [&] {
                if (changed)
                    return;
                changed = true;
                // Telvord's lists follow the MC's news: the model reads
                // until they show the change, as its poller would.
                const auto counted = [&](quint64 since) {
                    return krig::waitFor([&] {
                        readLists();
                        return RuvNetworkChanges::changedAt(unit) > since;
                    });
                };
                if (c.kind == Kind::NodeKind) {
                    EXPECT_TRUE(rig.mc.network().updateNode(n, [](mcsim::Node &node) { node.type = mcsim::kRuv4000; }));
                } else {
                    EXPECT_TRUE(rig.mc.network().removeUnit(unitKind, n));
                    EXPECT_TRUE(counted(before));
                    EXPECT_TRUE(rig.mc.network().putUnit(unitKind, held));
                }
                EXPECT_TRUE(counted(RuvNetworkChanges::changedAt(unit)));
            });
        dialog->updateDeviceListInfo();
        QObject::disconnect(gap);
        ASSERT_TRUE(changed);
        ASSERT_GT(RuvNetworkChanges::changedAt(unit), before);
        const int row = dialog->rowUnits(c.kind).indexOf(c.unit);
        ASSERT_GE(row, 0);

        boxes.answer = QMessageBox::Ok;
        boxes.shown.clear();
        rightClickRows(c.kind, {row});
        ASSERT_TRUE(dialog->deactivateAction()->isEnabled());
        dialog->deactivateAction()->trigger();
        const uint8_t state = c.kind == Kind::NodeKind ? nodeState(c.unit) : [&] {
            for (const mcsim::Unit &u : c.kind == Kind::PrdKind ? rig.mc.network().prds() : rig.mc.network().m3gcs())
                if (u.number == n)
                    return u.state;
            return uint8_t{0};
        }();
        EXPECT_EQ(state, mcsim::kNodeActive) << "nothing reached the MC";
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown.back().text.contains(errorText(RuvMcGate::kUnitChanged)))
            << boxes.shown.back().text.toStdString();
        dialog->close();
    }
}

// The list reads no netmask: none is proposed, the operator types it.
TEST_F(DeviceListTest, ModifyOpensTheAddressDialogWithoutANetmask)
{
    setUnit(Kind::NodeKind, 4, true, 2, "192.168.10.14");
    dialog->updateDeviceListInfo();
    rightClickRows(Kind::NodeKind, {0});
    ASSERT_TRUE(dialog->modifyAction()->isEnabled());
    const krig::ProposedAddress seen = krig::proposedAddress([&] { dialog->modifyAction()->trigger(); });
    ASSERT_TRUE(seen.shown);
    EXPECT_EQ(seen.node, QStringLiteral("4"));
    EXPECT_EQ(seen.ip, QStringLiteral("192.168.10.14"));
    EXPECT_EQ(seen.netmask, QString());
    EXPECT_FALSE(seen.okOpen);
}

TEST_F(DeviceListTest, ShowRefreshesAtOnceAndCloseStopsTheTimer)
{
    setUnit(Kind::M3gcKind, 7, true, 2);
    dialog->show();
    EXPECT_EQ(dialog->rowUnits(Kind::M3gcKind), (QVector<int>{7}));
    EXPECT_TRUE(dialog->refreshTimer()->isActive());
    EXPECT_EQ(dialog->refreshTimer()->interval(), 1000);
    dialog->close();
    EXPECT_FALSE(dialog->refreshTimer()->isActive());
}

TEST_F(DeviceListTest, RowsAddedWhileOpenShowTheirWholeIcon)
{
    setUnit(Kind::PrdKind, 1, true, 2);
    dialog->show();
    setUnit(Kind::PrdKind, 4, true, 0);
    dialog->updateDeviceListInfo();
    ASSERT_EQ(dialog->rowUnits(Kind::PrdKind), (QVector<int>{1, 4}));
    for (int row = 0; row < 2; ++row) {
        const QLabel *status = cell(Kind::PrdKind, row, 1)->label();
        const QSize picture = status->pixmap(Qt::ReturnByValue).size();
        EXPECT_GE(status->height(), picture.height()) << row;
        EXPECT_GE(status->width(), picture.width()) << row;
    }
    dialog->close();
}

TEST_F(DeviceListTest, OpensAtThePointerButStaysOnTheScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        QPoint pointer;
        bool atPointer;
    };
    const Case cases[] = {{room.topLeft() + QPoint(10, 10), true}, {room.bottomRight() - QPoint(5, 5), false}};
    for (const Case &c : cases) {
        QCursor::setPos(c.pointer);
        if (QCursor::pos() != c.pointer)
            GTEST_SKIP() << "this platform does not move the pointer";
        dialog->show();
        const QRect frame = dialog->frameGeometry();
        EXPECT_TRUE(room.contains(frame)) << c.pointer.x() << "," << c.pointer.y();
        if (c.atPointer) {
            EXPECT_EQ(frame.topLeft(), c.pointer);
        }
        dialog->close();
    }
}

}  // namespace

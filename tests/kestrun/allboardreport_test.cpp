// The all-board report against the stand-in MC: the blocks in board order,
// runs that stop on close and never overlap, "Save To File", and the work
// view's Ctrl+G and the node menus that open it.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

#include <string>

#include "board_model.h"
#include "chassis_rig.h"
#include "maintenance/ruvgetallboardandseconportipdlg.h"
#include "topology/ruvnodecontextmenu.h"
#include "topology/ruvresworkview.h"

namespace {

using mcsim::SlotAddr;
using mcsim::SlotGroup;

// The mother board's second port as the stand-in MC sets it up by default.
const QString kMbPort = QStringLiteral("10.0.0.1");
const QString kMbMask = QStringLiteral("255.255.255.0");

// A block as the stand-in MC's default versions make it (see mcsim's
// BoardSettingsOf and SerialOf).
QString block(const QString &head, int node, int board, int type, const QString &ip = QString(),
              const QString &mask = QString())
{
    const QString serial = type == mcsim::kBrdDsp ? QStringLiteral("DSP%1-%2-0001").arg(node).arg(board)
                                                  : QStringLiteral("TV%1-%2-%3-0001").arg(node).arg(type).arg(board);
    return head + QStringLiteral("\nHardware Version: HD1.%1\nBranch Version: BR2.0\nFirmware Version: FW3.4.%2\n"
                                 "Serial Number: %3\nSecond Port IP: %4\nSecond Port Netmask: %5\n")
                      .arg(type)
                      .arg(board)
                      .arg(serial, ip, mask);
}

class AllBoardReportTest : public krig::ChassisWindowTest {
protected:
    AllBoardReportTest() : krig::ChassisWindowTest("allboardreport") {}

    // Node 0 alone: a DSP board in C-slot 3 and an SS7 board in R-slot 1
    // (with a second port the MC keeps, which the library never asks for),
    // a trunk board that is not reported; the DSP board's second port set.
    void prepareOneNode()
    {
        mcsim::Node n = *rig.mc.network().node(0);
        n.boards = {{SlotAddr{SlotGroup::C, 3}, mcsim::Board{mcsim::kBrdDsp, mcsim::kBrdWorking, 0}},
                    {SlotAddr{SlotGroup::R, 1}, mcsim::Board{mcsim::kBrdSs7, mcsim::kBrdWorking, 0}},
                    {SlotAddr{SlotGroup::T, 0}, mcsim::Board{mcsim::kBrdTrunk, mcsim::kBrdWorking, 0}}};
        n.boardCtl = {};
        mcsim::BoardSettings &dsp = mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdDsp, 3);
        dsp.net2Ip = "192.0.2.3";
        dsp.net2Mask = "255.255.255.0";
        mcsim::BoardSettings &ss7 = mcsim::BoardSettingsOf(n.boardCtl, 0, mcsim::kBrdSs7, 1);
        ss7.net2Ip = "192.0.2.4";
        ss7.net2Mask = "255.255.255.0";
        ASSERT_TRUE(rig.mc.network().replaceAll({n}, {}, {}));
    }

    QString expectedOneNode() const
    {
        return block(QStringLiteral("[0:*:BT_MB]"), 0, 0, 0, kMbPort, kMbMask) + QLatin1Char('\n') +
               block(QStringLiteral("[0:3:BT_DSP]"), 0, 3, mcsim::kBrdDsp, QStringLiteral("192.0.2.3"),
                     QStringLiteral("255.255.255.0")) +
               QLatin1Char('\n') + block(QStringLiteral("[0:1:BT_SS7]"), 0, 1, mcsim::kBrdSs7);
    }

    static bool runEnded(RuvGetAllBoardAndSeconPortIpDlg &dlg)
    {
        return krig::waitFor([&] { return dlg.reportThread()->isFinished() || !dlg.reportThread()->isRunning(); },
                             krig::kDeadlineMs);
    }
    // Waits for the run and the blocks it queued.
    static void finish(RuvGetAllBoardAndSeconPortIpDlg &dlg)
    {
        ASSERT_TRUE(runEnded(dlg));
        QCoreApplication::processEvents();
    }
    static int heads(const RuvGetAllBoardAndSeconPortIpDlg &dlg)
    {
        return dlg.textView()->toPlainText().count(QStringLiteral("[0:*:BT_MB]"));
    }

    // The report windows under the invisible parent.
    QList<RuvGetAllBoardAndSeconPortIpDlg *> reportWindows() const
    {
        return hiddenParent.findChildren<RuvGetAllBoardAndSeconPortIpDlg *>(QString(), Qt::FindDirectChildrenOnly);
    }

    void pressCtrlG()
    {
        QKeyEvent press(QEvent::KeyRelease, Qt::Key_G, Qt::ControlModifier);
        QCoreApplication::sendEvent(window->workView, &press);
    }

    // A holder that goes away when the test is done with it.
    std::unique_ptr<QWidget> owner = std::make_unique<QWidget>();
};

TEST_F(AllBoardReportTest, EveryBoardInSlotOrderOneBlockEachWithEmptySecondPortWhereTheLibraryServesNone)
{
    prepareOneNode();
    link();
    RuvGetAllBoardAndSeconPortIpDlg dlg(owner.get());
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Getting all board info"));
    EXPECT_EQ(dlg.saveButton()->text(), QStringLiteral("Save To File"));
    EXPECT_FALSE(dlg.isShow());
    dlg.show();
    EXPECT_TRUE(dlg.isShow());
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.pos(), QPoint(200, 125));
    ASSERT_NO_FATAL_FAILURE(finish(dlg));
    EXPECT_EQ(dlg.textView()->toPlainText(), expectedOneNode());
    // Both calls per board, the SS7 board's second port never asked.
    EXPECT_EQ(received(mcsim::kMtGetBrdInfo), 3u);
    EXPECT_EQ(received(mcsim::kMtGetNet2Cfg), 2u);
}

// The RUV1000 and RUV300 carry their SIP, PRI and SS7 boards in C-slots:
// each is read and reported as such a board of another node is, in slot
// order after the mother board.
TEST_F(AllBoardReportTest, TheSignallingBoardsInTheCSlotsOfTheSmallNodesAreReported)
{
    const auto node = [&](uint8_t number, uint8_t type, std::map<SlotAddr, mcsim::Board> boards) {
        mcsim::Node n = *rig.mc.network().node(0);
        n.number = number;
        n.type = type;
        n.ip = "192.168.10.2" + std::to_string(number);
        n.boards = std::move(boards);
        n.boardCtl = {};
        return n;
    };
    const auto of = [](uint8_t type) { return mcsim::Board{type, mcsim::kBrdWorking, 0}; };
    ASSERT_TRUE(rig.mc.network().replaceAll(
        {node(2, mcsim::kRuv1000,
              {{SlotAddr{SlotGroup::C, 1}, of(mcsim::kBrdSip)}, {SlotAddr{SlotGroup::C, 4}, of(mcsim::kBrdPri)}}),
         node(3, mcsim::kRuv300, {{SlotAddr{SlotGroup::C, 5}, of(mcsim::kBrdSs7)}})},
        {}, {}));
    link(2);
    RuvGetAllBoardAndSeconPortIpDlg dlg(owner.get());
    dlg.show();
    ASSERT_NO_FATAL_FAILURE(finish(dlg));
    const QString mask = QStringLiteral("255.255.255.0");
    const QString want =
        QStringList{block(QStringLiteral("[2:*:BT_MB]"), 2, 0, 0, QStringLiteral("10.2.0.1"), mask),
                    block(QStringLiteral("[2:1:BT_SIP]"), 2, 1, mcsim::kBrdSip, QStringLiteral("10.2.6.2"), mask),
                    block(QStringLiteral("[2:4:BT_PRI]"), 2, 4, mcsim::kBrdPri),
                    block(QStringLiteral("[3:*:BT_MB]"), 3, 0, 0, QStringLiteral("10.3.0.1"), mask),
                    block(QStringLiteral("[3:5:BT_SS7]"), 3, 5, mcsim::kBrdSs7)}
            .join(QLatin1Char('\n'));
    EXPECT_EQ(dlg.textView()->toPlainText().toStdString(), want.toStdString());
    EXPECT_EQ(received(mcsim::kMtGetBrdInfo), 5u);
}

// A board read that times out is told so; the boards after it in the run
// were not asked, and their blocks say that rather than blame a time-out.
TEST_F(AllBoardReportTest, BoardsNotAskedAfterATimeOutAreToldAsNotAsked)
{
    prepareOneNode();
    link();
    OAM_sr_settimeout(300);
    ASSERT_EQ(rig.control("silence 1407 1").rfind("ok", 0), 0u);
    RuvGetAllBoardAndSeconPortIpDlg dlg(owner.get());
    dlg.show();
    ASSERT_NO_FATAL_FAILURE(finish(dlg));
    EXPECT_EQ(received(mcsim::kMtGetBrdInfo), 1u);
    EXPECT_EQ(received(mcsim::kMtGetNet2Cfg), 0u);
    const QStringList lines = dlg.textView()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 9) << dlg.textView()->toPlainText().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("[0:*:BT_MB]"));
    EXPECT_EQ(lines[1], QStringLiteral("Error: get board information failure [%1]!").arg(errorText(-4096)));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Error: get second port failure ["))) << lines[2].toStdString();
    EXPECT_EQ(lines[3], QStringLiteral("[0:3:BT_DSP]"));
    EXPECT_EQ(lines[6], QStringLiteral("[0:1:BT_SS7]"));
    for (int line : {2, 4, 5, 7, 8}) {
        EXPECT_TRUE(lines[line].contains(QStringLiteral("not asked"))) << lines[line].toStdString();
        EXPECT_FALSE(lines[line].contains(errorText(-4096))) << lines[line].toStdString();
    }
}

TEST_F(AllBoardReportTest, ABlockTakesBoardTextsAsTheyAreAndANodeListFailureIsOneLine)
{
    // Without a link the node list fails: one line with the reason.
    {
        RuvGetAllBoardAndSeconPortIpDlg dlg(owner.get());
        dlg.show();
        ASSERT_NO_FATAL_FAILURE(finish(dlg));
        const QString text = dlg.textView()->toPlainText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Error: get node information failure ["))) << text.toStdString();
        EXPECT_TRUE(text.endsWith(QStringLiteral("]!"))) << text.toStdString();
        EXPECT_EQ(text.count(QLatin1Char('\n')), 0);
    }
    // A text that looks like markup or holds a marker stays as it came.
    const QString odd = RuvGetAllBoardAndSecondPortIpThread::boardBlock(
        2, 1, 2, QStringLiteral("<b>%1</b>"), QStringLiteral("%2"), QString(), QStringLiteral("&amp;"),
        QStringLiteral("10.0.0.1"), QStringLiteral("255.0.0.0"));
    EXPECT_EQ(odd, QStringLiteral("[2:1:BT_XOIP]\nHardware Version: <b>%1</b>\nBranch Version: %2\nFirmware Version: \n"
                                  "Serial Number: &amp;\nSecond Port IP: 10.0.0.1\nSecond Port Netmask: 255.0.0.0\n"));
    RuvGetAllBoardAndSeconPortIpDlg dlg(owner.get());
    dlg.addInfo(odd);
    EXPECT_EQ(dlg.textView()->toPlainText(), odd);
    // Heads by board type.
    const struct {
        int type;
        const char *head;
    } heads[] = {{0, "[4:*:BT_MB]"}, {1, "[4:7:BT_DSP]"}, {2, "[4:7:BT_XOIP]"}, {3, "[4:7:BT_PRI]"},
                 {4, "[4:7:BT_SS7]"}, {6, "[4:7:BT_SIP]"}, {14, "[4:7:BT_M3G]"}};
    for (const auto &h : heads)
        EXPECT_TRUE(RuvGetAllBoardAndSecondPortIpThread::boardBlock(4, 7, h.type, {}, {}, {}, {}, {}, {})
                        .startsWith(QString::fromLatin1(h.head) + QLatin1Char('\n')))
            << h.head;
}

// Closed while the run waits in a call, the run asks nothing more: the
// board being read is reported with what it had (no second port asked).
TEST_F(AllBoardReportTest, ClosingAbandonsTheRunBeforeItsNextCallAndNoRunOverlapsAnother)
{
    prepareOneNode();
    link();
    OAM_sr_settimeout(1500);
    RuvGetAllBoardAndSeconPortIpDlg dlg(owner.get());
    // The mother board's versions get no answer: the run waits there.
    mcsim::Script hold;
    hold.mt = mcsim::kMtGetBrdInfo;
    hold.silent = true;
    hold.times = 1;
    rig.mc.script(hold);
    dlg.show();
    ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtGetBrdInfo) == 1; }, krig::kDeadlineMs));
    dlg.close();
    EXPECT_FALSE(dlg.isShow());
    // Chosen again while the stopped run finishes: shown, no new run.
    dlg.show();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_NO_FATAL_FAILURE(finish(dlg));
    EXPECT_EQ(dlg.textView()->toPlainText(),
              QStringLiteral("[0:*:BT_MB]\nError: get board information failure [%1]!\n").arg(errorText(-4096)));
    EXPECT_EQ(received(mcsim::kMtGetBrdInfo), 1u);
    EXPECT_EQ(received(mcsim::kMtGetNet2Cfg), 0u);

    // Chosen again while open: raised, still no run.
    dlg.show();
    QCoreApplication::processEvents();
    EXPECT_FALSE(dlg.reportThread()->isRunning());
    EXPECT_EQ(heads(dlg), 1);

    // Closed and opened once the run ended: a new report in place of the first.
    dlg.close();
    dlg.show();
    dlg.show();
    ASSERT_NO_FATAL_FAILURE(finish(dlg));
    EXPECT_EQ(heads(dlg), 1);
    EXPECT_EQ(dlg.textView()->toPlainText(), expectedOneNode());
    EXPECT_EQ(received(mcsim::kMtGetBrdInfo), 4u);
}

// A refused read shows its reason in the board's block, not empty values;
// a report opened again shows the new run alone, without a node removed
// since.
TEST_F(AllBoardReportTest, ARefusedReadShowsItsReasonAndAReopenedReportOnlyTheNewRun)
{
    prepareOneNode();
    link();
    rig.mc.script(krig::refusal(mcsim::kMtGetBrdInfo, 7, 1));  // the DSP board's
    RuvGetAllBoardAndSeconPortIpDlg dlg(owner.get());
    dlg.show();
    ASSERT_NO_FATAL_FAILURE(finish(dlg));
    const QString text = dlg.textView()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("[0:3:BT_DSP]\nError: get board information failure [%1]!\n"
                                             "Second Port IP: 192.0.2.3\n")
                                  .arg(errorText(7))))
        << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Hardware Version: \n"))) << text.toStdString();

    // Node 0 replaced by node 1 alone: the new run shows node 1 only.
    mcsim::Node one = *rig.mc.network().node(0);
    one.number = 1;
    one.boards = {};
    one.boardCtl = {};
    ASSERT_TRUE(rig.mc.network().replaceAll({one}, {}, {}));
    ASSERT_TRUE(krig::waitFor(
        [&] { return !window->devManager->nodeInfo->nodeSnapshot(0).exist && boards(1).exist; }, krig::kDeadlineMs));
    dlg.close();
    dlg.show();
    ASSERT_NO_FATAL_FAILURE(finish(dlg));
    const QString again = dlg.textView()->toPlainText();
    EXPECT_FALSE(again.contains(QStringLiteral("[0:"))) << again.toStdString();
    EXPECT_TRUE(again.startsWith(QStringLiteral("[1:*:BT_MB]\n"))) << again.toStdString();
}

TEST_F(AllBoardReportTest, SaveWritesTheViewAsShownInUtf8AndAFailedWriteLeavesARedLine)
{
    RuvGetAllBoardAndSeconPortIpDlg dlg(owner.get());
    dlg.addInfo(QStringLiteral("[0:*:BT_MB]\nSerial Number: 温度-Überprüfung\n"));
    // The operator's own edit is saved too.
    dlg.textView()->append(QStringLiteral("checked"));
    const QString text = dlg.textView()->toPlainText();

    QString asked;
    const QString path = dir.filePath(QStringLiteral("allInfo"));
    dlg.setFileChooser([&](QWidget *) { return asked; });
    dlg.saveButton()->click();  // cancelled: nothing written
    EXPECT_FALSE(QFile::exists(path));

    asked = path;
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(4096, 'x'));
    stale.close();
    dlg.saveButton()->click();
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), text.toUtf8());

    const int lines = window->moduleStateMsgList.size();
    asked = dir.filePath(QStringLiteral("missing/allInfo"));
    dlg.saveButton()->click();
    ASSERT_EQ(window->moduleStateMsgList.size(), lines + 1);
    const QString line = window->moduleStateMsgList.first();
    EXPECT_TRUE(line.startsWith(QStringLiteral("<font color=red>"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("Error: failed to save the board information to ["))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("missing/allInfo"))) << line.toStdString();
}

TEST_F(AllBoardReportTest, TheWindowGoesWithItsOwnerAndARunningReportIsStoppedFirst)
{
    prepareOneNode();
    link();
    auto *dlg = new RuvGetAllBoardAndSeconPortIpDlg(owner.get());
    QPointer<RuvGetAllBoardAndSeconPortIpDlg> alive(dlg);
    dlg->show();
    owner.reset();
    EXPECT_TRUE(alive.isNull());
    // Nothing of the run is left behind to report into the gone window.
    QCoreApplication::processEvents();
}

TEST_F(AllBoardReportTest, CtrlGAsksOnlyWhileTheViewsReportIsClosed)
{
    prepareOneNode();
    link();
    const QString question = QStringLiteral("Warning:  Getting all board info! Do you continue?");
    boxes.answer = QMessageBox::Cancel;
    pressCtrlG();
    EXPECT_EQ(boxes.count(question), 1);
    EXPECT_TRUE(reportWindows().isEmpty());

    boxes.answer = QMessageBox::Ok;
    pressCtrlG();
    EXPECT_EQ(boxes.count(question), 2);
    ASSERT_EQ(reportWindows().size(), 1);
    RuvGetAllBoardAndSeconPortIpDlg *report = reportWindows().first();
    EXPECT_TRUE(report->isVisible());
    ASSERT_NO_FATAL_FAILURE(finish(*report));
    EXPECT_EQ(heads(*report), 1);

    // Open: raised without a question.
    report->move(0, 0);
    pressCtrlG();
    EXPECT_EQ(boxes.count(question), 2);
    EXPECT_EQ(report->pos(), QPoint(200, 125));
    EXPECT_EQ(reportWindows().size(), 1);

    // Closed: asked again; the same window shows a new report in place of the first.
    report->close();
    pressCtrlG();
    EXPECT_EQ(boxes.count(question), 3);
    EXPECT_EQ(reportWindows().size(), 1);
    ASSERT_NO_FATAL_FAILURE(finish(*report));
    EXPECT_EQ(heads(*report), 1);
}

TEST_F(AllBoardReportTest, EachNodeMenuKeepsOneReportWindowOfItsOwn)
{
    prepareOneNode();
    link();
    RuvResWorkView *view = window->workView;
    const std::vector<RuvNodeContextMenu *> menus = {view->ruv6000Menu(), view->ruv4000Menu(), view->ruv1000Menu(),
                                                     view->ruv300Menu()};
    for (RuvNodeContextMenu *menu : menus) {
        ASSERT_TRUE(menu->isAvailable(RuvNodeContextMenu::EntryGetAllBoardInfo));
        ASSERT_NE(menu->action(RuvNodeContextMenu::EntryGetAllBoardInfo), nullptr);
    }
    menus[0]->action(RuvNodeContextMenu::EntryGetAllBoardInfo)->trigger();
    ASSERT_EQ(reportWindows().size(), 1);
    RuvGetAllBoardAndSeconPortIpDlg *first = reportWindows().first();
    ASSERT_NO_FATAL_FAILURE(finish(*first));
    first->close();
    menus[0]->action(RuvNodeContextMenu::EntryGetAllBoardInfo)->trigger();
    EXPECT_EQ(reportWindows().size(), 1);
    menus[2]->action(RuvNodeContextMenu::EntryGetAllBoardInfo)->trigger();
    ASSERT_EQ(reportWindows().size(), 2);
    for (RuvGetAllBoardAndSeconPortIpDlg *report : reportWindows()) {
        EXPECT_TRUE(report->isShow());
        ASSERT_NO_FATAL_FAILURE(finish(*report));
        // Every report covers every node, whichever node's menu was used.
        EXPECT_TRUE(report->textView()->toPlainText().endsWith(expectedOneNode()));
    }
    EXPECT_TRUE(boxes.shown.empty());  // the menus ask nothing
}

}  // namespace

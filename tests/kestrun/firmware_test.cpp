// The single-board firmware dialog against mcsim's firmware steps: runs with
// and without reset, failures and refusals, "ALL" with mixed ends, busy
// boards, ends of boards outside the run, a language change mid-run, cancel
// and close; the reset component by board type; the menu entries that open
// it and the revisions lookup.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QTranslator>

#include <functional>
#include <string>
#include <vector>

#include "boards/ruvsignalboardtreewidget.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "boards/ruvsubresourceboardtreewidget.h"
#include "boards/ruvtreewidgetitem.h"
#include "box_rig.h"
#include "chassis_rig.h"
#include "language_rig.h"
#include "maintenance/ruvfirmwarerevisionslookup.h"
#include "maintenance/ruvupdatefirmwartedlg.h"
#include "nodes/ruv6000mainboardcard.h"
#include "nodes/ruv6000mainboardicon.h"
#include "nodes/ruv6000nodepropertydlg.h"
#include "nodes/ruvfrontstatelight.h"
#include "ruvresetboardcontext.h"
#include "widgets/ruvcodecombo.h"
#include "wire_rig.h"

namespace {

constexpr int kCslots = 32;

using Boxes = std::vector<krig::BoxRecorder::Shown>;

QString reason(int apiCode) { return errorText(apiCode); }

// The run's one box when not every board was updated: the boards updated,
// those that failed with why, those not tried.
QString runFailed(const QStringList &lines)
{
    return "Error: the firmware was not updated on every board of this run!\n" + lines.join('\n');
}

class FirmwareTest : public krig::ChassisWindowTest {
protected:
    FirmwareTest() : ChassisWindowTest("firmware") {}

    void SetUp() override
    {
        ChassisWindowTest::SetUp();
        ASSERT_TRUE(rig.mc.network().updateNode(0, [](mcsim::Node &n) {
            for (mcsim::BoardOpEnd &e : n.boardCtl.ends)
                e.delayMs = 20;
            n.mb.resetDownMs = 300;
        }));
        // Two more DSP boards, for "ALL".
        for (uint8_t slot : {3, 5})
            ASSERT_TRUE(rig.mc.network().putBoard(0, {mcsim::SlotGroup::C, slot}, {mcsim::kBrdDsp, 4, 0}));
        ASSERT_NO_FATAL_FAILURE(link());
        ASSERT_TRUE(krig::waitFor([&] { return boards(0).cSlotType[5] == BRD_TYPE_DSP; }));
        dlg = window->updateFirmwareDlg;
        ASSERT_NE(dlg, nullptr);
    }

    void TearDown() override
    {
        dlg->close();
        ChassisWindowTest::TearDown();
    }

    void open(unsigned char type, unsigned char board, unsigned char node = 0)
    {
        RUVBOARD rec;
        rec.nodeNo = node;
        rec.brdNo = board;
        rec.brdType = type;
        dlg->updateBoardInfo(&rec);
        rec.brdType = 99;  // the dialog keeps its own copy
        dlg->prepare();
        dlg->show();
        dlg->imageEdit()->setText(QStringLiteral("dsp.out"));
    }

    // Presses Start (answering its question OK) and waits until the run has
    // ended and its box came; the boxes since the press.
    Boxes run()
    {
        const size_t before = boxes.shown.size();
        dlg->startButton()->click();
        EXPECT_TRUE(krig::waitFor([&] { return !dlg->isRunning() && boxes.shown.size() >= before + 2; }, krig::kDeadlineMs));
        return Boxes(boxes.shown.begin() + static_cast<std::ptrdiff_t>(before), boxes.shown.end());
    }

    void control(const std::string &line)
    {
        const std::string reply = rig.control(line);
        ASSERT_EQ(reply.rfind("ok", 0), 0u) << line << ": " << reply;
    }

    mcsim::BoardSettings settings(uint8_t type, uint8_t board, uint8_t node = 0)
    {
        mcsim::BoardSettings out;
        rig.mc.network().updateNode(node, [&](mcsim::Node &n) { out = mcsim::BoardSettingsOf(n.boardCtl, node, type, board); });
        return out;
    }
    std::vector<uint8_t> resets() { return rig.mc.network().node(0)->mb.resets; }

    static bool registered(const QList<RESET_BRD_INFO *> &list, int slot)
    {
        for (const RESET_BRD_INFO *e : list)
            if (e->node == 0 && e->slot == slot)
                return true;
        return false;
    }
    static bool motherRegistered()
    {
        for (const RESET_MB_INFO *e : resetMotherBoardInfoList())
            if (e->node == 0)
                return true;
        return false;
    }

    // Message-log lines holding text.
    int logLines(const QString &text) const
    {
        int n = 0;
        for (const QString &line : window->moduleStateMsgList)
            n += line.contains(text) ? 1 : 0;
        return n;
    }

    RuvUpdateFirmwarteDlg *dlg = nullptr;
};

TEST_F(FirmwareTest, OneBoardRunsWithAndWithoutReset)
{
    struct Case {
        const char *name;
        bool reset;
    };
    for (const Case &c : {Case{"with reset", true}, Case{"without reset", false}}) {
        SCOPED_TRACE(c.name);
        open(BRD_TYPE_DSP, 0);
        dlg->resetCheck()->setChecked(c.reset);
        const std::string version = settings(mcsim::kBrdDsp, 0).fwVer;
        const std::vector<uint8_t> resetsBefore = resets();
        const Boxes shown = run();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].kind, MsgBoxKind::Warning);
        EXPECT_EQ(shown[0].text, "Wining: the new firmware is probaly incompatible with the other module. Do you continue ?");
        EXPECT_EQ(shown[1].kind, MsgBoxKind::Info);
        EXPECT_EQ(shown[1].text, "Info:update board[0:0] firmware successful!\n");
        const mcsim::BoardSettings s = settings(mcsim::kBrdDsp, 0);
        ASSERT_FALSE(s.transfers.empty());
        EXPECT_EQ(s.transfers.back().remote, "dsp.out");
        EXPECT_EQ(s.transfers.back().local, "update.fsh");
        EXPECT_EQ(s.transfers.back().user, "varko");
        EXPECT_EQ(s.transfers.back().port, 21u);
        EXPECT_EQ(s.transfers.back().ftmode, 1);
        EXPECT_EQ(s.transfers.back().protocol, 1);
        EXPECT_EQ(s.firmware.back(), "update.fsh");
        EXPECT_EQ(s.fwVer, mcsim::NextFirmwareVersion(version));
        std::vector<uint8_t> want = resetsBefore;
        if (c.reset)
            want.push_back(kCslots + 0);
        EXPECT_EQ(resets(), want);
        EXPECT_EQ(registered(resetCslotBoardInfoList(), 0), c.reset);
        // Idle again: polling resumed, the finished picture, Start back.
        EXPECT_EQ(getStatusPollCounter(), 10);
        EXPECT_TRUE(dlg->startButton()->isEnabled());
        EXPECT_FALSE(dlg->cancelButton()->isEnabled());
        EXPECT_EQ(dlg->animationLabel()->pixmap(Qt::ReturnByValue).toImage(), dlg->picture(8).toImage());
        clockNow += 100;  // the registry forgets the reset
        window->resetBoardContext->removeInfo();
    }
}

TEST_F(FirmwareTest, FailuresEndTheBoardsRunWithTheirText)
{
    struct Case {
        const char *name;
        std::vector<std::string> arrange;  // control commands
        QString text;
        size_t updates;  // update requests the run made
    };
    const std::vector<Case> cases = {
        {"failed transfer", {"outcome 0 C0 transfer 10 -296"},
         runFailed({"Failed: board[0:0] (download file to flush failed: " + reason(-550) + ")"}), 0},
        {"refused update", {"outcome 0 C0 transfer node", "refuse 1406 -291"},
         runFailed({"Failed: board[0:0] (update firmware failed: " + reason(-544) + ")"}), 1},
        {"failed update", {"outcome 0 C0 update 10 -550"},
         runFailed({"Failed: board[0:0] (update firmware failed: " + reason(-550) + ")"}), 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const std::string &line : c.arrange)
            control(line);
        open(BRD_TYPE_DSP, 0);
        const size_t updates = received(krig::kMtUpdate);
        const std::vector<uint8_t> resetsBefore = resets();
        const Boxes shown = run();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].kind, MsgBoxKind::Error);
        EXPECT_EQ(shown[1].text, c.text);
        EXPECT_EQ(received(krig::kMtUpdate), updates + c.updates);
        EXPECT_EQ(resets(), resetsBefore) << "no reset after a failure";
        control("unscript");
        control("outcome 0 C0 update node");
    }
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

TEST_F(FirmwareTest, AllBoardsOfATypeEndInOneBoxInTheOrderTheyEnd)
{
    // Spread far apart, so the ends come in this order: DSP 3's transfer
    // fails, DSP 0 is updated, DSP 5's update fails.
    control("outcome 0 C3 transfer 20 -296");
    control("outcome 0 C0 transfer 400 0");
    control("outcome 0 C5 transfer 800 0");
    control("outcome 0 C5 update 20 -550");
    open(BRD_TYPE_DSP, 0);
    QStringList items;
    for (int i = 0; i < dlg->boardNoCombo()->count(); ++i)
        items << dlg->boardNoCombo()->itemText(i);
    EXPECT_EQ(items, (QStringList{"0", "3", "5", "ALL"}));
    ASSERT_TRUE(dlg->boardNoCombo()->selectCode(RuvUpdateFirmwarteDlg::kAllBoards));
    const size_t transfers = received(krig::kMtTransfer);
    const Boxes shown = run();
    ASSERT_EQ(shown.size(), 2u) << "one box for the whole run";
    EXPECT_EQ(shown[1].kind, MsgBoxKind::Error);
    EXPECT_EQ(shown[1].text, runFailed({"Firmware updated: board[0:0]",
                                        "Failed: board[0:3] (download file to flush failed: " + reason(-550) +
                                            "); board[0:5] (update firmware failed: " + reason(-550) + ")"}));
    EXPECT_EQ(received(krig::kMtTransfer), transfers + 3);
    EXPECT_TRUE(settings(mcsim::kBrdDsp, 3).firmware.empty());
    EXPECT_EQ(resets().back(), kCslots + 0);
    EXPECT_EQ(resets().size(), 1u);
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

TEST_F(FirmwareTest, ABusyBoardAndEndsOfOtherBoardsStartNothing)
{
    // A transfer of DSP 0 started elsewhere, still running.
    control("outcome 0 C0 transfer never");
    ASSERT_EQ(OAM_com_filetransfer(0, 0, BRD_TYPE_DSP, "10.0.0.9", 21, 1, "x.out", "update.fsh", "varko", "wrenx", 1,
                                   0x8000),
              0);
    ASSERT_TRUE(krig::waitFor([&] { return received(krig::kMtTransfer) == 1; }));
    open(BRD_TYPE_DSP, 0);
    Boxes shown = run();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text,
              runFailed({"Failed: board[0:0] (download file to flush failed: " + reason(OAM_ERR_BUSY) + ")"}));
    EXPECT_EQ(received(krig::kMtTransfer), 1u);

    // Its end comes while the dialog runs DSP 3: logged, no update started,
    // DSP 3's run goes on.
    control("outcome 0 C0 transfer node");
    control("outcome 0 C3 transfer 600 0");
    open(BRD_TYPE_DSP, 3);
    const size_t before = boxes.shown.size();
    dlg->startButton()->click();
    ASSERT_TRUE(dlg->isRunning());
    ASSERT_EQ(OAM_com_cancelfiletransfer(0, 0, BRD_TYPE_DSP), 0);
    ASSERT_TRUE(krig::waitFor([&] { return logLines("DSP Board[0:0] is not in this upgrade run") == 1; }));
    EXPECT_EQ(dlg->runningBoards(), (QList<unsigned char>{3}));
    EXPECT_TRUE(dlg->isRunning());
    // The run's box comes after the run ends: the question, then it.
    ASSERT_TRUE(krig::waitFor([&] { return !dlg->isRunning() && boxes.shown.size() >= before + 2; }, krig::kDeadlineMs));
    EXPECT_TRUE(settings(mcsim::kBrdDsp, 0).firmware.empty()) << "nothing started for DSP 0";
    EXPECT_EQ(settings(mcsim::kBrdDsp, 3).firmware.size(), 1u);
    EXPECT_EQ(boxes.shown.back().text, "Info:update board[0:3] firmware successful!\n");
}

TEST_F(FirmwareTest, ALanguageChangeMidRunKeepsEveryFieldAndTheBoardType)
{
    control("outcome 0 C0 transfer 600 0");
    open(BRD_TYPE_DSP, 0);
    dlg->protocolCombo()->selectCode(0);
    dlg->modeCombo()->selectCode(3);
    dlg->portEdit()->setText(QStringLiteral("2121"));
    dlg->userEdit()->setText(QStringLiteral("ops"));
    dlg->passwordEdit()->setText(QStringLiteral("pw12345"));
    dlg->startButton()->click();
    ASSERT_TRUE(dlg->isRunning());

    QTranslator chinese;
    ASSERT_TRUE(chinese.load(QStringLiteral("oam_Chinese.qm"), QStringLiteral(KESTRUN_QM_DIR)));
    QCoreApplication::installTranslator(&chinese);
    EXPECT_TRUE(krig::waitFor([&] { return dlg->startButton()->text() != QStringLiteral("Start"); }));
    EXPECT_NE(dlg->boardTypeCombo()->currentText(), QStringLiteral("DSP Board"));
    EXPECT_EQ(dlg->boardTypeCombo()->code(), BRD_TYPE_DSP);
    EXPECT_EQ(dlg->boardNoCombo()->code(), 0);
    EXPECT_EQ(dlg->protocolCombo()->code(), 0);
    EXPECT_EQ(dlg->modeCombo()->code(), 3);
    EXPECT_EQ(dlg->portEdit()->text(), "2121");
    EXPECT_EQ(dlg->userEdit()->text(), "ops");
    EXPECT_EQ(dlg->passwordEdit()->text(), "pw12345");
    EXPECT_EQ(dlg->imageEdit()->text(), "dsp.out");

    ASSERT_TRUE(krig::waitFor([&] { return !dlg->isRunning(); }, krig::kDeadlineMs));
    QCoreApplication::removeTranslator(&chinese);
    // The board's own component, never the whole node's.
    EXPECT_EQ(resets(), (std::vector<uint8_t>{kCslots + 0}));
    const mcsim::FileTransfer sent = settings(mcsim::kBrdDsp, 0).transfers.back();
    EXPECT_EQ(sent.protocol, 0);
    EXPECT_EQ(sent.ftmode, 3);
    EXPECT_EQ(sent.port, 2121u);
    EXPECT_EQ(sent.user, "ops");
}

TEST_F(FirmwareTest, CancelAndCloseEndTheRunAndResumePolling)
{
    control("outcome 0 C0 transfer never");
    open(BRD_TYPE_DSP, 0);
    dlg->startButton()->click();
    ASSERT_TRUE(dlg->isRunning());
    EXPECT_LT(getStatusPollCounter(), 3);
    EXPECT_FALSE(dlg->startButton()->isEnabled());
    ASSERT_TRUE(dlg->cancelButton()->isEnabled());
    dlg->cancelButton()->click();
    EXPECT_EQ(received(krig::kMtCancel), 1u);
    // Start waits for the run's end: the cancelled transfer's end finishes it.
    EXPECT_FALSE(dlg->startButton()->isEnabled());
    EXPECT_FALSE(dlg->cancelButton()->isEnabled());
    ASSERT_TRUE(krig::waitFor([&] { return !dlg->isRunning(); }, krig::kDeadlineMs));
    EXPECT_TRUE(dlg->startButton()->isEnabled());
    ASSERT_TRUE(krig::waitFor([&] { return boxes.shown.back().kind == MsgBoxKind::Error; }));
    EXPECT_EQ(boxes.shown.back().text,
              runFailed({"Failed: board[0:0] (download file to flush failed: Reason: Cancelled by the operator)"}));
    EXPECT_EQ(getStatusPollCounter(), 10);
    EXPECT_EQ(received(krig::kMtUpdate), 0u);

    // Escape mid-run closes as the close button: the transfer is cancelled,
    // the face stops, polling resumes, nothing is shown, the late end
    // starts nothing.
    const size_t shownBefore = boxes.shown.size();
    dlg->startButton()->click();
    ASSERT_TRUE(dlg->isRunning());
    QTest::keyClick(dlg, Qt::Key_Escape);
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_FALSE(dlg->isActive());
    EXPECT_FALSE(dlg->isRunning());
    EXPECT_EQ(received(krig::kMtCancel), 2u);
    EXPECT_EQ(getStatusPollCounter(), 10);
    EXPECT_TRUE(dlg->runningBoards().isEmpty());
    // The cancelled transfer's end has reached the console (the main window logs it).
    ASSERT_TRUE(krig::waitFor([&] { return logLines(QStringLiteral("Filetransfer failure")) == 2; }));
    EXPECT_EQ(boxes.shown.size(), shownBefore + 1) << "only the Start question";
    EXPECT_EQ(received(krig::kMtUpdate), 0u);
}

// The transfer the operator cancelled ends with the MC's network error:
// the run names the cancel as the reason, in either language; the same end
// without a cancel stays a network error.
TEST_F(FirmwareTest, ACancelledTransferSaysTheOperatorCancelledIt)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    struct Case {
        const char *name;
        bool inChinese;
        bool cancel;
        const char *reason;
    };
    const Case cases[] = {
        {"cancelled", false, true, "Reason: Cancelled by the operator"},
        {"cancelled, in Chinese", true, true, "Reason: Cancelled by the operator"},
        {"the transfer's own network error", false, false, "Reason: Network error"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        chinese.set(c.inChinese);
        control(c.cancel ? "outcome 0 C0 transfer never" : "outcome 0 C0 transfer 20 -293");
        open(BRD_TYPE_DSP, 0);
        const size_t before = boxes.shown.size();
        dlg->startButton()->click();
        ASSERT_TRUE(dlg->isRunning());
        if (c.cancel)
            dlg->cancelButton()->click();
        ASSERT_TRUE(krig::waitFor([&] { return !dlg->isRunning() && boxes.shown.size() >= before + 2; },
                                  krig::kDeadlineMs));
        const QString reason = QCoreApplication::translate("QObject", c.reason);
        if (c.inChinese) {
            EXPECT_NE(reason, QLatin1String(c.reason));
        }
        EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
        const auto dlgText = [](const char *source) { return QCoreApplication::translate("RuvUpdateFirmwarteDlg", source); };
        EXPECT_EQ(boxes.shown.back().text,
                  dlgText("Error: the firmware was not updated on every board of this run!") + '\n' +
                      QCoreApplication::translate("RuvWriteReport", "Failed: %1")
                          .arg(dlgText("board[%1:%2]").arg(QStringLiteral("0"), QStringLiteral("0")) + " (" +
                               dlgText("download file to flush failed: %1").arg(reason) + ")"));
    }
}

// The file can arrive while the cancel is on its way: the operator
// cancelled, so the board's firmware is not written, and the run says why.
TEST_F(FirmwareTest, AFileThatArrivesAsTheCancelGoesOutIsNotWritten)
{
    control("outcome 0 C0 transfer never");
    open(BRD_TYPE_DSP, 0);
    const size_t before = boxes.shown.size();
    dlg->startButton()->click();
    ASSERT_TRUE(dlg->isRunning());
    dlg->cancelButton()->click();
    // The transfer's good end, sent by the MC before the cancel reached it.
    const OAM_EVT_DATA end = krig::boardOpEnd(BRD_TYPE_DSP, 0, 0, 0);
    dlg->RuvDownloadingFileCompleteEventProc(&end);
    ASSERT_TRUE(krig::waitFor([&] { return !dlg->isRunning() && boxes.shown.size() >= before + 2; }));
    EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown.back().text, runFailed({"Not tried: board[0:0]"}));
    // The cancel's own end comes later and belongs to no run.
    ASSERT_TRUE(krig::waitFor([&] { return logLines(QStringLiteral("is not in this upgrade run")) == 1; }));
    EXPECT_EQ(received(krig::kMtUpdate), 0u);
    EXPECT_TRUE(resets().empty());
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

// Cancel once a board writes its firmware: the writing cannot be stopped,
// so the board finishes without its reset (for the mother board: no reset
// of the whole node), and the dialog says so at once and in the run's box.
TEST_F(FirmwareTest, CancelWhileABoardWritesItsFirmwareDropsTheResetAndSaysSo)
{
    struct Case {
        const char *name;
        unsigned char type;
        const char *slot;
    };
    for (const Case &c : {Case{"mother board", BRD_TYPE_MB, "mb"}, Case{"DSP", BRD_TYPE_DSP, "C0"}}) {
        SCOPED_TRACE(c.name);
        control(std::string("outcome 0 ") + c.slot + " update 1500 0");
        open(c.type, 0);
        dlg->resetCheck()->setChecked(true);
        const std::vector<uint8_t> resetsBefore = resets();
        const size_t cancels = received(krig::kMtCancel);
        const size_t before = boxes.shown.size();
        const size_t updates = received(krig::kMtUpdate);
        dlg->startButton()->click();
        // The transfer has ended and the board writes its firmware.
        ASSERT_TRUE(krig::waitFor([&] { return received(krig::kMtUpdate) > updates; }, krig::kDeadlineMs));
        dlg->cancelButton()->click();
        EXPECT_EQ(received(krig::kMtCancel), cancels) << "no transfer left to cancel";
        EXPECT_EQ(boxes.shown.back().text,
                  "Info: board[0:0] is already writing its firmware, which cannot be stopped: it will not be reset.\n");
        EXPECT_FALSE(dlg->cancelButton()->isEnabled());
        EXPECT_FALSE(dlg->startButton()->isEnabled());
        EXPECT_TRUE(dlg->isRunning());
        ASSERT_TRUE(krig::waitFor([&] { return !dlg->isRunning() && boxes.shown.size() >= before + 3; },
                                  krig::kDeadlineMs));
        EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Info);
        EXPECT_EQ(boxes.shown.back().text,
                  "Info:update board[0:0] firmware successful!\n"
                  "Info: board[0:0] was not reset: the run was cancelled while it wrote its firmware.\n");
        EXPECT_EQ(resets(), resetsBefore);
        EXPECT_EQ(received(krig::kMtReset), 0u);
        EXPECT_TRUE(dlg->startButton()->isEnabled());
        control(std::string("outcome 0 ") + c.slot + " update 20 0");
    }
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

// A run whose node is removed mid-transfer gets no answer from the MC: it
// ends as soon as the node is gone from the node list (the library's end or
// the model's), with the reason, not at the library's cap.
TEST_F(FirmwareTest, ARunEndsWhenItsNodeIsRemoved)
{
    control("outcome 1 C0 transfer never");
    // Node 1 in the console's model first: SetUp waits for node 0 only.
    ASSERT_TRUE(krig::waitFor([&] { return boards(1).cSlotType[0] == BRD_TYPE_DSP; }));
    open(BRD_TYPE_DSP, 0, 1);
    const size_t before = boxes.shown.size();
    dlg->startButton()->click();
    ASSERT_TRUE(dlg->isRunning());
    // The transfer runs on the MC before the node goes.
    ASSERT_TRUE(krig::waitFor([&] { return !settings(mcsim::kBrdDsp, 0, 1).transfers.empty(); }));
    ASSERT_TRUE(rig.mc.network().removeNode(1));
    ASSERT_TRUE(krig::waitFor([&] { return !dlg->isRunning() && boxes.shown.size() >= before + 2; },
                              krig::kDeadlineMs));
    EXPECT_EQ(boxes.shown.back().kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown.back().text,
              runFailed({"Failed: board[1:0] (node[1] was removed: the upgrade ended without an answer)"}));
    EXPECT_TRUE(dlg->runningBoards().isEmpty());
    EXPECT_EQ(getStatusPollCounter(), 10);
    EXPECT_FALSE(dlg->cancelButton()->isEnabled());
}

TEST_F(FirmwareTest, StartWaitsForABoardAndTheBoxesCarryCodes)
{
    struct Case {
        const char *name;
        unsigned char type, board;
        std::optional<int> typeCode, boardCode;
        QStringList boards;
        bool start;
    };
    const std::vector<Case> cases = {
        {"mother board", BRD_TYPE_MB, 0, 0, 0, {"0"}, true},
        {"DSP", BRD_TYPE_DSP, 3, 1, 3, {"0", "3", "5", "ALL"}, true},
        {"SIP", BRD_TYPE_SIP, 2, 6, 2, {"2", "ALL"}, true},
        {"a board the model lacks", BRD_TYPE_DSP, 7, 1, std::nullopt, {"0", "3", "5", "ALL"}, false},
        {"a type of none of the seven", 5, 0, std::nullopt, std::nullopt, {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.type, c.board);
        EXPECT_FALSE(dlg->nodeCombo()->isEnabled());
        EXPECT_FALSE(dlg->boardTypeCombo()->isEnabled());
        EXPECT_EQ(dlg->boardTypeCombo()->code(), c.typeCode);
        EXPECT_EQ(dlg->boardNoCombo()->code(), c.boardCode);
        QStringList items;
        for (int i = 0; i < dlg->boardNoCombo()->count(); ++i)
            items << dlg->boardNoCombo()->itemText(i);
        EXPECT_EQ(items, c.boards);
        EXPECT_EQ(dlg->startButton()->isEnabled(), c.start);
    }
    // No button is pressed by Enter.
    for (QPushButton *b : dlg->findChildren<QPushButton *>()) {
        EXPECT_FALSE(b->isDefault()) << b->text().toStdString();
        EXPECT_FALSE(b->autoDefault()) << b->text().toStdString();
    }
    EXPECT_EQ(dlg->windowTitle(), "Upgrade Firmware...");
    EXPECT_EQ(dlg->passwordEdit()->echoMode(), QLineEdit::Password);
}

// The image named for a board of one type is proposed again only to
// boards of that type: a board of another type gets the name last given
// for its own type, or none (and Start waits for one).
TEST_F(FirmwareTest, AnImageNameIsProposedOnlyToBoardsOfItsType)
{
    const auto prepareFor = [&](unsigned char type, unsigned char board) {
        RUVBOARD rec;
        rec.nodeNo = 0;
        rec.brdNo = board;
        rec.brdType = type;
        dlg->updateBoardInfo(&rec);
        dlg->prepare();
        dlg->show();
    };
    struct Step {
        const char *name;
        unsigned char type, board;
        QString proposed;
        QString typed;  // empty: none
    };
    const Step steps[] = {
        {"a DSP board, first", BRD_TYPE_DSP, 3, "", "dsp.out"},
        {"the mother board", BRD_TYPE_MB, 0, "", ""},
        {"the mother board again", BRD_TYPE_MB, 0, "", "mb.out"},
        {"another DSP board", BRD_TYPE_DSP, 5, "dsp.out", ""},
        {"the mother board, once more", BRD_TYPE_MB, 0, "mb.out", ""},
    };
    for (const Step &st : steps) {
        SCOPED_TRACE(st.name);
        prepareFor(st.type, st.board);
        EXPECT_EQ(dlg->imageEdit()->text(), st.proposed);
        EXPECT_EQ(dlg->startButton()->isEnabled(), !st.proposed.isEmpty());
        if (!st.typed.isEmpty()) {
            dlg->imageEdit()->setText(st.typed);
            EXPECT_TRUE(dlg->startButton()->isEnabled());
        }
    }
}

// An RUV1000 or RUV300 keeps its PRI, SS7 and SIP boards in C-slots: the
// dialog lists them by their C-slot, as the node's other windows do, and
// upgrades them there.
TEST_F(FirmwareTest, SignallingBoardsOfTheRuv1000AndRuv300AreListedAndUpgradedInTheirCslots)
{
    ASSERT_TRUE(rig.mc.network().putBoard(2, {mcsim::SlotGroup::C, 5}, {mcsim::kBrdSs7, mcsim::kBrdWorking, 0}));
    ASSERT_TRUE(rig.mc.network().putBoard(2, {mcsim::SlotGroup::C, 6}, {mcsim::kBrdSip, mcsim::kBrdWorking, 0}));
    ASSERT_TRUE(rig.mc.network().putBoard(3, {mcsim::SlotGroup::C, 5}, {mcsim::kBrdPri, mcsim::kBrdWorking, 0}));
    ASSERT_TRUE(rig.mc.network().putBoard(2, {mcsim::SlotGroup::C, 4}, {mcsim::kBrdPri, mcsim::kBrdWorking, 0}));
    ASSERT_TRUE(rig.mc.network().putBoard(3, {mcsim::SlotGroup::C, 6}, {mcsim::kBrdSs7, mcsim::kBrdWorking, 0}));
    for (uint8_t node : {2, 3})
        ASSERT_TRUE(rig.mc.network().updateNode(node, [](mcsim::Node &n) {
            for (mcsim::BoardOpEnd &e : n.boardCtl.ends)
                e.delayMs = 20;
        }));
    ASSERT_TRUE(krig::waitFor([&] { return boards(2).cSlotType[6] == BRD_TYPE_SIP; }));
    struct Case {
        const char *name;
        unsigned char node, type, board;
        QStringList boards;
    };
    const Case cases[] = {
        {"RUV1000 PRI", 2, BRD_TYPE_PRI, 4, {"4", "ALL"}},
        {"RUV1000 SS7", 2, BRD_TYPE_SS7, 5, {"5", "ALL"}},
        {"RUV1000 SIP", 2, BRD_TYPE_SIP, 6, {"6", "ALL"}},
        {"RUV300 PRI", 3, BRD_TYPE_PRI, 5, {"5", "ALL"}},
        {"RUV300 SS7", 3, BRD_TYPE_SS7, 6, {"6", "ALL"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.type, c.board, c.node);
        QStringList items;
        for (int i = 0; i < dlg->boardNoCombo()->count(); ++i)
            items << dlg->boardNoCombo()->itemText(i);
        EXPECT_EQ(items, c.boards);
        EXPECT_EQ(dlg->boardNoCombo()->code(), std::optional<int>(c.board));
        EXPECT_TRUE(dlg->startButton()->isEnabled());
    }
    // Each takes the image in its C-slot, whatever number that slot has.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        open(c.type, c.board, c.node);
        dlg->resetCheck()->setChecked(false);
        const Boxes shown = run();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[1].text, QStringLiteral("Info:update board[%1:%2] firmware successful!\n").arg(c.node).arg(c.board));
        const mcsim::BoardSettings s = settings(c.type, c.board, c.node);
        ASSERT_FALSE(s.transfers.empty());
        ASSERT_FALSE(s.firmware.empty());
        EXPECT_EQ(s.firmware.back(), "update.fsh");
    }
}

// The dialog is kept between openings and lists the boards the device model
// holds when it opens: a board that arrived while it was closed is part of
// what it read then, and its run is not refused as a change it never saw.
TEST_F(FirmwareTest, ABoardArrivingWhileTheDialogIsClosedDoesNotStopTheNextRun)
{
    open(BRD_TYPE_DSP, 3);
    dlg->close();
    ASSERT_TRUE(rig.mc.network().putBoard(0, {mcsim::SlotGroup::C, 7}, {mcsim::kBrdDsp, 4, 0}));
    ASSERT_TRUE(krig::waitFor([&] { return boards(0).cSlotType[7] == BRD_TYPE_DSP; }));
    open(BRD_TYPE_DSP, 7);
    EXPECT_EQ(dlg->boardNoCombo()->code(), std::optional<int>(7));
    dlg->resetCheck()->setChecked(false);
    const Boxes shown = run();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].text, QStringLiteral("Info:update board[0:7] firmware successful!\n")) << shown[1].text.toStdString();
    EXPECT_EQ(settings(BRD_TYPE_DSP, 7).firmware.size(), 1u);
}

// The FTP port is a whole port number and the image has a name before
// anything goes out: otherwise Start (and the local server's button) stays
// shut and a run started past it sends nothing. Return in the question
// before the upgrade declines it.
TEST_F(FirmwareTest, PortAndImageNameAreWholeBeforeStartAndReturnDeclinesTheRun)
{
    open(BRD_TYPE_DSP, 3);
    ASSERT_TRUE(dlg->startButton()->isEnabled());
    const size_t transfers = rig.received(mcsim::kMtExecTft);
    for (const char *port : {"-5", "99999", "0", "65536", "abc", ""}) {
        SCOPED_TRACE(port);
        dlg->portEdit()->setText(QString::fromLatin1(port));
        EXPECT_FALSE(dlg->startButton()->isEnabled());
        EXPECT_FALSE(dlg->defaultFtpButton()->isEnabled());
        dlg->updateFirmware();
        EXPECT_EQ(rig.received(mcsim::kMtExecTft), transfers);
    }
    dlg->portEdit()->clear();
    QTest::keyClicks(dlg->portEdit(), QStringLiteral("99999"));
    EXPECT_EQ(dlg->portEdit()->text(), QStringLiteral("9999"));
    dlg->portEdit()->setText(QStringLiteral("21"));
    EXPECT_TRUE(dlg->startButton()->isEnabled());
    for (const char *image : {"", "   "}) {
        SCOPED_TRACE(image);
        dlg->imageEdit()->setText(QString::fromLatin1(image));
        EXPECT_FALSE(dlg->startButton()->isEnabled());
        dlg->updateFirmware();
        EXPECT_EQ(rig.received(mcsim::kMtExecTft), transfers);
    }
    dlg->imageEdit()->setText(QStringLiteral("dsp.out"));
    ASSERT_TRUE(dlg->startButton()->isEnabled());
    EXPECT_TRUE(boxes.shown.empty());

    krig::KeyInBoxes enter(Qt::Key_Return);
    dlg->startButton()->click();
    ASSERT_EQ(enter.answered.size(), 1u);
    EXPECT_EQ(enter.answered[0].defaultButton, QStringLiteral("Cancel"));
    EXPECT_FALSE(dlg->isRunning());
    EXPECT_EQ(rig.received(mcsim::kMtExecTft), transfers);
}

TEST(FirmwareResetComponent, ComponentAndRegistryEntryByBoardType)
{
    struct Case {
        unsigned char type;
        int slotBase;
        int component;
        const char *list;  // registry list that gets the entry: "mb", "c", "r" or ""
        unsigned char nodeType = kNodeTypeUnknown;
    };
    const Case cases[] = {
        {BRD_TYPE_MB, -1, 0, "mb"},    {BRD_TYPE_DSP, -1, 34, "c"},  {BRD_TYPE_XOIP, -1, 34, "c"},
        {BRD_TYPE_M3G, -1, 34, "c"},   {BRD_TYPE_PRI, -1, 18, "r"},  {BRD_TYPE_SS7, -1, 18, "r"},
        {BRD_TYPE_SIP, -1, 18, "r"},   {5, -1, -1, ""},              {255, -1, -1, ""},
        // A board tree's empty slot takes the tree's slots, never the node.
        {255, kResetRslotBase, 18, "r"}, {255, kResetCslotBase, 34, "c"}, {BRD_TYPE_MB, kResetRslotBase, 18, "r"},
        // RUV1000 and RUV300 nodes keep their signalling boards in C-slots;
        // the RUV4000 and RUV6000 in R-slots.
        {BRD_TYPE_PRI, -1, 34, "c", kNodeTypeRuv1000}, {BRD_TYPE_SS7, -1, 34, "c", kNodeTypeRuv1000},
        {BRD_TYPE_SIP, -1, 34, "c", kNodeTypeRuv300},  {BRD_TYPE_SS7, -1, 34, "c", kNodeTypeRuv300},
        {BRD_TYPE_SS7, -1, 18, "r", 1},                {BRD_TYPE_PRI, -1, 18, "r", 2},
        {BRD_TYPE_DSP, -1, 34, "c", kNodeTypeRuv1000},
        // A board tree's signalling board: its node's slot group.
        {BRD_TYPE_SS7, kResetCslotBase, 34, "c", kNodeTypeRuv1000}, {BRD_TYPE_SS7, kResetCslotBase, 18, "r", 2},
    };
    uint32_t now = 5000000;
    setResetClock([&] { return now; });
    RuvResetBoardContext registry;
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.type) << " base " << c.slotBase << " node type " << int(c.nodeType));
        now += 100;
        registry.removeInfo();
        const int component = boardResetComponent(c.type, 2, c.slotBase, c.nodeType);
        EXPECT_EQ(component, c.component);
        registerComponentReset(3, component);
        const std::string list = c.list;
        EXPECT_EQ(componentResetting(3, component), !list.empty());
        EXPECT_EQ(resetMotherBoardInfoList().size(), list == "mb" ? 1 : 0);
        EXPECT_EQ(resetCslotBoardInfoList().size(), list == "c" ? 1 : 0);
        EXPECT_EQ(resetRslotBoardInfoList().size(), list == "r" ? 1 : 0);
        for (const auto *e : resetCslotBoardInfoList() + resetRslotBoardInfoList())
            EXPECT_EQ(e->slot, 2);
    }
    setResetClock({});
}

// ---- Where it is opened from ------------------------------------------------------

TEST_F(FirmwareTest, MotherBoardIconRunsTheMotherBoardAndTheNodeComesBack)
{
    rig.mc.network().updateNode(0, [](mcsim::Node &n) { n.mb.resetDownMs = 1500; });
    Ruv6000NodePropertyDlg nodeDlg;
    nodeDlg.updateNodeNo(0);
    auto *card = static_cast<Ruv6000MainBoardCard *>(nodeDlg.mainBoardLight()->mainBoardCard());
    Ruv6000MainBoardIcon *icon = card->modelIcon();
    ASSERT_TRUE(icon->updateFirmwareAction()->isEnabled());
    bool shown = false, resetting = false, working = false;
    std::optional<int> type, board, node;
    Boxes runBoxes;
    QTimer::singleShot(0, [&] {
        shown = dlg->isVisible();
        type = dlg->boardTypeCombo()->code();
        board = dlg->boardNoCombo()->code();
        node = dlg->nodeCombo()->code();
        dlg->imageEdit()->setText(QStringLiteral("mb.out"));
        runBoxes = run();
        resetting = krig::waitFor([&] { return boards(0).mbStatus == mcsim::kBrdLinkFailure; }, krig::kDeadlineMs);
        working = krig::waitFor([&] { return boards(0).mbStatus == mcsim::kBrdWorking; }, krig::kDeadlineMs);
        dlg->close();
    });
    icon->updateFirmwareAction()->trigger();
    EXPECT_TRUE(shown);
    EXPECT_EQ(type, BRD_TYPE_MB);
    EXPECT_EQ(board, 0);
    EXPECT_EQ(node, 0);
    EXPECT_EQ(dlg->nodeSelectable, 0);
    ASSERT_EQ(runBoxes.size(), 2u);
    EXPECT_EQ(runBoxes[1].text, "Info:update board[0:0] firmware successful!\n");
    EXPECT_EQ(resets(), (std::vector<uint8_t>{0}));
    EXPECT_TRUE(motherRegistered());
    EXPECT_TRUE(resetting);
    EXPECT_TRUE(working);
}

TEST_F(FirmwareTest, BoardTreesOpenItOnTheirBoard)
{
    RuvSubResourceBoardTreeWidget resourceTree;
    auto *dsp = new RuvTreeWidgetItem(nullptr, {QStringLiteral("DSP")});
    resourceTree.addTopLevelItem(dsp);
    *dsp->brdInfo = RUVBOARD{};
    dsp->brdInfo->brdType = BRD_TYPE_DSP;
    dsp->brdInfo->brdStatus = 4;
    RuvSignalBoardTreeWidget signalTree;
    auto *sip = new RuvSignalBoardTreeWidgetItem(nullptr, {QStringLiteral("SIP")}, 0);
    signalTree.addTopLevelItem(sip);
    sip->brdInfo.brdNo = 2;
    sip->brdInfo.brdType = BRD_TYPE_SIP;
    sip->brdInfo.brdStatus = 5;

    struct Case {
        const char *name;
        RuvBoardSlotTreeWidget *tree;
        QTreeWidgetItem *item;
        int type, board;
    };
    const Case cases[] = {{"resource tree", &resourceTree, dsp, BRD_TYPE_DSP, 0},
                          {"signal tree", &signalTree, sip, BRD_TYPE_SIP, 2}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.tree->pressedItem = c.item;
        c.tree->prepareMenu();
        ASSERT_TRUE(c.tree->updateFirmwareAction()->isEnabled());
        std::optional<int> type, board;
        QStringList items;
        QTimer::singleShot(0, [&] {
            type = dlg->boardTypeCombo()->code();
            board = dlg->boardNoCombo()->code();
            for (int i = 0; i < dlg->boardNoCombo()->count(); ++i)
                items << dlg->boardNoCombo()->itemText(i);
            dlg->close();
        });
        c.tree->updateFirmwareAction()->trigger();
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(board, c.board);
        EXPECT_TRUE(items.contains(QStringLiteral("ALL")));
    }
    // A board that is not working offers no upgrade.
    dsp->brdInfo->brdStatus = 1;
    resourceTree.pressedItem = dsp;
    resourceTree.prepareMenu();
    EXPECT_FALSE(resourceTree.updateFirmwareAction()->isEnabled());
}

}  // namespace

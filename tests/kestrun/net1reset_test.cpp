// The Net1 reader and its dialog, and the component reset dialog, against
// the stand-in MC.
#include <gtest/gtest.h>

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextCodec>
#include <QStandardItemModel>
#include <QTest>

#include <memory>
#include <tuple>
#include <vector>

#include "families.h"
#include "maintenance/ruvgetnet1configthread.h"
#include "maintenance/ruvsetnet1configdlg.h"
#include "mc_model.h"
#include "mc_rig.h"
#include "mother/ruvresetcomponentdialog.h"
#include "mother/ruvresetcomponenttreeview.h"
#include "report_rig.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"

namespace {


using Answer = std::tuple<int, int, int, QString, ulong>;

class Net1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reader is the process's: answers an earlier test's pass left
        // queued are delivered now, not to this test's spies.
        ASSERT_TRUE(krig::waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }, krig::kDeadlineMs));
        QCoreApplication::sendPostedEvents(RuvGetNet1ConfigThread::instance(), QEvent::MetaCall);
        ASSERT_NO_FATAL_FAILURE(console.start(rig, "net1reset", &hiddenParent));
        setNet1(0, 0, 0, "10.0.0.1", 5000);
        setNet1(0, 1, 2, "10.0.0.2", 5001);
        setNet1(1, 0, 0, "10.0.1.1", 5100);
    }
    void TearDown() override
    {
        // No pass may outlive the link it reads through.
        EXPECT_TRUE(krig::waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }, krig::kDeadlineMs));
        console.stop();
    }

    void setNet1(uint8_t n, uint8_t b, uint8_t t, const char *ip, int32_t port)
    {
        rig.mc.network().mc().setNet1({n, b, t}, {ip, port});
    }
    size_t reads() const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mcsim::kMtGetNet1Conn;
        return rig.mc.recorder().count(match);
    }

    QWidget hiddenParent;
    krig::McRig rig;
    krig::LinkedConsole console;
};

std::vector<Answer> answersOf(const QSignalSpy &spy)
{
    std::vector<Answer> out;
    for (const QList<QVariant> &a : spy)
        out.emplace_back(a[0].toInt(), a[1].toInt(), a[2].toInt(), a[3].toString(), a[4].value<ulong>());
    return out;
}

TEST_F(Net1Test, ARequestQueuedMidPassIsAnsweredInThatPassAndFailuresEmitNothing)
{
    RuvGetNet1ConfigThread *reader = RuvGetNet1ConfigThread::instance();
    QSignalSpy answers(reader, &RuvGetNet1ConfigThread::sendCetNet1ConfigData);
    QSignalSpy passes(reader, &QThread::finished);

    // The third read fails. (The newest script is asked first: this one
    // counts from the second read on, once the hold below is spent.)
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtGetNet1Conn;
    refuse.skip = 1;
    refuse.times = 1;
    refuse.ret = -1;
    rig.mc.script(refuse);
    // The first read is held at the MC until the other requests are queued.
    mcsim::Script held;
    held.mt = mcsim::kMtGetNet1Conn;
    held.times = 1;
    held.delay = std::chrono::hours(1);
    rig.mc.script(held);

    RuvGetNet1ConfigThread::request(0, 0, 0);
    ASSERT_TRUE(krig::waitFor([&] { return reads() == 1; }, krig::kDeadlineMs));
    RuvGetNet1ConfigThread::request(0, 1, 2);
    RuvGetNet1ConfigThread::request(1, 0, 0);  // refused
    RuvGetNet1ConfigThread::request(0, 0, 0);  // a duplicate is answered on its own
    // Let the held answer go once the MC has queued it.
    ASSERT_TRUE(krig::waitFor([&] { return rig.mc.releaseDelayed() == 1; }, krig::kDeadlineMs));
    ASSERT_TRUE(krig::waitFor([&] { return passes.count() >= 1; }, krig::kDeadlineMs));
    ASSERT_TRUE(krig::waitFor([&] { return answers.count() >= 3; }, krig::kDeadlineMs));
    EXPECT_EQ(passes.count(), 1);
    EXPECT_EQ(reads(), 4u);
    const std::vector<Answer> want = {{0, 0, 0, "10.0.0.1", 5000}, {0, 1, 2, "10.0.0.2", 5001},
                                      {0, 0, 0, "10.0.0.1", 5000}};
    EXPECT_EQ(answersOf(answers), want);
}

TEST_F(Net1Test, DialogsKeepTheirOwnBoardAndReReadAfterASet)
{
    struct Case {
        int node, board, type;
        const char *ip;
        const char *port;
    };
    const std::vector<Case> cases = {{0, 0, 0, "10.0.0.1", "5000"}, {0, 1, 2, "10.0.0.2", "5001"},
                                     {0, 1, 0, "192.168.10.10", "9001"} /* no setting: the node's default */};
    std::vector<std::unique_ptr<RuvSetNet1ConfigDlg>> dialogs;
    for (const Case &c : cases) {
        dialogs.push_back(std::make_unique<RuvSetNet1ConfigDlg>(&hiddenParent));
        dialogs.back()->load(c.node, c.board, c.type);
    }
    ASSERT_TRUE(krig::waitFor([&] { return dialogs[0]->portEdit()->text() == "5000" &&
                                           dialogs[1]->portEdit()->text() == "5001" &&
                                           dialogs[2]->portEdit()->text() == "9001"; }, krig::kDeadlineMs));
    ASSERT_TRUE(krig::waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }, krig::kDeadlineMs));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(dialogs[i]->ipEdit()->text(), cases[i].ip);
        EXPECT_EQ(dialogs[i]->nodeEdit()->text(), QString::number(cases[i].node));
        EXPECT_EQ(dialogs[i]->boardEdit()->text(), QString::number(cases[i].board));
    }
    EXPECT_EQ(dialogs[0]->typeEdit()->text(), "Mother Board");
    EXPECT_EQ(dialogs[1]->typeEdit()->text(), "XOIP Board");

    // A set from a second dialog of board (0, 0, 0): the first one shows the
    // fresh answer, the others keep theirs.
    RuvSetNet1ConfigDlg setter(&hiddenParent);
    setter.load(0, 0, 0);
    ASSERT_TRUE(krig::waitFor([&] { return setter.portEdit()->text() == "5000"; }, krig::kDeadlineMs));
    setter.ipEdit()->setText("10.9.9.9");
    krig::BoxRecorder boxes;
    // No port, or port 0, sends nothing: the connection keeps its port.
    for (const char *port : {"", "0"}) {
        setter.portEdit()->setText(QString::fromLatin1(port));
        EXPECT_FALSE(setter.okButton()->isEnabled()) << port;
        setter.okBtnProc();
        EXPECT_EQ(rig.mc.network().mc().net1({0, 0, 0})->ip, "10.0.0.1") << port;
    }
    setter.portEdit()->setText("6000");
    setter.okBtnProc();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(setter.result(), QDialog::Accepted);
    const std::optional<mcsim::Net1Conn> stored = rig.mc.network().mc().net1({0, 0, 0});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->ip, "10.9.9.9");
    EXPECT_EQ(stored->port, 6000);
    ASSERT_TRUE(krig::waitFor([&] { return dialogs[0]->ipEdit()->text() == "10.9.9.9"; }, krig::kDeadlineMs));
    EXPECT_EQ(dialogs[0]->portEdit()->text(), "6000");
    EXPECT_EQ(dialogs[1]->ipEdit()->text(), "10.0.0.2");
}

TEST_F(Net1Test, OkRefusesBadAddressesAndReportsARefusedSet)
{
    RuvSetNet1ConfigDlg dialog(&hiddenParent);
    dialog.load(0, 1, 0);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.portEdit()->text() == "9001"; }, krig::kDeadlineMs));
    krig::BoxRecorder boxes;
    for (const char *bad : {"", "10.0.0", "10.0.0.256", "10.0.01.1"}) {
        dialog.ipEdit()->setText(bad);
        dialog.okBtnProc();
    }
    EXPECT_EQ(boxes.count("Error:Invalid IP address!"), 4);

    mcsim::Script refuse;
    refuse.mt = mcsim::kMtSetNet1Conn;
    refuse.ret = -548;  // a reason Telvord words in Chinese
    rig.mc.script(refuse);
    boxes.shown.clear();
    dialog.ipEdit()->setText("10.2.2.2");
    dialog.portEdit()->setText("77");
    // The box gives the console's reason, whatever the console codec.
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    setConsoleCodec(gbk);
    krig::ownBoxesAfterWrites();
    dialog.okBtnProc();
    setConsoleCodec(nullptr);
    // The write report's box: what failed, the address and board named, and why.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(krig::saysInOrder(boxes.shown[0].text,
                                  {QStringLiteral("Error:failed to set Net1 connect ip."),
                                   QStringLiteral("Failed: Net1 connect address 10.2.2.2:77 of board[0.1] ("),
                                   QStringLiteral("Invalid Ip address")}));
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    EXPECT_NE(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.ipEdit()->text(), "10.2.2.2");
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

// The port field takes only a port: what it shows is what is set, and OK
// waits while it holds none.
TEST_F(Net1Test, TheSetPortIsTheShownPort)
{
    RuvSetNet1ConfigDlg dialog(&hiddenParent);
    dialog.load(0, 1, 0);
    ASSERT_TRUE(krig::waitFor([&] { return dialog.portEdit()->text() == "9001"; }, krig::kDeadlineMs));
    dialog.ipEdit()->setText("10.3.3.3");
    dialog.portEdit()->clear();
    EXPECT_FALSE(dialog.okButton()->isEnabled());
    const size_t before = rig.received(mcsim::kMtSetNet1Conn);
    dialog.okButton()->click();
    EXPECT_EQ(rig.received(mcsim::kMtSetNet1Conn), before);

    QTest::keyClicks(dialog.portEdit(), QStringLiteral("99999999999999"));
    EXPECT_EQ(dialog.portEdit()->text(), "9999");
    ASSERT_TRUE(dialog.okButton()->isEnabled());
    krig::BoxRecorder boxes;
    dialog.okButton()->click();
    EXPECT_TRUE(boxes.shown.empty());
    const std::optional<mcsim::Net1Conn> stored = rig.mc.network().mc().net1({0, 1, 0});
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->port, 9999);
}

TEST(Net1Dialog, BoardTypeNames)
{
    const std::vector<std::pair<int, const char *>> names = {
        {0, "Mother Board"}, {1, "DSP Board"}, {2, "XOIP Board"}, {3, "PRI Board"}, {4, "SS7 Board"},
        {5, ""},             {6, "SIP Board"}, {7, ""},           {13, ""}};
    for (const auto &n : names)
        EXPECT_EQ(RuvSetNet1ConfigDlg::boardTypeName(0, 1, n.first), QString::fromUtf8(n.second)) << n.first;
}

// ---- component reset ----------------------------------------------------------------

class ResetComponentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setResetClock([] { return 1'700'000'000u; });
        registry = std::make_unique<RuvResetBoardContext>();
        ASSERT_NO_FATAL_FAILURE(console.start(rig, "resetcomp", &hiddenParent));
        dialog = std::make_unique<RuvResetComponentDialog>(&hiddenParent);
        dialog->updateNodeNo(kNode);
    }
    void TearDown() override
    {
        dialog.reset();
        console.stop();
        registry.reset();
        setResetClock({});
    }

    // Selects the rows and releases the mouse over the view, as a click does.
    void selectRows(const std::vector<int> &rows)
    {
        RuvResetComponentTreeView *view = dialog->treeView();
        view->selectionModel()->clearSelection();
        for (int row : rows)
            view->selectionModel()->select(view->componentModel()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QMouseEvent release(QEvent::MouseButtonRelease, QPoint(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(view->viewport(), &release);
    }
    std::vector<uint8_t> resets()
    {
        std::vector<uint8_t> out;
        rig.mc.network().updateNode(kNode, [&](mcsim::Node &n) { out = n.mb.resets; });
        return out;
    }

    static constexpr uint8_t kNode = 0;
    QWidget hiddenParent;
    krig::McRig rig;
    krig::LinkedConsole console;
    std::unique_ptr<RuvResetBoardContext> registry;
    std::unique_ptr<RuvResetComponentDialog> dialog;
};

TEST(ResetComponentRows, RowsMapToComponentNumbersAndTexts)
{
    const std::vector<std::pair<int, int>> rows = {{0, 0},   {4, 4},   {5, 16},   {8, 19},  {9, 20},  {13, 24},
                                                   {14, 32}, {21, 39}, {22, 40},  {29, 47}, {30, 128}, {93, 191},
                                                   {94, -1}, {95, -1}, {96, -1},  {99, -1}};
    for (const auto &r : rows)
        EXPECT_EQ(RuvResetComponentTreeView::componentOfRow(r.first), r.second) << r.first;

    RuvResetComponentTreeView view;
    QStandardItemModel *model = view.componentModel();
    EXPECT_EQ(model->rowCount(), 100);
    const std::vector<std::tuple<int, const char *, const char *>> texts = {
        {5, "Signaling Borad0", "Signaling Borad On  the rear Board SLOT0"},
        {12, "Expansion Borad Ethernet Switch1", "Expansion Borad 10/100Mb Ethernet Switch1"},
        {11, "Mother Borad Ethernet Switch2", "Mother Borad 10/100Mb Ethernet Switch2"},
        {47, "SPAN[2.1]", "E1/T1/J1 SPANs[2.1]"},
        {96, "", ""}};
    for (const auto &[row, component, position] : texts) {
        EXPECT_EQ(model->index(row, 1).data().toString(), component) << row;
        EXPECT_EQ(model->index(row, 2).data().toString(), position) << row;
    }
}

TEST_F(ResetComponentTest, ResetsTheSelectionInOrderAndRegistersIt)
{
    selectRows({0, 5, 30, 94, 1});  // in the order selected; row 94 resets nothing
    EXPECT_EQ(dialog->treeView()->selectedComponents(), (QList<int>{0, 16, 128, 1}));
    krig::BoxRecorder boxes;
    dialog->resetButton()->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(boxes.shown[1].text, "Info: Reset success !");
    EXPECT_EQ(resets(), (std::vector<uint8_t>{0, 16, 128, 1}));
    ASSERT_EQ(resetMotherBoardInfoList().size(), 1);
    ASSERT_EQ(resetRslotBoardInfoList().size(), 1);
    EXPECT_EQ(resetRslotBoardInfoList()[0]->slot, 0);
    ASSERT_EQ(resetSpanInfoList().size(), 1);
    EXPECT_EQ(resetSpanInfoList()[0]->board, 0);
    EXPECT_EQ(resetSpanInfoList()[0]->span, 0);
    EXPECT_TRUE(resetCslotBoardInfoList().isEmpty());

    // Cancel sends nothing.
    boxes.shown.clear();
    boxes.answer = QMessageBox::Cancel;
    dialog->resetButton()->click();
    boxes.answer = QMessageBox::Ok;
    EXPECT_EQ(resets().size(), 4u);
    ASSERT_EQ(boxes.shown.size(), 1u);
}

// The question names the one component chosen, or counts several; the
// answer Cancel sends nothing.
TEST_F(ResetComponentTest, TheQuestionNamesOneComponentAndCountsSeveral)
{
    const struct {
        const char *name;
        std::vector<int> rows;
        const char *question;
    } cases[] = {
        {"one", {30}, "Warning: Reset the component SPAN[0.0], all operation with it will be reset. Do you continue ?"},
        {"three", {14, 22, 30},
         "Warning: Reset these 3 components, all operation with them will be reset. Do you continue ?"},
        {"four, one of them resetting nothing", {0, 5, 30, 94, 1},
         "Warning: Reset these 4 components, all operation with them will be reset. Do you continue ?"},
    };
    krig::BoxRecorder boxes;
    boxes.answer = QMessageBox::Cancel;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        selectRows(c.rows);
        boxes.shown.clear();
        dialog->resetButton()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
        EXPECT_EQ(boxes.shown[0].text, QString::fromUtf8(c.question));
    }
    EXPECT_TRUE(resets().empty());
}

// The reset goes to what the selection shows, also when the keyboard moved it
// after the last click: SPAN[0.2] clicked, Down to SPAN[0.3], Shift+Down adds
// SPAN[0.4].
TEST_F(ResetComponentTest, TheKeyboardsSelectionIsWhatResets)
{
    RuvResetComponentTreeView *view = dialog->treeView();
    selectRows({32});
    view->setCurrentIndex(view->componentModel()->index(32, 0));
    ASSERT_EQ(view->selectedComponents(), (QList<int>{130}));
    QTest::keyClick(view, Qt::Key_Down);
    EXPECT_EQ(view->selectedComponents(), (QList<int>{131}));
    krig::BoxRecorder boxes;
    dialog->resetButton()->click();
    EXPECT_EQ(resets(), (std::vector<uint8_t>{131}));

    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view->selectedComponents(), (QList<int>{131, 132}));
    view->selectionModel()->clearSelection();
    EXPECT_TRUE(view->selectedComponents().isEmpty());
    dialog->resetButton()->click();
    EXPECT_EQ(resets(), (std::vector<uint8_t>{131}));
}

TEST_F(ResetComponentTest, ARefusalStopsTheRunAndResetAllSends255)
{
    mcsim::Script refuse;
    refuse.mt = mcsim::kMtMbResetHd;
    refuse.skip = 1;
    refuse.times = 1;
    refuse.ret = -1;
    rig.mc.script(refuse);
    selectRows({14, 22, 30});  // 32, 40, 128: the second is refused
    krig::BoxRecorder boxes;
    dialog->resetButton()->click();
    EXPECT_EQ(resets(), (std::vector<uint8_t>{32}));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[1].text.startsWith(QStringLiteral("Error: Reset failure [%1]!").arg(errorText(-1))))
        << boxes.shown[1].text.toStdString();
    ASSERT_EQ(resetCslotBoardInfoList().size(), 1);
    EXPECT_EQ(resetCslotBoardInfoList()[0]->slot, 0);
    EXPECT_TRUE(resetSpanInfoList().isEmpty());

    boxes.shown.clear();
    dialog->resetAllButton()->click();
    EXPECT_EQ(resets(), (std::vector<uint8_t>{32, 255}));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].text, "Info: Reset success !");
    EXPECT_EQ(resetMotherBoardInfoList().size(), 1);
    EXPECT_TRUE(resetSpanInfoList().isEmpty());
}

// Reset All refused: the write report's box names the node's reset as
// failed, with the MC's reason, and no reset is registered.
TEST_F(ResetComponentTest, ARefusedResetAllNamesWhatFailed)
{
    rig.mc.script(krig::refusal(mcsim::kMtMbResetHd, 7, 0));
    krig::BoxRecorder boxes;
    krig::ownBoxesAfterWrites();
    dialog->resetAllButton()->click();
    EXPECT_EQ(resets(), (std::vector<uint8_t>{}));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    EXPECT_TRUE(krig::saysInOrder(boxes.shown[1].text,
                                  {QStringLiteral("Error: Reset failure ["),
                                   QStringLiteral("Failed: RUV Node[0] with all its boards (") + errorText(7) + ")"}));
    EXPECT_FALSE(boxes.shown[1].text.contains(QStringLiteral("success")));
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    EXPECT_TRUE(resetMotherBoardInfoList().isEmpty());
}

// Nothing selected: nothing to reset, told as a fact (no question, no
// success). Three selected with the second refused: one box names the
// first as reset, the second as failed with the MC's reason, the third as
// not tried.
TEST_F(ResetComponentTest, OneBoxTellsWhatWasResetWhatFailedAndWhatWasNotTried)
{
    krig::BoxRecorder boxes;
    selectRows({96});
    dialog->resetButton()->click();
    EXPECT_TRUE(resets().empty());
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Info);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Nothing to reset: no component is selected."));

    rig.mc.script(krig::refusal(mcsim::kMtMbResetHd, 7, 1));
    selectRows({14, 22, 30});
    boxes.shown.clear();
    dialog->resetButton()->click();
    EXPECT_EQ(resets(), (std::vector<uint8_t>{32}));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
    const QString text = boxes.shown[1].text;
    for (const QString &part : {QStringLiteral("Reset: MB DSP/XOIP Daughter Board0"),
                                QStringLiteral("Failed: EB DSP/XOIP Daughter Board0 (") + errorText(7) + QLatin1Char(')'),
                                QStringLiteral("Not tried: SPAN[0.0]")})
        EXPECT_TRUE(text.contains(part)) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("success"))) << text.toStdString();
}

// A main window's end stops the pass under way on a silent MC; what was
// queued then is dropped, and what comes later (the next window) is read.
TEST_F(Net1Test, AStopEndsThePassOnASilentMcAndLaterRequestsAreReadAgain)
{
    RuvGetNet1ConfigThread *reader = RuvGetNet1ConfigThread::instance();
    QSignalSpy answers(reader, &RuvGetNet1ConfigThread::sendCetNet1ConfigData);
    mcsim::Script silent;
    silent.mt = mcsim::kMtGetNet1Conn;
    silent.times = 1;
    silent.silent = true;
    rig.mc.script(silent);
    RuvGetNet1ConfigThread::request(0, 0, 0);
    RuvGetNet1ConfigThread::request(0, 1, 2);
    ASSERT_TRUE(krig::waitFor([&] { return reads() == 1; }, krig::kDeadlineMs));
    // The read under way is still blocked after the bound ...
    EXPECT_FALSE(RuvGetNet1ConfigThread::stopInstance(50));
    // ... and ends with the link's shutdown; nothing more is read or emitted.
    console.stop();
    EXPECT_TRUE(reader->wait(krig::kDeadlineMs));
    EXPECT_EQ(reads(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(answers.count(), 0);

    ASSERT_NO_FATAL_FAILURE(console.start(rig, "net1reset", &hiddenParent));
    RuvGetNet1ConfigThread::request(0, 1, 2);
    ASSERT_TRUE(krig::waitFor([&] { return answers.count() == 1; }, krig::kDeadlineMs));
    EXPECT_EQ(answersOf(answers), (std::vector<Answer>{{0, 1, 2, "10.0.0.2", 5001}}));
    EXPECT_EQ(reads(), 2u);
}

}  // namespace

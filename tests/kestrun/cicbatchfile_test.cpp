// The batch CIC group maintenance file: which lines take part and what
// they hold, what a run sends and writes into the result view against the
// stand-in MC, and the window's file handling (regular files up to 1 MiB of
// UTF-8, every read or write error reported).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextEdit>
#include <QTime>

#include <array>
#include <optional>
#include <vector>

#include "box_rig.h"
#include "cic_rig.h"
#include "language_rig.h"
#include "ss7/ruvss7batchconfigcicgrp.h"
#include "ss7/ss7batchcicfile.h"
#include "widgets/ruvmcgate.h"
#include "wire_rig.h"

namespace {

using Window = RuvSS7BatchConfigCicGrp;
using Entry = BATCH_CIC_FILE_ENTRY;


TEST(CicBatchFile, LinesTakePartAndHoldTheirNumbers)
{
    struct Case {
        const char *line;
        bool takesPart;
        uint16_t runFlag;
        uint16_t command;
        std::array<int, 8> numbers;  // SS7 node, board, node, board, span, first, last, SupMTypInd
    };
    const std::array<int, 8> none{};
    const Case cases[] = {
        {"CONFIG=1;1;0,1,0,2,3,1,31,4", true, 1, 1, {0, 1, 0, 2, 3, 1, 31, 4}},
        {"CONFIG=0;1;0,1,0,2,3,1,31,4", true, 0, 1, {0, 1, 0, 2, 3, 1, 31, 4}},
        {"CONFIG=1;0; 0 ,1,0,2,3,1,31,0", true, 1, 0, {0, 1, 0, 2, 3, 1, 31, 0}},
        {"CONFIG=1;2;255,1,0,2,3,1,31,255", true, 1, 2, {255, 1, 0, 2, 3, 1, 31, 255}},
        // An empty field or a number beyond a byte is no number, never 0 or its low byte.
        {"CONFIG= ;0;0,1,0,2,3,1,31,0", true, Entry::kBadLine, 0, none},
        {"CONFIG=1;2;0,1,0,2,3,1,31,300", true, Entry::kBadLine, 0, none},
        {"CONFIG=1;1;0,1,0,256,0,1,5,0", true, Entry::kBadLine, 0, none},
        {"CONFIG=1;1;0,1,,0,0,1,5,0", true, Entry::kBadLine, 0, none},
        {"CONFIG=1;1;0,1,0,0, ,1,5,0", true, Entry::kBadLine, 0, none},
        {"CONFIG=1;1;0,1,0,0,0,1,5,", true, Entry::kBadLine, 0, none},
        {"XCONFIGY7=1;3;1,2,3,4,5,6,7,8", true, 1, 3, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"CONFIG=1;0;0,1,0,2,3", true, Entry::kBadLine, 0, none},
        {"CONFIG=11;0;0,1,0,2,3,1,31,0", true, Entry::kBadLine, 0, none},
        {"CONFIG=1;0;0,1,0,2,3,1,31,a", true, Entry::kBadLine, 0, none},
        {"CONFIG=", true, Entry::kBadLine, 0, none},
        {"CONFIG=1;0;0,1,0,2,3,1,31,0;", true, Entry::kBadLine, 0, none},
        {"CONFIG=1;0;0,1,0,2,3,1,31,0=", true, Entry::kBadLine, 0, none},
        {"CONFIG=1;;0,1,0,2,3,1,31,0", true, Entry::kBadLine, 0, none},
        {"config=1;0;0,1,0,2,3,1,31,0", false, 0, 0, none},
        {"CONFIG 1;0;0,1,0,2,3,1,31,0", false, 0, 0, none},
        {"# resets = every span", false, 0, 0, none},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line);
        const auto entries = parseBatchCicText(QString::fromLatin1(c.line));
        ASSERT_EQ(entries.size(), c.takesPart ? 1u : 0u);
        if (!c.takesPart)
            continue;
        const Entry &e = entries.front();
        EXPECT_EQ(e.key, QString::fromLatin1(c.line).section(QLatin1Char('='), 0, 0));
        EXPECT_EQ(e.runFlag, c.runFlag);
        if (e.runFlag == Entry::kBadLine)
            continue;
        EXPECT_EQ(e.command, c.command);
        const CIC_GROUP &g = e.group.grp;
        EXPECT_EQ((std::array<int, 8>{e.ss7Node, e.ss7Brd, g.ucNodeNo, g.ucTrunkBrdNo, g.ucSpan, g.ucFirstCh,
                                      g.ucLastCh, e.group.SupMTypInd}),
                  c.numbers);
    }
    // Empty lines are dropped; the rest keep their order.
    const auto entries = parseBatchCicText(QStringLiteral("\n\nCONFIG1=1;0;0,1,0,0,0,1,5,0\n\nCONFIG2=\n"));
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].key, "CONFIG1");
    EXPECT_EQ(entries[1].key, "CONFIG2");
    // Each knows its line, empty lines counted.
    EXPECT_EQ(entries[0].lineNo, 3);
    EXPECT_EQ(entries[1].lineNo, 5);
}

// A window whose file dialogs answer from the test.
class TestWindow : public Window {
public:
    std::optional<QString> answer;  // none: the dialog is cancelled
    std::vector<std::pair<bool, QString>> asked;

protected:
    QString chooseFile(bool save, const QString &start) override
    {
        asked.emplace_back(save, start);
        return answer.value_or(QString());
    }
};

class CicBatchFileTest : public krig::CicRigTest {
protected:
    CicBatchFileTest() : CicRigTest("cicbatchfile") {}

    // Every line of the result view, the runs' marks too.
    QStringList allResults() const
    {
        return window.resultView()->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // The lines of the run lines, without the marks where runs start.
    QStringList results() const
    {
        QStringList out;
        for (const QString &line : allResults())
            if (!line.contains(kEnglishRunMark))
                out << line;
        return out;
    }
    static inline const QRegularExpression kEnglishRunMark{QStringLiteral("^---- Run \\d+ at \\d\\d:\\d\\d:\\d\\d ----$")};
    uint8_t local(int board, int span, int slot)
    {
        return rig.mc.network().node(0)->ss7.spans[{uint8_t(board), uint8_t(span)}].local[slot];
    }

    krig::BoxRecorder boxes;
    TestWindow window;
};

TEST_F(CicBatchFileTest, RunLinesCheckTheirSpanThenSendTheirCommand)
{
    window.editor()->setPlainText(QStringLiteral(
        "# node 0, SS7 board 1: groups on T0 and T1 span 0\n"
        "CONFIG1=1;1;0,1,0,0,0,1,5,4\n"
        "CONFIG2=0;1;0,1,0,1,0,1,5,4\n"
        "CONFIG3=1;1;0,1,0,0,3,1,5,0\n"
        "CONFIG4=1;3;0,1,0,0,0,1,5,0\n"
        "CONFIG5=1;3;0,1,0,0,3,1,5,0\n"
        "CONFIG6=1;2;0,1,0,0,0,2,3,0\n"
        "CONFIG7=1;0;0,1,0,1,0,1,31,0\n"
        "CONFIG8=11;1;0,1,0,0,0,1,5,0\n"));
    const std::size_t from = mark();
    window.batchConfigSlot();
    EXPECT_EQ(results(), (QStringList{
                             "SS7[0:1]-Trunk[0:0:0][1 - 5] Block circuit group success!",
                             "SS7[0:1]-Trunk[0:0:3][1 - 5] Error.Reason:Not Setup",
                             "SS7[0:1]-Trunk[0:0:0][1 - 5] No specified command type.",
                             "SS7[0:1]-Trunk[0:0:3][1 - 5] Error.Reason:Not Setup",
                             "SS7[0:1]-Trunk[0:0:0][2 - 3] Unblock circuit group success!",
                             "SS7[0:1]-Trunk[0:1:0][1 - 31] Reset circuit group success!",
                             "Error: line 9 breaks the batch format (every field a number of 0 to 255); nothing was "
                             "run for it.",
                         }));
    // One block, with its indicator; nothing for the uncovered span.
    const auto blocks = requests(krig::kMtCgb, from);
    ASSERT_EQ(blocks.size(), 1u);
    EXPECT_EQ(std::vector<int>(blocks[0].bytes.begin() + krig::kHeader, blocks[0].bytes.end()),
              (std::vector<int>{0, 1, 1, 0, 0, 0, 1, 5, 4}));
    EXPECT_EQ(requests(krig::kMtCgu, from).size(), 1u);
    EXPECT_EQ(requests(krig::kMtGrs, from).size(), 1u);
    EXPECT_EQ(local(0, 0, 1) & mcsim::kCicLmb, mcsim::kCicLmb);
    EXPECT_EQ(local(0, 0, 2) & mcsim::kCicLmb, 0);
    EXPECT_EQ(local(0, 0, 4) & mcsim::kCicLmb, mcsim::kCicLmb);
    EXPECT_EQ(window.entries().size(), 8u);
    EXPECT_TRUE(boxes.shown.empty());

    // A second run appends.
    window.editor()->setPlainText(QStringLiteral("CONFIG=1;2;0,1,0,0,0,1,5,0"));
    window.batchConfigSlot();
    EXPECT_EQ(results().size(), 8);
    EXPECT_EQ(results().last(), "SS7[0:1]-Trunk[0:0:0][1 - 5] Unblock circuit group success!");
}

// Results of successive runs pile up in the view: each run starts under a
// mark with its number and time, in the console's language, so an old
// line's failure is not read as the new run's.
TEST_F(CicBatchFileTest, EachRunStartsUnderItsOwnMark)
{
    window.editor()->setPlainText(QStringLiteral("CONFIG=1;1;0,1,0,0,3,1,5,0"));  // span 3 has no group
    window.batchConfigSlot();
    window.editor()->setPlainText(QStringLiteral("CONFIG=1;1;0,1,0,0,0,1,5,0"));
    window.batchConfigSlot();
    const QStringList lines = allResults();
    ASSERT_EQ(lines.size(), 4) << lines.join(QLatin1Char('\n')).toStdString();
    const auto markOf = [](const QString &line, int run) {
        const QString at = QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d")).match(line).captured();
        return Window::runMark(run, QTime::fromString(at, QStringLiteral("HH:mm:ss")));
    };
    EXPECT_TRUE(kEnglishRunMark.match(lines[0]).hasMatch()) << lines[0].toStdString();
    EXPECT_EQ(lines[0], markOf(lines[0], 1));
    EXPECT_EQ(lines[1], "SS7[0:1]-Trunk[0:0:3][1 - 5] Error.Reason:Not Setup");
    EXPECT_EQ(lines[2], markOf(lines[2], 2));
    EXPECT_EQ(lines[3], "SS7[0:1]-Trunk[0:0:0][1 - 5] Block circuit group success!");

    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    window.batchConfigSlot();
    const QString third = allResults().value(4);
    EXPECT_FALSE(kEnglishRunMark.match(third).hasMatch()) << third.toStdString();
    EXPECT_EQ(third, markOf(third, 3));
    EXPECT_TRUE(third.contains(QLatin1Char('3')));
}

// A run line with an empty field or a number beyond a byte is reported
// with its line number and sends nothing (it used to act on node, board or
// span 0); the good line after it still runs.
TEST_F(CicBatchFileTest, ABadLineIsReportedByItsNumberAndRunsNothing)
{
    const char *const bad[] = {
        "CONFIG=1;1;0,1,0,,0,1,5,0",     // empty trunk board
        "CONFIG=1;1;0,1,0,256,0,1,5,0",  // board 256
        "CONFIG=1;0;0,1,0,0,256,1,31,0", // span 256
        "CONFIG=1;2;256,1,0,0,0,1,5,0",  // SS7 node 256
        "CONFIG=1;1;0,1,0,0,0,1,,0",     // empty last time slot
    };
    for (const char *line : bad) {
        SCOPED_TRACE(line);
        window.resultView()->clear();
        window.editor()->setPlainText(QStringLiteral("# first\n\n") + QString::fromLatin1(line) +
                                      QStringLiteral("\nCONFIG=1;2;0,1,0,0,0,1,5,0"));
        const std::size_t from = mark();
        window.batchConfigSlot();
        EXPECT_EQ(results(), (QStringList{"Error: line 3 breaks the batch format (every field a number of 0 to 255); "
                                          "nothing was run for it.",
                                          "SS7[0:1]-Trunk[0:0:0][1 - 5] Unblock circuit group success!"}));
        EXPECT_TRUE(requests(krig::kMtCgb, from).empty());
        EXPECT_TRUE(requests(krig::kMtGrs, from).empty());
        EXPECT_EQ(requests(krig::kMtCgu, from).size(), 1u);
    }
}

TEST_F(CicBatchFileTest, AFailedCommandGivesTelvordsReason)
{
    struct Case {
        const char *script;
        const char *line;
        const char *result;
    };
    const Case cases[] = {
        {"refuse 14AE -4092", "CONFIG=1;1;0,1,0,0,0,1,5,0",
         "SS7[0:1]-Trunk[0:0:0][1 - 5] Block circuit group failure.Reason:not support"},
        // A code Telvord has no text for still gets a reason: the console's.
        {"refuse 14A6 -12345", "CONFIG=1;2;0,1,0,0,0,1,5,0",
         "SS7[0:1]-Trunk[0:0:0][1 - 5] Unblock circuit group failure.Reason:Refused by the MC with result -12345 (0xcfc7)"},
        {"refuse 14AF -4094", "CONFIG=1;0;0,1,0,1,0,1,5,0",
         "SS7[0:1]-Trunk[0:1:0][1 - 5] Reset circuit group failure.Reason:no SN"},
        {"refuse 14BA -1", "CONFIG=1;1;0,1,0,0,0,1,5,0", "SS7[0:1]-Trunk[0:0:0][1 - 5] Error.Reason:Not Setup"},
        {"refuse 14B9 -1", "CONFIG=1;1;0,1,0,0,0,1,5,0", "SS7[0:1]-Trunk[0:0:0][1 - 5] Error.Reason:Not Setup"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        ASSERT_EQ(rig.control(c.script).rfind("ok", 0), 0u);
        window.editor()->setPlainText(QString::fromLatin1(c.line));
        window.batchConfigSlot();
        EXPECT_EQ(results().last(), c.result);
        rig.control("unscript");
    }
    EXPECT_TRUE(boxes.shown.empty());
}

// Once the MC left a request unanswered, the lines after it are not sent
// (the run asks nothing more after its first time-out) and say they were
// not tried because the MC did not answer, never that their span has no
// CIC group; so does a line whose span read went unanswered.
TEST_F(CicBatchFileTest, LinesLeftAfterATimeOutSayTheyWereNotTried)
{
    const QString text = QStringLiteral("CONFIG1=1;1;0,1,0,0,0,1,5,0\n"
                                        "CONFIG2=1;2;0,1,0,0,0,2,3,0\n"
                                        "CONFIG3=1;0;0,1,0,1,0,1,31,0\n");
    const QString notTried = QStringLiteral("Not tried: the MC did not answer.");
    const struct {
        const char *silenced;
        QString first;  // the first line's result
    } cases[] = {
        {"silence 14AE", QStringLiteral("SS7[0:1]-Trunk[0:0:0][1 - 5] Block circuit group failure.Reason:")},
        {"silence 14BA", QStringLiteral("SS7[0:1]-Trunk[0:0:0][1 - 5] ") + notTried},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.silenced);
        RuvMcGate::reset();
        OAM_sr_settimeout(300);
        ASSERT_EQ(rig.control(c.silenced).rfind("ok", 0), 0u);
        window.resultView()->clear();
        window.editor()->setPlainText(text);
        const std::size_t from = mark();
        window.batchConfigSlot();
        const QStringList lines = results();
        ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(lines[0].startsWith(c.first)) << lines[0].toStdString();
        EXPECT_EQ(lines[1], QStringLiteral("SS7[0:1]-Trunk[0:0:0][2 - 3] ") + notTried);
        EXPECT_EQ(lines[2], QStringLiteral("SS7[0:1]-Trunk[0:1:0][1 - 31] ") + notTried);
        // Only the first line asked the MC.
        EXPECT_LE(requests(krig::kMtLocalCic, from).size(), 1u);
        EXPECT_TRUE(requests(krig::kMtCgu, from).empty());
        EXPECT_TRUE(requests(krig::kMtGrs, from).empty());
        rig.control("unscript");
    }
    RuvMcGate::reset();
    OAM_sr_settimeout(22000);
    EXPECT_TRUE(boxes.shown.empty());
}

// The result lines speak the console's language, their heads too.
TEST_F(CicBatchFileTest, ResultLinesSpeakTheConsolesLanguage)
{
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    window.editor()->setPlainText(QStringLiteral("CONFIG=1;1;0,1,0,0,3,1,5,0\nCONFIG=1;1;0,1,0,0,0,1,5,0"));
    window.batchConfigSlot();
    const QStringList lines = results();
    ASSERT_EQ(lines.size(), 3) << lines.join(QLatin1Char('\n')).toStdString();  // the mark is Chinese too
    const auto zh = [](const char *source) { return krig::Chinese::text("RuvSS7BatchConfigCicGrp", source); };
    EXPECT_EQ(lines[1], zh("SS7[%1:%2]-Trunk[%3:%4:%5][%6 - %7] ").arg(0).arg(1).arg(0).arg(0).arg(3).arg(1).arg(5) +
                            zh("Error.Reason:Not Setup"));
    EXPECT_EQ(lines[2], zh("SS7[%1:%2]-Trunk[%3:%4:%5][%6 - %7] ").arg(0).arg(1).arg(0).arg(0).arg(0).arg(1).arg(5) +
                            zh("Block circuit group success!"));
    for (const QString &line : lines)
        EXPECT_FALSE(line.contains(QLatin1String("Trunk"))) << line.toStdString();
}

TEST_F(CicBatchFileTest, FilesAreRegularUtf8AndAtMostOneMiB)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return f.fileName();
    };
    // Load: the first dialog starts at BatchCic.ini beside the program.
    const QString good = write("good.ini", "# 注释\r\nCONFIG=1;1;0,1,0,0,0,1,5,0\r\n");
    window.answer = good;
    window.loadConfigFileSlot();
    ASSERT_EQ(window.asked.size(), 1u);
    EXPECT_EQ(window.asked[0], std::make_pair(false, QDir(appDirPath).filePath("BatchCic.ini")));
    EXPECT_EQ(window.editor()->toPlainText(), QString::fromUtf8("# 注释\nCONFIG=1;1;0,1,0,0,0,1,5,0\n"));
    EXPECT_EQ(window.lastPath(), good);

    struct Case {
        const char *name;
        QString path;
        QString reason;
    };
    const QString big = write("big.ini", QByteArray(int(Window::kMaxFileBytes) + 1, '#'));
    const QString latin1 = write("latin1.ini", "CONFIG=1;1;0,1,0,0,0,1,5,0 # \xe9t\xe9\n");
    const QString missing = dir.filePath("missing.ini");
    const Case loads[] = {
        {"a directory", dir.path(), dir.path() + " is not a regular file."},
        {"too large", big, big + " is larger than 1 MiB."},
        {"not UTF-8", latin1, latin1 + " is not UTF-8 text."},
        {"missing", missing, missing + ": No such file or directory"},
    };
    for (const Case &c : loads) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        window.answer = c.path;
        window.loadConfigFileSlot();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown[0].text, "Open file Error...\n" + c.reason);
        EXPECT_EQ(window.editor()->toPlainText(), QString::fromUtf8("# 注释\nCONFIG=1;1;0,1,0,0,0,1,5,0\n"));
        EXPECT_EQ(window.lastPath(), c.path);  // the next dialog starts there
    }
    // A file of exactly 1 MiB loads.
    QByteArray line(1023, '#');
    line += '\n';
    const QString full = write("full.ini", line.repeated(int(Window::kMaxFileBytes / line.size())));
    window.answer = full;
    boxes.shown.clear();
    window.loadConfigFileSlot();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(window.editor()->toPlainText().size(), Window::kMaxFileBytes);

    // Save: UTF-8 as shown; errors keep the editor's text.
    window.editor()->setPlainText(QString::fromUtf8("# 保存\nCONFIG=1;2;0,1,0,0,0,1,5,0\n"));
    const QString saved = dir.filePath("saved.ini");
    window.answer = saved;
    boxes.shown.clear();
    window.saveConfigFileSlot();
    EXPECT_TRUE(boxes.shown.empty());
    QFile f(saved);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("# \xe4\xbf\x9d\xe5\xad\x98\nCONFIG=1;2;0,1,0,0,0,1,5,0\n"));
    EXPECT_EQ(window.lastPath(), saved);
    EXPECT_EQ(window.asked.back(), std::make_pair(true, full));

    const QString unwritable = dir.filePath("no/such/dir/x.ini");
    const Case saves[] = {
        {"a directory", dir.path(), dir.path() + " is not a regular file."},
        {"no such directory", unwritable, unwritable + ": "},
    };
    for (const Case &c : saves) {
        SCOPED_TRACE(c.name);
        boxes.shown.clear();
        window.answer = c.path;
        window.saveConfigFileSlot();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_TRUE(boxes.shown[0].text.startsWith("Save file Error...\n" + c.reason)) << boxes.shown[0].text.toStdString();
        EXPECT_EQ(window.lastPath(), saved);
        EXPECT_TRUE(window.editor()->toPlainText().startsWith(QString::fromUtf8("# 保存")));
    }

    // An empty editor saves nothing and asks no name; a cancelled dialog changes nothing.
    const std::size_t asked = window.asked.size();
    window.editor()->clear();
    window.saveConfigFileSlot();
    EXPECT_EQ(window.asked.size(), asked);
    window.answer.reset();
    window.loadConfigFileSlot();
    EXPECT_EQ(window.asked.size(), asked + 1);
    EXPECT_EQ(window.lastPath(), saved);
}

TEST_F(CicBatchFileTest, DetailAsksForTheNodesWatchAndClosingAnnouncesTheEnd)
{
    window.setNodeNo(3);
    QSignalSpy detail(&window, &Window::showSS7BatchConfigCicGrpWidget);
    QSignalSpy gone(&window, &Window::destroyMyself);
    window.show();
    EXPECT_EQ(window.pos(), QPoint(200, 120));
    window.button(Window::kDetail)->pressed();
    ASSERT_EQ(detail.count(), 1);
    EXPECT_EQ(detail.at(0).at(0).value<unsigned char>(), 3);
    // Escape closes as the close button does.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &escape);
    EXPECT_FALSE(window.isVisible());
    ASSERT_EQ(gone.count(), 1);
    EXPECT_EQ(gone.at(0).at(0).value<Window *>(), &window);
    for (int b = 0; b < Window::kButtons; ++b)
        EXPECT_FALSE(window.button(Window::Button(b))->autoDefault());
}

// Unsaved batch text or results on screen: Escape, Cancel and Close All
// ask first, and the window stays unless the operator says OK. Saved and
// without results, it goes at once.
TEST_F(CicBatchFileTest, ClosingWithUnsavedTextOrResultsAsksFirst)
{
    QSignalSpy gone(&window, &Window::destroyMyself);
    const QString question = QStringLiteral(
        "Warning: the batch text is not saved or its results are shown. Close the window and discard them?");
    struct Case {
        const char *name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"Escape",
         [&] {
             QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
             QCoreApplication::sendEvent(&window, &escape);
         }},
        {"Cancel", [&] { emit window.button(Window::kCancel)->pressed(); }},
        {"Close All", [&] { window.close(); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        window.show();
        window.editor()->clear();
        window.editor()->insertPlainText(QStringLiteral("CONFIG1=1;1;0,1,0,0,0,1,5,0\n"));  // as typed
        boxes.shown.clear();
        boxes.answer = QMessageBox::Cancel;
        c.close();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
        EXPECT_EQ(boxes.shown[0].text, question);
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(gone.count(), 0);
        EXPECT_FALSE(window.editor()->toPlainText().isEmpty());
    }
    // Return in the real box keeps it too.
    {
        krig::KeyInBoxes enter(Qt::Key_Return);
        window.close();
        ASSERT_EQ(enter.answered.size(), 1u);
        EXPECT_TRUE(window.isVisible());
    }
    setMsgBoxHook([&](MsgBoxKind kind, const QString &text) {
        boxes.shown.push_back({kind, text});
        return boxes.answer;
    });
    // Results alone ask as well; OK lets the window go.
    window.editor()->document()->setModified(false);
    window.batchConfigSlot();
    ASSERT_FALSE(results().isEmpty());
    boxes.shown.clear();
    boxes.answer = QMessageBox::Ok;
    window.close();
    EXPECT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(gone.count(), 1);

    // Nothing unsaved: no question.
    Window quiet;
    quiet.show();
    boxes.shown.clear();
    quiet.close();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_FALSE(quiet.isVisible());
}

}  // namespace

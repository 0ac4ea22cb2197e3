// How a Set tells its outcome (RuvWriteReport): success only after writes
// that were all sent and answered 0; nothing sent is never a success; a
// failure names what was written, what failed with the MC's reason, and
// what was not tried, in one box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "box_rig.h"
#include "families.h"
#include "gate_rig.h"
#include "mc_rig.h"
#include "report_rig.h"
#include "telvord.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvwritereport.h"

namespace {

using SetSpanCfg = RuvMcGated<&OAM_mb_setspancfg, RuvMcRole::Write>;

class WriteReportTest : public krig::GateTest {
protected:
    WriteReportTest() : krig::GateTest("writereport") {}

    // Span s of node 0's first trunk board set, as a window's Set writes it.
    static std::function<int()> span(int s)
    {
        return [s] { return SetSpanCfg::call(0, 0, s, SPAN_CFG{}); };
    }

    void control(const std::string &line) { ASSERT_EQ(rig.control(line).rfind("ok", 0), 0u) << line; }

    // The MC refuses the n-th span write from now (0 the next) with code.
    void refuseWrite(uint32_t n, int16_t code)
    {
        mcsim::Script script;
        script.mt = mcsim::kMtMbSetSpanCfg;
        script.skip = n;
        script.times = 1;
        script.ret = code;
        rig.mc.script(script);
    }

    krig::BoxRecorder boxes;
};

// Three spans written, the MC answering each as the case says.
TEST_F(WriteReportTest, TellsWhatWasWrittenWhatFailedWhyAndWhatWasNotTried)
{
    struct Case {
        const char *name;
        int refused;                       // which write the MC refuses (-1: none)
        int16_t code;
        RuvWriteReport::OnFailure onFailure;
        MsgBoxKind box;
        std::vector<QString> says;         // in the box, in this order
        std::vector<QString> saysNot;
        size_t sent;                       // span writes the MC received
    };
    const QString refused7 = errorText(7);
    const Case cases[] = {
        {"all answered 0", -1, 0, RuvWriteReport::OnFailure::Stop, MsgBoxKind::Info, {"Done"}, {"Written", "Failed"}, 3},
        {"the second refused with 7, stop", 1, 7, RuvWriteReport::OnFailure::Stop,
         MsgBoxKind::Error, {"Not done", "Written: span 0", "Failed: span 1 (" + refused7 + ")", "Not tried: span 2"},
         {"Done"}, 2},
        {"the second refused with -1, go on", 1, -1, RuvWriteReport::OnFailure::GoOn, MsgBoxKind::Error,
         {"Not done", "Written: span 0, span 2", "Failed: span 1 (" + errorText(-1) + ")"}, {"Not tried"}, 3},
        {"a positive refusal of the first", 0, 3, RuvWriteReport::OnFailure::Stop, MsgBoxKind::Error,
         {"Not done", "Failed: span 0 (" + errorText(3) + ")", "Not tried: span 1, span 2"}, {"Written"}, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        control("unscript");
        if (c.refused >= 0)
            refuseWrite(static_cast<uint32_t>(c.refused), c.code);
        const size_t before = rig.received(mcsim::kMtMbSetSpanCfg);
        boxes.shown.clear();
        RuvWriteReport report(c.onFailure);
        {
            RuvMcPass pass(RuvMcGate::Kind::Operator);
            for (int s = 0; s < 3; ++s)
                report.attempt(QStringLiteral("span %1").arg(s), span(s));
        }
        EXPECT_EQ(report.tell(QStringLiteral("Done"), QStringLiteral("Not done")), c.box == MsgBoxKind::Info);
        EXPECT_EQ(rig.received(mcsim::kMtMbSetSpanCfg) - before, c.sent);
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, c.box);
        const QString text = boxes.shown[0].text;
        EXPECT_TRUE(krig::saysInOrder(text, c.says));
        for (const QString &part : c.saysNot)
            EXPECT_FALSE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
}

// The MC silent: the first write waits out its time-out and fails with it;
// the rest of the action is not tried (one time-out, one box).
TEST_F(WriteReportTest, ASilentMcCostsOneTimeOutAndTheRestIsNotTried)
{
    OAM_sr_settimeout(300);
    control("silence all");
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    {
        RuvMcPass pass(RuvMcGate::Kind::Operator);
        for (int s = 0; s < 8; ++s)
            report.attempt(QStringLiteral("span %1").arg(s), span(s));
    }
    EXPECT_EQ(rig.received(mcsim::kMtMbSetSpanCfg), 1u);
    EXPECT_FALSE(report.tell(QStringLiteral("Done"), QStringLiteral("Not done")));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Failed: span 0 (") + errorText(-4096)))
        << boxes.shown[0].text.toStdString();
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Not tried: span 1, span 2, span 3, span 4, span 5, span 6, span 7")))
        << boxes.shown[0].text.toStdString();
    EXPECT_FALSE(boxes.shown[0].text.contains(QStringLiteral("Written")));
}

// A long batch: the box names the first items of each list and how many
// more, the message log's red line names every one.
TEST_F(WriteReportTest, ABoxNamesTheFirstItemsOfALongListAndTheLogNamesAll)
{
    struct Case {
        const char *name;
        int boxItems;
        int written, failed, notTried;
        QString box;  // after the failure text
    };
    const Case cases[] = {
        {"no limit", 0, 2, 3, 1,
         "Written: w0, w1\nFailed: f0 (no); f1 (no); f2 (no)\nNot tried: n0"},
        {"three at most", 3, 5, 3, 4,
         "Written: w0, w1, w2, … (2 more)\nFailed: f0 (no); f1 (no); f2 (no)\nNot tried: n0, n1, n2, … (1 more)"},
        {"one at most", 1, 0, 8, 0, "Failed: f0 (no); … (7 more)"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        krig::FailureLog log;
        boxes.shown.clear();
        RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
        report.setBoxItems(c.boxItems);
        for (int i = 0; i < c.written; ++i)
            report.made(QStringLiteral("w%1").arg(i), 0);
        for (int i = 0; i < c.failed; ++i)
            report.failed(QStringLiteral("f%1").arg(i), QStringLiteral("no"));
        for (int i = 0; i < c.notTried; ++i)
            report.notTried(QStringLiteral("n%1").arg(i));
        EXPECT_FALSE(report.tell(QStringLiteral("Done"), QStringLiteral("Not done")));
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
        EXPECT_EQ(boxes.shown[0].text, "Not done\n" + c.box);
        ASSERT_EQ(log.lines.size(), 1);
        EXPECT_EQ(log.lines[0], "Not done\n" + report.summary());
        for (int i = 0; i < c.failed; ++i)
            EXPECT_TRUE(log.lines[0].contains(QStringLiteral("f%1 (no)").arg(i))) << i;
        for (int i = 0; i < c.notTried; ++i)
            EXPECT_TRUE(log.lines[0].contains(QStringLiteral("n%1").arg(i))) << i;
    }
}

// Nothing sent is never a success, and nothing to ask either: a Set with
// nothing to write says so in an information box with OK alone (the real
// box, answered with Return). Writes the MC's silence left untried are a
// failure, told as one.
TEST_F(WriteReportTest, NothingToWriteIsAFactToldWithOkAlone)
{
    {
        krig::KeyInBoxes enter(Qt::Key_Return);
        EXPECT_FALSE(RuvWriteReport().tell(QStringLiteral("Done"), QStringLiteral("Not done")));
        ASSERT_EQ(enter.answered.size(), 1u);
        const krig::KeyInBoxes::Answered &box = enter.answered[0];
        EXPECT_EQ(box.text, QStringLiteral("Nothing to write: nothing was sent."));
        EXPECT_EQ(box.title, QStringLiteral("Infomation"));
        EXPECT_EQ(box.buttons, QStringList{QStringLiteral("OK")});
        EXPECT_FALSE(box.stayed);
    }
    RuvWriteReport untried;
    untried.notTried(QStringLiteral("span 0"));
    const RuvWriteReport::Outcome told = untried.outcome(QStringLiteral("Done"), QStringLiteral("Not done"));
    EXPECT_EQ(told.kind, MsgBoxKind::Error);
    EXPECT_EQ(told.text, QStringLiteral("Not done\nNot tried: span 0"));
}

// One write told at once: only an export and an item both answered 0 are a
// success (a positive answer is a refusal too), the reason in the window's
// words; a success the window shows itself shows no box; a box told after
// the slot is still the report's own.
TEST_F(WriteReportTest, OneWriteIsToldByItsExportAndItsItemsAnswer)
{
    const auto own = [](int code) { return QStringLiteral("code %1").arg(code); };
    struct Case {
        const char *name;
        int16_t refuse;  // the MC's answer to the write (0: taken)
        int answer;      // the item's own answer
        QString success;
        bool later;
        std::vector<krig::BoxRecorder::Shown> shown;  // each text begins so
    };
    const Case cases[] = {
        {"both 0", 0, 0, "Done", false, {{MsgBoxKind::Info, "Done"}}},
        {"both 0, success shows itself", 0, 0, QString(), false, {}},
        {"the item refused with 7", 0, 7, "Done", false, {{MsgBoxKind::Error, "Not done [code 7]"}}},
        {"the export refused with 3", 3, 0, "Done", false, {{MsgBoxKind::Error, "Not done [code 3]"}}},
        {"the export refused, told later", 3, 0, "Done", true, {{MsgBoxKind::Error, "Not done\nFailed: span 0 ("}}},
        {"both 0, told later", 0, 0, "Done", true, {{MsgBoxKind::Info, "Done"}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        control("unscript");
        if (c.refuse != 0)
            refuseWrite(0, c.refuse);
        boxes.shown.clear();
        takeBoxesAfterWritesNotReported();
        RuvMcPass action(RuvMcGate::Kind::Operator);
        const int sent = span(0)();
        if (c.later) {
            RuvWriteReport report;
            report.made(QStringLiteral("span 0"), sent);
            report.tellLater(c.success, QStringLiteral("Not done"));
            EXPECT_TRUE(boxes.shown.empty()) << "told once the slot returns";
            ASSERT_TRUE(krig::waitFor([&] { return boxes.shown.size() == c.shown.size(); }));
        } else {
            EXPECT_EQ(RuvWriteReport::tellOne(sent, c.answer, QStringLiteral("Not done [%1]"), c.success, own),
                      c.refuse == 0 && c.answer == 0);
        }
        ASSERT_EQ(boxes.shown.size(), c.shown.size());
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_EQ(boxes.shown[i].kind, c.shown[i].kind);
            EXPECT_TRUE(boxes.shown[i].text.startsWith(c.shown[i].text)) << boxes.shown[i].text.toStdString();
        }
        EXPECT_TRUE(takeBoxesAfterWritesNotReported().isEmpty());
    }
}

// A box after a write that is not the report's own is kept for the audit;
// the report's box, a question and a box before any write are not.
TEST_F(WriteReportTest, ABoxAfterAWriteNotFromTheReportIsKept)
{
    struct Case {
        const char *name;
        bool write;
        std::function<void()> box;
        bool kept;
    };
    const Case cases[] = {
        {"an error box of its own", true, [] { errorMsgBoxText(QStringLiteral("own failure")); }, true},
        {"an information box of its own", true, [] { infoMsgBoxText(QStringLiteral("own success")); }, true},
        {"the report's box", true,
         [] {
             RuvWriteReport report;
             report.made(QStringLiteral("span 0"), 0);
             report.tell(QStringLiteral("done"), QStringLiteral("failed"));
         },
         false},
        {"a question", true, [] { warningMsgBoxText(QStringLiteral("go on?")); }, false},
        {"no write before it", false, [] { errorMsgBoxText(QStringLiteral("nothing chosen")); }, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        takeBoxesAfterWritesNotReported();
        RuvMcPass action(RuvMcGate::Kind::Operator);
        if (c.write) {
            ASSERT_EQ(span(0)(), 0);
        }
        c.box();
        EXPECT_EQ(takeBoxesAfterWritesNotReported().size(), c.kept ? 1 : 0);
    }
}

}  // namespace

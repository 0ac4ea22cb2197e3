// A connected but silent MC against the windows that refresh on their own:
// the first pass costs one time-out at most, later ticks ask nothing and the
// windows keep what they show, and once the MC answers again (the device
// model's pollers get answers) they refresh within two ticks. An operator's
// action in a window still asks, once per action.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>

#include "boards/ruvboardslotcfgdlg.h"
#include "boards/ruvstatinfotabpage.h"
#include "node_window_rig.h"
#include "mother/mothergeneraltab.h"
#include "nodes/ruvboardcard.h"
#include "nodes/ruvfrontstatelight.h"
#include "oammainwindow.h"
#include "spans/ruvspangroupmanagedlg.h"
#include "spans/ruvspanchanneltreewidgetitem.h"
#include "spans/ruvspansubboardpropertiescfgdlg.h"
#include "ss7/ruvss7brdsignalstackspantimeslotstatuswatchalldlg.h"
#include "ss7/ss7stackmodel.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmcpass.h"
#include "wire_rig.h"

namespace {

constexpr int kTickMs = 150;
// Long enough for an answer under a loaded sanitizer run, short for the test.
constexpr int kCallTimeoutMs = 1000;
// A poller's call already sent when the silence began keeps the time-out it
// started with (the default 22 s), so the silence may end only after it.
constexpr int kSilenceEndsMs = 30000;

class SilentMcRig;

// What a row opens and watches.
struct Watched {
    QTimer *tick = nullptr;                   // the timer whose ticks refresh the window
    uint16_t refreshMt = 0;                   // a request each refresh sends
    std::function<QString()> shows;           // what the window shows (kept while silent)
    QWidget *operatorButton = nullptr;        // its ticks only queue requests: the first
                                              // time-out comes from the operator's click here
};

struct PeriodicWindow {
    const char *name;
    std::function<Watched(SilentMcRig &)> open;
};

// Node 0's RUV6000 dialog open, refreshing every kTickMs.
class SilentMcRig : public krig::NodeWindowTest {
public:
    SilentMcRig() : krig::NodeWindowTest("silentmc") {}

    // What the table's rows reach.
    using krig::NodeWindowTest::motherDialog;
    using krig::NodeWindowTest::node;
    using krig::NodeWindowTest::window;

    void SetUp() override
    {
        krig::NodeWindowTest::SetUp();
        node->refreshTimer()->setInterval(kTickMs);
    }

    void TearDown() override
    {
        watch.reset();
        krig::NodeWindowTest::TearDown();
    }

    // A board dialog with its statistics refreshed every tick.
    Watched boardDialog(RuvBoardDialog *(RuvNodeDialogContext::*dialog)(), void (RuvChassisNodeDialog::*open)(int),
                        int slot)
    {
        RuvBoardSlotCfgDlg *board = openBoardDialog(dialog, open, slot, 1);
        if (!board)
            return {};
        auto *timer = const_cast<QTimer *>(board->statPage()->refreshTimer());
        timer->setInterval(kTickMs);
        QLabel *status = board->statusLabel();
        return {timer, mcsim::kMtDevStatInfo, [status] { return status->text(); }, board->refreshButton()};
    }

    size_t requests(uint16_t mt) const { return received(mt); }

    void silence()
    {
        OAM_sr_settimeout(kCallTimeoutMs);
        ASSERT_EQ(rig.control("silence all").rfind("ok", 0), 0u);
    }

    std::unique_ptr<RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg> watch;
    SS7_CICGRP_STATUS watched{};
};

class SilentMcTest : public SilentMcRig, public ::testing::WithParamInterface<PeriodicWindow> {};

const PeriodicWindow kWindows[] = {
    {"NodeDialog",
     [](SilentMcRig &t) {
         RuvBoardTagIcon *fibre = t.node->fiberIcon();
         return Watched{t.node->refreshTimer(), mcsim::kMtOptGetBrdInfo,
                        [fibre] { return QString::number(fibre->boardRecord.brdStatus); }, nullptr};
     }},
    {"MotherBoardDialog",
     [](SilentMcRig &t) {
         t.node->executeMainBrdCfgDlg(0);
         RuvMotherBrdCfgDlg *dlg = t.motherDialog();
         if (!dlg)
             return Watched{};
         dlg->refreshTimer()->setInterval(kTickMs);
         QLineEdit *version = dlg->generalTab()->generalInfo->hardwareVersionEdit;
         return Watched{dlg->refreshTimer(), mcsim::kMtMbGetRcsp, [version] { return version->text(); }, nullptr};
     }},
    {"BoardCard",
     [](SilentMcRig &t) {
         RuvBoardCard *card = t.node->mainBoardLight()->mainBoardCard();
         card->execute();
         card->cardTimer()->setInterval(kTickMs);
         // The card shows the node dialog's icons, which its refresh reads.
         RuvBoardTagIcon *fibre = t.node->fiberIcon();
         return Watched{card->cardTimer(), mcsim::kMtOptGetBrdInfo,
                        [fibre] { return QString::number(fibre->boardRecord.brdStatus); }, nullptr};
     }},
    {"SignalBoardDialog",
     [](SilentMcRig &t) {
         return t.boardDialog(&RuvNodeDialogContext::signalBoardDialog,
                              &RuvChassisNodeDialog::executeRuvSubSignalBrdCfgDlg, 2);
     }},
    {"ResourceBoardDialog",
     [](SilentMcRig &t) {
         return t.boardDialog(&RuvNodeDialogContext::subResourceBoardDialog,
                              &RuvChassisNodeDialog::executeRuvSubResourceBrdCfgDlg, 0);
     }},
    {"SpanGroupWatcher",
     [](SilentMcRig &t) {
         RuvSpanGroupManageDlg *dlg = t.window->spanGroupManageDlg;
         dlg->show();
         dlg->intervalEdit()->setText(QStringLiteral("1"));
         dlg->setButton()->click();
         dlg->refreshTimer()->setInterval(kTickMs);
         return Watched{dlg->refreshTimer(), mcsim::kMtDevStatInfo, nullptr, dlg->refreshButton()};
     }},
    {"CircuitWatchWindow",
     [](SilentMcRig &t) {
         t.watched.ss7Brd = SS7_BRD{0, 1};
         t.watched.cicGrpId = 1;
         t.watched.tsNum = 4;
         t.watch = std::make_unique<RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg>(nullptr);
         t.watch->setRecord(&t.watched);
         t.watch->show();
         t.watch->timer()->setInterval(kTickMs);
         RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg *w = t.watch.get();
         return Watched{w->timer(), krig::kMtGetCic, [w] { return w->slotText(0); }, nullptr};
     }},
};

TEST_P(SilentMcTest, OneTimeOutThenQuietTicksThenARefreshOnceTheMcAnswers)
{
    const Watched w = GetParam().open(*this);
    ASSERT_NE(w.tick, nullptr);
    ASSERT_TRUE(w.tick->isActive());
    QSignalSpy ticks(w.tick, &QTimer::timeout);
    const auto waitTicks = [&](int n) {
        const int until = ticks.count() + n;
        return krig::waitFor([&] { return ticks.count() >= until; }, krig::kDeadlineMs);
    };
    // Answered, the window refreshes at its ticks.
    size_t sent = requests(w.refreshMt);
    ASSERT_TRUE(waitTicks(2));
    ASSERT_TRUE(krig::waitFor([&] { return requests(w.refreshMt) > sent; }, krig::kDeadlineMs));

    ASSERT_NO_FATAL_FAILURE(silence());
    const RuvMcGate::GuiCalls before = RuvMcGate::guiCalls();
    if (w.operatorButton) {
        // The operator's click asks, and waits out one time-out.
        QTest::mouseClick(w.operatorButton, Qt::LeftButton);
    }
    ASSERT_TRUE(krig::waitFor([&] { return RuvMcGate::guiCalls().timedOut > before.timedOut; }, krig::kDeadlineMs));
    EXPECT_EQ(RuvMcGate::guiCalls().timedOut, before.timedOut + 1);
    EXPECT_TRUE(RuvMcGate::mcSilent());

    // Later ticks ask nothing at all, and the window keeps what it shows
    // after that first pass.
    const RuvMcGate::GuiCalls silent = RuvMcGate::guiCalls();
    const QString shown = w.shows ? w.shows() : QString();
    sent = requests(w.refreshMt);
    ASSERT_TRUE(waitTicks(4));
    EXPECT_EQ(RuvMcGate::guiCalls().asked, silent.asked);
    EXPECT_EQ(RuvMcGate::guiCalls().timedOut, silent.timedOut);
    EXPECT_EQ(requests(w.refreshMt), sent);
    if (w.shows) {
        EXPECT_EQ(w.shows(), shown);
    }

    // The MC answers again: the pollers' next answer ends the silence, and
    // the window refreshes within two ticks.
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    ASSERT_TRUE(krig::waitFor([] { return !RuvMcGate::mcSilent(); }, kSilenceEndsMs));
    const int answeredAt = ticks.count();
    ASSERT_TRUE(krig::waitFor([&] { return requests(w.refreshMt) > sent; }, krig::kDeadlineMs));
    EXPECT_LE(ticks.count() - answeredAt, 2);
    EXPECT_EQ(RuvMcGate::guiCalls().timedOut, silent.timedOut);
}

INSTANTIATE_TEST_SUITE_P(PeriodicWindows, SilentMcTest, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<PeriodicWindow> &info) {
                             return std::string(info.param.name);
                         });

// An operator's action against a silent MC: every call its window and its
// tab pages make takes part in the action's pass, so the action waits out
// one time-out, however many reads it makes.
using OperatorPassTest = SilentMcRig;

TEST_F(OperatorPassTest, AnOperatorsActionCostsOneTimeOutWithItsTabPages)
{
    RuvSpanSubBoardPropertiesCfgDlg *spans = nullptr;
    struct Action {
        const char *name;
        std::function<void()> act;
    };
    const Action actions[] = {
        {"mother board dialog opened (its refresh, SNTP, second port, users)",
         [&] { node->executeMainBrdCfgDlg(0); }},
        {"SIP board chosen (stack status and configuration)", [&] { node->executeRuvSubSignalBrdCfgDlg(2); }},
        {"PRI board chosen (D-channel table and span tree)", [&] { node->executeRuvSubSignalBrdCfgDlg(0); }},
        {"M3G board chosen (sub-types, gateway, mixing)", [&] { node->executeRuvSubResourceBrdCfgDlg(2); }},
        {"XOIP board chosen (gateway, mixing)", [&] { node->executeRuvSubResourceBrdCfgDlg(1); }},
        {"span clicked in the span tree (configuration, mixing)",
         [&] { spans->storeSelectedBoard(spans->boardItem(0)->spanItem(0)); }},
    };
    // The span dialog is open before the MC goes silent.
    node->executeRuvSubSpanBrdCfgDlg(0);
    spans = dynamic_cast<RuvSpanSubBoardPropertiesCfgDlg *>(node->spanSubBoardDialog());
    ASSERT_NE(spans, nullptr);
    ASSERT_TRUE(krig::waitFor([&] { return spans->boardItem(0) && spans->boardItem(0)->spanItem(0); }));

    ASSERT_NO_FATAL_FAILURE(silence());
    for (const Action &a : actions) {
        SCOPED_TRACE(a.name);
        const RuvMcGate::GuiCalls before = RuvMcGate::guiCalls();
        {
            RuvMcPass click(RuvMcGate::Kind::Operator);
            a.act();
        }
        EXPECT_EQ(RuvMcGate::guiCalls().timedOut, before.timedOut + 1);
    }
}

}  // namespace

// The MC gate's guard against a changed network: a write is sent only to a
// unit its window read since the unit last changed (left the MC's list,
// came back as another model, lost or gained a board, the link lost and
// back), never to a unit gone from the list, and never when the unit
// changed during the operator's action that writes; the window says which
// of the units it read changed, and reading again opens its writes.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <string>
#include <thread>

#include "base/ruvnetworkchanges.h"
#include "box_rig.h"
#include "chassis_rig.h"
#include "widgets/ruvdialog.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvformreads.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvwritehold.h"

namespace {

// The two operations as the console's sources see them through the gate.
using GetSpanCfg = RuvMcGated<&OAM_mb_getspancfg>;
using SetSpanCfg = RuvMcGated<&OAM_mb_setspancfg, RuvMcRole::Write>;

// A window of one node: Read reads a span's configuration, Write sets it.
class SpanWindow : public RuvDialog {
public:
    explicit SpanWindow(int node, QWidget *parent = nullptr) : RuvDialog(parent), node_(node)
    {
        setWindowTitle(QStringLiteral("Span"));
        auto *layout = new QVBoxLayout(this);
        read = new QPushButton(QStringLiteral("Read"), this);
        write = new QPushButton(QStringLiteral("Write"), this);
        layout->addWidget(read);
        layout->addWidget(write);
        connect(read, &QPushButton::clicked, this, [this] { readSpan(); });
        connect(write, &QPushButton::clicked, this, [this] { writeSpan(); });
    }

    int readSpan()
    {
        readResult = GetSpanCfg::call(node_, 0, 0, &cfg_, 0);
        return readResult;
    }
    void writeSpan()
    {
        if (beforeWrite)
            beforeWrite();
        writeResult = SetSpanCfg::call(node_, 0, 0, cfg_);
        writeError = writeResult == 0 ? 0 : RuvMcGate::lastError();
    }

    QPushButton *read = nullptr;
    QPushButton *write = nullptr;
    int readResult = 1, writeResult = 1, writeError = 0;
    std::function<void()> beforeWrite;

private:
    int node_;
    SPAN_CFG cfg_{};
};

class NetworkGuardTest : public krig::GatedChassisTest {
public:
    NetworkGuardTest() : krig::GatedChassisTest("networkguard") {}

    // Runs a change at the MC and waits until the console has seen unit change.
    void changeAndWait(const std::function<void()> &change, RuvUnit unit)
    {
        const quint64 before = RuvNetworkChanges::changedAt(unit);
        change();
        ASSERT_TRUE(krig::waitFor([&] { return RuvNetworkChanges::changedAt(unit) > before; }));
    }

    MODULE_INFO node(int n) const { return window->devManager->nodeInfo->nodeSnapshot(static_cast<unsigned char>(n)); }
    MODULE_INFO prd(int n) const { return window->devManager->nodeInfo->prdSnapshot(static_cast<unsigned char>(n)); }
    MODULE_INFO m3gc(int n) const { return window->devManager->nodeInfo->m3gcSnapshot(static_cast<unsigned char>(n)); }

    // Node n is listed as model type with a trunk board in T0, as the console's model holds it.
    bool holds(int n, uint8_t type) const { return node(n).exist && node(n).type == type && boardsOf(n).tSlotType[0] == 5; }

    NODE_BOARD_INFO boardsOf(int n) const { return boards(n); }

    size_t spanWrites() const { return received(mcsim::kMtMbSetSpanCfg); }

    static void press(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }

    // The operator opens the window and reads its node.
    static void showAndRead(SpanWindow &w)
    {
        w.show();
        press(w.read);
        ASSERT_EQ(w.readResult, 0);
    }
};

// A window that read node 1; node 1 changes as the table says. Its write is
// not sent, it tells why, its title names the node; after it reads again
// (where the node is there to read) the write goes.
// The gate's table knows what each operation does.
TEST(NetworkGuardTable, NamesReadsWritesAndAdds)
{
    struct Case {
        const void *op;
        const char *name;
        RuvMcRole role;
    };
    const auto op = [](auto fn) { return reinterpret_cast<const void *>(fn); };
    const Case cases[] = {
        {op(&OAM_mb_getspancfg), "OAM_mb_getspancfg", RuvMcRole::Read},
        {op(&OAM_mb_setspancfg), "OAM_mb_setspancfg", RuvMcRole::Write},
        {op(&OAM_sip_config), "OAM_sip_config", RuvMcRole::Write},
        {op(&OAM_sip_queryconfig), "OAM_sip_queryconfig", RuvMcRole::Read},
        {op(&OAM_ss7_cgb), "OAM_ss7_cgb", RuvMcRole::Write},
        {op(&OAM_com_transXmsg), "OAM_com_transXmsg", RuvMcRole::Write},
        {op(&OAM_ag_testmsg), "OAM_ag_testmsg", RuvMcRole::Write},
        {op(&OAM_com_hdlcstat), "OAM_com_hdlcstat", RuvMcRole::Read},
        {op(&OAM_mc_addnode), "OAM_mc_addnode", RuvMcRole::Create},
        {op(&OAM_m3gc_addbrd), "OAM_m3gc_addbrd", RuvMcRole::Write},
        {op(&OAM_mc_UserAuth), "OAM_mc_UserAuth", RuvMcRole::Read},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const RuvMcOpName *named = RuvMcGate::opNamed(c.op);
        ASSERT_NE(named, nullptr);
        EXPECT_STREQ(named->name, c.name);
        EXPECT_EQ(named->role, c.role);
    }
}

TEST_F(NetworkGuardTest, AWriteToAChangedNodeWaitsForTheWindowToReadAgain)
{
    struct Case {
        const char *name;
        std::vector<std::string> change;
        // The console's model once it holds the whole change.
        std::function<bool(NetworkGuardTest &)> seen;
        int error;          // the refusal's code
        const char *mark;   // in the title while it holds
        bool readable;      // the node can be read again
    };
    const Case cases[] = {
        {"removed", {"node remove 1"}, [](NetworkGuardTest &t) { return !t.node(1).exist; }, RuvMcGate::kUnitGone,
         "node 1 is no longer at the MC", false},
        {"replaced by another model", {"node remove 1", "node add 1 RUV300 10.9.9.2", "board add 1 T0 TRUNK"},
         // Its fixed PRI board too: the board poll places it once it knows the new model.
         [](NetworkGuardTest &t) { return t.holds(1, mcsim::kRuv300) && t.boardsOf(1).cSlotType[5] == mcsim::kBrdPri; },
         RuvMcGate::kUnitChanged,
         "node 1 changed: read it again", true},
        {"a board added", {"board add 1 T1 TRUNK"}, [](NetworkGuardTest &t) { return t.boardsOf(1).tSlotType[1] == 5; },
         RuvMcGate::kUnitChanged, "node 1 changed: read it again", true},
        {"a board removed", {"board remove 1 T1"}, [](NetworkGuardTest &t) { return t.boardsOf(1).tSlotType[1] == 255; },
         RuvMcGate::kUnitChanged, "node 1 changed: read it again", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SpanWindow w(1);
        ASSERT_NO_FATAL_FAILURE(showAndRead(w));
        ASSERT_NO_FATAL_FAILURE(changeAndWait(
            [&] {
                for (const std::string &line : c.change)
                    control(line);
            },
            {RuvUnit::Node, 1}));
        ASSERT_TRUE(krig::waitFor([&] { return c.seen(*this); }));
        const size_t before = spanWrites();
        press(w.write);
        EXPECT_EQ(w.writeResult, -1);
        EXPECT_EQ(w.writeError, c.error);
        EXPECT_EQ(spanWrites(), before);
        EXPECT_TRUE(errorText(w.writeError).contains(QStringLiteral("node 1"))) << errorText(w.writeError).toStdString();
        EXPECT_TRUE(krig::waitFor([&] { return w.windowTitle().contains(QLatin1String(c.mark)); }))
            << w.windowTitle().toStdString();
        if (!c.readable) {
            // Back for the next case, a node with a span to read.
            control("node add 1 RUV4000 192.168.10.11");
            control("board add 1 T0 TRUNK");
            ASSERT_TRUE(krig::waitFor([&] { return holds(1, mcsim::kRuv4000); }));
            continue;
        }
        press(w.read);
        ASSERT_EQ(w.readResult, 0);
        EXPECT_TRUE(krig::waitFor([&] { return w.windowTitle() == QLatin1String("Span"); })) << w.windowTitle().toStdString();
        press(w.write);
        EXPECT_EQ(w.writeResult, 0);
        EXPECT_EQ(spanWrites(), before + 1);
    }
}

// The link lost and back: every unit may have changed meanwhile.
TEST_F(NetworkGuardTest, AfterTheLinkCameBackNothingReadBeforeIsWritten)
{
    SpanWindow w(2);
    w.show();
    w.read->click();
    ASSERT_EQ(w.readResult, 0);
    control("link down");
    ASSERT_TRUE(krig::waitFor([&] { return window->devManager->mcConnected.load() == 0; }));
    control("link up");
    ASSERT_TRUE(krig::waitFor([&] { return window->devManager->mcConnected.load() == 1 && boards(2).exist; }));
    const size_t before = spanWrites();
    w.write->click();  // a click from code: its window is the button's all the same
    EXPECT_EQ(w.writeError, RuvMcGate::kUnitChanged);
    w.read->click();
    w.write->click();
    EXPECT_EQ(w.writeResult, 0);
    EXPECT_EQ(spanWrites(), before + 1);
}

// Node 1 changes while the operator's action that writes is under way (its
// question open), though the window read the node again meanwhile (a tick
// of its own): nothing is sent. Other nodes' changes stop nothing.
TEST_F(NetworkGuardTest, AChangeDuringTheOperatorsActionStopsItsWrite)
{
    struct Case {
        const char *name;
        std::string change;
        int node;
        bool sent;
    };
    const Case cases[] = {
        {"node 1 replaced", "node remove 1", 1, false},
        {"node 3 replaced", "node remove 3", 3, true},
    };
    static const char *const kBack[] = {"", "node add 1 RUV4000 192.168.10.11", "", "node add 3 RUV300 192.168.10.13"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SpanWindow w(1);
        ASSERT_NO_FATAL_FAILURE(showAndRead(w));
        w.beforeWrite = [&] {
            ASSERT_NO_FATAL_FAILURE(changeAndWait([&] { control(c.change); }, {RuvUnit::Node, c.node}));
            // Back as the same model: only the list's gap tells the change.
            control(kBack[c.node]);
            if (c.node == 1)
                control("board add 1 T0 TRUNK");
            ASSERT_TRUE(krig::waitFor([&] { return c.node == 1 ? holds(1, mcsim::kRuv4000) : node(3).exist != 0; }));
            // The window's own tick reads again while the question is open.
            bool ticked = false;
            QMetaObject::invokeMethod(
                &w,
                [&] {
                    w.readSpan();
                    ticked = true;
                },
                Qt::QueuedConnection);
            ASSERT_TRUE(krig::waitFor([&] { return ticked && w.readResult == 0; }));
        };
        const size_t before = spanWrites();
        press(w.write);
        EXPECT_EQ(spanWrites(), before + (c.sent ? 1 : 0));
        EXPECT_EQ(w.writeResult == 0, c.sent);
        if (!c.sent) {
            EXPECT_EQ(w.writeError, RuvMcGate::kUnitChanged);
        }
    }
}

// A worker's pass that names its window: its reads are the window's, and
// its writes are held to them.
TEST_F(NetworkGuardTest, AWorkersCallsBelongToTheWindowItNames)
{
    SpanWindow w(1);
    w.show();
    SPAN_CFG cfg{};
    const auto onWorker = [&](const std::function<int()> &call) {
        int result = 1, error = 0;
        std::thread worker([&] {
            RuvMcPass pass(RuvMcGate::Kind::Operator, {}, &w);
            result = call();
            error = result == 0 ? 0 : RuvMcGate::lastError();
        });
        worker.join();
        return std::pair(result, error);
    };
    const auto read = [&] { return GetSpanCfg::call(1, 0, 0, &cfg, 0); };
    const auto write = [&] { return SetSpanCfg::call(1, 0, 0, cfg); };
    ASSERT_EQ(onWorker(read).first, 0);
    ASSERT_NO_FATAL_FAILURE(changeAndWait([&] { control("board remove 1 T0"); }, {RuvUnit::Node, 1}));
    const size_t before = spanWrites();
    EXPECT_EQ(onWorker(write), std::pair(-1, RuvMcGate::kUnitChanged));
    EXPECT_EQ(spanWrites(), before);
    // The window's own write is held to the worker's read too.
    press(w.write);
    EXPECT_EQ(w.writeError, RuvMcGate::kUnitChanged);
    ASSERT_EQ(onWorker(read).first, 0);
    EXPECT_EQ(onWorker(write).first, 0);
    EXPECT_EQ(spanWrites(), before + 1);
}

// A window opened by an action counts as read from that action's start:
// what its constructor read is its own, a unit it never read counts as read
// when it opened. Shown again later without reading, it keeps what it had.
TEST_F(NetworkGuardTest, AWindowOpenedByAnActionTakesWhatTheActionRead)
{
    SpanWindow opener(0);
    opener.show();
    std::unique_ptr<SpanWindow> opened;
    QPushButton open(QStringLiteral("Open"), &opener);
    QObject::connect(&open, &QPushButton::clicked, &opener, [&] {
        opened = std::make_unique<SpanWindow>(2);
        opened->readSpan();  // its constructor's read
        opened->show();
    });
    ASSERT_NO_FATAL_FAILURE(changeAndWait([&] { control("board remove 2 T1"); }, {RuvUnit::Node, 2}));
    press(&open);
    ASSERT_TRUE(opened && opened->readResult == 0);
    const size_t before = spanWrites();
    press(opened->write);
    EXPECT_EQ(opened->writeResult, 0) << "a window opened after the change read what it shows";
    EXPECT_EQ(spanWrites(), before + 1);

    // Hidden, node 2 changes, shown again without a read: its write waits.
    opened->hide();
    ASSERT_NO_FATAL_FAILURE(changeAndWait([&] { control("board add 2 T1 AG_FXO"); }, {RuvUnit::Node, 2}));
    opened->show();
    press(opened->write);
    EXPECT_EQ(opened->writeError, RuvMcGate::kUnitChanged);
    EXPECT_EQ(spanWrites(), before + 1);
}

// What the device model counts as a change of a unit, and what it does not:
// a board's state, the console's own add arriving.
TEST_F(NetworkGuardTest, TheDeviceModelCountsWhatLeftCameOrChangedModel)
{
    struct Case {
        const char *name;
        std::vector<std::string> lines;
        std::function<bool(NetworkGuardTest &)> seen;  // the model holds it
        RuvUnit unit;
        bool changes;
    };
    const Case cases[] = {
        {"a board fails", {"board set 0 C1 link_failure"},
         [](NetworkGuardTest &t) { return t.boardsOf(0).cSlotStatus[1] == mcsim::kBrdLinkFailure; }, {RuvUnit::Node, 0},
         false},
        {"and recovers", {"board set 0 C1 working"},
         [](NetworkGuardTest &t) { return t.boardsOf(0).cSlotStatus[1] == mcsim::kBrdWorking; }, {RuvUnit::Node, 0},
         false},
        {"a node removed", {"node remove 2"}, [](NetworkGuardTest &t) { return !t.node(2).exist; }, {RuvUnit::Node, 2},
         true},
        {"a node of another model", {"node add 2 RUV6000 10.9.9.3"},
         [](NetworkGuardTest &t) { return t.node(2).exist && t.node(2).type == mcsim::kRuv6000; }, {RuvUnit::Node, 2},
         true},
        {"a board removed", {"board remove 0 C1"}, [](NetworkGuardTest &t) { return t.boardsOf(0).cSlotType[1] == 255; },
         {RuvUnit::Node, 0}, true},
        // Between two polls the list shows no gap: the address tells.
        {"back as the same model at another address", {"node remove 2", "node add 2 RUV6000 10.9.9.4"},
         [](NetworkGuardTest &t) { return QLatin1String(t.node(2).ip) == QLatin1String("10.9.9.4"); }, {RuvUnit::Node, 2},
         true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const quint64 before = RuvNetworkChanges::changedAt(c.unit);
        const quint64 others = RuvNetworkChanges::changedAt({RuvUnit::Node, 1});
        for (const std::string &line : c.lines)
            control(line);
        ASSERT_TRUE(krig::waitFor([&] { return c.seen(*this); }));
        EXPECT_EQ(RuvNetworkChanges::changedAt(c.unit) > before, c.changes);
        EXPECT_EQ(RuvNetworkChanges::changedAt({RuvUnit::Node, 1}), others) << "node 1 changed nothing";
    }

    // The console's own add: its window goes on to set the node up, and
    // its arrival in the list changes nothing.
    SpanWindow w(5);
    w.show();
    int added = 1;
    QPushButton add(QStringLiteral("Add"), &w);
    QObject::connect(&add, &QPushButton::clicked, &w, [&] {
        added = RuvMcGated<&OAM_mc_addnode, RuvMcRole::Create>::call(5, "10.9.9.6", mcsim::kRuv4000, nullptr);
    });
    press(&add);
    ASSERT_EQ(added, 0);
    const quint64 addedAt = RuvNetworkChanges::changedAt({RuvUnit::Node, 5});
    ASSERT_TRUE(krig::waitFor([&] { return node(5).exist; }));
    EXPECT_EQ(RuvNetworkChanges::changedAt({RuvUnit::Node, 5}), addedAt);
    EXPECT_FALSE(RuvNetworkChanges::gone({RuvUnit::Node, 5}));

    // The console's own new address for a node is no change either.
    int moved = 1;
    QObject::connect(&add, &QPushButton::clicked, &w, [&] {
        moved = RuvMcGated<&OAM_mc_modifynodeip, RuvMcRole::Write>::call(5, "10.9.9.7", "255.255.255.0");
    });
    press(&add);
    ASSERT_EQ(moved, 0);
    ASSERT_TRUE(krig::waitFor([&] { return QLatin1String(node(5).ip) == QLatin1String("10.9.9.7"); }));
    EXPECT_EQ(RuvNetworkChanges::changedAt({RuvUnit::Node, 5}), addedAt);
}

// PRD and M3GC units replaced between two lists by one at another address
// (the lists refused meanwhile, so no gap is seen): each is a change.
TEST_F(NetworkGuardTest, AUnitBackAtAnotherAddressIsAnotherUnit)
{
    struct Case {
        const char *word;   // mcsim's
        const char *listMt; // the list's request
        RuvUnit unit;
        std::function<MODULE_INFO(NetworkGuardTest &)> record;
    };
    const Case cases[] = {
        {"prd", "1477", {RuvUnit::Prd, 3}, [](NetworkGuardTest &t) { return t.prd(3); }},
        {"m3gc", "1484", {RuvUnit::M3gc, 3},
         [](NetworkGuardTest &t) { return t.m3gc(3); }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.word);
        const std::string w = c.word;
        control(w + " add 3 10.8.8.1 7000");
        ASSERT_TRUE(krig::waitFor([&] { return c.record(*this).exist != 0; }, 20000));
        const quint64 before = RuvNetworkChanges::changedAt(c.unit);
        control(std::string("refuse ") + c.listMt + " 7 always");
        // Every list asked from now on is refused: the next one answered shows the replacement.
        const size_t asked = received(static_cast<uint16_t>(std::stoi(c.listMt, nullptr, 16)));
        ASSERT_TRUE(krig::waitFor([&] {
            return received(static_cast<uint16_t>(std::stoi(c.listMt, nullptr, 16))) > asked;
        }, 20000));
        control(w + " remove 3");
        control(w + " add 3 10.8.8.2 7000");
        control("unscript");
        ASSERT_TRUE(krig::waitFor([&] { return QLatin1String(c.record(*this).ip) == QLatin1String("10.8.8.2"); }, 20000));
        EXPECT_GT(RuvNetworkChanges::changedAt(c.unit), before);
        control(w + " remove 3");
    }
}

// A form whose writes are held to its own fill: a form of one node that
// reads its span configuration in its fill and writes it back.
class HeldSpanForm : public QWidget {
public:
    explicit HeldSpanForm(int node) : reads(this), node_(node) { setWindowTitle(QStringLiteral("Held")); }

    int fill()
    {
        RuvFormReads::Filling filling(reads);
        return GetSpanCfg::call(node_, 0, 0, &cfg_, 0);
    }
    // A read the form makes outside its fill (a poll, a status read).
    int poll() { return GetSpanCfg::call(node_, 0, 1, &other_, 0); }
    int write(const std::function<void()> &inside = {})
    {
        RuvWriteHold hold(reads);
        if (inside)
            inside();
        const int r = SetSpanCfg::call(node_, 0, 0, cfg_);
        error = r == 0 ? 0 : RuvMcGate::lastError();
        return r;
    }

    RuvFormReads reads;
    int error = 0;

private:
    int node_;
    SPAN_CFG cfg_{};
    SPAN_CFG other_{};
};

// The write goes to node 1 only after the read that fills what it carries:
// a poll, a read inside the write, a read on a timer during the fill (a
// box's event loop) never renew it; the fill does.
TEST_F(NetworkGuardTest, AHeldWriteWaitsForTheReadThatFillsIt)
{
    struct Case {
        const char *name;
        // After the change: what the form reads before its write; the read inside the write.
        std::function<void(HeldSpanForm &)> before;
        bool readInsideWrite;
        bool sent;
    };
    const Case cases[] = {
        {"nothing read", [](HeldSpanForm &) {}, false, false},
        {"a poll answered 0", [](HeldSpanForm &f) { ASSERT_EQ(f.poll(), 0); }, false, false},
        {"a read inside the write", [](HeldSpanForm &) {}, true, false},
        {"a fill whose read comes on a timer in its event loop",
         [](HeldSpanForm &f) {
             RuvFormReads::Filling filling(f.reads);
             int polled = 1;
             QTimer::singleShot(0, &f, [&] { polled = f.poll(); });
             ASSERT_TRUE(krig::waitFor([&] { return polled == 0; }));
         },
         false, false},
        {"the form's own fill", [](HeldSpanForm &f) { ASSERT_EQ(f.fill(), 0); }, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        HeldSpanForm form(1);
        form.show();
        ASSERT_EQ(form.fill(), 0);
        ASSERT_NO_FATAL_FAILURE(changeAndWait([&] { control("board add 1 T1 TRUNK"); }, {RuvUnit::Node, 1}));
        EXPECT_TRUE(krig::waitFor([&] { return form.windowTitle().contains(QLatin1String("node 1 changed")); }))
            << form.windowTitle().toStdString();
        ASSERT_NO_FATAL_FAILURE(c.before(form));
        const size_t before = spanWrites();
        const int r = form.write([&] {
            if (c.readInsideWrite) {
                ASSERT_EQ(form.poll(), 0);
            }
        });
        EXPECT_EQ(r == 0, c.sent);
        EXPECT_EQ(spanWrites(), before + (c.sent ? 1 : 0));
        if (!c.sent) {
            EXPECT_EQ(form.error, RuvMcGate::kUnitChanged);
        } else {
            EXPECT_TRUE(krig::waitFor([&] { return form.windowTitle() == QLatin1String("Held"); }))
                << form.windowTitle().toStdString();
        }
        control("board remove 1 T1");
        ASSERT_TRUE(krig::waitFor([&] { return boardsOf(1).tSlotType[1] == 255; }));
    }
}

// A worker writes with the stamp its window had when the run began; a unit
// replaced between two polls by one of the same model is refused too.
TEST_F(NetworkGuardTest, AWorkersWritesAreHeldToItsRunsStart)
{
    HeldSpanForm form(2);
    form.show();
    ASSERT_EQ(form.fill(), 0);
    const RuvFormReads::Stamp atStart = form.reads.stamp();
    const auto writeOnWorker = [&](const RuvFormReads::Stamp &stamp) {
        int result = 1, error = 0;
        std::thread worker([&] {
            RuvWriteHold hold(stamp);
            SPAN_CFG cfg{};
            result = SetSpanCfg::call(2, 0, 0, cfg);
            error = result == 0 ? 0 : RuvMcGate::lastError();
        });
        worker.join();
        return std::pair(result, error);
    };
    ASSERT_NO_FATAL_FAILURE(changeAndWait(
        [&] {
            control("node remove 2");
            control("node add 2 RUV1000 10.9.9.12");
        },
        {RuvUnit::Node, 2}));
    const size_t before = spanWrites();
    EXPECT_EQ(writeOnWorker(atStart), std::pair(-1, RuvMcGate::kUnitChanged));
    EXPECT_EQ(spanWrites(), before);
    ASSERT_TRUE(krig::waitFor([&] { return node(2).exist != 0; }));
    control("board add 2 T0 TRUNK");
    ASSERT_TRUE(krig::waitFor([&] { return boardsOf(2).tSlotType[0] == 5; }));
    ASSERT_EQ(form.fill(), 0);
    EXPECT_EQ(writeOnWorker(form.reads.stamp()).first, 0);
    EXPECT_EQ(spanWrites(), before + 1);
}

// The units a request names inside it are held as its first one: a circuit
// group's trunk node, a reset or blocking list's entries.
TEST_F(NetworkGuardTest, TheUnitsInsideARequestAreHeld)
{
    HeldSpanForm form(0);
    form.show();
    ASSERT_EQ(form.fill(), 0);
    ASSERT_NO_FATAL_FAILURE(changeAndWait([&] { control("board add 1 T1 TRUNK"); }, {RuvUnit::Node, 1}));
    const BRD_VALUE ss7{0, 3, 0, 0};
    CIC_GROUP group{1, 0, 0, 1, 31};
    CIC_GROUP_SUP sup{{2, 0, 0, 1, 31}, 0};
    CIC_GROUP_SUP supOfOne[2] = {{{2, 0, 0, 1, 31}, 0}, {{1, 0, 1, 1, 31}, 0}};
    struct Case {
        const char *name;
        std::function<int()> call;
        bool refused;
    };
    const Case cases[] = {
        {"a circuit group on node 1",
         [&] { return RuvMcGated<&OAM_ss7_setcicgrp, RuvMcRole::Write>::call(ss7, 0, 5, 100, 0, 1, 0, 0, 1, 30, 3, 0, 0); },
         true},
        {"a circuit group on node 2",
         [&] { return RuvMcGated<&OAM_ss7_setcicgrp, RuvMcRole::Write>::call(ss7, 0, 5, 100, 0, 2, 0, 0, 1, 30, 3, 0, 0); },
         false},
        {"a reset list with node 1", [&] { return RuvMcGated<&OAM_ss7_grs, RuvMcRole::Write>::call(ss7, 1, &group); }, true},
        {"a blocking list of node 2", [&] { return RuvMcGated<&OAM_ss7_cgb, RuvMcRole::Write>::call(ss7, 1, &sup); }, false},
        {"an unblocking list, its second entry node 1",
         [&] { return RuvMcGated<&OAM_ss7_cgu, RuvMcRole::Write>::call(ss7, 2, supOfOne); }, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RuvWriteHold hold(form.reads);
        const int r = c.call();
        if (c.refused) {
            EXPECT_EQ(r, -1);
            EXPECT_EQ(RuvMcGate::lastError(), RuvMcGate::kUnitChanged);
            EXPECT_EQ(RuvNetworkChanges::refused(), (RuvUnit{RuvUnit::Node, 1}));
        } else {
            EXPECT_FALSE(RuvMcGate::lastCallRefused()) << r;
        }
    }
}

}  // namespace

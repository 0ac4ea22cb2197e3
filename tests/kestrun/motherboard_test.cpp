// The mother-board dialogs and their general, users and clock priority
// tabs, against the stand-in MC and a stand-in node dialog.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/ruvnetworkchanges.h"
#include "box_rig.h"
#include "cell_rig.h"
#include "chassis_rig.h"
#include "language_rig.h"
#include "board_model.h"
#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruvsubboardroutepathtablewidget.h"
#include "fake_node_context.h"
#include "families.h"
#include "maintenance/ruvgetnet1configthread.h"
#include "mc_rig.h"
#include "mother/motherboardrcsptcfgframe.h"
#include "mother/mothergeneraltab.h"
#include "mother/mothermbusertab.h"
#include "mother/motherrcspttab.h"
#include "mother/ruv1000motherbrdcfgdlg.h"
#include "mother/ruv4000motherbrdcfgdlg.h"
#include "mother/ruv6000motherbrdcfgdlg.h"
#include "mother/ruvmotherboarduserinformationtablewidget.h"
#include "mother/ruvmotherbrdrcspttablewidget.h"
#include "mother/ruvmotherbrdrcspttreewidget.h"
#include "mother/ruvmotherbrdrcspttreewidgetitem.h"
#include "oammainwindow.h"
#include "params_model.h"
#include "ruv.h"
#include "report_rig.h"
#include "ruvresetboardcontext.h"
#include "runtime/scramble.h"
#include "widgets/pinghost.h"
#include "widgets/ruvformreads.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvsquarepanel.h"

namespace {


class MotherBoardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The reset clock is held at one constant value, so nothing that depends on it can change
        // while a test runs. TearDown hands back an empty function to end that.
        setResetClock([] { return 1'700'000'000u; });
        registry = std::make_unique<RuvResetBoardContext>();
        // A fatal assertion inside a helper returns from that helper alone. The wrapper makes
        // SetUp stop as well, instead of filling a node that the console never reached.
        ASSERT_NO_FATAL_FAILURE(console.start(rig, "motherboard", &hiddenParent));
        change([](mcsim::Node &n) {
            // Board 0 of type 0 is the entry the tests later read back with OAM_com_getsntpparm
            // and OAM_com_getnet2cfg. The tests compare with these exact values: the interval 60
            // is expected as "60" and the two routes as a table size of "2".
            mcsim::BoardSettings &mb = mcsim::BoardSettingsOf(n.boardCtl, krig::kDemoNode, 0, 0);
            mb.hdVer = "HW1.2";
            mb.fwVer = "FW3.4";
            mb.serial = "SN0001";
            mb.sntpServer = "192.0.2.123";
            mb.sntpInterval = 60;
            mb.net2Ip = "192.0.2.10";
            mb.net2Mask = "255.255.255.0";
            mb.routes = {{"203.0.113.0", "192.0.2.1"}, {"198.51.100.0", "192.0.2.254"}};
        });
    }
    void TearDown() override
    {
        // A test's pinger may hold references to that test's locals, which are gone by now, so it
        // is dropped before anything else here runs.
        setPinger({});
        // A dialog's execute() can leave the net 1 reader thread busy. It must be idle before the
        // console is stopped, or it would still be reading over a link that is being taken down.
        EXPECT_TRUE(krig::waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }, krig::kDeadlineMs));
        console.stop();
        registry.reset();
        setResetClock({});
    }

    // The assertion ends this helper and marks the test as failed, but the caller carries on
    // unless it wraps the call in ASSERT_NO_FATAL_FAILURE.
    void change(const std::function<void(mcsim::Node &)> &fn) { ASSERT_TRUE(rig.mc.network().updateNode(krig::kDemoNode, fn)); }
    // Counts what the MC has received of one message type since recording began, not since the
    // last call. Tests therefore either expect a plain 0 or take the count before a step and
    // compare the difference.
    size_t received(uint16_t mt) const
    {
        mcsim::Match match;
        match.kind = mcsim::RecordKind::Received;
        match.mt = mt;
        return rig.mc.recorder().count(match);
    }
    // Makes the MC answer ret to the next requests of type mt, once by default. A test that
    // scripts one refusal can then repeat the same read and see it succeed without clearing
    // anything.
    void script(uint16_t mt, int16_t ret, int32_t times = 1)
    {
        mcsim::Script s;
        s.mt = mt;
        s.ret = ret;
        s.times = times;
        rig.mc.script(s);
    }
    // Replaces the node's whole user list; nothing is appended. Every user gets priority 2, and
    // the password is stored scrambled, as the MC keeps it, so that reading it back through the
    // console gives the plain text again. A password must fit in kFieldSize bytes, because the
    // copy does not check its length.
    void setUsers(const std::vector<std::pair<std::string, std::string>> &users)
    {
        change([&](mcsim::Node &n) {
            n.users.clear();
            for (const auto &[name, pwd] : users) {
                mcsim::DevUser u;
                u.name = name;
                uint8_t field[pwdscramble::kFieldSize] = {};
                // The field starts zeroed so the bytes after a short password are defined before
                // Scramble works on the field in place.
                std::copy(pwd.begin(), pwd.end(), field);
                pwdscramble::Scramble(field);
                std::copy(std::begin(field), std::end(field), u.pwd.begin());
                u.priority = 2;
                n.users.push_back(u);
            }
        });
    }
    std::vector<std::string> userNames()
    {
        std::vector<std::string> out;
        change([&](mcsim::Node &n) {
            for (const auto &u : n.users)
                out.push_back(u.name);
        });
        return out;
    }
    // Writes the clock list, the configured source and the source in use straight into the node.
    // The list may have at most OAM_MB_RCSPT_SIZE codes.
    void setRcspt(const std::vector<uint8_t> &codes, uint8_t configured, uint8_t inUse)
    {
        change([&](mcsim::Node &n) {
            // Cleared first, so a list shorter than the one before it leaves no old codes behind
            // its end.
            n.mb.rcspt.fill(0);
            std::copy(codes.begin(), codes.end(), n.mb.rcspt.begin());
            n.mb.rcsConfigured = configured;
            n.mb.rcs = inUse;
        });
    }
    // The node's clock list read from the MC into the table, as the dialog's
    // opening fills it (the list its changes are held to).
    void loadClockList(RuvMotherBrdRCSPTTableWidget *table)
    {
        // The guard lives until the function returns, so both the read and the table update count
        // as part of this form's fill. A read made outside such a fill would not give later
        // changes a list to be held to.
        RuvFormReads::Filling filling(table->formReads());
        uint8_t list[OAM_MB_RCSPT_SIZE];
        ASSERT_EQ(OAM_mb_getrcspt(krig::kDemoNode, list, 0), 0);
        // The node number and the codes go into rcsptInfo first, because updateRCSTableWidget
        // takes no arguments and builds its rows from what is stored there.
        table->rcsptInfo->nodeno = krig::kDemoNode;
        std::copy(std::begin(list), std::end(list), table->rcsptInfo->rcspt);
        table->updateRCSTableWidget();
    }
    // Returns the full-length array with its zero tail, which is why the expected lists in the
    // tests are resized to OAM_MB_RCSPT_SIZE before they are compared.
    std::vector<uint8_t> rcspt()
    {
        std::vector<uint8_t> out;
        change([&](mcsim::Node &n) { out.assign(n.mb.rcspt.begin(), n.mb.rcspt.end()); });
        return out;
    }

    QWidget hiddenParent;
    krig::McRig rig;
    krig::LinkedConsole console;
    std::unique_ptr<RuvResetBoardContext> registry;
    // Stands for the node that owns the dialog. It counts the holds taken on it and the calls to
    // destroy itself, which is how the open and close rules are checked.
    krig::FakeNodeContext owner{krig::kDemoNode};
};

TEST(MotherBoardStatus, TextsByCode)
{
    // The texts are pinned letter for letter. Code 255 reads the same as 0, while codes without a
    // text of their own, here 10 and 254, fall back to Unknown.
    const std::vector<std::pair<int, const char *>> texts = {
        {0, "Status> Uninstall"},       {255, "Status> Uninstall"},         {1, "Status> Link failure"},
        {2, "Status> User stoped"},     {3, "Status> Stoped"},              {4, "Status> Working"},
        {5, "Status> Boot Failure[TFFS ERROR]"}, {6, "Status> Boot Failure[LOAD APP]"},
        {7, "Status> DSP chip fatal error"},     {8, "Status> DSP chip read error"},
        {9, "Status> DSP chip read and fatal error"}, {10, "Status> Unknown"},
        {254, "Status> Unknown"}};
    for (const auto &[code, text] : texts)
        EXPECT_EQ(RuvMotherBrdCfgDlg::statusText(code), text) << code;
}

TEST_F(MotherBoardTest, ExecuteFillsTheTabsHoldsOnceAndTheLastCloseReleases)
{
    setUsers({{"admin", "adm1"}});
    setRcspt({1, 128}, 1, 128);
    Ruv6000MotherBrdCfgDlg dialog(&owner);
    EXPECT_EQ(dialog.owner(), &owner);
    // The second number is the node type, and it goes with the dialog class: the tests pass 8 for
    // the RUV6000 dialog, 3 for the RUV4000 one and 4 for the RUV1000 one.
    dialog.updateNodeNo(krig::kDemoNode, 8);
    dialog.execute();
    // Executed again while it is open, the dialog must refill its tabs without taking a second
    // hold. With two holds, the single close further down would leave the node held.
    dialog.execute();
    EXPECT_EQ(owner.hold.users(), 1);
    EXPECT_TRUE(dialog.refreshTimer()->isActive());
    EXPECT_EQ(dialog.refreshTimer()->interval(), 2000);
    EXPECT_EQ(dialog.pos(), QPoint(200, 125));
    // The demo node is node 0, which is also the number that appears as node[0] in the questions
    // of the clock list.
    EXPECT_EQ(dialog.nodeEdit()->text(), "0");

    const MB_GENERAL_INFO &info = *dialog.generalTab()->generalInfo;
    EXPECT_EQ(info.nodeno, krig::kDemoNode);
    EXPECT_EQ(info.hardwareVersionEdit->text(), "HW1.2");
    EXPECT_EQ(info.firmwareVersionEdit->text(), "FW3.4");
    EXPECT_EQ(info.serialNumberEdit->text(), "SN0001");
    EXPECT_EQ(info.sntpIpEdit->text(), "192.0.2.123");
    EXPECT_EQ(info.sntpIntervalEdit->text(), "60");
    EXPECT_EQ(info.backupIpEdit->text(), "192.0.2.10");
    EXPECT_EQ(info.backupNetmaskEdit->text(), "255.255.255.0");
    EXPECT_EQ(dialog.usersTab()->userNumberEdit->text(), "1");
    // The clock list {1, 128} gives two rows, as the zero entries that fill the rest of the list
    // get none. The user count above is the number of users, without the extra row for a new one.
    EXPECT_EQ(dialog.clockTab()->rcsptFrame->priorityTable->rowCount(), 2);
    const ROUTE_PAGE_INFO &route = *dialog.routeTab()->routePageInfo;
    EXPECT_EQ(route.routeTableSizeEdit->text(), "2");
    EXPECT_EQ(route.routeTable->routeRows().size(), 2);

    // A failed read of SNTP and second port empties their boxes.
    script(mcsim::kMtGetSntp, -1);
    // Both refusals are good for one request, so the next execute() uses them up and the one after
    // it reads normally again. That is what lets the Set buttons open at the end of this block.
    script(mcsim::kMtGetNet2Cfg, -1);
    dialog.execute();
    EXPECT_EQ(info.sntpIpEdit->text(), "");
    EXPECT_EQ(info.sntpIntervalEdit->text(), "");
    EXPECT_EQ(info.backupIpEdit->text(), "");
    EXPECT_EQ(owner.hold.users(), 1);
    // Typed into after those reads failed, neither Set opens; pressed
    // anyway, nothing reaches the MC.
    {
        krig::BoxRecorder boxes;
        info.sntpIpEdit->setText("192.0.2.200");
        info.sntpIntervalEdit->setText("30");
        info.backupIpEdit->setText("192.0.2.77");
        info.backupNetmaskEdit->setText("255.255.255.0");
        EXPECT_FALSE(dialog.generalTab()->sntpSetButton()->isEnabled());
        EXPECT_FALSE(dialog.generalTab()->backupSetButton()->isEnabled());
        // The slots are called directly to get past the disabled buttons. This shows that the
        // methods themselves refuse to write, and not merely that the buttons cannot be clicked.
        dialog.generalTab()->settingSntpParam();
        dialog.generalTab()->settingSecondIpParam();
        EXPECT_EQ(received(mcsim::kMtSetSntp) + received(mcsim::kMtSetNet2Cfg), 0u);
        EXPECT_TRUE(boxes.shown.empty());
        // Read again, both open.
        dialog.execute();
        EXPECT_TRUE(dialog.generalTab()->sntpSetButton()->isEnabled());
        EXPECT_TRUE(dialog.generalTab()->backupSetButton()->isEnabled());
    }

    // Closing stops the refresh timer, gives the hold back and asks the owner to destroy itself.
    // The second close must do none of it again, or the owner would be destroyed twice.
    dialog.close();
    EXPECT_FALSE(dialog.refreshTimer()->isActive());
    EXPECT_EQ(owner.hold.users(), 0);
    EXPECT_EQ(owner.destroySelfCount, 1);
    dialog.close();
    EXPECT_EQ(owner.destroySelfCount, 1);
}

TEST_F(MotherBoardTest, ANodeUnderResetShowsUnknownAndReadsNothing)
{
    Ruv4000MotherBrdCfgDlg dialog(&owner);
    dialog.updateNodeNo(krig::kDemoNode, 3);
    // Puts the node on the reset list, which is what the dialog consults before it reads. The
    // refresh must then show the status as unknown without asking the MC, so the three read counts
    // stay as they were.
    addResetMotherBoardInfo(krig::kDemoNode);
    const size_t before = received(mcsim::kMtGetBrdInfo) + received(mcsim::kMtGetRouteSize) +
                          received(mcsim::kMtMbGetRcsp);
    dialog.updateMoterBrdInfo();
    EXPECT_EQ(dialog.generalTab()->generalInfo->statusLabel->text(), "Status> Unknown");
    EXPECT_EQ(received(mcsim::kMtGetBrdInfo) + received(mcsim::kMtGetRouteSize) + received(mcsim::kMtMbGetRcsp),
              before);

    // Paused status polling skips the refresh altogether.
    registry.reset();
    // A fresh registry forgets the reset registered above, so that only the pause can hold the
    // next refresh back. The old one is released first so that two never exist at once.
    registry = std::make_unique<RuvResetBoardContext>();
    pauseStatusPolling();
    dialog.updateMoterBrdInfo();
    resumeStatusPolling();
    // A plain 0 also proves that the refresh under reset sent nothing. After polling resumes, one
    // refresh asks for the board information exactly once.
    EXPECT_EQ(received(mcsim::kMtGetBrdInfo), 0u);
    dialog.updateMoterBrdInfo();
    EXPECT_EQ(received(mcsim::kMtGetBrdInfo), 1u);
}

TEST_F(MotherBoardTest, RouteSizeZeroClearsWithoutARouteReadAndAFailedSizeStillReads)
{
    Ruv4000MotherBrdCfgDlg dialog(&owner);
    dialog.updateNodeNo(krig::kDemoNode, 3);
    const ROUTE_PAGE_INFO &route = *dialog.routeTab()->routePageInfo;
    struct Case {
        const char *what;
        bool routes;
        bool failSize;
        size_t routeReads;
        int rows;
        const char *sizeText;
    };
    // A size of 0 and a size that could not be read are different cases. With 0 the rows are
    // cleared and no route request is sent; after a failed read the box shows "0", yet the routes
    // are still requested and both rows appear.
    const std::vector<Case> cases = {
        {"two routes", true, false, 1, 2, "2"},
        {"none: cleared, no read", false, false, 0, 0, "0"},
        {"size read fails: routes still read", true, true, 1, 2, "0"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (!c.routes)
            change([](mcsim::Node &n) { mcsim::BoardSettingsOf(n.boardCtl, krig::kDemoNode, 0, 0).routes.clear(); });
        else
            change([](mcsim::Node &n) {
                // The routes are put back because the case before has emptied them, and the last
                // case needs two rows to show that the failed size did not stop the read.
                mcsim::BoardSettingsOf(n.boardCtl, krig::kDemoNode, 0, 0).routes = {{"203.0.113.0", "192.0.2.1"},
                                                                           {"198.51.100.0", "192.0.2.254"}};
            });
        if (c.failSize)
            script(mcsim::kMtGetRouteSize, -1);
        // The counter keeps growing over the cases, so each one compares the difference. One
        // request brings the whole route table: two rows cost a single read.
        const size_t before = received(mcsim::kMtGetRoute);
        dialog.updateMoterBrdInfo();
        EXPECT_EQ(received(mcsim::kMtGetRoute) - before, c.routeReads);
        EXPECT_EQ(route.routeTable->routeRows().size(), c.rows);
        EXPECT_EQ(route.routeTableSizeEdit->text(), c.sizeText);
        EXPECT_EQ(route.nodeNo, krig::kDemoNode);
    }
}

TEST_F(MotherBoardTest, Net1AnswersAreFilteredByNodeTypeAndTheRuv6000DebugSwitch)
{
    Ruv4000MotherBrdCfgDlg ruv4000(&owner);
    Ruv6000MotherBrdCfgDlg ruv6000(&owner);
    ruv4000.updateNodeNo(krig::kDemoNode, 3);
    ruv6000.updateNodeNo(krig::kDemoNode, 8);
    QLineEdit *ip4 = ruv4000.generalTab()->generalInfo->connectIpEdit;
    QLineEdit *ip6 = ruv6000.generalTab()->generalInfo->connectIpEdit;
    struct Case {
        // The node, board and type that an answer claims to come from, and whether the RUV4000
        // dialog should show it.
        int node, board, type;
        bool shown;
    };
    int n = 0;
    // The dialogs are set to node 0. An answer from node 1 or of type 2 is ignored, while board 5
    // of type 0 is shown, so the board number does not decide.
    for (const Case &c : {Case{1, 0, 0, false}, Case{0, 0, 2, false}, Case{0, 5, 0, true}, Case{0, 0, 0, true}}) {
        const QString ip = QStringLiteral("10.1.1.%1").arg(++n);
        // The casts give both pointers the same type. A braced list in a range-for needs one
        // common element type, and the two dialog classes are different.
        for (auto *d : {static_cast<RuvMotherBrdCfgDlg *>(&ruv4000), static_cast<RuvMotherBrdCfgDlg *>(&ruv6000)})
            d->updateCurrentNet1ConfigData(c.node, c.board, c.type, ip, 7000);
        EXPECT_EQ(ip4->text() == ip, c.shown) << n;
        EXPECT_TRUE(ip6->text().isEmpty()) << "debug switch off: " << n;
    }
    EXPECT_EQ(ruv4000.generalTab()->generalInfo->connectPortEdit->text(), "7000");

    RUVNODE_PARAM on{};
    on.ParmId = 0;
    on.Values.BrdsDbgFlag = 1;
    // The debug switch is set on the node itself, because the RUV6000 dialog gets it by reading
    // the node's parameters and has no copy a test could set.
    ASSERT_EQ(OAM_mc_setnodeparms(krig::kDemoNode, 1, &on, nullptr), 0);
    // Hidden, the RUV6000 dialog does not read the node's parameter list.
    const size_t reads = received(mcsim::kMtGetNodeParms);
    ruv6000.updateCurrentNet1ConfigData(0, 0, 0, "10.1.1.9", 7001);
    EXPECT_TRUE(ip6->text().isEmpty());
    EXPECT_EQ(received(mcsim::kMtGetNodeParms), reads);
    ruv6000.show();
    ruv6000.updateCurrentNet1ConfigData(0, 0, 0, "10.1.1.9", 7001);
    EXPECT_EQ(ip6->text(), "10.1.1.9");
    // Exactly one more parameter read: the visible dialog checks the switch when the answer
    // arrives and then shows the address.
    EXPECT_EQ(received(mcsim::kMtGetNodeParms), reads + 1);
    ruv6000.hide();

    // Through the reader: the mcsim default of the node's mother board.
    ruv4000.execute();
    ASSERT_TRUE(krig::waitFor([&] { return ip4->text() == "192.168.10.10"; }, krig::kDeadlineMs));
    EXPECT_EQ(ruv4000.generalTab()->generalInfo->connectPortEdit->text(), "9000");
    // The net 1 mask comes through a call of its own and fills a separate box, after the address
    // and port are already shown.
    ruv4000.updateNet1Mask("255.255.0.0");
    EXPECT_EQ(ruv4000.generalTab()->connectNetmaskEdit()->text(), "255.255.0.0");
    ruv4000.close();
}

TEST_F(MotherBoardTest, TabOrderAndTitlesHoldOverALanguageChange)
{
    // The same class serves both the RUV300 and the RUV1000; the type passed to the constructor, 5
    // or 4, picks the title.
    Ruv1000MotherBrdCfgDlg ruv300(5, &owner);
    Ruv1000MotherBrdCfgDlg ruv1000(4, &owner);
    Ruv4000MotherBrdCfgDlg ruv4000(&owner);
    Ruv6000MotherBrdCfgDlg ruv6000(&owner);
    EXPECT_EQ(ruv300.windowTitle(), "Ruv300 Mother Board Property");
    EXPECT_EQ(ruv1000.windowTitle(), "Ruv1000 Mother Board Property");
    EXPECT_EQ(ruv4000.windowTitle(), "Ruv4000 Mother Board Property");
    EXPECT_EQ(ruv6000.windowTitle(), "Ruv6000 Mother Board Property");
    EXPECT_EQ(ruv1000.minimumWidth(), 780);
    EXPECT_EQ(ruv6000.minimumWidth(), 700);
    EXPECT_EQ(ruv6000.generalTab()->metaObject()->className(), std::string("Ruv6000MotherGeneralTab"));

    ruv1000.updateNodeNo(2, 4);
    ASSERT_NE(ruv1000.fxoPage(), nullptr);
    RuvAgStatinfoPage *fxo = ruv1000.fxoPage();
    // Setting the same node again must keep the existing analog page. The pointer is compared, so
    // a page that was rebuilt with equal contents would fail as well.
    ruv1000.updateNodeNo(2, 4);
    EXPECT_EQ(ruv1000.fxoPage(), fxo);

    // The titles as the current language gives them.
    const auto tr = [](std::initializer_list<const char *> sources) {
        QStringList out;
        for (const char *s : sources)
            out << krig::Chinese::text("RuvMotherBrdCfgDlg", s);
        return out;
    };
    // Reads the titles from the tab bar at the moment of the call, so the same lambda serves
    // before and after the language changes.
    auto titles = [](const RuvMotherBrdCfgDlg &d) {
        QStringList out;
        for (int i = 0; i < d.tabWidget()->count(); ++i)
            out << d.tabWidget()->tabText(i);
        return out;
    };
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    // The first round runs before the translator is switched on and the second after it. Expected
    // and actual titles could agree even if nothing had been translated, so the check after the
    // loop makes sure that the first title is no longer the English one.
    for (int round = 0; round < 2; ++round) {
        const QStringList base = tr({"General", "IP Route Info", "MB User", "RCSPT", "MB Statistics Info", "Ping"});
        EXPECT_EQ(titles(ruv6000), base);
        const QStringList withAnalog = base + tr({"FXO Statistics Info", "FXS Statistics Info"});
        EXPECT_EQ(titles(ruv1000), withAnalog);
        EXPECT_EQ(ruv6000.tabWidget()->widget(0), ruv6000.generalTab());
        chinese.on();
    }
    EXPECT_NE(titles(ruv6000).first(), QStringLiteral("General"));
}

// ---- general tab ----------------------------------------------------------------------

TEST_F(MotherBoardTest, GeneralTabSetsSntpAndBackupIpAndRegistersEveryReset)
{
    // The tab is used without its dialog, so the node, the board and the marks that say what was
    // read must be set by hand before a write can go out.
    MotherGeneralTab tab;
    MB_GENERAL_INFO &info = *tab.generalInfo;
    info.nodeno = krig::kDemoNode;
    info.brdno = 0;
    info.brdtype = 0;
    // As the dialog's fill left them: read, and the node read.
    tab.setSettingsRead(true, true);
    tab.formReads().markRead({RuvUnit::Node, krig::kDemoNode});
    info.sntpIpEdit->setText("192.0.2.200");
    // An empty interval (its read failed) is nothing to write: Set waits.
    info.sntpIntervalEdit->setText("");
    krig::BoxRecorder boxes;
    EXPECT_FALSE(tab.sntpSetButton()->isEnabled());
    // A click on a disabled button does nothing in Qt, so neither a box nor a message may follow.
    tab.sntpSetButton()->click();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(received(mcsim::kMtSetSntp), 0u);
    info.sntpIntervalEdit->setText("30");
    tab.sntpSetButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Info: success to setting sntp parameters");
    char server[32] = {};
    int32_t interval = -1;
    // Reads the values back from the MC instead of relying on the box, which only says that the
    // write was answered well.
    ASSERT_EQ(OAM_com_getsntpparm(krig::kDemoNode, 0, 0, server, &interval, 0), 0);
    EXPECT_STREQ(server, "192.0.2.200");
    EXPECT_EQ(interval, 30);

    struct Case {
        const char *what;
        bool forced;
        int pingAnswer;
        const char *typed;
        const char *box;
    };
    const std::vector<Case> cases = {
        {"not forced: no check", false, 0, "192.0.2.77", "Info: success to setting backup ip parameters"},
        {"forced, answering stranger", true, 0, "192.0.2.78", "Error: set backup ip failure, ip address has exist !"},
        {"forced, its own present address", true, 0, "192.0.2.77", "Info: success to setting backup ip parameters"},
        {"forced, silent address", true, -1, "192.0.2.79", "Info: success to setting backup ip parameters"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The answer 0 means that something replied at the address and -1 that nothing did. The
        // lambda refers to the current case, so it is valid for this round only and is replaced in
        // the next one.
        setPinger([&](const char *) { return c.pingAnswer; });
        tab.forcedSettingCheckBox()->setChecked(c.forced);
        info.backupIpEdit->setText(c.typed);
        info.backupNetmaskEdit->setText("255.255.255.0");
        boxes.shown.clear();
        tab.backupSetButton()->click();
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, c.box);
    }
    char ip[32] = {}, mask[32] = {};
    ASSERT_EQ(OAM_com_getnet2cfg(krig::kDemoNode, 0, 0, ip, mask, 0), 0);
    EXPECT_STREQ(ip, "192.0.2.79");

    // A board the dialog has not read is not reset.
    boxes.shown.clear();
    EXPECT_FALSE(tab.resetButton()->isEnabled());
    tab.resetMotherBoard();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(received(mcsim::kMtMbResetHd), 0u);

    // The reset is registered whatever the MC answers.
    tab.setBoardRead(true);
    // The MC refuses the reset and the operator gets a warning, yet the node still goes on the
    // reset list: one press gives one entry.
    script(mcsim::kMtMbResetHd, -1);
    tab.resetButton()->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(resetMotherBoardInfoList().size(), 1);
}

// ---- users tab --------------------------------------------------------------------------

TEST_F(MotherBoardTest, UserTableRowsFollowTheListAndGrowToTheCap)
{
    struct Case {
        int users;
        int rowsAfterRead;
    };
    // Each list gets one extra row for a new user, marked "*". With 20 users that makes 21 rows,
    // so one more row reaches the cap of 22.
    for (const Case &c : {Case{0, 1}, Case{5, 6}, Case{20, 21}}) {
        SCOPED_TRACE(c.users);
        std::vector<std::pair<std::string, std::string>> list;
        for (int i = 0; i < c.users; ++i)
            list.push_back({"user" + std::to_string(i), "pw" + std::to_string(i)});
        setUsers(list);
        MotherMbUserTab tab;
        tab.updateMbUser(krig::kDemoNode);
        QTableWidget *table = tab.userTable;
        EXPECT_EQ(tab.userNumberEdit->text(), QString::number(c.users));
        ASSERT_EQ(table->rowCount(), c.rowsAfterRead);
        const int last = table->rowCount() - 1;
        EXPECT_EQ(static_cast<RuvSquarePanelForDisplayText *>(table->cellWidget(last, 0))->label()->text(), "*");
        // The new user's priority starts as "0", and saving it as it stands would store 0.
        EXPECT_EQ(table->item(last, 3)->text(), "0");
        if (c.users > 0) {
            EXPECT_EQ(table->item(0, 1)->text(), "user0");
            EXPECT_FALSE(table->item(0, 1)->flags() & Qt::ItemIsEditable);
            EXPECT_TRUE(table->item(0, 2)->flags() & Qt::ItemIsEditable);
            // The password is kept for comparing but never shown.
            EXPECT_EQ(table->item(0, 2)->text(), "pw0");
            auto *delegate = qobject_cast<QStyledItemDelegate *>(table->itemDelegateForColumn(2));
            ASSERT_NE(delegate, nullptr);
            // Eight stars stand for the three characters of "pw0", so the display does not give
            // away the length. The item itself keeps the plain text, because Save compares it to
            // find out which passwords were changed.
            EXPECT_EQ(delegate->displayText(table->item(0, 2)->text(), QLocale()), "********");
        }
        // Pressing the last row adds one empty row (the row above is the
        // last user, or row 0 alone); the next press waits for that row to
        // be filled; 22 rows at most.
        for (int press = 0; press < 3; ++press)
            tab.cellPressedProc(table->rowCount() - 1, 0);
        // Three presses add one row. Starting with no users this gives 2 rows, with 5 users 7, and
        // with 20 users 22, which is the cap.
        EXPECT_EQ(table->rowCount(), std::min(c.rowsAfterRead + 1, MotherMbUserTab::kPoolRows));
    }
}

TEST_F(MotherBoardTest, UsersAreAddedGivenNewPasswordsAndDeletedWithOneSummary)
{
    setUsers({{"alice", "a1"}, {"bob", "b1"}});
    MotherMbUserTab tab;
    tab.updateMbUser(krig::kDemoNode);
    QTableWidget *table = tab.userTable;
    ASSERT_EQ(table->rowCount(), 3);
    table->item(2, 1)->setText("carol");
    table->item(2, 2)->setText("secret7");
    // Cut down to a byte, 258 would become 2, which is a valid priority. The value has to be
    // refused as typed, or a number the operator never entered would be saved.
    table->item(2, 3)->setText("258");  // no byte: Save waits
    table->item(1, 2)->setText("newpw");  // bob's new password
    EXPECT_FALSE(tab.saveButton->isEnabled());
    krig::BoxRecorder boxes;
    tab.saveSettingBntProc();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(received(mcsim::kMtAddUser), 0u);
    table->item(2, 3)->setText("2");
    ASSERT_TRUE(tab.saveButton->isEnabled());
    tab.saveButton->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    // The lines follow the table's rows, bob in row 1 before carol in row 2, and share one box.
    // Alice was not touched and is not mentioned.
    EXPECT_EQ(boxes.shown[0].text, "Info: modify MB user(bob)success !\nInfo: add MB user(carol)success !\n");
    EXPECT_EQ(userNames(), (std::vector<std::string>{"alice", "bob", "carol"}));
    // Saving reads the list again: three users and a fresh row for the next one.
    EXPECT_EQ(table->rowCount(), 4);
    USER_TEXT carol{};
    ASSERT_EQ(OAM_mb_getuserinfo(krig::kDemoNode, "carol", &carol, 0, 0), 0);
    EXPECT_EQ(carol.priority, 2);
    USER_TEXT bob{};
    ASSERT_EQ(OAM_mb_getuserinfo(krig::kDemoNode, "bob", &bob, 0, 0), 0);
    EXPECT_STREQ(bob.password, "newpw");

    // Unchanged passwords send nothing; a refused add is reported by name.
    table->item(3, 1)->setText("dave");
    // Eight characters, one more than "secret7", which was accepted above.
    table->item(3, 2)->setText("toolong8");
    boxes.shown.clear();
    tab.saveButton->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_TRUE(boxes.shown[0].text.startsWith("Error: some MB user changes were not saved!\nFailed: add MB "
                                               "user(dave) ("))
        << boxes.shown[0].text.toStdString();
    // Neither an accepted nor a refused password may appear in a box, as its text is open to
    // anyone who can see the screen.
    for (const auto &box : boxes.shown)
        for (const char *pwd : {"toolong8", "newpw", "secret7", "a1"})
            EXPECT_FALSE(box.text.contains(pwd)) << pwd;

    // Delete acts on the rows selected (here by the mouse, and one more).
    tab.userTable->selectRow(0);
    // The table notes its selected rows when the mouse button is released, so a release is sent by
    // hand after selectRow. Without it selectedRows would not hold row 0.
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &release);
    tab.userTable->selectedRows.append(2);
    boxes.shown.clear();
    tab.deleteButton->click();
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].text, "Warning: confirm to do this ?");
    EXPECT_EQ(boxes.shown[1].text, "Info: delete MB user(alice)success !\nInfo: delete MB user(carol)success !\n");
    EXPECT_EQ(userNames(), (std::vector<std::string>{"bob"}));
    // Bob and the row for a new user are left.
    EXPECT_EQ(table->rowCount(), 2);
}

// Delete acts on the rows the keys selected, not those of the last click.
TEST_F(MotherBoardTest, DeleteActsOnTheUsersTheKeysSelected)
{
    setUsers({{"alice", "a1"}, {"bob", "b1"}, {"carol", "c1"}});
    MotherMbUserTab tab;
    tab.updateMbUser(krig::kDemoNode);
    // Shown, as the operator's window is: the view lays out its cell widgets.
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    RuvMotherBoardUserInformationTableWidget *table = tab.userTable;
    ASSERT_EQ(table->rowCount(), 4);
    // Alice chosen by the mouse ...
    table->setCurrentCell(0, 1);
    table->selectRow(0);
    QMouseEvent release(QEvent::MouseButtonRelease, QPoint(1, 1), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(table->viewport(), &release);
    // Makes sure that the click was noted, so the first case below means something: a delete that
    // used the noted rows would remove alice instead of bob.
    ASSERT_EQ(table->selectedRows, QList<int>{0});
    krig::BoxRecorder boxes;
    struct Case {
        const char *what;
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        std::vector<std::string> left;
    };
    // ... then the keys move on.
    for (const Case &c : {Case{"Down: bob", Qt::Key_Down, Qt::NoModifier, {"alice", "carol"}},
                          Case{"Ctrl+A: every user", Qt::Key_A, Qt::ControlModifier, {}}}) {
        SCOPED_TRACE(c.what);
        table->setFocus();
        // Down moves from row 0 to row 1, which is bob. In the next round Ctrl+A also selects the
        // row for a new user, which holds no user and must not get in the way.
        QTest::keyClick(table, c.key, c.mods);
        boxes.shown.clear();
        tab.deleteButton->click();
        EXPECT_EQ(userNames(), c.left);
    }
}

// Delete tells what it did through one box: success only when every user
// chosen was deleted; a refusal (a positive code or -1) names what was
// deleted and what failed with the MC's reason; nothing chosen, or only a
// new row whose name was typed, sends nothing and is no success.
TEST_F(MotherBoardTest, DeleteSaysWhatWasDeletedAndWhatFailedAndNeverSuccessWithoutADelete)
{
    struct Case {
        const char *name;
        QList<int> rows;          // selected; row 3 is the new user's row
        // Counted from 0 over the delete requests of one press: 1 lets the first through and
        // refuses the second.
        int refused;              // which delete the MC refuses (-1: none)
        int16_t code;
        MsgBoxKind box;
        std::vector<QString> says;  // in the box, in this order
        size_t sent;
        std::vector<std::string> left;
    };
    const Case cases[] = {
        {"every delete answered 0", {0, 2}, -1, 0, MsgBoxKind::Info,
         {"Info: delete MB user(alice)success !\nInfo: delete MB user(carol)success !\n"}, 2, {"bob"}},
        {"the second refused with 7", {0, 1, 2}, 1, 7, MsgBoxKind::Error,
         {"Error: some MB users were not deleted!", "Written: delete MB user(alice), delete MB user(carol)",
          "Failed: delete MB user(bob) (" + errorText(7) + ")"},
         3, {"bob"}},
        {"the only one refused with -1", {1}, 0, -1, MsgBoxKind::Error,
         {"Error: some MB users were not deleted!", "Failed: delete MB user(bob) (" + errorText(-1) + ")"}, 1,
         {"alice", "bob", "carol"}},
        {"nothing selected", {}, -1, 0, MsgBoxKind::Info, {"Nothing to write"}, 0, {"alice", "bob", "carol"}},
        {"a new row named as a user", {3}, -1, 0, MsgBoxKind::Info, {"Nothing to write"}, 0,
         {"alice", "bob", "carol"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the refusals of earlier cases. The control call answers with a text, and rfind
        // with position 0 checks that it begins with "ok".
        ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
        setUsers({{"alice", "a1"}, {"bob", "b1"}, {"carol", "c1"}});
        MotherMbUserTab tab;
        tab.updateMbUser(krig::kDemoNode);
        ASSERT_EQ(tab.userTable->rowCount(), 4);
        // The new row carries the name of a real user. A delete that went by the typed name alone
        // would remove alice, so the last case proves that this row is left out.
        tab.userTable->item(3, 1)->setText("alice");
        if (c.refused >= 0) {
            mcsim::Script s;
            s.mt = mcsim::kMtDelUser;
            // The script lets this many requests pass before it refuses one. In the second case
            // alice is deleted, bob is refused and carol is still deleted, so one refusal does not
            // end the run and three requests are sent.
            s.skip = static_cast<uint32_t>(c.refused);
            s.times = 1;
            s.ret = c.code;
            rig.mc.script(s);
        }
        tab.userTable->selectedRows = c.rows;
        const size_t before = received(mcsim::kMtDelUser);
        krig::BoxRecorder boxes;
        tab.deleteBntProc();
        EXPECT_EQ(received(mcsim::kMtDelUser) - before, c.sent);
        EXPECT_EQ(userNames(), c.left);
        // There are two boxes even when nothing was selected: the question comes first, and what
        // there is to delete is told afterwards.
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[0].text, "Warning: confirm to do this ?");
        EXPECT_EQ(boxes.shown[1].kind, c.box);
        const QString text = boxes.shown[1].text;
        EXPECT_TRUE(krig::saysInOrder(text, c.says));
        if (c.box != MsgBoxKind::Info) {
            EXPECT_FALSE(text.contains("success")) << text.toStdString();
        }
    }
}

// The list read refused: no row of the earlier opening stays, nothing can be
// deleted or saved; a priority cell takes a byte only, as typed.
TEST_F(MotherBoardTest, AUserListThatWasNotReadShowsNoRowAndWritesNothing)
{
    setUsers({{"alice", "a1"}, {"bob", "b1"}});
    MotherMbUserTab tab;
    tab.updateMbUser(krig::kDemoNode);
    QTableWidget *table = tab.userTable;
    ASSERT_EQ(table->rowCount(), 3);
    ASSERT_TRUE(tab.deleteButton->isEnabled());

    // Typed into the new user's priority: what leaves a byte is refused.
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    table->setCurrentItem(table->item(2, 3));
    table->editItem(table->item(2, 3));
    // editItem opens the editor inside the view and gives it the focus, so the focus widget is the
    // way to reach it.
    auto *editor = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("300"));
    // The third digit would make 300, which is more than 255, so that key is dropped and 30
    // remains. In the same way the minus sign below is refused and the 1 after it is taken.
    EXPECT_EQ(editor->text(), QStringLiteral("30"));
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("-1"));
    EXPECT_EQ(editor->text(), QStringLiteral("1"));
    // Escape closes the editor without storing its text, so no half-typed value is left for the
    // steps that follow.
    QTest::keyClick(editor, Qt::Key_Escape);

    ASSERT_EQ(rig.control("refuse 1441 -301").rfind("ok", 0), 0u);
    tab.updateMbUser(krig::kDemoNode);
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_TRUE(tab.userNumberEdit->text().isEmpty());
    EXPECT_FALSE(tab.deleteButton->isEnabled());
    EXPECT_FALSE(tab.saveButton->isEnabled());
    // Pressed anyway: nothing reaches the MC.
    tab.userTable->selectedRows = {0, 1};
    krig::BoxRecorder boxes;
    tab.deleteBntProc();
    tab.saveSettingBntProc();
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(received(mcsim::kMtDelUser), 0u);
    EXPECT_EQ(received(mcsim::kMtAddUser), 0u);
    EXPECT_EQ(userNames(), (std::vector<std::string>{"alice", "bob"}));
}

// A priority being typed is saved as it shows or not at all: emptied, Save
// waits and sends nothing (never the 0 the cell held); a whole one is sent.
TEST_F(MotherBoardTest, APriorityBeingTypedIsSavedAsItShowsOrNotAtAll)
{
    setUsers({{"alice", "a1"}});
    MotherMbUserTab tab;
    tab.updateMbUser(krig::kDemoNode);
    tab.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tab));
    QTableWidget *table = tab.userTable;
    ASSERT_EQ(table->rowCount(), 2);
    table->item(1, 1)->setText("carol");
    table->item(1, 2)->setText("c1");
    ASSERT_EQ(table->item(1, 3)->text(), "0");
    // The editor is open and empty while the cell below it still holds "0". This is the state in
    // which saving the cell would send a priority that nobody sees.
    QLineEdit *editor = krig::emptiedCellEditor(table, 1, RuvMotherBoardUserInformationTableWidget::kPriorityColumn);
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(tab.saveButton->isEnabled());
    krig::BoxRecorder boxes;
    tab.saveButton->click();
    tab.saveSettingBntProc();  // however it is reached
    EXPECT_EQ(received(mcsim::kMtAddUser), 0u);
    EXPECT_EQ(userNames(), (std::vector<std::string>{"alice"}));
    // The click on the disabled button gave nothing, so the one box comes from the direct call to
    // the slot.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text, "Error: the priority typed is not a whole number from 0 to 255; nothing is saved.");

    // The 7 is still in the open editor when Save is clicked. Save must take the text as it is
    // shown, without the operator having to leave the cell first.
    QTest::keyClicks(editor, "7");
    ASSERT_TRUE(tab.saveButton->isEnabled());
    tab.saveButton->click();
    EXPECT_EQ(userNames(), (std::vector<std::string>{"alice", "carol"}));
    USER_TEXT carol{};
    ASSERT_EQ(OAM_mb_getuserinfo(krig::kDemoNode, "carol", &carol, 0, 0), 0);
    EXPECT_EQ(carol.priority, 7);
}

// A new password whose check read is refused is not sent, and Save says
// why (the MC's reason) instead of nothing; an unchanged password asks
// the MC nothing.
TEST_F(MotherBoardTest, APasswordWhoseCheckIsRefusedIsNotSentAndSaveSaysWhy)
{
    setUsers({{"alice", "a1"}, {"bob", "b1"}});
    MotherMbUserTab tab;
    tab.updateMbUser(krig::kDemoNode);
    QTableWidget *table = tab.userTable;
    ASSERT_EQ(table->rowCount(), 3);
    table->item(1, 2)->setText("newpw");
    // With "always" the refusal lasts until it is taken back, so both the check of bob's password
    // and the reading of the list after the save are refused.
    ASSERT_EQ(rig.control("refuse 1441 -301 always").rfind("ok", 0), 0u);
    const size_t reads = received(mcsim::kMtGetUser);
    krig::BoxRecorder boxes;
    ASSERT_TRUE(tab.saveButton->isEnabled());
    tab.saveButton->click();
    EXPECT_EQ(received(mcsim::kMtChangeUserPwd), 0u);
    EXPECT_EQ(received(mcsim::kMtGetUser), reads + 2);  // bob's check, then the list again
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    const QString text = boxes.shown[0].text;
    EXPECT_TRUE(text.startsWith("Error: some MB user changes were not saved!\nFailed: modify MB user(bob) (its "
                                "password could not be checked: "))
        << text.toStdString();
    EXPECT_FALSE(text.contains("alice"));
    EXPECT_FALSE(text.contains("newpw"));
    USER_TEXT bob{};
    // The refusal has to be lifted first, or this read of bob would be refused too.
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    ASSERT_EQ(OAM_mb_getuserinfo(krig::kDemoNode, "bob", &bob, 0, 0), 0);
    EXPECT_STREQ(bob.password, "b1");
}

// ---- clock priority ---------------------------------------------------------------------

// The clock list read refused: each change sends the whole list, so none is
// sent without it (the MC's list would lose the sources not shown).
TEST_F(MotherBoardTest, AClockListThatWasNotReadShowsNoRowAndSendsNothing)
{
    setRcspt({1, 2, 128}, 0, 0);
    Ruv4000MotherBrdCfgDlg dialog(&owner);
    dialog.updateNodeNo(krig::kDemoNode, 3);
    dialog.updateMoterBrdInfo();
    MotherBoardRcsptCfgFrame &frame = *dialog.clockTab()->rcsptFrame;
    RuvMotherBrdRCSPTTableWidget *table = frame.priorityTable;
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_TRUE(frame.addButton->isEnabled());

    // One refusal is enough: the next refresh uses it up, and the last refresh of the test reads
    // the list normally.
    script(mcsim::kMtMbGetRcsp, -1);
    dialog.updateMoterBrdInfo();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_FALSE(frame.addButton->isEnabled());
    EXPECT_FALSE(frame.saveButton->isEnabled());
    table->applyMenuStates();
    EXPECT_FALSE(table->deleteAllAction->isEnabled());
    // Pressed anyway: the MC's list stays whole.
    krig::BoxRecorder boxes;
    // The selection is set directly, so that the add has a source to work with and the refusal
    // cannot be put down to an empty choice.
    table->treeSelection = {frame.sourceTree->bitsItem};
    frame.addButton->click();
    table->updateTable();
    table->selectedRows = {0};
    table->deleteActionProc();
    table->deleteAllActionProc();
    table->setCurrentReferenceClockSourceActionProc();
    // The list and the current source are written with different messages, so both are counted. A
    // write from any of the presses above would show up here.
    EXPECT_EQ(received(mcsim::kMtMbSetRcsp) + received(mcsim::kMtMbSetRcs), 0u);
    EXPECT_TRUE(boxes.shown.empty());
    std::vector<uint8_t> want = {1, 2, 128};
    want.resize(OAM_MB_RCSPT_SIZE, 0);
    EXPECT_EQ(rcspt(), want);

    // Read again, the arrow opens.
    dialog.updateMoterBrdInfo();
    EXPECT_EQ(table->rowCount(), 3);
    EXPECT_TRUE(frame.addButton->isEnabled());
}

// Shown as the operator's window is, the table lays out its state panels:
// a refused read that empties it, a read that fills it again and the
// window's close never leave the view a panel already gone.
TEST_F(MotherBoardTest, AShownClockListEmptiedByARefusedReadAndClosedKeepsItsPanelsWhole)
{
    setRcspt({1, 2, 128}, 0, 0);
    // Held by pointer so that the dialog can be destroyed in the middle of the test, with event
    // processing both before and after it.
    auto dialog = std::make_unique<Ruv4000MotherBrdCfgDlg>(&owner);
    dialog->updateNodeNo(krig::kDemoNode, 3);
    dialog->updateMoterBrdInfo();
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    // The clock tab has to be the current one, because the view lays out its cell widgets only
    // while it is shown.
    dialog->tabWidget()->setCurrentWidget(dialog->clockTab());
    MotherBoardRcsptCfgFrame &frame = *dialog->clockTab()->rcsptFrame;
    RuvMotherBrdRCSPTTableWidget *table = frame.priorityTable;
    ASSERT_EQ(table->rowCount(), 3);
    // Lets the layout and the deferred deletions run now. Without this after each step, a panel
    // that was removed too early would not be touched again and the test would pass without having
    // tried it.
    QCoreApplication::processEvents();

    script(mcsim::kMtMbGetRcsp, -1);
    dialog->updateMoterBrdInfo();
    EXPECT_EQ(table->rowCount(), 0);
    QCoreApplication::processEvents();
    ASSERT_EQ(rig.control("unscript").rfind("ok", 0), 0u);
    dialog->updateMoterBrdInfo();
    EXPECT_EQ(table->rowCount(), 3);
    QCoreApplication::processEvents();
    {
        // A language change lays the rows out again.
        krig::Chinese chinese;
        ASSERT_TRUE(chinese.loaded());
        chinese.on();
        QCoreApplication::processEvents();
        // The refusal comes after the rows have been laid out in the other language, so the table
        // is emptied while that change is still fresh.
        script(mcsim::kMtMbGetRcsp, -1);
        dialog->updateMoterBrdInfo();
        EXPECT_EQ(table->rowCount(), 0);
        QCoreApplication::processEvents();
    }
    dialog->updateMoterBrdInfo();
    EXPECT_EQ(table->rowCount(), 3);
    QCoreApplication::processEvents();
    dialog->hide();
    QCoreApplication::processEvents();
    dialog.reset();
    QCoreApplication::processEvents();
}

// A tree whose press reports the selection but runs no real drag.
class NoDragTree : public RuvMotherBrdRCSPTTreeWidget {
public:
    using RuvMotherBrdRCSPTTreeWidget::RuvMotherBrdRCSPTTreeWidget;
    // Lets a test check that a mouse press reached the start of a drag, and that the keyboard did
    // not start one.
    int drags = 0;

protected:
    // A real drag runs its own event loop until something is dropped, and a test that only presses
    // would be stuck in it.
    Qt::DropAction startItemDrag(RuvMotherBrdRCSPTTreeWidgetItem *, const QPoint &) override
    {
        ++drags;
        return Qt::IgnoreAction;  // a click: released where pressed
    }
};

// The source tree beside the priority table, shown as the tab shows it.
void showBeside(NoDragTree &tree, RuvMotherBrdRCSPTTableWidget *table)
{
    // The table learns of a selection through this signal and keeps it in treeSelection, from
    // which the add button takes its sources. The frame has a tree of its own; this one feeds the
    // same table beside it.
    QObject::connect(&tree, &RuvMotherBrdRCSPTTreeWidget::currentSelectedItemChanged, table,
                     &RuvMotherBrdRCSPTTableWidget::currentSelectedItemChangedProc);
    tree.resize(300, 600);
    tree.show();
}

TEST_F(MotherBoardTest, ClockListRowsMarksAndTheCrystal)
{
    MotherBoardRcsptCfgFrame frame;
    RuvMotherBrdRCSPTTableWidget *table = frame.priorityTable;
    auto load = [&] {
        RuvFormReads::Filling filling(table->formReads());
        uint8_t list[OAM_MB_RCSPT_SIZE];
        ASSERT_EQ(OAM_mb_getrcspt(krig::kDemoNode, list, 0), 0);
        table->rcsptInfo->nodeno = krig::kDemoNode;
        std::copy(std::begin(list), std::end(list), table->rcsptInfo->rcspt);
        table->updateRCSTableWidget();
    };
    auto mark = [&](int row) {
        return static_cast<RuvSquarePanelForDisplayText *>(table->cellWidget(row, 0))->label()->text();
    };
    struct Case {
        const char *what;
        uint8_t configured, inUse;
        QStringList marks;
        const char *crystal;
    };
    // Six entries give three rows: 0, 3 and 200 are no known source and are skipped. Code 136 is
    // 128 + 1 * 8 + 0, so it is shown as board 1, span 0, and in hex as 0x88.
    setRcspt({1, 0, 3, 136, 200, 2}, 0, 0);
    // "C" marks the source in use and ">" the others. When the crystal is in use, the configured
    // BITS clock is marked "X", since it was chosen but is not running. Once a span is in use, the
    // configured row goes back to ">".
    for (const Case &c : {Case{"crystal in use, BITS configured", 1, 0, {"X", ">", ">"}, "C"},
                          Case{"a span in use", 1, 136, {">", "C", ">"}, ">"}}) {
        SCOPED_TRACE(c.what);
        change([&](mcsim::Node &n) {
            n.mb.rcsConfigured = c.configured;
            n.mb.rcs = c.inUse;
        });
        load();
        ASSERT_EQ(table->rowCount(), 3);
        EXPECT_EQ(table->item(0, 1)->text(), "BITS Ref Clock");
        EXPECT_EQ(table->item(1, 1)->text(), "Trunk Interface Board[1] Span[0]");
        EXPECT_EQ(table->item(1, 2)->text(), "0x88");
        EXPECT_EQ(table->item(2, 2)->text(), "0x2");
        const QStringList marks = {mark(0), mark(1), mark(2)};
        EXPECT_EQ(marks, c.marks);
        EXPECT_EQ(frame.crystalPanel->label()->text(), c.crystal);
    }

    // Menu: nothing without rows, only "Delete All" without a selection.
    table->selectedRows.clear();
    table->applyMenuStates();
    EXPECT_FALSE(table->setCurrentAction->isEnabled());
    EXPECT_FALSE(table->deleteAction->isEnabled());
    EXPECT_TRUE(table->deleteAllAction->isEnabled());
    table->selectedRows = {1};
    table->applyMenuStates();
    EXPECT_TRUE(table->setCurrentAction->isEnabled());
    // The action takes its source from the current row, and row 1 holds code 136. That is the
    // value expected as configured at the end.
    table->setCurrentCell(1, 1);
    // Refused: the write report's box with the MC's reason; then taken, no box.
    krig::BoxRecorder boxes;
    krig::ownBoxesAfterWrites();
    script(mcsim::kMtMbSetRcs, 7);
    table->setCurrentReferenceClockSourceActionProc();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error: set current reference clock source failure [%1]!").arg(errorText(7)));
    EXPECT_EQ(krig::ownBoxesAfterWrites(), "");
    boxes.shown.clear();
    table->setCurrentReferenceClockSourceActionProc();
    EXPECT_TRUE(boxes.shown.empty());
    uint8_t configured = 0;
    // Asks for the configured source. It was 1 before the accepted call, so 136 shows that the
    // second call really reached the MC.
    ASSERT_EQ(OAM_mb_getrcs(krig::kDemoNode, 1, &configured, 0), 0);
    EXPECT_EQ(configured, 136);

    // With an empty list there is nothing to delete, so "Delete All" closes as well.
    setRcspt({}, 0, 0);
    load();
    EXPECT_EQ(table->rowCount(), 0);
    table->applyMenuStates();
    EXPECT_FALSE(table->deleteAllAction->isEnabled());
}

TEST_F(MotherBoardTest, PressedSourcesAreAddedOnceAndNeverPastTheListsEnd)
{
    MotherBoardRcsptCfgFrame frame;
    RuvMotherBrdRCSPTTableWidget *table = frame.priorityTable;
    NoDragTree tree;
    showBeside(tree, table);
    auto load = [&] { loadClockList(table); };
    auto press = [&](QTreeWidgetItem *item) {
        // The item's rectangle is given in viewport coordinates, so the item is scrolled into view
        // before its centre is worked out. Otherwise the press could land outside the visible
        // part.
        tree.scrollToItem(item);
        const QPoint at = tree.visualItemRect(item).center();
        QMouseEvent event(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree.viewport(), &event);
    };
    krig::BoxRecorder boxes;
    // The arrow before any press sends nothing.
    frame.addButton->click();
    EXPECT_TRUE(boxes.shown.empty());

    setRcspt({1, 2, 1}, 0, 0);
    load();
    press(tree.boardItems[3]);
    EXPECT_EQ(tree.drags, 1);
    // The pressed board and its eight spans.
    EXPECT_EQ(table->treeSelection.size(), 9);
    frame.addButton->click();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, "Info: set selected reference clock sources success !");
    // Board 3 starts at 128 + 3 * 8 = 152 and ends at 159. The second 1 in the old list is a
    // repeat: its place becomes 0 and the new codes go in behind it, so they begin at the fourth
    // entry.
    std::vector<uint8_t> want = {1, 2, 0, 152, 153, 154, 155, 156, 157, 158, 159};
    want.resize(OAM_MB_RCSPT_SIZE, 0);
    EXPECT_EQ(rcspt(), want);

    // A full list: the shown rows and the new sources stop at 67 entries.
    std::vector<uint8_t> full;
    // The spans of all eight boards take 64 entries and BITS one more, so 65 of the 67 places are
    // used before the add.
    for (int code = 128; code < 128 + 64; ++code)
        full.push_back(static_cast<uint8_t>(code));
    full.push_back(1);
    setRcspt(full, 0, 0);
    load();
    ASSERT_EQ(table->rowCount(), 65);
    press(tree.fiberItem);
    press(tree.boardItems[0]);
    // Of this selection only the fibre clock, code 2, is new: BITS and board 0's first span, code
    // 128, are already in the list.
    table->treeSelection = {tree.bitsItem, tree.fiberItem, tree.boardItems[0]->child(0)};
    // The fibre clock is now chosen twice. It must be added once, at place 65, so that the last
    // place stays 0.
    table->treeSelection.prepend(tree.fiberItem);
    frame.addButton->click();
    std::vector<uint8_t> sent = rcspt();
    ASSERT_EQ(sent.size(), 67u);
    EXPECT_EQ(sent[65], 2);
    EXPECT_EQ(sent[66], 0);

    // Deleting rows 2 and 5 of 7 sends the five others in order.
    setRcspt({1, 2, 128, 129, 130, 131, 132}, 0, 0);
    load();
    table->selectedRows = {2, 5};
    boxes.shown.clear();
    table->deleteActionProc();
    EXPECT_EQ(table->rowCount(), 5);
    // The rows mean the list as it was before the delete: row 2 is 128 and row 5 is 131. If the
    // rows were removed one by one from the top, row 5 would have become 132 by then.
    want = {1, 2, 129, 130, 132};
    want.resize(OAM_MB_RCSPT_SIZE, 0);
    EXPECT_EQ(rcspt(), want);
    ASSERT_EQ(boxes.shown.size(), 2u);  // the question, then the outcome
    EXPECT_EQ(boxes.shown[1].text, "Info: delete selected reference clock sources success !");

    table->deleteAllActionProc();
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(rcspt(), std::vector<uint8_t>(OAM_MB_RCSPT_SIZE, 0));
}

// A delete the MC refuses takes no row off the list: the rows stay as the
// MC holds them and the error box gives its reason; answered 0, the rows go.
TEST_F(MotherBoardTest, ClockSourcesLeaveTheListOnlyWhenTheMcTookTheDelete)
{
    MotherBoardRcsptCfgFrame frame;
    RuvMotherBrdRCSPTTableWidget *table = frame.priorityTable;
    const std::vector<uint8_t> held = {1, 2, 128, 129, 136};
    // Takes the codes from the table's row records and not from the shown text, so they can be
    // compared directly with the list that was set.
    auto shownCodes = [&] {
        std::vector<uint8_t> out;
        for (int r = 0; r < table->rowCount(); ++r)
            out.push_back(static_cast<uint8_t>(table->rows.at(r)->rcs));
        return out;
    };
    struct Case {
        const char *what;
        bool all;
        int16_t answer;
        std::vector<uint8_t> shown;
    };
    const Case cases[] = {
        {"Delete refused", false, 7, held},
        {"Delete All refused", true, 5, held},
        {"Delete answered 0", false, 0, {1, 128, 136}},
        {"Delete All answered 0", true, 0, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        setRcspt(held, 0, 0);
        loadClockList(table);
        ASSERT_EQ(shownCodes(), held);
        // Rows 1 and 3 hold the codes 2 and 129, so an accepted delete leaves {1, 128, 136}.
        // Delete All must ignore this selection.
        table->selectedRows = {1, 3};
        script(mcsim::kMtMbSetRcsp, c.answer);
        krig::BoxRecorder boxes;
        c.all ? table->deleteAllActionProc() : table->deleteActionProc();
        EXPECT_EQ(shownCodes(), c.shown);
        // The question (answered OK), then the outcome.
        ASSERT_EQ(boxes.shown.size(), 2u);
        EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
        if (c.answer == 0) {
            EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Info);
            // What follows holds for a refusal only: the box gives the reason and the MC's list is
            // still whole.
            continue;
        }
        EXPECT_EQ(boxes.shown[1].kind, MsgBoxKind::Error);
        EXPECT_TRUE(boxes.shown[1].text.contains(errorText(c.answer))) << boxes.shown[1].text.toStdString();
        std::vector<uint8_t> whole = held;
        whole.resize(OAM_MB_RCSPT_SIZE, 0);
        EXPECT_EQ(rcspt(), whole);
    }
}

// Delete and Delete All ask first, naming what goes; the question's default
// is Cancel, so Return, Escape or Cancel send nothing and keep every row.
// Only OK sends the shorter list.
TEST_F(MotherBoardTest, ClockSourceDeletesAskFirstAndSendNothingUnlessTold)
{
    setRcspt({1, 2, 128, 136}, 0, 0);
    Ruv4000MotherBrdCfgDlg dialog(&owner);
    dialog.updateNodeNo(krig::kDemoNode, 3);
    {
        // As the dialog's opening fills the clock tab, in the operator's action.
        RuvMcPass action(RuvMcGate::Kind::Operator);
        // Both guards end with this block, so the deletes below run after the fill is finished, as
        // they do when an operator uses the open dialog.
        RuvFormReads::Filling filling(dialog.clockTab()->rcsptFrame->priorityTable->formReads());
        dialog.updateMoterBrdInfo();
    }
    RuvMotherBrdRCSPTTableWidget *table = dialog.clockTab()->rcsptFrame->priorityTable;
    ASSERT_EQ(table->rowCount(), 4);
    const std::vector<uint8_t> held = [] {
        std::vector<uint8_t> v = {1, 2, 128, 136};
        v.resize(OAM_MB_RCSPT_SIZE, 0);
        return v;
    }();
    // The question names the sources in the order of the table, although row 3 is chosen before
    // row 0.
    const QString askDelete = QStringLiteral(
        "Warning: delete these reference clock sources from node[0]'s list?\nBITS Ref Clock\n"
        "Trunk Interface Board[1] Span[0]");
    const QString askDeleteAll =
        QStringLiteral("Warning: delete all 4 reference clock sources from node[0]'s list? The list is left empty.");
    // Rows 3 and 0 chosen, in that order.
    auto choose = [&] {
        table->selectedRows = {3, 0};
        // Writing selectedRows directly does not refresh the menu actions, so their states are
        // worked out again before one is triggered.
        table->applyMenuStates();
    };
    struct Case {
        const char *what;
        QAction *action;
        Qt::Key key;
        QString question;
    };
    const Case cases[] = {
        {"Delete, Return", table->deleteAction, Qt::Key_Return, askDelete},
        {"Delete, Escape", table->deleteAction, Qt::Key_Escape, askDelete},
        {"Delete All, Return", table->deleteAllAction, Qt::Key_Return, askDeleteAll},
        {"Delete All, Escape", table->deleteAllAction, Qt::Key_Escape, askDeleteAll},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        choose();
        ASSERT_TRUE(c.action->isEnabled());
        {
            // Must exist before the action is triggered, because the question is modal and
            // trigger() does not return until a key has closed it.
            krig::KeyInBoxes keys(c.key);
            c.action->trigger();
            ASSERT_EQ(keys.answered.size(), 1u);
            EXPECT_EQ(keys.answered[0].text, c.question);
            EXPECT_EQ(keys.answered[0].defaultButton, QStringLiteral("Cancel"));
            EXPECT_FALSE(keys.answered[0].stayed);
        }
        // The count is never reset, so 0 here covers this case and the ones before it.
        EXPECT_EQ(received(mcsim::kMtMbSetRcsp), 0u);
        EXPECT_EQ(table->rowCount(), 4);
        EXPECT_EQ(rcspt(), held);
    }

    // Told OK, each sends its list once.
    krig::BoxRecorder boxes;
    choose();
    table->deleteAction->trigger();
    EXPECT_EQ(received(mcsim::kMtMbSetRcsp), 1u);
    // Rows 0 and 3 of {1, 2, 128, 136} are gone, which leaves the two in the middle.
    std::vector<uint8_t> want = {2, 128};
    want.resize(OAM_MB_RCSPT_SIZE, 0);
    EXPECT_EQ(rcspt(), want);
    EXPECT_EQ(table->rowCount(), 2);
    table->applyMenuStates();
    table->deleteAllAction->trigger();
    EXPECT_EQ(received(mcsim::kMtMbSetRcsp), 2u);
    EXPECT_EQ(rcspt(), std::vector<uint8_t>(OAM_MB_RCSPT_SIZE, 0));
    EXPECT_EQ(table->rowCount(), 0);
    // Two deletes with a question and an outcome each, so the questions are at 0 and 2. The second
    // question counts 2 sources, which shows that it is built from the current rows.
    ASSERT_EQ(boxes.shown.size(), 4u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Warning);
    EXPECT_EQ(boxes.shown[0].text, askDelete);
    EXPECT_EQ(boxes.shown[2].text, QStringLiteral("Warning: delete all 2 reference clock sources from node[0]'s list? "
                                                  "The list is left empty."));
}

// What "——>" adds is what the tree's selection shows: a click on one span of a
// pressed board narrows the choice to it, the keyboard moves it, a board
// reached by the keyboard brings its eight spans.
TEST_F(MotherBoardTest, TheSourcesAddedAreTheSelectionHoweverItWasMade)
{
    MotherBoardRcsptCfgFrame frame;
    RuvMotherBrdRCSPTTableWidget *table = frame.priorityTable;
    NoDragTree tree;
    showBeside(tree, table);
    auto press = [&](QTreeWidgetItem *item) {
        tree.scrollToItem(item);
        QTest::mousePress(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(item).center());
        QTest::mouseRelease(tree.viewport(), Qt::LeftButton, Qt::NoModifier, tree.visualItemRect(item).center());
    };
    // Starts again from a known list and then clicks the arrow. Loading the list leaves the tree's
    // selection as it is, so what is added depends only on the selection made before.
    auto addedAfter = [&](std::vector<uint8_t> before) {
        setRcspt(before, 0, 0);
        loadClockList(table);
        frame.addButton->click();
    };
    // Returns the codes sent from the given place on, without the zeros at the end, so a test can
    // compare just what was added.
    auto sentTail = [&](size_t from) {
        std::vector<uint8_t> sent = rcspt();
        std::vector<uint8_t> tail(sent.begin() + static_cast<long>(from), sent.end());
        while (!tail.empty() && tail.back() == 0)
            tail.pop_back();
        return tail;
    };
    krig::BoxRecorder boxes;

    press(tree.boardItems[1]);
    tree.expandItem(tree.boardItems[1]);
    ASSERT_EQ(table->treeSelection.size(), 9);
    press(tree.boardItems[1]->child(2));
    EXPECT_EQ(table->treeSelection, (QList<QTreeWidgetItem *>{tree.boardItems[1]->child(2)}));
    addedAfter({1});
    // A span's code is 128 + board * 8 + span. Board 1, span 2 gives 138, and it is the only code
    // added although the whole board had been selected before.
    EXPECT_EQ(sentTail(1), (std::vector<uint8_t>{8 + 2 + 128}));

    QTest::keyClick(&tree, Qt::Key_Down);
    EXPECT_EQ(table->treeSelection, (QList<QTreeWidgetItem *>{tree.boardItems[1]->child(3)}));
    addedAfter({1});
    EXPECT_EQ(sentTail(1), (std::vector<uint8_t>{8 + 3 + 128}));

    // Up from board 1's first span reaches board 1 itself.
    tree.setCurrentItem(tree.boardItems[1]->child(0));
    QTest::keyClick(&tree, Qt::Key_Up);
    ASSERT_EQ(tree.currentItem(), tree.boardItems[1]);
    // The spans follow once the key press is done.
    EXPECT_TRUE(krig::waitFor([&] { return table->treeSelection.size() == 9; }));
    addedAfter({1});
    // Nine items are selected but eight codes are sent: the board row has no code of its own and
    // stands for its spans 136 to 143.
    EXPECT_EQ(sentTail(1), (std::vector<uint8_t>{136, 137, 138, 139, 140, 141, 142, 143}));
    // The two mouse presses each reached the start of a drag; moving by keyboard started none.
    EXPECT_EQ(tree.drags, 2);
}

TEST(MotherBoardClockTree, Ruv1000TrimKeepsBitsFibreAndBoardZero)
{
    RuvMotherBrdRCSPTTreeWidget tree;
    // BITS, the fibre clock and eight boards.
    ASSERT_EQ(tree.topLevelItemCount(), 10);
    // The number is the index of the last top-level item to keep, so 2 leaves three items.
    tree.removeItemsAfter(2);
    ASSERT_EQ(tree.topLevelItemCount(), 3);
    EXPECT_EQ(tree.topLevelItem(2), tree.boardItems[0]);
    EXPECT_EQ(tree.boardItems[0]->child(7)->text(0), "Span[7]");
    // 128 + 0 * 8 + 7 = 135, so trimming the tree does not change the codes of the spans that
    // stay.
    EXPECT_EQ(static_cast<RuvMotherBrdRCSPTTreeWidgetItem *>(tree.boardItems[0]->child(7))->rcs, 135);
    // The taken items are still retranslated and freed with the tree.
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    chinese.on();
    const QString board7 =
        krig::Chinese::text("RuvMotherBrdRCSPTTreeWidget", "Trunk Interface Board[%1]").arg(7);
    EXPECT_NE(board7, QStringLiteral("Trunk Interface Board[7]"));
    EXPECT_EQ(tree.boardItems[7]->text(0), board7);
}

// ---- writes held to each tab's own fill ----------------------------------------------------

// Node 1's (RUV4000) mother-board dialog, the console linked to the
// stand-in MC, while the MC replaces node 1 under it.
class MotherBoardGuardTest : public krig::GatedChassisTest {
protected:
    MotherBoardGuardTest() : krig::GatedChassisTest("motherguard") {}

    void TearDown() override
    {
        // The reader thread must have finished before the base class takes the rig down, as the
        // dialog's openings may have left it running.
        EXPECT_TRUE(krig::waitFor([] { return !RuvGetNet1ConfigThread::instance()->isRunning(); }));
        krig::GatedChassisTest::TearDown();
    }

    // Node 1's one device user.
    void setUser(const char *name)
    {
        ASSERT_TRUE(rig.mc.network().updateNode(1, [&](mcsim::Node &n) {
            mcsim::DevUser u;
            u.name = name;
            u.priority = 2;
            // The assignment replaces the whole list, so the table shows two rows after a fill:
            // this user and the row for a new one.
            n.users = {u};
        }));
    }

    // The MC replaces node 1 by another RUV4000 (at ip) whose user is bob;
    // returns once the console counts the change and sees its mother board work.
    void replaceNode1(const std::string &ip)
    {
        // Taken before the node is removed, so that the change cannot be counted before the test
        // starts to look for it.
        const quint64 before = RuvNetworkChanges::changedAt({RuvUnit::Node, 1});
        ASSERT_NO_FATAL_FAILURE(control("node remove 1"));
        ASSERT_NO_FATAL_FAILURE(control("node add 1 RUV4000 " + ip));
        ASSERT_NO_FATAL_FAILURE(setUser("bob"));
        // Both conditions are needed. The board state alone could still be that of the node just
        // removed, and a counted change alone does not mean that the new board is working yet.
        ASSERT_TRUE(krig::waitFor([&] {
            return RuvNetworkChanges::changedAt({RuvUnit::Node, 1}) > before && boards(1).exist &&
                   boards(1).mbStatus == mcsim::kBrdWorking;
        }));
    }

    // The dialog's 2-s refresh has read the node again (its clock list).
    void waitForARefresh()
    {
        // The clock list is read on every refresh of the open dialog, so a higher count shows that
        // one has come round since this call.
        const size_t reads = received(mcsim::kMtMbGetRcsp);
        ASSERT_TRUE(krig::waitFor([&] { return received(mcsim::kMtMbGetRcsp) > reads; }));
    }

    static bool marked(const QWidget &w) { return w.windowTitle().contains(QStringLiteral("node 1 changed")); }

    // Counts the refusal boxes from the given index on, so boxes of earlier cases do not count.
    // Both the kind and the text must match, which keeps other errors out.
    int refusalsTold(size_t from) const
    {
        int told = 0;
        for (size_t i = from; i < boxes.shown.size(); ++i)
            told += boxes.shown[i].kind == MsgBoxKind::Error &&
                            boxes.shown[i].text.contains(QStringLiteral("node 1 changed since this window read it"))
                        ? 1
                        : 0;
        return told;
    }
};

// The dialog read node 1; the MC replaces it. Whatever the dialog reads
// meanwhile (its 2-s refresh of the board and its routes, the present address
// Backup IP's Set reads, a refresh inside the box of a refused press) no tab's write reaches the new
// node. Opened again, each tab reads the new node and its write goes.
TEST_F(MotherBoardGuardTest, EachTabWritesOnlyWhatItsOwnFillRead)
{
    ASSERT_NO_FATAL_FAILURE(setUser("alice"));
    // This fixture works on node 1, so the owner is made for that node and not for the demo node.
    krig::FakeNodeContext owner{1};
    Ruv4000MotherBrdCfgDlg dialog(&owner);
    dialog.updateNodeNo(1, 3);
    MotherGeneralTab *general = dialog.generalTab();
    MB_GENERAL_INFO &info = *general->generalInfo;
    MotherMbUserTab *users = dialog.usersTab();
    struct Case {
        const char *name;
        uint16_t write;
        std::function<void()> press;
        // The first press is refused; its box stays up over a refresh; then pressed again.
        bool pressedAgain;
    };
    // Each press types its values again before it clicks, because a fill may have overwritten the
    // boxes since the last time. The same press is used for the refused and the accepted write, so
    // the only difference is what the dialog has read in between.
    const Case cases[] = {
        {"MB Backup IP Set after the 2-s refresh", mcsim::kMtSetNet2Cfg,
         [&] {
             info.backupIpEdit->setText(QStringLiteral("192.0.2.77"));
             info.backupNetmaskEdit->setText(QStringLiteral("255.255.255.0"));
             general->backupSetButton()->click();
         },
         false},
        {"MB user Delete after the 2-s refresh", mcsim::kMtDelUser,
         [&] {
             users->userTable->selectRow(0);
             users->deleteButton->click();
         },
         false},
        {"SNTP Set pressed again after its refusal", mcsim::kMtSetSntp,
         [&] {
             info.sntpIpEdit->setText(QStringLiteral("192.0.2.200"));
             info.sntpIntervalEdit->setText(QStringLiteral("30"));
             general->sntpSetButton()->click();
         },
         true},
        // The 2-s refresh reads the routes again: a poll, never what Add holds to.
        {"IP route Add after the 2-s refresh", mcsim::kMtAddRoute,
         [&] {
             const ROUTE_PAGE_INFO &route = *dialog.routeTab()->routePageInfo;
             route.destinationEdit->setText(QStringLiteral("203.0.113.64"));
             route.gatewayEdit->setText(QStringLiteral("192.0.2.9"));
             dialog.routeTab()->addButton()->click();
         },
         false},
    };
    int round = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        dialog.execute();
        // The case starts from a finished fill: one user and the new row, the Set and Add buttons
        // open and no mark in the title. A refusal after this can only come from the replacement.
        ASSERT_TRUE(krig::waitFor([&] {
            return users->userTable->rowCount() == 2 && general->backupSetButton()->isEnabled() &&
                   general->sntpSetButton()->isEnabled() && dialog.routeTab()->addButton()->isEnabled() &&
                   !marked(dialog);
        }));
        ASSERT_NO_FATAL_FAILURE(replaceNode1("192.168.10." + std::to_string(50 + ++round)));
        EXPECT_TRUE(krig::waitFor([&] { return marked(dialog); })) << dialog.windowTitle().toStdString();
        ASSERT_NO_FATAL_FAILURE(waitForARefresh());
        // Counted after the node was replaced and read again by the refresh, so the comparison
        // covers exactly the presses that follow.
        const size_t writes = received(c.write);
        const size_t shown = boxes.shown.size();
        bool refreshedInBox = false;
        if (c.pressedAgain) {
            // Runs while the box of the first press is still up. The flag limits it to one
            // refresh, so the box of the second press closes without waiting for another.
            boxes.onBox = [&] {
                if (refreshedInBox)
                    return;
                refreshedInBox = true;
                waitForARefresh();
            };
            c.press();
            EXPECT_TRUE(refreshedInBox);
        }
        c.press();
        // The hook refers to refreshedInBox, which belongs to this round, so it has to be taken
        // off before the round ends.
        boxes.onBox = {};
        EXPECT_EQ(received(c.write), writes);
        // Each press is told its own refusal, so pressing twice gives two boxes. The second press
        // must not pass merely because the first was answered.
        EXPECT_EQ(refusalsTold(shown), c.pressedAgain ? 2 : 1);
        EXPECT_TRUE(marked(dialog)) << dialog.windowTitle().toStdString();

        // Opened again: each tab reads the node there now; the mark goes and the write is sent.
        ASSERT_NO_FATAL_FAILURE(setUser("bob"));
        dialog.execute();
        EXPECT_TRUE(krig::waitFor([&] { return !marked(dialog); })) << dialog.windowTitle().toStdString();
        c.press();
        // The same press now sends exactly one write, so it was what the tab had read that held it
        // back.
        EXPECT_EQ(received(c.write), writes + 1);
        // Puts one user back for the next round. After the delete case the list is empty, and the
        // wait for two rows would never end.
        ASSERT_NO_FATAL_FAILURE(setUser("alice"));
    }
    // Stops the refresh timer and gives up the hold while the owner and the link still exist.
    dialog.close();
}

}  // namespace

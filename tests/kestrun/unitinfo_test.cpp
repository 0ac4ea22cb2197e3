// The node, PRD and M3GC information dialogs: the unit-number pool, what
// exec() proposes and frees, the IP check on OK, the values read back, the
// field filters and the retranslation.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "mc_rig.h"
#include "text_rig.h"
#include "ruv.h"
#include "topology/ruvm3gcinfoloaddlg.h"
#include "topology/ruvnodeinfoloaddlg.h"
#include "topology/ruvprdinfoloaddlg.h"
#include "topology/ruvunitinfoloaddlg.h"

namespace {

using krig::BoxRecorder;

// The whole text as the box recorder stores it, "Error:" included. The retranslation test puts its
// mark in front of this full string, so the prefix has to be part of the translated source text
// and not be added afterwards.
const QString kInvalidIp = QStringLiteral("Error:Invalid IP address!");

// ---- Number pool -----------------------------------------------------------

struct PoolOp {
    // Set reads only `used`; Take and Release read only `value`. The field a step does not need is
    // left at 0 or empty by the helpers below.
    enum Kind { Set, Take, Release } kind;
    int value;              // Take: expected result; Release: the number
    std::vector<int> used;  // Set: the numbers in use
};

// One script for one pool of `size` numbers. The steps run in order on the same pool, so each
// expected number depends on all the steps before it.
struct PoolCase {
    const char *name;
    int size;
    std::vector<PoolOp> ops;
};

// These three helpers let a table row read as a script of pool calls.
PoolOp set(std::vector<int> used) { return {PoolOp::Set, 0, std::move(used)}; }
PoolOp take(int expected) { return {PoolOp::Take, expected, {}}; }
PoolOp release(int number) { return {PoolOp::Release, number, {}}; }

TEST(UnitNumberPool, OffersTheLowestFreeNumber)
{
    // Traced for "changed number freed instead": with 0, 1, 3 and 5 used, take gives 2; release(5)
    // leaves 0 to 3 taken, so the next takes give 4, 5 and 6. A full pool answers 0, the same
    // value as a free 0, so "exhausted by takes" releases 1 and takes it again to show that the
    // pool still works after running out.
    const std::vector<PoolCase> cases = {
        {"fresh pool counts up", 8, {take(0), take(1), take(2)}},
        {"accepted then reopened", 8, {set({0, 1, 3}), take(2), take(4)}},
        {"cancelled then reopened", 8, {set({0, 1, 3}), take(2), release(2), take(2)}},
        {"changed number freed instead", 8, {set({0, 1, 3, 5}), take(2), release(5), take(4), take(5), take(6)}},
        {"all taken proposes 0", 8, {set({0, 1, 2, 3, 4, 5, 6, 7}), take(0), release(3), take(3)}},
        {"exhausted by takes stays 0", 2, {take(0), take(1), take(0), take(0), release(1), take(1)}},
        {"rewrite frees earlier takes", 8, {take(0), take(1), set({1}), take(0), take(2)}},
        {"numbers outside are ignored", 8, {set({-1, 8, 2}), take(0), take(1), take(3)}},
        {"unknown release changes nothing", 8, {set({0}), release(40), release(-1), take(1)}},
        {"prd pool with 0 to 8 taken", 32, {set({0, 1, 2, 3, 4, 5, 6, 7, 8}), take(9)}},
        {"last prd number", 32, {set({0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                     16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}),
                                 take(31), take(0)}},
    };
    for (const PoolCase &c : cases) {
        SCOPED_TRACE(c.name);
        UnitNumberPool pool(c.size);
        ASSERT_EQ(pool.size(), c.size);
        // Goes into the failure trace as the index of the step within its row, since one row may
        // take several times.
        int step = 0;
        for (const PoolOp &op : c.ops) {
            SCOPED_TRACE(step++);
            switch (op.kind) {
            case PoolOp::Set:
                // setUsed() replaces the earlier state and does not add to it. In "rewrite frees
                // earlier takes", 0 and 1 are taken, then set({1}) leaves only 1, so 0 is offered
                // again and then 2.
                pool.setUsed(op.used.data(), static_cast<int>(op.used.size()));
                // Checks both directions over the whole range: listed numbers are taken and all
                // others are free. Listed numbers outside the pool, such as -1 and 8, are not
                // asked about here; the takes that follow show that they changed nothing.
                for (int n = 0; n < c.size; ++n)
                    EXPECT_EQ(pool.isTaken(n), std::find(op.used.begin(), op.used.end(), n) != op.used.end()) << n;
                break;
            case PoolOp::Take:
                // take() also marks the number it returns, which is why a second take without a
                // release moves on to the next free one.
                EXPECT_EQ(pool.take(), op.value);
                break;
            case PoolOp::Release:
                pool.release(op.value);
                // isTaken() is asked only about numbers the pool holds. For release(40) and
                // release(-1) the check is the following take, which must still give 1.
                if (op.value >= 0 && op.value < c.size) {
                    EXPECT_FALSE(pool.isTaken(op.value));
                }
                break;
            }
        }
    }
}

// ---- Dialog helpers --------------------------------------------------------

enum class Kind { Node, Prd, M3gc };

// Returns the common base, which is enough for exec(), okBtnProc() and the fields found by name.
// Tests that need a getter of one kind cast back according to the same Kind.
std::unique_ptr<RuvUnitInfoLoadDlg> makeDialog(Kind kind)
{
    switch (kind) {
    case Kind::Node:
        return std::make_unique<RuvNodeInfoLoadDlg>();
    case Kind::Prd:
        return std::make_unique<RuvPrdInfoLoadDlg>();
    case Kind::M3gc:
        return std::make_unique<RuvM3gcInfoLoadDlg>();
    }
    // Reached only by a value that is no enumerator; each kind returns from the switch. A new kind
    // needs a case here, or its tests get a null dialog.
    return nullptr;
}

const char *kindName(Kind kind)
{
    return kind == Kind::Node ? "node" : kind == Kind::Prd ? "prd" : "m3gc";
}

// Finds a field by its object name, so one helper serves the three dialogs. It gives null for an
// unknown name, and many callers use the result unchecked: renaming a field in a dialog means
// renaming it here too.
QLineEdit *field(QDialog &dlg, const char *name) { return dlg.findChild<QLineEdit *>(QString::fromLatin1(name)); }

// Runs exec() and, once its modal loop is up, lets `act` work on the open
// dialog. A dialog that act leaves open is cancelled, so a refused OK can
// never hang the test; `leftOpen` tells whether that happened.
int runDialog(RuvUnitInfoLoadDlg &dlg, const std::function<void()> &act, bool *leftOpen = nullptr)
{
    bool stillOpen = false;
    // Queued before exec(), because exec() blocks until the dialog closes. A zero timer fires only
    // once an event loop runs, here the modal one, so `act` finds the dialog open and its number
    // proposed. Capturing locals by reference works because this function is still inside exec()
    // at that moment.
    QTimer::singleShot(0, &dlg, [&] {
        act();
        // Accepting or rejecting hides the dialog at once, even though exec() has not returned
        // yet, so visibility tells whether `act` closed it.
        stillOpen = dlg.isVisible();
        if (stillOpen)
            dlg.reject();
    });
    // 1 for an accepted dialog, 0 for a rejected one. A refused OK also ends as 0, because of the
    // reject above; only `leftOpen` tells it from a cancel made by `act`.
    const int result = dlg.exec();
    if (leftOpen)
        *leftOpen = stillOpen;
    return result;
}

// ---- exec(): proposal and release -------------------------------------------

TEST(UnitInfoDialogs, ExecProposesAndCancelFreesTheFieldNumber)
{
    for (Kind kind : {Kind::Node, Kind::Prd, Kind::M3gc}) {
        SCOPED_TRACE(kindName(kind));
        auto dlg = makeDialog(kind);
        BoxRecorder boxes;
        // Set once for all four runs below, so the pool carries over from run to run: 2 is
        // proposed and kept, then 4 is kept, then 5 is proposed but 6 is typed and cancelled, then
        // 6 is proposed.
        dlg->setUsedNumbers(QList<int>{0, 1, 3, 6});
        QString proposed;
        auto acceptValid = [&] {
            // Read before anything is typed, so it is what exec() proposed.
            proposed = field(*dlg, "numberEdit")->text();
            // Needed in each accepted run: the node dialog opens with an empty address, and OK
            // refuses that.
            field(*dlg, "ipEdit")->setText(QStringLiteral("10.0.0.1"));
            dlg->okBtnProc();
        };
        EXPECT_EQ(runDialog(*dlg, acceptValid), 1);
        EXPECT_EQ(proposed, QStringLiteral("2"));
        EXPECT_EQ(runDialog(*dlg, acceptValid), 1);
        EXPECT_EQ(proposed, QStringLiteral("4"));

        // Cancelled after changing 5 to 6: 6 is freed, 5 stays taken.
        EXPECT_EQ(runDialog(*dlg,
                            [&] {
                                proposed = field(*dlg, "numberEdit")->text();
                                // 6 comes from the used list, so it is taken until this cancel.
                                // Cancel goes by the number in the field, not by the one proposed.
                                field(*dlg, "numberEdit")->setText(QStringLiteral("6"));
                                dlg->reject();
                            }),
                  0);
        EXPECT_EQ(proposed, QStringLiteral("5"));
        EXPECT_TRUE(dlg->numberPool().isTaken(5));
        EXPECT_FALSE(dlg->numberPool().isTaken(6));

        // Cancel with the proposal untouched gives it back.
        EXPECT_EQ(runDialog(*dlg,
                            [&] {
                                proposed = field(*dlg, "numberEdit")->text();
                                dlg->reject();
                            }),
                  0);
        // 6 and not 5: the cancelled run before freed 6 and left its own proposal 5 taken.
        EXPECT_EQ(proposed, QStringLiteral("6"));
        EXPECT_FALSE(dlg->numberPool().isTaken(6));
        EXPECT_TRUE(boxes.shown.empty());
    }
}

// ---- okBtnProc: the IP check ------------------------------------------------

TEST(UnitInfoDialogs, OkAcceptsOnlyAValidAddress)
{
    struct Case {
        Kind kind;
        const char *ip;
        bool accepted;
    };
    // The refused addresses cover three parts only, nothing at all, a part above 255 and an empty
    // part between two dots.
    const Case cases[] = {
        {Kind::Node, "192.168.1.20", true},  {Kind::Node, "192.168.1", false}, {Kind::Node, "", false},
        {Kind::Node, "256.0.0.1", false},    {Kind::Prd, "10.0.0.7", true},    {Kind::Prd, "10.0.0", false},
        {Kind::Prd, "1..2.3", false},        {Kind::M3gc, "172.16.0.1", true}, {Kind::M3gc, "172.16.0", false},
        {Kind::M3gc, "", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(kindName(c.kind)) + " " + c.ip);
        auto dlg = makeDialog(c.kind);
        BoxRecorder boxes;
        bool leftOpen = false;
        QString numberAfter, portAfter;
        const int result = runDialog(
            *dlg,
            [&] {
                field(*dlg, "ipEdit")->setText(QString::fromLatin1(c.ip));
                // Differs from the port each dialog starts with, so finding it again after a
                // refused OK shows that the field was not reset.
                field(*dlg, "portEdit")->setText(QStringLiteral("77"));
                dlg->okBtnProc();
                // Read inside the run, right after OK and before runDialog() cancels a dialog left
                // open, so the cancel cannot influence what is compared.
                numberAfter = field(*dlg, "numberEdit")->text();
                portAfter = field(*dlg, "portEdit")->text();
            },
            &leftOpen);
        EXPECT_EQ(result, c.accepted ? 1 : 0);
        EXPECT_EQ(leftOpen, !c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            // An ASSERT, because the lines below index the first box and must not run when there
            // is none.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
            EXPECT_EQ(boxes.shown[0].text, kInvalidIp);
            // A refused OK leaves every field as it was.
            EXPECT_EQ(numberAfter, QStringLiteral("0"));
            EXPECT_EQ(portAfter, QStringLiteral("77"));
        }
    }
}

// ---- okBtnProc: whole values, numbers in use ----------------------------------

// OK stays shut while the number, or a port that is sent, is not a whole
// value of its range, and refuses a number a unit of the kind already has;
// the dialog stays open with what was typed.
TEST(UnitInfoDialogs, OkWaitsForWholeValuesAndRefusesANumberInUse)
{
    struct Case {
        const char *name;
        Kind kind;
        const char *number;
        const char *port;
        bool showPort;     // the node dialog's connect-port row
        const char *refusal;  // the box, or null when none
        bool okEnabled;
        bool accepted;
    };
    // Two separate gates. A number or port that is not whole disables OK and shows no box; a
    // number in use leaves OK enabled and is refused with a box. The node's port counts only while
    // its row is shown: with number 4 and an empty port, OK passes when the row is hidden and is
    // shut when it is shown.
    const Case cases[] = {
        {"node, number empty", Kind::Node, "", "9000", false, nullptr, false, false},
        {"node, number in use", Kind::Node, "3", "9000", false, "Error:RUV Node# 3 is already in use!", true, false},
        {"node, free number", Kind::Node, "4", "9000", false, nullptr, true, true},
        {"node, port row hidden: its text is not sent", Kind::Node, "4", "", false, nullptr, true, true},
        {"node, port empty", Kind::Node, "4", "", true, nullptr, false, false},
        {"node, port shown", Kind::Node, "4", "9001", true, nullptr, true, true},
        {"prd, number empty", Kind::Prd, "", "9004", false, nullptr, false, false},
        {"prd, port empty", Kind::Prd, "5", "", false, nullptr, false, false},
        {"prd, number in use", Kind::Prd, "0", "9004", false, "Error:PRD# 0 is already in use!", true, false},
        {"prd, free number", Kind::Prd, "5", "9004", false, nullptr, true, true},
        {"m3gc, port empty", Kind::M3gc, "5", "", false, nullptr, false, false},
        {"m3gc, number in use", Kind::M3gc, "3", "9005", false, "Error:M3GC# 3 is already in use!", true, false},
        {"m3gc, free number", Kind::M3gc, "31", "9005", false, nullptr, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        auto dlg = makeDialog(c.kind);
        // Makes 4 the number exec() proposes. The node rows that type 4 therefore also show that
        // the dialog's own proposal, though already marked in the pool, is not refused as in use.
        dlg->setUsedNumbers(QList<int>{0, 1, 2, 3});
        BoxRecorder boxes;
        bool leftOpen = false;
        bool okEnabled = false;
        QString numberAfter;
        const int result = runDialog(
            *dlg,
            [&] {
                // Done inside the run because each open hides the port row again. The cast holds
                // only because showPort is set on node rows alone.
                if (c.showPort)
                    static_cast<RuvNodeInfoLoadDlg *>(dlg.get())->connectIpBtnProc();
                field(*dlg, "ipEdit")->setText(QStringLiteral("10.1.1.50"));
                field(*dlg, "numberEdit")->setText(QString::fromLatin1(c.number));
                field(*dlg, "portEdit")->setText(QString::fromLatin1(c.port));
                // Read after all three fields are filled, since the button's state follows their
                // current content, and before OK may close the dialog.
                okEnabled = dlg->findChild<QPushButton *>(QStringLiteral("okBtn"))->isEnabled();
                // Called directly and not through a click, which a disabled button would ignore.
                // This way the rows with OK disabled also prove that the handler itself does not
                // accept them.
                dlg->okBtnProc();
                numberAfter = field(*dlg, "numberEdit")->text();
            },
            &leftOpen);
        EXPECT_EQ(okEnabled, c.okEnabled);
        EXPECT_EQ(result, c.accepted ? 1 : 0);
        EXPECT_EQ(leftOpen, !c.accepted);
        EXPECT_EQ(numberAfter, QString::fromLatin1(c.number));
        if (c.refusal) {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
            EXPECT_EQ(boxes.shown[0].text, QString::fromLatin1(c.refusal));
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
    }
}

// The port row's toggle holds its arrows whole, either way round (as
// every text of the window).
TEST(UnitInfoDialogs, ThePortToggleShowsItsWholeText)
{
    RuvNodeInfoLoadDlg dlg;
    auto *toggle = dlg.findChild<QPushButton *>(QStringLiteral("portToggleBtn"));
    ASSERT_NE(toggle, nullptr);
    // Shown without exec(), so the test keeps control while the window has its real layout to
    // measure the texts in.
    dlg.show();
    // The row starts hidden, so ">>" comes first; the click at the end of the first pass turns it
    // to "<<" for the second.
    for (const char *text : {">>", "<<"}) {
        SCOPED_TRACE(text);
        // Lets the layout changes from show() or from the last click take effect before the texts
        // are measured.
        QCoreApplication::processEvents();
        EXPECT_EQ(toggle->text(), QString::fromLatin1(text));
        // Compared as one joined string, so a failure prints the texts that were cut and not just
        // their count.
        EXPECT_EQ(krig::cutTexts(&dlg).join(QLatin1Char('\n')).toStdString(), "");
        toggle->click();
    }
}

// ---- Values read back ---------------------------------------------------------

TEST(UnitInfoDialogs, NodeValuesAndPortRow)
{
    RuvNodeInfoLoadDlg dlg;
    auto *toggle = dlg.findChild<QPushButton *>(QStringLiteral("portToggleBtn"));
    auto *port = field(dlg, "portEdit");
    auto *portLabel = dlg.findChild<QLabel *>(QStringLiteral("portLabel"));
    ASSERT_TRUE(toggle && port && portLabel);

    // Opened with the row hidden even when it was shown last time.
    toggle->click();
    // Without the row being shown here, the check that opening hides it would prove nothing.
    ASSERT_TRUE(dlg.portRowShown());
    bool hiddenOnOpen = false;
    QString toggleOnOpen;
    ASSERT_EQ(runDialog(dlg,
                        [&] {
                            // isHidden() tells whether the widget itself was hidden. isVisible()
                            // would also be false for a shown widget in a closed dialog, which
                            // matters for the checks after the run.
                            hiddenOnOpen = port->isHidden() && portLabel->isHidden();
                            toggleOnOpen = toggle->text();
                            field(dlg, "ipEdit")->setText(QStringLiteral("10.1.2.3"));
                            field(dlg, "numberEdit")->setText(QStringLiteral("5"));
                            dlg.okBtnProc();
                        }),
              1);
    EXPECT_TRUE(hiddenOnOpen);
    EXPECT_EQ(toggleOnOpen, QStringLiteral(">>"));
    EXPECT_EQ(dlg.getIp(), QStringLiteral("10.1.2.3"));
    EXPECT_EQ(dlg.getNodeNo(), 5);
    EXPECT_EQ(port->text(), QStringLiteral("9000"));
    // The field still reads 9000, but with its row hidden the port is not sent, and -1 stands for
    // that.
    EXPECT_EQ(dlg.getConnectPort(), -1);

    struct PortCase {
        const char *text;
        int expected;
    };
    // An empty text is no number and 99999999999 does not fit an int; both must give -1, not 0 or
    // a wrapped value. setText() is not held to a validator, so such texts can reach the getter.
    const PortCase ports[] = {{"9000", 9000}, {"9100", 9100}, {"", -1}, {"99999999999", -1}};
    toggle->click();
    EXPECT_EQ(toggle->text(), QStringLiteral("<<"));
    EXPECT_FALSE(port->isHidden());
    EXPECT_FALSE(portLabel->isHidden());
    for (const PortCase &p : ports) {
        port->setText(QString::fromLatin1(p.text));
        EXPECT_EQ(dlg.getConnectPort(), p.expected) << p.text;
    }
    toggle->click();
    EXPECT_EQ(toggle->text(), QStringLiteral(">>"));
    EXPECT_TRUE(port->isHidden());
    EXPECT_EQ(dlg.getConnectPort(), -1);

    // An empty number reads as -1, because 0 is a valid node number.
    field(dlg, "numberEdit")->clear();
    EXPECT_EQ(dlg.getNodeNo(), -1);
}

TEST(UnitInfoDialogs, UnitValuesAndAddressOnOpen)
{
    struct Case {
        Kind kind;
        const char *initialPort;
    };
    for (const Case &c : {Case{Kind::Prd, "9004"}, Case{Kind::M3gc, "9005"}}) {
        SCOPED_TRACE(kindName(c.kind));
        auto dlg = makeDialog(c.kind);
        // The number getters are named differently in each class and the base pointer does not
        // offer them here, so the kind picks the class to cast to.
        auto readBack = [&](int *number, int *port) {
            if (c.kind == Kind::Prd) {
                auto *d = static_cast<RuvPrdInfoLoadDlg *>(dlg.get());
                *number = d->getPrdNo();
                *port = d->getPort();
            } else {
                auto *d = static_cast<RuvM3gcInfoLoadDlg *>(dlg.get());
                *number = d->getM3gcNo();
                *port = d->getPort();
            }
        };
        // Checked before the first exec(): the port default comes from construction, whereas the
        // address is looked at once the dialog is open.
        EXPECT_EQ(field(*dlg, "portEdit")->text(), QString::fromLatin1(c.initialPort));

        QString ipOnOpen;
        ASSERT_EQ(runDialog(*dlg,
                            [&] {
                                ipOnOpen = field(*dlg, "ipEdit")->text();
                                field(*dlg, "ipEdit")->setText(QStringLiteral("10.9.8.7"));
                                field(*dlg, "numberEdit")->setText(QStringLiteral("31"));
                                field(*dlg, "portEdit")->setText(QStringLiteral("9123"));
                                dlg->okBtnProc();
                            }),
                  1);
        // Compared with the helper's own answer and not a fixed address, so the test does not
        // depend on the host it runs on.
        EXPECT_EQ(ipOnOpen, localIpAddress());
        int number = -1, port = -1;
        readBack(&number, &port);
        EXPECT_EQ(dlg->getIp(), QStringLiteral("10.9.8.7"));
        EXPECT_EQ(number, 31);
        EXPECT_EQ(port, 9123);

        // The next open shows the host's address again; the port stays.
        QString portOnOpen;
        runDialog(*dlg, [&] {
            ipOnOpen = field(*dlg, "ipEdit")->text();
            portOnOpen = field(*dlg, "portEdit")->text();
            // Cleared and then cancelled: the getters read the fields as they are now, so they
            // give -1 afterwards and not the 31 and 9123 of the last accepted run.
            field(*dlg, "numberEdit")->clear();
            field(*dlg, "portEdit")->clear();
            dlg->reject();
        });
        EXPECT_EQ(ipOnOpen, localIpAddress());
        EXPECT_EQ(portOnOpen, QStringLiteral("9123"));
        readBack(&number, &port);
        EXPECT_EQ(number, -1);
        EXPECT_EQ(port, -1);
    }

    // The node dialog proposes no address, not the one typed last either.
    RuvNodeInfoLoadDlg node;
    QString ipOnOpen;
    runDialog(node, [&] {
        field(node, "ipEdit")->setText(QStringLiteral("10.0.0.5"));
        node.okBtnProc();
    });
    runDialog(node, [&] {
        ipOnOpen = field(node, "ipEdit")->text();
        node.reject();
    });
    // Qt treats a null and an empty string as equal, so this holds for a field that is simply
    // empty.
    EXPECT_EQ(ipOnOpen, QString());
}

// ---- Field filters --------------------------------------------------------------

TEST(UnitInfoDialogs, FieldsRefuseWhatTheirFilterDoesNot)
{
    struct Case {
        Kind kind;
        const char *field;
        const char *typed;
        const char *kept;
    };
    // `kept` is the text after all keys, each judged on its own. For a PRD number "32", 3 is kept
    // and the 2 is refused because 32 is above 31; for "4x0" on M3GC, x is dropped and then 0 is
    // refused because 40 is too large, leaving 4. For port 65536, 6553 stays and the last 6 is
    // refused.
    const Case cases[] = {
        {Kind::Node, "numberEdit", "8", ""},         {Kind::Node, "numberEdit", "a", ""},
        {Kind::Node, "numberEdit", "34", "3"},       {Kind::Node, "numberEdit", "7", "7"},
        {Kind::Prd, "numberEdit", "31", "31"},       {Kind::Prd, "numberEdit", "32", "3"},
        {Kind::M3gc, "numberEdit", "19", "19"},      {Kind::M3gc, "numberEdit", "4x0", "4"},
        {Kind::Node, "ipEdit", "10.a0.b1", "10.0.1"}, {Kind::Prd, "ipEdit", "1x.2", "1.2"},
        {Kind::M3gc, "ipEdit", "abc", ""},           {Kind::Node, "portEdit", "9q1", "91"},
        {Kind::Prd, "portEdit", "p80", "80"},        {Kind::M3gc, "portEdit", "12-3", "123"},
        // A port is 1-65535: a 0 or a digit past the range is refused, not cut.
        {Kind::Node, "portEdit", "0", ""},           {Kind::Prd, "portEdit", "65536", "6553"},
        {Kind::M3gc, "portEdit", "99999", "9999"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(kindName(c.kind)) + " " + c.field + " " + c.typed);
        auto dlg = makeDialog(c.kind);
        QLineEdit *edit = field(*dlg, c.field);
        ASSERT_NE(edit, nullptr);
        // The number and port fields may start filled, and the keys would be added to that text.
        edit->clear();
        // Sends real key events one by one, so the field's filter sees each of them; setText()
        // would go past a validator.
        QTest::keyClicks(edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.kept));
    }
}

// ---- Retranslation ---------------------------------------------------------------

// Marks every text of the three dialog classes.
class MarkingTranslator : public QTranslator {
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // The context is the class name tr() was called in. An empty result for other classes
        // makes Qt carry on with the next translator or the source text, so the rest of the
        // application stays unmarked.
        const QByteArray ctx(context);
        if (!ctx.endsWith("InfoLoadDlg"))
            return {};
        return QStringLiteral("#") + QString::fromLatin1(source);
    }
    // No translation file is loaded, so the base class would report itself empty, and Qt sends no
    // language change for an empty translator.
    bool isEmpty() const override { return false; }
};

TEST(UnitInfoDialogs, LanguageChangeRetranslates)
{
    struct Case {
        Kind kind;
        const char *title;
        const char *group;
        const char *number;
        const char *ip;
        const char *port;
    };
    const Case cases[] = {
        {Kind::Node, "Please Input Node Information...", "RUV Node Information", "RUV Node#", "IP:", "Connect Port:"},
        {Kind::Prd, "Please Input PRD Information...", "PRD Information", "PRD#:", "IP", "Port:"},
        {Kind::M3gc, "Please Input M3GC Information...", "M3GC Information", "M3GC#:", "IP:", "Port:"},
    };
    // Built before the translator is installed, so marked texts can come only from the dialogs
    // handling the language change, not from their construction. The order follows `cases`, as the
    // loops below pair the two by index.
    std::vector<std::unique_ptr<RuvUnitInfoLoadDlg>> dialogs;
    for (const Case &c : cases)
        dialogs.push_back(makeDialog(c.kind));

    // The order of these seven texts must match the list in `expected`, because the two vectors
    // are compared element by element.
    auto texts = [](QDialog &dlg) {
        return std::vector<QString>{
            dlg.windowTitle(),
            dlg.findChild<QGroupBox *>(QStringLiteral("groupBox"))->title(),
            dlg.findChild<QLabel *>(QStringLiteral("numberLabel"))->text(),
            dlg.findChild<QLabel *>(QStringLiteral("ipLabel"))->text(),
            dlg.findChild<QLabel *>(QStringLiteral("portLabel"))->text(),
            dlg.findChild<QPushButton *>(QStringLiteral("okBtn"))->text(),
            dlg.findChild<QPushButton *>(QStringLiteral("cancelBtn"))->text(),
        };
    };
    auto expected = [](const Case &c, const QString &mark) {
        std::vector<QString> out;
        for (const char *s : {c.title, c.group, c.number, c.ip, c.port, "OK", "Cancel"})
            out.push_back(mark + QString::fromLatin1(s));
        return out;
    };
    // The starting point, with an empty mark: the plain source texts. It also shows that each
    // dialog carries the texts the marked comparison is built from.
    for (size_t i = 0; i < dialogs.size(); ++i)
        EXPECT_EQ(texts(*dialogs[i]), expected(cases[i], QString())) << kindName(cases[i].kind);

    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    // The change may reach the dialogs through the event loop, so the test waits for it. The title
    // serves only as the signal; the full comparison follows.
    const bool changed = krig::waitFor(
        [&] {
            for (auto &d : dialogs)
                if (!d->windowTitle().startsWith(QLatin1Char('#')))
                    return false;
            return true;
        },
        5000);
    for (size_t i = 0; i < dialogs.size(); ++i)
        EXPECT_EQ(texts(*dialogs[i]), expected(cases[i], QStringLiteral("#"))) << kindName(cases[i].kind);
    // Only the node dialog, the first one, has this button. Its arrows are no words and must come
    // through the change without the mark.
    auto *toggle = dialogs[0]->findChild<QPushButton *>(QStringLiteral("portToggleBtn"));
    EXPECT_EQ(toggle->text(), QStringLiteral(">>"));

    // The error text goes through the same translation.
    BoxRecorder boxes;
    // This dialog never ran exec(), so no number was proposed. A valid one is set, so that the
    // empty address is the only thing left for OK to refuse.
    dialogs[1]->findChild<QLineEdit *>(QStringLiteral("numberEdit"))->setText(QStringLiteral("0"));
    dialogs[1]->findChild<QLineEdit *>(QStringLiteral("ipEdit"))->clear();
    dialogs[1]->okBtnProc();
    // Taken out only after OK has produced its box, since the message is translated at that
    // moment, and before the ASSERT below, which would leave the test early on a failure.
    QCoreApplication::removeTranslator(&marking);
    EXPECT_TRUE(changed);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("#") + kInvalidIp);
}

}  // namespace

// MC connection and operator login: the address, login and password
// dialogs on their own, and the main window's connection and login slots
// against the in-process mcsim.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QDialog>
#include <QDragEnterEvent>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTimer>
#include <QToolBar>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "configfile.h"
#include "language_rig.h"
#include "mc_rig.h"
#include "mcconfig/mcmodifyuserdlg.h"
#include "mcconfig/mcuserauthsetdlg.h"
#include "mcipsetdlg.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "topology/ruvresdragframe.h"
#include "topology/ruvresworkview.h"

namespace {

using krig::BoxRecorder;

// Acts on the next modal dialog as soon as it is up (checked from a timer
// inside its modal loop). A dialog that never comes fails the test and
// stops the polling after the deadline.
void onNextModal(const std::function<void(QWidget *)> &act, int deadlineMs = 10000)
{
    // Both objects live on the heap because this function returns before the dialog opens; the
    // timeout handler below stops the timer and frees both on its last run.
    auto *timer = new QTimer;
    auto *clock = new QElapsedTimer;
    clock->start();
    timer->setInterval(5);
    // act is captured by value, since callers pass a temporary. What act itself captured by
    // reference must still exist when the modal loop runs, which holds when the caller's next step
    // is the blocking call that opens the dialog.
    QObject::connect(timer, &QTimer::timeout, [timer, clock, act, deadlineMs] {
        QWidget *modal = QApplication::activeModalWidget();
        // Polling goes on while nothing is modal and time remains. A dialog that is up on the tick
        // after the deadline is still handed to act.
        if (!modal && clock->elapsed() < deadlineMs)
            return;
        // The timer stops before act runs: act may arm another onNextModal or spin an event loop,
        // and a second tick here would touch the freed clock. deleteLater is needed because the
        // timer is still emitting its signal.
        timer->stop();
        timer->deleteLater();
        delete clock;
        // A late dialog is recorded as a failure and act is skipped, so act never has to cope with
        // a null widget.
        if (!modal) {
            ADD_FAILURE() << "no modal dialog came up";
            return;
        }
        act(modal);
    });
    timer->start();
}

// Looks a widget up by object name and type, through all levels below parent. Renaming a widget in
// a dialog, or changing its class, therefore shows up here as a failure carrying the name.
template <class T>
T *child(QWidget *parent, const char *name)
{
    T *found = parent->findChild<T *>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// ---- Password dialog ---------------------------------------------------------------

struct ModifyCase {
    // Row label, put into the failure trace. Where only the inputs matter, rows leave it empty.
    const char *what;
    bool adminEnabled;
    bool guestEnabled;
    QString adminNew, adminConfirm, guestNew, guestConfirm;
    // Whether OK closes the dialog as accepted. False together with an empty error means OK
    // neither accepts nor complains.
    bool accepted;
    QString error;  // the one error box expected, empty for none
    // Expected Enable bytes of the record after OK. Guest comes first here, the reverse of the
    // input fields above, so take care when adding a row.
    unsigned char guestEnable, adminEnable;
    const char *adminPassword;  // expected field text, null: not looked at
    const char *guestPassword;
};

// Takes a snapshot: userRecord fills the local buffer as raw bytes, so later changes in the dialog
// do not reach a record already fetched.
OAM_USER_AUTH recordOf(const McModifyUserDlg &dlg)
{
    OAM_USER_AUTH record;
    dlg.userRecord(reinterpret_cast<char *>(&record));
    return record;
}

// Uses just the two ticks and four texts of the row; the expected values are left to the caller.
// The texts are set even when the guest group is disabled, which lets a row prove that OK ignores
// them.
void fillModifyDialog(McModifyUserDlg &dlg, const ModifyCase &c)
{
    child<QCheckBox>(&dlg, "adminEnabledBox")->setChecked(c.adminEnabled);
    child<QCheckBox>(&dlg, "guestEnabledBox")->setChecked(c.guestEnabled);
    child<QLineEdit>(&dlg, "adminNewEdit")->setText(c.adminNew);
    child<QLineEdit>(&dlg, "adminConfirmEdit")->setText(c.adminConfirm);
    child<QLineEdit>(&dlg, "guestNewEdit")->setText(c.guestNew);
    child<QLineEdit>(&dlg, "guestConfirmEdit")->setText(c.guestConfirm);
}

TEST(McModifyUserDlgTest, OkChecksTheInputAndFillsTheRecord)
{
    // Lengths around the limit: 47 characters plus the terminator make 48 bytes and are accepted,
    // 48 and 49 are refused. Different letters keep the three apart in a failure message.
    const QString p47(47, QLatin1Char('p'));
    const QString p48(48, QLatin1Char('q'));
    const QString p49(49, QLatin1Char('r'));
    // Must outlive the table, because the "longest that fits" row keeps a pointer into this
    // string.
    const std::string s47 = p47.toStdString();
    const ModifyCase cases[] = {
        {"admin disabled", false, true, "a", "b", "c", "d", true, "", 0, 0, nullptr, nullptr},
        {"admin only", true, false, "abc", "abc", "x", "y", true, "", 0, 1, "abc", nullptr},
        // OK waits until each enabled user has a new password typed.
        {"both, all empty", true, true, "", "", "", "", false, "", 0, 0, nullptr, nullptr},
        {"guest enabled without a password", true, true, "adm", "adm", "", "", false, "", 0, 0, nullptr, nullptr},
        {"both set", true, true, "adm1", "adm1", "gst1", "gst1", true, "", 1, 1, "adm1", "gst1"},
        {"longest that fits", true, true, p47, p47, "g", "g", true, "", 1, 1, s47.c_str(), "g"},
        // The boxes name the fault with a mask, never a typed password.
        {"admin texts differ (checked before length)", true, true, p49, "abc", "g", "g", false,
         QStringLiteral("Error: The admin new password(******) != confirm password(******)!"), 0, 1, nullptr,
         nullptr},
        {"admin too long", true, true, p49, p49, "g", "g", false,
         QStringLiteral("Error: The admin new password(******) > 48!"), 0, 1, nullptr, nullptr},
        {"admin leaves no room for the terminator", true, false, p48, p48, "", "", false,
         QStringLiteral("Error: The admin new password(******) > 48!"), 0, 1, nullptr, nullptr},
        {"admin refused stops before guest", true, true, "a", "b", "c", "d", false,
         QStringLiteral("Error: The admin new password(******) != confirm password(******)!"), 0, 1, nullptr, nullptr},
        {"guest texts differ", true, true, "adm", "adm", "c", "d", false,
         QStringLiteral("Error: The guest new password(******) != confirm password(******)!"), 1, 1, "adm", nullptr},
        {"guest too long", true, true, "adm", "adm", p49, p49, false,
         QStringLiteral("Error: The guest new password(******) > 48!"), 1, 1, "adm", nullptr},
    };
    // Recorder and dialog are new for each row, so neither a box nor a half-filled record from one
    // row can satisfy the next.
    for (const ModifyCase &c : cases) {
        SCOPED_TRACE(c.what);
        BoxRecorder boxes;
        McModifyUserDlg dlg(nullptr);
        fillModifyDialog(dlg, c);
        // OK is called without exec(). A new QDialog has result 0, so a refusal simply leaves it
        // at not accepted.
        dlg.okBtnProc();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        if (c.error.isEmpty()) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            // Fatal on purpose: the lines below index the first box.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
            EXPECT_EQ(boxes.shown[0].text, c.error);
        }
        // The record is read after refusals too, since it shows how far the checks got. With
        // "guest too long" both Enable bytes are 1 and the admin password "adm" is already in
        // place; with "admin texts differ" guest.Enable is still 0 because the guest was not
        // reached.
        const OAM_USER_AUTH record = recordOf(dlg);
        EXPECT_EQ(record.guest.Enable, c.guestEnable);
        EXPECT_EQ(record.admin.Enable, c.adminEnable);
        if (c.adminPassword) {
            EXPECT_STREQ(record.admin.Password, c.adminPassword);
        }
        if (c.guestPassword) {
            EXPECT_STREQ(record.guest.Password, c.guestPassword);
        }
    }
}

// The box is ticked, cleared and ticked again, so the group has to come back as well as go away.
TEST(McModifyUserDlgTest, GuestGroupFollowsTheAdminBox)
{
    McModifyUserDlg dlg(nullptr);
    auto *adminBox = child<QCheckBox>(&dlg, "adminEnabledBox");
    auto *guestGroup = child<QGroupBox>(&dlg, "guestGroup");
    adminBox->setChecked(true);
    EXPECT_TRUE(guestGroup->isEnabled());
    adminBox->setChecked(false);
    EXPECT_FALSE(guestGroup->isEnabled());
    adminBox->setChecked(true);
    EXPECT_TRUE(guestGroup->isEnabled());
}

// One dialog passes through an accepted OK, a refused OK, a cancelled run and a clear, because the
// subject is what carries over from one to the next.
TEST(McModifyUserDlgTest, RecordSurvivesARefusalAndExecTicksBothBoxes)
{
    BoxRecorder boxes;
    McModifyUserDlg dlg(nullptr);
    // Only the inputs of this row are used; the expected columns are there to complete the
    // initialiser.
    fillModifyDialog(dlg, {"", true, true, "one", "one", "g1", "g1", true, "", 1, 1, nullptr, nullptr});
    dlg.okBtnProc();
    ASSERT_EQ(dlg.result(), QDialog::Accepted);

    // A refused guest leaves the admin's new password written.
    fillModifyDialog(dlg, {"", true, true, "two", "two", "x", "y", false, "", 1, 1, nullptr, nullptr});
    // Wipes the Accepted left by the first OK. Without it the refusal below would still read as
    // accepted.
    dlg.setResult(0);
    dlg.okBtnProc();
    EXPECT_NE(dlg.result(), QDialog::Accepted);
    OAM_USER_AUTH record = recordOf(dlg);
    // The admin part was valid and written before "x" was compared with "y", so the record now
    // mixes the new admin password with the guest password of the first OK.
    EXPECT_STREQ(record.admin.Password, "two");
    EXPECT_STREQ(record.guest.Password, "g1");

    // The next run starts with both boxes ticked, nothing typed before and
    // an empty record; it ends with the edits emptied again.
    child<QCheckBox>(&dlg, "adminEnabledBox")->setChecked(false);
    // Both boxes are cleared so that finding them ticked at the opening can only be the work of
    // exec().
    child<QCheckBox>(&dlg, "guestEnabledBox")->setChecked(false);
    bool adminTicked = false, guestTicked = false;
    // A start value other than empty: if the callback does not run, the comparison with an empty
    // text fails instead of passing by accident.
    QString keptText = QStringLiteral("?");
    OAM_USER_AUTH atOpening;
    // Filled with a non-zero pattern for the same reason: the empty passwords checked later must
    // come from the dialog's record.
    std::memset(&atOpening, 0x55, sizeof atOpening);
    // Runs inside the modal loop, after exec() has prepared the dialog. The guest confirm edit
    // held "y" from the refused attempt, so an empty text proves the reset.
    onNextModal([&](QWidget *modal) {
        adminTicked = child<QCheckBox>(modal, "adminEnabledBox")->isChecked();
        guestTicked = child<QCheckBox>(modal, "guestEnabledBox")->isChecked();
        keptText = child<QLineEdit>(modal, "guestConfirmEdit")->text();
        atOpening = recordOf(dlg);
        // Typed and then cancelled, to show that the edits are emptied on the way out even when
        // nothing was accepted.
        child<QLineEdit>(modal, "adminNewEdit")->setText(QStringLiteral("typed"));
        static_cast<QDialog *>(modal)->reject();
    });
    EXPECT_EQ(dlg.exec(), 0);
    EXPECT_TRUE(adminTicked);
    EXPECT_TRUE(guestTicked);
    EXPECT_EQ(keptText, QString());
    EXPECT_STREQ(atOpening.admin.Password, "");
    EXPECT_STREQ(atOpening.guest.Password, "");
    for (const char *name : {"adminNewEdit", "adminConfirmEdit", "guestNewEdit", "guestConfirmEdit"})
        EXPECT_TRUE(child<QLineEdit>(&dlg, name)->text().isEmpty()) << name;

    // Once the caller took the record, it is cleared.
    fillModifyDialog(dlg, {"", true, true, "three", "three", "g3", "g3", true, "", 1, 1, nullptr, nullptr});
    dlg.okBtnProc();
    // Confirms there is something to clear; otherwise the empty record after clearRecord would
    // prove nothing.
    ASSERT_STREQ(recordOf(dlg).admin.Password, "three");
    dlg.clearRecord();
    EXPECT_STREQ(recordOf(dlg).admin.Password, "");
    EXPECT_STREQ(recordOf(dlg).guest.Password, "");
}

// ---- Login dialog -------------------------------------------------------------------

TEST(McUserAuthSetDlgTest, HandsBackWhatWasChosenAndTyped)
{
    McUserAuthSetDlg dlg(nullptr);
    auto *combo = child<QComboBox>(&dlg, "userNameCombo");
    // The order of the entries matters beyond this test: the fixture's answerLogin picks users by
    // index, 0 for admin and 1 for guest.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("admin"));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("guest"));
    EXPECT_EQ(child<QLineEdit>(&dlg, "passwordEdit")->echoMode(), QLineEdit::Password);

    struct Case {
        int index;
        QString typed;
        bool ok;
    };
    // The same dialog serves all rows in turn. The first accepts an empty password, and the last
    // types one and cancels, right after a row whose password was handed over.
    const Case cases[] = {{1, QString(), true}, {0, QStringLiteral("s3cret"), true}, {1, QStringLiteral("x"), false}};
    for (const Case &c : cases) {
        // Capturing the row by reference works because exec() below does not return until this
        // callback has closed the dialog.
        onNextModal([&](QWidget *modal) {
            child<QComboBox>(modal, "userNameCombo")->setCurrentIndex(c.index);
            child<QLineEdit>(modal, "passwordEdit")->setText(c.typed);
            if (c.ok)
                static_cast<McUserAuthSetDlg *>(modal)->okBtnProc();
            else
                static_cast<QDialog *>(modal)->reject();
        });
        // QDialog codes: 1 is Accepted, 0 is Rejected.
        EXPECT_EQ(dlg.exec(), c.ok ? 1 : 0);
        // The chosen name is expected after Cancel too; it is the password alone that a cancel
        // drops.
        EXPECT_EQ(dlg.userName(), combo->itemText(c.index));
        // Handed over once after OK; nothing kept after Cancel.
        EXPECT_EQ(dlg.password(), c.ok ? c.typed : QString());
        EXPECT_TRUE(child<QLineEdit>(&dlg, "passwordEdit")->text().isEmpty());
        // The second call after the same run: the first one took the password with it, so "s3cret"
        // comes back once and is then gone.
        EXPECT_EQ(dlg.password(), QString());
    }
    // A reopened dialog shows nothing typed at an earlier opening.
    QString shown = QStringLiteral("?");
    // Put into the closed dialog, so it is the opening, not the closing, that has to empty the
    // edit.
    child<QLineEdit>(&dlg, "passwordEdit")->setText(QStringLiteral("left behind"));
    onNextModal([&](QWidget *modal) {
        shown = child<QLineEdit>(modal, "passwordEdit")->text();
        static_cast<QDialog *>(modal)->reject();
    });
    EXPECT_EQ(dlg.exec(), 0);
    EXPECT_EQ(shown, QString());
}

// ---- Address dialog -----------------------------------------------------------------

TEST(McIpSetDlgTest, OkAcceptsOnlyAValidAddress)
{
    struct Case {
        const char *ip;
        bool accepted;
    };
    const Case cases[] = {{"192.168.1.1", true}, {"10.0.0.256", false}, {"1.2.3", false},
                          {"01.2.3.4", false},   {"", false},          {"0.0.0.0", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.ip);
        BoxRecorder boxes;
        McIpSetDlg dlg(nullptr);
        child<QLineEdit>(&dlg, "ipEdit")->setText(QString::fromLatin1(c.ip));
        dlg.okBtnProc();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            // Exactly one box per refusal; being fatal, this also guards the index below.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
            EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error:Invalid IP address!"));
        }
    }
}

TEST(McIpSetDlgTest, PortKeepsTheLow16Bits)
{
    struct Case {
        const char *text;
        unsigned short port;
    };
    // Values wrap modulo 65536 instead of being capped or rejected: 65536 gives 0, and 70000 -
    // 65536 gives 4464. The 30-digit number is far beyond any built-in integer, yet still gives
    // its true remainder, 2770, so the conversion must not stop at an overflow. Empty text gives
    // 0.
    const Case cases[] = {{"", 0}, {"9001", 9001}, {"65535", 65535}, {"65536", 0}, {"70000", 4464},
                          {"123456789012345678901234567890", 2770}};
    McIpSetDlg dlg(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        child<QLineEdit>(&dlg, "portEdit")->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(dlg.port(), c.port);
    }
}

TEST(McIpSetDlgTest, CancelledEditIsForgottenAtTheNextOpening)
{
    McIpSetDlg dlg(nullptr);
    // These are the values the dialog has to fall back to; the edits below are typed over them and
    // cancelled.
    dlg.setIp("10.1.2.3");
    dlg.setPort(9100);
    onNextModal([](QWidget *modal) {
        child<QLineEdit>(modal, "ipEdit")->setText(QStringLiteral("10.9.9.9"));
        child<QLineEdit>(modal, "portEdit")->setText(QStringLiteral("1"));
        static_cast<QDialog *>(modal)->reject();
    });
    EXPECT_EQ(dlg.exec(), 0);
    QString ipShown, portShown;
    // The second opening just reads and cancels. What it sees was put there by exec(), since
    // nothing sets the address or port in between.
    onNextModal([&](QWidget *modal) {
        ipShown = child<QLineEdit>(modal, "ipEdit")->text();
        portShown = child<QLineEdit>(modal, "portEdit")->text();
        static_cast<QDialog *>(modal)->reject();
    });
    EXPECT_EQ(dlg.exec(), 0);
    EXPECT_EQ(ipShown, QStringLiteral("10.1.2.3"));
    EXPECT_EQ(portShown, QStringLiteral("9100"));
}

// ---- The main window against mcsim --------------------------------------------------------

// A main window whose configuration file lives in a fresh directory (auto
// connect off), the stand-in MC with its two operators, and recorded boxes.
class LoginWindow : public ::testing::Test {
protected:
    // The order counts. configFilePath is a global and writeAutoConnectConfig gets no path, so the
    // global is set first. Both writes and the parent registration come before the window is
    // built, so the window starts from this test's settings and not from those of the test before.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        krig::McRig::useFreshLogDir("login");
        rig.addDemoOperators();
        configFilePath = dir.filePath(QStringLiteral("Kestrun.xml"));
        // 9001 just fills the file. Tests that want the simulator type its real port in the
        // address dialog.
        ASSERT_EQ(writeDefaultConfigFile(configFilePath, QStringLiteral("127.0.0.1"), 9001), 0);
        // With auto connect off the test itself decides when the connection starts, and can look
        // at the window before it.
        ASSERT_EQ(writeAutoConnectConfig(0), 0);
        // The window copies its title to this parent, which is how tests see what the outer frame
        // would show.
        setMainWindowParent(&hiddenParent);
        window = std::make_unique<OamMainWindow>(nullptr);
        setMainWindow(window.get());
    }

    // Runs from the outside in: drop the link, stop the window's threads, destroy the window, then
    // clear the two globals. Destroying the window before its threads have ended would leave them
    // working on freed memory.
    void TearDown() override
    {
        // Telvord's link threads and their memory go before the process ends.
        if (window->devManager->apiInitialised.load())
            window->devManager->disconnectFromMc();
        window->shutDownThreads();
        window.reset();
        // The globals outlive the fixture, while the window is gone by now and hiddenParent goes
        // with the fixture, so neither pointer may stay behind.
        setMainWindow(nullptr);
        setMainWindowParent(nullptr);
    }

    // The host:port form used in the window title; the port is asked from the rig, not assumed.
    QString addressText() const { return QStringLiteral("127.0.0.1:%1").arg(rig.port()); }

    // Runs "MC IP Config" with the rig's address and the two options;
    // afterOk runs once the dialog was accepted (to answer the next one).
    // port 0 stands for the rig's.
    void connectThroughDialog(bool autoConnect, bool userLogin, const std::function<void()> &afterOk = {},
                              unsigned short port = 0)
    {
        // A caller gives a port to reach something other than the simulator, as the test with the
        // silent server does.
        const unsigned short to = port ? port : rig.port();
        // Armed before setMcIp, which blocks until the dialog is answered.
        onNextModal([this, autoConnect, userLogin, afterOk, to](QWidget *modal) {
            child<QLineEdit>(modal, "ipEdit")->setText(QString::fromLatin1(rig.host()));
            child<QLineEdit>(modal, "portEdit")->setText(QString::number(to));
            child<QCheckBox>(modal, "autoConnectBox")->setChecked(autoConnect);
            child<QCheckBox>(modal, "userLoginBox")->setChecked(userLogin);
            static_cast<McIpSetDlg *>(modal)->okBtnProc();
            // Must come after OK: accepting hides the address dialog, so a poll armed by afterOk
            // finds the following dialog. Armed earlier, it would be handed the address dialog
            // itself.
            if (afterOk)
                afterOk();
        });
        // Returns once the address is handled, not once the link is up. Tests follow it with
        // waitForState when they need the connection.
        window->setMcIp();
    }

    // Link events arrive asynchronously, so the state label is polled. The text is compared as
    // shown, which means the language has to be the one the caller's string is in.
    bool waitForState(const QString &state)
    {
        return krig::waitFor([&] { return window->mcStateLabel->text() == state; });
    }

    // Answers the login dialog with a user and password (or cancels it).
    static void answerLogin(int userIndex, const QString &password, bool ok)
    {
        // Captures by value because this function returns long before the dialog opens. Call it
        // before the step that opens the login dialog; that step blocks.
        onNextModal([=](QWidget *modal) {
            child<QComboBox>(modal, "userNameCombo")->setCurrentIndex(userIndex);
            child<QLineEdit>(modal, "passwordEdit")->setText(password);
            if (ok)
                static_cast<McUserAuthSetDlg *>(modal)->okBtnProc();
            else
                static_cast<QDialog *>(modal)->reject();
        });
    }

    // The actions of the menu and of the tool bar that hold "&User Login".
    std::vector<QList<QAction *>> loginHolders() const
    {
        // The lists are copies in display order, so they go stale with the next login and have to
        // be fetched again after it. Only the direct entries of each menu are searched, not
        // submenus.
        std::vector<QList<QAction *>> holders;
        for (QAction *entry : window->menuBar()->actions()) {
            if (entry->menu() && entry->menu()->actions().contains(window->userLoginAction))
                holders.push_back(entry->menu()->actions());
        }
        for (QToolBar *bar : window->findChildren<QToolBar *>()) {
            if (bar->actions().contains(window->userLoginAction))
                holders.push_back(bar->actions());
        }
        return holders;
    }

    // Members are destroyed in reverse order, so the directory with the configuration file goes
    // last, after the rig and the window.
    QTemporaryDir dir;
    krig::McRig rig;
    BoxRecorder boxes;
    QWidget hiddenParent;
    std::unique_ptr<OamMainWindow> window;
};

TEST_F(LoginWindow, ConnectionSetsTitleStatusAndConfiguration)
{
    // The label reads like this before any attempt is made, even with auto connect off.
    EXPECT_EQ(window->mcStateLabel->text(), QStringLiteral("Connecting MC..."));
    connectThroughDialog(true, false);
    // Title and configuration are checked without waiting: they have to be done when setMcIp
    // returns, whether or not the link is up yet.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("OAM [%1]").arg(addressText()));
    EXPECT_EQ(hiddenParent.windowTitle(), window->windowTitle());

    // The options and the address went to the configuration file.
    EXPECT_EQ(readAutoConnectConfig(), 1);
    EXPECT_EQ(readUserLoginConfig(), 0);
    // The raw file is read as well, so the address is seen on disk as its own elements and not
    // just through the configuration functions.
    QFile file(configFilePath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("<IP>127.0.0.1</IP>"));
    EXPECT_TRUE(text.contains(QStringLiteral("<PORT>%1</PORT>").arg(rig.port()).toLatin1()));

    // Link OK with "User Login" off: no dialog, the "(unknow)" title.
    ASSERT_TRUE(waitForState(QStringLiteral("MC Connected!")));
    EXPECT_EQ(window->apiStateLabel->text(),
              QStringLiteral("OAM  API  Initialize[127.0.0.1, %1] Success!").arg(rig.port()));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("OAM [%1](unknow)").arg(addressText()));
    // The label, the device manager's flag and the view each keep the connection state; all three
    // have to agree, here and after the loss below.
    EXPECT_TRUE(window->devManager->mcConnected.load());
    EXPECT_TRUE(window->workView->mcConnected());

    // The MC goes away: the link-down state.
    rig.mc.refuseConnections(true);
    for (auto conn : rig.mc.connections())
        rig.mc.closeNow(conn);
    ASSERT_TRUE(waitForState(QStringLiteral("MC DisConnected!")));
    EXPECT_EQ(window->apiStateLabel->text(), QStringLiteral("OAM  API  UnInitialize!"));
    EXPECT_FALSE(window->devManager->mcConnected.load());
    EXPECT_FALSE(window->workView->mcConnected());
}

// A new address where no MC answers: no link event will ever come, so the
// old network must go at once, and with it the palette and the timer.
TEST_F(LoginWindow, AddressChangeToSilentMcEmptiesTheView)
{
    connectThroughDialog(true, false);
    ASSERT_TRUE(waitForState(QStringLiteral("MC Connected!")));
    RuvResWorkView *view = window->workView;
    // These checks make sure there is a network and a palette to lose; with an empty view the
    // expectations further down would hold without anything being cleared.
    ASSERT_TRUE(krig::waitFor([&] { return view->moduleList().size() > 1; })) << "the demo's nodes show";
    ASSERT_NE(view->dragFrame(), nullptr);
    ASSERT_FALSE(view->dragFrame()->icons().isEmpty());

    QTcpServer silent;  // accepts, never answers
    // No port is given, so the system picks a free one, read back through serverPort() below.
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    connectThroughDialog(true, false, {}, silent.serverPort());
    // From here on nothing waits: the view has to be empty as soon as setMcIp returns.
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_EQ(window->mcStateLabel->text(), QStringLiteral("Connecting MC..."));
    EXPECT_FALSE(view->mcConnected());
    EXPECT_TRUE(view->moduleList().isEmpty());
    EXPECT_FALSE(window->moduleStateTimer()->isActive());
    for (RuvResDragIcon *icon : view->dragFrame()->icons())
        EXPECT_FALSE(icon->isEnabled());

    // A unit dragged in from the palette is refused.
    RuvResDragIcon *icon = view->dragFrame()->icons().first();
    // Events are sent by hand because a real drag would run its own blocking loop. The pointer
    // enters the icon first, as it would before a drag.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(icon, &enter);
    // The drag event does not take ownership of its data, so the pointer here keeps it alive and
    // frees it.
    const std::unique_ptr<QMimeData> mime(paletteDragMimeData(QPixmap(":/images/prd_active.bmp"), QPoint(3, 4)));
    QDragEnterEvent drag(QPoint(300, 250), Qt::CopyAction | Qt::MoveAction, mime.get(), Qt::LeftButton,
                         Qt::NoModifier);
    // Sent to the viewport, because a scroll area receives its drag events there and not on the
    // view itself.
    QCoreApplication::sendEvent(view->viewport(), &drag);
    EXPECT_FALSE(drag.isAccepted());
}

TEST_F(LoginWindow, CancelledAddressDialogChangesNothing)
{
    const QString title = window->windowTitle();
    onNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    window->setMcIp();
    EXPECT_EQ(window->windowTitle(), title);
    EXPECT_EQ(window->mcStateLabel->text(), QStringLiteral("Connecting MC..."));
    // Still the 0 written in SetUp; an accepted dialog would have stored the state of its box.
    EXPECT_EQ(readAutoConnectConfig(), 0);
    EXPECT_FALSE(window->devManager->apiInitialised.load());
}

TEST_F(LoginWindow, FailedConnectionShowsTheInitError)
{
    // Port 0 makes the initialisation fail at once.
    onNextModal([](QWidget *modal) {
        child<QLineEdit>(modal, "ipEdit")->setText(QStringLiteral("127.0.0.1"));
        // An empty text is read as port 0.
        child<QLineEdit>(modal, "portEdit")->setText(QString());
        static_cast<McIpSetDlg *>(modal)->okBtnProc();
    });
    // Taken before setMcIp, to show that a failed start does not put the new address into the
    // title.
    const QString title = window->windowTitle();
    window->setMcIp();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("OAM_Api_Init(127.0.0.1,0) >>> Error: failed to initialize SARNIK"));
    EXPECT_EQ(window->windowTitle(), title);
}

// The steps run in order on one connected window, and each starts from the login state the
// previous one left. That is the point of rows such as "admin again" and "admin after a refusal";
// moving a row changes what it tests.
TEST_F(LoginWindow, LoginOutcomesSetTitleAndPasswordAction)
{
    connectThroughDialog(true, false);
    ASSERT_TRUE(waitForState(QStringLiteral("MC Connected!")));

    const QString tooLong(70, QLatin1Char('a'));
    struct Step {
        const char *what;
        int user;  // 0 admin, 1 guest
        QString password;
        bool ok;
        const char *suffix;
        // Whether the password entry has to be present in both the menu and the tool bar after the
        // step.
        bool adminRights;
        // Whether an error box is due. A cancelled login is not a refusal: no box, but the earlier
        // login is gone all the same.
        bool refused;
        const char *reason;
    };
    // A failed or cancelled login also ends the one before it: after "admin once more" the wrong
    // password leads to "(unknow)", not back to "(admin)".
    const Step steps[] = {
        {"admin", 0, QStringLiteral("admin"), true, "(admin)", true, false, ""},
        {"admin again", 0, QStringLiteral("admin"), true, "(admin)", true, false, ""},
        {"guest", 1, QStringLiteral("guest"), true, "(guest)", false, false, ""},
        {"admin once more", 0, QStringLiteral("admin"), true, "(admin)", true, false, ""},
        {"wrong admin password", 0, QStringLiteral("nimda"), true, "(unknow)", false, true, "Authorization fail"},
        {"admin after a refusal", 0, QStringLiteral("admin"), true, "(admin)", true, false, ""},
        {"cancelled", 0, QStringLiteral("admin"), false, "(unknow)", false, false, ""},
        {"over-long password", 1, tooLong, true, "(unknow)", false, true, "Invalid other parameter"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        boxes.shown.clear();
        // Armed first, because UserLogin blocks in the dialog until it is answered.
        answerLogin(s.user, s.password, s.ok);
        window->UserLogin();
        EXPECT_EQ(window->windowTitle(), QStringLiteral("OAM [%1]%2").arg(addressText(), QLatin1String(s.suffix)));
        if (s.refused) {
            // The reason: the MC's for a wrong password, Telvord's for one
            // it never sent.
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
            EXPECT_EQ(boxes.shown[0].text.toStdString(),
                      QStringLiteral("Error: failed to User Login with[userName:%1, password:******][%2]")
                          .arg(s.user == 0 ? QStringLiteral("admin") : QStringLiteral("guest"), QLatin1String(s.reason))
                          .toStdString());
        } else {
            EXPECT_TRUE(boxes.shown.empty());
        }
        // Fetched anew for every step, since a login changes the lists.
        const auto holders = loginHolders();
        ASSERT_EQ(holders.size(), 2u) << "the MC menu and the tool bar";
        for (const QList<QAction *> &actions : holders) {
            const int login = actions.indexOf(window->userLoginAction);
            if (s.adminRights) {
                ASSERT_GE(login, 0);
                // value() gives null when login is the last entry, so a missing password entry
                // fails the comparison instead of reading past the list.
                EXPECT_EQ(actions.value(login + 1), window->modifyUserAuthAction);
                // A count of 1 makes sure that repeated admin logins do not add the entry a second
                // time.
                EXPECT_EQ(actions.count(window->modifyUserAuthAction), 1);
            } else {
                EXPECT_FALSE(actions.contains(window->modifyUserAuthAction));
            }
        }
    }
}

// The status bar and the title keep what they say, not the words they said
// it in: a language change, with the MC connected and the operator logged
// out, logged in or the link lost, retranslates them at once.
TEST_F(LoginWindow, ALanguageChangeRetranslatesTheStatusBarAndTheTitle)
{
    // Its destructor takes the translation out again when the test ends, also after a fatal
    // assertion, so later tests see English.
    krig::Chinese chinese;
    ASSERT_TRUE(chinese.loaded());
    // Looks the text up when called, in the language installed at that moment. The same expression
    // thus gives the expected text for both languages.
    const auto tr = [](const char *source) { return QCoreApplication::translate("OamMainWindow", source); };
    const QString port = QString::number(rig.port());
    const auto title = [&](const char *source) { return tr(source).arg(QStringLiteral("127.0.0.1"), port); };
    EXPECT_EQ(window->infoLabel->text(), QStringLiteral("Ready"));
    chinese.on();
    EXPECT_EQ(window->infoLabel->text(), tr("Ready"));
    EXPECT_EQ(window->mcStateLabel->text(), tr("Connecting MC..."));
    // Needed besides the comparison above: a text without a translation comes back as its source,
    // and both sides would then agree in English.
    EXPECT_NE(window->mcStateLabel->text(), QStringLiteral("Connecting MC..."));
    // Back to English before connecting, because waitForState below compares with the English
    // text.
    chinese.off();

    connectThroughDialog(true, false);
    ASSERT_TRUE(waitForState(QStringLiteral("MC Connected!")));
    struct Step {
        const char *what;
        // Brings the window into the state under test. It is run in English and builds on the
        // state the previous step left.
        std::function<void()> act;
        const char *mcState;
        const char *apiState;
        const char *title;
    };
    const Step steps[] = {
        {"connected, not logged in", [] {}, "MC Connected!", "OAM  API  Initialize[%1, %2] Success!",
         "OAM [%1:%2](unknow)"},
        {"logged in as guest",
         [this] {
             answerLogin(1, QStringLiteral("guest"), true);
             window->UserLogin();
         },
         "MC Connected!", "OAM  API  Initialize[%1, %2] Success!", "OAM [%1:%2](guest)"},
        {"login cancelled",
         [this] {
             answerLogin(0, QString(), false);
             window->UserLogin();
         },
         "MC Connected!", "OAM  API  Initialize[%1, %2] Success!", "OAM [%1:%2](unknow)"},
        {"link lost",
         [this] {
             rig.mc.refuseConnections(true);
             for (auto conn : rig.mc.connections())
                 rig.mc.closeNow(conn);
             // A fatal failure in here leaves just this lambda; the loop goes on and its label
             // checks then fail as well.
             ASSERT_TRUE(waitForState(QStringLiteral("MC DisConnected!")));
         },
         "MC DisConnected!", "OAM  API  UnInitialize!", "OAM [%1:%2](unknow)"},
    };
    for (const Step &s : steps) {
        SCOPED_TRACE(s.what);
        // Runs in English each time, since the inner loop ends with Chinese off. The last step
        // depends on it, as it waits for an English label.
        s.act();
        // Chinese and back: each time the texts of the language now chosen.
        for (const bool inChinese : {true, false}) {
            SCOPED_TRACE(inChinese ? "in Chinese" : "in English");
            chinese.set(inChinese);
            EXPECT_EQ(window->mcStateLabel->text(), tr(s.mcState));
            // The uninitialised text has no place markers, so address and port are filled in for
            // the other one only. Comparing through std::string compares the characters and not
            // the pointers.
            EXPECT_EQ(window->apiStateLabel->text(), s.apiState == std::string("OAM  API  UnInitialize!")
                                                         ? tr(s.apiState)
                                                         : tr(s.apiState).arg(QStringLiteral("127.0.0.1"), port));
            EXPECT_EQ(window->windowTitle(), title(s.title));
            // The parent's title carries the address without the login suffix, so it is the same
            // in all steps.
            EXPECT_EQ(hiddenParent.windowTitle(), title("OAM [%1:%2]"));
            if (inChinese) {
                // Guards against a missing translation, which would make the comparisons above
                // pass with English on both sides.
                EXPECT_NE(window->mcStateLabel->text(), QLatin1String(s.mcState));
                // "(guest)" reads the same in both.
                if (std::strstr(s.title, "unknow")) {
                    EXPECT_NE(window->windowTitle(), QString::fromLatin1(s.title).arg(QStringLiteral("127.0.0.1"), port));
                }
            }
        }
    }
}

TEST_F(LoginWindow, LinkOkWithUserLoginOnAsksForTheLogin)
{
    // Two dialogs follow each other: the address dialog is answered first, and its OK arms the
    // answer for the login dialog that the link-up brings.
    connectThroughDialog(true, true, [] { answerLogin(1, QStringLiteral("guest"), true); });
    EXPECT_EQ(readUserLoginConfig(), 1);
    ASSERT_TRUE(waitForState(QStringLiteral("MC Connected!")));
    // Checked without a wait of its own, so the login has to be complete by the time the label
    // says connected.
    EXPECT_EQ(window->windowTitle(), QStringLiteral("OAM [%1](guest)").arg(addressText()));
}

TEST_F(LoginWindow, PasswordChangeReachesTheMc)
{
    connectThroughDialog(true, false);
    ASSERT_TRUE(waitForState(QStringLiteral("MC Connected!")));

    // The admin box is not touched, as the dialog opens with both boxes ticked. Guest is unticked
    // because an enabled guest without a password would keep OK from accepting.
    onNextModal([](QWidget *modal) {
        child<QLineEdit>(modal, "adminNewEdit")->setText(QStringLiteral("n3w"));
        child<QLineEdit>(modal, "adminConfirmEdit")->setText(QStringLiteral("n3w"));
        child<QCheckBox>(modal, "guestEnabledBox")->setChecked(false);
        static_cast<McModifyUserDlg *>(modal)->okBtnProc();
    });
    window->modifyUserAuthActProc();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Info);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Info: succeed to modify user password !"));

    // The MC keeps the record: admin enabled with the new password's digest,
    // guest disabled.
    std::vector<uint8_t> kept;
    // The user record is recognised by its size among the MC's stored items; if several match, the
    // last one counts.
    for (const auto &item : rig.mc.network().params().items(mcsim::ParamList::McImm, 0, false)) {
        if (item.value.size() == sizeof(OAM_USER_AUTH))
            kept = item.value;
    }
    // Also catches the case where no item matched, which leaves the vector empty.
    ASSERT_EQ(kept.size(), sizeof(OAM_USER_AUTH));
    OAM_USER_AUTH record;
    // Copied into a real struct, since the byte vector promises no suitable alignment.
    std::memcpy(&record, kept.data(), sizeof record);
    EXPECT_EQ(record.guest.Enable, 0);
    EXPECT_EQ(record.admin.Enable, 1);
    // The MC holds the MD5 digest as 32 hex characters, not the typed "n3w".
    EXPECT_STREQ(record.admin.Password, QCryptographicHash::hash("n3w", QCryptographicHash::Md5).toHex().constData());

    // A refusal: the console's own reason in brackets, never Telvord's
    // Chinese text, whatever the console codec.
    mcsim::Script refuse;
    // Makes the simulator answer this one kind of message with a refusal code.
    refuse.mt = mcsim::kMtSetMcImmParms;
    refuse.ret = mcsim::kRetParmRefused;
    rig.mc.script(refuse);
    QTextCodec *gbk = QTextCodec::codecForName("GBK");
    ASSERT_NE(gbk, nullptr);
    // A global setting, so it is put back right after the call below and before the assertions,
    // one of which could end the test early.
    setConsoleCodec(gbk);
    boxes.shown.clear();
    onNextModal([](QWidget *modal) {
        child<QLineEdit>(modal, "adminNewEdit")->setText(QStringLiteral("n3w"));
        child<QLineEdit>(modal, "adminConfirmEdit")->setText(QStringLiteral("n3w"));
        child<QCheckBox>(modal, "guestEnabledBox")->setChecked(false);
        static_cast<McModifyUserDlg *>(modal)->okBtnProc();
    });
    window->modifyUserAuthActProc();
    setConsoleCodec(nullptr);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text.toStdString(), "Error: failed to modify user password ![Invalid other parameter]");

    // Cancel sends nothing and shows nothing.
    boxes.shown.clear();
    onNextModal([](QWidget *modal) { static_cast<QDialog *>(modal)->reject(); });
    window->modifyUserAuthActProc();
    EXPECT_TRUE(boxes.shown.empty());
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

// An administrator's login brings "Modeify User PassWord"; the link lost and
// back with User Login off, no one is logged in and the entry is gone.
TEST_F(LoginWindow, ThePasswordEntryGoesWithTheLoginThatBroughtIt)
{
    // User Login is off, so the reconnection below brings up no login dialog that would need an
    // answer.
    connectThroughDialog(true, false);
    ASSERT_TRUE(waitForState(QStringLiteral("MC Connected!")));
    answerLogin(0, QStringLiteral("admin"), true);
    window->UserLogin();
    ASSERT_EQ(window->windowTitle(), QStringLiteral("OAM [%1](admin)").arg(addressText()));
    for (const QList<QAction *> &actions : loginHolders())
        ASSERT_TRUE(actions.contains(window->modifyUserAuthAction));

    // rfind with position 0 tests whether the reply begins with "ok".
    ASSERT_EQ(rig.control("drop").rfind("ok", 0), 0u);
    // Both conditions are needed. Just after the drop the label may still say connected while the
    // title says admin; together they mean that the link was lost, came back, and the login was
    // not carried over.
    ASSERT_TRUE(krig::waitFor([&] {
        return window->windowTitle() == QStringLiteral("OAM [%1](unknow)").arg(addressText()) &&
               window->mcStateLabel->text() == QStringLiteral("MC Connected!");
    }));
    const auto holders = loginHolders();
    ASSERT_EQ(holders.size(), 2u);
    for (const QList<QAction *> &actions : holders)
        EXPECT_FALSE(actions.contains(window->modifyUserAuthAction));
}

// The MC takes the message and refuses the user record in it: a failure,
// with the item's reason, and the MC keeps its record.
TEST_F(LoginWindow, APasswordRecordTheMcRefusesIsAFailure)
{
    connectThroughDialog(true, false);
    ASSERT_TRUE(waitForState(QStringLiteral("MC Connected!")));
    // Reads the user record the MC holds now, found by its size; the result is empty if there is
    // none. Called before and after the attempt, so the two states can be compared.
    const auto record = [this] {
        std::vector<uint8_t> kept;
        for (const auto &item : rig.mc.network().params().items(mcsim::ParamList::McImm, 0, false))
            if (item.value.size() == sizeof(OAM_USER_AUTH))
                kept = item.value;
        return kept;
    };
    const std::vector<uint8_t> before = record();
    // The 7 set here is the result that has to turn up in the error text, in decimal and hex.
    ASSERT_EQ(rig.control("params refuse mc-immediate 6:7").rfind("ok", 0), 0u);
    onNextModal([](QWidget *modal) {
        child<QLineEdit>(modal, "adminNewEdit")->setText(QStringLiteral("n3w"));
        child<QLineEdit>(modal, "adminConfirmEdit")->setText(QStringLiteral("n3w"));
        child<QCheckBox>(modal, "guestEnabledBox")->setChecked(false);
        static_cast<McModifyUserDlg *>(modal)->okBtnProc();
        // If OK left the dialog open, it is closed here; otherwise modifyUserAuthActProc would
        // wait for ever and the test would hang instead of failing.
        if (modal->isVisible())
            static_cast<QDialog *>(modal)->reject();
    });
    window->modifyUserAuthActProc();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].kind, MsgBoxKind::Error);
    EXPECT_EQ(boxes.shown[0].text.toStdString(),
              "Error: failed to modify user password ![Refused by the MC with result 7 (0x7)]");
    EXPECT_EQ(record(), before);
    // Every box after the writes was the outcome piece's.
    const QStringList notReported = takeBoxesAfterWritesNotReported();
    EXPECT_TRUE(notReported.isEmpty()) << notReported.join(QLatin1Char('|')).toStdString();
}

// The login dialog runs inside the link-OK handling; link events handled
// while it is open decide the state, not the stale link-up.
TEST_F(LoginWindow, LinkLossWhileLoginIsOpenIsNotMarkedConnected)
{
    // Set directly, and the link slots are called by hand: no connection is made, so the order of
    // the link events is fixed by the test.
    window->autoUserLogin = 1;
    onNextModal([this](QWidget *modal) {
        // Delivered while sarnik_mc_link_ok below is still waiting for its login dialog, so the
        // failure is the newer event although the link-up handling finishes last.
        window->sarnik_mc_link_failure();
        static_cast<QDialog *>(modal)->reject();
    });
    window->sarnik_mc_link_ok();
    // When the dialog closes, the outer link-up handling resumes; it must notice the loss and
    // leave this state alone.
    EXPECT_EQ(window->mcStateLabel->text(), QStringLiteral("MC DisConnected!"));
    EXPECT_EQ(window->apiStateLabel->text(), QStringLiteral("OAM  API  UnInitialize!"));
    EXPECT_FALSE(window->devManager->mcConnected.load());
}

TEST_F(LoginWindow, LinkBackWhileLoginIsOpenAsksOnlyOnce)
{
    window->autoUserLogin = 1;
    // Taken inside the callback, because the outer link-up handling may set the title again once
    // the dialog is closed.
    QString titleAfterSecondLinkOk;
    onNextModal([&](QWidget *modal) {
        window->sarnik_mc_link_failure();
        // A marker title: handling that started the login over would replace it, so finding it
        // unchanged shows that the second link-up left the login alone.
        window->setWindowTitle(QStringLiteral("sentinel"));
        window->sarnik_mc_link_ok();  // must not start a second login
        titleAfterSecondLinkOk = window->windowTitle();
        // The same dialog is still the modal one, so no other was stacked on top of it.
        EXPECT_EQ(QApplication::activeModalWidget(), modal);
        static_cast<QDialog *>(modal)->reject();
    });
    window->sarnik_mc_link_ok();
    EXPECT_EQ(titleAfterSecondLinkOk, QStringLiteral("sentinel"));
    // Here the last link event was an up, so closing the dialog ends in the connected state, the
    // opposite of the test before.
    EXPECT_EQ(window->mcStateLabel->text(), QStringLiteral("MC Connected!"));
    EXPECT_TRUE(window->devManager->mcConnected.load());
}

}  // namespace

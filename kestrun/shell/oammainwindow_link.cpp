// The main window's MC connection and operator login: the address dialog,
// the link-up and link-down slots, the login and the password change.
#include "oammainwindow.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QThread>

#include <algorithm>
#include <cstring>
#include <utility>
#include <string.h>

#include "configfile.h"
#include "errorreason.h"
#include "mcconfig/inputdialog.h"
#include "mcconfig/mcmodifyuserdlg.h"
#include "mcconfig/mcuserauthsetdlg.h"
#include "mcipsetdlg.h"
#include "oameventprocessor.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "topology/ruvresworkview.h"
#include "widgets/ruvwritereport.h"

namespace {

// Shown in place of the typed password when a login fails: the same for
// every password, so not even its length shows.

// Size of the login texts handed to Telvord: 63 characters and a zero.
constexpr std::size_t kLoginBufferSize = 64;

// Copies text into buf as a C string, cut to fit with its terminator.
void copyCut(const QByteArray &text, char *buf, std::size_t size)
{
    std::memset(buf, 0, size);
    std::memcpy(buf, text.constData(), std::min<std::size_t>(static_cast<std::size_t>(text.size()), size - 1));
}

}  // namespace

void OamMainWindow::setMcIp()
{
    mcIpSetDlg->setAutoConnect(autoConnect != 0);
    mcIpSetDlg->setUserLogin(autoUserLogin != 0);
    if (mcIpSetDlg->exec() != 1)
        return;

    autoConnect = mcIpSetDlg->autoConnect();
    autoUserLogin = mcIpSetDlg->userLogin();
    writeAutoConnectConfig(autoConnect ? 1 : 0);
    writeUserLoginConfig(autoUserLogin ? 1 : 0);

    // The old network must not stay on screen while the new address is tried:
    // no link event may come for it (the link is dropped without one).
    workView->markNotConnected();
    clearAlarmAInfoctionProc();
    emit closeAllWindows();
    showStatus(mcStateLabel, mcStateText_, QT_TR_NOOP("Connecting MC..."));
    showStatus(apiStateLabel, apiStateText_, nullptr);

    // Telvord frees its event data at uninitialisation: no emit carrying it
    // may be in flight or start until the new connection is set up.
    OamEventProcessor *events = OamEventProcessor::instance();
    events->quiesce();
    devManager->disconnectFromMc();
    QThread::msleep(200);

    char address[32] = "127.0.0.1";
    copyCut(mcIpSetDlg->ip().toLatin1(), address, sizeof address);
    const unsigned short port = mcIpSetDlg->port();
    trimChar(address, ' ');
    trimChar(address, '\t');

    workView->setMcIp(QString::fromLatin1(address));
    workView->setMcPort(port);
    devManager->setMcAddress(address, port);
    std::memset(lastBoardStatus, 255, sizeof lastBoardStatus);

    linkAccepted_ = false;
    const int connected = devManager->connectToMc(1);
    events->resume();
    OamEventProcessor::releaseInstance();
    if (connected < 0) {
        errorMsgBoxText(
            KeptText{QT_TR_NOOP("OAM_Api_Init(%1,%2) >>> Error: failed to initialize SARNIK"), mcAddress()}.text());
        return;
    }

    showTitle(QT_TR_NOOP("OAM [%1:%2]"), true);

    if (writeMcAddressConfig(address, port) == 0)
        writeLanguageConfig(isChinese);
}

void OamMainWindow::sarnik_mc_link_ok()
{
    linkAccepted_ = true;
    // The newer link's link-up, come while a failure's windows close (one
    // of them asking the operator): the rest of that failure would undo
    // it, so it takes effect once the failure is done.
    if (linkFailing_ > 0) {
        linkUpWaiting_ = true;
        return;
    }
    // The view may run the login dialog; a link failure handled meanwhile
    // makes this link-up stale.
    const unsigned generation = linkGeneration;
    workView->sarnik_mc_link_ok();
    if (generation != linkGeneration)
        return;
    devManager->SetMcConnectFlg(true);
    showStatus(mcStateLabel, mcStateText_, QT_TR_NOOP("MC Connected!"));
    showStatus(apiStateLabel, apiStateText_, QT_TR_NOOP("OAM  API  Initialize[%1, %2] Success!"), mcAddress());
}

void OamMainWindow::sarnik_mc_link_failure(int registration, int mcResult)
{
    const unsigned generation = ++linkGeneration;
    // A link-up still waiting was for the link this failure ends.
    linkUpWaiting_ = false;
    // Telvord reports a link that never came up, an MC that refused the
    // console or left its registration unanswered, with the event that
    // reports a lost one; the event says which.
    const bool accepted = std::exchange(linkAccepted_, false) || registration == OAM_LINK_REG_ACCEPTED;
    // The windows close first: one may ask the operator, and events run
    // meanwhile (the new link's link-up among them).
    ++linkFailing_;
    workView->sarnik_mc_link_failure();
    // A newer failure handled meanwhile has told how the link stands.
    if (generation == linkGeneration) {
        devManager->SetMcConnectFlg(false);
        if (accepted) {
            showStatus(mcStateLabel, mcStateText_, QT_TR_NOOP("MC DisConnected!"));
        } else {
            showStatus(mcStateLabel, mcStateText_, QT_TR_NOOP("Not Accepted By MC!"));
            logFailureText(notAcceptedText(registration, mcResult));
        }
        showStatus(apiStateLabel, apiStateText_, QT_TR_NOOP("OAM  API  UnInitialize!"));
    }
    if (--linkFailing_ == 0 && std::exchange(linkUpWaiting_, false))
        sarnik_mc_link_ok();
}

QString OamMainWindow::notAcceptedText(int registration, int mcResult) const
{
    const QStringList mc = mcAddress();
    switch (registration) {
    case OAM_LINK_REG_REFUSED:
        if (mcResult != 0)
            return tr("Error: the MC [%1:%2] did not accept the console: it refused it (code %3: %4). A refusing MC "
                      "is not asked again until MC IP Config's OK or the next start.")
                .arg(mc.at(0), mc.at(1), QString::number(mcResult), bareErrorText(mcResult));
        return tr("Error: the MC [%1:%2] did not accept the console: it refused it. A refusing MC is not asked again "
                  "until MC IP Config's OK or the next start.")
            .arg(mc.at(0), mc.at(1));
    case OAM_LINK_REG_UNANSWERED:
        return tr("Error: the MC [%1:%2] did not accept the console: it did not answer its registration. The "
                  "console tries again.")
            .arg(mc.at(0), mc.at(1));
    default:
        return tr("Error: the MC [%1:%2] did not accept the console: it refused it or left its registration "
                  "unanswered. A refusing MC is not asked again until MC IP Config's OK or the next start.")
            .arg(mc.at(0), mc.at(1));
    }
}

void OamMainWindow::UserLogin(bool isMcConnect)
{
    if (isMcConnect && autoUserLogin == 0) {
        showTitle(QT_TR_NOOP("OAM [%1:%2](unknow)"), false);
        // A new link without a login: an earlier login's rights went with
        // its link.
        showPasswordEntry(false);
        return;
    }
    // The dialog is open already (a link came up again while it waits):
    // that login goes on, a second one would nest the same dialog.
    if (loginOpen)
        return;

    loginOpen = true;
    const int accepted = userAuthDlg->exec();
    loginOpen = false;

    bool admin = false;
    if (accepted != 1) {
        showTitle(QT_TR_NOOP("OAM [%1:%2](unknow)"), false);
    } else {
        const QString userName = userAuthDlg->userName();
        QByteArray userBytes = userName.toLatin1();
        QByteArray passwordBytes = userAuthDlg->password().toLatin1();
        char user[kLoginBufferSize];
        char password[kLoginBufferSize];
        copyCut(userBytes, user, sizeof user);
        copyCut(passwordBytes, password, sizeof password);
        passwordBytes.fill('\0');
        const int result = OAM_mc_UserAuth(user, password);
        admin = result == 0 && std::strcmp(user, "admin") == 0;
        explicit_bzero(user, sizeof user);
        explicit_bzero(password, sizeof password);

        if (result != 0) {
            showTitle(QT_TR_NOOP("OAM [%1:%2](unknow)"), false);
            errorMsgBoxText(tr("Error: failed to User Login with[userName:%1, password:%2][%3]")
                                .arg(userName, QString::fromLatin1(kShownPasswordMask), telvordFailureText()));
        } else if (admin) {
            showTitle(QT_TR_NOOP("OAM [%1:%2](admin)"), false);
        } else {
            showTitle(QT_TR_NOOP("OAM [%1:%2](guest)"), false);
        }
    }

    showPasswordEntry(admin);
}

void OamMainWindow::showPasswordEntry(bool admin)
{
    // "&User Login" directly followed by "&Modeify User PassWord" for the
    // administrator; the latter nowhere for anyone else.
    for (QWidget *holder : {static_cast<QWidget *>(mcMenu), static_cast<QWidget *>(toolBar)}) {
        if (!holder || !modifyUserAuthAction)
            continue;
        if (admin && userLoginAction) {
            holder->insertAction(userLoginAction, modifyUserAuthAction);
            holder->removeAction(userLoginAction);
            holder->insertAction(modifyUserAuthAction, userLoginAction);
        } else {
            holder->removeAction(modifyUserAuthAction);
        }
    }
}

void OamMainWindow::UserLogin() { UserLogin(false); }

void OamMainWindow::modifyUserAuthActProc()
{
    if (modifyUserDlg->exec() != 1)
        return;

    MC_IMMEDIATE_PARAM item;
    std::memset(&item, 0, sizeof item);
    item.ParmId = 6;  // the MC's user record
    modifyUserDlg->userRecord(reinterpret_cast<char *>(&item.u.UserInfo));
    modifyUserDlg->clearRecord();
    uint16_t results[16] = {};
    const int rc = OAM_mc_setimmediateparms(1, &item, results);
    explicit_bzero(&item, sizeof item);

    // The message taken, the record refused: the MC keeps the old one.
    // The boxes name no password.
    RuvWriteReport::tellOne(rc, results[0], tr("Error: failed to modify user password ![%1]"),
                            tr("Info: succeed to modify user password !"), bareErrorText);
}

// The console's one main window: frame, menus, MC connection and login,
// message log and board-status monitor. Its implementation is split by
// concern: oammainwindow.cpp (frame, menus, actions), oammainwindow_link.cpp
// (MC connection and operator login), oammainwindow_log.cpp (message log,
// event lines, span alarms, board-status monitor).
#ifndef KESTRUN_OAMMAINWINDOW_H
#define KESTRUN_OAMMAINWINDOW_H

#include <QDockWidget>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QToolBar>

#include "messagelogdrawer.h"
#include "ruvconsolehost.h"
#include "telvord.h"

class QAction;
class QCloseEvent;
class QEvent;
class QKeyEvent;
class QLabel;
class QMenu;
class QPaintEvent;
class QPlainTextEdit;
class QPoint;
class QProcess;
class QTimer;
class QTranslator;
class QWidget;

class CRuvDevManager;
class McIpSetDlg;
class McModifyUserDlg;
class McUserAuthSetDlg;
class MyThread;
class RuvDeviceListDialog;
class RuvResDragFrame;
class RuvResetBoardContext;
class RuvResWorkView;
class RuvResWorkViewScene;
class RuvSpanGroupManageDlg;
class RuvTemperatureDlg;
class RuvUpdateFirmwarteDlg;

// Tool bar that reports the action under the pointer for the status bar.
class RuvToolBar : public QToolBar {
    Q_OBJECT
public:
    explicit RuvToolBar(QWidget *parent);

signals:
    void updateToolTipToStatusBar(QString text);

protected:
    bool event(QEvent *event) override;

private:
    QAction *actionUnderPointer = nullptr;
};

// Dock that tells when the operator closes it with its own button.
class RuvDockWidget : public QDockWidget {
    Q_OBJECT
public:
    explicit RuvDockWidget(QWidget *parent);

signals:
    void widgetClosed();

protected:
    void closeEvent(QCloseEvent *event) override;
};

// Board-status polling pause shared by the whole console: the monitor skips
// while the counter is 2 or less (it counts up again by one per tick).
class OamMainWindow;

// The console's main window once start-up has made it (null before and after).
void setMainWindow(OamMainWindow *window);
OamMainWindow *mainWindow();

void pauseStatusPolling();
void resumeStatusPolling();
int getStatusPollCounter();

class OamMainWindow : public RuvConsoleHost {
    Q_OBJECT
public:
    explicit OamMainWindow(QWidget *parent);
    ~OamMainWindow() override;

    QAction *deleteNodeAction() const { return deleteAct; }
    QTimer *moduleStateTimer() const { return moduleStateTimer_; }

    unsigned char isChinese = 1;
    unsigned char autoConnect = 0;
    unsigned char autoUserLogin = 0;

    QLabel *infoLabel = nullptr;
    QLabel *mcStateLabel = nullptr;
    QLabel *apiStateLabel = nullptr;
    QProcess *toolProcess = nullptr;

    RuvDeviceListDialog *deviceListDlg = nullptr;
    RuvSpanGroupManageDlg *spanGroupManageDlg = nullptr;
    RuvTemperatureDlg *temperatureDlg = nullptr;
    McIpSetDlg *mcIpSetDlg = nullptr;

    RuvResWorkViewScene *workScene = nullptr;
    RuvResWorkView *workView = nullptr;
    RuvResDragFrame *dragFrame = nullptr;
    RuvDockWidget *messageLogDock = nullptr;
    // Read-only plain text view of rich lines: a line added at its top costs
    // the same however long the log is.
    QPlainTextEdit *moduleStateBrowser = nullptr;

    // Per node: mother board, C-slots 0-15, R-slots 0-3; 255 = nothing logged yet.
    unsigned char lastBoardStatus[8][21];

    QTimer *msgLogTimer = nullptr;
    QStringList moduleStateMsgList;  // newest first
    bool moduleStateMsgChanged = false;
    int moduleStateMsgFresh = 0;  // lines at the front of the list not drawn yet
    MessageLogDrawer moduleStateDrawer;

    RuvResetBoardContext *resetBoardContext = nullptr;
    McUserAuthSetDlg *userAuthDlg = nullptr;
    QAction *userLoginAction = nullptr;
    McModifyUserDlg *modifyUserDlg = nullptr;
    QAction *modifyUserAuthAction = nullptr;
    MyThread *tickThread = nullptr;
    RuvUpdateFirmwarteDlg *updateFirmwareDlg = nullptr;
    void logFailureLine(const QString &text) override;
    int lookupBoardStatus(unsigned char node, unsigned char slot, signed char type,
                          unsigned char *status) const override;
    bool nodeRemoved(unsigned char node) const override;

    // Stops the tick thread, the device-model pollers and the event thread
    // with a bound; called before the window goes away.
    void shutDownThreads();

signals:
    void languageRetranslate();
    void saveWorkStation(const char *file);
    void updateWorkStation(const char *file);
    void boardStatusChange(unsigned char nodeno, unsigned char brdno, unsigned char brdtype,
                           unsigned char brdStatus);
    void spanStatusChang(unsigned char nodeno, unsigned char brdno, unsigned char spanno);

public slots:
    void myTimeOutProc();
    void retranslateUi();
    void show();
    void about();
    void alarmParserActionProc();
    void errorLookupActionProc();
    void firmWareRevisionsLookupActionProc();
    void setMcIp();
    void save();
    void saveActionValidate(bool enable);
    void selectAllNodes();
    void deleteNode();
    void deleteAllNodes();
    void listDevicesActProc();
    void spanGroupManageActProc();
    void temperatureDlgActProc();
    void refressActProc();
    void updateToolTipToStatusBarProc(QString text);
    void sarnik_mc_link_ok();
    // registration: what the link-fail event says became of the console's
    // registration (OAM_LINK_REG_*), -1 when it says nothing; mcResult: the
    // result the MC gave with a refusal.
    void sarnik_mc_link_failure(int registration = -1, int mcResult = 0);
    void closeAllActProc();
    void showOrHideAlarmAInfoctionProc();
    void clearAlarmAInfoctionProc();
    void widgetClosedProc();
    void englishActionProc();
    void chineseActionProc();
    void grandelCfgActProc();

    void RUV_EVT_FT_COM_PROC(const OAM_EVT_DATA *pEvtData);
    void RUV_EVT_UPDATEFM_COM_PROC(const OAM_EVT_DATA *pEvtData);
    void RUV_EVT_GETUSER_COM_PROC(const OAM_EVT_DATA *pEvtData);
    void RUV_EVT_GETLOG_COM_PROC(const OAM_EVT_DATA *pEvtData);
    void RUV_EVT_SPAN_ALARM_PROC(const OAM_EVT_DATA *pEvtData);
    void RUV_EVT_DCH_ALARM_PROC(const OAM_EVT_DATA *pEvtData);
    void RUV_EVT_S7LINK_ALARM_PROC(const OAM_EVT_DATA *pEvtData);
    void RUV_EVT_M3G_BRD_CONN_STATUS_PROC(const M3GED_BRD_CONN_STATUS *status);
    void RUV_EVT_M3G_BRD_STATINFO_PROC(const M3GED_BRD_STATINFO *info);
    void RUV_EVT_SIPSTACK_STATUS_PROC(const OAM_EVT_DATA *pEvtData);
    void RUV_EVT_COM_GATEWAYSTATUS_PROC(const OAM_EVT_DATA *pEvtData);
    void RUV_EVT_TEMPDET_ALARM_PROC(const OAM_EVT_DATA *pEvtData);
    void RUV_EVT_MOB_SQ_IND_PROC(const OAM_EVT_DATA *pEvtData);

    void commonBoardStatusMonitor();
    void appendMsgToModuleStateBrowser(QString msg, int order);
    void appendMsgToModuleStateBrowser(QString msg);
    void appendMsgToModuleStateBrowserByTime();
    void UserLogin(bool isMcConnect);
    void UserLogin();
    void modifyUserAuthActProc();
    void emitBrdStatusInfo(unsigned char nodeno, unsigned char brdno, unsigned char brdtype,
                           unsigned char brdStatus);

protected:
    bool event(QEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // "&Modeify User PassWord" beside "&User Login" for an administrator's
    // login, nowhere otherwise.
    void showPasswordEntry(bool admin);
    // Puts a finished line at the front of the log (GUI thread).
    void prependToModuleStateLog(const QString &line);

    // ---- frame, menus and actions (oammainwindow.cpp)
    // One row per action, in the order the actions are made: text and
    // shortcut (tr() sources; null for none), icon (null for none), white
    // made transparent, enabled at start, the slot, and whether its target
    // exists yet. An action whose dialog comes with a later part stays in
    // its place, disabled and unconnected, until that part sets the flag.
    struct ActionRow {
        QAction *OamMainWindow::*member;
        const char *text;
        const char *shortcut;
        const char *icon;
        bool masked;
        bool enabled;
        const char *slot;
        bool available;
    };
    static const ActionRow kActionRows[];

    void createStatusBar();
    void createActions();
    void createMenus();
    void createToolBar();
    void createCentralArea();
    // <MC><IP> and <MC><PORT>, or the defaults (writing the default file
    // when the file is missing or too short).
    void readMcAddress(char *ip, unsigned short *port);
    void connectEventThread();
    // Status-bar text for the pointer at a window position.
    void showHoverInfo(const QPoint &windowPos);
    QMenu *menuForKey(int key) const;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // turnEvents: let the GUI thread's events run while the event thread
    // ends (not while the window is being destroyed).
    void stopAllThreads(bool turnEvents);
    bool threadsStopped_ = false;

    QTimer *moduleStateTimer_ = nullptr;

    QMenu *mcMenu = nullptr;
    QMenu *optionsMenu = nullptr;
    QMenu *editMenu = nullptr;
    QMenu *languageMenu = nullptr;
    QMenu *windowsMenu = nullptr;
    QMenu *toolMenu = nullptr;
    QMenu *helpMenu = nullptr;
    RuvToolBar *toolBar = nullptr;

    QAction *mcIpAct = nullptr;
    QAction *saveAct = nullptr;
    QAction *exitAct = nullptr;
    QAction *selectAllAct = nullptr;
    QAction *deleteAct = nullptr;
    QAction *deleteAllAct = nullptr;
    QAction *listDevicesAct = nullptr;
    QAction *spanGroupManageAct = nullptr;
    QAction *temperatureAct = nullptr;
    QAction *refreshAct = nullptr;
    QAction *englishAct = nullptr;
    QAction *chineseAct = nullptr;
    QAction *closeAllAct = nullptr;
    QAction *alarmPaneAct = nullptr;
    QAction *clearAlarmAct = nullptr;
    QAction *grandelCfgAct = nullptr;
    QAction *aboutAct = nullptr;
    QAction *alarmParserAct = nullptr;
    QAction *errorLookupAct = nullptr;
    QAction *firmwareRevisionsAct = nullptr;

    // ---- MC connection and login (oammainwindow_link.cpp)
    // Bumped by every link failure handled, so a login dialog that was open
    // across a loss does not mark the new state connected.
    unsigned linkGeneration = 0;
    // The MC has accepted the console since the last connect or link
    // failure: a failure without it is a refusal (or an unanswered
    // registration), not a lost link.
    bool linkAccepted_ = false;
    // Link failures being handled (nested when a window that closes asks),
    // and a link-up that came meanwhile and waits for them.
    int linkFailing_ = 0;
    bool linkUpWaiting_ = false;
    bool loginOpen = false;

    // What the status bar and the title say, by its tr() source and the
    // arguments it was filled with: a language change says it again in the
    // new language. No source: the text is another's (a hover text) and a
    // language change leaves it.
    struct KeptText {
        const char *source = nullptr;
        QStringList args;
        QString text() const;
    };
    KeptText infoText_, mcStateText_, apiStateText_, titleText_, parentTitleText_;
    void showStatus(QLabel *label, KeptText &kept, const char *source, const QStringList &args = {});
    // The MC's address and port, the arguments of the texts that name it.
    QStringList mcAddress() const;
    // The red line of a failure before the MC accepted the console.
    QString notAcceptedText(int registration, int mcResult) const;
    // The title of this source ("OAM [%1:%2]..." with the MC's address) on
    // the main window and, with parentToo, on its task-bar parent.
    void showTitle(const char *source, bool parentToo);
    void retranslateLinkTexts();
};

#endif

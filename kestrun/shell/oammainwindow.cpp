// The main window's frame: construction, status bar, actions, menus, tool
// bar, the slots of the command surface and the window's own event handling.
#include "oammainwindow.h"
#include "maintenance/ruv4000trunkalarmparser.h"
#include "maintenance/ruverrorlookup.h"
#include "maintenance/ruvgetnet1configthread.h"
#include "maintenance/ruvtemperaturedlg.h"
#include "maintenance/ruvupdatefirmwartedlg.h"

#include "configdocument.h"
#include "configfile.h"
#include "eventlines.h"
#include "mcipsetdlg.h"
#include "mcconfig/mcmodifyuserdlg.h"
#include "mcconfig/mcuserauthsetdlg.h"
#include "mythread.h"
#include "oameventprocessor.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "ruvresetboardcontext.h"
#include "spans/ruvspangroupmanagedlg.h"
#include "topology/ruvresdragframe.h"
#include "topology/ruvdevicelistdialog.h"
#include "topology/ruvresourcemodule.h"
#include "topology/ruvresworkview.h"

#include <algorithm>
#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QCursor>
#include <QDate>
#include "widgets/ruvdialog.h"
#include "widgets/ruvwritereport.h"
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// What "&Delete" and "Delete &All" do per kind of unit.
struct DeleteKind {
    // The question, failure and name texts are stored untranslated and only marked for the
    // translation files; translated() or tr() looks them up when shown, so a language change
    // during the run takes effect.
    const char *question;
    // Two place markers: deleteNode() fills %1 with the unit's number and leaves %2 in the text it
    // hands to RuvWriteReport::tellOne().
    const char *failure;
    const char *name;  // the unit as a delete's outcome names it, %1 its number
    // The result goes to RuvWriteReport, which decides between success and failure. Callers cast
    // the item's number to unsigned char, so a unit number has to lie in 0 to 255.
    int (*remove)(unsigned char number);
};

// One object per kind: deleteAllNodes() counts units by comparing addresses of these constants, so
// a copy of one would no longer be counted as the same kind.
const DeleteKind kDeleteNode = {
    QT_TRANSLATE_NOOP("OamMainWindow",
                      "Warning: delete this RUV Node, all the config data on it will be lost forever! Do you continue?"),
    QT_TRANSLATE_NOOP("OamMainWindow", "Error: failed to delete RUV Node[%1] for [%2]"),
    QT_TRANSLATE_NOOP("OamMainWindow", "RUV Node[%1]"), OAM_mc_delnode};
const DeleteKind kDeletePrd = {
    QT_TRANSLATE_NOOP("OamMainWindow",
                      "Warning: delete this PRD, all the config data on it will be lost forever! Do you continue?"),
    QT_TRANSLATE_NOOP("OamMainWindow", "Error: failed to delete PRD [%1] for [%2]"),
    QT_TRANSLATE_NOOP("OamMainWindow", "PRD [%1]"), OAM_mc_delprd};
const DeleteKind kDeleteM3gc = {
    QT_TRANSLATE_NOOP("OamMainWindow",
                      "Warning: delete this M3GC, all the config data on it will be lost forever! Do you continue?"),
    QT_TRANSLATE_NOOP("OamMainWindow", "Error: failed to delete M3GC [%1] for [%2]"),
    QT_TRANSLATE_NOOP("OamMainWindow", "M3GC [%1]"), OAM_mc_delm3gc};

// Null for the MC's item and anything else that cannot be deleted.
const DeleteKind *deleteKindFor(int moduleType)
{
    // Nodes are recognised by a predicate and the other two kinds by a single constant. The same
    // split is made in hoverTextFor(), so a new deletable type needs an entry in both.
    if (isNodeModuleType(moduleType))
        return &kDeleteNode;
    if (moduleType == RUV_MODULE_PRD)
        return &kDeletePrd;
    if (moduleType == RUV_MODULE_M3GC)
        return &kDeleteM3gc;
    // Callers have to test for this: deleteNode() then returns without asking anything, and
    // deleteAllNodes() leaves the item out of its list.
    return nullptr;
}

// The context has to be the one named in the QT_TRANSLATE_NOOP marks above. Under any other
// context the lookup finds nothing and the English source text is returned.
QString translated(const char *source) { return QCoreApplication::translate("OamMainWindow", source); }

// Untranslated, kDeletePrd with number 3 gives "PRD [3]".
QString unitName(const DeleteKind &kind, int number) { return translated(kind.name).arg(number); }

QIcon actionIcon(const char *path, bool masked)
{
    QPixmap picture(QString::fromLatin1(path));
    // Pixels that are exactly white become transparent. Only rows of the action table with the
    // masked flag take this path; the other pictures keep their white.
    if (masked)
        picture.setMask(picture.createMaskFromColor(QColor(255, 255, 255), Qt::MaskInColor));
    return QIcon(picture);
}

// The module item under a view position: the item itself or the item whose
// child (a label or a selection dot) was hit.
RuvResourceModule *moduleItemAt(RuvResWorkView *view, const QPoint &viewportPos)
{
    // itemAt() gives the topmost item, which may be a decoration drawn on a module. Climbing the
    // parents finds the module that carries it; for a bare spot or an unrelated item the chain
    // runs out and the result is null.
    for (QGraphicsItem *item = view->itemAt(viewportPos); item; item = item->parentItem())
        if (auto *module = dynamic_cast<RuvResourceModule *>(item))
            return module;
    return nullptr;
}

QString hoverTextFor(const RuvResourceModule *item)
{
    // The type picks a text with three markers for numbered units. The MC has no number of its own
    // to show, so it is handled apart with a two-marker text.
    const int type = item->moduleType();
    const char *unit = nullptr;
    if (isNodeModuleType(type))
        unit = QT_TRANSLATE_NOOP("OamMainWindow", "RUV Node %1 [IP:%2,%3]");
    else if (type == RUV_MODULE_PRD)
        unit = QT_TRANSLATE_NOOP("OamMainWindow", "PRD %1 [IP:%2,%3]");
    else if (type == RUV_MODULE_M3GC)
        unit = QT_TRANSLATE_NOOP("OamMainWindow", "M3GC %1 [IP:%2,%3]");
    // One arg() call: the MC's address is never substituted into.
    const QString ip = item->ipAddress();
    const QString port = QString::number(item->port());
    // For a PRD numbered 3 on port 9001 the English text begins "PRD 3 [IP:" and ends with
    // ",9001]".
    if (unit)
        return translated(unit).arg(QString::number(item->nodeNo()), ip, port);
    if (type == RUV_MODULE_MC)
        return translated(QT_TRANSLATE_NOOP("OamMainWindow", "MC [IP:%1,%2]")).arg(ip, port);
    // An unknown type gives an empty text, which showHoverInfo() puts on the label as it is,
    // blanking it.
    return QString();
}

// The work-station file name from the MC address, or empty when the address
// is no IPv4 address (it must not lead the file anywhere else).
QByteArray workStationName(const QString &prefix, const char *mcIp)
{
    const QString ip = QString::fromLatin1(mcIp);
    // The prefix is simply put in front, so a directory has to end with its own separator. save()
    // passes a directory path and refressActProc() an empty prefix; both skip their signal when
    // the result is empty.
    return isValidIpAddress(ip) ? (prefix + ip).toLatin1() : QByteArray();
}

// Help's lookup tools: made for each use at the window's place, run
// modally, gone when closed.
template <class Tool>
void runLookupTool(QWidget *window)
{
    // exec() turns a nested event loop in which the parent window can be destroyed, and the tool
    // with it. The guarded pointer becomes null in that case, so the delete below cannot free the
    // tool a second time.
    QPointer<Tool> tool = new Tool(window);
    tool->move(window->pos());
    tool->exec();
    delete tool;  // null when the window went meanwhile and took it along
}

constexpr int kStatusLabelWidth = 150;
constexpr int kStatusLabelHeight = 20;

}  // namespace

// ---- Tool bar and dock ---------------------------------------------------------

RuvToolBar::RuvToolBar(QWidget *parent) : QToolBar(parent) { setAttribute(Qt::WA_Hover); }

// Every event refreshes actionUnderPointer, but only hover moves and leaves send a text to the
// status bar. The event itself is always passed on to QToolBar.
bool RuvToolBar::event(QEvent *event)
{
    const bool hover = event->type() == QEvent::HoverMove || event->type() == QEvent::HoverLeave ||
                       event->type() == QEvent::HoverEnter;
    // Hover events carry their position in tool bar coordinates. Other event types may have none,
    // so the cursor's global position is mapped into the bar instead.
    const QPoint pos = hover ? static_cast<QHoverEvent *>(event)->pos() : mapFromGlobal(QCursor::pos());
    actionUnderPointer = actionAt(pos);
    // The mnemonic mark is taken out of a copy of the text, so "Device &List" is shown as "Device
    // List" and the action keeps its shortcut letter. A move over a gap between buttons falls to
    // the next branch and clears the text.
    if (event->type() == QEvent::HoverMove && actionUnderPointer)
        emit updateToolTipToStatusBar(tr("%1").arg(actionUnderPointer->text().remove(QLatin1Char('&'))));
    else if (event->type() == QEvent::HoverMove || event->type() == QEvent::HoverLeave)
        emit updateToolTipToStatusBar(QString());
    return QToolBar::event(event);
}

RuvDockWidget::RuvDockWidget(QWidget *parent) : QDockWidget(parent) {}

void RuvDockWidget::closeEvent(QCloseEvent *event)
{
    // Reaches OamMainWindow::widgetClosedProc(), which turns the menu entry to "Show". This covers
    // the dock's own close button as well as a close() from the menu action.
    emit widgetClosed();
    QDockWidget::closeEvent(event);
}

// ---- Actions -------------------------------------------------------------------

const OamMainWindow::ActionRow OamMainWindow::kActionRows[] = {
    {&OamMainWindow::mcIpAct, QT_TR_NOOP("MC &IP Config"), QT_TR_NOOP("Ctrl+I"), ":/images/mcipcfg.bmp", false, true,
     SLOT(setMcIp()), true},
    {&OamMainWindow::saveAct, QT_TR_NOOP("&Save"), QT_TR_NOOP("Ctrl+S"), ":/images/save.bmp", false, true,
     SLOT(save()), true},
    {&OamMainWindow::userLoginAction, QT_TR_NOOP("&User Login"), QT_TR_NOOP("Ctrl+U"), ":/images/userlogincfg.bmp",
     false, true, SLOT(UserLogin()), true},
    {&OamMainWindow::modifyUserAuthAction, QT_TR_NOOP("&Modeify User PassWord"), QT_TR_NOOP("Ctrl+M"),
     ":/images/modifyusercfg.bmp", false, true, SLOT(modifyUserAuthActProc()), true},
    {&OamMainWindow::exitAct, QT_TR_NOOP("&Exit"), QT_TR_NOOP("Ctrl+E"), ":/images/exit.bmp", false, true,
     SLOT(close()), true},
    {&OamMainWindow::selectAllAct, QT_TR_NOOP("&Select all"), QT_TR_NOOP("Ctrl+A"), ":/images/selectall.bmp", false,
     true, SLOT(selectAllNodes()), true},
    {&OamMainWindow::deleteAct, QT_TR_NOOP("&Delete"), QT_TR_NOOP("Ctrl+X"), ":/images/delete.bmp", false, false,
     SLOT(deleteNode()), true},
    {&OamMainWindow::deleteAllAct, QT_TR_NOOP("Delete &All"), QT_TR_NOOP("Ctrl+Q"), ":/images/deleteall.bmp", true,
     false, SLOT(deleteAllNodes()), true},
    {&OamMainWindow::listDevicesAct, QT_TR_NOOP("Device &List"), QT_TR_NOOP("Ctrl+L"), ":/images/listdevices.bmp",
     false, true, SLOT(listDevicesActProc()), true},
    {&OamMainWindow::spanGroupManageAct, QT_TR_NOOP("&Watch All Span Occupied Rate"), QT_TR_NOOP("Ctrl+W"),
     ":/images/listdevices.bmp", false, true, SLOT(spanGroupManageActProc()), true},
    {&OamMainWindow::temperatureAct, QT_TR_NOOP("&Temperature"), QT_TR_NOOP("Ctrl+T"), ":/images/temperature.bmp",
     false, true, SLOT(temperatureDlgActProc()), true},
    {&OamMainWindow::refreshAct, QT_TR_NOOP("&Refresh"), QT_TR_NOOP("F5"), ":/images/refreshnew.bmp", true, true,
     SLOT(refressActProc()), true},
    {&OamMainWindow::englishAct, QT_TR_NOOP("&English"), nullptr, nullptr, false, true, SLOT(englishActionProc()),
     true},
    {&OamMainWindow::chineseAct, QT_TR_NOOP("Simplified &Chinese"), nullptr, nullptr, false, true,
     SLOT(chineseActionProc()), true},
    {&OamMainWindow::closeAllAct, QT_TR_NOOP("Close &All"), QT_TR_NOOP("Ctrl+Alt+C"), nullptr, false, true,
     SLOT(closeAllActProc()), true},
    {&OamMainWindow::alarmPaneAct, QT_TR_NOOP("&Hide Alarm Information"), QT_TR_NOOP("Ctrl+Y"), nullptr, false, true,
     SLOT(showOrHideAlarmAInfoctionProc()), true},
    {&OamMainWindow::clearAlarmAct, QT_TR_NOOP("&Clear Alarm Information"), nullptr, nullptr, false, true,
     SLOT(clearAlarmAInfoctionProc()), true},
    {&OamMainWindow::grandelCfgAct, QT_TR_NOOP("&Grandel Config"), nullptr, nullptr, false, true,
     SLOT(grandelCfgActProc()), true},
    {&OamMainWindow::aboutAct, QT_TR_NOOP("&About"), nullptr, nullptr, false, true, SLOT(about()), true},
    {&OamMainWindow::alarmParserAct, QT_TR_NOOP("Alarm &Parser"), nullptr, nullptr, false, true,
     SLOT(alarmParserActionProc()), true},
    {&OamMainWindow::errorLookupAct, QT_TR_NOOP("&Error Lookup"), nullptr, nullptr, false, true,
     SLOT(errorLookupActionProc()), true},
    {&OamMainWindow::firmwareRevisionsAct, QT_TR_NOOP("&Firmware Revisions Lookup"), nullptr, nullptr, false, true,
     SLOT(firmWareRevisionsLookupActionProc()), true},
};

void setMainWindow(OamMainWindow *window) { setConsoleHost(window); }
// The cast is not checked at run time: it holds only while the registered console host really is
// an OamMainWindow, as setMainWindow() makes sure for its own calls.
OamMainWindow *mainWindow() { return static_cast<OamMainWindow *>(consoleHost()); }

void OamMainWindow::logFailureLine(const QString &text)
{
    // Escaping first turns a "<" in the text into "&lt;", so that a failure text cannot be taken
    // for markup further on.
    appendMsgToModuleStateBrowser(text.toHtmlEscaped(), eventlines::kRed);
}

int OamMainWindow::lookupBoardStatus(unsigned char node, unsigned char slot, signed char type,
                                     unsigned char *status) const
{
    // With no device manager the answer is -1 and *status is left untouched, so a caller has to
    // look at the result before it reads the status.
    return devManager ? devManager->lookupBoardStatus(node, slot, type, status) : -1;
}

// With no device manager every node counts as not removed.
bool OamMainWindow::nodeRemoved(unsigned char node) const { return devManager && devManager->nodeRemoved(node); }

// ---- Construction ------------------------------------------------------------

OamMainWindow::OamMainWindow(QWidget *parent) : RuvConsoleHost(parent)
{
    // 1-2: a top-level window of its own, owned by the invisible window.
    for (auto &node : lastBoardStatus)
        for (auto &b : node)
            b = 255;
    // The flags go in together with the parent. Without Qt::Window a widget that has a parent
    // would be drawn inside it instead of being a window of its own.
    setParent(mainWindowParent(), Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    // about() reads this to choose the locale of the build date; the two language actions set it
    // to 0 or 1 once their choice has been written.
    isChinese = 1;
    // Qt sends hover events only to widgets with this attribute, and event() depends on them to
    // follow the pointer.
    setAttribute(Qt::WA_Hover);

    // 3-4
    moduleStateTimer_ = new QTimer(this);

    // 5
    temperatureDlg = new RuvTemperatureDlg(this);
    deviceListDlg = new RuvDeviceListDialog(this);
    spanGroupManageDlg = new RuvSpanGroupManageDlg(this);

    // 6-7
    createStatusBar();
    // Has to come before the menus and the tool bar, which add the QAction pointers that this call
    // stores in the members.
    createActions();
    createMenus();
    createToolBar();
    mcIpSetDlg = new McIpSetDlg(this);
    userAuthDlg = new McUserAuthSetDlg(this);
    modifyUserDlg = new McModifyUserDlg(this);

    // 8-12
    createCentralArea();

    // 13-15
    char ip[32] = "";
    unsigned short port = 0;
    // readMcAddress() writes up to 32 bytes, terminator included, which is the size of the buffer
    // above. It always leaves a usable pair behind, falling back to its defaults.
    readMcAddress(ip, &port);
    mcIpSetDlg->setIp(ip);
    mcIpSetDlg->setPort(port);
    workView->setMcIp(QString::fromLatin1(ip));
    workView->setMcPort(port);
    // Has to exist before the automatic connection below, since mcAddress() and through it
    // showTitle() read the address from the manager without a null test.
    devManager = new CRuvDevManager(this);
    devManager->setMcAddress(ip, port);

    // 16-17
    autoConnect = readAutoConnectConfig() > 0 ? 1 : 0;
    // Both settings count as on only for a result above zero; zero and negative results alike
    // become 0.
    autoUserLogin = readUserLoginConfig() > 0 ? 1 : 0;
    if (autoConnect) {
        const QString address = QString::fromLatin1(devManager->mcIp);
        // A failed connection is reported and construction goes on, so the window comes up without
        // a link and with its title not yet set.
        if (devManager->connectToMc(1) < 0) {
            errorMsgBoxText(tr("OAM_Api_Init(%1,%2) >>> Error: failed to initialize SARNIK")
                                .arg(address, QString::number(devManager->mcPort)));
        } else {
            // The title is passed as a marked source text, not a translated one, so that it can be
            // built again when the language changes. The second argument sets it on the owning
            // window too.
            showTitle(QT_TR_NOOP("OAM [%1:%2]"), true);
        }
    }

    // 18
    connect(moduleStateTimer_, &QTimer::timeout, workView, &RuvResWorkView::updateRuvModuleState);
    moduleStateTimer_->start(1000);

    // 19-20: connected before the thread starts, so the link-OK event of the
    // connection just opened cannot pass before anyone listens.
    connectEventThread();
    OamEventProcessor::instance()->start(QThread::InheritPriority);

    // 21-26
    retranslateUi();
    toolProcess = new QProcess(this);
    tickThread = new MyThread(nullptr);
    // Mode and period are set before startMyself(), so the thread has both from its first pass.
    tickThread->driveMainWindow = true;
    tickThread->period = 1000;
    tickThread->startMyself();
    msgLogTimer = new QTimer(this);
    connect(msgLogTimer, &QTimer::timeout, this, &OamMainWindow::appendMsgToModuleStateBrowserByTime);
    msgLogTimer->start(1000);
    // Made without a parent, like the tick thread, so Qt does not free either of them; the
    // destructor does, after the threads have been stopped.
    resetBoardContext = new RuvResetBoardContext(nullptr);
    updateFirmwareDlg = new RuvUpdateFirmwarteDlg(this);

    // The threads must be down before the application object goes.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &OamMainWindow::shutDownThreads);
}

OamMainWindow::~OamMainWindow()
{
    // Normally done at aboutToQuit; here Qt's events must not turn any more
    // (the widgets around are being destroyed).
    stopAllThreads(false);
    // Only after stopAllThreads(): the tick thread must have been told to stop before its object
    // is deleted.
    delete resetBoardContext;
    delete tickThread;
    // The view (a child) is still alive; the scene takes itself off it.
    delete workScene;
    workScene = nullptr;
}

void OamMainWindow::shutDownThreads() { stopAllThreads(true); }

void OamMainWindow::stopAllThreads(bool turnEvents)
{
    // On a normal exit this runs twice, first from aboutToQuit and then from the destructor. The
    // second call ends here.
    if (threadsStopped_)
        return;
    // Set before the waits below rather than after them, so that a call coming in while they are
    // still running returns at once.
    threadsStopped_ = true;
    // A Net1 read still blocked after the bound ends with Telvord's shutdown.
    RuvGetNet1ConfigThread::stopInstance(turnEvents ? 2000 : 0);
    // The producers of work are stopped first, the tick thread and then the device manager's
    // threads, and the event processor is dealt with last.
    if (tickThread)
        tickThread->stopMyself();
    if (devManager)
        devManager->stopThreads();
    OamEventProcessor *events = OamEventProcessor::instance();
    // No new event reaches this window; an emit waiting for it is released
    // by dropping its queued call.
    events->disconnect(this);
    if (EventProcessor *links = events->eventProcessor())
        links->disconnect(this);
    // Must follow the disconnects. In the other order an emit could queue a fresh blocking call
    // after the removal, and its thread would wait for an answer that never comes. Every queued
    // call to this window is dropped, whoever sent it.
    QCoreApplication::removePostedEvents(this, QEvent::MetaCall);
    // The processor is never deleted: it may still be inside a wait. With
    // the events turning, an emit blocked on another window can finish;
    // without, a thread still blocked after the bound is left running.
    if (turnEvents) {
        events->stopThread();
    } else {
        events->stopThread(0);
        // The stop request above returns without its own waiting time, so the bounded wait is made
        // here, with no event loop turning.
        events->wait(OamEventProcessor::kStopWaitMs);
    }
}

void OamMainWindow::createStatusBar()
{
    // Addresses of the members, so that the loop can store each new label; the order is that of
    // the labels from left to right.
    QLabel **labels[] = {&infoLabel, &mcStateLabel, &apiStateLabel};
    // Spare width is shared 4:1:3, so about half goes to the info label, an eighth to the MC state
    // and three eighths to the API state. None shrinks below the minimum size.
    const int stretch[] = {4, 1, 3};
    for (int i = 0; i < 3; ++i) {
        auto *label = new QLabel(this);
        label->setMinimumSize(kStatusLabelWidth, kStatusLabelHeight);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFrameShape(QFrame::WinPanel);
        label->setFrameShadow(QFrame::Sunken);
        statusBar()->addWidget(label, stretch[i]);
        *labels[i] = label;
    }
    // These two go through showStatus() so that their source texts are kept for a language change.
    // The API state label gets no text here and is skipped by retranslateLinkTexts() while its
    // kept source is null.
    showStatus(infoLabel, infoText_, QT_TR_NOOP("Ready"));
    showStatus(mcStateLabel, mcStateText_, QT_TR_NOOP("Connecting MC..."));
}

void OamMainWindow::createActions()
{
    for (const ActionRow &row : kActionRows) {
        // Created without text or shortcut: retranslateUi() sets both, and runs near the end of
        // construction as well as on each language change.
        auto *action = new QAction(this);
        if (row.icon)
            action->setIcon(actionIcon(row.icon, row.masked));
        // A row marked as not available stays disabled and is not connected either. An available
        // row may still start disabled, as the two delete actions do until something is selected.
        action->setEnabled(row.enabled && row.available);
        if (row.available)
            connect(action, SIGNAL(triggered()), this, row.slot);
        // Stores the action in the member named by the row. A new action therefore needs a member
        // and a table row, and is then picked up here and in retranslateUi() without further code.
        this->*row.member = action;
    }
}

void OamMainWindow::createMenus()
{
    // Menus are made without titles, which retranslateUi() supplies. The actions are shared with
    // the tool bar, so enabling or disabling one shows in both places.
    mcMenu = new QMenu(this);
    mcMenu->addAction(mcIpAct);
    mcMenu->addAction(saveAct);
    mcMenu->addAction(userLoginAction);
    mcMenu->addSeparator();
    mcMenu->addSeparator();
    mcMenu->addAction(exitAct);

    editMenu = new QMenu(this);
    editMenu->addAction(selectAllAct);
    editMenu->addAction(deleteAct);
    editMenu->addAction(deleteAllAct);
    editMenu->addSeparator();
    editMenu->addAction(listDevicesAct);
    editMenu->addAction(spanGroupManageAct);
    editMenu->addAction(temperatureAct);
    editMenu->addSeparator();
    editMenu->addAction(refreshAct);

    optionsMenu = new QMenu(this);
    languageMenu = new QMenu(this);
    languageMenu->addAction(englishAct);
    languageMenu->addAction(chineseAct);
    optionsMenu->addMenu(languageMenu);

    windowsMenu = new QMenu(this);
    windowsMenu->addAction(closeAllAct);
    windowsMenu->addAction(alarmPaneAct);
    windowsMenu->addAction(clearAlarmAct);

    toolMenu = new QMenu(this);
    toolMenu->addAction(grandelCfgAct);

    helpMenu = new QMenu(this);
    helpMenu->addAction(aboutAct);
    helpMenu->addAction(alarmParserAct);
    helpMenu->addAction(errorLookupAct);
    helpMenu->addAction(firmwareRevisionsAct);

    // The order of this list is the order of the menus in the menu bar. The language menu is
    // missing from it because it hangs below Options.
    for (QMenu *menu : {mcMenu, editMenu, optionsMenu, windowsMenu, toolMenu, helpMenu})
        menuBar()->addMenu(menu);
}

void OamMainWindow::createToolBar()
{
    toolBar = new RuvToolBar(this);
    // The order here is the order of the buttons. These are the menu's own QAction objects, not
    // copies.
    for (QAction *action : {mcIpAct, saveAct, userLoginAction, selectAllAct, deleteAct, deleteAllAct, listDevicesAct,
                            spanGroupManageAct, refreshAct, exitAct})
        toolBar->addAction(action);
    addToolBar(toolBar);
    connect(toolBar, &RuvToolBar::updateToolTipToStatusBar, this, &OamMainWindow::updateToolTipToStatusBarProc);
}

void OamMainWindow::createCentralArea()
{
    // Has no parent, so the destructor deletes it explicitly.
    workScene = new RuvResWorkViewScene(nullptr);
    workView = new RuvResWorkView(workScene, this);
    // Fixes the visible area to the size the view has at this moment. With both scroll bars off,
    // nothing scrolls when items lie further out.
    workView->setSceneRect(0, 0, workView->width(), workView->height());
    workView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    workView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The view is only the first parent: addDockWidget() below takes the dock into the main
    // window.
    messageLogDock = new RuvDockWidget(workView);
    moduleStateBrowser = new QPlainTextEdit(messageLogDock);
    moduleStateBrowser->setReadOnly(true);
    // The operator can select and copy lines by mouse or keyboard but cannot change them.
    moduleStateBrowser->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    messageLogDock->setWidget(moduleStateBrowser);
    addDockWidget(Qt::BottomDockWidgetArea, messageLogDock);

    workView->setViewportUpdateMode(QGraphicsView::BoundingRectViewportUpdate);
    workView->setCacheMode(QGraphicsView::CacheBackground);
    workView->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    // The pointer over the view is followed for the status bar.
    workView->viewport()->setMouseTracking(true);
    // Leads the pointer's moves to eventFilter(), which needs the mouse tracking set above to hear
    // of moves without a pressed button.
    workView->viewport()->installEventFilter(this);

    // The palette hands itself to the view; its icons wait for the link.
    dragFrame = new RuvResDragFrame(workView, this);
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(dragFrame);
    splitter->addWidget(workView);
    // Gives width gained by resizing to the work view rather than to the palette.
    splitter->setStretchFactor(splitter->indexOf(workView), 1);
    splitter->setHandleWidth(2);
    // Starts at 1 because handle 0 of a QSplitter is always hidden. With two widgets this leaves
    // one divider, and disabling it keeps the operator from dragging it.
    for (int i = 1; i < splitter->count(); ++i)
        splitter->handle(i)->setEnabled(false);
    setCentralWidget(splitter);
    setUnifiedTitleAndToolBarOnMac(true);

    connect(workView, &RuvResWorkView::saveActionValidate, this, &OamMainWindow::saveActionValidate);
    connect(workView, &RuvResWorkView::updateToolTipToStatusBar, this, &OamMainWindow::updateToolTipToStatusBarProc);
    // This signal and the next carry a pointer to bytes that live only as long as the emitting
    // slot. Within one thread the default connection calls the receiver directly, so the pointer
    // is still good; a queued connection would deliver it too late.
    connect(this, &OamMainWindow::saveWorkStation, workView, &RuvResWorkView::saveWorkStation);
    connect(this, &OamMainWindow::updateWorkStation, workView, &RuvResWorkView::updateWorkStation);
    connect(messageLogDock, &RuvDockWidget::widgetClosed, this, &OamMainWindow::widgetClosedProc);
}

void OamMainWindow::readMcAddress(char *ip, unsigned short *port)
{
    static const char kDefaultIp[] = "127.0.0.1";
    constexpr unsigned short kDefaultPort = 9001;
    // Defaults go in first, so each way through the function leaves a valid address. The limit of
    // 32 is also what the caller's buffer must hold.
    std::snprintf(ip, 32, "%s", kDefaultIp);
    *port = kDefaultPort;

    ConfigDocument doc = ConfigDocument::fromFile(configFilePath);
    // A missing file, or one with a size below 100, is replaced by a default file; a size of
    // exactly 100 is still read.
    if (doc.exists() && doc.size() >= 100) {
        static const char *const kKeys[] = {"IP", "PORT"};
        QStringList values;
        // A file without the entries keeps the defaults in memory and is
        // left as the operator wrote it.
        if (doc.values("MC", kKeys, &values)) {
            // At most 31 characters: the rest of a longer value is cut off.
            const QByteArray ipValue = values.at(0).toLocal8Bit().left(31);
            std::memcpy(ip, ipValue.constData(), size_t(ipValue.size()));
            // memcpy() brings no terminator along. Without this line a value shorter than the
            // default would keep the default's last characters.
            ip[ipValue.size()] = '\0';
            // Brings any number into the range of a port: 70000 becomes 4464, and -1 stays -1
            // after the remainder and is then lifted to 65535. Text that does not start with a
            // number gives 0.
            const long value = std::strtol(values.at(1).toLocal8Bit().constData(), nullptr, 10) % 65536;
            *port = static_cast<unsigned short>(value < 0 ? value + 65536 : value);
        }
    } else {
        // Only the file is written here; the caller's variables already hold the same defaults.
        writeDefaultConfigFile(configFilePath, QString::fromLatin1(kDefaultIp), kDefaultPort);
    }
    trimChar(ip, ' ');
    trimChar(ip, '\t');
}

void OamMainWindow::connectEventThread()
{
    OamEventProcessor *events = OamEventProcessor::instance();
    EventProcessor *links = events->eventProcessor();
    // The two link signals use the default connection type, while the data events below are
    // connected as blocking ones.
    connect(links, &EventProcessor::SARNIK_MC_LINKOK, this, &OamMainWindow::sarnik_mc_link_ok);
    connect(links, &EventProcessor::SARNIK_MC_LINKFAIL, this, &OamMainWindow::sarnik_mc_link_failure);

    using DataSignal = void (OamEventProcessor::*)(const OAM_EVT_DATA *);
    using DataSlot = void (OamMainWindow::*)(const OAM_EVT_DATA *);
    const std::pair<DataSignal, DataSlot> dataRoutes[] = {
        {&OamEventProcessor::RUV_EVT_FT_COM, &OamMainWindow::RUV_EVT_FT_COM_PROC},
        {&OamEventProcessor::RUV_EVT_UPDATEFM_COM, &OamMainWindow::RUV_EVT_UPDATEFM_COM_PROC},
        {&OamEventProcessor::RUV_EVT_GETUSER_COM, &OamMainWindow::RUV_EVT_GETUSER_COM_PROC},
        {&OamEventProcessor::RUV_EVT_GETLOG_COM, &OamMainWindow::RUV_EVT_GETLOG_COM_PROC},
        {&OamEventProcessor::RUV_EVT_SPAN_ALARM, &OamMainWindow::RUV_EVT_SPAN_ALARM_PROC},
        {&OamEventProcessor::RUV_EVT_DCH_ALARM, &OamMainWindow::RUV_EVT_DCH_ALARM_PROC},
        {&OamEventProcessor::RUV_EVT_S7LINK_ALARM, &OamMainWindow::RUV_EVT_S7LINK_ALARM_PROC},
    };
    // The emitting thread waits until the slot has returned, so the event data it points to stays
    // alive while the window reads it. The emit must therefore never come from the window's own
    // thread, which would wait for itself, and the window's event loop has to be turning for the
    // processor to go on.
    for (const auto &[signal, slot] : dataRoutes)
        connect(events, signal, this, slot, Qt::BlockingQueuedConnection);
    connect(events, &OamEventProcessor::RUV_EVT_M3G_BRD_CONN_STATUS, this,
            &OamMainWindow::RUV_EVT_M3G_BRD_CONN_STATUS_PROC, Qt::BlockingQueuedConnection);
    connect(events, &OamEventProcessor::RUV_EVT_M3G_BRD_STATINFO, this, &OamMainWindow::RUV_EVT_M3G_BRD_STATINFO_PROC,
            Qt::BlockingQueuedConnection);
    const std::pair<DataSignal, DataSlot> laterRoutes[] = {
        {&OamEventProcessor::RUV_EVT_SIPSTACK_STATUS, &OamMainWindow::RUV_EVT_SIPSTACK_STATUS_PROC},
        {&OamEventProcessor::Ruv_EVT_COM_GATEWAYSTATUS, &OamMainWindow::RUV_EVT_COM_GATEWAYSTATUS_PROC},
        {&OamEventProcessor::Ruv_EVT_TEMPDET_ALARM, &OamMainWindow::RUV_EVT_TEMPDET_ALARM_PROC},
        {&OamEventProcessor::Ruv_EVT_MOB_SQ_IND, &OamMainWindow::RUV_EVT_MOB_SQ_IND_PROC},
    };
    for (const auto &[signal, slot] : laterRoutes)
        connect(events, signal, this, slot, Qt::BlockingQueuedConnection);
}

// ---- Texts ---------------------------------------------------------------------

void OamMainWindow::retranslateUi()
{
    // Walks the same table as createActions(), which must have run before, since the member
    // pointers are used without a null test.
    for (const ActionRow &row : kActionRows) {
        QAction *action = this->*row.member;
        action->setText(tr(row.text));
        // The shortcut text is looked up as well, so a translation may name a different key. Rows
        // without one are left alone.
        if (row.shortcut)
            action->setShortcut(QKeySequence(tr(row.shortcut)));
    }
    mcMenu->setTitle(tr("&MC"));
    optionsMenu->setTitle(tr("&Options"));
    editMenu->setTitle(tr("&Edit"));
    languageMenu->setTitle(tr("&Language"));
    windowsMenu->setTitle(tr("&Windows"));
    toolMenu->setTitle(tr("&Tool"));
    helpMenu->setTitle(tr("&Help"));
    messageLogDock->setWindowTitle(tr("RUV4000 System Boards' Status Information"));
    // The status labels and titles depend on the state of the link, so they are rebuilt from their
    // kept source and arguments instead of being set to fixed texts.
    retranslateLinkTexts();
}

QString OamMainWindow::KeptText::text() const
{
    QString out = QCoreApplication::translate("OamMainWindow", source);
    // Each arg() fills the lowest marker still open, so the list must be in marker order. "OAM
    // [%1:%2]" first takes the address and then the port.
    for (const QString &arg : args)
        out = out.arg(arg);
    return out;
}

void OamMainWindow::showStatus(QLabel *label, KeptText &kept, const char *source, const QStringList &args)
{
    // Kept even when the source is null. That both clears the label and tells
    // retranslateLinkTexts() that there is nothing to rebuild.
    kept = {source, args};
    if (source)
        label->setText(kept.text());
    else
        label->clear();
}

QStringList OamMainWindow::mcAddress() const
{
    // Needs the device manager, which the constructor creates only after the central area.
    return {QString::fromLatin1(devManager->mcIp), QString::number(devManager->mcPort)};
}

void OamMainWindow::showTitle(const char *source, bool parentToo)
{
    // The address is copied into the kept text, so a later language change shows the address the
    // title was set with, not whatever the manager holds by then.
    titleText_ = {source, mcAddress()};
    setWindowTitle(titleText_.text());
    QWidget *parent = mainWindowParent();
    if (parentToo && parent) {
        // The owning window's title is kept apart from this window's, because a call without
        // parentToo changes only one of the two.
        parentTitleText_ = titleText_;
        parent->setWindowTitle(parentTitleText_.text());
    }
}

void OamMainWindow::retranslateLinkTexts()
{
    const std::pair<QLabel *, const KeptText *> labels[] = {
        {infoLabel, &infoText_}, {mcStateLabel, &mcStateText_}, {apiStateLabel, &apiStateText_}};
    // A null source marks a label that is blank or holds a passing hover text. It is skipped, so
    // that an old status does not overwrite what the pointer just brought up.
    for (const auto &[label, kept] : labels)
        if (label && kept->source)
            label->setText(kept->text());
    if (titleText_.source)
        setWindowTitle(titleText_.text());
    if (QWidget *parent = mainWindowParent(); parent && parentTitleText_.source)
        parent->setWindowTitle(parentTitleText_.text());
}

// ---- Slots of the command surface ----------------------------------------------

void OamMainWindow::show() { QMainWindow::show(); }

void OamMainWindow::about()
{
    // As with the lookup tools, exec() may outlive this window, so the box is held by a guarded
    // pointer.
    QPointer<QDialog> box = new RuvDialog(this);
    box->setWindowTitle(QString());

    auto *picture = new QLabel(box);
    picture->setPixmap(QPixmap(QStringLiteral(":/images/MainIcon3.ico")));
    auto *text = new QLabel(box);
    text->setObjectName(QStringLiteral("aboutText"));
    text->setTextFormat(Qt::RichText);
    // The compiler writes the date with an English month; the box writes it
    // as the console's language does.
    const QLocale locale = isChinese ? QLocale(QLocale::Chinese, QLocale::China)
                                     : QLocale(QLocale::English, QLocale::UnitedStates);
    // __DATE__ pads a one-digit day with a second space. simplified() folds the two into one, so
    // that the "d" of the format matches. The C locale is used for reading because the month name
    // is English whatever the console's language.
    const QDate built = QLocale::c().toDate(QStringLiteral(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    // The three parts are filled in one pass. Date and time are those of compiling this source
    // file, so they change only when it is compiled again.
    text->setText(QStringLiteral("<h3><b>%1</b></h3><p>%2</p><p>%3</p>")
                      .arg(tr("Kestrun Version: %1").arg(QStringLiteral("3.1.8.26")),
                           tr("Built on %1 at %2").arg(locale.toString(built, QLocale::LongFormat), QStringLiteral(__TIME__)),
                           tr("Operations and maintenance console for RUV gateway nodes")));
    auto *ok = new QPushButton(tr("OK"), box);
    connect(ok, &QPushButton::clicked, box, &QDialog::accept);

    auto *top = new QHBoxLayout;
    top->addWidget(picture);
    top->addWidget(text);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(box);
    layout->addLayout(top);
    layout->addLayout(buttons);
    box->exec();
    delete box;  // null when the window went meanwhile and took it along
}

// The lookup tools and the kept dialogs come with their own parts, which
// fill these slots and make their actions available (the firmware revisions
// lookup: topology/ruvfirmwareentries.cpp).
void OamMainWindow::alarmParserActionProc() { runLookupTool<Ruv4000TrunkAlarmParser>(this); }
void OamMainWindow::errorLookupActionProc() { runLookupTool<RuvErrorLookup>(this); }
// This dialog and the next two were made once in the constructor and are shown without blocking;
// closing and showing again brings back the same object.
void OamMainWindow::temperatureDlgActProc() { temperatureDlg->show(); }

void OamMainWindow::listDevicesActProc() { deviceListDlg->show(); }

void OamMainWindow::spanGroupManageActProc() { spanGroupManageDlg->show(); }

void OamMainWindow::save()
{
    const QByteArray file = workStationName(translationDirPath, devManager->mcIp);
    // The bytes belong to this function, so the receiver may use the pointer only during the emit.
    if (!file.isEmpty())
        emit saveWorkStation(file.constData());
    // Save stays disabled until the view reports through saveActionValidate() that it may be used
    // again.
    saveAct->setEnabled(false);
}

void OamMainWindow::saveActionValidate(bool enable) { saveAct->setEnabled(enable); }

void OamMainWindow::refressActProc()
{
    // Unlike save(), this passes the bare name without a directory in front.
    const QByteArray file = workStationName(QString(), devManager->mcIp);
    if (!file.isEmpty())
        emit updateWorkStation(file.constData());
}

void OamMainWindow::selectAllNodes()
{
    const QList<RuvResourceModule *> items = workView->moduleList();
    for (RuvResourceModule *item : items) {
        item->setSelected(true);
        item->useAlternateIcon();
    }
    // An empty view leaves the action as it was, so there is no Delete All without a unit or MC
    // item in the list.
    if (!items.isEmpty())
        deleteAllAct->setEnabled(true);
}

void OamMainWindow::deleteNode()
{
    const RuvResourceModule *item = workView->currentModule();
    if (!item)
        return;
    // Switched off before the question opens, so the action cannot be triggered again while the
    // answer is pending. It stays off after a cancelled question too.
    deleteAct->setEnabled(false);
    // The item may go while the question is open: keep what is needed.
    const DeleteKind *kind = deleteKindFor(item->moduleType());
    const int number = item->nodeNo();
    // The kind is tested first, so for an item that cannot be deleted no question appears.
    // Anything but Ok ends the call with nothing deleted.
    if (!kind || warningMsgBoxText(tr(kind->question)) != QMessageBox::Ok)
        return;
    // The unit leaving the view is the success; a refusal is told.
    RuvWriteReport::tellOne(kind->remove(static_cast<unsigned char>(number)),
                            translated(kind->failure).arg(number), QString());
}

void OamMainWindow::deleteAllNodes()
{
    deleteAllAct->setEnabled(false);
    // The synchronisation may change the list while an error box is open:
    // walk a copy of what the list held at the start.
    std::vector<std::pair<const DeleteKind *, int>> units;
    // Items without a delete kind, such as the MC's, are left out. They appear neither in the
    // question's count nor in the walk.
    for (const RuvResourceModule *item : workView->moduleList())
        if (const DeleteKind *kind = deleteKindFor(item->moduleType()))
            units.emplace_back(kind, item->nodeNo());
    if (units.empty())
        return;
    // One question for the whole walk, naming what it deletes.
    const auto count = [&](const DeleteKind &kind) {
        // The kinds are compared by address. Two nodes and one PRD give "all 3 units (2 RUV Nodes,
        // 1 PRD, 0 M3GC)".
        return QString::number(std::count_if(units.begin(), units.end(), [&](const auto &u) { return u.first == &kind; }));
    };
    const QString question = tr("Warning: delete all %1 units (%2 RUV Nodes, %3 PRD, %4 M3GC), all the config data on "
                                "them will be lost forever! Do you continue?")
                                 .arg(QString::number(units.size()), count(kDeleteNode), count(kDeletePrd),
                                      count(kDeleteM3gc));
    if (warningMsgBoxText(question) != QMessageBox::Ok)
        return;
    // The first refusal ends the walk: the units after it are not tried.
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    report.setDoneText(tr("Deleted: %1"));
    for (const auto &[kind, number] : units) {
        // Copied into plain variables because a C++17 lambda cannot capture structured bindings.
        const DeleteKind *k = kind;
        const int n = number;
        // The delete is handed over as a function, so the report decides whether to run it at all;
        // this is how the units after a refusal are skipped although the loop goes on.
        report.attempt(unitName(*k, n), [k, n] { return k->remove(static_cast<unsigned char>(n)); });
    }
    // The units leaving the view are the success; a refusal is told.
    if (!report.succeeded())
        report.tell(QString(), tr("Error: failed to delete all units!"));
}

void OamMainWindow::updateToolTipToStatusBarProc(QString text)
{
    // Drops the kept status text, so a language change does not bring "Ready" back over the text
    // shown here.
    infoText_ = {};
    infoLabel->setText(text);
}

void OamMainWindow::closeAllActProc() { emit closeAllWindows(); }

void OamMainWindow::showOrHideAlarmAInfoctionProc()
{
    // Closing goes through RuvDockWidget::closeEvent() and so through widgetClosedProc(), which
    // already sets the "Show" text. Showing has no such signal, so the "Hide" text has to be set
    // here.
    if (messageLogDock->isVisible()) {
        messageLogDock->close();
        alarmPaneAct->setText(tr("&Show Alarm Information"));
    } else {
        messageLogDock->show();
        alarmPaneAct->setText(tr("&Hide Alarm Information"));
    }
    alarmPaneAct->setShortcut(QKeySequence(tr("Ctrl+Y")));
}

void OamMainWindow::clearAlarmAInfoctionProc()
{
    moduleStateBrowser->clear();
    // The kept lines, the change mark, the count of fresh lines and the drawer describe what the
    // pane holds. They are reset together with it, so none of them refers to lines that are gone.
    moduleStateMsgList = QStringList();
    moduleStateMsgChanged = false;
    moduleStateMsgFresh = 0;
    moduleStateDrawer.reset();
}

void OamMainWindow::widgetClosedProc()
{
    alarmPaneAct->setText(tr("&Show Alarm Information"));
    alarmPaneAct->setShortcut(QKeySequence(tr("Ctrl+Y")));
}

void OamMainWindow::englishActionProc()
{
    // The choice is written first. If that fails, the flag, the translators and the texts all stay
    // in the old language. The value 0 stands for English and 1 for Chinese.
    if (writeLanguageConfig(0) < 0)
        return;
    isChinese = 0;
    // Must precede retranslateUi(), because tr() looks into the translators installed at that
    // moment.
    installLanguage(false);
    retranslateUi();
    // Tells whoever is connected to renew their texts, once this window has done its own.
    emit languageRetranslate();
}

void OamMainWindow::chineseActionProc()
{
    // The same order as for English: write, set the flag, install, then renew the texts.
    if (writeLanguageConfig(1) < 0)
        return;
    isChinese = 1;
    installLanguage(true);
    retranslateUi();
    emit languageRetranslate();
}

void OamMainWindow::grandelCfgActProc()
{
    // Beside the application, whatever the current directory; its output is
    // never read, so it goes nowhere rather than into a pipe that fills.
    toolProcess->setStandardOutputFile(QProcess::nullDevice());
    toolProcess->setStandardErrorFile(QProcess::nullDevice());
    // The path is taken from the application's directory, one level up and into Grandel. start()
    // returns without waiting, and while the earlier process is still running QProcess refuses a
    // second start.
    toolProcess->start(QDir(appDirPath).filePath(QStringLiteral("../Grandel/GrandelCfger.exe")),
                       {QStringLiteral("-style"), QStringLiteral("motif")}, QIODevice::ReadWrite);
}

// ---- The window's own events ----------------------------------------------------

void OamMainWindow::showHoverInfo(const QPoint &windowPos)
{
    // Hover positions come in window coordinates, while itemAt() expects those of the viewport.
    // Points outside the viewport are turned away below, so items lying beyond its edge are not
    // reported.
    const QPoint inView = workView->viewport()->mapFrom(this, windowPos);
    RuvResourceModule *item =
        workView->viewport()->rect().contains(inView) ? moduleItemAt(workView, inView) : nullptr;
    if (item) {
        // The hover text is passing, so no source is kept for it and a language change leaves it
        // as it is.
        infoText_ = {};
        infoLabel->setText(hoverTextFor(item));
        return;
    }
    // Over a tool-bar button the tool bar's own text stays.
    if (!toolBar->actionAt(toolBar->mapFrom(this, windowPos)))
        showStatus(infoLabel, infoText_, nullptr);
}

bool OamMainWindow::event(QEvent *event)
{
    // Events already arrive while the constructor is running, before the view exists;
    // showHoverInfo() needs both the view and the tool bar.
    if (!workView)
        return QMainWindow::event(event);
    if (event->type() == QEvent::HoverMove)
        showHoverInfo(static_cast<QHoverEvent *>(event)->pos());
    else if (event->type() == QEvent::HoverLeave)
        showStatus(infoLabel, infoText_, nullptr);
    // The hover handling only looks on: each event still gets its normal treatment.
    return QMainWindow::event(event);
}

bool OamMainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The view takes the pointer's moves itself, so the window hears of
    // them only through its viewport.
    if (workView && watched == workView->viewport() && event->type() == QEvent::MouseMove)
        showHoverInfo(workView->viewport()->mapTo(this, static_cast<QMouseEvent *>(event)->pos()));
    // The move is not consumed here, so the view still receives it for selecting and dragging.
    return QMainWindow::eventFilter(watched, event);
}

QMenu *OamMainWindow::menuForKey(int key) const
{
    // The letters are fixed and do not follow the translated menu titles. The language menu has no
    // letter, as it is reached through Options.
    switch (key) {
    case Qt::Key_E: return editMenu;
    case Qt::Key_H: return helpMenu;
    case Qt::Key_M: return mcMenu;
    case Qt::Key_O: return optionsMenu;
    case Qt::Key_T: return toolMenu;
    case Qt::Key_W: return windowsMenu;
    default: return nullptr;
    }
}

void OamMainWindow::keyReleaseEvent(QKeyEvent *event)
{
    QWidget::keyReleaseEvent(event);
    // Other keys get only the base handling above.
    if (QMenu *menu = menuForKey(event->key())) {
        // A menu never opened before has no place of its own yet: under its title.
        if (!menu->testAttribute(Qt::WA_Moved))
            menu->move(menuBar()->mapToGlobal(menuBar()->actionGeometry(menu->menuAction()).bottomLeft()));
        // Shown without a nested loop, so this handler returns at once while the menu stays open.
        menu->setVisible(true);
    }
}

void OamMainWindow::paintEvent(QPaintEvent *event) { QWidget::paintEvent(event); }

void OamMainWindow::closeEvent(QCloseEvent *event)
{
    // Ends the application's event loop even when other windows are open. Leaving the loop emits
    // aboutToQuit, which runs shutDownThreads() while the widgets still exist.
    QCoreApplication::exit(0);
    QWidget::closeEvent(event);
}

void OamMainWindow::changeEvent(QEvent *event)
{
    // Qt sends this when a translator is installed or removed, so the texts also follow a language
    // change that did not come from this window's menu. After the language actions it may repeat
    // their work, which only sets the same texts again.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
    } else if (event->type() == QEvent::WindowStateChange && windowState() == Qt::WindowMinimized) {
        // Minimising this window takes the owning window down with it. Other state changes are not
        // passed on.
        if (QWidget *p = mainWindowParent())
            p->setWindowState(windowState());
    }
    QWidget::changeEvent(event);
}

/*
 * Runs the mother-board window from opening to closing. execute() clears what an earlier opening
 * showed, fills the tabs for nodeNo_, starts the timer and shows the window, so updateNodeNo() has
 * to come first. Each timer tick then goes through refresh(false), while closeEvent() stops the
 * timers and gives back the share held on the node dialog. Net1 addresses come separately, by a
 * signal from the shared config thread. A subclass constructor must call retranslateUi() itself:
 * it adds the tabs, and it needs titleText(), which is still pure while the base constructor runs.
 */
#include "ruvmotherbrdcfgdlg.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>
#include <memory>
#include <optional>

#include <telvord.h>

#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruvagstatinfopage.h"
#include "boards/ruvboardreader.h"
#include "boards/ruvboardstatustable.h"
#include "boards/ruvmbstatinfopage.h"
#include "boards/ruvpingtabpage.h"
#include "boards/ruvsubboardroutepathtablewidget.h"
#include "maintenance/ruvgetnet1configthread.h"
#include "mother/motherboardrcsptcfgframe.h"
#include "mother/mothergeneraltab.h"
#include "mother/mothermbusertab.h"
#include "mother/motherrcspttab.h"
#include "mother/ruvmotherbrdrcspttablewidget.h"
#include "nodes/ruvnodedialogcontext.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "widgets/ruvformreads.h"
#include "widgets/ruvmcpass.h"

namespace {

// strnlen() also stops at size, so a field that fills its array with no terminating zero is read
// correctly: a full 8-byte field gives 8 characters.
QString fieldText(const char *field, size_t size)
{
    return QString::fromLatin1(field, static_cast<int>(strnlen(field, size)));
}

}  // namespace

QString RuvMotherBrdCfgDlg::statusText(int status)
{
    // The mother board reads 255 when no board answers: the slot is empty.
    return RuvBoardStatusTable::statusText(status == 255 ? 0 : status);
}

// hold_ takes the node dialog from parent before the body moves the window under another parent,
// so the owner stays known. generalTab must not be null; it joins the dialog's children and is
// deleted with them.
RuvMotherBrdCfgDlg::RuvMotherBrdCfgDlg(QWidget *parent, const Model &model, MotherGeneralTab *generalTab)
    : RuvDialog(parent), defaultStatType_(model.defaultStatType), net1NeedsDebugFlag_(model.net1NeedsDebugFlag),
      hold_(dynamic_cast<RuvNodeDialogContext *>(parent))
{
    if (QWidget *invisible = mainWindowParent())
        setParent(invisible);
    if (OamMainWindow *main = mainWindow())
        connect(main, &OamMainWindow::closeAllWindows, this, &QWidget::close);
    setSizeGripEnabled(true);
    // setParent() drops the window type, so these flags must be set after it or the dialog would
    // sit inside its parent.
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(false);

    nodeLabel_ = new QLabel(this);
    nodeEdit_ = new QLineEdit(this);
    nodeEdit_->setReadOnly(true);
    tabs_ = new QTabWidget(this);
    auto *top = new QHBoxLayout;
    top->addWidget(nodeLabel_);
    top->addWidget(nodeEdit_);
    top->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tabs_);

    generalTab_ = generalTab;
    generalTab_->setParent(this);
    routeTab_ = new Ruv4000ResourceBrdRouteTableTabPage(this);
    usersTab_ = new MotherMbUserTab(this);
    clockTab_ = new MotherRcsptTab(this);
    statPage_ = new RuvMbStatinfoPage(this);
    pingPage_ = new RuvPingTabPage(this);

    connect(&refreshTimer_, &QTimer::timeout, this, &RuvMotherBrdCfgDlg::updateMoterBrdInfo);
    connect(RuvGetNet1ConfigThread::instance(), &RuvGetNet1ConfigThread::sendCetNet1ConfigData, this,
            &RuvMotherBrdCfgDlg::updateCurrentNet1ConfigData);
    setMinimumSize(model.minimumWidth, 600);
}

RuvMotherBrdCfgDlg::~RuvMotherBrdCfgDlg()
{
    // The pages are child widgets, deleted after this body, so they can still be called here.
    refreshTimer_.stop();
    statPage_->stopRefreshTimer();
    pingPage_->stopPing();
    // Destroyed by the node dialog itself: nothing to give back.
    hold_.drop();
}

void RuvMotherBrdCfgDlg::retranslateUi()
{
    setWindowTitle(titleText());
    nodeLabel_->setText(tr("RUV Node No"));
    const std::pair<QWidget *, QString> pages[] = {
        {generalTab_, tr("General")},
        {routeTab_, tr("IP Route Info")},
        {usersTab_, tr("MB User")},
        {clockTab_, tr("RCSPT")},
        {statPage_, tr("MB Statistics Info")},
        {pingPage_, tr("Ping")},
        {fxoPage_, tr("FXO Statistics Info")},
        {fxsPage_, tr("FXS Statistics Info")},
    };
    // Runs again on each language change: a page already in the tabs is only renamed, a new one is
    // appended. The FXO and FXS pages are null until a subclass makes them, and are skipped until
    // then.
    for (const auto &[page, title] : pages) {
        if (!page)
            continue;
        const int at = tabs_->indexOf(page);
        if (at < 0)
            tabs_->addTab(page, title);
        else
            tabs_->setTabText(at, title);
    }
}

RuvAgStatinfoPage *RuvMotherBrdCfgDlg::makeAgPage(int node, int type)
{
    auto *page = new RuvAgStatinfoPage(this);
    page->updateNodeNo(node, type);
    return page;
}

void RuvMotherBrdCfgDlg::updateNodeNo(unsigned char no, int type)
{
    nodeNo_ = no;
    statPage_->updateNodeNo(no, type);
    pingPage_->updateBrdInfo(no, 0, 0);
}

void RuvMotherBrdCfgDlg::updateMoterBrdInfo() { refresh(false); }

// Reads status, versions, routes and clock list in turn; one failed read does not stop the next.
// The early returns leave the routes and the clock list untouched.
void RuvMotherBrdCfgDlg::refresh(bool fill)
{
    if (getStatusPollCounter() < 3)
        return;
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the MC is silent: the tabs keep what they show
    RuvMotherBrdRCSPTTableWidget *table = clockTab_->rcsptFrame->priorityTable;
    // Opened inside the pass: its reads are the same action's.
    std::optional<RuvFormReads::Filling> clockFill;
    // Lives until the method returns, so it spans updateRCSTableWidget() below, and ends before
    // pass does.
    if (fill)
        clockFill.emplace(table->formReads());
    MB_GENERAL_INFO &info = *generalTab_->generalInfo;
    // A board reset within the last 20 s answers nothing sensible.
    for (const RESET_MB_INFO *entry : resetMotherBoardInfoList())
        if (entry->node == nodeNo_) {
            info.statusLabel->setText(tr("Status> Unknown"));
            generalTab_->setBoardRead(false);
            return;
        }
    unsigned char status = 0;
    // A failed status read leaves the label's last text.
    if (getBoardStatus(nodeNo_, 0, 0, &status) == 0)
        info.statusLabel->setText(statusText(status));

    const auto logFlag = static_cast<unsigned char>(log2FileFlag);
    const int node = nodeNo_;
    COM_BOARD_INFO board{};
    const bool boardRead = guard_.call([&] { return OAM_com_getbrdinfo(node, 0, 0, &board, logFlag); }) == 0;
    if (boardRead) {
        info.hardwareVersionEdit->setText(fieldText(board.HDVer, sizeof board.HDVer));
        info.branchVersionEdit->setText(fieldText(board.BRVer, sizeof board.BRVer));
        info.firmwareVersionEdit->setText(fieldText(board.FWVer, sizeof board.FWVer));
        info.serialNumberEdit->setText(fieldText(board.SerialNo, sizeof board.SerialNo));
    }
    generalTab_->setBoardRead(boardRead);

    ROUTE_PAGE_INFO &route = *routeTab_->routePageInfo;
    route.nodeNo = node;
    route.brdNo = 0;
    route.brdType = 0;
    // The timer's read shows the routes; only the window's load fills what Add and Delete hold to.
    RuvBoardReader::showRoutes(guard_, node, 0, 0, *routeTab_, RuvBoardReader::OnCountFailure::ReadRoutes,
                               fill ? RuvBoardReader::Reading::Fill : RuvBoardReader::Reading::Again);

    uint8_t rcspt[OAM_MB_RCSPT_SIZE];
    // 255 is no source code, so an entry the call leaves unwritten is skipped when the rows are
    // built.
    std::memset(rcspt, 255, sizeof rcspt);
    if (guard_.call([&] { return OAM_mb_getrcspt(node, rcspt, logFlag); }) != 0) {
        table->showUnread();
    } else {
        if (table->rcsptInfo) {
            // The table sends its later changes to this node number, so it is stored along with
            // the list.
            table->rcsptInfo->nodeno = static_cast<unsigned char>(node);
            table->rcsptInfo->reserved[0] = 0;
            table->rcsptInfo->reserved[1] = 0;
            std::memcpy(table->rcsptInfo->rcspt, rcspt, sizeof rcspt);
            table->updateRCSTableWidget();
        }
    }
}

void RuvMotherBrdCfgDlg::execute()
{
    // Nothing an earlier opening read stays on show (the refresh below may
    // read nothing yet, as within 20 s of a reset): the board, the routes
    // and the clock list wait for a read.
    generalTab_->setBoardRead(false);
    routeTab_->showNoRoutes();
    clockTab_->rcsptFrame->priorityTable->showUnread();
    refresh(true);
    MB_GENERAL_INFO &info = *generalTab_->generalInfo;
    info.nodeno = nodeNo_;
    info.brdno = 0;
    info.brdtype = 0;
    bool sntp = false, backup = false;
    {
        // The general tab's fill: what its Sets and Reset are held to.
        RuvFormReads::Filling filling(generalTab_->formReads());
        sntp = RuvBoardReader::showSntp(guard_, nodeNo_, 0, 0, info.sntpIpEdit, info.sntpIntervalEdit);
        backup = RuvBoardReader::showSecondPort(guard_, nodeNo_, 0, 0, info.backupIpEdit, info.backupNetmaskEdit);
    }
    generalTab_->setSettingsRead(sntp, backup);
    usersTab_->updateMbUser(nodeNo_);
    nodeEdit_->setText(QString::number(nodeNo_));
    acquireRefreshTimer(kRefreshMs);
    statPage_->restartRefreshTimer();
    // Hiding first makes show() a fresh one even for an open or minimised window, which comes back
    // in normal state at 200, 125.
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 125);
    show();
    // Comes after show(): where the debug switch is needed, an answer to a hidden window is
    // dropped.
    requestNet1Config();
}

void RuvMotherBrdCfgDlg::acquireRefreshTimer(int msec)
{
    // An active timer means the share is already held: a second execute() on an open window must
    // not take another, since closing gives back one.
    if (refreshTimer_.isActive())
        return;
    hold_.take();
    refreshTimer_.start(msec);
}

void RuvMotherBrdCfgDlg::releaseRefreshTimer()
{
    // A second close finds the timer stopped and gives nothing back twice.
    if (!refreshTimer_.isActive())
        return;
    refreshTimer_.stop();
    hold_.giveBack();
}

void RuvMotherBrdCfgDlg::requestNet1Config() { RuvGetNet1ConfigThread::request(nodeNo_, 0, 0); }

// A failed read counts as off, which leaves the Net1 address unchanged.
bool RuvMotherBrdCfgDlg::boardDebugOn()
{
    std::unique_ptr<RUVNODE_PARAM[]> params(new RUVNODE_PARAM[OAM_MAX_PARAMS + 1]());
    uint16_t count = 0;
    if (OAM_mc_getnodeparms(nodeNo_, &count, params.get(), static_cast<unsigned char>(log2FileFlag)) != 0)
        return false;
    // The reported count is cut to the array's size, so the loop cannot run past its end.
    const int records = std::min<int>(count, OAM_MAX_PARAMS + 1);
    for (int i = 0; i < records; ++i)
        if (params[i].ParmId == 0 && params[i].Values.BrdsDbgFlag == 1)
            return true;
    return false;
}

void RuvMotherBrdCfgDlg::updateCurrentNet1ConfigData(int nodeno, int, int brdtype, QString ip, ulong port)
{
    // The config thread is shared, so answers for other nodes and boards can arrive here too; the
    // board number is not compared.
    if (nodeno != nodeNo_ || brdtype != 0)
        return;
    if (net1NeedsDebugFlag_) {
        // A hidden window asks nothing (the node parameter list is large).
        if (!isVisible())
            return;
        RuvMcPass pass(RuvMcGate::Kind::Periodic);
        if (pass.skipped() || !boardDebugOn())
            return;
    }
    generalTab_->setConnectAddress(ip, port);
}

void RuvMotherBrdCfgDlg::updateNet1Mask(QString ip) { generalTab_->setConnectNetmask(ip); }

void RuvMotherBrdCfgDlg::closeEvent(QCloseEvent *event)
{
    // The next execute() starts the refresh and statistics timers again; the ping is not restarted
    // there.
    statPage_->stopRefreshTimer();
    pingPage_->stopPing();
    releaseRefreshTimer();
    QDialog::closeEvent(event);
}

void RuvMotherBrdCfgDlg::changeEvent(QEvent *event)
{
    // Qt sends this when a translator is installed or removed, so the titles change while the
    // window is open.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

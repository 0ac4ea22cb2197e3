/*
 * Common base of the dialogs that show one group of board slots: it builds the shared widgets and
 * pages, fills them for the selected board and follows changes while it is open. The group_
 * description supplies what differs between groups, namely the slot records, the reset list, the
 * slot count and the connection type. A derived dialog has to call makeBar, makeResourcePanes and
 * makePages before anything else here runs, since the other methods use their widgets unchecked.
 * execute opens the dialog and takes the hold; closeEvent stops the background work and gives it
 * back.
 */
#include "ruvboardslotcfgdlg.h"

#include "ruvboardslottreewidget.h"

#include <QCloseEvent>
#include <QFont>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "boards/ruv4000resourcebrdgatewaytabpage.h"
#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruvboardreader.h"
#include "boards/ruvboardstatustable.h"
#include "boards/ruvpingtabpage.h"
#include "boards/ruvstatinfotabpage.h"
#include "boards/ruvsubboardgeneralinfotabpage.h"
#include "maintenance/ruvgetnet1configthread.h"
#include "nodes/ruvnodedialogcontext.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"

namespace {

constexpr unsigned char kNoBoard = 255;

}  // namespace

// The cast gives null when the parent is no node dialog. slotRecords then returns an empty list
// and openSpanDialog does nothing.
RuvBoardSlotCfgDlg::RuvBoardSlotCfgDlg(QWidget *parent, const Slots &group)
    : RuvBoardDialog(parent), context_(dynamic_cast<RuvNodeDialogContext *>(parent)), hold_(context_),
      group_(group)
{
    if (OamMainWindow *main = mainWindow()) {
        connect(main, &OamMainWindow::closeAllWindows, this, &QWidget::close);
        // The connection type comes from the slot group, so group_ has to be set before this
        // point, as the initializer list does.
        connect(main, &OamMainWindow::boardStatusChange, this, &RuvBoardSlotCfgDlg::boardStatusChangeSlot,
                group_.statusChange);
    }
    // The thread object is shared, so answers to requests for other boards arrive here too;
    // updateCurrentNet1ConfigData sorts them out.
    connect(RuvGetNet1ConfigThread::instance(), &RuvGetNet1ConfigThread::sendCetNet1ConfigData, this,
            &RuvBoardSlotCfgDlg::updateCurrentNet1ConfigData);
}

RuvBoardSlotCfgDlg::~RuvBoardSlotCfgDlg()
{
    // The pages are child widgets, which Qt deletes only after this body has run, so they can
    // still be used here.
    statPage_->stopRefreshTimer();
    pingPage_->stopPing();
    // Destroyed with the node dialog: its count is left alone.
    hold_.drop();
}

// Creates nodeLabel_, nodeEdit_ and spanButton_. The button gets no text here or in retranslateUi
// of this class.
QWidget *RuvBoardSlotCfgDlg::makeBar(int maxWidth, int editWidth)
{
    auto *bar = new QWidget(this);
    bar->setMaximumSize(maxWidth, 40);
    QHBoxLayout *layout = makeNodeBar(bar, nodeLabel_, nodeEdit_, editWidth);
    spanButton_ = new QPushButton(bar);
    layout->addWidget(spanButton_);
    return bar;
}

QGroupBox *RuvBoardSlotCfgDlg::makeStatusBox(QWidget *parent)
{
    auto *box = new QGroupBox(parent);
    auto *layout = new QHBoxLayout(box);
    statusLabel_ = new QLabel(box);
    connectIpLabel_ = new QLabel(box);
    connectIpEdit_ = new QLineEdit(box);
    connectIpEdit_->setReadOnly(true);
    portLabel_ = new QLabel(box);
    portEdit_ = new QLineEdit(box);
    portEdit_->setReadOnly(true);
    refreshButton_ = new QPushButton(box);
    layout->addWidget(statusLabel_);
    layout->addStretch();
    layout->addWidget(connectIpLabel_);
    layout->addWidget(connectIpEdit_);
    layout->addWidget(portLabel_);
    layout->addWidget(portEdit_);
    layout->addStretch();
    layout->addWidget(refreshButton_);
    return box;
}

// Returns the legend view and hands the tab widget and the right pane back through the reference
// parameters. The pictures follow legendOrder, so legendTexts has to be in that same order.
QGraphicsView *RuvBoardSlotCfgDlg::makeResourcePanes(QSplitter *splitter, QTreeWidget *tree, QLabel **legendTexts,
                                                     QTabWidget *&tabs, QWidget *&rightPane)
{
    // The legend shows the "Uninstall" picture unmasked.
    QList<QPixmap> icons;
    for (int code : RuvBoardStatusTable::legendOrder())
        icons << QPixmap(QString::fromLatin1(RuvBoardStatusTable::entry(code).image));
    QGraphicsView *legend = makeTreePane(splitter, tree, icons, legendTexts);
    legend->setFrameShape(QFrame::Panel);
    legend->setFrameShadow(QFrame::Sunken);
    legend->parentWidget()->setMinimumSize(100, 500);

    rightPane = new QWidget(splitter);
    rightPane->setBackgroundRole(QPalette::Window);
    // As large as its pages need (no least size of its own, which would cap
    // that): the splitter never squeezes their texts, and a page taller than
    // the window grows it. The legend keeps the splitter 500 high.
    auto *rightLayout = new QVBoxLayout(rightPane);
    // Has to come before the font and width calls below, because makeStatusBox creates
    // statusLabel_ and refreshButton_.
    rightLayout->addWidget(makeStatusBox(rightPane));
    QFont font(QStringLiteral("Times"), 10);
    font.setWeight(87);
    statusLabel_->setFont(font);
    refreshButton_->setMaximumWidth(60);
    tabs = new QTabWidget(rightPane);
    rightLayout->addWidget(tabs);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 4);
    return legend;
}

void RuvBoardSlotCfgDlg::makePages(QWidget *parent)
{
    generalPage_ = new RuvSubBoardGeneralInfoTabPage(parent);
    routePage_ = new Ruv4000ResourceBrdRouteTableTabPage(parent);
    gatewayPage_ = new Ruv4000ResourceBrdGatewayTabPage(parent);
    statPage_ = new RuvStatinfoTabPage(parent);
    pingPage_ = new RuvPingTabPage(parent);
    parkPages({generalPage_, routePage_, gatewayPage_, statPage_, pingPage_});
}

// A child widget in no layout would appear in its parent's top left corner as soon as the parent
// is shown; hiding it and moving it out of the visible area prevents that until a tab takes it.
void RuvBoardSlotCfgDlg::parkPages(std::initializer_list<QWidget *> pages)
{
    for (QWidget *page : pages) {
        page->move(-100, -100);
        page->hide();
    }
}

// Board 0 is selected before the dialog opens, so that it opens on that board. With reopen it is
// closed first and goes through its closing steps before it is shown again.
void RuvBoardSlotCfgDlg::openSpanDialog(bool reopen)
{
    if (!context_)
        return;
    if (RuvBoardDialog *spans = context_->spanSubBoardDialog()) {
        spans->selectBoard(0);
        if (reopen)
            spans->close();
        spans->execute();
    }
}

void RuvBoardSlotCfgDlg::retranslateUi()
{
    nodeLabel_->setText(tr("RUV Node#:"));
    connectIpLabel_->setText(tr("ConnectIP:"));
    portLabel_->setText(tr("Port:"));
    refreshButton_->setText(tr("Refresh"));
}

void RuvBoardSlotCfgDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Calls the context's member function that group_ points to. The list holds pointers, so a change
// made through them, as in boardStatusChangeSlot, lands in the record itself and not in a copy.
QList<RUVBOARD *> RuvBoardSlotCfgDlg::slotRecords() const
{
    return context_ ? (context_->*group_.records)() : QList<RUVBOARD *>();
}

// Keeps a slot shown as virtual across a fresh read. If the read gives 255 and the shown record is
// virtual with type 2, rec becomes type 2 with the mark set. If the read finds a real board, its
// type stays and the mark is gone.
void RuvBoardSlotCfgDlg::carryVirtualMark(RUVBOARD &rec, const RUVBOARD &shown)
{
    rec.virtualFlag = 0;
    if (rec.brdType == kNoBoard && shown.virtualFlag) {
        rec.brdType = shown.brdType;
        rec.virtualFlag = 1;
    }
}

// A mother board reset counts for every slot of its node, a group reset only for its own slot:
// with node 2 in the first list, boards 0 and 5 of node 2 both count as resetting.
bool RuvBoardSlotCfgDlg::boardResetting(int node, int board) const
{
    const QList<RESET_MB_INFO *> mb = resetMotherBoardInfoList();
    const QList<RESET_BRD_INFO *> group = group_.resets();
    return std::any_of(mb.begin(), mb.end(), [&](const RESET_MB_INFO *e) { return e->node == node; }) ||
           std::any_of(group.begin(), group.end(),
                       [&](const RESET_BRD_INFO *e) { return e->node == node && e->slot == board; });
}

void RuvBoardSlotCfgDlg::boardStatusChangeSlot(unsigned char nodeno, unsigned char brdno, unsigned char brdtype,
                                               unsigned char brdStatus)
{
    if (!active_)
        return;
    const QList<RUVBOARD *> records = slotRecords();
    // brdno serves as the index below, so it is checked against the list as well as the group's
    // slot count; the list is empty without a context.
    if (brdno >= records.size() || brdno >= group_.count)
        return;
    RUVBOARD &rec = *records[brdno];
    // Slot groups can share slot numbers, so node and type have to match too. An unchanged status
    // ends here and causes no redraw.
    if (rec.nodeNo != nodeno || rec.brdNo != brdno || rec.brdType != brdtype || rec.brdStatus == brdStatus)
        return;
    rec.brdStatus = brdStatus;
    showStatusChange(brdno, rec);
}

// The answer comes some time after requestNet1Config, and another board may be selected by then;
// only one that matches the current board is shown. With no board selected the address is emptied
// and the port reads 0.
void RuvBoardSlotCfgDlg::updateCurrentNet1ConfigData(int nodeno, int brdno, int brdtype, QString ip, ulong port)
{
    const RUVBOARD *current = currentBoard();
    if (!current) {
        setConnectInfo(QString(), 0);
        return;
    }
    if (nodeno != current->nodeNo || brdno != current->brdNo || brdtype != current->brdType)
        return;
    showNet1Answer(ip, port);
}

void RuvBoardSlotCfgDlg::setConnectInfo(const QString &ip, qulonglong port)
{
    connectIpEdit_->setText(ip);
    portEdit_->setText(QString::number(port));
}

void RuvBoardSlotCfgDlg::showStatusLine(const QString &idle)
{
    const RUVBOARD *board = currentBoard();
    statusLabel_->setText(board ? RuvBoardStatusTable::statusText(board->brdStatus) : idle);
}

void RuvBoardSlotCfgDlg::requestNet1Config(const RUVBOARD &b)
{
    RuvGetNet1ConfigThread::request(b.nodeNo, b.brdNo, b.brdType);
}

// The two reads are independent: if SNTP fails, the second port is still read, and setSettingsRead
// learns the outcome of each.
void RuvBoardSlotCfgDlg::readGeneralSettings(const RUVBOARD &b)
{
    const GENERAL_PAGE_INFO &general = *generalPage_->generalPageInfo;
    // Each setting's read fills its own form.
    const bool sntp = generalPage_->sntpReads().fill([&] {
        return RuvBoardReader::showSntp(guard_, b.nodeNo, b.brdNo, b.brdType, general.sntpServerEdit,
                                        general.sntpIntervalEdit);
    });
    const bool second = generalPage_->secondPortReads().fill([&] {
        return RuvBoardReader::showSecondPort(guard_, b.nodeNo, b.brdNo, b.brdType, general.secondIpEdit,
                                              general.secondNetmaskEdit);
    });
    generalPage_->setSettingsRead(sntp, second);
}

void RuvBoardSlotCfgDlg::clearVersions()
{
    // Only the flag is reset; read_ still names the board last read, so it says nothing without
    // the flag.
    versionsRead_ = false;
    const GENERAL_PAGE_INFO &general = *generalPage_->generalPageInfo;
    for (QLineEdit *edit : {general.hdVerEdit, general.brVerEdit, general.fwVerEdit, general.serialNoEdit})
        edit->clear();
}

// On failure the texts, versionsRead_ and read_ all stay as they were. When another board was
// shown before, clearVersions has to be called first or its texts remain.
bool RuvBoardSlotCfgDlg::showVersions(const RUVBOARD &b, COM_BOARD_INFO *info)
{
    if (!RuvBoardReader::readVersions(guard_, b.nodeNo, b.brdNo, b.brdType, info))
        return false;
    const GENERAL_PAGE_INFO &general = *generalPage_->generalPageInfo;
    general.hdVerEdit->setText(RuvBoardReader::fieldText(info->HDVer, sizeof info->HDVer));
    general.brVerEdit->setText(RuvBoardReader::fieldText(info->BRVer, sizeof info->BRVer));
    general.fwVerEdit->setText(RuvBoardReader::fieldText(info->FWVer, sizeof info->FWVer));
    general.serialNoEdit->setText(RuvBoardReader::fieldText(info->SerialNo, sizeof info->SerialNo));
    versionsRead_ = true;
    // Keeps a copy of the record, so later changes to the slot's own record do not alter what was
    // read.
    read_ = b;
    return true;
}

void RuvBoardSlotCfgDlg::watchTree(RuvBoardSlotTreeWidget *tree)
{
    // The callback holds a bare pointer to this dialog, so the tree must not use it after the
    // dialog is gone.
    tree->setStateRead([this](const RUVBOARD &b) { return boardRead(b); });
}

// Besides emptying the fields, it makes both forms forget their last fill, so no values of the
// earlier board are left to compare with. The version fields are not touched; clearVersions does
// those.
void RuvBoardSlotCfgDlg::clearForEmptySlot()
{
    const GENERAL_PAGE_INFO &general = *generalPage_->generalPageInfo;
    for (QLineEdit *edit :
         {general.sntpServerEdit, general.sntpIntervalEdit, general.secondIpEdit, general.secondNetmaskEdit})
        edit->clear();
    generalPage_->setSettingsRead(false, false);
    generalPage_->sntpReads().forget();
    generalPage_->secondPortReads().forget();
    // Routes and statistics shown are the board's before: nothing of them acts on the slot.
    routePage_->showNoRoutes();
    // Points the page at no board at all, so that it no longer refers to the one shown before.
    statPage_->updateBrdInfo(-1, -1, -1, -1);
    statPage_->stopRefreshTimer();
    pingPage_->stopPing();
}

// Changes the address only, not the routes on show. RuvBoardReader::showRoutes compares this
// address with the board it reads, and on a match a failed read leaves the table standing; whoever
// switches boards has to deal with the old routes as well.
void RuvBoardSlotCfgDlg::pointRouteAndGatewayAt(const RUVBOARD &b)
{
    ROUTE_PAGE_INFO &route = *routePage_->routePageInfo;
    route.nodeNo = b.nodeNo;
    route.brdNo = b.brdNo;
    route.brdType = b.brdType;
    gatewayPage_->updateBrdInfo(b.nodeNo, b.brdNo, b.brdType);
}

// Also works on a dialog that is already open or minimized: it is hidden, set back to the normal
// state, moved and shown again.
void RuvBoardSlotCfgDlg::execute()
{
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 125);
    show();
    hold_.take(1000);
    opened();
    // Set last, so when a closed dialog opens, status changes that arrive while opened() runs are
    // ignored by boardStatusChangeSlot.
    active_ = true;
}

void RuvBoardSlotCfgDlg::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    statPage_->stopRefreshTimer();
    pingPage_->stopPing();
    // Counterpart of the take in execute. The destructor uses drop instead, so the two ways out
    // must not be swapped.
    hold_.giveBack();
    active_ = false;
}

#include "ruvsignalbrdcfgdlg.h"

#include <QCloseEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QSplitter>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cstring>

#include "boards/ruv4000resourcebrdgatewaytabpage.h"
#include "boards/ruv4000resourcebrdroutetabletabpage.h"
#include "boards/ruvboardstatustable.h"
#include "boards/ruvpingtabpage.h"
#include "boards/ruvsignalboardtreewidget.h"
#include "boards/ruvsignalboardtreewidgetitem.h"
#include "boards/ruvstatinfotabpage.h"
#include "boards/ruvsubboardgeneralinfotabpage.h"
#include "boards/ruvsubboardroutepathtablewidget.h"
#include "maintenance/ruvgetnet1configthread.h"
#include "nodes/ruvnodedialogcontext.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"
#include "signalling/ruvsignalbrdpridchannelcfgtabpage.h"
#include "signalling/ruvsignalbrdprispantree.h"
#include "signalling/ruvsipbrdsipstacktabpage.h"
#include "signalling/ruvsiptrunkstatinfotabpage.h"
#include "ss7/ruvss7brdsignalstackaboutalarmtabpage.h"
#include "ss7/ruvss7brdsignalstackcfgtabpage.h"
#include "telvord.h"
#include "widgets/ruvpixmap.h"

namespace {

constexpr unsigned char kNoBoard = 255;
// The highest work state a signal board reports; others read "Unknown".
constexpr int kLastStatus = 6;

struct LegendRow {
    int status;
    const char *picture;  // file under images/
    const char *text;
};

// Top to bottom.
const LegendRow kLegend[RuvSignalBrdCfgDlg::kLegendRows] = {
    {0, "nonexist.bmp", QT_TRANSLATE_NOOP("RuvSignalBrdCfgDlg", "Uninstall")},
    {4, "workingok.bmp", QT_TRANSLATE_NOOP("RuvSignalBrdCfgDlg", "Working")},
    {1, "linkFail.bmp", QT_TRANSLATE_NOOP("RuvSignalBrdCfgDlg", "Link failure")},
    {2, "userStop.bmp", QT_TRANSLATE_NOOP("RuvSignalBrdCfgDlg", "User request stop")},
    {3, "stop.bmp", QT_TRANSLATE_NOOP("RuvSignalBrdCfgDlg", "Stoped")},
    {5, "tffsError.bmp", QT_TRANSLATE_NOOP("RuvSignalBrdCfgDlg", "Boot failure[TFFS ERROR]")},
    {6, "loadAppErr.bmp", QT_TRANSLATE_NOOP("RuvSignalBrdCfgDlg", "Boot failure[LOAD APP ERROR]")},
};

// The legend row of a work state; -1 for 0 and unknown states.
int legendRowOf(int status)
{
    for (int k = 1; k < RuvSignalBrdCfgDlg::kLegendRows; ++k)
        if (kLegend[k].status == status)
            return k;
    return -1;
}

QPixmap nullPicture() { return RuvPixmap::whiteMasked(QStringLiteral(":/images/Null.bmp")); }

// The tree's icon of a work state after a refresh.
QIcon treeIcon(int status)
{
    const int k = legendRowOf(status);
    return k < 0 ? QIcon(nullPicture()) : QIcon(QStringLiteral(":/images/") + QLatin1String(kLegend[k].picture));
}

QString fieldText(const char *field, std::size_t size) { return fromConsoleField(field, size); }

}  // namespace

RuvSignalBrdCfgDlg::Pass::Pass(RuvSignalBrdCfgDlg *dlg) : dlg_(dlg)
{
    if (dlg_->passDepth_++ == 0)
        dlg_->guard_.beginPass();
}

RuvSignalBrdCfgDlg::Pass::~Pass() { --dlg_->passDepth_; }

RuvSignalBrdCfgDlg::RuvSignalBrdCfgDlg(QWidget *parent, int minimumHeight)
    : RuvBoardDialog(parent), context_(dynamic_cast<RuvNodeDialogContext *>(parent)), hold_(context_)
{
    build(minimumHeight);
    if (OamMainWindow *main = mainWindow()) {
        connect(main, &OamMainWindow::closeAllWindows, this, &QWidget::close);
        // Status changes come from the status monitor: handle them on the
        // GUI thread, after the emitter is done.
        connect(main, &OamMainWindow::boardStatusChange, this, &RuvSignalBrdCfgDlg::boardStatusChangeSlot,
                Qt::QueuedConnection);
    }
    connect(spanButton_, &QPushButton::clicked, this, &RuvSignalBrdCfgDlg::executeSpanBrdCfgDlg);
    connect(refreshButton_, &QPushButton::clicked, this, &RuvSignalBrdCfgDlg::brdWorkStateRefreshBntProc);
    createSignalBoardItems();
    connect(tree_, &RuvSignalBoardTreeWidget::clickedSignalBoard, this,
            QOverload<const RuvSignalBoardTreeWidgetItem *>::of(&RuvSignalBrdCfgDlg::clickedSignalBoardProc));
    connect(this, &RuvSignalBrdCfgDlg::updateSS7SignalStackStatus, this,
            &RuvSignalBrdCfgDlg::updateSS7SiganlStackStatusProc);
    connect(RuvGetNet1ConfigThread::instance(), &RuvGetNet1ConfigThread::sendCetNet1ConfigData, this,
            &RuvSignalBrdCfgDlg::updateCurrentNet1ConfigData);
    connect(this, &RuvSignalBrdCfgDlg::updatePriBoardInfo, priPage_,
            &RuvSignalBrdPriDChannelCfgTabPage::updatePriBoardInfoProc);
    connect(priPage_, &RuvSignalBrdPriDChannelCfgTabPage::showAllSpanStateChangedSignals, this,
            &RuvSignalBrdCfgDlg::brdWorkStateRefreshBntProc);
    priSpans_ = std::make_unique<RuvSignalBrdPriSpanTree>(priPage_);
    retranslateUi();
}

void RuvSignalBrdCfgDlg::build(int minimumHeight)
{
    const Qt::WindowFlags flags =
        Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    if (QWidget *top = mainWindowParent())
        setParent(top, flags);
    else
        setWindowFlags(flags);
    setSizeGripEnabled(true);
    setMinimumSize(970, minimumHeight);

    auto *outer = new QVBoxLayout(this);
    auto *bar = new QWidget(this);
    bar->setMaximumSize(300, 40);
    auto *barLayout = new QHBoxLayout(bar);
    nodeLabel_ = new QLabel(bar);
    nodeEdit_ = new QLineEdit(bar);
    nodeEdit_->setMaximumWidth(50);
    spanButton_ = new QPushButton(bar);
    barLayout->addWidget(nodeLabel_);
    barLayout->addWidget(nodeEdit_);
    barLayout->addWidget(spanButton_);
    outer->addWidget(bar);
    outer->addStretch();

    // Not in the layout: resizeEvent sizes it.
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setMinimumSize(800, 600);
    splitter_->move(12, 63);

    auto *left = new QGraphicsView(splitter_);
    left->setBackgroundRole(QPalette::Window);
    // Room for the legend's longest text.
    left->setMinimumWidth(250);
    auto *leftLayout = new QVBoxLayout(left);
    tree_ = new RuvSignalBoardTreeWidget(left);
    tree_->setHeaderHidden(true);
    leftLayout->addWidget(tree_);
    auto *legend = new QGraphicsView(left);
    legend->setMaximumHeight(220);
    auto *scene = new QGraphicsScene(legend);
    scene->setBackgroundBrush(QColor(255, 255, 233));
    legend->setScene(scene);
    for (int k = 0; k < kLegendRows; ++k) {
        legendPictures_[k] = QPixmap(QStringLiteral(":images/") + QLatin1String(kLegend[k].picture));
        legendIcons_[k] = new QLabel(legend->viewport());
        legendIcons_[k]->setPixmap(legendPictures_[k]);
        legendIcons_[k]->move(5, 5 + 20 * k);
        legendTexts_[k] = new QLabel(legend->viewport());
        legendTexts_[k]->move(25, 5 + 20 * k);
    }
    uninstallPicture_ = RuvPixmap::blackMasked(QStringLiteral(":images/") + QLatin1String(kLegend[0].picture));
    leftLayout->addWidget(legend);

    auto *right = new QGraphicsView(splitter_);
    right->setBackgroundRole(QPalette::Window);
    auto *rightLayout = new QVBoxLayout(right);
    auto *statusBox = new QGroupBox(right);
    auto *statusLayout = new QHBoxLayout(statusBox);
    statusLabel_ = new QLabel(statusBox);
    ipLabel_ = new QLabel(statusBox);
    ipEdit_ = new QLineEdit(statusBox);
    portLabel_ = new QLabel(statusBox);
    portEdit_ = new QLineEdit(statusBox);
    ipEdit_->setReadOnly(true);
    portEdit_->setReadOnly(true);
    refreshButton_ = new QPushButton(statusBox);
    statusLayout->addWidget(statusLabel_);
    statusLayout->addStretch();
    statusLayout->addWidget(ipLabel_);
    statusLayout->addWidget(ipEdit_);
    statusLayout->addWidget(portLabel_);
    statusLayout->addWidget(portEdit_);
    statusLayout->addStretch();
    statusLayout->addWidget(refreshButton_);
    rightLayout->addWidget(statusBox);
    tabs_ = new QTabWidget(right);
    rightLayout->addWidget(tabs_);
    splitter_->setStretchFactor(0, 1);
    splitter_->setStretchFactor(1, 5);

    buildPages(right);
}

void RuvSignalBrdCfgDlg::buildPages(QWidget *pane)
{
    generalPage_ = new RuvSubBoardGeneralInfoTabPage(pane);
    routePage_ = new Ruv4000ResourceBrdRouteTableTabPage(pane);
    gatewayPage_ = new Ruv4000ResourceBrdGatewayTabPage(pane);
    sipPage_ = new RuvSIPBrdSIPstackTabPage(pane);
    priPage_ = new RuvSignalBrdPriDChannelCfgTabPage(pane);
    ss7Page_ = new RuvSS7BrdSignalStackCfgTabPage(pane);
    ss7AlarmPage_ = new RuvSS7BrdSignalStackAboutAlarmTabPage(pane);
    // The dialog owns every page; a page in no tab is parked and hidden.
    statPage_ = new RuvStatinfoTabPage(pane);
    sipTrunkPage_ = new RuvSipTrunkStatinfoTabpage(pane);
    pingPage_ = new RuvPingTabPage(pane);
    for (QWidget *page : std::initializer_list<QWidget *>{gatewayPage_, sipPage_, sipTrunkPage_, priPage_, ss7Page_,
                                                          ss7AlarmPage_, pingPage_, statPage_}) {
        page->move(-100, -100);
        page->hide();
    }
    for (QWidget *page : std::initializer_list<QWidget *>{generalPage_, routePage_, gatewayPage_, statPage_, pingPage_})
        tabs_->addTab(page, QString());
}

RuvSignalBrdCfgDlg::~RuvSignalBrdCfgDlg()
{
    statPage_->stopRefreshTimer();
    hold_.drop();
    priSpans_.reset();
    // The pages that keep a board item go before the items.
    delete ss7Page_;
    delete sipPage_;
    for (RuvSignalBoardTreeWidgetItem *item : std::as_const(boardItems_))
        if (QTreeWidget *tree = item->treeWidget())
            tree->takeTopLevelItem(tree->indexOfTopLevelItem(item));
    qDeleteAll(boardItems_);
}

// ---- texts -------------------------------------------------------------------------------

QString RuvSignalBrdCfgDlg::tabText(QWidget *page) const
{
    struct Title {
        QWidget *page;
        const char *text;
    };
    const Title titles[] = {
        {statPage_, QT_TR_NOOP("Statistical Info")},
        {pingPage_, QT_TR_NOOP("Ping")},
        {generalPage_, generalTitledGeneral_ ? QT_TR_NOOP("General") : QT_TR_NOOP("Gneneral")},
        {routePage_, QT_TR_NOOP("IP route info")},
        {gatewayPage_, QT_TR_NOOP("Gateway")},
        {sipPage_, QT_TR_NOOP("SIP stack")},
        {sipTrunkPage_, QT_TR_NOOP("SIP Trunk Statistical Info")},
        {priPage_, QT_TR_NOOP("D-Channel config")},
        {ss7Page_, QT_TR_NOOP("Stack")},
        {ss7AlarmPage_, QT_TR_NOOP("About Alarm...")},
    };
    for (const Title &t : titles)
        if (t.page == page)
            return tr(t.text);
    return QString();
}

void RuvSignalBrdCfgDlg::retranslateUi()
{
    nodeLabel_->setText(tr("RUV Node#:"));
    spanButton_->setText(tr("[E1/T1/J1]Configure"));
    for (int k = 0; k < kLegendRows; ++k)
        legendTexts_[k]->setText(tr(kLegend[k].text));
    statusLabel_->setText(tr("Status>"));
    ipLabel_->setText(tr("ConnectIP:"));
    portLabel_->setText(tr("Port:"));
    refreshButton_->setText(tr("Refresh"));
    generalTitledGeneral_ = false;
    for (int i = 0; i < tabs_->count(); ++i)
        tabs_->setTabText(i, tabText(tabs_->widget(i)));
    setWindowTitle(tr("Signal board property(PRI/SS7/SIP)"));
}

void RuvSignalBrdCfgDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvSignalBrdCfgDlg::resizeEvent(QResizeEvent *event)
{
    splitter_->resize(event->size().width() - 24, event->size().height() - 75);
    QDialog::resizeEvent(event);
}

// ---- the signal board tree -------------------------------------------------------------

void RuvSignalBrdCfgDlg::createSignalBoardItems()
{
    if (!boardItems_.isEmpty())
        return;
    for (int n = 0; n < kSlots; ++n) {
        auto *item = new RuvSignalBoardTreeWidgetItem(nullptr, {QStringLiteral("[%1]Uninstall").arg(n)}, 0);
        item->setIcon(0, QIcon(nullPicture()));
        item->brdInfo.nodeNo = static_cast<unsigned char>(context_ ? context_->nodeNo() : 0);
        item->brdInfo.brdNo = static_cast<unsigned char>(n);
        item->brdInfo.brdType = kNoBoard;
        item->brdInfo.virtualFlag = 0;
        boardItems_.append(item);
    }
}

QList<RUVBOARD *> RuvSignalBrdCfgDlg::slotRecords() const
{
    return context_ ? context_->rSlotBoards() : QList<RUVBOARD *>();
}

void RuvSignalBrdCfgDlg::updateSignalBoardTreeWidget()
{
    if (getStatusPollCounter() <= 2 || !context_ || !current_)
        return;
    Pass pass(this);
    nodeEdit_->setText(QString::number(context_->nodeNo()));
    const QList<RUVBOARD *> records = slotRecords();
    for (int n = 0; n < records.size() && n < kSlots; ++n) {
        RUVBOARD &rec = *records[n];
        RuvSignalBoardTreeWidgetItem *item = boardItems_[n];
        rec.virtualFlag = 0;
        // A virtual board marked in the tree lives on while the slot is empty.
        if (rec.brdType == kNoBoard && item->brdInfo.virtualFlag) {
            rec.brdType = item->brdInfo.brdType;
            rec.virtualFlag = 1;
        }
        QString text;
        switch (rec.brdType) {
        case BRD_TYPE_PRI:
            text = tr("[%1]PRI Board").arg(n);
            break;
        case BRD_TYPE_SIP:
            text = tr("[%1]SIP Board").arg(n);
            break;
        case BRD_TYPE_SS7:
            text = tr("[%1]SS7 Board").arg(n);
            break;
        default:
            text = tr("[%1]Uninstall").arg(n);
            break;
        }
        item->setIcon(0, treeIcon(rec.brdStatus));
        item->setText(0, text);
        item->brdInfo = rec;
        if (!item->treeWidget())
            tree_->addTopLevelItem(item);
    }
    priSpans_->fill(context_->nodeNo(), context_->tSlotBoards(), current_->brdInfo, guard_);
}

const QPixmap &RuvSignalBrdCfgDlg::statusChangePicture(int status) const
{
    const int k = legendRowOf(status);
    return k < 0 ? uninstallPicture_ : legendPictures_[k];
}

void RuvSignalBrdCfgDlg::boardStatusChangeSlot(unsigned char nodeno, unsigned char brdno, unsigned char brdtype,
                                               unsigned char brdStatus)
{
    if (!shown_)
        return;
    const QList<RUVBOARD *> records = slotRecords();
    if (brdno >= records.size() || brdno >= kSlots)
        return;
    RUVBOARD &rec = *records[brdno];
    if (rec.nodeNo != nodeno || rec.brdNo != brdno || rec.brdType != brdtype || rec.brdStatus == brdStatus)
        return;
    rec.brdStatus = brdStatus;
    QString type;
    switch (brdtype) {
    case BRD_TYPE_PRI:
        type = tr("PRI Board");
        break;
    case BRD_TYPE_SS7:
        type = tr("SS7 Board");
        break;
    case BRD_TYPE_SIP:
        type = tr("SIP Board");
        break;
    default:
        type = tr("Unknown Board");
        break;
    }
    RuvSignalBoardTreeWidgetItem *item = boardItems_[brdno];
    item->brdInfo = rec;
    item->setIcon(0, QIcon(statusChangePicture(brdStatus)));
    item->setText(0, QStringLiteral("[%1]").arg(brdno) + type);
    if (!item->treeWidget())
        tree_->addTopLevelItem(item);
}

// ---- selection -----------------------------------------------------------------------------

void RuvSignalBrdCfgDlg::selectBoard(int brdNo)
{
    if (!context_ || brdNo < 0 || brdNo >= kSlots)
        return;
    Pass pass(this);
    tabs_->clear();
    generalTitledGeneral_ = false;
    tabs_->addTab(generalPage_, tabText(generalPage_));
    tabs_->addTab(routePage_, tabText(routePage_));
    if (boardItems_.isEmpty())
        return;
    current_ = boardItems_[brdNo];
    updateSignalBoardTreeWidget();
    const QList<RUVBOARD *> records = slotRecords();
    if (records.size() > brdNo && current_) {
        const RUVBOARD board = *records[brdNo];
        current_->brdInfo = board;
        switch (board.brdType) {
        case BRD_TYPE_SIP:
            sipPage_->updateSipStackStatusProc(current_, true);
            break;
        case BRD_TYPE_SS7:
            insertTab(tabs_->count(), ss7Page_);
            insertTab(tabs_->count(), ss7AlarmPage_);
            tabs_->setCurrentWidget(ss7Page_);
            setSecondPortEnabled(false);
            emit updateSS7SignalStackStatus(current_);
            break;
        case BRD_TYPE_PRI:
            insertTab(tabs_->count(), priPage_);
            setSecondPortEnabled(false);
            emit updatePriBoardInfo(&board);
            break;
        default:
            break;
        }
    }
    clickedSignalBoardProc(current_, true);
}

void RuvSignalBrdCfgDlg::clickedSignalBoardProc(const RuvSignalBoardTreeWidgetItem *item)
{
    clickedSignalBoardProc(item, false);
}

void RuvSignalBrdCfgDlg::clickedSignalBoardProc(const RuvSignalBoardTreeWidgetItem *item, bool isRefresh)
{
    if (!item || (item == current_ && !isRefresh))
        return;
    const int index = boardItems_.indexOf(const_cast<RuvSignalBoardTreeWidgetItem *>(item));
    if (index < 0)
        return;
    Pass pass(this);
    sipPage_->updateSipStackStatusProc(item, true);
    updateSS7SiganlStackStatusProc(item);

    current_ = boardItems_[index];
    if (current_->treeWidget())
        tree_->setCurrentItem(current_);
    const RUVBOARD b = current_->brdInfo;
    GENERAL_PAGE_INFO &general = *generalPage_->generalPageInfo;
    general.nodeNo = b.nodeNo;
    general.brdNo = b.brdNo;
    general.brdType = b.brdType;
    pingPage_->updateBrdInfo(b.nodeNo, b.brdNo, b.brdType);

    const int remembered = tabs_->currentIndex();
    for (int i = tabs_->count() - 1; i >= 1; --i)
        tabs_->removeTab(i);
    for (QLineEdit *field : {general.hdVerEdit, general.brVerEdit, general.fwVerEdit, general.serialNoEdit})
        field->clear();

    if (b.brdType == kNoBoard)
        showEmptySlot();
    else
        showBoardTabs(b);
    if (remembered < tabs_->count())
        tabs_->setCurrentIndex(remembered);
}

void RuvSignalBrdCfgDlg::showEmptySlot()
{
    GENERAL_PAGE_INFO &general = *generalPage_->generalPageInfo;
    tabs_->clear();
    generalTitledGeneral_ = true;
    tabs_->addTab(generalPage_, tabText(generalPage_));
    for (QLineEdit *field :
         {general.sntpServerEdit, general.sntpIntervalEdit, general.secondIpEdit, general.secondNetmaskEdit})
        field->clear();
    generalPage_->setEnabled(false);
    statPage_->stopRefreshTimer();
    pingPage_->stopPing();
    setConnectInfo(QString(), 0);
}

void RuvSignalBrdCfgDlg::showBoardTabs(const RUVBOARD &b)
{
    RuvGetNet1ConfigThread::request(b.nodeNo, b.brdNo, b.brdType);
    readGeneralSettings(b);

    generalPage_->setEnabled(true);
    insertTab(tabs_->count(), routePage_);
    if (tabs_->indexOf(statPage_) < 0) {
        insertTab(tabs_->count(), statPage_);
        statPage_->restartRefreshTimer();
    }
    setSecondPortEnabled(true);
    // The type's own pages go before the statistics.
    switch (b.brdType) {
    case BRD_TYPE_PRI:
        insertTab(tabs_->count() - 1, priPage_);
        setSecondPortEnabled(false);
        statPage_->updateBrdInfo(b.nodeNo, b.brdNo, kPriStatType, -1);
        emit updatePriBoardInfo(&b);
        priSpans_->updateSpans(b, guard_);
        break;
    case BRD_TYPE_SIP:
        insertTab(tabs_->count() - 1, sipPage_);
        insertTab(tabs_->count() - 1, gatewayPage_);
        insertTab(tabs_->count(), sipTrunkPage_);
        statPage_->updateBrdInfo(b.nodeNo, b.brdNo, kSipStatType, -1);
        sipTrunkPage_->updateBrdInfo(b.nodeNo, b.brdNo, BRD_TYPE_SIP);
        break;
    case BRD_TYPE_SS7:
        if (tabs_->indexOf(ss7Page_) < 0) {
            insertTab(tabs_->count() - 1, ss7Page_);
            insertTab(tabs_->count() - 1, ss7AlarmPage_);
        }
        setSecondPortEnabled(false);
        statPage_->updateBrdInfo(b.nodeNo, b.brdNo, kSs7StatType, -1);
        break;
    default:
        break;
    }
    insertTab(tabs_->count(), pingPage_);
    updateCurrentSignalBoardStatusInfo();
}

void RuvSignalBrdCfgDlg::insertTab(int index, QWidget *page)
{
    if (tabs_->indexOf(page) < 0)
        tabs_->insertTab(index, page, tabText(page));
}

void RuvSignalBrdCfgDlg::setSecondPortEnabled(bool on) { generalPage_->secondPortBox()->setEnabled(on); }

void RuvSignalBrdCfgDlg::readGeneralSettings(const RUVBOARD &b)
{
    GENERAL_PAGE_INFO &general = *generalPage_->generalPageInfo;
    const auto logFlag = static_cast<unsigned char>(log2FileFlag);
    char server[32] = {};
    int32_t interval = 255;
    if (guard_.call([&] { return OAM_com_getsntpparm(b.nodeNo, b.brdNo, b.brdType, server, &interval, logFlag); }) ==
        0) {
        general.sntpServerEdit->setText(fieldText(server, sizeof server));
        general.sntpIntervalEdit->setText(QString::number(interval));
    } else {
        general.sntpServerEdit->clear();
        general.sntpIntervalEdit->clear();
    }
    char ip[32] = {};
    char mask[32] = {};
    if (guard_.call([&] { return OAM_com_getnet2cfg(b.nodeNo, b.brdNo, b.brdType, ip, mask, logFlag); }) == 0) {
        general.secondIpEdit->setText(fieldText(ip, sizeof ip));
        general.secondNetmaskEdit->setText(fieldText(mask, sizeof mask));
    } else {
        general.secondIpEdit->clear();
        general.secondNetmaskEdit->clear();
    }
}

void RuvSignalBrdCfgDlg::updateSS7SiganlStackStatusProc(const RuvSignalBoardTreeWidgetItem *item)
{
    if (tabs_->indexOf(ss7Page_) > 0)
        tabs_->setCurrentWidget(ss7Page_);
    ss7Page_->updateSS7SiganlStackStatusProc(item);
}

// ---- the current board's status line, versions and routes ---------------------------------

void RuvSignalBrdCfgDlg::updateCurrentSignalBoardStatusInfo()
{
    if (!current_)
        return;
    Pass pass(this);
    const RUVBOARD b = current_->brdInfo;
    statusLabel_->setText(RuvBoardStatusTable::statusText(b.brdStatus, kLastStatus));

    bool resetting = false;
    for (const RESET_MB_INFO *r : resetMotherBoardInfoList())
        resetting = resetting || r->node == b.nodeNo;
    for (const RESET_BRD_INFO *r : resetRslotBoardInfoList())
        resetting = resetting || (r->node == b.nodeNo && r->slot == b.brdNo);
    // A resetting board answers nothing sensible.
    if (!resetting) {
        COM_BOARD_INFO info{};
        const auto logFlag = static_cast<unsigned char>(log2FileFlag);
        if (guard_.call([&] { return OAM_com_getbrdinfo(b.nodeNo, b.brdNo, b.brdType, &info, logFlag); }) == 0) {
            GENERAL_PAGE_INFO &general = *generalPage_->generalPageInfo;
            general.hdVerEdit->setText(fieldText(info.HDVer, sizeof info.HDVer));
            general.brVerEdit->setText(fieldText(info.BRVer, sizeof info.BRVer));
            general.fwVerEdit->setText(fieldText(info.FWVer, sizeof info.FWVer));
            general.serialNoEdit->setText(fieldText(info.SerialNo, sizeof info.SerialNo));
        }
        readRoutes(b);
    }
    ROUTE_PAGE_INFO &route = *routePage_->routePageInfo;
    route.nodeNo = b.nodeNo;
    route.brdNo = b.brdNo;
    route.brdType = b.brdType;
    gatewayPage_->updateBrdInfo(b.nodeNo, b.brdNo, b.brdType);
}

void RuvSignalBrdCfgDlg::readRoutes(const RUVBOARD &b)
{
    ROUTE_PAGE_INFO &route = *routePage_->routePageInfo;
    const auto logFlag = static_cast<unsigned char>(log2FileFlag);
    int32_t size = 255;
    if (guard_.call([&] { return OAM_com_getroutetabsize(b.nodeNo, b.brdNo, b.brdType, &size, logFlag); }) != 0)
        return;
    route.routeTableSizeEdit->setText(QString::number(size));
    if (size == 0) {
        route.routeTable->clearRouteTable();
        return;
    }
    ROUTE_ITEM routes[OAM_ROUTE_MAX];
    std::memset(routes, 0, sizeof routes);
    if (guard_.call([&] {
            return OAM_com_getroute(b.nodeNo, b.brdNo, b.brdType, 0, OAM_ROUTE_MAX, routes, logFlag);
        }) == 0)
        route.routeTable->updateRouteTable(routes);
}

// ---- Net1 connect address ----------------------------------------------------------------

void RuvSignalBrdCfgDlg::updateCurrentNet1ConfigData(int nodeno, int brdno, int brdtype, QString ip, ulong port)
{
    if (!current_) {
        setConnectInfo(QString(), 0);
        return;
    }
    const RUVBOARD &b = current_->brdInfo;
    if (nodeno != b.nodeNo || brdno != b.brdNo || brdtype != b.brdType)
        return;
    setConnectInfo(ip, static_cast<int>(port));
}

void RuvSignalBrdCfgDlg::setConnectInfo(const QString &ip, int port)
{
    ipEdit_->setText(ip);
    portEdit_->setText(QString::number(port));
}

// ---- buttons, opening and closing -----------------------------------------------------------

void RuvSignalBrdCfgDlg::brdWorkStateRefreshBntProc(bool)
{
    if (!current_)
        return;
    Pass pass(this);
    updateSignalBoardTreeWidget();
    clickedSignalBoardProc(current_, true);
    statPage_->requestStatinfo();
    if (current_->brdInfo.brdType == BRD_TYPE_SS7)
        updateSS7SiganlStackStatusProc(current_);
    else if (current_->brdInfo.brdType == BRD_TYPE_SIP)
        sipPage_->updateSipStackStatusProc();
}

void RuvSignalBrdCfgDlg::executeSpanBrdCfgDlg(bool)
{
    if (!context_)
        return;
    if (RuvBoardDialog *dialog = context_->spanSubBoardDialog()) {
        dialog->selectBoard(0);
        dialog->execute();
    }
}

void RuvSignalBrdCfgDlg::execute()
{
    hide();
    setWindowState(Qt::WindowNoState);
    show();
    move(200, 125);
    shown_ = true;
    hold_.take(1000);
}

void RuvSignalBrdCfgDlg::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    statPage_->stopRefreshTimer();
    pingPage_->stopPing();
    hold_.giveBack();
    shown_ = false;
}

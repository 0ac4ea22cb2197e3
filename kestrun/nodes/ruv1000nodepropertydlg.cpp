#include "ruv1000nodepropertydlg.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include "boards/ruv1000commonbrdcfgdialog.h"
#include "mother/motherboardrcsptcfgframe.h"
#include "mother/motherrcspttab.h"
#include "mother/ruv1000motherbrdcfgdlg.h"
#include "mother/ruvmotherbrdrcspttreewidget.h"
#include "mythread.h"
#include "oameventprocessor.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruv1000extendboarddialog.h"
#include "ruv1000iconbutton.h"
#include "ruv1000ledtestdlg.h"
#include "ruv1000mainboarddialog.h"
#include "ruv1000mainboardstateiconbutton.h"
#include "ruv1000rules.h"
#include "ruv300mainboarddialog.h"
#include "ruvboarddialog.h"
#include "ruvboardtagicon.h"
#include "ruvdevmanager.h"
#include "ruvnodemodel.h"
#include "ruvnodetoprow.h"
#include "ruvresetboardcontext.h"
#include "spans/ruv1000spanbrdcfgdialog.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvwritehold.h"

namespace {

constexpr uint8_t kRuv1000NodeActive = 2;
constexpr uint8_t kRuv1000Working = 4;
constexpr uint8_t kNoBoard = Ruv1000Rules::kNoBoard;
constexpr int kSize[] = {672, 300};
constexpr QPoint kDialogAt(200, 125);
// Reference clock sources these nodes have: the first three.
constexpr int kLastClockSource = 2;
// The mother-board dialog's statistics type of both models.
constexpr int kMotherDevType = 4;
constexpr int kSubBoardRoom = std::max(OAM_AG_BRD_MAX, OAM_MOB_MODULE_MAX);

void paintOn(QPixmap &strip, const QVector<Ruv1000Rules::Light> &lights)
{
    QPainter painter(&strip);
    for (const Ruv1000Rules::Light &light : lights) {
        painter.setPen(light.colour);
        painter.setBrush(light.colour);
        painter.drawEllipse(QRect(light.at, QSize(4, 4)));
    }
}

// A list's entry: its kind, board and type; the bytes the lists do not
// fill are 255, but for the marks (not virtual, nothing to redraw).
RUVBOARD listEntry(int kind, int board, uint8_t type)
{
    RUVBOARD entry;
    entry.iconKind = kind;
    entry.nodeNo = kNoBoard;
    entry.brdNo = static_cast<unsigned char>(board);
    entry.brdType = type;
    entry.brdStatus = kNoBoard;
    entry.spare[0] = entry.spare[1] = kNoBoard;
    return entry;
}

}  // namespace

Ruv1000NodePropertyDlg::Ruv1000NodePropertyDlg(int nodeType, QWidget *parent)
    : RuvDialog(parent), nodeType_(nodeType), refreshHold_(this), ownShare_(this)
{
    RuvConsoleWindow::adopt(this, nullptr, false);
    const bool ruv300 = nodeType_ == kRuv300;

    topRow_ = new RuvNodeTopRow(this);
    const RuvNodeTopRow &row = *topRow_;
    for (QLineEdit *edit : {row.nodeNoEdit, row.statusEdit, row.ipEdit, row.netmaskEdit})
        edit->setReadOnly(true);
    for (QLineEdit *edit : {row.nodeNoEdit, row.statusEdit, row.ipEdit})
        edit->setEnabled(false);
    row.nodeNoEdit->setMaximumWidth(50);
    row.statusEdit->setMaximumWidth(80);
    ledTestButton_ = new QPushButton(this);

    chassisLabel_ = new QLabel(this);
    mainBoardStateButton_ = new Ruv1000MainBoardStateIconButton(chassisLabel_);
    extendBoardStateButton_ = new Ruv1000MainBoardStateIconButton(chassisLabel_);
    RUVBOARD record;
    record.iconKind = Ruv1000MainBoardStateIconButton::KindExtendBoard;
    extendBoardStateButton_->setBoardRecord(&record);
    record.iconKind = Ruv1000MainBoardStateIconButton::KindMainBoard;
    mainBoardStateButton_->setBoardRecord(&record);
    extendStrip_ = QPixmap(QStringLiteral(":/images/ruv1000_light.bmp"));
    mainStrip_ = ruv300 ? QPixmap(QStringLiteral(":/images/ruv300_light.bmp")) : extendStrip_;
    mainBoardStateButton_->move(ruv300 ? QPoint(216, 165) : QPoint(70, 158));
    chassisLabel_->setPixmap(QPixmap(ruv300 ? QStringLiteral(":/images/ruv300.bmp") : QStringLiteral(":/images/ruv1000.jpg")));
    mainBoardStateButton_->setStrip(mainStrip_);
    mainBoardStateButton_->adjustSize();
    extendBoardStateButton_->setStrip(extendStrip_);
    extendBoardStateButton_->adjustSize();
    extendBoardStateButton_->move(70, 120);

    auto *top = new QHBoxLayout;
    top->setSpacing(3);
    top->addWidget(row.nodeNoLabel);
    top->addWidget(row.nodeNoEdit);
    top->addWidget(row.statusLabel);
    top->addWidget(row.statusEdit);
    top->addStretch();
    for (QWidget *w : std::initializer_list<QWidget *>{row.ipLabel, row.ipEdit, row.netmaskLabel, row.netmaskEdit,
                                                       row.modifyButton})
        top->addWidget(w);
    top->addStretch();
    top->addWidget(ledTestButton_);
    auto *rows = new QVBoxLayout(this);
    rows->addLayout(top);
    rows->addWidget(row.modelLine);
    rows->addWidget(chassisLabel_);
    rows->addStretch();

    ruv1000View_ = new Ruv1000MainBoardDialog(kRuv1000, this);
    ruv300View_ = new Ruv300MainBoardDialog(kRuv300, this);
    extendView_ = new Ruv1000ExtendBoardDialog(this);
    ruv1000View_->updateContext(this);
    ruv300View_->updateContext(this);
    extendView_->updateContext(this);

    connect(&row, &RuvNodeTopRow::activateChosen, this, &Ruv1000NodePropertyDlg::activeActionSlot);
    connect(&row, &RuvNodeTopRow::deactivateChosen, this, &Ruv1000NodePropertyDlg::deactiveActionSlot);
    connect(row.modifyIpAction, &QAction::triggered, this, &Ruv1000NodePropertyDlg::modifyIpActionSlot);
    if (ruv300) {
        extendBoardStateButton_->setEnabled(false);
        extendBoardStateButton_->hide();
    }
    connect(mainBoardStateButton_, &Ruv1000MainBoardStateIconButton::ruv1000MainBoardPressed, this,
            &Ruv1000NodePropertyDlg::openRuv1000MainBoardDialog);
    connect(extendBoardStateButton_, &Ruv1000MainBoardStateIconButton::ruv1000ExtendBoardPressed, this,
            &Ruv1000NodePropertyDlg::openRuv1000ExtendBoardDialog);
    connect(row.modifyButton, &QPushButton::clicked, this, &Ruv1000NodePropertyDlg::modifyRuvNodeIpBtnProc);
    connect(ledTestButton_, &QPushButton::clicked, this, &Ruv1000NodePropertyDlg::ledTestBtnProc);

    // The timer only marks the hold: the tick thread drives the refresh.
    connect(&refreshHold_, &RuvRefreshHold::lastReleased, this, [this] { emit destroyMyself(this); });
    events_ = OamEventProcessor::instance();
    connect(events_, &OamEventProcessor::Ruv_EVT_COM_NET1_CFG, this, &Ruv1000NodePropertyDlg::ProcNet1CfgEvt,
            Qt::BlockingQueuedConnection);
    ledTestDlg_ = new Ruv1000LedTestDlg;
    initBoardLists();
    retranslateUi();
}

Ruv1000NodePropertyDlg::~Ruv1000NodePropertyDlg()
{
    refreshHold_.timer()->stop();
    ownShare_.drop();
    // Top-level windows of their own: they go after this dialog.
    for (QDialog *dialog : std::initializer_list<QDialog *>{ruv1000View_, ruv300View_, extendView_, motherDlg_,
                                                             commonDlg_, spanDlg_})
        if (dialog)
            dialog->deleteLater();
    delete ledTestDlg_;
    for (std::vector<RUVBOARD> *list : {&resourceBoardList, &signalBoardList, &spanBoardList, &analogBoardList})
        list->clear();
    if (myThread_) {
        myThread_->stopMyself();
        delete myThread_;
    }
    disconnect(events_, nullptr, this, nullptr);
    OamEventProcessor::releaseInstance();
}

QList<RUVBOARD *> Ruv1000NodePropertyDlg::records(std::vector<RUVBOARD> &list)
{
    QList<RUVBOARD *> out;
    for (RUVBOARD &entry : list)
        out.append(&entry);
    return out;
}

void Ruv1000NodePropertyDlg::initBoardLists()
{
    const auto fill = [](std::vector<RUVBOARD> &list, int kind, int first, int count) {
        if (!list.empty())
            return;
        for (int b = first; b < first + count; ++b)
            list.push_back(listEntry(kind, b, kNoBoard));
    };
    fill(resourceBoardList, RuvBoardTagIcon::KindResource, 0, OAM_CSLOT_NUM);
    fill(signalBoardList, RuvBoardTagIcon::KindSignal, 4, OAM_RSLOT_NUM);
    // Boards 4 and 5 of these nodes are the PRI and SS7 boards.
    signalBoardList[0].brdType = 3;
    signalBoardList[1].brdType = 4;
    fill(spanBoardList, RuvBoardTagIcon::KindSpan, 0, OAM_TSLOT_NUM);
    fill(analogBoardList, RuvBoardTagIcon::KindAnalog, 0, Ruv1000Rules::kAnalogEntries);
}

// ---- texts ---------------------------------------------------------------------

void Ruv1000NodePropertyDlg::retranslateUi()
{
    topRow_->retranslateUi();
    ledTestButton_->setText(tr("LED Test"));
    setWindowTitle(nodeType_ == kRuv300 ? tr("RUV300 Node property") : tr("RUV1000 Node property"));
    if (statusShown_)
        topRow_->statusEdit->setText(statusText());
    fitWidth();
}

QString Ruv1000NodePropertyDlg::statusText() const
{
    if (absentShown_)
        return tr("Not present");
    return nodeActive() ? tr("Active ") : tr("deactive ");
}

void Ruv1000NodePropertyDlg::fitWidth()
{
    // Each field holds the widest value it shows; the dialog is as wide as
    // its top row needs, and never narrower than the chassis picture's room.
    const RuvNodeTopRow &row = *topRow_;
    const QString widestAddress = QStringLiteral("255.255.255.255");
    RuvNumberEdit::fitTexts(row.statusEdit, {tr("Active "), tr("deactive "), tr("Not present")});
    RuvNumberEdit::fitTexts(row.ipEdit, {widestAddress});
    RuvNumberEdit::fitTexts(row.netmaskEdit, {widestAddress});
    setFixedSize(std::max(kSize[0], layout()->totalMinimumSize().width()), kSize[1]);
}

void Ruv1000NodePropertyDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// ---- opening, closing and the hold -----------------------------------------------

void Ruv1000NodePropertyDlg::setNodeNo(int nodeNo)
{
    nodeNo_ = static_cast<unsigned char>(nodeNo);
    statusRead_ = false;
    fill();
    showNodeState();
    mainBoardView()->setNodeNo(nodeNo_);
}

int Ruv1000NodePropertyDlg::mcNodeType() const { return nodeType_ == kRuv300 ? 3 : 0; }

void Ruv1000NodePropertyDlg::fill()
{
    RuvFormReads::Filling filling(reads_);
    // Marked before the model's record is taken: a change in between counts.
    const RuvUnit node{RuvUnit::Node, nodeNo_};
    reads_.markRead(node);
    MODULE_INFO module;
    NODE_BOARD_INFO boards;
    std::memset(&module, 0, sizeof module);
    std::memset(&boards, 0, sizeof boards);
    const bool listed = readNodeModel(nodeNo_, &module, &boards) && module.exist;
    modelShown_ = topRow_->showModel(nodeNo_, mcNodeType(), listed, module.type);
    if (!modelShown_)
        reads_.forget();
    ledTestButton_->setEnabled(modelShown_);
    chassisLabel_->setHidden(listed && !modelShown_);
    // What the top row's writes carry is the node as taken now; the fields
    // follow with the next tick.
    std::memset(&nodeInfo_, 0, sizeof nodeInfo_);
    if (modelShown_) {
        nodeInfo_.n = static_cast<uint8_t>(nodeNo_);
        nodeInfo_.st = module.st;
        std::memcpy(nodeInfo_.ip, module.ip, sizeof nodeInfo_.ip - 1);
        nodeInfo_.nt = module.type;
    }
}

Ruv1000FrontView *Ruv1000NodePropertyDlg::mainBoardView() const
{
    if (nodeType_ == kRuv300)
        return ruv300View_;
    return ruv1000View_;
}

void Ruv1000NodePropertyDlg::show()
{
    // The dialog's own share, taken once however often it is opened while
    // on screen; its content follows with the next tick.
    fill();
    if (isVisible())
        hide();
    else
        ownShare_.take(kRefreshMs);
    setWindowState(Qt::WindowNoState);
    QDialog::show();
    move(kDialogAt);
}

void Ruv1000NodePropertyDlg::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    ownShare_.giveBack();
}

void Ruv1000NodePropertyDlg::acquireRefreshTimer(int intervalMs)
{
    // A window of the node opens: its sub-boards may be waited for once.
    subBoardWaitSpent_ = false;
    refreshHold_.acquire(intervalMs);
}

void Ruv1000NodePropertyDlg::releaseRefreshTimer() { refreshHold_.release(); }

QList<RuvBoardTagIcon *> Ruv1000NodePropertyDlg::mainBoardResourceIcons() const
{
    return mainBoardView()->resourceIcons;
}

QList<RuvBoardTagIcon *> Ruv1000NodePropertyDlg::mainBoardSpanIcons() const { return mainBoardView()->spanIcons; }

void Ruv1000NodePropertyDlg::refreshMainBoardView() { mainBoardView()->updateRuvMainBoardStateIcon(); }

// ---- the node's windows ------------------------------------------------------------

void Ruv1000NodePropertyDlg::openRuv1000MainBoardDialog()
{
    mainBoardView()->show();
    extendView_->close();
}

void Ruv1000NodePropertyDlg::openRuv1000ExtendBoardDialog()
{
    extendView_->show();
    mainBoardView()->close();
}

// The common and span board dialogs: made here on first use and kept.
RuvBoardDialog *Ruv1000NodePropertyDlg::boardDialog(BoardRole role)
{
    if (role == CommonBoards) {
        if (!commonDlg_)
            commonDlg_ = new Ruv1000CommonBrdCfgDialog(this);
        return commonDlg_;
    }
    if (!spanDlg_)
        spanDlg_ = new Ruv1000SpanBrdCfgDialog(this);
    return spanDlg_;
}

void Ruv1000NodePropertyDlg::executeSpanBrdDialog(int brdno)
{
    if (RuvBoardDialog *dialog = boardDialog(SpanBoards)) {
        dialog->execute();
        dialog->selectBoard(brdno);
    }
}

void Ruv1000NodePropertyDlg::executeCommonBrdDialog(int brdno)
{
    if (RuvBoardDialog *dialog = boardDialog(CommonBoards)) {
        dialog->selectBoard(brdno);
        dialog->execute();
    }
}

void Ruv1000NodePropertyDlg::executeRuv1000MainBrdCfgDlg(int nodeno)
{
    if (!motherDlg_) {
        motherDlg_ = new Ruv1000MotherBrdCfgDlg(nodeType_, this);
        motherDlg_->clockTab()->rcsptFrame->sourceTree->removeItemsAfter(kLastClockSource);
    }
    motherDlg_->updateNodeNo(static_cast<unsigned char>(nodeno), kMotherDevType);
    motherDlg_->execute();
}

// The test goes to the node the dialog's open showed.
void Ruv1000NodePropertyDlg::ledTestBtnProc(bool)
{
    if (modelShown_)
        ledTestDlg_->exec(static_cast<uint>(nodeNo_), reads_.stamp());
}

// ---- the top row -----------------------------------------------------------------------

bool Ruv1000NodePropertyDlg::nodeActive() const { return nodeInfo_.st == kRuv1000NodeActive; }

// The node's activation in the top row's menu and in the board pictures'
// menus follows the node's record. The views are windows of their own, not
// children of the dialog.
void Ruv1000NodePropertyDlg::showNodeState()
{
    topRow_->prepareMenu(statusRead_, nodeActive());
    for (QWidget *view : std::initializer_list<QWidget *>{ruv1000View_, ruv300View_, extendView_})
        for (Ruv1000IconButton *icon : view->findChildren<Ruv1000IconButton *>())
            icon->showNodeState(statusRead_, nodeActive());
}

void Ruv1000NodePropertyDlg::mousePressEvent(QMouseEvent *event)
{
    topRow_->popupFor(event, statusRead_, nodeActive());
    QWidget::mousePressEvent(event);
}

// The menu's state actions run inside the emit: held to the dialog's open.
void Ruv1000NodePropertyDlg::activeActionSlot()
{
    if (!modelShown_)
        return;
    RuvWriteHold hold(reads_);
    emit activeResourceModuleSignals(true);
}

void Ruv1000NodePropertyDlg::deactiveActionSlot()
{
    if (!modelShown_)
        return;
    RuvWriteHold hold(reads_);
    emit deactiveResourceModuleSignals(true);
}

// Only the dialog's own node while its record says it is active: a record
// gone leaves node 0's zeros, never an address to change.
void Ruv1000NodePropertyDlg::modifyIpActionSlot()
{
    if (modelShown_ && nodeActive() && nodeInfo_.n == nodeNo_)
        topRow_->modifyIp(nodeInfo_, reads_.stamp());
}

void Ruv1000NodePropertyDlg::modifyRuvNodeIpBtnProc(bool) { modifyIpActionSlot(); }

void Ruv1000NodePropertyDlg::ProcNet1CfgEvt(const OAM_EVT_DATA *pEvtData)
{
    if (!topRow_->takeNet1(pEvtData, nodeNo_))  // the dialog's node, also before its first read
        return;
    topRow_->netmaskEdit->setCursorPosition(0);
    if (motherDlg_)
        motherDlg_->updateNet1Mask(topRow_->netmaskEdit->text());
}

// ---- refresh ---------------------------------------------------------------------------

void Ruv1000NodePropertyDlg::myTimeOutProc()
{
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;
    updateRuvNodeStateInformation();
    // The common and span board dialogs refresh here while they are open.
    if (commonDlg_ && commonDlg_->refreshActive())
        commonDlg_->updateBrdState();
    if (spanDlg_ && spanDlg_->refreshActive())
        spanDlg_->updateSpanSubBoardTreeInfo();
}

void Ruv1000NodePropertyDlg::updateRuvNodeStateInformation()
{
    if (getStatusPollCounter() < 3)
        return;
    std::memset(&nodeInfo_, 0, sizeof nodeInfo_);
    MODULE_INFO module;
    NODE_BOARD_INFO boards;
    std::memset(&module, 0, sizeof module);
    std::memset(&boards, 0, sizeof boards);
    int paintValue = kNoBoard;
    const bool listed = readNodeModel(nodeNo_, &module, &boards) && module.exist;
    // A node that became another model is not drawn as this one: the model
    // line says so, and nothing of it is offered.
    modelShown_ = topRow_->showModel(nodeNo_, mcNodeType(), listed, module.type);
    ledTestButton_->setEnabled(modelShown_);
    chassisLabel_->setHidden(listed && !modelShown_);
    if (listed && !modelShown_)
        clearBoardLists();
    const bool present = listed && modelShown_ && boards.exist;
    statusRead_ = present;
    // Without the node's record there is no address to change (as in the
    // RUV4000/6000 dialog).
    if (!present)
        topRow_->modifyButton->setEnabled(false);
    if (present) {
        nodeInfo_.n = static_cast<uint8_t>(nodeNo_);
        nodeInfo_.st = module.st;
        std::memcpy(nodeInfo_.ip, module.ip, sizeof nodeInfo_.ip - 1);
        nodeInfo_.ip[sizeof nodeInfo_.ip - 1] = '\0';
        nodeInfo_.nt = module.type;
        topRow_->modifyButton->setEnabled(nodeActive());
        // The netmask comes with the answer (ProcNet1CfgEvt); a hidden
        // dialog asks nothing.
        if (nodeActive() && isVisible())
            OAM_com_getnet1cfg(nodeNo_, 0, 0, nullptr, static_cast<unsigned char>(log2FileFlag));
        if (!nodeActive() || boards.mbStatus != kRuv1000Working) {
            clearBoardLists();
            paintValue = boards.mbStatus;
        } else {
            fillBoardLists(boards);
            paintValue = kRuv1000Working;
        }
    }
    // The lights ask the MC for the spans: only for eyes that see them.
    if (isVisible())
        paintLights(paintValue);
    showNodeInfo(present);
    showNodeState();
}

void Ruv1000NodePropertyDlg::clearBoardLists()
{
    for (std::vector<RUVBOARD> *list : {&resourceBoardList, &signalBoardList, &spanBoardList, &analogBoardList})
        for (RUVBOARD &entry : *list) {
            entry.brdType = kNoBoard;
            entry.brdStatus = 0;
        }
}

void Ruv1000NodePropertyDlg::fillBoardLists(const NODE_BOARD_INFO &boards)
{
    const auto node = static_cast<unsigned char>(nodeNo_);
    const bool resetting = motherBoardResetting(node);
    for (size_t i = 0; i < resourceBoardList.size() && i < OAM_CSLOT_NUM; ++i) {
        RUVBOARD &entry = resourceBoardList[i];
        const auto slot = static_cast<unsigned char>(i);
        entry.nodeNo = node;
        entry.brdType = boards.cSlotType[i];
        entry.brdStatus = resetting || cslotBoardResetting(node, slot) ? 1 : boards.cSlotStatus[i];
    }
    for (size_t k = 0; k < signalBoardList.size() && k < OAM_RSLOT_NUM; ++k) {
        RUVBOARD &entry = signalBoardList[k];
        entry.nodeNo = node;
        // Its board number is its C-slot, where its resets are entered.
        entry.brdStatus = resetting || cslotBoardResetting(node, entry.brdNo) ? 1 : boards.rSlotStatus[k];
    }
    for (size_t i = 0; i < spanBoardList.size() && i < OAM_TSLOT_NUM; ++i) {
        spanBoardList[i].nodeNo = node;
        spanBoardList[i].brdType = boards.tSlotType[i];
    }
    readSubBoards();
}

// The analogue positions from Telvord's cache; on an RUV300 whose mobile
// board answers 1, the mobile modules.
void Ruv1000NodePropertyDlg::readSubBoards()
{
    if (subBoardWaitSpent_)
        return;
    const auto node = static_cast<unsigned char>(nodeNo_);
    const auto log = static_cast<unsigned char>(log2FileFlag);
    bool mobile = false;
    if (nodeType_ == kRuv300) {
        uint8_t flag = kNoBoard, unused = 0;
        if (OAM_mob_brdquery(node, &flag, &unused, log) != 0)
            flag = kNoBoard;
        mobile = flag == 1;
    }
    uint8_t types[kSubBoardRoom];
    std::memset(types, kNoBoard, sizeof types);
    int32_t count = 0;
    const int rc = mobile ? OAM_mob_chksubbrdexist(node, &count, types, log)
                          : OAM_com_chkbrdexist_ag(node, &count, types, log);
    if (rc != 0) {
        subBoardWaitSpent_ = true;
        return;
    }
    count = std::clamp<int32_t>(count, 0, std::min<int32_t>(kSubBoardRoom, int32_t(analogBoardList.size())));
    // Positions past the count hold nothing now, whatever they held before.
    for (size_t i = 0; i < analogBoardList.size(); ++i) {
        analogBoardList[i].nodeNo = node;
        analogBoardList[i].brdType = int(i) < count ? types[i] : kNoBoard;
    }
}

void Ruv1000NodePropertyDlg::paintLights(int paintValue)
{
    const auto node = static_cast<unsigned char>(nodeNo_);
    Ruv1000Rules::Inputs in;
    in.resources = &resourceBoardList;
    in.spans = &spanBoardList;
    in.analogs = &analogBoardList;
    in.nodeActive = nodeActive();
    in.paintValue = paintValue;
    // A node out of the MC's list has no spans to ask about: its lights
    // show nothing read.
    if (statusRead_)
        in.readSpan = [node](int board, int span) {
            Ruv1000Rules::SpanRead read;
            int32_t sslip = 0, rslip = 0;
            read.ok = OAM_mb_getspanstatus(node, board, span, &read.alarm, &read.active, &sslip, &rslip,
                                           static_cast<unsigned char>(log2FileFlag)) == 0;
            return read;
        };
    in.spanResetting = [node](int span) {
        return motherBoardResetting(node) || spanResetting(node, 0, static_cast<unsigned char>(span));
    };
    QPixmap main = mainStrip_;
    paintOn(main, nodeType_ == kRuv300 ? Ruv1000Rules::ruv300MainLights(in) : Ruv1000Rules::ruv1000MainLights(in));
    mainBoardStateButton_->setStrip(main);
    if (nodeType_ == kRuv300)
        return;
    QPixmap extend = extendStrip_;
    paintOn(extend, Ruv1000Rules::extendLights(in));
    extendBoardStateButton_->setStrip(extend);
}

void Ruv1000NodePropertyDlg::showNodeInfo(bool present)
{
    const RuvNodeTopRow &row = *topRow_;
    // The node the dialog is for, also while it is gone.
    row.nodeNoEdit->setText(QStringLiteral("%1").arg(nodeNo_));
    absentShown_ = !present;
    statusShown_ = true;
    row.statusEdit->setText(statusText());
    if (!present)
        row.netmaskEdit->clear();
    row.ipEdit->setText(QString::fromLatin1(nodeInfo_.ip));
    // The row is narrow beside "LED Test": a text too long for its box
    // shows its beginning, not its end.
    for (QLineEdit *edit : {row.nodeNoEdit, row.statusEdit, row.ipEdit})
        edit->setCursorPosition(0);
}

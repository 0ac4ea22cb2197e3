/*
 * Shows one chassis node as a picture with a front and a back view, slot icons and state-light
 * strips. updateNodeNo() picks the node; execute() reads its record, refreshes once, paints the
 * lights and shows the window, after which a timer shared with the board cards repeats the
 * refresh. The refresh makes the slot icons, chooses their pictures by board type and rebuilds
 * nodeInfo_, statusRead_ and modelShown_, which decide what the top row offers. paintStateLights()
 * relies on the board types the refresh left in the icon records, so it runs second.
 */
#include "ruvchassisnodedialog.h"

#include "fibre/ruvfiberbrdcfgdialog.h"
#include "mother/ruvmotherbrdcfgdlg.h"

#include <QAction>
#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cstring>

#include "mythread.h"
#include "oameventprocessor.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvboardcard.h"
#include "ruvchassisrules.h"
#include "ruvdevmanager.h"
#include "ruvfrontstatelight.h"
#include "ruvnodemodel.h"
#include "ruvresetboardcontext.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvwritehold.h"

namespace {

// Children of the chassis picture are parked here, above its top edge, when the other view is on;
// they are moved and not hidden.
constexpr QPoint kOffPicture(0, -100);
constexpr QPoint kMainLightAt(77, 197);
constexpr QPoint kExtendLightAt(77, 173);
constexpr QPoint kFibreAt(64, 197);
constexpr int kRSlotY = 173;
constexpr int kRSlotFirstX = 65;
constexpr int kRSlotStep = 125;
// C-slots 0 to 7 have their dots on the main strip, 8 to 15 on the extend strip.
constexpr int kCSlots = 16;
constexpr int kRSlots = 4;
constexpr int kTSlots = 8;
// At most two fibres are shown, whatever count the MC gives.
constexpr int kMaxFibres = 2;

enum : uint8_t { kNodeActive = 2, kWorking = 4, kTypeXoip = 2, kTypeM3g = 14, kFiberTrunk = 7, kNoBoard = 255 };

// Slot pictures, loaded once each.
QPixmap picture(const QString &path)
{
    // Shared by all dialogs of the process and without a lock, so it is for the GUI thread, as
    // QPixmap is. A path that does not load is kept as a null picture and not tried again.
    static QHash<QString, QPixmap> cache;
    auto it = cache.find(path);
    if (it == cache.end())
        it = cache.insert(path, QPixmap(path));
    return *it;
}

void fillDot(QPainter &painter, const QPoint &at, int size, int value)
{
    painter.fillRect(QRect(at, QSize(size, size)), RuvChassisRules::dotColour(value));
}

}  // namespace

RuvChassisNodeDialog::RuvChassisNodeDialog(QWidget *parent, const Model &model)
    : RuvDialog(parent), model_(model), refreshHold_(this), ownShare_(this)
{
    setParent(mainWindowParent(), Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    if (OamMainWindow *window = mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &QDialog::close);
    setSizeGripEnabled(true);

    topRow_ = new RuvNodeTopRow(this);
    const RuvNodeTopRow &row = *topRow_;
    for (QLineEdit *edit : {row.nodeNoEdit, row.statusEdit, row.ipEdit, row.netmaskEdit})
        edit->setEnabled(false);
    for (QLineEdit *edit : {row.nodeNoEdit, row.statusEdit, row.ipEdit})
        edit->setReadOnly(true);
    // Room for a whole address.
    const int addressWidth = fontMetrics().horizontalAdvance(QStringLiteral("255.255.255.255")) + 16;
    row.ipEdit->setMinimumWidth(addressWidth);
    row.netmaskEdit->setMinimumWidth(addressWidth);
    row.statusEdit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("Deactive ")) + 16);

    frontPicture_ = QPixmap(QString::fromLatin1(model_.frontPicture));
    backPicture_ = QPixmap(QString::fromLatin1(model_.backPicture));
    mainLightPicture_ = QPixmap(QString::fromLatin1(model_.mainLightPicture));
    extendLightPicture_ = QPixmap(QString::fromLatin1(model_.extendLightPicture));
    ioPicture_ = QPixmap(QString::fromLatin1(model_.ioPicture));
    chassisLabel_ = new QLabel(this);
    chassisLabel_->setPixmap(frontPicture_);

    fiberIcon_ = new RuvBoardTagIcon(chassisLabel_);
    fiberIcon_->boardRecord.iconKind = RuvBoardTagIcon::KindFiber;
    fiberIcon_->setPixmap(ioPicture_);
    fiberIcon_->move(kOffPicture);

    mainBoardLight_ = model_.makeLight(chassisLabel_);
    mainBoardLight_->setCardKind(1);
    // The card needs this dialog as the source of the slot icons it borrows and of its share of
    // the refresh.
    mainBoardLight_->mainBoardCard()->setNodeDialog(this);
    extendBoardLight_ = model_.makeLight(chassisLabel_);
    extendBoardLight_->setCardKind(2);
    extendBoardLight_->extendBoardCard()->setNodeDialog(this);

    frontButton_ = new QPushButton(this);
    backButton_ = new QPushButton(this);
    auto *top = new QHBoxLayout;
    for (QWidget *w : std::initializer_list<QWidget *>{row.nodeNoLabel, row.nodeNoEdit, row.statusLabel, row.statusEdit,
                                                       row.ipLabel, row.ipEdit, row.netmaskLabel, row.netmaskEdit,
                                                       row.modifyButton})
        top->addWidget(w);
    auto *picture = new QHBoxLayout;
    picture->addWidget(chassisLabel_);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(frontButton_);
    buttons->addStretch();
    buttons->addWidget(backButton_);
    buttons->addStretch();
    auto *rows = new QVBoxLayout(this);
    rows->addLayout(top);
    rows->addWidget(row.modelLine);
    rows->addLayout(picture);
    rows->addLayout(buttons);
    setMaximumSize(300, 150);

    connect(&row, &RuvNodeTopRow::activateChosen, this, &RuvChassisNodeDialog::activeActionSlot);
    connect(&row, &RuvNodeTopRow::deactivateChosen, this, &RuvChassisNodeDialog::deactiveActionSlot);
    connect(row.modifyIpAction, &QAction::triggered, this, &RuvChassisNodeDialog::modifyIpActionSlot);

    connect(refreshHold_.timer(), &QTimer::timeout, this, &RuvChassisNodeDialog::updateMainBoardFrontStateLight);
    connect(frontButton_, &QPushButton::pressed, this, &RuvChassisNodeDialog::showFrontSurface);
    connect(backButton_, &QPushButton::pressed, this, &RuvChassisNodeDialog::showBcakSurface);
    connect(fiberIcon_, &RuvBoardTagIcon::ruvSubFiberBoardPressed, this,
            &RuvChassisNodeDialog::executeRuvSubFiberBrdCfgDlg);
    connect(row.modifyButton, &QPushButton::clicked, this, &RuvChassisNodeDialog::modifyRuvNodeIp);
    events_ = OamEventProcessor::instance();
    // The emitter waits until the slot has returned, so the event data behind the pointer can be
    // read in the slot without a copy. The signal must not be emitted from this dialog's own
    // thread: a blocking connection would then deadlock.
    connect(events_, &OamEventProcessor::Ruv_EVT_COM_NET1_CFG, this, &RuvChassisNodeDialog::ProcNet1CfgEvt,
            Qt::BlockingQueuedConnection);
    retranslateUi();
}

RuvChassisNodeDialog::~RuvChassisNodeDialog()
{
    // Stopped first, so that no tick runs the refresh on icons and dialogs that are being taken
    // down.
    refreshHold_.timer()->stop();
    ownShare_.drop();
    for (RuvBoardDialog *&dialog : boardDialogs_)
        if (dialog) {
            dialog->deleteLater();
            dialog = nullptr;
        }
    if (motherDlg_)
        motherDlg_->deleteLater();
    if (fiberDlg_)
        fiberDlg_->deleteLater();
    // The cards may have borrowed the C- and T-slot icons: they are ours.
    qDeleteAll(cSlotIcons);
    // A deleted QObject leaves its parent's child list. The chassis picture, or a card that still
    // holds a borrowed icon, therefore does not delete it a second time when its own turn comes.
    qDeleteAll(rSlotIcons);
    qDeleteAll(tSlotIcons);
    cSlotIcons.clear();
    rSlotIcons.clear();
    tSlotIcons.clear();
    if (myThread_) {
        myThread_->stopMyself();
        delete myThread_;
    }
    // The connection is cut while the processor is still held, before the release that pairs with
    // instance() in the constructor.
    disconnect(events_, nullptr, this, nullptr);
    OamEventProcessor::releaseInstance();
}

// The pointers lead into the icons' own records: a write through them changes the icon without a
// repaint, and they are valid only as long as the icons live.
QList<RUVBOARD *> RuvChassisNodeDialog::records(const QList<RuvBoardTagIcon *> &icons)
{
    QList<RUVBOARD *> out;
    for (RuvBoardTagIcon *icon : icons)
        out.append(&icon->boardRecord);
    return out;
}

// ---- texts ---------------------------------------------------------------------

void RuvChassisNodeDialog::retranslateUi()
{
    topRow_->retranslateUi();
    setWindowTitle(tr(model_.title));
    frontButton_->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/left.bmp"))));
    backButton_->setIcon(QIcon(RuvPixmap::whiteMasked(QStringLiteral(":/images/right.bmp"))));
    frontButton_->setIconSize(QSize(32, 21));
    backButton_->setIconSize(QSize(32, 21));
    showStatus();
}

void RuvChassisNodeDialog::showStatus()
{
    // This only ever closes the modify button. Opening it is left to execute() and the refresh,
    // which know whether the node was read.
    if (nodeInfo_.st == kNodeActive) {
        topRow_->statusEdit->setText(tr("Active "));
    } else {
        topRow_->statusEdit->setText(tr("Deactive "));
        topRow_->modifyButton->setEnabled(false);
    }
}

void RuvChassisNodeDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// ---- opening and closing -----------------------------------------------------------

void RuvChassisNodeDialog::updateNodeNo(int No)
{
    nodeNo_ = No;
    // What was read belongs to the former node, so the menu prepared below treats the new one as
    // unread until execute() or a refresh has read it.
    statusRead_ = false;
    // Made for the node as the model holds it now (a board entry makes the
    // dialog without opening it); each opening reads it again.
    {
        // The inner block ends the filling before the menu is prepared. A negative number means no
        // node, and nothing is marked as read for it.
        RuvFormReads::Filling filling(reads_);
        if (No >= 0)
            reads_.markRead({RuvUnit::Node, No});
    }
    prepareNodeMenu();
    mainBoardLight_->mainBoardCard()->updateNodeNo(No);
    extendBoardLight_->extendBoardCard()->updateNodeNo(No);
}

void RuvChassisNodeDialog::execute()
{
    frontButton_->setEnabled(false);
    backButton_->setEnabled(true);
    mainBoardLight_->setPixmap(mainLightPicture_);
    mainBoardLight_->move(kMainLightAt);
    extendBoardLight_->setPixmap(extendLightPicture_);
    extendBoardLight_->move(kExtendLightAt);
    // Each opening starts without the extend light; a refresh shows it again once it finds
    // slot2Type 127.
    extendBoardLight_->hide();
    showFrontSurface();

    {
        // The open is the dialog's fill: what its top row's writes carry.
        RuvFormReads::Filling filling(reads_);
        // The node's record comes from Telvord's list, not from the MC:
        // marked before it is taken, so a change in between counts.
        if (nodeNo_ >= 0)
            reads_.markRead({RuvUnit::Node, nodeNo_});
        // The test for a negative number comes first, because the cast would turn -1 into node 255
        // and ask the MC for it.
        statusRead_ = nodeNo_ >= 0 && OAM_mc_getnode(static_cast<unsigned char>(nodeNo_), &nodeInfo_,
                                                     static_cast<unsigned char>(log2FileFlag)) == 0;
        modelShown_ = topRow_->showModel(nodeNo_, model_.nodeType, statusRead_, nodeInfo_.nt);
        // Another model's node: nothing of it is shown, nothing written.
        chassisLabel_->setHidden(statusRead_ && !modelShown_);
        // With statusRead_ cleared, the code below takes the same path as after a failed read and
        // keeps the modify button closed.
        if (statusRead_ && !modelShown_) {
            statusRead_ = false;
            reads_.forget();
        }
    }
    prepareNodeMenu();
    if (!statusRead_) {
        topRow_->modifyButton->setEnabled(false);
    } else {
        topRow_->modifyButton->setEnabled(true);
        topRow_->nodeNoEdit->setText(QStringLiteral("%1").arg(nodeNo_));
        // The address is read as a C string two lines on, so the last byte is set to zero in case
        // the record came without an end.
        nodeInfo_.ip[sizeof nodeInfo_.ip - 1] = '\0';
        showStatus();
        topRow_->ipEdit->setText(QStringLiteral("%1").arg(QString::fromLatin1(nodeInfo_.ip)));
    }
    // The order matters: the refresh makes the icons and sets their board types, and the lights
    // are painted from those. A refresh that goes through also replaces the nodeInfo_ read above
    // with the device model's values; one that leaves early keeps it.
    updateMainBoardFrontStateLight();
    paintStateLights();

    // The dialog's own share of the refresh, taken once however often it is
    // opened while on screen.
    if (isVisible())
        hide();
    // hide() sends no close event, so on reopening a visible dialog closeEvent() has not given the
    // share back.
    ownShare_.take(kRefreshMs);
    setWindowState(Qt::WindowNoState);
    show();
    move(200, 125);
}

void RuvChassisNodeDialog::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // Pulls a window that was moved past the left or top edge back in: x = -30 becomes 10, while x
    // = 50 stays.
    move(std::max(10, x()), std::max(10, y()));
    ownShare_.giveBack();
}

void RuvChassisNodeDialog::acquireRefreshTimer(int intervalMs) { refreshHold_.acquire(intervalMs); }

void RuvChassisNodeDialog::releaseRefreshTimer() { refreshHold_.release(); }

// The tick thread's slot; the refresh timer does the periodic work.
void RuvChassisNodeDialog::myTimeOutProc() {}

// ---- front and back ----------------------------------------------------------------

void RuvChassisNodeDialog::showFrontSurface()
{
    // paintStateLights() reads this flag too, so that it does not move the R-slot icons into view
    // while the front is shown.
    showingBack_ = false;
    chassisLabel_->clear();
    chassisLabel_->setPixmap(frontPicture_);
    mainBoardLight_->move(kMainLightAt);
    fiberIcon_->move(kOffPicture);
    for (RuvBoardTagIcon *icon : std::as_const(rSlotIcons))
        icon->move(kOffPicture);
    backButton_->setEnabled(true);
    frontButton_->setEnabled(false);
}

void RuvChassisNodeDialog::showBcakSurface()
{
    showingBack_ = true;
    chassisLabel_->clear();
    mainBoardLight_->move(kOffPicture);
    fiberIcon_->move(kFibreAt);
    chassisLabel_->setPixmap(backPicture_);
    // Slot 3 is leftmost.
    int x = kRSlotFirstX;
    // Counts down while x grows: slot 3 stands at 65, slot 2 at 190, slot 1 at 315 and slot 0 at
    // 440. Before the first refresh the list is empty and nothing moves. paintStateLights() uses
    // the same places, so a change here belongs there as well.
    for (int i = rSlotIcons.size() - 1; i >= 0; --i, x += kRSlotStep)
        rSlotIcons.at(i)->move(x, kRSlotY);
    frontButton_->setEnabled(true);
    backButton_->setEnabled(false);
}

// ---- the top-row menu --------------------------------------------------------------------

void RuvChassisNodeDialog::prepareNodeMenu() { topRow_->prepareMenu(statusRead_, nodeInfo_.st == kNodeActive); }

void RuvChassisNodeDialog::mousePressEvent(QMouseEvent *event)
{
    topRow_->popupFor(event, statusRead_, nodeInfo_.st == kNodeActive);
    QWidget::mousePressEvent(event);
}

// The menu's state actions run inside the emit: held to the dialog's open.
void RuvChassisNodeDialog::activeActionSlot()
{
    // modelShown_ comes from the last comparison of the node with this dialog's model; while it is
    // false no state change is sent out.
    if (!modelShown_)
        return;
    RuvWriteHold hold(reads_);
    emit activeResourceModuleSignals(true);
}

void RuvChassisNodeDialog::deactiveActionSlot()
{
    if (!modelShown_)
        return;
    RuvWriteHold hold(reads_);
    emit deactiveResourceModuleSignals(true);
}

void RuvChassisNodeDialog::modifyIpActionSlot() { modifyRuvNodeIp(false); }

void RuvChassisNodeDialog::modifyRuvNodeIp(bool)
{
    // Passes the stamp of the dialog's last fill along with the record, so the write goes with
    // what the user was shown.
    if (modelShown_)
        topRow_->modifyIp(nodeInfo_, reads_.stamp());
}

// An answer without a record empties both netmasks.
void RuvChassisNodeDialog::ProcNet1CfgEvt(const OAM_EVT_DATA *pEvtData)
{
    // The tests run from left to right: without a node the cast is not reached, and the top row
    // gets the event even when no mother-board dialog exists. Only an event the top row accepts is
    // passed on to that dialog.
    if (nodeNo_ >= 0 && topRow_->takeNet1(pEvtData, static_cast<uint8_t>(nodeNo_)) && motherDlg_)
        motherDlg_->updateNet1Mask(netmaskEdit()->text());
}

// ---- board dialogs --------------------------------------------------------------------

RuvBoardDialog *RuvChassisNodeDialog::makeBoardDialog(BoardRole) { return nullptr; }

RuvBoardDialog *RuvChassisNodeDialog::boardDialog(BoardRole role)
{
    // Made on first use and then kept. A null result is not remembered, so makeBoardDialog() is
    // asked again at the next press.
    if (!boardDialogs_[role])
        boardDialogs_[role] = makeBoardDialog(role);
    return boardDialogs_[role];
}

// A press on a slot whose board dialog is not part of the console yet
// does nothing.
void RuvChassisNodeDialog::openBoardDialog(BoardRole role, int brdNo)
{
    RuvBoardDialog *dialog = boardDialog(role);
    if (!dialog)
        return;
    // Brings the slot records and their states up to date before the board dialog selects its
    // board.
    updateMainBoardFrontStateLight();
    paintStateLights();
    dialog->selectBoard(brdNo);
    dialog->execute();
}

void RuvChassisNodeDialog::executeRuvSubResourceBrdCfgDlg(int brdNo) { openBoardDialog(ResourceBoards, brdNo); }

void RuvChassisNodeDialog::executeRuvSubSignalBrdCfgDlg(int brdNo) { openBoardDialog(SignalBoards, brdNo); }

void RuvChassisNodeDialog::executeRuvSubSpanBrdCfgDlg(int brdNo) { openBoardDialog(SpanBoards, brdNo); }

// The fibre plate's record names a node only once a refresh has seen the
// node working: the dialog's own node is the one meant.
void RuvChassisNodeDialog::executeRuvSubFiberBrdCfgDlg(int)
{
    if (!fiberDlg_)
        fiberDlg_ = makeFiberDialog();
    if (!fiberDlg_)
        return;
    // Set at every opening, because the dialog is kept while updateNodeNo() may have moved this
    // one to another node.
    fiberDlg_->updateCurrentRuvNodeNo(nodeNo_);
    fiberDlg_->execute();
}

// The dialog's own node, as for the fibre plate: the node record is empty
// before the first refresh and while the node is out of the device model.
void RuvChassisNodeDialog::executeMainBrdCfgDlg(int)
{
    if (nodeNo_ < 0)
        return;
    if (!motherDlg_)
        motherDlg_ = makeMotherBoardDialog();
    if (!motherDlg_)
        return;
    motherDlg_->updateNodeNo(static_cast<unsigned char>(nodeNo_), model_.devType);
    // ProcNet1CfgEvt() passes the netmask only to a dialog that already exists, so one just made
    // gets the current text here.
    motherDlg_->updateNet1Mask(topRow_->netmaskEdit->text());
    motherDlg_->execute();
}

// ---- refresh ---------------------------------------------------------------------------

bool RuvChassisNodeDialog::readModel(MODULE_INFO *node, NODE_BOARD_INFO *boards) const
{
    return readNodeModel(nodeNo_, node, boards);
}

void RuvChassisNodeDialog::createSlotIcons()
{
    // Fills a list only while it is empty, so running it at every refresh costs little and the
    // icons, once made, stay the same objects. C- and T-slot icons start without a parent and wait
    // for a card to borrow them; R-slot icons belong to the chassis picture and start parked
    // outside it.
    const auto make = [this](QList<RuvBoardTagIcon *> &list, int count, int kind, QWidget *parent, const char *path) {
        if (!list.isEmpty())
            return;
        for (int i = 0; i < count; ++i) {
            auto *icon = new RuvBoardTagIcon(parent);
            icon->boardRecord.iconKind = kind;
            icon->boardRecord.brdType = kNoBoard;
            icon->boardRecord.nodeNo = static_cast<unsigned char>(nodeNo_);
            icon->boardRecord.brdNo = static_cast<unsigned char>(i);
            icon->setPixmap(picture(QString::fromLatin1(path)));
            if (parent)
                icon->move(kOffPicture);
            list.append(icon);
        }
    };
    // Noted before the lists are filled, as afterwards none is empty. Without these flags every
    // refresh would connect the icons again, and one press would open the board dialog several
    // times.
    const bool newC = cSlotIcons.isEmpty(), newR = rSlotIcons.isEmpty(), newT = tSlotIcons.isEmpty();
    make(cSlotIcons, kCSlots, RuvBoardTagIcon::KindResource, nullptr, RuvChassisRules::kNoResourceBoard);
    make(rSlotIcons, kRSlots, RuvBoardTagIcon::KindSignal, chassisLabel_, model_.noSignalBoardPicture);
    make(tSlotIcons, kTSlots, RuvBoardTagIcon::KindSpan, nullptr, RuvChassisRules::kNoSpanBoard);
    if (newC)
        for (RuvBoardTagIcon *icon : std::as_const(cSlotIcons))
            connect(icon, &RuvBoardTagIcon::ruvSubResourceBoardPressed, this,
                    &RuvChassisNodeDialog::executeRuvSubResourceBrdCfgDlg);
    if (newR)
        for (RuvBoardTagIcon *icon : std::as_const(rSlotIcons))
            connect(icon, &RuvBoardTagIcon::ruvSubSignalBoardPressed, this,
                    &RuvChassisNodeDialog::executeRuvSubSignalBrdCfgDlg);
    if (newT)
        for (RuvBoardTagIcon *icon : std::as_const(tSlotIcons))
            connect(icon, &RuvBoardTagIcon::ruvSubSpanBoardPressed, this,
                    &RuvChassisNodeDialog::executeRuvSubSpanBrdCfgDlg);
}

void RuvChassisNodeDialog::setIconPicture(RuvBoardTagIcon *icon, const char *path)
{
    icon->setPixmap(picture(QString::fromLatin1(path)));
}

// The plain fibre plate; the record forgets the light it showed, so the
// next fibre light is drawn again.
void RuvChassisNodeDialog::plainFibrePicture()
{
    fiberIcon_->boardRecord.brdType = kNoBoard;
    fiberIcon_->setPixmap(ioPicture_);
}

void RuvChassisNodeDialog::showEmptySlots()
{
    // Setting the type to kNoBoard also makes the next refresh see a difference for every occupied
    // slot, so the real pictures come back when the node works again. Node and board numbers are
    // left alone.
    const auto empty = [this](const QList<RuvBoardTagIcon *> &icons, int kind, const char *path) {
        for (RuvBoardTagIcon *icon : icons) {
            icon->boardRecord.iconKind = kind;
            icon->boardRecord.brdType = kNoBoard;
            setIconPicture(icon, path);
        }
    };
    empty(cSlotIcons, RuvBoardTagIcon::KindResource, RuvChassisRules::kNoResourceBoard);
    empty(rSlotIcons, RuvBoardTagIcon::KindSignal, model_.noSignalBoardPicture);
    empty(tSlotIcons, RuvBoardTagIcon::KindSpan, RuvChassisRules::kNoSpanBoard);
    plainFibrePicture();
}

bool RuvChassisNodeDialog::motherBoardResetting() const
{
    const QList<RESET_MB_INFO *> list = resetMotherBoardInfoList();
    // One entry for this node is enough; an empty list gives false.
    return std::any_of(list.begin(), list.end(), [this](const RESET_MB_INFO *e) { return e->node == nodeNo_; });
}

QString RuvChassisNodeDialog::xoipPicture(int slot)
{
    const QList<RESET_BRD_INFO *> resets = resetCslotBoardInfoList();
    const bool slotResetting = std::any_of(resets.begin(), resets.end(), [&](const RESET_BRD_INFO *e) {
        return e->node == nodeNo_ && e->slot == slot;
    });
    // While the mother board or this slot is resetting, the MC is not asked and the normal picture
    // is used. A failed call further down ends with the same picture.
    if (motherBoardResetting() || slotResetting)
        return QString::fromLatin1(RuvChassisRules::kXoipNormal);
    COM_BOARD_INFO info;
    std::memset(&info, 0, sizeof info);
    const int rc = passGuard_.call(
        [&] { return OAM_com_getbrdinfo(nodeNo_, slot, kTypeXoip, &info, static_cast<unsigned char>(log2FileFlag)); });
    const bool mix = rc == 0 && RuvChassisRules::xoipMixes(info);
    return QString::fromLatin1(mix ? RuvChassisRules::kXoipMix : RuvChassisRules::kXoipNormal);
}

void RuvChassisNodeDialog::refreshResourceSlot(int slot, uint8_t type, uint8_t m3gSubType)
{
    RuvBoardTagIcon *icon = cSlotIcons.at(slot);
    RUVBOARD &record = icon->boardRecord;
    // An unchanged slot is skipped, which spares an MC call for each XoIP board at every refresh.
    // A nonzero iconRefresh gets it drawn once more; this matters for the XoIP and M3G types,
    // whose picture depends on more than the board type.
    if (record.iconKind == RuvBoardTagIcon::KindResource && record.brdType == type && record.iconRefresh == 0)
        return;
    record.iconKind = RuvBoardTagIcon::KindResource;
    record.brdType = type;
    record.iconRefresh = 0;
    if (type == kTypeXoip) {
        icon->setPixmap(picture(xoipPicture(slot)));
    } else if (type == kTypeM3g) {
        icon->setPixmap(picture(m3gSubTypePicture(m3gSubType)));
    } else {
        const RuvChassisRules::SlotPicture p = RuvChassisRules::resourcePicture(type);
        // The record then holds kNoBoard instead of the type reported, so later code treats the
        // slot as empty. The comparison at the top fails again at the next refresh, and the same
        // picture is simply set anew.
        if (!p.keepsType)
            record.brdType = kNoBoard;
        setIconPicture(icon, p.path);
    }
}

void RuvChassisNodeDialog::showFibreLight()
{
    const auto node = static_cast<unsigned char>(nodeNo_);
    const auto log = static_cast<unsigned char>(log2FileFlag);
    bool green = false;
    FIBER_BRD_INFO info;
    std::memset(&info, 0, sizeof info);
    if (passGuard_.call([&] { return OAM_opt_getfiberbrdinfo(node, &info, log); }) == 0) {
        // Green takes one clear fibre: the loop ends at the first one found. With FiberNum 5 only
        // fibres 0 and 1 are asked. A failed alarm read counts as not clear, and a failed board
        // read leaves the light red.
        const int fibres = std::min<int>(info.FiberNum, kMaxFibres);
        for (int j = 0; j < fibres && !green; ++j) {
            OPT_HO_ALARM alarm;
            std::memset(&alarm, 0, sizeof alarm);
            if (passGuard_.call([&] { return OAM_opt_gethighorderalarm(node, static_cast<uint8_t>(j), &alarm, log); }) !=
                0)
                continue;
            green = RuvChassisRules::fibreClear(alarm);
        }
    }
    const uint8_t status = green ? 1 : 0;
    RUVBOARD &record = fiberIcon_->boardRecord;
    // Nothing is drawn when node, type and status are as before. The 4 is the mark of a lit plate,
    // set below and taken away by plainFibrePicture().
    if (record.nodeNo == node && record.brdType == 4 && record.brdStatus == status)
        return;
    record.nodeNo = node;
    record.brdNo = 0;
    record.brdStatus = status;
    record.brdType = 4;
    // QPixmap shares its data until one copy is painted on, so the dot does not reach ioPicture_.
    QPixmap lit = ioPicture_;
    QPainter painter(&lit);
    fillDot(painter, model_.fibreDot, 6, green ? RuvChassisRules::DotGreen : RuvChassisRules::DotRed);
    painter.end();
    fiberIcon_->setPixmap(lit);
}

void RuvChassisNodeDialog::refreshFibreIcon()
{
    uint8_t type = 0;
    // A failed check leaves the plate as it was, so one lost answer does not change the picture.
    if (OAM_com_chkbrdexistEx(nodeNo_, &type, static_cast<unsigned char>(log2FileFlag)) != 0)
        return;
    if (type == kFiberTrunk) {
        showFibreLight();
        return;
    }
    fiberIcon_->boardRecord.nodeNo = static_cast<unsigned char>(nodeNo_);
    plainFibrePicture();
}

void RuvChassisNodeDialog::updateMainBoardFrontStateLight()
{
    // Before the third status poll nothing is touched, and the slot icons are not made either.
    // Code that uses the lists therefore has to cope with empty ones.
    if (getStatusPollCounter() < 3)
        return;
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the MC is silent: the lights keep what they show
    createSlotIcons();

    MODULE_INFO module;
    NODE_BOARD_INFO boards;
    std::memset(&module, 0, sizeof module);
    std::memset(&boards, 0, sizeof boards);
    const bool modelRead = readModel(&module, &boards);
    // Rebuilt from zero at each refresh: a node that is absent from the device model ends with
    // state 0 and is shown as deactive.
    std::memset(&nodeInfo_, 0, sizeof nodeInfo_);
    // Starts as a value other than kWorking, so a node whose board table was not found takes the
    // empty-slot path below.
    uint8_t mbStatus = kNoBoard;
    if (modelRead && module.exist) {
        nodeInfo_.n = static_cast<uint8_t>(nodeNo_);
        nodeInfo_.st = module.st;
        // Copies no more than the shorter of the two address fields holds, then closes the string.
        std::memcpy(nodeInfo_.ip, module.ip, std::min(sizeof nodeInfo_.ip, sizeof module.ip));
        nodeInfo_.ip[sizeof nodeInfo_.ip - 1] = '\0';
        nodeInfo_.nt = module.type;
        if (boards.exist)
            mbStatus = boards.mbStatus;
    }
    statusRead_ = modelRead && module.exist;
    // A node that became another model is not drawn as this one: the model
    // line says so, and nothing of it is offered.
    modelShown_ = topRow_->showModel(nodeNo_, model_.nodeType, statusRead_, module.type);
    chassisLabel_->setHidden(statusRead_ && !modelShown_);
    if (statusRead_ && !modelShown_) {
        statusRead_ = false;
        // Cleared before the menu is prepared, because prepareNodeMenu() looks at nodeInfo_.st.
        std::memset(&nodeInfo_, 0, sizeof nodeInfo_);
        prepareNodeMenu();
        topRow_->statusEdit->clear();
        topRow_->ipEdit->clear();
        topRow_->netmaskEdit->clear();
        topRow_->modifyButton->setEnabled(false);
        showEmptySlots();
        return;
    }
    prepareNodeMenu();

    if (nodeInfo_.st == kNodeActive) {
        topRow_->statusEdit->setText(tr("Active "));
        topRow_->modifyButton->setEnabled(true);
        // No place for a result is passed and the return value is not used; the netmask is taken
        // up in ProcNet1CfgEvt().
        OAM_com_getnet1cfg(nodeNo_, 0, 0, nullptr, static_cast<unsigned char>(log2FileFlag));
    } else {
        topRow_->statusEdit->setText(tr("Deactive "));
        topRow_->modifyButton->setEnabled(false);
    }
    // Both have to hold, an active node and a working mother board. Otherwise the slots are
    // emptied and the MC is not asked about the fibre or any board.
    if (nodeInfo_.st != kNodeActive || mbStatus != kWorking) {
        showEmptySlots();
        return;
    }

    refreshFibreIcon();
    for (int i = 0; i < kCSlots; ++i)
        refreshResourceSlot(i, boards.cSlotType[i], boards.m3gSubType[i]);
    // Shown once the extension is found; only execute() hides it again.
    if (boards.slot2Type == 127 && extendBoardLight_->isHidden())
        extendBoardLight_->show();
    // Serves the R- and T-slots alike: an icon is touched only when its kind or type differs from
    // the table. types needs at least as many entries as there are icons. A new picture for an
    // R-slot comes without its status dot, which paintStateLights() draws again.
    const auto refreshGroup = [this](const QList<RuvBoardTagIcon *> &icons, const uint8_t *types, int kind,
                                     RuvChassisRules::SlotPicture (*pictureOf)(int, const char *),
                                     const char *none) {
        for (int i = 0; i < icons.size(); ++i) {
            RUVBOARD &record = icons.at(i)->boardRecord;
            if (record.iconKind == kind && record.brdType == types[i])
                continue;
            const RuvChassisRules::SlotPicture p = pictureOf(types[i], none);
            record.iconKind = kind;
            record.brdType = p.keepsType ? types[i] : uint8_t(kNoBoard);
            setIconPicture(icons.at(i), p.path);
        }
    };
    refreshGroup(rSlotIcons, boards.rSlotType, RuvBoardTagIcon::KindSignal, &RuvChassisRules::signalPicture,
                 model_.noSignalBoardPicture);
    // Span pictures need no fallback path, so the lambda drops the second argument and nullptr is
    // passed for it. It captures nothing, which lets it convert to the plain function pointer that
    // refreshGroup() takes.
    refreshGroup(
        tSlotIcons, boards.tSlotType, RuvBoardTagIcon::KindSpan,
        [](int type, const char *) { return RuvChassisRules::spanPicture(type); }, nullptr);
}

// ---- state lights ------------------------------------------------------------------------

void RuvChassisNodeDialog::paintStateLights()
{
    const auto node = static_cast<unsigned char>(nodeNo_);
    const bool mbResetting = motherBoardResetting();
    const QList<RESET_BRD_INFO *> cResets = resetCslotBoardInfoList();
    const QList<RESET_SPAN_INFO *> spanResets = resetSpanInfoList();
    const QList<RESET_BRD_INFO *> rResets = resetRslotBoardInfoList();

    // Painted on a copy, so each run starts from the clean strip and old dots do not remain.
    QPixmap mainStrip = mainLightPicture_;
    QPainter painter(&mainStrip);
    uint8_t status = 0;
    const bool mbWorking = getBoardStatus(node, 0, 0, &status) == 0 && status == kWorking;
    fillDot(painter, model_.mbDot, 6, mbWorking ? RuvChassisRules::DotGreen : RuvChassisRules::DotRed);

    // Worked out once for all sixteen C-slots; the first eight values go on the main strip and the
    // rest on the extend strip further down.
    int slotValues[kCSlots] = {};
    const int cCount = std::min<int>(cSlotIcons.size(), kCSlots);
    for (int i = 0; i < cCount; ++i) {
        RUVBOARD &record = cSlotIcons.at(i)->boardRecord;
        // A reset of the mother board counts as a reset of every C-slot. Such a slot turns red
        // without its status being asked, and its record gets status 1, which is not kWorking.
        const bool resetting = mbResetting || std::any_of(cResets.begin(), cResets.end(), [&](const RESET_BRD_INFO *e) {
                                   return e->node == node && e->slot == i;
                               });
        if (resetting) {
            slotValues[i] = RuvChassisRules::DotRed;
            record.brdStatus = 1;
            continue;
        }
        status = 0;
        // Uses the board type the refresh stored in the record. A failed read clears both the dot
        // and the stored status, so no old state is left standing.
        if (getBoardStatus(node, static_cast<unsigned char>(i), record.brdType, &status) != 0) {
            slotValues[i] = RuvChassisRules::DotNone;
            record.brdStatus = 0;
        } else {
            slotValues[i] = RuvChassisRules::slotDot(status);
            record.brdStatus = status;
        }
    }
    for (int i = 0; i < 8; ++i)
        fillDot(painter, RuvChassisRules::slotDotPos(i), 6, slotValues[i]);

    // Every span dot is drawn, white where no board (or no icon yet) is known.
    const int tCount = std::min<int>(tSlotIcons.size(), kTSlots);
    for (int b = 0; b < kTSlots; ++b) {
        // The bound is tested first, so at() is not reached for a slot that has no icon yet.
        const bool empty = b >= tCount || tSlotIcons.at(b)->boardRecord.brdType == kNoBoard;
        for (int span = 0; span < 8; ++span) {
            int value = RuvChassisRules::DotNone;
            const bool resetting =
                mbResetting || std::any_of(spanResets.begin(), spanResets.end(), [&](const RESET_SPAN_INFO *e) {
                    return e->node == node && e->board == b && e->span == span;
                });
            // An empty or resetting board costs no MC call and keeps DotNone. A full set of boards
            // takes up to 8 * 8 = 64 calls in one run.
            if (!empty && !resetting) {
                uint16_t alarm = 0;
                uint8_t active = 0;
                int32_t sslip = 0, rslip = 0;
                const int rc = passGuard_.call([&] {
                    return OAM_mb_getspanstatus(node, b, span, &alarm, &active, &sslip, &rslip,
                                                static_cast<unsigned char>(log2FileFlag));
                });
                // The return code goes in as well, so the choice of colour also covers a failed
                // read.
                value = RuvChassisRules::spanDot(rc, active, alarm);
            }
            fillDot(painter, RuvChassisRules::spanDotPos(b, span), 4, value);
        }
    }
    painter.end();
    mainBoardLight_->setPixmap(mainStrip);

    QPixmap extendStrip = extendLightPicture_;
    // The painter is used a second time, which needs the end() above: QPainter::begin() fails on a
    // painter that is still active.
    painter.begin(&extendStrip);
    for (int i = 8; i < kCSlots; ++i)
        fillDot(painter, RuvChassisRules::slotDotPos(i), 6, slotValues[i]);
    painter.end();
    extendBoardLight_->setPixmap(extendStrip);

    int x = kRSlotFirstX;
    // Runs from slot 3 down to 0 like showBcakSurface(), so that x and slot number stay in step.
    for (int i = std::min<int>(rSlotIcons.size(), kRSlots) - 1; i >= 0; --i, x += kRSlotStep) {
        RuvBoardTagIcon *icon = rSlotIcons.at(i);
        RUVBOARD &record = icon->boardRecord;
        // Compares with the node and board number in the icon's own record, not with the loop
        // index.
        const bool resetting = std::any_of(rResets.begin(), rResets.end(), [&](const RESET_BRD_INFO *e) {
            return e->node == record.nodeNo && e->slot == record.brdNo;
        });
        status = 0;
        if (resetting)
            status = 1;
        else if (getBoardStatus(record.nodeNo, record.brdNo, record.brdType, &status) != 0)
            status = 0;
        record.brdStatus = status;
        // Status 0 stands for a failed read here and draws no dot. A resetting board has status 1
        // and gets a red one, and status 4, kWorking, a green one.
        if (status != 0) {
            // picture() may already carry the dot of an earlier run; the new one is drawn at the
            // same place and size and covers it.
            QPixmap dotted = icon->picture();
            QPainter iconPainter(&dotted);
            fillDot(iconPainter, QPoint(75, 12), 6,
                    status == kWorking ? RuvChassisRules::DotGreen : RuvChassisRules::DotRed);
            iconPainter.end();
            icon->setPixmap(dotted);
        }
        // Puts icons into place that were made or parked while the back was not yet shown; on the
        // front view they stay outside the picture.
        if (showingBack_)
            icon->move(x, kRSlotY);
    }
}

/*
 * Upgrades the firmware of one board, or of all boards of one type in a node: a board fetches the
 * image from a file server, then writes it, and is reset if the box asks for that. Preparing fills
 * the node, type and board boxes in that order, since each list depends on the choice before it.
 * Start fixes the node and type and sends one asynchronous transfer request per board; from then
 * on the completion events drive the run, a transfer's end starting the update and an update's end
 * the reset. A board stays in runningBoards_ through both phases, and also in updatingBoards_
 * while it writes. When the last board leaves, the run is closed and its report told. The
 * animation timer doubles as the mark that a run is going.
 */
#include "ruvupdatefirmwartedlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "configfile.h"
#include "eventlines.h"
#include "maintenance/ruvftpserverlauncher.h"
#include "oameventprocessor.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"
#include "ruvresetboardcontext.h"
#include "signallingboards.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvfilepicker.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvpixmap.h"
#include "widgets/ruvsetgate.h"

namespace {

// Must equal the context literal in the QT_TRANSLATE_NOOP entries below: the texts are marked
// there and looked up with this name, so a difference would leave them untranslated.
constexpr const char *kRunContext = "RuvUpdateFirmwarteDlg";
// Pictures 0 to 7 are the moving face; index 8, kFrames itself, is the picture of the ended run,
// appended after them.
constexpr int kFrames = 8;
constexpr int kRunTickMs = 1000;
// Goes with the transfer and the update request alike. A result of 0 then means only that the
// request was taken; how it went comes later as an event.
constexpr unsigned kRunAsync = 0x8000;

// The board types the dialog upgrades, in the box's order.
const QVector<RuvCodeCombo::SourceItem> kBoardTypes = {
    {BRD_TYPE_MB, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "Mother Board")},
    {BRD_TYPE_DSP, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "DSP Board")},
    {BRD_TYPE_XOIP, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "XOIP Board")},
    {BRD_TYPE_PRI, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "PRI Board")},
    {BRD_TYPE_SS7, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "SS7 Board")},
    {BRD_TYPE_SIP, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "SIP Board")},
    {BRD_TYPE_M3G, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "M3G Board")},
};

// The codes, not the positions, go into the transfer request: FTP stands first in the box but is
// sent as 1. The same holds for the modes below.
const QVector<RuvCodeCombo::SourceItem> kRunProtocols = {
    {1, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "FTP")},
    {0, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "TFTP")},
};

const QVector<RuvCodeCombo::SourceItem> kRunModes = {
    {1, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "BINARY")},
    {0, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "NETASCII")},
    {2, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "IMAGE")},
    {3, QT_TRANSLATE_NOOP("RuvUpdateFirmwarteDlg", "OCTET")},
};

// The port the boards' FTP client uses; the operator may change it.
const char *const kRunPresetPort = "21";

QString runNum(int value) { return QString::number(value); }

// Also guards an index: only these three slot types are used to pick a list of slotsByType_ when
// the C-slots are sorted.
bool inCSlots(int type) { return type == BRD_TYPE_DSP || type == BRD_TYPE_XOIP || type == BRD_TYPE_M3G; }
// PRI, SS7 and SIP boards sit where the node's model keeps them (signallingBoards).
constexpr unsigned char kSignallingTypes[] = {BRD_TYPE_PRI, BRD_TYPE_SS7, BRD_TYPE_SIP};

// Has the signature firmwareBoardName takes for its callback; both numbers are ignored, as the
// name is the same for each M3G board. A free function has no tr(), hence the explicit context.
QString m3gBoardName(unsigned char, unsigned char)
{
    return QCoreApplication::translate(kRunContext, "M3G Board");
}

}  // namespace

// The order matters: the pictures are loaded before buildWidgets, which shows the first of them,
// and the widgets exist before they are connected and handed to the gates. The texts come last,
// because retranslateUi also rebuilds the board list.
RuvUpdateFirmwarteDlg::RuvUpdateFirmwarteDlg(QWidget *parent)
    : RuvDialog(parent ? parent : mainWindow(),
                Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    // Closing this way passes through closeEvent, so a run under way is cancelled just as when the
    // operator closes the window.
    if (auto *window = qobject_cast<OamMainWindow *>(parentWidget()))
        connect(window, &OamMainWindow::closeAllWindows, this, &QWidget::close);
    setSizeGripEnabled(true);
    setMinimumSize(400, 250);

    // Pure blue is the pictures' ground.
    for (int i = 1; i <= kFrames; ++i)
        pictures_.append(RuvPixmap::masked(QStringLiteral(":/images/runing_%1.bmp").arg(i), QColor(0, 0, 255)));
    pictures_.append(RuvPixmap::masked(QStringLiteral(":/images/complete.bmp"), QColor(0, 0, 255)));
    animationTimer_ = new QTimer(this);
    animationTimer_->setInterval(kRunTickMs);
    ftpServer_ = new RuvFtpServerLauncher(this);
    buildWidgets();

    connect(nodeCombo_, &RuvCodeCombo::choiceChanged, this, &RuvUpdateFirmwarteDlg::ruvNodeNumberComboCurrentIndexChanged);
    connect(boardTypeCombo_, &RuvCodeCombo::choiceChanged, this,
            &RuvUpdateFirmwarteDlg::boardTypeComboCurrentIndexChanged);
    connect(defaultFtpButton_, &QPushButton::clicked, this, &RuvUpdateFirmwarteDlg::startDefaultDorrick);
    connect(cancelButton_, &QPushButton::clicked, this, &RuvUpdateFirmwarteDlg::cancelFileDownloading);
    connect(startButton_, &QPushButton::clicked, this, &RuvUpdateFirmwarteDlg::updateFirmware);
    connect(animationTimer_, &QTimer::timeout, this, &RuvUpdateFirmwarteDlg::timeFaceDrawer);
    connect(browseButton_, &QPushButton::clicked, this, &RuvUpdateFirmwarteDlg::openFileBrowserDlg);
    events_ = OamEventProcessor::instance();
    // Blocking: the thread that emits the event waits until the slot has returned, and the slot
    // runs in the dialog's thread. A message box opened inside the slot would hold that thread up,
    // and an emit from the dialog's own thread would deadlock.
    connect(events_, &OamEventProcessor::RUV_EVT_FT_COM, this,
            &RuvUpdateFirmwarteDlg::RuvDownloadingFileCompleteEventProc, Qt::BlockingQueuedConnection);
    connect(events_, &OamEventProcessor::RUV_EVT_UPDATEFM_COM, this,
            &RuvUpdateFirmwarteDlg::RuvUpdateFirmwareCompleteEventProc, Qt::BlockingQueuedConnection);

    // Start sends the board type, the board and both codes: never while a
    // box shows nothing, nor while a run goes.
    startGate_ = new RuvSetGate(startButton_, {nodeCombo_, boardTypeCombo_, boardNoCombo_, protocolCombo_, modeCombo_},
                                this);
    // Nor while the port is no whole port number or the image has no name:
    // the request needs both.
    RuvNumberEdit::limit(portEdit_, 1, 65535);
    // startBlocked_ keeps Start shut during a run even though the boxes and fields are complete. A
    // name of nothing but spaces counts as no name.
    RuvNumberEdit::requireComplete(startGate_, {portEdit_, imageEdit_},
                                   [this] { return !startBlocked_ && !imageEdit_->text().trimmed().isEmpty(); });
    // Launching the server needs no board and no image, so this gate asks for the port alone.
    RuvNumberEdit::requireComplete(new RuvSetGate(defaultFtpButton_, {}, this), {portEdit_});

    boardTypeCombo_->setSourceItems(kRunContext, kBoardTypes);
    protocolCombo_->setSourceItems(kRunContext, kRunProtocols);
    modeCombo_->setSourceItems(kRunContext, kRunModes);
    // Code 1 is FTP here and BINARY in the next box, the same values updateFirmware falls back to.
    protocolCombo_->selectCode(1);
    modeCombo_->selectCode(1);
    ipEdit_->setText(localIpAddress());
    portEdit_->setText(QString::fromLatin1(kRunPresetPort));
    // The account the boards are set up with; the operator may change it.
    const FIRMWARE_ACCOUNT account = readFirmwareAccountConfig();
    userEdit_->setText(account.user);
    passwordEdit_->setText(account.password);
    retranslateUi();
    startGate_->update();
}

// The slots are detached before the instance is given back, so no event can reach a dialog whose
// members are being destroyed. The release pairs with the instance() call of the constructor.
RuvUpdateFirmwarteDlg::~RuvUpdateFirmwarteDlg()
{
    events_->disconnect(this);
    OamEventProcessor::releaseInstance();
}

// Creates the widgets without texts; retranslateUi supplies them. The position in labels_ is what
// ties a label to its text: 0 to 2 are the top row, 3 to 8 the server grid, 9 the image row.
void RuvUpdateFirmwarteDlg::buildWidgets()
{
    for (QLabel *&label : labels_)
        label = new QLabel(this);
    nodeCombo_ = new RuvCodeCombo(this);
    boardTypeCombo_ = new RuvCodeCombo(this);
    boardNoCombo_ = new RuvCodeCombo(this);
    auto *top = new QHBoxLayout;
    for (QWidget *w : {static_cast<QWidget *>(labels_[0]), static_cast<QWidget *>(nodeCombo_),
                       static_cast<QWidget *>(labels_[1]), static_cast<QWidget *>(boardTypeCombo_),
                       static_cast<QWidget *>(labels_[2]), static_cast<QWidget *>(boardNoCombo_)})
        top->addWidget(w);

    auto *group = new QGroupBox(this);
    ipEdit_ = new QLineEdit(group);
    portEdit_ = new QLineEdit(group);
    protocolCombo_ = new RuvCodeCombo(group);
    modeCombo_ = new RuvCodeCombo(group);
    userEdit_ = new QLineEdit(group);
    passwordEdit_ = new QLineEdit(group);
    passwordEdit_->setEchoMode(QLineEdit::Password);
    auto *grid = new QGridLayout;
    // Labels and fields alternate along a row, so labels_[4] lands in row 0, column 2, just before
    // the port field.
    QWidget *cells[3][4] = {{labels_[3], ipEdit_, labels_[4], portEdit_},
                            {labels_[5], protocolCombo_, labels_[6], modeCombo_},
                            {labels_[7], userEdit_, labels_[8], passwordEdit_}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            grid->addWidget(cells[r][c], r, c);
    imageEdit_ = new QLineEdit(group);
    browseButton_ = new QPushButton(group);
    auto *file = new QHBoxLayout;
    file->addWidget(labels_[9]);
    file->addWidget(imageEdit_);
    file->addWidget(browseButton_);
    resetCheck_ = new QCheckBox(group);
    resetCheck_->setChecked(true);
    defaultFtpButton_ = new QPushButton(group);
    auto *options = new QHBoxLayout;
    options->addWidget(resetCheck_);
    options->addWidget(defaultFtpButton_);
    auto *inGroup = new QVBoxLayout(group);
    inGroup->addLayout(grid);
    inGroup->addLayout(file);
    inGroup->addLayout(options);

    cancelButton_ = new QPushButton(this);
    // Enabled only while a run has transfers that may be cancelled; updateFirmware switches it on.
    cancelButton_->setEnabled(false);
    startButton_ = new QPushButton(this);
    animationLabel_ = new QLabel(this);
    animationLabel_->setPixmap(pictures_.at(0));
    auto *run = new QHBoxLayout;
    run->addWidget(cancelButton_);
    run->addStretch();
    run->addWidget(startButton_);
    run->addStretch();
    run->addWidget(animationLabel_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(group);
    layout->addLayout(run);
    layout->addStretch();
}

// Runs at construction and again at each language change, so it must not disturb what the operator
// has entered or a run that is going.
void RuvUpdateFirmwarteDlg::retranslateUi()
{
    setWindowTitle(tr("Upgrade Firmware..."));
    // In the order of labels_, ten entries for ten labels. A text added or moved here needs the
    // same change in buildWidgets and in the loop's count.
    const char *const texts[] = {QT_TR_NOOP("RUV Node#"), QT_TR_NOOP("Board Type"),   QT_TR_NOOP("Board#"),
                                 QT_TR_NOOP("   Ip"),      QT_TR_NOOP("Port"),         QT_TR_NOOP("   Protocol"),
                                 QT_TR_NOOP("FT Mode"),    QT_TR_NOOP("   User Name"), QT_TR_NOOP("Password"),
                                 QT_TR_NOOP("From(In ftp)")};
    for (int i = 0; i < 10; ++i)
        labels_[i]->setText(tr(texts[i]));
    browseButton_->setText(tr("..."));
    resetCheck_->setText(tr("Reset immediately after updatefirmware"));
    defaultFtpButton_->setText(tr("Default FTP"));
    cancelButton_->setText(tr("Cancel File Downloading"));
    startButton_->setText(tr("Start"));
    // "ALL" in the new language; the board chosen stays.
    boardTypeComboCurrentIndexChanged();
}

void RuvUpdateFirmwarteDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// ---- Preparing for a board -----------------------------------------------------

void RuvUpdateFirmwarteDlg::updateBoardInfo(const RUVBOARD *brdInfo)
{
    // The record is copied, so the caller's need not outlive the call. After a null, prepare works
    // from an empty record instead of the board of an earlier call.
    hasBoard_ = brdInfo != nullptr;
    if (brdInfo)
        board_ = *brdInfo;
}

// Sets the dialog up for the stored board on each showing. The two combo slots are called
// directly, so the lists are rebuilt from the node's present state even when the same node and
// type are chosen as last time.
void RuvUpdateFirmwarteDlg::prepare()
{
    const RUVBOARD rec = hasBoard_ ? board_ : RUVBOARD{};
    // The node box offers just this one node and is locked: the dialog is opened for a given
    // board, and only the board number can be widened, to ALL.
    nodeCombo_->setNumbers({rec.nodeNo});
    nodeCombo_->selectCode(rec.nodeNo);
    nodeCombo_->setEnabled(false);
    ruvNodeNumberComboCurrentIndexChanged();
    // A type none of the seven: no type chosen, no board offered.
    if (!boardTypeCombo_->selectCode(rec.brdType))
        boardTypeCombo_->selectNone();
    boardTypeCombo_->setEnabled(false);
    boardTypeComboCurrentIndexChanged();
    // A board no longer found in the node leaves the box without a choice, which keeps Start shut
    // until the operator picks one.
    if (!boardNoCombo_->selectCode(rec.brdNo))
        boardNoCombo_->selectNone();
    // An image is proposed only to boards of the type it was named for: a
    // board of another type gets the name last given for its own type, or
    // none.
    const int type = boardTypeCombo_->codeOr(-1);
    // Example: a name typed for a DSP board is stored under DSP when the dialog is next prepared
    // for an SS7 board, and comes back with the next DSP board. With the same type again the field
    // is left as it is. A name typed while no type was chosen (-1) is not stored.
    if (preparedType_ != type) {
        if (preparedType_ >= 0)
            imageByType_[preparedType_] = imageEdit_->text();
        imageEdit_->setText(imageByType_.value(type));
        preparedType_ = type;
    }
    // Until here, and again after closing, the event slots return at once, without even a log
    // line.
    active_ = true;
    startGate_->update();
}

int RuvUpdateFirmwarteDlg::exec()
{
    prepare();
    return RuvDialog::exec();
}

// Any type outside the table, the -1 of no choice included, gives an empty list rather than a read
// beyond slotsByType_.
QVector<int> RuvUpdateFirmwarteDlg::boardsOfType(int type) const
{
    return type >= 0 && type < 15 ? slotsByType_[type] : QVector<int>();
}

// Sorts the node's boards into slotsByType_, one list of slot numbers per board type, from which
// the board box is then filled.
void RuvUpdateFirmwarteDlg::ruvNodeNumberComboCurrentIndexChanged()
{
    // Emptied before the tests below, so that without a node or a device model no boards of an
    // earlier node are offered.
    for (QVector<int> &list : slotsByType_)
        list.clear();
    const std::optional<int> node = nodeCombo_->code();
    OamMainWindow *window = mainWindow();
    if (node && window && window->devManager && window->devManager->nodeInfo) {
        const auto n = static_cast<unsigned char>(*node);
        // The boards offered are the node as read now, whenever the dialog
        // was first shown; marked before they are taken, so a change in
        // between still counts against them.
        RuvMcGate::markRead(this, {RuvUnit::Node, n});
        const NODE_BOARD_INFO boards = window->devManager->nodeInfo->boardSnapshot(n);
        const MODULE_INFO record = window->devManager->nodeInfo->nodeSnapshot(n);
        // Slots are taken in rising order, which becomes the order of the box: DSP boards in slots
        // 2 and 5 give the list 2, 5.
        for (int slot = 0; slot < 16; ++slot)
            if (inCSlots(boards.cSlotType[slot]))
                slotsByType_[boards.cSlotType[slot]].append(slot);
        // An RUV1000 or RUV300 keeps them in C-slots, the others in R-slots.
        for (unsigned char type : kSignallingTypes)
            slotsByType_[type] = signallingBoards(record, boards, type);
    }
    // Last, because the board box is built from the lists just filled.
    boardTypeComboCurrentIndexChanged();
}

// Refills the board box for the chosen type: the fixed board 0 for the mother board, the slots
// found for another type, nothing when no type is chosen.
void RuvUpdateFirmwarteDlg::boardTypeComboCurrentIndexChanged()
{
    const std::optional<int> type = boardTypeCombo_->code();
    boardNoCombo_->setEnabled(true);
    QVector<RuvCodeCombo::Item> items;
    if (type == BRD_TYPE_MB) {
        items.append({0, QStringLiteral("0")});
        boardNoCombo_->setEnabled(false);
    } else if (type) {
        for (int slot : boardsOfType(*type))
            items.append({slot, runNum(slot)});
        // ALL is offered only where there is a board to stand for; its code is no slot number and
        // is taken out again in updateFirmware.
        if (!items.isEmpty())
            items.append({kAllBoards, tr("ALL")});
    }
    // Asked before the list is replaced, since afterwards the answer would be about the new list.
    const bool chosen = boardNoCombo_->hasChoice();
    boardNoCombo_->setItems(items);
    // The mother board has its one board.
    if (!chosen && type == BRD_TYPE_MB)
        boardNoCombo_->selectCode(0);
    // The board box may have gained or lost its choice, on which Start depends. The test is there
    // because this slot is connected before the gate is created.
    if (startGate_)
        startGate_->update();
}

// ---- A run ----------------------------------------------------------------------

bool RuvUpdateFirmwarteDlg::isRunning() const { return animationTimer_->isActive(); }

// The one label for a board in the reports, so that its transfer, update, reset and cancel are
// told under the same name: node 3, board 5 gives board[3:5].
QString RuvUpdateFirmwarteDlg::boardItem(unsigned char node, unsigned char board)
{
    return tr("board[%1:%2]").arg(runNum(node), runNum(board));
}

// Sends the transfer requests and returns; the rest of the run happens in the event slots. A board
// whose request is refused goes into the report at once and does not hold up the others.
void RuvUpdateFirmwarteDlg::updateFirmware(bool)
{
    // Tested here too, as the slot can be called without a click on the button.
    if (!startGate_->open())
        return;
    if (warningMsgBoxText(tr("Wining: the new firmware is probaly incompatible with the other module. Do you continue ?")) !=
        QMessageBox::Ok)
        return;
    runReport_ = RuvWriteReport(RuvWriteReport::OnFailure::GoOn);
    runReport_.setDoneText(tr("Firmware updated: %1"));
    succeeded_.clear();
    // What the run acts on is taken now: a later change of the boxes (a
    // language change among them) does not move it.
    runNode_ = static_cast<unsigned char>(nodeCombo_->codeOr(255));
    runBoardType_ = static_cast<unsigned char>(boardTypeCombo_->codeOr(255));
    QVector<int> boards;
    const int chosen = boardNoCombo_->codeOr(0);
    const bool all = chosen == kAllBoards;
    // ALL is turned into the boards listed in the box now: with 2, 5 and ALL shown, the run gets 2
    // and 5.
    if (all) {
        for (int i = 0; i < boardNoCombo_->count(); ++i)
            if (boardNoCombo_->itemData(i).toInt() != kAllBoards)
                boards.append(boardNoCombo_->itemData(i).toInt());
    } else {
        boards.append(chosen);
    }

    // Held in named arrays because the calls below take bare pointers into them, which must stay
    // valid for the whole loop.
    QByteArray server = toConsole(ipEdit_->text());
    QByteArray remote = toConsole(imageEdit_->text());
    QByteArray user = toConsole(userEdit_->text());
    QByteArray password = toConsole(passwordEdit_->text());
    // The gate made sure the port is whole and in range.
    const int port = static_cast<int>(RuvNumberEdit::value(portEdit_).value_or(0));
    const int mode = modeCombo_->codeOr(1);
    const int protocol = protocolCombo_->codeOr(1);

    startBlocked_ = true;
    startGate_->update();
    cancelButton_->setEnabled(true);
    // From here isRunning() is true, which ownsEvent requires before it accepts a board's end.
    // finishRun stops the timer again, even when no request was taken.
    animationTimer_->start();
    pauseStatusPolling();
    // closeEvent leaves resetDropped_ and cancelled_ filled. A board 3 left in cancelled_ from an
    // earlier run would have its file arrive in this one and never be written.
    runningBoards_.clear();
    updatingBoards_.clear();
    resetDropped_.clear();
    cancelled_.clear();
    for (int board : boards) {
        const int result = OAM_com_filetransfer(runNode_, board, runBoardType_, server.constData(), port, mode, remote.constData(),
                                 kLocalFile, user.constData(), password.constData(), protocol, kRunAsync);
        if (result == 0) {
            // A quick board's end cannot overtake this: its slot is queued to this thread and runs
            // only after control is back in the event loop.
            runningBoards_.append(static_cast<unsigned char>(board));
            continue;
        }
        runReport_.made(boardItem(runNode_, static_cast<unsigned char>(board)), result,
                        [](int code) { return tr("download file to flush failed: %1").arg(errorText(code)); });
    }
    // Only after the loop, because each request reads the password from this array.
    password.fill('\0');
    // With no request taken no event will come to end the run, and Start would stay blocked.
    if (runningBoards_.isEmpty())
        finishRun();
}

// Undoes what updateFirmware set up and tells the report. Reached from there, from the end of the
// last board, or when the node has gone.
void RuvUpdateFirmwarteDlg::finishRun()
{
    // Also makes isRunning() false, so an end that comes in later is treated as not of this run.
    animationTimer_->stop();
    resumeStatusPolling();
    animationLabel_->setPixmap(pictures_.at(kFrames));
    cancelButton_->setEnabled(false);
    startBlocked_ = false;
    startGate_->update();
    // After the slot: the event thread that may have called it waits for none.
    if (!runReport_.written().isEmpty() || !runReport_.failures().isEmpty() || !runReport_.notTriedItems().isEmpty())
        runReport_.tellLater(succeeded_, tr("Error: the firmware was not updated on every board of this run!"));
}

// Takes a board off the run for good, whatever its outcome, and ends the run with the last one.
// The outcome must be in the report before this call, as finishRun tells it. A board that never
// got to its update is simply not found in updatingBoards_.
void RuvUpdateFirmwarteDlg::boardEnded(unsigned char board)
{
    runningBoards_.removeOne(board);
    updatingBoards_.removeOne(board);
    if (runningBoards_.isEmpty())
        finishRun();
}

// Tells whether an end belongs to this run: node, type and board must all match while the run
// goes. Otherwise it logs a warning, so it is more than a query and should be asked once per
// event.
bool RuvUpdateFirmwarteDlg::ownsEvent(const OAM_EVT_DATA &evt, bool transfer)
{
    if (isRunning() && evt.nodeNo == runNode_ && evt.brdType == runBoardType_ &&
        runningBoards_.contains(evt.brdNo))
        return true;
    // When no name is found, the type's number takes its place in the line.
    const QString name = eventlines::firmwareBoardName(evt.brdType, evt.nodeNo, evt.brdNo, m3gBoardName);
    const QString text =
        transfer ? tr("Warning: %1[%2:%3] is not in this upgrade run: its file transfer ended, no firmware update "
                      "was started for it")
                 : tr("Warning: %1[%2:%3] is not in this upgrade run: its firmware update ended, it was not reset");
    if (OamMainWindow *window = mainWindow())
        window->appendMsgToModuleStateBrowser(
            text.arg(name.isEmpty() ? runNum(evt.brdType) : name, runNum(evt.nodeNo), runNum(evt.brdNo)).toHtmlEscaped(),
            eventlines::kGoldenrod);
    return false;
}

// First half of a board's way: a transfer that ended well leads to the update request, while each
// other outcome is reported and takes the board off the run.
void RuvUpdateFirmwarteDlg::RuvDownloadingFileCompleteEventProc(const OAM_EVT_DATA *data)
{
    // active_ and the null test come first because ownsEvent reads the event and logs strangers; a
    // closed dialog logs nothing.
    if (!active_ || !data || !ownsEvent(*data, true))
        return;
    const OAM_EVT_DATA evt = *data;
    if (evt.result == OAM_ERR_NODENO) {
        collectRemoved(evt.brdNo);
    } else if (evt.result == 0 && cancelled_.contains(evt.brdNo)) {
        // The file arrived before the cancel took hold: the operator cancelled, so nothing is written.
        runReport_.notTried(boardItem(evt.nodeNo, evt.brdNo));
    } else if (evt.result == 0) {
        // Names the same local file the transfer was told to fill.
        const int result = OAM_com_updatefirmware(evt.nodeNo, evt.brdNo, runBoardType_, kLocalFile, kRunAsync);
        if (result == 0) {
            // The board stays in runningBoards_ as well; being in both lists is what makes
            // cancelTransfers pass over it.
            updatingBoards_.append(evt.brdNo);
            return;  // its update's end takes it off the run
        }
        runReport_.made(boardItem(evt.nodeNo, evt.brdNo), result,
                        [](int code) { return tr("update firmware failed: %1").arg(errorText(code)); });
    } else {
        // The operator's own cancel also ends in an error code, so the text is told whether this
        // board was cancelled.
        runReport_.failed(boardItem(evt.nodeNo, evt.brdNo),
                          tr("download file to flush failed: %1")
                              .arg(transferEndText(evt.result, cancelled_.contains(evt.brdNo))));
    }
    boardEnded(evt.brdNo);
}

// Second half of a board's way: records how the writing went, resets the board where asked, and
// takes it off the run in every case.
void RuvUpdateFirmwarteDlg::RuvUpdateFirmwareCompleteEventProc(const OAM_EVT_DATA *data)
{
    if (!active_ || !data || !ownsEvent(*data, false))
        return;
    const OAM_EVT_DATA evt = *data;
    if (evt.result == OAM_ERR_NODENO) {
        collectRemoved(evt.brdNo);
    } else if (evt.result != 0) {
        runReport_.failed(boardItem(evt.nodeNo, evt.brdNo), tr("update firmware failed: %1").arg(errorText(evt.result)));
    } else {
        const QString item = boardItem(evt.nodeNo, evt.brdNo);
        // Noted before the reset is tried, so the success of the writing is told even if the reset
        // then fails.
        succeeded_ += tr("Info:update board[%1:%2] firmware successful!\n").arg(runNum(evt.nodeNo), runNum(evt.brdNo));
        // Put in this list by cancelFileDownloading while the board was writing. It counts as
        // updated, and the tick for the reset no longer matters.
        if (resetDropped_.contains(evt.brdNo)) {
            runReport_.made(item, 0);
            succeeded_ += tr("Info: board[%1:%2] was not reset: the run was cancelled while it wrote its firmware.\n")
                              .arg(runNum(evt.nodeNo), runNum(evt.brdNo));
        } else if (!resetCheck_->isChecked()) {
            runReport_.made(item, 0);
        } else {
            // The component by the type the run started with.
            runReport_.made(item, resetAndRegisterComponent(evt.nodeNo, nodeBoardResetComponent(evt.nodeNo, runBoardType_, evt.brdNo)),
                            [](int code) {
                                // A failed reset puts the board among the failures, so the text
                                // has to say that the firmware itself was written.
                                return tr("its firmware was updated, the reset failed: %1 please try again!").arg(errorText(code));
                            });
        }
    }
    boardEnded(evt.brdNo);
}

void RuvUpdateFirmwarteDlg::cancelTransfers(RuvWriteReport &report)
{
    // Walks over a copy, so the loop holds even if the list changes meanwhile.
    for (unsigned char board : QList<unsigned char>(runningBoards_)) {
        if (updatingBoards_.contains(board))
            continue;
        // A cancel that was taken does not remove the board: it stays in the run until its
        // transfer's end comes in, and cancelled_ tells that slot how to read the end.
        if (report.made(boardItem(runNode_, board), OAM_com_cancelfiletransfer(runNode_, board, runBoardType_)))
            cancelled_.append(board);
    }
}

// Cancels the transfers under way and drops the reset of boards already writing. Used by the
// button and by closeEvent.
void RuvUpdateFirmwarteDlg::cancelFileDownloading(bool)
{
    // The run ends when the cancelled transfers' ends come in; Start waits for it.
    RuvWriteReport report(RuvWriteReport::OnFailure::GoOn);
    report.setDoneText(tr("Cancelled: %1"));
    cancelTransfers(report);
    const QString cancelFailed = tr("Error: not every board's file transfer was cancelled!");
    // Returns with the button still enabled, so the operator can try the cancel again.
    if (!report.failures().isEmpty()) {
        report.tell(QString(), cancelFailed);
        return;
    }
    cancelButton_->setEnabled(false);
    // A board writing its firmware cannot be stopped: it finishes, never reset.
    QString writing;
    for (unsigned char board : std::as_const(updatingBoards_)) {
        // Boards told of before are skipped: closing the dialog after a cancel runs through here
        // again and would otherwise repeat the notice.
        if (resetDropped_.contains(board))
            continue;
        resetDropped_.append(board);
        writing += tr("Info: board[%1:%2] is already writing its firmware, which cannot be stopped: it will not be "
                      "reset.\n")
                       .arg(runNum(runNode_), runNum(board));
    }
    if (writing.isEmpty())
        return;
    // Closing the dialog also cancels: the message log keeps it then.
    if (closing_) {
        // A box would stand in the way of the closing window, so the notice goes to the main
        // window's log instead.
        if (OamMainWindow *window = mainWindow())
            window->appendMsgToModuleStateBrowser(writing.trimmed().toHtmlEscaped(), eventlines::kGoldenrod);
        return;
    }
    // Every cancel sent went (or none was needed): the outcome is what
    // cannot be stopped.
    if (report.anySent())
        report.tell(writing, cancelFailed);
    else
        RuvWriteReport::tellOne(0, QString(), writing);
}

// The library ends a board's run with the node's code when the node leaves
// the MC's node list; the dialog's own check of the model says the same.
void RuvUpdateFirmwarteDlg::collectRemoved(unsigned char board)
{
    // Only writes the failure down; taking the board off the lists is left to the callers.
    runReport_.failed(boardItem(runNode_, board),
                      tr("node[%1] was removed: the upgrade ended without an answer").arg(runNum(runNode_)));
}

// Asked at each tick of the timer. Without a device model nothing can be said about the node, and
// the run goes on.
void RuvUpdateFirmwarteDlg::endRunOfRemovedNode()
{
    OamMainWindow *window = mainWindow();
    if (!isRunning() || !window || !window->devManager || !window->devManager->nodeInfo ||
        window->devManager->nodeInfo->nodeSnapshot(runNode_).exist)
        return;
    // Each board still waited for gets its line before the lists are emptied, as finishRun reports
    // only what was recorded.
    for (unsigned char board : QList<unsigned char>(runningBoards_))
        collectRemoved(board);
    runningBoards_.clear();
    updatingBoards_.clear();
    finishRun();
}

void RuvUpdateFirmwarteDlg::timeFaceDrawer()
{
    // First, because it may end the run; the test after it then keeps a frame from being drawn
    // over the picture of the ended run.
    endRunOfRemovedNode();
    if (!isRunning())
        return;
    pauseStatusPolling();
    // After frame 7 frame_ is 8, and the next tick starts again at 0, so the animation never shows
    // picture 8.
    if (frame_ >= kFrames)
        frame_ = 0;
    animationLabel_->setPixmap(pictures_.at(frame_));
    ++frame_;
}

void RuvUpdateFirmwarteDlg::closeEvent(QCloseEvent *event)
{
    // Before the cancel, so that ends handled from now on are ignored by the slots.
    active_ = false;
    closing_ = true;
    cancelFileDownloading();
    closing_ = false;
    // The run is over for the dialog: ends that still come belong to no run
    // and start nothing, and the next exec finds the dialog idle.
    runningBoards_.clear();
    // From here on the same undoing as in finishRun, but without its picture and without telling
    // the report.
    updatingBoards_.clear();
    cancelButton_->setEnabled(false);
    startBlocked_ = false;
    startGate_->update();
    animationTimer_->stop();
    resumeStatusPolling();
    RuvDialog::closeEvent(event);
}

// ---- Image and server -------------------------------------------------------------

void RuvUpdateFirmwarteDlg::openFileBrowserDlg()
{
    const QString file = RuvFilePicker::openFile(this, tr("Open File"), firmwareImageFolder(), tr("Images (*.out;*.dwn)"));
    // Only the file's name is kept, not its folder: a pick of dsp.out in the image folder gives
    // dsp.out, the name the boards ask the server for. A picker left without a choice keeps the
    // old name.
    if (!file.isEmpty())
        imageEdit_->setText(QFileInfo(file).fileName());
}

void RuvUpdateFirmwarteDlg::startDefaultDorrick(bool)
{
    const std::optional<qint64> port = RuvNumberEdit::value(portEdit_);
    if (!port)
        return;
    // The server gets the address, port and account from the same fields the boards' requests use,
    // so the two match as long as the fields are not changed in between. It serves the folder in
    // which the file picker opens.
    ftpServer_->start(ipEdit_->text(), static_cast<int>(*port), userEdit_->text(), passwordEdit_->text(),
                      firmwareImageFolder());
}

/*
 * Carries out one upgrade run and logs it. start asks for a file transfer for each board except
 * the mother boards; the end of a transfer starts the firmware update, and the end of the update
 * starts the reset if the row asked for one. pendingList_ holds the boards still under way with
 * their stage, and pendingCheck, called after boards leave it, requests the mother boards once
 * nothing else is left and completes the run when the list is empty. finished_ turns Stop into
 * Close and is also set by a confirmed stop, while completed_ means that the final report was
 * written.
 */
#include "ruvupdatefirmwarewarndlg.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "maintenance/ruvupdatefirmwaremanagetablewidget.h"
#include "oameventprocessor.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvresetboardcontext.h"

namespace {

constexpr int kWarnTickMs = 1000;
constexpr int kWarnAsync = 0x8000;

QString warnNum(int value) { return QString::number(value); }

BRD_INFO boardOfEvent(const OAM_EVT_DATA &evt)
{
    BRD_INFO info;
    info.nodeNo = evt.nodeNo;
    info.brdNo = evt.brdNo;
    info.brdType = evt.brdType;
    return info;
}

bool sameBoard(const BRD_INFO &a, const OAM_EVT_DATA &evt)
{
    // Type, node and number must all agree; an event of another board type in the same place does
    // not match.
    return a.nodeNo == evt.nodeNo && a.brdNo == evt.brdNo && a.brdType == evt.brdType;
}

}  // namespace

RuvUpdateFirmwareWarnDlg::RuvUpdateFirmwareWarnDlg(QWidget *parent)
    : RuvDialog(parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                            Qt::WindowCloseButtonHint)
{
    setSizeGripEnabled(true);
    setMinimumSize(720, 640);
    logView_ = new QTextBrowser(this);
    timeFace_ = new QProgressBar(this);
    // The bar shows that the run is alive, not how far it has come: timeFaceDrawer moves it by one
    // step per tick and starts over.
    timeFace_->setRange(0, kFaceSteps);
    timeFace_->setTextVisible(false);
    timeFace_->setValue(0);
    stopButton_ = new QPushButton(this);
    stopButton_->setMaximumWidth(100);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(stopButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(logView_);
    layout->addWidget(timeFace_);
    layout->addLayout(buttons);

    faceTimer_ = new QTimer(this);
    faceTimer_->setInterval(kWarnTickMs);
    connect(stopButton_, &QPushButton::clicked, this, &RuvUpdateFirmwareWarnDlg::stopCurrentOperation);
    connect(faceTimer_, &QTimer::timeout, this, &RuvUpdateFirmwareWarnDlg::timeFaceDrawer);
    // Taken here and given back by releaseInstance in the destructor; the two calls must stay
    // paired.
    events_ = OamEventProcessor::instance();
    // The blocking connection makes the emitting thread wait until the slot returns, which keeps
    // the data pointer valid inside it. The signal must come from a thread other than this
    // window's, as Qt deadlocks when both are the same.
    connect(events_, &OamEventProcessor::RUV_EVT_FT_COM, this,
            &RuvUpdateFirmwareWarnDlg::RuvDownloadingFileCompleteEventProc, Qt::BlockingQueuedConnection);
    connect(events_, &OamEventProcessor::RUV_EVT_UPDATEFM_COM, this,
            &RuvUpdateFirmwareWarnDlg::RuvUpdateFirmwareCompleteEventProc, Qt::BlockingQueuedConnection);
    retranslateUi();
}

RuvUpdateFirmwareWarnDlg::~RuvUpdateFirmwareWarnDlg()
{
    // The connections go before the instance is released, as events_ must not be used after that.
    events_->disconnect(this);
    OamEventProcessor::releaseInstance();
    password_.fill('\0');
}

void RuvUpdateFirmwareWarnDlg::retranslateUi()
{
    setWindowTitle(tr("Upgrade Firmware..."));
    // Reads finished_, so code that changes the flag sets it first and then calls this.
    stopButton_->setText(finished_ ? tr("Close") : tr("Stop"));
}

void RuvUpdateFirmwareWarnDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

QString RuvUpdateFirmwareWarnDlg::boardLabel(const BRD_INFO &info) const { return upgradeBoardTypeName(info); }

QString RuvUpdateFirmwareWarnDlg::boardItem(const BRD_INFO &info) const
{
    // Gives "DSP[1:3]" for DSP board 3 of node 1, the name under which the report lists the board.
    return QStringLiteral("%1[%2:%3]").arg(boardLabel(info), warnNum(info.nodeNo), warnNum(info.brdNo));
}

void RuvUpdateFirmwareWarnDlg::appendLog(const QString &message, int flag)
{
    const QString colour = flag == -1 ? QStringLiteral("red") : QStringLiteral("blue");
    // Messages can contain error texts and board names, so they are escaped; a "<" in them would
    // otherwise be read as markup. Flag -1 gives red, other values blue.
    logView_->append(QStringLiteral("<font color=%1>%2</font>").arg(colour, message.toHtmlEscaped()));
}

QStringList RuvUpdateFirmwareWarnDlg::logLines() const
{
    QStringList lines = logView_->document()->toPlainText().split(QLatin1Char('\n'));
    // Splitting the text of an empty log gives one empty string, which would count as a line.
    if (lines.size() == 1 && lines.first().isEmpty())
        lines.clear();
    return lines;
}

// ---- A run ---------------------------------------------------------------------------

void RuvUpdateFirmwareWarnDlg::start(const QList<TABLE_BRD_INFO *> &rows, const QString &serverIp,
                                     const QString &serverPort, int ftMode, int protocol, const QString &localFile,
                                     const QString &userName, const QString &password, unsigned short mode)
{
    // The rows still belong to the table. The run works on copies of their board data, so later
    // edits in the list do not reach it.
    rows_ = rows;
    faceCount_ = 0;
    timeFace_->setValue(0);
    // Texts go to Telvord whole: one it finds too long is refused there
    // and gets its red line.
    serverIp_ = toConsole(serverIp);
    bool ok = false;
    // A port that is not a whole decimal number, such as an empty text or "21a", becomes 0.
    serverPort_ = serverPort.toInt(&ok, 10);
    if (!ok)
        serverPort_ = 0;
    ftMode_ = static_cast<unsigned char>(ftMode);
    protocol_ = static_cast<unsigned char>(protocol);
    localFile_ = toConsole(localFile);
    userName_ = toConsole(userName);
    // The old password is overwritten before the new one replaces it.
    password_.fill('\0');
    password_ = toConsole(password);
    callMode_ = mode;
    pendingList_.clear();
    runReport_ = RuvWriteReport(RuvWriteReport::OnFailure::GoOn);
    runReport_.setDoneText(tr("Firmware updated: %1"));
    // Cleared before the first request, because the run can complete inside this method when no
    // board gets its transfer started.
    finished_ = completed_ = motherBoardsRequested_ = false;
    pauseStatusPolling();

    QList<Entry> motherBoards;
    for (TABLE_BRD_INFO *row : rows_) {
        // The path is read from the table once, here; the transfer request takes the image name
        // from this copy.
        row->info.imageFile = row->path();
        Entry entry;
        entry.info = row->info;
        entry.reset = row->resetWanted();
        if (entry.info.brdType == BRD_TYPE_MB) {
            // Mother boards are held back until the other boards are done. They keep the stage an
            // Entry starts with, which has to be Waiting for pendingCheck to release them.
            motherBoards.append(entry);
            continue;
        }
        // requestTransfer has already logged and reported the refusal, so the board is simply left
        // out.
        if (!requestTransfer(entry.info))
            continue;  // no further part in the run
        entry.stage = Stage::Transfer;
        pendingList_.append(entry);
    }
    pendingList_.append(motherBoards);
    // Needed even though nothing has ended yet: a run of mother boards alone starts here, and a
    // run with no board left completes here.
    pendingCheck();
}

bool RuvUpdateFirmwareWarnDlg::requestTransfer(const BRD_INFO &info)
{
    const QString name = boardLabel(info);
    appendLog(tr("Info:%1[%2:%3] download file to flush.").arg(name, warnNum(info.nodeNo), warnNum(info.brdNo)), 0);
    // Kept in a variable so that the bytes live until the call returns; constData points into
    // them.
    const QByteArray image = toConsole(info.imageFile);
    const int result = OAM_com_filetransfer(info.nodeNo, info.brdNo, info.brdType, serverIp_.constData(), serverPort_,
                                            ftMode_, image.constData(), localFile_.constData(), userName_.constData(),
                                            password_.constData(), protocol_, callMode_);
    if (result == 0)
        return true;
    // Read straight after the failed call, before another Telvord call can replace the last error.
    const QString reason = errorText(OAM_sr_lasterr());
    appendLog(tr("Error:%1[%2:%3] failed to download file to flush. %4!")
                  .arg(name, warnNum(info.nodeNo), warnNum(info.brdNo), reason),
              -1);
    runReport_.made(boardItem(info), result, [](int code) { return tr("download file to flush failed: %1").arg(errorText(code)); });
    return false;
}

void RuvUpdateFirmwareWarnDlg::pendingCheck()
{
    // all_of is also true for an empty list, hence the separate test for emptiness below. One
    // board in Transfer or Update is enough to hold the mother boards back.
    const bool onlyWaiting = std::all_of(pendingList_.begin(), pendingList_.end(),
                                         [](const Entry &e) { return e.stage == Stage::Waiting; });
    if (!pendingList_.isEmpty() && onlyWaiting && !finished_ && !motherBoardsRequested_) {
        // Set before the requests, so that the mother boards are asked for once per run.
        motherBoardsRequested_ = true;
        for (int i = 0; i < pendingList_.size();) {
            if (requestTransfer(pendingList_.at(i).info)) {
                pendingList_[i].stage = Stage::Transfer;
                ++i;
            } else {
                // The index stays put after a removal: if the first of two mother boards is
                // refused, the second moves to index 0 and is requested next.
                pendingList_.removeAt(i);
            }
        }
    }
    // Not an else branch, because the loop above may have emptied the list when all its requests
    // were refused.
    if (pendingList_.isEmpty())
        completeRun();
}

void RuvUpdateFirmwareWarnDlg::completeRun()
{
    // The report is written once per run, whichever path empties the list first.
    if (completed_)
        return;
    completed_ = true;
    faceTimer_->stop();
    // Ends the pause begun in start. The timer is stopped before this, because each tick pauses
    // the polling again.
    resumeStatusPolling();
    const RuvWriteReport::Outcome told = runReport_.outcome(tr("Info: every board of this run was updated."),
                                                             tr("Error: the firmware was not updated on every board of this run!"));
    // The report can span several lines, and each becomes an entry of its own in the log.
    for (const QString &line : told.text.split(QLatin1Char('\n')))
        appendLog(line, told.kind == MsgBoxKind::Info ? 0 : -1);
    appendLog(tr("Upgrade complete..."), 0);
    faceCount_ = 0;
    timeFace_->setValue(0);
    // Set before retranslateUi, which then labels the button Close.
    finished_ = true;
    // No transfer is requested after this point, so the password is no longer needed.
    password_.fill('\0');
    retranslateUi();
}

int RuvUpdateFirmwareWarnDlg::entryForEvent(const OAM_EVT_DATA &evt, Stage stage)
{
    // The stage must match too: a second transfer event for a board already updating finds no
    // entry and cannot start its update again.
    for (int i = 0; i < pendingList_.size(); ++i)
        if (pendingList_.at(i).stage == stage && sameBoard(pendingList_.at(i).info, evt))
            return i;
    const BRD_INFO info = boardOfEvent(evt);
    const QString text = stage == Stage::Transfer
                             ? tr("Warning:%1[%2:%3] is not in this upgrade run: its file transfer ended, nothing "
                                  "is started for it.")
                             : tr("Warning:%1[%2:%3] is not in this upgrade run: its firmware update ended, nothing "
                                  "is started for it.");
    const QString name = boardLabel(info);
    // A type without a name is shown by its number, so the warning still tells which board it was.
    appendLog(text.arg(name.isEmpty() ? warnNum(evt.brdType) : name, warnNum(evt.nodeNo), warnNum(evt.brdNo)), 0);
    return -1;
}

void RuvUpdateFirmwareWarnDlg::RuvDownloadingFileCompleteEventProc(const OAM_EVT_DATA *data)
{
    if (!data)
        return;
    const OAM_EVT_DATA evt = *data;
    const int at = entryForEvent(evt, Stage::Transfer);
    if (at < 0)
        return;
    // A copy, because the entry is removed from the list further down.
    const BRD_INFO info = pendingList_.at(at).info;
    const QString name = boardLabel(info);
    if (evt.result != 0) {
        // The cancelled mark goes along, so the text can take the operator's stop into account as
        // well as the result code.
        const QString reason = transferEndText(evt.result, pendingList_.at(at).cancelled);
        appendLog(tr("Error:%1[%2:%3] failed to download file to flush. %4!")
                      .arg(name, warnNum(info.nodeNo), warnNum(info.brdNo), reason),
                  -1);
        runReport_.failed(boardItem(info), tr("download file to flush failed: %1").arg(reason));
    } else if (pendingList_.at(at).stopped) {
        // The file arrived before the stop took hold: the operator stopped the run, so nothing is written.
        appendLog(tr("Info:%1[%2:%3] received its file before the stop: its firmware was not updated.")
                      .arg(name, warnNum(info.nodeNo), warnNum(info.brdNo)),
                  0);
        runReport_.notTried(boardItem(info));
    } else {
        // The file name is the one given to the transfer as its local file. A result of 0 means
        // that the update was accepted; its outcome comes later through
        // RuvUpdateFirmwareCompleteEventProc.
        const int result = OAM_com_updatefirmware(info.nodeNo, info.brdNo, info.brdType, localFile_.constData(), kWarnAsync);
        if (result == 0) {
            pendingList_[at].stage = Stage::Update;  // its update's end takes it off
            return;
        }
        appendLog(tr("Error:%1[%2:%3] failed to update firmware. %4!")
                      .arg(name, warnNum(info.nodeNo), warnNum(info.brdNo), errorText(OAM_sr_lasterr())),
                  -1);
        runReport_.made(boardItem(info), result, [](int code) { return tr("update firmware failed: %1").arg(errorText(code)); });
    }
    // Reached by a failed transfer, a stopped board and a refused update. The board leaves the run
    // here, which may release the mother boards or complete the run.
    pendingList_.removeAt(at);
    pendingCheck();
}

void RuvUpdateFirmwareWarnDlg::RuvUpdateFirmwareCompleteEventProc(const OAM_EVT_DATA *data)
{
    if (!data)
        return;
    const OAM_EVT_DATA evt = *data;
    const int at = entryForEvent(evt, Stage::Update);
    if (at < 0)
        return;
    // Taken off the list by value, since the board is done whatever the result and its reset
    // choice is still needed below.
    const Entry entry = pendingList_.takeAt(at);
    const BRD_INFO &info = entry.info;
    const QString name = boardLabel(info);
    if (evt.result != 0) {
        appendLog(tr("Error:%1[%2:%3] failed to update firmware. %4!")
                      .arg(name, warnNum(info.nodeNo), warnNum(info.brdNo), errorText(evt.result)),
                  -1);
        runReport_.failed(boardItem(info), tr("update firmware failed: %1").arg(errorText(evt.result)));
    } else {
        appendLog(tr("Info:%1[%2:%3] update firmware successful!").arg(name, warnNum(info.nodeNo), warnNum(info.brdNo)), 0);
        // A row without "Reset after upgrade" counts as a reset that returned 0, so it is reported
        // the same way as a successful one.
        const int reset =
            entry.reset ? resetAndRegisterComponent(info.nodeNo, nodeBoardResetComponent(info.nodeNo, info.brdType, info.brdNo)) : 0;
        if (reset != 0)
            appendLog(tr("Error:%1[%2:%3] failed to reset.%4 please try again!")
                          .arg(name, warnNum(info.nodeNo), warnNum(info.brdNo), errorText(OAM_sr_lasterr())),
                      -1);
        // A failed reset is passed to the report with a text saying that the firmware itself was
        // updated.
        runReport_.made(boardItem(info), reset, [](int code) {
            return tr("its firmware was updated, the reset failed: %1 please try again!").arg(errorText(code));
        });
    }
    pendingCheck();
}

// ---- Face, Stop, close ------------------------------------------------------------------

int RuvUpdateFirmwareWarnDlg::exec()
{
    faceCount_ = 0;
    timeFace_->setValue(0);
    // If all requests were refused, start has already completed the run and resumed the polling.
    // Ticks from a timer started now would pause it again.
    if (!completed_)
        faceTimer_->start();
    return RuvDialog::exec();
}

void RuvUpdateFirmwareWarnDlg::timeFaceDrawer()
{
    // The pause is renewed on each tick for as long as the run goes on.
    pauseStatusPolling();
    // Counts from 0 up to kFaceSteps; the tick after the full bar sets it back to 0.
    faceCount_ = faceCount_ < kFaceSteps ? faceCount_ + 1 : 0;
    timeFace_->setValue(faceCount_);
}

bool RuvUpdateFirmwareWarnDlg::confirmStop()
{
    // Events are still handled while the question is open, so boards can leave the list before the
    // answer is given.
    if (warningMsgBoxText(tr("Warning: Stop the current operation?")) != QMessageBox::Ok)
        return false;
    if (finished_)
        return true;  // the run ended while the question was open
    // Only what the run started is cancelled; the mother boards it never
    // requested are left out of it.
    for (int i = 0; i < pendingList_.size();) {
        const Entry &e = pendingList_.at(i);
        if (e.stage == Stage::Waiting) {
            // e refers into the list, so it is used before the removal. The next entry moves to
            // the same index, hence no step forward.
            runReport_.notTried(boardItem(e.info));
            pendingList_.removeAt(i);
            continue;
        }
        if (e.stage == Stage::Transfer) {
            const bool cancelled = OAM_com_cancelfiletransfer(e.info.nodeNo, e.info.brdNo, e.info.brdType) == 0;
            if (!cancelled)
                appendLog(tr("Error:%1[%2:%3] failed to cancel its file transfer. %4!")
                              .arg(boardLabel(e.info), warnNum(e.info.nodeNo), warnNum(e.info.brdNo),
                                   errorText(OAM_sr_lasterr())),
                          -1);
            pendingList_[i].cancelled = cancelled;
            // Set even when the cancel failed: if the file arrives after all, the end of the
            // transfer finds this mark and no update is started.
            pendingList_[i].stopped = true;
        }
        // Boards in Transfer and Update stay listed until their end event comes. An update already
        // started is not interrupted, and its reset still follows if wanted.
        ++i;
    }
    // Set before pendingCheck, which requests nothing more once the run is finished. With nothing
    // left in the list it completes the run at once; otherwise the last end event does.
    finished_ = true;
    retranslateUi();
    pendingCheck();
    return true;
}

bool RuvUpdateFirmwareWarnDlg::stopCurrentOperation()
{
    // The same button serves as Close once the run has ended or was stopped. False is returned
    // when the operator declines the stop.
    if (finished_) {
        close();
        return true;
    }
    return confirmStop();
}

void RuvUpdateFirmwareWarnDlg::closeEvent(QCloseEvent *event)
{
    // Closing a running upgrade asks the same question as Stop; a finished or stopped one closes
    // without asking.
    if (!finished_ && !confirmStop()) {
        event->ignore();  // the run goes on
        return;
    }
    // Repeated here because after a stop the window can close while transfers or updates are still
    // outstanding, before completeRun has stopped the timer and resumed the polling.
    faceTimer_->stop();
    resumeStatusPolling();
    RuvDialog::closeEvent(event);
}

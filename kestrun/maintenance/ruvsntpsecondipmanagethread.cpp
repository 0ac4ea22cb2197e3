/*
 * Writes SNTP, second-port or gateway values to a list of boards on a worker thread, and shows the
 * result lines in a modal progress window. setParameters has to come before the thread starts;
 * run() then picks one setter by mode and feeds it the rows one by one. Each setter gathers its
 * outcome in the shared report and emits a line flagged by result, which the window colours,
 * counts and appends. Stopping is cooperative: a flag is looked at between rows, and the window
 * may close only after the End line has told it that the run is over.
 */
#include "ruvsntpsecondipmanagethread.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstring>
#include <ctime>

#include <telvord.h>

#include "ruv.h"
#include "widgets/pinghost.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvwritehold.h"

// ---- the worker ------------------------------------------------------------------

RuvSntpSecondipManageThread::RuvSntpSecondipManageThread(QObject *parent) : QThread(parent) {}

// Blocks until run() has returned. A call to a board that is under way is not interrupted, so
// destruction can last as long as that call does.
RuvSntpSecondipManageThread::~RuvSntpSecondipManageThread()
{
    stop_.store(true);
    wait();
}

// Call only while the thread is not running: run() reads these members without a lock. The report
// starts empty for each run and any earlier hold is dropped, so a hold for this run has to be set
// after this call.
void RuvSntpSecondipManageThread::setParameters(const QList<RuvSntpWorkRow> &rows, int workMode, bool forcedFlg)
{
    rows_ = rows;
    workMode_ = workMode;
    forced_ = forcedFlg;
    logFlag_ = static_cast<unsigned char>(log2FileFlag);
    report_ = RuvWriteReport(RuvWriteReport::OnFailure::GoOn);
    hold_.reset();
}

namespace {

// A board as the lines name it.
QString boardItem(const RuvSntpWorkRow &row)
{
    return QStringLiteral("[%1:N=%2:B=%3]").arg(row.typeName, QString::number(row.nodeNo), QString::number(row.brdNo));
}

}  // namespace

// Which board types the current mode applies to: Net2 is for all but PRI and SS7, Gateway for M3G
// and XOIP alone, SNTP for every type. run() asks it too, so that boards the mode would skip
// anyway are not listed as not tried after a stop.
bool RuvSntpSecondipManageThread::takes(const RuvSntpWorkRow &row) const
{
    switch (workMode_) {
    case Net2: return row.brdType != BRD_TYPE_PRI && row.brdType != BRD_TYPE_SS7;
    case Gateway: return row.brdType == BRD_TYPE_M3G || row.brdType == BRD_TYPE_XOIP;
    default: return true;
    }
}

// Records the result of a board call and emits its line. Both texts come in untranslated, marked
// by QT_TR_NOOP at the caller, and are translated here. Call it straight after the board call on
// the same thread, since another call in between could replace the error it reads.
void RuvSntpSecondipManageThread::report(int rc, const char *success, const char *failure,
                                         const RuvSntpWorkRow &row)
{
    const QString node = QString::number(row.nodeNo);
    const QString board = QString::number(row.brdNo);
    if (report_.made(boardItem(row), rc)) {
        emit sendCurrentMessage(tr(success).arg(row.typeName, node, board), Succeeded);
        return;
    }
    // A call the gate left out gets no line of its own, so the progress bar does not count it
    // either.
    if (RuvMcGate::lastCallLeftOut())
        return;
    // The reason is this thread's last error, its text this thread's own.
    const int error = OAM_sr_lasterr();
    lastError_.store(error);
    emit sendCurrentMessage(tr(failure).arg(row.typeName, node, board, errorText(error)), Failed);
}

// Fails a row without a set call to the board. The window gets the full line, the report the short
// reason; lastError_ stays as it was, because no board error belongs to this failure.
void RuvSntpSecondipManageThread::refuse(const RuvSntpWorkRow &row, const QString &line, const QString &reason)
{
    report_.failed(boardItem(row), reason);
    emit sendCurrentMessage(line, Failed);
}

bool RuvSntpSecondipManageThread::wasRead(const RuvSntpWorkRow &row)
{
    if (row.read)
        return true;
    refuse(row,
           tr("Error:[%1:N=%2:B=%3] its values could not be read: nothing is set!")
               .arg(row.typeName, QString::number(row.nodeNo), QString::number(row.brdNo)),
           tr("its values could not be read"));
    return false;
}

// True once the report has stopped the run. The row is then noted as not tried and no line is
// emitted for it.
bool RuvSntpSecondipManageThread::leftOut(const RuvSntpWorkRow &row)
{
    if (!report_.stopped())
        return false;
    report_.notTried(boardItem(row));
    return true;
}

void RuvSntpSecondipManageThread::setSntp(const RuvSntpWorkRow &row)
{
    // leftOut goes first: after the run has stopped, a row with unread values must count as not
    // tried, not as failed.
    if (leftOut(row) || !wasRead(row))
        return;
    // Only an interval the row shows whole is sent: an empty cell (its read
    // failed) or one that is no number goes nowhere.
    QString text = row.sntpInterval;
    int at = 0;
    if (RuvRangeValidator(0, kMaxSntpInterval).validate(text, at) != QValidator::Acceptable) {
        refuse(row,
               tr("Error:[%1:N=%2:B=%3] the SNTP interval is no whole number of 0 to %4!")
                   .arg(row.typeName, QString::number(row.nodeNo), QString::number(row.brdNo),
                        QString::number(kMaxSntpInterval)),
               tr("the SNTP interval is no whole number of 0 to %1").arg(kMaxSntpInterval));
        return;
    }
    // The range check above has already bounded the value, so the narrowing works on a number no
    // larger than kMaxSntpInterval.
    const auto interval = static_cast<uint>(text.toULongLong());
    const int rc = OAM_com_setsntpparm(row.nodeNo, row.brdNo, row.brdType, toConsole(row.sntpIp).constData(),
                                       interval);
    report(rc, QT_TR_NOOP("Info:[%1:N=%2:B=%3] success to setting sntp parameters!"),
           QT_TR_NOOP("Error:[%1:N=%2:B=%3] failed to setting sntp parameters. [%4]!"), row);
}

void RuvSntpSecondipManageThread::setNet2(const RuvSntpWorkRow &row)
{
    // takes goes first, so a board without this setting leaves neither a line nor an entry in the
    // report.
    if (!takes(row) || leftOut(row) || !wasRead(row))
        return;
    char wanted[32] = {};
    char current[32] = {};
    char currentMask[32] = {};
    // A failed read leaves both empty: any answering address then differs.
    OAM_com_getnet2cfg(row.nodeNo, row.brdNo, row.brdType, current, currentMask, logFlag_);
    current[sizeof current - 1] = '\0';
    // An over-long text is held cut to the field; the setting refuses it.
    copyToField(wanted, sizeof wanted, row.net2Ip);
    // Blanks and tabs are trimmed from both copies, or a stray blank would make the board's own
    // address look like a different one.
    for (int ch : {' ', '\t'}) {
        trimChar(wanted, ch);
        trimChar(current, ch);
    }
    // An answering address is refused only if it is not the board's own. A board at A that is set
    // to A again answers the ping itself and passes; set to B while B answers, it is refused. The
    // ping comes first in the test, so every unforced row pays for one, even with its address
    // unchanged. A forced run skips the ping.
    if (!forced_ && pingWithPinger(wanted) == 0 && std::strcmp(wanted, current) != 0) {
        refuse(row,
               tr("Error:[%1:N=%2:B=%3] set second net interface failure, ip address has exist!")
                   .arg(row.typeName, QString::number(row.nodeNo), QString::number(row.brdNo)),
               tr("the address answers a ping: it is in use"));
        return;
    }
    const int rc = OAM_com_setnet2cfg(row.nodeNo, row.brdNo, row.brdType, toConsole(row.net2Ip).constData(),
                                      toConsole(row.net2Netmask).constData());
    report(rc, QT_TR_NOOP("Info:[%1:N=%2:B=%3] success to setting second net interface parameters!"),
           QT_TR_NOOP("Error:[%1:N=%2:B=%3] failed to setting second net interface parameters [%4]!"), row);
}

void RuvSntpSecondipManageThread::setGateway(const RuvSntpWorkRow &row)
{
    // takes also guards the choice of call below: whatever is not M3G is sent to the XOIP call, so
    // no other type may get past this line.
    if (!takes(row) || leftOut(row) || !wasRead(row))
        return;
    BRD_VALUE board{};
    board.nodeno = row.nodeNo;
    board.brdno = row.brdNo;
    const QByteArray gateway = toConsole(row.gateway);
    const int rc = row.brdType == BRD_TYPE_M3G ? OAM_m3g_setgw(board, gateway.constData())
                                               : OAM_xoip_setgw(board, gateway.constData());
    report(rc, QT_TR_NOOP("Info:[%1:N=%2:B=%3] success set gateway !"),
           QT_TR_NOOP("Error:[%1:N=%2:B=%3] failed set gateway [%4]!"), row);
}

void RuvSntpSecondipManageThread::run()
{
    void (RuvSntpSecondipManageThread::*work)(const RuvSntpWorkRow &) = nullptr;
    const char *end = nullptr;
    switch (workMode_) {
    case Sntp:
        work = &RuvSntpSecondipManageThread::setSntp;
        end = QT_TR_NOOP("Setting SNTP Stop!");
        break;
    case Net2:
        work = &RuvSntpSecondipManageThread::setNet2;
        end = QT_TR_NOOP("Setting Net2 Stop!");
        break;
    case Gateway:
        work = &RuvSntpSecondipManageThread::setGateway;
        end = QT_TR_NOOP("Setting Gateway Stop!");
        break;
    // End is sent here as well; without it the window would never count the run as finished and
    // would go on asking before it closes.
    default: emit sendCurrentMessage(tr("Error: Stop!"), End); return;
    }
    {
        // One pass: a silent MC costs the run one time-out; the rows after
        // it are not tried. A stop takes effect between rows.
        RuvMcPass pass(RuvMcGate::Kind::Operator);
        // Made inside the run's pass: it holds the writes of this run.
        std::optional<RuvWriteHold> hold;
        // Declared after the pass, the hold is released before it. Both are gone before the
        // closing lines are emitted.
        if (hold_)
            hold.emplace(*hold_);
        for (const RuvSntpWorkRow &row : std::as_const(rows_)) {
            // The loop goes on after a stop so that the remaining rows are noted. With five rows
            // and a stop during the second, the second is completed and rows three to five are
            // listed as not tried. cut_ is set only if a row was still left when the stop was
            // seen.
            if (stop_.load()) {
                cut_.store(true);
                if (takes(row))
                    report_.notTried(boardItem(row));
                continue;
            }
            (this->*work)(row);
        }
    }
    // Each board said how it went; a run that was no whole success ends
    // with what was set, what failed and what was not tried.
    if (!report_.succeeded())
        emit sendCurrentMessage(report_.outcome(QString(), tr("Error: not every board was set!")).text, Told);
    // Must stay the last line sent, after the outcome: the window turns its button to Close on it.
    emit sendCurrentMessage(tr(end), End);
}

// ---- the progress window ------------------------------------------------------------

RuvProgressWarnDlg::RuvProgressWarnDlg(QWidget *parent)
    : RuvDialog(parent, Qt::Dialog | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                            Qt::WindowCloseButtonHint)
{
    setSizeGripEnabled(true);
    setMinimumSize(720, 640);
    view_ = new QTextBrowser(this);
    bar_ = new QProgressBar(this);
    // A range of 0 to 0 shows a busy bar until setProgressRange gives the number of lines to
    // expect.
    bar_->setRange(0, 0);
    bar_->setValue(0);
    button_ = new QPushButton(this);
    button_->setMaximumWidth(100);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(button_);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(bar_);
    layout->addLayout(buttons);
    connect(button_, &QPushButton::clicked, this, &RuvProgressWarnDlg::stopBtnSlot);
    retranslateUi();
}

void RuvProgressWarnDlg::retranslateUi()
{
    // The button says what it does now.
    button_->setText(finishedFlg_ ? tr("Close") : tr("Stop"));
}

void RuvProgressWarnDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    RuvDialog::changeEvent(event);
}

// The count should match the Succeeded and Failed lines expected, as only those move the bar. The
// value is set again so that lines counted before this call are kept.
void RuvProgressWarnDlg::setProgressRange(int count)
{
    range_ = count;
    bar_->setRange(0, count);
    bar_->setValue(progressCount_);
}

int RuvProgressWarnDlg::exec(const QString &title)
{
    setWindowTitle(title);
    return QDialog::exec();
}

// The message is escaped before its line breaks become tags; the other way round the tags would
// show as text. The time stamp holds markup of its own and is therefore left unescaped.
void RuvProgressWarnDlg::updateWarnInfo(const QString &msg, int msgFlg)
{
    char stamp[256] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "[%m/%d/%Y &nbsp;&nbsp;&nbsp; %H:%M:%S]  ", &local);
    // The sign of the flag picks the colour: positive is blue, negative red, and zero keeps the
    // default.
    const char *font = msgFlg >= 1 ? "<font color=blue>" : msgFlg < 0 ? "<font color=red>" : "<font>";
    // The line may carry an MC's reason: shown as text, never as markup.
    const QString line = QLatin1String(font) + QLatin1String(stamp) +
                         msg.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")) +
                         QLatin1String("</font>");
    // Board lines are counted; the end line and the run's outcome are not.
    if (msgFlg == RuvSntpSecondipManageThread::Succeeded || msgFlg == RuvSntpSecondipManageThread::Failed) {
        ++progressCount_;
        bar_->setValue(progressCount_);
    } else if (msgFlg == RuvSntpSecondipManageThread::End) {
        finishedFlg_ = true;
        retranslateUi();
    }
    view_->append(line);
    // Carries out a close that was confirmed during the run. finishedFlg_ has to be set before
    // this, or closeEvent would put its question again.
    if (msgFlg == 0 && closeRequested_)
        close();
}

// During a run the button only asks for the stop; the window stays open to show the lines still to
// come.
void RuvProgressWarnDlg::stopBtnSlot()
{
    if (finishedFlg_)
        close();
    else
        emit stopMyThread();
}

// An unfinished run is never closed over: the event is ignored, and a confirmed close is left to
// updateWarnInfo. The question runs its own event loop, in which lines can still arrive, so
// finishedFlg_ is tested again after it.
void RuvProgressWarnDlg::closeEvent(QCloseEvent *event)
{
    if (finishedFlg_) {
        RuvDialog::closeEvent(event);
        return;
    }
    const bool stop = warningMsgBoxText(tr("Warning: Stop the current operation?")) == QMessageBox::Ok;
    if (finishedFlg_) {
        // The run ended while the question was open: nothing is left to
        // stop, and OK closes the window as it was asked to.
        if (stop)
            RuvDialog::closeEvent(event);
        else
            event->ignore();
        return;
    }
    if (stop) {
        emit stopMyThread();
        closeRequested_ = true;
    }
    view_->append(tr("Window Closing..."));
    event->ignore();
}

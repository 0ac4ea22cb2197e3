#include "ruvsiptrunksetconfigdlg.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "oameventprocessor.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "ruvsipformfields.h"
#include "sipconfigrecords.h"
#include "widgets/ruvawaitedanswers.h"
#include "widgets/ruvlineeditdelegate.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"

namespace {

const char *const kColumnTitles[RuvSipTrunkSetConfigDlg::kColumns] = {
    QT_TRANSLATE_NOOP("RuvSipTrunkSetConfigDlg", "IP address"),
    QT_TRANSLATE_NOOP("RuvSipTrunkSetConfigDlg", "Mask"),
    QT_TRANSLATE_NOOP("RuvSipTrunkSetConfigDlg", "Total chans"),
};

constexpr qint64 kMaxChans = 4294967295;  // TotalChans is 32 bits

}  // namespace

RuvSipTrunkSetConfigDlg::RuvSipTrunkSetConfigDlg(QWidget *parent) : RuvDialog(parent), timer_(this)
{
    setParent(mainWindowParent(), Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    if (OamMainWindow *window = mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &RuvDialog::closeDiscarding);
    setSizeGripEnabled(true);
    setMinimumSize(530, 670);

    table_ = new QTableWidget(kRows, kColumns, this);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // IP and mask go into 32-byte fields, the channels into 32 bits.
    auto *limit = new RuvLineEditDelegate([](QLineEdit *edit) { edit->setMaxLength(kSipFieldMaxChars); }, table_);
    table_->setItemDelegateForColumn(0, limit);
    table_->setItemDelegateForColumn(1, limit);
    table_->setItemDelegateForColumn(
        2, new RuvLineEditDelegate([](QLineEdit *edit) { RuvNumberEdit::limit(edit, 0, kMaxChans); }, table_));
    for (int c = 0; c < kColumns; ++c) {
        table_->setColumnWidth(c, 150);
        headerItems_.append(new QTableWidgetItem);
        table_->setHorizontalHeaderItem(c, headerItems_.last());
    }
    for (int r = 0; r < kRows; ++r) {
        table_->setRowHeight(r, 20);
        for (int c = 0; c < kColumns; ++c)
            table_->setItem(r, c, new QTableWidgetItem);
    }
    deleteButton_ = new QPushButton(this);
    setButton_ = new QPushButton(this);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(deleteButton_);
    buttons->addStretch();
    buttons->addWidget(setButton_);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addLayout(buttons);

    events_ = OamEventProcessor::instance();
    connect(deleteButton_, &QPushButton::clicked, this, &RuvSipTrunkSetConfigDlg::deleteButtonProc);
    connect(events_, &OamEventProcessor::RUV_EVT_COM_SET_SIP_TRUNK, this, &RuvSipTrunkSetConfigDlg::setSipTrunkEventProc,
            Qt::BlockingQueuedConnection);
    connect(events_, &OamEventProcessor::RUV_EVT_COM_GET_SIP_TRUNK, this, &RuvSipTrunkSetConfigDlg::getSipTrunkEventProc,
            Qt::BlockingQueuedConnection);
    connect(setButton_, &QPushButton::clicked, this, &RuvSipTrunkSetConfigDlg::setButtonProc);
    connect(table_, &QTableWidget::itemChanged, this, [this] {
        if (!filling_)
            ++edits_;
    });
    connect(&timer_, &QTimer::timeout, this, &RuvSipTrunkSetConfigDlg::MyTimerOutProc);
    // Set waits for a read, and for a whole count in a channels cell being typed.
    setGate_ = new RuvSetGate(setButton_, {}, this);
    setGate_->setCondition([this] { return read_; });
    setGate_->addTable(table_);
    setRead(false);
    answers_ = new RuvAwaitedAnswers(this);
    setTimer_.setSingleShot(true);
    setTimer_.setInterval(kAnswerTimeoutMs);
    connect(&setTimer_, &QTimer::timeout, this, [this] {
        // Said once here: the answers that may still come show nothing.
        answers_->giveUp(EVT_COM_SETTRUNKGRP_CFG);
        errorMsgBoxText(failureText(QT_TR_NOOP("Error:Set sip[%1.%2] trunk config failed!"), OAM_ERR_TIMEOUT));
    });
    retranslateUi();
}

RuvSipTrunkSetConfigDlg::~RuvSipTrunkSetConfigDlg()
{
    timer_.stop();
    setTimer_.stop();
    OamEventProcessor::releaseInstance();
}

QString RuvSipTrunkSetConfigDlg::boardText(const char *text) const
{
    return tr(text).arg(QString::number(nodeNo_), QString::number(brdNo_));
}

QString RuvSipTrunkSetConfigDlg::failureText(const char *text, int code) const
{
    QString out = boardText(text);
    if (!out.endsWith(QLatin1Char('\n')))
        out += QLatin1Char('\n');
    return out + errorText(code);
}

void RuvSipTrunkSetConfigDlg::setRead(bool read)
{
    read_ = read;
    setGate_->update();
    deleteButton_->setEnabled(read);
}

void RuvSipTrunkSetConfigDlg::forgetRows()
{
    setRead(false);
    filling_ = true;
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kColumns; ++c)
            table_->item(r, c)->setText(QString());
    filling_ = false;
    savedEdits_ = edits_;
}

void RuvSipTrunkSetConfigDlg::loadSipTrunkConfig(int nodeNo, int brdNo, int brdType)
{
    if (shown_ && holdsUnsaved() &&
        warningMsgBoxText(tr("Warning: the window holds input that is not saved. Read the board's list again and "
                             "discard it?")) != QMessageBox::Ok) {
        raise();
        activateWindow();
        return;
    }
    nodeNo_ = nodeNo;
    brdNo_ = brdNo;
    brdType_ = brdType;
    forgetRows();
    // A read of before (another board's, or one unanswered) is no longer
    // waited for: the table shows this one's.
    answers_->giveUp(EVT_COM_GETTRUNKGRP_CFG);
    // The list's fill, counted when sent: a failed answer takes it back.
    int sent = 0;
    reads_.fill([&] {
        sent = OAM_com_gettrunkgrp(static_cast<unsigned char>(nodeNo_), static_cast<unsigned char>(brdNo_),
                                   static_cast<unsigned char>(brdType_), &record_, 0x8000, 0,
                                   static_cast<unsigned char>(log2FileFlag));
        return sent == 0;
    });
    if (sent != 0) {
        errorMsgBoxText(failureText(QT_TR_NOOP("Error:Get sip[%1.%2] trunk config failed!"), OAM_sr_lasterr()));
        setWindowTitle(boardText(QT_TR_NOOP("Set Sip[%1.%2] Turnk Config")));
        show();
        return;
    }
    answers_->await(EVT_COM_GETTRUNKGRP_CFG, nodeNo_, brdNo_, brdType_);
    timer_.start(kAnswerTimeoutMs);
}

int RuvSipTrunkSetConfigDlg::show()
{
    shown_ = true;
    timer_.stop();
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 120);
    QDialog::show();
    return 0;
}

void RuvSipTrunkSetConfigDlg::MyTimerOutProc()
{
    // The read was answered meanwhile (the window shows it), or given up.
    if (answers_->awaiting(EVT_COM_GETTRUNKGRP_CFG) == 0) {
        timer_.stop();
        return;
    }
    // Told now: the answer that may still come (LinkLost at a link loss
    // among others) shows nothing.
    answers_->giveUp(EVT_COM_GETTRUNKGRP_CFG);
    setWindowTitle(boardText(QT_TR_NOOP("Set Sip[%1.%2] Turnk Config")));
    show();
    errorMsgBoxText(failureText(QT_TR_NOOP("Error:Get sip[%1.%2] trunk config failed!"), OAM_ERR_TIMEOUT));
}

void RuvSipTrunkSetConfigDlg::mouseReleaseEvent(QMouseEvent *event) { QWidget::mouseReleaseEvent(event); }

void RuvSipTrunkSetConfigDlg::closeEvent(QCloseEvent *event)
{
    if (!closeConfirmed(event))
        return;
    savedEdits_ = edits_;  // dropped: a later close has nothing to ask about
    shown_ = false;
    timer_.stop();
    // Gone: nothing more of its requests shows (the answers' wait ends with
    // the close too).
    setTimer_.stop();
    QDialog::closeEvent(event);
}

bool RuvSipTrunkSetConfigDlg::isOwnEvent(const OAM_EVT_DATA *evtData) const
{
    return evtData && evtData->nodeNo == nodeNo_ && evtData->brdNo == brdNo_ && evtData->brdType == brdType_;
}

void RuvSipTrunkSetConfigDlg::getSipTrunkEventProc(const OAM_EVT_DATA *evtData)
{
    if (!isOwnEvent(evtData) || !answers_->take(EVT_COM_GETTRUNKGRP_CFG, evtData))
        return;
    const auto *grp = static_cast<const SIP_TRUNK_GRP *>(evtData->payload);
    if (evtData->result != 0 || !grp) {
        forgetRows();
        reads_.forget();
        setWindowTitle(boardText(QT_TR_NOOP("Set Sip[%1.%2] Turnk Config")));
        show();
        // The event thread waits for this slot: the box comes after it returns.
        postMsgBoxText(MsgBoxKind::Error, failureText(QT_TR_NOOP("Error:Get sip[%1.%2] trunk config failed!"),
                                                      evtData->result != 0 ? evtData->result : OAM_ERR_MSGTYPE));
        return;
    }
    {
        // The table has 29 rows; a larger count fills them all.
        const int rows = std::min<int>(grp->nNum, kRows);
        filling_ = true;
        for (int r = 0; r < kRows; ++r) {
            const SIP_TRUNK_ITEM &item = grp->items[r];
            const bool used = r < rows;
            table_->item(r, 0)->setText(used ? fromConsoleField(item.IP, sizeof(item.IP)) : QString());
            table_->item(r, 1)->setText(used ? fromConsoleField(item.Mask, sizeof(item.Mask)) : QString());
            table_->item(r, 2)->setText(used ? QString::number(item.TotalChans) : QString());
        }
        filling_ = false;
        savedEdits_ = edits_;
    }
    setRead(true);
    setWindowTitle(boardText(QT_TR_NOOP("Set Sip[%1.%2] Turnk Config")));
    show();
}

void RuvSipTrunkSetConfigDlg::setButtonProc()
{
    if (!read_)
        return;
    // The cell being typed is sent as it shows, or nothing is.
    if (!RuvLineEditDelegate::commitEditing(table_)) {
        errorMsgBoxText(tr("Error: row %1's total channels must be a number from 0 to %2 !")
                            .arg(QString::number(table_->currentRow() + 1), QString::number(kMaxChans)));
        return;
    }
    SIP_TRUNK_GRP next{};
    for (int r = 0; r < kRows; ++r) {
        SIP_TRUNK_ITEM &item = next.items[r];
        copyToField(item.IP, sizeof(item.IP), table_->item(r, 0)->text());
        copyToField(item.Mask, sizeof(item.Mask), table_->item(r, 1)->text());
        if (item.IP[0] == '\0' || item.Mask[0] == '\0')
            break;
        // A row that is sent carries a whole number of channels, never 0 for none.
        bool whole = false;
        const qulonglong chans = table_->item(r, 2)->text().toULongLong(&whole, 10);
        if (!whole || chans > kMaxChans) {
            errorMsgBoxText(tr("Error: row %1's total channels must be a number from 0 to %2 !")
                                .arg(QString::number(r + 1), QString::number(kMaxChans)));
            return;
        }
        item.TotalChans = static_cast<uint32_t>(chans);
        ++next.nNum;
    }
    record_ = next;
    // Held to the list's read: a board changed since is not written.
    const RuvWriteHold hold(reads_);
    const int sent = OAM_com_settrunkgrp(static_cast<unsigned char>(nodeNo_), static_cast<unsigned char>(brdNo_),
                                         static_cast<unsigned char>(brdType_), &record_, 0x8000, 0);
    if (sent != 0) {
        errorMsgBoxText(failureText(QT_TR_NOOP("Error:Set sip[%1.%2] trunk config failed!\n"), OAM_sr_lasterr()));
        return;
    }
    answers_->await(EVT_COM_SETTRUNKGRP_CFG, nodeNo_, brdNo_, brdType_);
    sentEdits_ = edits_;
    setTimer_.start();
}

// The event thread waits for this slot: the box comes after it returns.
void RuvSipTrunkSetConfigDlg::setSipTrunkEventProc(const OAM_EVT_DATA *evtData)
{
    if (!isOwnEvent(evtData) || !answers_->take(EVT_COM_SETTRUNKGRP_CFG, evtData))
        return;
    // The time-out runs on for a later Set still unanswered.
    const bool last = answers_->awaiting(EVT_COM_SETTRUNKGRP_CFG) == 0;
    if (last)
        setTimer_.stop();
    if (evtData->result != 0) {
        postMsgBoxText(MsgBoxKind::Error,
                       failureText(QT_TR_NOOP("Error:Set sip[%1.%2] trunk config failed!"), evtData->result));
        return;
    }
    // With a later Set still out, what it sent is not known to be saved.
    if (last)
        savedEdits_ = sentEdits_;
    postMsgBoxText(MsgBoxKind::Info, boardText(QT_TR_NOOP("Info:Set sip[%1.%2] trunk config success!")));
    emit setSipTrunkCfgSuccess();
}

void RuvSipTrunkSetConfigDlg::deleteButtonProc()
{
    if (!read_)
        return;
    for (QTableWidgetItem *item : table_->selectedItems())
        item->setText(QString());
}

void RuvSipTrunkSetConfigDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void RuvSipTrunkSetConfigDlg::retranslateUi()
{
    setButton_->setText(tr("Set"));
    deleteButton_->setText(tr("Delete"));
    for (int c = 0; c < kColumns; ++c)
        headerItems_[c]->setText(tr(kColumnTitles[c]));
}

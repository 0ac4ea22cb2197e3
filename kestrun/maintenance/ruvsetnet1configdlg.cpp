/*
 * Shows one board's Net1 address and port and writes new ones. load notes the board and the state
 * of the network, then asks the shared reader; the answer comes later as a signal to
 * updateCurrentNet1ConfigData, which drops what belongs to another board or to a node changed
 * since. OK writes directly on the GUI thread and closes only on success. A refused write on a
 * changed node empties the form and loads it again.
 */
#include "ruvsetnet1configdlg.h"

#include <optional>

#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <telvord.h>

#include "maintenance/ruvgetnet1configthread.h"
#include "mcconfig/inputdialog.h"
#include "errorreason.h"
#include "ruv.h"
#include "ruvnetworkchanges.h"
#include "widgets/ruvmcgate.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritereport.h"

namespace {

// The pattern limits the characters only: "1.2" or "999" can still be typed, so okBtnProc checks
// the whole address. The validator is a child of the edit and goes with it.
QLineEdit *filteredEdit(QWidget *parent, const char *pattern)
{
    auto *edit = new QLineEdit(parent);
    edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QLatin1String(pattern)), edit));
    return edit;
}

}  // namespace

RuvSetNet1ConfigDlg::RuvSetNet1ConfigDlg(QWidget *parent) : RuvDialog(parent)
{
    prepareInputDialog(this);
    for (QLabel *&label : labels_)
        label = new QLabel(this);
    nodeEdit_ = new QLineEdit(this);
    boardEdit_ = new QLineEdit(this);
    typeEdit_ = new QLineEdit(this);
    for (QLineEdit *edit : {nodeEdit_, boardEdit_, typeEdit_})
        edit->setReadOnly(true);
    nodeEdit_->setMaximumWidth(40);
    boardEdit_->setMaximumWidth(40);

    auto *numbers = new QHBoxLayout;
    numbers->addWidget(labels_[0]);
    numbers->addWidget(nodeEdit_);
    numbers->addWidget(labels_[1]);
    numbers->addWidget(boardEdit_);
    numbers->addWidget(labels_[2]);
    numbers->addWidget(typeEdit_);

    auto *box = new QGroupBox(this);
    ipEdit_ = filteredEdit(box, "[0123456789.]+$");
    portEdit_ = new QLineEdit(box);
    RuvNumberEdit::limit(portEdit_, 1, 65535);
    auto *setting = new QHBoxLayout(box);
    setting->addWidget(labels_[3]);
    setting->addWidget(ipEdit_);
    setting->addWidget(labels_[4]);
    setting->addWidget(portEdit_);

    okButton_ = new QPushButton(this);
    cancelButton_ = new QPushButton(this);
    setupOkCancelButtons(okButton_, cancelButton_);
    RuvNumberEdit::requireComplete(new RuvSetGate(okButton_, {}, this), {portEdit_});
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addStretch();
    buttons->addWidget(okButton_);
    buttons->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(numbers);
    layout->addWidget(box);
    layout->addLayout(buttons);

    // Both buttons act on the press, not on the release.
    connect(okButton_, &QPushButton::pressed, this, &RuvSetNet1ConfigDlg::okBtnProc);
    connect(cancelButton_, &QPushButton::pressed, this, &QDialog::reject);
    retranslateUi();
}

void RuvSetNet1ConfigDlg::retranslateUi()
{
    setWindowTitle(tr("Set Net1 Connect IP..."));
    labels_[0]->setText(tr("RUV Node#:"));
    labels_[1]->setText(tr("Board#:"));
    labels_[2]->setText(tr("Board Type:"));
    labels_[3]->setText(tr("IP:"));
    labels_[4]->setText(tr("Port:"));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Cancel"));
    // brdType_ is -1 until load, and the constructor comes through here before that. The type is
    // the one field value that depends on the language, so it is set again here.
    if (brdType_ >= 0)
        typeEdit_->setText(boardTypeName(nodeNo_, brdNo_, brdType_));
}

// M3G boards are asked for their own name by node and slot; for the other types these two numbers
// play no part. A type not in the list, such as 5, gives an empty text.
QString RuvSetNet1ConfigDlg::boardTypeName(int nodeNo, int brdNo, int brdType)
{
    switch (brdType) {
    case 0: return tr("Mother Board");
    case 1: return tr("DSP Board");
    case 2: return tr("XOIP Board");
    case 3: return tr("PRI Board");
    case 4: return tr("SS7 Board");
    case 6: return tr("SIP Board");
    case 14: return m3gBoardSubTypeName(static_cast<unsigned char>(nodeNo), static_cast<unsigned char>(brdNo));
    default: return QString();
    }
}

void RuvSetNet1ConfigDlg::load(int nodeNo, int brdNo, int brdType)
{
    nodeNo_ = nodeNo;
    brdNo_ = brdNo;
    brdType_ = brdType;
    nodeEdit_->setText(QString::number(nodeNo));
    boardEdit_->setText(QString::number(brdNo));
    typeEdit_->setText(boardTypeName(nodeNo, brdNo, brdType));
    RuvGetNet1ConfigThread *reader = RuvGetNet1ConfigThread::instance();
    // load can run again on the same dialog, after a refused write for example; without
    // UniqueConnection each answer would then be handled once per load.
    connect(reader, &RuvGetNet1ConfigThread::sendCetNet1ConfigData, this,
            &RuvSetNet1ConfigDlg::updateCurrentNet1ConfigData, Qt::UniqueConnection);
    // Taken before the request goes out, so a change during the read counts as later: asked at 5,
    // changed at 6, the answer is dropped.
    requestedAt_ = RuvNetworkChanges::now();
    RuvGetNet1ConfigThread::request(nodeNo, brdNo, brdType);
}

int RuvSetNet1ConfigDlg::exec(int nodeNo, int brdNo, int brdType)
{
    load(nodeNo, brdNo, brdType);
    return QDialog::exec();
}

// The reader's signal reaches this dialog for requests of other windows too. Node, board and type
// are the only key, so an answer another window asked for is also taken if it is for this board.
void RuvSetNet1ConfigDlg::updateCurrentNet1ConfigData(int nodeno, int brdno, int brdtype, QString ip, ulong port)
{
    if (nodeno != nodeNo_ || brdno != brdNo_ || brdtype != brdType_)
        return;
    // Read for a node that changed since it was asked: it may be the old
    // node's setting.
    const RuvUnit node{RuvUnit::Node, nodeNo_};
    if (RuvNetworkChanges::changedAt(node) > requestedAt_)
        return;
    ipEdit_->setText(ip);
    portEdit_->setText(QString::number(port));
    // The reader reads for no window: what the form shows now is this read.
    RuvMcGate::markRead(this, node);
}

void RuvSetNet1ConfigDlg::okBtnProc()
{
    const QString ip = ipEdit_->text();
    if (!isValidIpAddress(ip)) {
        errorMsgBoxText(tr("Error:Invalid IP address!"));
        return;
    }
    const std::optional<qint64> port = RuvNumberEdit::value(portEdit_);
    if (!port)
        return;  // OK waits for a whole port
    // Each number is cut to its low byte, as the reader does, so that both address the same board.
    const int result = OAM_mc_setnet1conncfg(nodeNo_ & 0xFF, brdNo_ & 0xFF, brdType_ & 0xFF, ip.toLatin1().constData(),
                                             static_cast<int32_t>(*port));
    // Asked right after the write it speaks of, before the report is shown.
    const bool nodeChanged = result != 0 && RuvMcGate::lastCallRefused();
    // Success shows itself: the dialog closes and the setting is read again.
    if (!RuvWriteReport::tellOne(result, 0, tr("Error:failed to set Net1 connect ip.[%1]"), QString(), bareErrorText)) {
        if (nodeChanged) {
            // What the form shows is the old node's: it goes, and the node
            // there now is read.
            ipEdit_->clear();
            // Emptied before the new read, so the old node's values do not stand in the form while
            // the answer is awaited or if that read fails.
            portEdit_->clear();
            load(nodeNo_, brdNo_, brdType_);
        }
        return;
    }
    // Asked by board, not for this dialog, which is closing: the answer goes to whichever
    // receivers are connected to the reader.
    RuvGetNet1ConfigThread::request(nodeNo_, brdNo_, brdType_);
    accept();
}

void RuvSetNet1ConfigDlg::closeEvent(QCloseEvent *event) { QDialog::closeEvent(event); }

void RuvSetNet1ConfigDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

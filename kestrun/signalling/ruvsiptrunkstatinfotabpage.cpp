/*
 * Shows the SIP trunk counters of one board and lets the operator re-read them, reset them or have
 * them polled. Asking and showing are apart: updateStatinfo only sends the request, and the
 * figures come back through a signal of the shared OamEventProcessor into updateSipTrunkStatinfo,
 * which fills the table. The timer, the manual button, a reset, a change of board and a successful
 * write in the config dialog all go through updateStatinfo. The node and board numbers tie the two
 * halves together, since an answer for another board is dropped. read_ and the reset button stay
 * off until the current board has answered.
 */
#include "ruvsiptrunkstatinfotabpage.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "oameventprocessor.h"
#include "ruv.h"
#include "ruvsipformfields.h"
#include "ruvsiptrunksetconfigdlg.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvnumberedit.h"
#include "widgets/ruvsetgate.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

struct Column {
    const char *title;
    int width;
};

// Column 0 is the address, and column c from 1 on shows counters[c - 1] of updateSipTrunkStatinfo,
// so a change of order here needs the same change there. The titles are only marked for
// translation; retranslateUi looks them up with tr, which is why the context has to be the class
// name.
const Column kColumnTable[RuvSipTrunkStatinfoTabpage::kColumns] = {
    {QT_TRANSLATE_NOOP("RuvSipTrunkStatinfoTabpage", "IP Address"), 150},
    {QT_TRANSLATE_NOOP("RuvSipTrunkStatinfoTabpage", "Total"), 100},
    {QT_TRANSLATE_NOOP("RuvSipTrunkStatinfoTabpage", "Available"), 100},
    {QT_TRANSLATE_NOOP("RuvSipTrunkStatinfoTabpage", "Occupied"), 100},
    {QT_TRANSLATE_NOOP("RuvSipTrunkStatinfoTabpage", "OccupiedRate"), 100},
    {QT_TRANSLATE_NOOP("RuvSipTrunkStatinfoTabpage", "StartRate"), 100},
};

// Sent with each request and compared with each answer, so both sides must use this one value.
constexpr uint16_t kSipTrunkDevType = DEV_TYPE_SIPTRUNK;

}  // namespace

// Builds the widgets without texts, then wires them; retranslateUi comes last because it writes to
// labels, buttons and header items that must exist by then.
RuvSipTrunkStatinfoTabpage::RuvSipTrunkStatinfoTabpage(QWidget *parent) : QWidget(parent), refreshTimer_(this)
{
    statBox_ = new QGroupBox(this);
    table_ = new QTableWidget(kRows, kColumns, statBox_);
    for (int c = 0; c < kColumns; ++c) {
        table_->setColumnWidth(c, kColumnTable[c].width);
        // The table takes ownership of the header items; headerItems_ keeps the pointers only to
        // set the titles again at a language change.
        headerItems_.append(new QTableWidgetItem);
        table_->setHorizontalHeaderItem(c, headerItems_.last());
    }
    for (int r = 0; r < kRows; ++r) {
        table_->setRowHeight(r, 20);
        for (int c = 0; c < kColumns; ++c) {
            auto *label = new QLabel;
            // Appended row by row, which cell() relies on: row 2, column 3 is entry 2 * 6 + 3 =
            // 15. setCellWidget hands the label to the table, so the list must not delete it.
            cells_.append(label);
            table_->setCellWidget(r, c, label);
        }
    }
    auto *boxLayout = new QVBoxLayout(statBox_);
    boxLayout->addWidget(table_);

    trunkConfigButton_ = new QPushButton(this);
    intervalLabel_ = new QLabel(this);
    intervalEdit_ = new QLineEdit(QStringLiteral("0"), this);
    unitLabel_ = new QLabel(this);
    setButton_ = new QPushButton(this);
    manualRefreshButton_ = new QPushButton(this);
    resetButton_ = new QPushButton(this);
    hintLabel_ = new QLabel(this);

    auto *intervalRow = new QHBoxLayout;
    intervalRow->addWidget(intervalLabel_);
    intervalRow->addWidget(intervalEdit_);
    intervalRow->addWidget(unitLabel_);
    intervalRow->addWidget(setButton_);
    intervalRow->addWidget(manualRefreshButton_);
    intervalRow->addWidget(resetButton_);
    auto *controls = new QVBoxLayout;
    controls->addLayout(intervalRow);
    controls->addWidget(hintLabel_);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(trunkConfigButton_);
    bottom->addStretch();
    bottom->addLayout(controls);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(statBox_);
    layout->addLayout(bottom);

    // The dialog makes itself a child of the invisible parent window.
    dialog_ = new RuvSipTrunkSetConfigDlg(this);
    // Paired with releaseInstance in the destructor, one release for each page made.
    events_ = OamEventProcessor::instance();
    connect(&refreshTimer_, &QTimer::timeout, this, &RuvSipTrunkStatinfoTabpage::updateStatinfo);
    connect(resetButton_, &QPushButton::clicked, this, &RuvSipTrunkStatinfoTabpage::resetStatinfo);
    connect(setButton_, &QPushButton::clicked, this, &RuvSipTrunkStatinfoTabpage::settingRefreshInterval);
    // Its Set sets how often the page asks, nothing the MC holds.
    setButton_->setObjectName(QStringLiteral("refreshIntervalSet"));
    // Stays off until updateSipTrunkStatinfo has taken an answer for the board shown.
    resetButton_->setEnabled(false);
    RuvNumberEdit::limit(intervalEdit_, 0, kMaxRefreshIntervalSec);
    RuvNumberEdit::requireComplete(new RuvSetGate(setButton_, {}, this), {intervalEdit_});
    connect(manualRefreshButton_, &QPushButton::clicked, this, [this] {
        // The page's own read: what Reset is held to (the timer's never is).
        RuvFormReads::Filling filling(reads_);
        updateStatinfo();
    });
    // The emitting thread waits until the slot has returned, so the statinfo pointer needs to hold
    // only that long and the slot must not keep it. The signal has to come from a thread other
    // than the page's: with this connection type an emit from the same thread would deadlock.
    connect(events_, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_SIP_TRUNK, this,
            &RuvSipTrunkStatinfoTabpage::updateSipTrunkStatinfo, Qt::BlockingQueuedConnection);
    connect(trunkConfigButton_, &QPushButton::clicked, this, &RuvSipTrunkStatinfoTabpage::setSipTrunkCfgButtonProc);
    // A successful write in the dialog may change what the table lists, so the figures are asked
    // for again at once.
    connect(dialog_, &RuvSipTrunkSetConfigDlg::setSipTrunkCfgSuccess, this, &RuvSipTrunkStatinfoTabpage::updateStatinfo);
    retranslateUi();
}

// Stops the polling before giving the event processor back, so no tick asks for figures once the
// page has let go of it.
RuvSipTrunkStatinfoTabpage::~RuvSipTrunkStatinfoTabpage()
{
    stopRefreshTimer();
    OamEventProcessor::releaseInstance();
}

// Points the page at another board. The numbers are set before the request goes out because
// updateStatinfo sends them and the answer is matched against them; a late answer for the previous
// board then no longer fits and is ignored. Clearing read_ keeps a reset from reaching a board
// whose counters have not been seen.
void RuvSipTrunkStatinfoTabpage::updateBrdInfo(int nodeNo, int brdNo, int brdType)
{
    nodeNo_ = nodeNo;
    brdNo_ = brdNo;
    brdType_ = brdType;
    read_ = false;
    resetButton_->setEnabled(false);
    // The board the page points at now, as the window shows it.
    reads_.forget();
    if (nodeNo >= 0)
        reads_.markRead({RuvUnit::Node, nodeNo});
    updateStatinfo();
}

// Sends the request and returns without figures; the table changes only when the matching event
// arrives.
void RuvSipTrunkStatinfoTabpage::updateStatinfo()
{
    // Both numbers are cast to unsigned char below, where an unset -1 would turn into 255 and name
    // a board nobody chose.
    if (nodeNo_ < 0 || brdNo_ < 0)
        return;
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the MC is silent: the figures wait for it
    OAM_com_getdevstatinfo(static_cast<unsigned char>(nodeNo_), static_cast<unsigned char>(brdNo_), kSipTrunkDevType,
                           nullptr, 0x8000, 0, static_cast<unsigned char>(log2FileFlag));
}

// Clears the board's counters on the MC, then asks for them again so the table shows the result. A
// failure is reported with its code, and the re-read follows all the same.
void RuvSipTrunkStatinfoTabpage::resetStatinfo()
{
    // No board, or counters never read: nothing is reset, however it was asked for.
    if (nodeNo_ < 0 || brdNo_ < 0 || !read_)
        return;
    {
        // The inner block ends the hold before updateStatinfo runs, so the hold covers the reset
        // call and its error report but not the re-read.
        const RuvWriteHold hold(reads_);
        const int rc = OAM_com_resetdevstatinfo(static_cast<unsigned char>(nodeNo_), static_cast<unsigned char>(brdNo_),
                                                kSipTrunkDevType, 0, static_cast<unsigned char>(log2FileFlag));
        if (rc != 0)
            RuvWriteReport::tellOne(rc, tr("Error: reset statistics failure [%1]!"), QString());
    }
    updateStatinfo();
}

// Applies the typed interval, which has no effect until Set is clicked. With 5 the manual button
// goes off and the timer runs every 5000 ms; with 0 the button comes back and the timer stays
// stopped.
void RuvSipTrunkStatinfoTabpage::settingRefreshInterval()
{
    refreshInterval_ = RuvSipFormFields::intValue(intervalEdit_->text());
    manualRefreshButton_->setEnabled(refreshInterval_ < 1);
    restartRefreshTimer();
}

// Stops first, so an interval of 0 leaves the timer off. The limit keeps the product within an
// int: 2147483 s gives 2147483000 ms, just below 2147483647.
void RuvSipTrunkStatinfoTabpage::restartRefreshTimer()
{
    stopRefreshTimer();
    if (refreshInterval_ > 0)
        refreshTimer_.start(std::min(refreshInterval_, kMaxRefreshIntervalSec) * 1000);
}

// Leaves refreshInterval_ alone, so restartRefreshTimer can later resume with the same period.
void RuvSipTrunkStatinfoTabpage::stopRefreshTimer()
{
    if (refreshTimer_.isActive())
        refreshTimer_.stop();
}

// Takes an answer only if device type, node and board all match the page, since the event
// processor is shared and an answer may belong to another board.
void RuvSipTrunkStatinfoTabpage::updateSipTrunkStatinfo(const RUVDEV_STATINFO *statinfo)
{
    if (!statinfo || statinfo->dt != kSipTrunkDevType || statinfo->n != nodeNo_ || statinfo->b != brdNo_)
        return;
    // All cells are emptied first, so a trunk missing from this answer leaves no old row behind.
    // An answer with no trunks gives an empty table but still counts as read and allows a reset.
    for (QLabel *label : cells_)
        label->setText(QString());
    read_ = true;
    resetButton_->setEnabled(true);
    const SIPTRUNK_PRIVATE_STATISTICS &trunks = statinfo->Statistics.Private.SipTrunk;
    // The table has 29 rows; a larger count shows the first 29 trunks.
    const int rows = std::min<int>(trunks.nNum, kRows);
    for (int r = 0; r < rows; ++r) {
        const SIP_TRUNK_STATISTIC &t = trunks.Trunk[r];
        // Same order as the columns after the address: Total in column 1 is counters[0], StartRate
        // in column 5 is counters[4].
        const uint32_t counters[] = {static_cast<uint32_t>(t.General.TotalNum), static_cast<uint32_t>(t.General.AvailableNum),
                                     static_cast<uint32_t>(t.General.OccupiedNum),
                                     static_cast<uint32_t>(t.General.OccupiedRate),
                                     static_cast<uint32_t>(t.General.StartRate)};
        cell(r, 0)->setText(fromConsoleField(t.IP, sizeof(t.IP)));
        for (int c = 1; c < kColumns; ++c)
            cell(r, c)->setText(QString::number(counters[c - 1]));
    }
}

// The one dialog serves whichever board is shown, so it is loaded anew with the current numbers at
// each click.
void RuvSipTrunkStatinfoTabpage::setSipTrunkCfgButtonProc() { dialog_->loadSipTrunkConfig(nodeNo_, brdNo_, brdType_); }

void RuvSipTrunkStatinfoTabpage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The interval edit keeps what the operator typed: a language change must
// not put back a value nobody applied.
void RuvSipTrunkStatinfoTabpage::retranslateUi()
{
    hintLabel_->setText(tr("A refresh interval of 0 stops the automatic refresh; one above 0 starts it"));
    for (int c = 0; c < kColumns; ++c)
        headerItems_[c]->setText(tr(kColumnTable[c].title));
    statBox_->setTitle(tr("Statistical Info"));
    trunkConfigButton_->setText(tr("Set Sip Trunk Config"));
    resetButton_->setText(tr("reset"));
    setButton_->setText(tr("Set"));
    manualRefreshButton_->setText(tr("Manually Refresh"));
    intervalLabel_->setText(tr("Refresh Interval"));
    unitLabel_->setText(tr("sec"));
}

/*
 * Shows one circuit group's span as two tables of sixteen time slots and sends unblock, block or
 * reset for the ticked ones. show() and Refresh go through fill(), which renews the read kept in
 * reads_; the timer goes straight to readAndShow(), which updates the same record without renewing
 * it. runAction() holds its writes to that read, turns the ticks into ranges, sends them and shows
 * the group again. setRecord() has to come before show(), since without a record nothing is read.
 */
#include "ruvss7brdsignalstackspantimeslotstatuswatchalldlg.h"

#include <QBitmap>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

#include "oammainwindow.h"
#include "ruv.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvsquarepanel.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"
#include "widgets/ruvviewwidth.h"

namespace {

using Self = RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg;

// kNull is the picture wherever there is no state to show: a slot outside the group, a refused
// read, a state with the kLu bit, and call value 3.
const char kNull[] = ":/images/Null.bmp";
const char kHardwareBlock[] = ":/images/hblock.bmp";
const char kMaintenanceBlock[] = ":/images/b_mblock.bmp";
const char kUsable[] = ":/images/active_connect-ok_.bmp";
const char kInBusy[] = ":/images/b_inbusy.bmp";
const char kOutBusy[] = ":/images/b_outbusy.bmp";

// Masks over one byte of cicStates. 0x80 and 0x20 feed the remote column, 0x40 and 0x10 the local
// one, and 0x01 overrides all three columns. The call state sits in bits 2 and 3, which iconPath()
// takes by shifting, so it has no mask here.
constexpr unsigned char kRhb = 0x80, kLhb = 0x40, kRmb = 0x20, kLmb = 0x10, kLu = 0x01;
// A floor only: retranslateUi() raises the window's least width when the columns need more.
constexpr int kLeastWidth = 660;
constexpr int kLeftRows = 16;  // time slots 0-15 left, 16-31 right
// Starting widths and also the least ones; retranslateUi() widens a column whose title needs it.
constexpr int kColumnWidths[] = {109, 59, 59, 59, 59};
// Above the last slot, 31, so it matches no slot shown here.
constexpr uint8_t kNoChannel = 255;

// What each action button sends and says.
struct ActionRow {
    const char *button;
    const char *success;
    const char *failure;
    const char *done;  // the outcome's line of the ranges sent, %1 the ranges
    void (Self::*slot)(bool);
};
const char *const kHeaders[] = {
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Time Slot(CIC)"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "R[H/M]B"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "L[H/M]B"),
    QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "CALL"), ""};

// Indexed by Action, so the rows have to stay in the order kUnblock, kBlock, kReset. The texts are
// only marked here and pass through tr() at use; the context string must equal the class name or
// the lookup finds no translation.
const ActionRow kActionRows[Self::kActions] = {
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Unblock Circuit Group"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Info: unblock circuit group success !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg",
                       "Error: unblock circuit group failure [%1]!"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Unblocked: %1"), &Self::unblockCircuitGroupBntProc},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Block Circuit Group"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Info: block circuit group success !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Error: block circuit group failure [%1]!"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Blocked: %1"), &Self::blockCircuitGroupBntProc},
    {QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Reset Circuit Group"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Info: reset circuit group success !"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Error: reset circuit group failure [%1]!"),
     QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Reset: %1"), &Self::resetCircuitGroupBntProc},
};

struct LegendRow {
    const char *picture;
    int x, y;
    const char *text;
};
// legendTexts_ in the header has room for six labels, so a row added here needs a larger array
// there.
const LegendRow kSlotLegend[] = {
    {":/images/s_activeok_b1.bmp", 10, 10, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Usable/Idle")},
    {":/images/hblock.bmp", 200, 10, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Hardware block")},
    {":/images/b_mblock.bmp", 400, 10, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Maintenance block")},
    {":/images/b_inbusy.bmp", 10, 35, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "In busy")},
    {":/images/b_outbusy.bmp", 200, 35, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Out busy")},
    {":/images/b_Null.bmp", 400, 35, QT_TRANSLATE_NOOP("RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg", "Not Setup")},
};

// Turns the white pixels transparent, so a picture lies on the cell's own background. White inside
// the drawing becomes transparent too.
QPixmap Picture(const QString &path)
{
    QPixmap p(path);
    p.setMask(p.createMaskFromColor(QColor(255, 255, 255)));
    return p;
}

}  // namespace

Self::RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg(QWidget *parent)
    : QMainWindow(parent),
      allCheck_(nullptr),
      refreshButton_(new QPushButton(this)),
      legend_(new QFrame(this)),
      statusLabel_(new QLabel(this)),
      timer_(new QTimer(this))
{
    for (int t = 0; t < 2; ++t) {
        // Row 0 carries the titles in place of the hidden headers, giving 17 rows on the left and
        // 18 on the right, where the last one holds the ALL box.
        auto *table = new QTableWidget(t == 0 ? kLeftRows + 1 : kLeftRows + 2, 5, this);
        tables_[t] = table;
        // The circuits' states: read, never typed (the ticks are boxes of their own).
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        table->horizontalHeader()->hide();
        table->verticalHeader()->hide();
        for (int c = 0; c < 5; ++c) {
            table->setColumnWidth(c, kColumnWidths[c]);
            headerLabels_[t][c] = new QLabel(table);
            headerLabels_[t][c]->setMinimumWidth(kColumnWidths[c]);
            table->setCellWidget(0, c, headerLabels_[t][c]);
        }
        for (int r = 0; r < table->rowCount(); ++r)
            table->setRowHeight(r, 20);
    }
    for (int i = 0; i < kSlots; ++i) {
        // Slot 20 lands in table 20 / 16 = 1 at row 20 % 16 + 1 = 5; the 1 skips the title row.
        QTableWidget *table = tables_[i / kLeftRows];
        const int row = i % kLeftRows + 1;
        slotCells_[i] = new RuvSquarePanelForDisplayText(table);
        slotCells_[i]->setMinimumWidth(109);
        table->setCellWidget(row, 0, slotCells_[i]);
        // Each picture sits one column to the right of its IconColumn value, because column 0
        // holds the slot's address; the tick box follows in column 4.
        for (int c = 0; c < kIconColumns; ++c) {
            iconLabels_[i][c] = new QLabel(table);
            table->setCellWidget(row, 1 + c, iconLabels_[i][c]);
        }
        checks_[i] = new QCheckBox(table);
        table->setCellWidget(row, 4, checks_[i]);
    }
    allCheck_ = new QCheckBox(tables_[1]);
    tables_[1]->setCellWidget(kLeftRows + 1, 4, allCheck_);

    for (int a = 0; a < kActions; ++a) {
        actionButtons_[a] = new QPushButton(this);
        actionButtons_[a]->setMinimumWidth(140);
        connect(actionButtons_[a], &QPushButton::clicked, this, kActionRows[a].slot);
    }
    refreshButton_->setMinimumWidth(80);
    connect(refreshButton_, &QPushButton::clicked, this, &Self::refreshBntProc);
    // Also fires when readAndShow() clears the box in code. The slots' own ticks are already
    // cleared by then, so the extra pass changes nothing.
    connect(allCheck_, &QCheckBox::stateChanged, this, &Self::allCheckBoxProc);

    legend_->setFrameShape(QFrame::StyledPanel);
    legend_->setFrameShadow(QFrame::Sunken);
    for (std::size_t i = 0; i < std::size(kSlotLegend); ++i) {
        auto *picture = new QLabel(legend_);
        picture->setPixmap(Picture(QString::fromLatin1(kSlotLegend[i].picture)));
        picture->move(kSlotLegend[i].x, kSlotLegend[i].y);
        legendTexts_[i] = new QLabel(legend_);
        legendTexts_[i]->move(kSlotLegend[i].x + 30, kSlotLegend[i].y + 2);
    }
    statusBar()->addWidget(statusLabel_, 0);
    connect(timer_, &QTimer::timeout, this, &Self::updateTableWidgetItem);

    // Without the invisible main-window parent (tests) the given parent keeps it.
    setParent(mainWindowParent() ? mainWindowParent() : parent, Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                      Qt::WindowCloseButtonHint);
    // Goes through close(), so closeEvent() stops the timer on this path as well.
    if (OamMainWindow *window = mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &QWidget::close);
    setMinimumHeight(500);
    // Comes last because it sets texts on the labels and buttons made above and takes the window's
    // least width from the finished tables.
    retranslateUi();
}

Self::~RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg() { timer_->stop(); }

void RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg::retranslateUi()
{
    setWindowTitle(tr("Watch All"));
    for (int a = 0; a < kActions; ++a)
        actionButtons_[a]->setText(tr(kActionRows[a].button));
    refreshButton_->setText(tr("Refresh"));
    // Each button as wide as its text (at least its least width); resizeEvent places them.
    for (QPushButton *b : {actionButtons_[kUnblock], actionButtons_[kBlock], actionButtons_[kReset], refreshButton_})
        b->resize(std::max(b->minimumWidth(), b->sizeHint().width()), b->sizeHint().height());
    // A change of language need not bring a resize event, so the row is placed again here with the
    // new button widths.
    placeButtons();
    for (int t = 0; t < 2; ++t)
        for (int c = 0; c < 5; ++c) {
            QLabel *label = headerLabels_[t][c];
            label->setText(kHeaders[c][0] ? tr(kHeaders[c]) : QString());
            // A column never narrower than its title in the language now shown.
            const int width = std::max(kColumnWidths[c], label->sizeHint().width() + 4);
            // A title that needs 70 in a column of 59 gives max(59, 70 + 4) = 74. Label and column
            // get the same width.
            label->setMinimumWidth(width);
            tables_[t]->setColumnWidth(c, width);
        }
    // Each table takes half the window: the window is at least twice as wide
    // as a table's columns and its scroll bar need.
    setMinimumWidth(std::max(kLeastWidth, 2 * std::max(RuvViewWidth::columnsWidth(tables_[0]),
                                                        RuvViewWidth::columnsWidth(tables_[1]))));
    statusLabel_->setText(tr("Ready"));
    for (std::size_t i = 0; i < std::size(kSlotLegend); ++i) {
        legendTexts_[i]->setText(tr(kSlotLegend[i].text));
        legendTexts_[i]->adjustSize();
    }
    allCheck_->setText(tr("ALL"));
}

void Self::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QMainWindow::changeEvent(event);
}

// QWidget::show() is not virtual, so a call through a base class pointer skips the read and the
// timer. Callers have to open the window through this class.
void Self::show()
{
    fill();
    timer_->start(kRefreshMs);
    // Hiding first and resetting the state brings a minimised or maximised window back at normal
    // size. hide() sends no close event, so the timer just started keeps running.
    hide();
    setWindowState(Qt::WindowNoState);
    move(200, 120);
    QMainWindow::show();
}

// A closed window reads nothing; the next show() starts the timer again.
void Self::closeEvent(QCloseEvent *event)
{
    timer_->stop();
    QMainWindow::closeEvent(event);
}

// Nothing here sits in a layout, so the sizes have to agree by hand. At the least height of 500
// the tables end at 375, the buttons start at 385 and the legend takes 420 to 480, which leaves 20
// for the status bar.
void Self::resizeEvent(QResizeEvent *event)
{
    const int w = event->size().width();
    const int h = event->size().height();
    for (QTableWidget *table : tables_) {
        table->setMinimumWidth(w / 2);
        table->setFixedHeight(375);
    }
    tables_[1]->move(w / 2, 0);
    placeButtons();
    legend_->setFixedSize(w, 60);
    legend_->move(0, h - 80);
    statusLabel_->setMinimumWidth(w);
    QMainWindow::resizeEvent(event);
}

// In a row under the tables, 150 apart or further when a button is wider.
void Self::placeButtons()
{
    int x = 10;
    for (QPushButton *b : {actionButtons_[kUnblock], actionButtons_[kBlock], actionButtons_[kReset], refreshButton_}) {
        b->move(x, 385);
        // A button at the least width of 140 gives a step of 150; one 180 wide moves the next on
        // by 190, so a gap of 10 remains.
        x += std::max(150, b->width() + 10);
    }
}

// kLu wins over every other bit, and a hardware block wins over a maintenance block on the same
// side. For 0xA4 the remote column shows the hardware block although 0x20 is set too, the local
// column shows usable, and the call column takes (0xA4 >> 2) & 3 = 1, in busy.
QString Self::iconPath(IconColumn column, unsigned char s)
{
    if (s & kLu)
        return QString::fromLatin1(kNull);
    switch (column) {
    case kRemoteBlock:
        return QString::fromLatin1((s & kRhb) ? kHardwareBlock : (s & kRmb) ? kMaintenanceBlock : kUsable);
    case kLocalBlock:
        return QString::fromLatin1((s & kLhb) ? kHardwareBlock : (s & kLmb) ? kMaintenanceBlock : kUsable);
    default: {
        static const char *const kCalls[] = {kUsable, kInBusy, kOutBusy, kNull};
        return QString::fromLatin1(kCalls[(s >> 2) & 3]);
    }
    }
}

// Keeps the path beside the picture, because a pixmap cannot be asked which file it came from;
// slotIcon() answers from here.
void Self::setIcon(int slot, IconColumn column, const QString &path)
{
    iconPaths_[slot][column] = path;
    iconLabels_[slot][column]->setPixmap(Picture(path));
}

QString Self::slotText(int slot) const { return slotCells_[slot]->label()->text(); }
QString Self::slotIcon(int slot, IconColumn column) const { return iconPaths_[slot][column]; }

void Self::updateTableWidgetItem() { readAndShow(); }

void Self::fill()
{
    // The read the ranges sent are taken from; the 2-s tick and the read
    // after an action show the circuits, they renew nothing.
    RuvFormReads::Filling filling(reads_);
    // A missing record, a skipped pass and a refused read all come back as false, and each of them
    // drops the read that the writes are held to.
    if (!readAndShow())
        reads_.forget();
}

// Shared by fill(), the tick and the redraw after an action. The read overwrites the record in
// place, so whoever else holds that record sees the new values too.
bool Self::readAndShow()
{
    if (!record_)
        return false;
    SS7_CICGRP_STATUS &r = *record_;
    // Ticks stand for circuits of the group they were made on, never another's.
    const auto group = std::make_tuple(r.ss7Brd, r.stackId, r.cicGrpId);
    // Done before the pass, so ticks of another group are gone even when the read is then skipped.
    if (tickedGroup_ != group) {
        tickedGroup_ = group;
        for (QCheckBox *box : checks_)
            box->setChecked(false);
        allCheck_->setChecked(false);
    }
    // An opening or a Refresh runs as Periodic too, since both come through here, and can
    // therefore be skipped like a tick.
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return false;  // the MC is silent: the circuits keep what they show
    // A refused read leaves no circuit to act on: what the record held
    // before may no longer be the group's.
    const bool read =
        OAM_ss7_getcicgrp(r.ss7Brd.value(), r.stackId, r.cicGrpId, &r.dpc, &r.baseCic, &r.trunkNodeNo, &r.trunkBrdNo,
                          &r.spanNo, &r.timeSlot, &r.tsNum, &r.userPart, &r.typeControl, &r.contCheckReq, r.cicStates,
                          static_cast<uint8_t>(log2FileFlag)) == 0;
    // runAction() checks its button, so a refused read also stops the actions until a later read
    // succeeds. A skipped pass returned earlier and leaves the buttons as they were.
    for (int a = 0; a < kActions; ++a)
        actionButtons_[a]->setEnabled(read);
    if (!read) {
        for (int i = 0; i < kSlots; ++i) {
            // Disabled but not cleared: the ticks count again once the same group is read
            // successfully.
            checks_[i]->setEnabled(false);
            slotCells_[i]->setText(QString());
            for (int c = 0; c < kIconColumns; ++c)
                setIcon(i, static_cast<IconColumn>(c), QString::fromLatin1(kNull));
        }
        return false;
    }
    // Counts the group's circuits, while i counts the span's slots; cicStates and the CIC numbers
    // follow k.
    int k = 0;
    for (int i = 0; i < kSlots; ++i) {
        const QString address = QStringLiteral("%1-%2-%3-%4-")
                                    .arg(r.trunkNodeNo)
                                    .arg(r.trunkBrdNo)
                                    .arg(r.spanNo)
                                    .arg(i);
        // With timeSlot 1 and tsNum 15, slots 1 to 15 are in the group: slot 1 shows baseCic and
        // cicStates[0], slot 15 shows baseCic + 14 and cicStates[14]. A tsNum of 0 leaves no slot
        // in the group. The limit on k keeps the index inside the array.
        const bool inGroup = i >= r.timeSlot && i <= r.timeSlot + r.tsNum - 1 && k < OAM_SS7_CIC_STATES;
        checks_[i]->setEnabled(inGroup);
        if (!inGroup) {
            slotCells_[i]->setText(address + QStringLiteral("(-1)"));
            for (int c = 0; c < kIconColumns; ++c)
                setIcon(i, static_cast<IconColumn>(c), QString::fromLatin1(kNull));
            continue;
        }
        slotCells_[i]->setText(address + QStringLiteral("(%1)").arg(r.baseCic + k));
        for (int c = 0; c < kIconColumns; ++c)
            setIcon(i, static_cast<IconColumn>(c), iconPath(static_cast<IconColumn>(c), r.cicStates[k]));
        ++k;
    }
    return true;
}

// Joins neighbouring ticked slots into ranges, sends one call for each range, reads the group
// again and tells a single outcome.
void Self::runAction(Action action)
{
    if (!record_ || !actionButtons_[action]->isEnabled())
        return;
    // Held to the window's own read (its opening, Refresh), never to a tick.
    const RuvWriteHold hold(reads_);
    const SS7_CICGRP_STATUS &r = *record_;
    const QString span = QStringLiteral("%1-%2-%3").arg(r.trunkNodeNo).arg(r.trunkBrdNo).arg(r.spanNo);
    // The first failing range ends the action: the ranges after it are not tried.
    RuvWriteReport report(RuvWriteReport::OnFailure::Stop);
    report.setDoneText(tr(kActionRows[action].done));
    QString reason;
    // Fills the reset item and copies it into the block item, so that both describe the same
    // range, and leaves making the call to the report.
    const auto send = [&](uint8_t first, uint8_t last) {
        resetItem_ = CIC_GROUP{r.trunkNodeNo, r.trunkBrdNo, r.spanNo, first, last};
        blockItem_.grp = resetItem_;
        blockItem_.SupMTypInd = 0;
        const QString item = tr("time slots %1-%2 of span %3").arg(int(first)).arg(int(last)).arg(span);
        const int failedBefore = report.failures().size();
        report.attempt(item, [&] {
            if (action == kReset)
                return OAM_ss7_grs(r.ss7Brd.value(), 1, &resetItem_);
            if (action == kBlock)
                return OAM_ss7_cgb(r.ss7Brd.value(), 1, &blockItem_);
            return OAM_ss7_cgu(r.ss7Brd.value(), 1, &blockItem_);
        });
        // A longer failure list means that this range failed. The reason is fetched at once,
        // before the read that follows the writes makes further OAM calls, and the first one is
        // kept.
        if (reason.isEmpty() && report.failures().size() > failedBefore)
            reason = errorText(OAM_sr_lasterr());
    };
    int first = -1;
    // Goes one step past the last slot: at i = 32 ticked is false, which closes a range reaching
    // slot 31. Ticks on 1, 2, 3 and 7 give the ranges 1-3 and 7-7.
    for (int i = 0; i <= kSlots; ++i) {
        // A disabled slot lies outside the group, whatever its tick says.
        const bool ticked = i < kSlots && checks_[i]->isChecked() && checks_[i]->isEnabled();
        if (ticked && first < 0)
            first = i;
        if (!ticked && first >= 0) {
            send(static_cast<uint8_t>(first), static_cast<uint8_t>(i - 1));
            first = -1;
        }
    }
    resetItem_.ucFirstCh = resetItem_.ucLastCh = kNoChannel;
    // What the writes did shows before their outcome is told.
    if (report.anySent())
        updateTableWidgetItem();
    // Also reached when no slot was ticked; then nothing was sent, no read followed and the reason
    // is empty.
    report.tell(tr(kActionRows[action].success), tr(kActionRows[action].failure).arg(reason));
}

void Self::unblockCircuitGroupBntProc(bool) { runAction(kUnblock); }
void Self::blockCircuitGroupBntProc(bool) { runAction(kBlock); }
void Self::resetCircuitGroupBntProc(bool) { runAction(kReset); }
// Uses fill() and not the tick's read, so that later actions are held to what Refresh showed.
void Self::refreshBntProc(bool) { fill(); }

// Takes the state from the box, not from the argument, and passes over disabled slots, so ticks
// outside the group stay as they are.
void Self::allCheckBoxProc(int)
{
    for (QCheckBox *box : checks_)
        if (box->isEnabled())
            box->setChecked(allCheck_->isChecked());
}

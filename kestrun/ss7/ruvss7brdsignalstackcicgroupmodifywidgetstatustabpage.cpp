/*
 * Shows one circuit state byte as seven lines of text, for the time slot picked in the list. The
 * page fills statusRecord; an index change picks a byte from it, decode() turns the byte into
 * texts, and these go into the table's second column. The watch window is given a pointer to the
 * same record, so the tab deletes that window before the record goes. Filling statusRecord alone
 * does not redraw the table: currentIndexChangedProc() has to run after it.
 */
#include "ruvss7brdsignalstackcicgroupmodifywidgetstatustabpage.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ss7/ruvss7brdsignalstackspantimeslotstatuswatchalldlg.h"
#include "widgets/ruvcodecombo.h"
#include "widgets/ruvsquarepanel.h"

namespace {

// One flag row: its bit and the texts when set and when clear.
struct FlagRow {
    // A mask tested with a bitwise and. Both texts are only marked for translation here and
    // translated on each decode, so a new language applies from the next decode.
    unsigned char bit;
    const char *set;
    const char *clear;
};

}  // namespace

RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage(
    QWidget *parent)
    : QWidget(parent),
      timeSlotLabel_(new QLabel(this)),
      timeSlotCombo_(new RuvCodeCombo(this)),
      watchAllButton_(new QPushButton(this)),
      table_(new QTableWidget(kRows + 1, 2, this)),
      watchAllDlg_(new RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg(this))
{
    // What the circuit's state bits mean: read, never typed.
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setColumnWidth(0, 40);
    table_->setColumnWidth(1, 350);
    // Runs to kRows inclusive: row 0 is the caption row, rows 1 to 7 name the states.
    for (int r = 0; r <= kRows; ++r) {
        table_->setRowHeight(r, 20);
        headers_[r] = new RuvSquarePanelForDisplayText(table_);
        headers_[r]->setMinimumWidth(40);
        table_->setCellWidget(r, 0, headers_[r]);
    }
    // The ninth panel, at index 8, captions the description column; that is why headers_ has 2 +
    // kRows entries.
    headers_[kRows + 1] = new RuvSquarePanelForDisplayText(table_);
    headers_[kRows + 1]->setMinimumWidth(350);
    table_->setCellWidget(0, 1, headers_[kRows + 1]);
    // items_ counts from 0 but sits one table row lower: items_[0] is in row 1, beside RHB.
    for (int r = 0; r < kRows; ++r) {
        items_[r] = new QTableWidgetItem;
        table_->setItem(r + 1, 1, items_[r]);
    }

    auto *top = new QHBoxLayout;
    top->addWidget(timeSlotLabel_);
    top->addWidget(timeSlotCombo_);
    top->addWidget(watchAllButton_);
    top->addStretch();
    auto *column = new QVBoxLayout;
    column->addLayout(top);
    column->addWidget(table_);
    column->addStretch();
    auto *outer = new QHBoxLayout(this);
    outer->addLayout(column);
    outer->addStretch();

    // Filled once: a language change keeps the group's time slots the page put here.
    QVector<int> timeSlots;
    // The list starts at 0 without gaps, so an entry's index is also its time slot and its place
    // in cicStates.
    for (int t = 0; t < OAM_SS7_CIC_STATES; ++t)
        timeSlots << t;
    timeSlotCombo_->setNumbers(timeSlots);
    // Set before the signal is connected, so nothing is decoded during construction and the
    // description cells start empty.
    timeSlotCombo_->setCurrentIndex(0);
    watchAllDlg_->move(300, 200);
    connect(watchAllButton_, &QPushButton::clicked, this,
            &RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::watchAllDlgProc);
    connect(timeSlotCombo_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::currentIndexChangedProc);
    retranslateUi();
}

RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::~RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage()
{
    // Done here because QWidget would delete its children only after this class's members,
    // statusRecord among them, are gone. If the window was destroyed earlier, the QPointer is null
    // and the delete does nothing.
    delete watchAllDlg_.data();
}

RuvSS7BrdSignalStackSpanTimeSlotStatusWatchAllDlg *RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::watchAllDlg() const
{
    return watchAllDlg_.data();
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::retranslateUi()
{
    timeSlotLabel_->setText(tr("Time Slot"));
    watchAllButton_->setText(tr("Watch All"));
    // The order must match the list that decode() returns: label r belongs to text r - 1, so CALL
    // at 5 goes with text 4.
    static const char *const kLabels[] = {
        QT_TR_NOOP("\u203B"), QT_TR_NOOP("RHB"), QT_TR_NOOP("LHB"), QT_TR_NOOP("RMB"),
        QT_TR_NOOP("LMB"),    QT_TR_NOOP("CALL"), QT_TR_NOOP("TRAN"), QT_TR_NOOP("LU"),
    };
    for (int r = 0; r <= kRows; ++r)
        headers_[r]->setText(tr(kLabels[r]));
    headers_[kRows + 1]->setText(tr("Status>Description"));
    // Must come after the texts are set, since the column width is measured from them.
    fitTable();
}

// The state column as wide, and the rows as high, as the texts they now hold:
// at least the 40 x 20 cells of a short English name; the table shows every row.
void RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::fitTable()
{
    // The panels draw their labels in their own font.
    const QFontMetrics fm = headers_[0]->label()->fontMetrics();
    // A label 50 pixels wide gives 50 + 12 = 62; one of 20 gives 32, and the column stays at 40.
    int first = 40;
    for (int r = 0; r <= kRows; ++r)
        first = std::max(first, fm.horizontalAdvance(headers_[r]->label()->text()) + 12);
    const int rowHeight = std::max(20, fm.height() + 6);
    // One step further than the other loops, to take in the caption over the descriptions, which
    // keeps its 350 width.
    for (int r = 0; r <= kRows + 1; ++r) {
        headers_[r]->setMinimumSize(r <= kRows ? first : 350, rowHeight);
        headers_[r]->setMaximumHeight(rowHeight);
    }
    table_->setColumnWidth(0, first);
    for (int r = 0; r <= kRows; ++r)
        table_->setRowHeight(r, rowHeight);
    // The frame is drawn on both sides, so it counts twice. With rows 20 high and a frame 1 wide,
    // the table's height is 8 * 20 + 2 = 162. The scroll bars are off, so a row left out of this
    // sum could not be reached.
    const int frame = 2 * table_->frameWidth();
    table_->setFixedWidth(first + table_->columnWidth(1) + frame);
    table_->setFixedHeight((kRows + 1) * rowHeight + frame);
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

QStringList RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::decode(unsigned char s)
{
    // Listed in row order, not looked up by bit. The masks leave out 0x0C, the two bits that hold
    // the call state.
    static const FlagRow kFlags[] = {
        {0x80, QT_TR_NOOP("Circuit Remote Hardware Block"), QT_TR_NOOP("Circuit Remote Hardware Unblock")},
        {0x40, QT_TR_NOOP("Circuit Local Hardware Block"), QT_TR_NOOP("Circuit Local Hardware Unblock")},
        {0x20, QT_TR_NOOP("Circuit Remote Maintenance Block"), QT_TR_NOOP("Circuit Remote Maintenance Unblock")},
        {0x10, QT_TR_NOOP("Circuit Local Maintenance Block"), QT_TR_NOOP("Circuit Local Maintenance Unblock")},
        {0x02, QT_TR_NOOP("Circuit Transient Exist"), QT_TR_NOOP("Circuit Transient Not Exist")},
        {0x01, QT_TR_NOOP("Circuit Locally Unequipped Not Configed"),
         QT_TR_NOOP("Circuit Locally Unequipped Configed")},
    };
    // Call state 3 has no name of its own: the row stays empty.
    static const char *const kCalls[] = {QT_TR_NOOP("Call processing Idle"),
                                         QT_TR_NOOP("Call processing Incoming Busy"),
                                         QT_TR_NOOP("Call processing Outgoing Busy")};
    QStringList texts;
    for (const FlagRow &f : kFlags)
        texts << tr((s & f.bit) ? f.set : f.clear);
    // For s = 0x88 the first flag is set, and (0x88 >> 2) & 3 = 0x22 & 3 = 2, which gives the
    // outgoing busy text.
    const int call = (s >> 2) & 3;
    // Goes in after the four block rows and moves the last two flags to 5 and 6. The list then has
    // seven texts even when this one is empty, as the caller's loop over kRows needs.
    texts.insert(4, call < 3 ? tr(kCalls[call]) : QString());
    return texts;
}

QString RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::rowText(int row) const
{
    return row >= 1 && row <= kRows ? items_[row - 1]->text() : QString();
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::currentIndexChangedProc(int index)
{
    // A combo box reports -1 when it loses its selection, for example on being cleared; the texts
    // shown then stay.
    if (index < 0 || index >= OAM_SS7_CIC_STATES)
        return;
    const QStringList texts = decode(statusRecord.cicStates[index]);
    for (int r = 0; r < kRows; ++r)
        items_[r]->setText(texts[r]);
}

void RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::watchAllDlgProc(bool)
{
    watchAllDlg_->setRecord(&statusRecord);
    watchAllDlg_->show();
}

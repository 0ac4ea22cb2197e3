/*
 * Shows the eleven SIP timers as a table of number fields and converts between the fields and a
 * SIP_TIMER_CFG. The record is handled as an array of 32-bit values, so one row index serves the
 * label, the edit, the default and the record member alike. This holds only while the rows of
 * kRows stand in the order of the record's members.
 */
#include "ruvsipstacktimerconfigtabpage.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>
#include <cstring>

#include "ruvsipformfields.h"

// toValues and fromValues copy raw bytes between the record and the array; with different sizes
// they would run past one of the two.
static_assert(sizeof(SIP_TIMER_CFG) == RuvSIPstackTimerConfigTabPage::kTimers * sizeof(int32_t),
              "the timer part is eleven 32-bit values");

namespace {

// Index of "MinSE" in kRows. It has to move with that row, since the lower limit of the field and
// the display of -1 depend on it.
constexpr int kMinSeRow = 10;

// The timer part in table order (its values are contiguous and packed).
using Values = std::array<int32_t, RuvSIPstackTimerConfigTabPage::kTimers>;

Values toValues(const SIP_TIMER_CFG &timers)
{
    Values v;
    std::memcpy(v.data(), &timers, sizeof(timers));
    return v;
}

void fromValues(const Values &v, SIP_TIMER_CFG *timers) { std::memcpy(timers, v.data(), sizeof(*timers)); }

}  // namespace

// The label is marked for translation here and looked up in retranslateUi. "MinSE" is the one row
// with a negative default, which its field accepts because the constructor lowers its limit to -1.
const RuvSIPstackTimerConfigTabPage::Row RuvSIPstackTimerConfigTabPage::kRows[kTimers] = {
    {QT_TR_NOOP("T1"), 1500},
    {QT_TR_NOOP("T2"), 4000},
    {QT_TR_NOOP("T4"), 5000},
    {QT_TR_NOOP("GenLngrT"), 32000},
    {QT_TR_NOOP("InvtLngrT"), 32000},
    {QT_TR_NOOP("PrvsnlT"), 180000},
    {QT_TR_NOOP("CnclGenNoRespT"), 32000},
    {QT_TR_NOOP("CnclInvtNoRespT"), 32000},
    {QT_TR_NOOP("GenReqTmtT"), 32000},
    {QT_TR_NOOP("SExp"), 1800000},
    {QT_TR_NOOP("MinSE"), -1},
};

RuvSIPstackTimerConfigTabPage::RuvSIPstackTimerConfigTabPage(QWidget *parent) : QWidget(parent)
{
    auto *group = new QGroupBox(this);
    group->setMaximumSize(500, 300);
    auto *grid = new QGridLayout(group);
    for (int row = 0; row < kTimers; ++row) {
        labels_[row] = new QLabel(group);
        // Milliseconds of a signed 32-bit field; MinSE also takes -1.
        edits_[row] = RuvSipFormFields::int32Edit(group, row == kMinSeRow ? -1 : 0);
        grid->addWidget(labels_[row], row, 0);
        grid->addWidget(edits_[row], row, 1);
    }
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    retranslateUi();
    setDefaultTimerValues();
}

void RuvSIPstackTimerConfigTabPage::getTimerConfig(SIP_TIMER_CFG *timers) const
{
    if (!timers)
        return;
    Values v;
    // No fallback is passed, so a field that yields no number gives 0; the tab keeps no copy of
    // the timers last shown.
    for (int row = 0; row < kTimers; ++row)
        v[row] = RuvSipFormFields::int32Value(edits_[row]);
    fromValues(v, timers);
}

void RuvSIPstackTimerConfigTabPage::setTimerConfig(SIP_TIMER_CFG timers)
{
    const Values v = toValues(timers);
    for (int row = 0; row < kTimers; ++row) {
        // Row 10 shows -1 as "-1". In another row the same bits appear unsigned, as "4294967295",
        // which lies above the field's limit of 2147483647.
        const bool keepSign = row == kMinSeRow && v[row] == -1;
        edits_[row]->setText(keepSign ? QStringLiteral("-1") : QString::number(static_cast<uint32_t>(v[row])));
    }
}

// Reads the table and not the fields, so the result does not depend on what the operator has
// typed, and the form stays as it is.
void RuvSIPstackTimerConfigTabPage::getDefaultTimerConfig(SIP_TIMER_CFG *timers)
{
    if (!timers)
        return;
    Values v;
    for (int row = 0; row < kTimers; ++row)
        v[row] = kRows[row].defaultValue;
    fromValues(v, timers);
}

// The counterpart for the form: it changes the fields and no record. Unlike setTimerConfig it
// prints the values as signed, so -1 needs no special case.
void RuvSIPstackTimerConfigTabPage::setDefaultTimerValues()
{
    for (int row = 0; row < kTimers; ++row)
        edits_[row]->setText(QString::number(kRows[row].defaultValue));
}

void RuvSIPstackTimerConfigTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// Touches the labels only, so typed values survive a language change.
void RuvSIPstackTimerConfigTabPage::retranslateUi()
{
    for (int row = 0; row < kTimers; ++row)
        labels_[row]->setText(tr(kRows[row].label));
}

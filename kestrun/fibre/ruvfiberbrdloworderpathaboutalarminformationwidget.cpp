/*
 * Builds the read-only alarm display of one low-order path. The constructor puts three text fields
 * and a lamp table in one group box. showAlarms() spreads an alarm value over the lamps only,
 * while clearAll() resets lamps and texts together; the texts themselves are written through
 * controls(). Lamp row, caption order and alarm bit share one index from 0 to kAlarmBits - 1.
 */
#include "ruvfiberbrdloworderpathaboutalarminformationwidget.h"

#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ruvfiberbrdalarmtabpages.h"

RuvFiberBrdLowOrderPathAboutAlarmInformationWidget::RuvFiberBrdLowOrderPathAboutAlarmInformationWidget(
    QWidget *parent)
    : QWidget(parent)
{
    auto *group = new QGroupBox(this);
    for (QLabel *&label : labels_)
        label = new QLabel(group);
    const auto readOnly = [group] {
        auto *edit = new QLineEdit(group);
        edit->setReadOnly(true);
        return edit;
    };
    c_.bipCounterEdit = readOnly();
    c_.v5Edit = readOnly();
    c_.j2Edit = readOnly();
    // The table gets the translation context and the untranslated captions. Their order is the bit
    // order, and their number has to match kAlarmBits, over which the loops below run.
    c_.lamps = new RuvFiberBrdAlarmLampTable(
        group, "RuvFiberBrdLowOrderPathAboutAlarmInformationWidget",
        {QT_TRANSLATE_NOOP("RuvFiberBrdLowOrderPathAboutAlarmInformationWidget", "VC-12 REI"),
         QT_TRANSLATE_NOOP("RuvFiberBrdLowOrderPathAboutAlarmInformationWidget", "VC-12 RDI"),
         QT_TRANSLATE_NOOP("RuvFiberBrdLowOrderPathAboutAlarmInformationWidget", "VC-12 TU LOP"),
         QT_TRANSLATE_NOOP("RuvFiberBrdLowOrderPathAboutAlarmInformationWidget", "VC-12 TIM"),
         QT_TRANSLATE_NOOP("RuvFiberBrdLowOrderPathAboutAlarmInformationWidget", "VC-12 PSLM")});

    auto *counters = new QGridLayout;
    counters->addWidget(labels_[0], 0, 0);
    counters->addWidget(c_.bipCounterEdit, 0, 1);
    // Column 2 stays empty and only keeps a gap of at least 20 pixels between the two counter
    // fields.
    counters->setColumnMinimumWidth(2, 20);
    counters->addWidget(labels_[1], 0, 3);
    counters->addWidget(c_.v5Edit, 0, 4);
    auto *trace = new QHBoxLayout;
    trace->addWidget(labels_[2]);
    trace->addWidget(c_.j2Edit);
    auto *column = new QVBoxLayout(group);
    column->addLayout(counters);
    column->addLayout(trace);
    column->addWidget(c_.lamps);
    auto *row = new QHBoxLayout(this);
    row->addWidget(group);
    row->addStretch();
    retranslateUi();
}

RuvFiberBrdLowOrderPathAboutAlarmInformationWidget::~RuvFiberBrdLowOrderPathAboutAlarmInformationWidget() = default;

// Sets all five lamps, raised or not, and ignores higher bits. An alarm value of 18 (binary 10010)
// raises rows 1 and 4, "VC-12 RDI" and "VC-12 PSLM".
void RuvFiberBrdLowOrderPathAboutAlarmInformationWidget::showAlarms(unsigned alarm)
{
    for (int bit = 0; bit < kAlarmBits; ++bit)
        c_.lamps->showAlarm(bit, (alarm >> bit) & 1u);
}

void RuvFiberBrdLowOrderPathAboutAlarmInformationWidget::clearAll()
{
    c_.bipCounterEdit->clear();
    c_.v5Edit->clear();
    c_.j2Edit->clear();
    // clearAlarm() differs from showAlarm() with a zero bit: the one says that the state is
    // unknown, the other that there is no alarm.
    for (int bit = 0; bit < kAlarmBits; ++bit)
        c_.lamps->clearAlarm(bit);
}

void RuvFiberBrdLowOrderPathAboutAlarmInformationWidget::retranslateUi()
{
    labels_[0]->setText(tr("VC-12 BIP Counter"));
    labels_[1]->setText(tr("V5"));
    labels_[2]->setText(tr("J2"));
}

void RuvFiberBrdLowOrderPathAboutAlarmInformationWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

/*
 * Places the eight-row lamp table of the base panel beside two read-only slip counter fields. The
 * constructor creates the labels before it calls retranslateUi, which writes to them. From then on
 * paintSpan fills lamps and counters together, while a language change puts the descriptions back
 * to green frames and leaves lamps and counters as they were.
 */
#include "ruvalltrunkbrdspanstatuswidget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

RuvAllTrunkBrdSpanStatusWidget::RuvAllTrunkBrdSpanStatusWidget(QWidget *parent) : RuvSpanAlarmLampPanel(parent, 8)
{
    table()->setMinimumWidth(400);
    txLabel_ = new QLabel(this);
    txSlip_ = new QLineEdit(this);
    txSlip_->setMaximumWidth(150);
    rxLabel_ = new QLabel(this);
    rxSlip_ = new QLineEdit(this);
    rxSlip_->setMaximumWidth(150);
    // Counters as the span reports them.
    txSlip_->setReadOnly(true);
    rxSlip_->setReadOnly(true);
    auto *counters = new QVBoxLayout;
    counters->addWidget(txLabel_);
    counters->addWidget(txSlip_);
    counters->addWidget(rxLabel_);
    counters->addWidget(rxSlip_);
    counters->addStretch();
    auto *row = new QHBoxLayout;
    row->addWidget(table());
    row->addLayout(counters);
    row->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    // No span has been painted yet, and retranslateUi gives the lamps no colour.
    paintLampsGrey();
    retranslateUi();
}

RuvAllTrunkBrdSpanStatusWidget::~RuvAllTrunkBrdSpanStatusWidget() = default;

QStringList RuvAllTrunkBrdSpanStatusWidget::alarmNames()
{
    // The order is the bit order: entry k labels row k, so a name moved here would describe
    // another bit.
    return {tr("LOLITC(Loss Of Line Interface Trasmit Clock)"), tr("TOCD(Transmit Open-Circuit Detector)"),
            tr("TCLE(Transmit Current Limit Exceeded )"),       tr("LRCL(Line Interface Recieve Carrier Loss)"),
            tr("RLOS(Rx Loss Of Sync)"),                        tr("FRCL(Framer Recieve Carrier Loss)"),
            tr("RUA1(Recieve Unframed All Ones)"),              tr("RYEL(Receive Yellow Alarm)")};
}

void RuvAllTrunkBrdSpanStatusWidget::paintSpan(uint16_t alarm, int32_t txSlip, int32_t rxSlip,
                                               const QStringList &names)
{
    // The upper byte is dropped: 0x0105 turns rows 0 and 2 red, and its bit 8 shows nowhere.
    paintAlarm(alarm & 0xFFu, names);
    // The cast makes a count with the top bit set read as a large number, not a negative one: -1
    // shows as 4294967295.
    txSlip_->setText(QStringLiteral("%1").arg(static_cast<uint32_t>(txSlip)));
    rxSlip_->setText(QStringLiteral("%1").arg(static_cast<uint32_t>(rxSlip)));
}

void RuvAllTrunkBrdSpanStatusWidget::retranslateUi()
{
    retranslateTable(alarmNames());
    txLabel_->setText(tr("Slip Counter(TX)"));
    rxLabel_->setText(tr("Slip Counter(RX)"));
}

/*
 * Shows the base panel's lamp table with one row for each of five alarm names.
 */
#include "ruvallvirtualtrunkbrdspanstatuswidget.h"

#include <QTableWidget>
#include <QVBoxLayout>

RuvAllVirtualTrunkBrdSpanStatusWidget::RuvAllVirtualTrunkBrdSpanStatusWidget(QWidget *parent)
    : RuvSpanAlarmLampPanel(parent, 5)
{
    table()->setMaximumSize(400, 130);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table());
    layout->addStretch();
    retranslateUi();
}

RuvAllVirtualTrunkBrdSpanStatusWidget::~RuvAllVirtualTrunkBrdSpanStatusWidget() = default;

QStringList RuvAllVirtualTrunkBrdSpanStatusWidget::alarmNames()
{
    return {tr("VC-12 REI"), tr("VC-12 RDI"), tr("VC-12 TU LOP"), tr("VC-12 TIM"), tr("VC-12 PSLM")};
}

void RuvAllVirtualTrunkBrdSpanStatusWidget::retranslateUi()
{
    retranslateTable(alarmNames());
    // The descriptions have just gone back to green frames, so the lamps drop their old colours
    // too; after a language change the panel stays blank until it is painted again.
    paintLampsGrey();
}

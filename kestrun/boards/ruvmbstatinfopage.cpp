#include "ruvmbstatinfopage.h"

#include <QEvent>

#include "oameventprocessor.h"

RuvMbStatinfoPage::RuvMbStatinfoPage(QWidget *parent) : StatinfoTabPage(parent), rows_(privateBox())
{
    rows_.build({QT_TR_NOOP("SyncClkSwitchCount ")});
    connect(this, &StatinfoTabPage::resetStatinfoSignal, this, &RuvMbStatinfoPage::resetMbStatinfo,
            Qt::DirectConnection);
    OamEventProcessor *events = eventProcessor();
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_RUV4000, this, &RuvMbStatinfoPage::updateStatinfo,
            Qt::BlockingQueuedConnection);
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_RUV1000, this, &RuvMbStatinfoPage::updateStatinfo,
            Qt::BlockingQueuedConnection);
    retranslateUi();
}

void RuvMbStatinfoPage::updateNodeNo(int nodeNo, int statType) { updateBrdInfo(nodeNo, 0, statType); }

void RuvMbStatinfoPage::updateStatinfo(const RUVDEV_STATINFO *statinfo)
{
    if (!isOwnRecord(statinfo))
        return;
    if (statinfo->dt != DEV_TYPE_RUV4000 && statinfo->dt != DEV_TYPE_RUV1000 && statinfo->dt != DEV_TYPE_RUV6000)
        return;
    rows_.setValues(0, &statinfo->Statistics.Private.Node.SyncClkSwitchCount, 1);
    showGeneral(statinfo);
}

void RuvMbStatinfoPage::resetMbStatinfo() { rows_.reset(); }

void RuvMbStatinfoPage::retranslateUi() { rows_.retranslate("RuvMbStatinfoPage"); }

void RuvMbStatinfoPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    StatinfoTabPage::changeEvent(event);
}

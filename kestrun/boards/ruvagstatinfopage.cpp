#include "ruvagstatinfopage.h"

#include <QEvent>

#include "oameventprocessor.h"

RuvAgStatinfoPage::RuvAgStatinfoPage(QWidget *parent) : StatinfoTabPage(parent), rows_(privateBox())
{
    rows_.build({"", "", ""});
    connect(this, &StatinfoTabPage::resetStatinfoSignal, this, &RuvAgStatinfoPage::resetAgStatinfo,
            Qt::DirectConnection);
    OamEventProcessor *events = eventProcessor();
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_AG_FXO, this, &RuvAgStatinfoPage::updateStatinfo,
            Qt::BlockingQueuedConnection);
    connect(events, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_AG_FXS, this, &RuvAgStatinfoPage::updateStatinfo,
            Qt::BlockingQueuedConnection);
}

void RuvAgStatinfoPage::updateNodeNo(int nodeNo, int statType)
{
    updateBrdInfo(nodeNo, 0, statType);
    retranslateUi();
}

void RuvAgStatinfoPage::updateStatinfo(const RUVDEV_STATINFO *statinfo)
{
    if (!isOwnRecord(statinfo))
        return;
    if (statinfo->dt != DEV_TYPE_FXO && statinfo->dt != DEV_TYPE_FXS)
        return;
    rows_.setValues(0, &statinfo->Statistics.Private.Fx, 3);
    showGeneral(statinfo);
}

void RuvAgStatinfoPage::resetAgStatinfo() { rows_.reset(); }

void RuvAgStatinfoPage::retranslateUi()
{
    if (statType() == DEV_TYPE_FXO)
        rows_.setLabelTexts({QT_TR_NOOP("O-Ring Number "), QT_TR_NOOP("O-Pick Up Number "),
                             QT_TR_NOOP("O-Pick Down Number ")});
    else if (statType() == DEV_TYPE_FXS)
        rows_.setLabelTexts({QT_TR_NOOP("S-Ring Number "), QT_TR_NOOP("S-Pick Up Number "),
                             QT_TR_NOOP("S-Pick Down Number ")});
    else
        return;
    rows_.retranslate("RuvAgStatinfoPage");
}

void RuvAgStatinfoPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    StatinfoTabPage::changeEvent(event);
}

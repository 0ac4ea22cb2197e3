/*
 * Shows the counters of one M3GC unit in labelled rows. The event processor's signal delivers a
 * record, which is dropped unless it is the page's own and of the M3GC type; an accepted one fills
 * the rows first and the general part after.
 */
#include "m3gcstatinfotabpage.h"

#include <QEvent>

#include "oameventprocessor.h"
#include "statinfogeneralview.h"

M3gcStatinfoTabPage::M3gcStatinfoTabPage(QWidget *parent) : StatinfoTabPage(parent)
{
    rows().build({QT_TR_NOOP("Voice Number "), QT_TR_NOOP("Video Number "), QT_TR_NOOP("Voice Conference Number "),
                 QT_TR_NOOP("Video Mixer Number "), QT_TR_NOOP("H324M Number  "), QT_TR_NOOP("Playing Number  "),
                 QT_TR_NOOP("Recording Number ")});
    connect(this, &StatinfoTabPage::resetStatinfoSignal, this, &M3gcStatinfoTabPage::resetM3gcStainfo);
    // The emitting thread waits until the slot returns; a signal emitted from this page's own
    // thread would deadlock.
    connect(eventProcessor(), &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_M3GC, this,
            &M3gcStatinfoTabPage::updateM3gcStatinfo, Qt::BlockingQueuedConnection);
    rows().retranslate("M3gcStatinfoTabPage");
}

void M3gcStatinfoTabPage::updateM3gcBrdInfo(int nodeNo, int brdNo, int brdType) { updateBrdInfo(nodeNo, brdNo, brdType); }

void M3gcStatinfoTabPage::updateM3gcStatinfo(const RUVDEV_STATINFO *statinfo)
{
    if (!isOwnRecord(statinfo) || statinfo->dt != DEV_TYPE_M3GC)
        return;
    // The private part is read as consecutive 4-byte counters, so the structure's size / 4 gives
    // their number.
    rows().setValues(0, &statinfo->Statistics.Private.M3gc, int(sizeof(M3GC_PRIVATE_STATISTICS) / 4));
    showGeneral(statinfo);
}

void M3gcStatinfoTabPage::resetM3gcStainfo() { rows().reset(); }

void M3gcStatinfoTabPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        rows().retranslate("M3gcStatinfoTabPage");
    StatinfoTabPage::changeEvent(event);
}

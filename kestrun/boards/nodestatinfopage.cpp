/*
 * Feeds one set of counter rows from two event signals through a single slot, which drops records
 * of other boards and of types outside ownTypes_.
 */
#include "nodestatinfopage.h"

#include <QEvent>

NodeStatinfoPage::NodeStatinfoPage(QWidget *parent, int rowCount, QVector<int> ownTypes, StatSignal first,
                                   StatSignal second)
    : StatinfoTabPage(parent), ownTypes_(std::move(ownTypes))
{
    // Labels start empty because retranslateUi() is pure virtual and cannot be called from this
    // constructor; updateNodeNo() sets them later.
    rows().build(QVector<const char *>(rowCount, ""));
    connect(this, &StatinfoTabPage::resetStatinfoSignal, this, [this] { rows().reset(); }, Qt::DirectConnection);
    for (StatSignal signal : {first, second})
        connect(eventProcessor(), signal, this, &NodeStatinfoPage::updateStatinfo, Qt::BlockingQueuedConnection);
}

void NodeStatinfoPage::updateNodeNo(int nodeNo, int statType)
{
    updateBrdInfo(nodeNo, 0, statType);
    retranslateUi();
}

void NodeStatinfoPage::updateStatinfo(const RUVDEV_STATINFO *statinfo)
{
    if (!isOwnRecord(statinfo) || !ownTypes_.contains(statinfo->dt))
        return;
    // The row count given at construction decides how many counters are read.
    rows().setValues(0, &statinfo->Statistics.Private, rows().size());
    showGeneral(statinfo);
}

void NodeStatinfoPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    StatinfoTabPage::changeEvent(event);
}

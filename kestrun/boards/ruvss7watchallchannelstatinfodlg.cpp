/*
 * Hands the link array of an SS7 statistics record, with its count and the array's capacity, to
 * the shared base dialog, which also receives the titles and link columns.
 */
#include "ruvss7watchallchannelstatinfodlg.h"

RuvSS7WatchallChannelStatinfoDlg::RuvSS7WatchallChannelStatinfoDlg(QWidget *parent)
    : RuvWatchallStatinfoDlg(parent,
                             {QT_TR_NOOP("All Link Statistics Info"), QT_TR_NOOP(" RUV Node No "),
                              QT_TR_NOOP(" Board No ")},
                             linkColumns(), 600, 600)
{
    retranslateUi();
}

void RuvSS7WatchallChannelStatinfoDlg::updateCurrentInfo(int nodeNo, int brdNo, const SS7_PRIVATE_STATISTICS *ss7Info)
{
    updateRows(nodeNo, brdNo, ss7Info->LinkNum, OAM_STAT_SS7_LINK_MAX, ss7Info->Link);
}

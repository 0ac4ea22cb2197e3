/*
 * Shows the D-channel counters of one PRI board as table rows: the constructor fixes titles,
 * columns and size, and each update hands the reported channel count, the array bound and the
 * channel array to the base class.
 */
#include "ruvpriwatchalldchannelstatinfodlg.h"

RuvPriWatchallDChannelStatinfoDlg::RuvPriWatchallDChannelStatinfoDlg(QWidget *parent)
    : RuvWatchallStatinfoDlg(parent,
                             {QT_TR_NOOP("All D-Channel Statistics Info"), QT_TR_NOOP("RUV Node No "),
                              QT_TR_NOOP(" Board No ")},
                             linkColumns(), 600, 600)
{
    retranslateUi();
}

void RuvPriWatchallDChannelStatinfoDlg::updateCurrentInfo(int nodeNo, int brdNo, const PRI_PRIVATE_STATISTICS *priInfo)
{
    updateRows(nodeNo, brdNo, priInfo->DchNum, OAM_STAT_PRI_DCH_MAX, priInfo->Dch);
}

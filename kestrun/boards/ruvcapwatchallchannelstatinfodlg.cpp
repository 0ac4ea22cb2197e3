/*
 * Lays out the capture channels' counters as six titled columns and hands each new set of figures
 * to the base class, which updates the rows.
 */
#include "ruvcapwatchallchannelstatinfodlg.h"

// The title texts are marked in this class's context, the column heads in the base class's.
RuvCapWatchallChannelStatinfoDlg::RuvCapWatchallChannelStatinfoDlg(QWidget *parent)
    : RuvWatchallStatinfoDlg(parent,
                             {QT_TR_NOOP("All CAP Channel Statistics Info"), QT_TR_NOOP(" RUV Node No "),
                              QT_TR_NOOP(" Board No ")},
                             {{QT_TRANSLATE_NOOP("RuvWatchallStatinfoDlg", "Channel No"), 120},
                              {QT_TRANSLATE_NOOP("RuvWatchallStatinfoDlg", "Decode Bytes"), 120},
                              {QT_TRANSLATE_NOOP("RuvWatchallStatinfoDlg", "Hdlc Number "), 130},
                              {QT_TRANSLATE_NOOP("RuvWatchallStatinfoDlg", "Frame Error Number "), 130},
                              {QT_TRANSLATE_NOOP("RuvWatchallStatinfoDlg", "Filtered Number "), 130},
                              {QT_TRANSLATE_NOOP("RuvWatchallStatinfoDlg", "Send To Prd Number "), 130}},
                             800, 400)
{
    retranslateUi();
}

void RuvCapWatchallChannelStatinfoDlg::updateCurrentInfo(int nodeNo, int brdNo, const CAP_BRD_STATISTICS *capInfo)
{
    // Passes the reported channel count together with the limit OAM_STAT_CAP_CHAN_MAX; capInfo
    // must not be null.
    updateRows(nodeNo, brdNo, capInfo->ChanNum, OAM_STAT_CAP_CHAN_MAX, capInfo->Chan);
}

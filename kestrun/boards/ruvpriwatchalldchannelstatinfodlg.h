// All D-channels of a PRI board, one row each, while the dialog is shown.
#ifndef KESTRUN_RUVPRIWATCHALLDCHANNELSTATINFODLG_H
#define KESTRUN_RUVPRIWATCHALLDCHANNELSTATINFODLG_H

#include "ruvwatchallstatinfodlg.h"
#include "telvord.h"

class RuvPriWatchallDChannelStatinfoDlg : public RuvWatchallStatinfoDlg {
    Q_OBJECT
public:
    explicit RuvPriWatchallDChannelStatinfoDlg(QWidget *parent = nullptr);

public slots:
    // The pointer is valid during the call only.
    void updateCurrentInfo(int nodeNo, int brdNo, const PRI_PRIVATE_STATISTICS *priInfo);
};

#endif

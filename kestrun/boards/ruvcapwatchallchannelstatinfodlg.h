// All channels of a capture board, one row each, while the dialog is shown.
#ifndef KESTRUN_RUVCAPWATCHALLCHANNELSTATINFODLG_H
#define KESTRUN_RUVCAPWATCHALLCHANNELSTATINFODLG_H

#include "ruvwatchallstatinfodlg.h"
#include "telvord.h"

class RuvCapWatchallChannelStatinfoDlg : public RuvWatchallStatinfoDlg {
    Q_OBJECT
public:
    explicit RuvCapWatchallChannelStatinfoDlg(QWidget *parent = nullptr);

public slots:
    // The pointer is valid during the call only.
    void updateCurrentInfo(int nodeNo, int brdNo, const CAP_BRD_STATISTICS *capInfo);
};

#endif

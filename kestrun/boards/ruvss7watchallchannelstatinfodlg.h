// All signalling links of an SS7 board, one row each, while the dialog is
// shown.
#ifndef KESTRUN_RUVSS7WATCHALLCHANNELSTATINFODLG_H
#define KESTRUN_RUVSS7WATCHALLCHANNELSTATINFODLG_H

#include "ruvwatchallstatinfodlg.h"
#include "telvord.h"

class RuvSS7WatchallChannelStatinfoDlg : public RuvWatchallStatinfoDlg {
    Q_OBJECT
public:
    explicit RuvSS7WatchallChannelStatinfoDlg(QWidget *parent = nullptr);

public slots:
    // The pointer is valid during the call only.
    void updateCurrentInfo(int nodeNo, int brdNo, const SS7_PRIVATE_STATISTICS *ss7Info);
};

#endif

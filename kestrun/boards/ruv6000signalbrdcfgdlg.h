// The signal board dialog of RUV6000 nodes (see RuvSignalBrdCfgDlg).
#ifndef KESTRUN_RUV6000SIGNALBRDCFGDLG_H
#define KESTRUN_RUV6000SIGNALBRDCFGDLG_H

#include "ruvsignalbrdcfgdlg.h"

class Ruv6000SignalBrdCfgDlg : public RuvSignalBrdCfgDlg {
    Q_OBJECT
public:
    explicit Ruv6000SignalBrdCfgDlg(QWidget *parent) : RuvSignalBrdCfgDlg(parent, 700) {}
};

#endif

// The signal board dialog of RUV4000 nodes (see RuvSignalBrdCfgDlg).
#ifndef KESTRUN_RUV4000SIGNALBRDCFGDLG_H
#define KESTRUN_RUV4000SIGNALBRDCFGDLG_H

#include "ruvsignalbrdcfgdlg.h"

class Ruv4000SignalBrdCfgDlg : public RuvSignalBrdCfgDlg {
    Q_OBJECT
public:
    explicit Ruv4000SignalBrdCfgDlg(QWidget *parent) : RuvSignalBrdCfgDlg(parent, 730) {}
};

#endif

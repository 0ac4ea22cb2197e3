// Number, IP address and port of an M3GC unit about to be added.
#ifndef KESTRUN_RUVM3GCINFOLOADDLG_H
#define KESTRUN_RUVM3GCINFOLOADDLG_H

#include "topology/ruvunitinfoloaddlg.h"

class RuvM3gcInfoLoadDlg : public RuvUnitInfoLoadDlg {
    Q_OBJECT
public:
    explicit RuvM3gcInfoLoadDlg(QWidget *parent = nullptr);
    ~RuvM3gcInfoLoadDlg() override;

    // The number and port fields (0 when empty), stored and returned.
    int getM3gcNo() { return readNumber(); }
    int getPort() { return readPort(); }
};

#endif

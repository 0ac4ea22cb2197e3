// Number, IP address and port of a PRD unit about to be added.
#ifndef KESTRUN_RUVPRDINFOLOADDLG_H
#define KESTRUN_RUVPRDINFOLOADDLG_H

#include "topology/ruvunitinfoloaddlg.h"

class RuvPrdInfoLoadDlg : public RuvUnitInfoLoadDlg {
    Q_OBJECT
public:
    explicit RuvPrdInfoLoadDlg(QWidget *parent = nullptr);
    ~RuvPrdInfoLoadDlg() override;

    // The number and port fields (0 when empty), stored and returned.
    int getPrdNo() { return readNumber(); }
    int getPort() { return readPort(); }
};

#endif

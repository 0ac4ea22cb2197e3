// The fibre interface board window of an RUV4000 node (see
// RuvFiberBrdCfgDialog): its node dialog makes it on first use.
#ifndef KESTRUN_FIBERINTERFACEBRDCFGDLG_H
#define KESTRUN_FIBERINTERFACEBRDCFGDLG_H

#include "ruvfiberbrdcfgdialog.h"

class FiberInterfaceBrdCfgDlg : public RuvFiberBrdCfgDialog {
    Q_OBJECT
public:
    explicit FiberInterfaceBrdCfgDlg(QWidget *parent = nullptr) : RuvFiberBrdCfgDialog(parent, RuvFiberModel::Ruv4000) {}
};

#endif

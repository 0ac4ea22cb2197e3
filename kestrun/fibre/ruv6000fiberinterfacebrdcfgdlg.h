// The fibre interface board window of an RUV6000 node (see
// RuvFiberBrdCfgDialog): its node dialog makes it on first use.
#ifndef KESTRUN_RUV6000FIBERINTERFACEBRDCFGDLG_H
#define KESTRUN_RUV6000FIBERINTERFACEBRDCFGDLG_H

#include "ruvfiberbrdcfgdialog.h"

class Ruv6000FiberInterfaceBrdCfgDlg : public RuvFiberBrdCfgDialog {
    Q_OBJECT
public:
    explicit Ruv6000FiberInterfaceBrdCfgDlg(QWidget *parent = nullptr)
        : RuvFiberBrdCfgDialog(parent, RuvFiberModel::Ruv6000)
    {
    }
};

#endif

// The property window of an RUV6000 node (see RuvChassisNodeDialog).
#ifndef KESTRUN_RUV6000NODEPROPERTYDLG_H
#define KESTRUN_RUV6000NODEPROPERTYDLG_H

#include "ruvchassisnodedialog.h"

class Ruv6000NodePropertyDlg : public RuvChassisNodeDialog {
    Q_OBJECT
public:
    explicit Ruv6000NodePropertyDlg(QWidget *parent = nullptr);

signals:
    // The last holder of the refresh has released it.
    void destroySelf(const Ruv6000NodePropertyDlg *self);

public slots:
    void executeRuv6000MainBrdCfgDlg(int nodeno) { executeMainBrdCfgDlg(nodeno); }

protected:
    RuvBoardDialog *makeBoardDialog(BoardRole role) override;
    RuvMotherBrdCfgDlg *makeMotherBoardDialog() override;
    RuvFiberBrdCfgDialog *makeFiberDialog() override;
};

#endif

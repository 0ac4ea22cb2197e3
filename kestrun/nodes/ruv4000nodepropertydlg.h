// The property window of an RUV4000 node (see RuvChassisNodeDialog).
#ifndef KESTRUN_RUV4000NODEPROPERTYDLG_H
#define KESTRUN_RUV4000NODEPROPERTYDLG_H

#include "ruvchassisnodedialog.h"

class Ruv4000NodePropertyDlg : public RuvChassisNodeDialog {
    Q_OBJECT
public:
    explicit Ruv4000NodePropertyDlg(QWidget *parent = nullptr);

signals:
    // The last holder of the refresh has released it.
    void destroySelf(const Ruv4000NodePropertyDlg *self);

public slots:
    void executeRuv4000MainBrdCfgDlg(int nodeno) { executeMainBrdCfgDlg(nodeno); }

protected:
    RuvBoardDialog *makeBoardDialog(BoardRole role) override;
    RuvMotherBrdCfgDlg *makeMotherBoardDialog() override;
    RuvFiberBrdCfgDialog *makeFiberDialog() override;
};

#endif

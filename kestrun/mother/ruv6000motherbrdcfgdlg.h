// The mother-board dialog of RUV6000 nodes, opened by their node dialog.
#ifndef KESTRUN_RUV6000MOTHERBRDCFGDLG_H
#define KESTRUN_RUV6000MOTHERBRDCFGDLG_H

#include "mother/ruvmotherbrdcfgdlg.h"

class Ruv6000MotherBrdCfgDlg : public RuvMotherBrdCfgDlg {
    Q_OBJECT
public:
    explicit Ruv6000MotherBrdCfgDlg(QWidget *parent = nullptr);

signals:
    // Declared for the node dialog's wiring; the node dialog deletes this
    // dialog itself, so it is never emitted.
    void destroyMyself(Ruv6000MotherBrdCfgDlg *dialog);

protected:
    QString titleText() const override;
};

#endif

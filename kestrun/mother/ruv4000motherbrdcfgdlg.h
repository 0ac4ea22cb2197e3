// The mother-board dialog of RUV4000 nodes, opened by their node dialog.
#ifndef KESTRUN_RUV4000MOTHERBRDCFGDLG_H
#define KESTRUN_RUV4000MOTHERBRDCFGDLG_H

#include "mother/ruvmotherbrdcfgdlg.h"

class Ruv4000MotherBrdCfgDlg : public RuvMotherBrdCfgDlg {
    Q_OBJECT
public:
    explicit Ruv4000MotherBrdCfgDlg(QWidget *parent = nullptr);

signals:
    // Declared for the node dialog's wiring; the node dialog deletes this
    // dialog itself, so it is never emitted.
    void destroyMyself(Ruv4000MotherBrdCfgDlg *dialog);

protected:
    QString titleText() const override;
};

#endif

// The mother-board dialog of RUV1000 and RUV300 nodes, opened by their node
// dialog; it adds the FXO and FXS statistics pages.
#ifndef KESTRUN_RUV1000MOTHERBRDCFGDLG_H
#define KESTRUN_RUV1000MOTHERBRDCFGDLG_H

#include "mother/ruvmotherbrdcfgdlg.h"

class Ruv1000MotherBrdCfgDlg : public RuvMotherBrdCfgDlg {
    Q_OBJECT
public:
    static constexpr int kFxoStatType = 61;
    static constexpr int kFxsStatType = 62;

    // nodeType: the node's topology module type (4 RUV1000, 5 RUV300).
    Ruv1000MotherBrdCfgDlg(int nodeType, QWidget *parent = nullptr);

    int nodeType() const { return nodeType_; }
    using RuvMotherBrdCfgDlg::updateNodeNo;

signals:
    // Declared for the node dialog's wiring; never emitted.
    void destroyMyself(Ruv1000MotherBrdCfgDlg *dialog);

public slots:
    // Type 4 (the RUV1000 and RUV300 node dialogs) also makes the FXO and
    // FXS pages once.
    void updateNodeNo(unsigned char no, int type) override;

protected:
    QString titleText() const override;

private:
    int nodeType_;
};

#endif

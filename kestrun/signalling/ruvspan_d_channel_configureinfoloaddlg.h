// Asks for time slot, layer, network flag and switch type of the D-channels
// about to be added from dropped spans. It only collects the values; the
// D-channel table builds the records and talks to the MC.
#ifndef KESTRUN_RUVSPAN_D_CHANNEL_CONFIGUREINFOLOADDLG_H
#define KESTRUN_RUVSPAN_D_CHANNEL_CONFIGUREINFOLOADDLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>

#include "dchparamfields.h"

class QLabel;
class QPushButton;
class RuvCodeCombo;

class RuvSpan_D_Channel_ConfigureInfoLoadDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvSpan_D_Channel_ConfigureInfoLoadDlg(QWidget *parent);
    ~RuvSpan_D_Channel_ConfigureInfoLoadDlg() override;

    // 0 E1, 1 T1, 2 J1: refills the switch types with the family's default.
    void setSpanType(unsigned char spanType);
    unsigned char spanType() const { return spanType_; }

    // Filled by each OK; zero before the first.
    const DCH_PARAM &param() const { return param_; }

    RuvCodeCombo *timeSlotCombo() const { return timeSlot_; }
    RuvCodeCombo *layerCombo() const { return layer_; }
    RuvCodeCombo *networkFlagCombo() const { return networkFlag_; }
    RuvCodeCombo *switchTypeCombo() const { return switchType_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

public slots:
    void accept() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *labels_[4];
    RuvCodeCombo *timeSlot_;
    RuvCodeCombo *layer_;
    RuvCodeCombo *networkFlag_;
    RuvCodeCombo *switchType_;
    QPushButton *okButton_;  // waits for a choice in every box
    QPushButton *cancelButton_;
    DchParamFields fields_;
    unsigned char spanType_ = 0;
    DCH_PARAM param_;
};

#endif

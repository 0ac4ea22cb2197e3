// Alarm lamps of one virtual trunk span: the five VC-12 low-order path
// alarm bits.
#ifndef KESTRUN_RUVALLVIRTUALTRUNKBRDSPANSTATUSWIDGET_H
#define KESTRUN_RUVALLVIRTUALTRUNKBRDSPANSTATUSWIDGET_H

#include "spans/ruvspanalarmlamppanel.h"

class RuvAllVirtualTrunkBrdSpanStatusWidget : public RuvSpanAlarmLampPanel {
    Q_OBJECT
public:
    explicit RuvAllVirtualTrunkBrdSpanStatusWidget(QWidget *parent = nullptr);
    ~RuvAllVirtualTrunkBrdSpanStatusWidget() override;

    // Bits 0 to 4 of a VC-12 alarm byte, translated.
    static QStringList alarmNames();

protected:
    void retranslateUi() override;
};

#endif

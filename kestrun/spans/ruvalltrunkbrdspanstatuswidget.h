// Alarm lamps of one trunk span: the eight line-interface alarm bits and
// the transmit and receive slip counters.
#ifndef KESTRUN_RUVALLTRUNKBRDSPANSTATUSWIDGET_H
#define KESTRUN_RUVALLTRUNKBRDSPANSTATUSWIDGET_H

#include "spans/ruvspanalarmlamppanel.h"

class QLabel;
class QLineEdit;

class RuvAllTrunkBrdSpanStatusWidget : public RuvSpanAlarmLampPanel {
    Q_OBJECT
public:
    explicit RuvAllTrunkBrdSpanStatusWidget(QWidget *parent = nullptr);
    ~RuvAllTrunkBrdSpanStatusWidget() override;

    // Bits 0 to 7 of a span alarm word, translated.
    static QStringList alarmNames();

    QLineEdit *txSlipEdit() const { return txSlip_; }
    QLineEdit *rxSlipEdit() const { return rxSlip_; }
    // The alarm lamps, then both slip counters as unsigned decimal.
    void paintSpan(uint16_t alarm, int32_t txSlip, int32_t rxSlip, const QStringList &names);

protected:
    void retranslateUi() override;

private:
    QLabel *txLabel_;
    QLabel *rxLabel_;
    QLineEdit *txSlip_;
    QLineEdit *rxSlip_;
};

#endif

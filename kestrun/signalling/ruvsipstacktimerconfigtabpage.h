// "Timer" sub-tab of the SIP stack page: the eleven timers of the timer
// part of SIP_CONFIG, one label and one edit per row. Makes no Telvord call.
#ifndef KESTRUN_RUVSIPSTACKTIMERCONFIGTABPAGE_H
#define KESTRUN_RUVSIPSTACKTIMERCONFIGTABPAGE_H

#include <QWidget>

#include "telvord.h"

class QLabel;
class QLineEdit;

class RuvSIPstackTimerConfigTabPage : public QWidget {
    Q_OBJECT
public:
    static constexpr int kTimers = 11;
    struct Row {
        const char *label;
        int32_t defaultValue;
    };
    // In SIP_CONFIG order: rT1, rT2, rT4, gLT, iLT, pT, cGNRT, cINRT, gRTT, Exp, SE.
    static const Row kRows[kTimers];

    explicit RuvSIPstackTimerConfigTabPage(QWidget *parent = nullptr);

    QLineEdit *timerEdit(int row) const { return edits_[row]; }
    QLabel *timerLabel(int row) const { return labels_[row]; }

    // Each edit's number; the edits take 0 to 2147483647 (MinSE also -1),
    // and the page reads them only while each is whole.
    void getTimerConfig(SIP_TIMER_CFG *timers) const;
    // Shows the values as unsigned numbers, except MinSE -1 shown as "-1"
    // (a negative value so shown is out of range: Set waits for a new one).
    void setTimerConfig(SIP_TIMER_CFG timers);
    static void getDefaultTimerConfig(SIP_TIMER_CFG *timers);
    void setDefaultTimerValues();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *labels_[kTimers];
    QLineEdit *edits_[kTimers];
};

#endif

// The alarm form of a fibre's low-order page: the path's VC-12 BIP counter,
// received V5 and J2, and the lamps of alarm bits 0 to 4. Passive: its page
// writes it through controls(). The lamps keep their colours across a
// language change.
#ifndef KESTRUN_RUVFIBERBRDLOWORDERPATHABOUTALARMINFORMATIONWIDGET_H
#define KESTRUN_RUVFIBERBRDLOWORDERPATHABOUTALARMINFORMATIONWIDGET_H

#include <QWidget>

#include <array>

class QEvent;
class QLabel;
class QLineEdit;
class RuvFiberBrdAlarmLampTable;

class RuvFiberBrdLowOrderPathAboutAlarmInformationWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAlarmBits = 5;

    struct Controls {
        QLineEdit *bipCounterEdit;
        QLineEdit *v5Edit;
        QLineEdit *j2Edit;
        // Row i: alarm bit i.
        RuvFiberBrdAlarmLampTable *lamps;
    };

    explicit RuvFiberBrdLowOrderPathAboutAlarmInformationWidget(QWidget *parent = nullptr);
    ~RuvFiberBrdLowOrderPathAboutAlarmInformationWidget() override;

    const Controls &controls() const { return c_; }

    // Bits 0 to 4 of the alarm byte on the lamps.
    void showAlarms(unsigned alarm);
    // Grey lamps, empty texts: nothing known.
    void clearAll();

    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    Controls c_{};
    std::array<QLabel *, 3> labels_{};
};

#endif

// The line multiplex form of a fibre's high-order page: the J0 traces sent
// and expected, the B1 and B2 detector types, the three loop-backs and the
// defects that raise MS RDI and MS AIS. Passive: its page reads and writes
// every value through controls().
#ifndef KESTRUN_RUVFIBERBRDLINEMULTIPLEXCONFIGWIDGET_H
#define KESTRUN_RUVFIBERBRDLINEMULTIPLEXCONFIGWIDGET_H

#include <QWidget>

#include <array>

class QCheckBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class RuvCodeCombo;

class RuvFiberBrdLineMultiplexConfigWidget : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit *j0SendingApIdEdit;
        QLineEdit *j0ExpectationApIdEdit;
        RuvCodeCombo *b1DetectorTypeCombo;
        RuvCodeCombo *b2DetectorTypeCombo;
        // Bits 0 to 2 of the loop-back value: LINE, DIAGNOSTIC, SYSTEM.
        std::array<QCheckBox *, 3> loopbackChecks;
        // Bits 0 to 3 of the line's RDI and AIS enables: trace unstable,
        // trace mismatch, signal fail, signal degrade.
        std::array<QCheckBox *, 4> msRdiChecks;
        std::array<QCheckBox *, 4> msAisChecks;
    };

    explicit RuvFiberBrdLineMultiplexConfigWidget(QWidget *parent = nullptr);
    ~RuvFiberBrdLineMultiplexConfigWidget() override;

    const Controls &controls() const { return c_; }

    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    Controls c_{};
    QGroupBox *j0Group_ = nullptr;
    QGroupBox *bipGroup_ = nullptr;
    QGroupBox *loopbackGroup_ = nullptr;
    QGroupBox *msRdiGroup_ = nullptr;
    QGroupBox *msAisGroup_ = nullptr;
    QLabel *j0SendingLabel_ = nullptr;
    QLabel *j0ExpectationLabel_ = nullptr;
    QLabel *b1Label_ = nullptr;
    QLabel *b2Label_ = nullptr;
};

#endif

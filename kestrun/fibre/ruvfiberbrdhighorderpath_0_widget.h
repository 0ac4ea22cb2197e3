// The form of one high-order path of a fibre's high-order page: the J1
// traces sent and expected, the B3 detector type, the C2 signal labels sent
// and expected and the defects that raise the path RDI. Passive: its page
// reads and writes every value through controls().
#ifndef KESTRUN_RUVFIBERBRDHIGHORDERPATH_0_WIDGET_H
#define KESTRUN_RUVFIBERBRDHIGHORDERPATH_0_WIDGET_H

#include <QWidget>

#include <array>

class QCheckBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class RuvCodeCombo;

class RuvFiberBrdHighOrderPath_0_Widget : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        QLineEdit *j1SendingApIdEdit;
        QLineEdit *j1ExpectationApIdEdit;
        RuvCodeCombo *b3DetectorTypeCombo;
        RuvCodeCombo *c2SendingApIdCombo;
        RuvCodeCombo *c2ExpectationApIdCombo;
        // Bits 0 to 5 of the path's RDI enables: trace mismatch, trace
        // unstable, loss of multiframe, loss of pointer, signal label
        // mismatch, signal label unstable.
        std::array<QCheckBox *, 6> rdiChecks;
    };

    explicit RuvFiberBrdHighOrderPath_0_Widget(QWidget *parent = nullptr);
    ~RuvFiberBrdHighOrderPath_0_Widget() override;

    const Controls &controls() const { return c_; }

    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    Controls c_{};
    QGroupBox *j1Group_ = nullptr;
    QGroupBox *b3Group_ = nullptr;
    QGroupBox *c2Group_ = nullptr;
    QGroupBox *rdiGroup_ = nullptr;
    QLabel *j1SendingLabel_ = nullptr;
    QLabel *j1ExpectationLabel_ = nullptr;
    QLabel *b3Label_ = nullptr;
    QLabel *c2SendingLabel_ = nullptr;
    QLabel *c2ExpectationLabel_ = nullptr;
};

#endif

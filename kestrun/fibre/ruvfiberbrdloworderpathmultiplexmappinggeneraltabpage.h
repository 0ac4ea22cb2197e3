// The general form of a fibre's low-order page: one path's mapping type, J2
// traces sent and expected, V5 signal labels sent and expected, the frame
// type of the span it carries, the defects that raise the VC-12 RDI and the
// path's loop-backs. Passive: its page reads and writes every value through
// controls(). Its boxes carry their codes and keep their choice across a
// language change.
#ifndef KESTRUN_RUVFIBERBRDLOWORDERPATHMULTIPLEXMAPPINGGENERALTABPAGE_H
#define KESTRUN_RUVFIBERBRDLOWORDERPATHMULTIPLEXMAPPINGGENERALTABPAGE_H

#include <QWidget>

#include <array>

class QCheckBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class RuvCodeCombo;

class RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        RuvCodeCombo *mappingTypeCombo;
        QLineEdit *j2SendingApIdEdit;
        QLineEdit *j2ExpectationApIdEdit;
        RuvCodeCombo *v5SendingApIdCombo;
        RuvCodeCombo *v5ExpectationApIdCombo;
        RuvCodeCombo *frameTypeCombo;
        // Bits 0 and 1 of the RDI enables: trace mismatch, trace unstable.
        std::array<QCheckBox *, 2> rdiChecks;
        // Bits 0 and 1 of the loop-back: line, diagnostic.
        std::array<QCheckBox *, 2> loopbackChecks;
    };

    explicit RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage(QWidget *parent = nullptr);
    ~RuvFiberBrdLowOrderPathMultiplexMappingGeneralTabPage() override;

    const Controls &controls() const { return c_; }

    void retranslateUi();

protected:
    void changeEvent(QEvent *event) override;

private:
    Controls c_{};
    QLabel *mappingTypeLabel_ = nullptr;
    QGroupBox *j2Group_ = nullptr;
    QLabel *j2SendingLabel_ = nullptr;
    QLabel *j2ExpectationLabel_ = nullptr;
    QGroupBox *v5Group_ = nullptr;
    QLabel *v5SendingLabel_ = nullptr;
    QLabel *v5ExpectationLabel_ = nullptr;
    QGroupBox *frameGroup_ = nullptr;
    QLabel *frameLabel_ = nullptr;
    QGroupBox *rdiGroup_ = nullptr;
    QGroupBox *loopbackGroup_ = nullptr;
};

#endif

// The front-light test of an RUV1000 or RUV300 node: a test type, a
// repetition count and a duration in milliseconds go out in the analogue
// gateway's test message; the MC's answer is shown. Run modally by the
// node dialog's "LED Test"; it stays open for another start.
#ifndef KESTRUN_RUV1000LEDTESTDLG_H
#define KESTRUN_RUV1000LEDTESTDLG_H

#include "widgets/ruvdialog.h"

#include <cstdint>
#include <optional>

#include "widgets/ruvformreads.h"

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvCodeCombo;

class Ruv1000LedTestDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit Ruv1000LedTestDlg(QWidget *parent = nullptr);

    using QDialog::exec;
    unsigned char nodeNo() const { return nodeNo_; }
    RuvCodeCombo *typeBox() const { return typeBox_; }
    QLineEdit *timesEdit() const { return timesEdit_; }
    QLineEdit *durationEdit() const { return durationEdit_; }
    QPushButton *startButton() const { return startButton_; }
    // What the last start sent.
    uint8_t testType() const { return testType_; }
    int times() const { return times_; }
    int paramLength() const { return paramLength_; }
    int32_t duration() const { return duration_; }

public slots:
    // Runs the dialog modally for node nodeno (its low byte); Start is held
    // to what the opener showed of it (stamp).
    int exec(uint nodeno, const RuvFormReads::Stamp &stamp);
    void StartBtnProc();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *typeLabel_ = nullptr;
    RuvCodeCombo *typeBox_ = nullptr;
    QLabel *spareLabel_ = nullptr;
    QLabel *timesLabel_ = nullptr;
    QLineEdit *timesEdit_ = nullptr;
    QLabel *timesUnit_ = nullptr;
    QLabel *durationLabel_ = nullptr;
    QLineEdit *durationEdit_ = nullptr;
    QLabel *durationUnit_ = nullptr;
    QPushButton *startButton_ = nullptr;
    unsigned char nodeNo_ = 0;
    uint8_t testType_ = 0;
    int times_ = 0;
    int paramLength_ = 0;
    int32_t duration_ = 0;
    // The opener's read of the node; the form mirrors it for the title's mark.
    std::optional<RuvFormReads::Stamp> hold_;
    RuvFormReads reads_{this};
};

#endif

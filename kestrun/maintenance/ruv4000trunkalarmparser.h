// "Alarm &Parser": decodes an alarm value typed in hexadecimal bit by bit,
// for a physical E1/T1 span or one of three kinds of virtual span of the
// fibre boards; each bit is a lamp (red set, green clear) beside the name of
// its alarm. It reads nothing from the MC.
#ifndef KESTRUN_RUV4000TRUNKALARMPARSER_H
#define KESTRUN_RUV4000TRUNKALARMPARSER_H

#include <array>

#include "spans/ruvspanalarmlamppanel.h"
#include "widgets/ruvdialog.h"

class QEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The kinds of value the parser knows, in the order of its radio buttons.
struct RuvAlarmValueKind {
    const char *radioText;
    int bits;                          // bits decoded
    std::array<const char *, 8> names;  // source texts; null past `bits`
};

// Eight lamp rows of one kind: the value painted is kept, so a language
// change shows the same lamps with the names translated again.
class RuvAlarmValueLampTable : public RuvSpanAlarmLampPanel {
    Q_OBJECT
public:
    explicit RuvAlarmValueLampTable(QWidget *parent = nullptr);

    // The kind whose names the rows show (none: empty names).
    void setKind(const RuvAlarmValueKind *kind);
    const RuvAlarmValueKind *kind() const { return kind_; }
    // Bits of the kind red when set, every other row green.
    void paint(unsigned value);
    unsigned value() const { return value_; }
    // The names the rows show, translated; empty past the kind's bits.
    QStringList names() const;

protected:
    void retranslateUi() override;

private:

    const RuvAlarmValueKind *kind_ = nullptr;
    unsigned value_ = 0;
};

class Ruv4000TrunkAlarmParser : public RuvDialog {
    Q_OBJECT
public:
    enum Kind { Span, V12LowOrder, V5LineMulti, V5HighOrder, KindCount };
    static const RuvAlarmValueKind kKinds[KindCount];

    explicit Ruv4000TrunkAlarmParser(QWidget *parent = nullptr);
    ~Ruv4000TrunkAlarmParser() override;

    QRadioButton *radio(Kind kind) const { return radios_[kind]; }
    QLineEdit *valueEdit() const { return valueEdit_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *clearButton() const { return clearButton_; }
    QPushButton *closeButton() const { return closeButton_; }
    RuvAlarmValueLampTable *spanTable() const { return spanTable_; }
    RuvAlarmValueLampTable *virtualSpanTable() const { return virtualTable_; }

public slots:
    void v12LowOrderPathUi();
    void v5LineMultiplexAlarmStateUi();
    void v5HighOrderPathStateUi();
    void parsedAlarmValue();
    void spanRadioButtonPressedProc();
    void okBntProc();
    void clearBntProc();
    void closeBntProc();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void showVirtualKind(Kind kind);

    std::array<QRadioButton *, KindCount> radios_{};
    QLabel *valueLabel_ = nullptr;
    QLineEdit *valueEdit_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *clearButton_ = nullptr;
    QPushButton *closeButton_ = nullptr;
    RuvAlarmValueLampTable *spanTable_ = nullptr;
    RuvAlarmValueLampTable *virtualTable_ = nullptr;
};

#endif

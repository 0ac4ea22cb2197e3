// Two small pieces of the RUV6000 fan and temperature view: the dialog in
// which the operator types a normal and an alarm threshold (both needed;
// the caller sends them), and the white panel that shows the selected
// sensor's or fan's node, number, thresholds and current value.
#ifndef KESTRUN_RUV6000FANTEMPALARMCFGSETDLG_H
#define KESTRUN_RUV6000FANTEMPALARMCFGSETDLG_H

#include <optional>

#include <QWidget>

#include "widgets/ruvdialog.h"

class QEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;

class Ruv6000FanTempAlarmcfgSetDlg : public RuvDialog {
    Q_OBJECT
public:
    enum Form { FanForm = 0, TemperatureForm = 1 };

    explicit Ruv6000FanTempAlarmcfgSetDlg(QWidget *parent = nullptr);

    void setAlarmcfgType(int type);
    int alarmcfgType() const { return form_; }
    // The typed values; 0 when empty or too large.
    int normalValue() const;
    int alarmValue() const;

    QLineEdit *normalEdit() const { return normalEdit_; }
    QLineEdit *alarmEdit() const { return alarmEdit_; }
    QPushButton *okButton() const { return okButton_; }
    QPushButton *cancelButton() const { return cancelButton_; }

public slots:
    void okButtonProc();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    int form_ = TemperatureForm;
    QLabel *normalLabel_ = nullptr;
    QLineEdit *normalEdit_ = nullptr;
    QLabel *alarmLabel_ = nullptr;
    QLineEdit *alarmEdit_ = nullptr;
    QPushButton *okButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
};

class Ruv6000FanTemperatureDetailedInfoWidget : public QWidget {
    Q_OBJECT
public:
    enum Mode { TemperatureMode = 0, FanMode = 1 };
    enum Row { NodeRow, NumberRow, NormalRow, AlarmRow, CurrentRow, RowCount };

    explicit Ruv6000FanTemperatureDetailedInfoWidget(QWidget *parent = nullptr);

    // A value not given (not read) shows as an empty field.
    void showTemperatureInfo(int node, int number, std::optional<int> normalTemp, std::optional<int> overHeat,
                             std::optional<int> currentTemp);
    void showFanInfo(int node, int number, std::optional<int> normalSpeed, std::optional<int> underSpeed,
                     std::optional<int> currentSpeed);

    int mode() const { return mode_; }
    QLabel *titleLabel() const { return title_; }
    QLabel *rowLabel(Row row) const { return labels_[row]; }
    QLineEdit *rowEdit(Row row) const { return edits_[row]; }

protected:
    void changeEvent(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void retranslateUi();
    void showValues(int mode, const std::optional<int> (&values)[RowCount]);

    int mode_ = TemperatureMode;
    QLabel *title_ = nullptr;
    QLabel *labels_[RowCount] = {};
    QLineEdit *edits_[RowCount] = {};
};

#endif

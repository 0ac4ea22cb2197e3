/*
 * Collects a pair of thresholds in a dialog, and displays one detector's readings in a small
 * fixed-size panel; the two classes share no state. okButtonProc accepts only when both edits hold
 * a number, after which the caller reads them through normalValue and alarmValue. The panel is
 * filled by showTemperatureInfo or showFanInfo, which both go through showValues, so that mode,
 * labels and fields change together. Both classes set their texts in retranslateUi, at
 * construction, on a change of form or mode and on a language change.
 */
#include "ruv6000fantempalarmcfgsetdlg.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

#include "mcconfig/inputdialog.h"
#include "ruv.h"
#include "widgets/ruvnumberedit.h"

namespace {

// What an edit holds when whole (OK waits for that); 0 otherwise.
int decimal(const QLineEdit *edit) { return static_cast<int>(RuvNumberEdit::value(edit).value_or(0)); }

}  // namespace

// ---- the alarm value dialog ---------------------------------------------------------

Ruv6000FanTempAlarmcfgSetDlg::Ruv6000FanTempAlarmcfgSetDlg(QWidget *parent) : RuvDialog(parent)
{
    prepareInputDialog(this);
    normalLabel_ = new QLabel(this);
    normalEdit_ = new QLineEdit(this);
    alarmLabel_ = new QLabel(this);
    alarmEdit_ = new QLineEdit(this);
    // Digits only: neither sign nor blank can be typed, and no number
    // beyond what the record's signed field holds (never read as 0).
    for (QLineEdit *edit : {normalEdit_, alarmEdit_})
        RuvNumberEdit::limit(edit, 0, 2147483647);
    auto *values = new QHBoxLayout;
    values->addWidget(normalLabel_);
    values->addWidget(normalEdit_);
    values->addWidget(alarmLabel_);
    values->addWidget(alarmEdit_);

    okButton_ = new QPushButton(this);
    cancelButton_ = new QPushButton(this);
    setupOkCancelButtons(okButton_, cancelButton_);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(okButton_);
    buttons->addWidget(cancelButton_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(values);
    layout->addLayout(buttons);
    // The pressed signal fires as the button goes down, not on release, so the check in
    // okButtonProc runs at that moment.
    connect(okButton_, &QPushButton::pressed, this, &Ruv6000FanTempAlarmcfgSetDlg::okButtonProc);
    connect(cancelButton_, &QPushButton::pressed, this, &QDialog::reject);
    // The labels and buttons were made without text, so this must come after the last of them
    // exists.
    retranslateUi();
}

void Ruv6000FanTempAlarmcfgSetDlg::setAlarmcfgType(int type)
{
    // Any type other than FanForm selects the temperature form, so form_ holds one of the two enum
    // values whatever the caller passes.
    form_ = type == FanForm ? FanForm : TemperatureForm;
    retranslateUi();
}

int Ruv6000FanTempAlarmcfgSetDlg::normalValue() const { return decimal(normalEdit_); }

int Ruv6000FanTempAlarmcfgSetDlg::alarmValue() const { return decimal(alarmEdit_); }

void Ruv6000FanTempAlarmcfgSetDlg::retranslateUi()
{
    setWindowTitle(form_ == TemperatureForm ? tr("Temperatrue Alarm Config") : tr("Fan Alarm Config"));
    normalLabel_->setText(tr("Normal Value:"));
    alarmLabel_->setText(tr("Alarm Value:"));
    okButton_->setText(tr("OK"));
    cancelButton_->setText(tr("Cancel"));
}

void Ruv6000FanTempAlarmcfgSetDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void Ruv6000FanTempAlarmcfgSetDlg::okButtonProc()
{
    // Tests whether a number is present, not what it is: a typed 0 is accepted, an empty edit is
    // refused. The dialog stays open after the message, with what was typed still in place.
    if (!RuvNumberEdit::value(normalEdit_) || !RuvNumberEdit::value(alarmEdit_)) {
        errorMsgBoxText(tr("Error: Configuration error!!"));
        return;
    }
    accept();
}

// ---- the detail panel ---------------------------------------------------------------

Ruv6000FanTemperatureDetailedInfoWidget::Ruv6000FanTemperatureDetailedInfoWidget(QWidget *parent) : QWidget(parent)
{
    title_ = new QLabel(this);
    auto *grid = new QGridLayout(this);
    grid->addWidget(title_, 0, 0);
    for (int r = 0; r < RowCount; ++r) {
        labels_[r] = new QLabel(this);
        edits_[r] = new QLineEdit(this);
        edits_[r]->setReadOnly(true);
        // Grid row 0 belongs to the title, so value row r sits at r + 1.
        grid->addWidget(labels_[r], r + 1, 0);
        grid->addWidget(edits_[r], r + 1, 1);
    }
    // White is set for all three colour groups, or the panel would change colour when its window
    // loses focus or is disabled. A plain child widget does not fill its own background, hence
    // setAutoFillBackground below.
    QPalette white = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        white.setColor(group, QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    setFixedSize(200, 160);
    retranslateUi();
}

void Ruv6000FanTemperatureDetailedInfoWidget::retranslateUi()
{
    const bool fan = mode_ == FanMode;
    title_->setText(fan ? tr("Fan") : tr("Temperature"));
    labels_[NodeRow]->setText(tr("Nodeno:"));
    labels_[NumberRow]->setText(tr("No:"));
    labels_[NormalRow]->setText(fan ? tr("Normal Speed:") : tr("Normal Temp:"));
    labels_[AlarmRow]->setText(fan ? tr("Under Speed:") : tr("Over Heat:"));
    labels_[CurrentRow]->setText(fan ? tr("Speed:") : tr("Temperature:"));
}

void Ruv6000FanTemperatureDetailedInfoWidget::showValues(int mode, const std::optional<int> (&values)[RowCount])
{
    // The mode must be stored before retranslateUi, which picks the title and three of the row
    // labels from it.
    mode_ = mode;
    retranslateUi();
    for (int r = 0; r < RowCount; ++r)
        edits_[r]->setText(values[r] ? QString::number(*values[r]) : QString());
}

void Ruv6000FanTemperatureDetailedInfoWidget::showTemperatureInfo(int node, int number, std::optional<int> normalTemp,
                                                                  std::optional<int> overHeat,
                                                                  std::optional<int> currentTemp)
{
    // The values are matched to the rows by position, so they must stand in the order of the Row
    // enum: node, number, normal, alarm, current.
    showValues(TemperatureMode, {node, number, normalTemp, overHeat, currentTemp});
}

void Ruv6000FanTemperatureDetailedInfoWidget::showFanInfo(int node, int number, std::optional<int> normalSpeed,
                                                          std::optional<int> underSpeed, std::optional<int> currentSpeed)
{
    showValues(FanMode, {node, number, normalSpeed, underSpeed, currentSpeed});
}

void Ruv6000FanTemperatureDetailedInfoWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void Ruv6000FanTemperatureDetailedInfoWidget::mouseMoveEvent(QMouseEvent *event) { QWidget::mouseMoveEvent(event); }

/*
 * Shows the temperature sensors and fans of one node on a picture of its board, polls their values
 * from the MC and writes new alarm thresholds to it. The calls build on each other: setExtendBoard
 * makes the icons, updateNodeNo clears them and reads their thresholds, and execute shows the
 * window and reads the values. Each icon keeps its own value, thresholds and status and reports a
 * change of status to the main window. One timer drives both the refresh and the fan animation,
 * and callsRunning_ holds it off during a call to the MC.
 */
#include "ruv6000fantemperaturedlg.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QShowEvent>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <vector>

#include <telvord.h>

#include "eventlines.h"
#include "maintenance/ruv6000fantempalarmcfgsetdlg.h"
#include "oammainwindow.h"
#include "ruv.h"
#include "widgets/ruvconsolewindow.h"
#include "widgets/ruvmcpass.h"
#include "widgets/ruvwritehold.h"
#include "widgets/ruvwritereport.h"

namespace {

// The tick is the unit of kFramePeriods and of the refresh countdown, so changing it alters both
// the fan animation and the time between refreshes.
constexpr int kTickMs = 10;
// Thresholds an icon starts with and returns to in clearThresholds. A sensor's alarm value lies
// above its normal value and a fan's below it, which is why the two statusOf methods compare in
// opposite directions.
constexpr int kSensorNormal = 60;
constexpr int kSensorOverHeat = 100;
constexpr int kFanNormal = 8000;
constexpr int kFanUnderSpeed = 5000;

unsigned char logFlag() { return static_cast<unsigned char>(log2FileFlag); }

// By status, then selected.
const char *const kSensorPictures[6] = {
    ":/images/temperature_0.bmp", ":/images/temperature_0_down.bmp", ":/images/temperature_1.bmp",
    ":/images/temperature_1_down.bmp", ":/images/temperature_2.bmp", ":/images/temperature_2_down.bmp",
};

// frame() picks the entry by its Animation value, and %1 becomes the frame number, so frame 0 of
// the first entry is :/images/fan_green0.bmp.
const char *const kFanFrames[3] = {":/images/fan_green%1.bmp", ":/images/fan_yellow%1.bmp",
                                   ":/images/fan_red%1.bmp"};

// Background of a fan's speed by status: working, yellow, red, out of service.
const char *const kSpeedStyles[4] = {"background-color:#00ff00", "background-color:#ffff00",
                                     "background-color:#ff0000", "background-color:#ffffff"};

// A fan's frame period in ticks by status; -1 stands still.
constexpr int kFramePeriods[4] = {1, 2, 8, -1};

// What the panel shows of an icon: only what was read.
std::optional<int> readThreshold(const Ruv6000DetectorIcon *icon, int value)
{
    // Without this test the panel would show the starting values, such as 60 and 100 for a sensor,
    // as if the MC had reported them.
    return icon->thresholdsRead() ? std::optional<int>(value) : std::nullopt;
}
std::optional<int> readValue(const Ruv6000DetectorIcon *icon)
{
    return icon->valueRead() ? std::optional<int>(icon->currentValue()) : std::nullopt;
}

}  // namespace

// ---- what both icons share ------------------------------------------------------------

Ruv6000DetectorIcon::Ruv6000DetectorIcon(Ruv6000FanTemperatureDlg *view, Type type, QSize clickArea, int normal,
                                         int alarm)
    : QWidget(view),
      view_(view),
      type_(type),
      clickArea_(clickArea),
      normal_(normal),
      alarm_(alarm),
      defaultNormal_(normal),
      defaultAlarm_(alarm)
{
    menu_ = new QMenu(this);
    alarmCfgAction_ = new QAction(this);
    menu_->addAction(alarmCfgAction_);
    connect(alarmCfgAction_, &QAction::triggered, this, &Ruv6000DetectorIcon::setAlarmcfgActionProc);
    retranslateUi();
}

void Ruv6000DetectorIcon::retranslateUi() { alarmCfgAction_->setText(tr("Set Alarm Config")); }

void Ruv6000DetectorIcon::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

// The number label is made in the constructors of the derived icons, so this must not be called
// from the base constructor. No layout manages the label, hence adjustSize to fit the new digits.
void Ruv6000DetectorIcon::setNumber(int number)
{
    number_ = number;
    numberLabel_->setText(QString::number(number));
    numberLabel_->adjustSize();
}

// Judges a value already held again, so new thresholds take effect at once and not at the next
// refresh. A sensor at 70 with thresholds 60 and 100 is yellow; after setThresholds(80, 100) it
// gets status 0 and a Working line is reported.
void Ruv6000DetectorIcon::setThresholds(int normal, int alarm)
{
    normal_ = normal;
    alarm_ = alarm;
    thresholdsRead_ = true;
    if (valueRead_)
        takeValue(value_);
}

void Ruv6000DetectorIcon::clearThresholds()
{
    normal_ = defaultNormal_;
    alarm_ = defaultAlarm_;
    thresholdsRead_ = false;
    // Without thresholds the old judgement no longer holds. The value itself is kept and drawn
    // unjudged until setThresholds judges it again.
    status_ = kNoStatus;
    if (valueRead_)
        showValue();
}

void Ruv6000DetectorIcon::clearValue()
{
    value_ = 0;
    valueRead_ = false;
    // With the status forgotten too, a value that comes back later is reported anew, even if it
    // falls in the same band as before.
    status_ = kNoStatus;
    showValue();
}

void Ruv6000DetectorIcon::takeValue(int value)
{
    value_ = value;
    valueRead_ = true;
    // Judged only by thresholds the MC holds: never a warning of the defaults.
    const int status = thresholdsRead_ ? statusOf(value) : kNoStatus;
    // A line is written only when the status changes, so a value that stays in one band does not
    // add a line at every refresh. After a clear, the first judged value counts as a change and is
    // reported even when it is Working.
    if (status != status_ && status != kNoStatus) {
        const StatusLine line = lineOf(status);
        if (OamMainWindow *window = mainWindow())
            window->appendMsgToModuleStateBrowser(tr(line.text).arg(QString::number(number_), QString::number(value)),
                                                  line.order);
    }
    // Stored after the comparison above, which needs the old status, and before showValue, which
    // draws from the new one.
    status_ = status;
    showValue();
}

void Ruv6000DetectorIcon::mousePressEvent(QMouseEvent *event)
{
    // Anywhere on the icon; the press stays with the icon.
    if (event->pos().x() <= clickArea_.width() && event->pos().y() <= clickArea_.height())
        emit clickSignals(type_, number_);
    // The click was signalled first, so the view has already selected this icon and filled the
    // panel when the menu opens.
    if (event->button() == Qt::RightButton)
        menu_->popup(QCursor::pos());
    // An ignored press would travel on to the view, whose own mousePressEvent would open the menu
    // for all detectors as well.
    event->accept();
}

void Ruv6000DetectorIcon::setAlarmcfgActionProc(bool)
{
    // Takes the same path as the menu entries for all detectors, with a list of just this icon,
    // which is also the parent of the value dialog.
    view_->setAlarmConfig(this, type_, {this});
}

// ---- the sensor icon ------------------------------------------------------------------

Ruv6000TemperatureWidget::Ruv6000TemperatureWidget(Ruv6000FanTemperatureDlg *view)
    : Ruv6000DetectorIcon(view, SensorType, QSize(40, 60), kSensorNormal, kSensorOverHeat)
{
    setFixedSize(40, 60);
    for (size_t i = 0; i < pictures_.size(); ++i)
        pictures_[i] = QPixmap(QString::fromLatin1(kSensorPictures[i]));
    pictureLabel_ = new QLabel(this);
    pictureLabel_->setScaledContents(true);
    pictureLabel_->setGeometry(0, 0, 40, 60);
    valueLabel_ = new QLabel(this);
    valueLabel_->setAlignment(Qt::AlignCenter);
    valueLabel_->setGeometry(0, 0, 40, 60);
    // Made last, so it lies on top of the picture and the value, which both cover the whole icon.
    numberLabel_ = new QLabel(this);
    numberLabel_->move(0, 0);
    pictureLabel_->setPixmap(pictures_[0]);
}

// Both limits belong to the milder band. With thresholds 60 and 100, a value of 60 gives 0, 61 to
// 100 give 1, and 101 gives 2.
int Ruv6000TemperatureWidget::statusOf(int value) const
{
    if (value <= normalThreshold())
        return 0;
    return value > alarmThreshold() ? 2 : 1;
}

Ruv6000DetectorIcon::StatusLine Ruv6000TemperatureWidget::lineOf(int status) const
{
    // The table holds source texts, and takeValue translates them when a line is written, so a
    // language change applies from the next line on. The context must stay Ruv6000DetectorIcon,
    // because the tr call is made in that class.
    static const StatusLine lines[3] = {
        {QT_TRANSLATE_NOOP("Ruv6000DetectorIcon", "Temperature [%1] Value: %2 Status:Working!"), eventlines::kBlue},
        {QT_TRANSLATE_NOOP("Ruv6000DetectorIcon", "Temperature [%1] Value: %2 Status:Yellow warning!"),
         eventlines::kGoldenrod},
        {QT_TRANSLATE_NOOP("Ruv6000DetectorIcon", "Temperature [%1] Value: %2 Status:Red warning!"), eventlines::kRed},
    };
    return lines[std::clamp(status, 0, 2)];
}

const QPixmap &Ruv6000TemperatureWidget::picture() const
{
    // The clamp keeps the index within the six pictures for an unjudged icon too. The pictures go
    // in pairs, plain then selected, so status 2 selected gives 2 * 2 + 1 = 5.
    const int shown = std::clamp(status(), 0, 2);
    return pictures_[static_cast<size_t>(2 * shown + (selected_ ? 1 : 0))];
}

void Ruv6000TemperatureWidget::showValue()
{
    pictureLabel_->setPixmap(picture());
    valueLabel_->setText(valueRead() ? QString::number(currentValue()) : QString());
}

void Ruv6000TemperatureWidget::setSelected(bool selected)
{
    selected_ = selected;
    showValue();
}

// ---- the fan icon ---------------------------------------------------------------------

Ruv6000FanWidget::Ruv6000FanWidget(Ruv6000FanTemperatureDlg *view)
    : Ruv6000DetectorIcon(view, FanType, QSize(38, 38), kFanNormal, kFanUnderSpeed)
{
    // The speed shows under the fan.
    setFixedSize(38, 56);
    for (size_t a = 0; a < frames_.size(); ++a)
        for (int f = 0; f < kFrames; ++f)
            frames_[a][static_cast<size_t>(f)] = QPixmap(QString::fromLatin1(kFanFrames[a]).arg(f));
    still_ = QPixmap(QStringLiteral(":/images/fan_0.bmp"));
    pictureLabel_ = new QLabel(this);
    pictureLabel_->setScaledContents(true);
    pictureLabel_->setGeometry(0, 0, 38, 38);
    pictureLabel_->setPixmap(still_);
    speedLabel_ = new QLabel(this);
    speedLabel_->setAlignment(Qt::AlignCenter);
    speedLabel_->setGeometry(0, 40, 38, 16);
    numberLabel_ = new QLabel(this);
    numberLabel_->move(0, 0);
}

const QPixmap &Ruv6000FanWidget::frame(Animation animation, int index) const
{
    return frames_[static_cast<size_t>(animation)][static_cast<size_t>(std::clamp(index, 0, kFrames - 1))];
}

// With thresholds 8000 and 5000, a speed of 8000 gives 0, 5000 gives 1, 4999 gives 2 and 0 gives
// 3. Standstill is tested last, so it counts as out of service only when it is also below both
// thresholds.
int Ruv6000FanWidget::statusOf(int value) const
{
    if (value >= normalThreshold())
        return 0;
    if (value >= alarmThreshold())
        return 1;
    return value < 1 ? 3 : 2;
}

Ruv6000DetectorIcon::StatusLine Ruv6000FanWidget::lineOf(int status) const
{
    static const StatusLine lines[4] = {
        {QT_TRANSLATE_NOOP("Ruv6000DetectorIcon", "Fan [%1] Value: %2 Status:Working!"), eventlines::kBlue},
        {QT_TRANSLATE_NOOP("Ruv6000DetectorIcon", "Fan [%1] Value: %2 Status:Yellow warning!"),
         eventlines::kGoldenrod},
        {QT_TRANSLATE_NOOP("Ruv6000DetectorIcon", "Fan [%1] Value: %2 Status:Red warning!"), eventlines::kRed},
        {QT_TRANSLATE_NOOP("Ruv6000DetectorIcon", "Fan [%1] Value: %2 Status:Out of service!"), eventlines::kRed},
    };
    return lines[std::clamp(status, 0, 3)];
}

void Ruv6000FanWidget::showValue()
{
    // Unjudged, a fan stands still: only a judged speed turns it.
    period_ = status() == kNoStatus ? -1 : kFramePeriods[std::clamp(status(), 0, 3)];
    // myTimerProc does nothing while the period is negative, so the still picture must be set
    // here, or the fan would stop on whichever frame was drawn last.
    if (period_ < 0)
        pictureLabel_->setPixmap(still_);
    speedLabel_->setText(valueRead() ? QString::number(currentValue()) : QString());
    setSelected(selected_);
}

// A style sheet replaces the previous one whole, so background and border are built together each
// time. showValue calls this method, so it must not call showValue in turn, as the sensor's
// setSelected does.
void Ruv6000FanWidget::setSelected(bool selected)
{
    selected_ = selected;
    const int status = this->status();
    QString style = QString::fromLatin1(status == kNoStatus ? "" : kSpeedStyles[std::clamp(status, 0, 3)]);
    if (selected_)
        style += QStringLiteral(";border:1px solid black");
    speedLabel_->setStyleSheet(style);
}

void Ruv6000FanWidget::myTimerProc()
{
    if (period_ < 0)
        return;
    // Counts ticks up to the period: with a tick of 10 ms, a working fan changes frame every 10
    // ms, a yellow one every 20 ms and a red one every 80 ms.
    if (++tick_ < period_)
        return;
    tick_ = 0;
    // The index is raised at the end of the method and may then equal kFrames, so it is wrapped
    // here before it is used.
    if (frame_ > kFrames - 1)
        frame_ = 0;
    // Chooses the colour from the value and thresholds with the same limits as statusOf, while the
    // status decides only the pace through period_.
    const int speed = currentValue();
    if (speed >= normalThreshold())
        pictureLabel_->setPixmap(frame(Green, frame_));
    else if (speed >= alarmThreshold())
        pictureLabel_->setPixmap(frame(Yellow, frame_));
    else if (speed <= 0)
        pictureLabel_->setPixmap(still_);
    else
        pictureLabel_->setPixmap(frame(Red, frame_));
    ++frame_;
}

// ---- the view -------------------------------------------------------------------------

Ruv6000FanTemperatureDlg::Ruv6000FanTemperatureDlg(QWidget *parent) : RuvDialog(parent), timer_(this)
{
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    setFixedSize(600, 600);
    if (OamMainWindow *window = mainWindow())
        connect(window, &OamMainWindow::closeAllWindows, this, &QDialog::close);

    board_ = new QLabel(this);
    board_->setScaledContents(true);
    board_->setPixmap(QPixmap(QStringLiteral(":/images/ruv6000_main_board_card.bmp")));
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(board_);
    // The panel is placed by hand outside the layout and, being made after the board, lies on top
    // of it. It covers y 170 to 330, between the sensor rows, which cover 100 to 160 and 400 to
    // 460.
    detail_ = new Ruv6000FanTemperatureDetailedInfoWidget(this);
    detail_->move(170, 170);

    menu_ = new QMenu(this);
    setAllFans_ = new QAction(this);
    setAllTemperatures_ = new QAction(this);
    menu_->addAction(setAllFans_);
    menu_->addAction(setAllTemperatures_);
    connect(setAllFans_, &QAction::triggered, this, &Ruv6000FanTemperatureDlg::setAllFanAlarmcfgActionProc);
    connect(setAllTemperatures_, &QAction::triggered, this,
            &Ruv6000FanTemperatureDlg::setAllTempeartureAlarmcfgActionProc);

    // Runs only while the view is shown.
    timer_.setInterval(kTickMs);
    connect(&timer_, &QTimer::timeout, this, &Ruv6000FanTemperatureDlg::myTimerOut);
    retranslateUi();
}

void Ruv6000FanTemperatureDlg::setModelName(const QString &model)
{
    model_ = model;
    retranslateUi();
}

void Ruv6000FanTemperatureDlg::setBoardPicture(const QPixmap &picture) { board_->setPixmap(picture); }

QPixmap Ruv6000FanTemperatureDlg::boardPicture() const { return board_->pixmap(Qt::ReturnByValue); }

// Must run before updateNodeNo, which has no icons to fill otherwise, and before the view is
// shown, since Qt does not show children added to a visible widget by itself. A second call
// changes nothing, not even the board kind.
void Ruv6000FanTemperatureDlg::setExtendBoard(int extend)
{
    if (!sensors_.isEmpty())
        return;  // the icons are made once
    extend_ = extend != 0;
    // Detector numbers run on across the two boards: the main board has 0 to kIcons - 1, and the
    // extend board starts at kIcons.
    const int first = extend_ ? kIcons : 0;
    for (int i = 0; i < kIcons; ++i) {
        auto *sensor = new Ruv6000TemperatureWidget(this);
        sensor->setTempDetNo(first + i);
        // Four sensors to a row, 120 pixels apart: index 3 lands at x 420, y 100, and index 4
        // starts the lower row at x 60, y 400.
        sensor->move(60 + 120 * (i % 4), i < 4 ? 100 : 400);
        connect(sensor, &Ruv6000DetectorIcon::clickSignals, this,
                &Ruv6000FanTemperatureDlg::showDetailedInforamtionDlg);
        sensors_.append(sensor);
    }
    for (int i = 0; i < kIcons; ++i) {
        auto *fan = new Ruv6000FanWidget(this);
        fan->setFunDetNo(first + i);
        // A fan icon is 56 pixels high, so steps of 62 leave a gap of 6 between neighbours.
        fan->move(500, 30 + 62 * i);
        connect(fan, &Ruv6000DetectorIcon::clickSignals, this, &Ruv6000FanTemperatureDlg::showDetailedInforamtionDlg);
        fans_.append(fan);
    }
    // The window title names the board kind, which is known only now.
    retranslateUi();
}

void Ruv6000FanTemperatureDlg::retranslateUi()
{
    setWindowTitle((extend_ ? tr("%1 Extend Board") : tr("%1 Main Board")).arg(model_));
    setAllFans_->setText(tr("Set All Fans Alarm Config"));
    setAllTemperatures_->setText(tr("Set All Tempeartures Alarm Config"));
}

void Ruv6000FanTemperatureDlg::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

// Gathers the icons under their base type so that one loop can serve both kinds. Any type other
// than SensorType yields the fans.
QList<Ruv6000DetectorIcon *> Ruv6000FanTemperatureDlg::iconsOf(int type) const
{
    QList<Ruv6000DetectorIcon *> icons;
    if (type == Ruv6000DetectorIcon::SensorType)
        for (Ruv6000TemperatureWidget *s : sensors_)
            icons.append(s);
    else
        for (Ruv6000FanWidget *f : fans_)
            icons.append(f);
    return icons;
}

// Searches by detector number, not by list position. The MC answers for the whole node, so numbers
// of the other board find no icon here; callers must expect null and skip them.
Ruv6000DetectorIcon *Ruv6000FanTemperatureDlg::iconNumbered(int type, int number) const
{
    for (Ruv6000DetectorIcon *icon : iconsOf(type))
        if (icon->number() == number)
            return icon;
    return nullptr;
}

void Ruv6000FanTemperatureDlg::updateNodeNo(int node)
{
    node_ = node;
    // Nothing of another node (or of an earlier read) stays.
    for (Ruv6000DetectorIcon *icon : iconsOf(Ruv6000DetectorIcon::SensorType) + iconsOf(Ruv6000DetectorIcon::FanType)) {
        icon->setNodeNo(node);
        // The value goes first: clearThresholds redraws only an icon that still holds a value, so
        // each icon is drawn once. Both also reset the status, so the new node's first judged
        // values are reported afresh.
        icon->clearValue();
        icon->clearThresholds();
    }
    // The view's fill: its Sets are held to it.
    RuvFormReads::Filling filling(reads_);
    readThresholds();
}

// Each icon takes its own detector's thresholds; a failed read leaves them unread.
void Ruv6000FanTemperatureDlg::readThresholds()
{
    CallRunning busy(callsRunning_);
    FUNDET_ALARM_CFG fans[kNodeDetectors] = {};
    uint8_t count = 0;
    // The loop bound is capped at the array's size, so a larger count in the answer cannot lead
    // past the end of fans. The calls for fans and sensors are independent: if one fails, the
    // other's thresholds are still taken.
    if (OAM_mb_getfunalarmcfg(node_, kNodeDetectors, fans, &count, logFlag()) >= 0)
        for (int j = 0; j < std::min<int>(count, kNodeDetectors); ++j)
            if (Ruv6000DetectorIcon *icon = iconNumbered(Ruv6000DetectorIcon::FanType, fans[j].FunDetNo))
                icon->setThresholds(fans[j].NormalSpeed, fans[j].UnderSpeed);
    TEMPDET_ALARM_CFG temps[kNodeDetectors] = {};
    count = 0;
    if (OAM_mb_gettempalarmcfg(node_, kNodeDetectors, temps, &count, logFlag()) >= 0)
        for (int j = 0; j < std::min<int>(count, kNodeDetectors); ++j)
            if (Ruv6000DetectorIcon *icon = iconNumbered(Ruv6000DetectorIcon::SensorType, temps[j].TempDetNo))
                icon->setThresholds(temps[j].NormalTemp, temps[j].OverHeat);
}

int Ruv6000FanTemperatureDlg::execute()
{
    RuvConsoleWindow::showAt(this, QPoint(200, 125));
    // What the MC holds now; no placeholder in the meantime.
    refreshValues();
    // Opens with the first sensor of the board, numbered kIcons on an extend board and 0 on a main
    // board. This also sets shownType_, from which point refreshValues keeps the panel up to date.
    showDetailedInforamtionDlg(Ruv6000DetectorIcon::SensorType, extend_ ? kIcons : 0);
    return 0;
}

void Ruv6000FanTemperatureDlg::showEvent(QShowEvent *event)
{
    timer_.start();
    QDialog::showEvent(event);
}

void Ruv6000FanTemperatureDlg::hideEvent(QHideEvent *event)
{
    timer_.stop();
    QDialog::hideEvent(event);
}

void Ruv6000FanTemperatureDlg::myTimerOut()
{
    // A hidden view sends nothing; a tick during a call waits for the next.
    if (!isVisible() || callsRunning_ > 0)
        return;
    // The refresh falls on the tick that finds the counter at 1, so after a reset it comes again
    // on the kRefreshTicks-th counted tick. Ticks that returned above are not counted, and the
    // fans do not turn on them either.
    if (countdown_-- == 1) {
        countdown_ = kRefreshTicks;
        refreshValues();
    }
    for (Ruv6000FanWidget *f : qAsConst(fans_))
        f->myTimerProc();
}

void Ruv6000FanTemperatureDlg::refreshValues()
{
    RuvMcPass pass(RuvMcGate::Kind::Periodic);
    if (pass.skipped())
        return;  // the MC is silent: keep what the view shows
    CallRunning busy(callsRunning_);
    // Room for every detector of the node; each icon takes the value of
    // its own detector number.
    // An icon the answer does not name (or every icon, when the read
    // fails) shows no value.
    QList<Ruv6000DetectorIcon *> unread = iconsOf(Ruv6000DetectorIcon::SensorType);
    TEMPDET_VALUE temps[kNodeDetectors] = {};
    uint8_t count = 0;
    if (OAM_mb_getcurrtempdetvalue(node_, 255, kNodeDetectors, temps, &count, logFlag()) >= 0)
        for (int j = 0; j < std::min<int>(count, kNodeDetectors); ++j)
            if (auto *s = static_cast<Ruv6000TemperatureWidget *>(
                    iconNumbered(Ruv6000DetectorIcon::SensorType, temps[j].TempDetNo))) {
                // Only icons left in unread are cleared at the end. Clearing all of them
                // beforehand would reset their status, and takeValue would then report every
                // judged icon again at each refresh.
                s->setCurrentTemperature(temps[j].CurrTemp);
                unread.removeOne(s);
            }
    FUNDET_VALUE fans[kNodeDetectors] = {};
    count = 0;
    // Sensors that got no value are still in the list, and the fans join them, so the one loop
    // below clears both kinds.
    unread += iconsOf(Ruv6000DetectorIcon::FanType);
    if (OAM_mb_getcurrfundetvalue(node_, 255, kNodeDetectors, fans, &count, logFlag()) >= 0)
        for (int j = 0; j < std::min<int>(count, kNodeDetectors); ++j)
            if (auto *f = static_cast<Ruv6000FanWidget *>(iconNumbered(Ruv6000DetectorIcon::FanType, fans[j].FunDetNo))) {
                f->setCurrentSpeed(fans[j].CurrSpeed);
                unread.removeOne(f);
            }
    for (Ruv6000DetectorIcon *icon : unread)
        icon->clearValue();
    // The panel follows the icon it shows.
    if (shownType_ >= 0)
        showDetailedInforamtionDlg(shownType_, shownNumber_);
}

void Ruv6000FanTemperatureDlg::showDetailedInforamtionDlg(int type, int index)
{
    // Every icon is deselected before one is chosen, so no more than one is marked at a time
    // across sensors and fans.
    for (Ruv6000TemperatureWidget *s : qAsConst(sensors_))
        s->setSelected(false);
    for (Ruv6000FanWidget *f : qAsConst(fans_))
        f->setSelected(false);
    // The index is a detector number, while the lists count from 0. On an extend board number
    // kIcons + 2 is position 2, and a number below kIcons is turned away.
    const int position = extend_ ? index - kIcons : index;
    if (position < 0 || position >= kIcons)
        return;
    shownType_ = type == Ruv6000DetectorIcon::SensorType ? Ruv6000DetectorIcon::SensorType
                                                         : Ruv6000DetectorIcon::FanType;
    // The detector number is remembered, not the position, because refreshValues and
    // setAlarmConfig pass it back to this method to redraw the panel.
    shownNumber_ = index;
    if (shownType_ == Ruv6000DetectorIcon::FanType) {
        // QList::value gives null for a position the list does not have, so a call made before
        // setExtendBoard ends at the check below.
        Ruv6000FanWidget *fan = fans_.value(position);
        if (!fan)
            return;
        fan->setSelected(true);
        detail_->showFanInfo(node_, index, readThreshold(fan, fan->normalSpeed()), readThreshold(fan, fan->underSpeed()),
                             readValue(fan));
        return;
    }
    Ruv6000TemperatureWidget *sensor = sensors_.value(position);
    if (!sensor)
        return;
    sensor->setSelected(true);
    detail_->showTemperatureInfo(node_, index, readThreshold(sensor, sensor->normalTemp()),
                                 readThreshold(sensor, sensor->overHeat()), readValue(sensor));
}

void Ruv6000FanTemperatureDlg::mousePressEvent(QMouseEvent *event)
{
    // Presses on an icon are accepted there and do not arrive here, so this menu is not opened
    // over an icon.
    if (event->button() == Qt::RightButton)
        menu_->popup(QCursor::pos());
    QDialog::mousePressEvent(event);
}

void Ruv6000FanTemperatureDlg::setAllFanAlarmcfgActionProc(bool)
{
    setAlarmConfig(this, Ruv6000DetectorIcon::FanType, iconsOf(Ruv6000DetectorIcon::FanType));
}

void Ruv6000FanTemperatureDlg::setAllTempeartureAlarmcfgActionProc(bool)
{
    setAlarmConfig(this, Ruv6000DetectorIcon::SensorType, iconsOf(Ruv6000DetectorIcon::SensorType));
}

void Ruv6000FanTemperatureDlg::setAlarmConfig(QWidget *parent, int type, const QList<Ruv6000DetectorIcon *> &icons)
{
    const bool fan = type == Ruv6000DetectorIcon::FanType;
    // The detectors of the node the view was opened for, whatever its
    // refresh reads while the value dialog is open.
    const RuvWriteHold hold(reads_);
    // exec runs its own event loop, in which the view or the icon that is the dialog's parent can
    // be destroyed. The QPointers then turn null, and the method returns without touching a member
    // or an icon.
    QPointer<Ruv6000FanTemperatureDlg> self(this);
    QPointer<Ruv6000FanTempAlarmcfgSetDlg> dialog = new Ruv6000FanTempAlarmcfgSetDlg(parent);
    dialog->setAlarmcfgType(fan ? Ruv6000FanTempAlarmcfgSetDlg::FanForm : Ruv6000FanTempAlarmcfgSetDlg::TemperatureForm);
    const int answer = dialog->exec();
    // The view (and the dialog with its parent) may have gone meanwhile.
    if (!self || !dialog) {
        delete dialog;
        return;
    }
    // Both values must be fetched before the dialog is deleted, since they are read from its
    // edits. They are used only if the dialog was accepted, which means that both edits held a
    // number.
    const int alarm = dialog->alarmValue();
    const int normal = dialog->normalValue();
    delete dialog;
    if (answer != QDialog::Accepted || icons.isEmpty())
        return;

    QStringList numbers;
    for (const Ruv6000DetectorIcon *icon : icons)
        numbers << QString::number(icon->number());
    const QString item = (fan ? tr("Node[%1] Fan[%2]") : tr("Node[%1] TempDet[%2]"))
                             .arg(QString::number(node_), numbers.join(QLatin1Char(',')));
    RuvWriteReport report;
    {
        // Covers just the write: the inner block ends before the result is looked at, so the timer
        // is held off no longer than the call takes.
        CallRunning busy(callsRunning_);
        report.attempt(item, [&] {
            if (fan) {
                // All chosen detectors go to the MC in a single call with the same pair of values.
                // The records are filled by position as number, alarm, normal, so this depends on
                // the field order of the struct.
                std::vector<FUNDET_ALARM_CFG> cfgs;
                for (const Ruv6000DetectorIcon *icon : icons)
                    cfgs.push_back({static_cast<uint8_t>(icon->number()), alarm, normal});
                return OAM_mb_setfunalarmcfg(node_, static_cast<uint8_t>(cfgs.size()), cfgs.data());
            }
            std::vector<TEMPDET_ALARM_CFG> cfgs;
            for (const Ruv6000DetectorIcon *icon : icons)
                cfgs.push_back({static_cast<uint8_t>(icon->number()), alarm, normal});
            return OAM_mb_settempalarmcfg(node_, static_cast<uint8_t>(cfgs.size()), cfgs.data());
        });
    }
    // Thresholds in the icons change only after a successful write; on failure they keep the
    // former ones. setThresholds may report new statuses, and the panel is redrawn afterwards so
    // that it shows the new pair.
    if (report.succeeded()) {
        // The icons judge their values by what the MC now holds.
        for (Ruv6000DetectorIcon *icon : icons)
            icon->setThresholds(normal, alarm);
        if (shownType_ >= 0)
            showDetailedInforamtionDlg(shownType_, shownNumber_);
    }
    // The reason follows in the report's lines, not in the heading.
    const QString failure = (fan ? tr("Error: OAM_mb_setfunalarmcfg fail!%1")
                                 : tr("Error: OAM_mb_settempalarmcfg fail!%1"))
                                .arg(QString());
    // Comes last, so on success the icons and the panel already show the new thresholds when the
    // operator is told.
    report.tell(tr("Info:Set success!"), failure);
}

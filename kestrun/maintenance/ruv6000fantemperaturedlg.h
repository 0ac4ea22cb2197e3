// The fan and temperature view of one board of an RUV4000 or RUV6000 node:
// the eight temperature sensors and eight fans of the main board (detectors
// 0 to 7) or of the extend board (8 to 15) as icons over a picture of the
// board. While shown it reads their values from the MC once a second and
// turns the fans by their speed; every change of a sensor's or fan's status
// writes a message-log line. An icon shows only what was read: until its
// value is read it shows none, and until its thresholds are read it judges
// nothing (no status, no line). A click shows an icon's details; the menus set
// the thresholds of one icon or of all eight, held to the thresholds' read
// when the view was opened for its node (never to the once-a-second read).
#ifndef KESTRUN_RUV6000FANTEMPERATUREDLG_H
#define KESTRUN_RUV6000FANTEMPERATUREDLG_H

#include <QList>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>

#include "widgets/ruvdialog.h"
#include "widgets/ruvformreads.h"

class QAction;
class QEvent;
class QHideEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class QShowEvent;
class Ruv6000FanTemperatureDetailedInfoWidget;
class Ruv6000FanTemperatureDlg;

// What a sensor icon and a fan icon share: the detector's number and node,
// its value judged against its two thresholds, a log line when the status
// changes, the click that selects it and its "Set Alarm Config" menu.
class Ruv6000DetectorIcon : public QWidget {
    Q_OBJECT
public:
    enum Type { SensorType = 0, FanType = 1 };
    static constexpr int kNoStatus = -1;

    int type() const { return type_; }
    int number() const { return number_; }
    void setNodeNo(int node) { node_ = node; }
    int nodeNo() const { return node_; }
    int currentValue() const { return value_; }
    int status() const { return status_; }
    // The value and the thresholds come from the MC (or, for thresholds,
    // from a set it took).
    bool valueRead() const { return valueRead_; }
    bool thresholdsRead() const { return thresholdsRead_; }
    // Forgets the value: nothing shown, no status, no line.
    void clearValue();
    // Forgets the thresholds: back to the defaults, judging nothing.
    void clearThresholds();
    // Normal threshold (temperature at most, speed at least) and alarm
    // threshold (over heat, under speed).
    int normalThreshold() const { return normal_; }
    int alarmThreshold() const { return alarm_; }
    // New thresholds (the MC's) judge the value again.
    void setThresholds(int normal, int alarm);

    QMenu *menu() const { return menu_; }
    QAction *alarmCfgAction() const { return alarmCfgAction_; }

signals:
    void clickSignals(int type, int index);

public slots:
    void setAlarmcfgActionProc(bool checked = false);

protected:
    struct StatusLine {
        const char *text;  // %1 the number, %2 the value
        int order;         // message-log colour
    };

    Ruv6000DetectorIcon(Ruv6000FanTemperatureDlg *view, Type type, QSize clickArea, int normal, int alarm);

    void setNumber(int number);
    // Stores the value and, with thresholds read, its status; a new status
    // writes its line.
    void takeValue(int value);
    virtual int statusOf(int value) const = 0;
    virtual StatusLine lineOf(int status) const = 0;
    virtual void showValue() = 0;

    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

    QLabel *numberLabel_ = nullptr;

private:
    void retranslateUi();

    Ruv6000FanTemperatureDlg *view_;
    Type type_;
    QSize clickArea_;
    int number_ = 0;
    int node_ = 0;
    int value_ = 0;
    int status_ = kNoStatus;
    bool valueRead_ = false;
    bool thresholdsRead_ = false;
    int normal_;
    int alarm_;
    const int defaultNormal_;
    const int defaultAlarm_;
    QMenu *menu_ = nullptr;
    QAction *alarmCfgAction_ = nullptr;
};

class Ruv6000TemperatureWidget : public Ruv6000DetectorIcon {
    Q_OBJECT
public:
    explicit Ruv6000TemperatureWidget(Ruv6000FanTemperatureDlg *view);

    void setTempDetNo(int number) { setNumber(number); }
    void setCurrentTemperature(int value) { takeValue(value); }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    int currentTemperature() const { return currentValue(); }
    int overHeat() const { return alarmThreshold(); }
    int normalTemp() const { return normalThreshold(); }
    // The picture shown: its status's, the "_down" one while selected.
    const QPixmap &picture() const;
    QLabel *valueLabel() const { return valueLabel_; }

protected:
    int statusOf(int value) const override;
    StatusLine lineOf(int status) const override;
    void showValue() override;

private:
    std::array<QPixmap, 6> pictures_;
    QLabel *pictureLabel_ = nullptr;
    QLabel *valueLabel_ = nullptr;
    bool selected_ = false;
};

class Ruv6000FanWidget : public Ruv6000DetectorIcon {
    Q_OBJECT
public:
    enum Animation { Green, Yellow, Red };
    static constexpr int kFrames = 8;

    explicit Ruv6000FanWidget(Ruv6000FanTemperatureDlg *view);

    void setFunDetNo(int number) { setNumber(number); }
    void setCurrentSpeed(int value) { takeValue(value); }
    void setUnderSpeed(int value) { setThresholds(normalThreshold(), value); }
    void setNormalSpeed(int value) { setThresholds(value, alarmThreshold()); }
    int currentSpeed() const { return currentValue(); }
    int underSpeed() const { return alarmThreshold(); }
    int normalSpeed() const { return normalThreshold(); }
    // Timer ticks per frame; -1: the fan stands still.
    int framePeriod() const { return period_; }
    void setSelected(bool selected);
    QLabel *pictureLabel() const { return pictureLabel_; }
    QLabel *speedLabel() const { return speedLabel_; }
    const QPixmap &stillPicture() const { return still_; }
    const QPixmap &frame(Animation animation, int index) const;

public slots:
    // One animation step (every timer tick of the view).
    void myTimerProc();

protected:
    int statusOf(int value) const override;
    StatusLine lineOf(int status) const override;
    void showValue() override;

private:
    std::array<std::array<QPixmap, kFrames>, 3> frames_;
    QPixmap still_;
    QLabel *pictureLabel_ = nullptr;
    QLabel *speedLabel_ = nullptr;
    int frame_ = 0;
    int tick_ = 0;
    int period_ = -1;
    bool selected_ = false;
};

class Ruv6000FanTemperatureDlg : public RuvDialog {
    Q_OBJECT
public:
    static constexpr int kIcons = 8;             // of each kind on one board
    static constexpr int kNodeDetectors = 16;    // of each kind in a node
    static constexpr int kRefreshTicks = 100;    // 10 ms ticks between reads

    explicit Ruv6000FanTemperatureDlg(QWidget *parent = nullptr);

    // Once, right after construction: makes the icons of the board.
    // The node's model in the title ("RUV4000 Main Board"); RUV6000 until set.
    void setModelName(const QString &model);
    void setExtendBoard(int extend);
    bool isExtendBoard() const { return extend_; }
    // The board drawn under the icons: the card of the icon that opens the
    // view (an RUV6000 mother board until set).
    void setBoardPicture(const QPixmap &picture);
    QPixmap boardPicture() const;
    // The node of every icon; reads the thresholds the MC holds.
    void updateNodeNo(int node);
    int nodeNo() const { return node_; }

    const QList<Ruv6000TemperatureWidget *> &sensors() const { return sensors_; }
    const QList<Ruv6000FanWidget *> &fans() const { return fans_; }
    Ruv6000FanTemperatureDetailedInfoWidget *detailPanel() const { return detail_; }
    QMenu *contextMenu() const { return menu_; }
    QAction *setAllFansAction() const { return setAllFans_; }
    QAction *setAllTemperaturesAction() const { return setAllTemperatures_; }
    const QTimer &refreshTimer() const { return timer_; }

    // Reads the values now (what every kRefreshTicks-th tick does); an icon
    // whose value the answer lacks, or all of a kind when the read fails,
    // shows none.
    void refreshValues();
    // Runs the alarm value dialog over parent and writes its thresholds to
    // the icons' detectors; the outcome is told in a box (a failure in the
    // message log too). The icons take what was written.
    void setAlarmConfig(QWidget *parent, int type, const QList<Ruv6000DetectorIcon *> &icons);

public slots:
    int execute();
    void showDetailedInforamtionDlg(int type, int index);
    void myTimerOut();
    void setAllFanAlarmcfgActionProc(bool checked = false);
    void setAllTempeartureAlarmcfgActionProc(bool checked = false);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Counts the Telvord calls under way: a tick that comes meanwhile (a
    // box's event loop) is skipped.
    class CallRunning {
    public:
        explicit CallRunning(int &count) : count_(count) { ++count_; }
        ~CallRunning() { --count_; }
        CallRunning(const CallRunning &) = delete;
        CallRunning &operator=(const CallRunning &) = delete;

    private:
        int &count_;
    };

    void retranslateUi();
    void readThresholds();
    Ruv6000DetectorIcon *iconNumbered(int type, int number) const;
    // The icons of a type, in board order.
    QList<Ruv6000DetectorIcon *> iconsOf(int type) const;

    QLabel *board_ = nullptr;
    Ruv6000FanTemperatureDetailedInfoWidget *detail_ = nullptr;
    QMenu *menu_ = nullptr;
    QAction *setAllFans_ = nullptr;
    QAction *setAllTemperatures_ = nullptr;
    QList<Ruv6000TemperatureWidget *> sensors_;
    QList<Ruv6000FanWidget *> fans_;
    QTimer timer_;
    int countdown_ = kRefreshTicks;
    bool extend_ = false;
    QString model_ = QStringLiteral("RUV6000");
    int node_ = 0;
    int callsRunning_ = 0;
    // The icon whose details the panel shows (type, number); -1 none.
    int shownType_ = -1;
    int shownNumber_ = -1;
    // The thresholds' read for the node (updateNodeNo).
    RuvFormReads reads_{this};
};

#endif

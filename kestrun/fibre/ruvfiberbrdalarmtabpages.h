// The alarm pages of a fibre's high-order page: the line multiplex page
// (B1 and B2 counters, the received J0 trace, seven line alarm lamps) and
// the page of one high-order path (B3 and C2, the received J1 trace, six
// path alarm lamps). Passive: the page's refresh writes them through
// controls(). A lamp keeps its colour, and its name's frame with it, across
// a language change.
#ifndef KESTRUN_RUVFIBERBRDALARMTABPAGES_H
#define KESTRUN_RUVFIBERBRDALARMTABPAGES_H

#include <QColor>
#include <QVector>
#include <QWidget>

#include <array>

#include "spans/ruvspanalarmlamppanel.h"

class QEvent;
class QLabel;
class QLineEdit;

// The lamps of one alarm page, row k for alarm k.
class RuvFiberBrdAlarmLampTable : public RuvSpanAlarmLampPanel {
    Q_OBJECT
public:
    // names: the alarms' source texts, translated under context.
    RuvFiberBrdAlarmLampTable(QWidget *parent, const char *context, const QVector<const char *> &names);

    // Red for a raised alarm (any byte but 0), else green.
    void showAlarm(int row, unsigned alarm);
    // Grey: nothing known.
    void clearAlarm(int row);
    QColor colorOf(int row) const { return colors_.value(row); }

protected:
    void retranslateUi() override;

private:
    void paint(int row, const QColor &color);

    const char *context_;
    QVector<const char *> names_;
    QVector<QColor> colors_;
};

class RuvFiberBrdAlarmTabPage : public QWidget {
    Q_OBJECT
public:
    struct Controls {
        // B1 and B2, or B3 and C2.
        std::array<QLineEdit *, 2> counterEdits;
        // The received J0 or J1 trace.
        QLineEdit *traceEdit;
        RuvFiberBrdAlarmLampTable *lamps;
    };

    const Controls &controls() const { return c_; }
    // Empty counters and trace, every lamp grey.
    void clearAll();

protected:
    RuvFiberBrdAlarmTabPage(QWidget *parent, const char *context, const QVector<const char *> &names);

    void changeEvent(QEvent *event) override;
    virtual void retranslateUi() = 0;
    void setLabels(const QString &firstCounter, const QString &secondCounter, const QString &trace);

private:
    Controls c_{};
    std::array<QLabel *, 3> labels_{};
};

class RuvFiberBrdLineMultiplexAlarmTabPage : public RuvFiberBrdAlarmTabPage {
    Q_OBJECT
public:
    explicit RuvFiberBrdLineMultiplexAlarmTabPage(QWidget *parent = nullptr);

protected:
    void retranslateUi() override;
};

class RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage : public RuvFiberBrdAlarmTabPage {
    Q_OBJECT
public:
    explicit RuvFiberBrdHighOrderPath_0_AlarmStatusTabPage(QWidget *parent = nullptr);

protected:
    void retranslateUi() override;
};

#endif

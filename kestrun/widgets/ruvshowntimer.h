// A refresh timer that ticks only while its widget is shown: a hidden or
// closed window (or a page in a tab not chosen) sends nothing. start() says
// the owner wants the ticks; they run while the widget is visible, pause
// while it is hidden and come back when it is shown again, until stop().
#ifndef KESTRUN_RUVSHOWNTIMER_H
#define KESTRUN_RUVSHOWNTIMER_H

#include <QTimer>

class QWidget;

class RuvShownTimer : public QTimer {
    Q_OBJECT
public:
    explicit RuvShownTimer(QWidget *shownBy);

    void start(int msec);
    void stop();
    // The owner wants the ticks (whether or not the widget shows now).
    bool wanted() const { return wanted_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *const shownBy_;
    bool wanted_ = false;
};

#endif

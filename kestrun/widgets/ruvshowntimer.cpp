/*
 * Ticks only when the owner wants it and the widget is visible; wanted_ carries the owner's wish
 * across hides. start() stores the interval even while hidden, so the next Show runs with it.
 */
#include "ruvshowntimer.h"

#include <QEvent>
#include <QWidget>

RuvShownTimer::RuvShownTimer(QWidget *shownBy) : QTimer(shownBy), shownBy_(shownBy)
{
    shownBy_->installEventFilter(this);
}

void RuvShownTimer::start(int msec)
{
    wanted_ = true;
    setInterval(msec);
    if (shownBy_->isVisible())
        QTimer::start();
    else
        QTimer::stop();
}

void RuvShownTimer::stop()
{
    wanted_ = false;
    QTimer::stop();
}

bool RuvShownTimer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == shownBy_) {
        if (event->type() == QEvent::Show && wanted_ && !isActive())
            QTimer::start();
        else if (event->type() == QEvent::Hide)
            QTimer::stop();
    }
    return QTimer::eventFilter(watched, event);
}

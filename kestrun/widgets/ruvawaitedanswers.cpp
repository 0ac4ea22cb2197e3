/*
 * Keeps a list of outstanding requests and tells whether an arriving event answers one of them.
 * await adds an entry and watches the widget's current top-level window, take removes the entry an
 * event matches, and the close of the watched window empties the list.
 */
#include "ruvawaitedanswers.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

RuvAwaitedAnswers::RuvAwaitedAnswers(QWidget *widget) : QObject(widget), widget_(widget) {}

void RuvAwaitedAnswers::await(int evtType, int nodeNo, int brdNo, int brdType)
{
    // The page may have moved into another window since the last request.
    QWidget *window = widget_->window();
    if (watched_ != window) {
        if (watched_)
            watched_->removeEventFilter(this);
        watched_ = window;
        window->installEventFilter(this);
    }
    // The casts keep the low 8 bits, so -1 is held as 255.
    waits_.append({evtType, static_cast<unsigned char>(nodeNo), static_cast<unsigned char>(brdNo),
                   static_cast<unsigned char>(brdType)});
}

bool RuvAwaitedAnswers::take(int evtType, const OAM_EVT_DATA *event)
{
    if (!event)
        return false;
    const auto it = std::find_if(waits_.begin(), waits_.end(), [&](const Wait &w) {
        return w.evtType == evtType && w.nodeNo == event->nodeNo && w.brdNo == event->brdNo &&
               w.brdType == event->brdType;
    });
    if (it == waits_.end())
        return false;
    // Removes a single entry: two equal requests need two answers, and a third event is refused.
    waits_.erase(it);
    return true;
}

void RuvAwaitedAnswers::giveUp(int evtType)
{
    waits_.erase(std::remove_if(waits_.begin(), waits_.end(), [&](const Wait &w) { return w.evtType == evtType; }),
                 waits_.end());
}

int RuvAwaitedAnswers::awaiting(int evtType) const
{
    return int(std::count_if(waits_.begin(), waits_.end(), [&](const Wait &w) { return w.evtType == evtType; }));
}

bool RuvAwaitedAnswers::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == watched_ && event->type() == QEvent::Close)
        forget();
    // The filter only looks on; the close event still reaches the window.
    return QObject::eventFilter(watched, event);
}

// The refresh hold of a node property dialog: a 1000 ms refresh timer that
// runs while anyone holds it, and the count of holders (the dialog itself,
// its cards, its mother-board and board dialogs, one hold each while shown).
// Releasing never deletes anything: the last release stops the timer and
// emits lastReleased(), on which the node dialog emits its destroy signal.
#ifndef KESTRUN_RUVREFRESHHOLD_H
#define KESTRUN_RUVREFRESHHOLD_H

#include <QObject>
#include <QTimer>

class RuvRefreshHold : public QObject {
    Q_OBJECT
public:
    explicit RuvRefreshHold(QObject *parent = nullptr);

    // The node dialog's refreshTimer; connect its timeout() to the refresh.
    QTimer *timer() { return &timer_; }
    int users() const { return users_; }

    // Starts the timer at intervalMs when it is idle; one more holder.
    void acquire(int intervalMs);
    // One holder less, never below 0. The release that reaches 0 stops the
    // timer and emits lastReleased() once; a release at 0 does nothing.
    void release();

signals:
    void lastReleased();

private:
    QTimer timer_;
    int users_ = 0;
};

#endif

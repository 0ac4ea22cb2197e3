// The asynchronous requests a window has out, by the event that answers
// each and the board it asks. The library hands every answer to whoever
// listens for its event type, also long after the window stopped waiting:
// at a link loss it ends every request still out with LinkLost. An answer
// reaches the window only while the window waits for it: closing the window
// ends every wait, and so does giving a request up (the window's own
// time-out told the operator already).
#ifndef KESTRUN_RUVAWAITEDANSWERS_H
#define KESTRUN_RUVAWAITEDANSWERS_H

#include <QObject>
#include <QPointer>
#include <QVector>

#include "telvord.h"

class QEvent;
class QWidget;

class RuvAwaitedAnswers : public QObject {
    Q_OBJECT
public:
    // widget: the window, or a page in it; the close of its top-level
    // window ends the waits.
    explicit RuvAwaitedAnswers(QWidget *widget);

    // A request went out; its answer is an event of evtType about the board.
    void await(int evtType, int nodeNo, int brdNo, int brdType);
    // The event answers a request still awaited: true once per request.
    bool take(int evtType, const OAM_EVT_DATA *event);
    // The window waits no more for the answers of evtType.
    void giveUp(int evtType);
    // Every wait ends.
    void forget() { waits_.clear(); }
    // Requests of evtType still awaited.
    int awaiting(int evtType) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Wait {
        int evtType;
        unsigned char nodeNo, brdNo, brdType;
    };

    QWidget *widget_;
    QPointer<QWidget> watched_;
    QVector<Wait> waits_;
};

#endif

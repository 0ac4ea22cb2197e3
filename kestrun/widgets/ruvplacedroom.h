// Keeps a widget that places a child by hand (a splitter its resizeEvent
// sizes to its own size less fixed margins) at least as large as the child
// needs plus those margins: what the child's panes need, in whatever
// language, widens the widget, and through it the window, instead of
// running past its edge.
#ifndef KESTRUN_RUVPLACEDROOM_H
#define KESTRUN_RUVPLACEDROOM_H

#include <QObject>
#include <QSize>

class QEvent;
class QWidget;

class RuvPlacedRoom : public QObject {
    Q_OBJECT
public:
    // A child of holder; holder keeps child at its own size less margins.
    RuvPlacedRoom(QWidget *holder, QWidget *child, QSize margins);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QWidget *holder_;
    QWidget *child_;
    QSize margins_;
};

#endif

// Keeps a view, and the pane it is laid out in, at least as wide as the
// labels placed by hand on its viewport need: a legend whose widest text
// would be cut (a longer language, a wider font) widens its pane instead.
#ifndef KESTRUN_RUVLEGENDROOM_H
#define KESTRUN_RUVLEGENDROOM_H

#include <QList>
#include <QObject>

class QFrame;
class QEvent;
class QLabel;

class RuvLegendRoom : public QObject {
    Q_OBJECT
public:
    // A child of view; labels are placed on it (or on its viewport).
    RuvLegendRoom(QFrame *view, const QList<QLabel *> &labels);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fit();

    QFrame *view_;
    QList<QLabel *> labels_;
};

#endif

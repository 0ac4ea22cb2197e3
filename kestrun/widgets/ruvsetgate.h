// Keeps a Set (or OK) button disabled while any box whose value it sends
// shows no item, or while the dialog's own condition says no. The gate owns
// the button's enabled state: say what else matters through the condition
// and call update() when it may have changed.
#ifndef KESTRUN_RUVSETGATE_H
#define KESTRUN_RUVSETGATE_H

#include <QObject>
#include <QPointer>
#include <QVector>

#include <functional>

class QAbstractItemView;
class QWidget;
class RuvCodeCombo;

class RuvSetGate : public QObject {
    Q_OBJECT
public:
    RuvSetGate(QWidget *button, const QVector<RuvCodeCombo *> &boxes, QObject *parent = nullptr);

    void setCondition(std::function<bool()> condition);
    void addBox(RuvCodeCombo *box);
    // Shut while a cell of view is typed with a text that is not a whole
    // value in its range (its line edit delegates' editors).
    void addTable(QAbstractItemView *view);
    bool open() const;

public slots:
    void update();

private:
    QPointer<QWidget> button_;
    QVector<QPointer<RuvCodeCombo>> boxes_;
    QVector<QPointer<QAbstractItemView>> tables_;
    std::function<bool()> condition_;
};

#endif

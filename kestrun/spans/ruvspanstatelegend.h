// The legend of the span watchers: the six span-state pictures with their
// texts on a light yellow panel.
#ifndef KESTRUN_RUVSPANSTATELEGEND_H
#define KESTRUN_RUVSPANSTATELEGEND_H

#include <QLabel>

class QEvent;

class RuvSpanStateLegend : public QLabel {
    Q_OBJECT
public:
    explicit RuvSpanStateLegend(QWidget *parent = nullptr);

    QLabel *textLabel(int state) const { return texts_[state]; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *texts_[6] = {};
};

#endif

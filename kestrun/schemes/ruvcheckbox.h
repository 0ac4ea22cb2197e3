// The check box of the loop-back scheme dialogs. A row of like boxes (one
// per board) is handled by one slot of the dialog, so the box reports
// itself and its place in its row along with its new state.
#ifndef KESTRUN_RUVCHECKBOX_H
#define KESTRUN_RUVCHECKBOX_H

#include <QCheckBox>

class RuvCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit RuvCheckBox(QWidget *parent = nullptr);
    ~RuvCheckBox() override;

    // The box's position in its owner's row; the owner sets it, -1 until then.
    int index = -1;

signals:
    // A change of the check state, by the operator or by code.
    void checkStateChanged(RuvCheckBox *box, int index, int state);

public slots:
    void stateChangedProc(int state);
};

#endif

// "Set Node Parameter...": switches the debug mode of a node's boards
// (node parameter BrdsDbgFlag) on or off. One use per dialog: the node menu
// makes it, show(node) reads the flag and runs it modally, OK writes.
#ifndef KESTRUN_RUVSETNODEPARAMTERDLG_H
#define KESTRUN_RUVSETNODEPARAMTERDLG_H

#include "widgets/ruvdialog.h"

class QCheckBox;
class QPushButton;

class RuvSetNodeParamterDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit RuvSetNodeParamterDlg(QWidget *parent = nullptr);

    // The first half of show(n) without the modal run: stores the node and
    // reads its flag; false (reported) when the read failed.
    bool load(unsigned char nodeno);

    int nodeNo() const { return nodeNo_; }
    QCheckBox *debugBox() const { return debug_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }

public slots:
    // Reads the node's flag and, when that worked, runs the dialog modally.
    void show(unsigned char nodeno);
    // Writes the box's state, then closes the dialog, also after a failure.
    void okBtnProc();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    int nodeNo_ = -1;
    QCheckBox *debug_;
    QPushButton *ok_;
    QPushButton *cancel_;
};

#endif

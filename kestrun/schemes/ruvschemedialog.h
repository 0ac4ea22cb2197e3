// What the scheme dialogs share: their window under the main window, the
// node they serve, the device model they read, OK and Cancel with OK kept
// disabled while a board it writes to is not chosen or a number is not
// whole and in its range, the texts set again
// at a language change, and exec() that sets the boxes up before it runs.
#ifndef KESTRUN_RUVSCHEMEDIALOG_H
#define KESTRUN_RUVSCHEMEDIALOG_H

#include <QVector>

#include "widgets/ruvdialog.h"

class CRuvDevManager;
class QLineEdit;
class QPushButton;
class RuvCodeCombo;
class RuvSetGate;

class RuvSchemeDialog : public RuvDialog {
    Q_OBJECT
public:
    ~RuvSchemeDialog() override;

    // Tests hand in a device model; else the main window's.
    void setDevManager(CRuvDevManager *manager) { devManager_ = manager; }
    // exec()'s set-up of the boxes from the node's boards, without running the dialog.
    virtual void prepare() = 0;

    int nodeNo() const { return nodeNo_; }
    QPushButton *okButton() const { return ok_; }
    QPushButton *cancelButton() const { return cancel_; }

public slots:
    int exec() override;

protected:
    RuvSchemeDialog(QWidget *parent, int nodeNo);

    void changeEvent(QEvent *event) override;
    // The dialog's texts; OK and Cancel are set here.
    virtual void retranslateUi() = 0;
    void retranslateButtons();

    CRuvDevManager *devManager() const;
    // OK stays disabled while one of these boxes shows no item, or one of
    // the number fields holds no whole number of its range.
    void gateOk(const QVector<RuvCodeCombo *> &boxes, const QVector<QLineEdit *> &numbers = {});
    bool okOpen() const;

    int nodeNo_;
    QPushButton *ok_ = nullptr;
    QPushButton *cancel_ = nullptr;

private:
    CRuvDevManager *devManager_ = nullptr;
    RuvSetGate *okGate_ = nullptr;
};

#endif

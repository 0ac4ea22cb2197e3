// "User Login": which of the MC's two users logs in, and with which
// password. It checks nothing; the main window authenticates at the MC.
// The typed password is handed over once and kept nowhere: the edit is
// emptied when the caller takes it, when the dialog is declined and when
// it opens again.
#ifndef KESTRUN_MCUSERAUTHSETDLG_H
#define KESTRUN_MCUSERAUTHSETDLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>
#include <QString>

class QComboBox;
class QEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class McUserAuthSetDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit McUserAuthSetDlg(QWidget *parent);

    // Stores the current choice and returns it.
    QString userName();
    // The typed text; the edit is emptied.
    QString password();

public slots:
    int exec() override;  // 1 after OK, 0 after Cancel or closing
    void okBtnProc();     // accepts whatever was chosen and typed

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QGroupBox *userGroup;
    QLabel *userNameLabel;
    QComboBox *userNameCombo;
    QLabel *passwordLabel;
    QLineEdit *passwordEdit;
    QPushButton *okBtn;
    QPushButton *cancelBtn;

    QString lastUserName;
};

#endif

// "Modify User PassWord": enables the MC's users and sets their new
// passwords; builds the MC's user record, which the caller sends and then
// clears. No box shows a typed password, and the edits are emptied when
// the dialog closes and again when it opens.
#ifndef KESTRUN_MCMODIFYUSERDLG_H
#define KESTRUN_MCMODIFYUSERDLG_H

#include "widgets/ruvdialog.h"
#include <QDialog>

#include "telvord.h"

class QCheckBox;
class QEvent;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class RuvSetGate;

class McModifyUserDlg : public RuvDialog {
    Q_OBJECT
public:
    explicit McModifyUserDlg(QWidget *parent);

    // Copies the whole user record (sizeof(OAM_USER_AUTH) bytes) to dst.
    void userRecord(char *dst) const;
    // Zeroes the record (the caller took what it sends).
    void clearRecord();

public slots:
    // Clears the record and edits, ticks both "Enabled" boxes, then runs
    // the dialog modally: 1 after an accepted OK, 0 after Cancel or
    // closing; the edits are emptied either way.
    int exec() override;
    // Checks the input, fills the record and accepts only valid input.
    void okBtnProc();
    // The guest group is usable only while admin is enabled.
    void adminCheckBoxProc(int checkState);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The widgets of one user's group box.
    struct UserGroup {
        QGroupBox *group;
        QCheckBox *enabledBox;
        QLabel *newLabel;
        QLineEdit *newEdit;
        QLabel *confirmLabel;
        QLineEdit *confirmEdit;
    };
    UserGroup makeGroup(const char *name);
    // Checks one user's two texts and writes the password into its field;
    // false (after the error box, a mask for each text) when refused.
    bool takePassword(const UserGroup &g, const char *mismatchText, const char *tooLongText, char *field);
    void retranslateUi();
    void forgetTyped();

    UserGroup admin;
    UserGroup guest;
    QPushButton *okBtn;
    QPushButton *cancelBtn;
    RuvSetGate *okGate = nullptr;

    OAM_USER_AUTH record{};  // until the caller took it, or the next run
};

#endif

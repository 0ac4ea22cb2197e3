// Pieces every small input dialog of the console shares.
#ifndef KESTRUN_INPUTDIALOG_H
#define KESTRUN_INPUTDIALOG_H

#include <initializer_list>

class QDialog;
class QLineEdit;
class QPushButton;

// What a box or line shows in place of a password.
inline constexpr char kShownPasswordMask[] = "******";

// A size grip and a window with minimize and close buttons.
void prepareInputDialog(QDialog *dialog);
// OK (default button) and Cancel: at most 80 pixels wide, with their
// pictures, white made transparent.
void setupOkCancelButtons(QPushButton *ok, QPushButton *cancel);
// Empties password edits so that nothing typed outlives its use.
void forgetPasswords(std::initializer_list<QLineEdit *> edits);

#endif

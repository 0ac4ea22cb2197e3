// Pieces every small input dialog of the console shares.
#ifndef KESTRUN_INPUTDIALOG_H
#define KESTRUN_INPUTDIALOG_H

class QDialog;
class QPushButton;

// A size grip and a window with minimize and close buttons.
void prepareInputDialog(QDialog *dialog);
// OK (default button) and Cancel: at most 80 pixels wide, with their
// pictures, white made transparent.
void setupOkCancelButtons(QPushButton *ok, QPushButton *cancel);

#endif

// What the scheme dialogs' windows share: their place under the main
// window, the OK and Cancel buttons, number fields, the "DPC Length" box,
// board lists, and boxes shown from their rule states.
#ifndef KESTRUN_SCHEMEWIDGETS_H
#define KESTRUN_SCHEMEWIDGETS_H

#include <QString>
#include <QVector>

#include <array>

class QCheckBox;
class QDialog;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;
class RuvCodeCombo;
struct SchemeBox;

namespace schemewidgets {

// A window of its own under the main window, closed by "Close All", with
// minimise and close buttons and a size grip.
void adopt(QDialog *dialog);
// A button with the picture at `image`, white made transparent.
QPushButton *imageButton(QWidget *parent, const char *image);
// The box as the rules left it, without running its slots again.
void showBox(QCheckBox *widget, const SchemeBox &box);

QLineEdit *numberEdit(QWidget *parent, const QString &text = QString());
// A field read as a base-10 number; text that is no number reads 0.
int number(const QLineEdit *edit);

// The three fields of a point code.
using PointCodeEdits = std::array<QLineEdit *, 3>;
// The fields made with their defaults, in a row.
QHBoxLayout *pointCodeRow(QWidget *parent, PointCodeEdits *edits, const char *a, const char *b, const char *c);
// The point code in format 0 (3-8-3), 1 (7-4-5) or 2 (8-8-8).
int pointCode(const PointCodeEdits &edits, int format);

// "DPC Length": "14 bit", "16 bit", "24 bit", carrying the point-code
// format 0 to 2 they stand for; "24 bit" chosen.
RuvCodeCombo *dpcLengthCombo(QWidget *parent);
// The R-slots holding the scheme's boards, the first chosen.
void fillBoards(RuvCodeCombo *combo, const QVector<int> &boards);

}  // namespace schemewidgets

#endif

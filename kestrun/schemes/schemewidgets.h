// Widgets the scheme dialogs build alike: number fields, point codes, the
// "DPC Length" box, board lists, rows of board boxes and boxes shown from
// their rule states.
#ifndef KESTRUN_SCHEMEWIDGETS_H
#define KESTRUN_SCHEMEWIDGETS_H

#include <QString>
#include <QVector>

#include <array>

class QCheckBox;
class QGroupBox;
class QHBoxLayout;
class QLineEdit;
class QWidget;
class RuvCheckBox;
class RuvCodeCombo;
struct SchemeBox;
struct SchemeBoardGroup;

namespace schemewidgets {

// The box as the rules left it, without running its slots again.
void showBox(QCheckBox *widget, const SchemeBox &box);

// A row of boxes in `group`: boards firstBoard to firstBoard + 7 (their
// index 0-7), then "All" (index 8, its text set by the dialog).
using BoardRow = std::array<RuvCheckBox *, 9>;
BoardRow boardRow(QGroupBox *group, int firstBoard);
void showRow(const BoardRow &row, const SchemeBoardGroup &group);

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

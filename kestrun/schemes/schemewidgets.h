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

// The numbers the scheme fields take (what their records hold).
struct Range {
    int low;
    int high;
};
constexpr Range kBaseCicRange{0, 0xFFFF};
constexpr Range kNodeRange{0, 7};
constexpr Range kBoardRange{0, 0xFF};
constexpr Range kSpanRange{0, 7};
constexpr Range kTimeSlotRange{0, 31};

// An edit that takes only the numbers of range (never cut to fit).
QLineEdit *numberEdit(QWidget *parent, Range range, const QString &text = QString());
// A field read as a base-10 number; OK waits for whole ones, so text that
// is no number (never sent) reads 0.
int number(const QLineEdit *edit);

// The three fields of a point code.
using PointCodeEdits = std::array<QLineEdit *, 3>;
// The fields made with their defaults, in a row, each limited to its width
// in the "24 bit" format.
QHBoxLayout *pointCodeRow(QWidget *parent, PointCodeEdits *edits, const char *a, const char *b, const char *c);
// The fields follow the format the box shows from now on.
void followFormat(RuvCodeCombo *dpcLength, const QVector<PointCodeEdits *> &edits);
// The point code in format 0 (3-8-3), 1 (7-4-5) or 2 (8-8-8).
int pointCode(const PointCodeEdits &edits, int format);

// "DPC Length": "14 bit", "16 bit", "24 bit", carrying the point-code
// format 0 to 2 they stand for; "24 bit" chosen.
RuvCodeCombo *dpcLengthCombo(QWidget *parent);
// The R-slots holding the scheme's boards, the first chosen.
void fillBoards(RuvCodeCombo *combo, const QVector<int> &boards);

}  // namespace schemewidgets

#endif

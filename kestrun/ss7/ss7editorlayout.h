// The frames the link set, route set and route editors share: a pane's
// grid with its "Modify"; an add dialog's window flags, size grip, an
// untitled group box around the grid, the options row and a stretch.
#ifndef KESTRUN_SS7ADDDIALOGLAYOUT_H
#define KESTRUN_SS7ADDDIALOGLAYOUT_H

#include <QSize>
#include <Qt>

class QDialog;
class QGridLayout;
class QPushButton;
class QWidget;
struct Ss7AddOptionsRow;

constexpr Qt::WindowFlags kSs7AddDialogFlags = Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// A modify pane: the grid with "Modify" (at most 80 wide) at (row, column)
// and a stretch below.
void layOutSs7Pane(QWidget *pane, QGridLayout *grid, QPushButton *modify, int row, int column);

// fixedSize empty: the dialog keeps its natural size.
void layOutSs7AddDialog(QDialog *dialog, QGridLayout *grid, Ss7AddOptionsRow &options, QSize fixedSize);

#endif

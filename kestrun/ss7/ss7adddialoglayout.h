// The frame the link set, route set and route add dialogs share: window
// flags, size grip, an untitled group box around the grid, the options
// row and a stretch.
#ifndef KESTRUN_SS7ADDDIALOGLAYOUT_H
#define KESTRUN_SS7ADDDIALOGLAYOUT_H

#include <QSize>
#include <Qt>

class QDialog;
class QGridLayout;
struct Ss7AddOptionsRow;

constexpr Qt::WindowFlags kSs7AddDialogFlags = Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;

// fixedSize empty: the dialog keeps its natural size.
void layOutSs7AddDialog(QDialog *dialog, QGridLayout *grid, Ss7AddOptionsRow &options, QSize fixedSize);

#endif

// The front view of an RUV300 node's mother board (see Ruv1000FrontView):
// mobile modules in the analogue positions, seven resource positions, one
// span position, no memory and no extend board.
#ifndef KESTRUN_RUV300MAINBOARDDIALOG_H
#define KESTRUN_RUV300MAINBOARDDIALOG_H

#include "ruv1000frontview.h"

class Ruv300MainBoardDialog : public Ruv1000FrontView {
    Q_OBJECT
public:
    // nodeType: the node's module type (5).
    explicit Ruv300MainBoardDialog(int nodeType, QWidget *parent = nullptr);
};

#endif

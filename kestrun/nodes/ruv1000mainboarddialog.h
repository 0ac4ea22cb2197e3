// The front view of an RUV1000 node's mother board (see Ruv1000FrontView).
#ifndef KESTRUN_RUV1000MAINBOARDDIALOG_H
#define KESTRUN_RUV1000MAINBOARDDIALOG_H

#include "ruv1000frontview.h"

class Ruv1000MainBoardDialog : public Ruv1000FrontView {
    Q_OBJECT
public:
    // nodeType: the node's module type (4).
    explicit Ruv1000MainBoardDialog(int nodeType, QWidget *parent = nullptr);
};

#endif

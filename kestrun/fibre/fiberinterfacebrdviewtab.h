// The board view page of the RUV4000 fibre board window (see
// RuvFiberBrdViewPage).
#ifndef KESTRUN_FIBERINTERFACEBRDVIEWTAB_H
#define KESTRUN_FIBERINTERFACEBRDVIEWTAB_H

#include "ruvfiberbrdviewpage.h"

class FiberInterfaceBrdViewTab : public RuvFiberBrdViewPage {
    Q_OBJECT
public:
    explicit FiberInterfaceBrdViewTab(QWidget *parent = nullptr) : RuvFiberBrdViewPage(parent) {}
};

#endif

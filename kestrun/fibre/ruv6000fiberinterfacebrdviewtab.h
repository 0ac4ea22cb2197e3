// The board view page of the RUV6000 fibre board window (see
// RuvFiberBrdViewPage).
#ifndef KESTRUN_RUV6000FIBERINTERFACEBRDVIEWTAB_H
#define KESTRUN_RUV6000FIBERINTERFACEBRDVIEWTAB_H

#include "ruvfiberbrdviewpage.h"

class Ruv6000FiberInterfaceBrdViewTab : public RuvFiberBrdViewPage {
    Q_OBJECT
public:
    explicit Ruv6000FiberInterfaceBrdViewTab(QWidget *parent = nullptr) : RuvFiberBrdViewPage(parent) {}
};

#endif

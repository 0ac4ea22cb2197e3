// The line multiplex and high-order page of the RUV4000 fibre board window
// (see RuvFiberLineHighOrderPage).
#ifndef KESTRUN_FIBERLINEHIGHORDERMULTTAB_H
#define KESTRUN_FIBERLINEHIGHORDERMULTTAB_H

#include "ruvfiberlinehighorderpage.h"

class FiberLineHighOrderMultTab : public RuvFiberLineHighOrderPage {
    Q_OBJECT
public:
    explicit FiberLineHighOrderMultTab(QWidget *parent = nullptr)
        : RuvFiberLineHighOrderPage(parent, "rUV4000VarkoCom", false)
    {
    }
};

#endif

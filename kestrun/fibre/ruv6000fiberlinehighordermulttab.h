// The line multiplex and high-order page of the RUV6000 fibre board window
// (see RuvFiberLineHighOrderPage): its own default trace, and its alarm
// timer, which nothing starts, refreshes the alarms.
#ifndef KESTRUN_RUV6000FIBERLINEHIGHORDERMULTTAB_H
#define KESTRUN_RUV6000FIBERLINEHIGHORDERMULTTAB_H

#include "ruvfiberlinehighorderpage.h"

class Ruv6000FiberLineHighOrderMultTab : public RuvFiberLineHighOrderPage {
    Q_OBJECT
public:
    explicit Ruv6000FiberLineHighOrderMultTab(QWidget *parent = nullptr)
        : RuvFiberLineHighOrderPage(parent, "rUV6000VarkoCom", true)
    {
    }
};

#endif

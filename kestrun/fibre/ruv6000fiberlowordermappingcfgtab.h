// The low-order mapping page of the RUV6000 fibre board window (see
// RuvFiberLowOrderMappingPage): a board's Set reads back only the paths
// that took the write.
#ifndef KESTRUN_RUV6000FIBERLOWORDERMAPPINGCFGTAB_H
#define KESTRUN_RUV6000FIBERLOWORDERMAPPINGCFGTAB_H

#include "ruvfiberlowordermappingpage.h"

class Ruv6000FiberLowOrderMappingCfgTab : public RuvFiberLowOrderMappingPage {
    Q_OBJECT
public:
    explicit Ruv6000FiberLowOrderMappingCfgTab(QWidget *parent = nullptr) : RuvFiberLowOrderMappingPage(parent, false)
    {
    }
};

#endif

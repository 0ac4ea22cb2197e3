// The low-order mapping page of the RUV4000 fibre board window (see
// RuvFiberLowOrderMappingPage).
#ifndef KESTRUN_FIBERLOWORDERMAPPINGCFGTAB_H
#define KESTRUN_FIBERLOWORDERMAPPINGCFGTAB_H

#include "ruvfiberlowordermappingpage.h"

class FiberLowOrderMappingCfgTab : public RuvFiberLowOrderMappingPage {
    Q_OBJECT
public:
    explicit FiberLowOrderMappingCfgTab(QWidget *parent = nullptr) : RuvFiberLowOrderMappingPage(parent, true) {}
};

#endif

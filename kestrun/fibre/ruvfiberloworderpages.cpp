// The low-order mapping pages of the fibre board dialog.
#include "ruvfiberpages.h"

// These pages come with their own part of the console: until then the
// dialog shows none.
RuvFiberLowOrderPage *makeFiberLowOrderPage(RuvFiberModel, RuvFiberBrdCfgDialog *) { return nullptr; }

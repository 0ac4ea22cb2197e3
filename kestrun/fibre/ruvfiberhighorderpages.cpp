// The line multiplex and high-order pages of the fibre board dialog.
#include "ruvfiberpages.h"

// These pages come with their own part of the console: until then the
// dialog shows none.
RuvFiberHighOrderPage *makeFiberHighOrderPage(RuvFiberModel, RuvFiberBrdCfgDialog *) { return nullptr; }

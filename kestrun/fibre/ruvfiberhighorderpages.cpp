// The line multiplex and high-order pages of the fibre board dialog.
#include "fiberlinehighordermulttab.h"
#include "ruv6000fiberlinehighordermulttab.h"
#include "ruvfiberbrdcfgdialog.h"

RuvFiberHighOrderPage *makeFiberHighOrderPage(RuvFiberModel model, RuvFiberBrdCfgDialog *dialog)
{
    if (model == RuvFiberModel::Ruv6000)
        return new Ruv6000FiberLineHighOrderMultTab(dialog);
    return new FiberLineHighOrderMultTab(dialog);
}

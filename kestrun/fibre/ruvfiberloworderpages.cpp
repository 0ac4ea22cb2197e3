// The low-order mapping pages of the fibre board dialog.
#include "fiberlowordermappingcfgtab.h"
#include "ruv6000fiberlowordermappingcfgtab.h"
#include "ruvfiberbrdcfgdialog.h"

RuvFiberLowOrderPage *makeFiberLowOrderPage(RuvFiberModel model, RuvFiberBrdCfgDialog *dialog)
{
    if (model == RuvFiberModel::Ruv6000)
        return new Ruv6000FiberLowOrderMappingCfgTab(dialog);
    return new FiberLowOrderMappingCfgTab(dialog);
}

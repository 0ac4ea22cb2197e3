#include "ruvcallresult.h"

#include "ruv.h"
#include "telvord.h"

bool showCallResult(int rc, const QString &failure, const QString &success)
{
    if (rc != 0) {
        errorMsgBoxText(failure.arg(errorText(OAM_sr_lasterr())));
        return false;
    }
    infoMsgBoxText(success);
    return true;
}

/*
 * Passes a call's result and both texts to RuvWriteReport.
 */
#include "ruvcallresult.h"

#include "widgets/ruvwritereport.h"

bool showCallResult(int rc, const QString &failure, const QString &success)
{
    return RuvWriteReport::tellOne(rc, failure, success);
}

// The two boxes that end a setting sent from a tab page: the failure text
// with the library's reason put into its lowest remaining placeholder, or
// the success text.
#ifndef KESTRUN_RUVCALLRESULT_H
#define KESTRUN_RUVCALLRESULT_H

#include <QString>

// rc is the export's result; true for success (0 alone: every other value,
// whatever its sign, is a failure). Both texts are finished
// (translated, other values already in), never formats.
bool showCallResult(int rc, const QString &failure, const QString &success);

#endif

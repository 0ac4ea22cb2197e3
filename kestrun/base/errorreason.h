// The reason of an API error code without its "Reason:" lead, for texts
// that bring their own ("...!Reason:[%1]...").
#ifndef KESTRUN_ERRORREASON_H
#define KESTRUN_ERRORREASON_H

#include <QString>

QString bareErrorText(int code);

#endif

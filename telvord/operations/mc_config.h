// MC and PRD configuration, the MC log, NET1 connection settings and
// operator authentication: what other parts of the library share.
#pragma once

#include "runtime/wtresptab.h"

#include <cstddef>

// The answers of the configuration, log and NET1 reads.
extern const MSG_HANDLER_TABLE g_McCfgHandlers;


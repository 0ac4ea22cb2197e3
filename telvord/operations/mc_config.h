// MC and PRD configuration, the MC log, NET1 connection settings and
// operator authentication: what other parts of the library share.
#pragma once

#include "runtime/wtresptab.h"

#include <cstddef>

// The answers of the configuration, log and NET1 reads.
extern const MSG_HANDLER_TABLE g_McCfgHandlers;

// MD5 of len bytes of text as 32 lowercase hex digits and a NUL. The MC
// wants passwords in this form: wire compatibility, not protection.
void McMd5Hex(const char *text, size_t len, char (&out)[33]);

// Error codes of the library and the text table behind OAM_sr_errmsgp.
#pragma once

#include <telvord.h>

#include <cstddef>
#include <cstdint>

// Codes the public header does not name.
#define OAM_ERR_SPANNO   (-558)
#define OAM_ERR_UNKNOWN  (-32768)

struct ERR_MSG_ROW {
    int32_t code;
    char text[64];  // GBK, NUL-terminated
};

inline constexpr size_t kErrMsgRows = 52;
extern const ERR_MSG_ROW ErrMsgTab[kErrMsgRows];

// The row of code, or null.
const ERR_MSG_ROW *OApi_FindErrRow(int32_t code);

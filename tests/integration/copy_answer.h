// A response handler of the usual shape for test requests: the response
// check under the sequence-number lock, then the answer's u32 copied
// through the context's output pointer.
#pragma once

#include "runtime/framing.h"
#include "runtime/wtresptab.h"

#include <cstdint>
#include <cstring>

inline int CopyU32Answer(uint8_t link, const uint8_t *msg, uint32_t len)
{
    MsgReader r(msg, len);
    COWtRespTab &tab = WtRespTab();
    SnLockGuard lock(tab);
    if (tab.CheckResp(link, r.MT(), r.SN()) != 0)
        return 0;
    r.SkipRespHead();
    const uint32_t v = r.U32();
    if (!r.Ok())
        return WAIT_RET_MALFORMED;
    WAIT_SLOT *slot = tab.GetSlot(r.SN());
    if (slot->ctx.pOut)
        std::memcpy(slot->ctx.pOut, &v, sizeof v);
    return 0;
}

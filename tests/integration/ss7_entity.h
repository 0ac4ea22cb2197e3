// SS7 entity ids as the tests write them.
#pragma once

#include <telvord.h>

#include <cstdint>

namespace ss7rig {

// A stack, link set or route set (setid), link or route (setid and id).
inline SS7_ENTITY_ID Entity(uint8_t stack, uint8_t set, uint8_t id)
{
    SS7_ENTITY_ID e{};
    e.stackid = stack;
    e.u.sub.setid = set;
    e.u.sub.id = id;
    return e;
}

// A CIC group of a stack.
inline SS7_ENTITY_ID CicEntity(uint8_t stack, uint16_t cic)
{
    SS7_ENTITY_ID e{};
    e.stackid = stack;
    SS7_ENTITY_SetCicGrpId(&e, cic);
    return e;
}

}  // namespace ss7rig

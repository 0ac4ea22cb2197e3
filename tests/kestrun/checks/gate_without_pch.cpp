// Built without the precompiled header, as a console source would be in a
// build that has none: the Telvord calls it names must still be the gate's
// objects, not the library's functions. Compiling is the test.
#include <telvord.h>

#include <type_traits>

static_assert(std::is_class_v<decltype(OAM_mb_getspancfg)>, "a console call would bypass the MC gate");
static_assert(std::is_class_v<decltype(OAM_com_getbrdstatus)>, "a console call would bypass the MC gate");

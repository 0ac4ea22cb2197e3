#include "families.h"

namespace mcsim {

namespace {

using Install = void (*)(Server &);

// One line per family.
constexpr Install kFamilies[] = {
    InstallLinkFamily,
    InstallNodeFamily,
    InstallCacheFamily,
    InstallUsersFamily,
    InstallDetectorsFamily,
    InstallMbFamily,
    InstallAgFamily,
};

}  // namespace

void InstallFamilies(Server &server)
{
    for (Install install : kFamilies)
        install(server);
}

}  // namespace mcsim

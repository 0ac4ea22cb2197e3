/*
 * Walks a constant table of install functions and hands each one the same server, in table order,
 * so a family that is left out of the table gets no handlers from this call.
 */
#include "families.h"

namespace mcsim {

namespace {

using Install = void (*)(Server &);

// One line per family.
constexpr Install kFamilies[] = {
    InstallSs7Family,
    InstallOptFamily,
    InstallLinkFamily,
    InstallNodeFamily,
    InstallCacheFamily,
    InstallUsersFamily,
    InstallDetectorsFamily,
    InstallMbFamily,
    InstallAgFamily,
    InstallStatsFamily,
    InstallPriFamily,
    InstallSipFamily,
    InstallBoardFamily,
    InstallNetFamily,
    InstallMcFamily,
    InstallParamsFamily,
    InstallM3gFamily,
};

}  // namespace

void InstallFamilies(Server &server)
{
    for (Install install : kFamilies)
        install(server);
}

}  // namespace mcsim

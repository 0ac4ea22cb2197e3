// The device model filled as the console's pollers would have filled it by
// now: the nodes, then each present node's boards, read at once from the
// MC. The pollers must be stopped (CRuvDevManager::stopThreads) first.
#ifndef KESTRUN_TESTS_DEVMODEL_RIG_H
#define KESTRUN_TESTS_DEVMODEL_RIG_H

#include "ruvdevmanager.h"

namespace krig {

inline void readDeviceModel(CRuvDevManager &manager)
{
    // The pollers are stopped and joined: these reads are the caller's own.
    manager.nodeInfo->boardInfo->stopRequested = 0;
    manager.nodeInfo->refreshNodes();
    for (unsigned char n = 0; n < 8; ++n) {
        const MODULE_INFO node = manager.nodeInfo->nodeSnapshot(n);
        if (node.exist)
            manager.nodeInfo->boardInfo->refreshNodeBoards(n, node.type);
    }
}

}  // namespace krig

#endif

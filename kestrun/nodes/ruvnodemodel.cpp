/*
 * Copies one node's module and board records out of the device model.
 */
#include "ruvnodemodel.h"

#include "oammainwindow.h"
#include "ruv.h"
#include "ruvdevmanager.h"

bool readNodeModel(int node, MODULE_INFO *module, NODE_BOARD_INFO *boards)
{
    OamMainWindow *window = mainWindow();
    // Each pointer is tested before it is followed; on false neither output is written.
    if (!window || !window->devManager || !window->devManager->nodeInfo || node < 0 || node > 7)
        return false;
    const auto n = static_cast<unsigned char>(node);
    *module = window->devManager->nodeInfo->nodeSnapshot(n);
    *boards = window->devManager->nodeInfo->boardSnapshot(n);
    return true;
}

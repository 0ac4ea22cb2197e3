// What the node property dialogs read of the device model.
#ifndef KESTRUN_RUVNODEMODEL_H
#define KESTRUN_RUVNODEMODEL_H

struct MODULE_INFO;
struct NODE_BOARD_INFO;

// Copies of node's records, taken under the model's locks; false when there
// is no model or no such node number.
bool readNodeModel(int node, MODULE_INFO *module, NODE_BOARD_INFO *boards);

#endif

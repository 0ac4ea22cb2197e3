/*
 * Gives the item's virtual destructor its one definition, outside the header.
 */
#include "ruv4000watchallspanstatustreewidgetitem.h"

Ruv4000WatchAllSpanStatusTreeWidgetItem::~Ruv4000WatchAllSpanStatusTreeWidgetItem() = default;

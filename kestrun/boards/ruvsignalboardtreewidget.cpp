/*
 * Fills in what the shared board tree leaves open for PRI, SS7 and SIP boards. A rules table gives
 * the base class the menu entries, the stop condition and the reset component. The overrides give
 * it the pressed item's record and report clicks in this tree's own item type.
 */
#include "ruvsignalboardtreewidget.h"

#include "ruvresetboardcontext.h"
#include "ruvsignalboardtreewidgetitem.h"
#include "telvord.h"

namespace {

// A board that runs (or failed to boot) can be stopped.
bool stoppable(const RUVBOARD &b) { return b.brdStatus >= 4 && b.brdStatus <= 6; }

// The component depends on board type, slot and the model type of the node, looked up at each
// call.
int resetComponent(const RUVBOARD &b)
{
    return boardResetComponent(b.brdType, b.brdNo, kResetRslotBase, modelNodeType(b.nodeNo));
}

// Built at the first call and kept, so the reference stays valid. The order of the three entries
// must match virtualAction(0) to virtualAction(2) in the header.
const RuvBoardSlotTreeWidget::Rules &rules()
{
    static const RuvBoardSlotTreeWidget::Rules r{
        "RuvSignalBoardTreeWidget",
        {{QT_TRANSLATE_NOOP("RuvSignalBoardTreeWidget", "&PRI Board"), BRD_TYPE_PRI},
         {QT_TRANSLATE_NOOP("RuvSignalBoardTreeWidget", "SS&7 Board"), BRD_TYPE_SS7},
         {QT_TRANSLATE_NOOP("RuvSignalBoardTreeWidget", "&SIP Board"), BRD_TYPE_SIP}},
        stoppable,
        resetComponent,
        QT_TRANSLATE_NOOP("RuvSignalBoardTreeWidget", "Error: failed to reset the board"),
        // The release stays here: the menu is all it does.
        false,
    };
    return r;
}

}  // namespace

RuvSignalBoardTreeWidget::RuvSignalBoardTreeWidget(QWidget *parent) : RuvBoardSlotTreeWidget(rules(), parent) {}

RUVBOARD *RuvSignalBoardTreeWidget::boardOf(QTreeWidgetItem *item) const
{
    // Null for no item or one of another type. Otherwise the pointer leads into the item, so a
    // change through it alters the item's own record.
    auto *board = dynamic_cast<RuvSignalBoardTreeWidgetItem *>(item);
    return board ? &board->brdInfo : nullptr;
}

void RuvSignalBoardTreeWidget::emitClicked(QTreeWidgetItem *item)
{
    emit clickedSignalBoard(static_cast<RuvSignalBoardTreeWidgetItem *>(item));
}

void RuvSignalBoardTreeWidget::virtualPRIBrd(bool) { markVirtual(BRD_TYPE_PRI, 1); }
void RuvSignalBoardTreeWidget::virtualSS7Brd(bool) { markVirtual(BRD_TYPE_SS7, 1); }
void RuvSignalBoardTreeWidget::virtualSIPBrd(bool) { markVirtual(BRD_TYPE_SIP, 1); }

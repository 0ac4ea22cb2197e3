/*
 * Supplies the base slot tree with what differs for these boards: a rules table holding the
 * virtual board types, the test for stopping a board and the reset call, and overrides that find
 * an item's record and report a press. The base constructor receives the table, so the menu logic
 * stays in the base class.
 */
#include "ruvsubresourceboardtreewidget.h"

#include "ruvresetboardcontext.h"
#include "ruvtreewidgetitem.h"
#include "telvord.h"

namespace {

constexpr unsigned char kWorking = 4;

// Only a real board at work can be stopped.
bool stoppable(const RUVBOARD &board) { return board.virtualFlag == 0 && board.brdStatus == kWorking; }

const RuvBoardSlotTreeWidget::Rules &rules()
{
    // Keep DSP before XOIP: the header's action accessors use the indexes 0 and 1.
    static const RuvBoardSlotTreeWidget::Rules r{
        "RuvSubResourceBoardTreeWidget",
        {{QT_TRANSLATE_NOOP("RuvSubResourceBoardTreeWidget", "&DSP Board"), BRD_TYPE_DSP},
         {QT_TRANSLATE_NOOP("RuvSubResourceBoardTreeWidget", "&XOIP Board"), BRD_TYPE_XOIP}},
        stoppable,
        RuvSubResourceBoardTreeWidget::resetComponent,
        QT_TRANSLATE_NOOP("RuvSubResourceBoardTreeWidget", "Error: failed to reset the board "),
        true,
    };
    return r;
}

}  // namespace

RuvSubResourceBoardTreeWidget::RuvSubResourceBoardTreeWidget(QWidget *parent) : RuvBoardSlotTreeWidget(rules(), parent)
{
}

int RuvSubResourceBoardTreeWidget::resetComponent(const RUVBOARD &board)
{
    return boardResetComponent(board.brdType, board.brdNo, kResetCslotBase, modelNodeType(board.nodeNo));
}

RUVBOARD *RuvSubResourceBoardTreeWidget::boardOf(QTreeWidgetItem *item) const
{
    // A null item or one of another class gives null here.
    auto *board = dynamic_cast<RuvTreeWidgetItem *>(item);
    return board ? board->brdInfo : nullptr;
}

void RuvSubResourceBoardTreeWidget::emitClicked(QTreeWidgetItem *item)
{
    // Unchecked cast: the item must be a RuvTreeWidgetItem.
    emit clickedBoard(static_cast<RuvTreeWidgetItem *>(item));
}

void RuvSubResourceBoardTreeWidget::virtualDspBrd(bool) { markVirtual(BRD_TYPE_DSP, 1); }
void RuvSubResourceBoardTreeWidget::virtualXoipBrd(bool) { markVirtual(BRD_TYPE_XOIP, 1); }

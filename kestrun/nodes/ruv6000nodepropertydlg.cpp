/*
 * Fits the shared chassis node dialog to the RUV6000. A constant model supplies pictures,
 * positions and the light factory, and the overridden make functions supply the board dialogs. The
 * constructor links the end of the refresh hold to destroySelf, and the property signals of the
 * card icons to the mother-board dialog.
 */
#include "ruv6000nodepropertydlg.h"

#include "boards/ruv6000subresourceboardcfgdlg.h"
#include "boards/ruv6000signalbrdcfgdlg.h"
#include "fibre/ruv6000fiberinterfacebrdcfgdlg.h"
#include "mother/ruv6000motherbrdcfgdlg.h"
#include "spans/ruv6000spansubboardpropertiescfgdlg.h"

#include "ruv6000extendboardcard.h"
#include "ruv6000mainboardcard.h"
#include "ruv6000mainboardfrontstatelight.h"
#include "ruv6000mainboardicon.h"

namespace {

// The base gets this factory through kModel; the card casts in the constructor hold only while it
// makes the RUV6000 light.
RuvFrontStateLight *makeLight(QWidget *parent) { return new Ruv6000MainBoardFrontStateLight(parent); }

const RuvChassisNodeDialog::Model kModel = {
    QT_TRANSLATE_NOOP("RuvChassisNodeDialog", "RUV6000 Node property"),
    ":/images/ruv6000_main_board_front.jpg",
    ":/images/RUV6000_MAIN_BOARD_BACK.jpg",
    ":/images/ruv6000_mb_front_state_light.bmp",
    ":/images/ruv6000_ex_mb_front_state_light.bmp",
    ":/images/Ruv6000_IO_interface.jpg",
    ":/images/Ruv6000_SIG_NONE.bmp",
    QPoint(388, 6),
    QPoint(107, 9),
    8,
    &makeLight,
    2,
};

}  // namespace

Ruv6000NodePropertyDlg::Ruv6000NodePropertyDlg(QWidget *parent) : RuvChassisNodeDialog(parent, kModel)
{
    // The context object this ties the connection to the dialog's lifetime, so the lambda, which
    // uses this, is not called after destruction.
    connect(refreshHold(), &RuvRefreshHold::lastReleased, this, [this] { emit destroySelf(this); });
    // The mother-board icons of the two cards in use.
    const auto mainCard = static_cast<Ruv6000MainBoardCard *>(mainBoardLight()->mainBoardCard());
    const auto extendCard = static_cast<Ruv6000ExtendBoardCard *>(extendBoardLight()->extendBoardCard());
    // Both icons share one slot, and the node number carried by the signal tells it which node is
    // meant.
    for (Ruv6000MainBoardIcon *icon : {mainCard->modelIcon(), extendCard->modelIcon()})
        connect(icon, &Ruv6000MainBoardIcon::showRuv6000MainBoardPropertyDialog, this,
                &Ruv6000NodePropertyDlg::executeRuv6000MainBrdCfgDlg);
}

RuvBoardDialog *Ruv6000NodePropertyDlg::makeBoardDialog(BoardRole role)
{
    if (role == ResourceBoards)
        return new Ruv6000SubResourceBoardCfgDlg(this);
    if (role == SpanBoards)
        return new Ruv6000SpanSubBoardPropertiesCfgDlg(this);
    if (role == SignalBoards)
        return new Ruv6000SignalBrdCfgDlg(this);
    // Roles other than the three above have no dialog and yield null.
    return nullptr;
}

RuvMotherBrdCfgDlg *Ruv6000NodePropertyDlg::makeMotherBoardDialog() { return new Ruv6000MotherBrdCfgDlg(this); }

RuvFiberBrdCfgDialog *Ruv6000NodePropertyDlg::makeFiberDialog() { return new Ruv6000FiberInterfaceBrdCfgDlg(this); }

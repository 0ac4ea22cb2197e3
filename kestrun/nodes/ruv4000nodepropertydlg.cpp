/*
 * Fits the shared chassis node dialog to the RUV4000. A constant model supplies pictures,
 * positions and the light factory, and the overridden make functions supply the board dialogs. The
 * constructor links the end of the refresh hold to destroySelf, and the property signals of the
 * card icons to the mother-board dialog.
 */
#include "ruv4000nodepropertydlg.h"

#include "boards/ruv4000subresourceboardcfgdlg.h"
#include "boards/ruv4000signalbrdcfgdlg.h"
#include "fibre/fiberinterfacebrdcfgdlg.h"
#include "mother/ruv4000motherbrdcfgdlg.h"
#include "spans/ruvspansubboardpropertiescfgdlg.h"

#include "ruv4000extendboardcard.h"
#include "ruv4000mainboardcard.h"
#include "ruv4000mainboardfrontstatelight.h"
#include "ruv4000mainboardicon.h"

namespace {

// The constructor's card casts depend on this light type, since it is the one that creates the
// RUV4000 cards.
RuvFrontStateLight *makeLight(QWidget *parent) { return new Ruv4000MainBoardFrontStateLight(parent); }

const RuvChassisNodeDialog::Model kModel = {
    QT_TRANSLATE_NOOP("RuvChassisNodeDialog", "RUV4000 Node property"),
    ":/images/ruv4000_main_board_front.jpg",
    ":/images/RUV4000_MAIN_BOARD_BACK.jpg",
    ":/images/ruv4000_mb_front_state_light.bmp",
    ":/images/ruv4000_ex_mb_front_state_light.bmp",
    ":/images/IO_interface.jpg",
    ":/images/SIG_NONE.bmp",
    QPoint(386, 6),
    QPoint(97, 9),
    3,
    &makeLight,
    1,
};

}  // namespace

Ruv4000NodePropertyDlg::Ruv4000NodePropertyDlg(QWidget *parent) : RuvChassisNodeDialog(parent, kModel)
{
    // With this as context object, the connection ends when the dialog is destroyed, so the lambda
    // cannot run on a dead dialog.
    connect(refreshHold(), &RuvRefreshHold::lastReleased, this, [this] { emit destroySelf(this); });
    // The mother-board icons of the two cards in use.
    const auto mainCard = static_cast<Ruv4000MainBoardCard *>(mainBoardLight()->mainBoardCard());
    // Each light holds both kinds of card; the extend card is taken from the extend light, not
    // from the main one.
    const auto extendCard = static_cast<Ruv4000ExtendBoardCard *>(extendBoardLight()->extendBoardCard());
    for (Ruv4000MainBoardIcon *icon : {mainCard->modelIcon(), extendCard->modelIcon()})
        connect(icon, &Ruv4000MainBoardIcon::showRuv4000MainBoardPropertyDialog, this,
                &Ruv4000NodePropertyDlg::executeRuv4000MainBrdCfgDlg);
}

RuvBoardDialog *Ruv4000NodePropertyDlg::makeBoardDialog(BoardRole role)
{
    if (role == ResourceBoards)
        return new Ruv4000SubResourceBoardCfgDlg(this);
    if (role == SpanBoards)
        return new RuvSpanSubBoardPropertiesCfgDlg(this);
    if (role == SignalBoards)
        return new Ruv4000SignalBrdCfgDlg(this);
    // Roles other than the three above have no dialog and yield null.
    return nullptr;
}

RuvMotherBrdCfgDlg *Ruv4000NodePropertyDlg::makeMotherBoardDialog() { return new Ruv4000MotherBrdCfgDlg(this); }

RuvFiberBrdCfgDialog *Ruv4000NodePropertyDlg::makeFiberDialog() { return new FiberInterfaceBrdCfgDlg(this); }

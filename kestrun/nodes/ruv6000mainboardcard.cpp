/*
 * Builds the mother-board card from a constant traits record, passing window flags on to the base,
 * and gives it an RUV6000 icon.
 */
#include "ruv6000mainboardcard.h"

#include "ruv6000mainboardicon.h"

namespace {

const RuvBoardCard::Traits kRuv6000MainTraits = {
    QT_TRANSLATE_NOOP("RuvBoardCard", "RUV6000 Mother Board"),
    true,
    ":/images/ruv6000_main_board_card.bmp",
    0,
    QT_TRANSLATE_NOOP("RuvBoardCard", "Info:file[%s][line%d]ruv6000PropertyCfgDlgPtr==NULL"),
};

}  // namespace

Ruv6000MainBoardCard::Ruv6000MainBoardCard(QWidget *parent, Qt::WindowFlags f) : RuvBoardCard(parent, kRuv6000MainTraits, f)
{
    setMainBoardIcon(new Ruv6000MainBoardIcon(this));
}

// The static cast relies on the icon set in the constructor.
Ruv6000MainBoardIcon *Ruv6000MainBoardCard::modelIcon() const { return static_cast<Ruv6000MainBoardIcon *>(mainBoardIcon()); }

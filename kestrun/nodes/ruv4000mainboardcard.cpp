/*
 * Builds the mother-board card from a constant traits record, passing window flags on to the base,
 * and gives it an RUV4000 icon.
 */
#include "ruv4000mainboardcard.h"

#include "ruv4000mainboardicon.h"

namespace {

const RuvBoardCard::Traits kRuv4000MainTraits = {
    QT_TRANSLATE_NOOP("RuvBoardCard", "RUV4000 Mother Board"),
    true,
    ":/images/ruv4000_main_board_card.bmp",
    0,
    QT_TRANSLATE_NOOP("RuvBoardCard", "Info:file[%s][line%d]ruv4000PropertyCfgDlgPtr==NULL"),
};

}  // namespace

Ruv4000MainBoardCard::Ruv4000MainBoardCard(QWidget *parent, Qt::WindowFlags f) : RuvBoardCard(parent, kRuv4000MainTraits, f)
{
    setMainBoardIcon(new Ruv4000MainBoardIcon(this));
}

// The static cast relies on the icon set in the constructor.
Ruv4000MainBoardIcon *Ruv4000MainBoardCard::modelIcon() const { return static_cast<Ruv4000MainBoardIcon *>(mainBoardIcon()); }

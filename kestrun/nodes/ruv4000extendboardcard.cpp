/*
 * Builds the extend-board card from a constant traits record and gives it an RUV4000 icon.
 */
#include "ruv4000extendboardcard.h"

#include "ruv4000mainboardicon.h"

namespace {

const RuvBoardCard::Traits kTraits = {
    "RUV4000 Extend Board",
    false,
    ":/images/RUV4000_EXTEND_BRD.bmp",
    1,
    QT_TRANSLATE_NOOP("RuvBoardCard", "Info:file22222[%s][line%d]ruv4000PropertyCfgDlgPtr==NULL"),
};

}  // namespace

Ruv4000ExtendBoardCard::Ruv4000ExtendBoardCard(QWidget *parent) : RuvBoardCard(parent, kTraits)
{
    setMainBoardIcon(new Ruv4000MainBoardIcon(this));
}

// The cast is unchecked and relies on the constructor having set this icon type.
Ruv4000MainBoardIcon *Ruv4000ExtendBoardCard::modelIcon() const { return static_cast<Ruv4000MainBoardIcon *>(mainBoardIcon()); }

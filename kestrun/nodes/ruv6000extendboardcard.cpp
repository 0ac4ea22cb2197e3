/*
 * Builds the extend-board card from a constant traits record and gives it an RUV6000 icon.
 */
#include "ruv6000extendboardcard.h"

#include "ruv6000mainboardicon.h"

namespace {

const RuvBoardCard::Traits kRuv6000ExtendTraits = {
    "RUV6000 Extend Board",
    false,
    ":/images/RUV6000_EXTEND_BRD.bmp",
    1,
    QT_TRANSLATE_NOOP("RuvBoardCard", "Info:file22222[%s][line%d]ruv6000PropertyCfgDlgPtr==NULL"),
};

}  // namespace

Ruv6000ExtendBoardCard::Ruv6000ExtendBoardCard(QWidget *parent) : RuvBoardCard(parent, kRuv6000ExtendTraits)
{
    setMainBoardIcon(new Ruv6000MainBoardIcon(this));
}

// The cast is unchecked, so the constructor must go on setting an icon of this type.
Ruv6000MainBoardIcon *Ruv6000ExtendBoardCard::modelIcon() const { return static_cast<Ruv6000MainBoardIcon *>(mainBoardIcon()); }

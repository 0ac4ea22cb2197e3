/*
 * Describes the RUV300 mother board as a constant model of pictures, positions and switches, and
 * builds the shared front view from it.
 */
#include "ruv300mainboarddialog.h"

namespace {

// The title is only marked for translation here; the constant itself holds the untranslated text.
const Ruv1000FrontView::Model kRuv300Model = {
    QT_TRANSLATE_NOOP("Ruv300MainBoardDialog", "RUV300 Mother Board"),
    ":/images/RUV300_main_brd.bmp",
    ":/images/RUV300_Mother_brd.bmp",
    {{36, 50}, {132, 50}, {229, 50}, {325, 50}, {36, 130}, {132, 130}, {229, 130}, {325, 130}},
    {15, 238},
    // The seventh lies on the sixth.
    {{11, 39}, {95, 39}, {179, 39}, {263, 39}, {347, 39}, {431, 39}, {431, 39}},
    {{474, 52}},
    false,
    false,
    {},
    false,
    {},
    false,
    true,
};

}  // namespace

Ruv300MainBoardDialog::Ruv300MainBoardDialog(int nodeType, QWidget *parent)
    : Ruv1000FrontView(parent, kRuv300Model, nodeType)
{
    retranslateUi();
}

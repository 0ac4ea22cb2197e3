/*
 * Supplies the positions, pictures and switches of one board view; the behaviour is in
 * Ruv1000FrontView.
 */
#include "ruv1000mainboarddialog.h"

namespace {

// The base class keeps a reference to this record, so it lives as long as the program; the values
// follow Model's field order.
const Ruv1000FrontView::Model kModel = {
    QT_TRANSLATE_NOOP("Ruv1000MainBoardDialog", "RUV1000 Mother Board"),
    ":/images/RUV1000_main_brd.bmp",
    ":/images/RUV1000_Mother_brd.bmp",
    {{41, 30}, {125, 30}, {41, 105}, {125, 105}, {41, 181}, {125, 181}, {41, 257}, {125, 257}},
    {282, 5},
    // Slots 4 and 5 lie outside the picture.
    {{13, 25}, {97, 25}, {13, 142}, {97, 142}, {-100, -100}, {-100, -100}},
    {{191, 25}, {191, 143}},
    true,
    true,
    {41, 334},
    true,
    {180, 360},
    true,
    false,
};

}  // namespace

Ruv1000MainBoardDialog::Ruv1000MainBoardDialog(int nodeType, QWidget *parent)
    : Ruv1000FrontView(parent, kModel, nodeType)
{
    retranslateUi();
}

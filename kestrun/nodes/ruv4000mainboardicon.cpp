/*
 * Supplies the shared mother-board icon with RUV4000 names and action texts, which are only marked
 * for translation here and stay untranslated in the constant.
 */
#include "ruv4000mainboardicon.h"

#include <QtGlobal>

namespace {

const RuvMainBoardIcon::Texts kTexts = {
    "Ruv4000MainBoardIcon",
    "RUV4000",
    QT_TRANSLATE_NOOP("Ruv4000MainBoardIcon", "&Property..."),
    QT_TRANSLATE_NOOP("Ruv4000MainBoardIcon", "&Stop..."),
    QT_TRANSLATE_NOOP("Ruv4000MainBoardIcon", "&Reset..."),
    QT_TRANSLATE_NOOP("Ruv4000MainBoardIcon", "&Update Firmware..."),
    QT_TRANSLATE_NOOP("Ruv4000MainBoardIcon", "Show &Fand And Temperature"),
};

}  // namespace

Ruv4000MainBoardIcon::Ruv4000MainBoardIcon(QWidget *parent) : RuvMainBoardIcon(parent, kTexts) {}

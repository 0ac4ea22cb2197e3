/*
 * Supplies the shared mother-board icon with RUV6000 names and action texts, which are only marked
 * for translation here and stay untranslated in the constant.
 */
#include "ruv6000mainboardicon.h"

#include <QtGlobal>

namespace {

const RuvMainBoardIcon::Texts kTexts = {
    "Ruv6000MainBoardIcon",
    "RUV6000",
    QT_TRANSLATE_NOOP("Ruv6000MainBoardIcon", "&Property"),
    QT_TRANSLATE_NOOP("Ruv6000MainBoardIcon", "&Stop"),
    QT_TRANSLATE_NOOP("Ruv6000MainBoardIcon", "&Reset"),
    QT_TRANSLATE_NOOP("Ruv6000MainBoardIcon", "&Update Firmware"),
    QT_TRANSLATE_NOOP("Ruv6000MainBoardIcon", "Show &Fand And Temperature"),
};

}  // namespace

Ruv6000MainBoardIcon::Ruv6000MainBoardIcon(QWidget *parent) : RuvMainBoardIcon(parent, kTexts) {}

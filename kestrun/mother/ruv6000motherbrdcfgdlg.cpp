/*
 * Fits the shared mother-board dialog to RUV6000, whose Net1 address is taken only with board
 * debug on.
 */
#include "ruv6000motherbrdcfgdlg.h"

#include "mother/ruv6000mothergeneraltab.h"

Ruv6000MotherBrdCfgDlg::Ruv6000MotherBrdCfgDlg(QWidget *parent)
    : RuvMotherBrdCfgDlg(parent, {700, 8, true}, new Ruv6000MotherGeneralTab)
{
    retranslateUi();
}

QString Ruv6000MotherBrdCfgDlg::titleText() const { return tr("Ruv6000 Mother Board Property"); }

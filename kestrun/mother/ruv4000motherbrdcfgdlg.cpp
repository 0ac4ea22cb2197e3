/*
 * Fits the shared mother-board dialog to RUV4000, calling retranslateUi() once titleText() can be
 * reached.
 */
#include "ruv4000motherbrdcfgdlg.h"

#include "mother/mothergeneraltab.h"

Ruv4000MotherBrdCfgDlg::Ruv4000MotherBrdCfgDlg(QWidget *parent)
    : RuvMotherBrdCfgDlg(parent, {700, 3, false}, new MotherGeneralTab)
{
    retranslateUi();
}

QString Ruv4000MotherBrdCfgDlg::titleText() const { return tr("Ruv4000 Mother Board Property"); }

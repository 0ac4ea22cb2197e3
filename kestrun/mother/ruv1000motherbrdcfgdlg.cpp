/*
 * Adapts the common mother-board dialog: nodeType_ picks the title, while the type passed to
 * updateNodeNo decides on the statistics pages.
 */
#include "ruv1000motherbrdcfgdlg.h"

#include "mother/mothergeneraltab.h"

Ruv1000MotherBrdCfgDlg::Ruv1000MotherBrdCfgDlg(int nodeType, QWidget *parent)
    : RuvMotherBrdCfgDlg(parent, {780, 3, false}, new MotherGeneralTab), nodeType_(nodeType)
{
    retranslateUi();
}

QString Ruv1000MotherBrdCfgDlg::titleText() const
{
    return nodeType_ == 5 ? tr("Ruv300 Mother Board Property") : tr("Ruv1000 Mother Board Property");
}

void Ruv1000MotherBrdCfgDlg::updateNodeNo(unsigned char no, int type)
{
    RuvMotherBrdCfgDlg::updateNodeNo(no, type);
    if (type != 4)
        return;
    // Each page is made once; later calls keep it.
    if (!fxoPage_)
        fxoPage_ = makeAgPage(no, kFxoStatType);
    if (!fxsPage_)
        fxsPage_ = makeAgPage(no, kFxsStatType);
    retranslateUi();
}

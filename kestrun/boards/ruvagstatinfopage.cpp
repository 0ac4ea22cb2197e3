/*
 * Sets up the statistics page for two device types with three rows each, and names the rows by the
 * type currently shown.
 */
#include "ruvagstatinfopage.h"

RuvAgStatinfoPage::RuvAgStatinfoPage(QWidget *parent)
    : NodeStatinfoPage(parent, 3, {DEV_TYPE_FXO, DEV_TYPE_FXS}, &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_AG_FXO,
                       &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_AG_FXS)
{
}

// Types other than FXO and FXS keep the labels as they are.
void RuvAgStatinfoPage::retranslateUi()
{
    if (statType() == DEV_TYPE_FXO)
        rows().setLabelTexts({QT_TR_NOOP("O-Ring Number "), QT_TR_NOOP("O-Pick Up Number "),
                              QT_TR_NOOP("O-Pick Down Number ")});
    else if (statType() == DEV_TYPE_FXS)
        rows().setLabelTexts({QT_TR_NOOP("S-Ring Number "), QT_TR_NOOP("S-Pick Up Number "),
                              QT_TR_NOOP("S-Pick Down Number ")});
    else
        return;
    // The texts above are only marked for translation; this call translates them under the class
    // name as context, so it has to follow setLabelTexts.
    rows().retranslate("RuvAgStatinfoPage");
}

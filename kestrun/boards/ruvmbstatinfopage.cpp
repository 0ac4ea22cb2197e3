/*
 * Sets up the shared node statistics page for the three mother-board device types and gives it the
 * label of the clock switch count.
 */
#include "ruvmbstatinfopage.h"

RuvMbStatinfoPage::RuvMbStatinfoPage(QWidget *parent)
    : NodeStatinfoPage(parent, 1, {DEV_TYPE_RUV4000, DEV_TYPE_RUV1000, DEV_TYPE_RUV6000},
                       &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_RUV4000,
                       &OamEventProcessor::RUV_EVT_GETDEVSTATINFO_RUV1000)
{
    retranslateUi();
}

void RuvMbStatinfoPage::retranslateUi()
{
    rows().setLabelTexts({QT_TR_NOOP("SyncClkSwitchCount ")});
    rows().retranslate("RuvMbStatinfoPage");
}

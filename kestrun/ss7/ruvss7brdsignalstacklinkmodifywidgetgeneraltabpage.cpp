#include "ruvss7brdsignalstacklinkmodifywidgetgeneraltabpage.h"

RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage::RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage(QWidget *parent)
    : QWidget(parent)
{
}

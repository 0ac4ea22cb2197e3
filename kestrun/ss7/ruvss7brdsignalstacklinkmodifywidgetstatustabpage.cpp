#include "ruvss7brdsignalstacklinkmodifywidgetstatustabpage.h"

RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage::RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage(QWidget *parent)
    : QWidget(parent)
{
}

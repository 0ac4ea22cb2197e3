#include "ruvss7brdsignalstackcicgroupmodifywidgetgeneraltabpage.h"

RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage::RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage(
    QWidget *parent)
    : QWidget(parent)
{
}

#include "ruvss7brdsignalstackcicgroupmodifywidgetstatustabpage.h"

RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage::RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage(
    QWidget *parent)
    : QWidget(parent)
{
}

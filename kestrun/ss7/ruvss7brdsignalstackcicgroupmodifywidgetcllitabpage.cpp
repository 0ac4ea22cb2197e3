#include "ruvss7brdsignalstackcicgroupmodifywidgetcllitabpage.h"

RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage::RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage(
    QWidget *parent)
    : QWidget(parent)
{
}

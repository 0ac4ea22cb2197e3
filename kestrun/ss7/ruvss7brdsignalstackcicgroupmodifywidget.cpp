#include "ruvss7brdsignalstackcicgroupmodifywidget.h"

#include <QVBoxLayout>

RuvSS7BrdSignalStackCICGroupModifyWidget::RuvSS7BrdSignalStackCICGroupModifyWidget(QWidget *parent)
    : QFrame(parent),
      generalTab_(new RuvSS7BrdSignalStackCICGroupModifyWidgetGeneralTabPage(this)),
      clliTab_(new RuvSS7BrdSignalStackCICGroupModifyWidgetCLLITabPage(this)),
      statusTab_(new RuvSS7BrdSignalStackCICGroupModifyWidgetStatusTabPage(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(generalTab_);
    layout->addWidget(clliTab_);
    layout->addWidget(statusTab_);
}

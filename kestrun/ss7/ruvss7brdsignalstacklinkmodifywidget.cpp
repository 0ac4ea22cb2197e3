#include "ruvss7brdsignalstacklinkmodifywidget.h"

#include <QVBoxLayout>

RuvSS7BrdSignalStackLinkModifyWidget::RuvSS7BrdSignalStackLinkModifyWidget(QWidget *parent)
    : QFrame(parent),
      generalTab_(new RuvSS7BrdSignalStackLinkModifyWidgetGeneralTabPage(this)),
      statusTab_(new RuvSS7BrdSignalStackLinkModifyWidgetStatusTabPage(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(generalTab_);
    layout->addWidget(statusTab_);
}

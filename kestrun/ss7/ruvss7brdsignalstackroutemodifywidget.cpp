#include "ruvss7brdsignalstackroutemodifywidget.h"

RuvSS7BrdSignalStackRouteModifyWidget::RuvSS7BrdSignalStackRouteModifyWidget(QWidget *parent) : QFrame(parent) {}

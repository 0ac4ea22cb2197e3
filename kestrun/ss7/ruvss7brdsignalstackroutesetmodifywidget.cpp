#include "ruvss7brdsignalstackroutesetmodifywidget.h"

RuvSS7BrdSignalStackRouteSetModifyWidget::RuvSS7BrdSignalStackRouteSetModifyWidget(QWidget *parent) : QFrame(parent) {}

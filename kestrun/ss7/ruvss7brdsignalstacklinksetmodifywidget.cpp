#include "ruvss7brdsignalstacklinksetmodifywidget.h"

RuvSS7BrdSignalStackLinkSetModifyWidget::RuvSS7BrdSignalStackLinkSetModifyWidget(QWidget *parent) : QFrame(parent) {}

#include "ruvss7brdsignalstackmodifywidget.h"

RuvSS7BrdSignalStackModifyWidget::RuvSS7BrdSignalStackModifyWidget(QWidget *parent) : QFrame(parent) {}
